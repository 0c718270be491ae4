// The Bombard menu: in plan mode the spotter picks hexes on a narrowed map and hands them to the
// side's batteries, air strikes, air transports and spotter planes listed in the widened right
// panel, shifts running missions and, before the battle, writes each battery's programme turn
// by turn; in pick mode the same map loop picks the target hex of area fire or direct smoke.
#include "orders/bombardmenu.h"

#include <cstdio>
#include <cstring>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "ui/pauses.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/mapscreenhelpers.h"
#include "data/orderstate.h"
#include "orders/unitpanel.h"
#include "orders/unitscreens.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/lineofsight.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "orders/bombardlists.h"
#include "rules/support/bombardphase.h"
#include "rules/support/prioritytargets.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Runs the hex picking loop with which a spotter gives fire and air orders, or a single unit picks
// one target. RunBombardMenu resets its record, opens the screen, repeats RunFrame until a command
// or a pick sets done, then closes the screen. A frame redraws the menu if asked, polls for one
// button, carries it out, and otherwise handles scrolling and map clicks. Map clicks set the
// caller's target hex, and row buttons then hand the plotting hex to the listed units. The
// planning turns and air zones here keep their values between openings until ResetBombardPlanning.
int16_t gPlanEntryTurn = 1;
int16_t gPlanBombardTurn = 0;
int16_t gAirEntryZone = 2;
int16_t gAirExitZone = 6;

namespace {

constexpr int kPanelWidening = 200;
// An entry turn is stored as turn times 6 in one byte: 40 gives 240, and anything above 42 would
// no longer fit.
constexpr int kLastPlanTurn = 40;
// Returned when no hex was picked. A picked hex returns its distance, which cannot reach 2000
// because target coordinates are single bytes.
constexpr int kPickAnswerExit = 2000;
// Sight and area fire results above this count as not reached.
constexpr int kSightLimit = 98;

enum BombardMode { MODE_BOMBARDMENT, MODE_SPOTTERS, MODE_AIRBORNE };

// The state of one visit to the menu. plotX and plotY hold the hex that row orders are given for;
// it usually follows the caller's target but is kept apart, since going to a unit's target or
// shifting moves it. redraw asks for the menu to be rebuilt at the start of the next frame.
struct BombardMenuRec {
    int caller = -1;
    int side = 0;
    bool plan = false;
    int mode = MODE_BOMBARDMENT;
    bool zonesShown = false;
    int selected = -1; // no unit until a row is chosen (the caller in pick mode)
    int lastRowUnit = -1;
    int shifting = -1;
    int firstRow = 0;
    int plotX = 0, plotY = 0;
    bool redraw = true;
    bool done = false;
    int16_t answer = kPickAnswerExit;
};

// Per unit: its target hex when the menu opened, and whether it was cancelled here in battle.
uint8_t gOpeningX[MAX_UNITS], gOpeningY[MAX_UNITS], gCancelledHere[MAX_UNITS];

bool IsBattleTurn() {
    return gScenario.turn > 0;
}

bool IsObserverClass(int c) {
    return IsClassIn(c, {63, 229, 243, 57, 204, 55, 50});
}

UnitRec& Caller(const BombardMenuRec& m) {
    return gUnit[m.caller];
}

// Printed on the message panel, the current pane kept.
void PrintOnMessagePanel(int x, int y, const char* text) {
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(x, y, "%s", text);
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
}

// A question on the message panel (cleared to the colour, or as usual for -1); true when it is
// answered y.
bool AskYes(int x, int y, const char* question, int panelColour, int textColour) {
    if (panelColour < 0)
        ClearMessagePanel();
    else if (PaneAt(PANE_MESSAGE) != nullptr)
        FillPane(PaneAt(PANE_MESSAGE), panelColour);
    gTextColour = static_cast<uint8_t>(textColour);
    PrintOnMessagePanel(x, y, question);
    gKey = 0;
    ClearClicks();
    while (gKey == 0) {
        PumpMessages();
        SleepMs(5);
        PresentFrame();
    }
    const int key = gKey & 0xFF;
    gKey = 0;
    ClearClicks();
    ClearMessagePanel();
    gTextColour = 10;
    return key == 'y' || key == 'Y';
}

void ShowBlastCircleState(int panelColour, int textColour) {
    if (PaneAt(PANE_MESSAGE) != nullptr) FillPane(PaneAt(PANE_MESSAGE), panelColour);
    gTextColour = static_cast<uint8_t>(textColour);
    PrintOnMessagePanel(20, 4,
                        gShowBlastCircles ? "Blast Circle Display is ON" : "Blast Circle Display is OFF");
    DelayMs(1000);
    WaitMessageDelay();
    gTextColour = 10;
}

// Zeroing the record also resets its active flag, so the unit counts as having no programme at
// all.
void ClearProgramme(int u) {
    std::memset(&FireMissionAt(u), 0, sizeof(FireMissionRec));
}

void AddShape(int id, int x, int y, int frame, int key) {
    AddShapeButton(&gMenu, id, x, y, gCurrentShape, frame, key);
}

// A label and the text button under it; a label that would run past the panel's right edge is
// moved left until it ends inside.
void AddLabelledButton(int labelX, int labelY, const char* label, int id, int x, int y, const char* text,
                       const char* tip) {
    const int width = gPaneRect[PANE_RIGHT_PANEL].x2 - gPaneRect[PANE_RIGHT_PANEL].x1;
    // With a panel 300 wide and a label 80 wide, the label may start at 218 at most, so one asked
    // for at 234 is printed at 218. The button itself is not moved.
    const int room = width - 2 - TextWidth(label);
    PrintTextAt(labelX < room ? labelX : room, labelY, "%s", label);
    AddTextButtonAt(id, x, y, &gMenu, "%s", text);
    SetTooltip(id, "%s", tip);
}

// Air modes show and step the entry turn, bombardment its own turn, so switching modes loses
// neither.
void DrawPlanTurnButtons(const BombardMenuRec& m) {
    const bool air = m.mode != MODE_BOMBARDMENT;
    const int turn = air ? gPlanEntryTurn : gPlanBombardTurn;
    PrintTextAt(122, 15, air ? "Entry Turn: %d" : "Bombardment Turn: %d", turn);
    AddShape(9000, 141, 401, 926, 0);
    AddShape(9001, 171, 401, 931, 0);
    if (air) {
        SetTooltip(9000, "Arrival turn is %d, press to increase", turn);
        SetTooltip(9001, "Arrival turn is %d, press to decrease", turn);
    } else {
        SetTooltip(9000, "Artillery Bombardment turn is %d, press to increase", turn);
        SetTooltip(9001, "Artillery Bombardment turn is %d, press to decrease", turn);
    }
}

// Rebuilds the whole menu on each redraw: OpenMenu first, then the buttons with their tooltips,
// then the overview, the rows and the map. Pane, margin, colour and minimum button width are
// shared globals set along the way, so moving a block changes how the later ones look.
void DrawMenu(BombardMenuRec& m) {
    const UnitRec& caller = Caller(m);
    gMapInfoOn = 1;
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, m.plan ? 1 : 12, 0);
    ClearMessagePanel();
    gTextColour = 13;
    const char* letters = GetFormationLetters(caller.formation);
    {
        const int keptPane = gCurrentPane;
        gCurrentPane = PANE_MESSAGE;
        PrintTextAt(16, 6, m.plan ? "Spotting unit is %s%d> %.15s" : "Firing unit is %s%d> %.15s", letters,
                    caller.formPos, caller.name);
        gCurrentPane = keptPane;
    }
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextColour = 10;
    gLeftMargin = 4;
    gMinButtonWidth = 126;
    OpenMenu(&gMenu, 14, 395, -1, "");
    // The text buttons sit side by side in the panel: in proportional letters and with a narrower
    // minimum they stay apart and inside the screen.
    gMinButtonWidth = 60;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 1, 0, 0, nullptr};
    if (m.plan) {
        if (m.mode == MODE_BOMBARDMENT)
            PrintTextAt(215, 2, "%s", "BOMBARDMENT");
        else
            PrintTextAt(228, 2, "%s", m.mode == MODE_AIRBORNE ? "AIRBORNE" : "SPOTTERS");
        AddShape(2, 14, 401, 300, '+');
        AddShape(3, 46, 401, 305, '-');
        AddShape(4, 78, 401, 455, 'f');
        AddShape(ID_ESCAPE, 110, 401, 485, 'x');
    } else {
        AddShape(2, 6, 4, 300, '+');
        AddShape(3, 38, 4, 305, '-');
        AddShape(ID_ESCAPE, 70, 4, 485, 'x');
    }
    const bool battle = IsBattleTurn();
    if (battle)
        AddLabelledButton(202, 325, "Blast Radius On/Off ", 88, 210, 340, "Blast Radius",
                          "Blast Radius displayed on Map during game-- ON or OFF ");
    if (m.plan) {
        if (m.zonesShown)
            AddLabelledButton(6, 365, "Air Entry and Exit", 5, 5, 380, "Displayed",
                              "Air entry and exit are displayed, press to hide");
        else
            AddLabelledButton(6, 365, "Air Entry and Exit", 6, 5, 380, "Hidden",
                              "Air entry and exit are hidden, press to display");
    }
    // Indexed by the present mode but naming the one the button leads to, so the order must follow
    // the cycle under command 77.
    static const char* const kSwitchLabel[3] = {"Spotters", "Artillery", "Airborne"};
    static const char* const kSwitchTip[3] = {"Display observation plane missions",
                                              "Display air strike and artillery missions",
                                              "Display air transportation missions"};
    // Before the battle the priority target pair takes the blast radius place, which is free
    // then: beside the other two labels of its line it would not fit the panel.
    AddLabelledButton(234, 365, "Switch to:", 77, 210, 380, kSwitchLabel[m.mode], kSwitchTip[m.mode]);
    if (!battle) {
        char text[32];
        std::snprintf(text, sizeof text, "Priority tgt hex %d", PriorityTargetAllowance(m.side));
        AddLabelledButton(208, 325, text, 7, 210, 340, "Target",
                          "Toggle to make hex a priority target on/off");
        DrawPlanTurnButtons(m);
    }
    AddLabelledButton(112, 365, "Clear dark hexes", 499, 107, 380, "Clear", "Clear dark hexes");
    // Where the overview box takes the place beside the turn buttons (a small screen), the pair
    // goes to the free corner above the rows.
    const RegionRec box = gRegion[OVERVIEW_REGION];
    const int boxTop = box.y1 - gPaneRect[PANE_RIGHT_PANEL].y1;
    const bool boxInTheWay = boxTop < 432;
    AddLabelledButton(boxInTheWay ? 6 : 228, boxInTheWay ? 2 : 400, "Programme", 87, boxInTheWay ? 5 : 210,
                      boxInTheWay ? 13 : 415, "Cancel", "Cancels ALL existing programmed barrages!!");
    gButtonStyle.on = 0;
    DrawOverviewMap(m.side, 0);
    if (m.plan) {
        // The overview is drawn before this, so the right panel is selected again for the rows.
        gCurrentPane = PANE_RIGHT_PANEL;
        int rows = 0;
        if (m.mode == MODE_BOMBARDMENT)
            rows = ListBombardmentUnits(m.caller, m.zonesShown, m.shifting, m.firstRow);
        else if (m.mode == MODE_AIRBORNE)
            rows = ListAirTransportUnits(m.caller, m.zonesShown, m.shifting, m.firstRow);
        else
            rows = ListSpotterPlaneUnits(m.caller, m.zonesShown, m.shifting, m.firstRow);
        gTextColour = 10;
        if (rows == 0) {
            static const char* const kEmpty[3] = {"NO ARTILLERY UNITS AVAILABLE!",
                                                  "NO SPOTTER PLANES AVAILABLE!",
                                                  "NO AIR TRANSPORT UNITS AVAILABLE!"};
            PrintTextAt(60, 50, "%s", kEmpty[m.mode]);
        }
        if (IsPlottingBarred(m.side)) PrintTextAt(50, 70, "%s", "(PLOTTING DISABLED UNTIL TURN 2)");
        RedrawMapView(0, m.side);
        // The circle marks the 2 hexes a mission may be shifted by. It comes after the map redraw,
        // which would otherwise paint over it.
        if (m.shifting >= 0) DrawCircleAroundHex(m.plotX, m.plotY, 2, 15);
    }
    gMinButtonWidth = 126;
    DrawTurnHeader();
    RefreshScreenForPane(PANE_SCREEN);
    m.redraw = false;
}

void SetFrameTooltips(const BombardMenuRec& m) {
    SetTooltip(2, "%s", "Zoom the Map\n");
    SetTooltip(3, "%s", "Unzoom the Map\n");
    SetTooltip(4, "%s", "Go to the Current/Spotter Unit\n");
    SetTooltip(ID_ESCAPE, "%s",
               m.plan ? "Exit Bombard Menu - Return to Orders Menu\n" : "Exit - Return to Orders Menu");
}

void LayOutPlanScreen() {
    LayOutScreen();
    WidenRightPanel(kPanelWidening);
}

// A plot of order 1001, 1002 or 1006 for the unit at the plotting hex.
void PlotMission(BombardMenuRec& m, int u) {
    UnitRec& unit = gUnit[u];
    // Mode 1 tells the delay routine that the unit is sent back to the target it had on opening. A
    // cancel in battle during this visit rules that out, even for the same hex.
    const int mode = gCursorX == gOpeningX[u] && gCursorY == gOpeningY[u] && !gCancelledHere[u] ? 1 : 0;
    const int delay = ArtilleryResponseDelay(u, m.caller, mode);
    // The delay is held at 255 because a larger one would wrap in the byte: 300 would become 44.
    unit.missionState = static_cast<uint8_t>(delay > 255 ? 255 : delay);
    unit.targetX = static_cast<uint8_t>(m.plotX);
    unit.targetY = static_cast<uint8_t>(m.plotY);
    unit.spotter = static_cast<int16_t>(m.caller);
    if (!IsBattleTurn()) {
        // Before the battle the computed delay is dropped. Guns wait 0 and rely on their programme
        // slot, while air missions wait until their entry turn, so turn 3 gives 18.
        unit.missionState = 0;
        if (IsAirMissionClass(unit.unitClass)) {
            unit.missionState = static_cast<uint8_t>(gPlanEntryTurn * 6);
        } else if (gPlanBombardTurn >= 0 && gPlanBombardTurn <= kLastPlanTurn) {
            FireMissionRec& programme = FireMissionAt(u);
            FireMissionSlot& slot = programme.slot[gPlanBombardTurn];
            programme.active = 1;
            slot.turn = static_cast<uint8_t>(gPlanBombardTurn);
            slot.x = static_cast<uint8_t>(m.plotX);
            slot.y = static_cast<uint8_t>(m.plotY);
            // ReadRow turns these kinds back into orders, so both places must agree on 1 bombard,
            // 2 smoke, 3 cluster.
            slot.kind = unit.target == ORDER_SMOKE ? 2 : (unit.target == ORDER_CLUSTER ? 3 : 1);
        }
    }
    // The count restarts with the new order; left at the rate of fire, it would make ReadRow drop
    // the order as done.
    unit.shotsAtTarget = 0;
}

// The shifting unit's mission moved to a hex at most 2 hexes from its target.
void AdjustFireMission(BombardMenuRec& m, int hx, int hy) {
    const int s = m.shifting;
    UnitRec& unit = gUnit[s];
    const UnitRec& caller = Caller(m);
    unit.targetX = static_cast<uint8_t>(hx);
    unit.targetY = static_cast<uint8_t>(hy);
    const int year = gScenario.year;
    int d = year > 34 ? 1 : (year > 24 ? 2 : 4);
    const bool observer = IsObserverClass(caller.unitClass);
    if (!observer) d += 1;
    if (LineOfSightRange(m.caller, -hx, hy) > kSightLimit) d += observer ? 2 : 3;
    if (unit.artySupport == 1) d += 1;
    if (unit.artySupport == 2) d += 2;
    const int delay = unit.missionState + d;
    unit.missionState = static_cast<uint8_t>(delay > 255 ? 255 : delay);
    unit.spotter = static_cast<int16_t>(m.caller);
    m.shifting = -1;
    // A unit without an order gets one from what it carries, HE in its first slot before smoke.
    // With neither it stays without an order, and the plotting hex and the caller's target are
    // left alone.
    if (unit.target < ORDER_BOMBARD) {
        if (unit.ammo[0][AMMO_HE] > 0)
            unit.target = ORDER_BOMBARD;
        else if (unit.smokeAmmo > 0)
            unit.target = ORDER_SMOKE;
        else {
            gCursorHidden = 0;
            ShowPlanMarkers();
            return;
        }
    }
    m.plotX = hx;
    m.plotY = hy;
    // The caller's target follows the shift, since the rows measure their ranges to that hex.
    gUnit[m.caller].targetX = static_cast<uint8_t>(hx);
    gUnit[m.caller].targetY = static_cast<uint8_t>(hy);
    gCursorHidden = 0;
    ShowPlanMarkers();
}

void CancelAllProgrammes(const BombardMenuRec& m) {
    if (!AskYes(16, 8, "Really cancel all programmed artillery (Y/N) ? ..", -1, 13)) return;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        // Units without an active programme keep their present order and target.
        if (!unit.inUse || unit.side != m.side || !FireMissionAt(u).active) continue;
        ClearProgramme(u);
        unit.target = ORDER_NONE;
        unit.targetX = unit.targetY = 255;
    }
}

void CancelMission(BombardMenuRec& m, int u) {
    UnitRec& unit = gUnit[u];
    unit.target = ORDER_NONE;
    // Remembered so that PlotMission does not treat a new order on the same hex as a continued
    // one.
    if (IsBattleTurn()) gCancelledHere[u] = 1;
    // Once shots have fallen the target hex is kept. Before that it is zeroed, and 0 is what the
    // target and shift buttons read as no target.
    if (unit.shotsAtTarget == 0) {
        unit.targetX = unit.targetY = 0;
        gOpeningX[u] = gOpeningY[u] = 0;
    }
    // The question is put just before the battle, as the turn is tested first. Any answer but y
    // leaves the programme in place.
    if (!IsBattleTurn() && AskYes(8, 2, "Cancel entire programme for this unit [Y/N] : ", 12, 11))
        ClearProgramme(u);
    (void)m;
}

// Lays out the widened panel again after the unit screen, then sets the zoom and redraws the map
// in that layout.
void ShowUnitData(BombardMenuRec& m, int u) {
    PresentFrame();
    RunUnitInfoScreen(u);
    LayOutPlanScreen();
    SetZoomLevel(gZoom);
    RedrawMapView(0, m.side);
}

void RunRowCommand(BombardMenuRec& m, int id) {
    // An id splits into unit and command: 3042 is unit 42 and command 3000, smoke.
    const int u = id % 1000;
    const int base = id - u;
    // A row id names a unit of the caller's side, or nothing.
    if (u >= UnitLoopCount() || !gUnit[u].inUse || gUnit[u].side != m.side) return;
    m.selected = u;
    // The first command on another row starts again from the caller's target hex. Further commands
    // on the same row keep the plotting hex, even where a goto or shift has moved it.
    if (u != m.lastRowUnit) {
        m.plotX = Caller(m).targetX;
        m.plotY = Caller(m).targetY;
        m.lastRowUnit = u;
    }
    UnitRec& unit = gUnit[u];
    switch (base) {
    case BOMBARD_ROW_TARGET:
        if (unit.targetX != 0 && unit.targetY != 0) {
            gCursorX = m.plotX = unit.targetX;
            gCursorY = m.plotY = unit.targetY;
            Caller(m).targetX = unit.targetX;
            Caller(m).targetY = unit.targetY;
            gCursorHidden = 0;
            CentreViewOnHex(gCursorX, gCursorY, 1, m.side);
        } else {
            gCursorHidden = 1;
        }
        break;
    case BOMBARD_ROW_BOMBARD:
        // The flags are those of the list last drawn, so an order shown grey is refused here as
        // well. The order is set before PlotMission, which reads it.
        if (!gCanPlotBombard[u]) break;
        unit.target = ORDER_BOMBARD;
        // Landing zones and observation areas come through this case too, so air units take their
        // entry and exit zones here.
        unit.airInDir = static_cast<uint8_t>(gAirEntryZone);
        unit.airOutDir = static_cast<uint8_t>(gAirExitZone);
        PlotMission(m, u);
        break;
    case BOMBARD_ROW_SMOKE:
        if (!gCanPlotSmoke[u]) break;
        unit.target = ORDER_SMOKE;
        PlotMission(m, u);
        break;
    case BOMBARD_ROW_CANCEL:
        CancelMission(m, u);
        break;
    case BOMBARD_ROW_DATA:
        ShowUnitData(m, u);
        break;
    case BOMBARD_ROW_SHIFT:
        // Pressing the row that is being shifted ends the shift. Another unit needs a target to
        // start one; without it, a shift already under way stays with its unit.
        if (u == m.shifting) {
            m.shifting = -1;
        } else if (unit.targetX != 0 && unit.targetY != 0) {
            m.shifting = u;
            gCursorX = m.plotX = unit.targetX;
            gCursorY = m.plotY = unit.targetY;
            gCursorHidden = 0;
            RedrawMapView(1, m.side);
        }
        break;
    case BOMBARD_ROW_CLUSTER:
        if (!gCanPlotCluster[u]) break;
        unit.target = ORDER_CLUSTER;
        PlotMission(m, u);
        break;
    default:
        break;
    }
}

// A zone chosen on or next to the other zone moves that one to the opposite side.
void ChooseZone(int16_t* chosen, int16_t* other, int z) {
    *chosen = static_cast<int16_t>(z);
    const int o = *other;
    // Zones form a ring of eight, and adding 7 steps back by one. Choosing 2 while the other is 1,
    // 2 or 3 sends the other to 6; with the other at 4 it stays.
    if (o == z || o == (z + 1) % 8 || o == (z + 7) % 8) *other = static_cast<int16_t>((z + 4) % 8);
}

// Air entry starts at turn 1 and bombardment at turn 0. The scenario length caps the upper end:
// with length 25, stepping up from 25 gives 26 and is set back to 25. The closing test keeps the
// lower bound even for a very short scenario.
void StepPlanTurn(const BombardMenuRec& m, int step) {
    int16_t* turn = m.mode == MODE_BOMBARDMENT ? &gPlanBombardTurn : &gPlanEntryTurn;
    const int lowest = m.mode == MODE_BOMBARDMENT ? 0 : 1;
    if (step > 0) {
        if (*turn < kLastPlanTurn) ++*turn;
        if (*turn > gScenario.length) *turn = static_cast<int16_t>(gScenario.length);
    } else if (*turn > lowest) {
        --*turn;
    }
    if (*turn < lowest) *turn = static_cast<int16_t>(lowest);
}

void RunCommand(BombardMenuRec& m, int id) {
    // Row and zone ids are ranges and are sorted out first; the switch handles the fixed ids.
    // RunFrame asks for a redraw after a command, so the cases need not.
    if (id >= 1000 && id <= 7999) return RunRowCommand(m, id);
    if (id >= BOMBARD_ENTRY_ZONE && id < BOMBARD_ENTRY_ZONE + 8)
        return ChooseZone(&gAirEntryZone, &gAirExitZone, id - BOMBARD_ENTRY_ZONE);
    if (id >= BOMBARD_EXIT_ZONE && id < BOMBARD_EXIT_ZONE + 8)
        return ChooseZone(&gAirExitZone, &gAirEntryZone, id - BOMBARD_EXIT_ZONE);
    switch (id) {
    case 2:
    case 3:
        StepMapZoom(id == 2 ? 1 : -1);
        break;
    case 4:
        gCursorX = gLoc[m.caller].x;
        gCursorY = gLoc[m.caller].y;
        KeepCursorInViewMargin();
        break;
    case 5:
    case 6:
        m.zonesShown = id == 6;
        break;
    case 7:
        TogglePriorityTarget(m.side);
        break;
    case 77:
        m.mode = m.mode == MODE_BOMBARDMENT ? MODE_SPOTTERS
                                            : (m.mode == MODE_SPOTTERS ? MODE_AIRBORNE : MODE_BOMBARDMENT);
        // The page belonged to the old list; kept, it could start past the end of the new one.
        m.firstRow = 0;
        ClearMessagePanel();
        break;
    case 87:
        CancelAllProgrammes(m);
        break;
    case 88:
        gShowBlastCircles = gShowBlastCircles ? 0 : 1;
        ShowBlastCircleState(0, 14);
        break;
    case 499:
        gShowSmoke = gShowSmoke ? 0 : 1;
        ClearDarkHexes();
        break;
    case BOMBARD_FIRST_PAGE:
        m.firstRow = 0;
        break;
    case BOMBARD_NEXT_PAGE:
        // A page shows 21 rows but moves on by 20, so a page's last row is repeated at the top of
        // the next.
        m.firstRow += 20;
        break;
    case 9000:
    case 9001:
        StepPlanTurn(m, id == 9000 ? 1 : -1);
        break;
    case ID_ESCAPE:
        m.done = true;
        break;
    default:
        break;
    }
}

bool IsIgnoredWhileShifting(int id) {
    // The shift ids 6000 to 6999 stay open so that a shift can be cancelled or moved to another
    // unit, as do the low ids for zoom and goto and the zone buttons from 10000.
    return (id >= 11 && id <= 5999) || (id >= 7000 && id <= 9998);
}

// A click on a map hex; true when the frame ends with it.
void HandleMapClick(BombardMenuRec& m) {
    const int hit = PickHexOnLeftClick();
    ClearClicks();
    if (!hit || !IsInsideMapBorder(gCursorX, gCursorY)) return;
    const int hx = gCursorX, hy = gCursorY;
    if (m.shifting >= 0) {
        const UnitRec& s = gUnit[m.shifting];
        // While shifting, a click more than 2 hexes from the target is ignored and the shift stays
        // open. A click on the target itself goes on below as an ordinary pick.
        if (hx != s.targetX || hy != s.targetY) {
            if (HexDistance(s.targetX, s.targetY, hx, hy) <= 2) {
                AdjustFireMission(m, hx, hy);
                m.redraw = true;
            }
            return;
        }
    }
    UnitRec& caller = Caller(m);
    if (!m.plan) {
        // A hex neither in sight nor in reach of area fire is no answer: nothing changes.
        const bool reached = LineOfSightRange(m.caller, -hx, hy) <= kSightLimit ||
                             CheckAreaFireRange(m.caller, -hx, hy) <= kSightLimit;
        if (!reached) return;
    }
    caller.targetX = static_cast<uint8_t>(hx);
    caller.targetY = static_cast<uint8_t>(hy);
    // In pick mode the selected unit is the caller, which so becomes its own spotter. In plan mode
    // nothing is selected until a row has been used.
    if (m.selected >= 0) gUnit[m.selected].spotter = static_cast<int16_t>(m.caller);
    if (m.plan) {
        m.plotX = hx;
        m.plotY = hy;
        gCursorHidden = 0;
        RedrawMapView(1, m.side);
        m.redraw = true;
        return;
    }
    // Picking ends the loop, and the distance from the unit to the hex becomes the menu's result.
    m.answer = static_cast<int16_t>(HexDistance(gLoc[m.caller].x, gLoc[m.caller].y, hx, hy));
    m.done = true;
}

// The order matters: the menu is rebuilt before it is polled, so the ids belong to the buttons on
// screen. Ids of 1 or less mean no command.
void RunFrame(BombardMenuRec& m, bool* firstPass) {
    PumpMessages();
    SleepMs(5);
    if (m.redraw) DrawMenu(m);
    SetFrameTooltips(m);
    int id = PollMenus(1);
    // The key no button took is taken now: the help line's presents below pump for new keys,
    // which the next pass must still see.
    const int pendingKey = gKey & 0xFF;
    gKey = 0;
    if (m.shifting >= 0 && IsIgnoredWhileShifting(id)) id = -1;
    ShowHoverHelp(15, 1);
    if (id > 1) {
        RunCommand(m, id);
        m.redraw = true;
    }
    // Leaves before the map is drawn again, since CloseBombardMenu is about to change the screen.
    if (m.done) return;
    if (id > 1 || *firstPass) {
        *firstPass = false;
        if (m.plan) ShowPlanMarkers();
        SetZoomLevel(gZoom);
        RedrawMapView(1, m.side);
    }
    // Scrolling, the blast circle key and the overview are served on passes without a command.
    if (id <= 1 && !m.redraw) {
        if (ScrollMapView()) RedrawMapView(1, m.side);
        if (pendingKey == 'r' || pendingKey == 'R') {
            gShowBlastCircles = gShowBlastCircles ? 0 : 1;
            ShowBlastCircleState(12, 11);
        }
        if (ClickOverviewMap(m.side, 1)) {
            // The click has been used on the overview. The cursor then goes back to the caller's
            // target, because moving the view is not a pick.
            gLeftButton = 0;
            m.redraw = true;
            gCursorX = Caller(m).targetX;
            gCursorY = Caller(m).targetY;
        }
    }
    // Skipped after a command or an overview click, so that the same click cannot also pick the
    // hex behind it.
    if (!m.redraw) HandleMapClick(m);
    PresentFrame();
}

void OpenBombardMenu(BombardMenuRec& m) {
    // This snapshot must be taken before any order is given, as PlotMission needs the targets from
    // before this visit.
    for (int u = 0; u < MAX_UNITS; ++u) {
        gOpeningX[u] = gUnit[u].targetX;
        gOpeningY[u] = gUnit[u].targetY;
        gCancelledHere[u] = 0;
        if (gUnit[u].unitClass == 50 && gUnit[u].rateOfFire == 0) gUnit[u].rateOfFire = 9;
    }
    gFixedPitch = 0;
    ClearActiveMenus();
    SetMouseCursor(nullptr, CURSOR_GUNSIGHT);
    if (!m.plan) {
        gHexPickNeedsSight = 1;
        m.selected = m.caller;
    }
    m.side = gLoc[m.caller].side == 1 ? 1 : 0;
    const UnitRec& caller = Caller(m);
    m.plotX = caller.targetX;
    m.plotY = caller.targetY;
    gHexPickMode = 1;
    ClearTooltips();
    if (m.plan) {
        LayOutPlanScreen();
        // Without a target on the map the view opens on the caller and the cursor stays hidden
        // until a hex is chosen.
        if (IsOffMapHex(caller.targetX, caller.targetY)) {
            gCursorHidden = 1;
            CentreViewOnHex(gLoc[m.caller].x, gLoc[m.caller].y, 0, m.side);
        } else {
            gCursorX = caller.targetX;
            gCursorY = caller.targetY;
            CentreViewOnHex(gCursorX, gCursorY, 0, m.side);
            gCursorHidden = 0;
        }
    }
    ShadeHexesOutsideArc(m.caller);
}

void CloseBombardMenu(const BombardMenuRec& m) {
    LeaveHexPickScreen();
    gHexPickNeedsSight = 1;
    gMinButtonWidth = 126;
    // Pick mode never widened the panel, so it has no map pane to restore and no plan markers to
    // remove.
    if (!m.plan) return;
    RestoreMapPane();
    CentreViewOnHex(m.plotX, m.plotY, 0, m.side);
    RemovePlanMarkers();
}

} // namespace

// Repeats the starting values given where these variables are defined; change both together.
void ResetBombardPlanning() {
    gPlanEntryTurn = 1;
    gPlanBombardTurn = 0;
    gAirEntryZone = 2;
    gAirExitZone = 6;
}

int16_t RunBombardMenu(int unit, int plan) {
    if (!IsUnitInUse(unit) || unit >= UnitLoopCount()) return kPickAnswerExit;
    // One static record serves all visits, so it is reset on entry and the menu must not be opened
    // from within itself.
    static BombardMenuRec m;
    m = BombardMenuRec{};
    m.caller = unit;
    m.plan = plan != 0;
    OpenBombardMenu(m);
    bool firstPass = true;
    while (!m.done)
        RunFrame(m, &firstPass);
    CloseBombardMenu(m);
    // Plan mode gives the same answer however it ends; its results are the orders and programmes
    // stored in the units.
    return m.plan ? kPickAnswerExit : m.answer;
}
