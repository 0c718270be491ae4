// The game palette and colour cycling: nine ranges of palette entries rotated once a second by
// timer 1 (water, fire and similar colours animate without redrawing).
#pragma once
#include <cstdint>

enum { COLOUR_CYCLES = 9, PALETTE_TIMER_ID = 1 };

#pragma pack(push, 1)
struct ColourCycleRec {
    int16_t first; // first palette index of the range
    int16_t last;  // last index, inclusive
    int16_t count; // last - first + 1
    int16_t phase; // 0 .. count - 1
};
#pragma pack(pop)
static_assert(sizeof(ColourCycleRec) == 8);

extern ColourCycleRec gColourCycle[COLOUR_CYCLES];
extern uint8_t gPalette[768];
extern uint32_t gPaletteTimer;
extern uint8_t gCyclingOn;
extern int gCycleCountdown;

void ApplyGamePalette();
bool StartPaletteTimer();
void StopPaletteTimer();
void StartPaletteCycling();
void StopPaletteCycling();
void CyclePaletteStep();
void ReadColourCycles();
void ResetColourCycles(); // the built-in records
// A system error box, with the palette cycling stopped while it is shown.
void ShowErrorBox(const char* caption, const char* text);
