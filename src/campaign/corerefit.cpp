// The refit and repair of campaign core units and the rebuild points a battle earns.
#include "campaign/corerefit.h"

#include <algorithm>
#include <initializer_list>

#include "frontend/usercampfile.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "data/unitcost.h"
#include "data/unitcreation.h"
#include "data/oob.h"
#include "data/random.h"
#include "rules/fire/morale.h"
#include "rules/movement/crews.h"

namespace {

// A core unit is refitted from its order-of-battle record between battles, and its damage can then
// be bought off with gMoney, which the battle award tops up. RefitCoreForce applies the refit to
// side 0, while RepairSideUnits goes through the listed units of the side it is given. Both
// single-unit steps find the record through TypeOf and skip what depends on it when there is none.
// Refitting draws random numbers for smoke and radio, so a second call can give a different load.
constexpr int kCrewEntry = 249;
constexpr int kUserCampaign = 3;
constexpr int32_t kMoneyCap = 20000;

bool InList(int c, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}
bool InRange(int c, int first, int last) {
    return c >= first && c <= last;
}

// Smoke carriers whatever their weapon; every infantry class carries smoke too.
bool IsPlainSmokeCarrier(int c) {
    return InList(c, {5,   9,   10,  21,  31,  38,  130, 133, 137, 151, 152, 153,
                      154, 155, 156, 184, 196, 200, 201, 202, 236, 245, 252, 255}) ||
           gClassCategory[c] == CAT_INFANTRY;
}
// Smoke carriers when the slot-0 weapon's warhead is above 3.
bool IsGunSmokeCarrier(int c) {
    return InList(c, {11,  12,  13,  14,  15,  18,  32,  35,  36,  37,  39,  46,  52,  57, 59,
                      102, 103, 104, 105, 106, 108, 125, 126, 127, 131, 132, 135, 139, 159});
}
// Asked only after RollSmokeRounds has accepted the class as a carrier. Classes 210 and 211 are in
// neither carrier list, so they reach this load only if their category is infantry.
bool HasFullSmokeLoad(int c) {
    return InList(c, {5,   9,   10,  21,  31,  38,  130, 133, 137, 151, 152, 153, 154,
                      155, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255});
}
// Classes 141, 145 and 250 are in both extra lists and collect both bonuses.
bool IsInfantryExtraA(int c) {
    return InRange(c, 83, 88) || InRange(c, 96, 101) || InList(c, {111, 141, 145, 229}) ||
           InRange(c, 246, 250);
}
bool IsInfantryExtraB(int c) {
    return InList(c, {20, 140, 141, 145, 170, 171, 173, 174, 195, 250});
}
bool NeverHasSmoke(int c) {
    return InList(c, {3, 49, 75, 76, 77, 78, 79, 80, 150, 178, 187, 188, 230, 231, 232, 233});
}
bool HasOneOrTwoRounds(int c) {
    return InList(c, {160, 161, 189, 190, 191, 192});
}

// Null when slot 0 holds no valid weapon; the smoke roll then takes the warhead as 0, which rules
// out the gun carriers.
const WeaponRec* SlotZeroWeapon(const UnitRec& unit) {
    return IsWeaponSlot(unit.weapon[0]) ? &gWeapon[unit.weapon[0]] : nullptr;
}

// 6 when a side defends, else 3 when a side delays, else 0.
int MissionSmokeBonus() {
    const uint8_t* m = gScenario.mission;
    // Either side's mission counts, and defence is tested first: a defender facing a delaying side
    // gives 6, not 3.
    if (m[0] == MISSION_DEFEND || m[1] == MISSION_DEFEND) return 6;
    if (m[0] == MISSION_DELAY || m[1] == MISSION_DELAY) return 3;
    return 0;
}

int RollSmokeRounds(const UnitRec& unit, int f) {
    const int c = unit.unitClass;
    const WeaponRec* weapon = SlotZeroWeapon(unit);
    const int warhead = weapon != nullptr ? weapon->warhead : 0;
    int smoke = 0;
    if (!IsPlainSmokeCarrier(c) && !(IsGunSmokeCarrier(c) && warhead > 3)) {
        smoke = 0;
    } else if (HasFullSmokeLoad(c)) {
        // Gives 5 to 11 rounds without a mission bonus, 11 to 17 when a side defends.
        smoke = RollDie(3) + RollDie(3) + RandomBelow(3) + f + 3;
    } else if (gClassCategory[c] == CAT_INFANTRY) {
        // The unit at formation position 0 rolls 3 to 5, the others 2 or 3. Infantry gains one
        // round from a mission bonus, whether that is 3 or 6.
        smoke = unit.formPos == 0 ? RollDie(3) + 2 : RollDie(2) + 1;
        if (f > 0) smoke += 1;
        if (IsInfantryExtraA(c)) smoke += RandomBelow(3) + 1;
        if (IsInfantryExtraB(c)) smoke += RandomBelow(3) + 1;
    } else {
        smoke = RollDie(3) + RollDie(3) + f;
    }
    // The class rules override, in this order, whatever the roll gave.
    if (NeverHasSmoke(c)) smoke = 0;
    if (HasOneOrTwoRounds(c)) smoke = RollDie(2);
    if (c == 54) smoke = 1;
    // Tested last, so these weapon classes cancel even the fixed single round of class 54.
    if (unit.inUse && weapon != nullptr && InList(weapon->weaponClass, {13, 20, 21, 27})) smoke = 0;
    return smoke;
}

// An empty weapon slot is skipped and keeps its old counts. Sabot and HEAT are zeroed in each
// armed slot, because the record holds such rounds for slot 0 alone.
void RefillAmmunition(UnitRec& unit, const OobUnitRec& o) {
    for (int i = 0; i < 4; ++i) {
        if (unit.weapon[i] < 0) continue;
        unit.weaponOut[i] = 0;
        unit.ammo[i][AMMO_HE] = o.rounds[i][0];
        unit.ammo[i][AMMO_AP] = o.rounds[i][1];
        unit.ammo[i][AMMO_SABOT] = 0;
        unit.ammo[i][AMMO_HEAT] = 0;
        if (i != 0) continue;
        if (o.heatRounds > 0) unit.ammo[0][AMMO_HEAT] = o.heatRounds;
        if (o.sabotRounds > 0) unit.ammo[0][AMMO_SABOT] = o.sabotRounds;
    }
}

const OobUnitRec* TypeOf(const UnitRec& unit) {
    return IsOobUnitSlot(unit.unitType) ? &gOobUnit[unit.unitType] : nullptr;
}

// The campaign difficulty scales the award base as the set-up screen's labels say, in whole
// percent so that "repair+20%" is exactly a fifth more: easier levels repair more.
int DifficultyPercent() {
    // Indexed by difficulty + 3, so -3 gives 120 and 3 gives 80; a value outside that range counts
    // as 100.
    static constexpr int kPercent[7] = {120, 110, 105, 100, 95, 90, 80};
    const int d = gScenario.difficulty;
    return d >= -3 && d <= 3 ? kPercent[d + 3] : 100;
}

// The sum is made in 64 bits so that it cannot overflow before it is clamped to 0..cap.
int32_t AddPoints(int32_t money, int64_t points, int64_t cap) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(money) + points, 0, cap));
}

} // namespace

void RefitCoreUnit(int u) {
    if (!IsUnitSlot(u)) return;
    UnitRec& unit = gUnit[u];
    unit.smokeAmmo = 0;
    unit.fireMovesUsed = 0;
    unit.menLost = 0;
    const int f = MissionSmokeBonus();
    const OobUnitRec* o = TypeOf(unit);
    if (o != nullptr) {
        unit.fireControl = o->fireControl;
        unit.ew = o->ew;
        RefillAmmunition(unit, *o);
    }
    unit.smokeAmmo = static_cast<uint8_t>(RollSmokeRounds(unit, f));
    if (o != nullptr) {
        if (RandomBelow(100) < o->radioChance) unit.radio = 1; // a radio is never taken away
        const int cat = gClassCategory[unit.unitClass];
        const bool noDischargers =
            cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT || cat == CAT_OFFMAP_SUPPORT;
        unit.smokeDischargers = noDischargers ? 0 : o->smokeDischargers;
    }
    ApplySuppression(u, -999);
    unit.target = -1;
    unit.fireStep = 0;
    for (uint8_t& fired : unit.weaponFired)
        fired = 0;
    unit.firedThisTurn = 0;
    unit.hexesMoved = 0;
    unit.hexesMovedLast = 0;
    unit.movesUsed = 0;
    unit.passenger = -1;
    unit.carrier = -1;
}

void RefitCoreForce() {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || !unit.isCore || unit.side != 0) continue;
        RefitCoreUnit(u);
        // Cleared here and not in RefitCoreUnit, so refitting a single unit directly leaves its
        // dug-in state alone.
        unit.dugIn = 0;
    }
}

int32_t ComputeFixCost(const UnitRec& unit) {
    // Damage counts only up to the record's cost. With damage 50, record cost 30 and unit cost 40
    // the fix costs min(15, 20) = 15; damage 1 halves to 0 and is charged as 1.
    int damage = unit.damage;
    if (const OobUnitRec* o = TypeOf(unit); o != nullptr && damage > o->cost)
        damage = std::max<int>(o->cost, 0);
    if (damage == 0) return 0;
    const int32_t k = std::min(damage / 2, unit.cost / 2);
    return k == 0 ? 1 : k;
}

bool IsListedCoreUnit(const UnitRec& unit, int side) {
    return unit.inUse && unit.isCore && unit.side == side && unit.oobEntry != kCrewEntry;
}

void RepairUnit(int u) {
    if (!IsUnitSlot(u)) return;
    UnitRec& unit = gUnit[u];
    const int32_t k = ComputeFixCost(unit);
    // The same cap as in ComputeFixCost, so the price is unaffected. It is stored before the money
    // test and therefore stays even when the repair is refused.
    if (const OobUnitRec* o = TypeOf(unit); o != nullptr && unit.damage > o->cost)
        unit.damage = static_cast<uint16_t>(std::max<int>(o->cost, 0));
    if (k > gMoney) return;
    unit.damage = 0;
    const int g = unit.crewOf;
    // Both crew links must point at each other before the crew is put back.
    if (IsUnitSlot(g) && gUnit[g].crewOf == u && unit.hasCrew) RemanVehicle(u, g, 999);
    // The charge was fixed above, so creating the unit anew cannot alter it. The record is looked
    // up again afterwards to match the type the unit then has.
    if (unit.men == 0) CreateUnit(u, unit.oobEntry, unit.side, 1);
    if (const OobUnitRec* o = TypeOf(unit); o != nullptr) {
        unit.speed = o->speed;
        unit.waterSpeed = o->waterSpeed;
        unit.men = o->men;
    }
    CopyArmourFromOob(u);
    gMoney -= k;
    gSpent += k;
    unit.status = UNIT_READY;
    unit.fireMovesUsed = 0;
    ApplySuppression(u, -999);
}

void RepairSideUnits(int side) {
    // A unit too dear for the remaining points does not stop the loop: with 10 points and costs of
    // 15 and 8, the second is repaired and 2 points remain.
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (IsListedCoreUnit(gUnit[u], side) && gUnit[u].damage > 0) RepairUnit(u);
}

// Force value 900 gives a base of 200; difficulty -3 makes it 240 and result 2 makes it 319. In a
// special battle that becomes 398, plus 1000 for the win. Each step drops the fraction, so their
// order matters.
int32_t ComputeRebuildAward(int side, int32_t forceValue) {
    const int r = IsSide(side) ? gScenario.results[side] : 0;
    int32_t p = TruncatedProduct(forceValue + 100, 0.2);
    p = static_cast<int32_t>(static_cast<int64_t>(p) * DifficultyPercent() / 100);
    static constexpr double kResultFactor[5] = {0.66, 0.8, 1.0, 1.2, 1.33};
    if (r >= -2 && r <= 2 && r != 0) p = TruncatedProduct(p, kResultFactor[r + 2]);
    if (gSpecialBattle > 0) {
        p = TruncatedProduct(p, 1.25);
        if (r > 0) p += 1000;
    }
    return p;
}

void AwardRebuildPoints(int side) {
    int32_t p = ComputeRebuildAward(side, ComputeForceValue(side, 0));
    // A user campaign node's own value is awarded as it stands (a node outside 0..998 has none).
    const int32_t rule =
        gCampNum == kUserCampaign ? UserCampaignBuildPoints(gUserCamp, gScenario.results[2]) : 0;
    // A node value of 0 falls through to the default rule below.
    if (rule != 0) {
        gMoney = AddPoints(gMoney, ApplyUserCampaignPoints(rule, p), INT32_MAX);
        return;
    }
    const int r = IsSide(side) ? gScenario.results[side] : 0;
    // The floor comes before the result bonus, so result -2 still earns at least 150 + 66 = 216
    // before the cap. The 319 points of a result 2 become 519.
    p = std::max(p, 150);
    static constexpr int kResultBonus[5] = {66, 75, 100, 150, 200};
    if (r >= -2 && r <= 2) p += kResultBonus[r + 2];
    gMoney = AddPoints(gMoney, p, kMoneyCap);
}
