// Recorder speed: the snapshot that starts every recorded turn of a full battle (1000 units with
// their locations and leaders), and replaying it, which the other player's replay does first.
#include <benchmark/benchmark.h>

#include "data/recorder.h"
#include "flow/replay.h"
#include "data/gamestate.h"
#include "data/arena.h"
#include "ui/screen.h"

namespace {

// Fills every unit slot, so the snapshot has the largest number of units to handle.
void SetUpFullBattle() {
    InitArena(20000000);
    ResetGameState();
    gMaxX = 160;
    gMaxY = 200;
    gDisplayOn = 0;
    for (int u = 0; u < MAX_UNITS; ++u) {
        gUnit[u].inUse = 1;
        gUnit[u].formation = 0;
        // Slot 0 holds a real unit, so a link to no unit has to be -1.
        gUnit[u].leader = gUnit[u].carrier = gUnit[u].passenger = gUnit[u].crewOf = -1;
        gUnit[u].transportPartner = gUnit[u].spotter = gUnit[u].target = -1;
        // Units fill the map row by row, 160 to a row: unit 170 stands at x 10, y 1.
        gLoc[u].x = static_cast<int16_t>(u % 160);
        gLoc[u].y = static_cast<int16_t>(u / 160);
        gLoc[u].icon = 100;
        gLeader[u].inUse = 1;
    }
    gUnitCount = MAX_UNITS;
}

void TearDownFullBattle() {
    // The channels are closed while the arena still exists, and it is released last.
    for (int c = 0; c < REC_ALL_CHANNELS; ++c)
        CloseRecChannel(c);
    ReleaseArena();
}

void RecordTurnSnapshot(benchmark::State& state) {
    SetUpFullBattle();
    OpenRecChannel(REC_TURN_CHANNEL_SIZE, 0, 1);
    for (auto _ : state) {
        // Going back to the start makes each pass write over the last snapshot instead of adding
        // another behind it.
        SetRecChannelPos(0, 0, 0);
        RecordSnapshot();
        benchmark::DoNotOptimize(gRecChannel[0].write);
    }
    TearDownFullBattle();
}
BENCHMARK(RecordTurnSnapshot);

void ReplayTurnSnapshot(benchmark::State& state) {
    SetUpFullBattle();
    OpenRecChannel(REC_TURN_CHANNEL_SIZE, 0, 1);
    // Recorded once ahead of the loop, so the timing covers the replay alone.
    RecordSnapshot();
    DisableRecChannel(0);
    for (auto _ : state) {
        SetRecChannelPos(0, -1, 0);
        benchmark::DoNotOptimize(ReplayEvents(0, REC_TURN_CHANNEL_SIZE));
    }
    TearDownFullBattle();
}
BENCHMARK(ReplayTurnSnapshot);

} // namespace
