// Infantry figure styles of the two sides, chosen from their nations after every load.
#pragma once

// gFigureStyle of both sides from their nations: side 1 takes style 3 when both would be equal,
// and on desert terrain a side of style 1 wears style 3 unless the other side already does.
void AssignSideFigureStyles();
