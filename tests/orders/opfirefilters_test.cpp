// The op-fire filter record: clearing one unit or all, and the three standard schemes of the
// schemes file in a temporary program folder (low bytes, exact flags, defaults, round trips,
// scheme numbers outside 1..3, a file found without regard to case, a failed save).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/gamestate.h"
#include "data/opfirefilters.h"
#include "platform/files.h"
#include "shell/winmain.h"

namespace {

// The fixture gives each test its own temporary program folder and a zeroed gExtraBlock, then
// restores the folder global and deletes the files. Tests write scheme text or fill a record, call
// the code under test, and compare the eleven stored values through ValuesOf, while the on switch,
// overwatch hex and radius go through a shared helper. Byte patterns laid down before a call show
// what it left alone. The last test stands outside the fixture because it reads the generated game
// folder, so it swaps and restores the global itself.
class OpFireSchemes : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the assertion below, because TearDown runs even when SetUp stops there and
        // would otherwise copy back garbage.
        std::memcpy(keptFolder_, gProgramFolder, sizeof keptFolder_);
        // A writable array, since mkdtemp replaces the six X's in place.
        char pattern[] = "/tmp/zkopfireXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ + "/game data");
        std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", folder_.c_str());
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
    }
    void TearDown() override {
        std::memcpy(gProgramFolder, keptFolder_, sizeof keptFolder_);
        std::memset(&gExtraBlock, 0, sizeof gExtraBlock);
        // Drops a planned failure that a test left pending when it stopped early; the next test's
        // save would otherwise fail.
        FailNextAtomicWrites(0);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    void WriteSchemes(const std::string& text, const char* name = "opfire.INI") const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a reader opens it. An existing file is replaced, not extended.
        std::ofstream(folder_ + "/game data/" + name) << text;
    }
    std::string SchemesText() const {
        std::ifstream in(folder_ + "/game data/opfire.INI");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static OpFireRec Filled(uint8_t value) {
        OpFireRec r;
        std::memset(&r, value, sizeof r);
        return r;
    }
    std::string folder_;
    char keptFolder_[PROGRAM_FOLDER_SIZE];
};

struct SchemeValues {
    int armourMin, armourMax, afvRange, infRange, softRange, atgRange;
    int circleAfv, circleInf, circleSoft, circleAtg, aaaHold;
};

// The braces fill by position, so this order must match SchemeValues; two swapped fields would
// compile without complaint.
SchemeValues ValuesOf(const OpFireRec& r) {
    return {r.armourMin, r.armourMax, r.afvRange,   r.infRange,  r.softRange, r.atgRange,
            r.circleAfv, r.circleInf, r.circleSoft, r.circleAtg, r.aaaHold};
}

// Comparing raw bytes works because the struct holds only ints and has no padding between them.
bool operator==(const SchemeValues& a, const SchemeValues& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::ostream& operator<<(std::ostream& out, const SchemeValues& v) {
    return out << v.armourMin << ' ' << v.armourMax << ' ' << v.afvRange << ' ' << v.infRange << ' '
               << v.softRange << ' ' << v.atgRange << ' ' << v.circleAfv << ' ' << v.circleInf << ' '
               << v.circleSoft << ' ' << v.circleAtg << ' ' << v.aaaHold;
}

constexpr SchemeValues kDefaults = {0, 255, 66, 9, 11, 0, 0, 0, 0, 0, 0};

// The unary plus turns byte fields into ints, so a failure prints a number instead of a character.
// The -1 checks also need signed overwatch fields: an unsigned byte would promote to 255.
void ExpectSwitchedOffWithoutOverwatch(const OpFireRec& r, const char* what) {
    EXPECT_EQ(+r.active, 0) << what;
    EXPECT_EQ(+r.overwatchX, -1) << what;
    EXPECT_EQ(+r.overwatchY, -1) << what;
    EXPECT_EQ(+r.radius, 0) << what;
}

// Ranges keep their low byte, so 300 reads as 300 - 256 = 44 and -1 as 255. A flag is set only by
// exactly 1, so 2 and -1 both give 0. The result is 1 even with no file, so it doesn't tell
// whether one was found.
TEST_F(OpFireSchemes, ReadingTakesLowBytesExactFlagsAndDefaults) {
    const struct {
        const char* what;
        // Null writes no file, while "" writes a file whose section has no keys.
        const char* section; // the lines of [opfire2]
        SchemeValues expected;
    } cases[] = {
        {"no file at all", nullptr, kDefaults},
        {"an empty section", "", kDefaults},
        {"300 keeps its low byte, 2 is no flag",
         "AFVEngagementRange=300\nCircleEngageAFV=2\n",
         {0, 255, 44, 9, 11, 0, 0, 0, 0, 0, 0}},
        {"a negative value and a flag of -1",
         "InfEngagementRange=-1\nAAAHold=-1\n",
         {0, 255, 66, 255, 11, 0, 0, 0, 0, 0, 0}},
        {"values that are no numbers give the defaults", "AFVArmourMax=lots\nSoftVehicleEngagementRange=\n",
         kDefaults},
        {"every key set",
         "AFVArmourMin=5\nAFVArmourMax=150\nAFVEngagementRange=30\nInfEngagementRange=3\n"
         "SoftVehicleEngagementRange=6\nATGEngagementRange=10\nCircleEngageAFV=1\nCircleEngageInfantry=1\n"
         "CircleEngageSoftVehicles=1\nCircleEngageATG=1\nAAAHold=1\n",
         {5, 150, 30, 3, 6, 10, 1, 1, 1, 1, 1}},
        {"keys without regard to case",
         "afvengagementrange=12\naaahold=1\n",
         {0, 255, 12, 9, 11, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder_ + "/game data/opfire.INI");
        // The range of 1 under [opfire1] is a decoy: a reader that ignored section headings would
        // return it.
        if (c.section) WriteSchemes(std::string("[opfire1]\nAFVEngagementRange=1\n[opfire2]\n") + c.section);
        OpFireRec r = Filled(0x77);
        r.active = 1;
        EXPECT_EQ(ReadOpFireScheme(2, &r), 1) << c.what;
        EXPECT_EQ(ValuesOf(r), c.expected) << c.what;
        ExpectSwitchedOffWithoutOverwatch(r, c.what);
        for (uint8_t b : r.spare)
            EXPECT_EQ(b, 0x77) << c.what << ": the spare bytes are kept";
    }
}

// The value matters more than the result here: a file that was missed would still return 1, but
// with the default range of 0 instead of 17.
TEST_F(OpFireSchemes, TheFileIsFoundWithoutRegardToCase) {
    WriteSchemes("[OPFIRE3]\nATGEngagementRange=17\n", "OPFIRE.ini");
    OpFireRec r{};
    ASSERT_EQ(ReadOpFireScheme(3, &r), 1);
    EXPECT_EQ(+r.atgRange, 17);
}

TEST_F(OpFireSchemes, WriteThenReadGivesTheElevenValuesSwitchedOff) {
    OpFireRec saved{};
    saved.active = 1;
    saved.armourMin = 20;
    saved.armourMax = 180;
    saved.afvRange = 40;
    // A stored 0 must come back as 0, not as the default of 9 for a missing key.
    saved.infRange = 0;
    saved.softRange = 255;
    saved.atgRange = 12;
    saved.overwatchX = 30;
    saved.overwatchY = 31;
    saved.radius = 4;
    saved.circleAfv = 1;
    saved.circleInf = 0;
    saved.circleSoft = 7; // any non-zero flag is written as 1
    saved.circleAtg = 0;
    saved.aaaHold = 1;
    for (int scheme = 1; scheme <= 3; ++scheme) {
        // Ranges 41, 42 and 43 tell the schemes apart, and reading starts only after the last
        // write, so a save that spoils another section shows.
        saved.afvRange = static_cast<uint8_t>(40 + scheme);
        ASSERT_EQ(WriteOpFireScheme(scheme, &saved), 1) << scheme;
    }
    for (int scheme = 1; scheme <= 3; ++scheme) {
        OpFireRec loaded = Filled(0);
        ASSERT_EQ(ReadOpFireScheme(scheme, &loaded), 1);
        EXPECT_EQ(ValuesOf(loaded), (SchemeValues{20, 180, 40 + scheme, 0, 255, 12, 1, 0, 1, 0, 1}))
            << scheme;
        ExpectSwitchedOffWithoutOverwatch(loaded, "loaded");
    }
    const std::string text = SchemesText();
    EXPECT_NE(text.find("[opfire2]"), std::string::npos);
    EXPECT_NE(text.find("CircleEngageSoftVehicles=1"), std::string::npos);
    EXPECT_EQ(text.find("overwatch"), std::string::npos) << "the overwatch hex is never stored";
    const size_t min = text.find("AFVArmourMin"), hold = text.find("AAAHold");
    ASSERT_NE(min, std::string::npos);
    EXPECT_LT(min, hold) << "the keys are written in their order";
}

// Sections 0 and 4 exist in the file with a usable value, so the refusal must come from the number
// and not from a missing section.
TEST_F(OpFireSchemes, SchemesOutsideOneToThreeTouchNothing) {
    WriteSchemes("[opfire0]\nAFVEngagementRange=5\n[opfire4]\nAFVEngagementRange=5\n");
    const std::string before = SchemesText();
    for (int scheme : {0, 4, -1, 100}) {
        OpFireRec r = Filled(0x33);
        EXPECT_EQ(ReadOpFireScheme(scheme, &r), 0) << scheme;
        for (size_t i = 0; i < sizeof r; ++i)
            EXPECT_EQ(reinterpret_cast<const uint8_t*>(&r)[i], 0x33) << scheme << " byte " << i;
        EXPECT_EQ(WriteOpFireScheme(scheme, &r), 0) << scheme;
    }
    EXPECT_EQ(SchemesText(), before);
}

TEST_F(OpFireSchemes, AFailedSaveIsReported) {
    OpFireRec r{};
    r.afvRange = 9;
    FailNextAtomicWrites(1);
    EXPECT_EQ(WriteOpFireScheme(1, &r), 0) << "the first key's write failed";
    // Cancels any failure still pending, so the second save takes the normal path and shows that a
    // failed one doesn't block a retry.
    FailNextAtomicWrites(0);
    EXPECT_EQ(WriteOpFireScheme(1, &r), 1);
}

TEST_F(OpFireSchemes, ClearingKeepsTheSpareBytesAndLeavesNoOverwatch) {
    // The first unit, the last and one between them, to catch a clear that misses either end.
    for (int u : {0, 5, MAX_UNITS - 1})
        OpFireAt(u) = Filled(0x5A);
    ClearOpFireFilter(5);
    const OpFireRec& r = OpFireAt(5);
    EXPECT_EQ(ValuesOf(r), (SchemeValues{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << "the armour band is 0..0";
    ExpectSwitchedOffWithoutOverwatch(r, "cleared");
    for (uint8_t b : r.spare)
        EXPECT_EQ(b, 0x5A);
    EXPECT_EQ(+OpFireAt(0).active, 0x5A) << "other units are left alone";
    // The indexes just outside 0..MAX_UNITS - 1 on both sides.
    ClearOpFireFilter(-1);
    ClearOpFireFilter(MAX_UNITS);
    ClearAllOpFireFilters();
    for (int u : {0, 5, MAX_UNITS - 1}) {
        ExpectSwitchedOffWithoutOverwatch(OpFireAt(u), "all cleared");
        EXPECT_EQ(+OpFireAt(u).spare[6], 0x5A);
    }
    // Unit 1 was not filled above, so this shows the sweep reaching beyond the three sampled
    // units.
    EXPECT_EQ(+OpFireAt(1).overwatchX, -1);
}

} // namespace

namespace {

// The generated data folder carries the three standard schemes: the first is the default filter,
// and every scheme engages some armour and reaches somewhere.
TEST(OpFireSchemesOfTheGame, TheGeneratedSchemesLoad) {
    char kept[PROGRAM_FOLDER_SIZE];
    std::memcpy(kept, gProgramFolder, sizeof kept);
    std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", ZK_TEST_GAME_DIR);
    OpFireRec schemes[3] = {};
    // A non-fatal check, so a failed read still reaches the line that restores the folder.
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(ReadOpFireScheme(s, &schemes[s - 1]), 1);
    std::memcpy(gProgramFolder, kept, sizeof kept);
    EXPECT_EQ(ValuesOf(schemes[0]), kDefaults);
    for (const OpFireRec& r : schemes) {
        EXPECT_LE(r.armourMin, r.armourMax);
        EXPECT_GT(r.afvRange + r.infRange + r.softRange + r.atgRange, 0);
    }
    // Two schemes that both fell back to the defaults would be equal and fail here.
    EXPECT_FALSE(ValuesOf(schemes[1]) == ValuesOf(schemes[2]));
}

} // namespace
