// The contact sheets of the unit looks (docs/unit_looks_*.png): every look as the map shows it at
// the six zoom levels, turned and mirrored, in the other colour schemes, and its picture. Drawn
// through the game's own shape, font and picture readers from the generated folder. Written only
// when ZK_UNIT_SHEETS names a folder; otherwise the test is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "view/mapview.h"
#include "data/iconpairs.h"
#include "oob_fixture.h"
#include "platform/fontfile.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "unitlooks.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    // A file that can't be opened gives an empty vector, which the callers find through their own
    // checks.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The scales are 16.16 fixed point: 65536 is 1.0, 15000 / 65536 is 0.23 and 98304 / 65536 is 1.5.
// The order must match kZoomName and the zoom levels.
constexpr int kZoomScale[ZOOM_LEVELS] = {15000, 30000, 45000, 60000, 65536, 98304};
const char* const kZoomName[ZOOM_LEVELS] = {"0.23", "0.46", "0.69", "0.92", "1.0", "1.5"};
const char* const kSchemeName[kUnitSchemes] = {"green", "olive", "sand", "grey", "winter", "jungle"};

// What the drawing helpers share. The palette must be loaded before Nearest, the font and ink
// before Text, and a pane must exist before anything is drawn. Window and pane are made anew for
// each sheet, while palette, font and shapes serve all of them.
struct Sheet {
    GfxWindow window = 0;
    PaneRec* pane = nullptr;
    uint8_t palette[768];
    std::vector<uint8_t> font;
    uint8_t ink[256];
    std::vector<std::vector<uint8_t>> shapes = std::vector<std::vector<uint8_t>>(300);
    std::vector<bool> tried = std::vector<bool>(300, false);

    int Nearest(int r, int g, int b) const {
        // The start value of 2 to the 30th lies far above the largest possible distance, 3 x 255 x
        // 255 = 195075, so the first colour is always taken. On a tie the lower index stays.
        int best = 0, bestDistance = 1 << 30;
        for (int i = 16; i < 250; ++i) { // the scene colours, not the interface ones
            int dr = palette[3 * i] - r, dg = palette[3 * i + 1] - g, db = palette[3 * i + 2] - b;
            int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) bestDistance = d, best = i;
        }
        return best;
    }
    // Loads a shape file at its first use. The pointer leads into the shapes vector and stays
    // valid because an entry is filled once and the outer vector keeps its size.
    const uint8_t* Shape(int file) {
        if (file < 0 || file >= 300) return nullptr;
        if (!tried[file]) {
            tried[file] = true;
            char path[64];
            std::snprintf(path, sizeof path, "game data/graphics/icon%4.4d.shp", file);
            shapes[file] = ReadFile(path);
            // A rejected file is emptied, so Graphic treats it like a missing one and draws
            // nothing.
            if (CheckShapeFile(shapes[file].data(), shapes[file].size()) != 0) shapes[file].clear();
        }
        return shapes[file].empty() ? nullptr : shapes[file].data();
    }
    void Text(int x, int y, const char* text) {
        for (const char* c = text; *c; ++c) {
            // The cast keeps characters above 127 from becoming negative glyph numbers.
            DrawGlyph(pane, x, y, font.data(), (uint8_t)*c, ink);
            x += GlyphWidth(font.data(), (uint8_t)*c);
        }
    }
    // A hex of the zoom level filled with the ground colour, its top-left corner at (x, y).
    void Hex(int x, int y, int zoom, int colour) {
        // The entry holds six edges of four bytes each: x1, y1, x2, y2. Bytes 0 and 7 serve as the
        // largest x and y, hence the + 1 for width and height.
        const uint8_t* c = gCellTable[zoom];
        int w = c[0] + 1, h = c[7] + 1;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                bool inside = true;
                for (int e = 0; e < 6 && inside; ++e) {
                    int x1 = c[4 * e], y1 = c[4 * e + 1], x2 = c[4 * e + 2], y2 = c[4 * e + 3];
                    // The hex is walked clockwise on screen: inside lies right of every edge.
                    long cross = (long)(x2 - x1) * (py - y1) - (long)(y2 - y1) * (px - x1);
                    // Points on an edge give 0 and count as inside. For an edge from (4, 0) to (8,
                    // 0) the point (6, 3) gives 4 x 3 = 12, inside.
                    inside = cross >= 0;
                }
                if (inside) WritePixel(pane, x + px, y + py, colour);
            }
        // The outline comes after the filling, which would otherwise cover it, and uses the next
        // palette index to stand out from the ground.
        for (int e = 0; e < 6; ++e)
            DrawLine(pane, x + c[4 * e], y + c[4 * e + 1], x + c[4 * e + 2], y + c[4 * e + 3], colour + 1);
    }
    void Graphic(int code, int x, int y, int angle, int32_t scale) {
        // A look without a turret has the code -1 and ends here, so Unit need not ask.
        if (code < 0) return;
        const uint8_t* shape = Shape((code + 1) / 100);
        int frame = (code + 1) % 100;
        if (shape == nullptr || frame >= ShapeFrameCount(shape)) return;
        int32_t xScale = scale;
        // A unit facing left is mirrored and turned a further half circle, which keeps it from
        // standing on its head. Angle 180 becomes a pure mirror image at 0, and 120 becomes 300
        // mirrored; 90 and 270 stay unmirrored.
        if (angle > 90 && angle < 270) {
            xScale = -xScale;
            angle += 180;
        }
        // The angle is passed in tenths of a degree, so 60 becomes 600.
        DrawShapeTransformed(pane, shape, frame, x, y, nullptr, angle % 360 * 10, xScale, scale, 0);
    }
    // The unit of that look and scheme in a hex of the zoom level at (x, y), the hull and the
    // turret facing their angles.
    void Unit(int look, int scheme, int x, int y, int zoom, int angle, int turret, int ground) {
        Hex(x, y, zoom, ground);
        const uint8_t* c = gCellTable[zoom];
        int cx = x + (c[0] + 1) / 2, cy = y + (c[2] + 1) / 2;
        IconPair p = GetIconPair(UnitIconNumber(look, scheme));
        Graphic(p.hull, cx, cy, angle, kZoomScale[zoom]);
        // The turret is drawn last so that it lies on top of the hull.
        Graphic(p.turret, cx, cy, turret, kZoomScale[zoom]);
    }
};

// The width a zoom level's column takes (the smallest hexes get room for their heading).
int ZoomColumn(int zoom) {
    return std::max(gCellTable[zoom][0] + 7, 30);
}

// A full sheet is 22 + 22 x 92 = 2046 pixels high.
constexpr int kLabelWidth = 118, kRowHeight = 92, kHeader = 22, kLooksPerSheet = 22, kWidth = 1060;

TEST_F(GeneratedGameFolder, UnitLookContactSheets) {
    const char* out = std::getenv("ZK_UNIT_SHEETS");
    if (out == nullptr || *out == 0) GTEST_SKIP() << "set ZK_UNIT_SHEETS to a folder to write the sheets";
    Sheet s;
    std::vector<uint8_t> palette = ReadFile("game data/pictures/interface/palette.lbm");
    ASSERT_EQ(CheckPictureFile(palette.data(), palette.size()), 0);
    ASSERT_EQ(ReadPicturePalette(palette.data(), s.palette), 0);
    s.font = ReadFile("game data/fonts/font2.dat");
    ASSERT_EQ(CheckFontFile(s.font.data(), s.font.size()), 0);
    for (int i = 0; i < 256; ++i)
        s.ink[i] = 0;
    s.ink[FONT_INK_VALUE] = 254;
    int grass = s.Nearest(96, 120, 64), sand = s.Nearest(200, 176, 120), snow = s.Nearest(228, 230, 232);
    int jungle = s.Nearest(60, 92, 44), panel = 250;
    // In the order of kSchemeName: green, olive and grey units stand on grass, the other three on
    // ground of their own.
    const int ground[kUnitSchemes] = {grass, grass, sand, grass, snow, jungle};

    // Look 0 gets no row, and the division rounds up: 45 looks to show would give (45 + 21) / 22 =
    // 3 sheets, the last with a single row.
    int sheets = (kUnitLooks - 1 + kLooksPerSheet - 1) / kLooksPerSheet;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        int first = 1 + sheet * kLooksPerSheet, last = std::min(kUnitLooks - 1, first + kLooksPerSheet - 1);
        int height = kHeader + (last - first + 1) * kRowHeight;
        s.window = CreateGfxWindow(kWidth, height);
        ASSERT_NE(s.window, 0);
        s.pane = CreatePane(s.window, 0, 0, kWidth, height);
        FillPane(s.pane, panel);
        // Column heads.
        int x = kLabelWidth;
        for (int z = 0; z < ZOOM_LEVELS; ++z) {
            s.Text(x, 6, kZoomName[z]);
            x += ZoomColumn(z);
        }
        s.Text(x, 6, "turned");
        s.Text(x + 58, 6, "west");
        x += 116;
        for (int scheme = 1; scheme < kUnitSchemes; ++scheme)
            s.Text(x + 58 * (scheme - 1), 6, kSchemeName[scheme]);
        s.Text(kWidth - 168, 6, "picture");
        for (int look = first; look <= last; ++look) {
            int y = kHeader + (look - first) * kRowHeight;
            DrawLine(s.pane, 0, y, kWidth - 1, y, 251);
            char label[64];
            std::snprintf(label, sizeof label, "%d", look);
            s.Text(6, y + 8, label);
            s.Text(6, y + 22, LookName(look));
            x = kLabelWidth;
            for (int z = 0; z < ZOOM_LEVELS; ++z) {
                int h = gCellTable[z][7] + 1;
                // Centres the hex in its column. A wide column gives an offset of 0; a hex whose
                // largest x is 13 sits in the minimum column of 30 at (30 - 7 - 13) / 2 = 5.
                s.Unit(look, 0, x + (ZoomColumn(z) - 7 - gCellTable[z][0]) / 2, y + (kRowHeight - h) / 2, z,
                       0, 0, ground[0]);
                x += ZoomColumn(z);
            }
            int h = gCellTable[ZOOM_DEFAULT][7] + 1, top = y + (kRowHeight - h) / 2;
            // Different angles for hull and turret show that the two turn independently; the west
            // column takes the mirrored path of Graphic.
            s.Unit(look, 0, x, top, ZOOM_DEFAULT, 60, 20, ground[0]);
            s.Unit(look, 0, x + 58, top, ZOOM_DEFAULT, 180, 180, ground[0]);
            x += 116;
            for (int scheme = 1; scheme < kUnitSchemes; ++scheme)
                s.Unit(look, scheme, x + 58 * (scheme - 1), top, ZOOM_DEFAULT, 0, 0, ground[scheme]);
            // The picture of the first scheme the orders of battle use.
            for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
                char path[64];
                std::snprintf(path, sizeof path, "game data/pictures/pm%5.5d.lbm",
                              UnitPictureNumber(look, scheme));
                std::vector<uint8_t> picture = ReadFile(path);
                // A scheme with no usable picture passes the turn to the next one. If none has
                // any, the place stays blank.
                if (picture.empty() || CheckPictureFile(picture.data(), picture.size()) != 0) continue;
                // The picture gets a pane of its own, 160 x 80 pixels. Destroying the pane leaves
                // what was drawn in the window.
                PaneRec* at = CreatePane(s.window, kWidth - 168, y + 6, kWidth - 8, y + 86);
                DrawPicture(at, picture.data());
                DestroyPane(at);
                s.Text(kWidth - 168 - 44, y + 8, kSchemeName[scheme]);
                break;
            }
        }
        std::vector<uint8_t> rgb((size_t)kWidth * height * 3);
        const uint8_t* pixels = GfxWindowPixels(s.window);
        for (size_t i = 0; i < (size_t)kWidth * height; ++i)
            for (int k = 0; k < 3; ++k)
                rgb[3 * i + k] = s.palette[3 * pixels[i] + k];
        char name[512];
        std::snprintf(name, sizeof name, "%s/unit_looks_%d.png", out, sheet + 1);
        // Not a fatal check, so that the pane and window are still freed and the remaining sheets
        // written.
        EXPECT_EQ(WritePngRgb(name, rgb.data(), kWidth, height), 0) << name;
        DestroyPane(s.pane);
        DestroyGfxWindow(s.window);
    }
}

} // namespace
