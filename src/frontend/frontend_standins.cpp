// Front-end stand-ins: each does the least its callers rely on.
#include "frontend/frontend_standins.h"

__attribute__((weak)) uint8_t gMapChangeAllowed = 0;
