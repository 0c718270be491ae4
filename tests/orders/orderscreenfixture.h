// Fixture of the orders-phase screen tests: the program's own resources and the generated game
// data in a game folder of its own, the test battlefield with real units of two nations in a
// formation each, and the orders phase run whole with a scripted player. Printed lines are kept
// with their pane and place; the last presented frame is read back as the player saw it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orders_test {

struct ScreenLine {
    int pane, x, y, colour;
    std::string text;
    int width = 0, height = 0; // the box the glyphs take, from the font's metrics (widest line,
                               // without its closing blanks)
};

class OrdersScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Lays the screen out at the size with new windows.
    void UseScreenSize(int width, int height);
    // The unit of the side made from the first order-of-battle entry whose name starts so, in the
    // side's formation at the position, standing on the battlefield hex (features' corner based).
    int AddUnit(int side, const char* entry, int position, int x, int y);
    // Runs the side's orders phase with the script (ended by the caller's script).
    void RunPhase(int side, const std::string& script);
    // The printed lines whose text contains the words.
    std::vector<ScreenLine> Lines(const std::string& words) const;
    bool WasPrinted(const std::string& words) const { return !Lines(words).empty(); }
    // The palette index of the drawing window at the screen point.
    int Pixel(int x, int y) const;
    // The centre of a hex of the map pane at the present view, in screen pixels.
    void HexCentre(int x, int y, int* px, int* py) const;
    // The screen point at the middle of a command-bar button given in right-panel coordinates.
    void PanelPoint(int x, int y, int* px, int* py) const;

    static std::vector<ScreenLine>& Printed();

    std::string folder_, previous_;
    int formation_[2] = {-1, -1};
};

inline constexpr int kOffsetX = 11, kOffsetY = 12; // where the battlefield's features start
inline constexpr int kSideNation[2] = {12, 11};

} // namespace orders_test
