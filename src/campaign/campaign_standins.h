// Services of the campaigns and PBEM campaigns called by the main menu and the battle code
// (stand-ins until that subsystem is built, weak so the real ones replace them).
#pragma once
#include <cstdint>
#include "campaign/firstformation.h"
#include "campaign/gencamp.h"
#include "campaign/longcamp.h"

void RunUserCampaign(int slot);
void CampaignEditorScreen(int slot);
