// Fuzz target for the user campaign record: any bytes as campaign file 0, read through the one
// reader, then a walk of 1000 steps through the branches (the results drawn from the bytes) with
// the point rules of every node met. Every field must lie in its range after the load, and every
// node the walk reaches must be one of the campaign's or the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frontend/usercampfile.h"
#include "data/gamestate.h"
#include "fuzz/fuzzsupport.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckRanges(const UserCampRec& c) {
    Check(std::memchr(c.name, 0, sizeof c.name) != nullptr);
    Check(c.nation <= UCAMP_MAX_NATION);
    for (int k = 0; k < 4; ++k)
        Check(c.levels[k] <= UCAMP_MAX_LEVEL);
    Check(c.levels[4] <= UCAMP_MAX_DIVISOR);
    Check(c.nodeCount >= 0 && c.nodeCount <= USER_CAMP_NODES);
    for (int n = 0; n < USER_CAMP_NODES; ++n) {
        Check(c.nodeMonth[n] >= 1 && c.nodeMonth[n] <= 12);
        Check(c.nodeYear[n] >= 46 && c.nodeYear[n] <= 125);
        Check(c.nodeEnemyNation[n] >= 0 && c.nodeEnemyNation[n] <= UCAMP_MAX_NATION);
        Check(c.flights[n] >= -1 && c.flights[n] <= UCAMP_MAX_FLIGHTS);
        Check(std::memchr(c.scenarioName[n], 0, sizeof c.scenarioName[n]) != nullptr);
        for (int s = 0; s < 2; ++s)
            Check(c.nodeMissions[n][s] >= 0 && c.nodeMissions[n][s] <= 3);
        for (int b = 0; b < 5; ++b)
            Check((c.branch[n][b] >= 0 && c.branch[n][b] < USER_CAMP_NODES) ||
                  c.branch[n][b] == USER_CAMP_END);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(false, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("campaigns/ucamp000.dat", data, size);
    gUserCamp = UserCampRec{};
    if (!ReadUserCampaign(0, 0)) return 0; // an oversize file is refused
    const UserCampRec& c = gUserCamp;
    CheckRanges(c);
    int node = 0;
    for (int step = 0; step < 1000; ++step) {
        const int result = size > 0 ? data[step % size] % 5 - 2 : 0;
        const int next = UserCampaignNextNode(c, node, result);
        Check((next >= 0 && next < USER_CAMP_NODES) || next == USER_CAMP_END);
        for (int32_t figure : {0, 1, 800, 5000, 65000}) {
            const int32_t build = ApplyUserCampaignPoints(UserCampaignBuildPoints(c, node), figure);
            const int32_t support = ApplyUserCampaignPoints(UserCampaignSupportPoints(c, node), figure);
            Check(build >= 0 && build <= (figure > UCAMP_MAX_POINTS ? figure : UCAMP_MAX_POINTS));
            Check(support >= 0 && support <= (figure > UCAMP_MAX_POINTS ? figure : UCAMP_MAX_POINTS));
        }
        Check(JudgeUserCampaign(c, step * 7) >= 0 && JudgeUserCampaign(c, step * 7) <= 4);
        node = next == USER_CAMP_END ? 0 : next;
    }
    return 0;
}
