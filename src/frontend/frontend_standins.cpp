// Front-end stand-ins: each does the least its callers rely on.
#include "frontend/frontend_standins.h"

__attribute__((weak)) int16_t gArtyMode = 0;
__attribute__((weak)) uint8_t gTimedObjSetting = 0;
__attribute__((weak)) uint8_t gScenarioEditorChoice = 0;
__attribute__((weak)) int SelectFormationScreen(int) {
    return 1;
}
__attribute__((weak)) void BuyComputerForce(int) {}
__attribute__((weak)) int DrawUnitListPanel(int, int firstUnit, int, int, int) {
    return firstUnit;
}
__attribute__((weak)) void DeployScreen(int) {}
__attribute__((weak)) void ScenarioEditorScreen() {}
