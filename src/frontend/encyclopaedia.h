// The encyclopaedia of unit types: one nation's order-of-battle types, 29 to a page, with the
// type's picture and data block under the mouse and the full data card on a click; the nation
// picker behind the flag button; the sort screen with its four orders and the date filter.
#pragma once
#include <cstdint>

enum : int {
    ENC_LIST_SIZE = 1000,
    ENC_PAGE_ROWS = 29,
    ENC_ROW_ID = 102, // row i is button 102 + i
    ENC_FLAG_ID = 55,
    ENC_EXIT_ID = 199,
    ENC_NEXT_ID = 201,
    ENC_PREVIOUS_ID = 202,
    ENC_SORT_ID = 204,
};
enum : int16_t { ENC_SORT_DEFAULT = 0, ENC_SORT_CLASS = 1, ENC_SORT_TYPE = 2, ENC_SORT_DATE = 3 };

extern int16_t gEncSortMode;   // kept between visits
extern uint8_t gEncDateFilter; // 1 = only the types available at the battle date; kept too

// Modal: returns when EXIT is pressed, with side 0's nation and its file as they were.
void RunEncyclopaediaScreen();
// Modal: sets gEncSortMode and gEncDateFilter.
void EncyclopaediaSortScreen();

// The list functions work on unit entries of the loaded order-of-battle file (-1 = none); an
// entry outside 0..999 counts as none. Keeps, in order, the entries available at the battle date
// (the rest of the list becomes -1); the new count.
int FilterEntriesByDate(int16_t* list, int count);
// Stable bubble sorts: by class; by first year, then first month.
void SortEntriesByClass(int16_t* list, int count);
void SortEntriesByDate(int16_t* list, int count);
// By class category 1..9, each group by class; entries of category 0 are dropped (their places
// become -1). The new count.
int SortEntriesByCategory(int16_t* list, int count);
// The types of the nation shown, in the order and with the filter chosen: every entry 1..999 of
// the loaded file of that nation with a first year above 39 and a last year below 201. The count;
// 0 when the loaded file is another nation's.
int BuildEncyclopaediaList(int nation, int16_t* list);
