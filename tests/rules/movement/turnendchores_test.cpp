// Which units may call artillery, hidden minefields and charges found at the turn end, engineers
// clearing demolition charges, ammunition carriers and the timed-objective score.
#include "data/battlestate.h"
#include "data/hexgeometry.h"
#include "rules/movement/engineers.h"
#include "rules/movement/resupply.h"
#include "flow/turnscore.h"
#include "unittablefixture.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// Demolition charges are ordinary entries in the unit table, told apart by this class, so they
// have a status, a side and a hex like any unit.
constexpr int kDemolitionClass = 134;
constexpr int kAmmoCarrierClass = 56;

// Resets the spotter preference and the two scoring globals before each test, because they are not
// part of a unit and a value left by one test would alter the next.
class TurnEndChores : public UnitTableTest {
  protected:
    void SetUp() override {
        UnitTableTest::SetUp();
        gPref[PREF_SPOTTER] = 0;
        gTimedObjFactor = 1;
        gTimedObjGain = 0;
    }
    static int Engineer(int x, int y, int side = 0) {
        return Foot(x, y, side, 8, rules_test::kEngineerClass);
    }
    // By default the charge belongs to side 1 and is hidden, which suits the detection tests. The
    // clearing tests pass hidden as 0, since a hidden charge is not worked on.
    static int Charge(int x, int y, int side = 1, int hidden = 1) {
        return MakeUnit(
            {.side = side, .x = x, .y = y, .unitClass = kDemolitionClass, .speed = 0, .hidden = hidden});
    }
    // An order-of-battle type of the men and speed in slot t of gOobUnit.
    static void Type(int t, int men, int speed) {
        // The whole record is replaced, which also wipes its rounds. Any ammunition must therefore
        // be entered after this call, as Make does.
        gOobUnit[t] = OobUnitRec{};
        gOobUnit[t].men = (uint8_t)men;
        gOobUnit[t].speed = (uint8_t)speed;
        gOobUnit[t].inUse = 1;
    }
};

// ---- Calling artillery ----

TEST_F(TurnEndChores, OnlyUnitsWithARadioInGoodOrderCallArtilleryAndWithSpottersOnlyObservers) {
    const int leader = Foot(5, 5);
    gForm[1].inUse = 1;
    // The unit is entered as first unit and headquarters of the formation, and the formation in
    // the unit. The mortar below gets the same links, so only its class sets it apart from this
    // leader.
    gForm[1].firstUnit = (int16_t)leader;
    gForm[1].hqUnit = (int16_t)leader;
    gUnit[leader].formation = 1;
    const int rifles = Foot(6, 5);
    const int observer = Foot(7, 5, 0, 2, 63);
    const int mortarHq = Foot(8, 5, 0, 4, 5);
    gForm[2].inUse = 1;
    gForm[2].firstUnit = (int16_t)mortarHq;
    gForm[2].hqUnit = (int16_t)mortarHq;
    gUnit[mortarHq].formation = 2;
    // Everyone gets a radio, so that the refusals below come from status, class or the spotter
    // preference, except where the radio is taken away on purpose.
    for (int u : {leader, rifles, observer, mortarHq})
        gUnit[u].radio = 1;
    EXPECT_TRUE(CanCallArtillery(rifles));
    gUnit[rifles].status = UNIT_RETREATING;
    EXPECT_FALSE(CanCallArtillery(rifles));
    // Pinned replaces retreating before the radio is removed, so the next refusal is not due to
    // the retreat. The same pinned unit may call again once its radio is back, until the spotter
    // preference shuts it out.
    gUnit[rifles].status = UNIT_PINNED;
    gUnit[rifles].radio = 0;
    EXPECT_FALSE(CanCallArtillery(rifles));
    gUnit[rifles].radio = 1;
    gPref[PREF_SPOTTER] = 1;
    EXPECT_FALSE(CanCallArtillery(rifles));
    EXPECT_TRUE(CanCallArtillery(leader));
    EXPECT_TRUE(CanCallArtillery(observer));
    EXPECT_FALSE(CanCallArtillery(mortarHq)) << "a mortar heads no calls for fire";
    // The indexes just outside the table at both ends must be refused rather than looked up.
    EXPECT_FALSE(CanCallArtillery(-1));
    EXPECT_FALSE(CanCallArtillery(gUnitCount));
}

// ---- Finding hidden obstacles ----

TEST_F(TurnEndChores, AnUnmovedEngineerFindsMinesWithinThreeHexesAtChance100) {
    const int eng = Engineer(10, 10);
    PlaceMinefield(13, 10, 50, false, LOC_OBSTACLE_BASE);
    // The side is written after the minefield is placed. Only the other side's mines are searched
    // for, so this line makes the field a valid find.
    gLoc[LOC_OBSTACLE_BASE].side = 1;
    PlaceMinefield(14, 10, 50, false, LOC_OBSTACLE_BASE + 1); // 4 hexes: out of reach
    gLoc[LOC_OBSTACLE_BASE + 1].side = 1;
    PlaceMinefield(11, 10, 50, false, LOC_OBSTACLE_BASE + 2); // its own side's
    gLoc[LOC_OBSTACLE_BASE + 2].side = 0;
    // Rolls run from 0 to 99 and succeed below the chance, so at 100 even the highest one finds
    // the mines. One roll is scripted because only the field three hexes away qualifies.
    Dice({99});
    DetectHiddenObstacles(eng);
    ExpectDiceUsed();
    EXPECT_EQ(+MineDetectAt(13, 10), 1);
    // A find shows in two places, the detection mark of the hex and the hidden flag of the
    // obstacle's location entry, and both have to change together.
    EXPECT_EQ(+gLoc[LOC_OBSTACLE_BASE].hidden, 0);
    EXPECT_EQ(+MineDetectAt(14, 10), 0);
    EXPECT_EQ(+MineDetectAt(11, 10), 0);
}

TEST_F(TurnEndChores, ASuppressedUnitThatIsNoEngineerFindsNothing) {
    const int u = Foot(10, 10);
    gUnit[u].suppression = 20;
    PlaceMinefield(11, 10, 50, false);
    gLoc[LOC_OBSTACLE_BASE].side = 1;
    // The roll of 19 is below the suppression of 20, and it is the only one drawn.
    Dice({19});
    DetectHiddenObstacles(u);
    ExpectDiceUsed();
    EXPECT_EQ(+MineDetectAt(11, 10), 0);
}

TEST_F(TurnEndChores, MovingCutsTheReachAndTheChance) {
    struct Case {
        int moved;
        int roll;
        bool found;
    };
    // An engineer 1 hex from the minefield: moved 3 gives reach 2, chance 25; moved 10 chance 8.
    for (const Case& c :
         {Case{0, 99, true}, Case{3, 24, true}, Case{3, 25, false}, Case{10, 7, true}, Case{10, 8, false}}) {
        SCOPED_TRACE(testing::Message() << c.moved << " roll " << c.roll);
        ClearUnitTables();
        const int eng = Engineer(10, 10);
        gUnit[eng].hexesMoved = (uint8_t)c.moved;
        PlaceMinefield(11, 10, 50, false);
        gLoc[LOC_OBSTACLE_BASE].side = 1;
        // This charge is far out of reach but still uses up a roll, after the minefield's, so the
        // script needs a second value.
        Charge(20, 20);
        Dice({c.roll, 99}); // the minefield, then the roll for the far demolition charge
        DetectHiddenObstacles(eng);
        ExpectDiceUsed();
        // The comparison is strict: at chance 25 a roll of 24 finds the field and 25 does not.
        EXPECT_EQ(+MineDetectAt(11, 10), c.found ? 1 : 0);
        EXPECT_EQ(+gLoc[LOC_OBSTACLE_BASE].hidden, c.found ? 0 : 1);
    }
}

TEST_F(TurnEndChores, AHiddenChargeNextToAnEngineerIsShownOnAGoodRoll) {
    const int eng = Engineer(10, 10);
    const int near = Charge(11, 10);
    // Its roll is 0, the best possible, so distance alone keeps it hidden.
    const int far = Charge(13, 10);
    // Chance (75 + 25) / 2 = 50.
    Dice({49, 0});
    DetectHiddenObstacles(eng);
    ExpectDiceUsed();
    EXPECT_EQ(+gLoc[near].hidden, 0);
    EXPECT_EQ(+gLoc[far].hidden, 1) << "three hexes is out of reach";
}

// ---- Clearing demolitions ----

TEST_F(TurnEndChores, AnEngineerClearsAChargeOnItsHexOrInFrontButNotBehindOrTwoAway) {
    const int eng = Engineer(10, 10);
    gLoc[eng].facing = 0;
    // StepHex changes the coordinates it is given, so each walk starts from its own copy of the
    // engineer's hex. Direction 3 is opposite direction 0, the engineer's facing.
    int fx = 10, fy = 10;
    StepHex(0, 1, fx, fy);
    int bx = 10, by = 10;
    StepHex(3, 1, bx, by);
    // The charge on the engineer's own hex is made before the one in front, matching the order of
    // the two scripted rolls. The charges behind and two hexes away have no roll in the script.
    const int here = Charge(10, 10, 1, 0);
    const int front = Charge(fx, fy, 1, 0);
    const int behind = Charge(bx, by, 1, 0);
    const int twoAway = Charge(12, 10, 1, 0);
    // Here: chance 25; in front: 15. Rolls 24 and 14 clear both.
    Dice({24, 14});
    ClearDemolitions(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[here].status, (int)UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[front].status, (int)UNIT_DESTROYED);
    // A cleared charge also leaves the map, with -1 as its column.
    EXPECT_EQ(+gLoc[here].x, -1);
    EXPECT_EQ(+gUnit[behind].status, (int)UNIT_READY);
    EXPECT_EQ(+gUnit[twoAway].status, (int)UNIT_READY);
    EXPECT_TRUE(PrintedContains("Unit 0 CLEARS A DEMOLITION"));
}

TEST_F(TurnEndChores, AMovedEngineerHasLessChanceAndAFailedClearingMayTriggerTheCharge) {
    const int eng = Engineer(10, 10);
    // One hex of movement lowers the chance on its own hex from 25 to 5.
    gUnit[eng].hexesMoved = 1;
    const int here = Charge(10, 10, 1, 0);
    // It shares the hex with the visible charge but takes no roll: both scripted values go to the
    // visible one.
    const int hidden = Charge(10, 10, 1, 1);
    Dice({5, 5}); // the chance is 5: the first roll fails, the second does not trigger it
    ClearDemolitions(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[here].status, (int)UNIT_READY);
    EXPECT_EQ(+gUnit[hidden].status, (int)UNIT_READY);
}

// ---- Resupply ----

class Resupply : public TurnEndChores {
  protected:
    // A carrier of the type t next to the unit, and the unit's type with 20 HE rounds in slot 0.
    void Make(int carrierType, int carryCost, int unitX, int warhead) {
        // Type has to describe the carrier's slot separately, because only slot 5, the receiver's,
        // is filled here. The receiver's weapon starts empty, so its ammunition after a resupply
        // is exactly what the carrier gave.
        carrier_ = MakeUnit({.x = 10, .y = 10, .unitClass = kAmmoCarrierClass, .speed = 0, .men = 6});
        gUnit[carrier_].unitType = (int16_t)carrierType;
        gUnit[carrier_].carryCost = (uint8_t)carryCost;
        unit_ = MakeUnit({.x = unitX, .y = 10});
        Type(5, 4, 10);
        gOobUnit[5].rounds[0][AMMO_HE] = 20;
        gUnit[unit_].unitType = 5;
        GiveWeapon(unit_, 0, MakeWeapon({.warhead = (int)warhead}), 0, 0);
    }
    int carrier_ = -1, unit_ = -1;
};

TEST_F(Resupply, ABigCarrierGivesHalfToTheFartherRingAndASingleRoundBecomesNone) {
    struct Case {
        const char* what;
        int unitX, warhead, rounds;
    };
    // 60 points at cost 9 (warhead 10) make 6 rounds, each spending 10 points. Two hexes away
    // each hand-out is halved: 3 (30 points left), then 1 and 1, then a single round, which
    // becomes none. A carrier with less than the cost of a round left still gives one.
    const Case cases[] = {{"next to it", 11, 10, 6},
                          {"two hexes away", 12, 10, 5},
                          {"two rounds of cost 27, next to it", 11, 30, 2},
                          {"two rounds of cost 27, two away: half", 12, 30, 1},
                          {"one round, next to it", 11, 40, 2},
                          {"one round, two away", 12, 40, 0},
                          {"a round beyond the supply, next to it", 11, 100, 1},
                          {"a round beyond the supply, two away", 12, 100, 0}};
    // A hand-out is the supply divided by the cost, rounded down. Two hexes away at cost 9: 60 / 9
    // = 6, halved to 3, leaves 30; 30 / 9 = 3, halved to 1, leaves 20; 20 / 9 = 2, halved to 1,
    // leaves 10; then 10 / 9 = 1, halved to none. That makes 5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        Type(3, 6, 0);
        Make(3, 50, c.unitX, c.warhead);
        ResupplyAmmunition(0);
        EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], c.rounds);
    }
}

TEST_F(Resupply, ASmallCarrierGivesNothingOfCostlyRoundsAndCheapRoundsUntilItsSupplyIsSpent) {
    Type(3, 1, 0);
    Make(3, 0, 11, 10); // cost 9: above 5
    ResupplyAmmunition(0);
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 0);
    ClearUnitTables();
    Type(3, 1, 0);
    Make(3, 0, 11, 3); // cost 2: 10 rounds, each spending 3 of the 20 points
    ResupplyAmmunition(0);
    // The hand-out is sized by the cost, 20 / 2 = 10, while the higher spending of 3 a round is
    // taken off afterwards. All ten rounds therefore go out although they spend more than the 20
    // points.
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 10);
}

TEST_F(Resupply, UnitsThatMovedFlyOrHaveNoKnownTypeGetNothing) {
    Type(3, 4, 4);
    Make(3, 0, 11, 10);
    gUnit[unit_].hexesMoved = 3;
    ResupplyAmmunition(0);
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 0);
    // Cleared so that the unknown types 300 and -1 are the sole reason for the next refusals.
    gUnit[unit_].hexesMoved = 0;
    gUnit[unit_].unitType = 300;
    ResupplyAmmunition(0);
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 0);
    gUnit[unit_].unitType = -1;
    ResupplyAmmunition(0);
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 0);
    gUnit[unit_].unitType = 5;
    ResupplyAmmunition(0);
    // The same pair now succeeds, which proves that each zero above came from its own condition
    // and not from a faulty setup.
    EXPECT_EQ(+gUnit[unit_].ammo[0][AMMO_HE], 4) << "40 points: 4 rounds of cost 9, each spending 10";
}

// ---- Timed objectives ----

TEST_F(TurnEndChores, ADefenderOfAThirtyTurnBattleScoresFromTurnTenDoubleFromTwenty) {
    gScenario.length = 30;
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_ASSAULT;
    gScenario.timedObjValue = 3;
    for (int i = 0; i < 4; ++i)
        gScenario.vhOwner[i] = 0;
    // Owner 2 stands for neither side, so exactly four hexes count for side 0.
    for (int i = 4; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhOwner[i] = 2;
    struct Case {
        int turn;
        bool scores;
        int factor;
    };
    for (const Case& c : {Case{9, false, 1}, Case{10, true, 1}, Case{19, true, 1}, Case{20, true, 2}}) {
        SCOPED_TRACE(c.turn);
        gScenario.turn = (uint8_t)c.turn;
        gScenario.timedObjPoints[0] = 100;
        // A scoring call leaves its factor in this global, so it is put back to 1 before each
        // call; otherwise the 2 from turn 20 could carry over.
        gTimedObjFactor = 1;
        EXPECT_EQ(ScoreTimedObjectives(0), c.scores);
        EXPECT_EQ(gTimedObjFactor, c.factor);
        // Four hexes at value 3 give 12 points, and 24 once the factor is 2 from turn 20 on.
        EXPECT_EQ(gTimedObjGain, c.scores ? 4 * 3 * c.factor : 0);
        EXPECT_EQ(+gScenario.timedObjPoints[0], 100 + gTimedObjGain);
        gScenario.turn = (uint8_t)c.turn;
        gTimedObjFactor = 1;
        EXPECT_FALSE(ScoreTimedObjectives(1)) << "the attacker never scores";
    }
}

TEST_F(TurnEndChores, TheOtherMissionsScoreFromTheirOwnTurn) {
    struct Case {
        int mission0, mission1, length, turn;
        bool scores;
    };
    // A delaying side scores from turn 5 of 20, and two attackers facing each other from turn 3 of
    // 10. Advancing against a delaying enemy earns nothing even at turn 15.
    const Case cases[] = {
        {MISSION_DELAY, MISSION_ADVANCE, 20, 4, false},   {MISSION_DELAY, MISSION_ADVANCE, 20, 5, true},
        {MISSION_ADVANCE, MISSION_ADVANCE, 10, 2, false}, {MISSION_ADVANCE, MISSION_ADVANCE, 10, 3, true},
        {MISSION_ASSAULT, MISSION_ASSAULT, 10, 3, true},  {MISSION_ADVANCE, MISSION_DELAY, 20, 15, false},
    };
    gScenario.timedObjValue = 6;
    gScenario.vhOwner[0] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission0 << " vs " << c.mission1 << " turn " << c.turn);
        gScenario.mission[0] = (uint8_t)c.mission0;
        gScenario.mission[1] = (uint8_t)c.mission1;
        gScenario.length = (uint8_t)c.length;
        gScenario.turn = (uint8_t)c.turn;
        EXPECT_EQ(ScoreTimedObjectives(0), c.scores);
    }
    gScenario.timedObjValue = 0;
    EXPECT_FALSE(ScoreTimedObjectives(0)) << "timed objectives off";
}

TEST_F(TurnEndChores, TheReportShowsTheFirstTurnSummaryAndTheSidesScore) {
    gScenario.turn = 1;
    gScenario.length = 20;
    gScenario.mission[0] = gScenario.mission[1] = MISSION_ADVANCE;
    gScenario.artilleryOverload[0] = 7;
    gScenario.artilleryOverload[1] = 2;
    // Side 0 is thereby the human player, whose report is printed, while the same call for side 1
    // must stay silent.
    gComputerSide = 1;
    ReportTurnScore(0);
    EXPECT_TRUE(PrintedContains("Player 1: 7 Player 2: 2"));
    EXPECT_TRUE(PrintedContains("Timed Objectives are OFF"));
    // Printed text piles up over calls, so it has to be emptied before a check that nothing was
    // written.
    ClearPrinted();
    ReportTurnScore(1);
    EXPECT_TRUE(Printed().empty()) << "no summary for the computer's side";
    gScenario.turn = 5;
    gScenario.timedObjValue = 3;
    for (uint8_t& owner : gScenario.vhOwner)
        owner = 2;
    // Two held hexes at value 3 give the 6 points in the report. The total is also 6, as nothing
    // was scored before.
    gScenario.vhOwner[0] = gScenario.vhOwner[1] = 0;
    ReportTurnScore(0);
    EXPECT_TRUE(PrintedContains("Timed Objective Value: 3"));
    EXPECT_TRUE(PrintedContains("score from held VH:   6 Total:   6 "));
    ClearPrinted();
    // Before the first turn nothing is printed, even with timed objectives switched on and hexes
    // held.
    gScenario.turn = 0;
    ReportTurnScore(0);
    EXPECT_TRUE(Printed().empty());
}

} // namespace
