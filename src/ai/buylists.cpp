// The nation lists of the computer's purchase, as constant tables.
#include "ai/buylists.h"

namespace {

// Answers whether a nation belongs to one of the purchase lists in a given year. Each list is a
// constant array wrapped in a record with its length and, for two of them, a nation that joins
// later; IsNationOnBuyList picks the record by its enum value, tests the late nation and then
// searches the array.
struct NationList {
    const int* nations;
    int count;
    int lateNation; // a nation on the list only after lateYear, 0 none
    int lateYear;
};

const int kListA[] = {17, 19, 22, 26, 41, 50, 55, 58, 63, 67, 68, 70, 72, 78, 88, 90};
const int kListAPlus[] = {17, 19, 22, 26, 41, 50, 55, 58, 63, 67, 68, 70, 72, 78, 88, 90, 8, 75};
const int kListB[] = {8, 22, 26, 50, 58, 67, 70, 72, 75, 88};
const int kListC[] = {17, 22, 26, 50, 58, 67, 70, 72, 78, 88, 90};
const int kListD[] = {22, 23, 50, 58, 67, 70, 72, 86, 88};
const int kListE[] = {17, 22, 50, 58, 67, 70, 72, 88};
const int kListF[] = {22, 56, 58, 67, 70, 72, 88};
const int kListG[] = {17, 22, 23, 50, 57, 58, 60, 67, 70, 72, 88};
const int kListH[] = {22, 50, 58, 67, 70, 72, 88};
const int kListN1[] = {1, 2, 3, 11, 14, 36, 37, 38, 39, 49, 79};
const int kListN2[] = {1, 2, 3, 10, 11, 14, 17, 19, 23, 36, 37, 38, 39, 40, 41};
const int kListN3[] = {1, 2, 3, 11, 14, 19, 36, 37, 38, 39};
const int kListOpening[] = {17, 22, 26, 50, 58, 63, 67, 70, 72, 75, 76, 77, 88};

// The length comes from the array type, so count cannot differ from the table.
template <int N> constexpr NationList Make(const int (&nations)[N], int lateNation = 0, int lateYear = 0) {
    return NationList{nations, N, lateNation, lateYear};
}

// The order must match BuyNationList, whose values are the indices.
const NationList kLists[BUY_LIST_COUNT] = {
    Make(kListA),  Make(kListAPlus), Make(kListB, 17, 100), Make(kListC), Make(kListD, 17, 103),
    Make(kListE),  Make(kListF),     Make(kListG),          Make(kListH), Make(kListN1),
    Make(kListN2), Make(kListN3),    Make(kListOpening),
};

} // namespace

bool IsNationOnBuyList(BuyNationList list, int nation, int year) {
    if (list < 0 || list >= BUY_LIST_COUNT) return false;
    const NationList& l = kLists[list];
    // The year itself does not count yet: for list B, year 100 fails and 101 passes.
    if (l.lateNation != 0 && nation == l.lateNation && year > l.lateYear) return true;
    for (int k = 0; k < l.count; ++k)
        if (l.nations[k] == nation) return true;
    return false;
}
