// Unit initialisation from the order of battle: the class rules that decide which units carry
// smoke, ride inside vehicles, fire indirectly, have crews that can bail out, and so on.
#include "data/unitinit.h"
#include <cstring>
#include <initializer_list>
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"

namespace {

// Fills a unit record from its order-of-battle type and derives the abilities that depend on the
// class number. InitUnitFromOob loads the type, settles class and movement, then handles
// ammunition, hardware, cost, icons and flags, calling the helpers for smoke load, carrier role
// and crew. Its two switches let a caller leave out the ammunition or the hardware step. In a
// designed scenario, values already in the record can take precedence over those of the type.
// Later steps read fields set by earlier ones, so their order matters.
bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

bool InRange(int c, int lo, int hi) {
    return c >= lo && c <= hi;
}

// Returns null when slot 0 names no weapon in use; the caller then works with warhead 0 and range
// 0.
const WeaponRec* FirstWeapon(const UnitRec& unit) {
    int w = unit.weapon[0];
    if (!IsWeaponSlot(w) || !gWeapon[w].inUse) return nullptr;
    return &gWeapon[w];
}

// Smoke-firing classes with a fixed-size load (artillery, mortars, rocket launchers).
bool IsSmokeArtilleryClass(int c) {
    return InList(c, {5,   9,   10,  21,  130, 133, 137, 151, 152, 153, 154,
                      155, 156, 184, 196, 200, 201, 202, 236, 245, 252, 255});
}

int RollSmokeRounds(const UnitRec& unit, int category, int warhead, int bonus) {
    int c = unit.unitClass;
    // The last two class lists also need a warhead above 3, so a unit without a usable first
    // weapon gets no smoke through them.
    bool gets = IsSmokeArtilleryClass(c) || c == 31 || c == 38 || category == CAT_INFANTRY ||
                (InList(c, {15, 18, 39, 104, 106, 139}) && warhead > 3) ||
                (InList(c, {11,  12,  13,  14,  32,  35,  36,  37,  46,  52,  57, 59,
                            102, 103, 105, 108, 125, 126, 127, 131, 132, 135, 159}) &&
                 warhead > 3);
    if (!gets) return 0;
    // Two dice of 1..3, a roll of 0..2 and the fixed 3 give 5..11 rounds before the mission bonus.
    // Class 156 may carry smoke but is kept out of this larger load and goes on to the cases
    // below.
    if ((IsSmokeArtilleryClass(c) && c != 156) || c == 31 || c == 38) {
        int a = RollDie(3);
        int b = RollDie(3);
        int r = RandomBelow(3);
        return a + b + r + bonus + 3;
    }
    if (category == CAT_INFANTRY) {
        // A unit at formPos 0 starts with 3..5 rounds and the others with 2..3. For infantry a
        // mission bonus of 3 or 6 adds just one round.
        int n = unit.formPos != 0 ? RollDie(2) + 1 : RollDie(3) + 2;
        if (bonus > 0) n += 1;
        if (InList(c, {83, 84, 85, 86, 87, 88, 96, 97, 98, 99, 100, 101, 111, 141, 145, 229, 246, 247, 250}))
            n += RandomBelow(3) + 1;
        // Classes 141, 145 and 250 are in both lists, so they gain 1..3 rounds twice.
        if (InList(c, {20, 140, 141, 145, 170, 171, 173, 174, 195, 250})) n += RandomBelow(3) + 1;
        return n;
    }
    int a = RollDie(3);
    int b = RollDie(3);
    return a + b + bonus;
}

// Reads carryCapacity from the unit and armour from the type, so the capacity has to be in the
// unit record before the call.
bool IsApcFor(const UnitRec& unit, const OobUnitRec& type) {
    int c = unit.unitClass;
    bool frontTurretSteel = type.armour[3] > 0;
    bool frontHullSteel = type.armour[0] > 0;
    bool listed = InList(c, {0,   11,  23,  24,  25,  32,  34,  36,  37,  38,  41,  42,
                             53,  57,  59,  108, 133, 136, 138, 167, 197, 198, 199, 203,
                             204, 205, 217, 219, 220, 221, 222, 237, 238, 239, 245, 251}) ||
                  InRange(c, 120, 127);
    if (listed) {
        // Five of the listed classes have to meet a further condition; the rest of the list
        // qualifies on class alone.
        if (c == 32) return frontTurretSteel;
        if (c == 57) return frontHullSteel;
        if (c == 59) return unit.carryCapacity >= 1 && unit.carryCapacity <= 4;
        if (c == 36 || c == 37) return unit.carryCapacity > 0 && frontTurretSteel;
        return true;
    }
    if (c == 26 || c == 180) return frontTurretSteel;
    return false;
}

bool HasNoCrewClass(int c) {
    return InList(c, {1,   2,   3,   4,   7,   20,  29,  44,  45,  49,  50,  53,  54,
                      55,  60,  61,  62,  63,  142, 146, 149, 150, 176, 177, 187, 188,
                      193, 194, 221, 222, 223, 229, 235, 242, 243, 244, 249, 253, 254}) ||
           InRange(c, 203, 209) || InRange(c, 212, 215);
}

} // namespace

// Returns the type's slot, or -1 when the unit slot is out of range or no type can be loaded.
int InitUnitFromOob(int u, int ammunition, int hardware) {
    if (!IsUnitSlot(u)) return -1;
    UnitRec& unit = gUnit[u];

    // These copies are taken before LoadOobUnit runs, because the steps below need the values the
    // record held before the load.
    int16_t keptWeapon[4];
    std::memcpy(keptWeapon, unit.weapon, sizeof keptWeapon);
    uint16_t keptCost = unit.cost;
    uint8_t keptSize = unit.size;

    int slot = LoadOobUnit(u, -1, -1);
    if (!IsOobUnitSlot(slot)) {
        // Without its type the unit keeps its record, but nothing in it may point into the
        // tables the type would have filled: no weapons, and the class's own movement.
        for (int i = 0; i < 4; ++i)
            unit.weapon[i] = -1;
        // The class here is the one already in the record, since no type was found to replace it.
        unit.moveClass = gClassMobility[unit.unitClass];
        return -1;
    }
    const OobUnitRec& type = gOobUnit[slot];
    bool designedScenario = gScenario.isScenario == 1;
    bool editedScenario = unit.edited && designedScenario;

    if (editedScenario) {
        for (int i = 0; i < 4; ++i) {
            // In an edited unit, a weapon slot that was empty before the load is emptied again, so
            // the type does not put a weapon back into it.
            if (keptWeapon[i] != -1) continue;
            unit.weapon[i] = -1;
            for (int k = 0; k < 4; ++k)
                unit.ammo[i][k] = 0;
        }
    }

    unit.unitClass = type.unitClass;
    int c = unit.unitClass;
    int category = gClassCategory[c];
    int mobility = gClassMobility[c];
    int bonus = 0;
    // Both sides' missions are looked at, whichever side the unit is on, and a defence outranks a
    // delay: one of each gives 6, not 9.
    if (gScenario.mission[0] == MISSION_DEFEND || gScenario.mission[1] == MISSION_DEFEND)
        bonus = 6;
    else if (gScenario.mission[0] == MISSION_DELAY || gScenario.mission[1] == MISSION_DELAY)
        bonus = 3;

    // The override byte comes from the data file: values above 9 name no movement class and
    // are read as "by class".
    int overrideClass = type.moveClass;
    // Values 1..7 are stored one above the class they name, so 3 means class 2. Both 8 and 9 give
    // class 8, and 0 leaves the choice to the unit class.
    if (overrideClass == 8) {
        unit.moveClass = 8;
        // The local mobility follows the override because isVehicle is worked out from it further
        // down.
        mobility = 8;
    } else if (overrideClass >= 1 && overrideClass <= 9) {
        unit.moveClass = static_cast<uint8_t>(overrideClass - 1);
        mobility = overrideClass - 1;
    } else {
        unit.moveClass = static_cast<uint8_t>(mobility);
    }

    // Looked up after the edited slots are emptied, so a removed first weapon counts as none.
    const WeaponRec* first = FirstWeapon(unit);
    int warhead = first ? first->warhead : 0;

    if (ammunition) {
        for (int i = 0; i < 4; ++i) {
            unit.weaponActive[i] = 1;
            unit.ammo[i][AMMO_HE] = type.rounds[i][0];
            unit.ammo[i][AMMO_AP] = type.rounds[i][1];
            unit.ammo[i][AMMO_SABOT] = 0;
            unit.ammo[i][AMMO_HEAT] = 0;
        }
        // Sabot and HEAT rounds go to the first weapon alone; the other three slots keep the zeros
        // set above.
        if (type.sabotRounds != 0) unit.ammo[0][AMMO_SABOT] = type.sabotRounds;
        if (type.heatRounds != 0) unit.ammo[0][AMMO_HEAT] = type.heatRounds;
        // For these classes the first weapon's HE load replaces the type's own figures in the
        // other three slots.
        if (InList(c, {10, 31, 155, 156, 210, 211}))
            for (int i = 1; i < 4; ++i)
                unit.ammo[i][AMMO_HE] = unit.ammo[0][AMMO_HE];
        unit.smokeAmmo = SaturatingAddU8(0, RollSmokeRounds(unit, category, warhead, bonus));
    }

    // The smoke rules from here on run even when ammunition is 0, so they also correct a load kept
    // from before. Later ones win: class 54 gets one round, but the weapon rule below can still
    // take it away.
    if (InList(c, {3, 49, 75, 76, 77, 78, 79, 80, 150, 178, 187, 188, 230, 231, 232, 233}))
        unit.smokeAmmo = 0;
    if (InList(c, {160, 161, 189, 190, 191, 192})) unit.smokeAmmo = static_cast<uint8_t>(RollDie(2));
    if (c == 54) unit.smokeAmmo = 1;
    if (unit.inUse && first && InList(first->weaponClass, {13, 20, 21, 27})) unit.smokeAmmo = 0;

    if (hardware) {
        unit.boat = c == 48 ? 1 : 0;
        unit.menLost = 0;
        unit.holdReaction = 0;
        unit.fireRange = first ? first->maxRange : 0;
        // A unit at formPos 0 has a radio without a roll. For the others the chance is out of 90:
        // a radioChance of 45 succeeds half the time and 90 or more every time.
        if (unit.formPos == 0)
            unit.radio = 1;
        else
            unit.radio = RandomBelow(90) < type.radioChance ? 1 : 0;
        unit.moveSound = type.moveSound;
        unit.vision = type.vision;
        unit.rateOfFire = type.rateOfFire;
        unit.stabiliser = type.stabiliser;
        unit.rangeFinder = type.rangeFinder;
        unit.ew = type.ew;
        unit.fireControl = type.fireControl;
        // With hardware at 0 this copy is skipped, and the carrier test below uses the capacity
        // already in the record.
        unit.carryCapacity = type.carryCapacity;
        unit.carryCost = type.carryCost;
        for (int i = 0; i < 4; ++i)
            unit.weaponSound[i] = type.weaponSound[i];
        unit.speed = type.speed;
        unit.men = type.men;
        unit.waterSpeed = type.waterSpeed;
        bool noDischargers =
            category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || category == CAT_OFFMAP_SUPPORT;
        unit.smokeDischargers = noDischargers ? 0 : type.smokeDischargers;
        std::memcpy(unit.name, type.name, 15);
        // The type supplies 15 bytes, so the sixteenth is set to 0 to end the name.
        unit.name[15] = 0;
        CopyArmourFromOob(u);
        unit.reserved188 = 0;
        unit.suppression = 0;
        unit.retreatMark = 0;
        for (int i = 0; i < 4; ++i)
            unit.weaponFired[i] = 0;
        unit.fireStep = 0;
        unit.firedThisTurn = 0;
        unit.shotsAtTarget = 0;
        unit.damage = 0;
        unit.target = ORDER_NONE;
    }

    // A negative cost is read as 0; cast directly, -1 would become 65535.
    uint16_t typeCost = static_cast<uint16_t>(type.cost < 0 ? 0 : type.cost);
    if (!designedScenario && hardware) {
        unit.cost = typeCost;
        unit.size = type.size;
    } else {
        // A kept value of 0 means none was set, so the type fills it in. This branch also serves
        // calls without hardware outside a designed scenario.
        unit.cost = keptCost != 0 ? keptCost : typeCost;
        unit.size = keptSize != 0 ? keptSize : type.size;
    }

    if (editedScenario) {
        // The normal icon is settled first because the desert and winter icons fall back on it
        // when the type has none of its own.
        if (unit.iconNormal == 0) unit.iconNormal = type.icon;
        if (unit.iconDesert == 0) unit.iconDesert = type.iconDesert;
        if (unit.iconDesert == 0) unit.iconDesert = unit.iconNormal;
        if (unit.iconWinter == 0) unit.iconWinter = type.iconWinter;
        if (unit.iconWinter == 0) unit.iconWinter = unit.iconNormal;
    } else {
        unit.iconNormal = type.icon;
        unit.iconDesert = type.iconDesert;
        unit.iconWinter = type.iconWinter;
        // The type's size is written again here, so a kept size lasts only in edited scenario
        // units.
        unit.size = type.size;
        unit.picture = static_cast<uint16_t>(type.picture);
        unit.survivability = type.survivability;
    }

    unit.isAir = IsAircraftClass(c) ? 1 : 0;
    // Must follow the hardware step, which sets the carrying capacity this test reads.
    unit.isApc = IsApcFor(unit, type) ? 1 : 0;
    unit.isOffMapKind = InList(c, {10, 31, 44, 50, 62, 155, 156, 210, 211, 214, 215, 223, 253}) ? 1 : 0;
    // A unit of an off-map kind starts off the map.
    unit.offMapNow = unit.isOffMapKind;
    unit.canIndirect =
        InList(c, {5,   9,   10,  21,  31,  38,  43,  44,  62,  130, 133, 137, 151, 152, 153, 154, 155,
                   156, 184, 196, 200, 201, 202, 210, 211, 214, 215, 223, 236, 245, 252, 253, 255})
            ? 1
            : 0;
    // Uses the mobility after the override, so a type can make its unit a vehicle or not
    // regardless of its class.
    unit.isVehicle = mobility != 0 ? 1 : 0;
    if (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT || HasNoCrewClass(c)) {
        unit.hasCrew = 0;
        // A unit without a valid side gets -1, to stand for no mission.
        int mission = IsSide(unit.side) ? gScenario.mission[unit.side] : -1;
        // Boats for a wide river go to crewless units of a side that assaults or advances,
        // aircraft and five listed classes excepted. This has to come after the hardware step,
        // which resets boat.
        if (gWideRiver == 1 && (mission == MISSION_ASSAULT || mission == MISSION_ADVANCE) &&
            !IsAircraftClass(c) && !InList(c, {3, 49, 150, 187, 188}))
            unit.boat = 1;
    } else {
        unit.hasCrew = 1;
    }
    // Done last so that the speed and vision copied from the type do not undo it: class 134 can
    // neither move nor see.
    if (c == 134) {
        unit.speed = 0;
        unit.waterSpeed = 0;
        unit.vision = 0;
    }
    return slot;
}
