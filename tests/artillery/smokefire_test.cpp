// Smoke fire: the short column of clouds of four slots, one round per action, exact direct smoke
// of guns and never of mortars, the fourth action's end, and the off-map shot's origin.
#include "artilleryfixture.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/support/smokefire.h"

namespace {

using namespace artillery_test;

// Smoke is fired one weapon slot at a time, and the tests read the outcome from the unit record,
// the map blocks and gLastAimHex.
class SmokeFire : public ArtilleryTest {
  protected:
    void SetUp() override {
        ArtilleryTest::SetUp();
        smokeGun =
            MakeWeapon({.name = "Smoke gun", .weaponClass = 6, .warhead = 4, .accuracy = 10, .maxRange = 60});
    }
    // Arms all four slots with the same gun and makes the unit its own spotter. The smoke rounds
    // are counted in smokeAmmo, apart from the slots' ammunition. Coordinates of -1 stand for off
    // the map, but offMapNow is left to the caller.
    int Smoker(int unitClass, int x, int y, int tx, int ty, int order) {
        const int u = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = unitClass});
        for (int k = 0; k < 4; ++k)
            GiveWeapon(u, k, smokeGun, 10, 0);
        UnitRec& s = gUnit[u];
        s.target = static_cast<int16_t>(order);
        s.targetX = static_cast<uint8_t>(tx);
        s.targetY = static_cast<uint8_t>(ty);
        s.smokeAmmo = 10;
        s.spotter = static_cast<int16_t>(u);
        return u;
    }
    int smokeGun = 0;
};

TEST_F(SmokeFire, FourSlotsLayAShortColumnAndTakeOneRound) {
    MakeUnit({.side = 1, .x = 25, .y = 20}); // slot 0
    const int u = Smoker(kOffMapArtillery, -1, -1, 14, 10, ORDER_SMOKE);
    gUnit[u].offMapNow = 1;
    // One action is a pass over slots 0 to 3. The round and the shot are counted once for the
    // pass, so smokeAmmo goes from 10 to 9, not to 6.
    for (int16_t w = 0; w < 4; ++w)
        FireSmoke(static_cast<int16_t>(u), w, 14, 10);
    const HexPoint first = gLastAimHex;
    // The column is measured from the hex really aimed at, since an indirect shot may have moved
    // off 14,10. It covers four rows, y - 1 to y + 2.
    for (int offset : {0, -1, 1, 2})
        EXPECT_GE(+BlockAt(first.x, first.y + offset).smoke, SmokeCloudStrength(4)) << offset;
    EXPECT_EQ(+gUnit[u].smokeAmmo, 9) << "one round for the action";
    EXPECT_EQ(+gUnit[u].shotsAtTarget, 1);
    EXPECT_EQ(gActionTaken, 1);
    EXPECT_TRUE(PrintedContains("firing SMOKE"));
}

TEST_F(SmokeFire, DirectSmokeOfAGunIsExactAndOfAMortarNever) {
    MakeUnit({.side = 1, .x = 25, .y = 20}); // slot 0
    struct Row {
        const char* what;
        int unitClass;
        std::vector<int32_t> dice;
        bool exact;
    };
    // All three fire the same order at a target 5 hexes away. Raising the gun's third draw to 104
    // must not move its aim, while the mortar scatters even on zeros.
    for (const Row& r : {Row{"gun, steady crew", kFieldGun, {0, 0, 0}, true},
                         Row{"gun at 5 hexes, unsure crew", kFieldGun, {0, 0, 104}, true},
                         Row{"mortar", kMortar, {0, 0, 0, 0}, false}}) {
        SCOPED_TRACE(r.what);
        Fresh();
        MakeUnit({.side = 1, .x = 25, .y = 20});
        const int u = Smoker(r.unitClass, 9, 10, 14, 10, ORDER_DIRECT_SMOKE);
        DiceThenLowest(r.dice); // the cloud's own draws answer their lowest
        FireSmoke(static_cast<int16_t>(u), 0, 14, 10);
        EXPECT_EQ(gLastAimHex.x == 14 && gLastAimHex.y == 10, r.exact);
        // Each scatter step is a draw out of 6, so counting those draws counts the steps: none for
        // a gun, two for the mortar.
        int steps = 0;
        for (int n : DrawnNs(CALL_RANDOM_BELOW))
            steps += n == 6 ? 1 : 0;
        EXPECT_EQ(steps, r.exact ? 0 : 2) << "a scattered round draws its steps";
    }
}

TEST_F(SmokeFire, TheFourthActionEndsTheOrderAndNoRoundsNone) {
    const int u = Smoker(kOffMapArtillery, -1, -1, 14, 10, ORDER_SMOKE);
    // With four shots already counted the call only ends the order: no round is fired and
    // smokeAmmo stays 10.
    gUnit[u].shotsAtTarget = 4;
    FireSmoke(static_cast<int16_t>(u), 0, 14, 10);
    EXPECT_EQ(+gUnit[u].target, ORDER_NONE);
    EXPECT_EQ(+gUnit[u].smokeAmmo, 10);
    const int dry = Smoker(kOffMapArtillery, -1, -1, 14, 10, ORDER_SMOKE);
    gUnit[dry].smokeAmmo = 0;
    FireSmoke(static_cast<int16_t>(dry), 1, 14, 10);
    EXPECT_EQ(+gUnit[dry].target, ORDER_NONE);
    // Nothing is checked after this call; it is enough that it returns for a unit number this test
    // never made.
    FireSmoke(1000, 0, 14, 10);
}

TEST_F(SmokeFire, AnOffMapShotComesFromTheMiddleOfItsSidesEdge) {
    const int u = Smoker(kOffMapArtillery, -1, -1, 14, 10, ORDER_SMOKE);
    for (int edge : {0, 1}) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(edge);
        // x and y are both input and output. They start off the map here, so they are replaced by
        // a point one column inside the side's edge, at half the map's height.
        int16_t x = static_cast<int16_t>(gMaxX + 4), y = 3;
        GetOffMapFireOrigin(static_cast<int16_t>(u), &x, &y);
        EXPECT_EQ(x, edge == 0 ? 1 : gMaxX - 1);
        EXPECT_EQ(y, gMaxY / 2);
    }
    int16_t x = 5, y = 6;
    GetOffMapFireOrigin(static_cast<int16_t>(u), &x, &y);
    EXPECT_EQ(x, 5) << "a point on the map stays";
    EXPECT_EQ(y, 6);
}

} // namespace
