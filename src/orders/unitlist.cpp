// The unit list screen, the formation roster, the status word and the leader repair.
#include "orders/unitlist.h"

#include <cstdio>
#include <cstring>

#include "ui/fullscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "platform/sys.h"
#include "rules/movement/shots.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Flattens one side's formations and units into gRoster and pages through them on screen, 25 rows
// at a time. RunUnitListScreen builds the roster once and then loops over frames: DrawUnitList
// reads gRoster from firstLine on and reports in UnitListScreen how far it got, and the loop uses
// that to turn the page or to answer the unit clicked. The roster holds copied names and indexes,
// while the rows read their figures from gUnit as they are drawn. FormatStatusWord and
// FixFormationLeader work straight on the unit and formation records and need no roster.
RosterRec gRoster;

// Lines come out grouped by formation in index order, and by unit index within a formation. A unit
// is taken when its formation and its side both match; whether it is in use is left to the reader
// of the roster, as in CountsInList.
void BuildFormationRoster(int side) {
    std::memset(&gRoster, 0, sizeof gRoster);
    for (int f = 0; f < ROSTER_FORMATIONS; ++f) {
        // Index 0 is a real formation or unit, so the zeroed record needs -1 here to mark an empty
        // entry.
        gRoster.level[f] = gRoster.higherHq[f] = gRoster.firstUnit[f] = -1;
        std::snprintf(gRoster.name[f], sizeof gRoster.name[f], "%s", "Unused");
    }
    for (RosterLine& line : gRoster.line)
        line.formation = line.unit = -1;
    for (int f = 0; f < MAX_FORMS && f < ROSTER_FORMATIONS; ++f) {
        const FormRec& form = gForm[f];
        if (!form.inUse || form.side != side) continue;
        gRoster.level[f] = form.level;
        gRoster.higherHq[f] = form.higherHq;
        gRoster.firstUnit[f] = form.firstUnit;
        std::memcpy(gRoster.name[f], form.name, 15);
        gRoster.name[f][15] = 0;
        ++gRoster.formationCount;
        for (int u = 0; u < UnitLoopCount(); ++u) {
            const UnitRec& unit = gUnit[u];
            if (unit.formation != f || unit.side != side) continue;
            // Once 1000 lines are taken no more units are stored, but later formations still get
            // their level, name and first unit. unitsIn therefore counts the lines stored, not the
            // units that exist.
            if (gRoster.lineCount >= ROSTER_LINES) break;
            RosterLine& line = gRoster.line[gRoster.lineCount++];
            line.formation = (int16_t)f;
            line.unit = (int16_t)u;
            std::memcpy(line.name, unit.name, 15);
            line.name[15] = 0;
            ++gRoster.unitsIn[f];
        }
    }
}

// The next call overwrites the static text, so print or copy it first. Being carried outranks the
// other words: a pinned vehicle on a carrier reads Passenger, not Buttoned.
const char* FormatStatusWord(int u, int withReinforcement) {
    static char text[48];
    text[0] = 0;
    if (!IsUnitSlot(u)) return text;
    UnitRec& unit = gUnit[u];
    // A status above UNIT_BURNING is read as 0, which keeps the name lookup within the status
    // names.
    const int status = unit.status <= UNIT_BURNING ? (int)unit.status : 0;
    const char* word = gNameTable[NAME_STATUS_BASE + status];
    if (unit.carrier >= 0) {
        word = "Passenger";
    } else if (status == UNIT_PINNED && unit.isVehicle) {
        word = "Buttoned";
    } else if (status == UNIT_READY && unit.isVehicle && unit.speed == 0 && unit.waterSpeed == 0) {
        word = "Immobilised";
        unit.hexesMoved = 0;
    }
    // The turn is padded to two digits: turn 7 gives ,R[07] and turn 12 gives ,R[12].
    if (withReinforcement == 1 && unit.reinforceTurn != 0)
        std::snprintf(text, sizeof text, "%s,R[%.2d]", word, unit.reinforceTurn);
    else
        std::snprintf(text, sizeof text, "%s", word);
    return text;
}

int FixFormationLeader(int formation) {
    if (!IsFormSlot(formation)) return -1;
    FormRec& form = gForm[formation];
    const int f = form.firstUnit;
    if (IsUnitSlot(f) && gUnit[f].formPos == 0) return f;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        if (u == f || !unit.inUse || unit.formation != formation || unit.men == 0 || unit.formPos != 0)
            continue;
        // The leaders are swapped, not copied, so that two units do not end up with the same one.
        // If the old first unit has leader 4 and the new one leader 7, they end with 7 and 4.
        // Without a valid old first unit the new one keeps its own leader.
        if (IsUnitSlot(f)) {
            const int16_t leader = gUnit[f].leader;
            gUnit[f].leader = unit.leader;
            unit.leader = leader;
        }
        form.firstUnit = (int16_t)u;
        return u;
    }
    // No unit qualified, so the formation is unchanged and its present first unit is the answer if
    // it is a valid slot.
    return IsUnitSlot(f) ? f : -1;
}

namespace {

// Shared by the event loop and the draw callback: the loop sets firstLine, an index into
// gRoster.line, and the callback sets lastDrawnLine and allDrawn afresh on each drawing.
struct UnitListScreen {
    int side;
    int selectable;
    int firstLine;
    int lastDrawnLine; // roster line of the last row drawn, -1 when none
    bool allDrawn;
};

bool CountsInList(const RosterLine& line, int side) {
    return IsUnitSlot(line.unit) && gUnit[line.unit].inUse && gUnit[line.unit].side == side;
}

// The order of the tests decides the colour: a pinned passenger gets the pinned table, not the
// carried one.
const uint8_t* StatusTable(const UnitRec& unit) {
    if (unit.status >= UNIT_RETREATING) return gColourTable[3];
    if (unit.status == UNIT_PINNED) return gColourTable[2];
    if (unit.carrier >= 0) return gColourTable[4];
    if (unit.offMapNow) return gColourTable[5];
    return gColourTable[0];
}

void DrawUnitRow(const UnitListScreen& screen, int u, int y) {
    UnitRec& unit = gUnit[u];
    const int id = UNIT_LIST_ID_BASE + u;
    if (screen.selectable) SetTooltip(id, "Goto %.15s", unit.name);
    char tag[24];
    // The last character is a blank for a core unit, x for another unit with auxMark set and s for
    // the rest. The button then pads or cuts the tag to six characters.
    std::snprintf(tag, sizeof tag, "%-s%-d%s", GetFormationLetters(unit.formation), unit.formPos,
                  unit.isCore ? " " : (unit.auxMark != 0 ? "x" : "s"));
    AddTextButtonAt(id, 30, y, &gMenu, "  %-6.6s", tag);
    // A name of wide letters is cut at the last whole one that ends before the status column.
    char name[sizeof unit.name + 1];
    std::snprintf(name, sizeof name, "%.15s", unit.name);
    CutTextToWidth(name, 233 - 118 - 2);
    PrintTextAt(118, y, "%s", name);
    // The editor flag is lowered while the status is formed and printed, so the list does not
    // depend on editor mode. It must be put back before anything else reads it.
    const uint8_t editor = gInEditor;
    gInEditor = 0;
    PrintTextInColour(233, y, StatusTable(unit), "%s", FormatUnitStatus(u, 0));
    gInEditor = editor;
    const int left = (int)unit.speed - (int)unit.movesUsed;
    PrintTextAt(323, y, "%d", left > 0 ? left : 0);
    const int shots = ShotsAvailable(u, 0, 0);
    // No shots use table 3, one to three use table 2, four or more use table 4.
    PrintTextInColour(358, y, gColourTable[shots < 1 ? 3 : (shots < 4 ? 2 : 4)], "%d", shots);
    PrintTextAt(366, y, ":");
    // The figure after the colon is the best of slots 1 to 3, not their sum: 2, 5 and 0 shots show
    // as 5.
    int most = 0;
    for (int slot = 1; slot < 4; ++slot) {
        const int s = ShotsAvailable(u, slot, 0);
        if (s > most) most = s;
    }
    PrintTextAt(374, y, "%d", most);
    PrintTextAt(403, y, "%d", unit.suppression);
    PrintTextAt(433, y, "%d", unit.ammo[0][0]);
    PrintTextAt(457, y, ":");
    PrintTextAt(465, y, "%d", unit.ammo[0][1]);
    PrintTextInColour(488, y, gColourTable[unit.damage != 0 ? 3 : 0], "%d", unit.damage);
    PrintTextAt(510, y, "%d", unit.experience);
    PrintTextAt(540, y, "%d", unit.morale);
}

void DrawUnitList(void* context) {
    UnitListScreen& screen = *static_cast<UnitListScreen*>(context);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    SetActiveMenu(&gMenu);
    ClearTooltips();
    OpenMenu(&gMenu, 1, 1, -1, "");
    // Nothing of the orders phase stays around the centred backdrop: its edge would cut the
    // command bar's labels on a wider screen.
    ClearScreen(0);
    DrawScreenShape("BIGLCD7.Shp");
    SelectShapeFile("battle.shp");
    gTextColour = 10;
    // "Dam" and a three-figure damage sit two pixels left of their old place so that they keep
    // clear of "Exp" and the experience at x 510.
    // EXIT, FIRST and NEXT stand 65 pixels apart and the ID buttons end before the names at x 118:
    // a wider minimum left by another screen would lay them over each other.
    gMinButtonWidth = 60;
    const struct {
        int x;
        const char* title;
    } heads[] = {{60, "ID"},  {118, "Name"}, {233, "Status"}, {323, "Move"}, {358, "Shots"}, {403, "Sup"},
                 {433, "HE"}, {457, ":"},    {465, "AP"},     {482, "Dam"},  {510, "Exp"},   {540, "Mor"}};
    for (const auto& h : heads)
        PrintTextInColour(h.x, 55, gColourTable[4], "%s", h.title);
    // The rows' ID buttons: fixed pitch and centred, so the tags line up.
    gButtonStyle = ButtonStyleRec{1, 1, 1, 1, 0, 0, nullptr};
    int row = 0;
    screen.lastDrawnLine = -1;
    screen.allDrawn = true;
    for (int k = screen.firstLine < 0 ? 0 : screen.firstLine; k < gRoster.lineCount && k < ROSTER_LINES;
         ++k) {
        const RosterLine& line = gRoster.line[k];
        // A skipped line takes no row, so roster lines and screen rows can drift apart;
        // lastDrawnLine records the roster line for that reason.
        if (!CountsInList(line, screen.side)) continue;
        // The page counts as incomplete only when a further listable unit turns up after the 25th
        // row. Exactly 25 units therefore give no NEXT button.
        if (row == UNIT_LIST_ROWS) {
            screen.allDrawn = false;
            break;
        }
        DrawUnitRow(screen, line.unit, 68 + 14 * row);
        screen.lastDrawnLine = k;
        ++row;
    }
    gButtonStyle = ButtonStyleRec{};
    AddTextButtonAt(ID_ESCAPE, 215, 430, &gMenu, "%s", "EXIT");
    SetTooltip(ID_ESCAPE, "%s", "Exit this menu");
    if (screen.firstLine > 0) {
        AddTextButtonAt(1000, 280, 430, &gMenu, "%s", "FIRST");
        SetTooltip(1000, "%s", "First page of units");
    }
    if (!screen.allDrawn) {
        AddTextButtonAt(1001, 345, 430, &gMenu, "%s", "NEXT");
        SetTooltip(1001, "%s", "Next page of units");
    }
}

} // namespace

int RunUnitListScreen(int side, int selectable) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    ClearTooltips();
    gLeftMargin = 68;
    StopPaletteCycling();
    BuildFormationRoster(side);
    // This palette entry and the button width, which DrawUnitList changes, are shared with other
    // screens, so both are kept here and restored after the loop.
    const uint8_t keptMain = gColourTable[5][9];
    const int16_t keptWidth = gMinButtonWidth;
    gColourTable[5][9] = 79;
    UnitListScreen screen{side, selectable, 0, -1, true};
    int picked = -1;
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawUnitList, &screen);
        if (id == ID_ESCAPE) break;
        if (id >= UNIT_LIST_ID_BASE && id < UNIT_LIST_ID_BASE + MAX_UNITS) {
            const int u = id - UNIT_LIST_ID_BASE;
            // A click on a unit that may not be chosen is ignored and the screen stays open.
            if (selectable == 1 && gUnit[u].status <= UNIT_ROUTED) {
                picked = u;
                break;
            }
        } else if (id == 1000) {
            screen.firstLine = 0;
            redraw = true;
        } else if (id == 1001 && screen.lastDrawnLine >= 0) {
            // The new page starts with the last row of the old one, but no later than 25 lines
            // before the end. With 60 listable lines the pages start at 0, 24 and 35, since 48 is
            // pulled back to 35.
            int next = screen.lastDrawnLine;
            if (next > gRoster.lineCount - UNIT_LIST_ROWS) next = gRoster.lineCount - UNIT_LIST_ROWS;
            screen.firstLine = next > 0 ? next : 0;
            redraw = true;
        }
    }
    gColourTable[5][9] = keptMain;
    gMinButtonWidth = keptWidth;
    SelectFont(gDefaultFont);
    // An off-map unit can be clicked and does close the screen, but the caller gets -1 for it.
    if (picked >= gUnitCount || (picked >= 0 && gUnit[picked].offMapNow)) picked = -1;
    CloseMenu(&gMenu);
    return picked;
}
