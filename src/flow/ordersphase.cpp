// The orders phase loop: phase start, the frame loop, the rebuilt screen with its command bar,
// and the small steps that the commands and map clicks share.
#include "flow/ordersphase.h"

#include "flow/battle.h"
#include "data/emblems.h"
#include "data/battlestate.h"
#include "data/passwords.h"
#include "ui/helpscreens.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "rules/movement/reinforcements.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/pbemsecurity.h"
#include "data/units.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/bombardmenu.h"
#include "flow/ordersloop.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "rules/support/airmissions.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Runs one side's orders phase: a setup pass, then frames repeated until the loop state's done
// flag is set, then the menu closed. A frame rebuilds the screen if asked, hands a button or key
// to the command code, then offers the mouse to the map click handlers. Steps don't rebuild the
// screen themselves; they set the redraw flag, which holds back the rest of the map input until
// the next frame. The loop record carries the current unit between steps, while globals mirror it
// for code outside the loop.
int16_t gCrashStep = 0;

namespace {

// Frame numbers index the shape file selected when the bar is added, so newbut.shp must be the
// current shape by then.
struct CommandButtonRec {
    int id;
    int x, y;
    int frame;
    int key;
    const char* tip;
    const char* pbemTip; // null: the same in a PBEM game
};

// The command bar in the order its buttons are added: the first button with a key takes it.
const CommandButtonRec kCommandButtons[] = {
    {5, 53, 26, 750, 'p', "Find the Last Unit\n", nullptr},
    {4, 18, 26, 755, 'n', "Find the Next Unit\n", nullptr},
    {2, 18, 56, 700, '?', "Go to Help Screen", nullptr},
    {3, 53, 56, 765, 'g', "Find the Next Formation HQ Unit\n", nullptr},
    {12, 18, 86, 770, 'l', "Load Unit onto a Vehicle OR Load Vehicle with a Unit\n", nullptr},
    {25, 53, 86, 775, 'y', "Set the Firing Range for the Current Unit\n", nullptr},
    {7, 18, 116, 780, 'b', "Plan a Bombardment, Airborne or AOP spotter Mission\n", nullptr},
    {9, 53, 116, 785, 'r', "Reduce Suppression of Current Unit\n", nullptr},
    {15, 18, 146, 790, 'f', "Fire Weapons at Target of Current Unit\n", nullptr},
    {14, 53, 146, 795, 't', "Set Direct Fire Target for Current Unit\n", nullptr},
    {20, 18, 176, 800, 'z', "Attack a Hex with Area Fire\n", nullptr},
    {21, 53, 176, 805, 'x', "Create Smoke in a Hex with Direct Fire\n", nullptr},
    {18, 18, 206, 810, '+', "Zoom the Map\n", nullptr},
    {19, 53, 206, 815, '-', "Unzoom the Map\n", nullptr},
    {17, 18, 236, 875, 'u', "Clear Dark and Smoke Hexes\n", nullptr},
    {910, 53, 236, 825, 'j', "Go to the unit menu", nullptr},
    {13, 18, 266, 830, 0, "Undo the last Move\n", nullptr},
    {6, 53, 266, 840, 'h', "Go to the Headquarters menu\n", nullptr},
    {401, 18, 296, 860, 'e', "Go to the Weapons Encyclopaedia", nullptr},
    {219, 53, 296, 835, '/', "End the Game and EXIT",
     "This button is to be used ONLY if you wish to complete your turn later."},
    {22, 18, 326, 845, 's', "Go to the Save Game Menu\n", nullptr},
    {26, 53, 326, 850, 'q', "Quit the Orders Phase\n",
     "Auto-Save to END YOUR MOVE then send the files to your opponent."},
};

// There is no x here: these buttons share one column, worked out from the panel width when they
// are added.
struct TextButtonRec {
    int id;
    int y;
    int key;
    const char* label;
    const char* tip;
};

// Preferences repeats the 'p' of button 5. The command table is added first, so that key stays
// with button 5 and Preferences is reached by clicking.
const TextButtonRec kTextButtons[] = {
    {201, 355, 'p', "Preferences", "Go to the preferences menu"},
    {202, 370, '}', "Unit View", "Show all hexes visible to unit (in all directions) [}]"},
    {221, 385, '^', "Rally Hex", "Set Formation Rally Point hex [^]"},
    {222, 400, '~', "Scenario Info", "Show Current info [~]"},
};

// This id lies inside the cheat range 777 to 784, so with cheats on it answers to '7' as well as
// '@'.
constexpr int kBailOutId = 783;
constexpr int kReplayId = 786;
constexpr int kHiddenButtonFrame = 275;
constexpr int kTextButtonFrame = 20;

// Top of the overview box in right-panel coordinates: nothing of the bar may reach into it, or
// a click on the box would go to a button hidden under it.
int OverviewTopInPanel() {
    // Both values are screen rows; subtracting the panel's top gives a row comparable with button
    // positions. An overview at row 420 under a panel starting at 10 gives 410.
    return gRegion[OVERVIEW_REGION].y1 - gRegion[1].y1;
}

// The size comes packed in one value, height in the low 16 bits and width above them: 0x005A000E
// is 90 wide and 14 high.
int FrameHeight(const uint8_t* shape, int frame) {
    return static_cast<int>(ShapeFrameSize(shape, frame) & 0xFFFF);
}

int FrameWidth(const uint8_t* shape, int frame) {
    return static_cast<int>(ShapeFrameSize(shape, frame) >> 16);
}

// The extra width and height push the position out along with a larger screen, so the button can't
// come into view and works by its key alone.
void AddHiddenButton(int id, int key) {
    AddShapeButton(&gMenu, id, 777 + gExtraWidth, 777 + gExtraHeight, gCurrentShape, kHiddenButtonFrame, key);
}

// Needs an open menu and the button shapes selected. The order of adding decides which button gets
// a shared key.
void AddCommandBar(bool pbem) {
    for (const CommandButtonRec& b : kCommandButtons)
        AddShapeButton(&gMenu, b.id, b.x, b.y, gCurrentShape, b.frame, b.key);
    AddHiddenButton(kBailOutId, '@');
    const uint8_t* text = gMenuButtonShape1;
    const int panelWidth = gRegion[1].x2 - gRegion[1].x1;
    // Half the panel less half the button, then 5 further left: a 106-wide panel and a 94-wide
    // frame give 53 - 47 - 5 = 1.
    const int x = panelWidth / 2 - FrameWidth(text, kTextButtonFrame) / 2 - 5;
    for (const TextButtonRec& b : kTextButtons) {
        // A button with no room above the overview box stays off the screen for its key alone,
        // without a label that would be drawn nowhere.
        if (b.y + FrameHeight(text, kTextButtonFrame) > OverviewTopInPanel())
            AddShapeButton(&gMenu, b.id, 777 + gExtraWidth, 777 + gExtraHeight, text, kTextButtonFrame,
                           b.key);
        else
            AddButtonWithKey(&gMenu, b.id, x, b.y, text, kTextButtonFrame, b.key, "%s", b.label);
    }
    // A replay needs the other side's channel open with something written to it; an open but empty
    // channel doesn't count.
    const RecChannelRec& other = gRecChannel[1 - gOrdersSide];
    const bool replayReady = other.open && other.write > 0;
    const int replayFrame = !gRecorderAllowed ? 910 : (replayReady ? 905 : 900);
    AddShapeButton(&gMenu, kReplayId, 69, 6, gCurrentShape, replayFrame, 'v');
    // Ids map to digits in order: 777 takes '1' and 784 takes '8'.
    if (gCheatOn && !pbem)
        for (int id = 777; id <= 784; ++id)
            AddHiddenButton(id, '1' + (id - 777));
    // Tips go through "%s" so that a percent sign in one would be printed rather than read as a
    // format.
    for (const CommandButtonRec& b : kCommandButtons)
        SetTooltip(b.id, "%s", pbem && b.pbemTip != nullptr ? b.pbemTip : b.tip);
    for (const TextButtonRec& b : kTextButtons)
        SetTooltip(b.id, "%s", b.tip);
    if (gRecorderAllowed && replayReady) SetTooltip(kReplayId, "Playback last player's turn.");
}

// The backdrop behind the map: the battle frame on a 640-pixel-wide screen; on a larger one the
// frame's command panel behind the bar and colour 0 elsewhere.
void DrawOrdersBackdrop() {
    if (gScreenWidth == 640) {
        DrawRegionBackdrop(PANE_SCREEN, 0, 0);
        return;
    }
    ClearScreen(0);
    const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
    if (panel == nullptr) return;
    // A copy of the panel cut to at most 437 rows below its top, never past its own bottom: from 0
    // to 479 it ends at 437, from 0 to 400 it stays at 400.
    const PaneRec upper = {panel->window, panel->x1, panel->y1, panel->x2,
                           panel->y1 + 437 < panel->y2 ? panel->y1 + 437 : panel->y2};
    // The shift of -534 brings the frame's column 534 to the panel's left edge.
    DrawShapeFrame(&upper, gActionMenuShape, 0, -534, 0);
}

// When both sides have the same nation, side 1 gets the shared emblem so the two can be told
// apart. This changes the selected shape file, so the caller must select its own again afterwards.
void DrawEmblem(int side) {
    int nation = gScenario.nation[side];
    if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) nation = SHARED_NATION_EMBLEM;
    if (SelectShapeFile("Icon0095.shp"))
        DrawShapeFrame(PaneAt(PANE_RIGHT_PANEL), gCurrentShape, GetNationEmblemFrame(nation, 3), 37, 13);
}

// "FORCE BROKEN!" or "NO UNITS!" under the bar; where the overview box would cover that row,
// the words go into the message panel beside the turn header instead.
void DrawSideStatus(const OrdersLoopRec& loop) {
    // A broken force takes precedence over having no units; with neither, nothing is drawn.
    const char* words = gBrokenSide[loop.side] ? "FORCE BROKEN!" : (loop.noUnits ? "NO UNITS!" : nullptr);
    if (words == nullptr) return;
    const int keptPane = gCurrentPane;
    gTextColour = 14;
    // The whole text row must fit above the overview: with a font 8 high, its top must be at 428
    // or lower down the panel.
    if (420 + FontCharHeight(gFont) <= OverviewTopInPanel()) {
        gCurrentPane = PANE_RIGHT_PANEL;
        PrintTextAt(15, 420, "%s", words);
    } else {
        gCurrentPane = PANE_MESSAGE;
        PrintTextAt(380, 24, "%s", words);
    }
    gTextColour = 10;
    gCurrentPane = keptPane;
}

// Orders that keep the unit from being offered fire, whatever shots it has left.
bool IsBarOrder(int order) {
    return order == ORDER_BOMBARD || order == ORDER_SMOKE || order == 1005 || order == ORDER_CLUSTER ||
           order == 1100;
}

// Starts from no, so an invalid unit or one retreating or worse can't fire. One slot of the four
// with shots is enough for yes, and the order test comes last because it overrules that.
void UpdateCanFire(int unit) {
    gCanFire = 0;
    if (!IsLoopUnit(unit)) return;
    const UnitRec& u = gUnit[unit];
    if (u.status < UNIT_RETREATING)
        for (int slot = 0; slot < 4; ++slot)
            if (ShotsAvailable(unit, slot, 0) > 0) gCanFire = 1;
    if (IsBarOrder(u.target)) gCanFire = 0;
}

// The order matters: the layout comes first because the panes and regions used below depend on it,
// and the backdrop goes down before what is drawn over it.
void RedrawOrdersScreen(OrdersLoopRec& loop) {
    const int side = loop.side;
    ClearClicks();
    LayOutScreen();
    SetZoomLevel(gZoom); // the view's size follows the map pane of this layout
    gCrashStep = 5;
    // The unit may have gone out of use since the last redraw. A value of -1 passes through
    // unchanged, as it already means no unit.
    if (loop.unit >= UnitLoopCount() || (loop.unit >= 0 && !gUnit[loop.unit].inUse)) ChooseFirstUnit(loop);
    const int unit = loop.unit;
    SetActiveMenu(&gMenu);
    gMapInfoOn = 1;
    gChosenSlot = 0;
    if (IsLoopUnit(unit)) UpdateSpotting(unit, 3, 1);
    ClearTooltips();
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    DrawOrdersBackdrop();
    ClearPane(PaneAt(PANE_MAP), 0);
    RedrawMapView(0, side);
    gTextBackground = -1;
    StartPaletteCycling();
    gLeftMargin = 1;
    gMinButtonWidth = 94;
    gCurrentPane = PANE_RIGHT_PANEL;
    DrawEmblem(side);
    // Drawing the emblem left another shape file selected; the bar's frame numbers are only right
    // for this one.
    SelectShapeFile("newbut.shp");
    OpenMenu(&gMenu, 4, 7, -1, "");
    AddCommandBar(IsPbemGame());
    DrawOverviewMap(side, 1);
    gCurrentPane = PANE_RIGHT_PANEL;
    DrawUnitPanel(unit, 0);
    DrawTurnHeader();
    DrawSideStatus(loop);
    RefreshScreenForPane(PANE_SCREEN);
    // The finished screen is already showing while the report and the arrivals run. Panel, header
    // and overview are then drawn again, since arrivals can change what they show.
    if (loop.firstDraw) {
        loop.firstDraw = false;
        ShowPbemSecurityReport(0);
        ArriveReinforcements(side);
        gTextColour = 13;
        DrawUnitPanel(unit, 0);
        DrawTurnHeader();
        DrawSideStatus(loop);
        DrawOverviewMap(side, 0);
        if (IsLoopUnit(unit)) CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 1, side);
    }
    RefreshScreenForPane(PANE_SCREEN);
    UpdateCanFire(unit);
    gLastPick.x = -1;
    loop.redraw = false;
    gCrashStep = 6;
}

// Runs once before the first frame. The autosave comes before the unit changes below, so it holds
// the state as the phase was entered.
void StartOrdersPhase(OrdersLoopRec& loop) {
    const int side = loop.side;
    LayOutScreen();
    SetZoomLevel(gZoom);
    SetMouseCursor(nullptr, CURSOR_ARROW);
    gCommandedFire = 0;
    ClearActiveMenus();
    gGameEndedByPlayer = 0;
    gOrdersPhaseOver = 0;
    StartTurnRecording(side);
    AutoSaveGame(side);
    gFormationMoveOn = 0;
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    gOrdersSide = static_cast<int16_t>(side);
    CountUnitsPerHex(side);
    const int count = UnitLoopCount();
    // Units still waiting for their reinforcement turn are kept off the map and hidden, and lose
    // any dug-in state.
    for (int u = 0; u < count; ++u) {
        if (!gUnit[u].inUse || gUnit[u].reinforceTurn == 0) continue;
        gUnit[u].offMapNow = 1;
        gUnit[u].dugIn = 0;
        gLoc[u].hidden = 1;
    }
    // Comes after the hiding loop, so a ground wreck that loop hid is shown again. It covers every
    // slot up to MAX_UNITS, not just the loop count.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& v = gUnit[u];
        if (v.isVehicle && v.status > UNIT_ROUTED && !v.isAir && !v.isOffMapKind && gLoc[u].hidden)
            gLoc[u].hidden = 0; // wrecks are seen by both sides
    }
    ChooseFirstUnit(loop);
    if (IsLoopUnit(loop.unit)) {
        // Gives undo a starting point before the first order is carried out.
        SaveUndoSnapshot(loop.unit);
        ShowMoveRadius(loop.unit);
        gCurrentFormation = gUnit[loop.unit].formation;
        gCursorX = gLoc[loop.unit].x;
        gCursorY = gLoc[loop.unit].y;
    } else {
        gCursorX = gCursorY = -1;
    }
    // The cursor must stay one hex inside the map's edge: with gMaxX at 40, columns 1 to 38 pass.
    // The -1 set when there is no unit fails here too and takes the same fallback.
    if (gCursorX < 1 || gCursorX > gMaxX - 2 || gCursorY < 1 || gCursorY > gMaxY - 2) {
        gCursorX = gScenario.vhX[0];
        gCursorY = gScenario.vhY[0];
    }
    ClearPane(PaneAt(PANE_MAP), 0);
    // Only an opening view; the first redraw centres on the current unit if there is one.
    CentreViewOnHex(gMaxX / 2, gMaxY / 2, 0, side);
    ShowObjectiveFlags(0, 0);
    FlySpottingRuns(side);
    ClearClicks();
    gCurrentUnit = static_cast<int16_t>(loop.unit);
    gUnitUnderCursor = static_cast<int16_t>(loop.unit);
}

// Step 7 of a frame: a current unit that was destroyed or abandoned hands over to the next one.
void ReplaceLostCurrentUnit(OrdersLoopRec& loop) {
    // A carried unit is left alone even when its status is past routed.
    const int unit = loop.unit;
    if (!IsLoopUnit(unit) || gUnit[unit].status <= UNIT_ROUTED || gUnit[unit].carrier >= 0) return;
    if (!loop.noUnits) {
        ClearDarkHexes();
        const int next = NextUnit(unit, loop.side, 0);
        // Keeps -1 or another lost unit from becoming current; setting the flag also stops the
        // search being repeated on later frames.
        if (!IsLoopUnit(next) || gUnit[next].status >= UNIT_ABANDONED) {
            loop.noUnits = true; // no unit of the side is left to take over
        } else {
            MakeCurrentUnit(loop, next);
            SaveUndoSnapshot(next);
            DrawUnitPanel(next, 1);
            CentreOnUnit(next);
            ShowMoveRadius(next);
            CentreViewOnHex(gCursorX, gCursorY, 0, loop.side);
        }
    }
    loop.redraw = true;
    // The full redraw covers overview and map, so the lighter scroll redraw is dropped.
    loop.scrolled = false;
}

// Input is handled in a fixed order: buttons, keys, scrolling, then right, overview and left
// clicks. The lost-unit check follows, since any of these may have cost the current unit.
void RunOrdersFrame(OrdersLoopRec& loop) {
    PumpMessages();
    SleepMs(5);
    // Code outside the loop can ask for a rebuild too; its request is cleared before the rebuild
    // so that it is served once.
    if (loop.redraw || gRepaintRequest) {
        gRepaintRequest = 0;
        RedrawOrdersScreen(loop);
    }
    const int id = PollMenus(1);
    gOrdersUnit = static_cast<int16_t>(loop.unit);
    ShowHoverHelp(15, 1);
    if (id > 1) {
        RunOrdersCommand(loop, id);
    } else if (id == -1 && gKey > 0) {
        // Keeps the low byte and lowers capitals, so 'N' (78) becomes 'n' (110). The pending key
        // is cleared before the command runs, or a later poll could act on it again.
        int key = gKey & 0xFF;
        if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
        gKey = 0;
        RunOrdersKey(loop, key);
    }
    if (loop.done) return;
    // Clicks made before the view moved would point at the wrong hex now, so they are discarded.
    if (!loop.redraw && ScrollMapView()) {
        ClearClicks();
        loop.scrolled = true;
    }
    if (!loop.redraw) {
        gCrashStep = 1;
        HandleRightClick(loop);
        gCrashStep = 2;
    }
    // The flag is tested again before each handler because the one before may have asked for a
    // rebuild, leaving the screen out of date.
    if (!loop.redraw) HandleOverviewClick(loop);
    if (!loop.redraw) {
        gCrashStep = 3;
        HandleLeftClick(loop);
        gCrashStep = 4;
    }
    ReplaceLostCurrentUnit(loop);
    // Scrolling is drawn once here, after the clicks.
    if (loop.scrolled && !loop.redraw) {
        DrawOverviewMap(loop.side, 1);
        RedrawMapView(1, loop.side);
        loop.scrolled = false;
    }
    PresentFrame();
}

} // namespace

// The range is tested before the slot is read, so callers can pass -1 or a stale index.
bool IsLoopUnit(int unit) {
    return unit >= 0 && unit < UnitLoopCount() && gUnit[unit].inUse;
}

// Reads the location directly, so the index must be valid. Rows aren't tested.
bool IsUnitOffMap(int unit) {
    return gLoc[unit].x < 0 || gLoc[unit].x >= gMaxX;
}

// Only the unit and formation change; cursor, view and undo snapshot are left to the caller.
void MakeCurrentUnit(OrdersLoopRec& loop, int unit) {
    if (!IsLoopUnit(unit)) return;
    loop.unit = unit;
    gCurrentFormation = gUnit[unit].formation;
}

void ChooseFirstUnit(OrdersLoopRec& loop) {
    int u = FirstSideUnit(loop.side);
    // Status values rise with severity, so this passes over units beyond routed until one is fit
    // or the list ends below zero.
    while (u >= 0 && gUnit[u].status > UNIT_ROUTED)
        u = NextSideUnit(loop.side, u, 0);
    if (u < 0) {
        loop.unit = -1;
        loop.noUnits = true;
        return;
    }
    loop.noUnits = false;
    const int carrier = gUnit[u].carrier;
    if (IsLoopUnit(carrier)) u = carrier;
    loop.unit = u;
}

// The text colour stays set afterwards; a caller that needs another must set it.
void ShowPanelLine(int x, int y, const char* text, int colour) {
    ClearMessagePanel();
    gTextColour = static_cast<uint8_t>(colour);
    PrintTextAt(x, y, "%s", text);
    RefreshScreenForPane(PANE_MESSAGE);
}

void ShowRefusal(const char* text) {
    ShowPanelLine(16, 8, text);
    WaitInputOrTimeout(1000);
    // The key or click that ended the wait is thrown away, so it isn't also taken as a command.
    gKey = 0;
    ClearClicks();
    gTextColour = 10;
}

// Unlike the full backdrop, this leaves out the command panel on larger screens, so a redraw has
// to follow.
void RestoreBattleScreen() {
    if (gScreenWidth == 640)
        DrawRegionBackdrop(PANE_SCREEN, 0, 0);
    else
        ClearScreen(0);
}

void RunOrdersPhase(int side) {
    OrdersLoopRec loop;
    // Any value other than 1 counts as side 0, which keeps side indexes in range.
    loop.side = side == 1 ? 1 : 0;
    StartOrdersPhase(loop);
    while (!loop.done)
        RunOrdersFrame(loop);
    ClearClicks();
    ClearDarkHexes();
    // Commands may have changed the unit during the loop, so the global is brought up to date on
    // leaving.
    gCurrentUnit = static_cast<int16_t>(loop.unit);
    CloseMenu(&gMenu);
    ClearActiveMenus();
}

// Clears what one phase could leave for the next. Formation, orders unit and undo snapshot use -1
// for none, because 0 is a valid index.
void ResetOrdersState() {
    gOrdersSide = 0;
    gCurrentUnit = 0;
    gCurrentFormation = -1;
    gOrdersUnit = -1;
    gFormationMoveOn = gCanFire = gOrdersPhaseOver = 0;
    gTurnEnded = 0;
    gGameEndedByPlayer = gPbemTurnPaused = 0;
    gEndBattleCode = 0;
    gHexPickMode = gHexPickNeedsSight = gPickingAreaTarget = 0;
    gUndoSnapshot = UndoSnapshotRec{-1, 0, 0, 0, 0, 0, 0, 0};
    ResetBombardPlanning();
}
