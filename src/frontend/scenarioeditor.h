// The scenario editor's set-up screen: nations, date, terrain type, map, missions and visibility
// of a scenario, both forces bought and deployed, the location named, scenarios and tournament
// scenarios loaded and saved, and a backup written to scenario slot 999 on leaving.
#pragma once

enum : int {
    EDITOR_BACKUP_SLOT = 999,
    EDITOR_VISIBILITY_MAX = 90,
    EDITOR_START_VISIBILITY = 70,
    EDITOR_START_LENGTH = 27,
    EDITOR_PURCHASE_POINTS = 65000,
};

// Runs the screen until EXIT (the main menu sets gInEditor around the call). Esc does nothing.
void ScenarioEditorScreen();
// The built-in map editor of the main menu: MAP EDIT on a new, empty map set up as this screen
// sets it up (the map size of the preferences, the nations and date of the game settings and
// the location they give), until MAP EDIT is left; the caller is back on its own screen then.
void MapEditorScreen();
