// The battle-flow test fixture.
#include "flowfixture.h"

#include <algorithm>
#include <cstring>

#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/random.h"
#include "data/units.h"
#include "data/oob.h"
#include "frontend/frontend.h"
#include "flow/orders.h"
#include "rules/fire/fireorder.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/typedkeys.h"
#include "ui/text.h"
#include "ui/datafiles.h"
#include "ui/resources.h"

namespace flow_test {

namespace {

// The hooks are plain functions without access to a fixture, so they reach the running test
// through this pointer; it is null between tests, when they record nothing.
FlowTest* gActive = nullptr;
// Shared by MakePbemGame, which sets them, and TypedPasswordScript, which types them, so the two
// agree.
constexpr const char* kPasswords[2] = {"alpha", "bravo"};

void RecordText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (gActive != nullptr && text != nullptr) gActive->printed_.emplace_back(text);
}

// Phase and turn are copied at the moment of the call, so a test can still tell which turn a
// record belongs to after the game has moved on.
void RecordCall(const char* name, int arg, const int32_t* list) {
    if (gActive == nullptr) return;
    // The turn end's surrender pass hands the text hook to the replay recorder and then turns it
    // off; the printed lines are caught again from the next call on.
    if (gTextDrawHook == nullptr) gTextDrawHook = RecordText;
    CallRec c{name, arg, {}, gScenario.phase, gScenario.turn};
    if (list != nullptr) {
        // Zero entries are dropped and the rest sorted, so the list compares equal to a ChunkSet
        // result whatever order the game built it in.
        for (int k = 0; k < CHUNK_LIST_LEN; ++k)
            if (list[k] != 0) c.list.push_back(list[k]);
        std::sort(c.list.begin(), c.list.end());
    }
    // The record goes in before the callback runs, so a callback that searches or counts calls_
    // finds the current call too.
    gActive->calls_.push_back(c);
    if (gActive->onCall_) gActive->onCall_(gActive->calls_.back());
}

} // namespace

// Builds the expected counterpart of CallRec::list: the nonzero ids of gChunkListAll plus the
// extras, sorted. An extra that is already present is not added twice.
std::vector<int32_t> ChunkSet(std::initializer_list<int32_t> extra) {
    std::vector<int32_t> ids;
    for (int k = 0; k < CHUNK_LIST_LEN; ++k)
        if (gChunkListAll[k] != 0) ids.push_back(gChunkListAll[k]);
    for (int32_t id : extra)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void FlowTest::SetUp() {
    ToolkitTest::SetUp();
    gCurrentShape = nullptr; // the previous test's arena is gone
    ForgetOobFile();         // and the order of battle read from its folder
    toolkit_test::WriteFile("game data/graphics/battle.shp", toolkit_test::MakeShapeFile(260, 100, 20, 30));
    toolkit_test::WriteFile("game data/graphics/newbut.shp", toolkit_test::MakeShapeFile(1086, 16, 16, 20));
    toolkit_test::WriteFile("game data/graphics/menubut1.shp", toolkit_test::MakeShapeFile(30, 100, 20, 60));
    // The purchase screen's buttons, 14 high so that its rows (14 apart) do not overlap.
    toolkit_test::WriteFile("game data/graphics/batbut.shp", toolkit_test::MakeShapeFile(45, 90, 14, 90));
    // Must follow the writing of menubut1.shp above, which it loads.
    gMenuButtonShape1 = LoadGraphicsFile("menubut1.shp");
    // The nations and date the new-battle set-up screen starts from.
    toolkit_test::WriteText(
        "game data/TESKGAME.INI",
        "[game]\r\nZKCPlayer0=1\r\nZKCPlayer1=2\r\nZKCScenarioMonth=6\r\nZKCScenarioYear=85\r\n");
    ResetGameState();
    // A fixed seed makes every test start from the same random sequence.
    SeedRandom(12345);
    gMaxX = 40;
    gMaxY = 40;
    gPref[PREF_MAP_WIDTH] = gPref[PREF_MAP_HEIGHT] = 40; // the map size the set-up screen takes
    gScenario.nation[0] = 1;
    gScenario.nation[1] = 2;
    gScenario.year = 85;
    gScenario.length = 15;
    // Sides are numbered 0 and 1, so owner 2 leaves the objectives with neither.
    for (int k = 0; k < MAX_VICTORY_HEXES; ++k)
        gScenario.vhOwner[k] = 2;
    // Not a bit mask like the arguments of SetupScreenScript: 3 has the computer play both sides,
    // while 2, as in MakePbemGame, leaves both to players.
    gComputerSide = 3;
    gCompBuy[0] = gCompBuy[1] = 1;
    gCompDeploy[0] = gCompDeploy[1] = 1;
    gHumanBuyMode = 1;
    gUseCustomMap = 0;
    gTournamentGame = 0;
    gPbemSlot = -1;
    gKeyInterrupt = 0;
    gGameQuit = 0;
    gBrokenSide[0] = gBrokenSide[1] = 0;
    gGameEndedByPlayer = 0;
    gEndBattleCode = 0;
    gTurnEnded = 0;
    gCheatOn = 0;
    gCampNum = 0;
    gInEditor = 0;
    gStopAction = 0;
    // The hooks go in last, so nothing that the set-up itself calls or prints ends up in the
    // records.
    gActive = this;
    gFlowTraceHook = RecordCall;
    gTextDrawHook = RecordText;
}

void FlowTest::TearDown() {
    gMenuButtonShape1 = nullptr;
    gFlowTraceHook = nullptr;
    gTextDrawHook = nullptr;
    gActive = nullptr;
    ToolkitTest::TearDown();
}

// Coordinates are stored unchecked, so a test can pass -1, -1 for a unit that waits off the map.
int FlowTest::AddUnit(int side, int x, int y, int status) {
    const int u = AllocateUnit(side);
    EXPECT_GE(u, 0);
    UnitRec& unit = gUnit[u];
    unit.inUse = 1;
    unit.side = static_cast<uint8_t>(side);
    unit.status = static_cast<uint8_t>(status);
    unit.cost = 100;
    unit.unitClass = 1;
    unit.men = 4; // a unit without men is destroyed by the first spotting update
    gLoc[u].x = static_cast<int16_t>(x);
    gLoc[u].y = static_cast<int16_t>(y);
    gLoc[u].side = static_cast<int16_t>(side);
    // The count is an upper bound for loops over slots, so it only grows: with a count of 5, slot
    // 7 raises it to 8 and slot 2 leaves it alone.
    if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
    return u;
}

void FlowTest::AddBothForces() {
    for (int k = 0; k < 3; ++k) {
        AddUnit(0, 2, 5 + k);
        AddUnit(1, 30, 5 + k);
    }
}

std::vector<std::string> FlowTest::Names() const {
    std::vector<std::string> out;
    for (const CallRec& c : calls_)
        out.push_back(c.name + "(" + std::to_string(c.arg) + ")");
    return out;
}

int FlowTest::IndexOf(const std::string& entry, int from) const {
    const std::vector<std::string> names = Names();
    for (int k = from < 0 ? 0 : from; k < static_cast<int>(names.size()); ++k)
        if (names[k] == entry) return k;
    return -1;
}

int FlowTest::Count(const std::string& entry) const {
    const std::vector<std::string> names = Names();
    return static_cast<int>(std::count(names.begin(), names.end(), entry));
}

// Other calls may lie between the entries, but each entry must match after the previous one, so a
// repeated entry needs a second call. For calls A, B, A, C the list A, A, C matches at 0, 2 and 3.
// The first missing entry ends the check.
void FlowTest::ExpectInOrder(const std::vector<std::string>& entries) const {
    int at = 0;
    for (const std::string& e : entries) {
        const int k = IndexOf(e, at);
        if (k < 0) {
            std::string all;
            for (const std::string& n : Names())
                all += n + " ";
            ADD_FAILURE() << e << " missing after position " << at << " in: " << all;
            return;
        }
        at = k + 1;
    }
}

// Compares the name without the argument. The pointer leads into calls_, so use it before further
// calls are recorded or the list is cleared.
const CallRec* FlowTest::LastCall(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// The whole string must match, including a trailing line break.
bool FlowTest::WasPrinted(const std::string& text) const {
    return std::find(printed_.begin(), printed_.end(), text) != printed_.end();
}

// In each mask bit 0 stands for side 0 and bit 1 for side 1; a set bit gives that job to the
// computer. The extra script runs before the closing click, while the set-up screen is still open.
std::string SetupScreenScript(int plays, int buys, int deploys, const std::string& extra) {
    constexpr int kStart = 2;                 // side 1 the computer's
    constexpr int kSpotX[2] = {268, 367};     // the two columns of control spots
    constexpr int kRowY[3] = {363, 402, 439}; // plays, buys, deploys
    const int masks[3] = {plays, buys, deploys};
    std::string script = "wait 30\n";
    for (int row = 0; row < 3; ++row)
        for (int side = 0; side < 2; ++side)
            if (((masks[row] ^ kStart) >> side) & 1)
                script += "click " + std::to_string(kSpotX[side]) + " " + std::to_string(kRowY[row]) +
                          "\nwait 20\n";
    return script + extra + "click 490 430\nwait 20\n";
}

std::string TypedPasswordScript(int side, const std::string& then) {
    return "wait 30\n" + TypedKeysScript(std::string(side == 0 ? kPasswords[0] : kPasswords[1]) + "<Enter>") +
           then;
}

// A failed assertion leaves only this function, with the settings below it unchanged.
void FlowTest::MakePbemGame(int slot) {
    ASSERT_EQ(1, SetPbemPassword(0, kPasswords[0]));
    ASSERT_EQ(1, SetPbemPassword(1, kPasswords[1]));
    gComputerSide = 2;
    gCompBuy[0] = gCompBuy[1] = 0;
    gCompDeploy[0] = gCompDeploy[1] = 0;
    gPbemSlot = slot;
}

} // namespace flow_test
