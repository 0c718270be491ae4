// The memory arena. Every piece of the arena, free or used, starts with a 12-byte node header
// {size, next, previous} of 32-bit little-endian offsets into one byte buffer, read and written
// byte by byte. The arena proper starts at offset 4 of the buffer, so offset 0 means "none".
// A used piece ends in the guard byte 'w' (node + size - 1); a freed one gets 'f' there.
#include "data/arena.h"

#include <cstdlib>
#include <cstring>

#include "data/shapecache.h"

namespace {

constexpr uint32_t kHeader = 12;   // size, next, previous
constexpr uint32_t kOverhead = 13; // header and guard byte
constexpr uint32_t kBase = 4;      // first node offset; 0 is the null offset
constexpr int16_t kFailureLimit = 1;
constexpr uint8_t kGuardUsed = 'w';
constexpr uint8_t kGuardFree = 'f';

uint8_t gArenaReady;
uint8_t* gArenaBlock;
int gArenaSize;
uint32_t gFreeHead;
uint32_t gUsedHead;
int gFreeTotal;
int gUsedTotal;
ArenaOutOfMemoryHook gOutOfMemoryHook;

uint32_t ReadLe32(uint32_t offset) {
    const uint8_t* p = gArenaBlock + offset;
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

void WriteLe32(uint32_t offset, uint32_t value) {
    uint8_t* p = gArenaBlock + offset;
    p[0] = (uint8_t)value;
    p[1] = (uint8_t)(value >> 8);
    p[2] = (uint8_t)(value >> 16);
    p[3] = (uint8_t)(value >> 24);
}

uint32_t ArenaEnd() {
    return kBase + (uint32_t)gArenaSize;
}
uint32_t NodeSize(uint32_t node) {
    return ReadLe32(node);
}
uint32_t NodeNext(uint32_t node) {
    return ReadLe32(node + 4);
}
uint32_t NodePrev(uint32_t node) {
    return ReadLe32(node + 8);
}
void SetNodeSize(uint32_t node, uint32_t v) {
    WriteLe32(node, v);
}
void SetNodeNext(uint32_t node, uint32_t v) {
    WriteLe32(node + 4, v);
}
void SetNodePrev(uint32_t node, uint32_t v) {
    WriteLe32(node + 8, v);
}

// A node offset that can be read safely: its header and its whole extent lie inside the arena.
bool IsSaneNode(uint32_t node) {
    if (node < kBase || node > ArenaEnd() - kHeader) return false;
    uint32_t size = NodeSize(node);
    return size >= kHeader && size <= ArenaEnd() - node;
}

// Upper bound on the nodes a list can hold; a longer walk means a damaged (cyclic) list.
uint32_t MaxNodes() {
    return (uint32_t)gArenaSize / kHeader + 1;
}

void PushHead(uint32_t& head, uint32_t node) {
    SetNodePrev(node, 0);
    SetNodeNext(node, head);
    if (head != 0) SetNodePrev(head, node);
    head = node;
}

void Unlink(uint32_t& head, uint32_t node) {
    uint32_t next = NodeNext(node);
    uint32_t prev = NodePrev(node);
    if (prev != 0)
        SetNodeNext(prev, next);
    else
        head = next;
    if (next != 0) SetNodePrev(next, prev);
    SetNodeNext(node, 0);
    SetNodePrev(node, 0);
}

// Sum of the node sizes of a list; -1 when the list is damaged, or (checkGuards) a node lost its guard.
int SumList(uint32_t head, bool checkGuards) {
    int64_t total = 0;
    uint32_t steps = 0;
    for (uint32_t node = head; node != 0; node = NodeNext(node)) {
        if (!IsSaneNode(node) || ++steps > MaxNodes()) return -1;
        uint32_t size = NodeSize(node);
        if (checkGuards && gArenaBlock[node + size - 1] != kGuardUsed) return -1;
        total += size;
    }
    return total > gArenaSize ? -1 : (int)total;
}

// A used node is linked both ways with its neighbours on the used list and ends in a live guard;
// a free node never ends in 'w'. Checked in constant time, without walking the list.
bool IsLiveUsedNode(uint32_t node) {
    if (!IsSaneNode(node) || gArenaBlock[node + NodeSize(node) - 1] != kGuardUsed) return false;
    const uint32_t prev = NodePrev(node), next = NodeNext(node);
    if (prev == 0 ? gUsedHead != node : (!IsSaneNode(prev) || NodeNext(prev) != node)) return false;
    return next == 0 || (IsSaneNode(next) && NodePrev(next) == node);
}

void RecomputeTotals() {
    gFreeTotal = SumList(gFreeHead, false);
    gUsedTotal = SumList(gUsedHead, true);
}

bool TotalsAddUp() {
    return gFreeTotal >= 0 && gUsedTotal >= 0 && gFreeTotal + gUsedTotal == gArenaSize;
}

// Best fit: the smallest free node of at least need bytes, the first of equal sizes in list order.
// The walk also gives the free total (-1 for a damaged list).
uint32_t FindBestFit(uint32_t need) {
    uint32_t best = 0;
    uint32_t bestSize = 0;
    uint32_t steps = 0;
    int64_t total = 0;
    gFreeTotal = -1;
    for (uint32_t node = gFreeHead; node != 0; node = NodeNext(node)) {
        if (!IsSaneNode(node) || ++steps > MaxNodes()) return 0;
        uint32_t size = NodeSize(node);
        total += size;
        if (size >= need && (best == 0 || size < bestSize)) {
            best = node;
            bestSize = size;
        }
    }
    gFreeTotal = total > gArenaSize ? -1 : (int)total;
    return best;
}

uint32_t DataToNode(const uint8_t* data) {
    if (gArenaBlock == nullptr || data < gArenaBlock + kBase + kHeader || data >= gArenaBlock + ArenaEnd())
        return 0;
    return (uint32_t)(data - gArenaBlock) - kHeader;
}

// Absorbs free neighbours of the piece until none touches it.
void MergeFreePiece(uint32_t piece) {
    bool merged = true;
    while (merged) {
        merged = false;
        uint32_t steps = 0;
        for (uint32_t node = gFreeHead; node != 0; node = NodeNext(node)) {
            if (!IsSaneNode(node) || ++steps > MaxNodes()) return;
            if (node == piece) continue;
            if (node + NodeSize(node) == piece) {
                SetNodeSize(node, NodeSize(node) + NodeSize(piece));
                Unlink(gFreeHead, piece);
                piece = node;
                merged = true;
                break;
            }
            if (piece + NodeSize(piece) == node) {
                SetNodeSize(piece, NodeSize(piece) + NodeSize(node));
                Unlink(gFreeHead, node);
                merged = true;
                break;
            }
        }
    }
}

} // namespace

bool InitArena(size_t n) {
    if (gArenaReady) return true;
    if (n < kOverhead + 1 || n > 0x7FFFFF00u) return false;
    gArenaBlock = (uint8_t*)calloc(1, n + kBase);
    if (gArenaBlock == nullptr) return false;
    gArenaReady = 1;
    gArenaSize = (int)n;
    gFreeHead = 0;
    gUsedHead = 0;
    SetNodeSize(kBase, (uint32_t)n);
    PushHead(gFreeHead, kBase);
    RecomputeTotals();
    return true;
}

void ReleaseArena() {
    if (!gArenaReady) return;
    free(gArenaBlock);
    gArenaBlock = nullptr;
    gArenaReady = 0;
    gArenaSize = 0;
    gFreeHead = gUsedHead = 0;
    gFreeTotal = gUsedTotal = 0;
}

bool IsArenaReady() {
    return gArenaReady != 0;
}
int ArenaSize() {
    return gArenaSize;
}

void SetArenaOutOfMemoryHook(ArenaOutOfMemoryHook hook) {
    gOutOfMemoryHook = hook;
}

uint8_t* AllocFromArena(size_t n) {
    // An empty free list is not a refusal: the arena may be full of shapes that can be evicted.
    if (!gArenaReady || n == 0) return nullptr;
    if (n > (size_t)gArenaSize) return nullptr;
    uint32_t need = (uint32_t)n + kOverhead;
    int16_t failures = 0;
    uint32_t node = 0;
    for (;;) {
        node = FindBestFit(need);
        if (node != 0) break;
        if (failures >= kFailureLimit || gOutOfMemoryHook == nullptr) return nullptr;
        gOutOfMemoryHook(&failures);
    }
    uint32_t size = NodeSize(node);
    Unlink(gFreeHead, node);
    if (size >= need + kHeader) {
        uint32_t tail = node + need;
        SetNodeSize(tail, size - need);
        PushHead(gFreeHead, tail);
        SetNodeSize(node, need);
        size = need;
    }
    gArenaBlock[node + size - 1] = kGuardUsed;
    PushHead(gUsedHead, node);
    if (gFreeTotal >= 0) gFreeTotal -= (int)size;
    gUsedTotal = SumList(gUsedHead, true); // finds a guard that an overrun destroyed
    if (!TotalsAddUp()) return nullptr;
    return gArenaBlock + node + kHeader;
}

uint8_t* CallocFromArena(size_t count, size_t size) {
    if (count != 0 && size > (size_t)0x7FFFFFFF / count) return nullptr;
    uint8_t* data = AllocFromArena(count * size);
    if (data != nullptr) memset(data, 0, count * size);
    return data;
}

uint8_t* FreeToArena(uint8_t* data) {
    if (!gArenaReady || data == nullptr) return nullptr;
    uint32_t node = DataToNode(data);
    // Only a live block is freed: a pointer the arena never handed out, a block freed before,
    // or one whose guard an overrun destroyed is left alone.
    if (node == 0 || !IsLiveUsedNode(node)) return nullptr;
    uint32_t size = NodeSize(node);
    gArenaBlock[node + size - 1] = kGuardFree;
    Unlink(gUsedHead, node);
    PushHead(gFreeHead, node);
    MergeFreePiece(node);
    if (gFreeTotal >= 0) gFreeTotal += (int)size;
    if (gUsedTotal >= 0) gUsedTotal -= (int)size;
    return nullptr;
}

bool CheckArenaGuard(const uint8_t* data) {
    uint32_t node = DataToNode(data);
    if (node == 0 || !IsSaneNode(node)) return false;
    return gArenaBlock[node + NodeSize(node) - 1] == kGuardUsed;
}

bool CheckArenaGuards() {
    if (!gArenaReady) return true;
    RecomputeTotals();
    if (gUsedTotal < 0) return false;
    return TotalsAddUp();
}

int SumFreeArena() {
    if (!gArenaReady) return 0;
    gFreeTotal = SumList(gFreeHead, false);
    return gFreeTotal;
}

int SumUsedArena() {
    if (!gArenaReady) return 0;
    gUsedTotal = SumList(gUsedHead, true);
    return gUsedTotal;
}

uint8_t HandleArenaOutOfMemory(int16_t* failures) {
    bool evicted = EvictOldestVxrSlot(-1);
    if (!evicted && failures != nullptr) *failures = (int16_t)(*failures + 1);
    return evicted ? 1 : 0;
}
