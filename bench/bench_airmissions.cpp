// Speed of the attack run's searches on a full battle: 2 x 500 units on a 160 x 200 map with
// woods and buildings. ChooseAirAimHex scores every unit with two force counts each (target under
// 20 ms); UpdateAircraftSpotting runs at every step of a run (target under 0.5 ms).
#include <benchmark/benchmark.h>

#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/support/airmissions.h"
#include "ui/screen.h"

namespace {

// Builds one battle from a fixed seed and times two air searches on it. PrepareAirBattle fills the
// terrain, unit and location tables, then PlaceAttacker turns the unit in slot 0 into the
// aircraft, so it has to run second. The timed calls read and change these shared global tables,
// and both benchmarks start from the same ground and forces. The setup stays outside the timed
// loops.
void PrepareAirBattle() {
    ResetGameState();
    gDisplayOn = 0;
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(31);
    for (int x = 0; x < MAP_STORE_X; ++x)
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            BlockRec& b = BlockAt(x, y);
            b = BlockRec{};
            b.height = static_cast<int16_t>(RandomBelow(6));
            const int r = RandomBelow(100);
            // One roll decides the cover: 0 to 19 gives trees, 20 to 24 a building, and the other
            // 75 in a hundred stay open. The obstacle is an absolute height, so trees on ground of
            // height 3 reach 11.
            if (r < 20) {
                b.flags = HEX_TREES;
                b.obstacle = static_cast<int16_t>(b.height + 8);
                b.density = static_cast<int16_t>(4 + RandomBelow(6));
            } else if (r < 25) {
                b.flags = HEX_BUILDING;
                b.obstacle = static_cast<int16_t>(b.height + 10);
                b.density = static_cast<int16_t>(10 + RandomBelow(20));
            }
        }
    gScenario.visibility = 20;
    gScenario.turn = 3;
    gComputerSide = 2;
    static const int kClasses[] = {13, 13, 1, 1, 1, 4, 27, 9, 6, 58};
    for (int n = 0; n < 1000; ++n) {
        const int side = n % 2;
        const int u = AllocateUnit(side);
        UnitRec& unit = gUnit[u];
        const int cls = kClasses[RandomBelow(10)];
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(side);
        unit.unitClass = static_cast<uint8_t>(cls);
        unit.moveClass = gClassMobility[cls];
        unit.isVehicle = unit.moveClass != MOVE_FOOT ? 1 : 0;
        unit.men = 4;
        unit.size = static_cast<uint8_t>(1 + RandomBelow(4));
        unit.experience = static_cast<uint8_t>(40 + RandomBelow(50));
        unit.hexesMoved = static_cast<uint8_t>(RandomBelow(12));
        unit.target = -1;
        // Keeps the count one past the highest slot in use, whatever order the slots are handed
        // out in.
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
        LocRec& loc = gLoc[u];
        loc.side = static_cast<int16_t>(side);
        loc.hidden = static_cast<uint8_t>(RandomBelow(2));
        // Side 0 gets columns 1 to 95 and side 1 columns 64 to 158, so the two mix in columns 64
        // to 95.
        const int x = side == 0 ? 1 + RandomBelow(95) : 64 + RandomBelow(95);
        PlaceLoc(u, x, 1 + RandomBelow(198));
    }
}

// A fighter-bomber of side 0 over the contact band, ordered at its middle.
int PlaceAttacker() {
    // Slot 0 was filled by PrepareAirBattle. Fields not set here, such as side and experience,
    // keep the values from there.
    const int u = 0;
    UnitRec& a = gUnit[u];
    a.unitClass = 44;
    a.moveClass = MOVE_AIR;
    a.isAir = 1;
    a.isVehicle = 1;
    a.offMapNow = 0;
    a.targetX = 80;
    a.targetY = 100;
    a.spotter = -1;
    a.hullAngle = 0;
    PlaceLoc(u, 70, 100);
    gLoc[u].height = 120;
    return u;
}

void BM_ChooseAirAimHex(benchmark::State& state) {
    PrepareAirBattle();
    const int u = PlaceAttacker();
    for (auto _ : state) {
        // The aim hex is put back each time so that every iteration searches from the same order,
        // not from the last result.
        gUnit[u].targetX = 80;
        gUnit[u].targetY = 100;
        ChooseAirAimHex(u);
        benchmark::DoNotOptimize(gUnit[u].targetX);
    }
}
BENCHMARK(BM_ChooseAirAimHex)->Unit(benchmark::kMillisecond);

void BM_UpdateAircraftSpotting(benchmark::State& state) {
    PrepareAirBattle();
    const int u = PlaceAttacker();
    int step = 0;
    for (auto _ : state) {
        // The aircraft cycles through columns 70 to 77: step 7 puts it at 77 and step 8 back at
        // 70. The move itself is part of the measured time.
        PlaceLoc(u, 70 + (step++ & 7), 100);
        UpdateAircraftSpotting(u);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateAircraftSpotting)->Unit(benchmark::kMicrosecond);

} // namespace
