// The fire range screen: how far a unit (or every unit of its formation) reacts with
// opportunity fire, as a fixed range, a share of its longest usable weapon range or a typed
// number; a preset also clears the op-fire filter, which is the other way of limiting it.
#include "orders/standorders.h"

#include "rules/movement/overlays.h"
#include "data/gamestate.h"
#include "data/opfirefilters.h"
#include "data/orderstate.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/ammunition.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The digit buttons take ID_FIRST_RANGE + r, so ranges 0 to 9 fill ids 2 to 11 and ID_QUARTER has
// to stay above them: RunRangeChoice reads any id below it as a digit. The screen loop drops ids
// of 1 or less, so no button may use those.
enum {
    ID_FIRST_RANGE = 2,
    ID_QUARTER = 12,
    ID_HALF = 13,
    ID_THREE_QUARTERS = 14,
    ID_LONGEST = 15,
    ID_TYPED = 16,
    ID_MODE = 17,
    ID_FILTER = 18,
    ID_QUIT = 19
};

// The state of one visit to the screen. RunRangeChoice changes it, and the loop in
// RunFireRangeScreen acts on redraw and done.
struct RangeScreenRec {
    int unit = -1;
    // The starting value is also the floor, since the range is only raised from here. A unit
    // without a usable weapon therefore has 2: a quarter of it gives 0, a half and three quarters
    // give 1, the maximum gives 2.
    int longest = 2;
    bool formationMode = false;
    int side = 0;
    bool redraw = true;
    bool done = false;
    bool chosen = false; // a range was chosen: formation mode copies it
};

// Raises the longest range to every usable weapon's maximum range that outranges it.
void UpdateLongestRange(RangeScreenRec& s) {
    // A slot counts when it holds a weapon, is not marked out and has at least one round left.
    // Repeating the call changes nothing unless a longer weapon has become usable.
    const UnitRec& u = gUnit[s.unit];
    for (int slot = 0; slot < 4; ++slot) {
        const int w = u.weapon[slot];
        if (!IsWeaponSlot(w) || u.weaponOut[slot] || CountAmmoLeft(s.unit, slot, -1) < 1) continue;
        if (gWeapon[w].maxRange > s.longest) s.longest = gWeapon[w].maxRange;
    }
}

// The share of the longest range, truncated toward zero.
int ShareOfRange(int range, double share) {
    // For example 7 hexes at 0.75 are 5.25 and give 5, and 3 hexes at 0.25 give 0.
    return static_cast<int>(static_cast<long double>(range) * static_cast<long double>(share));
}

// Rebuilds the whole menu, because the text of the mode button and its tooltip depend on
// formationMode. The old tooltips are cleared first, and redraw is reset at the end so that the
// loop does not draw again before the mode changes.
void DrawRangeScreen(RangeScreenRec& s) {
    PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
    if (panel != nullptr) FillPane(panel, 0);
    ClearTooltips();
    SetActiveMenu(&gMenu);
    DrawUnitPanel(s.unit, 1);
    gCurrentPane = PANE_RIGHT_PANEL;
    gLeftMargin = 20;
    gMinButtonWidth = 70;
    OpenMenu(&gMenu, 20, 30, 1, "   RANGE\n");
    for (int r = 0; r <= 9; ++r)
        AddTextButton(ID_FIRST_RANGE + r, &gMenu, "  %d\n", r);
    AddTextButton(ID_QUARTER, &gMenu, "Q.1/4\n");
    AddTextButton(ID_HALF, &gMenu, "H.1/2\n");
    AddTextButton(ID_THREE_QUARTERS, &gMenu, "T.3/4\n");
    AddTextButton(ID_LONGEST, &gMenu, "M.Max\n");
    AddTextButton(ID_TYPED, &gMenu, "RANGE\n");
    AddTextButton(ID_MODE, &gMenu, "%s", s.formationMode ? "FORM \n" : "UNIT \n");
    AddTextButton(ID_FILTER, &gMenu, "FILTR\n");
    AddTextButton(ID_QUIT, &gMenu, "QUIT \n");
    RefreshScreen();
    gTextColour = 11;
    SetTooltip(ID_FIRST_RANGE + 1, "Set Max Fire Range to 1 hex\n");
    for (int r = 2; r <= 9; ++r)
        SetTooltip(ID_FIRST_RANGE + r, "Set Max Fire Range to %d hexes\n", r);
    SetTooltip(ID_QUARTER, "Set Max Fire Range to 25%% of Maximum Range\n");
    SetTooltip(ID_HALF, "Set Max Fire Range to 50%% of Maximum Range\n");
    SetTooltip(ID_THREE_QUARTERS, "Set Max Fire Range to 75%% of Maximum Range\n");
    SetTooltip(ID_LONGEST, "Set Max Fire Range to Maximum Range\n");
    SetTooltip(ID_TYPED, "Choose a specific range (E)");
    SetTooltip(ID_MODE, "%s",
               s.formationMode ? "Range will apply to all units in this formation, press to change (A)"
                               : "Range will apply to this unit only, press to change (A)");
    SetTooltip(ID_FILTER, "Op-Fire Filtering [,]");
    SetTooltip(ID_QUIT, "Exit without changes (ESC or X)");
    s.redraw = false;
}

// The screen's own keys, read when the menus gave no button.
int MapRangeKey(int key) {
    // Key '7' gives 2 + 7 = 9, the id of the button for range 7. Letters must arrive in lower
    // case, which the caller sees to; -1 means the key has no use here.
    if (key >= '0' && key <= '9') return ID_FIRST_RANGE + key - '0';
    switch (key) {
    case 'q':
        return ID_QUARTER;
    case 'h':
        return ID_HALF;
    case 't':
        return ID_THREE_QUARTERS;
    case 'm':
        return ID_LONGEST;
    case 'e':
        return ID_TYPED;
    case 'a':
        return ID_MODE;
    case ',':
        return ID_FILTER;
    case 'x':
        return ID_ESCAPE;
    default:
        return -1;
    }
}

// Stores the range and ends the screen. fireRange is a byte, so the value is held to 0 to 255
// before the cast, which would otherwise wrap 256 to 0. Setting chosen is what lets formation mode
// copy the range afterwards.
void SetRange(RangeScreenRec& s, int range, bool clearFilter) {
    gUnit[s.unit].fireRange = static_cast<uint8_t>(range < 0 ? 0 : (range > 255 ? 255 : range));
    if (clearFilter) ClearOpFireFilter(s.unit);
    s.chosen = true;
    s.done = true;
}

void RunRangeChoice(RangeScreenRec& s, int id) {
    if (id >= ID_FIRST_RANGE && id < ID_QUARTER) {
        SetRange(s, id - ID_FIRST_RANGE, true);
    } else if (id == ID_QUARTER || id == ID_HALF || id == ID_THREE_QUARTERS) {
        const double share = id == ID_QUARTER ? 0.25 : (id == ID_HALF ? 0.5 : 0.75);
        SetRange(s, ShareOfRange(s.longest, share), true);
    } else if (id == ID_LONGEST) {
        SetRange(s, s.longest, true);
    } else if (id == ID_TYPED) {
        // A typed range leaves the filter alone; Esc changes nothing.
        const int v = PromptNumber(PANE_MESSAGE, "Enter a max range (in hexes): ");
        // Leaving with chosen still false also keeps the formation copy from running.
        if (v == PROMPT_ABORTED) {
            s.done = true;
            return;
        }
        SetRange(s, v < 0 ? 0 : (v > 255 ? 200 : v), false);
    } else if (id == ID_MODE) {
        // Switches the mode for this visit; gFormationMoveOn, which gave the starting mode, is not
        // written back.
        s.formationMode = !s.formationMode;
        s.redraw = true;
    } else if (id == ID_FILTER) {
        RunOpFireFilterScreen(s.unit);
        // The filter was edited for this one unit, so the mode is dropped and the copy at the end,
        // which clears filters, cannot run.
        s.formationMode = false;
        s.done = true;
    } else if (id == ID_QUIT || id == ID_ESCAPE) {
        s.done = true;
    }
}

} // namespace

// Runs the screen as a modal loop and returns once a range is set, the filter screen has been used
// or the player quits. An invalid or unused unit returns before anything on the screen is touched.
void RunFireRangeScreen(int unit) {
    if (!IsUnitSlot(unit) || !gUnit[unit].inUse) return;
    RangeScreenRec s;
    s.unit = unit;
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    ClearClicks();
    ClearDarkHexes();
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearTooltips();
    s.side = gOrdersSide;
    s.formationMode = gFormationMoveOn != 0;
    // Drops a key pressed before the screen opened, which could otherwise be read as a range.
    gKey = 0;
    while (!s.done) {
        PumpMessages();
        SleepMs(5);
        // Must come before the choice is handled, since the shares and the maximum are worked out
        // from s.longest.
        UpdateLongestRange(s);
        if (s.redraw) DrawRangeScreen(s);
        int id = PollMenus(1);
        ShowHoverHelp(15, 1);
        // Keys are looked at when no button answered. The low byte is folded to lower case for
        // MapRangeKey, and gKey is cleared so that one press acts once.
        if (id == -1 && gKey > 0) {
            int key = gKey & 0xFF;
            if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
            gKey = 0;
            id = MapRangeKey(key);
        }
        if (id > 1) RunRangeChoice(s, id);
        PresentFrame();
    }
    if (s.formationMode && s.chosen) {
        const UnitRec& u = gUnit[unit];
        // The loop also meets the unit itself, whose range is simply written back. Side and
        // formation must both match, so units of the other side are left out.
        for (int v = 0; v < UnitLoopCount(); ++v) {
            if (!gUnit[v].inUse || gUnit[v].side != s.side || gUnit[v].formation != u.formation) continue;
            gUnit[v].fireRange = u.fireRange;
            ClearOpFireFilter(v);
        }
    }
    const PaneRec* help = PaneAt(PANE_HELP_LINE);
    if (help != nullptr) FillPane(help, 15);
    CloseMenu(&gMenu);
    ClearClicks();
    ClearDarkHexes();
}
