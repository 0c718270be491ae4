// The encyclopaedia, its sort screen and the list rules behind them. The list holds unit entries
// of the loaded order-of-battle file of the nation shown; every entry is checked against 0..999
// before it reaches the file.
#include "frontend/encyclopaedia.h"

#include <cstdio>

#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "frontend/nationpicker.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "orders/unittypecard.h"
#include "ui/listpictures.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/unitcard.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Kept between visits, so the encyclopaedia opens with the order chosen last. It takes effect when
// the list is next built, not at the moment it changes.
int16_t gEncSortMode = ENC_SORT_DEFAULT;
// 1 limits the list to entries available at the battle's date; any other value shows all dates.
uint8_t gEncDateFilter = 0;

namespace {

// The rows are text-row frames of the menu buttons: frame 40 of the set-up shapes is a frame of
// a flag button there.
constexpr int ENC_ROW_FRAME = 58;

// Also rejects the -1 that fills the unused places of a list, so such a place is never used as an
// index.
bool IsEntry(int e) {
    return e >= 0 && e < OOB_ENTRIES;
}
// A place without an entry counts as class 0.
int ClassOf(int e) {
    return IsEntry(e) ? OobEntryByte(OOB_UNIT_CLASS, e) : 0;
}
// A place without an entry gets category 0, which SortEntriesByCategory drops because it gathers
// categories 1 to 9.
int CategoryOf(int e) {
    return IsEntry(e) ? gClassCategory[ClassOf(e)] : 0;
}
// First year and month as one number, for the date order.
int FirstDateOf(int e) {
    // Months stay below 16, so they cannot spill into the year: 41/6 gives 662, 41/12 gives 668
    // and 42/1 gives 673.
    return IsEntry(e) ? OobEntryByte(OOB_UNIT_START_YEAR, e) * 16 + OobEntryByte(OOB_UNIT_START_MONTH, e) : 0;
}

// Bubble sort by the key, swapping only when the next key is smaller, so equal keys keep their
// order.
template <typename Key> void BubbleSort(int16_t* list, int count, Key key) {
    for (int pass = 0; pass + 1 < count; ++pass) {
        bool swapped = false;
        // After each pass the largest remaining key has reached the end, so the range shrinks by
        // one.
        for (int i = 0; i + 1 < count - pass; ++i) {
            if (key(list[i + 1]) < key(list[i])) {
                const int16_t kept = list[i];
                list[i] = list[i + 1];
                list[i + 1] = kept;
                swapped = true;
            }
        }
        // A pass without a swap means the list is in order; a sorted list costs one pass.
        if (!swapped) return;
    }
}

// Keeps a caller's count within the size of the list arrays, and turns a negative one into an
// empty list.
int ClampCount(int count) {
    return count < 0 ? 0 : count > ENC_LIST_SIZE ? ENC_LIST_SIZE : count;
}

} // namespace

// Filters in place and keeps the order. With 5, 9, 12 and entry 9 out of its dates, the list
// becomes 5, 12, -1 and the result is 2. Callers must go on with the returned count.
int FilterEntriesByDate(int16_t* list, int count) {
    count = ClampCount(count);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const int e = list[i];
        // The entry is tested first, since its dates are read from the file by that number.
        // Writing in place is safe for the order because kept never passes i.
        if (IsEntry(e) &&
            IsDateInWindow(OobEntryByte(OOB_UNIT_START_MONTH, e), OobEntryByte(OOB_UNIT_START_YEAR, e),
                           OobEntryByte(OOB_UNIT_END_MONTH, e), OobEntryByte(OOB_UNIT_END_YEAR, e)))
            list[kept++] = static_cast<int16_t>(e);
    }
    for (int i = kept; i < count; ++i)
        list[i] = -1;
    return kept;
}

// Entries of one class keep the order they had, which for a freshly built list is that of their
// numbers.
void SortEntriesByClass(int16_t* list, int count) {
    BubbleSort(list, ClampCount(count), ClassOf);
}

void SortEntriesByDate(int16_t* list, int count) {
    BubbleSort(list, ClampCount(count), FirstDateOf);
}

// Orders by category, then by class within each category. Entries outside categories 1 to 9 are
// dropped, so the result can be smaller than the count passed in.
int SortEntriesByCategory(int16_t* list, int count) {
    // The clamp also bounds the local array: an entry matches a single category, so n cannot
    // exceed count.
    count = ClampCount(count);
    BubbleSort(list, count, CategoryOf);
    int16_t sorted[ENC_LIST_SIZE];
    int n = 0;
    for (int category = 1; category <= 9; ++category) {
        const int start = n;
        for (int i = 0; i < count; ++i)
            if (IsEntry(list[i]) && CategoryOf(list[i]) == category) sorted[n++] = list[i];
        // Sorts just the part added for this category; the ones before it stay as they are.
        SortEntriesByClass(sorted + start, n - start);
    }
    for (int i = 0; i < count; ++i)
        list[i] = i < n ? sorted[i] : static_cast<int16_t>(-1);
    return n;
}

// Fills the list for one nation from the loaded file, then sorts, then filters. The array must
// have room for ENC_LIST_SIZE entries, as the whole of it is reset first.
int BuildEncyclopaediaList(int nation, int16_t* list) {
    for (int i = 0; i < ENC_LIST_SIZE; ++i)
        list[i] = -1;
    if (gOobFileNum != nation) return 0; // the nation's file could not be loaded
    int count = 0;
    // Starts at 1, so entry 0 is never listed. An entry needs the nation, a start year of at least
    // 40 and an end year of at most 200.
    for (int e = 1; e < OOB_ENTRIES; ++e)
        if (OobEntryByte(OOB_UNIT_NATION, e) == nation && OobEntryByte(OOB_UNIT_START_YEAR, e) > 39 &&
            OobEntryByte(OOB_UNIT_END_YEAR, e) < 201)
            list[count++] = static_cast<int16_t>(e);
    switch (gEncSortMode) {
    case ENC_SORT_CLASS:
        SortEntriesByClass(list, count);
        break;
    case ENC_SORT_TYPE:
        // The count is taken over here because this sort can drop entries; the other two keep them
        // all.
        count = SortEntriesByCategory(list, count);
        break;
    case ENC_SORT_DATE:
        SortEntriesByDate(list, count);
        break;
    default:
        break;
    }
    // Filtering last is enough, since it keeps the order the sort has made.
    if (gEncDateFilter == 1) count = FilterEntriesByDate(list, count);
    return count;
}

namespace {

// The state of one visit. The rows shown run from first up to but not including pageEnd, and both
// must stay within count.
struct EncyclopaediaRec {
    int nation = 0;
    int16_t list[ENC_LIST_SIZE] = {};
    int count = 0;
    int first = 0;   // the first row shown
    int pageEnd = 0; // first + 29, or the count
    // Set by RebuildList and cleared by the next drawing, which shows the data of the first entry
    // once for each new list.
    bool rebuilt = false;
    // Empty when the nation's file was loaded; otherwise shown in the place of the file's header
    // text.
    char loadMessage[128] = {};
};

// Must follow every change of first or count. With 40 entries and 29 rows, first 0 ends at 29 and
// first 11 ends at 40.
void SetPageEnd(EncyclopaediaRec& e) {
    e.pageEnd = e.first + ENC_PAGE_ROWS < e.count ? e.first + ENC_PAGE_ROWS : e.count;
}

// Goes back to the top, because an old first row has no meaning in a list of another order or
// length.
void RebuildList(EncyclopaediaRec& e) {
    e.count = BuildEncyclopaediaList(e.nation, e.list);
    e.first = 0;
    SetPageEnd(e);
    e.rebuilt = true;
}

// Loads the nation's file; when it is missing or refused the list stays empty and the screen
// shows the loader's message.
void LoadNation(EncyclopaediaRec& e, int nation) {
    e.nation = nation;
    e.loadMessage[0] = 0;
    if (LoadOobFile(nation) == nullptr)
        std::snprintf(e.loadMessage, sizeof e.loadMessage, "%s", LastOobLoadError());
    RebuildList(e);
}

// Switches the hover picture and the hover card together. They are off while the nation picker or
// the sort screen runs and back on afterwards.
void SetHoverRegistration(bool on) {
    gHoverPictureOn = on ? 1 : 0;
    gHoverCardOn = on ? 1 : 0;
}

// The hover picture and the data block where this screen shows them, or back at their defaults.
void PlaceHoverViews(bool encyclopaedia) {
    int dx = 0, dy = 0;
    // The offsets go into the hover picture's place alone; the card and the type data get fixed
    // positions.
    GetCentringOffsets(&dx, &dy);
    gHoverPictureX = static_cast<int16_t>(encyclopaedia ? 275 + dx : 240);
    gHoverPictureY = static_cast<int16_t>(encyclopaedia ? 121 + dy : 40);
    gHoverCardX = static_cast<int16_t>(encyclopaedia ? 45 : 210);
    gHoverCardY = static_cast<int16_t>(encyclopaedia ? 70 : 120);
    gHoverCardTall = encyclopaedia ? 1 : 0;
    gTypeDataX = static_cast<int16_t>(encyclopaedia ? 45 : 0);
    gTypeDataY = static_cast<int16_t>(encyclopaedia ? 70 : 0);
}

// The unit list's column starts here: a title button's label that would run into it takes the
// smaller text font.
constexpr int kUnitListX = 444;

// The width of a text button's label and bevel, measured as the button lays it out.
int TitleButtonWidth(const char* label) {
    const uint8_t keptPitch = gFixedPitch;
    // The pitch changes the measured width, so it is set as the button will use it and put back
    // afterwards.
    gFixedPitch = gButtonStyle.on ? gButtonStyle.fixedPitch : 1;
    const int width = TextWidth(label) + 6;
    gFixedPitch = keptPitch;
    return width;
}

void AddTitleButton(int id, int x, int y, const char* label, const char* tooltip) {
    // For PREVIOUS at x 340 the limit is 440, so a label and bevel wider than 100 take the smaller
    // font. Either way the font in use before is kept and selected again below.
    const uint8_t* font = x + TitleButtonWidth(label) > kUnitListX - 4 ? SelectFont(gTextFont) : gFont;
    AddTextButtonAt(id, x, y, &gMenu, "%s", label);
    SelectFont(font);
    SetTooltip(id, "%s", tooltip);
}

// The drawing callback handed to RunScreenFrame; context is the visit's EncyclopaediaRec. It adds
// the buttons whose ids the loop in RunEncyclopaediaScreen answers, so the two must agree.
void DrawEncyclopaedia(void* context) {
    EncyclopaediaRec& e = *static_cast<EncyclopaediaRec*>(context);
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    OpenFullScreenMenu("BIGLCD3.shp");
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(200, 37, "ENCYCLOPAEDIA");
    SelectFont(gTextFont);
    gTextColour = 242;
    PrintTextCentred(347, 71, 364, 81, "%s", NationName(e.nation));
    gTextColour = 118;
    if (e.loadMessage[0] != 0)
        PrintTextCentred(41, 440, 436, 452, "%s", e.loadMessage);
    else
        PrintTextCentred(41, 440, 436, 452, "%.80s", reinterpret_cast<const char*>(gOobFile + OOB_HEADER));
    gTextColour = 10;

    for (int row = e.first; row < e.pageEnd; ++row) {
        const int entry = e.list[row];
        if (!IsEntry(entry)) continue;
        // The id follows the row's place on the page, not the entry. With first 29, row 31 gets
        // ENC_ROW_ID + 2, and the click handler adds first again to find it.
        const int i = row - e.first, id = ENC_ROW_ID + i;
        const char* name = reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry));
        AddButton(&gMenu, id, kUnitListX, 40 + 14 * i, gMenuButtonShape1, ENC_ROW_FRAME, "%.15s", name);
        if (gShowIdNumbers)
            SetTooltip(id, "%.15s %d", name, entry);
        else
            SetTooltip(id, "%.15s", name);
        // Tells the hover help which picture and which unit type belong to this row's button.
        gButtonPicture[id] = static_cast<uint16_t>(OobEntryWord(OOB_UNIT_PICTURE, entry));
        gButtonUnitType[id] = static_cast<uint16_t>(entry);
    }
    AddButton(&gMenu, ENC_FLAG_ID, 334, 87, gCurrentShape, GetNationEmblemFrame(e.nation, 1), "%s", "");
    SetTooltip(ENC_FLAG_ID, "Click here to select a different nation");
    SelectFont(gZkFont1);
    // The title buttons take their labels' widths, whatever minimum the screen before left.
    const int16_t keptWidth = gMinButtonWidth;
    gMinButtonWidth = 0;
    AddTitleButton(ENC_EXIT_ID, 40, 407, "EXIT", "Exit the Encyclopaedia");
    // NEXT appears only with rows below the page and PREVIOUS only with rows above it, so neither
    // can be pressed without effect.
    if (e.pageEnd < e.count) AddTitleButton(ENC_NEXT_ID, 240, 407, "NEXT", "Go to the End of the List");
    if (e.first > 0) AddTitleButton(ENC_PREVIOUS_ID, 340, 407, "PREVIOUS", "Go to the Top of the List");
    AddTitleButton(ENC_SORT_ID, 140, 407, "SORT", "Sort Unit listing");
    gMinButtonWidth = keptWidth;
    SelectFont(keptFont);

    // Paging leaves rebuilt false, so the data block is drawn here just after a new list. An empty
    // list has no first entry to show.
    if (e.rebuilt && e.count > 0) {
        gTextColour = 11;
        gCurrentPane = PANE_SCREEN;
        DrawUnitTypeData(e.list[0], -1, 0);
        gTextColour = 10;
    }
    e.rebuilt = false;
    RefreshScreen();
}

// The last page is kept full. With 100 entries and 29 rows, first goes 0, 29, 58 and then 71, not
// 87. A list that fits on one page stays at 0.
void PageDown(EncyclopaediaRec& e) {
    if (e.count - e.pageEnd > ENC_PAGE_ROWS)
        e.first += ENC_PAGE_ROWS;
    else
        e.first = e.count > ENC_PAGE_ROWS ? e.count - ENC_PAGE_ROWS : 0;
    SetPageEnd(e);
}

// Steps back one page, but goes straight to the top from any first row below 31: 71, 42, 13, 0.
void PageUp(EncyclopaediaRec& e) {
    e.first = e.first < 31 ? 0 : e.first - ENC_PAGE_ROWS;
    SetPageEnd(e);
}

} // namespace

// Runs the screen until EXIT. It borrows shared state, namely the loaded order-of-battle file, the
// first side's nation and the hover settings, and puts it back at the end.
void RunEncyclopaediaScreen() {
    static EncyclopaediaRec e; // 2 KB of list: kept off the stack
    // The record is static, so it is reset here to drop what the last visit left.
    e = EncyclopaediaRec{};
    const uint8_t keptNation = gScenario.nation[0];
    ClearClicks();
    gEncyclopaediaOpen = 1;
    SetHoverRegistration(true);
    PlaceHoverViews(true);
    LoadNation(e, keptNation);
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawEncyclopaedia, &e, 15);
        gKey = 0;
        if (id == ENC_EXIT_ID) break;
        if (id >= ENC_ROW_ID && id < ENC_ROW_ID + ENC_PAGE_ROWS) {
            const int row = e.first + id - ENC_ROW_ID;
            // A click on a row without an entry does nothing, and the list is not read beyond the
            // page.
            if (row < e.pageEnd && IsEntry(e.list[row])) ShowUnitTypeCard(e.list[row], e.nation);
            gKey = 0;
            redraw = true;
        } else if (id == ENC_FLAG_ID) {
            // The hover views belong to this screen's buttons, so they are off while the picker
            // shows its own.
            SetHoverRegistration(false);
            const int nation = PlayerNationalityScreen(0);
            SetHoverRegistration(true);
            LoadNation(e, nation);
            redraw = true;
        } else if (id == ENC_NEXT_ID) {
            PageDown(e);
            redraw = true;
        } else if (id == ENC_PREVIOUS_ID) {
            PageUp(e);
            redraw = true;
        } else if (id == ENC_SORT_ID) {
            SetHoverRegistration(false);
            EncyclopaediaSortScreen();
            SetHoverRegistration(true);
            // The sort mode or date filter may have changed. The file is still the same nation's,
            // so rebuilding the list is enough.
            RebuildList(e);
            redraw = true;
        }
    }
    // Whatever the nation picker left here is undone, and the next line loads that nation's file
    // again, since browsing may have replaced it.
    gScenario.nation[0] = keptNation;
    LoadOobFile(keptNation);
    SetHoverRegistration(false);
    gHoverCardTall = 0;
    gEncyclopaediaOpen = 0;
    PlaceHoverViews(false);
    SetStandardRegions(nullptr, nullptr);
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    gCurrentPane = PANE_SCREEN;
}

namespace {

void AddSortButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, y, gCurrentShape, 5, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

// Drawn again after each choice, so the lines at the top show the mode and filter now in force.
void DrawSortScreen(void*) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    OpenFullScreenMenu("biglcd.shp");
    // The sort buttons use a frame of gCurrentShape, so this file has to be selected after the
    // menu is opened and before they are added.
    SelectShapeFile("MenuBut1.shp");
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 13;
    PrintTextAt(228, 40, "Encyclopaedia Sort Selection");
    SelectFont(gTextFont);
    gTextColour = 14;
    PrintTextAt(244, 113, "Sort Type");
    gTextColour = 118;
    PrintTextAt(345, 113, "Date Filter");
    gTextColour = 10;

    const ScenarioRec& s = gScenario;
    AddSortButton(ID_ESCAPE, 272, 330, "EXIT", "Quit this screen");
    AddSortButton(100, 272, 300, "SET DEFAULTS", "Set default values and exit this screen");
    AddSortButton(1, 219, 127, "DEFAULT", "Use default sort on unit ID number");
    AddSortButton(2, 219, 157, "UNIT CLASS", "Sort on Unit Class");
    AddSortButton(3, 219, 187, "UNIT TYPE", "Sort on Unit Type (Armour, APC, etc )");
    AddSortButton(4, 219, 217, "DATE AVAIL", "Sort on Unit Availability Date");
    AddSortButton(50, 324, 127, "ALL DATES", "Show units for all dates");
    // Added without AddSortButton because its tooltip is formatted with the scenario's month and
    // year.
    AddButton(&gMenu, 51, 324, 157, gCurrentShape, 5, "%s", "CURRENT DATE");
    SetTooltip(51, "Show ONLY units available at this scenario date (%d/%d)", s.month, s.year);

    static const char* const kSortNames[4] = {"DEFAULT SORT", "SORT ON UNIT CLASS", "SORT ON UNIT TYPE",
                                              "SORT ON UNIT AVAILABILITY DATE"};
    gTextColour = 14;
    // Limits the index to the four names; any other mode is shown as the default sort.
    const int mode = gEncSortMode >= 0 && gEncSortMode <= 3 ? gEncSortMode : 0;
    PrintTextAt(212, 61, "%s", kSortNames[mode]);
    gTextColour = 118;
    if (gEncDateFilter != 1)
        PrintTextAt(212, 71, "SHOW ALL UNITS");
    else if (s.year < 100)
        PrintTextAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/19%2.2d)", s.month, s.year);
    else
        PrintTextAt(212, 71, "SHOW ONLY CURRENTLY AVAILABLE UNITS (%d/20%2.2d)", s.month, s.year - 100);
    gTextColour = 10;
    SelectFont(keptFont);

    // Two different rows of unit pictures down the sides.
    const int left = RandomBelow(LIST_PICTURE_ROWS);
    int right = RandomBelow(LIST_PICTURE_ROWS);
    // The limit on tries ends the loop even if the random numbers keep repeating; the two sides
    // would then show the same row.
    for (int tries = 0; right == left && tries < 1000; ++tries)
        right = RandomBelow(LIST_PICTURE_ROWS);
    for (int k = 0; k < 3; ++k) {
        DrawPicture(gListPictureTriples[left][k], 50 + dx, 95 + 100 * k + dy);
        DrawPicture(gListPictureTriples[right][k], 430 + dx, 95 + 100 * k + dy);
    }
    RefreshScreen();
}

} // namespace

// Writes each choice straight into gEncSortMode and gEncDateFilter, so leaving with EXIT keeps
// them. The caller has to rebuild its list afterwards.
void EncyclopaediaSortScreen() {
    ClearClicks();
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawSortScreen, nullptr);
        gKey = 0;
        if (id == ID_ESCAPE) break;
        // Restores both defaults and closes the screen at once, unlike the other choices, which
        // redraw it.
        if (id == 100) {
            gEncSortMode = ENC_SORT_DEFAULT;
            gEncDateFilter = 0;
            break;
        }
        if (id >= 1 && id <= 4) {
            // Buttons 1 to 4 become modes 0 to 3, which also index the names in DrawSortScreen:
            // button 3 gives 2, the sort on unit type.
            gEncSortMode = static_cast<int16_t>(id - 1);
            redraw = true;
        } else if (id == 50 || id == 51) {
            // Button 50 gives 0, all dates, and 51 gives 1, the current date.
            gEncDateFilter = static_cast<uint8_t>(id - 50);
            redraw = true;
        }
    }
    // This menu is closed before returning; the encyclopaedia opens its own again when it redraws.
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearClicks();
    gCurrentPane = PANE_SCREEN;
}
