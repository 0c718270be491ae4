// The engineers' turn-end work on scripted dice: dragon's teeth pulled down a tooth at a time,
// strands of wire cut, mines lifted from known minefields, and the hex an engineer works on.
#include <string>

#include "data/hexgeometry.h"
#include "rules/movement/obstacles.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

class Clearing : public UnitTableTest {
  protected:
    // The draws of one successful try with work w: the two work rolls, then the rolls after them.
    static void AddSuccess(std::vector<int32_t>& dice, int w, std::initializer_list<int32_t> then) {
        dice.push_back(w);
        dice.push_back(0);
        dice.insert(dice.end(), then);
    }
    static void AddFailure(std::vector<int32_t>& dice) {
        dice.push_back(0);
        dice.push_back(0);
    }
    void Script(const std::vector<int32_t>& dice) { SetRandomScript(dice.data(), (int)dice.size()); }
};

constexpr int kTeeth = LOC_DRAGON_BASE;
constexpr int kObstacle = LOC_OBSTACLE_BASE;
constexpr int kEngineerTank = 37;
constexpr int kMineclearTank = 36;

TEST_F(Clearing, TwentyDragonTeethTakeAtLeastTwelveSuccesses) {
    MakeUnit({.x = 10, .y = 10, .unitClass = kEngineerTank});
    PlaceObstacle(kTeeth, 10, 10, 20, 0);
    DragonAt(10, 10) = 1;
    // A first turn at full work, every try a success: the work halves from 300 down to 1.
    std::vector<int32_t> dice;
    for (int w = 300; w > 0; w /= 2)
        AddSuccess(dice, w, {99, 0, 4}); // beats the suppression, picture, removal roll at its best
    Script(dice);
    ClearDragonTeeth(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gLoc[kTeeth].turretFacing, 11);
    EXPECT_EQ(+DragonAt(10, 10), 1) << "nine pulled down, the rest still stands";
    EXPECT_EQ(+gLoc[kTeeth].icon, 1423);
    EXPECT_TRUE(PrintedContains("CLEARS 9 DRAGON TEETH")) << PrintedText();
    // The next turn: at 10 and 9 left the best removal roll is not enough, at 8 it is.
    ClearPrinted();
    dice.clear();
    for (int w : {300, 150, 75})
        AddSuccess(dice, w, {99, 1, 4});
    Script(dice);
    ClearDragonTeeth(0);
    ExpectDiceUsed();
    EXPECT_EQ(+DragonAt(10, 10), 0);
    EXPECT_EQ(At(kTeeth), std::make_pair(-1, -1));
    EXPECT_TRUE(PrintedContains("CLEARS 3 DRAGON TEETH")) << PrintedText();
}

TEST_F(Clearing, WhoWorksOnTeethAndWhere) {
    // An engineer on a clear hex works on the hex it faces.
    const int engineer = Foot(10, 10, 0, 8, rules_test::kEngineerClass);
    gLoc[engineer].facing = DIR_EAST;
    PlaceObstacle(kTeeth, 11, 10, 20, 0);
    DragonAt(11, 10) = 1;
    std::vector<int32_t> dice;
    AddSuccess(dice, 40, {99, 0, 0}); // 8 men x 50 experience / 10
    for (int w = 20; w > 0; w /= 2)
        AddFailure(dice);
    Script(dice);
    ClearDragonTeeth(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gLoc[kTeeth].turretFacing, 19);
    EXPECT_TRUE(PrintedContains("CLEARS 1 DRAGONS TOOTH")) << PrintedText();
    // Nobody else works on teeth: infantry, a Routed engineer, the other side's engineer.
    ClearUnitTables();
    PlaceObstacle(kTeeth, 10, 10, 20, 0);
    Foot(10, 10);
    const int routed = Foot(10, 10, 0, 8, rules_test::kEngineerClass);
    gUnit[routed].status = UNIT_ROUTED;
    Foot(10, 10, 1, 8, rules_test::kEngineerClass);
    DragonAt(10, 10) = 1;
    Dice({});
    ClearDragonTeeth(0);
    EXPECT_EQ(RandomCallCount(), 0);
    // A Pinned mine-clearing tank that has moved works at 100, halved.
    ClearUnitTables();
    PlaceObstacle(kTeeth, 10, 10, 20, 0);
    const int moved = MakeUnit({.x = 10, .y = 10, .unitClass = kMineclearTank, .status = UNIT_PINNED});
    gUnit[moved].hexesMoved = 2;
    dice.clear();
    for (int w = 50; w > 0; w /= 2)
        AddFailure(dice);
    Script(dice);
    ClearDragonTeeth(0);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW).front(), 51);
}

struct WireCut {
    const char* what;
    int unitClass;
    std::vector<int32_t> cutRolls;
    int cut;
};

TEST_F(Clearing, AnEngineerTankCutsOneToThreeStrandsAndInfantryOne) {
    const WireCut cases[] = {
        {"engineer tank, both rolls good", kEngineerTank, {26, 49}, 3},
        {"engineer tank, the second roll misses", kEngineerTank, {26, 50}, 2},
        {"engineer tank, the first roll misses, half its experience", kEngineerTank, {25, 24}, 2},
        {"engineer tank, both miss", kEngineerTank, {25, 25}, 1},
        {"mine-clearing tank, a good first roll", kMineclearTank, {51}, 2},
        {"mine-clearing tank, half its experience", kMineclearTank, {50, 24}, 2},
        {"mine-clearing tank, both miss", kMineclearTank, {50, 25}, 1},
        {"engineer, half its experience", rules_test::kEngineerClass, {24}, 2},
        {"engineer, a miss", rules_test::kEngineerClass, {25}, 1},
        {"infantry", rules_test::kInfantryClass, {}, 1},
    };
    for (const WireCut& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        ClearPrinted();
        const bool foot = gClassMobility[c.unitClass] == MOVE_FOOT;
        const int u =
            foot ? Foot(10, 10, 0, 8, c.unitClass) : MakeUnit({.x = 10, .y = 10, .unitClass = c.unitClass});
        ASSERT_GE(u, 0);
        PlaceObstacle(kObstacle, 10, 10, 1005, 0);
        WireAt(10, 10) = 1;
        // Men x experience / 10: 20 for the tanks, 40 on foot; + 85, + 60, + 40, or halved for
        // plain infantry; + 20 on an experience roll.
        const int base = foot ? 40 : 20;
        const int w = c.unitClass == kEngineerTank                ? base + 85
                      : c.unitClass == kMineclearTank             ? base + 60
                      : c.unitClass == rules_test::kEngineerClass ? base + 40
                                                                  : base / 2;
        std::vector<int32_t> dice = {79, w, 0};
        dice.insert(dice.end(), c.cutRolls.begin(), c.cutRolls.end());
        Script(dice);
        ClearWire(0);
        ExpectDiceUsed();
        EXPECT_EQ(+gLoc[kObstacle].turretFacing, 1005 - c.cut);
        EXPECT_TRUE(PrintedContains(c.cut == 1 ? "CLEARS 1 STRAND OF WIRE" : "STRANDS OF WIRE"))
            << PrintedText();
    }
}

TEST_F(Clearing, TheLastStrandCutOpensAPath) {
    MakeUnit({.x = 10, .y = 10, .unitClass = kEngineerTank});
    PlaceObstacle(kObstacle, 10, 10, 1002, 0);
    WireAt(10, 10) = 1;
    Dice({0, 125, 0, 26, 49}); // an experience roll: 20 + 85 + 20; three strands cut
    ClearWire(0);
    ExpectDiceUsed();
    EXPECT_EQ(+WireAt(10, 10), 0);
    EXPECT_EQ(At(kObstacle), std::make_pair(-1, -1));
    EXPECT_EQ(+gLoc[kObstacle].turretFacing, -1);
    EXPECT_TRUE(PrintedContains("CLEARS A PATH THROUGH THE WIRE")) << PrintedText();
    // A failed try cuts nothing and says nothing.
    ClearUnitTables();
    ClearPrinted();
    MakeUnit({.x = 10, .y = 10, .unitClass = kEngineerTank});
    PlaceObstacle(kObstacle, 10, 10, 1002, 0);
    WireAt(10, 10) = 1;
    Dice({79, 10, 10});
    ClearWire(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gLoc[kObstacle].turretFacing, 1002);
    EXPECT_TRUE(Printed().empty());
}

TEST_F(Clearing, LiftingMinesRenewsThePictureStage) {
    const int engineer = Foot(10, 10, 0, 10, rules_test::kEngineerClass);
    // The picture after one mine lifted: 1426 + the mines left / 10, within 0..3.
    const struct {
        int mines, icon;
    } cases[] = {{20, 1427}, {11, 1427}, {10, 1426}, {2, 1426}, {30, 1428}, {45, 1429}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mines);
        ClearPrinted();
        PlaceMinefield(10, 10, c.mines, true, kObstacle);
        gLoc[kObstacle].icon = (int16_t)MinefieldIcon(c.mines);
        // 10 men x 50 / 10, four times for engineers on foot: 200. One mine lifted, then failures.
        std::vector<int32_t> dice;
        AddSuccess(dice, 200, {0, 99, 0}); // morale, suppression, not the last
        for (int w = 100; w > 0; w /= 2)
            AddFailure(dice);
        Script(dice);
        ClearMines(0);
        ExpectDiceUsed();
        EXPECT_EQ(+gLoc[kObstacle].turretFacing, c.mines - 1);
        EXPECT_EQ(+gLoc[kObstacle].icon, c.icon);
        EXPECT_TRUE(PrintedContains("CLEARS 1 MINE (" + std::to_string(c.mines - 1) + ")")) << PrintedText();
    }
    EXPECT_EQ(+gUnit[engineer].men, 10);
    // The last mine of a field.
    ClearPrinted();
    gLoc[kObstacle].turretFacing = 1;
    std::vector<int32_t> dice;
    AddSuccess(dice, 200, {0, 99, 0});
    Script(dice);
    ClearMines(0);
    ExpectDiceUsed();
    EXPECT_EQ(+MineAt(10, 10), 0);
    EXPECT_EQ(+MineDetectAt(10, 10), 0);
    EXPECT_EQ(At(kObstacle), std::make_pair(-1, -1));
    EXPECT_TRUE(PrintedContains("CLEARS A PATH THROUGH THE MINES")) << PrintedText();
}

TEST_F(Clearing, AnUnluckyEngineerSetsOffTheFieldItWorksOn) {
    const int tank = MakeUnit({.x = 10, .y = 10, .unitClass = kMineclearTank});
    gLoc[tank].facing = DIR_EAST;
    PlaceMinefield(11, 10, 20, true, kObstacle);
    std::vector<int32_t> dice;
    for (int w = 250; w > 0; w /= 2)
        AddFailure(dice);
    dice.push_back(19); // below the 20 mines
    dice.push_back(51); // above its experience
    dice.push_back(49); // the field's attack misses the tank
    Script(dice);
    ClearMines(0);
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW).back(), 50) << "the minefield attacked";
    EXPECT_TRUE(Printed().empty());
    // Unknown minefields and hexes off the playable map are not worked on.
    ClearUnitTables();
    PlaceMinefield(10, 10, 20, false, kObstacle);
    Foot(10, 10, 0, 10, rules_test::kEngineerClass);
    const int edge = Foot(0, 12, 0, 10, rules_test::kEngineerClass);
    PlaceMinefield(0, 12, 20, true, kObstacle + 1);
    (void)edge;
    Dice({});
    ClearMines(0);
    EXPECT_EQ(RandomCallCount(), 0);
}

} // namespace
