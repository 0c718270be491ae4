// The auxiliary marks of a user campaign scenario and their notices.
#include "orders/auxstatus.h"

#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Advances a unit's auxiliary mark by one step and shows short notices about auxiliaries in the
// message pane. CycleAuxiliaryStatus turns away side 1 and side 0's first unit through
// ShowAuxiliaryMessage; otherwise it writes the mark and its stored hex and copies the mark down
// the chain of carried units. A notice blocks for a second, so a refusal holds up the caller.
constexpr int kPassengerSteps = 12;

const char* const kNotices[] = {
    "This option is not available for 'Fixed Auxiliary' units in deployment",
    "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment",
    "HQ option is not available for Auxiliary units",
    "Cannot change deployment position of 'Fixed Auxiliary' units",
    "Cannot change deployment facing of 'Fixed Auxiliary' units",
    "The HQ unit will NOT form part of the auxiliary troops for the User Campaign scenario - ignored",
    "Auxiliary status is only valid for the Human player in User Campaign scenarios - ignored",
};

} // namespace

void ShowAuxiliaryMessage(int n) {
    PaneRec* pane = PaneAt(PANE_MESSAGE);
    if (pane != nullptr) FillPane(pane, 15);
    const int keptPane = gCurrentPane;
    const uint8_t keptColour = gTextColour;
    gCurrentPane = PANE_MESSAGE;
    gTextBackground = -1;
    gTextColour = 0; // dark letters on the light panel
    // Entry 0 is the general notice, so an n of 0, 7 or -3 shows that one instead of reading
    // outside the table.
    PrintTextAt(3, 3, "%s", kNotices[n >= 1 && n <= 6 ? n : 0]);
    gTextColour = keptColour;
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
}

void CycleAuxiliaryStatus(int unit) {
    if (!IsUnitInUse(unit)) return;
    UnitRec& u = gUnit[unit];
    if (u.side == 1) {
        ShowAuxiliaryMessage(6);
        u.auxMark = 0;
        return;
    }
    if (unit == FirstSideUnit(0)) {
        ShowAuxiliaryMessage(5);
        u.auxMark = 0;
        return;
    }
    u.auxMark = static_cast<uint8_t>(u.auxMark >= 2 ? 0 : u.auxMark + 1);
    if (u.auxMark == 2) {
        u.reinforceX = static_cast<uint8_t>(gLoc[unit].x & 0xFF);
        u.reinforceY = static_cast<uint8_t>(gLoc[unit].y & 0xFF);
    } else {
        u.reinforceX = 0;
        u.reinforceY = 0;
    }
    int p = u.passenger;
    // Passenger links form a chain. The step limit and the test against the starting unit end the
    // walk even if the links run in a ring.
    for (int step = 0; step < kPassengerSteps && IsUnitInUse(p) && p != unit; ++step) {
        gUnit[p].auxMark = u.auxMark;
        p = gUnit[p].passenger;
    }
}
