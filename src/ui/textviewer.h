// The text file viewer: one page of a plain text file laid out with word wrapping by real glyph
// widths, and the two short waits that follow rule messages.
#pragma once
#include <cstdint>

enum : long { TEXT_PAGE_END = 999999, TEXT_LINE_SIZE = 3000 };

// Draws the page that starts at the byte offset into the box; returns the next page's offset,
// TEXT_PAGE_END when the file ends on this page, -1 when the file cannot be read.
long ShowTextFilePage(const char* path, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int present,
                      long offset);
void WaitForKeyScaled(int16_t n);
// The pause after every rule message: 250, 500, 750, 1000 or 1250 ms for PREF_DELAY 0..4 (any
// other value 500), plus the configured adjustment, at least 20 ms.
void WaitMessageDelay();
uint32_t MessageDelayMs();
