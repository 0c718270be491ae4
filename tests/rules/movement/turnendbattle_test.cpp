// A 30-turn battle of generated forces: each side's units advance, fire at what they see and
// rally with stand-in orders, and every turn end of both sides runs in full; after each the unit
// tables agree and the turn-end values stay in their ranges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "rules/fire/enemyawareness.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/rally.h"
#include "flow/turnend.h"
#include "rules/movement/unitmove.h"
#include "settings/preferences.h"
#include "support/generatedbattle.h"
#include "support/rulesfixture.h"
#include "support/tableinvariants.h"

namespace {

class TurnEndBattle : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
        gBrokenSide[0] = gBrokenSide[1] = 0;
    }
    void TearDown() override {
        generated_battle::ForgetGeneratedBattle();
        std::filesystem::current_path(old_);
        gBrokenSide[0] = gBrokenSide[1] = 0;
        RulesTest::TearDown();
    }
    std::filesystem::path old_;
};

bool InGoodOrderOnTheMap(int u) {
    const UnitRec& r = gUnit[u];
    return r.inUse && !r.offMapNow && r.carrier < 0 && r.men > 0 && r.status <= UNIT_PINNED && gLoc[u].x >= 0;
}

// The stand-in orders of a side: shaken units rally, the others close in on the middle of the
// map a few hexes and fire at the nearest enemy they see.
void GiveStandInOrders(int side) {
    gOrdersSide = static_cast<int16_t>(side);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& r = gUnit[u];
        if (!r.inUse || r.side != side || r.offMapNow || r.carrier >= 0) continue;
        for (int k = 0; k < 10 && r.suppression > 5 && AttemptRally(u, 0) == 1; ++k) {
        }
        if (!InGoodOrderOnTheMap(u) || r.unitClass == 134) continue;
        for (int step = 0; step < 3 && InGoodOrderOnTheMap(u); ++step)
            if (!MoveUnitOneHex(gMaxX / 2, gLoc[u].y, u, 0, 1, 0, 0)) break;
        if (!InGoodOrderOnTheMap(u)) continue;
        if (CountSpottedEnemies(u) > 0 && gNearestSpotted >= 0) {
            r.target = gNearestSpotted;
            ExecuteFireOrder(u, -1);
        }
    }
}

// Faults after the turn end of the side: the tables disagree, a value left its range, or a unit
// of the side that moves next has not been given its moves back.
std::vector<std::string> TurnEndFaults(int side) {
    std::vector<std::string> faults = rules_test::FindTableFaults();
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& r = gUnit[u];
        if (!r.inUse) continue;
        const std::string who = "unit " + std::to_string(u) + ": ";
        if (r.suppression > 99) faults.push_back(who + "suppression " + std::to_string(r.suppression));
        if (r.status > UNIT_BURNING) faults.push_back(who + "status " + std::to_string(r.status));
        if (r.chqLink > 2) faults.push_back(who + "link " + std::to_string(r.chqLink));
        if (r.side == 1 - side && (r.movesUsed != 0 || r.hexesMoved != 0))
            faults.push_back(who + "starts its turn with moves used");
    }
    for (int f = 0; f < MAX_FORMS; ++f)
        if (gForm[f].inUse && (gForm[f].chqLink < 0 || gForm[f].chqLink > 2))
            faults.push_back("formation " + std::to_string(f) + ": link " + std::to_string(gForm[f].chqLink));
    return faults;
}

TEST_F(TurnEndBattle, ThirtyTurnsOfGeneratedForcesKeepTheTablesInAgreement) {
    generated_battle::BattleDef b;
    b.cols = 60;
    b.rows = 50;
    b.points[0] = 2500;
    b.points[1] = 2500;
    b.mission[0] = MISSION_ADVANCE;
    b.mission[1] = MISSION_DEFEND;
    b.seed = 7;
    generated_battle::MakeGeneratedBattle(b);
    gScenario.length = 30;
    gScenario.timedObjValue = 3;
    gPref[PREF_ROUT0] = gPref[PREF_ROUT1] = 100;
    gPref[PREF_COMMAND] = 1;
    gPref[PREF_MORALE] = 1;
    ASSERT_GT(CountUnits(0), 5);
    ASSERT_GT(CountUnits(1), 5);
    SeedRandom(11);
    RunTurnEndPhase(0);
    RunTurnEndPhase(1);
    int fled = 0;
    for (int turn = 1; turn <= 30; ++turn) {
        gScenario.turn = static_cast<uint8_t>(turn);
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << "turn " << turn << " side " << side);
            GiveStandInOrders(side);
            RunTurnEndPhase(side);
            for (const std::string& fault : TurnEndFaults(side))
                ADD_FAILURE() << fault;
            ASSERT_FALSE(HasFailure());
        }
        for (int u = 0; u < UnitLoopCount(); ++u)
            if (gUnit[u].inUse && gUnit[u].status >= UNIT_RETREATING) ++fled;
    }
    EXPECT_GT(fled, 0) << "the battle shook some units";
    EXPECT_GT(+gScenario.timedObjPoints[1], 0) << "the defender scored for its objectives";
    EXPECT_EQ(+gScenario.timedObjPoints[0], 0) << "the attacker never scores";
}

} // namespace
