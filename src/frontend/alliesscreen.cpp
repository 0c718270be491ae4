// The ALLIES screen: the nation whose templates the side buys, as allies or captured equipment.
#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "frontend/preferencesscreen.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Runs a modal loop in which the side's own entry in gScenario.nation is the working value: a flag
// click writes it at once and asks for a redraw, and the redraw reads it back for the emblem and
// help texts. EXIT and Esc restore the nation found at entry, CONTINUE keeps the current one, and
// both return what then stands. The switch between allied and captured writes gCapturedMode
// directly, and leaving by EXIT does not undo it.
enum : int {
    ID_CHOSEN = 1000,
    ID_CAPTURED = 200,
    ID_PREFERENCES = 197,
    ID_EXIT = 198,
    ID_CONTINUE = 199,
};

struct AlliesRec {
    int side = 0;
};

const char* ChosenName(int side) {
    return NationName(gScenario.nation[side]);
}

void AddBottomButton(int id, int x, const char* label) {
    AddButton(&gMenu, id, x, 390, gCurrentShape, 8, "%s", label);
    SetButtonDrawHook(&gMenu, id, SetColourScheme4);
    RedrawButton(&gMenu, id, 0);
}

// Drawing callback for RunScreenFrame; the context must be the AlliesRec that AlliedNationScreen
// keeps on its stack for the whole loop.
void DrawAllies(void* context) {
    const AlliesRec& a = *static_cast<const AlliesRec*>(context);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    OpenFullScreenMenu("BIGLCD2.SHP");
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    SelectShapeFile("battle.shp");
    SelectFont(gTextFont);
    AddFlagGridButtons(&gMenu);
    const int nation = gScenario.nation[a.side];
    AddButton(&gMenu, ID_CHOSEN, 297, 325, gCurrentShape, GetNationEmblemFrame(nation, 1), "%s", "");
    SetTooltip(ID_CHOSEN, "Player %d nationality is %s", a.side + 1, ChosenName(a.side));
    // Only the status word uses this font, so the previous one is put back before the bottom
    // buttons are drawn.
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 14;
    if (gCapturedMode == 1)
        PrintTextAt(284, 308, "CAPTURED");
    else
        PrintTextAt(296, 308, "ALLIED");
    SelectFont(keptFont);
    const bool captured = gCapturedMode == 1;
    AddBottomButton(ID_CAPTURED, 50, captured ? "SET ALLIED" : "SET CAPTURED");
    SetTooltip(ID_CAPTURED, captured ? "Set %s units to allied status" : "Use %s units as captured items",
               ChosenName(a.side));
    AddBottomButton(ID_PREFERENCES, 185, "PREFERENCES");
    SetTooltip(ID_PREFERENCES, "Go to the Preference Menu");
    AddBottomButton(ID_EXIT, 320, "EXIT");
    SetTooltip(ID_EXIT, "Cancel this selection");
    AddBottomButton(ID_CONTINUE, 455, "CONTINUE");
    SetTooltip(ID_CONTINUE,
               captured ? "Pick %s as captured units and return to purchase menu"
                        : "Pick %s as an ally and return to purchase menu",
               ChosenName(a.side));
    SetDefaultColours();
    gTextColour = 10;
    RefreshScreen();
}

} // namespace

int AlliedNationScreen(int side) {
    // A side that fails the check gets 0 before any menu, click or hover state has been touched.
    if (!IsSide(side)) return 0;
    AlliesRec a;
    a.side = side;
    ClearActiveMenus();
    ClearClicks();
    // The hover picture setting is saved and put back on leaving, whereas gHoverCardOn is simply
    // left at 0.
    const uint8_t keptPictures = gHoverPictureOn;
    gHoverPictureOn = 0;
    gHoverCardOn = 0;
    const uint8_t nationAtEntry = gScenario.nation[side];
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawAllies, &a, 0);
        gKey = 0;
        if (id <= 0) continue;
        // Flags are tried first; a negative answer means the id was no flag and may be one of the
        // buttons below.
        const int nation = NationOfFlagClick(id, 1);
        if (nation >= 0) {
            gScenario.nation[side] = static_cast<uint8_t>(nation);
            redraw = true;
        } else if (id == ID_CAPTURED) {
            // Any value other than 1 counts as allied, so the first press from such a value gives
            // 1.
            gCapturedMode = gCapturedMode == 1 ? 0 : 1;
            redraw = true;
        } else if (id == ID_PREFERENCES) {
            RunPreferencesScreen(0, 0);
            redraw = true;
        } else if (id == ID_EXIT || id == ID_ESCAPE) {
            gScenario.nation[side] = nationAtEntry;
            break;
        } else if (id == ID_CONTINUE) {
            break;
        }
    }
    gHoverPictureOn = keptPictures;
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    return gScenario.nation[side];
}
