// The DEPLOY screen under a scripted player: placing units by clicks in the zone and not beyond
// it, stacking with Shift, the wrap of the next unit, river water, facing by right click, fixed
// auxiliaries, the editor's picks of either side, Deploy Entire Formation inside the zone, and the
// number prompts and key precedence of the deploy mode and the viewers.
#include <gtest/gtest.h>

#include <string>

#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/units.h"
#include "deployfixture.h"
#include "frontend/deployscreen.h"
#include "frontend/frontend.h"
#include "data/orderstate.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/spotting.h"
#include "data/battlestate.h"
#include "settings/preferences.h"
#include "support/typedkeys.h"

namespace deploy_test {
namespace {

using rules_test::MakeUnit;

// ClickHex takes the hex the view is centred on first and the clicked hex second. These two values
// are right only while the current unit is off the map. A test whose unit already stands on the
// map passes that unit's own hex, or the click lands on the wrong hex.
constexpr int kCentreX = 15, kCentreY = 12; // where the screen opens for units off the map

// Adds two position checks on gLoc to DeployTest. They read the game state after the scripted
// screen has closed, so a test sees the final positions and not the steps between.
class DeployScreenTest : public DeployTest {
  protected:
    static bool At(int unit, int x, int y) { return gLoc[unit].x == x && gLoc[unit].y == y; }
    // A negative column alone marks a unit as off the map; the row is not looked at.
    static bool OffMap(int unit) { return gLoc[unit].x < 0; }
};

TEST_F(DeployScreenTest, ClicksPlaceUnitsInTheZoneAndTheLastPlacementWrapsToTheFirstUnit) {
    const int first = Member(0, 0, 0);
    const int second = Member(0, 0, 1);
    // 30 columns, a defender on edge 0: the line is column 15, the zone 0..14.
    Deploy(0, ClickHex(kCentreX, kCentreY, 12, 10) + ClickHex(kCentreX, kCentreY, 13, 10) +
                  ClickHex(kCentreX, kCentreY, 17, 10) + ClickHex(kCentreX, kCentreY, 15, 10));
    // The clicks at columns 12 and 13 place the two units and make the first one current again.
    // The clicks at 17, beyond the line, and at 15, on the line itself, therefore apply to the
    // first unit, and its unchanged position shows that both were refused.
    EXPECT_TRUE(At(first, 12, 10));
    EXPECT_TRUE(At(second, 13, 10));
    EXPECT_EQ(gOrdersUnit, first) << "after the last unit the first is current again";
    EXPECT_EQ(gSpotFreeze, 0);
    for (int y = 0; y < gMaxY; ++y)
        EXPECT_EQ(+BlockAt(15, y).mark, 0) << "the line's dark column is cleared on leaving";
}

TEST_F(DeployScreenTest, AnAttackerOnEdge1PlacesOnlyRightOfItsLine) {
    gScenario.mission[1] = MISSION_ASSAULT; // half 15, offset 6: the line is column 21
    const int tank = Member(1, 0, 0);
    PlaceLoc(tank, 22, 12);
    // The view is centred on the tank's hex because it is already on the map. For edge 1 the zone
    // starts right of column 21, so the line's own column and column 18 must both be refused.
    Deploy(1, ClickHex(22, 12, 21, 10) + ClickHex(22, 12, 18, 10));
    EXPECT_TRUE(At(tank, 22, 12));
    // The tank still stands on 22, 12 after the refused clicks, so the same centre holds for this
    // second run. Column 23 is inside the zone and is accepted.
    Deploy(1, ClickHex(22, 12, 23, 10));
    EXPECT_TRUE(At(tank, 23, 10));
}

TEST_F(DeployScreenTest, ShiftStacksOnAnOccupiedHexAndKeepsTheCurrentUnit) {
    const int tank = Member(0, 0, 0);
    const int other = Member(0, 0, 1);
    PlaceLoc(other, 12, 10);
    // The other unit already holds 12, 10, so the click leaves the tank off the map and the second
    // run can repeat it with only Shift changed.
    Deploy(0, ClickHex(kCentreX, kCentreY, 12, 10));
    EXPECT_TRUE(OffMap(tank)) << "without Shift an occupied hex only takes the cursor";
    EnableShiftOption();
    // Shift is pressed before the script starts and released after the screen has closed, so it is
    // held for the whole run. Without the release it would stay down for whatever runs next.
    DeliverKeyDown(KEY_SHIFT, 0);
    Deploy(0, ClickHex(kCentreX, kCentreY, 12, 10));
    DeliverKeyUp(KEY_SHIFT);
    EXPECT_TRUE(At(tank, 12, 10));
    EXPECT_TRUE(At(other, 12, 10));
    // An ordinary placement goes on to the next unit, as the first test shows. A stacking one must
    // leave the tank current although the formation has a second member.
    EXPECT_EQ(gOrdersUnit, tank);
}

// Every case puts the same terrain id under the clicked hex. Only the bridge flag, the tank's
// water speed or the position on the map's edge decides whether the tank may stand there.
TEST_F(DeployScreenTest, RiverWaterIsRefusedFromTheFirstClickUnlessBridgedSwimmingOrOnTheRing) {
    struct {
        const char* what;
        int x, y;
        uint32_t flags;
        int waterSpeed;
        bool placed;
        int fromY = kCentreY; // the row the screen opens on
    } cases[] = {
        {"river water", 12, 10, 0, 0, false},
        {"a bridge", 12, 10, HEX_WOOD_BRIDGE, 0, true},
        {"a swimmer", 12, 10, 0, 4, true},
        {"the outer ring", 12, 0, 0, 0, true, 2},
    };
    for (const auto& c : cases) {
        const int tank = Member(0, 0, 0);
        // Only the outer ring case places the tank beforehand, on 12, 2, which makes that hex the
        // view's centre instead of 15, 12. Its click on row 0 has to be worked out from there, as
        // the Deploy call below does.
        if (c.fromY != kCentreY) PlaceLoc(tank, 12, c.fromY);
        gUnit[tank].waterSpeed = static_cast<uint8_t>(c.waterSpeed);
        TerIdAt(c.x, c.y) = 40;
        SetHex(c.x, c.y, c.flags);
        Deploy(0, ClickHex(c.fromY != kCentreY ? 12 : kCentreX, c.fromY, c.x, c.y));
        // In the refused case the tank was never on the map, so a refusal shows as the tank not
        // being on the clicked hex.
        EXPECT_EQ(At(tank, c.x, c.y), c.placed) << c.what;
        RemoveUnit(tank);
        // The formation is emptied by hand along with the unit, so that the next case starts from
        // a formation without a first unit and not from a link to the removed tank.
        gForm[0].firstUnit = -1;
        gForm[0].inUse = 0;
    }
}

TEST_F(DeployScreenTest, ARightClickTurnsHullAndTurretButInfantryKeepTheirTurret) {
    for (int unitClass : {rules_test::kTankClass, rules_test::kInfantryClass}) {
        const int u = MakeUnit({.side = 0, .x = 5, .y = 10, .unitClass = unitClass, .facing = 3});
        gUnit[u].formPos = 0;
        // The last argument makes this a right click. The unit stands on 5, 10 and has to turn
        // towards 8, 12, and the same two hexes give the expected direction below.
        Deploy(0, ClickHex(5, 10, 8, 12, true));
        EXPECT_EQ(+gLoc[u].facing, DirectionTowards(5, 10, 8, 12)) << unitClass;
        // Infantry keep the 3 they were made with, while a tank's turret follows the hull. The
        // hull's finer angle is stored apart from its facing and is checked on its own, since one
        // could be updated without the other.
        EXPECT_EQ(+gLoc[u].turretFacing,
                  unitClass == rules_test::kInfantryClass ? 3 : DirectionTowards(5, 10, 8, 12));
        EXPECT_EQ(+gUnit[u].hullAngle, HexBearing(5, 10, 8, 12));
        EXPECT_TRUE(At(u, 5, 10)) << "a right click places nothing";
        RemoveUnit(u);
    }
}

TEST_F(DeployScreenTest, AFixedAuxiliaryIsNeitherMovedNorTurnedNorLoadedAtTheStart) {
    const int u = MakeUnit({.side = 0, .x = 5, .y = 10, .facing = 2});
    gUnit[u].auxMark = 2;
    // One script tries four things on the unit: a move by left click, a turn by right click,
    // loading with l and the HQ option with w. Each refusal has its own message, so the checks
    // below tell which of them was reached.
    Deploy(0, ClickHex(5, 10, 8, 10) + ClickHex(5, 10, 8, 12, true) + "key l\nwait 30\nkey w\nwait 30\n");
    EXPECT_TRUE(At(u, 5, 10));
    EXPECT_EQ(+gLoc[u].facing, 2);
    EXPECT_TRUE(PrintedContains("Cannot change deployment position of 'Fixed Auxiliary' units"));
    EXPECT_TRUE(PrintedContains("Cannot change deployment facing of 'Fixed Auxiliary' units"));
    EXPECT_TRUE(
        PrintedContains("Loading/unloading is not available for 'Fixed Auxiliary' units in deployment"));
    EXPECT_TRUE(PrintedContains("HQ option is not available for Auxiliary units"));
    // In the scenario editor the same unit is placed like any other.
    gInEditor = 1;
    // The auxiliary mark is unchanged and only gInEditor differs. The view is still centred on 5,
    // 10 because the refused clicks moved nothing.
    Deploy(0, ClickHex(5, 10, 8, 10));
    EXPECT_TRUE(At(u, 8, 10));
}

TEST_F(DeployScreenTest, TheEditorPicksAUnitOfEitherSideAndPlacesItAnywhere) {
    gInEditor = 1;
    const int own = MakeUnit({.side = 0, .x = 5, .y = 10});
    const int enemy = MakeUnit({.side = 1, .x = 9, .y = 11});
    gUnit[enemy].formation = 1;
    // The first click picks the enemy and the second places it, so the own unit must stay where it
    // is. Column 4 is far outside the zone of side 1, which shows that the editor applies no line.
    Deploy(0, ClickHex(5, 10, 9, 11) + ClickHex(5, 10, 4, 8));
    EXPECT_TRUE(At(enemy, 4, 8)) << "past both lines";
    EXPECT_TRUE(At(own, 5, 10));
    // Outside the editor an enemy is not picked: the click tries to place the own unit there.
    gInEditor = 0;
    // The enemy goes back to its first hex so that the same two clicks can be replayed with only
    // gInEditor changed. This time the second click moves the own unit.
    PlaceLoc(enemy, 9, 11);
    Deploy(0, ClickHex(5, 10, 9, 11) + ClickHex(5, 10, 4, 8));
    EXPECT_TRUE(At(enemy, 9, 11));
    EXPECT_TRUE(At(own, 4, 8));
}

TEST_F(DeployScreenTest, DeployEntireFormationNeverLeavesTheZone) {
    for (int k = 0; k < 8; ++k)
        Member(0, 0, k);
    // The formation's placement depends on the random numbers, so several seeds are tried. All
    // units leave the map before each one, or positions from the previous pass would be checked
    // again.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        for (int u = 0; u < gUnitCount; ++u)
            RemoveLoc(u);
        SeedRandom(seed);
        // The first unit goes next to the line, the formation round it.
        Deploy(0, ClickHex(kCentreX, kCentreY, 14, 12) + "key a\nwait 30\n");
        // A unit that was left off the map passes. The test limits where units may land, with 14
        // as the last column before the line, and does not ask that all eight find a place.
        for (int u = 0; u < gUnitCount; ++u)
            if (!OffMap(u)) {
                EXPECT_LE(+gLoc[u].x, 14) << "seed " << seed << " unit " << u;
            }
    }
    // With the cursor past the line nothing is deployed.
    for (int u = 0; u < gUnitCount; ++u)
        RemoveLoc(u);
    Deploy(0, "key n\nwait 30\n" + ClickHex(kCentreX, kCentreY, 20, 12) + "key a\nwait 30\n");
    for (int u = 1; u < gUnitCount; ++u)
        EXPECT_TRUE(OffMap(u)) << u;
}

// ---- Prompts ----

struct NumberCase {
    const char* typed; // "" for Esc
    int expected;
};

TEST_F(DeployScreenTest, TheEditorsGameLengthIsKeptWithin1To90) {
    gInEditor = 1;
    Member(0, 0, 0);
    // The cases share one stored value and must run in this order: Esc keeps the 45 entered just
    // before it. 256 and 300 cut to eight bits would be 0 and 44, so a result of 90 shows that the
    // limit is applied before the value is stored.
    const NumberCase cases[] = {{"0", 1}, {"91", 90}, {"300", 90}, {"256", 90}, {"45", 45}, {"", 45}};
    for (const NumberCase& c : cases) {
        const std::string answer = TypedKeysScript(c.typed[0] ? std::string(c.typed) + "<Enter>" : "<Esc>");
        Deploy(0, "key .\nwait 1\n" + answer + "wait 30\n");
        EXPECT_EQ(+gScenario.length, c.expected) << c.typed;
    }
    EXPECT_EQ(+gPref[PREF_HEX_SIDE], 0) << "in the editor . is the game length's key";
}

TEST_F(DeployScreenTest, OutsideTheEditorTheDotKeyTurnsHexSidesAndDAsksToLoadAll) {
    Member(0, 0, 0);
    Deploy(0, "key .\nwait 30\nkey d\nwait 30\nkey Esc\nwait 30\n");
    EXPECT_EQ(+gPref[PREF_HEX_SIDE], 1);
    EXPECT_EQ(+gScenario.length, 20);
    EXPECT_TRUE(PrintedContains("[L]oad all or [U]nload all? L/U      Press Esc to cancel"));
    // The first run has already printed the load prompt. Without this the check for its absence in
    // the editor would find the old text.
    ClearPrinted();
    gInEditor = 1;
    Deploy(0, "key d\nwait 30\nkey Esc\nwait 30\n"); // Esc leaves the unit editor
    EXPECT_FALSE(PrintedContains("[L]oad all")) << "in the editor d edits the unit's data";
}

TEST_F(DeployScreenTest, TheEditorsDeploymentLineTakesOnlyZeroOrAColumnInsideTheBorder) {
    gInEditor = 1;
    Member(0, 0, 0);
    // Unlike the game length, a bad answer is dropped and not moved to the nearest limit: 40, 29
    // and -3 all leave the earlier 20. On 30 columns 29 is the border, so 28 is the last column
    // accepted. The order matters here too.
    const NumberCase cases[] = {{"20", 20}, {"40", 20}, {"29", 20}, {"-3", 20},
                                {"", 20},   {"28", 28}, {"0", 0}};
    for (const NumberCase& c : cases) {
        const std::string answer = TypedKeysScript(c.typed[0] ? std::string(c.typed) + "<Enter>" : "<Esc>");
        Deploy(0, "key !\nwait 1\n" + answer + "wait 30\n");
        EXPECT_EQ(+gScenario.userCampValues[0], c.expected) << c.typed;
    }
}

TEST_F(DeployScreenTest, TheViewerSetsVisibilityWithin0To90OnlyWhenItMayChangeTheMap) {
    gMapChangeAllowed = 1;
    const NumberCase cases[] = {{"-5", 0}, {"95", 90}, {"30", 30}, {"", 30}};
    for (const NumberCase& c : cases) {
        const std::string answer = TypedKeysScript(c.typed[0] ? std::string(c.typed) + "<Enter>" : "<Esc>");
        // Mode 2 is the map viewer, not a side. Its visibility prompt moves -5 to 0 and 95 to 90,
        // and Esc keeps the 30 set before it.
        Deploy(2, "key ^\nwait 1\n" + answer + "wait 30\n");
        EXPECT_EQ(+gScenario.visibility, c.expected) << c.typed;
    }
    gMapChangeAllowed = 0;
    // With map changes off no prompt should open, so the digits and Enter reach the viewer itself
    // and must have no effect either. The 30 is left from the last case above.
    Deploy(2, "key ^\nwait 1\n" + TypedKeysScript("70<Enter>") + "wait 30\nkey .\nwait 1\n" +
                  TypedKeysScript("5<Enter>") + "wait 30\n");
    EXPECT_EQ(+gScenario.visibility, 30) << "keys of the map commands do nothing";
    EXPECT_EQ(+gScenario.length, 20);
}

} // namespace
} // namespace deploy_test
