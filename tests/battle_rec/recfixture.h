// Fixture of the recorder, replay, link and animation tests: the headless screen of the toolkit
// fixture with an arena large enough for the recorder channels, the shape cache with small
// generated sprite files, every game table reset, and the recorder and animation state cleared.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/battlestate.h"
#include "view/fireanimation.h"
#include "flow/linkexchange.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "flow/replay.h"
#include "view/sprites.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/frontend.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "settings/preferences.h"
#include "support/toolkitfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace rec_test {

inline constexpr int kProjectileColour = 60; // frame 0 of anim0000.shp; frame f is 60 + f
inline constexpr int kExplosionColour = 100; // frame 0 of icon0015.shp (sprite 1526)

// The recorder tests use this class directly, the link and animation tests derive from it. Order
// matters in SetUp: the arena comes first because the shape cache allocates from it, and the table
// reset precedes the values set by hand, which it could otherwise overwrite.
class RecTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        ReleaseArena();
        ASSERT_TRUE(InitArena(32000000));
        ASSERT_EQ(0, LoadGameFonts());
        SelectFont(gDefaultFont);
        ASSERT_EQ(
            InitVxrCache(5000, AllocFromArena, FreeToArena, GetDataFileSize, BuildShapePath, ReadWholeFile),
            5000);
        std::memset(gIconShape, 0, sizeof gIconShape); // no shape of an earlier test's arena
        std::memset(gTerrainShape, 0, sizeof gTerrainShape);
        RegisterShapeCaches();
        toolkit_test::WriteFile("game data/graphics/anim0000.shp",
                                toolkit_test::MakeShapeFile(3, 4, 4, kProjectileColour));
        toolkit_test::WriteFile("game data/graphics/icon0015.shp",
                                toolkit_test::MakeShapeFile(14, 6, 6, kExplosionColour));

        ResetGameState();
        gMaxX = 40;
        gMaxY = 40;
        SeedRandom(7);
        // A pointer left over here would refer to the arena released above, so it is cleared and
        // not closed into the new arena.
        for (int c = 0; c < REC_ALL_CHANNELS; ++c) {
            gRecBuffer[c] = nullptr;
            *RecChannelAt(c) = RecChannelRec{};
        }
        // With -1 no side counts as recorded, so the first StartTurnRecording of a test begins
        // with a fresh snapshot.
        gScenario.recordedSide = -1;
        gReplaying = 0;
        gRecorderAllowed = 1;
        gLinkMode = 0;
        gLinkTimeoutMs = 2000;
        gFireSound = 0;
        gHumanBuyMode = 1;
        gViewX = gViewY = 0;
        gViewCols = 12;
        gViewRows = 10;
        gZoom = 4;
        gSpriteScale = 65536;
        gViewSide = 0;
        gGraphDelay = 20;
        gPref[PREF_ANIMATION] = 1;
        SetReplayEventHook(nullptr);
        ClearAllAnimations();
    }
    void TearDown() override {
        ClearAllAnimations();
        HookTextRecording(0);
        SetReplayEventHook(nullptr);
        // Channels give their blocks back to the arena before the base class tears down, the
        // reverse of the order in SetUp.
        for (int c = 0; c < REC_ALL_CHANNELS; ++c)
            CloseRecChannel(c);
        ToolkitTest::TearDown();
    }

    // A unit in use on a hex, with its location placed (icon 100) and a leader.
    int AddUnit(int side, int x, int y) {
        // The first free index is shared by gUnit, gLoc and gLeader, which are filled as one set;
        // a full table gives -1.
        for (int u = 0; u < MAX_UNITS; ++u) {
            if (gUnit[u].inUse) continue;
            gUnit[u] = UnitRec{};
            gUnit[u].inUse = 1;
            gUnit[u].side = static_cast<uint8_t>(side);
            // These links are indexes and 0 is a valid one, so the zeroed record needs -1 to say
            // "none".
            gUnit[u].carrier = gUnit[u].passenger = gUnit[u].leader = gUnit[u].crewOf = -1;
            gUnit[u].transportPartner = gUnit[u].spotter = gUnit[u].target = -1;
            gUnit[u].unitType = -1;
            std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Unit %d", u);
            gLoc[u] = LocRec{};
            gLoc[u].x = static_cast<int16_t>(x);
            gLoc[u].y = static_cast<int16_t>(y);
            gLoc[u].icon = 100;
            gLoc[u].icon2 = -1;
            gLoc[u].stackCount = 1;
            gLeader[u] = LeaderRec{};
            gLeader[u].inUse = 1;
            gLeader[u].unit = static_cast<int16_t>(u);
            // The count is one past the highest index used and only grows here: filling a gap at 0
            // while unit 4 exists leaves it at 5.
            if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
            return u;
        }
        return -1;
    }

    // The raw bytes of a channel up to its write position.
    std::vector<uint8_t> Stream(int channel) {
        const RecChannelRec* rec = RecChannelAt(channel);
        const uint8_t* data = RecChannelBuffer(channel);
        if (rec == nullptr || data == nullptr) return {};
        return std::vector<uint8_t>(data, data + rec->write);
    }
    // Puts the bytes into a channel as its whole written part, read position 0, not recording.
    void LoadStream(int channel, const std::vector<uint8_t>& bytes) {
        if (RecChannelBuffer(channel) == nullptr) {
            ASSERT_TRUE(OpenRecChannel(1 << 20, channel, 0));
        }
        RecChannelRec* rec = RecChannelAt(channel);
        // REC_END_RESERVE bytes must stay free behind the loaded ones. A failed check leaves only
        // this function; the calling test runs on.
        ASSERT_LE(bytes.size() + REC_END_RESERVE, static_cast<size_t>(rec->size));
        // Clearing the whole buffer removes bytes of an earlier, longer stream that would
        // otherwise sit behind the write position.
        std::memset(RecChannelBuffer(channel), 0, static_cast<size_t>(rec->size));
        // An empty vector may return a null data pointer, which memcpy must not be given even for
        // 0 bytes.
        if (!bytes.empty()) std::memcpy(RecChannelBuffer(channel), bytes.data(), bytes.size());
        rec->write = static_cast<int32_t>(bytes.size());
        rec->read = 0;
        rec->recording = 0;
    }
};

// Builds streams byte by byte, little-endian.
struct StreamWriter {
    std::vector<uint8_t> bytes;
    // The shift is done unsigned so that negative values split cleanly: 300 gives 2C 01 00 00 and
    // -1 gives four FF bytes.
    StreamWriter& Long(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // Keeps the low 16 bits: 1526 (hex 05F6) becomes F6 05 and -2 becomes FE FF.
    StreamWriter& Word(int v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
        return *this;
    }
    StreamWriter& Byte(int v) {
        bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    // Takes a record exactly as it lies in memory, padding included; unlike Long and Word it does
    // no byte ordering of its own.
    StreamWriter& Raw(const void* data, size_t n) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
        return *this;
    }
    // The length word stands in for a terminator, which is not written: "Hit" takes 4 + 5 * 2 + 3
    // = 17 bytes.
    StreamWriter& Text(int pane, int x, int y, int colour, const char* text) {
        Long(EVENT_TEXT).Word(pane).Word(x).Word(y).Word(colour).Word(static_cast<int>(std::strlen(text)));
        return Raw(text, std::strlen(text));
    }
};

// The live tables a replay must leave as they were.
struct LiveTables {
    std::vector<uint8_t> unit, loc, leader;
    int16_t unitCount = 0;
    // Copies the whole arrays, not just gUnitCount entries, so a write to an unused slot shows
    // too. The comparison is by byte and includes any padding.
    static LiveTables Take() {
        LiveTables t;
        const auto* u = reinterpret_cast<const uint8_t*>(gUnit);
        const auto* l = reinterpret_cast<const uint8_t*>(gLoc);
        const auto* d = reinterpret_cast<const uint8_t*>(gLeader);
        t.unit.assign(u, u + sizeof gUnit);
        t.loc.assign(l, l + sizeof gLoc);
        t.leader.assign(d, d + sizeof gLeader);
        t.unitCount = gUnitCount;
        return t;
    }
    bool operator==(const LiveTables& o) const {
        return unit == o.unit && loc == o.loc && leader == o.leader && unitCount == o.unitCount;
    }
};

} // namespace rec_test
