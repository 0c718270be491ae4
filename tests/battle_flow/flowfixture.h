// Fixture for the battle-flow tests: the headless toolkit screen with the shapes the battle
// screens use, a cleared game state, a seeded generator, and a recorder of every neighbour call
// the battle flow reports (name and argument), with an optional reaction per call.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/toolkitfixture.h"

namespace flow_test {

struct CallRec {
    std::string name;
    int arg;
    std::vector<int32_t> list; // the chunk ids of a game-file write, sorted
    int phase;                 // ScenarioRec.phase when the call was reported
    int turn;
};

class FlowTest : public toolkit_test::ToolkitTest {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // A unit of the side in use on (x, y) with the status, cost 100.
    int AddUnit(int side, int x, int y, int status = 0);
    // Both sides have three ready units on the map: the end test keeps the battle going.
    void AddBothForces();
    // "Name(arg)" of every recorded call, in order.
    std::vector<std::string> Names() const;
    int IndexOf(const std::string& entry, int from = 0) const; // -1 when not found
    int Count(const std::string& entry) const;
    // The entries appear in this order (others may lie between them).
    void ExpectInOrder(const std::vector<std::string>& entries) const;
    const CallRec* LastCall(const std::string& name) const;
    bool WasPrinted(const std::string& text) const;

    // Sets both PBEM passwords and the slot of the PBEM game, two human players.
    void MakePbemGame(int slot);

  public: // filled by the hooks
    std::vector<CallRec> calls_;
    std::function<void(const CallRec&)> onCall_;
    std::vector<std::string> printed_;
};

// The chunk ids of gChunkListAll together with the extra ids, sorted.
std::vector<int32_t> ChunkSet(std::initializer_list<int32_t> extra);

// The player ends the orders phase: END TURN by its key, then yes (after the two seconds of the
// PBEM security report that a PBEM game's phase opens with; the mouse away from the screen edges,
// which would scroll the map).
inline constexpr const char* kEndOrdersPhase = "move 300 200\nwait 2500\nkey q\nwait 30\nkey y\n";
// Screen points of the menus' buttons (frame 8 of the test battle.shp is 100 x 20); START TURN is
// followed by the orders phase, which the player ends at once.
inline constexpr const char* kClickStartTurn = "wait 30\nclick 300 150\nwait 2500\nkey q\nwait 30\nkey y\n";
inline constexpr const char* kClickQuitDeploy = "wait 30\nclick 300 198\n";
// DONE and EXIT of the force purchase screen (frame 5 of the test batbut.shp is 90 x 14).
inline constexpr const char* kClickPurchaseDone = "click 380 230\nwait 30\n";
inline constexpr const char* kPurchaseExit = "key Esc\nwait 30\n";
// Continue on the security menu (frame 253 at (270, 288)).
inline constexpr const char* kClickSecurityContinue = "click 320 298\nwait 50\n";
// EXIT and the custom map button of the new-battle set-up screen.
inline constexpr const char* kClickSetupExit = "wait 30\nclick 490 395\nwait 20\n";
inline constexpr const char* kClickSetupCustomMap = "click 70 351\nwait 20\n";

// Script lines for the new-battle set-up screen, which starts with side 0 human and side 1
// computer in every row: clicks on the control spots give play, purchase and deployment of
// each side to the computer as the masks say (bit 0 side 0, bit 1 side 1); the extra lines
// run before CONTINUE.
std::string SetupScreenScript(int plays, int buys, int deploys, const std::string& extra = "");
// The side's password as MakePbemGame sets it, typed at the prompt, then the next lines (START
// TURN by default).
std::string TypedPasswordScript(int side, const std::string& then = kClickStartTurn);

} // namespace flow_test
