// The battle the deployment screen tests deploy in: the test battlefield, side 0 defending with a
// formation of three Ready vehicles in a row at (8..10, 12) against one enemy vehicle at (30, 12),
// before the first turn of a battle of 20 turns, outside the editor and the campaign.
#pragma once
#include "data/gamestate.h"
#include "frontend/deployscreen.h"
#include "frontend/frontend.h"
#include "shell/mainmenu.h"
#include "support/rulesfixture.h"
#include "support/testbattlefield.h"

namespace deploy_battle {

inline void SetUpDeployBattle(int nation0, int nation1) {
    test_battlefield::PaintTestBattlefield(test_battlefield::kSeasons[0], 40, 30, 0, 0);
    gScenario.nation[0] = static_cast<uint8_t>(nation0);
    gScenario.nation[1] = static_cast<uint8_t>(nation1);
    gScenario.mapEdge[0] = 0;
    gScenario.mapEdge[1] = 1;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    gScenario.turn = 0;
    gScenario.length = 20;
    gScenario.year = 85;
    gScenario.location = 17;
    gInEditor = 0;
    gCampNum = 0;
    gMapChangeAllowed = 0;
    for (int k = 0; k < 3; ++k) {
        const int u = rules_test::MakeUnit({.side = 0, .x = 8 + k, .y = 12});
        gUnit[u].formPos = static_cast<uint8_t>(k);
    }
    gForm[0].inUse = 1;
    gForm[0].side = 0;
    gForm[0].firstUnit = 0;
    gForm[0].level = 0;
    const int enemy = rules_test::MakeUnit({.side = 1, .x = 30, .y = 12});
    gUnit[enemy].formation = 1;
    gForm[1].inUse = 1;
    gForm[1].side = 1;
    gForm[1].firstUnit = static_cast<int16_t>(enemy);
}

} // namespace deploy_battle
