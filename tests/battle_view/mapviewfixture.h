// Fixture of the map view tests: the toolkit's headless screen and fonts, and a small prepared
// map (two terrain kinds, a river, a road, a unit of each side, smoke, an objective) drawn with
// generated terrain pages and sprites plugged straight into the shape cache's cells.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/toolkitfixture.h"

namespace mapview_test {

// Colours of the fixture graphics.
enum : uint8_t {
    kGrass = 20,
    kForest = 21,
    kRiver = 40,
    kRoad = 50,
    kSmoke = 60,
    kCursor = 70,
    kOwnUnit = 90,
    kEnemyUnit = 91,
    kFlagBase = 100, // frame f of the emblem file is colour 100 + f
    kBackdrop = 7,
};
// Pages and graphics of the fixture.
enum : int {
    kGroundPage = 1,
    kRiverPage = 2,
    kRoadPage = 3,
    kSmokePage = 4,
    kCursorPage = 5,
    kOwnIcon = 199,   // file 2 frame 0
    kEnemyIcon = 200, // file 2 frame 1
    kEmblemFile = 95,
};
// Hexes of the prepared map (24 x 20): grass left of column 10, forest from there on.
inline constexpr int kForestFrom = 10;
struct Hex {
    int x, y;
};
inline constexpr Hex kRiverHex = {5, 6}, kRoadHex = {7, 6}, kUnflaggedRoadHex = {8, 7}, kOwnHex = {6, 8},
                     kEnemyHex = {9, 8}, kSmokeHex = {10, 10}, kObjectiveHex = {8, 9}, kDarkHex = {4, 7};

// A terrain page of the zoom level: frames of the cell's size, one per colour; shape 0 solid,
// 1 a vertical bar through the centre, 2 a horizontal bar, 3 a small square at the centre.
std::vector<uint8_t> MakeTerrainPage(int zoom, const std::vector<uint8_t>& colours, int shape);
// A sprite file: frameCount square frames of the size, frame f colour firstColour + f, hot spot
// at the centre.
std::vector<uint8_t> MakeSpriteFile(int frameCount, int size, int firstColour);

class MapViewTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void Layout(int width, int height);
    // Empties the map to grass and forest only (no river, road, units, smoke or objective).
    void PrepareGround(int width, int height);
    void PrepareMap(); // the whole prepared map
    void PlaceUnit(int u, int side, Hex hex, int icon, int hidden);
    // Pixel of the drawing window at the centre of the hex's cell (the hex must be in view).
    uint8_t CentrePixel(Hex hex, int ox = 0, int oy = 0) const;
    void InstallGraphics();
    std::vector<std::vector<uint8_t>> shapes_;
};

} // namespace mapview_test
