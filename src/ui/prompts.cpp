// Modal text and number prompts. Typed numbers are clamped to the range of the type they are
// returned in before narrowing, so "70000" gives the largest value rather than a wrapped one.
#include "ui/prompts.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/sys.h"
#include "platform/clock.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int kPromptColour = 12;
constexpr int kBufferSize = PROMPT_MAX_TEXT + 2;

long Clamp(long value, long low, long high) {
    return value < low ? low : value > high ? high : value;
}

void FillCurrentPane(int colour) {
    if (PaneAt(gCurrentPane) != nullptr) FillPane(PaneAt(gCurrentPane), colour);
}

// Applies one typed character to the text; Enter and Esc end the editing.
void ApplyTypedCharacter(char* buffer, int key, int limit) {
    size_t length = strnlen(buffer, PROMPT_MAX_TEXT + 1);
    if (key >= 32 && key <= 122) {
        if ((int)length < PROMPT_MAX_TEXT && (int)length < limit - 1) {
            buffer[length] = (char)key;
            buffer[length + 1] = 0;
        }
    } else if (key == 8 && length > 0) {
        buffer[length - 1] = 0;
        FillCurrentPane(kPromptColour);
    } else if (key == 27) {
        buffer[0] = 0;
    }
}

void DrawEditText(const char* buffer, char* shown, const char* prompt, int x, int y, int mask) {
    const char* text = buffer;
    if (mask) {
        size_t n = strnlen(buffer, PROMPT_MAX_TEXT);
        memset(shown, '*', n);
        shown[n] = 0;
        text = shown;
    }
    if (prompt != nullptr)
        PrintTextAt(x, y, "%s %s", prompt, text);
    else
        PrintTextAt(x, y, "%s", text);
}

// The shared editing loop. prompt null: only the buffer is drawn. Returns the last key (13 or 27).
// The text comes from the typed characters, every one in order however many arrive between two
// passes, those typed since the screen last took a command included (the screen may pump before
// the prompt is drawn). Keys without a character (arrows, Delete, function keys) are no text.
int RunEditLoop(int pane, char* buffer, const char* prompt, int clearFirst, int limit, int x, int y,
                int mask) {
    gCurrentPane = pane;
    if (clearFirst) buffer[0] = 0;
    char shown[kBufferSize];
    int key = 0;
    bool changed = false;
    do {
        DrawEditText(buffer, shown, prompt, x, y, mask);
        RefreshScreen();
        PumpMessages();
        SleepMs(5);
        gKey = 0;
        changed = false;
        for (int typed; key != 13 && key != 27 && (typed = TakeTypedCharacter()) != 0; changed = true) {
            key = typed;
            ApplyTypedCharacter(buffer, key, limit);
        }
        PresentFrame();
    } while (key != 13 && key != 27);
    // Characters and Enter that came in the same pass: the text as entered is shown once.
    if (changed && key == 13) {
        DrawEditText(buffer, shown, prompt, x, y, mask);
        PresentFrame();
    }
    if (mask) memset(shown, 0, sizeof shown);
    return key;
}

void StartNumberPane(int pane) {
    gLeftMargin = 1;
    gCurrentPane = pane;
    FillCurrentPane(kPromptColour);
}

// The number typed after the prompt, starting from the text start; ended is 1 after Enter.
long EditNumberText(int pane, const char* prompt, const char* start, int* ended = nullptr) {
    StartNumberPane(pane);
    PrintTextAt(3, 3, "%s", prompt ? prompt : "");
    RefreshScreen();
    char buffer[kBufferSize];
    snprintf(buffer, sizeof buffer, "%s", start);
    const int enter = EditTextAtCursorEnded(pane, buffer, 0, 120);
    if (ended != nullptr) *ended = enter;
    return ParseNumber(buffer);
}

} // namespace

int PromptText(int pane, char* buffer, const char* prompt, int clearFirst, int limit, int x, int y) {
    if (buffer == nullptr) return 0;
    return RunEditLoop(pane, buffer, prompt ? prompt : "", clearFirst, limit, x, y, 0) == 13 ? 1 : 0;
}

char* EditText(int pane, char* buffer, int clearFirst, int limit, int x, int y, int mask) {
    if (buffer == nullptr) return nullptr;
    RunEditLoop(pane, buffer, nullptr, clearFirst, limit, x, y, mask);
    return buffer;
}

char* EditTextAtCursor(int pane, char* buffer, int clearFirst, int limit, int mask) {
    return EditText(pane, buffer, clearFirst, limit, gTextX, gTextY, mask);
}

int EditTextAtCursorEnded(int pane, char* buffer, int clearFirst, int limit) {
    if (buffer == nullptr) return 0;
    return RunEditLoop(pane, buffer, nullptr, clearFirst, limit, gTextX, gTextY, 0) == 13 ? 1 : 0;
}

int EditNumberInRange(int pane, const char* prompt, long current, long low, long high, long* out) {
    char start[24];
    snprintf(start, sizeof start, "%ld", current);
    int ended = 0;
    const long typed = EditNumberText(pane, prompt, start, &ended);
    if (!ended) return 0;
    if (out != nullptr) *out = Clamp(typed, low, high);
    return 1;
}

long ParseNumber(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        value = value > ((long long)LONG_MAX - digit) / 10 ? (long long)LONG_MAX : value * 10 + digit;
    }
    return negative ? -(long)value : (long)value;
}

int16_t PromptNumber(int pane, const char* prompt) {
    StartNumberPane(pane);
    gKey = 0;
    char buffer[kBufferSize] = {};
    if (!PromptText(pane, buffer, prompt, 1, 120, 3, 3)) return PROMPT_ABORTED;
    return (int16_t)Clamp(ParseNumber(buffer), INT16_MIN, INT16_MAX);
}

uint16_t PromptUnsignedShort(int pane, const char* prompt) {
    StartNumberPane(pane);
    gKey = 0;
    char buffer[kBufferSize] = {};
    if (!PromptText(pane, buffer, prompt, 1, 120, 3, 3)) return 0;
    return (uint16_t)Clamp(ParseNumber(buffer), 0, UINT16_MAX);
}

uint16_t EditUnsignedShort(int pane, const char* prompt, uint16_t value) {
    char start[16];
    snprintf(start, sizeof start, "%u", (unsigned)value);
    return (uint16_t)Clamp(EditNumberText(pane, prompt, start), 0, UINT16_MAX);
}

int16_t EditShort(int pane, const char* prompt, int16_t value) {
    char start[16];
    snprintf(start, sizeof start, "%d", (int)value);
    return (int16_t)Clamp(EditNumberText(pane, prompt, start), INT16_MIN, INT16_MAX);
}

uint8_t EditByte(int pane, const char* prompt, uint8_t value) {
    char start[16];
    snprintf(start, sizeof start, "%u", (unsigned)value);
    return (uint8_t)Clamp(EditNumberText(pane, prompt, start), 0, 255);
}
