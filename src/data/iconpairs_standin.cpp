// Stand-in for the unit-icon table until the unit graphics bring theirs: only the fixed rows the
// map relies on. Weak, so the real table replaces it without a link clash.
#include "data/iconpairs.h"

__attribute__((weak)) IconPair GetIconPair(int icon) {
    switch (icon) {
    case 0:
        return {0, 1};
    case 1:
        return {2, 3};
    case 2:
        return {4, 5};
    case 3:
        return {6, 7};
    case 4:
        return {8, 6976};
    case 10:
        return {19, -1};
    case 8383:
        return {18897, -1};
    default:
        return {-1, -1};
    }
}
