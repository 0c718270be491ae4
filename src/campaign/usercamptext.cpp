// The text pages of a user campaign: a node's intro before its battle and the page of each
// battle result after it, written by the campaign's author, with the general result texts when
// a campaign has none of its own.
#include <algorithm>
#include <cstdio>

#include "campaign/usercamp.h"
#include "frontend/briefings.h"
#include "data/arena.h"
#include "ui/datafiles.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "settings/cursors.h"
#include "ui/menus.h"

namespace {

constexpr const char* kLetters[6] = {"a", "b", "c", "d", "e", "i"};
constexpr const char* kFallbacks[5] = {"scenarios/scendd.txt", "scenarios/scenmd.txt",
                                       "scenarios/scendrw.txt", "scenarios/scenmv.txt",
                                       "scenarios/scendv.txt"};

} // namespace

void UserCampaignTextPath(char* out, int size, int slot, int node, int kind) {
    std::snprintf(out, static_cast<size_t>(size), "campaigns/U%.3d%s%.3d.txt", slot,
                  kLetters[std::clamp(kind, 0, 5)], node);
}

int ShowUserCampaignText(int slot, int node, int kind, const char* label, int exitAllowed) {
    kind = std::clamp(kind, 0, static_cast<int>(UCAMP_PAGE_INTRO));
    StopPaletteCycling();
    CloseMenu(&gMenu);
    char path[64];
    UserCampaignTextPath(path, sizeof path, slot, node, kind);
    if (GetDataFileSize(path) < 1) {
        if (kind == UCAMP_PAGE_INTRO) return 1;
        std::snprintf(path, sizeof path, "%s", kFallbacks[kind]);
        if (GetDataFileSize(path) < 1) return 1;
    }
    SetMouseCursor(nullptr, CURSOR_ARROW);
    uint8_t* buttons = LoadGraphicsFile("mbtopen.shp");
    TextPages t{path, 11, {40, 40, 580, 400}, 294, 422, label != nullptr ? label : "", exitAllowed != 0,
                false};
    t.buttonShape = buttons;
    t.arrowX = 540;
    t.arrowY = 415;
    t.arrowMarks = false;
    t.escapeEnds = true;
    const int answer = RunTextPages(t);
    CloseMenu(&gMenu);
    if (buttons != nullptr) FreeToArena(buttons);
    if (!exitAllowed) return 1;
    return answer < 0 ? 1 : answer;
}
