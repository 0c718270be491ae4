// The memory arena: one large block taken from the heap at start, carved up best fit into the
// resource files (fonts, shapes, pictures, texts). When nothing fits, the out-of-memory hook asks
// the shape cache to drop its least recently used shape and the allocation is tried again.
#pragma once
#include <cstddef>
#include <cstdint>

// Hook called when an allocation cannot be met: it may free something and must raise the failure
// counter when it frees nothing. The result is not read.
using ArenaOutOfMemoryHook = uint8_t (*)(int16_t* failures);

bool InitArena(size_t n);
void ReleaseArena();
uint8_t* AllocFromArena(size_t n);
uint8_t* CallocFromArena(size_t count, size_t size);
uint8_t* FreeToArena(uint8_t* data); // always null
bool CheckArenaGuard(const uint8_t* data);
bool CheckArenaGuards();
int SumFreeArena();
int SumUsedArena(); // -1 when a used block lost its guard
void SetArenaOutOfMemoryHook(ArenaOutOfMemoryHook hook);
uint8_t HandleArenaOutOfMemory(int16_t* failures);
bool IsArenaReady();
int ArenaSize();
