// The computer's support fire on a full battle: 2 x 500 units on a 160 x 200 map. Fifty
// observers of side 0 each score every enemy as an artillery target (two force counts per enemy,
// kept in the memo while nothing moves) and call their fire; then the running bombardments are
// shifted.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/artilleryorders.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/screen.h"

namespace {

// Sets up a seeded battle once, then times repeated rounds of support fire on it. Each round goes
// through SupportFire, which clears the old fire orders, lets the observers plan, shifts the
// bombardments and counts the resulting orders. The unit tables are shared by all rounds and not
// rebuilt between them, so the clearing at the start of a round is what makes the observers plan
// afresh.
void PrepareBattle() {
    ResetGameState();
    gDisplayOn = 0;
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(57);
    gScenario.turn = 4;
    gScenario.length = 20;
    gScenario.year = 85;
    gScenario.mapEdge[1] = 1;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = gScenario.vhY[i] = NO_VICTORY_HEX;
    gComputerSide = 3;
    WeaponRec& tube = gWeapon[1];
    tube = WeaponRec{};
    tube.key = 1;
    tube.weaponClass = 1;
    tube.maxRange = 90;
    tube.inUse = 1;
    // Class 63, the one SupportFire picks as observers, is one entry in ten, which gives about 50
    // of them among the 500 units of side 0.
    static const int kClasses[] = {13, 1, 1, 1, 4, 27, 25, 5, 63, 9};
    for (int n = 0; n < 1000; ++n) {
        const int side = n % 2;
        const int u = AllocateUnit(side);
        UnitRec& unit = gUnit[u];
        const int cls = kClasses[RandomBelow(10)];
        unit.inUse = 1;
        unit.side = static_cast<uint8_t>(side);
        unit.unitClass = static_cast<uint8_t>(cls);
        unit.moveClass = gClassMobility[cls];
        unit.men = 4;
        unit.target = -1;
        unit.spotter = -1;
        unit.formation = static_cast<int16_t>(n / 10);
        unit.weapon[0] = 1;
        unit.ammo[0][0] = 20;
        unit.armour[6][0] = 5;
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
        LocRec& loc = gLoc[u];
        loc.icon = 1;
        loc.icon2 = -1;
        loc.side = static_cast<int16_t>(side);
        const int x = side == 0 ? 1 + RandomBelow(95) : 64 + RandomBelow(95);
        PlaceLoc(u, x, 1 + RandomBelow(198));
    }
    for (int f = 0; f < MAX_FORMS; ++f)
        gFormCon[f] = 1;
}

// Plays one round and returns the number of units left with a fire order, which gives the
// benchmark a result that depends on the work.
long SupportFire() {
    for (int u = 0; u < gUnitCount; ++u) {
        gUnit[u].bombardCount = 0;
        // Only side 0 loses its targets, since only its observers plan here; the bombardment
        // counts are cleared for both sides.
        if (gUnit[u].side == 0) gUnit[u].target = -1;
    }
    int observers = 0;
    // The scan goes in slot order and ends at the fiftieth observer, or at the last unit if there
    // are fewer.
    for (int u = 0; u < gUnitCount && observers < 50; ++u)
        if (gUnit[u].side == 0 && gUnit[u].unitClass == 63) {
            PlanArtilleryFire(u);
            ++observers;
        }
    ShiftBombardments(0);
    long orders = 0;
    // Counted after the shift, so the sum reflects the final orders. Values up to 1000, including
    // the -1 of a unit without a target, do not count.
    for (int u = 0; u < gUnitCount; ++u)
        orders += gUnit[u].target > 1000 ? 1 : 0;
    return orders;
}

void BM_SupportFireOfFiftyObservers(benchmark::State& state) {
    PrepareBattle();
    for (auto _ : state)
        benchmark::DoNotOptimize(SupportFire());
}
BENCHMARK(BM_SupportFireOfFiftyObservers)->Unit(benchmark::kMillisecond);

} // namespace
