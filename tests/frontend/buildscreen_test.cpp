// The BUILD and GET NEW HQ screens under a scripted player: the build hex chosen by keys and
// clicks (2 and 8 only move the cursor), the mine ban's notice, trench mode with its start and
// end points and Enter; the new HQ's refusals and a click that moves a unit into a platoon.
#include <gtest/gtest.h>

#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "data/locations.h"
#include "deployfixture.h"
#include "frontend/buildmenu.h"
#include "frontend/newhq.h"
#include "data/orderstate.h"
#include "platform/sys.h"
#include "ui/screen.h"

namespace deploy_test {
namespace {

using rules_test::MakeUnit;

// Build centres the view here and Click converts hexes to screen points from the same hex, so the
// two must stay in step.
constexpr int kX = 20, kY = 10; // the cursor hex the screens open on

// Gives side 1 ten build points on a clear map and plays whole sessions of the build screen from a
// key and click script.
class BuildScreen : public DeployTest {
  protected:
    void SetUp() override {
        DeployTest::SetUp();
        gOrdersSide = 1; // edge 1 of 30 columns: the zone is 15..29
        gMineBuy2[1] = 10;
        gScenario.nation[1] = 11;
        gScenario.year = 101;
        // The game remembers which trenches were dug in a session, so that record is dropped
        // before each test.
        ForgetDugTrenches();
    }
    // Runs one complete session. The cursor, layout, zoom and view are set before the script is
    // loaded, since the clicks were computed for that view, and the final q is what makes
    // RunBuildMenu return. Map and points carry over if a test calls this twice.
    void Build(const std::string& steps) {
        gCursorX = kX;
        gCursorY = kY;
        LayOutScreen();
        SetZoomLevel(gZoom);
        CentreViewOnHex(kX, kY, 0, 1);
        const std::string script = std::string(kSettle) + steps + "wait 30\nkey q\nwait 30\n";
        LoadInputScriptText(script.c_str());
        RunBuildMenu();
    }
    std::string Click(int x, int y) const { return ClickHex(kX, kY, x, y); }
    // Mines are obstacle entries in gLoc, with the number of mines kept in turretFacing. The first
    // entry on the hex decides, and 0 means that there is none.
    static int MinesOn(int x, int y) {
        for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n)
            if (gLoc[n].x == x && gLoc[n].y == y) return gLoc[n].turretFacing;
        return 0;
    }
};

// Key 6 selects (21, 10) and a lays 10 mines there. After key 2 the cursor is on (21, 11), but the
// next a still adds to (21, 10), making 20. Key 7 then selects a new hex from where the cursor
// stands. Three layings cost three of the ten points.
TEST_F(BuildScreen, SixKeysStepTheBuildHexTwoAndEightOnlyMoveTheCursor) {
    Build("key 6\nwait 30\nkey a\nwait 30\nkey 2\nwait 30\nkey a\nwait 30\nkey 8\nwait 30\nkey 8\nwait 30\n"
          "key 7\nwait 30\nkey a\nwait 30\n");
    EXPECT_EQ(MinesOn(21, 10), 20) << "both mines went to the hex key 6 chose";
    EXPECT_EQ(MinesOn(21, 11), 0);
    int x = 21, y = 9;
    // StepHex changes x and y in place, so both lines below use the neighbour hex.
    StepHex(4, 1, x, y); // key 7: north-west of (21, 9), where 2 and 8 twice left the cursor
    EXPECT_EQ(MinesOn(x, y), 10);
    EXPECT_EQ(gMineBuy2[1], 7);
}

TEST_F(BuildScreen, AClickChoosesTheBuildHexAndEveryCommandActsThere) {
    Build(Click(22, 12) + "key d\nwait 30\nkey w\nwait 30\n" + Click(23, 12) +
          "key w\nwait 30\nkey r\nwait 30\n");
    EXPECT_EQ(DragonAt(22, 12), 1);
    EXPECT_EQ(WireAt(22, 12), 1) << "teeth and wire may share a hex";
    EXPECT_EQ(WireAt(23, 12), 0) << "laid and taken away again";
    // Two points are spent for the teeth and the wire that remain; the wire taken away on (23, 12)
    // costs nothing in the end.
    EXPECT_EQ(gMineBuy2[1], 8);
}

TEST_F(BuildScreen, AMineBanNationIsToldAndLaysNothing) {
    // Replaces the fixture's nation 11, which may lay mines, with one under the ban.
    gScenario.nation[1] = 5;
    Build("key Enter\nwait 30\nkey a\nwait 3100\n"); // Enter makes the cursor hex the build hex
    EXPECT_EQ(MinesOn(kX, kY), 0);
    EXPECT_TRUE(PrintedContains("You cannot lay mines as an Ottawa Treaty Signatory!"));
    const rules_test::PrintedLine* line = nullptr;
    // Looks the line up again to get its position; if the notice was printed more than once, the
    // last one counts.
    for (const rules_test::PrintedLine& l : Printed())
        if (l.text.find("Ottawa") != std::string::npos) line = &l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 2);
    EXPECT_EQ(line->y, 2);
}

// The clicks work in pairs, start then end. The first pair digs from (18, 8) to (22, 8); the
// second names (24, 12) twice and digs that single hex.
TEST_F(BuildScreen, TrenchModeDigsALineFromStartToEndAndOneHexOnTheSecondClickOfItsStart) {
    // After a line, trench mode waits for the next start point.
    Build("key t\nwait 30\n" + Click(18, 8) + Click(22, 8) + Click(24, 12) + Click(24, 12));
    int dug = 0;
    // The trenches are counted on the map rather than assumed, so the charge is compared with what
    // was really dug, whatever path the line takes.
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            dug += (BlockAt(x, y).flags & HEX_TRENCH) != 0;
    EXPECT_NE(BlockAt(18, 8).flags & HEX_TRENCH, 0u);
    EXPECT_NE(BlockAt(22, 8).flags & HEX_TRENCH, 0u);
    EXPECT_NE(BlockAt(24, 12).flags & HEX_TRENCH, 0u);
    EXPECT_EQ(gMineBuy2[1], 10 - dug) << "a point per trench hex";
    EXPECT_TRUE(PrintedContains("Laying Trenches - select start & end points"));
    EXPECT_TRUE(PrintedContains("Build Points 10"));
}

TEST_F(BuildScreen, EnterActsAsAClickOnTheCursorHex) {
    // The first Enter sets the start and the second the end on the same hex, so one trench is dug
    // and the points go from 10 to 9.
    Build("key t\nwait 30\nkey Enter\nwait 30\nkey Enter\nwait 30\n");
    EXPECT_NE(BlockAt(kX, kY).flags & HEX_TRENCH, 0u);
    EXPECT_EQ(gMineBuy2[1], 9);
    // A second session on the same map. Outside trench mode Enter selects the build hex, and y
    // fills in the trench there.
    Build("key Enter\nwait 30\nkey y\nwait 30\n");
    EXPECT_EQ(BlockAt(kX, kY).flags & HEX_TRENCH, 0u);
    EXPECT_EQ(gMineBuy2[1], 9) << "filled in after the screen was left again: no refund";
}

// ---- GET NEW HQ ----

class NewHqScreen : public DeployTest {
  protected:
    // Puts a new side 0 unit into a formation. The first unit added becomes the formation's
    // firstUnit, so a test must create the head before the other members.
    int Member(int formation, int position, int x, int y) {
        const int u = MakeUnit({.side = 0, .x = x, .y = y});
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].formPos = static_cast<uint8_t>(position);
        // Has to be tested before inUse is set on the next line; otherwise no unit would ever be
        // entered as the first.
        if (!gForm[formation].inUse) gForm[formation].firstUnit = static_cast<int16_t>(u);
        gForm[formation].inUse = 1;
        gForm[formation].side = 0;
        return u;
    }
    // The unit must already be on the map, since the cursor and the view are taken from its hex.
    // The closing q ends the screen if it opened.
    void Run(int unit, const std::string& steps) {
        gOrdersSide = 0;
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
        LayOutScreen();
        SetZoomLevel(gZoom);
        CentreViewOnHex(gCursorX, gCursorY, 0, 0);
        const std::string script = std::string(kSettle) + steps + "wait 30\nkey q\nwait 30\n";
        LoadInputScriptText(script.c_str());
        RunNewHqScreen(unit);
    }
};

TEST_F(NewHqScreen, AClickOnAPlatoonMemberMakesTheUnitItsLastMember) {
    // The formation gets a head of its own, so that the unit to be moved is an ordinary member;
    // platoon heads are refused.
    Member(1, 0, 8, 8);
    const int team = Member(1, 3, 10, 10);
    for (int k = 0; k < 9; ++k)
        Member(2, k, 12 + k % 3, 8 + k / 3);
    // Units made one after another are numbered in sequence, so this is the member with k = 4,
    // standing on (13, 9) in the middle of the block.
    const int picked = gForm[2].firstUnit + 4;
    Run(team, ClickHex(10, 10, gLoc[picked].x, gLoc[picked].y));
    EXPECT_EQ(+gUnit[team].formation, 2);
    // Positions 0 to 8 are taken, so the newcomer gets 9. The unary plus turns the byte into an
    // int, which makes a failure print a number and not a character.
    EXPECT_EQ(+gUnit[team].formPos, 9);
    EXPECT_TRUE(PrintedContains("UNIT ASSIGNED TO "));
}

// The first case is refused for the formation's campMode although the unit is no head. The other
// four are heads, and the level chooses the wording: 0 platoon, 1 company, 2 battalion, 3 battle
// group.
TEST_F(NewHqScreen, SupportUnitsAndHeadquartersAreRefusedBeforeTheScreenOpens) {
    const struct {
        int campMode, level;
        bool head;
        const char* first;
        const char* second;
    } cases[] = {
        {2, 0, false, "Support units may not", "be assigned new HQs"},
        {0, 1, true, "Company HQ units may not", "be assigned to other formations!"},
        {0, 2, true, "A Batallion HQ unit may not", "be assigned to other formations!"},
        {0, 3, true, "The Battle group HQ unit may not", "be assigned to other formations!"},
        {0, 0, true, "Platoon HQ units may not", "be assigned to other formations!"},
    };
    for (const auto& c : cases) {
        // Text left from the previous case could otherwise satisfy the checks of this one.
        ClearPrinted();
        const int head = Member(3, 0, 8, 8);
        const int other = Member(3, 1, 9, 8);
        gForm[3].campMode = static_cast<uint8_t>(c.campMode);
        gForm[3].level = static_cast<uint8_t>(c.level);
        const int unit = c.head ? head : other;
        Run(unit, "");
        EXPECT_TRUE(PrintedContains(c.first)) << c.first;
        EXPECT_TRUE(PrintedContains(c.second)) << c.first;
        EXPECT_FALSE(PrintedContains("GET NEW HQ UNIT")) << "the screen never opened";
        RemoveUnit(head);
        RemoveUnit(other);
        // Clearing the formation resets inUse, so that the next round's head is entered as
        // firstUnit again instead of leaving a removed unit there.
        gForm[3] = FormRec{};
    }
}

} // namespace
} // namespace deploy_test
