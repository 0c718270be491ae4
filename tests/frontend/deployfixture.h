// Fixture of the deployment screen tests: the rule fixture's small map, units and scripted dice,
// with a 640 x 480 headless screen and plain test shapes for the buttons, so that the DEPLOY,
// BUILD and GET NEW HQ screens run whole under a scripted player. No fonts: nothing is drawn as
// text, but every printed line is caught with its pane and place.
#pragma once
#include <string>

#include "support/rulesfixture.h"

namespace deploy_test {

class DeployTest : public rules_test::RulesTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen point of the hex's centre for a view centred on the hex (cx, cy), as the deploy
    // screen shows it when it opens on a unit there.
    void HexPoint(int cx, int cy, int x, int y, int* px, int* py) const;
    std::string ClickHex(int cx, int cy, int x, int y, bool right = false) const;
    // The script line of a click on a right-panel button at (x, y) of the 640 x 480 layout.
    static std::string ClickButton(int x, int y);
    // Runs the deploy screen for the side with the steps, then its quit button.
    void Deploy(int side, const std::string& steps);
    // A unit of the side in the formation at the position, off the map.
    int Member(int side, int formation, int position, int unitClass = rules_test::kTankClass);

    static void ResetDeployState();

    std::string folder_, previous_;
};

inline constexpr const char* kSettle = "move 260 200\nwait 40\n";

} // namespace deploy_test
