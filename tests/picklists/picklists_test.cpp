// Pick-list readers: index, variant and pick-list files, built-in values and fixed overrides.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ai/picklists.h"
#include "data/gamestate.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh game folder of its own.
class PickListFiles : public ::testing::Test {
protected:
    // The readers look for their files below the current directory, so the test moves into a temp
    // folder. Seed and test name keep folder names apart, and remove_all clears what an aborted
    // run with the same name left. The old directory is saved first because TearDown needs it to
    // return.
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("zk_picklists_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "game data" / "picklists");
        fs::current_path(dir_);
    }
    // Resets the game state because a test may have written gScenario. The folder is left before
    // it is deleted, since some systems refuse to remove a process's current directory.
    void TearDown() override {
        ResetGameState();
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Binary mode keeps each \n one byte on every platform. An empty text still creates a file,
    // which the readers treat differently from a missing one.
    void Write(const std::string& name, const std::string& text) {
        FILE* f = std::fopen(("game data/picklists/" + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    fs::path old_, dir_;
};

// The file for nation 7 is PK2, then 007, then 00. The second argument counts lines from 1: 2
// gives 7, and 5 runs past the three lines and gives the last, 9. The arguments 0 and 100 give 0
// instead of a line.
TEST_F(PickListFiles, IndexIsTheLineOfTheEnemyOrTheLastLine) {
    Write("PK200700.dat", "5\n7\n9\n");
    EXPECT_EQ(ReadPickIndex(7, 2), 7);
    EXPECT_EQ(ReadPickIndex(7, 1), 5);
    EXPECT_EQ(ReadPickIndex(7, 5), 9);
    EXPECT_EQ(ReadPickIndex(7, 0), 0);
    EXPECT_EQ(ReadPickIndex(7, 100), 0);
    EXPECT_EQ(ReadPickIndex(0, 2), 0);
    EXPECT_EQ(ReadPickIndex(8, 2), 0);  // no file
    Write("PK200800.dat", "");
    EXPECT_EQ(ReadPickIndex(8, 3), 0);
    // 70000 - 65536 = 4464, which is what the 16-bit result holds.
    Write("PK200900.dat", "70000\n");  // only the low 16 bits count
    EXPECT_EQ(ReadPickIndex(9, 1), (int16_t)(70000 & 0xffff));
}

// A line holds start month and year, end month and year, then the variant. With no PK2 index file
// the index is 0, hence PK007000.dat. June 50 misses the window 1/44 to 12/45 and falls in 1/46 to
// 12/125, so the answer is 4.
TEST_F(PickListFiles, VariantChoosesTheFirstMatchingWindow) {
    Write("PK007000.dat", "1 44 12 45 3\n1 46 12 125 4\n");
    EXPECT_EQ(ReadPickVariantAt(7, 11, 6, 50), 4);
    EXPECT_EQ(ReadPickVariantAt(7, 11, 6, 45), 3);
    EXPECT_EQ(ReadPickVariantAt(7, 11, 6, 40), 1);  // no match
    EXPECT_EQ(ReadPickVariantAt(8, 11, 6, 50), 1);  // no file
    // An existing file with nothing in it gives -1, while a missing file or one with unreadable
    // text gives the default 1.
    Write("PK009000.dat", "");
    EXPECT_EQ(ReadPickVariantAt(9, 11, 6, 50), -1);  // empty file: the open start window
    Write("PK010000.dat", "x\n");
    EXPECT_EQ(ReadPickVariantAt(10, 11, 6, 50), 1);
}

// ReadPickVariant takes month and year from gScenario and must then choose as ReadPickVariantAt
// does with the same date.
TEST_F(PickListFiles, VariantUsesTheBattleDate) {
    Write("PK007000.dat", "1 44 12 45 3\n1 46 12 125 4\n");
    gScenario.month = 6;
    gScenario.year = 50;
    EXPECT_EQ(ReadPickVariant(7, 11), 4);
    gScenario.year = 45;
    EXPECT_EQ(ReadPickVariant(7, 11), 3);
}

TEST_F(PickListFiles, VariantFileComesFromTheIndex) {
    Write("PK201200.dat", "0\n0\n2\n");
    Write("PK012002.dat", "1 46 12 125 6\n");
    Write("PK012000.dat", "1 46 12 125 5\n");
    EXPECT_EQ(ReadPickVariantAt(12, 3, 1, 80), 6);
    EXPECT_EQ(ReadPickVariantAt(12, 2, 1, 80), 5);
}

TEST_F(PickListFiles, ShortFileKeepsTheBuiltInTail) {
    std::string text;
    for (int i = 1; i <= 140; ++i) text += std::to_string(1000 + i) + "\n";
    Write("P0070001.dat", text);
    PickList list;
    // The built-ins must go in before the file is read: the reader overwrites only the values it
    // finds, here 1 to 140, and 141 to 146 stay as set.
    SetPickListBuiltIns(7, &list);
    EXPECT_EQ(ReadPickListFile(7, 1, &list), 140);
    EXPECT_EQ(list.v[1], 1001);
    EXPECT_EQ(list.v[140], 1140);
    const int32_t tail[] = {32, 0, 42, 0, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list.v[141 + i], tail[i]);
    EXPECT_EQ(ReadPickListFile(7, 2, &list), 0);
    Write("P0080001.dat", "5\n-3\nabc\n9\n");
    SetPickListBuiltIns(8, &list);
    // Reading ends at abc, so the count is 2 and the 9 behind it does not move up into value 3.
    EXPECT_EQ(ReadPickListFile(8, 1, &list), 2);
    EXPECT_EQ(list.v[2], -3);
    EXPECT_EQ(list.v[3], 7);  // built-in kept after the value that is not a number
}

// The second argument picks the column: 0 the general one, 1 that of nation 93. Values are
// numbered 1 to 146, and the numbers just outside, 0 and 147, give 0.
TEST(PickListValues, BuiltInColumns) {
    struct Case {
        int n, builtIn, nation93;
    } cases[] = {{1, 1, 4}, {2, 6, 13}, {4, 1600, 1200}, {28, 30, 273}, {38, 49, 300}, {65, 9, 108},
                 {89, 150, 150}, {107, 0, 313}, {108, 0, 30}, {118, 8, 4}, {143, 42, 42}, {146, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PickListBuiltIn(c.n, 0), c.builtIn) << c.n;
        EXPECT_EQ(PickListBuiltIn(c.n, 1), c.nation93) << c.n;
    }
    EXPECT_EQ(PickListBuiltIn(0, 0), 0);
    EXPECT_EQ(PickListBuiltIn(147, 0), 0);
}

TEST_F(PickListFiles, Nation93AgainstNation22WithoutFiles) {
    PickList list;
    int adLimit = 3;
    PreparePickListAt(93, 22, 0, 0, 0, 6, 110, &list, &adLimit);
    // The nation 93 column alone holds 13 here, so the 10 shows that preparing the list changes
    // more than the column does.
    EXPECT_EQ(list.v[2], 10);
    EXPECT_EQ(list.v[3], 18);
    EXPECT_EQ(list.v[118], 4);
    EXPECT_EQ(list.v[83], 107);
    EXPECT_EQ(adLimit, 3);
    // Delay or Defend with a high draw: assault infantry takes the holding alternative.
    PreparePickListAt(93, 11, 0, 1, 60, 6, 90, &list, &adLimit);
    EXPECT_EQ(list.v[10], 6);
    EXPECT_EQ(list.v[11], 6);
    EXPECT_EQ(list.v[118], 39);
    // Only the draw differs from the call before, 50 instead of 60. The same list goes from 6 back
    // to 14, so each call builds its values afresh.
    PreparePickListAt(93, 11, 0, 1, 50, 6, 90, &list, &adLimit);
    EXPECT_EQ(list.v[10], 14);
}

TEST_F(PickListFiles, OverridesWinOverTheFile) {
    // Every file value is 77, so any other number in the lists below must come from an override.
    std::string text;
    for (int i = 1; i <= 146; ++i) text += "77\n";
    Write("P0400001.dat", text);
    Write("P0220001.dat", text);
    PickList list;
    int adLimit = 4;
    PreparePickListAt(40, 40, 1, 0, 0, 5, 111, &list, &adLimit);
    EXPECT_EQ(list.v[2], 503);
    EXPECT_EQ(list.v[143], 206);
    EXPECT_EQ(list.v[6], 0);
    EXPECT_EQ(adLimit, 1);
    // The call above lowered the limit to 1. It is set again so that the next check can show side
    // 0 leaves it alone.
    adLimit = 4;
    PreparePickListAt(40, 40, 0, 0, 0, 5, 111, &list, &adLimit);  // side 0: the file stands
    EXPECT_EQ(list.v[2], 77);
    EXPECT_EQ(adLimit, 4);
    // An override replaces single values: 10 and 11 change while value 2 keeps the file's 77.
    PreparePickListAt(40, 12, 0, 0, 0, 12, 111, &list, &adLimit);
    EXPECT_EQ(list.v[10], 520);
    EXPECT_EQ(list.v[11], 36);
    EXPECT_EQ(list.v[2], 77);
    // This override needs both enemy and date. Enemy 17 in 1/114 gets 19, but enemy 11 on the same
    // date and enemy 17 in 1/121 keep the file's 77.
    PreparePickListAt(22, 17, 0, 0, 0, 1, 114, &list, &adLimit);
    EXPECT_EQ(list.v[2], 19);
    EXPECT_EQ(list.v[103], 241);
    PreparePickListAt(22, 11, 0, 0, 0, 1, 114, &list, &adLimit);
    EXPECT_EQ(list.v[2], 77);
    PreparePickListAt(22, 17, 0, 0, 0, 1, 121, &list, &adLimit);
    EXPECT_EQ(list.v[2], 77);
}

// Readings outside the accepted range fall back to a fixed value: templates run from 0 to 999 and
// else become 0, and a draw bound of 0 or 40000 becomes 1. Date windows include both end months,
// so 12/85 is still inside and 1/86 is not.
TEST(PickListValues, SoundReadings) {
    EXPECT_EQ(PickTemplate(0), 0);
    EXPECT_EQ(PickTemplate(1), 1);
    EXPECT_EQ(PickTemplate(999), 999);
    EXPECT_EQ(PickTemplate(1000), 0);
    EXPECT_EQ(PickTemplate(-5), 0);
    EXPECT_EQ(PickDrawBound(0), 1);
    EXPECT_EQ(PickDrawBound(32767), 32767);
    EXPECT_EQ(PickDrawBound(40000), 1);
    EXPECT_TRUE(IsPickListTemplateValue(2));
    EXPECT_FALSE(IsPickListTemplateValue(4));
    EXPECT_FALSE(IsPickListTemplateValue(102));
    EXPECT_TRUE(IsPickListTemplateValue(146));
    EXPECT_FALSE(IsPickListTemplateValue(147));
    EXPECT_EQ(IsDateInWindowAt(5, 80, 5, 80, 12, 85), 1);
    EXPECT_EQ(IsDateInWindowAt(4, 80, 5, 80, 12, 85), 0);
    EXPECT_EQ(IsDateInWindowAt(12, 85, 5, 80, 12, 85), 1);
    EXPECT_EQ(IsDateInWindowAt(1, 86, 5, 80, 12, 85), 0);
}

}  // namespace
