// The layout check of the screen tests: while it records, every text run, button, picture, shape,
// line and covering draw that lands in the drawing window is kept in drawing order, and each
// presented frame is checked: a text lies inside its pane and the frame, keeps a pixel from every
// other text on its rows and shares no inked row with a text above or below, lies on no painted
// button, picture or straight line and on no detail of a shape but its own button, and a label fits
// its button; a text that a later fill, text, button, picture, line or shape's opaque pixels cover
// without erasing its whole box first is hidden, unless a draw before the frame is presented covers
// it whole.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace layout_check {

struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1; // screen pixels, right and bottom inclusive
};

enum ItemKind { ITEM_TEXT, ITEM_BUTTON, ITEM_PICTURE, ITEM_FILL, ITEM_COPY, ITEM_SHAPE, ITEM_LINE };

struct DrawItem {
    int kind = ITEM_TEXT;
    int order = 0;    // place in the drawing order since recording started
    std::string text; // a text run (one line), or a button's label
    Box box;          // text: the glyph cells from the first to the last non-blank character, over the
                      // rows its glyphs ink; others: the box painted
    Box cells;        // text: the cells of the whole line with its blanks (what a background erases)
    Box pane;         // text: the pane it was drawn in
    const uint8_t* font = nullptr;
    int run = 0;         // text: lines of one draw share a run number
    bool label = false;  // text: drawn as a button's label
    int buttonId = 0;    // button: its id; label: the id of its button
    Box button;          // label: the box of its button
    bool erases = false; // text drawn on a background (it clears its cells first)
    bool paints = false; // button: painted (a shape or a bevel), not only its label
    bool sparse = false; // shape or line: its box is painted only in part, and which pixels is unknown
    const uint8_t* shape = nullptr; // shape drawn plain: its file, frame and top-left on the screen
    int frame = 0, left = 0, top = 0, width = 0;
    std::shared_ptr<const std::vector<uint16_t>> pixels; // shape: its frame unpacked when drawn
    bool tile = false;             // shape: one of a frame laid side by side (a backdrop's texture)
    std::string liesOn;            // text: the shape or line whose detail it was drawn on
    std::vector<Box> coveredSince; // shape or line: the later draws over parts of it
};

// Starts recording with the hooks of the drawing calls on, forgetting what was recorded before;
// Stop turns the hooks off again (TearDown of a test that started must call it).
void StartLayoutRecording();
void StopLayoutRecording();
bool IsLayoutRecording();

// Everything recorded since the start or the last ExpectLayoutHolds, in drawing order.
const std::vector<DrawItem>& LayoutLog();
// What is on the frame now: the texts, buttons and pictures drawn and not covered since.
std::vector<DrawItem> LayoutSnapshot();
// Called with the snapshot at every presented frame, after its check (null: none).
using LayoutFrameHook = void (*)(const std::vector<DrawItem>& frame);
void SetLayoutFrameHook(LayoutFrameHook hook);

// Checks the frame as it stands, as a presented frame is checked.
void CheckLayoutNow();
// The faults found since the start or the last ExpectLayoutHolds, each once.
std::vector<std::string> LayoutFaults();
// Checks the frame as it stands, then fails the test with every fault found since the start or the
// last call, naming the screen, the screen size, the texts and their boxes; clears the faults and
// the log.
void ExpectLayoutHolds(const std::string& screen);

// The texts of the frame that cross a region's border: each text that lies in part inside one of
// the regions (a screen's framed panes, in screen pixels) must lie wholly inside it. One fault each.
std::vector<std::string> FindTextsCrossingRegions(const std::vector<DrawItem>& frame,
                                                  const std::vector<Box>& regions);

std::string DescribeBox(const Box& b);

} // namespace layout_check
