// Replay: a scripted turn recorded and replayed headless shows the same texts, view moves and
// sounds and leaves the live tables as they were; damaged streams stop cleanly; the checks on
// what a stream may change.
#include "recfixture.h"
#include "ui/recordscreen.h"

#include <string>

#include "data/locations.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "platform/clock.h"

namespace {

using namespace rec_test;

// One event as the replay hook reports it: its type and first two items. Equality lets a whole run
// be compared with an expected list in a single check, order included.
struct Seen {
    int type;
    int32_t a, b;
    bool operator==(const Seen& o) const { return type == o.type && a == o.a && b == o.b; }
};
std::vector<Seen> gSeen;
std::vector<std::string> gDrawn;

void CollectEvent(int type, int32_t a, int32_t b) {
    // Other event types are dropped here, so the expected lists hold no unit, location or pause
    // entries even though the stream carries them.
    if (type == EVENT_TEXT || type == EVENT_FIRE || type == EVENT_VIEW_ORIGIN || type == EVENT_SOUND)
        gSeen.push_back({type, a, b});
}
void CollectText(const PaneRec* pane, int, int, const uint8_t* table, const char* text) {
    // Entry 9 of the colour table is taken as the colour the text is drawn in, so text in colour
    // 14 on pane 3 is kept as "3:14:Unit 0 firing".
    gDrawn.push_back(std::to_string(FindPaneIndex(pane)) + ":" + std::to_string(table[9]) + ":" + text);
}

class ReplayTest : public RecTest {
  protected:
    void SetUp() override {
        RecTest::SetUp();
        // The two lists are globals and outlive a test, so each test has to start by emptying
        // them.
        gSeen.clear();
        gDrawn.clear();
    }
    // Call this after the recording is done and just before the replay. Installed earlier, the
    // hooks could also collect what the recorded turn itself draws, and the lists would no longer
    // show the replay alone.
    void Follow() {
        SetReplayEventHook(CollectEvent);
        SetTextDrawHook(CollectText);
    }
};

// Side 0's turn: a message, a view move, a shot with its sound, a move, a destruction.
// Answers the view origin that the view move left.
std::pair<int, int> PlayScriptedTurn(int firer, int target) {
    StartTurnRecording(0);
    // Text is recorded only between this call and HookTextRecording(0) at the end of the turn, so
    // both messages have to be drawn inside the pair.
    HookTextRecording(1);
    gTextColour = 14;
    DrawTextOnPane(gPane[PANE_MESSAGE], 4, 6, gColourTable[0], "Unit 0 firing");
    CentreViewOnHex(8, 3, 0, 0);
    // The origin depends on the size of the view, so it is read back from the globals rather than
    // written into the test as fixed numbers.
    const std::pair<int, int> view{gViewX, gViewY};
    AnimateWeaponFire(3, 3, 8, 3, 1, 1526, -1);
    PlayBattleSound(4);
    PlaceLoc(firer, 4, 3);
    gTextColour = 10;
    DrawTextOnPane(gPane[PANE_MESSAGE], 4, 6, gColourTable[0], "Unit 1 DESTROYED");
    // The removal comes before the two record events, so that the stream carries the target's
    // records as they stand once the unit is gone.
    RemoveUnit(target);
    RecordEvent(EVENT_UNIT, target);
    RecordEvent(EVENT_LOCATION, target);
    DelayMs(50);
    PlayBattleSound(22);
    HookTextRecording(0);
    return view;
}

TEST_F(ReplayTest, AScriptedTurnReplaysItsTextsViewMovesAndSoundsAndLeavesTheTablesAsTheyWere) {
    const int firer = AddUnit(0, 3, 3);
    const int target = AddUnit(1, 8, 3);
    const std::pair<int, int> view = PlayScriptedTurn(firer, target);
    ASSERT_GT(gRecChannel[0].write, 0);

    // Side 1's orders phase, later: the view elsewhere, side 1 recording its own turn.
    StartTurnRecording(1);
    // The view is put somewhere the recorded turn did not leave it, so the checks after the replay
    // can tell a restored view from one the replay moved.
    gViewX = 1;
    gViewY = 1;
    gTextColour = 10;
    // Channel 1 is recording while the replay draws texts and plays sounds. Its write position is
    // kept to prove that these do not leak into side 1's own turn.
    const int32_t ownWrite = gRecChannel[1].write;
    const LiveTables before = LiveTables::Take();
    Follow();
    const uint32_t start = ClockMs();
    ASSERT_TRUE(ReplayLastTurn(1));

    // For a text the second item is its length: "Unit 0 firing" has 13 characters and "Unit 1
    // DESTROYED" has 16. For the shot the items are the firer's hex, 3,3.
    const std::vector<Seen> expected = {
        {EVENT_TEXT, PANE_MESSAGE, 13},
        {EVENT_VIEW_ORIGIN, view.first, view.second},
        {EVENT_FIRE, 3, 3},
        {EVENT_SOUND, 4, 0},
        {EVENT_TEXT, PANE_MESSAGE, 16},
        {EVENT_SOUND, 22, 0},
    };
    EXPECT_EQ(expected, gSeen);
    const std::vector<std::string> drawn = {"3:14:Unit 0 firing", "3:10:Unit 1 DESTROYED"};
    EXPECT_EQ(drawn, gDrawn);
    EXPECT_GE(ClockMs() - start, 50u) << "the pause was waited again";

    EXPECT_TRUE(before == LiveTables::Take()) << "the removed unit stays removed, every record as it was";
    EXPECT_EQ(0, gUnit[target].inUse);
    EXPECT_EQ(1, +gViewX);
    EXPECT_EQ(1, +gViewY);
    EXPECT_EQ(10, +gTextColour);
    EXPECT_EQ(0, +gReplaying);
    EXPECT_EQ(ownWrite, +gRecChannel[1].write) << "nothing of the replay went into side 1's turn";
    EXPECT_EQ(1, +gRecChannel[1].recording);
    EXPECT_EQ(0, +gRecChannel[0].recording);
    EXPECT_EQ(0, +gRecChannel[2].open);

    // The same turn can be watched again.
    gSeen.clear();
    // ReplayLastTurn plays the turn from its start on every call, unlike ReplayEvents, which goes
    // on from the channel's read position.
    ASSERT_TRUE(ReplayLastTurn(1));
    EXPECT_EQ(expected, gSeen);
}

// Walks through the refusals in turn: no channel open, a channel open but empty, the recorder not
// allowed, and a direct read of a channel that is not open, which answers 0 events.
TEST_F(ReplayTest, NothingIsReplayedWithoutTheOtherSidesTurn) {
    EXPECT_FALSE(ReplayLastTurn(1));
    ASSERT_TRUE(OpenRecChannel(1000, 0, 0));
    EXPECT_FALSE(ReplayLastTurn(1)) << "an empty channel";
    RecordEvent(EVENT_SOUND, 1);
    EnableRecChannel(0);
    RecordEvent(EVENT_SOUND, 1);
    // The channel was enabled and given an event just above, so this refusal comes from the flag
    // and not from an empty stream.
    gRecorderAllowed = 0;
    EXPECT_FALSE(ReplayLastTurn(1));
    EXPECT_EQ(0, ReplayEvents(3, 10)) << "a channel that is not open";
}

TEST_F(ReplayTest, ATypeWordZeroStopsAndLeavesTheRestForTheNextCall) {
    StreamWriter w;
    w.Text(3, 0, 0, 14, "one").Long(EVENT_END).Text(3, 0, 0, 14, "two");
    LoadStream(0, w.bytes);
    Follow();
    EXPECT_EQ(1, ReplayEvents(0, 100));
    // The second text takes 17 bytes: 4 for the type, five words of 2 and 3 characters. The read
    // position therefore stands just behind the zero word, which is consumed but not counted as an
    // event.
    EXPECT_EQ(static_cast<int32_t>(w.bytes.size()) - 17, +gRecChannel[0].read);
    EXPECT_EQ(1, ReplayEvents(0, 100));
    EXPECT_EQ(2u, gDrawn.size());
}

TEST_F(ReplayTest, ALongTextIsCutTo119CharactersAndTheStreamGoesOn) {
    const std::string text(150, 'x');
    StreamWriter w;
    w.Text(3, 0, 0, 14, text.c_str()).Long(EVENT_SOUND).Word(7);
    LoadStream(0, w.bytes);
    Follow();
    // All 150 characters must be consumed although 119 are drawn. If the other 31 stayed in the
    // stream, they would be read as the next type word and the sound would be lost.
    EXPECT_EQ(2, ReplayEvents(0, 100));
    ASSERT_EQ(1u, gDrawn.size());
    EXPECT_EQ("3:14:" + std::string(119, 'x'), gDrawn[0]);
    EXPECT_EQ((Seen{EVENT_SOUND, 7, 0}), gSeen.back());
}

TEST_F(ReplayTest, AShotAtAUnitIsCentredOnTheTargetsHex) {
    const int firer = AddUnit(0, 3, 3);
    const int target = AddUnit(1, 20, 15);
    StreamWriter w;
    // The first two words hold negated unit numbers instead of a hex and the next two are 0, so
    // the place to centre on has to come from the target's location record.
    w.Long(EVENT_FIRE).Word(-firer).Word(-target).Word(0).Word(0).Byte(1).Word(1526).Word(-1).Word(0);
    LoadStream(0, w.bytes);
    gPref[PREF_ANIMATION] = 0;
    EXPECT_EQ(1, ReplayEvents(0, 10));
    // The target's hex less half the view: with a view 10 columns wide the origin would be 20 - 5
    // = 15. The check holds only while the hex is far enough from the map's edges for the origin
    // not to be clamped.
    EXPECT_EQ(20 - gViewCols / 2, +gViewX);
    EXPECT_EQ(15 - gViewRows / 2, +gViewY);
}

TEST_F(ReplayTest, APauseIsCutToTenSeconds) {
    StreamWriter w;
    w.Long(EVENT_PAUSE).Long(60000);
    LoadStream(0, w.bytes);
    const uint32_t start = ClockMs();
    EXPECT_EQ(1, ReplayEvents(0, 10));
    const uint32_t waited = ClockMs() - start;
    // The stream asks for 60000 ms. The lower bound shows that the pause is shortened and not
    // skipped, and the upper one leaves 100 ms of slack.
    EXPECT_GE(waited, 10000u);
    EXPECT_LT(waited, 10100u);
}

struct DamagedCase {
    const char* name;
    std::vector<uint8_t> tail; // follows one good text event
    bool cut;                  // the stream ends inside this event
};

std::vector<DamagedCase> DamagedCases() {
    std::vector<DamagedCase> cases;
    auto add = [&](const char* name, const StreamWriter& w) {
        const std::string n = name;
        // Whether a case is cut is read from its name, so the words "short", "past" and "ends"
        // have an effect. A new or renamed case must contain one of them exactly when its event
        // lacks bytes, or the test would append a text that is swallowed as the missing part.
        const bool cut = n.find("short") != n.npos || n.find("past") != n.npos || n.find("ends") != n.npos;
        cases.push_back({name, w.bytes, cut});
    };
    // Filler that is not zero, long enough for a whole scenario record, so that a block wrongly
    // accepted would visibly change gScenario.
    std::vector<uint8_t> scenario(sizeof(ScenarioRec), 0x55);
    add("text cut short",
        StreamWriter().Long(EVENT_TEXT).Word(3).Word(0).Word(0).Word(14).Word(10).Raw("abc", 3));
    add("text length past the end",
        StreamWriter().Long(EVENT_TEXT).Word(3).Word(0).Word(0).Word(14).Word(0xFFFF).Raw("abcde", 5));
    // A type word is 4 bytes long and only 2 are written.
    add("stream ends inside a type word", StreamWriter().Word(EVENT_SOUND));
    add("stream ends inside the items", StreamWriter().Long(EVENT_PANE_FILL).Word(3));
    add("unit record cut short", StreamWriter().Long(EVENT_UNIT).Word(0).Raw(scenario.data(), 100));
    add("location record cut short", StreamWriter().Long(EVENT_LOCATION).Word(5).Raw(scenario.data(), 18));
    add("text pane out of range", StreamWriter().Text(31, 0, 0, 14, "bad"));
    add("fill pane negative", StreamWriter().Long(EVENT_PANE_FILL).Word(-1).Word(3));
    add("refresh pane out of range", StreamWriter().Long(EVENT_PANE_REFRESH).Word(30));
    add("backdrop region out of range", StreamWriter().Long(EVENT_BACKDROP).Word(7).Long(0).Byte(0));
    add("centre location out of range", StreamWriter().Long(EVENT_CENTRE_LOC).Word(32000));
    add("centre location negative", StreamWriter().Long(EVENT_CENTRE_LOC).Word(-5));
    add("sound out of range", StreamWriter().Long(EVENT_SOUND).Word(256));
    add("fire at a location beyond the table", StreamWriter()
                                                   .Long(EVENT_FIRE)
                                                   .Word(-1)
                                                   .Word(-32000)
                                                   .Word(0)
                                                   .Word(0)
                                                   .Byte(1)
                                                   .Word(1526)
                                                   .Word(-1)
                                                   .Word(0));
    add("fire sound out of range", StreamWriter()
                                       .Long(EVENT_FIRE)
                                       .Word(1)
                                       .Word(1)
                                       .Word(2)
                                       .Word(2)
                                       .Byte(1)
                                       .Word(1526)
                                       .Word(-1)
                                       .Word(300));
    add("view origin far outside the map", StreamWriter().Long(EVENT_VIEW_ORIGIN).Word(5000).Word(0));
    // The block has its full length, so it is the channel that makes it invalid. The link channel
    // accepts the same kind of block in a later test.
    add("data block on a turn channel",
        StreamWriter().Long(EVENT_BLOCK).Word(REC_BLOCK_SCENARIO).Raw(scenario.data(), scenario.size()));
    // The length of an unknown event cannot be known, so there is no way to skip it and find the
    // next one.
    add("unknown type", StreamWriter().Long(14).Long(0));
    add("negative type", StreamWriter().Long(-3));
    return cases;
}

TEST_F(ReplayTest, EachDamagedStreamStopsCleanlyWithTheStateIntact) {
    const int u = AddUnit(0, 3, 3);
    (void)u;
    gViewX = 2;
    gViewY = 2;
    // Taken once before the loop, so every case is compared with the same starting state and a
    // change made by one case also shows in those after it.
    const LiveTables before = LiveTables::Take();
    const ScenarioRec scenarioBefore = gScenario;
    for (const DamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        StreamWriter w;
        w.Text(3, 0, 0, 14, "good");
        w.Raw(c.tail.data(), c.tail.size());
        // Events after a damaged one are never reached; a cut event is the last thing written.
        if (!c.cut) w.Text(3, 0, 0, 14, "after");
        LoadStream(0, w.bytes);
        gDrawn.clear();
        Follow();
        EXPECT_EQ(1, ReplayEvents(0, 1000));
        // Damage discards the rest of the stream by moving the read position to the end, whereas a
        // zero type word leaves what follows for the next call.
        EXPECT_EQ(+gRecChannel[0].write, +gRecChannel[0].read);
        EXPECT_EQ(0, ReplayEvents(0, 1000));
        EXPECT_EQ(std::vector<std::string>{"3:14:good"}, gDrawn);
        EXPECT_TRUE(before == LiveTables::Take());
        EXPECT_EQ(0, std::memcmp(&scenarioBefore, &gScenario, sizeof gScenario));
        EXPECT_EQ(2, +gViewX);
        EXPECT_EQ(0, +gReplaying);
    }
}

TEST_F(ReplayTest, RecordSlotsOutsideTheTablesAreConsumedAndChangeNothing) {
    AddUnit(0, 3, 3);
    const LiveTables before = LiveTables::Take();
    StreamWriter w;
    // No record bytes follow these slot numbers. The reader has to judge the slot before it
    // expects a record, or it would take the text event for record data.
    w.Long(EVENT_UNIT).Word(1000).Long(EVENT_LOCATION).Word(-1).Long(EVENT_LEADER).Word(5000);
    w.Text(3, 0, 0, 14, "after");
    LoadStream(0, w.bytes);
    Follow();
    // The three ignored events count as well as the text. A slot outside its table does not end
    // the replay, while a pane number out of range does.
    EXPECT_EQ(4, ReplayEvents(0, 100));
    EXPECT_TRUE(before == LiveTables::Take());
    EXPECT_EQ(1u, gDrawn.size());
}

TEST_F(ReplayTest, AReplayedRecordIsBroughtIntoRange) {
    UnitRec unit{};
    unit.inUse = 1;
    unit.formation = 900;
    unit.leader = 4000;
    LocRec loc{};
    loc.x = 500;
    loc.y = 3;
    StreamWriter w;
    w.Long(EVENT_UNIT).Word(7).Raw(&unit, sizeof unit).Long(EVENT_LOCATION).Word(7).Raw(&loc, sizeof loc);
    LoadStream(0, w.bytes);
    EXPECT_EQ(2, ReplayEvents(0, 10));
    EXPECT_EQ(0, +gUnit[7].formation);
    // Each field has its own fallback: formation 900 becomes 0, leader 4000 becomes -1, and x 500
    // becomes -1, which takes the unit off the map.
    EXPECT_EQ(-1, +gUnit[7].leader);
    EXPECT_EQ(-1, +gLoc[7].x);
    // No unit was added before, so the count has grown to take in slot 7: 7 + 1 = 8.
    EXPECT_EQ(8, +gUnitCount);
}

TEST_F(ReplayTest, TheLinkChannelTakesOnlyTheBattleHeaderAndTheSpending) {
    // A copy of the live header, so that only the fields set below differ from what is already
    // there.
    ScenarioRec sent = gScenario;
    sent.turn = 9;
    sent.recorderSettings[0] = 2;
    sent.recorderSettings[1] = 1;
    sent.recorderSettings[2] = 0;
    const int32_t spent = 4321;
    StreamWriter w;
    w.Long(EVENT_BLOCK).Word(REC_BLOCK_SCENARIO).Raw(&sent, sizeof sent);
    w.Long(EVENT_BLOCK).Word(REC_BLOCK_SPENT).Raw(&spent, 4);
    // Filled with ones, so that the zero expected in gLosList at the end proves the block was not
    // copied.
    std::vector<uint8_t> los(sizeof gLosList, 1);
    w.Long(EVENT_BLOCK).Word(11).Raw(los.data(), 64); // the spotting matrix: refused
    ASSERT_TRUE(OpenRecChannel(1 << 20, REC_CHANNEL_LINK_RECEIVE, 0));
    LoadStream(REC_CHANNEL_LINK_RECEIVE, w.bytes);
    EXPECT_EQ(2, ReplayEvents(REC_CHANNEL_LINK_RECEIVE, 10));
    EXPECT_EQ(9, +gScenario.turn);
    EXPECT_EQ(4321, +gSpent);
    // The settings in the header are also passed on to their own globals: entry 0 gives the buy
    // mode, and entries 1 and 2 say whether side 0 and side 1 are played by the computer.
    EXPECT_EQ(2, +gHumanBuyMode);
    EXPECT_EQ(1, +gSideIsComputer[0]);
    EXPECT_EQ(0, +gSideIsComputer[1]);
    EXPECT_EQ(0, +gLosList[0]);
}

} // namespace
