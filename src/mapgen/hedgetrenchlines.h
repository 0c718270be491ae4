// Hedgerow and trench lines, drawn hex by hex in gRiver with the water pieces and stepping like
// the stream lines. A hedgerow raises its hexes into a bank; a trench line digs trench hexes and,
// outside the scenario editor, each new trench hex costs the side giving orders a build point.
#pragma once

// Both answer the last direction of travel, or -1 when the line left the map, met a barrier,
// ran past the step limit, or starts or ends outside the map; the trench line also when the
// build points ran out (the hexes dug so far stay dug and paid for). The last argument is not
// used.
int DrawHedgerow(int x0, int y0, int x1, int y1, int prev);
int DrawTrenchLine(int x0, int y0, int x1, int y1, int prev);
