// The campaign mission chooser with scripted draws: the opening meeting engagements, the nation
// modifiers, the force bonus, the bands and their special-battle and river chances, a pending
// special battle, and the strong force that is not left on the defensive.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "campaign/campmissions.h"
#include "campaign/specialbattle.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"

namespace {

// Installed as the random script's fault hook in SetUp. ADD_FAILURE is not fatal, so a case with a
// wrong script is reported and the cases after it still run.
void FailOnScriptFault(const char* message) {
    ADD_FAILURE() << message;
}

// The fixture puts the globals into a known state, feeds the chooser a fixed list of draws and
// reads the result back from gScenario and the global flags.
class CampaignMissionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameState();
        // The hook in place before is kept so that TearDown can put it back; otherwise it would
        // leak into tests that run later in the same program.
        keptHook_ = SetRandomScriptFaultHook(FailOnScriptFault);
        gScenario.nation[0] = 7;
        gScenario.nation[1] = 11;
        gScenario.month = 6;
        gScenario.year = 80;
        // Battles already fought. Five is past the opening battles of the campaign kinds tested
        // here, so the bands decide the missions unless a test lowers it.
        gScenario.results[3] = 5;
        gScenario.timedObjPoints[0] = 40;
        gScenario.timedObjPoints[1] = 50;
        gCampNum = 1;
        gSpecialBattle = 0;
        // These flags start at 1 on purpose: a 0 after a run then proves that the chooser cleared
        // them, not that they were never set.
        gAnnounceSpecialBattle = 1;
        gWideRiver = 1;
        gRiverAsStreams = 1;
        gRiverCrossingRequest = 1;
    }
    void TearDown() override {
        ClearRandomScript();
        SetRandomScriptFaultHook(keptHook_);
        gCampNum = 0;
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        gWideRiver = 0;
        gRiverAsStreams = 0;
        gRiverCrossingRequest = 0;
        std::memset(gUnit, 0, sizeof gUnit);
    }
    // Side 0's force worth the value, in units of at most 30,000.
    void SetForce(int value) {
        std::memset(gUnit, 0, sizeof gUnit);
        // Cost is a 16-bit field, so a large force is spread over several units: 50001 becomes
        // 30000 and 20001. A value of 0 leaves side 0 without units.
        for (int u = 0; value > 0; ++u) {
            gUnit[u].inUse = 1;
            gUnit[u].side = 0;
            gUnit[u].cost = static_cast<uint16_t>(value > 30000 ? 30000 : value);
            value -= gUnit[u].cost;
        }
        // Its 60000 would alone earn the highest force bonus, so counting the wrong side would
        // shift the bands and fail the tests.
        gUnit[900].inUse = 1;
        gUnit[900].side = 1;
        gUnit[900].cost = 60000; // the enemy's units do not count
    }
    // Runs the chooser with the draws; every draw must come from the script.
    void Choose(std::vector<int32_t> draws) {
        SetRandomScript(draws.data(), static_cast<int>(draws.size()));
        ChooseCampaignMissions();
        // Read before the script is cleared. A value above 0 means the chooser made fewer draws
        // than the case lists.
        left_ = RandomScriptValuesLeft();
        ClearRandomScript();
    }
    std::pair<int, int> Missions() const { return {gScenario.mission[0], gScenario.mission[1]}; }
    RandomScriptFaultHook keptHook_ = nullptr;
    int left_ = 0;
};

using Pair = std::pair<int, int>;
// Each pair is side 0's mission, then side 1's. Delay and Defend are Advance and Assault with the
// sides swapped.
const Pair kAssault{MISSION_ASSAULT, MISSION_DEFEND}, kAdvance{MISSION_ADVANCE, MISSION_DELAY},
    kMeeting{MISSION_ADVANCE, MISSION_ADVANCE}, kDelay{MISSION_DELAY, MISSION_ADVANCE},
    kDefend{MISSION_DEFEND, MISSION_ASSAULT};

TEST_F(CampaignMissionsTest, ClearsTheOneBattleRequests) {
    // 50 falls in the meeting band (31 to 65), and each 100 misses one of that band's two
    // special-battle chances.
    Choose({50, 100, 100});
    EXPECT_EQ(gAnnounceSpecialBattle, 0);
    EXPECT_EQ(gWideRiver, 0);
    EXPECT_EQ(gRiverCrossingRequest, 0);
    EXPECT_EQ(+gScenario.timedObjPoints[0], 0);
    EXPECT_EQ(+gScenario.timedObjPoints[1], 0);
    EXPECT_EQ(Missions(), kMeeting);
}

// The first draw picks the band: 86 up Assault, 66 to 85 Advance, 31 to 65 meeting, 16 to 30
// Delay, 0 to 15 Defend. The next draws are chances, tested on both sides of their limits: in the
// top band 30 arms kind 2 and 31 does not, after which 9 gives the river and 10 does not.
TEST_F(CampaignMissionsTest, TheBandsAndTheirChances) {
    struct Case {
        std::vector<int32_t> draws;
        Pair missions;
        int special, announce, river;
    } const cases[] = {
        {{99, 30}, kAssault, 2, 0, 0},     {{86, 31, 9}, kAssault, 0, 0, 1},
        {{86, 31, 10}, kAssault, 0, 0, 0}, {{85, 20}, kAdvance, 2, 0, 0},
        {{66, 21}, kAdvance, 0, 0, 0},     {{65, 10}, kMeeting, 2, 0, 0},
        {{31, 11, 10}, kMeeting, 1, 1, 0}, {{40, 11, 11}, kMeeting, 0, 0, 0},
        {{30, 20}, kDelay, 1, 1, 0},       {{16, 21}, kDelay, 0, 0, 0},
        {{15, 20}, kDefend, 1, 1, 0},      {{0, 21}, kDefend, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // A kind armed by the previous row would count as pending and suppress this row's special
        // roll. The announcement and river flags need no reset, as the chooser clears them itself.
        gSpecialBattle = 0;
        Choose(c.draws);
        EXPECT_EQ(left_, 0) << "every draw used, d " << c.draws[0];
        EXPECT_EQ(Missions(), c.missions) << c.draws[0];
        EXPECT_EQ(gSpecialBattle, c.special) << c.draws[0];
        EXPECT_EQ(gAnnounceSpecialBattle, c.announce) << c.draws[0];
        EXPECT_EQ(gWideRiver, c.river) << c.draws[0];
        // A single row gets the river, and gRiverAsStreams is still 1 from SetUp when it runs, so
        // the 0 comes from the chooser.
        if (c.river) {
            EXPECT_EQ(gRiverAsStreams, 0);
        }
    }
}

// Kinds 1 and 4 force the meeting for the first battle only, kind 5 for its first three (0 to 2
// fought). Whatever special battle or river the draws had armed must be gone afterwards.
TEST_F(CampaignMissionsTest, TheOpeningBattlesAreMeetingEngagements) {
    struct Case {
        int campNum, fought;
        std::vector<int32_t> draws;
        Pair missions;
    } const cases[] = {
        {1, 0, {99, 1}, kMeeting},     // armed kind 2, then dropped
        {1, 0, {95, 50, 5}, kMeeting}, // a river crossing, then dropped
        {1, 0, {0, 1}, kMeeting},      // d raised to 33: kind 2 armed, then dropped
        {1, 1, {0, 21}, kDefend},      // the second battle is free
        {4, 0, {99, 1}, kMeeting},     {5, 0, {99, 1}, kMeeting},     {5, 1, {99, 1}, kMeeting},
        {5, 2, {0, 1}, kMeeting},      {5, 3, {99, 31, 9}, kAssault}, // PBEM: no river crossing
    };
    for (const Case& c : cases) {
        gCampNum = static_cast<uint8_t>(c.campNum);
        gScenario.results[3] = static_cast<int16_t>(c.fought);
        gSpecialBattle = 0;
        Choose(c.draws);
        EXPECT_EQ(Missions(), c.missions) << c.campNum << " " << c.fought;
        if (c.missions == kMeeting) {
            EXPECT_EQ(gSpecialBattle, 0) << c.campNum << " " << c.fought;
            EXPECT_EQ(gAnnounceSpecialBattle, 0);
            EXPECT_EQ(gWideRiver, 0);
        }
    }
    // Looks at the last row, so that row must stay last: its draws 99, 31, 9 would give the river
    // in a kind 1 campaign.
    EXPECT_EQ(gWideRiver, 0) << "a PBEM campaign never gets the river crossing";
}

TEST_F(CampaignMissionsTest, RiverCrossingsOnlyInGeneratedAndLongCampaigns) {
    for (int campNum : {0, 1, 3, 4, 5}) {
        gCampNum = static_cast<uint8_t>(campNum);
        // Set again for each kind, because a run that gets the river leaves it at 0.
        gRiverAsStreams = 1;
        // 90 is in the top band, 31 misses the special battle and 1 is well under the river's
        // limit, so only the campaign kind decides.
        Choose({90, 31, 1});
        EXPECT_EQ(gWideRiver, campNum == 1 || campNum == 4 ? 1 : 0) << campNum;
        EXPECT_EQ(gRiverAsStreams, campNum == 1 || campNum == 4 ? 0 : 1) << campNum;
    }
}

TEST_F(CampaignMissionsTest, APendingSpecialBattleStaysAndIsNotAnnounced) {
    struct Case {
        std::vector<int32_t> draws;
        Pair missions;
    } const cases[] = {
        {{99, 50}, kAssault}, {{70}, kAdvance}, {{40}, kMeeting}, {{20}, kDelay}, {{5}, kDefend}};
    for (int pending : {1, 2})
        for (const Case& c : cases) {
            // With a battle pending the special roll is skipped, so the lower bands use one draw.
            // The top band still takes a second one for the river, and 50 misses it.
            gSpecialBattle = static_cast<int16_t>(pending);
            Choose(c.draws);
            EXPECT_EQ(left_, 0) << "no special roll while one is pending, d " << c.draws[0];
            EXPECT_EQ(Missions(), c.missions);
            EXPECT_EQ(gSpecialBattle, pending);
            EXPECT_EQ(gAnnounceSpecialBattle, 0);
        }
}

TEST_F(CampaignMissionsTest, NationModifiersFirstMatchingRow) {
    struct Case {
        int p, e, year, month;
        std::vector<int32_t> before; // the Iraq row's die
        int m;
    } const cases[] = {
        {11, 70, 80, 6, {}, 55},  {11, 22, 80, 6, {}, 55},  {7, 45, 82, 6, {}, 55},
        {7, 45, 83, 6, {}, 0},    {12, 72, 66, 6, {}, 55},  {15, 58, 70, 6, {}, 55},
        {6, 50, 56, 6, {}, 55},   {7, 17, 91, 6, {2}, 45},  {7, 17, 91, 6, {1}, 0},
        {13, 23, 68, 6, {}, 45},  {45, 7, 82, 6, {}, -50},  {23, 12, 68, 6, {}, -30},
        {26, 11, 80, 6, {}, -30}, {72, 12, 66, 6, {}, -40}, {56, 81, 80, 6, {}, -40},
        {52, 56, 80, 6, {}, 35},  {86, 7, 70, 6, {}, 35},   {11, 8, 80, 6, {}, 20},
        {7, 53, 80, 6, {}, 20},   {7, 14, 50, 10, {}, -10}, {7, 14, 50, 9, {}, 0},
        {7, 14, 51, 10, {}, 0},   {12, 50, 56, 6, {}, 55}, // the first row wins
        {11, 26, 80, 6, {}, 20},  {26, 22, 80, 6, {}, -30},
    };
    gSpecialBattle = 1; // no special rolls: only the river's die after the top band
    gCampNum = 0;
    for (const Case& c : cases) {
        gScenario.nation[0] = static_cast<uint8_t>(c.p);
        gScenario.nation[1] = static_cast<uint8_t>(c.e);
        gScenario.year = static_cast<uint8_t>(c.year);
        gScenario.month = static_cast<uint8_t>(c.month);
        // d = r + m sits just on each side of a band edge: 86 for a rise, 31 for a fall.
        const int edge = c.m >= 0 ? 86 : 31;
        for (int below = 0; below < 2; ++below) {
            // The Iraq row's die is drawn ahead of the mission die, so it has to come first in the
            // script.
            std::vector<int32_t> draws = c.before;
            draws.push_back(edge - below - c.m);
            draws.push_back(100);
            Choose(draws);
            const Pair expected = c.m >= 0 ? (below ? kAdvance : kAssault) : (below ? kDelay : kMeeting);
            EXPECT_EQ(Missions(), expected) << c.p << " v " << c.e << " in " << c.month << "/" << c.year;
        }
    }
}

TEST_F(CampaignMissionsTest, ForceBonusAndTheFirstBattleFloor) {
    gCampNum = 0; // the mission bands alone
    gSpecialBattle = 1;
    struct Case {
        int force, bonus;
    } const cases[] = {{34999, 0},  {35000, 10}, {40000, 10}, {40001, 20},
                       {50000, 20}, {50001, 30}, {90000, 30}};
    for (const Case& c : cases) {
        SetForce(c.force);
        // Each force is tried on both sides of the Assault edge. With 40001 the bonus is 20: 66
        // becomes 86 and attacks, 65 becomes 85 and only advances.
        Choose({86 - c.bonus, 100});
        EXPECT_EQ(Missions(), kAssault) << c.force;
        Choose({85 - c.bonus, 100});
        EXPECT_EQ(Missions(), kAdvance) << c.force;
    }
    // No force means no bonus, so the two runs below differ only in the number of battles fought.
    SetForce(0);
    gScenario.results[3] = 0;
    Choose({0});
    EXPECT_EQ(Missions(), kMeeting) << "d at least 33 before the first battle";
    gScenario.results[3] = 1;
    Choose({0});
    EXPECT_EQ(Missions(), kDefend);
}

TEST_F(CampaignMissionsTest, AForceAbove50000WithPlus55AlwaysAttacks) {
    gScenario.nation[0] = 11;
    gScenario.nation[1] = 70;
    SetForce(50001);
    // The nations add 55 and the force 30, so even a draw of 0 gives 85, the top of the Advance
    // band, and 1 already gives Assault.
    for (int r = 0; r < 100; ++r) {
        Choose({r, 100, 100});
        EXPECT_TRUE(gScenario.mission[0] == MISSION_ASSAULT || gScenario.mission[0] == MISSION_ADVANCE) << r;
        EXPECT_TRUE(gScenario.mission[1] == MISSION_DEFEND || gScenario.mission[1] == MISSION_DELAY) << r;
    }
}

TEST_F(CampaignMissionsTest, AStrongForceIsNotLeftOnTheDefensive) {
    // Defend with 30,000: the die's faces give Assault twice, Advance four times, Delay once.
    SetForce(30000);
    const Pair defendFaces[7] = {kAssault, kAssault, kAdvance, kAdvance, kDelay, kMeeting, kMeeting};
    int assault = 0, advance = 0, delay = 0;
    for (int face = 1; face <= 7; ++face) {
        // 5 lands in Defend, as 30000 is too small for a force bonus; 100 misses the special
        // battle, and the third draw is the re-roll's die.
        Choose({5, 100, face});
        EXPECT_EQ(left_, 0);
        EXPECT_EQ(Missions(), defendFaces[face - 1]) << face;
        assault += gScenario.mission[0] == MISSION_ASSAULT;
        // Side 0 also advances in a meeting engagement, so faces 3, 4, 6 and 7 all count here.
        advance += gScenario.mission[0] == MISSION_ADVANCE;
        delay += gScenario.mission[0] == MISSION_DELAY;
        EXPECT_EQ(gSpecialBattle, 0) << "the re-roll draws no special battle";
    }
    EXPECT_EQ(assault, 2);
    EXPECT_EQ(advance, 4);
    EXPECT_EQ(delay, 1);
    // Delay with 32,500: Assault twice, Advance against Delay once, the meeting four times.
    SetForce(32500);
    const Pair delayFaces[7] = {kAssault, kAssault, kAdvance, kMeeting, kMeeting, kMeeting, kMeeting};
    for (int face = 1; face <= 7; ++face) {
        Choose({20, 100, face});
        EXPECT_EQ(left_, 0);
        EXPECT_EQ(Missions(), delayFaces[face - 1]) << face;
    }
    // Below the thresholds, and in a user campaign, the roll stands.
    SetForce(25999);
    // The script has no third draw, so a re-roll here would run past its end.
    Choose({5, 100});
    EXPECT_EQ(Missions(), kDefend);
    SetForce(32499);
    Choose({20, 100});
    EXPECT_EQ(Missions(), kDelay);
    SetForce(60000);
    // 60000 would be enough for a re-roll in the kind 1 campaign used above; only the campaign
    // kind holds it back.
    gCampNum = 3;
    Choose({0, 100});
    EXPECT_EQ(Missions(), kDelay) << "a user campaign keeps the roll (d 0 + 30)";
}

} // namespace
