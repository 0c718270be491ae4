// Pictograms of the icon buttons: arrows, tools, orders and map-editor ground swatches.
#include "icons.h"
#include "fonts.h"
#include "makedata.h"
#include "palettedata.h"
#include <algorithm>
#include <cmath>

namespace {

// Colours here are palette index numbers, not RGB values. Every helper below takes its colours
// this way, and Poly reads a negative number as "leave this part out".
const int K = PAL_BLACK, W = PAL_WHITE, L = PAL_TEXT, A = PAL_HIGHLIGHT, R = PAL_ACCENT_RED,
          G = PAL_ACCENT_GREEN;
const int B = PAL_BLUES + 1, BR = PAL_EARTH + 2, Y = PAL_GOLDS + 1, GREY = PAL_GREY1 + 7;

// The button area a picture has to fit. All three results use integer division, so an even size
// puts the centre just right of and below the true middle: x = 0 with w = 20 gives cx() = 10, with
// ten columns to the left and nine to the right. r() follows the shorter side, so round shapes
// stay inside a box that is not square.
struct Box {
    int x, y, w, h;
    int cx() const { return x + w / 2; }
    int cy() const { return y + h / 2; }
    int r() const { return std::min(w, h) / 2; }
};

// Fills and outlines a closed shape given as a flat list of x, y pairs; a negative fill or outline
// skips that step. The list must hold an even number of values, because the loop reads p[i + 1]
// for every pair. The outline comes second so that the fill can't cover it.
void Poly(ArtImage* im, std::vector<int> p, int fill, int outline) {
    if (fill >= 0) FillArtPolygon(im, p, fill);
    if (outline >= 0)
        for (size_t i = 0; i < p.size(); i += 2) {
            // The remainder joins the last corner to the first: with three corners the list holds
            // 6 values, and i = 4 gives j = 0.
            size_t j = (i + 2) % p.size();
            DrawArtLine(im, p[i], p[i + 1], p[j], p[j + 1], outline);
        }
}

// Arrow pointing along dir (0 east, 1 west, 2 north, 3 south), centred.
void Arrow(ArtImage* im, int cx, int cy, int len, int dir, int colour) {
    // Half length, half shaft thickness and half head width, which also serves as the head's
    // length. The minimums keep small arrows readable: len 20 gives 10, 4 and 8, while len 7 gives
    // 3, 2 and 3 instead of a shaft of 1 and a head of 2.
    int h = len / 2, t = std::max(2, len / 5), head = std::max(3, len * 2 / 5);
    // The east arrow around the origin, from the upper tail corner over the tip at (h, 0) and back
    // to the lower tail corner. It is the same above and below its axis, and the direction changes
    // below rely on that.
    std::vector<int> p = {-h, -t, h - head, -t, h - head, -head, h, 0, h - head, head, h - head, t, -h, t};
    for (size_t i = 0; i < p.size(); i += 2) {
        // Both coordinates are copied first because the vertical cases swap them. With y growing
        // downwards, north sends the tip (h, 0) to (0, -h) and south sends it to (0, h). West and
        // south are mirror images, not turns, which makes no difference for a symmetrical arrow.
        // Any other dir leaves it pointing east.
        int x = p[i], y = p[i + 1], rx = x, ry = y;
        if (dir == 1)
            rx = -x;
        else if (dir == 2) {
            rx = y;
            ry = -x;
        } else if (dir == 3) {
            rx = y;
            ry = x;
        }
        p[i] = cx + rx;
        p[i + 1] = cy + ry;
    }
    Poly(im, p, colour, K);
}

// Draws a hexagon standing on a corner, with r as the distance from centre to corner. Fill and
// outline go straight to Poly, so -1 leaves either out; PaintTerrainSwatch uses that to fill first
// and outline much later.
void HexOutline(ArtImage* im, int cx, int cy, int r, int fill, int outline) {
    // 87 / 100 stands in for the cosine of 30 degrees (0.866). For r = 10 the upright sides lie 8
    // pixels left and right of the centre and run from cy - 5 to cy + 5.
    int dx = r * 87 / 100;
    std::vector<int> p = {cx, cy - r, cx + dx, cy - r / 2, cx + dx, cy + r / 2,
                          cx, cy + r, cx - dx, cy + r / 2, cx - dx, cy - r / 2};
    Poly(im, p, fill, outline);
}

// The lens sits 2 pixels up and left of the centre to leave room for the handle, and is drawn
// after the handle so that it covers the inner end. The horizontal bar is common to both signs; a
// positive sign adds the upright bar that turns the minus into a plus.
void Magnifier(ArtImage* im, Box b, int sign) {
    int r = b.r() * 6 / 10, cx = b.cx() - 2, cy = b.cy() - 2;
    DrawArtThickLine(im, cx + r - 1, cy + r - 1, cx + r + 5, cy + r + 5, 3, BR);
    FillArtCircle(im, cx, cy, r, K);
    FillArtCircle(im, cx, cy, r - 1, PAL_SHALLOW + 1);
    FillArtRect(im, cx - r / 2, cy - 1, r + 1, 2, K);
    if (sign > 0) FillArtRect(im, cx - 1, cy - r / 2, 2, r + 1, K);
}

// A square floppy disk with a margin of 2 pixels on the shorter side. Label 1 puts a small hex on
// the paper and label 2 a red bar; any other value leaves the paper blank. With s = 16 the metal
// slide is 10 x 5 and the paper starts 9 rows down and is 6 rows high.
void Disk(ArtImage* im, Box b, int label) {
    int s = std::min(b.w, b.h) - 4, x = b.cx() - s / 2, y = b.cy() - s / 2;
    FillArtRect(im, x, y, s, s, PAL_BLUES + 4);
    DrawArtRect(im, x, y, s, s, K);
    // The fixed margins take 6 pixels off the slide's width, so s has to be above 6 for it to show
    // at all.
    FillArtRect(im, x + 3, y + 1, s - 6, s / 3, GREY);
    FillArtRect(im, x + s - 7, y + 2, 2, s / 3 - 2, K);
    FillArtRect(im, x + 2, y + s / 2 + 1, s - 4, s / 2 - 2, W);
    if (label == 1) HexOutline(im, x + s / 2, y + s * 3 / 4, 3, G, K);
    if (label == 2) FillArtRect(im, x + 4, y + s * 3 / 4 - 1, s - 8, 2, R);
}

// x and y give the top of the staff, not the centre as in most helpers here, so callers shift left
// and up themselves. Size is the staff length and the pennant scales with it: size 14 gives a
// cloth 5 rows high with its tip 11 pixels right of x.
void Flag(ArtImage* im, int x, int y, int size, int colour) {
    DrawArtLine(im, x, y, x, y + size, K);
    DrawArtLine(im, x + 1, y, x + 1, y + size, BR);
    Poly(im, {x + 2, y, x + 2 + size * 2 / 3, y + size / 5, x + 2, y + size * 2 / 5}, colour, K);
}

// Only the body takes the colour; the head is always PAL_UNIFORM. The body is drawn last and
// overlaps the chin: at size 20 the head reaches down to cy - 2 while the shoulders start at cy -
// 3, so no gap shows at the neck.
void Soldier(ArtImage* im, int cx, int cy, int size, int colour) {
    int head = std::max(2, size / 5);
    FillArtCircle(im, cx, cy - size / 2 + head, head, PAL_UNIFORM);
    DrawArtCircle(im, cx, cy - size / 2 + head, head, K);
    Poly(im,
         {cx - size / 3, cy + size / 2, cx - size / 4, cy - size / 6, cx + size / 4, cy - size / 6,
          cx + size / 3, cy + size / 2},
         colour, K);
}

void Burst(ArtImage* im, int cx, int cy, int r, int outer, int inner) {
    std::vector<int> p;
    for (int i = 0; i < 16; i++) {
        // Sixteen corners at steps of 22.5 degrees, alternately at the full radius and at 0.45 of
        // it, make a star with eight points. For r = 10 the notches lie 4.5 pixels from the
        // centre, outside the inner disc of radius 3.
        double a = i * M_PI / 8, rr = i % 2 ? r * 0.45 : r;
        p.push_back(cx + (int)std::lround(std::cos(a) * rr));
        p.push_back(cy + (int)std::lround(std::sin(a) * rr));
    }
    Poly(im, p, outer, K);
    FillArtCircle(im, cx, cy, r / 3, inner);
}

void Cloud(ArtImage* im, int cx, int cy, int r, int colour) {
    // All three black discs come before the coloured ones. Each is one pixel larger than its
    // partner, which leaves a black rim around the whole cloud; drawing the puffs one by one would
    // leave black arcs across the inside.
    FillArtCircle(im, cx - r, cy + 1, r * 2 / 3 + 1, K);
    FillArtCircle(im, cx + r, cy + 1, r * 2 / 3 + 1, K);
    FillArtCircle(im, cx, cy - r / 3, r + 1, K);
    FillArtCircle(im, cx - r, cy + 1, r * 2 / 3, colour);
    FillArtCircle(im, cx + r, cy + 1, r * 2 / 3, colour);
    FillArtCircle(im, cx, cy - r / 3, r, colour);
}

// The four arms stop 2 pixels short of the centre, so the aiming point stays open, and run 2
// pixels past the ring. The space needed is therefore r + 2 on every side, and callers reduce r to
// suit.
void Crosshair(ArtImage* im, int cx, int cy, int r, int colour) {
    DrawArtCircle(im, cx, cy, r, colour);
    DrawArtCircle(im, cx, cy, r - 1, K);
    DrawArtLine(im, cx - r - 2, cy, cx - 2, cy, colour);
    DrawArtLine(im, cx + 2, cy, cx + r + 2, cy, colour);
    DrawArtLine(im, cx, cy - r - 2, cx, cy - 2, colour);
    DrawArtLine(im, cx, cy + 2, cx, cy + r + 2, colour);
}

// cy is the top edge of the hull, not its middle: the hull and wheels hang below it and the turret
// or cab stands above. For w = 16 the hull is 5 rows high.
void Vehicle(ArtImage* im, int cx, int cy, int w, int colour, bool turret) {
    int h = w / 3;
    FillArtRect(im, cx - w / 2, cy, w, h, colour);
    DrawArtRect(im, cx - w / 2, cy, w, h, K);
    // The four wheel centres are spread evenly between points 2 pixels in from the hull ends: w =
    // 16 puts them at cx - 6, cx - 2, cx + 2 and cx + 6. They sit on the lower edge, so half of
    // each wheel shows below the hull.
    for (int k = 0; k < 4; k++)
        FillArtCircle(im, cx - w / 2 + 2 + k * (w - 4) / 3, cy + h, 2, K);
    if (turret) {
        FillArtRect(im, cx - w / 5, cy - h / 2 - 1, w * 2 / 5, h / 2 + 1, colour);
        DrawArtRect(im, cx - w / 5, cy - h / 2 - 1, w * 2 / 5, h / 2 + 1, K);
        // The gun starts at the turret's right side and runs 2 pixels past the hull, so a turreted
        // vehicle needs more room on the right than on the left.
        DrawArtLine(im, cx + w / 5, cy - h / 4, cx + w / 2 + 2, cy - h / 4, K);
    } else {
        FillArtRect(im, cx - w / 2, cy - h / 2, w / 3, h / 2, colour);
        DrawArtRect(im, cx - w / 2, cy - h / 2, w / 3, h / 2, K);
    }
}

void Letters(ArtImage* im, Box b, const char* text, int colour) {
    DrawArtTextCentred(im, FONT_PANEL, b.x, b.y, b.w, b.h, text, colour, K);
}

// A diagonal shovel with the blade at the lower right. The blade is drawn second to cover the end
// of the handle, and its first two corners form an edge square to the handle. For s = 18 the
// handle runs from -9 to +3 and the blade on to +9, in both directions.
void Shovel(ArtImage* im, int cx, int cy, int s) {
    DrawArtThickLine(im, cx - s / 2, cy - s / 2, cx + s / 6, cy + s / 6, 2, BR);
    Poly(im,
         {cx + s / 6 - 2, cy + s / 6 + 2, cx + s / 6 + 2, cy + s / 6 - 2, cx + s / 2, cy + s / 6, cx + s / 2,
          cy + s / 2, cx + s / 6, cy + s / 2},
         GREY, K);
}

void Clock(ArtImage* im, int cx, int cy, int r) {
    FillArtCircle(im, cx, cy, r, K);
    FillArtCircle(im, cx, cy, r - 1, W);
    // The hands show three o'clock, with the upright one a pixel longer: r = 9 gives lengths of 6
    // and 5. At r = 4 the short hand shrinks to a single point.
    DrawArtLine(im, cx, cy, cx, cy - r + 3, K);
    DrawArtLine(im, cx, cy, cx + r - 4, cy, K);
}

// Built from the outside in, each shape covering the middle of the one before: black rim, white,
// iris, pupil. The height is half the width, so r = 8 gives a white of 8 x 4 (half axes), an iris
// of radius 3 and a pupil of radius 1.
void Eye(ArtImage* im, int cx, int cy, int r) {
    FillArtEllipse(im, cx, cy, r + 1, r / 2 + 1, K);
    FillArtEllipse(im, cx, cy, r, r / 2, W);
    FillArtCircle(im, cx, cy, r / 3 + 1, B);
    FillArtCircle(im, cx, cy, r / 6, K);
}

void Book(ArtImage* im, Box b) {
    int w = b.w * 2 / 3, h = b.h * 3 / 4, x = b.cx() - w / 2, y = b.cy() - h / 2;
    FillArtRect(im, x, y, w, h, PAL_REDS + 3);
    DrawArtRect(im, x, y, w, h, K);
    FillArtRect(im, x + 2, y + h - 4, w - 3, 3, W);
    FillArtRect(im, x + w / 3, y + 3, w / 2, 2, Y);
    FillArtRect(im, x + w / 3, y + 7, w / 2, 1, Y);
}

// Hangs from the top of the box instead of being centred. The screen takes half the box height,
// and the gap above, the stand and the foot add 7 fixed rows, so a box of 20 uses 17 rows and a
// box under 13 is overrun.
void Monitor(ArtImage* im, Box b) {
    int w = b.w * 2 / 3, h = b.h / 2, x = b.cx() - w / 2, y = b.y + 2;
    FillArtRect(im, x, y, w, h, K);
    FillArtRect(im, x + 2, y + 2, w - 4, h - 4, PAL_BLUES + 2);
    FillArtRect(im, b.cx() - 2, y + h, 4, 3, GREY);
    FillArtRect(im, b.cx() - w / 3, y + h + 3, w * 2 / 3, 2, GREY);
}

void Cross(ArtImage* im, int cx, int cy, int r, int colour) {
    DrawArtThickLine(im, cx - r, cy - r, cx + r, cy + r, 3, colour);
    DrawArtThickLine(im, cx - r, cy + r, cx + r, cy - r, 3, colour);
}

void Plus(ArtImage* im, int cx, int cy, int r, int colour) {
    // The odd length 2 * r + 1 keeps the bar exactly centred: r = 2 covers cx - 2 to cx + 2. Minus
    // uses the same bar, so the two signs match in size.
    FillArtRect(im, cx - r, cy - 1, 2 * r + 1, 3, colour);
    FillArtRect(im, cx - 1, cy - r, 3, 2 * r + 1, colour);
}

void Minus(ArtImage* im, int cx, int cy, int r, int colour) {
    FillArtRect(im, cx - r, cy - 1, 2 * r + 1, 3, colour);
}

// A small sign in the lower right corner: +1 add, -1 remove.
void CornerSign(ArtImage* im, Box b, int sign) {
    // A centre 5 pixels in from the right and bottom edges lets the disc of radius 4 end exactly
    // on the last column and row of the box. Since the disc is solid black, callers draw the sign
    // after the rest of the picture. A sign of 0 also counts as remove.
    int cx = b.x + b.w - 5, cy = b.y + b.h - 5;
    FillArtCircle(im, cx, cy, 4, K);
    if (sign > 0)
        Plus(im, cx, cy, 2, G);
    else
        Minus(im, cx, cy, 2, R);
}

// Five dots laid out like the five on a die. Here r is the distance from the middle dot to the
// others along each axis, not the size of a dot, which is fixed at radius 1 with a black rim.
void Dots(ArtImage* im, int cx, int cy, int r, int colour) {
    const int offsets[5][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (auto& o : offsets) {
        FillArtCircle(im, cx + o[0] * r, cy + o[1] * r, 2, K);
        FillArtCircle(im, cx + o[0] * r, cy + o[1] * r, 1, colour);
    }
}

void Path(ArtImage* im, Box b, int colour) {
    // Three points: the start at the lower left, a turn at the top middle and the end at the
    // right, half way up.
    int x0 = b.x + 2, y0 = b.y + b.h - 3, x1 = b.cx(), y1 = b.y + 4, x2 = b.x + b.w - 3, y2 = b.cy();
    // Each leg is divided into eighths, and the step of 2 draws only every other one, which gives
    // a dashed line.
    for (int i = 0; i <= 8; i += 2) {
        DrawArtLine(im, x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8, x0 + (x1 - x0) * (i + 1) / 8,
                    y0 + (y1 - y0) * (i + 1) / 8, colour);
        DrawArtLine(im, x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8, x1 + (x2 - x1) * (i + 1) / 8,
                    y1 + (y2 - y1) * (i + 1) / 8, colour);
    }
    // The discs come last so that they cover the dash ends. The black one marks the start of the
    // route.
    FillArtCircle(im, x0, y0, 2, K);
    FillArtCircle(im, x1, y1, 2, colour);
    FillArtCircle(im, x2, y2, 2, colour);
}

void Minefield(ArtImage* im, Box b) {
    for (int i = 0; i < 3; i++) {
        // Three mines spread across the width, 5 pixels in from each side, with the middle one
        // raised: b.w = 24 gives centres at 5, 12 and 19 from the left edge. The red pixel lies on
        // the top row of the black rim, so it has to follow both ellipses.
        int cx = b.x + 5 + i * (b.w - 10) / 2, cy = b.cy() + (i % 2 ? -3 : 3);
        FillArtEllipse(im, cx, cy, 4, 2, K);
        FillArtEllipse(im, cx, cy, 3, 1, PAL_KHAKI + 4);
        PutArtPixel(im, cx, cy - 2, R);
    }
}

void Teeth(ArtImage* im, Box b) {
    for (int i = 0; i < 3; i++) {
        // Same spacing as the mines. Each tooth is 8 pixels wide at its base, so with b.w = 24 and
        // a spacing of 7 they overlap slightly, each one covering the foot of its left neighbour.
        int cx = b.x + 5 + i * (b.w - 10) / 2, base = b.cy() + 5;
        Poly(im, {cx - 4, base, cx, base - 9, cx + 4, base}, PAL_GREYS + 4, K);
    }
}

void TrenchLine(ArtImage* im, Box b) {
    std::vector<int> top, bottom;
    for (int i = 0; i <= 4; i++) {
        // Each stroke runs from one side of the middle line to the other, and the next starts
        // there, which makes a zigzag 6 pixels high. With b.w = 24 the strokes start at 2, 7, 12,
        // 17 and 22. The std::min below stops the fifth at the box edge, so it becomes an upright
        // end stroke.
        int x = b.x + 2 + i * (b.w - 4) / 4, y = b.cy() + (i % 2 ? -3 : 3);
        DrawArtThickLine(im, x, y, std::min(b.x + b.w - 2, x + (b.w - 4) / 4), b.cy() + (i % 2 ? 3 : -3), 3,
                         BR);
    }
}

void Wire(ArtImage* im, Box b) {
    DrawArtLine(im, b.x + 2, b.cy(), b.x + b.w - 3, b.cy(), GREY);
    // The loops have radius 3 but stand only 5 pixels apart, so neighbours overlap and read as
    // coiled wire. The posts are drawn last, over the coil ends.
    for (int x = b.x + 4; x < b.x + b.w - 4; x += 5) {
        DrawArtCircle(im, x, b.cy(), 3, L);
        DrawArtLine(im, x - 1, b.cy() - 2, x + 1, b.cy() + 2, K);
    }
    FillArtRect(im, b.x + 3, b.cy() - 6, 2, 12, BR);
    FillArtRect(im, b.x + b.w - 5, b.cy() - 6, 2, 12, BR);
}

} // namespace

// Draws an arrow pointing in one of six directions, counted in sixths of a turn from east. Because
// y grows downwards the count goes clockwise on screen: 1 points to the lower right, 3 to the
// west. Numbers outside 0..5, negative ones included, simply wrap round.
void PaintZoneArrow(ArtImage* im, int x, int y, int w, int h, int direction) {
    Box b{x, y, w, h};
    double angle = direction * M_PI / 3.0;
    int len = std::min(w, h) - 2;
    // The arrow pointing east around the origin. For len = 18 the tail lies at -9, the head starts
    // at 3 with corners 6 pixels off the axis, and the tip is at 9.
    std::vector<int> p = {-len / 2, -2,      len / 6, -2,      len / 6, -len / 3, len / 2,
                          0,        len / 6, len / 3, len / 6, 2,       -len / 2, 2};
    for (size_t i = 0; i < p.size(); i += 2) {
        // Both coordinates are saved before either is replaced, since each rotated value needs the
        // pair. Rounding to the nearest pixel avoids the pull towards the centre that plain
        // truncation would cause.
        double px = p[i], py = p[i + 1];
        p[i] = b.cx() + (int)std::lround(px * std::cos(angle) - py * std::sin(angle));
        p[i + 1] = b.cy() + (int)std::lround(px * std::sin(angle) + py * std::cos(angle));
    }
    Poly(im, p, PAL_BLUES, K);
}

// Paints one map hex as an editor button. The ground hex and its texture are made on two scratch
// images, the texture is copied only where the hex has ground, and the result goes onto the target
// before the outline and any corner sign. The patterns can therefore draw past the hex edge
// freely.
void PaintTerrainSwatch(ArtImage* im, int x, int y, int w, int h, int swatch) {
    struct Look {
        int ground, accent,
            pattern; // pattern: 0 plain, 1 tufts, 2 flecks, 3 contour, 4 waves, 5 trees,
                     // 6 rows, 7 building, 8 road, 9 rail, 10 snow, 11 hedge, 12 trench, 13 cracks
    };
    // Indexed by swatch number, so the rows must stay in the order of the SWATCH_ values; a row
    // inserted in the middle shifts every later swatch. If SWATCH_COUNT grows without a new row
    // here, the added entries read as zeros: ground 0 and no pattern.
    static const Look kLooks[SWATCH_COUNT] = {
        {31, 18, 0},   {100, 123, 1}, {30, 35, 2},  {24, 34, 3},  {29, 35, 3},  {69, 32, 3},  {31, 121, 4},
        {122, 40, 4},  {31, 23, 5},   {57, 62, 6},  {16, 23, 6},  {66, 24, 1},  {31, 86, 7},  {31, 74, 7},
        {31, 58, 7},   {75, 72, 7},   {31, 34, 8},  {31, 73, 8},  {88, 123, 4}, {31, 122, 4}, {90, 92, 0},
        {31, 35, 13},  {35, 72, 13},  {31, 59, 11}, {31, 32, 12}, {31, 74, 9},  {31, 86, 9},  {75, 73, 13},
        {100, 123, 6}, {89, 72, 2},   {28, 32, 2},  {31, 98, 5},  {18, 23, 5},  {18, 23, 5},  {31, 23, 0},
        {64, 39, 10},  {37, 39, 10},  {39, 38, 10}, {79, 72, 2},  {88, 91, 2},  {38, 39, 0},  {32, 35, 6},
        {39, 37, 6},   {37, 100, 1},  {18, 100, 1}, {93, 95, 0},  {75, 76, 0},  {91, 94, 2},  {38, 37, 2},
        {74, 73, 2},   {26, 25, 0},   {65, 26, 1},  {64, 62, 6},  {38, 40, 13}, {39, 41, 4},  {94, 95, 2},
        {32, 33, 0},   {88, 90, 0},   {80, 82, 13}, {75, 73, 13}, {17, 16, 0},  {16, 24, 0},  {26, 32, 2},
        {93, 94, 0},
    };
    // A number outside the table gets the look of row 0. The seed and the special cases below
    // still use the number as passed.
    const Look& look = kLooks[swatch < 0 || swatch >= SWATCH_COUNT ? 0 : swatch];
    Box b{x, y, w, h};
    // The hex is about 1.74 * r wide, so 57 / 100 of the width is the largest radius that fits
    // sideways, and half the height the largest that fits upright. A box of 20 x 24 gives min(11,
    // 12) = 11.
    int r = std::min(w * 57 / 100, h / 2);
    // Both scratch images have the size of the target, so all of them share one set of coordinates
    // and the final copy goes to 0, 0. The value -1 marks pixels nothing has drawn on, which the
    // clipping loop below tests for.
    ArtImage hex = MakeArtImage(im->width, im->height, -1);
    HexOutline(&hex, b.cx(), b.cy(), r, look.ground, -1);
    ArtImage texture = MakeArtImage(im->width, im->height, -1);
    DataRandom random;
    // The generator is local and seeded from the swatch number alone, so the scatter of one swatch
    // doesn't depend on which others were painted before it. Adding or removing a random draw in a
    // pattern changes all the later marks of that swatch.
    SeedDataRandom(&random, 400 + swatch);
    int cx = b.cx(), cy = b.cy();
    switch (look.pattern) {
    case 1:
        for (int i = 0; i < 10; i++) {
            // Positions are picked from the square around the hex, so tufts that land in its
            // corners are lost to the clipping and fewer than ten may show. Each tuft is two short
            // blades rising from one root.
            int tx = cx - r + DataRandomBelow(&random, 2 * r), ty = cy - r + DataRandomBelow(&random, 2 * r);
            DrawArtLine(&texture, tx, ty, tx - 1, ty - 3, look.accent);
            DrawArtLine(&texture, tx, ty, tx + 1, ty - 3, look.accent);
        }
        break;
    case 2:
        for (int i = 0; i < 30; i++)
            PutArtPixel(&texture, cx - r + DataRandomBelow(&random, 2 * r),
                        cy - r + DataRandomBelow(&random, 2 * r), look.accent);
        break;
    case 3:
        // Rings at a quarter, half and three quarters of the radius: r = 12 gives 3, 6 and 9.
        for (int k = 1; k <= 3; k++)
            DrawArtCircle(&texture, cx, cy + 2, r * k / 4, look.accent);
        break;
    case 4:
        // One wavy line every 4 rows. The sine times 1.2 rounds to -1, 0 or 1, so a line never
        // strays more than a pixel from its row, and neighbouring lines can't touch. The factor
        // 0.9 repeats the wave about every 7 pixels.
        for (int row = -r + 3; row < r; row += 4)
            for (int xx = cx - r; xx < cx + r; xx++)
                PutArtPixel(&texture, xx, cy + row + (int)std::lround(std::sin(xx * 0.9) * 1.2), look.accent);
        break;
    case 5:
        for (int i = 0; i < 4; i++) {
            // i % 2 picks the column and i / 2 the row, giving four trees in a square, 4 pixels
            // off the centre each way. The single pixel in the ground colour makes a light spot on
            // the crown.
            int tx = cx + (i % 2 ? 4 : -4), ty = cy + (i / 2 ? 4 : -4);
            FillArtCircle(&texture, tx, ty, 4, K);
            FillArtCircle(&texture, tx, ty, 3, look.accent);
            PutArtPixel(&texture, tx - 1, ty - 1, look.ground);
        }
        break;
    case 6:
        for (int row = -r; row < r; row += 3)
            DrawArtLine(&texture, cx - r, cy + row, cx + r, cy + row, look.accent);
        break;
    case 7:
        FillArtRect(&texture, cx - 6, cy - 3, 12, 9, look.accent);
        Poly(&texture, {cx - 7, cy - 3, cx, cy - 8, cx + 7, cy - 3}, PAL_BRICK, K);
        // The wall outline is drawn after the roof because the roof's lower edge lies on the same
        // row as the top of the wall.
        DrawArtRect(&texture, cx - 6, cy - 3, 12, 9, K);
        if (swatch == SWATCH_CITY) {
            // The city swatch adds two streets, one directly under the wall and one to the right
            // of the house. They span the full diameter and are cut to the hex later.
            FillArtRect(&texture, cx - r, cy + 6, 2 * r, 2, PAL_GREYS + 1);
            FillArtRect(&texture, cx + 8, cy - r, 2, 2 * r, PAL_GREYS + 1);
        }
        break;
    case 8:
        DrawArtThickLine(&texture, cx - r, cy + 4, cx + r, cy - 4, 4, look.accent);
        break;
    case 9:
        DrawArtThickLine(&texture, cx - r, cy + 4, cx + r, cy - 4, 2, look.accent);
        // Seven sleepers, 3 pixels apart and each one row higher than the last, to follow the
        // track. The track rises 8 rows over 2 * r columns, so the two slopes agree exactly at r =
        // 12 and nearly so at similar sizes.
        for (int k = -3; k <= 3; k++)
            DrawArtLine(&texture, cx + k * 3 - 2, cy - k - 3, cx + k * 3 + 2, cy - k + 3, K);
        break;
    case 10:
        for (int i = 0; i < 7; i++) {
            // The margin of 2 keeps the flakes off the rim of the square. It also means r must be
            // at least 3 for the range 2 * r - 4 to be above zero.
            int tx = cx - r + 2 + DataRandomBelow(&random, 2 * r - 4),
                ty = cy - r + 2 + DataRandomBelow(&random, 2 * r - 4);
            PutArtPixel(&texture, tx, ty, W);
            PutArtPixel(&texture, tx + 1, ty, W);
            PutArtPixel(&texture, tx, ty + 1, look.accent);
        }
        break;
    case 11:
        // Discs of radius 2 every 3 pixels merge into one band, which drops one row for every 4
        // columns from left to right.
        for (int xx = cx - r; xx < cx + r; xx += 3)
            FillArtCircle(&texture, xx, cy + (xx - cx) / 4, 2, look.accent);
        break;
    case 12:
        for (int xx = cx - r; xx < cx + r; xx += 4)
            DrawArtThickLine(&texture, xx, cy - 2, xx + 2, cy + 2, 2, look.accent);
        break;
    case 13:
        for (int i = 0; i < 3; i++) {
            // The cracks start within half a radius of the centre, so their bent lines stay mostly
            // inside the hex.
            int tx = cx - r / 2 + DataRandomBelow(&random, r), ty = cy - r / 2 + DataRandomBelow(&random, r);
            DrawArtLine(&texture, tx, ty, tx + 4, ty + 3, look.accent);
            DrawArtLine(&texture, tx + 4, ty + 3, tx + 2, ty + 6, look.accent);
        }
        if (swatch == SWATCH_HEAVY_DAMAGE || swatch == SWATCH_LIGHT_DAMAGE)
            FillArtCircle(&texture, cx, cy, 3, K);
        break;
    default:
        break;
    }
    // The texture keeps to the hex.
    for (int yy = 0; yy < im->height; yy++)
        for (int xx = 0; xx < im->width; xx++)
            if (GetArtPixel(hex, xx, yy) >= 0 && GetArtPixel(texture, xx, yy) >= 0)
                PutArtPixel(&hex, xx, yy, GetArtPixel(texture, xx, yy));
    BlitArt(im, hex, 0, 0);
    // The outline goes straight onto the target after the copy, so no texture can break it. The
    // corner signs follow for the same reason, and sit in the corner of the box, not of the hex.
    HexOutline(im, cx, cy, r, -1, K);
    if (swatch == SWATCH_JUNGLE_ON) CornerSign(im, b, 1);
    if (swatch == SWATCH_JUNGLE_OFF) CornerSign(im, b, -1);
}

// Draws the picture for one ICON_ number over whatever the image already holds; it clears nothing,
// and a number without a case leaves the image unchanged. Within a case the order of calls is the
// stacking order. Many offsets are fixed pixel counts that don't scale, so another button size
// needs a look at each case.
void PaintIcon(ArtImage* im, int x, int y, int w, int h, int kind) {
    Box b{x, y, w, h};
    int cx = b.cx(), cy = b.cy(), r = b.r();
    switch (kind) {
    case ICON_NEXT:
        Arrow(im, cx, cy, w * 2 / 3, 0, G);
        break;
    case ICON_PREVIOUS:
        Arrow(im, cx, cy, w * 2 / 3, 1, G);
        break;
    case ICON_UP:
        Arrow(im, cx, cy, h * 3 / 4, 2, L);
        break;
    case ICON_DOWN:
        Arrow(im, cx, cy, h * 3 / 4, 3, L);
        break;
    case ICON_LAST_UNIT:
        Arrow(im, cx + 3, cy, w / 2, 1, A);
        Soldier(im, cx - 7, cy, h - 6, PAL_UNIFORM + 2);
        break;
    case ICON_NEXT_FORMATION:
        Flag(im, cx - 9, cy - 7, 12, R);
        Arrow(im, cx + 4, cy + 3, w / 2, 0, G);
        break;
    case ICON_LOAD:
        Vehicle(im, cx, cy + 2, w * 2 / 3, PAL_UNIFORM + 2, false);
        Arrow(im, cx + 2, cy - 6, 9, 3, A);
        break;
    case ICON_PLAN_BOMBARD:
        // The burst comes first so that the small sheet of paper in the corner lies on top of it.
        Burst(im, cx + 3, cy + 2, r - 3, A, R);
        FillArtRect(im, x + 1, y + 1, 9, 7, W);
        DrawArtRect(im, x + 1, y + 1, 9, 7, K);
        DrawArtLine(im, x + 3, y + 3, x + 7, y + 3, K);
        DrawArtLine(im, x + 3, y + 5, x + 6, y + 5, K);
        break;
    case ICON_FIRE_RANGE:
    case ICON_FILL_RANGE:
        DrawArtCircle(im, x + 3, y + h - 3, r + 5, A);
        DrawArtCircle(im, x + 3, y + h - 3, r + 6, K);
        DrawArtThickLine(im, x + 3, y + h - 3, x + w - 4, y + h - 3, 2, L);
        if (kind == ICON_FILL_RANGE) Dots(im, cx + 2, cy - 1, 3, G);
        break;
    case ICON_TARGET:
        Crosshair(im, cx, cy, r - 2, R);
        break;
    case ICON_FIRE:
        DrawArtThickLine(im, x + 2, cy + 2, cx, cy + 2, 3, GREY);
        Burst(im, cx + 5, cy + 2, r - 3, A, Y);
        Crosshair(im, x + 5, y + 5, 3, R);
        break;
    case ICON_REDRAW:
        // Two rings one pixel apart give a line of double width. The arrow on the right side
        // points down, which makes the ring read as a clockwise turn.
        DrawArtCircle(im, cx, cy, r - 3, G);
        DrawArtCircle(im, cx, cy, r - 4, G);
        Arrow(im, cx + r - 4, cy, 7, 3, G);
        HexOutline(im, cx, cy, r / 2, PAL_GREENS, K);
        break;
    case ICON_ROSTER:
        // Three list rows at a fixed step of 6: the last marker covers rows 16 to 19, so the
        // button must be at least 20 high.
        for (int k = 0; k < 3; k++) {
            FillArtRect(im, x + 3, y + 4 + k * 6, 4, 4, A);
            FillArtRect(im, x + 9, y + 5 + k * 6, w - 13, 2, L);
        }
        break;
    case ICON_NEW_HQ:
        Flag(im, cx - 6, cy - 8, 14, PAL_BLUES);
        CornerSign(im, b, 1);
        break;
    case ICON_APPLY_COMPANY:
        Dots(im, cx - 3, cy, 4, L);
        Arrow(im, cx + 7, cy, 9, 0, A);
        break;
    case ICON_APPLY_OPFIRE:
        Eye(im, cx - 2, cy - 3, r - 4);
        Burst(im, cx + 6, cy + 5, 5, A, Y);
        break;
    case ICON_OBJECTIVE_VIEW:
        Flag(im, cx - 8, cy - 8, 14, A);
        Eye(im, cx + 5, cy + 4, 6);
        break;
    case ICON_VISIBILITY:
        Eye(im, cx, cy, r - 2);
        break;
    case ICON_ENTRENCH:
        Shovel(im, cx, cy, h - 6);
        FillArtRect(im, x + 2, y + h - 4, w - 4, 2, BR);
        break;
    case ICON_ZOOM_IN:
        Magnifier(im, b, 1);
        break;
    case ICON_ZOOM_OUT:
        Magnifier(im, b, -1);
        break;
    case ICON_CLEAR_DARK:
        HexOutline(im, cx - 4, cy, r - 4, PAL_DARK_OFFSET + PAL_GREENS, K);
        HexOutline(im, cx + 5, cy, r - 4, PAL_GREENS, K);
        break;
    case ICON_CLEAR_SMOKE:
        HexOutline(im, cx, cy + 2, r - 3, PAL_GREENS, K);
        Cloud(im, cx, cy - 5, 4, GREY);
        Cross(im, cx + 7, cy - 6, 2, R);
        break;
    case ICON_SAVE:
        Disk(im, b, 0);
        break;
    case ICON_SAVE_MAP:
        Disk(im, b, 1);
        break;
    case ICON_SAVE_OPFIRE:
        Disk(im, b, 2);
        break;
    case ICON_EXIT:
    case ICON_MAIN_MENU:
        // A door with a dark opening on its left and an arrow leading out to the right. Leaving
        // the program and going back to the main menu differ only in the arrow's colour.
        FillArtRect(im, cx - 7, y + 2, 10, h - 4, BR);
        DrawArtRect(im, cx - 7, y + 2, 10, h - 4, K);
        FillArtRect(im, cx - 7, y + 2, 4, h - 4, K);
        Arrow(im, cx + 5, cy, 10, 0, kind == ICON_EXIT ? R : A);
        break;
    case ICON_BUILD:
        Shovel(im, cx - 3, cy, h - 8);
        DrawArtThickLine(im, cx + 2, cy + 8, cx + 9, cy - 6, 2, BR);
        DrawArtThickLine(im, cx + 4, cy - 7, cx + 12, cy - 3, 2, GREY);
        break;
    case ICON_FIND:
        Crosshair(im, cx, cy, r - 2, A);
        Soldier(im, cx, cy, 8, PAL_UNIFORM + 2);
        break;
    case ICON_EDIT_OBJECTIVES:
        Flag(im, cx - 8, cy - 8, 14, A);
        DrawArtThickLine(im, cx + 2, cy + 8, cx + 9, cy + 1, 2, Y);
        PutArtPixel(im, cx + 1, cy + 9, K);
        break;
    case ICON_CHANGE_UNIT:
        Vehicle(im, cx - 1, cy - 2, w / 2, PAL_UNIFORM + 2, true);
        Arrow(im, cx - 4, cy + 8, 8, 1, A);
        Arrow(im, cx + 4, cy + 8, 8, 0, A);
        break;
    case ICON_MODIFY_UNIT:
        Vehicle(im, cx - 3, cy, w / 2, PAL_UNIFORM + 2, true);
        DrawArtThickLine(im, cx + 3, cy + 8, cx + 10, cy - 4, 2, GREY);
        DrawArtCircle(im, cx + 10, cy - 5, 2, GREY);
        break;
    case ICON_SHOW_DATA:
        FillArtCircle(im, cx, cy, r - 1, K);
        FillArtCircle(im, cx, cy, r - 2, B);
        Letters(im, b, "i", W);
        break;
    case ICON_WAYPOINTS:
        Path(im, b, A);
        break;
    case ICON_CLEAR_WAYPOINTS:
        Path(im, b, A);
        Cross(im, cx + 4, cy + 3, 4, R);
        break;
    case ICON_HUMAN:
        Soldier(im, cx, cy, h - 2, PAL_UNIFORM + 2);
        break;
    case ICON_COMPUTER:
        Monitor(im, b);
        break;
    case ICON_BOMBARD:
        Burst(im, cx, cy, r - 1, A, R);
        break;
    case ICON_SMOKE:
        Cloud(im, cx, cy + 1, r / 2, W);
        break;
    case ICON_CANCEL:
        Cross(im, cx, cy, r - 3, R);
        break;
    case ICON_REINFORCE:
        Soldier(im, cx - 3, cy, h - 4, PAL_UNIFORM + 2);
        CornerSign(im, b, 1);
        break;
    case ICON_GAME_LENGTH:
        Clock(im, cx, cy, r - 1);
        break;
    case ICON_TURN_PLUS:
        Clock(im, cx - 2, cy, r - 3);
        CornerSign(im, b, 1);
        break;
    case ICON_TURN_MINUS:
        Clock(im, cx - 2, cy, r - 3);
        CornerSign(im, b, -1);
        break;
    case ICON_HEX_ON:
        // Three hexes that fit together. For radius 6 the sides lie 5 pixels from the centre, so
        // the upper two meet at cx, and the lower one sits 9 rows further down, one and a half
        // radii, to fill the notch between them. Changing the radius means changing these offsets
        // too.
        HexOutline(im, cx - 5, cy - 3, 6, PAL_GREENS, W);
        HexOutline(im, cx + 5, cy - 3, 6, PAL_GREENS, W);
        HexOutline(im, cx, cy + 6, 6, PAL_GREENS, W);
        break;
    case ICON_HEX_OFF:
        // The outline is drawn in the fill colour instead of being left out, so the patch keeps
        // the size and place of the ICON_HEX_ON picture and only the grid lines vanish.
        HexOutline(im, cx - 5, cy - 3, 6, PAL_GREENS, PAL_GREENS);
        HexOutline(im, cx + 5, cy - 3, 6, PAL_GREENS, PAL_GREENS);
        HexOutline(im, cx, cy + 6, 6, PAL_GREENS, PAL_GREENS);
        break;
    case ICON_DEPLOY_FORMATION:
        Dots(im, cx, cy - 1, 5, G);
        Arrow(im, cx, cy + 8, 7, 3, A);
        break;
    case ICON_FILL_AREA:
        Poly(im, {cx - 8, cy - 2, cx, cy - 8, cx + 6, cy - 2, cx - 2, cy + 6}, GREY, K);
        FillArtCircle(im, cx + 7, cy + 5, 3, PAL_BLUES);
        break;
    case ICON_BOOK:
        Book(im, b);
        break;
    case ICON_VALUE_UP:
        Flag(im, cx - 8, cy - 8, 13, A);
        Arrow(im, cx + 6, cy + 2, 11, 2, G);
        break;
    case ICON_VALUE_DOWN:
        Flag(im, cx - 8, cy - 8, 13, A);
        Arrow(im, cx + 6, cy + 2, 11, 3, R);
        break;
    case ICON_CONTROL:
        Flag(im, cx - 8, cy - 8, 13, PAL_BLUES);
        Flag(im, cx + 1, cy - 5, 11, R);
        break;
    case ICON_MAP_TEXT:
        Letters(im, b, "Abc", W);
        break;
    case ICON_AUX_STATUS:
        // Three bars of height 3, 7 and 11; each start row is chosen so that all of them end on
        // the same row, 2 pixels above the bottom edge.
        FillArtRect(im, x + 3, y + h - 5, 4, 3, G);
        FillArtRect(im, x + 9, y + h - 9, 4, 7, A);
        FillArtRect(im, x + 15, y + h - 13, 4, 11, R);
        break;
    case ICON_HELP:
        FillArtCircle(im, cx, cy, r - 1, K);
        FillArtCircle(im, cx, cy, r - 2, PAL_BLUES + 2);
        DrawArtTextCentred(im, FONT_TITLE, x, y, w, h, "?", W, K);
        break;
    case ICON_MAP_ID:
        HexOutline(im, cx, cy, r - 1, PAL_GREENS, K);
        Letters(im, b, "ID", W);
        break;
    case ICON_RALLY:
        Flag(im, cx - 3, cy - 9, 14, R);
        Soldier(im, cx - 8, cy + 3, 10, PAL_UNIFORM + 2);
        Soldier(im, cx + 7, cy + 3, 10, PAL_UNIFORM + 2);
        break;
    case ICON_AREA_FIRE:
        HexOutline(im, cx, cy, r - 1, PAL_GREENS, K);
        Burst(im, cx, cy, r / 2 + 1, A, Y);
        break;
    case ICON_DIRECT_SMOKE:
        Cloud(im, cx + 3, cy, 5, W);
        Arrow(im, x + 5, cy + 5, 8, 0, A);
        break;
    case ICON_UNIT_MENU:
        Soldier(im, x + 6, cy, 12, PAL_UNIFORM + 2);
        for (int k = 0; k < 3; k++)
            FillArtRect(im, x + 12, y + 4 + k * 6, w - 15, 2, L);
        break;
    case ICON_UNDO:
        // The angle runs from half a turn to a full turn, where the sine is negative and so lies
        // above the centre. At 49 points a step covers about half a pixel at radius 7, so the arc
        // has no gaps; a radius above about 15 would need more steps.
        for (int step = 0; step <= 48; step++) { // upper half circle
            double a = M_PI + step * M_PI / 48;
            for (int rr = r - 4; rr <= r - 3; rr++)
                PutArtPixel(im, cx + 1 + (int)std::lround(std::cos(a) * rr),
                            cy + 2 + (int)std::lround(std::sin(a) * rr), A);
        }
        // Placed on the left end of the arc: the outer radius r - 3 around cx + 1 ends at cx - r +
        // 4.
        Arrow(im, cx - r + 4, cy + 4, 7, 3, A);
        break;
    // The braces are needed because a switch may not jump to a later case past a variable that is
    // initialised, such as rr.
    case ICON_END_GAME: {
        int rr = r - 1;
        std::vector<int> p;
        for (int i = 0; i < 8; i++) {
            // The half step turns the octagon by 22.5 degrees so that it has flat sides at the
            // top, bottom, left and right, like a stop sign. For rr = 9 the first corner lies at
            // (8, 3) from the centre.
            double a = (i + 0.5) * M_PI / 4;
            p.push_back(cx + (int)std::lround(std::cos(a) * rr));
            p.push_back(cy + (int)std::lround(std::sin(a) * rr));
        }
        Poly(im, p, R, K);
        FillArtRect(im, cx - rr / 2, cy - 1, rr + 1, 3, W);
        break;
    }
    case ICON_HQ_MENU:
        Flag(im, cx - 8, cy - 8, 14, PAL_BLUES);
        for (int k = 0; k < 2; k++)
            FillArtRect(im, cx + 3, cy + 1 + k * 4, 7, 2, L);
        break;
    case ICON_QUIT_ORDERS:
        // Two strokes that share the point (cx - 2, cy + 6) make a tick.
        DrawArtThickLine(im, cx - 7, cy, cx - 2, cy + 6, 3, G);
        DrawArtThickLine(im, cx - 2, cy + 6, cx + 8, cy - 7, 3, G);
        break;
    case ICON_REPLAY_OFF:
    case ICON_REPLAY_READY:
    case ICON_REPLAY_ON: {
        // The three replay states share one picture, a bar and a triangle of the same height, and
        // are told apart by colour alone: grey for off, green for ready, the highlight colour for
        // on.
        int colour = kind == ICON_REPLAY_OFF ? GREY : (kind == ICON_REPLAY_READY ? G : A);
        Poly(im, {cx - 5, cy - 7, cx + 7, cy, cx - 5, cy + 7}, colour, K);
        FillArtRect(im, cx - 9, cy - 7, 3, 15, colour);
        break;
    }
    case ICON_LANDING_ZONE:
        // A parachute: the three lines start on the canopy's middle row, so they are drawn after
        // it, and meet at the load below.
        FillArtEllipse(im, cx, cy - 4, r - 2, r / 2, W);
        DrawArtLine(im, cx - r + 2, cy - 4, cx, cy + 6, K);
        DrawArtLine(im, cx + r - 2, cy - 4, cx, cy + 6, K);
        DrawArtLine(im, cx, cy - 4, cx, cy + 6, K);
        FillArtCircle(im, cx, cy + 7, 2, PAL_UNIFORM + 2);
        break;
    case ICON_OBSERVE_AREA:
        FillArtCircle(im, cx - 5, cy + 1, 4, K);
        FillArtCircle(im, cx + 5, cy + 1, 4, K);
        FillArtCircle(im, cx - 5, cy + 1, 2, B);
        FillArtCircle(im, cx + 5, cy + 1, 2, B);
        FillArtRect(im, cx - 2, cy - 1, 5, 3, K);
        break;
    case ICON_MAP_GENERATOR:
        FillArtRect(im, cx - 8, cy - 8, 12, 12, W);
        DrawArtRect(im, cx - 8, cy - 8, 12, 12, K);
        FillArtRect(im, cx - 6, cy - 6, 2, 2, K);
        FillArtRect(im, cx - 3, cy - 3, 2, 2, K);
        FillArtRect(im, cx, cy, 2, 2, K);
        HexOutline(im, cx + 6, cy + 5, 5, PAL_GREENS, K);
        break;
    case ICON_LOAD_MAP:
        Poly(im,
             {cx - 9, cy - 6, cx - 3, cy - 6, cx - 1, cy - 4, cx + 9, cy - 4, cx + 9, cy + 7, cx - 9, cy + 7},
             Y, K);
        HexOutline(im, cx, cy + 2, 4, PAL_GREENS, K);
        break;
    case ICON_SIDES:
        Soldier(im, cx - 6, cy, h - 6, PAL_UNIFORM + 2);
        // Monitor gets a box of its own covering the right half of the button, and adds its own
        // gap of 2 rows to the 4 given here.
        Monitor(im, Box{cx, y + 4, w / 2, h - 6});
        break;
    case ICON_MINES_ADD:
        // The four obstacle kinds (mines, teeth, trench, wire) each use one picture for both
        // adding and removing; only the corner sign differs. It must come last, or the picture
        // would be drawn over it.
        Minefield(im, b);
        CornerSign(im, b, 1);
        break;
    case ICON_MINES_REMOVE:
        Minefield(im, b);
        CornerSign(im, b, -1);
        break;
    case ICON_TEETH_ADD:
        Teeth(im, b);
        CornerSign(im, b, 1);
        break;
    case ICON_TEETH_REMOVE:
        Teeth(im, b);
        CornerSign(im, b, -1);
        break;
    case ICON_TRENCH_ADD:
        TrenchLine(im, b);
        CornerSign(im, b, 1);
        break;
    case ICON_TRENCH_REMOVE:
        TrenchLine(im, b);
        CornerSign(im, b, -1);
        break;
    case ICON_WIRE_ADD:
        Wire(im, b);
        CornerSign(im, b, 1);
        break;
    case ICON_WIRE_REMOVE:
        Wire(im, b);
        CornerSign(im, b, -1);
        break;
    case ICON_SHIFT_FIRE:
        // The ring is held to a radius of 5 however large the button is, so the arrow on the right
        // keeps its room.
        Crosshair(im, cx - 3, cy, std::min(r, 6) - 1, R);
        Arrow(im, cx + 6, cy, 8, 0, A);
        break;
    case ICON_CLUSTER:
        for (int k = 0; k < 5; k++)
            FillArtCircle(im, cx - 8 + k * 4, cy + (k % 2 ? -2 : 2), 1, A);
        break;
    default:
        break;
    }
}
