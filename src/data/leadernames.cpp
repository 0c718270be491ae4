// The leaders' surname and rank-name tables.
#include "data/leadernames.h"

char gLeaderSurnames[SURNAME_ROWS][SURNAMES_PER_ROW][SURNAME_SIZE];
char gRankNames[RANK_ROWS][RANKS_PER_ROW][RANK_SIZE];
