// Fixture of the orders-phase behaviour tests: the rule fixture's small map, units and scripted
// dice, with a 640 x 480 headless screen, plain test shapes for the command bar and the arena, so
// that RunOrdersPhase runs whole under a scripted player. No fonts are loaded: nothing is drawn
// as text, but every printed line is caught with its pane, place and colour.
#pragma once
#include <cstdint>
#include <string>

#include "support/rulesfixture.h"

namespace orders_test {

// The fire orders the phase gives are noted, not carried out (the fire order has tests of its
// own): the call count and the last call, with the unit's order word at the call.
struct FireOrderCallRec {
    int16_t unit;
    int16_t target;
    int16_t shotsPerSlot;
};
inline int gFireOrderCallCount = 0;
inline FireOrderCallRec gFireOrderLastCall = {-1, -1, 0};

class OrdersPhaseTest : public rules_test::RulesTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen point of the hex's centre for the view the phase shows at its start: centred on
    // the unit the phase starts with.
    void HexPoint(int startUnit, int x, int y, int* px, int* py) const;
    std::string ClickHex(int startUnit, int x, int y, bool right = false) const;
    // Runs the side's orders phase: the steps of the script, then END TURN and yes.
    void Play(int side, const std::string& steps);
    std::string folder_, previous_;

  public:
    // The printed line that contains the words, null when none.
    static const rules_test::PrintedLine* Found(const std::string& words);
};

// What a script says to let the phase come to its loop first.
inline constexpr const char* kSettle = "move 260 200\nwait 60\n";

} // namespace orders_test
