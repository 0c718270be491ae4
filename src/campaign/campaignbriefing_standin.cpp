// Stand-in for the campaign briefings until the campaigns are built: no page is shown.
#include "campaign/campaignbriefing.h"

void RunCampaignBriefing(int, int, int, const char*, int) {}
