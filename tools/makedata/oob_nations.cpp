// The nations that field their own family's whole list (and the U.S. Marine Corps, which
// fields part of the U.S. list), the look-up of a nation by its code, and the fits of a guided
// weapon of one camp on a type of another that a nation made itself.
#include <cstring>

#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kUsmc[] = {
    F("M4A3E8 Sherman", 46, 55), F("M26 Pershing", 46, 52), F("M46 Patton", 51, 57),
    FA("M48A2 Patton", 56, 64, "M48A1 Patton"), F("M48A3 Patton", 64, 75), FA("M103 Heavy", 58, 73, "M103A2 Heavy"),
    F("M60A1", 74, 91), F("M1A1 Abrams", 90, 121), F("M50 Ontos", 56, 69), F("M151 106mm RCL", 60, 85),
    F("M966 HMMWV TOW", 85, 125), F("M3 Halftrack", 46, 54), F("LVTP-5", 56, 74), F("AAV7", 72, 125),
    F("LAV-25", 83, 125), F("M101 105mm", 46, 90), F("M114 155mm", 46, 85), F("M198 155mm", 80, 110),
    F("M777 155mm", 105, 125), F("M109 SP How.", 68, 95), F("M110 SP How.", 63, 95), F("M142 HIMARS", 108, 125),
    F("MIM-23 Hawk", 60, 102), F("M1097 Avenger", 92, 125), F("M1150 ABV", 110, 125), F("M113 FO Veh.", 64, 85),
    FA("H-34 Choctaw", 57, 70, "UH-34D Seahorse"), FA("UH-1 Huey", 64, 105, "UH-1E Huey"), F("CH-46 SeaKnight", 64, 115),
    F("CH-53 Stallion", 66, 125), F("AH-1J SeaCobra", 69, 85), F("AH-1W Cobra", 86, 120), F("AH-1Z Viper", 110, 125),
    F("F4U Corsair", 46, 55), FA("A-1 Skyraider", 50, 58, "AD Skyraider"), F("A-4 Skyhawk", 57, 98),
    F("F-4 Phantom", 62, 92), FA("Harrier GR3", 71, 86, "AV-8A Harrier"), F("AV-8B Harrier", 85, 125),
    F("F/A-18 Hornet", 83, 125), FA("F-35A Lightning", 115, 125, "F-35B Lightning"), F("O-1 Bird Dog", 50, 74),
    F("OV-10 Bronco", 68, 94), F("LCM-6", 46, 80), F("LCM-8", 59, 125),
};

const NationSpec kMajors[] = {
    {0, "Germany", 0, 0, 56, {P(B_GER, 56, 125)}, 1, B_GER, NONE, NONE},
    {4, "Israel", 3, 0, 0, {P(B_ISR, 48, 125)}, 1, B_ISR, NONE, NONE},
    {6, "France", 0, 0, 0, {P(B_FRA, 46, 125)}, 1, B_FRA, NONE, NONE},
    {7, "GB", 0, 0, 0, {P(B_UK, 46, 125)}, 1, B_UK, NONE, NONE},
    {11, "Russia", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_SOV, NONE, NONE},
    {12, "U.S.Army", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_US, NONE, NONE},
    {13, "U.S.M.C.", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kUsmc), NONE},
    {14, "China", 1, 0, 0, {P(B_CHN, 46, 125)}, 1, B_CHN, NONE, NONE},
    {42, "Green", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_US, NONE, NONE},
    {43, "Red", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_SOV, NONE, NONE},
    {44, "Germany", 0, 0, 56, {P(B_GER, 56, 125)}, 1, B_GER, NONE, NONE},
};
// clang-format on

} // namespace

NationList GetMajorNations() {
    return NATIONS(kMajors);
}

const NationSpec& NationOf(int nation) {
    NationList lists[] = {GetMajorNations(), GetEuropeanNations(), GetEasternNations(), GetMideastNations(),
                          GetAsianNations(), GetAfricanNations(),  GetAmericanNations()};
    for (const NationList& l : lists)
        for (int i = 0; i < l.count; ++i)
            if (l.nations[i].code == nation) return l.nations[i];
    return kMajors[0];
}

// clang-format off
const CrossFit kCrossFits[] = {
    {41, "SA 342 Gama", "AT-3 Sagger"},  // Yugoslav-built Gazelles armed with the Malyutka
};
// clang-format on
const int kCrossFitCount = (int)(sizeof kCrossFits / sizeof kCrossFits[0]);

bool IsCrossFit(int nation, const char* type, const char* weapon) {
    for (const CrossFit& c : kCrossFits)
        if (c.nation == nation && std::strcmp(c.type, type) == 0 && std::strcmp(c.weapon, weapon) == 0)
            return true;
    return false;
}
