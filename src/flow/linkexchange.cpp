// Link turn exchange: sending a station's state as recorder events, the receive loop that
// collects them into the link receive channel and replays it, and the packet protocol on the
// byte level over the current LinkPort.
#include "flow/linkexchange.h"

#include <cstdio>
#include <cstring>

#include "data/recorder.h"
#include "flow/replay.h"
#include "data/gamestate.h"
#include "frontend/battlesetup.h"
#include "platform/bytelink.h"
#include "settings/cursors.h"
#include "ui/screen.h"
#include "ui/text.h"

// Moves a battle state between two stations in three layers: bytes, checked packets and recorder
// blocks. On the sending side recorder output goes through SendRecBytesToLink, which announces
// each block in a header packet. The receiving side appends the blocks to its channel until a
// replay header arrives, then replays them all. SetLinkPort has to be called first on the same
// thread, as the port and the current wait time are kept per thread.
uint32_t gLinkTimeoutMs = 60000;

static thread_local const LinkPort* tLinkPort = nullptr;
static thread_local uint32_t tWaitMs = 60000;

// Bytes read while looking for a sync byte before the wait counts as failed.
enum : int { SYNC_SEARCH_LIMIT = 4096 };

// Only the pointer is kept, so the port must outlive the exchange.
void SetLinkPort(const LinkPort* port) {
    tLinkPort = port;
}

static int ReadByteLinkPort(void* context, uint32_t timeoutMs) {
    return ByteLinkReceive(*static_cast<int*>(context), timeoutMs);
}
static bool SendByteLinkPort(void* context, const uint8_t* data, int n) {
    return ByteLinkSend(*static_cast<int*>(context), data, n) == 1;
}

// The port stores the address of the handle and reads it on every transfer, so the int must stay
// alive as long as the port.
LinkPort MakeByteLinkPort(int* handle) {
    return LinkPort{handle, ReadByteLinkPort, SendByteLinkPort};
}

// ---- Byte level ----

int LinkReadByte() {
    if (tLinkPort == nullptr || tLinkPort->readByte == nullptr) return -1;
    const int b = tLinkPort->readByte(tLinkPort->context, tWaitMs);
    // Timeouts, errors and out-of-range values all become -1, so callers need only test for a
    // negative result.
    return b >= 0 && b <= 255 ? b : -1;
}

static bool SendLinkBytes(const uint8_t* data, int n) {
    return tLinkPort != nullptr && tLinkPort->sendBytes != nullptr &&
           tLinkPort->sendBytes(tLinkPort->context, data, n);
}

bool LinkSendSyncByte(int b) {
    const uint8_t byte = static_cast<uint8_t>(b);
    return SendLinkBytes(&byte, 1);
}

// A data byte travels as two nibbles, low one first, so its wire bytes have bit 7 clear: 0xA7 goes
// out as 07 and 0A.
bool LinkSendDataByte(int b) {
    const uint8_t nibbles[2] = {static_cast<uint8_t>(b & 0x0F), static_cast<uint8_t>((b >> 4) & 0x0F)};
    return SendLinkBytes(nibbles, 2);
}

// Bytes with bit 7 set cannot be data and are skipped, up to the search limit, so a stray one does
// not shift the nibbles that follow.
static int ReadNibble() {
    for (int i = 0; i < SYNC_SEARCH_LIMIT; ++i) {
        const int b = LinkReadByte();
        if (b < 0) return -1;
        if ((b & 0x80) == 0) return b & 0x0F;
    }
    return -1;
}

int LinkReadDataByte() {
    const int low = ReadNibble();
    if (low < 0) return -1;
    const int high = ReadNibble();
    if (high < 0) return -1;
    // Wire bytes 07 and 0A give 10 * 16 + 7 = 167, which is 0xA7 again.
    return high * 16 + low;
}

bool LinkSync(int n, bool send) {
    const int sync = LINK_SYNC_BASE + n;
    if (send) return LinkSendSyncByte(sync);
    // Drops everything up to the expected sync byte, which clears the remains of a broken packet.
    // The limit keeps a stream of wrong bytes from holding the loop for ever.
    for (int i = 0; i < SYNC_SEARCH_LIMIT; ++i) {
        const int b = LinkReadByte();
        if (b < 0) return false;
        if (b == sync) return true;
    }
    return false;
}

// Sends the lowest byte first by shifting, so the byte order of the machine does not matter. One
// long takes eight wire bytes.
static bool SendDataLong(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        if (!LinkSendDataByte(static_cast<int>((v >> (8 * i)) & 0xFF))) return false;
    return true;
}

static bool ReadDataLong(uint32_t* v) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int b = LinkReadDataByte();
        if (b < 0) return false;
        value |= static_cast<uint32_t>(b) << (8 * i);
    }
    *v = value;
    return true;
}

static uint32_t SumBytes(const uint8_t* data, int32_t n) {
    uint32_t sum = 0;
    for (int32_t i = 0; i < n; ++i)
        sum += data[i];
    return sum;
}

// ---- Packets ----

bool SendLinkPacket(const void* data, int32_t n) {
    if (n < 0 || (data == nullptr && n > 0)) return false;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // A receive may have left a different wait time behind.
    tWaitMs = gLinkTimeoutMs;
    for (int attempt = 0; attempt < LINK_MAX_ATTEMPTS; ++attempt) {
        if (!LinkSync(1, true) || !SendDataLong(static_cast<uint32_t>(n))) return false;
        for (int32_t i = 0; i < n; ++i)
            if (!LinkSendDataByte(bytes[i])) return false;
        const uint32_t sum = SumBytes(bytes, n);
        if (!LinkSync(2, false)) return false; // the receiver is gone
        uint32_t theirs = 0xFFFFFFFFu;
        // An unreadable sum counts as a mismatch and leads to a resend. Sync 3 still goes out
        // first, because the receiver waits for it before reading the verdict.
        if (!ReadDataLong(&theirs)) theirs = 0xFFFFFFFFu;
        if (!LinkSync(3, true)) return false;
        if (theirs == sum) return LinkSendDataByte(LINK_ACK);
        if (!LinkSendDataByte(LINK_RESEND)) return false;
    }
    return false;
}

static void ShowLinkStatus(int region, const char* text) {
    PaneRec* pane = PaneAt(region);
    if (!gDisplayOn || pane == nullptr) return;
    FillPane(pane, 15);
    DrawTextOnPane(pane, 4, 6, gColourTable[0], text);
}

// Returns n, or -1 on failure. The buffer may hold part of a packet after a failure, and a resend
// overwrites it from the start.
static int32_t ReceivePacketWithin(uint8_t* buffer, int32_t n, uint32_t timeoutMs) {
    if (n < 0 || (buffer == nullptr && n > 0)) return -1;
    char status[48];
    for (int attempt = 0; attempt < LINK_MAX_ATTEMPTS; ++attempt) {
        // The caller's timeout covers only the wait for the packet to begin; once sync 1 is in,
        // the normal link timeout applies.
        tWaitMs = timeoutMs;
        if (!LinkSync(1, false)) return -1;
        tWaitMs = gLinkTimeoutMs;
        ShowLinkStatus(PANE_MESSAGE, "sync 1");
        uint32_t length = 0;
        if (!ReadDataLong(&length)) {
            ShowLinkStatus(PANE_MESSAGE, "no len");
            // Uses up one attempt and goes back to waiting for sync 1.
            continue;
        }
        snprintf(status, sizeof status, "len received %d", static_cast<int>(length));
        ShowLinkStatus(PANE_MESSAGE, status);
        // The length must be the one the header announced: a packet of any other size cannot
        // be taken in step, so the exchange ends here.
        if (length != static_cast<uint32_t>(n)) return -1;
        bool complete = true;
        uint32_t sum = 0;
        for (int32_t i = 0; i < n && complete; ++i) {
            const int b = LinkReadDataByte();
            if (b < 0)
                complete = false;
            else {
                buffer[i] = static_cast<uint8_t>(b);
                sum += static_cast<uint32_t>(b);
            }
        }
        if (!complete) {
            ShowLinkStatus(PANE_MESSAGE, "no data");
            continue;
        }
        ShowLinkStatus(PANE_MESSAGE, "data received");
        if (!LinkSync(2, true)) return -1;
        ShowLinkStatus(PANE_MESSAGE, "sync 2");
        if (!SendDataLong(sum)) return -1;
        if (!LinkSync(3, false)) return -1;
        ShowLinkStatus(PANE_MESSAGE, "sync 3");
        const int answer = LinkReadDataByte();
        if (answer == LINK_ACK) {
            ShowLinkStatus(PANE_MESSAGE, "done");
            if (PaneRec* pane = PaneAt(PANE_HELP_LINE); pane != nullptr && gDisplayOn) FillPane(pane, 15);
            ShowLinkStatus(PANE_RIGHT_PANEL, "sent data");
            return n;
        }
        if (answer != LINK_RESEND) return -1; // the sender repeats only after 88
    }
    return -1;
}

int32_t ReceiveLinkPacket(void* buffer, int32_t n) {
    return ReceivePacketWithin(static_cast<uint8_t*>(buffer), n, gLinkTimeoutMs);
}

// The check is the sum of kind and count, added as unsigned so that an overflow wraps instead of
// being undefined.
void MakeLinkHeader(int32_t kind, int32_t count, uint8_t header[LINK_HEADER_BYTES]) {
    const LinkHeaderRec rec{kind, count,
                            static_cast<int32_t>(static_cast<uint32_t>(kind) + static_cast<uint32_t>(count))};
    std::memcpy(header, &rec, LINK_HEADER_BYTES);
}

bool SendLinkHeader(int32_t kind, int32_t count) {
    uint8_t header[LINK_HEADER_BYTES];
    MakeLinkHeader(kind, count, header);
    return SendLinkPacket(header, LINK_HEADER_BYTES);
}

bool ReceiveLinkHeader(LinkHeaderRec* header, uint32_t timeoutMs) {
    if (header == nullptr) return false;
    uint8_t bytes[LINK_HEADER_BYTES];
    if (ReceivePacketWithin(bytes, LINK_HEADER_BYTES, timeoutMs) != LINK_HEADER_BYTES) return false;
    LinkHeaderRec rec;
    std::memcpy(&rec, bytes, LINK_HEADER_BYTES);
    // The caller's record is written only after the check matches, so a refused header leaves it
    // unchanged.
    if (static_cast<uint32_t>(rec.check) !=
        static_cast<uint32_t>(rec.kind) + static_cast<uint32_t>(rec.count))
        return false;
    *header = rec;
    return true;
}

// The header goes first because the receiver accepts a packet only at the exact size announced.
bool SendRecBytesToLink(const void* data, int32_t n) {
    return SendLinkHeader(LINK_KIND_BLOCK, n) && SendLinkPacket(data, n);
}

// ---- Receiving and sending a state ----

bool ReceiveLinkBlock(const LinkHeaderRec& header, uint32_t timeoutMs) {
    RecChannelRec* rec = RecChannelAt(REC_CHANNEL_LINK_RECEIVE);
    uint8_t* buffer = RecChannelBuffer(REC_CHANNEL_LINK_RECEIVE);
    if (!rec->open || buffer == nullptr) return false;
    // Worked out in 64 bits and less the end reserve, so a huge count is refused before anything
    // is written to the buffer.
    const int64_t room = static_cast<int64_t>(rec->size) - rec->write - REC_END_RESERVE;
    if (header.count <= 0 || header.count > room) return false;
    if (ReceivePacketWithin(buffer + rec->write, header.count, timeoutMs) != header.count) return false;
    // Moves only after the whole block is in, so a failed block is not counted as channel content.
    rec->write += header.count;
    return true;
}

// Returns LINK_KIND_REPLAY once the state has been replayed, and 0 if the channel cannot be
// opened, a transfer fails or an unknown kind arrives.
int RunLinkReceiveLoop() {
    if (!OpenRecChannel(LINK_RECEIVE_CHANNEL_SIZE, REC_CHANNEL_LINK_RECEIVE, 0)) return 0;
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    SetRecChannelPos(REC_CHANNEL_LINK_RECEIVE, 0, 0);
    int result = 0;
    for (;;) {
        LinkHeaderRec header{};
        // Waits up to ten minutes for a header, since the other station may still be busy with its
        // own stages, but only one minute for a block already announced.
        if (!ReceiveLinkHeader(&header, 600000)) break;
        if (header.kind == LINK_KIND_BLOCK) {
            if (!ReceiveLinkBlock(header, 60000)) break;
        } else if (header.kind == LINK_KIND_REPLAY) {
            ReplayEvents(REC_CHANNEL_LINK_RECEIVE, 100000);
            result = LINK_KIND_REPLAY;
            break;
        } else {
            break;
        }
    }
    SetMouseCursor(nullptr, CURSOR_ARROW);
    return result;
}

// True says that this station has the given role, not that a state arrived; the result of the loop
// is not passed on.
bool ReceiveLinkData(int role) {
    if (gLinkMode == LINK_NONE || gLinkMode != role) return false;
    RunLinkReceiveLoop();
    return true;
}

static void SendLinkStateFrom(int station) {
    if (!OpenRecChannel(LINK_SEND_CHANNEL_SIZE, REC_CHANNEL_LINK_SEND, 0)) return;
    // Set before the channel is enabled, so the snapshot and the events after it find the
    // forwarder in place.
    gRecLinkForwarder = SendRecBytesToLink;
    EnableRecChannel(REC_CHANNEL_LINK_SEND);
    RecordSnapshot();
    // These settings travel inside the scenario block, so they must be stored before that block is
    // recorded below. Only the first station sends them, along with the spent points from which
    // side 1's allowance is computed.
    if (station == LINK_FIRST_STATION) {
        gScenario.recorderSettings[0] = gHumanBuyMode;
        gScenario.recorderSettings[1] = gSideIsComputer[0];
        gScenario.recorderSettings[2] = gSideIsComputer[1];
    }
    RecordEvent(EVENT_BLOCK, REC_BLOCK_SCENARIO);
    if (station == LINK_FIRST_STATION) RecordEvent(EVENT_BLOCK, REC_BLOCK_SPENT);
    DisableRecChannel(REC_CHANNEL_LINK_SEND);
    // Tells the receiver that the state is complete and can be replayed; without it the other loop
    // would keep waiting for a header.
    SendLinkHeader(LINK_KIND_REPLAY, 0);
}

// The result tells RunNewBattle whether the other station takes over the next stages, so it is
// true even if the sending broke off.
bool SendLinkSetup() {
    if (gLinkMode != LINK_FIRST_STATION) return false;
    SendLinkStateFrom(LINK_FIRST_STATION);
    return true;
}

bool SendLinkState() {
    if (gLinkMode != LINK_SECOND_STATION) return false;
    SendLinkStateFrom(LINK_SECOND_STATION);
    return true;
}
