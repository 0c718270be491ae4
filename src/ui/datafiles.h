// Whole-file reads into arena blocks, used by every resource loader, the shape cache and the
// text viewer. Paths are the game's own ("game data\Graphics\mouse.shp"), resolved by the platform.
#pragma once
#include <cstddef>
#include <cstdint>

long FileSizeOf(const char* path);      // bytes, -1 when the file cannot be opened
long GetDataFileSize(const char* path); // FileSizeOf
// Reads the whole file. With a buffer the file must fit its capacity; without one a new arena
// block of the file's size is taken. Null for a missing, empty, oversized or short-read file
// (a block taken here is given back). sizeOut, when given, receives the size read.
uint8_t* ReadFileToBuffer(const char* path, uint8_t* buffer, size_t capacity, long* sizeOut = nullptr);
// The arena form (buffer null); a caller's buffer must go through ReadFileToBuffer with its capacity.
uint8_t* ReadWholeFile(const char* path, uint8_t* buffer);
uint8_t* LoadGraphicsFile(const char* name, long* sizeOut = nullptr); // "game data/graphics/" + name
