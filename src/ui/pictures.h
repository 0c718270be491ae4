// Numbered pictures drawn into the picture pane (pane 6) moved to the wanted box, screen
// backdrops drawn from shape files, and the clearing of the bottom message panel.
#pragma once
#include <cstdint>

void DrawFramedPicture(int number, int x1, int y1, int x2, int y2);
void DrawHoverPicture(int number);
int DrawPicture(int number, int x, int y);
void DrawLargePicture(int number, int x, int y);
void DrawScreenShape(const char* fileName);
// Every rule message starts here: background off, pane 3 cleared to colour 0 (recorded for
// replays), and pane 3 made the current pane for the prints that follow.
void ClearMessagePanel();

extern int16_t gHoverPictureX, gHoverPictureY;
