// The special-battle roll after a campaign battle and the SPECIAL BATTLE screen.
#include "campaign/specialbattle.h"

#include <cstdio>

#include "ui/fullscreen.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Decides whether an extra battle follows the one just fought, and runs the screen that announces
// it. RollSpecialBattle draws the kind, stores it in gSpecialBattle and calls
// ShowSpecialBattleScreen, which loops over DrawSpecialBattle until a choice is made. The missions
// are written only if the player does not decline. The screen can also be called by itself with
// another kind.
uint8_t gAnnounceSpecialBattle = 0;

namespace {

bool IsScreenKind(int kind) {
    return (kind >= 1 && kind <= 9) || kind == SPECIAL_COMMANDER_LOST;
}

void AddChoice(int id, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, 270, y, gMenuButtonShape1, 5, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

// The context is a pointer to the kind, which the caller keeps alive for as long as its loop runs.
void DrawSpecialBattle(void* context) {
    const int kind = *static_cast<const int*>(context);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearTooltips();
    gCurrentPane = PANE_SCREEN;
    DrawScreenShape("BIGLCD2.Shp");
    gTextBackground = -1;
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    const uint8_t* kept = SelectFont(gTextFont);
    gTextColour = 40;
    char path[40];
    // The kind is padded to two digits: kind 1 reads scenarios/sbattle01.txt.
    std::snprintf(path, sizeof path, "scenarios/sbattle%.2d.txt", kind);
    ShowTextFilePage(path, static_cast<int16_t>(120 + dx), static_cast<int16_t>(90 + dy),
                     static_cast<int16_t>(520 + dx), static_cast<int16_t>(340 + dy), 0, 0);
    gCurrentPane = PANE_SCREEN;
    OpenMenu(&gMenu, 124, 378, -1, "");
    SetActiveMenu(&gMenu);
    SelectFont(gZkFont1);
    gTextColour = 118;
    PrintTextAt(260, 50, "%s", "SPECIAL BATTLE");
    SelectFont(gTextFont);
    gTextColour = 11;
    // Only this kind can be declined. The others get a single button with the attack id, so for
    // them the screen can only answer SPECIAL_ATTACK_ID.
    if (kind == SPECIAL_PLAYER_ATTACKS) {
        AddChoice(SPECIAL_ATTACK_ID, 390, "Attack", "Attack now without refit");
        AddChoice(SPECIAL_DECLINE_ID, 420, "Do not attack", "Refit your forces");
    } else {
        AddChoice(SPECIAL_ATTACK_ID, 420, "Continue", "Fight the next battle");
    }
    SelectFont(kept);
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

} // namespace

int ShowSpecialBattleScreen(int kind) {
    if (!IsScreenKind(kind)) {
        gAnnounceSpecialBattle = 0;
        gSpecialBattle = 0;
        return SPECIAL_ATTACK_ID;
    }
    StopPaletteCycling();
    ClearClicks();
    int shown = kind;
    bool redraw = true;
    int id = -1;
    while (id != SPECIAL_ATTACK_ID && id != SPECIAL_DECLINE_ID) {
        id = RunScreenFrame(redraw, DrawSpecialBattle, &shown);
        // Drops the key after each pass so that it is not seen again by the next pass or the
        // caller.
        gKey = 0;
    }
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    gCurrentPane = PANE_SCREEN;
    return id;
}

bool RollSpecialBattle() {
    // A kind still set means the battle just fought was itself special; it is cleared without a
    // roll, so two never follow each other.
    if (gSpecialBattle > 0) {
        gSpecialBattle = 0;
        return false;
    }
    const int difficulty = gScenario.difficulty;
    if (difficulty <= 0) {
        gSpecialBattle = 0;
        return false;
    }
    // The chance is 12 in 100 at difficulty 1, 15 at difficulty 2 and 10 above that. Of these
    // battles 40 in 100 are enemy attacks, so difficulty 2 gives 6 percent enemy attacks and 9
    // percent player attacks.
    const int bonus = difficulty == 1 ? 2 : difficulty == 2 ? 5 : 0;
    if (RandomBelow(100) >= 10 + bonus) return false;
    const int kind = RandomBelow(100) < 40 ? SPECIAL_ENEMY_ATTACKS : SPECIAL_PLAYER_ATTACKS;
    gSpecialBattle = static_cast<int16_t>(kind);
    if (ShowSpecialBattleScreen(kind) == SPECIAL_DECLINE_ID) {
        // Declining withdraws the kind stored above and leaves both missions as they were.
        gSpecialBattle = 0;
        return false;
    }
    const bool enemy = kind == SPECIAL_ENEMY_ATTACKS;
    gScenario.mission[0] = static_cast<uint8_t>(enemy ? MISSION_DELAY : MISSION_ADVANCE);
    gScenario.mission[1] = static_cast<uint8_t>(enemy ? MISSION_ADVANCE : MISSION_DELAY);
    return true;
}
