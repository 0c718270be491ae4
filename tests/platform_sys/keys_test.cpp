// The key table: key names (the script's and SDL's) to Windows virtual-key numbers and characters.
#include <gtest/gtest.h>

#include "platform/sys.h"

// Looks names up with VirtualKeyForName and checks its two results: the key number returned and
// the character written through the pointer. One table holds accepted names with their aliases,
// the other test the refused ones.
TEST(KeyTable, NamesGiveVirtualKeysAndCharacters) {
    // A single digit names its key, so "7" is 0x37, while longer numbers, decimal or hexadecimal,
    // are key numbers: "65" is 0x41. A shifted character gives its unshifted key but keeps itself
    // as the character: "!" is 0x31 with '!'.
    struct Case {
        const char* name;
        int virtualKey;
        int character;
    } cases[] = {
        {"A", 0x41, 'A'},        {"a", 0x41, 'a'},        {"z", 0x5A, 'z'},           {"7", 0x37, '7'},
        {"0", 0x30, '0'},        {"F1", 0x70, 0},         {"F12", 0x7B, 0},           {"Left", 0x25, 0},
        {"Right", 0x27, 0},      {"Up", 0x26, 0},         {"Down", 0x28, 0},          {"Home", 0x24, 0},
        {"End", 0x23, 0},        {"PgUp", 0x21, 0},       {"PageDown", 0x22, 0},      {"Insert", 0x2D, 0},
        {"Delete", 0x2E, 0},     {"Esc", 0x1B, 27},       {"Escape", 0x1B, 27},       {"Enter", 0x0D, 13},
        {"Tab", 0x09, 9},        {"Backspace", 0x08, 8},  {"Space", 0x20, ' '},       {" ", 0x20, ' '},
        {"Keypad 0", 0x60, '0'}, {"Keypad 7", 0x67, '7'}, {"Keypad *", 0x6A, '*'},    {"Keypad +", 0x6B, '+'},
        {"Keypad -", 0x6D, '-'}, {"Keypad /", 0x6F, '/'}, {"Keypad Enter", 0x0D, 13}, {";", 0xBA, ';'},
        {"=", 0xBB, '='},        {",", 0xBC, ','},        {"-", 0xBD, '-'},           {".", 0xBE, '.'},
        {"/", 0xBF, '/'},        {"`", 0xC0, '`'},        {"[", 0xDB, '['},           {"\\", 0xDC, '\\'},
        {"]", 0xDD, ']'},        {"'", 0xDE, '\''},       {"Left Shift", 0x10, 0},    {"Shift", 0x10, 0},
        {"Right Ctrl", 0x11, 0}, {"65", 0x41, 'a'},       {"0x70", 0x70, 0},          {"13", 0x0D, 13},
        {"!", 0x31, '!'},        {"(", 0x39, '('},        {"?", 0xBF, '?'},           {"{", 0xDB, '{'},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that 0 is really written for keys without a character.
        int character = -1;
        EXPECT_EQ(VirtualKeyForName(c.name, &character), c.virtualKey) << c.name;
        EXPECT_EQ(character, c.character) << c.name;
    }
}

TEST(KeyTable, UnknownNamesAreRefused) {
    // 999 and 0x1FF lie above 0xFF, and "12abc" has text after its number.
    for (const char* name : {"", "Nope", "F99", "999", "0x1FF", "12abc"}) {
        int character = 5;
        EXPECT_EQ(VirtualKeyForName(name, &character), -1) << name;
        EXPECT_EQ(character, 0) << name;
    }
    EXPECT_EQ(VirtualKeyForName(nullptr, nullptr), -1);
}
