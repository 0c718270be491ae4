// The rebuild screen: a modal loop that rebuilds its whole screen after every action.
#include "campaign/rebuildscreen.h"

#include <algorithm>
#include <cstdio>

#include "battle/flowstate.h"
#include "campaign/corerefit.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "frontend/changeunit.h"
#include "frontend/encyclopaedia.h"
#include "frontend/frontend.h"
#include "frontend/preferencesscreen.h"
#include "frontend/purchasescreen.h"
#include "frontend/purchasestate.h"
#include "frontend/screenloop.h"
#include "frontend/unitcost.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "orders/unitlist.h"
#include "orders/unitscreens.h"
#include "shell/cursors.h"
#include "shell/preferences.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Runs the rebuild screen of one side as a modal loop. RunRebuildScreen awards the points and
// sorts out the core units, then alternates between DrawRebuildScreen, which builds the menu again
// from the current unit data, and Act, which carries out the button pressed. RebuildRec is the
// state that passes between the two: the draw fills in the page of units and Act turns a button id
// back into a unit through it. Points live in gMoney while the screen is open; in a PBEM campaign
// they are loaded from gMoney2 at the start and copied back on each draw and at the end.
constexpr int kPbemCampaign = 5;
constexpr int kUserCampaign = 3;
// Units whose oobEntry has this value are left out of the list.
constexpr int kCrewEntry = 249;
// Core units of any other class have their boat field cleared when the list is built.
constexpr int kBoatClass = 48;
// MarkCoreUnits takes core units of this class out of the force before the list is first drawn.
constexpr int kLeavingClass = 54;
constexpr int kButtonFrame = 5;
// The values are offsets from REBUILD_FIX_ID: button 201 minus 200 gives MODE_CHANGE, and the draw
// adds the mode back to find the button to show pressed. Keep both orders in step.
enum Mode { MODE_FIX = 0, MODE_CHANGE = 1, MODE_REVIEW = 2 };

// The unit lines run down the right-hand column from the row below the title. The column starts a
// little left of the title so that the widest line (two formation letters, a two-figure position,
// fifteen letters of name and a three-figure cost) ends inside the screen.
constexpr int kTitleX = 298, kTitleY = 71, kListX = 294;

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// Lives for one visit to the screen. mode and first are the player's choices and survive a redraw;
// next, listed and count are worked out again by AddUnitLines and describe the page now shown.
struct RebuildRec {
    int side = 0;
    int mode = MODE_FIX;
    int first = 0;                       // roster line the page starts at
    int next = -1;                       // roster line the next page starts at, -1 none
    int listed[REBUILD_PAGE_LINES] = {}; // unit of each listed line on the page
    int count = 0;
};

bool IsPbemCampaign() {
    return gCampNum == kPbemCampaign;
}

// The font a label of the screen's buttons fits in: the screen's own, else the larger of the two
// smaller fonts that holds it between the button's edges, else the smallest.
const uint8_t* PickLabelFont(const char* label) {
    // The frame's width is in the upper 16 bits of the size; 2 pixels are taken off for the edges.
    const int width = static_cast<int>(ShapeFrameSize(gCurrentShape, kButtonFrame) >> 16) - 2;
    const uint8_t* kept = gFont;
    const uint8_t* pick = gFont;
    for (const uint8_t* font :
         {kept, static_cast<const uint8_t*>(gFontFile2), static_cast<const uint8_t*>(gFontFile1)}) {
        if (font == nullptr) continue;
        // Each font has to be selected before TextWidth can measure with it, so the caller's font
        // is put back at the end. If no font fits, pick is left at the last one tried.
        SelectFont(font);
        pick = font;
        if (TextWidth(label) <= width) break;
    }
    SelectFont(kept);
    return pick;
}

void AddLabelledButton(int id, int x, int y, const char* label) {
    const uint8_t* kept = SelectFont(PickLabelFont(label));
    // The label goes through "%s" so that a percent sign in it is not read as a format.
    AddButton(&gMenu, id, x, y, gCurrentShape, kButtonFrame, "%s", label);
    SelectFont(kept);
}

void AddScreenButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddLabelledButton(id, x, y, label);
    SetTooltip(id, "%s", tooltip);
}

void PrintHeader(const RebuildRec& r) {
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(kTitleX, kTitleY, "SELECT UNIT TO REBUILD   Points:%d\n", static_cast<int>(gMoney));
    // Turns month 1..12 into index 0..11; a month outside that range shows as January instead of
    // reading past the table.
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month - 1 : 0;
    gTextColour = 118;
    // Years count from 1900: 44 prints as 1944 and 103 as 2003.
    if (gScenario.year >= 100)
        PrintTextAt(102, 40, "Timeline: %s 20%.2d", kMonthNames[month], gScenario.year - 100);
    else
        PrintTextAt(102, 40, "Timeline: %s 19%.2d", kMonthNames[month], gScenario.year);
    gTextColour = 241;
    PrintTextAt(102, 60, "FORCE VALUE %d", static_cast<int>(ComputeForceValue(r.side, 0)));
    gTextColour = 10;
}

// The top of a row of the list: one text button's height each, from the row below the title.
int ListRowY(int row) {
    // With a font 10 pixels high a row takes 16: row 0 is at 87 and the paging row, 22, at 71 + 16
    // * 23 = 439.
    const int height = FontCharHeight(gFont) + 6;
    return kTitleY + height * (row + 1);
}

// The page of listed units from the roster, with the paging buttons.
void AddUnitLines(RebuildRec& r) {
    // The roster is built afresh on each draw because the last action may have changed the side's
    // units. r.first is a roster line, not a count of listed units, as lines that fail the tests
    // below are skipped.
    BuildFormationRoster(r.side);
    r.count = 0;
    r.next = -1;
    const int lines = std::min<int>(gRoster.lineCount, ROSTER_LINES);
    for (int k = r.first; k < lines; ++k) {
        const int u = gRoster.line[k].unit;
        if (!IsUnitSlot(u) || u >= UnitLoopCount()) continue;
        UnitRec& unit = gUnit[u];
        // Drawing the list also changes units: dugIn is cleared for each valid unit the loop
        // reaches, even one that is then not listed.
        unit.dugIn = 0;
        if (unit.isCore && unit.unitClass != kBoatClass) unit.boat = 0;
        if (!unit.isCore || unit.side != r.side || unit.oobEntry == kCrewEntry || !unit.inUse) continue;
        // Tested only after a further unit has qualified, so Next Unit appears only when there is
        // something to show. With 30 units to list, the first page shows 22 and next holds the
        // line of the 23rd; the second page shows 8 and next stays -1.
        if (r.count == REBUILD_PAGE_LINES) {
            r.next = k;
            break;
        }
        // Unit buttons have ids 1 to 22, one above their index in listed; Act subtracts the 1
        // again.
        const int id = r.count + 1;
        AddTextButtonAt(id, kListX, ListRowY(r.count), &gMenu, "%-s%-d %-15.15s Fix Cost %3d\n",
                        GetFormationLetters(unit.formation), unit.formPos, unit.name,
                        static_cast<int>(ComputeFixCost(unit)));
        SetTooltip(id, "%.15s", unit.name);
        r.listed[r.count++] = u;
    }
    // Both paging buttons share the row below the page, so that a full page and its paging fit
    // the screen.
    const int pagingY = ListRowY(REBUILD_PAGE_LINES);
    if (r.first != 0) {
        AddTextButtonAt(REBUILD_FIRST_UNIT_ID, kListX, pagingY, &gMenu, " First Unit");
        SetTooltip(REBUILD_FIRST_UNIT_ID, "Go to the first unit");
    }
    if (r.next >= 0) {
        const ButtonRec* firstUnit = FindButton(&gMenu, REBUILD_FIRST_UNIT_ID);
        // Next Unit stands 3 pixels right of First Unit, or at the start of the column on the
        // first page, where First Unit is absent.
        const int x = firstUnit != nullptr ? firstUnit->x2 + 3 : kListX;
        AddTextButtonAt(REBUILD_NEXT_UNIT_ID, x, pagingY, &gMenu, " Next Unit\n");
        SetTooltip(REBUILD_NEXT_UNIT_ID, "Go to the next unit");
    }
}

void AddTimedObjectivesButton(int side) {
    const int worth = gScenario.timedObjValue;
    // Player 2 gets a different id, which Act has no case for, so pressing that button changes
    // nothing.
    const int id = side == 0 ? REBUILD_TIMED_ID : REBUILD_TIMED_PLAYER2_ID;
    char label[32];
    if (worth > 0)
        std::snprintf(label, sizeof label, "Timed Objectives - %d", worth);
    else
        std::snprintf(label, sizeof label, "%s", "Timed Objectives OFF");
    AddLabelledButton(id, 72, 440, label);
    if (side == 0) {
        if (worth > 0)
            SetTooltip(id, "Timed Objectives are worth %d points.  Press to change settings.", worth);
        else
            SetTooltip(id, "%s", "Timed Objectives are OFF.  Press to change settings.");
    } else if (worth > 0) {
        SetTooltip(
            id,
            "Timed Objectives are worth %d points.  (You cannot change this setting as player 2 in a PBEM "
            "Campaign)",
            worth);
    } else {
        SetTooltip(
            id, "%s",
            "Timed Objectives are OFF.  (You cannot change this setting as player 2 in a PBEM Campaign)");
    }
}

void DrawRebuildScreen(RebuildRec& r) {
    if (IsPbemCampaign()) gMoney2[r.side] = gMoney;
    SetStandardRegions(nullptr, nullptr);
    ClearActiveMenus();
    ClearTooltips();
    DrawScreenShape("BIGLCD2.SHP");
    // Buttons are measured and drawn from gCurrentShape, so the button shapes are selected before
    // any button is added.
    SelectShapeFile("batbut.shp");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    PrintHeader(r);
    // The menu's title is left empty (it draws nothing): the title is printed above, and a blank
    // title button would paint its bevel over it.
    gLeftMargin = kListX;
    OpenMenu(&gMenu, kListX, kTitleY, -1, "");
    SetActiveMenu(&gMenu);
    AddUnitLines(r);
    AddScreenButton(REBUILD_FIX_ALL_ID, 88, 90, "Fix All", "Repair All Damaged Units");
    AddScreenButton(REBUILD_FIX_ID, 88, 120, "Fix", "Repair Unit Damage");
    AddScreenButton(REBUILD_CHANGE_ID, 88, 150, "Change", "Change to a Different Type of Unit");
    AddScreenButton(REBUILD_REVIEW_ID, 88, 180, "Review", "Inspect your troops data");
    AddScreenButton(REBUILD_EXPAND_ID, 88, 210, "Expand Core",
                    "Use your repair/upgrade points to purchase more core troops");
    // A user campaign has no preferences button, and Act ignores the id there as well.
    if (gCampNum != kUserCampaign)
        AddScreenButton(REBUILD_PREFERENCES_ID, 88, 240, "MAP/Preferences",
                        "Access game preferences. Set your map sizes before proceding further!");
    AddScreenButton(REBUILD_ENCYCLOPAEDIA_ID, 88, 330, "Encyclopaedia", "View Weapons Encyclopaedia");
    AddScreenButton(REBUILD_CONTINUE_ID, 88, 360, "Continue", "Exit the Rebuild Menu");
    SetButtonState(&gMenu, REBUILD_FIX_ID + r.mode, BUTTON_STATE_PRESSED);
    RedrawButton(&gMenu, REBUILD_FIX_ID + r.mode, 0);
    AddTimedObjectivesButton(r.side);
    RefreshScreen();
}

// Lends the rebuild points to the formation purchase screen as a budget on top of the present
// force value. With a force worth 400 and 50 points, gAllowed is 450; if the screen leaves gSpent
// at 430, 20 points remain. gCamp is saved and restored, and the two flags are raised only for the
// time of the call.
void ExpandCore(int side) {
    const int16_t camp = gCamp;
    gExpandingCore = 1;
    gCamp = 1;
    gMineBuy = 0;
    gSpent = ComputeForceValue(side, 0);
    gAllowed = gSpent + gMoney;
    gHidePurchaseExit = 1;
    SelectFormationScreen(side);
    TraceFlowCall("SelectFormationScreen", side);
    gHidePurchaseExit = 0;
    gMoney = gAllowed - gSpent;
    gCamp = camp;
    gExpandingCore = 0;
    SetMouseCursor(nullptr, CURSOR_ARROW);
}

void ActOnUnit(const RebuildRec& r, int u) {
    switch (r.mode) {
    case MODE_FIX:
        // An undamaged unit is left alone, so RepairUnit is not called for it.
        if (gUnit[u].damage > 0) RepairUnit(u);
        break;
    case MODE_CHANGE:
        ChangeUnitMenu(u);
        TraceFlowCall("ChangeUnitMenu", u);
        break;
    default:
        RunUnitInfoScreen(u);
        break;
    }
}

// Acts on a button; false when the screen is left.
bool Act(RebuildRec& r, int id) {
    TraceFlowCall("RebuildScreen", id);
    // Unit ids are checked against the count of the page last drawn, so listed is read only where
    // that draw filled it.
    if (id >= 1 && id <= r.count) {
        ActOnUnit(r, r.listed[id - 1]);
        return true;
    }
    switch (id) {
    case REBUILD_CONTINUE_ID:
        return false;
    case REBUILD_FIX_ALL_ID:
        RepairSideUnits(r.side);
        break;
    case REBUILD_FIX_ID:
    case REBUILD_CHANGE_ID:
    case REBUILD_REVIEW_ID:
        r.mode = id - REBUILD_FIX_ID;
        break;
    case REBUILD_ENCYCLOPAEDIA_ID:
        RunEncyclopaediaScreen();
        // Loads the side's own nation again, whatever the encyclopaedia left loaded.
        LoadOobFile(gScenario.nation[r.side]);
        break;
    case REBUILD_EXPAND_ID:
        ExpandCore(r.side);
        break;
    case REBUILD_PREFERENCES_ID:
        if (gCampNum == kUserCampaign) break;
        RunPreferencesScreen(1, 1);
        gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
        break;
    case REBUILD_NEXT_UNIT_ID:
        if (r.next >= 0) r.first = r.next;
        break;
    case REBUILD_FIRST_UNIT_ID:
        r.first = 0;
        break;
    case REBUILD_TIMED_ID: {
        // Each press adds 3, and a result above 30 goes back to 0, which is OFF: 27 becomes 30,
        // and 30 becomes 0.
        const int worth = gScenario.timedObjValue + 3;
        gScenario.timedObjValue = static_cast<uint8_t>(worth > 30 ? 0 : worth);
        break;
    }
    default:
        break;
    }
    return true;
}

// Every core unit of the side: out of action once it is abandoned or worse.
void MarkCoreUnits(int side) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        // Cleared in every slot first, so that afterwards only this side's remaining core units
        // carry the mark.
        unit.carryOverMark = 0;
        if (!unit.inUse || !unit.isCore || unit.side != side) continue;
        if (unit.unitClass == kLeavingClass) {
            // Leaves the force, and the map with it.
            unit.isCore = 0;
            unit.inUse = 0;
            RemoveLoc(u);
        } else {
            unit.carryOverMark = 1;
        }
    }
}

// Runs after the loop because a unit's type may have changed on the screen: speeds are taken again
// from the entry of its present type. Core units abandoned or worse get position -1, -1.
void SettleCoreUnits(int side) {
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.isCore || unit.side != side) continue;
        if (unit.inUse && IsOobUnitSlot(unit.unitType)) {
            unit.speed = gOobUnit[unit.unitType].speed;
            unit.waterSpeed = gOobUnit[unit.unitType].waterSpeed;
        }
        if (unit.status >= UNIT_ABANDONED) gLoc[u].x = gLoc[u].y = -1;
    }
}

} // namespace

void RunRebuildScreen(int side) {
    if (!IsSide(side)) return;
    RebuildRec r;
    r.side = side;
    gSpent = 0;
    gPref[PREF_AIR0] = gPref[PREF_AIR1] = -1;
    LayOutScreen();
    ClearTooltips();
    SetMouseCursor(nullptr, CURSOR_ARROW);
    gScenario.timedObjPoints[0] = gScenario.timedObjPoints[1] = 0;
    // Loaded before the award, so that the points are added up for this player and not for the one
    // who had gMoney last.
    if (IsPbemCampaign()) gMoney = gMoney2[side];
    gCoreRefitOpen = 1;
    AwardRebuildPoints(side);
    // Has to come before the first draw: units that leave the force here must not appear in the
    // list.
    MarkCoreUnits(side);
    ClearActiveMenus();
    ClearClicks();
    bool redraw = true;
    for (;;) {
        const int id = RunScreenPass(redraw, [&r] { DrawRebuildScreen(r); });
        // A negative id means that no button was pressed in this pass.
        if (id < 0) continue;
        if (!Act(r, id)) break;
        redraw = true;
    }
    if (IsPbemCampaign()) gMoney2[side] = gMoney;
    SettleCoreUnits(side);
    DrawBackground(0);
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    // The refit comes after SettleCoreUnits, so it works on units whose speeds and positions are
    // already settled. gCoreRefitOpen stays 1 until the last unit is done.
    for (int u = 0; u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].isCore && gUnit[u].side == side) RefitCoreUnit(u);
    gCoreRefitOpen = 0;
}
