// The equipment of every nation's order of battle, checked against the catalogue it is built
// from: guided weapons stay on types of their own camp, a nation fields a type only while it
// exists and not before the type did, and the calibre a weapon's name states is its type's gun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/nationdates.h"
#include "data/oobformat.h"
#include "data/units.h"
#include "oob_build.h"
#include "oob_fixture.h"
#include "oob_kits.h"
#include "unitlooks.h"

namespace {

bool IsGuidedClass(int cls) {
    return cls == 12 || cls == 13 || cls == 16 || cls == 17 || cls == 20 || cls == 21 || cls == 27;
}

// Every nation built once (the generator is deterministic, so this is what the files hold).
const std::vector<NationOob>& BuiltNations() {
    static std::vector<NationOob> nations = [] {
        std::vector<NationOob> v(kNationCount);
        for (int n = 0; n < kNationCount; ++n)
            BuildNationOob(n, &v[n]);
        return v;
    }();
    return nations;
}

std::vector<BlocList> AllLists() {
    std::vector<BlocList> lists;
    for (int b = 0; b < B_BLOCS; ++b)
        lists.push_back(GetBlocList((Bloc)b));
    return lists;
}

TEST(OobCatalogue, NamesFitTheirFieldsAndEveryNameResolves) {
    for (int i = 0; i < kWeaponCount; ++i) {
        EXPECT_LE(std::strlen(kWeapons[i].name), 15u) << kWeapons[i].name;
        if (IsGuidedClass(kWeapons[i].cls)) {
            EXPECT_NE(kWeapons[i].maker, MK_LIST) << kWeapons[i].name;
        }
        for (int j = 0; j < i; ++j)
            EXPECT_STRNE(kWeapons[i].name, kWeapons[j].name);
    }
    std::map<std::string, const UnitSpec*> names;
    for (int b = 0; b < B_BLOCS; ++b) {
        BlocList list = GetBlocList((Bloc)b);
        for (int i = 0; i < list.count; ++i) {
            const UnitSpec& s = list.units[i];
            SCOPED_TRACE(s.name);
            EXPECT_LE(std::strlen(s.name), 15u);
            EXPECT_LE(s.firstYear, s.lastYear);
            for (const char* w : s.weapon)
                if (w) {
                    EXPECT_NE(FindWeaponSpec(w), nullptr) << w;
                }
            // The lists of other makers name the maker of each type.
            if (b == B_WEST || b == B_EAST) {
                EXPECT_NE(s.maker, MK_LIST);
            }
            // A name stands for one type, but for the generic support vehicles of each family.
            auto it = names.find(s.name);
            if (it != names.end()) {
                EXPECT_TRUE(IsSupportRole(s.role) && it->second->role == s.role);
            }
            names[s.name] = &s;
        }
    }
    for (int n = 0; n < kNationCount; ++n) {
        const NationSpec& ns = NationOf(n);
        EXPECT_EQ(ns.code, n);
        for (int i = 0; i < ns.fleetCount; ++i) {
            EXPECT_NE(FindUnitSpec(ns.fleet[i].type, ns.kit[0].bloc, nullptr), nullptr)
                << n << " " << ns.fleet[i].type;
            if (ns.fleet[i].as) {
                EXPECT_LE(std::strlen(ns.fleet[i].as), 15u) << ns.fleet[i].as;
            }
        }
        for (int i = 0; i < ns.ownKitCount; ++i)
            EXPECT_NE(FindWeaponSpec(ns.ownKit[i].weapon), nullptr) << n << " " << ns.ownKit[i].weapon;
    }
    for (int b = 0; b < B_BLOCS; ++b) {
        KitList kit = GetKit((Bloc)b);
        for (int i = 0; i < kit.count; ++i)
            EXPECT_NE(FindWeaponSpec(kit.items[i].weapon), nullptr);
    }
    // The name of a foot unit is its kind and the tag of the weapon it is built round; it fits
    // the name field whole, for the kits of every family and nation.
    auto footNamesFit = [](KitList kit) {
        for (int f = 0; f < kFootCount; ++f)
            for (int i = 0; i < kit.count; ++i)
                if (kit.items[i].slot == kFoot[f].slot[0][0]) {
                    EXPECT_LE(std::strlen(kFoot[f].base) + 1 + std::strlen(kit.items[i].tag), 15u)
                        << kFoot[f].base << " " << kit.items[i].tag;
                }
    };
    for (int b = 0; b < B_BLOCS; ++b)
        footNamesFit(GetKit((Bloc)b));
    for (int n = 0; n < kNationCount; ++n)
        footNamesFit(KitList{NationOf(n).ownKit, NationOf(n).ownKitCount});
    for (int look = 0; look < L_LOOK_COUNT; ++look)
        EXPECT_NE(LookName(look), nullptr) << look;
}

TEST(OobCatalogue, CalibreInTheWeaponNameIsTheTypesGun) {
    // Every type states the calibre of its first weapon, and the name of that weapon agrees.
    for (const BlocList& list : AllLists())
        for (int i = 0; i < list.count; ++i) {
            const UnitSpec& s = list.units[i];
            int named = s.weapon[0] ? CalibreOfWeaponName(s.weapon[0]) : 0;
            EXPECT_EQ(named, s.gun) << s.name << " fires " << (s.weapon[0] ? s.weapon[0] : "nothing");
        }
    struct Case {
        const char* name;
        int tenths;
    } cases[] = {{"125mm 2A46M", 1250}, {"3.5in M20 RL", 889}, {"25pdr OQF", 876},     {"12.7mm M2HB", 127},
                 {"FIM-92 Stinger", 0}, {"Coax MG", 0},        {"5.5in BL Gun", 1397}, {"17pdr OQF", 762}};
    for (const Case& c : cases)
        EXPECT_EQ(CalibreOfWeaponName(c.name), c.tenths) << c.name;
}

TEST(OobCatalogue, GuidedWeaponsStayOnTypesOfTheirOwnCamp) {
    for (const NationOob& oob : BuiltNations())
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            const BuiltUnit& u = oob.units[e];
            if (!u.used) continue;
            Camp type = CampOfMaker(u.maker);
            for (int i = 0; i < 4; ++i) {
                if (u.weapon[i] <= 0) continue;
                const WeaponSpec& w = *oob.weapons[u.weapon[i]];
                if (!IsGuidedClass(w.cls)) continue;
                Camp weapon = CampOfMaker(w.maker);
                if (type == CAMP_NONE || weapon == CAMP_NONE || type == weapon) continue;
                EXPECT_TRUE(IsCrossFit(oob.nation, u.plan.name, w.name))
                    << "nation " << oob.nation << ": " << u.name << " carries " << w.name;
            }
        }
}

// Whether a month and year lie inside the date window of a nation's forces.
bool InForces(const NationOob& oob, int month, int year) {
    if (year < oob.windowYear || year > oob.lastYear) return false;
    if (year == oob.windowYear && month < oob.windowMonth) return false;
    return !(year == oob.lastYear && month > oob.lastMonth);
}

TEST(OobCatalogue, NoTypeOutsideItsNationsWindowOrBeforeItExisted) {
    for (const NationOob& oob : BuiltNations()) {
        SCOPED_TRACE(oob.nation);
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            const BuiltUnit& u = oob.units[e];
            if (!u.used) continue;
            EXPECT_TRUE(InForces(oob, u.firstMonth, u.plan.firstYear)) << u.name;
            EXPECT_TRUE(InForces(oob, u.lastMonth, u.plan.lastYear)) << u.name;
            EXPECT_TRUE(IsNationAvailableAt(oob.nation, u.firstMonth, u.plan.firstYear)) << u.name;
            EXPECT_TRUE(IsNationAvailableAt(oob.nation, u.lastMonth, u.plan.lastYear)) << u.name;
        }
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            const BuiltTemplate& b = oob.templates[t];
            if (!b.used) continue;
            EXPECT_TRUE(IsNationAvailableAt(oob.nation, b.firstMonth, b.firstYear)) << b.name;
            EXPECT_TRUE(IsNationAvailableAt(oob.nation, b.lastMonth, b.lastYear)) << b.name;
        }
    }
    // The years a nation names for a type begin when the type was in service somewhere (an export
    // delivery may lead its maker's own service by a few years), and the maker's own models stay
    // out of the lists of the nations that field a family whole.
    for (int n = 0; n < kNationCount; ++n) {
        const NationSpec& ns = NationOf(n);
        for (int i = 0; i < ns.fleetCount; ++i) {
            const FleetItem& item = ns.fleet[i];
            const UnitSpec* s = FindUnitSpec(item.type, ns.kit[0].bloc, nullptr);
            if (!s) continue;
            EXPECT_LE(item.firstYear, item.lastYear) << n << " " << item.type;
            EXPECT_GE(item.firstYear + 3, s->firstYear)
                << "nation " << n << " fields " << item.type << " from " << 1900 + item.firstYear;
        }
    }
    for (const NationOob& oob : BuiltNations()) {
        const NationSpec& ns = NationOf(oob.nation);
        if (ns.own == B_BLOCS) continue;
        for (int e = 1; e < OOB_ENTRIES; ++e)
            if (oob.units[e].used && oob.units[e].bloc == ns.own) {
                EXPECT_EQ(oob.units[e].plan.flags & F_EXPORT, 0) << oob.nation << " " << oob.units[e].name;
            }
    }
}

// Gliders (class 47) and transport aircraft (classes 60 and 61) carry airborne troops: each type
// carries a squad at least, costs something and looks like an aircraft of its kind; gliders serve
// only in the first years after the war.
TEST(OobCatalogue, AirborneLiftCarriesSquadsAndGlidersServeOnlyAfterTheWar) {
    int paraLoad = 0;
    for (int f = 0; f < kFootCount; ++f)
        if (kFoot[f].role == R_PARA) paraLoad = kFoot[f].men + 1; // its men and its own carry cost
    ASSERT_GT(paraLoad, 0);
    int gliders = 0, transports = 0;
    for (const BlocList& list : AllLists())
        for (int i = 0; i < list.count; ++i) {
            const UnitSpec& s = list.units[i];
            const bool glider = s.cls == 47, transport = s.cls == 60 || s.cls == 61;
            EXPECT_EQ(s.role == R_GLIDER, glider) << s.name;
            EXPECT_EQ(s.role == R_AIRLIFT, transport) << s.name;
            if (!glider && !transport) continue;
            SCOPED_TRACE(s.name);
            gliders += glider;
            transports += transport;
            EXPECT_GE(s.carry % 100, paraLoad);
            EXPECT_GT(s.cost, 0);
            EXPECT_EQ(ChooseLook(s, MK_LIST), glider ? L_GLIDER : L_TRANSPORT_PLANE);
            EXPECT_EQ(GearOfLook(ChooseLook(s, MK_LIST)), G_AIR);
            if (glider) {
                EXPECT_LE(s.lastYear, 56);
            }
        }
    EXPECT_GT(gliders, 0);
    EXPECT_GT(transports, 0);
}

// The nations with airborne forces field transport aircraft through the years they had them, and
// every glider and transport a nation fields is sold with the paratroops it carries: an airborne
// template of two aircraft whose squads fit aboard the smallest type of the class then in service
// (the purchase may bring any of them).
TEST(OobCatalogue, AirborneLiftIsSoldWithTheParatroopsItCarries) {
    const struct {
        int nation, firstYear, lastYear;
    } fielders[] = {{12, 46, 125}, {11, 46, 125}, {7, 46, 125}, {6, 46, 125}, {14, 50, 125},
                    {18, 47, 125}, {4, 48, 125},  {2, 46, 125}, {0, 58, 125}, {44, 58, 125}};
    for (const auto& fielder : fielders) {
        const NationOob& oob = BuiltNations()[fielder.nation];
        SCOPED_TRACE(fielder.nation);
        for (int year = fielder.firstYear; year <= fielder.lastYear; ++year) {
            bool any = false;
            for (int e = 1; e < OOB_ENTRIES && !any; ++e) {
                const BuiltUnit& u = oob.units[e];
                any = u.used && (u.plan.cls == 60 || u.plan.cls == 61) && u.plan.firstYear <= year &&
                      u.plan.lastYear >= year;
            }
            EXPECT_TRUE(any) << "no transport aircraft in " << 1900 + year;
        }
    }
    for (const NationOob& oob : BuiltNations()) {
        SCOPED_TRACE(oob.nation);
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            const BuiltUnit& u = oob.units[e];
            if (!u.used || (u.plan.role != R_AIRLIFT && u.plan.role != R_GLIDER)) continue;
            int sold = 0;
            for (int t = 1; t < OOB_TEMPLATES; ++t) {
                const BuiltTemplate& b = oob.templates[t];
                if (!b.used || b.member[0] != e) continue;
                EXPECT_TRUE(b.kind == T_AIRDROP || b.kind == T_GLIDER_LIFT) << b.name;
                EXPECT_GE(b.firstYear, u.plan.firstYear) << b.name;
                EXPECT_LE(b.lastYear, u.plan.lastYear) << b.name;
                int aircraft = 0, squads = 0, squad = 0;
                for (int m : b.member) {
                    if (m == e) ++aircraft;
                    if (m > 0 && m != e && oob.units[m].plan.role == R_PARA) {
                        ++squads;
                        squad = m;
                    }
                }
                ASSERT_EQ(aircraft, 2) << b.name;
                ASSERT_GT(squads, 0) << b.name;
                const BuiltUnit& q = oob.units[squad];
                EXPECT_GE(b.firstYear, q.plan.firstYear) << b.name;
                EXPECT_LE(b.lastYear, q.plan.lastYear) << b.name;
                for (int k = 1; k < OOB_ENTRIES; ++k) {
                    const BuiltUnit& o = oob.units[k];
                    if (!o.used || o.plan.cls != u.plan.cls || o.plan.lastYear < b.firstYear ||
                        o.plan.firstYear > b.lastYear)
                        continue;
                    EXPECT_LE(squads / 2 * (q.plan.men + 1), o.plan.carry % 100)
                        << b.name << " on " << o.name;
                }
                ++sold;
            }
            EXPECT_GT(sold, 0) << u.name << " is sold with no paratroops";
        }
    }
}

// The nations that ceased within the period field nothing after their end: no entry or
// template of the file is available at a date the nation no longer existed.
TEST_F(GeneratedGameFolder, FilesHoldNoUnitAfterTheirNationCeased) {
    for (int n = 0; n < kNations; ++n) {
        const uint8_t* f = LoadOobFile(n);
        ASSERT_NE(f, nullptr) << n;
        SCOPED_TRACE(n);
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            if (f[OobUnitNameAt(e)] == 0) continue;
            EXPECT_TRUE(IsNationAvailableAt(n, f[OOB_UNIT_START_MONTH + e], f[OOB_UNIT_START_YEAR + e])) << e;
            EXPECT_TRUE(IsNationAvailableAt(n, f[OOB_UNIT_END_MONTH + e], f[OOB_UNIT_END_YEAR + e])) << e;
        }
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            if (f[OobTemplateNameAt(t)] == 0) continue;
            EXPECT_TRUE(IsNationAvailableAt(n, f[OOB_TPL_START_MONTH + t], f[OOB_TPL_START_YEAR + t])) << t;
            EXPECT_TRUE(IsNationAvailableAt(n, f[OOB_TPL_END_MONTH + t], f[OOB_TPL_END_YEAR + t])) << t;
        }
    }
    // The DDR's file, for one, ends in September 1990.
    const uint8_t* ddr = LoadOobFile(36);
    ASSERT_NE(ddr, nullptr);
    int latest = 0;
    for (int e = 1; e < OOB_ENTRIES; ++e)
        if (ddr[OobUnitNameAt(e)] != 0)
            latest = std::max(latest, ddr[OOB_UNIT_END_YEAR + e] * 12 + ddr[OOB_UNIT_END_MONTH + e]);
    EXPECT_EQ(latest, 90 * 12 + 9);
}

// The files hold what the catalogue builds: the same entry names and weapons, so the checks above
// hold for the files too.
TEST_F(GeneratedGameFolder, FilesHoldTheBuiltOrdersOfBattle) {
    for (const NationOob& oob : BuiltNations()) {
        const uint8_t* f = LoadOobFile(oob.nation);
        ASSERT_NE(f, nullptr) << oob.nation;
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            char name[16] = {0};
            std::memcpy(name, f + OobUnitNameAt(e), 15);
            ASSERT_EQ(std::string(name), oob.units[e].used ? oob.units[e].name : std::string())
                << oob.nation << " " << e;
            for (int i = 0; i < 4 && oob.units[e].used; ++i)
                ASSERT_EQ(f[OobUnitWeaponAt(e, i)], oob.units[e].weapon[i]);
        }
    }
}

// What a unit type looks like is how it moves: men on foot are foot classes, guns and launchers
// that are towed are crew-served classes, wheels and tracks move as wheels and tracks (the
// file's movement class makes up for a class of the other running gear), boats and aircraft
// are water and air classes. Read from the files, so the movement class the game takes counts.
TEST_F(GeneratedGameFolder, EveryTypeLooksTheWayItMoves) {
    for (const NationOob& oob : BuiltNations()) {
        const uint8_t* f = LoadOobFile(oob.nation);
        ASSERT_NE(f, nullptr) << oob.nation;
        for (int e = 1; e < OOB_ENTRIES; ++e) {
            const BuiltUnit& u = oob.units[e];
            if (!u.used) continue;
            SCOPED_TRACE(u.name + " of nation " + std::to_string(oob.nation));
            int cls = f[OOB_UNIT_CLASS + e], category = gClassCategory[cls];
            int byte = f[OOB_UNIT_MOVE_CLASS + e];
            ASSERT_TRUE(byte == 0 || (byte >= 2 && byte <= 4)) << byte; // wheels or tracks only
            int moves = byte ? byte - 1 : gClassMobility[cls];
            if (category == CAT_OFFMAP_SUPPORT) continue; // never on the map
            switch (GearOfLook(u.plan.look)) {
            case G_FOOT:
                EXPECT_EQ(moves, MOVE_FOOT);
                EXPECT_TRUE(category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT) << category;
                break;
            case G_TOWED:
                EXPECT_EQ(moves, MOVE_FOOT);
                EXPECT_EQ(category, CAT_GUN);
                break;
            case G_WHEELS:
            case G_WHEELS_ARMOURED:
                EXPECT_TRUE(moves == MOVE_WHEELED_SOFT || moves == MOVE_WHEELED_ARMOURED) << moves;
                break;
            case G_TRACKS:
                EXPECT_TRUE(moves == MOVE_TRACKED || moves == MOVE_AMPHIBIOUS) << moves;
                break;
            case G_WATER:
                EXPECT_TRUE(moves == MOVE_BARGE || moves == MOVE_BOAT || moves == MOVE_AMPHIBIOUS) << moves;
                break;
            case G_AIR:
                EXPECT_EQ(moves, MOVE_AIR);
                break;
            case G_NONE:
                break;
            }
            // And the other way round: foot and crew-served classes show men and guns.
            if (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT) {
                EXPECT_EQ(GearOfLook(u.plan.look), G_FOOT);
            }
            if (category == CAT_GUN) {
                EXPECT_EQ(GearOfLook(u.plan.look), G_TOWED);
            }
        }
    }
}

} // namespace
