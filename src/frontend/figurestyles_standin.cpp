// Stand-in for the figure-style choice until the front end is built. Weak.
#include "frontend/figurestyles.h"

__attribute__((weak)) void AssignSideFigureStyles() {}
