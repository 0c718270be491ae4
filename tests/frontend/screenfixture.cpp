// The set-up screen tests' fixture.
#include "screenfixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "data/gamestate.h"
#include "ui/palette.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace screen_test {

namespace fs = std::filesystem;

namespace {

// The hooks below are plain functions with no argument for the fixture, so they reach the running
// test through this pointer. It is null outside a test, and the hooks then record nothing.
ScreenTest* gActive = nullptr;

// Positions arrive relative to the pane and are stored as window coordinates with inclusive ends:
// x = 5 in a pane starting at 100, with a text 20 wide, gives 105 to 124. Trailing newlines are
// cut so that tests can search for the bare text. The size is measured at once, while the font
// used for the drawing is still selected.
void RememberText(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text) {
    if (gActive == nullptr || pane == nullptr || text == nullptr || text[0] == 0) return;
    TextRec t;
    t.text = text;
    while (!t.text.empty() && t.text.back() == '\n')
        t.text.pop_back();
    if (t.text.empty()) return;
    t.x1 = pane->x1 + x;
    t.y1 = pane->y1 + y;
    t.x2 = t.x1 + TextWidth(t.text.c_str()) - 1;
    t.y2 = t.y1 + FontCharHeight(gFont) - 1;
    t.paneX1 = pane->x1;
    t.paneY1 = pane->y1;
    t.paneX2 = pane->x2;
    t.paneY2 = pane->y2;
    t.colour = colourTable != nullptr ? colourTable[9] : -1;
    // printed_ keeps every text of the run, while pending_ gathers only those since the last full
    // screen update.
    gActive->printed_.push_back(t);
    gActive->pending_.push_back(t);
}

// With no menu open an empty snapshot is still added, so the length of allSnaps_ counts mouse
// moves and not menus. Strings are copied because the buttons may be gone when the test reads
// them.
void TakeSnapshot() {
    if (gActive == nullptr) return;
    std::vector<ButtonSnap> snap;
    const PaneRec* pane = PaneAt(gMenu.pane);
    if (gMenu.slot >= 0 && pane != nullptr)
        for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next) {
            if (b->id <= 0) continue;
            const char* tip = FindTooltip(b->id);
            snap.push_back({b->id, b->label, pane->x1 + b->x1, pane->y1 + b->y1, pane->x1 + b->x2,
                            pane->y1 + b->y2, b->state, tip != nullptr ? tip : "", b->hotkey});
        }
    gActive->buttons_ = snap;
    gActive->allSnaps_.push_back(snap);
}

// Only an update of the whole screen completes a drawing. Text printed for other panes stays in
// pending_ until then, so drawn_ holds the last complete picture.
void FinishDrawing(int paneIndex) {
    if (gActive == nullptr || paneIndex != PANE_SCREEN) return;
    gActive->drawn_ = gActive->pending_;
    gActive->pending_.clear();
}

// The snapshot is taken before the message is passed on, so it shows the buttons as they were
// before the screen reacted to the move.
intptr_t SnapshotWindowProc(MainWindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    if (message == MSG_MOUSEMOVE) TakeSnapshot();
    return MainWindowProc(window, message, wparam, lparam);
}

std::string ShotFolder() {
    const std::string folder = std::string(ZK_TEST_BIN_DIR) + "/shots/frontend";
    fs::create_directories(folder);
    return folder;
}

} // namespace

int ShotFrame::CountOther(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += At(x, y) != colour;
    return n;
}

// The return is needed because a fatal assertion in EnterShotsFolder leaves only that function,
// not this one. gActive is set before the hooks that use it, and the screen comes last because it
// needs the folder and a reset state.
void ScreenTest::SetUp() {
    map_shots::EnterShotsFolder(&folder_, &previous_);
    if (HasFatalFailure()) return;
    ResetGameState();
    gActive = this;
    SetTextDrawHook(RememberText);
    SetMainWindowProc(SnapshotWindowProc);
    LoadInputScriptText("");
    UseScreenSize(640, 480);
}

// Menus and hooks are taken down before gActive is cleared and the folder is left, so nothing can
// record into a fixture that is ending.
void ScreenTest::TearDown() {
    CloseMenu(&gMenu);
    ClearActiveMenus();
    ClearTooltips();
    SetTextDrawHook(nullptr);
    gScreenUpdateHook = nullptr;
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    gActive = nullptr;
    map_shots::LeaveShotsFolder(folder_, previous_);
    // The fonts lived in the arena just released: no later test may draw with them.
    SelectFont(nullptr);
    for (uint8_t** font : {&gFontFile1, &gFontFile2, &gTextFont, &gDefaultFont, &gZkFont6, &gZkFont1,
                           &gZkFont7, &gZkFont8, &gZkFont9})
        *font = nullptr;
}

// SetUp calls this and a test may call it again for another size, so it first releases what the
// previous call made. The recordings are emptied and the offsets renewed, so scripts must be built
// after the call.
void ScreenTest::UseScreenSize(int width, int height) {
    FreeGameResources();
    ReleaseVxrCache();
    // The cache's shapes went with the arena: the screens must load them again.
    std::memset(gIconShape, 0, sizeof gIconShape);
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    FreeScreenWindows();
    gFullScreen = 0;
    gBigScreenMode = 0;
    gWorkAreaWidth = gWorkAreaHeight = 0;
    gRequestedWidth = width;
    gRequestedHeight = height;
    LayOutScreen();
    CreateScreenWindows();
    ASSERT_EQ(TryLoadGameResources(), 0);
    ASSERT_EQ(gScreenWidth, width);
    ASSERT_EQ(gScreenHeight, height);
    GetCentringOffsets(&dx_, &dy_);
    gDisplayOn = 1;
    // The hook is set after loading and layout, and input left over from earlier is dropped below,
    // so that a script starts with no pending click or key.
    gScreenUpdateHook = FinishDrawing;
    gClickPending = 0;
    gKey = 0;
    gMouseX = gMouseY = 0;
    gMouseInWindow = 0;
    ClearTypedCharacters();
    gHoverMouseX = gHoverMouseY = -1;
    printed_.clear();
    pending_.clear();
    drawn_.clear();
    buttons_.clear();
    allSnaps_.clear();
}

std::string ScreenTest::ShotPath(const std::string& name) const {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string base = info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "shot";
    // Names of parameterised tests contain slashes, which would be taken as folders.
    // "Sizes/ScenarioEditorSizeTest" becomes "Sizes_ScenarioEditorSizeTest" in the file name.
    for (char& c : base)
        if (c == '/') c = '_';
    return ShotFolder() + "/" + base + "-" + name + ".png";
}

std::string ScreenTest::ClickAt(int x, int y) const {
    return "click " + std::to_string(x + dx_) + " " + std::to_string(y + dy_) + "\nwait 20\n";
}

std::string ScreenTest::MoveTo(int x, int y) const {
    return "move " + std::to_string(x + dx_) + " " + std::to_string(y + dy_) + "\n";
}

// Each SHOT(name) is replaced by the picture's full path. In "shot SHOT(fresh)" open is 5 and
// close is 15, so the name starts at 10 and has 15 - 5 - 5 = 5 characters.
void ScreenTest::Script(const std::string& text) {
    std::string out;
    size_t at = 0;
    for (;;) {
        const size_t open = text.find("SHOT(", at);
        if (open == std::string::npos) break;
        const size_t close = text.find(')', open);
        out += text.substr(at, open - at) + ShotPath(text.substr(open + 5, close - open - 5));
        at = close + 1;
    }
    out += text.substr(at);
    LoadInputScriptText(out.c_str());
}

// Pixels become indexes into the current palette, so they can be compared with one another. They
// stay empty when the picture cannot be decoded, so tests check the width before reading any.
ShotFrame ScreenTest::LoadShot(const std::string& name) const {
    ShotFrame f;
    uint8_t* p = DecodePictureToPalette(ShotPath(name).c_str(), gPalette, 0, 255, &f.width, &f.height);
    if (p != nullptr) f.pixels.assign(p, p + static_cast<size_t>(f.width) * f.height);
    free(p);
    return f;
}

// The pointer leads into the latest snapshot and is stale once another is taken.
const ButtonSnap* ScreenTest::Button(int id) const {
    for (const ButtonSnap& b : buttons_)
        if (b.id == id) return &b;
    return nullptr;
}

std::string ScreenTest::Tooltip(int id) const {
    const ButtonSnap* b = Button(id);
    return b != nullptr ? b->tooltip : "<no button>";
}

const TextRec* ScreenTest::FindShown(const std::string& text) const {
    for (const TextRec& t : drawn_)
        if (t.text == text) return &t;
    return nullptr;
}

bool ScreenTest::EverPrinted(const std::string& text) const {
    for (const TextRec& t : printed_)
        if (t.text == text) return true;
    return false;
}

bool ScreenTest::Shown(const std::string& text) const {
    return FindShown(text) != nullptr;
}

// All texts and snapshots of the run are checked, not just the last. Text ends are inclusive and
// button ends exclusive, hence t.x2 < b.x2. A label passes if one matching text touches its button
// and lies wholly inside it; buttons without a label are checked for position only.
void ScreenTest::ExpectEverythingOnScreen() const {
    for (const TextRec& t : printed_) {
        EXPECT_TRUE(t.x1 >= t.paneX1 && t.x2 <= t.paneX2 && t.y1 >= t.paneY1 && t.y2 <= t.paneY2)
            << "\"" << t.text << "\" at " << t.x1 << "," << t.y1 << "-" << t.x2 << "," << t.y2
            << " outside its pane " << t.paneX1 << "," << t.paneY1 << "-" << t.paneX2 << "," << t.paneY2;
        EXPECT_TRUE(t.x1 >= 0 && t.y1 >= 0 && t.x2 < gScreenWidth && t.y2 < gScreenHeight)
            << "\"" << t.text << "\" off the screen";
    }
    for (const std::vector<ButtonSnap>& snap : allSnaps_)
        for (const ButtonSnap& b : snap) {
            EXPECT_TRUE(b.x1 >= 0 && b.y1 >= 0 && b.x2 <= gScreenWidth && b.y2 <= gScreenHeight)
                << "button " << b.id << " off the screen";
            if (b.label.empty()) continue;
            bool drawn = false, inside = false;
            std::string label = b.label;
            while (!label.empty() && label.back() == '\n')
                label.pop_back();
            for (const TextRec& t : printed_)
                if (t.text == label && t.x1 < b.x2 && t.x2 >= b.x1 && t.y1 < b.y2 && t.y2 >= b.y1) {
                    drawn = true;
                    inside = inside || (t.x1 >= b.x1 && t.x2 < b.x2 && t.y1 >= b.y1 && t.y2 < b.y2);
                }
            EXPECT_TRUE(drawn && inside)
                << "label \"" << label << "\" of button " << b.id << " not inside it";
        }
}

} // namespace screen_test
