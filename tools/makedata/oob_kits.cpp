// Infantry kits of the order-of-battle generator: for each equipment family and era the rifle,
// machine guns, anti-tank weapons, missiles and mortars of its foot units, and the foot unit
// types built from them.
#include "oob_kits.h"

#include <cstdio>
#include <cstring>

namespace {

//  y1 y2 tag rifle lmg gpmg at atgm manpad sniper mortarL mortarM mortarH
const KitEra kUsKit[] = {
    {46, 59, "M1", "Semi-auto Rifle", "Light MG", "GPMG", "3.5in Rocket L", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "4.2in Mortar"},
    {60, 71, "M14", "Battle Rifle", "GPMG", "GPMG", "LAW 66mm", "106mm RCL", "Redeye", "Sniper Rifle", "60mm Mortar", "81mm Mortar", "4.2in Mortar"},
    {72, 84, "M16", "5.56mm Rifle", "GPMG", "GPMG", "LAW 66mm", "Dragon", "Redeye", "Sniper Rifle", "60mm Mortar", "81mm Mortar", "4.2in Mortar"},
    {85, 99, "M16A2", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "TOW-2", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {100, 125, "M4", "Optic Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Javelin", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
};
const KitEra kSovKit[] = {
    {46, 59, "SKS", "Semi-auto Rifle", "Light MG", "GPMG", "RPG-2", nullptr, nullptr, "Sniper Rifle", "82mm Mortar", "82mm Mortar", "120mm Mortar"},
    {60, 71, "AK", "Assault Rifle", "Light MG", "GPMG", "RPG-7", "AT-3 Sagger", "Strela-2", "Sniper Rifle", "82mm Mortar", "82mm Mortar", "120mm Mortar"},
    {72, 84, "AKM", "Assault Rifle", "Light MG", "GPMG", "RPG-7", "AT-4 Spigot", "Strela-2", "Sniper Rifle", "82mm Mortar", "120mm Mortar", "160mm Mortar"},
    {85, 99, "AK-74", "Assault Rifle", "Light MG", "GPMG", "RPG-7 Tandem", "AT-4 Spigot", "Igla", "Sniper Rifle", "82mm Mortar", "120mm Mortar", "160mm Mortar"},
    {100, 125, "AK-12", "Optic Rifle", "Light MG", "GPMG", "RPG-29", "Kornet", "Igla", "Heavy Sniper", "82mm Mortar", "120mm Mortar", "160mm Mortar"},
};
const KitEra kUkKit[] = {
    {46, 59, "No4", "Bolt Rifle", "Light MG", "GPMG", "Bazooka", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "4.2in Mortar"},
    {60, 71, "SLR", "Battle Rifle", "Light MG", "GPMG", "Recoilless 84mm", "SS-11", nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "4.2in Mortar"},
    {72, 84, "SLR2", "Battle Rifle", "GPMG", "GPMG", "LAW 66mm", "Milan", "Blowpipe", "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {85, 99, "SA80", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Milan", "Mistral", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {100, 125, "SA80B", "Optic Rifle", "Squad Auto Wpn", "GPMG", "NLAW", "Javelin", "Mistral", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
};
const KitEra kGerKit[] = {
    {46, 59, "K98", "Bolt Rifle", "Light MG", "GPMG", "Bazooka", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {60, 71, "G3", "Battle Rifle", "GPMG", "GPMG", "Recoilless 84mm", "SS-11", nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {72, 84, "G3A3", "Battle Rifle", "GPMG", "GPMG", "Recoilless 84mm", "Milan", "Redeye", "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {85, 99, "G3A4", "Battle Rifle", "GPMG", "GPMG", "Pzfaust 3", "Milan", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {100, 125, "G36", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "Pzfaust 3", "Spike", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
};
const KitEra kFraKit[] = {
    {46, 59, "MAS36", "Bolt Rifle", "Light MG", "GPMG", "Bazooka", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {60, 71, "MAS49", "Semi-auto Rifle", "Light MG", "GPMG", "3.5in Rocket L", "SS-11", nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {72, 84, "MAS56", "Semi-auto Rifle", "Light MG", "GPMG", "3.5in Rocket L", "Milan", nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {85, 99, "FAMAS", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Milan", "Mistral", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {100, 125, "HK416", "Optic Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Javelin", "Mistral", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
};
const KitEra kChnKit[] = {
    {46, 59, "T24", "Bolt Rifle", "Light MG", "GPMG", "Bazooka", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {60, 71, "T56", "Semi-auto Rifle", "Light MG", "GPMG", "RPG-2", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {72, 84, "T56-1", "Assault Rifle", "Light MG", "GPMG", "RPG-7", "AT-3 Sagger", "Strela-2", "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {85, 99, "T81", "Assault Rifle", "Light MG", "GPMG", "RPG-7", "Red Arrow 8", "Igla", "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {100, 125, "T95", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "RPG-7 Tandem", "Red Arrow 8", "Igla", "Heavy Sniper", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
};
const KitEra kIsrKit[] = {
    {46, 59, "Mauser", "Bolt Rifle", "Light MG", "GPMG", "Bazooka", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {60, 71, "FAL", "Battle Rifle", "Light MG", "GPMG", "3.5in Rocket L", "SS-11", nullptr, "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {72, 84, "Galil", "5.56mm Rifle", "GPMG", "GPMG", "LAW 66mm", "Dragon", "Redeye", "Sniper Rifle", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {85, 99, "M16I", "5.56mm Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Dragon", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
    {100, 125, "Tavor", "Optic Rifle", "Squad Auto Wpn", "GPMG", "AT-4 84mm", "Spike", "Stinger", "Heavy Sniper", "60mm Mortar", "81mm Mortar", "120mm Mortar"},
};
const KitEra kIrregKit[] = {
    {46, 59, "old", "Bolt Rifle", "Light MG", "Light MG", "Rifle AT Grenade", nullptr, nullptr, "Bolt Rifle", "60mm Mortar", "82mm Mortar", nullptr},
    {60, 71, "60s", "Semi-auto Rifle", "Light MG", "GPMG", "RPG-2", nullptr, nullptr, "Sniper Rifle", "60mm Mortar", "82mm Mortar", nullptr},
    {72, 84, "70s", "Assault Rifle", "Light MG", "GPMG", "RPG-7", nullptr, "Strela-2", "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {85, 99, "80s", "Assault Rifle", "Light MG", "GPMG", "RPG-7", "AT-3 Sagger", "Strela-2", "Sniper Rifle", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
    {100, 125, "new", "Assault Rifle", "Light MG", "GPMG", "RPG-7 Tandem", "AT-4 Spigot", "Igla", "Heavy Sniper", "60mm Mortar", "82mm Mortar", "120mm Mortar"},
};

}  // namespace

const KitEra* GetKit(Bloc bloc, int* eras) {
    *eras = 5;
    switch (bloc) {
        case B_US: return kUsKit;
        case B_SOV: return kSovKit;
        case B_UK: return kUkKit;
        case B_GER: return kGerKit;
        case B_FRA: return kFraKit;
        case B_CHN: return kChnKit;
        case B_ISR: return kIsrKit;
        default: return kIrregKit;
    }
}

// Foot units per kit era. Weapon slots name kit items: R rifle, L light MG, G GPMG, A anti-tank,
// M guided missile, P MANPADS, S sniper rifle, 1/2/3 light, medium, heavy mortar; anything else
// is a weapon name.
const FootSpec kFoot[] = {
    //  base name        cls  role        men cost spd  slots
    {"Rifle Sqd", 68, R_INF, 9, 22, 5, {"R", "L", "A", nullptr}},
    {"Mech Sqd", 69, R_MECHINF, 7, 20, 5, {"R", "L", "A", nullptr}},
    {"Para Sqd", 96, R_PARA, 8, 26, 5, {"R", "L", "A", nullptr}},
    {"Marines", 110, R_MARINE, 10, 26, 5, {"R", "L", "A", nullptr}},
    {"MG Team", 4, R_MG, 3, 14, 4, {"G", nullptr, nullptr, nullptr}},
    {"AT Team", 2, R_AT, 2, 14, 5, {"A", "R", nullptr, nullptr}},
    {"ATGM Tm", 206, R_ATGM, 3, 40, 4, {"M", nullptr, nullptr, nullptr}},
    {"Sniper", 45, R_SNIPER, 2, 18, 5, {"S", nullptr, nullptr, nullptr}},
    {"Engineer", 20, R_ENGINEER, 8, 30, 5, {"R", "Satchel Charge", "L", nullptr}},
    {"SAM Tm", 29, R_MANPADS, 2, 35, 5, {"P", "R", nullptr, nullptr}},
    {"FO Team", 63, R_FO, 3, 25, 5, {"R", nullptr, nullptr, nullptr}},
    {"Lt Mortar", 153, R_MORTAR, 3, 14, 4, {"1", nullptr, nullptr, nullptr}},
    {"Mortar", 5, R_MORTAR, 5, 25, 3, {"2", nullptr, nullptr, nullptr}},
    {"Hv Mortar", 152, R_HVMORTAR, 6, 40, 0, {"3", nullptr, nullptr, nullptr}},
};
const int kFootCount = (int)(sizeof kFoot / sizeof kFoot[0]);

const char* KitWeapon(const KitEra& kit, const char* slot) {
    if (!slot) return nullptr;
    if (slot[0] && slot[1]) return slot;
    switch (slot[0]) {
        case 'R': return kit.rifle;
        case 'L': return kit.lmg;
        case 'G': return kit.gpmg;
        case 'A': return kit.at;
        case 'M': return kit.atgm;
        case 'P': return kit.manpad;
        case 'S': return kit.sniper;
        case '1': return kit.mortarL;
        case '2': return kit.mortarM;
        case '3': return kit.mortarH;
        default: return nullptr;
    }
}
