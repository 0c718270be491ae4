// Water and helicopter moves of the computer. A land unit that must cross the river makes for the
// barge with the fewest units already assigned and boards it once alongside; a transport
// helicopter lands its troops on open ground near its side's focal hex and breaks away.
#include "ai/specialmoves.h"

#include <cstdio>

#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "ai/focalpoint.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/transport.h"

namespace {

// Brings land units to barges and sets down helicopter troops. BoardLandingBarge either loads the
// unit at once or writes the chosen barge's slot into the unit's bargeLink; in a barge's record
// the same field counts the units sent to it. LandHelicopterTroops needs a focal point for the
// side, flies to a drawn hex and unloads only if it gets close enough, then asks IsArmedHelicopter
// whether the emptied machine is to be marked damaged.
constexpr int kLandingBarge = 41;
constexpr int kBargeCarrier = 48;

// The barge the unit is linked to is still one it can board later.
bool IsLinkStillGood(int b) {
    if (!IsUnitInUse(b)) return false;
    const UnitRec& r = gUnit[b];
    return r.unitClass == kLandingBarge && r.status <= 1 && (r.speed != 0 || r.waterSpeed != 0) &&
           !ai::HasPassenger(b);
}

bool IsBarge(int b) {
    const UnitRec& r = gUnit[b];
    return r.unitClass == kLandingBarge || (r.unitClass == kBargeCarrier && r.boat == 1);
}

bool IsRoughLandingHex(int x, int y) {
    return deploy::HasFlag(x, y, HEX_TREES | HEX_STREAM | HEX_WATER | HEX_BUILDING | HEX_WOOD_BUILDING);
}

} // namespace

int BoardLandingBarge(int unit) {
    if (!IsUnitSlot(unit)) return 0;
    UnitRec& u = gUnit[unit];
    // A barge that has meanwhile taken a passenger or lost all its speed releases the unit, which
    // then searches afresh.
    if (u.bargeLink != 0 && !IsLinkStillGood(u.bargeLink)) u.bargeLink = 0;

    int found = 0;
    int bestValue = 0;
    const int count = UnitLoopCount();
    for (int b = 0; b < count; ++b) {
        const UnitRec& r = gUnit[b];
        if (b == unit || r.inUse == 0 || r.side != u.side || r.status >= 3 || !IsBarge(b)) continue;
        int d = UnitDistance(unit, b);
        // Favours the earlier choice: a linked barge 9 hexes off with one unit assigned is worth 2
        // + 1 = 3 and beats an unassigned one 4 hexes off. The cap stops at 2, so it cannot pass
        // the boarding test below.
        if (b == u.bargeLink && d > 2) d = 2;
        if (r.unitClass == kBargeCarrier) d += 25;
        if (!ai::HasPassenger(b) && d < 2 && LoadPassenger(b, unit) >= 0) {
            u.boat = 2;
            char text[48];
            std::snprintf(text, sizeof text, "%.15s loads onto BARGE !!!", u.name);
            ai::ShowComputerMessage(unit, 8, 8, text);
            return 0;
        }
        const int value = d + r.bargeLink;
        if (found == 0 || value < bestValue) {
            found = b;
            bestValue = value;
        }
    }
    // The count rises only when the link changes, so repeated calls for the same barge do not
    // inflate it. The link is a byte, hence the limit of 255.
    if (found > 0 && found != u.bargeLink && found <= 255) {
        gUnit[found].bargeLink = SaturatingAddU8(gUnit[found].bargeLink, 1);
        u.bargeLink = static_cast<uint8_t>(found);
    }
    return found;
}

void LandHelicopterTroops(int unit) {
    if (!IsUnitSlot(unit)) return;
    const int side = gLoc[unit].side;
    if (!IsComputerSide(side)) return;
    if (gFocalX[side] < 1 || gFocalY[side] < 1) ComputeFocalPoint(side);
    int x = 0, y = 0;
    // If all fifty draws hit rough ground, the last one is used anyway.
    for (int draw = 0; draw < 50; ++draw) {
        x = deploy::Clamp(gFocalX[side] + deploy::DrawLess(6, 6), 5, static_cast<int>(gMaxX) - 5);
        y = deploy::Clamp(gFocalY[side] + deploy::DrawLess(6, 6), 5, static_cast<int>(gMaxY) - 5);
        if (!IsRoughLandingHex(x, y)) break;
    }
    ai::MoveWhileMoving(x, y, unit, 1);
    int ux = 0, uy = 0;
    ai::UnitHex(unit, &ux, &uy);
    // The flight can end short of the goal; more than two hexes away the troops stay aboard.
    if (HexDistance(ux, uy, x, y) >= 3) return;
    if (EjectPassengers(unit, 1, 0, 0, 0) == -3 || ai::HasPassenger(unit)) return;
    // Reached only with the passengers out; damage already present is left as it is.
    if (!IsArmedHelicopter(unit) && gUnit[unit].damage == 0) gUnit[unit].damage = 1;
    TakeEvasiveAction(unit);
}

bool IsArmedHelicopter(int unit) {
    if (!IsUnitSlot(unit)) return false;
    const UnitRec& u = gUnit[unit];
    if (u.unitClass != 53 && u.unitClass != 204) return false;
    for (int s = 0; s < 4; ++s) {
        if (!IsWeaponSlot(u.weapon[s])) continue;
        const WeaponRec& w = gWeapon[u.weapon[s]];
        if (w.warhead > 1 && (w.kill[AMMO_HE] > 12 || IsAtgmWeaponClass(w.weaponClass))) return true;
    }
    return false;
}
