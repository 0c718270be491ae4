// Infantry figure styles of the two sides, chosen from their nations after every load.
#pragma once

void AssignSideFigureStyles();
