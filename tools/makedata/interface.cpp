// The interface shapes loaded at start (mouse, mbmuz, menubut1..3, pzbut, actmenu) and the
// smaller screen shapes (kvlopen, batbut, mbtopen, pref, background).
#include "buttons.h"
#include "fonts.h"
#include "icons.h"
#include "makedata.h"
#include "palettedata.h"
#include "panels.h"

namespace {

// An arrow picture drawn on a paging button: transparent around the arrow.
ArtImage ArrowPicture(int kind) {
    ArtImage image = MakeArtImage(12, 10, -1);
    PaintIcon(&image, 0, 0, 12, 10, kind);
    return image;
}

void PutCheckToggle(std::vector<ArtImage>* frames, int first) {
    for (int state = 0; state < 5; state++) {
        ArtImage image = MakeButtonState(16, 16, BUTTON_PLAIN, state, nullptr, 0);
        FillArtRect(&image, 3, 3, 10, 10, state == 4 ? 3 : 1);
        if (state == 2 || state == 3) { // pressed: the box shows its tick
            DrawArtThickLine(&image, 4, 8, 7, 11, 2, PAL_ACCENT_GREEN);
            DrawArtThickLine(&image, 7, 11, 12, 4, 2, PAL_ACCENT_GREEN);
        }
        PutFrame(frames, first + state, image);
    }
}

int WriteMenuButtons1(const char* outDir) {
    std::vector<ArtImage> frames;
    PutButtonFrames(&frames, 0, 96, 20, BUTTON_PLAIN);   // "Mission"
    PutButtonFrames(&frames, 5, 90, 20, BUTTON_PLAIN);   // EXIT; 6..10 stay plain buttons
    PutButtonFrames(&frames, 10, 300, 14, BUTTON_ROW);   // file-list and roster rows
    PutButtonFrames(&frames, 15, 100, 16, BUTTON_PLAIN); // op-fire text buttons
    PutButtonFrames(&frames, 20, 90, 14, BUTTON_PLAIN);  // Help, Preferences, Unit View, Rally Hex
    PutButtonFrames(&frames, 25, 20, 18, BUTTON_PLAIN);  // previous page (arrow drawn from frame 45)
    PutButtonFrames(&frames, 30, 20, 18, BUTTON_PLAIN);  // next page (frame 46)
    PutButtonFrames(&frames, 35, 60, 16, BUTTON_PLAIN);
    PutButtonFrames(&frames, 40, 180, 16, BUTTON_ROW); // text rows: bombard lists, timed objectives
    PutFrame(&frames, 45, ArrowPicture(ICON_UP));
    PutFrame(&frames, 46, ArrowPicture(ICON_DOWN));
    PutFrame(&frames, 47, MakeButtonState(20, 18, BUTTON_PLAIN, 0, nullptr, 0));
    PutButtonFrames(&frames, 48, 150, 16, BUTTON_ROW); // op-fire filter rows
    PutCheckToggle(&frames, 53);                       // op-fire toggles
    PutButtonFrames(&frames, 58, 150, 14, BUTTON_ROW); // encyclopaedia rows, 14 pixels apart
    return WriteShapeFrames(outDir, "graphics/menubut1.shp", frames);
}

int WriteMenuButtons3(const char* outDir) {
    std::vector<ArtImage> frames;
    PutButtonFrames(&frames, 0, 40, 16, BUTTON_PLAIN);
    PutButtonFrames(&frames, 5, 40, 16, BUTTON_PLAIN);
    // The Bombard menu's unit rows: 21 rows of 14 pixels fit above its lower controls, and a
    // whole row (label, six buttons, delay) fits the widened right panel.
    PutButtonFrames(&frames, 10, 20, 14, BUTTON_PLAIN, PaintIcon, ICON_SHIFT_FIRE);
    PutButtonFrames(&frames, 15, 20, 14, BUTTON_PLAIN, PaintIcon, ICON_CLUSTER);
    for (int k = 0; k < 6; k++)
        PutButtonFrames(&frames, 20 + 5 * k, 24, 16, BUTTON_PLAIN, PaintZoneArrow, k);
    const int rowIcons[] = {ICON_SHOW_DATA, ICON_BOMBARD,      ICON_SMOKE,
                            ICON_CANCEL,    ICON_LANDING_ZONE, ICON_OBSERVE_AREA};
    for (int k = 0; k < 6; k++)
        PutButtonFrames(&frames, 50 + 5 * k, 18, 14, BUTTON_PLAIN, PaintIcon, rowIcons[k]);
    PutButtonFrames(&frames, 80, 120, 14, BUTTON_ROW);
    return WriteShapeFrames(outDir, "graphics/menubut3.shp", frames);
}

int WritePzButtons(const char* outDir) {
    std::vector<ArtImage> frames;
    PutButtonFrames(&frames, 40, 30, 28, BUTTON_PLAIN, PaintIcon, ICON_CLEAR_WAYPOINTS);
    const int build[8] = {ICON_MINES_ADD,  ICON_MINES_REMOVE,  ICON_TEETH_ADD, ICON_TEETH_REMOVE,
                          ICON_TRENCH_ADD, ICON_TRENCH_REMOVE, ICON_WIRE_ADD,  ICON_WIRE_REMOVE};
    // The BUILD groups are four frames apart: each group's greyed frame is the next group's first.
    for (int k = 7; k >= 0; k--)
        PutButtonFrames(&frames, 144 + 4 * k, 30, 28, BUTTON_PLAIN, PaintIcon, build[k]);
    FillMissingFrames(&frames, 177, 30, 28);
    return WriteShapeFrames(outDir, "graphics/pzbut.shp", frames);
}

ArtImage Medal(int ribbon, int metal) {
    ArtImage image = MakeArtImage(10, 12, -1);
    FillArtRect(&image, 2, 0, 6, 5, ribbon);
    FillArtRect(&image, 4, 0, 2, 5, PAL_WHITE);
    FillArtCircle(&image, 5, 8, 3, 0);
    FillArtCircle(&image, 5, 8, 2, metal);
    return image;
}

ArtImage Badge(int chevrons, int colour) {
    ArtImage image = MakeArtImage(30, 20, -1);
    FillArtRect(&image, 0, 0, 30, 20, 1);
    DrawArtRect(&image, 0, 0, 30, 20, colour);
    for (int k = 0; k < chevrons; k++) {
        int y = 4 + k * 4;
        DrawArtThickLine(&image, 6, y + 4, 15, y, 2, colour);
        DrawArtThickLine(&image, 15, y, 24, y + 4, 2, colour);
    }
    if (chevrons == 0) FillArtRect(&image, 8, 9, 14, 2, colour);
    return image;
}

int WriteActionMenu(const char* outDir) {
    std::vector<ArtImage> frames(13);
    frames[0] = MakeBattleFrame(0);
    frames[1] = MakeBattleFrame(1);
    frames[2] = MakeBattleFrame(2);
    frames[3] = MakeBattleFrame(3);
    frames[11] = MakeBattleFrame(2);
    frames[12] = MakeBattleFrame(12);
    frames[4] = Medal(PAL_REDS, PAL_GOLDS + 2);      // tens of kills
    frames[5] = Medal(PAL_BLUES + 2, PAL_GREYS + 5); // single kills
    frames[10] = Medal(PAL_ACCENT_GREEN, PAL_GOLDS); // hundreds
    frames[6] = Badge(0, PAL_GREENS);                // green
    frames[7] = Badge(1, PAL_TEXT);                  // average
    frames[8] = Badge(2, PAL_HIGHLIGHT);             // veteran
    frames[9] = Badge(3, PAL_GOLDS);                 // elite
    return WriteShapeFrames(outDir, "graphics/actmenu.shp", frames);
}

int WriteLoadedOnlyShapes(const char* outDir) {
    std::vector<ArtImage> mouse(1);
    mouse[0] = MakeArtImage(16, 16, -1);
    FillArtPolygon(&mouse[0], {0, 0, 0, 13, 4, 10, 7, 15, 9, 14, 6, 9, 11, 9}, PAL_WHITE);
    std::vector<ArtImage> muzzle(1);
    muzzle[0] = MakeArtImage(12, 12, -1);
    FillArtCircle(&muzzle[0], 6, 6, 5, PAL_FIRE_FIRST + 1);
    FillArtCircle(&muzzle[0], 6, 6, 2, PAL_FIRE_FIRST);
    std::vector<ArtImage> plain;
    PutButtonFrames(&plain, 0, 60, 16, BUTTON_PLAIN);
    int result = WriteShapeFrames(outDir, "graphics/mouse.shp", mouse);
    result |= WriteShapeFrames(outDir, "graphics/mbmuz.shp", muzzle);
    result |= WriteShapeFrames(outDir, "graphics/menubut2.shp", plain);
    return result;
}

} // namespace

int GenerateInterfaceShapes(const char* outDir) {
    int result = 0;
    result |= WriteLoadedOnlyShapes(outDir);
    result |= WriteMenuButtons1(outDir);
    result |= WriteMenuButtons3(outDir);
    result |= WritePzButtons(outDir);
    result |= WriteActionMenu(outDir);
    return result ? -1 : 0;
}
