// Modal prompts: a line of text or a number typed into one pane, echoed until Enter or Esc.
// They read the pending key directly and use no menus. The caller's buffer must hold at least
// min(limit, 120) bytes; at most limit - 1 (and at most 119) characters are taken.
#pragma once
#include <cstdint>

enum { PROMPT_MAX_TEXT = 119, PROMPT_ABORTED = -9999 };

int PromptText(int pane, char* buffer, const char* prompt, int clearFirst, int limit, int x, int y);
// With mask set every typed character is drawn as '*': neither the screen nor the text-draw
// hook (the event recorder) ever sees the typed text.
char* EditText(int pane, char* buffer, int clearFirst, int limit, int x, int y, int mask = 0);
char* EditTextAtCursor(int pane, char* buffer, int clearFirst, int limit, int mask = 0);
// EditTextAtCursor that tells how the line ended: 1 after Enter, 0 after Esc (buffer then empty).
int EditTextAtCursorEnded(int pane, char* buffer, int clearFirst, int limit);
// A number prompt that shows the current value for editing and tells how it ended: after Enter 1,
// with the typed number clamped to low..high in *out; after Esc 0, with *out left as it was.
int EditNumberInRange(int pane, const char* prompt, long current, long low, long high, long* out);
int16_t PromptNumber(int pane, const char* prompt);         // Esc: -9999; else clamped to 16 bits
uint16_t PromptUnsignedShort(int pane, const char* prompt); // Esc: 0; else clamped to 0..65535
uint16_t EditUnsignedShort(int pane, const char* prompt, uint16_t value);
int16_t EditShort(int pane, const char* prompt, int16_t value);
uint8_t EditByte(int pane, const char* prompt, uint8_t value);
long ParseNumber(const char* text); // leading blanks, a sign and digits; saturates instead of overflowing
