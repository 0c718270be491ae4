// The unit-icon table gIconPair: the fixed rows the map expects, and one row per generated unit
// look and colour scheme pointing at the graphics the data generator draws.
#include "data/iconpairs.h"

#include <array>

namespace {

// Looks that carry a separate turret graphic (tanks, fighting and scout vehicles, gun mounts).
constexpr bool kTurret[kUnitLooks] = {
    false, false, false, false, true,  true,  true,  true,  false, true,  true,
    true,  true,  false, false, false, true,  false, true,  true,  false, false,
    false, false, false, false, false, false, false, true,  false, false, true,
};

// Soldier figure of style 0 with 13 men, the icon the unit set-up replaces by the men left.
constexpr int16_t kFigureGraphic = 1000;

std::array<IconPair, kIconPairCount> BuildIconPairs() {
    std::array<IconPair, kIconPairCount> table{};
    for (IconPair& p : table) p = {-1, -1};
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
int LookFrame(int look, int scheme, int turret) { return (look % 8) * 12 + turret * 6 + scheme + 1; }

}  // namespace

const std::array<IconPair, kIconPairCount> gIconPair = BuildIconPairs();

IconPair GetIconPair(int icon) {
    if (icon < 0 || icon >= kIconPairCount) return {-1, -1};
    return gIconPair[icon];
}

bool UnitLookHasTurret(int look) { return look >= 0 && look < kUnitLooks && kTurret[look]; }

bool UnitLookIsFigure(int look) { return look == 0; }

int UnitIconNumber(int look, int scheme) { return kFirstUnitIcon + look * kUnitSchemes + scheme; }

int UnitHullGraphic(int look, int scheme) {
    if (UnitLookIsFigure(look)) return kFigureGraphic;
    return (kFirstUnitGraphicFile + look / 8) * 100 + LookFrame(look, scheme, 0) - 1;
}

int UnitTurretGraphic(int look, int scheme) {
    if (!UnitLookHasTurret(look)) return -1;
    return (kFirstUnitGraphicFile + look / 8) * 100 + LookFrame(look, scheme, 1) - 1;
}

int UnitPictureNumber(int look, int scheme) { return kFirstUnitPicture + look * 10 + scheme; }
