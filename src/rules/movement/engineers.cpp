// Engineers and spotters: the engineer classes (Engineer, Mineclear Tank, Engineer Tank, Pioneers,
// Para, Commando, Ski, Guards and Marine Engineers, Airmobile Engineer, Engineer Support Squad and
// Ranger Pioneer), which units may call artillery, hidden minefields and charges found at the
// turn end, and engineers clearing enemy demolition charges.
#include "rules/movement/engineers.h"

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "rules/fire/destroy.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Checks the slot number but not whether the slot is in use, so callers here test that first.
bool IsEngineerClass(int unit) {
    if (!IsUnitSlot(unit)) return false;
    switch (gUnit[unit].unitClass) {
    case 20:
    case 36:
    case 37:
    case 140:
    case 141:
    case 145:
    case 166:
    case 170:
    case 171:
    case 174:
    case 195:
    case 250:
        return true;
    default:
        return false;
    }
}

namespace {

constexpr int kDemolitionClass = 134;

bool IsReadyOrPinned(const UnitRec& u) {
    return u.status == UNIT_READY || u.status == UNIT_PINNED;
}

// Mortars, guns, rocket launchers, off-map and self-propelled artillery and crews never lead a
// formation's calls for fire.
bool IsFireSupportClass(int c) {
    return IsClassIn(c, {5,   7,   9,   10,  21,  31,  38,  43,  54,  130, 133, 137, 151, 152,
                         153, 154, 155, 156, 184, 196, 200, 201, 202, 210, 236, 245, 252, 255});
}

bool IsForwardObserverClass(int c) {
    return IsClassIn(c, {63, 229, 243, 57, 204});
}

// The side argument of the view centring: 2 while the computer plays the side moving.
int CentringSide() {
    return gOrdersSide == gComputerSide ? 2 : gViewSide;
}

// Shows the engineer's hex and the message, then holds both on screen. With clearPanel false, text
// already on the panel stays.
void ShowDemolitionMessage(int engineer, bool clearPanel, const char* what) {
    CentreViewOnHex(gLoc[engineer].x, gLoc[engineer].y, 0, CentringSide());
    if (clearPanel) ClearMessagePanel();
    PrintTextAt(18, 4, "%.15s %s", gUnit[engineer].name, what);
    RefreshScreenForPane(5);
    DelayMs(2000);
    WaitMessageDelay();
}

} // namespace

// A radio and a Ready or Pinned status are needed in each case. When the spotter preference is 0
// nothing more is asked; otherwise the unit must be its formation's first unit outside the fire
// support classes, one of three classes in a beach assault, or a forward observer.
bool CanCallArtillery(int unit) {
    if (!IsUnitSlot(unit) || unit >= gUnitCount) return false;
    const UnitRec& u = gUnit[unit];
    if (u.radio == 0) return false;
    const bool leader =
        IsFormSlot(u.formation) && gForm[u.formation].firstUnit == unit && !IsFireSupportClass(u.unitClass);
    const bool beachCraft = IsSide(u.side) && gScenario.mission[u.side] == MISSION_ASSAULT && gBeach == 1 &&
                            IsClassIn(u.unitClass, {41, 33, 34});
    if (gPref[PREF_SPOTTER] != 0 && !leader && !beachCraft && !IsForwardObserverClass(u.unitClass))
        return false;
    return IsReadyOrPinned(u);
}

// Looks twice with separate odds: first for enemy minefields, then for hidden demolition charges.
// The reach is exclusive, so 4 means up to 3 hexes away and 1 means the unit's own hex.
void DetectHiddenObstacles(int unit) {
    if (!IsUnitInUse(unit)) return;
    const UnitRec& u = gUnit[unit];
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    // A carried unit stands on no hex and looks for nothing.
    if (!IsStoreHex(x, y)) return;
    if (u.isAir && !IsHelicopterClass(u.unitClass)) return;
    const bool engineer = IsEngineerClass(unit);
    int reach, chance;
    if (engineer) {
        if (u.status != UNIT_READY) return;
        reach = 4;
        chance = 75;
    } else {
        // A unit that is no engineer must pass three draws before it looks at all. With
        // suppression 5 it fails the first one time in four; with 8 men it fails the second just
        // on a 9; with experience 60 it passes the third on 0..60.
        if (u.status != UNIT_READY || RandomBelow(20) < u.suppression || RandomBelow(10) > u.men ||
            RandomBelow(100) > u.experience)
            return;
        reach = 2;
        chance = 25;
    }
    const int moved = u.hexesMoved;
    if (moved > 20) return;
    // An engineer that stood still has 100 and reach 4, so it finds what is within 3 hexes. After
    // 5 hexes it has 25 and reach 2; after 12 it has 8 and reach 2.
    if (moved == 0) chance += 25;
    if (moved > 2) {
        reach /= 2;
        chance /= 3;
    }
    if (moved >= 10) chance /= 3;
    if (reach < 1) reach = 1;
    if (chance < 1) chance = 1;
    const int side = gLoc[unit].side;
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        LocRec& obstacle = gLoc[n];
        if (obstacle.x <= 0 || obstacle.y <= 0 || obstacle.side == side ||
            !IsStoreHex(obstacle.x, obstacle.y))
            continue;
        // Obstacles on hexes with wire are passed over.
        if (HexDistance(x, y, obstacle.x, obstacle.y) >= reach || WireAt(obstacle.x, obstacle.y) != 0)
            continue;
        if (RandomBelow(100) < chance && MineDetectAt(obstacle.x, obstacle.y) == 0) {
            // The mark on the hex keeps the minefield from being found a second time, and the
            // marker itself is shown.
            MineDetectAt(obstacle.x, obstacle.y) = 1;
            obstacle.hidden = 0;
        }
    }
    // Helicopters got this far for the minefields; they don't look for charges.
    if (u.isAir) return;
    reach = 2;
    // The chance from the first pass carries over. A still engineer on foot goes from 100 to 50,
    // in a vehicle to 25 and its own hex; a still unit of another class goes from 50 to 25 and is
    // capped at 15.
    chance /= 2;
    if (!engineer && chance > 15) chance = 15;
    if (u.isVehicle) {
        reach = 1;
        chance /= 2;
    }
    if (chance < 5) chance = 5;
    // These come after the floor of 5 on purpose of order: a unit that moved 3 to 9 hexes ends at
    // 2, and from 10 hexes at 1, whatever was worked out above.
    if (moved > 2) chance = 2;
    if (moved >= 10) {
        chance = 1;
        reach = 1;
    }
    const int count = UnitLoopCount();
    for (int d = 0; d < count; ++d) {
        const UnitRec& charge = gUnit[d];
        if (!charge.inUse || charge.unitClass != kDemolitionClass || charge.status >= UNIT_ABANDONED ||
            charge.side == u.side || charge.reinforceTurn != 0 || charge.isOffMapKind)
            continue;
        LocRec& loc = gLoc[d];
        if (IsOffMapHex(loc.x, loc.y) || loc.hidden != 1) continue;
        if (RandomBelow(100) < chance && HexDistance(x, y, loc.x, loc.y) < reach) loc.hidden = 0;
    }
}

// Each engineer tries every visible enemy charge on its own hex or the one it faces, one attempt
// per charge.
void ClearDemolitions(int side) {
    if (!IsSide(side)) return;
    for (int e = 0; e < UnitLoopCount(); ++e) {
        const UnitRec& eng = gUnit[e];
        if (!eng.inUse || eng.side != side || eng.reinforceTurn != 0 || eng.isOffMapKind ||
            !IsReadyOrPinned(eng))
            continue;
        const int x = gLoc[e].x, y = gLoc[e].y;
        if (IsOffMapHex(x, y) || !IsEngineerClass(e)) continue;
        int fx = x, fy = y;
        StepHex(gLoc[e].facing, 1, fx, fy);
        const bool moved = eng.hexesMoved > 0;
        const int base = moved || eng.status == UNIT_PINNED ? 5 : 15;
        // The engineer is checked again for each charge, because setting one off can destroy it in
        // the middle of the loop.
        for (int d = 0; d < UnitLoopCount() && gUnit[e].inUse; ++d) {
            UnitRec& charge = gUnit[d];
            const LocRec& loc = gLoc[d];
            if (!charge.inUse || charge.unitClass != kDemolitionClass || charge.status > UNIT_ROUTED ||
                charge.side == side || loc.hidden != 0)
                continue;
            const bool here = loc.x == x && loc.y == y;
            if (!here && !(loc.x == fx && loc.y == fy)) continue;
            // A Ready engineer that hasn't moved has 25 on the charge's hex and 15 on the hex in
            // front; a pinned one has 15 and 5. After moving it is 5 in both places.
            const int chance = base + (here && !moved ? 10 : 0);
            if (RandomBelow(100) < chance) {
                // The charge is switched off and taken from the map without going through the
                // detonation.
                for (uint8_t& active : charge.weaponActive)
                    active = 0;
                charge.status = UNIT_DESTROYED;
                RemoveLoc(d);
                ShowDemolitionMessage(e, false, "CLEARS A DEMOLITION");
            } else if (RandomBelow(100) < 5 && DetonateDemolitionCharge(d)) {
                ShowDemolitionMessage(e, true, "TRIGGERS A DEMOLITION!");
                // The fire falls on the hex the engineer held when its turn in the loop began; x
                // and y were saved then, so they hold even if the blast removed it.
                CallFireOnHex(static_cast<int16_t>(x), static_cast<int16_t>(y), 75, gOrdersSide);
            }
        }
    }
    gTextBackground = -1;
}
