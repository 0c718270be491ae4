// Demolition charges, carrier pairing, the forward outpost and reinforcement entries on
// hand-made maps with seeded dice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ai/battleprep.h"
#include "data/gamestate.h"
#include "data/orderstate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "ai/deployfixture.h"
#include "support/rulesfixture.h"

namespace {

using deploy_test::JoinFormation;
using rules_test::kInfantryClass;
using rules_test::MakeUnit;

constexpr int kDemolitionClass = 134;
constexpr int kCarrierClass = 24;

// Every test starts on a 30 by 30 map at turn 0, with side 0 defending from edge 0 and side 1
// attacking from edge 1. The base SetUp runs first, so the values set here are the ones that
// stand.
class BattlePrep : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        MakeMap(30, 30);
        gBeach = 0;
        gWideRiver = 0;
        gScenario.turn = 0;
        gScenario.mission[0] = MISSION_DEFEND;
        gScenario.mission[1] = MISSION_ASSAULT;
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        // No objective exists until a test fills a slot; the outpost tests put theirs in slot 0.
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
            gScenario.vhX[i] = NO_VICTORY_HEX;
    }
};

// Roads on rough ground in the odd columns of the own half: the road search takes them, the
// fallback never does (it refuses rough ground).
TEST_F(BattlePrep, OnlySlotsThatAreMultiplesOfThreeSearchTheRoads) {
    // Columns 9, 11, 13 and 15 get the road. The even columns between them get no flags here and
    // stay open to the fallback.
    for (int x = 9; x <= 15; x += 2)
        for (int y = 1; y <= 27; ++y)
            SetHex(x, y, HEX_SECONDARY_ROAD | HEX_ROUGH);
    int charges[4];
    // The charges start with x at -1, so the off-map check further down shows that each one was
    // really given a hex.
    for (int& c : charges)
        c = MakeUnit({.side = 0, .x = -1, .unitClass = kDemolitionClass, .moveClass = MOVE_FOOT});
    // The rule goes by unit slot, while the loop below counts k. Both agree only if the four
    // charges sit in slots 0 to 3: then 0 and 3 search the roads, 1 and 2 fall back.
    ASSERT_EQ(charges[0], 0);
    ASSERT_EQ(charges[3], 3);
    PlaceDemolitionCharges(0);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const LocRec& loc = gLoc[charges[k]];
        ASSERT_EQ(IsOffMapHex(loc.x, loc.y), 0);
        const bool onRoad = (BlockAt(loc.x, loc.y).flags & HEX_SECONDARY_ROAD) != 0;
        EXPECT_EQ(onRoad, k % 3 == 0) << loc.x << "," << loc.y;
        if (!onRoad) {
            // The fallback: near the middle of the own half, rows 3..H-4.
            EXPECT_TRUE(loc.x >= 15 - 4 && loc.x <= 15) << loc.x;
            // With 30 rows the last one allowed is 30 - 4 = 26.
            EXPECT_TRUE(loc.y >= 3 && loc.y <= 26) << loc.y;
        }
    }
}

// The members are unit slots, used as indexes into gUnit.
struct Squad {
    int carrier, rifles[4], other;
};

// A carrier of formation 0 with room for 12 and four rifle squads of 4 behind it, then a squad of
// another formation.
Squad MakeSquad(int side, int capacity) {
    Squad s{};
    // The order of creation matters. Loading runs through the slots that follow the partner, so
    // the rifles must come right after the carrier and the other squad last.
    s.carrier = MakeUnit({.side = side, .x = 10, .y = 10, .unitClass = kCarrierClass});
    gUnit[s.carrier].carryCapacity = static_cast<uint8_t>(capacity);
    for (int& r : s.rifles)
        r = MakeUnit({.side = side, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    s.other = MakeUnit({.side = side, .x = 10, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    return s;
}

TEST_F(BattlePrep, AtTurnZeroTheCarrierLoadsItsPartnerAndTheFollowingSquadsThatFit) {
    const Squad s = MakeSquad(1, 12);
    for (int k = 0; k < 4; ++k)
        gUnit[s.rifles[k]].formation = 0;
    // This test spells the formations out; the ones below keep what MakeUnit gives and change only
    // the squad they are about.
    gUnit[s.carrier].formation = 0;
    gUnit[s.other].formation = 1;
    AssignCarrier(s.carrier, 1);
    // A pairing is written at both ends: each unit holds the slot of the other.
    EXPECT_EQ(+gUnit[s.carrier].transportPartner, s.rifles[0]);
    EXPECT_EQ(+gUnit[s.rifles[0]].transportPartner, s.carrier);
    // Three squads of 4 fill the 12 places; the fourth does not fit.
    for (int k = 0; k < 3; ++k)
        EXPECT_GE(+gUnit[s.rifles[k]].carrier, 0) << k;
    // A negative carrier means the squad is not aboard.
    EXPECT_LT(+gUnit[s.rifles[3]].carrier, 0);
    EXPECT_LT(+gUnit[s.other].carrier, 0);
}

TEST_F(BattlePrep, TheLoadStopsAtTheFirstSlotThatIsNotInfantryOfTheFormation) {
    // Room for 20 is more than the 16 men of the four rifle squads, so space cannot be what ends
    // the load.
    const Squad s = MakeSquad(1, 20);
    gUnit[s.rifles[1]].formation = 1; // the second slot after the partner belongs elsewhere
    AssignCarrier(s.carrier, 1);
    EXPECT_GE(+gUnit[s.rifles[0]].carrier, 0);
    // Squads 2 and 3 would fit and keep their formation, yet stay behind: the odd slot ends the
    // load, it is not skipped over.
    for (int k = 1; k < 4; ++k)
        EXPECT_LT(+gUnit[s.rifles[k]].carrier, 0) << k;
}

TEST_F(BattlePrep, AHoldingForceIsPairedButNeverLoaded) {
    const Squad s = MakeSquad(1, 12);
    // The mark on the rifles is what keeps them off the carrier here; there is room for three of
    // them, and the pairing itself still goes through.
    for (int r : s.rifles)
        gUnit[r].pickListMark = 1;
    AssignCarrier(s.carrier, 1);
    EXPECT_EQ(+gUnit[s.carrier].transportPartner, s.rifles[0]);
    for (int r : s.rifles)
        EXPECT_LT(+gUnit[r].carrier, 0);
}

TEST_F(BattlePrep, APartnerLinkOfOneToNineHundredNinetyNineIsAPartner) {
    // Both -1 and 0 count as free, although 0 is also a valid slot number. The links 1 and 999 are
    // the two ends of the range that counts as taken.
    const struct {
        int link;
        bool taken;
    } cases[] = {{-1, true}, {0, true}, {1, false}, {999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Each round sets the fixture up again before it builds a new squad, so that the links are
        // tested on a fresh table.
        SetUp();
        const Squad s = MakeSquad(1, 12);
        for (int r : s.rifles)
            gUnit[r].transportPartner = static_cast<int16_t>(c.link);
        // The squad of the other formation gets the same link, so it cannot step in as a free
        // partner when the rifles are taken.
        gUnit[s.other].transportPartner = static_cast<int16_t>(c.link);
        AssignCarrier(s.carrier, 1);
        EXPECT_EQ(+gUnit[s.carrier].transportPartner == s.rifles[0], c.taken);
        if (!c.taken) {
            EXPECT_EQ(+gUnit[s.carrier].transportPartner, -1);
        }
    }
}

TEST_F(BattlePrep, OnARiverMapOnlyCarriersThatCrossWaterTakePart) {
    gWideRiver = 1;
    const Squad s = MakeSquad(1, 12);
    AssignCarrier(s.carrier, 1);
    EXPECT_EQ(+gUnit[s.carrier].transportPartner, -1);
    // The carrier is the one just refused and only its water speed has changed, so the speed alone
    // decides.
    gUnit[s.carrier].waterSpeed = 3;
    AssignCarrier(s.carrier, 1);
    EXPECT_EQ(+gUnit[s.carrier].transportPartner, s.rifles[0]);
    gWideRiver = 0;
}

TEST_F(BattlePrep, TheForwardOutpostTakesPostHiddenOnTheEnemysApproach) {
    MakeMap(40, 20);
    // PlaceForwardOutpost takes no argument; the side it works for is read from gOrdersSide.
    gOrdersSide = 0;
    gScenario.vhX[0] = 8;
    gScenario.vhY[0] = 10;
    const int hq =
        MakeUnit({.side = 0, .x = 3, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int a = MakeUnit({.side = 0, .x = 4, .y = 4, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int b = MakeUnit({.side = 0, .x = 4, .y = 5, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    // The headquarters has formation 0 to itself, which leaves formation 1 as the one that can be
    // sent forward.
    JoinFormation(0, 0, {hq});
    JoinFormation(1, 0, {a, b});
    PlaceForwardOutpost();
    EXPECT_EQ(+gLoc[hq].x, 3); // the side's first formation stays
    for (int u : {a, b}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(+gLoc[u].hidden, 1);
        EXPECT_EQ(+gLoc[u].facing, 0);
        // Within 0.4W of the own edge, a hex off the path at most, about the objective's row.
        EXPECT_GE(+gLoc[u].x, 8);
        // 0.4 of 40 columns is 16, and one hex off the path makes 17. Both squads start in column
        // 4, so the lower bound of 8 also proves that they moved.
        EXPECT_LE(+gLoc[u].x, 17);
        EXPECT_LE(std::abs(gLoc[u].y - 10), 2);
    }
    // The two may share a row or a column, but not the hex.
    EXPECT_FALSE(+gLoc[a].x == gLoc[b].x && gLoc[a].y == gLoc[b].y);
}

TEST_F(BattlePrep, NoOutpostWithoutASecondInfantryFormation) {
    gOrdersSide = 0;
    gScenario.vhX[0] = 8;
    gScenario.vhY[0] = 10;
    const int hq =
        MakeUnit({.side = 0, .x = 3, .y = 10, .unitClass = kInfantryClass, .moveClass = MOVE_FOOT});
    const int tank = MakeUnit({.side = 0, .x = 4, .y = 4, .unitClass = rules_test::kTankClass});
    JoinFormation(0, 0, {hq});
    // The second formation exists but holds only a tank, so it does not qualify, and neither unit
    // may be hidden or moved in its place.
    JoinFormation(1, 0, {tank});
    PlaceForwardOutpost();
    EXPECT_EQ(+gLoc[hq].hidden, 0);
    EXPECT_EQ(+gLoc[tank].x, 4);
}

TEST_F(BattlePrep, AUnitEntryMakesAReinforcement) {
    const int u = MakeUnit({.side = 0, .x = 5, .y = 5});
    // The arguments after the unit are column, row and turn. The chance is not passed in: an entry
    // made this way always gets 100.
    SetUnitEntry(u, 1, 12, 7);
    EXPECT_EQ(+gUnit[u].reinforceTurn, 7);
    EXPECT_EQ(+gUnit[u].reinforceChance, 100);
    EXPECT_EQ(+gUnit[u].reinforceX, 1);
    EXPECT_EQ(+gUnit[u].reinforceY, 12);
}

} // namespace
