// The encyclopaedia: the list of a nation's types and its sorts and date filter, the screen's
// rows, paging, data card, sort screen and nation, and what it gives back on leaving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "frontend/encyclopaedia.h"
#include "ui/pictures.h"
#include "orders/unitcard.h"
#include "referencefixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"

namespace reference_test {
namespace {

// Side 0 plays this nation and the tests write its file, so the screen opens on their types.
constexpr int kNation = 12;

// One type to write into a file. Years count from 1900, so 80 is 1980 and 120 is 2020. The name is
// a borrowed pointer and must stay alive until MakeOob has copied it.
struct TypeRec {
    int entry;
    const char* name;
    int unitClass, firstMonth, firstYear, lastMonth, lastYear;
    int nation = kNation;
};

// The tests work at two levels. Those of the list rules put types straight into memory with
// LoadTypes and call the sorts themselves. Those of the screen play a script of moves and clicks,
// then look at the buttons recorded at each click and at the text that was printed.
class EncyclopaediaTest : public ReferenceTest {
  protected:
    void SetUp() override {
        ReferenceTest::SetUp();
        // The sort mode and the date filter are globals that outlast a visit to the screen, so
        // they are reset here and again in TearDown. Otherwise the order of the tests would change
        // what they list.
        gEncSortMode = ENC_SORT_DEFAULT;
        gEncDateFilter = 0;
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = 11;
        gScenario.month = 6;
        gScenario.year = 85;
    }
    void TearDown() override {
        gEncSortMode = ENC_SORT_DEFAULT;
        gEncDateFilter = 0;
        ReferenceTest::TearDown();
    }
    // An order-of-battle file of the types, with the header text.
    static std::vector<uint8_t> MakeOob(const std::vector<TypeRec>& types, const char* header) {
        // Whatever the types don't fill stays zero. An unused entry therefore has nation 0 and is
        // not taken for one of nation 12's, and the zeros after the header text end it.
        std::vector<uint8_t> file(OOB_FILE_SIZE, 0);
        std::memcpy(file.data() + OOB_HEADER, header, std::strlen(header));
        for (const TypeRec& t : types) {
            PutOobName(file.data(), OobUnitNameAt(t.entry), t.name);
            // Class, nation, months and years take one byte each, so a value must fit in 0 to 255.
            // The largest ones used here, class 216 and year 201, do.
            file[OOB_UNIT_CLASS + t.entry] = static_cast<uint8_t>(t.unitClass);
            file[OOB_UNIT_NATION + t.entry] = static_cast<uint8_t>(t.nation);
            file[OOB_UNIT_START_MONTH + t.entry] = static_cast<uint8_t>(t.firstMonth);
            file[OOB_UNIT_START_YEAR + t.entry] = static_cast<uint8_t>(t.firstYear);
            file[OOB_UNIT_END_MONTH + t.entry] = static_cast<uint8_t>(t.lastMonth);
            file[OOB_UNIT_END_YEAR + t.entry] = static_cast<uint8_t>(t.lastYear);
            PutOobWord(file.data(), OobUnitWordAt(OOB_UNIT_PICTURE, t.entry), 1);
        }
        return file;
    }
    // Puts the types in memory without going through the loader. The file number must be set with
    // the bytes, because BuildEncyclopaediaList returns nothing for a nation other than the loaded
    // one.
    void LoadTypes(const std::vector<TypeRec>& types) {
        const std::vector<uint8_t> file = MakeOob(types, "Fixture forces");
        std::memcpy(gOobFile, file.data(), file.size());
        gOobFileNum = kNation;
    }
    std::vector<int> Entries(const int16_t* list, int count) const {
        return std::vector<int>(list, list + count);
    }
    // The row labels of gMenu at the click, top to bottom.
    std::vector<std::string> RowsAtClick(size_t click) const {
        std::vector<std::string> rows;
        // A row without a button is skipped and leaves no blank label, so the size of the result
        // is the number of rows on the screen.
        for (int i = 0; i < ENC_PAGE_ROWS; ++i)
            if (const ButtonShot* b = ButtonAtClick(click, ENC_ROW_ID + i)) rows.push_back(b->label);
        return rows;
    }
    // Only returns script text; nothing is clicked until the script is played. The place is that
    // of the list screen's EXIT button.
    std::string Exit() const { return ClickAt(45, 410); }
};

// Seven types of the fixture: classes, categories and dates chosen for the sorts.
const std::vector<TypeRec> kTypes = {
    {1, "Tank A", 12, 5, 80, 12, 99},     // category 1 (armour), class 12
    {2, "Rifles", 1, 1, 50, 12, 120},     // category 4, class 1
    {3, "Carrier", 23, 3, 80, 12, 110},   // category 2, class 23
    {4, "Tank B", 11, 1, 70, 6, 85},      // category 1, class 11
    {5, "Odd Kit", 216, 1, 60, 12, 120},  // category 0 (none)
    {6, "Rifles New", 1, 7, 85, 12, 120}, // category 4, class 1; from July 1985
    {7, "Old Gun", 5, 1, 45, 12, 70},     // category 3, gone by 1985
};

// Every sort works in place, so each one starts from its own copy of the unsorted list. The date
// filter is the exception: it runs on the list already sorted by date, to show that it keeps the
// order.
TEST_F(EncyclopaediaTest, TheListSortsAreStableAndTheTypeSortDropsCategory0) {
    LoadTypes(kTypes);
    int16_t list[ENC_LIST_SIZE];
    const int count = BuildEncyclopaediaList(kNation, list);
    ASSERT_EQ(count, 7);
    EXPECT_EQ(Entries(list, count), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    int16_t byClass[ENC_LIST_SIZE];
    // The size is that of the whole array, so the entries past the count are copied as well.
    std::memcpy(byClass, list, sizeof list);
    SortEntriesByClass(byClass, count);
    // Types 2 and 6 are both of class 1 and stay in file order, which is what shows the sort to be
    // stable.
    EXPECT_EQ(Entries(byClass, count), (std::vector<int>{2, 6, 7, 4, 1, 3, 5}))
        << "classes 1, 1, 5, 11, 12, 23, 216";

    int16_t byType[ENC_LIST_SIZE];
    std::memcpy(byType, list, sizeof list);
    const int typed = SortEntriesByCategory(byType, count);
    EXPECT_EQ(typed, 6);
    // Categories go up from 1 to 4, and inside category 1 the class decides: type 4 (class 11)
    // comes before type 1 (class 12). Type 5 has category 0 and is dropped, so the count falls
    // from 7 to 6 and the freed last place becomes -1.
    EXPECT_EQ(Entries(byType, count), (std::vector<int>{4, 1, 3, 7, 2, 6, -1}));

    int16_t byDate[ENC_LIST_SIZE];
    std::memcpy(byDate, list, sizeof list);
    SortEntriesByDate(byDate, count);
    // The first dates in this order are 1/45, 1/50, 1/60, 1/70, 3/80, 5/80 and 7/85. The month
    // decides between types 3 and 1, which both start in 1980.
    EXPECT_EQ(Entries(byDate, count), (std::vector<int>{7, 2, 5, 4, 3, 1, 6})) << "years, then months";

    // Available at 6/1985: not 6 (from 7/1985) nor 7 (to 1970).
    const int filtered = FilterEntriesByDate(byDate, count);
    EXPECT_EQ(filtered, 5);
    // The kept entries close up in their old order and -1 fills the two places left. Type 4 serves
    // until 6/85 and is still listed, so the last month counts as available.
    EXPECT_EQ(Entries(byDate, count), (std::vector<int>{2, 5, 4, 3, 1, -1, -1}));
}

TEST_F(EncyclopaediaTest, TheListTakesTheNationsOwnTypesOfTheDateRangeAndRefusesBadEntries) {
    std::vector<TypeRec> types = kTypes;
    types.push_back({8, "Borrowed", 12, 1, 60, 12, 120, 11}); // another nation's type
    types.push_back({9, "Too Early", 12, 1, 39, 12, 120});
    types.push_back({10, "Too Late", 12, 1, 60, 12, 201});
    // The limits themselves are accepted: a start in year 40 and an end in year 200 are listed,
    // while 39 and 201 just above are not.
    types.push_back({11, "Edges", 12, 1, 40, 12, 200});
    LoadTypes(types);
    int16_t list[ENC_LIST_SIZE];
    const int count = BuildEncyclopaediaList(kNation, list);
    EXPECT_EQ(Entries(list, count), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11}));
    // The list ends with -1 after its last entry, so a reader can stop there without the count.
    EXPECT_EQ(list[count], -1);
    EXPECT_EQ(BuildEncyclopaediaList(11, list), 0) << "the loaded file is not nation 11's";

    // Entries outside the file count as none in every list rule.
    int16_t bad[4] = {-1, 1000, 3, -7};
    // Only entry 3 is valid, and its dates, 3/1980 to 12/2010, include June 1985. It moves to the
    // front.
    EXPECT_EQ(FilterEntriesByDate(bad, 4), 1);
    EXPECT_EQ(bad[0], 3);
    int16_t odd[3] = {1000, 1, -1};
    // 1000 lies outside the file and -1 is no entry, so only type 1 of category 1 remains.
    EXPECT_EQ(SortEntriesByCategory(odd, 3), 1);
    EXPECT_EQ(odd[0], 1);
    // The count is still 3 although one valid entry is left. No result is checked: the two sorts
    // only have to get through places that hold no entry.
    SortEntriesByClass(odd, 3);
    SortEntriesByDate(odd, 3);
    // A negative count is taken as an empty list.
    EXPECT_EQ(FilterEntriesByDate(odd, -5), 0);
}

TEST_F(EncyclopaediaTest, TheScreenShowsSide0sNationAndItsRowsAndTheCardOfAClickedRow) {
    Script("wait 200\n" + MoveTo(450, 45) + ClickAt(450, 45) + "wait 200\nkey a\nwait 200\n" +
           MoveTo(300, 300) + Exit());
    RunEncyclopaediaScreen();
    // The two clicks are the one on row 0 and the one on EXIT; the key that closes the card is not
    // a click. The check is fatal because the lines below look into these records.
    ASSERT_EQ(ClickShots().size(), 2u);
    const std::vector<std::string> rows = RowsAtClick(0);
    ASSERT_EQ(rows.size(), 29u) << "nation 12 has more than a page of types";
    const ButtonShot* row0 = ButtonAtClick(0, ENC_ROW_ID);
    const ButtonShot* row28 = ButtonAtClick(0, ENC_ROW_ID + 28);
    ASSERT_TRUE(row0 && row28);
    // Recorded places are in frame coordinates. Taking off dx_ and dy_ gives the place in the 640
    // x 480 layout, which is what the numbers here mean.
    EXPECT_EQ(row0->x1 - dx_, 444);
    EXPECT_EQ(row0->y1 - dy_, 40);
    // Rows are 14 apart, so the last of the 29 starts at 40 + 14 * 28 = 432 and must end by 480.
    EXPECT_EQ(row28->y1 - dy_, 40 + 14 * 28);
    EXPECT_LE(row28->y2, dy_ + 480);
    EXPECT_LE(row0->x2, dx_ + 640);
    EXPECT_EQ(row0->tooltip, row0->label);
    EXPECT_NE(ButtonAtClick(0, ENC_NEXT_ID), nullptr);
    EXPECT_EQ(ButtonAtClick(0, ENC_PREVIOUS_ID), nullptr);
    const ButtonShot* flag = ButtonAtClick(0, ENC_FLAG_ID);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->tooltip, "Click here to select a different nation");
    EXPECT_EQ(ButtonAtClick(0, ENC_EXIT_ID)->tooltip, "Exit the Encyclopaedia");
    EXPECT_EQ(ButtonAtClick(0, ENC_SORT_ID)->tooltip, "Sort Unit listing");
    const Printed* title = First("ENCYCLOPAEDIA");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1 - dx_, 200);
    EXPECT_EQ(title->y1 - dy_, 37);
    EXPECT_EQ(title->colour, 14);
    EXPECT_TRUE(WasPrinted(NationName(kNation)));
    // The first row's data block after the list was built, in colour 11.
    bool block = false;
    // The name can also be printed as the row's label at the right, so the place and the colour
    // pick out the copy in the data block.
    for (const Printed& p : Lines(rows[0]))
        block |= p.x1 - dx_ == 55 && p.colour == 118;
    EXPECT_TRUE(block);
    // The click on row 0 showed its card, and the key closed it.
    EXPECT_TRUE(WasPrinted("Cost (at exp=70)"));
    EXPECT_TRUE(WasPrinted("(Click on this screen or press any key to exit)"));
    EXPECT_GE(Lines("ENCYCLOPAEDIA").size(), 2u) << "the screen drawn again after the card";
    // These globals are shared with the hover help and the unit card. Leaving the screen must put
    // them back, or its settings would carry over to whatever is shown next.
    EXPECT_EQ(gEncyclopaediaOpen, 0);
    EXPECT_EQ(gHoverPictureOn, 0);
    EXPECT_EQ(gHoverCardOn, 0);
    EXPECT_EQ(gTypeDataX, 0);
    EXPECT_EQ(gHoverPictureX, 240);
    EXPECT_EQ(gScenario.nation[0], kNation);
    ExpectAllTextOnScreen(true);
}

// 70 types: three pages, the last one the last 29 rows.
std::vector<TypeRec> ManyTypes(int n) {
    // The records point into these strings, so the strings must outlive the call. A second call
    // clears them, which makes the records of the first one unusable.
    static std::vector<std::string> names;
    names.clear();
    for (int i = 0; i < n; ++i)
        names.push_back("Type " + std::to_string(i + 1));
    std::vector<TypeRec> types;
    // This is a second loop because a growing vector can move its strings. Pointers taken while
    // names was still being filled could be left dangling.
    for (int i = 0; i < n; ++i)
        types.push_back({i + 1, names[static_cast<size_t>(i)].c_str(), 12, 1, 60, 12, 120});
    return types;
}

TEST_F(EncyclopaediaTest, NextAndPreviousPageAsWritten) {
    WriteOob(kNation, MakeOob(ManyTypes(70), "Seventy types"));
    const std::string next = ClickAt(245, 410), previous = ClickAt(345, 410);
    Script("wait 200\n" + next + next + next + previous + previous + previous + Exit());
    RunEncyclopaediaScreen();
    // Six paging clicks and EXIT. Each record shows the screen before its click, so what click k
    // did is seen in record k + 1.
    ASSERT_EQ(ClickShots().size(), 7u);
    struct Page {
        const char* first;
        const char* last;
        bool next, previous;
    };
    // Before each click: rows 1-29; 30-58; the last 29 (42-70) twice (NEXT stays at the end);
    // PREVIOUS from row 41 goes up 29 (13-41), then from row 12 to the top.
    const Page pages[7] = {{"Type 1", "Type 29", true, false},  {"Type 30", "Type 58", true, true},
                           {"Type 42", "Type 70", false, true}, {"Type 42", "Type 70", false, true},
                           {"Type 13", "Type 41", true, true},  {"Type 1", "Type 29", true, false},
                           {"Type 1", "Type 29", true, false}};
    // The second NEXT would start at row 59, but 70 - 29 = 41 rows may be skipped at most, so the
    // page starts at row 42. NEXT is then gone, and the third click at its place changes nothing.
    for (size_t k = 0; k < 7; ++k) {
        const std::vector<std::string> rows = RowsAtClick(k);
        ASSERT_EQ(rows.size(), 29u) << k;
        EXPECT_EQ(rows.front(), pages[k].first) << k;
        EXPECT_EQ(rows.back(), pages[k].last) << k;
        EXPECT_EQ(ButtonAtClick(k, ENC_NEXT_ID) != nullptr, pages[k].next) << k;
        EXPECT_EQ(ButtonAtClick(k, ENC_PREVIOUS_ID) != nullptr, pages[k].previous) << k;
    }
    EXPECT_TRUE(WasPrinted("Seventy types"));
}

TEST_F(EncyclopaediaTest, AnEmptyOrRefusedFileShowsNoRowsAndNoPaging) {
    struct Case {
        std::vector<uint8_t> file;
        bool message; // the loader's refusal shown
    };
    // A file of the right size without types is valid and shows its header. One of 1000 bytes is
    // refused, and the loader's error text is shown in its place. Both must leave a screen that
    // EXIT can close.
    const Case cases[] = {{MakeOob({}, "No types at all"), false},
                          {std::vector<uint8_t>(1000, 7), true}}; // short: refused
    for (const Case& c : cases) {
        // Both cases use the same nation, so the printed text and the loaded file of the first
        // must go before the second is written. Otherwise the second could pass or fail on
        // leftovers.
        ForgetPrinted();
        ForgetOobFile();
        WriteOob(kNation, c.file);
        Script("wait 200\n" + MoveTo(300, 300) + Exit());
        RunEncyclopaediaScreen();
        ASSERT_EQ(ClickShots().size(), 1u);
        EXPECT_TRUE(RowsAtClick(0).empty());
        EXPECT_EQ(ButtonAtClick(0, ENC_NEXT_ID), nullptr);
        EXPECT_EQ(ButtonAtClick(0, ENC_PREVIOUS_ID), nullptr);
        EXPECT_NE(ButtonAtClick(0, ENC_EXIT_ID), nullptr);
        EXPECT_TRUE(WasPrinted(NationName(kNation)));
        if (c.message) {
            // Checked first, because looking for an empty error text would prove nothing.
            ASSERT_NE(std::string(LastOobLoadError()), "");
            EXPECT_TRUE(WasPrinted(LastOobLoadError()));
        } else {
            EXPECT_TRUE(WasPrinted("No types at all"));
        }
        EXPECT_EQ(gScenario.nation[0], kNation);
        ExpectAllTextOnScreen(true);
        // ClickShots gives a const reference, so the cast is needed to empty the record. The next
        // case again expects exactly one click.
        const_cast<std::vector<ClickShot>&>(ClickShots()).clear();
    }
}

TEST_F(EncyclopaediaTest, TheSortScreenSetsTheOrderAndTheDateFilterWhichOutlastTheVisit) {
    WriteOob(kNation, MakeOob(kTypes, "Fixture forces"));
    // SORT; UNIT TYPE; CURRENT DATE; EXIT of the sort screen; then EXIT.
    Script("wait 200\n" + ClickAt(145, 410) + "wait 100\n" + ClickAt(240, 195) + "wait 100\n" +
           ClickAt(345, 165) + "wait 100\n" + MoveTo(300, 300) + ClickAt(290, 337) + "wait 100\n" +
           MoveTo(300, 300) + Exit());
    RunEncyclopaediaScreen();
    // Records 0 to 3 are SORT, UNIT TYPE, CURRENT DATE and the sort screen's EXIT; record 4 is the
    // final EXIT. Record 3 therefore shows the sort screen with both choices made, and record 4
    // the list they give.
    ASSERT_EQ(ClickShots().size(), 5u);
    EXPECT_EQ(gEncSortMode, ENC_SORT_TYPE);
    EXPECT_EQ(gEncDateFilter, 1);
    EXPECT_TRUE(WasPrinted("Encyclopaedia Sort Selection"));
    EXPECT_TRUE(WasPrinted("SORT ON UNIT TYPE"));
    // The scenario year 85 is written in full here, but as 85 in the tooltip checked below.
    EXPECT_TRUE(WasPrinted("SHOW ONLY CURRENTLY AVAILABLE UNITS (6/1985)"));
    const ButtonShot* current = ButtonAtClick(3, 51);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->tooltip, "Show ONLY units available at this scenario date (6/85)");
    EXPECT_EQ(current->x1 - dx_, 324);
    EXPECT_EQ(current->y1 - dy_, 157);
    // Back on the list: by type, only what serves in 6/1985, category 0 dropped.
    EXPECT_EQ(RowsAtClick(4), (std::vector<std::string>{"Tank B", "Tank A", "Carrier", "Rifles"}));

    // The next visit keeps both.
    const_cast<std::vector<ClickShot>&>(ClickShots()).clear();
    // This script never opens the sort screen, so the order can come only from the two globals.
    Script("wait 200\n" + MoveTo(300, 300) + Exit());
    RunEncyclopaediaScreen();
    ASSERT_EQ(ClickShots().size(), 1u);
    EXPECT_EQ(RowsAtClick(0), (std::vector<std::string>{"Tank B", "Tank A", "Carrier", "Rifles"}));

    // SET DEFAULTS clears both and leaves the sort screen at once.
    const_cast<std::vector<ClickShot>&>(ClickShots()).clear();
    Script("wait 200\n" + ClickAt(145, 410) + "wait 100\n" + ClickAt(290, 307) + "wait 100\n" +
           MoveTo(300, 300) + Exit());
    RunEncyclopaediaScreen();
    EXPECT_EQ(gEncSortMode, ENC_SORT_DEFAULT);
    EXPECT_EQ(gEncDateFilter, 0);
    // SORT, SET DEFAULTS and EXIT, with no click on the sort screen's own EXIT. Record 2 can show
    // the list only if SET DEFAULTS closed that screen itself.
    ASSERT_EQ(ClickShots().size(), 3u);
    // All seven types are back, including the one of category 0 and the two outside the date.
    EXPECT_EQ(RowsAtClick(2).size(), 7u);
}

TEST_F(EncyclopaediaTest, TheSortScreenShowsTwoDifferentRowsOfPictures) {
    for (int seed = 1; seed <= 3; ++seed) {
        // Fixed seeds make the choice of pictures repeatable, so a failure can be run again with
        // the seed it names.
        SeedRandom(static_cast<uint32_t>(seed));
        Script("wait 100\n" + ClickAt(290, 337));
        EncyclopaediaSortScreen();
        // Each box spans a whole column of three pictures, 80 high and 100 apart, from 95 to 375.
        // The columns are compared as a whole, so a single picture shared by both would still
        // pass.
        const std::vector<uint8_t> left = FrameBox(50 + dx_, 95 + dy_, 210 + dx_, 375 + dy_);
        const std::vector<uint8_t> right = FrameBox(430 + dx_, 95 + dy_, 590 + dx_, 375 + dy_);
        EXPECT_NE(left, right) << seed;
        // Pictures fill their boxes: many colours in each.
        for (int k = 0; k < 3; ++k) {
            const int y = 95 + 100 * k + dy_;
            // The comparison is with a buffer of zeros, 3 bytes for each pixel of a 160 x 80 box,
            // so the count tells how much of the box is not black.
            EXPECT_GT(CountChanged(std::vector<uint8_t>(160 * 80 * 3, 0), 50 + dx_, y, 210 + dx_, y + 80),
                      6000);
            EXPECT_GT(CountChanged(std::vector<uint8_t>(160 * 80 * 3, 0), 430 + dx_, y, 590 + dx_, y + 80),
                      6000);
        }
        ExpectAllTextOnScreen(true);
    }
}

} // namespace
} // namespace reference_test
