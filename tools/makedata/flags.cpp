// Flag designs of the nations, their date variants, and the emblem files built from them.
#include "flags.h"
#include "buttons.h"
#include "fonts.h"
#include "makedata.h"
#include "palettedata.h"
#include <cmath>

namespace {

// Flag colours from the art range, so flags on the map darken with their hexes.
enum : int {
    RD = 49,
    WH = 39,
    BL = 44,
    NV = 46,
    LB = 41,
    GN = 98,
    DG = 23,
    YL = 58,
    OR = 67,
    // Black is 0, the value that also fills the colour fields a design leaves unused. P_CROSS and
    // P_CANTON test c2 against zero, so black can't be their third colour.
    BK = 0,
    MR = 52
};

// The pattern decides how PaintDesign reads the colour fields and where, or whether, the emblem is
// drawn.
enum Pattern : int {
    P_PLAIN,
    P_H2,
    P_H3,
    P_V2,
    P_V3,
    P_CROSS,
    P_STRIPES_CANTON,
    P_DISC,
    P_HOIST_TRI,
    P_BANDS,
    P_UNION,
    P_ENSIGN,
    P_CANTON,
    P_HOIST_BAND,
    P_THIN_STRIPES,
    P_DIAG,
    P_H5
};
// These are simple shapes sized to stay readable on a flag a few pixels high: E_LEAF, for
// instance, is painted as a slightly larger star.
enum Emblem : int {
    E_NONE,
    E_STAR,
    E_CRESCENT,
    E_DISC,
    E_SUN,
    E_EAGLE,
    E_CROSS,
    E_LEAF,
    E_TAEGUK,
    E_TREE,
    E_BAR,
    E_STAR_CANTON
};

struct FlagDesign {
    // The tables fill these by position, so their order must not change. In P_HOIST_TRI
    // emblemColour paints the triangle, and in P_HOIST_BAND the band unless the emblem is a
    // crescent, so a design with E_NONE may still need it.
    int pattern, c0, c1, c2, emblem, emblemColour;
};

// One design per nation code 0..93, the flag the nation shows today or for most of the period.
const FlagDesign kNationFlags[94] = {
    {P_H3, BK, RD, YL, E_NONE, 0},
    {P_H3, RD, WH, BK, E_EAGLE, YL},
    {P_H2, WH, RD, 0, E_NONE, 0},
    {P_H3, RD, WH, BK, E_STAR, GN},
    {P_BANDS, WH, BL, 0, E_STAR, BL},
    {P_DISC, WH, RD, 0, E_NONE, 0},
    {P_V3, BL, WH, RD, E_NONE, 0},
    {P_UNION, NV, WH, RD, E_NONE, 0},
    {P_HOIST_TRI, BK, WH, GN, E_NONE, RD},
    {P_HOIST_TRI, BK, WH, GN, E_STAR, RD},
    {P_H3, GN, WH, RD, E_DISC, RD},
    {P_PLAIN, RD, 0, 0, E_STAR_CANTON, YL},
    {P_STRIPES_CANTON, RD, WH, NV, E_NONE, 0},
    {P_PLAIN, RD, 0, 0, E_EAGLE, YL},
    {P_PLAIN, RD, 0, 0, E_STAR_CANTON, YL},
    {P_ENSIGN, NV, WH, RD, E_STAR, WH},
    {P_HOIST_BAND, GN, WH, BK, E_NONE, RD},
    {P_H3, RD, WH, BK, E_STAR, GN},
    {P_H3, OR, WH, GN, E_DISC, NV},
    {P_H3, BL, RD, BL, E_STAR, RD},
    {P_DISC, WH, RD, 0, E_TAEGUK, 0},
    {P_CANTON, RD, NV, 0, E_SUN, WH},
    {P_PLAIN, GN, 0, 0, E_CRESCENT, WH},
    {P_PLAIN, RD, 0, 0, E_STAR, YL},
    {P_THIN_STRIPES, YL, RD, 0, E_NONE, 0},
    {P_HOIST_BAND, GN, GN, GN, E_CRESCENT, WH},
    {P_V3, BK, RD, GN, E_DISC, WH},
    {P_V3, BK, YL, RD, E_NONE, 0},
    {P_H3, RD, WH, BL, E_NONE, 0},
    {P_CROSS, RD, WH, NV, E_NONE, 0},
    {P_V3, RD, WH, RD, E_LEAF, RD},
    {P_STRIPES_CANTON, BL, WH, BL, E_CROSS, WH},
    {P_PLAIN, RD, 0, 0, E_CRESCENT, WH},
    {P_H3, RD, YL, RD, E_DISC, RD},
    {P_V3, GN, WH, RD, E_NONE, 0},
    {P_CROSS, RD, WH, 0, E_NONE, 0},
    {P_H3, BK, RD, YL, E_DISC, YL},
    {P_HOIST_TRI, WH, WH, RD, E_NONE, BL},
    {P_H3, RD, WH, GN, E_NONE, 0},
    {P_V3, BL, YL, RD, E_NONE, 0},
    {P_H3, RD, BK, GN, E_CRESCENT, WH},
    {P_H3, BL, WH, RD, E_STAR, RD},
    {P_PLAIN, GN, 0, 0, E_STAR, WH},
    {P_PLAIN, RD, 0, 0, E_STAR, WH},
    {P_H3, BK, RD, YL, E_NONE, 0},
    {P_H3, LB, WH, LB, E_SUN, YL},
    {P_H3, RD, WH, RD, E_NONE, 0},
    {P_PLAIN, WH, 0, 0, E_DISC, OR},
    {P_PLAIN, GN, 0, 0, E_DISC, YL},
    {P_THIN_STRIPES, WH, BL, 0, E_STAR, RD},
    {P_V2, GN, WH, 0, E_CRESCENT, RD},
    {P_H3, WH, BL, RD, E_CROSS, RD},
    {P_HOIST_TRI, RD, GN, BL, E_NONE, BK},
    {P_PLAIN, RD, 0, 0, E_CROSS, WH},
    {P_H5, RD, WH, NV, E_NONE, 0},
    {P_PLAIN, RD, 0, 0, E_EAGLE, BK},
    {P_H2, RD, BK, 0, E_STAR, YL},
    {P_DIAG, BL, BL, YL, E_NONE, 0},
    {P_H3, BL, RD, BL, E_DISC, WH},
    {P_CANTON, WH, BL, RD, E_STAR, WH},
    {P_H3, RD, WH, BL, E_CROSS, RD},
    {P_V3, GN, WH, GN, E_NONE, 0},
    {P_V3, NV, YL, RD, E_NONE, 0},
    {P_H3, GN, YL, RD, E_STAR, YL},
    {P_PLAIN, GN, 0, 0, E_BAR, WH},
    {P_CROSS, WH, BL, 0, E_NONE, 0},
    {P_CROSS, BL, YL, 0, E_NONE, 0},
    {P_HOIST_TRI, RD, WH, BK, E_NONE, GN},
    {P_H3, RD, WH, RD, E_TREE, GN},
    {P_H3, BK, RD, GN, E_DISC, RD},
    {P_H3, GN, WH, RD, E_NONE, 0},
    {P_H2, RD, WH, 0, E_NONE, 0},
    {P_H2, RD, BL, 0, E_STAR, YL},
    {P_V2, GN, RD, 0, E_DISC, YL},
    {P_STRIPES_CANTON, RD, WH, NV, E_CRESCENT, YL},
    {P_HOIST_TRI, GN, YL, RD, E_STAR, WH},
    {P_HOIST_TRI, RD, WH, BK, E_STAR, LB},
    {P_H3, RD, WH, BK, E_NONE, 0},
    {P_HOIST_TRI, GN, RD, BL, E_LEAF, YL},
    {P_H2, BL, YL, 0, E_NONE, 0},
    {P_PLAIN, LB, 0, 0, E_DISC, WH},
    {P_HOIST_TRI, GN, BK, YL, E_STAR, RD},
    {P_H3, YL, BL, RD, E_DISC, GN},
    {P_H3, BL, WH, BL, E_DISC, GN},
    {P_H3, BL, WH, BL, E_DISC, YL},
    {P_V3, RD, WH, RD, E_NONE, 0},
    {P_V3, GN, WH, GN, E_DISC, GN},
    {P_H3, WH, GN, RD, E_NONE, 0},
    {P_PLAIN, LB, 0, 0, E_STAR, WH},
    {P_DIAG, GN, BL, BK, E_NONE, 0},
    {P_H3, BK, YL, RD, E_DISC, WH},
    {P_STRIPES_CANTON, WH, BL, WH, E_SUN, YL},
    {P_H3, RD, WH, BL, E_DISC, YL},
    {P_PLAIN, WH, 0, 0, E_CROSS, RD},
};

// Earlier flags of nations whose emblem changes with the date.
struct FlagVariant {
    // FindDesign matches kind1 or kind3 and returns the design stored in the same row, without
    // going through kNationFlags.
    int nation, kind1, kind3;
    FlagDesign design;
};

// This table is searched first, so a number that appears here and in kFixedNumbers takes the
// design given here. Number 330 is such a case: it yields the orange, white and blue flag, while
// 455 yields the hoist triangle design of nation 52.
const FlagVariant kVariants[] = {
    {1, 712, 127, {P_PLAIN, GN, 0, 0, E_CRESCENT, WH}},
    {1, 717, 128, {P_H3, RD, WH, BK, E_DISC, GN}},
    {3, 702, 125, {P_H3, GN, WH, BK, E_STAR, RD}},
    {10, 697, 124, {P_H3, GN, WH, RD, E_SUN, YL}},
    {11, 320, 49, {P_H3, WH, BL, RD, E_NONE, 0}},
    {17, 727, 130, {P_HOIST_TRI, BK, WH, GN, E_STAR, RD}},
    {17, 722, 129, {P_V3, BK, WH, GN, E_SUN, RD}},
    {17, 707, 126, {P_H3, RD, WH, BK, E_BAR, GN}},
    {26, 557, 96, {P_H3, BK, RD, GN, E_EAGLE, YL}},
    {26, 562, 97, {P_PLAIN, RD, 0, 0, E_STAR_CANTON, YL}},
    {26, 567, 98, {P_H3, BK, RD, GN, E_STAR_CANTON, YL}},
    {26, 572, 99, {P_H3, BK, RD, GN, E_DISC, YL}},
    {26, 577, 100, {P_H3, GN, WH, BK, E_NONE, 0}},
    {26, 582, 101, {P_H3, GN, WH, BK, E_DISC, YL}},
    {26, 587, 102, {P_PLAIN, WH, 0, 0, E_NONE, 0}},
    {30, 602, 104, {P_ENSIGN, RD, WH, RD, E_DISC, YL}},
    {33, 335, 52, {P_H3, RD, YL, RD, E_DISC, MR}},
    {39, 637, 112, {P_V3, BL, YL, RD, E_NONE, 0}},
    {40, 420, 69, {P_PLAIN, GN, 0, 0, E_NONE, 0}},
    {41, 632, 110, {P_H3, BL, WH, RD, E_NONE, 0}},
    {52, 455, 76, {P_HOIST_TRI, RD, GN, BL, E_NONE, BK}},
    {52, 330, 51, {P_H3, OR, WH, BL, E_NONE, 0}},
    {57, 607, 106, {P_PLAIN, WH, 0, 0, E_DISC, BL}},
    {67, 657, 116, {P_H3, BL, YL, GN, E_NONE, 0}},
    {69, 667, 118, {P_ENSIGN, BL, WH, RD, E_DISC, RD}},
    {74, 677, 120, {P_H3, WH, RD, YL, E_DISC, RD}},
    {77, 470, 78, {P_H3, RD, WH, BK, E_STAR, GN}},
    {86, 527, 90, {P_ENSIGN, NV, WH, RD, E_DISC, GN}},
    {86, 532, 91, {P_ENSIGN, NV, WH, RD, E_DISC, YL}},
    {86, 537, 92, {P_ENSIGN, LB, WH, RD, E_DISC, GN}},
    {86, 542, 93, {P_V3, GN, WH, GN, E_DISC, GN}},
    {86, 547, 94, {P_HOIST_TRI, RD, WH, GN, E_NONE, BK}},
    {93, 738, 132, {P_CANTON, MR, BK, WH, E_NONE, 0}},
};

// Kind-1 and kind-3 numbers of the nations whose numbers are fixed (code, kind 1, kind 3).
const int kFixedNumbers[][3] = {
    {44, 13, 0},
    {45, 295, 44},
    {46, 300, 45},
    {47, 642, 113},
    {48, 310, 47},
    {49, 315, 48},
    {50, 647, 114},
    {51, 325, 50},
    {53, 340, 53},
    {54, 345, 54},
    {55, 350, 55},
    {56, 355, 56},
    {58, 365, 58},
    {59, 370, 59},
    {60, 375, 60},
    {61, 380, 61},
    {62, 652, 115},
    {63, 390, 63},
    {64, 395, 64},
    {65, 400, 65},
    {66, 405, 66},
    {68, 415, 68},
    {70, 597, 71},
    {71, 435, 72},
    {72, 440, 73},
    {73, 445, 74},
    {75, 460, 82},
    {76, 465, 77},
    {78, 476, 79},
    {79, 481, 80},
    {80, 486, 81},
    {81, 496, 84},
    {82, 501, 85},
    {83, 506, 86},
    {84, 516, 88},
    {85, 521, 89},
    {87, 592, 103},
    {88, 617, 107},
    {89, 622, 108},
    {90, 627, 109},
    {91, 687, 122},
    {92, 692, 123},
    // Base numbers of the date-dependent nations (their modern or most used flag).
    {1, 18, 3},
    {3, 28, 1},
    {10, 63, 10},
    {11, 68, 11},
    {17, 248, 17},
    {26, 552, 95},
    {30, 163, 30},
    {33, 178, 33},
    {39, 208, 39},
    {40, 213, 40},
    {41, 218, 41},
    {57, 360, 57},
    {67, 662, 117},
    {69, 672, 119},
    {74, 682, 121},
    {77, 491, 83},
    {93, 733, 131},
    {52, 330, 51},
};
// These nations follow the rule kind 1 = 5n + 13 and kind 3 = n, so nation 2 has the numbers 23
// and 2. A nation whose numbers break the rule must stay out of this list, or it would claim a
// number belonging to another flag.
const int kRegularNations[] = {2,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16, 18, 19, 20, 21,
                               22, 23, 24, 25, 27, 28, 29, 31, 32, 34, 35, 36, 37, 38, 42, 43};

// Finds the design of an emblem number of the given kind (1 or 3).
const FlagDesign* FindDesign(int number, int kind) {
    for (const FlagVariant& v : kVariants)
        if ((kind == 1 ? v.kind1 : v.kind3) == number) return &v.design;
    for (auto& f : kFixedNumbers)
        if (f[kind == 1 ? 1 : 2] == number) return &kNationFlags[f[0]];
    for (int n : kRegularNations)
        if ((kind == 1 ? 5 * n + 13 : n) == number) return &kNationFlags[n];
    if (kind == 1 && number == 228) return &kNationFlags[43];
    if (kind == 3 && number == 43) return &kNationFlags[43];
    return nullptr;
}

void Star(ArtImage* im, int cx, int cy, int r, int colour) {
    std::vector<int> p;
    for (int i = 0; i < 10; i++) {
        // Ten corners, 36 degrees apart, starting at the top, since y grows downwards. Even
        // corners lie at the full radius and odd ones at 0.45 of it, which forms the five points.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        p.push_back(cx + (int)std::lround(std::cos(a) * rr));
        p.push_back(cy + (int)std::lround(std::sin(a) * rr));
    }
    FillArtPolygon(im, p, colour);
    // Leaves a mark at the centre even where the star is so small that its rounded polygon covers
    // almost nothing.
    PutArtPixel(im, cx, cy, colour);
}

// Draws the emblem over a background that is already painted, centred in the given rectangle
// except for the canton cases. PaintDesign may pass a part of the flag as the rectangle to move
// the emblem there.
void PaintEmblem(ArtImage* im, int x, int y, int w, int h, const FlagDesign& d) {
    // The radius is a quarter of the height but at least 2. The map emblem's flag is 10 pixels
    // high, so 10 / 4 gives 2.
    int cx = x + w / 2, cy = y + h / 2, r = std::max(2, h / 4);
    int c = d.emblemColour;
    switch (d.emblem) {
    case E_STAR:
        Star(im, cx, cy, r + 1, c);
        break;
    case E_STAR_CANTON:
        Star(im, x + w / 5, y + h / 4, std::max(2, h / 6), c);
        break;
    case E_CRESCENT:
        FillArtCircle(im, cx, cy, r + 1, c);
        // The crescent is a disc with a second disc, shifted right, painted over it in c0. Nothing
        // is erased, so a caller whose background differs from c0 has to pass a design with c0
        // changed.
        FillArtCircle(im, cx + r / 2 + 1, cy, r, d.c0);
        break;
    case E_DISC:
        FillArtCircle(im, cx, cy, r, c);
        break;
    case E_SUN:
        FillArtCircle(im, d.pattern == P_CANTON ? x + w / 5 : cx, d.pattern == P_CANTON ? y + h / 4 : cy, r,
                      c);
        break;
    case E_EAGLE:
        FillArtPolygon(
            im, {cx - r - 2, cy - r, cx, cy + 1, cx + r + 2, cy - r, cx + r / 2, cy + r, cx - r / 2, cy + r},
            c);
        break;
    case E_CROSS:
        // Both bars are 3 thick and 2r + 3 long, an odd length, so they stay symmetrical about the
        // centre pixel.
        FillArtRect(im, cx - r - 1, cy - 1, 2 * r + 3, 3, c);
        FillArtRect(im, cx - 1, cy - r - 1, 3, 2 * r + 3, c);
        break;
    case E_LEAF:
        Star(im, cx, cy, r + 2, c);
        break;
    case E_TAEGUK:
        FillArtCircle(im, cx, cy, r + 1, BL);
        // Paints the upper half of the blue disc red. The loop stops before row 0, so the middle
        // row stays blue.
        for (int yy = -r - 1; yy < 0; yy++)
            for (int xx = -r - 1; xx <= r + 1; xx++)
                if (xx * xx + yy * yy <= (r + 1) * (r + 1)) PutArtPixel(im, cx + xx, cy + yy, RD);
        break;
    case E_TREE:
        FillArtPolygon(im, {cx, cy - r - 1, cx + r + 2, cy + r, cx - r - 2, cy + r}, c);
        break;
    case E_BAR:
        FillArtRect(im, cx - w / 4, cy - 1, w / 2, 3, c);
        break;
    default:
        break;
    }
}

// Paints the background and then the emblem. Patterns that end in break go on to the shared
// PaintEmblem call at the bottom; those that return have placed their emblem themselves, and a
// break there would add a second one in the middle.
void PaintDesign(ArtImage* im, int x, int y, int w, int h, const FlagDesign& d) {
    switch (d.pattern) {
    case P_PLAIN:
        FillArtRect(im, x, y, w, h, d.c0);
        break;
    case P_H2:
        FillArtRect(im, x, y, w, h / 2, d.c0);
        FillArtRect(im, x, y + h / 2, w, h - h / 2, d.c1);
        break;
    case P_H3:
        FillArtRect(im, x, y, w, h / 3, d.c0);
        // The middle band takes the rows left over by the division: a height of 10 splits into 3,
        // 4 and 3.
        FillArtRect(im, x, y + h / 3, w, h - 2 * (h / 3), d.c1);
        FillArtRect(im, x, y + h - h / 3, w, h / 3, d.c2);
        break;
    case P_V2:
        // The hoist part is two fifths of the width, so 24 pixels split into 9 and 15.
        FillArtRect(im, x, y, w * 2 / 5, h, d.c0);
        FillArtRect(im, x + w * 2 / 5, y, w - w * 2 / 5, h, d.c1);
        break;
    case P_V3:
        FillArtRect(im, x, y, w / 3, h, d.c0);
        FillArtRect(im, x + w / 3, y, w - 2 * (w / 3), h, d.c1);
        FillArtRect(im, x + w - w / 3, y, w / 3, h, d.c2);
        break;
    case P_CROSS: {
        FillArtRect(im, x, y, w, h, d.c0);
        // The upright sits at three eighths of the width, nearer the hoist. At a height of 10 the
        // bars are 3 thick, as 10 / 4 is only 2.
        int t = std::max(3, h / 4), cx = x + w * 3 / 8;
        FillArtRect(im, x, y + h / 2 - t / 2, w, t, d.c1);
        FillArtRect(im, cx - t / 2, y, t, h, d.c1);
        // A third colour puts a bar of half the thickness inside the first, leaving c1 as its
        // border.
        if (d.c2) {
            int t2 = std::max(1, t / 2);
            FillArtRect(im, x, y + h / 2 - t2 / 2, w, t2, d.c2);
            FillArtRect(im, cx - t2 / 2, y, t2, h, d.c2);
        }
        break;
    }
    case P_STRIPES_CANTON:
    case P_THIN_STRIPES: {
        int stripes = d.pattern == P_THIN_STRIPES ? 7 : 9;
        for (int k = 0; k < stripes; k++) {
            // Both edges come from the same formula, so stripes meet without gaps or overlaps when
            // the height doesn't divide evenly. Nine stripes in 10 rows are 1 row each, except the
            // last, which gets 2.
            int y0 = y + k * h / stripes, y1 = y + (k + 1) * h / stripes;
            // Of the seven thin stripes, the third, fifth and seventh take c1; the other four take
            // c0.
            int colour = d.pattern == P_THIN_STRIPES ? ((k == 2 || k == 4 || k == 6) ? d.c1 : d.c0)
                                                     : (k % 2 ? d.c1 : d.c0);
            if (d.pattern == P_THIN_STRIPES && k == 0) colour = d.c0;
            FillArtRect(im, x, y0, w, y1 - y0, colour);
        }
        // Five ninths of the height is exactly where the fifth stripe ends, so the canton's lower
        // edge meets a stripe boundary.
        if (d.pattern == P_STRIPES_CANTON) FillArtRect(im, x, y, w * 2 / 5, h * 5 / 9, d.c2);
        if (d.emblem == E_CROSS) { // a cross in the canton
            FillArtRect(im, x, y + h * 5 / 18 - 1, w * 2 / 5, 2, WH);
            FillArtRect(im, x + w / 5 - 1, y, 2, h * 5 / 9, WH);
            return;
        }
        if (d.pattern == P_STRIPES_CANTON && d.emblem != E_NONE) {
            // The emblem now lies on the canton, so a copy of the design gets the canton colour as
            // c0. Without it a crescent would be cut out in the stripe colour.
            FlagDesign inner = d;
            inner.c0 = d.c2;
            PaintEmblem(im, x, y, w * 2 / 5, h * 5 / 9, inner);
            return;
        }
        break;
    }
    case P_DISC:
        FillArtRect(im, x, y, w, h, d.c0);
        // The plain disc is drawn only without an emblem; with E_TAEGUK the shared call at the end
        // draws the two-coloured disc instead.
        if (d.emblem == E_NONE) FillArtCircle(im, x + w / 2, y + h / 2, h * 3 / 10, d.c1);
        break;
    case P_HOIST_TRI:
        FillArtRect(im, x, y, w, h / 3, d.c0);
        FillArtRect(im, x, y + h / 3, w, h - 2 * (h / 3), d.c1);
        FillArtRect(im, x, y + h - h / 3, w, h / 3, d.c2);
        // The triangle is painted over the three bands and uses up emblemColour, which is why the
        // star and the leaf on it have fixed colours.
        FillArtPolygon(im, {x, y, x + w * 2 / 5, y + h / 2, x, y + h}, d.emblemColour);
        if (d.emblem == E_STAR) Star(im, x + w / 8 + 1, y + h / 2, std::max(2, h / 8), WH);
        if (d.emblem == E_LEAF) Star(im, x + w / 8 + 1, y + h / 2, std::max(2, h / 7), YL);
        return;
    case P_BANDS:
        FillArtRect(im, x, y, w, h, d.c0);
        // The lower band mirrors the upper one. At a height of 10 both are 1 row thick and lie in
        // rows 1 and 8.
        FillArtRect(im, x, y + h / 8, w, h / 7, d.c1);
        FillArtRect(im, x, y + h - h / 8 - h / 7, w, h / 7, d.c1);
        break;
    case P_UNION:
        FillArtRect(im, x, y, w, h, d.c0);
        // The order builds the layers: white diagonals, thin red lines on them, then the white
        // upright cross and the narrower red one. Painting the diagonals later would cut through
        // the cross.
        DrawArtThickLine(im, x, y, x + w - 1, y + h - 1, std::max(2, h / 6), d.c1);
        DrawArtThickLine(im, x, y + h - 1, x + w - 1, y, std::max(2, h / 6), d.c1);
        DrawArtLine(im, x, y, x + w - 1, y + h - 1, d.c2);
        DrawArtLine(im, x, y + h - 1, x + w - 1, y, d.c2);
        FillArtRect(im, x, y + h / 2 - h / 6, w, h / 3, d.c1);
        FillArtRect(im, x + w / 2 - h / 6, y, h / 3, h, d.c1);
        FillArtRect(im, x, y + h / 2 - h / 10, w, std::max(2, h / 5), d.c2);
        FillArtRect(im, x + w / 2 - h / 10, y, std::max(2, h / 5), h, d.c2);
        break;
    case P_ENSIGN: {
        FillArtRect(im, x, y, w, h, d.c0);
        int cw = w / 2, ch = h / 2;
        // The canton uses fixed colours, so c1 and c2 of an ensign design have no effect; c0 is
        // the field.
        FillArtRect(im, x, y, cw, ch, NV);
        FillArtRect(im, x, y + ch / 2 - 1, cw, 3, WH);
        FillArtRect(im, x + cw / 2 - 1, y, 3, ch, WH);
        FillArtRect(im, x, y + ch / 2, cw, 1, RD);
        FillArtRect(im, x + cw / 2, y, 1, ch, RD);
        // A star emblem stands for three stars, two at the fly and a larger one below the canton.
        // Any other emblem value gives one disc in the middle of the fly half.
        if (d.emblem == E_STAR) {
            Star(im, x + w * 3 / 4, y + h / 3, std::max(2, h / 8), WH);
            Star(im, x + w * 3 / 4, y + h * 3 / 4, std::max(2, h / 8), WH);
            Star(im, x + w / 4, y + h * 3 / 4, std::max(2, h / 6), WH);
        } else {
            FillArtCircle(im, x + w * 3 / 4, y + h / 2, std::max(2, h / 5), d.emblemColour);
        }
        return;
    }
    case P_CANTON:
        FillArtRect(im, x, y, w, h, d.c0);
        // A nonzero c2 colours the lower half. The canton follows, covering the upper left
        // quarter, and its sun or star is centred in it.
        if (d.c2) FillArtRect(im, x, y + h / 2, w, h - h / 2, d.c2);
        FillArtRect(im, x, y, w / 2, h / 2, d.c1);
        if (d.emblem == E_SUN) FillArtCircle(im, x + w / 4, y + h / 4, std::max(2, h / 7), d.emblemColour);
        if (d.emblem == E_STAR) Star(im, x + w / 4, y + h / 4, std::max(2, h / 7), d.emblemColour);
        return;
    case P_HOIST_BAND:
        FillArtRect(im, x, y, w, h / 3, d.c0);
        FillArtRect(im, x, y + h / 3, w, h - 2 * (h / 3), d.c1);
        FillArtRect(im, x, y + h - h / 3, w, h / 3, d.c2);
        // With a crescent, emblemColour belongs to the crescent, so the band is white; otherwise
        // the band takes emblemColour.
        FillArtRect(im, x, y, w / 4, h, d.emblem == E_CRESCENT ? WH : d.emblemColour);
        if (d.emblem == E_CRESCENT) {
            FlagDesign inner = d;
            // Passing the area right of the band centres the crescent in the field rather than in
            // the whole flag.
            PaintEmblem(im, x + w / 4, y, w - w / 4, h, inner);
        }
        return;
    case P_DIAG:
        // The two triangles share the diagonal from lower left to upper right. The stripe along it
        // is drawn afterwards and covers their common edge.
        FillArtPolygon(im, {x, y, x + w, y, x, y + h}, d.c0);
        FillArtPolygon(im, {x + w, y, x + w, y + h, x, y + h}, d.c1);
        DrawArtThickLine(im, x, y + h - 1, x + w - 1, y, std::max(3, h / 4), YL);
        // A narrower stripe in c2 turns the yellow one into a border. With c2 equal to YL it would
        // be invisible and is left out.
        if (d.c2 != YL) DrawArtThickLine(im, x, y + h - 1, x + w - 1, y, std::max(1, h / 8), d.c2);
        break;
    case P_H5:
        FillArtRect(im, x, y, w, h, d.c0);
        // The rectangles are nested, each inset further from top and bottom, so three fills make
        // five bands. At a height of 10 the insets are 1 and 3, giving rows of 1, 2, 4, 2 and 1.
        FillArtRect(im, x, y + h / 6, w, h - 2 * (h / 6), d.c1);
        FillArtRect(im, x, y + h / 3, w, h - 2 * (h / 3), d.c2);
        break;
    default:
        FillArtRect(im, x, y, w, h, d.c0);
        break;
    }
    PaintEmblem(im, x, y, w, h, d);
}

void FlagButtonPainter(ArtImage* image, int x, int y, int w, int h, int kind1) {
    // Adapts the call to the painter type without a return value. The result can be dropped
    // because PutFlagButtons has already checked that the number has a design.
    PaintFlagForButton(image, x, y, w, h, kind1);
}

} // namespace

// Takes a kind-1 number. When it has no design, the function returns -1 and leaves the image
// untouched.
int PaintFlagForButton(ArtImage* image, int x, int y, int w, int h, int kind1Number) {
    const FlagDesign* d = FindDesign(kind1Number, 1);
    if (!d) return -1;
    PaintDesign(image, x, y, w, h, *d);
    return 0;
}

int PaintFlagForEmblem(ArtImage* image, int x, int y, int w, int h, int kind3Number) {
    const FlagDesign* d = FindDesign(kind3Number, 3);
    if (!d) {
        // Neither 26 nor 105 occurs as a kind-3 number in the tables, so both arrive here. Nation
        // 26 uses 95 instead, which keeps 26 free.
        if (kind3Number != 26 && kind3Number != 105) return -1;
        // 26 is the unowned objective flag, 105 the shared emblem of two sides of one nation.
        FillArtRect(image, x, y, w, h, kind3Number == 26 ? WH : PAL_GREYS + 4);
        if (kind3Number == 105) DrawArtTextCentred(image, FONT_SMALL, x, y, w, h, "=", BK, -1);
        return 0;
    }
    PaintDesign(image, x, y, w, h, *d);
    return 0;
}

// Uses the same lookup as the painter, so a number accepted here can't fail in PaintFlagForButton.
int IsFlagButtonNumber(int kind1Number) {
    return FindDesign(kind1Number, 1) != nullptr;
}

ArtImage MakeNationEmblem(int kind3Number) {
    ArtImage image = MakeArtImage(30, 16, -1);
    // A two-pixel pole on the left, then a black rectangle of 26 by 12. The flag of 24 by 10 is
    // painted inside it, which leaves a one-pixel black frame.
    FillArtRect(&image, 1, 0, 2, 16, PAL_BRICK + 6);
    FillArtRect(&image, 3, 1, 26, 12, 0);
    // A number without a flag gets a plain grey field, so the frame still shows a pole and border.
    if (PaintFlagForEmblem(&image, 4, 2, 24, 10, kind3Number) != 0)
        FillArtRect(&image, 4, 2, 24, 10, PAL_GREYS + 4);
    // The hot spot is the centre of the 30 by 16 image.
    image.hotX = 15;
    image.hotY = 8;
    return image;
}

// Flag buttons of battle.shp: every kind-1 number, five frames each.
void PutFlagButtons(std::vector<ArtImage>* frames) {
    // Most numbers are 5n + 13, but the fixed and dated ones fall anywhere from 13 to 738.
    for (int g = 13; g <= 738; g++) {
        // Skipped numbers leave the caller's frames as they are.
        if (!IsFlagButtonNumber(g)) continue;
        // g serves twice, as the first frame of the group and as the kind-1 number handed to the
        // painter.
        PutButtonFrames(frames, g, 40, 26, BUTTON_PLAIN, FlagButtonPainter, g);
    }
}

int GenerateEmblems(const char* outDir) {
    // The frame index is the kind-3 number itself. The highest one in the tables is 132, so a new
    // higher number needs both this size and the loop limit raised.
    std::vector<ArtImage> frames(133);
    for (int e = 0; e < 133; e++)
        frames[e] = MakeNationEmblem(e);
    return WriteShapeFrames(outDir, "graphics/icon0095.shp", frames);
}
