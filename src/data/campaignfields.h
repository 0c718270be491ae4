// The campaign part of a loaded game: a game file comes from outside, so the kind of game and its
// phase decide whether it can be resumed at all, and the campaign's own fields are brought into
// range before a driver reads them.
#pragma once
#include <algorithm>
#include <cstdint>

// gCampNum of a PBEM campaign.
enum : int { PBEM_CAMPAIGN = 5 };

// The highest campaign or rebuild points a game file may carry.
inline constexpr int32_t CAMPAIGN_MAX_POINTS = 65000;

// Whether the driver of the kind of game (gCampNum: 0 a battle, 1 generated, 3 user, 4 long,
// 5 PBEM campaign) has the phase: any other kind, or a phase its driver lacks, is refused.
bool IsResumableGameKind(int campNum, int phase);
// Points 0..65,000, months 1..12, years 46..125, nations 0..93, difficulty -3..3 (else 0), the
// date step and its accumulator, the number of battles and the special battle's kind.
void RepairCampaignFields();

// The ranges of a PBEM campaign's fields, shared by its driver and the repair of a loaded game.
namespace pbemcampaign {
inline constexpr int kNationCodes = 94; // nation codes 0..93
inline constexpr int32_t kPointsLimit = 65000;
inline constexpr int kYearPastEnd = 126;   // the date has passed the end date
inline constexpr int kYearAllFought = 128; // every battle has been fought
inline constexpr int kFirstYear = 46, kLastYear = 125;
inline constexpr int kMinBattles = 3, kMaxBattles = 21;
inline int16_t Clamped(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, high));
}
} // namespace pbemcampaign

// The phases a PBEM campaign file may hold.
bool IsPbemCampaignPhase(int phase);
// After a load: a PBEM campaign's fields brought into range (RepairPbemCampaignState).
void RepairPbemCampaignAfterLoad();
// Brings the campaign fields of a loaded PBEM campaign into range (battles 3..21, dates,
// nations, results and counts, points 0..65,000). Call after the phase was checked.
void RepairPbemCampaignState();
