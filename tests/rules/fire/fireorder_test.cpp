// The fire order on scripted dice: the recorded road of a rifle squad, a tank, an anti-tank
// missile and a surface-to-air missile firing; the refusals as returned values; the close
// assault in place of fire; the reach out of sight and against fast jets; the slot rules of
// attack aircraft and a chosen slot; the facings that turn before any slot fires.
#include <cstdio>
#include <vector>

#include "data/hexgeometry.h"
#include "ui/recordscreen.h"
#include "data/locations.h"
#include "rules/fire/assault.h"
#include "rules/fire/armourhit.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Runs whole fire orders on small scenes and checks the returned status, the words and tables left
// behind, and the recorded screen lines, called the road. A test places its units, starts the
// recording if it needs one, scripts the dice and then calls Fire, which writes the target and
// executes the order. The status comes back as its code plus one, so that 0 can mean that no slot
// fired or nothing was done. Building and SkipTableCheck are public because the refusal table
// calls them through a FireOrder reference.
class FireOrder : public ShotTest {
  public:
    using RulesTest::SkipTableCheck;
    // A building that swallows every sight line through it.
    void Building(int x, int y) {
        SetHex(x, y, HEX_BUILDING);
        Hex(x, y).obstacle = 10;
        Hex(x, y).density = 40;
    }

  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
    }
    // Loops call this before each case so that orders, rounds and status words do not carry over.
    // The arsenal is made again after Fresh because the scenes arm their units from it, and units
    // have to be made after this call.
    void Renew() {
        Fresh();
        MakeArsenal();
    }
    static std::string Weapon(int w) { return std::to_string(w); }
    int Fire(int firer, int target, int shots = 1) {
        // This overwrites any order already in place. Tests of special orders, such as a
        // bombardment, set the target themselves and call ExecuteFireOrder directly.
        gUnit[firer].target = static_cast<int16_t>(target);
        return ExecuteFireOrder(firer, shots);
    }
    int AtgmTeam(int x, int y) {
        const int u = MakeUnit({.x = x, .y = y, .unitClass = rules_test::kInfantryClass});
        // The four rounds are HEAT, the last of the round counts; the other kinds are empty, so a
        // launch shows as HEAT going from 4 to 3.
        GiveWeapon(u, 0, atgm, 0, 0, 0, 4);
        gUnit[u].target = -1;
        return u;
    }
};

TEST_F(FireOrder, ARifleSquadAtInfantryAnnouncesItselfAndShootsUnitToUnit) {
    const int squad = Squad(0, 10, 10);
    const int enemy = Squad(1, 13, 10);
    gPref[PREF_ANIMATION] = 1;
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(squad, enemy), FIRE_SOFT_FIRED + 1);
    // The range line counts 50 yards to a hex, so 3 hexes read as 150 yards. The numbers of the
    // fire line hold for this scene and these lowest dice, and change if the units are moved.
    ExpectRoad({"loc 0", "unit 0", "loc 1", "unit 1", "fill 3 0", "text 3 18,4 14: Unit 0 firing",
                "text 3 18,4 14:  at Unit 1", "text 3 18,14 14: range 150 yards\n\n", "fill 4 14",
                "text 4 8,1 1: firing Rifle :::::::::::::::::::::::::", "text 4 320,1 1: Hit Chance *",
                "fire 0 -1 13 10 1 1561 " + Weapon(rifle) + " 52"});
    // The road check names the lines it expects, so this count is what shows that the announcement
    // was not printed twice.
    EXPECT_EQ(CountOnRoad("text 3 18,4 14: Unit 0 firing"), 1);
    EXPECT_EQ(gFireOrderFired, 1);
    EXPECT_EQ(gStopAction, 1);
    EXPECT_EQ((int)gUnit[squad].target, enemy) << "a unit keeps its target after it fired";
    EXPECT_EQ((int)gUnit[squad].ammo[0][AMMO_HE], 49) << "one round for the slot's fire";
    EXPECT_EQ(gFiringUnit, squad);
}

TEST_F(FireOrder, ATankTurnsItsTurretAtATankAndFiresThroughTheHardPath) {
    const int tank = Tank(0, 5, 10);
    const int enemy = Tank(1, 12, 10);
    // Hull and turret both start facing west, away from the enemy in the east. The turret must
    // then swing to 0 while the hull stays at 3, which tells the two apart.
    gLoc[tank].facing = 3;
    gLoc[tank].turretFacing = 3;
    gUnit[tank].hullAngle = 180;
    gUnit[tank].turretAngle = 180;
    gPref[PREF_ANIMATION] = 1;
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(tank, enemy), FIRE_HARD_FIRED + 1);
    ExpectRoad({"text 3 18,4 14: Unit 0 firing", "text 3 18,14 14: range 350 yards\n\n",
                "text 4 8,1 1: firing Tank gun :::::::::::::::::::::::::", "text 4 320,1 1: Hit Chance *",
                "fire 0 -1 12 10 1 1513 " + Weapon(tankGun) + " 23"});
    EXPECT_EQ((int)gLoc[tank].turretFacing, 0);
    EXPECT_EQ((int)gUnit[tank].turretAngle, 0);
    EXPECT_EQ((int)gLoc[tank].facing, 3) << "a turreted tank keeps its hull";
    EXPECT_EQ((int)gUnit[tank].hullAngle, 180);
}

// The reveal die is below 10 and shows the team on 0 or 1, so the rows test 1 and 2 as the two
// sides of the limit. The cursor ends on the target at x 17 after a reveal and on the launcher at
// x 5 otherwise.
TEST_F(FireOrder, AnAntiTankMissileShowsItsLaunchAndTheLaunchMayRevealTheTeam) {
    const struct {
        int revealDie;
        bool revealed;
    } cases[] = {{0, true}, {1, true}, {2, false}, {9, false}};
    for (const auto& c : cases) {
        int team = -1, enemy = -1, returned = 0;
        // The scene rebuilds everything from Renew on, so it can be run with whatever dice list it
        // is handed. Its results leave through the captured variables, which the checks below read
        // after the last run.
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            gPref[PREF_ANIMATION] = 1;
            team = AtgmTeam(5, 10);
            enemy = Tank(1, 17, 10);
            // The missile neither gets through nor finds the tracks: the cursor stays where it was.
            Armour(enemy, 250);
            gUnit[enemy].speed = 0;
            gLoc[team].hidden = 1;
            StartRecording();
            DiceThenLowest(dice);
            returned = Fire(team, enemy);
        };
        // The plan names the die by its size, 10, so the test need not know how many other dice
        // are drawn before it.
        RunPlanned(scene, {{CALL_RANDOM_BELOW, 10, 0, c.revealDie}});
        EXPECT_EQ(returned, FIRE_HARD_FIRED + 1);
        ExpectRoad({"text 3 18,4 14: Unit 0 firing", "text 3 18,14 14: range 600 yards\n\n",
                    "text 3 18,24 14: ATGM LAUNCH : Wire missile", "sound 25",
                    "text 4 8,1 1: firing Wire missile :::::::::::::::::::::::::",
                    "text 4 320,1 1: Hit Chance *", "fire 0 -1 17 10 1 1548 " + Weapon(atgm) + " 212"});
        EXPECT_EQ(gLoc[team].hidden == 0, c.revealed) << "reveal die " << c.revealDie;
        EXPECT_EQ(gLaunchReveal, 0);
        EXPECT_EQ(gCursorX, c.revealed ? 17 : 5)
            << "the cursor shows the launcher, after a reveal the target";
        EXPECT_EQ((int)gUnit[team].ammo[0][AMMO_HEAT], 3);
    }
}

TEST_F(FireOrder, ASurfaceToAirMissileLaunchesAndHitsTheAircraft) {
    const int team = MakeUnit({.x = 5, .y = 10, .unitClass = 29});
    GiveWeapon(team, 0, sam, 3, 0);
    const int plane = Plane(1, 13, 10);
    // The aircraft starts hidden so that the check after the shot can show that being fired on
    // uncovered it.
    gLoc[plane].hidden = 1;
    gPref[PREF_ANIMATION] = 1;
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(team, plane), FIRE_HARD_FIRED + 1);
    ExpectRoad({"text 3 18,4 14: Unit 0 firing", "text 3 18,14 14: range 400 yards\n\n",
                "text 3 18,24 14: SAM LAUNCH : Shoulder SAM", "sound 25", "loc 1",
                "text 4 8,1 1: firing Shoulder SAM :::::::::::::::::::::::::", "text 4 320,1 1: Hit Chance *",
                "fire 0 -1 13 10 1 1513 " + Weapon(sam) + " 28", "text 3 12,4 14: Unit 1 hit by Unit 0",
                "text 3 12,4 14: Unit 1 damaged (1)"});
    EXPECT_EQ((int)gLoc[plane].hidden, 0) << "an aircraft fired on is seen";
    EXPECT_EQ((int)gUnit[plane].damage, 1);
    EXPECT_EQ((int)gLoc[plane].x, 13) << "a fixed-wing aircraft not yet down stays where it flies";
}

// A firer and a target for the refusal table: a rifle squad at a squad 3 hexes off.
struct RefusalScene {
    // Both are unit slots. The row functions get them by reference and spoil the scene through
    // them before the order is run.
    int firer, target;
};

// What a refusal leaves in gFiringUnit: the firer, -1, or what it held (the order never started).
enum FiringWord { FIRER, DROPPED, UNTOUCHED };

// Each row breaks one condition of a scene that would otherwise fire. The columns give the shots
// passed, the returned code plus one, whether the order is wiped to -1 and what is left in
// gFiringUnit. Some refusals keep the order, such as a routed firer or a reinforcement; others
// drop it, such as a target out of sight.
TEST_F(FireOrder, RefusalsReturnTheirCodePlusOne) {
    const struct {
        const char* what;
        void (*set)(FireOrder& f, RefusalScene& s);
        int shots;
        int returned;
        bool cleared;
        FiringWord firing;
    } cases[] = {
        {"order 1005", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].target = 1005; }, 1, 110, false,
         FIRER},
        {"order 1000", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].target = 1000; }, 1, 110, false,
         FIRER},
        {"a retreating firer", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].status = UNIT_RETREATING; },
         1, 118, false, FIRER},
        {"a routed firer", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].status = UNIT_ROUTED; }, 1, 118,
         false, FIRER},
        {"a reinforcement", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].reinforceTurn = 4; }, 1, 998,
         false, FIRER},
        {"no shots left", [](FireOrder&, RefusalScene&) {}, 0, 178, true, DROPPED},
        {"a bomber with no shots left", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].unitClass = 62; }, 0,
         155, true, FIRER},
        {"an own-side target",
         [](FireOrder&, RefusalScene& s) {
             // The side is held in both the unit and the location table, and the two must agree
             // for the scene to be sound.
             gUnit[s.target].side = 0;
             gLoc[s.target].side = 0;
         },
         1, 103, false, FIRER},
        {"a hex off the map",
         [](FireOrder&, RefusalScene& s) {
             gUnit[s.firer].target = ORDER_AREA_FIRE;
             // Only the column is spoiled; the row stays at the 10 written by the loop, so x 0
             // alone puts the hex off the map.
             gUnit[s.firer].targetX = 0;
         },
         1, 104, false, FIRER},
        {"no target", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].target = -1; }, 1, 101, true, FIRER},
        {"a bad order word", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].target = -300; }, 1, 101, true,
         FIRER},
        {"a target slot not in use", [](FireOrder&, RefusalScene& s) { gUnit[s.target].inUse = 0; }, 1, 102,
         false, FIRER},
        {"a firer past the units in use",
         [](FireOrder& f, RefusalScene& s) {
             // Lowering the count to the firer's own number makes it the first slot past the units
             // in use. The tables no longer agree with the count, so the fixture's table check has
             // to be skipped for this row.
             gUnitCount = (int16_t)s.firer;
             f.SkipTableCheck();
         },
         1, 102, false, FIRER},
        {"out of sight", [](FireOrder& f, RefusalScene&) { f.Building(12, 10); }, 1, 161, true, FIRER},
        {"beyond every reach", [](FireOrder&, RefusalScene& s) { PlaceLoc(s.target, 25, 10); }, 1, 178, true,
         DROPPED},
        {"only AP rounds at infantry",
         [](FireOrder&, RefusalScene& s) {
             // The slot is not empty here but holds the wrong kind of round, which gives 106 where
             // a slot with no rounds gives 178.
             gUnit[s.firer].ammo[0][AMMO_HE] = 0;
             gUnit[s.firer].ammo[0][AMMO_AP] = 10;
         },
         1, 106, true, DROPPED},
        {"no rounds at all", [](FireOrder&, RefusalScene& s) { gUnit[s.firer].ammo[0][AMMO_HE] = 0; }, 1, 178,
         true, DROPPED},
        {"a demolition party without a radio",
         [](FireOrder&, RefusalScene& s) { gUnit[s.firer].unitClass = 134; }, 1, 11714, false, UNTOUCHED},
        {"a demolition party without a link",
         [](FireOrder&, RefusalScene& s) {
             gUnit[s.firer].unitClass = 134;
             gUnit[s.firer].radio = 1;
         },
         1, 11715, false, UNTOUCHED},
        {"a demolition charge under commanded fire",
         [](FireOrder&, RefusalScene& s) {
             // The charge goes into the second slot and the rifle stays in the first, so one such
             // weapon is enough to refuse the whole order under commanded fire.
             const int charge = MakeWeapon({.name = "Charge", .weaponClass = 25});
             GiveWeapon(s.firer, 1, charge, 1, 0);
             gCommandedFire = 1;
         },
         1, 11713, false, UNTOUCHED},
    };
    for (const auto& c : cases) {
        Renew();
        MakeUnit({.x = 1, .y = 1}); // slot 0 belongs to someone else: the firer is never slot 0
        RefusalScene s{Squad(0, 10, 10), -1};
        s.target = Squad(1, 13, 10);
        gUnit[s.firer].target = (int16_t)s.target;
        // A valid hex is stored for each row, although just the area fire row reads as a hex
        // order; that row then spoils one coordinate.
        gUnit[s.firer].targetX = 15;
        gUnit[s.firer].targetY = 10;
        c.set(*this, s);
        // Order and rounds are noted after the row's change, because several rows alter them and
        // the checks compare with what the order found.
        const int order = gUnit[s.firer].target;
        const int rounds = gUnit[s.firer].ammo[0][AMMO_HE];
        // Both words start with values a refusal should not leave by accident: the fired flag must
        // drop to 0, and 777 is neither the firer nor -1, so it survives only if the word was
        // never written.
        gFireOrderFired = 1;
        gFiringUnit = 777;
        DiceThenLowest({});
        EXPECT_EQ(ExecuteFireOrder(s.firer, c.shots), c.returned) << c.what;
        EXPECT_EQ((int)gUnit[s.firer].target, c.cleared ? -1 : order) << c.what;
        // The array is indexed by FiringWord, so its entries must keep the order of that
        // enumeration.
        const int firing[] = {s.firer, -1, 777};
        EXPECT_EQ(gFiringUnit, firing[c.firing]) << c.what;
        EXPECT_EQ(gFireOrderFired, 0) << c.what;
        EXPECT_EQ((int)gUnit[s.firer].ammo[0][AMMO_HE], rounds) << c.what << ": a refusal spends no round";
    }
}

TEST_F(FireOrder, AnOwnSideTargetIsRefusedForTheFirstUnitSlotToo) {
    const int squad = Squad(0, 10, 10);
    // The refusal table keeps its firer out of slot 0, so this test covers that slot. If the squad
    // landed elsewhere the test would prove nothing, so it stops here.
    ASSERT_EQ(squad, 0);
    const int friendly = Squad(0, 13, 10);
    EXPECT_EQ(Fire(squad, friendly), FIRE_OWN_SIDE + 1);
}

TEST_F(FireOrder, AUnitOrWeaponNumberOutOfRangeDoesNothing) {
    const int squad = Squad(0, 10, 10);
    const int enemy = Squad(1, 13, 10);
    gUnit[squad].target = (int16_t)enemy;
    DiceThenLowest({});
    // Unit numbers outside the table return a plain 0, not a refusal code plus one, and draw no
    // dice. A weapon number outside its table is different: the order runs and ends as having no
    // ammunition.
    EXPECT_EQ(ExecuteFireOrder(1000, 1), 0);
    EXPECT_EQ(ExecuteFireOrder(-1, 1), 0);
    EXPECT_EQ(RandomCallCount(), 0);
    gUnit[squad].weapon[0] = 600;
    EXPECT_EQ(ExecuteFireOrder(squad, 1), FIRE_NO_AMMO + 1) << "a weapon index past the table is no weapon";
}

// A reach of 200 or more counts as unlimited, so 199 is refused and 200 fires. The building at x 8
// stands between the firer at 5 and the target at 12 and blocks the sight line.
TEST_F(FireOrder, AWeaponOfUnlimitedReachFiresAtATargetOutOfSight) {
    const struct {
        int maxRange;
        int returned;
    } cases[] = {{200, FIRE_SOFT_FIRED + 1}, {255, FIRE_SOFT_FIRED + 1}, {199, FIRE_BEYOND_REACH + 1}};
    for (const auto& c : cases) {
        Renew();
        const int gun =
            MakeWeapon({.name = "Long gun", .weaponClass = 3, .warhead = 3, .maxRange = c.maxRange});
        const int firer = MakeUnit({.x = 5, .y = 10, .unitClass = 9});
        GiveWeapon(firer, 0, gun, 10, 0);
        const int enemy = Squad(1, 12, 10);
        Building(8, 10);
        StartRecording();
        DiceThenLowest({});
        EXPECT_EQ(Fire(firer, enemy), c.returned) << "reach " << c.maxRange;
        // The range shown is not the true distance of 7 hexes, which would be 350 yards: 49950
        // yards are 999 hexes of 50.
        if (c.returned == FIRE_SOFT_FIRED + 1) ExpectRoad({"text 3 18,14 14: range 49950 yards\n\n"});
    }
}

// Ten points used still leave enough to assault, eleven do not, and then the squad fires instead.
// The notice is for a player: with side 0 run by the computer the same squad fires without it.
// Choosing a slot also means firing, even with points to spare.
TEST_F(FireOrder, InfantryNextToAVehicleAssaultsWithTwoPointsAndWithOneIsToldAndFires) {
    const struct {
        int movesUsed;
        int chosenSlot;
        int computerSide;
        int returned;
        bool assaulted, notice;
    } cases[] = {
        {10, 0, 2, FIRE_ASSAULTED + 1, true, false},   {0, 0, 2, FIRE_ASSAULTED + 1, true, false},
        {11, 0, 2, FIRE_HARD_FIRED + 1, false, true},  {11, 0, 0, FIRE_HARD_FIRED + 1, false, false},
        {10, 1, 2, FIRE_HARD_FIRED + 1, false, false},
    };
    for (const auto& c : cases) {
        Renew();
        const int squad = Squad(0, 10, 10);
        const int tank = Tank(1, 11, 10);
        gUnit[squad].movesUsed = (uint8_t)c.movesUsed;
        gChosenSlot = (uint8_t)c.chosenSlot;
        gComputerSide = (int16_t)c.computerSide;
        StartRecording();
        DiceThenLowest({});
        EXPECT_EQ(Fire(squad, tank), c.returned) << "moves used " << c.movesUsed << ", slot " << c.chosenSlot;
        EXPECT_EQ(CountOnRoad("text 3 12,4 14: Unit 0 ASSAULTING"), c.assaulted ? 1 : 0);
        if (c.assaulted) {
            EXPECT_EQ((int)gUnit[squad].movesUsed, c.movesUsed + 3) << "2 to close in, 1 to strike";
            EXPECT_EQ(gFireOrderFired, 0);
            EXPECT_EQ((int)gUnit[squad].ammo[0][AMMO_HE], 50);
        }
        EXPECT_EQ(CountOnRoad("text 3 16,12 14: Unit 0 has insufficient MP to assault!"), c.notice ? 1 : 0);
    }
}

// The order still returns the assault status although no assault takes place, so that status does
// not prove that the enemy was struck.
TEST_F(FireOrder, AnAssaultFromTheFireOrderNeverFiresInstead) {
    // A pinned squad is not fit to close in; called from its own fire order it does nothing more.
    const int squad = Squad(0, 10, 10);
    const int tank = Tank(1, 11, 10);
    gUnit[squad].status = UNIT_PINNED;
    gComputerSide = 2;
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(squad, tank), FIRE_ASSAULTED + 1);
    EXPECT_EQ(RoadText().find("ASSAULTING"), std::string::npos);
    // The 2 points for closing in are spent, but not the third for the strike, which a completed
    // assault adds.
    EXPECT_EQ((int)gUnit[squad].movesUsed, 2);
    EXPECT_EQ((int)gUnit[squad].ammo[0][AMMO_HE], 50) << "no shot fired";
}

// The jet is 5 hexes away and the machine gun cannot follow it, so the range is shown as 6: 300
// yards or metres at 50 to the hex, or 6 hexes. The anti-aircraft gun in the second slot adds
// nothing.
TEST_F(FireOrder, AgainstAFastJetEveryWeaponThatCannotFollowItAddsAHexToTheRange) {
    const struct {
        int rangeCode;
        const char* line;
    } cases[] = {{0, "range 300 yards\n\n"}, {1, "range 300 metres\n\n"}, {2, "range 6 hexes\n\n"}};
    for (const auto& c : cases) {
        Renew();
        gRangeCode = (int16_t)c.rangeCode;
        // A reach of 8 covers the 6 hexes, so it is not distance that keeps this gun silent.
        const int mg = MakeWeapon({.name = "Machine gun", .weaponClass = 1, .warhead = 1, .maxRange = 8});
        const int car = MakeUnit({.x = 5, .y = 10, .unitClass = 27});
        GiveWeapon(car, 0, mg, 20, 0);
        GiveWeapon(car, 1, aaGun, 20, 0);
        const int jet = Plane(1, 10, 10);
        gLoc[jet].height = 1;
        StartRecording();
        DiceThenLowest({});
        EXPECT_EQ(Fire(car, jet), FIRE_SOFT_FIRED + 1);
        ExpectRoad({std::string("text 3 18,14 14: ") + c.line});
        EXPECT_EQ((int)gUnit[car].ammo[0][AMMO_HE], 20) << "the machine gun did not fire";
        EXPECT_EQ((int)gUnit[car].ammo[1][AMMO_HE], 19);
    }
}

TEST_F(FireOrder, AnAttackAircraftWithoutBombsInItsFirstSlotFiresTheNextSlotInItsTurn) {
    const int plane = Plane(0, 10, 10);
    // The cannon has no HE and 30 AP rounds, so this slot carries no bombs but is not empty
    // either.
    GiveWeapon(plane, 0, aaGun, 0, 30);
    GiveWeapon(plane, 1, bombs, 4, 0);
    const int tank = Tank(1, 11, 10);
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(plane, tank, -1), FIRE_HARD_FIRED + 1);
    // The second slot fires in the first slot's turn and must not fire again in its own, which
    // would leave 2 bombs.
    EXPECT_EQ((int)gUnit[plane].ammo[1][AMMO_HE], 3) << "the bombs fell once";
    EXPECT_EQ((int)gUnit[plane].ammo[0][AMMO_AP], 30) << "the cannon gave its turn away";
    ExpectRoad({"text 3 18,4 14: BOMBING Unit 1"});
    EXPECT_EQ((int)gLoc[plane].x, 11) << "the bombing pass takes the aircraft over its target";

    Renew();
    const int dry = Plane(0, 10, 10);
    // The same cannon alone, with no bombs in a later slot to take over its turn, so the order is
    // refused.
    GiveWeapon(dry, 0, aaGun, 0, 30);
    const int other = Tank(1, 11, 10);
    DiceThenLowest({});
    EXPECT_EQ(Fire(dry, other, -1), FIRE_NO_BOMBS + 1);
}

// The chosen slot counts from 1, with 0 meaning that each slot may fire: 1 is the tank gun in slot
// 0 and 2 the coaxial gun in slot 1. At 4 hexes both weapons are in reach, so a slot stays silent
// just because it was not chosen.
TEST_F(FireOrder, AChosenSlotAloneFires) {
    for (int chosen = 0; chosen <= 2; ++chosen) {
        Renew();
        const int tank = Tank(0, 5, 10);
        const int mg = MakeWeapon(
            {.name = "Coax", .weaponClass = 1, .warhead = 1, .kill = {4, 0, 0, 0}, .maxRange = 10});
        GiveWeapon(tank, 1, mg, 30, 0);
        const int enemy = Squad(1, 9, 10);
        gChosenSlot = (uint8_t)chosen;
        DiceThenLowest({});
        // The status is the last slot's: a slot that may not fire is out of its reach.
        EXPECT_EQ(Fire(tank, enemy), chosen == 1 ? FIRE_OUT_OF_RANGE + 1 : FIRE_SOFT_FIRED + 1)
            << "slot " << chosen;
        // With slot 1 chosen the tank gun spends its round even though the returned status says
        // out of range.
        EXPECT_EQ((int)gUnit[tank].ammo[0][AMMO_HE], chosen == 2 ? 20 : 19) << "slot " << chosen;
        EXPECT_EQ((int)gUnit[tank].ammo[1][AMMO_HE], chosen == 1 ? 30 : 29) << "slot " << chosen;
    }
}

TEST_F(FireOrder, FacingsTurnBeforeAnySlotFiresAndStayWhenNoneCan) {
    const int tank = Tank(0, 5, 10);
    gLoc[tank].icon2 = -1; // no turret: the hull turns
    gLoc[tank].facing = 3;
    gUnit[tank].hullAngle = 180;
    const int plane = Plane(1, 5, 4);
    gLoc[plane].height = 30;
    gUnit[plane].unitClass = 62; // a level bomber: a tank gun cannot reach it
    // The flag is raised beforehand to show that the order clears it even when no slot fires.
    gFireOrderFired = 1;
    DiceThenLowest({});
    // The 0 is not a refusal code plus one: the order was accepted and the facings turned, but no
    // slot fired.
    EXPECT_EQ(Fire(tank, plane), 0);
    EXPECT_EQ(gFireOrderFired, 0);
    // The expected facing and angle come from the same map geometry functions instead of fixed
    // numbers. The hull started at 3 and 180, so a tank that never turned would not match.
    const int direction = HexDirection(nullptr, 5, 10, 5, 4);
    EXPECT_EQ((int)gLoc[tank].facing, direction);
    EXPECT_EQ((int)gUnit[tank].hullAngle, HexBearing(5, 10, 5, 4));
    EXPECT_EQ((int)gUnit[tank].ammo[0][AMMO_HE], 20);
}

TEST_F(FireOrder, AHexOrderBombardsTheHexWithItsOwnLines) {
    const int gun = MakeWeapon({.name = "Howitzer", .weaponClass = 3, .warhead = 6, .maxRange = 60});
    const int battery = MakeUnit({.x = 3, .y = 10, .unitClass = 9});
    GiveWeapon(battery, 0, gun, 10, 0);
    gUnit[battery].canIndirect = 1;
    gUnit[battery].target = ORDER_BOMBARD;
    gUnit[battery].targetX = 20;
    gUnit[battery].targetY = 12;
    StartRecording();
    DiceThenLowest({});
    // The order is executed directly because Fire would replace the bombardment with a unit
    // target. The range line gives way to the words for indirect fire, and the order is still in
    // place afterwards.
    EXPECT_EQ(ExecuteFireOrder(battery, 2), FIRE_HEX_FIRED + 1);
    ExpectRoad({"fill 3 0", "text 3 18,4 14: Unit 0 firing", "text 3 18,14 14: indirect fire\n\n"});
    EXPECT_EQ(gCursorX, 20);
    EXPECT_EQ(gCursorY, 12);
    EXPECT_EQ((int)gUnit[battery].target, ORDER_BOMBARD);
}

// Orders can be nested, as when one shot draws another, so an inner order must leave the text
// hooks as it found them. Had it switched them off, the line printed afterwards would go
// unrecorded and the count would not rise by one.
TEST_F(FireOrder, TheTextHooksInPlaceBeforeAnOrderArePutBackAfterIt) {
    const int squad = Squad(0, 10, 10);
    const int enemy = Squad(1, 13, 10);
    StartRecording();
    HookTextRecording(1); // an outer order records its texts
    DiceThenLowest({});
    Fire(squad, enemy);
    const size_t before = Recorded().size();
    // The order prints to more than one pane, so the pane is chosen here instead of relying on the
    // one left current.
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(18, 4, "after the inner order");
    EXPECT_EQ(Recorded().size(), before + 1) << "the outer order's recording goes on";
    // The hook is global and is taken out again so that later tests do not record texts by
    // accident.
    HookTextRecording(0);
}

// Both slots fire in one order. The missile clears the pane and shows its launch between the two
// weapon lines, while the firing announcement appears once for the whole order.
TEST_F(FireOrder, ALaterMissileSlotShowsItsLaunchButNoSecondFiringLine) {
    const int tank = Tank(0, 5, 10);
    GiveWeapon(tank, 1, atgm, 0, 0, 0, 4);
    const int enemy = Tank(1, 9, 10);
    StartRecording();
    DiceThenLowest({});
    EXPECT_EQ(Fire(tank, enemy), FIRE_HARD_FIRED + 1);
    EXPECT_EQ(CountOnRoad("text 3 18,4 14: Unit 0 firing"), 1);
    ExpectRoad({"text 3 18,4 14: Unit 0 firing", "text 4 8,1 1: firing Tank gun *", "fill 3 0",
                "text 3 18,24 14: ATGM LAUNCH : Wire missile", "text 4 8,1 1: firing Wire missile *"});
    EXPECT_EQ((int)gUnit[tank].ammo[1][AMMO_HEAT], 3);
}

// Takes the place of the armour penetration roll. It draws no dice and gives 0 for any shot, so
// the hit can neither hurt the target nor shift the dice the test has planned.
int16_t NoPenetration(int16_t, uint16_t, int16_t) {
    return 0;
}

// The rows sit on both sides of each limit: 3 shows the gun and 4 does not, 61 shows the missile
// and 60 does not. For a Dragon a failed 60 is followed by a second die, where 61 still reveals
// it. The name in capitals with a suffix must get that second die too.
TEST_F(FireOrder, AHiddenFirerMayGiveItsPositionAway) {
    // A tank gun of warhead 4 at range 7 shows the tank when the die below 30 is below 4; an
    // anti-tank missile at range 8 when the die below 99 is above 60, and a missile called Dragon
    // has a second die.
    const struct {
        const char* weaponName;
        std::vector<PlannedDraw> dice;
        bool seen;
    } cases[] = {
        {nullptr, {{CALL_RANDOM_BELOW, 30, 0, 3}}, true},
        {nullptr, {{CALL_RANDOM_BELOW, 30, 0, 4}}, false},
        {"Wire missile", {{CALL_RANDOM_BELOW, 99, 1, 61}}, true},
        {"Wire missile", {{CALL_RANDOM_BELOW, 99, 1, 60}}, false},
        {"Dragon", {{CALL_RANDOM_BELOW, 99, 1, 60}, {CALL_RANDOM_BELOW, 99, 2, 61}}, true},
        {"DRAGON II", {{CALL_RANDOM_BELOW, 99, 1, 60}, {CALL_RANDOM_BELOW, 99, 2, 60}}, false},
    };
    for (const auto& c : cases) {
        int firer = -1;
        auto scene = [&](const std::vector<int32_t>& dice) {
            Renew();
            // The target's armour holds against a round of no penetration and its tracks are not
            // struck, so the hit takes none of the dice the cases name.
            SetArmourPenetrationRoll(NoPenetration);
            // The distance is part of the case: x 12 is 7 hexes from the firer at x 5, and x 13 is
            // 8.
            const int target = c.weaponName == nullptr ? Tank(1, 12, 10) : Tank(1, 13, 10);
            Armour(target, 250);
            gUnit[target].speed = 0;
            if (c.weaponName == nullptr) {
                firer = Tank(0, 5, 10);
            } else {
                firer = AtgmTeam(5, 10);
                // The missile is renamed in the weapon table itself, since the second die depends
                // on the name. Renew makes the arsenal again before the next scene.
                std::snprintf(gWeapon[atgm].name, sizeof gWeapon[atgm].name, "%s", c.weaponName);
            }
            gLoc[firer].hidden = 1;
            DiceThenLowest(dice);
            Fire(firer, target);
        };
        RunPlanned(scene, c.dice);
        // The replacement roll is global, so it is removed before the checks and no later row or
        // test meets it.
        SetArmourPenetrationRoll(nullptr);
        EXPECT_EQ(gLoc[firer].hidden == 0, c.seen) << (c.weaponName ? c.weaponName : "tank gun");
    }
}

} // namespace
