// The formation information text: the description of a nation's formation type, page by page,
// with BEGINNING, MORE, PREVIOUS and EXIT.
#pragma once

enum : int {
    FORMATION_PAGE_STACK = 1000,
    FORMATION_INFO_EXIT = 999,
    FORMATION_INFO_BEGINNING = 700,
    FORMATION_INFO_MORE = 701,
    FORMATION_INFO_PREVIOUS = 702,
};

// The page state: where the page shown starts, where the next one starts as the page drawer
// said, the page counter and the starts of the pages before.
struct FormationPagerRec {
    long offset;
    long next;
    int counter;
    long stack[FORMATION_PAGE_STACK];
};

// Shows "game data/text/ft<nation><type>.txt" (each number at least three digits); the current
// pane is 5 on return.
void ShowFormationInfo(int nation, int formationType);
// Whether the pager offers the button now.
bool IsPagerButtonShown(const FormationPagerRec& pager, int id);
// Acts on a pager button shown; false for an id it does not offer. MORE stops at the last entry of
// the page stack.
bool ApplyPagerButton(FormationPagerRec& pager, int id);
