// Stand-in for re-manning until the crew rules are built: no crew is returned.
#include "rules/movement/crews.h"

int RemanVehicle(int, int, int) {
    return 0;
}
__attribute__((weak)) int16_t BailOutCrew(int, int, int) {
    return -1;
}
