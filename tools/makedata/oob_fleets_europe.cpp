// The western European nations, Canada, Australia and the United Nations forces.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kBelgium[] = {
    F("M4A3E8 Sherman", 47, 60), F("Centurion Mk3", 52, 64), F("M47 Patton", 53, 75), F("M24 Chaffee", 50, 59),
    FA("Leopard 1A1", 68, 95, "Leopard 1BE"), FA("Leopard 1A5", 96, 114, "Leopard 1A5BE"), F("FV101 Scorpion", 73, 104),
    F("FV107 Scimitar", 73, 104), FA("Kanonenjagdpz.", 75, 90, "JPK 90"), F("M8 Greyhound", 46, 58), F("M3 Halftrack", 46, 65),
    F("M75 APC", 53, 80), FA("M113 APC", 61, 110, "M113A1-B"), F("AIFV-B-C25", 82, 110), F("Piranha III", 108, 125),
    F("Pandur", 106, 125), FA("M109 SP How.", 65, 110, "M109A2"), F("M101 105mm", 50, 95), F("M114 155mm", 50, 85),
    F("Gepard", 77, 94), F("40mm Bofors", 50, 80), F("MIM-23 Hawk", 63, 92), FA("Alouette II", 58, 90, nullptr),
    F("A109 Hirundo", 92, 125), F("NH90 TTH", 113, 125), F("F-84 Thunderjet", 52, 60), FA("F-84F (Lw)", 55, 70, "F-84F"),
    FA("F-104G (Lw)", 63, 83, "F-104G"), FA("Mirage 5", 70, 93, "Mirage 5BA"), FA("F-16 Falcon", 79, 125, "F-16AM"),
};
// Years are counted from 1900, as the United Nations table shows by giving 50 to 53 for Korea.
// Under 'R' the rows follow one another without a shared year: FAL to 89, FNC from 90 to 110, SCAR
// from 111. Under 'M' ENTAC and Milan overlap from 76 to 79. MAG leaves 'L' after 90 when Minimi
// arrives, but stays under 'G' to 125.
const KitItem kBelgiumKit[] = {
    K('R', "FN FAL", 56, 89, "FAL"), K('R', "FN FNC", 90, 110, "FNC"), K('R', "FN SCAR-L", 111, 125, "SCAR"),
    K('L', "MAG GPMG", 58, 90, "MAG"), K('L', "FN Minimi", 91, 125, "Minimi"), K('G', "MAG GPMG", 58, 125, "MAG"),
    K('M', "ENTAC", 62, 79, "ENTAC"), K('M', "Milan", 76, 90, "Milan"), K('M', "Milan 2", 91, 114, "Milan2"),
    K('M', "Spike-LR", 115, 125, "Spike"), K('P', "Mistral", 95, 125, "Mistral"),
};

// Leopard 2A6 ends at 111 and no tank follows it, so 112 to 125 has none, while CV9035 carries on
// to 125. The first string must keep its exact spelling, suffix included: "F-104G (Lw)" is also
// used in the Belgian, Turkish and Danish tables, and the plain name F-104G is supplied as the
// fourth argument.
const FleetItem kNetherlands[] = {
    F("M4A3E8 Sherman", 46, 58), FA("Centurion Mk3", 52, 83, "Centurion Mk5"), FA("AMX-13/75", 55, 83, "AMX-13"),
    FA("Leopard 1A1", 69, 91, "Leopard 1V"), FA("Leopard 2", 81, 100, "Leopard 2NL"), FA("Leopard 2A6", 101, 111, "Leopard 2A6NL"),
    F("M8 Greyhound", 46, 58), F("M3 Halftrack", 46, 65), F("YP-408", 64, 90), FA("M113 C&R Lynx", 66, 90, "M113 C&V"),
    F("M113 APC", 63, 100), F("YPR-765", 77, 112), F("CV9035", 108, 125), F("Fennek", 104, 125), F("Boxer", 113, 125),
    F("M109 SP How.", 68, 100), F("PzH 2000", 104, 125), F("M101 105mm", 46, 95), F("M114 155mm", 50, 95),
    FA("Gepard", 77, 106, "PRTL"), F("40mm Bofors", 46, 80), F("MIM-23 Hawk", 63, 100), F("Alouette III", 64, 104),
    F("AH-64 Apache", 98, 125), F("Chinook HC1", 95, 125), F("F-84 Thunderjet", 51, 60), F("Hunter F6", 56, 68),
    FA("F-104G (Lw)", 62, 84, "F-104G"), FA("F-5A Freedom", 69, 91, "NF-5A"), FA("F-16 Falcon", 79, 124, "F-16AM"),
    FA("F-35A Lightning", 119, 125, nullptr),
};
// Spike-LR is labelled Gil here and Spike in kBelgiumKit, so the label belongs to the nation and
// the longer name to the weapon. It starts at 101, the year after both Dragon and TOW end. 'R' and
// 'L' change at different times, FAL to C7 at 94 and MAG to Minimi at 91.
const KitItem kNetherlandsKit[] = {
    K('R', "FN FAL", 61, 93, "FAL"), K('R', "C7 Rifle", 94, 125, "C7"), K('L', "MAG GPMG", 61, 90, "MAG"),
    K('L', "FN Minimi", 91, 125, "Minimi"), K('G', "MAG GPMG", 61, 125, "MAG"), K('A', "M72 LAW", 70, 125, "LAW"),
    K('M', "M47 Dragon", 78, 100, "Dragon"), K('M', "BGM-71 TOW", 78, 100, "TOW"), K('M', "Spike-LR", 101, 125, "Gil"),
    K('P', "FIM-92 Stinger", 82, 125, "Stinger"),
};

// Replacements overlap while both types serve: Leopard 1A1 and Leopard 2A4 from 101 to 110, F-16
// and F-35A from 117 to 121. NM-142 is the local name for the M901 ITV row. The fighter rows join
// up from 51 to 125 without an empty year, so moving the end of one may open a gap.
const FleetItem kNorway[] = {
    F("M24 Chaffee", 50, 75), F("M4A3E8 Sherman", 51, 70), F("M48A2 Patton", 60, 93), FA("Leopard 1A1", 70, 110, "Leopard 1A1NO"),
    FA("Leopard 2A4", 101, 125, "Leopard 2A4NO"), F("M8 Greyhound", 46, 58), F("M3 Halftrack", 46, 65), F("M113 APC", 64, 125),
    FA("M901 ITV", 85, 110, "NM-142"), F("CV9030", 94, 125), F("Bv 206", 82, 125), F("M109 SP How.", 69, 125),
    F("M101 105mm", 46, 95), F("M114 155mm", 50, 95), F("K9 Thunder", 119, 125), F("40mm Bofors", 46, 90),
    FA("UH-1 Huey", 63, 90, "UH-1B Huey"), F("NH90 TTH", 111, 125), F("F-84 Thunderjet", 51, 61), F("F-86F Sabre", 57, 67),
    F("F-5A Freedom", 66, 100), FA("F-16 Falcon", 80, 121, "F-16AM"), F("F-35A Lightning", 117, 125),
};
// AG-3 and both MG3 rows start at 67, the year after M1 Garand ends. MG3 is entered under 'L' and
// under 'G' with the same years, so a change of date needs both rows. TOW and Javelin overlap from
// 106 to 110.
const KitItem kNorwayKit[] = {
    K('R', "M1 Garand", 46, 66, "M1"),
    K('R', "AG-3 Rifle", 67, 109, "AG-3"), K('R', "HK416 Rifle", 110, 125, "HK416"), K('L', "MG3 GPMG", 67, 125, "MG3"),
    K('G', "MG3 GPMG", 67, 125, "MG3"), K('A', "Carl Gustaf M2", 64, 125, "84mm"), K('M', "BGM-71 TOW", 75, 110, "TOW"),
    K('M', "FGM-148 Javelin", 106, 125, "Javelin"), K('P', "RBS 70", 80, 125, "RBS70"),
};

// Many rows pair a common type with its Canadian designation, such as F-104G (Lw) with CF-104.
// Three related wheeled vehicles have separate rows: Piranha 6x6 as AVGP Grizzly from 77, LAV-25
// as LAV Coyote from 96, and LAV III under its own name from 99. All three are listed from 99 to
// 105.
const FleetItem kCanada[] = {
    F("M4A3E8 Sherman", 46, 53), FA("Centurion Mk3", 52, 78, "Centurion Mk5"), FA("Leopard 1A1", 78, 117, "Leopard C1"),
    FA("Leopard 2A4", 107, 125, "Leopard 2A4M"), FA("Leopard 2A6", 107, 125, "Leopard 2A6M"), F("Ferret Scout", 52, 80),
    F("M113 C&R Lynx", 68, 93), F("M3 Halftrack", 46, 58), F("M113 APC", 63, 110), FA("Piranha 6x6", 77, 105, "AVGP Grizzly"),
    F("LAV III", 99, 125), FA("LAV-25", 96, 120, "LAV Coyote"), F("M109 SP How.", 68, 105), FA("M101 105mm", 46, 110, "C1 105mm"),
    FA("5.5in Gun", 46, 70, nullptr), F("M777 155mm", 105, 125), F("M113 ADATS", 89, 112), F("40mm Bofors", 46, 70),
    FA("OH-58A Kiowa", 71, 96, "CH-136 Kiowa"), FA("UH-1 Huey", 68, 125, "CH-146 Griffon"), FA("CH-47 Chinook", 74, 125, "CH-147 Chinook"),
    FA("Vampire FB5", 48, 56, "Vampire"), F("F-86F Sabre", 51, 70), FA("F-104G (Lw)", 62, 86, "CF-104"),
    FA("F-5A Freedom", 68, 95, "CF-5"), FA("F/A-18 Hornet", 82, 125, "CF-18 Hornet"), F("Auster AOP", 46, 60),
};
// "C1A1 Rifle" appears twice: under 'R' with the label C1, and under 'L' from 61 to 84 with the
// label C2, where it fills the years between Bren and C9. The label Javelin is also used twice,
// for two different weapons: Javelin SAM under 'P' to 100 and FGM-148 Javelin under 'M' from 107.
// The full first string and the letter keep them apart.
const KitItem kCanadaKit[] = {
    K('R', "C1A1 Rifle", 55, 84, "C1"), K('R', "C7 Rifle", 85, 125, "C7"), K('L', "Bren LMG", 46, 60, "Bren"),
    K('L', "C1A1 Rifle", 61, 84, "C2"), K('L', "C9 LMG", 85, 125, "C9"), K('G', "C6 GPMG", 82, 125, "C6"),
    K('M', "BGM-71 TOW", 75, 110, "TOW"), K('M', "Eryx", 93, 113, "Eryx"), K('M', "FGM-148 Javelin", 107, 125, "Javelin"),
    K('P', "Javelin SAM", 85, 100, "Javelin"),
};

// The periods in kEurope are B_UK to 50 and B_US from 51, yet the table also lists eastern types
// from 91 on, such as BMP-1 and RM-70, and 9K330 Tor from 99. Their local names include BMP-1A1
// Ost and Tor-M1. Four tanks run on to 110 or later beside Leopard 1A1, which starts at 83: M47,
// M48A5, M60A3 and, from 105, Leopard 2A4.
const FleetItem kGreece[] = {
    F("M24 Chaffee", 50, 70), F("M47 Patton", 58, 110), FA("M48A5", 78, 110, "M48A5 MOLF"), FA("M60A3 TTS", 90, 110, nullptr),
    FA("AMX-30", 70, 105, nullptr), FA("Leopard 1A1", 83, 125, "Leopard 1A4GR"), F("Leopard 2A4", 105, 125),
    FA("Leopard 2A6", 107, 125, "Leopard 2A6 HEL"), F("M8 Greyhound", 46, 65), F("M3 Halftrack", 48, 70), F("M113 APC", 63, 125),
    FA("Steyr 4K7FA", 82, 115, "Leonidas"), FA("BMP-1", 91, 115, "BMP-1A1 Ost"), F("M109 SP How.", 68, 125), F("M110 SP How.", 70, 125),
    F("M101 105mm", 48, 110), F("M114 155mm", 50, 110), F("M270 MLRS", 93, 125), F("RM-70", 91, 115), F("40mm Bofors", 48, 90),
    FA("9K330 Tor", 99, 125, "Tor-M1"), FA("Crotale", 89, 125, nullptr), F("MIM-23 Hawk", 63, 110),
    F("UH-1 Huey", 70, 125), FA("AH-64 Apache", 95, 125, "AH-64A Apache"), F("CH-47 Chinook", 80, 125), F("F-84 Thunderjet", 52, 60),
    F("F-86F Sabre", 54, 70), F("F-5A Freedom", 65, 105), FA("A-7 Corsair II", 75, 114, "A-7H Corsair"),
    F("F-4 Phantom", 74, 125), FA("Mirage 2000C", 88, 125, "Mirage 2000EG"), FA("F-16 Falcon", 89, 125, nullptr),
};
// G3 and MG3 start at 66, so the years from 46 to 65 have no entry here. New missiles join the
// older ones and do not replace them: Milan from 75, TOW from 80 and Kornet from 108 all run to
// 125, which gives three 'M' rows from 108.
const KitItem kGreeceKit[] = {
    K('R', "G3 Rifle", 66, 125, "G3"), K('L', "MG3 GPMG", 66, 125, "MG3"), K('G', "MG3 GPMG", 66, 125, "MG3"),
    K('M', "Milan", 75, 125, "Milan"), K('M', "BGM-71 TOW", 80, 125, "TOW"), K('M', "9M133 Kornet", 108, 125, "Kornet"),
    K('P', "FIM-92 Stinger", 88, 125, "Stinger"),
};

// The two M48 rows are separate types with separate years: M48A2 Patton to 85, and M48A5, known
// locally as M48A5T2, from 83. The three M60 rows start at 80, 92 and 109 and all run to 125, so
// upgraded tanks are listed beside the older ones. National types such as T-155 Firtina use their
// own name as the first string and need no fourth argument.
const FleetItem kTurkey[] = {
    F("M4A3E8 Sherman", 50, 70), F("M47 Patton", 55, 100), F("M48A2 Patton", 60, 85), FA("M48A5", 83, 125, "M48A5T2"), F("M60A1", 80, 125),
    F("M60A3 TTS", 92, 125), F("M60T Sabra", 109, 125), FA("Leopard 1A1", 82, 125, "Leopard 1T"), F("Leopard 2A4", 106, 125),
    F("M24 Chaffee", 50, 70), F("M8 Greyhound", 50, 70), F("M3 Halftrack", 50, 70), F("M113 APC", 65, 125), F("ACV-15", 92, 125),
    F("Otokar Cobra", 97, 125), F("Kirpi MRAP", 110, 125), F("M109 SP How.", 68, 125), F("M110 SP How.", 75, 125),
    F("T-155 Firtina", 104, 125), F("M101 105mm", 50, 110), F("M114 155mm", 50, 110), F("T-122 Sakarya", 95, 125),
    F("M42 Duster", 60, 100), F("40mm Bofors", 50, 100), F("UH-1 Huey", 70, 125), FA("AH-1W Cobra", 93, 125, "AH-1W Cobra"),
    F("T129 ATAK", 114, 125), FA("UH-60 BlackHawk", 93, 125, "S-70A"), F("F-84 Thunderjet", 52, 60), F("F-86F Sabre", 54, 70),
    F("F-100D", 58, 84), FA("F-104G (Lw)", 63, 94, "F-104G"), F("F-5A Freedom", 65, 100), F("F-4 Phantom", 74, 125),
    FA("F-16 Falcon", 87, 125, nullptr),
};
// G3 ends at 113 and MPT-76 starts at 114. Milan ends at 120, so 'M' has three rows from 110, when
// Kornet begins, to 120, and two after that. MG3 has the same years under 'L' and 'G'.
const KitItem kTurkeyKit[] = {
    K('R', "G3 Rifle", 67, 113, "G3"), K('R', "MPT-76 Rifle", 114, 125, "MPT76"), K('L', "MG3 GPMG", 67, 125, "MG3"),
    K('G', "MG3 GPMG", 67, 125, "MG3"), K('M', "Milan", 76, 120, "Milan"), K('M', "BGM-71 TOW", 80, 125, "TOW"),
    K('M', "9M133 Kornet", 110, 125, "Kornet"), K('P', "FIM-92 Stinger", 90, 125, "Stinger"),
};

// The nation's period starts at 46, but the earliest rows here start at 52, with M3 Halftrack and
// the guns, and the tanks follow at 54. AMX-30 stays until 108 and so overlaps both Leopard rows,
// 2A4 from 95 and 2A6, named Leopardo 2E, from 103. Eurofighter is the common first string and
// Typhoon the name given for it.
const FleetItem kSpain[] = {
    F("M24 Chaffee", 54, 70), F("M47 Patton", 54, 90), FA("M48A5", 80, 100, "M48A5E"), FA("M60A1", 87, 100, nullptr),
    FA("AMX-30", 70, 108, "AMX-30E"), FA("Leopard 2A4", 95, 125, nullptr), FA("Leopard 2A6", 103, 125, "Leopardo 2E"),
    F("M41 Bulldog", 58, 90), F("M8 Greyhound", 54, 70), F("M3 Halftrack", 52, 70), F("M113 APC", 64, 125), F("BMR-600", 79, 125),
    F("VEC-M1", 80, 125), F("Pizarro", 98, 125), F("M109 SP How.", 66, 125), F("M110 SP How.", 72, 100), F("M101 105mm", 52, 100),
    F("M114 155mm", 52, 100), F("SIAC 155/52", 111, 125), F("Teruel MRL", 84, 110), F("Roland AMX-30", 89, 125), F("40mm Bofors", 52, 100),
    F("MIM-23 Hawk", 65, 125), F("UH-1 Huey", 66, 125), FA("Bo 105 PAH-1", 80, 125, "Bo 105 ATH"), F("Tigre HAD-E", 108, 125),
    F("CH-47 Chinook", 73, 125), FA("F-86F Sabre", 55, 72, nullptr), FA("F-4 Phantom", 71, 90, "F-4C Phantom"),
    FA("Mirage F1", 75, 113, "Mirage F1CE"), FA("F/A-18 Hornet", 86, 125, "EF-18 Hornet"), FA("AV-8B Harrier", 87, 125, nullptr),
    FA("Eurofighter", 118, 125, "Typhoon"),
};
// Rifle and light weapon change together: CETME and the 'L' row of MG3 end at 99, G36 and Minimi
// start at 100. The 'G' row of MG3 goes on to 125, so the two MG3 rows must not be merged or given
// the same years. M136 AT4 is labelled C90 here but AT4 in kSwedenKit.
const KitItem kSpainKit[] = {
    K('R', "CETME Rifle", 58, 99, "CETME"), K('R', "G36 Rifle", 100, 125, "G36E"), K('L', "MG3 GPMG", 58, 99, "MG3"),
    K('L', "FN Minimi", 100, 125, "Minimi"), K('G', "MG3 GPMG", 58, 125, "MG3"), K('A', "M72 LAW", 70, 88, "LAW"),
    K('A', "M136 AT4", 89, 125, "C90"), K('M', "Milan", 75, 110, "Milan"), K('M', "BGM-71 TOW", 80, 110, "TOW"),
    K('M', "Spike-LR", 108, 125, "Spike"), K('P', "Mistral", 91, 125, "Mistral"),
};

// Three tanks share the years 95 to 100: Leopard 1A1, Leopard 1A5 and C1 Ariete. After 110 Ariete
// is the one left. The first string may be an earlier variant than the local name, as with F-104G
// (Lw) given as F-104S. Lince LMV and Fiat G.91R need no local name here, whereas kAlbania and
// kPortugal each give one for the same first string.
const FleetItem kItaly[] = {
    F("M4A3E8 Sherman", 46, 60), F("M26 Pershing", 52, 60), F("M47 Patton", 53, 87), FA("M60A1", 65, 95, nullptr),
    FA("Leopard 1A1", 71, 100, "Leopard 1A2"), FA("Leopard 1A5", 95, 110, "Leopard 1A5IT"), F("C1 Ariete", 95, 125),
    F("M24 Chaffee", 48, 65), F("M8 Greyhound", 46, 65), F("B1 Centauro", 91, 125), F("M3 Halftrack", 46, 65), F("M113 APC", 64, 110),
    F("VCC-1 Camillino", 75, 110), F("Fiat 6614", 72, 100), F("Dardo", 102, 125), F("Freccia", 109, 125), F("Lince LMV", 106, 125),
    FA("M109 SP How.", 69, 125, "M109L"), F("M101 105mm", 46, 90), F("OTO Mod 56", 57, 125), F("M114 155mm", 50, 95),
    F("FH70 155mm", 78, 125), F("PzH 2000", 106, 125), F("M270 MLRS", 90, 125), F("M42 Duster", 56, 90), F("40mm Bofors", 46, 90),
    F("MIM-23 Hawk", 64, 110), FA("UH-1 Huey", 62, 110, "AB 205"), F("A129 Mangusta", 90, 125), F("CH-47 Chinook", 73, 125),
    F("NH90 TTH", 107, 125), F("F-84 Thunderjet", 51, 60), F("F-86F Sabre", 56, 70), F("Fiat G.91R", 58, 91),
    FA("F-104G (Lw)", 63, 104, "F-104S"), FA("Tornado IDS", 82, 125, nullptr), F("AMX Ghibli", 89, 125), F("AV-8B Harrier", 91, 125),
    FA("F-35A Lightning", 116, 125, nullptr),
};
// Under 'R', 'L' and 'G' the rows cover 46 to 125 without a gap. All three letters change at the
// same point: the wartime American weapons end at 58, and BM59 and MG 42/59 start at 59. Keep each
// pair of years adjoining when one is moved. MG 42/59 leaves 'L' after 99 but stays under 'G' to
// 125.
const KitItem kItalyKit[] = {
    K('R', "M1 Garand", 46, 58, "M1"), K('R', "BM59 Rifle", 59, 91, "BM59"), K('R', "AR70/90 Rifle", 92, 125, "AR90"),
    K('L', "BAR M1918A2", 46, 58, "BAR"), K('L', "MG 42/59", 59, 99, "MG42/59"), K('L', "FN Minimi", 100, 125, "Minimi"),
    K('G', "M1919A6 MG", 46, 58, "M1919"), K('G', "MG 42/59", 59, 125, "MG42/59"), K('A', "Panzerfaust 3", 92, 125, "PzF3"),
    K('M', "Cobra 2000", 62, 75, "Cobra"), K('M', "Milan", 76, 110, "Milan"), K('M', "BGM-71 TOW", 79, 110, "TOW"),
    K('M', "Spike-LR", 109, 125, "Spike"), K('P', "FIM-92 Stinger", 85, 125, "Stinger"),
};

// Leopard 1A1, 2A4 and 2A5 all include the year 104, where the first two end and the third begins.
// "Hkp 9 TOW" is the spelling kSweden uses for its own helicopter; here the same string carries
// the local name AS550 Fennec. Hunter F6 is likewise given as Hunter F51.
const FleetItem kDenmark[] = {
    FA("Centurion Mk3", 51, 100, "Centurion Mk5"), F("M41 Bulldog", 53, 98), FA("M24 Chaffee", 51, 70, nullptr),
    FA("Leopard 1A1", 76, 104, "Leopard 1A3DK"), F("Leopard 2A4", 98, 104), FA("Leopard 2A5", 104, 125, "Leopard 2A5DK"),
    F("M8 Greyhound", 46, 60), F("M3 Halftrack", 46, 65), F("M113 APC", 62, 125), F("CV9035", 107, 125), F("Piranha III", 103, 125),
    F("Mowag Eagle", 95, 125), F("M109 SP How.", 65, 120), F("M101 105mm", 46, 100), F("M114 155mm", 50, 100), F("40mm Bofors", 46, 100),
    F("MIM-23 Hawk", 65, 105), FA("Hkp 9 TOW", 90, 105, "AS550 Fennec"), FA("F-84 Thunderjet", 51, 60, nullptr), FA("Hunter F6", 56, 74, "Hunter F51"),
    F("F-100D", 59, 82), FA("F-16 Falcon", 80, 125, nullptr), F("F-35A Lightning", 123, 125),
};
// Labels follow Danish usage while the first strings stay common: C7 Rifle is labelled M/95 here
// and C7 in the Dutch and Canadian kits, and MG 42/59 is labelled MG62 instead of MG42/59 as in
// kItalyKit. The rifles adjoin at 74 and 75 and again at 95 and 96.
const KitItem kDenmarkKit[] = {
    K('R', "M1 Garand", 46, 74, "M1"), K('R', "G3 Rifle", 75, 95, "G3"), K('R', "C7 Rifle", 96, 125, "M/95"),
    K('L', "MG 42/59", 62, 125, "MG62"), K('G', "MG 42/59", 62, 125, "MG62"), K('M', "BGM-71 TOW", 76, 120, "TOW"),
    K('M', "FGM-148 Javelin", 110, 125, "Javelin"), K('P', "FIM-92 Stinger", 90, 125, "Stinger"),
};

// No row starts before 56, the year set in the nation's kEurope row both by itself and as the
// start of its first period. M60A1 carries the local name M60A3 for its whole span, 68 to 105,
// since a row holds one name. Leopard 2A4 overlaps it from 97.
const FleetItem kAustria[] = {
    F("M24 Chaffee", 56, 70), F("M47 Patton", 57, 80), FA("M60A1", 68, 105, "M60A3"), F("Leopard 2A4", 97, 125), F("SK-105", 71, 125),
    F("M8 Greyhound", 56, 70), F("M3 Halftrack", 56, 65), F("Saurer 4K4F", 61, 110), F("Pandur", 96, 125), F("Ulan", 102, 125),
    F("Pinzgauer", 71, 125), F("M109 SP How.", 69, 125), F("M101 105mm", 56, 100), F("M114 155mm", 56, 100), F("40mm Bofors", 56, 100),
    F("Oerlikon GDF", 79, 125), F("Alouette III", 67, 125), FA("OH-58A Kiowa", 76, 125, "OH-58B Kiowa"),
    FA("UH-1 Huey", 63, 125, "AB 212"), F("UH-60 BlackHawk", 102, 125), F("Saab 105", 70, 120),
};

// StG58 gives way to StG77 between 76 and 77, the same point at which the nation's periods pass
// from B_US to B_GER. If one date moves, check the other. The first rifle row starts at 58, two
// years after the fleet. MG74 is listed under both 'L' and 'G'.
const KitItem kAustriaKit[] = {
    K('R', "FN FAL", 58, 76, "StG58"), K('R', "Steyr AUG", 77, 125, "StG77"), K('L', "MG 74 GPMG", 74, 125, "MG74"),
    K('G', "MG 74 GPMG", 74, 125, "MG74"), K('A', "Carl Gustaf M2", 66, 125, "PAR66"), K('M', "RBS 56 Bill", 89, 125, "Bill"),
    K('P', "Mistral", 93, 125, "Mistral"),
};

// Foreign types carry Swiss names, such as Leopard 2A4 as Pz 87, while Pz 61 and Pz 68 are first
// strings themselves. The base variant matters too: the Hunter row here is FGA9, given as Hunter
// F58, but kDenmark builds its Hunter F51 on F6. The two are separate first strings and cannot be
// swapped.
const FleetItem kSwitzerland[] = {
    FA("Centurion Mk3", 55, 90, "Pz 55"), FA("AMX-13/75", 52, 80, "Lt Pz 51"), F("Pz 61", 65, 94), F("Pz 68", 71, 103),
    FA("Leopard 2A4", 87, 125, "Pz 87"), FA("M113 APC", 64, 115, "Spz 63"), FA("Piranha 6x6", 93, 125, "Radspz 93"),
    FA("CV9030", 102, 125, "Spz 2000"), F("Mowag Eagle", 95, 125), FA("M109 SP How.", 68, 125, "Pz Hb 66/74"),
    FA("Dana vz.77", 124, 125, nullptr), F("Oerlikon GDF", 63, 125), F("40mm Bofors", 46, 90),
    F("Alouette III", 64, 110), FA("Puma SA330", 87, 125, "Super Puma"), FA("Vampire FB5", 46, 90, "Vampire FB6"),
    FA("Venom FB4", 53, 83, "Venom FB50"), FA("Hunter FGA9", 58, 94, "Hunter F58"), FA("Mirage IIIE", 67, 103, "Mirage IIIS"),
    FA("F-5E Tiger II", 78, 125, nullptr), FA("F/A-18 Hornet", 96, 125, nullptr),
};
// Rows are not grouped by letter, so read the whole table before changing a date: the 'R' rows
// stand first, fourth and fifth. They adjoin, with K31 to 56, Stgw 57 from 57 to 89 and Stgw 90
// from 90. Under 'L', Lmg 25 and MG 51 overlap from 51 to 57. Rak Rohr 58 ends at 90 and
// Panzerfaust 3 starts at 91.
const KitItem kSwissKit[] = {
    K('R', "K31 Carbine", 46, 56, "K31"), K('L', "Lmg 25", 46, 57, "Lmg25"), K('A', "Rak Rohr 58", 58, 90, "RakRohr"),
    K('R', "Stgw 57 Rifle", 57, 89, "Stg57"), K('R', "Stgw 90 Rifle", 90, 125, "Stg90"), K('L', "MG 51 GPMG", 51, 125, "MG51"),
    K('G', "MG 51 GPMG", 51, 125, "MG51"), K('A', "Panzerfaust 3", 91, 125, "PzF3"), K('M', "M47 Dragon", 80, 105, "Dragon"),
    K('M', "BGM-71 TOW", 80, 110, "TOW"), K('P', "FIM-92 Stinger", 92, 125, "Stinger"),
};

// The nation has one period, B_SOV from 46 to 125, so the move to western equipment shows in the
// rows alone. T-72M1 ends at 105 after Leopard 2A4 starts at 103. MiG-21F-13 and MiG-21MF overlap
// from 78 to 80, and the second overlaps the F/A-18 Hornet from 95 to 98.
const FleetItem kFinland[] = {
    F("T-34-85", 46, 66), FA("T-54", 59, 95, "T-54"), F("T-55A", 63, 105), FA("T-72M1", 84, 105, nullptr),
    FA("Leopard 2A4", 103, 125, nullptr), F("Leopard 2A6", 115, 125), F("PT-76", 64, 100), F("BTR-50P", 64, 100), F("BTR-60PB", 65, 105),
    F("MT-LB", 80, 125), F("BMP-1", 80, 110), F("BMP-2", 90, 125), F("Sisu XA-180", 84, 125), F("Patria AMV", 105, 125),
    F("CV9030", 104, 125), F("D-30 122mm", 64, 125), F("M-46 130mm", 64, 125), F("155 K 83", 83, 125), F("2S1 Gvozdika", 92, 125),
    F("K9 Thunder", 117, 125), F("M270 MLRS", 106, 125), F("ZU-23-2", 64, 125), F("40mm Bofors", 46, 90), F("Mi-8 Hip", 73, 117),
    F("NH90 TTH", 108, 125), FA("Vampire FB5", 53, 65, "Vampire"), FA("MiG-21F-13", 63, 80, nullptr), F("MiG-21MF", 78, 98), FA("BAe Hawk", 80, 125, "Hawk Mk51"),
    FA("F/A-18 Hornet", 95, 125, "F-18C Hornet"),
};
// The first two 'R' rows and the two 'L' rows change together at 61 and 62. Labels can name a
// local model that the first string does not, such as M39 for Mosin M1944 and M44 for DPM LMG.
// Some rows share their boundary year: in 100 Fagot, TOW and Spike are all listed under 'M', and
// in 110 both Igla and RBS70 under 'P'.
const KitItem kFinlandKit[] = {
    K('R', "Mosin M1944", 46, 61, "M39"), K('R', "Rk 62", 62, 94, "Rk62"), K('R', "Rk 95", 95, 125, "Rk95"),
    K('L', "DPM LMG", 46, 61, "M44"), K('L', "KvKK 62", 62, 125, "KvKK62"), K('G', "PKM GPMG", 86, 125, "PKM"),
    K('A', "Carl Gustaf M2", 70, 125, "84mm"), K('A', "Apilas", 83, 125, "Apilas"), K('M', "AT-4 Spigot", 83, 100, "Fagot"),
    K('M', "BGM-71 TOW", 83, 110, "TOW"), K('M', "Spike-LR", 100, 125, "Spike"), K('P', "SA-16 Gimlet", 89, 110, "Igla"),
    K('P', "RBS 70", 110, 125, "RBS70"),
};

// Strv numbers appear in both places: as fourth arguments for foreign tanks, with Centurion Mk3 as
// Strv 81 and Leopard 2A4 as Strv 121, and as first strings for Strv 103B and Strv 122. The same
// holds for helicopters, where Hkp 9 TOW is a first string but Hkp 3 is the local name of UH-1
// Huey. Strv 121 and Strv 122 overlap from 97 to 110.
const FleetItem kSweden[] = {
    FA("Centurion Mk3", 53, 83, "Strv 81"), FA("Centurion Mk10", 60, 100, "Strv 101"), F("Strv 103B", 67, 97),
    F("Strv 122", 97, 125), FA("Leopard 2A4", 94, 110, "Strv 121"), F("Ikv 91", 75, 102), F("Pbv 302", 66, 110),
    F("CV9040", 94, 125), F("Bv 206", 81, 125), F("Volvo L3314", 63, 100), FA("Patria AMV", 113, 125, "Patgb 360"),
    F("Bandkanon 1A", 67, 103), F("FH77A 155mm", 78, 125), F("Archer", 116, 125), FA("M101 105mm", 46, 90, "Haubits 4140"),
    F("Lvkv 90", 99, 125), F("40mm Bofors", 46, 90), F("Hkp 9 TOW", 87, 110), FA("UH-1 Huey", 63, 100, "Hkp 3"),
    FA("CH-46 SeaKnight", 63, 111, "Hkp 4"), FA("NH90 TTH", 111, 125, "Hkp 14"), F("Saab 32 Lansen", 56, 78), F("AJ 37 Viggen", 71, 105),
    F("JAS 39 Gripen", 96, 125), F("Saab 105", 67, 100),
};
// Under 'R', 'L' and 'G' the rows cover 46 to 125 without a gap or a shared year. 'L' and 'G' both
// change at 58, when Ksp 58 enters under each letter; it then leaves 'L' after 89 for Ksp 90 but
// stays under 'G'. Under 'A' and 'M' rows do overlap: Rb55 and Bill are both listed from 88 to
// 100.
const KitItem kSwedenKit[] = {
    K('R', "Ag m/42", 46, 64, "Ag42"), K('L', "Kg m/37", 46, 57, "Kg37"), K('G', "M1919A6 MG", 46, 57, "Ksp36"),
    K('R', "Ak 4 Rifle", 65, 89, "Ak4"), K('R', "Ak 5 Rifle", 90, 125, "Ak5"), K('L', "Ksp 58 GPMG", 58, 89, "Ksp58"),
    K('L', "Ksp 90 LMG", 90, 125, "Ksp90"), K('G', "Ksp 58 GPMG", 58, 125, "Ksp58"), K('A', "Carl Gustaf M2", 48, 125, "Grg"),
    K('A', "M136 AT4", 86, 125, "AT4"), K('M', "BGM-71 TOW", 70, 100, "Rb55"), K('M', "RBS 56 Bill", 88, 125, "Bill"),
    K('P', "RBS 70", 77, 125, "RBS70"),
};

// The combat aircraft overlap, so that 53 to 125 has no empty year: F-84 to 74, F-86F to 80,
// G.91R4 to 93, A-7P to 99 and F-16 from 94. The tanks do the same at the end, where M60A3 TTS
// lasts to 112 and Leopard 2A6 starts at 108. Shortening one row can therefore leave a hole.
const FleetItem kPortugal[] = {
    F("M4A3E8 Sherman", 52, 70), F("M47 Patton", 53, 85), F("M48A5", 76, 105), F("M60A3 TTS", 90, 112),
    F("Leopard 2A6", 108, 125), F("M24 Chaffee", 52, 75), F("M8 Greyhound", 50, 75), F("M3 Halftrack", 50, 70),
    FA("V-150 Commando", 71, 110, "Chaimite"), F("M113 APC", 68, 125), F("Pandur", 106, 125), F("M109 SP How.", 80, 125),
    F("M101 105mm", 50, 110), F("M114 155mm", 52, 110), F("40mm Bofors", 50, 90), F("Alouette III", 63, 125),
    F("F-84 Thunderjet", 53, 74), F("F-86F Sabre", 58, 80), FA("Fiat G.91R", 66, 93, "G.91R4"), FA("A-7 Corsair II", 81, 99, "A-7P Corsair"),
    FA("F-16 Falcon", 94, 125, "F-16AM"),
};
// G3 and both MG3 rows start at 61, the first year of the nation's B_US period; the B_UK years
// from 46 to 60 have no entry here. SCAR and Minimi replace G3 and the 'L' row of MG3 together at
// 119, while the 'G' row runs on to 125.
const KitItem kPortugalKit[] = {
    K('R', "G3 Rifle", 61, 118, "G3"), K('R', "FN SCAR-L", 119, 125, "SCAR"), K('L', "MG3 GPMG", 61, 118, "MG3"),
    K('L', "FN Minimi", 119, 125, "Minimi"), K('G', "MG3 GPMG", 61, 125, "MG3"), K('M', "Milan", 78, 125, "Milan"),
    K('M', "BGM-71 TOW", 85, 125, "TOW"), K('P', "FIM-92 Stinger", 95, 125, "Stinger"),
};

// The fourth argument may name a quite different vehicle from the first, as with Casspir and
// Bushmaster PMV, or M109A6 Paladin and AS9 Huntsman. The tanks share their change-over years,
// unlike most rifle rows in the kits: Centurion and Leopard both include 77, Leopard and Abrams
// both include 107. F/A-18 and F-35A overlap from 118 to 121.
const FleetItem kAustralia[] = {
    F("Centurion Mk3", 52, 77), FA("Leopard 1A1", 77, 107, "Leopard AS1"), F("M1A1 Abrams", 107, 125), F("Ferret Scout", 53, 80),
    F("Saladin", 60, 78), F("M113 APC", 65, 125), FA("LAV-25", 95, 125, "ASLAV-25"), FA("Boxer", 119, 125, "Boxer CRV"),
    FA("Casspir", 105, 125, "Bushmaster PMV"), FA("L118 Light Gun", 77, 125, "L119 Hamel"), F("M198 155mm", 84, 113),
    F("M777 155mm", 110, 125), FA("M109A6 Paladin", 123, 125, "AS9 Huntsman"), F("Rapier FSA", 78, 105), F("40mm Bofors", 46, 80),
    FA("OH-58A Kiowa", 71, 118, "Kiowa"), F("UH-1 Huey", 62, 107), F("UH-60 BlackHawk", 88, 125), F("Tiger ARH", 104, 125),
    F("CH-47 Chinook", 74, 125), FA("F-51 Mustang", 46, 59, "CAC Mustang"), F("Meteor F8", 51, 55), FA("F-86F Sabre", 54, 71, "Avon Sabre"),
    FA("Mirage IIIE", 64, 88, "Mirage IIIO"), FA("F/A-18 Hornet", 85, 121, "F/A-18A Hornet"), F("F-35A Lightning", 118, 125),
    FA("Canberra Raid", 53, 82, nullptr),
};
// Everything turns over at 89: F88, F89 and MAG58 start there, and both M60 rows end at 88. The
// labels F88 and F89 are local names for weapons whose first strings are F88 Austeyr and FN
// Minimi. There is no 'R' row before 89.
const KitItem kAustraliaKit[] = {
    K('R', "F88 Austeyr", 89, 125, "F88"), K('L', "M60 GPMG", 60, 88, "M60"), K('L', "FN Minimi", 89, 125, "F89"),
    K('G', "M60 GPMG", 60, 88, "M60"), K('G', "MAG GPMG", 89, 125, "MAG58"), K('P', "RBS 70", 87, 125, "RBS70"),
};

// The forces under United Nations command: Korea 1950-53, the peacekeeping contingents after.
const FleetItem kUnitedNations[] = {
    F("M4A3E8 Sherman", 50, 53), F("M46 Patton", 50, 53), F("Centurion Mk3", 50, 53), F("M24 Chaffee", 50, 53),
    F("Ferret Scout", 60, 100), F("Panhard AML-90", 64, 110), F("M113 APC", 64, 125), F("VAB", 78, 125), F("Piranha 6x6", 90, 125),
    FA("Leopard 1A5", 93, 95, "Leopard 1A5DK"), F("Warrior", 92, 95), F("FV107 Scimitar", 92, 95), F("BTR-80", 95, 125),
    F("Leclerc", 106, 125), F("M101 105mm", 50, 53), F("M114 155mm", 50, 53), F("25pdr Gun", 50, 53), F("F-51 Mustang", 50, 53),
    F("F-84 Thunderjet", 51, 53), F("F4U Corsair", 50, 53), F("B-29 Raid", 50, 53), F("UH-1 Huey", 64, 110), F("Puma SA330", 78, 125),
    F("Mi-8 Hip", 95, 125), FA("Saab 105", 67, 69, nullptr), F("Gazelle HOT", 95, 125),
};
// clang-format on

// clang-format off
const NationSpec kEurope[] = {
    {15, "Australia", 5, 0, 0, {P(B_UK, 46, 125)}, 1, B_BLOCS, TABLE(kAustralia), TABLE(kAustraliaKit)},
    {27, "Belgium", 0, 0, 0, {P(B_UK, 46, 55), P(B_US, 56, 125)}, 2, B_BLOCS, TABLE(kBelgium), TABLE(kBelgiumKit)},
    {28, "Netherlands", 0, 0, 0, {P(B_UK, 46, 60), P(B_US, 61, 125)}, 2, B_BLOCS, TABLE(kNetherlands), TABLE(kNetherlandsKit)},
    {29, "Norway", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kNorway), TABLE(kNorwayKit)},
    {30, "Canada", 0, 0, 0, {P(B_UK, 46, 54), P(B_US, 55, 125)}, 2, B_BLOCS, TABLE(kCanada), TABLE(kCanadaKit)},
    {31, "Greece", 0, 0, 0, {P(B_UK, 46, 50), P(B_US, 51, 125)}, 2, B_BLOCS, TABLE(kGreece), TABLE(kGreeceKit)},
    {32, "Turkey", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kTurkey), TABLE(kTurkeyKit)},
    {33, "Spain", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kSpain), TABLE(kSpainKit)},
    {34, "Italy", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kItaly), TABLE(kItalyKit)},
    {35, "Denmark", 0, 0, 0, {P(B_UK, 46, 50), P(B_US, 51, 125)}, 2, B_BLOCS, TABLE(kDenmark), TABLE(kDenmarkKit)},
    {46, "Austria", 0, 0, 56, {P(B_US, 56, 76), P(B_GER, 77, 125)}, 2, B_BLOCS, TABLE(kAustria), TABLE(kAustriaKit)},
    {53, "Switzerland", 0, 0, 0, {P(B_GER, 46, 125)}, 1, B_BLOCS, TABLE(kSwitzerland), TABLE(kSwissKit)},
    {65, "Finland", 0, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kFinland), TABLE(kFinlandKit)},
    {66, "Sweden", 3, 0, 0, {P(B_GER, 46, 125)}, 1, B_BLOCS, TABLE(kSweden), TABLE(kSwedenKit)},
    {73, "Portugal", 0, 0, 0, {P(B_UK, 46, 60), P(B_US, 61, 125)}, 2, B_BLOCS, TABLE(kPortugal), TABLE(kPortugalKit)},
    {80, "United Nations", 3, 0, 50, {P(B_US, 50, 125)}, 1, B_BLOCS, TABLE(kUnitedNations), NONE},
};
// clang-format on

} // namespace

// As in the eastern tables, this is the way in from other source files, because the arrays have
// internal linkage. Where a kEurope row has two periods, the second starts the year after the
// first ends, such as 55 and 56 for Belgium, and the count after them is 2. Austria and the United
// Nations also give their first year separately, 56 and 50, and it must agree with the first
// period. The United Nations row alone passes NONE for its kit.
NationList GetEuropeanNations() {
    // The array's size follows from its initialiser, so a nation added to kEurope needs no total
    // changed here. Keep the rows in ascending order of their first number, from 15 to 80, as they
    // stand now.
    return NATIONS(kEurope);
}
