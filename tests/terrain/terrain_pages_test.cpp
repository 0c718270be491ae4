// The generated terrain pages: every tile the terrain type table, the line pieces, the fix-ups
// and the map view can select exists at every zoom level; whole-hex tiles cover the hex grid
// without gaps or overlaps; edges and line pieces reach exactly the sides they stand for; and
// the art keeps to the palette ranges the dark hexes and colour cycling rely on.
#include "terrain_fixture.h"
#include "mapgen/hexfixup.h"
#include "mapgen/linepieces.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include "view/mapview.h"
#include "platform/ilbm.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace terrain_test;

namespace {

int PageOfType(int t) {
    return TerrainType(t).page;
}
int TileOf(int page, int frame) {
    return page * kTilesPerPage + frame;
}

// Brightness of each of the game palette's 256 colours; empty when the palette is unreadable.
std::vector<double> PaletteBrightness() {
    std::vector<uint8_t> lbm =
        ReadWholeFile(std::string(ZK_TEST_GAME_DIR) + "/game data/pictures/interface/palette.lbm");
    uint8_t palette[768];
    if (lbm.empty() || CheckPictureFile(lbm.data(), lbm.size()) != 0 ||
        ReadPicturePalette(lbm.data(), palette) != 0)
        return {};
    std::vector<double> out(256);
    for (int c = 0; c < 256; c++)
        out[(size_t)c] = 0.3 * palette[c * 3] + 0.59 * palette[c * 3 + 1] + 0.11 * palette[c * 3 + 2];
    return out;
}

// Every tile a map can hold.
std::set<int> SelectableTiles() {
    ResetTerrainTypeTable();
    std::set<int> tiles;
    for (int t = 0; t <= kLastFilledTerrainType; t++) {
        const TerrainTypeRec& rec = TerrainType(t);
        // Type 0 is a placeholder and type 44 (Middle-East houses) is never laid as ground.
        if (t != 0 && t != 44 && rec.edgePriority >= 0) {
            for (int arc = 0; arc < 31; arc++)
                tiles.insert(EdgeTileId(t, arc));
            const int base = rec.edgeFrameBase > 0 ? rec.edgeFrameBase : 0;
            for (int v = 0; v < rec.variantCount; v++)
                tiles.insert(TileOf(rec.page, 31 + base + v));
        } else if (rec.edgePriority < 0) {
            for (int v = 0; v < rec.variantCount; v++)
                tiles.insert(TileOf(rec.page, v));
        }
    }
    const int waterLineTypes[7] = {11, 432, 280, 281, 282, 283, 284};
    for (int code = 133; code <= 168; code++) {
        if (!WaterPieceJoins(code)) continue;
        const int frame = StreamTileId((int16_t)code) % kTilesPerPage;
        for (int type : waterLineTypes)
            tiles.insert(TileOf(PageOfType(type), frame));
        tiles.insert(StreamTileToWaterTile(TileOf(PageOfType(11), frame)));
        tiles.insert(TileOf(PageOfType(433), frame)); // frozen stream mouths
    }
    for (int kind = kRoadSecondary; kind <= kRoadTramline; kind++) {
        const int offset = kind == kRoadPaved || kind == kRoadTramline ? 52 : 0;
        for (int code = 936; code <= 987; code++) {
            if (!RoadPieceJoins(code)) continue;
            tiles.insert(RoadPieceTile(kind, code + offset));
            tiles.insert(RoadPieceTile(kind, code)); // tramline bridges take the first half
        }
        for (int d = 0; d < 6; d++) {
            for (int turn = kTurnLeft; turn <= kTurnRight; turn++)
                tiles.insert(RoadPieceTile(kind, RoadLinePiece(kind, d, turn)));
            tiles.insert(RoadPieceTile(kind, RoadBridgePiece(kind, d)));
        }
        for (int y = 0; y < 2; y++)
            tiles.insert(RoadPieceTile(kind, RoadColumnPiece(kind, y)));
    }
    // Fallen bridges: wooden bridge tiles move 6 on, stone ones 6 or 8, on both road pages.
    for (int rail = 0; rail <= kRailPageOffset; rail += kRailPageOffset) {
        for (int t = RailTileId(973) + 1; t < RailTileId(977); t++)
            tiles.insert(t + rail + 6);
        for (int t = RailTileId(1025) + 1; t < RailTileId(1029); t++)
            tiles.insert(t + rail + 6);
        for (int t = RailTileId(1029) + 1; t < RailTileId(1032); t++)
            tiles.insert(t + rail + 8);
    }
    tiles.insert(TileOf(PageOfType(0), 1)); // the map cursor
    for (int f = 0; f < 56; f++)
        tiles.insert(TileOf(32, f)); // smoke 8000.., fire 8020..
    for (int f = 81; f <= 104; f++) {
        tiles.insert(TileOf(PageOfType(17), f)); // pines
        tiles.insert(TileOf(PageOfType(52), f));
    }
    for (int f = 0; f < 100; f++) {
        tiles.insert(TileOf(PageOfType(51), f)); // single houses
        tiles.insert(TileOf(25, f));             // Middle-East houses
    }
    for (int row = 0; row < 56; row++)
        tiles.insert(row < 9 ? TileOf(PageOfType(45), row) : TileOf(PageOfType(46), row - 9));
    return tiles;
}

bool IsBuildingPage(int page) {
    return page == 26 || page == 27;
}

// Neighbour cell offsets of an even row, by direction 0 east .. 5 north-east.
void NeighbourOffset(int zoom, int d, double* dx, double* dy) {
    const Cell& c = kCells[zoom];
    const double ox[6] = {(double)c.colStep,
                          (double)c.oddShift,
                          (double)(c.oddShift - c.colStep),
                          (double)-c.colStep,
                          (double)(c.oddShift - c.colStep),
                          (double)c.oddShift};
    const double oy[6] = {0, (double)c.rowStep, (double)c.rowStep, 0, (double)-c.rowStep, (double)-c.rowStep};
    *dx = ox[d];
    *dy = oy[d];
}

// Centre of the hex as the centroid of a whole-hex tile.
void HexCentroid(int zoom, double* cx, double* cy) {
    const std::vector<uint8_t>& ground = LoadTerrainPage(0, zoom);
    double sx = 0, sy = 0, n = 0;
    ForEachOpaquePixel(ground, 31, [&](int x, int y, int) {
        sx += x + 0.5;
        sy += y + 0.5;
        n++;
    });
    *cx = sx / n;
    *cy = sy / n;
}

// Is the pixel just inside side d of a frame opaque? The point lies on the way from the centre
// to the neighbour's centre, a little short of the shared side.
bool OpaqueNearSide(const std::vector<uint8_t>& mask, int w, int zoom, int d, double reach) {
    double cx, cy, dx, dy;
    HexCentroid(zoom, &cx, &cy);
    NeighbourOffset(zoom, d, &dx, &dy);
    const int x = (int)std::floor(cx + dx * reach), y = (int)std::floor(cy + dy * reach);
    return mask[(size_t)y * w + x] != 0;
}

std::string Sides(int mask) {
    static const char* names[6] = {"E", "SE", "SW", "W", "NW", "NE"};
    std::string s;
    for (int d = 0; d < 6; d++)
        if (mask & (1 << d)) s += std::string(s.empty() ? "" : ",") + names[d];
    return s;
}

} // namespace

TEST(TerrainPages, EveryPageExistsAtEveryZoomLevel) {
    for (int page = 0; page < 98; page++)
        for (int zoom = 0; zoom < 6; zoom++)
            EXPECT_FALSE(LoadTerrainPage(page, zoom).empty()) << "page " << page << " zoom " << zoom;
}

TEST(TerrainPages, EverySelectableTileHasItsFrameAtEveryZoomLevel) {
    const std::set<int> tiles = SelectableTiles();
    ASSERT_GT(tiles.size(), 3000u);
    for (int zoom = 0; zoom < 6; zoom++) {
        std::string missing;
        for (int tile : tiles) {
            const int page = tile / kTilesPerPage, frame = tile % kTilesPerPage;
            const std::vector<uint8_t>& shape = LoadTerrainPage(page, zoom);
            bool present = !shape.empty() && frame < ShapeFrameCount(shape.data());
            if (present) {
                const int w = FrameWidth(shape, frame), h = FrameHeight(shape, frame);
                const Cell& c = kCells[zoom];
                // Tiles are drawn at the cell's top-left: whole cell boxes, buildings larger.
                present = IsBuildingPage(page) ? w >= c.boxW && h >= c.boxH : w == c.boxW && h == c.boxH;
            }
            if (!present && missing.size() < 400) missing += " " + std::to_string(tile);
        }
        EXPECT_TRUE(missing.empty()) << "zoom " << zoom << ": missing or misshapen tiles" << missing;
    }
}

TEST(TerrainPages, WholeHexTilesCoverTheGridWithoutGapsOrOverlaps) {
    for (int zoom = 0; zoom < 6; zoom++) {
        const Cell& c = kCells[zoom];
        const int kCorner[6] = {3, 5, 8, 11, 13, 20}; // heights of the slanted sides
        const std::vector<uint8_t>& ground = LoadTerrainPage(0, zoom);
        ASSERT_FALSE(ground.empty());
        const int cols = 8, rows = 10;
        const int width = (cols + 1) * c.colStep + c.boxW, height = (rows + 1) * c.rowStep + c.boxH;
        std::vector<int> count((size_t)width * height, 0);
        for (int row = 0; row < rows; row++)
            for (int col = 0; col < cols; col++) {
                int px, py;
                CellOrigin(zoom, col, row, &px, &py);
                const int frame = 31 + (col * 7 + row * 3) % 35;
                ForEachOpaquePixel(ground, frame,
                                   [&](int x, int y, int) { count[(size_t)(py + y) * width + px + x]++; });
            }
        int gaps = 0, overlaps = 0, checked = 0;
        for (int y = c.boxH; y < (rows - 1) * c.rowStep; y++)
            for (int x = c.oddShift + c.colStep; x < (cols - 1) * c.colStep; x++) {
                const int n = count[(size_t)y * width + x];
                gaps += n == 0;
                overlaps += n > 1;
                checked++;
            }
        EXPECT_EQ(gaps, 0) << "zoom " << zoom;
        // Rows alternate between shifts of oddShift and colStep - oddShift, which differ by a
        // pixel when the column step is odd: then no single hexagon tiles both, and the tiles
        // share a few pixels along their slanted sides (drawn by the later tile), at most one
        // per row of a slanted side.
        if (c.colStep % 2 == 0)
            EXPECT_EQ(overlaps, 0) << "zoom " << zoom;
        else
            EXPECT_LE(overlaps * c.colStep * c.rowStep, checked * 2 * kCorner[zoom]) << "zoom " << zoom;
    }
}

TEST(TerrainPages, EveryWholeHexTileFillsTheSameHexagon) {
    // Variants and stream mouths of any ground are opaque over one and the same hexagon, so any
    // two neighbouring tiles join.
    const int pages[6] = {0, 22, 28, 34, 76, 97};
    for (int zoom = 0; zoom < 6; zoom++) {
        int w, h;
        const std::vector<uint8_t> reference = OpaqueMask(LoadTerrainPage(0, zoom), 31, &w, &h);
        for (int page : pages) {
            const std::vector<uint8_t>& shape = LoadTerrainPage(page, zoom);
            const int frames[3] = {page == 34 ? 0 : 31, page == 34 ? 22 : 33, page == 34 ? 111 : 35};
            for (int frame : frames) {
                int fw, fh;
                EXPECT_EQ(OpaqueMask(shape, frame, &fw, &fh), reference)
                    << "page " << page << " frame " << frame << " zoom " << zoom;
            }
        }
    }
}

TEST(TerrainPages, EdgeGraphicsCoverTheSidesOfTheirArcInsideTheHex) {
    ResetTerrainTypeTable();
    struct Case {
        int page, firstFrame;
    };
    const Case cases[4] = {{0, 0}, {22, 0}, {35, 80}, {97, 0}};
    for (int zoom = 0; zoom < 6; zoom++) {
        int w, h;
        const std::vector<uint8_t> hex = OpaqueMask(LoadTerrainPage(0, zoom), 31, &w, &h);
        for (const Case& test : cases) {
            const std::vector<uint8_t>& shape = LoadTerrainPage(test.page, zoom);
            for (int arc = 0; arc < 31; arc++) {
                int fw, fh;
                const std::vector<uint8_t> edge = OpaqueMask(shape, test.firstFrame + arc, &fw, &fh);
                ASSERT_EQ(edge.size(), hex.size());
                int outside = 0;
                for (size_t i = 0; i < edge.size(); i++)
                    outside += edge[i] && !hex[i];
                EXPECT_EQ(outside, 0) << "page " << test.page << " arc " << arc << " zoom " << zoom;
                if (zoom < 2) continue; // too small for the side test to mean anything
                const int sides = EdgeArcMask(arc);
                for (int d = 0; d < 6; d++)
                    EXPECT_EQ(OpaqueNearSide(edge, fw, zoom, d, 0.42), (sides & (1 << d)) != 0)
                        << "page " << test.page << " arc " << arc << " (" << Sides(sides) << ") side " << d
                        << " zoom " << zoom;
            }
        }
    }
}

TEST(TerrainPages, LinePiecesReachExactlyTheSidesTheyJoin) {
    struct Page {
        int page;
        bool road;
    };
    const Page pages[9] = {{6, false},  {77, false}, {50, false}, {51, false}, {52, false},
                           {53, false}, {54, false}, {24, true},  {57, true}};
    for (int zoom = 2; zoom < 6; zoom++) {
        int w, h;
        const std::vector<uint8_t> hex = OpaqueMask(LoadTerrainPage(0, zoom), 31, &w, &h);
        for (const Page& p : pages) {
            const std::vector<uint8_t>& shape = LoadTerrainPage(p.page, zoom);
            std::vector<std::pair<int, int>> pieces; // frame, joins
            if (p.road) {
                for (int code = 936; code <= 987; code++)
                    if (RoadPieceJoins(code)) {
                        pieces.push_back({RailTileId(code) % kTilesPerPage, RoadPieceJoins(code)});
                        pieces.push_back({RailTileId(code + 52) % kTilesPerPage, RoadPieceJoins(code)});
                    }
            } else {
                for (int code = 133; code <= 168; code++)
                    if (WaterPieceJoins(code))
                        pieces.push_back(
                            {StreamTileId((int16_t)code) % kTilesPerPage, WaterPieceJoins(code)});
            }
            for (auto [frame, joins] : pieces) {
                int fw, fh;
                const std::vector<uint8_t> piece = OpaqueMask(shape, frame, &fw, &fh);
                int outside = 0;
                for (size_t i = 0; i < piece.size(); i++)
                    outside += piece[i] && !hex[i];
                EXPECT_EQ(outside, 0) << "page " << p.page << " frame " << frame << " zoom " << zoom;
                for (int d = 0; d < 6; d++)
                    EXPECT_EQ(OpaqueNearSide(piece, fw, zoom, d, 0.46), (joins & (1 << d)) != 0)
                        << "page " << p.page << " frame " << frame << " (" << Sides(joins) << ") side " << d
                        << " zoom " << zoom;
            }
        }
    }
}

TEST(TerrainPages, GroundAndObjectArtDarkensOutsideTheCursorAndFirePages) {
    // Dark hexes go through the table that maps 16..127 to their darker copies, so map art keeps
    // to 16..127; only the cursor and the fire flames use colours that stay bright.
    for (int page = 0; page < 98; page++) {
        if (page == 23 || page == 32) continue;
        const std::vector<uint8_t>& shape = LoadTerrainPage(page, 1);
        int outside = 0, first = -1;
        for (int frame = 0; frame < ShapeFrameCount(shape.data()); frame++)
            ForEachOpaquePixel(shape, frame, [&](int, int, int colour) {
                if (colour < 16 || colour > 127) {
                    outside++;
                    if (first < 0) first = colour;
                }
            });
        EXPECT_EQ(outside, 0) << "page " << page << " uses colour " << first;
    }
}

TEST(TerrainPages, WaterAndFireUseTheCycledRanges) {
    auto countRange = [](const std::vector<uint8_t>& shape, int frame, int first, int last,
                         std::set<int>* seen) {
        int inside = 0, all = 0;
        ForEachOpaquePixel(shape, frame, [&](int, int, int colour) {
            all++;
            if (colour >= first && colour <= last) {
                inside++;
                seen->insert(colour);
            }
        });
        return std::make_pair(inside, all);
    };
    for (int page : {22, 97}) {
        std::set<int> seen;
        auto [inside, all] = countRange(LoadTerrainPage(page, 4), 31, 117, 127, &seen);
        EXPECT_EQ(inside, all) << "page " << page;
        EXPECT_GE(seen.size(), 6u) << "page " << page << ": too few water shades to show the cycle";
    }
    std::set<int> streamShades;
    EXPECT_GT(countRange(LoadTerrainPage(6, 4), 0, 120, 127, &streamShades).first, 100);
    EXPECT_GE(streamShades.size(), 6u);
    for (int frame = 20; frame < 56; frame++) {
        std::set<int> seen;
        EXPECT_GT(countRange(LoadTerrainPage(32, 4), frame, 244, 249, &seen).first, 20)
            << "fire frame " << frame;
    }
}

TEST(TerrainPages, GroundVariantsMeetWithoutASeam) {
    // Two variants side by side at zoom level 4: along their common vertical side the mean
    // brightness of a short strip on one side must match the strip facing it on the other. The
    // broad patches of each variant fade out towards the sides, or a hex outline shows wherever
    // a light patch of one variant meets a dark patch of the next.
    const std::vector<double> shade = PaletteBrightness();
    ASSERT_EQ(shade.size(), 256u);
    auto brightness = [&](int colour) { return shade[(size_t)colour]; };
    ResetTerrainTypeTable();
    const int zoom = 4, strip = 3, window = 8;
    for (int type : {1, 36}) { // summer grass, desert sand
        const TerrainTypeRec& rec = TerrainType(type);
        const std::vector<uint8_t>& shape = LoadTerrainPage(rec.page, zoom);
        ASSERT_FALSE(shape.empty());
        const int base = rec.edgeFrameBase > 0 ? rec.edgeFrameBase : 0;
        std::vector<std::vector<int>> masks;
        int w = 0, h = 0;
        for (int v = 0; v < rec.variantCount; v++) {
            std::vector<int> pixels;
            std::vector<uint8_t> mask = OpaqueMask(shape, 31 + base + v, &w, &h);
            pixels.assign((size_t)w * h, -1);
            ForEachOpaquePixel(shape, 31 + base + v,
                               [&](int x, int y, int c) { pixels[(size_t)y * w + x] = c; });
            masks.push_back(pixels);
        }
        // Mean brightness of the strip of a row that ends (towards the east) or starts at column x.
        auto stripMean = [&](const std::vector<int>& px, int y, int x, bool east) {
            double sum = 0;
            int n = 0;
            for (int k = 0; k < strip; k++) {
                const int c = px[(size_t)y * w + (east ? x - k : x + k)];
                if (c >= 0) {
                    sum += brightness(c);
                    n++;
                }
            }
            return n ? sum / n : 0.0;
        };
        auto edgeColumn = [&](const std::vector<int>& px, int y, bool east) {
            int x = east ? w - 1 : 0;
            while (x > 0 && x < w - 1 && px[(size_t)y * w + x] < 0)
                x += east ? -1 : 1;
            return x;
        };
        // The mean step in brightness between facing strips: across the common side of two
        // variants, and for comparison across the middle of one variant.
        double seam = 0, middle = 0;
        int seams = 0, middles = 0;
        const int top = gCellTable[zoom][1] + 2, bottom = gCellTable[zoom][3] - 2; // the east side's ends
        const int cx = gCellTable[zoom][0] / 2;
        for (size_t a = 0; a < masks.size(); a++)
            for (size_t b = 0; b < masks.size(); b++)
                for (int y0 = top; y0 + window <= bottom; y0 += window) {
                    double west = 0, east = 0;
                    for (int y = y0; y < y0 + window; y++) {
                        west += a == b ? stripMean(masks[a], y, cx - 1, true)
                                       : stripMean(masks[a], y, edgeColumn(masks[a], y, true), true);
                        east += a == b ? stripMean(masks[a], y, cx, false)
                                       : stripMean(masks[b], y, edgeColumn(masks[b], y, false), false);
                    }
                    (a == b ? middle : seam) += std::fabs(west - east) / window;
                    (a == b ? middles : seams)++;
                }
        ASSERT_GT(seams, 0);
        ASSERT_GT(middles, 0);
        seam /= seams;
        middle /= middles;
        EXPECT_LT(seam, middle * 1.5 + 1.0) << "type " << type << ": seam " << seam << ", inside " << middle;
    }
}

TEST(TerrainPages, PavedRoadsAreEvenGreyAsphalt) {
    // The palette has few greys: an asphalt shade ramp wider than they are takes a brownish grey
    // and a near black, which show as blotches along the road at the small zoom levels.
    const int page = PageOfType(16);
    for (int zoom = 1; zoom < 6; zoom++) {
        const std::vector<uint8_t>& shape = LoadTerrainPage(page, zoom);
        ASSERT_FALSE(shape.empty());
        for (int frame : {52 + 18, 52 + 19}) { // the paved road's two column pieces
            const int w = FrameWidth(shape, frame), h = FrameHeight(shape, frame);
            std::vector<int> pixels((size_t)w * h, -1);
            ForEachOpaquePixel(shape, frame,
                               [&](int px, int py, int colour) { pixels[(size_t)py * w + px] = colour; });
            // Just left of the middle of the road's width, along the middle three fifths of it.
            std::map<int, int> shades;
            int all = 0;
            for (int y = h / 5; y <= h * 4 / 5; y++) {
                int left = w, right = -1;
                for (int x = 0; x < w; x++)
                    if (pixels[(size_t)y * w + x] >= 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                if (right < 0) continue;
                shades[pixels[(size_t)y * w + (left + right) / 2 - 1]]++;
                all++;
            }
            ASSERT_GT(all, 0);
            int most = 0;
            for (const auto& [colour, n] : shades)
                most = std::max(most, n);
            // Centre-line dashes at the larger zoom levels are a second colour.
            EXPECT_GE(most * 100, all * 80) << "zoom " << zoom << " frame " << frame;
        }
    }
}

TEST(TerrainPages, StraightRoadPiecesJoinWithoutAStepInShade) {
    // A road along a row repeats the same piece in every hex: the east end of one copy meets the
    // west end of the next. Their texture must meet on the same shade, or the road reads as a
    // row of light and dark blocks.
    const std::vector<double> shade = PaletteBrightness();
    ASSERT_EQ(shade.size(), 256u);
    auto brightness = [&](int colour) { return shade[(size_t)colour]; };
    int frame = -1;
    for (int f = 0; f < 52 && frame < 0; f++)
        if (RoadPieceJoins(936 + f) == (1 | 8)) frame = f; // east and west
    ASSERT_GE(frame, 0);
    const int page = PageOfType(16);
    for (int zoom = 2; zoom < 6; zoom++) {
        const std::vector<uint8_t>& shape = LoadTerrainPage(page, zoom);
        ASSERT_FALSE(shape.empty());
        for (int f : {frame, frame + 52}) { // secondary and paved
            const int w = FrameWidth(shape, f), h = FrameHeight(shape, f);
            std::vector<int> pixels((size_t)w * h, -1);
            ForEachOpaquePixel(shape, f,
                               [&](int px, int py, int colour) { pixels[(size_t)py * w + px] = colour; });
            // The rows of the road's middle, across which both ends are compared.
            const int cy = (gCellTable[zoom][2] + 1) / 2, rows = std::max(1, kCells[zoom].colStep / 24);
            double west = 0, east = 0;
            int n = 0;
            for (int y = cy - rows; y <= cy + rows; y++) {
                int left = w, right = -1;
                for (int x = 0; x < w; x++)
                    if (pixels[(size_t)y * w + x] >= 0) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                ASSERT_GE(right - left, 6) << "zoom " << zoom;
                for (int k = 0; k < 4; k++) {
                    const double a = brightness(pixels[(size_t)y * w + left + k]);
                    const double b = brightness(pixels[(size_t)y * w + right - k]);
                    if (a > 200 || b > 200) continue; // centre-line dashes
                    west += a;
                    east += b;
                    n++;
                }
            }
            ASSERT_GT(n, 0);
            EXPECT_LT(std::fabs(west - east) / n, 8.0)
                << "zoom " << zoom << " frame " << f << " step " << std::fabs(west - east) / n;
        }
    }
}

TEST(TerrainPages, HedgerowsShowShadedShrubsNotOneFlatBand) {
    // Each shrub is lit from the upper left; when later shrubs cover the lit side of earlier
    // ones, nearly every pixel ends in the darkest shade and the hedge reads as a flat strip.
    for (int page : {50, 51})
        for (int zoom = 0; zoom < 6; zoom++) {
            const std::vector<uint8_t>& shape = LoadTerrainPage(page, zoom);
            for (int frame = 0; frame < ShapeFrameCount(shape.data()); frame++) {
                std::map<int, int> shades;
                int all = 0;
                ForEachOpaquePixel(shape, frame, [&](int, int, int colour) {
                    shades[colour]++;
                    all++;
                });
                if (all < 20) continue;
                int most = 0;
                for (const auto& [colour, n] : shades)
                    most = std::max(most, n);
                EXPECT_LT(most * 100, all * 60) << "page " << page << " zoom " << zoom << " frame " << frame;
                EXPECT_GE(shades.size(), 3u) << "page " << page << " zoom " << zoom << " frame " << frame;
            }
        }
}

TEST(TerrainPages, CursorOutlinesTheCellWhenDrawnAtTheCellCentre) {
    // The cursor is drawn unscaled with its hot spot on the cell's centre offset (6, 6), (12, 12),
    // (18, 18), (24, 24), (26, 26), (39, 39), which must bring its frame onto the cell.
    const int centre[6] = {6, 12, 18, 24, 26, 39};
    for (int zoom = 0; zoom < 6; zoom++) {
        const std::vector<uint8_t>& shape = LoadTerrainPage(23, zoom);
        EXPECT_EQ(ShapeFrameHotX(shape.data(), 1), centre[zoom]) << "zoom " << zoom;
        EXPECT_EQ(ShapeFrameHotY(shape.data(), 1), centre[zoom]) << "zoom " << zoom;
        int w, h, gw, gh;
        const std::vector<uint8_t> mask = OpaqueMask(shape, 1, &w, &h);
        const std::vector<uint8_t> hex = OpaqueMask(LoadTerrainPage(0, zoom), 31, &gw, &gh);
        ASSERT_EQ(mask.size(), hex.size());
        int outside = 0;
        for (size_t i = 0; i < mask.size(); i++)
            outside += mask[i] && !hex[i];
        EXPECT_EQ(outside, 0) << "the outline lies on the cell, zoom " << zoom;
        EXPECT_EQ(mask[(size_t)(h / 2) * w + w / 2], 0) << "the cursor's middle shows the hex below";
        EXPECT_EQ(mask[(size_t)(h / 2) * w + 0], 1) << "its west side is outlined";
    }
}

TEST(TerrainPages, GroundTypesSharingAPageShowTheirOwnGround) {
    // The types whose tiles lie in frames 80 on share a page with an older family; their whole-hex
    // variants must not repeat that family's ground (a map would show one ground for two): the
    // mean colours of their variants stand apart.
    std::vector<uint8_t> lbm =
        ReadWholeFile(std::string(ZK_TEST_GAME_DIR) + "/game data/pictures/interface/palette.lbm");
    uint8_t palette[768];
    ASSERT_FALSE(lbm.empty());
    ASSERT_EQ(CheckPictureFile(lbm.data(), lbm.size()), 0);
    ASSERT_EQ(ReadPicturePalette(lbm.data(), palette), 0);
    ResetTerrainTypeTable();
    std::map<int, std::map<int, int>> typeOfPageAndBase; // page -> frame base -> a type
    for (int t = 1; t <= kLastFilledTerrainType; t++) {
        const TerrainTypeRec& rec = TerrainType(t);
        if (t == 44 || rec.edgePriority < 0 || rec.variantCount <= 0) continue;
        const int base = rec.edgeFrameBase > 0 ? rec.edgeFrameBase : 0;
        typeOfPageAndBase[rec.page].emplace(base, t);
    }
    int pairs = 0;
    for (const auto& [page, bases] : typeOfPageAndBase) {
        if (bases.size() < 2) continue;
        const std::vector<uint8_t>& shape = LoadTerrainPage(page, 4);
        ASSERT_FALSE(shape.empty()) << page;
        std::vector<std::array<double, 3>> means;
        for (const auto& [base, type] : bases) {
            std::array<double, 3> sum = {0, 0, 0};
            double n = 0;
            for (int v = 0; v < TerrainType(type).variantCount; v++)
                ForEachOpaquePixel(shape, 31 + base + v, [&](int, int, int c) {
                    for (int k = 0; k < 3; k++)
                        sum[k] += palette[3 * c + k];
                    n++;
                });
            ASSERT_GT(n, 0) << "page " << page << " type " << type;
            means.push_back({sum[0] / n, sum[1] / n, sum[2] / n});
        }
        for (size_t a = 0; a < means.size(); a++)
            for (size_t b = a + 1; b < means.size(); b++) {
                double d = std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1],
                                      means[a][2] - means[b][2]);
                EXPECT_GT(d, 10.0) << "page " << page << ": two grounds look alike";
                ++pairs;
            }
    }
    EXPECT_GT(pairs, 0);
}
