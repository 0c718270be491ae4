// A small battlefield painted with the map core (a village, woods, a hill, fields, a stream with
// a bridge, roads and a hedgerow, a lake), in summer, winter and the desert, and drawn from the generated
// pages layer by layer in the map view's order at every zoom level. Every tile the map holds must be
// drawable, the ground must leave no pixel of the map uncovered. With ZK_TERRAIN_PICTURES set in the
// environment the pictures are written beside the tests (terrain_z0.png .. terrain_z5.png) to
// be looked at; writing them is left out of ordinary runs because it takes seconds.
#include "terrain_fixture.h"
#include "mapgen/hexmap.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "platform/ilbm.h"
#include "platform/image.h"
#include "support/testbattlefield.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <utility>

using namespace terrain_test;

namespace {

constexpr int kCols = 22, kRows = 18;
using test_battlefield::kSeasons;
using test_battlefield::Season;

struct Canvas {
    int zoom, width, height;
    std::vector<int> pixels; // palette index, -1 never drawn
    int missing = 0;
};

void DrawTile(Canvas* canvas, int x, int y, int16_t tile, int dx = 0, int dy = 0, bool shadow = false) {
    if (tile < 0) return;
    const int page = tile / kTilesPerPage, frame = tile % kTilesPerPage;
    const std::vector<uint8_t>& shape = LoadTerrainPage(page, canvas->zoom);
    if (shape.empty() || frame >= ShapeFrameCount(shape.data())) {
        canvas->missing++;
        return;
    }
    int px, py;
    CellOrigin(canvas->zoom, x, y, &px, &py);
    ForEachOpaquePixel(shape, frame, [&](int fx, int fy, int colour) {
        const int cx = px + fx + dx, cy = py + fy + dy;
        if (cx >= 0 && cy >= 0 && cx < canvas->width && cy < canvas->height)
            canvas->pixels[(size_t)cy * canvas->width + cx] = shadow ? 83 : colour;
    });
}

template <typename Pass> void EachHex(Pass pass) {
    for (int x = 0; x < kCols; x++)
        for (int y = 0; y < kRows; y++)
            pass(x, y);
}

bool IsBuildingTile(int16_t tile) {
    const int page = tile / kTilesPerPage;
    return tile >= 0 && (page == 25 || page == 26 || page == 27 || page == 29);
}

Canvas DrawTestMap(int zoom) {
    const Cell& c = kCells[zoom];
    Canvas canvas{zoom, kCols * c.colStep + c.oddShift + c.boxW, (kRows - 1) * c.rowStep + c.boxH, {}};
    canvas.pixels.assign((size_t)canvas.width * canvas.height, -1);
    const int shadowX[6] = {0, 0, -1, -2, -2, -3}, shadowY[6] = {1, 2, 4, 7, 8, 12};
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, TerrainAt(x, y)); });
    for (int level = 0; level < 16; level++)
        EachHex([&](int x, int y) {
            if (TerrainType(TerIdAt(x, y)).level != level) return;
            const EdgeRec& edge = EdgeAt(x, y);
            for (int i = 0; i < edge.count && i < 6; i++)
                DrawTile(&canvas, x, y, edge.tile[i]);
        });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, RiverAt(x, y)); });
    EachHex([&](int x, int y) {
        if (HasFlag(x, y, HEX_STREAM | HEX_WATER))
            DrawTile(&canvas, x, y, PavedAt(x, y), shadowX[zoom], shadowY[zoom], true);
    });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, RoadAt(x, y)); });
    EachHex([&](int x, int y) {
        if (!IsBuildingTile(PavedAt(x, y))) DrawTile(&canvas, x, y, PavedAt(x, y));
    });
    EachHex([&](int x, int y) {
        if (HasFlag(x, y, HEX_TREES))
            DrawTile(&canvas, x, y, FieldAt(x, y), shadowX[zoom], shadowY[zoom], true);
        if (IsBuildingTile(PavedAt(x, y)))
            DrawTile(&canvas, x, y, PavedAt(x, y), shadowX[zoom], shadowY[zoom], true);
    });
    EachHex([&](int x, int y) { DrawTile(&canvas, x, y, FieldAt(x, y)); });
    EachHex([&](int x, int y) {
        if (IsBuildingTile(PavedAt(x, y))) DrawTile(&canvas, x, y, PavedAt(x, y));
    });
    return canvas;
}

} // namespace

TEST(TestMapPicture, PaintedBattlefieldDrawsWithoutMissingTilesOrGaps) {
    for (const Season& season : kSeasons) {
        test_battlefield::PaintTestBattlefield(season);
        std::vector<uint8_t> lbm =
            ReadWholeFile(std::string(ZK_TEST_GAME_DIR) + "/game data/pictures/interface/palette.lbm");
        ASSERT_FALSE(lbm.empty());
        ASSERT_EQ(CheckPictureFile(lbm.data(), lbm.size()), 0);
        uint8_t palette[768];
        ASSERT_EQ(ReadPicturePalette(lbm.data(), palette), 0);
        for (int zoom = 0; zoom < 6; zoom++) {
            const Canvas canvas = DrawTestMap(zoom);
            EXPECT_EQ(canvas.missing, 0) << season.name << "zoom " << zoom;
            // Inside the map's outer cells every pixel shows ground.
            const Cell& c = kCells[zoom];
            int gaps = 0;
            for (int y = c.boxH; y < (kRows - 1) * c.rowStep; y++)
                for (int x = c.oddShift + c.colStep; x < (kCols - 1) * c.colStep; x++)
                    gaps += canvas.pixels[(size_t)y * canvas.width + x] < 0;
            EXPECT_EQ(gaps, 0) << season.name << "zoom " << zoom;
            if (!std::getenv("ZK_TERRAIN_PICTURES")) continue;
            std::vector<uint8_t> rgb((size_t)canvas.width * canvas.height * 3, 0);
            for (size_t i = 0; i < canvas.pixels.size(); i++)
                if (canvas.pixels[i] >= 0)
                    for (int k = 0; k < 3; k++)
                        rgb[i * 3 + k] = palette[canvas.pixels[i] * 3 + k];
            char path[512];
            std::snprintf(path, sizeof path, "%s/terrain_%sz%d.png", ZK_TEST_BIN_DIR, season.name, zoom);
            EXPECT_EQ(WritePngRgb(path, rgb.data(), canvas.width, canvas.height), 0);
            if (zoom != 4 || season.name[0]) continue;
            // A closer look at the village, the bridge and the fields at the default zoom level.
            const int cropX = 360, cropY = 200, cropW = 480, cropH = 360;
            std::vector<uint8_t> crop((size_t)cropW * cropH * 3);
            for (int y = 0; y < cropH; y++)
                std::memcpy(&crop[(size_t)y * cropW * 3],
                            &rgb[((size_t)(cropY + y) * canvas.width + cropX) * 3], (size_t)cropW * 3);
            std::snprintf(path, sizeof path, "%s/terrain_z4_detail.png", ZK_TEST_BIN_DIR);
            EXPECT_EQ(WritePngRgb(path, crop.data(), cropW, cropH), 0);
        }
    }
}
