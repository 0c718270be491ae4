// The MAP EDIT screen run headless with a scripted player: painting a battlefield with every kind
// of tool, saving it through the map list and loading it back, and the editor's keys.
#include "mapeditfixture.h"
#include "view/mapview.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "mapgen/hexmap.h"
#include "data/mapaccess.h"
#include "mapgen/mapedit.h"
#include "data/mapsettings.h"
#include "mapgen/settlements.h"
#include "mapgen/terraintools.h"
#include "settings/preferences.h"
#include "data/random.h"
#include "platform/sys.h"
#include "ui/screen.h"

namespace mapedit_test {
namespace {

uint32_t FlagsAt(int x, int y) {
    return BlockAt(x, y).flags;
}
int HeightAt(int x, int y) {
    return BlockAt(x, y).height;
}

int CountHexes(uint32_t flag) {
    int n = 0;
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y)
            n += (FlagsAt(x, y) & flag) != 0;
    return n;
}

// Non-black pixels of the map pane in a box of hexes, at the shot's resolution.
int LitPixels(const std::vector<uint8_t>& shot, int width, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += shot[static_cast<size_t>(y) * width + x] != 0;
    return n;
}

class MapEditRunTest : public MapEditTest {};

// A battlefield painted, saved with the map list, erased and loaded back.
TEST_F(MapEditRunTest, PaintSaveEraseAndLoadBackEveryLayer) {
    std::string s = "wait 100\n";
    // Hills: single clicks and a right-click fill.
    s += "key 1\n" + ClickHex(8, 8) + ClickHex(9, 8) + "key 2\n" + RightClickHex(14, 14);
    // Trees (mixed), filled round a hex.
    s += "key t\nwait 20\nkey 1\nwait 20\n" + RightClickHex(48, 10);
    // A swamp hex, a wheat field filled.
    s += "key u\n" + ClickHex(40, 42) + "key f\n" + RightClickHex(14, 38);
    // A stream from top to bottom with the line tool.
    s += "key s\n" + ClickHex(30, 3) + ClickHex(30, 46);
    // Paved and secondary roads across it.
    s += "key p\n" + ClickHex(4, 25) + ClickHex(56, 25);
    s += "key d\n" + ClickHex(4, 31) + ClickHex(56, 31);
    // Single-hex houses (the first press makes the tool multiple hex, the second single hex).
    s += "key h\nwait 20\nkey h\nwait 20\n" + ClickHex(20, 18) + ClickHex(22, 18);
    s += "key b\nwait 20\nkey b\nwait 20\n" + ClickHex(24, 18);
    // A map text.
    s += "key i\n" + ClickHex(36, 14) + "wait 20\n" + Typed("Hill 112<Enter>") + "wait 40\n";
    s += "SHOT(painted)\nkey Esc\n";
    Script(s);
    MapEditScreen();
    EXPECT_EQ(InputScriptFinished(), 1);

    EXPECT_EQ(HeightAt(8, 8), 10);
    EXPECT_EQ(HeightAt(14, 14), 20);
    EXPECT_EQ(HeightAt(14, 18), 20) << "the fill reaches four hexes out";
    EXPECT_LT(HeightAt(14, 19), 20) << "and no further (the foot of the hill may slope)";
    EXPECT_GT(CountHexes(HEX_TREES), 40);
    EXPECT_TRUE(FlagsAt(40, 42) & HEX_SWAMP);
    EXPECT_GT(CountHexes(HEX_FIELD), 40);
    EXPECT_GT(CountHexes(HEX_STREAM), 40);
    EXPECT_TRUE(FlagsAt(4, 25) & HEX_PAVED_ROAD);
    EXPECT_TRUE(FlagsAt(4, 31) & HEX_SECONDARY_ROAD);
    EXPECT_GT(CountHexes(HEX_STONE_BRIDGE), 0) << "the paved road bridges the stream";
    EXPECT_GT(CountHexes(HEX_WOOD_BRIDGE), 0) << "the secondary road bridges the stream";
    EXPECT_TRUE(FlagsAt(20, 18) & HEX_WOOD_BUILDING);
    EXPECT_TRUE(FlagsAt(24, 18) & (HEX_BUILDING | HEX_WOOD_BUILDING));
    ASSERT_GT(BlockAt(36, 14).text, 0);
    EXPECT_STREQ(gMapText[BlockAt(36, 14).text], "Hill 112");
    EXPECT_TRUE(WasPrintedInPane("Map Text", PANE_MESSAGE)) << "the tool's name on the status line";
    EXPECT_TRUE(WasPrintedInPane("Wheat Field", PANE_MESSAGE));

    // Page 1: streams to rivers (width key 1 gives 2), then a city grid at a cleared hex; saved
    // in the first slot of the list under the offered name.
    s = "wait 100\nkey c\n" + ClickHex(46, 40) +
        "key n\nwait 20\nkey o\nwait 20\nkey y\nwait 20\nkey 1\nwait 40\n";
    s += "key 8\nwait 20\n" + Typed("3<Enter>") + "wait 40\n";
    s += "SHOT(finished)\n";
    s += "key e\nwait 40\n" + ClickListRow(0) + "key Enter\nwait 40\n";
    s += "key Esc\n";
    Script(s);
    MapEditScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_EQ(CountHexes(HEX_STREAM), 0) << "the stream became a river";
    EXPECT_GT(CountHexes(HEX_WATER), 40);
    EXPECT_EQ(gBroadRiver, 0) << "a river two wide";
    EXPECT_GT(CountHexes(HEX_BUILDING | HEX_WOOD_BUILDING), 10) << "the houses and the city grid";
    ASSERT_TRUE(std::filesystem::exists("maps/zkmap00.dat"));

    // The shots: the features on the map, the tool's name in the message pane.
    int w = 0, h = 0;
    const std::vector<uint8_t> shot = LoadShot("painted", &w, &h);
    ASSERT_EQ(w, 1024);
    const PaneRec* message = PaneAt(PANE_MESSAGE);
    EXPECT_GT(LitPixels(shot, w, message->x1 + 16, message->y1 + 12, message->x1 + 120, message->y1 + 22), 20)
        << "the tool's name";
    const PaneRec* map = PaneAt(PANE_MAP);
    EXPECT_GT(LitPixels(shot, w, map->x1, map->y1, map->x2, map->y2), 100000) << "the map is drawn";
    const std::vector<uint8_t> finished = LoadShot("finished", &w, &h);
    int differing = 0;
    for (size_t i = 0; i < shot.size() && i < finished.size(); ++i)
        differing += shot[i] != finished[i];
    EXPECT_GT(differing, 2000) << "the river and the city grid show";

    auto saved = std::make_unique<MapLayers>();
    saved->Take();
    Script("wait 100\nkey x\nwait 20\nkey y\nwait 40\nkey Esc\n");
    MapEditScreen();
    EXPECT_EQ(CountHexes(HEX_WATER | HEX_TREES | HEX_BUILDING), 0) << "erased";
    ASSERT_NE(saved->Differences(), "");
    std::memset(gMapText, 0, sizeof gMapText);
    Script(ClickListRow(0));
    ASSERT_EQ(RunLoadMapList(), 1);
    EXPECT_EQ(saved->Differences(), "");
}

TEST_F(MapEditRunTest, TheSameKeyPicksAnotherToolOnEachPage) {
    Script(
        "wait 100\nkey 9\nwait 20\nkey Enter\nwait 20\nkey n\nwait 20\nkey 9\nwait 20\nkey Enter\nwait 20\n"
        "key Esc\n");
    MapEditScreen();
    EXPECT_TRUE(WasPrintedInPane("Bare Earth/Arid Soil", PANE_MESSAGE));
    EXPECT_TRUE(WasPrintedInPane("Light Damage", PANE_MESSAGE));
}

TEST_F(MapEditRunTest, JanuaryWinterShowsFrozenStreamAndThickIce) {
    MakeMap(60, 50, 2, 1);
    Script("wait 100\n" + MovePanel(4, 140) + "key Esc\n");
    MapEditScreen();
    ASSERT_NE(Button(75), nullptr);
    ASSERT_NE(Button(74), nullptr);
    EXPECT_EQ(Button(16), nullptr);
    EXPECT_EQ(Button(12), nullptr);
    EXPECT_EQ(Button(75)->frame, 1016);
    EXPECT_EQ(Button(74)->frame, 1011);
    EXPECT_EQ(Button(75)->tooltip, "Add Frozen Stream to Hex [S]\n");
    // A jungle winter keeps the ordinary buttons.
    MakeMap(60, 50, 2, 1);
    gScenario.zone = 3;
    Script("wait 100\n" + MovePanel(4, 140) + "key Esc\n");
    MapEditScreen();
    EXPECT_NE(Button(16), nullptr);
    EXPECT_NE(Button(12), nullptr);
}

TEST_F(MapEditRunTest, ARightClickWithALineToolChangesNothing) {
    Script("wait 100\nkey d\n" + RightClickHex(20, 20) + "key p\n" + RightClickHex(24, 20) + "key Esc\n");
    auto before = std::make_unique<MapLayers>();
    before->Take();
    MapEditScreen();
    EXPECT_EQ(before->Differences(), "");
}

TEST_F(MapEditRunTest, TypedValuesAreClampedAndEscChangesNothing) {
    Script("wait 100\n" + ClickHex(20, 20) + "key *\nwait 20\n" + Typed("40000<Enter>") + "wait 20\n" +
           "key <\nwait 20\n" + Typed("7<Enter>") + "wait 20\n" + "key >\nwait 20\nkey Esc\nwait 20\n" +
           // Fill range -5 is taken as 1, block fill.
           "key 6\nwait 20\n" + Typed("-5<Enter>") + "wait 20\n" + Typed("0<Enter>") + "wait 20\n" +
           "key 1\n" + RightClickHex(40, 30) + "key Esc\n");
    BlockAt(20, 20).density = 13;
    MapEditScreen();
    EXPECT_EQ(HeightAt(20, 20), 32767);
    EXPECT_EQ(int(BlockAt(20, 20).obstacle), 7);
    EXPECT_EQ(int(BlockAt(20, 20).density), 13) << "Esc keeps the density";
    int hills = 0;
    for (int x = 30; x < 50; ++x)
        for (int y = 20; y < 40; ++y)
            hills += HeightAt(x, y) == 10;
    EXPECT_EQ(hills, 1);
    EXPECT_EQ(HeightAt(40, 30), 10);
}

TEST_F(MapEditRunTest, EscLeavesAtOnceAndQAsksFirst) {
    Script("wait 100\nkey q\nwait 20\nkey n\nwait 20\nkey q\nwait 20\nkey y\n");
    MapEditScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_TRUE(WasPrinted("Really exit (have you saved your edits?) Y/N"));
    Printed().clear();
    Script("wait 100\nkey Esc\n");
    MapEditScreen();
    EXPECT_FALSE(WasPrinted("Really exit"));
}

TEST_F(MapEditRunTest, ClearingMapTextsEmptiesTheWholeStorage) {
    std::strcpy(gMapText[4], "Ridge");
    BlockAt(10, 10).text = 4;
    BlockAt(150, 190).text = 9; // outside the map in play
    Script("wait 100\nkey #\nwait 20\nkey y\nwait 20\nkey Esc\n");
    MapEditScreen();
    EXPECT_EQ(gMapText[4][0], '\0');
    EXPECT_EQ(BlockAt(10, 10).text, 0);
    EXPECT_EQ(BlockAt(150, 190).text, 0);
}

TEST_F(MapEditRunTest, BeachAndRiverCrossingExcludeEachOtherAndAskForAnAssault) {
    gScenario.mission[0] = MISSION_DEFEND;
    gScenario.mission[1] = MISSION_DEFEND;
    gWideRiver = 1;
    Script("wait 100\nkey $\nwait 20\nkey y\nwait 20\nkey 1\nwait 3000\nkey Esc\n");
    MapEditScreen();
    EXPECT_EQ(gBeach, 1);
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gScenario.mission[1], MISSION_ASSAULT);
    EXPECT_EQ(gScenario.mission[0], MISSION_DEFEND);
    EXPECT_TRUE(WasPrinted("NEITHER side is assigned the assault, and this is a BEACH map!"));
    EXPECT_TRUE(WasPrinted("will conduct an amphibious assault against"));
    // The river crossing turned on takes the beach off; an assault is set, so nothing is asked.
    Printed().clear();
    Script("wait 100\nkey ^\nwait 20\nkey y\nwait 20\nkey Esc\n");
    MapEditScreen();
    EXPECT_EQ(gWideRiver, 1);
    EXPECT_EQ(gBeach, 0);
    EXPECT_FALSE(WasPrinted("NEITHER side"));
}

TEST_F(MapEditRunTest, RegeneratingPutsTheVictoryFlagsOnTheCorner) {
    gScenario.location = 3;
    gScenario.vhX[0] = 20;
    gScenario.vhY[0] = 20;
    Script("wait 100\nkey =\nwait 2000\nkey Esc\n");
    MapEditScreen();
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_EQ(gScenario.vhX[i], NO_VICTORY_HEX);
        EXPECT_EQ(gScenario.vhValue[i], 50);
        EXPECT_EQ(gScenario.vhOwner[i], 2);
        EXPECT_EQ(int(gLoc[LOC_FLAG_BASE + i].x), 0);
        EXPECT_EQ(int(gLoc[LOC_FLAG_BASE + i].y), 0);
    }
    EXPECT_TRUE(WasPrinted("using ZK Tesk map location ID #3 -> "));
}

TEST_F(MapEditRunTest, TheHelpButtonOpensTheEditorsHelp) {
    Script("wait 100\nkey ?\nwait 200\nkey Esc\nwait 100\nkey Esc\n");
    MapEditScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    // The topic's title (beside the topic buttons, which name every topic).
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    bool title = false;
    for (const PrintedRec& p : Printed())
        title = title || (p.text == "EDITOR HELP" && p.x == 472 + dx && p.y == 45 + dy);
    EXPECT_TRUE(title);
}

} // namespace
} // namespace mapedit_test
