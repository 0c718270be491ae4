// Stand-in for the generated campaign's after-battle update that the user campaign runner calls:
// it returns at once.
#include "campaign/usercamp_standins.h"

__attribute__((weak)) void UpdateCoreForceAfterBattle() {}
