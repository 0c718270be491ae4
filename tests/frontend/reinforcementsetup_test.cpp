// Reinforcement set-up: the editor's two prompts, the passenger chain, waiting reinforcements and
// off-map units taken off the map, unloading every transport of a side and split crews.
#include <gtest/gtest.h>

#include "battlegenfixture.h"
#include "data/locations.h"
#include "rules/movement/reinforcementsetup.h"
#include "support/typedkeys.h"

namespace battlegen_test {
namespace {

using rules_test::kInfantryClass;
using rules_test::kTruckClass;

// The typed answers of the prompts, after a pause for the prompt to appear.
std::string Typed(const std::string& keys) {
    return "wait 20\n" + TypedKeysScript(keys);
}

// The routing of scripted input is started after the base set-up and stopped before the base
// teardown, so it lies wholly within the base fixture's lifetime.
class Reinforcements : public BattleGenTest {
  protected:
    void SetUp() override {
        BattleGenTest::SetUp();
        RouteInputToGlobals();
    }
    void TearDown() override {
        StopRoutingInput();
        BattleGenTest::TearDown();
    }
    // A carrier at (x, y) with the passengers aboard, the first one given loaded last.
    static int Carrier(int x, int y, std::initializer_list<int> passengers, int side = 0) {
        // The passengers form a linked list, not a set hanging off the carrier. Carrier(14, 9,
        // {p1, p2}) gives truck to p1 to p2, so p2's carrier field names p1 and not the truck. An
        // empty list writes no links.
        const int carrier = MakeUnit({.side = side, .x = x, .y = y, .unitClass = kTruckClass});
        int front = carrier;
        for (int p : passengers) {
            gUnit[front].passenger = static_cast<int16_t>(p);
            gUnit[p].carrier = static_cast<int16_t>(front);
            // A passenger has no place of its own on the map while it is aboard.
            RemoveLoc(p);
            front = p;
        }
        return carrier;
    }
    // Without coordinates the unit is made at (-1, -1), off the map, which suits passengers.
    static int Foot(int side = 0, int x = -1, int y = -1) {
        return MakeUnit({.side = side, .x = x, .y = y, .unitClass = kInfantryClass});
    }
};

// The keys to type and the values expected afterwards. An expected turn of 0 also means that the
// stored position is expected to be 0, 0.
struct PromptCase {
    const char* keys;
    int turn, chance;
};

TEST_F(Reinforcements, TheEditorsPromptsSetTurnAndChance) {
    const PromptCase cases[] = {
        {"12<Enter>40<Enter>", 12, 40}, //
        {"60<Enter>40<Enter>", 50, 40}, // turn 60 becomes 50
        {"7<Enter>5<Enter>", 7, 100},   // chance below 10 keeps 100
        {"7<Enter>150<Enter>", 7, 100}, // above 100 gives 100
        {"7<Enter><Esc>", 7, 100},      // Esc at the second prompt keeps 100
        {"7<Enter>10<Enter>", 7, 10},   //
        {"0<Enter>", 0, 0},             // 0 clears
        {"-4<Enter>", 0, 0},            //
        {"<Esc>", 0, 0},                // Esc at the first prompt clears too
    };
    const int p1 = Foot(), p2 = Foot();
    const int truck = Carrier(14, 9, {p1, p2});
    for (const PromptCase& c : cases) {
        // A stale 33 on the truck and on the far end of the chain makes the clearing cases
        // meaningful: a 0 found afterwards must have been written by the call. p2 is reached only
        // through p1.
        gUnit[truck].reinforceTurn = 33;
        gUnit[p2].reinforceTurn = 33;
        // The keys are queued first because the prompts read them while EditReinforcement runs.
        Keys(Typed(c.keys).c_str());
        EditReinforcement(truck);
        // The unary plus makes a plain value of the field, so the macro binds no reference to it
        // and a narrow field prints as a number.
        EXPECT_EQ(+gUnit[truck].reinforceTurn, c.turn) << c.keys;
        EXPECT_EQ(+gUnit[truck].reinforceChance, c.chance) << c.keys;
        EXPECT_EQ(+gUnit[truck].reinforceX, c.turn ? 14 : 0) << c.keys;
        EXPECT_EQ(+gUnit[truck].reinforceY, c.turn ? 9 : 0) << c.keys;
        EXPECT_EQ(+gUnit[p1].reinforceTurn, c.turn) << "the passengers come with it: " << c.keys;
        EXPECT_EQ(+gUnit[p2].reinforceTurn, c.turn) << c.keys;
    }
    EXPECT_TRUE(PrintedContains("Reinforcement turn (Max 50, 0 clears) : "));
    EXPECT_TRUE(PrintedContains("Chance of arrival (10..100) : "));
}

TEST_F(Reinforcements, TheChainStopsAfter12AndAtBadLinks) {
    SkipTableCheck(); // bad links on purpose
    std::vector<int> chain;
    for (int k = 0; k < 15; ++k)
        chain.push_back(Foot());
    // The carrier starts empty and the loop below links the chain, since an initializer list
    // cannot be built from a vector.
    const int carrier = Carrier(5, 5, {});
    int front = carrier;
    for (int p : chain) {
        gUnit[front].passenger = static_cast<int16_t>(p);
        gUnit[p].carrier = static_cast<int16_t>(front);
        front = p;
    }
    // With 15 passengers the carrier and indexes 0 to 11 get turn 9, while indexes 12 to 14 keep
    // 0.
    SetReinforcementChain(carrier, 9);
    EXPECT_EQ(+gUnit[carrier].reinforceTurn, 9);
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(+gUnit[chain[k]].reinforceTurn, k < 12 ? 9 : 0) << "passenger " << k + 1;

    // A loop and a link to a free slot or outside the table end the walk.
    const int a = Foot(), b = Foot();
    // a and b name each other, so a walk without a limit would never return.
    gUnit[a].passenger = static_cast<int16_t>(b);
    gUnit[b].passenger = static_cast<int16_t>(a);
    SetReinforcementChain(a, 4);
    EXPECT_EQ(+gUnit[a].reinforceTurn, 4);
    EXPECT_EQ(+gUnit[b].reinforceTurn, 4);
    gUnit[b].passenger = 999; // a free slot
    SetReinforcementChain(a, 6);
    // 31000 still fits the 16-bit link. Each call uses a new turn, so the 7 on b shows that good
    // links are followed up to the bad one.
    gUnit[b].passenger = 31000;
    SetReinforcementChain(a, 7);
    EXPECT_EQ(+gUnit[b].reinforceTurn, 7);
    // Here the starting unit itself is out of range, and the calls need only return.
    SetReinforcementChain(-1, 3);
    SetReinforcementChain(1000, 3);
}

TEST_F(Reinforcements, WaitingReinforcementsAndOffMapUnitsLeaveTheMap) {
    const int waiting = Foot(1, 20, 8);
    gUnit[waiting].reinforceTurn = 6;
    gUnit[waiting].dugIn = 1;
    const int rider = Foot(1);
    const int truck = Carrier(21, 8, {rider}, 1);
    // Only the truck is given the turn, so an 8 on the rider can only have come through the
    // passenger link.
    gUnit[truck].reinforceTurn = 8;
    const int artillery = MakeUnit({.side = 0, .x = 3, .y = 3, .unitClass = 155});
    gUnit[artillery].isOffMapKind = 1;
    const int away = Foot(0, 4, 4);
    gUnit[away].offMapNow = 1;
    // The control: an ordinary unit that must keep its hex.
    const int stays = Foot(0, 5, 5);
    PrepareReinforcements();
    for (int u : {waiting, truck, artillery, away})
        EXPECT_EQ(+gLoc[u].x, -1) << u;
    EXPECT_EQ(+gUnit[waiting].offMapNow, 1);
    EXPECT_EQ(+gUnit[waiting].dugIn, 0);
    EXPECT_EQ(+gLoc[waiting].hidden, 1);
    EXPECT_EQ(+gUnit[rider].reinforceTurn, 8) << "the turn goes down the chain";
    EXPECT_EQ(+gUnit[artillery].offMapNow, 0) << "an off-map kind is only taken off";
    EXPECT_EQ(+gLoc[stays].x, 5);
}

TEST_F(Reinforcements, UnloadingLeavesFixedAuxiliariesReinforcementsAndTheOtherSideLoaded) {
    const int p1 = Foot(), p2 = Foot();
    const int truck = Carrier(10, 10, {p1, p2});
    const int q = Foot();
    const int auxiliary = Carrier(11, 10, {q});
    // From here each carrier differs from the first truck in one respect that must keep it loaded.
    gUnit[auxiliary].auxMark = 2;
    const int r = Foot();
    const int late = Carrier(12, 10, {r});
    gUnit[late].reinforceTurn = 4;
    const int s = Foot(1);
    const int enemy = Carrier(13, 10, {s}, 1);
    const int t = Foot();
    const int offMap = Carrier(-1, -1, {t});
    const int w = Foot();
    const int wreck = Carrier(14, 10, {w});
    gUnit[wreck].status = UNIT_ABANDONED;
    UnloadAllTransports(0);
    // Both end on the truck's hex, including p2, which was linked to p1 and not to the truck.
    for (int p : {p1, p2}) {
        EXPECT_EQ(+gUnit[p].carrier, -1);
        EXPECT_EQ(+gLoc[p].x, 10);
        EXPECT_EQ(+gLoc[p].y, 10);
    }
    EXPECT_EQ(+gUnit[truck].passenger, -1);
    for (int kept : {q, r, s, t, w})
        EXPECT_NE(+gUnit[kept].carrier, -1) << kept;
    (void)enemy;
    (void)offMap;
}

TEST_F(Reinforcements, SplitCrewsAreReadyAgain) {
    SkipTableCheck(); // crew links set one way by hand
    const int tank = MakeUnit({.side = 0, .x = 8, .y = 8, .status = UNIT_ABANDONED});
    const int crew = Foot(0, 9, 8);
    gUnit[crew].oobEntry = 249;
    gUnit[crew].crewOf = static_cast<int16_t>(tank);
    gUnit[crew].status = UNIT_PINNED;
    const int stray = Foot(0, 9, 9);
    gUnit[stray].oobEntry = 249;
    // The stray does not name the tank, yet it is expected to be ready after the call for the
    // tank.
    gUnit[stray].crewOf = 999; // names a free slot
    gUnit[stray].status = UNIT_RETREATING;
    const int gone = Foot(0, 9, 10);
    gUnit[gone].oobEntry = 249;
    gUnit[gone].crewOf = static_cast<int16_t>(tank);
    gUnit[gone].status = UNIT_PINNED;
    gUnit[gone].men = 0;
    const int enemyCrew = Foot(1, 20, 8);
    gUnit[enemyCrew].oobEntry = 249;
    // This crew names the tank too, so only its side sets it apart.
    gUnit[enemyCrew].crewOf = static_cast<int16_t>(tank);
    gUnit[enemyCrew].status = UNIT_PINNED;
    JoinSplitCrews(tank);
    EXPECT_EQ(+gUnit[stray].status, UNIT_READY) << "ready whether or not it re-manned";
    EXPECT_EQ(+gUnit[gone].status, UNIT_PINNED) << "a crew without men is left alone";
    EXPECT_EQ(+gUnit[enemyCrew].status, UNIT_PINNED) << "only the unit's own side";
    // Unit numbers out of range must simply return.
    JoinSplitCrews(-1);
    JoinSplitCrews(5000);
}

} // namespace
} // namespace battlegen_test
