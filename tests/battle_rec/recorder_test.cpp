// The event recorder: the byte layout of each event, the channels and their flags, whole events
// when a channel fills, the snapshot that starts a turn, and the toolkit hooks.
#include "recfixture.h"
#include "ui/recordscreen.h"

#include "data/locations.h"
#include "data/recorderbuffers.h"
#include "ui/pauses.h"

namespace {

using namespace rec_test;

// Writing needs three things: an open channel, its recording flag, and gReplaying at 0. The test
// lifts one bar at a time; the sound that finally passes takes 4 bytes of type and 2 of number.
TEST_F(RecTest, NothingIsWrittenWithoutARecordingChannel) {
    ASSERT_TRUE(OpenRecChannel(1000, 0, 0));
    EXPECT_EQ(0, RecordEvent(EVENT_SOUND, 25));
    EXPECT_EQ(0, +gRecChannel[0].write);
    EnableRecChannel(0);
    gReplaying = 1;
    RecordEvent(EVENT_SOUND, 25);
    EXPECT_EQ(0, +gRecChannel[0].write) << "a replay records nothing";
    gReplaying = 0;
    RecordEvent(EVENT_SOUND, 25);
    EXPECT_EQ(6, +gRecChannel[0].write);
}

TEST_F(RecTest, EachEventTypeIsWrittenInTheStreamLayout) {
    ASSERT_TRUE(OpenRecChannel(100000, 0, 1));
    const int u = AddUnit(0, 3, 4);
    gViewX = 7;
    gViewY = -2;
    // The last word of the fire event comes from this global, not from an argument; the view
    // origin event reads gViewX and gViewY in the same way.
    gFireSound = 47;
    RecordEvent(EVENT_TEXT, 3, 10, 20, 14, "Hit");
    RecordEvent(EVENT_FIRE, -1, -2, 0, 0, 1, 1526, 300);
    RecordEvent(EVENT_UNIT, u);
    RecordEvent(EVENT_LOCATION, 32000); // out of range: the slot alone
    RecordEvent(EVENT_VIEW_ORIGIN);
    RecordEvent(EVENT_PANE_FILL, 3, 15);
    RecordEvent(EVENT_PAUSE, 2000);
    RecordEvent(EVENT_BACKDROP, 2, 70000, 1);
    RecordEvent(EVENT_SOUND, 9);
    RecordEvent(20); // outside 1..13: the type word only

    StreamWriter w;
    w.Text(3, 10, 20, 14, "Hit");
    w.Long(EVENT_FIRE).Word(-1).Word(-2).Word(0).Word(0).Byte(1).Word(1526).Word(300).Word(47);
    w.Long(EVENT_UNIT).Word(u).Raw(&gUnit[u], sizeof(UnitRec));
    w.Long(EVENT_LOCATION).Word(32000);
    w.Long(EVENT_VIEW_ORIGIN).Word(7).Word(-2);
    w.Long(EVENT_PANE_FILL).Word(3).Word(15);
    w.Long(EVENT_PAUSE).Long(2000);
    w.Long(EVENT_BACKDROP).Word(2).Long(70000).Byte(1);
    w.Long(EVENT_SOUND).Word(9);
    w.Long(20);
    EXPECT_EQ(w.bytes, Stream(0));
}

TEST_F(RecTest, ABlockEventForTheBattleHeaderCarriesAllOfIt) {
    ASSERT_TRUE(OpenRecChannel(100000, 0, 1));
    gScenario.turn = 12;
    RecordEvent(EVENT_BLOCK, REC_BLOCK_SCENARIO);
    const std::vector<uint8_t> s = Stream(0);
    // The literal 594 fixes the stored size of gScenario: 600 bytes together with the type and the
    // block number.
    ASSERT_EQ(s.size(), 4u + 2u + 594u);
    EXPECT_EQ(0, std::memcmp(s.data() + 6, &gScenario, 594));
    // The table can hold the address of a live variable, yet this entry has none, so code that
    // walks it has to allow for null.
    EXPECT_EQ(gRecBlockTable[REC_BLOCK_ENTRIES].address, nullptr);
    EXPECT_EQ(gRecBlockTable[REC_BLOCK_SPENT].address, &gSpent);
}

TEST_F(RecTest, AFullChannelKeepsWholeEventsAndStops) {
    // Two 24-byte events fill 48 of the 64 bytes; a third would need 72, so it is left out whole
    // and the channel stops.
    ASSERT_TRUE(OpenRecChannel(64, 0, 1));
    int events = 0;
    for (int i = 0; i < 20; ++i) {
        const int32_t before = gRecChannel[0].write;
        RecordEvent(EVENT_TEXT, 3, 0, 0, 14, "ABCDEFGHIJ"); // 24 bytes each
        if (gRecChannel[0].write > before) ++events;
    }
    EXPECT_EQ(2, events);
    EXPECT_EQ(48, +gRecChannel[0].write);
    EXPECT_EQ(0, +gRecChannel[0].recording) << "the first event that does not fit stops the channel";
    RecordEvent(EVENT_SOUND, 1); // would fit, but the channel has stopped
    EXPECT_EQ(48, +gRecChannel[0].write);
    // Replaying with a limit of 100 finds just the 2 events and ends with read equal to write, so
    // no partial event was left behind.
    EXPECT_EQ(2, ReplayEvents(0, 100));
    EXPECT_EQ(+gRecChannel[0].read, +gRecChannel[0].write);
}

TEST_F(RecTest, ChannelCallsIgnoreBadAndClosedChannels) {
    EXPECT_FALSE(OpenRecChannel(1000, -1, 1));
    EXPECT_FALSE(OpenRecChannel(1000, 5, 1));
    // Channel 1 is still closed at this point, so enabling it must change nothing.
    EnableRecChannel(1);
    EXPECT_EQ(0, +gRecChannel[1].recording);
    EXPECT_FALSE(IsAnyChannelRecording());
    ASSERT_TRUE(OpenRecChannel(1000, 1, 0));
    uint8_t* buffer = RecChannelBuffer(1);
    // True reports only that the channel is open: the size and the flag of this second call are
    // ignored.
    EXPECT_TRUE(OpenRecChannel(50, 1, 1)) << "an open channel stays as it was";
    EXPECT_EQ(buffer, RecChannelBuffer(1));
    EXPECT_EQ(1000, +gRecChannel[1].size);
    EXPECT_EQ(0, +gRecChannel[1].recording);
    SetRecChannelPos(1, 5000, 7000);
    EXPECT_EQ(1000, +gRecChannel[1].write) << "positions stay inside the buffer";
    EXPECT_EQ(1000, +gRecChannel[1].read);
    // Read stood at 1000; moving write back to 10 with -1 for read brings read down to 10 as well,
    // so it does not stay beyond the written part.
    SetRecChannelPos(1, 10, -1);
    EXPECT_EQ(10, +gRecChannel[1].write);
    EXPECT_EQ(10, +gRecChannel[1].read);
    CloseRecChannel(1);
    EXPECT_EQ(nullptr, RecChannelBuffer(1));
    EXPECT_EQ(0, +gRecChannel[1].open);
}

TEST_F(RecTest, ATurnStartsWithTheSnapshotAndStopsTheOtherSide) {
    const int a = AddUnit(0, 2, 2);
    const int b = AddUnit(1, 5, 5);
    gLoc[2500].icon = 7; // a map object with an icon
    gLoc[2500].x = gLoc[2500].y = 3;
    // Channel 1 records first so that its stop can be seen when side 0 begins. Channel 0 is not
    // opened here because StartTurnRecording does that itself.
    ASSERT_TRUE(OpenRecChannel(1000, 1, 1));
    StartTurnRecording(0);
    EXPECT_EQ(0, +gScenario.recordedSide);
    EXPECT_EQ(0, +gRecChannel[1].recording);
    EXPECT_EQ(1, +gRecChannel[0].recording);
    EXPECT_EQ(REC_TURN_CHANNEL_SIZE, +gRecChannel[0].size);

    // The expected order is units, then locations, then leaders, each group by rising index.
    StreamWriter w;
    w.Long(EVENT_UNIT).Word(a).Raw(&gUnit[a], sizeof(UnitRec));
    w.Long(EVENT_UNIT).Word(b).Raw(&gUnit[b], sizeof(UnitRec));
    w.Long(EVENT_LOCATION).Word(a).Raw(&gLoc[a], sizeof(LocRec));
    w.Long(EVENT_LOCATION).Word(b).Raw(&gLoc[b], sizeof(LocRec));
    w.Long(EVENT_LOCATION).Word(2500).Raw(&gLoc[2500], sizeof(LocRec));
    w.Long(EVENT_LEADER).Word(a).Raw(&gLeader[a], sizeof(LeaderRec));
    w.Long(EVENT_LEADER).Word(b).Raw(&gLeader[b], sizeof(LeaderRec));
    EXPECT_EQ(w.bytes, Stream(0));

    RecordEvent(EVENT_SOUND, 3);
    StartTurnRecording(0); // the same side again: nothing starts afresh
    EXPECT_EQ(w.bytes.size() + 6, Stream(0).size());
    // recordedSide is what tells a new turn from a repeated call; setting it to -1 makes the same
    // side start again, so the 6 bytes of the sound vanish.
    gScenario.recordedSide = -1;
    StartTurnRecording(0);
    EXPECT_EQ(w.bytes, Stream(0)) << "a fresh start rewinds the side's channel";
    gRecorderAllowed = 0;
    gScenario.recordedSide = -1;
    StartTurnRecording(1);
    EXPECT_EQ(-1, +gScenario.recordedSide);
}

TEST_F(RecTest, TheHooksRecordTextsFillsAndPausesButNotTheMapPane) {
    ASSERT_TRUE(OpenRecChannel(10000, 0, 1));
    ClearPane(gPane[PANE_MESSAGE], 5);
    EXPECT_EQ(0, +gRecChannel[0].write) << "no fill is recorded without the hooks";
    HookTextRecording(1);
    DrawTextOnPane(gPane[PANE_MAP], 1, 1, gColourTable[0], "map");
    // The recorded colour is gTextColour, 11, and not the gColourTable entry passed to the draw
    // call.
    gTextColour = 11;
    DrawTextOnPane(gPane[PANE_MESSAGE], 4, 6, gColourTable[0], "message");
    ClearPane(gPane[PANE_MESSAGE], 15);
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(30);
    // Text drawn past this point must leave no trace, so the pause is the last event expected.
    HookTextRecording(0);
    DrawTextOnPane(gPane[PANE_MESSAGE], 4, 6, gColourTable[0], "after");

    StreamWriter w;
    w.Text(PANE_MESSAGE, 4, 6, 11, "message");
    w.Long(EVENT_PANE_FILL).Word(PANE_MESSAGE).Word(15);
    w.Long(EVENT_PANE_REFRESH).Word(PANE_MESSAGE);
    w.Long(EVENT_PAUSE).Long(30);
    EXPECT_EQ(w.bytes, Stream(0));
}

TEST_F(RecTest, PlacingALocationAndABattleSoundAreRecorded) {
    const int u = AddUnit(0, 2, 2);
    ASSERT_TRUE(OpenRecChannel(10000, 0, 1));
    PlaceLoc(u, 3, 3);
    PlayBattleSound(25);
    const std::vector<uint8_t> s = Stream(0);
    // The unit's location, its ID tag's location, then the sound.
    ASSERT_EQ(s.size(), 2 * (4 + 2 + sizeof(LocRec)) + 6);
    int32_t type = 0;
    std::memcpy(&type, s.data(), 4);
    EXPECT_EQ(EVENT_LOCATION, type);
    // The sound event is the last 6 bytes, 4 of type and 2 of number, so its type starts at size -
    // 6.
    std::memcpy(&type, s.data() + s.size() - 6, 4);
    EXPECT_EQ(EVENT_SOUND, type);
}

} // namespace

namespace {

using namespace rec_test;

// Arena use is the measure here: asking again for a block must not raise the total, and closing
// both channels must bring it back to where it began.
TEST_F(RecTest, EachChannelOwnsOneBlockWhoeverTookIt) {
    const int usedBefore = SumUsedArena();
    StartTurnRecording(0);
    uint8_t* live = RecChannelBuffer(0);
    ASSERT_NE(nullptr, live);
    const int usedWithTurn = SumUsedArena();
    EXPECT_EQ(live, TakeRecorderBuffer(0)) << "a load reuses the channel's block";
    uint8_t* other = TakeRecorderBuffer(1);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(other, TakeRecorderBuffer(1)) << "taken twice, still one block";
    const int usedWithBoth = SumUsedArena();
    EXPECT_GT(usedWithBoth, usedWithTurn);
    // A load brought channel 1 back without its bytes: opening it takes the block it owns.
    gRecBuffer[1] = nullptr;
    // gRecBuffer[1] was cleared, yet opening finds the same address and the total stays put, so
    // ownership is kept apart from gRecBuffer.
    ASSERT_TRUE(OpenRecChannel(1000, 1, 1));
    EXPECT_EQ(other, RecChannelBuffer(1));
    EXPECT_EQ(usedWithBoth, SumUsedArena());
    EXPECT_EQ(nullptr, TakeRecorderBuffer(2));
    // Closing also gives back the block of channel 1, which TakeRecorderBuffer took before that
    // channel was opened.
    CloseRecChannel(0);
    CloseRecChannel(1);
    EXPECT_EQ(usedBefore, SumUsedArena());
    EXPECT_EQ(1, IsRecorderAvailable());
}

} // namespace
