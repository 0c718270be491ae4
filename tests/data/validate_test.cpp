// Repair of out-of-range values that a loaded file brought into the game state.
#include <cstring>
#include "data/loadrepair.h"
#include "data/units.h"
#include "data/validate.h"
#include "statefixture.h"

// The tests write bad values straight into the game state, as a damaged file would, and then run
// the repair. RepairLoadedGameState returns -1 if it refuses the map size and otherwise the number
// of values it changed. Its argument is the terrain put in place of unknown terrain.
class LoadedState : public GameStateTest {};

TEST_F(LoadedState, BadMapSizesRefuseTheFile) {
    // Width may be 20 to 160 and height 20 to 200, both ends included. The rows sit on these
    // limits and one step outside them.
    const struct {
        int x, y;
        bool ok;
    } sizes[] = {{19, 100, false}, {161, 100, false}, {100, 19, false}, {100, 201, false}, {0, 0, false},
                 {-5, 50, false},  {20, 20, true},    {160, 200, true}, {100, 100, true}};
    for (const auto& s : sizes) {
        EXPECT_EQ(IsLoadableMapSize(s.x, s.y), s.ok) << s.x << " x " << s.y;
        if (s.ok) continue;
        gMaxX = s.x;
        gMaxY = s.y;
        // 4000 is no possible target and an ordinary repair would reset it. That it survives shows
        // the size is checked before anything is changed.
        gUnit[0].target = 4000;
        EXPECT_EQ(RepairLoadedGameState(1), -1);
        EXPECT_EQ(+gUnit[0].target, 4000); // nothing changed
    }
    gMaxX = 20;
    gMaxY = 200;
    EXPECT_GE(RepairLoadedGameState(1), 0);
}

TEST_F(LoadedState, UnitAndFormationLinks) {
    gScenario.nation[1] = 11;
    // The values lie close to the limits on both sides. Slot 999 is kept while 1000 becomes -1,
    // and a link of -2 also becomes -1. The test never marks the unit as in use, so the repair has
    // to cover such records too.
    UnitRec& u = gUnit[3];
    u.side = 1;
    u.formation = 400;
    u.leader = 1000;
    u.carrier = -2;
    u.passenger = 999;
    u.crewOf = 32000;
    u.spotter = 0;
    u.target = 1005;
    u.status = 9;
    u.oobNation = 150;
    u.emblemNation = 100;
    u.weaponOob[2] = 200;
    // Targets have values of their own above the unit slots: 1000 is reset, but 1005 and 1006 are
    // kept. A plain limit at the last unit would lose them.
    gUnit[4].target = 1000;
    gUnit[5].target = 1006;
    gForm[7].template_ = 1000;
    gForm[7].hqUnit = 1000;
    gForm[7].higherHq = -1;
    gLeader[8].unit = -7;
    gLeader[8].nationRow = 99;
    gScenario.nation[0] = 120;
    EXPECT_GT(RepairLoadedGameState(1), 0);
    EXPECT_EQ(+u.formation, 0);
    EXPECT_EQ(+u.leader, -1);
    EXPECT_EQ(+u.carrier, -1);
    EXPECT_EQ(+u.passenger, 999);
    EXPECT_EQ(+u.crewOf, -1);
    EXPECT_EQ(+u.spotter, 0);
    EXPECT_EQ(+u.target, 1005);
    EXPECT_EQ(+gUnit[4].target, -1);
    EXPECT_EQ(+gUnit[5].target, 1006);
    EXPECT_EQ(+u.status, 0);
    EXPECT_EQ(+u.oobNation, 11); // the nation of its side
    EXPECT_EQ(+u.emblemNation, 100);
    EXPECT_EQ(+u.weaponOob[2], 0);
    EXPECT_EQ(+gForm[7].template_, 0);
    EXPECT_EQ(+gForm[7].hqUnit, -1);
    EXPECT_EQ(+gForm[7].higherHq, -1);
    EXPECT_EQ(+gLeader[8].unit, -1);
    EXPECT_EQ(+gLeader[8].nationRow, 0);
    EXPECT_EQ(+gScenario.nation[0], 0);
    // Every replacement must itself be a legal value, or the second pass would count it again.
    EXPECT_EQ(RepairLoadedGameState(1), 0); // a second pass finds nothing
}

TEST_F(LoadedState, MapLayersTextsAndHexes) {
    BlockAt(5, 5).text = 100;
    BlockAt(5, 6).text = 99;
    // Terrain numbers run from 0 to 598. So 599 and -1 are replaced by the base terrain 17, and
    // 598 stays.
    TerIdAt(6, 6) = 599;
    TerIdAt(6, 7) = -1;
    TerIdAt(6, 8) = 598;
    EdgeAt(7, 7).count = 7;
    // A text filled to its last character has no end mark, and reading it would run on into the
    // next one. The repair puts a 0 there.
    gMapText[4][63] = 'x';
    gWay[2].point[0] = {0, 5}; // on the border
    gWay[2].point[1] = {10, 10};
    // Both slots have kind 1 and differ mainly in 200 against 20. The 200 is off the map, so that
    // mission is cleared by setting its kind to 0.
    gExtraBlock.fireMission[9].slot[3] = {3, 200, 5, 1, {}};
    gExtraBlock.fireMission[9].slot[4] = {4, 20, 5, 1, {}};
    // Hex 0:0 is no place to arrive at, so the chance goes to 0 and the reinforcement cannot come.
    gUnit[2].reinforceTurn = 3;
    gUnit[2].reinforceX = 0;
    gUnit[2].reinforceY = 0;
    gUnit[2].reinforceChance = 80;
    TerIdAt(159, 199) = 32000; // the last hex of the storage, outside the map as well
    EXPECT_GT(RepairLoadedGameState(17), 0);
    EXPECT_EQ(+BlockAt(5, 5).text, 0);
    EXPECT_EQ(+BlockAt(5, 6).text, 99);
    EXPECT_EQ(+TerIdAt(6, 6), 17);
    EXPECT_EQ(+TerIdAt(6, 7), 17);
    EXPECT_EQ(+TerIdAt(6, 8), 598);
    EXPECT_EQ(+EdgeAt(7, 7).count, 0);
    EXPECT_EQ(gMapText[4][63], 0);
    EXPECT_EQ(+gWay[2].point[0].x, -1);
    EXPECT_EQ(+gWay[2].point[1].x, 10);
    EXPECT_EQ(+gExtraBlock.fireMission[9].slot[3].kind, 0);
    EXPECT_EQ(+gExtraBlock.fireMission[9].slot[4].kind, 1);
    EXPECT_EQ(+gUnit[2].reinforceChance, 0);
    EXPECT_EQ(+TerIdAt(159, 199), 17);
    // A base terrain that is no type itself gives the plain ground of a cleared map.
    TerIdAt(6, 6) = 700;
    // The earlier pass has repaired everything else, so the count is exactly 1.
    EXPECT_EQ(RepairLoadedGameState(-4), 1);
    EXPECT_EQ(+TerIdAt(6, 6), 1);
}

// The type and weapon slots of a unit index tables that only the order of battle fills: a file
// may bring anything in them, and a unit of neither side cannot take part at all.
TEST_F(LoadedState, TypeWeaponAndMovementSlotsAndTheSide) {
    // Three values before the repair and the three expected after it. Weapons are valid from 1 to
    // 499, types from 0 to 299 and movement classes from 0 to 8. Weapon 0 is therefore cleared
    // although type 0 is kept.
    const struct {
        int16_t weapon, unitType;
        uint8_t moveClass;
        int16_t weaponAfter, unitTypeAfter;
        uint8_t moveClassAfter;
    } rows[] = {
        {-1, -1, 0, -1, -1, 0},
        {1, 0, 8, 1, 0, 8},
        {499, 299, 3, 499, 299, 3},
        {0, 300, 9, -1, -1, gClassMobility[13]},
        {500, -2, 255, -1, -1, gClassMobility[13]},
        {-32768, 32767, 200, -1, -1, gClassMobility[13]},
    };
    for (const auto& r : rows) {
        UnitRec& u = gUnit[6];
        u.inUse = 1;
        u.side = 1;
        u.unitClass = 13;
        // Only slot 2 gets the value under test, so the repair has to look beyond the first
        // weapon.
        for (int i = 0; i < 4; ++i)
            u.weapon[i] = i == 2 ? r.weapon : -1;
        u.unitType = r.unitType;
        u.moveClass = r.moveClass;
        RepairLoadedGameState(1);
        EXPECT_EQ(+u.weapon[2], r.weaponAfter) << r.weapon;
        EXPECT_EQ(+u.unitType, r.unitTypeAfter) << r.unitType;
        EXPECT_EQ(+u.moveClass, r.moveClassAfter) << +r.moveClass;
        // The record was just repaired as part of the whole state, so the single-record repair
        // must accept it unchanged.
        EXPECT_EQ(RepairUnitRecord(u), 0) << "the same repair for a single record";
    }
    for (int side : {2, 255}) {
        // A good unit on the same hex, in the slot just before the bad one. Removing the bad unit
        // must leave it in use and on the map.
        MakeTestUnit(0, 7, 8);
        const int u = MakeTestUnit(0, 7, 8);
        gUnit[u].side = static_cast<uint8_t>(side);
        EXPECT_GT(RepairLoadedGameState(1), 0);
        EXPECT_EQ(+gUnit[u].inUse, 0) << side;
        EXPECT_EQ(+gLoc[u].x, -1);
        EXPECT_EQ(+gLoc[u - 1].x, 7) << "a unit of side 0 stays";
        EXPECT_EQ(+gUnit[u - 1].inUse, 1);
    }
}
