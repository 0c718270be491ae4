// Reinforcement set-up, unloading and crews. A passenger chain is followed at most 12 units
// deep and never past a link outside 0..999 or to a free slot.
#include "rules/movement/reinforcementsetup.h"
#include <algorithm>
#include "data/gamestate.h"
#include "data/locations.h"
#include "rules/movement/crews.h"
#include "rules/movement/transport.h"
#include "ui/prompts.h"
#include "ui/screen.h"

namespace {

constexpr int kChainDepth = 12;
constexpr int kMaxReinforcementTurn = 50;
// JoinSplitCrews knows a crew by this oobEntry value together with a crewOf link.
constexpr int kCrewEntry = 249;

// The range test comes first, so a link of -1 ends the check before it can index gUnit.
bool IsUsedSlot(int u) {
    return IsUnitSlot(u) && gUnit[u].inUse;
}

bool IsOnMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY;
}

void ClearReinforcement(UnitRec& unit) {
    unit.reinforceTurn = 0;
    unit.reinforceChance = 0;
    unit.reinforceX = 0;
    unit.reinforceY = 0;
}

} // namespace

// The turn is clamped to 0..50, so 70 is stored as 50, and 0 clears the wait. Passengers get only
// the turn; their own chance and arrival hex stay as they were.
void SetReinforcementChain(int unit, int turn) {
    if (!IsUnitSlot(unit)) return;
    const uint8_t t = static_cast<uint8_t>(std::clamp(turn, 0, kMaxReinforcementTurn));
    gUnit[unit].reinforceTurn = t;
    int p = gUnit[unit].passenger;
    // A chain that links back to its head stops at the head; a loop further down is ended by the
    // depth limit.
    for (int depth = 0; depth < kChainDepth && IsUsedSlot(p) && p != unit; ++depth) {
        gUnit[p].reinforceTurn = t;
        p = gUnit[p].passenger;
    }
}

void EditReinforcement(int unit) {
    if (!IsUsedSlot(unit)) return;
    UnitRec& u = gUnit[unit];
    const LocRec& loc = gLoc[unit];
    // A unit standing off the map gets 0,0, since its coordinates may be negative and the fields
    // are unsigned bytes.
    u.reinforceX = static_cast<uint8_t>(IsOnMapHex(loc.x, loc.y) ? loc.x : 0);
    u.reinforceY = static_cast<uint8_t>(IsOnMapHex(loc.x, loc.y) ? loc.y : 0);
    u.reinforceChance = 100;
    const int turn = PromptNumber(PANE_MESSAGE, "Reinforcement turn (Max 50, 0 clears) : ");
    if (turn < 1) {
        ClearReinforcement(u);
        // ClearReinforcement resets this unit alone, so the chain call is needed to clear the turn
        // of its passengers.
        SetReinforcementChain(unit, 0);
        return;
    }
    u.reinforceTurn = static_cast<uint8_t>(std::min(turn, kMaxReinforcementTurn));
    const int chance = PromptNumber(PANE_MESSAGE, "Chance of arrival (10..100) : ");
    // An answer below 10 keeps the 100 set above; 150 is cut to 100.
    if (chance >= 10) u.reinforceChance = static_cast<uint8_t>(std::min(chance, 100));
    SetReinforcementChain(unit, u.reinforceTurn);
}

void PrepareReinforcements() {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        if (unit.offMapNow || unit.isOffMapKind) RemoveLoc(u);
        if (unit.reinforceTurn > 0) {
            RemoveLoc(u);
            unit.offMapNow = 1;
            unit.dugIn = 0;
            gLoc[u].hidden = 1;
            // The carrier's turn overwrites whatever turn its passengers had, so they wait for the
            // same turn.
            SetReinforcementChain(u, unit.reinforceTurn);
        }
    }
}

void UnloadAllTransports(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        // A vehicle that is itself being carried is passed over.
        if (!unit.inUse || unit.side != side || unit.isVehicle != 1 || unit.carrier != -1) continue;
        if (unit.status >= UNIT_ABANDONED || unit.offMapNow != 0 || !IsOnMapHex(gLoc[u].x, gLoc[u].y))
            continue;
        // A transport still waiting to arrive keeps its load.
        if (!IsUsedSlot(unit.passenger) || unit.reinforceTurn != 0 || unit.auxMark == 2) continue;
        EjectPassengers(u, 0, 0, 0, 0);
    }
}

// The unit passed in only selects the side; every crew of that side is tried.
void JoinSplitCrews(int unit) {
    if (!IsUsedSlot(unit)) return;
    const int side = gUnit[unit].side;
    const int count = UnitLoopCount();
    for (int c = 0; c < count; ++c) {
        UnitRec& crew = gUnit[c];
        if (!crew.inUse || crew.side != side || crew.oobEntry != kCrewEntry || crew.crewOf == -1) continue;
        if (crew.carrier != -1 || crew.men == 0) continue;
        crew.status = UNIT_READY;
        const int vehicle = crew.crewOf;
        // Both links must agree: crew 12 with crewOf 40 rejoins only if unit 40 has crewOf 12.
        if (IsUsedSlot(vehicle) && gUnit[vehicle].crewOf == c && gUnit[vehicle].hasCrew)
            RemanVehicle(vehicle, c, 999);
    }
}
