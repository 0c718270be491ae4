// Air strike allotment: the dice of each nation's air power by era, and the rules that turn them
// into the air strikes of both sides.
#include "frontend/airstrikes.h"
#include <algorithm>
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "settings/preferences.h"

// Eras: before 1939, 1939 .. 1944 one a year, 1945-49, the fifties, sixties, seventies, eighties,
// 1990 and later. Nations whose state or air arm did not exist in an era have 0 there.
// clang-format off
const int16_t gAirStrikeTable[kAirStrikeRows][kAirStrikeEras] = {
    { 3,  5,  6,  7,  6,  5,  4,  3,  0,  0,  0,  0,  0}, // 0 Germany
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  4,  4}, // 1 Egypt
    { 2,  2,  0,  0,  0,  2,  2,  2,  2,  3,  3,  3,  4}, // 2 Poland
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  3,  2}, // 3 Syria
    { 3,  3,  4,  3,  3,  3,  3,  3,  2,  6, 12, 12, 12}, // 4 Israel
    { 4,  5,  5,  6,  7,  6,  4,  2,  2,  4,  5,  6,  7}, // 5 Japan
    { 3,  4,  3,  1,  1,  3,  4,  4,  5,  6,  7,  8,  8}, // 6 France
    { 3,  4,  5,  6,  7,  8, 10,  8,  7,  7,  8,  9, 10}, // 7 GB
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, // 8 PLO
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  3,  3}, // 9 Jordan
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  5,  3,  3}, // 10 Iran
    { 2,  3,  3,  2,  3,  5,  7,  6,  6,  7,  8,  9,  6}, // 11 Russia
    { 3,  3,  4,  4,  5,  8, 10, 12,  9,  9,  9, 10, 10}, // 12 U.S.Army
    { 3,  4,  4,  4,  5,  6,  9, 10,  9,  9,  9, 10, 14}, // 13 U.S.M.C.
    { 1,  1,  1,  1,  1,  1,  1,  1,  2,  2,  3,  3,  4}, // 14 China
    { 1,  2,  3,  3,  4,  4,  5,  4,  5,  5,  5,  6,  7}, // 15 Australia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  3,  5}, // 16 Gulf States
    { 3,  3,  4,  3,  3,  3,  3,  3,  1,  1,  1,  1,  0}, // 17 Iraq
    { 0,  1,  1,  1,  2,  2,  3,  2,  3,  4,  5,  5,  6}, // 18 India
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  2,  2,  1}, // 19 N.Korea
    { 0,  0,  0,  0,  0,  0,  0,  0,  2,  3,  4,  5,  6}, // 20 S.Korea
    { 1,  1,  1,  1,  1,  2,  2,  2,  3,  4,  4,  5,  6}, // 21 Taiwan
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, // 22 Mujahideen
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1}, // 23 N.Vietnam
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  3,  0,  0}, // 24 S.Vietnam
    { 0,  0,  0,  0,  0,  0,  0,  1,  3,  4,  4,  5,  5}, // 25 Pakistan
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  3,  1}, // 26 Afghanistan
    { 1,  1,  1,  0,  0,  0,  0,  2,  3,  4,  4,  5,  5}, // 27 Belgium
    { 1,  1,  1,  0,  0,  0,  0,  2,  3,  4,  5,  5,  6}, // 28 Netherlands
    { 1,  1,  1,  0,  0,  0,  0,  1,  2,  3,  3,  4,  4}, // 29 Norway
    { 0,  2,  3,  4,  5,  6,  8,  5,  5,  5,  5,  6,  6}, // 30 Canada
    { 1,  1,  2,  0,  0,  0,  0,  2,  3,  3,  4,  4,  5}, // 31 Greece
    { 1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  4,  5,  6}, // 32 Turkey
    { 2,  1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  5,  5}, // 33 Spain
    { 3,  4,  4,  4,  3,  2,  1,  1,  3,  4,  4,  5,  6}, // 34 Italy
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  4,  4}, // 35 Denmark
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  4,  5,  0}, // 36 DDR
    { 2,  0,  0,  0,  0,  0,  1,  2,  3,  3,  3,  3,  2}, // 37 Czechoslovakia
    { 1,  1,  2,  2,  2,  3,  3,  1,  2,  2,  3,  3,  2}, // 38 Hungary
    { 1,  1,  2,  3,  3,  3,  2,  1,  2,  2,  3,  3,  2}, // 39 Romania
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  4,  2}, // 40 Libya
    { 1,  1,  1,  0,  0,  0,  1,  2,  3,  3,  4,  4,  3}, // 41 Yugoslavia
    { 2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2}, // 42 Green
    { 2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2}, // 43 Red
    { 0,  0,  0,  0,  0,  0,  0,  0,  4,  8,  8,  8,  8}, // 44 Germany
    { 1,  1,  1,  1,  1,  1,  1,  2,  3,  3,  4,  4,  3}, // 45 Argentina
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2}, // 46 Austria
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1}, // 47 Cyprus
    { 0,  1,  1,  1,  2,  2,  2,  2,  3,  3,  4,  4,  4}, // 48 Brazil
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  2}, // 49 Cuba
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  3,  3}, // 50 Algeria
    { 0,  1,  1,  1,  1,  1,  0,  0,  0,  0,  0,  0,  2}, // 51 Slovakia
    { 0,  2,  3,  3,  3,  3,  3,  2,  3,  4,  5,  5,  4}, // 52 South Africa
    { 1,  1,  1,  1,  1,  1,  1,  2,  3,  3,  4,  4,  5}, // 53 Switzerland
    { 0,  1,  1,  1,  1,  1,  1,  1,  2,  3,  3,  4,  4}, // 54 Thailand
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1}, // 55 Albania
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  2}, // 56 Angola
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1}, // 57 Bosnia-Herzegovina
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1}, // 58 Cambodia
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  3,  3,  4}, // 59 Chile
    { 0,  1,  1,  1,  1,  1,  1,  0,  0,  0,  0,  0,  2}, // 60 Croatia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  2}, // 61 Nigeria
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1}, // 62 Chad
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  4,  3}, // 63 Ethiopia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  4,  6,  8}, // 64 Saudi Arabia
    { 1,  2,  2,  2,  2,  2,  2,  1,  1,  2,  2,  3,  4}, // 65 Finland
    { 1,  1,  1,  1,  1,  1,  1,  2,  4,  5,  5,  6,  6}, // 66 Sweden
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1}, // 67 Sudan
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  0,  0}, // 68 Lebanon
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2}, // 69 Kenya
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, // 70 Chechnya
    { 0,  0,  0,  0,  0,  0,  0,  1,  1,  3,  2,  3,  3}, // 71 Indonesia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, // 72 Viet Cong
    { 0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  3,  4}, // 73 Portugal
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  3}, // 74 Malaysia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  2}, // 75 Zimbabwe
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  0}, // 76 South Yemen
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  2}, // 77 Yemen
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1}, // 78 Eritrea
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  3}, // 79 Ukraine
    { 0,  0,  0,  0,  0,  0,  0,  0,  8,  3,  1,  2,  6}, // 80 United Nations
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  1}, // 81 Mozambique
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  2,  3,  3}, // 82 Ecuador
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2}, // 83 El Salvador
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1}, // 84 Nicaragua
    { 0,  1,  1,  1,  1,  1,  1,  1,  2,  2,  3,  3,  3}, // 85 Peru
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  3,  0,  0}, // 86 Rhodesia
    { 1,  1,  1,  2,  2,  2,  2,  1,  2,  3,  3,  3,  2}, // 87 Bulgaria
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  1,  0}, // 88 Somalia
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1}, // 89 Tanzania
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1}, // 90 Uganda
    { 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1}, // 91 Uruguay
    { 1,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1}, // 92 Paraguay
    { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1}, // 93 Georgia
    {}, // 94 not used
    {}, // 95 not used
    {}, // 96 not used
    {}, // 97 not used
    {}, // 98 not used
    {}, // 99 not used
};
// clang-format on

namespace {

constexpr int kUsArmy = 12;
constexpr int kUsMarines = 13;
constexpr int kMaxFixedStrikes = 50;

bool IsAmericanNation(int n) {
    return n == kUsArmy || n == kUsMarines;
}

bool IsIndochinaNation(int n) {
    return n == 72 || n == 23 || n == 58; // Viet Cong, North Vietnam, Cambodia
}

// The purchase points that size the battle: the larger of the two point preferences and the
// points allowed now.
int32_t BattlePoints() {
    int32_t points = 0;
    const int32_t first = static_cast<uint16_t>(gPref[PREF_POINT0]);
    const int32_t second = static_cast<uint16_t>(gPref[PREF_POINT1]);
    if (first != 0) points = first;
    if (second != 0 && second >= points) points = second;
    if (gAllowed > 0 && gAllowed >= points) points = gAllowed;
    return points;
}

int32_t SizeBonus() {
    const int32_t points = BattlePoints();
    int32_t bonus = points <= 8000 ? 0 : (points - 8000) / 4000;
    if (bonus > 0) {
        if (RandomBelow(99) > 50) bonus /= 2;
        if (RandomBelow(99) > 90) bonus = 1;
    }
    return bonus;
}

// The battle has no air at all (drawn only without a fixed number).
bool IsAirGrounded() {
    const ScenarioRec& s = gScenario;
    if (s.year >= 70) return RandomBelow(99) < 25;
    if (s.climate == 2 && RandomBelow(50) < 20) return true;
    return RandomBelow(99) < 2;
}

bool CanFlyInThisVisibility(bool fixed) {
    const ScenarioRec& s = gScenario;
    return s.visibility > 19 || s.year >= 80 || fixed || RandomBelow(15) <= s.visibility;
}

// The side that rolled more keeps the difference; a small lead may double.
void RollAirPower(int die0, int die1, int& a, int& c) {
    a = RandomBelow(static_cast<int16_t>(die0));
    c = RandomBelow(static_cast<int16_t>(die1));
    if (c < a) {
        a -= c;
        c = 0;
        if (a < RandomBelow(5)) a *= 2;
    } else if (a < c) {
        c -= a;
        a = 0;
        if (c < RandomBelow(5)) c *= 2;
    }
}

void AddVietnamStrike() {
    const ScenarioRec& s = gScenario;
    if (!IsDateInWindow(1, 60, 12, 73)) return;
    const bool side0American = IsAmericanNation(s.nation[0]) && IsIndochinaNation(s.nation[1]);
    const bool side1American = IsAmericanNation(s.nation[1]) && IsIndochinaNation(s.nation[0]);
    if (!side0American && !side1American) return;
    if (RandomBelow(99) <= 80) return;
    const int side = side0American ? 0 : 1;
    if (gAirControl[side] == 0) gAirControl[side] = 1;
}

uint8_t FixedStrikes(int16_t preference) {
    return static_cast<uint8_t>(std::min<int>(preference, kMaxFixedStrikes));
}

} // namespace

int AirStrikeEra(int year) {
    if (year < 39) return 0;
    if (year <= 44) return year - 38;
    if (year <= 49) return 7;
    if (year >= 90) return 12;
    return year / 10 + 3;
}

int AirStrikeDie(int nation, int era) {
    if (nation < 0 || nation > 93) nation = 0;
    if (era < 0 || era >= kAirStrikeEras) era = 0;
    return gAirStrikeTable[nation][era];
}

void AllotAirStrikes() {
    ScenarioRec& s = gScenario;
    gAirControl[0] = gAirControl[1] = 0;
    const int32_t bonus = SizeBonus();
    const bool fixed = gPref[PREF_AIR0] >= 0 || gPref[PREF_AIR1] >= 0;
    if (!fixed && IsAirGrounded()) return;
    if (!CanFlyInThisVisibility(fixed)) return;

    const int era = AirStrikeEra(s.year);
    const int die0 = AirStrikeDie(s.nation[0], era);
    const int die1 = AirStrikeDie(s.nation[1], era);
    int a = 0, c = 0;
    RollAirPower(die0, die1, a, c);
    gAirControl[0] = static_cast<uint8_t>(a);
    gAirControl[1] = static_cast<uint8_t>(c);
    if (RandomBelow(100) < 86 || die0 < 1 || die1 < 1) {
        for (uint8_t& strikes : gAirControl)
            if (strikes != 0) strikes = SaturatingAddU8(strikes, std::min<int32_t>(bonus, 255));
    } else {
        a = std::clamp<int>(RandomBelow(static_cast<int16_t>(die0)), 1, 3);
        c = std::clamp<int>(RandomBelow(static_cast<int16_t>(die1)), 1, 3);
        gAirControl[0] = static_cast<uint8_t>(a);
        gAirControl[1] = static_cast<uint8_t>(c);
        if (RandomBelow(100) > 85) gAirControl[0] = gAirControl[1] = 1;
    }
    AddVietnamStrike();
    if (s.campStarted == 0) {
        if (gPref[PREF_AIR0] >= 0) gAirControl[0] = FixedStrikes(gPref[PREF_AIR0]);
        if (gPref[PREF_AIR1] >= 0) gAirControl[1] = FixedStrikes(gPref[PREF_AIR1]);
    }
}
