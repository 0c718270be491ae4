// The unit-type data block: the weapon lines of ground and aircraft types, the value lines and
// their words, the EW line, the availability line of the encyclopaedia, the aircraft variant,
// the armour panel of the type, and the block's extent on its pane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/oobformat.h"
#include "media/resources.h"
#include "orders/unitcard.h"
#include "support/layoutcheck.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

class TypeData : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        entry_ = FindEntry(0, "M1A1 Abrams");
        ASSERT_GE(entry_, 0);
        gCurrentPane = PANE_SCREEN;
        FillPane(PaneAt(PANE_SCREEN), 0);
        gTypeDataX = kX;
        gTypeDataY = kY;
        ClearLines();
    }
    void Set(int32_t column, int value) { gOobFile[column + entry_] = (uint8_t)value; }
    void SetSlot(int slot, int weapon, int he, int ap) {
        gOobFile[OobUnitWeaponAt(entry_, slot)] = (uint8_t)weapon;
        gOobFile[OobUnitRoundsAt(entry_, slot, 0)] = (uint8_t)he;
        gOobFile[OobUnitRoundsAt(entry_, slot, 1)] = (uint8_t)ap;
    }
    std::string WeaponName(int w) const {
        return std::string((const char*)gOobFile + OobWeaponNameAt(w),
                           strnlen((const char*)gOobFile + OobWeaponNameAt(w), 15));
    }
    // The line printed at the place whose text is exactly the text.
    bool PrintedAt(int x, const std::string& text, ScreenLine* out = nullptr) const {
        for (const ScreenLine& l : Lines(text))
            if (l.x == x && l.text == text) {
                if (out != nullptr) *out = l;
                return true;
            }
        return false;
    }
    static constexpr int kX = 300, kY = 40;
    int entry_ = -1;
};

TEST_F(TypeData, SlotZeroShowsFourRoundNumbersTheOthersTwo) {
    SetSlot(0, 1, 40, 20);
    Set(OOB_UNIT_SABOT_ROUNDS, 15);
    Set(OOB_UNIT_HEAT_ROUNDS, 5);
    SetSlot(1, 2, 7, 3);
    SetSlot(2, 0, 0, 0);
    SetSlot(3, 252, 9, 9); // a weapon number past the table is an empty slot
    DrawUnitTypeData(entry_, -1, 1);
    ScreenLine he, ap, sabot, heat, he1, ap1;
    ASSERT_TRUE(PrintedAt(kX + 105, " 40 ", &he));
    ASSERT_TRUE(PrintedAt(kX + 130, " 20", &ap));
    ASSERT_TRUE(PrintedAt(kX + 162, " 15", &sabot));
    ASSERT_TRUE(PrintedAt(kX + 192, " 5 \n", &heat));
    EXPECT_TRUE(he.y == ap.y && ap.y == sabot.y && sabot.y == heat.y);
    ASSERT_TRUE(PrintedAt(kX + 105, " 7 ", &he1));
    ASSERT_TRUE(PrintedAt(kX + 130, " 3", &ap1));
    EXPECT_GT(he1.y, he.y);
    EXPECT_EQ(Lines("  -  \n").size(), 2u); // slots 2 and 3
    ScreenLine name;
    ASSERT_TRUE(PrintedAt(kX + 10, WeaponName(1) + " ", &name));
    EXPECT_EQ(name.y, he.y);
    // The SABOT and HEAT columns belong to slot 0 alone.
    for (const ScreenLine& l : Lines(""))
        if (l.y == he1.y) {
            EXPECT_NE((int)l.x, kX + 162);
        }
}

TEST_F(TypeData, ValueLinesAndTheirWords) {
    struct Case {
        int32_t column;
        int value;
        const char* label;
        int colour;
    } const cases[] = {
        {OOB_UNIT_FIRE_CONTROL, 99, "Fire Control ", 10},
        {OOB_UNIT_FIRE_CONTROL, 120, "AA Radar F/C", 14},
        {OOB_UNIT_VISION, 39, "Vision", 10},
        {OOB_UNIT_VISION, 40, "TI/GSR", 14},
        {OOB_UNIT_VISION, 50, "TI/GSR", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Set(c.column, c.value);
        ClearLines();
        DrawUnitTypeData(entry_, -1, 1);
        ScreenLine label;
        ASSERT_TRUE(PrintedAt(kX + 10, c.label, &label));
        EXPECT_EQ(label.colour, c.colour);
        char value[16];
        std::snprintf(value, sizeof value, c.column == OOB_UNIT_VISION ? " %3d" : " %3d \n", c.value);
        ScreenLine v;
        ASSERT_TRUE(PrintedAt(kX + 120, value, &v));
        EXPECT_EQ(v.y, label.y);
        EXPECT_EQ(v.colour, c.colour);
    }
    // A water speed makes the speed line amphibious.
    Set(OOB_UNIT_SPEED, 12);
    Set(OOB_UNIT_WATER_SPEED, 3);
    ClearLines();
    DrawUnitTypeData(entry_, -1, 1);
    // Its parts follow one another on the speed line, each after the one before.
    ScreenLine speedLabel;
    ASSERT_TRUE(PrintedAt(kX + 10, "Speed", &speedLabel));
    int lastX = speedLabel.x;
    for (const char* part : {"      : Amphibious", "  12:  ", " 3\n"}) {
        const std::vector<ScreenLine> found = Lines(part);
        ASSERT_FALSE(found.empty()) << part;
        EXPECT_EQ(found.front().y, speedLabel.y) << part;
        EXPECT_GT(found.front().x, lastX) << part;
        lastX = found.front().x;
    }
    // The file's cost for a negative side.
    EXPECT_TRUE(PrintedAt(kX + 10, "Cost "));
    char cost[16];
    std::snprintf(cost, sizeof cost, " %3d \n\n", OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, entry_)));
    EXPECT_TRUE(PrintedAt(kX + 120, cost));
}

TEST_F(TypeData, TheEwLineByClassAndCode) {
    struct Case {
        int unitClass, code;
        const char* text;
        int colour;
    } const cases[] = {
        {13, 3, "VIRSS Shots 1\n", 14}, {13, 4, "VIRSS Shots 2\n", 14}, {13, 1, "CIWS Shots 1\n", 14},
        {13, 2, "CIWS Shots 2\n", 14},  {13, 7, "EW  7\n", 10},         {16, 3, "EW  3\n", 10},
        {57, 15, "GPS Arty F/C\n", 14}, {1, 3, "EW  3\n", 10},          {1, 15, "\n", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Set(OOB_UNIT_CLASS, c.unitClass);
        Set(OOB_UNIT_EW, c.code);
        ClearLines();
        DrawUnitTypeData(entry_, -1, 1);
        ScreenLine vision;
        ASSERT_TRUE(PrintedAt(kX + 10, "Vision", &vision) || PrintedAt(kX + 10, "TI/GSR", &vision));
        int found = 0;
        for (const ScreenLine& l : Lines(""))
            if (l.x == kX + 150 && l.y == vision.y) {
                EXPECT_EQ(l.text, c.text);
                EXPECT_EQ(l.colour, c.colour);
                ++found;
            }
        EXPECT_EQ(found, 1);
    }
    // In the encyclopaedia the vision line just ends.
    gEncyclopaediaOpen = 1;
    Set(OOB_UNIT_CLASS, 13);
    Set(OOB_UNIT_EW, 3);
    ClearLines();
    DrawUnitTypeData(entry_, -1, 1);
    EXPECT_FALSE(WasPrinted("EW"));
    EXPECT_FALSE(WasPrinted("VIRSS"));
}

TEST_F(TypeData, TheEncyclopaediaShowsTheYearsOfService) {
    gEncyclopaediaOpen = 1;
    struct Case {
        int m1, y1, m2, y2;
        const char* text;
    } const cases[] = {
        {3, 85, 12, 104, "Available March 1985 to Dec 2004"},
        {1, 70, 9, 99, "Available Jan 1970 to Sept 1999"},
        {6, 101, 7, 110, "Available June 2001 to July 2010"},
        {2, 0, 4, 80, "Available Feb 1910 to April 1980"},
        {14, 80, 5, 90, "Available  1980 to May 1990"}, // a month outside 1..12 names nothing
    };
    for (const Case& c : cases) {
        Set(OOB_UNIT_START_MONTH, c.m1);
        Set(OOB_UNIT_START_YEAR, c.y1);
        Set(OOB_UNIT_END_MONTH, c.m2);
        Set(OOB_UNIT_END_YEAR, c.y2);
        ClearLines();
        DrawUnitTypeData(entry_, 0, 0);
        ScreenLine l;
        ASSERT_TRUE(PrintedAt(kX + 10, c.text, &l)) << c.text;
        EXPECT_EQ((int)l.colour, 242);
    }
    // Without both months there is no line; outside the encyclopaedia neither.
    Set(OOB_UNIT_END_MONTH, 0);
    ClearLines();
    DrawUnitTypeData(entry_, 0, 0);
    EXPECT_FALSE(WasPrinted("Available"));
    Set(OOB_UNIT_END_MONTH, 5);
    gEncyclopaediaOpen = 0;
    ClearLines();
    DrawUnitTypeData(entry_, 0, 0);
    EXPECT_FALSE(WasPrinted("Available"));
}

TEST_F(TypeData, HeadingsByLayoutAndHeaderFlag) {
    const char* heads = "                    HE   AP  SABOT HEAT\n\n";
    struct Case {
        int encyclopaedia, flag, x, y, colour;
    } const cases[] = {
        {1, 0, kX + 10, kY + 42, 13}, {1, 1, kX + 10, kY + 42, 10}, {0, 0, kX + 8, kY + 54, 241}};
    for (const Case& c : cases) {
        gEncyclopaediaOpen = (uint8_t)c.encyclopaedia;
        ClearLines();
        DrawUnitTypeData(entry_, -1, c.flag);
        ScreenLine l;
        ASSERT_TRUE(PrintedAt(c.x, heads, &l));
        EXPECT_EQ((int)l.y, c.y);
        EXPECT_EQ(l.colour, c.colour);
        ScreenLine name;
        ASSERT_FALSE(Lines("M1A1 Abrams").empty());
        name = Lines("M1A1 Abrams").front();
        EXPECT_EQ(name.colour, 118);
        EXPECT_EQ(name.y, c.encyclopaedia ? kY + 1 : kY + 13);
    }
    // An entry outside the file draws nothing.
    ClearLines();
    DrawUnitTypeData(-1, -1, 0);
    DrawUnitTypeData(OOB_ENTRIES, -1, 0);
    DrawAircraftTypeData(OOB_ENTRIES);
    EXPECT_TRUE(Lines("").empty());
}

TEST_F(TypeData, AircraftGetTheirOwnBlockOrTheirWeaponLines) {
    SetSlot(0, 1, 4, 2);
    SetSlot(1, 2, 6, 0);
    // Class 44 outside the encyclopaedia: the aircraft block, name at Y + 18, its air panel.
    Set(OOB_UNIT_CLASS, 44);
    DrawUnitTypeData(entry_, -1, 0);
    ASSERT_FALSE(Lines("M1A1 Abrams").empty());
    EXPECT_EQ(Lines("M1A1 Abrams").front().y, kY + 18);
    EXPECT_TRUE(PrintedAt(kX + 164, "ammo 4 \n"));
    EXPECT_TRUE(PrintedAt(kX + 130, "x 2 "));
    EXPECT_TRUE(PrintedAt(kX + 130, "x 6 "));
    EXPECT_FALSE(WasPrinted("AMMO"));
    EXPECT_FALSE(Lines("( ").empty()); // the air armour panel's side plate
    // A class 62 bomber: the general block with the aircraft weapon lines.
    Set(OOB_UNIT_CLASS, 62);
    ClearLines();
    DrawUnitTypeData(entry_, -1, 0);
    EXPECT_TRUE(WasPrinted("WEAPONS") && WasPrinted("AMMO"));
    EXPECT_TRUE(PrintedAt(kX + 130, "x 2 "));
    // The HE rounds in brackets, after the "x 2 " run that reaches their column.
    ASSERT_FALSE(Lines("(4) \n").empty());
    EXPECT_GE(Lines("(4) \n").front().x, kX + 150);
    EXPECT_TRUE(PrintedAt(kX + 130, "x 6 "));
    EXPECT_FALSE(PrintedAt(kX + 105, " 4 "));
    // In the encyclopaedia class 44 gets the general block too.
    Set(OOB_UNIT_CLASS, 44);
    gEncyclopaediaOpen = 1;
    ClearLines();
    DrawUnitTypeData(entry_, -1, 0);
    EXPECT_TRUE(WasPrinted("WEAPONS") && WasPrinted("AMMO"));
}

TEST_F(TypeData, TheTypePanelPrintsItsNumbersEvenWithoutGraphics) {
    gOobFile[OobUnitArmourAt(entry_, 0)] = 100;
    gOobFile[OobUnitSlopeAt(entry_, 0)] = 60;
    gOobFile[OobUnitArmourAt(entry_, 3)] = 50;
    gOobFile[OobUnitSlopeAt(entry_, 3)] = 0;
    DrawUnitTypeData(entry_, -1, 0);
    ScreenLine cost, front, turret;
    ASSERT_TRUE(PrintedAt(kX + 10, "Cost ", &cost));
    ASSERT_TRUE(PrintedAt(kX + 75, "200", &front));
    EXPECT_EQ(front.y, cost.y + 2 * (FontCharHeight(gZkFont6) + 1) + 5 + 12);
    EXPECT_EQ(front.colour, 14);
    ASSERT_TRUE(PrintedAt(kX + 195, "50", &turret));
    const int filled =
        CountPixelsNot(PaneAt(PANE_SCREEN)->x1 + kX, PaneAt(PANE_SCREEN)->y1 + front.y - 20,
                       PaneAt(PANE_SCREEN)->x1 + kX + 240, PaneAt(PANE_SCREEN)->y1 + front.y + 60, 0);
    EXPECT_GT(filled, 100); // the hull and turret graphics
    // An icon that names nothing: the numbers stay.
    PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_ICON, entry_), 0);
    ClearLines();
    DrawUnitTypeData(entry_, -1, 0);
    EXPECT_TRUE(PrintedAt(kX + 75, "200"));
    EXPECT_FALSE(WasPrinted("Icon"));
    gEncyclopaediaOpen = 1;
    ClearLines();
    DrawUnitTypeData(entry_, -1, 0);
    EXPECT_TRUE(WasPrinted("Icon 0    "));
}

TEST_F(TypeData, TheBlockStaysInsideItsColumn) {
    // Every text of the purchase and encyclopaedia layouts ends inside 260 pixels of the origin.
    for (int encyclopaedia : {0, 1}) {
        gEncyclopaediaOpen = (uint8_t)encyclopaedia;
        ClearLines();
        DrawUnitTypeData(entry_, 0, 0);
        EXPECT_LE(RightmostTextEnd(), kX + 260) << encyclopaedia;
        EXPECT_LT(RightmostTextEnd(), PaneAt(PANE_SCREEN)->x2 - PaneAt(PANE_SCREEN)->x1);
    }
}

// Every run of the block, in each of its layouts and forms, keeps at least one clear pixel from
// every other run beside, above or below it, with the widest weapon name and three-digit rounds.
TEST_F(TypeData, EveryRunKeepsAPixelFromTheOthers) {
    const int widest = 1; // the weapon of slot 0, renamed to the widest name it can hold
    std::memset(gOobFile + OobWeaponNameAt(widest), 'W', 15);
    for (int slot = 0; slot < 4; ++slot)
        SetSlot(slot, slot == 3 ? 0 : widest, 255, 255);
    Set(OOB_UNIT_SABOT_ROUNDS, 255);
    Set(OOB_UNIT_HEAT_ROUNDS, 255);
    Set(OOB_UNIT_VISION, 255);
    Set(OOB_UNIT_EW, 3);
    Set(OOB_UNIT_FIRE_CONTROL, 255);
    Set(OOB_UNIT_CARRY_CAPACITY, 255);
    Set(OOB_UNIT_MEN, 255);
    Set(OOB_UNIT_SIZE, 255);
    Set(OOB_UNIT_START_MONTH, 9);
    Set(OOB_UNIT_END_MONTH, 9);
    Set(OOB_UNIT_START_YEAR, 100);
    Set(OOB_UNIT_END_YEAR, 120);
    struct Case {
        const char* what;
        int unitClass, waterSpeed;
    } const cases[] = {
        {"tank", 13, 0},   {"amphibious tank", 13, 255}, {"infantry", 1, 0}, {"helicopter", 203, 0},
        {"bomber", 62, 0}, {"attack aircraft", 44, 0},
    };
    struct Layout {
        int encyclopaedia, form, x, y;
    } const layouts[] = {
        {1, TYPE_DATA_FULL, 45, 70},
        {0, TYPE_DATA_FULL, 235, 10},
        {0, TYPE_DATA_SMALL_FONT, 235, 10},
        {0, TYPE_DATA_NO_PANEL, 235, 10},
    };
    for (const Case& c : cases)
        for (const Layout& l : layouts) {
            SCOPED_TRACE(std::string(c.what) +
                         (l.encyclopaedia ? " in the encyclopaedia" : " form " + std::to_string(l.form)));
            Set(OOB_UNIT_CLASS, c.unitClass);
            Set(OOB_UNIT_SPEED, 255);
            Set(OOB_UNIT_WATER_SPEED, c.waterSpeed);
            gEncyclopaediaOpen = static_cast<uint8_t>(l.encyclopaedia);
            gTypeDataForm = static_cast<uint8_t>(l.form);
            gTypeDataX = static_cast<int16_t>(l.x);
            gTypeDataY = static_cast<int16_t>(l.y);
            FillPane(PaneAt(PANE_SCREEN), 0);
            gTextBackground = -1; // as every screen that shows the block draws it
            layout_check::StartLayoutRecording();
            DrawUnitTypeData(entry_, 0, 0);
            layout_check::CheckLayoutNow();
            for (const std::string& fault : layout_check::LayoutFaults())
                ADD_FAILURE() << fault;
            std::vector<layout_check::DrawItem> texts;
            for (const layout_check::DrawItem& d : layout_check::LayoutLog())
                if (d.kind == layout_check::ITEM_TEXT) texts.push_back(d);
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    const layout_check::Box &a = texts[i].box, &b = texts[j].box;
                    const bool besideOrOver = a.x1 <= b.x2 + 1 && b.x1 <= a.x2 + 1;
                    const bool apart = a.y2 + 1 < b.y1 || b.y2 + 1 < a.y1;
                    const bool sideBySide =
                        a.y1 <= b.y2 && b.y1 <= a.y2 && (a.x2 + 1 < b.x1 || b.x2 + 1 < a.x1);
                    EXPECT_TRUE(!besideOrOver || apart || sideBySide)
                        << "\"" << texts[i].text << "\" " << layout_check::DescribeBox(a) << " and \""
                        << texts[j].text << "\" " << layout_check::DescribeBox(b);
                }
            layout_check::StopLayoutRecording();
            // The encyclopaedia's card clears 320 rows from the block's top: every text lies in them.
            if (l.encyclopaedia != 0) {
                for (const layout_check::DrawItem& d : texts)
                    EXPECT_LT(d.box.y2 - PaneAt(PANE_SCREEN)->y1, l.y + 320) << d.text;
            }
            // The block's height in its form reaches the lowest text it drew.
            if (l.encyclopaedia == 0 && c.unitClass != 62) {
                int lowest = 0;
                for (const layout_check::DrawItem& d : texts)
                    lowest = std::max(lowest, d.box.y2 - PaneAt(PANE_SCREEN)->y1 + 1);
                EXPECT_GE(l.y + UnitTypeDataHeight(entry_), lowest);
            }
        }
    gTypeDataForm = TYPE_DATA_FULL;
    gEncyclopaediaOpen = 0;
}

} // namespace
} // namespace unitscreens_test
