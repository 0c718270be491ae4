// The campaign entries the main menu and the battle code call: the generated, long, user and
// PBEM campaigns and the campaign editor.
#pragma once
#include <cstdint>
#include "rules/purchase/firstformation.h"
#include "campaign/gencamp.h"
#include "campaign/longcamp.h"

void RunUserCampaign(int slot);
void CampaignEditorScreen(int slot);
