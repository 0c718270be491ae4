// The blocks that both set-up screens (a new battle and the scenario editor) draw the same way:
// the mission pairs with their heading, picture and hot spots, the battle date with its
// steppers, the visibility stepper, the timed-objective and map-size buttons.
#pragma once
#include <cstdint>

enum : int {
    SETUP_MISSION_STATES = 5,
    SETUP_MISSION_MEETING = 2, // the state at entry
    SETUP_MISSION_FIRST_ID = 170,
    SETUP_VISIBILITY_UP_ID = 1900,
    SETUP_VISIBILITY_DOWN_ID = 1901,
    SETUP_MAP_SIZE_ID = 209,
    SETUP_TIMED_OBJ_STEP = 3,
    SETUP_TIMED_OBJ_MAX = 30,
};

// The hot spots across the mission picture, left to right, one row high.
struct MissionSpotsRec {
    int16_t x1[SETUP_MISSION_STATES], x2[SETUP_MISSION_STATES];
    int16_t top, bottom;
};

// gScenario.mission of both sides from the state 0..4 (0 side 1 assaults ... 4 side 0 assaults).
void SetSetupMission(int state);
// The state of a mission pair; -1 for a pair that is none of the five.
int SetupMissionStateOf(int mission0, int mission1);
// The heading, the picture of the state and the five hot spots with their tooltips.
void AddSetupMission(int state, const MissionSpotsRec& spots);

// A value in its box with an up and a down arrow beside it (water conditions, visibility).
struct StepperBlockRec {
    int labelX, labelY;
    const char* label;
    int boxFrame, boxX, boxY;
    int textLeft, textRight; // the value is centred across these and on the box's rows
    int upId, downId, arrowX, arrowY;
};
// The value in the box of the current shape's frame drawn at left edge boxX, centred on the text box
// as laid out when it fits inside the box, in the small font when it does not.
void PrintValueInBox(int boxFrame, int boxX, int textLeft, int textTop, int textRight, int textBottom,
                     const char* value);
void AddStepperBlock(const StepperBlockRec& b, const char* value, const char* upTip, const char* downTip);

// "VISIBILITY" with its value and the up and down arrows.
void AddSetupVisibility();
// Visibility one up (not above top) or one down (not below 1) for the arrow id; false when it
// stayed as it was.
bool StepSetupVisibility(int id, int top);
// The date in its box, month name and year, and the six steppers.
void AddSetupBattleDate();
// The timed-objective points button (frame 40 of the menu-button shape) at the point.
void AddTimedObjectivesButton(int id, int x, int y);
// The map size button, height first, with its tooltip.
void AddMapSizeButton(int x, int y);
// The next timed-objective points: 3 more, above 30 back to 0.
uint8_t NextTimedObjectivePoints(int points);
// Prints a label in the colour.
void PrintSetupLabel(int x, int y, int colour, const char* text);
