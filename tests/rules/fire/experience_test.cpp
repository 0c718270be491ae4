// Experience credits and reactions to fire on scripted dice: the points of a kill, a hit and
// opening fire with their leader shares, saturating pools, the vehicle that turns and pops smoke,
// the foot unit that turns towards a hidden firer, and the op-fire filter that widens.
#include <vector>

#include "data/locations.h"
#include "rules/fire/experience.h"
#include "rules/fire/reactions.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Scripts the dice, runs one credit or reaction rule on a small hand-made scene, then checks the
// sizes of the dice drawn and what the rule left in the global unit, leader and location tables.
// Experience makes each killer its own leader, so the unit's pool and the leader's skills are read
// under the same index. Reactions places a tank facing away from its firer, so that a reaction
// shows as a turn. The dice are scripted after the scene is built and before the rule is called;
// ExpectDiceUsed then shows that the script was used up.
class Experience : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        // The die sizes expected below are multiples of these costs: at experience 130 the factor
        // is 3, which gives 30 for type 7 and 12 for type 8.
        gOobUnit[7].cost = 10;
        gOobUnit[8].cost = 4;
    }
    int Killer(int experience, int unitClass = rules_test::kTankClass) {
        const int u = MakeUnit({.x = 5, .y = 10, .unitClass = unitClass, .experience = experience});
        gUnit[u].leader = (int16_t)u;
        return u;
    }
    static int Victim(int type) {
        const int v = MakeUnit({.side = 1, .x = 9, .y = 10});
        gUnit[v].unitType = (int16_t)type;
        return v;
    }
};

// The unit's die is the victim's cost times a factor that falls with experience: 3 from 125 up, 6
// from 90, 10 from 71 and 20 at 70 and below. The rows stand on both sides of each step, so 124
// gives 10 * 6 = 60 while 125 gives 10 * 3 = 30.
TEST_F(Experience, AKillIsWorthTheVictimsCostByTheKillersExperience) {
    const struct {
        int experience, type;
        int d;
    } cases[] = {{130, 7, 30}, {125, 7, 30}, {124, 7, 60}, {90, 7, 60}, {89, 7, 100},
                 {71, 7, 100}, {70, 7, 200}, {50, 8, 80},  {130, 8, 12}};
    for (const auto& c : cases) {
        Fresh();
        // The costs are written again after Fresh, so no row depends on what Fresh leaves of the
        // values from SetUp.
        gOobUnit[7].cost = 10;
        gOobUnit[8].cost = 4;
        const int killer = Killer(c.experience);
        const int victim = Victim(c.type);
        // The leader's dice are twice the unit's but stop at 255: a unit die of 60 gives 120, one
        // of 200 would give 400 and is held at 255.
        const int leaderAmount = 2 * c.d > 255 ? 255 : 2 * c.d;
        // Six different values let each result be traced to its draw: the first four go to the
        // leader's skills, the last two to the unit.
        Dice({3, 4, 5, 6, 7, 8});
        CreditKill(killer, victim);
        ExpectDiceUsed();
        EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW),
                  (std::vector<int>{leaderAmount, leaderAmount, leaderAmount, leaderAmount, c.d, c.d}))
            << "experience " << c.experience;
        EXPECT_EQ(gUnitExp[killer], 7 + 8);
        // A tank's leader: rally 3, infantry 4 / 2, artillery 5 / 2, armour 6 in full.
        EXPECT_EQ(gLeadExp[killer][0], 3);
        // Halving drops the remainder, so the dice 4 and 5 both end as 2.
        EXPECT_EQ(gLeadExp[killer][1], 2);
        EXPECT_EQ(gLeadExp[killer][2], 2);
        EXPECT_EQ(gLeadExp[killer][3], 6);
        EXPECT_EQ((int)gLeader[killer].kills, 1);
    }
}

TEST_F(Experience, ANovicesLeaderAmountSaturatesAt255) {
    const int killer = Killer(50);
    const int victim = Victim(7);
    // Each value is the highest its die can return, 254 below 255 and 199 below 200, so a smaller
    // die than expected would not fit the script.
    Dice({254, 254, 254, 254, 199, 199});
    CreditKill(killer, victim);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{255, 255, 255, 255, 200, 200}));
}

TEST_F(Experience, TheFormationHeadquartersShareHalfTheKill) {
    const int killer = Killer(130);
    const int hq = MakeUnit({.x = 3, .y = 3});
    // The headquarters is found through the killer's formation: unit to formation 2, formation 2
    // to its hqUnit. The other kill tests set up no such link and expect just the killer's own six
    // draws.
    gUnit[killer].formation = 2;
    gForm[2].hqUnit = (int16_t)hq;
    const int victim = Victim(7);
    // The first six dice are the killer's, four for its leader and two for itself. The four 14s
    // belong to the headquarters, whose dice are below 15, half of the killer's own 30.
    Dice({0, 0, 0, 0, 1, 1, 14, 14, 14, 14});
    CreditKill(killer, victim);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{60, 60, 60, 60, 30, 30, 15, 15, 15, 15}));
    // The HQ's share goes by the killer's kind: armour in full, the other skills at half.
    EXPECT_EQ(gLeadExp[hq][0], 14);
    EXPECT_EQ(gLeadExp[hq][3], 14);
    EXPECT_EQ(gLeadExp[hq][1], 7);
}

TEST_F(Experience, PoolsAndCountersSaturate) {
    const int killer = Killer(130);
    const int victim = Victim(7);
    // Adding 29 + 29 to 65530 makes 65588, past the largest unsigned 16-bit value; a sum that
    // wrapped would leave the unit with 52 points instead of 65535.
    gUnitExp[killer] = 65530;
    gLeadExp[killer][0] = 65535;
    // This is the largest signed 16-bit value, so the kill credited below must leave the counter
    // alone rather than turn it negative.
    gLeader[killer].kills = 32767;
    Dice({59, 0, 0, 0, 29, 29});
    CreditKill(killer, victim);
    EXPECT_EQ(gUnitExp[killer], 65535);
    EXPECT_EQ(gLeadExp[killer][0], 65535);
    EXPECT_EQ((int)gLeader[killer].kills, 32767);
}

TEST_F(Experience, AKillCalmsTheKillerAndBadSlotsCreditNothing) {
    const int killer = Killer(130);
    const int victim = Victim(7);
    gUnit[killer].suppression = 3;
    gUnit[killer].morale = 0;
    DiceThenLowest({});
    CreditKill(killer, victim);
    EXPECT_EQ((int)gUnit[killer].suppression, 2);
    DiceThenLowest({});
    // A victim number past the units, a negative killer and the first slot past the units in use
    // must each be turned away. The kill count stays at the 1 earned by the valid call above.
    CreditKill(killer, 1000);
    CreditKill(-1, victim);
    CreditKill(killer, gUnitCount);
    EXPECT_EQ((int)gLeader[killer].kills, 1);
}

// The steps lie at 100 and 75: a hit earns 1, 2 or 5 points and opening fire 0, 1 or 2. The unit's
// own share is fixed, and dice are drawn for the leader alone.
TEST_F(Experience, HitsAndOpeningFireEarnMoreForGreenUnits) {
    const struct {
        int experience, hit, fire;
    } cases[] = {{150, 1, 0}, {100, 1, 0}, {99, 2, 1}, {75, 2, 1}, {74, 5, 2}, {0, 5, 2}};
    for (const auto& c : cases) {
        Fresh();
        const int u = Killer(c.experience, rules_test::kInfantryClass);
        DiceThenLowest({});
        AddHitExperience(u);
        EXPECT_EQ(gUnitExp[u], c.hit) << "experience " << c.experience;
        // The infantry leader's command skill takes the whole share.
        EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), std::vector<int>(4, c.hit));
        AddFireExperience(u);
        // The pool is not cleared between the two calls, so this is a running total: at experience
        // 74 it is 5 + 2 = 7.
        EXPECT_EQ(gUnitExp[u], c.hit + c.fire);
    }
}

TEST_F(Experience, AUnitWithoutALeaderEarnsAloneAndALeaderBeyondTheUnitsGetsNothing) {
    // One value means no leader and the other is an index beyond the units made here. Both must
    // leave the unit its full 5 points and draw no leader dice.
    for (const int leader : {-1, 999}) {
        Fresh();
        const int u = Killer(50);
        gUnit[u].leader = (int16_t)leader;
        DiceThenLowest({});
        AddHitExperience(u);
        EXPECT_EQ(gUnitExp[u], 5);
        EXPECT_EQ(RandomCallCount(), 0);
    }
    DiceThenLowest({});
    AddLeaderExperience(gUnitCount, 100, 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

class Reactions : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
    }
    // A tank of side 1 at (15, 10) facing east, away from a firer in the west, with two discharges.
    int Reactor() {
        const int t = Tank(1, 15, 10);
        gLoc[t].facing = 0;
        gLoc[t].turretFacing = 0;
        gUnit[t].experience = 120;
        gUnit[t].smokeDischargers = 2;
        return t;
    }
};

// Each script holds exactly the dice its path asks for. A unit that is too busy stops after one
// die, one too far off after two, and a unit told to hold turns but never reaches the smoke die.
TEST_F(Reactions, AVehicleFiredOnTurnsTowardsTheFirerAndMayPopSmoke) {
    const struct {
        const char* what;
        int hold, damage;
        std::vector<int32_t> dice;
        bool turns, smokes;
    } cases[] = {
        // business 99 (not busy), distance die 59 < 60, turret die 0: both turn; smoke die 8 > 7,
        // 40 + 14 >= 10 and vision 0: smoke, laid on three hexes (a graphic die each).
        {"smokes", 0, 0, {99, 59, 0, 8, 14, 0, 0, 0}, true, true},
        {"holds", 1, 0, {99, 59, 0}, true, false},
        {"too busy", 0, 0, {4}, false, false},
        {"too far", 0, 0, {99, 60}, false, false},
        // smoke die 7: the crew keeps calm when every test below holds.
        {"steady", 0, 0, {99, 59, 0, 7, 3, 5}, true, false},
        // a damaged tank: the die below its damage leaves it shaken.
        {"shaken", 0, 2, {99, 59, 0, 7, 1, 0, 0, 0, 0}, true, true},
    };
    for (const auto& c : cases) {
        Fresh();
        MakeArsenal();
        const int firer = Tank(0, 5, 10);
        const int target = Reactor();
        gUnit[target].holdReaction = (uint8_t)c.hold;
        gUnit[target].damage = (uint16_t)c.damage;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        ReactToFireOnVehicle(target, firer);
        ExpectDiceUsed();
        EXPECT_EQ(gLoc[target].turretFacing == 3, c.turns) << c.what;
        EXPECT_EQ(gLoc[target].facing == 3, c.turns) << c.what;
        if (c.turns) {
            // The angle checked is 197, while the coarse facing is exactly 3, so the two values
            // are tested separately.
            EXPECT_EQ((int)gUnit[target].turretAngle, 180 + 17) << c.what;
        }
        EXPECT_EQ((int)gUnit[target].smokeDischargers, c.smokes ? 1 : 2) << c.what;
        EXPECT_EQ(gUnit[target].halted == 1, c.smokes) << c.what;
        EXPECT_EQ(gTargetReacted == 1, c.smokes) << c.what;
        EXPECT_EQ(gStopAction == 1, c.smokes) << c.what;
        // Both words are cleared by hand so that smoke popped in one row cannot pass for a
        // reaction in the next.
        gTargetReacted = 0;
        gStopAction = 0;
    }
}

// Each row spoils one condition of a scene in which the tank could otherwise react, either on the
// target or on the firer.
TEST_F(Reactions, OnlyArmourInGoodOrderReacts) {
    const struct {
        const char* what;
        void (*set)(int target, int firer);
    } cases[] = {
        {"routed", [](int t, int) { gUnit[t].status = UNIT_ROUTED; }},
        {"a truck", [](int t, int) { gUnit[t].unitClass = rules_test::kTruckClass; }},
        {"infantry", [](int t, int) { gUnit[t].unitClass = rules_test::kInfantryClass; }},
        {"a fighter-bomber firing", [](int, int f) { gUnit[f].unitClass = 44; }},
        {"in the air", [](int t, int) { gUnit[t].isAir = 1; }},
        {"landing", [](int t, int) { gUnit[t].airState = 4; }},
    };
    for (const auto& c : cases) {
        Fresh();
        MakeArsenal();
        const int firer = Tank(0, 5, 10);
        const int target = Reactor();
        c.set(target, firer);
        DiceThenLowest({});
        ReactToFireOnVehicle(target, firer);
        // With the lowest dice a fit tank might also stay put as too busy, so an unchanged turret
        // proves little. No draw at all shows that the unit was ruled out before the first die.
        EXPECT_EQ(RandomCallCount(), 0) << c.what;
        EXPECT_EQ((int)gLoc[target].turretFacing, 0) << c.what;
    }
}

// Three dice must pass in turn: the first at 50 but not 51, the second at 51 but not 50, the third
// at 59 but not 60. A firer in plain view, or one hex away at x 6, ends the matter after the first
// die.
TEST_F(Reactions, AFootUnitTurnsTowardsAHiddenFirerOnly) {
    const struct {
        int hidden, x;
        std::vector<int32_t> dice;
        bool turns;
    } cases[] = {
        {1, 15, {50, 51, 59}, true},  {1, 15, {51}, false}, {1, 15, {50, 50}, false},
        {1, 15, {50, 51, 60}, false}, {0, 15, {50}, false}, {1, 6, {50}, false},
    };
    for (const auto& c : cases) {
        Fresh();
        MakeArsenal();
        const int firer = Tank(0, 5, 10);
        gLoc[firer].hidden = (uint8_t)c.hidden;
        const int squad = Squad(1, c.x, 10);
        gUnit[squad].experience = 120;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        TurnTowardHiddenFirer(squad, firer);
        ExpectDiceUsed();
        EXPECT_EQ(gLoc[squad].facing == 3, c.turns) << "hidden " << c.hidden << ", at " << c.x;
    }
}

// A range field grows to one more than the range of the fire met, so 7 hexes turn a 3 into 8. A
// tank firing HE leaves the armour range at 3, and against aircraft the hold flag drops to 0.
TEST_F(Reactions, AnActiveFilterWidensToTheFireItMet) {
    const struct {
        const char* what;
        int firerClass, isAir, isVehicle, frontArmour, kind;
        uint8_t OpFireRec::*field;
        int expected;
    } cases[] = {
        {"an aircraft", 44, 1, 1, 0, AMMO_HE, &OpFireRec::aaaHold, 0},
        {"a truck", rules_test::kTruckClass, 0, 1, 0, AMMO_HE, &OpFireRec::softRange, 8},
        {"a tank's AP", rules_test::kTankClass, 0, 1, 12, AMMO_AP, &OpFireRec::afvRange, 8},
        {"a tank's HE", rules_test::kTankClass, 0, 1, 12, AMMO_HE, &OpFireRec::afvRange, 3},
        {"a gun", 9, 0, 0, 0, AMMO_HE, &OpFireRec::atgRange, 8},
        {"infantry", rules_test::kInfantryClass, 0, 0, 0, AMMO_HE, &OpFireRec::infRange, 8},
    };
    for (const auto& c : cases) {
        for (int active = 0; active <= 1; ++active) {
            Fresh();
            MakeArsenal();
            const int firer =
                MakeUnit({.x = 5, .y = 10, .unitClass = c.firerClass, .isVehicle = c.isVehicle});
            gUnit[firer].isAir = (uint8_t)c.isAir;
            // Front and side get the same value, so the result does not depend on which face the
            // rule looks at.
            gUnit[firer].armour[LOC_FRONT_HULL][AMMO_AP] = (uint8_t)c.frontArmour;
            gUnit[firer].armour[LOC_SIDE_HULL][AMMO_AP] = (uint8_t)c.frontArmour;
            const int unit = Tank(1, 12, 10);
            Armour(unit, 1);
            OpFireRec& f = OpFireAt(unit);
            f = OpFireRec{};
            f.active = (uint8_t)active;
            f.aaaHold = 1;
            f.afvRange = f.softRange = f.atgRange = f.infRange = 3;
            // The band starts inside out, its minimum 20 above its maximum 5, so armour of 12 has
            // to move both ends and both finish at 12.
            f.armourMin = 20;
            f.armourMax = 5;
            gAmmoKind = (uint8_t)c.kind;
            DiceThenLowest({});
            // The firer's weapon is given as the tank gun in each row; the rows differ by the
            // firer's class, flags, armour and the kind of round.
            WidenOpFireFilter(unit, firer, 7, tankGun);
            // These are the values stored above, the hold flag's 1 and the ranges' 3, which a
            // filter that is not active must keep.
            const int before = c.field == &OpFireRec::aaaHold ? 1 : 3;
            EXPECT_EQ(f.*c.field, active ? c.expected : before) << c.what << ", active " << active;
            if (active && c.expected == 8 && c.field == &OpFireRec::afvRange) {
                EXPECT_EQ(f.armourMin, 12);
                EXPECT_EQ(f.armourMax, 12);
            }
        }
    }
}

} // namespace
