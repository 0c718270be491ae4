// The side views of helicopters and aircraft in the unit pictures: flying from left to right
// across the sky of the picture, drawn on the transparent subject layer.
#include <algorithm>

#include "data/unitlooks.h"
#include "unitart_views.h"
#include "unitlooks.h"

namespace {

// A helicopter's proportions: fuselage with tail (or both rotors' span for tandem types), body
// depth, the share of the length that is cabin, rotor span.
struct HeliShape {
    int look;
    int len, depth, cabinPercent, span;
    bool wheels, wings, tandemSeats;
};

// clang-format off
const HeliShape kHelis[] = {
    {L_HELI_ATTACK, 100, 12, 48, 92, false, true, true},
    {L_HELI_GUNSHIP, 104, 17, 56, 100, true, true, true},
    {L_HELI_COAXIAL, 90, 15, 58, 80, true, true, false},
    {L_HELI_SCOUT, 70, 15, 46, 68, false, false, false},
    {L_HELI_UTILITY, 98, 18, 54, 92, false, false, false},
    {L_HELI_EARLY, 88, 21, 58, 88, true, false, false},
    {L_HELI_TANDEM, 108, 22, 100, 58, true, false, false},
    {L_HELI_HEAVY, 112, 24, 58, 104, true, false, false},
};
// clang-format on

const HeliShape* FindHeli(int look) {
    for (const HeliShape& h : kHelis)
        if (h.look == look) return &h;
    return nullptr;
}

// Rotor blades seen edge on, drooping a little to their tips, and the hub on its mast.
void SideRotor(ArtImage* a, int cx, int y, int span, const Paint& p) {
    DrawArtThickLine(a, cx - span / 2, y + 1, cx, y, 2, p.rim);
    DrawArtThickLine(a, cx, y, cx + span / 2, y + 1, 2, p.rim);
    FillArtRect(a, cx - 3, y - 1, 7, 3, p.dark);
}

void SideWheel(ArtImage* a, int x, int y, int r, const Paint& p) {
    FillArtCircle(a, x, y, r, p.track);
    FillArtCircle(a, x, y, std::max(1, r / 2), p.metal);
}

void HeliSide(ArtImage* a, const HeliShape& h, const Paint& p) {
    const int yc = 30, top = yc - h.depth / 2, bottom = yc + h.depth / 2;
    const int tail = 82 - h.len / 2, nose = tail + h.len;
    const int cabinLen = h.len * h.cabinPercent / 100, back = nose - cabinLen;
    const bool tandem = h.look == L_HELI_TANDEM, coaxial = h.look == L_HELI_COAXIAL;
    if (!tandem) {
        // The tail boom tapering to the fin, the fin and the tail rotor.
        int bt = top + h.depth / 5, bb = bt + std::max(5, h.depth / 2);
        SidePolygon(a, {tail + 4, bt - 2, back + 6, bt, back + 6, bb, tail + 4, bt + 3}, p);
        int fin = std::max(12, h.depth);
        SidePolygon(a, {tail, bt + 3, tail - 2, bt - fin + 4, tail + 4, bt - fin, tail + 12, bt - 1}, p);
        FillArtRect(a, tail + 10, bt + 2, 12, 2, p.dark); // the stabiliser
        if (coaxial) {
            FillArtRect(a, tail + 8, bt - 3, 3, 9, p.dark);
        } else {
            int rx = tail + 2, ry = bt - fin / 2 + 1, rr = std::max(6, h.depth / 2);
            DrawArtLine(a, rx - rr, ry + 2, rx + rr, ry - 2, p.rim);
            DrawArtLine(a, rx - 2, ry - rr, rx + 2, ry + rr, p.rim);
            FillArtCircle(a, rx, ry, 1, p.dark);
        }
    }
    // The cabin: flat roof, rounded nose, the belly sweeping up to the boom.
    int noseDrop = tandem ? h.depth / 3 : h.depth / 2;
    SidePolygon(a,
                {back, top + 2, back + 4, top, nose - cabinLen / 5, top, nose - 2, top + noseDrop, nose,
                 yc + h.depth / 4, nose - 4, bottom, back + 10, bottom, back, bottom - h.depth / 3},
                p);
    DrawArtLine(a, back + 4, top, nose - cabinLen / 5, top, p.light);
    // Glazing.
    if (h.tandemSeats) {
        int front = nose - cabinLen / 4 - 6, rear = front - 16;
        FillArtPolygon(a, {front, top + 1, front + 4, top - 3, front + 13, top + 1, front + 15, top + 4},
                       p.glass);
        FillArtPolygon(a, {rear, top, rear + 3, top - 5, rear + 13, top - 5, rear + 15, top}, p.glass);
    } else {
        FillArtPolygon(a,
                       {nose - cabinLen / 5, top + 1, nose - 3, top + noseDrop, nose - 2, yc + 1,
                        nose - cabinLen / 5 + 2, yc + 1},
                       p.glass);
        if (h.look == L_HELI_EARLY) FillArtRect(a, nose - cabinLen / 3, top - 4, 12, 5, p.glass);
        if (h.look != L_HELI_SCOUT && !coaxial)
            for (int x = back + 8; x < nose - cabinLen / 4 - 6; x += 9)
                FillArtRect(a, x, top + 4, 5, 4, p.glass);
    }
    // Engines on the roof, the mast and the rotor.
    int engine = tandem ? back + 12 : back + cabinLen / 5;
    int engineLen = tandem ? 22 : cabinLen / 2;
    FillArtRect(a, engine, top - 5, engineLen, 5, p.base);
    DrawArtLine(a, engine, top - 5, engine + engineLen - 1, top - 5, p.light);
    FillArtRect(a, engine, top - 4, 3, 3, p.deep); // the exhaust
    if (tandem) {
        FillArtPolygon(a, {back, top, back + 4, top - 12, back + 20, top - 12, back + 24, top}, p.base);
        FillArtPolygon(a, {nose - 22, top, nose - 18, top - 6, nose - 6, top - 6, nose - 4, top}, p.base);
        SideRotor(a, back + 12, top - 14, h.span, p);
        SideRotor(a, nose - 12, top - 8, h.span, p);
    } else {
        int mast = back + cabinLen * 2 / 5;
        FillArtRect(a, mast - 1, top - 10, 3, 6, p.dark);
        SideRotor(a, mast, top - 10, h.span, p);
        if (coaxial) {
            FillArtRect(a, mast - 1, top - 15, 3, 5, p.dark);
            SideRotor(a, mast, top - 15, h.span - 4, p);
        }
    }
    // Stub wings with rocket pods and missiles.
    if (h.wings) {
        int wx = back + cabinLen / 4;
        FillArtRect(a, wx, yc, 20, 3, p.dark);
        FillArtRect(a, wx + 2, yc + 3, 7, 4, p.metal);
        DrawArtLine(a, wx + 11, yc + 4, wx + 20, yc + 4, p.metal);
        DrawArtLine(a, wx + 11, yc + 6, wx + 20, yc + 6, p.metal);
    }
    // Undercarriage: wheels, or skids on their struts.
    if (h.wheels) {
        SideWheel(a, nose - 10, bottom + 3, 3, p);
        SideWheel(a, back + cabinLen / 3, bottom + 3, 3, p);
        if (tandem) SideWheel(a, back + 8, bottom + 3, 3, p);
    } else {
        int s1 = back + 8, s2 = nose - cabinLen / 3;
        DrawArtLine(a, s1, bottom, s1 - 2, bottom + 5, p.rim);
        DrawArtLine(a, s2, bottom, s2 + 2, bottom + 5, p.rim);
        DrawArtThickLine(a, s1 - 8, bottom + 5, s2 + 10, bottom + 5, 2, p.rim);
        PutArtPixel(a, s2 + 11, bottom + 3, p.rim);
    }
}

// An aircraft's proportions: length, fuselage depth, nose length, fin height and how far its top
// leans back; where the wing sits (0 low, 1 shoulder, 2 high), its root chord, how far the near
// wing reaches towards the viewer, how far its tip lies back and the tip chord; canopy length,
// engines on the wing (propellers when prop), twin fins.
struct PlaneShape {
    int look;
    int len, depth, noseLen, finH, finSweep;
    int wingPos, chord, reach, sweep, tipChord, canopy, wingEngines;
    bool prop, twinFins;
};

// clang-format off
const PlaneShape kPlanes[] = {
    {L_PLANE_PROP, 80, 9, 12, 12, 4, 0, 20, 14, 2, 12, 12, 0, true, false},
    {L_JET_STRAIGHT, 86, 9, 20, 12, 6, 0, 22, 14, 3, 12, 12, 0, false, false},
    {L_JET_SWEPT, 94, 9, 24, 14, 12, 0, 24, 14, 14, 10, 12, 0, false, false},
    {L_JET_DELTA, 96, 9, 26, 16, 16, 0, 42, 14, 38, 3, 11, 0, false, false},
    {L_JET_SWING, 104, 10, 28, 16, 14, 1, 26, 13, 18, 8, 12, 0, false, false},
    {L_JET_TWIN, 106, 10, 28, 15, 10, 1, 34, 15, 16, 10, 12, 0, false, true},
    {L_JET_SINGLE, 98, 9, 28, 15, 12, 1, 28, 13, 14, 8, 12, 0, false, false},
    {L_JET_CANARD, 96, 9, 26, 15, 14, 0, 40, 14, 34, 4, 11, 0, false, false},
    {L_JET_ATTACK, 94, 10, 18, 13, 6, 0, 24, 16, 4, 14, 11, 0, false, true},
    {L_JET_HARRIER, 84, 11, 20, 13, 12, 1, 26, 12, 12, 10, 11, 0, false, false},
    {L_BOMBER_JET, 138, 14, 24, 22, 16, 1, 34, 16, 22, 12, 10, 2, false, false},
    {L_BOMBER_PROP, 126, 13, 14, 20, 6, 0, 28, 16, 4, 14, 10, 2, true, false},
    {L_GUNSHIP_PLANE, 128, 18, 14, 24, 10, 2, 28, 16, 3, 16, 10, 2, true, false},
    {L_TRANSPORT_PLANE, 124, 16, 12, 22, 8, 2, 26, 16, 3, 16, 10, 2, true, false},
    {L_GLIDER, 104, 13, 10, 18, 6, 2, 30, 16, 2, 18, 8, 0, false, false},
    {L_SPOTTER_PLANE, 70, 11, 12, 12, 4, 2, 20, 12, 0, 16, 14, 0, true, false},
    {L_COIN_PLANE, 84, 9, 16, 12, 6, 0, 22, 14, 3, 12, 22, 0, true, false},
};
// clang-format on

const PlaneShape* FindPlane(int look) {
    for (const PlaneShape& s : kPlanes)
        if (s.look == look) return &s;
    return nullptr;
}

// A wing or tailplane half: the root along the fuselage from x to x + chord at y, the tip reach
// pixels towards the viewer (down, or up for a high wing seen from below) and sweep back.
void NearWing(ArtImage* a, int x, int y, int chord, int reach, int sweep, int tipChord, const Paint& p) {
    int ty = y + reach;
    if (reach >= 0)
        SidePolygon(a, {x, y, x + chord, y, x + chord - sweep, ty, x + chord - sweep - tipChord, ty}, p);
    else
        SidePolygon(a, {x + chord - sweep - tipChord, ty, x + chord - sweep, ty, x + chord, y, x, y}, p);
}

void PlaneSide(ArtImage* a, const PlaneShape& s, const Paint& p) {
    const int yc = 26, top = yc - s.depth / 2, bottom = yc + s.depth / 2;
    const int tail = 80 - s.len / 2, nose = tail + s.len;
    const bool big = IsLargeAircraftLook(s.look);
    Paint far = p;
    far.base = far.light = p.dark;
    int finTop = top - s.finH, finBase = std::max(18, s.len / 5);
    // The far fin of twin-finned types and the far tailplane, behind the fuselage.
    if (s.twinFins)
        SidePolygon(a,
                    {tail + 5, top + 1, tail + 5 + s.finSweep, finTop + 2, tail + 13 + s.finSweep, finTop + 2,
                     tail + 7 + finBase, top + 1},
                    far);
    NearWing(a, tail + 2, yc - 1, 16, -4, 5, 8, far);
    // The canopy, half hidden by the fuselage drawn after it.
    int canopyX = big ? nose - s.noseLen / 2 - 4 : nose - s.noseLen - s.canopy / 2 + 4;
    FillArtEllipse(a, canopyX, top + 1, s.canopy / 2, big ? 3 : 4, p.glass);
    DrawArtLine(a, canopyX - s.canopy / 2 + 2, top - 2, canopyX + 1, top - 3, ArtColour(200, 214, 224));
    // The fuselage: thin at the tail, pointed for jets and rounded for propellers.
    int tip = s.prop ? yc : yc + 1;
    SidePolygon(a,
                {tail, top + 2, tail + s.len / 4, top, nose - s.noseLen, top, nose - (s.prop ? 2 : 0), tip,
                 nose - s.noseLen, bottom, tail + s.len / 3, bottom, tail, yc + 2},
                p);
    DrawArtLine(a, tail + s.len / 4, top, nose - s.noseLen, top, p.light);
    SidePolygon(
        a, {tail, top + 2, tail + s.finSweep, finTop, tail + 8 + s.finSweep, finTop, tail + finBase, top}, p);
    if (s.look == L_JET_ATTACK) { // engine pods high on the rear fuselage
        FillArtEllipse(a, tail + s.len / 3 + 4, top - 2, 10, 3, p.base);
        FillArtRect(a, tail + s.len / 3 + 12, top - 4, 3, 5, p.deep);
    } else if (!s.prop && !big) {
        FillArtRect(a, nose - s.noseLen - s.canopy / 2 - 12, yc - 1, 8, 4, p.deep); // the intake
    }
    if (!s.prop && s.look != L_GLIDER) FillArtRect(a, tail - 3, yc - 1, 4, 4, p.track); // the nozzle
    if (s.look == L_JET_CANARD) NearWing(a, nose - s.noseLen - 8, yc, 9, 4, 4, 4, p);
    // The near tailplane and wing, lit from above.
    NearWing(a, tail + 2, yc + 1, 16, 5, 6, 8, p);
    int wy = s.wingPos == 0 ? bottom - 1 : s.wingPos == 1 ? yc : top;
    int wx = tail + s.len / 2 - s.chord / 2 + (s.sweep > 20 ? -4 : 6);
    // A high wing is seen edge on along the roof, its engines hanging beneath it.
    int reach = s.wingPos == 2 ? 0 : s.reach;
    if (s.wingPos == 2) {
        FillArtRect(a, wx, top - 3, s.chord, 3, p.dark);
        DrawArtLine(a, wx, top - 3, wx + s.chord - 1, top - 3, p.light);
        wy = top;
    } else {
        NearWing(a, wx, wy, s.chord, reach, s.sweep, s.tipChord, p);
    }
    if (s.look == L_JET_HARRIER) {
        FillArtRect(a, wx + 2, bottom - 1, 5, 4, p.track);
        FillArtRect(a, wx + 16, bottom - 1, 5, 4, p.track);
    }
    // Engines on the wing, with the blur of their propellers; the nose propeller of the others.
    for (int k = 0; k < s.wingEngines; ++k) {
        int along = (k + 1) * 100 / (s.wingEngines + 1);
        int ex = wx + s.chord - s.sweep * along / 100 - (reach == 0 ? k * 7 : 0);
        int ey = wy + reach * along / 100 + (reach == 0 ? 2 : 0);
        FillArtEllipse(a, ex - 4, ey + (reach > 0 ? 1 : -1), 8, 3, p.base);
        if (s.prop) DrawArtLine(a, ex + 5, ey - 8, ex + 5, ey + 8, p.metal);
    }
    if (s.prop && s.wingEngines == 0) {
        FillArtRect(a, nose - 2, yc - 3, 3, 7, p.dark); // the spinner and the propeller's blur
        DrawArtLine(a, nose + 1, yc - 11, nose + 1, yc + 11, p.metal);
    }
    if (s.look == L_BOMBER_PROP) FillArtEllipse(a, nose - 4, yc, 5, 4, p.glass); // the glazed nose
    if (s.look == L_GUNSHIP_PLANE)
        for (int k = 0; k < 3; ++k) { // the guns firing from the left side
            int gx = tail + s.len / 2 - 18 + k * 9;
            FillArtRect(a, gx, yc + 1, 4, 3, p.deep);
            DrawArtLine(a, gx + 1, yc + 3, gx - 3, yc + 7, p.metal);
        }
    // Stores under the near wing of the combat types; the fixed gear of the light ones.
    if (s.look == L_SPOTTER_PLANE) {
        SideWheel(a, nose - s.noseLen - 4, bottom + 4, 2, p);
        DrawArtLine(a, nose - s.noseLen - 2, bottom, nose - s.noseLen - 4, bottom + 3, p.rim);
    } else if (!big && reach > 0) {
        int sx = wx + s.chord - s.sweep / 2 - s.tipChord, sy = wy + reach / 2 + 2;
        FillArtEllipse(a, sx, sy, 6, 1, p.metal);
        PutArtPixel(a, sx + 7, sy, p.dark);
    }
}

} // namespace

void DrawAirSide(ArtImage* a, int look, const Paint& p) {
    if (const HeliShape* h = FindHeli(look))
        HeliSide(a, *h, p);
    else if (const PlaneShape* s = FindPlane(look))
        PlaneSide(a, *s, p);
    Camouflage(a, p, look * 3 + 11);
}
