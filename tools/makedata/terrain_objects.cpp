// Object pages of the map: trees and woods of every season, orchards, vineyards and coconut
// groves, single-hex houses, multi-hex buildings on their footprints, smoke and fire, and the
// map cursor. Objects are seen from above and lit from the upper left; the map view adds their
// shadows.
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrain_internal.h"
#include "mapgen/hexfixup.h"
#include "palettedata.h"
#include <algorithm>
#include <cmath>

namespace {

// Draws the map's objects into palette images, one per kind, zoom and frame. Trees go through
// PlaceCanopies and then DrawCanopy, while orchards and groves set their crowns on a grid and call
// DrawCanopy directly. Houses and buildings first collect a plan mask of 0 and 1, then take
// colours from HouseRoof and let DrawRoof turn the mask into a roof. Random choices come from
// hashes of the frame number, not from a running generator, so a repeated call gives the same
// picture. Lengths are mostly written for a column step of 52 pixels and scaled by s. In the
// colour ramps, low values are the lit end and high values the dark end.
struct Canopy {
    double x, y, r;
    int kind; // 0 broadleaf, 1 pine, 2 palm, 3 bare, 4 acacia
};

// A tree crown: a lumpy disc shaded from light (upper left) to dark, or the star of a pine,
// the fronds of a palm or the twigs of a bare tree.
void DrawCanopy(ArtImage* image, const Canopy& c, const ColourRamp& ramp, int snowColour, uint32_t seed) {
    // The ragged outlines can pass the nominal radius, for instance 0.8 + 0.35 = 1.15 radii for an
    // acacia at full noise, so the scanned square is wider than r.
    int reach = (int)std::ceil(c.r * 1.3) + 1;
    int cx = (int)std::floor(c.x), cy = (int)std::floor(c.y);
    for (int y = cy - reach; y <= cy + reach; y++) {
        for (int x = cx - reach; x <= cx + reach; x++) {
            double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
            double dist = std::hypot(dx, dy), angle = std::atan2(dy, dx);
            double edge = c.r;
            bool inside;
            // Despite its name this grows towards the shadow: with r = 7, the pixel at dx = dy =
            // -4.9 gets 0.5 - 9.8 / 19.6 = 0, the lit end, and the opposite one gets 1. The floor
            // of 1 keeps tiny crowns from swinging through the whole ramp between neighbouring
            // pixels.
            double light = 0.5 + (dx + dy) / (2.8 * std::max(c.r, 1.0));
            switch (c.kind) {
            case 1: // pine: eight points round a dark centre
                // The absolute cosine of four times the angle peaks eight times in a turn, which
                // moves the edge between 0.72 r and r. The seed only turns the star.
                edge = c.r * (0.72 + 0.28 * std::fabs(std::cos(angle * 4 + seed % 7)));
                inside = dist <= edge;
                light = 0.35 + dist / std::max(c.r, 1.0) * 0.5 + (dx + dy) / (4 * std::max(c.r, 1.0));
                break;
            case 2: { // palm: six fronds
                // The absolute sine has six zeros in a turn, and a frond lies round each. Its
                // angular limit falls from 0.85 at the centre to 0.35 at the rim, so gaps open
                // outwards, and the inner quarter of the radius is filled whatever the angle.
                double frond = std::fabs(std::sin(angle * 3 + seed % 5));
                inside = dist <= c.r && (frond < 0.35 + 0.5 * (1 - dist / c.r) || dist < c.r * 0.25);
                light = 0.2 + dist / std::max(c.r, 1.0) * 0.6;
                break;
            }
            case 3: { // bare tree: branches from the trunk through a thin crown of twigs
                // A factor of 3.5 gives seven branches, and because the absolute value repeats
                // every half turn of the sine they still join up where atan2 jumps from pi to -pi.
                // The distance term bends them into a slight spiral.
                double branch = std::fabs(std::sin(angle * 3.5 + seed % 3 + dist * 0.15));
                bool limb = branch < 0.18 + 0.25 * (1 - dist / std::max(c.r, 1.0));
                // Between limbs only every second pixel of a checkerboard can be a twig, and the
                // hash drops some of those, so the ground shows through the crown.
                inside = dist <= edge * 0.95 &&
                         (limb || dist < c.r * 0.18 || ((x + y) % 2 == 0 && ArtHashUnit(x, y, seed) > 0.35));
                // Limbs take the dark end of the ramp, from 0.75 up, so that they stand out from
                // the paler twigs.
                light =
                    limb ? 0.75 + ArtHashUnit(x, y, seed + 1) * 0.25 : 0.25 + dist / std::max(c.r, 1.0) * 0.4;
                break;
            }
            case 4: // acacia: flat, wide and ragged
                // The offset of 20 keeps the noise coordinate positive: the lowest angle, -pi,
                // gives about 1.15. The hash test below then punches scattered holes in the crown.
                edge = c.r * (0.8 + 0.35 * SmoothNoise(angle * 6 + 20, seed % 50, seed));
                inside = dist <= edge && ArtHashUnit(x, y, seed) > 0.12;
                break;
            default:
                edge = c.r * (0.82 + 0.3 * SmoothNoise(angle * 5 + 30, (double)(seed % 60), seed));
                inside = dist <= edge;
                break;
            }
            if (!inside) continue;
            light += (ArtHashUnit(x, y, seed + 2) - 0.5) * 0.35;
            int colour = RampEntry(ramp, light);
            // A negative snowColour means no snow. Otherwise it settles on the upper left part of
            // the crown, broken up by the hash so that the branches show between.
            if (snowColour >= 0 && dx + dy < -c.r * 0.2 && ArtHashUnit(x, y, seed + 3) > 0.35)
                colour = snowColour;
            PutArtPixel(image, x, y, colour);
        }
    }
}

// Crowns placed inside the hex, kept apart a little and drawn from the back row forwards.
std::vector<Canopy> PlaceCanopies(int zoom, int count, double radius, int kind, uint32_t seed,
                                  double spread) {
    const ZoomCell& cell = ZoomCellOf(zoom);
    double cx, cy;
    HexCentre(zoom, &cx, &cy);
    std::vector<Canopy> out;
    // Rejected positions use up tries, so a crowded hex may return fewer crowns than asked for;
    // the limit of 12 tries a crown makes sure that the loop ends.
    for (int tries = 0; tries < count * 12 && (int)out.size() < count; tries++) {
        // The square root spreads crowns evenly over the area: a hash of 0.25 lands at half the
        // spread, which encloses a quarter of the area. Without it they would bunch in the middle.
        double a = ArtHashUnit(seed, tries, 1) * 6.2832, d = std::sqrt(ArtHashUnit(seed, tries, 2)) * spread;
        double r = radius * (0.75 + 0.5 * ArtHashUnit(seed, tries, 3));
        double x = cx + std::cos(a) * d * cell.colStep * 0.5, y = cy + std::sin(a) * d * cell.rowStep * 0.55;
        bool crowded = false;
        // Crowns may overlap, but their centres stay at least 0.55 of the summed radii apart: two
        // of radius 8 need 8.8 pixels.
        for (const Canopy& o : out)
            if (std::hypot(o.x - x, o.y - y) < (o.r + r) * 0.55) crowded = true;
        if (!crowded) out.push_back({x, y, r, kind});
    }
    // The order of the result is the drawing order. Crowns lower in the image come last and cover
    // those behind them, so callers must keep it.
    std::sort(out.begin(), out.end(), [](const Canopy& a, const Canopy& b) { return a.y < b.y; });
    return out;
}

// Each ramp is given as its lit colour followed by its dark one. The variant matters only for
// autumn, which cycles through three tones, and for the default summer greens, which alternate
// between two.
ColourRamp TreeRamp(int look, int variant) {
    switch (look) {
    case kTreesWinter:
        return MakeColourRamp(150, 130, 110, 60, 50, 44, 6);
    case kTreesCold:
        return MakeColourRamp(160, 140, 110, 70, 58, 44, 6);
    case kTreesAutumn: {
        const int tones[3][6] = {
            {250, 190, 80, 150, 80, 30}, {230, 120, 60, 120, 50, 30}, {200, 190, 80, 90, 100, 40}};
        const int* t = tones[variant % 3];
        return MakeColourRamp(t[0], t[1], t[2], t[3], t[4], t[5], 6);
    }
    case kTreesDesert:
        return MakeColourRamp(150, 170, 80, 50, 80, 34, 6);
    default:
        return variant % 2 ? MakeColourRamp(130, 190, 80, 30, 76, 30, 6)
                           : MakeColourRamp(110, 170, 70, 26, 66, 30, 6);
    }
}

// Hip roof over a mask: the roof height is the distance from the eaves, so every facet slopes
// to its nearest wall and ridges form where facets meet, whatever the plan's shape.
void DrawRoof(ArtImage* image, const std::vector<uint8_t>& plan, const ColourRamp& roof, int eaves, int ridge,
              bool flat, uint32_t seed) {
    const int w = image->width, h = image->height;
    // City-block distance to the outside of the plan, found in two sweeps. The plan must have
    // exactly the image's width and height. The start value 1 << 20 is larger than any real
    // distance here, yet leaves room for the + 1 steps.
    std::vector<int> dist((size_t)w * h, 0);
    for (int i = 0; i < w * h; i++)
        dist[i] = plan[i] ? 1 << 20 : 0;
    // The first sweep carries distances from the left and from above, so a bar five pixels wide
    // reads 1 2 3 4 5 across. Plan pixels on the image border count as eaves, as if the outside
    // began there.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            int& d = dist[(size_t)y * w + x];
            if (!d) continue;
            int best = d;
            if (x > 0) best = std::min(best, dist[(size_t)y * w + x - 1] + 1);
            if (y > 0) best = std::min(best, dist[(size_t)(y - 1) * w + x] + 1);
            if (x == 0 || y == 0) best = 1;
            d = best;
        }
    // The second sweep runs backwards so that the right and lower neighbours are already final. It
    // lowers the same bar to 1 2 3 2 1, with the ridge in the middle.
    for (int y = h - 1; y >= 0; y--)
        for (int x = w - 1; x >= 0; x--) {
            int& d = dist[(size_t)y * w + x];
            if (!d) continue;
            int best = d;
            if (x < w - 1) best = std::min(best, dist[(size_t)y * w + x + 1] + 1);
            if (y < h - 1) best = std::min(best, dist[(size_t)(y + 1) * w + x] + 1);
            if (x == w - 1 || y == h - 1) best = 1;
            d = best;
        }
    // Reads outside the image return 0, the same as open ground, so the slope below can be taken
    // at the border without a special case.
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : dist[(size_t)y * w + x]; };
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            int d = at(x, y);
            if (!d) continue;
            int colour;
            if (d == 1) {
                colour = eaves;
            } else if (flat) {
                // The second ring is a pale rim just inside the eaves. The rest varies in blocks
                // of two by two pixels, because the hash takes halved coordinates.
                colour = d == 2 ? RampEntry(roof, 0.1)
                                : RampEntry(roof, 0.45 + ArtHashUnit(x / 2, y / 2, seed) * 0.2);
            } else {
                int gx = at(x + 1, y) - at(x - 1, y), gy = at(x, y + 1) - at(x, y - 1);
                // A level spot is a ridge only above height 2. A bar three pixels wide reads 1 2
                // 1, and its middle is shaded as ordinary roof instead of becoming a bright line
                // between two eaves.
                bool top = gx == 0 && gy == 0 && d > 2;
                // The facet faces away from the gradient; light comes from the upper left.
                double facing = (gx + gy) / 2.0;
                // One line in three is moved 0.12 along the ramp to suggest courses of tiles. With
                // an odd seed x joins the sum and the courses run diagonally; with an even seed
                // they stay level.
                double shade = 0.5 + facing * 0.45 + ((y + (seed & 1) * x) % 3 == 0 ? 0.12 : 0.0);
                colour = top ? ridge : RampEntry(roof, shade);
            }
            PutArtPixel(image, x, y, colour);
        }
    }
}

// Plan of a rectangle of length l and width b turned by angle, centred on (cx, cy).
void AddRectangle(std::vector<uint8_t>* plan, int w, int h, double cx, double cy, double l, double b,
                  double angle) {
    // Each pixel centre is turned back into the rectangle's own axes and compared with half its
    // length and breadth. Pixels are only ever set, so repeated calls build a union, which is how
    // wings join a house.
    const double ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double a = dx * ca + dy * sa, c = -dx * sa + dy * ca;
            if (std::fabs(a) <= l / 2 && std::fabs(c) <= b / 2) (*plan)[(size_t)y * w + x] = 1;
        }
}

// Colours for DrawRoof: eaves and ridge are single palette entries, and roof is the ramp for the
// surfaces between them.
struct RoofStyle {
    ColourRamp roof;
    int eaves, ridge;
    bool flat;
};

// The middleEast choice comes before stone, so stone has no effect there. The variant selects the
// colours by remainder and must not be negative, since it indexes the table of tones.
RoofStyle HouseRoof(bool stone, bool middleEast, int variant) {
    RoofStyle s;
    if (middleEast) {
        const int tones[3][3] = {{226, 212, 182}, {206, 190, 160}, {236, 230, 214}};
        const int* t = tones[variant % 3];
        // The lowest component in the table is 160, so taking off 50 cannot go below zero.
        s.roof = MakeColourRamp(t[0], t[1], t[2], t[0] - 50, t[1] - 50, t[2] - 50, 5);
        s.eaves = PaletteNear(120, 104, 84);
        // DrawRoof does not use the ridge colour on flat roofs, so this only gives the field a
        // value.
        s.ridge = s.eaves;
        s.flat = true;
    } else if (stone) {
        // Tiled or slate roofs.
        if (variant % 3 == 2)
            s.roof = MakeColourRamp(130, 134, 142, 70, 72, 80, 6);
        else
            s.roof = MakeColourRamp(214, 110, 72, 120, 52, 38, 6);
        s.eaves = PaletteNear(60, 40, 34);
        s.ridge = PaletteNear(240, 200, 170);
        s.flat = false;
    } else {
        // Shingle and plank roofs of wooden houses and barns.
        if (variant % 2)
            s.roof = MakeColourRamp(170, 128, 86, 96, 66, 44, 6);
        else
            s.roof = MakeColourRamp(150, 140, 120, 84, 76, 64, 6);
        s.eaves = PaletteNear(52, 40, 30);
        s.ridge = PaletteNear(200, 180, 150);
        s.flat = false;
    }
    return s;
}

} // namespace

// Frames from 81 on are pines in every look; below that the look decides the kind. The finished
// image is not clipped to the hex, so crowns near the edge may hang over it.
ArtImage DrawTreeFrame(int look, int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const double s = ZoomCellOf(zoom).colStep / 52.0;
    const uint32_t seed = ArtHash((uint32_t)look, (uint32_t)frame, 51);
    const bool pines = frame >= 81;
    int kind = pines ? 1 : look == kTreesWinter || look == kTreesCold ? 3 : 0;
    // Gives 4 to 9 crowns for a hash from 0 up to but not including 1; the rules below thin this
    // out for some frames.
    int count = 4 + (int)(ArtHashUnit(seed, 1, 1) * 6);
    double radius = 7.5 * s;
    if (look == kTreesDesert && !pines) {
        // Palms, thorn trees and dense jungle crowns.
        int group = frame % 3;
        // Desert frames cycle through palms, acacias and broadleaf crowns. Acacias stand sparsely,
        // with 9 crowns becoming 5, and the broadleaf ones are larger.
        kind = group == 0 ? 2 : group == 1 ? 4 : 0;
        if (group == 1) count = 2 + count / 3;
        if (group == 2) radius = 9.5 * s;
    }
    // This can apply on top of the acacia rule: desert frame 10 meets both, so 9 crowns become 5
    // and then 3.
    if (frame % 7 == 3) count = 2 + count / 3; // a few thin stands among the woods
    if (pines) radius = 6.0 * s;
    ColourRamp ramp = pines ? (look == kTreesWinter ? MakeColourRamp(70, 110, 70, 20, 50, 30, 6)
                                                    : MakeColourRamp(80, 130, 70, 20, 56, 30, 6))
                            : TreeRamp(look, frame);
    int snow = look == kTreesWinter ? PaletteNear(236, 238, 240) : -1;
    // At the smallest zoom fewer but relatively larger crowns keep the trees readable; full-size
    // counts would merge into a blot.
    if (zoom == 0) {
        count = std::max(2, count / 2);
        radius = std::max(radius, 1.8);
    }
    // The crown's x position is mixed into the seed so that trees of one frame get different
    // outlines, though they share a kind and a ramp.
    for (const Canopy& c : PlaceCanopies(zoom, count, std::max(radius, 1.2), kind, seed, 0.78))
        DrawCanopy(&image, c, ramp, snow, seed + (uint32_t)(c.x * 7));
    return image;
}

ArtImage DrawOrchardFrame(int look, int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const ZoomCell& cell = ZoomCellOf(zoom);
    const double s = cell.colStep / 52.0;
    const uint32_t seed = ArtHash((uint32_t)look, (uint32_t)frame, 61);
    const int kind = frame % 3; // 0 orchard, 1 vineyard, 2 coconut grove
    const double step = (kind == 1 ? 6.0 : 11.0) * s;
    // Rows lean about 30 degrees one way for frames 0 to 2, the other way for 3 to 5, and so on
    // alternately, so each planting comes in both directions.
    const double tilt = (frame / 3) % 2 ? 0.52 : -0.52;
    double cx, cy;
    HexCentre(zoom, &cx, &cy);
    ColourRamp ramp = look == kOrchardCold  ? MakeColourRamp(160, 140, 110, 80, 64, 50, 5)
                      : look == kOrchardDry ? MakeColourRamp(170, 176, 90, 80, 96, 44, 5)
                                            : MakeColourRamp(130, 196, 90, 40, 100, 40, 5);
    if (kind == 2) ramp = MakeColourRamp(150, 190, 90, 40, 90, 40, 5);
    if (kind == 1) {
        // Vine rows: dotted dark lines running across the hex.
        const double ca = std::cos(tilt), sa = std::sin(tilt);
        for (int y = 0; y < image.height; y++)
            for (int x = 0; x < image.width; x++) {
                double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
                double across = -dx * sa + dy * ca, along = dx * ca + dy * sa;
                // The position within a row, from 0 up to 1; floor keeps it so on the negative
                // side of the centre too. Keeping p below 0.35 leaves a vine line about 2 pixels
                // wide in a 6 pixel row, darkening across its width.
                double p = across / step - std::floor(across / step);
                if (p < 0.35 && std::fabs(along) < cell.colStep * 0.42 && ArtHashUnit(x, y, seed) > 0.2)
                    PutArtPixel(&image, x, y,
                                RampEntry(ramp, 0.3 + p * 2 + ArtHashUnit(x, y, seed + 1) * 0.3));
            }
    } else {
        const double ca = std::cos(tilt * 0.3), sa = std::sin(tilt * 0.3);
        for (int j = -4; j <= 4; j++)
            for (int i = -4; i <= 4; i++) {
                // Odd rows shift by half a step, and 0.86 of a step between rows makes nearly
                // equal triangles. For negative odd j the remainder is -1, which still counts as
                // true, so the pattern holds above the centre too.
                double ox = (i + (j % 2 ? 0.5 : 0.0)) * step, oy = j * step * 0.86;
                double x = cx + ox * ca - oy * sa, y = cy + ox * sa + oy * ca;
                // The grid is larger than the hex needs, and trees whose centres fall too far out
                // are dropped here. ClipImageToHex trims whatever still overhangs.
                if (std::fabs(x - cx) > cell.colStep * 0.38 || std::fabs(y - cy) > cell.rowStep * 0.45)
                    continue;
                Canopy c{x, y, std::max(1.0, (kind == 2 ? 5.0 : 3.8) * s),
                         kind == 2              ? 2
                         : look == kOrchardCold ? 3
                                                : 0};
                // With j between -4 and 4, i * 13 + j differs for every grid place, so no two
                // trees share a seed offset. Negative sums wrap round harmlessly in unsigned
                // arithmetic.
                DrawCanopy(&image, c, ramp, -1, seed + (uint32_t)(i * 13 + j));
            }
    }
    ClipImageToHex(&image, zoom);
    return image;
}

ArtImage DrawHouseFrame(bool middleEast, int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const ZoomCell& cell = ZoomCellOf(zoom);
    const double s = cell.colStep / 52.0;
    const bool stone = frame < 30;
    const uint32_t seed = ArtHash(middleEast ? 25 : 29, (uint32_t)frame, 71);
    double cx, cy;
    HexCentre(zoom, &cx, &cy);
    std::vector<uint8_t> plan((size_t)image.width * image.height, 0);
    // Zero is listed twice, so two of the four choices lie level and the others turn 60 degrees
    // either way. The small random turn added below, up to 0.1 radians, keeps houses from looking
    // ruled.
    const double angles[4] = {0.0, 1.0472, -1.0472, 0.0};
    const double angle = angles[seed % 4] + (ArtHashUnit(seed, 2, 2) - 0.5) * 0.2;
    double l = (stone ? 32 : 27) * s * (0.8 + 0.35 * ArtHashUnit(seed, 3, 3));
    double b = (stone ? 20 : 17) * s * (0.8 + 0.3 * ArtHashUnit(seed, 4, 4));
    AddRectangle(&plan, image.width, image.height, cx, cy, l, b, angle);
    // Many houses have a wing or a shed beside them.
    if (ArtHashUnit(seed, 5, 5) > 0.45) {
        // The wing's centre lies just outside the long wall, but its breadth reaches back inside.
        // With l = 32 and b = 20 it covers 4.8 to 19.2 across while the wall is at 10, so both
        // parts share one plan and DrawRoof joins their roofs.
        double ox = std::cos(angle) * l * 0.3 - std::sin(angle) * b * 0.6;
        double oy = std::sin(angle) * l * 0.3 + std::cos(angle) * b * 0.6;
        AddRectangle(&plan, image.width, image.height, cx + ox, cy + oy, b * 0.9, l * 0.45, angle);
    }
    if (middleEast && ArtHashUnit(seed, 6, 6) > 0.4) {
        // A walled courtyard: a thin wall round part of the plot.
        std::vector<uint8_t> yard((size_t)image.width * image.height, 0);
        AddRectangle(&yard, image.width, image.height, cx, cy, l * 1.45, b * 1.6, angle);
        int wall = PaletteNear(200, 184, 150);
        for (int y = 0; y < image.height; y++)
            for (int x = 0; x < image.width; x++) {
                size_t i = (size_t)y * image.width + x;
                // Pixels of the house are skipped, so the wall shows only where the yard reaches
                // beyond the plan and the roof drawn later does not cover it.
                if (!yard[i] || plan[i]) continue;
                // The image border is tested first, because the neighbour reads after it would
                // otherwise leave the array.
                bool border = x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1 ||
                              !yard[i - 1] || !yard[i + 1] || !yard[i - image.width] ||
                              !yard[i + image.width];
                if (border) PutArtPixel(&image, x, y, wall);
            }
    }
    RoofStyle roof = HouseRoof(stone, middleEast, frame);
    DrawRoof(&image, plan, roof.roof, roof.eaves, roof.ridge, roof.flat, seed);
    if (zoom >= 3 && !middleEast && stone && ArtHashUnit(seed, 7, 7) > 0.3) {
        // A chimney on the ridge.
        int chimney = PaletteNear(120, 60, 44);
        // Placed a fifth of the length along the house's axis from its centre. It must follow
        // DrawRoof, which would paint over it.
        FillArtRect(&image, (int)(cx + std::cos(angle) * l * 0.2), (int)(cy + std::sin(angle) * l * 0.2) - 1,
                    (int)std::max(2.0, 3 * s), (int)std::max(2.0, 3 * s), chimney);
    }
    ClipImageToHex(&image, zoom);
    return image;
}

ArtImage DrawBuildingFrame(bool stone, int zoom, int frame) {
    const ZoomCell& cell = ZoomCellOf(zoom);
    // Stone frames start nine rows into the footprint table, so stone frame 0 and timber frame 9
    // have the same plan. Rows outside 0 to 59 return an empty image below, before the table is
    // read.
    const int row = stone ? frame + 9 : frame;
    // Room for three rows of four hexes, the twelve cells of a footprint. Since a building spans
    // several hexes, the result is not clipped to one.
    const int width = 4 * cell.colStep + 1, height = 2 * cell.rowStep + cell.boxH;
    ArtImage image = MakeArtImage(width, height, -1);
    if (row < 0 || row >= 60) return image;
    // The plan is the union of the footprint's hexes, drawn in from the walls so that the
    // streets between buildings show.
    std::vector<uint8_t> plan((size_t)width * height, 0);
    const uint8_t* mask = HexMaskOf(zoom);
    for (int c = 0; c < 12; c++) {
        if (!gBuildingFootprint[row][c]) continue;
        int r = c / 4, k = c % 4;
        // The middle row is shifted left by the column step less the odd-row shift, so its first
        // hex starts at a negative x. The bounds test below cuts off the part outside the image.
        int ox = k * cell.colStep - (r == 1 ? cell.colStep - cell.oddShift : 0), oy = r * cell.rowStep;
        for (int y = 0; y < cell.boxH; y++)
            for (int x = 0; x < cell.boxW; x++) {
                int px = ox + x, py = oy + y;
                if (mask[(size_t)y * cell.boxW + x] && px >= 0 && py >= 0 && px < width && py < height)
                    plan[(size_t)py * width + px] = 1;
            }
    }
    // About 8 per cent of the column step, at least one pixel: a step of 52 gives 4. The hexes are
    // joined before this trimming; trimming them singly would cut a gap between hexes of one
    // building.
    const int margin = std::max(1, (int)std::lround(cell.colStep * 0.08));
    std::vector<uint8_t> inner = plan;
    for (int pass = 0; pass < margin; pass++) {
        // Each pass reads inner and writes to a copy. Clearing pixels in place would expose their
        // neighbours within the same pass and eat away far more than one ring.
        std::vector<uint8_t> next = inner;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                size_t i = (size_t)y * width + x;
                if (!inner[i]) continue;
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1 || !inner[i - 1] || !inner[i + 1] ||
                    !inner[i - width] || !inner[i + width])
                    next[i] = 0;
            }
        inner.swap(next);
    }
    const uint32_t seed = ArtHash(stone ? 27 : 26, (uint32_t)frame, 81);
    RoofStyle roof = HouseRoof(stone, false, frame);
    // HouseRoof gives no flat roof for these arguments, so the choice is made here and passed on
    // instead of roof.flat. Stone frames thus cycle through flat grey, tiled and slate roofs.
    bool flat = stone && frame % 3 == 0;
    if (flat) roof.roof = MakeColourRamp(170, 170, 166, 110, 110, 112, 6);
    DrawRoof(&image, inner, roof.roof, roof.eaves, roof.ridge, flat, seed);
    if (flat && zoom >= 2) {
        // Roof lights and plant on flat roofs.
        for (int k = 0; k < 12; k++) {
            int x = (int)(ArtHashUnit(seed, k, 1) * width), y = (int)(ArtHashUnit(seed, k, 2) * height);
            int size = std::max(2, (int)(cell.colStep * 0.08));
            bool fits = true;
            // The whole square plus two pixels on every side must lie on the roof, which keeps the
            // eaves and the pale rim intact. A place that fails is not tried again, so a small
            // roof may get few fittings or none.
            for (int yy = y - 2; yy < y + size + 2 && fits; yy++)
                for (int xx = x - 2; xx < x + size + 2 && fits; xx++)
                    if (xx < 0 || yy < 0 || xx >= width || yy >= height || !inner[(size_t)yy * width + xx])
                        fits = false;
            if (fits)
                FillArtRect(&image, x, y, size, size,
                            k % 2 ? PaletteNear(86, 86, 90) : PaletteNear(142, 186, 255));
        }
    }
    return image;
}

ArtImage DrawSmokeFrame(int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const ZoomCell& cell = ZoomCellOf(zoom);
    const double s = cell.colStep / 52.0;
    const uint32_t seed = ArtHash(32, (uint32_t)frame, 91);
    double cx, cy;
    HexCentre(zoom, &cx, &cy);
    if (frame < 20) {
        // Smoke: thick clouds almost solid, light smoke a thin dithered haze.
        const double density = frame < 5 ? 0.95 : frame < 15 ? 0.75 : 0.45;
        ColourRamp grey = frame < 5 ? MakeColourRamp(200, 200, 200, 90, 90, 94, 6)
                                    : MakeColourRamp(220, 220, 220, 130, 130, 134, 6);
        int puffs = frame < 5 ? 9 : frame < 15 ? 7 : 5;
        for (int k = 0; k < puffs; k++) {
            // The distance is used without a square root, so puffs gather towards the middle of
            // the hex and thin out at its edge.
            double a = ArtHashUnit(seed, k, 1) * 6.2832, d = ArtHashUnit(seed, k, 2) * 0.7;
            double px = cx + std::cos(a) * d * cell.colStep * 0.5,
                   py = cy + std::sin(a) * d * cell.rowStep * 0.5;
            double r = (9 + ArtHashUnit(seed, k, 3) * 7) * s;
            int reach = (int)std::ceil(r);
            for (int y = (int)py - reach; y <= (int)py + reach; y++)
                for (int x = (int)px - reach; x <= (int)px + reach; x++) {
                    double dx = x + 0.5 - px, dy = y + 0.5 - py, q = std::hypot(dx, dy) / std::max(r, 1.0);
                    if (q > 1) continue;
                    // The share of pixels kept falls from the puff's centre to its rim: thick
                    // smoke goes from 1.045, which is solid, to 0.475, and light smoke from 0.495
                    // to 0.225.
                    double keep = density * (1.1 - q * q * 0.6);
                    bool dither = ((x + y) & 1) == 0;
                    // Thick smoke also keeps every second pixel in a checkerboard, whatever the
                    // hash says, so its rims never break up into loose specks.
                    if (ArtHashUnit(x, y, seed) > keep && !(density > 0.9 && dither)) continue;
                    PutArtPixel(&image, x, y,
                                RampEntry(grey, 0.2 + (dx + dy) / (3 * std::max(r, 1.0)) + q * 0.3));
                }
        }
    } else {
        // Fire: tongues of flame in the cycled fire colours over a glowing base, smoke above.
        const int flames = 3 + (frame % 4);
        for (int k = 0; k < flames; k++) {
            double px = cx + (ArtHashUnit(seed, k, 1) - 0.5) * cell.colStep * 0.6;
            double py = cy + (ArtHashUnit(seed, k, 2) - 0.3) * cell.rowStep * 0.4;
            double hgt = (12 + ArtHashUnit(seed, k, 3) * 10) * s, wid = (4 + ArtHashUnit(seed, k, 4) * 3) * s;
            for (int y = (int)(py - hgt) - 1; y <= (int)(py + wid) + 1; y++)
                for (int x = (int)(px - wid) - 1; x <= (int)(px + wid) + 1; x++) {
                    double dx = (x + 0.5 - px) / std::max(wid, 0.8), dy = (y + 0.5 - py);
                    // Height up the flame: 0 at the base and below it, 1 at the tip. Above the
                    // base the half width shrinks evenly to a point; below it follows a rounded
                    // bowl. The lower limits on the divisors guard against tiny sizes at small
                    // zooms.
                    double t = dy < 0 ? -dy / std::max(hgt, 1.0) : 0;
                    double halfWidth =
                        dy > 0 ? std::sqrt(std::max(0.0, 1 - dy * dy / std::max(wid * wid, 0.6))) : (1 - t);
                    if (t > 1 || std::fabs(dx) > halfWidth) continue;
                    // Colours move on through the fire entries with height and towards the sides.
                    // At t = 0.8 and dx = 0.1 the sum is 4.2 before the random part; the clamp
                    // below keeps the result within six entries.
                    int phase = (int)(t * 5 + std::fabs(dx) * 2 + ArtHashUnit(x, y, seed) * 1.5);
                    int colour = PAL_FIRE_FIRST + std::clamp(phase, 0, 5);
                    if (dy > 0) colour = PAL_GLOW + (int)(ArtHashUnit(x, y, seed + 1) * 5);
                    PutArtPixel(&image, x, y, colour);
                }
        }
        if (zoom >= 2) {
            int smoke = PaletteNear(70, 70, 74);
            for (int k = 0; k < 30; k++) {
                int x = (int)(cx + (ArtHashUnit(seed, k, 7) - 0.5) * cell.colStep * 0.5);
                int y = (int)(cy - cell.rowStep * 0.3 - ArtHashUnit(seed, k, 8) * cell.rowStep * 0.4);
                // Only transparent pixels take smoke. The flames must therefore be drawn first,
                // and stay unbroken where the two overlap.
                if (GetArtPixel(image, x, y) < 0) PutArtPixel(&image, x, y, smoke);
            }
        }
    }
    ClipImageToHex(&image, zoom);
    return image;
}

ArtImage DrawCursorFrame(int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    // The map view draws the cursor with its hot spot at the cell's centre offset, so that puts
    // the outline on the cell.
    image.hotX = ZoomCellOf(zoom).centreX;
    image.hotY = ZoomCellOf(zoom).centreY;
    const uint8_t* mask = HexMaskOf(zoom);
    const ZoomCell& cell = ZoomCellOf(zoom);
    // From zoom 3 the outline is two highlighted pixels with a black one inside it; below that it
    // is one of each. Deeper pixels stay transparent, except in frame 0, which fills the whole hex
    // with black.
    const int thickness = zoom >= 3 ? 2 : 1;
    for (int y = 0; y < cell.boxH; y++)
        for (int x = 0; x < cell.boxW; x++) {
            if (!mask[(size_t)y * cell.boxW + x]) continue;
            if (frame == 0) {
                PutArtPixel(&image, x, y, PAL_BLACK);
                continue;
            }
            // Distance in pixels to the outside of the hex decides the ring.
            int ring = 99;
            // Looks outwards in eight directions, one step further each time, and stops at the
            // first distance that leaves the mask or its box. A ring still at 99 means the pixel
            // lies deeper than the outline.
            for (int r = 1; r <= thickness + 1 && ring == 99; r++)
                for (int k = 0; k < 8; k++) {
                    const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
                    int nx = x + dx[k] * r, ny = y + dy[k] * r;
                    if (nx < 0 || ny < 0 || nx >= cell.boxW || ny >= cell.boxH ||
                        !mask[(size_t)ny * cell.boxW + nx]) {
                        ring = r;
                        break;
                    }
                }
            if (ring <= thickness)
                PutArtPixel(&image, x, y, PAL_HIGHLIGHT);
            else if (ring == thickness + 1)
                PutArtPixel(&image, x, y, PAL_BLACK);
        }
    return image;
}
