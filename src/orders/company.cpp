// The company structure and cross-attachment pages.
#include "orders/company.h"

#include <algorithm>
#include <cstdio>

#include "battle/flowstate.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "media/palette.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "orders/hqmenu.h"
#include "orders/unitlist.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "shell/mainmenu.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Button ids. The list rows take LIST_ID up to LIST_ID + LIST_SIZE - 1, 100 to 129, so they stay
// clear of the fixed buttons from 900. LIST_END_Y is the lowest y at which another row may still
// start.
enum {
    LIST_ID = 100,
    LIST_SIZE = 30,
    EXIT_ID = 900,
    FIRST_PAGE_ID = 901,
    NEXT_PAGE_ID = 902,
    ACT_ID = 903,
    LIST_END_Y = 375,
};

// State both pages keep from one redraw to the next. pageStart and lastShown are formation
// numbers, while selected is an index into entries, or -1 for none; entries turns a row back into
// its formation.
struct ListPage {
    int pageStart = 0;
    int lastShown = -1;
    bool full = false;
    int entries[LIST_SIZE] = {};
    int count = 0;
    int selected = -1;
    bool redraw = true;
};

// The tag of a unit line: letters and position, then "x" for an auxiliary and "s" for a support
// unit outside the campaign core.
const char* TagSuffix(const UnitRec& unit) {
    return unit.isCore ? "" : (unit.auxMark ? "x" : "s");
}

// Leader records are indexed by unit number, so a formation's commander is the record of its HQ
// unit. Null means there is no valid HQ unit, and the pages then print the commander as dead.
const LeaderRec* LeaderOf(int f) {
    return IsFormSlot(f) && IsUnitSlot(gForm[f].hqUnit) ? &gLeader[gForm[f].hqUnit] : nullptr;
}

// Must run again after a nested page returns, because LeavePage there has cleared the active
// menus.
void EnterPage() {
    ClearActiveMenus();
    gMapInfoOn = 0;
    gHoverPictureOn = 0;
    gHoverCardOn = 0;
    ClearClicks();
    StopPaletteCycling();
}

// Runs at each redraw: the background is drawn anew and the menu opened again, so the callers add
// their buttons afterwards. It also zeroes gMinButtonWidth, which is why ShowCompanyStructure
// saves that value first.
void OpenPage() {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetActiveMenu(&gMenu);
    ClearTooltips();
    SelectShapeFile("battle.shp");
    gCurrentPane = PANE_SCREEN;
    DrawScreenShape("BIGLCD7.SHP");
    gTextBackground = -1;
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    OpenMenu(&gMenu, 110, 330, -1, "");
    SetActiveMenu(&gMenu);
    gMinButtonWidth = 0;
}

void LeavePage() {
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    gCurrentPane = PANE_SCREEN;
}

// The right edge of the page's pane in the screen's picture, and the gap kept between two texts.
constexpr int kPageRight = 618;
// Added after a text by EndOf and taken off before a column by PrintCutAt. A text 120 wide drawn
// at 50 ends at 50 + 120 + 3 = 173.
constexpr int kGap = 3;

// The column where a text drawn at x ends, a gap after its last letter.
int EndOf(int x, const char* text) {
    return x + TextWidth(text) + kGap;
}

// The unit's header at (x, y), the trail ending its line; where the text before it (ending at
// after) or the pane's edge leaves no room, on the line below, as far right as it fits.
void PrintUnitHeader(int x, int y, int after, int u, const char* trail) {
    if (!IsUnitSlot(u)) return;
    const UnitRec& unit = gUnit[u];
    char header[64];
    std::snprintf(header, sizeof header, "Unit: %s%d%s %.15s", GetFormationLetters(unit.formation),
                  unit.formPos, TagSuffix(unit), unit.name);
    const int width = TextWidth(header);
    // Either clash moves the header down one line, but x changes only for the pane's edge. At x
    // 460 a header 170 wide would end at 630, past 618, so it goes one line down at x 448. The
    // trail is not measured.
    if (x < after || x + width > kPageRight) {
        y += FontCharHeight(gFont);
        if (x + width > kPageRight) x = kPageRight - width;
    }
    PrintTextAt(x, y, "%s %s", header, trail);
}

// "Commander : rank name" at x, or a gap after the text before it (ending at after); answers
// where it ends.
int PrintCommander(int x, int y, int after, const LeaderRec* leader, const char* dead) {
    char text[64];
    if (leader != nullptr)
        std::snprintf(text, sizeof text, "Commander : %s %.15s", LeaderRank(*leader), leader->name);
    else
        std::snprintf(text, sizeof text, "%s", dead);
    // Here the text gives way to the right on the same line, unlike the unit header, which drops a
    // line. The end returned counts this shift, so the header printed next can be tested against
    // it.
    if (x < after) x = after;
    PrintTextAt(x, y, "%s\n", text);
    return EndOf(x, text);
}

// The text at x, cut at a whole letter to end a gap before the column right.
void PrintCutAt(int x, int y, int right, const char* text) {
    // The cutting works on a local copy, so the caller's text stays whole. From x 270 to a column
    // at 400 the text may be 400 - 3 - 270 = 127 wide.
    char cut[64];
    std::snprintf(cut, sizeof cut, "%s", text);
    CutTextToWidth(cut, right - kGap - x);
    PrintTextAt(x, y, "%s", cut);
}

// The list of formations that pass the filter from the page start on, as buttons from y; the list
// starts again once from formation 0 when the page start shows none. Answers the y after it.
int DrawList(ListPage& page, int y, bool (*passes)(int f, const void* context), const void* context,
             const char* labelFormat, const char* tooltipFormat) {
    page.count = 0;
    page.full = false;
    // The second pass serves a page start past the last match, as when Next Page follows a list
    // that ended exactly at the bottom. It is skipped when the page start was already 0, since the
    // search would find nothing again.
    for (int pass = 0; pass < 2 && page.count == 0; ++pass) {
        const int from = pass == 0 ? page.pageStart : 0;
        if (pass == 1 && from == page.pageStart) break;
        for (int f = from; f < MAX_FORMS && page.count < LIST_SIZE; ++f) {
            if (!gForm[f].inUse || !passes(f, context)) continue;
            const int id = LIST_ID + page.count;
            // The button id and the index in entries come from the same count, so id 103 stands
            // for entries[3]. The page loops rely on this to turn a click into a formation.
            page.entries[page.count++] = f;
            gButtonStyle = ButtonStyleRec{1, 1, 0, 1, 0, 0, SetColourScheme2};
            AddButton(&gMenu, id, 24, y, gMenuButtonShape1, 10, labelFormat, GetFormationLetters(f),
                      gForm[f].name);
            gButtonStyle = ButtonStyleRec{};
            SetTooltip(id, tooltipFormat, GetFormationLetters(f));
            page.lastShown = f;
            y += 15;
            // Tested after the step down, so the row that crosses the limit is the last one.
            // Starting at 86, rows stand at 86, 101 and so on to 371; the next y, 386, is past
            // 375, which makes 20 rows.
            if (y > LIST_END_Y) {
                page.full = true;
                break;
            }
        }
    }
    // With no selection the first row is chosen, and an index beyond a list that has become
    // shorter falls back to it too. An empty list leaves -1, which the callers test before they
    // use entries.
    if (page.selected < 0 && page.count > 0) page.selected = 0;
    if (page.selected >= page.count) page.selected = page.count > 0 ? 0 : -1;
    return y;
}

void DrawPaging(const ListPage& page, int y, const char* exitLabel) {
    AddButton(&gMenu, EXIT_ID, 85, 420, gCurrentShape, 8, "%s", exitLabel);
    SetTooltip(EXIT_ID, "%s", "Exit this screen [Esc]");
    // The paging buttons appear only when the list filled its column; they go just below the last
    // row, at the y that DrawList returned.
    if (!page.full) return;
    AddButton(&gMenu, FIRST_PAGE_ID, 24, y, gMenuButtonShape1, 10, "%s", "First Page");
    SetTooltip(FIRST_PAGE_ID, "%s", "Move to first page of platoons listing");
    AddButton(&gMenu, NEXT_PAGE_ID, 24, y + 15, gMenuButtonShape1, 10, "%s", "Next Page");
    SetTooltip(NEXT_PAGE_ID, "%s", "Move to next page of platoons listing");
}

// Works by button id, so it must come after DrawList has added the rows and settled the selection.
void MarkSelected(const ListPage& page) {
    if (page.selected < 0) return;
    SetButtonState(&gMenu, LIST_ID + page.selected, BUTTON_STATE_PRESSED);
    SetButtonLocked(&gMenu, LIST_ID + page.selected, 1);
    RedrawButton(&gMenu, LIST_ID + page.selected, 0);
}

// Paging buttons; true when the id was one of them (the selection is dropped).
bool RunPaging(ListPage& page, int id) {
    if (id == FIRST_PAGE_ID) {
        page.pageStart = 0;
    } else if (id == NEXT_PAGE_ID) {
        // The next page begins at the formation after the last one shown: after 41 it starts at
        // 42. Past the end of the table it wraps to 0.
        page.pageStart = page.lastShown + 1 >= MAX_FORMS ? 0 : page.lastShown + 1;
    } else {
        return false;
    }
    // An index into the old page means nothing on the new one; with -1, DrawList picks the first
    // row there.
    page.selected = -1;
    page.redraw = true;
    return true;
}

// One unit line of a platoon: tag, name, status word and leader at the columns given.
void PrintUnitLine(int u, int highlight, int tagX, const char* tagFormat, int nameX, int statusX, int leaderX,
                   int abandonedBreakX) {
    // The row is taken from gTextY at the start and gTextY is moved on at the end, so calls in a
    // loop stack the lines. A negative nameX joins the name to the tag instead of giving it a
    // column.
    const UnitRec& unit = gUnit[u];
    const int y = gTextY;
    const int colour = u == highlight ? 11 : 40;
    gTextColour = (uint8_t)colour;
    char tag[24];
    std::snprintf(tag, sizeof tag, tagFormat, GetFormationLetters(unit.formation), unit.formPos,
                  TagSuffix(unit));
    // Each text is cut at a whole letter before the column that follows it; a long tag pushes
    // the name right.
    char text[48];
    if (nameX < 0) {
        std::snprintf(text, sizeof text, "%s %.15s", tag, unit.name);
        PrintCutAt(tagX, y, statusX, text);
    } else {
        PrintTextAt(tagX, y, "%s", tag);
        std::snprintf(text, sizeof text, "%.15s", unit.name);
        // The name starts at its column or after the tag, whichever is further right. With nameX
        // 80, a tag at 50 that is 40 wide ends at 93, so the name starts at 93.
        PrintCutAt(std::max(nameX, EndOf(tagX, tag)), y, statusX, text);
    }
    // Relies on the order of the status values: those below UNIT_ABANDONED get a status cut to its
    // column and a leader, the others a status alone in colour 15.
    if (unit.status < UNIT_ABANDONED) {
        if (unit.status != UNIT_READY) gTextColour = 14;
        PrintCutAt(statusX, y, leaderX, FormatStatusWord(u, 1));
        const LeaderRec& leader = gLeader[u];
        if (unit.leader >= 0 && leader.name[0] != 0) {
            gTextColour = (uint8_t)colour;
            std::snprintf(text, sizeof text, "%s %.15s", LeaderRank(leader), leader.name);
            // Adding kGap cancels the gap PrintCutAt takes off, so the leader's name may run right
            // up to the pane's edge.
            PrintCutAt(leaderX, y, kPageRight + kGap, text);
        }
        PrintTextAt(570, y, "%s", "\n");
    } else {
        gTextColour = 15;
        PrintTextAt(statusX, y, "%s", FormatStatusWord(u, 1));
        PrintTextAt(abandonedBreakX, y, "%s", "\n");
    }
    // Guarantees at least one line of advance, so the next unit cannot print over this one when
    // the text calls left gTextY at or above y.
    gTextY = (int16_t)(gTextY > y ? gTextY : y + FontCharHeight(gFont));
}

struct CompanyContext {
    int hq; // the company's HQ unit
    int side;
};

// higherHq holds a unit number, not a formation number, so it is compared with the company's HQ
// unit. DrawList has already skipped unused formations.
bool IsCommandedPlatoon(int f, const void* context) {
    const CompanyContext& c = *static_cast<const CompanyContext*>(context);
    return gForm[f].side == c.side && gForm[f].level == 0 && gForm[f].higherHq == c.hq;
}

// Draws from top to bottom: company heading, the company's own units, then the platoon list, whose
// start follows from where the unit lines ended. Details of the selected platoon come last,
// because DrawList is what settles the selection.
void DrawCompanyStructure(ListPage& page, int company, int hq, int side) {
    OpenPage();
    const FormRec& form = gForm[company];
    const char* letters = GetFormationLetters(company);
    gTextColour = 240;
    if (form.level == 3)
        PrintTextAt(50, 37, "STRUCTURE OF BATTLE GROUP HQ (%s COMPANY)", letters);
    else
        PrintTextAt(50, 37, "STRUCTURE OF %s COMPANY", letters);
    if (IsUnitSlot(hq) && gUnit[hq].isCore) PrintTextAt(400, 37, "%s", "CORE");
    gTextColour = 11;
    char name[40];
    std::snprintf(name, sizeof name, "Company Name : %.15s", form.name);
    PrintTextAt(50, 55, "%s\n", name);
    const LeaderRec* commander = LeaderOf(company);
    if (commander == nullptr) gTextColour = 15;
    const int after = PrintCommander(250, 55, EndOf(50, name), commander, "Commander : DEAD!");
    gTextColour = 11;
    PrintUnitHeader(460, 55, after, hq, "\n");
    gTextColour = 13;
    gLeftMargin = 50;
    PrintTextAt(50, 66, "%s", "HQ Platoon\n");
    for (int u = 0; u < UnitLoopCount(); ++u)
        if (gUnit[u].inUse && gUnit[u].formation == company)
            PrintUnitLine(u, hq, 50, "%s%d%s>", 80, 180, 280, 180);
    const CompanyContext context{hq, side};
    const int end = DrawList(page, gTextY + 20, IsCommandedPlatoon, &context, " %s Platoon - %.15s",
                             "Show details of %s platoon");
    DrawPaging(page, end, "EXIT");
    if (page.selected >= 0) {
        MarkSelected(page);
        const int p = page.entries[page.selected];
        // Cross-attaching is offered at turn 0 or in the editor; otherwise the button is not
        // added, so its id cannot come from this menu.
        if (gScenario.turn == 0 || gInEditor) {
            AddButton(&gMenu, ACT_ID, 350, 435, gMenuButtonShape1, 10, "%s", "Cross-Attach Platoon");
            SetTooltip(ACT_ID, "%s", "Place this platoon under a different Company Commander");
        }
        // With -1 no unit line matches the highlight and the platoon is not marked CORE.
        const int first = IsUnitSlot(gForm[p].firstUnit) ? gForm[p].firstUnit : -1;
        gTextColour = 118;
        PrintTextAt(290, 157,
                    first >= 0 && gUnit[first].isCore ? "%s Platoon - %.15s CORE" : "%s Platoon - %.15s",
                    GetFormationLetters(p), gForm[p].name);
        const LeaderRec* leader = LeaderOf(p);
        gTextColour = leader != nullptr ? 14 : 15;
        const int commanderEnd = PrintCommander(290, 170, 0, leader, "Commander is Dead!");
        gTextColour = 14;
        gLeftMargin = 270;
        PrintUnitHeader(450, 170, commanderEnd, first, "\n\n");
        for (int u = 0; u < UnitLoopCount(); ++u)
            if (gUnit[u].inUse && gUnit[u].formation == p)
                PrintUnitLine(u, first, 270, "%s%d%s>", -1, 400, 490, 450);
    }
    gLeftMargin = 0;
    RefreshScreenForPane(PANE_SCREEN);
    page.redraw = false;
}

} // namespace

// Runs the page until Exit or Esc. Clicks only change the ListPage and ask for a redraw; the
// drawing then rebuilds the whole screen and menu from it. Levels 1 and 3 are shown as they are,
// other levels through the company of their higher HQ.
void ShowCompanyStructure(int formation, int side) {
    if (!IsFormSlot(formation)) return;
    int company = formation, hq = gForm[formation].firstUnit;
    if (gForm[formation].level != 1 && gForm[formation].level != 3) {
        // A platoon shows its company; one under no company is shown as a company of its own.
        hq = gForm[formation].higherHq;
        if (IsUnitSlot(hq) && IsFormSlot(gUnit[hq].formation))
            company = gUnit[hq].formation;
        else
            hq = gForm[formation].firstUnit;
    }
    EnterPage();
    const int16_t keptWidth = gMinButtonWidth;
    ListPage page;
    for (;;) {
        PumpMessages();
        SleepMs(5);
        if (page.redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            DrawCompanyStructure(page, company, hq, side);
        }
        const int id = PollMenus(1);
        ShowHoverHelp(0, 0);
        PresentFrame();
        if (id == EXIT_ID || id == ID_ESCAPE) break;
        // Tested against the rows now shown, so entries is never read past its filled part.
        if (id >= LIST_ID && id < LIST_ID + page.count) {
            page.selected = id - LIST_ID;
            page.redraw = true;
        } else if (RunPaging(page, id)) {
        } else if (id == ACT_ID && page.selected >= 0) {
            const int p = page.entries[page.selected];
            // The present company is passed as the one to leave out of the offer. An answer of 0
            // drops the selection, since the platoon may have left this list; after CANCEL, which
            // answers 1, it stays selected.
            if (CrossAttachPlatoon(p, gForm[p].firstUnit, company, side) == 0) page.selected = -1;
            EnterPage();
            page.redraw = true;
        }
    }
    gMinButtonWidth = keptWidth;
    LeavePage();
}

namespace {

struct AttachContext {
    int excluded;
    int side;
    bool core;
};

// Accepts formations of the same side with a level other than 0, except the excluded one. A core
// platoon is offered only companies whose first unit is core; a support platoon is offered both
// kinds.
bool IsOfferedCompany(int f, const void* context) {
    const AttachContext& c = *static_cast<const AttachContext*>(context);
    if (f == c.excluded || gForm[f].side != c.side || gForm[f].level == 0) return false;
    const int first = gForm[f].firstUnit;
    return !c.core || (IsUnitSlot(first) && gUnit[first].isCore);
}

void DrawCrossAttach(ListPage& page, int platoon, int unit, const AttachContext& context) {
    OpenPage();
    gTextColour = 240;
    PrintTextAt(50, 37,
                context.core ? "Cross Attaching Core Platoon %s" : "Cross Attaching Support Platoon %s",
                GetFormationLetters(platoon));
    gTextColour = 11;
    char name[40];
    std::snprintf(name, sizeof name, "Platoon Name : %.15s", gForm[platoon].name);
    PrintTextAt(50, 55, "%s\n", name);
    const int after = PrintCommander(250, 55, EndOf(50, name), LeaderOf(platoon), "Commander : DEAD!");
    PrintUnitHeader(460, 55, after, unit, "\n");
    const int end = DrawList(page, 66 + 20, IsOfferedCompany, &context, " %s Co - %.15s",
                             "Place under Command of %s Company HQ");
    DrawPaging(page, end, "CANCEL");
    if (page.selected >= 0) {
        MarkSelected(page);
        const int k = page.entries[page.selected];
        AddButton(&gMenu, ACT_ID, 350, 435, gMenuButtonShape1, 10, "%s", "Assign to this CHQ");
        SetTooltip(ACT_ID, "%s", "Assign this platoon to this Company");
        const int first = gForm[k].firstUnit;
        gTextColour = 118;
        PrintTextAt(290, 157,
                    IsUnitSlot(first) && gUnit[first].isCore ? "%s Co - %.15s CORE \n" : "%s Co - %.15s \n",
                    GetFormationLetters(k), gForm[k].name);
        gTextColour = 14;
        if (const LeaderRec* leader = LeaderOf(k))
            PrintTextAt(290, 170, "Commander : %s %.15s\n", LeaderRank(*leader), leader->name);
        else
            PrintTextAt(290, 170, "%s", "Commander : DEAD!\n");
    }
    RefreshScreenForPane(PANE_SCREEN);
    page.redraw = false;
}

} // namespace

// Answers 1 for CANCEL or an invalid platoon, and 0 after an assignment but also after Esc, so 0
// alone does not prove that the platoon moved. Whether it counts as core is read from the unit
// passed in; an invalid unit counts as support.
int CrossAttachPlatoon(int platoon, int unit, int excluded, int side) {
    if (!IsFormSlot(platoon)) return 1;
    EnterPage();
    const AttachContext context{excluded, side, IsUnitSlot(unit) && gUnit[unit].isCore != 0};
    ListPage page;
    int result = 0;
    for (;;) {
        PumpMessages();
        SleepMs(5);
        if (page.redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            DrawCrossAttach(page, platoon, unit, context);
        }
        const int id = PollMenus(1);
        ShowHoverHelp(0, 0);
        PresentFrame();
        if (id == ID_ESCAPE) break;
        if (id == EXIT_ID) {
            result = 1;
            break;
        }
        if (id >= LIST_ID && id < LIST_ID + page.count) {
            page.selected = id - LIST_ID;
            page.redraw = true;
        } else if (RunPaging(page, id)) {
        } else if (id == ACT_ID && page.selected >= 0) {
            const int k = page.entries[page.selected];
            // The whole reassignment is this one field. It takes the new company's first unit, the
            // same value ShowCompanyStructure uses as hq for a company, so the platoon appears in
            // that company's list from then on.
            gForm[platoon].higherHq = gForm[k].firstUnit;
            gCurrentPane = PANE_SCREEN;
            gTextColour = 14;
            char letters[8];
            std::snprintf(letters, sizeof letters, "%s",
                          GetFormationLetters(platoon)); // the letters' text is shared
            PrintTextAt(350, 425, "%s Platoon Assigned To %s Company", letters, GetFormationLetters(k));
            RefreshScreenForPane(PANE_SCREEN);
            // Holds the message on screen before the page closes; without it the caller's redraw
            // would replace the text at once.
            WaitMessageDelay();
            break;
        }
    }
    LeavePage();
    return result;
}
