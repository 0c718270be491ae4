// The CHANGE UNIT MENU and its rules: which entries a unit may change to, one unit changed, and
// every core unit of a type changed at once. Candidate buttons carry page-relative ids, so that
// no candidate id can meet the paging buttons whatever the length of the list.
#include "frontend/changeunit.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/oobcells.h"
#include "frontend/unitcost.h"
#include "frontend/unitcreation.h"
#include "frontend/unitlistpanel.h"
#include "media/palette.h"
#include "orders/orderstate.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/movement/crews.h"
#include "shell/mainmenu.h"
#include "orders/unitcard.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Lets the player swap a unit's type for another of its nation, in a campaign for money and in the
// editor for nothing. ChangeUnitMenu loops over one ChangeScreenRec: Redraw rebuilds the candidate
// list and all buttons, PollMenus gives the id pressed, and Act turns it into a change, another
// unit or another page. FindChangeCandidates filters the entries by nation, price, date and the
// editor's or campaign's rules, and ChangeUnitType does the swap and the payment. The type data
// must be loaded for the side's nation before the first draw. This flag is 1 while the menu is
// open.
uint8_t gChangeUnitOpen = 0;

// Indexed by the category of a unit class, it gives the LIST_ number: category 4 gives 3, the
// infantry list, and category 0 gives 0, no list.
const uint8_t gChangeCategoryList[8] = {0, 1, 4, 2, 3, 3, 4, 2};

namespace {

enum : int { LIST_ARMOUR = 1, LIST_ARTILLERY = 2, LIST_INFANTRY = 3, LIST_MISC = 4 };

bool InList(int v, std::initializer_list<int> values) {
    for (int x : values)
        if (x == v) return true;
    return false;
}

// A category outside 0..7 gives 0, the same as a class that belongs to no list.
int ListOfClass(int unitClass) {
    const int category = gClassCategory[unitClass & 0xFF];
    return category >= 0 && category < 8 ? gChangeCategoryList[category] : 0;
}

int CategoryOf(int unitClass) {
    return gClassCategory[unitClass & 0xFF];
}

bool IsBeachLandingType(int k) {
    return EntryFirstWeaponClass(k) == 10;
}

// The candidate's service window holds the battle date (a first year below 10 counts as 10).
bool InServiceAtBattleDate(int k) {
    // The months count only in the first and last year. An entry serving from month 6 of year 41
    // to month 3 of year 44 fails in 41/5, passes in 41/6 and in every month of 42 and 43, and
    // fails in 44/4.
    const int year = gScenario.year, month = gScenario.month;
    int first = EntryFirstYear(k);
    if (first < 10) first = 10;
    const int last = EntryLastYear(k);
    if (year < first || year > last) return false;
    if (year == first && month < EntryFirstMonth(k)) return false;
    if (year == last && month > EntryLastMonth(k)) return false;
    return true;
}

// Says whether unit u may become entry k in the editor while the given list is open. Some classes
// are barred as the unit's own, some as the new one, and after that the candidate has to belong to
// the open list.
bool PassesEditorRules(int u, int k, int list) {
    const int own = gUnit[u].unitClass;
    const int c = EntryClass(k);
    if (InList(own, {44, 47, 50, 60, 61, 62, 214, 215, 223, 253})) return false;
    if (InList(c, {44, 47, 50, 60, 61, 62, 214, 215, 253})) return false;
    const int candidateList = ListOfClass(c);
    // Class 0 passes in the miscellaneous list whatever list it belongs to; the armour and
    // artillery lists refuse it.
    if (list == LIST_MISC && candidateList != LIST_MISC && c != 0) return false;
    if (list == LIST_ARMOUR && (candidateList != LIST_ARMOUR || InList(c, {0, 44, 223}))) return false;
    if (list == LIST_ARTILLERY && (candidateList != LIST_ARTILLERY || c == 0)) return false;
    // The infantry list also offers armour, but only to the first unit of the side.
    if (list == LIST_INFANTRY && candidateList != LIST_INFANTRY &&
        !(candidateList == LIST_ARMOUR && FirstSideUnit(gUnit[u].side) == u))
        return false;
    if (InList(c, {42, 54}) || InList(own, {42, 54})) return false;
    return true;
}

// Says whether unit u may become entry k outside the editor. The unit's present class decides what
// it may turn into, so the order of the tests matters: barred classes first, then the side's first
// unit, then helicopters, then the categories.
bool PassesCampaignRules(int u, int k) {
    const int c = EntryClass(k);
    if (InList(c, {0, 41, 42, 43, 44, 46, 47, 48, 50, 54, 55, 60, 61, 62, 134, 214, 215, 223, 253}))
        return false;
    const int own = gUnit[u].unitClass;
    const int ownCategory = CategoryOf(own);
    const int cat = CategoryOf(c);
    const bool beach = IsBeachLandingType(k);
    // The side's first unit is free of the category rules below and may take any class not barred
    // above, except a beach landing type.
    if (FirstSideUnit(gUnit[u].side) == u) return !beach;
    if (IsHelicopterClass(own)) return IsHelicopterClass(c) || cat == CAT_CARRIER;
    if (ownCategory == CAT_ARMOUR) {
        // These armour classes may also cross over to carriers, guns and off-map support, whereas
        // armour in none of the three groups here may only become other armour.
        if (InList(own, {18, 19, 21, 22, 30, 38, 39, 52, 128, 130, 133, 137, 139, 181, 245}))
            return InList(cat, {CAT_ARMOUR, CAT_CARRIER, CAT_GUN, CAT_OFFMAP_SUPPORT}) && !beach;
        if (InList(own, {11, 32, 108})) return cat == CAT_ARMOUR || cat == CAT_CARRIER;
        if (own == 57)
            return (InList(c, {57, 63, 204, 229, 243}) ||
                    InList(cat, {CAT_CARRIER, CAT_GUN, CAT_OFFMAP_SUPPORT})) &&
                   !beach;
        return cat == CAT_ARMOUR;
    }
    // Classes 11, 32 and 108 match the armour group above that may become a carrier, so a change
    // in either direction can be made back.
    if (ownCategory == CAT_CARRIER || ownCategory == CAT_SOFT_TRANSPORT)
        return cat == CAT_CARRIER || cat == CAT_SOFT_TRANSPORT || InList(c, {11, 32, 49, 108, 187, 188});
    if (ownCategory == CAT_GUN || ownCategory == CAT_OFFMAP_SUPPORT) {
        // The same nine gun classes are open to infantry further down; off-map support may not
        // take them, but guns may. A change to one list needs the other looked at too.
        static constexpr std::initializer_list<int> kInfantryGuns = {4,   29,  144, 149, 176,
                                                                     177, 193, 194, 254};
        // Joins the armour group that may become guns, the classes open to class 57 and the nine
        // infantry guns, so that guns can go back to what may turn into them.
        const bool listed =
            InList(c, {4,   18,  19,  21,  22,  29,  30,  38,  39,  52,  57,  63,  128, 130, 133,
                       137, 139, 144, 149, 176, 177, 181, 193, 194, 204, 229, 243, 245, 254});
        if (!(cat == CAT_GUN || cat == CAT_OFFMAP_SUPPORT || listed) || beach) return false;
        if (ownCategory == CAT_OFFMAP_SUPPORT && InList(c, kInfantryGuns)) return false;
        return true;
    }
    if (ownCategory == CAT_INFANTRY || ownCategory == CAT_INFANTRY_SUPPORT) {
        // Class 57 is settled before the category test, because only units of class 63, 229 or 243
        // may become it.
        if (c == 57) return InList(own, {63, 229, 243});
        if (cat == CAT_GUN) return InList(c, {4, 29, 144, 149, 176, 177, 193, 194, 254}) && !beach;
        return cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT;
    }
    // A unit of any other category has no candidates in a campaign, unless it is the side's first
    // unit or a helicopter.
    return false;
}

// The filter and the payment both take the price from here, so a listed unit costs what it was
// judged by.
int UnitPrice(int k, int side) {
    return ComputeUnitCost(static_cast<int16_t>(EntryCost(k)), side, 0, 0);
}

// State of the open menu. The candidates cover all pages, while shown holds the entries of the
// drawn page by row, which is how Act gets from a button id to an entry.
struct ChangeScreenRec {
    int unit = -1;
    int list = LIST_ARMOUR;
    bool changeAll = false;
    int first = 0; // the first candidate of the page
    int16_t candidates[CHANGE_CANDIDATES_MAX];
    int count = 0;
    int16_t shown[CHANGE_PAGE_ROWS];
    int shownCount = 0;
    UnitListPager pager;
    bool redraw = true;
    bool quit = false;
};

void TakeUnit(ChangeScreenRec& st, int u) {
    st.unit = u;
    st.list = ListOfClass(gUnit[u].unitClass);
    // A class without a list falls back to armour, so that the editor always has one of its four
    // lists open.
    if (st.list == 0) st.list = LIST_ARMOUR;
    st.first = 0;
}

// The candidates as plain text lines in the small font, one under the other from (40, 90).
void AddCandidateButtons(ChangeScreenRec& st) {
    // Font, margin and button style are shared by all screens; they are changed for these lines
    // and put back at the end.
    const uint8_t* keptFont = SelectFont(gFontFile1);
    const int16_t keptMargin = gLeftMargin;
    const ButtonStyleRec keptStyle = gButtonStyle;
    gLeftMargin = 40;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    // Found anew at every redraw, because a change alters both the money left and the unit's
    // class, and with them what may be offered.
    st.count = FindChangeCandidates(st.unit, st.list, st.candidates, CHANGE_CANDIDATES_MAX);
    // The list may have shrunk since the page was chosen: with first at 40 and only 35 candidates
    // left, it starts again from the top.
    if (st.first >= st.count) st.first = 0;
    st.shownCount = 0;
    for (int n = 0; n < CHANGE_PAGE_ROWS && st.first + n < st.count; ++n) {
        const int k = st.candidates[st.first + n];
        const int id = CHANGE_CANDIDATE_ID + n;
        const char* name = reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(k));
        const int c = EntryClass(k);
        const int speed = gOobFile[OOB_UNIT_SPEED + k];
        const int size = gOobFile[OOB_UNIT_SIZE + k];
        const char* format = "  %.15s\n";
        // Guns that cannot move by themselves are marked: one star at speed 0, two when their size
        // is above 2 as well.
        if (CategoryOf(c) == CAT_GUN && speed == 0) format = size > 2 ? "  %.15s**\n" : "  %.15s*\n";
        char label[40];
        // The name is cut to 15 characters, so the longest label is 20 characters with its spaces,
        // stars and line end, and fits the buffer.
        std::snprintf(label, sizeof label, format, name);
        if (n == 0)
            AddTextButtonAt(id, 40, 90, &gMenu, "%s", label);
        else
            AddTextButton(id, &gMenu, "%s", label);
        SetTooltip(id, "%.15s", name);
        gButtonPicture[id] = static_cast<uint16_t>(OobEntryWord(OOB_UNIT_PICTURE, k));
        gButtonUnitType[id] = static_cast<uint16_t>(k);
        st.shown[n] = static_cast<int16_t>(k);
        ++st.shownCount;
    }
    if (st.first + CHANGE_PAGE_ROWS < st.count) {
        AddTextButton(CHANGE_MORE_ID, &gMenu, "%s", "  More units\n");
        SetTooltip(CHANGE_MORE_ID, "%s", "Show more unit types");
    }
    if (st.first > 0) {
        AddTextButton(CHANGE_PREVIOUS_ID, &gMenu, "%s", "  Previous\n");
        SetTooltip(CHANGE_PREVIOUS_ID, "%s", "Show previous unit types");
    }
    gButtonStyle = keptStyle;
    gLeftMargin = keptMargin;
    SelectFont(keptFont);
}

void AddCommandButtons(const ChangeScreenRec& st) {
    if (gInEditor == 1) {
        // The ids follow the LIST_ numbers and not the places on the screen: Artillery is
        // CHANGE_LIST_ID + 1, giving list 2, though it stands third here. Act and the test for the
        // pressed button both rely on id - CHANGE_LIST_ID + 1.
        static const struct {
            int id, x, y;
            const char* label;
            const char* tooltip;
        } kLists[4] = {
            {CHANGE_LIST_ID, 237, 367, "Armour", "Select Armoured Units"},
            {CHANGE_LIST_ID + 2, 357, 367, "Infantry", "Select Infantry Type Units"},
            {CHANGE_LIST_ID + 1, 237, 400, "Artillery", "Select Gun and Artillery Units"},
            {CHANGE_LIST_ID + 3, 357, 400, "Misc", "Select Miscellaneous Units"},
        };
        for (const auto& b : kLists) {
            AddButton(&gMenu, b.id, b.x, b.y, gCurrentShape, 258, "%s", b.label);
            SetButtonDrawHook(&gMenu, b.id, SetColourScheme1);
            SetTooltip(b.id, "%s", b.tooltip);
            if (b.id - CHANGE_LIST_ID + 1 == st.list) {
                SetButtonState(&gMenu, b.id, BUTTON_STATE_PRESSED);
                RedrawButton(&gMenu, b.id, 0);
            }
        }
    } else {
        AddButton(&gMenu, CHANGE_SCOPE_ID, 150, 400, gCurrentShape, 258, "%s",
                  st.changeAll ? "Change All" : "Change One");
        SetButtonDrawHook(&gMenu, CHANGE_SCOPE_ID, SetColourScheme1);
        SetTooltip(CHANGE_SCOPE_ID, "%s",
                   st.changeAll ? "Change the selected unit AND all others of its OOB type "
                                : "Change only the selected unit");
    }
    AddButton(&gMenu, CHANGE_EXIT_ID, 50, 400, gCurrentShape, 258, "%s", "Exit");
    SetButtonDrawHook(&gMenu, CHANGE_EXIT_ID, SetColourScheme1);
    SetTooltip(CHANGE_EXIT_ID, "%s", "Exit Change unit screen");
}

void Redraw(ChangeScreenRec& st) {
    BeginUnitPanelPage(gUnit[st.unit].side);
    // Emptied before the candidate buttons fill them by id, otherwise a shorter page would leave
    // the entries of the last one behind.
    std::fill(std::begin(gButtonPicture), std::end(gButtonPicture), 0);
    std::fill(std::begin(gButtonUnitType), std::end(gButtonUnitType), 0);
    st.pager.lastShown = DrawUnitListPanel(1, st.pager.first, 1, 1, st.unit);
    SelectShapeFile("battle.shp");
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 243;
    PrintTextAt(67, 44, "%s", "CHANGE UNIT MENU");
    SelectFont(gTextFont);
    if (gInEditor != 1) {
        gTextColour = 14;
        PrintTextAt(45, 59, "Spend: %d\n", static_cast<int>(gMoney));
    }
    gTextColour = 1;
    PrintTextAt(38, 76, "%s", "   SELECT UNIT TYPE");
    PaneRec* screen = PaneAt(PANE_SCREEN);
    DrawLine(screen, 266, 23, 427, 23, 14);
    DrawLine(screen, 266, 104, 427, 104, 14);
    DrawLine(screen, 266, 23, 266, 104, 14);
    DrawLine(screen, 427, 23, 427, 104, 14);
    gTextColour = 10;
    AddCandidateButtons(st);
    AddCommandButtons(st);
    SelectFont(keptFont);
    RefreshScreen();
}

void Act(ChangeScreenRec& st, int id) {
    const int side = gUnit[st.unit].side;
    // Bounded by the rows really drawn, so an id past the last candidate never reads a stale row
    // of shown.
    if (id >= CHANGE_CANDIDATE_ID && id < CHANGE_CANDIDATE_ID + st.shownCount) {
        const int k = st.shown[id - CHANGE_CANDIDATE_ID];
        if (st.changeAll && gInEditor != 1)
            ReplaceAllOfType(st.unit, k, side);
        else
            ChangeUnitType(st.unit, k);
        st.redraw = true;
        return;
    }
    if (id >= UNIT_LIST_UNIT_ID && id < UNIT_LIST_UNIT_ID + MAX_UNITS) {
        const int v = id - UNIT_LIST_UNIT_ID;
        // A click in the unit list picks another unit to change, if it is still in use and on the
        // same side; its list then opens at the first page.
        if (gUnit[v].inUse && gUnit[v].side == side) TakeUnit(st, v);
        st.redraw = true;
        return;
    }
    if (id >= UNIT_LIST_PREVIOUS_ID && id <= UNIT_LIST_FIRST_ID) {
        ApplyUnitListButton(st.pager, side, id);
        st.redraw = true;
        return;
    }
    switch (id) {
    case CHANGE_MORE_ID:
        st.first += CHANGE_PAGE_ROWS;
        break;
    case CHANGE_PREVIOUS_ID:
        // Goes back to the first page and not just one page up.
        st.first = 0;
        break;
    case CHANGE_LIST_ID:
    case CHANGE_LIST_ID + 1:
    case CHANGE_LIST_ID + 2:
    case CHANGE_LIST_ID + 3:
        // Choosing a list belongs to the editor, as the scope button belongs to play outside it;
        // in the wrong mode the id does nothing.
        if (gInEditor != 1) return;
        st.list = id - CHANGE_LIST_ID + 1;
        st.first = 0;
        break;
    case CHANGE_SCOPE_ID:
        if (gInEditor == 1) return;
        st.changeAll = !st.changeAll;
        break;
    case CHANGE_EXIT_ID:
        st.quit = true;
        return;
    default:
        return;
    }
    st.redraw = true;
}

} // namespace

// Fills out with at most max entries and returns their number; a bad unit, a side above 1 or a
// null out gives 0. The list argument counts only in the editor.
int FindChangeCandidates(int u, int list, int16_t* out, int max) {
    if (u < 0 || u >= MAX_UNITS || !gUnit[u].inUse || out == nullptr) return 0;
    const int side = gUnit[u].side;
    if (side > 1) return 0;
    const int nation = gScenario.nation[side];
    const bool editor = gInEditor == 1;
    int n = 0;
    // The outer loop runs over the classes, so the result is ordered by class and then by place in
    // the file. Outside the editor class 0 is left out.
    for (int c = editor ? 0 : 1; c <= 255; ++c)
        for (int k = 0; k < OOB_ENTRIES && n < max; ++k) {
            if (EntryClass(k) != c) continue;
            // Classes 41 and 42 are exempt from the nation test; the rules called below still
            // decide about them.
            if (EntryNation(k) != nation && c != 41 && c != 42) continue;
            if (!editor && UnitPrice(k, side) > gMoney) continue;
            if (!InServiceAtBattleDate(k)) continue;
            if (editor ? !PassesEditorRules(u, k, list) : !PassesCampaignRules(u, k)) continue;
            out[n++] = static_cast<int16_t>(k);
        }
    return n;
}

// Turns unit u into entry k in the same slot and pays for it. It returns false, with nothing
// changed, for a bad unit or entry or when the price exceeds the money; a price equal to the money
// is accepted.
bool ChangeUnitType(int u, int k) {
    if (u < 0 || u >= MAX_UNITS || !gUnit[u].inUse || !IsOobEntryIndex(k)) return false;
    UnitRec& unit = gUnit[u];
    const int side = unit.side;
    if (side > 1) return false;
    const bool editor = gInEditor == 1;
    const int price = UnitPrice(k, side);
    if (!editor && price > gMoney) return false;
    // Kept aside because the unit is created anew below, and a unit that still has men gets them
    // back.
    const uint8_t experience = unit.experience, morale = unit.morale;
    unit.damage = 0;
    const int crew = unit.crewOf;
    // A crew outside its vehicle is put back first, while the old unit still stands. The link must
    // hold from both sides, so that a stale crewOf does not pull in some other unit.
    if (crew >= 0 && crew < MAX_UNITS && gUnit[crew].inUse && gUnit[crew].crewOf == u && unit.hasCrew)
        RemanVehicle(u, crew, 999);
    for (int s = 0; s < 4; ++s) {
        unit.weapon[s] = -1;
        unit.weaponRef[s] = -1;
        unit.weaponOob[s] = 0;
        unit.weaponOobIndex[s] = 0;
    }
    // A unit without men is created afresh and keeps the morale and experience it is given there.
    if (unit.men == 0) {
        CreateUnit(u, k, side, 1);
    } else {
        CreateUnit(u, k, side, 0);
        unit.morale = morale;
        // Outside the editor retraining costs a twentieth of the experience, rounded down: 80
        // becomes 76 and 50 becomes 47.
        unit.experience = editor ? experience : static_cast<uint8_t>(experience * 95 / 100);
    }
    if (!editor) { // changes in the editor are free
        // The full price of the new type is paid; nothing is credited for the old one.
        gSpent += price;
        gMoney -= price;
    }
    unit.cost = static_cast<uint16_t>(price);
    return true;
}

void ReplaceAllOfType(int u, int k, int side) {
    if (u < 0 || u >= MAX_UNITS || side < 0 || side > 1) return;
    // Copied before the loop, because unit u may itself be changed on the way and would then no
    // longer show the type to look for.
    const uint16_t entry = gUnit[u].oobEntry;
    const uint8_t nation = gUnit[u].oobNation;
    // Goes in order of unit number until the money is gone. With 100 to spend and a price of 40,
    // two units change, and the third is refused by ChangeUnitType with 20 left.
    for (int v = 0; v < gUnitCount && v < MAX_UNITS && gMoney > 0; ++v) {
        const UnitRec& other = gUnit[v];
        if (!other.inUse || other.side != side || !other.isCore) continue;
        if (other.oobEntry != entry || other.oobNation != nation) continue;
        ChangeUnitType(v, k);
    }
}

void ChangeUnitMenu(int unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse || gUnit[unit].side > 1) return;
    static ChangeScreenRec st; // the candidate list is 2 KB: kept off the stack
    // The record is static, so it is reset here or the page and scope of the last visit would
    // carry over.
    st = ChangeScreenRec{};
    TakeUnit(st, unit);
    ResetUnitListPager(st.pager, gUnit[unit].side);
    LoadOobFile(gScenario.nation[gUnit[unit].side]);
    StopPaletteCycling();
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    // The hover help's places are shared with other screens, so they are kept here and put back
    // after the loop.
    const int16_t keptPictureX = gHoverPictureX, keptPictureY = gHoverPictureY;
    const int16_t keptCardX = gHoverCardX, keptCardY = gHoverCardY;
    gHoverPictureX = static_cast<int16_t>(267 + dx);
    gHoverPictureY = static_cast<int16_t>(42 + dy);
    gHoverCardX = 245;
    gHoverCardY = 120;
    // The type data is drawn inside the card's box, which starts 15 left of and 13 below its corner.
    const int16_t keptDataX = gTypeDataX, keptDataY = gTypeDataY;
    gTypeDataX = static_cast<int16_t>(gHoverCardX - 15);
    gTypeDataY = gHoverCardY;
    // The card's box holds the block in its smaller form, with its armour panel.
    gTypeDataForm = TYPE_DATA_SMALL_FONT;
    gHoverPictureOn = 1;
    gHoverCardOn = 1;
    gChangeUnitOpen = 1;
    ClearActiveMenus();
    ClearClicks();
    while (!st.quit) {
        PumpMessages();
        SleepMs(5);
        if (st.redraw || gRepaintRequest) {
            Redraw(st);
            st.redraw = false;
            gRepaintRequest = 0;
        }
        const int id = PollMenus(1);
        ShowHoverHelp(0, 0);
        // Keys are dropped once PollMenus has run, so none is left waiting for the screen that
        // follows.
        gKey = 0;
        if (id > 0) Act(st, id);
        PresentFrame();
    }
    // The hover switches and the data form are set to fixed values here and not to what they were
    // before, unlike the positions.
    gChangeUnitOpen = 0;
    gHoverPictureOn = 0;
    gHoverCardOn = 0;
    gHoverPictureX = keptPictureX;
    gHoverPictureY = keptPictureY;
    gHoverCardX = keptCardX;
    gHoverCardY = keptCardY;
    gTypeDataX = keptDataX;
    gTypeDataY = keptDataY;
    gTypeDataForm = TYPE_DATA_FULL;
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    SetHelpLinePane(gRegion[4].x1, gRegion[4].y1, gRegion[4].x2, gRegion[4].y2);
}
