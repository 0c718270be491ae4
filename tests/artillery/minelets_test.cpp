// Minelets: the minefield they lay or strengthen, the hexes where they lay nothing, and the dud
// submunitions of a cluster bombardment.
#include "artilleryfixture.h"
#include "rules/support/minelets.h"

namespace {

using namespace artillery_test;

// Minefields are location records kept in the obstacle slots, with the strength in turretFacing,
// so these tests look a field up by its hex and read that record.
class Minelets : public ArtilleryTest {
  protected:
    // Scans the obstacle slots, both ends included, and returns the lowest one on the hex, or null
    // for none. The pointer leads into gLoc itself, so it shows later changes to the slot.
    static const LocRec* FieldAt(int x, int y) {
        for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n)
            if (gLoc[n].x == x && gLoc[n].y == y) return &gLoc[n];
        return nullptr;
    }
};

TEST_F(Minelets, ANewFieldIsKnownVisibleAndOfFourToTenPoints) {
    gOrdersSide = 1;
    // The strength laid is the draw plus 4: draw 0 gives 4 here, and draw 6 below adds 10 to make
    // 14.
    Dice({0});
    LayMinelets(8, 8);
    const LocRec* field = FieldAt(8, 8);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(+field->turretFacing, 4);
    EXPECT_EQ(+field->icon, 1426);
    EXPECT_EQ(+field->facing, 5);
    EXPECT_EQ(+field->icon2, -1);
    EXPECT_EQ(+field->hidden, 0);
    EXPECT_EQ(+field->side, 1);
    EXPECT_EQ(+gMine[HexIndex(8, 8)], 1);
    EXPECT_EQ(+gMineDetect[HexIndex(8, 8)], 1);
    Dice({6});
    LayMinelets(8, 8);
    EXPECT_EQ(+FieldAt(8, 8)->turretFacing, 14) << "the same field grows by 10";
    EXPECT_EQ(+FieldAt(8, 8)->icon, 1426);
}

TEST_F(Minelets, StrengthRisesToThirtyAndAStrongerFieldKeepsItsStrength) {
    struct Row {
        int before, draw, after;
    };
    // 28 + 4 is cut to 30, 20 + 10 just reaches it and 20 + 7 stays below. The cap limits growth
    // only, so 45 is not pulled down to 30.
    for (const Row& r : {Row{28, 0, 30}, Row{20, 6, 30}, Row{20, 3, 27}, Row{30, 6, 30}, Row{45, 6, 45}}) {
        SCOPED_TRACE(r.before);
        Fresh();
        const int n = LOC_OBSTACLE_BASE + 3;
        PlaceLoc(n, 9, 9);
        gLoc[n].turretFacing = static_cast<int16_t>(r.before);
        Dice({r.draw});
        LayMinelets(9, 9);
        EXPECT_EQ(+gLoc[n].turretFacing, r.after);
        // FieldAt returns the lowest match, so a second record laid in one of the three slots
        // below would fail here.
        EXPECT_EQ(FieldAt(9, 9), &gLoc[n]);
    }
}

TEST_F(Minelets, NoneOnWireOpenWaterOrOffTheMapButOnABridge) {
    SetHex(5, 5, HEX_WATER);
    SetHex(6, 5, HEX_WATER | HEX_WOOD_BRIDGE);
    SetHex(7, 5, HEX_WATER | HEX_PAVED_ROAD);
    gWire[HexIndex(8, 5)] = 1;
    // Two draws for seven calls: only the bridge and the road over water take a field, so a
    // refused hex must not draw.
    Dice({0, 0});
    LayMinelets(5, 5);
    LayMinelets(6, 5);
    LayMinelets(7, 5);
    LayMinelets(8, 5);
    LayMinelets(0, 5);
    LayMinelets(-1, 5);
    LayMinelets(rules_test::kMapWidth + 3, 5);
    ExpectDiceUsed();
    EXPECT_EQ(FieldAt(5, 5), nullptr);
    EXPECT_NE(FieldAt(6, 5), nullptr);
    EXPECT_NE(FieldAt(7, 5), nullptr);
    EXPECT_EQ(FieldAt(8, 5), nullptr);
    EXPECT_EQ(FieldAt(0, 5), nullptr);
}

TEST_F(Minelets, DudsLayAFieldFourTimesInAHundred) {
    // The first call draws 95 and lays nothing. The second draws 96, the lowest value that lays,
    // then 0 for the strength.
    Dice({95, 96, 0});
    LayDudMinelets(4, 4);
    EXPECT_EQ(FieldAt(4, 4), nullptr);
    LayDudMinelets(4, 4);
    EXPECT_NE(FieldAt(4, 4), nullptr);
    ExpectDiceUsed();
}

TEST_F(Minelets, AClusterBombardmentLeavesItsDudsOnTheAimHexAndTakesOneRound) {
    int b = -1;
    // The scene rebuilds the whole state, so each run starts alike whatever its dice; b is
    // captured by reference for the checks after it.
    const Scene scene = [&](const std::vector<int32_t>& dice) {
        Fresh();
        ResetBombardmentState();
        b = Battery(kOffMapArtillery, -1, -1, 14, 10);
        gUnit[b].offMapNow = 1;
        gUnit[b].target = ORDER_CLUSTER;
        GiveWeapon(b, 0, gun, 20, 6);
        DiceThenLowest(dice);
        FireClusterBombardment(static_cast<int16_t>(b), 0, 14, 10);
    };
    // Every draw answers its lowest value but the dud draw after the announcement, which lays.
    RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, 99, "firing BOMBARDMENT"}});
    EXPECT_EQ(+gUnit[b].ammo[0][AMMO_AP], 5) << "one cluster round";
    EXPECT_EQ(+gUnit[b].ammo[0][AMMO_HE], 20);
    EXPECT_EQ(gClusterBurst, 0);
    ASSERT_NE(FieldAt(14, 10), nullptr) << "the duds lie on the aim hex";
    EXPECT_FALSE(gLastImpactHex.x == 14 && gLastImpactHex.y == 10) << "while the round landed elsewhere";
}

} // namespace
