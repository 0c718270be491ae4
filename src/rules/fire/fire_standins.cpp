// Fire-state flag stand-ins.
#include "rules/fire/fire_standins.h"

#include "rules/movement/lineofsight.h"

__attribute__((weak)) uint8_t gInBombardment = 0;
__attribute__((weak)) uint8_t gHitPreview = 0;
__attribute__((weak)) uint8_t gCommandedFire = 0;
__attribute__((weak)) uint8_t gAirAttackRun = 0;
__attribute__((weak)) uint8_t gLaunchReveal = 0;
__attribute__((weak)) uint8_t gStopAction = 0;

__attribute__((weak)) int ComputeBestHitChance(int, int) {
    return 0;
}

__attribute__((weak)) int CheckAreaFireRange(int unit, int target, int y) {
    return LineOfSightRange(unit, target, y);
}
