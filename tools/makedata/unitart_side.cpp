// The unit pictures: each look seen from its left side in a landscape of its colour scheme's
// season and ground, vehicles to a common scale, men on foot with the weapons of their kind.
#include <algorithm>
#include <cmath>

#include "scenery.h"
#include "unitart_looks.h"
#include "unitart_paint.h"
#include "palettedata.h"
#include "unitart_views.h"

namespace {

// Shared frame for every picture: 160 by 80 pixels, with y growing downwards. kGround is the row
// wheels and tracks stand on, so 14 rows of ground lie below it. The painters place their parts
// upwards from it; men on foot stand two rows lower and boats sit four rows higher.
constexpr int kWidth = 160, kHeight = 80, kGround = 66;
// Lengths along the vehicle (len, tl, gun, bustle, glacis, off) are multiplied by this, while
// hullH, turretH, radius and thick are used as picture pixels directly. Mixing up the two kinds
// makes a part three times too large or too small.
constexpr int kScale = 3; // picture pixels per pixel of the view from above

// All fields are palette indexes, not RGB values; Landscape relies on this when it looks the two
// sky colours up in the game palette again.
struct Land {
    int skyTop, skyBottom, ridge, far, ground, groundDark;
};

// Schemes 0 and 1, and any number without a case of its own, share the default green land.
Land LandOf(int scheme) {
    switch (scheme) {
    case 2:
        return {ArtColour(150, 176, 206), ArtColour(226, 214, 188), ArtColour(196, 166, 118),
                ArtColour(208, 186, 140), ArtColour(212, 186, 134), ArtColour(172, 146, 100)};
    case 3:
        return {ArtColour(120, 132, 146), ArtColour(186, 190, 192), ArtColour(96, 108, 96),
                ArtColour(130, 138, 126), ArtColour(104, 116, 84),  ArtColour(76, 86, 60)};
    case 4:
        return {ArtColour(140, 160, 190), ArtColour(214, 222, 232), ArtColour(180, 190, 200),
                ArtColour(210, 216, 222), ArtColour(236, 238, 240), ArtColour(196, 204, 214)};
    case 5:
        return {ArtColour(120, 160, 170), ArtColour(196, 214, 196), ArtColour(40, 70, 36),
                ArtColour(60, 92, 50),    ArtColour(86, 110, 56),   ArtColour(58, 80, 40)};
    default:
        return {ArtColour(110, 150, 200), ArtColour(200, 218, 232), ArtColour(74, 100, 64),
                ArtColour(104, 130, 84),  ArtColour(100, 124, 66),  ArtColour(72, 94, 48)};
    }
}

// Fills every pixel of the picture, working from back to front: sky, two ridges, ground, ground
// marks, and water over the ground if asked for. Each stage paints over the one before, so the
// order matters.
void Landscape(ArtImage* a, int scheme, bool water) {
    Land l = LandOf(scheme);
    // The sky: from the zenith colour down to the haze over the hills, ordered-dithered so that
    // the few blues of the palette give a smooth fall.
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Three bytes per palette entry, so colour n starts at byte 3 * n.
    const uint8_t* rgb = GamePalette();
    // The sky has 17 steps, from pure skyTop at 0 to pure skyBottom at 16. Matching them to the
    // palette here saves a nearest-colour search for every pixel.
    int steps[17];
    for (int k = 0; k <= 16; ++k) {
        int c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = (rgb[3 * l.skyTop + i] * (16 - k) + rgb[3 * l.skyBottom + i] * k) / 16;
        steps[k] = ArtColour(c[0], c[1], c[2]);
    }
    // Row 52: the fall of the sky ends here, and the rows below keep the haze colour.
    const int horizon = kGround - 14;
    for (int y = 0; y < kGround; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // t counts sixteenths of a step, 0 to 256, and the Bayer cell shifts it by -15 to 15.
            // On row 26, t is 128: a cell of 3 gives 119 and step 7, a cell of 11 gives 135 and
            // step 8, so the row mixes both colours half and half.
            int t = std::min(16 * 16, y * 16 * 16 / horizon) + kBayer[y & 3][x & 3] * 2 - 15;
            PutArtPixel(a, x, y, steps[std::clamp(t / 16, 0, 16)]);
        }
    // The ridges go over the finished sky, the second over the first, and the ground rectangle
    // then covers whatever they left from row 62 down.
    DrawRidge(a, 50, 6, 0.045, scheme * 1.3, l.ridge);
    DrawRidge(a, 57, 3, 0.09, scheme * 0.7 + 2, l.far);
    FillArtRect(a, 0, kGround - 4, kWidth, kHeight - kGround + 4, l.ground);
    // The scheme shifts where the marks begin, so the lands do not repeat one pattern: scheme 2
    // starts this row at x = 3, then 14, 25 and so on.
    for (int x = (scheme * 7) % 11; x < kWidth; x += 11)
        DrawArtLine(a, x, kGround + 6, x + 4, kGround + 6, l.groundDark);
    for (int x = (scheme * 5) % 17; x < kWidth; x += 17)
        DrawArtLine(a, x, kGround + 10, x + 6, kGround + 10, l.groundDark);
    // Water starts at row 58, four rows above the ground's edge, and so hides the ground and its
    // marks completely. The x % 4 term spreads the ripples over rows 64 to 67.
    if (water) {
        int w = ArtColour(64, 96, 136), wl = ArtColour(110, 146, 180);
        FillArtRect(a, 0, kGround - 8, kWidth, kHeight - kGround + 8, w);
        for (int x = 3; x < kWidth; x += 9)
            DrawArtLine(a, x, kGround - 2 + (x % 4), x + 4, kGround - 2 + (x % 4), wl);
    }
}

// ---- Vehicles ---------------------------------------------------------------------------------

// Where a vehicle's rear stands so that it and the gun reaching out ahead of it are centred.
int SideLeft(const VehicleLook& v) {
    // TrackedSide, WheeledSide and the shadow in DrawLookPicture all take their left edge from
    // here, so they stay aligned. With len 24, off 0, tl 10 and gun 14, the hull is 72 pixels, the
    // reach is 36 + 15 + 42 + 4 = 97, and the rear stands at (160 - 97) / 2 = 31.
    int len = v.len * kScale, reach = len + 4;
    if (v.gun > 0 && v.turret != T_NONE && v.turret != T_LAUNCHER && v.turret != T_ROCKETS)
        reach = std::max(reach, len / 2 - v.off * kScale + v.tl * kScale / 2 + v.gun * kScale + 4);
    // A fixed gun starts half a glacis behind the nose, just where TrackedSide puts it; change
    // both together.
    if (v.extra & X_FIXED_GUN) reach = std::max(reach, len + v.gun * kScale - v.glacis * kScale / 2 + 4);
    // A vehicle too long to be centred still keeps four pixels free at its rear.
    return std::max(4, (kWidth - reach) / 2);
}

// The switch draws the body and may change gunY and rise; the shared code after it then adds the
// gun and the extras for whichever turret it was. Call it after the hull, since several turrets
// overlap the roof.
void SideTurret(ArtImage* a, const VehicleLook& v, int tx, int top, const Paint& p) {
    // tx: turret centre; top: the hull roof the turret stands on.
    int tl = v.tl * kScale, th = v.turretH, b = v.bustle * kScale;
    // The bustle lengthens the turret to the rear only. With tx 80, tl 10 and bustle 2, x0 is 80 -
    // 15 - 6 = 59 and x1 is 95.
    int x0 = tx - tl / 2 - b, x1 = tx + tl / 2;
    int gunY = top - th / 2 - 1;
    // Zero unless a case sets it: T_SPG uses a quarter of the gun length and T_AA two thirds, so
    // their barrels point upwards.
    int rise = 0;
    switch (v.turret) {
    case T_DOME:
        // The ellipse is centred on the roof line, so only its upper half stands clear; the lower
        // half falls on what is already drawn there.
        FillArtEllipse(a, tx, top, tl / 2, th, p.base);
        DrawArtLine(a, tx - tl / 3, top - th + 1, tx + tl / 4, top - th + 1, p.light);
        break;
    case T_ROUND:
    case T_PATTON:
        // Moving the centre back by b / 2 and widening the radius by the same amount makes the
        // ellipse span exactly x0 to x1, bustle included.
        FillArtEllipse(a, tx - b / 2, top, tl / 2 + b / 2, th, p.base);
        // Squares off the lower half, where the ellipse alone would curve in towards the roof.
        FillArtRect(a, x0 + 2, top - th / 2, tl + b - 4, th / 2, p.base);
        break;
    case T_SPG:
        SidePolygon(a, {x0, top, x0, top - th, x1 - 4, top - th, x1, top - th + 4, x1, top}, p);
        rise = v.gun * kScale / 4;
        gunY = top - th + 4;
        break;
    case T_WEDGE:
    case T_NEEDLE:
    case T_LONG:
        SidePolygon(a, {x0, top, x0, top - th, x1 - tl / 3, top - th, x1 + 2, top - th / 2, x1, top}, p);
        break;
    case T_AMX:
        SidePolygon(
            a, {x0, top - 2, x0, top - th + 2, tx + 4, top - th, x1 + 2, top - th / 2, x1 + 2, top - 2}, p);
        gunY = top - th / 2;
        break;
    case T_SMALL:
    case T_CUPOLA:
        // The width comes from the turret height here, not from tl; tl still decides where the gun
        // starts.
        FillArtRect(a, tx - th, top - th, th * 2, th, p.base);
        DrawArtLine(a, tx - th, top - th, tx + th - 1, top - th, p.light);
        gunY = top - th / 2;
        break;
    case T_LAUNCHER:
        // A low mount with two slanted missiles. For this turret v.gun only lengthens the
        // missiles, two pixels per unit, and the gun block below skips it.
        FillArtRect(a, tx - 4, top - th / 2, 8, th / 2, p.dark);
        for (int k = 0; k < 2; ++k)
            DrawArtThickLine(a, tx - tl / 2, top - th / 2 - 2 - k * 4, tx + tl / 2 + v.gun * 2,
                             top - th - 6 - k * 4, 2, ArtColour(210, 212, 206));
        break;
    case T_AA:
        FillArtRect(a, x0, top - th, tl, th, p.base);
        DrawArtLine(a, x0, top - th, x1, top - th, p.light);
        rise = v.gun * kScale * 2 / 3;
        gunY = top - th + 3;
        break;
    case T_ROCKETS:
        // A box of rockets tilted up to the front, with two dark lines at thirds of its height to
        // part the rows. It has no barrel, so the gun block skips it too.
        SidePolygon(a, {x0, top - 2, x1, top - th - 6, x1, top - th - 14, x0, top - th - 2}, p);
        for (int k = 1; k < 3; ++k)
            DrawArtLine(a, x0, top - 2 - k * th / 3, x1, top - th - 6 - k * th / 3 + 2, p.dark);
        break;
    case T_CRANE:
        FillArtRect(a, x0, top - th, tl, th, p.base);
        DrawArtThickLine(a, tx, top - th, tx - tl, top - th - 10, 2, p.metal);
        break;
    case T_BOX: // drawn below, with its sloped face
        break;
    default:
        // An unknown turret draws nothing at all: no gun, no cupola, no extras.
        return;
    }
    // The gun leaves the turret face: inside the curve of round and domed turrets.
    int gunX =
        v.turret == T_DOME || v.turret == T_ROUND || v.turret == T_PATTON ? tx + tl * 2 / 5 - 2 : x1 - 2;
    // The box must still come before the gun block, so that the barrel is painted over its face.
    if (v.turret == T_BOX) {
        SidePolygon(a, {x0, top, x0, top - th, x1 - 3, top - th, x1, top - th + 3, x1, top}, p);
    }
    // A gun length of 0 means no barrel. Round and domed turrets start it nearer the centre: with
    // tl at 30 pixels, 10 ahead of tx instead of 13.
    if (v.gun > 0 && v.turret != T_LAUNCHER && v.turret != T_ROCKETS) {
        int len = v.gun * kScale, thick = v.thick + 1;
        SideBarrel(a, gunX, gunY, len, thick, rise, p, v.brake);
        // The second barrel lies three rows lower with the same rise, and never has a muzzle
        // brake.
        if (v.extra & X_TWIN) SideBarrel(a, gunX, gunY + 3, len, thick, rise, p, false);
        if (v.extra & X_SLEEVE) FillArtRect(a, gunX + len / 2, gunY - thick / 2 - 1, 4, thick + 2, p.dark);
    }
    // v.tl is unscaled here, so the cupola needs a turret of at least 27 pixels. It sits a quarter
    // of the turret length behind the centre.
    if (v.turret != T_CUPOLA && v.turret != T_SMALL && v.tl >= 9)
        FillArtRect(a, tx - tl / 4, top - th - 3, 6, 3, p.dark); // the commander's cupola
    // Three blocks stepping back from the face, four pixels wide with one pixel between them.
    if (v.extra & X_ERA)
        for (int k = 0; k < 3; ++k)
            FillArtRect(a, x1 - 6 - k * 5, top - th + 2, 4, 3, p.dark);
    if (v.extra & X_MISSILE)
        DrawArtThickLine(a, tx - 4, top - th - 3, tx + tl / 2 + 2, top - th - 4, 2, ArtColour(210, 212, 206));
    // A mast at the turret's rear edge, with a flat dish on top.
    if (v.extra & X_RADAR) {
        DrawArtLine(a, x0 + 3, top - th, x0 + 3, top - th - 8, p.metal);
        FillArtEllipse(a, x0 + 3, top - th - 10, 5, 2, p.metal);
    }
    if (v.extra & X_MORTAR) FillArtRect(a, x0 + 3, top - th - 4, 3, 4, p.metal);
}

// Builds the vehicle upwards from the ground line: the track height gives the hull's lower edge
// and the roof, and the roof places everything above. Fittings come after the hull and track, the
// turret after them, and the camouflage last.
void TrackedSide(ArtImage* a, const VehicleLook& v, const Paint& p) {
    int len = v.len * kScale, x = SideLeft(v), g = kGround;
    // With radius 4 the track is 12 high and its top is row 54. A hullH of 15 would put the roof
    // at row 51, but the minimum clearance of 6 lifts it to 48.
    int r = v.radius, h = 2 * r + 4, trackTop = g - h;
    // Track under the rear half and a single, slightly larger wheel in front. This branch finishes
    // the vehicle itself and returns, so none of the later fittings nor the camouflage apply.
    if (v.extra & X_HALFTRACK) {
        SideTrackRun(a, x, g, len / 2, 3, r, 0, p);
        SideWheelSet(a, x + len - 18, g, 16, 1, r + 1, p);
        int top = g - v.hullH;
        SidePolygon(a,
                    {x - 2, trackTop + 3, x - 2, top, x + len * 2 / 3, top, x + len * 2 / 3 + 4, top + 6,
                     x + len, top + 8, x + len, trackTop + 3},
                    p);
        FillArtRect(a, x + len * 2 / 3 - 4, top - 6, 3, 6, p.glass);
        if (v.turret != T_NONE) SideTurret(a, v, x + len / 3, top, p);
        return;
    }
    // The hull stands clear of the track run by a third of its height at least.
    int top = std::min(g - v.hullH, trackTop - std::max(6, v.hullH / 3));
    // The length of the front slope, taken off the deck; a glacis of 0 lets the deck run the full
    // hull length.
    int glacis = v.glacis * kScale;
    // The hull over the tracks: rear plate, deck, the glacis down to the nose.
    int nose = v.nose == N_BOAT ? trackTop - 2 : trackTop + 2;
    // The hull reaches three rows below the track top. The track run is drawn afterwards and
    // covers that overlap, so no gap shows between them.
    SidePolygon(a,
                {x - 1, trackTop + 3, x - 1, top + 2, x + 2, top, x + len - glacis, top, x + len + 3, nose,
                 x + len, trackTop + 3},
                p);
    SideTrackRun(a, x, g, len, v.wheels, r, v.rollers, p);
    // Drawn after the track so that it hides the upper part of the run; the deep lines every 12
    // pixels mark the joints between plates.
    if (v.skirts) {
        FillArtRect(a, x + 4, trackTop - 1, len - 10, r + 2, p.dark);
        for (int k = x + 10; k < x + len - 8; k += 12)
            DrawArtLine(a, k, trackTop - 1, k, trackTop + r, p.deep);
    }
    if (v.deck == D_DRUMS) {
        FillArtCircle(a, x + 4, top + 3, 3, p.metal);
        FillArtCircle(a, x + 11, top + 3, 3, p.metal);
    }
    if (v.deck == D_RAMP) FillArtRect(a, x - 1, top + 3, 2, trackTop - top, p.deep);
    // The blade stands ahead of the nose, and the line behind it is the arm that joins it to the
    // hull.
    if (v.extra & X_BLADE) {
        FillArtPolygon(
            a, {x + len + 2, g - 2, x + len + 8, g - 4, x + len + 9, trackTop - 4, x + len + 4, trackTop - 6},
            p.metal);
        DrawArtLine(a, x + len - 4, trackTop, x + len + 4, trackTop - 2, p.dark);
    }
    if (v.extra & X_CAB) {
        FillArtRect(a, x + len - 22, top - 10, 20, 10, p.base);
        FillArtRect(a, x + len - 12, top - 8, 8, 5, p.glass);
    }
    if (v.extra & X_FIXED_GUN) {
        // The superstructure rising over the front, the gun in its face.
        int sx = x + len / 3;
        // The rear edge stands a third of the way along the hull, and the top ends where the gun
        // starts, half a glacis behind the nose.
        SidePolygon(a, {sx, top, sx, top - 6, x + len - glacis / 2, top - 6, x + len - 2, top + 2}, p);
        SideBarrel(a, x + len - glacis / 2, top - 2, v.gun * kScale, v.thick + 1, 0, p, v.brake);
    }
    if (v.extra & X_OPEN_GUN) {
        // The base-coloured box is inset in the dark one, leaving a two-pixel rim at the sides and
        // top and none at the deck.
        FillArtRect(a, x + 4, top - 10, 26, 10, p.dark);
        FillArtRect(a, x + 6, top - 8, 22, 8, p.base);
        SideBarrel(a, x + 20, top - 8, v.gun * kScale, v.thick + 1, v.gun, p, v.brake);
    }
    // Three tubes one above the other, three rows apart, running nearly the whole hull and ending
    // just past the nose.
    if (v.extra & X_RIFLES6)
        for (int k = 0; k < 3; ++k)
            SideBarrel(a, x + 8, top - 4 - k * 3, len - 4, 2, 0, p, false);
    // A positive off moves the turret to the rear, as the vehicle faces right. SideLeft counts on
    // the same centre.
    if (v.turret != T_NONE) SideTurret(a, v, x + len / 2 - v.off * kScale, top, p);
    // Comes last because it recolours pixels already in the base colour: hull and turret get
    // blotches, while tracks, glass and metal keep theirs. The seed depends on the look alone, so
    // a look has the same pattern in each scheme.
    Camouflage(a, p, v.look * 13 + 5);
}

// Handles two families: vehicles with a cab, which are finished and returned from inside the first
// branch without camouflage, and single hulls, which follow the same order as TrackedSide.
void WheeledSide(ArtImage* a, const VehicleLook& v, const Paint& p) {
    int len = v.len * kScale, x = SideLeft(v), g = kGround;
    int r = v.radius;
    // The floor clears the axle line by one pixel, or by five for L_MRAP. With radius 5 and hullH
    // 14, the floor is row 60 and the roof row 47.
    int bottom = g - r - (v.look == L_MRAP ? 5 : 1), top = g - v.hullH - r;
    if (v.extra & X_CAB) {
        // Up to 20 units long, the cab takes half the length; longer trucks have a fixed cab of 26
        // pixels and give the rest to the load.
        bool light = v.len <= 20;
        int cabLen = light ? len / 2 : 26, cabTop = light ? top + 4 : top + 2;
        // bedTop is where the load begins and where a gun or turret stands. Under canvas it is
        // four rows above the roof line, otherwise eight rows above the floor.
        int bedTop = (v.extra & X_CANVAS) ? top - 4 : bottom - 8;
        // The cab, with the bonnet ahead of it, then the load behind.
        SidePolygon(a,
                    {x + len - cabLen, bottom, x + len - cabLen, cabTop, x + len - 8, cabTop, x + len - 4,
                     cabTop + 8, x + len, cabTop + 9, x + len, bottom},
                    p);
        FillArtRect(a, x + len - cabLen + 3, cabTop + 2, cabLen - 14, 6, p.glass);
        if (v.look == L_JEEP) FillArtRect(a, x + len - cabLen, cabTop, 2, 6, p.metal);
        if (v.extra & X_CANVAS) {
            FillArtRect(a, x, bottom - 6, len - cabLen - 1, 6, p.dark);
            // The ellipse rounds the top of the canvas, and the rectangle below fills it down to
            // bottom - 6, where the dark bed begins. Changing one height means changing the
            // others.
            FillArtEllipse(a, x + (len - cabLen) / 2, bedTop + 10, (len - cabLen) / 2, 12, p.base);
            FillArtRect(a, x, bedTop + 10, len - cabLen - 1, bottom - bedTop - 16, p.base);
            for (int k = x + 8; k < x + len - cabLen - 4; k += 10)
                DrawArtLine(a, k, bedTop + 2, k, bottom - 7, p.dark);
        } else if (v.extra & X_PONTOON) {
            FillArtRect(a, x, bottom - 6, len - cabLen - 1, 6, p.dark);
            // The pontoon's upper edge reaches six pixels further forward than its lower one, over
            // the back of the cab.
            FillArtPolygon(a,
                           {x, bottom - 7, x + len - cabLen - 4, bottom - 7, x + len - cabLen + 2,
                            bottom - 18, x, bottom - 18},
                           ArtColour(100, 104, 100));
        } else {
            // The bed stops one pixel short of the cab, which leaves a gap between them.
            FillArtRect(a, x, bedTop, len - cabLen - 1, bottom - bedTop, p.base);
            DrawArtLine(a, x, bedTop, x + len - cabLen - 2, bedTop, p.light);
        }
        if ((v.extra & X_OPEN_GUN) && v.gun > 0) {
            // Trucks of 30 units or more carry a gun at full scale on a solid mount. Smaller ones
            // have a post, and a barrel of only two pixels per unit, so that it suits the vehicle.
            if (v.len >= 30) {
                FillArtRect(a, x + 6, bedTop - 10, 16, 10, p.metal);
                SideBarrel(a, x + 18, bedTop - 8, v.gun * kScale, v.thick + 1, v.gun / 2, p, v.brake);
            } else {
                DrawArtLine(a, x + 8, bedTop, x + 8, bedTop - 10, p.metal);
                // Twin barrels rise by half their length, while a single one stays almost level.
                SideBarrel(a, x + 6, bedTop - 10, v.gun * 2, 2, (v.extra & X_TWIN) ? v.gun : 1, p, false);
                if (v.extra & X_TWIN) SideBarrel(a, x + 6, bedTop - 7, v.gun * 2, 2, v.gun, p, false);
            }
        }
        if (v.turret != T_NONE) SideTurret(a, v, x + (len - cabLen) / 2, bedTop, p);
        // The wheels come last so that they overlap the lower edges of cab and bed.
        SideWheelSet(a, x + 2, g, len - 4, v.wheels, r, p);
        return;
    }
    int glacis = v.glacis * kScale;
    if (v.extra & X_BOATHULL) {
        // The boat hull has a lower deck than the plain one and a bow reaching six pixels past
        // len, cut back underneath.
        SidePolygon(a,
                    {x - 2, bottom - 2, x - 2, top + 4, x + len - glacis, top + 4, x + len + 6, bottom - 8,
                     x + len - 6, bottom},
                    p);
    } else {
        SidePolygon(a,
                    {x, bottom, x, top + 2, x + 3, top, x + len - glacis, top, x + len + 2, top + v.hullH / 2,
                     x + len, bottom},
                    p);
    }
    // A dark strip along the lower hull, partly covered by the wheels drawn next.
    FillArtRect(a, x + 3, bottom - 3, len - 6, 2, p.dark);
    SideWheelSet(a, x + 4, g, len - 10, v.wheels, r, p);
    if (v.turret != T_NONE) SideTurret(a, v, x + len / 2 - v.off * kScale, top, p);
    if (v.extra & X_OPEN_GUN)
        SideBarrel(a, x + 12, top - 4, v.gun * kScale, v.thick + 1, v.gun / 2, p, v.brake);
    Camouflage(a, p, v.look * 13 + 5);
}

// ---- Guns, mortars and launchers, with their crews -------------------------------------------

struct Figure {
    // Palette colours; metal serves for whatever the soldier carries, not only weapons.
    int uniform, helmet, skin, metal;
};

enum Pose { STAND, KNEEL, PRONE };
// What a soldier holds. NOTHING draws no item, and a prone figure shows only MG and LONG_RIFLE.
enum Kit { RIFLE, MG, TUBE, ATGM, SAM, GLASSES, DETECTOR, LONG_RIFLE, RADIO, NOTHING };

// A soldier about 22 pixels tall standing on y, facing right.
void Soldier(ArtImage* a, int x, int y, Pose pose, Kit kit, const Figure& f, bool helmet = true) {
    // hy is the reference row at the head, from which torso, face, helmet and kit are placed.
    // Standing, the torso ends at y - 21 + 4 + 10 = y - 7, leaving seven rows for legs; kneeling,
    // it ends at y - 3.
    int hy = pose == STAND ? y - 21 : pose == KNEEL ? y - 15 : y - 5;
    // Lying men are placed from y directly and need none of the upright drawing, so this branch
    // returns.
    if (pose == PRONE) {
        FillArtRect(a, x - 10, y - 4, 14, 4, f.uniform);
        FillArtCircle(a, x + 6, y - 4, 2, f.skin);
        if (helmet) FillArtEllipse(a, x + 6, y - 6, 3, 2, f.helmet);
        if (kit == LONG_RIFLE) DrawArtLine(a, x + 2, y - 3, x + 18, y - 4, f.metal);
        if (kit == MG) {
            DrawArtThickLine(a, x + 2, y - 3, x + 15, y - 3, 1, f.metal);
            DrawArtLine(a, x + 13, y - 3, x + 14, y, f.metal);
        }
        return;
    }
    int body = pose == STAND ? 10 : 8;
    FillArtRect(a, x - 2, hy + 4, 6, body, f.uniform); // torso
    if (pose == STAND) {
        DrawArtThickLine(a, x, hy + 4 + body, x - 2, y, 1, f.uniform);
        DrawArtThickLine(a, x + 2, hy + 4 + body, x + 4, y, 1, f.uniform);
    } else {
        // The front leg goes forward to the knee and then straight down; the other trails behind.
        DrawArtThickLine(a, x, hy + 4 + body, x + 5, y - 3, 1, f.uniform);
        DrawArtThickLine(a, x + 5, y - 3, x + 5, y, 1, f.uniform);
        DrawArtThickLine(a, x, hy + 4 + body, x - 4, y, 1, f.uniform);
    }
    // Head after torso, then the helmet over the upper part of the face, so the order matters.
    FillArtCircle(a, x + 1, hy + 2, 2, f.skin);
    if (helmet)
        FillArtEllipse(a, x + 1, hy + 1, 3, 2, f.helmet);
    else
        FillArtRect(a, x - 1, hy - 1, 4, 2, f.helmet); // a cap or scarf
    // Hand height for the carried weapons; the kit is drawn last and so lies over the body.
    int hand = hy + 7;
    switch (kit) {
    case RIFLE:
        DrawArtLine(a, x, hand + 1, x + 9, hand - 2, f.metal);
        break;
    case MG:
        DrawArtThickLine(a, x - 1, hand + 1, x + 11, hand, 1, f.metal);
        break;
    case TUBE:
        DrawArtThickLine(a, x - 7, hy + 4, x + 10, hy + 2, 2, f.metal);
        break;
    case SAM:
        DrawArtThickLine(a, x - 5, hy + 9, x + 9, hy - 4, 2, f.metal);
        break;
    case GLASSES:
        FillArtRect(a, x + 2, hy + 1, 3, 2, f.metal);
        break;
    case DETECTOR:
        DrawArtLine(a, x + 2, hand, x + 12, y - 1, f.metal);
        FillArtEllipse(a, x + 13, y - 1, 3, 1, f.metal);
        break;
    case LONG_RIFLE:
        DrawArtLine(a, x, hand, x + 14, hand - 2, f.metal);
        break;
    case RADIO:
        FillArtRect(a, x - 5, hy + 4, 4, 6, f.metal);
        DrawArtLine(a, x - 4, hy + 4, x - 6, hy - 10, f.metal);
        break;
    default:
        break;
    }
}

Figure FigureOf(int scheme) {
    // Uniform and helmet per scheme: green, olive, desert, grey, winter, jungle.
    static const unsigned char kCloth[6][6] = {
        {86, 100, 62, 66, 80, 46},   {110, 104, 64, 86, 90, 54},     {176, 152, 104, 150, 126, 84},
        {110, 114, 104, 84, 88, 80}, {220, 222, 220, 200, 202, 200}, {56, 72, 44, 44, 56, 34},
    };
    // A scheme outside 0 to 5 uses the first row, which keeps the index inside the table. Each row
    // holds the uniform colour, then the helmet colour.
    const unsigned char* c = kCloth[scheme >= 0 && scheme < 6 ? scheme : 0];
    Figure f;
    f.uniform = ArtColour(c[0], c[1], c[2]);
    f.helmet = ArtColour(c[3], c[4], c[5]);
    f.skin = ArtColour(180, 140, 110);
    f.metal = ArtColour(40, 40, 38);
    return f;
}

// Each case draws the weapon around x = 52 and most of its crew afterwards, so that the men stand
// in front of it. A look without a case leaves the layer empty.
void GunPicture(ArtImage* a, int look, const Paint& p, const Figure& f) {
    int g = kGround, x = 52;
    // The centre is one radius above the ground, so wheels of any size rest on it. The hub is at
    // least one pixel.
    auto wheel = [&](int wx, int r) {
        FillArtCircle(a, wx, g - r, r, p.track);
        FillArtCircle(a, wx, g - r, std::max(1, r / 2), p.metal);
    };
    switch (look) {
    case L_GUN_LIGHT:
    case L_GUN_FIELD:
    case L_GUN_HEAVY:
    case L_GUN_AT: {
        // Four guns share one drawing. The anti-tank gun lies almost flat with a rise of 2 against
        // 18 or 24 for the others, and it and the light gun have a shield.
        bool heavy = look == L_GUN_HEAVY, at = look == L_GUN_AT;
        int r = heavy ? 10 : 8, len = heavy ? 70 : at ? 62 : look == L_GUN_FIELD ? 58 : 44;
        int rise = at ? 2 : heavy ? 24 : 18;
        DrawArtThickLine(a, x + 4, g - r, x - 34, g - 1, 2, p.dark);                          // trail
        FillArtRect(a, x - 4, g - 2 * r - 10, 18, 10, p.base);                                // cradle
        if (at || look == L_GUN_LIGHT) FillArtRect(a, x + 10, g - 2 * r - 14, 4, 18, p.base); // shield
        SideBarrel(a, x + 6, g - 2 * r - 6, len, heavy ? 4 : 3, rise, p, heavy || at);
        wheel(x + 4, r);
        // The men stand 12 pixels apart over the trail, with the middle one kneeling.
        for (int k = 0; k < 3; ++k)
            Soldier(a, x - 30 + k * 12, g, k == 1 ? KNEEL : STAND, NOTHING, f);
        break;
    }
    case L_MORTAR_LIGHT:
    case L_MORTAR_MEDIUM:
    case L_MORTAR_HEAVY: {
        int len = look == L_MORTAR_LIGHT ? 18 : look == L_MORTAR_MEDIUM ? 28 : 42;
        int thick = look == L_MORTAR_HEAVY ? 4 : 3;
        FillArtRect(a, x, g - 3, 14, 3, p.metal);
        // The tube goes two pixels across for three up. With length 28 it ends 18 to the right and
        // 28 above the base plate.
        DrawArtThickLine(a, x + 6, g - 3, x + 6 + len * 2 / 3, g - 3 - len, thick, p.metal);
        // Starts on the tube at three quarters of its height, where the tube has moved half its
        // length sideways. For length 28 that is 14 across and 21 up; keep both fractions in step
        // with the slope.
        DrawArtLine(a, x + 6 + len / 2, g - 3 - len * 3 / 4, x + 14 + len / 2, g, p.metal); // bipod
        if (look == L_MORTAR_HEAVY) wheel(x + 20, 6);
        Soldier(a, x - 8, g, KNEEL, NOTHING, f);
        Soldier(a, x + 30, g, STAND, NOTHING, f);
        break;
    }
    case L_AAGUN_LIGHT:
    case L_AAGUN_HEAVY: {
        bool heavy = look == L_AAGUN_HEAVY;
        FillArtRect(a, x - 10, g - 8, 40, 4, p.dark);
        FillArtRect(a, x, g - 22, 16, 14, p.base);
        // The heavy gun has one long barrel with a muzzle brake; the light one gets a second
        // barrel four rows lower instead.
        SideBarrel(a, x + 8, g - 18, heavy ? 50 : 36, heavy ? 3 : 2, heavy ? 34 : 28, p, heavy);
        if (!heavy) SideBarrel(a, x + 8, g - 14, 36, 2, 28, p, false);
        wheel(x + 2, 5);
        wheel(x + 22, 5);
        // g - 8 is the top of the platform, so this man kneels on it and not on the ground.
        Soldier(a, x + 2, g - 8, KNEEL, NOTHING, f);
        Soldier(a, x - 24, g, STAND, NOTHING, f);
        break;
    }
    case L_SAM_TOWED:
        FillArtRect(a, x - 10, g - 8, 40, 6, p.dark);
        FillArtRect(a, x + 2, g - 18, 12, 10, p.base);
        // Three parallel missiles, five rows apart, all pointing up to the front.
        for (int k = 0; k < 3; ++k)
            DrawArtThickLine(a, x - 6, g - 18 - k * 5, x + 40, g - 32 - k * 5, 2, ArtColour(220, 222, 216));
        wheel(x - 2, 5);
        wheel(x + 26, 5);
        Soldier(a, x - 30, g, STAND, GLASSES, f);
        break;
    case L_MRL_TOWED:
        DrawArtThickLine(a, x, g - 8, x - 30, g - 1, 2, p.dark);
        FillArtPolygon(a, {x - 4, g - 12, x + 40, g - 30, x + 42, g - 22, x - 2, g - 6}, p.dark);
        for (int k = 0; k < 3; ++k)
            DrawArtLine(a, x - 2, g - 11 + 2 * k, x + 40, g - 28 + 2 * k, p.metal);
        wheel(x + 8, 7);
        Soldier(a, x - 34, g, KNEEL, NOTHING, f);
        break;
    default:
        break;
    }
}

// ---- Men on foot ------------------------------------------------------------------------------

void FootPicture(ArtImage* a, int look, int scheme) {
    Figure f = FigureOf(scheme);
    // Two rows below the vehicles' ground line, which puts the men slightly nearer to the viewer.
    int g = kGround + 2;
    switch (look) {
    case L_MG_TEAM:
        Soldier(a, 70, g, PRONE, MG, f);
        Soldier(a, 94, g, PRONE, NOTHING, f);
        Soldier(a, 40, g, KNEEL, RIFLE, f);
        break;
    case L_AT_TEAM:
        Soldier(a, 62, g, KNEEL, TUBE, f);
        Soldier(a, 90, g, STAND, RIFLE, f);
        break;
    case L_MISSILE_TEAM: {
        int m = ArtColour(40, 40, 38);
        DrawArtLine(a, 78, g - 8, 72, g, m); // the launcher on its tripod
        DrawArtLine(a, 78, g - 8, 84, g, m);
        FillArtRect(a, 72, g - 12, 22, 4, ArtColour(90, 100, 70));
        FillArtRect(a, 70, g - 14, 6, 6, m);
        Soldier(a, 62, g, KNEEL, NOTHING, f);
        Soldier(a, 100, g, KNEEL, RIFLE, f);
        break;
    }
    case L_SAM_TEAM:
        Soldier(a, 70, g, STAND, SAM, f);
        Soldier(a, 94, g, KNEEL, GLASSES, f);
        break;
    case L_ENGINEERS:
        Soldier(a, 50, g, STAND, DETECTOR, f);
        Soldier(a, 80, g, KNEEL, NOTHING, f);
        FillArtRect(a, 86, g - 4, 8, 4, ArtColour(120, 84, 46)); // a charge being laid
        Soldier(a, 108, g, STAND, RIFLE, f);
        break;
    case L_SPECIAL_FORCES: {
        // A copy with darker colours, so the scheme's skin and metal stay. The false passed to
        // Soldier draws the helmet colour as a cap.
        Figure dark = f;
        dark.uniform = ArtColour(54, 60, 50);
        dark.helmet = ArtColour(30, 30, 30);
        for (int k = 0; k < 4; ++k)
            Soldier(a, 36 + k * 26, g - (k % 2), k % 2 ? KNEEL : STAND, RIFLE, dark, false);
        break;
    }
    case L_PARATROOPS: {
        int canopy = ArtColour(200, 204, 190), line = ArtColour(150, 150, 140);
        // Three men hang under canopies at x = 40, 78 and 116, the middle one eight rows lower;
        // two more have already landed.
        for (int k = 0; k < 3; ++k) {
            int cx = 40 + k * 38, cy = 14 + (k % 2) * 8;
            FillArtEllipse(a, cx, cy, 9, 4, canopy);
            DrawArtLine(a, cx - 8, cy + 1, cx, cy + 12, line);
            DrawArtLine(a, cx + 8, cy + 1, cx, cy + 12, line);
            FillArtRect(a, cx - 1, cy + 12, 2, 4, f.uniform);
        }
        Soldier(a, 60, g, STAND, RIFLE, f);
        Soldier(a, 90, g, KNEEL, RIFLE, f);
        break;
    }
    case L_MARINES:
        FillArtPolygon(a, {100, kGround - 10, 150, kGround - 10, 146, kGround - 2, 104, kGround - 2},
                       ArtColour(100, 104, 100));
        for (int k = 0; k < 3; ++k)
            Soldier(a, 30 + k * 22, g, STAND, RIFLE, f);
        break;
    case L_CREW: {
        Figure crew = f;
        crew.uniform = ArtColour(70, 74, 66);
        crew.helmet = ArtColour(44, 44, 40);
        for (int k = 0; k < 3; ++k)
            Soldier(a, 50 + k * 24, g, STAND, NOTHING, crew);
        break;
    }
    case L_SNIPER: {
        Soldier(a, 76, g, PRONE, LONG_RIFLE, f);
        Soldier(a, 104, g, PRONE, GLASSES, f);
        int grass = ArtColour(90, 110, 60);
        // Drawn after the men so that the blades partly hide them; x % 4 varies the height of the
        // blades.
        for (int x = 60; x < 120; x += 3)
            DrawArtLine(a, x, g - 1, x + 1, g - 6 - (x % 4), grass);
        break;
    }
    case L_OBSERVER:
        Soldier(a, 64, g, KNEEL, GLASSES, f);
        Soldier(a, 92, g, KNEEL, RADIO, f);
        break;
    case L_HQ:
        FillArtRect(a, 64, g - 10, 24, 2, ArtColour(120, 84, 46)); // the map table
        DrawArtLine(a, 66, g - 8, 66, g, ArtColour(80, 56, 30));
        DrawArtLine(a, 86, g - 8, 86, g, ArtColour(80, 56, 30));
        Soldier(a, 54, g, STAND, NOTHING, f);
        Soldier(a, 96, g, STAND, RADIO, f);
        Soldier(a, 118, g, STAND, RIFLE, f);
        break;
    case L_IRREGULARS: {
        const int cloth[3] = {ArtColour(140, 120, 90), ArtColour(100, 90, 80), ArtColour(160, 150, 130)};
        // Uniform and headgear take neighbouring entries of cloth, so no man wears a single colour
        // throughout. The fourth man repeats the first.
        for (int k = 0; k < 4; ++k) {
            Figure m = f;
            m.uniform = cloth[k % 3];
            m.helmet = cloth[(k + 1) % 3];
            Soldier(a, 34 + k * 26, g, k == 2 ? KNEEL : STAND, RIFLE, m, false);
        }
        break;
    }
    default:
        // Any look without its own case ends here as a plain squad of four riflemen.
        for (int k = 0; k < 4; ++k)
            Soldier(a, 34 + k * 26, g - (k % 2), k == 1 ? KNEEL : STAND, RIFLE, f);
        break;
    }
}

// ---- Boats ------------------------------------------------------------------------------------

void BoatPicture(ArtImage* a, int look, const Paint& p) {
    // Row 62, four rows below the water's edge at 58, so that hulls lie in the water with their
    // decks above it.
    int g = kGround - 4, x = 30;
    switch (look) {
    case L_LANDING_CRAFT:
    case L_BARGE: {
        int len = 100;
        // Both craft share this hull; only the landing craft gets the wheelhouse and the raised
        // bow ramp.
        SidePolygon(a, {x, g - 14, x + len, g - 14, x + len - 6, g + 2, x + 4, g + 2}, p);
        if (look == L_LANDING_CRAFT) {
            FillArtRect(a, x + 2, g - 28, 18, 14, p.dark);
            FillArtRect(a, x + 6, g - 26, 8, 4, p.glass);
            FillArtPolygon(
                a, {x + len - 2, g - 14, x + len + 6, g - 22, x + len + 8, g - 20, x + len + 1, g - 12},
                p.metal);
        }
        break;
    }
    case L_RAFT:
        FillArtEllipse(a, x + 50, g - 4, 26, 6, ArtColour(44, 44, 44));
        // No scheme reaches this function, so boat crews wear the uniform of scheme 0 in every
        // land.
        Soldier(a, x + 40, g - 6, KNEEL, NOTHING, FigureOf(0));
        Soldier(a, x + 60, g - 6, KNEEL, NOTHING, FigureOf(0));
        break;
    case L_DEMO:
        // The charge stands on kGround itself, not on the boats' waterline.
        FillArtRect(a, 66, kGround - 16, 26, 16, ArtColour(120, 84, 46));
        DrawArtRect(a, 66, kGround - 16, 26, 16, ArtColour(60, 40, 20));
        DrawArtLine(a, 92, kGround - 12, 116, kGround - 2, ArtColour(200, 40, 30));
        break;
    default: {
        // The patrol boat is 90 pixels long with a cabin and a gun; any other look becomes a
        // 64-pixel open boat with a motor and one man.
        int len = look == L_PATROL_BOAT ? 90 : 64;
        SidePolygon(
            a, {x, g - 12, x + len - 10, g - 12, x + len + 6, g - 18, x + len - 6, g + 1, x + 6, g + 1}, p);
        if (look == L_PATROL_BOAT) {
            FillArtRect(a, x + 30, g - 26, 18, 14, p.base);
            FillArtRect(a, x + 34, g - 24, 10, 4, p.glass);
            SideBarrel(a, x + len - 20, g - 16, 14, 2, 2, p, false);
        } else {
            FillArtRect(a, x - 6, g - 16, 6, 12, p.metal); // the outboard motor
            Soldier(a, x + 26, g - 10, KNEEL, RIFLE, FigureOf(0));
        }
        break;
    }
    }
}

} // namespace

// Paints the land first, then has the painter for this kind of look draw the subject on a
// transparent layer, rims that layer, and copies it over the land. Vehicles are found through
// FindVehicleLook, and the rest by ranges of look numbers, so the order of the look constants
// decides which painter runs.
ArtImage DrawLookPicture(int look, int scheme) {
    Paint p = SchemePaint(scheme);
    // The starting colour does not show, because Landscape covers every pixel.
    ArtImage a = MakeArtImage(kWidth, kHeight, 0);
    // The water range ends at L_BARGE, but the boat branch below runs on to L_DEMO, so a look
    // numbered between them is drawn by BoatPicture on dry land.
    bool water = look >= L_ASSAULT_BOAT && look <= L_BARGE;
    Landscape(&a, scheme, water);
    // The subject is drawn on a layer of its own, so that its camouflage stays on it and a dark
    // rim parts it from the ground behind (not round the raft and the charge, low on the ground).
    ArtImage subject = MakeArtImage(kWidth, kHeight, -1);
    bool rim = true;
    // Null means the look is not a vehicle, and the range tests follow.
    if (const VehicleLook* v = FindVehicleLook(look)) {
        int len = v->len * kScale;
        // The shadow goes on the land and not on the subject layer, otherwise it would get a rim
        // of its own.
        SideShadow(&a, SideLeft(*v), kGround, len);
        if (v->tracked)
            TrackedSide(&subject, *v, p);
        else
            WheeledSide(&subject, *v, p);
    } else if (look >= L_HELI_ATTACK && look <= L_COIN_PLANE) {
        DrawAirSide(&subject, look, p);
    } else if (look >= L_ASSAULT_BOAT && look <= L_DEMO) {
        BoatPicture(&subject, look, p);
        rim = look != L_RAFT && look != L_DEMO;
    } else if ((look >= L_GUN_LIGHT && look <= L_SAM_TOWED) || look == L_MRL_TOWED) {
        // L_MRL_TOWED is tested by name besides the range; without that it could fall through to
        // FootPicture.
        GunPicture(&subject, look, p, FigureOf(scheme));
    } else {
        FootPicture(&subject, look, scheme);
    }
    // Needs the finished subject with transparent pixels still around it, so it runs after all
    // drawing and before the copy.
    if (rim) AddRim(&subject, p.rim);
    // Negative pixels are transparent and let the land show through; colour 0 is a real colour and
    // is copied.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (int c = GetArtPixel(subject, x, y); c >= 0) PutArtPixel(&a, x, y, c);
    // The frame comes last, so that it stays unbroken where a barrel or hull reaches the edge.
    DrawArtRect(&a, 0, 0, kWidth, kHeight, ArtColour(24, 26, 22));
    return a;
}
