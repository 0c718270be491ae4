// The player nationality picker, drawn with the flag grid of the set-up screens and its date
// windows, with full nation names as hover texts.
#include "frontend/nationpicker.h"

#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "ui/resources.h"
#include "ui/pictures.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Draw callback for RunScreenFrame; context points to the player index, 0 or 1. It reads the
// nation from gScenario on each call, so the flag, its tooltip and the CONTINUE tooltip follow the
// latest choice.
void DrawPicker(void* context) {
    const int player = *static_cast<const int*>(context);
    SetStandardRegions(nullptr, nullptr);
    OpenFullScreenMenu("BIGLCD2.SHP");
    if (gScenario.year >= 46) { // every valid battle date; the grid starts in January 1946
        AddFlagGridButtons(&gMenu);
        for (int id = FLAG_ID_FIRST; id <= FLAG_ID_LAST; ++id)
            SetTooltip(id, "%s", PickerNationName(FlagButtonNation(id)));
    }
    const int nation = gScenario.nation[player];
    // The chosen nation's flag below the grid.
    AddButton(&gMenu, PICKER_CHOSEN_ID, 299, 350, gCurrentShape, GetNationEmblemFrame(nation, 1), "%s", "");
    SetTooltip(PICKER_CHOSEN_ID, "Player %d nationality is %s", player + 1, NationName(nation));
    // The previous font is kept and selected again once the heading and buttons are done.
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextCentred(220, 326, 420, 344, "PLAYER NATIONALITY");
    AddButton(&gMenu, PICKER_EXIT_ID, 457, 360, gCurrentShape, 8, "%s", "EXIT");
    SetTooltip(PICKER_EXIT_ID, "Cancel this selection");
    AddButton(&gMenu, PICKER_CONTINUE_ID, 457, 405, gCurrentShape, 8, "%s", "CONTINUE");
    SetTooltip(PICKER_CONTINUE_ID, "Pick natonality %s", NationName(nation));
    gTextColour = 10;
    SelectFont(keptFont);
    RefreshScreen();
}

} // namespace

// Spells out names for the listed ids; any other id gets its usual NationName.
const char* PickerNationName(int nation) {
    switch (nation) {
    case 7:
        return "Great Britain";
    case 12:
        return "USA";
    case 13:
        return "USMC";
    case 19:
        return "North Korea";
    case 20:
        return "South Korea";
    case 23:
        return "North Vietnam";
    case 24:
        return "South Vietnam";
    case 36:
        return "East Germany";
    case 57:
        return "Bosnia-Herzegovina";
    default:
        return NationName(nation);
    }
}

// Any player value other than 1 means player 0. Each flag click is stored in gScenario at once so
// that DrawPicker can show it; EXIT therefore has to put back the nation held on entry, while
// CONTINUE simply leaves the loop. Returns the nation that stands afterwards.
int PlayerNationalityScreen(int player) {
    const int p = player == 1 ? 1 : 0;
    ClearActiveMenus();
    ClearClicks();
    const uint8_t entry = gScenario.nation[p];
    bool redraw = true;
    // Lives outside the loop because DrawPicker reads the player through its address.
    int shown = p;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawPicker, &shown);
        gKey = 0;
        if (id == PICKER_EXIT_ID) {
            gScenario.nation[p] = entry;
            break;
        }
        if (id == PICKER_CONTINUE_ID) break;
        const int nation = NationOfFlagClick(id, 1); // the Chechnya flag gives Georgia from 5/2000
        // Ids that are no flag must not reach the scenario, so only nations 1 to 93 are stored.
        if (nation >= 1 && nation <= 93) {
            gScenario.nation[p] = static_cast<uint8_t>(nation);
            redraw = true;
        }
    }
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    return gScenario.nation[p];
}
