// The campaign mission chooser: a nation modifier from the first matching row, a roll of 0..99,
// the force bonus, then the bands of missions with their special-battle chances.
#include "campaign/campmissions.h"

#include <cstdint>
#include <initializer_list>

#include "campaign/specialbattle.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/unitcost.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"

namespace {

constexpr int kGeneratedCampaign = 1, kUserCampaign = 3, kLongCampaign = 4, kPbemCampaign = 5;

bool IsOneOf(int value, std::initializer_list<int> set) {
    for (int v : set)
        if (v == value) return true;
    return false;
}

// "p %": a roll of 1..100 at most p.
bool Chance(int percent) {
    return RollDie(100) <= percent;
}

// The modifier of the first row that matches the player's nation P, the enemy's E and the date.
int NationModifier(int p, int e, int year, int month) {
    const bool usAllies = IsOneOf(p, {12, 13, 15});
    if (p == 11 && IsOneOf(e, {70, 22})) return 55;
    if (p == 7 && e == 45 && year == 82) return 55;
    if (usAllies && IsOneOf(e, {72, 50, 58})) return 55;
    if (p == 6 && e == 50) return 55;
    if (year == 91 && e == 17 && RollDie(10) > 1) return 45;
    if (usAllies && e == 23) return 45;
    if (p == 45 && e == 7 && year == 82) return -50;
    if (IsOneOf(p, {23, 26})) return -30;
    if (IsOneOf(p, {72, 50, 58, 70, 8, 22, 81, 56})) return -40;
    if (IsOneOf(p, {52, 86})) return 35;
    if (IsOneOf(e, {22, 70, 8, 81, 56, 50, 58, 72, 53, 47, 26})) return 20;
    if (year == 50 && month >= 10 && month <= 12 && e == 14) return -10;
    return 0;
}

uint32_t ForceValue() {
    return static_cast<uint32_t>(ComputeForceValue(0, 0));
}

void SetMissions(int side0, int side1) {
    gScenario.mission[0] = static_cast<uint8_t>(side0);
    gScenario.mission[1] = static_cast<uint8_t>(side1);
}

void ArmSpecial(int kind, bool announce) {
    gSpecialBattle = static_cast<int16_t>(kind);
    if (announce) gAnnounceSpecialBattle = 1;
}

// The missions of the band of d and, with rolls set, its special-battle and river chances (a
// special battle only while none is pending).
void ApplyBand(int d, bool rolls) {
    const bool free = gSpecialBattle == 0;
    if (d >= 86) {
        SetMissions(MISSION_ASSAULT, MISSION_DEFEND);
        if (!rolls) return;
        if (free && Chance(30)) {
            ArmSpecial(SPECIAL_PLAYER_ATTACKS, false);
        } else if (Chance(9) && (gCampNum == kGeneratedCampaign || gCampNum == kLongCampaign)) {
            gWideRiver = 1;
            gRiverAsStreams = 0;
        }
    } else if (d >= 66) {
        SetMissions(MISSION_ADVANCE, MISSION_DELAY);
        if (rolls && free && Chance(20)) ArmSpecial(SPECIAL_PLAYER_ATTACKS, false);
    } else if (d >= 31) {
        SetMissions(MISSION_ADVANCE, MISSION_ADVANCE);
        if (!rolls || !free) return;
        if (Chance(10))
            ArmSpecial(SPECIAL_PLAYER_ATTACKS, false);
        else if (Chance(10))
            ArmSpecial(SPECIAL_ENEMY_ATTACKS, true);
    } else if (d >= 16) {
        SetMissions(MISSION_DELAY, MISSION_ADVANCE);
        if (rolls && free && Chance(20)) ArmSpecial(SPECIAL_ENEMY_ATTACKS, true);
    } else {
        SetMissions(MISSION_DEFEND, MISSION_ASSAULT);
        if (rolls && free && Chance(20)) ArmSpecial(SPECIAL_ENEMY_ATTACKS, true);
    }
}

} // namespace

void ChooseCampaignMissions() {
    ScenarioRec& s = gScenario;
    gAnnounceSpecialBattle = 0;
    gWideRiver = 0;
    gRiverCrossingRequest = 0;
    s.timedObjPoints[0] = 0;
    s.timedObjPoints[1] = 0;

    const int m = NationModifier(s.nation[0], s.nation[1], s.year, s.month);
    int d = RandomBelow(100) + m;
    uint32_t force = ForceValue();
    if (force >= 35000) d += 10;
    if (force > 40000) d += 10;
    if (force > 50000) d += 10;
    const uint16_t fought = static_cast<uint16_t>(s.results[3]);
    if (fought == 0 && d < 33) d = 33;
    ApplyBand(d, true);

    if (gCampNum == 0 || gCampNum == kUserCampaign) return;
    // A strong force is not left on the defensive.
    force = ForceValue();
    if (s.mission[0] == MISSION_DEFEND && force >= 26000) {
        static constexpr int kDefendFaces[7] = {99, 99, 75, 75, 25, 50, 50};
        ApplyBand(kDefendFaces[RollDie(7) - 1], false);
    } else if (s.mission[0] == MISSION_DELAY && force >= 32500) {
        static constexpr int kDelayFaces[7] = {99, 99, 75, 50, 50, 50, 50};
        ApplyBand(kDelayFaces[RollDie(7) - 1], false);
    }
    // The opening battles are meeting engagements.
    if (fought < (gCampNum == kPbemCampaign ? 3 : 1)) {
        SetMissions(MISSION_ADVANCE, MISSION_ADVANCE);
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        gWideRiver = 0;
    }
}
