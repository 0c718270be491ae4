// Whole-file reads with a size limit, atomic writes, and the resolver from the game's
// Windows-style paths ("game data\Graphics\mouse.shp") to the real files.
#pragma once
#include <cstddef>
#include <cstdint>

// Maps a game path to a real path: backslashes become slashes, a leading backslash is taken
// relative to the game folder (the working folder) while a leading slash is an absolute path of
// this system (a program folder from CurrentFolder followed by "\game data\..."), and each
// component matches an existing entry without regard to case (the exact spelling first). From
// the first component that matches nothing on, the rest is kept as written (for new files).
// Returns 0 on success, -1 when the result does not fit (out is then ""; always terminated).
int ResolveGamePath(const char* gamePath, char* out, size_t outSize);

int GameFileExists(const char* gamePath);
long GameFileSize(const char* gamePath);    // -1 when missing

// Reads the whole file into buffer (at most capacity bytes). Returns the size read, -1 when
// missing or unreadable, -2 when the file is larger than capacity (nothing is read then).
long ReadWholeFile(const char* gamePath, void* buffer, size_t capacity);
// Reads the whole file into a new malloc'd buffer when it is at most maxSize bytes; null otherwise.
uint8_t* LoadWholeFile(const char* gamePath, size_t maxSize, size_t* sizeOut);
void FreeFileData(void* data);

// Writes to a temporary file beside the target and renames it over the target only when the
// write completed: a failed write leaves the previous file intact. 0 = written, -1 = failed.
// The temporary file is the target's name + ".tmp"; the target's folder must exist.
int WriteWholeFileAtomic(const char* gamePath, const void* data, size_t size);
// Test hook: makes the next n atomic writes fail half-way (simulates a full disk or a crash).
void FailNextAtomicWrites(int n);

int MakeGameFolder(const char* gamePath);   // creates the folder (and parents); 0 = exists now
int RemoveGameFile(const char* gamePath);   // 0 = removed
int RenameGameFile(const char* fromPath, const char* toPath);  // 0 = renamed (replaces the target)
int CurrentFolder(char* out, size_t outSize);  // 0 = copied
