// The unit-type data card: the weapon and ammunition tables, the three armour layouts, the
// value lines and their words and colours, the picture and text, where everything lands on the
// screen, and the wait for a key or a click.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/oob.h"
#include "orders/unittypecard.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "referencefixture.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/text.h"

namespace reference_test {
namespace {

// The nation whose file gOobFile stands for. It also forms part of the description's file name:
// et012080.txt is nation 12, entry 80.
constexpr int kNation = 12;

// A small order-of-battle file of the fixture's own, built in gOobFile.
class CardTest : public ReferenceTest {
  protected:
    void SetUp() override {
        // The base has to run first, since it resets the game state. Zeroing the buffer afterwards
        // makes each field a test does not set read as 0, and several tests rely on that.
        ReferenceTest::SetUp();
        std::memset(gOobFile, 0, sizeof gOobFile);
        gOobFileNum = kNation;
    }
    // Gives a weapon its class and two penetration values, index 0 for HE and 1 for AP, and fills
    // the rest with fixed numbers. Those differ from each other (12, 7, 60, 44, 55, 40, 1, 9), so
    // a value printed in the wrong column shows up. The casts keep the low eight bits, so
    // arguments should stay within 0 to 255.
    void Weapon(int w, const char* name, int weaponClass, int hePen, int apPen) {
        PutOobName(gOobFile, OobWeaponNameAt(w), name);
        PutOobByte(gOobFile, OOB_WPN_CLASS + w, static_cast<uint8_t>(weaponClass));
        PutOobByte(gOobFile, OobWeaponPenAt(w, 0), static_cast<uint8_t>(hePen));
        PutOobByte(gOobFile, OobWeaponPenAt(w, 1), static_cast<uint8_t>(apPen));
        PutOobByte(gOobFile, OobWeaponKillAt(w, 0), 12);
        PutOobByte(gOobFile, OobWeaponKillAt(w, 1), 7);
        PutOobByte(gOobFile, OOB_WPN_ACCURACY + w, 60);
        PutOobByte(gOobFile, OOB_WPN_HEAT_PEN + w, 44);
        PutOobByte(gOobFile, OOB_WPN_SABOT_PEN + w, 55);
        PutOobByte(gOobFile, OOB_WPN_MAX_RANGE + w, 40);
        PutOobByte(gOobFile, OOB_WPN_MIN_RANGE + w, 1);
        PutOobByte(gOobFile, OOB_WPN_WARHEAD + w, 9);
    }
    // Writes only these five fields. An entry used again in a loop keeps what earlier passes put
    // in its other columns, so each case must set what it depends on. The cost is a word and can
    // exceed 255.
    void Entry(int e, const char* name, int unitClass) {
        PutOobName(gOobFile, OobUnitNameAt(e), name);
        PutOobByte(gOobFile, OOB_UNIT_CLASS + e, static_cast<uint8_t>(unitClass));
        PutOobByte(gOobFile, OOB_UNIT_SPEED + e, 11);
        PutOobByte(gOobFile, OOB_UNIT_MEN + e, 4);
        PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, e), 123);
    }
    // Adds e to the start of the column. Where an entry owns several bytes the caller scales the
    // index itself: 4 * e + slot for weapons, 14 * e + j for armour, 7 * e + f for ERA. The second
    // armour set of entry 30 thus begins at 14 * 30 + 7 = 427.
    void Set(int32_t column, int e, int v) { PutOobByte(gOobFile, column + e, static_cast<uint8_t>(v)); }
    // Puts weapon w into a slot from 0 to 3 with its HE and AP rounds. SABOT and HEAT rounds are
    // separate columns, set through Set with the plain entry number.
    void Arm(int e, int slot, int w, int he, int ap) {
        Set(OOB_UNIT_WEAPON, 4 * e + slot, w);
        PutOobByte(gOobFile, OobUnitRoundsAt(e, slot, 0), static_cast<uint8_t>(he));
        PutOobByte(gOobFile, OobUnitRoundsAt(e, slot, 1), static_cast<uint8_t>(ap));
    }
    int Count(const std::string& exact) const {
        int n = 0;
        // Lines finds substrings, so the comparison drops longer texts that merely contain the
        // wanted one.
        for (const Printed& p : Lines(exact))
            n += p.text == exact;
        return n;
    }
    // The x of the text relative to the 640 x 480 layout.
    int LayoutX(const Printed* p) const { return p != nullptr ? p->x1 - dx_ : -1; }
    // Null gives -1, so a text that was not printed fails the comparison instead of crashing the
    // test.
    int LayoutY(const Printed* p) const { return p != nullptr ? p->y1 - dy_ : -1; }
};

// Four slots in each of two tables make the eight dashes. Only slot 0 gets 250; slots 1 to 3 keep
// the 0 from SetUp, so both values have to read as empty.
TEST_F(CardTest, ATypeWithoutWeaponsShowsFourDashesInBothTables) {
    Entry(5, "Bare Lorry", 26);
    Set(OOB_UNIT_WEAPON, 4 * 5, 250); // 250..255 lie outside the weapon list: an empty slot
    DrawUnitTypeCard(5, kNation);
    EXPECT_EQ(Count("  -  "), 8);
    EXPECT_TRUE(WasPrinted("Weapon            HE   AP  SABOT HEAT   NOTES"));
    EXPECT_TRUE(WasPrinted("Bare Lorry"));
    ExpectAllTextOnScreen(true);
}

TEST_F(CardTest, TheWeaponTableKeepsItsColumnsAndAHeatFiringWeaponShowsItsHeValueAnd0) {
    Weapon(3, "Gun L/44", 1, 35, 120);
    Weapon(4, "Launcher", 13, 30, 222);
    Entry(7, "Medium Tank", 12);
    Arm(7, 0, 3, 20, 15);
    Arm(7, 1, 4, 6, 0);
    // These rounds belong to the entry, not to a slot; the expected lines show them beside slot 0
    // only.
    Set(OOB_UNIT_SABOT_ROUNDS, 7, 9);
    Set(OOB_UNIT_HEAT_ROUNDS, 7, 8);
    DrawUnitTypeCard(7, kNation);

    // The ammunition line contains this name as well. First returns the earlier print, which has
    // to be the weapon table's row because its y is compared with the columns below.
    const Printed* gun = First("Gun L/44 ");
    ASSERT_NE(gun, nullptr);
    struct Column {
        const char* text;
        int x;
    };
    // The values are those of Weapon in card order: accuracy, kill pair, penetration pair, HEAT,
    // SABOT, range pair, warhead. The x positions are relative to the 640 x 480 layout.
    const Column columns[] = {{" 60 ", 184}, {" 12:7   ", 240}, {" 35:120 ", 292}, {"44 ", 368},
                              {"55 ", 428},  {" 40:1   ", 468}, {"  9 ", 540}};
    for (const Column& c : columns) {
        // The launcher shares most of these numbers, so the same text is caught on its row too;
        // only the match on y ties a value to the gun.
        bool found = false;
        for (const Printed& p : Lines(c.text))
            found |= p.y1 == gun->y1 && LayoutX(&p) == c.x && p.fixedPitch;
        EXPECT_TRUE(found) << c.text;
    }
    // The launcher has class 13 and an AP value of 222 in the file. The card must print 0 in its
    // place, so 222 may not appear beside the 30.
    const Printed* heat = First(" 30:0 ");
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(LayoutX(heat), 292);
    EXPECT_TRUE(Lines(" 30:222").empty());
    // Ammunition: slot 0 with SABOT and HEAT, slot 1 with its note after fifteen blanks.
    EXPECT_TRUE(WasPrinted("Gun L/44          20   15    9     8 "));
    EXPECT_TRUE(WasPrinted("Launcher           6    0               ATGM"));
    ExpectAllTextOnScreen(true);
}

TEST_F(CardTest, AmmunitionNotesFollowTheWeaponClass) {
    struct Case {
        int weaponClass;
        const char* note;
    };
    // Classes 1, 18 and 28 have no note: 18 is the gap between 17 and 19, and 28 comes just after
    // the last class that has one.
    const Case cases[] = {{4, "AAA"},       {12, "SAM"},        {13, "ATGM"},    {14, "BOMBLETS"},
                          {15, "MINELETS"}, {16, "ARM"},        {17, "PGM"},     {19, "AUTOCANNON"},
                          {20, "TA-ATGM"},  {21, "DC-ATGM"},    {22, "DC-HEAT"}, {23, "TA-HEAT"},
                          {24, "MBT-LAW"},  {25, "EXPLOSIVES"}, {26, "HESH"},    {27, "NLOS"},
                          {1, nullptr},     {18, nullptr},      {28, nullptr}};
    for (const Case& c : cases) {
        const char* note = AmmoNoteOfWeaponClass(c.weaponClass);
        if (c.note == nullptr)
            EXPECT_EQ(note, nullptr) << c.weaponClass;
        else
            EXPECT_STREQ(note, c.note) << c.weaponClass;
    }
    // The four-number form of slot 0 appends its note after four blanks.
    Weapon(2, "Cannon 30mm", 19, 10, 30);
    Entry(9, "Fighting Car", 11);
    // Neither SABOT nor HEAT rounds are set for entry 9, so both columns print 0 ahead of the
    // note.
    Arm(9, 0, 2, 100, 50);
    DrawUnitTypeCard(9, kNation);
    EXPECT_TRUE(WasPrinted("Cannon 30mm      100   50    0     0    AUTOCANNON"));
}

TEST_F(CardTest, TheArmourLayoutFollowsTheMobility) {
    struct Case {
        int unitClass;
        bool armourTable, airLines, survivability;
    };
    // Three layouts: the armour table with Survivability, Survivability alone, and Durability in
    // its place for aircraft and helicopters.
    const Case cases[] = {
        {12, true, false, true},  // tracked
        {11, true, false, true},  // armoured wheels
        {0, true, false, true},   // class 0
        {1, false, false, true},  // infantry on foot
        {26, false, false, true}, // soft lorry
        {44, false, true, false}, // attack aircraft
        {53, false, true, false}, // helicopter
    };
    for (const Case& c : cases) {
        // Without this the headings of the previous case would still be found, and the cases that
        // expect a heading to be absent would fail.
        ForgetPrinted();
        Entry(20, "Armour Case", c.unitClass);
        DrawUnitTypeCard(20, kNation);
        EXPECT_EQ(WasPrinted("Armour Hull (Steel)"), c.armourTable) << c.unitClass;
        EXPECT_EQ(WasPrinted("Armour Turret (ERA)"), c.armourTable) << c.unitClass;
        EXPECT_EQ(WasPrinted("(A=ADVANCED ERA)"), c.armourTable) << c.unitClass;
        EXPECT_EQ(WasPrinted("Durability"), c.airLines) << c.unitClass;
        EXPECT_EQ(WasPrinted("Survivability"), c.survivability) << c.unitClass;
        ExpectAllTextOnScreen(true);
    }
}

TEST_F(CardTest, ArmourValuesAndReactiveArmourAsTheCardShowsThem) {
    Entry(30, "Heavy Tank", 12);
    const int steel[7] = {80, 40, 20, 120, 60, 30, 10};
    // Bytes 0 to 6 hold one set of values and bytes 7 to 13 the second, here 5 higher so that the
    // two can be told apart. Each set is shown as a row of three and a row of four: 80 40 20, then
    // 120 60 30 10.
    for (int j = 0; j < 7; ++j) {
        Set(OOB_UNIT_ARMOUR, 14 * 30 + j, steel[j]);
        Set(OOB_UNIT_ARMOUR, 14 * 30 + 7 + j, steel[j] + 5);
    }
    // Values above 10 are shown as A and the excess: 13 gives A3, 20 gives A10 and 11 gives A1.
    // Values up to 10 appear as they are. The first three go in one row, the last four in the
    // other.
    const int era[7] = {13, 7, 0, 20, 10, 11, 1};
    for (int f = 0; f < 7; ++f)
        Set(OOB_UNIT_ERA, 7 * 30 + f, era[f]);
    DrawUnitTypeCard(30, kNation);
    EXPECT_TRUE(WasPrinted("  80  40  20 "));
    EXPECT_TRUE(WasPrinted("  85  45  25 "));
    EXPECT_TRUE(WasPrinted(" 120  60  30  10 "));
    EXPECT_TRUE(WasPrinted(" 125  65  35  15 "));
    const Printed* hull = First(" A3   7   0  ");
    ASSERT_NE(hull, nullptr);
    EXPECT_EQ(LayoutX(hull), 210);
    EXPECT_TRUE(WasPrinted(" A10  10 A1   1  ")) << "above 10 is advanced; 10 itself is plain";
    const Printed* heads = First("F   S   R   T ");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(LayoutX(heads), 224);
    EXPECT_EQ(heads->colour, 14);
}

TEST_F(CardTest, AnAircraftShowsDurabilityAndArmourOnly) {
    Entry(40, "Strike Jet", 44);
    // Only the first two of the fourteen armour bytes are set; they are the two numbers looked for
    // after the draw.
    Set(OOB_UNIT_ARMOUR, 14 * 40, 6);
    Set(OOB_UNIT_ARMOUR, 14 * 40 + 1, 3);
    Weapon(1, "Bombs 500lb", 14, 60, 0);
    Arm(40, 0, 1, 4, 0);
    DrawUnitTypeCard(40, kNation);
    EXPECT_TRUE(WasPrinted("  6 "));
    EXPECT_TRUE(WasPrinted("  3 "));
    EXPECT_TRUE(WasPrinted("Weapon            HE  #Guns"));
    // Class 44 prints slot 0 in the two-number form.
    EXPECT_TRUE(WasPrinted("Bombs 500lb        4    0               BOMBLETS"));
    EXPECT_FALSE(WasPrinted("Lift Capacity"));
    EXPECT_FALSE(WasPrinted("Load Cost"));
    EXPECT_FALSE(WasPrinted("Survivability"));
    // The stabiliser value is still 0 here, so the line depends on the kind of unit and not on the
    // value.
    EXPECT_TRUE(WasPrinted("Stabiliser")) << "an aircraft is a vehicle: it gets the line";
}

TEST_F(CardTest, TheAmphibiousSpeedLineOverprintsItsWordAndTheWaterSpeed) {
    Entry(50, "Swimmer", 33);
    Set(OOB_UNIT_SPEED, 50, 6);
    Set(OOB_UNIT_WATER_SPEED, 50, 2);
    DrawUnitTypeCard(50, kNation);
    const Printed* label = First("Speed :");
    const Printed* word = First("Amphibious");
    // The two speeds are separate prints at the same x. In equal-width characters "  6:  " leaves
    // its fifth place blank and "    2" fills just that place, which reads as 6:2 with the 2 in
    // its own colour.
    const Printed* land = First("  6:  ");
    const Printed* water = First("    2");
    ASSERT_TRUE(label && word && land && water);
    EXPECT_EQ(word->y1, label->y1);
    EXPECT_EQ(LayoutX(word), 50);
    EXPECT_EQ(word->colour, 118);
    EXPECT_EQ(LayoutX(land), 180);
    EXPECT_EQ(land->y1, label->y1);
    EXPECT_EQ(LayoutX(water), 180);
    EXPECT_EQ(water->colour, 118);
    // The four pointers above lead into the list cleared here and must not be read after this.
    ForgetPrinted();
    Set(OOB_UNIT_WATER_SPEED, 50, 0);
    DrawUnitTypeCard(50, kNation);
    EXPECT_FALSE(WasPrinted("Amphibious"));
    const Printed* plain = First("Speed");
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(WasPrinted("  6"));
}

TEST_F(CardTest, SensorAndWarfareWordsAndColours) {
    struct Case {
        int unitClass, ew, vision, fireControl, finder;
        const char* ewWord; // null: no EW line at all
        int ewColour;
        const char* visionWord;
        int visionColour;
        const char* fcWord;
        const char* rfWord;
        int rfColour;
    };
    // The rows sit on both sides of each limit. Vision 30 keeps the plain word, 40 and 49 give
    // TI/GSR in colour 14, and 50 turns it to 13. Fire control changes its word between 99 and
    // 100, the finder between 19 and 20. EW 15 prints no line for class 12 but GPS Arty F/C for
    // classes 57 and 63.
    const Case cases[] = {
        {12, 1, 30, 50, 10, "CIWS Shots", 14, "Vision", 10, "Fire Control ", "Range Finder", 10},
        {12, 2, 40, 99, 19, "CIWS Shots", 14, "TI/GSR", 14, "Fire Control ", "Range Finder", 10},
        {12, 3, 49, 100, 20, "VIRSS Shots", 14, "TI/GSR", 14, "AA Radar F/C", "Laser Range Finder", 14},
        {12, 4, 50, 120, 30, "VIRSS Shots", 14, "TI/GSR", 13, "AA Radar F/C", "Laser Range Finder", 14},
        {12, 15, 10, 0, 0, nullptr, 0, "Vision", 10, "Fire Control ", "Range Finder", 10},
        {12, 7, 10, 0, 0, "EW", 10, "Vision", 10, "Fire Control ", "Range Finder", 10},
        {57, 15, 10, 0, 20, "GPS Arty F/C", 14, "Vision", 10, "Fire Control ", "Artillery Laser R/F", 14},
        {63, 15, 10, 0, 19, "GPS Arty F/C", 14, "Vision", 10, "Fire Control ", "Range Finder", 10},
        {1, 15, 10, 0, 0, "EW ", 10, "Vision", 10, "Fire Control ", "Range Finder", 10},
        {1, 2, 10, 0, 25, "EW ", 10, "Vision", 10, "Fire Control ", "Laser Range Finder", 14},
        {8, 3, 10, 110, 0, "EW", 10, "Vision", 10, "AA Radar F/C", "Range Finder", 10},
        {53, 15, 10, 0, 0, "EW", 10, "Vision", 10, "Fire Control ", "Range Finder", 10},
    };
    for (const Case& c : cases) {
        ForgetPrinted();
        Entry(60, "Sensor Case", c.unitClass);
        Set(OOB_UNIT_EW, 60, c.ew);
        Set(OOB_UNIT_VISION, 60, c.vision);
        Set(OOB_UNIT_FIRE_CONTROL, 60, c.fireControl);
        Set(OOB_UNIT_RANGE_FINDER, 60, c.finder);
        DrawUnitTypeCard(60, kNation);
        const std::string where = "class " + std::to_string(c.unitClass) + " ew " + std::to_string(c.ew);
        const Printed* vision = First(c.visionWord);
        ASSERT_NE(vision, nullptr) << where;
        EXPECT_EQ(vision->colour, c.visionColour) << where;
        EXPECT_EQ(LayoutX(vision), 50) << where;
        // "Range Finder" is also found inside "Laser Range Finder", so the colour, 10 against 14,
        // is what separates the two.
        const Printed* rf = First(c.rfWord);
        ASSERT_NE(rf, nullptr) << where;
        EXPECT_EQ(rf->colour, c.rfColour) << where;
        EXPECT_TRUE(WasPrinted(c.fcWord)) << where;
        // The EW line stands between Rate of Fire and the vision line.
        const Printed* rate = First("Rate of Fire");
        ASSERT_NE(rate, nullptr);
        // The caught height is the font's height and so the step between lines. With the rate line
        // at y 200 and a height of 8, the EW line belongs at 208 and the vision line at 216, or at
        // 208 when there is no EW line.
        const int h = rate->y2 - rate->y1;
        if (c.ewWord == nullptr) {
            EXPECT_EQ(vision->y1, rate->y1 + h) << where;
            continue;
        }
        bool found = false;
        // A short word such as EW may occur in other texts, so place and colour have to match as
        // well.
        for (const Printed& p : Lines(c.ewWord))
            found |= p.y1 == rate->y1 + h && LayoutX(&p) == 50 && p.colour == c.ewColour;
        EXPECT_TRUE(found) << where;
        EXPECT_EQ(vision->y1, rate->y1 + 2 * h) << where;
    }
}

TEST_F(CardTest, ValueLinesCostUnscaledAndSmokeOnlyWhenFitted) {
    Entry(70, "Scout Car", 11);
    // Replaces the 123 from Entry with a number too large for one byte, which shows that the whole
    // word is read and printed unchanged.
    PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_COST, 70), 345);
    Set(OOB_UNIT_SIZE, 70, 3);
    Set(OOB_UNIT_CARRY_CAPACITY, 70, 2);
    Set(OOB_UNIT_CARRY_COST, 70, 5);
    Set(OOB_UNIT_RATE_OF_FIRE, 70, 8);
    Set(OOB_UNIT_SURVIVABILITY, 70, 4);
    Set(OOB_UNIT_STABILISER, 70, 6);
    DrawUnitTypeCard(70, kNation);
    struct Row {
        const char* label;
        const char* value;
    };
    const Row rows[] = {{"Cost (at exp=70)", "345"}, {"Size ", "  3"},         {"Lift Capacity ", "  2"},
                        {"Load Cost ", "  5"},       {"Rate of Fire ", "  8"}, {"Survivability ", "  4"},
                        {"Stabiliser ", "  6"},      {"Men ", "  4"}};
    for (const Row& r : rows) {
        const Printed* label = First(r.label);
        ASSERT_NE(label, nullptr) << r.label;
        EXPECT_EQ(LayoutX(label), 50) << r.label;
        // Survivability and Men both print 4, so a value counts only when it stands on the same
        // line as its label.
        bool found = false;
        for (const Printed& p : Lines(r.value))
            found |= p.y1 == label->y1 && LayoutX(&p) == 180;
        EXPECT_TRUE(found) << r.label;
    }
    // The smoke column is still 0 from SetUp; the second draw sets it to 3 and the line appears.
    EXPECT_FALSE(WasPrinted("Smoke Discharger"));
    ForgetPrinted();
    Set(OOB_UNIT_SMOKE_DISCHARGERS, 70, 3);
    DrawUnitTypeCard(70, kNation);
    EXPECT_TRUE(WasPrinted("Smoke Discharger shots 3 "));
}

TEST_F(CardTest, TheCardFitsTheScreenWithItsTitlePictureAndTextInPlace) {
    for (int size = 0; size < 2; ++size) {
        // The second pass moves the layout, so every expected position below is either relative or
        // has dx_ and dy_ added.
        if (size == 1) UseScreenSize(1024, 768);
        ForgetPrinted();
        // The fullest card: four weapons with notes, armour, smoke, amphibious.
        for (int w = 1; w <= 4; ++w)
            Weapon(w, "Weapon Name 15c", 12 + w, 50, 60);
        // This name and the weapon names are 15 characters long, and the weapon classes 13 to 16
        // each have an ammunition note, so the rows come out wide.
        Entry(80, "Long Type Name!", 33);
        for (int slot = 0; slot < 4; ++slot)
            Arm(80, slot, slot + 1, 255, 255);
        Set(OOB_UNIT_WATER_SPEED, 80, 3);
        Set(OOB_UNIT_SMOKE_DISCHARGERS, 80, 12);
        // Gives 200 to 213, so every armour number takes three digits; the ERA value 19 below is
        // shown as A9.
        for (int j = 0; j < 14; ++j)
            Set(OOB_UNIT_ARMOUR, 14 * 80 + j, 200 + j);
        for (int f = 0; f < 7; ++f)
            Set(OOB_UNIT_ERA, 7 * 80 + f, 19);
        // The first draw has no picture and serves as the background that the second draw is
        // compared with.
        PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_PICTURE, 80), 0);
        WriteText("et012080.txt", "A swimming carrier of the fixture, described in a few words that wrap. "
                                  "It goes on for some lines, so that its box fills with the text of a type "
                                  "that has more to say than fits on one line of the card.");
        DrawUnitTypeCard(80, kNation);
        // The box is 160 x 80, or 12800 pixels. The last check of the loop wants more than a
        // quarter of them, 3200, to differ once the picture is drawn.
        const std::vector<uint8_t> bare = FrameBox(430 + dx_, 140 + dy_, 590 + dx_, 220 + dy_);
        // The card is drawn again below; without clearing, each text would be in the list twice.
        ForgetPrinted();
        PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_PICTURE, 80), 1);
        DrawUnitTypeCard(80, kNation);
        ExpectAllTextOnScreen(true);
        const Printed* title = First("Long Type Name!");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(LayoutX(title), 50);
        EXPECT_EQ(LayoutY(title), 50);
        EXPECT_GT(CountFramePixels(title->x1, title->y1, title->x2, title->y2, 118), 0) << "title ink";
        const Printed* exit = First("(Click on this screen or press any key to exit)");
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(LayoutX(exit), 35);
        EXPECT_EQ(LayoutY(exit), 445);
        EXPECT_EQ(exit->colour, 243);
        // The left column ends above the exit line.
        const Printed* cost = First("Cost (at exp=70)");
        ASSERT_NE(cost, nullptr);
        EXPECT_LE(cost->y2, exit->y1);
        // The descriptive text lies inside its box, in colour 13.
        const Printed* text = First("A swimming carrier");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->colour, 13);
        EXPECT_GE(text->x1, 220 + dx_);
        EXPECT_GE(text->y1, 250 + dy_);
        for (const Printed& p : Lines(""))
            if (p.pane == 6 && p.y1 >= 250 + dy_) {
                EXPECT_LE(p.x2, 591 + dx_) << p.text;
            }
        EXPECT_GT(CountFramePixels(220 + dx_, 250 + dy_, 591 + dx_, 451 + dy_, 13), 0);
        // Nothing of the card is printed over the text (the amphibious line overprints itself).
        for (const Printed& t : Lines(""))
            for (const Printed& p : Lines(""))
                if (t.pane == 6 && p.pane == 5 &&
                    p.text != "(Click on this screen or press any key to exit)") {
                    // Two boxes are apart when one ends before the other begins on either axis.
                    // Edges are exclusive, so spans 220 to 300 and 300 to 360 only touch and pass.
                    // The exit line is left out because it starts at y 445, above the text box's
                    // lower edge at 451.
                    const bool apart = t.x2 <= p.x1 || p.x2 <= t.x1 || t.y2 <= p.y1 || p.y2 <= t.y1;
                    EXPECT_TRUE(apart) << t.text << " / " << p.text;
                }
        // The picture fills its box at (430, 140).
        EXPECT_GT(CountChanged(bare, 430 + dx_, 140 + dy_, 590 + dx_, 220 + dy_), 160 * 80 / 4)
            << "picture drawn";
    }
}

TEST_F(CardTest, AMissingTextOrPictureShowsNothingThere) {
    Entry(81, "Plain Type", 12);
    DrawUnitTypeCard(81, 98); // no texts of nation 98 exist
    for (const Printed& p : Lines(""))
        EXPECT_FALSE(p.pane == 6) << p.text;
    // Entry 81 has picture 0 here. The second draw changes nothing but that number, so a single
    // differing pixel would mean something was drawn for the picture that does not exist.
    const std::vector<uint8_t> bare = FrameBox(430 + dx_, 140 + dy_, 590 + dx_, 220 + dy_);
    PutOobWord(gOobFile, OobUnitWordAt(OOB_UNIT_PICTURE, 81), 9999); // no such picture
    DrawUnitTypeCard(81, 98);
    EXPECT_EQ(CountChanged(bare, 430 + dx_, 140 + dy_, 590 + dx_, 220 + dy_), 0);
}

TEST_F(CardTest, TheCardWaitsForAKeyOrAClickAndLeavesTheKeyToItsCaller) {
    Entry(90, "Waiting Type", 12);
    struct Case {
        const char* script;
        int key; // the key left pending
    };
    // A key ends the wait and stays in gKey for the caller, with 27 as the code of Esc, while a
    // click leaves gKey at 0.
    const Case cases[] = {
        {"wait 200\nkey q\n", 'q'}, {"wait 200\nclick 300 300\n", 0}, {"wait 200\nkey Esc\n", 27}};
    for (const Case& c : cases) {
        // The previous case leaves its key pending, and the click case after it expects 0.
        gKey = 0;
        // Starts from 0 so that the 1 expected afterwards can only have been set during the call.
        gMapInfoOn = 0;
        Script(c.script);
        // The script waits 200 ms before its key or click, so a shorter time would mean the card
        // closed by itself. Unsigned subtraction stays right when the clock wraps: from 100 before
        // the wrap to 100 after it gives 200.
        const uint32_t before = ClockMs();
        ShowUnitTypeCard(90, kNation);
        EXPECT_GE(ClockMs() - before, 200u) << c.script;
        EXPECT_EQ(gKey, c.key) << c.script;
        EXPECT_EQ(gLeftButton, 0);
        EXPECT_EQ(gClickPending, 0) << "the closing click opens nothing behind the card";
        EXPECT_EQ(gMapInfoOn, 1);
        EXPECT_EQ(gFixedPitch, 0);
        EXPECT_TRUE(WasPrinted("Waiting Type"));
    }
    gKey = 0;
}

TEST_F(CardTest, AnEntryOutsideTheFileShowsNoCard) {
    // SetUp loads an empty script and this test adds none, so there is no scripted key or click to
    // close a card; only the 'x' in gKey is pending. The call has to return without printing the
    // weapon heading.
    for (int entry : {-1, 1000, 32767}) {
        ForgetPrinted();
        gKey = 'x';
        ShowUnitTypeCard(entry, kNation);
        EXPECT_FALSE(WasPrinted("Weapon")) << entry;
    }
    gKey = 0;
}

} // namespace
} // namespace reference_test
