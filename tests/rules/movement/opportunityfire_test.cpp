// Opportunity and reaction fire on scripted dice: the close assault of infantry next to a vehicle,
// mortars that never fire, the air-defence hold of an active filter, the attack run's range of
// 50, no new target after 15 shots, the op-fire filter's ranges and circle, the reach of reaction
// fire, and the weapon choices. The hit chance and the ammunition choice draw on the way; past the
// draws a test names, every draw answers its lowest value.
#include <vector>

#include "data/hexgeometry.h"
#include "rules/fire/hitchance.h"
#include "rules/movement/opportunityfire.h"
#include "sightfixture.h"

namespace {

using rules_test::kInfantryClass;
using rules_test::kTankClass;
using rules_test::kTruckClass;

// Unit class numbers handed to Firer and Plane. The decision under test branches on them, so two
// units that differ in nothing else can get different answers.
constexpr int kFlak = 8;
constexpr int kFighterBomber = 44;
constexpr int kHelicopter = 53;

// Common ground of these tests: five weapons made once in SetUp, and helpers that build units
// around them. Tests that loop over cases call Fresh() first in each pass and then create their
// units again, so unit indices are good for one pass only, while the weapon indices held here are
// used across passes.
class OpFire : public SightTest {
  protected:
    void SetUp() override {
        SightTest::SetUp();
        gForm[0].hqUnit = -1;
        // The better of its two penetration values is 20, which is enough for the armour of 10
        // that Tank() gives and not for the 60 set in ARefusalAfterTheSwitchLeavesTheNewTarget.
        gun = MakeWeapon({.name = "Tank gun",
                          .weaponClass = 2,
                          .warhead = 4,
                          .pen = {10, 20, 0, 0},
                          .accuracy = 10,
                          .maxRange = 20});
        rifle = MakeWeapon({.name = "Rifle",
                            .weaponClass = 1,
                            .warhead = 1,
                            .pen = {1, 0, 0, 0},
                            .kill = {5, 0, 0, 0},
                            .accuracy = 10,
                            .maxRange = 5});
        // The range of 60 lies beyond the 50 hexes that count on an attack run, so in that test
        // the unit's own fireRange decides and not the weapon.
        flakGun = MakeWeapon({.name = "Flak",
                              .weaponClass = 4,
                              .warhead = 1,
                              .pen = {2, 2, 0, 0},
                              .accuracy = 30,
                              .maxRange = 60});
        // The minimum range of 3 matters to AirDefenceSlots: an aircraft 2 hexes off is too near
        // for it, one at 5 or 6 hexes is not.
        sam = MakeWeapon({.name = "SAM",
                          .weaponClass = 12,
                          .warhead = 10,
                          .pen = {20, 0, 0, 0},
                          .accuracy = 30,
                          .maxRange = 40,
                          .minRange = 3});
        // Given to mortar and field gun classes alike, so that a difference in their answers comes
        // from the unit class and not from the weapon.
        howitzer = MakeWeapon({.name = "Howitzer",
                               .weaponClass = 3,
                               .warhead = 6,
                               .pen = {20, 5, 0, 0},
                               .accuracy = 10,
                               .maxRange = 30});
    }
    // Fills every location and every ammunition kind with one value, so a result doesn't depend on
    // which side is hit or which round is picked. The value must fit a byte, 0 to 255.
    static void Armour(int u, int value) {
        for (auto& row : gUnit[u].armour)
            for (auto& a : row)
                a = (uint8_t)value;
    }
    // A unit ready to react: reach 20, its weapon in slot 0.
    static int Firer(int side, int x, int y, int unitClass, int weapon) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = unitClass});
        // Wide enough for every distance these tests use, so a refusal for range happens only
        // where a test sets a smaller reach or an attack run stretches the distance.
        gUnit[u].fireRange = 20;
        // No target yet, so the first decision against an enemy has to pass the new-target die.
        gUnit[u].target = -1;
        // Both -1 and 0 leave the unit unarmed. Index 0 can't stand for a weapon, because an empty
        // slot is written as 0, as the "no weapon" case of WhoNeverReacts does.
        if (weapon > 0) GiveWeapon(u, 0, weapon);
        return u;
    }
    // Comes without a weapon; a test that wants it to shoot adds one with GiveWeapon. Its armour
    // of 10 on all sides also makes it a target that infantry can assault.
    static int Tank(int side, int x, int y) {
        const int u = Firer(side, x, y, kTankClass, -1);
        Armour(u, 10);
        return u;
    }
    // An aircraft needs both its altitude and its height above the map set, and they are kept in
    // two tables, the unit's and the location's.
    static int Plane(int side, int x, int y, int unitClass = kFighterBomber) {
        const int u = Firer(side, x, y, unitClass, -1);
        gUnit[u].altitude = 1;
        gLoc[u].height = 20;
        return u;
    }
    // Runs the decision with every draw at its lowest.
    static int TryLowest(int firer, int target) {
        // An empty script means there is no answer to use up first. It is set again on each call,
        // so nothing left from an earlier script can leak into this decision.
        DiceThenLowest({});
        return TryOpportunityFire(firer, target);
    }
    // Holds only for exactly one order and only from this unit, so a second order or one from the
    // other side fails the check too. The order is the evidence to look at, because the decision
    // answers 0 even when it was given.
    static bool FireOrderGiven(int firer) {
        return gFireOrderCallCount == 1 && gFireOrderLastCall.unit == firer;
    }

    // Indices into gWeapon; -1 until SetUp has run.
    int gun = -1, rifle = -1, flakGun = -1, sam = -1, howitzer = -1;
};

TEST_F(OpFire, InfantryNextToATankAssaultsWhenTheDieBeatsItsSuppression) {
    // The die has six faces, 0 to 5, and must be strictly above the suppression: with suppression
    // 3, a 3 fails and a 4 assaults. Even an unshaken squad therefore fails on a 0.
    const struct {
        int suppression, die;
        bool assaults;
    } cases[] = {{0, 0, false}, {0, 1, true}, {0, 5, true}, {3, 3, false}, {3, 4, true}};
    for (const auto& c : cases) {
        Fresh();
        const int squad = Firer(0, 10, 10, kInfantryClass, rifle);
        gUnit[squad].suppression = (uint8_t)c.suppression;
        const int tank = Tank(1, 11, 10);
        // The hit chance is worked out before the assault die and draws an amount of dice this
        // test doesn't want to fix. Running it alone first records those draws; putting them in
        // front of the case's die makes that die land on the right draw, even if the hit chance
        // later draws more or fewer.
        const std::vector<int32_t> before = LowestDraws([&] { ComputeBestHitChance(squad, tank); });
        DiceThenLowest(Then(before, {c.die}));
        const int answer = TryOpportunityFire(squad, tank);
        // Stops the test here if the decision ended before the assault die, since the next line
        // reads that draw and needs it to exist.
        ASSERT_GT(RandomCallCount(), (int)before.size());
        EXPECT_EQ(RandomCallAt((int)before.size())->n, 6) << "the assault die follows the hit chance";
        // The assault spends 2 movement points to close in before anything else (on the lowest
        // dice a shaken squad then falters and stays where it is).
        EXPECT_EQ(gUnit[squad].movesUsed >= 2, c.assaults)
            << "suppression " << c.suppression << ", die " << c.die;
        // A successful assault answers 1 and replaces the shot, so no fire order may appear.
        // Without an assault the decision goes on to ordinary fire, which other tests cover.
        if (c.assaults) {
            EXPECT_EQ(answer, 1);
            EXPECT_EQ(gFireOrderCallCount, 0);
        }
    }
}

TEST_F(OpFire, NoAssaultOnSoftOrDistantTargetsOrWhenPinned) {
    const struct {
        const char* what;
        void (*set)(int squad, int target);
    } cases[] = {
        {"pinned", [](int squad, int) { gUnit[squad].status = UNIT_PINNED; }},
        {"two hexes off", [](int, int target) { PlaceLoc(target, 12, 10); }},
        {"no front armour", [](int, int target) { gUnit[target].armour[LOC_FRONT_HULL][AMMO_AP] = 0; }},
        {"a flying target", [](int, int target) { gUnit[target].isAir = 1; }},
    };
    // Each case starts from the same squad and tank on adjoining hexes and changes one thing about
    // them.
    for (const auto& c : cases) {
        Fresh();
        const int squad = Firer(0, 10, 10, kInfantryClass, rifle);
        const int tank = Tank(1, 11, 10);
        // Runs after both units are built, because it overwrites values that Firer and Tank have
        // just set.
        c.set(squad, tank);
        TryLowest(squad, tank);
        EXPECT_FALSE(PrintedContains("ASSAULTING")) << c.what;
        EXPECT_EQ((int)gUnit[squad].movesUsed, 0) << c.what;
    }
}

TEST_F(OpFire, MortarsAndRocketLaunchersNeverFireEvenAtPointBlank) {
    const struct {
        int unitClass;
        bool fires;
    } cases[] = {{5, false}, {152, false}, {151, false}, {38, false}, {9, true}};
    for (const auto& c : cases) {
        // One lucky or unlucky run proves little about "never", so a silent class has to stay
        // silent on eight: seed 0 on the lowest dice, seeds 1 to 7 on the generator.
        for (unsigned seed = 0; seed < 8; ++seed) {
            Fresh();
            const int gunner = Firer(0, 10, 10, c.unitClass, howitzer);
            const int squad = Firer(1, 11, 10, kInfantryClass, rifle);
            if (seed == 0) {
                TryLowest(gunner, squad);
            } else {
                // The script has to be off before the seed matters; otherwise the scripted answers
                // would be used and each seed would repeat the same run.
                StopDice();
                SeedRandom(seed);
                // Experience climbs with the seed, from 50 at seed 1 to 110 at seed 7, so that a
                // skilled crew is covered as well.
                gUnit[gunner].experience = (uint8_t)(40 + 10 * seed);
                TryOpportunityFire(gunner, squad);
            }
            EXPECT_EQ(gFireOrderCallCount > 0, c.fires) << "class " << c.unitClass << ", seed " << seed;
            // The class that does fire is the counter-check and needs only the lowest dice. On
            // random dice it might hold its fire by chance, so its loop ends after seed 0.
            if (c.fires) break;
        }
    }
}

TEST_F(OpFire, BombardOrSmokeOrdersAreKept) {
    // The -1 is the control: the same gunner with no order does fire, so the two refusals come
    // from the order alone.
    for (int order : {(int)ORDER_BOMBARD, (int)ORDER_SMOKE, -1}) {
        Fresh();
        const int gunner = Firer(0, 10, 10, 9, howitzer);
        // A standing order is stored in the field that otherwise holds the target's unit index.
        // Taking a new target would overwrite it, which is why opportunity fire has to leave such
        // a unit alone.
        gUnit[gunner].target = (int16_t)order;
        const int squad = Firer(1, 11, 10, kInfantryClass, rifle);
        TryLowest(gunner, squad);
        EXPECT_EQ(gFireOrderCallCount, order == -1 ? 1 : 0) << "order " << order;
    }
}

TEST_F(OpFire, AirDefenceHoldOfAnActiveFilter) {
    // Full table of the two flags: only both together hold the fire. The hold flag means nothing
    // while the filter is inactive, and an active filter without it lets the gun shoot.
    const struct {
        int active, hold;
        bool fires;
    } cases[] = {{1, 1, false}, {1, 0, true}, {0, 1, true}, {0, 0, true}};
    for (const auto& c : cases) {
        Fresh();
        const int flak = Firer(0, 10, 10, kFlak, flakGun);
        const int plane = Plane(1, 13, 10);
        OpFireAt(flak).active = (uint8_t)c.active;
        OpFireAt(flak).aaaHold = (uint8_t)c.hold;
        TryLowest(flak, plane);
        EXPECT_EQ(FireOrderGiven(flak), c.fires) << "active " << c.active << ", hold " << c.hold;
        // With the fire held there is no order, so the last recorded call has nothing to say about
        // this case.
        if (c.fires) {
            EXPECT_EQ(gFireOrderLastCall.target, plane);
        }
    }
}

TEST_F(OpFire, OnTheAttackRunEveryRangeIsFifty) {
    // The aircraft is always three hexes away. On the attack run it counts as 50 hexes off, so a
    // reach of 49 refuses and 50 just suffices: the limit is inclusive.
    const struct {
        const char* what;
        int fireRange, attackRun, targetClass;
        bool fires;
    } cases[] = {
        {"no attack run", 20, 0, kFighterBomber, true},
        {"attack run, reach 49", 49, 1, kFighterBomber, false},
        {"attack run, reach 50", 50, 1, kFighterBomber, true},
        {"a ground target keeps its range", 20, 1, kInfantryClass, true},
    };
    for (const auto& c : cases) {
        Fresh();
        const int flak = Firer(0, 10, 10, kFlak, flakGun);
        gUnit[flak].fireRange = (uint8_t)c.fireRange;
        // The ground target stands on the same hex as the aircraft would. A reach of 20 still
        // suffices there during an attack run, which shows that the 50 applies to aircraft only.
        const int target = c.targetClass == kInfantryClass ? Firer(1, 13, 10, kInfantryClass, rifle)
                                                           : Plane(1, 13, 10, c.targetClass);
        // A global and not part of a unit, so it is written in every case, including those that
        // want it at 0.
        gAirAttackRun = (uint8_t)c.attackRun;
        TryLowest(flak, target);
        EXPECT_EQ(FireOrderGiven(flak), c.fires) << c.what;
    }
}

// A flak gun at an aircraft three hexes off, the last of whose draws, when every draw answers its
// lowest, is the new-target die (a firer out of shots still reaches it against an aircraft).
class NewTarget : public OpFire {
  protected:
    // Sets the same starting position for both passes of Run. The shot count of 3 is a marker: a
    // switch of target resets it to 0, so a 3 left afterwards means that no switch took place.
    void Make(int fireStep, bool sameTarget) {
        firer = Firer(0, 10, 10, kFlak, flakGun);
        target = Plane(1, 13, 10);
        gUnit[firer].fireStep = (uint8_t)fireStep;
        gUnit[firer].target = (int16_t)(sameTarget ? target : -1);
        gUnit[firer].shotsAtTarget = 3;
    }
    // Puts a chosen value on the new-target die without knowing its place in the sequence. The
    // first pass runs on the lowest dice to find the place, the second replays the draws before it
    // and then answers with the given die.
    int Run(int fireStep, int die, bool sameTarget) {
        Fresh();
        Make(fireStep, sameTarget);
        std::vector<int32_t> lows = LowestDraws([&] { TryOpportunityFire(firer, target); });
        int last = -1;
        // Looks for draws below 15 and keeps the last, since an earlier step may draw from the
        // same range.
        for (int i = 0; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == CALL_RANDOM_BELOW && RandomCallAt(i)->n == 15) last = i;
        // The first pass may have switched the target and counted shots, so the position is
        // rebuilt from nothing before the real run.
        Fresh();
        Make(fireStep, sameTarget);
        // If there was no such draw, the die has no place to go and is dropped.
        if (last < 0) {
            DiceThenLowest({});
        } else {
            // Keeps just the draws ahead of the die. If it was the fifth draw, at index 4, four
            // answers stay and the chosen value becomes the fifth.
            lows.resize(last);
            DiceThenLowest(Then(lows, {die}));
        }
        return TryOpportunityFire(firer, target);
    }

  public:
    int firer = -1, target = -1;
};

TEST_F(NewTarget, FifteenShotsFiredMeansNoNewTarget) {
    // The switch needs a die at least as high as the shots already fired. The die runs from 0 to
    // 14, so after 14 shots only a 14 will do and after 15 nothing can; with no shots fired even a
    // 0 passes.
    const struct {
        int fireStep, die;
        bool switches;
    } cases[] = {{15, 14, false}, {20, 14, false}, {14, 13, false}, {14, 14, true}, {0, 0, true}};
    for (const auto& c : cases) {
        Run(c.fireStep, c.die, false);
        EXPECT_EQ((int)gUnit[firer].target, c.switches ? target : -1)
            << "fired " << c.fireStep << ", die " << c.die;
        // A refusal must leave the firer untouched: target still -1, shot count still 3 and no
        // order given.
        EXPECT_EQ(gUnit[firer].shotsAtTarget, c.switches ? 0 : 3) << "fired " << c.fireStep;
        EXPECT_EQ(FireOrderGiven(firer), c.switches) << "fired " << c.fireStep << ", die " << c.die;
    }
}

TEST_F(NewTarget, TheOldTargetIsKeptWithItsShotCount) {
    // Fifteen shots would rule out any new target, but a firer that stays on its old one is not
    // asked for the die, so it still shoots.
    Run(15, 0, true);
    EXPECT_EQ((int)gUnit[firer].target, target);
    EXPECT_EQ(gUnit[firer].shotsAtTarget, 3);
    EXPECT_TRUE(FireOrderGiven(firer));
}

TEST_F(NewTarget, ARefusalAfterTheSwitchLeavesTheNewTarget) {
    Fresh();
    const int tank = Tank(0, 10, 10);
    GiveWeapon(tank, 0, gun);
    // A count other than 0, so that the reset made by the switch can be seen.
    gUnit[tank].shotsAtTarget = 3;
    const int enemy = Tank(1, 11, 10);
    Armour(enemy, 60); // the gun cannot get through
    TryLowest(tank, enemy);
    // The target is switched before the weapon is weighed against the armour, and the later
    // refusal doesn't undo it: the new target and the count of 0 both stay, though not a shot was
    // ordered.
    EXPECT_EQ((int)gUnit[tank].target, enemy);
    EXPECT_EQ(gUnit[tank].shotsAtTarget, 0);
    EXPECT_EQ(gFireOrderCallCount, 0);
}

TEST_F(OpFire, FilterRangesAndCircle) {
    // The tank stands at x 10 and all targets are in its row, so the distance is x minus 10.
    // Ranges are inclusive: an infantry range of 3 covers x 13 but not x 14. The circle around x
    // 16 with radius 2 takes in x 15, one hex from its centre, and leaves out x 19, three hexes
    // away. In the circle cases the ranges stay 0, so only the circle can let the shot through.
    const struct {
        const char* what;
        void (*filter)(OpFireRec&);
        int targetClass, x, armour;
        bool fires;
    } cases[] = {
        {"all zero: own hex", [](OpFireRec&) {}, kInfantryClass, 10, 0, true},
        {"all zero: next hex", [](OpFireRec&) {}, kInfantryClass, 11, 0, false},
        {"infantry within 3", [](OpFireRec& f) { f.infRange = 3; }, kInfantryClass, 13, 0, true},
        {"infantry beyond 3", [](OpFireRec& f) { f.infRange = 3; }, kInfantryClass, 14, 0, false},
        {"infantry inside the circle",
         [](OpFireRec& f) { f.overwatchX = 16, f.overwatchY = 10, f.radius = 2, f.circleInf = 1; },
         kInfantryClass, 15, 0, true},
        {"infantry outside the circle",
         [](OpFireRec& f) { f.overwatchX = 16, f.overwatchY = 10, f.radius = 2, f.circleInf = 1; },
         kInfantryClass, 19, 0, false},
        {"a circle for another kind",
         [](OpFireRec& f) { f.overwatchX = 16, f.overwatchY = 10, f.radius = 2, f.circleSoft = 1; },
         kInfantryClass, 15, 0, false},
        {"an unset overwatch hex",
         [](OpFireRec& f) { f.overwatchX = 0, f.overwatchY = 10, f.radius = 9, f.circleInf = 1; },
         kInfantryClass, 15, 0, false},
        {"soft vehicle within 5", [](OpFireRec& f) { f.softRange = 5; }, kTruckClass, 15, 0, true},
        {"soft vehicle by the infantry range", [](OpFireRec& f) { f.infRange = 5; }, kTruckClass, 15, 0,
         false},
        {"tank in the armour band", [](OpFireRec& f) { f.armourMin = 5, f.armourMax = 15, f.afvRange = 4; },
         kTankClass, 14, 10, true},
        {"tank above the band", [](OpFireRec& f) { f.armourMin = 5, f.armourMax = 15, f.afvRange = 4; },
         kTankClass, 14, 20, false},
        {"tank beyond the range", [](OpFireRec& f) { f.armourMin = 5, f.armourMax = 15, f.afvRange = 3; },
         kTankClass, 14, 10, false},
    };
    for (const auto& c : cases) {
        Fresh();
        const int tank = Tank(0, 10, 10);
        GiveWeapon(tank, 0, gun);
        // A reference into the filter table, so what the case's function writes is what the
        // decision reads.
        OpFireRec& filter = OpFireAt(tank);
        filter.active = 1;
        c.filter(filter);
        const int target = Firer(1, c.x, 10, c.targetClass, -1);
        // Set for every target, since the armour cases turn on it: with a band of 5 to 15, armour
        // of 10 belongs to it and 20 doesn't.
        Armour(target, c.armour);
        TryLowest(tank, target);
        EXPECT_EQ(FireOrderGiven(tank), c.fires) << c.what;
    }
}

TEST_F(OpFire, TheFilterDoesNotDecideAgainstAircraft) {
    const int flak = Firer(0, 10, 10, kFlak, flakGun);
    // A ground target three hexes off would be refused with these zeros, as the "next hex" case of
    // the ranges test shows at just one hex.
    OpFireAt(flak).active = 1; // all ranges 0
    const int plane = Plane(1, 13, 10);
    TryLowest(flak, plane);
    EXPECT_TRUE(FireOrderGiven(flak));
}

TEST_F(OpFire, WhoNeverReacts) {
    SkipTableCheck(); // passengers and sides set by hand
    const struct {
        const char* what;
        void (*set)(int firer, int target);
    } cases[] = {
        {"a fighter-bomber", [](int f, int) { gUnit[f].unitClass = kFighterBomber; }},
        {"a waiting reinforcement", [](int f, int) { gUnit[f].reinforceTurn = 3; }},
        {"a carried unit", [](int f, int t) { gUnit[f].carrier = (int16_t)t; }},
        {"the same side", [](int f, int) { gUnit[f].side = 1; }},
        {"a unit arriving by air", [](int f, int) { gUnit[f].airState = 1; }},
        {"a unit off the map", [](int f, int) { gUnit[f].offMapNow = 1; }},
        {"beyond its reaction range", [](int f, int) { gUnit[f].fireRange = 2; }},
        {"beyond the visibility and its vision", [](int, int) { gScenario.visibility = 2; }},
        {"a hidden scout beyond one hex", [](int f, int) { gUnit[f].unitClass = 58, gLoc[f].hidden = 1; }},
        {"no weapon", [](int f, int) { gUnit[f].weapon[0] = 0; }},
        {"no rounds", [](int f, int) { gUnit[f].ammo[0][AMMO_HE] = gUnit[f].ammo[0][AMMO_AP] = 0; }},
    };
    // Every case spoils one thing in a setup that otherwise fires, and the run after the loop
    // confirms that it does.
    for (const auto& c : cases) {
        Fresh();
        const int firer = Firer(0, 10, 10, 9, howitzer); // a field gun at infantry three hexes off
        const int squad = Firer(1, 13, 10, kInfantryClass, rifle);
        c.set(firer, squad);
        EXPECT_EQ(TryLowest(firer, squad), 0) << c.what;
        // The answer of 0 alone would not tell a refusal from a shot, because the replaced fire
        // order also leads to 0; the missing order is what proves the refusal.
        EXPECT_EQ(gFireOrderCallCount, 0) << c.what;
    }
    Fresh();
    const int firer = Firer(0, 10, 10, 9, howitzer);
    const int squad = Firer(1, 13, 10, kInfantryClass, rifle);
    EXPECT_EQ(TryLowest(firer, squad), 0) << "the stand-in fire order fires nothing";
    EXPECT_TRUE(FireOrderGiven(firer)) << "the same firer reacts without any of the refusals";
    // Indices below and above the unit table are answered with 0, so a caller may pass "no unit"
    // as -1.
    EXPECT_EQ(TryLowest(-1, squad), 0);
    EXPECT_EQ(TryLowest(firer, 1000), 0);
}

// Reaction fire: the reach is 3 to 5 hexes for a unit on foot, 10 to 13 for a vehicle. An enemy
// within the reach draws for its reaction; one beyond it draws nothing.
TEST_F(OpFire, ReactionReach) {
    // On foot two dice are drawn, and each one above 70 adds a hex to the base of 3: 98 and 71
    // give 5. A vehicle draws one die; up to 50 leaves the reach at 10, while from 51 a second die
    // adds its value: 51 and 3 give 13.
    const struct {
        bool vehicle;
        std::vector<int32_t> reachDice;
        int reach;
    } cases[] = {
        {false, {70, 70}, 3}, {false, {71, 0}, 4}, {false, {0, 71}, 4}, {false, {98, 71}, 5},
        {true, {50}, 10},     {true, {51, 0}, 10}, {true, {51, 3}, 13}, {true, {98, 2}, 12},
    };
    for (const auto& c : cases) {
        // Tests both sides of the edge: an enemy exactly at the reach, who must react, and one a
        // hex further, who must not.
        for (int e : {c.reach, c.reach + 1}) {
            Fresh();
            const int unit = c.vehicle ? Tank(0, 5, 10) : Firer(0, 5, 10, kInfantryClass, rifle);
            Firer(1, 5 + e, 10, kInfantryClass, rifle);
            DiceThenLowest(c.reachDice);
            TriggerReactionFire(unit);
            // Whatever was drawn beyond the scripted reach dice belongs to the enemy's reaction.
            // This only works if a case lists exactly the dice its reach uses up, hence the single
            // entry for a vehicle that draws 50.
            const int extra = RandomCallCount() - (int)c.reachDice.size();
            const int expected = e > c.reach ? 0 : (c.vehicle ? 1 : 2);
            EXPECT_EQ(extra, expected)
                << (c.vehicle ? "vehicle" : "foot") << " reach " << c.reach << ", enemy at " << e;
        }
    }
}

TEST_F(OpFire, ReactionFireLeavesHiddenUnitsAlone) {
    const int unit = Firer(0, 5, 10, kInfantryClass, rifle);
    Firer(1, 7, 10, kInfantryClass, rifle);
    gLoc[unit].hidden = 1;
    DiceThenLowest({});
    TriggerReactionFire(unit);
    // Not even the reach dice are drawn, although the enemy at two hexes is nearer than the
    // shortest reach. The hidden unit is dismissed before anything else.
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(OpFire, ReactionAtCloseQuarters) {
    for (int die : {60, 61}) {
        Fresh();
        const int unit = Firer(0, 5, 10, kInfantryClass, rifle);
        const int enemy = Firer(1, 6, 10, 9, howitzer);
        // The two zeros are the reach dice of a unit on foot and give a reach of 3, which includes
        // the neighbour. The third value is the enemy's own reaction die, which must be above 60.
        DiceThenLowest({0, 0, die});
        TriggerReactionFire(unit);
        EXPECT_EQ(FireOrderGiven(enemy), die == 61) << "die " << die;
    }
}

// One tank is carried through a series of states, so the order of the steps matters: each
// expectation builds on the damage, shots and rounds left by the lines above it. The weapon
// functions answer with a weapon index, the slot functions with a slot from 0; both use -1 for
// nothing suitable.
TEST_F(OpFire, WeaponChoices) {
    const int tank = Tank(0, 10, 10);
    GiveWeapon(tank, 0, gun);
    GiveWeapon(tank, 1, rifle);
    const int longGun = MakeWeapon({.weaponClass = 2, .warhead = 4, .pen = {10, 20, 0, 0}, .maxRange = 30});
    GiveWeapon(tank, 2, longGun);
    gUnit[tank].weaponOut[2] = 1; // knocked out
    const int enemy = Tank(1, 14, 10);
    DiceThenLowest({});
    // The gun in slot 0 reaches 20 and the rifle 5. The long gun with its 30 would win but is out
    // of action.
    EXPECT_EQ(PickLongestRangeSlot(tank, enemy), 0);
    EXPECT_EQ(PickBestWeaponAtRange(tank, 4, enemy), gun);
    EXPECT_EQ(PickBestSlotAtRange(tank, 4, enemy), 0);
    EXPECT_EQ(PickBestWeaponAtRange(tank, 25, enemy), -1) << "nothing reaches";
    EXPECT_EQ(PickBestWeaponAtRange(tank, -1, enemy), -1) << "the range is compared unsigned";
    gUnit[tank].weaponOut[2] = 0;
    EXPECT_EQ(PickLongestRangeSlot(tank, enemy), 2);
    // At 25 hexes the repaired long gun is the only weapon that reaches.
    EXPECT_EQ(PickBestWeaponAtRange(tank, 25, enemy), longGun);
    gUnit[tank].fireStep = 30; // no shots left this turn
    EXPECT_EQ(PickBestSlotAtRange(tank, 4, enemy), -1);
    EXPECT_EQ(PickBestWeaponAtRange(tank, 4, enemy), longGun) << "the weapon choice asks for no shots";
    EXPECT_EQ(PickLongestRangeSlot(tank, enemy), -1);
    // Gives the shots back, so that the next refusals can only come from the rounds.
    gUnit[tank].fireStep = 0;
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 4; ++k)
            gUnit[tank].ammo[s][k] = 0;
    // Rounds for the rifle alone. Slot 1 now wins although it has the shortest range of the three,
    // since a slot without rounds doesn't count.
    gUnit[tank].ammo[1][AMMO_HE] = 5;
    EXPECT_EQ(PickLongestRangeSlot(tank, enemy), 1) << "only the rifle has rounds";
    gLoc[tank].hidden = 1;
    EXPECT_EQ(PickLongestRangeSlot(tank, enemy), -1) << "hidden, it holds rounds that cannot hurt a tank";
    EXPECT_EQ(PickLongestRangeSlot(-1, enemy), -1);
    EXPECT_EQ(PickBestWeaponAtRange(tank, 4, 1000), -1);
}

TEST_F(OpFire, AirDefenceSlots) {
    // Starts unarmed, then gets three weapons of which only the missile is meant for all aircraft.
    // The targets stand 2, 5 and 6 hexes away.
    const int site = Firer(0, 10, 10, kFlak, -1);
    GiveWeapon(site, 0, rifle);
    GiveWeapon(site, 1, sam);
    const int mg = MakeWeapon({.weaponClass = 1, .warhead = 1, .maxRange = 8});
    GiveWeapon(site, 2, mg);
    const int plane = Plane(1, 12, 10);
    const int heli = Plane(1, 15, 10, kHelicopter);
    const int light = Plane(1, 16, 10, 50);
    DiceThenLowest({});
    EXPECT_EQ(PickAirDefenceSlot(site, plane), -1) << "the SAM is inside its minimum range";
    gAirAttackRun = 1;
    EXPECT_EQ(PickAirDefenceSlot(site, plane), 1) << "not on the attack run";
    gAirAttackRun = 0;
    EXPECT_EQ(PickAirDefenceSlot(site, heli), 1);
    // Switching the slot off takes the missile out of the choice while its rounds and the weapon
    // itself stay as they are.
    gUnit[site].weaponActive[1] = 0;
    EXPECT_EQ(PickAirDefenceSlot(site, heli), 2) << "the machine gun counts against a helicopter";
    // The light aircraft at 6 hexes is within the machine gun's 8, so it is the kind of target and
    // not the distance that rules the gun out.
    EXPECT_EQ(PickAirDefenceSlot(site, light), -1);
    gUnit[site].weaponActive[1] = 1;
    EXPECT_EQ(PickAirDefenceSlot(site, light), 1);
    // Changes only the warhead, from 10 to 15: the same slot that was chosen against the same
    // aircraft one line earlier is now refused.
    gWeapon[sam].warhead = 15;
    EXPECT_EQ(PickAirDefenceSlot(site, light), -1) << "a heavy missile is not spent on a light aircraft";
}

TEST_F(OpFire, CanHurtTarget) {
    const int tank = Tank(0, 10, 10);
    GiveWeapon(tank, 0, rifle);
    const int enemy = Tank(1, 11, 10);
    const int squad = Firer(1, 12, 10, kInfantryClass, -1);
    const int truck = Firer(1, 13, 10, kTruckClass, -1);
    // Far above the rifle's penetration of 1, but within that of the big gun added later.
    Armour(enemy, 50);
    DiceThenLowest({});
    EXPECT_EQ(CanHurtTarget(tank, squad), 1);
    EXPECT_EQ(CanHurtTarget(tank, truck), 1);
    // The answer is 1 or -1 and never 0 here, so a caller must compare it and not use it as a
    // plain truth value.
    EXPECT_EQ(CanHurtTarget(tank, enemy), -1);
    const int big = MakeWeapon({.weaponClass = 2, .warhead = 8, .pen = {80, 200, 0, 0}, .maxRange = 40});
    GiveWeapon(tank, 1, big, 0, 20);
    EXPECT_EQ(CanHurtTarget(tank, enemy), 1);
    // The rifle still has rounds and the big gun is still mounted, but neither can now get through
    // armour of 50.
    gUnit[tank].ammo[1][AMMO_AP] = 0;
    EXPECT_EQ(CanHurtTarget(tank, enemy), -1) << "no rounds of the kind that would get through";
    // Only this flag changes, yet the answer turns to 1: against an aircraft the armour comparison
    // that just failed doesn't decide.
    gUnit[enemy].isAir = 1;
    EXPECT_EQ(CanHurtTarget(tank, enemy), 1);
    EXPECT_EQ(CanHurtTarget(tank, -1), -1);
}

} // namespace
