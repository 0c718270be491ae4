// The text file viewer and the message waits. A line is laid out into a bounded buffer: a line
// that would pass it ends there, whatever the glyph widths.
#include "ui/textviewer.h"

#include "ui/pauses.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Without a font every width is 0, so a line then ends at a '*', the end of the file or the buffer
// limit, not at the box edge.
int Glyph(int c) {
    return gFont != nullptr ? GlyphWidth(gFont, c) : 0;
}

} // namespace

// The file is read afresh for each page, so a caller pages forward by passing back the returned
// offset. The current pane is restored before returning.
long ShowTextFilePage(const char* path, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int present,
                      long offset) {
    long size = 0;
    uint8_t* data = ReadFileToBuffer(path, nullptr, 0, &size);
    if (data == nullptr) return -1;
    if (offset < 0) offset = 0;
    const int h = FontCharHeight(gFont);
    const int savedPane = gCurrentPane;
    gCurrentPane = PANE_PICTURE;
    SetScreenRegion(PANE_PICTURE, x1, y1, (int16_t)(x2 + 1), (int16_t)(y2 + 1));
    const int boxWidth = x2 - x1 + 1;
    char line[TEXT_LINE_SIZE];
    for (int y = y1; offset < size && y + h < y2; y += h + 1) {
        // b marks the break point: 0 while there is none, -n just after a blank, and the start of
        // the word once one follows.
        int width = 0, n = 0, b = 0;
        while (offset < size && width < boxWidth && n < TEXT_LINE_SIZE - 1) {
            const uint8_t c = data[offset++];
            if (c == '*') { // forced line end, whatever the box width
                width = 999;
                b = n;
                break;
            }
            if (c > ' ') {
                char stored = (char)c;
                int measured = c;
                // An underscore prints as a space that cannot break the line. Every second dot of
                // a run becomes a space, so "..." prints as ". .".
                if (c == '_')
                    stored = ' ';
                else if (c == '.' && n > 0 && line[n - 1] == '.')
                    stored = ' ', measured = ' ';
                width += Glyph(measured);
                if (b < 0) b = n;
                line[n++] = stored;
            } else if (n > 0 && b >= 0) {
                line[n] = ' ';
                width += Glyph(' ');
                b = -n;
                ++n;
            }
        }
        if (b > 0) {
            // Each byte since b was stored one for one, so the cut word can be given back by
            // count. If "ab cd" overflows at d, b is 3 and n is 5: two bytes go back and "ab " is
            // printed.
            offset -= n - b;
            n = b;
        }
        line[n] = 0;
        // A left of -1 is the absolute position 1, which makes the lines flush left.
        PrintTextCentred(-1, y - y1, x2 - x1, y + h - 1 - y1, "%s", line);
        if (h <= 0) break; // a font without height would never fill the box
    }
    const long result = offset >= size ? TEXT_PAGE_END : offset;
    if (present) RefreshScreenForPane(PANE_PICTURE);
    gCurrentPane = savedPane;
    FreeToArena(data);
    return result;
}

void WaitForKeyScaled(int16_t n) {
    long ms = (long)n * PreferenceInEffect(PREF_DELAY) + 1;
    WaitInputOrTimeout(ms > 0 ? (uint32_t)ms : 1u);
}

uint32_t MessageDelayMs() {
    static const int kDelays[5] = {250, 500, 750, 1000, 1250};
    const int step = PreferenceInEffect(PREF_DELAY);
    // Step 4 with an adjustment of -1240 gives 10, which is raised to 20.
    long ms = (step >= 0 && step <= 4 ? kDelays[step] : 500) + (long)gDelayAdjust;
    return ms < 20 ? 20u : (uint32_t)ms;
}

void WaitMessageDelay() {
    DelayMs(MessageDelayMs());
}
