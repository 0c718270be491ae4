// Screen layout: the screen size, the seven layout regions, the 30 panes of the drawing window,
// creating and re-creating the windows, presenting the frame and the small screen helpers.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "settings/config.h"

enum {
    PANE_COUNT = 30,
    PANE_MAP = 0,
    PANE_RIGHT_PANEL = 1,
    PANE_MAP_BOX = 2,
    PANE_MESSAGE = 3,
    PANE_HELP_LINE = 4,
    PANE_SCREEN = 5,
    PANE_PICTURE = 6,
    PANE_OVERVIEW = 7,
    PANE_POPUP_FIRST = 10,
    PANE_POPUP_LAST = 29,
    REGION_COUNT = 7,
};

#pragma pack(push, 1)
struct RegionRec {
    int32_t x1, y1, x2, y2; // right and bottom exclusive
};
struct PaneRectRec {
    int16_t x1, y1, x2, y2; // right and bottom exclusive
};
#pragma pack(pop)
static_assert(sizeof(RegionRec) == 16);
static_assert(sizeof(PaneRectRec) == 8);

// gScreenWidth, gScreenHeight: settings/config.h.
extern int gExtraWidth, gExtraHeight;
extern int gRequestedWidth, gRequestedHeight;
extern RegionRec gRegion[REGION_COUNT];
extern PaneRec* gPane[PANE_COUNT];
extern PaneRectRec gPaneRect[PANE_COUNT];
extern PaneRec gPaneBounds[PANE_COUNT];
extern GfxWindow gDrawWindow, gScreenWindow, gMiniMapWindow;
extern PaneRec* gDrawPane;
extern PaneRec* gScreenPane;
extern PaneRec* gMiniMapPane;
extern uint8_t gDisplayOn; // 0 while bombardments resolve: no screen-update hook, no delays

using ScreenUpdateHook = void (*)(int paneIndex);
extern ScreenUpdateHook gScreenUpdateHook;

PaneRec* PaneAt(int k); // gPane[k], null for an index outside 0..29
PaneRec* LayOutScreen();
void CreateScreenWindows();
void FreeScreenWindows();
void SetScreenMode(int fullScreen);
PaneRec* SetScreenRegion(int k, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
int PresentFrame();
int RefreshScreen();
int RefreshScreenForPane(int k);
void RefreshPaneFive();
void ClearScreen(int colour);
void DrawBackground(int colour);
void GetCentringOffsets(int* dx, int* dy);
PaneRec* SetStandardRegions(int* dx, int* dy);
// Re-creates region k (0..6; 6 is pane 7) at its rectangle on a 640 x 480 screen moved by the
// centring offsets, where a centred 640 x 480 screen has it; the standard regions keep the size
// they have on the whole screen and so reach past its edge when it is larger.
PaneRec* SetCentredRegion(int k);
void ClearPaneRect(int k, int x1, int y1, int x2, int y2);
int FindPaneIndex(const PaneRec* pane);
void DrawRegionBackdrop(int k, int frame, int refresh);
ScreenUpdateHook SetScreenUpdateHook(ScreenUpdateHook hook); // returns the previous hook
