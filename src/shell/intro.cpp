// The splash player: the picture is decoded to a colour cube palette and presented full frame
// while a timed loop pumps messages; Enter, Esc or Space end it early. Also WaitForKeyOrClick.
#include "shell/intro.h"

#include <cstdlib>

#include "media/soundfx.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "shell/winmain.h"
#include "ui/input.h"
#include "ui/screen.h"

uint8_t gIntroPlaying = 0;

namespace {

// 6 x 6 x 6 colour cube in entries 0..215 and a grey ramp after it: enough for a photograph
// before the game palette is loaded.
void MakeSplashPalette(uint8_t rgb[768]) {
    for (int i = 0; i < 216; ++i) {
        rgb[3 * i] = (uint8_t)(i / 36 * 51);
        rgb[3 * i + 1] = (uint8_t)(i / 6 % 6 * 51);
        rgb[3 * i + 2] = (uint8_t)(i % 6 * 51);
    }
    for (int i = 216; i < 256; ++i) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = (uint8_t)((i - 216) * 255 / 39);
}

intptr_t CutsceneWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == MSG_KEYDOWN && (wparam == KEY_RETURN || wparam == KEY_ESCAPE || wparam == KEY_SPACE)) StopVideo();
    return DefaultWindowProc(window, message, wparam, lparam);
}

}  // namespace

void StopVideo() { gIntroPlaying = 0; }

int PlayIntroVideo(uint32_t, const char* file) {
    if (!gComReady || file == nullptr) return 0;
    uint8_t palette[768];
    MakeSplashPalette(palette);
    int w = 0, h = 0;
    uint8_t* pixels = DecodePictureToPalette(file, palette, 0, 255, &w, &h);
    if (pixels == nullptr) return 0;
    for (int i = 0; i < 256; ++i) SetPaletteEntry(i, palette + 3 * i);
    SetMainWindowProc(CutsceneWindowProc);
    gIntroPlaying = 1;
    const uint32_t start = ClockMs();
    while (gIntroPlaying) {
        if ((uint32_t)(ClockMs() - start) > INTRO_TIME_LIMIT_MS) {
            gIntroPlaying = 0;
            break;
        }
        PresentPixels(pixels, w, h);
        SleepMs(5);
        PumpMessages();
    }
    SetMainWindowProc(nullptr);
    free(pixels);
    return 1;
}

void WaitForKeyOrClick() {
    gKey = 0;
    gLeftButton = 0;
    gRightButton = 0;
    while (gKey <= 0 && !gLeftButton && !gRightButton) {
        PumpMessages();
        SleepMs(10);
        PresentFrame();
    }
    ClearClicks();
    PlayClickSound();
}
