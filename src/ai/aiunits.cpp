// The unit questions shared by the computer's moves and fire choices.
#include "ai/aiunits.h"

#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "data/hexgeometry.h"
#include "ui/pictures.h"
#include "rules/fire/fireorder.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace ai {

namespace {
// Answers where a unit stands by following its carriers to the outermost one, and builds the hex,
// on-map and direction questions on that answer, while steps and commanded fire are handed to the
// movement and fire rules. Steps go through one shared function pointer that keeps its value
// between calls, so code that swaps it has to set the returned rule again afterwards.
StepRule gStepRule = MoveUnitOneHex;
} // namespace

StepRule SetStepRule(StepRule rule) {
    const StepRule previous = gStepRule;
    gStepRule = rule != nullptr ? rule : MoveUnitOneHex;
    return previous;
}

int StepUnit(int x, int y, int u, int stage, int respot, int overrideHold, int reversing) {
    return gStepRule(x, y, u, stage, respot, overrideHold, reversing);
}

int StandingUnit(int u) {
    // The walk is limited to MAX_UNITS links so that a ring of carriers still ends.
    for (int guard = 0; guard < MAX_UNITS; ++guard) {
        const int c = gUnit[u].carrier;
        if (!IsUnitSlot(c) || c == u) return u;
        u = c;
    }
    return u;
}

void UnitHex(int u, int* x, int* y) {
    const LocRec& l = gLoc[StandingUnit(u)];
    *x = l.x;
    *y = l.y;
}

bool IsUnitOnMap(int u) {
    int x = 0, y = 0;
    UnitHex(u, &x, &y);
    return gUnit[StandingUnit(u)].offMapNow == 0 && IsOffMapHex(x, y) == 0;
}

int GameLength() {
    return gScenario.length == 0 ? 30 : gScenario.length;
}

int ScaledColumn(int c) {
    // The product is formed in 64 bits and the division truncates: with gMaxX at 50, column 33
    // gives 16.
    const int x = static_cast<int>(static_cast<long long>(c) * gMaxX / 100);
    const int last = static_cast<int>(gMaxX) - 2;
    return x < 1 ? 1 : (x > last ? last : x);
}

void FireAsCommanded(int u) {
    // Cleared first, so that a flag left by an earlier order is not read as a shot of this one.
    gFireOrderFired = 0;
    gCommandedFire = 1;
    ExecuteFireOrder(u, -1);
    gCommandedFire = 0;
}

void TurnToFace(int u, int direction) {
    gLoc[u].facing = static_cast<int16_t>(direction);
    gUnit[u].hullAngle = gUnit[u].turretAngle = static_cast<int16_t>(DirectionBearing(direction));
    if (UnitCategory(u) != CAT_INFANTRY) gLoc[u].turretFacing = static_cast<int16_t>(direction);
}

int DirectionFromUnit(int u, int x, int y) {
    int ux = 0, uy = 0;
    UnitHex(u, &ux, &uy);
    return HexDirection(nullptr, ux, uy, x, y);
}

void ShowComputerMessage(int u, int x, int y, const char* text) {
    if (gComputerSide != 3) return;
    int hx = 0, hy = 0;
    UnitHex(u, &hx, &hy);
    if (IsOffMapHex(hx, hy) == 0) CentreViewOnHex(hx, hy, 0, gViewSide);
    ClearMessagePanel();
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
    WaitMessageDelay();
}

} // namespace ai
