// Blocks shared by the new-battle set-up screen and the scenario editor's set-up screen.
#include "frontend/setupwidgets.h"

#include <cstdio>

#include "data/gamestate.h"
#include "data/units.h"
#include "frontend/flaggrid.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Draws option blocks on the screen pane, adds their buttons and hot spots to gMenu, and holds the
// small rules by which a press changes gScenario. The caller must have opened the menu and
// selected the shape file first, because the blocks take their frames from gCurrentShape. Values
// and tooltips are formatted while drawing, so a change made through SetSetupMission or
// StepSetupVisibility shows only after the screen is drawn again. The table kMissionPairs ties a
// mission state to both sides' missions, its heading and its tooltip.
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

struct MissionPairRec {
    uint8_t side0, side1;
    const char* heading;
    const char* verb; // "Assaults", "Advances vs", or null for the meeting engagement
    bool player2Acts; // the tooltip names side 1's nation first
};

// The index is the mission state, so the order is fixed: AddSetupMission derives the picture frame
// (index + 1) and the hot spot id (170 + index) from it, and SETUP_MISSION_MEETING must stay at
// index 2.
constexpr MissionPairRec kMissionPairs[SETUP_MISSION_STATES] = {
    {MISSION_DEFEND, MISSION_ASSAULT, "PLAYER 2 ASSAULTS PLAYER 1", "Assaults", true},
    {MISSION_DELAY, MISSION_ADVANCE, "PLAYER 2 ADVANCES", "Advances vs", true},
    {MISSION_ADVANCE, MISSION_ADVANCE, "MEETING ENGAGEMENT", nullptr, false},
    {MISSION_ADVANCE, MISSION_DELAY, "PLAYER 1 ADVANCES", "Advances vs", false},
    {MISSION_ASSAULT, MISSION_DEFEND, "PLAYER 1 ASSAULTS PLAYER 2", "Assaults", false},
};

const char* Nation(int side) {
    return NationName(gScenario.nation[side]);
}

} // namespace

void PrintSetupLabel(int x, int y, int colour, const char* text) {
    gTextColour = static_cast<uint8_t>(colour);
    PrintTextAt(x, y, "%s", text);
}

// A state outside 0..4 leaves both missions as they were.
void SetSetupMission(int state) {
    if (state < 0 || state >= SETUP_MISSION_STATES) return;
    gScenario.mission[0] = kMissionPairs[state].side0;
    gScenario.mission[1] = kMissionPairs[state].side1;
}

// The order of the sides counts: defend against assault is state 0, assault against defend is
// state 4. A pair such as defend against defend gives -1, which AddSetupMission accepts.
int SetupMissionStateOf(int mission0, int mission1) {
    for (int k = 0; k < SETUP_MISSION_STATES; ++k)
        if (kMissionPairs[k].side0 == mission0 && kMissionPairs[k].side1 == mission1) return k;
    return -1;
}

void AddSetupMission(int state, const MissionSpotsRec& spots) {
    // An unknown state is only drawn as the meeting engagement; gScenario.mission is not changed.
    if (state < 0 || state >= SETUP_MISSION_STATES) state = SETUP_MISSION_MEETING;
    const MissionPairRec& m = kMissionPairs[state];
    gTextColour = 11;
    PrintTextCentred(225, 251, 411, 261, "%s", m.heading);
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, state + 1, 233, 268);
    // All five spots are added whatever the state is, so the player can go straight from one
    // mission to another. For state 0 the tooltip starts with side 1's nation, since that side
    // assaults.
    for (int k = 0; k < SETUP_MISSION_STATES; ++k) {
        const int id = SETUP_MISSION_FIRST_ID + k;
        AddHotSpot(&gMenu, id, spots.x1[k], spots.top, spots.x2[k], spots.bottom);
        const MissionPairRec& p = kMissionPairs[k];
        if (p.verb == nullptr)
            SetTooltip(id, "Meeting Engagement between %s and %s", Nation(0), Nation(1));
        else
            SetTooltip(id, "%s %s %s", Nation(p.player2Acts ? 1 : 0), p.verb, Nation(p.player2Acts ? 0 : 1));
    }
}

void PrintValueInBox(int boxFrame, int boxX, int textLeft, int textTop, int textRight, int textBottom,
                     const char* value) {
    // The value stays inside its box, clear of the arrows: a value too wide for it centred as laid
    // out takes the small font, and one still too wide is centred on the box itself.
    const int boxWidth = (int)(ShapeFrameSize(gCurrentShape, boxFrame) >> 16);
    const int left = boxX + 2, right = boxX + boxWidth - 3;
    // Measures with the font selected at the time of the call, so the second call below tests the
    // small font. In the visibility block (text 292 to 322, box at 293) a value 12 wide starts at
    // 301 and ends at 312, which needs a box at least 22 wide. A frame without width counts as
    // fitting.
    const auto fits = [&] {
        const int width = TextWidth(value), x = (textLeft + textRight - width) / 2;
        return boxWidth <= 0 || (x >= left && x + width - 1 <= right);
    };
    const uint8_t* keptFont = gFont;
    if (!fits() && gFontFile1 != nullptr) SelectFont(gFontFile1);
    if (fits())
        PrintTextCentred(textLeft, textTop, textRight, textBottom, "%s", value);
    else
        PrintTextCentred(left, textTop, right + 1, textBottom, "%s", value);
    // The small font must not carry over into whatever the caller prints next.
    SelectFont(keptFont);
}

void AddStepperBlock(const StepperBlockRec& b, const char* value, const char* upTip, const char* downTip) {
    PrintSetupLabel(b.labelX, b.labelY, 11, b.label);
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, b.boxFrame, b.boxX, b.boxY);
    gTextColour = 13;
    // Centred on the box's own rows, so that a descender keeps clear of its lower edge.
    const int boxBottom = b.boxY + (int)(ShapeFrameSize(gCurrentShape, b.boxFrame) & 0xFFFF) - 1;
    PrintValueInBox(b.boxFrame, b.boxX, b.textLeft, b.boxY, b.textRight, boxBottom, value);
    AddButton(&gMenu, b.upId, b.arrowX, b.arrowY, gCurrentShape, 275, "%s", "");
    AddButton(&gMenu, b.downId, b.arrowX, b.arrowY + 12, gCurrentShape, 280, "%s", "");
    SetTooltip(b.upId, "%s", upTip);
    SetTooltip(b.downId, "%s", downTip);
}

void AddSetupVisibility() {
    const int v = gScenario.visibility;
    char value[8], up[TOOLTIP_TEXT_SIZE], down[TOOLTIP_TEXT_SIZE];
    snprintf(value, sizeof value, "%d", v);
    snprintf(up, sizeof up, "visibility is %d, press to increase", v);
    snprintf(down, sizeof down, "visibility is %d, press to decrease", v);
    AddStepperBlock({292, 300, "VISIBILITY", 274, 293, 310, 292, 322, SETUP_VISIBILITY_UP_ID,
                     SETUP_VISIBILITY_DOWN_ID, 324, 312},
                    value, up, down);
}

// Stops at both ends and does not wrap, so the byte never steps down to 0. A value already above
// top can only go down. True tells the caller that a redraw is needed.
bool StepSetupVisibility(int id, int top) {
    uint8_t& v = gScenario.visibility;
    if (id == SETUP_VISIBILITY_UP_ID && v < top) {
        ++v;
        return true;
    }
    if (id == SETUP_VISIBILITY_DOWN_ID && v > 1) {
        --v;
        return true;
    }
    return false;
}

void AddSetupBattleDate() {
    DrawShapeFrame(PaneAt(PANE_SCREEN), gCurrentShape, 292, 443, 300);
    gTextColour = 13;
    // A month outside 1..12 would read past the name table; it is shown as January and the stored
    // month is left alone.
    const int month = gScenario.month >= 1 && gScenario.month <= 12 ? gScenario.month : 1;
    const int year = gScenario.year;
    // Years count from 1900: 85 prints as 1985, and 103 as 2003, with the last two digits padded.
    if (year < 100)
        PrintTextCentred(443, 300, 545, 319, "%s 19%d", kMonthNames[month - 1], year);
    else
        PrintTextCentred(443, 300, 548, 319, "%s 20%.2d", kMonthNames[month - 1], year - 100);
    AddDateSteppers(&gMenu);
}

void AddTimedObjectivesButton(int id, int x, int y) {
    const int points = gScenario.timedObjValue;
    if (points == 0) {
        AddButton(&gMenu, id, x, y, gMenuButtonShape1, 40, "%s", "Timed Objectives OFF");
        SetTooltip(id, "%s", "Timed Objectives are OFF.  Press to change settings.");
    } else {
        AddButton(&gMenu, id, x, y, gMenuButtonShape1, 40, "Timed Objectives - %d", points);
        SetTooltip(id, "Timed Objectives are worth %d points.  Press to change settings.", points);
    }
}

void AddMapSizeButton(int x, int y) {
    AddButton(&gMenu, SETUP_MAP_SIZE_ID, x, y, gCurrentShape, 258, "%dx%d", static_cast<int>(gMaxY),
              static_cast<int>(gMaxX));
    SetButtonDrawHook(&gMenu, SETUP_MAP_SIZE_ID, SetColourScheme1);
    SetTooltip(SETUP_MAP_SIZE_ID,
               "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.",
               static_cast<int>(gMaxY), static_cast<int>(gMaxX));
}

// The sum is made as an int before it is cut to a byte, so a large value cannot wrap: 27 gives 30,
// 30 gives 33 and so 0, and 255 gives 258 and so 0 as well.
uint8_t NextTimedObjectivePoints(int points) {
    points += SETUP_TIMED_OBJ_STEP;
    return static_cast<uint8_t>(points > SETUP_TIMED_OBJ_MAX ? 0 : points);
}
