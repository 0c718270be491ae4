// A recorded turn travels inside a saved game (chunks 48 to 50) and replays after the load, as a
// PBEM opponent sees the other side's last turn.
#include "recfixture.h"
#include "ui/recordscreen.h"

#include <fstream>
#include <iterator>
#include <string>

#include "data/gamefiles.h"

namespace {

using namespace rec_test;

std::vector<std::string> gTexts;
void CollectText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    gTexts.push_back(text);
}

TEST_F(RecTest, ATurnSavedWithTheGameReplaysAfterTheLoad) {
    AddUnit(0, 3, 3);
    AddUnit(1, 9, 9);
    StartTurnRecording(0);
    HookTextRecording(1);
    DrawTextOnPane(gPane[PANE_MESSAGE], 4, 6, gColourTable[0], "Saved turn");
    HookTextRecording(0);
    PlayBattleSound(4);
    const std::vector<uint8_t> recorded = Stream(0);

    int32_t list[CHUNK_LIST_LEN] = {};
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, WriteGameFile(GAMEFILE_SAVED, 3, 0, list));
    char name[128] = "";
    GameFileName(name, sizeof name, GAMEFILE_SAVED, 3, 0);
    std::ifstream in(name, std::ios::binary);
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(image.empty());

    // Another session: nothing recorded, then the file is loaded.
    for (int c = 0; c < REC_ALL_CHANNELS; ++c)
        CloseRecChannel(c);
    gScenario.recordedSide = -1;
    ASSERT_EQ(1, LoadGameFileImage(GAMEFILE_SAVED, image.data(), image.size(), list));
    EXPECT_EQ(recorded, Stream(0));
    EXPECT_EQ(0, +gRecChannel[1].open) << "side 1 had recorded nothing";

    SetTextDrawHook(CollectText);
    ASSERT_TRUE(ReplayLastTurn(1));
    EXPECT_EQ(std::vector<std::string>{"Saved turn"}, gTexts);
    SetTextDrawHook(nullptr);
    // Side 1's own turn now starts its recording in the buffer that channel owns.
    StartTurnRecording(1);
    EXPECT_EQ(1, +gRecChannel[1].recording);
    EXPECT_EQ(0, +gRecChannel[0].recording);
    ReleasePackBuffer();
}

} // namespace
