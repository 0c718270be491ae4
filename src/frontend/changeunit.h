// The CHANGE UNIT MENU: a bought unit takes the equipment of another order-of-battle entry. In
// the scenario editor any type of the side's nation in the chosen list, free; in a campaign a
// type that suits the unit's role and that the campaign points pay for, for the unit alone or
// for every core unit of its type.
#pragma once
#include <cstdint>

enum : int {
    CHANGE_PAGE_ROWS = 20,
    CHANGE_CANDIDATE_ID = 2, // + row of the page
    CHANGE_MORE_ID = 1000,
    CHANGE_PREVIOUS_ID = 1001,
    CHANGE_LIST_ID = 2001, // 2001 Armour, 2002 Artillery, 2003 Infantry, 2004 Misc
    CHANGE_SCOPE_ID = 2098,
    CHANGE_EXIT_ID = 2099,
    CHANGE_CANDIDATES_MAX = 1000,
};

// The list (1 Armour, 2 Artillery, 3 Infantry, 4 Misc) of each class category 0..7; 0 none.
extern const uint8_t gChangeCategoryList[8];

// The entries the unit may change to, in class order then entry order, read from the loaded
// order of battle of its side's nation; list is the editor's chosen list (ignored outside the
// editor). Answers how many were written (at most max).
int FindChangeCandidates(int unit, int list, int16_t* out, int max);
// Gives unit u the equipment of entry k of its side's order of battle: re-manned first when its
// crew is out, a new leader only when it has no men, its morale kept and its experience x 0.95
// outside the editor, where its price is also charged to gMoney and gSpent. False when the change was not
// made (a bad slot or entry, or outside the editor a price above gMoney).
bool ChangeUnitType(int u, int k);
// Change All: every core unit of u's entry and nation, in slot order while gMoney is above 0
// and each price is at most gMoney.
void ReplaceAllOfType(int unit, int entry, int side);
// The screen, until Exit.
void ChangeUnitMenu(int unit);
