// Map overlays: dark hexes, ID tags, dug-in marking at turn 0, objective flags, the terrain
// words of the hex information line and blast circles.
#include <gtest/gtest.h>

#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "ui/resources.h"
#include "mapviewfixture.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using namespace mapview_test;

// Checks the overlays by what they leave behind: words on the help line, dark marks and flags in
// the block records, markers in the location table, and pixels. Text is caught by a draw hook that
// appends to this string, which Words empties before each call to PrintHexTerrain. Markers sit at
// a base slot plus the unit or objective number, and x -1 means the slot shows nothing. The hook
// is global, so TearDown has to remove it.
std::string gPrinted;

void CaptureText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    // Appends, so that words drawn by separate calls join into one string.
    gPrinted += text;
}

class OverlayTest : public MapViewTest {
  protected:
    void SetUp() override {
        MapViewTest::SetUp();
        gPrinted.clear();
        SetTextDrawHook(CaptureText);
        gCurrentPane = PANE_HELP_LINE;
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        MapViewTest::TearDown();
    }
    // The words of the hex on a help line that starts at the column.
    std::string Words(int x, int y, int column = 0) {
        gPrinted.clear();
        // The start column decides how much room is left before the line's end, which the cut-off
        // test relies on.
        gTextX = static_cast<int16_t>(column);
        PrintHexTerrain(x, y);
        return gPrinted;
    }
};

TEST_F(OverlayTest, TerrainWordsEndWhereTheHelpLineEnds) {
    BlockRec& b = BlockAt(3, 3);
    b.flags = HEX_BUILDING | HEX_TRENCH;
    const PaneRec* line = PaneAt(PANE_HELP_LINE);
    ASSERT_NE(line, nullptr);
    // The last column that text may use, counted from the pane's left edge.
    const int right = line->x2 - line->x1 - 1;
    const std::string whole = Words(3, 3);
    ASSERT_FALSE(whole.empty());
    // Started so near the end that only a part of the first word fits: that part, then nothing.
    for (int room : {TextWidth("S. "), TextWidth("S"), 0}) {
        const std::string shown = Words(3, 3, right - room);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the shown text is a prefix of the whole. Empty text passes, as it must with no room at
        // all.
        EXPECT_EQ(whole.rfind(shown, 0), 0u) << room << ": \"" << shown << "\"";
        EXPECT_LE(TextWidth(shown.c_str()), room) << shown;
        // A short later word must not slip into the gap after the first one was cut.
        EXPECT_EQ(shown.find("Trench"), std::string::npos) << shown;
    }
}

TEST_F(OverlayTest, HexTerrainWords) {
    // The same flag can give different words: a stream is a ford at height -1 and a stream at -2,
    // water is shallow at -1 and deep at -3, and a field is named by its terrain type, with 240
    // and 190 having names of their own. The trailing spaces are part of the expected text.
    const struct {
        uint32_t flags;
        int height, type, treeKind;
        const char* words;
    } cases[] = {
        {HEX_PAVED_GROUND | HEX_SECONDARY_ROAD, 0, 0, 0, "Secondary Road  "},
        {HEX_TREES, 0, 0, 8, "Pines Clear  "},
        {HEX_TREES | HEX_GRASS, 0, 0, 3, "Trees  Grass "},
        {HEX_FIELD, 0, 240, 0, "Rice Paddies "},
        {HEX_FIELD, 0, 190, 0, "Wheat Field "},
        {HEX_FIELD, 0, 600, 0, "Field  "},
        {HEX_WATER, -1, 0, 0, "Shallow Water "},
        {HEX_WATER, -3, 0, 0, "Deep Water "},
        {HEX_WATER, 0, 40, 0, ""},
        {HEX_STREAM, -1, 0, 0, "Ford "},
        {HEX_STREAM, -2, 0, 0, "Stream  "},
        {HEX_RAILWAY | HEX_WOOD_BRIDGE, 0, 0, 0, "W. Rail Bridge "},
        {HEX_TRAMLINES, 0, 0, 0, "Tramlines "},
        {HEX_STONE_BRIDGE | HEX_PAVED_ROAD, 0, 0, 0, "Stone Bridge  "},
        {HEX_WOOD_BUILDING | HEX_MUD, 0, 0, 0, "W.Building  Mud "},
        {HEX_BUILDING, 0, 0, 0, "S. Building  Clear  "},
        {HEX_TALL_GRASS, 0, 0, 0, "Tall grass "},
        {0, 0, 483, 0, "Cobblestones  "},
        {0, 0, 431, 0, "Thick Ice  "},
        {HEX_TRENCH | HEX_SLOPE | HEX_HOLE, 0, 0, 0, "Clear  Trench Hole  Slope  "},
        {HEX_IMPASSABLE, 0, 0, 0, "Impassable "},
    };
    // All four inputs are written for each case, so nothing carries over from the case before.
    for (const auto& c : cases) {
        BlockRec& b = BlockAt(3, 3);
        b.flags = c.flags;
        b.height = (int16_t)c.height;
        b.treeKind = (int16_t)c.treeKind;
        TerIdAt(3, 3) = (int16_t)c.type;
        EXPECT_EQ(Words(3, 3), c.words) << std::hex << c.flags;
    }
    // A frozen stream in a winter battle in January, outside the jungle.
    BlockAt(3, 3) = BlockRec{};
    BlockAt(3, 3).flags = HEX_STREAM;
    BlockAt(3, 3).height = -2;
    gScenario.climate = 2;
    gScenario.month = 1;
    EXPECT_EQ(Words(3, 3), "Frozen Stream");
    // Only the zone changes, which shows that climate and month alone do not freeze a stream.
    gScenario.zone = 3;
    EXPECT_EQ(Words(3, 3), "Stream  ");
}

TEST_F(OverlayTest, ObstaclesMinesAndObjectiveValues) {
    WireAt(4, 4) = 1;
    DragonAt(4, 4) = 1;
    MineAt(4, 4) = 1; // not yet found: no word
    EXPECT_EQ(Words(4, 4), "Clear  Barbed Wire Dragons Teeth ");
    MineDetectAt(4, 4) = 1;
    EXPECT_EQ(Words(4, 4), "Clear  Barbed Wire Dragons Teeth Mines ");
    // Two objectives share one hex, and the line shows their sum, 10 + 5 = 15.
    for (int i : {0, 1}) {
        gScenario.vhX[i] = 6;
        gScenario.vhY[i] = 7;
    }
    gScenario.vhValue[0] = 10;
    gScenario.vhValue[1] = 5;
    EXPECT_EQ(Words(6, 7), "Clear  Value 15");
}

TEST_F(OverlayTest, ClearDarkHexesLightsTheWholeMap) {
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 20; ++y)
            BlockAt(x, y).mark = 1;
    BlockAt(30, 30).mark = 1; // outside the map
    // The store is larger than the 24 by 20 map, and the clearing must stop at the map's size.
    ClearDarkHexes();
    EXPECT_EQ(BlockAt(0, 0).mark, 0);
    EXPECT_EQ(BlockAt(23, 19).mark, 0);
    EXPECT_EQ(BlockAt(30, 30).mark, 1);
}

TEST_F(OverlayTest, IdTagsShowTheNationAndSideOneOfTheSameNationShowsCode100) {
    gScenario.nation[0] = gScenario.nation[1] = 12;
    PlaceUnit(0, 0, {5, 5}, kOwnIcon, 0);
    PlaceUnit(1, 1, {8, 5}, kEnemyIcon, 0);
    PlaceUnit(2, 1, {9, 5}, kEnemyIcon, 0);
    gUnit[0].emblemNation = gUnit[1].emblemNation = gUnit[2].emblemNation = 12;
    gUnit[2].carrier = 1; // carried: no tag
    PlaceUnitIdTags();
    const LocRec& own = gLoc[LOC_TAG_BASE + 0];
    const LocRec& other = gLoc[LOC_TAG_BASE + 1];
    // 9700 plus nation 12. The tag takes the unit's hex and starts hidden.
    EXPECT_EQ((int)own.icon, 9712);
    EXPECT_EQ((int)own.x, 5);
    EXPECT_EQ((int)own.facing, 5);
    EXPECT_EQ((int)own.hidden, 1);
    // Nation 12 would give this unit 9712 as well; the different icon keeps the two sides apart
    // when they share a nation.
    EXPECT_EQ((int)other.icon, 9805);
    EXPECT_EQ((int)other.side, 1);
    // A unit without a tag has its slot emptied, both place and icon.
    EXPECT_EQ((int)gLoc[LOC_TAG_BASE + 2].x, -1);
    EXPECT_EQ((int)gLoc[LOC_TAG_BASE + 2].icon, -1);
    // In the editor the tags are placed visible. The flag is global and is put back right after
    // the call.
    gInEditor = 1;
    PlaceUnitIdTags();
    gInEditor = 0;
    EXPECT_EQ((int)gLoc[LOC_TAG_BASE].hidden, 0);
}

TEST_F(OverlayTest, IdTagsAreDrawnWhenSwitchedOn) {
    gScenario.nation[0] = 12;
    PlaceUnit(0, 0, {5, 5}, 10000, 0); // no unit graphic: only the tag shows
    gUnit[0].emblemNation = 12;
    gLoc[0].icon = -1;
    PlaceUnitIdTags();
    // Borrows the emblem file's bytes, whose frame 12 has colour 100 + 12 = 112.
    gIconShape[97] = gIconShape[kEmblemFile]; // tag 9712: file 97 frame 12 + 0 (facing 5)
    // The table was changed after SetUp, so graphics remembered from before must be dropped.
    ForgetMapGraphics();
    // Outside the editor PlaceUnitIdTags hides the tags, so the test uncovers this one by hand.
    gLoc[LOC_TAG_BASE].hidden = 0;
    SetZoomLevel(4);
    CentreViewOnHex(8, 8, 0, 0);
    // With the preference off the tag's slot is filled and visible, yet the ground shows through.
    EXPECT_EQ(CentrePixel({5, 5}), kGrass);
    gPref[PREF_ID_TAG] = 1;
    RedrawMapView(0, 0);
    EXPECT_EQ(CentrePixel({5, 5}), kFlagBase + 12);
    gIconShape[97] = nullptr;
}

TEST_F(OverlayTest, DigInAtTurnZero) {
    // The marker icon is picked from a small range, so the checks below test bounds rather than
    // one number.
    SeedRandom(3);
    gScenario.turn = 0;
    gScenario.mission[0] = MISSION_DEFEND;
    PlaceUnit(0, 0, {5, 5}, kOwnIcon, 0); // infantry in the open: foxhole
    PlaceUnit(1, 0, {6, 5}, kOwnIcon, 0); // infantry in a building: not dug in
    PlaceUnit(2, 0, {7, 5}, kOwnIcon, 0); // a gun: vehicle pit
    PlaceUnit(3, 0, {8, 5}, kOwnIcon, 0); // moved last turn: keeps its flag
    gUnit[2].unitClass = 5;
    // Set beforehand, so the check for 0 proves that DigInUnits clears the flag in a building and
    // does not merely leave it alone.
    gUnit[1].dugIn = 1;
    BlockAt(6, 5).flags = HEX_BUILDING;
    // A unit that moved is passed over: its dugIn stays at 0 although it stands in the open like
    // unit 0.
    gUnit[3].hexesMovedLast = 2;
    DigInUnits(0);
    EXPECT_EQ((int)gUnit[0].dugIn, 1);
    // The kind of position also marks the hex: foxholes set the wake mark, vehicle pits the dust
    // mark.
    EXPECT_TRUE(BlockAt(5, 5).flags & HEX_WAKE_MARK);
    const LocRec& marker = gLoc[LOC_DUGIN_BASE + 0];
    EXPECT_EQ((int)marker.x, 5);
    EXPECT_GE((int)marker.icon, 1464);
    EXPECT_LE((int)marker.icon, 1466);
    EXPECT_EQ((int)gUnit[1].dugIn, 0);
    EXPECT_EQ((int)gLoc[LOC_DUGIN_BASE + 1].x, -1);
    EXPECT_EQ((int)gUnit[2].dugIn, 1);
    EXPECT_TRUE(BlockAt(7, 5).flags & HEX_DUST_MARK);
    EXPECT_GE((int)gLoc[LOC_DUGIN_BASE + 2].icon, 1430);
    EXPECT_LE((int)gLoc[LOC_DUGIN_BASE + 2].icon, 1433);
    EXPECT_EQ((int)gUnit[3].dugIn, 0);
    // A unit off the map keeps its state.
    PlaceUnit(4, 0, {5, 5}, kOwnIcon, 0);
    gUnit[4].dugIn = 1;
    // Position -1, -1 takes the unit off the map; its dugIn of 1 must survive the pass.
    PlaceLoc(4, -1, -1);
    DigInUnits(0);
    EXPECT_EQ((int)gUnit[4].dugIn, 1);
    // A second pass clears the marks of the side's markers first, then sets them again.
    gUnit[0].unitClass = 0; // class 0 keeps its state and gets no new mark
    DigInUnits(0);
    // The old marker's flag is gone and class 0 sets no new one, while the unit's own dugIn is
    // untouched.
    EXPECT_FALSE(BlockAt(5, 5).flags & HEX_WAKE_MARK);
    EXPECT_EQ((int)gUnit[0].dugIn, 1);
    // Not at a later turn, and not for a side that advances.
    gUnit[2].dugIn = 0;
    gScenario.turn = 1;
    DigInUnits(0);
    EXPECT_EQ((int)gUnit[2].dugIn, 0);
    gScenario.turn = 0;
    // Back at turn 0, so only the mission can now keep the gun from digging in.
    gScenario.mission[0] = MISSION_ADVANCE;
    DigInUnits(0);
    EXPECT_EQ((int)gUnit[2].dugIn, 0);
}

TEST_F(OverlayTest, AssaultingSidesDigInOnlyFootAndGuns) {
    gScenario.turn = 0;
    // Missions are held per side, so side 1 needs its own entry and its own DigInUnits call.
    gScenario.mission[1] = MISSION_ASSAULT;
    PlaceUnit(0, 1, {5, 5}, kOwnIcon, 0);
    gUnit[0].unitClass = 0; // armour, category 1
    gUnit[0].dugIn = 1;
    PlaceUnit(1, 1, {6, 5}, kOwnIcon, 0);
    DigInUnits(1);
    // Armour of an assaulting side even loses a position it had, whereas the infantry placed
    // beside it digs in.
    EXPECT_EQ((int)gUnit[0].dugIn, 0);
    EXPECT_EQ((int)gUnit[1].dugIn, 1);
}

TEST_F(OverlayTest, ObjectiveFlagsToggle) {
    PrepareMap();
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].x, kObjectiveHex.x);
    // 9500 plus nation 12, the nation of the owning side 0.
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].icon, 9512);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE + 1].x, -1); // column 222: off the map
    gScenario.vhOwner[0] = 2;
    // The flags do not follow a change of owner by themselves; the call has to be repeated. Its
    // second argument 0 refreshes them and leaves the preference as it is.
    ShowObjectiveFlags(0, 0);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].icon, 9524);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].facing, 1);
    BlockAt(3, 3).mark = 1;
    // With 1 the call flips the preference first. Switching off empties and hides the slot, and
    // the dark hexes are cleared as well.
    ShowObjectiveFlags(0, 1);
    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 0);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].x, -1);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].hidden, 1);
    EXPECT_EQ((int)BlockAt(3, 3).mark, 0);
    // A second flip brings the flag back to the same hex.
    ShowObjectiveFlags(0, 1);
    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 1);
    EXPECT_EQ((int)gLoc[LOC_FLAG_BASE].x, kObjectiveHex.x);
}

TEST_F(OverlayTest, FrontArcAndSightShading) {
    gScenario.visibility = 20; // the unit sees every hex of the small map
    PlaceUnit(0, 0, {10, 10}, kOwnIcon, 0);
    gUnit[0].hullAngle = 0; // facing east
    EXPECT_TRUE(IsInFrontArc(0, 14, 10));
    EXPECT_FALSE(IsInFrontArc(0, 6, 10));
    // Straight down the map is already outside the arc of a unit facing east, not just the hexes
    // behind it.
    EXPECT_FALSE(IsInFrontArc(0, 10, 14));
    // Marked before the shading, to show that column 0 is left out of it.
    BlockAt(0, 5).mark = 1;
    ShadeHexesOutsideArc(0);
    EXPECT_EQ((int)BlockAt(14, 10).mark, 0);
    EXPECT_EQ((int)BlockAt(6, 10).mark, 1);
    EXPECT_EQ((int)BlockAt(0, 5).mark, 1); // the edge columns keep their marks
    ShadeHexesOutOfSight(0);
    // Sight shading works the marks out anew instead of adding to them: the hex behind the unit is
    // in sight, so it is lit again.
    EXPECT_EQ((int)BlockAt(6, 10).mark, 0);
}

TEST_F(OverlayTest, BlastCircleAroundTheHexCentre) {
    SetZoomLevel(4);
    gViewX = 0;
    gViewY = 0;
    // A plain backdrop, so that a pixel of another colour can only come from the circle.
    FillPane(PaneAt(PANE_MAP), kBackdrop);
    DrawCircleAroundHex(4, 4, 1, 200);
    int cx, cy;
    HexCentreToScreen(4, 4, &cx, &cy);
    const PaneRec* pane = PaneAt(PANE_MAP);
    // The column step here is 52 pixels and the radius runs from the hex centre to the far edge of
    // the last hex: one hex plus half a hex is 52 + 26 = 78.
    EXPECT_EQ(Pixel(pane->x1 + cx + 52 + 26, pane->y1 + cy), 200);
    // The centre keeps the backdrop, as only the outline is drawn.
    EXPECT_EQ(Pixel(pane->x1 + cx, pane->y1 + cy), kBackdrop);
    DrawCircleAroundHex(4, 4, -3, 201); // a negative radius is half a hex
    // Half of 52 is 26, well inside the first circle, and the second colour tells the two apart.
    EXPECT_EQ(Pixel(pane->x1 + cx - 26, pane->y1 + cy), 201);
}

} // namespace
