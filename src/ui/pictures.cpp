// Pictures and screen shapes. Each file is read whole into the arena for the call and freed at once.
#include "ui/pictures.h"

#include <cstdint>
#include <cstdio>

#include "ui/recordscreen.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "ui/text.h"

int16_t gHoverPictureX = 240, gHoverPictureY = 40;

namespace {

// Moves the picture pane to the box and draws the numbered picture into it; false when the
// picture is missing or malformed (the pane keeps its new box).
bool DrawPictureInBox(int number, int x1, int y1, int x2, int y2) {
    SetScreenRegion(PANE_PICTURE, (int16_t)x1, (int16_t)y1, (int16_t)x2, (int16_t)y2);
    char path[64];
    snprintf(path, sizeof path, "game data/pictures/pm%5.5d.lbm", number);
    long size = 0;
    uint8_t* picture = ReadFileToBuffer(path, nullptr, 0, &size);
    if (picture == nullptr) return false;
    bool drawn = false;
    if (CheckPictureFile(picture, (size_t)size) == 0 && PaneAt(PANE_PICTURE) != nullptr) {
        DrawPicture(PaneAt(PANE_PICTURE), picture);
        drawn = true;
    }
    FreeToArena(picture);
    return drawn;
}

} // namespace

void DrawFramedPicture(int number, int x1, int y1, int x2, int y2) {
    if (number < 1) return;
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    if (x1 < 0) {
        x1 = dx + 300;
        y1 = dy + 160;
        x2 = dx + 460;
        y2 = dy + 240;
    }
    if (!DrawPictureInBox(number, x1, y1, x2, y2)) return;
    const PaneRec* screen = PaneAt(PANE_SCREEN);
    if (screen == nullptr) return;
    const int ax = x1 - dx, ay = y1 - dy, bx = x2 - dx, by = y2 - dy;
    DrawLine(screen, ax, ay, bx, ay, 14);
    DrawLine(screen, bx, ay, bx, by, 14);
    DrawLine(screen, bx, by, ax, by, 14);
    DrawLine(screen, ax, by, ax, ay, 14);
}

void DrawHoverPicture(int number) {
    DrawPictureInBox(number, gHoverPictureX, gHoverPictureY, gHoverPictureX + 160, gHoverPictureY + 80);
}

int DrawPicture(int number, int x, int y) {
    DrawPictureInBox(number, x, y, x + 160, y + 80);
    return 0;
}

void DrawLargePicture(int number, int x, int y) {
    if (number > 0) DrawPictureInBox(number, x, y, x + 180, y + 100);
}

void DrawScreenShape(const char* fileName) {
    if (fileName == nullptr) return;
    long size = 0;
    uint8_t* shape = LoadGraphicsFile(fileName, &size);
    if (shape == nullptr) return;
    if (CheckShapeFile(shape, (size_t)size) == 0) DrawShapeFrame(PaneAt(PANE_SCREEN), shape, 0, 0, 0);
    FreeToArena(shape);
}

void ClearMessagePanel() {
    gTextBackground = -1;
    ClearPane(PaneAt(PANE_MESSAGE), 0);
    gCurrentPane = PANE_MESSAGE;
}
