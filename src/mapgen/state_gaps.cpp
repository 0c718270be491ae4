// Provisional definitions of the shared game state used by the map code, until the state
// records land.
#include "mapgen/state_gaps.h"

// Holds the map as parallel arrays with one entry per hex, and supplies the dice, location slots
// and hex steps that map code works with. The dice draw from one shared seed, so an added or
// dropped draw changes what follows it.
BlockRec gBlock[kMapHexes];
int16_t gTerrain[kMapHexes], gRiver[kMapHexes], gRoad[kMapHexes], gPaved[kMapHexes], gField[kMapHexes],
    gSmoke[kMapHexes], gTerId[kMapHexes];
uint8_t gMine[kMapHexes], gMineDetect[kMapHexes], gDragon[kMapHexes], gWire[kMapHexes];
EdgeRec gEdge[kMapHexes];
char gMapText[100][64];
int32_t gMaxX = 100, gMaxY = 100;
uint8_t gBeach, gWideRiver;
ScenarioStub gScenario;
LocRec gLoc[32000];
__attribute__((weak)) uint8_t gTextColour;

static uint32_t gSeed = 1;
void SeedRandom(uint32_t seed) { gSeed = seed; }
// Answers 0..n-1; an n of 0 or less answers 0 and leaves the seed alone. The low eight bits are
// shifted out because they repeat soonest in this kind of generator.
int32_t RandomBelowLong(int32_t n) {
    if (n <= 0) return 0;
    gSeed = gSeed * 1103515245u + 12345u;
    return static_cast<int32_t>((gSeed >> 8) % static_cast<uint32_t>(n));
}
int RandomBelow(int n) { return RandomBelowLong(n); }
int RollDie(int n) { return n == 0 ? 0 : RandomBelow(n) + 1; }

void PlaceLoc(int slot, int x, int y) {
    if (slot < 0 || slot >= 32000) return;
    gLoc[slot].x = static_cast<int16_t>(x);
    gLoc[slot].y = static_cast<int16_t>(y);
}
void RemoveLoc(int slot) { PlaceLoc(slot, -1, -1); }

void StepHex(int d, int n, int x, int y, int* ox, int* oy) {
    for (int i = 0; i < n; ++i) {
        // Odd rows sit half a hex to the right, so s is read afresh for each step: direction 1
        // takes (4, 2) to (4, 3), then to (5, 4).
        const int s = y & 1;
        switch (d) {
        case 0: x += 1; break;
        case 1: x += s; y += 1; break;
        case 2: x += s - 1; y += 1; break;
        case 3: x -= 1; break;
        case 4: x += s - 1; y -= 1; break;
        case 5: x += s; y -= 1; break;
        default: break;
        }
    }
    *ox = x;
    *oy = y;
}
int IsOffMapHex(int x, int y) { return (x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2) ? 0 : 1; }
