// The core force after a battle. Every chance is drawn where its rule stands, in the order the
// rules are written, so that a scripted sequence of draws gives a fixed outcome.
#include "campaign/coreforce.h"

#include <algorithm>
#include <cstdint>

#include "flow/promotions.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/unitcost.h"
#include "ui/menus.h"
#include "ui/screen.h"

namespace {

// Applies one battle's result to a side's units, leaders and formation commanders, in that order.
// The result r, -2 to +2, comes from gScenario.results and shifts morale and promotion points;
// experience and ratings grow from point pools that keep their remainder between battles. The
// commanders come last because their promotion depends on the points the leader step has just set.
// Adding, removing or moving a draw changes the outcome of all later ones.
constexpr int kLeaderChangeUnit = 222; // the notice names the formation, not a unit
constexpr int kPromotion = 1;
constexpr int kReplacement = 2; // shows nothing

// Adds to a 16-bit pool without wrapping.
void AddSaturated(uint16_t& pool, int amount) {
    // Added as int and capped: 65500 + 100 stays at 65535 instead of wrapping to 64.
    pool = static_cast<uint16_t>(std::min<int>(pool + amount, UINT16_MAX));
}

bool IsSpecialBattle() {
    return gSpecialBattle > 0;
}

// A result of +1 raises slot 10. Results outside -2..+2 are not counted, and a counter stops at
// 32767.
void CountResult(int r) {
    static constexpr int kCounter[5] = {4, 6, 8, 10, 12}; // r = -2 .. +2
    if (r < -2 || r > 2) return;
    const int k = kCounter[r + 2];
    if (gScenario.results[k] < INT16_MAX)
        gScenario.results[k] = static_cast<int16_t>(gScenario.results[k] + 1);
}

// Morale moves by a draw plus the result, less losses, and is then held between 70% of experience
// and experience + 20, and within 25..95. With experience 60 the band is 42 to 80, so a morale of
// 90 drops to 80 at once.
void DriftMorale(UnitRec& unit, int r) {
    int m = RandomBelow(5) + r;
    if (unit.damage > unit.men) m -= RandomBelow(static_cast<int16_t>(std::min(unit.damage + 1, 32767)));
    // Separate from the line above: a unit with no men and some damage takes both draws.
    if (unit.men == 0) m -= RandomBelow(static_cast<int16_t>(std::min(unit.damage + 1, 32767)));
    if (unit.morale >= 80) m = std::min(m, 2);
    int morale = unit.morale + m;
    morale = std::max(morale, unit.experience * 7 / 10);
    morale = std::min(morale, unit.experience + 20);
    unit.morale = static_cast<uint8_t>(std::clamp(morale, 25, 95));
}

// Points earned become levels. The price of a level is the current experience, times 2 for the
// whole battle when the unit started it at 90 or more.
void GainExperience(int u) {
    UnitRec& unit = gUnit[u];
    uint16_t& points = gUnitExp[u];
    AddSaturated(points, RandomBelow(100) + RandomBelow(100));
    if (IsSpecialBattle()) AddSaturated(points, RandomBelow(150) + RandomBelow(150));
    // Fixed before the loop, so a unit that passes 90 on the way still pays the single price.
    const int factor = unit.experience >= 90 ? 2 : 1;
    int levels = 0;
    // Experience 60 with 130 points pays 60, then 61, and ends at 62 with 9 points left for the
    // next battle.
    while (unit.experience < CORE_EXPERIENCE_CAP && points >= unit.experience * factor) {
        points = static_cast<uint16_t>(points - unit.experience * factor);
        ++unit.experience;
        ++levels;
        // Limits the levels of one battle, fewer for experienced units: 10 at experience 62, 7 at
        // 95. Dropping the points ends the loop and forfeits the rest.
        if (levels >= 16 - unit.experience / 10) points = 0;
        if (unit.experience == 50 || unit.experience == 80 || unit.experience == 100) ShowUnitImproved(u);
    }
}

// Has to follow the morale and experience changes, which scale the price. A unit without a valid
// table slot keeps its old cost.
void RepriceUnit(int u) {
    const int type = LoadOobUnit(u, 0, 0);
    if (!IsOobUnitSlot(type)) return;
    UnitRec& unit = gUnit[u];
    unit.cost = static_cast<uint16_t>(ScaleCostByRatings(unit.morale, unit.experience, gOobUnit[type].cost));
}

void UpdateCoreUnits(int side, int r) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || !unit.isCore) continue;
        DriftMorale(unit, r);
        // Morale drifts before this test, so units from UNIT_ABANDONED up still take it but gain
        // no experience and keep their cost.
        if (unit.status >= UNIT_ABANDONED) continue;
        GainExperience(u);
        RepriceUnit(u);
    }
}

// One rating grows by the points its word holds, a level costing the current rating.
void RaiseRating(uint8_t& rating, uint16_t& points, int specialRange) {
    AddSaturated(points, RandomBelow(100) + RandomBelow(100));
    if (IsSpecialBattle()) AddSaturated(points, RandomBelow(specialRange) + RandomBelow(specialRange));
    // A rating of 50 with 120 points pays 50 and 51 and ends at 52 with 19 left. There is no limit
    // on levels per battle here.
    while (rating < CORE_EXPERIENCE_CAP && points >= rating) {
        points = static_cast<uint16_t>(points - rating);
        ++rating;
    }
}

void UpdateLeader(int l, int r) {
    LeaderRec& leader = gLeader[l];
    RaiseRating(leader.rally, gLeadExp[l][0], 150);
    RaiseRating(leader.infCommand, gLeadExp[l][1], 100);
    RaiseRating(leader.artCommand, gLeadExp[l][2], 100);
    RaiseRating(leader.armCommand, gLeadExp[l][3], 100);
    // A draw moves the points by -6 to +3; otherwise the roll is multiplied by the result, so
    // victories add and defeats subtract.
    int d = r == 0 ? RandomBelow(10) - 6 : RandomBelow(10) * r;
    d += leader.promotion;
    // The chance grows with the kills: 40 of them give about one in ten.
    if (RandomBelow(400) < leader.kills) d += 5;
    leader.promotion = static_cast<uint8_t>(std::clamp(d, 0, 110));
}

bool IsLeaderOfSide(const LeaderRec& leader, int side) {
    // The slot is tested first, because it is used as an index right after.
    return IsUnitSlot(leader.unit) && gUnit[leader.unit].side == side;
}

void UpdateLeaders(int side, int r, bool everyLeader) {
    for (int l = 0; l < MAX_UNITS; ++l) {
        const LeaderRec& leader = gLeader[l];
        if (!leader.inUse || (!everyLeader && !IsLeaderOfSide(leader, side))) continue;
        UpdateLeader(l, r);
    }
}

// The first rule that matches the formation's commander; the kind of notice, 0 none.
int ChangeCommander(LeaderRec& leader, bool first) {
    const int rank = leader.rank;
    // The side's first formation is held to a higher rank: below 5 its leader is set to rank 6,
    // and rank 5 moves up to 6. For other formations the same rules apply below 3 and at 3.
    if (first && rank < 5) {
        leader.rank = 6;
        return kReplacement;
    }
    if (first && rank < 6) {
        ++leader.rank;
        return kPromotion;
    }
    if (rank < 3) {
        leader.rank = 6;
        return kReplacement;
    }
    if (rank < 4) {
        ++leader.rank;
        return kPromotion;
    }
    if (leader.promotion > 99 && rank < 10) {
        // At rank 6 the two draws must exceed 150. They are drawn even when the special battle
        // decides, which keeps the sequence the same.
        if (RandomBelow(100) + RandomBelow(100) > 25 * rank || (first && IsSpecialBattle())) {
            leader.promotion = static_cast<uint8_t>(leader.promotion - 100);
            ++leader.rank;
            return kPromotion;
        }
        // A failed attempt costs half the points, 105 becoming 52, so the leader must earn them
        // again.
        leader.promotion = static_cast<uint8_t>(leader.promotion / 2);
        return 0;
    }
    if (rank > 10) leader.rank = 10;
    return 0;
}

void UpdateCommanders(int side) {
    const int first = NextSideFormation(-1, side);
    for (int f = 0; f < MAX_FORMS; ++f) {
        // Cleared before the side test, so it is reset for every formation, the other side's
        // included.
        gFormCon[f] = 0;
        const FormRec& form = gForm[f];
        if (!form.inUse || form.side != side) continue;
        const int h = form.hqUnit;
        if (!IsUnitSlot(h)) continue;
        // The headquarters unit's number also indexes its leader.
        const int kind = ChangeCommander(gLeader[h], f == first);
        if (kind != 0) ShowLeaderChange(h, f, kLeaderChangeUnit, kind);
    }
}

void UpdateCoreForce(int side, bool everyLeader) {
    const int r = gScenario.results[side];
    UpdateCoreUnits(side, r);
    UpdateLeaders(side, r, everyLeader);
    UpdateCommanders(side);
    DrawBackground(0);
}

void PrepareScreen() {
    LayOutScreen();
    ResetFireRanges();
    CloseMenu(&gMenu);
}

} // namespace

// Call it once per battle: each call adds side 0's result to the campaign record and draws new
// gains.
void UpdateCoreForceAfterBattle() {
    PrepareScreen();
    CountResult(gScenario.results[0]);
    UpdateCoreForce(0, true);
}

void UpdateSideCoreForceAfterBattle(int side) {
    // Checked before the side is used as an index into the results. This path leaves the campaign
    // record alone and updates just the leaders whose unit is on the side.
    if (!IsSide(side)) return;
    PrepareScreen();
    UpdateCoreForce(side, false);
}
