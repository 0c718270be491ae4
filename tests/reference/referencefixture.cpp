// The reference screen fixture.
#include "referencefixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "orders/unitcard.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/winmain.h"
#include "support/mapshots.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace reference_test {

namespace fs = std::filesystem;

namespace {

// Holds the texts in the order CatchText receives them. First hands out pointers into this vector,
// so another print or ForgetPrinted leaves those pointers invalid, while Lines returns copies that
// stay good.
std::vector<Printed> gCaught;
std::vector<ReferenceTest::ClickShot> gClicks;
// The mouse hook is a plain function without an object, so it reaches the test through this
// pointer. It is set from the end of SetUp to the start of TearDown.
ReferenceTest* gRunning = nullptr;

void KeepClickShot() {
    // A call that finds the left button up stores nothing, so an index into gClicks counts only
    // the calls that found it down.
    if (gRunning == nullptr || !gLeftButton) return;
    ReferenceTest::ClickShot shot;
    shot.buttons = gRunning->CurrentButtons();
    // Works as an index into gCaught: texts from this position on came after the click, as long as
    // the list has not been cleared since.
    shot.printedBefore = gCaught.size();
    int w = 0, h = 0;
    // Three bytes a pixel, so a 640 x 480 frame takes 921600 bytes. Without a frame the vector
    // stays empty, but the click is still recorded.
    const uint8_t* rgb = LastFrameRgb(&w, &h);
    if (rgb != nullptr) shot.frame.assign(rgb, rgb + 3 * static_cast<size_t>(w) * h);
    gClicks.push_back(shot);
}

// Makes a linked folder of the game data a folder of links to its files, so that a test can put
// files of its own there without writing into the generated data.
void UnlinkFolder(const fs::path& folder) {
    // The target has to be read before the link is removed, as nothing else records it. The
    // removal takes away the link alone and leaves the folder behind it as it was.
    const fs::path source = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const fs::directory_entry& t : fs::directory_iterator(source))
        fs::create_symlink(t.path(), folder / t.path().filename());
}

void WriteOver(const fs::path& path, const void* data, size_t size) {
    std::error_code ignored;
    fs::remove(path, ignored); // a link to generated data is replaced, never written through
    // Binary mode keeps the bytes as given on every platform, which the order-of-battle files
    // need.
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Records one entry for each line that is not blank. The first line starts at x, later ones at
// gLeftMargin, each one font height lower. With a height of 8, "Ab\n\nCd" printed at y 10 gives Ab
// at 10 and Cd at 26: the blank line adds no entry but still moves the position down.
void CatchText(const PaneRec* pane, int x, int y, const uint8_t* colourTable, const char* text) {
    if (text == nullptr || pane == nullptr) return;
    const int h = FontCharHeight(gFont);
    const std::string s = text;
    size_t start = 0;
    int lineX = x, lineY = y;
    // The test is <= so that an empty string, or the rest after a final newline, passes through
    // once as an empty line. The break below ends the loop.
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        const std::string line = s.substr(start, end - start);
        if (line.find_first_not_of(' ') != std::string::npos) {
            // The extent is the ink's: trailing blanks reach nowhere.
            const int w = TextWidth(line.substr(0, line.find_last_not_of(' ') + 1).c_str());
            // The pane's corner turns pane positions into screen positions. The stored line keeps
            // its trailing blanks, so tests can match padded columns exactly, and -1 stands for a
            // missing colour table.
            gCaught.push_back({line, pane->x1 + lineX, pane->y1 + lineY, pane->x1 + lineX + w,
                               pane->y1 + lineY + h, FindPaneIndex(pane),
                               colourTable != nullptr ? colourTable[9] : -1, gFixedPitch != 0});
        }
        if (end == s.size()) break;
        start = end + 1;
        lineX = gLeftMargin;
        lineY += h;
    }
}

// A failed ASSERT here returns from this function only, so callers have to look at HasFatalFailure
// before they go on.
void LoadScreen(int width, int height) {
    gRequestedWidth = width;
    gRequestedHeight = height;
    LayOutScreen();
    CreateScreenWindows();
    ASSERT_EQ(TryLoadGameResources(), 0);
}

} // namespace

void ReferenceTest::SetUp() {
    map_shots::EnterShotsFolder(&folder_, &previous_);
    // Stops here if entering the folder failed, because UnlinkFolder would otherwise delete and
    // create paths below whatever folder_ holds.
    ASSERT_FALSE(HasFatalFailure());
    UnlinkFolder(fs::path(folder_) / "game data" / "text");
    UnlinkFolder(fs::path(folder_) / "game data" / "oobs");
    ResetGameState();
    UseScreenSize(640, 480);
    ASSERT_FALSE(HasFatalFailure());
    SetMainWindowProc(MainWindowProc);
    LoadInputScriptText("");
    // A fixed seed gives each test the same sequence of random numbers.
    SeedRandom(11);
    gCaught.clear();
    // The hooks go in after the screen is loaded, so nothing printed during that work is caught.
    SetTextDrawHook(CatchText);
    gClicks.clear();
    gRunning = this;
    gMouseButtonHook = KeepClickShot;
}

void ReferenceTest::TearDown() {
    // The hooks go before the state they use: KeepClickShot reads gRunning, and this object is
    // destroyed soon after TearDown. The globals below outlive the test and would carry over into
    // the next one.
    gMouseButtonHook = nullptr;
    gRunning = nullptr;
    gClicks.clear();
    SetTextDrawHook(nullptr);
    LoadInputScriptText("");
    SetMainWindowProc(nullptr);
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    gKey = 0;
    ClearClicks();
    gClickPending = 0;
    gFixedPitch = 0;
    gEncyclopaediaOpen = 0;
    gHoverPictureOn = gHoverCardOn = 0;
    gTypeDataX = gTypeDataY = 0;
    ForgetOobFile();
    gCaught.clear();
    map_shots::LeaveShotsFolder(folder_, previous_);
}

// Releases everything made for the old size before loading for the new one. The offsets are read
// last because they belong to the new layout. Texts already caught are kept, with the positions
// they had on the old screen.
void ReferenceTest::UseScreenSize(int width, int height) {
    FreeGameResources();
    ReleaseVxrCache();
    FreeScreenWindows();
    map_shots::ForgetFreedResources();
    LoadScreen(width, height);
    GetCentringOffsets(&dx_, &dy_);
}
void ReferenceTest::Script(const std::string& text) {
    LoadInputScriptText(text.c_str());
}

// Only builds the text; a test joins such pieces and hands them to Script. With offsets of 192 and
// 144, ClickAt(300, 300) gives "click 492 444" followed by the wait.
std::string ReferenceTest::ClickAt(int x, int y) const {
    char line[64];
    std::snprintf(line, sizeof line, "click %d %d\nwait 20\n", x + dx_, y + dy_);
    return line;
}

std::string ReferenceTest::MoveTo(int x, int y) const {
    char line[64];
    std::snprintf(line, sizeof line, "move %d %d\nwait 20\n", x + dx_, y + dy_);
    return line;
}

void ReferenceTest::WriteText(const std::string& name, const std::string& text) const {
    WriteOver(fs::path(folder_) / "game data" / "text" / name, text.data(), text.size());
}

void ReferenceTest::WriteOob(int nation, const std::vector<uint8_t>& bytes) const {
    char name[32];
    // The number is padded to three digits: nation 12 becomes obat012.obf.
    std::snprintf(name, sizeof name, "obat%.3d.obf", nation);
    WriteOver(fs::path(folder_) / "game data" / "oobs" / name, bytes.data(), bytes.size());
}

const std::vector<ReferenceTest::ClickShot>& ReferenceTest::ClickShots() const {
    return gClicks;
}

// Null means either that the click was not recorded or that no button had the id then. The pointer
// leads into gClicks and lasts until that list changes.
const ButtonShot* ReferenceTest::ButtonAtClick(size_t click, int id) const {
    if (click >= gClicks.size()) return nullptr;
    for (const ButtonShot& b : gClicks[click].buttons)
        if (b.id == id) return &b;
    return nullptr;
}

std::vector<Printed> ReferenceTest::Lines(const std::string& words) const {
    // Matches by substring, so an empty string returns every caught text.
    std::vector<Printed> out;
    for (const Printed& p : gCaught)
        if (p.text.find(words) != std::string::npos) out.push_back(p);
    return out;
}

const Printed* ReferenceTest::First(const std::string& words) const {
    for (const Printed& p : gCaught)
        if (p.text.find(words) != std::string::npos) return &p;
    return nullptr;
}

void ReferenceTest::ForgetPrinted() {
    gCaught.clear();
}

void ReferenceTest::ExpectAllTextOnScreen(bool insideLayout) const {
    const int left = insideLayout ? dx_ : 0, top = insideLayout ? dy_ : 0;
    const int right = insideLayout ? dx_ + 640 : gScreenWidth,
              bottom = insideLayout ? dy_ + 480 : gScreenHeight;
    // The right and bottom edges are exclusive, so a text ending at x 640 passes on a screen 640
    // wide.
    for (const Printed& p : gCaught) {
        EXPECT_GE(p.x1, left) << p.text;
        EXPECT_GE(p.y1, top) << p.text;
        EXPECT_LE(p.x2, right) << p.text;
        EXPECT_LE(p.y2, bottom) << p.text;
    }
}

std::vector<ButtonShot> ReferenceTest::CurrentButtons() const {
    std::vector<ButtonShot> out;
    const PaneRec* pane = PaneAt(gMenu.pane);
    const int px = pane != nullptr ? pane->x1 : 0, py = pane != nullptr ? pane->y1 : 0;
    // A negative slot gives an empty list without following gMenu.first. Button places are
    // relative to their pane, hence the added corner.
    for (const ButtonRec* b = gMenu.slot >= 0 ? gMenu.first : nullptr; b != nullptr; b = b->next) {
        const char* tip = FindTooltip(b->id);
        out.push_back(
            {b->id, b->label, px + b->x1, py + b->y1, px + b->x2, py + b->y2, tip != nullptr ? tip : ""});
    }
    return out;
}

const ButtonShot* ReferenceTest::ButtonWith(int id) const {
    // Static so that the returned pointer outlives the call; the next call to ButtonWith replaces
    // the list and invalidates it.
    static std::vector<ButtonShot> kept;
    kept = CurrentButtons();
    for (const ButtonShot& b : kept)
        if (b.id == id) return &b;
    return nullptr;
}

int ReferenceTest::FramePixel(int x, int y) const {
    int w = 0, h = 0;
    const uint8_t* rgb = LastFrameRgb(&w, &h);
    if (rgb == nullptr || x < 0 || y < 0 || x >= w || y >= h) return -1;
    const uint8_t* p = rgb + 3 * (static_cast<size_t>(y) * w + x);
    const uint8_t* palette = CurrentPalette();
    // The search goes upwards, so when two palette entries share a colour the lower index is
    // returned.
    for (int i = 0; i < 256; ++i)
        if (std::memcmp(palette + 3 * i, p, 3) == 0) return i;
    return -1;
}

int ReferenceTest::CountFramePixels(int x1, int y1, int x2, int y2, int colour) const {
    int w = 0, h = 0;
    const uint8_t* rgb = LastFrameRgb(&w, &h);
    if (rgb == nullptr || colour < 0 || colour > 255) return 0;
    const uint8_t* want = CurrentPalette() + 3 * colour;
    int n = 0;
    // The box is clipped to the frame. Colours are compared, not indices, so pixels of another
    // palette entry with the same RGB count too.
    for (int y = y1 < 0 ? 0 : y1; y < y2 && y < h; ++y)
        for (int x = x1 < 0 ? 0 : x1; x < x2 && x < w; ++x)
            if (std::memcmp(rgb + 3 * (static_cast<size_t>(y) * w + x), want, 3) == 0) ++n;
    return n;
}

std::vector<uint8_t> ReferenceTest::FrameBox(int x1, int y1, int x2, int y2) const {
    int w = 0, h = 0;
    const uint8_t* rgb = LastFrameRgb(&w, &h);
    std::vector<uint8_t> out;
    // Pixels outside the frame are written as 0 and not skipped, so the size depends on the box
    // alone (160 x 80 gives 38400 bytes) and two shots of one box line up in CountChanged.
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            for (int k = 0; k < 3; ++k)
                out.push_back(rgb != nullptr && x >= 0 && y >= 0 && x < w && y < h
                                  ? rgb[3 * (static_cast<size_t>(y) * w + x) + k]
                                  : 0);
    return out;
}

int ReferenceTest::CountChanged(const std::vector<uint8_t>& before, int x1, int y1, int x2, int y2) const {
    const std::vector<uint8_t> now = FrameBox(x1, y1, x2, y2);
    int n = 0;
    // Steps a pixel at a time and counts it once however many of its bytes differ. The earlier box
    // must have the same shape; the loop stops at the end of the shorter one.
    for (size_t i = 0; i + 2 < now.size() && i + 2 < before.size(); i += 3)
        n += std::memcmp(&now[i], &before[i], 3) != 0;
    return n;
}

} // namespace reference_test
