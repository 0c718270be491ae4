// Retreat moves and deep water. The retreat walk follows the path step by step with detours
// allowed (stage 2); a detour can take the unit off the path, so once the path is used up the
// walk aims at the goal itself. Fire during the walk does not stop it.
#include "rules/movement/retreatmoves.h"

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/soundfx.h"
#include "rules/movement/undo.h"
#include "data/orderstate.h"
#include "rules/fire/destroy.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/unitmove.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

int16_t gStepsMoved = 0;

namespace {

constexpr int kAssaultBoatClass = 42;
constexpr int kMineletWeaponClass = 15;
// A walk never needs more steps than the map has hexes; the bound only guards against a unit that
// pays nothing for its steps and never arrives.
constexpr int kMaxRetreatSteps = MAP_HEXES;

// The side whose view follows a computer unit's retreat.
int FollowingViewSide(const UnitRec& u) {
    if (u.side == 0) return 1;
    return gComputerSide == 3 ? gOrdersSide : 0;
}

} // namespace

void RetreatUnitTowards(int unit, int x, int y) {
    // 1
    if (!IsUnitInUse(unit)) return;
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    if (u.movesUsed > 199 || u.carrier >= 0 || u.speed == 0 || u.offMapNow) return;
    // 2, 3
    x = x < 1 ? 1 : (x > gMaxX - 2 ? gMaxX - 2 : x);
    y = y < 1 ? 1 : (y > gMaxY - 2 ? gMaxY - 2 : y);
    const bool computerUnit = IsComputerSide(u.side);
    bool shown = !(computerUnit && loc.hidden) && gScenario.turn != 0;
    // 4, 5
    gStopAction = 0;
    CountUnitsPerHex(u.side);
    int steps = FindPath(unit, 32000, loc.x, loc.y, x, y);
    const int d = HexDistance(loc.x, loc.y, x, y);
    if (steps <= 0 && d >= 2) return;
    // 6, 7
    SaveUndoSnapshot(unit);
    gStepsMoved = 0;
    for (int walked = 0; walked < kMaxRetreatSteps; ++walked) {
        if (computerUnit) shown = loc.hidden == 0 && gScenario.turn != 0;
        int nx = x, ny = y;
        if (d > 1 && steps > 0) {
            nx = gPath[steps - 1].x;
            ny = gPath[steps - 1].y;
        }
        const int moved = MoveUnitOneHex(nx, ny, unit, 2, 1, 1, 0);
        --steps;
        if (moved) {
            gStepsMoved = (int16_t)(gStepsMoved + 1);
            if (shown) PlayUnitMoveSound(unit);
        }
        ClearMessagePanel();
        gTextColour = 14;
        const int mobility = gClassMobility[u.unitClass];
        if (shown && mobility != MOVE_BARGE && mobility != MOVE_BOAT && mobility != MOVE_AIR) {
            PrintTextAt(16, 16, "%.15s RETREATING\n", u.name);
            RefreshScreen();
        }
        if (u.status != UNIT_DESTROYED && shown) {
            if (computerUnit || gComputerSide == 3) {
                if (loc.hidden == 0) CentreViewOnHex(loc.x, loc.y, 0, FollowingViewSide(u));
            } else {
                CentreViewOnHex(loc.x, loc.y, 0, u.side);
            }
        }
        if (!moved || (loc.x == x && loc.y == y)) break;
    }
    gTextColour = 10;
    // 8: a foot unit or assault boat that boarded on the way.
    const int category = gClassCategory[u.unitClass];
    if (shown &&
        (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || u.unitClass == kAssaultBoatClass) &&
        u.carrier >= 0)
        PlaySoundEffect(1);
    // 9: a broken unit at a side edge leaves the battle.
    if (u.status >= UNIT_RETREATING && (loc.x <= 1 || loc.x >= gMaxX - 2)) {
        RemoveLoc(unit);
        u.offMapNow = 1;
        FillPane(PaneAt(PANE_MESSAGE), 0);
        gCurrentPane = PANE_MESSAGE;
        PrintTextAt(18, 4, "%.15s EXITS MAP", u.name);
        RefreshScreen();
        WaitMessageDelay();
    }
}

void DestroyUnitsInDeepWater() {
    const int count = UnitLoopCount();
    for (int s = 0; s < count; ++s) {
        UnitRec& u = gUnit[s];
        // 1: minelets are knocked out in every slot, in use or not.
        if (u.unitClass != 210 && u.unitClass != 211)
            for (int k = 0; k < 4; ++k)
                if (IsWeaponSlot(u.weapon[k]) && gWeapon[u.weapon[k]].weaponClass == kMineletWeaponClass)
                    u.weaponOut[k] = 1;
        // 2
        if (!u.inUse || u.waterSpeed > 0 || u.unitClass == 239 || u.carrier >= 0 || u.isOffMapKind ||
            u.reinforceTurn != 0 || gClassMobility[u.unitClass] == MOVE_AIR)
            continue;
        const LocRec& loc = gLoc[s];
        if (loc.x <= 0 || loc.y <= 0 || !IsStoreHex(loc.x, loc.y)) continue;
        const BlockRec& b = BlockAt(loc.x, loc.y);
        if (!(b.flags & HEX_WATER) || b.height >= -1) continue;
        if (b.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_STREAM | HEX_SWAMP)) continue;
        DestroyUnit(s, 1, -1);
        RemoveLoc(s);
    }
}
