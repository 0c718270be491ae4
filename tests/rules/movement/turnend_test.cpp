// The turn end of a side: the order of its passes, the reinforcements taken off before the first
// turn, the start-of-turn refresh and the trimming of the shot counters; no environment setting
// skips a pass.
#include <cstdlib>
#include <string>
#include <vector>

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "flow/turnend.h"
#include "support/rulesfixture.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// Holds one entry per traced pass, in call order. It sits at file scope because the hook function
// carries no state of its own, so SetUp has to empty it before each test.
std::vector<std::string> gPasses;

// Turns a trace call into text that can be compared whole: pass ClearWire with side 0 becomes
// "ClearWire(0)". Passes that are not bound to one side report -1.
void RecordPass(const char* pass, int side) {
    gPasses.push_back(std::string(pass) + "(" + std::to_string(side) + ")");
}

class TurnEnd : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        gPasses.clear();
        gTurnEndTraceHook = RecordPass;
    }
    void TearDown() override {
        // The hook is a global that outlives the fixture. Left set, it would go on recording into
        // gPasses during the turn ends of later tests in the same process.
        gTurnEndTraceHook = nullptr;
        RulesTest::TearDown();
    }
    // The default experience of 50 is the point where the chance to forget a move is still 0, so
    // units made without an explicit value do not dig in by that route.
    static int Foot(int x, int y, int side = 0, int experience = 50) {
        return MakeUnit({.side = side,
                         .x = x,
                         .y = y,
                         .unitClass = rules_test::kInfantryClass,
                         .speed = 4,
                         .men = 8,
                         .size = 1,
                         .experience = experience});
    }
};

TEST_F(TurnEnd, PassesRunInTheirFixedOrderForEitherSide) {
    MakeUnit({.side = 0, .x = 5, .y = 5});
    MakeUnit({.side = 1, .x = 20, .y = 5});
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        // s is the side whose turn ends and o the side that moves next. For side 0 the trace
        // therefore holds RunBombardmentPhase(1) but FireCounterBattery(0).
        const std::string s = std::to_string(side), o = std::to_string(1 - side);
        // Turn 3 is the earliest turn whose trace includes the smoke pass; at turn 2 the list
        // below would be one entry too long.
        gScenario.turn = 3;
        gPasses.clear();
        RunTurnEndPhase(side);
        // The chores of the ending side carry s, while the bombardment, the shot decay and the
        // refresh carry o, because they prepare the side about to move. Comparing the whole vector
        // catches a missing, extra or swapped pass, so a new pass must be entered here at its
        // exact place.
        const std::vector<std::string> expected = {
            "TakeWaitingReinforcementsOff(-1)",
            "RunAirborneLandings(" + s + ")",
            "LandAirborneUnits(" + s + ")",
            "RecoverSuppression(" + s + ")",
            "CaptureAbandonedVehicles(-1)",
            "PlaceWreckMarkers(-1)",
            "DestroyUnitsInDeepWater(-1)",
            "DriftAndDecaySmoke(-1)",
            "RunBombardmentPhase(" + o + ")",
            "FireCounterBattery(" + s + ")",
            "RunSurrenderPhase(" + s + ")",
            "RunRetreatPhase(" + s + ")",
            "ClearMines(" + s + ")",
            "ClearDragonTeeth(" + s + ")",
            "ClearWire(" + s + ")",
            "ClearDemolitions(" + s + ")",
            "CheckCommandLinks(" + s + ")",
            "ResupplyAmmunition(" + s + ")",
            "ReportTurnScore(" + s + ")",
            "CapRemainingShots(" + s + ")",
            "DecayShotCounters(" + o + ")",
            "RefreshUnitsForTurn(" + o + ")",
            "UpdateSpottingAndDetectObstacles(-1)",
        };
        EXPECT_EQ(gPasses, expected);
    }
}

// No setting of the environment cuts the turn end short: every pass runs, the other side's
// bombardment (here cancelling an order beyond the map) and the retreats (here taking a unit on
// the outer ring off the map) among them.
TEST_F(TurnEnd, NoEnvironmentSettingSkipsAPass) {
    for (const char* value : {"1", "2", "3"}) {
        SCOPED_TRACE(value);
        gPasses.clear();
        gScenario.turn = 3;
        // A new pair of units is made for each value, since the phase has already changed the pair
        // before it.
        const int ring = MakeUnit({.side = 0, .x = 0, .y = 5});
        const int gun = MakeUnit({.side = 1, .x = 20, .y = 5});
        gUnit[gun].target = 1001;
        // The target column lies three past gMaxX. That the order comes back as ORDER_NONE shows
        // the bombardment pass did its work, and was not merely reported to the hook.
        gUnit[gun].targetX = static_cast<uint8_t>(gMaxX + 3);
        ASSERT_EQ(setenv("ZKDBG", value, 1), 0);
        RunTurnEndPhase(0);
        // Cleared straight after the run, so the variable does not leak into the next value or
        // into later tests.
        unsetenv("ZKDBG");
        // 23 is the length of the full list in the order test, which also runs at turn 3. Adding
        // or removing a pass means changing both.
        EXPECT_EQ(gPasses.size(), 23u);
        EXPECT_EQ(+gUnit[gun].target, ORDER_NONE);
        // The unary plus promotes a narrow table field to int, so a failure prints a number rather
        // than a character.
        EXPECT_EQ(+gUnit[ring].offMapNow, 1);
    }
}

// Turn 0, the pass before the first turn, leaves the smoke alone too: turns 0, 1 and 2 have no
// drift entry, turns 3 and 4 have one.
TEST_F(TurnEnd, SmokeIsLeftAloneAtTheEndOfTheFirstTwoTurns) {
    for (int turn = 0; turn <= 4; ++turn) {
        SCOPED_TRACE(turn);
        gScenario.turn = (uint8_t)turn;
        gPasses.clear();
        RunTurnEndPhase(0);
        bool drifted = false;
        for (const std::string& p : gPasses)
            drifted = drifted || p == "DriftAndDecaySmoke(-1)";
        EXPECT_EQ(drifted, turn >= 3);
    }
}

TEST_F(TurnEnd, ThePassBeforeTheFirstTurnTakesWaitingReinforcementsOffTheMap) {
    gScenario.turn = 0;
    const int waiting = Foot(5, 5);
    const int pinned = Foot(6, 5);
    const int routed = Foot(7, 5);
    const int empty = Foot(8, 5);
    const int present = Foot(9, 5);
    const int enemy = Foot(20, 5, 1);
    // The unit called present is left out and serves as the control: it shares the map with the
    // others but has no arrival turn set here, so it must stay.
    for (int u : {waiting, pinned, routed, empty, enemy})
        gUnit[u].reinforceTurn = 4;
    gUnit[pinned].status = UNIT_PINNED;
    // A routed unit and one without men stay on the map although their arrival turn is 4, whereas
    // a pinned unit is still taken off. The cut therefore falls between pinned and routed.
    gUnit[routed].status = UNIT_ROUTED;
    gUnit[empty].men = 0;
    RunTurnEndPhase(0);
    EXPECT_EQ(+gUnit[waiting].offMapNow, 1);
    EXPECT_EQ(+gUnit[pinned].offMapNow, 1);
    EXPECT_EQ(+gUnit[enemy].offMapNow, 1) << "both sides' reinforcements";
    EXPECT_EQ(+gUnit[routed].offMapNow, 0);
    EXPECT_EQ(+gUnit[empty].offMapNow, 0);
    EXPECT_EQ(+gUnit[present].offMapNow, 0);
}

TEST_F(TurnEnd, TheCursorIsHiddenOnlyWhileThePhaseRuns) {
    static std::vector<int> seen;
    seen.clear();
    // The lambda captures nothing, which is why seen is static. A static also survives a repeated
    // run of the test, hence the clear before use.
    gTurnEndTraceHook = [](const char*, int) { seen.push_back(gCursorHidden); };
    gCursorHidden = 0;
    RunTurnEndPhase(0);
    // Stops the test before the fixed indexes below could read past the end. Index 2 is
    // LandAirborneUnits and index 3 RecoverSuppression; both come before the smoke pass, so the
    // turn number does not shift them.
    ASSERT_GT(seen.size(), 4u);
    EXPECT_EQ(seen[2], 0) << "the landings run before the cursor is hidden";
    EXPECT_EQ(seen[3], 1) << "from the recovery on";
    EXPECT_EQ(seen.back(), 1);
    EXPECT_EQ(+gCursorHidden, 0);
}

// ---- Refresh ----

TEST_F(TurnEnd, ExperiencedInfantryForgetsItsMoveOnALowRollAndThenDigsInOnATrench) {
    struct Case {
        int experience, roll;
        bool forgets;
    };
    // Experience 80: a roll of 0..29 (30 of 100) forgets the move.
    const Case cases[] = {{80, 29, true}, {80, 30, false}, {50, 0, false}, {100, 49, true}};
    // The chance in these cases fits experience less 50: at 50 it is 0, so even a roll of 0 keeps
    // the move, and at 100 it is 50, so a 49 still forgets it.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.experience << " roll " << c.roll);
        // Each case needs a table with one unit only, because a single roll is scripted and a
        // leftover unit could draw as well.
        ClearUnitTables();
        const int u = Foot(10, 10, 0, c.experience);
        SetHex(10, 10, HEX_TRENCH);
        gUnit[u].hexesMoved = 5;
        Dice({c.roll});
        RefreshUnitsForTurn(0);
        ExpectDiceUsed();
        // The two results hang together. A forgotten move leaves hexesMovedLast at 0, so the unit
        // counts as unmoved and the trench digs it in; a remembered 5 keeps it out of cover on the
        // same hex.
        EXPECT_EQ(+gUnit[u].hexesMovedLast, c.forgets ? 0 : 5);
        EXPECT_EQ(+gUnit[u].dugIn, c.forgets ? 1 : 0);
        EXPECT_EQ(+gUnit[u].hexesMoved, 0);
    }
}

TEST_F(TurnEnd, DiggingInNeedsTheRightMarkForTheKindOfUnit) {
    struct Case {
        const char* what;
        int unitClass;
        uint32_t flags;
        bool carried, dugIn;
    };
    // HEX_WAKE_MARK digs in infantry but not a tank, HEX_DUST_MARK does the reverse, and
    // HEX_TRENCH serves a tank as well.
    const Case cases[] = {
        {"infantry on an infantry position", rules_test::kInfantryClass, HEX_WAKE_MARK, false, true},
        {"infantry on a vehicle position", rules_test::kInfantryClass, HEX_DUST_MARK, false, false},
        {"tank on a vehicle position", rules_test::kTankClass, HEX_DUST_MARK, false, true},
        {"tank on an infantry position", rules_test::kTankClass, HEX_WAKE_MARK, false, false},
        {"tank on a trench", rules_test::kTankClass, HEX_TRENCH, false, true},
        {"tank in the open", rules_test::kTankClass, 0, false, false},
        {"carried infantry", rules_test::kInfantryClass, HEX_WAKE_MARK | HEX_TRENCH, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        SetHex(10, 10, c.flags);
        const int u = MakeUnit({.x = 10, .y = 10, .unitClass = c.unitClass, .experience = 0});
        if (c.carried) {
            const int truck = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kTruckClass});
            // The link is written at both ends, and the passenger loses its own hex. It must not
            // dig in even though the truck stands on ground that would suit it.
            gUnit[truck].passenger = (int16_t)u;
            gUnit[u].carrier = (int16_t)truck;
            gLoc[u].x = gLoc[u].y = -1;
        }
        RefreshUnitsForTurn(0);
        EXPECT_EQ(+gUnit[u].dugIn, c.dugIn ? 1 : 0);
    }
}

TEST_F(TurnEnd, TheRefreshGivesBackMovesAndCountsMissionsDown) {
    const int u = MakeUnit({.x = 10, .y = 10});
    const int away = MakeUnit({.x = -1});
    const int enemy = MakeUnit({.side = 1, .x = 20, .y = 10});
    // Both sides get identical used-up values, so the enemy's untouched 9 at the end can only come
    // from the refresh keeping to its own side.
    for (int k : {u, enemy}) {
        UnitRec& r = gUnit[k];
        r.bombardCount = 7;
        r.movesUsed = 9;
        r.fireMovesUsed = 3;
        r.halted = 1;
        r.hexesMoved = 4;
        r.retreatDir = 2;
        r.missionState = 8;
        r.justUnloaded = 1;
    }
    gUnit[away].offMapNow = 1;
    gUnit[away].status = UNIT_RETREATING;
    gUnit[away].missionState = 5;
    RefreshUnitsForTurn(0);
    const UnitRec& r = gUnit[u];
    // 7 / 2 in whole numbers is 3: the count is halved and rounded down, not cleared.
    EXPECT_EQ(+r.bombardCount, 3);
    EXPECT_EQ(+r.hexesMovedLast, 4);
    EXPECT_EQ(r.movesUsed + r.fireMovesUsed + r.halted + r.hexesMoved + r.justUnloaded, 0);
    // 9 is outside the six directions of a hex, so no heading from the old turn remains.
    EXPECT_EQ(+r.retreatDir, 9);
    EXPECT_EQ(+r.missionState, 2);
    EXPECT_EQ(+gUnit[away].status, (int)UNIT_READY) << "back from its mission";
    EXPECT_EQ(+gUnit[enemy].movesUsed, 9) << "the other side is left alone";
}

// ---- Shot counters ----

TEST_F(TurnEnd, ShotCountersAreTrimmedToHalfOfWhatTheSlotCanFire) {
    // Rate 40 over warhead 10 gives 4 shots, experience 50 two more: 6 shots a turn.
    const int gun = MakeWeapon({.warhead = 10});
    const int u = MakeUnit({.x = 10, .y = 10});
    gUnit[u].rateOfFire = 40;
    for (int slot = 0; slot < 4; ++slot)
        GiveWeapon(u, slot, gun);
    // Each counter is first capped at the 6 shots available and then halved, rounding down: 4
    // gives 2, 6 gives 3, 255 is capped to 6 and gives 3, and 1 gives 0.
    const uint8_t fired[4] = {4, 6, 255, 1};
    for (int slot = 0; slot < 4; ++slot)
        gUnit[u].weaponFired[slot] = fired[slot];
    gLeader[3].rallyUsed = 4;
    gLeader[700].rallyUsed = 2;
    DecayShotCounters(0);
    EXPECT_EQ(+gUnit[u].weaponFired[0], 2) << "4 shots with 6 available";
    EXPECT_EQ(+gUnit[u].weaponFired[1], 3);
    EXPECT_EQ(+gUnit[u].weaponFired[2], 3) << "a saturated counter is trimmed as well";
    EXPECT_EQ(+gUnit[u].weaponFired[3], 0);
    EXPECT_EQ(gLeader[3].rallyUsed + gLeader[700].rallyUsed, 0) << "every leader, of both sides";
}

TEST_F(TurnEnd, OnlySlotZeroReckonsWithTheShotsOfTheTurnJustPlayed) {
    const int gun = MakeWeapon({.warhead = 10});
    const int u = MakeUnit({.x = 10, .y = 10});
    gUnit[u].rateOfFire = 40;
    GiveWeapon(u, 0, gun);
    GiveWeapon(u, 1, gun);
    gUnit[u].weaponFired[0] = gUnit[u].weaponFired[1] = 6;
    // With these set, slot 0 has 4 shots available instead of 6, so its counter of 6 is cut to 4
    // and halved to 2. They are cleared before slot 1 is reckoned, which is cut to 6 and halved to
    // 3. Handling the slots in another order would change the result.
    gUnit[u].fireStep = 2;
    gUnit[u].firedThisTurn = 1;
    DecayShotCounters(0);
    EXPECT_EQ(+gUnit[u].weaponFired[0], 2) << "6 - 2 shots available";
    EXPECT_EQ(+gUnit[u].weaponFired[1], 3) << "the turn's shots already cleared";
    EXPECT_EQ(gUnit[u].fireStep + gUnit[u].firedThisTurn, 0);
}

TEST_F(TurnEnd, ABombardingUnitStartsItsTurnWithEmptyCounters) {
    const int gun = MakeWeapon({.warhead = 10});
    const int u = MakeUnit({.x = 10, .y = 10});
    GiveWeapon(u, 0, gun);
    // A bombardment order empties the counter outright, where plain halving would turn 5 into 2.
    gUnit[u].target = ORDER_BOMBARD;
    gUnit[u].weaponFired[0] = 5;
    DecayShotCounters(0);
    EXPECT_EQ(+gUnit[u].weaponFired[0], 0);
}

} // namespace
