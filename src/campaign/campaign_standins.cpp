// Campaign stand-ins: each returns at once.
#include "campaign/campaign_standins.h"

__attribute__((weak)) void RunUserCampaign(int) {}
__attribute__((weak)) void CampaignEditorScreen(int) {}
