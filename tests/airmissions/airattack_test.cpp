// The attack run: entry by the zone table or the computer's approach, the dive with its target
// pick, the attack at 4 or 5 hexes, the eight fire actions over the aim, the climb away and exit;
// going down and the crash; the sortie count; the aim pick and what the aircraft sees ahead.
#include <vector>

#include "airfixture.h"
#include "data/hexgeometry.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/spotting.h"
#include "rules/support/airmissions.h"
#include "ui/text.h"

namespace {

using namespace air_test;

// One fire action of the aircraft: where it was, the order and the aim hex it held.
struct FireAction {
    int x, y, target, tx, ty;
};
std::vector<FireAction> sFire;
int sPlane = -1;
int sFiresLeft = 0; // fire actions that report a slot fired

int16_t NoteFire(int unit, int) {
    const UnitRec& a = gUnit[unit];
    sFire.push_back({gLoc[unit].x, gLoc[unit].y, a.target, a.targetX, a.targetY});
    if (sFiresLeft > 0) {
        --sFiresLeft;
        gFireOrderFired = 1;
    }
    return 0;
}
int NoOpportunityFire(int, int) {
    return 0;
}
// Where the aircraft was when each line containing "diving" or "climbing" was printed.
struct Mark {
    std::string text;
    int x, y;
};
std::vector<Mark> sMarks;
TextDrawHook sNextHook = nullptr;
void NoteMark(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
    if (text != nullptr && sPlane >= 0 && (std::strstr(text, "diving") || std::strstr(text, "climbing")))
        sMarks.push_back({text, gLoc[sPlane].x, gLoc[sPlane].y});
    if (sNextHook != nullptr) sNextHook(pane, x, y, table, text);
}

class AirAttack : public AirTest {
  protected:
    void SetUp() override {
        AirTest::SetUp();
        sFire.clear();
        sMarks.clear();
        sFiresLeft = 0;
        sPlane = -1;
        SetFireOrderHandler(NoteFire);
        SetOpportunityFireHandler(NoOpportunityFire);
        sNextHook = SetTextDrawHook(NoteMark);
        bombWeapon = MakeWeapon({.name = "Bombs", .weaponClass = 3, .warhead = 8, .maxRange = 1});
    }
    void TearDown() override {
        SetTextDrawHook(sNextHook);
        SetOpportunityFireHandler(nullptr);
        SetFireOrderHandler(nullptr);
        sFire.clear();
        sMarks.clear();
        sPlane = -1;
        AirTest::TearDown();
    }
    // A fighter-bomber of side 0 with bombs and two sorties, ordered at (30, 30), entering by
    // zone 3 and leaving by zone 0.
    int Bomber(int unitClass = kFighterBomber) {
        const int p = Aircraft(0, unitClass, 30, 30);
        GiveWeapon(p, 0, bombWeapon, 4, 0);
        gUnit[p].armour[LOC_TOP][AMMO_HEAT] = 2;
        gUnit[p].airInDir = 3;
        gUnit[p].airOutDir = 0;
        gUnit[p].experience = 70;
        gUnit[p].cost = 90;
        sPlane = p;
        return p;
    }
    int EnemyTank(int x, int y) {
        const int t = MakeUnit({.side = 1, .x = x, .y = y, .unitClass = rules_test::kTankClass});
        gUnit[t].target = -1;
        return t;
    }
    int bombWeapon = -1;
};

TEST_F(AirAttack, DivesAttacksAtFourOrFiveFiresEightTimesOverTheAimAndLeaves) {
    const int plane = Bomber();
    const int tank = EnemyTank(30, 30);
    DiceThenLowest({});
    FlyAirAttackRun(plane);
    ASSERT_EQ(sMarks.size(), 2u);
    // The entry: zone 3 is direction 1, so the aircraft comes from the south-east edge on the line
    // from the aim in direction 1.
    const Mark& entry = sMarks[0];
    EXPECT_EQ(entry.text,
              std::string(gUnit[plane].name, strnlen(gUnit[plane].name, 15)) + " diving in to attack");
    EXPECT_TRUE(entry.x >= gMaxX - 2 || entry.y >= gMaxY - 2) << entry.x << "," << entry.y;
    int x = 30, y = 30;
    StepHex(1, HexDistance(30, 30, entry.x, entry.y), x, y);
    EXPECT_EQ(x, entry.x);
    EXPECT_EQ(y, entry.y);
    EXPECT_TRUE(PrintedContains("targeting"));
    // Two attack actions on the tank at 5 and 4 hexes, then one plus seven over the aim.
    ASSERT_EQ(sFire.size(), 10u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(sFire[k].target, tank);
        EXPECT_EQ(HexDistance(sFire[k].x, sFire[k].y, 30, 30), 5 - k);
    }
    EXPECT_EQ(sFire[2].target, tank) << "the first action over the aim still at the target";
    for (size_t k = 2; k < sFire.size(); ++k) {
        EXPECT_EQ(sFire[k].x, 30);
        EXPECT_EQ(sFire[k].y, 30);
        if (k > 2) {
            EXPECT_EQ(sFire[k].target, ORDER_AREA_FIRE);
            EXPECT_EQ(sFire[k].tx, 30);
            EXPECT_EQ(sFire[k].ty, 30);
        }
    }
    // The climb away over the aim, then out by zone 0 (direction 4) to the edge.
    ASSERT_EQ(sMarks[1].x, 30);
    EXPECT_EQ(sMarks[1].y, 30);
    EXPECT_TRUE(PrintedContains("climbing away"));
    const UnitRec& a = gUnit[plane];
    EXPECT_EQ(+a.status, UNIT_READY) << "no crash without damage";
    EXPECT_EQ(+a.offMapNow, 1);
    EXPECT_EQ(+a.target, ORDER_NONE);
    EXPECT_EQ(+a.targetX, 0);
    EXPECT_EQ(+gLoc[plane].x, -1);
    EXPECT_EQ(+a.damage, 0);
    EXPECT_EQ(+a.armour[LOC_TOP][AMMO_HEAT], 1) << "a sortie flown with bombs left";
    EXPECT_EQ(gPref[PREF_DELAY], 0) << "the run's message delay is put back";
}

TEST_F(AirAttack, AComputerSideEntersByItsChosenApproach) {
    gComputerSide = 0;
    const int plane = Bomber();
    EnemyTank(30, 30);
    // Enemies on the western approach: the computer comes in from the west.
    EnemyTank(28, 30);
    DiceThenLowest({});
    FlyAirAttackRun(plane);
    EXPECT_EQ(+gUnit[plane].airInDir, 3);
    ASSERT_FALSE(sMarks.empty());
    EXPECT_LE(sMarks[0].x, 2);
    EXPECT_EQ(sMarks[0].y, 30);
}

TEST_F(AirAttack, AStrickenAircraftGoesDownAndCrashesThroughDestroyUnit) {
    const int plane = Bomber();
    EnemyTank(30, 30);
    gUnit[plane].damage = 3; // its first armour value
    DiceThenLowest({});
    FlyAirAttackRun(plane);
    EXPECT_TRUE(PrintedContains("GOING DOWN ***"));
    EXPECT_FALSE(PrintedContains("climbing away"));
    const UnitRec& a = gUnit[plane];
    EXPECT_EQ(+a.status, UNIT_DESTROYED);
    EXPECT_EQ(+a.damage, 90) << "damage := cost";
    EXPECT_EQ(+a.targetX, 255) << "DestroyUnit's bookkeeping ran";
    EXPECT_TRUE(sFire.empty()) << "a stricken aircraft drops its aim";
}

TEST_F(AirAttack, TheSortieCountAndASpentAircraft) {
    struct Row {
        const char* desc;
        int warhead, he, sorties;
        int damage, sortiesAfter;
    };
    const Row rows[] = {
        {"bombs left", 8, 4, 2, 0, 1},
        {"bombs left, no sortie count", 8, 4, 0, 0, 0},
        {"no bombs left", 8, 0, 2, 1, 2},
        {"guns only, sorties left", 1, 50, 3, 0, 2},
        {"guns only, no sorties left", 1, 50, 0, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.desc);
        Fresh();
        const int w = MakeWeapon({.weaponClass = 2, .warhead = r.warhead, .maxRange = 1});
        const int plane = Aircraft(0, kFighterBomber, 30, 30);
        GiveWeapon(plane, 0, w, r.he, 0);
        gUnit[plane].armour[LOC_TOP][AMMO_HEAT] = static_cast<uint8_t>(r.sorties);
        gUnit[plane].airInDir = 2;
        DiceThenLowest({});
        FlyAirAttackRun(plane);
        EXPECT_EQ(+gUnit[plane].damage, r.damage);
        EXPECT_EQ(+gUnit[plane].armour[LOC_TOP][AMMO_HEAT], r.sortiesAfter);
    }
}

TEST_F(AirAttack, AnAimOffTheMapEndsTheFlightAtTheEdge) {
    const int plane = Bomber();
    gUnit[plane].targetX = 250;
    gUnit[plane].targetY = 250;
    DiceThenLowest({});
    FlyAirAttackRun(plane);
    EXPECT_TRUE(sFire.empty());
    EXPECT_EQ(+gUnit[plane].offMapNow, 1);
}

TEST_F(AirAttack, AFirstPickThatFindsNothingKeepsTheOrderedHex) {
    const int plane = Bomber();
    gUnit[plane].offMapNow = 0;
    // A far enemy scores 34463 and more: the aim stays on the ordered hex.
    EnemyTank(2, 2);
    DiceThenLowest({});
    ChooseAirAimHex(plane);
    EXPECT_EQ(+gUnit[plane].targetX, 30);
    EXPECT_EQ(+gUnit[plane].targetY, 30);
    // A near enemy becomes the aim.
    EnemyTank(33, 31);
    DiceThenLowest({});
    ChooseAirAimHex(plane);
    EXPECT_EQ(+gUnit[plane].targetX, 33);
    EXPECT_EQ(+gUnit[plane].targetY, 31);
}

TEST_F(AirAttack, ABridgeOnTheOrderedHexSetsTheOrder) {
    const int plane = Bomber();
    SetHex(30, 30, HEX_STONE_BRIDGE);
    EnemyTank(31, 30);
    DiceThenLowest({});
    ChooseAirAimHex(plane);
    EXPECT_EQ(+gUnit[plane].target, ORDER_AREA_FIRE);
    EXPECT_EQ(+gUnit[plane].targetX, 30) << "the aim stays on the bridge";
    const int onBridge = EnemyTank(30, 30);
    gUnit[plane].target = ORDER_BOMBARD;
    DiceThenLowest({});
    ChooseAirAimHex(plane);
    EXPECT_EQ(+gUnit[plane].target, onBridge);
    EXPECT_EQ(+LosAt(plane, onBridge), 1);
    EXPECT_TRUE(sFire.empty()) << "no fire outside the stand-off phase";
}

TEST_F(AirAttack, TheAircraftSeesWhatLiesAheadWithinFourteenHexes) {
    const int plane = Bomber();
    PlaceLoc(plane, 20, 30);
    gUnit[plane].offMapNow = 0;
    gLoc[plane].height = 100;
    gUnit[plane].hullAngle = 0; // east
    const int ahead = EnemyTank(34, 30);
    const int beyond = EnemyTank(35, 30);
    const int behind = EnemyTank(10, 30);
    const int aside = EnemyTank(22, 36);
    const int hidden = EnemyTank(25, 30);
    gLoc[hidden].hidden = 1;
    LosAt(plane, behind) = 1;
    UpdateAircraftSpotting(plane);
    EXPECT_EQ(+LosAt(plane, ahead), 1);
    EXPECT_EQ(+LosAt(plane, beyond), 0);
    EXPECT_EQ(+LosAt(plane, behind), 0) << "the row is cleared first";
    EXPECT_EQ(+LosAt(plane, aside), 0);
    EXPECT_EQ(+LosAt(plane, hidden), 0);
    EXPECT_EQ(+LosAt(plane, plane), 0);
}

} // namespace
