// The user campaign record on disk: every field at its offset, the reserved stretches zero, a
// round trip through the file, short, missing, oversize and damaged files, and the rules read
// from the record (branches, points, the verdict).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/usercampfile.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "platform/files.h"
#include "support/toolkitfixture.h"
#include "ui/text.h"

namespace {

// Reads the low byte first and keeps the sign: FF FF gives -1. Unsigned fields need a cast at the
// call, and at + 1 must lie inside the buffer.
int16_t Get16(const std::vector<uint8_t>& b, int at) {
    return static_cast<int16_t>(b[at] | b[at + 1] << 8);
}
// Each byte is widened to unsigned before the shift, because a byte of 128 or more shifted by 24
// as an int would run into the sign bit.
int32_t Get32(const std::vector<uint8_t>& b, int at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 |
                                static_cast<uint32_t>(b[at + 3]) << 24);
}

// A record with a distinct, valid value in every field of every node.
UserCampRec DistinctRecord() {
    UserCampRec r{};
    std::snprintf(r.name, sizeof r.name, "%s", "Operation Long Ridge");
    r.nation = 17;
    r.levels[0] = 4;
    r.levels[1] = 8;
    r.levels[2] = 12;
    r.levels[3] = 8999;
    r.levels[4] = 9999;
    // The remainders keep each value within the range the loader accepts, such as years 46 to 125,
    // months 1 to 12 and flights -1 to 50. A value outside would be repaired on reading and the
    // round trip would no longer give the same bytes.
    for (int n = 0; n < USER_CAMP_NODES; ++n) {
        r.nodeYear[n] = static_cast<int16_t>(46 + n % 80);
        r.nodeMonth[n] = static_cast<int16_t>(1 + n % 12);
        r.nodeEnemyNation[n] = static_cast<int16_t>(n % 94);
        r.nodeMissions[n][0] = static_cast<int16_t>(n % 4);
        r.nodeMissions[n][1] = static_cast<int16_t>((n + 1) % 4);
        r.nodeLength[n] = static_cast<int16_t>(10 + n % 30);
        r.nodeVisibility[n] = static_cast<int16_t>(5 + n % 40);
        std::snprintf(r.scenarioName[n], sizeof r.scenarioName[n], "Battle number %d", n);
        r.linked[n] = static_cast<uint8_t>(n % 3 != 0);
        r.nodeWideRiver[n] = static_cast<uint8_t>(n % 2);
        r.nodeBeach[n] = static_cast<uint8_t>(n % 5 == 0);
        // A branch of 999 is read back as 1000, so it is never stored here. Node 997 gets 997,
        // 998, 1000, 1000, 1000.
        for (int b = 0; b < 5; ++b)
            r.branch[n][b] = static_cast<int16_t>(n + b < 999 ? n + b : 1000);
        // The two point fields have opposite signs at each node above 0, so swapping them would
        // show: node 3 has -183 support and 184 build points. Node 998 reaches 60878, which does
        // not fit in a signed 16-bit field.
        r.supportPoints[n] = (n % 2 ? -1 : 1) * (n * 61);
        r.buildPoints[n] = (n % 2 ? 1 : -1) * (n * 59 + 7);
        r.nodeDeployLine[n][0] = static_cast<int16_t>(n % 150);
        r.nodeDeployLine[n][1] = static_cast<int16_t>((n + 3) % 150);
        r.flights[n] = static_cast<int16_t>(n % 52 - 1);
    }
    r.coreType = 1;
    // The loader counts the linked nodes itself, so the count must agree with the flags set in the
    // loop above.
    r.nodeCount = static_cast<int16_t>(CountLinkedNodes(r));
    return r;
}

// The buffer starts as 0xEE, so a byte the encoder leaves unwritten cannot pass for a zero in the
// reserved stretches.
std::vector<uint8_t> Encoded(const UserCampRec& r) {
    std::vector<uint8_t> b(USER_CAMP_BYTES, 0xEE);
    EncodeUserCampaign(r, b.data());
    return b;
}

// Saving and reading both go through the global gUserCamp, so it is emptied before and after each
// test.
class UserCampFileTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        MakeGameFolder("campaigns");
        gUserCamp = UserCampRec{};
    }
    void TearDown() override {
        gUserCamp = UserCampRec{};
        ToolkitTest::TearDown();
    }
    // Writes the bytes as they are, without SaveUserCampaign, so that a test can make files that
    // are short, too long or damaged.
    static void WriteImage(int slot, const std::vector<uint8_t>& bytes) {
        char path[64];
        UserCampaignPath(path, sizeof path, slot);
        toolkit_test::WriteFile(path, bytes);
    }
};

TEST_F(UserCampFileTest, EveryFieldLiesAtItsOffsetAndTheReservedStretchesStayZero) {
    const UserCampRec r = DistinctRecord();
    const std::vector<uint8_t> b = Encoded(r);
    // A wrong size ends the test here, before the fixed offsets below could index outside the
    // buffer.
    ASSERT_EQ(b.size(), 140905u);
    EXPECT_EQ(b[0], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[1]), "Operation Long Ridge");
    EXPECT_EQ(Get16(b, 33), r.nodeCount);
    EXPECT_EQ(b[35], 17);
    EXPECT_EQ(Get16(b, 36), 4);
    // Levels are unsigned 16-bit values, two bytes apart from offset 36, so the fourth lies at 42
    // and the fifth at 44.
    EXPECT_EQ(static_cast<uint16_t>(Get16(b, 42)), 8999);
    EXPECT_EQ(static_cast<uint16_t>(Get16(b, 44)), 9999);
    // Nodes 0 and 1 fix the start and the stride of each array, and 998 is the last node. Its year
    // lies at 46 + 1996 = 2042, directly before the months at 2044.
    for (int n : {0, 1, 500, 998}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Get16(b, 46 + 2 * n), r.nodeYear[n]);
        EXPECT_EQ(Get16(b, 2044 + 2 * n), r.nodeMonth[n]);
        EXPECT_EQ(Get16(b, 4042 + 2 * n), r.nodeEnemyNation[n]);
        EXPECT_EQ(Get16(b, 6040 + 4 * n), r.nodeMissions[n][0]);
        EXPECT_EQ(Get16(b, 6040 + 4 * n + 2), r.nodeMissions[n][1]);
        EXPECT_EQ(Get16(b, 10036 + 2 * n), r.nodeLength[n]);
        EXPECT_EQ(Get16(b, 12034 + 2 * n), r.nodeVisibility[n]);
        EXPECT_STREQ(reinterpret_cast<const char*>(&b[63982 + 32 * n]), r.scenarioName[n]);
        EXPECT_EQ(b[95950 + n], r.linked[n]);
        EXPECT_EQ(b[96949 + n], r.nodeWideRiver[n]);
        EXPECT_EQ(b[97948 + n], r.nodeBeach[n]);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Get16(b, 98947 + 10 * n + 2 * k), r.branch[n][k]);
        EXPECT_EQ(Get32(b, 108937 + 4 * n), r.supportPoints[n]);
        EXPECT_EQ(Get32(b, 112933 + 4 * n), r.buildPoints[n]);
        EXPECT_EQ(Get16(b, 116929 + 4 * n), r.nodeDeployLine[n][0]);
        EXPECT_EQ(Get16(b, 116929 + 4 * n + 2), r.nodeDeployLine[n][1]);
        EXPECT_EQ(Get16(b, 120925 + 2 * n), r.flights[n]);
    }
    EXPECT_EQ(Get16(b, 122923), 1);
    // This stretch runs from the end of the visibilities to the first scenario name at 63982. The
    // assertion stops at the first bad byte instead of reporting thousands.
    for (int k = 14032; k < 14032 + 49950; ++k)
        ASSERT_EQ(b[k], 0) << k;
    // The second stretch follows the core type and fills the last 17980 bytes of the record.
    for (int k = 122925; k < 140905; ++k)
        ASSERT_EQ(b[k], 0) << k;
}

TEST_F(UserCampFileTest, ARecordSavedAndReadBackGivesTheSameBytes) {
    gUserCamp = DistinctRecord();
    // Records are compared in encoded form, which covers each stored field without depending on
    // padding in the struct.
    const std::vector<uint8_t> before = Encoded(gUserCamp);
    ASSERT_EQ(SaveUserCampaign(7), 1);
    EXPECT_EQ(std::filesystem::file_size("campaigns/ucamp007.dat"), 140905u);
    // Emptying the record first means that a read which changed nothing could not pass.
    gUserCamp = UserCampRec{};
    ASSERT_EQ(ReadUserCampaign(7, 1), 1);
    EXPECT_EQ(Encoded(gUserCamp), before);
    EXPECT_STREQ(gUserCamp.scenarioName[998], "Battle number 998");
    EXPECT_EQ(gUserCamp.buildPoints[3], 3 * 59 + 7);
    EXPECT_EQ(gUserCamp.supportPoints[3], -3 * 61);
}

TEST_F(UserCampFileTest, MissingShortAndOversizeFiles) {
    // A missing file is an empty slot, whatever the record held.
    gUserCamp = DistinctRecord();
    ASSERT_EQ(ReadUserCampaign(12, 1), 1);
    // The zeros include the years, which the loader raises to 46 when a file holds 0, so an empty
    // slot does not go through those repairs.
    EXPECT_EQ(Encoded(gUserCamp), std::vector<uint8_t>(USER_CAMP_BYTES, 0));
    // A short file fills what it holds; the rest reads zero.
    std::vector<uint8_t> shortFile(40, 0);
    // Only the five letters are copied; the zero byte after them ends the name. The 40 bytes reach
    // just past levels[1], so the branches lie beyond the end of the file.
    std::memcpy(&shortFile[1], "Short", 5);
    shortFile[35] = 9;
    WriteImage(12, shortFile);
    ASSERT_EQ(ReadUserCampaign(12, 1), 1);
    EXPECT_STREQ(gUserCamp.name, "Short");
    EXPECT_EQ(gUserCamp.nation, 9);
    EXPECT_EQ(gUserCamp.levels[1], 0);
    EXPECT_EQ(gUserCamp.branch[0][0], 0);
    // One byte too many: refused with its message, the record unchanged.
    gUserCamp = DistinctRecord();
    // The bytes are kept so that both refused reads, with and without the message, can be shown to
    // leave the record alone.
    const std::vector<uint8_t> kept = Encoded(gUserCamp);
    std::vector<uint8_t> big = Encoded(UserCampRec{});
    big.push_back(0);
    WriteImage(12, big);
    // A static can be used by the hook's lambda without a capture. It outlives the test, so it is
    // cleared before use in case the test is repeated.
    static std::string shown;
    shown.clear();
    gTextDrawHook = [](const PaneRec*, int, int, const uint8_t*, const char* text) { shown += text; };
    // Enter answers the error message, which would otherwise wait for a key.
    Script("wait 20\nkey Enter\n");
    EXPECT_EQ(ReadUserCampaign(12, 1), 0);
    gTextDrawHook = nullptr;
    EXPECT_EQ(shown, "Error loading campaigns/ucamp012.dat [enter]!");
    EXPECT_EQ(Encoded(gUserCamp), kept);
    // Quietly for the list pages.
    EXPECT_EQ(ReadUserCampaign(12, 0), 0);
    EXPECT_EQ(Encoded(gUserCamp), kept);
    // A file of exactly the record's size is read.
    WriteImage(12, Encoded(UserCampRec{}));
    EXPECT_EQ(ReadUserCampaign(12, 0), 1);
    EXPECT_EQ(gUserCamp.name[0], 0);
}

// Each case puts one bad value into an otherwise zero image and reads the field after loading.
// Most values move to the nearest end of their range, but a branch outside 0 to 998 becomes 1000,
// the end of the campaign.
TEST_F(UserCampFileTest, DamagedFieldsAreRepairedOnLoad) {
    struct Case {
        const char* what;
        int at;
        int width;
        int32_t stored;
        // A function rather than a value, because the field must be read after the load and not
        // when the table is built.
        int32_t (*read)();
        int32_t expected;
    };
    // Signedness decides which end is reached: 60000 in a level is read as unsigned and falls to
    // 9000, while -4 in a month is read as signed and rises to 1.
    const Case cases[] = {
        {"nation above 93", 35, 1, 200, [] { return int32_t{gUserCamp.nation}; }, 93},
        {"ML level above 9000", 36, 2, 60000, [] { return int32_t{gUserCamp.levels[0]}; }, 9000},
        {"DV level 9001", 42, 2, 9001, [] { return int32_t{gUserCamp.levels[3]}; }, 9000},
        {"divisor above 9999", 44, 2, 10000, [] { return int32_t{gUserCamp.levels[4]}; }, 9999},
        {"year 0", 46 + 2 * 5, 2, 0, [] { return int32_t{gUserCamp.nodeYear[5]}; }, 46},
        {"year 300", 46 + 2 * 5, 2, 300, [] { return int32_t{gUserCamp.nodeYear[5]}; }, 125},
        {"month 13", 2044 + 2 * 998, 2, 13, [] { return int32_t{gUserCamp.nodeMonth[998]}; }, 12},
        {"month -4", 2044, 2, -4, [] { return int32_t{gUserCamp.nodeMonth[0]}; }, 1},
        {"enemy nation -1", 4042, 2, -1, [] { return int32_t{gUserCamp.nodeEnemyNation[0]}; }, 0},
        {"mission 7", 6040 + 2, 2, 7, [] { return int32_t{gUserCamp.nodeMissions[0][1]}; }, 3},
        {"branch -5", 98947 + 2, 2, -5, [] { return int32_t{gUserCamp.branch[0][1]}; }, 1000},
        {"branch 999", 98947 + 10 * 4, 2, 999, [] { return int32_t{gUserCamp.branch[4][0]}; }, 1000},
        {"branch 998 kept", 98947, 2, 998, [] { return int32_t{gUserCamp.branch[0][0]}; }, 998},
        {"support 70000", 108937, 4, 70000, [] { return gUserCamp.supportPoints[0]; }, 65000},
        {"build -70000", 112933 + 4, 4, -70000, [] { return gUserCamp.buildPoints[1]; }, -65000},
        {"build -800 kept", 112933, 4, -800, [] { return gUserCamp.buildPoints[0]; }, -800},
        {"flights -3", 120925, 2, -3, [] { return int32_t{gUserCamp.flights[0]}; }, -1},
        {"flights 99", 120925, 2, 99, [] { return int32_t{gUserCamp.flights[0]}; }, 50},
        {"deployment line 5000", 116929, 2, 5000, [] { return int32_t{gUserCamp.nodeDeployLine[0][0]}; },
         159},
        {"link flag 7", 95950 + 3, 1, 7, [] { return int32_t{gUserCamp.linked[3]}; }, 1},
        {"a stored node count is counted again", 33, 2, 500, [] { return int32_t{gUserCamp.nodeCount}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> image = Encoded(UserCampRec{});
        // Stores the value low byte first, in as many bytes as the field has. The unsigned cast
        // gives negative values their two's complement bytes: -3 in two bytes is FD FF.
        for (int k = 0; k < c.width; ++k)
            image[c.at + k] = static_cast<uint8_t>(static_cast<uint32_t>(c.stored) >> (8 * k));
        WriteImage(1, image);
        ASSERT_EQ(ReadUserCampaign(1, 0), 1);
        EXPECT_EQ(c.read(), c.expected);
    }
    // Names without their terminator end at 31 characters.
    std::vector<uint8_t> image(USER_CAMP_BYTES, 'x');
    // With each byte an 'x', no name has a terminator of its own and each link flag is non-zero.
    WriteImage(1, image);
    ASSERT_EQ(ReadUserCampaign(1, 0), 1);
    EXPECT_EQ(std::strlen(gUserCamp.name), 31u);
    EXPECT_EQ(std::strlen(gUserCamp.scenarioName[998]), 31u);
    EXPECT_EQ(gUserCamp.nodeCount, 999) << "every link flag reads 1";
}

// Results -2 to 2 select branches 0 to 4, so the five values stored below are met in the same
// order by the first five calls.
TEST_F(UserCampFileTest, BranchesEndPastTheLastNodeAndPointRulesHoldExactly) {
    UserCampRec r{};
    r.branch[3][0] = 999;
    r.branch[3][1] = 1000;
    r.branch[3][2] = 0;
    r.branch[3][3] = 17;
    r.branch[3][4] = -2;
    EXPECT_EQ(UserCampaignNextNode(r, 3, -2), USER_CAMP_END) << "999 ends like 1000";
    EXPECT_EQ(UserCampaignNextNode(r, 3, -1), USER_CAMP_END);
    EXPECT_EQ(UserCampaignNextNode(r, 3, 0), 0) << "a branch left at 0 leads to node 0";
    EXPECT_EQ(UserCampaignNextNode(r, 3, 1), 17);
    EXPECT_EQ(UserCampaignNextNode(r, 3, 2), USER_CAMP_END);
    EXPECT_EQ(UserCampaignNextNode(r, 3, 5), 3) << "an unknown result keeps the node";
    // A node outside 0 to 998 has no branches to read and comes back as it was given.
    EXPECT_EQ(UserCampaignNextNode(r, 999, 0), 999);
    EXPECT_EQ(UserCampaignNextNode(r, -1, 0), -1);

    // The first argument is the rule, the second the points at hand. A negative rule sets the
    // points to its absolute value, even upwards from 100 to 800; a positive one is only an upper
    // limit; 0 leaves them alone. The result is held to 65000.
    EXPECT_EQ(ApplyUserCampaignPoints(-800, 5000), 800);
    EXPECT_EQ(ApplyUserCampaignPoints(-800, 100), 800);
    EXPECT_EQ(ApplyUserCampaignPoints(800, 5000), 800);
    EXPECT_EQ(ApplyUserCampaignPoints(800, 450), 450);
    EXPECT_EQ(ApplyUserCampaignPoints(0, 450), 450);
    EXPECT_EQ(ApplyUserCampaignPoints(-90000, 10), 65000);
    // The stored sign is returned as it is, since it carries the rule, and a node outside the
    // record gives 0.
    r.buildPoints[998] = -800;
    EXPECT_EQ(UserCampaignBuildPoints(r, 998), -800);
    EXPECT_EQ(UserCampaignBuildPoints(r, 999), 0);
    EXPECT_EQ(UserCampaignSupportPoints(r, -1), 0);
}

// The levels 2, 4, 6 and 8 are lower bounds: 1 is still below the first, 2 reaches it, and 5 lies
// between the second and third. As an unsigned number -1 is larger than any level, so it gets the
// best verdict.
TEST_F(UserCampFileTest, TheVerdictReachesALevelItEquals) {
    UserCampRec r{};
    r.levels[0] = 2;
    r.levels[1] = 4;
    r.levels[2] = 6;
    r.levels[3] = 8;
    const struct {
        int score;
        const char* verdict;
    } cases[] = {
        {0, "Decisively beaten"}, {1, "Decisively beaten"}, {2, "Marginally beaten"}, {5, "A draw"},
        {6, "Marginal win"},      {8, "Decisive victory"},  {-1, "Decisive victory"}}; // compared unsigned
    for (const auto& c : cases)
        EXPECT_STREQ(UserCampaignVerdictText(JudgeUserCampaign(r, c.score)), c.verdict) << c.score;
}

// Slots are held to 0 to 1000. The number is padded to three digits but not cut, so slot 1000
// makes the name one character longer.
TEST_F(UserCampFileTest, SlotsAreClampedIntoThePath) {
    char path[64];
    UserCampaignPath(path, sizeof path, -4);
    EXPECT_STREQ(path, "campaigns/ucamp000.dat");
    UserCampaignPath(path, sizeof path, 5000);
    EXPECT_STREQ(path, "campaigns/ucamp1000.dat");
}

} // namespace
