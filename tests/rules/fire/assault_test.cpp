// Close assault on planned dice (every draw not named answers its lowest value): the movement
// points it costs, the chance of going in, the passengers that beat it off, the final chance
// with its cap and floors, what the roll does to mobile and immobile targets, demolition charges,
// and the panicked fall back of a unit that turns away.
#include <string>
#include <vector>

#include "data/hexgeometry.h"
#include "data/locations.h"
#include "rules/fire/assault.h"
#include "rules/fire/pullback.h"
#include "rules/movement/transport.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

std::vector<int> gFireOrders; // units whose fire order was carried out, in order
int16_t NoteFireOrder(int unit, int) {
    gFireOrders.push_back(unit);
    gFireOrderFired = 0;
    return 0;
}

class Assault : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        Build();
        gFireOrders.clear();
        previous = SetFireOrderHandler(NoteFireOrder);
        gComputerSide = 2;
    }
    void TearDown() override {
        SetFireOrderHandler(previous);
        gFireOrders.clear();
        ShotTest::TearDown();
    }
    // A rifle squad of 10 men west of a closed tank (all-round armour 10) of the other side.
    void Build() {
        MakeArsenal();
        squad = Squad(0, 10, 10);
        tank = Tank(1, 11, 10);
    }
    // The assault on the planned dice, from a fresh battlefield that prepare may change.
    template <typename Prepare>
    void Planned(const std::vector<PlannedDraw>& plan, Prepare prepare, int fromFireOrder = 0) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Fresh();
            prepare();
            DiceThenLowest(dice);
            AssaultUnit(squad, tank, fromFireOrder);
        };
        RunPlanned(scene, plan);
    }

  public:
    static bool Line(const std::string& text) { return LineContains(text); }
    static bool WentIn() { return LineContains("ASSAULTING"); }
    // The final roll of the assault: the second RandomBelow(100) after the announcement (the
    // nth, when the suppression of a pinned target draws one more).
    static PlannedDraw FinalRoll(int r, int nth = 1) {
        return {CALL_RANDOM_BELOW, 100, nth, r, "ASSAULTING"};
    }
    // A strong, experienced hidden squad: a chance well above every cap.
    void Strong() {
        gUnit[squad].men = 100;
        gUnit[squad].experience = 100;
        gUnit[squad].morale = 100;
    }
    int squad = -1, tank = -1;
    FireOrderHandler previous = nullptr;
};

TEST_F(Assault, TwoPointsAssaultOneFiresOrDoesNothingFromAFireOrder) {
    const struct {
        int movesUsed, fromFireOrder, computerSide;
        bool assaults, fires, notice;
    } cases[] = {
        {10, 0, 2, true, false, false}, {0, 1, 2, true, false, false},  {11, 0, 2, false, true, true},
        {11, 1, 2, false, false, true}, {11, 0, 0, false, true, false}, {11, 0, 3, false, true, false},
        {12, 0, 1, false, true, true},
    };
    for (const auto& c : cases) {
        Planned(
            {},
            [&] { gUnit[squad].movesUsed = (uint8_t)c.movesUsed, gComputerSide = (int16_t)c.computerSide; },
            c.fromFireOrder);
        const std::string what = "moves used " + std::to_string(c.movesUsed) + ", from fire order " +
                                 std::to_string(c.fromFireOrder) + ", computer " +
                                 std::to_string(c.computerSide);
        EXPECT_EQ(WentIn(), c.assaults) << what;
        EXPECT_EQ(gFireOrders.size(), c.fires ? 1u : 0u) << what;
        EXPECT_EQ(Line("Unit 0 has insufficient MP to assault!"), c.notice) << what;
        const int spent = c.assaults ? 3 : 0; // 2 to close in, 1 to strike
        EXPECT_EQ((int)gUnit[squad].movesUsed, c.movesUsed + spent) << what;
    }
}

TEST_F(Assault, RefusalsDoNothing) {
    const struct {
        const char* what;
        void (*set)(int squad, int tank);
    } cases[] = {
        {"a target without men", [](int, int t) { gUnit[t].men = 0; }},
        {"an attacker that already assaulted", [](int s, int) { gUnit[s].weaponFired[0] = 6; }},
        {"a helicopter", [](int, int t) { gUnit[t].unitClass = 53; }},
        {"a jet", [](int, int t) { gUnit[t].unitClass = 44; }},
        {"an attacker on row 0", [](int s, int) { PlaceLoc(s, 10, 0); }},
        {"a target off the map", [](int, int t) { RemoveLoc(t); }},
        {"a tank as the attacker", [](int s, int) { gUnit[s].unitClass = rules_test::kTankClass; }},
    };
    for (const auto& c : cases) {
        Fresh();
        c.set(squad, tank);
        const UnitRec before = gUnit[squad];
        DiceThenLowest({});
        AssaultUnit(squad, tank, 0);
        EXPECT_EQ(RandomCallCount(), 0) << c.what;
        EXPECT_EQ(gUnit[squad].movesUsed, before.movesUsed) << c.what;
        EXPECT_TRUE(gFireOrders.empty()) << c.what;
    }
    DiceThenLowest({});
    AssaultUnit(1000, tank, 0);
    AssaultUnit(squad, -1, 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(Assault, AnAntiTankSquadOfTheRightClassAssaultsThoughItIsNotInfantry) {
    // Class 2 goes in at once; the die of step 19 decides between firing and closing in.
    Planned({{CALL_RANDOM_BELOW, 100, 0, 51}}, [&] { gUnit[squad].unitClass = 2; });
    EXPECT_FALSE(WentIn());
    EXPECT_EQ(gFireOrders, std::vector<int>{squad});
    Planned({{CALL_RANDOM_BELOW, 100, 0, 50}}, [&] { gUnit[squad].unitClass = 2; });
    EXPECT_TRUE(WentIn());
    EXPECT_TRUE(gFireOrders.empty());
}

// The chance of going in against a closed tank without anti-tank weapons: the attacker hesitates
// and falls back when the roll beats A. A class-0 target gives A 999; a broken attacker has A 0
// (never a huge unsigned value): it hesitates on any roll above 0.
TEST_F(Assault, TheChanceOfGoingIn) {
    enum Outcome { GOES_IN, FIRES, HESITATES };
    const auto broken = [](int s, int) {
        gUnit[s].morale = gUnit[s].experience = 10;
        gUnit[s].suppression = 90;
    };
    const struct {
        const char* what;
        void (*set)(int squad, int tank);
        int roll;
        Outcome outcome;
    } cases[] = {
        // A = ((50 + 50) / 2 - 0) x 1.2 x 0.75 x 0.75 = 33.
        {"a plain squad, roll 33", [](int, int) {}, 33, GOES_IN},
        {"a plain squad, roll 34", [](int, int) {}, 34, HESITATES},
        {"a fortification, roll 99", [](int, int t) { gUnit[t].unitClass = 0; }, 99, GOES_IN},
        {"a hardy nation, roll 95", [](int s, int) { gUnit[s].oobNation = 5; }, 95, GOES_IN},
        {"a hardy nation, roll 96", [](int s, int) { gUnit[s].oobNation = 5; }, 96, HESITATES},
        {"a broken squad, roll 1", broken, 1, HESITATES},
        {"a broken squad, roll 0: too shaken to close in, it fires", broken, 0, FIRES},
    };
    for (const auto& c : cases) {
        Planned({{CALL_RANDOM_BELOW, 100, 0, c.roll}}, [&] { c.set(squad, tank); });
        const Outcome seen = WentIn() ? GOES_IN : !gFireOrders.empty() ? FIRES : HESITATES;
        EXPECT_EQ(seen, c.outcome) << c.what;
    }
}

TEST_F(Assault, PassengersThrownOutMayBeatTheAssaultOff) {
    // A big section aboard the tank: thrown out under the assault, it takes casualties and keeps men.
    int rider = -1;
    const auto load = [&] {
        gUnit[tank].carryCapacity = 40;
        rider = MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 30});
        ASSERT_EQ(LoadPassenger(tank, rider), tank);
    };
    const PlannedDraw survive = {CALL_RANDOM_BELOW, 1200, kEvery, 1199}; // no man of them falls
    Planned({survive}, load);
    ASSERT_GT(+gUnit[rider].men, 0);
    EXPECT_TRUE(Line("INFANTRY ASSAULT ABORTED")) << "RandomBelow(10 + damage + 30) below its men";
    EXPECT_FALSE(WentIn()) << "aborted before the announcement";
    EXPECT_EQ(+gUnit[tank].passenger, -1) << "the passengers are out";
    EXPECT_EQ(+gLoc[rider].x, 11);
    EXPECT_EQ(gStopAction, 1);
    // The roll against the men fails: a die of 12 showing 5 beats the assault off all the same.
    const int n = 10 + gUnit[rider].damage + 30;
    Planned({survive, {CALL_RANDOM_BELOW, n, 0, n - 1}, {CALL_ROLL_DIE, 12, 0, 5}}, load);
    EXPECT_TRUE(Line("INFANTRY ASSAULT ABORTED"));
    // Both fail: the assault goes on.
    Planned({survive, {CALL_RANDOM_BELOW, n, 0, n - 1}, {CALL_ROLL_DIE, 12, 0, 4}}, load);
    EXPECT_FALSE(Line("INFANTRY ASSAULT ABORTED"));
    EXPECT_TRUE(WentIn());
}

// Crews, observers and worn-out squads: called off, firing instead or falling back.
TEST_F(Assault, CrewsObserversAndWornOutSquadsRarelyCloseIn) {
    enum Outcome { GOES_IN, FIRES, CALLED_OFF, FALLS_BACK };
    const struct {
        const char* what;
        int unitClass, men, damage;
        std::vector<PlannedDraw> dice;
        Outcome outcome;
    } cases[] = {
        // A crew goes on only on 5 or less of 100; it is then not fit to close in (class 54).
        {"a crew, roll 6", 54, 10, 0, {{CALL_ROLL_DIE, 100, 0, 6}}, CALLED_OFF},
        {"a crew, roll 5", 54, 10, 0, {{CALL_ROLL_DIE, 100, 0, 5}}, FIRES},
        {"an HQ, roll 5", 55, 10, 0, {{CALL_ROLL_DIE, 100, 0, 5}}, GOES_IN},
        // More damage than men: a die of 16 above the men calls it off.
        {"worn out, die 5", rules_test::kInfantryClass, 4, 6, {{CALL_ROLL_DIE, 16, 0, 5}}, CALLED_OFF},
        {"worn out, die 4", rules_test::kInfantryClass, 4, 6, {{CALL_ROLL_DIE, 16, 0, 4}}, GOES_IN},
        // An observer that passed its call-off die fires when its nerve holds (A = 33), else falls back.
        {"an observer, nerve holds",
         63,
         10,
         0,
         {{CALL_ROLL_DIE, 100, 0, 1}, {CALL_ROLL_DIE, 100, 1, 33}},
         FIRES},
        {"an observer, nerve fails",
         63,
         10,
         0,
         {{CALL_ROLL_DIE, 100, 0, 1}, {CALL_ROLL_DIE, 100, 1, 34}},
         FALLS_BACK},
    };
    for (const auto& c : cases) {
        Planned(c.dice, [&] {
            gUnit[squad].unitClass = (uint8_t)c.unitClass;
            gUnit[squad].men = (uint8_t)c.men;
            gUnit[squad].damage = (uint16_t)c.damage;
        });
        Outcome seen = FALLS_BACK;
        if (WentIn())
            seen = GOES_IN;
        else if (!gFireOrders.empty())
            seen = FIRES;
        else if (!Line("retreats in panic") && gUnit[squad].suppression >= 5)
            seen = CALLED_OFF;
        EXPECT_EQ(seen, c.outcome) << c.what;
        if (c.outcome == CALLED_OFF) {
            EXPECT_EQ(gStopAction, 1) << c.what;
        }
    }
}

// The final chance P: capped at 90 - 3g, at least 5, at least 20 against an open top, at least 17
// for a hidden attacker or a target that is not Ready. A roll below P destroys, below 2P
// immobilises a mobile target, else the assault fails; the closing roll is the second
// RandomBelow(100) after the announcement.
struct ChanceCase {
    const char* what;
    void (*set)(Assault& f);
    int P;
    int finalNth = 1;
};
const ChanceCase kChanceCases[] = {
    {"a plain squad: the floor of 5", [](Assault&) {}, 5},
    {"a strong squad, side armour 25: the cap of 15",
     [](Assault& f) {
         f.Strong();
         gUnit[f.tank].armour[LOC_SIDE_HULL][AMMO_HEAT] = 25;
     },
     15},
    {"a strong squad, side armour 29: the cap of 3 leaves the floor",
     [](Assault& f) {
         f.Strong();
         gUnit[f.tank].armour[LOC_SIDE_HULL][AMMO_HEAT] = 29;
     },
     5},
    {"a strong squad, side AP armour 20 without HEAT armour",
     [](Assault& f) {
         f.Strong();
         gUnit[f.tank].armour[LOC_SIDE_HULL][AMMO_HEAT] = 0;
         gUnit[f.tank].armour[LOC_SIDE_HULL][AMMO_AP] = 20;
     },
     30},
    {"an open top: at least 20", [](Assault& f) { gUnit[f.tank].armour[LOC_TOP][AMMO_AP] = 0; }, 20},
    {"a hidden squad: at least 17", [](Assault& f) { gLoc[f.squad].hidden = 1; }, 17},
    {"a pinned target: at least 17",
     [](Assault& f) {
         gUnit[f.tank].status = UNIT_PINNED;
         gUnit[f.tank].suppression = 8;
     },
     17, 2}, // a pinned unit may shrug off part of its suppression: one draw more
};

TEST_F(Assault, TheFinalChanceWithItsCapAndFloors) {
    for (const ChanceCase& c : kChanceCases) {
        Planned({FinalRoll(c.P - 1, c.finalNth)}, [&] { c.set(*this); });
        EXPECT_TRUE(WentIn()) << c.what;
        EXPECT_GE(+gUnit[tank].status, UNIT_DESTROYED) << c.what << ": a roll of P - 1 destroys";
        EXPECT_TRUE(Line(" Unit 1 DESTROYED *****")) << c.what;

        Planned({FinalRoll(2 * c.P - 1, c.finalNth)}, [&] { c.set(*this); });
        EXPECT_TRUE(Line("Unit 1 IMMOBILISED >>>>>")) << c.what << ": a roll of 2P - 1 immobilises";
        EXPECT_EQ(+gUnit[tank].speed, 0) << c.what;
        EXPECT_EQ(+gUnit[tank].damage, 1) << c.what;
        EXPECT_LT(+gUnit[tank].status, UNIT_ABANDONED) << c.what;
        EXPECT_EQ(+gLoc[LOC_WRECK_BASE + tank].x, 11) << c.what << ": the immobilised marker";

        Planned({FinalRoll(2 * c.P, c.finalNth)}, [&] { c.set(*this); });
        EXPECT_TRUE(Line("Assault Fails")) << c.what << ": a roll of 2P fails";
        EXPECT_LT(+gUnit[tank].status, UNIT_ABANDONED) << c.what;
        EXPECT_EQ(+gUnit[tank].speed, 12) << c.what;
        EXPECT_GE(+gUnit[squad].weaponFired[0], 6) << c.what << ": no second assault this turn";
    }
}

TEST_F(Assault, ARollBetweenPAndTwicePDestroysAnImmobileTarget) {
    for (const int r : {5, 9}) {
        Planned({FinalRoll(r)}, [&] { gUnit[tank].speed = 0; });
        EXPECT_GE(+gUnit[tank].status, UNIT_DESTROYED) << "roll " << r;
    }
    Planned({FinalRoll(10)}, [&] { gUnit[tank].speed = 0; });
    EXPECT_TRUE(Line("Assault Fails"));
}

TEST_F(Assault, TheBestWeaponIsNamedAndSpendsItsRound) {
    // A charge launcher of reach 1 and HEAT penetration 40: v = 40 - 10 + 10 = 40 beats the men.
    Planned({}, [&] {
        const int launcher = MakeWeapon({.name = "Satchel gun",
                                         .weaponClass = 5,
                                         .warhead = 6,
                                         .pen = {5, 0, 0, 40},
                                         .kill = {5, 0, 0, 0},
                                         .maxRange = 1});
        GiveWeapon(squad, 1, launcher, 3, 0);
    });
    EXPECT_TRUE(WentIn());
    EXPECT_TRUE(Line("with Satchel gun"));
    EXPECT_EQ(+gUnit[squad].ammo[1][AMMO_HE], 2) << "one round used";
}

TEST_F(Assault, AChargeCarrierBlowsItselfUpOnTheTarget) {
    Planned({}, [&] {
        const int charge = MakeWeapon(
            {.name = "Charge", .weaponClass = 25, .warhead = 20, .pen = {1, 0, 0, 0}, .kill = {20, 0, 0, 0}});
        GiveWeapon(squad, 1, charge, 1, 0);
    });
    EXPECT_FALSE(WentIn());
    EXPECT_GE(+gUnit[squad].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[squad].x, -1);
    EXPECT_EQ(+gUnit[squad].ammo[1][AMMO_HE], 0);
    EXPECT_EQ(+gUnit[squad].movesUsed, 0) << "it goes before any movement is spent";
}

// ---- Falling back ----

TEST_F(Assault, AUnitThatTurnsBackFallsBackAHexInPanic) {
    const int dir = ChooseRetreatDirection(squad);
    ASSERT_NE(dir, 99);
    int nx = 10, ny = 10;
    StepHex(dir, 1, nx, ny);
    const struct {
        int casualtyRoll, panicRoll;
        bool casualty, retreating;
    } cases[] = {{70, 50, false, false}, {71, 42, true, false}, {70, 51, false, true}, {71, 43, true, true}};
    for (const auto& c : cases) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Fresh();
            DiceThenLowest(dice);
            FallBackFromAssault(squad, 1, tank);
        };
        RunPlanned(scene,
                   {{CALL_RANDOM_BELOW, 100, 0, c.casualtyRoll}, {CALL_RANDOM_BELOW, 100, 1, c.panicRoll}});
        const std::string what =
            "rolls " + std::to_string(c.casualtyRoll) + ", " + std::to_string(c.panicRoll);
        EXPECT_EQ(+gUnit[squad].men, c.casualty ? 9 : 10) << what;
        EXPECT_EQ(Line("Unit 0 TAKES 1 CASUALTY FROM FAILED ASSAULT! "), c.casualty) << what;
        EXPECT_EQ(+gLoc[squad].x, nx) << what;
        EXPECT_EQ(+gLoc[squad].y, ny) << what;
        EXPECT_EQ(+gLoc[squad].facing, dir) << what;
        EXPECT_EQ(+gUnit[squad].retreatDir, dir) << what;
        EXPECT_EQ(gUnit[squad].status == UNIT_RETREATING, c.retreating) << what;
        EXPECT_TRUE(Line("Unit 0 retreats in panic from Unit 1!")) << what;
        EXPECT_EQ(gTargetReacted, 1) << what;
        EXPECT_EQ(gStopAction, 1) << what;
    }
}

TEST_F(Assault, FallingBackInfantryMayThrowSmokeBehindIt) {
    for (const int roll : {49, 50}) {
        auto scene = [&](const std::vector<int32_t>& dice) {
            Fresh();
            gUnit[squad].smokeAmmo = 2;
            DiceThenLowest(dice);
            FallBackFromAssault(squad, 1, tank);
        };
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 150, 0, roll}});
        EXPECT_EQ(BlockAt(10, 10).smoke, roll < 50 ? 75 : 0) << "roll " << roll;
        EXPECT_EQ(+gUnit[squad].smokeAmmo, roll < 50 ? 1 : 2);
    }
}

TEST_F(Assault, WithoutAWayBackItDispersesOrSurrendersAndAFlyingUnitStaysPut) {
    // Enemy squads on every side leave no way back.
    auto surround = [&] {
        for (int d = 0; d < 6; ++d) {
            int x = 10, y = 10;
            StepHex(d, 1, x, y);
            if (x != 11 || y != 10) Squad(1, x, y);
        }
    };
    surround();
    ASSERT_EQ(ChooseRetreatDirection(squad), 99);
    auto scene = [&](const std::vector<int32_t>& dice) {
        Fresh();
        surround();
        DiceThenLowest(dice);
        FallBackFromAssault(squad, 1, tank);
    };
    RunPlanned(scene, {});
    EXPECT_EQ(+gLoc[squad].x, 10) << "it stays";
    EXPECT_FALSE(Line("retreats in panic"));

    Fresh();
    gUnit[squad].unitClass = 53; // a helicopter's mobility is air
    DiceThenLowest({});
    FallBackFromAssault(squad, 1, tank);
    EXPECT_EQ(+gLoc[squad].x, 10);
    EXPECT_EQ(+gUnit[squad].weaponFired[0], 0) << "nothing booked after the casualty step";
}

} // namespace
