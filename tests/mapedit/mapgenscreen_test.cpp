// The MAP GENERATOR screen run headless: typed settings and their clamps, the season rows, and
// generating a map from the values shown.
#include "mapeditfixture.h"

#include <cstring>
#include <memory>

#include "data/gamestate.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "frontend/mapgenscreen.h"
#include "data/mapsettings.h"
#include "data/random.h"
#include "platform/sys.h"
#include "support/layoutcheck.h"
#include "ui/screen.h"
#include "settings/config.h"

namespace mapedit_test {
namespace {

class MapGeneratorScreenTest : public MapEditTest {
  protected:
    // The row of a setting on the screen (0 the first), as laid out for the climate.
    static int RowOf(int id) {
        const int order[] = {8,  10, 12, 13, 11, 14, 15, 16, 18, 17, 19,
                             20, 21, 22, 23, 9,  24, 25, 26, 27, 28, 29};
        int row = 0;
        for (int k : order) {
            if (gScenario.climate == 2 && (k == 27 || k == 28)) continue;
            if (k == id) return row;
            ++row;
        }
        return -1;
    }
    // Clicks the value button of the setting and types the text.
    std::string Type(int id, const std::string& text) const {
        const int y = MAPGEN_ROWS_TOP + MAPGEN_ROW_HEIGHT * RowOf(id);
        return "click " + std::to_string(gRegion[1].x1 + 86) + " " + std::to_string(gRegion[1].y1 + y + 7) +
               "\nwait 20\n" + Typed(text + "<Enter>") + "wait 20\n";
    }
};

TEST_F(MapGeneratorScreenTest, TypedSettingsAreClampedRowByRow) {
    std::string s = "wait 100\n";
    s += Type(17, "-5");   // rough: negative kept
    s += Type(16, "-5");   // grass: 0
    s += Type(9, "7");     // road code: 5
    s += Type(12, "20");   // max hill height: 15
    s += Type(13, "0");    // hill base size: 1
    s += Type(18, "-40");  // fields: negative kept
    s += Type(24, "-1");   // terrain modifier: 7
    s += Type(15, "5000"); // orchards: 999
    s += "SHOT(rows)\n" + MovePanel(4, 20) + "key q\n";
    Script(s);
    MapGeneratorScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_EQ(gRoadCode, 5);
    EXPECT_EQ(gFieldLevel, -40);
    EXPECT_EQ(gTerrainMod, 7);
    EXPECT_EQ(gOrchardLevel, 999);
    EXPECT_TRUE(WasPrinted("-005")) << "the rough level shown as typed";
    EXPECT_TRUE(WasPrinted("015")) << "max hill height";
    EXPECT_TRUE(WasPrinted("Rough Level"));
    EXPECT_TRUE(WasPrinted("Enter new Rough Terrain level : "));

    Script("wait 100\n" + Type(9, "300") + "key q\n");
    MapGeneratorScreen();
    EXPECT_EQ(gRoadCode, 255);
    // Everything printed lies on the screen.
    for (const PrintedRec& p : Printed()) {
        EXPECT_GE(p.x, 0) << p.text;
        EXPECT_LT(p.x, gScreenWidth) << p.text;
        EXPECT_LT(p.y, gScreenHeight) << p.text;
    }
}

// Negative values, as wide as a value gets, keep their rows readable: labels apart from the values,
// everything inside the panel and clear of the Help button.
TEST_F(MapGeneratorScreenTest, WideValuesKeepTheRowsApartAndInsideThePanel) {
    std::string s = "wait 100\n";
    s += Type(17, "-99"); // rough
    s += Type(18, "-99"); // fields
    s += Type(10, "-99");
    s += Type(12, "15"); // max hill height
    s += "wait 50\n";
    layout_check::StartLayoutRecording();
    Script(s + "key q\n");
    MapGeneratorScreen();
    layout_check::ExpectLayoutHolds("MAP GENERATOR");
    layout_check::StopLayoutRecording();
    EXPECT_EQ(gFieldLevel, -99);
    EXPECT_TRUE(WasPrinted("-099"));
}

TEST_F(MapGeneratorScreenTest, WinterHidesAridAndSavannahAndWritesTheWinterWeight) {
    gScenario.location = 12;
    gMapAridTerrain = 1;
    const int sy = MAPGEN_ROWS_TOP + MAPGEN_ROW_HEIGHT * RowOf(29);
    std::string s = "wait 100\nclick " + std::to_string(gRegion[1].x1 + 86) + " " +
                    std::to_string(gRegion[1].y1 + sy + 7) + "\nwait 20\n" + Typed("2<Enter>") + "wait 40\n";
    s += MovePanel(4, 20) + "key q\n";
    Script(s);
    MapGeneratorScreen();
    EXPECT_EQ(gScenario.climate, 2);
    EXPECT_EQ(gScenario.zone, 2);
    EXPECT_EQ(gLocationInfo[12].climate, 99);
    EXPECT_EQ(Button(27), nullptr);
    EXPECT_EQ(Button(28), nullptr);
    ASSERT_NE(Button(29), nullptr);
    EXPECT_EQ(gAridTerrain, 0) << "winter clears arid";
    EXPECT_EQ(gSavannahTerrain, 0);
}

TEST_F(MapGeneratorScreenTest, OpeningClearsTheRequestsAndTakesTheLastMapsGround) {
    gSettlementLevel = 7;
    gSettlementOverride = 3;
    gRiverCrossingRequest = 1;
    gClimateZoneCode = 98;
    gRoadsideCode = 255;
    gBeachRequest = 1;
    gMapSavannahTerrain = 1;
    Script("wait 100\nkey q\n");
    MapGeneratorScreen();
    EXPECT_EQ(gSettlementLevel, 0);
    EXPECT_EQ(gSettlementOverride, -1);
    EXPECT_EQ(gRiverCrossingRequest, 0);
    EXPECT_EQ(gClimateZoneCode, 0);
    EXPECT_EQ(gRoadsideCode, 0);
    EXPECT_EQ(gBeachRequest, 0);
    EXPECT_EQ(gSavannahTerrain, 1) << "quitting leaves the screen's savannah";
}

TEST_F(MapGeneratorScreenTest, GenerateGivesTheMapOfTheValuesShown) {
    gScenario.location = 5;
    const LocationMapRec m = gLocationMap[5];
    std::string s = "wait 100\n" + Type(10, "4") + Type(14, "6");
    s += "key g\nwait 200\nSHOT(generated)\nkey q\n";
    Script(s);
    SeedRandom(99);
    MapGeneratorScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    EXPECT_TRUE(WasPrinted("Generating map"));
    auto shown = std::make_unique<MapLayers>();
    shown->Take();

    // The same generation by hand, with the same seed and settings.
    MakeMap(60, 50, 1, 6);
    gScenario.location = 5;
    LoadLocationPreset(5);
    gSettlementLevel = 0;
    gSettlementOverride = -1;
    gRiverCrossingRequest = 0;
    gClimateZoneCode = 0;
    gRoadsideCode = 0;
    gBeachRequest = 0;
    gAridTerrain = gMapAridTerrain;
    gSavannahTerrain = gMapSavannahTerrain;
    SeedRandom(99);
    GenerateRandomMap(m.streams, 4, m.urbanisation, 6, m.maxHillHeight, m.hillBaseSize, m.grass, m.rough);
    EXPECT_EQ(shown->Differences(), "");
}

TEST_F(MapGeneratorScreenTest, TheHelpButtonOpensTheGeneratorsHelp) {
    Script("wait 100\nkey ?\nwait 200\nkey Esc\nwait 100\nkey q\n");
    MapGeneratorScreen();
    EXPECT_EQ(InputScriptFinished(), 1);
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    bool title = false;
    for (const PrintedRec& p : Printed())
        title = title || (p.text == "MAP GENERATOR HELP" && p.x == 436 + dx && p.y == 45 + dy);
    EXPECT_TRUE(title);
}

} // namespace
} // namespace mapedit_test
