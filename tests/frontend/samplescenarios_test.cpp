// The sample scenarios of the generated folder, each started from the main menu's scenario list
// with both sides played by the computer and fought to its battle report; the sample maps, each
// loaded in the scenario editor.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "platform/sys.h"
#include "frontend/scenarioeditor.h"
#include "screenfixture.h"
#include "shell/mainmenu.h"
#include "data/battlestate.h"
#include "ui/screen.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSampleScenarios = 12;
constexpr int kSampleMaps = 7;

// Copies the generated folder's scenarios and maps into the test's game folder, where the game
// may write beside them.
void CopySamples(const std::string& folder) {
    for (const char* sub : {"scenarios", "maps"}) {
        const fs::path from = fs::path(ZK_TEST_GAME_DIR) / sub;
        ASSERT_TRUE(fs::is_directory(from)) << from;
        fs::copy(from, fs::path(folder) / sub,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

struct BattleSeen {
    std::set<std::string> calls;
    int computerTurns[2] = {0, 0};
    int unitsAtStart[2] = {0, 0};
    int objectives = 0;
    int length = 0;
    int phaseAtReport = -1;
};
BattleSeen* gSeen = nullptr;

bool IsOnMap(int u) {
    return gLoc[u].x >= 0 && gLoc[u].x < gMaxX && gLoc[u].y >= 0 && gLoc[u].y < gMaxY;
}

void WatchBattle(const char* name, int arg, const int32_t*) {
    BattleSeen& seen = *gSeen;
    const std::string call = name;
    seen.calls.insert(call);
    if (call == "RunNewBattle") {
        for (int u = 0; u < UnitLoopCount(); ++u)
            if (gUnit[u].inUse && gUnit[u].side <= 1 && IsOnMap(u)) ++seen.unitsAtStart[gUnit[u].side];
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            if (gScenario.vhX[i] != NO_VICTORY_HEX && gScenario.vhValue[i] > 0) ++seen.objectives;
        seen.length = gScenario.length;
        // The battle itself runs without drawing: the screens around it have been drawn.
        gDisplayOn = 0;
    }
    if (call == "RunComputerTurn" && (arg == 0 || arg == 1)) ++seen.computerTurns[arg];
    if (call == "ShowBattleReport") {
        seen.phaseAtReport = gScenario.phase;
        gDisplayOn = 1;
        LoadInputScriptText("wait 30\nkey Esc\nwait 300\nclick 195 428\n"); // the report, then Go On
    }
    // Back on the main menu after the outcome page: EXIT.
    if (call == "RunBriefingScreen") LoadInputScriptText("wait 300\nclick 500 420\n");
}

class SampleScenarioTest : public screen_test::ScreenTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        CopySamples(folder_);
        gSeen = &seen_;
        gFlowTraceHook = WatchBattle;
        keptMainMenu_ = gMainMenu;
    }
    void TearDown() override {
        gFlowTraceHook = nullptr;
        gSeen = nullptr;
        gDisplayOn = 1;
        gMainMenu = keptMainMenu_;
        gComputerSide = 2;
        ScreenTest::TearDown();
    }
    BattleSeen seen_;
    MainMenuStateRec keptMainMenu_{};
};

TEST_P(SampleScenarioTest, StartsFromTheMainMenuListAndIsPlayedByTheComputerToItsReport) {
    const int slot = GetParam();
    ReadScenarioComment(slot);
    const std::string description = gScenarioComment;
    ASSERT_FALSE(description.empty()) << "the sample has its description";
    // The scenario list is the one shown first; the entry, START, then side 0 to the computer
    // (side 1 is the computer's already) and Continue on the player-control screen.
    Script("wait 100\n" + ClickAt(140, 70 + 10 * slot) + "wait 100\n" + ClickAt(100, 420) + "wait 200\n" +
           ClickAt(165, 200) + "wait 100\n" + ClickAt(470, 402));
    RunMainMenu();

    EXPECT_TRUE(EverPrinted(description)) << "the list shows the sample";
    EXPECT_TRUE(seen_.calls.count("RunNewBattle")) << "the scenario started";
    EXPECT_EQ(gComputerSide, 3) << "the computer played both sides";
    EXPECT_GE(seen_.unitsAtStart[0], 5) << "side 0's force stands on the map";
    EXPECT_GE(seen_.unitsAtStart[1], 5) << "side 1's force stands on the map";
    EXPECT_GE(seen_.objectives, 1) << "there is something to fight for";
    EXPECT_GE(seen_.length, 10);
    EXPECT_LE(seen_.length, 25);
    // A side that breaks may end the battle early; the computer has played at least side 0's turn.
    EXPECT_GE(seen_.computerTurns[0], 1);
    EXPECT_GE(seen_.computerTurns[1], seen_.computerTurns[0] - 1);
    EXPECT_EQ(seen_.phaseAtReport, 5) << "the battle ended and was tallied";
    EXPECT_TRUE(seen_.calls.count("TallyBattleResult"));
}

INSTANTIATE_TEST_SUITE_P(Slots, SampleScenarioTest, ::testing::Range(0, kSampleScenarios));

class SampleFilesTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        CopySamples(folder_);
    }
};

std::string ReadTextFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// The samples together: every era from the 1940s to the 2020s, the four kinds of battle, a river
// crossing and a beach landing, each scenario ready for its first turn with a description and a
// briefing.
TEST_F(SampleFilesTest, TheScenariosSpanTheErasAndKindsOfBattleAndAreReadyToStart) {
    std::set<int> decades, kinds, nations;
    int rivers = 0, beaches = 0;
    for (int slot = 0; slot < kSampleScenarios; ++slot) {
        SCOPED_TRACE("scenario " + std::to_string(slot));
        ResetGameState();
        ASSERT_EQ(1, ReadGameFile(GAMEFILE_SCENARIO, slot, 0, nullptr));
        const ScenarioRec& s = gScenario;
        EXPECT_EQ(s.isScenario, 1);
        EXPECT_EQ(s.turn, 0);
        EXPECT_EQ(s.phase, 3) << "side 0 moves first";
        decades.insert((1900 + s.year) / 10 * 10);
        const int m0 = s.mission[0], m1 = s.mission[1];
        if (m0 == MISSION_ADVANCE && m1 == MISSION_ADVANCE)
            kinds.insert(0); // a meeting engagement
        else if (m0 == MISSION_ASSAULT || m1 == MISSION_ASSAULT)
            kinds.insert(m0 == MISSION_ASSAULT ? 1 : 2); // side 0 assaults, or defends against one
        else
            kinds.insert(m0 == MISSION_ADVANCE ? 3 : 4); // side 0 advances, or delays an advance
        nations.insert(s.nation[0]);
        nations.insert(s.nation[1]);
        rivers += gWideRiver == 1;
        beaches += gBeach == 1;
        int units[2] = {0, 0}, shown = 0;
        for (int u = 0; u < UnitLoopCount(); ++u) {
            if (!gUnit[u].inUse || gUnit[u].side > 1) continue;
            ++units[gUnit[u].side];
            shown += gLoc[u].hidden == 0;
        }
        EXPECT_GE(units[0], 5);
        EXPECT_GE(units[1], 5);
        EXPECT_EQ(shown, 0) << "a scenario is saved with every unit hidden";
        ReadScenarioComment(slot);
        EXPECT_GT(std::strlen(gScenarioComment), 5u);
        char path[64];
        std::snprintf(path, sizeof path, "scenarios/zkscn%3.3d.txt", slot);
        EXPECT_GT(ReadTextFile(path).size(), 200u) << "the briefing says what is at stake";
    }
    EXPECT_EQ(decades, (std::set<int>{1940, 1950, 1960, 1970, 1980, 1990, 2000, 2020}));
    EXPECT_EQ(kinds.size(), 5u) << "meeting, assault and defence, advance and delay";
    EXPECT_GE(nations.size(), 10u);
    EXPECT_GE(rivers, 1);
    EXPECT_GE(beaches, 1);
}

TEST_F(SampleFilesTest, EveryMapLoadsInTheScenarioEditor) {
    std::set<uint32_t> maps;
    for (int slot = 0; slot < kSampleMaps; ++slot) {
        SCOPED_TRACE("map " + std::to_string(slot));
        ReadMapComment(slot);
        const std::string description = gMapComment;
        EXPECT_GT(description.size(), 5u);
        printed_.clear();
        // CUSTOM, the map's row of the load list, then EXIT.
        Script("wait 30\n" + ClickAt(100, 287) + "wait 100\n" + ClickAt(343, 75 + 14 * slot) + "wait 1200\n" +
               "wait 30\n" + MoveTo(600, 470) + ClickAt(500, 432));
        gInEditor = 1;
        ScenarioEditorScreen();
        gInEditor = 0;
        EXPECT_TRUE(EverPrinted(description)) << "the list names the map";
        EXPECT_FALSE(EverPrinted("failed to load"));
        EXPECT_EQ(gMaxX, 60) << "the map's own size";
        std::set<int> kinds;
        uint32_t hash = 0;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 40; ++y) {
                kinds.insert(gTerId[HexIndex(x, y)]);
                hash = hash * 31 + static_cast<uint32_t>(gTerrain[HexIndex(x, y)]);
            }
        EXPECT_GE(kinds.size(), 3u) << "a generated landscape, not a blank map";
        maps.insert(hash);
    }
    EXPECT_EQ(maps.size(), static_cast<size_t>(kSampleMaps)) << "every map is its own";
}

} // namespace
