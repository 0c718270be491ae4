// Palette and colour cycling. The cycle file is taken line by line; a line that does not give a
// well-formed range inside the palette keeps the built-in record of its place.
#include "ui/palette.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/sys.h"

namespace {

// Shows the 256-entry palette and animates ranges of it. A one-second timer calls the step
// function, which writes rotated colours to the display but leaves gPalette untouched, so stopping
// can restore the plain colours from it. The timer and the cycling flag are independent: ticks do
// nothing until cycling is started. Records come from the built-in table, overridden place by
// place by the cycle file.
constexpr ColourCycleRec kBuiltInCycles[COLOUR_CYCLES] = {
    {240, 243, 4, 0}, {244, 249, 6, 0}, {250, 255, 6, 0}, {112, 116, 5, 0}, {224, 228, 5, 0},
    {117, 119, 3, 0}, {229, 231, 3, 0}, {120, 127, 8, 0}, {232, 239, 8, 0},
};
constexpr size_t kMaxCycleFile = 64 * 1024;

uint8_t gCycleStepRunning;

void PaletteTimerProc(MainWindowHandle, uint32_t, uintptr_t, uint32_t) {
    if (gCyclingOn) CyclePaletteStep();
}

// Takes longs so that file values are checked before they are narrowed to int16_t. For 240 to 243
// the count must be 4 and the phase 0 to 3.
bool IsValidCycle(long first, long last, long count, long phase) {
    return first >= 0 && first <= last && last <= 255 && count == last - first + 1 && phase >= 0 &&
           phase < count;
}

// Four decimal numbers separated by blanks; false when the line holds fewer or something else.
bool ParseCycleLine(const char* line, long values[4]) {
    const char* p = line;
    for (int i = 0; i < 4; ++i) {
        while (*p == ' ' || *p == '\t')
            ++p;
        char* end = nullptr;
        long value = strtol(p, &end, 10);
        // No digits were consumed, so an empty or short line fails here.
        if (end == p) return false;
        values[i] = value;
        p = end;
    }
    // The carriage return of a CRLF line end is allowed; other trailing text rejects the line.
    while (*p == ' ' || *p == '\t' || *p == '\r')
        ++p;
    return *p == 0;
}

} // namespace

ColourCycleRec gColourCycle[COLOUR_CYCLES] = {
    {240, 243, 4, 0}, {244, 249, 6, 0}, {250, 255, 6, 0}, {112, 116, 5, 0}, {224, 228, 5, 0},
    {117, 119, 3, 0}, {229, 231, 3, 0}, {120, 127, 8, 0}, {232, 239, 8, 0},
};
uint8_t gPalette[768];
uint32_t gPaletteTimer;
uint8_t gCyclingOn;
int gCycleCountdown;

void ApplyGamePalette() {
    for (int i = 0; i < 256; ++i)
        SetPaletteEntry(i, gPalette + 3 * i);
}

bool StartPaletteTimer() {
    // A non-zero id means the timer is already running, so repeated calls are harmless.
    if (gPaletteTimer != 0) return true;
    gPaletteTimer = StartTimer(MainWindow(), PALETTE_TIMER_ID, 1000, PaletteTimerProc);
    return gPaletteTimer != 0;
}

void StopPaletteTimer() {
    if (gPaletteTimer == 0) return;
    StopTimer(MainWindow(), PALETTE_TIMER_ID);
    gPaletteTimer = 0;
}

void StartPaletteCycling() {
    if (gCyclingOn) return;
    gCyclingOn = 1;
    // The first step counts this down to 0, where it stays, so that step and later ones rotate.
    gCycleCountdown = 1;
}

void StopPaletteCycling() {
    if (!gCyclingOn) return;
    gCyclingOn = 0;
    ApplyGamePalette();
}

void CyclePaletteStep() {
    // A nested call returns at once, so phases advance once per step.
    if (gCycleStepRunning) return;
    gCycleStepRunning = 1;
    if (gCycleCountdown > 0) --gCycleCountdown;
    if (gCyclingOn && gCycleCountdown == 0) {
        for (ColourCycleRec& r : gColourCycle) {
            if (!IsValidCycle(r.first, r.last, r.count, r.phase)) continue;
            for (int a = r.first; a <= r.last; ++a) {
                int t = a + r.phase;
                // Wraps past the end: in 240 to 243 with phase 1, colour 243 goes to 244 - 4 =
                // 240.
                if (t > r.last) t -= r.count;
                SetPaletteEntry(t, gPalette + 3 * a);
            }
            r.phase = (int16_t)(r.phase + 1);
            if (r.phase >= r.count) r.phase = 0;
        }
    }
    gCycleStepRunning = 0;
}

void ResetColourCycles() {
    memcpy(gColourCycle, kBuiltInCycles, sizeof gColourCycle);
}

void ReadColourCycles() {
    ResetColourCycles();
    size_t size = 0;
    uint8_t* data = LoadWholeFile("game data\\cycle.dat", kMaxCycleFile, &size);
    if (data == nullptr) return;
    const char* p = (const char*)data;
    const char* end = p + size;
    // A rejected line still uses up its k, so later lines keep their places.
    for (int k = 0; k < COLOUR_CYCLES && p < end; ++k) {
        const char* lineEnd = (const char*)memchr(p, '\n', (size_t)(end - p));
        if (lineEnd == nullptr) lineEnd = end;
        char line[128];
        size_t n = (size_t)(lineEnd - p);
        // Longer lines are cut to 127 characters, leaving room for the terminator.
        if (n >= sizeof line) n = sizeof line - 1;
        memcpy(line, p, n);
        line[n] = 0;
        long v[4];
        if (ParseCycleLine(line, v) && IsValidCycle(v[0], v[1], v[2], v[3]))
            gColourCycle[k] = {(int16_t)v[0], (int16_t)v[1], (int16_t)v[2], (int16_t)v[3]};
        p = lineEnd < end ? lineEnd + 1 : end;
    }
    FreeFileData(data);
}

void ShowErrorBox(const char* caption, const char* text) {
    bool cycling = gCyclingOn != 0;
    if (cycling) StopPaletteCycling();
    ShowMessageBox(text, caption, BOX_ICONERROR);
    // Restarts only what was running before; the phases carry on where they stopped.
    if (cycling) StartPaletteCycling();
}
