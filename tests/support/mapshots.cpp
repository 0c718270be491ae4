// The game folder, screen and PNG writing of the map view picture tests.
#include "support/mapshots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "shell/winmain.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace map_shots {

namespace fs = std::filesystem;

namespace {

// Gives a picture test its own working directory and a loaded 1024 x 768 screen, then measures or
// saves what was drawn. Entering links the generated data folders, lays out the screen and loads
// the resources; leaving frees them, clears the global pointers to them and deletes the folder.
// Between the two, one check reads palette indices from the drawing window, while the PNG writer
// reads RGB bytes from the last presented frame, so a frame must have been presented before it is
// called.
void EnterFolder(std::string* folder, std::string* previous) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    *previous = cwd;
    char pattern[] = "/tmp/zkshotsXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    *folder = pattern;
    // A game folder of its own: the generated folders linked in, so that the preferences the
    // loading writes stay here.
    const fs::path source = fs::path(ZK_TEST_GAME_DIR) / "game data";
    // Tested first because directory_iterator throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(source));
    fs::create_directories(fs::path(*folder) / "game data");
    // Directories become links; plain files lying directly in the source folder are not carried
    // over.
    for (const fs::directory_entry& e : fs::directory_iterator(source))
        if (e.is_directory())
            fs::create_directory_symlink(e.path(), fs::path(*folder) / "game data" / e.path().filename());
    ASSERT_EQ(0, chdir(folder->c_str()));
}

} // namespace

void EnterShotsFolder(std::string* folder, std::string* previous) {
    EnterFolder(folder, previous);
    // An ASSERT inside the helper ends the helper alone, so its failure has to be asked for here
    // before going on.
    if (::testing::Test::HasFatalFailure()) return;
    TakeProgramFolder();
    SetHeadlessMode(1);
    gFullScreen = 0;
    gBigScreenMode = 0;
    gRequestedWidth = 1024;
    gRequestedHeight = 768;
    LayOutScreen();
    CreateScreenWindows();
    ASSERT_EQ(TryLoadGameResources(), 0);
    gDisplayOn = 1;
    gScreenUpdateHook = nullptr;
    gShowSmoke = 1;
    gShowUnitLabels = 0;
    gHideWrecks = 0;
    gCursorHidden = 1;
}

void ForgetFreedResources() {
    gFont = nullptr;
    for (uint8_t** p : {&gFontFile1, &gFontFile2, &gTextFont, &gDefaultFont, &gZkFont1, &gZkFont6, &gZkFont7,
                        &gZkFont8, &gZkFont9, &gActionMenuShape, &gMenuButtonShape1, &gMenuButtonShape2,
                        &gMenuButtonShape3, &gPzbutShape, &gMbmuzShape})
        *p = nullptr;
    // These two are arrays of pointers, so sizeof covers the whole table and one memset nulls its
    // entries.
    std::memset(gIconShape, 0, sizeof gIconShape);
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
}

void LeaveShotsFolder(const std::string& folder, const std::string& previous) {
    FreeGameResources();
    ReleaseVxrCache();
    // The cache's shapes went with the arena: the next test's loading must not find them.
    std::memset(gIconShape, 0, sizeof gIconShape);
    std::memset(gTerrainShape, 0, sizeof gTerrainShape);
    FreeScreenWindows();
    ForgetFreedResources();
    ResetGameState();
    if (!previous.empty()) {
        EXPECT_EQ(0, chdir(previous.c_str()));
    }
    std::error_code ignored;
    // remove_all deletes symbolic links without following them, so the generated data behind the
    // links survives.
    if (!folder.empty()) fs::remove_all(folder, ignored);
}

// The backdrop is a palette index, compared with the window's one byte per pixel.
int CountPixelsOutsideMapPane(int backdrop) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    const uint8_t* pixels = GfxWindowPixels(gDrawWindow);
    int outside = 0;
    for (int y = 0; y < gScreenHeight; ++y)
        for (int x = 0; x < gScreenWidth; ++x) {
            // Both corners belong to the pane: with x1 = 0 and x2 = 9, columns 0 to 9 are inside.
            const bool in = x >= pane->x1 && x <= pane->x2 && y >= pane->y1 && y <= pane->y2;
            if (!in && pixels[static_cast<size_t>(y) * gScreenWidth + x] != backdrop) ++outside;
        }
    return outside;
}

// Returns -1 when there is no pane, no frame, or a frame whose width differs from the screen's,
// since pane coordinates are screen pixels.
int WriteMapPanePng(const char* path) {
    const PaneRec* pane = PaneAt(PANE_MAP);
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    if (pane == nullptr || rgb == nullptr || width != gScreenWidth) return -1;
    // The corners are inclusive, hence the + 1: x1 = 10 and x2 = 19 give a width of 10.
    const int w = pane->x2 - pane->x1 + 1, h = pane->y2 - pane->y1 + 1;
    std::vector<uint8_t> crop(static_cast<size_t>(w) * h * 3);
    // Rows are copied one at a time because the frame's rows are longer than the crop's. In a
    // frame 1024 wide, a pane at x1 = 4, y1 = 20 starts at byte (20 * 1024 + 4) * 3 = 61452.
    for (int y = 0; y < h; ++y)
        std::memcpy(&crop[static_cast<size_t>(y) * w * 3],
                    &rgb[(static_cast<size_t>(pane->y1 + y) * width + pane->x1) * 3],
                    static_cast<size_t>(w) * 3);
    return WritePngRgb(path, crop.data(), w, h);
}

} // namespace map_shots
