// The event recorder: channels over arena buffers, the event stream writer, the snapshot that
// starts every recorded turn, and the text, refresh and pane-fill hooks of the screen toolkit.
#include "data/recorder.h"

#include <cstdarg>
#include <cstring>

#include "data/recorderbuffers.h"
#include "data/battlestate.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/arena.h"

// Writes the events of a turn as a byte stream into the buffers of the channels that are
// recording. RecordEvent gathers its arguments, checks that the event fits into each such channel
// and then writes the type word and the items, which all pass through WriteRecBytes.
// StartTurnRecording rewinds the side's channel and puts a snapshot of units, locations and
// leaders at its start, so that later events have a state to build on. Channel blocks come from
// the arena and are tracked apart from gRecBuffer, which a game load may point elsewhere.
uint8_t gReplaying = 0;
// The link role and the impact sound live here with the stream writer that reads them, so that
// recording needs neither the link protocol nor the animations.
uint8_t gRecorderAllowed = 1;
int16_t gLinkMode = 0; // no link
uint8_t gFireSound = 0;
RecLinkForwarder gRecLinkForwarder = nullptr;
// Lies outside gRecChannel, so the loops that write events do not reach it; RecChannelAt gives
// access to it.
RecChannelRec gLinkReceiveChannel;

#define REC_BLOCK(block)                                                                                     \
    { (void*)&(block), (int32_t)sizeof(block) }
// An entry's position is the number written with EVENT_BLOCK, so gSpent has to stay at 14 and
// gScenario at 37. The blocks are copied as they lie in memory, so a changed type size changes the
// stream as well.
const RecBlockRec gRecBlockTable[REC_BLOCK_ENTRIES + 1] = {
    REC_BLOCK(gUnit),      REC_BLOCK(gTerrain),    REC_BLOCK(gRiver),      REC_BLOCK(gRoad),
    REC_BLOCK(gPaved),     REC_BLOCK(gField),      REC_BLOCK(gSmoke),      REC_BLOCK(gBlock),
    REC_BLOCK(gMine),      REC_BLOCK(gMineDetect), REC_BLOCK(gDragon),     REC_BLOCK(gLosList),
    REC_BLOCK(gMineBuy),   REC_BLOCK(gAllowed),    REC_BLOCK(gSpent),      REC_BLOCK(gCamp),
    REC_BLOCK(gBeach),     REC_BLOCK(gLoc),        REC_BLOCK(gWay),        REC_BLOCK(gFormCon),
    REC_BLOCK(gWideRiver), REC_BLOCK(gCampNum),    REC_BLOCK(gMech),       REC_BLOCK(gNameUsed),
    REC_BLOCK(gLeadExp),   REC_BLOCK(gUnitExp),    REC_BLOCK(gMoney),      REC_BLOCK(gSpecialBattle),
    REC_BLOCK(gEdge),      REC_BLOCK(gTerId),      REC_BLOCK(gMapName),    REC_BLOCK(gScenName),
    REC_BLOCK(gScenNotes), REC_BLOCK(gEmail),      REC_BLOCK(gLeader),     REC_BLOCK(gForm),
    REC_BLOCK(gHQ),        REC_BLOCK(gScenario),   REC_BLOCK(gMaxX),       REC_BLOCK(gMaxY),
    REC_BLOCK(gPri),       REC_BLOCK(gPref),       REC_BLOCK(gCompDeploy), REC_BLOCK(gCompBuy),
    REC_BLOCK(gMineBuy2),  REC_BLOCK(gWire),       REC_BLOCK(gMoney2),     {nullptr, 0},
};
#undef REC_BLOCK
static_assert(sizeof(ScenarioRec) == 594);
static_assert(REC_TURN_CHANNEL_SIZE == REC_BUFFER_BYTES, "a loaded channel gets the size of a turn channel");

// The arena block each channel owns (at most one per channel, whoever took it: the channel's
// opening or a game load), so that a load that replaces gRecBuffer never loses a block.
static uint8_t* gOwnedBuffer[REC_ALL_CHANNELS];
static int32_t gOwnedSize[REC_ALL_CHANNELS];
static uint8_t* gRetiredBuffer[REC_ALL_CHANNELS]; // replaced while still in use; freed later

static void FreeRetiredBuffer(int c) {
    // A retired block is freed only once gRecBuffer points elsewhere; until then its stream can
    // still be read.
    if (gRetiredBuffer[c] != nullptr && gRetiredBuffer[c] != gRecBuffer[c]) {
        FreeToArena(gRetiredBuffer[c]);
        gRetiredBuffer[c] = nullptr;
    }
}

// A zero-filled block of at least size bytes owned by the channel; the channel's own block when
// it is large enough. The block in use stays valid until the next call.
static uint8_t* TakeChannelBlock(int c, int32_t size) {
    FreeRetiredBuffer(c);
    if (gOwnedBuffer[c] != nullptr && gOwnedSize[c] >= size) {
        // A block in use holds the live stream and is therefore not cleared.
        if (gOwnedBuffer[c] != gRecBuffer[c])
            std::memset(gOwnedBuffer[c], 0, static_cast<size_t>(gOwnedSize[c]));
        return gOwnedBuffer[c];
    }
    uint8_t* block = CallocFromArena(static_cast<size_t>(size), 1);
    // Returns before any ownership changes, so the channel keeps the block it has.
    if (block == nullptr) return nullptr;
    if (gOwnedBuffer[c] != nullptr) {
        // If gRecBuffer still points to an earlier retired block, the owned block is not in use
        // and is freed below, so the retired entry is never overwritten here.
        if (gOwnedBuffer[c] == gRecBuffer[c])
            gRetiredBuffer[c] = gOwnedBuffer[c];
        else
            FreeToArena(gOwnedBuffer[c]);
    }
    gOwnedBuffer[c] = block;
    gOwnedSize[c] = size;
    return block;
}

int IsRecorderAvailable() {
    return gRecorderAllowed ? 1 : 0;
}

uint8_t* TakeRecorderBuffer(int channel) {
    if (channel != 0 && channel != 1) return nullptr;
    // The live stream of the channel stays untouched until the load commits: its block is handed
    // back as it is (the loaded bytes go over it and reads stop at the loaded write position).
    if (gOwnedBuffer[channel] != nullptr && gOwnedSize[channel] >= REC_TURN_CHANNEL_SIZE)
        return gOwnedBuffer[channel];
    // Reached when the channel owns no block or too small a one; a small one still in use is
    // retired, not freed, so the live stream survives a load that fails.
    return TakeChannelBlock(channel, REC_TURN_CHANNEL_SIZE);
}

RecChannelRec* RecChannelAt(int channel) {
    if (channel >= 0 && channel < REC_CHANNELS) return &gRecChannel[channel];
    if (channel == REC_CHANNEL_LINK_RECEIVE) return &gLinkReceiveChannel;
    return nullptr;
}

uint8_t* RecChannelBuffer(int channel) {
    return channel >= 0 && channel < REC_ALL_CHANNELS ? gRecBuffer[channel] : nullptr;
}

// The record is used without a null test, so c must be a channel that RecChannelAt knows.
static bool IsRecordingChannel(int c) {
    const RecChannelRec* rec = RecChannelAt(c);
    return rec->open && rec->recording && gRecBuffer[c] != nullptr;
}

// Whether n more bytes (and the closing word) fit; a channel without room stops recording, so
// that it never holds a half event.
static bool ReserveRecRoom(int c, int64_t n) {
    RecChannelRec* rec = RecChannelAt(c);
    // With size 100 and write position 90, 6 bytes still fit and 7 do not. The sum is made in 64
    // bits, so a large n cannot wrap. Once stopped, the channel also refuses smaller events until
    // it is enabled again.
    if (rec->write < 0 || rec->write + n + REC_END_RESERVE > rec->size) {
        rec->recording = 0;
        return false;
    }
    return true;
}

// The caller must have reserved the room, as nothing is checked here.
static void CopyToChannel(int c, const void* data, int32_t n) {
    RecChannelRec* rec = RecChannelAt(c);
    std::memcpy(gRecBuffer[c] + rec->write, data, static_cast<size_t>(n));
    // The item is forwarded before the write position moves, while that position still marks the
    // item's first byte.
    if (c == REC_CHANNEL_LINK_SEND && gLinkMode != 0 && gRecLinkForwarder != nullptr)
        gRecLinkForwarder(gRecBuffer[c] + rec->write, n);
    rec->write += n;
}

void WriteRecBytes(const void* data, int32_t n) {
    // An empty or null text arrives here with length 0 and adds nothing after its length word.
    if (data == nullptr || n <= 0) return;
    for (int c = 0; c < REC_CHANNELS; ++c)
        if (IsRecordingChannel(c) && ReserveRecRoom(c, n)) CopyToChannel(c, data, n);
}

void WriteRecLong(int32_t v) {
    WriteRecBytes(&v, 4);
}
void WriteRecWord(int v) {
    // Only the low 16 bits are kept, so an item written as a word has to lie within -32768..32767
    // to be read back unchanged.
    const int16_t w = static_cast<int16_t>(v);
    WriteRecBytes(&w, 2);
}
void WriteRecByte(int v) {
    const uint8_t b = static_cast<uint8_t>(v);
    WriteRecBytes(&b, 1);
}

// The limit of 32767 keeps the length positive when it is read as a signed word; a text of 40000
// characters is cut to its first 32767. EventLength uses the same function, so the reserved and
// the written lengths agree.
static uint16_t RecTextLength(const char* text) {
    const size_t n = text == nullptr ? 0 : std::strlen(text);
    return static_cast<uint16_t>(n > 32767 ? 32767 : n);
}

void WriteRecString(const char* text) {
    const uint16_t n = RecTextLength(text);
    // The length goes first because no terminating zero is written.
    WriteRecWord(n);
    WriteRecBytes(text, n);
}

void WriteRecUnit(int slot) {
    WriteRecWord(slot);
    // A slot out of range leaves just its number in the stream, and EventLength counts 2 bytes for
    // that case. Locations, leaders and blocks follow the same rule.
    if (IsUnitSlot(slot)) WriteRecBytes(&gUnit[slot], sizeof(UnitRec));
}
void WriteRecLocation(int slot) {
    WriteRecWord(slot);
    if (IsLocSlot(slot)) WriteRecBytes(&gLoc[slot], sizeof(LocRec));
}
void WriteRecLeader(int slot) {
    WriteRecWord(slot);
    if (IsUnitSlot(slot)) WriteRecBytes(&gLeader[slot], sizeof(LeaderRec));
}
void WriteRecBlock(int entry) {
    WriteRecWord(entry);
    if (entry >= 0 && entry < REC_BLOCK_ENTRIES)
        WriteRecBytes(gRecBlockTable[entry].address, gRecBlockTable[entry].size);
}

// The bytes an event takes after its type word.
static int64_t EventLength(int type, int slot, const char* text) {
    // These lengths must match what RecordEvent writes for each type. A length that is too small
    // would let a channel stop in the middle of an event.
    switch (type) {
    case EVENT_TEXT:
        // Four words for pane, x, y and colour and one for the text length make 10 bytes.
        return 10 + RecTextLength(text);
    case EVENT_FIRE:
        // Four words, one byte, two more words and the word for gFireSound make 15 bytes.
        return 8 + 1 + 4 + 2;
    case EVENT_UNIT:
        return 2 + (IsUnitSlot(slot) ? sizeof(UnitRec) : 0);
    case EVENT_LOCATION:
        return 2 + (IsLocSlot(slot) ? sizeof(LocRec) : 0);
    case EVENT_LEADER:
        return 2 + (IsUnitSlot(slot) ? sizeof(LeaderRec) : 0);
    case EVENT_PANE_REFRESH:
    case EVENT_CENTRE_LOC:
    case EVENT_SOUND:
        return 2;
    case EVENT_BACKDROP:
        return 2 + 4 + 1;
    case EVENT_VIEW_ORIGIN:
    case EVENT_PANE_FILL:
    case EVENT_PAUSE:
        return 4;
    case EVENT_BLOCK:
        return 2 + (slot >= 0 && slot < REC_BLOCK_ENTRIES ? gRecBlockTable[slot].size : 0);
    default:
        return 0;
    }
}

int RecordEvent(int type, ...) {
    if (gReplaying || !IsAnyChannelRecording()) return 0;
    // On a link the send channel starts again at 0 for each event, so it needs room for one event
    // only; its bytes are forwarded as they are written.
    if (gLinkMode != 0) SetRecChannelPos(REC_CHANNEL_LINK_SEND, 0, 0);
    int item[8] = {};
    const char* text = nullptr;
    va_list args;
    va_start(args, type);
    // The arguments are read once into item, because both the length check and the writing need
    // them. The number and types read must match what callers pass for the event type.
    switch (type) {
    case EVENT_TEXT:
        for (int i = 0; i < 4; ++i)
            item[i] = va_arg(args, int);
        text = va_arg(args, const char*);
        break;
    case EVENT_FIRE:
        for (int i = 0; i < 7; ++i)
            item[i] = va_arg(args, int);
        break;
    case EVENT_BACKDROP:
    case EVENT_PANE_FILL:
        item[0] = va_arg(args, int);
        item[1] = va_arg(args, int);
        if (type == EVENT_BACKDROP) item[2] = va_arg(args, int);
        break;
    // This type has its own case because the default would read an argument that callers do not
    // pass.
    case EVENT_VIEW_ORIGIN:
        break;
    default:
        if (type >= 1 && type <= 13) item[0] = va_arg(args, int);
        break;
    }
    va_end(args);

    // The 4 is the type word: a text of 4 characters takes 4 + 10 + 4 = 18 bytes.
    const int64_t length = 4 + EventLength(type, item[0], text);
    // Channels without room are switched off before the first byte, so the item writes below skip
    // them and no part of the event gets in.
    for (int c = 0; c < REC_CHANNELS; ++c)
        if (IsRecordingChannel(c)) ReserveRecRoom(c, length);
    WriteRecLong(type);
    switch (type) {
    case EVENT_TEXT:
        for (int i = 0; i < 4; ++i)
            WriteRecWord(item[i]);
        WriteRecString(text);
        break;
    case EVENT_FIRE:
        for (int i = 0; i < 4; ++i)
            WriteRecWord(item[i]);
        WriteRecByte(item[4]);
        WriteRecWord(item[5]);
        WriteRecWord(item[6]);
        WriteRecWord(gFireSound);
        break;
    case EVENT_UNIT:
        WriteRecUnit(item[0]);
        break;
    case EVENT_LOCATION:
        WriteRecLocation(item[0]);
        break;
    case EVENT_LEADER:
        WriteRecLeader(item[0]);
        break;
    case EVENT_BACKDROP:
        WriteRecWord(item[0]);
        WriteRecLong(item[1]);
        WriteRecByte(item[2]);
        break;
    case EVENT_VIEW_ORIGIN:
        WriteRecWord(gViewX);
        WriteRecWord(gViewY);
        break;
    case EVENT_PANE_FILL:
        WriteRecWord(item[0]);
        WriteRecWord(item[1]);
        break;
    case EVENT_PAUSE:
        WriteRecLong(item[0]);
        break;
    case EVENT_BLOCK:
        WriteRecBlock(item[0]);
        break;
    case EVENT_PANE_REFRESH:
    case EVENT_CENTRE_LOC:
    case EVENT_SOUND:
        WriteRecWord(item[0]);
        break;
    default:
        break;
    }
    return 0;
}

bool OpenRecChannel(int32_t size, int channel, int recording) {
    RecChannelRec* rec = RecChannelAt(channel);
    if (rec == nullptr) return false;
    // An open channel is left as it is: size and recording are ignored and the positions stay, so
    // a caller that wants a fresh stream must rewind it.
    if (rec->open && gRecBuffer[channel] != nullptr) return true;
    if (size <= REC_END_RESERVE) return false;
    uint8_t* buffer = TakeChannelBlock(channel, size);
    if (buffer == nullptr) {
        rec->open = 0;
        rec->recording = 0;
        return false;
    }
    gRecBuffer[channel] = buffer;
    // The size asked for counts, even when the block reused is larger.
    rec->size = size;
    rec->write = rec->read = 0;
    // Channel 0 stores 1, which leaves 0 to mean no buffer, as CloseRecChannel sets it.
    rec->buffer = static_cast<uint32_t>(channel + 1);
    rec->recording = recording ? 1 : 0;
    rec->open = 1;
    return true;
}

void CloseRecChannel(int channel) {
    RecChannelRec* rec = RecChannelAt(channel);
    if (rec == nullptr) return;
    // Blocks are freed through the ownership arrays and not through gRecBuffer, which may point to
    // one of them and would free it twice.
    if (gOwnedBuffer[channel] != nullptr) FreeToArena(gOwnedBuffer[channel]);
    if (gRetiredBuffer[channel] != nullptr) FreeToArena(gRetiredBuffer[channel]);
    gOwnedBuffer[channel] = gRetiredBuffer[channel] = nullptr;
    gOwnedSize[channel] = 0;
    gRecBuffer[channel] = nullptr;
    rec->open = rec->recording = 0;
    rec->buffer = 0;
    rec->write = rec->read = 0;
}

static RecChannelRec* OpenChannelAt(int channel) {
    RecChannelRec* rec = RecChannelAt(channel);
    return rec != nullptr && rec->open ? rec : nullptr;
}

void EnableRecChannel(int channel) {
    // Recording goes on at the present write position; a closed channel stays closed.
    if (RecChannelRec* rec = OpenChannelAt(channel)) rec->recording = 1;
}
void DisableRecChannel(int channel) {
    if (RecChannelRec* rec = OpenChannelAt(channel)) rec->recording = 0;
}

void SetRecChannelPos(int channel, int32_t write, int32_t read) {
    RecChannelRec* rec = OpenChannelAt(channel);
    if (rec == nullptr) return;
    if (write >= 0) rec->write = write < rec->size ? write : rec->size;
    if (read >= 0) rec->read = read;
    // Done after both positions are set, so moving write back to 0 with a negative read also pulls
    // the read position to 0.
    if (rec->read > rec->write) rec->read = rec->write;
}

bool IsAnyChannelRecording() {
    for (int c = 0; c < REC_CHANNELS; ++c)
        if (IsRecordingChannel(c)) return true;
    return false;
}

void RecordSnapshot() {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse) RecordEvent(EVENT_UNIT, u);
    // A location is recorded when either of its two icons is set, that is 0 or higher.
    for (int n = 0; n < MAX_LOCS; ++n)
        if (gLoc[n].icon >= 0 || gLoc[n].icon2 >= 0) RecordEvent(EVENT_LOCATION, n);
    for (int l = 0; l < MAX_UNITS; ++l)
        if (gLeader[l].inUse) RecordEvent(EVENT_LEADER, l);
}

void StartTurnRecording(int side) {
    // A second call for the side already being recorded returns here, so it does not wipe the
    // stream of the running turn.
    if (!gRecorderAllowed || !IsSide(side) || side == gScenario.recordedSide) return;
    if (!OpenRecChannel(REC_TURN_CHANNEL_SIZE, side, 0)) return;
    // The other side's channel stops recording but keeps its bytes and positions.
    DisableRecChannel(1 - side);
    // The rewind comes before enabling and the snapshot, since an already open channel still has
    // the write position of its earlier stream.
    SetRecChannelPos(side, 0, 0);
    EnableRecChannel(side);
    RecordSnapshot();
    // Set only after the channel was opened, so a failed opening is tried again at the next call.
    gScenario.recordedSide = static_cast<int16_t>(side);
}
