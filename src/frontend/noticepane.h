// The small notice pane below a screen's title, from (190, 41) to (450, 55) of the 640 x 480
// layout (wider, about the same middle, for a longer text): a refusal or a question on a light
// panel framed in colour 14.
#pragma once
#include <cstdint>

// The pane's slot, -1 when no pop-up pane is free; wide enough for the texts it will show (in the
// current font), at least 260 pixels and at most 640.
int OpenNoticePane(const char* widest = nullptr, const char* other = nullptr);
// Fills the pane, frames it and prints the text (centred, or from its left edge; cut at a whole
// character when it is wider than the pane), then presents.
void WriteNoticePane(int slot, bool centred, const char* text);
// The notice for ms milliseconds.
void ShowNoticePane(const char* text, uint32_t ms);
// The question until a key or a click; 1 when the key was y or Y.
int AskNoticePane(const char* text);
// The question printed at (x, y) of a pane cleared to the colour (the help line, the message
// pane), until a key or a click; 1 when the key was y or Y. The screen pane is current after it.
int AskOnPane(int pane, int colour, int x, int y, const char* text);
