// The battle-flow fixture (recorded neighbour calls, scripted battle screens) serves the user
// campaign runner's tests as well: it is compiled into this test program from its own folder.
#include "battle_flow/flowfixture.cpp" // NOLINT(bugprone-suspicious-include)
