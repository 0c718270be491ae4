// Fuzz target for the slot descriptions (.cmt files) and the user campaign names of the file
// lists: any bytes as the description of slot 0 of every kind and as campaign file 0, read and
// shown as the main menu's file pages and the save lists show them. Every description must come
// back zero-terminated within its 200 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "fuzz/fuzzsupport.h"
#include "ui/menus.h"
#include "ui/text.h"

namespace {

const char* const kDescriptions[] = {"saved games/ZkSv000.cmt", "PBEM Games/ZkEml000.cmt", "maps/zkmap00.cmt",
                                     "scenarios/zkscn000.cmt", "Tournaments/ZkTScn000.cmt"};

void ExpectTerminated(const char* text) {
    if (memchr(text, 0, COMMENT_BYTES) == nullptr) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Begin(false, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* path : kDescriptions)
        fuzz::PutFile(path, data, size);
    fuzz::PutFile("campaigns/ucamp000.dat", data, size);
    ReadSaveComment(0, 0);
    ExpectTerminated(gSaveComment);
    ReadSaveComment(0, 1);
    ExpectTerminated(gSaveComment);
    ReadMapComment(0);
    ExpectTerminated(gMapComment);
    ReadScenarioComment(0);
    ExpectTerminated(gScenarioComment);
    ReadTournamentComment(0);
    ExpectTerminated(gTournamentComment);
    // The save list renews an automatic description in place of the one read.
    ReadSaveComment(0, 0);
    const size_t length = std::strlen(gSaveComment);
    if (length > 0 && gSaveComment[length - 1] == AUTO_DESCRIPTION_MARK)
        FormatAutoDescription(gSaveComment, "(S)");
    ExpectTerminated(gSaveComment);
    gCurrentPane = PANE_SCREEN;
    for (int kind = FILE_LIST_SAVED; kind <= FILE_LIST_TOURNAMENT; ++kind) {
        SetActiveMenu(&gMenu);
        OpenMenu(&gMenu, 0, 0, 0, "");
        DrawFileListPage(kind, 0);
        CloseMenu(&gMenu);
    }
    return 0;
}
