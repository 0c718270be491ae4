// INI files read and written with the Windows profile semantics.
#include <string>

#include "iofixture.h"
#include "platform/files.h"
#include "platform/profile.h"

using ProfileTest = TempFolderTest;

namespace {

// Each line holds one parsing case for the two reading tests: blanks around names and values,
// paired and unpaired quotes, a key given twice, a line without "=", numbers too large for an int,
// and a section name padded inside its brackets. Changing a line changes the expected values in
// both tables.
const char* const kGameIni = "; machine settings\r\n"
                             "[Graphics]\r\n"
                             "UnitMoveDelay = 3\r\n"
                             "  BattleSoundsLevel=-600   \r\n"
                             "Quoted=\"  spaced out  \"\r\n"
                             "Single='x'\r\n"
                             "HalfQuote=\"abc\r\n"
                             "Empty=\r\n"
                             "Word=abc\r\n"
                             "Mixed=12abc\r\n"
                             "Plus=+42\r\n"
                             "Minus=-\r\n"
                             "Huge=99999999999999\r\n"
                             "HugeNegative=-99999999999999\r\n"
                             "Tabbed=\t7\t\r\n"
                             "Twice=first\r\n"
                             "TWICE=second\r\n"
                             "NoEquals\r\n"
                             "[ game ]\r\n"
                             "ZKCPlayer0=9\r\n"
                             "Semicolon=a ; not a comment\r\n";

} // namespace

// Section and key names match in any case, and blanks around a value are dropped. One pair of
// matching quotes is removed but the blanks inside it stay, while a lone opening quote is kept as
// text. For a repeated key the first line counts. "Empty" is present and gives "", not the
// default; "NoEquals" has no "=" and counts as missing.
TEST_F(ProfileTest, ReadsStringsAsWindowsDoes) {
    WriteText("game data/TESKGAME.INI", kGameIni);
    const char* path = "\\game data\\teskgame.ini";
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"graphics", "unitmovedelay", "3"},
        {"GRAPHICS", "BattleSoundsLevel", "-600"},
        {"Graphics", "Quoted", "  spaced out  "},
        {"Graphics", "Single", "x"},
        {"Graphics", "HalfQuote", "\"abc"},
        {"Graphics", "Empty", ""},
        {"Graphics", "Twice", "first"},
        {"Graphics", "NoEquals", "DEF"},
        {"Graphics", "Missing", "DEF"},
        {"game", "zkcplayer0", "9"},
        {"Game", "Semicolon", "a ; not a comment"},
        {"Game", "UnitMoveDelay", "DEF"},  // keys belong to their own section only
        {"sound", "UnitMoveDelay", "DEF"}, // a missing section reads as defaults
    };
    for (const Case& c : cases) {
        char out[64];
        int length = ReadProfileString(c.section, c.key, "DEF", out, sizeof out, path);
        EXPECT_STREQ(out, c.expected) << c.section << "/" << c.key;
        // The return value is the number of characters stored, without the terminator, and it
        // counts a default in the same way as a value from the file.
        EXPECT_EQ(length, (int)strlen(c.expected)) << c.section << "/" << c.key;
    }
    // Four bytes leave room for three characters: "-600" is cut to "-60" and the result is 3, the
    // length stored and not the length needed. A default is cut by the same rule.
    char small[4];
    EXPECT_EQ(ReadProfileString("graphics", "BattleSoundsLevel", "", small, sizeof small, path), 3);
    EXPECT_STREQ(small, "-60");
    EXPECT_EQ(ReadProfileString("graphics", "Missing", "default", small, sizeof small, path), 3);
    EXPECT_STREQ(small, "def");
}

// The default 77 occurs nowhere in the file, so it marks values without a leading number: "abc", a
// lone "-", an empty value, and quoted text. Reading stops at the first character that is no
// digit, so "12abc" gives 12. Values out of range are held at the ends of a 32-bit int; the lowest
// is written as -2147483647 - 1 because 2147483648 doesn't fit an int.
TEST_F(ProfileTest, ReadsIntegersAsALeadingDecimalNumber) {
    WriteText("game data/TESKGAME.INI", kGameIni);
    const char* path = "game data\\TESKGAME.INI";
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"UnitMoveDelay", 3}, {"BattleSoundsLevel", -600},
        {"Word", 77},         {"Mixed", 12},
        {"Plus", 42},         {"Minus", 77},
        {"Empty", 77},        {"Missing", 77},
        {"Huge", 2147483647}, {"HugeNegative", -2147483647 - 1},
        {"Tabbed", 7},        {"Quoted", 77},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadProfileInt("Graphics", c.key, 77, path), c.expected) << c.key;
}

// A missing file and a missing folder are no errors for a reader: both give the default, here "7"
// with length 1.
TEST_F(ProfileTest, MissingFileReadsAsDefaults) {
    char out[32];
    EXPECT_EQ(ReadProfileString("game", "ZKCPlayer0", "7", out, sizeof out, "\\game data\\TESKGAME.INI"), 1);
    EXPECT_STREQ(out, "7");
    EXPECT_EQ(ReadProfileInt("game", "ZKCPlayer1", 11, "\\game data\\TESKGAME.INI"), 11);
    EXPECT_EQ(ReadProfileInt("game", "ZKCPlayer1", 11, "\\no such folder\\x.ini"), 11);
}

TEST_F(ProfileTest, WritingCreatesTheFileAndSection) {
    // The folder has to be there first, since a write creates the file but not its folder.
    std::filesystem::create_directories("game data");
    const char* path = "\\game data\\Game Preferences.ini";
    // These writers return 1 for success and 0 for failure, unlike the file functions, where 0 is
    // success.
    ASSERT_EQ(WriteProfileString("PREFERENCES", "PREF_MUSIC", "1", path), 1);
    ASSERT_EQ(WriteProfileString("PREFERENCES", "PREF_SOUND", "0", path), 1);
    EXPECT_EQ(ReadText("game data/Game Preferences.ini"), "[PREFERENCES]\nPREF_MUSIC=1\nPREF_SOUND=0\n");
    // The default is 1, so the 0 must have come from the file.
    EXPECT_EQ(ReadProfileInt("preferences", "pref_sound", 1, path), 0);
    // No folder, no file: the write fails rather than reporting success.
    EXPECT_EQ(WriteProfileString("PREFERENCES", "PREF_MUSIC", "1", "\\missing\\p.ini"), 0);
}

TEST_F(ProfileTest, WritingKeepsTheRestOfTheFile) {
    // Every line ends in \r\n except the last, which has no line end at all; the writes below
    // depend on both.
    WriteText("opfire.INI", "; schemes\r\n"
                            "[opfire1]\r\n"
                            "AFVArmourMin=0\r\n"
                            "  afvarmourmax = 255 \r\n"
                            "\r\n"
                            "; second scheme\r\n"
                            "[opfire2]\r\n"
                            "AFVArmourMin=4");
    // Replacing a key keeps its spelling, place and indentation.
    ASSERT_EQ(WriteProfileString("OPFIRE1", "AFVArmourMax", "100", "OPFIRE.ini"), 1);
    // A new key goes after the last line of its section, before the blank line and the comment.
    ASSERT_EQ(WriteProfileString("opfire1", "AAAHold", "1", "opfire.ini"), 1);
    // A key added to a last line without a line end.
    ASSERT_EQ(WriteProfileString("opfire2", "AAAHold", "0", "opfire.ini"), 1);
    // No such section exists yet, so it is added at the end of the file, after a blank line.
    ASSERT_EQ(WriteProfileString("opfire3", "AFVArmourMin", "2", "opfire.ini"), 1);
    // New lines take the \r\n of the file. In the replaced line the indentation and the spelling
    // of the key stay, but the blanks around "=" and after the value go: "  afvarmourmax = 255 "
    // becomes "  afvarmourmax=100".
    EXPECT_EQ(ReadText("opfire.INI"), "; schemes\r\n"
                                      "[opfire1]\r\n"
                                      "AFVArmourMin=0\r\n"
                                      "  afvarmourmax=100\r\n"
                                      "AAAHold=1\r\n"
                                      "\r\n"
                                      "; second scheme\r\n"
                                      "[opfire2]\r\n"
                                      "AFVArmourMin=4\r\n"
                                      "AAAHold=0\r\n"
                                      "\r\n"
                                      "[opfire3]\r\n"
                                      "AFVArmourMin=2\r\n");
    EXPECT_EQ(ReadProfileInt("opfire1", "AFVARMOURMAX", 0, "opfire.ini"), 100);
    EXPECT_EQ(ReadProfileInt("opfire2", "AAAHold", 9, "opfire.ini"), 0);
}

// A line end in the value would start new lines, here a whole section. "k=x" as a key would read
// back as key "k" with the value "x=2", and a "]" would close the section header early. An empty
// key could not be named at all. Each is refused with 0 and the file stays as it was.
TEST_F(ProfileTest, WritingRefusesTextThatWouldBreakTheFile) {
    WriteText("p.ini", "[A]\nk=1\n");
    EXPECT_EQ(WriteProfileString("A", "k", "2\n[B]\nevil=1", "p.ini"), 0);
    EXPECT_EQ(WriteProfileString("A", "k=x", "2", "p.ini"), 0);
    EXPECT_EQ(WriteProfileString("A]", "k", "2", "p.ini"), 0);
    EXPECT_EQ(WriteProfileString("A", "", "2", "p.ini"), 0);
    EXPECT_EQ(ReadText("p.ini"), "[A]\nk=1\n");
}

// Every case writes K=new into section S. A key found in any section of that name is replaced
// where it stands, even in a second [S]; only if none has it is a line added. When both sections
// hold it, the first is changed. A key ahead of all sections belongs to none and is left alone,
// and a last line without a line end doesn't gain one when its value is replaced.
TEST_F(ProfileTest, WrittenKeysReadBackWhateverTheLineEnds) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[S]\nK=new\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF\n[S]\nK=new\n"},
        {"[S]", "[S]\nK=new\n"},
        {"[S]\r", "[S]\nK=new\n\r"}, // a lone carriage return is no line end
        {"[S]\r\n", "[S]\r\nK=new\r\n"},
        {"[s]\nk=old", "[s]\nk=new"},
        {"[S]\n\n\n", "[S]\nK=new\n\n\n"},
        {"[S]\nk=1\n[T]\n[S]\nk=2\n", "[S]\nk=new\n[T]\n[S]\nk=2\n"},
        {"[S]\nj=1\n[T]\n[S]\nk=2\n", "[S]\nj=1\n[T]\n[S]\nk=new\n"},
        {"k=outside\n[S]\n", "k=outside\n[S]\nK=new\n"},
    };
    for (const Case& c : cases) {
        WriteText("odd.ini", c.before);
        ASSERT_EQ(WriteProfileString("S", "K", "new", "odd.ini"), 1) << c.before;
        EXPECT_EQ(ReadText("odd.ini"), c.after) << c.before;
        char out[16];
        // Reading back in lower case checks that reader and writer agree on which of several equal
        // sections or keys counts.
        ReadProfileString("s", "k", "", out, sizeof out, "odd.ini");
        EXPECT_STREQ(out, "new") << c.before;
    }
}

// Several keys are one change of the file: written together through one temporary file, and the
// file is not written at all when it already holds every value.
TEST_F(ProfileTest, SeveralKeysAreWrittenAsOneChange) {
    // One key of each kind: "a" already holds 1, "B" gets a new value, and "C" is missing and is
    // added at the end of [S]. The A in [T] must not be touched.
    WriteText("many.ini", "; kept\n[S]\nA = 1\nB=old\n[T]\nA=9\n");
    const char* keys[] = {"a", "B", "C"};
    const char* values[] = {"1", "new", "3"};
    ASSERT_EQ(WriteProfileStrings("s", keys, values, 3, "many.ini"), 1);
    EXPECT_EQ(ReadText("many.ini"), "; kept\n[S]\nA = 1\nB=new\nC=3\n[T]\nA=9\n")
        << "a key that holds its value keeps its line as written";

    // Nothing changes: no write happens (the armed failure is still there for the next one).
    FailNextAtomicWrites(1);
    // Success here proves that nothing was written, as a write would have met the armed failure
    // and returned 0. The changed value of C below then forces a real write, which uses the
    // failure up.
    EXPECT_EQ(WriteProfileStrings("S", keys, values, 3, "many.ini"), 1);
    values[2] = "4";
    EXPECT_EQ(WriteProfileStrings("S", keys, values, 3, "many.ini"), 0) << "this write met the failure";
    EXPECT_EQ(ReadText("many.ini"), "; kept\n[S]\nA = 1\nB=new\nC=3\n[T]\nA=9\n")
        << "a failed write changes no key at all";

    // One key that would break the file refuses them all.
    const char* bad[] = {"1", "x\n[U]", "5"};
    // B carries the line break, yet C must not become 5 either: the values are checked before
    // anything is written.
    EXPECT_EQ(WriteProfileStrings("S", keys, bad, 3, "many.ini"), 0);
    EXPECT_EQ(ReadProfileInt("S", "C", 0, "many.ini"), 3);
    // No keys is a valid request that changes nothing, while null arrays with a count of 2 are
    // refused.
    EXPECT_EQ(WriteProfileStrings("S", keys, values, 0, "many.ini"), 1);
    EXPECT_EQ(WriteProfileStrings("S", nullptr, nullptr, 2, "many.ini"), 0);
    // A file that does not exist yet is created even for no change of value.
    EXPECT_EQ(WriteProfileStrings("S", keys, values, 0, "fresh.ini"), 1);
    // Without keys not even the section header is written, so the new file is empty.
    EXPECT_EQ(ReadText("fresh.ini"), "");
}
