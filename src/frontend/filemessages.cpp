// The messages of the game files and the PBEM security shown in the message panel.
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/units.h"
#include "ui/keywait.h"
#include "ui/pictures.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

// A key that arrives while the message is presented already counts, so stale keys are dropped
// before drawing, not after.
void ShowGameFileMessage(const char* text) {
    gKey = 0;
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(5, 5, "%s", text);
    RefreshScreen();
    WaitForKeyOrClick();
    gKey = 0;
    gTextColour = 10;
}

void ShowPbemSecurityReport(int waitKey) {
    if (!IsPbemGame()) return;
    gKey = 0;
    ClearMessagePanel();
    if (gPBEMMode == PBEM_BASIC_MODE) {
        PrintTextAt(5, 5, "Basic PBEM Security Mode");
    } else {
        PrintTextAt(5, 5, "Player 1 (%s): Loads: %3.3d, Quits: %3.3d Fails: %3.3d",
                    NationName(gScenario.nation[0]), gPbemSecurity.loads[0], gPbemSecurity.quits[0],
                    gPbemSecurity.fails[0]);
        PrintTextAt(5, 25, "Player 2 (%s): : Loads: %3.3d, Quits: %3.3d Fails: %3.3d",
                    NationName(gScenario.nation[1]), gPbemSecurity.loads[1], gPbemSecurity.quits[1],
                    gPbemSecurity.fails[1]);
    }
    if (waitKey) {
        PrintTextAt(320, 15, "Press any key to continue game...");
        RefreshScreen();
        WaitForKeyOrClick();
        gKey = 0;
    } else {
        RefreshScreen();
        DelayMs(2000);
    }
}
