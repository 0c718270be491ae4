// The carry-over of a user campaign's force into a node's battle, and the auxiliaries, crews and
// wrecks between battles, on small fixtures of units written as node battle files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "campaign/usercamp.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "platform/files.h"
#include "support/toolkitfixture.h"

namespace {

// Most tests here fill the global tables, write them as a node file, fill them again as the
// campaign's force and then load the node over it. The order matters, because both helpers work in
// the same tables.
class UserCarryTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        MakeGameFolder("campaigns");
        gMaxX = 40;
        gMaxY = 40;
        gCampNum = 3;
        gSkipAuxCarry = 0;
    }
    void TearDown() override {
        // Repeated here because a failed ASSERT can leave a test while the flag is still 1.
        gSkipAuxCarry = 0;
        ResetGameState();
        ToolkitTest::TearDown();
    }
    // A unit of the side in the slot, named after its tag, with its leader record named alike.
    static void PutUnit(int u, int side, const char* tag, int formation, int x, int y, uint8_t aux = 0) {
        UnitRec& unit = gUnit[u];
        unit = UnitRec{};
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(side);
        std::snprintf(unit.name, sizeof unit.name, "%s", tag);
        unit.formation = static_cast<int16_t>(formation);
        unit.leader = static_cast<int16_t>(u);
        // No link is -1; a zero would point to unit 0, which is a real slot.
        unit.carrier = unit.passenger = unit.crewOf = -1;
        unit.auxMark = aux;
        unit.men = 4;
        gLeader[u] = LeaderRec{};
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "L%s", tag);
        gLeader[u].unit = static_cast<int16_t>(u);
        gLoc[u].x = static_cast<int16_t>(x);
        gLoc[u].y = static_cast<int16_t>(y);
        gLoc[u].side = static_cast<int16_t>(side);
        // Units of one formation write the same record again with the same values, so the order of
        // the calls does not matter as long as a formation has one side.
        if (IsFormSlot(formation)) {
            gForm[formation].inUse = 1;
            gForm[formation].side = static_cast<int16_t>(side);
            std::snprintf(gForm[formation].name, sizeof gForm[formation].name, "F%d", formation);
        }
        // The count is one past the highest slot used and only grows here: after slot 700 it is
        // 701, and adding slot 9 leaves it there.
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
    }
    static void ClearUnits() {
        std::memset(gUnit, 0, sizeof gUnit);
        std::memset(gLeader, 0, sizeof gLeader);
        std::memset(gForm, 0, sizeof gForm);
        // A cleared location needs -1, since 0 would be a coordinate. The loop covers the whole
        // table, including the dug-in markers stored from LOC_DUGIN_BASE on.
        for (LocRec& l : gLoc) {
            l = LocRec{};
            l.x = l.y = -1;
        }
        gUnitCount = 0;
    }
    // Writes the present tables as the node's battle file of campaign slot 2.
    static void WriteNode(int node) { ASSERT_EQ(WriteGameFile(GAMEFILE_CAMPAIGN, 2, node, nullptr), 1); }
    // The node's file: side 1 in slots 5 and 700 (700 carries 5, and 5 is the crew of 700), a
    // side-0 unit of the scenario and two auxiliaries, a header of its own.
    static void WriteEnemyNode(int node) {
        // The slots are far apart and linked to each other, so a load that packs the units without
        // translating their links shows up at once.
        ClearUnits();
        PutUnit(5, 1, "E5", 30, 30, 10);
        PutUnit(700, 1, "E700", 31, 31, 11);
        gUnit[5].carrier = 700;
        gUnit[5].crewOf = 700;
        gUnit[700].passenger = 5;
        gLoc[LOC_DUGIN_BASE + 700].x = 31;
        gLoc[LOC_DUGIN_BASE + 700].y = 11;
        // The last argument is the auxiliary mark. Marks 1 and 2 make A12 and A13 auxiliaries; the
        // 3 of S9 does not, so S9 is loaded only for a fixed start.
        PutUnit(9, 0, "S9", 50, 3, 3);
        PutUnit(12, 0, "A12", 51, 4, 4, 1);
        PutUnit(13, 0, "A13", 51, 5, 5, 2);
        // These header values differ from the ones MakeCoreForce sets, so each field checked after
        // a load tells whether it came from the file or from the campaign.
        gScenario.results[3] = 77;
        gScenario.score[0] = 999;
        gScenario.nation[0] = 40;
        gScenario.nation[1] = 41;
        gScenario.mapEdge[0] = 1;
        gScenario.campSettings[2] = 123;
        gScenario.menLost[0] = 55;
        gScenario.lossesTotal[1][4] = 66;
        gScenario.location = 500;
        // The file's units and header stay in the tables after the writing, so MakeCoreForce or
        // ClearUnits has to follow before a load.
        WriteNode(node);
    }
    // The campaign's force before the load: 40 side-0 units in slots 3, 6 .. 120, ten to a
    // formation 10..13, and the campaign's header.
    static void MakeCoreForce() {
        ClearUnits();
        // Core unit k sits in slot 3 + 3k: k = 0 in slot 3, k = 39 in slot 120 with formation 10 +
        // 39 / 10 = 13. The gaps make the packing into slots 0 to 39 visible.
        for (int k = 0; k < 40; ++k) {
            char tag[8];
            std::snprintf(tag, sizeof tag, "C%d", k);
            PutUnit(3 + 3 * k, 0, tag, 10 + k / 10, 2, 2 + k % 20);
        }
        gUnit[6].passenger = 9; // core unit 1 carries core unit 2
        gUnit[9].carrier = 6;
        // Slot 12 is core unit 3, and slot 600 is empty in this force, so the load has to cut this
        // link instead of translating it.
        gUnit[12].carrier = 600; // a unit that is not carried
        // Clears what WriteEnemyNode left in the header. The enemy's nation stays 0 here, so the
        // 41 expected after a load can only come from the file.
        gScenario = ScenarioRec{};
        gScenario.results[3] = 4;
        gScenario.results[4] = 2;
        gScenario.results[13] = 1;
        gScenario.results[1] = 8;
        gScenario.score[0] = 321;
        gScenario.score[1] = 123;
        gScenario.nation[0] = 12;
        gScenario.campSettings[2] = 7;
        gScenario.menLost[0] = 5;
        gScenario.lossesTotal[1][4] = 6;
        gScenario.location = 3;
        gMoney = 4321;
        gMineBuy = 17;
    }
};

TEST_F(UserCarryTest, TheCoreForceTakesDenseSlotsWithItsLeadersAndRenumberedFormations) {
    WriteEnemyNode(0);
    MakeCoreForce();
    ASSERT_TRUE(CarryOverUserCampaignForce(2, 0, 0));
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        char tag[8];
        std::snprintf(tag, sizeof tag, "C%d", k);
        EXPECT_STREQ(gUnit[k].name, tag);
        // The unary plus turns small integer fields into int, so that a failing check prints a
        // number and not a character.
        EXPECT_EQ(+gUnit[k].side, 0);
        EXPECT_EQ(+gUnit[k].leader, k);
        EXPECT_EQ(+gLeader[k].unit, k);
        // Compares only the first characters, "LC12" for k = 12, and ignores whatever follows them
        // in the leader's name.
        EXPECT_EQ(std::string(gLeader[k].name).substr(0, 1 + std::strlen(tag)), std::string("L") + tag);
        // Formations 10 to 13 become 0 to 3 in their old order, so unit 23 is in formation 2.
        EXPECT_EQ(+gUnit[k].formation, k / 10);
        EXPECT_EQ(+gFormCon[k / 10], 0);
    }
    EXPECT_EQ(+gUnit[1].passenger, 2) << "links inside the core force follow it";
    EXPECT_EQ(+gUnit[2].carrier, 1);
    EXPECT_EQ(+gUnit[3].carrier, -1) << "a link to a unit that was not carried";
    // Node 0 takes no auxiliaries and no side-0 unit of the scenario: side 1 follows at once.
    EXPECT_STREQ(gUnit[40].name, "E5");
    // The file's slots 5 and 700 keep their order and follow the 40 core units as 40 and 41. The
    // links between them must therefore read 41 and 40.
    EXPECT_STREQ(gUnit[41].name, "E700");
    EXPECT_EQ(+gUnit[42].inUse, 0);
    EXPECT_EQ(+gUnit[40].carrier, 41);
    EXPECT_EQ(+gUnit[40].crewOf, 41) << "side 1's crew links are translated too";
    EXPECT_EQ(+gUnit[41].passenger, 40);
    EXPECT_EQ(+gLoc[41].x, 31);
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + 41].x, 31) << "the dug-in marker moves with its unit";
    EXPECT_EQ(+gLoc[LOC_DUGIN_BASE + 700].x, -1) << "and leaves no marker behind";
    // gFormCon holds the side of each formation; the core's four have 0 above.
    EXPECT_EQ(gFormCon[gUnit[40].formation], 1);
    // 40 core units and two of side 1, without gaps.
    EXPECT_EQ(+gUnitCount, 42);
    // The campaign's header fields survive, the rest comes from the file.
    EXPECT_EQ(+gScenario.results[3], 4);
    EXPECT_EQ(+gScenario.results[4], 2);
    EXPECT_EQ(+gScenario.results[13], 1);
    EXPECT_EQ(+gScenario.score[0], 321);
    EXPECT_EQ(+gScenario.score[1], 123);
    EXPECT_EQ(+gScenario.nation[0], 12);
    // The nations are split: side 0 keeps the campaign's 12 over the file's 40, while side 1 takes
    // the file's 41.
    EXPECT_EQ(+gScenario.nation[1], 41);
    EXPECT_EQ(+gScenario.campSettings[2], 7);
    EXPECT_EQ(+gScenario.menLost[0], 5);
    EXPECT_EQ(+gScenario.lossesTotal[1][4], 6);
    EXPECT_EQ(+gScenario.location, 3);
    EXPECT_EQ(+gScenario.mapEdge[1], 0);
    EXPECT_EQ(+gMoney, 4321);
    EXPECT_EQ(+gMineBuy, 17);
    // The campaign's mine purchase is also copied to side 0's entry in the second table.
    EXPECT_EQ(+gMineBuy2[0], 17);
}

TEST_F(UserCarryTest, LaterNodesAddTheirAuxiliariesOnceAndAFixedStartTakesTheFilesSideZero) {
    WriteEnemyNode(3);
    MakeCoreForce();
    ASSERT_TRUE(CarryOverUserCampaignForce(2, 3, 0));
    EXPECT_STREQ(gUnit[40].name, "A12");
    EXPECT_STREQ(gUnit[41].name, "A13");
    // Both auxiliaries share formation 51 in the file, which becomes the first number after the
    // core's 0 to 3. S9 is left out, so side 1 starts at slot 42.
    EXPECT_EQ(+gUnit[40].formation, 4) << "the auxiliaries' formation follows the core's four";
    EXPECT_EQ(+gForm[4].number, 4);
    EXPECT_EQ(+gFormCon[4], 0);
    EXPECT_STREQ(gUnit[42].name, "E5");

    // The first load has packed and extended the tables, so the force is built anew; the node file
    // on disk is unchanged and can be read again.
    MakeCoreForce();
    gSkipAuxCarry = 1;
    ASSERT_TRUE(CarryOverUserCampaignForce(2, 3, 0));
    gSkipAuxCarry = 0;
    EXPECT_STREQ(gUnit[40].name, "E5") << "the second carry-over adds no auxiliaries";

    // A fixed start: the file's own non-auxiliary side-0 units become the core force.
    ClearUnits();
    // No core force is needed now. S9 takes slot 0 and its formation 50 becomes 0; the auxiliaries
    // follow in slots 1 and 2 with formation 51 as 1, and E5 comes next in slot 3.
    ASSERT_TRUE(CarryOverUserCampaignForce(2, 3, 1));
    EXPECT_STREQ(gUnit[0].name, "S9");
    EXPECT_EQ(+gUnit[0].isCore, 1);
    EXPECT_EQ(+gUnit[0].reinforceTurn, 0);
    EXPECT_EQ(+gUnit[0].formation, 0);
    EXPECT_STREQ(gUnit[1].name, "A12");
    EXPECT_EQ(+gUnit[1].formation, 1);
    EXPECT_STREQ(gUnit[3].name, "E5");
}

TEST_F(UserCarryTest, AFileThatCannotBeReadOrWouldOverfillTheTablesChangesNothing) {
    MakeCoreForce();
    // A byte copy of the whole table, so a change in any slot is noticed and not only one in the
    // 40 used.
    std::vector<uint8_t> units(sizeof gUnit);
    std::memcpy(units.data(), gUnit, sizeof gUnit);
    const ScenarioRec header = gScenario;
    EXPECT_FALSE(CarryOverUserCampaignForce(2, 9, 0)) << "no such node file";
    EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0);
    EXPECT_EQ(std::memcmp(&header, &gScenario, sizeof header), 0);
    EXPECT_EQ(+gMoney, 4321);

    // 990 side-1 units in the file and 40 core units: past 1000.
    ClearUnits();
    // 990 + 40 = 1030 units, more than the 1000 slots. Either force alone would fit, so only the
    // sum can cause the refusal.
    for (int u = 0; u < 990; ++u)
        PutUnit(u, 1, "E", 300, 30, 1 + u % 30);
    WriteNode(4);
    MakeCoreForce();
    // Taken again after the rebuild, because the tables held the 990 enemy units in between. The
    // earlier header copy still serves, as MakeCoreForce sets the same header each time.
    std::memcpy(units.data(), gUnit, sizeof gUnit);
    std::vector<uint8_t> locs(sizeof gLoc);
    std::memcpy(locs.data(), gLoc, sizeof gLoc);
    EXPECT_FALSE(CarryOverUserCampaignForce(2, 4, 0));
    EXPECT_EQ(std::memcmp(units.data(), gUnit, sizeof gUnit), 0);
    // The locations are compared as well, since a load that gave up halfway could have moved units
    // on the map before it failed.
    EXPECT_EQ(std::memcmp(locs.data(), gLoc, sizeof gLoc), 0);
    EXPECT_EQ(std::memcmp(&header, &gScenario, sizeof header), 0);
}

// Unmarked units stay where they are, mark 1 leaves the map and mark 2 goes to its reinforcement
// hex. Riders go off the map with their carrier on it, and a unit with a later arrival turn is not
// touched.
TEST_F(UserCarryTest, AuxiliariesArePlacedByTheirMark) {
    ClearUnits();
    PutUnit(0, 0, "HQ", 0, 2, 2);
    PutUnit(1, 0, "Aux", 0, 3, 3, 1);
    PutUnit(2, 0, "Fix", 0, 4, 4, 2);
    gUnit[2].reinforceX = 17;
    gUnit[2].reinforceY = 9;
    PutUnit(3, 0, "Truck", 0, 5, 5, 2);
    gUnit[3].reinforceX = 20;
    gUnit[3].reinforceY = 21;
    // The passengers form a chain, truck to Rider1 to Rider2, while both riders name the truck as
    // their carrier. They have mark 2 themselves and must still not be placed on a hex of their
    // own.
    gUnit[3].passenger = 4;
    PutUnit(4, 0, "Rider1", 0, 5, 5, 2);
    gUnit[4].carrier = 3;
    gUnit[4].passenger = 5;
    PutUnit(5, 0, "Rider2", 0, 5, 5, 2);
    gUnit[5].carrier = 3;
    PutUnit(6, 0, "Late", 0, 6, 6, 1);
    gUnit[6].reinforceTurn = 4;
    PlaceAuxiliaryUnits(1);
    const struct {
        int unit, x, y, hidden;
    } shown[] = {{0, 2, 2, 0},   {1, -1, -1, 0}, {2, 17, 9, 0}, {3, 20, 21, 0},
                 {4, -1, -1, 0}, {5, -1, -1, 0}, {6, 6, 6, 0}};
    for (const auto& c : shown) {
        SCOPED_TRACE(gUnit[c.unit].name);
        EXPECT_EQ(+gLoc[c.unit].x, c.x);
        EXPECT_EQ(+gLoc[c.unit].y, c.y);
        EXPECT_EQ(+gLoc[c.unit].hidden, c.hidden);
    }
    // Works on the result of the first call: the units placed at (17, 9) and (20, 21) are now
    // hidden, and the unmarked HQ stays visible.
    PlaceAuxiliaryUnits(0);
    EXPECT_EQ(+gLoc[2].hidden, 1) << "after the purchase the fixed auxiliaries are hidden";
    EXPECT_EQ(+gLoc[3].hidden, 1);
    EXPECT_EQ(+gLoc[0].hidden, 0);
}

TEST_F(UserCarryTest, CrewsAndWrecksLeaveTheMap) {
    ClearUnits();
    // The row number is also the unit's slot, so both loops below must walk the table in the same
    // order.
    const struct {
        int side;
        uint8_t unitClass, status;
        bool removed;
        uint8_t statusAfter;
    } cases[] = {
        {0, 54, UNIT_PINNED, true, UNIT_READY},       // a pinned crew: off the map and ready
        {0, 54, UNIT_ROUTED, true, UNIT_READY},       //
        {0, 1, UNIT_DESTROYED, true, UNIT_DESTROYED}, // a destroyed tank stays destroyed
        {0, 1, UNIT_BURNING, true, UNIT_BURNING},     //
        {0, 1, UNIT_ABANDONED, false, UNIT_ABANDONED}, {0, 1, UNIT_PINNED, false, UNIT_PINNED},
        {1, 54, UNIT_PINNED, false, UNIT_PINNED}, // the other side's crew
    };
    int u = 0;
    for (const auto& c : cases) {
        // The x of 5 + u gives each unit its own column, so an untouched unit can be told from a
        // removed one, whose x is -1.
        PutUnit(u, c.side, "U", 0, 5 + u, 5);
        gUnit[u].unitClass = c.unitClass;
        gUnit[u].status = c.status;
        // None of these values is the cleared one, so the checks show both that a removed unit is
        // reset and that the others keep everything.
        gUnit[u].target = 3;
        gUnit[u].suppression = 40;
        gUnit[u].dugIn = 1;
        gUnit[u].carrier = 9;
        ++u;
    }
    // The argument is the side to clear, which is why the pinned crew of side 1 in the last row
    // stays on the map.
    RemoveCrewsAndWrecks(0);
    u = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(u);
        EXPECT_EQ(+gUnit[u].status, c.statusAfter);
        EXPECT_EQ(+gLoc[u].x, c.removed ? -1 : 5 + u);
        EXPECT_EQ(+gUnit[u].offMapNow, c.removed ? 1 : 0);
        EXPECT_EQ(+gUnit[u].target, c.removed ? -1 : 3);
        EXPECT_EQ(+gUnit[u].carrier, c.removed ? -1 : 9);
        EXPECT_EQ(+gUnit[u].suppression, c.removed ? 0 : 40);
        EXPECT_EQ(+gUnit[u].dugIn, c.removed ? 0 : 1);
        ++u;
    }
}

} // namespace
