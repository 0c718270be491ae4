// Text output through the graphics library's glyphs. Every formatting routine writes into the
// shared print buffer with vsnprintf, so an over-long text is cut, never overrun.
#include "ui/text.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/screen.h"

// Entry 9 of each table is its main text colour. The tables are all zero until SetUpColourTables
// fills them, so it has to run before text can appear in its proper colours.
uint8_t gColourTable[COLOUR_TABLES][256];
// A reference, not a copy: assigning to it recolours whatever DrawTextDefault draws next through
// table 0 and leaves the other five tables alone.
uint8_t& gTextColour = gColourTable[0][9];
const uint8_t* gStateColours[5] = {gColourTable[1], gColourTable[2], gColourTable[4], gColourTable[5],
                                   gColourTable[3]};
const uint8_t* gFont;
// DrawTextOnPane leaves the pen here after the last character and PrintTextAtCursor starts from
// it, so successive prints run on along the same line.
int16_t gTextX, gTextY;
// A newline returns to this x, not to the x where the text began, so set it before drawing several
// lines elsewhere.
int16_t gLeftMargin;
int gCurrentPane;
uint8_t gFixedPitch;
int16_t gFixedPitchCell;
int16_t gTextBackground = -1;
// Each Print routine overwrites this buffer, so text needed later must be copied out. Do not pass
// it as a %s argument either: vsnprintf does not allow its source and destination to overlap.
char gPrintBuffer[PRINT_BUFFER_SIZE];
TextDrawHook gTextDrawHook;
TextDrawHook gLayoutTextHook;

namespace {

// A null format becomes an empty text, which the callers still draw, so the hooks run and the
// cursor moves. Otherwise at most 621 characters and the closing zero are kept.
void FormatInto(const char* format, va_list args) {
    if (format == nullptr) {
        gPrintBuffer[0] = 0;
        return;
    }
    vsnprintf(gPrintBuffer, sizeof gPrintBuffer, format, args);
}

int FixedPitchCell(const uint8_t* font) {
    return gFixedPitchCell > 0 ? gFixedPitchCell : GlyphWidth(font, 'W');
}

bool IsDrawable(signed char c) {
    return c >= 32;
} // 32..127; bytes 128..255 are negative

// Columns of figures: digits, signs and decimal marks take one cell each, so that numbers
// printed with a field width line up.
bool IsFigure(signed char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
}

// Signs and decimal marks are not measured, so one of them may be wider than the cell;
// LayOutFigureGrid tests for that before it centres a figure.
int FigureCellWidth(const uint8_t* font) {
    int cell = 0;
    for (char c = '0'; c <= '9'; ++c)
        if (GlyphWidth(font, c) > cell) cell = GlyphWidth(font, c);
    return cell;
}

// The figure grid (gFixedPitch FIXED_PITCH_FIGURES): every character has a cell of the widest
// digit, as fixed pitch would. Figures fill their cells; a word set apart by two spaces or more,
// or starting with a figure, starts at the cell of its first character, and words one space
// apart run on with a plain space, so labels read as text (never over what came before). Calls
// place(x offset, character, glyph offset) for each glyph and newline(line end) at each newline;
// gives the offset where the last line ends.
template <class Place, class Newline>
int LayOutFigureGrid(const uint8_t* font, const char* text, Place place, Newline newline) {
    const int cell = FigureCellWidth(font), space = GlyphWidth(font, ' ');
    // Column counts characters, while pen is the pixel where the last glyph ended; the two drift
    // apart inside words. With cell 8 and letters 9 and 7 wide, "Ab 12" ends its word at 16, the
    // space takes column 2, and the 1 starts at column 3, pixel 24.
    int column = 0, pen = 0, end = 0, spaces = 0;
    bool inWord = false;
    for (const char* p = text; *p != 0; ++p) {
        const signed char c = (signed char)*p;
        if (c == '\n') {
            newline(end);
            column = pen = end = spaces = 0;
            inWord = false;
            continue;
        }
        if (!IsDrawable(c)) continue;
        const int slot = column * cell;
        ++column;
        if (c == ' ') {
            inWord = false;
            ++spaces;
            // A space moves the line's end but not the pen, so trailing spaces count in the width
            // while the next word can still start closer than a full cell.
            if (end < slot + cell) end = slot + cell;
            continue;
        }
        if (!inWord) {
            const bool runOn = spaces == 1 && pen > 0 && !IsFigure(c);
            const int start = runOn ? pen + space : slot;
            // The pen moves only to the right. Four letters 14 wide end at 56; after two spaces
            // the next word's cell of 8 would start at 48, so the word starts at 56 instead of
            // overprinting.
            if (pen < start) pen = start;
            spaces = 0;
        }
        inWord = true;
        const int width = GlyphWidth(font, c);
        // A figure wider than the cell takes its own width, which keeps the centring inset from
        // going negative.
        if (IsFigure(c) && width <= cell) {
            place(pen, c, (cell - width) / 2);
            pen += cell;
        } else {
            place(pen, c, 0);
            pen += width;
        }
        if (end < pen) end = pen;
    }
    return end;
}

} // namespace

int FontCharHeight(const uint8_t* font) {
    return font != nullptr ? FontHeight(font) : 0;
}

// A null pane or colour table draws no glyphs but still advances the cursor as usual. With no
// font, characters take no room and lines have no height.
void DrawTextOnPane(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text) {
    // The hooks run before any check, so they also receive null texts and null panes and must cope
    // with them.
    if (gTextDrawHook != nullptr) gTextDrawHook(pane, x, y, colourTable, text);
    if (gLayoutTextHook != nullptr) gLayoutTextHook(pane, x, y, colourTable, text);
    gTextY = (int16_t)y;
    if (text == nullptr) return;
    const uint8_t* font = gFont;
    const int height = FontCharHeight(font);
    if (gFixedPitch == FIXED_PITCH_FIGURES && font != nullptr) {
        int lineX = x;
        const int end = LayOutFigureGrid(
            font, text,
            [&](int offset, signed char c, int inset) {
                const int width = GlyphWidth(font, c);
                const int at = lineX + offset;
                if (gTextBackground >= 0 && pane != nullptr) {
                    for (int row = 0; row < height; ++row)
                        DrawLine(pane, at, y + row, at + width - 1, y + row, gTextBackground);
                }
                if (pane != nullptr && colourTable != nullptr)
                    DrawGlyph(pane, at + inset, y, font, c, colourTable);
            },
            [&](int) {
                // Offsets from the layout restart at zero on each line, so the base moves to the
                // margin here and y steps down for the glyphs that follow.
                y += height;
                gTextY = (int16_t)y;
                lineX = gLeftMargin;
            });
        gTextX = (int16_t)(lineX + end);
        return;
    }
    const int wide = (gFixedPitch && font != nullptr) ? FixedPitchCell(font) : 0;
    for (const char* p = text; *p != 0; ++p) {
        signed char c = (signed char)*p;
        if (IsDrawable(c)) {
            if (font == nullptr) continue;
            int width = GlyphWidth(font, c);
            // Centres a narrow glyph: 4 pixels in a cell of 10 start 3 pixels in. A wider glyph
            // gets no offset, and the pen still advances by one cell.
            int offset = (gFixedPitch && width < wide) ? (wide - width) / 2 : 0;
            if (gTextBackground >= 0 && pane != nullptr) {
                for (int row = 0; row < height; ++row)
                    DrawLine(pane, x, y + row, x + width - 1, y + row, gTextBackground);
            }
            if (pane != nullptr && colourTable != nullptr)
                DrawGlyph(pane, x + offset, y, font, c, colourTable);
            x += gFixedPitch ? wide : width;
        } else if (c == '\n') {
            y += height;
            gTextY = (int16_t)y;
            x = gLeftMargin;
            gTextX = (int16_t)x;
        }
    }
    gTextX = (int16_t)x;
}

void DrawTextWithTable(int x, int y, const uint8_t* colourTable, const char* text) {
    DrawTextOnPane(PaneAt(gCurrentPane), x, y, colourTable, text);
}

void DrawTextDefault(int x, int y, const char* text) {
    DrawTextWithTable(x, y, gColourTable[0], text);
}

void PrintTextAt(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextDefault(x, y, gPrintBuffer);
}

void PrintTextInColour(int x, int y, const uint8_t* colourTable, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextWithTable(x, y, colourTable, gPrintBuffer);
}

void PrintTextCentred(int left, int top, int right, int bottom, const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    // Coordinates are 16-bit: a negative left or top is an absolute position.
    int16_t l = (int16_t)left, t = (int16_t)top;
    // Between 10 and 110, a text 40 wide starts at (10 + 110 - 40) / 2 = 40. A left of -25 means x
    // 25, so an absolute position of 0 cannot be asked for.
    int x = l < 0 ? AbsoluteValue(l) : (l + right - TextWidth(gPrintBuffer)) / 2;
    int y = t < 0 ? AbsoluteValue(t) : (t + bottom - FontCharHeight(gFont)) / 2;
    DrawTextDefault(x, y, gPrintBuffer);
}

void PrintTextAtCursor(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatInto(format, args);
    va_end(args);
    DrawTextDefault(gTextX, gTextY, gPrintBuffer);
}

int TextWidth(const char* text) {
    if (text == nullptr || gFont == nullptr) return 0;
    if (gFixedPitch == FIXED_PITCH_FIGURES) {
        int widest = 0;
        // Measuring runs the same layout as drawing, with a placer that does nothing, so both
        // agree on where words fall. The callback sees every line but the last, whose end is the
        // return value.
        const int end = LayOutFigureGrid(
            gFont, text, [](int, signed char, int) {},
            [&](int lineEnd) { widest = lineEnd > widest ? lineEnd : widest; });
        return end > widest ? end : widest;
    }
    if (gFixedPitch) return FixedPitchCell(gFont) * (int)strlen(text);
    int width = 0;
    for (const char* p = text; *p != 0; ++p)
        if (IsDrawable((signed char)*p)) width += GlyphWidth(gFont, (signed char)*p);
    return width;
}

// Works on a private copy, so the caller's text is untouched; the answer is never above 621, the
// most the copy can hold.
int FittingLength(const char* text, int width) {
    if (text == nullptr) return 0;
    char prefix[PRINT_BUFFER_SIZE];
    snprintf(prefix, sizeof prefix, "%s", text);
    CutTextToWidth(prefix, width);
    return (int)strlen(prefix);
}

int CutTextToWidth(char* text, int width) {
    if (text == nullptr) return 0;
    size_t n = strlen(text);
    // The whole text is measured again after each dropped character, because in the figure grid a
    // position depends on what precedes it. A negative width empties the text.
    while (n > 0 && TextWidth(text) > width)
        text[--n] = 0;
    return TextWidth(text);
}

const uint8_t* SelectFont(const uint8_t* font) {
    const uint8_t* previous = gFont;
    gFont = font;
    return previous;
}

TextDrawHook SetTextDrawHook(TextDrawHook hook) {
    TextDrawHook previous = gTextDrawHook;
    gTextDrawHook = hook;
    return previous;
}

void DrawShapeFrame(const PaneRec* pane, const uint8_t* shape, int frame, int x, int y) {
    // The shape is tested for null before its frames are counted. Frame numbers run from 0 to the
    // count less one; others draw nothing.
    if (shape == nullptr || pane == nullptr || frame < 0 || frame >= ShapeFrameCount(shape)) return;
    DrawShape(pane, shape, frame, x, y);
}

// The most negative int has no positive counterpart and must not be passed. PrintTextCentred hands
// in 16-bit values, so even -32768 gives 32768.
int AbsoluteValue(int value) {
    return value < 0 ? -value : value;
}

void SetUpColourTables(int value255) {
    static const uint8_t kMain[COLOUR_TABLES] = {10, 11, 14, 15, 13, 118};
    // Clears any colour set through gTextColour; the loop then puts table 0 back to main colour
    // 10.
    memset(gColourTable, 0, sizeof gColourTable);
    for (int t = 0; t < COLOUR_TABLES; ++t) {
        gColourTable[t][9] = kMain[t];
        gColourTable[t][0] = 0;
        // Written last, so the 255 wins if value255 is 0 or 9. Outside 0..255 no entry receives
        // it.
        if (value255 >= 0 && value255 <= 255) gColourTable[t][value255] = 255;
    }
    gStateColours[0] = gColourTable[1];
    gStateColours[1] = gColourTable[2];
    gStateColours[2] = gColourTable[4];
    gStateColours[3] = gColourTable[5];
    gStateColours[4] = gColourTable[3];
}
