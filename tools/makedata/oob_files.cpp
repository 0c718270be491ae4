// Writes the order-of-battle files of every nation, their pick lists (index, variant and one
// pick list per five-year era) and the formation and unit-type texts.
#include <cstdio>
#include <string>
#include <vector>

#include "data/oobformat.h"
#include "makedata.h"
#include "oob_build.h"
#include "oob_files.h"

namespace {

// Takes the nations one after another through building, encoding and writing: first the binary
// order of battle, then its pick lists, then a text for each used unit and each mixed formation.
// The built data supplies all of these outputs, so the numbers in the file names match the entry
// and template numbers in the binary file. One image buffer serves all nations, as the encoder
// clears it each time. A failed write does not stop the run but is remembered for the result.
const char* ClassWord(const BuiltUnit& u) {
    switch (u.plan.role) {
    case R_TANK:
        return "a main battle or medium tank";
    case R_LTANK:
        return "a light tank";
    case R_RECON:
        return "a reconnaissance vehicle";
    case R_TD:
        return "a tank destroyer";
    case R_APC:
        return "an armoured personnel carrier";
    case R_IFV:
        return "an infantry fighting vehicle";
    case R_INF:
    case R_MECHINF:
        return "an infantry squad";
    case R_PARA:
        return "an airborne squad";
    case R_MARINE:
        return "a marine squad";
    case R_MG:
        return "a machine-gun team";
    case R_AT:
        return "an anti-tank team";
    case R_ATGM:
        return "a guided-missile team";
    case R_SNIPER:
        return "a sniper pair";
    case R_ENGINEER:
        return "an engineer squad";
    case R_MANPADS:
        return "a shoulder-launched missile team";
    case R_FO:
        return "a forward observer party";
    case R_MORTAR:
    case R_HVMORTAR:
        return "a mortar";
    case R_GUN:
        return "a towed field gun or howitzer";
    case R_ATGUN:
        return "a towed anti-tank gun";
    case R_SPG:
        return "a self-propelled howitzer";
    case R_MRL:
        return "a rocket launcher";
    case R_OFFMAP:
    case R_OFFROCKET:
        return "supporting artillery firing from beyond the map";
    case R_AAGUN:
        return "an anti-aircraft gun";
    case R_SPAA:
        return "a self-propelled anti-aircraft gun";
    case R_SAM:
        return "a surface-to-air missile launcher";
    case R_TRUCK:
        return "a truck";
    case R_FERRY:
        return "a truck carrying a river barge, which it launches at the water's edge";
    case R_JEEP:
        return "a light utility vehicle";
    case R_AMMO:
        return "an ammunition carrier";
    case R_ATKHELO:
        return "an attack helicopter";
    case R_TRHELO:
        return "a transport helicopter";
    case R_LTHELO:
        return "a light helicopter";
    case R_FIGHTER:
        return "a ground-attack aircraft";
    case R_BOMBER:
        return "a bomber raid";
    case R_SPOTTER:
        return "a spotter aircraft";
    case R_AIRLIFT:
        return "a transport aircraft that drops paratroops";
    case R_GLIDER:
        return "a glider that lands the troops it carries";
    case R_BOAT:
    case R_RAFT:
        return "a small boat";
    case R_LANDING:
    case R_BARGE:
        return "a landing craft";
    case R_ENGVEH:
        return "an armoured engineer vehicle";
    case R_FOVEH:
        return "an artillery observation vehicle";
    case R_TECHNICAL:
        return "a light vehicle with a mounted weapon";
    case R_HQ:
        return "the headquarters of the force";
    case R_CREW:
        return "a vehicle crew on foot";
    case R_DEMO:
        return "a demolition charge";
    default:
        return "a unit";
    }
}

// Builds the text sentence by sentence, leaving out those with nothing to tell, such as armament
// for an unarmed unit. Weapon numbers are looked up in the weapon list of the same nation, so the
// unit must come from that order of battle.
std::string UnitText(const NationOob& oob, const BuiltUnit& u) {
    char line[256];
    std::string text = u.name + " is " + ClassWord(u) + ".";
    // Only a span covering both ends, 46 and 125, is called the whole period. Otherwise the years
    // are printed with 1900 added, so 50 and 91 read "1950 to 1991".
    if (u.plan.firstYear <= 46 && u.plan.lastYear >= 125) {
        text += " It serves throughout the period.";
    } else {
        std::snprintf(line, sizeof line, " In service %d to %d.", 1900 + u.plan.firstYear,
                      1900 + u.plan.lastYear);
        text += line;
    }
    std::snprintf(line, sizeof line, " Men: %d.", u.plan.men);
    text += line;
    std::string arms;
    for (int i = 0; i < 4; ++i) {
        if (u.weapon[i] <= 0) continue;
        // The comma depends on text already gathered, not on the slot number, so an empty first
        // slot leaves no stray comma.
        if (!arms.empty()) arms += ", ";
        arms += oob.weapons[u.weapon[i]]->name;
    }
    if (!arms.empty()) text += " Armament: " + arms + ".";
    // The sentence is put together in pieces and has no full stop until the last one, which is
    // added with or without reactive armour. A unit with no front hull armour gets no sentence,
    // even if its sides have some.
    if (u.plan.armour[0]) {
        std::snprintf(line, sizeof line, " Frontal protection of about %d cm of steel", u.plan.armour[0]);
        text += line;
        if (u.plan.heat[0]) {
            std::snprintf(line, sizeof line, ", %d cm against shaped charges", u.plan.heat[0]);
            text += line;
        }
        text += u.plan.era ? ", with reactive armour." : ".";
    }
    // The carry code holds the load in its last two digits and the heaviest kind of passenger in
    // the hundreds: 112 reads as a load of 12, guns included. A code of 100 has no load and gives
    // no sentence.
    if (u.plan.carry % 100) {
        std::snprintf(line, sizeof line, " It carries a load of %d%s.", u.plan.carry % 100,
                      u.plan.carry >= 200   ? ", vehicles included"
                      : u.plan.carry >= 100 ? ", guns included"
                                            : "");
        text += line;
    }
    return text + "\n";
}

std::string TemplateText(const NationOob& oob, const BuiltTemplate& b) {
    char line[160];
    std::string text = b.name + "\n\n";
    // A first year before 46 is shown as 1946, so a template with firstYear 0 does not read as
    // 1900.
    std::snprintf(line, sizeof line, "Available %d to %d.\n\nMembers:\n",
                  1900 + std::max<int>(46, b.firstYear), 1900 + b.lastYear);
    text += line;
    for (int m = 0; m < 10; ++m) {
        int v = b.member[m];
        // The kind of number is tested before it is used as an index. Members that are empty, or
        // that point to something unused, are passed over without a line.
        if (IsOobMemberEntry(v) && oob.units[v].used) {
            text += "  " + oob.units[v].name + "\n";
        } else if (IsOobMemberTemplate(v) && oob.templates[v - 1000].used) {
            text += "  " + oob.templates[v - 1000].name + " (formation)\n";
        }
    }
    return text;
}

// Empty places do not count as a difference: 5, 5, 0 is one kind of unit, while 5, 0, 7 is mixed.
// If nothing differs, the formation still counts as mixed when its first member is itself a
// formation.
bool IsMixedTemplate(const BuiltTemplate& b) {
    for (int m = 1; m < 10; ++m)
        if (b.member[m] != 0 && b.member[m] != b.member[0]) return true;
    return IsOobMemberTemplate(b.member[0]);
}

} // namespace

int GenerateOrdersOfBattle(const char* outDir) {
    int failed = 0;
    std::vector<uint8_t> file(OOB_FILE_SIZE);
    char name[96];
    for (int nation = 0; nation < kNationCount; ++nation) {
        NationOob oob;
        BuildNationOob(nation, &oob);
        EncodeNationOob(oob, file.data());
        std::snprintf(name, sizeof name, "oobs/obat%03d.obf", nation);
        failed |= WriteDataFile(outDir, name, file.data(), file.size());

        // Pick lists: index (every enemy uses variant file 0), the eras, one list per era.
        std::string index;
        // One line for each of 99 enemies, each naming variant 0.
        for (int e = 1; e <= 99; ++e)
            index += "0\n";
        std::snprintf(name, sizeof name, "picklists/pk2%03d00.dat", nation);
        failed |= WriteDataText(outDir, name, index);
        std::string variants;
        for (size_t i = 0; i < oob.eras.size(); ++i) {
            const PickEra& era = oob.eras[i];
            // The first era is stretched down to 0 and the last up to 255, so years outside the
            // built eras still find a list. A first era ending in 50, with others after it, is
            // written as "1 0 12 50 1".
            int y1 = i == 0 ? 0 : era.firstYear;
            int y2 = i + 1 == oob.eras.size() ? 255 : era.lastYear;
            // The name buffer holds a line of text here and is filled with a path only further
            // down. The era number starts at 1 and must agree with the one in the list's file
            // name.
            std::snprintf(name, sizeof name, "1 %d 12 %d %d\n", y1, y2, (int)i + 1);
            variants += name;
            std::string list;
            // Lines run from 1 to 146, as value[0] is not used.
            for (int n = 1; n <= 146; ++n)
                list += std::to_string(era.value[n]) + "\n";
            std::snprintf(name, sizeof name, "picklists/p%03d%04d.dat", nation, (int)i + 1);
            failed |= WriteDataText(outDir, name, list);
        }
        // Written after the loop because the era table is complete only then.
        std::snprintf(name, sizeof name, "picklists/pk%03d000.dat", nation);
        failed |= WriteDataText(outDir, name, variants);

        for (int e = 1; e < OOB_ENTRIES; ++e) {
            if (!oob.units[e].used) continue;
            std::snprintf(name, sizeof name, "text/et%03d%03d.txt", nation, e);
            failed |= WriteDataText(outDir, name, UnitText(oob, oob.units[e]));
        }
        // Formation texts for the formations whose make-up the name does not tell: companies,
        // mixed platoons, batteries with their trucks (a formation of one kind of unit has none).
        for (int t = 1; t < OOB_TEMPLATES; ++t) {
            if (!oob.templates[t].used || !IsMixedTemplate(oob.templates[t])) continue;
            std::snprintf(name, sizeof name, "text/ft%03d%03d.txt", nation, t);
            failed |= WriteDataText(outDir, name, TemplateText(oob, oob.templates[t]));
        }
    }
    return failed ? 1 : 0;
}
