// Spotting update speed on a full battle: 2 x 500 units on a 160 x 200 map of woods, buildings,
// hills and smoke at visibility 20. A full update gives every unit its own look
// (UpdateSpotting(u, 3, 1) for all 1,000 units); a step update is one unit's mode-1 update after
// it moved one hex, with the opportunity fire it draws (the fire order itself fires nothing yet).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace {

int BenchWeapon(int w, int weaponClass, int warhead, int pen, int maxRange) {
    WeaponRec& rec = gWeapon[w];
    rec = WeaponRec{};
    rec.key = w;
    rec.weaponClass = static_cast<uint8_t>(weaponClass);
    rec.warhead = static_cast<uint8_t>(warhead);
    rec.pen[0] = static_cast<uint8_t>(pen / 2);
    rec.pen[1] = static_cast<uint8_t>(pen);
    rec.kill[0] = static_cast<uint8_t>(warhead + 2);
    rec.accuracy = 12;
    rec.maxRange = static_cast<uint8_t>(maxRange);
    rec.inUse = 1;
    return w;
}

void PrepareBattle() {
    ResetGameState();
    gDisplayOn = 0;
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(77);
    for (int x = 0; x < MAP_STORE_X; ++x) {
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            BlockRec& b = BlockAt(x, y);
            b = BlockRec{};
            const int cell = (x / 20) * 10 + y / 20; // rolling hills in blocks of 20 hexes
            b.height = static_cast<int16_t>((cell * 7) % 13 + RandomBelow(3));
            const int r = RandomBelow(100);
            if (r < 20) {
                b.flags = HEX_TREES;
                b.obstacle = static_cast<int16_t>(b.height + 8);
                b.density = static_cast<int16_t>(4 + RandomBelow(6));
            } else if (r < 25) {
                b.flags = HEX_BUILDING;
                b.obstacle = static_cast<int16_t>(b.height + 10);
                b.density = static_cast<int16_t>(10 + RandomBelow(20));
            }
            if (RandomBelow(100) < 3) b.smoke = static_cast<uint8_t>(RandomBelow(60));
        }
    }
    gScenario.visibility = 20;
    gScenario.turn = 3;
    gScenario.year = 85;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = gScenario.vhY[i] = NO_VICTORY_HEX;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    gPref[PREF_HIDDEN_FIRE] = 1;
    gPref[PREF_HIT0] = gPref[PREF_HIT1] = 100;
    gPref[PREF_MOVE_SHOOT] = 1;
    gComputerSide = 2;
    const int gun = BenchWeapon(1, 2, 4, 20, 20);
    const int rifle = BenchWeapon(2, 1, 1, 1, 5);
    const int mg = BenchWeapon(3, 5, 1, 2, 10);
    static const int kClasses[] = {13, 13, 1, 1, 1, 4, 27, 25, 6, 58};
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
        unit.speed = 12;
        unit.fireRange = 15;
        unit.rateOfFire = 8;
        unit.target = -1;
        unit.formation = static_cast<int16_t>(n / 10);
        unit.hullAngle = unit.turretAngle = static_cast<int16_t>(RandomBelow(360));
        unit.weapon[0] = static_cast<int16_t>(unit.isVehicle ? gun : rifle);
        unit.weapon[1] = static_cast<int16_t>(mg);
        for (int s = 0; s < 2; ++s) {
            unit.weaponActive[s] = 1;
            unit.ammo[s][0] = unit.ammo[s][1] = 20;
        }
        if (unit.isVehicle)
            for (auto& row : unit.armour)
                row[1] = static_cast<uint8_t>(5 + RandomBelow(10));
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
        LocRec& loc = gLoc[u];
        loc.icon = 1;
        loc.icon2 = -1;
        loc.side = static_cast<int16_t>(side);
        loc.hidden = 1;
        // Each side holds its own half of the map, with a band of contact in the middle.
        const int x = side == 0 ? 1 + RandomBelow(95) : 64 + RandomBelow(95);
        PlaceLoc(u, x, 1 + RandomBelow(198));
    }
}

void BM_FullSpottingUpdate(benchmark::State& state) {
    PrepareBattle();
    for (int u = 0; u < gUnitCount; ++u) // a first look reveals what is in sight
        UpdateSpotting(u, 3, 1);
    for (auto _ : state) {
        for (int u = 0; u < gUnitCount; ++u)
            UpdateSpotting(u, 3, 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * gUnitCount);
    long long seen = 0;
    for (int i = 0; i < MAX_UNITS * MAX_UNITS; ++i)
        seen += gLosList[i];
    state.counters["pairsSeen"] = static_cast<double>(seen);
}
BENCHMARK(BM_FullSpottingUpdate)->Unit(benchmark::kMillisecond);

void BM_StepSpottingUpdate(benchmark::State& state) {
    PrepareBattle();
    for (int u = 0; u < gUnitCount; ++u)
        UpdateSpotting(u, 3, 1);
    int mover = 0, step = 0;
    for (auto _ : state) {
        // A unit near the contact band steps back and forth along its row.
        const LocRec& loc = gLoc[mover];
        PlaceLoc(mover, loc.x + ((step & 1) ? -1 : 1), loc.y);
        gUnit[mover].hexesMoved = static_cast<uint8_t>(1 + (step & 3));
        UpdateSpotting(mover, 1, 0);
        ++step;
        if ((step & 7) == 0) mover = (mover + 2) % 200;
    }
}
BENCHMARK(BM_StepSpottingUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
