// The spotting update's shortcut for pairs beyond the visibility range changes nothing: on random
// battles (hills, woods, buildings, smoke, aircraft with radar, bad matrix bytes, units off the
// map, carried, broken and without men) a run of updates with the shortcut and the same run
// evaluating every pair in full leave every unit and map record, the whole matrix, the draws and
// the order of the opportunity-fire calls alike.
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "flow/battle.h"
#include "view/mapview.h"
#include "flow/orders.h"
#include "sightfixture.h"

namespace {

using Call = std::pair<int, int>;
// Opportunity-fire calls in the order they came, firer first. The log's length also feeds
// RecordCall's answer, so it is part of the state and has to be put back before a second run.
std::vector<Call> gCalls;

// Fires now and then, so that covering fire runs too.
int RecordCall(int firer, int target) {
    // Logged before the answer is worked out, so the size counts this call too: firer 2 on target
    // 3 gives 14 + 9 + 1 = 24 as the first call, hence 1, but 25 and 0 as the second. One call
    // more or fewer therefore shifts the later answers.
    gCalls.push_back({firer, target});
    return (firer * 7 + target * 3 + (int)gCalls.size()) % 4 == 0 ? 1 : 0;
}

// What the two runs share at the start and are compared by at the end. The tables are kept as raw
// bytes, so a difference in a field that no check names still shows.
struct State {
    std::vector<uint8_t> units, locs, los;
    std::vector<Call> calls;
    RandomState random;
    int fireOrders;
    int16_t cursorX, cursorY, undoUnit;
};

State TakeState() {
    State s;
    const auto* u = reinterpret_cast<const uint8_t*>(gUnit);
    const auto* l = reinterpret_cast<const uint8_t*>(gLoc);
    s.units.assign(u, u + sizeof gUnit);
    s.locs.assign(l, l + sizeof gLoc);
    s.los.assign(gLosList, gLosList + sizeof gLosList);
    s.calls = gCalls;
    s.random = gRandomState;
    s.fireOrders = gFireOrderCallCount;
    s.cursorX = gCursorX;
    s.cursorY = gCursorY;
    s.undoUnit = gUndoSnapshot.unit;
    return s;
}

// The reverse of TakeState. It leaves the run flags and the shortcut switch alone; Run sets those
// itself.
void PutState(const State& s) {
    std::memcpy(gUnit, s.units.data(), sizeof gUnit);
    std::memcpy(gLoc, s.locs.data(), sizeof gLoc);
    std::memcpy(gLosList, s.los.data(), sizeof gLosList);
    gCalls = s.calls;
    gRandomState = s.random;
    gFireOrderCallCount = s.fireOrders;
    gCursorX = s.cursorX;
    gCursorY = s.cursorY;
    gUndoSnapshot.unit = s.undoUnit;
}

// One update of the run, with the flags it runs under.
struct Step {
    int unit, mode, includeRouted;
    uint8_t attackRun, launchReveal;
    int moveX, moveY; // a step first (mode 1), -1 none
};

class SpottingShortcut : public SightTest {
  protected:
    void SetUp() override {
        SightTest::SetUp();
        gCalls.clear();
        SetOpportunityFireHandler(RecordCall);
    }

    // Builds map, units, matrix and steps from one generator, so a seed number names the same
    // battle each time. The draws come from a single sequence: adding, dropping or reordering one
    // changes what follows it.
    void MakeBattle(unsigned seed) {
        std::mt19937 rng(seed);
        auto below = [&rng](int n) { return (int)(rng() % (unsigned)n); };
        const int w = 40, h = 30;
        MakeMap(w, h);
        for (int hill = 0; hill < 3; ++hill) {
            const int cx = below(w), cy = below(h), top = 10 + below(20);
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) {
                    // Cone hills, falling 2 per step of x or y. With top 20 the middle is 20 high,
                    // distance 9 gives 2, and distance 10 is outside. Where hills overlap the
                    // higher one stays.
                    const int d = std::abs(x - cx) + std::abs(y - cy);
                    if (d < top / 2) Hex(x, y).height = (int16_t)std::max<int>(Hex(x, y).height, top - 2 * d);
                }
        }
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) {
                BlockRec& b = Hex(x, y);
                // One draw picks the kind: 15 in 100 woods, 5 buildings, 3 rough, the rest open.
                // This has to follow the hills, as the obstacle tops are measured from the
                // finished ground height.
                const int r = below(100);
                if (r < 15) {
                    b.flags |= HEX_TREES;
                    b.obstacle = (int16_t)(b.height + 8);
                    b.density = (int16_t)(6 + below(9));
                } else if (r < 20) {
                    b.flags |= HEX_BUILDING;
                    b.obstacle = (int16_t)(b.height + 10);
                    b.density = (int16_t)(20 + below(21));
                } else if (r < 23) {
                    b.flags |= HEX_ROUGH;
                }
                if (below(100) < 5) b.smoke = (uint8_t)(10 + below(92));
            }
        // At most 25 on a map 40 wide, so that pairs can lie beyond the range.
        gScenario.visibility = (uint8_t)(2 + below(24));
        gScenario.turn = (uint8_t)below(3);
        gPref[PREF_SPOT0] = (int16_t)(50 + below(111));
        gPref[PREF_SPOT1] = (int16_t)(50 + below(111));
        gPref[PREF_HIDDEN_FIRE] = (int16_t)below(2);
        gComputerSide = (int16_t)below(4);
        gShotRange = (int16_t)below(10);
        // Repeats weigh the draw: class 13 comes up 3 times in 16.
        static const int kClasses[] = {1, 1, 2, 4, 13, 13, 13, 27, 44, 53, 8, 63, 45, 61, 46, 134};
        const int count = 2 * (20 + below(40));
        for (int n = 0; n < count; ++n) {
            const int cls = kClasses[below((int)(sizeof kClasses / sizeof kClasses[0]))];
            const int u = MakeUnit({.side = n % 2,
                                    .x = below(w),
                                    .y = below(h),
                                    .unitClass = cls,
                                    .men = below(20) == 0 ? 0 : 1 + below(10),
                                    .size = below(7),
                                    .experience = 20 + below(100),
                                    .hidden = below(2)});
            UnitRec& unit = gUnit[u];
            LocRec& loc = gLoc[u];
            if (unit.isAir) {
                loc.height = (int16_t)(10 + below(50));
                unit.altitude = (int16_t)below(3);
            }
            // One draw for both, so a unit is either taken off the map or given a position outside
            // it, not both.
            const int place = below(100);
            if (place < 5) RemoveLoc(u);
            if (place == 5) loc.x = -300;
            if (below(100) < 10) unit.vision = (uint8_t)(10 + below(50));
            if (below(100) < 20) unit.fireControl = (uint8_t)(100 + below(21));
            static const uint8_t kStatus[] = {0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5};
            unit.status = kStatus[below(11)];
            // The carrier is an earlier slot, so carrier links cannot run in a circle; slot 0 is
            // left out because below(0) would divide by zero. The passenger link further down is
            // drawn on its own and need not agree.
            if (below(100) < 3 && u > 0) unit.carrier = (int16_t)below(u);
            if (below(100) < 5) unit.airState = (uint8_t)(4 + below(2));
            unit.hexesMoved = (uint8_t)below(13);
            unit.hexesMovedLast = (uint8_t)below(6);
            unit.movesUsed = (uint8_t)below(20);
            unit.fireMovesUsed = (uint8_t)below(5);
            unit.fireStep = (uint8_t)below(9);
            unit.hullAngle = (int16_t)below(360);
            unit.turretAngle = (int16_t)below(360);
            unit.dugIn = (uint8_t)(below(5) == 0);
            unit.formation = (int16_t)below(6);
            unit.smokeAmmo = (uint8_t)below(3);
            unit.passenger = (int16_t)(below(10) == 0 ? below(count) : -1);
            loc.icon2 = (int16_t)(below(2) ? -1 : 5);
            gLoc[LOC_DUGIN_BASE + u].hidden = (uint8_t)below(2);
            gLoc[LOC_TAG_BASE + u].hidden = (uint8_t)below(2);
        }
        for (int o = 0; o < gUnitCount; ++o)
            for (int t = 0; t < gUnitCount; ++t)
                LosAt(o, t) = (uint8_t)(below(4) == 0 ? rng() : 0); // bytes as a file may hold them
        steps.clear();
        for (int k = 0; k < 60; ++k) {
            Step s{below(gUnitCount),        1 + below(3), below(2), (uint8_t)(below(5) == 0),
                   (uint8_t)(below(7) == 0), -1,           -1};
            // Half of the mode 1 steps move the unit first, to x 1 to 38 and y 1 to 28, which
            // keeps clear of the map's edge.
            if (s.mode == 1 && below(2)) {
                s.moveX = 1 + below(w - 2);
                s.moveY = 1 + below(h - 2);
            }
            steps.push_back(s);
        }
    }

    // Replays the steps from the given start. SeedRandom comes after PutState because that puts
    // back the random state as well; both runs thus draw from the same seed, and a draw too many
    // in one shows in the final random state.
    State Run(const State& start, unsigned seed, uint8_t shortcut) {
        PutState(start);
        SeedRandom(seed);
        gSpotShortcut = shortcut;
        for (const Step& s : steps) {
            gAirAttackRun = s.attackRun;
            gLaunchReveal = s.launchReveal;
            if (s.moveX >= 0) {
                PlaceLoc(s.unit, s.moveX, s.moveY);
                gUnit[s.unit].hexesMoved = SaturatingAddU8(gUnit[s.unit].hexesMoved, 1);
            }
            UpdateSpotting(s.unit, s.mode, s.includeRouted);
        }
        // Cleared so that the last step's flags do not reach the next battle.
        gAirAttackRun = gLaunchReveal = 0;
        return TakeState();
    }

    std::vector<Step> steps;
};

TEST_F(SpottingShortcut, SameResultsAsEvaluatingEveryPair) {
    SkipTableCheck(); // random links and positions
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Fresh();
        MakeBattle(seed);
        int beyond = 0;
        for (int o = 0; o < gUnitCount; ++o)
            for (int t = 0; t < gUnitCount; ++t)
                beyond += IsBeyondSightRange(o, t) ? 1 : 0;
        // Equal results would prove nothing if few pairs lay beyond the range. The count is of
        // ordered pairs, so more than gUnitCount means above one per unit on average.
        ASSERT_GT(beyond, gUnitCount) << "battle " << seed << " gives the shortcut nothing to do";
        const State start = TakeState();
        const State fast = Run(start, seed, 1);
        const State plain = Run(start, seed, 0);
        EXPECT_FALSE(fast.calls.empty()) << "battle " << seed;
        EXPECT_EQ(fast.calls, plain.calls) << "battle " << seed;
        EXPECT_TRUE(fast.units == plain.units) << "battle " << seed << ": unit records differ";
        EXPECT_TRUE(fast.locs == plain.locs) << "battle " << seed << ": map records differ";
        EXPECT_TRUE(fast.los == plain.los) << "battle " << seed << ": the matrix differs";
        EXPECT_EQ(fast.random.low, plain.random.low) << "battle " << seed;
        EXPECT_EQ(fast.random.high, plain.random.high) << "battle " << seed;
        EXPECT_EQ(fast.fireOrders, plain.fireOrders) << "battle " << seed;
        EXPECT_EQ(fast.cursorX, plain.cursorX) << "battle " << seed;
        EXPECT_EQ(fast.cursorY, plain.cursorY) << "battle " << seed;
        EXPECT_EQ(fast.undoUnit, plain.undoUnit) << "battle " << seed;
        EXPECT_FALSE(fast.units == start.units) << "battle " << seed << ": the run changed nothing";
    }
}

} // namespace
