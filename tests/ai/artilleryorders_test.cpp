// Artillery orders of the computer: the observer's target scores, the objective fallback, which
// batteries take a bombardment, shifting and cancelling, mortar smoke, fire on threats to rich
// objectives and reaction fire (scripted rolls, unit slot order).
#include <gtest/gtest.h>

#include <functional>

#include "ai/artilleryorders.h"
#include "rules/fire/reactionfire.h"
#include "rules/fire/forcestrength.h"
#include "aimovefixture.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "rules/support/bombardphase.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// Checks the computer's artillery planning by laying out units and objectives on a small map,
// scripting the random draws and reading the orders left in gUnit. Battery and Observer build the
// two ends of a mission, and ExpectBombard reads the order, hex and spotter that a call left. Dice
// has to be loaded before the call under test, with the values in the order the code draws them;
// ExpectDiceUsed then shows that the script was used up. Batteries are taken in slot order, so the
// order in which a test makes its units matters.
class ArtilleryOrders : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        // 3 puts both sides under the computer. Tests set 1 to leave it side 1 alone, and 0 to
        // make side 1 human too.
        gComputerSide = 3;
        gScenario.turn = 8;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        gFormCon[1] = 1;
        tube_ = MakeWeapon({.name = "Tube", .maxRange = 40});
    }
    void TearDown() override {
        gComputerSide = 0;
        AiMoveTest::TearDown();
    }
    // A unit of the class, with HE rounds in slot 0, alone in a computer-controlled formation.
    int Battery(int cls, int x, int y, int side = 0) {
        const int f = MakeUnit({.side = side, .x = x, .y = y, .unitClass = cls});
        GiveWeapon(f, 0, tube_, 20, 0);
        // A formation of its own keeps a battery from being drawn into another one's mission,
        // since members of one formation fire together.
        gUnit[f].formation = static_cast<int16_t>(++lastFormation_);
        gFormCon[lastFormation_] = 1;
        return f;
    }
    int lastFormation_ = 0;

    struct FallbackCase {
        int width;
        std::initializer_list<int32_t> dice;
        int x, y;
    };
    // On a fresh map of the case's width with the objectives laid, an observer's fire with no
    // enemy to score falls where the case says, taken by a mortar that reaches it.
    void ExpectFallbackFire(const FallbackCase& c, const std::function<void(int width)>& objectives) {
        // The map and the unit tables are made anew for each case, so no unit or order of the case
        // before can take the mission.
        MakeMap(c.width, 24);
        ClearUnitTables();
        objectives(c.width);
        const int u = Observer();
        const int mortar = Battery(5, 20, 10);
        // The farthest case lies at column 65, 45 columns from the mortar and beyond the 40 hexes
        // of the usual tube.
        GiveWeapon(mortar, 0, MakeWeapon({.name = "Long tube", .maxRange = 80}), 20, 0);
        Dice(c.dice);
        PlanArtilleryFire(u);
        ExpectDiceUsed();
        ExpectBombard(mortar, c.x, c.y, u);
    }
    // By default at (5, 10), 25 columns from the targets most score tests put at column 30, so
    // that the observer itself does not count as force near them.
    int Observer(int x = 5, int y = 10) { return MakeUnit({.side = 0, .x = x, .y = y, .unitClass = 63}); }
    void ExpectBombard(int f, int x, int y, int spotter, int order = ORDER_BOMBARD) {
        EXPECT_EQ(int(gUnit[f].target), order) << "unit " << f;
        EXPECT_EQ(gUnit[f].targetX, x) << "unit " << f;
        EXPECT_EQ(gUnit[f].targetY, y) << "unit " << f;
        EXPECT_EQ(int(gUnit[f].spotter), spotter) << "unit " << f;
    }
    int tube_ = 0;
};

// ---- Target scores ----

struct SoftCase {
    const char* what;
    int unitClass, men, fireControl;
    bool seen;
    // The closing 4 in each product is a fixed multiplier. The first case is 4 men x 6 for
    // infantry x 4 = 96, which the test multiplies by the enemy force near the target plus 4.
    int factor; // the score before the force ratio
};

TEST_F(ArtilleryOrders, SoftTargetsScoreByClassMenSightAndForceRatio) {
    const SoftCase cases[] = {
        {"infantry x 6", 1, 4, 0, false, 4 * 6 * 4},
        {"high value x 25", 2, 3, 0, false, 3 * 25 * 4},
        {"high-value infantry", 244, 2, 0, false, 2 * 25 * 6 * 4},
        {"transport x 3", 27, 2, 0, false, 2 * 3 * 4},
        {"fire control above 4 x 3", 1, 4, 5, false, 4 * 6 * 3 * 4},
        {"crew counts 1", 54, 5, 0, false, 4},
        {"seen x 6", 1, 4, 0, true, 4 * 6 * 6 * 4},
    };
    const int u = Observer();
    for (const SoftCase& c : cases) {
        const int e = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = c.unitClass, .men = c.men});
        gUnit[e].fireControl = static_cast<uint8_t>(c.fireControl);
        if (c.seen) Sees(u, e);
        const int own = CountForceNearUnit(u, e, 1), foe = CountForceNearUnit(u, e, 0);
        // With no own force near the target the ratio is foe + 4. Any own force would switch to
        // foe - own, as in the next test, and the expected value would no longer fit.
        ASSERT_EQ(own, 0) << c.what;
        Dice({});
        EXPECT_EQ(ArtilleryTargetScore(u, e), c.factor * (foe + 4)) << c.what;
        // Left standing, the enemy would add to the force counted for the next case.
        RemoveUnit(e);
    }
}

TEST_F(ArtilleryOrders, FriendsNearASoftTargetScaleOrSpoilItsScore) {
    const int u = Observer();
    const int e = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1, .men = 4});
    for (int i = 0; i < 3; ++i)
        MakeUnit({.side = 1, .x = 31, .y = 10 + i, .unitClass = 1});              // 3 x 3 more enemy points
    // Five columns from the target is still near enough to count, and turns the ratio from foe + 4
    // into foe - own.
    const int friendly = MakeUnit({.side = 0, .x = 35, .y = 10, .unitClass = 1}); // 1 own point
    const int own = CountForceNearUnit(u, e, 1), foe = CountForceNearUnit(u, e, 0);
    ASSERT_EQ(own, 1);
    // The target itself must add to the 9 points of its three neighbours.
    ASSERT_GT(foe, 9);
    EXPECT_EQ(ArtilleryTargetScore(u, e), 4 * 6 * 4 * (foe - own));
    // Friends as strong as half the enemy: no fire on them.
    for (int i = 0; i < 5; ++i)
        MakeUnit({.side = 0, .x = 31, .y = 8 + i % 2, .unitClass = 1});
    // Checks the setting before the result: twice the own force has to reach the enemy's for the
    // score to turn into -1.
    ASSERT_GE(CountForceNearUnit(u, e, 1) * 2, CountForceNearUnit(u, e, 0));
    EXPECT_EQ(ArtilleryTargetScore(u, e), -1);
    (void)friendly;
}

TEST_F(ArtilleryOrders, VehiclesScoreByForceWithAircraftAndPriorityBonuses) {
    const int u = Observer();
    const int tank = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 13});
    const int apc = MakeUnit({.side = 1, .x = 30, .y = 16, .unitClass = 25});
    // Armour of 5 gives the fixed base 2, so the scores can be worked out without a draw.
    gUnit[tank].armour[6][0] = gUnit[apc].armour[6][0] = 5; // thick: base 2, no draw
    // Counted separately for each vehicle, as the two stand six rows apart and their surroundings
    // may differ.
    const int foeTank = CountForceNearUnit(u, tank, 0), foeApc = CountForceNearUnit(u, apc, 0);
    Dice({});
    EXPECT_EQ(ArtilleryTargetScore(u, tank), 2 + foeTank);
    // The factor 6 covers the whole sum for this class, force included, while sight below
    // multiplies the base alone: 4 x 2 = 8.
    EXPECT_EQ(ArtilleryTargetScore(u, apc), 6 * (2 + foeApc));
    Sees(u, tank);
    EXPECT_EQ(ArtilleryTargetScore(u, tank), 8 + foeTank);
    // A thin vehicle draws its base 1..3.
    gUnit[tank].armour[6][0] = 1;
    // A draw of 2 stands for base 3, so the seen tank scores 4 x 3 plus the force.
    Dice({2});
    EXPECT_EQ(ArtilleryTargetScore(u, tank), 4 * 3 + foeTank);
    ExpectDiceUsed();
    // One idle aircraft of the side: 20 x (base + 2 foe - 11 own), x 4 with no own force.
    const int jet = MakeUnit({.side = 0, .x = -1, .y = -1, .unitClass = 44});
    EXPECT_EQ(ArtilleryAirBonus(0), 20);
    gUnit[tank].armour[6][0] = 5;
    // The 8 is the seen base again. The aircraft doubles the weight of the enemy force and brings
    // the factors 20 and 4.
    EXPECT_EQ(ArtilleryTargetScore(u, tank), 4 * 20 * (8 + 2 * foeTank));
    // Damage and a standing order each take the aircraft out of the bonus. The damage is cleared
    // before the order is set, so each is tested alone.
    gUnit[jet].damage = 1;
    EXPECT_EQ(ArtilleryAirBonus(0), 0);
    gUnit[jet].damage = 0;
    gUnit[jet].target = ORDER_BOMBARD;
    EXPECT_EQ(ArtilleryAirBonus(0), 0);
}

TEST_F(ArtilleryOrders, OnlyStillEnemiesInGoodOrderInsideTheBorderAreCandidates) {
    const int u = Observer();
    // Each entry breaks one condition on an otherwise good target. The captureless lambdas convert
    // to plain function pointers, so they can only reach globals and the unit they are given.
    struct Case {
        const char* what;
        void (*spoil)(int e);
    } const cases[] = {
        {"retreating", [](int e) { gUnit[e].status = UNIT_RETREATING; }},
        {"moved 5 hexes", [](int e) { gUnit[e].hexesMoved = 5; }},
        {"already marked", [](int e) { gUnit[e].bombardCount = 1; }},
        {"hidden and silent", [](int e) { gLoc[e].hidden = 1; }},
        {"within 2 hexes", [](int e) { PlaceLoc(e, 7, 10); }},
        {"on the border", [](int e) { PlaceLoc(e, gMaxX - 1, 10); }},
        {"own side", [](int e) { gLoc[e].side = gUnit[e].side = 0; }},
    };
    for (const auto& c : cases) {
        const int e = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1});
        // The unspoiled unit must score first; otherwise the -1 below could have another cause.
        ASSERT_GT(ArtilleryTargetScore(u, e), 0) << c.what;
        c.spoil(e);
        EXPECT_EQ(ArtilleryTargetScore(u, e), -1) << c.what;
        RemoveUnit(e);
    }
    // A hidden unit that fired this turn is a candidate.
    const int e = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1, .hidden = 1});
    // Having fired lifts the bar that the case "hidden and silent" shows.
    gUnit[e].fireStep = 1;
    EXPECT_GT(ArtilleryTargetScore(u, e), 0);
}

// Guards against force counts that are kept from an earlier call and no longer fit the map. The
// same pair is scored after each move, and the score has to return to its first value when the
// friend goes back.
TEST_F(ArtilleryOrders, TheForceCountsFollowAUnitThatMovesBetweenCalls) {
    const int u = Observer();
    const int e = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1});
    // Twenty columns from the target and so outside the force count at first.
    const int friendly = MakeUnit({.side = 0, .x = 50, .y = 20, .unitClass = 1});
    const int before = ArtilleryTargetScore(u, e);
    ASSERT_GT(before, 0);
    PlaceLoc(friendly, 31, 10); // beside the target: as strong as the enemy there
    EXPECT_EQ(ArtilleryTargetScore(u, e), -1);
    PlaceLoc(friendly, 50, 20);
    EXPECT_EQ(ArtilleryTargetScore(u, e), before);
    // The status is changed while the unit is far off. Its move next to the target then has to
    // leave the score alone, though the same move by a unit in good order spoiled it.
    gUnit[friendly].status = UNIT_ABANDONED; // no longer counted once it stands beside the target
    PlaceLoc(friendly, 31, 10);
    EXPECT_EQ(ArtilleryTargetScore(u, e), before);
}

// ---- PlanArtilleryFire ----

TEST_F(ArtilleryOrders, TheBestTargetGetsTwoMarksItsBombardmentOneAndIsNotPickedAgain) {
    const int u = Observer();
    const int mortar = Battery(5, 20, 10);
    const int few = MakeUnit({.side = 1, .x = 30, .y = 12, .unitClass = 1, .men = 2});
    const int many = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1, .men = 9});
    // Nine men against two make the first choice certain.
    ASSERT_GT(ArtilleryTargetScore(u, many), ArtilleryTargetScore(u, few));
    // One draw is enough: AssignBombardment sets its limit with it, and a value above 80 means no
    // limit.
    Dice({90}); // every suitable battery fires
    PlanArtilleryFire(u);
    ExpectDiceUsed();
    ExpectBombard(mortar, 30, 10, u);
    EXPECT_EQ(gUnit[mortar].missionState, ArtilleryResponseDelay(mortar, u, 0));
    // Two marks from the choice of the target and one from the single battery that fires on it
    // make 3.
    EXPECT_EQ(gUnit[many].bombardCount, 3);
    EXPECT_EQ(gUnit[few].bombardCount, 0);
    EXPECT_EQ(gUnit[u].targetX, 30);
    // The next call passes the marked unit by.
    gUnit[mortar].target = ORDER_NONE;
    Dice({90});
    PlanArtilleryFire(u);
    ExpectDiceUsed();
    ExpectBombard(mortar, 30, 12, u);
    EXPECT_EQ(gUnit[few].bombardCount, 3);
}

TEST_F(ArtilleryOrders, AHiddenTargetNeedsAnIndirectFireKind) {
    const int u = Observer();
    const int mortar = Battery(5, 20, 10);
    const int hidden = MakeUnit({.side = 1, .x = 30, .y = 10, .unitClass = 1, .men = 9, .hidden = 1});
    // Having fired makes the hidden unit a candidate, so only the missing indirect fire can keep
    // it from being chosen. Its 9 men would otherwise beat the 2 of the seen unit.
    gUnit[hidden].fireStep = 3;
    const int seen = MakeUnit({.side = 1, .x = 30, .y = 14, .unitClass = 1, .men = 2});
    Dice({90});
    PlanArtilleryFire(u);
    ExpectBombard(mortar, 30, 14, u);
    gUnit[mortar].target = ORDER_NONE;
    // Clears the marks of the first call, so that both units compete again and canIndirect alone
    // turns the choice.
    gUnit[seen].bombardCount = 0;
    gUnit[hidden].canIndirect = 1;
    Dice({90});
    PlanArtilleryFire(u);
    ExpectBombard(mortar, 30, 10, u);
    ExpectDiceUsed();
}

TEST_F(ArtilleryOrders, WithNoTargetTheFireFallsOnAnObjectiveOfTheEnemyHalfScaledToTheMap) {
    // Side 0 (edge 0, on Defend like side 1) holds nothing. The neutral objective at column 35 lies
    // in the enemy's half of a 60-column map, not of a 100-column one.
    const FallbackCase cases[] = {
        // RandomBelow(32) 1; objective 0 stops the scan (1 of 6); the hex as drawn (0 of 3); 2 more
        // columns towards the enemy; no road (RollDie(2) 2); every battery fires.
        {60, {1, 1, 0, 2, 2, 90}, 37, 10},
        // On 100 columns objective 0 is passed by without a draw; objective 1 does not stop the scan
        // (3 of 6, turn 8) but stands as the last candidate.
        {100, {1, 3, 0, 0, 2, 90}, 60, 12},
    };
    // In the first case the hex is column 35 plus the 2 drawn, so 37 in row 10. In the second,
    // objective 1 stands at 60 x 100 / 100 = 60 and nothing is added. On the narrow map the same
    // formula puts it at column 36.
    for (const FallbackCase& c : cases)
        ExpectFallbackFire(c, [this](int width) {
            Objective(0, 35, 10, 2);
            Objective(1, 60 * width / 100, 12, 2);
        });
}

TEST_F(ArtilleryOrders, ASideHoldingEveryObjectiveProbesAtScaledColumns) {
    const FallbackCase cases[] = {
        // RandomBelow(32) 1; RollDie(3) 1; 66 scaled less RandomBelow(4) 1; rows (2 + 2) / 2 + 10;
        // RollDie(2) 1 keeps the row; every battery fires.
        {60, {1, 1, 1, 2, 2, 1, 90}, 38, 12},
        {100, {1, 1, 1, 2, 2, 1, 90}, 65, 12},
    };
    gScenario.turn = 2;
    // The one objective belongs to side 0, so there is none left to fire on.
    for (const FallbackCase& c : cases)
        ExpectFallbackFire(c, [this](int) { Objective(0, 10, 10, 0); });
}

// Three different reasons for silence run one after the other against the same mortar. The single
// check at the end covers them together, since an order from any of the calls would still stand.
TEST_F(ArtilleryOrders, AnAttackerWaitsUntilTurnTwoAndAScenarioNeverFallsBack) {
    const int u = Observer();
    const int mortar = Battery(5, 20, 10);
    Objective(0, 40, 10, 1);
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.turn = 1;
    Dice({});
    PlanArtilleryFire(u);
    // The turn stays 1, but on Defend it no longer holds the side back, so isScenario is what
    // stops the second call.
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.isScenario = 1;
    PlanArtilleryFire(u);
    gScenario.isScenario = 0;
    // A draw of 1 opened the fallback in the tests above; 0 ends it after this one draw.
    Dice({0}); // 31 in 32 the observer keeps quiet
    PlanArtilleryFire(u);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

// ---- AssignBombardment ----

TEST_F(ArtilleryOrders, OnlyShortRangeBombardersAndAircraftFireUnderTwentyHexes) {
    const int u = Observer();
    // Class 9 is used twice on purpose: at 15 hexes it must stay silent, at 21 it must fire, which
    // places the limit between them.
    const int gun = Battery(9, 35, 10);    // 15 hexes from (20, 10)
    const int mortar = Battery(5, 35, 11); // 15 hexes
    const int far = Battery(9, 41, 10);    // 21 hexes
    const int heli = Battery(214, 35, 12); // an aircraft over the map
    // Without this the approach of the aircraft would take values from the script.
    gUnit[heli].moveClass = MOVE_FOOT;     // no approach to choose: no draws
    Dice({90});
    AssignBombardment(u, 20, 10);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[gun].target), ORDER_NONE);
    ExpectBombard(mortar, 20, 10, u);
    ExpectBombard(far, 20, 10, u);
    ExpectBombard(heli, 20, 10, u);
}

TEST_F(ArtilleryOrders, TheLimitIsOneAFewOrEvery) {
    // The dice are traced through up to three draws. The first decides whether there is a limit
    // (80 or less), the second whether it is one battery (50 or less), and the third adds 1 to its
    // value, so 2 gives 3 batteries.
    struct Case {
        std::initializer_list<int32_t> dice;
        int assigned;
    } const cases[] = {
        {{80, 50}, 1},    // 81 in 99: one battery
        {{80, 51, 2}, 3}, // of those, above 50: 1..4
        {{81}, 5},        // else every one
    };
    const int u = Observer();
    int batteries[5];
    // Five alike batteries, one more than the largest limit of 4, so that "every one" can be told
    // from a limit.
    for (int i = 0; i < 5; ++i)
        batteries[i] = Battery(5, 30, 5 + i);
    for (const auto& c : cases) {
        // Freed before each case, because the orders of the case before would make them busy.
        for (int f : batteries)
            gUnit[f].target = ORDER_NONE;
        Dice(c.dice);
        AssignBombardment(u, 20, 10);
        ExpectDiceUsed();
        int assigned = 0;
        for (int i = 0; i < 5; ++i) {
            if (gUnit[batteries[i]].target == ORDER_BOMBARD) ++assigned;
            // in slot order: the first ones fire
            EXPECT_EQ(gUnit[batteries[i]].target == ORDER_BOMBARD, i < c.assigned);
        }
        EXPECT_EQ(assigned, c.assigned);
    }
}

TEST_F(ArtilleryOrders, TheHexIsKeptInsideTheMapAndStaleOrdersBeyondItAreCleared) {
    const int u = Observer();
    // An enemy unit far from the mission, to show that the clearing does not depend on the side of
    // the observer.
    const int stale = MakeUnit({.side = 1, .x = 40, .y = 3, .unitClass = 1});
    gUnit[stale].target = ORDER_SMOKE;
    gUnit[stale].targetX = 200;
    const int mortar = Battery(5, 55, 20);
    Dice({90});
    AssignBombardment(u, 70, 30);
    EXPECT_EQ(int(gUnit[stale].target), ORDER_NONE);
    // 60 x 0.98 is 58.8 and is cut to 58.
    ExpectBombard(mortar, 58, 22, u); // 60 x 0.98 and 24 - 2
    // The observer keeps the corrected hex, not the one it was asked for.
    EXPECT_EQ(gUnit[u].targetX, 58);
    gUnit[mortar].target = ORDER_NONE;
    // From column 55 the hex (2, 2) would lie beyond the range of 40, and the low bound could not
    // be seen.
    PlaceLoc(mortar, 10, 5);
    Dice({90});
    AssignBombardment(u, 0, -5);
    ExpectBombard(mortar, 2, 2, u);
}

// The limit of one battery counts the leader, while members of its formation come along without
// using it up. They spread over the hexes around the target by their place in the formation and
// share the leader's delay, so the rounds fall together. The unit of another formation stays
// without an order, though it would be fit to fire.
TEST_F(ArtilleryOrders, FormationMembersJoinOnTheNeighbourHexOfTheirPlace) {
    const int u = Observer();
    const int lead = Battery(5, 30, 10);
    const int second = Battery(9, 31, 10); // joins though a gun could not fire at 10 hexes
    const int third = Battery(5, 32, 10);
    gUnit[second].formPos = 1;
    gUnit[third].formPos = 8; // wraps to direction 2
    gUnit[second].formation = gUnit[third].formation = gUnit[lead].formation;
    const int other = Battery(5, 33, 10);
    // 80 sets a limit and 10 makes it one.
    Dice({80, 10}); // one battery
    AssignBombardment(u, 20, 10);
    ExpectDiceUsed();
    ExpectBombard(lead, 20, 10, u);
    const int delay = gUnit[lead].missionState;
    for (int g : {second, third}) {
        int x = 20, y = 10;
        // Place 1 is direction 1; place 8 wraps to 2. The expected hex is worked out with the same
        // step function the map uses.
        StepHex(WrapDirection(gUnit[g].formPos), 1, x, y);
        ExpectBombard(g, x, y, u);
        EXPECT_EQ(gUnit[g].missionState, delay);
    }
    EXPECT_EQ(int(gUnit[other].target), ORDER_NONE);
}

TEST_F(ArtilleryOrders, ClusterRoundsAndAntiRadiationMissiles) {
    const int u = Observer();
    const int arm = Battery(5, 30, 10);
    GiveWeapon(arm, 0, MakeWeapon({.name = "ARM", .weaponClass = 16, .maxRange = 40}), 4, 0);
    const int cluster = Battery(5, 30, 11);
    gUnit[cluster].canIndirect = 1;
    // Rounds in the AP slot together with canIndirect turn the order into ORDER_CLUSTER.
    gUnit[cluster].ammo[0][AMMO_AP] = 3;
    const int tank = MakeUnit({.side = 1, .x = 20, .y = 10, .unitClass = 13});
    Dice({90});
    AssignBombardment(u, 20, 10);
    // The missile unit is first in slot order and there is no limit, so only the missing radar can
    // keep it silent.
    EXPECT_EQ(int(gUnit[arm].target), ORDER_NONE);
    ExpectBombard(cluster, 20, 10, u, ORDER_CLUSTER);
    EXPECT_EQ(gUnit[tank].bombardCount, 1);
    // A radar on the hex: the anti-radiation unit fires too.
    gUnit[tank].fireControl = 100;
    gUnit[cluster].target = ORDER_NONE;
    Dice({90});
    AssignBombardment(u, 20, 10);
    ExpectBombard(arm, 20, 10, u);
    // The first call left 1 mark; the second adds one for the cluster unit and one for the missile
    // unit.
    EXPECT_EQ(gUnit[tank].bombardCount, 3);
    ExpectDiceUsed();
}

TEST_F(ArtilleryOrders, UnfitBatteriesAreLeftOut) {
    // Each spoil changes one thing about a battery that has just been seen to fire. Where a change
    // would also break another condition, it sets that one right, such as the range of 120 given
    // to the unit marked as off the map.
    struct Case {
        const char* what;
        void (*spoil)(int f);
    } const cases[] = {
        {"human formation", [](int f) { gUnit[f].formation = 398; }},
        {"moved", [](int f) { gUnit[f].hexesMoved = 1; }},
        {"no HE or AP", [](int f) { gUnit[f].ammo[0][AMMO_HE] = 0; }},
        {"busy", [](int f) { gUnit[f].target = ORDER_SMOKE; }},
        {"reinforcement", [](int f) { gUnit[f].reinforceTurn = 4; }},
        {"out of range",
         [](int f) { GiveWeapon(f, 0, MakeWeapon({.name = "Short", .maxRange = 24}), 20, 0); }},
        {"rockets before turn 3",
         [](int f) {
             gUnit[f].unitClass = 151;
             // Changes a global, which is why the turn is set back to 8 at the start of each case.
             gScenario.turn = 2;
         }},
        {"not a bombarder", [](int f) { gUnit[f].unitClass = 1; }},
        {"off the map, not of an off-map kind",
         [](int f) {
             GiveWeapon(f, 0, MakeWeapon({.name = "Long", .maxRange = 120}), 20, 0);
             gUnit[f].offMapNow = 1;
         }},
        {"a field gun under 20 hexes",
         [](int f) {
             gUnit[f].unitClass = 9;
             // Column 39 is 19 hexes from the target, just under the limit for a class 9 gun.
             PlaceLoc(f, 39, 10);
         }},
    };
    const int u = Observer();
    for (const auto& c : cases) {
        gScenario.turn = 8;
        // 25 hexes lie above the 20 a field gun needs and within the tube's 40, so neither limit
        // disturbs the other cases. They also lie just beyond the weapon of 24.
        const int f = Battery(5, 45, 10); // 25 hexes from the hex
        Dice({90});
        AssignBombardment(u, 20, 10);
        ASSERT_EQ(int(gUnit[f].target), ORDER_BOMBARD) << c.what;
        gUnit[f].target = ORDER_NONE;
        gUnit[f].targetX = gUnit[f].targetY = 0;
        c.spoil(f);
        // Read after the spoil, because the busy case sets an order of its own that must survive
        // the call.
        const int before = gUnit[f].target;
        Dice({90});
        AssignBombardment(u, 20, 10);
        EXPECT_EQ(int(gUnit[f].target), before) << c.what;
        RemoveUnit(f);
    }
}

// ---- ShiftBombardments ----

TEST_F(ArtilleryOrders, ABombardmentShiftsUpToFiveHexesWhileItsDelayIsBelowFive) {
    const int a = Battery(5, 10, 10);
    const int e = MakeUnit({.side = 1, .x = 23, .y = 10, .unitClass = 1});
    struct Case {
        int state, enemyX;
        bool moves;
    } const cases[] = {{3, 23, true}, {4, 25, true}, {5, 23, false}, {3, 26, false}};
    // The cases stand on both sides of the two limits. A shift of 3 hexes adds 3 / 2 = 1 to the
    // delay, so 3 becomes 4; one of 5 adds 2, so 4 becomes 6. A delay of 5 is too late, and an
    // enemy 6 hexes away is too far.
    for (const auto& c : cases) {
        PlaceLoc(e, c.enemyX, 10);
        gUnit[a].target = ORDER_BOMBARD;
        gUnit[a].targetX = 20;
        gUnit[a].targetY = 10;
        gUnit[a].missionState = static_cast<uint8_t>(c.state);
        ShiftBombardments(0);
        const int shift = c.enemyX - 20;
        EXPECT_EQ(gUnit[a].targetX, c.moves ? c.enemyX : 20) << c.state << " " << c.enemyX;
        EXPECT_EQ(gUnit[a].missionState, c.moves ? c.state + shift / 2 : c.state);
        EXPECT_EQ(int(gUnit[a].target), ORDER_BOMBARD);
    }
}

TEST_F(ArtilleryOrders, ABombardmentOnFriendsIsCancelledWhileItsDelayIsBelowSix) {
    const int a = Battery(5, 10, 10);
    for (int i = 0; i < 3; ++i)
        MakeUnit({.side = 0, .x = 20, .y = 9 + i, .unitClass = 1});
    const int enemy = MakeUnit({.side = 1, .x = 21, .y = 10, .unitClass = 1}); // 1 foe, 3 friends
    // Keeps the enemy on the map while leaving only friends to be counted around the target.
    gUnit[enemy].status = UNIT_ABANDONED;                                      // counts as nothing
    // The two states stand on either side of the limit, and the whole order is set up again for
    // each, as the first round clears it.
    for (int state : {5, 6}) {
        gUnit[a].target = ORDER_CLUSTER;
        gUnit[a].targetX = 20;
        gUnit[a].targetY = 10;
        gUnit[a].missionState = static_cast<uint8_t>(state);
        // Traces of fire on the old target. A cancelled mission has to clear them along with the
        // order, or the battery would look as if it had already fired this turn.
        gUnit[a].fireStep = 2;
        gUnit[a].weaponFired[0] = gUnit[a].weaponFired[3] = 4;
        gUnit[a].shotsAtTarget = 1;
        gUnit[a].firedThisTurn = 1;
        ShiftBombardments(0);
        if (state < 6) {
            EXPECT_EQ(int(gUnit[a].target), ORDER_NONE);
            EXPECT_EQ(gUnit[a].fireStep, 0);
            EXPECT_EQ(gUnit[a].weaponFired[0] + gUnit[a].weaponFired[3], 0);
            EXPECT_EQ(gUnit[a].shotsAtTarget, 0);
            EXPECT_EQ(gUnit[a].firedThisTurn, 0);
        } else {
            EXPECT_EQ(int(gUnit[a].target), ORDER_CLUSTER);
        }
    }
    // One enemy in good order among three friends, too late to shift: 2 x 1 below 3, cancelled.
    gUnit[enemy].status = UNIT_READY;
    gUnit[a].target = ORDER_BOMBARD;
    // With a delay of 5 a shift to the enemy is ruled out, but a cancel is still possible.
    gUnit[a].missionState = 5;
    ShiftBombardments(0);
    EXPECT_EQ(int(gUnit[a].target), ORDER_NONE);
    // A human side's bombardments stay as they are.
    gComputerSide = 1;
    gUnit[a].target = ORDER_BOMBARD;
    gUnit[a].missionState = 0;
    ShiftBombardments(0);
    EXPECT_EQ(int(gUnit[a].target), ORDER_BOMBARD);
    EXPECT_EQ(gUnit[a].targetX, 20);
}

TEST_F(ArtilleryOrders, AStrikeOnABridgeStaysAndAnAntiRadiationMissionNeitherShiftsNorStops) {
    SetHex(20, 10, HEX_STONE_BRIDGE);
    const int jet = Battery(44, -1, -1);
    const int arm = Battery(5, 10, 12);
    GiveWeapon(arm, 0, MakeWeapon({.name = "ARM", .weaponClass = 16, .maxRange = 40}), 4, 0);
    // Together with the friends below and the delay of 2, this would make an ordinary bombardment
    // shift or stop.
    MakeUnit({.side = 1, .x = 23, .y = 10, .unitClass = 1}); // a better target 3 hexes on
    for (int i = 0; i < 3; ++i)
        MakeUnit({.side = 0, .x = 20, .y = 9 + i, .unitClass = 1}); // friends on the target hex
    for (int a : {jet, arm}) {
        gUnit[a].target = ORDER_BOMBARD;
        gUnit[a].targetX = 20;
        gUnit[a].targetY = 10;
        gUnit[a].missionState = 2;
    }
    // One call handles both missions, each with its own reason to stay: the bridge under the
    // aircraft's strike and the weapon class of the other unit.
    ShiftBombardments(0);
    for (int a : {jet, arm}) {
        EXPECT_EQ(int(gUnit[a].target), ORDER_BOMBARD) << a;
        EXPECT_EQ(gUnit[a].targetX, 20) << a;
        EXPECT_EQ(gUnit[a].missionState, 2) << a;
    }
}

// ---- PlanMortarSmoke, FireOnObjectiveThreats ----

TEST_F(ArtilleryOrders, MortarSmokeOnlyOnOddTurnsOneToNine) {
    const int mortar = Battery(5, 10, 10);
    gUnit[mortar].smokeAmmo = 4;
    // Turns 0 and 11 are included to show that the rule ends on both sides of the range 1 to 9.
    for (int turn = 0; turn <= 11; ++turn) {
        gScenario.turn = static_cast<uint8_t>(turn);
        gUnit[mortar].target = ORDER_NONE;
        const bool lays = turn % 2 == 1 && turn <= 9;
        if (lays)
            Dice({60, 10, 4, 2, 3, 1}); // fires; a column about the middle; its own row + 2
        else
            Dice({});
        PlanMortarSmoke(0);
        ExpectDiceUsed();
        if (!lays) {
            EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE) << turn;
            continue;
        }
        // The middle column 60 / 2 = 30 is moved by 4 - 2 to 32, and the row 10 by 3 - 1 to 12.
        // The mortar is its own spotter.
        ExpectBombard(mortar, 4 + 30 - 2, 12, mortar, ORDER_SMOKE);
        EXPECT_EQ(gUnit[mortar].missionState, ArtilleryResponseDelay(mortar, mortar, 0));
    }
}

TEST_F(ArtilleryOrders, MortarSmokeOnAnObjectiveNeedsOneThatIsSet) {
    const int mortar = Battery(5, 10, 10);
    gUnit[mortar].smokeAmmo = 4;
    gScenario.turn = 3;
    Objective(4, 30, 12, 2);
    // The second 60 chooses an objective in place of the middle column, which 10 did in the test
    // above. The hex is then (30 + 5 - 0, 12 + 0 - 3) = (35, 9).
    Dice({60, 60, 4, 5, 0, 0, 3}); // objective 4, 5 - 0 columns, 0 - 3 rows
    PlanMortarSmoke(0);
    ExpectDiceUsed();
    ExpectBombard(mortar, 35, 9, mortar, ORDER_SMOKE);
    gUnit[mortar].target = ORDER_NONE;
    // The script is as long as for a valid objective, so an early exit before the offsets are
    // drawn would leave values over.
    Dice({60, 60, 7, 1, 1, 1, 1}); // objective 7 is not set: the draws are made, no order
    PlanMortarSmoke(0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
    Dice({50}); // 50 of 99: this mortar lays none
    PlanMortarSmoke(0);
    ExpectDiceUsed();
    // Not in a designed scenario, not for a human side.
    gScenario.isScenario = 1;
    Dice({});
    PlanMortarSmoke(0);
    gScenario.isScenario = 0;
    gComputerSide = 1;
    PlanMortarSmoke(0);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

TEST_F(ArtilleryOrders, EnemiesNearRichObjectivesDrawFireFromTurnFiveInsteadOfSmoke) {
    // Takes slot 0, so that the enemy gets a higher slot.
    MakeUnit({.side = 0, .x = 2, .y = 2, .unitClass = 1}); // slot 0 is no threat
    const int near = Battery(5, 10, 10);
    gUnit[near].smokeAmmo = 4;
    const int far = Battery(9, 10, 20);
    // Range 10 does not reach column 43, so this gun shows that the threat fire tests the range of
    // each battery.
    GiveWeapon(far, 0, MakeWeapon({.name = "Short gun", .maxRange = 10}), 20, 0);
    Objective(0, 40, 10, 0, 50);
    const int enemy = MakeUnit({.side = 1, .x = 43, .y = 10, .unitClass = 1});
    gScenario.turn = 5;
    // Turn 5 is odd and the mortar has smoke, so smoke would take draws; the empty script goes
    // with fire on the threat instead.
    Dice({});
    PlanMortarSmoke(0);
    ExpectBombard(near, 43, 10, near);
    EXPECT_EQ(gUnit[near].missionState, ArtilleryResponseDelay(near, near, 0));
    EXPECT_EQ(int(gUnit[far].target), ORDER_NONE);
    // A poorer objective draws nothing; before turn 3 no threat is looked for.
    gUnit[near].target = ORDER_NONE;
    // One point below the limit of 50, with the rest unchanged.
    gScenario.vhValue[0] = 49;
    EXPECT_FALSE(FireOnObjectiveThreats(0));
    gScenario.vhValue[0] = 50;
    gScenario.turn = 2;
    EXPECT_FALSE(FireOnObjectiveThreats(0));
    gScenario.turn = 5;
    // The enemy stands 43 - 40 = 3 hexes from the objective, which is inside a distance of 3 and
    // outside 2. Asked for side 1 the answer is no, as the unit is its own and the objective is
    // held by side 0.
    EXPECT_TRUE(EnemyNearRichObjective(0, enemy, 3));
    EXPECT_FALSE(EnemyNearRichObjective(0, enemy, 2));
    EXPECT_FALSE(EnemyNearRichObjective(1, enemy, 3));
}

// The scan uses unit 0 as its sign for no threat found. Here the enemy stands one hex from an
// objective worth 80 on turn 6, so in any higher slot it would draw fire; callers must expect no
// order for slot 0.
TEST_F(ArtilleryOrders, AThreatInSlotZeroCountsAsNone) {
    const int enemy = MakeUnit({.side = 1, .x = 41, .y = 10, .unitClass = 1});
    ASSERT_EQ(enemy, 0);
    const int mortar = Battery(5, 10, 10);
    Objective(0, 40, 10, 0, 80);
    gScenario.turn = 6;
    EXPECT_FALSE(FireOnObjectiveThreats(0));
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

TEST_F(ArtilleryOrders, ObjectiveNearbyMeansOneNotHeldWithinFiveHexes) {
    Objective(0, 30, 10, 1);
    Objective(1, 20, 10, 0);
    // Distance 5 still counts and 6 does not. At (20, 10) side 0 finds only its own objective, the
    // other being ten hexes off, while side 1 finds that same one as not held.
    EXPECT_TRUE(ObjectiveNearby(35, 10, 0));
    EXPECT_FALSE(ObjectiveNearby(36, 10, 0));
    EXPECT_FALSE(ObjectiveNearby(20, 10, 0));
    EXPECT_TRUE(ObjectiveNearby(20, 10, 1));
}

// ---- CallFireOnHex ----

TEST_F(ArtilleryOrders, ReactionFireNeedsTheComputerOnTheFiringSide) {
    const int mortar = Battery(5, 10, 10, 1);
    gComputerSide = 0; // side 1 is human: an act of side 0 draws nothing
    Dice({});
    CallFireOnHex(20, 10, 99, 0);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
    gComputerSide = 1;
    CallFireOnHex(20, 10, 99, 1); // own side acted
    gScenario.turn = 0;
    CallFireOnHex(20, 10, 99, 0);
    gScenario.turn = 8;
    CallFireOnHex(20, 10, 0, 0);
    CallFireOnHex(0, 10, 99, 0);
    CallFireOnHex(20, 23, 99, 0);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
    // The first value passes the gate for the whole call, the second is the mortar's own roll
    // against the chance of 50.
    Dice({0, 0});
    CallFireOnHex(20, 10, 50, 0);
    ExpectDiceUsed();
    ExpectBombard(mortar, 20, 10, mortar);
    EXPECT_EQ(gUnit[mortar].missionState, ArtilleryResponseDelay(mortar, mortar, 0));
}

TEST_F(ArtilleryOrders, TheReactionChanceFallsByTenPerUnitAndToTwentyAfterTheFourth) {
    int units[7];
    for (int i = 0; i < 6; ++i)
        units[i] = Battery(5, 10, 4 + i, 1);
    units[6] = Battery(10, -1, -1, 1); // off-map artillery: no range test
    // Gate 0; then each unit fires when its draw is at most the chance: 90, 80 (81 fails), 70, 60,
    // then, after the fourth, at most 20 (21 fails), 20.
    Dice({0, 90, 81, 70, 60, 50, 21, 20});
    CallFireOnHex(30, 10, 90, 0);
    ExpectDiceUsed();
    // The chance falls for a unit that misses as well: after the miss on 81 the third unit has 70.
    // The fifth still has 90 - 40 = 50 and fires on its 50. It is the fourth to fire, so the sixth
    // and seventh face 20.
    const bool fires[7] = {true, false, true, true, true, false, true};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(gUnit[units[i]].target == ORDER_BOMBARD, fires[i]) << i;
}

TEST_F(ArtilleryOrders, ALowReactionChanceMayRiseToThirtyThree) {
    const int mortar = Battery(5, 10, 10, 1);
    gComputerSide = 1;
    // A chance this low takes an extra draw between gate and roll. 51 is above 50 and lifts the
    // chance to 33, so the roll of 33 just fires.
    Dice({5, 51, 33});
    CallFireOnHex(30, 10, 5, 0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_BOMBARD);
    gUnit[mortar].target = ORDER_NONE;
    // 50 does not lift the chance, and 6 misses the 5 that remains.
    Dice({5, 50, 6});
    CallFireOnHex(30, 10, 5, 0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
    // Out of range: no order, the roll is still made.
    PlaceLoc(mortar, 10, 10);
    // Column 55 is 45 hexes away, beyond the range of 40. With a chance of 90 there is no extra
    // draw, so the gate and one roll use up the script.
    Dice({0, 0});
    CallFireOnHex(55, 10, 90, 0);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

} // namespace
