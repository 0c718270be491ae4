// Stand-ins for the transport rules until they are built: nobody boards or leaves a carrier.
// Weak, so the real rules replace them without a link clash.
#include "rules/movement/transport.h"

#include "data/gamestate.h"

__attribute__((weak)) int LoadPassenger(int, int) {
    return -1;
}
__attribute__((weak)) int EjectPassengers(int, int, int, int, int) {
    return -1;
}
__attribute__((weak)) int SumPassengerLoad(int) {
    return 0;
}
__attribute__((weak)) int CarryCapacity(int) {
    return 0;
}
__attribute__((weak)) int OutermostCarrier(int unit) {
    if (unit < 0 || unit >= 1000) return -1;
    int current = unit;
    for (int steps = 0; steps < 10; ++steps) {
        const int carrier = gUnit[current].carrier;
        if (carrier < 0 || carrier >= 1000) break;
        current = carrier;
    }
    return current;
}
