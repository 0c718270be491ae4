// What the MAP EDIT screen and its commands share while the screen is open.
#pragma once
#include <cstdint>

// The editor's copy of the one-shot generator requests.
struct EditorRequestsRec {
    uint8_t noTropicalCrops = 0, arid = 0, savannah = 0, freezeRivers = 0, plainFieldsOnly = 0;
    int16_t climateZoneCode = 0, roadsideCode = 0, settlementLevel = 0;
};

struct MapEditRec {
    int page = 0;      // button page 0 or 1
    int tool = 6;      // the current terrain tool (6 none)
    int fillRange = 5; // range of the right-click fill and of the Fill Area button
    int topHill = 5;   // the level 5..15 of the second hill button
    int cityGrid = 3;  // the last city grid size typed
    int lineX = -1;    // start hex of a pending line
    int lineY = -1;
    bool lineStarted = false;
    int lastDir = -1; // the last direction handed from one segment of a line to the next
    bool rebuild = true;
    bool acted = false; // the pass has done something: no map click is taken
    bool done = false;
    int zoneAtOpening = 0;
    EditorRequestsRec requests;
};

// The line tools: roads, railway, tramlines, streams, hedgerows and trenches.
bool IsLineTool(int tool);
// Puts the editor's copy back into the generator requests (the settlement level when asked).
void PutRequestsBack(const EditorRequestsRec& r, bool withSettlement);
// The base terrain of the battle's climate, as at opening.
void ChooseEditorBaseTerrain();
// The message pane cleared to the colour and made the current pane, the text at (x, y).
void ShowEditorLine(int colour, int x, int y, const char* text);
// A question on the message pane: the key pressed, in lower case.
int AskEditorKey(const char* question, int colour = 0);
void ClearMessagePane(int colour = 0);

// A button of the panel; false when the id is none of the editor's.
bool RunMapEditButton(MapEditRec& e, int id);
// A key that no button took.
void RunMapEditKey(MapEditRec& e, int key);
// The current tool on the cursor hex, as a left click applies it.
void ApplyToolAtCursor(MapEditRec& e);
