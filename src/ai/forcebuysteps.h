// The vocabulary of the purchase steps: points left, draws, pick-list readings, buying and the
// artillery support mode. Shared by the set-up and the repeated pass.
#pragma once
#include <cstdint>
#include "ai/forcebuy.h"

namespace forcebuy {

// Points still to spend: the allowance less what has been spent, read afresh each time.
int64_t PointsLeft();
// A fresh RandomBelow(n) (0..n - 1); a bound beyond the draw's range is cut to 32767.
int Draw(int64_t n);
// A fresh RollDie(n) (1..n).
int Die(int n);
// A fresh RandomBelowLong(n).
int32_t DrawLong(int32_t n);
// A chance in percent: a fresh RandomBelow(100) below c.
bool Chance(int64_t c);

// Pick-list value k as a number, and as a template (1..999, else 0 for none).
inline int64_t Value(const ForceBuyState* st, int k) {
    return st->list.v[k];
}
inline int Template(const ForceBuyState* st, int k) {
    return PickTemplate(st->list.v[k]);
}
// A draw whose bound is pick-list value k (a bound outside 1..32767 counts as 1).
int DrawPick(const ForceBuyState* st, int k);

bool Available(const ForceBuyState* st, int t);
// Prepares and buys the template; nothing for a template outside 1..999.
void Buy(const ForceBuyState* st, int t);
// Buys the list already prepared once more.
void BuyAgain(const ForceBuyState* st, int t);
// Buys the template as part of the holding force.
void HoldingBuy(const ForceBuyState* st, int t);
// Obstacle points: 40 for the deployment's obstacles, 20 spent.
void AddObstaclePoints();
// Artillery bought under direct (1) or general (2) support, and back to own artillery.
void SetSupportMode(int mode);
void ClearSupportMode();
// The beach artillery: [58] + r[59] (or [58] alone when [59] is below 1), 0 when [58] is none.
int BeachRange(const ForceBuyState* st);
// The beach choice of the openings and the artillery step: [91] when [58] is none.
int BeachChoice(const ForceBuyState* st);

bool OnBeach();
bool OnRiverCrossing();

} // namespace forcebuy
