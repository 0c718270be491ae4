// Stand-in for the fire range until the fire rules are built: the hex distance. Weak, so the
// real one replaces it without a link clash.
#include "rules/fire/ranges.h"

#include "data/hexgeometry.h"

__attribute__((weak)) int HexRange(int x1, int y1, int x2, int y2) {
    return HexDistance(x1, y1, x2, y2);
}
