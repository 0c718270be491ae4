// The battle-flow fixture (recorded neighbour calls, PBEM passwords, the menus' script lines),
// built into this test program as well: the PBEM campaign runs the same battle flow.
#include "battle_flow/flowfixture.cpp"
