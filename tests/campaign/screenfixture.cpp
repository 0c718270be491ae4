// The set-up screens' fixture serves the campaign screens too: one definition, built into this
// test program as well.
#include "frontend/screenfixture.cpp"
