// Bombardment and area fire by one unit: where a round of indirect or area fire lands, what it
// marks on the hex, and what it does to the units standing where it bursts.
#pragma once
#include <cstdint>

// A hex of the map, or (-1, -1) for none.
struct HexPoint {
    int16_t x;
    int16_t y;
};

// One explosion held back while fast artillery resolves without drawing; played all at once.
struct QueuedImpact {
    int16_t x, y;
    int16_t sprite;
    int16_t count;
    int16_t spread;
};
inline constexpr int kImpactQueueSize = 49;
struct ImpactQueue {
    int count;
    QueuedImpact item[kImpactQueueSize];
};

extern uint8_t gActionTaken;     // a round was fired in this fire action
extern HexPoint gLastAimHex;     // the aim of the last round (or slot) fired
extern HexPoint gLastImpactHex;  // where the previous round of any unit landed (kept across turns)
extern ImpactQueue gImpactQueue; // explosions of fast artillery, played at the end of a volley

// Queues an explosion; when the queue is full it is dropped. Returns 1 when queued.
int QueueImpact(int x, int y, int sprite, int count, int spread);
// Forgets the last impact and aim and empties the queue (program start; tests).
void ResetBombardmentState();

// The spread of a round before the no-contact drift and the aim-point rules: from the spotter
// (dropped when worse than Pinned), repeated fire, registered hexes, guns, attack aircraft and the
// spotter's laser designator and range finder. Draws its chances in the rules' order.
struct RoundSpread {
    int spread;     // random single-hex steps from the aim
    int spotter;    // the spotter slot, -1 for none
    int spotterExp; // its experience; 2 without a spotter
    int spotterLos; // its sight range to the hex, 999 when it does not see it
    bool registered;
    bool laser;
};
RoundSpread FigureRoundSpread(int u, int x, int y);

// One round of indirect or area fire by weapon slot w of unit u at the hex (x, y).
void BombardHex(int16_t u, int16_t w, int16_t x, int16_t y);
// The round's effect on every live unit of the hex (x, y); nothing for a negative x or y.
// noLos: area fire without sight of the hex; firerClass the firer's class; ammoKind 0 HE, 1 the
// cluster column, 3 HEAT.
void ApplyBombardmentRound(int u, int w, int x, int y, int kill, int weapon, int warhead, int weaponClass,
                           int noLos, int firerClass, int ammoKind);

// The strength of the round against soft target i on (x, y) (kill may grow; the foot figure
// draws its chance of a direct hit), and its hit chance against hard target i; both scaled by the
// artillery effect preference.
int BombardSoftStrength(int u, int i, int x, int y, int& kill, int warhead, int wc, bool noLos, int fc);
int BombardHardChance(int u, int i, int warhead, int wc, bool noLos);

// Class groups of the artillery rules.
bool IsAirAttackClass(int unitClass);
bool IsArtilleryRocketClass(int unitClass);
bool IsObserverClass(int unitClass);
bool IsFieldGunClass(int unitClass);
bool IsBombardExemptClass(int unitClass);
