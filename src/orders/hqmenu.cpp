// The Headquarters menu, the formation block and the unit row marks.
#include "orders/hqmenu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/mapdraw.h"
#include "battle/mapview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/unitcost.h"
#include "media/palette.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "orders/company.h"
#include "orders/orderstate.h"
#include "orders/unitlist.h"
#include "orders/waypoints.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "shell/mainmenu.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// The first unit of a formation, -1 when the link is not a unit slot.
int FirstUnitOf(int f) {
    // Checks both links, the formation index and the unit index stored in it, so callers need only
    // test for a negative result.
    if (!IsFormSlot(f)) return -1;
    const int u = gForm[f].firstUnit;
    return IsUnitSlot(u) ? u : -1;
}

// Classes whose buttons say "not available" (the strike fighter is excluded without saying so).
bool SaysNotAvailable(int unitClass) {
    return unitClass == 10 || unitClass == 44 || unitClass == 155 || unitClass == 156;
}

// A formation that takes no way-points, control change or current unit from the menu: one whose
// first unit is of an excluded class, or that has no first unit.
bool IsExcludedFormation(int f) {
    // A missing first unit is tested before its class is read, as -1 must not index gUnit.
    const int u = FirstUnitOf(f);
    return u < 0 || IsHqExcludedClass(gUnit[u].unitClass);
}

} // namespace

// Gives an empty string when the row or rank lies outside the table, so callers can print the
// result without a test.
const char* LeaderRank(const LeaderRec& leader) {
    if (leader.nationRow >= RANK_ROWS || leader.rank >= RANKS_PER_ROW) return "";
    return gRankNames[leader.nationRow][leader.rank];
}

bool IsHqExcludedClass(int unitClass) {
    // Class 223 is added here and not in SaysNotAvailable: its buttons keep their usual help text,
    // but RunHqAction still refuses the action.
    return SaysNotAvailable(unitClass) || unitClass == 223;
}

// Draws the damage and radio marks on the row given by gTextY, which the caller must set. Row and
// text colour are put back at the end, so the caller can go on with the same line.
void DrawUnitRowStatus(int u) {
    if (!IsUnitSlot(u)) return;
    const UnitRec& unit = gUnit[u];
    const int y = gTextY;
    const uint8_t kept = gTextColour;
    if (unit.status == UNIT_ABANDONED) {
        PrintTextAt(485, y, "%s", "AB");
    } else if (unit.status == UNIT_DESTROYED) {
        PrintTextAt(485, y, "%s", "KO");
    } else if (unit.speed == 0 && unit.moveClass != MOVE_FOOT) {
        // The tests run from the gravest state down and the first match is shown, so an immobile
        // unit with damage 12 reads IM and not 12. Foot units with speed 0 fall through to the
        // damage figures.
        PrintTextAt(485, y, "%s", "IM");
    } else if (unit.damage == 0) {
        PrintTextAt(485, y, "%s", "--");
    } else if (unit.damage < 10) {
        // A single digit gets a leading dash to fill two places: damage 7 prints as -7, damage 12
        // as 12.
        PrintTextAt(485, y, "-%d", unit.damage);
    } else {
        PrintTextAt(485, y, "%2d", unit.damage);
    }
    // Links above 2 count as 2. The link picks the colour of the radio mark: 11 for 2, 14 for 1
    // and 15 for 0.
    const int link = unit.chqLink > 2 ? 2 : unit.chqLink;
    gTextColour = (uint8_t)(link == 2 ? 11 : (link == 1 ? 14 : 15));
    PrintTextAt(465, y, "%s", unit.radio ? "R" : "*");
    gTextColour = kept;
    gTextY = (int16_t)y;
}

// The information column starts a clear pixel right of the leader buttons (x 96 to 275).
constexpr int HQ_INFO_X = 277;
// The information column ends two pixels before the unit column's markers at x 455.
constexpr int HQ_INFO_RIGHT = 452;

// Prints the information column from top to bottom, each block going on from the gTextY left by
// the one before. Returns the formation at which the list of commanded formations was cut, or -1
// when it was complete, the formation is no HQ or the index is invalid. firstListed is the index
// where that list starts, a negative one meaning 0. The font is restored; the pane, margin and
// text colour stay changed.
int DrawFormationInfo(int f, int firstListed) {
    if (!IsFormSlot(f)) return -1;
    const FormRec& form = gForm[f];
    gCurrentPane = PANE_SCREEN;
    gLeftMargin = HQ_INFO_X;
    gTextX = HQ_INFO_X;
    gTextY = 36;
    const uint8_t* keptFont = SelectFont(gTextFont);
    const bool hq = form.level == 1 || form.level == 3;
    const char* letters = GetFormationLetters(f);
    gTextColour = 14;
    PrintTextAtCursor(form.level == 1   ? "FORMATION %s (Company HQ)\n"
                      : form.level == 3 ? "FORMATION %s (Battle Group HQ)\n"
                                        : "FORMATION %s (Platoon)\n",
                      letters);
    gTextColour = 11;
    PrintTextAtCursor("%.15s\n", form.name);
    gTextColour = 13;
    PrintTextAtCursor("%s Controlled\n\n", gFormCon[f] ? "Computer" : "Human");
    if (form.reactionTurn != 0) {
        gTextColour = 118;
        const uint8_t* font = SelectFont(gZkFont6 != nullptr ? gZkFont6 : gTextFont);
        PrintTextAtCursor("Reaction Turn: %d\n\n", form.reactionTurn);
        SelectFont(font);
    }
    // Leaders are stored by unit index, so without a valid HQ unit there is no record to read and
    // the ratings are left out.
    if (!IsUnitSlot(form.hqUnit)) {
        gTextColour = 15;
        PrintTextAtCursor("%s", "<<Leader Dead!>>\n");
    } else {
        const LeaderRec& leader = gLeader[form.hqUnit];
        gTextColour = 242;
        // Cut at a whole letter clear of the unit column.
        char line[64];
        std::snprintf(line, sizeof line, "Leader   %s %.15s", LeaderRank(leader), leader.name);
        CutTextToWidth(line, HQ_INFO_RIGHT - HQ_INFO_X);
        PrintTextAtCursor("%s\n\n", line);
        gTextColour = 67;
        static const char* const kLinks[3] = {"None", "Radio", "Contact"};
        // The last decimal digit of chqLink holds the link, and the result is held to the three
        // names: 12 gives 2, Contact; 7 is also cut to 2; a negative remainder gives 0, None.
        const int link = form.chqLink % 10 > 2 ? 2 : (form.chqLink % 10 < 0 ? 0 : form.chqLink % 10);
        const struct {
            const char* label;
            // Rally is shown as what is left of it, the rating less the amount used; the other
            // three are the plain ratings.
            int value;
        } ratings[] = {{"Rally", (int)leader.rally - (int)leader.rallyUsed},
                       {"Infantry", leader.infCommand},
                       {"Artillery", leader.artCommand},
                       {"Armour", leader.armCommand}};
        const int y = gTextY;
        PrintTextAt(HQ_INFO_X, y, "%s", "CHQ Link");
        PrintTextAt(368, y, "%s\n", kLinks[link]);
        for (const auto& r : ratings) {
            // The row is kept because printing the label may move the text position, and the value
            // has to stand on the same line.
            const int row = gTextY;
            PrintTextAt(HQ_INFO_X, row, "%s", r.label);
            PrintTextAt(368, row, "%3d\n", r.value);
        }
    }
    gLeftMargin = HQ_INFO_X;
    PrintTextAt(368, gTextY, "%s", "\n\n");
    gTextColour = 15;
    PrintTextAt(HQ_INFO_X, gTextY, "%s", "UNITS\n\n");
    gTextColour = 13;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != f) continue;
        const int y = gTextY;
        PrintTextAt(266, y, "%s%d>  ", letters, unit.formPos);
        // Long tags push the name right; the name is cut at a whole letter before the status.
        char tag[16];
        std::snprintf(tag, sizeof tag, "%s%d>", letters, unit.formPos);
        // A tag 20 pixels wide ends at 286, so the name stays at 290 and may take 88 pixels. A tag
        // 30 pixels wide pushes it to 298 and leaves 80 before the status at 380.
        const int nameX = std::max(290, 266 + TextWidth(tag) + 2);
        char name[sizeof unit.name + 2];
        std::snprintf(name, sizeof name, "%-15.15s ", unit.name);
        CutTextToWidth(name, 380 - 2 - nameX);
        PrintTextAt(nameX, y, "%s", name);
        PrintTextAt(380, y, "%s \n", FormatStatusWord(u, 1));
    }
    PrintTextAt(272, gTextY, "%s", "\n");
    gTextColour = 40;
    int cut = -1;
    if (!hq) {
        // higherHq is a unit index, not a formation index. The company is the formation of that
        // unit, so both links are checked before anything is printed.
        const int h = form.higherHq;
        const int c = IsUnitSlot(h) ? gUnit[h].formation : -1;
        if (IsUnitSlot(h) && IsFormSlot(c)) {
            PrintTextAtCursor("Commanded by %s Company\n", GetFormationLetters(c));
            PrintTextAtCursor("%.15s\n", gForm[c].name);
            if (!IsUnitSlot(gForm[c].hqUnit)) {
                gTextColour = 15;
                PrintTextAtCursor("%s", "<<LEADER IS DEAD!>>\n");
            } else {
                const LeaderRec& leader = gLeader[gForm[c].hqUnit];
                PrintTextAtCursor("%s%d %.15s \n", GetFormationLetters(c), gUnit[h].formPos, gUnit[h].name);
                PrintTextAtCursor("%s %.15s\n", LeaderRank(leader), leader.name);
            }
        }
    } else {
        PrintTextAtCursor("%s", "Commands:\n");
        // The first unit's side takes precedence over the side stored in the formation, which
        // serves when there is no such unit.
        const int side = IsUnitSlot(form.firstUnit) ? gUnit[form.firstUnit].side : form.side;
        const int head = form.firstUnit < 0 ? 0 : form.firstUnit;
        for (int g = firstListed < 0 ? 0 : firstListed; g < MAX_FORMS; ++g) {
            const FormRec& sub = gForm[g];
            // The reverse of the higherHq link: a formation is commanded from here when its
            // higherHq is this formation's first unit. Levels above 1 are skipped, so platoons and
            // companies are listed and battle groups are not.
            if (!sub.inUse || sub.side != side || sub.higherHq != head || sub.level > 1) continue;
            // Stops the list above the buttons that DrawHeadquartersMenu places from y 340 down.
            // The formation at the cut is still printed, and its index is returned.
            if (gTextY > 316) {
                PrintTextAtCursor("%s - %.15s \n", GetFormationLetters(g), sub.name);
                PrintTextAtCursor("%s", "(+ more not listed)\n");
                cut = g;
                break;
            }
            PrintTextAtCursor("%s - %.15s\n", GetFormationLetters(g), sub.name);
        }
    }
    SelectFont(keptFont);
    return cut;
}

namespace {

// Row buttons carry a base plus an index: 4012 is the leader button of formation 12. The bases
// leave room for 1000 formations and 3000 units, and RunHqAction depends on the ranges not
// overlapping. The fixed buttons use small ids, 7 to 13.
enum {
    HQ_PAGE_FORMATIONS = 19, // a 20th formation starts the next page
    HQ_ROWS_END = 435,
    HQ_ROW_PITCH = 9, // the capitals' 8 inked rows and one clear row
    HQ_WAY_ID = 1000,
    HQ_TO_COMPUTER_ID = 2000,
    HQ_TO_HUMAN_ID = 3000,
    HQ_LEADER_ID = 4000,
    HQ_UNIT_ID = 5000,
    HQ_FIRST_ID = 8000,
    HQ_NEXT_ID = 8001,
};

// The state of one visit, shared by the drawing and RunHqAction. f is the formation shown, and the
// menu returns it at the end. pageStart is the lowest formation index listed, and pageEnd becomes
// the pageStart of the next page. onPage is filled by DrawUnitColumn and read by
// DrawFormationColumn, so that both columns show the same page.
struct HqMenu {
    int f;
    int pageStart = 0;
    int pageEnd = 0;
    bool more = false;
    uint8_t onPage[MAX_FORMS] = {};
    bool redraw = true;
    bool done = false;
};

// The one test for a roster line, used for drawing and for counting rows ahead; the two must agree
// or the page break would be misjudged.
bool ListsUnit(const RosterLine& line, int pageStart) {
    return IsUnitSlot(line.unit) && IsFormSlot(line.formation) && line.formation >= pageStart &&
           gUnit[line.unit].inUse && gUnit[line.unit].side == gOrdersSide;
}

// Walks the roster and opens a new block whenever the formation changes, so the lines of a
// formation have to stand together. Each block is checked against the space left before its first
// row is drawn. The walk sets onPage and more afresh, and sets pageEnd when it stops early.
void DrawUnitColumn(HqMenu& m) {
    std::memset(m.onPage, 0, sizeof m.onPage);
    m.more = false;
    int y = 35, current = -1, formations = 0;
    for (int k = 0; k < gRoster.lineCount && k < ROSTER_LINES; ++k) {
        const RosterLine& line = gRoster.line[k];
        if (!ListsUnit(line, m.pageStart)) continue;
        if (line.formation != current) {
            // The first formation of a page is drawn without the checks, so a page holds at least
            // one when there are units to list.
            if (current >= 0) {
                int rows = 0;
                for (int j = k; j < gRoster.lineCount && j < ROSTER_LINES; ++j)
                    if (gRoster.line[j].formation == line.formation &&
                        ListsUnit(gRoster.line[j], m.pageStart))
                        ++rows;
                // Counting the rows first keeps a formation from being split between pages. At y
                // 380, five rows end at 380 + 3 + 45 = 428 and fit; six end at 437, past 435, and
                // the page ends here.
                if (y + 3 + HQ_ROW_PITCH * rows > HQ_ROWS_END) {
                    m.pageEnd = line.formation - 1;
                    m.more = true;
                    break;
                }
                // The formation column needs 20 pixels for each row from y 40, so 19 rows end at
                // 420, while the unit column alone could hold more short formations.
                if (formations == HQ_PAGE_FORMATIONS) {
                    m.pageEnd = line.formation;
                    m.more = true;
                    break;
                }
                y += 3;
            }
            current = line.formation;
            m.onPage[current] = 1;
            ++formations;
        }
        const int u = line.unit;
        const UnitRec& unit = gUnit[u];
        // The first unit of the formation carries the letter of its level, the others a dash.
        // Levels above 3 are shown as 0 to stay inside the table.
        if (gForm[current].firstUnit == u) {
            static const struct {
                const char* mark;
                int colour;
            } kLevels[4] = {{"P", 118}, {"C", 14}, {"B", 243}, {"H", 15}};
            const int level = gForm[current].level <= 3 ? gForm[current].level : 0;
            gTextColour = (uint8_t)kLevels[level].colour;
            PrintTextAt(455, y, "%s", kLevels[level].mark);
        } else {
            gTextColour = 11;
            PrintTextAt(475, y, "%s", "-");
        }
        // Sets the row for DrawUnitRowStatus again, as printing the mark may have moved it.
        gTextY = (int16_t)y;
        DrawUnitRowStatus(u);
        const char* letters = GetFormationLetters(current);
        // The label is cut at a whole letter so that the button ends inside the 640-pixel area.
        char label[40];
        // Core units, and all units while gCampNum is 0, have a plain tag. Otherwise the letters
        // are followed by x when auxMark is set and by s when it is not.
        if (unit.isCore || gCampNum == 0)
            std::snprintf(label, sizeof label, "%s> %.15s", letters, unit.name);
        else
            std::snprintf(label, sizeof label, unit.auxMark ? "%sx> %.15s" : "%ss> %.15s", letters,
                          unit.name);
        // Leaves 134 pixels for the label, from the button's x of 505 up to the edge at 640.
        CutTextToWidth(label, 640 - 505 - 1);
        AddTextButtonAt(HQ_UNIT_ID + u, 505, y, &gMenu, "%s\n", label);
        // Each row's button answers only its own row, so a click never reaches the row below.
        if (ButtonRec* b = FindButton(&gMenu, HQ_UNIT_ID + u); b != nullptr && b->y2 > b->y1 + HQ_ROW_PITCH)
            b->y2 = (int16_t)(b->y1 + HQ_ROW_PITCH);
        y += HQ_ROW_PITCH;
    }
    if (m.pageStart > 0) {
        AddTextButtonAt(HQ_FIRST_ID, 540, 445, &gMenu, "%s", "First\n");
        SetTooltip(HQ_FIRST_ID, "%s", "Back to the first unit.");
    }
    if (m.more) {
        AddTextButtonAt(HQ_NEXT_ID, 488, 445, &gMenu, "%s", "Next\n");
        SetTooltip(HQ_NEXT_ID, "%s", "Start with the next formation.");
    }
}

// Draws the way-point, control and leader buttons for the formations of the page. It needs onPage
// from DrawUnitColumn and newbut.shp as the selected shape file, both prepared by
// DrawHeadquartersMenu.
void DrawFormationColumn(const HqMenu& m) {
    const uint8_t* newbut = gCurrentShape;
    int y = 40;
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        const int u = FirstUnitOf(f);
        // A formation whose first unit is missing or in a state beyond routed gets no buttons,
        // though its units may stand in the unit column. y does not move for it, so the rows close
        // up.
        if (!form.inUse || form.side != gOrdersSide || !m.onPage[f] || u < 0 || !gUnit[u].inUse ||
            gUnit[u].status > UNIT_ROUTED)
            continue;
        const bool unavailable = SaysNotAvailable(gUnit[u].unitClass);
        AddButtonWithKey(&gMenu, HQ_WAY_ID + f, 35, y, newbut, 510, 'w', "%s", "");
        SetTooltip(HQ_WAY_ID + f, "%s", unavailable ? "not available" : "Set Movement Way-Points");
        // One of the two ids is added, named for the state the click leads to: a human formation
        // offers the switch to the computer and the reverse.
        if (gFormCon[f] == 0) {
            AddButtonWithKey(&gMenu, HQ_TO_COMPUTER_ID + f, 57, y, newbut, 515, 'h', "%s", "");
            SetTooltip(HQ_TO_COMPUTER_ID + f, "%s",
                       unavailable ? "not available" : "Toggle to Computer Control\n");
        } else {
            AddButtonWithKey(&gMenu, HQ_TO_HUMAN_ID + f, 57, y, newbut, 520, 'c', "%s", "");
            SetTooltip(HQ_TO_HUMAN_ID + f, "%s", unavailable ? "not available" : "Toggle to Human Control\n");
        }
        // The letters in the colour of the formation's level; the level's name would lie under the
        // leader's button, and the information column names it.
        gTextColour = form.level == 1   ? 14
                      : form.level == 2 ? 243
                      : form.level == 3 ? 15
                      : form.level == 0 ? 118
                                        : 11;
        PrintTextAt(80, y + 6, "%s>", GetFormationLetters(f));
        const LeaderRec& leader = gLeader[u];
        // The label is cut at a whole letter inside the button (it stands 6 pixels in from either side).
        gButtonStyle = ButtonStyleRec{1, 0, 0, 1, 6, 3, nullptr};
        char label[48];
        std::snprintf(label, sizeof label, " %s %.15s", LeaderRank(leader), leader.name);
        // The upper 16 bits of the frame size are used as the width. A button 180 pixels wide
        // leaves 180 - 12 = 168 for the text.
        CutTextToWidth(label, int(ShapeFrameSize(gMenuButtonShape1, 40) >> 16) - 2 * 6);
        AddButton(&gMenu, HQ_LEADER_ID + f, 96, y + 3, gMenuButtonShape1, 40, "%s", label);
        gButtonStyle = ButtonStyleRec{};
        if (unavailable) SetTooltip(HQ_LEADER_ID + f, "%s", "not available");
        y += 20;
    }
}

// Draws the whole menu anew. The order matters: the roster is built before DrawUnitColumn walks
// it, and that column fills onPage before DrawFormationColumn reads it. The shape file is switched
// in between, since the two columns use different ones.
void DrawHeadquartersMenu(HqMenu& m) {
    ClearActiveMenus();
    ClearTooltips(); // only the buttons of this drawing keep a help text
    SetActiveMenu(&gMenu);
    StopPaletteCycling();
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    gCurrentPane = PANE_SCREEN;
    // On a larger screen the battle screen's panels would show around the menu.
    if (gScreenWidth > 640 || gScreenHeight > 480) ClearScreen(0);
    DrawScreenShape("BIGLCD7.SHP");
    gTextBackground = -1;
    OpenMenu(&gMenu, 210, 25, -1, "");
    SetActiveMenu(&gMenu);
    gCurrentFormation = (int16_t)m.f;
    const int first = FirstUnitOf(m.f);
    // Takes the side from the location record of the formation's first unit, and falls back on the
    // side giving orders when there is no such unit or the record holds neither 0 nor 1.
    const int side = first >= 0 && IsLocSlot(first) && (gLoc[first].side == 0 || gLoc[first].side == 1)
                         ? gLoc[first].side
                         : gOrdersSide;
    BuildFormationRoster(side);
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    SelectShapeFile("batbut.shp");
    gLeftMargin = 468;
    gMinButtonWidth = 0; // the rows and the paging buttons are laid out by their own widths
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, SetColourScheme2};
    DrawUnitColumn(m);
    SetDefaultColours();
    gButtonStyle = ButtonStyleRec{};
    gTextColour = 11;
    SelectShapeFile("newbut.shp");
    if (first >= 0 && IsLocSlot(first)) {
        gCursorX = gLoc[first].x;
        gCursorY = gLoc[first].y;
    }
    // The result is not used, so this menu shows the commanded formations from the start and does
    // not page through them.
    DrawFormationInfo(m.f, -1);
    gTextColour = 10;
    if (gInEditor) {
        AddButton(&gMenu, 9, 268, 380, gMenuButtonShape1, 40, "%s", "FIX CMD");
        SetTooltip(9, "%s", "fix cmd level ID (old scenarios)");
        AddButton(&gMenu, 8, 268, 400, gMenuButtonShape1, 40, "%s", "REACTION");
        SetTooltip(8, "%s", "Set the AI defenders Reaction Turn\n");
    }
    AddButton(&gMenu, 10, 268, 340, gMenuButtonShape1, 40, "%s", "Show Company Details");
    SetTooltip(10, "%s", "Show this company's organisational detail");
    AddButton(&gMenu, 12, 268, 360, gMenuButtonShape1, 40, "%s", "Show/Hide Formation IDs");
    SetTooltip(12, "%s", "Show or hide the organisational detail labels on the troops");
    // Fixing the leader and the force totals are offered on turn 0 alone.
    if (gScenario.turn == 0) {
        AddButton(&gMenu, 13, 268, 380, gMenuButtonShape1, 40, "%s", "Fix Formation Leader");
        SetTooltip(13, "%s", "If the formation leader is currently not unit 0 of the platoon - make it so");
        gTextColour = 13;
        PrintTextAt(225, 445, "Units : %d", CountUnits(gOrdersSide));
        PrintTextAt(125, 445, "Formations : %d", CountFormations(gOrdersSide));
        PrintTextAt(299, 445, "FORCE VALUE %d", (int)ComputeForceValue(gOrdersSide, 0));
    }
    gTextColour = 10;
    AddButton(&gMenu, 7, 299, 420, gMenuButtonShape1, 5, "%s", "EXIT");
    DrawFormationColumn(m);
    PresentFrame();
    m.redraw = false;
}

// Carries out one button. Row buttons first make their formation the shown one, then act if it is
// not excluded, so a click on an excluded formation still changes the information column. Most
// branches ask for a redraw instead of drawing themselves.
void RunHqAction(HqMenu& m, int id) {
    if (id == 7 || id == ID_ESCAPE) {
        m.done = true;
    } else if (id == 8) {
        const int answer =
            PromptNumber(4, "Enter AI Reaction Turn (99=AI decides, 98=AI will never react) : ");
        // Esc keeps the turn; any other answer is held to the byte's range.
        if (answer != -9999)
            gForm[m.f].reactionTurn = (uint8_t)(answer < 0 ? 0 : (answer > 255 ? 255 : answer));
        m.redraw = true;
    } else if (id == 9) {
        const int answer = PromptNumber(4, "Enter correct level (0=Plt 1=Co 3=BGHQ) :");
        // Other answers, an aborted prompt among them, leave the level as it was.
        if (answer == 0 || answer == 1 || answer == 3) gForm[m.f].level = (uint8_t)answer;
        m.redraw = true;
    } else if (id == 10) {
        gTextBackground = -1;
        // Map information is on while the company page runs and off again for the menu: at 0,
        // ShowMapHoverInfo prints no hex or unit on the help line.
        gMapInfoOn = 1;
        ClearClicks();
        ClearActiveMenus();
        const int first = FirstUnitOf(m.f);
        ShowCompanyStructure(m.f, first >= 0 ? gUnit[first].side : gOrdersSide);
        gMapInfoOn = 0;
        m.redraw = true;
    } else if (id == 12) {
        // Asks for no redraw, as the menu's own drawing does not read this flag.
        gShowUnitLabels = gShowUnitLabels ? 0 : 1;
    } else if (id == 13) {
        FixFormationLeader(m.f);
        m.redraw = true;
    } else if (id == HQ_FIRST_ID) {
        m.pageStart = 0;
        m.redraw = true;
    } else if (id == HQ_NEXT_ID) {
        m.pageStart = m.pageEnd;
        m.redraw = true;
    } else if (id >= HQ_WAY_ID && id < HQ_WAY_ID + MAX_FORMS) {
        m.f = id - HQ_WAY_ID;
        if (!IsExcludedFormation(m.f)) {
            gMapInfoOn = 1;
            RunWayPointsScreen(m.f);
            gMapInfoOn = 0;
        }
        m.redraw = true;
    } else if (id >= HQ_TO_COMPUTER_ID && id < HQ_TO_HUMAN_ID + MAX_FORMS) {
        // One branch serves both directions: id 2005 sets gFormCon[5] to 1, and 3005 sets it to 0.
        const bool toComputer = id < HQ_TO_COMPUTER_ID + MAX_FORMS;
        m.f = id - (toComputer ? HQ_TO_COMPUTER_ID : HQ_TO_HUMAN_ID);
        if (m.f < MAX_FORMS && !IsExcludedFormation(m.f)) gFormCon[m.f] = toComputer ? 1 : 0;
        m.redraw = true;
    } else if (id >= HQ_LEADER_ID && id < HQ_LEADER_ID + MAX_FORMS) {
        m.f = id - HQ_LEADER_ID;
        if (!IsExcludedFormation(m.f)) gCurrentUnit = (int16_t)FirstUnitOf(m.f);
        m.redraw = true;
    } else if (id >= HQ_UNIT_ID && id < HQ_UNIT_ID + MAX_UNITS) {
        const int u = id - HQ_UNIT_ID;
        // A unit without a valid formation leaves the shown one as it is, but can still become the
        // current unit.
        if (IsFormSlot(gUnit[u].formation)) m.f = gUnit[u].formation;
        if (!IsHqExcludedClass(gUnit[u].unitClass)) gCurrentUnit = (int16_t)u;
        m.redraw = true;
    }
}

} // namespace

// Runs the menu until EXIT or Esc and returns the formation last shown; the unit picked by the
// player is left in gCurrentUnit. With an invalid formation no menu opens: the side's first unit
// becomes current and its formation is returned, or 0 when it has none.
int RunHeadquartersMenu(int formation) {
    if (!IsFormSlot(formation)) {
        const int u = FirstSideUnit(gOrdersSide);
        gCurrentUnit = (int16_t)u;
        return u >= 0 && IsFormSlot(gUnit[u].formation) ? gUnit[u].formation : 0;
    }
    ClearActiveMenus();
    gMapInfoOn = 0;
    ClearTooltips();
    // Stays -1 when the player leaves without picking a leader or unit.
    gCurrentUnit = -1;
    if (IsSide(gOrdersSide)) LoadOobFile(gScenario.nation[gOrdersSide]);
    const int16_t keptWidth = gMinButtonWidth;
    HqMenu m;
    m.f = formation;
    while (!m.done) {
        PumpMessages();
        SleepMs(5);
        if (m.redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            DrawHeadquartersMenu(m);
        }
        // Set on every pass because a redraw clears the tooltips and gives EXIT none of its own.
        SetTooltip(7, "%s", "Quit the HQ Menu\n");
        const int id = PollMenus(1);
        ShowHoverHelp(0, 0);
        if (id > 0) RunHqAction(m, id);
        PresentFrame();
    }
    // Undoes what the menu changed for its own use: the text background, the map information
    // switched off at the start and the button width, which the drawing sets to 0.
    gTextBackground = 0;
    gMapInfoOn = 1;
    gCurrentPane = PANE_SCREEN;
    gMinButtonWidth = keptWidth;
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    return m.f;
}
