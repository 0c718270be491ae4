// Extra turns of a generated battle: the short-battle start, the map size, the missions, difficult
// terrain, the location's own turns and the cap of 85.
#include <gtest/gtest.h>

#include "battlegenfixture.h"

namespace battlegen_test {
namespace {

// One battle setup with the dice it is to roll and the extra turns expected. The result may be
// negative, since a small map or a battle longer than the cap takes turns away.
struct TurnsCase {
    const char* what;
    int length, width, height;
    int mission0, mission1;
    int river, beach, zone, climate;
    int locationTurns; // written into location row 5
    // The argument of ComputeExtraTurns. locationTurns is written into row 5 whatever this holds,
    // so only a case with 5 here should receive it.
    int location;
    // The rolls handed out in order; an empty list means that the case should need no dice.
    std::vector<int32_t> dice;
    int extra;
};

class ExtraTurns : public BattleGenTest {};

TEST_F(ExtraTurns, TurnsByMapMissionTerrainAndLocation) {
    constexpr int A = MISSION_ADVANCE, D = MISSION_DEFEND, L = MISSION_DELAY, S = MISSION_ASSAULT;
    // Some rows can be checked by hand. Lengths 10 and 20 gain 11 and 1, so both come to 21 turns.
    // In the river, beach, jungle and winter rows the result is the die plus 6: 8 gives 14, 1
    // gives 7, 2 gives 8 and 3 gives 9. At the cap, 80 gains 5 and 90 loses 5, both ending at 85.
    const TurnsCase cases[] = {
        {"meeting on 80 x 80, L 25", 25, 80, 80, A, A, 0, 0, 2, 1, 0, 5, {}, 0},
        {"L 10: b starts at 11", 10, 80, 80, A, A, 0, 0, 2, 1, 0, 5, {}, 11},
        {"L 20: b starts at 1", 20, 80, 80, A, A, 0, 0, 2, 1, 0, 5, {}, 1},
        {"small meeting map goes negative", 25, 60, 60, A, A, 0, 0, 2, 1, 0, 5, {0, 1}, -2},
        {"narrow map", 25, 69, 80, A, A, 0, 0, 2, 1, 0, 5, {1}, -1},
        {"70 x 70 takes nothing", 25, 70, 70, A, A, 0, 0, 2, 1, 0, 5, {}, 0},
        {"large map, half of n", 25, 100, 100, S, A, 0, 0, 2, 1, 0, 5, {}, 4},
        {"defence on 100 x 100", 20, 100, 100, S, D, 0, 0, 2, 1, 0, 5, {8}, 26},
        {"delay on 100 x 100", 30, 100, 100, L, A, 0, 0, 2, 1, 0, 5, {6}, 17},
        {"defence on a small map", 30, 60, 60, D, S, 0, 0, 2, 1, 0, 5, {1, 1, 1}, 3},
        {"river crossing", 25, 80, 80, S, A, 1, 0, 2, 1, 0, 5, {8}, 14},
        {"beach", 25, 80, 80, S, A, 0, 1, 2, 1, 0, 5, {1}, 7},
        {"jungle", 25, 80, 80, A, A, 0, 0, 3, 1, 0, 5, {2}, 8},
        {"winter", 25, 80, 80, A, A, 0, 0, 2, 2, 0, 5, {3}, 9},
        {"the location's own turns", 25, 80, 80, A, A, 0, 0, 2, 1, 6, 5, {}, 6},
        {"no location value outside 0..349", 25, 80, 80, A, A, 0, 0, 2, 1, 6, 350, {}, 0},
        {"no location value for -1", 25, 80, 80, A, A, 0, 0, 2, 1, 6, -1, {}, 0},
        {"never past 85", 80, 160, 200, S, D, 0, 0, 2, 1, 0, 5, {8}, 5},
        {"a longer battle is cut to 85", 90, 80, 80, A, A, 0, 0, 2, 1, 0, 5, {}, -5},
        {"capped at 85 before the location", 0, 160, 200, S, D, 1, 0, 2, 1, 10, 5, {8, 8}, 85},
    };
    // Every field of the row is written before the call, so no case depends on the one before it.
    for (const TurnsCase& c : cases) {
        gScenario.length = static_cast<uint8_t>(c.length);
        gMaxX = c.width;
        gMaxY = c.height;
        gScenario.mission[0] = static_cast<uint8_t>(c.mission0);
        gScenario.mission[1] = static_cast<uint8_t>(c.mission1);
        gWideRiver = static_cast<uint8_t>(c.river);
        gBeach = static_cast<uint8_t>(c.beach);
        gScenario.zone = static_cast<uint8_t>(c.zone);
        gScenario.climate = static_cast<uint8_t>(c.climate);
        gLocationInfo[5].extraTurns = static_cast<uint8_t>(c.locationTurns);
        DiceList(c.dice);
        const int extra = ComputeExtraTurns(c.location);
        EXPECT_EQ(extra, c.extra) << c.what;
        // Checked on each row, so an expected value entered in the table that breaks the cap fails
        // too.
        EXPECT_LE(c.length + extra, 85) << c.what;
        // Catches a roll that was skipped, which the sum alone might not show.
        ExpectDiceUsed();
    }
}

TEST_F(ExtraTurns, TheTotalNeverPasses85) {
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND;
    gScenario.climate = 2;
    // The largest value a byte holds. It exceeds the cap by itself, so each length below should be
    // filled up to exactly 85: 0 gains 85, and 85 gains nothing.
    gLocationInfo[7].extraTurns = 255;
    for (int length : {0, 15, 40, 84, 85}) {
        gScenario.length = static_cast<uint8_t>(length);
        // The dice are real here, not scripted. Different seeds must give the same total, because
        // the cap hides whatever was rolled.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            gMaxX = 160;
            gMaxY = 200;
            EXPECT_EQ(length + ComputeExtraTurns(7), 85) << length;
        }
    }
}

} // namespace
} // namespace battlegen_test
