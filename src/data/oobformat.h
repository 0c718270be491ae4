// The layout of an order-of-battle file "game data/oobs/obat%.3d.obf": one nation's 250
// weapons, 1000 unit types and 1000 formation templates, stored column by column, exactly
// 175,080 bytes, multi-byte values little-endian. This one header is shared by the game's
// reader and by the data generator (tools/makedata), so both agree on every column.
// Indices: w weapon 0..249, u unit entry 0..999, t template 0..999. Names are 15 characters
// without a terminator. Weapon 0, entry 0 and template 0 are empty placeholders.
#pragma once
#include <cstdint>
#include <cstring>

inline constexpr int32_t OOB_FILE_SIZE = 175080;
inline constexpr int32_t OOB_WEAPONS = 250;
inline constexpr int32_t OOB_ENTRIES = 1000;
inline constexpr int32_t OOB_TEMPLATES = 1000;
inline constexpr int32_t OOB_NAME_LEN = 15;
inline constexpr int32_t OOB_HEADER_LEN = 80;
inline constexpr int32_t OOB_TEMPLATE_MEMBERS = 10;

inline constexpr int32_t OOB_HEADER = 0; // 80 bytes of title text

// Weapons: column + w unless noted.
inline constexpr int32_t OOB_WPN_NAME = 80; // + 15w
inline constexpr int32_t OOB_WPN_CLASS = 3830;
inline constexpr int32_t OOB_WPN_CLASS2 = 4080;  // copied, no rule reads it
inline constexpr int32_t OOB_WPN_SOUND = 4330;   // 0 = by class and warhead
inline constexpr int32_t OOB_WPN_WARHEAD = 4580; // 0 = no weapon
inline constexpr int32_t OOB_WPN_PEN = 4830;     // + 2w + k, k 0 HE, 1 AP; 222 = fires as HEAT
inline constexpr int32_t OOB_WPN_KILL = 5330;    // + 2w + k
inline constexpr int32_t OOB_WPN_ACCURACY = 5830;
inline constexpr int32_t OOB_WPN_MAX_RANGE = 6080; // above 199 unlimited
inline constexpr int32_t OOB_WPN_MIN_RANGE = 6330;
inline constexpr int32_t OOB_WPN_SABOT_PEN = 6580;
inline constexpr int32_t OOB_WPN_HEAT_PEN = 6830;
inline constexpr int32_t OOB_UNREAD_1 = 7080; // 3000 bytes not read
inline constexpr int32_t OOB_UNREAD_1_LEN = 3000;

// Unit entries: column + u unless noted.
inline constexpr int32_t OOB_UNIT_NAME = 10080; // + 15u
inline constexpr int32_t OOB_UNIT_CLASS = 25080;
inline constexpr int32_t OOB_UNIT_NATION = 26080; // nation code of the entry (OobUnitRec.spareB)
inline constexpr int32_t OOB_UNIT_SIZE = 27080;
inline constexpr int32_t OOB_UNIT_MEN = 28080;
inline constexpr int32_t OOB_UNIT_WEAPON =
    29080; // + 4u + i: weapon number of slot i, 0 empty, 250..255 empty
inline constexpr int32_t OOB_UNIT_ROUNDS = 33080; // + 8u + 2i + k: rounds of slot i, k 0 HE, 1 AP
inline constexpr int32_t OOB_UNIT_SPEED = 41080;
inline constexpr int32_t OOB_UNIT_ARMOUR = 42080;     // + 14u + j: j 0..6 steel per face, 7..13 against HEAT
inline constexpr int32_t OOB_UNIT_ERA = 56080;        // + 7u + f: reactive armour per face
inline constexpr int32_t OOB_UNIT_SLOPE = 63080;      // + 6u + f: slope of faces 0..5 in degrees
inline constexpr int32_t OOB_UNIT_RADIO = 69080;      // 10 x (chance / 10) + selection code 0..3
inline constexpr int32_t OOB_UNIT_START_YEAR = 70080; // year - 1900
inline constexpr int32_t OOB_UNIT_END_YEAR = 71080;
inline constexpr int32_t OOB_UNIT_COST = 72080;    // + 2u, int16
inline constexpr int32_t OOB_UNIT_SPARE_A = 74080; // not read, written 0
inline constexpr int32_t OOB_UNIT_PICTURE = 75080; // + 2u, int16
inline constexpr int32_t OOB_UNIT_VISION = 77080;
inline constexpr int32_t OOB_UNIT_FIRE_CONTROL = 78080;
inline constexpr int32_t OOB_UNIT_SABOT_ROUNDS = 79080; // of slot 0
inline constexpr int32_t OOB_UNIT_HEAT_ROUNDS = 80080;  // of slot 0
inline constexpr int32_t OOB_UNIT_RATE_OF_FIRE = 81080;
inline constexpr int32_t OOB_UNIT_STABILISER = 82080;
inline constexpr int32_t OOB_UNIT_RANGE_FINDER = 83080;
inline constexpr int32_t OOB_UNIT_EW = 84080;
inline constexpr int32_t OOB_UNIT_CARRY_CAPACITY = 85080;
inline constexpr int32_t OOB_UNIT_SURVIVABILITY = 86080;
inline constexpr int32_t OOB_UNIT_CARRY_COST = 87080;
inline constexpr int32_t OOB_UNIT_ICON = 88080; // + 2u, int16
inline constexpr int32_t OOB_UNIT_WATER_SPEED = 90080;
inline constexpr int32_t OOB_UNIT_MOVE_CLASS = 91080; // 0 by class, 8 = 8, n = n - 1
inline constexpr int32_t OOB_UNIT_SMOKE_DISCHARGERS = 92080;
inline constexpr int32_t OOB_UNIT_START_MONTH = 93080;
inline constexpr int32_t OOB_UNIT_END_MONTH = 94080;
inline constexpr int32_t OOB_UNIT_MOVE_SOUND = 95080;   // 0 by class
inline constexpr int32_t OOB_UNIT_WEAPON_SOUND = 96080; // + 4u + i
inline constexpr int32_t OOB_UNIT_SPARE_C = 100080;     // not read, written 0
inline constexpr int32_t OOB_UNIT_ICON_WINTER = 101080; // + 2u, int16; 0 = the normal icon
inline constexpr int32_t OOB_UNIT_ICON_DESERT = 103080; // + 2u, int16
inline constexpr int32_t OOB_UNREAD_2 = 105080;         // 26000 bytes not read
inline constexpr int32_t OOB_UNREAD_2_LEN = 26000;

// Formation templates: column + t unless noted.
inline constexpr int32_t OOB_TPL_NAME = 131080;   // + 15t
inline constexpr int32_t OOB_TPL_NATION = 146080; // nation code of the template
inline constexpr int32_t OOB_TPL_START_YEAR = 147080;
inline constexpr int32_t OOB_TPL_END_YEAR = 148080;
inline constexpr int32_t OOB_TPL_LIST = 149080;   // list code (OOB_LIST_*)
inline constexpr int32_t OOB_TPL_SIZE = 150080;   // size code (OOB_SIZE_*), also the deployment's kind byte
inline constexpr int32_t OOB_TPL_MEMBER = 151080; // + 20t + 2m, int16: 1..999 entry, 1001..1999 sub-template
inline constexpr int32_t OOB_TPL_START_MONTH = 171080;
inline constexpr int32_t OOB_TPL_END_MONTH = 172080;
inline constexpr int32_t OOB_TPL_EXP_MOD = 173080;    // int8
inline constexpr int32_t OOB_TPL_MORALE_MOD = 174080; // int8

// The columns follow one another without gaps.
static_assert(OOB_WPN_NAME + OOB_NAME_LEN * OOB_WEAPONS == OOB_WPN_CLASS);
static_assert(OOB_WPN_PEN + 2 * OOB_WEAPONS == OOB_WPN_KILL);
static_assert(OOB_WPN_HEAT_PEN + OOB_WEAPONS == OOB_UNREAD_1);
static_assert(OOB_UNREAD_1 + OOB_UNREAD_1_LEN == OOB_UNIT_NAME);
static_assert(OOB_UNIT_NAME + OOB_NAME_LEN * OOB_ENTRIES == OOB_UNIT_CLASS);
static_assert(OOB_UNIT_WEAPON + 4 * OOB_ENTRIES == OOB_UNIT_ROUNDS);
static_assert(OOB_UNIT_ROUNDS + 8 * OOB_ENTRIES == OOB_UNIT_SPEED);
static_assert(OOB_UNIT_ARMOUR + 14 * OOB_ENTRIES == OOB_UNIT_ERA);
static_assert(OOB_UNIT_ERA + 7 * OOB_ENTRIES == OOB_UNIT_SLOPE);
static_assert(OOB_UNIT_SLOPE + 6 * OOB_ENTRIES == OOB_UNIT_RADIO);
static_assert(OOB_UNIT_ICON_DESERT + 2 * OOB_ENTRIES == OOB_UNREAD_2);
static_assert(OOB_UNREAD_2 + OOB_UNREAD_2_LEN == OOB_TPL_NAME);
static_assert(OOB_TPL_NAME + OOB_NAME_LEN * OOB_TEMPLATES == OOB_TPL_NATION);
static_assert(OOB_TPL_MEMBER + 2 * OOB_TEMPLATE_MEMBERS * OOB_TEMPLATES == OOB_TPL_START_MONTH);
static_assert(OOB_TPL_MORALE_MOD + OOB_TEMPLATES == OOB_FILE_SIZE);

// Entries and templates the rules name.
inline constexpr int32_t OOB_ENTRY_RAFT =
    246; // inflatable raft made when a foot unit with a raft enters water
inline constexpr int32_t OOB_ENTRY_BARGE = 247; // barge launched by a class-48 barge carrier
inline constexpr int32_t OOB_ENTRY_CREW = 249;  // bailed-out crew (class 54)
inline constexpr int32_t OOB_TEMPLATE_HQ = 1;   // the force headquarters, bought for every side first

// Template list codes (column OOB_TPL_LIST).
enum : uint8_t {
    OOB_LIST_BY_CATEGORY = 0,
    OOB_LIST_ARMOUR = 1,
    OOB_LIST_ARTILLERY = 2,
    OOB_LIST_INFANTRY = 3,
    OOB_LIST_MISC = 4,
    OOB_LIST_AIRBORNE = 5,
};
// Template size codes (column OOB_TPL_SIZE).
enum : uint8_t {
    OOB_SIZE_PLATOON = 0,
    OOB_SIZE_ATTACHED = 1,
    OOB_SIZE_COMPANY = 2,
    OOB_SIZE_BATTLE_GROUP = 3,
    OOB_SIZE_BEACH = 4,
    OOB_SIZE_AIR = 5,
};

// Offsets of the multi-byte and multi-entry cells.
constexpr int32_t OobWeaponNameAt(int w) {
    return OOB_WPN_NAME + OOB_NAME_LEN * w;
}
constexpr int32_t OobWeaponPenAt(int w, int k) {
    return OOB_WPN_PEN + 2 * w + k;
}
constexpr int32_t OobWeaponKillAt(int w, int k) {
    return OOB_WPN_KILL + 2 * w + k;
}
constexpr int32_t OobUnitNameAt(int u) {
    return OOB_UNIT_NAME + OOB_NAME_LEN * u;
}
constexpr int32_t OobUnitWeaponAt(int u, int i) {
    return OOB_UNIT_WEAPON + 4 * u + i;
}
constexpr int32_t OobUnitRoundsAt(int u, int i, int k) {
    return OOB_UNIT_ROUNDS + 8 * u + 2 * i + k;
}
constexpr int32_t OobUnitArmourAt(int u, int j) {
    return OOB_UNIT_ARMOUR + 14 * u + j;
}
constexpr int32_t OobUnitEraAt(int u, int f) {
    return OOB_UNIT_ERA + 7 * u + f;
}
constexpr int32_t OobUnitSlopeAt(int u, int f) {
    return OOB_UNIT_SLOPE + 6 * u + f;
}
constexpr int32_t OobUnitWeaponSoundAt(int u, int i) {
    return OOB_UNIT_WEAPON_SOUND + 4 * u + i;
}
constexpr int32_t OobUnitWordAt(int32_t column, int u) {
    return column + 2 * u;
} // cost, picture, icons
constexpr int32_t OobTemplateNameAt(int t) {
    return OOB_TPL_NAME + OOB_NAME_LEN * t;
}
constexpr int32_t OobTemplateMemberAt(int t, int m) {
    return OOB_TPL_MEMBER + 20 * t + 2 * m;
}

// Reading and writing cells of a file image of OOB_FILE_SIZE bytes (callers keep offsets inside).
inline uint8_t OobByte(const uint8_t* file, int32_t offset) {
    return file[offset];
}
inline int16_t OobWord(const uint8_t* file, int32_t offset) {
    return static_cast<int16_t>(file[offset] | (file[offset + 1] << 8));
}
inline void PutOobByte(uint8_t* file, int32_t offset, uint8_t v) {
    file[offset] = v;
}
inline void PutOobWord(uint8_t* file, int32_t offset, int16_t v) {
    file[offset] = static_cast<uint8_t>(v & 0xFF);
    file[offset + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
// Writes a name cell: at most 15 characters, the rest of the cell zero.
inline void PutOobName(uint8_t* file, int32_t offset, const char* name) {
    size_t n = name ? std::strlen(name) : 0;
    if (n > static_cast<size_t>(OOB_NAME_LEN)) n = OOB_NAME_LEN;
    std::memset(file + offset, 0, OOB_NAME_LEN);
    if (n) std::memcpy(file + offset, name, n);
}

// A weapon number of a unit entry's slot: 1..249 name a weapon, 0 and 250..255 are empty.
inline bool IsOobWeaponNumber(int e) {
    return e >= 1 && e < OOB_WEAPONS;
}
// A template member word: 1..999 a unit entry, 1001..1999 sub-template (word - 1000), else empty.
inline bool IsOobMemberEntry(int m) {
    return m >= 1 && m <= 999;
}
inline bool IsOobMemberTemplate(int m) {
    return m >= 1001 && m <= 1999;
}
