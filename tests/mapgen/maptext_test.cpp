// The map text tool: a line typed on the message pane into the hex's text slot.
#include "mapfixture.h"
#include "mapgen/hexfixup.h"
#include "mapgen/terraintools.h"
#include "support/toolkitfixture.h"
#include "support/typedkeys.h"
#include <cstring>
#include <string>

namespace {

class MapTextTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetGameState();
        ResetGeneratorState();
        ResetTerrainTypeTable();
        ResetBattleSettings();
        SeedRandom(7);
        MakeClearMap(30, 30);
    }
    void TearDown() override {
        ResetGeneratorState();
        ResetGameState();
        ToolkitTest::TearDown();
    }
    void TypeText(int x, int y, const std::string& keys) {
        Script(TypedKeysScript(keys).c_str());
        ApplyTerrainTool(static_cast<int16_t>(x), static_cast<int16_t>(y), 54);
    }
};

TEST_F(MapTextTest, TypedTextGoesIntoTheFirstFreeSlotAndKeepsAtMost63Characters) {
    std::strcpy(gMapText[1], "taken");
    TypeText(5, 6, "Hill<Space>112<Enter>");
    EXPECT_EQ(BlockAt(5, 6).text, 2);
    EXPECT_STREQ(gMapText[2], "Hill 112");

    const std::string seventy(70, 'k');
    TypeText(8, 8, seventy + "<Enter>");
    ASSERT_EQ(BlockAt(8, 8).text, 3);
    EXPECT_EQ(std::strlen(gMapText[3]), 63u);
    EXPECT_EQ(gMapText[3][63], '\0');
}

TEST_F(MapTextTest, AnEmptiedTextFreesTheHexAndAFullTableChangesNothing) {
    TypeText(5, 6, "Ford<Enter>");
    ASSERT_EQ(BlockAt(5, 6).text, 1);
    // The old text is offered for editing: four backspaces empty it.
    TypeText(5, 6, "<Backspace><Backspace><Backspace><Backspace><Enter>");
    EXPECT_EQ(BlockAt(5, 6).text, 0);
    for (int s = 1; s < MAP_TEXT_SLOTS; ++s)
        std::strcpy(gMapText[s], "x");
    ApplyTerrainTool(9, 9, 54); // no slot free: no prompt, nothing changes
    EXPECT_EQ(BlockAt(9, 9).text, 0);
}

} // namespace
