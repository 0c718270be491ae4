// The headless map screen of the screen tests.
#include "support/mapscreenfixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "view/mapview.h"
#include "view/overview.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "flow/ordersphase.h"
#include "settings/config.h"
#include "support/toolkitfixture.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace map_screen_test {

// Moves the process into a fresh temporary directory, writes two generated shape files there, and
// then brings up the arena, a button shape and the screen windows in that order. The two functions
// are a pair: the strings filled on entry tell the leaving call where to return and what to
// delete. The screen itself lives in globals, so tests share it and have to run one after another.
void EnterMapScreenFolder(const char* pattern, std::string* folder, std::string* previous) {
    char cwd[4096];
    // A failed ASSERT returns from this function alone, so the caller carries on unless it checks
    // for a fatal failure.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    *previous = cwd;
    // mkdtemp overwrites the X characters in place, so it needs a writable copy that includes the
    // terminating zero.
    std::vector<char> name(pattern, pattern + std::strlen(pattern) + 1);
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    *folder = name.data();
    ASSERT_EQ(0, chdir(folder->c_str()));
    toolkit_test::WriteFile("game data/graphics/newbut.shp", toolkit_test::MakeShapeFile(1086, 16, 16, 20));
    toolkit_test::WriteFile("game data/graphics/menubut1.shp", toolkit_test::MakeShapeFile(30, 90, 14, 60));
    ASSERT_TRUE(InitArena(8000000));
    gMenuButtonShape1 = LoadGraphicsFile("menubut1.shp");
    // No fonts here: a font another test left behind lived in an arena that is gone.
    gFont = nullptr;
    for (uint8_t** font : {&gFontFile1, &gFontFile2, &gTextFont, &gDefaultFont, &gZkFont6, &gZkFont1,
                           &gZkFont7, &gZkFont8, &gZkFont9})
        *font = nullptr;
    gFullScreen = 0;
    gBigScreenMode = 0;
    gWorkAreaWidth = gWorkAreaHeight = 0;
    gRequestedWidth = 640;
    gRequestedHeight = 480;
    LayOutScreen();
    CreateScreenWindows();
    SetZoomLevel(ZOOM_DEFAULT);
    gOverviewDisabled = 0;
    gScreenUpdateHook = nullptr;
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    ResetOrdersState();
}

void LeaveMapScreenFolder(const std::string& folder, const std::string& previous) {
    ClearActiveMenus();
    gMenu = MenuRec{};
    ClearTooltips();
    ResetOrdersState();
    // These are cleared before the arena is released, so no global keeps pointing into freed
    // memory.
    gMenuButtonShape1 = nullptr;
    gCurrentShape = nullptr;
    gCurrentShapeName[0] = 0;
    FreeScreenWindows();
    ReleaseVxrCache();
    ReleaseArena();
    // An empty string means that entering failed before the old folder was known.
    if (!previous.empty()) {
        EXPECT_EQ(0, chdir(previous.c_str()));
    }
    // With an error_code, remove_all reports trouble instead of throwing, so a failed clean-up
    // does not end the test program.
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

} // namespace map_screen_test
