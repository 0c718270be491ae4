// Direct fire at soft targets on scripted dice: the shots of a rifle volley, the roll against the
// chance shown, near misses, a hidden firer's extra suppression, the bombing pass, the anti-radar
// missile and a bad call. Draws a test does not name answer their lowest value.
#include <cstdio>
#include <vector>

#include "data/locations.h"
#include "rules/fire/softfire.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Each test builds a small scene on the map, scripts the random draws and calls FireAtSoftTarget
// once per run. It then reads the outcome from the draws logged, the lines printed and the unit
// tables. Where a roll is planned, building and firing sit in a lambda taking the dice, so
// RunPlanned can be given the whole scene and place a draw by the printed line it follows. Such a
// scene has to start from Renew, or ammunition, suppression and points of the last case would leak
// into the next. Rolls are compared with the chance so that an equal roll still hits.
constexpr int kSteadyMorale = 250; // suppression of a few points never pins such a unit

// Holds what the cases share: one field gun, a steady target, and readers that turn printed lines
// and logged draws into numbers to compare.
class SoftFire : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        gun = MakeWeapon({.name = "Field gun",
                          .weaponClass = 2,
                          .warhead = 2,
                          .pen = {5, 5, 0, 0},
                          .kill = {6, 2, 0, 0},
                          .accuracy = 20,
                          .maxRange = 20});
    }
    // Puts a test back to its starting state between cases. The order matters: the tables are
    // emptied first, then the arsenal is made, then the gun, whose index is taken afresh. The gun
    // has to stay the same as in SetUp, or a case run after Renew would fire a different weapon
    // from one that relies on SetUp alone.
    void Renew() {
        Fresh();
        MakeArsenal();
        gun = MakeWeapon({.name = "Field gun",
                          .weaponClass = 2,
                          .warhead = 2,
                          .pen = {5, 5, 0, 0},
                          .kill = {6, 2, 0, 0},
                          .accuracy = 20,
                          .maxRange = 20});
    }
    // A foot unit of the other side that keeps its nerve.
    static int Target(int x, int y) {
        const int t = MakeUnit({.side = 1,
                                .x = x,
                                .y = y,
                                .unitClass = rules_test::kInfantryClass,
                                .men = 8,
                                .morale = kSteadyMorale});
        // Starting at 1 and not 0 makes this part of the expected sums: a near miss that adds 3
        // leaves 4.
        gUnit[t].suppression = 1;
        return t;
    }
    // The chance the help line showed, -1 when none was shown.
    static int ShownChance() {
        // The first line that fits wins, so a scene should fire one shot only. sscanf returns 1
        // once the number is read; a line with other text gives 0 or EOF and is passed over.
        for (const ShotLine& l : Lines()) {
            int c = -1;
            if (std::sscanf(l.text.c_str(), "Hit Chance %d%%", &c) == 1) return c;
        }
        return -1;
    }
    // Counts the RandomBelow(n) draws made after the line was printed, up to the end of the log.
    // Draws of another kind or with another bound are skipped.
    static int DrawsAfter(const char* line, int n) {
        const int from = DrawsBefore(line);
        int count = 0;
        // A negative position means the line was not found; the loop then starts at the end of the
        // log and the count is 0.
        for (int i = from < 0 ? RandomCallCount() : from; i < RandomCallCount(); ++i)
            if (RandomCallAt(i)->kind == CALL_RANDOM_BELOW && RandomCallAt(i)->n == n) ++count;
        return count;
    }
    // Points of a unit that opened fire (2) and hit (5 more), with experience below 75.
    static bool Hit(int firer) { return gUnitExp[firer] == 2 + 5; }
    // Weapon table index, valid only after SetUp or Renew has run.
    int gun = -1;
};

// Ten men give 10 x 6 / 10 = 6 shots, and at range 3 this falls to 6 - 3 = 3. Ranges 1 and 2 take
// nothing off. The count does not drop below 1: at range 7 the sum would be -1, yet one shot is
// fired. A good experience die adds a shot after that, so the same squad at range 7 with die 0
// fires 2.
TEST_F(SoftFire, ARifleVolleyFiresSixInTenOfItsMenLessTheRange) {
    const struct {
        int men, range, experienceDie;
        int shots;
    } cases[] = {
        {10, 3, 99, 3}, {10, 3, 0, 4}, {10, 1, 99, 6}, {10, 2, 99, 6}, {10, 7, 99, 1},
        {10, 7, 0, 2},  {1, 3, 99, 1}, {5, 4, 0, 2},   {12, 5, 49, 3},
    };
    for (const auto& c : cases) {
        // The target stands on the squad's own row, so the difference in x is the range.
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int squad = Squad(0, 10, 10, c.men);
            const int target = Target(10 + c.range, 10);
            DiceThenLowest(dice);
            FireAtSoftTarget(squad, 0, target);
        };
        // The experience die is the first RandomBelow(100) after the chance is printed, index 0 of
        // the plan.
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, c.experienceDie, "Hit Chance"}});
        // The experience roll, then one roll a shot; the hit's effects begin with the target's
        // suppression (its first RandomBelow(300)).
        EXPECT_EQ(CallsBeforeEffects("Hit Chance", CALL_RANDOM_BELOW, 100, CALL_RANDOM_BELOW, 300),
                  1 + c.shots)
            << c.men << " men at range " << c.range << ", die " << c.experienceDie;
    }
}

// The same ten men at range 3 with lowest dice would make 5 draws from slot 0, one for experience
// and four shots. From slot 1 the rifle makes a single roll, without the experience die.
TEST_F(SoftFire, OnlyTheFirstSlotsRiflesFireAVolley) {
    const int squad = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 10});
    GiveWeapon(squad, 1, rifle, 50, 0);
    const int target = Target(13, 10);
    DiceThenLowest({});
    FireAtSoftTarget(squad, 1, target);
    EXPECT_EQ(CallsBeforeEffects("Hit Chance", CALL_RANDOM_BELOW, 100, CALL_RANDOM_BELOW, 300), 1);
}

TEST_F(SoftFire, TheShownChanceIsTheOneRolledAgainst) {
    // Far beyond its reach the gun's chance is 1: rolls 0 and 1 hit. Close in, hidden and unmoved,
    // it is 99: every roll hits. In between, the shown chance hits and one more misses.
    const struct {
        // The range is counted from x = 3, which keeps the target at range 25 on x = 28.
        int range, hidden;
        int shown; // -1: whatever it is
        // Added to the shown chance to get the roll: with chance 1, the values -1, 0 and 1 give
        // rolls 0, 1 and 2, and only the last misses. It has no effect in the row with chance 99.
        int rollAbove;
        bool hits;
    } cases[] = {
        {25, 0, 1, -1, true}, {25, 0, 1, 0, true}, {25, 0, 1, 1, false},
        {1, 1, 99, 0, true},  {5, 0, -1, 0, true}, {5, 0, -1, 1, false},
    };
    for (const auto& c : cases) {
        int firer = -1, chance = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            // The experience of 60 stays below 75, as Hit needs for its sum of 2 + 5 points.
            firer = MakeUnit({.x = 3, .y = 10, .unitClass = 9, .experience = 60});
            GiveWeapon(firer, 0, gun, 10, 0);
            gLoc[firer].hidden = (uint8_t)c.hidden;
            const int target = Target(3 + c.range, 10);
            DiceThenLowest(dice);
            FireAtSoftTarget(firer, 0, target);
            chance = ShownChance();
        };
        // A first run on lowest dice only reads the chance, because the roll to plan is worked out
        // from it.
        scene({});
        const int shown = chance;
        if (c.shown >= 0) {
            ASSERT_EQ(shown, c.shown) << "range " << c.range;
        }
        // At chance 99 the highest draw of RandomBelow(100) is used, which equals the chance and
        // so still hits.
        const int roll = c.shown == 99 ? 99 : shown + c.rollAbove;
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, roll, "Hit Chance"}});
        // The planned roll must not change the chance; otherwise the roll would have been worked
        // out from the wrong number.
        EXPECT_EQ(chance, shown);
        EXPECT_EQ(Hit(firer), c.hits) << "range " << c.range << ", chance " << shown << ", roll " << roll;
    }
}

// Rows stand on both sides of each limit: 5 against 6, and 20 against 21. A machine gun missing by
// 20 has p = 1 + 1 = 2, while at 21 the extra point is lost too and p is 0.
TEST_F(SoftFire, NearMissesWithinTwentySuppress) {
    // p: 2 for a miss by up to 5, 1 for a miss by up to 20, one more for machine guns and single
    // small arms of the gun classes; the target then takes 1 and p.
    const int mg = 0, smallArms = 1, shell = 2;
    const struct {
        int weapon, missBy, p;
    } cases[] = {
        {shell, 1, 2}, {shell, 5, 2}, {shell, 6, 1}, {shell, 20, 1},    {shell, 21, 0},
        {mg, 1, 3},    {mg, 20, 2},   {mg, 21, 0},   {smallArms, 5, 3}, {smallArms, 6, 2},
    };
    for (const auto& c : cases) {
        int target = -1, chance = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            // The shell is the fixture's gun. The other two weapons differ in class and warhead,
            // which is what earns them the extra point, and are made inside the scene because
            // Renew has just cleared the table.
            const int w = c.weapon == shell ? gun
                                            : MakeWeapon({.name = "MG",
                                                          .weaponClass = c.weapon == mg ? 4 : 3,
                                                          .warhead = c.weapon == mg ? 2 : 1,
                                                          .accuracy = 20,
                                                          .maxRange = 20});
            const int firer = MakeUnit({.x = 3, .y = 10, .unitClass = 9});
            GiveWeapon(firer, 0, w, 10, 0);
            target = Target(7, 10);
            gUnit[firer].target = static_cast<int16_t>(target); // the fire order: the burst spares it
            DiceThenLowest(dice);
            FireAtSoftTarget(firer, 0, target);
            chance = ShownChance();
        };
        scene({});
        // The largest miss tried is 21, and 78 + 21 = 99 is the highest value RandomBelow(100) can
        // return. A higher chance would put the planned roll out of range.
        ASSERT_LE(chance, 78);
        // kEvery answers each RandomBelow(300) after the line with 299, the top value, in place of
        // the 0 that unnamed draws get.
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, chance + c.missBy, "Hit Chance"},
                           {CALL_RANDOM_BELOW, 300, kEvery, 299, "Hit Chance"}});
        // A shell missing by 5 has p = 2, so the target ends at 1 + 1 + 2 = 4. With p = 0 nothing
        // is added at all, not even the 1, and it stays at 1.
        EXPECT_EQ((int)gUnit[target].suppression, 1 + (c.p > 0 ? 1 + c.p : 0))
            << "weapon " << c.weapon << ", miss by " << c.missBy;
    }
}

// The step lies between range 2, with three extra shakes, and range 3, with two. A firer in plain
// sight adds none at either distance.
TEST_F(SoftFire, AHiddenFirerShakesTheTargetThreeTimesCloseByAndTwiceFartherOff) {
    const struct {
        int range, hidden, extra;
    } cases[] = {{2, 1, 3}, {1, 1, 3}, {3, 1, 2}, {6, 1, 2}, {2, 0, 0}, {6, 0, 0}};
    for (const auto& c : cases) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int firer = MakeUnit({.x = 3, .y = 10, .unitClass = 9, .experience = 0});
            GiveWeapon(firer, 0, gun, 10, 0);
            gLoc[firer].hidden = (uint8_t)c.hidden;
            const int target = Target(3 + c.range, 10);
            DiceThenLowest(dice);
            FireAtSoftTarget(firer, 0, target);
        };
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, 99, "Hit Chance"}});
        // Each extra shake shows up as one RandomBelow(2) after the chance line. The test counts
        // these draws and does not look at the suppression they lead to.
        EXPECT_EQ(DrawsAfter("Hit Chance", 2), c.extra) << "range " << c.range << ", hidden " << c.hidden;
    }
}

// The pass is flown only while the fire order has not fired yet. On a later shot of the same order
// the plane stays in its hex, keeps its target and prints no bombing line, but still uses up a
// bomb.
TEST_F(SoftFire, BombsMakeABombingPassOverTheTarget) {
    for (int firedBefore = 0; firedBefore <= 1; ++firedBefore) {
        Renew();
        const int plane = Plane(0, 10, 10);
        GiveWeapon(plane, 0, bombs, 4, 0);
        // The order names slot 1 before that unit exists. It holds because the plane takes slot 0
        // and the target made next takes slot 1.
        gUnit[plane].target = 1;
        const int target = Target(11, 10);
        // Set after Renew and before firing, as this flag alone separates the two runs.
        gFireOrderFired = (uint8_t)firedBefore;
        DiceThenLowest({});
        FireAtSoftTarget(plane, 0, target);
        if (firedBefore) {
            EXPECT_EQ((int)gLoc[plane].x, 10);
            EXPECT_EQ((int)gUnit[plane].target, target);
            EXPECT_FALSE(LineContains("BOMBING"));
        } else {
            EXPECT_EQ((int)gLoc[plane].x, 11) << "one hex on along its heading";
            EXPECT_EQ((int)gUnit[plane].target, ORDER_AREA_FIRE);
            EXPECT_TRUE(LineContains("BOMBING Unit 1"));
            EXPECT_EQ(gShotRange, 0) << "dropped from the target's own hex";
        }
        // Checked for both runs: four bombs loaded, one dropped.
        EXPECT_EQ((int)gUnit[plane].ammo[0][AMMO_HE], 3);
    }
}

// With experience 120 and ew 1 the radar shuts down before the hit is rolled; after that a roll of
// 0 still knocks it out and a 1 does not. A hidden radar is knocked out just the same, only
// without the message.
TEST_F(SoftFire, AnAntiRadarMissileKnocksOutTheRadarInsteadOfMen) {
    const struct {
        int experience, ew, hidden;
        int knockRoll; // the roll against the chance after the radar may have shut down
        bool knockedOut, shutDown, shown;
    } cases[] = {
        {0, 0, 0, 0, true, false, true},
        {0, 0, 1, 0, true, false, false},
        {120, 1, 0, 1, false, true, false},
        {120, 1, 0, 0, true, true, true},
    };
    for (const auto& c : cases) {
        int firer = -1, radar = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            const int harm = MakeWeapon({.name = "Anti-radar",
                                         .weaponClass = 16,
                                         .warhead = 4,
                                         .kill = {10, 0, 0, 0},
                                         .accuracy = 30,
                                         .maxRange = 40});
            firer = MakeUnit({.x = 3, .y = 10, .unitClass = 9});
            GiveWeapon(firer, 0, harm, 2, 0);
            radar = MakeUnit({.side = 1, .x = 12, .y = 10, .unitClass = 16, .experience = c.experience});
            // A value above 0 is needed here, since a fireControl of 0 is how the test recognises
            // a radar knocked out.
            gUnit[radar].fireControl = 100;
            gUnit[radar].ew = (uint8_t)c.ew;
            gLoc[radar].hidden = (uint8_t)c.hidden;
            DiceThenLowest(dice);
            FireAtSoftTarget(firer, 0, radar);
        };
        // The plan counts draws from a printed line. When the radar shuts down, the roll wanted is
        // the first RandomBelow(100) after that message, not the first after the chance.
        const char* after = c.shutDown ? "RADAR shuts down" : "Hit Chance";
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, c.knockRoll, after}});

        EXPECT_EQ(gUnit[radar].fireControl == 0, c.knockedOut) << "case " << (&c - cases);
        EXPECT_EQ(LineContains("RADAR shuts down"), c.shutDown);
        EXPECT_EQ(gUnit[radar].fireStep == 9, c.shutDown);
        EXPECT_EQ(LineContains("Radar Knocked Out"), c.knockedOut && c.shown);
        // Two points are those for opening fire; a hit on the men would have added 5.
        if (c.knockedOut) {
            EXPECT_EQ(gUnitExp[firer], 2) << "no hit on the crew";
        }
    }
}

TEST_F(SoftFire, ABadCallOnlySaysSo) {
    const struct {
        const char* what;
        // Takes references so that a case can either spoil a unit's record or replace the argument
        // itself.
        void (*set)(int& firer, int& slot, int& target);
    } cases[] = {
        {"no weapon", [](int& f, int&, int&) { gUnit[f].weapon[0] = 0; }},
        {"a weapon past the table", [](int& f, int&, int&) { gUnit[f].weapon[0] = 500; }},
        {"a firer past the slots", [](int& f, int&, int&) { f = 1000; }},
        {"a target past the slots", [](int&, int&, int& t) { t = 1000; }},
        {"a bad slot", [](int&, int& s, int&) { s = 4; }},
        {"a reinforcement to come", [](int&, int&, int& t) { gUnit[t].reinforceTurn = 5; }},
    };
    // Each case starts from a valid call, a squad firing slot 0 at a target two hexes away, and
    // spoils one thing, so the refusal can only come from that.
    for (const auto& c : cases) {
        Renew();
        int firer = Squad(0, 10, 10), slot = 0, target = Target(12, 10);
        c.set(firer, slot, target);
        DiceThenLowest({});
        FireAtSoftTarget(firer, slot, target);
        EXPECT_TRUE(LineContains("BAD TARGET")) << c.what;
        EXPECT_EQ(RandomCallCount(), 0) << c.what;
        // Reads slot 0 directly, because a case may have set firer to 1000, which is no valid
        // index. The 50 rounds show that a refused shot costs nothing.
        EXPECT_EQ((int)gUnit[0].ammo[0][AMMO_HE], 50) << c.what;
    }
}

} // namespace
