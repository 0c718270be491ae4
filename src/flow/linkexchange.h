// Link turn exchange: the state of a battle travels between two stations as recorder events,
// each item one link packet. A packet is framed by sync bytes, every data byte travels as two
// nibble bytes, and the receiver answers the sum of what it read; the sender repeats a packet
// whose sum differs. Under the protocol lies a byte transport (LinkPort). No screen starts
// link play: gLinkMode stays 0 in every game.
#pragma once
#include "data/recorder.h"
#include <cstdint>


enum : int {
    LINK_NONE = 0,
    LINK_FIRST_STATION = 1,
    LINK_SECOND_STATION = 2,
    LINK_KIND_END = 0,
    LINK_KIND_BLOCK = 1,
    LINK_KIND_REPLAY = 4,
    LINK_HEADER_BYTES = 12,
    LINK_ACK = 77,
    LINK_RESEND = 88,
    LINK_SYNC_BASE = 0x80,
    LINK_MAX_ATTEMPTS = 5,
};
inline constexpr int32_t LINK_SEND_CHANNEL_SIZE = 65536;      // one event at a time
inline constexpr int32_t LINK_RECEIVE_CHANNEL_SIZE = 2000000; // a snapshot and the battle header

// The byte transport: readByte answers the next byte 0..255 within the time-out, or a negative
// value; sendBytes answers whether every byte went out.
struct LinkPort {
    void* context;
    int (*readByte)(void* context, uint32_t timeoutMs);
    bool (*sendBytes)(void* context, const uint8_t* data, int n);
};

struct LinkHeaderRec {
    int32_t kind;
    int32_t count;
    int32_t check; // kind + count
};
static_assert(sizeof(LinkHeaderRec) == LINK_HEADER_BYTES);

// gLinkMode (ui/recorder.h): 0 no link, 1 first station, 2 second station.
extern uint32_t gLinkTimeoutMs; // each wait of a packet exchange

// The port the link calls of this thread use (null: none, every call fails).
void SetLinkPort(const LinkPort* port);
// A port over a byte-link handle of the platform layer (context holds the handle).
LinkPort MakeByteLinkPort(int* handle);

bool ReceiveLinkData(int role);
bool SendLinkSetup();
bool SendLinkState();
int RunLinkReceiveLoop();
bool ReceiveLinkBlock(const LinkHeaderRec& header, uint32_t timeoutMs);
bool SendRecBytesToLink(const void* data, int32_t n);
bool SendLinkHeader(int32_t kind, int32_t count);
void MakeLinkHeader(int32_t kind, int32_t count, uint8_t header[LINK_HEADER_BYTES]);
bool SendLinkPacket(const void* data, int32_t n);
// The number of data bytes read into the buffer, -1 when no packet of n bytes arrived.
int32_t ReceiveLinkPacket(void* buffer, int32_t n);
// A header within the time-out whose check word is right.
bool ReceiveLinkHeader(LinkHeaderRec* header, uint32_t timeoutMs);

bool LinkSync(int n, bool send);
bool LinkSendSyncByte(int b);
bool LinkSendDataByte(int b);
int LinkReadByte();     // 0..255, negative on failure
int LinkReadDataByte(); // 0..255, negative on failure
