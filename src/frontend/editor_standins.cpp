// Stand-ins for the scenario editor's screens that the deploy screen opens: each returns at once.
#include "frontend/editor_standins.h"

__attribute__((weak)) void RunEditUnitScreen(int) {}
__attribute__((weak)) void RunObjectiveEditor() {}
__attribute__((weak)) void ChangeUnitMenu(int) {}
