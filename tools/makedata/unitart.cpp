// Unit graphics seen from above (hulls and turrets of every look in six colour schemes), the
// soldier figures of the five figure styles, gun crews, parachutes, the fixed icon rows, the
// objective flags and ID tags of the nation emblems, and the unit pictures (side views).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art.h"
#include "data/iconpairs.h"
#include "flags.h"
#include "makedata.h"
#include "oob_catalogue.h"
#include "palettedata.h"
#include "scenery.h"
#include "unitart.h"
#include "unitlooks.h"

namespace {

// The drawn looks.
enum ArtLook {
    A_INFANTRY,
    A_GUNTOWED,
    A_HOWITZER,
    A_MORTAR,
    A_TANK_EARLY,
    A_TANK_MID,
    A_TANK_MODERN,
    A_TANK_LIGHT,
    A_ASSAULTGUN,
    A_APC_TRACK,
    A_APC_WHEEL,
    A_IFV,
    A_ARMCAR,
    A_HALFTRACK,
    A_TRUCK,
    A_JEEP,
    A_SPG,
    A_MRL,
    A_SPAA,
    A_SAMVEH,
    A_HELI_ATTACK,
    A_HELI_TRANS,
    A_HELI_LIGHT,
    A_JET,
    A_PROPPLANE,
    A_BOMBER,
    A_BOAT,
    A_LANDINGCRAFT,
    A_RAFT,
    A_ENGVEH,
    A_DEMO,
    A_TECHNICAL,
    A_AMPHIB,
    A_LOOKS
};

// Colour schemes: 0 green, 1 olive, 2 sand, 3 grey, 4 winter white, 5 jungle.
const int kSchemeRgb[kUnitSchemes][3] = {{82, 100, 56},   {104, 98, 58},   {190, 164, 112},
                                         {116, 120, 116}, {226, 228, 224}, {58, 80, 46}};

int Art(int r, int g, int b) {
    return NearestPaletteColour(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), 16, 111);
}

struct Paint {
    int base, light, dark, deep, track, glass, metal;
};

Paint SchemePaint(int scheme) {
    const int* c = kSchemeRgb[scheme];
    Paint p;
    p.base = Art(c[0], c[1], c[2]);
    p.light = Art(c[0] * 5 / 4 + 12, c[1] * 5 / 4 + 12, c[2] * 5 / 4 + 12);
    p.dark = Art(c[0] * 2 / 3, c[1] * 2 / 3, c[2] * 2 / 3);
    p.deep = Art(c[0] / 2, c[1] / 2, c[2] / 2);
    p.track = Art(46, 44, 40);
    p.glass = Art(96, 120, 140);
    p.metal = Art(70, 70, 66);
    return p;
}

constexpr int kFrame = 40;

ArtImage Sprite(int size = kFrame) {
    ArtImage a = MakeArtImage(size, size, -1);
    a.hotX = size / 2;
    a.hotY = size / 2;
    return a;
}

// A body rectangle centred on the sprite, with a lit top edge and a dark bottom edge.
void Body(ArtImage* a, int len, int wid, const Paint& p, int dx = 0) {
    int x = a->hotX - len / 2 + dx, y = a->hotY - wid / 2;
    FillArtRect(a, x, y, len, wid, p.base);
    DrawArtLine(a, x, y, x + len - 1, y, p.light);
    DrawArtLine(a, x, y + wid - 1, x + len - 1, y + wid - 1, p.dark);
    DrawArtLine(a, x + len - 1, y, x + len - 1, y + wid - 1, p.dark);
}

void Tracks(ArtImage* a, int len, int wid, const Paint& p) {
    int x = a->hotX - len / 2, y = a->hotY - wid / 2;
    FillArtRect(a, x, y, len, 4, p.track);
    FillArtRect(a, x, y + wid - 4, len, 4, p.track);
    for (int i = x + 1; i < x + len; i += 3) {
        PutArtPixel(a, i, y + 1, p.metal);
        PutArtPixel(a, i, y + wid - 2, p.metal);
    }
}

void Wheels(ArtImage* a, int len, int wid, int count, const Paint& p) {
    int x = a->hotX - len / 2, y = a->hotY - wid / 2;
    for (int i = 0; i < count; ++i) {
        int wx = x + 3 + i * (len - 6) / std::max(1, count - 1);
        FillArtRect(a, wx - 2, y - 2, 5, 3, p.track);
        FillArtRect(a, wx - 2, y + wid - 1, 5, 3, p.track);
    }
}

void Barrel(ArtImage* a, int fromX, int len, int thick, const Paint& p, int dy = 0) {
    int y = a->hotY + dy;
    FillArtRect(a, fromX, y - thick / 2, len, thick, p.metal);
    FillArtRect(a, fromX + len - 2, y - thick / 2 - (thick > 1 ? 1 : 0), 2, thick + (thick > 1 ? 2 : 0),
                p.track);
}

void Turret(ArtImage* a, int rx, int ry, int barrel, int thick, const Paint& p, bool angular) {
    int cx = a->hotX - 1, cy = a->hotY;
    // The barrel first, then the turret with a dark rim so that it reads against the hull.
    Barrel(a, cx + rx - 1, barrel, thick, p);
    if (angular) {
        FillArtPolygon(a,
                       {cx - rx - 1, cy - ry - 1, cx + rx - 1, cy - ry, cx + rx + 3, cy, cx + rx - 1, cy + ry,
                        cx - rx - 1, cy + ry + 1},
                       p.deep);
        FillArtPolygon(a,
                       {cx - rx, cy - ry, cx + rx - 2, cy - ry + 1, cx + rx + 2, cy, cx + rx - 2, cy + ry - 1,
                        cx - rx, cy + ry},
                       p.base);
        DrawArtLine(a, cx - rx + 1, cy - ry + 1, cx + rx - 3, cy - ry + 2, p.light);
    } else {
        FillArtEllipse(a, cx, cy, rx + 1, ry + 1, p.deep);
        FillArtEllipse(a, cx, cy, rx, ry, p.base);
        DrawArtLine(a, cx - rx / 2, cy - ry + 1, cx + rx / 2, cy - ry + 1, p.light);
    }
    FillArtCircle(a, cx - rx / 3, cy - ry / 3, 1, p.dark); // commander's hatch
}

// The engine deck at the rear (west end) of a hull, so the facing reads at a glance.
void EngineDeck(ArtImage* a, int len, int wid, const Paint& p) {
    int x = a->hotX - len / 2 + 1, y = a->hotY - wid / 2 + 2;
    for (int k = 0; k < 3; ++k)
        DrawArtLine(a, x + 1 + 2 * k, y, x + 1 + 2 * k, y + wid - 5, p.dark);
}

void Rotor(ArtImage* a, int radius, const Paint& p, int cx) {
    int cy = a->hotY;
    DrawArtCircle(a, cx, cy, radius, p.deep);
    DrawArtThickLine(a, cx - radius, cy - radius / 3, cx + radius, cy + radius / 3, 1, p.metal);
    DrawArtThickLine(a, cx - radius / 3, cy + radius, cx + radius / 3, cy - radius, 1, p.metal);
}

ArtImage DrawHull(int look, const Paint& p) {
    ArtImage a = Sprite(look == A_BOMBER ? 52 : kFrame);
    int cx = a.hotX, cy = a.hotY;
    switch (look) {
    case A_TANK_EARLY:
        Tracks(&a, 30, 20, p);
        Body(&a, 28, 14, p);
        EngineDeck(&a, 28, 14, p);
        break;
    case A_TANK_MID:
        Tracks(&a, 32, 22, p);
        Body(&a, 30, 16, p);
        EngineDeck(&a, 30, 16, p);
        break;
    case A_TANK_MODERN:
        Tracks(&a, 34, 22, p);
        Body(&a, 33, 16, p);
        EngineDeck(&a, 33, 16, p);
        FillArtRect(&a, cx - 16, cy - 10, 33, 2, p.dark); // side skirts
        FillArtRect(&a, cx - 16, cy + 8, 33, 2, p.dark);
        break;
    case A_TANK_LIGHT:
        Tracks(&a, 26, 18, p);
        Body(&a, 24, 12, p);
        EngineDeck(&a, 24, 12, p);
        break;
    case A_ASSAULTGUN:
        Tracks(&a, 30, 20, p);
        Body(&a, 28, 14, p);
        FillArtRect(&a, cx - 4, cy - 6, 14, 12, p.dark);
        FillArtRect(&a, cx - 3, cy - 5, 12, 10, p.base);
        Barrel(&a, cx + 9, 10, 2, p);
        break;
    case A_APC_TRACK:
        Tracks(&a, 28, 20, p);
        Body(&a, 27, 14, p);
        FillArtRect(&a, cx - 10, cy - 4, 6, 8, p.dark); // rear hatches
        DrawArtLine(&a, cx + 8, cy - 7, cx + 13, cy, p.light);
        break;
    case A_APC_WHEEL:
        Wheels(&a, 30, 16, 4, p);
        FillArtPolygon(&a,
                       {cx - 15, cy - 8, cx + 10, cy - 8, cx + 15, cy - 3, cx + 15, cy + 3, cx + 10, cy + 8,
                        cx - 15, cy + 8},
                       p.base);
        DrawArtLine(&a, cx - 15, cy - 8, cx + 10, cy - 8, p.light);
        break;
    case A_IFV:
        Tracks(&a, 30, 20, p);
        Body(&a, 29, 14, p);
        FillArtRect(&a, cx - 13, cy - 3, 5, 6, p.dark);
        break;
    case A_ARMCAR:
        Wheels(&a, 24, 14, 2, p);
        FillArtPolygon(&a, {cx - 12, cy - 7, cx + 8, cy - 7, cx + 12, cy, cx + 8, cy + 7, cx - 12, cy + 7},
                       p.base);
        break;
    case A_HALFTRACK:
        FillArtRect(&a, cx - 14, cy - 9, 16, 4, p.track);
        FillArtRect(&a, cx - 14, cy + 5, 16, 4, p.track);
        Wheels(&a, 28, 14, 1, p);
        FillArtRect(&a, cx + 9, cy - 9, 4, 3, p.track);
        FillArtRect(&a, cx + 9, cy + 6, 4, 3, p.track);
        Body(&a, 28, 14, p);
        FillArtRect(&a, cx - 12, cy - 5, 16, 10, p.deep); // open compartment
        FillArtRect(&a, cx + 6, cy - 6, 2, 12, p.glass);
        break;
    case A_TRUCK:
    case A_MRL:
        Wheels(&a, 30, 14, 3, p);
        FillArtRect(&a, cx + 6, cy - 6, 9, 12, p.base);
        FillArtRect(&a, cx + 10, cy - 5, 2, 10, p.glass);
        FillArtRect(&a, cx - 15, cy - 7, 20, 14, look == A_MRL ? p.dark : p.base);
        if (look == A_MRL) {
            for (int r = 0; r < 4; ++r)
                for (int k = 0; k < 5; ++k)
                    FillArtCircle(&a, cx - 12 + k * 4, cy - 5 + r * 3 + 1, 1, p.track);
        } else {
            for (int x = cx - 13; x < cx + 5; x += 4)
                DrawArtLine(&a, x, cy - 7, x, cy + 6, p.light);
        }
        break;
    case A_JEEP:
    case A_TECHNICAL:
        Wheels(&a, 16, 10, 2, p);
        Body(&a, 16, 10, p);
        FillArtRect(&a, cx + 1, cy - 5, 2, 10, p.glass);
        if (look == A_TECHNICAL) {
            FillArtRect(&a, cx - 7, cy - 1, 7, 2, p.metal);
            FillArtCircle(&a, cx - 5, cy, 2, p.track);
        }
        break;
    case A_SPG:
        Tracks(&a, 32, 22, p);
        Body(&a, 31, 16, p);
        EngineDeck(&a, 31, 16, p);
        break;
    case A_SPAA:
        Tracks(&a, 30, 20, p);
        Body(&a, 29, 14, p);
        break;
    case A_SAMVEH:
        Tracks(&a, 28, 18, p);
        Body(&a, 27, 12, p);
        break;
    case A_AMPHIB:
        FillArtPolygon(&a, {cx - 15, cy - 9, cx + 9, cy - 9, cx + 16, cy, cx + 9, cy + 9, cx - 15, cy + 9},
                       p.base);
        Tracks(&a, 26, 20, p);
        Body(&a, 24, 12, p, -2);
        break;
    case A_ENGVEH:
        Tracks(&a, 30, 22, p);
        Body(&a, 29, 16, p);
        FillArtRect(&a, cx + 15, cy - 12, 3, 24, p.metal); // dozer blade
        break;
    case A_HELI_ATTACK:
        FillArtRect(&a, cx - 17, cy - 1, 18, 3, p.base);
        FillArtEllipse(&a, cx + 4, cy, 9, 3, p.base);
        FillArtRect(&a, cx + 8, cy - 1, 4, 2, p.glass);
        FillArtRect(&a, cx - 3, cy - 6, 4, 12, p.dark); // stub wings
        FillArtRect(&a, cx - 18, cy - 4, 2, 8, p.dark);
        Rotor(&a, 15, p, cx + 2);
        break;
    case A_HELI_TRANS:
        FillArtRect(&a, cx - 18, cy - 1, 14, 3, p.base);
        FillArtEllipse(&a, cx + 3, cy, 12, 5, p.base);
        FillArtRect(&a, cx + 11, cy - 2, 3, 4, p.glass);
        FillArtRect(&a, cx - 19, cy - 4, 2, 8, p.dark);
        Rotor(&a, 16, p, cx + 2);
        break;
    case A_HELI_LIGHT:
        FillArtRect(&a, cx - 15, cy, 14, 2, p.base);
        FillArtEllipse(&a, cx + 3, cy, 6, 4, p.base);
        FillArtEllipse(&a, cx + 5, cy, 3, 3, p.glass);
        Rotor(&a, 12, p, cx + 2);
        break;
    case A_JET:
        FillArtPolygon(
            &a,
            {cx + 17, cy, cx - 4, cy - 15, cx - 10, cy - 15, cx - 6, cy, cx - 10, cy + 15, cx - 4, cy + 15},
            p.base);
        FillArtRect(&a, cx - 16, cy - 2, 33, 5, p.base);
        FillArtPolygon(&a, {cx - 12, cy, cx - 17, cy - 7, cx - 17, cy + 7}, p.dark);
        FillArtRect(&a, cx + 8, cy - 1, 4, 2, p.glass);
        DrawArtLine(&a, cx + 17, cy, cx - 4, cy - 15, p.light);
        break;
    case A_PROPPLANE:
        FillArtRect(&a, cx - 14, cy - 2, 28, 5, p.base);
        FillArtRect(&a, cx + 1, cy - 16, 6, 33, p.base);
        DrawArtLine(&a, cx + 1, cy - 16, cx + 6, cy - 16, p.light);
        FillArtRect(&a, cx - 14, cy - 6, 3, 13, p.dark);
        FillArtRect(&a, cx + 4, cy - 1, 3, 2, p.glass);
        DrawArtLine(&a, cx + 15, cy - 5, cx + 15, cy + 5, p.metal);
        break;
    case A_BOMBER:
        FillArtRect(&a, cx - 22, cy - 3, 44, 7, p.base);
        FillArtPolygon(
            &a,
            {cx + 6, cy - 24, cx + 12, cy - 24, cx + 4, cy, cx + 12, cy + 24, cx + 6, cy + 24, cx - 6, cy},
            p.base);
        for (int k = -16; k <= 16; k += 8)
            if (k) FillArtRect(&a, cx + 6 - std::abs(k) / 3, cy + k - 1, 5, 3, p.dark);
        FillArtPolygon(&a, {cx - 18, cy, cx - 23, cy - 9, cx - 23, cy + 9}, p.dark);
        FillArtRect(&a, cx + 18, cy - 1, 3, 3, p.glass);
        break;
    case A_BOAT:
        FillArtPolygon(&a, {cx - 11, cy - 5, cx + 6, cy - 5, cx + 13, cy, cx + 6, cy + 5, cx - 11, cy + 5},
                       p.base);
        FillArtRect(&a, cx - 9, cy - 3, 12, 6, p.dark);
        FillArtRect(&a, cx - 13, cy - 1, 2, 3, p.metal);
        break;
    case A_LANDINGCRAFT:
        Body(&a, 34, 18, p);
        FillArtRect(&a, cx - 12, cy - 6, 24, 12, p.deep); // well deck
        FillArtRect(&a, cx - 17, cy - 8, 5, 16, p.dark);  // wheelhouse
        FillArtRect(&a, cx + 15, cy - 9, 3, 18, p.metal); // ramp
        break;
    case A_RAFT:
        FillArtEllipse(&a, cx, cy, 9, 5, Art(44, 44, 44));
        FillArtEllipse(&a, cx, cy, 6, 3, Art(70, 70, 66));
        break;
    case A_DEMO:
        FillArtRect(&a, cx - 5, cy - 4, 10, 8, Art(120, 84, 46));
        DrawArtRect(&a, cx - 5, cy - 4, 10, 8, Art(60, 40, 20));
        DrawArtLine(&a, cx + 5, cy, cx + 11, cy - 4, Art(200, 40, 30));
        break;
    case A_MORTAR:
        FillArtCircle(&a, cx - 3, cy, 4, p.metal);
        FillArtRect(&a, cx - 3, cy - 1, 10, 3, p.track);
        DrawArtLine(&a, cx + 4, cy - 4, cx + 4, cy + 4, p.metal);
        break;
    case A_GUNTOWED:
        DrawArtThickLine(&a, cx - 12, cy - 6, cx, cy, 2, p.dark);
        DrawArtThickLine(&a, cx - 12, cy + 6, cx, cy, 2, p.dark);
        FillArtRect(&a, cx - 1, cy - 7, 3, 14, p.base); // shield
        FillArtRect(&a, cx - 3, cy - 9, 4, 3, p.track);
        FillArtRect(&a, cx - 3, cy + 6, 4, 3, p.track);
        Barrel(&a, cx + 2, 13, 2, p);
        break;
    case A_HOWITZER:
        DrawArtThickLine(&a, cx - 15, cy - 9, cx - 1, cy, 2, p.dark);
        DrawArtThickLine(&a, cx - 15, cy + 9, cx - 1, cy, 2, p.dark);
        FillArtRect(&a, cx - 4, cy - 10, 5, 4, p.track);
        FillArtRect(&a, cx - 4, cy + 6, 5, 4, p.track);
        FillArtRect(&a, cx - 3, cy - 4, 8, 8, p.base);
        Barrel(&a, cx + 4, 15, 3, p);
        break;
    default:
        Body(&a, 20, 12, p);
        break;
    }
    return a;
}

ArtImage DrawTurret(int look, const Paint& p) {
    ArtImage a = Sprite();
    int cx = a.hotX, cy = a.hotY;
    switch (look) {
    case A_TANK_EARLY:
        Turret(&a, 6, 6, 13, 2, p, false);
        break;
    case A_TANK_MID:
        Turret(&a, 8, 7, 16, 2, p, false);
        break;
    case A_TANK_MODERN:
        Turret(&a, 9, 8, 18, 3, p, true);
        break;
    case A_TANK_LIGHT:
        Turret(&a, 5, 5, 12, 2, p, false);
        break;
    case A_IFV:
        FillArtRect(&a, cx - 3, cy - 4, 8, 8, p.base);
        DrawArtRect(&a, cx - 3, cy - 4, 8, 8, p.deep);
        Barrel(&a, cx + 5, 11, 1, p);
        break;
    case A_APC_TRACK:
    case A_APC_WHEEL:
    case A_AMPHIB:
        FillArtCircle(&a, cx + 3, cy - 2, 3, p.dark);
        Barrel(&a, cx + 5, 7, 1, p, -2);
        break;
    case A_ARMCAR:
        Turret(&a, 4, 4, 9, 1, p, false);
        break;
    case A_SPG:
        FillArtRect(&a, cx - 9, cy - 8, 15, 16, p.base);
        DrawArtRect(&a, cx - 9, cy - 8, 15, 16, p.deep);
        Barrel(&a, cx + 6, 15, 3, p);
        break;
    case A_SPAA:
        FillArtRect(&a, cx - 6, cy - 6, 11, 12, p.base);
        DrawArtRect(&a, cx - 6, cy - 6, 11, 12, p.deep);
        Barrel(&a, cx + 5, 11, 1, p, -3);
        Barrel(&a, cx + 5, 11, 1, p, 3);
        FillArtCircle(&a, cx - 3, cy, 2, p.metal); // radar
        break;
    case A_SAMVEH:
        FillArtRect(&a, cx - 4, cy - 6, 6, 12, p.dark);
        for (int k = -5; k <= 5; k += 3)
            FillArtRect(&a, cx - 2, cy + k - 1, 11, 2, Art(220, 220, 212));
        break;
    case A_ENGVEH:
        FillArtRect(&a, cx - 6, cy - 5, 10, 10, p.base);
        DrawArtThickLine(&a, cx - 2, cy, cx - 14, cy, 2, p.metal); // crane arm over the rear
        break;
    default:
        break;
    }
    return a;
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
    int body = Art(s.uniform[0] * 9 / 8 + 8, s.uniform[1] * 9 / 8 + 8, s.uniform[2] * 9 / 8 + 8);
    int edge = Art(26, 28, 22); // a dark rim keeps the figures readable on every ground
    int head = Art(s.helmet[0], s.helmet[1], s.helmet[2]);
    int shine = Art(s.helmet[0] * 5 / 4 + 20, s.helmet[1] * 5 / 4 + 20, s.helmet[2] * 5 / 4 + 20);
    int metal = Art(34, 34, 32);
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
    ArtImage a = Sprite();
    int shown = std::min(men, 9);
    static const int pos[9][2] = {{0, 0},   {-8, -7}, {-8, 7},  {7, -8}, {7, 8},
                                  {-15, 0}, {13, 0},  {0, -14}, {0, 14}};
    for (int i = 0; i < shown; ++i)
        Soldier(&a, a.hotX + pos[i][0], a.hotY + pos[i][1], s, i == 0 ? weapon : 1);
    return a;
}

ArtImage Horseman(int count, const FigureStyle& s) {
    ArtImage a = Sprite();
    int horse = Art(110, 76, 48);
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
    ArtImage a = Sprite();
    static const int pos[6][2] = {{-8, -9}, {-8, 9}, {-14, -4}, {-14, 4}, {-3, -12}, {-3, 12}};
    for (int i = 0; i < men; ++i)
        Soldier(&a, a.hotX + pos[i][0], a.hotY + pos[i][1], crew, 0);
    return a;
}

ArtImage Parachute(int variant) {
    ArtImage a = Sprite();
    int canopy = Art(variant == 0 ? 210 : variant == 1 ? 170 : 120, variant == 2 ? 140 : 200, 150);
    FillArtCircle(&a, a.hotX, a.hotY, 11, canopy);
    DrawArtCircle(&a, a.hotX, a.hotY, 11, Art(90, 90, 80));
    for (int k = 0; k < 8; ++k) {
        double t = k * 3.14159 / 4;
        DrawArtLine(&a, a.hotX, a.hotY, a.hotX + (int)(11 * std::cos(t)), a.hotY + (int)(11 * std::sin(t)),
                    Art(150, 150, 130));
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

// ---- Pictures ------------------------------------------------------------------------------

void SideTracks(ArtImage* a, int x, int y, int len, const Paint& p) {
    FillArtRect(a, x, y - 8, len, 8, p.track);
    for (int k = x + 5; k < x + len - 3; k += 9)
        FillArtCircle(a, k, y - 4, 3, p.metal);
}
void SideWheels(ArtImage* a, int x, int y, int len, int count, const Paint& p) {
    for (int i = 0; i < count; ++i) {
        int wx = x + 8 + i * (len - 16) / std::max(1, count - 1);
        FillArtCircle(a, wx, y - 5, 5, p.track);
        FillArtCircle(a, wx, y - 5, 2, p.metal);
    }
}

void DrawSideView(ArtImage* a, int look, const Paint& p, int scheme) {
    int g = 66; // ground line
    int x = 36;
    switch (look) {
    case A_TANK_EARLY:
    case A_TANK_MID:
    case A_TANK_MODERN:
    case A_TANK_LIGHT:
    case A_ASSAULTGUN:
    case A_ENGVEH:
    case A_SPG:
    case A_SPAA:
    case A_IFV:
    case A_APC_TRACK:
    case A_SAMVEH:
    case A_AMPHIB: {
        int len = look == A_TANK_LIGHT ? 70 : 88;
        SideTracks(a, x, g, len, p);
        int hullTop = look == A_APC_TRACK || look == A_IFV || look == A_AMPHIB ? g - 26 : g - 18;
        FillArtPolygon(
            a, {x - 2, g - 8, x + 4, hullTop, x + len - 10, hullTop, x + len + 4, g - 10, x + len, g - 8},
            p.base);
        DrawArtLine(a, x + 4, hullTop, x + len - 10, hullTop, p.light);
        if (look == A_ASSAULTGUN) {
            FillArtRect(a, x + 30, hullTop - 10, 40, 10, p.base);
            FillArtRect(a, x + 70, hullTop - 7, 30, 3, p.metal);
        } else if (look == A_ENGVEH) {
            FillArtRect(a, x + len, g - 22, 5, 20, p.metal);
            FillArtRect(a, x + 24, hullTop - 9, 28, 9, p.base);
        } else if (look == A_SAMVEH) {
            FillArtRect(a, x + 30, hullTop - 6, 20, 6, p.dark);
            for (int k = 0; k < 3; ++k)
                DrawArtThickLine(a, x + 30, hullTop - 6 - k * 4, x + 70, hullTop - 20 - k * 4, 2,
                                 Art(220, 220, 210));
        } else if (look != A_APC_TRACK && look != A_AMPHIB) {
            int tw = look == A_SPG ? 40 : look == A_IFV ? 20 : 34;
            int th = look == A_SPG ? 14 : 10;
            int tx = x + (look == A_SPG ? 34 : 26);
            FillArtPolygon(
                a, {tx, hullTop, tx + 4, hullTop - th, tx + tw - 4, hullTop - th, tx + tw + 4, hullTop},
                p.base);
            DrawArtLine(a, tx + 4, hullTop - th, tx + tw - 4, hullTop - th, p.light);
            int blen = look == A_TANK_MODERN ? 56 : look == A_SPG ? 50 : look == A_IFV ? 34 : 44;
            FillArtRect(a, tx + tw, hullTop - th / 2 - 1, blen, look == A_IFV || look == A_SPAA ? 2 : 3,
                        p.metal);
            if (look == A_SPAA) FillArtRect(a, tx + tw, hullTop - th / 2 + 3, blen, 2, p.metal);
        } else {
            FillArtRect(a, x + 50, hullTop - 5, 8, 5, p.dark);
            FillArtRect(a, x + 58, hullTop - 4, 14, 2, p.metal);
        }
        break;
    }
    case A_APC_WHEEL:
    case A_ARMCAR:
    case A_HALFTRACK: {
        int len = look == A_ARMCAR ? 70 : 88;
        if (look == A_HALFTRACK) SideTracks(a, x, g, 46, p);
        SideWheels(a, look == A_HALFTRACK ? x + 50 : x, g, look == A_HALFTRACK ? 30 : len,
                   look == A_HALFTRACK ? 1 : (look == A_ARMCAR ? 2 : 4), p);
        FillArtPolygon(a, {x, g - 8, x, g - 28, x + len - 14, g - 28, x + len, g - 14, x + len, g - 8},
                       p.base);
        DrawArtLine(a, x, g - 28, x + len - 14, g - 28, p.light);
        if (look == A_ARMCAR) {
            FillArtRect(a, x + 22, g - 36, 22, 8, p.base);
            FillArtRect(a, x + 44, g - 33, 34, 3, p.metal);
        } else {
            FillArtRect(a, x + 50, g - 33, 8, 5, p.dark);
            FillArtRect(a, x + 58, g - 32, 14, 2, p.metal);
        }
        break;
    }
    case A_TRUCK:
    case A_MRL:
    case A_JEEP:
    case A_TECHNICAL: {
        int len = look == A_JEEP || look == A_TECHNICAL ? 54 : 90;
        SideWheels(a, x, g, len, look == A_JEEP || look == A_TECHNICAL ? 2 : 3, p);
        FillArtRect(a, x + len - 24, g - 30, 24, 22, p.base);
        FillArtRect(a, x + len - 14, g - 28, 10, 9, p.glass);
        if (look == A_MRL) {
            FillArtRect(a, x, g - 22, len - 26, 12, p.dark);
            FillArtPolygon(a, {x + 2, g - 24, x + len - 30, g - 40, x + len - 28, g - 30, x + 4, g - 18},
                           p.track);
        } else if (look == A_TRUCK) {
            FillArtRect(a, x, g - 34, len - 26, 24, p.base);
            for (int k = x + 6; k < x + len - 28; k += 10)
                DrawArtLine(a, k, g - 34, k, g - 12, p.light);
        } else {
            FillArtRect(a, x, g - 18, len - 24, 8, p.base);
            if (look == A_TECHNICAL) FillArtRect(a, x + 6, g - 28, 20, 3, p.metal);
        }
        break;
    }
    case A_GUNTOWED:
    case A_HOWITZER:
    case A_MORTAR:
        if (look == A_MORTAR) {
            FillArtRect(a, x + 30, g - 4, 20, 4, p.metal);
            DrawArtThickLine(a, x + 40, g - 4, x + 60, g - 40, 4, p.metal);
            DrawArtThickLine(a, x + 52, g - 2, x + 54, g - 22, 1, p.metal);
        } else {
            FillArtCircle(a, x + 40, g - 10, 10, p.track);
            FillArtRect(a, x + 30, g - 30, 6, 20, p.base);
            DrawArtThickLine(a, x + 40, g - 18, look == A_HOWITZER ? x + 104 : x + 96,
                             g - (look == A_HOWITZER ? 44 : 24), 3, p.metal);
            DrawArtThickLine(a, x + 40, g - 10, x, g - 2, 3, p.dark);
        }
        for (int k = 0; k < 3; ++k)
            DrawSoldierSilhouette(a, x - 20 + k * 12, g, 7, Art(60, 70, 48));
        break;
    case A_HELI_ATTACK:
    case A_HELI_TRANS:
    case A_HELI_LIGHT: {
        int y = 36;
        int body = look == A_HELI_TRANS ? 16 : 10;
        FillArtEllipse(a, x + 60, y, look == A_HELI_LIGHT ? 16 : 28, body / 2 + 2, p.base);
        FillArtRect(a, x + 2, y - 2, 50, 4, p.base);
        FillArtRect(a, x, y - 10, 5, 12, p.dark);
        FillArtRect(a, x + 70, y - 4, 12, 5, p.glass);
        FillArtRect(a, x + 20, y - body / 2 - 6, 90, 2, p.metal);
        FillArtRect(a, x + 58, y - body / 2 - 5, 3, 5, p.dark);
        break;
    }
    case A_JET:
    case A_PROPPLANE:
    case A_BOMBER: {
        int y = 34;
        int len = look == A_BOMBER ? 110 : 86;
        FillArtPolygon(a, {x, y - 2, x + len - 12, y - 4, x + len, y, x + len - 12, y + 4, x, y + 3}, p.base);
        FillArtPolygon(a, {x + 2, y - 2, x + 8, y - 16, x + 16, y - 16, x + 16, y - 2}, p.dark);
        FillArtPolygon(a, {x + len / 2 - 14, y + 1, x + len / 2 + 10, y + 1, x + len / 2 - 4, y + 8}, p.dark);
        FillArtRect(a, x + len - 26, y - 6, 12, 3, p.glass);
        if (look == A_PROPPLANE) DrawArtLine(a, x + len + 1, y - 8, x + len + 1, y + 8, p.metal);
        break;
    }
    case A_BOAT:
    case A_LANDINGCRAFT:
    case A_RAFT: {
        int water = Art(60, 90, 130);
        FillArtRect(a, 0, g - 6, 160, 20, water);
        int len = look == A_LANDINGCRAFT ? 100 : look == A_RAFT ? 40 : 70;
        int colour = look == A_RAFT ? Art(44, 44, 44) : p.base;
        FillArtPolygon(a, {x, g - 18, x + len, g - 18, x + len - 8, g - 4, x + 4, g - 4}, colour);
        if (look == A_LANDINGCRAFT) FillArtRect(a, x, g - 30, 16, 12, p.dark);
        if (look == A_BOAT) FillArtRect(a, x - 4, g - 14, 5, 10, p.metal);
        break;
    }
    case A_DEMO:
        FillArtRect(a, x + 40, g - 16, 26, 16, Art(120, 84, 46));
        DrawArtRect(a, x + 40, g - 16, 26, 16, Art(60, 40, 20));
        DrawArtLine(a, x + 66, g - 12, x + 90, g - 2, Art(200, 40, 30));
        break;
    case A_INFANTRY:
    default: {
        const FigureStyle& s = kStyles[scheme == 2 ? 2 : scheme == 5 ? 4 : scheme == 1 ? 1 : 0];
        int uniform = Art(s.uniform[0], s.uniform[1], s.uniform[2]);
        for (int k = 0; k < 5; ++k)
            DrawSoldierSilhouette(a, x - 10 + k * 22, g + 2 - (k % 2) * 3, 12, uniform);
        break;
    }
    }
}

ArtImage UnitPicture(int look, int scheme) {
    Paint p = SchemePaint(scheme);
    ArtImage a = MakeArtImage(160, 80, 0);
    bool winter = scheme == 4, desert = scheme == 2;
    FillArtGradient(&a, 0, 0, 160, 56, winter ? 43 : 45, 41);
    DrawRidge(&a, 50, 5, 0.05, scheme * 0.9,
              winter   ? Art(200, 206, 210)
              : desert ? Art(200, 170, 120)
                       : Art(70, 96, 60));
    FillArtRect(&a, 0, 64, 160, 16,
                winter   ? Art(236, 238, 240)
                : desert ? Art(214, 188, 134)
                         : Art(96, 118, 64));
    DrawSideView(&a, look, p, scheme);
    DrawArtRect(&a, 0, 0, 160, 80, PAL_HIGHLIGHT);
    return a;
}

} // namespace

int GenerateUnitGraphics(const char* outDir) {
    GraphicFiles g;
    // Unit looks in every scheme.
    for (int look = 0; look < kUnitLooks; ++look) {
        if (UnitLookIsFigure(look)) continue;
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
            Paint p = SchemePaint(scheme);
            g.Put(UnitHullGraphic(look, scheme), DrawHull(look, p));
            if (UnitLookHasTurret(look)) g.Put(UnitTurretGraphic(look, scheme), DrawTurret(look, p));
        }
    }
    // The fixed rows of gIconPair: tanks of four schemes, an APC with its cupola, a truck, a jet.
    for (int k = 0; k < 4; ++k) {
        Paint p = SchemePaint(k);
        g.Put(2 * k, DrawHull(A_TANK_MID, p));
        g.Put(2 * k + 1, DrawTurret(A_TANK_MID, p));
    }
    g.Put(8, DrawHull(A_APC_TRACK, SchemePaint(0)));
    g.Put(6976, DrawTurret(A_APC_TRACK, SchemePaint(0)));
    g.Put(19, DrawHull(A_TRUCK, SchemePaint(0)));
    g.Put(18897, DrawHull(A_JET, SchemePaint(3)));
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
    for (int look = 0; look < kUnitLooks; ++look)
        for (int scheme = 0; scheme < kUnitSchemes; ++scheme) {
            std::snprintf(rel, sizeof rel, "pictures/pm%5.5d.lbm", UnitPictureNumber(look, scheme));
            failed |= WriteArtPicture(outDir, rel, UnitPicture(look, scheme));
        }
    return failed ? 1 : 0;
}

int ArtLookOf(int look) {
    switch (look) {
    case L_MORTAR_LIGHT:
    case L_MORTAR_MEDIUM:
    case L_MORTAR_HEAVY:
        return A_MORTAR;
    case L_TANK_SHERMAN:
    case L_TANK_CROMWELL:
    case L_TANK_T34:
    case L_TANK_HEAVY_EAST:
    case L_TANK_HEAVY_WEST:
        return A_TANK_EARLY;
    case L_TANK_PATTON:
    case L_TANK_M60:
    case L_TANK_CENTURION:
    case L_TANK_T54:
    case L_TANK_T62:
    case L_TANK_LEOPARD1:
    case L_TANK_AMX30:
    case L_TANK_CHIEFTAIN:
        return A_TANK_MID;
    case L_TANK_T72:
    case L_TANK_T80:
    case L_TANK_ABRAMS:
    case L_TANK_LEOPARD2:
    case L_TANK_CHALLENGER:
    case L_TANK_MERKAVA:
    case L_TANK_EAST_MODERN:
    case L_TANK_ASIA_MODERN:
        return A_TANK_MODERN;
    case L_TANK_STRV103:
    case L_TD_CASEMATE:
    case L_TD_ONTOS:
        return A_ASSAULTGUN;
    case L_LTANK:
    case L_LTANK_AMX13:
    case L_LTANK_CVRT:
    case L_LTANK_SHERIDAN:
        return A_TANK_LIGHT;
    case L_LTANK_AMPHIB:
    case L_AMPHIB_TRACTOR:
    case L_AMPHIB_FERRY:
        return A_AMPHIB;
    case L_TD_ATGM_TRACKED:
    case L_APC_M113:
    case L_APC_EARLY:
    case L_APC_LOW:
    case L_CARRIER_SMALL:
    case L_CARRIER_TRACKED:
    case L_RECON_TRACKED:
        return A_APC_TRACK;
    case L_TD_ATGM_WHEELED:
    case L_ARMCAR_SCOUT:
    case L_ARMCAR_EARLY:
    case L_ARMCAR_GUN:
    case L_ARMCAR_HEAVY:
        return A_ARMCAR;
    case L_HALFTRACK:
    case L_SPAA_HALFTRACK:
        return A_HALFTRACK;
    case L_IFV_BMP:
    case L_IFV_BMP3:
    case L_IFV_WEST:
    case L_IFV_CV90:
    case L_IFV_AIFV:
    case L_APC_HEAVY:
        return A_IFV;
    case L_APC_OPEN_WHEEL:
    case L_APC_BTR:
    case L_APC_WHEEL_BOX:
    case L_IFV_8X8:
    case L_MRAP:
        return A_APC_WHEEL;
    case L_SPG_OPEN:
    case L_SPG_TURRET_WEST:
    case L_SPG_TURRET_LONG:
    case L_SPG_TURRET_EAST:
    case L_SPG_WHEELED:
        return A_SPG;
    case L_MRL_TRUCK:
    case L_MRL_HEAVY:
    case L_MRL_TRACKED:
    case L_MRL_TOWED:
        return A_MRL;
    case L_GUN_LIGHT:
    case L_GUN_FIELD:
    case L_GUN_HEAVY:
        return A_HOWITZER;
    case L_GUN_AT:
    case L_AAGUN_LIGHT:
    case L_AAGUN_HEAVY:
    case L_SAM_TOWED:
        return A_GUNTOWED;
    case L_SPAA_TRACKED:
        return A_SPAA;
    case L_SAM_TRACKED:
    case L_SAM_WHEELED:
    case L_SAM_LIGHT:
        return A_SAMVEH;
    case L_TRUCK_LIGHT:
    case L_TRUCK:
    case L_TRUCK_HEAVY:
    case L_FERRY_TRUCK:
        return A_TRUCK;
    case L_JEEP:
    case L_UTILITY_MODERN:
        return A_JEEP;
    case L_TECHNICAL:
    case L_TECHNICAL_AA:
        return A_TECHNICAL;
    case L_ENGINEER_TANK:
        return A_ENGVEH;
    case L_HELI_ATTACK:
    case L_HELI_GUNSHIP:
    case L_HELI_COAXIAL:
        return A_HELI_ATTACK;
    case L_HELI_SCOUT:
        return A_HELI_LIGHT;
    case L_HELI_UTILITY:
    case L_HELI_EARLY:
    case L_HELI_TANDEM:
    case L_HELI_HEAVY:
        return A_HELI_TRANS;
    case L_PLANE_PROP:
    case L_SPOTTER_PLANE:
    case L_COIN_PLANE:
        return A_PROPPLANE;
    case L_BOMBER_JET:
    case L_BOMBER_PROP:
    case L_GUNSHIP_PLANE:
        return A_BOMBER;
    case L_JET_STRAIGHT:
    case L_JET_SWEPT:
    case L_JET_DELTA:
    case L_JET_SWING:
    case L_JET_TWIN:
    case L_JET_SINGLE:
    case L_JET_CANARD:
    case L_JET_ATTACK:
    case L_JET_HARRIER:
        return A_JET;
    case L_ASSAULT_BOAT:
    case L_PATROL_BOAT:
        return A_BOAT;
    case L_LANDING_CRAFT:
    case L_BARGE:
        return A_LANDINGCRAFT;
    case L_RAFT:
        return A_RAFT;
    case L_DEMO:
        return A_DEMO;
    default:
        return A_INFANTRY;
    }
}
