// Fixture of the fire order and shot tests: the fire-rule fixture with the 640 x 480 panes laid out
// (so that the recorder knows the message panel and the help line), an event recorder channel
// that can be decoded back into its events, the lines the rules print with the number of draws
// made before each, and a planner that scripts chosen draws of a scene and answers every other
// draw with its lowest value.
//
//   RunPlanned(scene, {{CALL_RANDOM_BELOW, 100, 0, 99, "Hit Chance"}});
//   // the scene ran with the first RandomBelow(100) after the line "Hit Chance ..." answering
//   // 99 and every draw not planned answering its lowest value.
#pragma once
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "view/mapview.h"
#include "data/recorder.h"
#include "data/random.h"
#include "data/arena.h"
#include "flow/orders.h"
#include "rules/fire/assault.h"
#include "rules/fire/firefixture.h"
#include "rules/fire/fireorder.h"
#include "settings/config.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace shot_test {

// One event of a recorded stream, with the items the tests look at.
struct RecordedEvent {
    int type = 0;
    int pane = 0, x = 0, y = 0, colour = 0; // text, pane fill (pane, colour)
    std::string text;
    int slot = -1;    // unit, location, leader events
    int value = 0;    // sound number, pause
    int fire[8] = {}; // x1, y1, x2, y2, exact, sprite, weapon, fire sound
};

// A line printed while the fixture's text hook was in place.
struct ShotLine {
    int pane, x, y, colour;
    std::string text;
    int draws; // draws made before it was printed
};

// A planned draw: the nth (0-based) call of the kind with this n made after the first printed
// line containing `after` (from the start when null) answers `value`; nth kEvery: every such call.
inline constexpr int kEvery = -1;
struct PlannedDraw {
    int kind;
    int n;
    int nth;
    int32_t value;
    const char* after = nullptr;
};

class ShotTest : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        gFullScreen = 1;
        LayOutScreen();
        CreateScreenWindows();
        gRangeCode = 0;
        gFiringUnit = -1;
        gTargetReacted = 0;
        gCommandedFire = 0;
        gLaunchReveal = 0;
        gChosenSlot = 0;
        gRoundSpent = 0;
        gEvasiveMove = 0;
        gStopAction = 0;
        gCursorX = gCursorY = 0;
        gForm[0].hqUnit = -1;
        sLines.clear();
        sTolerateTail = false;
        sChainedHook = SetTextDrawHook(NoteLine);
        sPlainFaults = SetRandomScriptFaultHook(OnScriptFault);
    }
    void TearDown() override {
        SetRandomScriptFaultHook(sPlainFaults);
        SetTextDrawHook(sChainedHook);
        StopRecording();
        FreeScreenWindows();
        gFiringUnit = -1;
        gChosenSlot = 0;
        gCommandedFire = 0;
        gRoundSpent = 0;
        gEvasiveMove = 0;
        FireRulesTest::TearDown();
    }
    // Starts the test's state afresh, as a new test would find it.
    void Fresh() {
        TearDown();
        SetUp();
    }

    // ---- Weapons and units ----
    // The weapons of the tests, made afresh for each test.
    void MakeArsenal() {
        rifle = MakeWeapon({.name = "Rifle",
                            .weaponClass = 1,
                            .warhead = 1,
                            .pen = {1, 0, 0, 0},
                            .kill = {4, 0, 0, 0},
                            .accuracy = 10,
                            .maxRange = 8});
        tankGun = MakeWeapon({.name = "Tank gun",
                              .weaponClass = 2,
                              .warhead = 4,
                              .pen = {10, 30, 0, 0},
                              .kill = {10, 10, 0, 0},
                              .accuracy = 20,
                              .maxRange = 25});
        atgm = MakeWeapon({.name = "Wire missile",
                           .weaponClass = 13,
                           .warhead = 6,
                           .pen = {5, 0, 0, 60},
                           .kill = {6, 0, 0, 20},
                           .accuracy = 25,
                           .maxRange = 30,
                           .minRange = 2});
        sam = MakeWeapon({.name = "Shoulder SAM",
                          .weaponClass = 12,
                          .warhead = 3,
                          .pen = {10, 0, 0, 0},
                          .kill = {12, 0, 0, 0},
                          .accuracy = 30,
                          .maxRange = 40,
                          .minRange = 2});
        aaGun = MakeWeapon({.name = "AA gun",
                            .weaponClass = 4,
                            .warhead = 2,
                            .pen = {3, 3, 0, 0},
                            .kill = {6, 3, 0, 0},
                            .accuracy = 30,
                            .maxRange = 30});
        bombs = MakeWeapon({.name = "Bombs",
                            .weaponClass = 3,
                            .warhead = 8,
                            .pen = {30, 0, 0, 0},
                            .kill = {40, 0, 0, 0},
                            .accuracy = 40,
                            .maxRange = 1});
    }
    static void Armour(int u, int value) {
        for (auto& row : gUnit[u].armour)
            for (auto& a : row)
                a = static_cast<uint8_t>(value);
    }
    // A rifle squad of the men, its rifles in slot 0.
    int Squad(int side, int x, int y, int men = 10) {
        const int u =
            MakeUnit({.side = side, .x = x, .y = y, .unitClass = rules_test::kInfantryClass, .men = men});
        GiveWeapon(u, 0, rifle, 50, 0);
        gUnit[u].target = -1;
        return u;
    }
    // A turreted tank with its gun in slot 0 and all-round armour of 10.
    int Tank(int side, int x, int y) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = rules_test::kTankClass});
        GiveWeapon(u, 0, tankGun, 20, 20);
        Armour(u, 10);
        gLoc[u].icon2 = 1;
        gUnit[u].hasCrew = 1;
        gUnit[u].target = -1;
        return u;
    }
    int Plane(int side, int x, int y, int unitClass = 44) {
        const int u = MakeUnit({.side = side, .x = x, .y = y, .unitClass = unitClass, .speed = 20});
        gUnit[u].altitude = 1;
        gLoc[u].height = 20;
        gUnit[u].armour[LOC_FRONT_HULL][AMMO_HE] = 3;
        gUnit[u].target = -1;
        return u;
    }
    int rifle = -1, tankGun = -1, atgm = -1, sam = -1, aaGun = -1, bombs = -1;

    // ---- The event recorder ----
    void StartRecording() {
        if (!IsArenaReady()) {
            ASSERT_TRUE(InitArena(4000000));
            sOwnArena = true;
        }
        ASSERT_TRUE(OpenRecChannel(1 << 20, REC_CHANNEL_SIDE0, 1));
    }
    void StopRecording() {
        CloseRecChannel(REC_CHANNEL_SIDE0);
        if (sOwnArena) ReleaseArena();
        sOwnArena = false;
    }
    // The events recorded so far, decoded.
    static std::vector<RecordedEvent> Recorded() {
        std::vector<RecordedEvent> events;
        const RecChannelRec* rec = RecChannelAt(REC_CHANNEL_SIDE0);
        const uint8_t* data = RecChannelBuffer(REC_CHANNEL_SIDE0);
        if (rec == nullptr || data == nullptr) return events;
        size_t at = 0;
        const size_t end = static_cast<size_t>(rec->write);
        auto word = [&](size_t& p) {
            int16_t v = 0;
            std::memcpy(&v, data + p, 2);
            p += 2;
            return static_cast<int>(v);
        };
        auto longValue = [&](size_t& p) {
            int32_t v = 0;
            std::memcpy(&v, data + p, 4);
            p += 4;
            return static_cast<int>(v);
        };
        while (at + 4 <= end) {
            RecordedEvent e;
            e.type = longValue(at);
            switch (e.type) {
            case EVENT_TEXT: {
                e.pane = word(at);
                e.x = word(at);
                e.y = word(at);
                e.colour = word(at);
                const int n = word(at);
                e.text.assign(reinterpret_cast<const char*>(data + at), static_cast<size_t>(n));
                at += static_cast<size_t>(n);
                break;
            }
            case EVENT_FIRE:
                for (int i = 0; i < 4; ++i)
                    e.fire[i] = word(at);
                e.fire[4] = data[at++];
                e.fire[5] = word(at);
                e.fire[6] = word(at);
                e.fire[7] = word(at);
                break;
            case EVENT_UNIT:
                e.slot = word(at);
                if (IsUnitSlot(e.slot)) at += sizeof(UnitRec);
                break;
            case EVENT_LOCATION:
                e.slot = word(at);
                if (IsLocSlot(e.slot)) at += sizeof(LocRec);
                break;
            case EVENT_LEADER:
                e.slot = word(at);
                if (IsUnitSlot(e.slot)) at += sizeof(LeaderRec);
                break;
            case EVENT_PANE_REFRESH:
            case EVENT_CENTRE_LOC:
            case EVENT_SOUND:
                e.value = word(at);
                break;
            case EVENT_BACKDROP:
                at += 7;
                break;
            case EVENT_VIEW_ORIGIN:
                at += 4;
                break;
            case EVENT_PANE_FILL:
                e.pane = word(at);
                e.colour = word(at);
                break;
            case EVENT_PAUSE:
                e.value = longValue(at);
                break;
            default:
                return events; // a block or an unknown event: nothing of the fire rules
            }
            events.push_back(e);
        }
        return events;
    }
    // The recorded texts, each as "pane:x,y:text".
    static std::vector<std::string> RecordedTexts() {
        std::vector<std::string> texts;
        for (const RecordedEvent& e : Recorded())
            if (e.type == EVENT_TEXT)
                texts.push_back(std::to_string(e.pane) + ":" + std::to_string(e.x) + "," +
                                std::to_string(e.y) + ":" + e.text);
        return texts;
    }
    // The recorded events as short lines: "text pane x,y colour: text", "fire x1 y1 x2 y2 exact sprite
    // weapon sound", "sound n", "unit n", "loc n", "fill pane colour", "pause ms", "event type".
    static std::vector<std::string> Road() {
        std::vector<std::string> road;
        for (const RecordedEvent& e : Recorded()) {
            char line[200];
            switch (e.type) {
            case EVENT_TEXT:
                std::snprintf(line, sizeof line, "text %d %d,%d %d: %s", e.pane, e.x, e.y, e.colour,
                              e.text.c_str());
                break;
            case EVENT_FIRE:
                std::snprintf(line, sizeof line, "fire %d %d %d %d %d %d %d %d", e.fire[0], e.fire[1],
                              e.fire[2], e.fire[3], e.fire[4], e.fire[5], e.fire[6], e.fire[7]);
                break;
            case EVENT_SOUND:
                std::snprintf(line, sizeof line, "sound %d", e.value);
                break;
            case EVENT_UNIT:
                std::snprintf(line, sizeof line, "unit %d", e.slot);
                break;
            case EVENT_LOCATION:
                std::snprintf(line, sizeof line, "loc %d", e.slot);
                break;
            case EVENT_PANE_FILL:
                std::snprintf(line, sizeof line, "fill %d %d", e.pane, e.colour);
                break;
            case EVENT_PAUSE:
                std::snprintf(line, sizeof line, "pause %d", e.value);
                break;
            default:
                std::snprintf(line, sizeof line, "event %d", e.type);
                break;
            }
            road.push_back(line);
        }
        return road;
    }
    static std::string RoadText() {
        std::string all;
        for (const std::string& line : Road())
            all += line + "\n";
        return all;
    }
    // The lines appear in the recorded road in this order (other events may come between them).
    static void ExpectRoad(const std::vector<std::string>& expected) {
        const std::vector<std::string> road = Road();
        size_t at = 0;
        // A line ending in '*' matches every line that starts with what comes before it.
        auto matches = [](const std::string& line, const std::string& want) {
            if (!want.empty() && want.back() == '*')
                return line.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0;
            return line == want;
        };
        for (const std::string& want : expected) {
            while (at < road.size() && !matches(road[at], want))
                ++at;
            if (at == road.size()) {
                ADD_FAILURE() << "not on the road (in this order): " << want << "\nroad:\n" << RoadText();
                return;
            }
            ++at;
        }
    }
    static int CountOnRoad(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : Road())
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
    static std::vector<int> RecordedSounds() {
        std::vector<int> sounds;
        for (const RecordedEvent& e : Recorded())
            if (e.type == EVENT_SOUND) sounds.push_back(e.value);
        return sounds;
    }
    static std::vector<RecordedEvent> RecordedOfType(int type) {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& e : Recorded())
            if (e.type == type) out.push_back(e);
        return out;
    }

    // ---- Printed lines (outside fire orders, which record theirs) ----
    static const std::vector<ShotLine>& Lines() { return sLines; }
    static bool LineContains(const std::string& text) {
        for (const ShotLine& l : sLines)
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Calls of the kind with this n after the first line containing `line`, up to the first later
    // call of endKind with endN: the draws of a shot before its hit effects begin.
    static int CallsBeforeEffects(const char* line, int kind, int n, int endKind, int endN) {
        const int from = DrawsBefore(line);
        int count = 0;
        for (int i = from < 0 ? RandomCallCount() : from; i < RandomCallCount(); ++i) {
            const RandomCallRec* call = RandomCallAt(i);
            if (call->kind == endKind && call->n == endN) break;
            if (call->kind == kind && call->n == n) ++count;
        }
        return count;
    }
    // The draws made before the first line containing the text; -1 when none was printed.
    static int DrawsBefore(const char* text) {
        for (const ShotLine& l : sLines)
            if (l.text.find(text) != std::string::npos) return l.draws;
        return -1;
    }

    // ---- Dice ----
    // Scripts the draws; every draw past the values answers its lowest value (0, 1 for RollDie).
    static void DiceThenLowest(const std::vector<int32_t>& values) {
        SetRandomScript(values.data(), static_cast<int>(values.size()));
        sTolerateTail = true;
    }
    // The script under which every planned draw of the scene answers its value and every other
    // draw its lowest. The scene starts afresh (Fresh), sets up its state, scripts the dice it is
    // handed (DiceThenLowest) and runs the rule.
    using Scene = std::function<void(const std::vector<int32_t>& dice)>;
    std::vector<int32_t> PlanDice(const Scene& scene, const std::vector<PlannedDraw>& plan) {
        std::vector<int32_t> script;
        std::vector<bool> placed(plan.size(), false);
        for (int rounds = 0;;) {
            scene(script);
            // The log index of the first draw the script does not answer (draws of n 0 take no value).
            const int firstFree = FirstUnscripted(static_cast<int>(script.size()));
            int best = -1;
            size_t bestRule = 0;
            for (size_t r = 0; r < plan.size(); ++r) {
                if (placed[r]) continue;
                const int at = FindPlanned(plan[r], firstFree);
                if (at >= firstFree && (best < 0 || at < best)) {
                    best = at;
                    bestRule = r;
                }
            }
            if (best < 0) break;
            script.clear();
            for (int i = 0; i < best; ++i)
                if (RandomCallAt(i)->n != 0) script.push_back(RandomCallAt(i)->value);
            script.push_back(plan[bestRule].value);
            placed[bestRule] = plan[bestRule].nth != kEvery;
            if (++rounds > 400) {
                ADD_FAILURE() << "the dice plan does not settle";
                break;
            }
        }
        for (size_t r = 0; r < plan.size(); ++r)
            if (!placed[r] && plan[r].nth != kEvery)
                ADD_FAILURE() << "a planned draw of n " << plan[r].n << " was never made";
        return script;
    }
    // Plans the dice, then runs the scene once more under them.
    void RunPlanned(const Scene& scene, const std::vector<PlannedDraw>& plan) {
        scene(PlanDice(scene, plan));
    }

  private:
    // The call the draw plans: its index in the log; for kEvery the first such call not yet
    // scripted (at or after the log index `scripted`).
    static int FirstUnscripted(int values) {
        int i = 0;
        for (int taken = 0; i < RandomCallCount(); ++i) {
            if (RandomCallAt(i)->n == 0) continue;
            if (taken++ == values) return i;
        }
        return i;
    }
    static int FindPlanned(const PlannedDraw& p, int scripted) {
        int from = 0;
        if (p.after != nullptr) {
            from = DrawsBefore(p.after);
            if (from < 0) return -1;
        }
        int seen = 0;
        for (int i = from; i < RandomCallCount(); ++i) {
            const RandomCallRec* call = RandomCallAt(i);
            if (call->kind != p.kind || call->n != p.n) continue;
            if (p.nth == kEvery ? i >= scripted : seen == p.nth) return i;
            ++seen;
        }
        return -1;
    }
    static void NoteLine(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text) {
        sLines.push_back({gCurrentPane, x, y, table != nullptr ? table[9] : -1, text != nullptr ? text : "",
                          RandomCallCount()});
        (void)pane;
        if (sChainedHook != nullptr) sChainedHook(pane, x, y, table, text);
    }
    static void OnScriptFault(const char* message) {
        if (sTolerateTail && std::strstr(message, "runs past") != nullptr) return;
        if (sPlainFaults != nullptr) sPlainFaults(message);
    }
    static inline std::vector<ShotLine> sLines;
    static inline TextDrawHook sChainedHook = nullptr;
    static inline RandomScriptFaultHook sPlainFaults = nullptr;
    static inline bool sTolerateTail = false;
    static inline bool sOwnArena = false;
};

} // namespace shot_test
