// After-battle services: formation head units and numbering, the promotion and improvement
// notices, the fire-range reset; and the arrival of reinforcements.
#include <gtest/gtest.h>

#include <cstring>

#include "flow/promotions.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/recorder.h"
#include "rules/movement/reinforcements.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/random.h"
#include "flowfixture.h"
#include "data/orderstate.h"
#include "data/battlestate.h"
#include "ui/screen.h"

namespace flow_test {
namespace {

// Adds formations to the flow fixture; the notices are judged by the text collected in printed_.
class AftermathTest : public FlowTest {
  protected:
    // Sets the use mark and the side itself and attaches no units: each test fills in the members'
    // formation and, where it matters, firstUnit.
    int MakeFormation(int side) {
        const int f = CreateFormation(side);
        EXPECT_GE(f, 0);
        gForm[f].inUse = 1;
        gForm[f].side = static_cast<int16_t>(side);
        return f;
    }
};

TEST_F(AftermathTest, AFormationWhoseFirstUnitWasRemovedGetsItsLowestMemberAsHead) {
    const int f = MakeFormation(0);
    const int a = AddUnit(0, 2, 2), b = AddUnit(0, 2, 3), c = AddUnit(0, 2, 4);
    for (int u : {a, b, c})
        gUnit[u].formation = static_cast<int16_t>(f);
    gForm[f].firstUnit = static_cast<int16_t>(a);
    // Only the use mark is cleared. The unit keeps its formation number and firstUnit still names
    // it, so the renumbering has to test inUse to pass it over.
    gUnit[a].inUse = 0; // destroyed and removed
    gForm[f].deployMark = 0;
    RenumberFormations();
    EXPECT_EQ(+gForm[f].firstUnit, b);
    EXPECT_EQ(+gForm[f].hqUnit, b);
    // The mark was zeroed above, so the 10 can only come from RenumberFormations.
    EXPECT_EQ(+gForm[f].deployMark, 10);
    EXPECT_EQ(+gUnit[b].formPos, 0);
    EXPECT_EQ(+gUnit[c].formPos, 1);
}

TEST_F(AftermathTest, AFormationWithItsFirstUnitIsNumberedInSlotOrder) {
    const int f = MakeFormation(1);
    const int a = AddUnit(1, 2, 2), b = AddUnit(1, 2, 3);
    gUnit[a].formation = gUnit[b].formation = static_cast<int16_t>(f);
    gUnit[a].formPos = 7;
    // The head is the higher slot on purpose. It stays head and fills the missing hqUnit, yet
    // positions follow the slots: a gets 0 in place of its old 7, and the head gets 1.
    gForm[f].firstUnit = static_cast<int16_t>(b);
    gForm[f].hqUnit = -1;
    RenumberFormations();
    EXPECT_EQ(+gForm[f].hqUnit, b);
    EXPECT_EQ(+gForm[f].firstUnit, b);
    EXPECT_EQ(+gUnit[a].formPos, 0);
    EXPECT_EQ(+gUnit[b].formPos, 1);
}

TEST_F(AftermathTest, FireRangesComeFromTheFirstWeaponAndRallyPointsAndFiltersAreCleared) {
    const int armed = AddUnit(0, 2, 2), unarmed = AddUnit(0, 2, 3);
    gWeapon[7].maxRange = 23;
    gUnit[armed].weapon[0] = 7;
    // A weapon number of -1 means an empty slot, for which the range falls back to 1 instead of
    // being read from a weapon record.
    gUnit[unarmed].weapon[0] = -1;
    const int f = MakeFormation(0);
    gForm[f].rallyX = 4;
    gForm[f].rallyY = 5;
    gExtraBlock.opFire[armed].active = 1;
    ResetFireRanges();
    EXPECT_EQ(+gUnit[armed].fireRange, 23);
    EXPECT_EQ(+gUnit[unarmed].fireRange, 1);
    EXPECT_EQ(+gForm[f].rallyX, 0);
    EXPECT_EQ(+gForm[f].rallyY, 0);
    EXPECT_EQ(+gExtraBlock.opFire[armed].active, 0);
}

TEST_F(AftermathTest, LeaderPromotionIsShownExceptForReplacementsAndPbemGames) {
    const int f = MakeFormation(0);
    const int u = AddUnit(0, 2, 2);
    gUnit[u].formation = static_cast<int16_t>(f);
    gLeader[u].rally = 6;
    gLeader[u].kills = 3;
    // This silent call comes first, because the empty check holds only until a notice has been
    // printed.
    ShowLeaderChange(u, f, u, 2);
    EXPECT_TRUE(printed_.empty()) << "a replacement shows nothing";
    ShowLeaderChange(u, f, 222, 1);
    EXPECT_TRUE(WasPrinted("LEADER PROMOTED\n"));
    EXPECT_TRUE(WasPrinted(" 6\n"));
    EXPECT_TRUE(WasPrinted(" 3\n\n"));
    printed_.clear();
    // A side's password makes this a PBEM game. The call that printed above is then repeated
    // unchanged, with printed_ cleared so that old text cannot hide the silence.
    ASSERT_EQ(1, SetPbemPassword(1, "p"));
    ShowLeaderChange(u, f, 222, 1);
    EXPECT_TRUE(printed_.empty());
}

struct ImprovedCase {
    int experience;
    const char* text;
};
// Runs its test once for each row below and compares the whole printed text, line end included.
class ImprovedTest : public AftermathTest, public ::testing::WithParamInterface<ImprovedCase> {};

TEST_P(ImprovedTest, NamesTheRating) {
    const int u = AddUnit(0, 2, 2);
    gUnit[u].experience = static_cast<uint8_t>(GetParam().experience);
    ShowUnitImproved(u);
    EXPECT_TRUE(WasPrinted(GetParam().text)) << GetParam().experience;
}
// The pairs 49 and 50, and 99 and 100, stand on either side of a limit: one point turns green into
// average and veteran into elite.
INSTANTIATE_TEST_SUITE_P(Bands, ImprovedTest,
                         ::testing::Values(ImprovedCase{49, "and is a green unit\n"},
                                           ImprovedCase{50, "and is an average unit\n"},
                                           ImprovedCase{99, "and is veteran unit\n"},
                                           ImprovedCase{100, "and is an elite unit\n"}));

// ---- Reinforcements ----

class ReinforcementTest : public FlowTest {
  protected:
    // Builds a unit due on the given turn with a chance in percent. It starts dug in so that a
    // test can see the arrival clear that. The values are stored in single bytes, so they must lie
    // within 0 to 255. A reinforceTurn of 0 later means that it has arrived.
    int Waiting(int side, int turn, int chance, int x, int y) {
        const int u = AddUnit(side, -1, -1);
        gUnit[u].reinforceTurn = static_cast<uint8_t>(turn);
        gUnit[u].reinforceChance = static_cast<uint8_t>(chance);
        gUnit[u].reinforceX = static_cast<uint8_t>(x);
        gUnit[u].reinforceY = static_cast<uint8_t>(y);
        gUnit[u].offMapNow = 1;
        gUnit[u].dugIn = 1;
        gLoc[u].x = gLoc[u].y = -1;
        return u;
    }
};

TEST_F(ReinforcementTest, ArrivesOnItsTurnAtItsHexWithItsPassengers) {
    gComputerSide = 1;
    gScenario.turn = 4;
    const int u = Waiting(0, 5, 100, 7, 8);
    const int p = AddUnit(0, -1, -1);
    // The link is set in both directions. The passenger gets no chance or hex of its own, since it
    // comes in with its carrier.
    gUnit[u].passenger = static_cast<int16_t>(p);
    gUnit[p].carrier = static_cast<int16_t>(u);
    gUnit[p].reinforceTurn = 5;
    gUnit[p].offMapNow = 1;
    ArriveReinforcements(0);
    EXPECT_EQ(+gUnit[u].reinforceTurn, 5) << "not before turn 5";
    gScenario.turn = 5;
    ArriveReinforcements(0);
    EXPECT_EQ(+gUnit[u].reinforceTurn, 0);
    EXPECT_EQ(+gLoc[u].x, 7);
    EXPECT_EQ(+gLoc[u].y, 8);
    EXPECT_EQ(+gUnit[u].offMapNow, 0);
    EXPECT_EQ(+gUnit[u].dugIn, 0);
    EXPECT_EQ(+gLoc[u].hidden, 1);
    EXPECT_EQ(+gUnit[p].reinforceTurn, 0) << "the passenger comes with it";
    EXPECT_EQ(+gUnit[p].offMapNow, 0);
    ASSERT_FALSE(printed_.empty()) << "side 0 is not the computer's: the arrival is announced";
    EXPECT_EQ(printed_.back().rfind("Reinforcement unit ", 0), 0u) << printed_.back();
    EXPECT_NE(printed_.back().find("arrives at 7,8"), std::string::npos) << printed_.back();
}

TEST_F(ReinforcementTest, ALowChanceRollsOncePerCall) {
    gComputerSide = 0;
    gScenario.turn = 5;
    const int u = Waiting(0, 5, 30, 7, 8);
    SeedRandom(5);
    int arrivals = 0;
    for (int call = 0; call < 40 && gUnit[u].reinforceTurn != 0; ++call) {
        // The same seed is set twice: first to foresee the draw, then to let the arrival make it
        // again. This works only while the arrival roll is the first draw of the call. A failed
        // roll leaves the unit waiting, so the next call tries again.
        SeedRandom(static_cast<uint32_t>(100 + call));
        const bool arrives = RandomBelow(100) < 30;
        SeedRandom(static_cast<uint32_t>(100 + call));
        ArriveReinforcements(0);
        EXPECT_EQ(+gUnit[u].reinforceTurn == 0, arrives);
        arrivals += arrives;
    }
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ReinforcementTest, ACarriedUnitNeverArrivesByItself) {
    gScenario.turn = 9;
    const int u = Waiting(1, 5, 100, 7, 8);
    // Slot 0 is a real carrier, so the test for being carried must not take 0 as none. Turn 9 is
    // past the due turn and the chance is 100, which leaves the carrier as what holds the unit
    // back.
    gUnit[u].carrier = 0;
    ArriveReinforcements(1);
    EXPECT_EQ(+gUnit[u].reinforceTurn, 5);
}

TEST_F(ReinforcementTest, TheComputersArrivalsAreSilentOthersAreAnnounced) {
    gScenario.turn = 5;
    gComputerSide = 1;
    Waiting(1, 5, 100, 7, 8);
    ArriveReinforcements(1);
    EXPECT_TRUE(printed_.empty());
    // Side 3 matches neither player, so the arrival of side 1 is now announced.
    gComputerSide = 3;
    const int off = Waiting(1, 5, 100, 7, 8);
    gUnit[off].isOffMapKind = 1;
    std::snprintf(gUnit[off].name, sizeof gUnit[off].name, "Jet");
    ArriveReinforcements(1);
    EXPECT_EQ(+gLoc[off].x, -1) << "an off-map kind stays off the map";
    ASSERT_FALSE(printed_.empty());
    EXPECT_NE(printed_.back().find("OFF MAP Reinforcement unit"), std::string::npos) << printed_.back();
    EXPECT_NE(printed_.back().find("Jet arrives"), std::string::npos);
}

// An arrival is announced in the view of the arriving side (the overview shows its own unit),
// and it is hidden before it is placed, so its ID tag never shows it to the enemy.
TEST_F(ReinforcementTest, AnArrivalIsShownToItsOwnSideAndHiddenBeforeItIsPlaced) {
    gScenario.turn = 5;
    gComputerSide = 2;
    // The view starts on the other side, so the pixel check at the end passes only if the arrival
    // is drawn for side 1.
    gViewSide = 0;
    gOverviewDisabled = 0;
    gCurrentFormation = -1;
    const int u = Waiting(1, 5, 100, 7, 8);
    gUnit[u].formation = 3;
    // Opened before the arrival, so that the placement is recorded in it.
    ASSERT_TRUE(OpenRecChannel(100000, REC_CHANNEL_SIDE1, 1));
    ArriveReinforcements(1);
    // The first location record the side's channel holds for the unit is its placement.
    const RecChannelRec* channel = RecChannelAt(REC_CHANNEL_SIDE1);
    const uint8_t* stream = RecChannelBuffer(REC_CHANNEL_SIDE1);
    // A record starts with the event number in four bytes and the unit in two, low byte first:
    // unit 300 would be 44, 1.
    const uint8_t head[6] = {EVENT_LOCATION, 0, 0, 0, static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)};
    const uint8_t* placed = nullptr;
    // Tries every byte offset, because the lengths of the records before it are not known here.
    // The limit keeps the six head bytes and a whole LocRec within what has been written.
    for (int32_t at = 0; placed == nullptr && at + 6 + static_cast<int32_t>(sizeof(LocRec)) <= channel->write;
         ++at)
        if (std::memcmp(stream + at, head, sizeof head) == 0) placed = stream + at + sizeof head;
    ASSERT_NE(placed, nullptr);
    LocRec recorded;
    // Copied out before the channel is closed, as placed points into its buffer; memcpy also copes
    // with a record at an odd address.
    std::memcpy(&recorded, placed, sizeof recorded);
    CloseRecChannel(REC_CHANNEL_SIDE1);
    EXPECT_EQ(recorded.x, 7);
    EXPECT_EQ(+recorded.hidden, 1) << "a replay must not show the arrival to the enemy";
    EXPECT_EQ(+gLoc[u].hidden, 1);
    const RegionRec& box = gRegion[OVERVIEW_REGION];
    // The overview draws one pixel per hex, so hex 7,8 lies 7 right and 8 down from the box
    // corner, less the scroll position.
    EXPECT_EQ(Pixel(box.x1 + 7 - gOverviewX, box.y1 + 8 - gOverviewY), 14) << "side 1's own unit in its view";
}

TEST_F(ReinforcementTest, NothingArrivesWhileTheEditorRuns) {
    gScenario.turn = 5;
    gInEditor = 1;
    const int u = Waiting(0, 5, 100, 7, 8);
    ArriveReinforcements(0);
    // The flag is global and is put back for the tests that follow. Turn and chance would
    // otherwise bring this unit in at once.
    gInEditor = 0;
    EXPECT_EQ(+gUnit[u].reinforceTurn, 5);
}

} // namespace
} // namespace flow_test
