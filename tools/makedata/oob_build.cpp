// Assembly of a nation's order of battle: unit entries from the equipment families it fielded,
// clipped to its years; weapons numbered as the entries use them; formation templates made
// from the entries; pick lists per five-year era naming the templates in each purchase role.
#include "oob_build.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ai/picklists.h"
#include "data/oobformat.h"
#include "oob_kits.h"
#include "unitlooks.h"
#include "data/nationdates.h"

namespace {

// Both ends of the nation's type years are clamped to these, and pick lists are made for each year
// from the first to the last. Years are stored in uint8_t fields, so neither bound may go above
// 255.
constexpr int kFirstYear = 46, kLastYear = 125;

// Counts the years two inclusive ranges share, so 50-60 and 58-70 give 60 - 58 + 1 = 3. Ranges
// that only touch, such as 50-57 and 58-70, give 0 and a gap gives a negative number, which is why
// callers test for > 0.
int Overlap(int a1, int a2, int b1, int b2) {
    return std::min(a2, b2) - std::max(a1, b1) + 1;
}

// Unit and template names are kept to 15 characters. The template names below are built with this
// limit in mind, so a change here affects their width sums too.
std::string Clip15(const std::string& s) {
    return s.size() > 15 ? s.substr(0, 15) : s;
}

// Gathers candidate types for one nation. The years in oob must be set before anything is added,
// since AddCandidate clips to them. Entry numbers are given only afterwards, when the caller walks
// the list.
struct Builder {
    NationOob* oob;
    const NationSpec* plan;
    std::vector<BuiltUnit> list; // candidates before numbering

    // Finds or assigns the number of a weapon, growing the nation's list on first use. Returns 0
    // for no name or an unknown weapon, and -1 when a new weapon no longer fits. The search starts
    // at 1 because slot 0 holds a null pointer.
    int WeaponNumber(const char* name) {
        if (!name) return 0;
        for (size_t i = 1; i < oob->weapons.size(); ++i)
            if (std::strcmp(oob->weapons[i]->name, name) == 0) return (int)i;
        const WeaponSpec* w = FindWeaponSpec(name);
        if (!w) {
            std::fprintf(stderr, "makedata: unknown weapon %s\n", name);
            return 0;
        }
        // The size counts the empty slot 0, so the highest number given is 249. The test comes
        // after the search, so a full list still serves units whose weapons are already on it.
        if (oob->weapons.size() >= 250) return -1;
        oob->weapons.push_back(w);
        return (int)oob->weapons.size() - 1;
    }

    // Adds a type in the years given, clipped to the nation's forces; a type of the same name
    // whose years meet or touch these is widened instead.
    void AddCandidate(const std::string& name, const UnitSpec& s, int y1, int y2, Bloc bloc, Maker maker) {
        // A type wholly outside the nation's years ends up with y1 > y2 and is dropped without a
        // message.
        y1 = std::max(y1, oob->firstYear);
        y2 = std::min(y2, oob->lastYear);
        if (y1 > y2) return;
        // The new range is stretched by a year at each end so that neighbours join: 50-59 and
        // 60-70 are compared as 50-59 and 59-71, share one year, and become 50-70. Only the years
        // of the earlier candidate change; it keeps its own spec, look, bloc and maker.
        for (BuiltUnit& u : list) {
            if (u.name == name && Overlap(u.plan.firstYear, u.plan.lastYear, y1 - 1, y2 + 1) > 0) {
                u.plan.firstYear = (uint8_t)std::min<int>(u.plan.firstYear, y1);
                u.plan.lastYear = (uint8_t)std::max<int>(u.plan.lastYear, y2);
                return;
            }
        }
        BuiltUnit u;
        u.used = true;
        u.name = Clip15(name);
        u.plan = s;
        u.plan.firstYear = (uint8_t)y1;
        u.plan.lastYear = (uint8_t)y2;
        u.plan.look = ChooseLook(s, maker);
        u.scheme = plan->camo;
        u.bloc = bloc;
        u.maker = maker;
        list.push_back(u);
    }

    // One foot type per weapon of the slot that names it, in the years that weapon was carried
    // within [y1, y2]; the nation's own weapons of a slot stand in for the family's in the years
    // they cover.
    void AddFoot(Bloc bloc, int y1, int y2) {
        KitList family = GetKit(bloc);
        KitList own{plan->ownKit, plan->ownKitCount};
        for (int f = 0; f < kFootCount; ++f) {
            const FootSpec& fs = kFoot[f];
            // Marine foot types are made for these two nations only. AddList has its own, narrower
            // test for units flagged F_MARINES.
            if (fs.role == R_MARINE && oob->nation != 13 && oob->nation != 7) continue;
            // The first letter of the first slot string picks the kit items that can be this
            // type's main weapon. The other three strings are looked up later, in AddFootType.
            char slot = fs.slot[0][0];
            // The nation's own items go first and take their years whole. The family's items
            // follow and fill only the years that no own item of the slot covers.
            for (int pass = 0; pass < 2; ++pass) {
                KitList source = pass == 0 ? own : family;
                for (int k = 0; k < source.count; ++k) {
                    const KitItem& item = source.items[k];
                    if (item.slot != slot) continue;
                    // The run of years in which this item serves (a family item not where an own
                    // item of the slot serves), each run a type of its own.
                    int y = std::max<int>(y1, item.firstYear), last = std::min<int>(y2, item.lastYear);
                    // Each turn of the loop cuts out one run. A family item of 50-70 with an own
                    // item serving 56-60 gives 50-55 and then 61-70. In the first pass nothing
                    // interrupts the run, so an own item gives a single type.
                    while (y <= last) {
                        while (y <= last && pass == 1 && KitSlotOwnAt(own, slot, y))
                            ++y;
                        if (y > last) break;
                        int a = y;
                        while (y <= last && (pass == 0 || !KitSlotOwnAt(own, slot, y)))
                            ++y;
                        AddFootType(fs, bloc, item, own, family, a, y - 1);
                    }
                }
            }
        }
    }

    // Makes one foot type for the run [a, b]. The main weapon comes from the item; the other three
    // are those carried in year a and stay the same for the whole run. The price also follows a: a
    // run starting in 70 adds (70 - 46) / 12 * 2 = 4, while one starting in 57 adds nothing
    // because the division drops the remainder.
    void AddFootType(const FootSpec& fs, Bloc bloc, const KitItem& item, KitList own, KitList family, int a,
                     int b) {
        UnitSpec s{};
        s.name = fs.base;
        s.cls = fs.cls;
        // Irregular infantry gets a unit class of its own; the other irregular foot types keep the
        // class in their spec.
        if (bloc == B_IRREG && fs.role == R_INF) s.cls = 75;
        s.role = fs.role;
        s.men = fs.men;
        s.speed = fs.speed;
        s.weapon[0] = item.weapon;
        for (int i = 1; i < 4; ++i)
            s.weapon[i] = KitWeaponAt(own, family, fs.slot[i], a);
        // Later kits are a little dearer: better weapons.
        s.cost = (int16_t)(fs.cost + std::max(0, a - 46) / 12 * 2);
        s.fireControl = (uint8_t)(a >= 90 ? 10 : 0);
        const WeaponSpec* w = FindWeaponSpec(item.weapon);
        // The gun calibre is read from the weapon's name, and only for weapons of class 7.
        // Anything else, including a weapon that isn't found, leaves 0.
        s.gun = w && w->cls == 7 ? CalibreOfWeaponName(item.weapon) : 0;
        // The item's tag goes last in the name because Tag() later takes the final word to name
        // the templates. Runs that share a base and a tag and meet or touch are joined into one
        // type by AddCandidate.
        AddCandidate(std::string(fs.base) + " " + item.tag, s, a, b, bloc, MK_LIST);
    }

    // Adds the types of a bloc's list in the years where [y1, y2] meets their own. With
    // supportOnly just the support roles pass, for periods when the nation drew on another bloc;
    // without it everything passes but the export types.
    void AddList(Bloc bloc, int y1, int y2, bool supportOnly) {
        BlocList bl = GetBlocList(bloc);
        for (int i = 0; i < bl.count; ++i) {
            const UnitSpec& s = bl.units[i];
            // The conditional picks which of two tests can skip the type: the support role test or
            // the export flag test, never both.
            if (supportOnly ? !IsSupportRole(s.role) : (s.flags & F_EXPORT) != 0) continue;
            if (!supportOnly && (s.flags & F_MARINES) && oob->nation != 13) continue;
            AddCandidate(s.name, s, std::max<int>(y1, s.firstYear), std::min<int>(y2, s.lastYear), bloc,
                         MakerOfUnit(s, bloc));
        }
    }

    // Adds the types named one by one for the nation. The years come from the fleet item and not
    // from the spec, and the item may give the type another name. The bloc recorded is the one
    // where the spec was found, which also decides the maker.
    void AddFleet() {
        for (int i = 0; i < plan->fleetCount; ++i) {
            const FleetItem& item = plan->fleet[i];
            Bloc found = B_BLOCS;
            const UnitSpec* s = FindUnitSpec(item.type, plan->kit[0].bloc, &found);
            if (!s) {
                // An unknown type is reported and skipped, so one wrong name in the plan costs
                // that type and not the whole nation.
                std::fprintf(stderr, "makedata: nation %d: unknown type %s\n", oob->nation, item.type);
                continue;
            }
            AddCandidate(item.as ? item.as : item.type, *s, item.firstYear, item.lastYear, found,
                         MakerOfUnit(*s, found));
        }
    }
};

// Builds a spec for entries that are on no bloc list. The years set here are placeholders:
// FitFixedEntry replaces them with the nation's window before the entry is placed.
UnitSpec FixedSpec(const char* name, uint8_t cls, Role role, int16_t cost, uint8_t men, uint8_t speed,
                   const char* w0, const char* w1) {
    UnitSpec s{};
    s.name = name;
    s.cls = cls;
    s.role = role;
    s.firstYear = 10;
    s.lastYear = 125;
    s.cost = cost;
    s.men = men;
    s.speed = speed;
    s.weapon[0] = w0;
    s.weapon[1] = w1;
    return s;
}

// The months of the window at the years where a type meets its ends.
void SetWindowMonths(const NationOob& oob, BuiltUnit* u) {
    // A type that starts with the forces starts in their first month; one that starts in a later
    // year starts in January. The end works the same way with December.
    u->firstMonth = (uint8_t)(u->plan.firstYear == oob.firstYear ? oob.firstMonth : 1);
    u->lastMonth = (uint8_t)(u->plan.lastYear == oob.lastYear ? oob.lastMonth : 12);
}

// A fixed entry spans the whole date window of its nation.
void FitFixedEntry(const NationOob& oob, BuiltUnit* u) {
    // This uses windowYear and not firstYear, because a nation whose forces are raised late still
    // needs its HQ and other fixed entries from the start of the window. The look is chosen after
    // the years are set.
    u->plan.firstYear = (uint8_t)oob.windowYear;
    u->plan.lastYear = (uint8_t)oob.lastYear;
    u->plan.look = ChooseLook(u->plan, MK_LIST);
    u->firstMonth = (uint8_t)oob.windowMonth;
    u->lastMonth = (uint8_t)oob.lastMonth;
}

// The months of a template at the ends of the window.
void SetTemplateMonths(const NationOob& oob, BuiltTemplate* t) {
    // The window's start is tested before the forces' start. When forces are raised later than the
    // window opens, the two years differ and firstMonth is 1, so templates of fixed entries need
    // windowMonth instead.
    t->firstMonth = (uint8_t)(t->firstYear == oob.windowYear  ? oob.windowMonth
                              : t->firstYear == oob.firstYear ? oob.firstMonth
                                                              : 1);
    t->lastMonth = (uint8_t)(t->lastYear == oob.lastYear ? oob.lastMonth : 12);
}

// ---- Templates --------------------------------------------------------------------------

struct TplBuilder {
    NationOob* oob;
    // Template 1 is the Force HQ, which BuildTemplates fills directly, so free numbers start at 2.
    int next = 2;
    // Numbers that Allocate must pass over, since they are filled at the end with copies.
    std::vector<int> reserved;

    bool IsReserved(int t) const { return std::find(reserved.begin(), reserved.end(), t) != reserved.end(); }

    // Hands out the next free number, or -1 once 999 is passed. The search only moves forward, so
    // numbers are given in rising order.
    int Allocate() {
        while (next < 1000 && (IsReserved(next) || oob->templates[next].used))
            ++next;
        return next < 1000 ? next++ : -1;
    }

    // Stores a template and returns its number, or -1 when the years are empty or no number is
    // left. A member below 1000 is a unit entry; 1000 + t stands for template t, so a template
    // must be added before another can contain it.
    int Add(TplKind kind, const std::string& name, int y1, int y2, uint8_t list, uint8_t size,
            const std::vector<int>& members) {
        if (y1 > y2 || members.size() == 0) return -1;
        int t = Allocate();
        if (t < 0) return -1;
        BuiltTemplate& b = oob->templates[t];
        b.used = true;
        b.name = Clip15(name);
        b.kind = kind;
        b.firstYear = (uint8_t)y1;
        b.lastYear = (uint8_t)y2;
        b.list = list;
        b.size = size;
        // Airborne troops, marines and snipers are picked men.
        if (kind == T_PARA_PLT || kind == T_MARINE_PLT || kind == T_SNIPER || kind == T_AIRDROP ||
            kind == T_GLIDER_LIFT) {
            b.experience = 10;
            b.morale = 10;
        }
        // Zero members are left out and the rest closed up, so callers can pass 0 for a truck or
        // tank that isn't available: {e, e, 0} is stored as two members. At most ten are kept.
        int m = 0;
        for (int v : members)
            if (m < 10 && v != 0) b.member[m++] = (int16_t)v;
        return t;
    }
};

// Entries of a role whose windows meet [y1, y2], best overlap first (newer first on ties).
std::vector<int> EntriesOverlapping(const NationOob& oob, Role role, int y1, int y2) {
    std::vector<int> out;
    for (int e = 1; e < 1000; ++e) {
        const BuiltUnit& u = oob.units[e];
        if (u.used && u.plan.role == role && Overlap(u.plan.firstYear, u.plan.lastYear, y1, y2) > 0)
            out.push_back(e);
    }
    // For 60-70, an entry of 55-80 (11 shared years) comes before one of 66-90 (5 years). Of two
    // that share the same number of years the later starter comes first, and a full tie keeps the
    // order of entry numbers.
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        int oa = Overlap(oob.units[a].plan.firstYear, oob.units[a].plan.lastYear, y1, y2);
        int ob = Overlap(oob.units[b].plan.firstYear, oob.units[b].plan.lastYear, y1, y2);
        if (oa != ob) return oa > ob;
        return oob.units[a].plan.firstYear > oob.units[b].plan.firstYear;
    });
    return out;
}

// The newest entry of a role in use in every year of [y1, y2]; 0 when none is.
int EntryCovering(const NationOob& oob, Role role, int y1, int y2) {
    // An entry that covers the whole range has the largest overlap possible, so covering entries
    // stand at the front, newest first, and the first one that passes the test is the answer.
    for (int e : EntriesOverlapping(oob, role, y1, y2))
        if (oob.units[e].plan.firstYear <= y1 && oob.units[e].plan.lastYear >= y2) return e;
    return 0;
}

// A unit name cut to n characters, dropping trailing words first ("M48A1 Patton" gives "M48A1").
std::string Short(const std::string& s, size_t n) {
    std::string r = s;
    while (r.size() > n) {
        size_t space = r.rfind(' ');
        // A cut at a space in the first four characters would leave too little of the name, so it
        // is cut hard instead: "M4 Sherman" at 7 characters gives "M4 Sher" and not "M4".
        if (space == std::string::npos || space < 4) return r.substr(0, n);
        r = r.substr(0, space);
    }
    return r;
}
// The kit tag at the end of a foot unit's name ("Rifle Sqd M16" gives "M16").
std::string Tag(const std::string& s) {
    size_t space = s.rfind(' ');
    // A name without a space is returned whole.
    return space == std::string::npos ? s : s.substr(space + 1);
}

// Fills the template table from the numbered entries. The entries must all be placed by now,
// because a template for one entry looks up others (squads, trucks, tanks) by role and years.
// Months are set by the caller afterwards.
void BuildTemplates(NationOob* oob, int hqEntry, int demoEntry, int boatEntry) {
    TplBuilder tb{oob, 2, {}};
    // Numbers that fixed purchases of nations 22 and 40 name; they are filled afterwards.
    if (oob->nation == 22) tb.reserved = {3, 5, 7, 19, 24, 44, 130, 131, 173, 175, 241};
    // These must be the same numbers as in k40 below. One that stood only there could already
    // belong to an ordinary template, which the copy would then overwrite.
    if (oob->nation == 40)
        tb.reserved = {23,  26,  31,  36,  40,  81,  150, 103, 125, 171, 175, 183, 206, 216, 225, 226, 231,
                       234, 236, 241, 262, 266, 500, 501, 503, 504, 505, 509, 511, 513, 516, 517, 519, 520};

    // Written directly and not through Add, which would hand out numbers from 2 upwards.
    BuiltTemplate& hq = oob->templates[1];
    hq.used = true;
    hq.name = "Force HQ";
    hq.kind = T_HQ;
    hq.firstYear = (uint8_t)oob->windowYear;
    hq.lastYear = (uint8_t)oob->lastYear;
    hq.list = OOB_LIST_MISC;
    hq.size = 1;
    hq.member[0] = (int16_t)hqEntry;

    tb.Add(T_DEMO, "Demo Charges", oob->windowYear, oob->lastYear, 4, 1, {demoEntry, demoEntry});

    for (int e = 1; e < 1000; ++e) {
        const BuiltUnit& u = oob->units[e];
        // The HQ already has its template. The demo charge and assault boat need no test, since
        // their roles have no case in the switch; they appear only as members of other templates.
        if (!u.used || e == hqEntry) continue;
        const UnitSpec& s = u.plan;
        int y1 = s.firstYear, y2 = s.lastYear;
        std::string n = u.name;
        switch (s.role) {
        case R_TANK: {
            // The platoon comes first because the company refers to it by number. One tank and
            // three platoons of four make a company of 13. If no number was left for the platoon,
            // the company is skipped as well.
            int plt = tb.Add(T_TANK_PLT, Short(n, 11) + " Plt", y1, y2, 1, 0, {e, e, e, e});
            if (plt > 0)
                tb.Add(T_TANK_COY, Short(n, 11) + " Coy", y1, y2, 1, 2,
                       {e, 1000 + plt, 1000 + plt, 1000 + plt});
            break;
        }
        case R_TECHNICAL:
            tb.Add(T_TECHNICAL, Short(n, 11) + " Grp", y1, y2, 1, 0, {e, e, e});
            break;
        case R_LTANK:
        case R_RECON:
            tb.Add(T_RECON, Short(n, 9) + " Recon", y1, y2, 1, 0, {e, e, e});
            break;
        case R_TD:
            tb.Add(T_TD, Short(n, 11) + " Sect", y1, y2, 1, 1, {e, e, e});
            break;
        case R_APC:
        case R_IFV: {
            // One platoon for each mechanized squad that served beside this vehicle, limited to
            // the years they share. The vehicle name gets 14 characters less the tag, so that with
            // the space between them the whole fits in 15: a tag of "M16" leaves 11.
            for (int sq : EntriesOverlapping(*oob, R_MECHINF, y1, y2)) {
                const UnitSpec& q = oob->units[sq].plan;
                int a = std::max<int>(y1, q.firstYear), b = std::min<int>(y2, q.lastYear);
                std::string tag = Tag(oob->units[sq].name);
                tb.Add(T_MECH_PLT, Short(n, 14 - tag.size()) + " " + tag, a, b, 3, 0, {e, sq, e, sq, e, sq});
            }
            break;
        }
        case R_INF: {
            int plt = tb.Add(T_RIFLE_PLT, "Rifle Plt " + Tag(n), y1, y2, 3, 0, {e, e, e});
            // The machine gun joins only if a single entry serves through all the years of the
            // platoon; otherwise the platoon would name a unit that is not in service in some of
            // them.
            int mg = EntryCovering(*oob, R_MG, y1, y2);
            // Add has filled places 0 to 2 with the three squads, so the gun goes in the fourth.
            if (plt > 0 && mg > 0) oob->templates[plt].member[3] = (int16_t)mg;
            tb.Add(T_RIFLE_SECT, Short(n, 15), y1, y2, 3, 1, {e});
            if (plt > 0)
                tb.Add(T_RIFLE_COY, "Rifle Coy " + Tag(n), y1, y2, 3, 2,
                       {e, 1000 + plt, 1000 + plt, 1000 + plt});
            tb.Add(T_BOATS, "Boat Plt " + Tag(n), y1, y2, 4, 1, {boatEntry, e, boatEntry, e, boatEntry, e});
            break;
        }
        case R_PARA:
            tb.Add(T_PARA_PLT, "Para Plt " + Tag(n), y1, y2, 5, 0, {e, e, e});
            break;
        case R_MARINE:
            tb.Add(T_MARINE_PLT, "Marine Plt " + Tag(n), y1, y2, 3, 0, {e, e, e});
            break;
        case R_MG:
            tb.Add(T_MG, "MG Sect " + Tag(n), y1, y2, 3, 1, {e, e});
            break;
        case R_AT:
            tb.Add(T_AT, "AT Sect " + Tag(n), y1, y2, 3, 1, {e, e});
            break;
        case R_ATGM:
            tb.Add(T_ATGM, "ATGM Sect " + Tag(n), y1, y2, 3, 1, {e, e});
            break;
        case R_SNIPER:
            tb.Add(T_SNIPER, Short(n, 15), y1, y2, 3, 1, {e});
            break;
        case R_ENGINEER:
            tb.Add(T_ENGR, "Engr Plt " + Tag(n), y1, y2, 3, 1, {e, e, demoEntry});
            break;
        case R_MANPADS:
            tb.Add(T_MANPADS, "SAM Sect " + Tag(n), y1, y2, 4, 1, {e, e});
            break;
        case R_FO:
            tb.Add(T_FO, Short(n, 15), y1, y2, 2, 1, {e});
            break;
        case R_MORTAR:
            tb.Add(T_MORTAR, Short(n, 11) + " Sec", y1, y2, 2, 1, {e, e, e});
            break;
        case R_HVMORTAR:
            tb.Add(T_HVMORTAR, "Hvy Mortar Sec", y1, y2, 2, 1, {e, e, e});
            break;
        case R_GUN:
        case R_ATGUN: {
            // Only the first truck needs checking: if any truck serves through all the gun's
            // years, it has the largest overlap and leads the list. Without one, tr stays 0, Add
            // drops those members, and the guns keep their full years without transport.
            std::vector<int> trucks = EntriesOverlapping(*oob, R_TRUCK, y1, y2);
            int tr = 0;
            int a = y1, b = y2;
            if (!trucks.empty()) {
                tr = trucks[0];
                const UnitSpec& q = oob->units[tr].plan;
                if (q.firstYear <= y1 && q.lastYear >= y2) {
                    a = y1;
                    b = y2;
                } else {
                    tr = 0;
                }
            }
            if (s.role == R_GUN)
                tb.Add(T_GUN_BTY, Short(n, 11) + " Bty", a, b, 2, 1, {e, e, e, e, tr, tr});
            else
                tb.Add(T_ATGUN, Short(n, 10) + " Sect", a, b, 2, 1, {e, e, tr});
            break;
        }
        case R_SPG:
            tb.Add(T_SPG_BTY, Short(n, 11) + " Bty", y1, y2, 2, 1, {e, e, e, e});
            break;
        case R_MRL:
            tb.Add(T_MRL_BTY, Short(n, 11) + " Bty", y1, y2, 2, 1, {e, e, e});
            break;
        case R_OFFMAP:
            tb.Add(T_OFFMAP, Short(n, 15), y1, y2, 2, 1, {e});
            break;
        case R_OFFROCKET:
            tb.Add(T_OFFROCKET, Short(n, 15), y1, y2, 2, 1, {e});
            break;
        case R_AAGUN:
            tb.Add(T_AAGUN, Short(n, 10) + " Sect", y1, y2, 4, 1, {e, e});
            break;
        case R_SPAA:
            tb.Add(T_SPAA, Short(n, 10) + " Sect", y1, y2, 4, 1, {e, e});
            break;
        case R_SAM:
            tb.Add(T_SAM, Short(n, 10) + " Sect", y1, y2, 4, 1, {e, e});
            break;
        case R_TRUCK:
            tb.Add(T_TRUCKS, Short(n, 10) + " Sect", y1, y2, 4, 1, {e, e, e});
            break;
        case R_JEEP:
            tb.Add(T_JEEPS, Short(n, 10) + " Pair", y1, y2, 4, 1, {e, e});
            break;
        case R_AMMO:
            tb.Add(T_AMMO, Short(n, 10) + " Pair", y1, y2, 4, 1, {e, e});
            break;
        case R_ATKHELO:
            tb.Add(T_ATKHELO, Short(n, 10) + " Pair", y1, y2, 1, 1, {e, e});
            break;
        case R_LTHELO:
            tb.Add(T_SCOUT_HELO, Short(n, 15), y1, y2, 4, 1, {e});
            break;
        case R_TRHELO: {
            tb.Add(T_HELI_LIFT, Short(n, 10) + " Lift", y1, y2, 5, 1, {e, e, e});
            // Besides the plain lift, each infantry squad that overlaps gets an airmobile template
            // for the shared years, with two helicopters and a squad for each.
            for (int sq : EntriesOverlapping(*oob, R_INF, y1, y2)) {
                const UnitSpec& q = oob->units[sq].plan;
                int a = std::max<int>(y1, q.firstYear), b = std::min<int>(y2, q.lastYear);
                std::string tag = Tag(oob->units[sq].name);
                tb.Add(T_AIRMOBILE, Short(n, 14 - tag.size()) + " " + tag, a, b, 5, 0, {e, sq, e, sq});
            }
            break;
        }
        case R_AIRLIFT:
        case R_GLIDER: {
            // Two aircraft, each with as many airborne squads as it carries (at most three), in
            // the years both served. The purchase may make the aircraft any type of its class
            // in service then, so the squads aboard are those the smallest of them carries.
            const bool glider = s.role == R_GLIDER;
            for (int sq : EntriesOverlapping(*oob, R_PARA, y1, y2)) {
                const UnitSpec& q = oob->units[sq].plan;
                int a = std::max<int>(y1, q.firstYear), b = std::min<int>(y2, q.lastYear);
                // Only the last two digits of carry count as load here, and the same holds for the
                // other aircraft compared below.
                int load = s.carry % 100;
                for (int k = 1; k < 1000; ++k) {
                    const UnitSpec& o = oob->units[k].plan;
                    if (oob->units[k].used && o.cls == s.cls && Overlap(o.firstYear, o.lastYear, a, b) > 0)
                        load = std::min(load, o.carry % 100);
                }
                // A load of 24 with squads of 9 men gives 24 / 10 = 2 squads per aircraft; 45
                // would give 4 and is held to 3. With a load of 6 not even one squad fits and no
                // template is made.
                const int aboard = std::min(3, load / (q.men + 1)); // a squad takes its men + 1
                if (aboard == 0) continue;
                std::string tag = Tag(oob->units[sq].name);
                std::vector<int> members;
                // Each aircraft is followed directly by its own squads. With at most three squads
                // that makes 2 * (1 + 3) = 8 members, inside the limit of ten in Add.
                for (int k = 0; k < 2; ++k) {
                    members.push_back(e);
                    members.insert(members.end(), (size_t)aboard, sq);
                }
                // The word in the middle takes 6 characters with its spaces, so 9 less the tag
                // makes 15 in all: a tag of "M16" leaves 6 for the aircraft. At least 4 are kept
                // for it, and with a long tag Add cuts the end of the name.
                const std::string name = Short(n, (size_t)std::max<int>(4, 9 - (int)tag.size())) +
                                         (glider ? " Lift " : " Drop ") + tag;
                tb.Add(glider ? T_GLIDER_LIFT : T_AIRDROP, name, a, b, 5, 0, members);
            }
            break;
        }
        case R_FIGHTER:
            tb.Add(T_AIRSTRIKE, Short(n, 15), y1, y2, 4, 5, {e});
            break;
        case R_BOMBER:
            tb.Add(T_BOMBER, Short(n, 15), y1, y2, 4, 5, {e});
            break;
        case R_SPOTTER:
            tb.Add(T_SPOTTER, Short(n, 15), y1, y2, 4, 5, {e});
            break;
        case R_LANDING: {
            for (int sq : EntriesOverlapping(*oob, R_INF, y1, y2)) {
                const UnitSpec& q = oob->units[sq].plan;
                int a = std::max<int>(y1, q.firstYear), b = std::min<int>(y2, q.lastYear);
                std::vector<int> tanks = EntriesOverlapping(*oob, R_TANK, a, b);
                // A tank goes along only if the best match serves in all the shared years.
                // Otherwise the 0 is dropped by Add and the second craft is listed with nothing
                // after it.
                int tank = 0;
                if (!tanks.empty() && oob->units[tanks[0]].plan.firstYear <= a &&
                    oob->units[tanks[0]].plan.lastYear >= b)
                    tank = tanks[0];
                tb.Add(T_LANDING, "Landing " + Short(n, 7), a, b, 4, 4, {e, sq, sq, sq, e, tank});
            }
            break;
        }
        case R_FERRY:
            tb.Add(T_FERRY, Short(n, 10) + " Sect", y1, y2, 4, 1, {e, e});
            break;
        case R_ENGVEH:
            tb.Add(T_ENGVEH, Short(n, 15), y1, y2, 1, 1, {e});
            break;
        case R_FOVEH:
            tb.Add(T_FOVEH, Short(n, 15), y1, y2, 2, 1, {e});
            break;
        default:
            break;
        }
    }

    // The reserved numbers get copies of suitable templates for the dates their purchases use.
    struct Fixed {
        int number;
        TplKind kind;
        // A source template must be in service in all of these years, not just some of them.
        int y1, y2;
    };
    static const Fixed k22[] = {
        {3, T_TANK_PLT, 114, 120},   {5, T_MG, 114, 120},         {7, T_AAGUN, 114, 120},
        {19, T_RIFLE_PLT, 114, 120}, {24, T_RIFLE_COY, 114, 120}, {44, T_RIFLE_SECT, 114, 120},
        {130, T_MORTAR, 114, 120},   {131, T_AT, 114, 120},       {173, T_MANPADS, 114, 120},
        {175, T_SPAA, 114, 120},     {241, T_SNIPER, 114, 120}};
    static const Fixed k40[] = {
        {503, T_RIFLE_PLT, 111, 111},  {31, T_RIFLE_COY, 111, 111},  {501, T_RIFLE_SECT, 111, 111},
        {519, T_MECH_PLT, 111, 111},   {520, T_MECH_PLT, 111, 113},  {125, T_ATGM, 111, 111},
        {500, T_TANK_PLT, 111, 111},   {23, T_ENGR, 111, 111},       {216, T_SPAA, 111, 111},
        {241, T_MANPADS, 111, 111},    {504, T_AT, 111, 111},        {36, T_MG, 111, 113},
        {183, T_RECON, 111, 111},      {26, T_TANK_PLT, 111, 111},   {226, T_ENGR, 111, 111},
        {225, T_FO, 111, 111},         {231, T_MORTAR, 111, 111},    {266, T_GUN_BTY, 111, 111},
        {81, T_FOVEH, 111, 111},       {171, T_SNIPER, 111, 111},    {236, T_MRL_BTY, 111, 111},
        {234, T_OFFMAP, 111, 111},     {262, T_HVMORTAR, 111, 111},  {175, T_SNIPER, 111, 111},
        {206, T_RIFLE_SECT, 111, 111}, {513, T_MG, 111, 111},        {511, T_AT, 111, 111},
        {509, T_ATGM, 111, 111},       {505, T_TECHNICAL, 111, 111}, {517, T_JEEPS, 111, 111},
        {516, T_RECON, 111, 111},      {103, T_ATGUN, 111, 111},     {150, T_BOATS, 111, 111},
        {40, T_MECH_PLT, 111, 113},
    };
    // For other nations the table is null and the count 0, so the loop below does nothing.
    const Fixed* fixed = oob->nation == 22 ? k22 : oob->nation == 40 ? k40 : nullptr;
    int count = oob->nation == 22   ? (int)(sizeof k22 / sizeof k22[0])
                : oob->nation == 40 ? (int)(sizeof k40 / sizeof k40[0])
                                    : 0;
    static const TplKind kFallback[] = {T_RIFLE_SECT, T_RIFLE_PLT, T_MG, T_AT};
    for (int i = 0; i < count; ++i) {
        int source = -1;
        for (int pass = 0; pass < 5 && source < 0; ++pass) {
            TplKind want = pass == 0 ? fixed[i].kind : kFallback[pass - 1];
            // Of the templates that fit, the one that starts latest wins, and the lowest number on
            // a tie. Reserved numbers are no source, so a copy is never made from another copy.
            for (int t = 2; t < 1000; ++t) {
                const BuiltTemplate& b = oob->templates[t];
                if (b.used && b.kind == want && b.firstYear <= fixed[i].y1 && b.lastYear >= fixed[i].y2 &&
                    !tb.IsReserved(t)) {
                    if (source < 0 || b.firstYear > oob->templates[source].firstYear) source = t;
                }
            }
        }
        if (source < 0) continue;
        // The copy keeps the source's name, years and members. A copied company therefore still
        // refers to the platoon under its ordinary number.
        oob->templates[fixed[i].number] = oob->templates[source];
    }
}

// ---- Pick lists ----------------------------------------------------------------------------

// Templates by kind, so that the choices of each year look at few templates.
struct KindIndex {
    std::vector<int> of[T_KINDS];
};

KindIndex IndexTemplates(const NationOob& oob) {
    // Call this only when the template table is complete, reserved copies included, since later
    // additions would not be seen. Numbers within a kind are in rising order, which settles ties
    // in BestTemplate.
    KindIndex index;
    for (int t = 1; t < 1000; ++t)
        if (oob.templates[t].used) index.of[oob.templates[t].kind].push_back(t);
    return index;
}

// Returns the template of a kind that covers most years of the range, or 0 when none is in
// service. For a range of a single year every match covers 1, so the latest starter wins, and the
// lowest number among equals.
int BestTemplate(const NationOob& oob, const KindIndex& index, TplKind kind, int y1, int y2) {
    int best = 0, bestCover = 0, bestStart = -1;
    for (int t : index.of[kind]) {
        const BuiltTemplate& b = oob.templates[t];
        int cover = Overlap(b.firstYear, b.lastYear, y1, y2);
        if (cover <= 0) continue;
        // Prefer the template that spans the whole era, then the newest.
        if (cover > bestCover || (cover == bestCover && b.firstYear > bestStart)) {
            best = t;
            bestCover = cover;
            bestStart = b.firstYear;
        }
    }
    return best;
}

void BuildPickEra(const NationOob& oob, const KindIndex& index, PickEra* era) {
    int a = era->firstYear, b = era->lastYear;
    // Values that name templates start at 0, and 0 remains where the nation has nothing suitable.
    // The other values come from the built-in column first, so the settings below must be applied
    // after that loop.
    int32_t* v = era->value;
    // Thresholds, chances and limits from the built-in column; a few alternatives get a chance.
    for (int n = 0; n <= kPickListValues; ++n)
        v[n] = IsPickListTemplateValue(n) ? 0 : PickListBuiltIn(n, 0);
    // Pairs of value number and the setting that replaces the built-in one.
    const int chances[][2] = {{12, 1200}, {13, 30}, {68, 1500}, {69, 25}, {75, 25}, {84, 30}};
    for (const auto& c : chances)
        v[c[0]] = c[1];
    // Which kinds of template fill each purchase role, first choice first.
    struct RoleChoice {
        int n;
        // Rows with fewer than three kinds are filled up with zero, which the loop below reads as
        // T_NONE to end the search.
        TplKind kinds[3];
    };
    static const RoleChoice kRoles[] = {
        {2, {T_RIFLE_PLT, T_PARA_PLT}},
        {3, {T_RIFLE_COY}},
        {9, {T_RIFLE_SECT}},
        {10, {T_MECH_PLT, T_RIFLE_PLT}},
        {11, {T_MARINE_PLT, T_PARA_PLT}},
        {17, {T_RECON, T_RIFLE_SECT}},
        {18, {T_ATGM, T_AT, T_MG}},
        {19, {T_TANK_PLT, T_TECHNICAL, T_MECH_PLT}},
        {20, {T_ENGR}},
        {23, {T_HELI_LIFT}},
        {28, {T_SPAA, T_AAGUN, T_MANPADS}},
        {29, {T_SAM, T_MANPADS, T_AAGUN}},
        {30, {T_MANPADS, T_AAGUN}},
        {32, {T_AAGUN, T_MANPADS}},
        {34, {T_SAM, T_SPAA, T_AAGUN}},
        {35, {T_ATGM, T_AT}},
        {36, {T_MG}},
        {38, {T_MORTAR}},
        {39, {T_HVMORTAR, T_MORTAR}},
        {41, {T_GUN_BTY, T_MORTAR}},
        {42, {T_SPG_BTY, T_GUN_BTY}},
        {44, {T_OFFMAP, T_GUN_BTY}},
        {45, {T_MRL_BTY, T_OFFMAP}},
        {47, {T_OFFROCKET, T_OFFMAP}},
        {48, {T_MRL_BTY, T_OFFROCKET}},
        {60, {T_RECON}},
        {65, {T_TANK_PLT, T_TECHNICAL}},
        {67, {T_TANK_COY}},
        {73, {T_TD, T_RECON}},
        {82, {T_RECON, T_TECHNICAL}},
        {83, {T_ATKHELO}},
        {89, {T_BOATS}},
        {90, {T_FERRY, T_BOATS}},
        {91, {T_ENGR}},
        {95, {T_FO}},
        {99, {T_SNIPER}},
        {101, {T_ENGVEH, T_ATGUN, T_TD}},
        {110, {T_FOVEH, T_FO}},
        {112, {T_AIRSTRIKE}},
        {113, {T_ATKHELO, T_AIRSTRIKE}},
        {114, {T_BOMBER}},
        {116, {T_SNIPER}},
        {118, {T_MG}},
        {119, {T_AT}},
        {128, {T_ATGM, T_AT}},
        {134, {T_RIFLE_SECT}},
        {141, {T_ATGUN, T_ATGM, T_AT}},
        {143, {T_RIFLE_SECT}},
        {144, {T_LANDING}},
    };
    // The order in a row outranks age: for value 28 an old T_SPAA template is taken before a newer
    // T_AAGUN one. Later kinds are tried only if the earlier ones have no template in these years,
    // and if all fail the value stays as set above.
    for (const RoleChoice& r : kRoles) {
        for (TplKind k : r.kinds) {
            if (k == T_NONE) break;
            int t = BestTemplate(oob, index, k, a, b);
            if (t > 0) {
                v[r.n] = t;
                break;
            }
        }
    }
}

} // namespace

// Builds the whole order of battle in steps that depend on each other: the years, then candidates
// clipped to them, entry and weapon numbers, templates made from the entries, and last the pick
// lists that name the templates.
void BuildNationOob(int nation, NationOob* out) {
    *out = NationOob{};
    out->nation = nation;
    const NationSpec& ns = NationOf(nation);
    out->title = std::string("Order of battle: ") + ns.title;
    // Keeps number 0 free to mean "no weapon".
    out->weapons.push_back(nullptr);
    // Index 0 is never filled in either table, so 0 can mean "none" for entries and templates too.
    out->units.assign(1000, BuiltUnit{});
    out->templates.assign(1000, BuiltTemplate{});

    // The nation's types lie inside its date window, from the year its forces were raised.
    int m1, y1, m2, y2;
    GetNationDateWindow(nation, &m1, &y1, &m2, &y2);
    out->firstMonth = m1;
    out->firstYear = std::max(kFirstYear, y1);
    out->lastMonth = m2;
    out->lastYear = std::min(kLastYear, y2);
    // The window is saved before the forces' start can move firstYear. With a window from 46 and
    // forces from 55, types begin in January 55 while the HQ and the other fixed entries are there
    // from 46.
    out->windowMonth = out->firstMonth;
    out->windowYear = out->firstYear;
    if (ns.forcesFrom > out->firstYear) {
        out->firstYear = ns.forcesFrom;
        out->firstMonth = 1;
    }

    Builder b{out, &ns, {}};
    // B_BLOCS here means the nation has no list of its own. The order of these calls matters: it
    // sets the order of entry numbers, and when a later candidate is merged into an earlier one,
    // the earlier one's spec stays.
    if (ns.own != B_BLOCS) b.AddList(ns.own, kFirstYear, kLastYear, false);
    b.AddFleet();
    for (int i = 0; i < ns.kits; ++i) {
        const NationPeriod& p = ns.kit[i];
        b.AddFoot(p.bloc, p.firstYear, p.lastYear);
        // The nation's own bloc is left out because its list was already added above for all
        // years.
        if (p.bloc != ns.own) b.AddList(p.bloc, p.firstYear, p.lastYear, true);
    }
    // Done after all candidates are in, because a merge can still move the first or last year of
    // an earlier one.
    for (BuiltUnit& u : b.list)
        SetWindowMonths(*out, &u);

    // Fixed entries, in every year of the window: HQ first, the raft, barge and crew at the
    // numbers the rules use.
    BuiltUnit hq;
    hq.used = true;
    hq.name = "Force HQ";
    hq.plan = FixedSpec("Force HQ", 55, R_HQ, 20, 5, 5, "Carbine", "Pistol");
    hq.scheme = ns.camo;
    hq.bloc = ns.kit[0].bloc;
    // Copying hq carries over the used flag, camouflage scheme and bloc; the name and spec are
    // then replaced.
    BuiltUnit demo = hq;
    demo.name = "Demo Charge";
    demo.plan = FixedSpec("Demo Charge", 134, R_DEMO, 15, 1, 0, "Demo Charge", nullptr);
    BuiltUnit boat = hq;
    boat.name = "Assault Boat";
    boat.plan = FixedSpec("Assault Boat", 42, R_BOAT, 10, 2, 0, "Light MG", nullptr);
    boat.plan.carry = 12;
    // The entries are changed in place through pointers, and this has to come before they are
    // copied into the ordered list.
    for (BuiltUnit* u : {&hq, &demo, &boat})
        FitFixedEntry(*out, u);

    // The fixed entries lead so that they get the lowest free numbers and claim their weapons
    // before the weapon list can fill up.
    std::vector<BuiltUnit> ordered;
    ordered.push_back(hq);
    ordered.push_back(demo);
    ordered.push_back(boat);
    for (const BuiltUnit& u : b.list)
        ordered.push_back(u);

    int next = 1;
    int hqEntry = 0, demoEntry = 0, boatEntry = 0;
    // Turns the weapon names of a unit into numbers and stores it under the entry. The unit is
    // taken by value because the numbers are written into it. It is stored only after all four
    // weapons have numbers, so a unit left out leaves its entry empty.
    auto place = [&](BuiltUnit u, int entry) -> bool {
        for (int i = 0; i < 4; ++i) {
            int w = b.WeaponNumber(u.plan.weapon[i]);
            if (w < 0) {
                std::fprintf(stderr, "makedata: nation %d: weapon list full, %s left out\n", nation,
                             u.name.c_str());
                return false;
            }
            u.weapon[i] = w;
        }
        out->units[entry] = u;
        return true;
    };
    for (const BuiltUnit& u : ordered) {
        // These numbers are kept free for entries with set places. A loop is used and not a single
        // test because the numbers may follow one another.
        while (next == OOB_ENTRY_RAFT || next == OOB_ENTRY_BARGE || next == 248 || next == OOB_ENTRY_CREW)
            ++next;
        if (next >= 1000) break;
        // A type left out does not use up its number; the next one gets it.
        if (!place(u, next)) continue;
        // The fixed entries come first; later types of these roles (a patrol boat) are others.
        if (u.plan.role == R_HQ && hqEntry == 0) hqEntry = next;
        if (u.plan.role == R_DEMO && demoEntry == 0) demoEntry = next;
        if (u.plan.role == R_BOAT && boatEntry == 0) boatEntry = next;
        ++next;
    }
    // Takes scheme and bloc from hq and puts the spec at a set number, which the loop above has
    // kept free. The window years replace those in the spec.
    auto fixedEntry = [&](const UnitSpec& s, int entry) {
        BuiltUnit u = hq;
        u.name = s.name;
        u.plan = s;
        FitFixedEntry(*out, &u);
        place(u, entry);
    };
    fixedEntry(kRaftSpec, OOB_ENTRY_RAFT);
    fixedEntry(kBargeSpec, OOB_ENTRY_BARGE);
    fixedEntry(kCrewSpec, OOB_ENTRY_CREW);
    // The raft carries the class-1 weapon of the unit that boards it, so it has none of its own.

    BuildTemplates(out, hqEntry, demoEntry, boatEntry);
    // Runs after BuildTemplates so that the copies under reserved numbers get their months as
    // well.
    for (BuiltTemplate& t : out->templates)
        if (t.used) SetTemplateMonths(*out, &t);

    // One pick list per run of years whose choices agree; every template it names exists in
    // each year of its run.
    KindIndex index = IndexTemplates(*out);
    // Every year is worked out by itself and then joined to the run before it if all values agree.
    // If 46 to 52 choose alike and 53 differs, the result is one list for 46-52 and a new one from
    // 53. Years outside the nation's window are included too, but find no templates.
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        PickEra era{};
        era.firstYear = (uint8_t)y;
        era.lastYear = (uint8_t)y;
        BuildPickEra(*out, index, &era);
        if (!out->eras.empty() && std::memcmp(out->eras.back().value, era.value, sizeof era.value) == 0)
            out->eras.back().lastYear = (uint8_t)y;
        else
            out->eras.push_back(era);
    }
}
