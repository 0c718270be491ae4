// Fixture of the map editor screen tests: a game folder of its own linked to the generated game
// data, the game's resources on a 1024 x 768 headless screen, a cleared summer map shown whole at
// the smallest zoom (so that the view never moves and a hex always lies at the same pixel), input
// from a script, every printed text with its pane, and the menu's buttons as they stood at each
// mouse move of the script.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records.h"

namespace mapedit_test {

struct PrintedRec {
    int pane; // index of the pane, -1 when it is none of the layout's
    int x, y; // screen pixels
    std::string text;
};

struct ButtonSnap {
    int id;
    int frame;
    int hotkey;
    std::string label;
    std::string tooltip;
};

// Every layer a map file carries.
struct MapLayers {
    int16_t terrain[MAP_HEXES], river[MAP_HEXES], road[MAP_HEXES], paved[MAP_HEXES], field[MAP_HEXES],
        smoke[MAP_HEXES], terId[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    EdgeRec edge[MAP_HEXES];
    char text[MAP_TEXT_SLOTS][MAP_TEXT_LEN];
    void Take();
    // The names of the layers that differ from the map now.
    std::string Differences() const;
};

class MapEditTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // A cleared map of the size in the climate and month, shown whole.
    void MakeMap(int cols, int rows, int climate, int month);
    // Hands the script to the input; "SHOT(name)" in it becomes the path of that shot.
    void Script(const std::string& text);
    std::string ShotPath(const std::string& name) const;
    // Script lines: a left or right click on the centre of a hex (after a pause, so that the
    // redraw after a command, which forgets clicks, has happened), and a click on the middle of a
    // button of the right panel (panel coordinates of its top-left corner).
    std::string ClickHex(int x, int y) const;
    std::string RightClickHex(int x, int y) const;
    std::string ClickPanel(int x, int y) const;
    std::string MovePanel(int x, int y) const;
    // A click on a row of the map list screens. They lay their rows out at the centring offsets
    // inside the whole-screen pane, which their own set-up moves by the same offsets.
    std::string ClickListRow(int row) const;
    // Script lines typing the text into a prompt, a key at a time ("<Enter>" and the like as in
    // TypedKeysScript; a blank is a Space key).
    static std::string Typed(const std::string& text);
    // Palette indices of a saved shot.
    std::vector<uint8_t> LoadShot(const std::string& name, int* width, int* height) const;

    bool WasPrinted(const std::string& text) const;
    bool WasPrintedInPane(const std::string& text, int pane) const;
    const ButtonSnap* Button(int id) const; // in the last snapshot
    int Pixel(int x, int y) const;          // of the drawing window

    std::string folder_, previous_;
};

std::vector<PrintedRec>& Printed();
std::vector<ButtonSnap>& LastButtons();

} // namespace mapedit_test
