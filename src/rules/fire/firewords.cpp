// Storage of the shared fire words.
#include "rules/fire/firewords.h"

uint8_t gAmmoKind = 0;
uint8_t gHitPreview = 0;
uint8_t gClusterBurst = 0;
uint8_t gInBombardment = 0;
uint8_t gSplinterBurst = 0;
int16_t gShotRange = 0;
uint8_t gNoAmmoUse = 0;
