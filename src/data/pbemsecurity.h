// PBEM security records: per PBEM slot a count of loads, quits and fails of each player, kept
// both inside the game file (the "PBEM BLOCK") and in the side-record file "DxScreens.dll" of the
// game folder, so that a reloaded turn, a changed order-of-battle file or a moved game folder
// shows at the start of a turn. Game folders are kept only as digests, never as paths.
#pragma once
#include <cstdint>
#include "data/records.h"

enum : int {
    PBEM_SLOTS = 250,
    PBEM_SIDE_WORDS = 394,
    PBEM_SIDE_REC_BYTES = PBEM_SIDE_WORDS * 4, // 1576
    PBEM_BASIC_MODE = 333,
    PBEM_FOLDER_BYTES = 256,
    FOLDER_DIGEST_CHARS = 32,
};

// Result codes of CheckPbemSecurity.
enum : int {
    PBEM_OK = 0,
    PBEM_COUNTERS_DIFFER = 1,
    PBEM_SIDE_FILE_BAD = 2,
    PBEM_P1_OOB_MISSING = 3,
    PBEM_P1_OOB_CHANGED = 4,
    PBEM_P2_OOB_CHANGED = 5,
    PBEM_P2_OOB_MISSING = 6,
    PBEM_P1_FOLDER_MOVED = 7,
    PBEM_P2_FOLDER_MOVED = 8,
    PBEM_WRONG_SLOT = 9,
    PBEM_OPPONENT_RELOADED = 10,
    PBEM_BASIC_OK = 998,
    PBEM_UNKNOWN = 999,
};

// The live record. Player 1 is side 0, player 2 side 1.
struct PbemSecurityRec {
    int32_t loads[2];
    int32_t quits[2];
    int32_t fails[2];
    int32_t oobChecksum[2];
    char folder[2][PBEM_FOLDER_BYTES]; // 32 hex digits of the folder's digest, or ""
};

struct PbemSideRec {
    int32_t word[PBEM_SIDE_WORDS];
};
static_assert(sizeof(PbemSideRec) == 1576);

// Counter words of a side record.
enum : int {
    SIDE_WORD_LOADS_P1 = 0,
    SIDE_WORD_QUITS_P1 = 2,
    SIDE_WORD_LOADS_P2 = 47,
    SIDE_WORD_QUITS_P2 = 135,
    SIDE_WORD_FAILS_P1 = 136,
    SIDE_WORD_FAILS_P2 = 269,
};

extern int32_t gPbemSlot;       // slot 0..249 of the PBEM game in progress, -1 none
extern int32_t gTournamentGame; // 1 = both forces came ready-made with two human players
extern PbemSecurityRec gPbemSecurity;
extern PbemSideRec gPbemSideRec;
extern PbemSideRec gPbemSideTable[PBEM_SLOTS];

extern const char kPbemSideFile[];  // "DxScreens.dll"
extern const char kPbemPathsFile[]; // "PBEMPaths.txt"

int CheckPbemSecurity(int slot);
// 1 when the record was written and stamped, else 0 (not a PBEM game, a bad slot or player, or
// the side-record file could not be rewritten).
int UpdatePbemSecurity(int slot, int player, int loads, int quits);
void RestorePbemBlock(int slot);
int ReadSideRecord(int slot);
// 1 when the whole file was rewritten with the record at the slot. A side-record file that cannot
// be read whole, or is larger than 250 records, is left as it is: the player is told and 0 is the
// answer.
int WriteSideRecord(int slot);
void RefillSideFiller();
void CreatePbemSideFile();
void StampPbemSideFile();
// The live counters in the message panel; with waitKey until a key or click, else for 2 seconds.
void ShowPbemSecurityReport(int waitKey);
void CreateEmptyFile(const char* path);
void AppendTextToFile(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The sum of the bytes of the nation's order-of-battle file minus 1; 1 when it cannot be read.
int32_t OobChecksum(int nation);
// The 32 lower-case hex digits of the digest of the lower-cased folder path, zero-terminated.
void FolderDigest(const char* folder, char* out33);
void CurrentFolderDigest(char* out33);

// The message shown for a result code, or null for none.
const char* PbemSecurityMessage(int code);
