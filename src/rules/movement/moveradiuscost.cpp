// The entry cost of the movement-radius overlay: the planning cost of the movement rules. Weak,
// so that the overlay's own tests can put costs of their own in its place.
#include "rules/movement/overlays.h"
#include "rules/movement/movementcosts.h"

__attribute__((weak)) int16_t MoveRadiusEntryCost(int x, int y, int unit) {
    return HexEntryCost(x, y, unit, 0);
}
