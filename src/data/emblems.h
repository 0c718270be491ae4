// Nation emblems and unit icons: the flag, ID-tag and emblem pictures of a nation at the battle's
// date, the soldier icons of foot, gun and support units by the men they have left, the icons of
// neutral map objects, and the two kinds of building tile.
#pragma once
#include <cstdint>

extern uint8_t gFigureStyle[2]; // soldier figure set 0..4 per side

// Kind 1 flag button frame, 2 ID-tag sprite number, 3 large emblem frame; 65535 for other kinds.
uint16_t GetNationEmblemFrame(int nation, int kind);
// The emblem code the menus use for side 1 when both sides have the same nation.
enum { SHARED_NATION_EMBLEM = 100 };
void SetUnitIcon(int unit);
void VaryObjectIcon(int object);
int GetBuildingTileKind(int x, int y); // 0 no building tile, 1 or 2
// The figure-style byte of a nation (the battle driver's choice of each side's figure set).
uint8_t NationFigureStyle(int nation);
