// The computer's turn for a side of 500 units against 500 on a generated 160 x 200 map of mixed
// country (target: a whole turn under 1 s on one core). Both forces are bought and deployed by
// the computer and the battle is played to turn 5 once, with the display off; every iteration
// starts from that saved state and seed. Besides the whole turn, each phase runs alone from the
// same state, so the rows show where the time goes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "ai/focalpoint.h"
#include "ai/forcebuy.h"
#include "ai/movesweeps.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "frontend/startplacement.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "data/orderstate.h"
#include "flow/turnend.h"
#include "ui/screen.h"

namespace {

// Plays one battle up to turn 5, keeps a byte copy of its tables and times the computer's turn and
// its phases from that copy. Whichever benchmark runs first pays for PrepareBattle, outside its
// timed loop; the later ones find the copy ready. RunPhase then restores the copy with the clock
// stopped before each timed call, so a phase run alone does not see the effects of the phases that
// precede it in a real turn.
constexpr int kNation = 12;
constexpr uint32_t kTurnSeed = 77;

// The tables a turn reads and writes, saved once and put back before every iteration.
struct SavedBattle {
    std::vector<uint8_t> bytes;
    bool ready = false;
};
SavedBattle gSaved;

// Saving and restoring both walk this list, so the order here is the layout of the saved bytes:
// gLoc starts at offset sizeof gUnit, gForm after that. No sizes or names are stored. Each entry
// must be a real array or object, as sizeof on a pointer would copy only a few bytes. A table that
// a turn changes must be listed here, or its changes carry over into the next iteration.
template <class F> void ForEachBlock(F f) {
    f(gUnit, sizeof gUnit);
    f(gLoc, sizeof gLoc);
    f(gForm, sizeof gForm);
    f(gFormCon, sizeof gFormCon);
    f(gWay, sizeof gWay);
    f(gLeader, sizeof gLeader);
    f(gBlock, sizeof gBlock);
    f(gSmoke, sizeof gSmoke);
    f(gMine, sizeof gMine);
    f(gMineDetect, sizeof gMineDetect);
    f(gWire, sizeof gWire);
    f(gDragon, sizeof gDragon);
    f(gUnitsInHex, sizeof gUnitsInHex);
    f(gLosList, sizeof gLosList);
    f(&gExtraBlock, sizeof gExtraBlock);
    f(&gScenario, sizeof gScenario);
    f(&gUnitCount, sizeof gUnitCount);
    f(gFocalX, sizeof gFocalX);
    f(gFocalY, sizeof gFocalY);
}

void SaveBattle() {
    gSaved.bytes.clear();
    ForEachBlock([](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        gSaved.bytes.insert(gSaved.bytes.end(), b, b + n);
    });
    gSaved.ready = true;
}

// Copies the bytes back in list order, with the offset growing by each block's size. It needs a
// filled copy, so PrepareBattle must have run.
void RestoreBattle() {
    size_t at = 0;
    ForEachBlock([&at](void* p, size_t n) {
        std::memcpy(p, gSaved.bytes.data() + at, n);
        at += n;
    });
    // The side under orders and the random generator are not in the list, so they are set by hand;
    // the fixed seed lets each iteration draw the same numbers.
    gOrdersSide = 0;
    SeedRandom(kTurnSeed);
}

void PrepareBattle() {
    // The battle is built once per process, and this return comes before the folder is changed, so
    // nothing needs putting back.
    if (gSaved.ready) return;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(ZK_BENCH_GAME_DIR);
    ResetGameState();
    ForgetOobFile();
    ResetForceBuyServices();
    ResetPurchaseState();
    ResetTerrainTypeTable();
    ResetLocationSettings();
    ResetFocalPoints();
    gDisplayOn = 0;
    gRiverWidthPreset = -1;
    gMaxX = MAP_STORE_X;
    gMaxY = MAP_STORE_Y;
    const int climate = gLocationInfo[0].climate;
    // A reference, so every write through s changes gScenario itself.
    ScenarioRec& s = gScenario;
    s.location = 0;
    s.month = 6;
    s.year = 85;
    s.length = 30;
    s.visibility = 30;
    s.climate = static_cast<uint8_t>(climate == 0 ? 0 : 1);
    s.zone = static_cast<uint8_t>(climate == 0 ? 0 : (climate == 1 ? 3 : 2));
    s.mission[0] = MISSION_ASSAULT;
    s.mission[1] = MISSION_DEFEND;
    s.mapEdge[0] = 0;
    s.mapEdge[1] = 1;
    s.nation[0] = s.nation[1] = kNation;
    gComputerSide = 3;
    gCompDeploy[0] = gCompDeploy[1] = 1;
    SeedRandom(5);
    GenerateMapFromPreset(0);
    for (int side = 0; side < 2; ++side) {
        gAllowed = 400000;
        gSpent = 0;
        gMineBuy = 0;
        BuyForceFromPickLists(side, kNation);
        // Each side's mine purchase is stored before gMineBuy is zeroed for the next buyer.
        gMineBuy2[side] = gMineBuy;
    }
    gMineBuy = 0;
    PlaceUnitsAtStart(-1);
    // Side 1, which has the defend mission, deploys before the attacker.
    AutoDeploySide(1);
    AutoDeploySide(0);
    RunTurnEndPhase(0);
    RunTurnEndPhase(1);
    // Turns 1 to 4 are played in full by both sides, each followed by its own turn end.
    for (int turn = 1; turn < 5; ++turn) {
        s.turn = static_cast<uint8_t>(turn);
        for (int side = 0; side < 2; ++side) {
            RunComputerTurn(side);
            RunTurnEndPhase(side);
        }
    }
    // Must come before SaveBattle, because the turn number is part of the saved gScenario.
    s.turn = 5;
    SaveBattle();
    std::filesystem::current_path(previous);
}

template <class Phase> void RunPhase(benchmark::State& state, Phase phase) {
    PrepareBattle();
    for (auto _ : state) {
        state.PauseTiming();
        RestoreBattle();
        state.ResumeTiming();
        phase();
        benchmark::ClobberMemory();
    }
    // Counted after the last iteration without another restore, so the numbers show the forces as
    // that phase left them.
    state.counters["units0"] = CountUnits(0);
    state.counters["units1"] = CountUnits(1);
}

void WholeTurn(benchmark::State& state) {
    RunPhase(state, [] { RunComputerTurn(0); });
}
void FirePassOne(benchmark::State& state) {
    RunPhase(state, [] { RunFirePass(0, 1, MISSION_ASSAULT); });
}
void FirePassThree(benchmark::State& state) {
    RunPhase(state, [] { RunFirePass(0, 3, MISSION_ASSAULT); });
}
void MovementSweeps(benchmark::State& state) {
    RunPhase(state, [] { RunMovementSweeps(0, 3); });
}
// Times four short steps as one row; the pairing is called twice and both calls count.
void LookAroundDemolitionsAndPairing(benchmark::State& state) {
    RunPhase(state, [] {
        SuppressedUnitsLookAround(0);
        FireDemolitionCharges(0);
        PairTransports(0);
        PairTransports(0);
    });
}
void FocalPoint(benchmark::State& state) {
    RunPhase(state, [] { ComputeFocalPoint(0); });
}

} // namespace

BENCHMARK(WholeTurn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirePassOne)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FirePassThree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MovementSweeps)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LookAroundDemolitionsAndPairing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FocalPoint)->Unit(benchmark::kMillisecond)->Iterations(3);
