// The Headquarters menu: the side's order of battle formation by formation, with each
// formation's way-points, human or computer control and leader, and the middle block that
// describes the chosen formation.
#pragma once

struct LeaderRec;

// The formation current when the menu ends. For a formation outside 0..399 nothing is shown:
// gCurrentUnit becomes the side's first unit and its formation is answered (0 without units).
int RunHeadquartersMenu(int formation);
// The middle block for the formation from the formation given as first listed on; the
// formation at which its "Commands:" list was cut, -1 when complete.
int DrawFormationInfo(int formation, int firstListed);
// The two status marks of a unit row at the current text line.
void DrawUnitRowStatus(int unit);
// The classes that take no orders from the menu (off-map artillery and strike aircraft).
bool IsHqExcludedClass(int unitClass);
// The rank name of a leader record ("" for a rank outside the table).
const char* LeaderRank(const LeaderRec& leader);
