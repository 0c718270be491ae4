// The nations of the Middle East, Afghanistan and Cyprus, and the irregular forces of the
// Palestinians and of the Afghan mujahideen.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kEgypt[] = {
    F("M4A3E8 Sherman", 48, 60), F("Centurion Mk3", 55, 67), F("AMX-13/75", 55, 67), F("T-34-85", 56, 75), F("IS-3", 56, 67),
    F("SU-100", 56, 90), F("T-54", 58, 105), F("T-55A", 64, 125), F("T-62", 72, 105), F("M60A1", 80, 125), F("M60A3 TTS", 88, 125),
    F("M1A1 Abrams", 92, 125), F("Ramses II", 105, 125), F("PT-76", 64, 100), F("BTR-40", 56, 80), F("BTR-152", 56, 90),
    F("BTR-50P", 60, 90), F("BTR-60PB", 70, 105), F("Walid APC", 60, 100), F("Fahd APC", 86, 125), F("BMP-1", 72, 125),
    F("M113 APC", 80, 125), F("YPR-765", 96, 125), F("BRDM-2", 64, 125), F("9P122 Malyutka", 70, 90), F("M901 ITV", 84, 125),
    F("M109 SP How.", 84, 125), F("25pdr Gun", 46, 70), F("M-30 122mm", 56, 90), F("D-30 122mm", 68, 125), F("M-46 130mm", 60, 125),
    F("D-20 152mm", 65, 100), F("BM-21 Grad", 68, 125), F("ZSU-57-2", 62, 90), F("ZSU-23-4 Shilka", 71, 125), F("2K12 Kub", 72, 125),
    F("M48 Chaparral", 83, 110), F("M1097 Avenger", 98, 125), F("ZU-23-2", 64, 125), F("S-60 57mm", 58, 105), F("Mi-4 Hound", 58, 80),
    F("Mi-8 Hip", 67, 125), F("Gazelle HOT", 83, 125), F("AH-64 Apache", 95, 125), F("CH-47 Chinook", 79, 125),
    F("Vampire FB5", 55, 58), F("MiG-17 Fresco", 56, 80), F("Su-7B Fitter", 67, 82), FA("Su-17M Fitter", 73, 90, "Su-20"),
    F("MiG-21F-13", 62, 80), F("MiG-21MF", 72, 105), F("Mirage 5", 74, 105), FA("F-4 Phantom", 79, 120, "F-4E Phantom"),
    F("F-16 Falcon", 82, 125), F("Alpha Jet", 83, 125), F("Rafale", 115, 125), F("Il-28 Raid", 56, 70), F("Tu-16 Raid", 62, 90),
};
// Egypt's weapon rows, attached to the nation by the last entry of its kMideast row. The two
// numbers bound a span in the same units as the bloc periods there, which meet as 46 to 55 and
// then 56 to 125, so both ends count as inside. Spans under one letter may overlap or leave gaps:
// Milan and TOW share 'M' from 80 onward, while the single 'R' row stops at 64 with no successor.
const KitItem kEgyptKit[] = {
    K('R', "Hakim Rifle", 55, 64, "Hakim"), K('M', "Milan", 79, 125, "Milan"), K('M', "BGM-71 TOW", 80, 125, "TOW"),
};

// Fleet spans are independent of the bloc periods in kMideast. Syria changes from B_FRA to B_SOV
// at 56, yet the Sherman row runs from 51 to 67 and so crosses the change. It is also the only row
// that starts before 56, which leaves 46 to 50 with no fleet entry at all.
const FleetItem kSyria[] = {
    F("M4A1 Sherman Fr", 51, 67), F("T-34-85", 56, 80), F("SU-100", 56, 80), F("T-54", 60, 125), F("T-55A", 64, 125), F("T-62", 72, 125),
    F("T-72 Ural", 79, 125), F("T-72M1", 82, 125), F("T-90A", 115, 125), F("PT-76", 62, 100), F("BTR-152", 56, 90), F("BTR-50P", 60, 100),
    F("BTR-60PB", 68, 125), F("BMP-1", 72, 125), F("BMP-2", 85, 125), F("BRDM-2", 64, 125), F("9P148 Konkurs", 80, 125),
    F("2S1 Gvozdika", 78, 125), F("2S3 Akatsiya", 80, 125), F("M-30 122mm", 56, 100), F("D-30 122mm", 68, 125), F("M-46 130mm", 60, 125),
    F("D-20 152mm", 65, 125), F("BM-21 Grad", 68, 125), F("ZSU-57-2", 62, 100), F("ZSU-23-4 Shilka", 71, 125), F("2K12 Kub", 72, 125),
    F("9K33 Osa", 80, 125), F("9K31 Strela-1", 74, 125), F("9K35 Strela-10", 82, 125), F("Pantsir-S1", 109, 125), F("ZU-23-2", 64, 125),
    F("S-60 57mm", 56, 110), F("Mi-4 Hound", 58, 80), F("Mi-8 Hip", 67, 125), FA("Mi-24V Hind", 79, 125, "Mi-25"), F("Gazelle HOT", 80, 125),
    F("MiG-17 Fresco", 56, 85), F("Su-7B Fitter", 67, 85), FA("Su-17M Fitter", 73, 125, "Su-22"), F("MiG-21MF", 72, 110),
    F("MiG-23BN", 74, 125), F("L-39 Albatros", 80, 125), F("Il-28 Raid", 57, 67),
};

// The B_IRREG period starts at 46 but the earliest row here starts at 65, so the years between
// have a bloc and no equipment. Rows end at either 82 or 125. After 82 the captured tanks, the
// BTR-152, the BM-21 and the heavier guns drop out together, and seven rows remain: the four
// Technicals, the two light rocket entries and the ZPU-1.
const FleetItem kPlo[] = {
    F("Captured T-34", 70, 82), F("Captured T-55", 76, 82), F("BTR-152", 70, 82), F("BM-21 Grad", 75, 82), F("Type 63 Rockets", 70, 125),
    F("Grad-P Tube", 70, 125), F("Technical DShK", 70, 125), F("Technical ZU-23", 75, 125), F("Technical SPG-9", 75, 125),
    F("Technical 107mm", 75, 125), F("M-46 130mm", 78, 82), F("Captured D-30", 80, 82), F("ZPU-1 14.5mm", 65, 125),
};

// Where a fourth string is given, the first string keeps the general name and the fourth carries
// the national one, as with Centurion Mk10 and "Tariq". Successive marks may overlap: both
// Centurion rows cover 70 to 75. The bloc change at 71 does not cut the fleet, since M47 and M48A2
// start before it and Khalid starts after it.
const FleetItem kJordan[] = {
    F("Centurion Mk3", 54, 75), FA("Centurion Mk10", 70, 105, "Tariq"), F("M47 Patton", 55, 70), F("M48A2 Patton", 64, 90),
    F("M60A1", 71, 125), F("M60A3 TTS", 80, 125), F("Khalid", 81, 125), FA("Challenger 1", 99, 118, "Al-Hussein"),
    F("Ferret Scout", 50, 100), F("Saladin", 60, 90), F("Saracen", 55, 90), F("M113 APC", 70, 125), F("M901 ITV", 82, 125),
    F("M109 SP How.", 70, 125), F("M110 SP How.", 75, 125), F("25pdr Gun", 46, 80), F("M101 105mm", 60, 110), F("M114 155mm", 60, 125),
    F("M42 Duster", 64, 90), F("M163 Vulcan", 80, 125), F("Gepard", 113, 125), F("40mm Bofors", 50, 90), F("Alouette III", 70, 100),
    F("AH-1F Cobra", 85, 125), F("UH-60 BlackHawk", 104, 125), FA("Vampire FB5", 55, 67, "Vampire FB9"), F("Hunter F6", 58, 75),
    F("F-5E Tiger II", 75, 110), FA("Mirage F1", 81, 106, "Mirage F1EJ"), F("F-16 Falcon", 97, 125),
};

// Rows from both suppliers run side by side after the bloc moves from B_US to B_SOV at 80. No row
// ends at 79: F-4 Phantom runs from 68 to 125 straight through the change, while the Soviet types
// begin at 80 or later, for example BTR-50P at 80 and T-55A at 81. Moving the bloc boundary
// therefore does not move any equipment, and these spans need their own edit.
const FleetItem kIran[] = {
    F("M4A3E8 Sherman", 50, 65), F("M24 Chaffee", 50, 70), FA("M47 Patton", 58, 125, "M47M"), F("M48A2 Patton", 62, 90), F("M60A1", 70, 125),
    F("Chieftain Mk5", 71, 125), F("FV101 Scorpion", 75, 110), F("T-55A", 81, 125), F("Type 59", 82, 125), F("Type 69-II", 84, 110),
    F("T-62", 82, 125), F("T-72S", 93, 125), F("Zulfiqar", 97, 125), F("M113 APC", 62, 125), F("BTR-50P", 80, 125), F("BTR-60PB", 80, 125),
    F("BMP-1", 81, 125), F("BMP-2", 93, 125), F("BRDM-2", 81, 125), F("M109 SP How.", 70, 125), F("M107 175mm SP", 70, 125),
    F("M110 SP How.", 72, 125), F("M101 105mm", 50, 125), F("M114 155mm", 52, 125), F("D-30 122mm", 82, 125), F("M-46 130mm", 80, 125),
    F("Type 63 107mm", 82, 125), F("BM-21 Grad", 82, 125), F("ZSU-23-4 Shilka", 82, 125), F("ZU-23-2", 80, 125), F("Oerlikon GDF", 72, 125),
    F("MIM-23 Hawk", 68, 125), F("9K330 Tor", 106, 125), F("Rapier FSA", 72, 90), F("40mm Bofors", 50, 90), F("AH-1J Internat.", 74, 125),
    FA("UH-1 Huey", 70, 125, "Bell 214A"), F("CH-47 Chinook", 71, 125), FA("Mi-8 Hip", 90, 125, "Mi-17"), F("F-84 Thunderjet", 57, 67),
    F("F-86F Sabre", 60, 70), F("F-5A Freedom", 65, 105), F("F-5E Tiger II", 74, 125), F("F-4 Phantom", 68, 125), F("Su-24 Fencer", 91, 125),
    F("Su-25 Frogfoot", 91, 125), F("O-1 Bird Dog", 60, 80),
};
// A weapon listed under two letters needs two rows, which is why MG3 appears once as 'L' and once
// as 'G' with the same span. The 'P' rows hand over without gap or overlap, SA-7 ending at 101 and
// Misagh starting at 102. The 'M' rows do overlap, with both available from 88.
const KitItem kIranKit[] = {
    K('R', "G3 Rifle", 71, 125, "G3"), K('L', "MG3 GPMG", 71, 125, "MG3"), K('G', "MG3 GPMG", 71, 125, "MG3"),
    K('M', "AT-3 Sagger", 81, 125, "Raad"), K('M', "Toophan", 88, 125, "Toophan"), K('P', "SA-7 Grail", 80, 101, "SA-7"),
    K('P', "Misagh-1", 102, 125, "Misagh"),
};

// One table serves several states, so types that would compete within one army overlap freely:
// Leclerc, the Abrams and Challenger 2 are all present from 101. The earliest start is 55,
// although the B_UK period begins at 46.
const FleetItem kGulfStates[] = {
    F("Ferret Scout", 55, 100), F("Saladin", 60, 100), F("Saracen", 55, 95), F("FV101 Scorpion", 72, 110), F("Centurion Mk10", 65, 90),
    F("Chieftain Mk5", 72, 90), F("Vickers Mk3", 79, 110), F("AMX-30", 76, 110), F("OF-40", 81, 110), F("Leclerc", 94, 125),
    FA("M-84", 89, 110, "M-84AB"), FA("M1A1 Abrams", 94, 125, "M1A2 Abrams"), F("Challenger 2", 101, 125), F("M60A3 TTS", 87, 125),
    F("BMP-3", 93, 125), F("Desert Warrior", 94, 125), F("AMX-10P", 78, 110), F("VAB", 78, 125), F("M113 APC", 80, 125),
    F("Piranha 6x6", 90, 125), F("Panhard AML-90", 70, 110), F("M109 SP How.", 85, 125), F("G6 Rhino", 90, 125), F("AMX Mk F3", 78, 100),
    F("25pdr Gun", 55, 80), F("L118 Light Gun", 80, 125), F("BM-30 Smerch", 95, 125), F("M270 MLRS", 92, 125), F("Rapier FSA", 75, 110),
    F("Crotale", 80, 110), F("MIM-23 Hawk", 75, 125), F("Oerlikon GDF", 75, 125), F("Gazelle HOT", 78, 125), F("Puma SA330", 72, 125),
    F("AH-64 Apache", 93, 125), F("UH-60 BlackHawk", 95, 125), F("Hunter FGA9", 68, 94), F("Strikemaster", 68, 100), F("Mirage 5", 75, 100),
    FA("Jaguar GR1", 77, 114, "Jaguar Intl"), F("Mirage 2000C", 89, 125), FA("F-16 Falcon", 104, 125, "F-16E Desert F."),
    F("Alpha Jet", 80, 125), F("BAe Hawk", 84, 125),
};
// The two rifles meet exactly, FAL to 90 and AUG from 91, so one 'R' row applies at any point from
// 60 onward. Fleet rows for this nation already start at 55, leaving 55 to 59 without a rifle row.
const KitItem kGulfKit[] = {
    K('R', "FN FAL", 60, 90, "FAL"), K('R', "Steyr AUG", 91, 125, "AUG"),
};

// Names are not unique in this table, because a type that leaves and returns needs one row per
// span. Mi-24V Hind covers 79 to 103 as "Mi-25" and 109 to 125 as "Mi-35M", with nothing from 104
// to 108; Su-25 Frogfoot is split the same way. The cut at 103 matches the end of the B_SOV
// period, and just four rows cross it: T-72M1, D-30, ZU-23-2 and Mi-8.
const FleetItem kIraq[] = {
    F("Centurion Mk3", 55, 70), F("M24 Chaffee", 55, 70), F("T-34-85", 59, 91), F("T-54", 60, 103), F("T-55A", 64, 103),
    F("Type 59", 82, 103), F("Type 69-II", 83, 103), F("T-62", 72, 103), F("T-72M1", 79, 125), F("M1A1 Abrams", 110, 125),
    F("T-90S", 118, 125), F("PT-76", 67, 103), F("BTR-152", 59, 91), F("BTR-50P", 62, 103), F("BTR-60PB", 68, 103), F("OT-64 SKOT", 66, 103),
    F("BMP-1", 74, 103), F("BMP-2", 85, 103), F("MT-LB", 80, 103), F("BRDM-2", 68, 103), F("EE-9 Cascavel", 80, 103),
    F("EE-11 Urutu", 80, 103), F("Panhard AML-90", 75, 103), F("M113 APC", 104, 125), F("BTR-80", 106, 125), F("M1117 ASV", 106, 125),
    F("2S1 Gvozdika", 78, 103), F("2S3 Akatsiya", 80, 103), F("AuF1 155mm", 83, 103), F("G5 155mm", 85, 103), F("M-30 122mm", 59, 103),
    F("D-30 122mm", 68, 125), F("M-46 130mm", 62, 103), F("D-20 152mm", 65, 103), F("BM-21 Grad", 68, 103), F("Astros II", 84, 103),
    F("M198 155mm", 104, 125), FA("M109 SP How.", 110, 125, "M109A5"), F("ZSU-57-2", 62, 103), F("ZSU-23-4 Shilka", 71, 103),
    F("2K12 Kub", 74, 103), F("9K33 Osa", 80, 103), F("9K31 Strela-1", 74, 103), F("Roland AMX-30", 81, 103), F("ZU-23-2", 62, 125),
    F("S-60 57mm", 59, 103), F("Mi-4 Hound", 60, 80), F("Mi-8 Hip", 67, 125), FA("Mi-24V Hind", 79, 103, "Mi-25"),
    FA("Mi-24V Hind", 109, 125, "Mi-35M"), F("Gazelle HOT", 79, 103), FA("Bo 105 PAH-1", 80, 103, "Bo 105 HOT"),
    FA("Sea Fury FB11", 53, 60, "Fury FB11"), F("Venom FB4", 54, 62), F("Hunter F6", 58, 80), F("MiG-17 Fresco", 59, 85),
    F("MiG-21MF", 70, 103), F("Su-7B Fitter", 68, 91), FA("Su-17M Fitter", 73, 103, "Su-20"), F("Su-22M4 Fitter", 84, 103),
    F("MiG-23BN", 74, 103), F("Su-25 Frogfoot", 86, 103), FA("Mirage F1", 81, 103, "Mirage F1EQ"), FA("Su-25 Frogfoot", 114, 125, "Su-25K"),
    F("F-16 Falcon", 115, 125), F("L-39 Albatros", 75, 103), F("Tu-16 Raid", 62, 91), F("Il-28 Raid", 59, 80),
};

// Only the three British wheeled types start before the B_SOV period opens at 70. Many later rows
// end at 111, the same value at which the four Technical rows begin, so in 111 itself both groups
// are present; from 112 the Technicals stand beside the rows that run to 125.
const FleetItem kLibya[] = {
    F("Ferret Scout", 55, 75), F("Saladin", 60, 80), F("Saracen", 60, 80), F("T-54", 70, 111), F("T-55A", 70, 125), F("T-62", 73, 125),
    F("T-72 Ural", 78, 125), F("BTR-50P", 70, 111), F("BTR-60PB", 70, 125), F("OT-64 SKOT", 72, 111), F("BMP-1", 76, 125),
    F("EE-9 Cascavel", 77, 125), F("EE-11 Urutu", 77, 125), F("M113 APC", 70, 111), F("BRDM-2", 70, 125), F("9P122 Malyutka", 72, 111),
    F("Palmaria", 82, 125), F("2S1 Gvozdika", 78, 125), F("2S3 Akatsiya", 80, 125), F("M-30 122mm", 70, 100), F("D-30 122mm", 70, 125),
    F("M-46 130mm", 70, 125), F("BM-21 Grad", 70, 125), F("RM-70", 80, 125), F("ZSU-23-4 Shilka", 73, 125), F("2K12 Kub", 74, 111),
    F("9K33 Osa", 80, 111), F("9K31 Strela-1", 74, 111), F("Crotale", 73, 111), F("ZU-23-2", 70, 125), F("S-60 57mm", 70, 111),
    F("Technical DShK", 111, 125), F("Technical ZU-23", 111, 125), F("Technical 107mm", 111, 125), F("Technical SPG-9", 111, 125),
    F("Mi-8 Hip", 72, 125), FA("Mi-24V Hind", 78, 125, "Mi-25"), F("Alouette III", 70, 100), F("Mirage 5", 70, 111),
    F("Mirage F1", 75, 111), F("MiG-21MF", 72, 111), F("MiG-23BN", 75, 111), F("Su-22M4 Fitter", 84, 125), F("J-21 Jastreb", 75, 111),
    F("L-39 Albatros", 78, 125),
};

// The single B_US period does not limit where equipment comes from: AMX-30, Tornado IDS and Astros
// II sit beside the American types. A bloc change is not needed to add a type from another
// supplier.
const FleetItem kSaudiArabia[] = {
    F("M24 Chaffee", 52, 75), F("M47 Patton", 57, 80), FA("AMX-30", 73, 110, "AMX-30S"), F("M60A1", 77, 125), F("M60A3 TTS", 80, 125),
    FA("M1A1 Abrams", 93, 125, "M1A2 Abrams"), F("M113 APC", 70, 125), F("AMX-10P", 75, 110), F("M2A2 Bradley", 89, 125), F("LAV-25", 90, 125),
    F("V-150 Commando", 71, 110), F("Panhard AML-90", 70, 110), F("M109 SP How.", 70, 125), F("AuF1 155mm", 83, 125), F("CAESAR", 110, 125),
    F("M101 105mm", 55, 100), F("M198 155mm", 82, 125), F("FH70 155mm", 83, 110), F("Astros II", 86, 125), F("M163 Vulcan", 78, 110),
    FA("Crotale", 80, 125, "Shahine"), F("MIM-23 Hawk", 68, 125), F("Oerlikon GDF", 80, 125), FA("UH-1 Huey", 70, 110, "AB 205"),
    F("AH-64 Apache", 93, 125), F("UH-60 BlackHawk", 90, 125), F("Strikemaster", 68, 97), F("F-86F Sabre", 57, 70),
    F("F-5E Tiger II", 74, 110), FA("F-15E Eagle", 92, 125, "F-15S Eagle"), F("Tornado IDS", 86, 125), FA("Eurofighter", 109, 125, "Typhoon"),
};
// FAL ends at 70 and G3 takes over at 71, together with the first 'G' row. Unlike the Iranian and
// Cypriot kits, this one lists MG3 under 'G' alone and has no 'L' row.
const KitItem kSaudiKit[] = {
    K('R', "FN FAL", 58, 70, "FAL"), K('R', "G3 Rifle", 71, 125, "G3"), K('G', "MG3 GPMG", 71, 125, "MG3"),
};

// Some spans are deliberately short, such as BM-21 from 85 to 95 and the Technicals from 75 to 90.
// Fixed-wing cover has a hole: Hunter F6 ends at 114 and A-29 Tucano starts at 117, so 115 and 116
// have helicopters only.
const FleetItem kLebanon[] = {
    F("AMX-13/75", 56, 100), F("Charioteer", 60, 85), F("M41 Bulldog", 60, 90), F("M48A5", 85, 125), F("AMX-VCI", 60, 90),
    F("M113 APC", 72, 125), F("Saladin", 60, 85), F("Panhard AML-90", 70, 110), F("M101 105mm", 60, 110), F("M114 155mm", 70, 110),
    F("M198 155mm", 83, 125), F("Mle 50 155mm", 60, 90), F("BM-21 Grad", 85, 95), F("ZU-23-2", 75, 125), F("Technical DShK", 75, 90),
    F("Technical ZU-23", 75, 90), F("Alouette III", 62, 100), F("UH-1 Huey", 84, 125), F("Gazelle HOT", 80, 125), F("Vampire FB5", 53, 70),
    F("Hunter F6", 58, 114), FA("Mirage IIIE", 68, 78, "Mirage IIIEL"), F("A-29 Tucano", 117, 125),
};

// Every span lies within 67 to 90, the nation's only bloc period, so nothing is fielded outside
// it. Extending a row past 90 would give equipment to a nation with no bloc at that point; later
// holdings belong in the separate Yemen table.
const FleetItem kSouthYemen[] = {
    F("Ferret Scout", 67, 72), F("Saladin", 67, 75), F("T-34-85", 69, 90), F("T-54", 70, 90), F("T-55A", 70, 90), F("T-62", 79, 90),
    F("BTR-40", 68, 85), F("BTR-152", 68, 90), F("BTR-60PB", 72, 90), F("BRDM-2", 70, 90), F("BMP-1", 80, 90), F("D-30 122mm", 72, 90),
    F("M-46 130mm", 70, 90), F("BM-21 Grad", 72, 90), F("ZSU-23-4 Shilka", 78, 90), F("ZU-23-2", 70, 90), F("Mi-8 Hip", 71, 90),
    F("Mi-24V Hind", 80, 90), F("MiG-17 Fresco", 69, 90), F("MiG-21MF", 72, 90), FA("Su-17M Fitter", 78, 90, "Su-22"), F("Il-28 Raid", 70, 85),
};

// The bloc period begins at 46 but the first rows begin at 62. Most of the air arm ends at 114,
// and Mi-24V follows at 115, so from 116 the Mi-8 is the one aircraft left, beside older armour,
// artillery and the two Technicals.
const FleetItem kYemen[] = {
    F("T-34-85", 62, 105), F("SU-100", 62, 90), F("T-54", 70, 110), F("T-55A", 72, 125), F("T-62", 79, 125), F("M60A1", 79, 115),
    F("BTR-40", 62, 90), F("BTR-152", 62, 100), F("BTR-60PB", 70, 115), F("M113 APC", 79, 115), F("BMP-1", 80, 115), F("BMP-2", 95, 115),
    F("BRDM-2", 70, 115), F("M-30 122mm", 62, 100), F("D-30 122mm", 72, 125), F("M-46 130mm", 70, 125), F("M101 105mm", 79, 100),
    F("BM-21 Grad", 72, 125), F("ZSU-23-4 Shilka", 78, 115), F("ZU-23-2", 65, 125), F("Technical DShK", 111, 125), F("Technical ZU-23", 111, 125),
    F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 80, 115), F("MiG-17 Fresco", 62, 90), F("MiG-21MF", 76, 114), F("F-5E Tiger II", 79, 114),
    F("Su-22M4 Fitter", 90, 114),
};

// The B_UK period from 60 to 63 has no equipment, as the first rows start at 64. From there to 79
// the T-34-85 and the 25pdr are the whole fleet. The Hind row stops at 123, short of the usual
// 125.
const FleetItem kCyprus[] = {
    F("T-34-85", 64, 95), F("AMX-30", 88, 110), F("T-80U", 96, 125), F("EE-9 Cascavel", 80, 125), F("EE-3 Jararaca", 80, 110),
    F("VAB", 82, 125), FA("Steyr 4K7FA", 80, 125, "Leonidas"), F("BMP-3", 95, 125), F("25pdr Gun", 64, 95), F("AMX Mk F3", 80, 125),
    F("BM-21 Grad", 80, 125), F("9K330 Tor", 107, 125), F("Oerlikon GDF", 80, 125), F("Gazelle HOT", 88, 125),
    FA("Mi-24V Hind", 102, 123, "Mi-35P"),
};
// The first rifle starts at 64 along with the first fleet rows, and G3 replaces it at 75 without a
// gap. MG3 again takes one row per letter.
const KitItem kCyprusKit[] = {
    K('R', "M1 Garand", 64, 74, "M1"), K('R', "G3 Rifle", 75, 125, "G3"), K('L', "MG3 GPMG", 75, 125, "MG3"),
    K('G', "MG3 GPMG", 75, 125, "MG3"), K('M', "Milan", 80, 125, "Milan"), K('P', "Mistral", 92, 125, "Mistral"),
};

// Captured equipment is named in two ways. "Captured T-34" is itself the first string, shared with
// the PLO table, whereas T-62, BM-21, Mi-8 and Su-22M4 keep their ordinary names and put the
// captured form in the fourth string. Those four all span 92 to 101.
const FleetItem kMujahideen[] = {
    F("Captured T-34", 80, 95), F("Captured T-55", 79, 125), FA("T-62", 92, 101, "Captured T-62"), F("Captured BMP-1", 80, 125),
    F("Captured BTR-60", 80, 125), F("Technical DShK", 92, 125), F("Technical ZU-23", 92, 125), F("Technical SPG-9", 92, 125),
    F("Technical 107mm", 92, 125), F("Type 63 Rockets", 80, 125), F("Grad-P Tube", 80, 125), F("ZPU-1 14.5mm", 79, 125),
    F("Captured D-30", 92, 125), FA("BM-21 Grad", 92, 101, "Captured BM-21"), FA("Mi-8 Hip", 92, 101, "Captured Mi-8"),
    FA("Su-22M4 Fitter", 92, 101, "Captured Su-22"),
};

// Four bloc periods apply, the most of any nation here. Many Soviet types end at 101, one before
// the B_SOV period closes at 102, and most later ones end at 121 with the B_US period. At 122 six
// rows are left: D-30, Mi-8, HMMWV, M1117 and the two Technicals that start there.
const FleetItem kAfghanistan[] = {
    F("T-34-85", 55, 92), F("T-54", 60, 101), F("T-55A", 64, 105), F("T-62", 80, 101), F("PT-76", 65, 95), F("BTR-40", 57, 90),
    F("BTR-152", 57, 95), F("BTR-50P", 62, 90), F("BTR-60PB", 70, 101), F("BTR-70", 80, 101), F("BMP-1", 79, 101), F("BMP-2", 82, 101),
    F("BRDM-2", 70, 101), F("M-30 122mm", 57, 95), F("D-30 122mm", 70, 125), F("M-46 130mm", 70, 101), F("BM-21 Grad", 75, 101),
    F("ZSU-23-4 Shilka", 80, 95), F("ZU-23-2", 65, 121), F("Mi-4 Hound", 60, 80), F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 79, 121),
    F("Il-28 Raid", 57, 90), F("MiG-17 Fresco", 57, 90), F("Su-7B Fitter", 69, 92), FA("Su-17M Fitter", 79, 101, "Su-22"),
    F("MiG-21MF", 75, 92), F("HMMWV", 105, 125), F("M113 APC", 110, 121), F("M1117 ASV", 111, 125), F("UH-60 BlackHawk", 117, 121),
    FA("MD 500 Defender", 111, 121, "MD 530F"), F("A-29 Tucano", 116, 121), F("Technical DShK", 122, 125), F("Technical ZU-23", 122, 125),
};
// clang-format on

// clang-format off
const NationSpec kMideast[] = {
    {1, "Egypt", 2, 0, 0, {P(B_UK, 46, 55), P(B_SOV, 56, 125)}, 2, B_BLOCS, TABLE(kEgypt), TABLE(kEgyptKit)},
    {3, "Syria", 2, 0, 0, {P(B_FRA, 46, 55), P(B_SOV, 56, 125)}, 2, B_BLOCS, TABLE(kSyria), NONE},
    {8, "PLO", 2, 0, 0, {P(B_IRREG, 46, 125)}, 1, B_BLOCS, TABLE(kPlo), NONE},
    {9, "Jordan", 2, 0, 0, {P(B_UK, 46, 70), P(B_US, 71, 125)}, 2, B_BLOCS, TABLE(kJordan), NONE},
    {10, "Iran", 2, 0, 0, {P(B_US, 46, 79), P(B_SOV, 80, 125)}, 2, B_BLOCS, TABLE(kIran), TABLE(kIranKit)},
    {16, "Gulf States", 2, 0, 0, {P(B_UK, 46, 75), P(B_US, 76, 125)}, 2, B_BLOCS, TABLE(kGulfStates), TABLE(kGulfKit)},
    {17, "Iraq", 2, 0, 0, {P(B_UK, 46, 58), P(B_SOV, 59, 103), P(B_US, 104, 125)}, 3, B_BLOCS, TABLE(kIraq), NONE},
    {22, "Mujahideen", 2, 0, 0, {P(B_IRREG, 46, 125)}, 1, B_BLOCS, TABLE(kMujahideen), NONE},
    {26, "Afghanistan", 2, 0, 0, {P(B_UK, 46, 55), P(B_SOV, 56, 102), P(B_US, 103, 121), P(B_IRREG, 122, 125)}, 4, B_BLOCS, TABLE(kAfghanistan), NONE},
    {40, "Libya", 2, 0, 0, {P(B_UK, 46, 69), P(B_SOV, 70, 125)}, 2, B_BLOCS, TABLE(kLibya), NONE},
    {47, "Cyprus", 0, 0, 0, {P(B_UK, 60, 63), P(B_US, 64, 125)}, 2, B_BLOCS, TABLE(kCyprus), TABLE(kCyprusKit)},
    {64, "Saudi Arabia", 2, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kSaudiArabia), TABLE(kSaudiKit)},
    {68, "Lebanon", 2, 0, 0, {P(B_FRA, 46, 79), P(B_US, 80, 125)}, 2, B_BLOCS, TABLE(kLebanon), NONE},
    {76, "South Yemen", 2, 0, 0, {P(B_SOV, 67, 90)}, 1, B_BLOCS, TABLE(kSouthYemen), NONE},
    {77, "Yemen", 2, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kYemen), NONE},
};
// clang-format on

} // namespace

// This is the one function with a name visible outside the file; the tables sit in the unnamed
// namespace. A new table therefore has no effect until a kMideast row refers to it.
NationList GetMideastNations() {
    // In each kMideast row the number after the period list must match the periods written, such
    // as 3 for Iraq and 4 for Afghanistan. Periods follow one another without gaps, and the
    // leading numbers are unique and ascending, though not consecutive. NONE fills the last place
    // where a nation has no kit table.
    return NATIONS(kMideast);
}
