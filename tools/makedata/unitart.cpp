// Unit graphics seen from above (hulls and turrets of every look in six colour schemes), the
// soldier figures of the five figure styles, gun crews, parachutes, the fixed icon rows, the
// objective flags and ID tags of the nation emblems, and the unit pictures (side views) that the
// orders of battle name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "art.h"
#include "data/iconpairs.h"
#include "flags.h"
#include "makedata.h"
#include "palettedata.h"
#include "unitart.h"
#include "unitart_paint.h"
#include "unitart_views.h"

namespace {

std::set<int>& PicturesInUse() {
    static std::set<int> pictures;
    return pictures;
}

// ---- Soldier figures ----------------------------------------------------------------------

struct FigureStyle {
    int uniform[3], helmet[3];
};
// Styles 0..4: green with round helmets, olive, khaki, irregular cloth, dark jungle.
const FigureStyle kStyles[5] = {{{84, 100, 60}, {66, 80, 46}},
                                {{110, 104, 64}, {84, 90, 54}},
                                {{168, 146, 100}, {130, 112, 76}},
                                {{132, 110, 88}, {200, 196, 184}},
                                {{52, 66, 46}, {40, 50, 36}}};

void Soldier(ArtImage* a, int x, int y, const FigureStyle& s, int weapon) {
    int body = ArtColour(s.uniform[0] * 9 / 8 + 8, s.uniform[1] * 9 / 8 + 8, s.uniform[2] * 9 / 8 + 8);
    int edge = ArtColour(26, 28, 22); // a dark rim keeps the figures readable on every ground
    int head = ArtColour(s.helmet[0], s.helmet[1], s.helmet[2]);
    int shine = ArtColour(s.helmet[0] * 5 / 4 + 20, s.helmet[1] * 5 / 4 + 20, s.helmet[2] * 5 / 4 + 20);
    int metal = ArtColour(34, 34, 32);
    if (weapon == 2) FillArtRect(a, x - 3, y + 2, 10, 2, metal); // launcher tube over the shoulder
    if (weapon == 3) {                                           // machine gun on its bipod
        DrawArtThickLine(a, x + 1, y + 3, x + 9, y + 3, 1, metal);
        DrawArtLine(a, x + 8, y + 1, x + 8, y + 5, metal);
    }
    if (weapon <= 1) DrawArtLine(a, x + 1, y + 3, x + 6, y + 3, metal); // rifle
    FillArtEllipse(a, x, y, 3, 4, edge);                                // shoulders seen from above
    FillArtEllipse(a, x, y, 2, 3, body);
    FillArtCircle(a, x, y, 2, head);
    PutArtPixel(a, x - 1, y - 1, shine);
}

ArtImage FigureGroup(int men, const FigureStyle& s, int weapon) {
    ArtImage a = MakeSprite();
    int shown = std::min(men, 9);
    static const int pos[9][2] = {{0, 0},   {-8, -7}, {-8, 7},  {7, -8}, {7, 8},
                                  {-15, 0}, {13, 0},  {0, -14}, {0, 14}};
    for (int i = 0; i < shown; ++i)
        Soldier(&a, a.hotX + pos[i][0], a.hotY + pos[i][1], s, i == 0 ? weapon : 1);
    return a;
}

ArtImage Horseman(int count, const FigureStyle& s) {
    ArtImage a = MakeSprite();
    int horse = ArtColour(110, 76, 48);
    for (int i = 0; i < count; ++i) {
        int x = a.hotX - 8 + (i % 2) * 12, y = a.hotY - 8 + (i / 2) * 12;
        FillArtEllipse(&a, x, y, 6, 2, horse);
        FillArtRect(&a, x + 5, y - 1, 3, 2, horse);
        Soldier(&a, x - 1, y, s, 0);
    }
    return a;
}

ArtImage CrewGroup(int men) {
    FigureStyle crew = {{70, 74, 66}, {50, 52, 48}};
    ArtImage a = MakeSprite();
    static const int pos[6][2] = {{-8, -9}, {-8, 9}, {-14, -4}, {-14, 4}, {-3, -12}, {-3, 12}};
    for (int i = 0; i < men; ++i)
        Soldier(&a, a.hotX + pos[i][0], a.hotY + pos[i][1], crew, 0);
    return a;
}

ArtImage Parachute(int variant) {
    ArtImage a = MakeSprite();
    int canopy = ArtColour(variant == 0 ? 210 : variant == 1 ? 170 : 120, variant == 2 ? 140 : 200, 150);
    FillArtCircle(&a, a.hotX, a.hotY, 11, canopy);
    DrawArtCircle(&a, a.hotX, a.hotY, 11, ArtColour(90, 90, 80));
    for (int k = 0; k < 8; ++k) {
        double t = k * 3.14159 / 4;
        DrawArtLine(&a, a.hotX, a.hotY, a.hotX + (int)(11 * std::cos(t)), a.hotY + (int)(11 * std::sin(t)),
                    ArtColour(150, 150, 130));
    }
    return a;
}

// Puts a frame at a graphic code: file (code + 1) / 100, frame (code + 1) % 100.
struct GraphicFiles {
    std::vector<std::vector<ArtImage>> files = std::vector<std::vector<ArtImage>>(300);
    void Put(int code, const ArtImage& image) {
        int file = (code + 1) / 100, frame = (code + 1) % 100;
        std::vector<ArtImage>& f = files[file];
        if ((int)f.size() <= frame) f.resize(frame + 1);
        f[frame] = image;
    }
    void PutObject(int file, int frame, const ArtImage& image) {
        std::vector<ArtImage>& f = files[file];
        if ((int)f.size() <= frame) f.resize(frame + 1);
        f[frame] = image;
    }
};

// ID tag: a small flag with a dark border, centred.
ArtImage IdTag(int emblem) {
    ArtImage a = MakeArtImage(14, 10, -1);
    FillArtRect(&a, 0, 0, 14, 10, 0);
    if (PaintFlagForEmblem(&a, 1, 1, 12, 8, emblem) != 0) FillArtRect(&a, 1, 1, 12, 8, PAL_GREYS + 4);
    a.hotX = 7;
    a.hotY = 5;
    return a;
}

} // namespace

void RecordUnitPicture(int number) {
    PicturesInUse().insert(number);
}

int GenerateUnitGraphics(const char* outDir) {
    GraphicFiles g;
    // Unit looks in every scheme (men on foot show the soldier figures).
    for (int look = 0; look < kUnitLooks; ++look) {
        if (UnitLookIsFigure(look)) continue;
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
            Paint p = SchemePaint(scheme);
            g.Put(UnitHullGraphic(look, scheme), DrawLookHull(look, p));
            if (UnitLookHasTurret(look)) g.Put(UnitTurretGraphic(look, scheme), DrawLookTurret(look, p));
        }
    }
    // The fixed rows of gIconPair: tanks of four schemes, an APC with its cupola, a truck, a jet.
    for (int k = 0; k < 4; ++k) {
        Paint p = SchemePaint(k);
        g.Put(2 * k, DrawLookHull(L_TANK_PATTON, p));
        g.Put(2 * k + 1, DrawLookTurret(L_TANK_PATTON, p));
    }
    g.Put(8, DrawLookHull(L_APC_M113, SchemePaint(0)));
    g.Put(6976, DrawLookTurret(L_APC_M113, SchemePaint(0)));
    g.Put(19, DrawLookHull(L_TRUCK, SchemePaint(0)));
    g.Put(18897, DrawLookHull(L_JET_SWEPT, SchemePaint(3)));
    // Soldier figures of styles 0..4 and gun crews.
    const int figureFiles[5] = {10, 11, 12, 13, 55};
    const int crewFiles[5] = {28, 29, 30, 31, 56};
    for (int style = 0; style < 5; ++style) {
        const FigureStyle& s = kStyles[style];
        int base = figureFiles[style] * 100;
        for (int men = 13; men >= 1; --men)
            g.Put(base + 3 * (13 - men), FigureGroup(men, s, 0));
        g.Put(base + 42, FigureGroup(2, s, 2)); // anti-tank team
        g.Put(base + 60, FigureGroup(3, s, 3)); // machine-gun team
        g.Put(base + 51, Horseman(4, s));       // cavalry: 8 and more, 4..7, 0..3 men
        g.Put(base + 54, Horseman(3, s));
        g.Put(base + 57, Horseman(1, s));
        int crew = crewFiles[style] * 100 + 12;
        const int crewMen[5] = {0, 1, 2, 4, 6}; // k 1..4: 1, 2..3, 4..5, 6 or more men
        for (int k = 1; k <= 4; ++k)
            g.Put(crew - 3 * k, CrewGroup(crewMen[k]));
    }
    for (int k = 0; k < 3; ++k)
        g.Put(2129 + k, Parachute(k));
    // Objective flags of emblems 100..132 and the ID tags of every emblem.
    for (int e = 100; e <= 132; ++e)
        g.PutObject(96, e - 100, MakeNationEmblem(e));
    for (int e = 0; e <= 132; ++e)
        g.PutObject(e < 100 ? 97 : 98, e % 100, IdTag(e));

    int failed = 0;
    char rel[64];
    for (int file = 0; file < 300; ++file) {
        if (g.files[file].empty()) continue;
        std::snprintf(rel, sizeof rel, "graphics/icon%4.4d.shp", file);
        failed |= WriteShapeFrames(outDir, rel, g.files[file]);
    }
    // The pictures the orders of battle name, and no others.
    for (int number : PicturesInUse()) {
        int look = (number - kFirstUnitPicture) / 10, scheme = (number - kFirstUnitPicture) % 10;
        if (look < 0 || look >= kUnitLooks || scheme >= kUnitSchemes) continue;
        std::snprintf(rel, sizeof rel, "pictures/pm%5.5d.lbm", number);
        failed |= WriteArtPicture(outDir, rel, DrawLookPicture(look, scheme));
    }
    return failed ? 1 : 0;
}
