// The end-of-battle test: forced results, the last turn and its random extension, airborne
// operations and reinforcements still to come, and broken sides that hold no objective.
#include "flow/endtest.h"
#include "data/battlestate.h"
#include "data/passwords.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "data/orderstate.h"
#include "settings/config.h"

namespace {

// Decides whether a battle goes on by counting each side's units and objectives and then checking
// the turn against the length. CountSide fills one record per side from units in use on the map.
// CheckBattleContinues derives gBrokenSide from it, and an early return leaves the later checks
// undone. IsForceCommanderLost stands apart and changes nothing.
struct SideCount {
    int total = 0;
    int good = 0;
    int lost = 0;
    int held = 0;
};

SideCount CountSide(int side) {
    SideCount c;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.offMapNow != 0) continue;
        ++c.total;
        // Units from retreating to routed count in the total but as neither good nor lost.
        if (unit.status < UNIT_RETREATING) ++c.good;
        if (unit.status > UNIT_ROUTED) ++c.lost;
    }
    for (int k = 0; k < MAX_VICTORY_HEXES; ++k) {
        if (gScenario.vhOwner[k] != side) continue;
        // An objective weighs as much as nine good units, so a side holding one has good above 0.
        c.good += 9;
        ++c.held;
    }
    return c;
}

bool IsAirborneOperationPending() {
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const int cls = gUnit[u].unitClass;
        if ((cls == 47 || cls == 60 || cls == 61) && gUnit[u].damage == 0) return true;
    }
    return false;
}

// A unit due this turn still counts as to come.
bool AreReinforcementsDue() {
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].reinforceTurn > 0 && gUnit[u].reinforceTurn >= gScenario.turn) return true;
    return false;
}

} // namespace

uint8_t CheckBattleContinues() {
    ScenarioRec& s = gScenario;
    if (gCheatOn && gEndBattleCode > 0) {
        s.turn = s.length;
        return 0;
    }
    if (s.turn > 98) return 0;
    gBrokenSide[0] = 0;
    gBrokenSide[1] = 0;
    const SideCount side0 = CountSide(0);
    if (s.turn < s.length && IsAirborneOperationPending()) return 1;
    if (s.turn < s.length && AreReinforcementsDue()) return 1;

    // Also true for a side with no units on the map, since 0 equals 0.
    if (side0.total == side0.lost) {
        gBrokenSide[0] = 1;
        if (side0.held == 0) return 0;
    }
    if (side0.good == 0) return s.turn <= s.length ? 1 : 0;
    // Fewer than a third good breaks the side: 3 of 10 gives 9 < 10, but 4 gives 12.
    if (3 * side0.good < side0.total) gBrokenSide[0] = 1;
    if (gBrokenSide[0] == 1 && side0.held == 0) return 0;

    const SideCount side1 = CountSide(1);
    if (side1.total == side1.lost) {
        gBrokenSide[1] = 1;
        if (side1.held == 0) return 0;
    }
    if (side1.good == 0) return 0;
    if (3 * side1.good < side1.total) gBrokenSide[1] = 1;
    if (gBrokenSide[1] == 1 && side1.held == 0) return 0;

    if (IsPbemGame()) return s.turn == s.length ? 0 : 1;
    if (s.isScenario == 1) return s.turn <= s.length ? 1 : 0;

    // Every call on the last turn draws again, so one turn can bring several chances of an
    // extension.
    if (s.turn == s.length && s.length > 0 && RandomBelow(99) < 25)
        s.length = static_cast<uint8_t>(s.length + 1);
    if (s.turn > s.length && s.length > 0) return 0;
    // Length 0 means no fixed end: on turn 25 a draw of 6 or more stops the battle.
    if (s.length == 0 && RandomBelow(10) + s.turn > 30) return 0;
    return 1;
}

bool IsForceCommanderLost(int side) {
    const int commander = FirstSideUnit(side);
    if (!IsUnitInUse(commander)) return true;
    const UnitRec& unit = gUnit[commander];
    if (unit.status < UNIT_ABANDONED) return false;
    // An abandoned commander is not lost while the unit linked through crewOf is still below
    // UNIT_ABANDONED.
    if (unit.hasCrew && IsUnitInUse(unit.crewOf) && gUnit[unit.crewOf].status < UNIT_ABANDONED) return false;
    return true;
}
