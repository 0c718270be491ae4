// The game-file container: saved games, scenarios, maps, campaign battles, PBEM games and
// tournament scenarios are one format, a signature followed by chunks that each hold one named
// data block, run-length packed when that is shorter. These are the only ways game state
// reaches the disk and comes back.
#pragma once
#include <cstddef>
#include <cstdint>
#include "data/chunks.h"

enum : int {
    GAMEFILE_SAVED = 1,
    GAMEFILE_SCENARIO = 2,
    GAMEFILE_MAP = 3,
    GAMEFILE_CAMPAIGN = 4,
    GAMEFILE_CAMPAIGN_PLAIN = 5,
    GAMEFILE_PBEM = 6,
    GAMEFILE_TOURNAMENT = 7,
};

enum : int {
    GAMEFILE_HEADER_BYTES = 20,
    GAMEFILE_OLD_HEADER_BYTES = 12,
    CHUNK_HEADER_BYTES = 9,
    CHUNK_MAX_PER_FILE = 61,
    PACK_WORK_BYTES = 6000000, // bound of a packed chunk and of a recorder channel's bytes
    REC_BUFFER_BYTES = 6000000,
};

extern const char kGameFileSignature[GAMEFILE_HEADER_BYTES]; // "ZKCTS_SAVE_V100" and 5 zeros

extern const int32_t gChunkListAll[CHUNK_LIST_LEN];
extern const int32_t gChunkListMapSave[CHUNK_LIST_LEN];
extern const int32_t gChunkListMapLoad[CHUNK_LIST_LEN];
extern const int32_t gChunkListCampBattle[CHUNK_LIST_LEN];

// gChunkListAll plus 48, 49, 50 (a saved game) and, with pbem, 55 and 58 (a PBEM game).
void MakeSavedGameList(int32_t* list, int pbem);

// The file name of a slot; other types leave the buffer unchanged.
void GameFileName(char* buffer, size_t size, int type, int slot, int battle);

// 1 written, 0 failed (the previous file, if any, is then untouched). A list of null means
// gChunkListAll. PBEM games of two human players and tournament scenarios are written scrambled.
int WriteGameFile(int type, int slot, int battle, const int32_t* list);
// 1 loaded, 0 failed. A failed read changes nothing: the whole file is read and checked before
// any block is replaced. A scrambled file is unscrambled in memory; the file is never rewritten.
int ReadGameFile(int type, int slot, int battle, const int32_t* list);

// The container part of a read over a file image in memory (already unscrambled): parses every
// chunk into staging buffers, checks them, and only then replaces the blocks named by the list
// and repairs what was loaded. No after-load steps of the file's type. 1 loaded, 0 refused.
int LoadGameFileImage(int type, const uint8_t* data, size_t size, const int32_t* list);

// 20 for a current file, 12 for an older header, -1 for anything else or a missing file.
int ReadFileHeader(const char* path);
int HeaderLengthOf(const uint8_t* data, size_t size);
// 0 when the file opens and begins with the current signature, else 1.
int IsScrambled(const char* path);
// Reads at most n bytes from the start of a file; the bytes read (0 for a missing file).
size_t ReadFileStart(const char* path, uint8_t* out, size_t n);

struct PackedChunk {
    const uint8_t* data; // the bytes to write: the packed form or the block itself
    int32_t length;
    uint8_t packed; // 1 = run-length packed
};
// Packs a block into the save's work buffer when that is shorter; the work buffer stays valid
// until the next PackChunk or ReleasePackBuffer.
PackedChunk PackChunk(const void* block, int32_t length);
void ReleasePackBuffer();
// Unpacks into block, placing at most capacity bytes; returns the bytes placed. With a null
// block only counts them.
int32_t UnpackChunk(const uint8_t* data, int32_t length, uint8_t* block, int32_t capacity);

// Closes the four recorder channels and forgets their buffers (before a load replaces them).
void ResetRecorderForLoad();

// Shows one of the container's failure messages in the message panel and waits for a key.
void ShowGameFileMessage(const char* text);
