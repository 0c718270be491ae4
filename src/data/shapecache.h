// The shape block cache (VXR): blocks of consecutive slots, each slot tied to a client's data
// cell, loaded on demand through callbacks and evicted least recently used when the arena is full.
#pragma once
#include <cstddef>
#include <cstdint>

enum { VXR_PATH_SIZE = 260 };

using VxrAllocFn = uint8_t* (*)(size_t size);
using VxrFreeFn = uint8_t* (*)(uint8_t* data);
using VxrFileSizeFn = long (*)(const char* path);
using VxrBuildPathFn = void (*)(char* path, int base, int index); // path holds VXR_PATH_SIZE bytes
using VxrLoaderFn = uint8_t* (*)(const char* path, uint8_t* buffer);

#pragma pack(push, 1)
// One slot. The slot table lives in arena memory and is read and written by copying records.
struct VxrSlotRec {
    uint8_t** cell; // the client's data pointer for this file
    int32_t first;  // first slot of the block
    uint32_t stamp; // last-use stamp
    int32_t count;  // slots in the block
    int32_t size;   // bytes of the file; 0 or less: ask the file-size callback
    uint8_t dirty;
    int32_t flags; // 2 = the block may be written back to its files
    uint8_t inUse;
    uint8_t locked;
};
#pragma pack(pop)
static_assert(sizeof(VxrSlotRec) == 31);

int InitVxrCache(int n, VxrAllocFn alloc, VxrFreeFn freeFn, VxrFileSizeFn fileSize, VxrBuildPathFn buildPath,
                 VxrLoaderFn loader);
void ReleaseVxrCache();
int RegisterVxrBlock(int count, int size, uint8_t** cells, int flags);
bool LoadVxrSlot(int base, int index);
bool EvictOldestVxrSlot(int exceptSlot);
bool WriteBackVxrSlot(int base, int index, bool force);
void LockVxrSlot(int base, int index);
void UnlockVxrSlot(int base, int index);
void BuildVxrPath(int base, int index);
const char* VxrPath(); // the cache's path buffer
int VxrSlotCount();
bool GetVxrSlot(int slot, VxrSlotRec* out); // copy of a slot record; false when out of range
