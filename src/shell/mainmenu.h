// The main menu: the file list of one kind with the description of the selected entry, and the
// buttons that start games, open the editors, the encyclopaedia, preferences and help, delete
// slots and exit. Every game mode starts here and returns here.
#pragma once
#include <cstdint>

enum {
    MENU_ID_PBEM_GAMES = 8,
    MENU_ID_TOURNAMENTS = 9,
    MENU_ID_BATTLE = 4,
    MENU_ID_EDITOR = 6,
    MENU_ID_PREFERENCES = 100,
    MENU_ID_START = 101,
    MENU_ID_SAVED_GAMES = 200,
    MENU_ID_SCENARIOS = 201,
    MENU_ID_CAMPAIGNS = 202,
    MENU_ID_EDIT_CAMPAIGN = 203,
    MENU_ID_ENCYCLOPAEDIA = 204,
    MENU_ID_CANCEL = 205,
    MENU_ID_ENTRY_FIRST = 500,
    MENU_ID_ENTRY_LAST = 549,
    MENU_ID_PREVIOUS = 600,
    MENU_ID_NEXT = 601,
    MENU_ID_BEGINNING = 700,
    MENU_ID_MORE = 701,
    MENU_ID_GENERATE = 801,
    MENU_ID_PBEM_CAMPAIGN = 802,
    MENU_ID_DELETE_PBEM = 995,
    MENU_ID_MAP_EDITOR = 996,
    MENU_ID_DELETE_SAVE = 997,
    MENU_ID_HELP = 998,
    MENU_ID_EXIT = 999,
};

// The screen state of the main menu (kept global so that tests can look at it).
struct MainMenuStateRec {
    int listKind; // 0 saved games, 1 scenarios, 2 user campaigns, 3 PBEM games, 4 tournaments
    int firstSlot;
    int selection; // 500..549, -1 none
    long offset;   // description page shown
    long nextOffset;
    int campaignMode;
    int toggleCounter; // 0 SAVED GAMES, 1 PBEM GAMES, 2 TOURNAMENTS offered
    int redraw;
};
extern MainMenuStateRec gMainMenu;

void RunMainMenu();
void DeleteSaveSlot(int slot, int kind);
// The buttons the main menu shows in its present state (added to gMenu with their tooltips).
void AddMainMenuButtons(int dx, int dy);
// Runs the action of a button id as the main menu's dispatch does; 1 when it was EXIT.
int DispatchMainMenu(int id, int dx, int dy);
