// The new-battle set-up screen. It keeps no state of its own beyond the loop: the nations, date,
// missions, control bytes, map choice, timed objectives, water and visibility are the shared
// values the driver and the later steps read.
#include "frontend/battlesetup.h"

#include <cstdio>

#include "data/emblems.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "frontend/battleconditions.h"
#include "frontend/playercontrol.h"
#include "frontend/preferencesscreen.h"
#include "data/purchasestate.h"
#include "frontend/screenloop.h"
#include "frontend/setupwidgets.h"
#include "mapgen/locationsettings.h"
#include "mapgen/mapgenerator.h"
#include "ui/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/firewords.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Runs the set-up as a loop of draw, poll and act: Act changes a choice and raises the redraw
// flag, and the next pass rebuilds the whole menu from the current values. Nations, date, missions
// and map choice are written to shared data directly, while who plays, buys and deploys is held in
// local bit words that ApplyControl copies out on each redraw and on leaving. CONTINUE and EXIT
// both end in LeaveScreen; they differ only in that EXIT raises gStopAction first.
uint8_t gHumanBuyMode = 1;
uint8_t gUseCustomMap = 0;
uint8_t gLightCondition = 5;

namespace {

constexpr int ID_MAP_RANDOM = 150;
constexpr int ID_MAP_CUSTOM = 151;
constexpr int ID_PLAYS_SIDE0 = 180;
constexpr int ID_PLAYS_SIDE1 = 182;
constexpr int ID_PREFERENCES = 197;
constexpr int ID_EXIT = 198;
constexpr int ID_CONTINUE = 199;
constexpr int ID_BUYS_SIDE0 = 380;
constexpr int ID_BUYS_SIDE1 = 382;
constexpr int ID_DEPLOYS_SIDE0 = 480;
constexpr int ID_DEPLOYS_SIDE1 = 482;
constexpr int ID_TIMED_OBJECTIVES = 1401;
constexpr int ID_WATER_UP = 1902;
constexpr int ID_WATER_DOWN = 1903;
constexpr int LIGHT_NOON = 5;
constexpr int LOCATION_PINE_WOODS = 20;
constexpr int CONTROL_HUMAN_V_COMPUTER = 2;

constexpr const char* kWaterNames[SETUP_WATER_NAMES] = {"NO MAJOR WATER", "WIDE RIVER (N to S)", "BEACH",
                                                        "WIDE RIVER (Random)"};
// One row of the control block: who plays, buys or deploys each side.
struct ControlRowRec {
    // The two-element arrays are indexed by side. The left and right edges are the same in all
    // rows and so stand apart in kControlLeft and kControlRight.
    const char* label;
    int16_t labelX[2], labelY;
    int16_t id[2];
    int16_t top, bottom[2];
    const char* what; // "" for who plays
};
constexpr int16_t kControlLeft[2] = {233, 332};
constexpr int16_t kControlRight[2] = {303, 402};
constexpr ControlRowRec kControlRows[3] = {
    {"PLAYER", {247, 347}, 339, {ID_PLAYS_SIDE0, ID_PLAYS_SIDE1}, 350, {377, 377}, ""},
    {"PURCHASE", {247, 346}, 378, {ID_BUYS_SIDE0, ID_BUYS_SIDE1}, 389, {416, 416}, "Purchase"},
    {"DEPLOY", {252, 351}, 415, {ID_DEPLOYS_SIDE0, ID_DEPLOYS_SIDE1}, 426, {452, 453}, "Deploy"},
};

struct SetupState {
    // Starts true so that the first pass draws the screen before anything has been clicked.
    bool redraw = true;
    bool quit = false;
    // The side whose nation the next click in the flag grid will change.
    int gridSide = 0;
    // One word each for playing, buying and deploying: bit 0 belongs to side 0, bit 1 to side 1,
    // and a set bit means the computer. The starting value 2 is binary 10, a human side 0 against
    // a computer side 1.
    int control[3] = {CONTROL_HUMAN_V_COMPUTER, CONTROL_HUMAN_V_COMPUTER, CONTROL_HUMAN_V_COMPUTER};
    int mission = SETUP_MISSION_MEETING;
    // Index into kWaterNames, kept within 0..3 by the stepper cases in Act; AddWaterConditions
    // uses it unchecked.
    int water = 0;
    int dx = 0, dy = 0;
};

const char* Nation(int side) {
    return NationName(gScenario.nation[side]);
}

bool IsAssaultBattle() {
    return gScenario.mission[0] == MISSION_ASSAULT || gScenario.mission[1] == MISSION_ASSAULT;
}

// The shared bytes follow the control words: plays, buys, deploys.
void ApplyControl(const SetupState& st) {
    // For word 2, side 0 gets (2 >> 0) & 1 = 0 and side 1 gets (2 >> 1) & 1 = 1. gComputerSide
    // depends on the playing word alone; buying and deploying do not affect it.
    for (int side = 0; side < 2; ++side) {
        gSideIsComputer[side] = static_cast<uint8_t>((st.control[0] >> side) & 1);
        gCompBuy[side] = static_cast<uint8_t>((st.control[1] >> side) & 1);
        gCompDeploy[side] = static_cast<uint8_t>((st.control[2] >> side) & 1);
    }
    gComputerSide = static_cast<int16_t>(ComputerSideOfControl(st.control[0]));
}

// Changes the local state number and the mission setting together; assigning st.mission alone
// would leave the highlighted mission and the one in force out of step.
void SetMissionState(SetupState& st, int state) {
    st.mission = state;
    SetSetupMission(state);
}

// Brings the shared settings this screen offers to their defaults, so choices from an earlier
// visit do not carry over. The control words come from the fresh SetupState and are copied out at
// once.
void ResetAtEntry(SetupState& st) {
    gMaxX = gPref[PREF_MAP_WIDTH];
    gMaxY = gPref[PREF_MAP_HEIGHT];
    ClearActiveMenus();
    RollRandomVisibility();
    ReadGameSettings();
    SetMissionState(st, SETUP_MISSION_MEETING);
    gUseCustomMap = 0;
    ApplyControl(st);
    gWaterCondition = 0;
    gRiverRandomCourse = 0;
    gLightCondition = LIGHT_NOON;
    // No override: GenerateBattleConditions replaces the settlement level only for values of 0 or
    // more.
    gSettlementOverride = -1;
    gSettlementLevel = 0;
    gPineWoodPercent = LOCATION_PINE_WOODS;
    gNoAmmoUse = 0;
    gHumanBuyMode = 1;
    gCoreStartPurchase = 0;
    ClearClicks();
    ClampYearToNations(0);
    DrawBackground(0);
    // The offsets are kept in the state because Redraw needs them each time it places the help
    // line.
    SetStandardRegions(&st.dx, &st.dy);
}

void AddSideFlags(const SetupState& st) {
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 233 : 361;
        AddButton(&gMenu, FLAG_SIDE_BUTTON + side, x, 310, gCurrentShape,
                  GetNationEmblemFrame(gScenario.nation[side], 1), "%s", "");
        SetTooltip(FLAG_SIDE_BUTTON + side, "Set player %d nationality (%s)", side + 1, Nation(side));
        // Frame 289 marks the side the flag grid is currently working for, 290 the other one.
        DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, st.gridSide == side ? 289 : 290, x, 300);
    }
}

void AddControlRows(const SetupState& st) {
    for (int row = 0; row < 3; ++row) {
        const ControlRowRec& r = kControlRows[row];
        for (int side = 0; side < 2; ++side) {
            // The first row prints a numbered label for each side, while the others use the fixed
            // text of their row.
            if (row == 0) {
                gTextColour = 240;
                PrintTextAt(r.labelX[side], r.labelY, "PLAYER %d", side + 1);
            } else {
                PrintSetupLabel(r.labelX[side], r.labelY, 240, r.label);
            }
            const bool computer = ((st.control[row] >> side) & 1) != 0;
            // The picture is only drawn, not a button, so a hot spot over the same corner makes it
            // clickable.
            DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, computer ? 7 : 6, kControlLeft[side], r.top);
            AddHotSpot(&gMenu, r.id[side], kControlLeft[side], r.top, kControlRight[side], r.bottom[side]);
            const char* who = computer ? "Computer" : "Human";
            // The first row has an empty what, which would leave a double space in the shared
            // format, so it has its own text.
            if (row == 0)
                SetTooltip(r.id[side], "%s %s, press to change", who, Nation(side));
            else
                SetTooltip(r.id[side], "%s %s %s", who, r.what, Nation(side));
        }
    }
}

void AddMapChoice() {
    PrintSetupLabel(103, 331, 11, "MAP TYPE");
    AddButton(&gMenu, ID_MAP_CUSTOM, 52, 341, gCurrentShape, 258, "%s", "Custom");
    SetButtonDrawHook(&gMenu, ID_MAP_CUSTOM, SetColourScheme1);
    AddButton(&gMenu, ID_MAP_RANDOM, 132, 341, gCurrentShape, 258, "%s", "Random");
    SetButtonDrawHook(&gMenu, ID_MAP_RANDOM, SetColourScheme1);
    SetTooltip(ID_MAP_CUSTOM, "%s", "Use a Custom Battle Map");
    SetTooltip(ID_MAP_RANDOM, "%s", "Use a Random Generated Battle Map");
    // The current choice is pressed and locked after both buttons exist, and redrawn because
    // AddButton has already run by then.
    const int chosen = gUseCustomMap ? ID_MAP_CUSTOM : ID_MAP_RANDOM;
    SetButtonState(&gMenu, chosen, BUTTON_STATE_PRESSED);
    SetButtonLocked(&gMenu, chosen, 1);
    RedrawButton(&gMenu, chosen, 0);

    PrintSetupLabel(473, 288, 11, "BATTLE DATE");
    PrintSetupLabel(109, 280, 11, "MAP SIZE");
    AddMapSizeButton(94, 290);
}

void AddWaterConditions(const SetupState& st) {
    // The stepper appears only while a side assaults; LeaveScreen applies the same test before
    // letting a water choice through.
    if (!IsAssaultBattle()) return;
    const char* name = kWaterNames[st.water];
    char up[TOOLTIP_TEXT_SIZE], down[TOOLTIP_TEXT_SIZE];
    snprintf(up, sizeof up, "current setting is %s, press to increment", name);
    snprintf(down, sizeof down, "current setting is %s, press to decrement", name);
    AddStepperBlock(
        {85, 385, "WATER CONDITIONS", 292, 73, 400, 28, 228, ID_WATER_UP, ID_WATER_DOWN, 181, 402}, name, up,
        down);
}

void AddCommandButtons() {
    struct Command {
        int id, y;
        const char* label;
        const char* tooltip;
    } const commands[] = {
        {ID_PREFERENCES, 350, "PREFERENCES", "Go to the Preference Menu"},
        {ID_EXIT, 385, "EXIT", "Cancel this battle"},
        {ID_CONTINUE, 420, "CONTINUE", "Build this battle"},
    };
    for (const Command& c : commands) {
        AddButton(&gMenu, c.id, 440, c.y, gCurrentShape, 8, "%s", c.label);
        SetButtonDrawHook(&gMenu, c.id, SetColourScheme4);
        SetTooltip(c.id, "%s", c.tooltip);
    }
}

void AddMission(SetupState& st) {
    // The first two lists pair up as 233 to 267, 268 to 301 and so on, so each spot begins one
    // past the end of the one before.
    static constexpr MissionSpotsRec kSpots = {
        {233, 268, 302, 336, 372}, {267, 301, 335, 371, 403}, 268, 298};
    AddSetupMission(st.mission, kSpots);
    // Mission states 1 to 3 drop the water choice. Both copies must be cleared: the stepper counts
    // from st.water, while SetWaterFeatures reads gWaterCondition.
    if (st.mission >= 1 && st.mission <= 3) {
        st.water = 0;
        gWaterCondition = 0;
    }
}

// Rebuilds everything, since a change of mission can add or remove controls. The menu is opened
// and its background frame drawn before any widget is added; drawn later, the frame would cover
// them.
void Redraw(SetupState& st) {
    ApplyControl(st);
    SetActiveMenu(&gMenu);
    SelectShapeFile("Battle.shp");
    gTextBackground = -1;
    // Help texts are registered anew by the steps below; clearing first keeps none for a control
    // that is no longer shown.
    ClearTooltips();
    SetHelpLinePane(st.dx + 66, st.dy + 4, st.dx + 572, st.dy + 20);
    gCurrentPane = PANE_SCREEN;
    SelectFont(gTextFont);
    OpenMenu(&gMenu, 110, 330, -1, "");
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 0, 0, 0);
    AddFlagGridButtons(&gMenu);
    AddSideFlags(st);
    AddControlRows(st);
    AddMapChoice();
    AddTimedObjectivesButton(ID_TIMED_OBJECTIVES, 422, 330);
    AddWaterConditions(st);
    AddSetupVisibility();
    AddCommandButtons();
    AddSetupBattleDate();
    AddMission(st);
    gTextColour = 10;
    RefreshScreenForPane(PANE_SCREEN);
}

// The flag is up only while the preferences run. The map size is read again afterwards because it
// may have been changed there, and Act then asks for the redraw.
void OpenPreferences() {
    gChoosingBattleSetup = 1;
    RunPreferencesScreen(1, 1);
    gChoosingBattleSetup = 0;
    gMaxX = gPref[PREF_MAP_WIDTH];
    gMaxY = gPref[PREF_MAP_HEIGHT];
    DrawBackground(0);
}

// Flags, missions and the date are handled first and return at once; the remaining ids go to the
// switch, where a break means redraw and a return means none.
void Act(SetupState& st, int id) {
    ScenarioRec& s = gScenario;
    if (id >= FLAG_ID_FIRST && id <= FLAG_ID_LAST) {
        s.nation[st.gridSide] = static_cast<uint8_t>(NationOfFlagClick(id, 1));
        st.redraw = true;
        return;
    }
    // The mission ids run consecutively, so the id less the first one is the state number.
    if (id >= SETUP_MISSION_FIRST_ID && id < SETUP_MISSION_FIRST_ID + SETUP_MISSION_STATES) {
        SetMissionState(st, id - SETUP_MISSION_FIRST_ID);
        st.redraw = true;
        return;
    }
    if (StepBattleDate(id, 0)) {
        st.redraw = true;
        return;
    }
    switch (id) {
    case FLAG_SIDE_BUTTON:
    case FLAG_SIDE_BUTTON + 1:
        st.gridSide = id - FLAG_SIDE_BUTTON;
        break;
    case ID_PLAYS_SIDE0:
    case ID_PLAYS_SIDE1:
        // The two sides' ids lie two apart: 182 gives (182 - 180) / 2 = 1, and 1 << 1 flips bit 1.
        // Starting from word 2 this gives 0, two human players. The buying and deploying cases
        // work alike and rely on the same spacing.
        st.control[0] ^= 1 << ((id - ID_PLAYS_SIDE0) / 2);
        break;
    case ID_BUYS_SIDE0:
    case ID_BUYS_SIDE1:
        st.control[1] ^= 1 << ((id - ID_BUYS_SIDE0) / 2);
        break;
    case ID_DEPLOYS_SIDE0:
    case ID_DEPLOYS_SIDE1:
        st.control[2] ^= 1 << ((id - ID_DEPLOYS_SIDE0) / 2);
        break;
    case ID_MAP_RANDOM:
    case ID_MAP_CUSTOM:
        // Relies on the custom id being one above the random id: 151 - 150 = 1, 150 - 150 = 0.
        gUseCustomMap = static_cast<uint8_t>(id - ID_MAP_RANDOM);
        break;
    case ID_PREFERENCES:
    case SETUP_MAP_SIZE_ID:
        OpenPreferences();
        break;
    case ID_EXIT:
        gStopAction = 1;
        st.quit = true;
        return;
    case ID_CONTINUE:
        st.quit = true;
        return;
    case ID_TIMED_OBJECTIVES:
        s.timedObjValue = NextTimedObjectivePoints(s.timedObjValue);
        break;
    case SETUP_VISIBILITY_UP_ID:
    case SETUP_VISIBILITY_DOWN_ID:
        if (!StepSetupVisibility(id, SETUP_VISIBILITY_MAX)) return; // redrawn only when it changed
        break;
    case ID_WATER_UP:
        // The water stepper stops at either end instead of wrapping round.
        if (st.water < SETUP_WATER_NAMES - 1) ++st.water;
        gWaterCondition = static_cast<uint8_t>(st.water);
        break;
    case ID_WATER_DOWN:
        if (st.water > 0) --st.water;
        gWaterCondition = static_cast<uint8_t>(st.water);
        break;
    default:
        return; // nothing else, Esc included
    }
    st.redraw = true;
}

void LeaveScreen(const SetupState& st) {
    // Water may have been chosen before the mission was changed away from an assault, so it is
    // cleared here in that case.
    if (!IsAssaultBattle()) gWaterCondition = 0;
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
    // Must precede the copies into gEmail, which are taken from the shared values it writes.
    ApplyControl(st);
    gEmail.savedComputerSide = gComputerSide;
    gEmail.savedSideIsComputer[0] = gSideIsComputer[0];
    gEmail.savedSideIsComputer[1] = gSideIsComputer[1];
    gEmail.savedValid = 1;
    gRatingsNation[0] = gScenario.nation[0];
    gRatingsNation[1] = gScenario.nation[1];
    // The allied nation screen therefore starts out in allied mode.
    gCapturedMode = 0;
}

} // namespace

const char* WaterConditionName(int index) {
    return index >= 0 && index < SETUP_WATER_NAMES ? kWaterNames[index] : "";
}

void BattleSetupScreen() {
    SetupState st;
    ResetAtEntry(st);
    while (!st.quit) {
        bool redraw = st.redraw;
        const int id = RunScreenPass(redraw, [&st] { Redraw(st); });
        // Written back before Act runs, because Act may raise the flag again; the other way round,
        // its request would be overwritten and the change would not show.
        st.redraw = redraw;
        // Seeding on every pass ties later draws to the moment the player acts.
        SeedRandomFromClock();
        if (id != -1) Act(st, id);
        PresentFrame();
    }
    LeaveScreen(st);
}
