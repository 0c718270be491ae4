// Stand-in for re-manning until the crew rules are built: no crew is returned.
#include "rules/movement/crews.h"

int RemanVehicle(int, int, int) {
    return 0;
}
