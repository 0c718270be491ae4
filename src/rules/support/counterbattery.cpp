// Counter-battery fire: finding an enemy battery that fired, the weight of fire laid on it, the
// hits it takes, its guns and men lost, and its destruction.
#include "rules/support/counterbattery.h"

#include <array>

#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/destroy.h"
#include "rules/fire/morale.h"
#include "data/weaponclasses.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// At the end of a side's turn, its idle off-map batteries of the eligible classes can each search
// once for an enemy battery that fired. FireCounterBattery turns experience, capability, turn
// number and artySupport into a chance, FindFiredBattery rolls against it for the enemy units in
// index order, and LayWeightOfFire spends rounds for a weight that is diced into hits. ResolveHits
// then applies them one by one. All state is in the global unit records, so what one battery does
// is seen by the next in the loop. The weaponFired counters must still hold the turn's fire when
// this runs, because they give a battery away.
inline constexpr int kNations = 100;
inline constexpr int kBands = 8;
using CapabilityTable = std::array<std::array<uint8_t, kBands>, kNations>;

// The capability of every nation by period: the named armies by their history; the rest run 1, 1,
// 2, 2, 2 and then rise to 2..5 in the late bands.
constexpr CapabilityTable MakeCapabilityTable() {
    CapabilityTable t{};
    for (int n = 0; n < kNations; ++n) {
        const int late = n % 4; // 0..3
        // Example: nation 3 has late 3 and gets 1, 1, 2, 2, 2, 3, 5, 5, while nation 6 has late 2
        // and gets 1, 1, 2, 2, 2, 3, 4, 5. The late < 3 test in the last band keeps the generated
        // rows at 5 or below.
        t[n] = {1,
                1,
                2,
                2,
                2,
                static_cast<uint8_t>(2 + (late > 1 ? 1 : 0)),
                static_cast<uint8_t>(2 + late),
                static_cast<uint8_t>(2 + late + (late < 3 ? 1 : 0))};
    }
    // These rows replace generated ones, so they have to follow the loop.
    t[0] = {2, 3, 4, 4, 5, 5, 5, 5};
    for (int n : {7, 13, 15})
        t[n] = {2, 3, 4, 5, 4, 5, 6, 6};
    t[12] = {2, 3, 3, 4, 4, 5, 6, 6};
    t[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    t[14] = {0, 1, 1, 2, 2, 3, 4, 4};
    t[22] = {1, 1, 1, 1, 1, 1, 1, 1};
    return t;
}
constexpr CapabilityTable kCapability = MakeCapabilityTable();

// Takes the year counted from 1900, so 1944 is 44 and falls in band 4. Anything below 39 gives 0
// and anything above 89 gives 7, which keeps the result a valid column of the table.
int YearBand(int year) {
    if (year < 39) return 0;
    if (year <= 40) return 1;
    if (year == 41) return 2;
    if (year <= 43) return 3;
    if (year <= 69) return 4;
    if (year <= 79) return 5;
    if (year <= 89) return 6;
    return 7;
}

bool IsCounterBatteryClass(int c) {
    return IsClassIn(c, {10, 155, 156, 31});
}

// The -1 for a slot without a weapon lets the caller tell it from a real range of 0.
int SlotRange(const UnitRec& u, int slot) {
    return IsWeaponSlot(u.weapon[slot]) ? gWeapon[u.weapon[slot]].maxRange : -1;
}

// The first enemy off-map battery that fired with its first slot this turn and is found.
int FindFiredBattery(int u, int side, int chance) {
    const int reach = SlotRange(gUnit[u], 0);
    for (int v = 0; v < UnitLoopCount(); ++v) {
        const UnitRec& e = gUnit[v];
        if (!e.inUse || e.isOffMapKind == 0 || e.isAir != 0 || gLoc[v].side == side ||
            e.weaponFired[0] == 0 || (e.status != UNIT_READY && e.status != UNIT_PINNED))
            continue;
        // Each candidate gets its own roll, and heavier firing makes it easier to find: a chance
        // of 150 and weaponFired of 5 give 200 in 2000. The roll comes before the range test, so a
        // battery that is found but outranges the searcher is passed over and the search goes on.
        if (RandomBelow(2000) >= chance + 10 * e.weaponFired[0]) continue;
        const int range = SlotRange(e, 0);
        // The two maximum ranges are compared, not a distance on the map: the target's first
        // weapon must not outrange the searcher's.
        if (range >= 0 && range <= reach) return v;
    }
    return -1;
}

// The weight of fire of the battery's slots; four rounds of each slot that fires are spent.
int LayWeightOfFire(int u) {
    UnitRec& b = gUnit[u];
    int weight = 0;
    for (int k = 0; k < 4; ++k) {
        if (!IsWeaponSlot(b.weapon[k])) continue;
        const int kill = gWeapon[b.weapon[k]].kill[AMMO_HE];
        // AMMO_AP rounds are used first, and AMMO_HE only when fewer than four of them are left.
        // With a kill value of 120, AMMO_AP adds the full 120, while AMMO_HE adds a die of 40 and
        // only if the experience roll succeeds. The four rounds are spent even when that roll
        // fails, so the weight can be 0 with ammunition gone.
        if (b.ammo[k][AMMO_AP] < 4 && b.ammo[k][AMMO_HE] > 3) {
            RecordShotsFired(u, k, 1, 0);
            for (int r = 0; r < 4; ++r)
                SpendRound(u, k, AMMO_HE);
            if (RandomBelow(120) <= b.experience) weight += RollDie(static_cast<int16_t>(kill / 3));
        } else if (b.ammo[k][AMMO_AP] >= 4) {
            RecordShotsFired(u, k, 1, 0);
            for (int r = 0; r < 4; ++r)
                SpendRound(u, k, AMMO_AP);
            weight += kill;
        }
    }
    return weight;
}

void LoseMen(UnitRec& e, int n) {
    // Capping n first stops the unsigned count from wrapping and makes menLost grow only by men
    // who were there.
    if (n > e.men) n = e.men;
    e.men = static_cast<uint8_t>(e.men - n);
    e.menLost = SaturatingAddU8(e.menLost, n);
}

// Up to k guns of the hit battery are knocked out, slot 2 first, then slot 0.
void KnockOutGuns(int v, int k) {
    UnitRec& e = gUnit[v];
    for (int slot : {2, 0}) {
        if (k <= 0) break;
        // A slot with no rounds is skipped without using up k, so a k of 2 may still knock out
        // just one gun, or none.
        if (e.ammo[slot][AMMO_HE] == 0 && e.ammo[slot][AMMO_AP] == 0) continue;
        e.damage = SaturatingAddU16(e.damage, RandomBelow(12) + 30);
        e.ammo[slot][AMMO_HE] = 0;
        e.ammo[slot][AMMO_AP] = 0;
        e.weaponOut[slot] = 1;
        LoseMen(e, RandomBelow(4) + 4);
        --k;
    }
}

void ShowHits(int side, int u, int v, int hits) {
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(14, 4, "%s Counter Battery Fire", NationName(gScenario.nation[side]));
    PrintTextAt(14, 14, "%.15s firing ", gUnit[u].name);
    WaitMessageDelay();
    DelayMs(1000);
    RefreshScreen();
    if (hits >= 2)
        PrintTextAt(14, 24, "%.15s takes %u hits", gUnit[v].name, static_cast<unsigned>(hits));
    else if (hits == 1)
        PrintTextAt(14, 24, "%.15s takes 1 hit", gUnit[v].name);
    RefreshScreen();
    gTextColour = 10;
    DelayMs(2000);
    WaitMessageDelay();
}

// The hits on the enemy battery, one by one, until they are spent or it is destroyed.
void ResolveHits(int u, int v, int hits) {
    UnitRec& e = gUnit[v];
    const int experience = gUnit[u].experience;
    while (hits > 0) {
        bool heavy = false;
        // Only 49 rolls in 200 do direct harm here; the other hits still suppress and may add
        // damage further down.
        if (RandomBelow(200) > 150) {
            // A crew below ten men is mostly spared: it loses a man in only 24 of 200 rolls.
            if (e.men >= 10 || RandomBelow(200) > 175) LoseMen(e, 1);
            e.damage = SaturatingAddU16(e.damage, RandomBelow(15) + 6);
            ApplySuppression(v, RollDie(8));
            // The damage test includes what this hit has just added, so a battery at 40 can turn
            // heavy on a hit of 10 or more.
            if (RandomBelow(100) > 50 && RandomBelow(200) < experience && e.damage > 49) {
                heavy = true;
                ApplySuppression(v, RandomBelow(6));
            }
        }
        ApplySuppression(v, RandomBelow(6));
        --hits;
        if (RandomBelow(6) == 4) {
            e.damage = SaturatingAddU16(e.damage, RandomBelow(15) + 5);
            ApplySuppression(v, RandomBelow(16));
        }
        if (heavy) {
            ApplySuppression(v, RandomBelow(16));
            if (RandomBelow(200) < 100) {
                e.damage = SaturatingAddU16(e.damage, RandomBelow(15) + 2);
                ApplySuppression(v, RandomBelow(6));
            } else {
                KnockOutGuns(v, RandomBelow(6) == 1 ? 2 : 1);
            }
        }
        const int type = e.unitType;
        // Cost is the ceiling of damage. Reaching it removes the whole crew, which leads into the
        // destruction test below.
        if (IsOobUnitSlot(type) && e.damage >= gOobUnit[type].cost) {
            e.damage = gOobUnit[type].cost;
            LoseMen(e, e.men);
        }
        // Loss of the last man and damage up to the cost both end here. Clearing hits stops the
        // loop, so no further hit falls on a destroyed battery.
        if (e.men == 0 && e.inUse) {
            hits = 0;
            DestroyUnit(v, 1, u);
            ClearMessagePanel();
            PrintTextAt(14, 4, ">>>> BATTERY DESTROYED !!");
            RefreshScreen();
            DelayMs(3000);
            WaitMessageDelay();
        }
    }
}

} // namespace

int CounterBatteryCapability(int nation, int year) {
    if (nation < 0 || nation >= kNations) return 0;
    return kCapability[nation][YearBand(year)];
}

void FireCounterBattery(int side) {
    if (!IsSide(side)) return;
    const int turn = gScenario.turn;
    const int capability = CounterBatteryCapability(gScenario.nation[side], gScenario.year);
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& b = gUnit[u];
        if (b.offMapNow == 0 || !b.inUse || gLoc[u].side != side || !IsCounterBatteryClass(b.unitClass) ||
            b.ammo[0][AMMO_HE] <= 3 || b.experience <= 64 || b.target != ORDER_NONE || b.status != UNIT_READY)
            continue;
        // The gate above requires experience over 64, so the factor is at least 5. Example:
        // experience 80 and capability 4 give 80, halved to 40 before turn 15 and raised to 96
        // after turn 30.
        int chance = static_cast<int16_t>((b.experience - 60) * capability);
        if (turn < 15) chance = static_cast<int>(ScaleTrunc(chance, 0.5));
        if (turn > 30) chance = static_cast<int>(ScaleTrunc(chance, 1.2));
        if (b.experience < 70) chance = static_cast<int>(ScaleTrunc(chance, 0.8));
        if (b.experience > 90) {
            chance += RollDie(6);
            if (b.experience > 110) chance += RollDie(8);
        }
        if (b.artySupport == 1) chance = static_cast<int>(ScaleTrunc(chance, 0.75));
        if (b.artySupport == 2) chance = static_cast<int>(ScaleTrunc(chance, 0.5));
        if (!IsWeaponSlot(b.weapon[0])) continue;
        const int v = FindFiredBattery(u, side, chance);
        if (v < 0) continue;
        const int weight = LayWeightOfFire(u);
        if (weight == 0) continue;
        int hits = 0;
        for (int d = 0; d < weight; ++d)
            if (RandomBelow(10) == 1) {
                ++hits;
                if (RandomBelow(200) <= b.experience) ++hits;
            }
        // This die is added even when no point of weight hit, so class 31 scores at least one hit.
        if (b.unitClass == 31) hits += RollDie(20);
        ShowHits(side, u, v, hits);
        if (hits > 0) {
            UnitRec& e = gUnit[v];
            ApplySuppression(v, 3 * hits);
            ApplySuppression(v, 8);
            e.target = ORDER_NONE;
            e.fireStep = 0;
            // Clearing the counters also hides the target from the rest of this loop, since
            // FindFiredBattery skips a unit whose weaponFired[0] is 0. A battery that was hit is
            // therefore not engaged again in the same phase.
            for (uint8_t& fired : e.weaponFired)
                fired = 0;
            e.shotsAtTarget = 0;
            e.firedThisTurn = 0;
        }
        ResolveHits(u, v, hits);
    }
}
