// Campaign stand-ins: each returns at once (the auxiliary message shows its text first).
#include "campaign/campaign_standins.h"

#include "data/pauses.h"
#include "media/pictures.h"
#include "ui/screen.h"
#include "ui/text.h"

__attribute__((weak)) void RunUserCampaign(int) {}
__attribute__((weak)) void CampaignEditorScreen(int) {}
__attribute__((weak)) void ShowAuxiliaryMessage(int n) {
    static constexpr const char* kMessages[] = {
        "This option is not available for 'Fixed Auxiliary' units in deployment",
        "Loading/unloading is not available for 'Fixed Auxiliary' units in deployment",
        "HQ option is not available for Auxiliary units",
        "Cannot change deployment position of 'Fixed Auxiliary' units",
        "Cannot change deployment facing of 'Fixed Auxiliary' units",
        "The HQ unit will NOT form part of the auxiliary troops for the User Campaign scenario - ignored",
        "Auxiliary status is only valid for the Human player in User Campaign scenarios - ignored",
    };
    ClearMessagePanel();
    PrintTextAt(16, 12, "%s", kMessages[n >= 1 && n <= 6 ? n : 0]);
    RefreshScreenForPane(PANE_MESSAGE);
    DelayMs(1000);
}
