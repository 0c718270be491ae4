// The nations of Latin America.
#include "oob_fleets.h"

namespace {

// clang-format off
const FleetItem kArgentina[] = {
    F("M4A3E8 Sherman", 46, 85), F("AMX-13/75", 67, 110), F("TAM", 79, 125), F("SK-105", 95, 125), F("M113 APC", 68, 125),
    F("VCTP", 80, 125), F("Panhard AML-90", 68, 110), F("M3 Halftrack", 46, 75), F("M101 105mm", 50, 125), F("OTO Mod 56", 68, 125),
    F("M114 155mm", 50, 100), F("AMX Mk F3", 79, 110), F("Oerlikon GDF", 78, 125), F("Roland AMX-30", 81, 100), F("40mm Bofors", 50, 110),
    FA("UH-1 Huey", 70, 125, "UH-1H Huey"), F("Puma SA330", 72, 90), F("A109 Hirundo", 80, 105), F("Meteor F8", 47, 70),
    F("F-86F Sabre", 60, 86), F("A-4 Skyhawk", 66, 125), F("IA-58 Pucara", 75, 119), FA("Mirage 5", 72, 115, "Dagger"),
    F("Mirage IIIE", 72, 115), F("Super Etendard", 81, 125), F("Canberra Raid", 70, 100),
};
// The Mauser ends in 57 and the FAL starts in 58, so R has one weapon in any year. M and P close
// earlier than the rest: the Cobra stops in 90 and the Blowpipe in 95, after which the table has
// no row for either slot.
const KitItem kArgentinaKit[] = {
    K('R', "Mauser 1909", 46, 57, "M1909"), K('R', "FN FAL", 58, 125, "FAL"), K('G', "MAG GPMG", 60, 125, "MAG"),
    K('M', "Cobra 2000", 60, 90, "Cobra"), K('P', "Blowpipe", 82, 95, "Blowpipe"),
};

// Variants of one tank are separate types with their own dates. From 109 the Leopard 1A1 and 1A5
// both apply, with the M60A3 beside them until 115. Where a nation merely uses another name, the
// row keeps the common type and adds a label, as with "F-39 Gripen".
const FleetItem kBrazil[] = {
    F("M4A3E8 Sherman", 46, 75), F("M41 Bulldog", 60, 105), F("Leopard 1A1", 97, 125), F("Leopard 1A5", 109, 125),
    F("M60A3 TTS", 97, 115), F("EE-9 Cascavel", 75, 125), F("EE-11 Urutu", 74, 125), F("EE-3 Jararaca", 79, 110),
    F("VBTP Guarani", 114, 125), F("M113 APC", 65, 125), F("M8 Greyhound", 46, 75), F("M3 Halftrack", 46, 75), F("M101 105mm", 46, 125),
    F("M114 155mm", 46, 115), F("OTO Mod 56", 66, 125), F("L118 Light Gun", 94, 125), F("M109 SP How.", 99, 125), F("Astros II", 83, 125),
    F("Gepard", 113, 125), F("40mm Bofors", 46, 125), F("AS350 Esquilo", 79, 125), FA("Puma SA330", 85, 125, "Cougar"),
    F("UH-60 BlackHawk", 97, 125), FA("P-47 Thunderb.", 46, 57, "P-47D"), F("Meteor F8", 53, 66), FA("MB-326", 71, 110, "AT-26 Xavante"),
    F("EMB-312 Tucano", 83, 125), FA("AMX Ghibli", 89, 125, "A-1 AMX"), F("F-5E Tiger II", 75, 125), F("A-29 Tucano", 104, 125),
    FA("JAS 39 Gripen", 122, 125, "F-39 Gripen"),
};
// Two P rows overlap on purpose of their dates: from 114 the Igla and the RBS 70 both apply,
// whereas in R the FAL gives way to the IA2 at 113. The last field is a shorter tag and need not
// resemble the weapon's name.
const KitItem kBrazilKit[] = {
    K('R', "FN FAL", 64, 112, "FAL"), K('R', "IMBEL IA2", 113, 125, "IA2"), K('G', "MAG GPMG", 64, 125, "MAG"),
    K('A', "Carl Gustaf M2", 70, 125, "84mm"), K('P', "SA-18 Grouse", 94, 125, "Igla"), K('P', "RBS 70", 114, 125, "RBS70"),
};

// The main change comes in 60, with the move from B_US to B_SOV, yet some older types linger: the
// Sherman, B-26 and Sea Fury until 61 and the Comet until 62. In 60 and 61 the Sherman and the
// T-34-85 therefore serve together.
const FleetItem kCuba[] = {
    F("M4A3E8 Sherman", 46, 61), F("Comet", 58, 62), F("M8 Greyhound", 46, 60), F("T-34-85", 60, 105), F("SU-100", 60, 105),
    F("IS-3", 61, 80), F("T-54", 62, 125), F("T-55A", 65, 125), F("T-62", 77, 125), F("PT-76", 65, 110), F("BTR-40", 60, 95),
    F("BTR-152", 60, 110), F("BTR-50P", 62, 110), F("BTR-60PB", 70, 125), F("BMP-1", 79, 125), F("BRDM-2", 68, 125),
    F("M-30 122mm", 60, 110), F("D-30 122mm", 70, 125), F("M-46 130mm", 65, 125), F("D-20 152mm", 65, 125), F("ML-20 152mm", 60, 90),
    F("BM-21 Grad", 70, 125), F("BM-14", 62, 90), F("ZSU-57-2", 65, 110), F("ZSU-23-4 Shilka", 72, 125), F("9K31 Strela-1", 75, 125),
    F("ZU-23-2", 64, 125), F("S-60 57mm", 62, 125), F("Mi-4 Hound", 61, 85), F("Mi-8 Hip", 70, 125), F("Mi-24V Hind", 80, 110),
    FA("P-47 Thunderb.", 52, 59, "F-47D"), F("B-26 Invader", 56, 61), F("Sea Fury FB11", 58, 61), F("MiG-17 Fresco", 61, 95),
    F("MiG-21MF", 72, 125), F("MiG-23BN", 78, 105),
};

// Seven rows carry a local label over a shared type, such as "Leopard 1V" on the Leopard 1A1. The
// first string still has to be the shared type's name; putting the local name there would ask for
// a different type.
const FleetItem kChile[] = {
    F("M4A3E8 Sherman", 47, 80), F("M41 Bulldog", 60, 95), FA("AMX-30", 81, 110, "AMX-30B"), FA("Sherman M51", 89, 100, "M51 Isherman"),
    FA("Leopard 1A1", 98, 115, "Leopard 1V"), F("Leopard 2A4", 107, 125), F("M113 APC", 65, 125), F("Piranha 6x6", 83, 125),
    F("Marder 1", 110, 125), F("Panhard AML-90", 70, 100), F("M101 105mm", 47, 125), F("OTO Mod 56", 68, 125), F("M109 SP How.", 87, 125),
    F("Gepard", 108, 125), F("Oerlikon GDF", 80, 125), F("40mm Bofors", 50, 100), F("UH-1 Huey", 70, 125), F("Puma SA330", 78, 125),
    FA("MD 500 Defender", 88, 125, "MD 530F"), FA("P-47 Thunderb.", 47, 58, "F-47D"), F("Vampire FB5", 53, 80),
    FA("Hunter FGA9", 67, 95, "Hunter FGA71"), F("A-37 Dragonfly", 66, 110), FA("Mirage 5", 80, 107, "Mirage 50"),
    F("F-5E Tiger II", 76, 125), F("F-16 Falcon", 106, 125),
};
// Three R spans form an unbroken chain, 60 to 83, 84 to 110 and 111 to 125. If one border moves,
// its neighbour has to move too, or a year ends up with two rifles or with none. The G row is
// independent and covers all three.
const KitItem kChileKit[] = {
    K('R', "FN FAL", 60, 83, "FAL"), K('R', "SIG 540", 84, 110, "SG540"), K('R', "Galil ACE", 111, 125, "Galil"),
    K('G', "MAG GPMG", 60, 125, "MAG"),
};

// The BM-21 and ZU-23-2 join in 95 although the nation keeps B_US kit throughout, since the family
// does not limit the vehicles. From 82 to 102 the Jaguar, Mirage F1 and Kfir are all in service.
const FleetItem kEcuador[] = {
    F("AMX-13/75", 72, 110), F("M113 APC", 70, 125), F("AMX-VCI", 72, 110), F("EE-9 Cascavel", 80, 125), F("EE-11 Urutu", 80, 125),
    F("Panhard AML-90", 70, 110), F("M101 105mm", 50, 125), F("M114 155mm", 50, 110), F("OTO Mod 56", 70, 125), F("AMX Mk F3", 78, 110),
    F("BM-21 Grad", 95, 125), F("ZU-23-2", 95, 125), F("40mm Bofors", 50, 110), F("Alouette III", 70, 110), F("Puma SA330", 78, 125),
    F("Gazelle HOT", 80, 115), F("Meteor F8", 54, 70), F("Canberra Raid", 55, 81), F("Strikemaster", 73, 108), F("A-37 Dragonfly", 76, 114),
    FA("Jaguar GR1", 77, 102, "Jaguar Intl"), F("Mirage F1", 79, 111), F("Kfir C2", 82, 113), F("A-29 Tucano", 111, 125),
};
// This table is named after its weapon and not after a nation, so other nation rows could point to
// it as well. In kAmericas only Ecuador does. Before reusing or editing it, note that a change
// reaches each nation that refers to it.
const KitItem kFalKit[] = {
    K('R', "FN FAL", 62, 125, "FAL"),
};

// The F-51 (68 to 74) falls wholly within the years of the F4U (57 to 76), and the Ouragan starts
// in 75. In 75 and 76 the Corsair and the jet thus overlap. No row starts before 57.
const FleetItem kElSalvador[] = {
    F("Panhard AML-90", 70, 105), F("UR-416", 75, 100), F("M101 105mm", 60, 125), F("M55 Quad Mount", 70, 100), F("UH-1 Huey", 70, 125),
    F("MD 500 Defender", 84, 105), F("F4U Corsair", 57, 76), F("F-51 Mustang", 68, 74), F("Ouragan", 75, 100), F("A-37 Dragonfly", 82, 125),
    F("AC-47 Spooky", 85, 100), F("O-1 Bird Dog", 60, 100),
};
// The G3 covers 70 to 85 and the M16 takes over in 86. Up to 69 neither row applies, which leaves
// the nation's B_US span as the only source of a rifle.
const KitItem kElSalvadorKit[] = {
    K('R', "G3 Rifle", 70, 85, "G3"), K('R', "M16A1 Rifle", 86, 125, "M16"),
};

// Two separate fleets share this table. The older types stop by 79, and the later ones start in 81
// or after, with the kit family changing in 79. The M101 thus ends in 78, while the D-30 starts in
// 81.
const FleetItem kNicaragua[] = {
    F("Staghound", 55, 78), F("M3 Halftrack", 50, 78), F("T-54", 81, 100), F("T-55A", 81, 125), F("PT-76", 84, 100), F("BTR-152", 81, 110),
    F("BTR-60PB", 82, 125), F("BRDM-2", 82, 125), F("M101 105mm", 55, 78), F("D-30 122mm", 81, 125), F("M-46 130mm", 85, 100),
    F("BM-21 Grad", 82, 125), F("ZU-23-2", 81, 125), F("Mi-8 Hip", 81, 125), FA("Mi-24V Hind", 84, 110, "Mi-25"), F("F-51 Mustang", 54, 64),
    F("T-28D Trojan", 62, 79), F("L-39 Albatros", 85, 100), F("An-2 Colt", 81, 100),
};

// The kit family goes from B_US to B_SOV in 73 and back to B_US in 100, but vehicles bought in the
// middle period stay on: the T-55A and Mi-8 run from 73 to 125. Do not cut them off at 99 to match
// the kit.
const FleetItem kPeru[] = {
    F("M4A3E8 Sherman", 47, 80), F("M24 Chaffee", 50, 80), F("AMX-13/75", 56, 110), F("T-55A", 73, 125), F("M113 APC", 70, 125),
    F("UR-416", 70, 100), F("BTR-60PB", 74, 110), F("BRDM-2", 74, 110), F("Fiat 6614", 80, 110), F("M101 105mm", 50, 125),
    F("M114 155mm", 50, 110), F("D-30 122mm", 75, 125), F("M-46 130mm", 75, 125), F("BM-21 Grad", 76, 125), F("ZSU-23-4 Shilka", 75, 110),
    F("ZU-23-2", 75, 125), F("40mm Bofors", 50, 100), F("Mi-8 Hip", 73, 125), FA("Mi-24V Hind", 83, 110, "Mi-25"), F("Alouette III", 65, 110),
    F("UH-1 Huey", 70, 125), FA("P-47 Thunderb.", 47, 66, "P-47D"), F("F-86F Sabre", 55, 79), F("Hunter F6", 56, 80),
    F("Canberra Raid", 56, 108), F("A-37 Dragonfly", 75, 110), FA("Su-17M Fitter", 77, 106, "Su-22"), FA("Mirage 5", 69, 108, "Mirage 5P"),
    FA("Mirage 2000C", 86, 125, "Mirage 2000P"), F("Su-25 Frogfoot", 98, 110),
};
// The gap from 73 to 110 lines up with the kit families: the FAL ends in 72, just before B_SOV
// begins. With no R row in between, the family alone applies, first B_SOV and from 100 B_US, until
// the Galil in 111.
const KitItem kPeruKit[] = {
    K('R', "FN FAL", 60, 72, "FAL"), K('R', "Galil ACE", 111, 125, "Galil"),
};

// The M41 joins the M24 in 82 instead of replacing it, and both end in 105, the year the BTR-80
// arrives.
const FleetItem kUruguay[] = {
    F("M24 Chaffee", 58, 105), F("M41 Bulldog", 82, 105), F("M3 Halftrack", 50, 80), F("M113 APC", 80, 125), F("Condor APC", 81, 110),
    F("EE-9 Cascavel", 82, 110), F("BTR-80", 105, 125), F("M101 105mm", 50, 125), F("M114 155mm", 55, 100), F("40mm Bofors", 50, 100),
    F("UH-1 Huey", 70, 125), F("F-51 Mustang", 50, 60), F("A-37 Dragonfly", 76, 125), F("IA-58 Pucara", 81, 117),
};
// FAL and AUG meet at 105 and 106, one rifle in each year from 62 on.
const KitItem kUruguayKit[] = {
    K('R', "FN FAL", 62, 105, "FAL"), K('R', "Steyr AUG", 106, 125, "AUG"),
};

// The "AT-26 Xavante" label matches the one in kBrazil, but the years are this nation's own, 80 to
// 110 against 71 to 110. A label or date changed in one table does not carry over to the other.
const FleetItem kParaguay[] = {
    F("M3 Halftrack", 46, 80), F("EE-9 Cascavel", 80, 125), F("EE-11 Urutu", 80, 125), F("M8 Greyhound", 46, 80), F("M101 105mm", 50, 125),
    F("40mm Bofors", 50, 100), F("UH-1 Huey", 70, 125), FA("MB-326", 80, 110, "AT-26 Xavante"), F("EMB-312 Tucano", 90, 125),
};
// clang-format on

// clang-format off
const NationSpec kAmericas[] = {
    {45, "Argentina", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kArgentina), TABLE(kArgentinaKit)},
    {48, "Brazil", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kBrazil), TABLE(kBrazilKit)},
    {49, "Cuba", 1, 0, 0, {P(B_US, 46, 59), P(B_SOV, 60, 125)}, 2, B_BLOCS, TABLE(kCuba), NONE},
    {59, "Chile", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kChile), TABLE(kChileKit)},
    {82, "Ecuador", 5, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kEcuador), TABLE(kFalKit)},
    {83, "El Salvador", 5, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kElSalvador), TABLE(kElSalvadorKit)},
    {84, "Nicaragua", 5, 0, 0, {P(B_US, 46, 78), P(B_SOV, 79, 125)}, 2, B_BLOCS, TABLE(kNicaragua), NONE},
    {85, "Peru", 5, 0, 0, {P(B_US, 46, 72), P(B_SOV, 73, 99), P(B_US, 100, 125)}, 3, B_BLOCS, TABLE(kPeru), TABLE(kPeruKit)},
    {91, "Uruguay", 0, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kUruguay), TABLE(kUruguayKit)},
    {92, "Paraguay", 5, 0, 0, {P(B_US, 46, 125)}, 1, B_BLOCS, TABLE(kParaguay), NONE},
};
// clang-format on

} // namespace

// The table stays private to this file and is reached only through this function. Each row points
// to arrays defined above it, so a new nation needs its fleet, and its kit if it has one, placed
// before kAmericas. TABLE and NONE both expand to two fields, a pointer and a count, so one can
// replace the other without shifting the rest of the row.
NationList GetAmericanNations() {
    return NATIONS(kAmericas);
}
