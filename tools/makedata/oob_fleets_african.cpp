// The nations of Africa.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kAlgeria[] = {
    F("T-34-85", 62, 95), F("SU-100", 62, 95), F("T-54", 64, 110), F("T-55A", 66, 125), F("T-62", 77, 110), F("T-72M1", 79, 125),
    F("T-90S", 106, 125), F("BTR-152", 62, 90), F("BTR-50P", 64, 95), F("BTR-60PB", 70, 125), F("BMP-1", 76, 125), F("BMP-2", 85, 125),
    F("BRDM-2", 68, 125), FA("TPz Fuchs", 113, 125, "Fuchs 2"), F("2S1 Gvozdika", 78, 125), F("2S3 Akatsiya", 80, 125),
    F("M-30 122mm", 62, 100), F("D-30 122mm", 70, 125), F("M-46 130mm", 65, 125), F("D-20 152mm", 70, 125), F("BM-21 Grad", 70, 125),
    F("BM-30 Smerch", 110, 125), F("ZSU-57-2", 65, 95), F("ZSU-23-4 Shilka", 73, 125), F("2K12 Kub", 76, 125), F("9K33 Osa", 80, 125),
    F("9K31 Strela-1", 76, 125), F("Pantsir-S1", 112, 125), F("ZU-23-2", 64, 125), F("S-60 57mm", 62, 110), F("Mi-4 Hound", 63, 85),
    F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 78, 125), F("Mi-28N Havoc", 116, 125), F("MiG-17 Fresco", 63, 95), F("MiG-21MF", 70, 110),
    F("Su-7B Fitter", 70, 88), FA("Su-17M Fitter", 77, 100, "Su-20"), F("MiG-23BN", 78, 110), F("Su-24 Fencer", 90, 125),
    FA("Su-30MK", 107, 125, "Su-30MKA"), F("Il-28 Raid", 62, 90),
};

// Types are not unique in a fleet. "Mirage IIIE" appears twice, as "Mirage IIIEZ" for 63 to 90 and
// as "Cheetah C" for 86 to 108, so in 88 both rows apply. Merging them or treating the type name
// as a key would lose one of the two.
const FleetItem kSouthAfrica[] = {
    F("Comet", 54, 68), F("Centurion Mk3", 53, 78), F("Olifant Mk1A", 78, 100), F("Olifant Mk1B", 91, 125), F("Ferret Scout", 55, 90),
    F("Saracen", 56, 80), F("Panhard AML-90", 61, 70), F("Eland 90", 64, 94), F("Ratel 20", 76, 125), F("Ratel 90", 76, 125),
    F("Ratel ZT3", 87, 125), F("Rooikat", 90, 125), F("Buffel", 78, 95), F("Casspir", 80, 125), F("Mamba", 95, 125), F("G5 155mm", 82, 125),
    F("G6 Rhino", 88, 125), F("25pdr Gun", 46, 90), F("5.5in Gun", 46, 90), F("Valkiri MRL", 81, 110), F("Bateleur MRL", 98, 125),
    F("40mm Bofors", 46, 100), F("Oerlikon GDF", 70, 125), F("Alouette III", 62, 125), F("Puma SA330", 70, 125), F("Rooivalk", 111, 125),
    F("Vampire FB5", 50, 70), F("F-51 Mustang", 50, 53), F("F-86F Sabre", 56, 79), F("Canberra Raid", 63, 91), F("Buccaneer S2", 65, 91),
    FA("Mirage IIIE", 63, 90, "Mirage IIIEZ"), FA("Mirage F1", 75, 97, "Mirage F1AZ"), FA("MB-326", 66, 105, "Impala"),
    FA("Mirage IIIE", 86, 108, "Cheetah C"), F("JAS 39 Gripen", 108, 125), F("BAe Hawk", 105, 125),
};
// One weapon can fill two slots on different dates: the MAG is in L up to 125 but leaves G after
// 85, when the SS-77 takes over. The first R row starts in 61, so for 46 to 60 the nation's B_UK
// span is the only source of kit.
const KitItem kSouthAfricaKit[] = {
    K('R', "R1 Rifle", 61, 79, "R1"), K('R', "R4 Rifle", 80, 125, "R4"), K('L', "MAG GPMG", 61, 125, "MAG"),
    K('G', "MAG GPMG", 61, 85, "MAG"), K('G', "SS-77 GPMG", 86, 125, "SS-77"), K('A', "RPG-7", 80, 125, "RPG-7"),
    K('M', "Milan", 74, 125, "Milan"), K('M', "ZT3 Ingwe", 87, 125, "Ingwe"), K('P', "SA-7 Grail", 80, 100, "Strela"),
};

// Only the T-34-85, BTR-40 and BTR-152 start in 75, the first year of the nation's B_SOV span; the
// rest follow from 76 on. Moving that span earlier would add years with infantry kit but no
// vehicles.
const FleetItem kAngola[] = {
    F("T-34-85", 75, 100), F("T-54", 76, 110), F("T-55A", 76, 125), F("T-62", 80, 110), F("T-72M1", 93, 125), F("PT-76", 76, 110),
    F("BTR-40", 75, 90), F("BTR-152", 75, 100), F("BTR-60PB", 76, 125), F("BMP-1", 78, 125), F("BMP-2", 90, 125), F("BRDM-2", 76, 125),
    F("M-46 130mm", 76, 125), F("D-30 122mm", 76, 125), F("BM-21 Grad", 76, 125), F("ZSU-23-4 Shilka", 80, 110), F("2K12 Kub", 80, 110),
    F("9K33 Osa", 80, 110), F("9K31 Strela-1", 80, 110), F("9K35 Strela-10", 85, 110), F("ZU-23-2", 76, 125), F("Mi-8 Hip", 76, 125),
    FA("Mi-24V Hind", 84, 125, "Mi-35"), F("MiG-17 Fresco", 76, 90), F("MiG-21MF", 76, 105), F("Su-22M4 Fitter", 85, 105),
    F("Su-25 Frogfoot", 88, 125),
};

// Successive types may overlap instead of meeting end to end. In 78 both the MiG-17 (67 to 80) and
// the MiG-21MF (75 to 100) are in service. The fleet starts in 62, two years after the nation's
// B_UK span.
const FleetItem kNigeria[] = {
    F("Ferret Scout", 62, 100), F("Saladin", 64, 100), F("Saracen", 64, 90), F("FV101 Scorpion", 80, 105), F("Vickers Mk3", 81, 115),
    F("T-55A", 80, 125), F("Panhard AML-90", 70, 110), F("EE-9 Cascavel", 80, 105), F("Fox Arm. Car", 80, 100), F("Steyr 4K7FA", 80, 110),
    F("25pdr Gun", 63, 90), F("OTO Mod 56", 65, 125), F("M-46 130mm", 75, 125), F("D-30 122mm", 80, 125), F("BM-21 Grad", 80, 125),
    F("ZSU-23-4 Shilka", 80, 100), F("ZU-23-2", 75, 125), F("40mm Bofors", 62, 100), FA("Bo 105 PAH-1", 77, 110, "Bo 105"),
    FA("Mi-24V Hind", 100, 125, "Mi-35"), F("MiG-17 Fresco", 67, 80), F("Il-28 Raid", 67, 75), F("MiG-21MF", 75, 100), F("Alpha Jet", 81, 125),
    FA("Jaguar GR1", 84, 91, "Jaguar Intl"), F("A-29 Tucano", 121, 125), F("JF-17 Thunder", 121, 125),
};
// Just two slots are overridden here, R from 62 and G from 65. The other slots have no row, so
// nothing in this table replaces what the B_UK family brings to them.
const KitItem kNigeriaKit[] = {
    K('R', "FN FAL", 62, 125, "FAL"), K('G', "MAG GPMG", 65, 125, "MAG"),
};

// Each armed pickup is a type of its own, split by weapon, and the ZU-23-2 is also listed by
// itself from 80. Dropping one of these rows therefore leaves the others in place. In 60 and 61
// the HM2 is the sole entry.
const FleetItem kChad[] = {
    F("Panhard AML-90", 62, 125), F("ERC-90 Sagaie", 80, 115), F("BRDM-2", 80, 125), F("T-55A", 100, 125), F("Technical DShK", 78, 125),
    F("Technical Milan", 80, 125), F("Technical ZU-23", 80, 125), F("Technical 107mm", 80, 125), F("HM2 105mm", 60, 110),
    F("BM-21 Grad", 85, 125), F("ZU-23-2", 80, 125), F("Alouette III", 65, 100), F("Mi-8 Hip", 90, 125), FA("Mi-24V Hind", 100, 125, "Mi-35"),
    F("AD-4N Skyraider", 76, 85), F("Su-25 Frogfoot", 108, 125),
};

// The change of supplier falls in 77, when the kit family also moves from B_US to B_SOV. Several
// old types end in 77 and not 76, so that year holds both the M24 and the T-34-85. Others last
// longer, such as the F-5A up to 95.
const FleetItem kEthiopia[] = {
    F("M24 Chaffee", 50, 77), F("M41 Bulldog", 60, 85), F("M60A1", 75, 77), F("T-34-85", 77, 95), F("T-54", 77, 110), F("T-55A", 77, 125),
    F("T-62", 78, 110), F("T-72M1", 99, 125), F("M113 APC", 60, 80), F("BTR-152", 77, 100), F("BTR-60PB", 77, 125), F("BMP-1", 78, 125),
    F("BRDM-2", 77, 125), F("M101 105mm", 50, 90), F("M-46 130mm", 77, 125), F("D-30 122mm", 77, 125), F("D-20 152mm", 78, 125),
    F("BM-21 Grad", 77, 125), F("ZSU-23-4 Shilka", 78, 110), F("ZU-23-2", 77, 125), F("Alouette III", 65, 90), F("Mi-8 Hip", 77, 125),
    F("Mi-24V Hind", 80, 125), F("F-86F Sabre", 60, 77), F("F-5A Freedom", 65, 95), F("Canberra Raid", 68, 77), F("MiG-17 Fresco", 77, 95),
    F("MiG-21MF", 77, 105), F("MiG-23BN", 78, 105), F("Su-25 Frogfoot", 100, 125),
};

// Vehicle dates do not follow the kit families. The Type 62 arrives in 72 and the Type 59 in 75,
// while the nation is in its B_SOV span and long before B_CHN begins in 90. Changing a span in the
// nation's row needs no change here, and the reverse also holds.
const FleetItem kSudan[] = {
    F("Ferret Scout", 56, 90), F("Saladin", 60, 90), F("Saracen", 60, 90), F("T-54", 70, 125), F("T-55A", 70, 125), F("Type 59", 75, 125),
    F("Type 62 Lt Tank", 72, 125), F("T-72 Ural", 105, 125), F("M60A3 TTS", 81, 100), F("BTR-50P", 70, 100), F("BTR-152", 70, 100),
    F("BRDM-2", 70, 125), F("Type 85 APC", 95, 125), F("BTR-80", 105, 125), F("M-30 122mm", 70, 100), F("D-30 122mm", 72, 125),
    F("M-46 130mm", 72, 125), F("Type 59-1 130mm", 80, 125), F("BM-21 Grad", 75, 125), F("Type 63 107mm", 80, 125), F("ZU-23-2", 70, 125),
    F("Technical DShK", 100, 125), F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 95, 125), F("MiG-17 Fresco", 70, 90), F("MiG-21MF", 71, 100),
    F("J-6 (MiG-19)", 81, 110), F("J-7 (MiG-21)", 85, 125), F("Su-25 Frogfoot", 108, 125),
};

// Replacement is gradual, so a single year can hold old and new aircraft side by side: in 80 the
// Strikemaster, Hunter, F-5E and Hawk all apply. The earliest rows start in 63, together with the
// nation's B_UK span.
const FleetItem kKenya[] = {
    F("Ferret Scout", 63, 105), F("Saladin", 65, 90), F("Vickers Mk3", 79, 125), F("Panhard AML-90", 79, 115), F("V-150 Commando", 80, 110),
    F("UR-416", 78, 100), F("L118 Light Gun", 82, 125), F("25pdr Gun", 63, 85), F("40mm Bofors", 63, 100), F("MD 500 Defender", 80, 115),
    F("Puma SA330", 78, 125), F("Strikemaster", 71, 100), F("Hunter FGA9", 74, 80), F("F-5E Tiger II", 78, 125), F("BAe Hawk", 80, 115),
};
// The two R spans meet without overlapping: 79 gives the FAL and 80 the G3. The kit family stays
// B_UK throughout, so this table alone makes the change of rifle.
const KitItem kKenyaKit[] = {
    K('R', "FN FAL", 63, 79, "FAL"), K('R', "G3 Rifle", 80, 125, "G3"),
};

// The fleet opens in 80 with six types that also end in 80 in kRhodesia, the Eland 90 and Hunter
// among them. The two nations thus share that one year, and moving the handover means editing both
// tables and both nation rows.
const FleetItem kZimbabwe[] = {
    F("Eland 90", 80, 110), F("Ferret Scout", 80, 95), F("Type 59", 81, 125), F("Type 69-II", 87, 125), F("Type 63 APC", 82, 125),
    F("BRDM-2", 82, 125), F("EE-9 Cascavel", 84, 110), F("25pdr Gun", 80, 100), F("Type 59-1 130mm", 83, 125), F("Type 63 107mm", 83, 125),
    F("RM-70", 85, 125), F("Type 65 37mm", 85, 125), F("ZU-23-2", 82, 125), F("Alouette III", 80, 115), FA("Mi-24V Hind", 100, 125, "Mi-35"),
    F("Hunter FGA9", 80, 102), F("BAe Hawk", 82, 114), F("Canberra Raid", 80, 85), FA("J-7 (MiG-21)", 86, 125, "F-7 Airguard"),
};

// Captured equipment uses types of its own, not a label on the standard type. Each captured row
// ends in 91 and its regular counterpart starts in 92, the year the kit family turns from B_IRREG
// to B_SOV: "Captured D-30" runs 80 to 91, then "D-30 122mm" from 92. Keep these dates in step.
const FleetItem kEritrea[] = {
    F("Captured T-55", 77, 91), F("T-55A", 92, 125), F("Captured BMP-1", 80, 91), F("BMP-1", 92, 125), F("BTR-60PB", 92, 125),
    F("BRDM-2", 92, 125), F("Technical DShK", 75, 125), F("Technical ZU-23", 80, 125), F("Captured D-30", 80, 91), F("D-30 122mm", 92, 125),
    F("M-46 130mm", 92, 125), F("BM-21 Grad", 92, 125), F("ZU-23-2", 92, 125), F("Mi-8 Hip", 96, 125), F("MB-339", 96, 115),
    F("Su-25 Frogfoot", 100, 125),
};

// Nothing starts before 75, one year after the B_SOV span opens. Aircraft thin out with time: the
// MiG-17 ends in 95, the Mi-24V in 100 and the MiG-21MF in 105, which leaves the Mi-8 as the only
// one from 106.
const FleetItem kMozambique[] = {
    F("T-34-85", 76, 100), F("T-54", 77, 110), F("T-55A", 79, 125), F("PT-76", 76, 110), F("BTR-40", 75, 95), F("BTR-152", 75, 110),
    F("BTR-60PB", 78, 125), F("BRDM-2", 76, 125), F("BMP-1", 80, 125), F("D-30 122mm", 76, 125), F("M-46 130mm", 76, 125),
    F("BM-21 Grad", 78, 125), F("ZU-23-2", 76, 125), F("Mi-8 Hip", 78, 125), F("Mi-24V Hind", 82, 100), F("MiG-17 Fresco", 77, 95),
    F("MiG-21MF", 83, 105),
};

// No row goes beyond 80, the last year of the nation's single kit span. Short spans are valid: the
// T-55A is fielded for 79 and 80 only. A later end year here would run past the nation's own
// period.
const FleetItem kRhodesia[] = {
    F("Ferret Scout", 55, 80), F("Eland 90", 75, 80), F("T-55A", 79, 80), F("25pdr Gun", 48, 80), F("5.5in Gun", 60, 80),
    F("40mm Bofors", 50, 80), F("Alouette III", 62, 80), FA("UH-1 Huey", 78, 80, "Bell 205"), F("Vampire FB5", 53, 80),
    F("Hunter FGA9", 63, 80), F("Canberra Raid", 59, 80), F("Auster AOP", 48, 70),
};
// Both rows end in 80 with the nation. From 48 to 59 neither applies, and from 60 to 67 only the
// FAL does, since the MAG joins in 68.
const KitItem kRhodesiaKit[] = {
    K('R', "FN FAL", 60, 80, "FAL"), K('G', "MAG GPMG", 68, 80, "MAG"),
};

// A clean break separates 90 from 91, matching the start of the B_IRREG span. Every regular type,
// aircraft included, ends in 90 or earlier, and from 91 just the four Technical types and
// "Captured T-55" remain. Extending a regular row past 90 would mix the two periods.
const FleetItem kSomalia[] = {
    F("T-34-85", 63, 90), F("T-54", 70, 90), F("T-55A", 72, 90), F("M47 Patton", 80, 90), F("BTR-40", 63, 90), F("BTR-152", 63, 90),
    F("BTR-50P", 70, 90), F("BTR-60PB", 72, 90), F("BRDM-2", 72, 90), F("Fiat 6614", 80, 90), F("M-46 130mm", 70, 90),
    F("D-30 122mm", 72, 90), F("BM-21 Grad", 74, 90), F("ZSU-23-4 Shilka", 75, 90), F("S-60 57mm", 65, 90), F("ZU-23-2", 70, 90),
    F("Technical DShK", 91, 125), F("Technical ZU-23", 91, 125), F("Technical SPG-9", 91, 125), F("Technical 107mm", 91, 125),
    F("Captured T-55", 91, 125), F("Mi-8 Hip", 70, 90), F("MiG-17 Fresco", 63, 90), F("MiG-21MF", 74, 90), F("Hunter FGA9", 81, 90),
};

// Names with brackets, such as "J-7 (MiG-21)", are the type strings themselves, so they must be
// copied whole. The label is a separate field and can differ by nation: the same type is "F-7"
// here and "F-7 Airguard" in kZimbabwe.
const FleetItem kTanzania[] = {
    F("Type 59", 72, 125), F("Type 62 Lt Tank", 72, 125), F("Type 63 Amphib", 75, 125), F("FV101 Scorpion", 80, 110), F("BTR-40", 65, 90),
    F("BTR-152", 65, 100), F("Type 63 APC", 75, 125), F("BRDM-2", 75, 125), F("Type 54 122mm", 70, 125), F("Type 59-1 130mm", 70, 125),
    F("Type 63 107mm", 70, 125), F("BM-21 Grad", 75, 125), F("ZU-23-2", 70, 125), F("Type 65 37mm", 70, 125),
    FA("UH-1 Huey", 70, 110, "AB 205"), F("J-5 (MiG-17)", 73, 100), F("J-6 (MiG-19)", 73, 100), F("MiG-21MF", 74, 90),
    FA("J-7 (MiG-21)", 80, 125, "F-7"),
};

// The MiG-17 starts in 66, inside the B_UK span, and the Ferret lasts until 79, well into B_SOV.
// The split at 71 therefore governs infantry kit alone. "Su-30MK" is labelled "Su-30MK2" here but
// "Su-30MKA" in kAlgeria.
const FleetItem kUganda[] = {
    F("Ferret Scout", 62, 79), F("T-54", 73, 110), F("T-55A", 73, 125), F("T-90S", 111, 125), F("BTR-40", 71, 85), F("BTR-152", 71, 100),
    F("BTR-60PB", 73, 125), F("BRDM-2", 73, 125), F("M-46 130mm", 73, 125), F("D-30 122mm", 75, 125), F("BM-21 Grad", 75, 125),
    F("ZU-23-2", 73, 125), F("Mi-8 Hip", 73, 125), F("Mi-24V Hind", 100, 125), F("MiG-17 Fresco", 66, 79), F("MiG-21MF", 74, 105),
    FA("Su-30MK", 112, 125, "Su-30MK2"),
};
// clang-format on

// clang-format off
const NationSpec kAfrica[] = {
    {50, "Algeria", 2, 0, 0, {P(B_IRREG, 54, 61), P(B_SOV, 62, 125)}, 2, B_BLOCS, TABLE(kAlgeria), NONE},
    {52, "South Africa", 2, 0, 0, {P(B_UK, 46, 125)}, 1, B_BLOCS, TABLE(kSouthAfrica), TABLE(kSouthAfricaKit)},
    {56, "Angola", 5, 0, 0, {P(B_SOV, 75, 125)}, 1, B_BLOCS, TABLE(kAngola), NONE},
    {61, "Nigeria", 5, 0, 0, {P(B_UK, 60, 125)}, 1, B_BLOCS, TABLE(kNigeria), TABLE(kNigeriaKit)},
    {62, "Chad", 2, 0, 0, {P(B_FRA, 60, 125)}, 1, B_BLOCS, TABLE(kChad), NONE},
    {63, "Ethiopia", 2, 0, 0, {P(B_US, 46, 76), P(B_SOV, 77, 125)}, 2, B_BLOCS, TABLE(kEthiopia), NONE},
    {67, "Sudan", 2, 0, 0, {P(B_UK, 56, 69), P(B_SOV, 70, 89), P(B_CHN, 90, 125)}, 3, B_BLOCS, TABLE(kSudan), NONE},
    {69, "Kenya", 5, 0, 63, {P(B_UK, 63, 125)}, 1, B_BLOCS, TABLE(kKenya), TABLE(kKenyaKit)},
    {75, "Zimbabwe", 5, 0, 0, {P(B_UK, 80, 86), P(B_CHN, 87, 125)}, 2, B_BLOCS, TABLE(kZimbabwe), NONE},
    {78, "Eritrea", 2, 0, 0, {P(B_IRREG, 63, 91), P(B_SOV, 92, 125)}, 2, B_BLOCS, TABLE(kEritrea), NONE},
    {81, "Mozambique", 5, 0, 0, {P(B_SOV, 74, 125)}, 1, B_BLOCS, TABLE(kMozambique), NONE},
    {86, "Rhodesia", 5, 0, 0, {P(B_UK, 48, 80)}, 1, B_BLOCS, TABLE(kRhodesia), TABLE(kRhodesiaKit)},
    {88, "Somalia", 2, 0, 0, {P(B_SOV, 60, 78), P(B_US, 79, 90), P(B_IRREG, 91, 125)}, 3, B_BLOCS, TABLE(kSomalia), NONE},
    {89, "Tanzania", 5, 0, 0, {P(B_CHN, 64, 125)}, 1, B_BLOCS, TABLE(kTanzania), NONE},
    {90, "Uganda", 5, 0, 0, {P(B_UK, 62, 70), P(B_SOV, 71, 125)}, 2, B_BLOCS, TABLE(kUganda), NONE},
};
// clang-format on

} // namespace

// NATIONS takes the count from sizeof, so a new row in kAfrica is picked up without further edits,
// but kAfrica has to stay an array and not become a pointer. The number of P spans inside a row is
// typed by hand, 3 for Sudan, and must be changed along with them. The returned pointer refers to
// static data and stays valid for the whole run.
NationList GetAfricanNations() {
    return NATIONS(kAfrica);
}
