// Services of the front end (battle set-up, purchase, PBEM security, deployment, scenario
// editor, encyclopaedia, preferences screen) called by the main menu, the battle driver and
// the rules. Stand-ins until the front end is built, weak so the real ones replace them.
#pragma once
#include <cstdint>
#include "frontend/airstrikes.h"
#include "frontend/battleconditions.h"
#include "frontend/encyclopaedia.h"
#include "frontend/extraturns.h"
#include "frontend/figurestyles.h"
#include "frontend/loadedbattle.h"
#include "frontend/mapsides.h"
#include "frontend/objectives.h"
#include "frontend/reinforcementsetup.h"
#include "frontend/startplacement.h"
#include "frontend/tournamentpassword.h"
#include "frontend/unitcreation.h"

extern uint8_t gHumanBuyMode;    // 1 as the set-up screens leave it, 2 = side 0 buys by hand
extern uint8_t gUseCustomMap;    // the set-up chose a stored map
extern int16_t gArtyMode;        // artillery command mode chosen at purchase
extern uint8_t gTimedObjSetting; // the timed-objective points byte of the set-up screens
extern uint8_t gScenarioEditorChoice;
extern int16_t gSetupWordA, gSetupWordB; // two set-up words the main menu resets to 1 and 0

void BattleSetupScreen();
int SelectFormationScreen(int side);
void BuyComputerForce(int side);
int DrawUnitListPanel(int picture, int firstUnit, int buttons, int paging, int selectedUnit);
void SecurityMenu(int side);
int AskPlayerPassword(int side);
int AutoSavePbemGame(int side, int force); // 1 written, 0 not
void DeployScreen(int side);
int SetPlayerControlScreen(int mode);
void ScenarioEditorScreen();
void RunPreferencesScreen(int outsideBattle, int mapSize);
// The data card of unit entry of the nation's order of battle, until a key or a click.
void ShowUnitTypeCard(int entry, int nation);
