// The computer's barge boarding, helicopter landings and the armed-helicopter test.
#include <gtest/gtest.h>

#include "ai/specialmoves.h"
#include "aimovefixture.h"
#include "data/locations.h"
#include "data/units.h"
#include "rules/movement/transport.h"

#include <cstdlib>

namespace {

using ai_test::gSteps;
using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// Each test builds units by hand, calls one boarding, landing or classification function directly,
// and then reads the outcome from the shared tables. Slot numbers returned by MakeUnit tie the
// steps together: they index gUnit for links, cargo and status, and gLoc for position. The landing
// test also swaps in its own step rule, so a landing can be followed through the calls recorded in
// gSteps.
class SpecialMoves : public ai_test::AiMoveTest {};

// The first two cases pin the limit for an unguided weapon: with warhead 2, a first kill value of
// 13 counts and 12 does not. A kill value of 40 with warhead 1 fails, so strength alone is not
// enough. Class 204 passes on weapon class 13 with no kill value, while class 203 fails with the
// same weapon class.
TEST_F(SpecialMoves, AnArmedHelicopterHasPunchOrAGuidedWeapon) {
    struct Case {
        int cls, weaponClass, warhead, heKill;
        bool armed;
    } cases[] = {
        {53, 1, 2, 13, true},  {53, 1, 2, 12, false},   {53, 1, 1, 40, false},
        {204, 13, 2, 0, true}, {203, 13, 2, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << ", kill " << c.heKill);
        const int helo = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = c.cls});
        const int w =
            MakeWeapon({.weaponClass = c.weaponClass, .warhead = c.warhead, .kill = {c.heKill, 0, 0, 0}});
        GiveWeapon(helo, 2, w);
        EXPECT_EQ(IsArmedHelicopter(helo), c.armed);
        RemoveUnit(helo);
    }
    EXPECT_FALSE(IsArmedHelicopter(-1));
}

TEST_F(SpecialMoves, ALandUnitBoardsAFreeBargeAlongsideOrMakesForTheLeastCrowdedOne) {
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int far = MakeUnit({.side = 0, .x = 20, .y = 10, .unitClass = 41});
    const int nearer = MakeUnit({.side = 0, .x = 16, .y = 10, .unitClass = 41});
    const int carrier = MakeUnit({.side = 0, .x = 12, .y = 10, .unitClass = 48}); // 2 + 25
    gUnit[carrier].boat = 1;
    for (int b : {far, nearer, carrier})
        gUnit[b].carryCapacity = 250; // takes vehicles
    gUnit[nearer].bargeLink = 5;      // already has five units heading for it: 6 + 5
    // Each barge costs its distance plus the units heading for it: far is 10 + 0, nearer 6 + 5 =
    // 11, carrier 2 + 25 = 27. On the tank, bargeLink names a barge; on a barge it is a count.
    EXPECT_EQ(BoardLandingBarge(tank), far);
    EXPECT_EQ(gUnit[tank].bargeLink, far);
    EXPECT_EQ(gUnit[far].bargeLink, 1);
    EXPECT_EQ(BoardLandingBarge(tank), far) << "the barge it is linked to counts at most 2 hexes";
    EXPECT_EQ(gUnit[far].bargeLink, 1) << "counted once";
    // Alongside a free barge: aboard at once.
    PlaceLoc(tank, 19, 10);
    // Zero is also the answer when no barge is found, so carrier and boat must be read to prove
    // that the tank boarded.
    EXPECT_EQ(BoardLandingBarge(tank), 0);
    EXPECT_EQ(int(gUnit[tank].carrier), far);
    EXPECT_EQ(gUnit[tank].boat, 2);
}

TEST_F(SpecialMoves, ALinkToABargeThatCannotTakeTheUnitIsDropped) {
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int barge = MakeUnit({.side = 0, .x = 20, .y = 10, .unitClass = 41});
    gUnit[tank].bargeLink = static_cast<uint8_t>(barge);
    gUnit[barge].status = UNIT_ROUTED;
    EXPECT_EQ(BoardLandingBarge(tank), 0) << "a routed barge is no candidate either";
    EXPECT_EQ(gUnit[tank].bargeLink, 0);
}

TEST_F(SpecialMoves, ABargeAboveSlot255IsChosenButNotLinked) {
    // The fillers stand off the map, so they use up slots without becoming candidates. The barge
    // then gets a slot too large for the 8-bit bargeLink.
    for (int i = 0; i < 300; ++i)
        MakeUnit({.side = i % 2, .x = -1});
    const int tank = MakeUnit({.side = 0, .x = 10, .y = 10});
    const int barge = MakeUnit({.side = 0, .x = 20, .y = 10, .unitClass = 41});
    ASSERT_GT(barge, 255);
    EXPECT_EQ(BoardLandingBarge(tank), barge);
    EXPECT_EQ(gUnit[tank].bargeLink, 0);
    EXPECT_EQ(gUnit[barge].bargeLink, 0);
}

// A step straight onto the goal.
int StepOnto(int x, int y, int u, int stage, int respot, int overrideHold, int reversing) {
    // Recording comes before the arrival check, so a call that moves nothing is logged too; its 0
    // reports that no step was taken.
    gSteps.push_back({x, y, u, stage, respot, overrideHold, reversing});
    if (gLoc[u].x == x && gLoc[u].y == y) return 0;
    PlaceLoc(u, x, y);
    return 1;
}

TEST_F(SpecialMoves, AHelicopterLandsItsTroopsOnOpenGroundNearTheFocalHex) {
    gComputerSide = 0;
    ai::SetStepRule(StepOnto);
    const int helo = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = 53, .speed = 40});
    gUnit[helo].carryCapacity = 10;
    const int rifles = MakeUnit({.side = 0, .x = 5, .y = 5, .unitClass = 1});
    ASSERT_EQ(LoadPassenger(helo, rifles), helo);
    // Woods over the western half of the landing window about the centre (30, 12).
    for (int x = 24; x < 30; ++x)
        for (int y = 6; y < 19; ++y)
            SetHex(x, y, HEX_TREES);
    LandHelicopterTroops(helo);
    EXPECT_EQ(gFocalX[0], 30);
    EXPECT_EQ(gFocalY[0], 12);
    ASSERT_FALSE(gSteps.empty());
    const ai_test::StepCall first = gSteps[0];
    EXPECT_EQ(first.overrideHold, 1);
    // The woods cover columns 24 to 29, so together with the two distance checks this leaves only
    // columns 30 to 35 for the landing.
    EXPECT_EQ(Hex(first.x, first.y).flags & HEX_TREES, 0u);
    EXPECT_LE(std::abs(first.x - 30), 5);
    EXPECT_LE(std::abs(first.y - 12), 5);
    EXPECT_EQ(int(gUnit[helo].passenger), -1);
    EXPECT_EQ(int(gLoc[rifles].x), first.x);
    EXPECT_EQ(gUnit[helo].damage, 1) << "an unarmed helicopter that landed its troops";
    // A human side's helicopter is left to the player.
    gSteps.clear();
    gComputerSide = 1;
    LandHelicopterTroops(helo);
    EXPECT_TRUE(gSteps.empty());
}

} // namespace
