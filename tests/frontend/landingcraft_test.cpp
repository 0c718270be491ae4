// Landing craft for an amphibious assault: the craft kinds taken from the order of battle at the
// battle date, small craft for foot units up to the twentieth and large ones after, vehicles in
// large craft only, the loading of a formation, the editor's question and the last loading pass.
#include <gtest/gtest.h>

#include "battlegenfixture.h"
#include "frontend/landingcraft.h"
#include "frontend/startplacement.h"
#include "purchasefixture.h"
#include "rules/movement/transport.h"
#include "ui/screen.h"

namespace purchase_test {
namespace {

using rules_test::MakeUnit;

constexpr int kAmphib = 10;      // heavy amphibian, the small craft
constexpr int kLateAmphib = 11;  // in service only from 1970
constexpr int kBarge = 12;       // small barge
constexpr int kBigBarge = 9;     // the large craft (also a barge: listed before the small one)
constexpr int kSmallAmphib = 14; // carries 12: too small
constexpr int kCodeThree = 15;   // selection code 3: never bought
constexpr int kLastAmphib = 16;  // the last fitting heavy amphibian wins

// Side 0 assaults a defended beach from its start edge at x 28. The tests put units ashore with
// Land, run BuyLandingCraft and follow each unit's carrier chain with CraftOf to see which craft,
// if any, took it aboard.
class LandingCraft : public PurchaseTest {
  protected:
    // Of the class 34 craft only entries 10 and 16 fit: 11 comes too late, 14 carries too little
    // and 15 has the excluded code. WriteOob is left to the tests, so that they can still alter or
    // hide entries first.
    void SetUp() override {
        PurchaseTest::SetUp();
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        gScenario.mapEdge[0] = 1;
        gScenario.mapEdge[1] = 0;
        gBeach = 1;
        Craft(kAmphib, 34, 20, 5);
        Craft(kLateAmphib, 34, 20, 5, 70);
        Craft(kBarge, 41, 20, 0);
        Craft(kBigBarge, 41, 250, 0);
        Craft(kSmallAmphib, 34, 12, 5);
        Craft(kCodeThree, 34, 30, 5, 50, 3);
        Craft(kLastAmphib, 34, 25, 6);
    }
    void TearDown() override {
        gBeach = 0;
        PurchaseTest::TearDown();
    }
    // Capacity and water speed are set directly because Entry does not take them. The last year is
    // 120 for all craft, so only firstYear can put one out of service.
    void Craft(int e, int unitClass, int capacity, int waterSpeed, int firstYear = 50, int radio = 0) {
        Entry(e, unitClass, 100, firstYear, 120, radio);
        oob.Set(OOB_UNIT_CARRY_CAPACITY, e, capacity);
        oob.Set(OOB_UNIT_WATER_SPEED, e, waterSpeed);
    }
    // A land unit of side 0 in the formation, on its start edge.
    static int Land(int formation, int formPos, int unitClass = kInfantryClass, int hasCrew = 0) {
        // The remainder keeps y between 2 and 21 for any place in the formation; place 21 shares
        // row 3 with place 1.
        const int u = MakeUnit({.side = 0, .x = 28, .y = 2 + formPos % 20, .unitClass = unitClass});
        gUnit[u].formation = static_cast<int16_t>(formation);
        gUnit[u].formPos = static_cast<uint8_t>(formPos);
        gUnit[u].hasCrew = static_cast<uint8_t>(hasCrew);
        // A crewed unit costs 20 to carry, less than the 25 of the small craft bought here. When
        // it is refused there, the crew is the reason and not the size.
        if (hasCrew) gUnit[u].carryCost = 20;
        return u;
    }
    // The craft carrying the unit (at the far end of its passenger chain), -1 when it is ashore.
    static int CraftOf(int u) {
        // FindTopCarrier answers with the unit itself when nothing carries it, so that answer has
        // to be told apart from a real craft.
        const int c = FindTopCarrier(u);
        return c != u && IsUnitInUse(c) ? c : -1;
    }
    // The order-of-battle entry of that craft, -1 when the unit is ashore.
    static int CraftEntryOf(int u) {
        const int c = CraftOf(u);
        return c >= 0 ? gUnit[c].oobEntry : -1;
    }
};

TEST_F(LandingCraft, TwentyFootUnitsTakeSmallCraftAndTheTwentyFirstALargeOne) {
    WriteOob();
    std::vector<int> units;
    for (int k = 0; k < 22; ++k)
        units.push_back(Land(k, k));
    BuyLandingCraft(0);
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(CraftEntryOf(units[k]), k < 20 ? kLastAmphib : kBigBarge) << "unit " << k + 1;
        const UnitRec& craft = gUnit[CraftOf(units[k])];
        // The plus turns the narrow field into an int, so that a failed check prints a number and
        // not a character.
        EXPECT_EQ(+craft.formation, k);
        // A craft joins its passenger's formation at the passenger's place plus 60, which keeps it
        // apart from the places used by the land units: unit 0 has its craft at 60, unit 21 at 81.
        EXPECT_EQ(+craft.formPos, k + 60);
        EXPECT_EQ(+craft.isCore, 0);
        EXPECT_EQ(+craft.side, 0);
        EXPECT_EQ(+gLoc[units[k]].x, -1) << "aboard, off the map";
    }
    // 22 units and 22 craft, one for each.
    EXPECT_EQ(CountUnits(0), 44);
}

TEST_F(LandingCraft, VehiclesRideLargeCraftOrStayAshore) {
    WriteOob();
    const int tank = Land(1, 0, kTankClass, 1);
    const int gun = Land(2, 0, kFieldGunClass, 1);
    BuyLandingCraft(0);
    EXPECT_EQ(CraftEntryOf(tank), kBigBarge);
    EXPECT_EQ(CraftEntryOf(gun), kBigBarge) << "a crewed gun takes a large craft";

    // Without large craft in the order of battle they stay on their edge.
    ResetGameState();
    gScenario.year = kYear;
    gScenario.month = kMonth;
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mapEdge[0] = 1;
    // Class 0 hides entry 9 from the search for craft. The change is made in the order of battle
    // in memory, so it has to be written out again.
    oob.Set(OOB_UNIT_CLASS, kBigBarge, 0);
    WriteOob();
    const int alone = Land(1, 0, kTankClass, 1);
    BuyLandingCraft(0);
    EXPECT_EQ(CraftEntryOf(alone), -1);
    EXPECT_EQ(+gLoc[alone].x, 28);
    EXPECT_EQ(CountUnits(0), 1);
}

TEST_F(LandingCraft, ACraftTakesTheLaterUnitsOfItsFormation) {
    WriteOob();
    const int first = Land(5, 0);
    const int gun = Land(5, 1, kFieldGunClass, 1);
    const int second = Land(5, 2);
    const int other = Land(6, 0);
    BuyLandingCraft(0);
    EXPECT_EQ(CraftEntryOf(first), kLastAmphib);
    EXPECT_EQ(CraftOf(second), CraftOf(first)) << "the same small craft";
    EXPECT_EQ(CraftEntryOf(gun), kBigBarge) << "a small craft takes no crewed unit";
    EXPECT_NE(CraftOf(other), CraftOf(first)) << "another formation, another craft";
    // Four land units and three craft: one amphibian for first and second, one large barge for the
    // gun and one amphibian for the other formation.
    EXPECT_EQ(CountUnits(0), 7);
}

TEST_F(LandingCraft, ASmallBargeServesWhenThereIsNoHeavyAmphibian) {
    for (int e : {kAmphib, kLastAmphib})
        oob.Set(OOB_UNIT_START_YEAR, e, 70); // not yet in service in 1965
    WriteOob();
    const int u = Land(1, 0);
    BuyLandingCraft(0);
    // Entries 9 and 12 are both barges of class 41. A single foot unit gets the small one,
    // although the large one is listed first.
    EXPECT_EQ(CraftEntryOf(u), kBarge);
}

TEST_F(LandingCraft, AHovercraftSometimesTakesThePlaceOfTheSmallCraft) {
    Craft(17, 239, 30, 8);
    WriteOob();
    int hover = 0, amphib = 0;
    // Each round starts from an empty game, so the date, mission and beach are set again, while
    // the order of battle written above serves for all. With 38 in 99, about 11 or 12 of 30 rounds
    // should bring the hovercraft; the bounds below are kept well clear of that.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ResetGameState();
        gScenario.year = kYear;
        gScenario.month = kMonth;
        gScenario.mission[0] = MISSION_ASSAULT;
        gBeach = 1;
        const int u = Land(1, 0);
        // Seeding comes right before the purchase, so its draws depend on the seed alone and the
        // counts are the same in every run.
        SeedRandom(seed);
        BuyLandingCraft(0);
        const int entry = CraftEntryOf(u);
        ASSERT_TRUE(entry == 17 || entry == kLastAmphib) << entry;
        (entry == 17 ? hover : amphib) += 1;
    }
    EXPECT_GT(hover, 3);
    EXPECT_GT(amphib, 10) << "the hovercraft comes with chance 38 in 99";
}

// Each unit has a different reason to be passed over: water speed for the tank and the carrier,
// class for the amphibian and the helicopter, the off-map mark, the abandoned state and the wrong
// side. Six units of side 0 before and after mean that no craft was created either.
TEST_F(LandingCraft, OnlyUnitsThatCannotSwimOrFlyNeedCraft) {
    WriteOob();
    const int swimmer = Land(1, 0, kTankClass, 1);
    gUnit[swimmer].waterSpeed = 4;
    const int apc = Land(2, 0, 23); // an armoured carrier that swims
    gUnit[apc].waterSpeed = 2;
    const int amphibian = Land(3, 0, 33);
    const int helicopter = Land(4, 0, 53);
    const int offMap = Land(5, 0, 155);
    gUnit[offMap].isOffMapKind = 1;
    const int routed = Land(6, 0);
    gUnit[routed].status = UNIT_ABANDONED;
    const int enemy = MakeUnit({.side = 1, .x = 2, .y = 2, .unitClass = kInfantryClass});
    // The mark is set beforehand to show that the purchase leaves it alone on a unit it does not
    // load.
    gUnit[swimmer].offMapNow = 1;
    BuyLandingCraft(0);
    for (int u : {swimmer, apc, amphibian, helicopter, offMap, routed, enemy})
        EXPECT_EQ(+gUnit[u].carrier, -1) << "unit " << u;
    EXPECT_EQ(CountUnits(0), 6) << "nothing bought";
    EXPECT_EQ(+gUnit[swimmer].offMapNow, 1) << "a unit that needs no craft keeps its flags";
    EXPECT_EQ(gClassCategory[23], CAT_CARRIER);
    // The abandoned unit is left out of this loop, as only live units are turned towards the edge.
    for (int u : {swimmer, apc, amphibian, helicopter, offMap}) {
        EXPECT_EQ(+gLoc[u].facing, 3) << "every live unit faces its edge";
        EXPECT_EQ(+gUnit[u].hullAngle, 180);
    }
}

// The conditions fail in turn: no beach, then no assault by side 0, a defending side 1 and two
// side numbers that do not exist. CountUnits(-1) counts both sides, so a craft for either would be
// noticed.
TEST_F(LandingCraft, NothingHappensWithoutABeachAssault) {
    WriteOob();
    const int u = Land(1, 0);
    gBeach = 0;
    BuyLandingCraft(0);
    gBeach = 1;
    gScenario.mission[0] = MISSION_ADVANCE;
    BuyLandingCraft(0);
    BuyLandingCraft(1);
    BuyLandingCraft(7);
    BuyLandingCraft(-1);
    EXPECT_EQ(+gUnit[u].carrier, -1);
    EXPECT_EQ(CountUnits(-1), 1);
}

TEST_F(LandingCraft, TheScenarioEditorAsksFirst) {
    WriteOob();
    const int u = Land(1, 0);
    gInEditor = 1;
    // Input has to be routed before the keys are queued, or the question would not receive them.
    // The same unit serves both answers, since a refusal must leave it ashore and still eligible.
    battlegen_test::RouteInputToGlobals();
    Keys("wait 30\nkey n\n");
    BuyLandingCraft(0);
    EXPECT_EQ(+gUnit[u].carrier, -1);
    EXPECT_TRUE(PrintedContains("Buy Landing Craft for Germany (Y/N)?"));
    Keys("wait 30\nkey y\n");
    BuyLandingCraft(0);
    EXPECT_EQ(CraftEntryOf(u), kLastAmphib);
    battlegen_test::StopRoutingInput();
    gInEditor = 0;
}

// With nothing to buy, the last loading pass is all that can help. The count stays at the four
// units made here, which shows that the two craft were used and none was added.
TEST_F(LandingCraft, CraftAlreadyInTheForceTakeTheUnitsLeftAshore) {
    for (int e = kBigBarge; e <= kLastAmphib; ++e)
        oob.Set(OOB_UNIT_CLASS, e, 0); // no craft to buy
    WriteOob();
    const int barge = MakeUnit({.side = 0, .x = 28, .y = 1, .unitClass = 41});
    // Capacity is set by hand, as these craft are made directly and not bought from an entry. The
    // barge's 250 takes the crewed tank that the amphibian would refuse.
    gUnit[barge].carryCapacity = 250;
    const int amphib = MakeUnit({.side = 0, .x = 28, .y = 2, .unitClass = 34});
    gUnit[amphib].carryCapacity = 20;
    gUnit[amphib].waterSpeed = 5;
    const int tank = Land(1, 0, kTankClass, 1);
    const int rifles = Land(2, 0);
    BuyLandingCraft(0);
    EXPECT_EQ(CraftOf(tank), barge);
    EXPECT_EQ(CraftOf(rifles), amphib) << "the amphibian beside them takes them as the infantry mounts up";
    EXPECT_EQ(CountUnits(0), 4);
}

TEST_F(LandingCraft, TheStartPlacementBuysTheAssaultingSidesCraftAndLinesThemUp) {
    WriteOob();
    const int rifles = MakeUnit({.side = 0, .x = -1, .unitClass = kInfantryClass});
    gUnit[rifles].cost = 100;
    // The unit starts off the map at x -1. With -1 for the side, both sides are placed in one
    // call, and the craft rather than its passenger receives the hex on the edge.
    PlaceUnitsAtStart(-1);
    const int craft = CraftOf(rifles);
    // The index is used on gLoc next, so a missing craft has to end the test here.
    ASSERT_GE(craft, 0);
    EXPECT_EQ(+gLoc[craft].x, 28) << "the craft waits on side 0's edge";
    EXPECT_EQ(+gLoc[craft].facing, 3);
    EXPECT_EQ(+gLoc[rifles].x, -1) << "its passenger stays aboard";

    // In the scenario editor only the side the editor asks for buys, after its question.
    const int more = MakeUnit({.side = 0, .x = -1, .unitClass = kInfantryClass});
    gInEditor = 1;
    // Placing side 1 must neither buy for side 0 nor ask, which is why no keys are queued yet.
    PlaceUnitsAtStart(1);
    EXPECT_EQ(CraftOf(more), -1);
    battlegen_test::RouteInputToGlobals();
    Keys("wait 30\nkey y\n");
    PlaceUnitsAtStart(0);
    battlegen_test::StopRoutingInput();
    gInEditor = 0;
    EXPECT_GE(CraftOf(more), 0);
}

} // namespace
} // namespace purchase_test
