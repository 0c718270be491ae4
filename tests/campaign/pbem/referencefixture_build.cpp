// The reference screens' fixture (the generated game data on a headless screen, every printed
// text and button caught), built into this test program for the PBEM set-up screen.
#include "reference/referencefixture.cpp"
