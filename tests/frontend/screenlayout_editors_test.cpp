// The layout tour of the editors: the scenario editor's unit, leader and change-unit editors on a
// unit whose names are of the widest letters a name holds, and the map editor with its generator
// from the main menu, each screen's texts, buttons and pictures checked where they land at every
// screen size.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "frontend/changeunit.h"
#include "frontend/frontend.h"
#include "frontend/objectiveeditor.h"
#include "frontend/uniteditor.h"
#include "mapgen/locationsettings.h"
#include "mapgen/locationtables.h"
#include "platform/sys.h"
#include "shell/preferences.h"
#include "screenlayoutfixture.h"
#include "shell/mainmenu.h"
#include "support/layoutcheck.h"
#include "support/objectiverow.h"
#include "support/layouttour.h"
#include "support/oobunits.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "widestnames.h"

namespace {

using layout_tour::TourStep;
using screen_test::ScreenLayout;

constexpr int kNation = 12;
constexpr char kWidestName[] = "WWWWWWWWWWWWWWW";

int gTourUnit = -1; // the unit the editors' tours open

void RunUnitEditor() {
    RunEditUnitScreen(gTourUnit);
}

void RunChangeUnit() {
    ChangeUnitMenu(gTourUnit);
}

void RunBothBattleSummaries() {
    ShowBattleSummary(0);
    ShowBattleSummary(1);
}

// The editors' state for one test: the editor flag on and the toured unit known, both forgotten
// when the test ends.
struct EditorSession {
    EditorSession() { gInEditor = 1; }
    ~EditorSession() {
        gInEditor = 0;
        gTourUnit = -1;
    }
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;
};

// A tank of the editor's first side, it, its leader and its formation's leader named with the
// widest letters.
void AddEditedUnit() {
    gScenario.nation[0] = kNation;
    gScenario.nation[1] = 11;
    gScenario.year = 90;
    gScenario.month = 6;
    ASSERT_NE(LoadOobFile(kNation), nullptr);
    const int f = CreateFormation(0);
    ASSERT_GE(f, 0);
    gForm[f].inUse = 1;
    const int hq = oob_units::AddOobUnit(0, kNation, f, "M1A1 Abrams", 0, 5, 5);
    gTourUnit = oob_units::AddOobUnit(0, kNation, f, "M1A1 Abrams", 1, 6, 5);
    ASSERT_GE(hq, 0);
    ASSERT_GE(gTourUnit, 0);
    for (const int u : {hq, gTourUnit}) {
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", kWidestName);
        gUnit[u].leader = static_cast<int16_t>(u);
        gLeader[u].inUse = 1;
        gLeader[u].unit = static_cast<int16_t>(u);
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "%s", kWidestName);
    }
}

const std::vector<TourStep> kUnitEditor = {
    {"unit editor", "wait 300"},
    {"unit name prompt", "button  Name | text WWWWWWWWWWWWWWW"},
    {"unit editor after the name", "key Enter | wait 300"},
    {"unit leader editor", "button Unit Leader"},
    {"leader name prompt", "button  Name | text WWWWWWWWWWWWWWW"},
    {"unit leader editor after the name", "key Enter | wait 300"},
    {"unit editor after the unit leader", "key Esc | wait 300"},
    {"formation leader editor", "button Formation Leader"},
    {"unit editor after the formation leader", "key Esc | wait 300"},
    {"end of the unit editor", "button Exit", false},
};

TEST_F(ScreenLayout, UnitAndLeaderEditors) {
    const EditorSession session;
    AddEditedUnit();
    if (HasFatalFailure()) return;
    Tour(kUnitEditor, RunUnitEditor, "uniteditor");
}

const std::vector<TourStep> kChangeUnit = {
    {"change-unit editor", "wait 300"},
    {"change-unit editor, infantry", "button Infantry | move 630 470"},
    {"change-unit editor, artillery", "button Artillery | move 630 470"},
    {"change-unit editor, misc", "button Misc | move 630 470"},
    {"change-unit editor, armour", "button Armour | move 630 470"},
    {"end of the change-unit editor", "click 80 410", false},
};

TEST_F(ScreenLayout, ChangeUnitEditor) {
    const EditorSession session;
    AddEditedUnit();
    if (HasFatalFailure()) return;
    Tour(kChangeUnit, RunChangeUnit, "changeunit");
}

// The card of the type under the pointer: its lines are drawn inside the card's box, clear of the
// list of types and the unit list.
TEST_F(ScreenLayout, ChangeUnitCardLinesLieInTheCard) {
    const EditorSession session;
    AddEditedUnit();
    if (HasFatalFailure()) return;
    UseScreenSize(640, 480);
    Script("wait 50\n" + MoveTo(60, 94) + "wait 300\n" + MoveTo(630, 470) + ClickAt(80, 410));
    layout_check::StartLayoutRecording();
    RunChangeUnit();
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    int seen = 0;
    for (const layout_check::DrawItem& item : layout_check::LayoutLog()) {
        if (item.kind != layout_check::ITEM_TEXT) continue;
        if (item.text != "WEAPONS" && item.text.rfind("Speed", 0) != 0 && item.text.rfind("Cost", 0) != 0)
            continue;
        ++seen;
        EXPECT_GE(item.box.x1, 230 + dx) << item.text;
        EXPECT_LE(item.box.x2, 465 + dx) << item.text;
        EXPECT_GE(item.box.y1, 133 + dy) << item.text;
        EXPECT_LE(item.box.y2, 356 + dy) << item.text;
    }
    EXPECT_GE(seen, 3) << "the card was shown";
    layout_check::StopLayoutRecording();
}

const std::vector<TourStep> kMapEditor = {
    {"main menu", "wait 300"},
    {"map editor", "button MAP EDITOR | wait 500"},
    {"MAP GENERATOR", "move 300 200 | key n | wait 300 | key \\ | wait 500"},
    // The field and rough levels take any value up to 999: the most negative shows the widest.
    {"MAP GENERATOR, field level prompt", "id 18"},
    {"MAP GENERATOR, negative field level", "text -32768 | key Enter | wait 300"},
    {"MAP GENERATOR, rough level prompt", "id 17"},
    {"MAP GENERATOR, negative rough level", "text -32768 | key Enter | wait 300"},
    {"map editor after the generator", "key Esc | wait 300"},
    {"main menu after the map editor", "key Esc | wait 300"},
    {"exit sequence", "button EXIT"},
};

TEST_F(ScreenLayout, MapEditorAndGenerator) {
    Tour(kMapEditor, "mapeditor");
}

// Objectives of the highest value on the map, walked to the last objective, stepped by its buttons
// (their tooltips on the help line) and all cleared and set through the prompts.
void RunObjectiveEditorOnSetObjectives() {
    const EditorSession session;
    objective_row::PlaceObjectivesInARow(250);
    gPref[PREF_OBJ_FLAGS] = 1;
    RunObjectiveEditor();
}

const std::vector<TourStep> kObjectiveEditor = {
    {"objective editor", "wait 300"},
    {"objective editor, last objective", "key p | wait 300"},
    {"objective editor, value lowered", "id 12 | wait 300"},
    {"objective editor, value raised", "id 11 | wait 300"},
    {"objective editor, owner changed", "id 13 | wait 300"},
    {"objective editor, clear all prompt", "key c | wait 300"},
    {"objective editor, value prompt", "key n | wait 300"},
    {"objective editor, value typed", "text 250"},
    {"objective editor, owner prompt", "key Enter | wait 300"},
    {"objective editor, owner typed", "text 3"},
    {"objective editor after the prompts", "key Enter | wait 300"},
    {"end of the objective editor", "key q", false},
};

TEST_F(ScreenLayout, ObjectiveEditor) {
    Tour(kObjectiveEditor, RunObjectiveEditorOnSetObjectives, "objeditor");
}

// The widest texts the summary shows: a three-digit location id, the widest real location name
// and the widest nation name on both sides.
const std::vector<TourStep> kBattleSummary = {
    {"battle summary of the first side", "wait 300"},
    {"battle summary of the second side", "wait 3000"},
};

TEST_F(ScreenLayout, BattleSummary) {
    const int widestName = screen_test::WidestLocation(), widestNation = screen_test::WidestNation();
    ScenarioRec& s = gScenario;
    s.location = 230;
    CopyLocationName(s.locationName, gLocationName[widestName]);
    s.nation[0] = static_cast<uint8_t>(widestNation);
    s.nation[1] = static_cast<uint8_t>(widestNation);
    s.month = 12;
    s.year = 105;
    s.mission[0] = MISSION_ASSAULT;
    s.mission[1] = MISSION_DEFEND;
    Tour(kBattleSummary, RunBothBattleSummaries, "battlesummary");
}

} // namespace
