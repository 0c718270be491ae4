// The battle cycle the generated and the long campaign share: the map of the coming battle, both
// purchases and the start placement, both deployments, the turns, the score and the core-force
// steps between two battles. Every step writes the next phase before the step after it starts,
// so a game saved at any point resumes there.
#pragma once

// What the score step found.
enum class CampaignBattleEnd { Left, CommanderLost, Scored };

// Hourglass; the extra turns of the location, its generator preset, a new wind, the map sides,
// the cleared map and the generated one.
void MakeCampaignBattleMap();
// Arrow; side 0's purchase and the computer's; false when the player left the purchase screen
// (phase stays 0). Otherwise the units are placed and the phase is 1.
bool BuyCampaignForces(bool keepObstaclePoints);
// Phases 1 and 2: side 0 deploys, then the computer's side 1; both are dug in once deployed.
// False when the player left the game (turn above 98).
bool DeployCampaignForces();
// Phases 3 and 4 until the battle ends or the player leaves it. The long campaign does not keep
// a key interrupt across side 1's computer turn.
void RunCampaignTurns(bool dropKeyAfterSide1);
// True when the player left the battle: the campaign goes on from a saved game.
bool WasCampaignBattleLeft();
// Scores the battle (unless it is already in phase 5): the kind-99 page when the force commander
// fell; otherwise phase 5 and the save game list.
CampaignBattleEnd ScoreCampaignBattle();
// Phase 0; crews recovered, units reset, the core force updated and refitted, one battle more.
void RunBetweenBattleSteps();
// The battles fought, counted as unsigned.
unsigned CampaignBattlesFought();
// Both point overrides of the preferences read 0 from now on: they act on the core purchase only.
void ClearPointOverrides();
