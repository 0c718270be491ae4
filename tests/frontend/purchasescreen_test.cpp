// The purchase screens run headless with scripted clicks on an order of battle the test writes:
// SELECT FORMATION with its texts, lists, pages and buttons, the formation purchase list with its
// variants, BUY and class pages, the unit list panel with deletion and paging, and ALLIES.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "rules/purchase/firstformation.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "frontend/flaggrid.h"
#include "data/oobcells.h"
#include "frontend/purchasescreen.h"
#include "data/purchasestate.h"
#include "frontend/unitlistpanel.h"
#include "purchasefixture.h"
#include "screenfixture.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/layoutcheck.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"

namespace {

using purchase_test::kNation;
using purchase_test::kOtherNation;
using purchase_test::PutEntry;
using purchase_test::PutTemplate;

// Written as the label's corner plus an offset to its inside, giving (72, 62). Row adds 14 pixels
// for each further row.
constexpr int kRowX = 52 + 20, kRowY = 55 + 7; // the middle of row 0's label
constexpr int kDone[2] = {341 + 40, 225 + 12};
constexpr int kExit[2] = {292 + 40, 365 + 12};
// Indexed by list number, not by position on the screen: index 2, the infantry list, is the upper
// left button. List k has button id 1001 + k, so infantry is 1003.
constexpr int kListButton[4][2] = {
    {341 + 40, 169 + 12}, {242 + 40, 198 + 12}, {242 + 40, 169 + 12}, {341 + 40, 198 + 12}};
constexpr int kBuy[2] = {33 + 40, 36 + 12};
// EXIT of the formation purchase list, a different button from kExit, which leaves SELECT
// FORMATION.
constexpr int kListExit[2] = {130 + 40, 36 + 12};

class PurchaseScreenTest : public screen_test::ScreenTest {
  protected:
    // Sets the whole purchase state by hand, because the screens read it from globals. The image
    // built at the end is in memory; a test must call WriteOob before a screen can see it.
    void SetUp() override {
        ScreenTest::SetUp();
        SeedRandom(1); // the default entry of a class is drawn: every test starts from one seed
        namespace fs = std::filesystem;
        // Removing a link deletes the link and not the folder it points to, so the generated order
        // of battle survives for the other tests.
        fs::remove("game data/oobs"); // the generated folder is linked: the test writes its own
        fs::create_directory("game data/oobs");
        // The folder has just been replaced, so a copy cached from the old one would give the
        // wrong units.
        ForgetOobFile();
        ResetPurchaseState();
        gArtyMode = 0;
        gInEditor = 0;
        gCamp = 0;
        gCampNum = 0;
        gPref[PREF_COUNTRY_EXP] = 1;
        gScenario.year = purchase_test::kYear;
        gScenario.month = purchase_test::kMonth;
        gScenario.nation[0] = kNation;
        gScenario.nation[1] = kOtherNation;
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        // Kept equal to the scenario's nations, so the ratings line is about the nation that is
        // buying.
        gRatingsNation[0] = kNation;
        gRatingsNation[1] = kOtherNation;
        gSpent = 0;
        gAllowed = 30000;
        gAirControl[0] = gAirControl[1] = 2;
        gShowIdNumbers = 0;
        // Infantry and tanks have two entries each, so a purchase list has a variant to offer. The
        // round costs let the tests work out prices: a rifle platoon is 3 x 30 + 10 = 100.
        PutEntry(oob, 1, purchase_test::kHqClass, 50);
        PutEntry(oob, 2, purchase_test::kInfantryClass, 30);
        PutEntry(oob, 3, purchase_test::kInfantryClass, 40);
        PutEntry(oob, 4, purchase_test::kTankClass, 100);
        PutEntry(oob, 5, purchase_test::kTankClass, 120);
        PutEntry(oob, 6, purchase_test::kFieldGunClass, 60);
        PutEntry(oob, 7, purchase_test::kTruckClass, 10);
        PutTemplate(oob, 1, "Force HQ", 0, {1});
        PutTemplate(oob, 2, "Rifle Platoon", 0, {2, 2, 2, 7});
        PutTemplate(oob, 3, "Tank Platoon", 0, {4, 4, 4});
        PutTemplate(oob, 4, "Rifle Company", 2, {1, 1002, 1002});
        PutTemplate(oob, 5, "Gun Battery", 0, {6, 6});
    }
    // The purchase state and the cached file are dropped before the base class clears up, so
    // nothing bought here reaches the next test.
    void TearDown() override {
        ResetPurchaseState();
        ForgetOobFile();
        gCamp = 0;
        ScreenTest::TearDown();
    }
    // Call it after the last change to oob, since later edits do not reach the file. The number is
    // padded to three digits, as in obat000.obf. A failed ASSERT here leaves this helper but not
    // the calling test.
    void WriteOob(int nation = kNation) {
        char name[64];
        std::snprintf(name, sizeof name, "game data/oobs/obat%.3d.obf", nation);
        std::FILE* out = std::fopen(name, "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(oob.bytes.data(), 1, oob.bytes.size(), out);
        std::fclose(out);
        ForgetOobFile();
    }
    std::string Click(const int p[2]) const { return ClickAt(p[0], p[1]); }
    // Row 2, for example, is clicked at y 62 + 28 = 90 and answers as button 4: row buttons are
    // numbered from 2.
    std::string Row(int i) const { return ClickAt(kRowX, kRowY + 14 * i); }
    std::string List(int k) const { return ClickAt(kListButton[k][0], kListButton[k][1]); }
    // Variant k of the purchase list's first class: class name at 81, buttons from 91, 15 apart.
    std::string Variant(int k) const { return ClickAt(60, 91 + 15 * k + 5); }
    // A unit line of the panel: lines 8 pixels apart from y 47, 3 more at each new formation.
    std::string UnitLine(int line, int formations) const {
        return ClickAt(490, 47 + 8 * line + 3 * formations + 4);
    }
    // The text as printed the last time, null when never.
    const screen_test::TextRec* LastPrinted(const std::string& text) const {
        // Searches from the end, because a screen that is redrawn prints the same text many times
        // and the last position and colour are the ones wanted.
        for (auto it = printed_.rbegin(); it != printed_.rend(); ++it)
            if (it->text == text) return &*it;
        return nullptr;
    }
    // Whether the text was printed in the last drawing of the screen's title (the clicks that
    // end a screen redraw only their button).
    bool LastShown(const std::string& text) const {
        // Finds the last title. When it was never printed, start stays 0 and the next loop
        // searches the whole log.
        size_t start = 0;
        for (size_t i = 0; i < printed_.size(); ++i)
            if (printed_[i].text == "SELECT FORMATION") start = i;
        for (size_t i = start; i < printed_.size(); ++i)
            if (printed_[i].text == text) return true;
        // Goes back from the last title to the one before it, to catch text drawn ahead of the
        // title. It therefore also accepts what the previous drawing printed after its title: in
        // "title A title B" both A and B are found.
        for (size_t i = start; i-- > 0 && printed_[i].text != "SELECT FORMATION";)
            if (printed_[i].text == text) return true;
        return false;
    }
    std::string LastPage() const {
        // Matches any page line by its beginning; the empty result means that none was printed.
        for (auto it = printed_.rbegin(); it != printed_.rend(); ++it)
            if (it->text.rfind("Page ", 0) == 0) return it->text;
        return "";
    }
    // The script after the screen's first drawing (a drawing forgets the clicks before it).
    void Run(const std::string& lines) { Script("wait 50\n" + lines); }
    // Gives the screen time to redraw and parks the pointer in the lower right corner, away from
    // the buttons under test.
    std::string Settle() const { return "wait 30\n" + MoveTo(630, 470); }
    // Returns unit numbers in slot order, which the refit test relies on when it skips the
    // headquarters as the first element.
    static std::vector<int> SideUnits(int side) {
        std::vector<int> out;
        for (int u = 0; u < MAX_UNITS; ++u)
            if (gUnit[u].inUse && gUnit[u].side == side) out.push_back(u);
        return out;
    }
    // The order of battle under construction; tests change it freely until they write it.
    OobImage oob;
};

class PurchaseScreenSizeTest : public PurchaseScreenTest,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PurchaseScreenSizeTest, SelectFormationShowsPointsRatingsListsAndCountersAndBuysARowTwice) {
    UseScreenSize(GetParam().first, GetParam().second);
    WriteOob();
    // The headquarters is bought before the screen opens, so its cost is known separately and the
    // first POINTS line can be predicted.
    BuyFirstFormation(0);
    const int32_t hqCost = gSpent;
    // The purchase list stays open after BUY, which is why two clicks in a row buy two platoons.
    // The shots between the steps record each stage, and the last one is examined at the end.
    Run(Settle() + "shot SHOT(armour)\n" + List(2) + Settle() + "shot SHOT(infantry)\n" + Row(2) + Settle() +
        "shot SHOT(list)\n" + Click(kBuy) + Click(kBuy) + Settle() + Click(kListExit) + Settle() +
        "shot SHOT(bought)\n" + Click(kDone));
    // DONE returns 1; the tests that leave by EXIT expect 0.
    EXPECT_EQ(SelectFormationScreen(0), 1);
    ExpectEverythingOnScreen();
    EXPECT_TRUE(EverPrinted("SELECT FORMATION"));
    EXPECT_TRUE(EverPrinted("Base Experience: 70 Morale: 70"));
    EXPECT_TRUE(EverPrinted(std::string(" ") + NationName(kNation) + "  POINTS " +
                            std::to_string(30000 - hqCost) + "     "));
    const std::vector<int> units = SideUnits(0);
    // Three rifles and a truck make four units a platoon, so the total is 9, the number the unit
    // counter must show below.
    EXPECT_EQ(units.size(), 1u + 2 * 4) << "the headquarters and two rifle platoons";
    EXPECT_EQ(CountFormations(0), 3);
    EXPECT_TRUE(LastShown("FORCE VALUE " + std::to_string(gSpent)));
    // The two platoons cost 100 each, so this line must show 200 points less than the first one
    // did.
    EXPECT_TRUE(LastShown(std::string(" ") + NationName(kNation) + "  POINTS " +
                          std::to_string(30000 - gSpent) + "     "));
    const screen_test::TextRec* label = LastPrinted("Units");
    ASSERT_NE(label, nullptr);
    // The layout is moved as a whole on the larger screen, so a fixed position is the 640 x 480
    // one plus dx_.
    EXPECT_EQ(label->x1, 275 + dx_);
    EXPECT_EQ(label->colour, 242);
    EXPECT_TRUE(LastShown("9")) << "the unit counter";
    EXPECT_TRUE(LastShown("Remaining Air Strikes"));
    EXPECT_TRUE(LastShown("UNIT LIST  Cost " + std::to_string(gSpent)));
    EXPECT_FALSE(LastShown("Page 1 of 1")) << "three templates: one page, no page line";
    ASSERT_NE(Button(1003), nullptr);
    EXPECT_EQ(Button(1003)->state, BUTTON_STATE_PRESSED) << "INFANTRY is the list shown";
    EXPECT_EQ(Button(1001)->state, 0);
    EXPECT_EQ(Button(8001), nullptr);
    EXPECT_EQ(Button(8002), nullptr);
    EXPECT_EQ(Button(2001), nullptr) << "no obstacles for an advancing side";
    // The headquarters already counts as spending, so the button is missing from the start of this
    // visit.
    EXPECT_EQ(Button(103), nullptr) << "Max Points only before spending";
    ASSERT_NE(Button(4), nullptr);
    EXPECT_EQ(Button(4)->label, "Rifle Platoon");
    EXPECT_EQ(Tooltip(4), "Entry 2") << "the hover text names the representative unit";
    EXPECT_EQ(Tooltip(999), "End Unit Selection and begin your deployment");
    EXPECT_EQ(Tooltip(106), "Artillery is Under Command - press to change");
    // Rows stay left of the command buttons, the command buttons left of the unit list.
    for (const screen_test::ButtonSnap& b : buttons_) {
        if (b.id >= 2 && b.id < 27) {
            EXPECT_LT(b.x2, 242 + dx_) << b.label;
        }
        if (b.id >= 100 && b.id < 5000) {
            EXPECT_LT(b.x2, 468 + dx_) << b.label;
        }
    }
    EXPECT_EQ(gArtyMode, 0);
    // No artillery was bought, so leaving must record neither a changed mode nor points owed to
    // the enemy.
    EXPECT_EQ(gArtyModeApplies, 0);
    EXPECT_EQ(gScenario.nation[0], kNation);
    EXPECT_EQ(gScenario.artilleryOverload[0], 0);

    // The picture: the title is drawn where it is printed.
    const screen_test::ShotFrame shot = LoadShot("bought");
    const screen_test::TextRec* title = LastPrinted("SELECT FORMATION");
    ASSERT_NE(title, nullptr);
    // Takes the background colour from a pixel 3 left of the title and counts pixels in the
    // title's box that differ from it. More than 30 means letters were really painted, not just
    // logged.
    EXPECT_GT(shot.CountOther(title->x1, title->y1, title->x2 + 1, title->y2 + 1,
                              shot.At(title->x1 - 3, title->y1)),
              30);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PurchaseScreenSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

TEST_F(PurchaseScreenTest, AVariantSwapChangesEveryMemberOfItsClassAndTheCostLine) {
    WriteOob();
    BuyFirstFormation(0);
    // Clears the headquarters' cost, so that the points remaining read a full 30000 and the final
    // gSpent is the platoon's price alone.
    gSpent = 0;
    // INFANTRY, Rifle Platoon; its infantry (entries 2 and 3) and its truck (7).
    Run(List(2) + Row(2) + Settle() + "shot SHOT(before)\n" + Variant(1) + Settle() + "shot SHOT(after)\n" +
        Click(kBuy) + Settle() + Click(kListExit) + Click(kDone));
    SelectFormationScreen(0);
    // The price moves from 3 x 30 + 10 = 100 to 3 x 40 + 10 = 130, while the remaining points stay
    // the same because nothing has been bought yet.
    EXPECT_TRUE(EverPrinted("Cost: 100   Points Remaining: 30000"));
    EXPECT_TRUE(EverPrinted("Cost: 130   Points Remaining: 30000"));
    EXPECT_TRUE(EverPrinted("  Entry 3"));
    // Counted from the units actually created, which shows that BUY used the chosen variant and
    // not just that the cost line changed.
    int fromEntry3 = 0, fromEntry7 = 0;
    for (int u : SideUnits(0)) {
        const int entry = gUnit[u].oobEntry;
        fromEntry3 += entry == 3;
        fromEntry7 += entry == 7;
    }
    EXPECT_EQ(fromEntry3, 3) << "every rifle took the variant";
    EXPECT_EQ(fromEntry7, 1);
    EXPECT_EQ(gSpent, 130);
    ExpectEverythingOnScreen();
}

TEST_F(PurchaseScreenTest, ATemplateWithNothingAvailableShowsThePopUpAndGoesBack) {
    PutEntry(oob, 8, purchase_test::kTankClass, 100, 90, 120); // only from 1990
    // Without this the nation would still have tanks in service in 1965, and the case of nothing
    // being available would not arise.
    oob.Set(OOB_UNIT_NATION, 4, kOtherNation);                 // the other tanks are not the nation's
    oob.Set(OOB_UNIT_NATION, 5, kOtherNation);
    PutTemplate(oob, 3, "Future Tanks", 0, {8, 8});
    WriteOob();
    // The script sends nothing to the pop-up; it waits 2100 and then uses SELECT FORMATION again,
    // which works only if the pop-up has gone by itself.
    Run(Row(0) + "wait 2100\n" + Settle() + Click(kDone));
    EXPECT_EQ(SelectFormationScreen(0), 1);
    EXPECT_TRUE(EverPrinted("No units are available for this formation at this date!"));
    EXPECT_TRUE(EverPrinted("           - Contact The OOB designer"));
    // Not even a headquarters is there, because this test does not call BuyFirstFormation; any
    // unit found would come from the failed formation.
    EXPECT_TRUE(SideUnits(0).empty());
}

TEST_F(PurchaseScreenTest, ClassPagesOfTheListTurnWithNextFirstAndTheirKeys) {
    // Six classes with four variants each are too many for one page. The entries run from 10 to
    // 33, and the template below names the first of each class: 10, 14, 18 and so on.
    const int classes[6] = {purchase_test::kInfantryClass, purchase_test::kTankClass,
                            purchase_test::kFieldGunClass, purchase_test::kTruckClass,
                            purchase_test::kObserverClass, 40};
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 4; ++k)
            PutEntry(oob, 10 + 4 * c + k, classes[c], 20 + k);
    PutTemplate(oob, 6, "Many Classes", 0, {10, 14, 18, 22, 26, 30});
    WriteOob();
    // Headings are printed with two leading spaces, which must be part of the text compared. The
    // first and the fifth class tell the two pages apart.
    const std::string first = std::string("  ") + ClassName(classes[0]);
    const std::string fifth = std::string("  ") + ClassName(classes[4]);
    // Visits the pages in the order first, next, first by key, next by key, first by button, so
    // each way of turning is used once.
    Run(List(2) + Row(3) + Settle() + "shot SHOT(first)\n" + ClickAt(130 + 40, 438 + 8) + Settle() +
        "shot SHOT(next)\n" + "key <\n" + Settle() + "key >\n" + Settle() + ClickAt(33 + 40, 438 + 8) +
        Settle() + Click(kListExit) + Click(kDone));
    SelectFormationScreen(0);
    ExpectEverythingOnScreen();
    int firstPages = 0, fifthPages = 0;
    for (const screen_test::TextRec& r : printed_) {
        firstPages += r.text == first;
        fifthPages += r.text == fifth;
    }
    // These are exact counts over the whole log, so they also require that a page is drawn once
    // per visit; an extra redraw would break them.
    EXPECT_EQ(firstPages, 3) << "the first page, after '<' and after First";
    EXPECT_EQ(fifthPages, 2) << "after Next and after '>'";
    // The check covers both pages at once. Variants running past y 438 would lie under the page
    // buttons and be hard to click.
    for (const screen_test::TextRec& r : printed_)
        if (r.text.rfind("  Entry", 0) == 0) {
            EXPECT_LT(r.y2, 438 + dy_) << "variants end above the page buttons";
        }
}

TEST_F(PurchaseScreenTest, AClickOnAUnitDeletesItsFormationAndThePanelPages) {
    WriteOob();
    BuyFirstFormation(0);
    // The units are chosen before the formation is bought, and the two calls take their arguments
    // in opposite order: template then side, and side then template.
    for (int k = 0; k < 14; ++k) {
        ChooseFormationUnits(2, 0);
        BuyFormation(0, 2);
    }
    const int32_t spent = gSpent;
    const int units = static_cast<int>(SideUnits(0).size());
    // 57 unit lines at 8 pixels need 456, while the panel has 440 - 47 = 393, so it must split
    // into pages.
    ASSERT_EQ(units, 1 + 14 * 4);
    // Formation 0's line is plain text; the first platoon's second unit deletes its platoon.
    Run(Settle() + UnitLine(0, 0) + Settle() + "shot SHOT(start)\n" + UnitLine(2, 1) + Settle() +
        "shot SHOT(deleted)\n" + ClickAt(460 + 10, 440 + 4) + Settle() + "shot SHOT(next)\n" +
        ClickAt(550 + 10, 440 + 4) + Settle() + Click(kDone));
    SelectFormationScreen(0);
    // One click on a single unit removes its whole platoon: four units, 100 points and one of the
    // 15 formations. The click on the headquarters must have changed nothing.
    EXPECT_EQ(static_cast<int>(SideUnits(0).size()), units - 4);
    EXPECT_EQ(gSpent, spent - 100);
    EXPECT_EQ(CountFormations(0), 14);
    // Looks through all snapshots, since Next and Previous depend on the page shown and the last
    // drawing alone might offer one of them.
    int snapsWithNext = 0, snapsWithPrevious = 0;
    for (const auto& snap : allSnaps_)
        for (const screen_test::ButtonSnap& b : snap) {
            snapsWithNext += b.id == 6001;
            snapsWithPrevious += b.id == 6000;
            if (b.id >= 5000 && b.id < 6000) {
                // A unit's button id is 5000 plus its slot, so the slot can be recovered from the
                // id. The unary plus turns the formation field into a plain int for the macro.
                EXPECT_NE(+gUnit[b.id - 5000].formation, 0) << "formation 0 is no button";
                EXPECT_LE(b.y2, 440 + dy_);
            }
        }
    EXPECT_GT(snapsWithNext, 0);
    EXPECT_GT(snapsWithPrevious, 0) << "after Next the panel offers Previous";
    ExpectEverythingOnScreen();
}

TEST_F(PurchaseScreenTest, TwentySixTemplatesMakeTwoPagesWhoseButtonsWrap) {
    // Slots 10 to 35 make 26 templates, one more than the 25 rows of a page.
    for (int t = 10; t < 36; ++t)
        PutTemplate(oob, t, "Tanks", 0, {4, 4});
    // The tank platoon would be a 27th row in this list and put two rows on the second page.
    oob.Set(OOB_TPL_NATION, 3, kOtherNation); // the tank platoon goes
    WriteOob();
    // The upper button is Next and the lower one Previous. The pages go 1, 2, then 1 again by
    // wrapping forwards, and 2 by wrapping backwards.
    Run(Settle() + ClickAt(52 + 20, 418 + 7) + Settle() + "shot SHOT(second)\n" + ClickAt(52 + 20, 418 + 7) +
        Settle() + ClickAt(52 + 20, 432 + 7) + Settle() + Click(kDone));
    SelectFormationScreen(0);
    EXPECT_TRUE(EverPrinted("Page 1 of 2"));
    EXPECT_EQ(LastPage(), "Page 2 of 2") << "Previous from the first page goes to the last";
    int rowsOnSecond = 0;
    for (const screen_test::ButtonSnap& b : buttons_)
        rowsOnSecond += b.id >= 2 && b.id < 27;
    EXPECT_EQ(rowsOnSecond, 1);
    ExpectEverythingOnScreen();
}

TEST_F(PurchaseScreenTest, MaxPointsBeforeSpendingMinesOnDefendAndExitKeepsTheUnits) {
    WriteOob();
    // Nothing has been spent yet, so the Max Points button is there to be clicked and raises the
    // allowance from 30000 to its top value.
    Run(Settle() + ClickAt(258 + 40, 339 + 7) + Settle() + Click(kExit));
    EXPECT_EQ(SelectFormationScreen(0), 0);
    EXPECT_EQ(gAllowed, 65000);
    gScenario.mission[0] = MISSION_DEFEND;
    gSpent = 0;
    gCamp = 2;
    // Chosen to leave 19 points after the headquarters' 50. The first mine click costs 10 and
    // gives 5 mines, leaving 9, too few for the second.
    gAllowed = 69;
    BuyFirstFormation(0);
    // The mine arithmetic depends on this price, so a change in it stops the test here rather than
    // showing as a wrong mine count.
    ASSERT_EQ(gSpent, 50);
    Run(Settle() + ClickAt(258 + 40, 279 + 7) + Settle() + ClickAt(258 + 40, 279 + 7) + Settle() +
        Click(kExit));
    EXPECT_EQ(SelectFormationScreen(0), 0);
    EXPECT_EQ(gMineBuy, 5) << "the second click found fewer than 10 points left";
    EXPECT_EQ(gSpent, 60);
    EXPECT_EQ(gCamp, 0) << "EXIT ends the campaign purchase";
    EXPECT_EQ(SideUnits(0).size(), 1u) << "what was bought stays";
}

TEST_F(PurchaseScreenTest, AlliesPickChechnyaIn5Of2000AsGeorgiaAndExitRestoresTheNation) {
    // Years are counted from 1900, so 100 is 2000.
    gScenario.year = 100;
    gScenario.month = 5;
    WriteOob();
    const std::string allies = ClickAt(242 + 40, 225 + 12);
    // Flags stand in a grid with columns 45 pixels apart; this one is in column 7 of a lower row,
    // and the USA is the first flag of the top row.
    const std::string chechnya = ClickAt(50 + 45 * 7 + 20, 123 + 13);
    const std::string usa = ClickAt(50 + 20, 36 + 13);
    // Two visits: the first is confirmed with CONTINUE at x 485, the second picks another flag but
    // leaves by EXIT at x 350.
    Run(allies + chechnya + Settle() + "shot SHOT(allies)\n" + ClickAt(455 + 30, 390 + 8) + Settle() +
        allies + usa + ClickAt(320 + 30, 390 + 8) + Settle() + Click(kDone));
    EXPECT_EQ(SelectFormationScreen(0), 1);
    EXPECT_TRUE(EverPrinted(std::string(" ") + NationName(93) + "  POINTS 30000     "))
        << "CONTINUE lists the allied nation";
    EXPECT_TRUE(LastShown(std::string(" ") + NationName(93) + "  POINTS 30000     "))
        << "EXIT after picking the USA keeps the nation the visit started with";
    // Nation 12's name must never reach the POINTS line, which shows that the cancelled choice was
    // not used even for one drawing.
    EXPECT_FALSE(EverPrinted(std::string(" ") + NationName(12) + "  POINTS 30000     "));
    // The ally is a loan for the purchase: once the screen is left, the scenario must have its own
    // nation again.
    EXPECT_EQ(gScenario.nation[0], kNation);
    EXPECT_EQ(gCapturedMode, 0);
}

TEST_F(PurchaseScreenTest, ACampaignCorePurchaseShowsTheCoreLimitAndNoBattleButtons) {
    WriteOob();
    gCamp = 1;
    BuyFirstFormation(0);
    Run(Settle() + Click(kDone));
    EXPECT_EQ(SelectFormationScreen(0), 1);
    // The headquarters is one unit, so 200 - 1 = 199 remain.
    EXPECT_TRUE(LastShown("Max Core Troops ~= 200 [199 remain]"));
    // These buttons belong to battle purchases, so none of them may exist here, whatever the
    // points or mission.
    for (int id : {7000, 104, 106, 101, 2001, 103})
        EXPECT_EQ(Button(id), nullptr) << id;
    EXPECT_NE(Button(102), nullptr) << "the encyclopaedia stays";
    EXPECT_NE(Button(9999), nullptr);
    EXPECT_EQ(gCamp, 1) << "DONE keeps the campaign purchase";
}

TEST_F(PurchaseScreenTest, ArtilleryAboveItsShareTurnsTheShareLineYellowAndNamesThePointsOwed) {
    WriteOob();
    gScenario.mission[0] = MISSION_DEFEND; // a defender may spend 15 % on artillery
    BuyFirstFormation(0);
    // Two guns at 60 make 120 of the 170 points spent, far above the defender's 15 %.
    ChooseFormationUnits(5, 0);
    BuyFormation(0, 5);
    // Worked out by the rule function before the screen runs, so the tooltip and the stored value
    // are compared with the rule and not with a number copied from it.
    int32_t owed = 0;
    ASSERT_EQ(CheckArtilleryShare(0, &owed), 1);
    Run(Settle() + Click(kDone));
    SelectFormationScreen(0);
    // The percentage can be taken after the run because this visit buys and deletes nothing.
    const std::string line = "Artillery% " + std::to_string(ArtilleryPercent(0));
    const screen_test::TextRec* share = LastPrinted(line);
    ASSERT_NE(share, nullptr) << line;
    EXPECT_EQ(share->colour, 14);
    EXPECT_EQ(Tooltip(106),
              "Artillery is Under Command - press to change (VP to Enemy: " + std::to_string(owed) + ")");
    EXPECT_EQ(gScenario.artilleryOverload[0], owed) << "stored on leaving";
}

TEST_F(PurchaseScreenTest, ADamagedCoreFormationDeletedInTheRefitRefundsCostLessDamageIntoTheAllowance) {
    WriteOob();
    gCamp = 1;
    BuyFirstFormation(0);
    ChooseFormationUnits(3, 0);
    BuyFormation(0, 3);
    const std::vector<int> units = SideUnits(0);
    ASSERT_EQ(units.size(), 4u);
    int32_t refund = 0;
    // Starts at 1 to leave out the headquarters, so just the tank platoon becomes a core
    // formation. The refund is added up from the units' own costs.
    for (size_t k = 1; k < units.size(); ++k) {
        gUnit[units[k]].isCore = 1;
        refund += gUnit[units[k]].cost;
    }
    // One damaged tank is enough to show that damage lowers the refund of the whole formation.
    gUnit[units[2]].damage = 30;
    gScenario.results[3] = 1; // a battle fought
    gCoreRefitOpen = 1;
    const int32_t spent = gSpent, allowed = gAllowed;
    Run(Settle() + UnitLine(1, 1) + "wait 50\nkey y\nwait 50\n" + Settle() + Click(kDone));
    SelectFormationScreen(0);
    EXPECT_TRUE(EverPrinted("Delete existing core formation? Y/N"));
    EXPECT_EQ(SideUnits(0).size(), 1u);
    // Three tanks at 100 with 30 damage bring 270 back.
    EXPECT_EQ(gAllowed, allowed + refund - 30);
    EXPECT_EQ(gSpent, spent) << "a core refund goes into the allowance";
    // TearDown does not restore this entry, so it is cleared here to keep later tests from seeing
    // a battle as fought.
    gScenario.results[3] = 0;
}

TEST_F(PurchaseScreenTest, ACampaignBattleGivesSide1ThePreferencePointsAfterSide0IsDone) {
    WriteOob();
    gCampNum = 1;
    // A number no other path produces, so finding it in gAllowed shows where it came from. With
    // the adjustment at 0 per cent it must arrive unchanged.
    gPref[PREF_POINT1] = 777;
    gAIAdjustPercent = 0;
    BuyFirstFormation(0);
    Run(Settle() + Click(kDone));
    // Runs the purchase for both sides. The script covers side 0's screen; afterwards gAllowed
    // holds the points given to side 1.
    EXPECT_EQ(BuyCampaignBattleForces(0), 1);
    EXPECT_EQ(gCamp, 2);
    // Compares just the beginning of the line, because the amount that follows is not part of this
    // test.
    bool supportLine = false;
    for (const screen_test::TextRec& r : printed_)
        supportLine =
            supportLine || r.text.rfind(std::string(" ") + NationName(kNation) + "  SUPPORT POINTS ", 0) == 0;
    EXPECT_TRUE(supportLine) << "side 0 buys with support points";
    EXPECT_EQ(gAllowed, 777) << "side 1's points come from the preference";
    gPref[PREF_POINT1] = 0;
}

} // namespace

namespace {

// The purchase list on the generated order of battle, its layout checked on every frame.
class PurchaseListLayout : public screen_test::ScreenTest {
  protected:
    // The generated purchase is set up after the base class, so its nations, date and points are
    // the ones left standing. The folder link stays in place here, unlike in PurchaseScreenTest.
    void SetUp() override {
        ScreenTest::SetUp();
        purchase_test::StartGeneratedPurchase();
    }
    void TearDown() override {
        // Repeated here because a failed ASSERT leaves the test before its own stop call, and
        // recording would then run on into later tests.
        layout_check::StopLayoutRecording();
        ResetPurchaseState();
        ForgetOobFile();
        ScreenTest::TearDown();
    }
    // The template of the side-0 nation whose name starts so, -1 none.
    static int FindTemplate(const char* name) {
        // Loads nation 12's file first, since the template names are read from it. The search
        // starts at slot 1 and returns the first name with this beginning, so a short prefix could
        // match the wrong template.
        if (LoadOobFile(12) == nullptr) return -1;
        for (int t = 1; t < OOB_TEMPLATES; ++t)
            if (std::strncmp(TemplateNameCell(t), name, std::strlen(name)) == 0) return t;
        return -1;
    }
};

TEST_F(PurchaseListLayout, APairsDataBlockEndsAboveTheMessagePanel) {
    const int t = FindTemplate("AH-1G Pair");
    ASSERT_GT(t, 0);
    // This test opens the purchase list directly and not through SELECT FORMATION, so it has to
    // build the side's availability tables itself before the call.
    BuildAvailabilityTables(0);
    // Started right before the screen so that the log holds this screen's drawing and nothing from
    // the preparation.
    layout_check::StartLayoutRecording();
    Script("wait 80\n" + MoveTo(630, 470) + ClickAt(kListExit[0], kListExit[1]));
    FormationPurchaseScreen(0, t);
    const PaneRec* panel = PaneAt(PANE_MESSAGE);
    ASSERT_NE(panel, nullptr);
    int texts = 0;
    for (const layout_check::DrawItem& d : layout_check::LayoutLog()) {
        // Keeps text from panes that begin above the message panel; the panel's own lines would
        // fail the check below by their position.
        if (d.kind != layout_check::ITEM_TEXT || d.pane.y1 >= panel->y1) continue;
        ++texts;
        // Leaves one free row: with the panel starting at y 400, a text may end at 398 at the
        // latest.
        EXPECT_LT(d.box.y2, panel->y1 - 1) << "\"" << d.text << "\" " << layout_check::DescribeBox(d.box)
                                           << " reaches the message panel from y " << panel->y1;
    }
    // Guards against an empty pass: if nothing had been recorded, the loop would have found no
    // fault.
    EXPECT_GT(texts, 20);
    layout_check::StopLayoutRecording();
}

} // namespace
