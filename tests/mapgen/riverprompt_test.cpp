// The river-width prompt of a river-crossing map: the key the player presses gives the width.
#include "mapgen/mapgenerator.h"
#include "mapfixture.h"
#include "steprecorder.h"
#include "support/toolkitfixture.h"
#include "ui/input.h"
#include "ui/text.h"
#include <string>
#include <vector>

namespace {

// Kept at namespace scope because CollectText is a free function with no fixture to write to;
// SetUp and each table row empty it.
std::vector<std::string> gPrinted;

void CollectText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    // Stored as a std::string, so the entry outlives the caller's text buffer.
    gPrinted.push_back(text);
}

class RiverPromptTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        ResetGeneratorState();
        ResetTerrainTypeTable();
        ResetBattleSettings();
        SeedRandom(99);
        gPrinted.clear();
        SetTextDrawHook(CollectText);
        steps_test::StartRecording();
    }
    void TearDown() override {
        // Unhooked first, so nothing drawn during the resets below lands in gPrinted.
        SetTextDrawHook(nullptr);
        ResetGeneratorState();
        ResetGameState();
        ToolkitTest::TearDown();
    }
};

TEST_F(RiverPromptTest, TheKeyGivesTheWidthAndANonDigitGivesOne) {
    struct Row {
        // A digit gives itself plus one: 5 gives 6, 0 gives 1 and 9 gives 10. A letter or a mouse
        // click gives 1.
        const char* keys;
        int width;
    };
    // The wait lets the prompt appear before the key comes.
    const Row rows[] = {{"wait 50\nkey 5\n", 6},
                        {"wait 50\nkey 0\n", 1},
                        {"wait 50\nkey 9\n", 10},
                        {"wait 50\nkey x\n", 1},
                        {"wait 50\nclick 100 100\n", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.keys);
        gPrinted.clear();
        // Emptied per row, since the check below compares the whole list of recorded widths.
        steps_test::Recorded().clear();
        gWideRiver = 1;
        gMaxX = 60;
        gMaxY = 50;
        Script(r.keys);
        GenerateRandomMap(2, 2, 2, 3, 3, 2, 40, 30);
        EXPECT_EQ(steps_test::ArgsOf("WidenRiver"), std::vector<int>{r.width});
        // Stops here when nothing was drawn, as front() on an empty vector is undefined.
        ASSERT_FALSE(gPrinted.empty());
        EXPECT_EQ(gPrinted.front(), " How wide should the river be? (0-9 (x2)) ");
        EXPECT_EQ(gKey, 0);
    }
}

} // namespace
