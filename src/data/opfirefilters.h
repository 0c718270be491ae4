// Opportunity-fire filters of the units: the clear operations and the three standard schemes
// kept in the data folder's "opfire.INI".
#pragma once
#include <cstddef>

struct OpFireRec;

enum { OPFIRE_SCHEME_KEYS = 11, OPFIRE_FIRST_SCHEME = 1, OPFIRE_LAST_SCHEME = 3 };

// Switches the unit's filter off with no overwatch hex (-1, -1), radius 0, armour band 0..0, all
// ranges and flags 0; the spare bytes are kept. A slot outside 0..999 is left alone.
void ClearOpFireFilter(int unit);
// ClearOpFireFilter for every unit slot (at a table reset, a set-up, a battle start, a file load).
void ClearAllOpFireFilters();
// The schemes file: the program folder followed by "\game data\opfire.INI" (found without regard to case).
void GetOpFireSchemePath(char* out, size_t outSize);
// Reads scheme 1..3 into the record: six bytes (the low 8 bits of the value), five flags (on only
// for exactly 1); then switched off, overwatch (-1, -1), radius 0, spare bytes kept. Missing keys
// or a missing file give the defaults. Any other scheme number does nothing (0); else 1.
int ReadOpFireScheme(int scheme, OpFireRec* record);
// Writes the record's eleven values into scheme 1..3; 1 when every key was written, 0 when a
// write failed or the scheme number is outside 1..3 (then nothing is written).
int WriteOpFireScheme(int scheme, const OpFireRec* record);
// One key of the schemes file as "%d"; 1 = written.
int WriteOpFireInt(const char* section, const char* key, int value);
// One flag key: "1" when the flag is not zero, else "0"; 1 = written.
int WriteOpFireFlag(const char* section, const char* key, int flag);
