// Buttons of the interface shapes: every button is five frames (normal, highlighted, pressed,
// highlighted and pressed, greyed label), bevelled in the interface greys, optionally carrying
// an icon drawn for its meaning.
#pragma once
#include "art.h"
#include <vector>

// Icon painter: draws into the box (x, y, w, h) of the image.
using IconPainter = void (*)(ArtImage* image, int x, int y, int w, int h, int param);

enum ButtonStyle : int {
    BUTTON_PLAIN = 0, // raised grey bevel (the game prints the label on it)
    BUTTON_ROW = 1,   // flat list row with a thin bevel
    BUTTON_LARGE = 2, // heavy two-pixel bevel for the big screen buttons
};

// Frames first..first+4 of frames (the vector grows as needed; later writes win where groups overlap).
void PutButtonFrames(std::vector<ArtImage>* frames, int first, int width, int height, int style,
                     IconPainter icon = nullptr, int param = 0);
// One state of a button on its own (state 0..4).
ArtImage MakeButtonState(int width, int height, int style, int state, IconPainter icon, int param);
// A single frame at index, growing the vector.
void PutFrame(std::vector<ArtImage>* frames, int index, const ArtImage& image);
// Fills every missing frame up to count with a small plain button so no frame is empty.
void FillMissingFrames(std::vector<ArtImage>* frames, int count, int width, int height);
