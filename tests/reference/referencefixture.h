// Fixture of the reference screen tests (data card, encyclopaedia, sort screen, nation picker,
// formation text pager): a game folder of its own linked to the generated game data, with a
// text folder the tests may add files to; the game's resources on a headless screen; input from
// a script through the main window procedure; every text printed caught with its place on the
// screen, its extent and colour; and the pixels of the last presented frame.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace reference_test {

struct Printed {
    std::string text;
    int x1, y1, x2, y2; // screen pixels of the text's extent, right and bottom exclusive
    int pane;           // the pane it was printed on
    int colour;         // main colour of the colour table
    bool fixedPitch;
};

struct ButtonShot {
    int id;
    std::string label;
    int x1, y1, x2, y2; // screen pixels, right and bottom exclusive
    std::string tooltip;
};

class ReferenceTest : public ::testing::Test {
  public:
    // The buttons of gMenu as they stand now, with their tooltips.
    std::vector<ButtonShot> CurrentButtons() const;
    // What the screen showed when each click of the script came: the buttons of gMenu with their
    // tooltips, how many texts had been caught by then, and the frame last presented.
    struct ClickShot {
        std::vector<ButtonShot> buttons;
        size_t printedBefore;
        std::vector<uint8_t> frame;
    };

  protected:
    void SetUp() override;
    void TearDown() override;
    // Lays the screen out at the size with new windows and the resources loaded again.
    void UseScreenSize(int width, int height);
    void Script(const std::string& text);
    // Script lines for a point of the 640 x 480 layout shifted by the centring offsets; a click
    // waits 20 ms after it so that the screen draws itself again before the next command.
    std::string ClickAt(int x, int y) const;
    std::string MoveTo(int x, int y) const;
    // Writes a file of the game folder's text folder ("game data/text/NAME").
    void WriteText(const std::string& name, const std::string& text) const;
    // Writes the order-of-battle file of the nation ("game data/oobs/obat%.3d.obf").
    void WriteOob(int nation, const std::vector<uint8_t>& bytes) const;

    const std::vector<ClickShot>& ClickShots() const;
    const ButtonShot* ButtonAtClick(size_t click, int id) const;

    // Texts caught since the last ForgetPrinted, in order; those containing the words.
    std::vector<Printed> Lines(const std::string& words) const;
    const Printed* First(const std::string& words) const;
    bool WasPrinted(const std::string& words) const { return First(words) != nullptr; }
    void ForgetPrinted();
    // Every caught text lies inside the screen, and inside the 640 x 480 area when asked.
    void ExpectAllTextOnScreen(bool insideLayout) const;

    const ButtonShot* ButtonWith(int id) const;
    // The palette index whose colour the last presented frame shows at the point, -1 when none
    // matches or the point is outside.
    int FramePixel(int x, int y) const;
    // Pixels of the box (screen, right and bottom exclusive) of the last frame showing the colour.
    int CountFramePixels(int x1, int y1, int x2, int y2, int colour) const;
    // The RGB bytes of the box of the last frame, and how many of its pixels differ from a box
    // taken before.
    std::vector<uint8_t> FrameBox(int x1, int y1, int x2, int y2) const;
    int CountChanged(const std::vector<uint8_t>& before, int x1, int y1, int x2, int y2) const;

    std::string folder_, previous_;
    int dx_ = 0, dy_ = 0; // centring offsets of the 640 x 480 layout
};

} // namespace reference_test
