// battle.shp: the battle set-up backdrop, mission pictures, player pictures, the set-up screen's
// buttons, boxes and steppers, and the flag button of every nation and date.
#include "buttons.h"
#include "flags.h"
#include "fonts.h"
#include "icons.h"
#include "makedata.h"
#include "palettedata.h"
#include "panels.h"

namespace {

// The flag grid spans x 50..585, y 36..266; the mission, control, map and date controls sit below.
ArtImage SetupBackdrop() {
    const PanelRect plates[3] = {{12, 278, 204, 194}, {216, 244, 208, 228}, {424, 278, 204, 194}};
    ArtImage image = MakeBackdrop(plates, 3, nullptr, 0, 21);
    PaintInset(&image, 42, 30, 556, 240); // the flag grid
    PaintInset(&image, 66, 4, 506, 14);   // help line
    return image;
}

// The mission state picture: five segments, from "player 2 assaults" to "player 1 assaults",
// with the chosen one lit.
ArtImage MissionPicture(int state) {
    ArtImage image = MakeArtImage(171, 31, 0);
    DrawArtBevel(&image, 0, 0, 171, 31, PAL_PANEL_DEEP, 1, 1, 5, 5, 1);
    const int starts[5] = {0, 35, 69, 103, 139};
    const int widths[5] = {35, 34, 34, 36, 32};
    for (int k = 0; k < 5; k++) {
        int x = starts[k] + 2, w = widths[k] - 3;
        bool lit = k == state;
        FillArtRect(&image, x, 3, w, 25, lit ? PAL_GREY1 + 5 : PAL_PANEL_MID);
        if (lit) DrawArtRect(&image, x, 3, w, 25, PAL_HIGHLIGHT);
        int colour = lit ? PAL_HIGHLIGHT : PAL_GREY1 + 6;
        int cx = x + w / 2;
        // Arrows show who moves on whom: left-pointing for player 2, right for player 1.
        switch (k) {
        case 0:
            PaintIcon(&image, cx - 13, 8, 14, 15, ICON_PREVIOUS);
            PaintIcon(&image, cx - 3, 8, 14, 15, ICON_PREVIOUS);
            break;
        case 1:
            PaintIcon(&image, cx - 8, 8, 16, 15, ICON_PREVIOUS);
            break;
        case 2:
            PaintIcon(&image, cx - 14, 8, 13, 15, ICON_NEXT);
            PaintIcon(&image, cx + 1, 8, 13, 15, ICON_PREVIOUS);
            break;
        case 3:
            PaintIcon(&image, cx - 8, 8, 16, 15, ICON_NEXT);
            break;
        default:
            PaintIcon(&image, cx - 12, 8, 14, 15, ICON_NEXT);
            PaintIcon(&image, cx - 2, 8, 14, 15, ICON_NEXT);
            break;
        }
        if (!lit) ReplaceArtColour(&image, PAL_ACCENT_GREEN, colour);
    }
    return image;
}

ArtImage PlayerPicture(bool computer) {
    ArtImage image = MakeArtImage(70, 27, 0);
    DrawArtBevel(&image, 0, 0, 70, 27, 5, 7, 7, 2, 2, 1);
    PaintIcon(&image, 2, 2, 24, 23, computer ? ICON_COMPUTER : ICON_HUMAN);
    DrawArtText(&image, FONT_PANEL, 28, 9, computer ? "CPU" : "HUMAN", PAL_TEXT, 0);
    return image;
}

ArtImage Box(int w, int h) {
    ArtImage image = MakeArtImage(w, h, 0);
    PaintInset(&image, 2, 2, w - 4, h - 4);
    return image;
}

ArtImage Marker(bool active) {
    ArtImage image = MakeArtImage(40, 8, -1);
    FillArtPolygon(&image, {12, 0, 28, 0, 20, 7}, active ? PAL_HIGHLIGHT : PAL_GREY1 + 4);
    return image;
}

} // namespace

int GenerateBattleShapes(const char* outDir) {
    std::vector<ArtImage> frames(743);
    frames[0] = SetupBackdrop();
    for (int state = 0; state < 5; state++)
        frames[1 + state] = MissionPicture(state);
    frames[6] = PlayerPicture(false);
    frames[7] = PlayerPicture(true);
    PutButtonFrames(&frames, 8, 128, 30, BUTTON_LARGE);
    PutFlagButtons(&frames);
    PutButtonFrames(&frames, 253, 100, 22, BUTTON_PLAIN); // paging, Continue, Password, Exit
    PutButtonFrames(&frames, 258, 76, 22, BUTTON_PLAIN);  // Custom, Random, map size
    PutFrame(&frames, 274, Box(32, 20));
    PutButtonFrames(&frames, 275, 11, 11, BUTTON_PLAIN, PaintIcon, ICON_UP);
    PutButtonFrames(&frames, 280, 11, 11, BUTTON_PLAIN, PaintIcon, ICON_DOWN);
    PutFrame(&frames, 285, Box(60, 22));
    {
        const PanelRect insets[1] = {{70, 50, 500, 360}};
        PutFrame(&frames, 287, MakeBackdrop(nullptr, 0, insets, 1, 33));
        ArtImage panel = MakeArtImage(540, 420, 0);
        PaintSteel(&panel, 0, 0, 540, 420, 34);
        PaintInset(&panel, 14, 14, 512, 392);
        PaintRivets(&panel, 0, 0, 540, 420);
        PutFrame(&frames, 286, panel);
    }
    PutFrame(&frames, 289, Marker(true));
    PutFrame(&frames, 290, Marker(false));
    PutFrame(&frames, 291, Box(150, 27));
    PutFrame(&frames, 292, Box(105, 20));
    frames.resize(743);
    return WriteShapeFrames(outDir, "graphics/battle.shp", frames);
}
