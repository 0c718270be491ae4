// Reinforcement set-up, unloading and crews before a battle: making a unit (and what it carries)
// a reinforcement, taking waiting reinforcements and off-map units off the map, unloading every
// transport of a side and putting split crews back into their vehicles.
#pragma once

// The scenario editor's command: the unit arrives on a typed turn (1..50) at its hex with a
// typed chance (10..100, else 100); turn 0, a negative number or Esc clears it.
void EditReinforcement(int unit);
// The unit and up to 12 units of its passenger chain get the reinforcement turn.
void SetReinforcementChain(int unit, int turn);
// Every off-map unit and every waiting reinforcement goes off the map.
void PrepareReinforcements();
// Every loaded transport of the side on the map unloads in its hex (fixed auxiliaries stay).
void UnloadAllTransports(int side);
// Crews of the unit's side get back into the vehicles they left.
void JoinSplitCrews(int unit);
