// The shape block cache. Knows nothing about files: five callbacks given at set-up allocate,
// free, size, name and load them. The slot table comes from the alloc callback (arena memory),
// so slots are copied in and out with memcpy rather than addressed as structs in place.
#include "data/shapecache.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace {

// Keeps file data in memory on demand and gives the memory back by last use. InitVxrCache comes
// first, since it stores the table and callbacks that the other calls need; RegisterVxrBlock then
// ties a run of slots to the client's pointer cells. LoadVxrSlot fills a cell and stamps the slot,
// and EvictOldestVxrSlot empties the unlocked, loaded slot with the lowest stamp. A null cell
// means not loaded, so clients must look at it again after anything that can evict.
uint8_t* gSlotTable;
int gSlotCount;
VxrAllocFn gAlloc;
VxrFreeFn gFree;
VxrFileSizeFn gFileSize;
VxrBuildPathFn gBuildPath;
VxrLoaderFn gLoader;
char gVxrPath[VXR_PATH_SIZE];
uint32_t gUseCounter;

VxrSlotRec ReadSlot(int s) {
    VxrSlotRec rec;
    memcpy(&rec, gSlotTable + (size_t)s * sizeof(VxrSlotRec), sizeof rec);
    return rec;
}

void WriteSlot(int s, const VxrSlotRec& rec) {
    memcpy(gSlotTable + (size_t)s * sizeof(VxrSlotRec), &rec, sizeof rec);
}

bool IsLoaded(const VxrSlotRec& rec) {
    return rec.cell != nullptr && *rec.cell != nullptr;
}

uint32_t NextStamp() {
    return gUseCounter++;
}

// The counter is 0 here only just after the stamp 0xFFFFFFFF was given out. If the table were not
// zeroed, old high stamps would look newer than the ones given out next; the price is that the
// order of use so far is lost.
void ResetStampsAfterWrap() {
    if (gUseCounter != 0) return;
    for (int s = 0; s < gSlotCount; ++s) {
        VxrSlotRec rec = ReadSlot(s);
        rec.stamp = 0;
        WriteSlot(s, rec);
    }
}

void FillPath(int base, int index) {
    gVxrPath[0] = 0;
    if (gBuildPath != nullptr) gBuildPath(gVxrPath, base, index);
    gVxrPath[VXR_PATH_SIZE - 1] = 0;
}

bool SlotExists(int s) {
    return gSlotTable != nullptr && s >= 0 && s < gSlotCount;
}

// On success rec is the slot's current record; on failure the cell stays as it was. Without a
// loader, a read of any length other than size fails and the new memory is freed.
bool LoadSlotData(int s, int base, int index, VxrSlotRec& rec) {
    FillPath(base, index);
    if (gLoader != nullptr) {
        uint8_t* data = gLoader(gVxrPath, nullptr);
        if (data == nullptr) return false;
        rec = ReadSlot(s); // the loader's allocation may have evicted other slots
        *rec.cell = data;
        return true;
    }
    long size = rec.size > 0 ? rec.size : gFileSize(gVxrPath);
    if (size <= 0) return false;
    uint8_t* data = gAlloc((size_t)size);
    if (data == nullptr) return false;
    if (ReadWholeFile(gVxrPath, data, (size_t)size) != size) {
        gFree(data);
        return false;
    }
    rec = ReadSlot(s);
    *rec.cell = data;
    return true;
}

} // namespace

int InitVxrCache(int n, VxrAllocFn alloc, VxrFreeFn freeFn, VxrFileSizeFn fileSize, VxrBuildPathFn buildPath,
                 VxrLoaderFn loader) {
    if (alloc == nullptr || freeFn == nullptr || fileSize == nullptr || buildPath == nullptr) return -1;
    if (gSlotTable != nullptr || n <= 0) return -1;
    uint8_t* table = alloc((size_t)n * sizeof(VxrSlotRec));
    if (table == nullptr) return -1;
    memset(table, 0, (size_t)n * sizeof(VxrSlotRec));
    gSlotTable = table;
    gSlotCount = n;
    gAlloc = alloc;
    gFree = freeFn;
    gFileSize = fileSize;
    gBuildPath = buildPath;
    gLoader = loader;
    return n;
}

void ReleaseVxrCache() {
    if (gSlotTable != nullptr && gFree != nullptr) gFree(gSlotTable);
    gSlotTable = nullptr;
    gSlotCount = 0;
}

int VxrSlotCount() {
    return gSlotCount;
}
const char* VxrPath() {
    return gVxrPath;
}

bool GetVxrSlot(int slot, VxrSlotRec* out) {
    if (!SlotExists(slot) || out == nullptr) return false;
    *out = ReadSlot(slot);
    return true;
}

// First fit: takes the lowest run of count free slots and returns its first slot, or -1 when none
// fits. With slot 1 used and count 3, the try at 0 stops at 1 and the next starts at 2. A negative
// size means asking the file-size callback; 0 is refused.
int RegisterVxrBlock(int count, int size, uint8_t** cells, int flags) {
    if (count <= 0 || size == 0 || cells == nullptr || gSlotTable == nullptr) return -1;
    for (int i = 0; i + count <= gSlotCount; ++i) {
        int busy = -1;
        for (int j = i; j < i + count; ++j) {
            if (ReadSlot(j).inUse) {
                busy = j;
                break;
            }
        }
        if (busy >= 0) {
            i = busy; // the next run starts after the used slot
            continue;
        }
        for (int j = i; j < i + count; ++j) {
            VxrSlotRec rec{};
            rec.cell = cells + (j - i);
            rec.first = i;
            rec.count = count;
            rec.size = size;
            rec.flags = flags;
            rec.inUse = 1;
            WriteSlot(j, rec);
        }
        return i;
    }
    return -1;
}

// Base must be the block's first slot, because eviction rebuilds the path from rec.first. A slot
// that is already loaded only gets a new stamp.
bool LoadVxrSlot(int base, int index) {
    int s = base + index;
    if (!SlotExists(s)) return false;
    VxrSlotRec rec = ReadSlot(s);
    if (!rec.inUse || s >= rec.first + rec.count || s < rec.first) return false;
    uint8_t wasLocked = rec.locked;
    rec.locked = 1;
    WriteSlot(s, rec);
    bool loaded = IsLoaded(rec);
    if (!loaded) {
        loaded = LoadSlotData(s, base, index, rec);
        if (loaded) rec.dirty = 0;
    }
    if (loaded) rec.stamp = NextStamp();
    // Puts back the lock found on entry, so loading neither adds nor drops a client's lock.
    rec.locked = wasLocked;
    WriteSlot(s, rec);
    // Must follow WriteSlot, or rec would put its high stamp back into the zeroed table.
    if (loaded) ResetStampsAfterWrap();
    return loaded;
}

// True also covers having nothing to write. Force overrides only the dirty test; a block without
// flag 2 is still not written.
bool WriteBackVxrSlot(int base, int index, bool force) {
    int s = base + index;
    if (!SlotExists(s)) return true;
    VxrSlotRec rec = ReadSlot(s);
    if (!rec.inUse || !IsLoaded(rec) || (rec.flags & 2) == 0 || !(rec.dirty || force)) return true;
    FillPath(base, index);
    long size = rec.size > 0 ? rec.size : gFileSize(gVxrPath);
    if (size <= 0) return false;
    if (WriteWholeFileAtomic(gVxrPath, *rec.cell, (size_t)size) != 0) return false;
    rec.dirty = 0;
    WriteSlot(s, rec);
    return true;
}

bool EvictOldestVxrSlot(int exceptSlot) {
    if (gSlotTable == nullptr) return false;
    int victim = -1;
    uint32_t oldest = gUseCounter;
    for (int s = 0; s < gSlotCount; ++s) {
        VxrSlotRec rec = ReadSlot(s);
        if (!rec.inUse || !IsLoaded(rec) || rec.locked || s == exceptSlot) continue;
        // Before a wrap the counter is above every stamp; after one both are 0, so only <= still
        // finds a victim. Stamps 5, 3, 9 with the counter at 10 select slot 1.
        if (rec.stamp <= oldest) {
            oldest = rec.stamp;
            victim = s;
        }
    }
    if (victim < 0) return false;
    VxrSlotRec rec = ReadSlot(victim);
    WriteBackVxrSlot(rec.first, victim - rec.first, false);
    uint8_t* data = *rec.cell;
    *rec.cell = nullptr;
    gFree(data);
    return true;
}

namespace {

// The lock is a flag, not a count: one unlock undoes any number of locks.
void SetSlotLock(int base, int index, uint8_t locked) {
    int s = base + index;
    if (!SlotExists(s)) return;
    VxrSlotRec rec = ReadSlot(s);
    rec.locked = locked;
    WriteSlot(s, rec);
}

} // namespace

void LockVxrSlot(int base, int index) {
    SetSlotLock(base, index, 1);
}

void UnlockVxrSlot(int base, int index) {
    SetSlotLock(base, index, 0);
}

void BuildVxrPath(int base, int index) {
    FillPath(base, index);
}
