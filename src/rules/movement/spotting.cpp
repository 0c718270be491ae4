// The spotting update: after a unit moved, fired or wants a fresh look, who sees it and whom it
// sees are worked out again with the one rule of sight; units are revealed on the map and hidden
// again when no enemy sees them any more, and enemies that see a moving or firing unit may open
// fire on it, which the mover's formation may answer with covering fire.
#include "rules/movement/spotting.h"

#include <algorithm>
#include <cstdlib>

#include "view/mapview.h"
#include "view/mapinput.h"
#include "data/recorder.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/movement/undo.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/opportunityfire.h"

uint8_t gSpottingUpdateActive = 0;
uint8_t gSpotFreeze = 0;
uint8_t gSpotShortcut = 1;

namespace {

constexpr int kDemolitionClass = 134;
constexpr int kNotSeen = 999;

OpportunityFireHandler gOpportunityFire = TryOpportunityFire;

// On the map for the update: the column, taken without its sign, is below 160.
bool IsOnMapColumn(int u) {
    return std::abs(static_cast<int>(gLoc[u].x)) < MAP_STORE_X;
}

bool TakesPart(int u, int includeRouted) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inUse || unit.carrier >= 0) return false;
    if (unit.status > (includeRouted ? UNIT_ROUTED : UNIT_RETREATING)) return false;
    return IsOnMapColumn(u);
}

// True only when IsBeyondSightRange(observer, target) is true: the rows or the doubled columns
// between the two hexes alone put the target beyond the observer's visibility range, and it is no
// flying unit for the observer's radar. Settles most pairs of a large map without the full test.
bool IsFarBeyondSightRange(int observer, int target) {
    const LocRec& o = gLoc[observer];
    const LocRec& t = gLoc[target];
    const int reach = std::max<int>(gScenario.visibility, gUnit[observer].vision);
    const int rows = std::abs(o.y - t.y);
    const int columns2 = std::abs((2 * o.x + (o.y & 1)) - (2 * t.x + (t.y & 1)));
    if (rows <= reach && columns2 <= 2 * reach + 1) return false;
    const UnitRec& u = gUnit[target];
    return !(u.inUse && u.isAir == 1 && gUnit[observer].fireControl >= 100);
}

bool IsBeyondSight(int observer, int target) {
    return IsFarBeyondSightRange(observer, target) || IsBeyondSightRange(observer, target);
}

// The sight rule for one pair. Pairs beyond the observer's reach only make the rule's writes.
bool Spots(int observer, int target) {
    if (gSpotShortcut && IsBeyondSight(observer, target)) {
        TouchSightPair(observer, target);
        return false;
    }
    if (DetectionValue(observer, target) < ConcealmentValue(observer, target)) return false;
    return LineOfSightRange(observer, target, VisibilityRange(observer)) < kNotSeen;
}

int AskOpportunityFire(int firer, int target) {
    const int fired = gOpportunityFire(firer, target);
    if (fired > 0) gStopAction = 1; // fire given during a step ends the walk
    return fired;
}

// Covering fire: the enemies of the unit that fired on the mover look at it, and the mover's own
// formation (and any landing-craft gun) may answer.
void GiveCoveringFire(int mover, int firer) {
    const UnitRec& f = gUnit[firer];
    const int count = UnitLoopCount();
    for (int j = 0; j < count; ++j) {
        const UnitRec& u = gUnit[j];
        if (!u.inUse || u.men == 0 || u.side == f.side || u.status > UNIT_PINNED || !IsOnMapColumn(j))
            continue;
        if (!Spots(j, firer)) continue;
        RevealUnit(firer);
        LosAt(j, firer) = 1;
        if ((u.formation == gUnit[mover].formation || u.unitClass == 46) && j != mover) {
            if (AskOpportunityFire(j, firer) == 0 && u.smokeAmmo > 0 && gShotRange > 5)
                FireSmokeTowardsEnemy(j, firer);
        }
    }
}

bool CoversWithFire(int mover) {
    const UnitRec& m = gUnit[mover];
    if (m.unitClass == 44 || m.unitClass == 223) return false;
    return gNoAmmoUse == 0 || gComputerSide == m.side || gComputerSide == 3;
}

// An enemy looks at the unit that moved or fired; it may fire at what it sees.
void LookAtUnit(int observer, int unit, int mode) {
    uint8_t& entry = LosAt(observer, unit);
    const UnitRec& u = gUnit[unit];
    const bool attackRunSighting = IsClassIn(u.unitClass, {44, 60, 61, 62, 214, 223, 253}) && gAirAttackRun &&
                                   gUnit[observer].fireControl > 99;
    int range;
    if (gSpotShortcut && !attackRunSighting && IsBeyondSight(observer, unit)) {
        TouchSightPair(observer, unit);
        range = kNotSeen;
    } else {
        if (DetectionValue(observer, unit) < ConcealmentValue(observer, unit)) {
            entry = 0;
            return;
        }
        range = LineOfSightRange(observer, unit, VisibilityRange(observer));
        if (attackRunSighting) range = 50;
    }
    if (range >= kNotSeen) {
        entry = 0;
        return;
    }
    RevealUnit(unit);
    int reaction = 0;
    if (!gLaunchReveal || (RandomBelow(100) <= range && RandomBelow(100) <= gUnit[observer].experience))
        reaction = AskOpportunityFire(observer, unit);
    if (mode == 1 && reaction > 0 && CoversWithFire(unit)) GiveCoveringFire(unit, observer);
    entry = 1;
}

// The unit looks at an enemy.
void LookFromUnit(int unit, int other) {
    uint8_t seen = 0;
    if (Spots(unit, other)) {
        LocRec& loc = gLoc[other];
        if (loc.hidden) {
            loc.hidden = 0;
            gLoc[LOC_TAG_BASE + other].hidden = 0;
            gUndoSnapshot.unit = -1;
        }
        gLoc[LOC_DUGIN_BASE + other].hidden = 0;
        RecordEvent(EVENT_LOCATION, other);
        RecordEvent(EVENT_LOCATION, LOC_DUGIN_BASE + other);
        seen = 1;
    }
    LosAt(unit, other) = seen;
}

bool IsSeenByAnEnemy(int unit) {
    const int count = UnitLoopCount();
    const int side = gUnit[unit].side;
    for (int i = 0; i < count; ++i) {
        const UnitRec& u = gUnit[i];
        if (LosAt(i, unit) != 0 && u.inUse && u.men > 0 && u.side != side && IsOnMapColumn(i)) return true;
    }
    return false;
}

} // namespace

void RevealUnit(int u) {
    if (!IsUnitSlot(u)) return;
    gLoc[u].hidden = 0;
    gLoc[LOC_DUGIN_BASE + u].hidden = 0;
    gLoc[LOC_TAG_BASE + u].hidden = 0;
    RecordEvent(EVENT_LOCATION, u);
    RecordEvent(EVENT_LOCATION, LOC_DUGIN_BASE + u);
}

OpportunityFireHandler SetOpportunityFireHandler(OpportunityFireHandler handler) {
    const OpportunityFireHandler previous = gOpportunityFire;
    gOpportunityFire = handler != nullptr ? handler : TryOpportunityFire;
    return previous;
}

void UpdateSpotting(int unit, int mode, int includeRouted) {
    if (gSpotFreeze || unit < 0 || unit >= UnitLoopCount() || gSpottingUpdateActive) return;
    if (gUnit[unit].unitClass == kDemolitionClass) return;
    gSpottingUpdateActive = 1;
    const bool enemiesLook = mode == 1 || mode == 2;
    const bool unitLooks = mode == 1 || mode == 3;
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        if (!TakesPart(i, includeRouted)) {
            LosAt(i, unit) = 0;
            continue;
        }
        UnitRec& other = gUnit[i];
        if (other.men == 0 && other.unitClass != kDemolitionClass) {
            DestroyUnit(i, 1, -1);
            other.fireStep = 20;
            LosAt(unit, i) = 0;
            continue;
        }
        const bool sameSide = other.side == gUnit[unit].side;
        if (enemiesLook) {
            if (sameSide)
                LosAt(i, unit) = 0;
            else
                LookAtUnit(i, unit, mode);
        }
        if (unitLooks) {
            if (sameSide)
                LosAt(unit, i) = 0;
            else
                LookFromUnit(unit, i);
        }
    }
    if (enemiesLook) {
        const uint8_t hidden = IsSeenByAnEnemy(unit) ? 0 : 1;
        gLoc[unit].hidden = hidden;
        gLoc[LOC_TAG_BASE + unit].hidden = hidden;
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
        if (mode == 2 && hidden == 0) KeepCursorInView();
    }
    gSpottingUpdateActive = 0;
}
