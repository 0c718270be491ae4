// The campaign drivers are tested with the battle-flow fixture: its recorded calls, scripted
// screens and small forces.
#include "battle_flow/flowfixture.cpp"
