// Fixture of the set-up screen tests: a temporary game folder linked to the generated game data,
// the game's resources at 640 x 480 (or a larger size), input from a script through the main
// window procedure, and what a screen showed: every text printed with its extent on the screen,
// the texts of its last whole drawing (up to its last refresh of the screen pane), and at every
// mouse move of the script the buttons and tooltips of the menu as they stood.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen_test {

struct TextRec {
    std::string text;
    int x1, y1, x2, y2; // screen pixels, right and bottom inclusive
    int paneX1, paneY1, paneX2, paneY2;
    int colour;
};

struct ButtonSnap {
    int id;
    std::string label;
    int x1, y1, x2, y2; // screen pixels, right and bottom exclusive
    int state;
    std::string tooltip;
    int hotkey = 0; // the key the button answers, 0 none
};

// The decoded frame of a screenshot: palette indices of the game palette.
struct ShotFrame {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    int At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Pixels of the box (right and bottom exclusive) that are not the colour.
    int CountOther(int x1, int y1, int x2, int y2, int colour) const;
};

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Lays the screen out at the size with new windows and the resources loaded again.
    void UseScreenSize(int width, int height);
    // Hands the script to the input; "SHOT(name)" in it is replaced by the path of that shot.
    void Script(const std::string& text);
    std::string ShotPath(const std::string& name) const;
    // Script lines for a point of the 640 x 480 layout, shifted by the centring offsets. A click
    // waits 20 ms after it, so that the screen redraws before the next one (a redraw forgets a
    // click that came before it).
    std::string ClickAt(int x, int y) const;
    std::string MoveTo(int x, int y) const;
    ShotFrame LoadShot(const std::string& name) const;

    // The snapshot of the menu at the last mouse move of the script.
    const ButtonSnap* Button(int id) const;
    std::string Tooltip(int id) const;
    // Whether the text is part of the last whole drawing of the screen pane.
    bool Shown(const std::string& text) const;
    // Whether it was printed at any time during the test.
    bool EverPrinted(const std::string& text) const;
    const TextRec* FindShown(const std::string& text) const;
    // Every text printed while the test ran lies inside its pane and the screen, and every
    // button of every snapshot lies on the screen with its label inside it.
    void ExpectEverythingOnScreen() const;

  public:
    std::string folder_, previous_;
    int dx_ = 0, dy_ = 0;          // centring offsets of the 640 x 480 layout
    std::vector<TextRec> printed_; // everything printed
    std::vector<TextRec> drawn_;   // the last drawing finished by a refresh of the screen pane
    std::vector<TextRec> pending_; // printed since that refresh
    std::vector<ButtonSnap> buttons_;
    std::vector<std::vector<ButtonSnap>> allSnaps_;
};

} // namespace screen_test
