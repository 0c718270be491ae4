// Order-of-battle data: one nation's file cached whole in gOobFile, and the two working tables
// gOobUnit (unit types in play) and gWeapon (weapons in play) filled from it, keyed by
// nation * 1000 + index. The file layout is in data/oobformat.h.
#pragma once
#include <cstdint>
#include "data/oobformat.h"

extern uint8_t gOobFile[OOB_FILE_SIZE];
extern int16_t gOobFileNum; // nation whose file is in gOobFile, -1 none

// The buffer holding the nation's file (0..99), or null when it cannot be read or is not
// exactly OOB_FILE_SIZE bytes; then gOobFile and gOobFileNum stay as they were.
const uint8_t* LoadOobFile(int nation);
// Why the last LoadOobFile that failed was refused, for the message the caller shows; "" when
// the last load succeeded.
const char* LastOobLoadError();
// Forgets the cached file (gOobFileNum -1), so the next load reads the disk again.
void ForgetOobFile();
// The path of a nation's file ("game data\oobs\obat%.3d.obf").
void OobFilePath(int nation, char* out, int outSize);

// Columns of an entry (0..999) of the loaded file, read for the screens that describe types.
inline int OobEntryByte(int32_t column, int entry) {
    return gOobFile[column + entry];
}
inline int OobEntryWord(int32_t column, int entry) {
    return OobWord(gOobFile, OobUnitWordAt(column, entry));
}
// The weapon number of the entry's slot 0..3, 0 for an empty slot (0 and 250..255).
inline int OobSlotWeapon(int entry, int slot) {
    const int w = gOobFile[OobUnitWeaponAt(entry, slot)];
    return IsOobWeaponNumber(w) ? w : 0;
}
inline const char* OobWeaponName(int w) {
    return reinterpret_cast<const char*>(gOobFile + OobWeaponNameAt(w));
}
inline int OobSlotRounds(int entry, int slot, int kind) {
    return gOobFile[OobUnitRoundsAt(entry, slot, kind)];
}

inline int32_t OobKey(int nation, int index) {
    return nation * 1000 + index;
}
// The slot holding the key, else the first free slot, else -1.
int FindOobUnitSlot(int32_t key);
// The same over gWeapon slots 1..499: slot 0 never holds a weapon.
int FindWeaponSlot(int32_t key);
void FreeOobUnitSlot(int slot);
void FreeWeaponSlot(int slot);
// (unit, nation, entry) -> gOobUnit slot or -1. With a unit (0..999) its oobNation and
// oobEntry are used and its unitType is set to the result.
int LoadOobUnit(int unit, int nation, int entry);
// (nation, weapon 1..249) -> gWeapon slot or -1.
int LoadOobWeapon(int nation, int weapon);
// Sets the unit's four weapon slots from its type's list or the weapons it borrows.
void BindUnitWeapons(int u);
// Copies armour and reactive armour of the unit's type onto its nine hit locations.
void CopyArmourFromOob(int u);
// After a load: clears both tables and sets every unit up again from the order of battle.
void RebuildUnitTables(int hardware);
// The unit's value, at least 1.
int32_t ComputeUnitValue(int u, int allowTimesFive);
