// The block table: every named data block with its id, storage and size, which the game-file
// container walks to save and load the game state, and the chunk-id lists it uses.
#pragma once
#include <cstdint>
#include "data/records.h"

inline constexpr int CHUNK_TABLE_ENTRIES = 58; // used entries, followed by an entry with id 0
inline constexpr int CHUNK_TABLE_SLOTS = 61;   // FindChunk looks at no more entries than this
inline constexpr int CHUNK_LIST_LEN = 61;      // a chunk-id list: 61 int32 ids, 0 = free entry
inline constexpr int CHUNK_SIZE_NONE = -2;     // nothing to store
inline constexpr int CHUNK_SIZE_COUNT32 = -1;  // elementSize * *countPtr32
inline constexpr int CHUNK_SIZE_COUNT16 = 0;   // elementSize * *countPtr16
inline constexpr int CHUNK_REC_CHANNELS = 48;
inline constexpr int CHUNK_REC_DATA0 = 49;
inline constexpr int CHUNK_REC_DATA1 = 50;

extern ChunkRec gChunkTable[CHUNK_TABLE_SLOTS];

// id -> index into gChunkTable, -1 when the id is 0, negative or not in the table.
int FindChunk(int32_t id);
// The number of bytes an entry stores, resolving the counted size modes; 0 for nothing.
int32_t ChunkByteSize(const ChunkRec& chunk);
// Before every save: entries 49 and 50 take the recorded bytes of channels 0 and 1.
void PrepareRecorderChunks();
// Whether a non-zero id is one of the CHUNK_LIST_LEN entries of a list.
int FindChunkId(int32_t id, const int32_t* list);
// 1 when the id is in the list already or was put into its first free entry; 0 when full.
int AddChunkId(int32_t id, int32_t* list);
// After chunk 13 or 14 is read: a non-zero older purchase total replaces the current one.
void ApplyOldPurchaseTotals(int32_t id);
