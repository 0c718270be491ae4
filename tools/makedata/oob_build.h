// Assembly of one nation's order of battle from the catalogue: weapon list, unit entries,
// formation templates and the pick lists per era, ready to be written to the files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "oob_catalogue.h"

// What a formation template is for, so that the pick lists can name it.
enum TplKind : uint8_t {
    T_NONE,
    T_HQ,
    T_TANK_PLT,
    T_TANK_COY,
    T_RECON,
    T_TD,
    T_MECH_PLT,
    T_RIFLE_PLT,
    T_RIFLE_SECT,
    T_RIFLE_COY,
    T_PARA_PLT,
    T_MARINE_PLT,
    T_MG,
    T_AT,
    T_ATGM,
    T_SNIPER,
    T_ENGR,
    T_DEMO,
    T_MANPADS,
    T_FO,
    T_MORTAR,
    T_HVMORTAR,
    T_GUN_BTY,
    T_ATGUN,
    T_SPG_BTY,
    T_MRL_BTY,
    T_OFFMAP,
    T_OFFROCKET,
    T_AAGUN,
    T_SPAA,
    T_SAM,
    T_TRUCKS,
    T_JEEPS,
    T_AMMO,
    T_ATKHELO,
    T_HELI_LIFT,
    T_AIRMOBILE,
    T_SCOUT_HELO,
    T_AIRSTRIKE,
    T_BOMBER,
    T_SPOTTER,
    T_BOATS,
    T_LANDING,
    T_ENGVEH,
    T_FOVEH,
    T_TECHNICAL,
    T_FERRY,
    T_AIRDROP,     // transport aircraft with the paratroops they drop
    T_GLIDER_LIFT, // gliders with the airborne troops they land
    T_KINDS
};

struct BuiltUnit {
    bool used = false;
    std::string name;
    UnitSpec plan{}; // figures and years; plan.name is the catalogue name, plan.look the look chosen
    int weapon[4] = {0, 0, 0, 0};
    int scheme = 0;        // colour scheme of its graphics
    Bloc bloc = B_US;      // the list it comes from
    Maker maker = MK_LIST; // where it was made (MK_LIST: nowhere in particular, as foot units)
    uint8_t firstMonth = 1, lastMonth = 12;
};

struct BuiltTemplate {
    bool used = false;
    std::string name;
    TplKind kind = T_NONE;
    uint8_t firstYear = 0, lastYear = 0, firstMonth = 1, lastMonth = 12;
    uint8_t list = 0, size = 0;
    int8_t experience = 0, morale = 0;
    int16_t member[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct PickEra {
    uint8_t firstYear, lastYear;
    int32_t value[147]; // 1..146
};

struct NationOob {
    int nation = 0;
    int firstMonth = 1, firstYear = 46, lastMonth = 12, lastYear = 125; // when it fields forces
    int windowMonth = 1, windowYear = 46; // start of its date window (the fixed entries' first date)
    std::string title;
    std::vector<const WeaponSpec*> weapons; // index = weapon number; [0] empty
    std::vector<BuiltUnit> units;           // 1000 entries
    std::vector<BuiltTemplate> templates;   // 1000 templates
    std::vector<PickEra> eras;
};

// Builds nation 0..93 (deterministic; no files touched).
void BuildNationOob(int nation, NationOob* out);
// Fills a file image of OOB_FILE_SIZE bytes.
void EncodeNationOob(const NationOob& oob, uint8_t* file);
