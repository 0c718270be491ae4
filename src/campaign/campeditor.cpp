// The campaign editor: the user campaign record edited in place on one screen (name, nation,
// victory levels, core type, and per node the linked scenario, the branch after each result,
// the points and the air strikes), with the scenario list for linking a scenario to a node.
// Linking writes the node's battle file; only SAVE writes the record.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "campaign/campaign.h"
#include "frontend/nationpicker.h"
#include "campaign/usercamp.h"
#include "frontend/usercampfile.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "frontend/slotlists.h"
#include "data/units.h"
#include "ui/resources.h"
#include "platform/files.h"
#include "settings/config.h"
#include "ui/keywait.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr uint8_t kUserCampaign = 3;
constexpr int kRows = 25;
constexpr int kLastPage = USER_CAMP_NODES - kRows; // 974: the last page ends at node 998
constexpr int kNoSelection = -1;

enum : int {
    ID_NAME = 1,
    ID_SAVE = 2,
    ID_EXIT = 3,
    ID_NATION = 4,
    ID_LEVEL = 5, // 5..9: ML, ==, MV, DV, BPR Div
    ID_CORE_TYPE = 10,
    ID_END_CAMPAIGN = 11,
    ID_CLEAR_SELECTION = 12,
    ID_NEXT_NODES = 13,
    ID_PREVIOUS_NODES = 14,
    ID_CANCEL_SELECTION = 15,
    ID_ROW = 100, // 100 + 10 * row + column
    ID_ROW_LAST = ID_ROW + 10 * kRows - 1,
    ID_SCENARIO_FIRST = 500,
    ID_SCENARIO_LAST = 524,
    ID_SCENARIOS_PREVIOUS = 600,
    ID_SCENARIOS_NEXT = 601,
};

// Columns of a node's row.
enum : int {
    COL_NODE = 0,
    COL_SCENARIO = 1,
    COL_BRANCH = 2,
    COL_BUILD = 7,
    COL_SUPPORT = 8,
    COL_FLIGHTS = 9
};

// Lives for one visit to the editor and reaches the drawing code through a void pointer.
// choosingFor decides which of two views is shown: the node table when negative, the scenario list
// otherwise. The campaign data itself is not here but in gUserCamp.
struct EditorState {
    int slot = 0;
    int firstNode = 0;
    // Holds the node's own number, not its row, so a selection survives paging to other nodes.
    int selected = kNoSelection; // a node 0..998 or USER_CAMP_END
    int choosingFor = -1;        // the node whose scenario is being chosen, -1 none
    // Kept when the list closes, so the next choice opens on the page last shown.
    int firstScenario = 0;
};

const char* const kLevelLabels[5] = {"ML Level", "== Level", "MV Level", "DV Level", "BPR Div"};
const char* const kLevelHelp[5] = {
    "Change the score to achieve a MARGINAL LOSS for the campaign",
    "Change the score to achieve a DRAW for the campaign",
    "Change the score to achieve a MARGINAL VICTORY for the campaign",
    "Change the score to achieve a DECISIVE VICTORY for the campaign",
    "Change the VP allocated for remaining buy points (0=ignore)",
};
const char* const kBranchHelp[5] = {
    "Change the scenario link for decisive loss result",
    "Change the scenario link for marginal loss result",
    "Change the scenario link for a draw result",
    "Change the scenario link for a marginal victory result",
    "Change the scenario link for a decisive victory result",
};
const char* const kBranchPrompt[5] = {
    "Node to branch to if decisively beaten : ",
    "Node to branch to on a marginal loss : ",
    "Node to branch to if a draw : ",
    "Node to branch to if a marginal victory : ",
    "Node to branch to if a decisive victory: ",
};
constexpr int kBranchX[5] = {358, 392, 426, 460, 494};
constexpr int kRowY0 = 100;
constexpr int kRowStep = 11;

// Offset of the layout on the screen. DrawEditor fills it at each redraw before it places
// anything, and every coordinate in the editor's drawing code is relative to it.
int Dx, Dy;

void AddText(int id, int x, int y, const char* text, const char* help) {
    // The text goes in as an argument of "%s", not as the format, because campaign and scenario
    // names may contain a percent sign.
    AddTextButtonAt(id, x + Dx, y + Dy, &gMenu, "%s", text);
    if (help != nullptr) SetTooltip(id, "%s", help);
}

// Draws 25 nodes from firstNode on and indexes the record without a check of its own. It relies on
// firstNode staying within 0..kLastPage, which the paging buttons ensure.
void DrawNodeRows(const EditorState& e) {
    const UserCampRec& c = gUserCamp;
    gTextColour = 14;
    PrintTextAt(20 + Dx, 70 + Dy, "Linked Scenario Array for Campaign #%.4d", e.slot);
    // The column heads in two staggered lines, so that the wide ones fit over narrow columns.
    const struct {
        int x, y;
        const char* text;
    } heads[] = {{2, 89, "Node                Scenario Name"},
                 {358, 80, " DL"},
                 {392, 89, " ML"},
                 {418, 80, "<-==+>"},
                 {460, 89, " MV"},
                 {494, 80, " DV"},
                 {528, 89, "Build"},
                 {562, 80, "Support"},
                 {584, 89, "Flights"}};
    for (const auto& h : heads)
        PrintTextAt(h.x + Dx, h.y + Dy, "%s", h.text);
    char text[64];
    for (int row = 0; row < kRows; ++row) {
        const int n = e.firstNode + row;
        const int y = kRowY0 + kRowStep * row;
        // Each row owns ten ids, one per column, which RowPressed takes apart again. Row 3 starts
        // at 130, and its support points are 138.
        const int id = ID_ROW + 10 * row;
        std::snprintf(text, sizeof text, "%.3d", n);
        AddText(id + COL_NODE, 2, y, text, "Select this number, then click on a scenario link to change it");
        // An empty name is what marks a node as having no scenario here; ScenarioCellPressed goes
        // by the same test, not by the linked flag.
        const bool linked = c.scenarioName[n][0] != 0;
        std::snprintf(text, sizeof text, "%.31s", c.scenarioName[n]);
        AddText(id + COL_SCENARIO, 28, y, linked ? text : "-------------- No Scenario --------------",
                "Link a scenario to this spot in the campaign. Press again to delete link.");
        for (int b = 0; b < 5; ++b) {
            std::snprintf(text, sizeof text, "%.4d", c.branch[n][b]);
            AddText(id + COL_BRANCH + b, kBranchX[b], y, text, kBranchHelp[b]);
        }
        std::snprintf(text, sizeof text, "%.5d", static_cast<int>(c.buildPoints[n]));
        AddText(id + COL_BUILD, 528, y, text, "Select this to change buy points for this scenario node");
        std::snprintf(text, sizeof text, "%.5d", static_cast<int>(c.supportPoints[n]));
        AddText(id + COL_SUPPORT, 570, y, text,
                "Select this to change battle support points for this scenario node");
        std::snprintf(text, sizeof text, "%.2d", c.flights[n]);
        AddText(id + COL_FLIGHTS, 614, y, text,
                "Select this to change the air strike number for this scenario node");
    }
    AddText(ID_END_CAMPAIGN, 20, 380, "1000 -> End Campaign",
            "Select this number, then click on a scenario link to end the campaign at that point");
    if (e.selected != kNoSelection) {
        std::snprintf(text, sizeof text, "Clear Selection (%d)", e.selected);
        AddText(ID_CLEAR_SELECTION, 200, 380, text, "Clear selection ");
    }
    AddText(ID_NEXT_NODES, 540, 380, "NEXT", "-> To next page of scenario nodes");
    // Offered only when there is an earlier page. NEXT is shown even on the last page, where
    // pressing it leaves the page unchanged.
    if (e.firstNode > 0)
        AddText(ID_PREVIOUS_NODES, 460, 380, "PREVIOUS", "<- To previous page of scenario nodes");
}

// Called back by RunScreenFrame to build the whole screen from the state and the record. It also
// writes to the record, so it is more than a view: the default name and the node count are set
// here.
void DrawEditor(void* context) {
    const EditorState& e = *static_cast<const EditorState*>(context);
    UserCampRec& c = gUserCamp;
    // The default goes into the record itself, so a later SAVE stores it. Code that recognises a
    // new campaign by its empty name must therefore run before the first draw.
    if (c.name[0] == 0) std::snprintf(c.name, sizeof c.name, "%s", "A Campaign With No Name");
    // Recounted at each draw. As the loop redraws after each control it handles, the count is up
    // to date with the links before SAVE can be pressed.
    c.nodeCount = static_cast<int16_t>(CountLinkedNodes(c));
    SetStandardRegions(&Dx, &Dy);
    OpenFullScreenMenu("BIGLCD7.SHP");
    AddButton(&gMenu, ID_NATION, 596 + Dx, 2 + Dy, gCurrentShape, GetNationEmblemFrame(c.nation, 1), "%s",
              "");
    SetTooltip(ID_NATION, "Pick a nation for this campaign, currently %s", NationName(c.nation));
    // The table and its controls are added only while no scenario is being chosen; the list
    // replaces them with its own page and a cancel button.
    if (e.choosingFor < 0) {
        AddText(ID_NAME, 20, 26, c.name, "Name the campaign");
        AddText(ID_SAVE, 470, 26, "SAVE", "Save the campaign data");
        AddText(ID_EXIT, 530, 26, "EXIT", "Exit the campaign editor");
        gTextColour = 14;
        PrintTextAt(20 + Dx, 40 + Dy, "%s", "Victory Conditions:");
        char text[16];
        for (int k = 0; k < 5; ++k) {
            gTextColour = 14;
            PrintTextAt(120 + 100 * k + Dx, 50 + Dy, "%s", kLevelLabels[k]);
            std::snprintf(text, sizeof text, "%.4d", c.levels[k]);
            AddText(ID_LEVEL + k, 188 + 100 * k, 50, text, kLevelHelp[k]);
        }
        gTextColour = 14;
        PrintTextAt(20 + Dx, 62 + Dy, "%s", "Campaign Type:");
        AddText(ID_CORE_TYPE, 136, 62, c.coreType == UCAMP_FIXED_CORE ? "FIXED Core" : "OPEN Core",
                "Change the Campaign to a 'Fixed Core' or 'Open Core' Campaign");
        DrawNodeRows(e);
    } else {
        DrawScenarioListPage(e.firstScenario);
        AddText(ID_CANCEL_SELECTION, 240, 380, "CANCEL scenario selection",
                "<- To previous page of scenario nodes");
    }
    gTextColour = 10;
    RefreshScreen();
}

// A number typed in the help line (at most 31 characters); false on Esc.
bool TypeNumber(const char* prompt, long* value) {
    char text[32] = "";
    ClearPaneRect(PANE_HELP_LINE, 0, 0, 640, 20);
    if (!PromptText(PANE_HELP_LINE, text, prompt, 1, sizeof text, 2, 2)) return false;
    *value = ParseNumber(text);
    return true;
}

// A typed number as the unsigned 16-bit value of its 16-bit form, at most the limit.
uint16_t UnsignedAtMost(long v, uint16_t limit) {
    // The value is first held to the signed 16-bit range, then read as unsigned. 70000 becomes
    // 32767 before the limit applies, while -1 becomes 65535 and so yields the limit itself, not
    // 0.
    const auto narrow = static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768L, 32767L)));
    return std::min(narrow, limit);
}

void ShowPopup(const char* text, uint32_t waitMs) {
    ShowFilePopup(120, 520, text, waitMs);
    // Clicks made while the message was up are dropped, so that they do not press a control of the
    // editor behind it.
    ClearClicks();
}

// Links scenario slot s to node n: the scenario is loaded and written as the node's battle file,
// and the node takes its date, nations, missions and map settings.
void LinkScenario(EditorState& e, int s) {
    // The record is changed only after the scenario has been read and the battle file written.
    // Either failure returns with choosingFor still set, which leaves the list open for another
    // pick.
    const int n = e.choosingFor;
    if (ReadGameFile(GAMEFILE_SCENARIO, s, 0, nullptr) != 1) {
        ShowPopup("Error: Unable to load this scenario file", 1000);
        return;
    }
    ReadScenarioComment(s);
    // Set between the read and the write: the read replaces gScenario, and the battle file must
    // carry the number of the campaign it now belongs to.
    gScenario.userCampNumber = static_cast<int16_t>(e.slot);
    MakeGameFolder("campaigns");
    if (WriteGameFile(GAMEFILE_CAMPAIGN, e.slot, n, nullptr) != 1) {
        ShowPopup("Error: Unable to save this campaign link", 1000);
        return;
    }
    UserCampRec& c = gUserCamp;
    const ScenarioRec& h = gScenario;
    c.nodeEnemyNation[n] = h.nation[1];
    c.nodeLength[n] = h.length;
    c.nodeMissions[n][0] = h.mission[0];
    c.nodeMissions[n][1] = h.mission[1];
    // The river and beach settings are globals outside the scenario record, so they are copied
    // here while they still belong to the scenario just loaded.
    c.nodeWideRiver[n] = gWideRiver;
    c.nodeBeach[n] = gBeach;
    c.nodeVisibility[n] = h.visibility;
    c.linked[n] = 1;
    c.nodeMonth[n] = h.month;
    c.nodeYear[n] = h.year;
    std::snprintf(c.scenarioName[n], sizeof c.scenarioName[n], "%.31s", gScenarioComment);
    c.nodeDeployLine[n][0] = h.userCampValues[0];
    c.nodeDeployLine[n][1] = h.userCampValues[1];
    char text[64];
    // Slot 7 and node 42 give C007s042.dat.
    std::snprintf(text, sizeof text, "Scenario saved as : C%.3ds%.3d.dat", e.slot, n);
    ShowPopup(text, 1000);
    e.choosingFor = -1;
}

// The scenario name of a node: choose a scenario for an empty node; for a linked one clear it
// (C) or choose another (R).
void ScenarioCellPressed(EditorState& e, int n) {
    UserCampRec& c = gUserCamp;
    if (c.scenarioName[n][0] == 0) {
        e.choosingFor = n;
        return;
    }
    ClearPaneRect(PANE_HELP_LINE, 0, 0, 640, 20);
    // The question is printed straight into the help line, so the current pane is switched for the
    // print and put back before the refresh.
    const int pane = gCurrentPane;
    gCurrentPane = PANE_HELP_LINE;
    gTextColour = 14;
    PrintTextAt(2, 2, "%s", "Clear or Replace this scenario? (C/R) ");
    gCurrentPane = pane;
    RefreshScreen();
    WaitForKeyOrClick();
    // Only the low byte is compared. A click, or a key other than C or R, falls through both tests
    // and leaves the node as it was.
    const int key = gKey & 0xFF;
    // Emptied so that the answer is not taken for a new key press by the next screen frame.
    gKey = 0;
    if (key == 'c' || key == 'C') {
        // Clearing resets the name, the linked flag and the five branches. Points, air strikes and
        // the settings copied by LinkScenario stay in the record, and the node's battle file is
        // not touched here.
        c.scenarioName[n][0] = 0;
        c.linked[n] = 0;
        for (int b = 0; b < 5; ++b)
            c.branch[n][b] = 0;
    } else if (key == 'r' || key == 'R') {
        e.choosingFor = n;
    }
}

void RowPressed(EditorState& e, int id) {
    // Undoes the numbering of DrawNodeRows. Id 237 is row 13, column 7; with firstNode 50 that
    // means the build points of node 63.
    const int row = (id - ID_ROW) / 10;
    const int col = (id - ID_ROW) % 10;
    const int n = e.firstNode + row;
    UserCampRec& c = gUserCamp;
    long v = 0;
    if (col == COL_NODE) {
        e.selected = n;
    } else if (col == COL_SCENARIO) {
        ScenarioCellPressed(e, n);
    } else if (col >= COL_BRANCH && col < COL_BRANCH + 5) {
        const int b = col - COL_BRANCH;
        // A selected node is written without a prompt and stays selected, so it can be put into
        // several branch cells in turn. A number is asked for only when nothing is selected.
        if (e.selected != kNoSelection) {
            c.branch[n][b] = static_cast<int16_t>(e.selected);
        } else if (TypeNumber(kBranchPrompt[b], &v)) {
            c.branch[n][b] = static_cast<int16_t>(UnsignedAtMost(v, USER_CAMP_END));
        }
    } else if (col == COL_BUILD || col == COL_SUPPORT) {
        const char* prompt = col == COL_BUILD ? "Amount of buy points (0-> game default) : "
                                              : "Amount of support troop buy points (0-> game default) : ";
        if (TypeNumber(prompt, &v)) {
            // Both point columns share this path and limit. Negative amounts are accepted down to
            // -UCAMP_MAX_POINTS, and Esc leaves the old value.
            const auto points = static_cast<int32_t>(
                std::clamp(v, -static_cast<long>(UCAMP_MAX_POINTS), static_cast<long>(UCAMP_MAX_POINTS)));
            (col == COL_BUILD ? c.buildPoints : c.supportPoints)[n] = points;
        }
    } else if (col == COL_FLIGHTS) {
        if (TypeNumber("Amount of air strikes (-1[=use preferences value] or 0[=none] to 50) : ", &v))
            c.flights[n] = static_cast<int16_t>(std::clamp(v, -1L, static_cast<long>(UCAMP_MAX_FLIGHTS)));
    }
}

// One control of the screen; false when the screen closes.
bool HandleControl(EditorState& e, int id) {
    // Changes the state or the record for one control and leaves the drawing to the next frame. An
    // id that matches no branch, or that belongs to the view not shown, does nothing and keeps the
    // screen open.
    UserCampRec& c = gUserCamp;
    long v = 0;
    if (id == ID_EXIT || id == ID_ESCAPE) return false;
    if (id == ID_NATION) {
        // Linking a scenario loads it over gScenario and with it the nation there, so the
        // campaign's own nation is put back before the picker opens.
        gScenario.nation[0] = c.nation;
        c.nation = static_cast<uint8_t>(PlayerNationalityScreen(0));
    } else if (id == ID_NAME) {
        char text[32] = "";
        ClearPaneRect(PANE_HELP_LINE, 0, 0, 640, 20);
        if (PromptText(PANE_HELP_LINE, text, "Input Campaign Name  : ", 1, sizeof text, 2, 2))
            std::snprintf(c.name, sizeof c.name, "%.31s", text);
    } else if (id >= ID_LEVEL && id < ID_LEVEL + 5) {
        // The first four values are victory scores; the fifth is the divisor for unspent buy
        // points, with its own prompt and limit.
        const int k = id - ID_LEVEL;
        const char* prompt = k < 4 ? "Enter new victory score : "
                                   : "Enter new divisor (1000-> 1 VP added per 1000 buy points left) : ";
        if (TypeNumber(prompt, &v))
            c.levels[k] = UnsignedAtMost(v, k < 4 ? UCAMP_MAX_LEVEL : UCAMP_MAX_DIVISOR);
    } else if (id == ID_CORE_TYPE) {
        c.coreType = static_cast<int16_t>(c.coreType == UCAMP_FIXED_CORE ? 0 : UCAMP_FIXED_CORE);
    } else if (id == ID_END_CAMPAIGN) {
        e.selected = USER_CAMP_END;
    } else if (id == ID_CLEAR_SELECTION) {
        e.selected = kNoSelection;
    } else if (id == ID_NEXT_NODES) {
        // Pages move by 25 but stop at 974, so the last step is shorter: 950 goes to 974. Going
        // back from there gives 949, 924 and so on down to 24, then 0.
        e.firstNode = std::min(e.firstNode + kRows, kLastPage);
    } else if (id == ID_PREVIOUS_NODES) {
        e.firstNode = std::max(e.firstNode - kRows, 0);
    } else if (id >= ID_ROW && id <= ID_ROW_LAST && e.choosingFor < 0) {
        RowPressed(e, id);
    } else if (id >= ID_SCENARIO_FIRST && id <= ID_SCENARIO_LAST && e.choosingFor >= 0) {
        // The button's place on the page is added to the page's first slot: id 503 with
        // firstScenario 50 links scenario 53.
        LinkScenario(e, e.firstScenario + id - ID_SCENARIO_FIRST);
    } else if (id == ID_SCENARIOS_PREVIOUS) {
        e.firstScenario = std::max(e.firstScenario - kRows, 0);
    } else if (id == ID_SCENARIOS_NEXT) {
        // 975 is the last page start, showing slots 975 to 999.
        e.firstScenario = std::min(e.firstScenario + kRows, 975);
    } else if (id == ID_CANCEL_SELECTION) {
        e.choosingFor = -1;
    } else if (id == ID_SAVE) {
        // Only a result of 1 counts as saved. After either outcome the editor stays open with the
        // record unchanged.
        if (SaveUserCampaign(e.slot) == 1) {
            char text[48];
            std::snprintf(text, sizeof text, "Campaign saved in slot %d", e.slot);
            ShowPopup(text, 1000);
        } else {
            ShowPopup("FAILED TO SAVE! (press a key to continue)", 0);
        }
        e.choosingFor = -1;
    }
    return true;
}

} // namespace

void DrawScenarioListPage(int first) {
    DrawFileListPage(FILE_LIST_SCENARIO, std::clamp(first, 0, 975));
}

void CampaignEditorScreen(int slot) {
    EditorState e;
    e.slot = ClampUserCampSlot(slot);
    // A file the reader refuses (its message shown) opens as a new campaign.
    if (!ReadUserCampaign(e.slot, 1)) gUserCamp = UserCampRec{};
    // This and the button style are shared by the other screens, so both are set back after the
    // loop. A new way out of this function must pass through that code too.
    gMinButtonWidth = 0;
    // Plain proportional text buttons without bevels: 25 rows of ten cells fit the screen.
    const ButtonStyleRec keptStyle = gButtonStyle;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    ReadGameSettings();
    UserCampRec& c = gUserCamp;
    // An empty name means a new campaign. It takes the current scenario's nation and gives node 0
    // its starting points of 1000 and 100. This has to come before the loop, since the first draw
    // fills in a name.
    if (c.name[0] == 0) {
        c.nation = gScenario.nation[0];
        c.buildPoints[0] = 1000;
        c.supportPoints[0] = 100;
    }
    gScenario.nation[0] = c.nation;
    gScenario.difficulty = 0;
    // The scenario and the campaign globals are pointed at this slot before any control can read
    // or write a file.
    gScenario.userCampNumber = static_cast<int16_t>(e.slot);
    gCampNum = kUserCampaign;
    gUsrCampNum = static_cast<int16_t>(e.slot);
    ClearClicks();
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawEditor, &e);
        // No control was used in this frame, so the key is left alone and nothing is redrawn on
        // its account.
        if (id <= 0) continue;
        // Cleared before the control is handled, because some controls wait for a key of their
        // own, such as the C or R question.
        gKey = 0;
        if (!HandleControl(e, id)) break;
        redraw = true;
    }
    CloseMenu(&gMenu);
    ClearClicks();
    ClearActiveMenus();
    // A fixed 120, not the width found on entry; only the button style comes back from a kept
    // copy.
    gMinButtonWidth = 120;
    gButtonStyle = keptStyle;
    gCurrentPane = PANE_SCREEN;
}
