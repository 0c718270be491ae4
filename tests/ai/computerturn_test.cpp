// The computer's turn on small fixtures: the turn past 98, reaction turns and the release chance
// with scripted dice, the fire passes, the focal point, the look-around, demolition charges,
// transport pairing and whose way-points the turn moves on.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/focalpoint.h"
#include "aimovefixture.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/movement/lineofsight.h"

namespace {

using ai_test::gFires;
using rules_test::MakeUnit;

// The hit chance rule is a plain function and cannot carry a value of its own, so its answer lies
// in this global, which a test sets before it runs a fire pass.
int16_t gFixedChance = 0;
int16_t FixedChance(int, int, int, int, int) {
    return gFixedChance;
}

class ComputerTurn : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        gKeyInterrupt = 0;
        gComputerSide = 0;
        // Formation 0 belongs to side 0 and formation 1 to side 1, so a side number can serve as a
        // formation number throughout these tests.
        for (int f = 0; f < 2; ++f) {
            gForm[f].inUse = 1;
            gForm[f].side = static_cast<int16_t>(f);
            gFormCon[f] = 1;
        }
        // With the chance fixed, a shot depends on the pass, the range and the number a test
        // picks, not on weapons or ground.
        SetTurnHitChanceRule(FixedChance);
        gFixedChance = 0;
    }
    void TearDown() override {
        // The rule is taken out again before the base class cleans up, so that no later test
        // computes its fire with a fixed chance.
        SetTurnHitChanceRule(nullptr);
        AiMoveTest::TearDown();
    }
    // A unit of the side in formation side (0 or 1).
    int Unit(int side, int x, int y, int cls = rules_test::kInfantryClass) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = cls});
        gUnit[u].formation = static_cast<int16_t>(side);
        return u;
    }
};

TEST_F(ComputerTurn, ATurnPast98OnlyChoosesTheFocalHexAndStartsTheRecording) {
    StopDice();
    SeedRandom(3);
    // An armed, shaken unit with an enemy in the next hex has every reason to act in a normal
    // turn, so unchanged tables show that the turn stopped early.
    const int u = Armed(Unit(0, 10, 10));
    Unit(1, 11, 10);
    gUnit[u].suppression = 50;
    gForm[0].reactionTurn = 0;
    gScenario.turn = 99;
    gScenario.mission[0] = MISSION_DELAY;
    // Whole tables are copied, unused slots included, and later compared byte by byte, so a write
    // to any field of any unit, hex record or formation shows up.
    std::vector<UnitRec> units(gUnit, gUnit + MAX_UNITS);
    std::vector<LocRec> locs(gLoc, gLoc + MAX_LOCS);
    std::vector<FormRec> forms(gForm, gForm + MAX_FORMS);
    RunComputerTurn(0);
    EXPECT_GT(gFocalX[0], 0);
    EXPECT_GT(gFocalY[0], 0);
    EXPECT_EQ(gFocalX[1], -1) << "only the side's own";
    EXPECT_EQ(0, std::memcmp(units.data(), gUnit, sizeof gUnit));
    EXPECT_EQ(0, std::memcmp(locs.data(), gLoc, sizeof gLoc));
    EXPECT_EQ(0, std::memcmp(forms.data(), gForm, sizeof gForm));
    EXPECT_TRUE(gFires.empty());

    // With the focal hex chosen nothing at all draws.
    const RandomState before = gRandomState;
    RunComputerTurn(0);
    EXPECT_EQ(before.low, gRandomState.low);
    EXPECT_EQ(before.high, gRandomState.high);
}

TEST_F(ComputerTurn, ReactionTurnsOfTurnOneFollowTheMission) {
    struct Case {
        const char* what;
        int mission, length, turn, isScenario, campaign, start;
        // For a delay the first roll decides whether the formation waits: below 71 it gets 99 and
        // no more dice are used. Otherwise the second roll is added to 0.555 of the length and the
        // third taken off. With 30 turns that is 16.65, so 0 and 1 give 15.65, cut to 15. With 10
        // turns 5.55 + 3 is over the cap of 7.5, so 7 remains.
        std::vector<int32_t> dice;
        int expected;
    } cases[] = {
        {"assault moves at once", MISSION_ASSAULT, 30, 1, 0, 0, 0, {}, 0},
        {"advance moves at once", MISSION_ADVANCE, 30, 1, 0, 0, 0, {}, 0},
        {"defend waits for the computer", MISSION_DEFEND, 30, 1, 0, 0, 0, {}, 99},
        {"delay: 71 in 99 wait for the computer", MISSION_DELAY, 30, 1, 0, 0, 0, {70}, 99},
        {"delay: 16.65 less 1", MISSION_DELAY, 30, 1, 0, 0, 0, {71, 0, 1}, 15},
        {"delay: 16.65 and 3", MISSION_DELAY, 30, 1, 0, 0, 0, {98, 3, 0}, 19},
        {"delay: capped at three quarters", MISSION_DELAY, 10, 1, 0, 0, 0, {98, 3, 0}, 7},
        {"delay: never below 0", MISSION_DELAY, 1, 1, 0, 0, 0, {98, 0, 1}, 0},
        {"98 is never touched", MISSION_DEFEND, 30, 1, 0, 0, 98, {}, 98},
        {"a set reaction turn stays", MISSION_DEFEND, 30, 1, 0, 0, 7, {}, 7},
        {"only on turn 1", MISSION_DEFEND, 30, 2, 0, 0, 0, {}, 0},
        {"none in a designed scenario", MISSION_DEFEND, 30, 1, 1, 0, 0, {}, 0},
        {"a designed scenario of a campaign", MISSION_DEFEND, 30, 1, 1, 4, 0, {}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gScenario.mission[0] = static_cast<uint8_t>(c.mission);
        gScenario.length = static_cast<uint8_t>(c.length);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        gScenario.isScenario = static_cast<uint8_t>(c.isScenario);
        gCampNum = static_cast<uint8_t>(c.campaign);
        gForm[0].reactionTurn = static_cast<uint8_t>(c.start);
        // The other side's formation starts at 0 in every round, where a defender's would turn
        // into 99 if the side were not checked.
        gForm[1].reactionTurn = 0;
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        SetReactionTurns(0);
        EXPECT_EQ(+gForm[0].reactionTurn, c.expected);
        EXPECT_EQ(+gForm[1].reactionTurn, 0) << "the other side's formation";
        // No value may be left over, so each case also proves that the rule drew as many dice as
        // its script holds.
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
    }
    // The campaign number is global; left at 4 it would make designed scenarios in later tests
    // count as part of a campaign.
    gCampNum = 0;
    StopDice();
}

TEST_F(ComputerTurn, TheReleaseChanceComesFromTheObjectivesTheEnemyHolds) {
    struct Case {
        const char* what;
        // Ten objectives of 10 make 100, so the number held by the enemy times ten is the
        // percentage. Of 30 turns, 10 is the first at a third, 15 still belongs to the first half
        // and 16 to the second.
        int heldByEnemy, turn; // of 10 objectives worth 10 each; a 30-turn game
        // The first roll is drawn in every case. A second follows only at 80 %, where below 25
        // releases, and when the enemy holds everything, the first roll is below 5 and the game is
        // in its second half.
        std::vector<int32_t> dice;
        int expected;
    } cases[] = {
        {"all held by the side", 0, 20, {50}, 0},
        {"all held, r below 5", 0, 20, {4}, 0},
        {"40 % after a third of the game", 4, 10, {90}, 40},
        {"40 % after a third, 15 with 9 in 100", 4, 10, {91}, 15},
        {"40 % before a third: nothing", 4, 9, {50}, 0},
        {"all held by the enemy", 10, 20, {5}, 50},
        {"all held by the enemy, r below 5, first half", 10, 15, {4}, 33},
        {"all held by the enemy, r below 5, second half", 10, 16, {4, 50}, 100},
        {"all held by the enemy, r below 5, second half, 33", 10, 16, {4, 51}, 33},
        {"80 %: a quarter of the time, first half", 8, 15, {50, 24}, 50},
        {"80 %: a quarter of the time, second half", 8, 16, {50, 24}, 100},
        {"80 %: otherwise nothing", 8, 16, {50, 25}, 0},
        {"90 %: half of it", 9, 16, {50}, 45},
    };
    gScenario.length = 30;
    // All slots are first set to a value of 0, so nothing but the ten filled in for each case
    // carries weight.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        Objective(i, 0, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 10; ++i)
            Objective(i, 5 + i, 5, i < c.heldByEnemy ? 1 : 0, 10);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        EXPECT_EQ(ComputeReleaseChance(0), c.expected);
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
    }
    // Unused objective slots (no hex, value 50, owned by nobody) are no objectives.
    for (int i = 10; i < MAX_VICTORY_HEXES; ++i)
        Objective(i, NO_VICTORY_HEX, NO_VICTORY_HEX, 2, 50);
    // The ten real objectives go back to the side, so the result has to be 0 as in the first case,
    // in spite of the 50 points in each empty slot.
    for (int i = 0; i < 10; ++i)
        Objective(i, 5 + i, 5, 0, 10);
    Dice({50});
    EXPECT_EQ(ComputeReleaseChance(0), 0);
    ExpectDiceUsed();
    StopDice();
}

TEST_F(ComputerTurn, FormationsAreReleasedByChanceAndForwardUnitsAtOnce) {
    gScenario.length = 30;
    gScenario.turn = 20;
    gScenario.mission[0] = MISSION_DEFEND;
    const int u = Unit(0, 10, 10);
    // 99 means that the formation waits for the computer to release it, and a release sets it to
    // 0.
    gForm[0].reactionTurn = 99;
    Dice({49});
    ReleaseFormations(0, MISSION_DEFEND, 50);
    EXPECT_EQ(+gForm[0].reactionTurn, 0) << "49 is below 50";
    ExpectDiceUsed();
    gForm[0].reactionTurn = 99;
    // The roll must be below the chance, so 50 against 50 fails where 49 succeeded.
    Dice({50});
    ReleaseFormations(0, MISSION_DEFEND, 50);
    EXPECT_EQ(+gForm[0].reactionTurn, 99);
    gForm[0].reactionTurn = 99;
    // Three quarters of 30 turns are 22.5, so 23 is the first turn with the second roll. The 0
    // passes the first one, and 10 and 11 then lie on either side of the limit.
    gScenario.turn = 23; // past three quarters: a 99 goes with a second roll below 11
    Dice({0, 10});
    ReleaseFormations(0, MISSION_DEFEND, 50);
    EXPECT_EQ(+gForm[0].reactionTurn, 0);
    gForm[0].reactionTurn = 99;
    Dice({0, 11});
    ReleaseFormations(0, MISSION_DEFEND, 50);
    EXPECT_EQ(+gForm[0].reactionTurn, 99);
    gForm[0].reactionTurn = 98;
    Dice({});
    // Even a chance of 100 is no help, and no roll is spent on the formation.
    ReleaseFormations(0, MISSION_DEFEND, 100);
    EXPECT_EQ(+gForm[0].reactionTurn, 98) << "98 never moves";
    // An attacker's scout releases its formation without a roll.
    gUnit[u].unitClass = 32;
    gForm[0].reactionTurn = 99;
    // The turn goes back to before the three-quarter mark, so the late rule plays no part.
    gScenario.turn = 20;
    Dice({});
    // With a chance of 0 no roll could have released the formation; only the scout's class can
    // have done it.
    ReleaseFormations(0, MISSION_ADVANCE, 0);
    EXPECT_EQ(+gForm[0].reactionTurn, 0);
    ExpectDiceUsed();
}

TEST_F(ComputerTurn, FirePassesTakeAnEnemyInTheUnitsOwnHexFirst) {
    gScenario.turn = 5;
    const int u = Armed(Unit(0, 10, 10));
    const int far = Unit(1, 16, 10);
    const int inHex = Unit(1, 10, 10);
    // The unit already has a target, 6 hexes off, so the pass has to replace it and not merely
    // fill a gap.
    gUnit[u].target = static_cast<int16_t>(far);
    // A chance of 0 is below what this pass asks for at a distance, so the shot can only come from
    // sharing the hex.
    gFixedChance = 0;
    StopDice();
    RunFirePass(0, 3, MISSION_DEFEND);
    EXPECT_EQ(+gUnit[u].target, inHex);
    ASSERT_EQ(gFires.size(), 1u) << "at 0 hexes it fires whatever the chance";
    EXPECT_EQ(gFires[0].target, inHex);
}

TEST_F(ComputerTurn, FirePassesFireOnTheirThresholds) {
    struct Case {
        // Passes 1 and 2 fire from a chance of 40 up, even at 25 and 29 hexes. Passes 1 and 3 are
        // content with 16 as long as the range is 20 or less, so 16 at 21 hexes fails. Pass 4
        // ignores the chance and goes by range: 0 fires at 2 hexes, 99 does not at 21.
        int pass, chance, range;
        bool fires;
    } cases[] = {
        {1, 40, 25, true},  {1, 39, 25, false}, {1, 16, 20, true},  {1, 16, 21, false}, {1, 15, 20, false},
        {2, 40, 29, true},  {3, 16, 20, true},  {3, 15, 20, false}, {3, 16, 21, false}, {4, 0, 2, true},
        {4, 99, 21, false}, {1, 0, 2, false},   {3, 0, 3, false},
    };
    // The longest range below is 29, so a visibility of 40 keeps all the targets in view.
    gScenario.visibility = 40;
    StopDice();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pass " << c.pass << " chance " << c.chance << " range " << c.range);
        ClearUnitTables();
        gFires.clear();
        const int u = Armed(Unit(0, 10, 10));
        const int t = Unit(1, 10 + c.range, 10);
        // A result of 98 or more would mean no line of sight. The guard makes sure that a missing
        // shot comes from the thresholds and not from a blocked view.
        ASSERT_LT(LineOfSightRange(u, t, VisibilityRange(u)), 98);
        gUnit[u].target = static_cast<int16_t>(t);
        gFixedChance = static_cast<int16_t>(c.chance);
        RunFirePass(0, c.pass, MISSION_DEFEND);
        EXPECT_EQ(gFires.size(), c.fires ? 1u : 0u);
    }
}

TEST_F(ComputerTurn, InfantryAssaultsArmourNextToItInsteadOfFiring) {
    StopDice();
    const int u = Armed(Unit(0, 10, 10));
    const int tank = Unit(1, 11, 10, rules_test::kTankClass);
    gUnit[tank].men = 3;
    // A chance of 90 is far above the 40 that pass 1 asks for, so without the assault the unit
    // would have fired.
    gFixedChance = 90;
    RunFirePass(0, 1, MISSION_DEFEND);
    EXPECT_TRUE(gFires.empty());
    EXPECT_GE(+gUnit[u].movesUsed, 2) << "the assault spends two movement points to close in";
}

TEST_F(ComputerTurn, TheFocalHexPrefersRoadsAndFieldsAwayFromTheEnemy) {
    EXPECT_EQ(FocalHexValue(5, 5), 0);
    SetHex(5, 5, HEX_SECONDARY_ROAD | HEX_FIELD);
    EXPECT_EQ(FocalHexValue(5, 5), 150);
    SetHex(5, 5, HEX_TREES | HEX_PAVED_ROAD);
    // Trees replace the value collected so far with -100 and the road comes on top, so the order
    // of the tests inside the function shows in the result.
    EXPECT_EQ(FocalHexValue(5, 5), 0) << "trees set -100, then the road adds";
    SetHex(5, 5, HEX_WATER);
    EXPECT_EQ(FocalHexValue(5, 5), -200);
    SetHex(5, 5, HEX_WATER | HEX_STONE_BRIDGE);
    // The bridge is worth 100 on the same water hex, -100 instead of -200.
    EXPECT_EQ(FocalHexValue(5, 5), -100) << "a bridge is not open water";
    SetHex(5, 5, 0);

    // No objective: a row about the middle at 0.85 of the width for edge 0; two roads in the
    // window, the one nearer an enemy loses.
    gScenario.mapEdge[0] = 0;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    // 0.85 of 60 columns is 51, so both roads lie two columns from the middle of the window. The
    // enemy in column 56 is 7 hexes from one and 3 from the other, which breaks the tie.
    SetHex(49, 12, HEX_SECONDARY_ROAD);
    SetHex(53, 12, HEX_SECONDARY_ROAD);
    Unit(1, 56, 12);
    Dice({2, 3, 3}); // no wanted objective; y = 3 + 12 - 3
    ComputeFocalPoint(0);
    ExpectDiceUsed();
    EXPECT_EQ(gFocalX[0], 49);
    EXPECT_EQ(gFocalY[0], 12);

    // Nothing good enough in the window: the map centre.
    SetHex(49, 12, 0);
    SetHex(53, 12, 0);
    // The same dice give the same window, so the missing roads alone make the difference.
    Dice({2, 3, 3});
    ComputeFocalPoint(0);
    // Half of 60 columns and 24 rows.
    EXPECT_EQ(gFocalX[0], 30);
    EXPECT_EQ(gFocalY[0], 12);
}

TEST_F(ComputerTurn, TheFocalCentreIsAWantedObjective) {
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    // The enemy holds this objective and the side attacks, which makes it wanted. It is the only
    // slot filled in, so the draw of 5 finds nothing and has to be repeated.
    Objective(0, 20, 12, 1);
    SetHex(20, 12, HEX_FIELD);
    // The roads next door give the search rivals to the objective's own hex.
    SetHex(20, 11, HEX_SECONDARY_ROAD);
    SetHex(19, 12, HEX_SECONDARY_ROAD);
    Dice({2, 5, 0}); // wanted stays; draws 5 (unset), then 0
    ComputeFocalPoint(0);
    ExpectDiceUsed();
    EXPECT_EQ(gFocalX[0], 20);
    EXPECT_EQ(gFocalY[0], 12);
}

TEST_F(ComputerTurn, ShakenUnitsAdoptATargetOnlyWhenTheirTargetIsExactlyZero) {
    gComputerSide = 0;
    gScenario.visibility = 40;
    StopDice();
    // The enemy goes first so that it takes slot 0: the value that triggers the search is then
    // also the number of a real unit.
    const int e = Unit(1, 14, 10); // slot 0
    const int u = Unit(0, 10, 10);
    ASSERT_EQ(e, 0);
    gUnit[u].suppression = 200; // always looks about
    gUnit[u].experience = 0;    // never turns round
    gLoc[u].facing = 2;
    gUnit[u].target = -1;
    SuppressedUnitsLookAround(0);
    EXPECT_EQ(+gUnit[u].target, -1) << "-1 is no target and stays";
    // At 3 hexes it is nearer than the enemy in slot 0 at 4, so a newly chosen target can be told
    // from a 0 that was merely left alone.
    const int e2 = Unit(1, 13, 10);
    gUnit[u].target = 0;
    SuppressedUnitsLookAround(0);
    EXPECT_EQ(+gUnit[u].target, e2) << "the nearest enemy in sight";
    EXPECT_EQ(+gLoc[u].facing, 2);
    // Side 0 is now played by somebody else, and the same shaken unit with the same 0 must be
    // passed over.
    gComputerSide = 1;
    gUnit[u].target = 0;
    SuppressedUnitsLookAround(0);
    EXPECT_EQ(+gUnit[u].target, 0) << "only for a side the computer plays";
}

TEST_F(ComputerTurn, DemolitionChanceGrowsWithTheEnemiesNextToTheCharge) {
    const int charge = Unit(0, 10, 10, 134);
    EXPECT_EQ(DemolitionChance(charge), 0);
    const int a = Unit(1, 11, 10, rules_test::kTankClass);
    gUnit[a].men = 3;
    gUnit[a].status = UNIT_ROUTED;
    EXPECT_EQ(DemolitionChance(charge), 0) << "a routed enemy does not count";
    // Unlike a routed unit, a retreating one counts.
    gUnit[a].status = UNIT_RETREATING;
    // 30 and its men; a vehicle without armour is a soft target and adds three times its men.
    EXPECT_EQ(DemolitionChance(charge), 30 + 3 + 9);
    const int b = Unit(1, 10, 10, rules_test::kInfantryClass);
    gUnit[b].men = 9;
    // The 30 is given once, not for each enemy. The infantry in the charge's own hex adds its 9
    // men and three times 9 more: 42 + 36 = 78.
    EXPECT_EQ(DemolitionChance(charge), 42 + 9 + 27);
    // A unit without men adds nothing, which brings the sum back to 42, and the unit made next is
    // too far away to change it.
    gUnit[b].men = 0;
    Unit(1, 12, 10); // 2 hexes away
    EXPECT_EQ(DemolitionChance(charge), 42);
    // Engineers do not add to the sum but replace it.
    const int eng = Unit(1, 9, 10, rules_test::kEngineerClass);
    EXPECT_EQ(DemolitionChance(charge), 90) << "engineers next to it make it 90, the most";
    gLoc[eng].hidden = 1;
    EXPECT_EQ(DemolitionChance(charge), 42) << "a hidden enemy is not seen";
    EXPECT_EQ(DemolitionChance(-1), 0);

    // Only with a radio and a command link, only after turn 0 and for a computer side.
    gLoc[eng].hidden = 0;
    gComputerSide = 0;
    gScenario.turn = 3;
    gUnit[charge].radio = 1;
    // The radio is already there, so the missing link alone keeps the charge from going off, and
    // the script allows no roll.
    gUnit[charge].chqLink = 0;
    Dice({});
    FireDemolitionCharges(0);
    EXPECT_TRUE(gFires.empty());
    gUnit[charge].chqLink = 1;
    // The engineers are in view again, so the chance is 90: 89 is below it and fires, 90 is not.
    Dice({89});
    FireDemolitionCharges(0);
    ASSERT_EQ(gFires.size(), 1u);
    EXPECT_EQ(gFires[0].unit, charge);
    Dice({90});
    FireDemolitionCharges(0);
    EXPECT_EQ(gFires.size(), 1u);
    // Side 1 is not the computer's here, and afterwards turn 0 rules out the computer's own side
    // as well. The list of shots is never cleared, so its size of 1 covers all these calls.
    Dice({});
    FireDemolitionCharges(1);
    gScenario.turn = 0;
    FireDemolitionCharges(0);
    ExpectDiceUsed();
    EXPECT_EQ(gFires.size(), 1u);
}

TEST_F(ComputerTurn, OnlyTheSideInItsTurnMovesItsWayPointsOn) {
    StopDice();
    // These are whole turns that draw freely, so they are seeded to run the same way each time.
    SeedRandom(5);
    Unit(1, 5, 10); // the other side's unit far from its formation's way-point
    for (int f = 0; f < 2; ++f) {
        gWay[f].point[0] = WayPoint{30, 10};
        gWay[f].point[1] = WayPoint{35, 10};
        gWay[f].point[2] = WayPoint{40, 10};
    }
    // Each turn drops one way-point from the front of the list. After two turns 40 has moved from
    // the third place to the first, and the place behind it is empty.
    RunComputerTurn(0);
    RunComputerTurn(0);
    EXPECT_EQ(+gWay[1].point[0].x, 30) << "the other side's formation keeps its way-points";
    EXPECT_EQ(+gWay[1].point[1].x, 35);
    EXPECT_EQ(+gWay[1].point[2].x, 40);
    EXPECT_EQ(+gWay[0].point[0].x, 40) << "the side's own formation, with no unit to wait for, moves on";
    EXPECT_EQ(+gWay[0].point[1].x, -1);
}

TEST_F(ComputerTurn, TransportsPairWithTheNearestFreeInfantry) {
    gComputerSide = 0;
    gScenario.mission[0] = MISSION_ASSAULT;
    Unit(1, 50, 20);                     // slot 0: a partner word of 0 means "not yet paired"
    const int apc = Unit(0, 10, 10, 25); // tracked carrier
    const int farInf = Unit(0, 20, 10);
    const int nearInf = Unit(0, 12, 10);
    const int tank = Unit(0, 11, 10, rules_test::kTankClass);
    const int shaken = Unit(0, 11, 11);
    ASSERT_EQ(gClassCategory[25], CAT_CARRIER);
    for (int u : {apc, farInf, nearInf, tank, shaken})
        gUnit[u].transportPartner = 0;
    gUnit[shaken].status = UNIT_PINNED;
    PairTransports(0);
    // The tank stands nearer than this infantry and the other squad is 10 hexes away, so the
    // choice goes by kind first and then by distance.
    EXPECT_EQ(+gUnit[apc].transportPartner, nearInf);
    EXPECT_EQ(+gUnit[nearInf].transportPartner, apc);
    EXPECT_EQ(+gUnit[tank].transportPartner, -1) << "neither carrier nor infantry";
    EXPECT_EQ(+gUnit[shaken].transportPartner, -1) << "a pinned foot unit is not paired";
    EXPECT_EQ(+gUnit[farInf].transportPartner, -1) << "no free carrier left";

    // A partner that still can move stays; one that cannot is given up.
    PairTransports(0);
    EXPECT_EQ(+gUnit[apc].transportPartner, nearInf);
    gUnit[nearInf].status = UNIT_RETREATING;
    // The first pass left this squad at -1; setting it to 0 offers it for pairing again once the
    // old partner drops out.
    gUnit[farInf].transportPartner = 0;
    PairTransports(0);
    EXPECT_EQ(+gUnit[apc].transportPartner, farInf);
    EXPECT_EQ(+gUnit[farInf].transportPartner, apc);

    // A carrier with a passenger aboard is not paired; a defender pairs nothing.
    gUnit[apc].passenger = static_cast<int16_t>(farInf);
    gUnit[farInf].carrier = static_cast<int16_t>(apc);
    PairTransports(0);
    EXPECT_EQ(+gUnit[apc].transportPartner, -1);
    gUnit[apc].passenger = -1;
    gUnit[farInf].carrier = -1;
    // No unit of this test has slot 7, so the value can survive only if a defender's partner
    // fields are left untouched.
    gUnit[apc].transportPartner = 7;
    gScenario.mission[0] = MISSION_DEFEND;
    PairTransports(0);
    EXPECT_EQ(+gUnit[apc].transportPartner, 7);
}

} // namespace
