// The computer's awareness on a full battle: 2 x 500 units on a 160 x 200 map. For each unit of
// side 0 the three nearest-enemy queries and the target choice, as one turn's sweep asks them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "rules/fire/enemyawareness.h"
#include "ai/targetchoice.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/ranges.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace {

// Two sides of 500 on open ground, each in its own 95-column half with a band of contact in the
// middle; about one pair in fifty of units within 25 hexes sees each other.
void PrepareBattle() {
    ResetGameState();
    gDisplayOn = 0;
    gMaxX = 160;
    gMaxY = 200;
    SeedRandom(91);
    gScenario.turn = 3;
    gScenario.length = 20;
    gScenario.year = 85;
    gScenario.visibility = 25;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        gScenario.vhX[i] = gScenario.vhY[i] = NO_VICTORY_HEX;
    gPref[PREF_HIT0] = gPref[PREF_HIT1] = 100;
    gComputerSide = 2;
    static const int kRanges[] = {20, 5, 10};
    for (int w = 1; w <= 3; ++w) {
        WeaponRec& rec = gWeapon[w];
        rec = WeaponRec{};
        rec.key = w;
        rec.weaponClass = static_cast<uint8_t>(w);
        rec.warhead = static_cast<uint8_t>(w == 1 ? 4 : 1);
        rec.pen[0] = rec.pen[1] = static_cast<uint8_t>(w == 1 ? 18 : 2);
        rec.kill[0] = 6;
        rec.accuracy = 12;
        rec.maxRange = static_cast<uint8_t>(kRanges[w - 1]);
        rec.inUse = 1;
    }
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
        unit.hasCrew = unit.isVehicle != 0 || cls == 6 ? 1 : 0;
        unit.men = 4;
        unit.size = 2;
        unit.experience = static_cast<uint8_t>(40 + RandomBelow(50));
        unit.speed = 12;
        unit.rateOfFire = 8;
        unit.target = -1;
        unit.formation = static_cast<int16_t>(n / 10);
        unit.weapon[0] = static_cast<int16_t>(unit.isVehicle ? 1 : 2);
        unit.weapon[1] = 3;
        for (int s = 0; s < 2; ++s) {
            unit.weaponActive[s] = 1;
            unit.ammo[s][0] = unit.ammo[s][1] = 20;
        }
        if (unit.isVehicle)
            for (auto& plate : unit.armour)
                plate[1] = static_cast<uint8_t>(5 + RandomBelow(10));
        if (u + 1 > gUnitCount) gUnitCount = static_cast<int16_t>(u + 1);
        LocRec& loc = gLoc[u];
        loc.icon = 1;
        loc.icon2 = -1;
        loc.side = static_cast<int16_t>(side);
        loc.hidden = static_cast<uint8_t>(RandomBelow(3) == 0 ? 1 : 0);
        const int x = side == 0 ? 1 + RandomBelow(95) : 64 + RandomBelow(95);
        PlaceLoc(u, x, 1 + RandomBelow(198));
    }
    for (int a = 0; a < gUnitCount; ++a)
        for (int b = 0; b < gUnitCount; ++b)
            if (gUnit[a].side != gUnit[b].side && UnitDistance(a, b) < 25 && RandomBelow(50) == 0)
                LosAt(a, b) = 1;
}

// The questions of one sweep for every unit of side 0; the target choice when asked.
long AskSideZero(bool chooseTargets) {
    long sum = 0;
    for (int u = 0; u < gUnitCount; ++u) {
        if (gUnit[u].side != 0) continue;
        int16_t seen = -1;
        sum += NearestEnemyRange(u) + FindNearestEnemy(u, &seen) + CountSpottedEnemies(u);
        if (chooseTargets) sum += ChooseComputerTarget(u, 9);
    }
    return sum;
}

void BM_AwarenessAndTargetChoice(benchmark::State& state) {
    PrepareBattle();
    for (auto _ : state)
        benchmark::DoNotOptimize(AskSideZero(true));
}
BENCHMARK(BM_AwarenessAndTargetChoice)->Unit(benchmark::kMillisecond);

void BM_NearestEnemyQueries(benchmark::State& state) {
    PrepareBattle();
    for (auto _ : state)
        benchmark::DoNotOptimize(AskSideZero(false));
}
BENCHMARK(BM_NearestEnemyQueries)->Unit(benchmark::kMillisecond);

} // namespace
