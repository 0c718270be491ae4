// INI files with the semantics of the Windows profile functions: case-insensitive sections and
// keys, defaults, trimmed values, a missing file reads as empty, writing keeps the rest of the file.
#pragma once
#include <cstddef>

// Copies the value (or the default) into out, cut to outSize - 1; returns the length copied.
// The first occurrence of the key counts; lines starting with ';' are comments.
int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                      size_t outSize, const char* path);
// The value read as a leading decimal integer (sign allowed); the default when missing or not a number.
int ReadProfileInt(const char* section, const char* key, int defaultValue, const char* path);
// Writes key=value into the section, creating the file and section when needed; 1 = written.
// Replaces the key's line in place (keeping the file's line ends); the file is written whole
// through a temporary file, and not at all when the key already holds the value. Refuses (0) a section, key
// or value that would break the file's structure (line breaks, ']' in a section, '=' in a key) and files
// larger than 1 MiB.
int WriteProfileString(const char* section, const char* key, const char* value, const char* path);
// Writes count keys of one section as one change: the whole file is written once, through a
// temporary file, and only when it would change (keys that already hold their values, in a file
// that exists, leave it untouched). 1 when the file holds them all afterwards; 0 when any key is
// refused as above (nothing is written then) or the file cannot be read or written.
int WriteProfileStrings(const char* section, const char* const* keys, const char* const* values, int count,
                        const char* path);
