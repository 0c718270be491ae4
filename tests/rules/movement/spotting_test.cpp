// The spotting update: who sees the unit that moved or fired and whom it sees, units revealed and
// hidden again, the calls for opportunity fire (recorded through a replaced handler), covering
// fire by the mover's formation, the air attack run's sighting and the launch reveal's odds.
#include <utility>
#include <vector>

#include "flow/battle.h"
#include "view/mapview.h"
#include "data/hexgeometry.h"
#include "flow/orders.h"
#include "sightfixture.h"

namespace {

using rules_test::kTankClass;

using Call = std::pair<int, int>;
// Calls in the order they were made, as (firer, target) pairs. SetUp empties it; a test that loops
// over cases must empty it itself or call Fresh, or the counts add up.
std::vector<Call> gCalls;
// A plain function pointer, so only lambdas without captures fit. Left null, every unit asked
// holds its fire.
int (*gAnswer)(int firer, int target) = nullptr;

// Stands in for the opportunity-fire handler: it notes the pair and returns gAnswer's result, so a
// test decides who fires without a hit chance or ammunition being worked out.
int RecordCall(int firer, int target) {
    gCalls.push_back({firer, target});
    return gAnswer != nullptr ? gAnswer(firer, target) : 0;
}

constexpr int kWest = 180; // hull bearing towards lower columns on one row
// Placeholder for "the mover" in case tables, which are built before Fresh makes the units again.
// It must differ from the real bad unit numbers tried there, such as -5.
constexpr int kMover = -100;

// Two tanks that can see each other along row 10, with the calls for opportunity fire recorded. In
// these tests UpdateSpotting gets mode 1 for a step, 2 for a shot and 3 for the unit's own view;
// its last argument says whether routed units take part.
class Spotting : public SightTest {
  protected:
    // The base SetUp has to run first: it clears the opportunity-fire handler through
    // ClearSightFlags, so a recorder installed before it would be lost.
    void SetUp() override {
        SightTest::SetUp();
        gCalls.clear();
        gAnswer = nullptr;
        SetOpportunityFireHandler(RecordCall);
        // Far from both tanks, so a test can tell a cursor that jumped to the mover from one left
        // alone.
        gCursorX = gCursorY = 3;
        // The mover on (10, 10) facing east; an enemy four hexes east facing it. Both hidden.
        mover = Tank(0, 10, 10, 0);
        enemy = Tank(1, 14, 10, kWest);
        // Matched by the covering-fire tests below, where a friend in formation 3 answers for the
        // mover and one in formation 4 does not.
        gUnit[mover].formation = 3;
    }
    void TearDown() override {
        gAnswer = nullptr;
        SightTest::TearDown();
    }
    // The hidden state lives in three map records: the unit's own, its dug-in marker and its tag.
    // MakeUnit is given the first and the other two are set here, so all three start out equal.
    static int Tank(int side, int x, int y, int hull, int hidden = 1) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = kTankClass, .hidden = hidden});
        gUnit[u].hullAngle = (int16_t)hull;
        gUnit[u].turretAngle = (int16_t)hull;
        gLoc[LOC_DUGIN_BASE + u].hidden = (uint8_t)hidden;
        gLoc[LOC_TAG_BASE + u].hidden = (uint8_t)hidden;
        return u;
    }
    // Turns hull and turret of u towards unit t.
    static void Face(int u, int t) {
        const int b = HexBearing(gLoc[u].x, gLoc[u].y, gLoc[t].x, gLoc[t].y);
        gUnit[u].hullAngle = gUnit[u].turretAngle = (int16_t)b;
    }
    static int Hidden(int u) { return gLoc[u].hidden; }
    static int DugInHidden(int u) { return gLoc[LOC_DUGIN_BASE + u].hidden; }
    static int TagHidden(int u) { return gLoc[LOC_TAG_BASE + u].hidden; }

  public:
    // Public because the case tables reach them through a fixture reference from lambdas that
    // capture nothing.
    int mover = -1, enemy = -1;
};

TEST_F(Spotting, EnemiesSeeTheMoverAndItSeesThem) {
    // Makes the mover the unit whose move could be undone, so the reset to -1 below can be seen.
    gUndoSnapshot.unit = (int16_t)mover;
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(LosAt(enemy, mover), 1);
    EXPECT_EQ(LosAt(mover, enemy), 1);
    EXPECT_EQ(Hidden(mover), 0);
    EXPECT_EQ(TagHidden(mover), 0);
    EXPECT_EQ(DugInHidden(mover), 0);
    EXPECT_EQ(Hidden(enemy), 0);
    EXPECT_EQ(TagHidden(enemy), 0);
    EXPECT_EQ(DugInHidden(enemy), 0);
    EXPECT_EQ((int)gUndoSnapshot.unit, -1) << "a newly revealed enemy ends the undo";
    EXPECT_EQ(gCalls, (std::vector<Call>{{enemy, mover}}));
    EXPECT_EQ((int)gCursorX, 10);
    EXPECT_EQ((int)gCursorY, 10);
    EXPECT_EQ(gSpottingUpdateActive, 0);
}

TEST_F(Spotting, HiddenAgainOutOfEverySightButTheDugInMarkerKeepsItsState) {
    // Starts from a mover already revealed and seen, so the update has something to take back. The
    // building on (12, 10) then stands midway on the line between the tanks.
    gLoc[mover].hidden = gLoc[LOC_TAG_BASE + mover].hidden = gLoc[LOC_DUGIN_BASE + mover].hidden = 0;
    LosAt(enemy, mover) = 1;
    Building(12, 10);
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(LosAt(enemy, mover), 0);
    EXPECT_EQ(Hidden(mover), 1);
    EXPECT_EQ(TagHidden(mover), 1);
    EXPECT_EQ(DugInHidden(mover), 0);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(Spotting, OwnViewNeverHidesAndWritesOnlyTheRow) {
    gLoc[mover].hidden = gLoc[LOC_TAG_BASE + mover].hidden = 0;
    // Both directions start as seen although the building blocks the line. Only the mover's row
    // may be corrected to 0; the enemy's entry has to stay stale at 1.
    LosAt(enemy, mover) = 1;
    LosAt(mover, enemy) = 1;
    Building(12, 10);
    UpdateSpotting(mover, 3, 0);
    EXPECT_EQ(Hidden(mover), 0);
    EXPECT_EQ(TagHidden(mover), 0);
    EXPECT_EQ(LosAt(mover, enemy), 0);
    EXPECT_EQ(LosAt(enemy, mover), 1) << "the enemies' view of the unit is not looked at";
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ((int)gCursorX, 3) << "the own view leaves the cursor";
}

TEST_F(Spotting, CallsThatDoNothing) {
    const struct {
        const char* what;
        void (*set)(Spotting&);
        int unit; // kMover: the mover
    } cases[] = {
        {"inside another update", [](Spotting&) { gSpottingUpdateActive = 1; }, kMover},
        {"while the deploy screen places units", [](Spotting&) { gSpotFreeze = 1; }, kMover},
        {"a demolition", [](Spotting& f) { gUnit[f.mover].unitClass = 134; }, kMover},
        {"a negative unit", [](Spotting&) {}, -5},
        {"a unit beyond the count", [](Spotting&) {}, 999},
    };
    for (const auto& c : cases) {
        // Fresh makes new units, so mover and enemy are only valid after it. The set function must
        // follow it, or its change would be wiped.
        Fresh();
        c.set(*this);
        // Read after the case is set up: the nested case must leave the flag at 1, because the
        // outer update still owns it, while the other cases must not leave it raised.
        const uint8_t active = gSpottingUpdateActive;
        UpdateSpotting(c.unit == kMover ? mover : c.unit, 1, 0);
        EXPECT_EQ(LosAt(enemy, mover), 0) << c.what;
        EXPECT_EQ(LosAt(mover, enemy), 0) << c.what;
        EXPECT_EQ(Hidden(mover), 1) << c.what;
        EXPECT_EQ(Hidden(enemy), 1) << c.what;
        EXPECT_TRUE(gCalls.empty()) << c.what;
        EXPECT_EQ((int)gCursorX, 3) << c.what << ": not even the cursor moves";
        EXPECT_EQ(gSpottingUpdateActive, active) << c.what;
    }
}

TEST_F(Spotting, AUnitWithoutMenIsDestroyedByTheFirstUpdateThatMeetsIt) {
    const int empty = Tank(1, 20, 5, 0);
    gUnit[empty].men = 0;
    // A stale sighting, to show that destroying the unit clears its entry too. Mode 3 is enough to
    // trigger this, although it only looks out from the mover.
    LosAt(mover, empty) = 1;
    UpdateSpotting(mover, 3, 0);
    EXPECT_EQ(gUnit[empty].status, UNIT_DESTROYED);
    EXPECT_EQ(gUnit[empty].fireStep, 20);
    EXPECT_EQ(LosAt(mover, empty), 0);
    EXPECT_EQ(LosAt(mover, enemy), 1);
}

TEST_F(Spotting, EntriesBecomeZeroOrOneAndSameSideEntriesZero) {
    SkipTableCheck(); // a passenger linked one way, a unit far off the map
    const int friendly = Tank(0, 11, 12, 0, 0);
    const int carried = Tank(1, 13, 10, kWest, 0);
    gUnit[carried].carrier = (int16_t)enemy;
    const int routed = Tank(1, 15, 11, kWest, 0);
    gUnit[routed].status = UNIT_ROUTED;
    const int offMap = Tank(1, 16, 12, kWest, 0);
    RemoveLoc(offMap); // column -1 counts as on the map for taking part, but it sees nothing
    const int farAway = Tank(1, 16, 13, kWest, 0);
    gLoc[farAway].x = -200;
    // 0xAB is neither 0 nor 1, so an entry the update never wrote can be told from one it set to
    // 0.
    for (int i = 0; i < gUnitCount; ++i)
        LosAt(i, mover) = LosAt(mover, i) = 0xAB;
    UpdateSpotting(mover, 1, 0);
    for (int i = 0; i < gUnitCount; ++i) {
        EXPECT_LE(LosAt(i, mover), 1) << "column entry of unit " << i;
        // These three are exempt because their row entries may keep the fill value. Their column
        // entries are not exempt: each must be written, and is expected to be 0 below.
        if (i != routed && i != carried && i != farAway) {
            EXPECT_LE(LosAt(mover, i), 1) << "row entry of unit " << i;
        }
    }
    EXPECT_EQ(LosAt(friendly, mover), 0);
    EXPECT_EQ(LosAt(mover, friendly), 0);
    EXPECT_EQ(LosAt(mover, mover), 0);
    EXPECT_EQ(LosAt(carried, mover), 0);
    EXPECT_EQ(LosAt(routed, mover), 0);
    EXPECT_EQ(LosAt(mover, routed), 0xAB) << "a unit left out keeps its row entry";
    EXPECT_EQ(LosAt(offMap, mover), 0);
    EXPECT_EQ(LosAt(mover, offMap), 0);
    EXPECT_EQ(LosAt(farAway, mover), 0);
    EXPECT_EQ(LosAt(enemy, mover), 1);
    EXPECT_EQ(gCalls, (std::vector<Call>{{enemy, mover}}));
}

TEST_F(Spotting, RoutedUnitsTakePartOnlyWhenAsked) {
    gUnit[enemy].status = UNIT_ROUTED;
    // Without this the second half could not succeed: a routed enemy would not detect a hidden
    // mover even when asked to take part.
    gLoc[mover].hidden = 0; // a routed unit detects nothing, but sees what is revealed
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(LosAt(enemy, mover), 0);
    EXPECT_TRUE(gCalls.empty());
    // Needed again: with its only enemy left out, the first update finds the mover out of every
    // sight and hides it.
    gLoc[mover].hidden = 0;
    UpdateSpotting(mover, 1, 1);
    EXPECT_EQ(LosAt(enemy, mover), 1);
    EXPECT_EQ(gCalls, (std::vector<Call>{{enemy, mover}}));
}

TEST_F(Spotting, EveryEnemyThatSeesIsAskedOnEveryStepAndShot) {
    // Made after the first enemy, so it has the higher slot and is asked second. Two enemies over
    // two steps and one shot give six calls; the last update, the own view in mode 3, adds none.
    const int second = Tank(1, 13, 11, kWest);
    UpdateSpotting(mover, 1, 0);
    UpdateSpotting(mover, 1, 0);
    UpdateSpotting(mover, 2, 0);
    UpdateSpotting(mover, 3, 0);
    const std::vector<Call> expected = {{enemy, mover},  {second, mover}, {enemy, mover},
                                        {second, mover}, {enemy, mover},  {second, mover}};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(Spotting, FireGivenStopsTheWalk) {
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(gStopAction, 0);
    // Until now the recorder answered 0 and the walk went on. A nonzero answer means that fire was
    // given, which raises gStopAction.
    gAnswer = [](int, int) { return 1; };
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(gStopAction, 1);
}

// The enemy fires on the mover; its formation and a landing-craft gun answer, another formation
// only looks.
class CoveringFire : public Spotting {
  protected:
    // Slots follow the order of making: mover 0, enemy 1, then these three as 2, 3 and 4. gAnswer
    // is set last because Spotting::SetUp clears it.
    void SetUp() override {
        Spotting::SetUp();
        ownFormation = Tank(0, 12, 11, 0);
        gUnit[ownFormation].formation = 3;
        otherFormation = Tank(0, 12, 9, 0);
        gUnit[otherFormation].formation = 4;
        gunboat = Tank(0, 13, 12, 0);
        gUnit[gunboat].unitClass = 46;
        // Differs from the mover's formation 3, so its answer can only come from its class.
        gUnit[gunboat].formation = 9;
        // All three look at the enemy, so formation and class decide who answers, not a blind
        // side.
        for (int u : {ownFormation, otherFormation, gunboat})
            Face(u, enemy);
        // The slot is written as a number because a lambda without captures cannot read the member
        // enemy. The first test asserts that it is 1.
        gAnswer = [](int firer, int) { return firer == 1 ? 1 : 0; }; // the enemy (slot 1) fires
    }

  public:
    int ownFormation = -1, otherFormation = -1, gunboat = -1;
};

TEST_F(CoveringFire, TheMoversFormationAnswers) {
    ASSERT_EQ(enemy, 1);
    UpdateSpotting(mover, 1, 0);
    // The enemy's shot comes first, then the answers in slot order, aimed at the enemy. The tank
    // of formation 4 is missing although its sight entry below is 1: it sees but is not asked.
    const std::vector<Call> expected = {{enemy, mover}, {ownFormation, enemy}, {gunboat, enemy}};
    EXPECT_EQ(gCalls, expected);
    EXPECT_EQ(Hidden(enemy), 0);
    EXPECT_EQ(DugInHidden(enemy), 0);
    EXPECT_EQ(LosAt(ownFormation, enemy), 1);
    EXPECT_EQ(LosAt(otherFormation, enemy), 1);
    EXPECT_EQ(LosAt(mover, enemy), 1);
    EXPECT_EQ(gFireOrderCallCount, 0) << "no smoke without smoke rounds";
}

TEST_F(CoveringFire, SmokeWhenTheAnswerIsNoFireAndTheShotWasLong) {
    // A friend of the mover's formation six hexes from the enemy, a gun that lays smoke.
    PlaceLoc(ownFormation, 8, 10);
    // Its bearing from SetUp was taken from (12, 11) and no longer fits after the move.
    Face(ownFormation, enemy);
    const int gun = MakeWeapon({.name = "Tank gun", .weaponClass = 2, .warhead = 4, .maxRange = 30});
    GiveWeapon(ownFormation, 0, gun);
    gUnit[ownFormation].smokeAmmo = 2;
    // One hex short of the limit: at 5 no smoke is ordered, at 6 it is. The friends answer 0 both
    // times, so only the range differs.
    gShotRange = 5;
    UpdateSpotting(mover, 1, 0);
    EXPECT_EQ(gFireOrderCallCount, 0);
    gShotRange = 6;
    UpdateSpotting(mover, 1, 0);
    ASSERT_EQ(gFireOrderCallCount, 1);
    EXPECT_EQ(gFireOrderLastCall.unit, ownFormation);
    // NoteFireOrder copied the order word at the moment of the call, so this holds whatever the
    // unit's target is afterwards.
    EXPECT_EQ(gFireOrderLastCall.target, ORDER_DIRECT_SMOKE);
    // From column 8 to 14 is 6 columns; three quarters of that is 4.5, which gives 12.5 and lands
    // on column 12.
    EXPECT_EQ((int)gUnit[ownFormation].targetX, 12) << "three quarters of the way to (14, 10)";
    EXPECT_EQ((int)gUnit[ownFormation].targetY, 10);
}

TEST_F(CoveringFire, WhenThereIsNone) {
    const struct {
        const char* what;
        void (*set)(CoveringFire&);
        int mode;
        // 1 is the enemy's own call alone, 3 adds the formation's tank and the gunboat, and 2
        // means only the gunboat answered because the tank is retreating.
        size_t calls;
    } cases[] = {
        {"after a shot", [](CoveringFire&) {}, 2, 1},
        {"the enemy holds its fire", [](CoveringFire&) { gAnswer = nullptr; }, 1, 1},
        {"a fighter-bomber moves", [](CoveringFire& f) { gUnit[f.mover].unitClass = 44; }, 1, 1},
        {"rounds are free for a human side", [](CoveringFire&) { gNoAmmoUse = 1; }, 1, 1},
        {"rounds are free, the computer moves", [](CoveringFire&) { gNoAmmoUse = 1, gComputerSide = 0; }, 1,
         3},
        {"rounds are free, the computer plays both", [](CoveringFire&) { gNoAmmoUse = 1, gComputerSide = 3; },
         1, 3},
        {"a friend pinned still answers", [](CoveringFire& f) { gUnit[f.ownFormation].status = UNIT_PINNED; },
         1, 3},
        {"a retreating friend does not",
         [](CoveringFire& f) { gUnit[f.ownFormation].status = UNIT_RETREATING; }, 1, 2},
    };
    for (const auto& c : cases) {
        Fresh();
        c.set(*this);
        UpdateSpotting(mover, c.mode, 0);
        EXPECT_EQ(gCalls.size(), c.calls) << c.what;
    }
}

// A fighter-bomber on its attack run is seen at 50 by radar through a blocked line; a ground
// target behind the same hill is not.
TEST_F(Spotting, AttackRunSeenThroughABlockedLine) {
    SetHex(12, 10, 0, 40);
    const struct {
        const char* what;
        int unitClass, fireControl, attackRun, seen;
    } cases[] = {
        {"fighter-bomber, radar, attack run", 44, 100, 1, 1},
        {"no attack run", 44, 100, 0, 0},
        {"fire control 99", 44, 99, 1, 0},
        {"a ground target", kTankClass, 100, 1, 0},
        {"COIN fighter", 223, 100, 1, 1},
        {"helicopter", 53, 100, 1, 0},
    };
    for (const auto& c : cases) {
        // The cases share one pair of tanks, so the calls and every field a case depends on are
        // set again each time.
        gCalls.clear();
        gAirAttackRun = (uint8_t)c.attackRun;
        gUnit[mover].unitClass = (uint8_t)c.unitClass;
        gUnit[mover].isAir = (uint8_t)(c.unitClass == kTankClass ? 0 : 1);
        gLoc[mover].height = c.unitClass == kTankClass ? 0 : 20;
        // A case in which nobody sees the mover hides it again, so it has to be revealed before
        // the next one.
        gLoc[mover].hidden = 0;
        gUnit[enemy].fireControl = (uint8_t)c.fireControl;
        UpdateSpotting(mover, 1, 0);
        EXPECT_EQ(LosAt(enemy, mover), c.seen) << c.what;
        EXPECT_EQ(gCalls.size(), (size_t)c.seen) << c.what;
    }
}

TEST_F(Spotting, LaunchRevealOdds) {
    // The first die passes up to the distance, 4, and the second up to the experience, 50. So {4,
    // 50} leads to a call, {5} fails at once without a second draw, and {0, 51} fails on the
    // second.
    gLaunchReveal = 1;
    const struct {
        std::vector<int32_t> dice;
        size_t calls;
    } cases[] = {
        {{4, 50}, 1}, {{5}, 0}, {{0, 51}, 0}, {{0, 0}, 1}}; // the enemy is 4 hexes off, experience 50
    for (const auto& c : cases) {
        gCalls.clear();
        // Each case ends with the mover revealed, so it is hidden again for the next.
        gLoc[mover].hidden = 1;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        UpdateSpotting(mover, 2, 0);
        // Together with the fixture's fault on draws past the script, this pins the exact number
        // of draws: one for {5}, two for the others.
        ExpectDiceUsed();
        EXPECT_EQ(gCalls.size(), c.calls) << "first die " << c.dice[0];
        EXPECT_EQ(LosAt(enemy, mover), 1) << "seen either way";
        EXPECT_EQ(Hidden(mover), 0);
    }
}

TEST_F(Spotting, AShotMovesTheCursorToTheFirer) {
    // Away from (10, 10), where a step would have put the cursor in the first test, so the shot is
    // shown to use the firer's present hex.
    PlaceLoc(mover, 8, 12);
    gUnit[enemy].hullAngle = 0;
    UpdateSpotting(mover, 2, 0);
    EXPECT_EQ((int)gCursorX, 8);
    EXPECT_EQ((int)gCursorY, 12);
}

} // namespace
