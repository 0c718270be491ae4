// Stand-ins of the set-up screens' flag grid until it is built: no flags, and the id rule.
#include "frontend/flaggrid.h"

__attribute__((weak)) int FlagButtonNation(int id) {
    if (id == 2) return 44;
    if (id >= 3 && id <= 45) return id - 2;
    if (id >= 46 && id <= FLAG_ID_LAST) return id - 1;
    return -1;
}
__attribute__((weak)) void AddFlagGridButtons(MenuRec*) {}
__attribute__((weak)) int NationOfFlagClick(int id, int) {
    return FlagButtonNation(id);
}
__attribute__((weak)) int FlagButtonId(int nation) {
    if (nation == 44) return 2;
    if (nation >= 1 && nation <= 43) return nation + 2;
    if (nation >= 45 && nation <= 93) return nation + 1;
    return -1;
}
__attribute__((weak)) const char* FlagButtonName(int) {
    return "";
}
