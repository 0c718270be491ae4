// Stand-in for the artillery-spotter test until the turn-end rules are built: no unit may call
// artillery. Weak, so the real rule replaces it without a link clash.
#include "rules/movement/engineers.h"

__attribute__((weak)) bool CanCallArtillery(int) {
    return false;
}
