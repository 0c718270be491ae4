// Full-screen backdrops and panel elements: brushed steel with rivets, sunken display insets
// where the screens print, raised plates for buttons.
#pragma once
#include "art.h"

struct PanelRect {
    int x, y, w, h;
};

void PaintSteel(ArtImage* image, int x, int y, int w, int h, int seed);
void PaintInset(ArtImage* image, int x, int y, int w,
                int h); // sunken display, filled with the deep panel colour
void PaintPlate(ArtImage* image, int x, int y, int w, int h); // raised steel plate
void PaintRivets(ArtImage* image, int x, int y, int w, int h);
// A 640 x 480 backdrop: steel with the given insets (and plates, drawn first).
ArtImage MakeBackdrop(const PanelRect* plates, int plateCount, const PanelRect* insets, int insetCount,
                      int seed);
// The battle screen's frame: help line, map area (0,18)-(534,438), right panel and message panel.
// kind 0 battle, 1 op-fire and planning, 2 and 3 PBEM security, 12 map review and deploy.
ArtImage MakeBattleFrame(int kind);
