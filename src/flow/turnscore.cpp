// The timed-objective score: while timed objectives are on, a side that holds objectives earns
// their value every turn, a defender from a third of the battle on (twice over in its last
// third), a delaying force from a quarter on, both sides of a meeting engagement from turn 3; an
// attacker earns nothing for holding ground.
#include "flow/turnscore.h"

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/text.h"

int32_t gTimedObjFactor = 1;
int32_t gTimedObjGain = 0;

namespace {

constexpr int kMeetingEngagementStart = 3;

// The first turn at which the side's holdings score; -1 when they never do.
int FirstScoringTurn(int side) {
    const int mission = gScenario.mission[side], otherMission = gScenario.mission[1 - side];
    const int length = gScenario.length;
    if (mission == otherMission) return kMeetingEngagementStart;
    if (mission == MISSION_DELAY) return length / 4;
    if (mission == MISSION_DEFEND) return length / 3;
    return -1;
}

} // namespace

bool ScoreTimedObjectives(int side) {
    gTimedObjGain = 0;
    const int value = gScenario.timedObjValue, turn = gScenario.turn;
    if (!IsSide(side) || value == 0 || turn == 0) return false;
    const int first = FirstScoringTurn(side);
    if (first < 0 || turn < first) return false;
    if (gScenario.mission[side] == MISSION_DEFEND && gScenario.mission[1 - side] != MISSION_DEFEND &&
        static_cast<long double>(turn) >
            static_cast<long double>(gScenario.length) * static_cast<long double>(0.6666))
        gTimedObjFactor = 2;
    int held = 0;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        if (gScenario.vhOwner[i] == side) ++held;
    const int32_t gain = held * value * gTimedObjFactor;
    gScenario.timedObjPoints[side] += gain;
    gTimedObjGain = gain;
    return true;
}

void ReportTurnScore(int side) {
    if (gScenario.turn == 0 || !IsSide(side)) return;
    CentreViewOnHex(gMaxX / 2, gMaxY / 2, 0, gViewSide);
    gTimedObjFactor = 1;
    gTimedObjGain = 0;
    const int value = gScenario.timedObjValue;
    if (gScenario.turn == 1 && side != gComputerSide) {
        ClearMessagePanel();
        gTextColour = 11;
        PrintTextAt(10, 0, "Points granted to opponent for Artillery Overload:\n");
        PrintTextAt(10, 12, "Player 1: %d Player 2: %d", gScenario.artilleryOverload[0],
                    gScenario.artilleryOverload[1]);
        gTextColour = 14;
        if (value == 0)
            PrintTextAt(10, 24, "Timed Objectives are OFF");
        else
            PrintTextAt(10, 24, "Timed Objective Value: %d", value);
        RefreshScreen();
        DelayMs(5000);
    }
    if (!ScoreTimedObjectives(side)) return;
    ClearMessagePanel();
    gTextColour = 11;
    if (gTimedObjFactor == 1)
        PrintTextAt(10, 0, "Timed Objective Value: %d", value);
    else
        PrintTextAt(10, 0, "Timed Objective Value: %d (x%d = %d) ", value, gTimedObjFactor,
                    value * gTimedObjFactor);
    gTextColour = 14;
    PrintTextAt(10, 12, "%s score from held VH: %3d Total: %3d ", NationName(gScenario.nation[side]),
                gTimedObjGain, gScenario.timedObjPoints[side]);
    RefreshScreen();
    DelayMs(5000);
}
