// The turn end of a side. The passes run in one fixed order: waiting reinforcements leave the map,
// airborne landings, suppression recovery, wrecks, drowning, smoke, the other side's
// bombardment, counter-battery fire, surrenders, retreats, the engineers' clearing work,
// demolitions, command links, resupply, the timed-objective score, the shot bookkeeping, the
// refresh of the side that moves next and a fresh look for every unit.
#include "flow/turnend.h"

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/smoke.h"
#include "rules/movement/crews.h"
#include "rules/movement/engineers.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/recovery.h"
#include "rules/movement/resupply.h"
#include "rules/movement/retreatmoves.h"
#include "rules/movement/retreatphase.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "flow/turnscore.h"
#include "rules/support/bombardphase.h"
#include "rules/support/counterbattery.h"
#include "rules/support/airmissions.h"
#include "ui/screen.h"

TurnEndTraceHook gTurnEndTraceHook = nullptr;

namespace {

void Trace(const char* pass, int side) {
    if (gTurnEndTraceHook) gTurnEndTraceHook(pass, side);
}

bool IsReadyOrPinned(const UnitRec& u) {
    return u.status == UNIT_READY || u.status == UNIT_PINNED;
}

// In use, with men, on the map and in good order.
bool IsActiveOnMap(const UnitRec& u) {
    return u.inUse && u.men > 0 && !u.offMapNow && IsReadyOrPinned(u);
}

// Reinforcements still waiting for their turn are not on the battlefield.
void TakeWaitingReinforcementsOff() {
    const int count = UnitLoopCount();
    for (int unit = 0; unit < count; ++unit) {
        UnitRec& u = gUnit[unit];
        if (IsActiveOnMap(u) && u.reinforceTurn > 0) u.offMapNow = 1;
    }
    Trace("TakeWaitingReinforcementsOff", -1);
}

// The flags of the unit's hex; a carried unit or one off the map stands on no hex.
uint32_t UnitHexFlags(int unit) {
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    if (!IsStoreHex(x, y)) return 0;
    return BlockAt(x, y).flags;
}

} // namespace

void RefreshUnitsForTurn(int side) {
    const int count = UnitLoopCount();
    for (int unit = 0; unit < count; ++unit) {
        UnitRec& u = gUnit[unit];
        if (!u.inUse || u.side != side) continue;
        u.bombardCount = static_cast<uint8_t>(u.bombardCount / 2);
        const int category = UnitCategory(unit);
        // An experienced infantry unit shakes off the trail of its last move.
        if (category == CAT_INFANTRY && RandomBelow(100) < u.experience - 50)
            u.hexesMovedLast = 0;
        else
            u.hexesMovedLast = u.hexesMoved;
        if (u.hexesMovedLast == 0) {
            const uint32_t flags = UnitHexFlags(unit);
            const bool carried = u.carrier >= 0;
            const bool foot = category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT;
            if ((foot && !carried && (flags & HEX_WAKE_MARK)) ||
                (!foot && !u.isAir && (flags & HEX_DUST_MARK)) || (!carried && (flags & HEX_TRENCH)))
                u.dugIn = 1;
        }
        u.fireMovesUsed = 0;
        u.movesUsed = 0;
        u.halted = 0;
        u.hexesMoved = 0;
        u.retreatDir = 9;
        u.missionState = static_cast<uint8_t>(u.missionState >= 6 ? u.missionState - 6 : 0);
        if (u.offMapNow && u.status == UNIT_RETREATING && u.missionState == 0) u.status = UNIT_READY;
        u.justUnloaded = 0;
    }
}

void DecayShotCounters(int side) {
    const int count = UnitLoopCount();
    for (int unit = 0; unit < count; ++unit) {
        UnitRec& u = gUnit[unit];
        if (!u.inUse || u.side != side) continue;
        for (int slot = 0; slot < 4; ++slot) {
            const int available = ShotsAvailable(unit, slot, 1);
            if (u.target == ORDER_BOMBARD) {
                u.weaponFired[slot] = 0;
            } else {
                // Read unsigned, as the cap of the turn's end reads it: a saturated counter is trimmed too.
                const int fired = u.weaponFired[slot];
                u.weaponFired[slot] = static_cast<uint8_t>((fired < available ? fired : available) / 2);
            }
            // Cleared inside the slot loop: only slot 0's shots are reckoned with last turn's shots.
            u.fireStep = 0;
            u.firedThisTurn = 0;
        }
    }
    for (LeaderRec& leader : gLeader)
        leader.rallyUsed = 0;
}

void RunTurnEndPhase(int side) {
    if (!IsSide(side)) return;
    const int other = 1 - side;
    TakeWaitingReinforcementsOff();
    LayOutScreen();
    RunAirborneLandings(side);
    Trace("RunAirborneLandings", side);
    LandAirborneUnits(side);
    Trace("LandAirborneUnits", side);
    gCursorHidden = 1;
    RecoverSuppression(side);
    Trace("RecoverSuppression", side);
    CaptureAbandonedVehicles();
    Trace("CaptureAbandonedVehicles", -1);
    PlaceWreckMarkers();
    Trace("PlaceWreckMarkers", -1);
    DestroyUnitsInDeepWater();
    Trace("DestroyUnitsInDeepWater", -1);
    if (gScenario.turn > 2) {
        DriftAndDecaySmoke();
        Trace("DriftAndDecaySmoke", -1);
    }
    RunBombardmentPhase(other);
    Trace("RunBombardmentPhase", other);
    FireCounterBattery(side);
    Trace("FireCounterBattery", side);
    RunSurrenderPhase(side);
    Trace("RunSurrenderPhase", side);
    RunRetreatPhase(side, -1);
    Trace("RunRetreatPhase", side);
    ClearMines(side);
    Trace("ClearMines", side);
    ClearDragonTeeth(side);
    Trace("ClearDragonTeeth", side);
    ClearWire(side);
    Trace("ClearWire", side);
    ClearDemolitions(side);
    Trace("ClearDemolitions", side);
    CheckCommandLinks(side);
    Trace("CheckCommandLinks", side);
    ResupplyAmmunition(side);
    Trace("ResupplyAmmunition", side);
    ReportTurnScore(side);
    Trace("ReportTurnScore", side);
    CapRemainingShots(side);
    Trace("CapRemainingShots", side);
    DecayShotCounters(other);
    Trace("DecayShotCounters", other);
    RefreshUnitsForTurn(other);
    Trace("RefreshUnitsForTurn", other);
    const int count = UnitLoopCount();
    for (int unit = 0; unit < count; ++unit) {
        if (!IsActiveOnMap(gUnit[unit])) continue;
        UpdateSpotting(unit, 3, 1);
        DetectHiddenObstacles(unit);
    }
    Trace("UpdateSpottingAndDetectObstacles", -1);
    gCursorHidden = 0;
}
