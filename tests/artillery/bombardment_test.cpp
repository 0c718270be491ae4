// A round of indirect fire: its spread from spotter, repeat fire, registered hexes, guns, aircraft
// and the spotter's equipment; the blind round's messages and drift; the strength of the round
// against soft and hard targets by the artillery effect; bomblets; HEAT for area fire.
#include <map>

#include "rules/fire/casualties.h"

#include <vector>

#include "artilleryfixture.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/fire/firewords.h"
#include "rules/fire/fireorder.h"

namespace {

using namespace artillery_test;

// Follows one round of indirect fire from aim to effect. FigureRoundSpread turns spotter, crew,
// repeat fire and equipment into a spread; BombardHex uses up ammunition, moves the aim and impact
// hexes and ends orders; BombardSoftStrength and BombardHardChance give the force against a
// target. Scripted dice fix the outcome where a test needs an exact number. State between rounds
// lives in globals, so a test that fires twice clears gFireOrderFired and gRoundSpent first, while
// gLastAimHex and gLastImpactHex hold the latest round alone and must be copied before the next.
class Bombardment : public ArtilleryTest {};

// These become values of the firer's spotter field: 0 for NO_SPOTTER, the firer's own index for
// SELF and the observer's index for OBSERVER.
enum SpotBy { NO_SPOTTER, SELF, OBSERVER };

struct SpreadCase {
    const char* what;
    int firerClass;
    SpotBy spotBy;
    int shots;
    int turn;
    int ew, rangeFinder;
    bool registered;
    int observerStatus;
    // The random draws the case should use up, in order. An empty list means that the spread is
    // settled without a draw.
    std::vector<int32_t> dice;
    int spread;
};

TEST_F(Bombardment, SpreadFollowsSpotterRepeatFireEquipmentAndClass) {
    // A gun spotting for itself makes up to two crew checks: 10 and 10 pass and give 2, while a
    // first draw of 70 fails at once, so that script holds one number. Rockets get 4 without a
    // draw. A first round through an observer takes one draw and starts at 4 for the off-map
    // battery; ew 15 or a range finder brings it to 1, both together to 0, and a registered hex to
    // 2. A routed observer leaves the 4 of a round with no spotter at all.
    const std::vector<SpreadCase> cases = {
        {"own spotter, steady crew", kOffMapArtillery, SELF, 0, 3, 0, 0, false, UNIT_READY, {10, 10}, 2},
        {"own spotter, unsure crew", kOffMapArtillery, SELF, 0, 3, 0, 0, false, UNIT_READY, {70}, 3},
        {"own spotter, unsure crew by the second draw",
         kOffMapArtillery,
         SELF,
         0,
         3,
         0,
         0,
         false,
         UNIT_READY,
         {10, 60},
         3},
        {"own spotter, rockets", kRocketLauncher, SELF, 0, 3, 0, 0, false, UNIT_READY, {}, 4},
        {"repeat fire past the third action",
         kOffMapArtillery,
         OBSERVER,
         3,
         3,
         0,
         0,
         false,
         UNIT_READY,
         {},
         2},
        {"repeat fire without a spotter", kOffMapArtillery, NO_SPOTTER, 1, 3, 0, 0, false, UNIT_READY, {}, 3},
        {"first round through an observer",
         kOffMapArtillery,
         OBSERVER,
         0,
         3,
         0,
         0,
         false,
         UNIT_READY,
         {10},
         4},
        {"first round of a field gun", kFieldGun, OBSERVER, 0, 3, 0, 0, false, UNIT_READY, {10}, 3},
        {"first round in turn 0", kOffMapArtillery, OBSERVER, 0, 0, 0, 0, false, UNIT_READY, {10}, 2},
        {"attack aircraft", kFighterBomber, OBSERVER, 0, 3, 0, 0, false, UNIT_READY, {10}, 0},
        {"laser designator", kOffMapArtillery, OBSERVER, 0, 3, 15, 0, false, UNIT_READY, {10}, 1},
        {"registered hex", kOffMapArtillery, OBSERVER, 0, 3, 0, 0, true, UNIT_READY, {10}, 2},
        {"registered hex and laser", kOffMapArtillery, OBSERVER, 0, 3, 15, 0, true, UNIT_READY, {10}, 1},
        {"range finder close to the hex",
         kOffMapArtillery,
         OBSERVER,
         0,
         3,
         0,
         20,
         false,
         UNIT_READY,
         {10},
         1},
        {"range finder and laser", kOffMapArtillery, OBSERVER, 0, 3, 15, 20, false, UNIT_READY, {10}, 0},
        {"a routed observer is dropped", kOffMapArtillery, OBSERVER, 0, 3, 0, 0, false, UNIT_ROUTED, {}, 4},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test body, so the fixture is taken down and built again by hand.
        // Taking down first keeps the calls paired: the framework's own SetUp is closed here, and
        // its TearDown closes the last SetUp of the loop.
        TearDown();
        SetUp();
        MakeUnit({.side = 1, .x = 25, .y = 20}); // slot 0: a link to it is no link
        const int battery = Battery(c.firerClass, 3, 10, 14, 10);
        const int fo = Observer(10, 10);
        gUnit[fo].ew = static_cast<uint8_t>(c.ew);
        gUnit[fo].rangeFinder = static_cast<uint8_t>(c.rangeFinder);
        gUnit[fo].status = static_cast<uint8_t>(c.observerStatus);
        gUnit[battery].shotsAtTarget = static_cast<uint8_t>(c.shots);
        // The unit made first holds slot 0, so the battery's own index is not 0 and SELF is a real
        // link.
        gUnit[battery].spotter = static_cast<int16_t>(c.spotBy == SELF       ? battery
                                                      : c.spotBy == OBSERVER ? fo
                                                                             : 0);
        gScenario.turn = static_cast<uint8_t>(c.turn);
        if (c.registered) gPri[0][3] = PriRec{1, 0, 14, 10};
        // The script is set after the units are made and right before the call, so that the draws
        // belong to FigureRoundSpread.
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        const RoundSpread rs = FigureRoundSpread(battery, 14, 10);
        EXPECT_EQ(rs.spread, c.spread);
        // A number left in the script would mean that a check was skipped, even if the spread came
        // out right.
        ExpectDiceUsed();
        if (c.spotBy == OBSERVER && c.observerStatus == UNIT_READY) {
            // 999 stands for no line to a spotter, so a smaller value shows that the observer was
            // really used.
            EXPECT_LT(rs.spotterLos, 999);
        }
        if (c.observerStatus == UNIT_ROUTED) {
            EXPECT_EQ(rs.spotter, -1);
            EXPECT_EQ(+gUnit[battery].spotter, 0) << "the firer loses a spotter worse than Pinned";
        }
    }
}

TEST_F(Bombardment, SpotterZeroIsNoSpotterAndItsExperienceCountsAsTwo) {
    const int battery = Battery(kOffMapArtillery, 3, 10, 14, 10);
    gUnit[battery].spotter = 0; // unit slot 0 is the battery itself here: still no spotter
    gScenario.turn = 3;
    Dice({});
    const RoundSpread rs = FigureRoundSpread(battery, 14, 10);
    EXPECT_EQ(rs.spotter, -1);
    EXPECT_EQ(rs.spotterExp, 2);
    EXPECT_EQ(rs.spotterLos, 999);
    // The same spread as a first round whose routed observer was dropped: losing the spotter and
    // never having one come out alike.
    EXPECT_EQ(rs.spread, 4);
}

TEST_F(Bombardment, ABlindRoundSaysWhyAndItsStoredTargetDrifts) {
    struct Blind {
        const char* what;
        bool withObserver;
        const char* message;
    };
    for (const Blind& b : {Blind{"no spotter", false, "Unit 0 has no spotter"},
                           Blind{"observer out of sight", true, "Unit 0 spotter has no LOS"}}) {
        SCOPED_TRACE(b.what);
        TearDown();
        SetUp();
        const int battery = Battery(kOffMapArtillery, -1, -1, 14, 10, 0);
        gUnit[battery].offMapNow = 1;
        if (b.withObserver) {
            const int fo = Observer(2, 20);
            // The observer is at least 12 columns from the target while visibility and vision both
            // reach 3, so the link is valid but the hex cannot be seen. That gives the second
            // message instead of the first.
            gScenario.visibility = 3;
            gUnit[fo].vision = 3;
            gUnit[battery].spotter = static_cast<int16_t>(fo);
        } else {
            gUnit[battery].spotter = 0;
        }
        gScenario.turn = 3;
        BombardHex(static_cast<int16_t>(battery), 0, 14, 10);
        EXPECT_TRUE(PrintedContains(b.message));
        const UnitRec& f = gUnit[battery];
        // The drifted aim is written back into the order, so the next round of this order starts
        // from the wrong hex and not from (14, 10).
        EXPECT_EQ(+f.targetX, gLastAimHex.x);
        EXPECT_EQ(+f.targetY, gLastAimHex.y);
        EXPECT_FALSE(f.targetX == 14 && f.targetY == 10) << "the stored target drifted from the aim";
        // Column gMaxX already lies beyond the map, so the last column is gMaxX - 1. The drift
        // stops one column short of either edge.
        EXPECT_GE(+f.targetX, 1);
        EXPECT_LE(+f.targetX, gMaxX - 2);
        EXPECT_EQ(+f.shotsAtTarget, 1);
        EXPECT_EQ(+f.ammo[0][AMMO_HE], 19);
    }
}

TEST_F(Bombardment, StrengthAgainstSoftAndHardTargetsScalesWithTheArtilleryEffect) {
    struct Row {
        int effect;
        int foot, truck, tank, tankLightWarhead;
    };
    // Foot: (2 x 2 + 10 + 10 / 2 + 20) scaled, +5 in the open; truck: (2 x 3 + 10 + 15 + 5) scaled;
    // tank: 100 (75 for a warhead below 4) scaled.
    for (const Row& r : {Row{50, 24, 18, 50, 37}, Row{100, 44, 36, 100, 75}, Row{150, 63, 54, 150, 112}}) {
        SCOPED_TRACE(r.effect);
        // Has to follow the SetUp at the end of the loop, which puts the effect back to 100.
        gPref[PREF_ARTY_EFFECT] = static_cast<int16_t>(r.effect);
        const int battery = Battery(kOffMapArtillery, 3, 10, 14, 10);
        const int foot = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = rules_test::kInfantryClass});
        const int truck = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = rules_test::kTruckClass});
        const int tank = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = rules_test::kTankClass});
        // The kill value is passed by reference and can be changed by the call, so it is set to 10
        // again before the next use.
        int kill = 10;
        Dice({99}); // no direct hit on the foot unit
        EXPECT_EQ(BombardSoftStrength(battery, foot, 14, 10, kill, 10, 1, false, kOffMapArtillery), r.foot);
        ExpectDiceUsed();
        kill = 10;
        EXPECT_EQ(BombardSoftStrength(battery, truck, 14, 10, kill, 10, 1, false, kOffMapArtillery), r.truck);
        EXPECT_EQ(BombardHardChance(battery, tank, 10, 1, false), r.tank);
        EXPECT_EQ(BombardHardChance(battery, tank, 3, 1, false), r.tankLightWarhead);
        TearDown();
        SetUp();
    }
}

TEST_F(Bombardment, SoftStrengthFallsForDugInUnitsCoverAndBlindAreaFire) {
    const int battery = Battery(kOffMapArtillery, 3, 10, 14, 10);
    const int foot = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = rules_test::kInfantryClass});
    int kill = 10;
    Dice({0}); // a direct hit: strength and kill value tripled and half again
    // The undisturbed strength in the open is 44, as in the scaling test, and 44 x 3 = 132. The
    // kill value goes from 10 to 15.
    EXPECT_EQ(BombardSoftStrength(battery, foot, 14, 10, kill, 10, 1, false, kOffMapArtillery), 132);
    EXPECT_EQ(kill, 15);
    // From here the conditions pile up on the same squad: dug in, then also in trees, then also
    // under area fire. Each expected strength therefore builds on the one before.
    gUnit[foot].dugIn = 1;
    kill = 10;
    Dice({99});
    EXPECT_EQ(BombardSoftStrength(battery, foot, 14, 10, kill, 10, 1, false, kOffMapArtillery), 19);
    SetHex(14, 10, HEX_TREES);
    kill = 10;
    Dice({99});
    // The fraction is dropped after each factor: 19 x 0.6 = 11.4 gives 11, and 11 x 0.9 = 9.9
    // gives 9. Multiplying in one go would give 10.26 and so 10.
    EXPECT_EQ(BombardSoftStrength(battery, foot, 14, 10, kill, 10, 1, false, kOffMapArtillery),
              9); // 19 x 0.6 x 0.9
    gUnit[battery].target = ORDER_AREA_FIRE;
    kill = 10;
    Dice({99});
    EXPECT_EQ(BombardSoftStrength(battery, foot, 14, 10, kill, 10, 1, true, kOffMapArtillery),
              3); // x 0.8 x 0.5
    // Unlike cover, this case also halves the kill value, from 10 to 5.
    EXPECT_EQ(kill, 5);
}

// Soft hits of bombardment rounds (a strength above 0; burst splinters carry none), by unit.
std::map<int, int> sBombletHits;
// Counts hits per target and ignores those with strength 0, so splinters do not pass for bomblet
// rounds. As it stands in for the normal soft hit handler, it applies no effect of its own.
void NoteBombletHit(int target, int, int, int strength, int) {
    if (strength > 0) ++sBombletHits[target];
}

TEST_F(Bombardment, BombletsBurstOnTheSixNeighboursAndNotOnTheImpactHex) {
    const int bomblets = MakeWeapon({.name = "Bomblets", .weaponClass = 14, .warhead = 6, .maxRange = 40});
    const int battery = MakeUnit({.side = 0, .x = 13, .y = 10, .unitClass = kOffMapArtillery});
    GiveWeapon(battery, 0, bomblets, 10, 0);
    gUnit[battery].target = ORDER_BOMBARD;
    gUnit[battery].targetX = 14;
    gUnit[battery].targetY = 10;
    gUnit[battery].spotter = static_cast<int16_t>(battery);
    const int onImpact = MakeUnit({.side = 1, .x = 14, .y = 10, .unitClass = rules_test::kInfantryClass});
    int nx = 14, ny = 10;
    // nx and ny start at the impact hex and are moved by the call to one of its neighbours, where
    // the second squad is placed.
    StepHex(2, 1, nx, ny);
    const int beside = MakeUnit({.side = 1, .x = nx, .y = ny, .unitClass = rules_test::kInfantryClass});
    gUnit[onImpact].morale = gUnit[beside].morale = 99;
    sBombletHits.clear();
    // The setter returns the handler it replaces, which is put back below. A failed EXPECT does
    // not leave the function, so the old handler returns even when a check fails.
    const SoftHitHandler kept = SetSoftHitHandler(NoteBombletHit);
    BombardHex(static_cast<int16_t>(battery), 0, 14, 10);
    EXPECT_EQ(gLastImpactHex.x, 14) << "a round from the next hex lands where aimed";
    EXPECT_EQ(gLastImpactHex.y, 10);
    // The submunition burst at the impact hex may reach both squads; only the one beside it takes
    // a bomblet round.
    EXPECT_GT(+gUnit[beside].suppression, 0);
    // Reading a missing key from the map creates it with 0, so a squad that was never hit compares
    // correctly.
    EXPECT_EQ(sBombletHits[onImpact], 0);
    EXPECT_GT(sBombletHits[beside], 0);
    SetSoftHitHandler(kept);
    EXPECT_EQ(gClusterBurst, 0) << "the submunition flag of the round does not outlive it";
}

TEST_F(Bombardment, AreaFireFromASlotWithoutHeFiresHeat) {
    const int battery = Battery(kOffMapArtillery, 5, 10, 12, 10);
    // The slot gets no HE and five HEAT rounds. One shot takes the count from 5 to 4 and leaves
    // AMMO_HEAT in gAmmoKind.
    GiveWeapon(battery, 0, gun, 0, 0, 0, 5);
    gUnit[battery].target = ORDER_AREA_FIRE;
    gUnit[battery].spotter = static_cast<int16_t>(battery);
    BombardHex(static_cast<int16_t>(battery), 0, 12, 10);
    EXPECT_EQ(+gUnit[battery].ammo[0][AMMO_HEAT], 4);
    EXPECT_EQ(gAmmoKind, AMMO_HEAT);
    // Five rounds were enough and four are not, so the limit lies at five. The count must stay at
    // 4 because the order ends before a round is used.
    GiveWeapon(battery, 0, gun, 0, 0, 0, 4);
    // Marks of the first shot are cleared so that the order can end only for want of ammunition,
    // not for rounds already fired.
    gUnit[battery].shotsAtTarget = 0;
    gFireOrderFired = 0;
    gRoundSpent = 0;
    BombardHex(static_cast<int16_t>(battery), 0, 12, 10);
    EXPECT_EQ(+gUnit[battery].ammo[0][AMMO_HEAT], 4) << "four HEAT rounds are not enough";
    EXPECT_EQ(+gUnit[battery].target, ORDER_NONE) << "no HE: the order ends";
}

TEST_F(Bombardment, TheOrderEndsOnceTheRateIsSpentAndBrokenFirersDoNothing) {
    const int battery = Battery(kOffMapArtillery, 3, 10, 14, 10);
    // Four shots are past the rate of 3. The call ends the order but fires nothing, so the 20 HE
    // rounds stay.
    gUnit[battery].shotsAtTarget = 4; // rate 3
    BombardHex(static_cast<int16_t>(battery), 0, 14, 10);
    EXPECT_EQ(+gUnit[battery].target, ORDER_NONE);
    EXPECT_EQ(+gUnit[battery].ammo[0][AMMO_HE], 20);
    const int routed = Battery(kOffMapArtillery, 3, 12, 14, 10);
    gUnit[routed].status = UNIT_ROUTED;
    BombardHex(static_cast<int16_t>(routed), 0, 14, 10);
    // A routed firer keeps its order, unlike one whose rate is spent: the call does nothing at
    // all.
    EXPECT_EQ(+gUnit[routed].target, ORDER_BOMBARD);
    EXPECT_EQ(+gUnit[routed].ammo[0][AMMO_HE], 20);
    BombardHex(1000, 0, 14, 10); // outside the unit table: nothing
}

TEST_F(Bombardment, TwoRoundsAtTheSameUnregisteredHexNeverLandTogether) {
    // The landing hex is partly random, so the rule is tried with 20 different seeds. Seeding
    // comes after SetUp, so each pass starts its shots from a known state.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        SeedRandom(static_cast<uint32_t>(seed));
        // Both batteries stand next to the aim hex, where the bomblet test expects a round to land
        // as aimed. Without the rule the two rounds would easily share a hex.
        const int a = Battery(kOffMapArtillery, 13, 10, 14, 10);
        const int b = Battery(kOffMapArtillery, 15, 10, 14, 10);
        BombardHex(static_cast<int16_t>(a), 0, 14, 10);
        // Copied at once, because the second call overwrites gLastImpactHex.
        const HexPoint first = gLastImpactHex;
        // The two marks of the fired round are cleared, but the bombardment memory is not: the
        // second round must still know where the first one landed.
        gFireOrderFired = 0;
        gRoundSpent = 0;
        BombardHex(static_cast<int16_t>(b), 0, 14, 10);
        EXPECT_FALSE(gLastImpactHex.x == first.x && gLastImpactHex.y == first.y);
    }
}

} // namespace
