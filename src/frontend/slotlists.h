// Slot descriptions (the 200-byte ".cmt" file beside every game file slot), the save and load
// list screens, the loaders the main menu calls, the page painter of the main menu's file lists
// and the writer of user campaign files.
#pragma once
#include <cstdint>

enum : int {
    COMMENT_BYTES = 200,
    DESCRIPTION_MAX_CHARS = 33,
    LIST_ROWS = 25,
    LIST_PICTURE_TRIPLES = 93,
    AUTO_DESCRIPTION_MARK = 1,
};

// File list kinds of DrawFileListPage.
enum : int {
    FILE_LIST_SAVED = 0,
    FILE_LIST_SCENARIO = 1,
    FILE_LIST_CAMPAIGN = 2,
    FILE_LIST_PBEM = 3,
    FILE_LIST_TOURNAMENT = 4
};

extern char gSaveComment[COMMENT_BYTES];
extern char gMapComment[COMMENT_BYTES];
extern char gScenarioComment[COMMENT_BYTES];
extern char gTournamentComment[COMMENT_BYTES];
// 93 triples of picture numbers: the decoration of the list screens.
#include "ui/listpictures.h" // gListPictureTriples, the decoration rows

void ReadSaveComment(int slot, int pbem);
void WriteSaveComment(int slot, int pbem);
void ReadMapComment(int slot);
void WriteMapComment(int slot);
void ReadScenarioComment(int slot);
void WriteScenarioComment(int slot);
void ReadTournamentComment(int slot);
void WriteTournamentComment(int slot);
void FormatAutoDescription(char* buffer, const char* special);

// 1 when a game was saved before the list ended, 0 when the player left it without saving.
int RunSaveGameList(int pbem);
void RunSaveMapList();
int RunLoadMapList();
void RunScenarioSaveList();
void RunTournamentSaveList();
int RunScenarioList(int* slotOut);

int LoadSavedGame(int slot, int pbem);
int LoadScenarioFile(int slot);
int LoadTournamentFile(int slot);
// A pop-up of the file screens at the top of the screen (x from left to right of the 640 x 480
// layout), framed in colour 14 on colour 15, with the text centred; it stays until a key or a
// click, or for waitMs when that is above 0.
void ShowFilePopup(int left, int right, const char* text, uint32_t waitMs);
// The pop-up "Save game failed to load !!!" for up to a second.
void ShowLoadFailure();
// The same naming the file of the type's slot that failed ("maps/zkmap04.dat failed to load !!!").
void ShowFileLoadFailure(int type, int slot);
// The pop-up of a game, map or scenario file that could not be written, for up to two seconds.
void ShowSaveFailure();
// Asks the question in a pop-up and waits for a key or a click; 1 when the answer is 'y'.
int AskFileQuestion(const char* question);

void DrawFileListPage(int kind, int first);
// Writes gUserCamp as "campaigns/ucamp%3.3d.dat" (slot clamped to 0..1000) through a temporary
// file and a rename: 1 written, 0 failed (the previous file is then untouched).
int SaveUserCampaign(int slot);
