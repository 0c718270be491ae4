// Stand-ins for the transport rules until they are built: nobody boards or leaves a carrier.
// Weak, so the real rules replace them without a link clash.
#include "rules/movement/transport.h"

__attribute__((weak)) int LoadPassenger(int, int) {
    return -1;
}
__attribute__((weak)) int EjectPassengers(int, int, int, int, int) {
    return -1;
}
