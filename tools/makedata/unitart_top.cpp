// The unit looks seen from above, facing east: hulls with their running gear and turrets with
// their guns (the map turns the turret on the hull), guns and mortars on their carriages,
// helicopters, aircraft and boats.
#include <algorithm>
#include <cmath>

#include "unitart_looks.h"
#include "unitart_paint.h"
#include "unitart_views.h"
#include "unitlooks.h"

namespace {

// The upper hull of a vehicle between x0 and x1 (x1 the front), y0..y1, in the shape of its nose.
std::vector<int> HullOutline(int x0, int x1, int y0, int y1, Nose nose) {
    // The outline is a flat list of x, y pairs, starting at the rear corner on the y0 side and
    // running along that side to the nose and back along y1. Each nose shape gives up its own
    // length at x1: 2 pixels for the chamfer, 5 for the pike. Callers that draw edge lines along
    // the flanks stop them a few pixels short of x1 for this reason.
    int cy = (y0 + y1) / 2, h = y1 - y0;
    switch (nose) {
    case N_CHAMFER:
        return {x0, y0, x1 - 2, y0, x1, y0 + 2, x1, y1 - 2, x1 - 2, y1, x0, y1};
    case N_PIKE:
        return {x0, y0, x1 - 5, y0, x1, cy, x1 - 5, y1, x0, y1};
    case N_ROUND:
        return {x0, y0,     x1 - 3, y0,     x1 - 1, y0 + 1, x1, y0 + 3,
                x1, y1 - 3, x1 - 1, y1 - 1, x1 - 3, y1,     x0, y1};
    // The bow's taper grows with the beam. With y0 = 0, y1 = 12 and x1 = 30, h is 12, so the sides
    // run straight to x = 23 and close to a blunt three-row tip at rows 5 to 7. The stern is
    // pinched by one pixel on either side.
    case N_BOAT:
        return {x0, y0 + 1, x1 - h / 2 - 1, y0, x1, cy - 1, x1, cy + 1, x1 - h / 2 - 1, y1, x0, y1 - 1};
    case N_WEDGE:
        return {x0, y0, x1 - 4, y0, x1, y0 + 3, x1, y1 - 3, x1 - 4, y1, x0, y1};
    default:
        return {x0, y0, x1, y0, x1, y1, x0, y1};
    }
}

// Pixels of the base colour inside x0..x1 painted in another colour (the lit glacis plate).
void Recolour(ArtImage* a, int x0, int x1, int y0, int y1, int from, int to) {
    // Both ranges include their end values. Testing for the old colour lets a plain rectangle tint
    // a shaped nose: pixels beyond the outline, and edge lines already drawn in another shade,
    // don't match and stay as they are.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (GetArtPixel(*a, x, y) == from) PutArtPixel(a, x, y, to);
}

// Paints the engine deck, hatch or load space within the hull rectangle the caller passes in. Rear
// features are measured from x0 and the front engine from x1, so they keep their distance from
// that end whatever the hull length. It paints over the finished plating, so it must follow the
// hull polygon.
void DeckDetails(ArtImage* a, const VehicleLook& v, int x0, int x1, int y0, int y1, const Paint& p) {
    int cy = (y0 + y1) / 2;
    switch (v.deck) {
    case D_GRILLE:
        for (int k = 0; k < 3; ++k)
            DrawArtLine(a, x0 + 2 + 2 * k, y0 + 2, x0 + 2 + 2 * k, y1 - 2, p.dark);
        break;
    case D_DRUMS: // the fuel drums on the rear plate
        // The slats start one pixel further forward than in the plain grille, at x0 + 3 and x0 +
        // 5, which makes room for the drums. These are centred on the rear edge itself with radius
        // 2, so half of each hangs out behind the hull.
        for (int k = 0; k < 2; ++k)
            DrawArtLine(a, x0 + 3 + 2 * k, y0 + 2, x0 + 3 + 2 * k, y1 - 2, p.dark);
        FillArtCircle(a, x0, cy - 3, 2, p.metal);
        FillArtCircle(a, x0, cy + 3, 2, p.metal);
        break;
    case D_TURBINE:
        // Filling and then framing the same 4 by 7 rectangle leaves a 2 by 5 dark opening inside a
        // one-pixel border.
        FillArtRect(a, x0 + 1, cy - 3, 4, 7, p.deep);
        DrawArtRect(a, x0 + 1, cy - 3, 4, 7, p.dark);
        break;
    case D_FRONT_ENGINE:
        // The slats stop at cy - 1, so the engine grille covers just one half of the front deck
        // and the other half stays plain.
        for (int k = 0; k < 3; ++k)
            DrawArtLine(a, x1 - 8 + 2 * k, y0 + 2, x1 - 8 + 2 * k, cy - 1, p.dark);
        FillArtRect(a, x0 + 1, cy - 2, 2, 5, p.deep); // the rear door
        break;
    case D_RAMP:
        DrawArtRect(a, x0 + 1, cy - 3, 4, 7, p.dark);
        break;
    case D_OPEN:
        // The opening takes half the hull length but at least 3 columns, so it stays visible on a
        // very short hull. The height of y1 - y0 - 3 leaves two rows of plating on either side.
        FillArtRect(a, x0 + 2, y0 + 2, std::max(3, (x1 - x0) / 2), y1 - y0 - 3, p.deep);
        break;
    default:
        break;
    }
}

// Builds the hull from the ground up: running gear, plating, shading, skirts, deck, then whatever
// the extra flags add. Later steps cover earlier ones, so the order decides what shows. The flags
// after the deck are tested independently and can combine, while the half-track is a complete
// drawing of its own and returns early.
void TrackedHull(ArtImage* a, const VehicleLook& v, const Paint& p) {
    // The offset moves the hull, not the pivot: TurretShape draws around the bare hot spot. With
    // an offset of 3 the hull centre lies 3 pixels ahead of the pivot, so the turret sits that far
    // back on the deck.
    int cx = a->hotX + v.off, cy = a->hotY;
    // Both ends are inclusive and halving rounds down: a length of 30 gives cx - 15 to cx + 14,
    // which is 30 columns, and a length of 31 gives the same 30. Even lengths come out exact.
    int x0 = cx - v.len / 2, x1 = cx + v.len / 2 - 1;
    if (v.extra & X_HALFTRACK) {
        // Tracks behind, wheels in front, the bonnet and cab ahead of an open compartment.
        TopTracks(a, cx - v.len / 4, cy, v.len / 2 + 2, v.wid, v.track, p);
        TopWheels(a, x1 - 3, cy, 2, v.wid, 1, p);
        TopPolygon(a, HullOutline(x0 + 1, x1, cy - v.wid / 2 + 1, cy + v.wid / 2 - 2, N_ROUND), p.base, -1);
        // With a length of 28, x0 is cx - 14, so the compartment covers cx - 12 to cx + 3 and the
        // windscreen starts at cx + 4, right in front of it. On a shorter hull the two overlap and
        // the glass wins because it is painted later.
        FillArtRect(a, x0 + 2, cy - v.wid / 2 + 3, v.len / 2 + 2, v.wid - 6, p.deep);
        FillArtRect(a, x1 - 9, cy - v.wid / 2 + 2, 2, v.wid - 4, p.glass);
        DrawArtLine(a, x1 - 6, cy - 2, x1 - 1, cy - 2, p.dark);
        DrawArtLine(a, x1 - 6, cy + 2, x1 - 1, cy + 2, p.dark);
        return;
    }
    TopTracks(a, cx, cy, v.len, v.wid, v.track, p);
    // The plating reaches one row into each track band. For a width of 16 and a track of 4 the
    // hull spans cy - 5 to cy + 4, while the full vehicle spans cy - 8 to cy + 7. The skirts below
    // rely on these same edges.
    int y0 = cy - v.wid / 2 + v.track - 1, y1 = cy + v.wid / 2 - v.track;
    TopPolygon(a, HullOutline(x0 + 1, x1 - 1, y0, y1, v.nose), p.base, -1);
    // Light on the y0 edge and dark on the y1 edge make the flat plate look raised. Being neither
    // of them the base colour, these lines survive the glacis recolouring that follows.
    DrawArtLine(a, x0 + 1, y0, x1 - 3, y0, p.light);
    DrawArtLine(a, x0 + 1, y1, x1 - 3, y1, p.dark);
    if (v.glacis > 0) Recolour(a, x1 - v.glacis, x1, y0, y1, p.base, p.light);
    if (v.skirts) {
        // A skirt is one row narrower than the track so that it meets the hull without covering
        // it: with width 16 and track 4 it fills cy - 8 to cy - 6, and the hull begins at cy - 5.
        // The length of len - 7 leaves the track ends in view at both front and rear.
        FillArtRect(a, x0 + 3, cy - v.wid / 2, v.len - 7, v.track - 1, p.dark);
        FillArtRect(a, x0 + 3, cy + v.wid / 2 - v.track + 1, v.len - 7, v.track - 1, p.dark);
    }
    DeckDetails(a, v, x0 + 1, x1 - 1, y0, y1, p);
    if (v.extra & X_BLADE) {
        // The blade lies wholly ahead of the hull, in columns x1 + 1 to x1 + 3, and sticks out one
        // row beyond the tracks on either side. The bright line marks its outermost column.
        FillArtRect(a, x1 + 1, cy - v.wid / 2 - 1, 3, v.wid + 2, p.metal);
        DrawArtLine(a, x1 + 3, cy - v.wid / 2 - 1, x1 + 3, cy + v.wid / 2, p.rim);
    }
    if (v.extra & X_CAB) { // a tracked carrier: the cab in front of the load bed
        FillArtRect(a, x1 - 7, y0 + 1, 6, y1 - y0 - 1, p.dark);
        FillArtRect(a, x1 - 3, y0 + 2, 2, y1 - y0 - 3, p.glass);
    }
    if (v.extra & X_FIXED_GUN) { // casemate or turretless tank: the gun in the hull front
        // The casemate is placed from the foot of the glacis, so a longer glacis pushes it back.
        // Its dark polygon is painted first and the 8-column base-coloured roof laid inside, which
        // leaves a dark border and a dark front face.
        int sx = x1 - v.glacis - 8;
        TopPolygon(a, {sx, y0 + 2, x1 - v.glacis + 2, y0 + 3, x1 - v.glacis + 2, y1 - 3, sx, y1 - 2}, p.dark,
                   p.deep);
        FillArtRect(a, sx + 1, y0 + 3, x1 - v.glacis - sx, y1 - y0 - 5, p.base);
        // The gun length counts from the hull front, not from the casemate. With a glacis of 5 and
        // a gun of 10, the barrel starts at x1 - 3 and is 13 long, so the glacis cancels out and
        // about 10 pixels show ahead of the hull.
        TopBarrel(a, x1 - v.glacis + 2, cy, v.gun + v.glacis - 2, v.thick, p, v.brake);
        FillArtCircle(a, sx + 3, cy - 3, 1, p.deep);
    }
    if (v.extra & X_OPEN_GUN) { // open gun mount towards the rear
        // A dark well is sunk into the rear deck and the mount placed in it. Here the gun length
        // counts from the mount at x0 + 11, so part of the barrel lies over the hull, unlike the
        // fixed gun above.
        FillArtRect(a, x0 + 3, y0 + 2, 10, y1 - y0 - 3, p.deep);
        FillArtRect(a, x0 + 6, cy - 2, 6, 5, p.metal);
        TopBarrel(a, x0 + 11, cy, v.gun, v.thick, p, v.brake);
    }
    if (v.extra & X_RIFLES6) { // six recoilless rifles on a central mount
        FillArtRect(a, cx - 3, cy - 3, 6, 7, p.dark);
        // Each pass adds one tube on either side, giving rows cy - 7 to cy - 5 and cy + 5 to cy +
        // 7. They start 6 pixels behind the centre, which is why 4 is added to the gun length.
        for (int k = -1; k <= 1; ++k) {
            TopBarrel(a, cx - 6, cy - 6 + k, v.gun + 4, 1, p, false);
            TopBarrel(a, cx - 6, cy + 6 + k, v.gun + 4, 1, p, false);
        }
    }
}

// Draws one of three bodies over a common set of wheels: a boat-shaped hull, a truck with cab and
// bed, or an armoured body with the nose given in the look. The first two return early, so nose,
// glacis and deck settings affect the armoured body alone. Wheels go down first and the body hides
// whatever part of them lies beneath it.
void WheeledHull(ArtImage* a, const VehicleLook& v, const Paint& p) {
    int cx = a->hotX + v.off, cy = a->hotY;
    int x0 = cx - v.len / 2, x1 = cx + v.len / 2 - 1;
    int y0 = cy - v.wid / 2, y1 = cy + v.wid / 2 - 1;
    TopWheels(a, cx, cy, v.len - 2, v.wid, v.wheels, p);
    if (v.extra & X_BOATHULL) {
        // The hull is one row wider than the nominal width on either side and always takes the
        // boat outline, whatever nose the look names. The boat flag is tested before the cab flag,
        // so it wins if both are set.
        TopPolygon(a, HullOutline(x0, x1, y0 - 1, y1 + 1, N_BOAT), p.base, p.dark);
        FillArtRect(a, x0 + 4, y0 + 3, v.len / 2, v.wid - 6, p.deep);
        return;
    }
    if (v.extra & X_CAB) {
        // Cab in front, load behind.
        int cab = v.len <= 20 ? v.len / 2 : 9;
        // Vehicles up to 20 long give half their length to the cab, longer ones a fixed 9. The bed
        // gets the remainder less one pixel, which separates the two boxes: a length of 32 splits
        // into 9 for the cab, 1 for the gap and 22 for the bed.
        TopBox(a, x1 - cab / 2, cy, cab, v.wid - 2, p);
        // The windscreen sits near the back of the cab. For a 9-pixel cab it takes x1 - 7 and x1 -
        // 6, and the six columns ahead of it are left as bonnet.
        FillArtRect(a, x1 - cab + 2, y0 + 2, 2, v.wid - 4, p.glass);
        int bed = v.len - cab - 1, bx = x0 + bed / 2;
        if (v.extra & X_CANVAS) {
            TopBox(a, bx, cy, bed, v.wid, p);
            // Hoops of the canvas cover stand 3 pixels apart and keep clear of both ends of the
            // bed. A bed of 22 gets seven, at x0 + 2 through x0 + 20.
            for (int x = x0 + 2; x < x0 + bed - 1; x += 3)
                DrawArtLine(a, x, y0 + 1, x, y1 - 1, p.dark);
        } else if (v.extra & X_PONTOON) {
            // The trailer bed is painted first so that it still shows around the boat's tapered
            // front corners. The load has a fixed grey of its own instead of the vehicle's base
            // colour.
            TopBox(a, bx, cy, bed, v.wid, p);
            TopPolygon(a, {x0, y0 + 1, x0 + bed - 3, y0 + 1, x0 + bed, cy, x0 + bed - 3, y1 - 1, x0, y1 - 1},
                       ArtColour(100, 104, 100), p.deep);
        } else {
            TopBox(a, bx, cy, bed, v.wid - 1, p);
            // The lighter floor is kept for long trucks that carry no weapon. With a turret, an
            // open gun or a length of 20 or less, the bed is painted in the deepest shade so that
            // what stands on it shows up.
            FillArtRect(a, x0 + 1, y0 + 2, bed - 2, v.wid - 5,
                        v.turret == T_NONE && !(v.extra & X_OPEN_GUN) && v.len > 20 ? p.dark : p.deep);
        }
        // A look with a turret is left out because TurretShape draws the gun for it on the
        // separate turret sprite. Drawing it here too would leave a second barrel fixed to the
        // hull when the turret turns.
        if ((v.extra & X_OPEN_GUN) && v.gun > 0 && v.turret == T_NONE) {
            if (v.len >= 30) { // a gun on a truck: laid over the cab
                FillArtRect(a, x0 + 3, cy - 3, 7, 7, p.metal);
                // Painted after the cab so that the barrel lies across its roof. On a truck 32
                // long with a gun of 20, the barrel runs from x0 + 9 to about x0 + 29, while the
                // cab begins near x0 + 23.
                TopBarrel(a, x0 + 9, cy, v.gun, v.thick, p, v.brake);
            } else { // a light vehicle with a weapon on its bed
                FillArtCircle(a, x0 + 4, cy, 2, p.track);
                // Weapons on these short vehicles are drawn one pixel thick with no muzzle brake,
                // ignoring the look's own thickness. A twin mount puts its barrels on cy - 1 and
                // cy + 1, leaving a gap on the centre row; a single one stays on cy.
                TopBarrel(a, x0 + 5, cy - ((v.extra & X_TWIN) ? 1 : 0), v.gun, 1, p, false);
                if (v.extra & X_TWIN) TopBarrel(a, x0 + 5, cy + 1, v.gun, 1, p, false);
            }
        }
        return;
    }
    TopPolygon(a, HullOutline(x0, x1, y0, y1, v.nose), p.base, -1);
    DrawArtLine(a, x0, y0, x1 - 4, y0, p.light);
    DrawArtLine(a, x0, y1, x1 - 4, y1, p.dark);
    if (v.glacis > 0) Recolour(a, x1 - v.glacis, x1, y0, y1, p.base, p.light);
    DeckDetails(a, v, x0, x1, y0, y1, p);
    // Widens the opening from DeckDetails by a column. For a length of 20 the deck code computes
    // 19 / 2 = 9 columns, and this rectangle covers 10 over the same rows.
    if (v.deck == D_OPEN) FillArtRect(a, x0 + 2, y0 + 2, v.len / 2, v.wid - 4, p.deep);
}

// Draws the turret around the pivot in three stages: the body, which also settles where the gun
// begins, then the gun, then the roof fittings. It reads nothing of the hull's offset, length or
// width, so a turret must be placed on its hull through the hull's offset.
void TurretShape(ArtImage* a, const VehicleLook& v, const Paint& p) {
    int cx = a->hotX, cy = a->hotY;
    // Half sizes are held at 2 or more so that a tiny turret still shows. The bustle is an
    // addition at the rear alone: shapes that use it stretch backwards and leave the front, and
    // with it the gun, where it was.
    int hl = std::max(2, v.tl / 2), hw = std::max(2, v.tw / 2), b = v.bustle;
    int front = cx + hl;
    switch (v.turret) {
    case T_ROUND:
        // Moving the centre back by half the bustle and lengthening the radius by the same amount
        // keeps the front fixed. With hl = 7 and b = 4 the centre is cx - 2 and the radius 9, so
        // the ellipse runs from cx - 11 to cx + 7.
        FillArtEllipse(a, cx - b / 2, cy, hl + b / 2, hw, p.base);
        break;
    case T_DOME:
        FillArtEllipse(a, cx, cy, hl, hw, p.base);
        // Two smaller ellipses share a centre one pixel up and to the rear. The base-coloured one
        // covers the middle of the light one and leaves a lit ring, which makes the dome look
        // round.
        FillArtEllipse(a, cx - 1, cy - 1, hl - 3, hw - 3, p.light);
        FillArtEllipse(a, cx - 1, cy - 1, std::max(1, hl - 5), std::max(1, hw - 5), p.base);
        break;
    case T_PATTON:
        // The ellipse stops one pixel short of the usual front and the snout polygon runs one
        // pixel past it. The gun's starting point therefore moves to hl + 1 with it.
        FillArtEllipse(a, cx - b / 2, cy, hl + b / 2 - 1, hw, p.base);
        TopPolygon(
            a, {cx + hl - 4, cy - hw + 2, cx + hl + 1, cy - 2, cx + hl + 1, cy + 2, cx + hl - 4, cy + hw - 2},
            p.base, -1);
        front = cx + hl + 1;
        break;
    case T_NEEDLE:
        // This and the other tapered outlines end in a five-row face, cy - 2 to cy + 2, for the
        // gun to sit in. They differ mainly in where the taper begins: hl / 3 ahead of the pivot
        // here, hl / 4 for the wedge, and just behind the pivot for the long form.
        TopPolygon(a,
                   {cx - hl - b, cy - hw + 1, cx - hl, cy - hw, cx + hl / 3, cy - hw, cx + hl, cy - 2,
                    cx + hl, cy + 2, cx + hl / 3, cy + hw, cx - hl, cy + hw, cx - hl - b, cy + hw - 1},
                   p.base, -1);
        break;
    case T_BOX:
    case T_SPG:
        TopPolygon(a,
                   {cx - hl - b, cy - hw + 1, cx - hl - b + 1, cy - hw, cx + hl - 2, cy - hw, cx + hl,
                    cy - hw + 2, cx + hl, cy + hw - 2, cx + hl - 2, cy + hw, cx - hl - b + 1, cy + hw,
                    cx - hl - b, cy + hw - 1},
                   p.base, -1);
        break;
    case T_WEDGE:
        TopPolygon(a,
                   {cx - hl - b, cy - hw, cx + hl / 4, cy - hw, cx + hl, cy - 2, cx + hl, cy + 2, cx + hl / 4,
                    cy + hw, cx - hl - b, cy + hw},
                   p.base, -1);
        break;
    case T_LONG:
        TopPolygon(a,
                   {cx - hl - b, cy - hw + 1, cx - 1, cy - hw, cx + hl, cy - 2, cx + hl, cy + 2, cx - 1,
                    cy + hw, cx - hl - b, cy + hw - 1},
                   p.base, -1);
        break;
    case T_AMX:
        // A body two rows slimmer on either side is crossed by an ellipse of full width, so the
        // turret bulges over the pivot.
        FillArtRect(a, cx - hl - b, cy - hw + 2, v.tl + b, v.tw - 4, p.base);
        FillArtEllipse(a, cx + 1, cy, 4, hw, p.base);
        break;
    case T_SMALL:
        // The radius comes from the width alone. The length still matters, as it sets where the
        // gun starts.
        FillArtCircle(a, cx, cy, hw, p.base);
        break;
    case T_CUPOLA:
        FillArtCircle(a, cx, cy, hw, p.dark);
        FillArtCircle(a, cx, cy, std::max(1, hw - 1), p.base);
        // The gun starts at the pivot itself instead of at the rim, since the barrel is planted at
        // front - 1.
        front = cx + 1;
        break;
    case T_LAUNCHER: {
        FillArtRect(a, cx - hl, cy - hw, v.tl, v.tw, p.dark);
        int tubes = v.tw >= 9 ? 3 : 2;
        for (int k = 0; k < tubes; ++k) {
            // Spreads the missiles evenly across the frame and pulls the last one in by a row.
            // With a width of 10 there are three, starting at cy - 4, cy and cy + 3. Without the
            // correction the last would fill cy + 4 and cy + 5, and the frame ends at cy + 4.
            int ty = cy - hw + 1 + k * (v.tw - 2) / std::max(1, tubes - 1) - (k == tubes - 1 ? 1 : 0);
            // For a launcher the gun value is the distance the missiles stick out ahead of the
            // frame, not a barrel length. That is why launchers are kept out of the gun drawing
            // further down.
            FillArtRect(a, cx - hl + 1, ty, v.tl + v.gun - 1, 2, ArtColour(200, 204, 196));
        }
        front = cx + hl + v.gun;
        break;
    }
    case T_AA:
        FillArtRect(a, cx - hl, cy - hw, v.tl, v.tw, p.base);
        DrawArtLine(a, cx - hl, cy - hw, cx + hl - 1, cy - hw, p.light);
        break;
    case T_ROCKETS:
        FillArtRect(a, cx - hl, cy - hw, v.tl, v.tw, p.dark);
        // Tube mouths are 2 by 2 on a pitch of 3, which leaves one dark pixel between them. The
        // frame is drawn afterwards so that its edge stays unbroken where a mouth touches it.
        for (int y = cy - hw + 1; y < cy + hw - 1; y += 3)
            for (int x = cx - hl + 1; x < cx + hl - 1; x += 3)
                FillArtRect(a, x, y, 2, 2, p.deep);
        DrawArtRect(a, cx - hl, cy - hw, v.tl, v.tw, p.deep);
        front = cx + hl;
        break;
    case T_CRANE:
        FillArtRect(a, cx - hl, cy - hw, v.tl, v.tw, p.base);
        // The jib points backwards, 8 pixels past the rear of the body, and lies off the centre
        // line.
        DrawArtThickLine(a, cx - 1, cy - 2, cx - hl - 8, cy - 2, 1, p.metal);
        break;
    default:
        // With no turret shape nothing is drawn, including the gun and roof fittings. Flags such
        // as the twin gun then act through the hull code alone.
        return;
    }
    // The gun, or the guns, and what sits on the roof.
    if (v.gun > 0 && v.turret != T_LAUNCHER && v.turret != T_ROCKETS) {
        if (v.extra & X_TWIN) {
            // Barrels are planted one pixel inside the front so that no gap opens between gun and
            // turret. The pair lies 3 rows to either side of the centre, which leaves room in a
            // box turret for a thicker middle gun, 3 pixels shorter than the cannons.
            TopBarrel(a, front - 1, cy - 3, v.gun, std::max(1, v.thick), p, false);
            TopBarrel(a, front - 1, cy + 3, v.gun, std::max(1, v.thick), p, false);
            if (v.turret == T_BOX)
                TopBarrel(a, front - 1, cy, v.gun - 3, v.thick + 1, p, false); // gun between cannons
        } else {
            TopBarrel(a, front - 1, cy, v.gun, v.thick, p, v.brake);
            // The collar sits at half the barrel length and is one row wider than the barrel on
            // either side: a thickness of 2 gives a band of 4 rows.
            if (v.extra & X_SLEEVE)
                FillArtRect(a, front + v.gun / 2 - 1, cy - v.thick / 2 - 1, 3, v.thick + 2, p.metal);
        }
    }
    // Turrets shorter than 9 pixels have no room for these details, which would swallow their base
    // colour. The hatch goes to the rear and the y0 side of the pivot.
    if (v.turret != T_CUPOLA && v.turret != T_SMALL && v.turret != T_ROCKETS && v.tl >= 9) {
        FillArtCircle(a, cx - hl / 3, cy - hw / 3 - 1, 1, p.deep); // commander's hatch
        DrawArtLine(a, cx - hl + 1, cy - hw + 1, cx + hl / 3, cy - hw + 1, p.light);
    }
    // The blocks form a row across the front half of the turret, 2 wide with a one-pixel gap. For
    // hw = 7, k takes -5, -2, 1 and 4, giving four blocks.
    if (v.extra & X_ERA)
        for (int k = -hw + 2; k <= hw - 2; k += 3)
            FillArtRect(a, cx + hl / 2, cy + k - 1, 2, 2, p.dark);
    // The missile lies in the two rows just outside the turret's y0 side, so it adds to the
    // silhouette instead of covering the roof.
    if (v.extra & X_MISSILE) FillArtRect(a, cx - 2, cy - hw - 2, hl + 4, 2, ArtColour(200, 204, 196));
    if (v.extra & X_RADAR) {
        FillArtEllipse(a, cx - hl + 1, cy, 2, hw - 1, p.metal);
        DrawArtLine(a, cx - hl + 1, cy - hw + 1, cx - hl + 1, cy + hw - 1, p.rim);
    }
    if (v.extra & X_MORTAR) FillArtRect(a, cx - hl - b + 2, cy + hw - 2, 4, 2, p.metal);
}

// ---- Guns, mortars and launchers on the ground -----------------------------------------------

void Carriage(ArtImage* a, int cx, int cy, int trailLen, int spread, int wheelY, const Paint& p,
              bool threeTrails) {
    // The trails start one row apart at the axle and spread out behind it to the given distance.
    DrawArtThickLine(a, cx, cy - 1, cx - trailLen, cy - spread, 1, p.dark);
    DrawArtThickLine(a, cx, cy + 1, cx - trailLen, cy + spread, 1, p.dark);
    if (threeTrails) DrawArtThickLine(a, cx, cy, cx + trailLen * 2 / 3, cy, 1, p.dark);
    // The wheels mirror each other around cy: with wheelY = 6 they fill cy - 8 to cy - 6 and cy +
    // 6 to cy + 8.
    FillArtRect(a, cx - 2, cy - wheelY - 2, 5, 3, p.track);
    FillArtRect(a, cx - 2, cy + wheelY, 5, 3, p.track);
}

// Draws weapons that have no turret sprite of their own, so the barrel is part of this one picture
// and points east with the rest. Most cases lay down trails or a base first, then wheels and body,
// and the barrel near the end so that it lies on top. A look with no case leaves the image empty.
void GroundWeapon(ArtImage* a, int look, const Paint& p) {
    int cx = a->hotX, cy = a->hotY;
    switch (look) {
    case L_GUN_LIGHT:
        Carriage(a, cx, cy, 12, 6, 6, p, false);
        FillArtRect(a, cx - 1, cy - 6, 3, 13, p.base); // shield
        FillArtRect(a, cx - 3, cy - 2, 6, 5, p.dark);
        TopBarrel(a, cx + 2, cy, 11, 2, p, false);
        break;
    case L_GUN_FIELD: // the three-trail carriage
        DrawArtThickLine(a, cx, cy, cx - 12, cy - 8, 1, p.dark);
        DrawArtThickLine(a, cx, cy, cx - 12, cy + 8, 1, p.dark);
        DrawArtThickLine(a, cx, cy, cx + 6, cy, 1, p.dark);
        FillArtRect(a, cx - 4, cy - 8, 5, 3, p.track);
        FillArtRect(a, cx - 4, cy + 6, 5, 3, p.track);
        FillArtRect(a, cx - 3, cy - 3, 7, 7, p.base);
        TopBarrel(a, cx + 3, cy, 15, 2, p, true);
        break;
    case L_GUN_HEAVY:
        Carriage(a, cx, cy, 15, 8, 7, p, false);
        FillArtRect(a, cx - 4, cy - 4, 9, 9, p.base);
        DrawArtRect(a, cx - 4, cy - 4, 9, 9, p.dark);
        TopBarrel(a, cx + 4, cy, 18, 3, p, true);
        break;
    case L_GUN_AT:
        Carriage(a, cx, cy, 11, 7, 6, p, false);
        FillArtRect(a, cx - 1, cy - 7, 3, 15, p.base);
        TopBarrel(a, cx + 2, cy, 16, 2, p, true);
        break;
    case L_MORTAR_LIGHT:
        // The base plate lies behind the hot spot and the tube starts at its centre, which keeps
        // the whole weapon roughly balanced around the hot spot. The bipod is drawn last because
        // its bar crosses the tube; the larger mortars follow the same plan.
        FillArtCircle(a, cx - 3, cy, 3, p.metal);
        TopBarrel(a, cx - 3, cy, 8, 2, p, false);
        DrawArtLine(a, cx + 2, cy - 3, cx + 2, cy + 3, p.dark);
        break;
    case L_MORTAR_MEDIUM:
        FillArtCircle(a, cx - 4, cy, 4, p.metal);
        TopBarrel(a, cx - 4, cy, 12, 2, p, false);
        DrawArtLine(a, cx + 3, cy - 5, cx + 3, cy + 5, p.dark);
        DrawArtLine(a, cx + 3, cy - 5, cx + 5, cy - 6, p.dark);
        DrawArtLine(a, cx + 3, cy + 5, cx + 5, cy + 6, p.dark);
        break;
    case L_MORTAR_HEAVY:
        FillArtCircle(a, cx - 6, cy, 5, p.metal);
        TopBarrel(a, cx - 6, cy, 17, 3, p, false);
        FillArtRect(a, cx + 2, cy - 7, 4, 3, p.track);
        FillArtRect(a, cx + 2, cy + 5, 4, 3, p.track);
        DrawArtLine(a, cx + 4, cy - 5, cx + 4, cy + 5, p.dark);
        break;
    case L_AAGUN_LIGHT:
        FillArtRect(a, cx - 6, cy - 5, 12, 11, p.dark);
        FillArtRect(a, cx - 5, cy - 4, 10, 9, p.base);
        FillArtRect(a, cx - 4, cy - 8, 5, 3, p.track);
        FillArtRect(a, cx - 4, cy + 6, 5, 3, p.track);
        TopBarrel(a, cx + 1, cy - 2, 12, 1, p, false);
        TopBarrel(a, cx + 1, cy + 2, 12, 1, p, false);
        FillArtCircle(a, cx - 2, cy, 2, p.deep);
        break;
    case L_AAGUN_HEAVY:
        for (int k = 0; k < 4; ++k) { // four outriggers
            // The pass number is split into two signs: k below 2 selects the rear pair, and an odd
            // k the y1 side. The four passes give (-10, -10), (-10, 10), (10, -10) and (10, 10).
            int dx = k < 2 ? -10 : 10, dy = (k % 2) ? 10 : -10;
            DrawArtThickLine(a, cx, cy, cx + dx, cy + dy, 1, p.dark);
            FillArtRect(a, cx + dx - 1, cy + dy - 1, 3, 3, p.track);
        }
        FillArtCircle(a, cx, cy, 5, p.base);
        DrawArtCircle(a, cx, cy, 5, p.dark);
        TopBarrel(a, cx + 3, cy - 1, 16, 2, p, true);
        break;
    case L_SAM_TOWED:
        FillArtRect(a, cx - 7, cy - 6, 12, 13, p.dark);
        FillArtRect(a, cx - 6, cy - 5, 10, 11, p.base);
        // Three missiles start at rows cy - 5, cy - 1 and cy + 3. They are 15 long from cx - 4, so
        // they end at cx + 10, 6 pixels ahead of the platform.
        for (int k = -1; k <= 1; ++k)
            FillArtRect(a, cx - 4, cy + 4 * k - 1, 15, 2, ArtColour(204, 206, 200));
        FillArtRect(a, cx - 12, cy - 1, 6, 2, p.dark);
        break;
    case L_MRL_TOWED:
        DrawArtThickLine(a, cx - 4, cy, cx - 13, cy, 1, p.dark);
        FillArtRect(a, cx - 2, cy - 7, 5, 3, p.track);
        FillArtRect(a, cx - 2, cy + 5, 5, 3, p.track);
        FillArtRect(a, cx - 4, cy - 5, 14, 11, p.dark);
        // The steps give rows at -4, -1 and 2 and columns at -3, 0, 3 and 6, twelve mouths in all.
        // The last ends at cx + 7, cy + 3, inside the box.
        for (int y = cy - 4; y <= cy + 4; y += 3)
            for (int x = cx - 3; x <= cx + 8; x += 3)
                FillArtRect(a, x, y, 2, 2, p.deep);
        break;
    default:
        break;
    }
}

// ---- Helicopters, aircraft and boats ---------------------------------------------------------

void Helicopter(ArtImage* a, int look, const Paint& p) {
    // The machines are built from tail boom, cabin, glazing and fin, with the rotor last so that
    // its blades pass over everything. All of it is placed around the hot spot, with the rotor hub
    // within two pixels of it except on the tandem type.
    int cx = a->hotX, cy = a->hotY;
    switch (look) {
    case L_HELI_ATTACK:
    case L_HELI_GUNSHIP:
    case L_HELI_COAXIAL: {
        // Three types share one drawing. The gunship has a longer, wider body and wider wings; the
        // coaxial type differs by a second rotor on the same hub.
        bool gunship = look == L_HELI_GUNSHIP, coaxial = look == L_HELI_COAXIAL;
        FillArtRect(a, cx - 17, cy - 1, 18, 3, p.base); // tail boom
        FillArtEllipse(a, cx + 3, cy, gunship ? 11 : 10, gunship ? 4 : 3, p.base);
        FillArtRect(a, cx + 7, cy - 1, 5, 3, p.glass);
        FillArtRect(a, cx + 2, cy - 1, 3, 3, p.glass);
        // Start and height change together to stay centred: 19 rows from cy - 9 end at cy + 9, and
        // 15 rows from cy - 7 end at cy + 7. The pods below shift by the same 2 rows to stay near
        // the wing tips.
        FillArtRect(a, cx - 3, cy - (gunship ? 9 : 7), 5, gunship ? 19 : 15, p.dark); // stub wings
        FillArtRect(a, cx - 2, cy - (gunship ? 8 : 6), 3, 2, p.track);
        FillArtRect(a, cx - 2, cy + (gunship ? 7 : 5), 3, 2, p.track);
        FillArtRect(a, cx - 18, cy - 4, 3, 9, p.dark);
        TopRotor(a, cx + 1, cy, 16, gunship ? 5 : 4, p);
        if (coaxial) TopRotor(a, cx + 1, cy, 15, 3, p);
        break;
    }
    case L_HELI_SCOUT:
        FillArtRect(a, cx - 14, cy, 13, 2, p.base);
        FillArtEllipse(a, cx + 3, cy, 6, 4, p.base);
        FillArtEllipse(a, cx + 6, cy, 3, 3, p.glass);
        FillArtRect(a, cx - 15, cy - 3, 2, 7, p.dark);
        TopRotor(a, cx + 2, cy, 12, 3, p);
        break;
    case L_HELI_UTILITY:
    case L_HELI_EARLY:
        FillArtRect(a, cx - 18, cy - 1, 15, 3, p.base);
        FillArtEllipse(a, cx + 3, cy, 12, 5, p.base);
        FillArtRect(a, cx + (look == L_HELI_EARLY ? 11 : 10), cy - 3, 4, 6, p.glass);
        FillArtRect(a, cx - 19, cy - 4, 2, 9, p.dark);
        TopRotor(a, cx + 2, cy, 17, look == L_HELI_EARLY ? 4 : 4, p);
        break;
    case L_HELI_TANDEM:
        FillArtRect(a, cx - 16, cy - 4, 32, 9, p.base);
        DrawArtLine(a, cx - 16, cy - 4, cx + 15, cy - 4, p.light);
        FillArtRect(a, cx + 13, cy - 3, 3, 7, p.glass);
        // The hubs are 22 pixels apart, one near each end of the body, and there is no tail boom
        // or fin.
        TopRotor(a, cx + 11, cy, 12, 3, p);
        TopRotor(a, cx - 11, cy, 12, 3, p);
        break;
    case L_HELI_HEAVY:
        FillArtRect(a, cx - 19, cy - 1, 16, 3, p.base);
        FillArtEllipse(a, cx + 2, cy, 14, 6, p.base);
        FillArtRect(a, cx - 4, cy - 8, 8, 3, p.dark); // sponsons
        FillArtRect(a, cx - 4, cy + 6, 8, 3, p.dark);
        FillArtRect(a, cx + 12, cy - 3, 3, 7, p.glass);
        FillArtRect(a, cx - 20, cy - 5, 3, 11, p.dark);
        TopRotor(a, cx + 1, cy, 18, 6, p);
        break;
    default:
        break;
    }
}

// Each case lays down the fuselage, then wings and tail over it, and finally the canopy, which a
// wing could otherwise cover. Swept wings are mirrored pairs of polygons that start at the
// fuselage's edge, so a change to its half width needs the same change in the wing roots. Straight
// wings are one polygon running across the body.
void Aircraft(ArtImage* a, int look, const Paint& p) {
    int cx = a->hotX, cy = a->hotY;
    auto fuselage = [&](int back, int nose, int half) {
        // The sides run parallel until 4 pixels before the nose and then close to a point on the
        // centre line. The arguments are distances from the hot spot, so 15 and 16 give a body
        // from cx - 15 to cx + 16.
        TopPolygon(a,
                   {cx - back, cy - half, cx + nose - 4, cy - half, cx + nose, cy, cx + nose - 4, cy + half,
                    cx - back, cy + half},
                   p.base, -1);
        DrawArtLine(a, cx - back, cy - half, cx + nose - 4, cy - half, p.light);
    };
    auto canopy = [&](int x) { FillArtRect(a, x, cy - 1, 4, 3, p.glass); };
    switch (look) {
    case L_PLANE_PROP:
        fuselage(15, 15, 2);
        TopPolygon(a, {cx + 2, cy - 16, cx + 7, cy - 16, cx + 7, cy + 16, cx + 2, cy + 16}, p.base, p.dark);
        TopPolygon(a, {cx - 15, cy - 6, cx - 11, cy - 6, cx - 11, cy + 6, cx - 15, cy + 6}, p.dark, -1);
        canopy(cx - 2);
        // The propeller seen from above is a thin line one pixel ahead of the nose, which ends at
        // cx + 15.
        DrawArtLine(a, cx + 16, cy - 5, cx + 16, cy + 5, p.metal);
        break;
    case L_JET_STRAIGHT:
        fuselage(15, 16, 2);
        TopPolygon(a, {cx - 1, cy - 14, cx + 4, cy - 14, cx + 4, cy + 14, cx - 1, cy + 14}, p.base, p.dark);
        TopPolygon(a, {cx - 15, cy - 6, cx - 11, cy - 6, cx - 11, cy + 6, cx - 15, cy + 6}, p.dark, -1);
        canopy(cx + 6);
        break;
    case L_JET_SWEPT:
    case L_JET_HARRIER:
        fuselage(16, 17, 2);
        TopPolygon(a, {cx + 6, cy - 2, cx - 5, cy - 15, cx - 9, cy - 15, cx - 3, cy - 2}, p.base, p.dark);
        TopPolygon(a, {cx + 6, cy + 2, cx - 5, cy + 15, cx - 9, cy + 15, cx - 3, cy + 2}, p.base, p.dark);
        TopPolygon(a, {cx - 10, cy - 1, cx - 16, cy - 7, cx - 17, cy - 7, cx - 15, cy - 1}, p.dark, -1);
        TopPolygon(a, {cx - 10, cy + 1, cx - 16, cy + 7, cx - 17, cy + 7, cx - 15, cy + 1}, p.dark, -1);
        if (look == L_JET_HARRIER) {
            FillArtRect(a, cx - 2, cy - 4, 3, 2, p.deep);
            FillArtRect(a, cx - 2, cy + 3, 3, 2, p.deep);
        }
        canopy(cx + 7);
        break;
    case L_JET_DELTA:
    case L_JET_CANARD:
        fuselage(16, 18, 2);
        TopPolygon(a, {cx + 8, cy - 2, cx - 13, cy - 14, cx - 13, cy + 14, cx + 8, cy + 2}, p.base, p.dark);
        // The delta wing is a single polygon that spans the centre line and covers the body, so
        // the fuselage is drawn a second time to lie on top of it.
        fuselage(16, 18, 2);
        if (look == L_JET_CANARD) {
            TopPolygon(a, {cx + 10, cy - 2, cx + 6, cy - 6, cx + 5, cy - 6, cx + 6, cy - 2}, p.dark, -1);
            TopPolygon(a, {cx + 10, cy + 2, cx + 6, cy + 6, cx + 5, cy + 6, cx + 6, cy + 2}, p.dark, -1);
        }
        canopy(cx + 9);
        break;
    case L_JET_SWING:
        fuselage(17, 17, 2);
        TopPolygon(a, {cx + 4, cy - 2, cx - 6, cy - 16, cx - 9, cy - 15, cx - 2, cy - 2}, p.base, p.dark);
        TopPolygon(a, {cx + 4, cy + 2, cx - 6, cy + 16, cx - 9, cy + 15, cx - 2, cy + 2}, p.base, p.dark);
        // The glove has no outline and is painted after the wing, so it hides the wing's dark edge
        // near the root and joins it smoothly to the body.
        TopPolygon(a, {cx + 6, cy - 2, cx + 3, cy - 5, cx - 2, cy - 5, cx - 2, cy - 2}, p.base, -1); // glove
        TopPolygon(a, {cx + 6, cy + 2, cx + 3, cy + 5, cx - 2, cy + 5, cx - 2, cy + 2}, p.base, -1);
        TopPolygon(a, {cx - 11, cy - 2, cx - 16, cy - 8, cx - 18, cy - 8, cx - 16, cy - 2}, p.dark, -1);
        TopPolygon(a, {cx - 11, cy + 2, cx - 16, cy + 8, cx - 18, cy + 8, cx - 16, cy + 2}, p.dark, -1);
        canopy(cx + 8);
        break;
    case L_JET_TWIN:
        // The body is one pixel wider on either side than on the other jets, so its wings and tail
        // start at cy - 3 and cy + 3. The width also leaves room for two exhausts with a clear row
        // between them.
        fuselage(17, 17, 3);
        TopPolygon(a, {cx + 6, cy - 3, cx - 6, cy - 15, cx - 10, cy - 15, cx - 6, cy - 3}, p.base, p.dark);
        TopPolygon(a, {cx + 6, cy + 3, cx - 6, cy + 15, cx - 10, cy + 15, cx - 6, cy + 3}, p.base, p.dark);
        TopPolygon(a, {cx - 12, cy - 3, cx - 17, cy - 9, cx - 18, cy - 9, cx - 17, cy - 3}, p.dark, -1);
        TopPolygon(a, {cx - 12, cy + 3, cx - 17, cy + 9, cx - 18, cy + 9, cx - 17, cy + 3}, p.dark, -1);
        FillArtRect(a, cx - 17, cy - 2, 3, 2, p.deep); // the two exhausts
        FillArtRect(a, cx - 17, cy + 1, 3, 2, p.deep);
        canopy(cx + 8);
        break;
    case L_JET_SINGLE:
        fuselage(16, 18, 2);
        TopPolygon(a, {cx + 5, cy - 2, cx - 3, cy - 13, cx - 7, cy - 13, cx - 5, cy - 2}, p.base, p.dark);
        TopPolygon(a, {cx + 5, cy + 2, cx - 3, cy + 13, cx - 7, cy + 13, cx - 5, cy + 2}, p.base, p.dark);
        TopPolygon(a, {cx - 11, cy - 1, cx - 15, cy - 7, cx - 17, cy - 7, cx - 16, cy - 1}, p.dark, -1);
        TopPolygon(a, {cx - 11, cy + 1, cx - 15, cy + 7, cx - 17, cy + 7, cx - 16, cy + 1}, p.dark, -1);
        canopy(cx + 8);
        break;
    case L_JET_ATTACK:
        fuselage(15, 16, 2);
        TopPolygon(a, {cx + 1, cy - 16, cx + 6, cy - 16, cx + 6, cy + 16, cx + 1, cy + 16}, p.base, p.dark);
        FillArtEllipse(a, cx - 6, cy - 4, 3, 2, p.dark); // engine nacelles
        FillArtEllipse(a, cx - 6, cy + 4, 3, 2, p.dark);
        TopPolygon(a, {cx - 15, cy - 8, cx - 11, cy - 8, cx - 11, cy + 8, cx - 15, cy + 8}, p.dark, -1);
        canopy(cx + 8);
        break;
    case L_BOMBER_JET:
    case L_BOMBER_PROP:
    case L_GUNSHIP_PLANE:
    case L_TRANSPORT_PLANE: {
        bool swept = look == L_BOMBER_JET, high = look == L_GUNSHIP_PLANE || look == L_TRANSPORT_PLANE;
        fuselage(22, 22, 3);
        if (swept) {
            TopPolygon(a, {cx + 6, cy - 3, cx - 6, cy - 24, cx - 11, cy - 24, cx - 2, cy - 3}, p.base,
                       p.dark);
            TopPolygon(a, {cx + 6, cy + 3, cx - 6, cy + 24, cx - 11, cy + 24, cx - 2, cy + 3}, p.base,
                       p.dark);
            // The engines follow the sweep: half the distance from the centre line is taken off x.
            // The inner pair at 9 starts at cx - 3 and the outer pair at 16 starts at cx - 7.
            for (int k : {-16, -9, 9, 16})
                FillArtRect(a, cx - std::abs(k) / 2 + 1, cy + k - 1, 5, 3, p.dark);
        } else {
            TopPolygon(a,
                       {cx + (high ? 1 : 0), cy - 24, cx + 7, cy - 24, cx + 7, cy + 24, cx + (high ? 1 : 0),
                        cy + 24},
                       p.base, p.dark);
            // On the straight wing all four engines line up. Each covers cx + 6 to cx + 10, and
            // its propeller line stands in the next column, cx + 11.
            for (int k : {-15, -8, 8, 15}) {
                FillArtRect(a, cx + 6, cy + k - 1, 5, 3, p.dark);
                DrawArtLine(a, cx + 11, cy + k - 3, cx + 11, cy + k + 3, p.metal);
            }
        }
        TopPolygon(a, {cx - 17, cy - 9, cx - 13, cy - 9, cx - 13, cy + 9, cx - 17, cy + 9}, p.dark, -1);
        FillArtRect(a, cx + 17, cy - 1, 3, 3, p.glass);
        break;
    }
    case L_GLIDER: // a long straight wing and no engines
        fuselage(20, 16, 3);
        TopPolygon(a, {cx + 1, cy - 25, cx + 6, cy - 25, cx + 6, cy + 25, cx + 1, cy + 25}, p.base, p.dark);
        TopPolygon(a, {cx - 20, cy - 8, cx - 16, cy - 8, cx - 16, cy + 8, cx - 20, cy + 8}, p.dark, -1);
        FillArtRect(a, cx + 12, cy - 1, 3, 3, p.glass);
        break;
    case L_SPOTTER_PLANE:
        fuselage(13, 10, 2);
        TopPolygon(a, {cx, cy - 15, cx + 4, cy - 15, cx + 4, cy + 15, cx, cy + 15}, p.base, p.dark);
        TopPolygon(a, {cx - 13, cy - 5, cx - 10, cy - 5, cx - 10, cy + 5, cx - 13, cy + 5}, p.dark, -1);
        DrawArtLine(a, cx + 11, cy - 4, cx + 11, cy + 4, p.metal);
        break;
    case L_COIN_PLANE:
        fuselage(10, 13, 2);
        TopPolygon(a, {cx, cy - 16, cx + 5, cy - 16, cx + 5, cy + 16, cx, cy + 16}, p.base, p.dark);
        for (int k : {-6, 6}) {
            // The fuselage ends at cx - 10, so the two booms carry on to the tail. Their outer
            // rows are cy - 7 and cy + 6, and the tailplane spans cy - 7 to cy + 7 to tie them
            // together.
            FillArtRect(a, cx - 14, cy + k - 1, 20, 2, p.base); // booms and engines
            FillArtEllipse(a, cx + 5, cy + k, 3, 2, p.dark);
            DrawArtLine(a, cx + 9, cy + k - 3, cx + 9, cy + k + 3, p.metal);
        }
        FillArtRect(a, cx - 15, cy - 7, 2, 15, p.dark);
        canopy(cx + 6);
        break;
    default:
        break;
    }
}

// Draws the craft bow to the east, plus two small objects that the caller's look range sends here
// as well. Several use fixed colours of their own, so a change of paint leaves their main body as
// it is.
void Boat(ArtImage* a, int look, const Paint& p) {
    int cx = a->hotX, cy = a->hotY;
    switch (look) {
    case L_ASSAULT_BOAT:
        TopPolygon(a, {cx - 11, cy - 5, cx + 6, cy - 5, cx + 13, cy, cx + 6, cy + 5, cx - 11, cy + 5},
                   ArtColour(70, 74, 66), -1);
        FillArtRect(a, cx - 9, cy - 3, 13, 6, p.deep);
        // The motor fills cx - 14 to cx - 12, directly behind the stern at cx - 11.
        FillArtRect(a, cx - 14, cy - 1, 3, 3, p.metal);
        break;
    case L_PATROL_BOAT:
        TopPolygon(a, {cx - 14, cy - 5, cx + 8, cy - 5, cx + 16, cy, cx + 8, cy + 5, cx - 14, cy + 5}, p.base,
                   p.dark);
        FillArtRect(a, cx - 3, cy - 3, 7, 6, p.dark);
        FillArtRect(a, cx + 1, cy - 2, 2, 4, p.glass);
        // Both guns point forward. The stern one starts at cx - 12 and is 5 long, so it ends
        // before the cabin at cx - 3.
        TopBarrel(a, cx + 8, cy, 5, 1, p, false);
        TopBarrel(a, cx - 12, cy, 5, 1, p, false);
        break;
    case L_LANDING_CRAFT:
    case L_BARGE:
        // The barge is the plain hull with its open well. The landing craft adds to the same
        // drawing, so a change to the hull's size affects both.
        TopBox(a, cx, cy, 34, 18, p);
        FillArtRect(a, cx - 12, cy - 6, 24, 12, p.deep); // the well deck
        if (look == L_LANDING_CRAFT) {
            FillArtRect(a, cx - 17, cy - 8, 5, 16, p.dark);  // the wheelhouse aft
            FillArtRect(a, cx + 15, cy - 9, 3, 18, p.metal); // the bow ramp
        }
        break;
    case L_RAFT:
        // A smaller, lighter ellipse inside the dark one leaves a tube 3 pixels thick around the
        // floor.
        FillArtEllipse(a, cx, cy, 10, 6, ArtColour(44, 44, 44));
        FillArtEllipse(a, cx, cy, 7, 3, ArtColour(72, 72, 68));
        break;
    case L_DEMO:
        FillArtRect(a, cx - 5, cy - 4, 10, 8, ArtColour(120, 84, 46));
        DrawArtRect(a, cx - 5, cy - 4, 10, 8, ArtColour(60, 40, 20));
        DrawArtLine(a, cx + 5, cy, cx + 11, cy - 4, ArtColour(200, 40, 30));
        break;
    default:
        break;
    }
}

} // namespace

// Makes the whole picture of a unit except its turret. A look found in the vehicle table is drawn
// from its measurements; the rest are sorted by number range. The ranges depend on the order of
// the look constants, so a new one must stand between the right end points, or it falls through to
// the ground weapons and may come out blank.
ArtImage DrawLookHull(int look, const Paint& p) {
    bool big = IsLargeAircraftLook(look);
    // The widest wing, the glider's, reaches 25 pixels to either side of the centre, 51 rows in
    // all, which a 52-pixel sprite can hold.
    ArtImage a = MakeSprite(big ? 52 : kSpriteSize);
    if (const VehicleLook* v = FindVehicleLook(look)) {
        if (v->tracked)
            TrackedHull(&a, *v, p);
        else
            WheeledHull(&a, *v, p);
        // Vehicles are the one group given camouflage here. The third argument is computed from
        // the look number, so drawing the same look again passes the same value.
        Camouflage(&a, p, look * 7 + 1);
    } else if (look >= L_HELI_ATTACK && look <= L_HELI_HEAVY) {
        Helicopter(&a, look, p);
    } else if (look >= L_PLANE_PROP && look <= L_COIN_PLANE) {
        Aircraft(&a, look, p);
    } else if (look >= L_ASSAULT_BOAT && look <= L_DEMO) {
        Boat(&a, look, p);
    } else {
        GroundWeapon(&a, look, p);
    }
    // The rim comes last because it has to go around the finished shape; anything painted later
    // would lie over it or stick out beyond it.
    AddRim(&a, p.rim);
    return a;
}

// Makes the second layer, which the map rotates over the hull. A look that is no vehicle, or one
// without a turret, still returns a sprite with nothing painted by TurretShape, so callers get an
// image in either case. The camouflage step of the hull is not applied here.
ArtImage DrawLookTurret(int look, const Paint& p) {
    ArtImage a = MakeSprite();
    if (const VehicleLook* v = FindVehicleLook(look)) TurretShape(&a, *v, p);
    AddRim(&a, p.rim);
    return a;
}
