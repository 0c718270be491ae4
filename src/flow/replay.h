// Replay: carries out the events of a recorder stream again (texts, fire animations, records,
// view moves, pane fills, pauses, sounds). Streams come from the other player, so every event
// is read whole and checked before anything of it is done; a damaged stream ends the replay.
#pragma once
#include <cstdint>

// Called after each event carried out, with the event type and its first two items (text
// events: pane and the drawn text's length), so that a screen or test can follow a replay.
using ReplayEventHook = void (*)(int type, int32_t item0, int32_t item1);
ReplayEventHook SetReplayEventHook(ReplayEventHook hook); // returns the previous hook

// Events carried out, at most n; 0 for a channel that is not open.
int16_t ReplayEvents(int channel, int32_t n);
// True when an event was carried out; false at the end of what was written, at a type word 0
// (the read position then stays after it), or at a damaged event (the rest is dropped).
bool ReplayOneEvent(int channel);

// Bounded by the channel's write position: false (and nothing read) past it.
bool ReadRecBytes(int channel, void* destination, int32_t n);
bool ReadRecLong(int channel, int32_t* v);
bool ReadRecWord(int channel, int16_t* v);
bool ReadRecByte(int channel, uint8_t* v);

// The orders phase's replay of the other side's last turn: shows that turn from its start,
// then puts the present unit, location and leader tables back exactly as they were. False
// when there is nothing to replay or no room for the copy of the present state.
bool ReplayLastTurn(int side);
