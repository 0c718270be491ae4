// Armour panels: a vehicle seen from above as its hull and turret graphics with the armour of
// each face printed around them, as the thickness the face's slope gives. All three print on the
// current pane in the current font and colour.
#pragma once

// Views of the unit panel.
enum : int { ARMOUR_VIEW_STEEL = 0, ARMOUR_VIEW_HEAT = 1, ARMOUR_VIEW_REACTIVE = 2 };

// A unit in play (0..999, in use): steel, anti-HEAT or reactive armour of its nine hit locations.
// iconsFromMap 1 takes the two graphics from the unit's map record instead of its icon number.
// A graphic that names no loadable shape frame stops the panel before any number is printed.
void DrawUnitArmourPanel(int x, int y, int unit, int iconsFromMap, int armourKind);
// A unit type (entry 0..999) of the loaded order-of-battle file: the steel of its six faces,
// printed before its graphics are drawn.
void DrawGroundTypeArmourPanel(int x, int y, int entry);
// An aircraft or helicopter type: the front and side steel, and its graphics made smaller.
void DrawAirTypeArmourPanel(int x, int y, int entry);
// The icon number a unit or type shows in the battle's climate: the winter icon in winter outside
// the jungle, the desert icon in the desert and in a summer of zone 0, else the normal icon; a
// winter or desert icon of 0 falls back to the normal one.
int ClimateIcon(int normal, int winter, int desert);
