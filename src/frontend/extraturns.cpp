// Extra turns of a generated battle.
#include "frontend/extraturns.h"
#include <algorithm>
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/locationtables.h"

namespace {

constexpr int kMaxLength = 85;

// Turns for the map size: wide and tall maps add, maps below 70 hexes take 2 or 3 away.
int MapSizeTurns() {
    int n = 0;
    if (gMaxX > 80) {
        // Integer division counts full tens above 80: width 81 adds 1, width 100 adds 2 * 2 + 1 =
        // 5.
        n = (gMaxX - 80) / 10 * 2 + 1;
    } else if (gMaxX < 70) {
        n -= RandomBelow(2) + 2;
    }
    if (gMaxY > 80) {
        const int e = (gMaxY - 80) / 10;
        // Height weighs less than width: 100 gives e = 2, so 2 + 1 + 1 = 4.
        n += e + e / 2 + 1;
    } else if (gMaxY < 70) {
        n -= RandomBelow(2) + 2;
    }
    return n;
}

bool EitherSideHas(int mission) {
    return gScenario.mission[0] == mission || gScenario.mission[1] == mission;
}

} // namespace

int ComputeExtraTurns(int location) {
    const ScenarioRec& s = gScenario;
    const int length = s.length;
    // Short battles are first topped up to 21 turns: length 12 starts b at 9.
    int b = length <= 20 ? 21 - length : 0;
    const int n = MapSizeTurns();
    if (EitherSideHas(MISSION_DEFEND)) {
        b += n;
        b += RollDie(8) + 8;
    } else if (EitherSideHas(MISSION_DELAY)) {
        b += n;
        b += RollDie(6) + 2;
    } else {
        b += n / 2;
    }
    if (gWideRiver == 1 || gBeach == 1 || s.zone == 3 || s.climate == 2) b += RollDie(8) + 6;
    // Capped before the location value, so a negative extraTurns still lowers a capped sum. The
    // return then limits the total: length 30 with b 60 gives 55.
    b = std::min(b, kMaxLength);
    if (location >= 0 && location < kLocationCount) b += gLocationInfo[location].extraTurns;
    return length + b <= kMaxLength ? b : kMaxLength - length;
}
