// The unit-icon table gIconPair: the fixed rows the map expects, and one row per generated unit
// look and colour scheme pointing at the graphics the data generator draws.
#include "data/iconpairs.h"

#include <array>

namespace {

// Soldier figures of style 0, the icons the unit set-up replaces by the men left: 13 men, the
// anti-tank team and the machine-gun team.
constexpr int16_t kFigureGraphic = 1000, kAntiTankFigure = 1042, kMachineGunFigure = 1060;

std::array<IconPair, kIconPairCount> BuildIconPairs() {
    std::array<IconPair, kIconPairCount> table{};
    for (IconPair& p : table)
        p = {-1, -1};
    table[0] = {0, 1};
    table[1] = {2, 3};
    table[2] = {4, 5};
    table[3] = {6, 7};
    table[4] = {8, 6976};
    table[10] = {19, -1};
    table[8383] = {18897, -1};
    for (int look = 0; look < kUnitLooks; ++look)
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme)
            table[UnitIconNumber(look, scheme)] = {(int16_t)UnitHullGraphic(look, scheme),
                                                   (int16_t)UnitTurretGraphic(look, scheme)};
    return table;
}

// Each look takes 12 frames of a graphics file (six hulls, six turrets), eight looks a file,
// frames 1..96: the codes end in 00..95.
int LookFrame(int look, int scheme, int turret) {
    return (look % 8) * 12 + turret * 6 + scheme + 1;
}

} // namespace

const std::array<IconPair, kIconPairCount> gIconPair = BuildIconPairs();

IconPair GetIconPair(int icon) {
    if (icon < 0 || icon >= kIconPairCount) return {-1, -1};
    return gIconPair[icon];
}

bool UnitLookHasTurret(int look) {
    switch (look) {
    // Tanks but the turretless one, light tanks, missile carriers with a launcher head.
    case L_TANK_SHERMAN:
    case L_TANK_CROMWELL:
    case L_TANK_T34:
    case L_TANK_HEAVY_EAST:
    case L_TANK_HEAVY_WEST:
    case L_TANK_PATTON:
    case L_TANK_M60:
    case L_TANK_CENTURION:
    case L_TANK_T54:
    case L_TANK_T62:
    case L_TANK_LEOPARD1:
    case L_TANK_AMX30:
    case L_TANK_CHIEFTAIN:
    case L_TANK_T72:
    case L_TANK_T80:
    case L_TANK_ABRAMS:
    case L_TANK_LEOPARD2:
    case L_TANK_CHALLENGER:
    case L_TANK_MERKAVA:
    case L_TANK_EAST_MODERN:
    case L_TANK_ASIA_MODERN:
    case L_LTANK:
    case L_LTANK_AMX13:
    case L_LTANK_AMPHIB:
    case L_LTANK_CVRT:
    case L_LTANK_SHERIDAN:
    case L_TD_ATGM_TRACKED:
    case L_TD_ATGM_WHEELED:
    // Carriers with a cupola or a turret.
    case L_APC_M113:
    case L_APC_EARLY:
    case L_APC_LOW:
    case L_IFV_BMP:
    case L_IFV_BMP3:
    case L_IFV_WEST:
    case L_IFV_CV90:
    case L_IFV_AIFV:
    case L_APC_HEAVY:
    case L_AMPHIB_TRACTOR:
    case L_APC_BTR:
    case L_APC_WHEEL_BOX:
    case L_IFV_8X8:
    case L_MRAP:
    case L_RECON_TRACKED:
    case L_ARMCAR_EARLY:
    case L_ARMCAR_SCOUT:
    case L_ARMCAR_GUN:
    case L_ARMCAR_HEAVY:
    // Turreted guns, launchers that turn, air-defence mounts and the engineer tank's crane.
    case L_SPG_TURRET_WEST:
    case L_SPG_TURRET_LONG:
    case L_SPG_TURRET_EAST:
    case L_MRL_TRUCK:
    case L_MRL_HEAVY:
    case L_MRL_TRACKED:
    case L_SPAA_TRACKED:
    case L_SPAA_WHEELED:
    case L_SPAA_HALFTRACK:
    case L_SAM_TRACKED:
    case L_SAM_WHEELED:
    case L_SAM_LIGHT:
    case L_ENGINEER_TANK:
        return true;
    default:
        return false;
    }
}

bool UnitLookIsFigure(int look) {
    return look >= L_CHOSEN && look <= L_IRREGULARS;
}

int UnitIconNumber(int look, int scheme) {
    return kFirstUnitIcon + look * kUnitSchemes + scheme;
}

int UnitHullGraphic(int look, int scheme) {
    if (UnitLookIsFigure(look))
        return look == L_AT_TEAM || look == L_MISSILE_TEAM ? kAntiTankFigure
               : look == L_MG_TEAM                         ? kMachineGunFigure
                                                           : kFigureGraphic;
    return (kFirstUnitGraphicFile + look / 8) * 100 + LookFrame(look, scheme, 0) - 1;
}

int UnitTurretGraphic(int look, int scheme) {
    if (!UnitLookHasTurret(look)) return -1;
    return (kFirstUnitGraphicFile + look / 8) * 100 + LookFrame(look, scheme, 1) - 1;
}

int UnitPictureNumber(int look, int scheme) {
    return kFirstUnitPicture + look * 10 + scheme;
}
