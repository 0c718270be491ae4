// The SELECT UNIT TO REBUILD screen between two campaign battles: the side's rebuild points are
// awarded, and the player repairs, changes or reviews core units, expands the core force, opens
// the preferences and the encyclopaedia and sets the worth of timed objectives; Continue refits
// the side's core units and returns.
#pragma once

// Screen ids of the rebuild screen.
enum {
    REBUILD_FIX_ALL_ID = 101,
    REBUILD_CONTINUE_ID = 102,
    REBUILD_FIX_ID = 200,
    REBUILD_CHANGE_ID = 201,
    REBUILD_REVIEW_ID = 202,
    REBUILD_ENCYCLOPAEDIA_ID = 203,
    REBUILD_EXPAND_ID = 205,
    REBUILD_PREFERENCES_ID = 206,
    REBUILD_NEXT_UNIT_ID = 300,
    REBUILD_FIRST_UNIT_ID = 301,
    REBUILD_TIMED_ID = 1404,
    REBUILD_TIMED_PLAYER2_ID = 1405,
    // Units listed on a page: as many as fit the 640 x 480 screen below the title, with a row
    // left for the paging buttons.
    REBUILD_PAGE_LINES = 22,
};

void RunRebuildScreen(int side);
