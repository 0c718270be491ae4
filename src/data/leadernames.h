// The leaders' surnames by nation row and the rank names by nation row, read at start-up.
#pragma once

enum {
    SURNAME_ROWS = 100,
    SURNAMES_PER_ROW = 100,
    SURNAME_SIZE = 16,
    RANK_ROWS = 99,
    RANKS_PER_ROW = 11,
    RANK_SIZE = 9,
};

extern char gLeaderSurnames[SURNAME_ROWS][SURNAMES_PER_ROW][SURNAME_SIZE];
extern char gRankNames[RANK_ROWS][RANKS_PER_ROW][RANK_SIZE];
