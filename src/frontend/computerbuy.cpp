// The points of a campaign battle for both sides and the computer's purchase of a force.
#include <cstdlib>

#include "ai/forcebuy.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "rules/purchase/artilleryshare.h"
#include "frontend/loadedbattle.h"
#include "frontend/purchasescreen.h"
#include "data/unitcost.h"
#include "frontend/unitlistpanel.h"
#include "data/orderstate.h"
#include "settings/config.h"
#include "settings/cursors.h"
#include "settings/preferences.h"

namespace {

// Values of gCampNum that change the rules below: 3 lets the user campaign's own figure override
// the computed points, 5 keeps side 1's existing units and leaves out its computer purchase.
constexpr int kUserCampaign = 3;
constexpr int kPbemCampaign = 5;
constexpr int kUserCampNodes = 999;
constexpr int32_t kPointsLimit = 65000;

// An advance counts as an attack, so in a meeting engagement this is true for both sides.
bool Attacks(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_ASSAULT || m == MISSION_ADVANCE;
}

bool DefendsOrDelays(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_DELAY || m == MISSION_DEFEND;
}

bool IsMeetingEngagement() {
    return gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE;
}

// The product is formed in 64 bits so that a large force value cannot overflow before the
// division, which drops the fraction: 60 percent of 1999 gives 1199. A mission outside 0..3 leaves
// the points whole.
int32_t MissionShare(int side, int32_t points) {
    const int m = gScenario.mission[side];
    const int percent = m >= 0 && m < 4 ? gMissionPointPercent[m] : 100;
    return static_cast<int32_t>(static_cast<int64_t>(percent) * points / 100);
}

// The support points the user campaign gives the current battle: 0 none, a node outside the
// campaign's 999 also none, the value bounded to the editor's limits.
int32_t UserCampaignBattlePoints() {
    if (gCampNum != kUserCampaign) return 0;
    const int node = gScenario.results[2];
    if (node < 0 || node >= kUserCampNodes) return 0;
    int32_t p = gUserCamp.supportPoints[node];
    if (p > kPointsLimit) p = kPointsLimit;
    if (p < -kPointsLimit) p = -kPointsLimit;
    return p;
}

} // namespace

// Builds side 0's points in a fixed order: a tenth of the force value (at least 200), the
// scenario's additions, the mission share, terrain and difficulty extras, then lower bounds,
// cut-offs and the user campaign's figure. Moving a step changes the result, since later ones
// override earlier ones.
int32_t CampaignSupportPoints(int32_t value) {
    int32_t floor = 1500;
    switch (gScenario.difficulty) {
    case -3:
        floor = 2500;
        break;
    case -2:
        floor = 2000;
        break;
    case -1:
        floor = 1750;
        break;
    default:
        break;
    }
    const int difficulty = gScenario.difficulty;
    int32_t a = value / 10;
    if (a < 200) a = 200;
    a += 2 * gScenario.results[12] + gScenario.results[10];
    if (gSpecialBattle == 1 || gSpecialBattle == 2) a /= 2;
    if (!IsMeetingEngagement()) a = MissionShare(0, a);
    if (Attacks(0)) {
        if (gBeach != 0)
            a += 3000;
        else if (gWideRiver != 0)
            a += 1500;
    }
    if (gScenario.mission[0] == MISSION_ASSAULT) a += 3000 + RandomBelow(1000);
    // Raised before the extras below, which therefore come on top: at difficulty -2 a lower sum
    // becomes 2000, then 2200 plus the random part.
    if (DefendsOrDelays(1) && a < floor) a = floor;
    if (difficulty == -1) a += 100;
    if (difficulty == -2) a += 200;
    if (difficulty == -3) a += 300;
    a += RandomBelow(150);
    // These lower bounds follow the random part and bite only where the full floor was not
    // applied. With a floor of 1500 an attacker keeps at least 750, a defender or delayer at least
    // 500.
    if (Attacks(0) && a < floor / 2) a = floor / 2;
    if (DefendsOrDelays(0) && a < floor / 3) a = floor / 3;
    // A defender that is already strong gets nothing: 25000 with 1200 points to add passes 26000,
    // so the points drop to 0.
    if (gScenario.mission[0] == MISSION_DEFEND && (value > 26000 || value + a > 26000)) a = 0;
    if (gScenario.mission[0] == MISSION_DELAY && (value > 32500 || value + a > 32500)) a = 0;
    const int32_t p = UserCampaignBattlePoints();
    // A positive figure is only a ceiling, a negative one replaces the sum. With 1500 computed,
    // 800 gives 800 and 3000 leaves 1500, but -3000 gives 3000, even after a cut-off to 0.
    if (p != 0 && std::abs(p) < a) a = std::abs(p);
    if (p < 0) a = -p;
    return a;
}

// The force value is computed afresh because this runs after the purchase screen. The minimum of
// 150 comes before the mission and terrain extras, so an attack over a beach has at least 250.
int32_t CampaignEnemyPoints() {
    int32_t a = ComputeForceValue(0, 0);
    if (!IsMeetingEngagement()) a = MissionShare(1, a) + 100;
    if (a < 150) a = 150;
    if (gScenario.mission[1] == MISSION_DEFEND) a += 50;
    if (Attacks(1)) {
        if (gBeach != 0)
            a += 100;
        else if (gWideRiver != 0)
            a += 50;
    }
    return a;
}

// Side 1 is emptied first, then side 0 buys, and only a screen result of 1 with onlyPlayer1 at 0
// goes on to side 1. The screen's result is returned in either case.
int BuyCampaignBattleForces(int onlyPlayer1) {
    if (gCampNum != kPbemCampaign) {
        RemoveSideFormations(1);
        RemoveSideUnits(1);
    }
    const int32_t value = ComputeForceValue(0, 0);
    gOrdersSide = 0;
    DrawUnitListPanel(1, FirstListedUnit(0), 0, 0, -1);
    gSpent = 0;
    gCamp = 2;
    gAllowed = CampaignSupportPoints(value);
    gMineBuy = 0;
    const int result = SelectFormationScreen(0);
    // Kept here because gMineBuy is set back to 0 before side 1's turn.
    gMineBuy2[0] = gMineBuy;
    if (result == 1 && onlyPlayer1 == 0) {
        const int32_t points = CampaignEnemyPoints();
        // Read as unsigned, so a stored -5536 counts as 60000. Any value but 0 replaces the
        // computed points.
        const uint16_t preference = static_cast<uint16_t>(gPref[PREF_POINT1]);
        gSpent = 0;
        gAllowed = preference != 0 ? preference : points;
        gMineBuy = 0;
        if (gCampNum != kPbemCampaign) BuyComputerForce(1);
    }
    return result;
}

// Spends gAllowed, which the caller must have set together with gSpent. A number that is no side
// changes nothing.
void BuyComputerForce(int side) {
    if (!IsSide(side)) return;
    gOrdersSide = static_cast<int16_t>(side);
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    gBrokenSide[side] = 0;
    // A gComputerSide of 3 matches either side, and 0 percent means no adjustment. The limit is
    // applied before the conversion back to an integer: 50000 at 150 percent ends as 65000.
    if ((gComputerSide == side || gComputerSide == 3) && gAIAdjustPercent != 0) {
        const float factor = static_cast<float>(gAIAdjustPercent) * 0.01f;
        float points = static_cast<float>(gAllowed) * factor;
        if (points > static_cast<float>(kPointsLimit)) points = static_cast<float>(kPointsLimit);
        gAllowed = static_cast<int32_t>(points);
    }
    BuyForceFromPickLists(side, gScenario.nation[side]);
    int32_t owed = 0;
    // Checked after the purchase, so that the bought units count; owed stays 0 unless the check
    // writes to it.
    CheckArtilleryShare(side, &owed);
    gScenario.artilleryOverload[side] = owed;
}
