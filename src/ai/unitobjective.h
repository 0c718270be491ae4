// Where a computer unit is heading: the victory hex it goes for (or its own goal hex), and
// whether the open ground along its row lets it drive straight there.
#pragma once

enum : int {
    OBJECTIVE_NONE = 222,     // no objective: the unit heads for the enemy's edge
    OBJECTIVE_OWN_GOAL = 223, // the unit heads for its own goal hex
};

// The index 0..20 of the victory hex the unit heads for, OBJECTIVE_NONE or OBJECTIVE_OWN_GOAL.
// Draws; may clear or jitter the unit's goal hex.
int ChooseUnitObjective(int unit);
// The row from the unit towards its objective is cheap enough to drive along (always for landing
// craft and boats, never for a tracked unit on a river-crossing map). Draws, as it asks for the
// objective.
bool StraightRouteOpen(int unit);
// Points to the nearest obstacle (minefield or wire) that lies nearer the unit's objective than
// the unit does; a hidden obstacle counts at its full distance, a known one at half. 999 when
// there is none. Draws, as it asks for the unit's objective.
int NearestObstacleAhead(int unit);
