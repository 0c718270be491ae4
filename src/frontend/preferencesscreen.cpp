// The preferences screen, driven by its item table: every shown item draws itself from its kind
// and position, and every control id (toggle, decrease, increase, typed number) leads back to
// its item. Changes go straight into gPref; the file is written on leaving.
#include "frontend/preferencesscreen.h"

#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/units.h"
#include "frontend/screenloop.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "ui/soundfx.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

// Shows the preferences and changes them in gPref through a table that describes each item once.
// Redraw walks the table and lets DrawItem choose the picture and controls by kind; each control's
// id is a base for the action plus the item's index. Act splits a pressed id into these two again,
// ActOnItem checks locks and kind, and StoreValue clamps and writes. An accepted change asks for a
// redraw, which also rebuilds the tooltips with the new values. RunPreferencesScreen reads the
// preferences before the loop and writes them after it.
uint8_t gChoosingBattleSetup = 0;

// clang-format off
const PrefItemRec gPrefItems[PREF_ITEMS] = {
    {PREF_MUSIC, "BATTLE FX", PREF_ITEM_TOGGLE, 48, 123, 1, -1},
    {PREF_OBJ_FLAGS, "OBJECTIVE FLAGS", PREF_ITEM_TOGGLE, 151, 123, 1, -1},
    {PREF_SOUND, "SOUND FX", PREF_ITEM_TOGGLE, 48, 177, 1, -1},
    {PREF_ID_TAG, "ID TAGS", PREF_ITEM_TOGGLE, 151, 177, 1, -1},
    {PREF_HEX_SIDE, "HEX-GRID", PREF_ITEM_TOGGLE, 48, 228, 1, -1},
    {PREF_AUTO_RALLY, "AUTO RALLY", PREF_ITEM_TOGGLE, 151, 228, 1, -1},
    {PREF_ANIMATION, "ANIMATION", PREF_ITEM_TOGGLE, 48, 285, 1, -1},
    {PREF_MOVE_RADIUS, "MOVE RADIUS", PREF_ITEM_TOGGLE, 151, 285, 1, -1},
    {PREF_USER_PREF, "USER PREF", PREF_ITEM_NONE, 0, 0, 1, -1},
    {PREF_BREAK, "BREAKDOWNS", PREF_ITEM_TOGGLE, 42, 370, 0, -1},
    {PREF_AMMO, "AMMO LIMIT", PREF_ITEM_TOGGLE, 42, 414, 0, -1},
    {PREF_COMMAND, "COMMAND", PREF_ITEM_TOGGLE, 115, 370, 0, -1},
    {PREF_MORALE, "MORALE", PREF_ITEM_TOGGLE, 115, 414, 0, -1},
    {PREF_SPOTTER, "SPOTTERS", PREF_ITEM_TOGGLE, 188, 370, 0, -1},
    {PREF_MOVE_SHOOT, "OPFIRE ON TURN", PREF_ITEM_TOGGLE, 188, 414, 0, -1},
    {PREF_MINES, "MINES", PREF_ITEM_TOGGLE, 261, 370, 0, -1},
    {PREF_COUNTRY_EXP, "TRAINING", PREF_ITEM_TOGGLE, 261, 414, 0, -1},
    {PREF_SOUND_VOL, "SOUND VOLUME", PREF_ITEM_SELECTOR, 54, 78, 1, -1},
    {PREF_ANIM_LEVEL, "ANIMATION LEVEL", PREF_ITEM_SELECTOR, 156, 78, 1, -1},
    {PREF_DELAY, "MESSAGE DELAY", PREF_ITEM_SELECTOR, 260, 78, 1, -1},
    {PREF_SPOT0, "SEARCHING", PREF_ITEM_PERCENT, 335, 77, 0, 0},
    {PREF_SPOT1, "SEARCHING", PREF_ITEM_PERCENT, 510, 77, 0, 1},
    {PREF_HIT0, "HITTING", PREF_ITEM_PERCENT, 335, 107, 0, 0},
    {PREF_HIT1, "HITTING", PREF_ITEM_PERCENT, 510, 107, 0, 1},
    {PREF_ROUT0, "ROUT/RALLY", PREF_ITEM_PERCENT, 335, 137, 0, 0},
    {PREF_ROUT1, "ROUT/RALLY", PREF_ITEM_PERCENT, 510, 137, 0, 1},
    {PREF_TROOP_QUAL0, "TROOP QUALITY", PREF_ITEM_QUALITY, 335, 167, 0, 0},
    {PREF_TROOP_QUAL1, "TROOP QUALITY", PREF_ITEM_QUALITY, 510, 167, 0, 1},
    {PREF_TANK_TOUGH0, "TANK TOUGHNESS", PREF_ITEM_PERCENT, 335, 197, 0, 0},
    {PREF_TANK_TOUGH1, "TANK TOUGHNESS", PREF_ITEM_PERCENT, 510, 197, 0, 1},
    {PREF_INF_TOUGH0, "INF TOUGHNESS", PREF_ITEM_PERCENT, 335, 227, 0, 0},
    {PREF_INF_TOUGH1, "INF TOUGHNESS", PREF_ITEM_PERCENT, 510, 227, 0, 1},
    {PREF_ARTY_EFFECT, "ARTY EFFECTIVENESS", PREF_ITEM_ARTILLERY, 418, 365, 0, -1},
    {PREF_MAP_WIDTH, "MAP WIDTH", PREF_ITEM_MAP_WIDTH, 520, 327, 0, -1},
    {PREF_FAST_ART, "FAST ARTILLERY", PREF_ITEM_TOGGLE, 254, 177, 1, -1},
    {PREF_HIDDEN_FIRE, "HIDDEN FIRE", PREF_ITEM_TOGGLE, 254, 228, 0, -1},
    {PREF_POINT0, "BATTLE POINTS", PREF_ITEM_POINTS, 335, 257, 0, 0},
    {PREF_POINT1, "BATTLE POINTS", PREF_ITEM_POINTS, 510, 257, 0, 1},
    {PREF_AIR0, "AIR SORTIES", PREF_ITEM_SORTIES, 335, 287, 0, 0},
    {PREF_AIR1, "AIR SORTIES", PREF_ITEM_SORTIES, 510, 287, 0, 1},
    {PREF_AITKHVY, "AI TANK HEAVY", PREF_ITEM_TOGGLE, 254, 123, 1, -1},
    {PREF_MAP_HEIGHT, "MAP HEIGHT", PREF_ITEM_MAP_HEIGHT, 345, 327, 0, -1},
};
// clang-format on

namespace {

// These are row numbers of gPrefItems counted from 0: row 16 is TRAINING, rows 26 and 27 are TROOP
// QUALITY of side 0 and side 1. Moving rows in the table means changing them too.
constexpr int kTrainingItem = 16;
constexpr int kQualityItems[2] = {26, 27};

// The step of one press and the inclusive range of the stored value.
struct KindLimitsRec {
    int step, least, most;
};

// The limits belong to the kind, so items of the same kind share them. For sorties the lowest
// value, -1, means the default number and not a real count. Kinds not named here, toggles among
// them, get 0 to 1.
KindLimitsRec LimitsOf(PrefItemKind kind) {
    switch (kind) {
    case PREF_ITEM_SELECTOR:
        return {1, 0, 4};
    case PREF_ITEM_PERCENT:
        return {10, 30, 250};
    case PREF_ITEM_QUALITY:
        return {5, 30, 120};
    case PREF_ITEM_ARTILLERY:
        return {10, 10, 1000};
    case PREF_ITEM_POINTS:
        return {PREF_POINTS_STEP, 0, PREF_POINTS_MAX};
    case PREF_ITEM_SORTIES:
        return {1, -1, 50};
    case PREF_ITEM_MAP_WIDTH:
        return {5, 20, 160};
    case PREF_ITEM_MAP_HEIGHT:
        return {5, 20, 200};
    default:
        return {1, 0, 1};
    }
}

bool IsItem(int item) {
    return item >= 0 && item < PREF_ITEMS;
}

bool IsMapItem(const PrefItemRec& it) {
    return it.kind == PREF_ITEM_MAP_WIDTH || it.kind == PREF_ITEM_MAP_HEIGHT;
}

bool IsTrainingOn() {
    return gPref[PREF_COUNTRY_EXP] == 1;
}

int Clamp(int value, int least, int most) {
    return value < least ? least : value > most ? most : value;
}

// Stepped and typed values both end here, so callers need no range check of their own. A
// percentage of 245 raised by 10 gives 255 and is stored as 250; 35 lowered by 10 gives 25 and is
// stored as 30.
void StoreValue(int item, int value) {
    const PrefItemRec& it = gPrefItems[item];
    const KindLimitsRec lim = LimitsOf(it.kind);
    value = Clamp(value, lim.least, lim.most);
    if (it.kind == PREF_ITEM_POINTS) {
        // Battle points have a gap in their range: anything below PREF_POINTS_LEAST becomes 0,
        // which stands for the default.
        if (value < PREF_POINTS_LEAST) value = 0;
        // The word is a signed 16-bit number but points use it as unsigned. A total of 40000 would
        // be held as -25536, and PrefItemValue turns it back into 40000.
        gPref[it.word] = static_cast<int16_t>(static_cast<uint16_t>(value));
    } else {
        gPref[it.word] = static_cast<int16_t>(value);
    }
}

// Whether the value is shown as "XXX": troop quality under TRAINING, default points and sorties.
bool IsValueHidden(int item) {
    const PrefItemRec& it = gPrefItems[item];
    if (it.kind == PREF_ITEM_QUALITY) return IsTrainingOn();
    if (it.kind == PREF_ITEM_POINTS) return PrefItemValue(item) == 0;
    if (it.kind == PREF_ITEM_SORTIES) return PrefItemValue(item) < 0;
    return false;
}

// A side other than 1 is taken as side 0, which keeps the index within the two nations.
const char* NationOfSide(int side) {
    return NationName(gScenario.nation[side == 1 ? 1 : 0]);
}

struct ScreenState {
    bool redraw = true;
    bool done = false;
    // Nonzero when the map width and height are offered; they are then neither drawn nor acted on
    // otherwise.
    int mapSize = 0;
    int dx = 0, dy = 0;
};

// Labels in the small panel font, so that the narrow columns keep apart; values in the main font.
void PrintLabelCentred(int x1, int y1, int x2, int y2, const char* label, const uint8_t* font = gFontFile2) {
    SelectFont(font);
    gTextColour = 11;
    PrintTextCentred(x1, y1, x2, y2, "%s", label);
    // The main font is selected again because the value printed after a label relies on it.
    SelectFont(gTextFont);
}

void PrintLabelAt(int x, int y, const char* label) {
    SelectFont(gFontFile2);
    gTextColour = 11;
    PrintTextAt(x, y, "%s", label);
    SelectFont(gTextFont);
}

// The frame number refers to the shape file selected last, which Redraw sets before it draws the
// items.
void Frame(int frame, int x, int y) {
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, frame, x, y);
}

void PrintValue(int item, int x1, int y1) {
    const PrefItemRec& it = gPrefItems[item];
    gTextColour = 13;
    // The hidden case is tested first, so a default shown as XXX does not appear as 0 or -1.
    if (IsValueHidden(item))
        PrintTextCentred(x1, y1, x1 + 50, y1 + 20, "%s", "XXX");
    else if (it.kind == PREF_ITEM_PERCENT || it.kind == PREF_ITEM_ARTILLERY)
        PrintTextCentred(x1, y1, x1 + 50, y1 + 20, "%d%%", PrefItemValue(item));
    else
        PrintTextCentred(x1, y1, x1 + 50, y1 + 20, "%d", PrefItemValue(item));
}

// The upper button raises and the lower one lowers the value. Both ids carry the item's index,
// which is how Act finds the item again.
void AddSteppers(int item, int x, int yUp, int yDown) {
    AddButton(&gMenu, PREF_ID_INCREASE + item, x, yUp, gCurrentShape, 4, "%s", "");
    AddButton(&gMenu, PREF_ID_DECREASE + item, x, yDown, gCurrentShape, 9, "%s", "");
}

void SetStepTooltips(int item) {
    const PrefItemRec& it = gPrefItems[item];
    const int value = PrefItemValue(item);
    const int up = PREF_ID_INCREASE + item, down = PREF_ID_DECREASE + item;
    // A negative side marks an item common to both players, so its text names no nation.
    if (it.side < 0) {
        SetTooltip(up, "%s is %d, press to increase", it.label, value);
        SetTooltip(down, "%s is %d, press to decrease", it.label, value);
    } else if ((it.kind == PREF_ITEM_POINTS || it.kind == PREF_ITEM_SORTIES) && IsValueHidden(item)) {
        SetTooltip(up, "%s for %s is at default", it.label, NationOfSide(it.side));
        SetTooltip(down, "%s for %s is at default", it.label, NationOfSide(it.side));
    } else {
        SetTooltip(up, "%s, %s is %d, press to increase", NationOfSide(it.side), it.label, value);
        SetTooltip(down, "%s, %s is %d, press to decrease", NationOfSide(it.side), it.label, value);
    }
}

void DrawToggle(int item) {
    const PrefItemRec& it = gPrefItems[item];
    PrintLabelCentred(it.x + 15, it.y - 12, it.x + 55, it.y - 2, it.label);
    // Any value of 1 or more shows as on, the same test that ActOnItem uses when it flips the
    // toggle.
    Frame(gPref[it.word] >= 1 ? 2 : 1, it.x, it.y);
    AddHotSpot(&gMenu, PREF_ID_TOGGLE + item, it.x, it.y, it.x + 71, it.y + 29);
}

void DrawSelector(int item) {
    const PrefItemRec& it = gPrefItems[item];
    PrintLabelCentred(it.x - 16, it.y - 12, it.x + 74, it.y - 2, it.label);
    // The five settings are five consecutive frames, so a value of 3 shows frame 17. The clamp
    // keeps a word outside 0 to 4 from choosing a foreign picture.
    Frame(14 + Clamp(gPref[it.word], 0, 4), it.x, it.y);
    // The left part of the picture lowers and the right part raises the value. They use the same
    // ids as stepper buttons, so ActOnItem needs no case of its own for selectors.
    AddHotSpot(&gMenu, PREF_ID_DECREASE + item, it.x - 5, it.y, it.x + 25, it.y + 20);
    AddHotSpot(&gMenu, PREF_ID_INCREASE + item, it.x + 26, it.y, it.x + 63, it.y + 20);
    SetTooltip(PREF_ID_DECREASE + item, "%s is %d, press to decrease", it.label, gPref[it.word]);
    SetTooltip(PREF_ID_INCREASE + item, "%s is %d, press to increase", it.label, gPref[it.word]);
}

void AddEnterButton(int item, int x, int y) {
    AddButton(&gMenu, PREF_ID_ENTER + item, x, y, gCurrentShape, 21, "%s", "");
    SetTooltip(PREF_ID_ENTER + item, "%s", "Enter a number");
}

void DrawSideValue(int item) {
    const PrefItemRec& it = gPrefItems[item];
    // The label shared by both sides sits in the narrow gap between them: the smallest font.
    if (it.side == 0) PrintLabelCentred(388, it.y + 7, 548, it.y + 17, it.label, gFontFile1);
    // Side 0 is shifted 15 pixels to the right. SEARCHING of side 0 at x 335 has its box at 350,
    // the enter button at 400 and the steppers at 417; side 1 at x 510 has them at 510, 560 and
    // 577.
    const int box = it.side == 0 ? it.x + 15 : it.x;
    const int buttons = it.side == 0 ? it.x + 82 : it.x + 67;
    const int enter = it.side == 0 ? it.x + 65 : it.x + 50;
    Frame(3, box, it.y);
    PrintValue(item, box, it.y);
    AddSteppers(item, buttons, it.y + 1, it.y + 13);
    AddEnterButton(item, enter, it.y + 1);
    SetStepTooltips(item);
}

void DrawArtillery(int item) {
    const PrefItemRec& it = gPrefItems[item];
    PrintLabelAt(it.x - 6, it.y - 10, it.label);
    AddEnterButton(item, it.x + 65, it.y + 1);
    Frame(3, it.x + 15, it.y);
    PrintValue(item, it.x + 15, it.y);
    AddSteppers(item, it.x + 82, it.y + 1, it.y + 13);
    SetStepTooltips(item);
}

// Map sizes have steppers but no enter button, in keeping with PromptOf, which has no prompt for
// them.
void DrawMapSize(int item) {
    const PrefItemRec& it = gPrefItems[item];
    const bool width = it.kind == PREF_ITEM_MAP_WIDTH;
    PrintLabelAt(it.x + (width ? 12 : 15), it.y - 10, it.label);
    const int box = width ? it.x : it.x + 15;
    Frame(3, box, it.y);
    PrintValue(item, box, it.y);
    AddSteppers(item, it.x + (width ? 50 : 65), it.y + 1, it.y + 13);
    SetStepTooltips(item);
}

void SetLockedTooltips(int item) {
    const char* label = gPrefItems[item].label;
    // Sets the text for all four ids of the item, including those of controls its kind does not
    // have, so no test of the kind is needed.
    for (int base : {PREF_ID_TOGGLE, PREF_ID_DECREASE, PREF_ID_INCREASE, PREF_ID_ENTER})
        SetTooltip(base + item, "%s can not be changed in two player games", label);
}

void DrawItem(int item, const ScreenState& st) {
    const PrefItemRec& it = gPrefItems[item];
    switch (it.kind) {
    case PREF_ITEM_TOGGLE:
        DrawToggle(item);
        break;
    case PREF_ITEM_SELECTOR:
        DrawSelector(item);
        break;
    case PREF_ITEM_PERCENT:
    case PREF_ITEM_QUALITY:
    case PREF_ITEM_POINTS:
    case PREF_ITEM_SORTIES:
        DrawSideValue(item);
        break;
    case PREF_ITEM_ARTILLERY:
        DrawArtillery(item);
        break;
    case PREF_ITEM_MAP_WIDTH:
    case PREF_ITEM_MAP_HEIGHT:
        // Returns at once, so that an item which is not shown gets no tooltips either.
        if (!st.mapSize) return;
        DrawMapSize(item);
        break;
    default:
        return;
    }
    // Has to follow the drawing, which sets the ordinary tooltips that this replaces.
    if (IsPrefItemLocked(item)) SetLockedTooltips(item);
}

void Redraw(ScreenState& st) {
    ApplyMusicVolume();
    SetStandardRegions(&st.dx, &st.dy);
    StopPaletteCycling();
    SetMouseCursor(nullptr, CURSOR_ARROW);
    SelectShapeFile("pref.shp");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    SetActiveMenu(&gMenu);
    ClearTooltips();
    SetHelpLinePane(st.dx + 66, st.dy + 4, st.dx + 572, st.dy + 20);
    SelectFont(gTextFont);
    // The menu is opened before the items are drawn, because their buttons and hot spots are added
    // to it.
    OpenMenu(&gMenu, 1, 1, -1, "");
    Frame(0, 0, 0);

    SelectFont(gZkFont6);
    gTextColour = 14;
    PrintTextAt(109, 42, "%s", "GENERAL PREFERENCES");
    gTextColour = 13;
    PrintTextAt(391, 42, "%s", "PLAYER PREFERENCES");
    gTextColour = 118;
    PrintTextAt(108, 339, "%s", "REALISM PREFERENCES");
    SelectFont(gTextFont);
    gTextColour = 14;
    PrintTextCentred(309, 58, 469, 68, "%s", NationOfSide(0));
    PrintTextCentred(468, 58, 628, 68, "%s", NationOfSide(1));

    for (int item = 0; item < PREF_ITEMS; ++item)
        DrawItem(item, st);
    // Comes after the items so that these texts replace the ordinary ones. The steppers stay
    // visible while TRAINING is on, but ActOnItem refuses them.
    if (IsTrainingOn())
        for (int item : kQualityItems)
            for (int id : {PREF_ID_DECREASE + item, PREF_ID_INCREASE + item})
                SetTooltip(id, "Disabled, turn off %s to enable", gPrefItems[kTrainingItem].label);

    AddButton(&gMenu, PREF_ID_EXIT, 475, 413, gMenuButtonShape1, 6, "%s", "EXIT");
    SetTooltip(PREF_ID_EXIT, "%s", "Return to last screen");
    gTextColour = 10;
    gHelpShownId = -1;
    gHoverMouseX = -1;
    RefreshScreenForPane(PANE_SCREEN);
}

// Chosen by preference word and not by kind, as the percentage kind covers several differently
// named items. Null means that the item takes no typed number.
const char* PromptOf(int item) {
    switch (gPrefItems[item].word) {
    case PREF_SPOT0:
    case PREF_SPOT1:
        return "Search % ";
    case PREF_HIT0:
    case PREF_HIT1:
        return "Hitting % ";
    case PREF_ROUT0:
    case PREF_ROUT1:
        return "Rout/Rally % ";
    case PREF_TROOP_QUAL0:
    case PREF_TROOP_QUAL1:
        return "Troop Quality ";
    case PREF_TANK_TOUGH0:
    case PREF_TANK_TOUGH1:
        return "Tank Toughness ";
    case PREF_INF_TOUGH0:
    case PREF_INF_TOUGH1:
        return "Infantry Toughness ";
    case PREF_ARTY_EFFECT:
        return "Artillery Effectiveness ";
    case PREF_AIR0:
    case PREF_AIR1:
        return "Air Sorties ";
    case PREF_POINT0:
    case PREF_POINT1:
        return "Battle Points ";
    default:
        return nullptr;
    }
}

// A typed number for the item; false when nothing was asked or Esc kept the value.
bool EnterNumber(int item) {
    const PrefItemRec& it = gPrefItems[item];
    const char* prompt = PromptOf(item);
    // Refused before anything is asked: items without a prompt, and troop quality while TRAINING
    // sets it aside.
    if (prompt == nullptr || (it.kind == PREF_ITEM_QUALITY && IsTrainingOn())) return false;
    if (it.kind == PREF_ITEM_POINTS) {
        // Points have a prompt of their own because their totals use the full unsigned 16-bit
        // range.
        StoreValue(item, PromptUnsignedShort(PANE_HELP_LINE, prompt));
        return true;
    }
    const int typed = PromptNumber(PANE_HELP_LINE, prompt);
    // Tested before storing, since StoreValue would otherwise clamp the abort code into a valid
    // number.
    if (typed == PROMPT_ABORTED) return false;
    StoreValue(item, typed);
    return true;
}

// Acts on one control of an item; true when it was accepted.
bool ActOnItem(int item, int base) {
    const PrefItemRec& it = gPrefItems[item];
    // The lock is checked here as well as in the tooltips, so a locked item keeps its value
    // although its controls can still be pressed.
    if (it.kind == PREF_ITEM_NONE || IsPrefItemLocked(item)) return false;
    const int value = PrefItemValue(item);
    switch (base) {
    case PREF_ID_TOGGLE:
        if (it.kind != PREF_ITEM_TOGGLE) return false;
        // Any value of 1 or more goes to 0 and anything lower to 1, so a word outside 0 and 1 is
        // normal again after one press.
        gPref[it.word] = static_cast<int16_t>(value >= 1 ? 0 : 1);
        return true;
    case PREF_ID_DECREASE:
    case PREF_ID_INCREASE: {
        if (it.kind == PREF_ITEM_TOGGLE) return false;
        if (it.kind == PREF_ITEM_QUALITY && IsTrainingOn()) return false;
        // The step may lead past the range, and StoreValue brings it back. Sorties lowered from 0
        // become -1, the default, and stay there on further presses; one step up gives 0 again.
        const int step = PrefItemStep(it.kind);
        if (it.kind == PREF_ITEM_POINTS && base == PREF_ID_DECREASE)
            StoreValue(item, value < step ? 0 : value - step);
        else
            StoreValue(item, base == PREF_ID_INCREASE ? value + step : value - step);
        return true;
    }
    case PREF_ID_ENTER:
        return EnterNumber(item);
    default:
        return false;
    }
}

// Turns a control id back into action and item. Each base is followed by PREF_ITEMS ids, so
// PREF_ID_INCREASE + 17 gives the increase action on row 17, SOUND VOLUME. An id outside these
// ranges does nothing.
void Act(ScreenState& st, int id) {
    if (id == PREF_ID_EXIT) {
        st.done = true;
        return;
    }
    int base = -1;
    for (int b : {PREF_ID_ENTER, PREF_ID_INCREASE, PREF_ID_DECREASE, PREF_ID_TOGGLE})
        if (id >= b && id < b + PREF_ITEMS) {
            base = b;
            break;
        }
    if (base < 0) return;
    const int item = id - base;
    if (IsMapItem(gPrefItems[item]) && !st.mapSize) return;
    // A refused action causes no redraw.
    if (ActOnItem(item, base)) st.redraw = true;
}

} // namespace

int PrefItemStep(PrefItemKind kind) {
    return LimitsOf(kind).step;
}

int PrefItemMinimum(PrefItemKind kind) {
    return LimitsOf(kind).least;
}

int PrefItemMaximum(PrefItemKind kind) {
    return LimitsOf(kind).most;
}

// Use this rather than gPref when reading battle points: it undoes the signed storage. An index
// outside the table gives 0.
int PrefItemValue(int item) {
    if (!IsItem(item)) return 0;
    const PrefItemRec& it = gPrefItems[item];
    if (it.kind == PREF_ITEM_POINTS) return static_cast<uint16_t>(gPref[it.word]);
    return gPref[it.word];
}

// Items marked twoPlayer in the table are free at all times, and so is an index outside it. The
// rest are locked throughout a PBEM game, and in a running game without a computer side
// (gComputerSide 2) unless a battle is being set up or the editor is open.
bool IsPrefItemLocked(int item) {
    if (!IsItem(item) || gPrefItems[item].twoPlayer) return false;
    if (IsPbemGame()) return true;
    return gComputerSide == 2 && gGameRunning && !gChoosingBattleSetup && !gInEditor;
}

void RunPreferencesScreen(int, int mapSize) {
    ScreenState st;
    st.mapSize = mapSize;
    // Taken before ReadPreferences may change the word, so the comparison at the end is with the
    // setting in force on entry.
    const int16_t music = gPref[PREF_MUSIC];
    SetStandardRegions(&st.dx, &st.dy);
    ReadPreferences();
    while (!st.done) {
        bool redraw = st.redraw;
        const int id = RunScreenPass(redraw, [&st] { Redraw(st); });
        // Written back before Act runs, so that a redraw requested there is kept for the next
        // pass.
        st.redraw = redraw;
        if (id != -1) Act(st, id);
    }
    // There is no way to cancel: changes went into gPref as they were made, and leaving writes
    // them out.
    WritePreferences();
    gTextColour = 10;
    CloseMenu(&gMenu);
    // The map limits are taken over only when their items were offered; otherwise the current map
    // keeps its size whatever the two words hold.
    if (mapSize) {
        gMaxX = gPref[PREF_MAP_WIDTH];
        gMaxY = gPref[PREF_MAP_HEIGHT];
    }
    if (gPref[PREF_MUSIC] != music) UpdateMusic();
}
