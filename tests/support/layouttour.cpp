// The layout tour's driver: steps scripted one at a time from the frame-present hook.
#include "support/layouttour.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/sys.h"
#include "support/layoutcheck.h"
#include "ui/screen.h"

namespace layout_tour {

namespace {

using layout_check::DrawItem;

// Pumps a step may take before the tour counts it as stuck.
constexpr long kMaxPumpsPerStep = 30000;
// Pumps with the script spent and no frame presented after which the screen counts as waiting.
constexpr long kIdlePumps = 60;

struct TourAbort {};

struct TourState {
    const std::vector<TourStep>* steps = nullptr;
    int pending = -1;   // the step whose action is scripted, -1 before the first
    long pumps = 0;     // since the step was scripted
    long idlePumps = 0; // with the script spent, since the last present
    std::string prefix;
};

TourState* gTour = nullptr;

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The script of one action on the frame as it stands; "" with the reason in error when it cannot be done.
std::string ScriptFor(const std::string& action, const std::vector<DrawItem>& frame, std::string* error) {
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    std::string script;
    std::string rest = action;
    while (!rest.empty()) {
        const size_t bar = rest.find(" | ");
        const std::string one = Trim(rest.substr(0, bar));
        rest = bar == std::string::npos ? std::string() : rest.substr(bar + 3);
        const size_t space = one.find(' ');
        const std::string verb = one.substr(0, space),
                          arg = space == std::string::npos ? "" : one.substr(space + 1);
        if (verb.rfind("button", 0) == 0 || verb == "id") {
            int nth = 1;
            if (verb.size() > 7 && verb[6] == '#') nth = std::atoi(verb.c_str() + 7);
            const bool byId = verb == "id";
            const int id = byId ? std::atoi(arg.c_str()) : 0;
            const DrawItem* found = nullptr;
            // The newest first: a screen's buttons are drawn after what is left of the one before.
            for (auto item = frame.rbegin(); item != frame.rend(); ++item)
                if (item->kind == layout_check::ITEM_BUTTON &&
                    (byId ? item->buttonId == id : item->text == arg) && --nth == 0) {
                    found = &*item;
                    break;
                }
            if (found == nullptr) {
                *error = std::string(byId ? "no button of id " : "no button ") + "\"" + arg +
                         "\" on the frame; its buttons:";
                for (const DrawItem& item : frame)
                    if (item.kind == layout_check::ITEM_BUTTON)
                        *error += " \"" + item.text + "\" " + layout_check::DescribeBox(item.box);
                return "";
            }
            script += "click " + std::to_string((found->box.x1 + found->box.x2) / 2) + " " +
                      std::to_string((found->box.y1 + found->box.y2) / 2) + "\nwait 40\n";
        } else if (verb == "click" || verb == "rclick" || verb == "move") {
            int x = 0, y = 0;
            if (std::sscanf(arg.c_str(), "%d %d", &x, &y) != 2) {
                *error = "bad action \"" + one + "\"";
                return "";
            }
            script += verb + " " + std::to_string(x + dx) + " " + std::to_string(y + dy) + "\nwait 40\n";
        } else if (verb == "key" || verb == "text" || verb == "wait") {
            script += one + "\n";
        } else {
            *error = "bad action \"" + one + "\"";
            return "";
        }
    }
    return script + "wait 150\n";
}

std::string ShotName(int index, const std::string& screen) {
    std::string name = screen;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    char number[8];
    std::snprintf(number, sizeof number, "%02d", index);
    return std::string(number) + "-" + name;
}

// Checks the screen reached when the script is spent and scripts the next step.
void Step(const std::vector<DrawItem>& frame) {
    TourState& t = *gTour;
    const std::vector<TourStep>& steps = *t.steps;
    if (t.pending >= int(steps.size()) || !InputScriptFinished()) return;
    const std::string where = t.pending < 0 ? std::string("the start") : steps[size_t(t.pending)].screen;
    if (t.pending >= 0) {
        const TourStep& step = steps[size_t(t.pending)];
        layout_check::ExpectLayoutHolds(step.screen);
        if (step.shot && !t.prefix.empty() && gScreenWidth == 640 && gScreenHeight == 480) {
            const std::string folder = std::string(ZK_TEST_BIN_DIR) + "/shots/layout";
            std::filesystem::create_directories(folder);
            SaveFramePng((folder + "/" + t.prefix + "-" + ShotName(t.pending, step.screen) + ".png").c_str());
        }
    }
    ++t.pending;
    t.pumps = t.idlePumps = 0;
    if (t.pending >= int(steps.size())) return;
    std::string error;
    const std::string script = ScriptFor(steps[size_t(t.pending)].action, frame, &error);
    if (script.empty()) {
        ADD_FAILURE() << "tour step " << t.pending << " (to " << steps[size_t(t.pending)].screen << ") from "
                      << where << " at " << gScreenWidth << " x " << gScreenHeight << ": " << error;
        throw TourAbort{};
    }
    LoadInputScriptText(script.c_str());
}

void OnFrame(const std::vector<DrawItem>& frame) {
    gTour->idlePumps = 0;
    Step(frame);
}

// A screen that waits for input without presenting frames gets its next step all the same; a step
// that never ends fails the tour.
void OnIdlePump() {
    TourState& t = *gTour;
    const std::vector<TourStep>& steps = *t.steps;
    if (++t.pumps > kMaxPumpsPerStep) {
        ADD_FAILURE() << "the tour is stuck on "
                      << steps[size_t(t.pending < 0 ? 0 : t.pending) % steps.size()].screen << " at "
                      << gScreenWidth << " x " << gScreenHeight;
        throw TourAbort{};
    }
    if (t.pending >= int(steps.size())) return;
    if (++t.idlePumps >= kIdlePumps) {
        t.idlePumps = 0;
        Step(layout_check::LayoutSnapshot());
    }
}

} // namespace

void RunTour(const std::vector<TourStep>& steps, void (*run)(), const std::string& shotPrefix) {
    TourState state;
    state.steps = &steps;
    state.prefix = shotPrefix;
    gTour = &state;
    layout_check::StartLayoutRecording();
    layout_check::SetLayoutFrameHook(OnFrame);
    SetHeadlessIdleHook(OnIdlePump);
    LoadInputScriptText("");
    try {
        run();
    } catch (const TourAbort&) {
    }
    SetHeadlessIdleHook(nullptr);
    EXPECT_GE(state.pending, int(steps.size()) - 1) << "the run ended before the tour did";
    layout_check::StopLayoutRecording();
    gTour = nullptr;
}

} // namespace layout_tour
