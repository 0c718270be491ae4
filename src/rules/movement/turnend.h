// The turn-end phase of a side: bombardments, landings, morale, retreats, rallies, surrenders,
// crews, mines and scores after the side has moved.
#pragma once

void RunTurnEndPhase(int side);
