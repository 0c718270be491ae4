// The campaign part of a loaded game: a game file comes from outside, so the kind of game and its
// phase decide whether it can be resumed at all, and the campaign's own fields are brought into
// range before a driver reads them.
#pragma once
#include <cstdint>

// The highest campaign or rebuild points a game file may carry.
inline constexpr int32_t CAMPAIGN_MAX_POINTS = 65000;

// Whether the driver of the kind of game (gCampNum: 0 a battle, 1 generated, 3 user, 4 long,
// 5 PBEM campaign) has the phase: any other kind, or a phase its driver lacks, is refused.
bool IsResumableGameKind(int campNum, int phase);
// Points 0..65,000, months 1..12, years 46..125, nations 0..93, difficulty -3..3 (else 0), the
// date step and its accumulator, the number of battles and the special battle's kind.
void RepairCampaignFields();
