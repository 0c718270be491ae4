// Experience credits: a kill, a hit or opening fire adds points to the unit's pool and random
// shares of them to the pools of its leaders; each pool saturates instead of wrapping.
#include "rules/fire/experience.h"

#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/morale.h"

namespace {

constexpr int kLeaderAmountMax = 255; // the amount is a byte: larger amounts saturate
constexpr int kKillCountMax = 32767;  // the kill counter is a signed word

enum : int { SKILL_INFANTRY = 0, SKILL_ARTILLERY = 1, SKILL_ARMOUR = 2 };

bool IsCountedUnit(int u) {
    return u >= 0 && u < UnitLoopCount();
}

// Points for a hit (green units learn most) or, one step lower, for opening fire.
int ExperienceStep(int experience, bool hit) {
    if (experience >= 100) return hit ? 1 : 0;
    if (experience >= 75) return hit ? 2 : 1;
    return hit ? 5 : 2;
}

void AddUnitExperience(int unit, bool hit) {
    if (!IsCountedUnit(unit)) return;
    const int b = ExperienceStep(gUnit[unit].experience, hit);
    gUnitExp[unit] = SaturatingAddU16(gUnitExp[unit], b);
    AddLeaderExperience(gUnit[unit].leader, b, unit);
}

int KillMultiplier(int experience) {
    if (experience <= 70) return 20;
    if (experience <= 89) return 10;
    if (experience <= 124) return 6;
    return 3;
}

int VictimValue(int victim) {
    const int type = gUnit[victim].unitType;
    if (!IsOobUnitSlot(type)) return 0;
    const int cost = gOobUnit[type].cost;
    return cost < 0 ? 0 : (cost > 10 ? 10 : cost);
}

} // namespace

void CreditKill(int killer, int victim) {
    if (!IsCountedUnit(killer) || !IsCountedUnit(victim)) return;
    UnitRec& k = gUnit[killer];
    const int d = VictimValue(victim) * KillMultiplier(k.experience);
    AddLeaderExperience(killer, 2 * d, killer);
    const int points = RandomBelow(static_cast<int16_t>(d));
    gUnitExp[killer] = SaturatingAddU16(gUnitExp[killer], points + RandomBelow(static_cast<int16_t>(d)));
    if (IsFormSlot(k.formation)) AddLeaderExperience(gForm[k.formation].hqUnit, d / 2, killer);
    if (gLeader[killer].kills < kKillCountMax) ++gLeader[killer].kills;
    if (k.suppression > 0) ApplySuppression(killer, -1);
}

void AddHitExperience(int unit) {
    AddUnitExperience(unit, true);
}

void AddFireExperience(int unit) {
    AddUnitExperience(unit, false);
}

void AddLeaderExperience(int leader, int amount, int unit) {
    if (!IsCountedUnit(leader) || !IsUnitSlot(unit)) return;
    const int a = amount < 0 ? 0 : (amount > kLeaderAmountMax ? kLeaderAmountMax : amount);
    const int category = UnitCategory(unit);
    int skill = SKILL_INFANTRY;
    if (category == CAT_ARMOUR || category == CAT_CARRIER)
        skill = SKILL_ARMOUR;
    else if (category == CAT_GUN)
        skill = SKILL_ARTILLERY;
    uint16_t* pool = gLeadExp[leader];
    pool[0] = SaturatingAddU16(pool[0], RandomBelow(static_cast<int16_t>(a)));
    for (int i = 0; i < 3; ++i) {
        const int share = RandomBelow(static_cast<int16_t>(a));
        pool[1 + i] = SaturatingAddU16(pool[1 + i], i == skill ? share : share / 2);
    }
}
