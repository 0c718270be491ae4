// Stand-ins for the obstacle rules until they are built: mines, wire and charges do nothing.
// Weak, so the real rules replace them without a link clash.
#include "rules/movement/obstacles.h"

__attribute__((weak)) void TriggerMinefield(int, int, int) {}
__attribute__((weak)) void InflictWireCasualties(int, int) {}
__attribute__((weak)) int TriggerDemolitionOnEntry(int, int, int) {
    return 0;
}
