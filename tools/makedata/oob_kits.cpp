// Infantry kits of the order-of-battle generator: for each equipment family the weapons of its
// foot units with the years they were carried, and the foot unit types built from them.
#include "oob_kits.h"

#include <cstring>

namespace {

// clang-format off
#define K(slot, weapon, y1, y2, tag) {slot, weapon, y1, y2, tag}

// Rows read slot, weapon, first year, last year, tag, with years counted from 1900 and both ends
// included. ItemAt takes the first row that fits, so where spans overlap the upper row wins: for
// 'P', Redeye (68-82) still answers in 81 and 82, and Stinger answers from 83. The 'R' spans meet
// without gap or overlap, 59 to 60, 66 to 67 and so on; an uncovered year would give no rifle from
// this table. 'M' has nothing before 70 and 'P' nothing before 68, so earlier lookups there find
// no weapon.
const KitItem kUsKit[] = {
    K('R', "M1 Garand", 46, 59, "M1"), K('R', "M14 Rifle", 60, 66, "M14"), K('R', "M16A1 Rifle", 67, 84, "M16"),
    K('R', "M16A2 Rifle", 85, 99, "M16A2"), K('R', "M4A1 Carbine", 100, 125, "M4"),
    K('L', "BAR M1918A2", 46, 59, "BAR"), K('L', "M60 GPMG", 60, 84, "M60"), K('L', "M249 SAW", 85, 125, "M249"),
    K('G', "M1919A6 MG", 46, 59, "M1919"), K('G', "M60 GPMG", 60, 104, "M60"), K('G', "M240B GPMG", 105, 125, "M240"),
    K('A', "3.5in M20 RL", 46, 66, "M20"), K('A', "M72 LAW", 67, 86, "LAW"), K('A', "M136 AT4", 87, 125, "AT4"),
    K('M', "BGM-71 TOW", 70, 82, "TOW"), K('M', "TOW-2", 83, 125, "TOW-2"), K('M', "M47 Dragon", 75, 100, "Dragon"),
    K('M', "FGM-148 Javelin", 96, 125, "Javelin"),
    K('P', "FIM-43 Redeye", 68, 82, "Redeye"), K('P', "FIM-92 Stinger", 81, 125, "Stinger"),
    K('S', "M1C Sniper", 46, 68, "M1C"), K('S', "M21 Sniper", 69, 87, "M21"), K('S', "M24 Sniper", 88, 125, "M24"),
    K('S', "M107 Sniper", 105, 125, "M107"),
    K('1', "60mm Mortar", 46, 125, "60mm"), K('2', "81mm Mortar", 46, 125, "81mm"),
    K('3', "4.2in Mortar", 46, 90, "4.2in"), K('3', "120mm Mortar", 91, 125, "120mm"),
};
// Row order settles 'M' here, where the spans overlap heavily: Sagger answers through 80 and
// Spigot from 81, since Spigot stands above Saxhorn and Kornet. 'P' passes from SA-7 to SA-14 in
// 81 and to SA-18 in 91. Moving a row can therefore change what a year lookup returns even when no
// year is edited. There are no '1' rows, so no light mortar is found here, and 'A' starts in 49.
const KitItem kSovKit[] = {
    K('R', "Mosin M1944", 46, 49, "M44"), K('R', "AK-47", 50, 59, "AK-47"), K('R', "AKM", 60, 74, "AKM"),
    K('R', "AK-74", 75, 91, "AK-74"), K('R', "AK-74M", 92, 117, "AK74M"), K('R', "AK-12", 118, 125, "AK-12"),
    K('L', "DPM LMG", 46, 53, "DPM"), K('L', "RPD LMG", 54, 63, "RPD"), K('L', "RPK LMG", 64, 74, "RPK"),
    K('L', "RPK-74 LMG", 75, 125, "RPK-74"),
    K('G', "SGM MG", 46, 61, "SGM"), K('G', "PK GPMG", 62, 71, "PK"), K('G', "PKM GPMG", 72, 125, "PKM"),
    K('A', "RPG-2", 49, 61, "RPG-2"), K('A', "RPG-7", 62, 87, "RPG-7"), K('A', "RPG-7VR", 88, 125, "RPG-7VR"),
    K('A', "RPG-29", 100, 125, "RPG-29"),
    K('M', "AT-3 Sagger", 63, 80, "Sagger"), K('M', "AT-4 Spigot", 73, 125, "Spigot"),
    K('M', "AT-7 Saxhorn", 79, 125, "Saxhorn"), K('M', "9M133 Kornet", 98, 125, "Kornet"),
    K('P', "SA-7 Grail", 68, 80, "SA-7"), K('P', "SA-14 Gremlin", 74, 90, "SA-14"),
    K('P', "SA-18 Grouse", 83, 125, "SA-18"), K('P', "SA-24 Grinch", 104, 125, "SA-24"),
    K('S', "Mosin Sniper", 46, 66, "Mosin"), K('S', "SVD Dragunov", 63, 125, "SVD"),
    K('S', "ASVK Sniper", 113, 125, "ASVK"),
    K('2', "82mm Mortar", 46, 125, "82mm"), K('3', "120mm Mortar", 46, 125, "120mm"),
    K('3', "160mm Mortar", 53, 95, "160mm"),
};
// 'M' has a gap: Vigilant ends in 74 and Milan begins in 79, so 75 to 78 give no missile from this
// table. Where two rows share a year the upper one keeps it: 85 gives Blowpipe, 105 gives Milan 2,
// and 109 and 110 give LAW 80. '3' ends in 64. Tags need not be unique: "Javelin" marks both a
// guided missile in 'M' and an air-defence missile in 'P', so the slot or the weapon name must
// tell them apart.
const KitItem kUkKit[] = {
    K('R', "Lee-Enfield No4", 46, 56, "No4"), K('R', "L1A1 SLR", 57, 86, "SLR"), K('R', "L85A1 Rifle", 87, 100, "L85"),
    K('R', "L85A2 Rifle", 101, 125, "L85A2"),
    K('L', "Bren LMG", 46, 60, "Bren"), K('L', "L7A2 GPMG", 61, 86, "GPMG"), K('L', "L86 LSW", 87, 102, "LSW"),
    K('L', "FN Minimi", 103, 125, "Minimi"),
    K('G', "Vickers MG", 46, 60, "Vickers"), K('G', "L7A2 GPMG", 61, 125, "GPMG"),
    K('A', "PIAT", 46, 50, "PIAT"), K('A', "3.5in M20 RL", 51, 63, "M20"), K('A', "Carl Gustaf M2", 64, 87, "84mm"),
    K('A', "M72 LAW", 70, 87, "LAW"), K('A', "LAW 80", 88, 110, "LAW80"), K('A', "NLAW", 109, 125, "NLAW"),
    K('M', "Vigilant", 63, 74, "Vigilnt"), K('M', "Milan", 79, 89, "Milan"), K('M', "Milan 2", 90, 105, "Milan2"),
    K('M', "FGM-148 Javelin", 105, 125, "Javelin"),
    K('P', "Blowpipe", 75, 85, "Blowpipe"), K('P', "Javelin SAM", 85, 96, "Javelin"),
    K('P', "Starstreak", 97, 125, "Starstrk"),
    K('S', "No4 T Sniper", 46, 69, "No4T"), K('S', "L42A1 Sniper", 70, 84, "L42"), K('S', "L96A1 Sniper", 85, 125, "L96"),
    K('S', "L115A3 Sniper", 108, 125, "L115"),
    K('1', "2in Mortar", 46, 85, "2in"), K('1', "51mm Mortar", 86, 105, "51mm"), K('1', "60mm Mortar", 106, 125, "60mm"),
    K('2', "3in Mortar", 46, 64, "3in"), K('2', "81mm Mortar", 65, 125, "81mm"), K('3', "4.2in Mortar", 46, 64, "4.2in"),
};
// One weapon can carry different tags in different families: Spike-LR is tagged MELLS here and Gil
// in kIsrKit, so compare weapons by name and not by tag. Cobra 2000 holds 'M' through 75 although
// Milan begins in 74, and Redeye holds 'P' through 89 although Stinger begins in 88. '3' starts in
// 56, and '1' has no rows.
const KitItem kGerKit[] = {
    K('R', "Kar 98k", 46, 59, "K98"), K('R', "G3 Rifle", 60, 99, "G3"), K('R', "G36 Rifle", 100, 125, "G36"),
    K('L', "MG 42", 46, 59, "MG42"), K('L', "MG3 GPMG", 60, 107, "MG3"), K('L', "MG4 LMG", 108, 125, "MG4"),
    K('G', "MG 42", 46, 59, "MG42"), K('G', "MG3 GPMG", 60, 125, "MG3"),
    K('A', "3.5in M20 RL", 46, 63, "M20"), K('A', "PzF 44 Lanze", 64, 91, "PzF44"),
    K('A', "Panzerfaust 3", 92, 125, "PzF3"),
    K('M', "Cobra 2000", 60, 75, "Cobra"), K('M', "Milan", 74, 87, "Milan"), K('M', "Milan 2", 88, 116, "Milan2"),
    K('M', "Spike-LR", 117, 125, "MELLS"),
    K('P', "FIM-43 Redeye", 72, 89, "Redeye"), K('P', "FIM-92 Stinger", 88, 125, "Stinger"),
    K('S', "Sniper Rifle", 46, 72, "Sniper"), K('S', "G3 SG/1", 73, 96, "G3SG1"), K('S', "G22 Sniper", 97, 125, "G22"),
    K('2', "81mm Mortar", 46, 125, "81mm"), K('3', "120mm Mortar", 56, 125, "120mm"),
};
// The 'M' rows show how order shapes a lookup: SS-11 answers from 58 to 73, ENTAC from 74 to 80,
// Milan from 81 to 87, Milan 2 from 88 to 116, and Eryx from 117, because it stands above MMP. 'P'
// has no weapon before 89.
const KitItem kFraKit[] = {
    K('R', "MAS-36 Rifle", 46, 50, "MAS36"), K('R', "MAS-49/56", 51, 79, "MAS49"), K('R', "FAMAS", 80, 116, "FAMAS"),
    K('R', "HK416F", 117, 125, "HK416"),
    K('L', "FM 24/29 LMG", 46, 63, "FM24"), K('L', "AA-52 GPMG", 64, 94, "AA52"), K('L', "FN Minimi", 95, 125, "Minimi"),
    K('G', "M1919A6 MG", 46, 52, "M1919"), K('G', "AA-52 GPMG", 53, 125, "AA52"),
    K('A', "3.5in M20 RL", 46, 51, "M20"), K('A', "LRAC 73mm", 52, 69, "LRAC73"),
    K('A', "LRAC F1 89mm", 70, 125, "LRAC89"), K('A', "Apilas", 85, 125, "Apilas"),
    K('M', "SS-11", 58, 73, "SS-11"), K('M', "ENTAC", 62, 80, "ENTAC"), K('M', "Milan", 74, 87, "Milan"),
    K('M', "Milan 2", 88, 116, "Milan2"), K('M', "Eryx", 94, 125, "Eryx"), K('M', "MMP", 117, 125, "MMP"),
    K('P', "Mistral", 89, 125, "Mistral"),
    K('S', "Sniper Rifle", 46, 65, "Sniper"), K('S', "FR-F1 Sniper", 66, 89, "FRF1"), K('S', "FR-F2 Sniper", 90, 125, "FRF2"),
    K('S', "PGM Hecate II", 93, 125, "Hecate"),
    K('1', "60mm Mortar", 46, 125, "60mm"), K('2', "81mm Mortar", 46, 125, "81mm"), K('3', "120mm Mortar", 46, 125, "120mm"),
};
// Tags repeat across slots: T53 stands in 'R', 'L' and 'S', and T56 in 'R', 'L' and 'A', so a tag
// identifies a weapon only together with its slot. 'A' is empty before 51, 'P' before 75 and 'M'
// before 79. HN-5 keeps 'P' through 100, and QW-1 answers from 101.
const KitItem kChnKit[] = {
    K('R', "Type 53 Carbine", 46, 56, "T53"), K('R', "Type 56 Carbine", 57, 63, "T56C"),
    K('R', "Type 56 Rifle", 64, 80, "T56"), K('R', "Type 81 Rifle", 81, 96, "T81"),
    K('R', "QBZ-95 Rifle", 97, 118, "QBZ95"), K('R', "QBZ-191 Rifle", 119, 125, "T191"),
    K('L', "DPM LMG", 46, 55, "T53"), K('L', "Type 56 LMG", 56, 80, "T56"), K('L', "Type 81 LMG", 81, 96, "T81"),
    K('L', "QJB-95 LMG", 97, 125, "QJB95"),
    K('G', "SGM MG", 46, 66, "T57"), K('G', "Type 67 GPMG", 67, 88, "T67"), K('G', "QJY-88 GPMG", 89, 125, "QJY88"),
    K('A', "Type 51 RL", 51, 56, "T51"), K('A', "Type 56 RPG", 57, 69, "T56"), K('A', "Type 69 RPG", 70, 125, "T69"),
    K('A', "PF-89", 89, 125, "PF89"), K('A', "PF-98", 99, 125, "PF98"),
    K('M', "HJ-73", 79, 125, "HJ-73"), K('M', "HJ-8", 84, 125, "HJ-8"), K('M', "HJ-12", 116, 125, "HJ-12"),
    K('P', "HN-5", 75, 100, "HN-5"), K('P', "QW-1", 94, 125, "QW-1"),
    K('S', "Mosin Sniper", 46, 78, "T53"), K('S', "Type 79 Sniper", 79, 96, "T79"),
    K('S', "QBU-88 Sniper", 97, 125, "QBU88"), K('S', "QBU-10 Sniper", 110, 125, "QBU10"),
    K('1', "60mm Mortar", 46, 125, "60mm"), K('2', "82mm Mortar", 46, 125, "82mm"), K('3', "120mm Mortar", 46, 125, "120mm"),
};
// Three overlapping rows share the later years of 'M': TOW answers through 96, Dragon from 97 to
// 99, and Spike-LR from 100 although its span opens in 98. In the same way Stinger waits until
// Redeye ends in 89.
const KitItem kIsrKit[] = {
    K('R', "Kar 98k", 46, 57, "K98"), K('R', "FN FAL", 58, 71, "FAL"), K('R', "Galil ARM", 72, 89, "Galil"),
    K('R', "M16A1 Rifle", 90, 104, "M16"), K('R', "Tavor TAR-21", 105, 125, "Tavor"),
    K('L', "MG 42", 46, 59, "MG42"), K('L', "MAG GPMG", 60, 96, "MAG"), K('L', "Negev LMG", 97, 125, "Negev"),
    K('G', "MG 42", 46, 59, "MG42"), K('G', "MAG GPMG", 60, 125, "MAG"),
    K('A', "3.5in M20 RL", 46, 71, "M20"), K('A', "M72 LAW", 72, 125, "LAW"), K('A', "B-300", 85, 125, "B-300"),
    K('M', "SS-11", 62, 74, "SS-11"), K('M', "BGM-71 TOW", 75, 96, "TOW"), K('M', "M47 Dragon", 76, 99, "Dragon"),
    K('M', "Spike-LR", 98, 125, "Gil"),
    K('P', "FIM-43 Redeye", 75, 89, "Redeye"), K('P', "FIM-92 Stinger", 87, 125, "Stinger"),
    K('S', "Sniper Rifle", 46, 74, "Sniper"), K('S', "M21 Sniper", 75, 99, "M21"), K('S', "M24 Sniper", 100, 125, "M24"),
    K('S', "Barrett M82", 95, 125, "M82"),
    K('1', "60mm Mortar", 46, 125, "60mm"), K('2', "81mm Mortar", 46, 125, "81mm"), K('3', "120mm Mortar", 46, 125, "120mm"),
};
// No two rows of one slot overlap here, so their order does not affect a lookup. Some slots open
// late: '3' and 'P' in 72, 'M' in 80; before that the table gives no weapon for them.
const KitItem kIrregKit[] = {
    K('R', "Bolt Rifle", 46, 59, "Bolt"), K('R', "SKS Carbine", 60, 69, "SKS"), K('R', "AK-47", 70, 85, "AK-47"),
    K('R', "AKM", 86, 125, "AKM"),
    K('L', "Light MG", 46, 59, "LMG"), K('L', "RPD LMG", 60, 79, "RPD"), K('L', "RPK LMG", 80, 125, "RPK"),
    K('G', "Light MG", 46, 54, "LMG"), K('G', "SGM MG", 55, 69, "SGM"), K('G', "PK GPMG", 70, 125, "PK"),
    K('A', "Energa Grenade", 46, 54, "Energa"), K('A', "RPG-2", 55, 65, "RPG-2"), K('A', "RPG-7", 66, 125, "RPG-7"),
    K('M', "AT-3 Sagger", 80, 125, "Sagger"),
    K('P', "SA-7 Grail", 72, 125, "SA-7"),
    K('S', "Mosin Sniper", 46, 69, "Mosin"), K('S', "SVD Dragunov", 70, 125, "SVD"),
    K('1', "60mm Mortar", 46, 125, "60mm"), K('2', "82mm Mortar", 46, 125, "82mm"), K('3', "120mm Mortar", 72, 125, "120mm"),
};

#undef K
// clang-format on

#define KITLIST(a)                                                                                           \
    KitList {                                                                                                \
        a, (int)(sizeof a / sizeof a[0])                                                                     \
    }

} // namespace

// The returned list is a view onto one of the constant tables above, which last as long as the
// program, so the caller has nothing to free. A new family needs both a table and a case here;
// without the case it gets the empty kit.
KitList GetKit(Bloc bloc) {
    switch (bloc) {
    case B_US:
        // KITLIST works out the row count from the size of its argument, which must be the array
        // itself and not a pointer to it. Rows added to a table are thus counted without a further
        // edit.
        return KITLIST(kUsKit);
    case B_SOV:
        return KITLIST(kSovKit);
    case B_UK:
        return KITLIST(kUkKit);
    case B_GER:
        return KITLIST(kGerKit);
    case B_FRA:
        return KITLIST(kFraKit);
    case B_CHN:
        return KITLIST(kChnKit);
    case B_ISR:
        return KITLIST(kIsrKit);
    case B_IRREG:
        return KITLIST(kIrregKit);
    default:
        // B_WEST and B_EAST have type lists but no kit, and end here. The count of 0 keeps ItemAt
        // from reading the null pointer, so an empty kit acts like one that has no weapon for the
        // slot.
        return KitList{nullptr, 0};
    }
}

// Foot units. The first slot names the unit: one type is built for each weapon of that slot,
// in the years it was carried, and takes the weapons of the other slots in force when it came.
// clang-format off
const FootSpec kFoot[] = {
    //  base name   cls  role        men cost spd  slots
    {"Rifle Sqd", 68, R_INF, 9, 22, 5, {"R", "L", "A", nullptr}},
    {"Mech Sqd", 69, R_MECHINF, 7, 20, 5, {"R", "L", "A", nullptr}},
    {"Para Sqd", 96, R_PARA, 8, 26, 5, {"R", "L", "A", nullptr}},
    {"Marines", 110, R_MARINE, 10, 26, 5, {"R", "L", "A", nullptr}},
    {"Commandos", 83, R_SF, 6, 34, 5, {"R", "L", "A", "Satchel Charge"}},
    {"MG Tm", 4, R_MG, 3, 14, 4, {"G", nullptr, nullptr, nullptr}},
    {"AT Tm", 2, R_AT, 2, 14, 5, {"A", "R", nullptr, nullptr}},
    {"ATGM Tm", 206, R_ATGM, 3, 40, 4, {"M", nullptr, nullptr, nullptr}},
    {"Sniper", 45, R_SNIPER, 2, 18, 5, {"S", nullptr, nullptr, nullptr}},
    {"Engineer", 20, R_ENGINEER, 8, 30, 5, {"R", "Satchel Charge", "L", nullptr}},
    {"SAM Tm", 29, R_MANPADS, 2, 35, 5, {"P", "R", nullptr, nullptr}},
    {"FO Team", 63, R_FO, 3, 25, 5, {"R", nullptr, nullptr, nullptr}},
    {"Lt Mortar", 153, R_MORTAR, 3, 14, 4, {"1", nullptr, nullptr, nullptr}},
    {"Mortar", 5, R_MORTAR, 5, 25, 3, {"2", nullptr, nullptr, nullptr}},
    {"Hv Mortar", 152, R_HVMORTAR, 6, 40, 0, {"3", nullptr, nullptr, nullptr}},
};
// clang-format on
const int kFootCount = (int)(sizeof kFoot / sizeof kFoot[0]);

namespace {

const char* ItemAt(KitList list, char slot, int year) {
    // Both ends of the span count: a row ending in 59 still answers in 59, and its successor must
    // start in 60 to avoid a gap.
    for (int i = 0; i < list.count; ++i)
        if (list.items[i].slot == slot && list.items[i].firstYear <= year && list.items[i].lastYear >= year)
            return list.items[i].weapon;
    // Null is an ordinary result, as for 'M' in the U.S. kit in 60. KitWeaponAt takes it as the
    // signal to turn to the family's kit.
    return nullptr;
}

} // namespace

// The choice between the two kits is made for the given year and not once per slot. If a nation's
// own rifle row runs to 59, year 59 gives that rifle and year 60 the family's. An empty own kit
// leaves every slot code to the family.
const char* KitWeaponAt(KitList own, KitList family, const char* slot, int year) {
    // Unused places in kFoot's slot arrays are null, so all four can be passed in without a test.
    if (!slot) return nullptr;
    // A name such as "Satchel Charge" comes back unchanged whatever the year, while "R" goes on to
    // the kits. Testing slot[0] first keeps slot[1] from being read past the end of an empty
    // string.
    if (slot[0] && slot[1]) return slot;
    const char* w = ItemAt(own, slot[0], year);
    return w ? w : ItemAt(family, slot[0], year);
}

// False means that KitWeaponAt would turn to the family for this slot and year. The argument must
// be a real slot code: the first letter of "Satchel Charge" would be taken for 'S', the sniper
// slot.
bool KitSlotOwnAt(KitList own, char slot, int year) {
    return ItemAt(own, slot, year) != nullptr;
}
