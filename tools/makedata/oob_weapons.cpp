// Weapon catalogue of the order-of-battle generator. Names are the weapons' own (or a plain
// description where one kind serves many types); the figures are our own: armour and
// penetration in centimetres of steel, ranges in hexes of 50 m; for guns the minimum-range byte
// is the SABOT range scale, for guided weapons the minimum range. Guided weapons carry their
// maker, which decides the types they fit.
#include <cstring>

#include "oob_catalogue.h"

// clang-format off
// Figures shared by the weapons of one kind.
#define BOLT(n) {n, 1, 1, 0, 1, 3, 0, 13, 8, 0, 0, 0, MK_LIST}
// Differs from BOLT in two places only: the sixth figure goes from 3 to 4 and accuracy from 13 to
// 14, while range stays at 8 hexes, or 400 m. Each macro expands to one complete braced row
// without a trailing comma, so the comma after every use in the table is required.
#define SEMI(n) {n, 1, 1, 0, 1, 4, 0, 14, 8, 0, 0, 0, MK_LIST}
// Full-power rifles reach 9 hexes, 450 m. Apart from range this row equals ASSAULT, so moving a
// rifle between the two kinds changes nothing but its reach.
#define BATTLE(n) {n, 1, 1, 0, 1, 5, 0, 15, 9, 0, 0, 0, MK_LIST}
// Same figures as BATTLE but with range cut to 7 hexes, 350 m, the shortest of the rifle macros.
// An edit here reaches every row built with it, so a single rifle that must differ needs its own
// written-out row, as the SMG and Carbine entries have.
#define ASSAULT(n) {n, 1, 1, 0, 1, 5, 0, 15, 7, 0, 0, 0, MK_LIST}
// Two points more accurate than ASSAULT (17 against 15) and one hex longer in reach (8 against 7).
// The fifth figure, armour-piercing penetration, stays at 1 cm as in the other rifle macros.
#define SMALLBORE(n) {n, 1, 1, 0, 1, 5, 0, 17, 8, 0, 0, 0, MK_LIST}
// The top rifle tier: against SMALLBORE the sixth figure rises from 5 to 6, accuracy from 17 to 20
// and range from 8 to 9 hexes. The choice is made per row, so one rifle family can be split over
// tiers, as L85A1 is SMALLBORE and L85A2 is OPTIC.
#define OPTIC(n) {n, 1, 1, 0, 1, 6, 0, 20, 9, 0, 0, 0, MK_LIST}
// Range is 12 hexes, 600 m, against 7 to 9 for the rifle macros, and the sixth figure is 7.
// Accuracy stays at 14, level with SEMI, so the gain over a rifle lies in reach and in that sixth
// figure, not in precision.
#define LMG(n) {n, 1, 1, 0, 1, 7, 0, 14, 12, 0, 0, 0, MK_LIST}
// Trades one hex of range for one point of accuracy against LMG: 11 hexes and 15, where LMG has 12
// and 14. The other figures are equal, so keep the two in step when one of them is rebalanced.
#define SAW(n) {n, 1, 1, 0, 1, 7, 0, 15, 11, 0, 0, 0, MK_LIST}
// Reaches 18 hexes, 900 m, half as far again as LMG, with the sixth figure at 9. The Coax MG row
// is written out by hand because it keeps this accuracy of 16 but has only 7 and 16 hexes; it does
// not follow changes made here.
#define MMG(n) {n, 1, 1, 0, 1, 9, 0, 16, 18, 0, 0, 0, MK_LIST}
// Accuracy 30 is about twice that of the ordinary rifles, and range is 16 hexes, 800 m.
// Penetration remains 1 cm, so these weapons gain nothing over a rifle against armour.
#define SNIPER(n) {n, 1, 1, 0, 1, 6, 0, 30, 16, 0, 0, 0, MK_LIST}
// Keeps the accuracy of SNIPER but raises range to 30 hexes, 1500 m, and penetration to 2 cm. The
// seventh figure becomes 1 here, where the lighter macros above leave it at 0; HMG and KPV set it
// as well.
#define HSNIPER(n) {n, 1, 1, 0, 2, 7, 1, 30, 30, 0, 0, 0, MK_LIST}
// Still class 1 like the rifles, but the third figure rises to 2 and penetration to 3 cm, with 24
// hexes (1200 m) of range. The quadruple 12.7mm mount does not use this macro: it has its own
// class 4 row among the air-defence guns, so both places need a look when 12.7mm penetration
// changes.
#define HMG(n) {n, 1, 2, 0, 3, 10, 1, 16, 24, 0, 0, 0, MK_LIST}
// One step above HMG: 4 cm of penetration and 26 hexes (1300 m), for one point less accuracy. It
// serves the single class 1 mount; the ZPU-4 row repeats the 4 cm and the 26 hexes by hand under
// class 4.
#define KPV(n) {n, 1, 2, 0, 4, 11, 1, 15, 26, 0, 0, 0, MK_LIST}
// Fixes what the missiles share and leaves the rest as parameters. The 222 in the AP place makes
// the weapon fire as HEAT, so its penetration must come through heat; the SABOT figure beside it
// is held at 0. Here min is a true minimum range in hexes, not a SABOT scale. Milan, for example,
// passes 58, 40, 6, 55: accuracy 58, range 40 hexes (2000 m), nothing nearer than 6 hexes (300 m),
// and 55 cm of penetration.
#define GUIDED(n, cls, wh, acc, rng, min, heat, mk) {n, cls, wh, 0, 222, 7, 0, acc, rng, min, 0, heat, mk}
// Class is fixed at 12, and every penetration place is 0, including the AP place where GUIDED has
// 222. The arguments are therefore one shorter than for GUIDED, with no class and no heat. Stinger
// passes 2, 44, 90, 2: third figure 2, accuracy 44, and a reach from 2 to 90 hexes, or 100 m to
// 4500 m.
#define SAM(n, wh, acc, rng, min, mk) {n, 12, wh, 0, 0, 0, 0, acc, rng, min, 0, 0, mk}

// Rows are filled by position, so their order must match the members of WeaponSpec; a member
// inserted in the middle would shift every figure after it, often without a compile error. The
// name is the key that FindWeaponSpec searches for, so it has to be unique and spelled exactly as
// callers write it. A name that opens with a calibre is also read by CalibreOfWeaponName, which
// makes renaming a gun a change of data. Rows without a particular maker carry MK_LIST. The count
// below follows the array by itself, so adding a row needs no other edit here.
const WeaponSpec kWeapons[] = {
    // Rifles, machine guns and sniper rifles (class 1).
    BOLT("Lee-Enfield No4"), BOLT("Kar 98k"), BOLT("Mosin M1944"), BOLT("MAS-36 Rifle"),
    BOLT("Type 53 Carbine"), BOLT("Bolt Rifle"),
    SEMI("M1 Garand"), SEMI("SKS Carbine"), SEMI("MAS-49/56"), SEMI("Type 56 Carbine"),
    BATTLE("M14 Rifle"), BATTLE("L1A1 SLR"), BATTLE("G3 Rifle"), BATTLE("FN FAL"),
    ASSAULT("AK-47"), ASSAULT("AKM"), ASSAULT("AK-74"), ASSAULT("Type 56 Rifle"), ASSAULT("Type 81 Rifle"),
    SMALLBORE("M16A1 Rifle"), SMALLBORE("M16A2 Rifle"), SMALLBORE("L85A1 Rifle"), SMALLBORE("FAMAS"),
    SMALLBORE("Galil ARM"), SMALLBORE("G36 Rifle"), SMALLBORE("QBZ-95 Rifle"), SMALLBORE("AK-74M"),
    OPTIC("M4A1 Carbine"), OPTIC("L85A2 Rifle"), OPTIC("HK416F"), OPTIC("Tavor TAR-21"), OPTIC("AK-12"),
    OPTIC("QBZ-191 Rifle"),
    // Rifles and machine guns of the other armies.
    SEMI("M1 Carbine"), BOLT("Mauser 1909"), BOLT("K31 Carbine"), SEMI("Ag m/42"), SEMI("Hakim Rifle"), BOLT("SMLE No1 Mk3"), SEMI("BM59 Rifle"), BATTLE("CETME Rifle"), BATTLE("Ak 4 Rifle"),
    BATTLE("AG-3 Rifle"), BATTLE("Stgw 57 Rifle"), BATTLE("C1A1 Rifle"), BATTLE("1A1 Rifle"), BATTLE("R1 Rifle"),
    BATTLE("vz.52 Rifle"), BATTLE("Type 64 Rifle"), BATTLE("Type 57 Rifle"), ASSAULT("vz.58 Rifle"),
    ASSAULT("Type 58 Rifle"), ASSAULT("Type 68 Rifle"), ASSAULT("Zastava M70"), ASSAULT("AMD-65"),
    ASSAULT("PM md.63"), ASSAULT("MPi-KM"), ASSAULT("Rk 62"), SMALLBORE("MPi-AK-74N"), SMALLBORE("Type 88 Rifle"),
    SMALLBORE("Ak 5 Rifle"), SMALLBORE("Stgw 90 Rifle"), SMALLBORE("Steyr AUG"), SMALLBORE("FN FNC"),
    SMALLBORE("C7 Rifle"), SMALLBORE("F88 Austeyr"), SMALLBORE("INSAS Rifle"), SMALLBORE("K2 Rifle"),
    SMALLBORE("T65 Rifle"), SMALLBORE("T91 Rifle"), SMALLBORE("Type 89 Rifle"), SMALLBORE("R4 Rifle"),
    SMALLBORE("AR70/90 Rifle"), SMALLBORE("SIG 540"), SMALLBORE("Galil ACE"), SMALLBORE("IMBEL IA2"),
    SMALLBORE("CZ 805 Bren"), SMALLBORE("VHS-2 Rifle"), SMALLBORE("FN SCAR-L"), BATTLE("Zastava M59/66"), BOLT("Zastava M48"), SMALLBORE("Beryl wz.96"), SMALLBORE("Rk 95"), OPTIC("HK416 Rifle"),
    OPTIC("MPT-76 Rifle"),
    {"SMG", 1, 1, 0, 0, 5, 0, 11, 3, 0, 0, 0, MK_LIST},
    {"Uzi SMG", 1, 1, 0, 0, 5, 0, 11, 3, 0, 0, 0, MK_LIST},
    {"Carbine", 1, 1, 0, 0, 3, 0, 12, 5, 0, 0, 0, MK_LIST},
    {"Pistol", 1, 1, 0, 0, 2, 0, 8, 2, 0, 0, 0, MK_LIST},
    LMG("BAR M1918A2"), LMG("Bren LMG"), LMG("DPM LMG"), LMG("RPD LMG"), LMG("RPK LMG"), LMG("FM 24/29 LMG"),
    LMG("Type 56 LMG"), LMG("Type 81 LMG"), LMG("Light MG"),
    SAW("M249 SAW"), SAW("L86 LSW"), SAW("RPK-74 LMG"), SAW("FN Minimi"), SAW("Negev LMG"), SAW("MG4 LMG"),
    SAW("QJB-95 LMG"), SAW("Ksp 90 LMG"), SAW("C9 LMG"), SAW("K3 LMG"), SAW("INSAS LMG"),
    LMG("KvKK 62"), LMG("Kg m/37"), LMG("Lmg 25"), LMG("Zastava M72"),
    MMG("M1919A6 MG"), MMG("M60 GPMG"), MMG("M240B GPMG"), MMG("L7A2 GPMG"), MMG("MG 42"), MMG("MG3 GPMG"),
    MMG("AA-52 GPMG"), MMG("SGM MG"), MMG("PK GPMG"), MMG("PKM GPMG"), MMG("Type 67 GPMG"), MMG("QJY-88 GPMG"),
    MMG("MAG GPMG"), MMG("Vickers MG"), MMG("GPMG"), MMG("Door Gun"),
    MMG("Ksp 58 GPMG"), MMG("MG 51 GPMG"), MMG("MG 74 GPMG"), MMG("MG 42/59"), MMG("C6 GPMG"), MMG("T74 GPMG"),
    MMG("Type 62 GPMG"), MMG("Zastava M53"), MMG("vz.59 GPMG"), MMG("Zastava M84"), MMG("SS-77 GPMG"),
    {"Coax MG", 1, 1, 0, 1, 7, 0, 16, 16, 0, 0, 0, MK_LIST},
    {"M134 Minigun", 1, 1, 0, 1, 10, 0, 15, 14, 0, 0, 0, MK_LIST},
    HMG("12.7mm M2HB"), HMG("12.7mm DShK"), HMG("12.7mm NSV"), HMG("12.7mm Type 54"), HMG("12.7mm HMG"),
    KPV("14.5mm KPV"),
    SNIPER("M1C Sniper"), SNIPER("M21 Sniper"), SNIPER("M24 Sniper"), SNIPER("Mosin Sniper"),
    SNIPER("SVD Dragunov"), SNIPER("No4 T Sniper"), SNIPER("L96A1 Sniper"), SNIPER("L42A1 Sniper"), SNIPER("G3 SG/1"), SNIPER("FR-F2 Sniper"),
    SNIPER("FR-F1 Sniper"), SNIPER("Type 79 Sniper"), SNIPER("QBU-88 Sniper"), SNIPER("Sniper Rifle"),
    HSNIPER("M107 Sniper"), HSNIPER("L115A3 Sniper"), HSNIPER("G22 Sniper"), HSNIPER("PGM Hecate II"),
    HSNIPER("ASVK Sniper"), HSNIPER("QBU-10 Sniper"), HSNIPER("Barrett M82"),
    {"Flamethrower", 8, 3, 1, 0, 14, 0, 18, 2, 0, 0, 0, MK_LIST},
    // Infantry anti-tank weapons: AP 222 fires as HEAT.
    {"Energa Grenade", 2, 2, 0, 222, 4, 0, 9, 3, 0, 0, 10, MK_LIST},
    {"PIAT", 2, 3, 0, 222, 5, 0, 9, 3, 0, 0, 20, MK_LIST},
    {"M9 Bazooka", 2, 2, 0, 222, 4, 0, 10, 4, 0, 0, 12, MK_LIST},
    {"3.5in M20 RL", 2, 3, 0, 222, 5, 0, 11, 5, 0, 0, 26, MK_LIST},
    {"Type 51 RL", 2, 3, 0, 222, 5, 0, 11, 5, 0, 0, 26, MK_LIST},
    {"LRAC 73mm", 2, 3, 0, 222, 5, 0, 11, 5, 0, 0, 28, MK_LIST},
    {"LRAC F1 89mm", 2, 3, 0, 222, 6, 0, 13, 7, 0, 0, 40, MK_LIST},
    {"RPG-2", 2, 2, 0, 222, 4, 0, 10, 3, 0, 0, 16, MK_LIST},
    {"Type 56 RPG", 2, 2, 0, 222, 4, 0, 10, 3, 0, 0, 16, MK_LIST},
    {"RPG-7", 2, 3, 0, 222, 5, 0, 12, 6, 0, 0, 32, MK_LIST},
    {"Type 69 RPG", 2, 3, 0, 222, 5, 0, 12, 6, 0, 0, 34, MK_LIST},
    {"RPG-7VR", 22, 3, 0, 222, 5, 0, 13, 6, 0, 0, 60, MK_LIST},
    {"RPG-27", 22, 3, 0, 222, 5, 0, 13, 4, 0, 0, 64, MK_LIST},
    {"RPG-29", 22, 4, 0, 222, 7, 0, 15, 10, 0, 0, 80, MK_LIST},
    {"M72 LAW", 2, 2, 0, 222, 4, 0, 12, 4, 0, 0, 28, MK_LIST},
    {"Carl Gustaf M2", 2, 3, 0, 222, 6, 0, 14, 9, 0, 0, 40, MK_LIST},
    {"PzF 44 Lanze", 2, 3, 0, 222, 5, 0, 12, 5, 0, 0, 34, MK_LIST},
    {"M136 AT4", 2, 3, 0, 222, 6, 0, 15, 6, 0, 0, 44, MK_LIST},
    {"LAW 80", 2, 3, 0, 222, 6, 0, 15, 10, 0, 0, 56, MK_LIST},
    {"Apilas", 2, 3, 0, 222, 6, 0, 16, 7, 0, 0, 58, MK_LIST},
    {"B-300", 2, 3, 0, 222, 6, 0, 14, 8, 0, 0, 48, MK_LIST},
    {"PF-89", 2, 3, 0, 222, 6, 0, 14, 8, 0, 0, 46, MK_LIST},
    {"PF-98", 22, 4, 0, 222, 7, 0, 16, 10, 0, 0, 70, MK_LIST},
    {"Panzerfaust 3", 22, 3, 0, 222, 6, 0, 16, 8, 0, 0, 72, MK_LIST},
    {"RPG-75", 2, 2, 0, 222, 4, 0, 12, 4, 0, 0, 30, MK_LIST},
    {"P-27 Pancerovka", 2, 3, 0, 222, 5, 0, 11, 4, 0, 0, 26, MK_LIST},
    {"M57 RL", 2, 2, 0, 222, 4, 0, 10, 4, 0, 0, 24, MK_LIST},
    {"Rak Rohr 58", 2, 3, 0, 222, 5, 0, 11, 5, 0, 0, 28, MK_LIST},
    {"M80 Zolja", 2, 2, 0, 222, 4, 0, 12, 4, 0, 0, 30, MK_LIST},
    {"M79 Osa", 2, 3, 0, 222, 6, 0, 13, 7, 0, 0, 40, MK_LIST},
    {"NLAW", 23, 3, 0, 222, 6, 0, 20, 8, 0, 0, 60, MK_LIST},
    {"106mm M40 RCL", 2, 4, 0, 222, 12, 0, 15, 24, 0, 0, 40, MK_LIST},
    {"73mm SPG-9 RCL", 2, 3, 0, 222, 8, 0, 14, 16, 0, 0, 36, MK_LIST},
    {"B-10 82mm RCL", 2, 3, 0, 222, 8, 0, 12, 14, 0, 0, 30, MK_LIST},
    // Guided anti-tank missiles (classes 13, 20, 21, 27).
    GUIDED("SS-11", 13, 3, 44, 60, 10, 48, MK_FR),
    GUIDED("ENTAC", 13, 3, 40, 40, 8, 42, MK_FR),
    GUIDED("Cobra 2000", 13, 3, 42, 40, 8, 42, MK_DE),
    GUIDED("Vigilant", 13, 3, 42, 28, 6, 44, MK_UK),
    GUIDED("Swingfire", 13, 4, 56, 80, 3, 60, MK_UK),
    GUIDED("Milan", 13, 3, 58, 40, 6, 55, MK_FR),
    GUIDED("Milan 2", 21, 3, 62, 40, 6, 70, MK_FR),
    GUIDED("HOT", 13, 4, 60, 80, 4, 70, MK_FR),
    GUIDED("HOT 2", 13, 4, 62, 80, 4, 80, MK_FR),
    GUIDED("HOT 3", 21, 4, 64, 86, 4, 95, MK_FR),
    GUIDED("Eryx", 13, 3, 60, 12, 1, 60, MK_FR),
    GUIDED("MMP", 20, 4, 72, 80, 1, 95, MK_FR),
    GUIDED("PARS 3 LR", 20, 5, 74, 140, 10, 105, MK_DE),
    GUIDED("M47 Dragon", 13, 3, 50, 20, 2, 48, MK_US),
    GUIDED("BGM-71 TOW", 13, 4, 62, 70, 3, 62, MK_US),
    GUIDED("TOW-2", 21, 4, 66, 75, 3, 90, MK_US),
    GUIDED("FGM-148 Javelin", 20, 4, 72, 50, 1, 80, MK_US),
    GUIDED("Shillelagh", 13, 4, 58, 60, 8, 60, MK_US),
    GUIDED("Hellfire", 21, 5, 74, 160, 10, 110, MK_US),
    GUIDED("Spike-LR", 20, 4, 70, 80, 1, 82, MK_IL),
    GUIDED("Spike NLOS", 27, 5, 70, 199, 10, 100, MK_IL),
    GUIDED("LAHAT", 21, 4, 66, 120, 4, 90, MK_IL),
    GUIDED("AT-1 Snapper", 13, 3, 36, 46, 12, 40, MK_SU),
    GUIDED("AT-2 Swatter", 13, 3, 44, 70, 10, 46, MK_SU),
    GUIDED("AT-3 Sagger", 13, 3, 48, 60, 8, 42, MK_SU),
    GUIDED("AT-4 Spigot", 13, 3, 56, 50, 2, 52, MK_SU),
    GUIDED("AT-5 Spandrel", 13, 4, 60, 80, 4, 65, MK_SU),
    GUIDED("AT-6 Spiral", 21, 5, 64, 100, 8, 90, MK_SU),
    GUIDED("AT-7 Saxhorn", 13, 3, 58, 20, 1, 55, MK_SU),
    GUIDED("AT-8 Songster", 13, 4, 58, 80, 2, 70, MK_SU),
    GUIDED("AT-10 Stabber", 13, 4, 62, 80, 2, 70, MK_SU),
    GUIDED("AT-11 Sniper", 21, 4, 64, 100, 2, 85, MK_SU),
    GUIDED("AT-13 Saxhorn-2", 21, 4, 62, 30, 1, 80, MK_SU),
    GUIDED("9M133 Kornet", 21, 4, 70, 110, 2, 105, MK_SU),
    GUIDED("9M120 Ataka", 21, 5, 68, 120, 8, 100, MK_SU),
    GUIDED("9K121 Vikhr", 21, 5, 72, 160, 8, 110, MK_SU),
    GUIDED("HJ-73", 13, 3, 50, 60, 8, 44, MK_CN),
    GUIDED("HJ-8", 13, 4, 58, 60, 2, 68, MK_CN),
    GUIDED("HJ-9", 21, 5, 64, 110, 2, 95, MK_CN),
    GUIDED("HJ-10", 21, 5, 70, 160, 10, 105, MK_CN),
    GUIDED("HJ-12", 20, 4, 70, 80, 1, 85, MK_CN),
    GUIDED("ZT3 Ingwe", 13, 4, 62, 100, 4, 80, MK_ZA),
    GUIDED("Toophan", 13, 4, 58, 70, 3, 62, MK_IR),
    GUIDED("Bulsae-2", 13, 4, 56, 50, 2, 60, MK_KP),
    GUIDED("UMTAS", 21, 4, 70, 160, 10, 100, MK_TR),
    GUIDED("Spike-ER", 21, 4, 70, 160, 4, 95, MK_IL),
    GUIDED("ZT6 Mokopa", 21, 5, 70, 160, 8, 105, MK_ZA),
    GUIDED("Type 64 MAT", 13, 3, 42, 36, 8, 44, MK_JP),
    GUIDED("Type 79 Jyu-MAT", 13, 4, 58, 80, 4, 60, MK_JP),
    GUIDED("Type 01 LMAT", 20, 4, 70, 40, 1, 78, MK_JP),
    GUIDED("Raybolt", 20, 4, 70, 50, 1, 80, MK_KR),
    GUIDED("RBS 56 Bill", 21, 3, 64, 40, 3, 70, MK_SE),
    GUIDED("Nag ATGM", 20, 4, 64, 80, 10, 80, MK_IN),
    GUIDED("Baktar-Shikan", 13, 4, 58, 60, 2, 68, MK_PK),
    GUIDED("Stugna-P", 21, 4, 68, 100, 2, 95, MK_UA),
    GUIDED("Baryer ATGM", 21, 4, 66, 100, 2, 90, MK_UA),
    // Tank and anti-tank guns (class 5, HESH class 26).
    {"37mm M6", 5, 2, 1, 6, 6, 1, 14, 20, 0, 0, 0, MK_LIST},
    {"75mm M3", 5, 3, 3, 10, 10, 1, 13, 30, 0, 0, 0, MK_LIST},
    {"75mm M6", 5, 3, 3, 10, 10, 1, 13, 30, 0, 0, 0, MK_LIST},
    {"75mm OQF", 5, 3, 3, 10, 10, 1, 13, 30, 0, 0, 0, MK_LIST},
    {"75mm KwK 42", 5, 3, 3, 16, 10, 1, 15, 36, 20, 20, 0, MK_LIST},
    {"75mm SA 50", 5, 3, 3, 16, 10, 1, 15, 36, 20, 20, 0, MK_LIST},
    {"76mm M1A2", 5, 3, 3, 13, 10, 1, 14, 34, 20, 18, 0, MK_LIST},
    {"76mm M32", 5, 3, 3, 14, 10, 1, 15, 36, 20, 18, 20, MK_LIST},
    {"76mm L23A1", 5, 3, 3, 4, 10, 0, 14, 30, 0, 0, 20, MK_LIST},
    {"76mm L5A1", 5, 3, 3, 4, 10, 0, 13, 30, 0, 0, 20, MK_LIST},
    {"76mm D-56T", 5, 3, 3, 12, 10, 1, 14, 34, 0, 0, 18, MK_LIST},
    {"77mm HV", 5, 3, 3, 15, 10, 1, 15, 38, 30, 20, 0, MK_LIST},
    {"17pdr OQF", 5, 3, 3, 17, 10, 1, 15, 40, 40, 24, 0, MK_LIST},
    {"85mm ZiS-S-53", 5, 4, 3, 16, 12, 1, 13, 36, 0, 0, 0, MK_LIST},
    {"85mm D-70", 5, 4, 3, 17, 12, 1, 14, 36, 0, 0, 20, MK_LIST},
    {"85mm Type 62", 5, 4, 3, 15, 12, 1, 13, 34, 0, 0, 0, MK_LIST},
    {"90mm M3A1", 5, 4, 4, 18, 13, 1, 15, 40, 40, 26, 30, MK_LIST},
    {"90mm M36", 5, 4, 4, 18, 13, 1, 15, 40, 40, 26, 30, MK_LIST},
    {"90mm M41", 5, 4, 4, 19, 13, 1, 16, 42, 40, 26, 32, MK_LIST},
    {"90mm CN-90 F3", 5, 4, 4, 18, 13, 1, 15, 40, 40, 26, 34, MK_LIST},
    {"90mm Bk 90", 5, 4, 4, 18, 13, 1, 15, 40, 40, 26, 34, MK_LIST},
    {"90mm DEFA D921", 5, 3, 3, 222, 10, 0, 14, 20, 0, 0, 34, MK_LIST},
    {"20pdr OQF", 5, 4, 3, 18, 12, 1, 16, 44, 50, 30, 0, MK_LIST},
    {"100mm D-10T", 5, 4, 4, 20, 14, 1, 15, 40, 40, 30, 38, MK_LIST},
    {"100mm Type 59", 5, 4, 4, 20, 14, 1, 15, 40, 40, 30, 38, MK_LIST},
    {"100mm D-10S", 5, 4, 4, 20, 14, 1, 15, 40, 40, 28, 36, MK_LIST},
    {"105mm M68", 5, 4, 4, 22, 15, 1, 19, 50, 60, 42, 42, MK_LIST},
    {"105mm M68E1", 5, 4, 4, 22, 15, 1, 22, 54, 70, 50, 44, MK_LIST},
    {"105mm M68A1", 5, 4, 4, 22, 15, 1, 24, 56, 70, 52, 44, MK_LIST},
    {"105mm L7A1", 5, 4, 4, 22, 15, 1, 19, 50, 60, 42, 42, MK_LIST},
    {"105mm L7A3", 5, 4, 4, 22, 15, 1, 24, 56, 70, 52, 44, MK_LIST},
    {"105mm CN-105-F1", 5, 4, 4, 22, 15, 1, 19, 50, 60, 44, 44, MK_LIST},
    {"105mm Type 83", 5, 4, 4, 22, 15, 1, 20, 52, 60, 46, 42, MK_LIST},
    {"105mm GT-7", 5, 4, 4, 22, 15, 1, 22, 54, 70, 48, 44, MK_LIST},
    {"105mm CN-105-57", 5, 4, 4, 16, 15, 1, 18, 46, 50, 36, 44, MK_LIST},
    {"120mm Arjun", 26, 5, 5, 24, 17, 1, 26, 62, 80, 60, 50, MK_LIST},
    {"105mm KM68A1", 5, 4, 4, 22, 15, 1, 24, 56, 70, 52, 44, MK_LIST},
    {"105mm L74", 5, 4, 4, 22, 15, 1, 22, 54, 70, 48, 44, MK_LIST},
    {"105mm PzKan 61", 5, 4, 4, 22, 15, 1, 20, 52, 60, 44, 42, MK_LIST},
    {"105mm OTO L52", 5, 4, 4, 22, 15, 1, 26, 58, 70, 56, 46, MK_LIST},
    {"105mm JSW L52", 5, 4, 4, 22, 15, 1, 27, 58, 70, 58, 46, MK_LIST},
    {"105mm MECA F2", 5, 4, 4, 16, 15, 1, 22, 48, 50, 40, 44, MK_LIST},
    {"90mm Type 61", 5, 4, 4, 18, 13, 1, 15, 40, 40, 26, 30, MK_LIST},
    {"90mm KV90S73", 5, 3, 3, 16, 11, 1, 16, 34, 30, 24, 36, MK_LIST},
    {"90mm Cockerill", 5, 3, 3, 12, 11, 0, 15, 26, 20, 16, 36, MK_LIST},
    {"76mm GT4", 5, 3, 3, 16, 10, 1, 20, 40, 40, 28, 24, MK_LIST},
    {"105mm Cockerill", 5, 4, 4, 22, 15, 1, 21, 52, 60, 46, 42, MK_LIST},
    {"115mm U-5TS", 5, 4, 4, 20, 15, 1, 17, 44, 50, 40, 44, MK_LIST},
    {"120mm M58", 5, 5, 5, 22, 17, 1, 16, 50, 50, 36, 40, MK_LIST},
    {"120mm L1A2", 5, 5, 5, 22, 17, 1, 16, 50, 50, 36, 40, MK_LIST},
    {"120mm L11A5", 26, 5, 5, 24, 17, 1, 21, 56, 70, 48, 46, MK_LIST},
    {"120mm L30A1", 26, 5, 5, 26, 18, 1, 28, 66, 80, 62, 50, MK_LIST},
    {"120mm Rh L44", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm M256", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm M256 SEP", 5, 5, 5, 26, 18, 1, 30, 70, 90, 74, 52, MK_LIST},
    {"120mm Rh L55", 5, 5, 5, 26, 18, 1, 30, 70, 90, 76, 52, MK_LIST},
    {"120mm CN120-26", 5, 5, 5, 24, 18, 1, 29, 66, 80, 66, 50, MK_LIST},
    {"120mm MG251", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm MG253", 5, 5, 5, 26, 18, 1, 30, 68, 90, 72, 52, MK_LIST},
    {"120mm JSW L44", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm KM256", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm CN-08", 5, 5, 5, 26, 18, 1, 30, 70, 90, 74, 52, MK_LIST},
    {"125mm 2A26", 5, 5, 5, 24, 18, 1, 19, 52, 60, 46, 46, MK_LIST},
    {"125mm 2A46", 5, 5, 5, 24, 18, 1, 21, 56, 60, 50, 48, MK_LIST},
    {"125mm 2A46M", 5, 5, 5, 25, 18, 1, 24, 60, 70, 56, 50, MK_LIST},
    {"125mm 2A46M-5", 5, 5, 5, 26, 18, 1, 26, 64, 70, 62, 52, MK_LIST},
    {"125mm ZPT-98", 5, 5, 5, 26, 18, 1, 26, 64, 70, 62, 52, MK_LIST},
    {"125mm 2A75", 5, 5, 5, 25, 18, 1, 24, 60, 70, 56, 50, MK_LIST},
    {"120mm OTO L44", 5, 5, 5, 24, 17, 1, 27, 64, 80, 64, 50, MK_LIST},
    {"120mm Type 89", 5, 5, 5, 22, 17, 1, 20, 48, 60, 48, 46, MK_LIST},
    {"125mm Type 88", 5, 5, 5, 24, 18, 1, 22, 56, 60, 52, 48, MK_LIST},
    {"122mm D-25T", 5, 5, 5, 22, 17, 1, 14, 40, 0, 0, 0, MK_LIST},
    {"122mm M-62-T2", 5, 5, 5, 23, 17, 1, 15, 42, 0, 0, 20, MK_LIST},
    {"57mm M1 AT Gun", 5, 3, 2, 14, 8, 1, 15, 30, 30, 18, 0, MK_LIST},
    {"57mm ZiS-2", 5, 3, 2, 15, 8, 1, 15, 30, 30, 18, 0, MK_LIST},
    {"100mm BS-3", 5, 4, 4, 20, 14, 1, 15, 44, 50, 30, 38, MK_LIST},
    {"100mm MT-12", 5, 4, 4, 22, 14, 1, 16, 44, 50, 36, 40, MK_LIST},
    {"73mm 2A28 Grom", 3, 3, 2, 222, 8, 0, 12, 14, 0, 0, 30, MK_LIST},
    {"73mm Type 86", 3, 3, 2, 222, 8, 0, 12, 14, 0, 0, 30, MK_LIST},
    {"100mm 2A70", 5, 4, 4, 12, 14, 1, 14, 40, 0, 0, 30, MK_LIST},
    {"100mm ZPL-98", 5, 4, 4, 12, 14, 1, 14, 40, 0, 0, 30, MK_LIST},
    {"152mm M81", 5, 6, 6, 10, 22, 1, 11, 24, 0, 0, 30, MK_LIST},
    {"165mm M135", 5, 6, 6, 18, 24, 1, 12, 20, 0, 0, 0, MK_LIST},
    {"165mm L9A1", 26, 6, 6, 18, 24, 1, 12, 20, 0, 0, 0, MK_LIST},
    // Autocannon (class 19).
    {"20mm HS.820", 19, 2, 1, 4, 7, 1, 16, 24, 20, 5, 0, MK_LIST},
    {"20mm Rh202", 19, 2, 1, 4, 7, 1, 17, 24, 20, 5, 0, MK_LIST},
    {"20mm M693", 19, 2, 1, 4, 7, 1, 17, 24, 20, 5, 0, MK_LIST},
    {"20mm Autocannon", 19, 2, 1, 4, 7, 1, 16, 24, 20, 5, 0, MK_LIST},
    {"23mm 2A14", 19, 2, 1, 4, 8, 1, 16, 26, 20, 5, 0, MK_LIST},
    {"25mm M242", 19, 2, 1, 6, 8, 1, 22, 30, 30, 9, 0, MK_LIST},
    {"25mm M811", 19, 2, 1, 6, 8, 1, 22, 30, 30, 9, 0, MK_LIST},
    {"30mm RARDEN", 19, 2, 2, 7, 9, 1, 22, 32, 30, 10, 0, MK_LIST},
    {"30mm 2A42", 19, 2, 2, 7, 9, 1, 20, 32, 30, 10, 0, MK_LIST},
    {"30mm 2A72", 19, 2, 2, 7, 9, 1, 21, 32, 30, 10, 0, MK_LIST},
    {"30mm ZPT-99", 19, 2, 2, 7, 9, 1, 21, 32, 30, 10, 0, MK_LIST},
    {"30mm Mk44", 19, 2, 2, 8, 9, 1, 24, 36, 30, 12, 0, MK_LIST},
    {"30mm MK 30-2", 19, 2, 2, 8, 9, 1, 26, 36, 30, 13, 0, MK_LIST},
    {"30mm GIAT 30", 19, 2, 2, 7, 9, 1, 22, 32, 30, 10, 0, MK_LIST},
    {"20mm M55", 19, 2, 1, 4, 7, 1, 15, 24, 20, 5, 0, MK_LIST},
    {"35mm KDE", 19, 2, 2, 8, 9, 1, 23, 38, 30, 12, 0, MK_LIST},
    {"25mm KBA", 19, 2, 1, 6, 8, 1, 21, 30, 30, 9, 0, MK_LIST},
    {"35mm Bushmaster", 19, 2, 2, 8, 9, 1, 24, 38, 30, 13, 0, MK_LIST},
    {"40mm Bofors L70", 19, 3, 2, 7, 10, 1, 20, 36, 30, 11, 0, MK_LIST},
    {"20mm HS.404", 4, 2, 1, 4, 8, 1, 15, 34, 0, 0, 0, MK_LIST},
    {"40mm CTA", 19, 3, 2, 9, 10, 1, 26, 40, 30, 14, 0, MK_LIST},
    // Grenade launchers and light guns (class 3).
    {"40mm Mk19 AGL", 3, 2, 1, 0, 8, 0, 14, 30, 0, 0, 4, MK_LIST},
    {"40mm GMW", 3, 2, 1, 0, 8, 0, 14, 30, 0, 0, 4, MK_LIST},
    {"30mm AGS-17", 3, 2, 1, 0, 7, 0, 13, 28, 0, 0, 3, MK_LIST},
    {"40mm M129 GL", 3, 2, 1, 0, 7, 0, 12, 24, 0, 0, 3, MK_LIST},
    {"Grenade Lchr", 3, 1, 1, 0, 6, 0, 11, 7, 0, 0, 2, MK_LIST},
    // Air-defence guns (class 4).
    {"12.7mm M45 Quad", 4, 2, 0, 3, 10, 1, 15, 24, 0, 0, 0, MK_LIST},
    {"14.5mm ZPU-4", 4, 2, 0, 4, 10, 1, 15, 26, 0, 0, 0, MK_LIST},
    {"20mm M168", 4, 2, 1, 4, 8, 1, 19, 40, 0, 0, 0, MK_LIST},
    {"20mm FlaK", 4, 2, 1, 4, 8, 1, 16, 36, 0, 0, 0, MK_LIST},
    {"20mm TCM-20", 4, 2, 1, 4, 8, 1, 16, 36, 0, 0, 0, MK_LIST},
    {"23mm ZU-23-2", 4, 2, 1, 4, 9, 1, 16, 40, 0, 0, 0, MK_LIST},
    {"23mm AZP-23", 4, 2, 1, 4, 9, 1, 18, 44, 0, 0, 0, MK_LIST},
    {"25mm Type 87", 4, 2, 1, 5, 9, 1, 20, 50, 0, 0, 0, MK_LIST},
    {"30mm 2A38", 4, 2, 2, 6, 9, 1, 22, 60, 0, 0, 0, MK_LIST},
    {"30mm HS 831", 4, 2, 2, 6, 9, 1, 18, 56, 0, 0, 0, MK_LIST},
    {"30mm K30 Biho", 4, 2, 2, 6, 9, 1, 22, 60, 0, 0, 0, MK_LIST},
    {"30mm M53 Twin", 4, 2, 2, 6, 9, 1, 16, 50, 0, 0, 0, MK_LIST},
    {"35mm Oerlikon", 4, 2, 2, 7, 9, 1, 24, 70, 0, 0, 0, MK_LIST},
    {"35mm PG87", 4, 2, 2, 7, 9, 1, 22, 70, 0, 0, 0, MK_LIST},
    {"37mm 61-K", 4, 3, 1, 5, 9, 1, 14, 50, 0, 0, 0, MK_LIST},
    {"37mm Type 65", 4, 3, 1, 5, 9, 1, 14, 50, 0, 0, 0, MK_LIST},
    {"40mm Bofors L60", 4, 3, 2, 6, 10, 1, 15, 56, 0, 0, 0, MK_LIST},
    {"40mm Bofors AA", 4, 3, 2, 6, 10, 1, 18, 64, 0, 0, 0, MK_LIST},
    {"57mm S-60", 4, 3, 2, 6, 11, 1, 14, 80, 0, 0, 0, MK_LIST},
    {"57mm S-68", 4, 3, 2, 6, 11, 1, 14, 70, 0, 0, 0, MK_LIST},
    {"57mm Type 59", 4, 3, 2, 6, 11, 1, 14, 80, 0, 0, 0, MK_LIST},
    // Surface-to-air missiles (class 12): no HEAT value, so air targets only.
    SAM("FIM-43 Redeye", 2, 28, 60, 2, MK_US),
    SAM("FIM-92 Stinger", 2, 44, 90, 2, MK_US),
    SAM("Chaparral", 3, 34, 120, 4, MK_US),
    SAM("MIM-23 Hawk", 4, 44, 220, 8, MK_US),
    SAM("Blowpipe", 2, 26, 70, 2, MK_UK),
    SAM("Javelin SAM", 2, 34, 80, 2, MK_UK),
    SAM("Starstreak", 2, 50, 140, 2, MK_UK),
    SAM("Rapier", 3, 46, 140, 4, MK_UK),
    SAM("Mistral", 2, 46, 110, 2, MK_FR),
    SAM("Roland", 3, 44, 150, 4, MK_FR),
    SAM("Crotale", 3, 44, 199, 4, MK_FR),
    SAM("RBS 70", 2, 44, 100, 2, MK_SE),
    SAM("SA-7 Grail", 2, 30, 70, 2, MK_SU),
    SAM("SA-14 Gremlin", 2, 34, 80, 2, MK_SU),
    SAM("SA-16 Gimlet", 2, 40, 100, 2, MK_SU),
    SAM("SA-18 Grouse", 2, 42, 100, 2, MK_SU),
    SAM("SA-24 Grinch", 2, 46, 120, 2, MK_SU),
    SAM("SA-6 Gainful", 4, 40, 199, 8, MK_SU),
    SAM("SA-8 Gecko", 3, 42, 199, 4, MK_SU),
    SAM("SA-9 Gaskin", 2, 32, 90, 2, MK_SU),
    SAM("SA-13 Gopher", 2, 38, 100, 2, MK_SU),
    SAM("SA-15 Gauntlet", 3, 56, 199, 3, MK_SU),
    SAM("SA-19 Grison", 3, 54, 199, 3, MK_SU),
    SAM("SA-22 Greyhound", 3, 58, 199, 3, MK_SU),
    SAM("HN-5", 2, 30, 70, 2, MK_CN),
    SAM("QW-1", 2, 40, 100, 2, MK_CN),
    SAM("QW-2", 2, 44, 120, 2, MK_CN),
    SAM("HQ-7", 3, 44, 199, 4, MK_CN),
    SAM("Type 91 SAM", 2, 44, 100, 2, MK_JP),
    SAM("Grom SAM", 2, 42, 100, 2, MK_PL),
    SAM("Piorun SAM", 2, 46, 120, 2, MK_PL),
    SAM("Misagh-1", 2, 34, 80, 2, MK_IR),
    SAM("Anza Mk-II", 2, 36, 90, 2, MK_PK),
    SAM("ADATS", 3, 50, 199, 4, MK_CH),
    // Mortars, howitzers and rockets (class 7; DPICM and heavy rockets class 14).
    {"2in Mortar", 7, 1, 1, 0, 7, 0, 6, 9, 1, 0, 0, MK_LIST},
    {"51mm Mortar", 7, 2, 1, 0, 8, 0, 6, 16, 1, 0, 0, MK_LIST},
    {"60mm Mortar", 7, 2, 1, 0, 9, 0, 6, 36, 2, 0, 0, MK_LIST},
    {"81mm Mortar", 7, 3, 2, 0, 12, 0, 6, 100, 2, 0, 0, MK_LIST},
    {"82mm Mortar", 7, 3, 2, 0, 12, 0, 6, 90, 2, 0, 0, MK_LIST},
    {"3in Mortar", 7, 3, 2, 0, 11, 0, 6, 54, 2, 0, 0, MK_LIST},
    {"4.2in Mortar", 7, 4, 3, 0, 16, 0, 6, 110, 3, 0, 0, MK_LIST},
    {"120mm Mortar", 7, 4, 3, 0, 17, 0, 7, 140, 3, 0, 0, MK_LIST},
    {"160mm Mortar", 7, 5, 4, 0, 22, 0, 5, 160, 4, 0, 0, MK_LIST},
    {"75mm Pack How.", 7, 3, 2, 8, 12, 1, 9, 170, 0, 0, 0, MK_LIST},
    {"25pdr OQF", 7, 4, 3, 12, 14, 1, 9, 240, 0, 0, 0, MK_LIST},
    {"105mm Howitzer", 7, 4, 3, 10, 15, 1, 9, 230, 0, 0, 0, MK_LIST},
    {"122mm Howitzer", 7, 5, 4, 12, 17, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"130mm M-46", 7, 5, 4, 14, 18, 1, 10, 250, 0, 0, 0, MK_LIST},
    {"152mm Howitzer", 7, 6, 5, 14, 22, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"152mm 2A64", 7, 6, 5, 15, 23, 1, 12, 250, 0, 0, 0, MK_LIST},
    {"152mm DANA", 7, 6, 5, 14, 22, 1, 10, 250, 0, 0, 0, MK_LIST},
    {"105mm Pack How.", 7, 4, 3, 10, 14, 1, 9, 200, 0, 0, 0, MK_LIST},
    {"5.5in BL Gun", 7, 5, 4, 14, 20, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"130mm Type 59-1", 7, 5, 4, 14, 18, 1, 10, 250, 0, 0, 0, MK_LIST},
    {"152mm 2A65", 7, 6, 5, 15, 23, 1, 12, 250, 0, 0, 0, MK_LIST},
    {"170mm Koksan", 7, 6, 5, 14, 24, 1, 7, 250, 0, 0, 0, MK_LIST},
    {"155mm L39", 7, 6, 5, 15, 22, 1, 11, 250, 0, 0, 0, MK_LIST},
    {"155mm Howitzer", 7, 6, 5, 14, 22, 1, 10, 250, 0, 0, 0, MK_LIST},
    {"155mm L45", 7, 6, 5, 15, 23, 1, 11, 250, 0, 0, 0, MK_LIST},
    {"155mm L52", 7, 6, 5, 15, 23, 1, 12, 250, 0, 0, 0, MK_LIST},
    {"155mm L54", 7, 6, 5, 15, 23, 1, 12, 250, 0, 0, 0, MK_LIST},
    {"175mm M113 Gun", 7, 6, 5, 14, 22, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"203mm Howitzer", 7, 7, 6, 16, 28, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"203mm 2A44", 7, 7, 6, 16, 28, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"155mm DPICM", 14, 5, 4, 8, 16, 1, 9, 250, 0, 0, 0, MK_LIST},
    {"107mm Rocket", 7, 4, 3, 0, 14, 0, 4, 160, 0, 0, 0, MK_LIST},
    {"110mm LARS Rkt", 7, 4, 3, 0, 16, 0, 4, 250, 0, 0, 0, MK_LIST},
    {"122mm Rocket", 7, 5, 4, 0, 18, 0, 4, 250, 0, 0, 0, MK_LIST},
    {"127mm SS-30 Rkt", 7, 5, 4, 0, 18, 0, 4, 250, 0, 0, 0, MK_LIST},
    {"127mm Rocket", 7, 5, 4, 0, 17, 0, 4, 250, 0, 0, 0, MK_LIST},
    {"128mm Rocket", 7, 5, 4, 0, 17, 0, 4, 250, 0, 0, 0, MK_LIST},
    {"130mm Rocket", 7, 5, 4, 0, 17, 0, 4, 200, 0, 0, 0, MK_LIST},
    {"132mm Rocket", 7, 5, 4, 0, 17, 0, 3, 220, 0, 0, 0, MK_LIST},
    {"140mm Rocket", 7, 5, 4, 0, 18, 0, 4, 220, 0, 0, 0, MK_LIST},
    {"214mm Rocket", 14, 6, 5, 8, 20, 1, 6, 250, 0, 0, 0, MK_LIST},
    {"240mm Rocket", 14, 6, 5, 8, 22, 1, 4, 250, 0, 0, 0, MK_LIST},
    {"220mm Rocket", 14, 6, 5, 8, 20, 1, 5, 250, 0, 0, 0, MK_LIST},
    {"227mm Rocket", 14, 6, 5, 8, 22, 1, 6, 250, 0, 0, 0, MK_LIST},
    {"300mm Rocket", 14, 7, 6, 9, 26, 1, 5, 250, 0, 0, 0, MK_LIST},
    {"Minelet Rocket", 15, 4, 3, 4, 10, 1, 4, 250, 0, 0, 0, MK_LIST},
    {"227mm GMLRS", 17, 6, 5, 0, 24, 0, 30, 250, 0, 0, 0, MK_US},
    // Aircraft weapons (class 11), cluster bombs (14), anti-radiation (16), guided (17).
    {"Aircraft MG", 11, 1, 0, 2, 8, 1, 14, 10, 0, 0, 0, MK_LIST},
    {"20mm Cannon", 11, 2, 1, 5, 9, 1, 16, 14, 0, 0, 0, MK_LIST},
    {"20mm M61 Vulcan", 11, 2, 1, 5, 9, 1, 17, 14, 0, 0, 0, MK_LIST},
    {"20mm M197", 11, 2, 1, 5, 9, 1, 16, 14, 0, 0, 0, MK_LIST},
    {"23mm NR-23", 11, 2, 1, 5, 9, 1, 15, 14, 0, 0, 0, MK_LIST},
    {"23mm GSh-23", 11, 2, 1, 6, 9, 1, 16, 14, 0, 0, 0, MK_LIST},
    {"23mm Type 23", 11, 2, 1, 5, 9, 1, 15, 14, 0, 0, 0, MK_LIST},
    {"25mm GAU-12", 11, 2, 1, 7, 9, 1, 18, 15, 0, 0, 0, MK_LIST},
    {"25mm GAU-22", 11, 2, 1, 7, 9, 1, 19, 15, 0, 0, 0, MK_LIST},
    {"27mm BK-27", 11, 2, 2, 8, 9, 1, 17, 15, 0, 0, 0, MK_LIST},
    {"30mm ADEN", 11, 2, 2, 8, 9, 1, 16, 15, 0, 0, 0, MK_LIST},
    {"30mm DEFA", 11, 2, 2, 8, 9, 1, 16, 15, 0, 0, 0, MK_LIST},
    {"30mm NR-30", 11, 2, 2, 8, 9, 1, 15, 15, 0, 0, 0, MK_LIST},
    {"30mm GSh-30", 11, 2, 2, 10, 10, 1, 17, 16, 0, 0, 0, MK_LIST},
    {"30mm GAU-8", 11, 2, 2, 12, 10, 1, 20, 16, 0, 0, 0, MK_LIST},
    {"30mm M230", 11, 2, 2, 7, 9, 1, 18, 20, 0, 0, 0, MK_LIST},
    {"30mm 2A42 Helo", 11, 2, 2, 7, 9, 1, 18, 20, 0, 0, 0, MK_LIST},
    {"37mm N-37", 11, 3, 2, 8, 10, 1, 13, 14, 0, 0, 0, MK_LIST},
    {"Rocket Pods", 11, 3, 3, 222, 12, 0, 12, 20, 0, 0, 30, MK_LIST},
    {"Helo Rockets", 11, 3, 3, 222, 11, 0, 12, 24, 0, 0, 26, MK_LIST},
    {"250kg Bomb", 11, 7, 10, 0, 30, 0, 10, 1, 0, 0, 0, MK_LIST},
    {"500kg Bomb", 11, 9, 14, 0, 40, 0, 9, 1, 0, 0, 0, MK_LIST},
    {"Napalm", 9, 6, 4, 0, 30, 0, 12, 1, 0, 0, 0, MK_LIST},
    {"Cluster Bomb", 14, 6, 4, 10, 20, 1, 12, 1, 0, 0, 0, MK_LIST},
    {"Heavy Bombload", 11, 12, 18, 0, 60, 0, 6, 1, 0, 0, 0, MK_LIST},
    {"105mm M102", 11, 4, 4, 10, 15, 1, 20, 40, 0, 0, 0, MK_LIST},
    {"40mm L60 Gun", 11, 3, 2, 7, 10, 1, 18, 36, 0, 0, 0, MK_LIST},
    {"GBU-12 Paveway", 17, 9, 16, 0, 40, 0, 40, 60, 2, 0, 0, MK_US},
    {"AGM-65 Maverick", 17, 6, 8, 222, 20, 0, 50, 120, 4, 0, 100, MK_US},
    {"AGM-45 Shrike", 16, 4, 5, 0, 18, 0, 34, 199, 10, 0, 0, MK_US},
    {"AGM-88 HARM", 16, 5, 6, 0, 20, 0, 40, 199, 10, 0, 0, MK_US},
    {"ALARM", 16, 5, 6, 0, 20, 0, 40, 199, 10, 0, 0, MK_UK},
    {"Brimstone", 17, 5, 6, 222, 18, 0, 56, 120, 4, 0, 100, MK_UK},
    {"AS-30L", 17, 7, 10, 0, 30, 0, 46, 120, 4, 0, 0, MK_FR},
    {"AS.37 Martel", 16, 5, 6, 0, 20, 0, 36, 199, 10, 0, 0, MK_FR},
    {"KAB-500L", 17, 9, 16, 0, 40, 0, 38, 60, 2, 0, 0, MK_SU},
    {"Kh-25ML", 17, 6, 8, 222, 20, 0, 44, 120, 4, 0, 90, MK_SU},
    {"Kh-29L", 17, 7, 10, 222, 30, 0, 44, 120, 4, 0, 100, MK_SU},
    {"Kh-25MP", 16, 5, 6, 0, 20, 0, 36, 199, 10, 0, 0, MK_SU},
    {"Kh-31P", 16, 5, 6, 0, 20, 0, 42, 199, 10, 0, 0, MK_SU},
    {"LT-2 LGB", 17, 9, 16, 0, 40, 0, 38, 60, 2, 0, 0, MK_CN},
    {"YJ-91", 16, 5, 6, 0, 20, 0, 40, 199, 10, 0, 0, MK_CN},
    // Charges.
    {"Satchel Charge", 18, 5, 20, 0, 20, 0, 20, 1, 0, 0, 0, MK_LIST},
    {"Demo Charge", 25, 8, 30, 0, 30, 0, 99, 0, 0, 0, 0, MK_LIST},
};
// clang-format on
const int kWeaponCount = (int)(sizeof kWeapons / sizeof kWeapons[0]);

// Looks a weapon up by its exact name and returns a pointer into kWeapons, or nullptr if no row
// matches. The pointer stays valid for the whole run and must not be freed; subtracting kWeapons
// from it gives the row index. Comparison is by full string and case-sensitive, so "AK-74" does
// not find "AK-74M". The argument must be a real terminated string, since strcmp does not accept
// null.
const WeaponSpec* FindWeaponSpec(const char* name) {
    // A plain scan from the top: the table is grouped by kind, not sorted by name, so a binary
    // search would not work. If two rows ever shared a name, the earlier one would win and the
    // later could never be reached.
    for (int i = 0; i < kWeaponCount; ++i)
        if (std::strcmp(kWeapons[i].name, name) == 0) return &kWeapons[i];
    // An unknown or misspelt name ends here, for instance "Milan2" without its space. Callers have
    // to test for nullptr before reading any figure.
    return nullptr;
}

// Reads the calibre out of a weapon name and returns it in tenths of a millimetre, so that 12.7 mm
// fits an integer as 127. "105mm M68" gives 1050, "3.5in M20 RL" gives 889 and "17pdr OQF" gives
// 762. The result is 0 when the name does not open with a number and a known unit. Only the start
// counts: "LRAC 73mm" and "B-10 82mm RCL" both give 0. The number must stay small enough for 16
// bits, below about 6553 mm; the largest in the catalogue, 300mm, gives 3000.
uint16_t CalibreOfWeaponName(const char* name) {
    // The calibre stands first: digits, an optional decimal part, then the unit.
    double value = 0, scale = 0;
    // The parse moves p and leaves name alone, because the distance between them is what later
    // tells whether any digit was read. The name must not be null, as its first character is read
    // at once.
    const char* p = name;
    // Builds the whole part digit by digit: "105mm" runs through 1, 10 and 105. The terminating
    // zero is not a digit, so the loop also stops at the end of the string. No leading space or
    // sign is skipped.
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');
    // Tests for movement, not for a value of 0, so it catches precisely the names with no leading
    // digit: "M14 Rifle", "PIAT" and the empty string. A name starting with a decimal point, such
    // as ".50 cal", leaves here too, because the fraction is only read after at least one whole
    // digit.
    if (p == name) return 0;
    // At most one decimal point is taken. A second one would be left standing where the unit is
    // expected, match none of the units and lead to 0.
    if (*p == '.') {
        // The weight of the first decimal place. The loop below divides it by ten after each
        // digit, so it has to be set before that loop starts; from its initial 0 every decimal
        // would add nothing.
        scale = 0.1;
        // Steps over the point first, then adds each digit at its own weight: "3.5in" gives 3 + 5
        // * 0.1 = 3.5, and a name with "5.56mm" would give 5 + 0.5 + 0.06. With no digit after the
        // point the value stays whole and p stands on the unit.
        for (++p; *p >= '0' && *p <= '9'; ++p, scale /= 10)
            value += (*p - '0') * scale;
    }
    // The unit must follow the number directly, so "20 mm" with a space would not match. Only two
    // characters are compared and the rest of the name is ignored. Adding 0.5 rounds to the
    // nearest tenth, since the cast cuts off the fraction: 12.7 has no exact binary form, and a
    // product a hair below 127 would otherwise become 126.
    if (std::strncmp(p, "mm", 2) == 0) return (uint16_t)(value * 10 + 0.5);
    // An inch is 25.4 mm, hence 254 tenths. "4.2in Mortar" gives 1066.8, which rounds to 1067, and
    // "2in Mortar" gives 508, the same scale as the metric names, so the two can be compared
    // directly.
    if (std::strncmp(p, "in", 2) == 0) return (uint16_t)(value * 254 + 0.5);
    // A shell weight cannot be converted to a bore by arithmetic, so these names go through a
    // table. Its second column is already in tenths of a millimetre and needs no scaling or
    // rounding: 17 maps to 762, which is 76.2 mm.
    if (std::strncmp(p, "pdr", 3) == 0) {
        // British guns named by the weight of their shell.
        static const int kPounders[][2] = {{2, 400}, {6, 570}, {17, 762}, {20, 840}, {25, 876}};
        // The weight is compared as a whole number, so any decimal part is dropped before the
        // match. A weight absent from the table falls out of the loop to the final return and
        // yields 0; a new pounder gun therefore needs its pair added above.
        for (const auto& k : kPounders)
            if (k[0] == (int)value) return (uint16_t)k[1];
    }
    // Reached when a number was read but no calibre came of it. "250kg Bomb" and "9M133 Kornet"
    // end here, since "kg" and "M133" are not units of calibre. The 0 is the same as for a name
    // without digits, so callers can tell that there is no calibre but not why.
    return 0;
}

// Sorts a maker into one of the camps the generator distinguishes. It works from the maker alone,
// so every weapon of a maker lands in the same camp whatever its class or age. Three groups are
// listed by name and everything else counts as western, which makes the lists below the place to
// change when a maker is added.
Camp CampOfMaker(Maker maker) {
    switch (maker) {
    // These labels share one return by falling through, so a maker joins the eastern camp by
    // gaining a label anywhere in this run. MK_UA is among them, which puts Stugna-P and Baryer
    // ATGM in the same camp as the MK_SU missiles.
    case MK_SU:
    case MK_CZ:
    case MK_PL:
    case MK_YU:
    case MK_RO:
    case MK_KP:
    case MK_UA:
    case MK_HU:
    case MK_BG:
    case MK_DD:
        return CAMP_EAST;
    // A camp of its own, not part of the eastern one. MK_PK belongs to it, so Baktar-Shikan and
    // Anza Mk-II go with HJ-8 and QW-1.
    case MK_CN:
    case MK_PK:
        return CAMP_CHINA;
    // Makers tied to no camp. MK_LIST stands here because it names no country: it marks the
    // rifles, guns, mortars and other rows whose fit is not decided by a maker. MK_IN and MK_IR do
    // name one, yet give the same answer, so Nag ATGM and Toophan also come out as CAMP_NONE. That
    // result alone does not show that a weapon lacks a maker.
    case MK_LIST:
    case MK_IN:
    case MK_IR:
    case MK_EG:
    case MK_IRREG:
        return CAMP_NONE;
    // Takes every maker not listed above, among them MK_US, MK_UK, MK_FR, MK_DE, MK_IL, MK_SE and
    // MK_JP. A newly added Maker value also lands here without notice, because a default label
    // keeps the usual compiler warning about unhandled enumerators quiet. One that is not western
    // must be given its own case.
    default:
        return CAMP_WEST;
    }
}
