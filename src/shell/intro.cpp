// The splash player: the picture is decoded to a colour cube palette and presented full frame
// while a timed loop pumps messages; Enter, Esc or Space end it early.
#include "shell/intro.h"

#include <cstdlib>

#include "ui/soundfx.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "data/gamestate.h"
#include "ui/input.h"

uint8_t gIntroPlaying = 0;

namespace {

// 8 levels of red and green and 4 of blue, the eye being least sharp for blue: enough for a
// picture shown before the game palette is loaded.
void MakeSplashPalette(uint8_t rgb[768]) {
    for (int i = 0; i < 256; ++i) {
        rgb[3 * i] = (uint8_t)((i >> 5) * 255 / 7);
        rgb[3 * i + 1] = (uint8_t)((i >> 2 & 7) * 255 / 7);
        rgb[3 * i + 2] = (uint8_t)((i & 3) * 255 / 3);
    }
}

intptr_t CutsceneWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == MSG_KEYDOWN && (wparam == KEY_RETURN || wparam == KEY_ESCAPE || wparam == KEY_SPACE))
        StopVideo();
    return DefaultWindowProc(window, message, wparam, lparam);
}

} // namespace

void StopVideo() {
    gIntroPlaying = 0;
}

int PlayIntroVideo(uint32_t, const char* file) {
    if (!gComReady || file == nullptr) return 0;
    uint8_t palette[768];
    MakeSplashPalette(palette);
    int w = 0, h = 0;
    uint8_t* pixels = DecodePictureToPalette(file, palette, 0, 255, &w, &h);
    if (pixels == nullptr) return 0;
    for (int i = 0; i < 256; ++i)
        SetPaletteEntry(i, palette + 3 * i);
    SetMainWindowProc(CutsceneWindowProc);
    gIntroPlaying = 1;
    const uint32_t start = ClockMs();
    uint32_t presented = start - 1000;
    while (gIntroPlaying) {
        const uint32_t now = ClockMs();
        if ((uint32_t)(now - start) > INTRO_TIME_LIMIT_MS) {
            gIntroPlaying = 0;
            break;
        }
        // The picture does not change: showing it again a few times a second keeps the window fresh.
        if ((uint32_t)(now - presented) >= 100) {
            PresentPixels(pixels, w, h);
            presented = now;
        }
        SleepMs(5);
        PumpMessages();
    }
    SetMainWindowProc(nullptr);
    free(pixels);
    return 1;
}

