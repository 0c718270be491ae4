// Reinforcements: one arrival roll per call for each waiting unit of the side whose turn has
// come; arrivals of a side the computer does not play are announced on the message panel.
#include "rules/movement/reinforcements.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/overview.h"
#include "rules/movement/overlays.h"
#include "ui/recordscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/battlestate.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

void ReactAtOnce(int unit) {
    const int f = gUnit[unit].formation;
    if (IsFormSlot(f)) gForm[f].reactionTurn = 0;
}

// The view of the arriving side: an arrival hidden from the enemy is still shown to its own side.
void AnnounceArrival(int u) {
    const UnitRec& unit = gUnit[u];
    CentreViewOnHex(unit.reinforceX, unit.reinforceY, 1, unit.side);
    ClearPane(PaneAt(PANE_MESSAGE), 0);
    gCurrentPane = PANE_MESSAGE;
    const uint8_t keptColour = gTextColour;
    gTextColour = 14;
    const char* letters = GetFormationLetters(unit.formation);
    if (unit.isOffMapKind)
        PrintTextAt(3, 3, "OFF MAP Reinforcement unit %s%d> %.15s arrives", letters, unit.formPos, unit.name);
    else
        PrintTextAt(3, 3, "Reinforcement unit %s%d> %.15s arrives at %d,%d", letters, unit.formPos, unit.name,
                    unit.reinforceX, unit.reinforceY);
    gTextColour = keptColour;
    RefreshScreen();
    DelayMs(1000);
}

} // namespace

void ArrivePassengers(int unit) {
    if (!IsUnitInUse(unit)) return;
    int p = gUnit[unit].passenger;
    if (!IsUnitSlot(p)) return;
    gUnit[p].reinforceTurn = 0;
    gUnit[p].offMapNow = 0;
    gLoc[p].hidden = 1;
    p = gUnit[p].passenger;
    for (int n = 0; n < 12 && IsUnitSlot(p); ++n) {
        gUnit[p].offMapNow = 0;
        gUnit[p].reinforceTurn = 0;
        ReactAtOnce(p);
        p = gUnit[p].passenger;
    }
}

void ArriveReinforcements(int side) {
    if (gInEditor) return;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.reinforceTurn == 0 || unit.side != side || unit.carrier >= 0 || !unit.inUse) continue;
        if (unit.reinforceTurn > gScenario.turn) continue;
        if (RandomBelow(100) >= unit.reinforceChance) continue;
        unit.reinforceTurn = 0;
        if (unit.isOffMapKind) {
            PlaceLoc(u, -1, -1);
        } else {
            // Hidden before it is placed: the placement is what replays record and what the unit's
            // ID tag copies, so neither may show the arrival to the enemy.
            gLoc[u].hidden = 1;
            PlaceLoc(u, unit.reinforceX, unit.reinforceY);
            unit.offMapNow = 0;
            unit.dugIn = 0;
            if (gScenario.isScenario == 0) ReactAtOnce(u);
            ArrivePassengers(u);
        }
        if (gComputerSide != side) AnnounceArrival(u);
    }
    PlaceUnitIdTags();
}
