// The nations of the Warsaw Pact, of the former Yugoslavia and of the former Soviet Union, and
// Albania.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kPoland[] = {
    F("T-34-85", 46, 80), F("T-54", 55, 90), F("T-55A", 64, 105), F("T-72M1", 82, 122), F("PT-91 Twardy", 95, 125),
    F("Leopard 2A4", 102, 125), F("Leopard 2A5", 114, 125), FA("M1A1 Abrams", 123, 125, "M1A1 FEP"),
    FA("M1A2 SEP", 124, 125, "M1A2 SEPv3"), FA("K2 BlackPanther", 122, 125, "K2"), F("PT-76", 57, 90), F("BA-64", 46, 60),
    F("BTR-40", 50, 75), F("BTR-152", 52, 85), F("OT-64 SKOT", 64, 105), F("BRDM-2", 64, 125), FA("BMP-1", 73, 125, "BWP-1"),
    F("MT-LB", 70, 125), F("Rosomak", 104, 125), FA("2S1 Gvozdika", 71, 125, "2S1 Gozdzik"), F("Dana vz.77", 83, 125),
    F("Krab", 112, 125), F("M-30 122mm", 46, 90), F("D-30 122mm", 65, 125), F("M-46 130mm", 60, 105), F("D-20 152mm", 62, 100),
    F("ML-20 152mm", 46, 70), F("BM-21 Grad", 65, 125), F("M142 HIMARS", 123, 125), F("ZSU-57-2", 60, 85),
    F("ZSU-23-4 Shilka", 70, 125), F("2K12 Kub", 74, 125), F("9K33 Osa", 80, 125), F("9K35 Strela-10", 80, 125),
    F("ZU-23-2", 62, 125), F("S-60 57mm", 52, 95), F("61-K 37mm", 46, 70), F("Star 266", 75, 125), F("Mi-2 Hoplite", 65, 125),
    F("Mi-4 Hound", 56, 80), F("Mi-8 Hip", 68, 125), F("Mi-24V Hind", 76, 125), F("W-3 Sokol", 87, 125),
    FA("Il-10", 49, 56, nullptr), FA("MiG-17 Fresco", 56, 85, "Lim-5"), F("Su-7B Fitter", 64, 90), FA("Su-17M Fitter", 74, 90, "Su-20"),
    F("Su-22M4 Fitter", 84, 125), FA("F-16 Falcon", 106, 125, "F-16C Jastrzab"), F("FA-50", 123, 125), F("Il-28 Raid", 52, 77),
    F("An-2 Colt", 49, 125), F("Li-2 Transport", 46, 75), F("An-12 Cub", 66, 95), F("An-26 Curl", 72, 125),
    FA("C-130 Hercules", 109, 125, "C-130E"),
};
// Years are counted from 1900, so 60 is 1960 and 125 is 2025. Where one weapon replaces another
// under the same letter, the old row ends the year before the new one starts: AKM stops at 96 and
// Beryl begins at 97, Grom stops at 118 and Piorun begins at 119. Rows may also share years, as
// Spike-LR and Javelin do under 'M' from 120 to 125.
const KitItem kPolandKit[] = {
    K('R', "AKM", 60, 96, "AKM"), K('R', "Beryl wz.96", 97, 125, "Beryl"), K('M', "Spike-LR", 104, 125, "Spike"),
    K('M', "FGM-148 Javelin", 120, 125, "Javelin"), K('P', "Grom SAM", 95, 118, "Grom"), K('P', "Piorun SAM", 119, 125, "Piorun"),
};

// No row starts before 52 or ends after 90, which matches the nation's one period in kEastern. A
// row copied from a neighbour's table needs its last year cut to fit: T-55A runs to 105 in kPoland
// but to 90 here. The SPW names go in the fourth argument of FA, while the first string keeps the
// spelling that other nations' tables use for the same vehicle.
const FleetItem kDdr[] = {
    F("T-34-85", 52, 85), F("T-54", 56, 90), F("T-55A", 63, 90), FA("T-72M1", 79, 90, "T-72M"), F("PT-76", 56, 90),
    FA("BTR-40", 55, 85, "SPW-40"), FA("BTR-152", 56, 90, "SPW-152"), FA("BTR-50P", 60, 90, "SPW-50P"),
    FA("BTR-60PB", 66, 90, "SPW-60PB"), FA("BTR-70", 83, 90, "SPW-70"), F("BMP-1", 73, 90), F("BMP-2", 87, 90),
    FA("BRDM-1", 59, 80, "SPW-40P"), FA("BRDM-2", 66, 90, "SPW-40P2"), F("MT-LB", 72, 90), F("9P122 Malyutka", 70, 85),
    F("9P148 Konkurs", 80, 90), F("2S1 Gvozdika", 78, 90), F("2S3 Akatsiya", 80, 90), F("M-30 122mm", 52, 85),
    F("D-30 122mm", 67, 90), F("D-20 152mm", 60, 90), F("M-46 130mm", 62, 90), F("MT-12 100mm", 70, 90), F("BM-21 Grad", 70, 90),
    F("RM-70", 80, 90), F("ZSU-57-2", 60, 85), F("ZSU-23-4 Shilka", 70, 90), F("9K31 Strela-1", 70, 90), F("9K33 Osa", 78, 90),
    F("9K35 Strela-10", 80, 90), F("2K12 Kub", 78, 90), F("S-60 57mm", 56, 90), F("ZU-23-2", 70, 90), F("ZPU-4 14.5mm", 55, 80),
    F("IFA W50", 65, 90), F("Mi-2 Hoplite", 70, 90), F("Mi-4 Hound", 57, 80), F("Mi-8 Hip", 68, 90), F("Mi-24V Hind", 78, 90),
    F("MiG-17 Fresco", 56, 85), F("MiG-23BN", 79, 90), F("Su-22M4 Fitter", 84, 90), F("L-39 Albatros", 80, 90),
    F("An-2 Colt", 57, 90),
};
// The two rifles meet without a shared year, 83 then 84, and the second ends at 90 with the rest
// of this nation's data. The first row starts at 65, so 52 to 64 has no entry here.
const KitItem kDdrKit[] = {
    K('R', "MPi-KM", 65, 83, "MPiKM"), K('R', "MPi-AK-74N", 84, 90, "MPi74"),
};

// The table does not stop when kSlovakia begins at 93: later rows such as T-72M4 CZ from 103 and
// JAS 39 Gripen from 105 belong to this nation, whose period runs to 125. Equipment held by both
// after the split is therefore listed twice, for example BMP-1 as BVP-1 here and in kSlovakia, and
// a change to one table does not reach the other.
const FleetItem kCzechoslovakia[] = {
    F("T-34-85", 46, 85), F("SU-100", 53, 75), F("T-54", 58, 90), F("T-55A", 64, 100), F("T-72M1", 81, 110),
    F("T-72M4 CZ", 103, 125), F("Leopard 2A4", 123, 125), F("OT-810", 59, 85), F("OT-64 SKOT", 64, 100), F("OT-62 TOPAS", 64, 95),
    FA("FUG D-442", 64, 100, "OT-65"), F("BRDM-2", 66, 110), FA("BMP-1", 71, 125, "BVP-1"), FA("BMP-2", 87, 125, "BVP-2"),
    FA("Pandur", 109, 125, "Pandur II"), F("Dana vz.77", 81, 125), F("M-30 122mm", 46, 90), F("D-30 122mm", 66, 125),
    F("ML-20 152mm", 46, 70), F("M-46 130mm", 60, 95), F("RM-70", 72, 125), F("M53/59 Praga", 59, 110), F("2K12 Kub", 76, 125),
    F("9K33 Osa", 80, 106), F("9K35 Strela-10", 80, 125), F("S-60 57mm", 56, 90), F("Praga V3S", 53, 100), F("Tatra T-813", 67, 100),
    F("Tatra T-815", 83, 125), F("Mi-2 Hoplite", 65, 110), F("Mi-4 Hound", 58, 80), F("Mi-8 Hip", 68, 125), F("Mi-24V Hind", 78, 122),
    FA("Il-10", 51, 60, "Avia B-33"), F("MiG-17 Fresco", 56, 80), F("Su-7B Fitter", 64, 90), F("MiG-23BN", 77, 95),
    F("Su-22M4 Fitter", 84, 102), F("Su-25 Frogfoot", 84, 100), F("L-39 Albatros", 74, 125), F("L-159 ALCA", 100, 125),
    F("JAS 39 Gripen", 105, 125), F("Il-28 Raid", 52, 74), F("An-2 Colt", 50, 110),
};
// Two rows of kEastern use this table, Czechoslovakia and Slovakia, so an edit changes both.
// Slovakia's period starts at 93, by which time vz.52 (to 58) and P-27 (to 74) have ended, and its
// first rifle is vz.58. The vz.59 GPMG is entered once under 'L' and once under 'G'; a change to
// its years has to be made in both rows.
const KitItem kCzechKit[] = {
    K('R', "vz.52 Rifle", 52, 58, "vz.52"), K('R', "vz.58 Rifle", 59, 110, "vz.58"), K('R', "CZ 805 Bren", 111, 125, "Bren"),
    K('L', "vz.59 GPMG", 59, 125, "vz.59"), K('G', "vz.59 GPMG", 59, 125, "vz.59"), K('A', "P-27 Pancerovka", 55, 74, "P-27"),
    K('A', "RPG-75", 75, 125, "RPG-75"), K('M', "Spike-LR", 115, 125, "Spike"), K('P', "RBS 70", 107, 125, "RBS70"),
};

// The fourth argument can name another variant than the first: Leopard 2A6 is given as Leopard
// 2A7HU, and Su-22M4 Fitter as Su-22M3. Correct a local name there and leave the first string
// alone, since other tables use the same spelling. T-72M1 and Leopard 2A4 share the years 118 to
// 120.
const FleetItem kHungary[] = {
    F("T-34-85", 50, 80), F("T-54", 56, 90), F("T-55A", 64, 105), F("T-72M1", 79, 120), FA("Leopard 2A4", 118, 125, "Leopard 2A4HU"),
    FA("Leopard 2A6", 123, 125, "Leopard 2A7HU"), F("BTR-40", 52, 75), F("BTR-152", 55, 80), F("FUG D-442", 64, 105),
    F("PSZH D-944", 70, 110), F("BTR-80", 96, 125), F("MT-LB", 75, 110), F("2S1 Gvozdika", 74, 105), F("M-30 122mm", 50, 90),
    F("D-30 122mm", 70, 110), F("D-20 152mm", 62, 110), F("BM-21 Grad", 70, 105), F("ZSU-57-2", 62, 85), F("ZSU-23-4 Shilka", 72, 105),
    F("2K12 Kub", 76, 125), F("ZU-23-2", 65, 125), F("S-60 57mm", 55, 90), F("Mi-2 Hoplite", 66, 110), F("Mi-4 Hound", 58, 80),
    F("Mi-8 Hip", 68, 125), F("Mi-24V Hind", 78, 122), FA("Il-10", 51, 56, nullptr), F("MiG-17 Fresco", 56, 78),
    FA("Su-22M4 Fitter", 83, 97, "Su-22M3"), F("L-39 Albatros", 93, 110), F("JAS 39 Gripen", 106, 125),
};
// The last string is chosen per nation: "CZ 805 Bren" is labelled Bren2 here and Bren in
// kCzechKit. AMD-65 ends at 119 and its successor starts at 120, so no year has two rifles.
const KitItem kHungaryKit[] = {
    K('R', "AMD-65", 65, 119, "AMD65"), K('R', "CZ 805 Bren", 120, 125, "Bren2"),
};

// Licence-built types keep the common first string and carry the Romanian name as the fourth
// argument, as with Puma SA330 and IAR-330 Puma. Types that have a name of their own, such as
// TR-85 or MLI-84, need no such pair and use F. MiG-21MF and F-16 Falcon overlap from 116 to 123.
const FleetItem kRomania[] = {
    F("T-34-85", 46, 100), F("SU-100", 50, 105), F("T-54", 56, 100), F("T-55A", 64, 125), F("TR-580", 80, 105), F("TR-85", 86, 125),
    F("T-72 Ural", 79, 105), F("PT-76", 60, 95), F("BTR-40", 50, 75), F("BTR-152", 52, 80), F("BTR-50P", 58, 85), F("TAB-71", 71, 125),
    F("TAB-77", 79, 125), F("MLI-84", 86, 125), F("Piranha III", 108, 125), F("BRDM-2", 64, 125), F("M-30 122mm", 46, 95),
    F("D-30 122mm", 75, 125), F("M-46 130mm", 58, 125), F("D-20 152mm", 60, 125), F("APR-40", 72, 125), F("ZSU-57-2", 60, 105),
    F("Gepard", 104, 125), F("2K12 Kub", 74, 125), F("9K33 Osa", 82, 125), F("ZU-23-2", 62, 125), F("S-60 57mm", 52, 100),
    F("Mi-4 Hound", 58, 80), F("Mi-8 Hip", 68, 125), FA("Alouette III", 71, 110, "IAR-316B"), FA("Puma SA330", 77, 125, "IAR-330 Puma"),
    FA("Il-10", 50, 59, nullptr), F("MiG-17 Fresco", 55, 80), FA("MiG-21MF", 70, 123, "MiG-21 LanceR"), F("IAR-93 Vultur", 81, 98),
    F("F-16 Falcon", 116, 125), F("Il-28 Raid", 55, 80),
};
// One row is enough for a table of its own. It starts at 63 while the fleet starts at 46, so 46 to
// 62 has no rifle entry here, and there is no row for the other letters.
const KitItem kRomaniaKit[] = {
    K('R', "PM md.63", 63, 125, "md.63"),
};

// This nation has no kit table, so its kEastern row passes NONE in the last place. That row stands
// near the end, as number 87, because kEastern is sorted by its first number and not by the order
// of the tables above it.
const FleetItem kBulgaria[] = {
    F("T-34-85", 46, 90), F("SU-100", 50, 85), F("T-54", 56, 100), F("T-55A", 64, 105), F("T-72M1", 80, 125), F("PT-76", 60, 95),
    F("BTR-40", 50, 75), F("BTR-152", 52, 85), F("BTR-50P", 58, 90), F("BTR-60PB", 66, 110), F("MT-LB", 70, 125), F("BMP-1", 70, 125),
    F("BMP-23", 84, 125), F("BRDM-2", 64, 125), F("2S1 Gvozdika", 80, 125), F("M-30 122mm", 46, 90), F("D-30 122mm", 70, 125),
    F("M-46 130mm", 60, 110), F("D-20 152mm", 62, 115), F("BM-21 Grad", 70, 125), F("ZSU-57-2", 62, 90), F("ZSU-23-4 Shilka", 72, 110),
    F("2K12 Kub", 76, 125), F("9K33 Osa", 82, 125), F("9K35 Strela-10", 82, 125), F("ZU-23-2", 62, 125), F("S-60 57mm", 55, 100),
    F("Mi-2 Hoplite", 66, 110), F("Mi-4 Hound", 58, 80), F("Mi-8 Hip", 68, 125), F("Mi-24V Hind", 78, 125), FA("Il-10", 50, 60, nullptr),
    F("MiG-17 Fresco", 55, 85), F("MiG-23BN", 76, 94), F("Su-22M4 Fitter", 85, 104), F("Su-25 Frogfoot", 86, 125),
    F("L-39 Albatros", 86, 110), F("Il-28 Raid", 55, 85),
};

// Western types such as M47 Patton and F-86F Sabre stand beside Soviet ones, although the nation's
// one period in kEastern is B_SOV from 46 to 125. They are named here row by row, each with its
// own years: M4A3E8 Sherman runs from 51 to 70, M47 Patton from 53 to 100.
const FleetItem kYugoslavia[] = {
    F("T-34-85", 47, 100), F("M4A3E8 Sherman", 51, 70), F("M47 Patton", 53, 100), F("M36 Jackson", 53, 100), F("T-55A", 64, 125),
    F("M-84", 84, 125), F("PT-76", 62, 95), F("M8 Greyhound", 51, 75), F("BTR-50P", 62, 95), F("M-60 APC", 65, 100),
    F("M-80A BVP", 80, 125), F("BOV", 84, 125), F("BRDM-2", 65, 125), F("2S1 Gvozdika", 85, 125), F("M-56 105mm", 56, 125),
    F("D-30 122mm", 80, 125), F("M-46 130mm", 60, 125), F("M-63 Plamen", 63, 125), F("M-77 Oganj", 77, 125), F("ZSU-57-2", 62, 105),
    F("M53/59 Praga", 62, 105), F("2K12 Kub", 76, 125), F("9K31 Strela-1", 75, 125), F("9K35 Strela-10", 85, 125),
    F("40mm Bofors", 50, 100), F("Mi-4 Hound", 60, 80), F("Mi-8 Hip", 67, 125), F("SA 342 Gama", 75, 125),
    FA("Mi-24V Hind", 119, 125, "Mi-35M"), F("F-84 Thunderjet", 53, 74), F("F-86F Sabre", 56, 71), F("J-21 Jastreb", 68, 95),
    F("J-22 Orao", 78, 125), F("G-4 Super Galeb", 83, 125),
};
// Yugoslavia and Bosnia-Herzegovina both use this table, so an edit changes both. Bosnia's period
// starts at 92, and seven of the twelve rows reach that year. Zastava M53 has different years
// under each letter: it gives way to M72 under 'L' after 71, but under 'G' it lasts until M84
// takes over at 85. Under 'A', Osa and Zolja run side by side from 80.
const KitItem kYugoslavKit[] = {
    K('R', "Zastava M48", 48, 58, "M48"), K('R', "Zastava M59/66", 59, 69, "M59"), K('R', "Zastava M70", 70, 125, "M70"),
    K('L', "Zastava M53", 53, 71, "M53"), K('L', "Zastava M72", 72, 125, "M72"), K('G', "Zastava M53", 53, 84, "M53"),
    K('G', "Zastava M84", 85, 125, "M84"), K('A', "M57 RL", 57, 78, "M57"), K('A', "M79 Osa", 79, 125, "Osa"),
    K('A', "M80 Zolja", 80, 125, "Zolja"), K('M', "AT-3 Sagger", 70, 125, "AT-3"), K('P', "SA-7 Grail", 75, 125, "Strela"),
};

// Rows start at 92, the first year of the nation's period, or at 97 for AMX-30, M60A3 TTS, M113
// APC and UH-1 Huey. The hyphen matters in the names: M-60 APC is the Yugoslav carrier, also
// listed in kYugoslavia, and M60A3 TTS is an American tank.
const FleetItem kBosnia[] = {
    F("T-55A", 92, 125), F("M-84", 92, 110), FA("AMX-30", 97, 110, nullptr), F("M60A3 TTS", 97, 115), F("M-80A BVP", 92, 125),
    F("BOV", 92, 125), F("M-60 APC", 92, 100), F("M113 APC", 97, 125), F("BRDM-2", 92, 105), F("Technical DShK", 92, 95),
    F("2S1 Gvozdika", 92, 110), F("D-30 122mm", 92, 125), F("M-46 130mm", 92, 125), F("M-56 105mm", 92, 125),
    F("M-63 Plamen", 92, 125), F("M-77 Oganj", 92, 105), F("M53/59 Praga", 92, 105), F("Mi-8 Hip", 92, 125), F("UH-1 Huey", 97, 125),
};

// No row may start before 91, the year given twice in this nation's kEastern row, once by itself
// and once as the start of its period. Types shared with kYugoslavia are entered again with that
// later start, for example M-84 from 91 instead of 84. MiG-21MF and Rafale share the year 123.
const FleetItem kCroatia[] = {
    F("T-55A", 91, 110), F("M-84", 91, 125), F("M-80A BVP", 91, 125), F("BOV", 91, 105), F("M-60 APC", 91, 100),
    F("Patria AMV", 108, 125), FA("M2A2 Bradley", 119, 125, "M2A2 ODS"), F("BRDM-2", 91, 105), F("Technical DShK", 91, 95),
    F("2S1 Gvozdika", 91, 115), F("PzH 2000", 114, 125), F("D-30 122mm", 91, 125), F("M-46 130mm", 91, 125), F("M-56 105mm", 91, 110),
    F("M-63 Plamen", 91, 110), F("M-77 Oganj", 91, 125), F("ZSU-57-2", 91, 110), F("M53/59 Praga", 91, 110),
    F("9K35 Strela-10", 91, 125), F("Mi-8 Hip", 91, 125), F("Mi-24V Hind", 95, 104), F("OH-58D Kiowa", 116, 125),
    F("UH-60 BlackHawk", 122, 125), F("MiG-21MF", 93, 123), F("Rafale", 123, 125), F("An-2 Colt", 91, 110),
};
// Croatia has its own kit, unlike Bosnia, because its weapons part from kYugoslavKit: Zastava M70
// ends at 108 and VHS-2 follows at 109, while the Yugoslav table keeps M70 to 125. The rows common
// to both are copies, so a correction to one, such as a label, must be repeated in the other.
const KitItem kCroatiaKit[] = {
    K('R', "Zastava M70", 91, 108, "M70"), K('R', "VHS-2 Rifle", 109, 125, "VHS"), K('L', "Zastava M72", 91, 110, "M72"),
    K('G', "Zastava M84", 91, 125, "M84"), K('A', "M79 Osa", 91, 125, "Osa"), K('A', "M80 Zolja", 91, 125, "Zolja"),
    K('M', "AT-3 Sagger", 91, 110, "AT-3"), K('M', "AT-4 Spigot", 91, 125, "Fagot"),
};

// Each row starts at 93 or later, like the nation's period. Local names may differ from those in
// kCzechoslovakia for the same first string: Mi-8 Hip is given as Mi-17 here and has no local name
// there. Between Su-22M4, which ends at 101, and F-16 from 124, L-39 is the one aeroplane listed.
// The kit comes from kCzechKit.
const FleetItem kSlovakia[] = {
    F("T-72M1", 93, 115), F("Leopard 2A4", 123, 125), FA("BMP-1", 93, 125, "BVP-1"), FA("BMP-2", 93, 125, "BVP-2"),
    F("OT-64 SKOT", 93, 105), FA("FUG D-442", 93, 100, "OT-65"), F("Patria AMV", 123, 125), F("Dana vz.77", 93, 125),
    F("RM-70", 93, 125), F("2S1 Gvozdika", 93, 105), F("D-30 122mm", 93, 105), F("2K12 Kub", 93, 125), F("9K35 Strela-10", 93, 125),
    F("M53/59 Praga", 93, 105), F("Tatra T-815", 93, 125), FA("Mi-24V Hind", 93, 119, "Mi-24D/V"), FA("Mi-8 Hip", 93, 125, "Mi-17"),
    F("UH-60 BlackHawk", 117, 125), F("Su-22M4 Fitter", 93, 101), F("Su-25 Frogfoot", 93, 100), F("L-39 Albatros", 93, 125),
    F("F-16 Falcon", 124, 125),
};

// The rows fall into two broad groups: equipment present from 91, and foreign deliveries that
// start at 122, 123 or 124, with a few national types between them, such as BM Oplot from 109.
// Apart from Mi-2 Hoplite, which ends at 110, every row runs to 125, so older types stay listed
// beside the newer ones and nothing is retired when a delivery begins.
const FleetItem kUkraine[] = {
    FA("T-64B", 91, 125, "T-64BV"), F("T-64BM Bulat", 105, 125), FA("T-72A", 91, 125, "T-72AV"), F("T-80BV", 91, 125),
    F("T-80UD", 91, 125), F("BM Oplot", 109, 125), F("PT-91 Twardy", 122, 125), F("Leopard 2A4", 123, 125), F("Leopard 2A6", 123, 125),
    F("Leopard 1A5", 123, 125), F("Challenger 2", 123, 125), F("M1A1 Abrams", 124, 125), F("BMP-1", 91, 125), F("BMP-2", 91, 125),
    F("BTR-70", 91, 125), F("BTR-80", 91, 125), F("BTR-4", 109, 125), F("MT-LB", 91, 125), F("BRDM-2", 91, 125),
    F("M2A2 Bradley", 123, 125), F("Marder 1", 123, 125), F("CV9040", 123, 125), F("M113 APC", 122, 125), F("M1126 Stryker", 123, 125),
    F("Kirpi MRAP", 122, 125), F("2S1 Gvozdika", 91, 125), F("2S3 Akatsiya", 91, 125), F("2S19 Msta-S", 91, 125), F("2S7 Pion", 91, 125),
    F("2S22 Bohdana", 122, 125), F("PzH 2000", 122, 125), F("M109 SP How.", 122, 125), F("CAESAR", 122, 125), F("AS-90", 123, 125),
    F("Krab", 122, 125), F("M777 155mm", 122, 125), F("D-30 122mm", 91, 125), F("D-20 152mm", 91, 125), F("2A65 Msta-B", 91, 125),
    F("MT-12 100mm", 91, 125), F("BM-21 Grad", 91, 125), F("BM-27 Uragan", 91, 125), F("BM-30 Smerch", 91, 125),
    F("M142 HIMARS", 122, 125), F("M270A1 MLRS", 122, 125), F("ZSU-23-4 Shilka", 91, 125), F("2S6 Tunguska", 91, 125),
    F("9K33 Osa", 91, 125), F("9K35 Strela-10", 91, 125), F("9K330 Tor", 91, 125), F("Gepard", 122, 125), F("M1097 Avenger", 123, 125),
    F("ZU-23-2", 91, 125), F("Mi-2 Hoplite", 91, 110), F("Mi-8 Hip", 91, 125), F("Mi-24V Hind", 91, 125), F("Su-24 Fencer", 91, 125),
    F("Su-25 Frogfoot", 91, 125), F("F-16 Falcon", 124, 125), F("L-39 Albatros", 91, 125),
};
// There are rows for 'A', 'M' and 'P' and none for 'R', 'L' or 'G'. Stugna-P from 111 and Javelin
// from 118 share the letter 'M' and overlap until 125.
const KitItem kUkraineKit[] = {
    K('A', "NLAW", 122, 125, "NLAW"), K('M', "Stugna-P", 111, 125, "Stugna"), K('M', "FGM-148 Javelin", 118, 125, "Javelin"),
    K('P', "FIM-92 Stinger", 122, 125, "Stinger"),
};

// The nation's kEastern row has two periods, B_SOV to 108 and B_US from 109, with the count 2
// written after them. The change of period does not end the rows here: T-72B and BMP-2 run from 91
// to 125 across it. A row that should stop at the change has to say so, as 2S7 Pion and 9K33 Osa
// do with 108.
const FleetItem kGeorgia[] = {
    F("T-55A", 91, 110), F("T-72B", 91, 125), F("BMP-1", 91, 125), F("BMP-2", 91, 125), F("BTR-70", 91, 115), F("BTR-80", 91, 125),
    F("MT-LB", 91, 125), F("BRDM-2", 91, 115), F("Otokar Cobra", 108, 125), F("2S3 Akatsiya", 91, 115), F("2S7 Pion", 91, 108),
    F("Dana vz.77", 103, 125), F("D-30 122mm", 91, 125), F("D-20 152mm", 91, 115), F("BM-21 Grad", 91, 125), F("RM-70", 104, 125),
    F("9K33 Osa", 91, 108), F("ZU-23-2", 91, 125), F("Mi-8 Hip", 91, 125), F("Mi-24V Hind", 91, 125), F("UH-1 Huey", 102, 125),
    F("Su-25 Frogfoot", 91, 125), F("L-39 Albatros", 91, 125),
};

// The years leave real gaps. T-62 and T-72A end at 100 and T-72B3 starts at 122, so 101 to 121 has
// no tank. The three aircraft end at 94 and have no successor. Closing a gap by stretching a row
// would change what the nation fields in those years. The kit is NONE.
const FleetItem kChechnya[] = {
    F("T-62", 91, 100), F("T-72A", 91, 100), F("BTR-70", 91, 100), F("BTR-80", 91, 125), F("BMP-1", 91, 100), F("BMP-2", 91, 125),
    F("BRDM-2", 91, 100), F("MT-LB", 91, 100), F("D-30 122mm", 91, 100), F("BM-21 Grad", 91, 100), F("ZU-23-2", 91, 125),
    F("Technical DShK", 91, 125), F("Technical ZU-23", 91, 125), F("GAZ Tigr", 106, 125), F("T-72B3", 122, 125), F("BTR-82A", 122, 125),
    F("Mi-8 Hip", 91, 94), F("L-39 Albatros", 91, 94), F("An-2 Colt", 91, 94),
};

// The periods in kEastern switch from B_SOV to B_CHN between 61 and 62, but types change over more
// slowly here: T-54 lasts to 70 while Type 59 starts at 65, and both are listed from 65 to 70. A
// Chinese copy is a separate entry with its own first string, so "J-5 (MiG-17)" and "MiG-17
// Fresco" have separate years.
const FleetItem kAlbania[] = {
    F("T-34-85", 46, 100), F("T-54", 56, 70), F("Type 59", 65, 105), F("Type 62 Lt Tank", 70, 105), F("BTR-40", 52, 75),
    F("BTR-152", 55, 85), F("Type 63 APC", 70, 105), F("M-30 122mm", 46, 70), F("Type 54 122mm", 65, 105),
    F("Type 59-1 130mm", 68, 105), F("Type 63 107mm", 68, 105), F("ZPU-4 14.5mm", 50, 95), F("Type 65 37mm", 68, 105),
    F("S-60 57mm", 56, 100), F("Mi-4 Hound", 57, 95), F("MiG-17 Fresco", 57, 70), F("J-5 (MiG-17)", 66, 105), F("J-6 (MiG-19)", 65, 105),
    F("J-7 (MiG-21)", 72, 105), F("Il-28 Raid", 57, 92), FA("Lince LMV", 110, 125, "Iveco LMV"), F("M113 APC", 105, 125),
    FA("UH-1 Huey", 103, 125, "AB 205"),
};
// clang-format on

// clang-format off
const NationSpec kEastern[] = {
    {2, "Poland", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kPoland), TABLE(kPolandKit)},
    {36, "DDR", 1, 0, 52, {P(B_SOV, 52, 90)}, 1, B_BLOCS, TABLE(kDdr), TABLE(kDdrKit)},
    {37, "Czechoslovakia", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kCzechoslovakia), TABLE(kCzechKit)},
    {38, "Hungary", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kHungary), TABLE(kHungaryKit)},
    {39, "Romania", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kRomania), TABLE(kRomaniaKit)},
    {41, "Yugoslavia", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kYugoslavia), TABLE(kYugoslavKit)},
    {51, "Slovakia", 1, 0, 0, {P(B_SOV, 93, 125)}, 1, B_BLOCS, TABLE(kSlovakia), TABLE(kCzechKit)},
    {55, "Albania", 1, 0, 0, {P(B_SOV, 46, 61), P(B_CHN, 62, 125)}, 2, B_BLOCS, TABLE(kAlbania), NONE},
    {57, "Bosnia-Herzegovina", 0, 0, 0, {P(B_SOV, 92, 125)}, 1, B_BLOCS, TABLE(kBosnia), TABLE(kYugoslavKit)},
    {60, "Croatia", 0, 0, 91, {P(B_SOV, 91, 125)}, 1, B_BLOCS, TABLE(kCroatia), TABLE(kCroatiaKit)},
    {70, "Chechnya", 1, 0, 0, {P(B_SOV, 90, 125)}, 1, B_BLOCS, TABLE(kChechnya), NONE},
    {79, "Ukraine", 1, 0, 0, {P(B_SOV, 91, 125)}, 1, B_BLOCS, TABLE(kUkraine), TABLE(kUkraineKit)},
    {87, "Bulgaria", 1, 0, 0, {P(B_SOV, 46, 125)}, 1, B_BLOCS, TABLE(kBulgaria), NONE},
    {93, "Georgia", 1, 0, 91, {P(B_SOV, 91, 108), P(B_US, 109, 125)}, 2, B_BLOCS, TABLE(kGeorgia), NONE},
};
// clang-format on

} // namespace

// The tables above have internal linkage through the unnamed namespace, so other source files
// reach them through this function. To add a nation, define its tables before kEastern and give it
// a row there, in number order. The count after the periods is typed by hand and must equal the
// number of P entries, as with the 2 for Albania and Georgia.
NationList GetEasternNations() {
    // kEastern is named directly while it is still an array, so its length is known at compile
    // time. The length comes from the initialiser, and a new row needs no separate total to be
    // updated.
    return NATIONS(kEastern);
}
