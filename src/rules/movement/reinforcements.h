// Reinforcements: units held back at the start of a battle arrive on their turn, with their
// passengers, at their arrival hex.
#pragma once

// Brings in the side's units whose arrival turn has come and whose chance roll succeeds.
void ArriveReinforcements(int side);
// The passengers of an arriving carrier arrive with it.
void ArrivePassengers(int unit);
