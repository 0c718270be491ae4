// Shared between the files of the deploy screen: the loop's own state and the steps its buttons,
// keys and map clicks carry out on it.
#pragma once
#include <cstdint>

enum : int { DEPLOY_VIEWER_SIDE = 2 };

// The map-build options of the battle's last generation and its location name, handed back to
// the generator before the viewer builds the map again.
struct DeployMapOptionsRec {
    uint8_t noTropicalCrops = 0, arid = 0, savannah = 0, plainFieldsOnly = 0;
    int16_t climateZoneCode = 0, roadsideCode = -1, settlementLevel = 0;
    char locationName[30] = {};
};

struct DeployRec {
    int side = 0;       // the deploying side; 2 in the map viewer
    int unit = -1;      // the current unit, -1 none
    int half = 0;       // gMaxX / 2, fixed at entry
    bool beach = false; // a beach assault: river water takes any unit
    bool redraw = true; // the next frame rebuilds the screen
    bool quit = false;  // the screen ends after this frame
    DeployMapOptionsRec options;
};

// The viewer (side 2) rather than a deploying side.
inline bool IsViewer(const DeployRec& d) {
    return d.side == DEPLOY_VIEWER_SIDE;
}
// A unit slot in play and in use.
bool IsDeployUnit(int unit);
// Makes the unit current with its formation; nothing for a unit not in use.
void SetDeployUnit(DeployRec& d, int unit);
// The map-build options of the last generation (and the location name) into the screen's copy,
// and the screen's copy back into the generator's requests.
void TakeMapOptions(DeployMapOptionsRec& o);
void HandMapOptionsBack(const DeployMapOptionsRec& o);

// The start of every drawing of the deployment's map screens: the layout and the view's size,
// the menu made active, clicks and tooltips forgotten, the button shapes of "newbut.shp".
void BeginMapPanelDrawing();

// A button of the mode; every command asks for a redraw.
void RunDeployCommand(DeployRec& d, int id);
void RunViewerCommand(DeployRec& d, int id);
// A pending key that no button took (lower-cased); true when it did something.
bool RunDeployKey(DeployRec& d, int key);
// The map clicks of the frame, when one was made.
void HandleDeployClicks(DeployRec& d);
