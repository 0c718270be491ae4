// The nations of southern and eastern Asia, and the Viet Cong.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kJapan[] = {
    F("M24 Chaffee", 54, 74), F("M4A3E8 Sherman", 54, 70), F("M41 Bulldog", 61, 80), F("Type 61", 61, 100), F("Type 74", 75, 125),
    F("Type 90", 90, 125), F("Type 10", 112, 125), F("Type 16 MCV", 116, 125), F("Type 60 APC", 60, 107), F("Type 73 APC", 74, 125),
    F("Type 89 IFV", 89, 125), F("Type 96 WAPC", 98, 125), F("Type 87 RCV", 87, 125), F("M8 Greyhound", 54, 70), F("M3 Halftrack", 54, 70),
    F("M44 SP How.", 54, 75), F("Type 75 SP How", 75, 120), F("Type 99 SP How", 99, 125), F("M101 105mm", 54, 100), F("M114 155mm", 54, 90),
    F("FH70 155mm", 83, 125), F("M110 SP How.", 83, 110), F("M270 MLRS", 92, 125), F("M42 Duster", 60, 94), F("Type 87 SPAAG", 87, 125),
    F("MIM-23 Hawk", 65, 125), F("H-13 Sioux", 54, 80), F("OH-6 Cayuse", 70, 125), FA("UH-1 Huey", 62, 125, "UH-1H/J"),
    FA("AH-1F Cobra", 79, 125, "AH-1S Cobra"), FA("CH-47 Chinook", 86, 125, "CH-47J"), FA("AH-64 Apache", 106, 125, "AH-64DJ"),
    F("F-86F Sabre", 55, 82), F("Mitsubishi F-1", 77, 106), FA("F-4 Phantom", 73, 121, "F-4EJ Kai"), F("Mitsubishi F-2", 100, 125),
    F("F-35A Lightning", 118, 125), F("O-1 Bird Dog", 54, 80),
};
// The slots change at different times. The Type 62 serves in both L and G until 92; then the
// Minimi takes L while G keeps the Type 62. In M the first and third rows meet at 100 and 101, and
// the Type 79 overlaps both, so 90 gives two missiles and 110 gives two others paired with it.
const KitItem kJapanKit[] = {
    K('R', "M1 Garand", 54, 63, "M1"), K('R', "Type 64 Rifle", 64, 88, "T64"), K('R', "Type 89 Rifle", 89, 125, "T89"),
    K('L', "Type 62 GPMG", 62, 92, "Type 62"), K('L', "FN Minimi", 93, 125, "Minimi"), K('G', "Type 62 GPMG", 62, 125, "Type 62"),
    K('A', "Carl Gustaf M2", 79, 125, "84mm"), K('A', "Panzerfaust 3", 93, 125, "LAM"), K('M', "Type 64 MAT", 64, 100, "MAT"),
    K('M', "Type 79 Jyu-MAT", 79, 125, "Jyu-MAT"), K('M', "Type 01 LMAT", 101, 125, "LMAT"), K('P', "Type 91 SAM", 93, 125, "Kin-SAM"),
};

// Passing nullptr as the label, as the Tempest II row does, gives exactly what F would. Old and
// new tanks overlap widely: in 105 the Vijayanta, T-55A, T-72M1, T-90S and Arjun all apply. Labels
// such as "T-90S Bhishma" rename a shared type for this nation only.
const FleetItem kIndia[] = {
    F("M4A3E8 Sherman", 47, 75), FA("Centurion Mk3", 57, 80, "Centurion Mk7"), F("AMX-13/75", 55, 85), F("PT-76", 64, 100),
    F("Vijayanta", 66, 108), F("T-55A", 68, 112), FA("T-72M1", 79, 125, "T-72M1 Ajeya"), FA("T-90S", 101, 125, "T-90S Bhishma"),
    F("Arjun", 104, 125), F("BRDM-2", 68, 125), F("OT-62 TOPAS", 64, 90), F("OT-64 SKOT", 64, 90), F("BMP-1", 80, 125),
    FA("BMP-2", 87, 125, "BMP-2 Sarath"), F("9P148 Konkurs", 88, 125), F("25pdr Gun", 47, 80), F("5.5in Gun", 47, 85),
    F("IFG 105mm", 78, 125), F("D-30 122mm", 70, 125), F("M-46 130mm", 68, 125), F("FH77A 155mm", 86, 125),
    FA("K9 Thunder", 118, 125, "K9 Vajra"), F("2S1 Gvozdika", 78, 110), F("BM-21 Grad", 72, 125), F("Pinaka MRL", 100, 125),
    F("BM-30 Smerch", 107, 125), F("40mm Bofors", 47, 125), F("ZU-23-2", 70, 125), F("ZSU-23-4 Shilka", 73, 125),
    F("2S6 Tunguska", 100, 125), F("2K12 Kub", 75, 125), F("9K33 Osa", 85, 125), F("9K35 Strela-10", 85, 125),
    FA("Alouette III", 65, 125, "Chetak"), F("Mi-8 Hip", 71, 125), FA("Mi-24V Hind", 84, 125, "Mi-35"), F("HAL Dhruv", 102, 125),
    F("HAL Rudra", 113, 125), F("HAL Prachand", 122, 125), F("AH-64E Guardian", 119, 125), FA("Tempest II", 47, 55, nullptr),
    FA("C-47 Skytrain", 47, 90, "Dakota"), F("An-12 Cub", 61, 95), F("Il-76 Candid", 85, 125),
    FA("C-130 Hercules", 111, 125, "C-130J"), F("Vampire FB5", 50, 72), F("Hunter F6", 57, 96), F("Su-7B Fitter", 68, 86), F("HF-24 Marut", 67, 85), F("MiG-23BN", 80, 109),
    FA("MiG-27 Flogger", 84, 119, "MiG-27 Bahadur"), FA("Jaguar GR1", 79, 125, "Jaguar IS"), FA("Mirage 2000C", 85, 125, "Mirage 2000H"),
    FA("Su-30MK", 102, 125, "Su-30MKI"), F("HAL Tejas", 116, 125), F("Canberra Raid", 57, 107), F("Auster AOP", 47, 70),
};
// R and L switch together at 98, when the INSAS rifle and LMG replace the 1A1 and the Bren; moving
// one without the other would mix the generations. Both new rows carry the tag "INSAS", so a tag
// does not identify a weapon by itself. In M the Milan and Konkurs overlap from 90.
const KitItem kIndiaKit[] = {
    K('R', "SMLE No1 Mk3", 47, 62, "SMLE"), K('R', "1A1 Rifle", 63, 97, "1A1"), K('R', "INSAS Rifle", 98, 125, "INSAS"),
    K('L', "Bren LMG", 47, 97, "Bren"), K('L', "INSAS LMG", 98, 125, "INSAS"), K('G', "MAG GPMG", 62, 125, "MAG"),
    K('A', "Carl Gustaf M2", 70, 125, "84mm"), K('M', "SS-11", 62, 79, "SS-11"), K('M', "Milan", 80, 125, "Milan"),
    K('M', "AT-5 Spandrel", 90, 125, "Konkurs"), K('P', "SA-7 Grail", 72, 89, "Strela"), K('P', "SA-18 Grouse", 90, 125, "Igla"),
};

// Types pile up here more than they are replaced. In 105 the T-34-85, T-54, T-55A, Type 59, T-62,
// Chonma-ho and Pokpung-ho are all in service, and the first two end only in 110. Shortening an
// old row to the start of its successor would change that mix.
const FleetItem kNorthKorea[] = {
    F("T-34-85", 48, 110), F("SU-100", 50, 80), F("T-54", 58, 110), F("T-55A", 64, 125), F("Type 59", 65, 125), F("T-62", 70, 125),
    F("Chonma-ho", 78, 125), F("Pokpung-ho", 102, 125), F("PT-76", 60, 125), F("Type 63 Amphib", 66, 125), F("BA-64", 48, 60),
    F("BTR-40", 52, 100), F("BTR-152", 54, 110), F("BTR-60PB", 70, 125), F("VTT-323", 73, 125), F("BRDM-2", 68, 125),
    F("M-30 122mm", 48, 110), F("D-30 122mm", 72, 125), F("M-46 130mm", 60, 125), F("D-20 152mm", 65, 125), F("M-1978 Koksan", 78, 125),
    F("BM-21 Grad", 70, 125), F("Type 63 107mm", 65, 125), F("M-1985 MRL", 85, 125), F("ZSU-57-2", 65, 125), F("ZU-23-2", 66, 125),
    F("S-60 57mm", 54, 125), F("61-K 37mm", 48, 100), F("ZPU-4 14.5mm", 50, 125), F("Mi-4 Hound", 57, 90), F("Mi-8 Hip", 70, 125),
    F("Mi-24V Hind", 87, 125), FA("Il-10", 48, 56, nullptr), F("MiG-17 Fresco", 54, 110), F("J-6 (MiG-19)", 65, 125),
    F("MiG-21MF", 70, 125), F("Su-7B Fitter", 69, 100), F("Su-25 Frogfoot", 87, 125), F("Il-28 Raid", 50, 125), F("An-2 Colt", 50, 125),
};
// Unlike most rifle tables, these R spans all run to 125, so they add up instead of taking turns:
// 60 gives one rifle, 70 gives two and 90 gives all three. Code that reads slot R has to cope with
// more than one match.
const KitItem kNorthKoreaKit[] = {
    K('R', "Type 58 Rifle", 58, 125, "T58"), K('R', "Type 68 Rifle", 68, 125, "T68"), K('R', "Type 88 Rifle", 88, 125, "T88"),
    K('M', "Bulsae-2", 96, 125, "Bulsae"),
};

// Vehicles start in 50, while the nation's B_US span and its own kit start in 48, so 48 and 49
// have infantry weapons but no vehicle rows. Locally named versions of a shared type use a label,
// "K55" on the M109 for instance, whereas the K9 is a type of its own that kIndia relabels as "K9
// Vajra".
const FleetItem kSouthKorea[] = {
    F("M24 Chaffee", 50, 60), F("M4A3E8 Sherman", 50, 65), F("M36 Jackson", 50, 60), F("M47 Patton", 59, 100), F("M48A3 Patton", 65, 100),
    FA("M48A5", 78, 115, "M48A5K"), F("K1", 87, 125), F("K1A1", 101, 125), F("K2 BlackPanther", 114, 125), F("M8 Greyhound", 50, 65),
    F("M3 Halftrack", 50, 65), F("M113 APC", 65, 110), FA("Fiat 6614", 77, 110, "KM900"), F("K200 KIFV", 85, 125), F("K21 KNIFV", 109, 125),
    F("M101 105mm", 50, 125), F("M114 155mm", 50, 110), F("KH179 155mm", 84, 125), F("M107 175mm SP", 65, 90), F("M110 SP How.", 70, 110),
    FA("M109 SP How.", 85, 125, "K55"), F("K9 Thunder", 99, 125), F("K136 Kooryong", 86, 125), F("M270 MLRS", 98, 125),
    F("M42 Duster", 62, 90), F("M163 Vulcan", 75, 125), F("K30 Biho", 99, 125), F("MIM-23 Hawk", 65, 125), F("UH-1 Huey", 66, 125),
    F("MD 500 Defender", 76, 125), FA("AH-1F Cobra", 88, 125, "AH-1S Cobra"), F("AH-64E Guardian", 116, 125), F("UH-60 BlackHawk", 90, 125),
    F("KUH-1 Surion", 113, 125), F("CH-47 Chinook", 88, 125), F("F-51 Mustang", 50, 57), F("F-86F Sabre", 55, 80), F("F-5A Freedom", 65, 110),
    F("F-5E Tiger II", 75, 125), F("A-37 Dragonfly", 76, 107), F("F-4 Phantom", 69, 124), FA("F-16 Falcon", 94, 125, "KF-16"),
    FA("F-15E Eagle", 105, 125, "F-15K"), F("FA-50", 113, 125), F("O-1 Bird Dog", 50, 80),
};
// Rifles and L weapons change on separate dates. The K2 comes in at 86 and the K3 at 89, so from
// 86 to 88 the K2 is paired with the M60. From 117 the M slot has two rows, since the Metis
// continues beside the Raybolt.
const KitItem kSouthKoreaKit[] = {
    K('R', "M1 Garand", 48, 73, "M1"), K('R', "M16A1 Rifle", 74, 85, "M16"), K('R', "K2 Rifle", 86, 125, "K2"),
    K('L', "BAR M1918A2", 48, 70, "BAR"), K('L', "M60 GPMG", 71, 88, "M60"), K('L', "K3 LMG", 89, 125, "K3"),
    K('A', "Panzerfaust 3", 100, 125, "PzF3"), K('M', "AT-13 Saxhorn-2", 97, 125, "Metis"), K('M', "Raybolt", 117, 125, "Raybolt"),
    K('P', "Mistral", 93, 125, "Mistral"),
};

// The M113 is listed twice, under its own name from 65 and as "CM21" from 82, both up to 125, so
// from 82 on each year has two entries for the same type. They are not duplicates to be merged.
// The M48A3 and the "CM11" overlap in the same way from 90 to 100, though as different types.
const FleetItem kTaiwan[] = {
    F("M4A3E8 Sherman", 46, 75), F("M24 Chaffee", 46, 75), F("M41 Bulldog", 58, 110), F("M48A3 Patton", 70, 100),
    FA("M48A5", 90, 125, "CM11"), F("M60A3 TTS", 96, 125), FA("M1A2 SEP", 124, 125, "M1A2T Abrams"), F("M8 Greyhound", 46, 70),
    F("M3 Halftrack", 46, 70), F("V-150 Commando", 72, 110), F("M113 APC", 65, 125), FA("M113 APC", 82, 125, "CM21"),
    FA("Piranha III", 111, 125, "CM32 Yunpao"), F("M101 105mm", 46, 125), F("M114 155mm", 46, 125), F("M109 SP How.", 80, 125),
    F("M110 SP How.", 80, 125), F("M142 HIMARS", 124, 125), F("M42 Duster", 60, 100), F("M48 Chaparral", 80, 125), F("MIM-23 Hawk", 65, 125),
    F("UH-1 Huey", 65, 125), F("OH-58D Kiowa", 93, 125), FA("AH-1W Cobra", 93, 125, nullptr), F("AH-64E Guardian", 113, 125),
    F("UH-60 BlackHawk", 116, 125), F("CH-47 Chinook", 86, 125), FA("P-47 Thunderb.", 46, 60, "F-47D"), F("F-84 Thunderjet", 53, 64),
    F("F-86F Sabre", 54, 80), F("F-100D", 58, 84), F("F-5E Tiger II", 74, 125), F("F-CK-1", 92, 125), F("F-16 Falcon", 97, 125),
};
// Four R spans follow each other without a gap: 46 to 68, 69 to 85, 86 to 102 and 103 to 125. Year
// 85 still gives the Type 57 and 86 the T65. The G row begins in 85, one year before that change.
const KitItem kTaiwanKit[] = {
    K('R', "M1 Garand", 46, 68, "M1"), K('R', "Type 57 Rifle", 69, 85, "T57"), K('R', "T65 Rifle", 86, 102, "T65"),
    K('R', "T91 Rifle", 103, 125, "T91"), K('G', "T74 GPMG", 85, 125, "T74"),
};

// Captured equipment is done with a label on the standard type, "M113 (captured)" from 75 to 90,
// where kEritrea uses separate captured types. The table goes on past 75 to 125, so recent types
// such as the T-90S in 117 belong to this nation too, and no second nation row takes over.
const FleetItem kNorthVietnam[] = {
    F("T-34-85", 59, 100), F("T-54", 65, 110), F("Type 59", 65, 125), F("T-55A", 70, 125), F("PT-76", 65, 110), F("Type 63 Amphib", 70, 125),
    F("T-62", 78, 125), F("T-90S", 117, 125), F("BTR-40", 60, 90), F("BTR-152", 62, 100), F("BTR-50P", 65, 110), F("BTR-60PB", 70, 125),
    FA("Type 63 APC", 70, 125, "K-63"), F("BMP-1", 79, 125), F("BRDM-2", 70, 125), FA("M113 APC", 75, 90, "M113 (captured)"),
    F("M-30 122mm", 55, 100), F("D-30 122mm", 70, 125), F("M-46 130mm", 65, 125), F("D-20 152mm", 68, 125), F("Type 63 107mm", 65, 125),
    F("BM-21 Grad", 72, 125), F("ZSU-57-2", 66, 100), F("ZSU-23-4 Shilka", 72, 125), F("ZPU-4 14.5mm", 55, 125), F("S-60 57mm", 60, 125),
    F("61-K 37mm", 54, 100), F("Mi-4 Hound", 58, 85), F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 79, 125), F("MiG-17 Fresco", 64, 90),
    F("MiG-21MF", 70, 110), FA("Su-17M Fitter", 79, 125, "Su-22"), FA("Su-30MK", 104, 125, "Su-30MK2"),
    FA("A-37 Dragonfly", 75, 85, "A-37 (captured)"), F("Il-28 Raid", 60, 80), F("An-2 Colt", 55, 110),
};

// No row passes 75, the end of the nation's B_US span, and many have only a few years: the M107
// runs from 72 to 75. The M24 row gives a null label and so acts as a plain F row. Between 50 and
// 55 the vehicles fall under the B_FRA span.
const FleetItem kSouthVietnam[] = {
    FA("M24 Chaffee", 50, 75, nullptr), F("M41 Bulldog", 65, 75), F("M48A3 Patton", 71, 75), F("M8 Greyhound", 50, 70),
    F("M3 Halftrack", 50, 70), F("M113 APC", 63, 75), F("V-100 Commando", 65, 75), F("M101 105mm", 50, 75), F("M114 155mm", 50, 75),
    F("M102 105mm", 70, 75), F("M107 175mm SP", 72, 75), F("M55 Quad Mount", 55, 75), F("M42 Duster", 70, 75), F("H-34 Choctaw", 60, 71),
    F("UH-1 Huey", 64, 75), F("CH-47 Chinook", 70, 75), F("F8F Bearcat", 56, 64), F("A-1 Skyraider", 60, 75), F("A-37 Dragonfly", 67, 75),
    F("F-5A Freedom", 65, 75), F("AC-47 Spooky", 69, 75), F("O-1 Bird Dog", 55, 75), F("T-28D Trojan", 62, 70),
};

// The B_GER family from 67 affects infantry only; the vehicles come from several other sources and
// keep their own dates. Three rows relabel a shared type under a rather different name, for
// example the Canberra as "B-57 Raid" for 59 to 85, so searching the table by label and by type
// gives different results.
const FleetItem kPakistan[] = {
    F("M4A3E8 Sherman", 47, 71), F("M36 Jackson", 55, 75), F("M24 Chaffee", 50, 75), F("M47 Patton", 55, 80), F("M48A2 Patton", 57, 105),
    F("T-55A", 66, 110), F("Type 59", 66, 125), F("Type 69-II", 85, 115), FA("Type 85-IIM", 91, 125, "Type 85-IIAP"),
    F("Al-Zarrar", 104, 125), F("Al-Khalid", 101, 125), F("T-80UD", 97, 125), F("M113 APC", 68, 125), F("Talha APC", 101, 125),
    F("M109 SP How.", 75, 125), F("M110 SP How.", 80, 125), F("M101 105mm", 50, 125), F("M114 155mm", 50, 125), F("M198 155mm", 84, 125),
    F("25pdr Gun", 47, 80), F("Type 59-1 130mm", 70, 125), F("Type 54 122mm", 67, 110), F("Type 83 SP How.", 88, 125),
    F("Type 63 107mm", 70, 125), F("Type 65 37mm", 70, 110), F("Type 59 57mm", 70, 105), F("Oerlikon GDF", 80, 125), F("Crotale", 77, 125),
    F("40mm Bofors", 47, 110), F("H-13 Sioux", 55, 80), F("Alouette III", 67, 125), F("Mi-8 Hip", 70, 125), F("AH-1F Cobra", 84, 125),
    F("UH-1 Huey", 70, 110), FA("Sea Fury FB11", 49, 60, "Fury FB60"), F("F-86F Sabre", 56, 80), FA("Canberra Raid", 59, 85, "B-57 Raid"),
    F("J-6 (MiG-19)", 66, 102), F("Mirage IIIE", 67, 125), F("Mirage 5", 73, 125), FA("Q-5 Fantan", 83, 111, "A-5C Fantan"),
    F("F-16 Falcon", 83, 125), F("JF-17 Thunder", 107, 125), F("O-1 Bird Dog", 55, 80),
};
// The R, L and G rows all start in 67, the year the nation's family turns to B_GER, so moving that
// border means moving them as well. The MG3 fills both L and G. The Cobra starts earlier, in 65.
// In P the Stinger and the Anza overlap from 90 to 100.
const KitItem kPakistanKit[] = {
    K('R', "G3 Rifle", 67, 125, "G3"), K('L', "MG3 GPMG", 67, 125, "MG3"), K('G', "MG3 GPMG", 67, 125, "MG3"),
    K('A', "Type 69 RPG", 80, 125, "RPG-7"), K('M', "Cobra 2000", 65, 80, "Cobra"), K('M', "BGM-71 TOW", 81, 125, "TOW"),
    K('M', "Baktar-Shikan", 90, 125, "Baktar"), K('P', "FIM-92 Stinger", 86, 100, "Stinger"), K('P', "Anza Mk-II", 90, 125, "Anza"),
};

// Tanks from several suppliers serve at once: 100 has the Stingray, M48A5, M60A1, M60A3 and Type
// 69-II, besides the light M41. The nation has no kit table of its own, so its infantry rests on
// the B_US span for all years.
const FleetItem kThailand[] = {
    F("M24 Chaffee", 50, 85), F("M41 Bulldog", 62, 120), F("FV101 Scorpion", 78, 105), F("Stingray", 88, 125), F("M48A5", 79, 115),
    F("M60A1", 90, 125), F("M60A3 TTS", 95, 125), F("Type 69-II", 87, 105), FA("BM Oplot", 111, 125, "T-84 Oplot-T"), F("VT4", 117, 125),
    F("M8 Greyhound", 50, 75), F("M113 APC", 62, 125), F("V-150 Commando", 72, 125), F("Type 85 APC", 87, 125), F("BTR-3E1", 107, 125),
    F("M101 105mm", 50, 125), F("M114 155mm", 52, 115), F("M198 155mm", 82, 125), F("M109 SP How.", 80, 125), F("M42 Duster", 60, 100),
    F("40mm Bofors", 50, 100), F("UH-1 Huey", 63, 125), FA("OH-58A Kiowa", 70, 110, "Bell 206"), F("AH-1F Cobra", 90, 125),
    F("UH-60 BlackHawk", 102, 125), F("F8F Bearcat", 51, 60), F("F-84 Thunderjet", 57, 66), F("F-86F Sabre", 62, 72),
    F("T-28D Trojan", 62, 88), F("OV-10 Bronco", 71, 104), F("A-37 Dragonfly", 72, 100), F("F-5E Tiger II", 76, 125),
    F("F-16 Falcon", 88, 125), F("JAS 39 Gripen", 111, 125), F("L-39 Albatros", 93, 121),
};

// Three periods follow the kit families. Older types end by 75, and from 76 to 78 only the Type
// 59, BTR-152, Type 63 APC and Type 63 107mm apply. A larger group joins in 79, although the
// family has been B_CHN since 76, so the jump in numbers comes from this table and not from the
// kit.
const FleetItem kCambodia[] = {
    F("M24 Chaffee", 54, 75), F("AMX-13/75", 60, 75), F("M113 APC", 70, 75), F("V-100 Commando", 70, 75), F("M101 105mm", 55, 75),
    F("PT-76", 79, 125), F("T-54", 79, 110), F("T-55A", 79, 125), F("Type 59", 76, 125), F("BTR-152", 76, 100), F("BTR-60PB", 79, 125),
    F("Type 63 APC", 76, 110), F("BM-21 Grad", 79, 125), F("Type 63 107mm", 76, 125), F("D-30 122mm", 79, 125), F("M-46 130mm", 79, 125),
    F("ZU-23-2", 79, 125), F("Alouette III", 62, 75), F("UH-1 Huey", 70, 75), F("Mi-8 Hip", 79, 125), F("T-28D Trojan", 63, 75),
    F("MiG-17 Fresco", 63, 70), F("AC-47 Spooky", 70, 75), F("MiG-21MF", 86, 105), F("L-39 Albatros", 95, 125),
};

// The MiG-17, MiG-21F-13, Il-28 and Tu-16 all stop in 70, whatever year they began, and the next
// jet is the F-5E in 80. The labelled "P-51D Mustang" bridges part of that time, until 76. The
// armour does not follow this break: the PT-76 stays from 62 to 125.
const FleetItem kIndonesia[] = {
    F("PT-76", 62, 125), F("AMX-13/75", 62, 115), F("FV101 Scorpion", 80, 125), F("Leopard 2A4", 113, 125), F("BTR-40", 60, 90),
    F("BTR-50P", 62, 125), F("Saracen", 60, 95), F("Ferret Scout", 60, 95), F("AMX-VCI", 62, 110), F("V-150 Commando", 72, 125),
    F("BMP-3", 110, 125), F("M101 105mm", 50, 125), F("M-30 122mm", 60, 95), F("CAESAR", 112, 125), F("Astros II", 114, 125),
    F("40mm Bofors", 50, 110), F("S-60 57mm", 62, 100), F("Mi-4 Hound", 62, 80), FA("Bo 105 PAH-1", 78, 125, "NBO-105"),
    FA("UH-1 Huey", 70, 125, "Bell 205"), FA("Mi-24V Hind", 103, 125, "Mi-35P"), F("AH-64E Guardian", 118, 125),
    FA("F-51 Mustang", 50, 76, "P-51D Mustang"), F("MiG-17 Fresco", 60, 70), F("MiG-21F-13", 62, 70), F("Il-28 Raid", 62, 70),
    F("Tu-16 Raid", 61, 70), F("A-4 Skyhawk", 82, 103), F("OV-10 Bronco", 76, 116), F("F-5E Tiger II", 80, 116), F("BAe Hawk", 96, 125),
    F("F-16 Falcon", 90, 125), FA("Su-30MK", 103, 125, "Su-30MK2"), F("A-29 Tucano", 112, 125),
};
// The spans run 58 to 67, 68 to 83 and 84 to 125 with no gap. The last row keeps "FN FNC" as its
// weapon and only the tag gives the local name, "SS1". Up to 57 the B_US family stands alone.
const KitItem kIndonesiaKit[] = {
    K('R', "AK-47", 58, 67, "AK-47"), K('R', "FN FAL", 68, 83, "FAL"), K('R', "FN FNC", 84, 125, "SS1"),
};

// With no tanks or aircraft, the list shows that a fleet may be short and of any kind. From 46 to
// 49 the Fishing Boat is its only entry, and the captured M101 joins in 50. All rows end in 75
// with the nation's last kit span, which turned from B_IRREG to B_CHN in 55.
const FleetItem kVietCong[] = {
    F("Type 63 Rockets", 65, 75), F("Grad-P Tube", 66, 75), F("ZPU-1 14.5mm", 55, 75), F("ZPU-4 14.5mm", 62, 75),
    FA("M101 105mm", 50, 75, "M101 (captured)"), F("Cargo Truck", 55, 75), F("Fishing Boat", 46, 75),
};

// The first rows start in 57, while the B_UK span opens in 46, so the years between have kit but
// no vehicles. The "Avon Sabre" ends in 78, after the F-5E has begun in 75. A null label, as on
// the A109, leaves that row without a local name.
const FleetItem kMalaysia[] = {
    F("Ferret Scout", 57, 105), F("Saladin", 60, 90), F("FV101 Scorpion", 80, 115), F("Stormer HVM", 100, 125), F("PT-91 Twardy", 109, 125),
    F("V-150 Commando", 72, 125), F("Condor APC", 81, 110), FA("ACV-15", 100, 125, "ACV-300 Adnan"), F("OTO Mod 56", 66, 125),
    F("G5 155mm", 102, 125), F("Astros II", 102, 125), F("40mm Bofors", 57, 110), F("Alouette III", 63, 110), FA("A109 Hirundo", 106, 125, nullptr),
    FA("F-86F Sabre", 69, 78, "Avon Sabre"), F("F-5E Tiger II", 75, 116), F("A-4 Skyhawk", 84, 94), F("BAe Hawk", 94, 125),
    FA("F/A-18 Hornet", 97, 125, "F/A-18D Hornet"), FA("Su-30MK", 107, 125, "Su-30MKM"),
};
// A single row is enough for a kit table: from 91 it gives the AUG for R, and up to 90 the B_UK
// family alone applies.
const KitItem kMalaysiaKit[] = {
    K('R', "Steyr AUG", 91, 125, "AUG"),
};
// clang-format on

// clang-format off
const NationSpec kAsia[] = {
    {5, "Japan", 0, 0, 0, {P(B_US, 54, 125)}, 1, B_BLOCS, TABLE(kJapan), TABLE(kJapanKit)},
    {18, "India", 0, 0, 0, {P(B_UK, 47, 125)}, 1, B_BLOCS, TABLE(kIndia), TABLE(kIndiaKit)},
    {19, "N.Korea", 1, 0, 0, {P(B_SOV, 48, 125)}, 1, B_BLOCS, TABLE(kNorthKorea), TABLE(kNorthKoreaKit)},
    {20, "S.Korea", 0, 0, 0, {P(B_US, 48, 125)}, 1, B_BLOCS, TABLE(kSouthKorea), TABLE(kSouthKoreaKit)},
    {21, "Taiwan", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kTaiwan), TABLE(kTaiwanKit)},
    {23, "N.Vietnam", 5, 0, 0, {P(B_CHN, 48, 75), P(B_SOV, 76, 125)}, 2, B_BLOCS, TABLE(kNorthVietnam), NONE},
    {24, "S.Vietnam", 5, 0, 0, {P(B_FRA, 48, 55), P(B_US, 56, 75)}, 2, B_BLOCS, TABLE(kSouthVietnam), NONE},
    {25, "Pakistan", 2, 0, 0, {P(B_UK, 47, 66), P(B_GER, 67, 125)}, 2, B_BLOCS, TABLE(kPakistan), TABLE(kPakistanKit)},
    {54, "Thailand", 5, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kThailand), NONE},
    {58, "Cambodia", 5, 0, 0, {P(B_FRA, 46, 69), P(B_US, 70, 75), P(B_CHN, 76, 125)}, 3, B_BLOCS, TABLE(kCambodia), NONE},
    {71, "Indonesia", 5, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kIndonesia), TABLE(kIndonesiaKit)},
    {72, "Viet Cong", 5, 0, 0, {P(B_IRREG, 46, 54), P(B_CHN, 55, 75)}, 2, B_BLOCS, TABLE(kVietCong), NONE},
    {74, "Malaysia", 5, 0, 0, {P(B_UK, 46, 125)}, 1, B_BLOCS, TABLE(kMalaysia), TABLE(kMalaysiaKit)},
};
// clang-format on

} // namespace

// The list is a view of kAsia and copies nothing; the rows and the tables they point to are
// constant and last as long as the program, so the caller has nothing to free. The count follows
// the array, currently 13 rows. Inside each row the fields are positional, so one left out or
// swapped would shift the meaning of those after it.
NationList GetAsianNations() {
    return NATIONS(kAsia);
}
