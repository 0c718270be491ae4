// Suppression recovery and command links. Recovery runs first in a side's turn end: cover, the
// leader, the HQ link, fire on the hex and friends nearby set how much suppression each unit
// sheds or gains, crews climb back into abandoned vehicles, and weapons that cannot be moved or
// whose crews have routed are abandoned. The links are set late in the turn end, for the next
// turn: contact within reach or sight of the HQ, else radio on a roll against the HQ leader's
// command rating, else none.
#include "rules/movement/recovery.h"

#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/oobformat.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/enemyawareness.h"
#include "data/purchasestate.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/lineofsight.h"
#include "settings/preferences.h"

namespace {

constexpr int kFortificationClass = 0;
constexpr int kDemolitionClass = 134;
constexpr int kOpenWaterType = 40;

bool IsReadyOrPinned(const UnitRec& u) {
    return u.status == UNIT_READY || u.status == UNIT_PINNED;
}

bool IsFleeing(const UnitRec& u) {
    return u.status == UNIT_RETREATING || u.status == UNIT_ROUTED;
}

int Mobility(const UnitRec& u) {
    return gClassMobility[u.unitClass];
}

// Flags and terrain type of the unit's hex; a carried unit stands on no hex and has neither.
uint32_t UnitHexFlags(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    return IsStoreHex(x, y) ? BlockAt(x, y).flags : 0;
}
int UnitHexSmoke(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    return IsStoreHex(x, y) ? BlockAt(x, y).smoke : 0;
}
int UnitHexType(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    return IsStoreHex(x, y) ? TerIdAt(x, y) : -1;
}

int Scale(int s, double factor) {
    return static_cast<int>(ScaleTrunc(s, factor));
}

// Cover shelters a unit: dug in or in a trench most, carried, in buildings or rough ground less.
int ApplyCover(int unit, int s) {
    const UnitRec& u = gUnit[unit];
    const bool carried = u.carrier >= 0, hidden = gLoc[unit].hidden == 1;
    const uint32_t flags = UnitHexFlags(unit);
    if (u.dugIn == 1 || (flags & HEX_TRENCH)) return Scale(s, carried || hidden ? 0.33 : 0.55);
    if (carried || (flags & (HEX_BUILDING | HEX_ROUGH | HEX_IMPASSABLE)))
        return Scale(s, carried || hidden ? 0.5 : 0.66);
    if (flags & (HEX_TREES | HEX_WOOD_BUILDING)) return Scale(s, hidden ? 0.75 : 0.9);
    return hidden ? s - 6 : s;
}

// Friends nearby steady the unit; fleeing friends unsettle it. Returns whether it is supported.
bool ApplyFriends(int unit, int side, int& s) {
    const UnitRec& u = gUnit[unit];
    if (u.carrier >= 0) {
        s -= 10;
        return true;
    }
    int16_t nearest = -1;
    const int e = FindNearestEnemy(unit, &nearest);
    bool supported = false;
    int k = 0;
    const int count = UnitLoopCount();
    for (int a = 0; a < count; ++a) {
        const UnitRec& f = gUnit[a];
        if (a == unit || !f.inUse || f.side != side || f.offMapNow) continue;
        if (f.carrier == unit) {
            supported = true;
            s -= 1;
            continue;
        }
        if (f.carrier >= 0) continue;
        const int d = UnitDistance(unit, a);
        if (f.status == UNIT_READY && d < 7) supported = true;
        if (Mobility(u) > MOVE_WHEELED_SOFT && f.status == UNIT_ROUTED && Mobility(f) == MOVE_FOOT) continue;
        if (IsFleeing(f) && d < 7 && u.status <= UNIT_RETREATING) {
            ++k;
            if (k < (e >= 30 ? 7 : 21)) s += 1;
            continue;
        }
        if (Mobility(u) == MOVE_FOOT && s <= 14 - u.men) continue;
        if (f.status == UNIT_READY && d < 7) {
            if (RandomBelow(10) + 5 < s)
                s -= 2;
            else if (s > 0)
                s -= 1;
        }
    }
    return supported;
}

int LeaderRally(const UnitRec& u) {
    return IsUnitSlot(u.leader) ? gLeader[u.leader].rally : 0;
}

void RecoverUnit(int unit, int side) {
    UnitRec& u = gUnit[unit];
    const int turn = gScenario.turn;
    int s = u.suppression;
    if (u.unitClass == kFortificationClass) s = Scale(s, 0.36);
    if (turn > 0 && turn % 3 == 0 && s > 5) s = Scale(s, 0.9);
    if (gBrokenSide[side]) {
        if (IsReadyOrPinned(u)) s += RandomBelow(10) + 9;
    } else if (turn < 15 && s > 0) {
        s -= 1;
    }
    if (RandomBelow(static_cast<int16_t>(turn + 100)) < LeaderRally(u) && s > 0) s -= 1;
    s = ApplyCover(unit, s);
    if (u.chqLink == 0 && !u.isAir) s += 5;
    if (u.carrier < 0 && !u.isAir && UnitHexSmoke(unit) == SMOKE_BURNING) {
        s += 15;
        if (Mobility(u) == MOVE_FOOT && u.men > 0 && RandomBelow(200) < s) {
            u.men = static_cast<uint8_t>(u.men - 1);
            u.damage = SaturatingAddU16(u.damage, 1);
            u.menLost = SaturatingAddU8(u.menLost, 1);
        }
    }
    const int category = UnitCategory(unit);
    if ((category == CAT_ARMOUR || category == CAT_CARRIER || category == CAT_SOFT_TRANSPORT) &&
        u.speed == 0 && u.waterSpeed == 0)
        s += 3;
    if (!ApplyFriends(unit, side, s)) s += 1;
    if (s < 0) s = 0;
    if (category == CAT_INFANTRY && u.damage > u.men && s < 10) s = 10;
    if (u.suppression > 0 && s < 1) s = 1;
    u.suppression = static_cast<uint8_t>(s > 255 ? 255 : s);
    ApplySuppression(unit, 0);
    if (Mobility(u) == MOVE_AIR && u.damage > 0) u.status = UNIT_RETREATING;
    if (UnitHexType(unit) == kOpenWaterType || !IsFleeing(u)) return;
    bool abandon;
    if (u.unitClass == kFortificationClass && u.status == UNIT_ROUTED)
        abandon = RollDie(6) == 1;
    else
        abandon = (u.speed == 0 && u.waterSpeed == 0) ||
                  (u.status == UNIT_ROUTED && (category == CAT_GUN || category == CAT_INFANTRY_SUPPORT));
    if (abandon) BailOutCrew(unit, 0, 0);
}

// Nations whose forces keep their links less well: the radio roll must beat a higher threshold.
bool HasWeakSignals(int nation) {
    return IsClassIn(nation, {8, 17, 22, 26, 40, 50, 56, 58, 63, 67, 72, 75, 77, 78, 81, 88, 89, 90});
}

int LinkThreshold(int side) {
    int t = 10;
    if (gScenario.year > 69) t = 5;
    if (gScenario.year > 99) t = 3;
    if (HasWeakSignals(gScenario.nation[side])) t += 5;
    return t;
}

// A roll against the rating (0 or less never succeeds and draws nothing).
bool RadioRoll(int rating, int threshold) {
    return RandomBelow(static_cast<int16_t>(rating)) > threshold;
}

const LeaderRec* LeaderOf(int unit) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(gUnit[unit].leader)) return nullptr;
    return &gLeader[gUnit[unit].leader];
}

void LinkFormations(int side, int threshold) {
    for (int n = 0; n < MAX_FORMS; ++n) {
        FormRec& form = gForm[n];
        if (!form.inUse || form.side != side) continue;
        const int f = form.firstUnit, h = form.higherHq;
        // Without an HQ unit or a higher HQ there is nothing to link to.
        if (!IsUnitSlot(f) || !IsUnitSlot(h)) {
            form.chqLink = 0;
            continue;
        }
        if (f == h || UnitDistance(f, h) < 6 || gPref[PREF_COMMAND] == 0) {
            form.chqLink = 2;
            continue;
        }
        const LeaderRec* leader = LeaderOf(h);
        const int rating = leader ? leader->infCommand : 0;
        form.chqLink = (gUnit[f].radio > 0 && gUnit[h].radio > 0 && RadioRoll(rating, threshold)) ? 1 : 0;
    }
}

int CommandRating(int unit, const LeaderRec* leader) {
    if (!leader) return 0;
    const int category = UnitCategory(unit);
    if (category == CAT_ARMOUR || category == CAT_CARRIER || category == CAT_SOFT_TRANSPORT)
        return leader->armCommand;
    if (category == CAT_GUN) return leader->artCommand;
    return leader->infCommand;
}

void LinkUnit(int unit, int threshold) {
    UnitRec& u = gUnit[unit];
    const int q = IsFormSlot(u.formation) ? gForm[u.formation].firstUnit : -1;
    if (!IsUnitSlot(q)) {
        u.chqLink = 0; // no HQ unit to link to
        return;
    }
    const int rating = CommandRating(unit, LeaderOf(q));
    const bool off = u.offMapNow || gUnit[q].offMapNow;
    const int d = off ? 200 : UnitDistance(q, unit);
    uint8_t link;
    if (d < 6 || gPref[PREF_COMMAND] == 0) {
        link = 2;
    } else {
        int top = FindTopCarrier(q);
        if (!IsUnitSlot(top)) top = q;
        const bool offSight = off || gUnit[top].offMapNow;
        const int v = offSight ? 200 : LineOfSightRange(unit, top, VisibilityRange(unit));
        if (v < 11)
            link = 2;
        else
            link = (u.radio > 0 && gUnit[q].radio > 0 && RadioRoll(rating, threshold)) ? 1 : 0;
    }
    if (u.offMapNow) {
        link = 0;
        if (u.radio > 0 && RandomBelow(200) > threshold) link = 2;
        if (gArtyMode == 1 && RandomBelow(100) > 90) link = 0;
        if (gArtyMode == 2 && RandomBelow(100) > 80) link = 0;
    }
    if (link == 0) {
        if (u.carrier >= 0) link = 2;
        if (d < 11 && RandomBelow(99) > 80) link = 2;
        if (RandomBelow(300) <= u.experience) link = 2;
        if (u.status < UNIT_ROUTED && RandomBelow(99) > 90 && d > 19) link = 2;
    }
    u.chqLink = link;
}

} // namespace

void RecoverSuppression(int side) {
    if (!IsSide(side)) return;
    for (int unit = 0; unit < UnitLoopCount(); ++unit) {
        UnitRec& u = gUnit[unit];
        if (u.side != side || !u.inUse) continue;
        if (u.reinforceTurn > 0 && u.offMapNow == 1) u.suppression = 0;
        if (u.offMapNow || u.status > UNIT_ABANDONED || u.reinforceTurn != 0) continue;
        if (u.status == UNIT_ABANDONED) {
            const int c = u.crewOf;
            if (IsUnitSlot(c) && gUnit[c].crewOf == unit && gUnit[c].oobEntry == OOB_ENTRY_CREW)
                RemanVehicle(unit, c, 0);
            continue;
        }
        RecoverUnit(unit, side);
    }
}

void CheckCommandLinks(int side) {
    if (!IsSide(side)) return;
    const int threshold = LinkThreshold(side);
    LinkFormations(side, threshold);
    for (int unit = 0; unit < UnitLoopCount(); ++unit)
        if (gUnit[unit].inUse && gUnit[unit].side == side) LinkUnit(unit, threshold);
    for (int unit = 0; unit < UnitLoopCount(); ++unit) {
        UnitRec& u = gUnit[unit];
        if (!u.inUse || u.unitClass != kDemolitionClass) continue;
        u.chqLink = 0;
        if (u.radio > 0 && u.status < UNIT_ABANDONED && RandomBelow(99) > 10) u.chqLink = 2;
    }
}
