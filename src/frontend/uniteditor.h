// The unit editor of the scenario editor (EDIT UNIT DATA): a card of the unit with a menu of its
// data groups, each asking for new values on the help line; the unit's leader and its
// formation leader edited from here (EDIT LEADER DATA), and the unit's hardware copied to every
// unit of its type.
#pragma once
#include <cstdint>

enum : int {
    EDIT_ERA_MAX = 20,
    EDIT_COST_MAX = 999,
    EDIT_WEAPON_LAST = 249, // the order of battle's weapon table ends here
    EDIT_WEAPON_LIST_MAX = 120,
    EDIT_RANK_MAX = 10,
};

// The first weapon the list shows for the list start (1 from 1, 100 from 2, else 200).
int WeaponListFirst(int listStart);
// Whether the list offers the weapon of the class to a unit of the class.
bool IsWeaponListedForUnit(int weaponClass, int unitClass);
// Draws the list of the loaded order of battle's weapons a unit of the class may take.
void ShowWeaponList(int unitClass, int listStart);
// Keeps each of the unit's nine ERA block counts within 0..20.
void ClampEraBlocks(int unit);
// Armour and ERA of one unit copied onto another.
void CopyUnitArmour(int to, int from);
// The unit's hardware given to every other unit in use of its side and type.
void CopyHardwareToType(int unit);
// The screens, until Exit or Esc.
void RunEditUnitScreen(int unit);
void RunEditLeaderScreen(int leader);
