// Replay of recorder streams: each event is read whole from between the read and the write
// position and checked (slots, panes, regions, sounds, block entries, pauses) before it is
// carried out; what the turn replay changes in the live tables is put back afterwards.
#include "flow/replay.h"

#include <cstring>

#include "view/fireanimation.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "rules/movement/overlays.h"
#include "data/recorder.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/oob.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "data/validate.h"
#include "frontend/battlesetup.h"
#include "ui/resources.h"
#include "ui/soundfx.h"
#include "ui/screen.h"
#include "ui/text.h"

// Turns a stored byte stream back into screen output and table changes. An event's type word is
// taken first, then ReadReplayEvent parses and checks the rest into a ReplayEvent, and CarryOut
// passes that to the helper for its type. Helpers therefore index panes, units and locations
// without testing the range again. Bodies of records, texts and blocks stay in the channel and are
// found by offset. ReplayLastTurn wraps this in a save and restore of the live tables, with the
// third channel as storage.
enum : int { REPLAY_TEXT_BUFFER = 120, REPLAY_MAX_PAUSE_MS = 10000, REPLAY_SOUNDS = 256 };

static ReplayEventHook gReplayEventHook = nullptr;

// The hook is a single slot: setting a new one replaces the old, so a temporary follower has to
// hand back the returned pointer when it is done. Null switches the calls off.
ReplayEventHook SetReplayEventHook(ReplayEventHook hook) {
    ReplayEventHook previous = gReplayEventHook;
    gReplayEventHook = hook;
    return previous;
}

// Null covers a bad channel number, a closed channel and one without a buffer, so callers test
// once and then use record and buffer freely.
static RecChannelRec* ReadableChannel(int channel) {
    RecChannelRec* rec = RecChannelAt(channel);
    if (rec == nullptr || !rec->open || RecChannelBuffer(channel) == nullptr) return nullptr;
    return rec;
}

// A read cursor over the written part of a channel; an event is taken only when all of it
// lies before the write position.
struct RecCursor {
    const uint8_t* data;
    int32_t pos;
    int32_t end;
    // On failure the position stays put, so a read is all or nothing: with pos 10 and end 12, n =
    // 2 moves to 12 while n = 3 returns false and leaves 10. The sum is taken in 64 bits so that a
    // huge n cannot wrap past the test. A null destination skips the bytes.
    bool Take(void* destination, int32_t n) {
        if (n < 0 || pos < 0 || static_cast<int64_t>(pos) + n > end) return false;
        if (destination != nullptr) std::memcpy(destination, data + pos, static_cast<size_t>(n));
        pos += n;
        return true;
    }
    // Goes through a signed 16-bit value, so the bytes FF FF give -1; the range checks on slots
    // and coordinates depend on that sign. Byte, in contrast, yields 0 to 255.
    bool Word(int32_t* v) {
        int16_t w;
        if (!Take(&w, 2)) return false;
        *v = w;
        return true;
    }
    bool Long(int32_t* v) { return Take(v, 4); }
    bool Byte(int32_t* v) {
        uint8_t b;
        if (!Take(&b, 1)) return false;
        *v = b;
        return true;
    }
};

// The end is the write position forced into 0..size, so a bad write value cannot lead reads
// outside the buffer: size 100 and write 120 give end 100.
static RecCursor CursorOf(int channel, const RecChannelRec* rec) {
    const int32_t end = rec->write < 0 ? 0 : (rec->write > rec->size ? rec->size : rec->write);
    return RecCursor{RecChannelBuffer(channel), rec->read, end};
}

// Works on a copy of the position and stores it back after success, so a short read leaves the
// channel where it was.
bool ReadRecBytes(int channel, void* destination, int32_t n) {
    RecChannelRec* rec = ReadableChannel(channel);
    if (rec == nullptr) return false;
    RecCursor cursor = CursorOf(channel, rec);
    if (!cursor.Take(destination, n)) return false;
    rec->read = cursor.pos;
    return true;
}
// Null is refused here because ReadRecBytes takes a null destination as a request to skip and
// would move the position.
bool ReadRecLong(int channel, int32_t* v) {
    return v != nullptr && ReadRecBytes(channel, v, 4);
}
bool ReadRecWord(int channel, int16_t* v) {
    return v != nullptr && ReadRecBytes(channel, v, 2);
}
bool ReadRecByte(int channel, uint8_t* v) {
    return v != nullptr && ReadRecBytes(channel, v, 1);
}

static bool IsPaneIndex(int32_t k) {
    return k >= 0 && k < PANE_COUNT;
}
static bool IsSound(int32_t n) {
    return n >= 0 && n < REPLAY_SOUNDS;
}
// One negative coordinate is enough to count as off the map; otherwise both must lie in the stored
// map.
static bool IsStoredHexOrOff(int x, int y) {
    return x < 0 || y < 0 || IsStoreHex(x, y);
}

// One event read and checked: the items and, for records, texts and blocks, where their
// bytes lie in the stream.
struct ReplayEvent {
    int32_t type = 0;
    // Items an event does not carry stay 0, and the hook may be given such a 0. A fire event fills
    // all eight.
    int32_t item[8] = {};
    // Stays -1 when a record event names no valid slot; the record helpers test for that and do
    // nothing.
    int32_t bytesAt = -1; // record, text or block bytes in the channel
    int32_t bytes = 0;
};

// Reads the event at the cursor; false for a damaged or incomplete event or one this channel
// may not carry.
static bool ReadReplayEvent(int channel, RecCursor& in, ReplayEvent& ev) {
    int32_t* it = ev.item;
    // Notes where the body starts and steps over it without copying. It fails when the body would
    // run past the end, so an event with a cut body is refused whole.
    auto bytesOf = [&](int32_t n) {
        ev.bytesAt = in.pos;
        ev.bytes = n;
        return in.Take(nullptr, n);
    };
    switch (ev.type) {
    case EVENT_TEXT: {
        if (!(in.Word(&it[0]) && in.Word(&it[1]) && in.Word(&it[2]) && in.Word(&it[3]) && in.Word(&it[4])))
            return false;
        // The length was read as a signed word and is turned back to unsigned here: 40000 arrives
        // as -25536 and becomes 40000 again. Without this a long text would be refused as a
        // negative length.
        const int32_t length = static_cast<uint16_t>(it[4]);
        return IsPaneIndex(it[0]) && bytesOf(length);
    }
    case EVENT_FIRE:
        for (int i = 0; i < 4; ++i)
            if (!in.Word(&it[i])) return false;
        if (!(in.Byte(&it[4]) && in.Word(&it[5]) && in.Word(&it[6]) && in.Word(&it[7]))) return false;
        // When item 0 or item 1 is negative, ReplayFire uses the size of item 1 as an index into
        // gLoc, so it must lie within the table in either sign.
        if ((it[0] < 0 || it[1] < 0) && (it[1] < -(MAX_LOCS - 1) || it[1] > MAX_LOCS - 1)) return false;
        return IsSound(it[7]);
    case EVENT_UNIT:
        if (!in.Word(&it[0])) return false;
        // A slot number outside the table is legal and means that no record follows; the event is
        // then just its slot word. Reading a body here would put the cursor out of step with the
        // stream. Locations and leaders follow the same rule.
        return !IsUnitSlot(it[0]) || bytesOf(sizeof(UnitRec));
    case EVENT_LOCATION:
        if (!in.Word(&it[0])) return false;
        return !IsLocSlot(it[0]) || bytesOf(sizeof(LocRec));
    case EVENT_LEADER:
        if (!in.Word(&it[0])) return false;
        return !IsUnitSlot(it[0]) || bytesOf(sizeof(LeaderRec));
    case EVENT_PANE_REFRESH:
        return in.Word(&it[0]) && IsPaneIndex(it[0]);
    case EVENT_BACKDROP:
        return in.Word(&it[0]) && in.Long(&it[1]) && in.Byte(&it[2]) && it[0] >= 0 && it[0] < REGION_COUNT;
    case EVENT_VIEW_ORIGIN:
        return in.Word(&it[0]) && in.Word(&it[1]) && it[0] > -MAP_STORE_X && it[0] < MAP_STORE_X &&
               it[1] > -MAP_STORE_Y && it[1] < MAP_STORE_Y;
    case EVENT_PANE_FILL:
        return in.Word(&it[0]) && in.Word(&it[1]) && IsPaneIndex(it[0]);
    case EVENT_PAUSE:
        // Any length is accepted, since CarryOut limits it.
        return in.Long(&it[0]);
    case EVENT_CENTRE_LOC:
        return in.Word(&it[0]) && IsLocSlot(it[0]);
    case EVENT_BLOCK:
        // Only a link peer's state carries data blocks, and only the battle header and spending.
        if (channel != REC_CHANNEL_LINK_RECEIVE || !in.Word(&it[0])) return false;
        if (it[0] != REC_BLOCK_SCENARIO && it[0] != REC_BLOCK_SPENT) return false;
        // The size comes from the block table and not from the stream, so sender and receiver must
        // agree on it.
        return bytesOf(gRecBlockTable[it[0]].size);
    case EVENT_SOUND:
        return in.Word(&it[0]) && IsSound(it[0]);
    default:
        return false;
    }
}

// Text longer than 119 bytes is cut to leave room for the terminator, which the stream does not
// supply. The text colour is global and is put back after drawing.
static void ReplayText(const uint8_t* stream, const ReplayEvent& ev) {
    char text[REPLAY_TEXT_BUFFER];
    const int32_t n = ev.bytes < REPLAY_TEXT_BUFFER - 1 ? ev.bytes : REPLAY_TEXT_BUFFER - 1;
    std::memcpy(text, stream + ev.bytesAt, static_cast<size_t>(n));
    text[n] = '\0';
    PaneRec* pane = PaneAt(ev.item[0]);
    if (pane == nullptr) return;
    const uint8_t keep = gTextColour;
    gTextColour = static_cast<uint8_t>(ev.item[3]);
    DrawTextOnPane(pane, ev.item[1], ev.item[2], gColourTable[0], text);
    gTextColour = keep;
}

static void ReplayFire(const ReplayEvent& ev) {
    int32_t c = ev.item[2], d = ev.item[3];
    gFireSound = static_cast<uint8_t>(ev.item[7]);
    // The target hex is normally items 2 and 3. With a negative item 0 or 1 it is read from the
    // location table instead: item 1 = -7 or, with item 0 negative, 7 both mean location 7.
    if (ev.item[0] < 0 || ev.item[1] < 0) {
        const int n = ev.item[1] < 0 ? -ev.item[1] : ev.item[1];
        c = gLoc[n].x;
        d = gLoc[n].y;
    }
    // An off-map target leaves the view where it is, but the animation is still called.
    if (IsOffMapHex(c, d) == 0) CentreViewOnHex(c, d, 1, gViewSide);
    AnimateWeaponFire(ev.item[0], ev.item[1], c, d, ev.item[4], ev.item[5], ev.item[6]);
}

static void ReplayUnit(const uint8_t* stream, const ReplayEvent& ev) {
    if (ev.bytesAt < 0) return;
    // The record is copied out first, as it may start at any byte of the stream, and it is
    // repaired before it enters the table.
    UnitRec unit;
    std::memcpy(&unit, stream + ev.bytesAt, sizeof unit);
    RepairUnitRecord(unit);
    gUnit[ev.item[0]] = unit;
    CountUnits(-1);
    BindUnitWeapons(ev.item[0]);
    CountUnits(-1);
}

static void ReplayLocation(const uint8_t* stream, const ReplayEvent& ev) {
    if (ev.bytesAt < 0) return;
    LocRec loc;
    std::memcpy(&loc, stream + ev.bytesAt, sizeof loc);
    // Coordinates outside the stored map become -1, -1, so later events that look up this location
    // get a usable hex or a plain off-map one.
    if (!IsStoredHexOrOff(loc.x, loc.y)) loc.x = loc.y = -1;
    gLoc[ev.item[0]] = loc;
}

static void ReplayLeader(const uint8_t* stream, const ReplayEvent& ev) {
    if (ev.bytesAt < 0) return;
    LeaderRec leader;
    std::memcpy(&leader, stream + ev.bytesAt, sizeof leader);
    // Forces an end to the name, so that printing it cannot run on into the following memory.
    leader.name[sizeof leader.name - 1] = '\0';
    gLeader[ev.item[0]] = leader;
}

static void ReplayBlock(const uint8_t* stream, const ReplayEvent& ev) {
    const RecBlockRec& block = gRecBlockTable[ev.item[0]];
    if (ev.item[0] == REC_BLOCK_SCENARIO) {
        ScenarioRec scenario;
        std::memcpy(&scenario, stream + ev.bytesAt, sizeof scenario);
        gScenario = scenario;
        // The header's recorder settings also live in globals, which are set here to match. They
        // are normalised on the way: a buy mode other than 2 becomes 1, and a nonzero low byte
        // makes the side a computer side.
        const int16_t mode = gScenario.recorderSettings[0];
        gHumanBuyMode = mode == 2 ? 2 : 1;
        gSideIsComputer[0] = static_cast<uint8_t>(gScenario.recorderSettings[1]) ? 1 : 0;
        gSideIsComputer[1] = static_cast<uint8_t>(gScenario.recorderSettings[2]) ? 1 : 0;
        return;
    }
    std::memcpy(block.address, stream + ev.bytesAt, static_cast<size_t>(block.size));
}

static void CarryOut(const uint8_t* stream, const ReplayEvent& ev) {
    const int32_t* it = ev.item;
    switch (ev.type) {
    case EVENT_TEXT:
        ReplayText(stream, ev);
        break;
    case EVENT_FIRE:
        ReplayFire(ev);
        break;
    case EVENT_UNIT:
        ReplayUnit(stream, ev);
        break;
    case EVENT_LOCATION:
        ReplayLocation(stream, ev);
        break;
    case EVENT_LEADER:
        ReplayLeader(stream, ev);
        break;
    case EVENT_BACKDROP:
        DrawRegionBackdrop(it[0], it[1], 0);
        break;
    case EVENT_VIEW_ORIGIN:
        gViewX = static_cast<int16_t>(it[0]);
        gViewY = static_cast<int16_t>(it[1]);
        RedrawMapView(0, gViewSide);
        break;
    case EVENT_PANE_FILL:
        if (PaneRec* pane = PaneAt(it[0])) FillPane(pane, it[1] & 0xFF);
        break;
    case EVENT_PAUSE:
        // Limited to 0..10000 ms before the cast; -1 would otherwise turn into an unsigned wait of
        // about 49 days.
        DelayMs(static_cast<uint32_t>(
            it[0] < 0 ? 0 : (it[0] > REPLAY_MAX_PAUSE_MS ? REPLAY_MAX_PAUSE_MS : it[0])));
        break;
    case EVENT_CENTRE_LOC:
        if (IsOffMapHex(gLoc[it[0]].x, gLoc[it[0]].y) == 0)
            CentreViewOnHex(gLoc[it[0]].x, gLoc[it[0]].y, 1, gViewSide);
        break;
    case EVENT_BLOCK:
        ReplayBlock(stream, ev);
        break;
    case EVENT_SOUND:
        PlaySoundEffect(it[0]);
        break;
    // Pane refresh events end here: they are read and checked but draw nothing, and still count as
    // carried out.
    default:
        break;
    }
}

bool ReplayOneEvent(int channel) {
    RecChannelRec* rec = ReadableChannel(channel);
    if (rec == nullptr) return false;
    RecCursor in = CursorOf(channel, rec);
    ReplayEvent ev;
    if (!in.Long(&ev.type)) {
        rec->read = in.end; // the end of what was written (a cut type word is dropped)
        return false;
    }
    if (ev.type == EVENT_END) {
        rec->read = in.pos;
        return false;
    }
    if (!ReadReplayEvent(channel, in, ev)) {
        rec->read = in.end; // damaged or not allowed: the rest of the stream is dropped
        return false;
    }
    // The position moves on before the event is carried out, so code called from there or from the
    // hook finds the channel already past it.
    rec->read = in.pos;
    CarryOut(in.data, ev);
    // For texts the second value is the length after the cut to 119, matching what ReplayText
    // draws.
    if (gReplayEventHook != nullptr)
        gReplayEventHook(ev.type, ev.item[0],
                         ev.type == EVENT_TEXT ? (ev.bytes < 119 ? ev.bytes : 119) : ev.item[1]);
    return true;
}

int16_t ReplayEvents(int channel, int32_t n) {
    RecChannelRec* rec = ReadableChannel(channel);
    if (rec == nullptr) return 0;
    // The earlier value is put back at the end, so a call made while a replay is already running
    // does not end that state.
    const uint8_t wasReplaying = gReplaying;
    gReplaying = 1;
    int32_t done = 0;
    while (done < n && rec->read < rec->write && ReplayOneEvent(channel))
        ++done;
    gReplaying = wasReplaying;
    // Capped because the result is 16 bits wide: 40000 events would otherwise come back as -25536.
    return static_cast<int16_t>(done > 32767 ? 32767 : done);
}

// ---- The turn replay ----

// The live state a turn replay may change, copied byte for byte into channel 2.
struct LiveCopyPart {
    void* address;
    size_t size;
};
// The order of the rows is the layout of the copy, and saving and restoring both walk this table.
// A table or variable that a replayed event changes needs a row here, or the change outlives the
// replay.
static const LiveCopyPart kLiveParts[] = {
    {gUnit, sizeof gUnit},
    {gLoc, sizeof gLoc},
    {gLeader, sizeof gLeader},
    {gWeapon, sizeof gWeapon},
    {gOobUnit, sizeof gOobUnit},
    {gUnitsInHex, sizeof gUnitsInHex},
    {&gUnitCount, sizeof gUnitCount},
    {&gViewX, sizeof gViewX},
    {&gViewY, sizeof gViewY},
    {&gFireSound, sizeof gFireSound},
    {&gTextColour, sizeof(uint8_t)},
};

static size_t LiveCopySize() {
    size_t total = 0;
    for (const LiveCopyPart& part : kLiveParts)
        total += part.size;
    return total;
}

// With save false the data flows the other way and "to" is the source. There is no bounds check
// here; ReplayLastTurn compares LiveCopySize with the channel first.
static void CopyLiveState(uint8_t* to, bool save) {
    for (const LiveCopyPart& part : kLiveParts) {
        if (save)
            std::memcpy(to, part.address, part.size);
        else
            std::memcpy(part.address, to, part.size);
        to += part.size;
    }
}

bool ReplayLastTurn(int side) {
    if (!gRecorderAllowed || !IsSide(side)) return false;
    const int other = 1 - side;
    RecChannelRec* stream = ReadableChannel(other);
    if (stream == nullptr || stream->write <= 0) return false;
    if (!OpenRecChannel(REC_TURN_CHANNEL_SIZE, REC_CHANNEL_SNAPSHOT, 0)) return false;
    RecChannelRec* copy = RecChannelAt(REC_CHANNEL_SNAPSHOT);
    if (static_cast<size_t>(copy->size) < LiveCopySize()) {
        CloseRecChannel(REC_CHANNEL_SNAPSHOT);
        return false;
    }
    // The copy must be made before ClearUnitTables, as it is the sole source for restoring the
    // present. The early returns above leave the live tables untouched.
    CopyLiveState(RecChannelBuffer(REC_CHANNEL_SNAPSHOT), true);
    ClearDarkHexes();
    const uint8_t wasRecording[2] = {gRecChannel[0].recording, gRecChannel[1].recording};
    DisableRecChannel(0);
    DisableRecChannel(1);
    SetRecChannelPos(other, -1, 0);
    ClearUnitTables();
    // The count is just an upper limit: with at least four bytes per event, a stream of that many
    // bytes runs out sooner. A replay stopped by a damaged event is not told apart, so the restore
    // below still runs.
    ReplayEvents(other, REC_TURN_CHANNEL_SIZE);
    CopyLiveState(RecChannelBuffer(REC_CHANNEL_SNAPSHOT), false);
    CloseRecChannel(REC_CHANNEL_SNAPSHOT);
    gReplaying = 1; // the redraw that shows the present again is no part of this turn
    RedrawMapView(1, gViewSide);
    gReplaying = 0;
    // Recording is resumed after the redraw, which keeps that redraw out of both turn channels.
    gRecChannel[0].recording = wasRecording[0];
    gRecChannel[1].recording = wasRecording[1];
    return true;
}
