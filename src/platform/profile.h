// INI files with the semantics of the Windows profile functions: case-insensitive sections and
// keys, defaults, trimmed values, a missing file reads as empty, writing keeps the rest of the file.
#pragma once
#include <cstddef>

// Copies the value (or the default) into out, cut to outSize - 1; returns the length copied.
int ReadProfileString(const char* section, const char* key, const char* defaultValue, char* out, size_t outSize,
                      const char* path);
// The value read as a leading decimal integer (sign allowed); the default when missing or not a number.
int ReadProfileInt(const char* section, const char* key, int defaultValue, const char* path);
// Writes key=value into the section, creating the file and section when needed; 1 = written.
int WriteProfileString(const char* section, const char* key, const char* value, const char* path);
