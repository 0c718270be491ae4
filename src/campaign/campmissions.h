// The missions of a campaign's coming battle: who attacks, from one roll shifted by the nations,
// the date and side 0's force value; the same roll may arm a special battle or a river crossing.
#pragma once

// Sets ScenarioRec.mission of both sides; may set gSpecialBattle, gAnnounceSpecialBattle and
// gWideRiver. Called by the generated, long and PBEM campaigns once the battle header holds the
// battle's date and both nations.
void ChooseCampaignMissions();
