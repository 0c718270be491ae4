// The event recorder: everything a side's turn shows (texts, fire animations, changed records,
// view moves, pane fills, pauses, sounds and whole data blocks) is written as a byte stream into
// that side's channel, so that the other player can watch the turn again (replay.h) and a stream
// can be sent over a link (linkexchange.h).
#pragma once
#include <cstdint>

#include "data/records.h"
#include "platform/gfx.h"

enum : int {
    EVENT_END = 0,
    EVENT_TEXT = 1,
    EVENT_FIRE = 2,
    EVENT_UNIT = 3,
    EVENT_LOCATION = 4,
    EVENT_LEADER = 5,
    EVENT_PANE_REFRESH = 6,
    EVENT_BACKDROP = 7,
    EVENT_VIEW_ORIGIN = 8,
    EVENT_PANE_FILL = 9,
    EVENT_PAUSE = 10,
    EVENT_CENTRE_LOC = 11,
    EVENT_BLOCK = 12,
    EVENT_SOUND = 13,
};

enum : int {
    REC_CHANNEL_SIDE0 = 0,
    REC_CHANNEL_SIDE1 = 1,
    REC_CHANNEL_SNAPSHOT = 2,
    REC_CHANNEL_LINK_SEND = 3,
    REC_CHANNEL_LINK_RECEIVE = 4, // not part of the stored block gRecChannel
    REC_ALL_CHANNELS = 5,
    REC_BLOCK_ENTRIES = 47,
    REC_BLOCK_SCENARIO = 37,
    REC_BLOCK_SPENT = 14,
};
inline constexpr int32_t REC_TURN_CHANNEL_SIZE = 6000000;
// Bytes kept free at the end of a channel for the closing type word 0.
inline constexpr int32_t REC_END_RESERVE = 4;

// One entry of the table of blocks that event 12 copies; the order is the stream format.
struct RecBlockRec {
    void* address;
    int32_t size;
};
extern const RecBlockRec gRecBlockTable[REC_BLOCK_ENTRIES + 1]; // ended by a zero entry

// Defined here as the recorder reads them: the link mode of linkexchange.h (0 none) and the
// impact sound of the current shot (fireanimation.h, 0 = chosen by sprite).
extern int16_t gLinkMode;
extern uint8_t gFireSound;
extern uint8_t gRecorderAllowed; 
extern uint8_t gReplaying; // 1 while a replay runs: nothing is recorded
extern RecChannelRec gLinkReceiveChannel;
// While a link is up, every item written to the link send channel is handed to this sender.
using RecLinkForwarder = bool (*)(const void* data, int32_t n);
extern RecLinkForwarder gRecLinkForwarder;

// Channel 0..4 (4 = the link receive channel), null outside.
RecChannelRec* RecChannelAt(int channel);
uint8_t* RecChannelBuffer(int channel);

// Records one event: the items of the event type in order (types 8 and 2 read the view origin
// and gFireSound themselves). Type 1: pane index, x, y, colour, text; 2: seven fire arguments;
// 3, 4, 5, 11: slot; 6: pane index; 7: region, frame, flag; 9: pane index, colour; 10: ms;
// 12: block entry; 13: sound. An event goes into a channel whole or not at all: the first
// event that does not fit stops that channel. Always 0.
int RecordEvent(int type, ...);

bool OpenRecChannel(int32_t size, int channel, int recording);
void CloseRecChannel(int channel);
void EnableRecChannel(int channel);
void DisableRecChannel(int channel);
void SetRecChannelPos(int channel, int32_t write, int32_t read); // negative keeps a position
bool IsAnyChannelRecording();

// One item to every recording channel; a channel without room for it (and the closing word)
// stops recording and keeps its position.
void WriteRecBytes(const void* data, int32_t n);
void WriteRecLong(int32_t v);
void WriteRecWord(int v);
void WriteRecByte(int v);
void WriteRecString(const char* text);
void WriteRecUnit(int slot);
void WriteRecLocation(int slot);
void WriteRecLeader(int slot);
void WriteRecBlock(int entry);

void RecordSnapshot();
void StartTurnRecording(int side);
// The screen side of the recording (text and pane hooks, pane fills, battle sounds):
// ui/recordscreen.h.
