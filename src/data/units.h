// Unit records: slot allocation, removal, counting and walking the units of a side, carrier
// chains, the status text, and the constant class tables that give a unit class its category,
// movement kind and turret.
#pragma once
#include <array>
#include <cstdint>
#include "data/records.h"

// Unit categories (gClassCategory).
enum : uint8_t {
    CAT_ERROR = 0,
    CAT_ARMOUR = 1,
    CAT_CARRIER = 2,
    CAT_GUN = 3,
    CAT_INFANTRY = 4,
    CAT_INFANTRY_SUPPORT = 5,
    CAT_SOFT_TRANSPORT = 6,
    CAT_OFFMAP_SUPPORT = 7,
};
// Movement classes (gClassMobility, UnitRec.moveClass).
enum : uint8_t {
    MOVE_FOOT = 0,
    MOVE_WHEELED_SOFT = 1,
    MOVE_WHEELED_ARMOURED = 2,
    MOVE_TRACKED = 3,
    MOVE_BARGE = 4,
    MOVE_BOAT = 5,
    MOVE_AMPHIBIOUS = 6,
    MOVE_AIR = 7,
    MOVE_ERROR = 8,
};

extern const std::array<uint8_t, 256> gClassCategory;
extern const std::array<uint8_t, 256> gClassMobility;
extern const std::array<uint8_t, 256> gClassHasTurret;

inline constexpr int NAME_TABLE_SIZE = 391;
inline constexpr int NAME_STATUS_BASE = 21;     // entry 21 + status
inline constexpr int NAME_NATION_BASE = 31;     // entry 31 + nation 0..99
inline constexpr int NAME_FORM_KIND_BASE = 131; // "mechanised", "armour", "infantry", "all"
inline constexpr int NAME_CLASS_BASE = 135;     // entry 135 + class 0..255

extern const char* const gNameTable[NAME_TABLE_SIZE];

// Texts of the table for a nation (0..99) or class (0..255); "" for anything outside.
const char* NationName(int nation);
const char* ClassName(int unitClass);
// The category of a unit's class; CAT_ERROR for a slot outside 0..999.
int UnitCategory(int u);

bool IsHelicopterClass(int unitClass);
bool IsAircraftClass(int unitClass);

// Slot -1 when the side already has 500 units or all 1000 slots are in use. The record is
// cleared and its links set to none; inUse stays 0 until the caller has filled it.
int AllocateUnit(int side);
void RemoveUnit(int u);
// Units in use of the side (-1 both); recounts gUnitCount on the way.
int CountUnits(int side);
int FirstSideUnit(int side);
int NextSideUnit(int side, int from, int wrap);
// The outermost carrier, the unit itself when it is not carried, -1 for an over-long chain.
int FindTopCarrier(int u);
// Empties gUnit, gUnitCount, gLoc (every byte 0xFF) and gLeader.
void ClearUnitTables();
// Status text for the unit panels and lists, in one buffer that the next call overwrites.
const char* FormatUnitStatus(int u, int withSpeed);

// Byte and word counters that saturate instead of wrapping.
inline uint8_t SaturatingAddU8(uint8_t v, int add) {
    int r = static_cast<int>(v) + add;
    return static_cast<uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}
inline uint16_t SaturatingAddU16(uint16_t v, int add) {
    int r = static_cast<int>(v) + add;
    return static_cast<uint16_t>(r < 0 ? 0 : (r > 65535 ? 65535 : r));
}
// Adds shots to a weapon slot's weaponFired and to the unit's fireStep, saturating at 255.
void AddShotsFired(int u, int slot, int shots);

// A class of soft targets (no armour to speak of).
bool IsSoftTargetClass(int c);
// True for a hex order (an order word above 1000) and for units resolved as casualties rather
// than against armour.
bool IsSoftTarget(int target);
