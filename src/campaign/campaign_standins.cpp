// Campaign stand-ins: each returns at once.
#include "campaign/campaign_standins.h"

__attribute__((weak)) void RunGeneratedCampaign() {}
__attribute__((weak)) void RunLongCampaign() {}
