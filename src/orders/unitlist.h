// The unit list screen and the formation roster it is built on: a flat snapshot of one side's
// formations and units that the Headquarters screens and the campaign screens read too, the
// one-word status of the formation screens and the repair of a formation's leader.
#pragma once
#include <cstdint>

enum {
    ROSTER_FORMATIONS = 400,
    ROSTER_LINES = 1000,
    UNIT_LIST_ROWS = 25,
    UNIT_LIST_ID_BASE = 2000, // ID buttons: 2000 + unit, clear of FIRST (1000) and NEXT (1001)
};

#pragma pack(push, 1)
struct RosterLine {
    int16_t formation; // -1 when empty
    int16_t unit;      // -1 when empty
    char name[16];
};
struct RosterRec {
    int16_t formationCount;
    int16_t lineCount;
    int16_t unitsIn[ROSTER_FORMATIONS];
    int16_t level[ROSTER_FORMATIONS];     // -1 for a formation not listed
    int16_t higherHq[ROSTER_FORMATIONS];  // -1 for a formation not listed
    int16_t firstUnit[ROSTER_FORMATIONS]; // -1 for a formation not listed
    char name[ROSTER_FORMATIONS][16];     // "Unused" for a formation not listed
    RosterLine line[ROSTER_LINES];
};
#pragma pack(pop)
static_assert(sizeof(RosterLine) == 20);
static_assert(sizeof(RosterRec) == 29604);
static_assert(__builtin_offsetof(RosterRec, level) == 804);
static_assert(__builtin_offsetof(RosterRec, higherHq) == 1604);
static_assert(__builtin_offsetof(RosterRec, firstUnit) == 2404);
static_assert(__builtin_offsetof(RosterRec, name) == 3204);
static_assert(__builtin_offsetof(RosterRec, line) == 9604);

extern RosterRec gRoster;

void BuildFormationRoster(int side);
// The unit picked (only with selectable 1), else -1.
int RunUnitListScreen(int side, int selectable);
// "Passenger", "Buttoned", "Immobilised" (which zeroes the vehicle's hexes moved) or the status
// name; with withReinforcement 1 and a reinforcement turn set, ",R[nn]" follows. A static text.
const char* FormatStatusWord(int unit, int withReinforcement);
// Makes the formation's position-0 unit with men its first unit when the first unit is not at
// position 0, swapping the two leaders. Answers the first unit after the repair, -1 when none.
int FixFormationLeader(int formation);
