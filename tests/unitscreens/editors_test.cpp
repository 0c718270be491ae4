// The scenario editor's unit and leader editors under a scripted designer: the card and menu of
// EDIT UNIT DATA, the prompt-to-field table with its limits, Esc keeping a field, the weapon
// list and its filters, Clone, and EDIT LEADER DATA.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/uniteditor.h"
#include "data/battlestate.h"
#include "support/typedkeys.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

// The tests write a script of mouse moves, clicks and keys, run the real editor screen on it, then
// compare the fields of gUnit or gLeader and the printed lines. Each fixture first opens its
// screen once and records where the menu lines stand, so that a label can later be turned into a
// click. A script is one stream of input: the answers after a menu click must come in the order in
// which the prompts appear, and a final Esc closes the screen. Labels are compared without their
// trailing newlines, which this function removes.
std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

class UnitEditor : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here to stop this one too.
        ASSERT_FALSE(HasFatalFailure());
        gInEditor = 1;
        tank_ = AddUnit(0, "M1A1 Abrams", 0, 4, 6);
        ASSERT_GE(tank_, 0);
        std::strcpy(gUnit[tank_].name, "Alpha");
        // The leader takes the same slot number as the unit; LeaderEditor later reads it back from
        // this field.
        gUnit[tank_].leader = static_cast<int16_t>(tank_);
        gLeader[tank_].inUse = 1;
        LayOutScreen();
        // Clicks are given in the 640 x 480 area, and these offsets turn them into screen
        // positions. They are read after the layout and before the first click is built.
        GetCentringOffsets(&dx_, &dy_);
        // Where the menu items are: the screen left at once with Esc.
        Script("wait 20\nkey Esc\n");
        RunEditUnitScreen(tank_);
        for (const ScreenLine& l : Lines(""))
            if (l.pane == PANE_SCREEN) items_.push_back(l);
        // The lines of this first opening are dropped, so WasPrinted in a test cannot be satisfied
        // by them.
        ClearLines();
    }
    void TearDown() override {
        gInEditor = 0;
        UnitScreenTest::TearDown();
    }
    // A click on the menu item with the label, or on a point of the 640 x 480 area.
    std::string Item(const std::string& label) const {
        // The click lands 20 to the right and 3 below the start of the text, inside the item and
        // not on its corner.
        for (const ScreenLine& l : items_)
            if (Trimmed(l.text) == label) return Click(l.x + 20, l.y + 3);
        // This records a failure without leaving the function, which must return a string. The
        // empty script then makes no click.
        ADD_FAILURE() << "no item " << label;
        return "";
    }
    // The mouse is moved and given time to arrive before the click.
    std::string Click(int x, int y) const {
        const std::string at = std::to_string(dx_ + x) + " " + std::to_string(dy_ + y);
        return "move " + at + "\nwait 20\nclick " + at + "\nwait 20\n";
    }
    // Replaces what the prompt shows with the text and ends it with the key.
    static std::string Retype(const std::string& text, const std::string& end = "Enter") {
        return TypedKeysScript("<Backspace><Backspace><Backspace><Backspace><Backspace><Backspace>" + text +
                               "<" + end + ">");
    }
    // The appended Esc closes the screen, so a script must already have answered its open prompts,
    // or that Esc would go to one of them.
    void Run(const std::string& script) {
        Script("wait 20\n" + script + "wait 20\nkey Esc\n");
        RunEditUnitScreen(tank_);
    }
    int tank_ = -1, dx_ = 0, dy_ = 0;
    std::vector<ScreenLine> items_;
};

TEST_F(UnitEditor, TheCardAndTheMenuShowTheUnit) {
    gUnit[tank_].radio = 1;
    Run("");
    for (const char* label :
         {" Name", " Weapon 1", " Weapon 4", " Speed", " Size", " Radio", " Fire Control", " Men",
          " Armour - Front Hull", " Armour - Top", " Experience", " Morale", " Cost", "Miscellaneous"})
        EXPECT_TRUE(WasPrinted(label)) << label;
    EXPECT_TRUE(WasPrinted("EDIT UNIT DATA"));
    for (const char* label : {"Weapon", "Smoke Ammo", "Sabot Ammo", "HEAT Ammo", "Armour Hull",
                              "Armour Turret", "Fire Control", "Exp ", "Morale ", "Size ", "Cost ", "Class "})
        EXPECT_TRUE(WasPrinted(label)) << label;
    EXPECT_FALSE(Lines("> Alpha").empty());
    // The mark is set although no script has changed a field.
    EXPECT_EQ(gUnit[tank_].edited, 1);
    // Every card line starts at x 75 and stays left of the menu.
    for (const ScreenLine& l : Lines("Ammo")) {
        EXPECT_EQ(l.x, 75) << l.text;
        EXPECT_LT(l.y, 395) << "above the buttons";
    }
    EXPECT_LT(RightmostTextEndOfPane(PANE_SCREEN), 640);
}

TEST_F(UnitEditor, TheCardShowsTheUnitsPicture) {
    const uint16_t picture = gUnit[tank_].picture;
    ASSERT_GT(picture, 0);
    // Every second pixel is sampled in both directions: 80 columns by 40 rows give 3200 values, of
    // which more than 1600 must differ between the two runs.
    auto box = [this] {
        std::vector<int> out;
        for (int y = 55; y < 135; y += 2)
            for (int x = 115; x < 275; x += 2)
                out.push_back(Pixel(dx_ + x, dy_ + y));
        return out;
    };
    // The unit is shown without its picture first, as the reference; restoring the number makes
    // the picture the only intended difference.
    gUnit[tank_].picture = 0;
    Run("");
    const std::vector<int> without = box();
    gUnit[tank_].picture = picture;
    Run("");
    const std::vector<int> with = box();
    int differ = 0;
    for (size_t i = 0; i < with.size(); ++i)
        differ += with[i] != without[i];
    EXPECT_GT(differ, static_cast<int>(with.size()) / 2) << "the picture fills its box at (115, 55)";
}

TEST_F(UnitEditor, PromptsClampToTheFieldAndEscKeepsIt) {
    UnitRec& u = gUnit[tank_];
    // The starting values differ from the limits and from the answers typed, so a kept field can
    // be told from a clamped one.
    u.armour[0][3] = 9;
    u.era[0] = 3;
    u.speed = 7;
    u.waterSpeed = 2;
    u.men = 4;
    u.experience = 61;
    u.cost = 300;
    u.radio = 0;
    // An armour item asks for steel, HEAT and ERA in turn, and Speed asks for land speed and then
    // water speed. Front Hull therefore receives 300, Esc and 35, and an Esc skips only its own
    // prompt, since the ERA answer after it still arrives.
    Run(Item(" Armour - Front Hull") + Retype("300") + Retype("", "Esc") + Retype("35") +
        Item(" Armour - Rear Hull") + Retype("77") + Retype("12") + Retype("-4") + Item(" Speed") +
        Retype("", "Esc") + Retype("1000") + Item(" Men") + Retype("9", "Esc") + Item(" Experience") +
        Retype("-20") + Item(" Cost") + Retype("1500") + Item(" Radio") + Retype("5"));
    // The unary plus turns the byte fields into int, so a failure shows a number and not a
    // character.
    EXPECT_EQ(+u.armour[0][2], 255) << "steel 300 into SABOT";
    EXPECT_EQ(+u.armour[0][0], 255) << "and HE";
    EXPECT_EQ(+u.armour[0][1], 255) << "and AP";
    EXPECT_EQ(+u.armour[0][3], 9) << "Esc keeps the HEAT value";
    EXPECT_EQ(+u.era[0], 20) << "ERA 35 gives 20";
    EXPECT_EQ(+u.armour[3][1], 77);
    EXPECT_EQ(+u.armour[3][3], 12);
    EXPECT_EQ(+u.era[3], 0) << "ERA -4 gives 0";
    EXPECT_EQ(+u.speed, 7) << "Esc keeps the speed";
    EXPECT_EQ(+u.waterSpeed, 255);
    EXPECT_EQ(+u.men, 4) << "Esc after typing keeps the men";
    EXPECT_EQ(+u.experience, 0);
    EXPECT_EQ(+u.cost, 999) << "cost 1500 gives 999";
    EXPECT_EQ(+u.radio, 5) << "the radio stays 5 until Miscellaneous";
    // Ten prompts are all left with Esc, yet the radio goes from 5 to 1: passing through
    // Miscellaneous reduces a value other than 0 to 1 even when nothing is typed.
    Run(Item("Miscellaneous") + Retype("", "Esc") + Retype("", "Esc") + Retype("", "Esc") +
        Retype("", "Esc") + Retype("", "Esc") + Retype("", "Esc") + Retype("", "Esc") + Retype("", "Esc") +
        Retype("", "Esc") + Retype("", "Esc"));
    EXPECT_EQ(+u.radio, 1);
}

TEST_F(UnitEditor, TheSidePairsTakeBothLocations) {
    UnitRec& u = gUnit[tank_];
    Run(Item(" Armour - Side Turret") + Retype("44") + Retype("66") + Retype("5"));
    // One set of three answers has to reach both side locations, 5 and 6.
    for (int location : {5, 6}) {
        EXPECT_EQ(+u.armour[location][2], 44) << location;
        EXPECT_EQ(+u.armour[location][3], 66) << location;
        EXPECT_EQ(+u.era[location], 5) << location;
    }
}

TEST_F(UnitEditor, TheWeaponPromptEmptiesListsRefusesAndSets) {
    UnitRec& u = gUnit[tank_];
    const int16_t before = u.weapon[1];
    ASSERT_GT(before, 0) << "the tank has a second weapon";
    // Answering 0 empties the slot, stored as -1 with its active flag at 0. The next run starts
    // from this empty slot, so a weapon found there must come from that run.
    Run(Item(" Weapon 2") + TypedKeysScript("0<Enter>"));
    EXPECT_EQ(u.weapon[1], -1);
    EXPECT_EQ(u.weaponActive[1], 0);
    EXPECT_TRUE(WasPrinted("Showing up to 120 weapons starting at 1"));

    ClearLines();
    const int number = u.weaponOobIndex[0];
    // -2 asks for the second list, which starts at 100, and the prompt comes back. 250 is refused
    // and the prompt comes back again, so the third answer sets the weapon. The last two answers,
    // 7 and 8, are its two ammunition counts.
    Run(Item(" Weapon 2") + TypedKeysScript("-2<Enter>") + TypedKeysScript("250<Enter>") +
        TypedKeysScript(std::to_string(number) + "<Enter>") + Retype("7") + Retype("8"));
    EXPECT_TRUE(WasPrinted("Showing up to 120 weapons starting at 100"));
    EXPECT_EQ(u.weapon[1], u.weapon[0]) << "250 was refused, the next answer taken";
    EXPECT_EQ(u.weaponOobIndex[1], number);
    EXPECT_EQ(u.weaponActive[1], 1);
    EXPECT_EQ(+u.ammo[1][0], 7);
    EXPECT_EQ(+u.ammo[1][1], 8);

    // Esc at the weapon prompt keeps the slot.
    Run(Item(" Weapon 1") + TypedKeysScript("<Esc>"));
    EXPECT_EQ(u.weaponOobIndex[0], number);
    EXPECT_EQ(u.weaponActive[0], 1);
}

TEST_F(UnitEditor, TheWeaponListFiltersByTheUnitsClass) {
    // Classes 10 and 3 appear with both results, so the filter is tested in both directions: 10 is
    // listed for unit class 155 and not for 13, while 3 is the other way round.
    struct Case {
        int weaponClass, unitClass;
        bool listed;
    } const cases[] = {
        {10, 13, false}, {10, 155, true}, {3, 155, false}, {6, 156, true},
        {15, 13, false}, {15, 210, true}, {3, 13, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWeaponListedForUnit(c.weaponClass, c.unitClass), c.listed)
            << c.weaponClass << " " << c.unitClass;
    EXPECT_EQ(WeaponListFirst(1), 1);
    EXPECT_EQ(WeaponListFirst(2), 100);
    EXPECT_EQ(WeaponListFirst(3), 200);
    // Page numbers beyond the third stay at the last start, 200.
    EXPECT_EQ(WeaponListFirst(7), 200);
    // The order of battle is loaded here explicitly, so the entries counted below do not depend on
    // what an earlier step loaded.
    LoadOobFile(kSideNation[0]);
    ShowWeaponList(13, 1);
    int entries = 0;
    // An entry is recognised by a dot at index 3, after a number three characters wide; headings
    // and prompts are meant to fall outside the count. Entries may start only at one of three
    // columns, 170 apart.
    for (const ScreenLine& l : LinesOfPane(PANE_SCREEN))
        if (l.text.size() > 4 && l.text[3] == '.') {
            ++entries;
            EXPECT_TRUE(l.x == 70 || l.x == 240 || l.x == 410) << l.text;
            EXPECT_LT(l.y, 440) << l.text;
        }
    EXPECT_GT(entries, 3);
    EXPECT_LE(entries, 120);
}

TEST_F(UnitEditor, CloneCopiesTheHardwareToTheUnitsOfTheType) {
    UnitRec& u = gUnit[tank_];
    // Alone of its type, Clone changes nothing.
    const UnitRec kept = u;
    Run(Item("Clone") + "key y\nwait 20\n");
    // Comparing the whole record catches a change in any field, not just in the hardware.
    EXPECT_EQ(std::memcmp(&kept, &u, sizeof kept), 0);

    const int twin = AddUnit(0, "M1A1 Abrams", 1, 5, 6);
    const int enemy = AddUnit(0, "M1A1 Abrams", 2, 20, 6);
    ASSERT_GE(twin, 0);
    ASSERT_GE(enemy, 0);
    // The enemy is created like the twin and only then given the other side, so it shares the type
    // and is left out by its side alone.
    gUnit[enemy].side = 1;
    u.speed = 33;
    u.armour[4][2] = 99;
    u.era[4] = 4;
    std::strcpy(u.name, "Edited");
    // The refusal is tried first, while the twin still has its own speed; after a y the two would
    // be equal and the check would mean nothing.
    Run(Item("Clone") + "key n\nwait 20\n");
    EXPECT_NE(+gUnit[twin].speed, 33) << "n keeps the others";
    Run(Item("Clone") + "key y\nwait 20\n");
    EXPECT_EQ(+gUnit[twin].speed, 33);
    EXPECT_EQ(+gUnit[twin].armour[4][2], 99);
    EXPECT_EQ(+gUnit[twin].era[4], 4);
    EXPECT_STREQ(gUnit[twin].name, "Edited");
    EXPECT_EQ(gUnit[twin].edited, 1);
    EXPECT_NE(+gUnit[enemy].speed, 33) << "the other side's units stay";
}

TEST_F(UnitEditor, TheNameTakesFifteenCharactersAndEscKeepsIt) {
    // The text typed has 20 characters and is cut after the fifteenth, inside "Commander".
    Run(Item(" Name") + Retype("Hammerhead-Commander"));
    EXPECT_STREQ(gUnit[tank_].name, "Hammerhead-Comm");
    Run(Item(" Name") + Retype("Other", "Esc"));
    EXPECT_STREQ(gUnit[tank_].name, "Hammerhead-Comm");
}

// Deriving from UnitEditor supplies the tank, its leader slot and the screen offsets that Click
// needs.
class LeaderEditor : public UnitEditor {
  protected:
    void SetUp() override {
        UnitEditor::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        leader_ = gUnit[tank_].leader;
        ASSERT_GE(leader_, 0);
        LeaderRec& l = gLeader[leader_];
        std::strcpy(l.name, "Smith");
        l.armCommand = 41;
        l.rank = 3;
        l.rally = 50;
        Script("wait 20\nkey Esc\n");
        RunEditLeaderScreen(leader_);
        // Only lines from x 328 rightwards are kept, so a line further left with the same text
        // cannot be mistaken for the menu item.
        for (const ScreenLine& line : Lines(""))
            if (line.pane == PANE_SCREEN && line.x >= 328) leaderItems_.push_back(line);
        ClearLines();
    }
    // This searches the leader menu's own positions, because items_ still holds those of the unit
    // editor.
    std::string LeaderItem(const std::string& label) const {
        for (const ScreenLine& l : leaderItems_)
            if (Trimmed(l.text) == label) return Click(l.x + 20, l.y + 3);
        ADD_FAILURE() << "no item " << label;
        return "";
    }
    void RunLeader(const std::string& script) {
        Script("wait 20\n" + script + "wait 20\nkey Esc\n");
        RunEditLeaderScreen(leader_);
    }
    int leader_ = -1;
    std::vector<ScreenLine> leaderItems_;
};

TEST_F(LeaderEditor, RatingsClampRanksAboveTenAreRefusedAndEscKeeps) {
    LeaderRec& l = gLeader[leader_];
    // The two kinds of limit differ. A rating of 300 is lowered to 255, while rank 11 is rejected
    // and leaves the old 3. A rally of 120 is stored unchanged, so 100 is not the ceiling.
    RunLeader(LeaderItem(" Rally Rating") + TypedKeysScript("120<Enter>") +
              LeaderItem(" Infantry Command Rating") + TypedKeysScript("300<Enter>") + LeaderItem(" Rank") +
              TypedKeysScript("11<Enter>") + LeaderItem(" Armour Command Rating") +
              TypedKeysScript("7<Esc>"));
    EXPECT_EQ(+l.rally, 120);
    EXPECT_EQ(+l.infCommand, 255);
    EXPECT_EQ(+l.rank, 3) << "rank 11 refused";
    EXPECT_EQ(+l.armCommand, 41) << "Esc keeps the rating";
    // Rank 5 goes through the same prompt and is accepted, which shows that the earlier refusal
    // was due to the value.
    RunLeader(LeaderItem(" Rank") + TypedKeysScript("5<Enter>") + LeaderItem(" Name") +
              TypedKeysScript("Jones<Esc>"));
    EXPECT_EQ(+l.rank, 5);
    EXPECT_STREQ(l.name, "Smith") << "Esc keeps the name";
    RunLeader(LeaderItem(" Name") + TypedKeysScript("Jones<Enter>"));
    EXPECT_STREQ(l.name, "Jones");
    // No ClearLines comes between the three runs, so these lines may stem from any of them.
    EXPECT_TRUE(WasPrinted("EDIT LEADER DATA"));
    EXPECT_TRUE(WasPrinted("Rally"));
    EXPECT_TRUE(WasPrinted("Armour Command"));
}

} // namespace
} // namespace unitscreens_test
