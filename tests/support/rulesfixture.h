// Fixture of the game-rule tests (movement, fire, turn end ...): every game table cleared, a small
// map of open ground, units and weapons made in a line each, scripted dice, and the lines the rules
// print caught through the text draw hook while the display is off (gDisplayOn 0: no delays, no
// screen updates, nothing drawn to wait for). After each test the unit tables must agree with one
// another (support/tableinvariants.h).
//
//   class MyRules : public rules_test::RulesTest {};
//   TEST_F(MyRules, Example) {
//       const int tank = MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = kTankClass});
//       SetHex(11, 10, HEX_MUD);
//       Dice({40, 7});                 // the next two draws answer 40, then 7
//       ... call the rule ...
//       ExpectDiceUsed();              // every scripted value was drawn
//       EXPECT_TRUE(PrintedContains(">>> Stuck in the mud <<<"));
//   }
//
// A scripted value outside its call's range, and a draw after the script is used up, fail the
// test at once (see SetRandomScript in data/random.h); with no script set the generator is seeded
// with 1. Everything the fixture sets is set again before each test, so a test program passes run
// whole as well as test by test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/gamestate.h"

namespace rules_test {

inline constexpr int kMapWidth = 30;        // the default map: columns 0..29, playable 1..28
inline constexpr int kMapHeight = 24;       // rows 0..23, playable 1..22
inline constexpr int16_t kGroundTile = 281; // base tile of every hex (page 1, frame 31)
inline constexpr int16_t kGroundType = 1;   // gTerId of every hex: plain ground

// Unit classes the rule tests use often.
enum : int {
    kInfantryClass = 1,  // "Infantry": foot
    kTankClass = 13,     // "Medium Tank": tracked
    kTruckClass = 27,    // "Medium Truck": wheeled, soft
    kEngineerClass = 20, // "Engineer": foot
};

// A unit made by MakeUnit. Fields left at their default give a Ready tracked vehicle of side 0.
struct UnitSpec {
    int side = 0;
    int x = 10, y = 10;
    int unitClass = kTankClass;
    int moveClass = -1; // -1: the movement kind of the class (gClassMobility)
    int speed = 12;
    int waterSpeed = 0;
    int men = 4;
    int size = 2;
    int status = UNIT_READY;
    int experience = 50;
    int morale = 50;
    int isVehicle = -1; // -1: 1 for movement classes other than foot
    int carryCost = 0;
    int hidden = 0;
    int facing = 0;
    const char* name = nullptr; // nullptr: "Unit <slot>"
};

// A weapon made by MakeWeapon into the next free slot of gWeapon (1..499).
struct WeaponSpec {
    const char* name = "Test gun";
    int weaponClass = 1;
    int warhead = 10;
    int pen[4] = {10, 10, 0, 0}; // HE, AP, SABOT, HEAT
    int kill[4] = {10, 10, 0, 0};
    int accuracy = 10;
    int maxRange = 20;
    int minRange = 0;
    int sound = 0;
};

// One line that went through the text draw hook.
struct PrintedLine {
    int pane;   // gCurrentPane when it was drawn
    int x, y;   // position in the pane
    int colour; // main colour of the table it was drawn with
    std::string text;
};

// The next free unit slot, filled in use from the desc and placed on its hex (x -1 keeps it off
// the map). The leader link stays -1; gUnitCount covers the slot. -1 when every slot is taken.
int MakeUnit(const UnitSpec& desc);
int MakeWeapon(const WeaponSpec& desc);
// Puts the weapon into the unit's slot 0..3 with rounds of each kind (HE, AP, SABOT, HEAT).
void GiveWeapon(int unit, int slot, int weapon, int he = 20, int ap = 20, int sabot = 0, int heat = 0);

class RulesTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Clears the whole map storage and lays a width x height map of plain ground: base tile,
    // terrain type 1, height 0, no flags, no line tiles (-1), no obstacles.
    void MakeMap(int width, int height);
    BlockRec& Hex(int x, int y) { return BlockAt(x, y); }
    // Sets the hex's flags (replacing them) and height.
    void SetHex(int x, int y, uint32_t flags, int height = 0);

    // Scripts the next draws of RandomBelow, RollDie and RandomBelowLong, replacing any script.
    void Dice(std::initializer_list<int32_t> values);
    // Every scripted value was drawn.
    void ExpectDiceUsed();
    // The n of every logged call of the kind (0 RandomBelow, 1 RollDie, 2 RandomBelowLong) in order.
    std::vector<int> DrawnNs(int kind) const;
    // Ends the script: the generator draws again (seeded).
    void StopDice();

    // The table agreements of support/tableinvariants.h are checked after every test; a test that
    // builds a damaged table on purpose turns the check off for itself.
    void SkipTableCheck() { checkTables_ = false; }

    // Input for the screens the rules open (prompts): an input script of the headless layer. Each
    // pump takes one command, and a prompt refreshes the screen (one pump) before it waits, so a
    // key for a prompt follows a "wait 1".
    void Keys(const char* script);

    static std::vector<PrintedLine>& Printed();
    static void ClearPrinted();
    // Whether some printed line contains the text.
    static bool PrintedContains(const std::string& text);
    // Every printed line, each followed by a line feed.
    static std::string PrintedText();

  private:
    bool checkTables_ = true;
};

} // namespace rules_test
