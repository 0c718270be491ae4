// Screen shapes selected by name: the BIGLCD backdrops, the background tile, the main-menu
// buttons (kvlopen), the purchase buttons (batbut), the campaign text buttons (mbtopen) and the
// preferences screen (pref).
#include "buttons.h"
#include "fonts.h"
#include "icons.h"
#include "makedata.h"
#include "palettedata.h"
#include "panels.h"
#include <string>

namespace {

struct BackdropPlan {
    const char* fileName;
    PanelRect plates[3];
    int plateCount;
    PanelRect insets[4];
    int insetCount;
};

// Insets sit where each screen prints: lists, description boxes, text pages.
const BackdropPlan kBackdrops[] = {
    {"biglcd.shp", {{10, 405, 620, 65}}, 1, {{20, 36, 600, 362}}, 1},    // save/load lists, sort screen
    {"biglcd2.shp", {{10, 360, 620, 110}}, 1, {{110, 40, 420, 310}}, 1}, // menus and set-up screens
    {"biglcd3.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 280, 366}, {312, 36, 308, 366}}, 2}, // encyclopaedia
    {"biglcd4.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 600, 366}}, 1},  // unit list panels
    {"biglcd5.shp", {{440, 30, 190, 440}}, 1, {{36, 36, 398, 392}}, 1}, // help
    {"biglcd6.shp", {{10, 343, 620, 127}}, 1, {{20, 40, 310, 292}, {345, 52, 236, 286}}, 2}, // main menu
    {"biglcd7.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 600, 366}}, 1}, // reports and rosters
    // formation purchase list: the list pane holds the template's lines and data block to x 462,
    // the unit list's pane starts before its heading at x 474
    {"biglcd8.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 444, 366}, {468, 36, 152, 366}}, 2},
    {"biglcd8b.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 190, 366}, {220, 36, 400, 366}}, 2},
    {"biglcd9.shp", {}, 0, {{20, 30, 600, 432}}, 1}, // briefing, data card: one deep panel
    {"biglcd10.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 300, 366}, {330, 36, 290, 366}}, 2}, // unit editor
    {"biglcd11.shp", {{10, 410, 620, 60}}, 1, {{20, 36, 600, 366}}, 1}, // campaign summaries
    {"biglcd12.shp", {{10, 405, 620, 65}}, 1, {{20, 36, 370, 362}, {400, 36, 220, 362}}, 2}, // scenario list
};

int WriteBackdrops(const char* outDir) {
    int result = 0;
    int seed = 0;
    for (const BackdropPlan& plan : kBackdrops) {
        std::vector<ArtImage> frames(1);
        frames[0] = MakeBackdrop(plan.plates, plan.plateCount, plan.insets, plan.insetCount, seed++);
        result |= WriteShapeFrames(outDir, (std::string("graphics/") + plan.fileName).c_str(), frames);
    }
    return result;
}

int WriteBackgroundTile(const char* outDir) {
    std::vector<ArtImage> frames(1);
    frames[0] = MakeArtImage(64, 64, 0);
    PaintSteel(&frames[0], 0, 0, 64, 64, 99);
    // A faint diamond tread so the tiling reads as one surface.
    for (int y = 0; y < 64; y += 16)
        for (int x = 0; x < 64; x += 16) {
            int ox = (y / 16) % 2 ? 8 : 0;
            DrawArtLine(&frames[0], x + ox + 2, y + 10, x + ox + 8, y + 4, 4);
            DrawArtLine(&frames[0], x + ox + 3, y + 10, x + ox + 9, y + 4, 1);
        }
    return WriteShapeFrames(outDir, "graphics/background.shp", frames);
}

int WriteMainMenuButtons(const char* outDir) {
    std::vector<ArtImage> frames;
    PutButtonFrames(&frames, 0, 120, 28, BUTTON_LARGE);
    return WriteShapeFrames(outDir, "graphics/kvlopen.shp", frames);
}

int WritePurchaseButtons(const char* outDir) {
    std::vector<ArtImage> frames;
    PutButtonFrames(&frames, 0, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 5, 95, 26, BUTTON_LARGE); // purchase lists, EXIT, DONE, ALLIES, BUY
    PutButtonFrames(&frames, 10, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 15, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 20, 95, 16, BUTTON_ROW);  // formation purchase list: Information, Unit Data, First, Next
    PutButtonFrames(&frames, 25, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 30, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 35, 60, 20, BUTTON_PLAIN);
    PutButtonFrames(&frames, 40, 186, 14, BUTTON_ROW); // purchase rows and small buttons (rows end before x 242)
    return WriteShapeFrames(outDir, "graphics/batbut.shp", frames);
}

int WriteCampaignTextButtons(const char* outDir) {
    std::vector<ArtImage> frames;
    FillMissingFrames(&frames, 20, 60, 20);
    PutButtonFrames(&frames, 20, 110, 24, BUTTON_LARGE); // continue and Exit
    PutButtonFrames(&frames, 25, 40, 24, BUTTON_LARGE, PaintIcon, ICON_PREVIOUS);
    PutButtonFrames(&frames, 30, 40, 24, BUTTON_LARGE, PaintIcon, ICON_NEXT);
    return WriteShapeFrames(outDir, "graphics/mbtopen.shp", frames);
}

ArtImage Toggle(bool on) {
    ArtImage image = MakeArtImage(71, 29, 0);
    DrawArtBevel(&image, 0, 0, 71, 29, 2, 1, 1, 5, 5, 2);
    int knobX = on ? 36 : 3;
    FillArtRect(&image, 4, 4, 63, 21, on ? PAL_ACCENT_GREEN - 0 : 3);
    if (on) FillArtRect(&image, 4, 4, 63, 21, 144 + 0); // dark green groove (dark copy of a green)
    DrawArtBevel(&image, knobX, 3, 32, 23, 6, 8, 9, 3, 4, 1);
    DrawArtTextCentred(&image, FONT_PANEL, on ? 4 : 36, 4, 31, 21, on ? "ON" : "OFF",
                       on ? PAL_ACCENT_GREEN : 7, 0);
    return image;
}

// A 0..4 selector: its left half lowers the value, its right half raises it.
ArtImage Selector(int value) {
    ArtImage image = MakeArtImage(64, 20, 0);
    DrawArtBevel(&image, 0, 0, 64, 20, 1, 1, 1, 5, 5, 1);
    DrawArtTextCentred(&image, FONT_PANEL, 1, 3, 8, 14, "-", 7, -1);
    DrawArtTextCentred(&image, FONT_PANEL, 55, 3, 8, 14, "+", 7, -1);
    for (int k = 0; k < 5; k++) {
        int x = 10 + k * 9;
        bool lit = k <= value;
        FillArtRect(&image, x, 4, 8, 12, lit ? PAL_HIGHLIGHT : 3);
    }
    return image;
}

void PaintNumberSign(ArtImage* image, int x, int y, int w, int h, int) {
    DrawArtTextCentred(image, FONT_PANEL, x, y, w, h, "#", PAL_TEXT, -1);
}

// The preference screen's parts, sized to its layout: a value box with "Enter a number" and the
// two steppers beside it (x + 15 box, x + 65 number, x + 82 steppers on 12-pixel rows).
int WritePreferenceShapes(const char* outDir) {
    std::vector<ArtImage> frames;
    const PanelRect plates[1] = {{10, 415, 620, 55}};
    const PanelRect insets[2] = {{20, 36, 296, 370}, {324, 36, 296, 370}};
    PutFrame(&frames, 0, MakeBackdrop(plates, 1, insets, 2, 77));
    PutFrame(&frames, 1, Toggle(false));
    PutFrame(&frames, 2, Toggle(true));
    ArtImage box = MakeArtImage(50, 20, 0);
    PaintInset(&box, 1, 1, 48, 18);
    PutFrame(&frames, 3, box);
    PutButtonFrames(&frames, 4, 12, 12, BUTTON_PLAIN, PaintIcon, ICON_UP);
    PutButtonFrames(&frames, 9, 12, 12, BUTTON_PLAIN, PaintIcon, ICON_DOWN);
    for (int k = 0; k < 5; k++)
        PutFrame(&frames, 14 + k, Selector(k));
    PutFrame(&frames, 19, MakeButtonState(60, 20, BUTTON_PLAIN, 0, nullptr, 0));
    PutFrame(&frames, 20, MakeButtonState(60, 20, BUTTON_PLAIN, 0, nullptr, 0));
    PutButtonFrames(&frames, 21, 16, 24, BUTTON_PLAIN, PaintNumberSign, 0); // "Enter a number"
    return WriteShapeFrames(outDir, "graphics/pref.shp", frames);
}

} // namespace

int GenerateScreenShapes(const char* outDir) {
    int result = 0;
    result |= WriteBackdrops(outDir);
    result |= WriteBackgroundTile(outDir);
    result |= WriteMainMenuButtons(outDir);
    result |= WritePurchaseButtons(outDir);
    result |= WriteCampaignTextButtons(outDir);
    result |= WritePreferenceShapes(outDir);
    return result ? -1 : 0;
}
