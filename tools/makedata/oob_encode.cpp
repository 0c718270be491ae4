// Encoding of a built order of battle into the file layout: the figures each column needs that
// the catalogue leaves to rules of thumb (sizes, rounds, vision, rate of fire, armour faces,
// carrying, radios, icons and pictures).
#include <algorithm>
#include <cstring>

#include "data/iconpairs.h"
#include "data/oobformat.h"
#include "data/units.h"
#include "oob_build.h"
#include "unitart.h"
#include "unitlooks.h"

namespace {

// Turns one built order of battle into the byte image of its file. The image is cleared first,
// then the title, the weapon table, the unit entries and the formation templates are written by
// index, so unused entries stay zero. Many columns are copied from the unit's plan; the helpers
// work out the ones the catalogue does not state from class, role, category, armour and first
// year. Units refer to weapons by their index in the weapon list, so that numbering must be
// settled before encoding. The pick-list eras are not part of the image.
bool IsFixedWing(int cls) {
    switch (cls) {
    case 44:
    case 47:
    case 50:
    case 60:
    case 61:
    case 62:
    case 214:
    case 215:
    case 223:
    case 253:
        return true;
    default:
        return false;
    }
}
bool IsHelicopter(int cls) {
    return cls == 53 || cls == 203 || cls == 204 || cls == 205 || cls == 221 || cls == 222;
}

// Gives the HE and AP rounds for one weapon slot. Both outputs are zeroed first, so each case sets
// only the kinds its class carries. A class 5 weapon gets 16 HE and 12 AP in slot 0 but only 10 AP
// in a later slot; a class not listed gets 10 HE and no AP.
void Rounds(const WeaponSpec& w, int slot, bool vehicle, uint8_t* he, uint8_t* ap) {
    *he = 0;
    *ap = 0;
    switch (w.cls) {
    case 1:
        *he = w.killHE >= 9 ? 60 : 40;
        *ap = w.penAP >= 1 ? 10 : 0;
        break;
    case 2:
    case 22:
    case 23:
    // The warhead figure decides whether there is HE at all: from 4 up the load is 6 HE and 6 AP,
    // below that 4 AP and no HE.
    case 24:
        *he = w.warhead >= 4 ? 6 : 0;
        *ap = w.warhead >= 4 ? 6 : 4;
        break;
    case 13:
    case 20:
    case 21:
        *ap = vehicle ? 8 : 4;
        break;
    case 27:
        *ap = 6;
        break;
    case 5:
    case 26:
        *he = 16;
        *ap = slot == 0 ? 12 : 10;
        break;
    // The test is for exactly 222, not for a minimum, so a penAP of 221 still leaves this class
    // without AP rounds.
    case 3:
        *he = 30;
        *ap = w.penAP == 222 ? 10 : 0;
        break;
    case 19:
        *he = 40;
        *ap = 30;
        break;
    case 4:
        *he = 50;
        *ap = 20;
        break;
    case 12:
        *he = vehicle ? 8 : 4;
        break;
    // Both conditions must hold for the small load: range 200 with accuracy 5 gives 12 rounds, but
    // range 200 with accuracy 6 gives 40.
    case 7:
        *he = w.maxRange >= 200 && w.accuracy <= 5 ? 12 : 40;
        break;
    case 14:
        *he = 10;
        *ap = 6;
        break;
    case 15:
        *ap = 6;
        break;
    case 16:
    case 17:
        *he = 2;
        *ap = w.penAP == 222 ? 2 : 0;
        break;
    // A range of 0 or 1 gives just 2 HE rounds and no AP. Longer-ranged weapons get 10 HE, with 4
    // AP when penAP is 222 and 10 otherwise.
    case 11:
        *he = w.maxRange <= 1 ? 2 : 10;
        *ap = w.maxRange <= 1 ? 0 : (w.penAP == 222 ? 4 : 10);
        break;
    case 8:
        *he = 6;
        break;
    case 9:
        *he = 2;
        break;
    case 18:
        *he = 3;
        break;
    case 25:
        *he = 1;
        break;
    default:
        *he = 10;
        break;
    }
}

// The tests run from special to general: categories 4 and 5 are settled before the role is looked
// at, and the size 6 aircraft before the general aircraft test, which would give class 215 a 4.
uint8_t UnitSize(const UnitSpec& s, int category) {
    if (category == 4 || category == 5) return 1;
    if (s.role == R_BOMBER || s.cls == 215) return 6;
    if (IsFixedWing(s.cls) || IsHelicopter(s.cls)) return 4;
    switch (s.role) {
    case R_GUN:
    case R_ATGUN:
    case R_AAGUN:
        return s.men >= 8 ? 3 : 2;
    case R_MORTAR:
    case R_HVMORTAR:
        return 1;
    case R_JEEP:
    case R_TECHNICAL:
    case R_BOAT:
    case R_RAFT:
        return 2;
    case R_TANK:
        // A tank with 35 or more on the front hull is size 5, one with 34 is size 4. Light tanks
        // do not come here and take the default 3.
        return s.armour[0] >= 35 ? 5 : 4;
    case R_LANDING:
    case R_BARGE:
        return 5;
    default:
        return 3;
    }
}

// Aircraft are settled by class before the role is considered, so a role listed below has no
// effect on them. Category matters only for roles without a case of their own.
uint8_t RateOfFire(const UnitSpec& s, int category) {
    if (IsFixedWing(s.cls)) return 6;
    if (IsHelicopter(s.cls)) return 6;
    switch (s.role) {
    case R_INF:
    case R_MECHINF:
    case R_PARA:
    case R_MARINE:
    case R_ENGINEER:
        return 8;
    case R_MG:
        return 10;
    case R_AT:
    case R_SNIPER:
        return 6;
    case R_ATGM:
    case R_MANPADS:
        return 4;
    case R_MORTAR:
        return 6;
    case R_HVMORTAR:
        return 5;
    case R_GUN:
    case R_ATGUN:
    case R_SPG:
        return (uint8_t)(s.firstYear >= 85 ? 5 : 4);
    case R_MRL:
    case R_OFFROCKET:
        return 2;
    case R_OFFMAP:
        return 3;
    case R_TANK:
    case R_LTANK:
    case R_TD:
        // Every three points of stabiliser add one to a base of 4, up to 8: a stabiliser of 5
        // gives 5, and 12 or more gives 8.
        return (uint8_t)std::min(8, 4 + s.stabiliser / 3);
    case R_IFV:
    case R_RECON:
        return 8;
    case R_SPAA:
    case R_AAGUN:
        return 10;
    default:
        return (uint8_t)(category == 4 ? 6 : 5);
    }
}

// Snipers, observers and headquarters are tested ahead of the category, as those in category 4 or
// 5 would otherwise get the plain 24. Fire control counts as thermal from 28 to 99; 100 and above
// does not.
uint8_t Vision(const UnitSpec& s, int category) {
    bool thermal = s.fireControl >= 28 && s.fireControl < 100;
    if (s.role == R_SNIPER) return 32;
    if (s.role == R_FO || s.role == R_FOVEH) return thermal || s.firstYear >= 85 ? 42 : 34;
    if (s.role == R_HQ) return 26;
    if (IsFixedWing(s.cls) || IsHelicopter(s.cls)) return thermal ? 42 : 30;
    if (category == 4 || category == 5) return 24;
    if (s.role == R_RECON || s.role == R_LTANK) return thermal ? 42 : 28;
    return thermal ? 40 : 20;
}

// Space a unit takes up when carried. Aircraft cost 0, and categories 4 and 5 are settled before
// the roles, so the mortar and gun cases apply only to units of other categories.
uint8_t CarryCost(const UnitSpec& s, int category) {
    if (IsFixedWing(s.cls) || IsHelicopter(s.cls)) return 0;
    if (category == 4 || category == 5) return (uint8_t)(s.role == R_ATGM || s.role == R_MANPADS ? 2 : 1);
    switch (s.role) {
    case R_MORTAR:
        return 3;
    case R_HVMORTAR:
        return 6;
    case R_ATGUN:
    case R_AAGUN:
        return 6;
    case R_GUN:
        // The limit here is 9 men, while UnitSize uses 8, so a gun with 8 men has size 3 but still
        // costs 10.
        return (uint8_t)(s.men >= 9 ? 12 : 10);
    case R_JEEP:
    case R_TECHNICAL:
        return 6;
    case R_TRUCK:
    case R_AMMO:
    case R_FERRY:
        return 12;
    case R_LTANK:
        return 20;
    case R_TANK:
    case R_ENGVEH:
        return 30;
    case R_APC:
    case R_IFV:
    case R_RECON:
    case R_FOVEH:
        return 15;
    case R_DEMO:
        return 2;
    default:
        return 25;
    }
}

// Class and look decide first, with the raft and barge set apart from other units of their
// classes. Whatever is left either swims at 3 or cannot enter water, which is 0.
uint8_t WaterSpeed(const BuiltUnit& u) {
    const UnitSpec& s = u.plan;
    if (s.cls == 33 || s.cls == 34 || s.cls == 35 || s.cls == 239 || s.look == L_AMPHIB_FERRY) return 5;
    if (s.cls == 42) return s.role == R_RAFT ? 3 : 8;
    if (s.cls == 41) return s.role == R_BARGE ? 4 : 5;
    // The search is in the name the unit bears in this order of battle, not the catalogue name in
    // plan.name. Part of a name is enough, so "M113A1" matches.
    bool swims = u.name.find("M113") != std::string::npos || u.name.find("BMD") != std::string::npos ||
                 u.name.find("BRDM") != std::string::npos;
    if (s.look == L_LTANK_AMPHIB || s.look == L_AMPHIB_TRACTOR) swims = true;
    // Eastern and Chinese makes, and anything from the irregulars' list whoever made it, swim when
    // in one of these roles with thin front armour: 9 on the front hull swims, 10 does not.
    if ((CampOfMaker(u.maker) == CAMP_EAST || CampOfMaker(u.maker) == CAMP_CHINA || u.bloc == B_IRREG) &&
        (s.role == R_APC || s.role == R_IFV || s.role == R_RECON || s.role == R_LTANK) && s.armour[0] < 10)
        swims = true;
    return swims ? 3 : 0;
}

// Rests on side hull armour. None gives 1, which the formula would make 2; then side 1 gives 2,
// side 4 gives 4, and 8 or more stops at 6. Class 217 alone reaches 7.
uint8_t Survivability(const UnitSpec& s) {
    if (s.cls == 217) return 7;
    if (s.armour[1] == 0) return 1;
    return (uint8_t)std::clamp(2 + s.armour[1] / 2, 1, 6);
}

// The names are compared whole, so a variant with any other suffix falls through to 0. Fixed-wing
// aircraft return before the name tests.
uint8_t EwRating(const BuiltUnit& u) {
    const UnitSpec& s = u.plan;
    if (s.role == R_FO && s.fireControl >= 10) return 15;
    if (s.role == R_FOVEH && s.firstYear >= 75) return 15;
    if (IsFixedWing(s.cls)) return (uint8_t)(s.firstYear >= 80 ? 3 : 1);
    if (u.name == "Merkava Mk4" || u.name == "Namer") return 2;
    if (u.name == "T-90A" || u.name == "M1A2 SEP") return 3;
    return 0;
}

uint8_t RadioByte(const UnitSpec& s, int category) {
    int chance;
    if (s.role == R_HQ || s.role == R_FO || s.role == R_FOVEH)
        chance = 90;
    else if (category == 4 || category == 5)
        chance = s.firstYear < 60 ? 30 : s.firstYear < 80 ? 60 : 90;
    else
        chance = s.firstYear < 60 ? 60 : s.firstYear < 80 ? 80 : 90;
    // Selection code 3: the raft, barge and crew are made by the rules, never chosen for purchase.
    int selection = s.role == R_RAFT || s.role == R_BARGE || s.role == R_CREW ? 3 : 0;
    // Two figures share the byte: the chance in the tens and the selection code in the units, so a
    // chance of 80 with code 3 is stored as 83. A new chance must stay a multiple of ten to keep
    // its full value.
    return (uint8_t)(10 * (chance / 10) + selection);
}

} // namespace

// The caller's buffer must hold OOB_FILE_SIZE bytes, and the units and templates must have at
// least OOB_ENTRIES and OOB_TEMPLATES elements, as they are indexed without a check. The weapon
// list may be shorter. Number 0 is skipped in all three, since 0 stands for "none".
void EncodeNationOob(const NationOob& oob, uint8_t* f) {
    std::memset(f, 0, OOB_FILE_SIZE);
    // At most OOB_HEADER_LEN - 1 characters are copied, so the last byte of the field keeps the
    // zero from the clearing and ends a long title.
    std::strncpy((char*)f + OOB_HEADER, oob.title.c_str(), OOB_HEADER_LEN - 1);

    for (size_t w = 1; w < oob.weapons.size() && w < (size_t)OOB_WEAPONS; ++w) {
        const WeaponSpec& s = *oob.weapons[w];
        PutOobName(f, OobWeaponNameAt((int)w), s.name);
        PutOobByte(f, OOB_WPN_CLASS + (int)w, s.cls);
        PutOobByte(f, OOB_WPN_CLASS2 + (int)w, s.cls);
        PutOobByte(f, OOB_WPN_WARHEAD + (int)w, s.warhead);
        PutOobByte(f, OobWeaponPenAt((int)w, 0), s.penHE);
        PutOobByte(f, OobWeaponPenAt((int)w, 1), s.penAP);
        PutOobByte(f, OobWeaponKillAt((int)w, 0), s.killHE);
        PutOobByte(f, OobWeaponKillAt((int)w, 1), s.killAP);
        PutOobByte(f, OOB_WPN_ACCURACY + (int)w, s.accuracy);
        PutOobByte(f, OOB_WPN_MAX_RANGE + (int)w, s.maxRange);
        PutOobByte(f, OOB_WPN_MIN_RANGE + (int)w, s.minRange);
        PutOobByte(f, OOB_WPN_SABOT_PEN + (int)w, s.sabot);
        PutOobByte(f, OOB_WPN_HEAT_PEN + (int)w, s.heat);
    }

    for (int e = 1; e < OOB_ENTRIES; ++e) {
        const BuiltUnit& u = oob.units[e];
        if (!u.used) continue;
        const UnitSpec& s = u.plan;
        int category = gClassCategory[s.cls];
        // Any mobility other than zero counts as a vehicle, which doubles the load of some weapon
        // classes in Rounds.
        bool vehicle = gClassMobility[s.cls] != 0;
        PutOobName(f, OobUnitNameAt(e), u.name.c_str());
        PutOobByte(f, OOB_UNIT_CLASS + e, s.cls);
        PutOobByte(f, OOB_UNIT_NATION + e, (uint8_t)oob.nation);
        PutOobByte(f, OOB_UNIT_SIZE + e, UnitSize(s, category));
        PutOobByte(f, OOB_UNIT_MEN + e, s.men);
        uint8_t speed = s.speed;
        bool offMap = s.role == R_OFFMAP || s.role == R_OFFROCKET;
        if (speed == 0 && category == 3 && !offMap) speed = 1; // guns can be manhandled a hex
        PutOobByte(f, OOB_UNIT_SPEED + e, speed);
        for (int i = 0; i < 4; ++i) {
            // An empty slot is skipped, not closed up, so weapon and rounds keep the same slot
            // number in the file as in the unit.
            int w = u.weapon[i];
            if (w <= 0) continue;
            const WeaponSpec& ws = *oob.weapons[w];
            PutOobByte(f, OobUnitWeaponAt(e, i), (uint8_t)w);
            uint8_t he, ap;
            Rounds(ws, i, vehicle, &he, &ap);
            // Off-map artillery gets 30 HE in each fitted slot whatever the weapon class says; its
            // AP figure stands.
            if (offMap) he = 30;
            PutOobByte(f, OobUnitRoundsAt(e, i, 0), he);
            PutOobByte(f, OobUnitRoundsAt(e, i, 1), ap);
            // Only a class 5 or 26 weapon in the first slot has these two columns filled, and a
            // penetration of 0 means that it has no such round.
            if (i == 0 && (ws.cls == 5 || ws.cls == 26)) {
                PutOobByte(f, OOB_UNIT_SABOT_ROUNDS + e, (uint8_t)(ws.sabot ? 14 : 0));
                PutOobByte(f, OOB_UNIT_HEAT_ROUNDS + e, (uint8_t)(ws.heat ? 8 : 0));
            }
        }

        // Armour faces: front hull, side hull, rear hull, front turret, side turret, rear turret, top.
        uint8_t steel[7] = {0}, heat[7] = {0};
        // Aircraft use the armour columns differently. Faces other than the front get half the
        // front figure but at least 1, and the HEAT column of the top face holds a count of
        // sorties, never below 2.
        if (IsFixedWing(s.cls)) {
            for (int j = 0; j < 7; ++j)
                steel[j] = (uint8_t)(j == 0 ? s.armour[0] : std::max(1, s.armour[0] / 2));
            heat[6] = (uint8_t)std::max<int>(2, s.armour[3]); // sorties with guns
        } else if (s.armour[0] || s.armour[1]) {
            // The rear has three quarters of the side, rounded down but never to nothing: side 8
            // gives 6, side 1 gives 1. Without a stated turret, the turret front is three quarters
            // of the hull front, so 10 gives 7.
            int rear = s.armour[1] ? std::max(1, s.armour[1] * 3 / 4) : 0;
            int turret = s.armour[2] ? s.armour[2] : s.armour[0] * 3 / 4;
            steel[0] = s.armour[0];
            steel[1] = s.armour[1];
            steel[2] = (uint8_t)rear;
            steel[3] = (uint8_t)turret;
            steel[4] = (uint8_t)(s.armour[2] ? s.armour[1] + 1 : s.armour[1]);
            steel[5] = (uint8_t)rear;
            steel[6] = s.armour[3];
            if (s.heat[0]) {
                heat[0] = s.heat[0];
                // HEAT protection of the turret front is scaled as its steel is to the hull's:
                // HEAT 40 with hull 20 and turret 30 gives 60, capped at 255 to fit a byte. A hull
                // front of 0 takes the figure unscaled, which avoids dividing by zero.
                heat[3] = (uint8_t)std::min(255, s.armour[0] ? s.heat[0] * turret / s.armour[0] : s.heat[0]);
            }
            if (s.heat[1]) {
                heat[1] = s.heat[1];
                heat[4] = (uint8_t)(s.heat[1] + 1);
                heat[2] = heat[5] = (uint8_t)std::max(1, s.heat[1] * 3 / 4);
            }
        }
        // Steel fills columns 0 to 6 and HEAT 7 to 13, both in the same order of faces.
        for (int j = 0; j < 7; ++j) {
            PutOobByte(f, OobUnitArmourAt(e, j), steel[j]);
            PutOobByte(f, OobUnitArmourAt(e, j + 7), heat[j]);
        }
        if (s.era) {
            // Front and side of hull and turret; rear and top faces get no cells.
            const int faces[] = {0, 1, 3, 4};
            for (int k : faces)
                PutOobByte(f, OobUnitEraAt(e, k), s.era);
        }
        // Degrees of slope follow the order of the faces without the top. A category 1 vehicle
        // with less than 8 in front gets none.
        if (category == 1 && !IsFixedWing(s.cls) && !IsHelicopter(s.cls) && s.armour[0] >= 8) {
            const uint8_t slope[6] = {(uint8_t)(s.firstYear >= 60 ? 60 : 45), 0,  10,
                                      (uint8_t)(s.armour[0] >= 35 ? 30 : 40), 20, 10};
            for (int k = 0; k < 6; ++k)
                PutOobByte(f, OobUnitSlopeAt(e, k), slope[k]);
        } else if (category == 2 && s.armour[0] > 0) {
            PutOobByte(f, OobUnitSlopeAt(e, 0), 45);
        }

        PutOobByte(f, OOB_UNIT_RADIO + e, RadioByte(s, category));
        PutOobByte(f, OOB_UNIT_START_YEAR + e, s.firstYear);
        PutOobByte(f, OOB_UNIT_END_YEAR + e, s.lastYear);
        PutOobWord(f, OobUnitWordAt(OOB_UNIT_COST, e), s.cost);
        int look = s.look;
        PutOobWord(f, OobUnitWordAt(OOB_UNIT_PICTURE, e), (int16_t)UnitPictureNumber(look, u.scheme));
        RecordUnitPicture(UnitPictureNumber(look, u.scheme));
        PutOobByte(f, OOB_UNIT_VISION + e, Vision(s, category));
        PutOobByte(f, OOB_UNIT_FIRE_CONTROL + e, s.fireControl);
        PutOobByte(f, OOB_UNIT_RATE_OF_FIRE + e, RateOfFire(s, category));
        PutOobByte(f, OOB_UNIT_STABILISER + e, s.stabiliser);
        PutOobByte(f, OOB_UNIT_RANGE_FINDER + e, s.rangeFinder);
        PutOobByte(f, OOB_UNIT_EW + e, EwRating(u));
        PutOobByte(f, OOB_UNIT_CARRY_CAPACITY + e, s.carry);
        PutOobByte(f, OOB_UNIT_SURVIVABILITY + e, Survivability(s));
        PutOobByte(f, OOB_UNIT_CARRY_COST + e, CarryCost(s, category));
        PutOobWord(f, OobUnitWordAt(OOB_UNIT_ICON, e), (int16_t)UnitIconNumber(look, u.scheme));
        // The winter and desert icons use fixed schemes 4 and 2, whatever the nation's own scheme.
        PutOobWord(f, OobUnitWordAt(OOB_UNIT_ICON_WINTER, e), (int16_t)UnitIconNumber(look, 4));
        PutOobWord(f, OobUnitWordAt(OOB_UNIT_ICON_DESERT, e), (int16_t)UnitIconNumber(look, 2));
        PutOobByte(f, OOB_UNIT_WATER_SPEED + e, WaterSpeed(u));
        PutOobByte(f, OOB_UNIT_MOVE_CLASS + e, (uint8_t)MoveClassOverride(s.look, s.cls));
        bool smoke = (category == 1 || category == 2) && !IsFixedWing(s.cls) && !IsHelicopter(s.cls) &&
                     s.firstYear >= 65 && s.armour[0] >= 4;
        PutOobByte(f, OOB_UNIT_SMOKE_DISCHARGERS + e, (uint8_t)(smoke ? (s.firstYear >= 80 ? 4 : 2) : 0));
        // Years come from the plan but months from the built unit, so both must be changed
        // together when a service span moves.
        PutOobByte(f, OOB_UNIT_START_MONTH + e, u.firstMonth);
        PutOobByte(f, OOB_UNIT_END_MONTH + e, u.lastMonth);
    }

    for (int t = 1; t < OOB_TEMPLATES; ++t) {
        const BuiltTemplate& b = oob.templates[t];
        if (!b.used) continue;
        PutOobName(f, OobTemplateNameAt(t), b.name.c_str());
        PutOobByte(f, OOB_TPL_NATION + t, (uint8_t)oob.nation);
        PutOobByte(f, OOB_TPL_START_YEAR + t, b.firstYear);
        PutOobByte(f, OOB_TPL_END_YEAR + t, b.lastYear);
        PutOobByte(f, OOB_TPL_LIST + t, b.list);
        PutOobByte(f, OOB_TPL_SIZE + t, b.size);
        for (int m = 0; m < OOB_TEMPLATE_MEMBERS; ++m)
            PutOobWord(f, OobTemplateMemberAt(t, m), b.member[m]);
        PutOobByte(f, OOB_TPL_START_MONTH + t, b.firstMonth);
        PutOobByte(f, OOB_TPL_END_MONTH + t, b.lastMonth);
        // Negative modifiers are stored as two's complement bytes, -5 as 251.
        PutOobByte(f, OOB_TPL_EXP_MOD + t, (uint8_t)b.experience);
        PutOobByte(f, OOB_TPL_MORALE_MOD + t, (uint8_t)b.morale);
    }
}
