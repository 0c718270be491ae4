// The OP FIRE FILTER screen: the op-fire filter of one unit after another edited on a working
// copy beside the live map (overwatch hex and circle, circle target kinds, ranges per target
// kind, front-armour band, anti-aircraft hold), applied to the unit or its platoon, and the three
// standard schemes loaded and saved.
#include "orders/standorders.h"

#include <cstdio>

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/mapscreenhelpers.h"
#include "data/opfirefilters.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "orders/unitpanel.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "settings/cursors.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

// Lets the player edit opportunity-fire filters one unit at a time on a copy of the record, next
// to the live map. RunOpFireFilterScreen sets up the layout and loops over RunFilterPass, which
// redraws when asked, polls the buttons and then takes map clicks. Button ids go to
// RunFilterButton, which changes the working copy; the unit's own record is written by the clear,
// apply and platoon buttons. Each button and each picked hex raises the redraw flag, so the next
// pass repaints from the working copy. Edits not applied are lost on a step to another unit or on
// leaving.
constexpr int kOverwatchIcon = 1800;
// Pixels taken from the map view and given to the right panel while this screen is open.
constexpr int kPanelWidening = 200;

// State of one visit. The entry fields stay fixed so that the cursor and view can return to the
// starting hex, while unit and work change as the player steps through the units.
struct FilterScreenRec {
    int unit = -1;    // the current unit
    OpFireRec work{}; // its working copy
    int entryUnit = -1;
    int entryX = -1, entryY = -1;
    // Limits the forward unit search and the platoon copy to the side that the screen was opened
    // for.
    int entrySide = 0; // the side of the entry unit's map record
    // Starts true so that the first pass paints the whole screen before it polls any button.
    bool redraw = true;
    bool done = false;
};

// Coordinate 0 means that no hex is set, and clearing the overwatch writes 0 to both. A hex needs
// both parts above 0, so 12,0 does not count.
bool HasOverwatchHex(const OpFireRec& r) {
    return r.overwatchX > 0 && r.overwatchY > 0;
}

// Loads the unit's stored filter over the working copy, which drops edits of the previous unit
// that were not applied. The current formation follows the unit because ApplyToPlatoon picks its
// targets by it.
void MakeCurrent(FilterScreenRec& s, int u) {
    s.unit = u;
    s.work = OpFireAt(u);
    PlaceOverwatchMarker(u, s.work.overwatchX, s.work.overwatchY);
    ClearDarkHexes();
    gCurrentFormation = gUnit[u].formation;
    CentreOnUnit(u);
}

// Unit navigation: the current unit's marker leaves the map, the unit found becomes current.
void StepToUnit(FilterScreenRec& s, int found, bool carrierFirst) {
    if (carrierFirst) found = CarrierOrSelf(found);
    // Tested before the old marker is removed, so a search that finds nothing leaves unit, marker
    // and working copy as they were.
    if (!IsUnitInUse(found)) return;
    PlaceOverwatchMarker(s.unit, -1, -1);
    MakeCurrent(s, found);
}

// A byte value typed at a prompt, clamped to 0..255; Esc keeps the old value.
uint8_t PromptByte(const char* prompt, uint8_t old) {
    const int v = PromptNumber(PANE_MESSAGE, prompt);
    // Must come before the clamp, which would otherwise turn the abort code into a range value. Of
    // real answers, 300 becomes 255 and -4 becomes 0.
    if (v == PROMPT_ABORTED) return old;
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// The overwatch radius: 0 or more is clamped to 0..255; a negative answer (Esc too) clears
// the overwatch and takes the marker off the map.
void PromptRadius(FilterScreenRec& s) {
    // Radius 0 is a valid answer that covers just the overwatch hex, so clearing needs a negative
    // number. Typing a radius does not set a hex; that is done by a click on the map.
    const int v = PromptNumber(PANE_MESSAGE, "Overwatch Radius in Hexes (0=this hex ONLY, -1 CLEAR) : ");
    if (v < 0) {
        s.work.radius = 0;
        s.work.overwatchX = s.work.overwatchY = 0;
        PlaceOverwatchMarker(s.unit, -1, -1);
        return;
    }
    // The upper limit matches the byte-sized ranges: 300 is stored as 255.
    s.work.radius = static_cast<int16_t>(v > 255 ? 255 : v);
}

// Y holds fire at aircraft, N lifts the hold, anything else keeps it.
void PromptAaaHold(FilterScreenRec& s) {
    const PaneRec* panel = PaneAt(PANE_MESSAGE);
    if (panel != nullptr) FillPane(panel, 12);
    // The message pane is current just for the prompt text; the caller's pane is put back at once
    // so that later printing does not land here.
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(8, 2, "Hold AAA Fire [Y/N] : ");
    gCurrentPane = keptPane;
    RefreshScreenForPane(PANE_MESSAGE);
    // Forgets the key or click that pressed the button, which would otherwise end the wait below
    // before the player could answer.
    gKey = 0;
    ClearClicks();
    gLeftButton = gRightButton = 0;
    // Messages are pumped inside the loop because that is how new keys and clicks arrive; the
    // sleep keeps the wait from using a full processor.
    while (gKey <= 0 && !gLeftButton && !gRightButton && !gClickPending) {
        PumpMessages();
        SleepMs(5);
        PresentFrame();
    }
    // A wait ended by a click leaves no key, so key becomes 0, matches neither letter and the hold
    // keeps its value.
    const int key = gKey > 0 ? (gKey & 0xFF) : 0;
    // The answer is used up here, so that the next menu poll does not take it as a hot key.
    gKey = 0;
    ClearClicks();
    if (key == 'y' || key == 'Y') s.work.aaaHold = 1;
    if (key == 'n' || key == 'N') s.work.aaaHold = 0;
}

// Any nonzero value counts as set and turns to 0, so the flag holds 0 or 1 afterwards.
void FlipFlag(uint8_t& flag) {
    flag = static_cast<uint8_t>(flag ? 0 : 1);
}

// One row of the button table. The id links the row to its case in RunFilterButton, so both must
// change together.
struct FilterButtonRec {
    int id, x, y;
    bool menuShape; // "menubut1.shp" instead of "newbut.shp"
    // The frame is counted within the shape file that menuShape chooses; a key of 0 gives the
    // button no hot key.
    int frame, key;
    const char* label;
    const char* tip;
};

// In the order they are added: where two share a hot key the first one answers it.
constexpr FilterButtonRec kFilterButtons[] = {
    {2, 14, 32, false, 300, '+', "", "Zoom Map IN [+]"},
    {3, 46, 32, false, 305, '-', "", "Zoom Map OUT [-]"},
    {4, 78, 32, false, 455, 'f', "", "Find Current Unit [F]"},
    {5, 110, 32, false, 200, 'n', "", "Next Unit [N]"},
    {6, 142, 32, false, 210, 'p', "", "Previous Unit [P]"},
    {25, 174, 32, false, 765, 'g', "", "Find the Next Formation HQ Unit\n"},
    {7, 206, 32, false, 290, 'o', "", "Find Op-Fire Overwatch Hex [O]"},
    {22, 14, 350, false, 845, '1', "", "Load Standard Filter 1 [1]"},
    {23, 46, 350, false, 845, '2', "", "Load Standard Filter 2 [2]"},
    {24, 78, 350, false, 845, '3', "", "Load Standard Filter 3 [3]"},
    // The save buttons answer clicks only: a hot key of their own would save by a slip of a finger.
    {26, 142, 350, false, 1081, 0, "", "SAVE current scheme as Standard Filter 1"},
    {27, 174, 350, false, 1081, 0, "", "SAVE current scheme as Standard Filter 2"},
    {28, 206, 350, false, 1081, 0, "", "SAVE current scheme as Standard Filter 3"},
    {30, 14, 382, true, 15, 'd', "Clear Dark", "Clear dark hexes [D]"},
    {31, 100, 382, true, 15, '}', "Unit View", "Show all hexes visible to unit (in all directions) [}]"},
    {18, 14, 400, false, 875, '.', "", "CLEAR this unit's Op-Fire filtering [.]"},
    {19, 46, 400, false, 280, '/', "", "APPLY this op-fire filtering scheme to the unit [/]"},
    {8, 78, 400, false, 825, 'm', "", "Apply this unit's Op-Fire filtering to the entire Platoon [M]"},
    {ID_ESCAPE, 110, 400, false, 485, 0, "", "Exit To Main Menu [ESC]"},
    {9, 240, 100, true, 53, 'r', "Radius", "Change Overwatch Hex Radius [R]"},
    {10, 10, 120, true, 53, 'a', "AFV?", "Engage AFV if in Overwatch Radius? [A]"},
    {11, 75, 120, true, 53, 's', "Soft Veh?", "Engage Soft vehicles if in Overwatch Radius? [S]"},
    {12, 140, 120, true, 53, 'i', "Infantry?", "Engage Infantry if in Overwatch Radius [I]"},
    {17, 205, 120, true, 53, 'v', "ATG/M?", "Engage ATG/ATGM if in Overwatch Radius? [V]"},
    {14, 9, 180, true, 48, 'x', "Steel Armour Front MAX",
     "Engage Armoured targets if STEEL FRONT is <= This Maximum value [X]"},
    {13, 9, 195, true, 48, 'z', "Steel Armour Front MIN",
     "Engage Armoured targets if STEEL FRONT is >= This minimum value [Z]"},
    {15, 9, 210, true, 48, 'c', "Armour Engagement Range",
     "Engage Armoured targets at this range or less [C]"},
    {16, 9, 225, true, 48, 'i', "Infantry Engagement Range",
     "Engage Infantry targets at this range or less [I]"},
    {20, 9, 240, true, 48, 's', "Soft Vehicle Engagement Range",
     "Engage soft vehicles at this range or less [S]"},
    {21, 9, 255, true, 48, 'u', "ATG/ATGM Engagement Range",
     "Engage AT-Guns or ATGM targets at this range or less [U]"},
    {32, 9, 270, true, 48, ';', "AAA Weapons Hold", "Engage Aircraft targets (or not) [;]"},
};

// A label wider than its button frame takes the panel's smaller font, so that the longest range
// labels stay on their buttons and inside the panel.
const uint8_t* LabelFont(const uint8_t* shape, int frame, const char* label) {
    // The frame size comes packed in one number, width in the upper 16 bits and height in the
    // lower. A frame 100 wide and 12 high gives 100 here, and a label up to 98 pixels wide keeps
    // the normal font.
    const int width = static_cast<int>(ShapeFrameSize(shape, frame) >> 16);
    if (label[0] == 0 || TextWidth(label) <= width - 2 || gFontFile2 == nullptr) return gFont;
    return gFontFile2;
}

// Uses the shape file and the current pane that the caller selected, so it must run after
// SelectShapeFile and after the right panel is made current.
void AddFilterButtons() {
    const uint8_t* newbut = gCurrentShape;
    for (const FilterButtonRec& b : kFilterButtons) {
        // Rows with menuShape set have text labels and a shape of their own; the others show just
        // their picture.
        const uint8_t* shape = b.menuShape ? gMenuButtonShape1 : newbut;
        const uint8_t* kept =
            b.menuShape && shape != nullptr ? SelectFont(LabelFont(shape, b.frame, b.label)) : gFont;
        // The small tick boxes cannot hold their words even so: the word stands right of its box.
        const uint32_t size = shape != nullptr ? ShapeFrameSize(shape, b.frame) : 0;
        // Without a shape both sizes are 0, so any label counts as too wide and is printed beside
        // the button position.
        const int width = static_cast<int>(size >> 16), height = static_cast<int>(size & 0xFFFF);
        // Measured after the font choice above, so a label that fits in the smaller font stays on
        // its button.
        const bool beside = b.label[0] != 0 && TextWidth(b.label) > width - 2;
        AddButtonWithKey(&gMenu, b.id, b.x, b.y, shape, b.frame, b.key, "%s", beside ? "" : b.label);
        // Centres the word on the height of its box: a box 14 high and a font 8 high put the text
        // 3 pixels below the top of the box.
        if (beside) PrintTextAt(b.x + width + 2, b.y + (height - FontCharHeight(gFont)) / 2, "%s", b.label);
        // Undoes the font choice of this row, so that a small font does not carry over to the next
        // label or to the status lines.
        SelectFont(kept);
        SetTooltip(b.id, "%s", b.tip);
    }
}

// The y values repeat those of the matching buttons in kFilterButtons, so a button row that moves
// must move here too.
void DrawFilterValues(const OpFireRec& r) {
    const struct {
        int y, value;
    } rows[] = {{180, r.armourMax}, {195, r.armourMin}, {210, r.afvRange},
                {225, r.infRange},  {240, r.softRange}, {255, r.atgRange}};
    for (const auto& row : rows)
        PrintTextAt(200, row.y, "%3.3d", row.value);
    // Shows whether fire at aircraft is held, so Yes means that it is not engaged.
    PrintTextAt(200, 270, "%s", r.aaaHold ? "Yes" : "No");
}

// Reads the working copy, so the lines show edits before they are applied. The name line tells by
// colour and text whether the filter is active.
void DrawFilterStatus(const FilterScreenRec& s) {
    const OpFireRec& r = s.work;
    const UnitRec& u = gUnit[s.unit];
    gTextColour = 11;
    PrintTextAt(2, 80, "%s", HasOverwatchHex(r) ? "OVERWATCH HEX (ACTIVE)" : "OVERWATCH HEX");
    if (r.active == 0) {
        gTextColour = 14;
        PrintTextAt(2, 19, "Unit %s%d - %.15s (NOT Filtered)", GetFormationLetters(u.formation), u.formPos,
                    u.name);
    } else {
        gTextColour = 13;
        PrintTextAt(2, 16, "Unit %s%d - %.15s (FILTERED)", GetFormationLetters(u.formation), u.formPos,
                    u.name);
    }
    gTextColour = 13;
    // The four letters show which target kinds the circle covers: armour and infantry set with the
    // others off reads A:-:I:-.
    PrintTextAt(2, 100, "Overwatch Hex %3.3d:%3.3d Radius %2.2d %c:%c:%c:%c", r.overwatchX, r.overwatchY,
                r.radius, r.circleAfv ? 'A' : '-', r.circleSoft ? 'S' : '-', r.circleInf ? 'I' : '-',
                r.circleAtg ? 'G' : '-');
    gTextColour = 11;
    PrintTextAt(2, 160, "RANGES FROM CURRENT UNIT HEX");
    DrawFilterValues(r);
}

// Repaints the whole screen from the state record. The order matters: the shape file and pane are
// set before the buttons, and the map is drawn after the backdrop.
void DrawFilterScreen(FilterScreenRec& s) {
    // Publishes the shown unit for the other map and panel code.
    gOrdersUnit = static_cast<int16_t>(s.unit);
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    if (gScreenWidth == 640) DrawRegionBackdrop(PANE_SCREEN, 1, 0);
    gTextBackground = -1;
    ClearMessagePanel();
    if (PaneAt(PANE_RIGHT_PANEL) != nullptr) FillPane(PaneAt(PANE_RIGHT_PANEL), 0);
    gCurrentPane = PANE_RIGHT_PANEL;
    gLeftMargin = 4;
    gMinButtonWidth = 126;
    OpenMenu(&gMenu, 14, 395, -1, "");
    gTextColour = 10;
    PrintTextAt(210, 2, "OP FIRE FILTER");
    AddFilterButtons();
    // Placed before the maps are drawn, so that they already show the marker at the working copy's
    // hex.
    PlaceOverwatchMarker(s.unit, s.work.overwatchX, s.work.overwatchY);
    DrawOverviewMap(gOrdersSide, 0);
    // Selected again because the status lines must go to the right panel whatever pane the
    // overview drawing left current.
    gCurrentPane = PANE_RIGHT_PANEL;
    DrawFilterStatus(s);
    DrawOverviewMap(gOrdersSide, 1);
    ClearMessagePanel();
    DrawUnitPanel(s.unit, 1);
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextColour = 10;
    RedrawMapView(0, gOrdersSide); // over the backdrop: the hex is picked on the map
    RefreshScreen();
    // Cleared last; the pass may now scroll the map and accept a hex until something asks for a
    // new painting.
    s.redraw = false;
}

// The overwatch circle around the working copy's hex, in the map pane.
void DrawOverwatchCircle(const OpFireRec& r) {
    const PaneRec* map = PaneAt(PANE_MAP);
    if (map == nullptr || !HasOverwatchHex(r)) return;
    int px = 0, py = 0;
    // The view's origin is subtracted first, because HexToScreen is given a position relative to
    // the visible part of the map.
    HexToScreen(r.overwatchX - gViewX, r.overwatchY - gViewY, &px, &py);
    const int width = CellByte(0);
    // The extra half cell carries the circle from the hex centre to the edge of the outermost hex.
    // With cells 40 pixels wide, radius 3 gives 140 and radius 0 gives 20, a circle around the hex
    // itself.
    const int radius = r.radius * width + width / 2;
    DrawEllipse(map, px + CellCentreX(), py + CellCentreY(), radius, radius, 15);
    RefreshScreenForPane(PANE_MAP);
}

// Turns the filter on, stores it for the current unit and copies that record to the units in use
// of the same side and formation.
void ApplyToPlatoon(FilterScreenRec& s) {
    s.work.active = 1;
    OpFireAt(s.unit) = s.work;
    int count = 0;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        // The current unit is not left out, so it is copied onto itself and counted: a platoon of
        // four including it reports 4 units changed.
        if (!gUnit[u].inUse || gUnit[u].side != s.entrySide || gUnit[u].formation != gCurrentFormation)
            continue;
        OpFireAt(u) = OpFireAt(s.unit);
        ++count;
    }
    char text[96];
    std::snprintf(text, sizeof text, "%d Units Changed in formation %s", count,
                  GetFormationLetters(gCurrentFormation));
    ShowHeldMessage(text);
}

// Stores the working copy, applied or not, under scheme number 1 to 3. Success is silent and a
// failed write is reported.
void SaveScheme(const FilterScreenRec& s, int scheme) {
    if (WriteOpFireScheme(scheme, &s.work)) return;
    char text[64];
    std::snprintf(text, sizeof text, "Standard Filter %d could NOT be saved", scheme);
    ShowHeldMessage(text);
}

// Carries out one button. Most cases change just the working copy, and the caller repaints
// afterwards, so no case has to draw the new values.
void RunFilterButton(FilterScreenRec& s, int id) {
    OpFireRec& r = s.work;
    switch (id) {
    case 2:
    case 3:
        StepMapZoom(id == 2 ? 1 : -1);
        break;
    case 4:
        s.unit = CarrierOrSelf(s.unit); // the working copy stays
        CentreOnUnit(s.unit);
        break;
    case 5:
        StepToUnit(s, NextUnit(s.unit, s.entrySide, 0), false);
        break;
    case 6:
        StepToUnit(s, PreviousUnit(s.unit), false);
        break;
    case 25:
        StepToUnit(s, NextFormationHQ(s.unit), true);
        break;
    case 7:
        // Without an overwatch hex the cursor stays where it is instead of jumping to column 0.
        if (r.overwatchX > 0) {
            gCursorX = r.overwatchX;
            gCursorY = r.overwatchY;
            KeepCursorInViewMargin();
        }
        break;
    case 22:
    case 23:
    case 24:
        // Ids 22 to 24 become schemes 1 to 3. The scheme is read into the working copy, so the
        // unit gets it when it is applied.
        ReadOpFireScheme(id - 21, &r);
        break;
    case 26:
    case 27:
    case 28:
        // Ids 26 to 28 become schemes 1 to 3, in step with the load buttons.
        SaveScheme(s, id - 25);
        break;
    case 30:
        ClearDarkHexes();
        break;
    case 31:
        ShadeHexesOutOfSight(s.unit);
        break;
    case 18:
    case 19:
        // Clearing turns off the active flag but stores the ranges and the hex unchanged, so a
        // later apply brings the same filter back.
        r.active = static_cast<uint8_t>(id == 19 ? 1 : 0);
        OpFireAt(s.unit) = r;
        break;
    case 8:
        ApplyToPlatoon(s);
        break;
    case 9:
        PromptRadius(s);
        break;
    case 10:
        FlipFlag(r.circleAfv);
        break;
    case 11:
        FlipFlag(r.circleSoft);
        break;
    case 12:
        FlipFlag(r.circleInf);
        break;
    case 17:
        FlipFlag(r.circleAtg);
        break;
    case 14:
        r.armourMax = PromptByte("Maximum Armour thickness to engage ? : ", r.armourMax);
        // Keeps the armour band from turning inside out: with a minimum of 40, an answer of 25 is
        // raised to 40.
        if (r.armourMax < r.armourMin) r.armourMax = r.armourMin;
        break;
    case 13:
        r.armourMin = PromptByte("Minimum Armour thickness to engage ? : ", r.armourMin);
        // The mirror of the rule above: with a maximum of 60, an answer of 90 is lowered to 60. To
        // move the band upwards, the maximum has to be raised first.
        if (r.armourMin > r.armourMax) r.armourMin = r.armourMax;
        break;
    case 15:
        r.afvRange = PromptByte("Max range to engage AFV? (hexes): ", r.afvRange);
        break;
    case 16:
        r.infRange = PromptByte("Max range to engage Infantry? (hexes): ", r.infRange);
        break;
    case 20:
        r.softRange = PromptByte("Max range to engage Soft Vehicles? (hexes): ", r.softRange);
        break;
    case 21:
        r.atgRange = PromptByte("Max range to engage AT-Guns and ATGMs? (hexes): ", r.atgRange);
        break;
    case 32:
        PromptAaaHold(s);
        break;
    case ID_ESCAPE:
        s.done = true;
        break;
    default:
        break;
    }
}

// One turn of the screen's loop: redraw if asked, poll the buttons, then handle the map if no
// button was pressed.
void RunFilterPass(FilterScreenRec& s) {
    PumpMessages();
    SleepMs(5);
    if (s.redraw) DrawFilterScreen(s);
    const int id = PollMenus(1);
    gKey = 0; // a key no button took is forgotten here: the help line's presents pump for new ones
    ShowHoverHelp(15, 1);
    // The button ids of this screen start at 2, so 1 or less means that none of them was chosen.
    if (id > 1) {
        RunFilterButton(s, id);
        if (s.done) return;
        s.redraw = true;
        SetZoomLevel(gZoom);
    } else {
        // A scroll needs just the map view redrawn; a click on the overview asks for the whole
        // screen.
        if (!s.redraw && ScrollMapView()) RedrawMapView(1, gOrdersSide);
        if (ClickOverviewMap(gOrdersSide, 1)) {
            ClearClicks();
            s.redraw = true;
        }
    }
    // Skipped while a redraw is pending, so a click that pressed a button or moved the view is not
    // also taken as a hex.
    if (!s.redraw) {
        if (PickHexOnLeftClick() && IsInsideMapBorder(gCursorX, gCursorY)) {
            s.work.overwatchX = gCursorX;
            s.work.overwatchY = gCursorY;
            gCursorHidden = 0;
            PlaceOverwatchMarker(s.unit, gCursorX, gCursorY);
            s.redraw = true; // the map shows the marker, the status lines the new hex
        }
        ClearClicks();
    }
    // Drawn again in each pass, because a scroll or a full redraw paints the map over it.
    DrawOverwatchCircle(s.work);
    PresentFrame();
}

// Narrows the map view by the widening and widens the right panel over it by as much.
void WidenRightPanel() {
    // Both regions are copied first, so the new edges come from the old layout. A map ending at
    // 800 then ends at 600, and a panel starting at 801 starts at 601. Calling this twice without
    // LayOutScreen between would move the edge twice.
    const RegionRec map = gRegion[0], panel = gRegion[1];
    SetScreenRegion(0, static_cast<int16_t>(map.x1), static_cast<int16_t>(map.y1),
                    static_cast<int16_t>(map.x2 - kPanelWidening), static_cast<int16_t>(map.y2));
    SetScreenRegion(1, static_cast<int16_t>(panel.x1 - kPanelWidening), static_cast<int16_t>(panel.y1),
                    static_cast<int16_t>(panel.x2), static_cast<int16_t>(panel.y2));
}

} // namespace

// Each unit has its own marker slot, counted from LOC_PLAN_BASE. Coordinates outside 1 to gMaxX -
// 1 or 1 to gMaxY - 1 remove the marker, which is why callers pass -1,-1 to take it away.
void PlaceOverwatchMarker(int unit, int x, int y) {
    if (!IsUnitSlot(unit)) return;
    const int n = LOC_PLAN_BASE + unit;
    if (x < 1 || y < 1 || x >= gMaxX || y >= gMaxY) {
        RemoveLoc(n);
        return;
    }
    PlaceLoc(n, x, y);
    LocRec& marker = gLoc[n];
    // The marker takes the unit's side and is hidden, the same pair of fields that the rally
    // marker uses.
    marker.side = gLoc[unit].side;
    marker.hidden = 1;
    marker.icon = kOverwatchIcon;
    marker.facing = 5;
    marker.icon2 = -1;
    marker.turretFacing = -1;
}

// Runs until Escape and returns 1, also when the unit is not in use and nothing is shown.
int RunOpFireFilterScreen(int unit) {
    if (!IsUnitInUse(unit)) return 1;
    FilterScreenRec s;
    gFixedPitch = 0;
    ClearActiveMenus();
    SetMouseCursor(nullptr, CURSOR_GUNSIGHT);
    gHexPickMode = 1;
    gHexPickNeedsSight = 1;
    ClearTooltips();
    s.entryUnit = unit;
    s.entryX = gLoc[unit].x;
    s.entryY = gLoc[unit].y;
    s.entrySide = gLoc[unit].side;
    gCurrentFormation = gUnit[unit].formation;
    LayOutScreen();
    // Follows LayOutScreen, which supplies the normal regions, and precedes SetZoomLevel, so that
    // the view is sized for the narrowed map.
    WidenRightPanel();
    SetZoomLevel(gZoom);
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
    // Takes away a marker left from before; the first pass places it again from the stored filter.
    PlaceOverwatchMarker(unit, -1, -1);
    gCursorHidden = 0;
    gCursorX = static_cast<int16_t>(s.entryX);
    gCursorY = static_cast<int16_t>(s.entryY);
    CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
    ClearDarkHexes();
    s.unit = unit;
    s.work = OpFireAt(unit);
    while (!s.done)
        RunFilterPass(s);
    LeaveHexPickScreen();
    // Brings back the normal regions after the widening, so it must run before the zoom and view
    // are set again.
    LayOutScreen();
    // The marker belongs to this screen and leaves with it; the stored filter is not touched.
    PlaceOverwatchMarker(s.unit, -1, -1);
    gCursorX = static_cast<int16_t>(s.entryX);
    gCursorY = static_cast<int16_t>(s.entryY);
    SetZoomLevel(gZoom);
    CentreViewOnHex(gCursorX, gCursorY, 0, gOrdersSide);
    return 1;
}
