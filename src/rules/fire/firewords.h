// Words of the fire rules that several fire routines share while one shot or burst is being
// resolved: what is fired, from how far, and in which kind of fire.
#pragma once
#include <cstdint>

extern uint8_t gAmmoKind;      // kind of the shot being resolved (HE, AP, SABOT, HEAT; 9 stored as 0)
extern uint8_t gHitPreview;    // the hit chance is computed for display only: no random terms
extern uint8_t gClusterBurst;  // a submunition burst is being resolved
extern uint8_t gInBombardment; // an indirect bombardment is being resolved
extern uint8_t gSplinterBurst; // the splinters of a burst beside the target are being resolved
extern int16_t gShotRange;     // range of the shot being resolved, 99 for bombardment and air attack
extern uint8_t gNoAmmoUse;     // while set no round is spent (no option sets it)
