// Shell bursts and blast on scripted dice (draws not scripted answer their lowest value): the burst
// radius by warhead, kind and firer, the splinters on the units round the impact, the blast of an
// exploding load, fires and collapsing buildings, craters and rubble, and falling bridges.
#include <vector>

#include "data/locations.h"
#include "view/terrainedges.h"
#include "rules/fire/casualties.h"
#include "rules/fire/shellburst.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// What the burst passes on for one hit on a soft target.
struct SoftHitCall {
    int target, kill, warhead, attacker;
};
// Outside the fixture because the handler is a plain function; it is emptied before and after each
// test.
std::vector<SoftHitCall> gSoftHits;

// Only records the call and does nothing to the target, so a test can check the hits without
// casualty dice. The fourth argument is ignored.
void NoteSoftHit(int target, int kill, int warhead, int, int attacker) {
    gSoftHits.push_back({target, kill, warhead, attacker});
}

class ShellBurst : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        gSoftHits.clear();
        // The earlier handler is kept so that TearDown can put it back; the recorder would
        // otherwise stay installed for the tests that follow.
        previous = SetSoftHitHandler(NoteSoftHit);
        gScenario.turn = 1;
        gScenario.climate = 1;
        gScenario.zone = 1;
    }
    void TearDown() override {
        SetSoftHitHandler(previous);
        gSoftHits.clear();
        ShotTest::TearDown();
    }
    // The kill argument is the high-explosive entry, the one that the bursts below use.
    int Shell(int warhead, int cls = 2, int kill = 10) {
        return MakeWeapon({.name = "Shell",
                           .weaponClass = cls,
                           .warhead = warhead,
                           .pen = {10, 10, 0, 0},
                           .kill = {kill, 10, 0, 0},
                           .accuracy = 10,
                           .maxRange = 30});
    }
    // A rubble object on the hex, or -1.
    static int RubbleAt(int x, int y) {
        // Starts at the crater slots, so a unit on the hex, whose location lies at its own number,
        // is not taken for rubble. The lowest matching slot is returned.
        for (int n = LOC_CRATER_BASE; n < MAX_LOCS; ++n)
            if (gLoc[n].x == x && gLoc[n].y == y) return n;
        return -1;
    }
    SoftHitHandler previous = nullptr;
};

// Which of three squads, in the burst hex, one hex and two hexes away, the burst reaches.
TEST_F(ShellBurst, TheRadiusFollowsTheWarheadAndTheClusterBurst) {
    struct Case {
        int warhead;
        int cls;
        bool cluster;
        bool inHex, oneAway, twoAway;
    };
    // Each row places squads at distances 0, 1 and 2, so the three flags give the radius directly.
    // The last row has the largest warhead and the smallest reach, because the weapon class
    // overrides the warhead.
    const Case cases[] = {
        {3, 2, false, true, false, false},   // below 4 outside a cluster burst: the burst hex only
        {5, 2, false, true, true, false},    // (5 + 0) / 24 at least 1
        {10, 2, false, true, true, true},    // 2 for a warhead of 8 or more
        {3, 2, true, true, true, false},     // a cluster burst reaches at least one hex
        {20, 13, false, true, false, false}, // guided missiles burst only where they strike
    };
    for (const Case& c : cases) {
        // Suppression from an earlier row would count as being reached, so the units are built
        // anew.
        Fresh();
        MakeArsenal();
        // Fifteen hexes from the burst, so the shorter radius of a burst beside its firer plays no
        // part.
        const int firer = Tank(1, 25, 10);
        const int shell = Shell(c.warhead, c.cls);
        const int a = Squad(0, 10, 10), b = Squad(0, 11, 10), d = Squad(0, 12, 10);
        gClusterBurst = c.cluster ? 1 : 0;
        DiceThenLowest({});
        ApplyShellBurst(10, 10, -1, firer, shell, AMMO_HE);
        // Cleared at once, so the flag cannot carry over into the next row.
        gClusterBurst = 0;
        // Any suppression counts as being reached; how much there is does not matter here.
        EXPECT_EQ(gUnit[a].suppression > 0, c.inHex) << "warhead " << c.warhead << " class " << c.cls;
        EXPECT_EQ(gUnit[b].suppression > 0, c.oneAway) << "warhead " << c.warhead << " class " << c.cls;
        EXPECT_EQ(gUnit[d].suppression > 0, c.twoAway) << "warhead " << c.warhead << " class " << c.cls;
    }
}

TEST_F(ShellBurst, ABurstBesideItsOwnFirerLosesAHexOfRadius) {
    for (const bool besideFirer : {false, true}) {
        Fresh();
        MakeArsenal();
        const int firer = Tank(1, besideFirer ? 9 : 25, 10);
        const int shell = Shell(10);
        // The squad stands exactly at the radius of 2 for warhead 10, so losing a single hex
        // leaves it out.
        const int far = Squad(0, 12, 10);
        DiceThenLowest({});
        ApplyShellBurst(10, 10, -1, firer, shell, AMMO_HE);
        EXPECT_EQ(gUnit[far].suppression > 0, !besideFirer) << "firer beside the burst " << besideFirer;
    }
}

TEST_F(ShellBurst, EveryUnitInTheBurstHexGetsTheBaseSuppression) {
    const int firer = Tank(1, 25, 10);
    // A warhead of 3 keeps the burst to its own hex, so no neighbouring hex is involved.
    const int shell = Shell(3, 2, 12);
    const int a = Squad(0, 10, 10), b = Squad(0, 10, 10);
    // No draw can be below a morale of 0, so the steadiness test fails for both squads.
    gUnit[a].morale = gUnit[b].morale = 0; // no halving of the suppression
    DiceThenLowest({});
    ApplyShellBurst(10, 10, -1, firer, shell, AMMO_HE);
    // Kill value 12: a base suppression of 6 for each, whichever slot comes first.
    EXPECT_GE(+gUnit[a].suppression, 6);
    EXPECT_GE(+gUnit[b].suppression, 6);
}

TEST_F(ShellBurst, TheTargetTheFirerAndPassengersAreLeftOut) {
    // The firer stands beside the burst, which cuts the radius from 2 to 1. That still covers its
    // hex, so it is spared for being the firer and not for its distance.
    const int firer = Tank(1, 11, 10);
    const int shell = Shell(10);
    const int target = Squad(0, 10, 10);
    const int offMap = Squad(0, 10, 10);
    // This squad has map coordinates in the burst hex; only the flag tells that it is not there.
    gUnit[offMap].offMapNow = 1;
    const int waiting = Squad(0, 10, 10);
    gUnit[waiting].reinforceTurn = 3;
    DiceThenLowest({});
    ApplyShellBurst(10, 10, target, firer, shell, AMMO_HE);
    for (const int u : {firer, target, offMap, waiting})
        EXPECT_EQ(+gUnit[u].suppression, 0) << "unit " << u;
    // The splinter flag must not stay set once the burst is over.
    EXPECT_EQ(+gSplinterBurst, 0);
}

TEST_F(ShellBurst, SabotRoundsAndBadWeaponsDoNothing) {
    const int firer = Tank(1, 25, 10);
    const int a = Squad(0, 10, 10);
    DiceThenLowest({});
    // The four calls are a sabot round, weapon number 0, an unused weapon number and a bad
    // ammunition kind. One squad in the burst hex serves for all of them, since none may touch it.
    ApplyShellBurst(10, 10, -1, firer, Shell(10), AMMO_SABOT);
    ApplyShellBurst(10, 10, -1, firer, 0, AMMO_HE);
    ApplyShellBurst(10, 10, -1, firer, 777, AMMO_HE);
    ApplyShellBurst(10, 10, -1, firer, Shell(10), 7);
    EXPECT_EQ(+gUnit[a].suppression, 0);
    // The refusals have to come before the first draw, or they would shift the dice of whatever
    // follows.
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(ShellBurst, AStruckSquadTakesTheKillValueOfTheBurst) {
    // Declared outside the lambda because the checks after the run need the numbers.
    int firer = -1, squad = -1;
    // The first struck roll at distance 2 answers 98; every other draw its lowest.
    RunPlanned(
        [&](const std::vector<int32_t>& dice) {
            // The whole scene and the recorded hits are reset inside the lambda, so a repeated run
            // starts from the same state and its hits do not add up.
            Fresh();
            MakeArsenal();
            gSoftHits.clear();
            firer = Tank(1, 25, 10);
            const int shell = Shell(10, 2, 12);
            squad = Squad(0, 12, 10);
            gUnit[squad].hexesMoved = 1; // moving: not the halving of a squad lying still
            DiceThenLowest(dice);
            ApplyShellBurst(10, 10, -1, firer, shell, AMMO_HE);
        },
        {{CALL_RANDOM_BELOW, 99, 0, 98}});
    // Stops the test when no hit was recorded, since the lines below read the first entry.
    ASSERT_EQ(gSoftHits.size(), 1u);
    EXPECT_EQ(gSoftHits[0].target, squad);
    // The full kill value of the shell arrives, even at two hexes.
    EXPECT_EQ(gSoftHits[0].kill, 12);
    EXPECT_EQ(gSoftHits[0].warhead, 10);
    EXPECT_EQ(gSoftHits[0].attacker, firer);
}

TEST_F(ShellBurst, TheTerrainChangesByWarheadInSoManyImpactsOutOfAHundred) {
    struct Case {
        int warhead, changed;
    };
    // Warheads 48 and 60 give the same 98, so beyond some size a larger warhead no longer helps
    // and two rolls in a hundred still change nothing.
    for (const Case c : {Case{6, 19}, Case{7, 29}, Case{48, 98}, Case{60, 98}}) {
        int changed = 0;
        // Each roll from 0 to 99 is played once, so the count is an exact percentage and not a
        // sample.
        for (int roll = 0; roll < 100; ++roll) {
            // The crater and the hole flag of the last roll must go first, or an unchanged hex
            // would be counted again.
            RemoveLoc(LOC_CRATER_BASE);
            SetHex(10, 10, 0);
            DiceThenLowest({roll});
            BlastHexTerrain(10, 10, c.warhead);
            if (Hex(10, 10).flags & HEX_HOLE) ++changed;
        }
        EXPECT_EQ(changed, c.changed) << "warhead " << c.warhead;
    }
}

TEST_F(ShellBurst, CratersGrowByStageAndBuildingsLeaveRubble) {
    DiceThenLowest({99, 1, 1}); // terrain changed; a new large crater of the first variant, stage 0
    BlastHexTerrain(10, 10, 20);
    const int slot = RubbleAt(10, 10);
    // The first crater takes the first free slot; the test stops here if there is none, because
    // the slot is used as an index.
    ASSERT_EQ(slot, LOC_CRATER_BASE);
    EXPECT_EQ(+gLoc[slot].turretFacing, 1);
    EXPECT_EQ(+gLoc[slot].icon, 1212 + 188);
    // For a crater the side field holds the stage and not an owner: it goes from 1 to 2 with the
    // second blast, as the icon moves from 1212 to 1213.
    EXPECT_EQ(+gLoc[slot].side, 1);
    EXPECT_TRUE(Hex(10, 10).flags & HEX_HOLE);
    // Only the terrain roll is scripted, because the size and variant were settled when the crater
    // was made.
    DiceThenLowest({99});
    BlastHexTerrain(10, 10, 20); // the same object, one stage on
    EXPECT_EQ(+gLoc[slot].icon, 1213 + 188);
    EXPECT_EQ(+gLoc[slot].side, 2);
    EXPECT_EQ(RubbleAt(11, 10), -1);

    SetHex(12, 10, HEX_BUILDING);
    DiceThenLowest({99, 1}); // terrain changed, the kind roll; then no ruin icon
    BlastHexTerrain(12, 10, 99);
    const int ruin = RubbleAt(12, 10);
    ASSERT_GE(ruin, 0);
    // A ruin is told from a crater by its value of 5 in the turret facing.
    EXPECT_EQ(+gLoc[ruin].turretFacing, 5);
    EXPECT_EQ(+gLoc[ruin].icon, 1302 + 158);
    EXPECT_EQ(+gLoc[ruin].side, 5);
}

TEST_F(ShellBurst, NoRubbleOnWaterOrWhenEverySlotIsTaken) {
    SetHex(10, 10, HEX_STREAM);
    DiceThenLowest({});
    BlastHexTerrain(10, 10, -1);
    EXPECT_EQ(RubbleAt(10, 10), -1);
    // Fills every rubble slot with objects on another hex, so there is none left for the blast.
    for (int n = LOC_CRATER_BASE; n < MAX_LOCS; ++n)
        PlaceLoc(n, 5, 5);
    DiceThenLowest({});
    BlastHexTerrain(12, 10, -1);
    // Without a slot the hex does not get the hole flag either, so flag and object stay in step.
    EXPECT_FALSE(Hex(12, 10).flags & HEX_HOLE);
    EXPECT_EQ(RubbleAt(12, 10), -1);
    // Empties the slots again, so that no rubble is left behind by this test.
    for (int n = LOC_CRATER_BASE; n < MAX_LOCS; ++n)
        RemoveLoc(n);
}

TEST_F(ShellBurst, AFallingWoodenBridgeTakesEveryUnitOnItAndBreaksItsTiles) {
    const int first = Squad(0, 10, 10);
    // Makes sure that unit 0 is on the bridge, the number a loop or a test for a missing unit
    // would most easily pass over.
    ASSERT_EQ(first, 0);
    const int tank = Tank(0, 10, 10);
    const int beside = Squad(0, 11, 10);
    // The road runs over the bridge, so its flag must go with it; only the stream is left
    // afterwards.
    SetHex(10, 10, HEX_WOOD_BRIDGE | HEX_STREAM | HEX_SECONDARY_ROAD);
    RoadAt(10, 10) = RailTileId(974);
    PavedAt(10, 10) = RailTileId(977); // outside the bridge pieces: stays
    DiceThenLowest({99, 0});           // terrain changed, the bridge falls
    BlastHexTerrain(10, 10, 20);
    EXPECT_EQ(+gUnit[first].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[tank].status, UNIT_DESTROYED);
    EXPECT_NE(+gUnit[beside].status, UNIT_DESTROYED);
    EXPECT_EQ(+Hex(10, 10).flags, HEX_STREAM);
    // The broken piece is found by moving the tile number on by 6. The other tile is not a bridge
    // piece and must keep its number.
    EXPECT_EQ(RoadAt(10, 10), RailTileId(974) + 6);
    EXPECT_EQ(PavedAt(10, 10), RailTileId(977));
    // The hex is water once the bridge is gone, so no rubble is laid.
    EXPECT_EQ(RubbleAt(10, 10), -1);
    EXPECT_TRUE(LineContains("Destroyed ****"));
}

TEST_F(ShellBurst, AStoneRailBridgeShiftsBothPiecesOfItsTiles) {
    SetHex(10, 10, HEX_STONE_BRIDGE | HEX_WATER | HEX_RAILWAY);
    // Both tiles carry an offset of 8250 that must survive the change. The shift differs by piece,
    // 6 for the first and 8 for the second.
    RoadAt(10, 10) = static_cast<int16_t>(RailTileId(1026) + 8250);
    PavedAt(10, 10) = static_cast<int16_t>(RailTileId(1030) + 8250);
    DiceThenLowest({99, 0});
    BlastHexTerrain(10, 10, 8);
    // The railway flag goes with the bridge, just as the road flag does on a wooden one.
    EXPECT_EQ(+Hex(10, 10).flags, HEX_WATER);
    EXPECT_EQ(RoadAt(10, 10), RailTileId(1026) + 8250 + 6);
    EXPECT_EQ(PavedAt(10, 10), RailTileId(1030) + 8250 + 8);
}

TEST_F(ShellBurst, ABuildingOnARoadStandsButItsNeighboursMayFall) {
    const int16_t ruinTile = 500;
    SetHex(10, 10, HEX_BUILDING);
    // The road layer is already in use, so the building cannot put its ruin tile there and stands,
    // although the collapse roll succeeds.
    RoadAt(10, 10) = 300;
    PavedAt(10, 10) = ruinTile;
    SetHex(11, 10, HEX_BUILDING);
    // This neighbour has a ruin tile waiting and a free road layer, the two things that the other
    // two buildings lack between them.
    PavedAt(11, 10) = ruinTile;
    SetHex(9, 10, HEX_WOOD_BUILDING); // no ruin tile waiting: stands
    const int shell = Shell(20);
    // No fire (189 of 190), the collapse roll succeeds; the neighbour rolls answer lowest.
    DiceThenLowest({189, 0});
    ApplyImpactToHex(10, 10, shell, 0);
    EXPECT_TRUE(Hex(10, 10).flags & HEX_BUILDING);
    EXPECT_EQ(RubbleAt(10, 10), -1);
    EXPECT_FALSE(Hex(11, 10).flags & HEX_BUILDING);
    EXPECT_TRUE(Hex(11, 10).flags & HEX_ROUGH);
    // The ruin tile moves from the paved layer to the road layer as the building becomes rough
    // ground.
    EXPECT_EQ(RoadAt(11, 10), ruinTile);
    ASSERT_GE(RubbleAt(11, 10), 0);
    EXPECT_EQ(+gLoc[RubbleAt(11, 10)].turretFacing, 5);
    EXPECT_TRUE(Hex(9, 10).flags & HEX_WOOD_BUILDING);
}

TEST_F(ShellBurst, ABuildingWithItsRuinTileFallsAndBringsNeighboursDown) {
    SetHex(10, 10, HEX_WOOD_BUILDING);
    PavedAt(10, 10) = 500;
    SetHex(11, 10, HEX_BUILDING);
    // A different tile number from the first building, so the checks can tell whose ruin was laid
    // where.
    PavedAt(11, 10) = 501;
    const int shell = Shell(20);
    // A wooden building has its own fire roll, so 149 is the answer for no fire here, where the
    // other kind needs 189.
    DiceThenLowest({149, 0}); // no fire; the wooden building falls
    ApplyImpactToHex(10, 10, shell, 0);
    EXPECT_FALSE(Hex(10, 10).flags & HEX_WOOD_BUILDING);
    EXPECT_TRUE(Hex(10, 10).flags & HEX_ROUGH);
    EXPECT_EQ(RoadAt(10, 10), 500);
    EXPECT_FALSE(Hex(11, 10).flags & HEX_BUILDING);
    EXPECT_EQ(RoadAt(11, 10), 501);
}

TEST_F(ShellBurst, TheLargeStandardExplosionSetsEveryHexBurning) {
    // Building, trees and open ground are tried in turn, because each could have its own chance of
    // fire; here all of them must burn.
    for (const uint32_t flags : {uint32_t{HEX_BUILDING}, uint32_t{HEX_TREES}, uint32_t{0}}) {
        SetHex(10, 10, flags);
        // Smoke from the previous pass would hide a hex that failed to catch fire.
        Hex(10, 10).smoke = 0;
        DiceThenLowest({});
        ApplyImpactToHex(10, 10, 999, 1);
        EXPECT_EQ(+Hex(10, 10).smoke, SMOKE_BURNING) << "flags " << flags;
        // The burning tile is one of 36 from 8020 on; the test accepts any of them and does not
        // fix which one is picked.
        EXPECT_GE(SmokeTileAt(10, 10), 8020);
        EXPECT_LT(SmokeTileAt(10, 10), 8020 + 36);
    }
}

TEST_F(ShellBurst, IncendiariesBurnOrSmokeByTheirChance) {
    const int napalm = Shell(20, 8);
    struct Case {
        uint32_t flags;
        int roll;
        bool burns;
    };
    // Warhead 20: 30, + 10 for trees.
    for (const Case c :
         {Case{0, 30, true}, Case{0, 31, false}, Case{HEX_TREES, 40, true}, Case{HEX_TREES, 41, false}}) {
        // The chance includes its limit: 30 burns open ground and 31 does not, and trees move the
        // limit to 40.
        SetHex(10, 10, c.flags);
        Hex(10, 10).smoke = 0;
        DiceThenLowest({c.roll});
        ApplyImpactToHex(10, 10, napalm, 0);
        EXPECT_EQ(Hex(10, 10).smoke == SMOKE_BURNING, c.burns) << "roll " << c.roll << " flags " << c.flags;
        if (!c.burns) {
            // A failed fire roll is not without effect, since the hex is left with smoke of 15.
            EXPECT_EQ(+Hex(10, 10).smoke, 15);
        }
    }
}

TEST_F(ShellBurst, ImpactsOffThePlayableMapOrInAClusterBurstDoNothing) {
    // Column 0 can be stored and read but lies outside the playable map, so the building there
    // must not catch fire.
    SetHex(0, 10, HEX_BUILDING);
    DiceThenLowest({});
    ApplyImpactToHex(0, 10, 999, 1);
    // These coordinates lie far outside the map, so they have to be refused before they are used
    // as an index.
    ApplyImpactToHex(-3, 500, 999, 1);
    EXPECT_EQ(+Hex(0, 10).smoke, 0);
    gClusterBurst = 1;
    // A good hex with the same explosion that burns it elsewhere, so the cluster burst flag alone
    // stops it.
    ApplyImpactToHex(10, 10, 999, 1);
    EXPECT_EQ(+Hex(10, 10).smoke, 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

TEST_F(ShellBurst, AnExplodingLoadBlastsTheUnitsAroundItButNotItselfOrAircraft) {
    // The units stand 1, 2 and 4 hexes from the load. The aircraft shares the hex of the nearest
    // squad, so distance cannot be what spares it.
    const int source = Tank(0, 10, 10);
    const int near = Squad(0, 11, 10);
    const int farther = Squad(0, 12, 10);
    const int outside = Squad(0, 14, 10);
    const int plane = Plane(1, 11, 10);
    // Every roll of 99 answers 98: each squad in reach is suppressed, only the one beside the load
    // is hit, with the fixed blast of warhead 48 and kill value 96.
    RunPlanned(
        [&](const std::vector<int32_t>& dice) {
            gSoftHits.clear();
            for (const int u : {near, farther, outside, plane}) {
                // The units are made once outside the lambda, so what an earlier run did to them
                // has to be undone here.
                gUnit[u].suppression = 0;
                gUnit[u].status = UNIT_READY;
            }
            DiceThenLowest(dice);
            BlastRoundHex(10, 10, source);
        },
        {{CALL_RANDOM_BELOW, 99, kEvery, 98}});
    // One hit for two suppressed squads: the blast shakes units further out than it wounds them.
    ASSERT_EQ(gSoftHits.size(), 1u);
    EXPECT_EQ(gSoftHits[0].target, near);
    EXPECT_EQ(gSoftHits[0].kill, 96);
    EXPECT_EQ(gSoftHits[0].warhead, 48);
    EXPECT_EQ(gSoftHits[0].attacker, source);
    EXPECT_GT(+gUnit[near].suppression, 0);
    EXPECT_GT(+gUnit[farther].suppression, 0);
    EXPECT_EQ(+gUnit[outside].suppression, 0);
    EXPECT_EQ(+gUnit[plane].suppression, 0);
    // The unit whose load explodes is given as the source and is not destroyed by its own blast
    // here.
    EXPECT_NE(+gUnit[source].status, UNIT_DESTROYED);
}

} // namespace
