// The keyboard: SDL key codes to the Windows virtual-key numbers the game compares against, the
// characters keys type, and the key names the input script uses.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/sys.h"
#include "platform/sysinternal.h"

// Translates keys between three forms: SDL key codes, Windows virtual-key numbers and the
// characters they type. Ranges such as letters and digits are computed, and the remaining keys are
// looked up in a table of these pairs. Script key names pass through the alias table and SDL's own
// names to a key code, and from there through the same two translations. A small UTF-8 decoder
// serves text input. The tables are constant and no state is kept between calls.
struct KeyPair {
    int32_t sdlKey;
    int virtualKey;
};

// Searched from the top, so the first match counts. Several SDL keys may share one virtual key:
// left and right Shift both give KEY_SHIFT, and the keypad's Enter gives KEY_RETURN.
static const KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, KEY_BACK},
    {SDLK_TAB, KEY_TAB},
    {SDLK_RETURN, KEY_RETURN},
    {SDLK_RETURN2, KEY_RETURN},
    {SDLK_KP_ENTER, KEY_RETURN},
    {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_SPACE, KEY_SPACE},
    {SDLK_PAUSE, KEY_PAUSE},
    {SDLK_CAPSLOCK, KEY_CAPITAL},
    {SDLK_PAGEUP, KEY_PRIOR},
    {SDLK_PAGEDOWN, KEY_NEXT},
    {SDLK_END, KEY_END},
    {SDLK_HOME, KEY_HOME},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_UP, KEY_UP},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_INSERT, KEY_INSERT},
    {SDLK_DELETE, KEY_DELETE},
    {SDLK_PRINTSCREEN, 0x2C},
    {SDLK_SCROLLLOCK, 0x91},
    {SDLK_NUMLOCKCLEAR, 0x90},
    {SDLK_APPLICATION, 0x5D},
    {SDLK_LGUI, 0x5B},
    {SDLK_RGUI, 0x5C},
    {SDLK_LSHIFT, KEY_SHIFT},
    {SDLK_RSHIFT, KEY_SHIFT},
    {SDLK_LCTRL, KEY_CONTROL},
    {SDLK_RCTRL, KEY_CONTROL},
    {SDLK_LALT, KEY_MENU},
    {SDLK_RALT, KEY_MENU},
    {SDLK_KP_0, KEY_NUMPAD0},
    {SDLK_KP_1, KEY_NUMPAD0 + 1},
    {SDLK_KP_2, KEY_NUMPAD0 + 2},
    {SDLK_KP_3, KEY_NUMPAD0 + 3},
    {SDLK_KP_4, KEY_NUMPAD0 + 4},
    {SDLK_KP_5, KEY_NUMPAD0 + 5},
    {SDLK_KP_6, KEY_NUMPAD0 + 6},
    {SDLK_KP_7, KEY_NUMPAD0 + 7},
    {SDLK_KP_8, KEY_NUMPAD0 + 8},
    {SDLK_KP_9, KEY_NUMPAD9},
    {SDLK_KP_MULTIPLY, KEY_MULTIPLY},
    {SDLK_KP_PLUS, KEY_ADD},
    {SDLK_KP_MINUS, KEY_SUBTRACT},
    {SDLK_KP_PERIOD, KEY_DECIMAL},
    {SDLK_KP_DIVIDE, KEY_DIVIDE},
    {SDLK_SEMICOLON, KEY_OEM_1},
    {SDLK_COLON, KEY_OEM_1},
    {SDLK_EQUALS, KEY_OEM_PLUS},
    {SDLK_PLUS, KEY_OEM_PLUS},
    {SDLK_COMMA, KEY_OEM_COMMA},
    {SDLK_LESS, KEY_OEM_COMMA},
    {SDLK_MINUS, KEY_OEM_MINUS},
    {SDLK_UNDERSCORE, KEY_OEM_MINUS},
    {SDLK_PERIOD, KEY_OEM_PERIOD},
    {SDLK_GREATER, KEY_OEM_PERIOD},
    {SDLK_SLASH, KEY_OEM_2},
    {SDLK_QUESTION, KEY_OEM_2},
    {SDLK_BACKQUOTE, KEY_OEM_3},
    {SDLK_LEFTBRACKET, KEY_OEM_4},
    {SDLK_BACKSLASH, KEY_OEM_5},
    {SDLK_RIGHTBRACKET, KEY_OEM_6},
    {SDLK_QUOTE, KEY_OEM_7},
    {SDLK_QUOTEDBL, KEY_OEM_7},
    // Keys that type a shifted symbol on some layouts: the key of the symbol's US position.
    {SDLK_EXCLAIM, KEY_0 + 1},
    {SDLK_AT, KEY_0 + 2},
    {SDLK_HASH, KEY_0 + 3},
    {SDLK_DOLLAR, KEY_0 + 4},
    {SDLK_PERCENT, KEY_0 + 5},
    {SDLK_CARET, KEY_0 + 6},
    {SDLK_AMPERSAND, KEY_0 + 7},
    {SDLK_ASTERISK, KEY_0 + 8},
    {SDLK_LEFTPAREN, KEY_9},
    {SDLK_RIGHTPAREN, KEY_0},
    {'{', KEY_OEM_4},
    {'}', KEY_OEM_6},
    {'|', KEY_OEM_5},
    {'~', KEY_OEM_3},
};

// Returns 0 for a key with no virtual-key number, which VirtualKeyForName turns into a failure.
int VirtualKeyForSdlKey(int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return KEY_A + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return KEY_0 + (keycode - SDLK_0);
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return KEY_F1 + (keycode - SDLK_F1);
    // SDL numbers F13 to F24 in a separate block from F1 to F12, while the virtual keys run on
    // without a gap, so F13 is KEY_F12 + 1.
    if (keycode >= SDLK_F13 && keycode <= SDLK_F24) return KEY_F12 + 1 + (keycode - SDLK_F13);
    for (const KeyPair& pair : kNamedKeys)
        if (pair.sdlKey == keycode) return pair.virtualKey;
    return 0;
}

// Gives the unshifted character of a key, or 0 for keys that type nothing, such as the arrows.
int CharacterForSdlKey(int32_t keycode) {
    switch (keycode) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_KP_MULTIPLY:
        return '*';
    case SDLK_KP_PLUS:
        return '+';
    case SDLK_KP_MINUS:
        return '-';
    case SDLK_KP_PERIOD:
        return '.';
    case SDLK_KP_DIVIDE:
        return '/';
    default:
        break;
    }
    // SDL orders the keypad digits 1 to 9 and then 0, so 0 needs its own test.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) return '1' + (keycode - SDLK_KP_1);
    if (keycode == SDLK_KP_0) return '0';
    // SDL key codes in the printable ASCII range equal the character itself.
    if (keycode >= 32 && keycode < 127) return (int)keycode;
    return 0;
}

// Returns the number of bytes used, or 0 at the end of the text, so a caller can advance by the
// result.
int DecodeUtf8Character(const char* text, uint32_t* codePoint) {
    const unsigned char* s = (const unsigned char*)text;
    if (s[0] == 0) return 0;
    // The leading bits give the length: 110 starts two bytes, 1110 three and 11110 four. A
    // continuation byte matches none of them and gives 0.
    int length = s[0] < 0x80 ? 1 : (s[0] >> 5) == 6 ? 2 : (s[0] >> 4) == 14 ? 3 : (s[0] >> 3) == 30 ? 4 : 0;
    if (length == 0) { // a stray byte stands for itself
        *codePoint = s[0];
        return 1;
    }
    // The shift leaves just the payload bits of the first byte: 0x1F for two bytes, 0x0F for
    // three, 0x07 for four. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t value = length == 1 ? s[0] : (uint32_t)(s[0] & (0x7F >> length));
    for (int i = 1; i < length; ++i) {
        // The terminating zero fails this test too, so a sequence cut short does not read past the
        // end of the text.
        if ((s[i] & 0xC0) != 0x80) {
            *codePoint = s[0];
            return 1;
        }
        value = value << 6 | (s[i] & 0x3F);
    }
    *codePoint = value;
    return length;
}

// The script's own short names, tried before SDL's key names.
struct KeyAlias {
    const char* name;
    const char* sdlName;
};

static const KeyAlias kAliases[] = {
    {"Esc", "Escape"},         {"Enter", "Return"},      {"PgUp", "PageUp"},    {"PgDn", "PageDown"},
    {"Del", "Delete"},         {"Ins", "Insert"},        {"Bksp", "Backspace"}, {"Shift", "Left Shift"},
    {"Ctrl", "Left Ctrl"},     {"Control", "Left Ctrl"}, {"Alt", "Left Alt"},   {"Page Up", "PageUp"},
    {"Page Down", "PageDown"},
};

// The keys in the first test have virtual-key numbers equal to their character codes. Letters come
// out in lower case, as for a key pressed without Shift.
static int CharacterForVirtualKey(int virtualKey) {
    if (virtualKey == KEY_RETURN || virtualKey == KEY_ESCAPE || virtualKey == KEY_BACK ||
        virtualKey == KEY_TAB || virtualKey == KEY_SPACE || (virtualKey >= KEY_0 && virtualKey <= KEY_9))
        return virtualKey;
    if (virtualKey >= KEY_A && virtualKey <= KEY_Z) return virtualKey - KEY_A + 'a';
    if (virtualKey >= KEY_NUMPAD0 && virtualKey <= KEY_NUMPAD9) return '0' + virtualKey - KEY_NUMPAD0;
    return 0;
}

// Returns the virtual key, or -1 for an unknown name. character may be null; it is 0 when the key
// types nothing.
int VirtualKeyForName(const char* name, int* character) {
    int dummy = 0;
    if (!character) character = &dummy;
    *character = 0;
    if (!name || !name[0]) return -1;
    // A single character is that key, typing the character as written.
    if (name[1] == 0) {
        unsigned char c = (unsigned char)name[0];
        // SDL's letter key codes are the lower-case ones, so A is looked up as a but still types
        // A.
        int32_t keycode = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
        int virtualKey = VirtualKeyForSdlKey(keycode);
        if (virtualKey == 0) return -1;
        *character = c;
        return virtualKey;
    }
    // Two or more digits (or 0x...) give a virtual-key number.
    if ((name[0] >= '0' && name[0] <= '9')) {
        char* end = nullptr;
        // Base 0 accepts decimal, 0x hexadecimal and, after a leading 0, octal: 13 and 0x0D both
        // mean Return. Anything left after the number refuses the name.
        long value = strtol(name, &end, 0);
        if (*end != 0 || value < 1 || value > 254) return -1;
        *character = CharacterForVirtualKey((int)value);
        return (int)value;
    }
    const char* sdlName = name;
    for (const KeyAlias& alias : kAliases)
        if (strcasecmp(alias.name, name) == 0) sdlName = alias.sdlName;
    SDL_Keycode keycode = SDL_GetKeyFromName(sdlName);
    int virtualKey = keycode == SDLK_UNKNOWN ? 0 : VirtualKeyForSdlKey(keycode);
    if (virtualKey == 0) return -1;
    *character = CharacterForSdlKey(keycode);
    return virtualKey;
}
