// Order-of-battle data: reading one nation's file whole, and copying the unit types and
// weapons a battle needs into gOobUnit and gWeapon. A file that is not exactly the stored size
// is refused, and the loaders answer -1 for a nation whose file is not the one loaded, so no
// unit ever takes another nation's data.
#include "data/oob.h"
#include <cstdio>
#include <cstring>
#include "data/locations.h"
#include "data/gamestate.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "data/unitcreation.h"
#include "platform/files.h"

// Turns rows of a nation's file into table slots and ties units to them by slot number.
// LoadOobFile caches one nation at a time, LoadOobUnit and LoadOobWeapon copy single rows out of
// that cache, and the weapon binding and armour copy carry the results onto a unit. Every load
// returns the same buffer, so loading another nation changes what an earlier pointer reads.
// CopyArmourFromOob needs unitType set first, which LoadOobUnit does.
uint8_t gOobFile[OOB_FILE_SIZE];
int16_t gOobFileNum = -1;

static uint8_t sOobStaging[OOB_FILE_SIZE];
static char sOobError[160];

void OobFilePath(int nation, char* out, int outSize) {
    // The number is padded to three digits: nation 7 gives obat007.obf.
    std::snprintf(out, static_cast<size_t>(outSize), "game data\\oobs\\obat%.3d.obf", nation);
}

const uint8_t* LoadOobFile(int nation) {
    if (nation < 0 || nation > 99) {
        std::snprintf(sOobError, sizeof sOobError, "There is no order of battle for nation %d", nation);
        return nullptr;
    }
    if (gOobFileNum == nation) return gOobFile;
    char path[64];
    OobFilePath(nation, path, sizeof path);
    // Read into a staging buffer: a refused file must not touch the nation already loaded.
    long got = ReadWholeFile(path, sOobStaging, sizeof sOobStaging);
    if (got != OOB_FILE_SIZE) {
        if (got == -1)
            std::snprintf(sOobError, sizeof sOobError, "%s is missing or cannot be read", path);
        else
            std::snprintf(sOobError, sizeof sOobError, "%s is damaged: it is not %d bytes long", path,
                          static_cast<int>(OOB_FILE_SIZE));
        return nullptr;
    }
    std::memcpy(gOobFile, sOobStaging, sizeof gOobFile);
    gOobFileNum = static_cast<int16_t>(nation);
    sOobError[0] = 0;
    return gOobFile;
}

const char* LastOobLoadError() { return sOobError; }

void ForgetOobFile() {
    // The bytes stay in gOobFile; only the number that marks them as valid for a nation is
    // dropped.
    gOobFileNum = -1;
}

int FindOobUnitSlot(int32_t key) {
    // The whole table is searched for the key before a free slot is taken, since a freed slot can
    // lie ahead of the match and using it would store the type twice. The answer may be a free
    // slot, so the caller has to fill it and set inUse.
    for (int t = 0; t < MAX_OOB_UNITS; ++t)
        if (gOobUnit[t].inUse && gOobUnit[t].key == key) return t;
    for (int t = 0; t < MAX_OOB_UNITS; ++t)
        if (!gOobUnit[t].inUse) return t;
    return -1;
}

int FindWeaponSlot(int32_t key) {
    for (int w = 1; w < MAX_WEAPONS; ++w)
        if (gWeapon[w].inUse && gWeapon[w].key == key) return w;
    for (int w = 1; w < MAX_WEAPONS; ++w)
        if (!gWeapon[w].inUse) return w;
    return -1;
}

void FreeOobUnitSlot(int slot) {
    // The key remains in the record, which is why the searches test inUse as well. Units that hold
    // this slot number are not told.
    if (IsOobUnitSlot(slot)) gOobUnit[slot].inUse = 0;
}

void FreeWeaponSlot(int slot) {
    if (slot >= 0 && slot < MAX_WEAPONS) gWeapon[slot].inUse = 0;
}

int LoadOobWeapon(int nation, int w) {
    if (!IsOobWeaponNumber(w)) return -1;
    // The file is loaded even if the weapon already has a slot, so this call can change the cached
    // nation.
    const uint8_t* file = LoadOobFile(nation);
    if (!file) return -1;
    int32_t key = OobKey(nation, w);
    int slot = FindWeaponSlot(key);
    if (slot < 0) return -1;
    WeaponRec& rec = gWeapon[slot];
    // A weapon already in the table is returned as it stands, without being copied again.
    if (rec.inUse && rec.key == key) return slot;
    std::memset(&rec, 0, sizeof rec);
    rec.key = key;
    std::memcpy(rec.name, file + OobWeaponNameAt(w), OOB_NAME_LEN);
    rec.weaponClass = file[OOB_WPN_CLASS + w];
    rec.spare = file[OOB_WPN_CLASS2 + w];
    rec.sound = file[OOB_WPN_SOUND + w];
    rec.warhead = file[OOB_WPN_WARHEAD + w];
    rec.pen[AMMO_HE] = file[OobWeaponPenAt(w, 0)];
    rec.pen[AMMO_AP] = file[OobWeaponPenAt(w, 1)];
    rec.kill[AMMO_HE] = file[OobWeaponKillAt(w, 0)];
    rec.kill[AMMO_AP] = file[OobWeaponKillAt(w, 1)];
    rec.pen[AMMO_SABOT] = file[OOB_WPN_SABOT_PEN + w];
    rec.pen[AMMO_HEAT] = file[OOB_WPN_HEAT_PEN + w];
    // The file has kill values for HE and AP only, so sabot shares the AP value and HEAT takes the
    // warhead size.
    rec.kill[AMMO_SABOT] = rec.kill[AMMO_AP];
    rec.kill[AMMO_HEAT] = rec.warhead;
    rec.accuracy = file[OOB_WPN_ACCURACY + w];
    rec.maxRange = file[OOB_WPN_MAX_RANGE + w];
    rec.minRange = file[OOB_WPN_MIN_RANGE + w];
    rec.inUse = 1;
    return slot;
}

// Binds the weapons of any valid slot; the public form asks for a unit in use.
static void BindWeaponsOf(int u) {
    UnitRec& unit = gUnit[u];
    int own = unit.oobNation;
    int entry = unit.oobEntry;
    bool entryOk = entry >= 0 && entry < OOB_ENTRIES;
    LoadOobFile(own);
    for (int i = 0; i < 4; ++i) {
        // A nonzero nation here names the weapon's source directly: nation 7 with index 30 loads
        // key 7030. The branch below records the same pair for a weapon from the unit's own list,
        // so a later binding comes through here, except for nation 0, whose code reads as unset.
        if (unit.weaponOob[i] != 0) {
            unit.weapon[i] = static_cast<int16_t>(LoadOobWeapon(unit.weaponOob[i], unit.weaponOobIndex[i]));
            // The borrowed weapon may have put another nation in the cache, and the next slot may
            // read the unit's own entry from it.
            LoadOobFile(own);
            continue;
        }
        int e = 0;
        // If the unit's own file could not be loaded, e stays 0 and the slot ends up empty instead
        // of reading another nation's row.
        if (entryOk && gOobFileNum == own) e = gOobFile[OobUnitWeaponAt(entry, i)];
        if (IsOobWeaponNumber(e)) {
            unit.weapon[i] = static_cast<int16_t>(LoadOobWeapon(own, e));
            unit.weaponOob[i] = static_cast<uint8_t>(own);
            unit.weaponOobIndex[i] = static_cast<uint8_t>(e);
        } else {
            unit.weapon[i] = -1;
        }
    }
}

void BindUnitWeapons(int u) {
    if (!IsUnitInUse(u)) return;
    BindWeaponsOf(u);
}

static void FillOobUnit(OobUnitRec& t, const uint8_t* f, int32_t key, int u) {
    std::memset(&t, 0, sizeof t);
    t.inUse = 1;
    t.key = key;
    std::memcpy(t.name, f + OobUnitNameAt(u), OOB_NAME_LEN);
    t.unitClass = f[OOB_UNIT_CLASS + u];
    t.icon = OobWord(f, OobUnitWordAt(OOB_UNIT_ICON, u));
    t.size = f[OOB_UNIT_SIZE + u];
    t.men = f[OOB_UNIT_MEN + u];
    for (int i = 0; i < 4; ++i) {
        t.weapon[i] = f[OobUnitWeaponAt(u, i)];
        t.rounds[i][0] = f[OobUnitRoundsAt(u, i, 0)];
        t.rounds[i][1] = f[OobUnitRoundsAt(u, i, 1)];
        t.weaponSound[i] = f[OobUnitWeaponSoundAt(u, i)];
    }
    t.speed = f[OOB_UNIT_SPEED + u];
    for (int j = 0; j < 14; ++j)
        t.armour[j] = f[OobUnitArmourAt(u, j)];
    for (int j = 0; j < 7; ++j)
        t.era[j] = f[OobUnitEraAt(u, j)];
    for (int j = 0; j < 6; ++j)
        t.slope[j] = f[OobUnitSlopeAt(u, j)];
    t.radioChance = f[OOB_UNIT_RADIO + u];
    t.startYear = f[OOB_UNIT_START_YEAR + u];
    t.endYear = f[OOB_UNIT_END_YEAR + u];
    t.cost = OobWord(f, OobUnitWordAt(OOB_UNIT_COST, u));
    t.spareA = f[OOB_UNIT_SPARE_A + u];
    t.picture = OobWord(f, OobUnitWordAt(OOB_UNIT_PICTURE, u));
    t.vision = f[OOB_UNIT_VISION + u];
    t.fireControl = f[OOB_UNIT_FIRE_CONTROL + u];
    t.sabotRounds = f[OOB_UNIT_SABOT_ROUNDS + u];
    t.heatRounds = f[OOB_UNIT_HEAT_ROUNDS + u];
    t.rateOfFire = f[OOB_UNIT_RATE_OF_FIRE + u];
    t.stabiliser = f[OOB_UNIT_STABILISER + u];
    t.rangeFinder = f[OOB_UNIT_RANGE_FINDER + u];
    t.ew = f[OOB_UNIT_EW + u];
    t.carryCapacity = f[OOB_UNIT_CARRY_CAPACITY + u];
    t.survivability = f[OOB_UNIT_SURVIVABILITY + u];
    t.carryCost = f[OOB_UNIT_CARRY_COST + u];
    t.waterSpeed = f[OOB_UNIT_WATER_SPEED + u];
    t.moveClass = f[OOB_UNIT_MOVE_CLASS + u];
    t.smokeDischargers = f[OOB_UNIT_SMOKE_DISCHARGERS + u];
    t.startMonth = f[OOB_UNIT_START_MONTH + u];
    t.endMonth = f[OOB_UNIT_END_MONTH + u];
    t.moveSound = f[OOB_UNIT_MOVE_SOUND + u];
    t.spareB = f[OOB_UNIT_NATION + u];
    t.spareC = f[OOB_UNIT_SPARE_C + u];
    t.iconWinter = OobWord(f, OobUnitWordAt(OOB_UNIT_ICON_WINTER, u));
    t.iconDesert = OobWord(f, OobUnitWordAt(OOB_UNIT_ICON_DESERT, u));
    // For these categories the file's discharger count is overridden with zero.
    int cat = gClassCategory[t.unitClass];
    if (cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT || cat == CAT_OFFMAP_SUPPORT)
        t.smokeDischargers = 0;
}

int LoadOobUnit(int unit, int nation, int entry) {
    bool withUnit = IsUnitSlot(unit);
    if (withUnit) {
        nation = gUnit[unit].oobNation;
        entry = gUnit[unit].oobEntry;
    }
    int slot = -1;
    if (nation >= 0 && nation <= 99 && entry >= 0 && entry < OOB_ENTRIES) {
        const uint8_t* file = LoadOobFile(nation);
        if (file) {
            int32_t key = OobKey(nation, entry);
            slot = FindOobUnitSlot(key);
            if (slot >= 0) {
                // Unlike a weapon, a type already in the table is filled again. This must come
                // before the binding, which can replace the bytes that file points to.
                FillOobUnit(gOobUnit[slot], file, key, entry);
                if (withUnit) BindWeaponsOf(unit);
            }
        }
    }
    // A failed load stores -1, so the unit does not keep the slot of an earlier type.
    if (withUnit) gUnit[unit].unitType = static_cast<int16_t>(slot);
    return slot;
}

void CopyArmourFromOob(int u) {
    if (!IsUnitSlot(u)) return;
    UnitRec& unit = gUnit[u];
    if (!IsOobUnitSlot(unit.unitType)) return;
    const OobUnitRec& t = gOobUnit[unit.unitType];
    // Nine hit locations share seven faces: locations 1 and 2 both use face 1, and 5 and 6 both
    // use face 4.
    static const int kFace[9] = {0, 1, 1, 2, 3, 4, 4, 5, 6};
    for (int c = 0; c < 9; ++c) {
        int f = kFace[c];
        uint8_t steel = t.armour[f];
        unit.armour[c][AMMO_HE] = steel;
        unit.armour[c][AMMO_AP] = steel;
        unit.armour[c][AMMO_SABOT] = steel;
        uint8_t heat = t.armour[f + 7];
        // The HEAT figures sit seven places after the steel ones. A zero there falls back to
        // steel: steel 12 with HEAT 0 gives 12, while steel 12 with HEAT 40 gives 40.
        unit.armour[c][AMMO_HEAT] = heat == 0 && steel > 0 ? steel : heat;
        unit.era[c] = t.era[f];
    }
}

void RebuildUnitTables(int hardware) {
    CountUnits(-1);
    std::memset(gWeapon, 0, sizeof gWeapon);
    std::memset(gOobUnit, 0, sizeof gOobUnit);
    for (int u = 0; u < gUnitCount; ++u) {
        if (!gUnit[u].inUse) continue;
        // The old slot number refers to the table just cleared, so it is dropped before the unit
        // is set up again.
        gUnit[u].unitType = -1;
        InitUnitFromOob(u, 0, hardware);
    }
    PlaceUnitIdTags();
}

int32_t ComputeUnitValue(int u, int allowTimesFive) {
    if (!IsUnitSlot(u)) return 1;
    const UnitRec& unit = gUnit[u];
    // The cost is capped before narrowing, because 40000 would wrap to -25536 as an int16. The
    // 64-bit total leaves room for the factor of five: 500,000,000 becomes 2,500,000,000 and is
    // then cut to INT32_MAX.
    int64_t v = ScaleCostByRatings(static_cast<int16_t>(unit.morale), static_cast<int16_t>(unit.experience),
                                   static_cast<int16_t>(unit.cost > 32767 ? 32767 : unit.cost));
    if (allowTimesFive && gSpecialBattle >= 4) v *= 5;
    if (v < 1) v = 1;
    if (v > INT32_MAX) v = INT32_MAX;
    return static_cast<int32_t>(v);
}
