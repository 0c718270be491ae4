// Text output: bitmap fonts drawn glyph by glyph through one of six colour tables, into the
// current pane, with printf-style routines that format into one bounded shared buffer.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/gfx.h"

enum { COLOUR_TABLES = 6, PRINT_BUFFER_SIZE = 622 };

using TextDrawHook = void (*)(const PaneRec* pane, int x, int y, const uint8_t* colourTable,
                              const char* text);

extern uint8_t gColourTable[COLOUR_TABLES][256];
extern uint8_t& gTextColour;            // entry 9 (main colour) of table 0
extern const uint8_t* gStateColours[5]; // per button state: tables 1, 2, 4, 5, 3
extern const uint8_t* gFont;
extern int16_t gTextX, gTextY;
extern int16_t gLeftMargin;
extern int gCurrentPane;
// 0 proportional; 1 fixed pitch, every character in a cell of the width of 'W';
// FIXED_PITCH_FIGURES: cells of the widest digit, with words in their own glyph widths (columns of
// figures that line up without the wide cells of 'W').
extern uint8_t gFixedPitch;
enum : uint8_t { FIXED_PITCH_FIGURES = 2 };
// The cell of fixed-pitch text (gFixedPitch 1) in pixels; 0 = the width of the font's 'W'. A glyph
// wider than the cell starts at the cell's left edge.
extern int16_t gFixedPitchCell;
extern int16_t gTextBackground; // -1 = no background under the glyphs
extern char gPrintBuffer[PRINT_BUFFER_SIZE];
extern TextDrawHook gTextDrawHook;
// The layout tests' view of every text as it is drawn (beside gTextDrawHook, which other tests
// use to read what is printed); null in the game.
extern TextDrawHook gLayoutTextHook;

void DrawTextOnPane(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text);
void DrawTextWithTable(int x, int y, const uint8_t* colourTable, const char* text);
void DrawTextDefault(int x, int y, const char* text);
void PrintTextAt(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void PrintTextInColour(int x, int y, const uint8_t* colourTable, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void PrintTextCentred(int left, int top, int right, int bottom, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void PrintTextAtCursor(const char* format, ...) __attribute__((format(printf, 1, 2)));
int TextWidth(const char* text);
// How many leading characters of the text fit in width pixels in the current font: where a text
// too long for its box is cut, at a whole character.
int FittingLength(const char* text, int width);
// Cuts the text at a whole character so that it takes at most the width in the current font;
// returns the width left.
int CutTextToWidth(char* text, int width);
int FontCharHeight(const uint8_t* font);         // 0 for no font
const uint8_t* SelectFont(const uint8_t* font);  // returns the previous font
TextDrawHook SetTextDrawHook(TextDrawHook hook); // returns the previous hook
void DrawShapeFrame(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y);
int AbsoluteValue(int value);

// Colour tables as the fonts need them: main colours 10, 11, 14, 15, 13, 118, entry 0 := 0 and
// entry v := 255 in all six. v comes from offset 12 of font1.dat and must be 0..255.
void SetUpColourTables(int value255);
