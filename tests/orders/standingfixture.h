// Fixture of the standing-order screens (op-fire filter, fire range, rally point): the orders
// screen fixture's battlefield and units, the screens run directly with a scripted player, the
// frame kept at every full-screen present, and the overwatch and rally markers read back.
#pragma once
#include <string>
#include <vector>

#include "orderscreenfixture.h"

namespace orders_test {

// A button of the shared menu as it stood at the last present: place in its pane, hot key and
// state (pressed, greyed).
struct SeenButton {
    int id, x1, y1, x2, y2, key, state;
};

class StandingScreenTest : public OrdersScreenTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Keys and texts separated by short waits, ended by the caller's last command.
    static std::string Keys(std::initializer_list<std::string> commands);
    // A number typed at a prompt key by key, then Enter (a prompt takes a key a pass).
    static std::string Typed(const char* text);
    // "click X Y" at the centre of the map hex in the view of the last present (run the screen
    // once to see where it puts the view).
    std::string ClickHex(int x, int y) const;
    // The lines printed on the pane at the place, newest last.
    std::vector<ScreenLine> LinesAt(int pane, int x, int y) const;
    // The text of the newest line printed at the place of the pane, "" when none.
    std::string LastAt(int pane, int x, int y) const;
    // The screen frame kept at the last full present (pane 5 or 1, whole window).
    static std::vector<uint8_t>& Frame();
    static const SeenButton* Seen(int id); // null when the menu had no such button
    int FramePixel(int x, int y) const;
    static int& FrameWidth();
    // True when some pixel of the frame in the rectangle is not the colour.
    bool HasInkIn(int x1, int y1, int x2, int y2, int background) const;
    // After a screen has run, with the screen's layout of the map pane restored by the caller: the
    // share of the map pane's pixels at the last full present that the map, drawn afresh for the
    // side with the view of that present, also gives (1 when the screen showed the map).
    double MapPaneLikeness(int side) const;
};

} // namespace orders_test
