// Leader names, rank names and the text pages: present, complete and within the limits the
// readers keep.
#include <gtest/gtest.h>
#include <set>
#include "generated_folder.h"

namespace {

// Covers ldr00.dat to ldr99.dat. ReadLines has already dropped the line ends, so the lengths count
// only the name itself.
TEST(GeneratedNames, EveryNationHasOneHundredDistinctSurnames) {
    for (int nation = 0; nation < 100; nation++) {
        char name[40];
        std::snprintf(name, sizeof name, "game data/names/ldr%02d.dat", nation);
        std::vector<std::string> lines = ReadLines(name);
        ASSERT_EQ(lines.size(), 100u) << name;
        // A set keeps one copy of equal names, so a single repeated surname brings the size down
        // to 99.
        std::set<std::string> distinct(lines.begin(), lines.end());
        EXPECT_EQ(distinct.size(), 100u) << name;
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty()) << name;
            EXPECT_LE(line.size(), 15u) << name << " " << line;
            // The upper limit is 'z', so braces, the bar and the tilde are refused, as are
            // accented letters, whether char is signed or not.
            for (char c : line)
                EXPECT_TRUE(c >= ' ' && c <= 'z') << name << " " << line;
        }
    }
}

TEST(GeneratedNames, RankFilesHoldElevenShortRanks) {
    // Stops at 98, one nation short of the surname files.
    for (int nation = 0; nation < 99; nation++) {
        char name[40];
        std::snprintf(name, sizeof name, "game data/ranks/rnk%02d.dat", nation);
        std::vector<std::string> lines = ReadLines(name);
        ASSERT_EQ(lines.size(), 11u) << name;
        for (const std::string& line : lines) {
            EXPECT_FALSE(line.empty()) << name;
            EXPECT_LE(line.size(), 8u) << name << " " << line;
            for (char c : line)
                EXPECT_TRUE(c >= ' ' && c <= 'z') << name << " " << line;
        }
    }
}

// A missing page reads as empty and fails the size check. Lines must end in a bare newline, since
// a carriage return (13) is refused.
void ExpectPage(const std::string& path) {
    std::vector<uint8_t> text = ReadGenerated(path);
    EXPECT_GT(text.size(), 20u) << path;
    for (uint8_t c : text)
        EXPECT_TRUE(c == '\n' || (c >= 32 && c < 128)) << path << " byte " << (int)c;
}

TEST(GeneratedTexts, HelpQuotesOutcomesAndExtraBattlePagesExist) {
    for (int topic = 0; topic < 6; topic++) {
        char name[48];
        // Three digits with leading zeros: help000.txt to help005.txt.
        std::snprintf(name, sizeof name, "game data/text/help%.3d.txt", topic);
        ExpectPage(name);
    }
    // Quotes count from 1 and are not padded: endquote1.txt to endquote100.txt.
    for (int quote = 1; quote <= 100; quote++) {
        char name[48];
        std::snprintf(name, sizeof name, "game data/text/endquote%d.txt", quote);
        ExpectPage(name);
    }
    for (const char* outcome : {"scendd.txt", "scenmd.txt", "scendrw.txt", "scenmv.txt", "scendv.txt"})
        ExpectPage(std::string("scenarios/") + outcome);
    // The numbers jump from 09 to 99, so the names are listed rather than built in a loop.
    for (const char* page :
         {"sbattle01.txt", "sbattle02.txt", "sbattle03.txt", "sbattle04.txt", "sbattle05.txt",
          "sbattle06.txt", "sbattle07.txt", "sbattle08.txt", "sbattle09.txt", "sbattle99.txt"})
        ExpectPage(std::string("scenarios/") + page);
}

} // namespace
