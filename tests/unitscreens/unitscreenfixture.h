// Fixture of the unit screen tests: the program's resources and the generated game data in a game
// folder of its own, a 1024 x 768 headless screen, the lines printed caught with their pane, place
// and colour, and the test battlefield with real units made from the order of battle.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unitscreens_test {

struct ScreenLine {
    int pane, x, y, colour;
    std::string text;
    int width = 0, height = 0; // the box the glyphs take, from the font's metrics (widest line)
};

inline constexpr int kOffsetX = 11, kOffsetY = 12; // where the battlefield's features start
inline constexpr int kSideNation[2] = {12, 11};

class UnitScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A unit of the side made from the first order-of-battle entry whose name starts so, in the
    // side's formation at the position, on the battlefield hex (features' corner based).
    int AddUnit(int side, const char* entry, int position, int x, int y);
    // The entry of the side's nation whose name starts so (the file loaded), -1 none.
    int FindEntry(int side, const char* name);
    // The printed lines whose text contains the words, and whether there is one.
    std::vector<ScreenLine> Lines(const std::string& words) const;
    bool WasPrinted(const std::string& words) const { return !Lines(words).empty(); }
    void ClearLines();
    // The palette index of the drawing window at the point, -1 outside.
    int Pixel(int x, int y) const;
    // Pixels of the rectangle (right and bottom exclusive) that are not the colour.
    int CountPixelsNot(int x1, int y1, int x2, int y2, int colour) const;
    // The right end, in pixels of its pane, of the widest caught line (measured in the font it
    // was printed in).
    int RightmostTextEnd() const;
    // Loads the input script of the next modal screen; the script must end it.
    void Script(const std::string& script);
    // The screen point of a hex's centre on the map pane when the view is centred on (cx, cy) in
    // the layout of the orders screens.
    void HexPointWhenCentredOn(int cx, int cy, int x, int y, int* px, int* py);
    // A screen point of the map pane, with the view as it is, that a left click turns into the
    // unit (its hex and its slice of the hex's stack); false when none is found.
    bool PointOnUnit(int unit, int* px, int* py) const;
    // The printed lines of the pane.
    std::vector<ScreenLine> LinesOfPane(int pane) const;
    // The right end of the widest line printed on the pane.
    int RightmostTextEndOfPane(int pane) const;

    std::string folder_, previous_;
    int formation_[2] = {-1, -1};
};

} // namespace unitscreens_test
