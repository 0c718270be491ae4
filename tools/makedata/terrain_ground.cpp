// Whole-hex ground of every look (grass, crops, earth, sand, snow, mud, water, paving, the map
// border) and the edge graphics with which one ground spills over the sides of its neighbour.
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrain_internal.h"
#include "palettedata.h"
#include "view/terrainedges.h"
#include <algorithm>
#include <cmath>

namespace {

enum Feature : int {
    kFeatNone,
    kFeatTufts,
    kFeatStones,
    kFeatRows,
    kFeatFurrows,
    kFeatStubble,
    kFeatPools,
    kFeatReeds,
    kFeatSnowPatches,
    kFeatCracks,
    kFeatRipples,
    kFeatBricks,
    kFeatCobbles,
    kFeatWaves,
    kFeatShallowWaves,
    kFeatBorder,
    kFeatPaddy,
    kFeatFlowers,
    kFeatScrub
};

struct LookDef {
    uint8_t light[3], dark[3];
    int feature;
    uint8_t accent[3]; // colour of the feature
    double amount;     // how much of the feature (0..1)
};

const LookDef kLooks[kLookCount] = {
    /* Grass */ {{126, 182, 82}, {58, 110, 46}, kFeatTufts, {44, 90, 38}, 0.5},
    /* Meadow */ {{140, 196, 88}, {70, 128, 52}, kFeatFlowers, {232, 222, 122}, 0.35},
    /* DryGrass */ {{182, 176, 100}, {110, 120, 64}, kFeatTufts, {96, 104, 58}, 0.45},
    /* Rough */ {{128, 150, 84}, {84, 96, 60}, kFeatStones, {172, 172, 172}, 0.6},
    /* Field */ {{150, 190, 80}, {96, 130, 56}, kFeatRows, {200, 190, 92}, 1.0},
    /* Wheat */ {{232, 212, 122}, {182, 150, 72}, kFeatRows, {206, 176, 90}, 1.0},
    /* Tilled */ {{150, 110, 74}, {100, 72, 48}, kFeatFurrows, {80, 58, 40}, 1.0},
    /* Stubble */ {{214, 200, 140}, {168, 150, 96}, kFeatStubble, {150, 128, 84}, 1.0},
    /* Paddy */ {{124, 176, 120}, {80, 130, 96}, kFeatPaddy, {150, 128, 92}, 1.0},
    /* Swamp */ {{92, 120, 70}, {50, 70, 44}, kFeatPools, {0, 0, 0}, 0.45},
    /* Marsh */ {{110, 140, 78}, {64, 92, 52}, kFeatReeds, {44, 84, 38}, 0.6},
    /* DriedSwamp */ {{150, 136, 96}, {104, 92, 66}, kFeatCracks, {84, 70, 50}, 0.6},
    /* WetGround */ {{100, 150, 90}, {62, 104, 70}, kFeatReeds, {50, 92, 60}, 0.4},
    /* Earth */ {{156, 122, 82}, {104, 78, 52}, kFeatStones, {186, 162, 114}, 0.3},
    /* DarkEarth */ {{130, 98, 66}, {82, 60, 40}, kFeatStones, {152, 138, 122}, 0.25},
    /* Mud */ {{120, 92, 62}, {74, 56, 40}, kFeatPools, {0, 0, 0}, 0.25},
    /* Sand */ {{232, 212, 162}, {196, 168, 116}, kFeatRipples, {186, 156, 106}, 0.6},
    /* Desert */ {{222, 198, 146}, {182, 150, 100}, kFeatStones, {150, 126, 96}, 0.25},
    /* RedDesert */ {{212, 150, 96}, {160, 100, 62}, kFeatRipples, {150, 90, 56}, 0.5},
    /* GravelDesert */ {{190, 178, 150}, {140, 128, 104}, kFeatStones, {104, 96, 90}, 0.6},
    /* DesertRough */ {{206, 178, 128}, {150, 122, 84}, kFeatStones, {104, 90, 80}, 0.9},
    /* RedRough */ {{196, 126, 78}, {140, 84, 52}, kFeatStones, {92, 62, 42}, 0.9},
    /* GreyRough */ {{156, 156, 142}, {100, 102, 94}, kFeatStones, {72, 72, 74}, 0.9},
    /* Snow */ {{236, 238, 240}, {190, 200, 214}, kFeatNone, {0, 0, 0}, 0.0},
    /* SnowRough */ {{230, 232, 236}, {180, 190, 204}, kFeatStones, {86, 86, 90}, 0.6},
    /* SnowField */ {{236, 238, 240}, {196, 204, 214}, kFeatFurrows, {178, 182, 190}, 0.6},
    /* LightSnow */ {{120, 160, 90}, {80, 116, 64}, kFeatSnowPatches, {232, 234, 238}, 0.5},
    /* FieldSnow */ {{204, 196, 150}, {150, 140, 96}, kFeatSnowPatches, {232, 234, 238}, 0.65},
    /* Ice */ {{214, 232, 240}, {160, 196, 220}, kFeatCracks, {128, 168, 200}, 0.5},
    /* Water */ {{0, 0, 0}, {0, 0, 0}, kFeatWaves, {0, 0, 0}, 1.0},
    /* OpenWater */ {{0, 0, 0}, {0, 0, 0}, kFeatWaves, {0, 0, 0}, 1.0},
    /* Shallow */ {{0, 0, 0}, {0, 0, 0}, kFeatShallowWaves, {0, 0, 0}, 1.0},
    /* FrozenShallow */ {{222, 236, 244}, {178, 206, 226}, kFeatCracks, {140, 178, 206}, 0.4},
    /* Border */ {{86, 86, 90}, {52, 54, 60}, kFeatBorder, {112, 112, 116}, 1.0},
    /* Brick */ {{182, 92, 62}, {122, 58, 42}, kFeatBricks, {92, 62, 42}, 1.0},
    /* Cobbles */ {{150, 150, 150}, {96, 96, 100}, kFeatCobbles, {62, 62, 66}, 1.0},
    /* Heath */ {{136, 132, 84}, {88, 84, 56}, kFeatScrub, {120, 80, 100}, 0.5},
    /* Savannah */ {{206, 186, 110}, {150, 140, 80}, kFeatScrub, {96, 110, 56}, 0.35},
    /* Dormant */ {{168, 160, 100}, {112, 110, 68}, kFeatTufts, {134, 120, 80}, 0.5},
    /* Scrub */ {{150, 160, 90}, {98, 110, 60}, kFeatScrub, {70, 96, 48}, 0.6},
    /* SoftSand */ {{236, 218, 168}, {204, 178, 126}, kFeatRipples, {196, 166, 116}, 0.9},
    /* Steppe */ {{176, 176, 104}, {120, 130, 72}, kFeatTufts, {150, 140, 88}, 0.5},
    /* YoungCrop */ {{112, 164, 70}, {62, 112, 48}, kFeatFurrows, {140, 110, 70}, 0.8},
};

// Ramps are cached per look and hill flag: eight shades light to dark.
ColourRamp gRamps[kLookCount][2];
ColourRamp gAccents[kLookCount][2];
bool gRampsBuilt[kLookCount][2];

void BuildRamps(int look, bool hill) {
    const LookDef& d = kLooks[look];
    int l[3], k[3], a[3];
    for (int i = 0; i < 3; i++) {
        // Higher ground is a little lighter and warmer, so hills read against the plain.
        l[i] = d.light[i];
        k[i] = d.dark[i];
        a[i] = d.accent[i];
        if (hill) {
            const int warm[3] = {16, 10, -6};
            l[i] = std::clamp(l[i] + 14 + warm[i], 0, 255);
            k[i] = std::clamp(k[i] + 18 + warm[i], 0, 255);
            a[i] = std::clamp(a[i] + 12 + warm[i], 0, 255);
        }
    }
    gRamps[look][hill] = MakeColourRamp(l[0], l[1], l[2], k[0], k[1], k[2], 8);
    if (look == kLookSnow || look == kLookSnowRough || look == kLookSnowField) {
        // The palette's few whites and pale greys, cool to warm, so snow stays white.
        const uint8_t snow[8] = {77, 39, 77, 38, 39, 38, 38, 76};
        ColourRamp& ramp = gRamps[look][hill];
        ramp.count = 8;
        for (int i = 0; i < 8; i++)
            ramp.entry[i] = snow[hill ? std::max(0, i - 1) : i];
    }
    gAccents[look][hill] = MakeColourRamp(a[0], a[1], a[2], a[0] * 3 / 4, a[1] * 3 / 4, a[2] * 3 / 4, 3);
    gRampsBuilt[look][hill] = true;
}

int ShallowEntry(double u, double v, double n) {
    int phase = (int)std::floor(u * 0.3 + v * 0.5 + n * 4.0);
    return PAL_SHALLOW + ((phase % 3) + 3) % 3;
}

// One ground pixel at cell pixel (x, y); u, v are the same in zoom-4 units. seed varies by
// variant so that neighbouring hexes differ.
int GroundPixel(int look, bool hill, int zoom, int x, int y, uint32_t seed) {
    const LookDef& d = kLooks[look];
    const ColourRamp& ramp = gRamps[look][hill];
    const ColourRamp& accent = gAccents[look][hill];
    const double scale = ZoomCellOf(zoom).scale;
    const double u = (x + 0.5) / scale + (seed % 97) * 11, v = (y + 0.5) / scale + (seed % 89) * 7;
    const double interior = HexInterior(zoom, x + 0.5, y + 0.5);
    const double coarse = 0.5 + (SmoothNoise(u * 0.5, v * 0.5, seed) - 0.5) * interior;
    const double fine = 0.5 + (SmoothNoise(u * 2.0, v * 2.0, seed + 1) - 0.5) * (0.4 + 0.6 * interior);
    const double speck = ArtHashUnit((uint32_t)(int)u, (uint32_t)(int)v, seed);
    // At the smallest zoom the ground is nearly flat, so the kinds stay apart by colour.
    const double detail = zoom == 0 ? 0.4 : 1.0;
    double shade =
        0.5 + (coarse - 0.5) * 0.55 * detail + (fine - 0.5) * 0.5 * detail + (speck - 0.5) * 0.3 * detail;
    if (hill) shade -= 0.05;
    int colour = RampEntry(ramp, shade);
    const bool small = zoom <= 1;
    switch (d.feature) {
    case kFeatTufts:
        if (speck > 1 - d.amount * 0.25 && !small)
            colour = RampEntry(ramp, 0.95);
        else if (speck < d.amount * 0.08)
            colour = RampEntry(ramp, 0.0);
        break;
    case kFeatFlowers:
        if (speck > 1 - d.amount * 0.06 && zoom >= 2)
            colour = RampEntry(accent, speck > 0.99 ? 0.9 : 0.0);
        else if (speck < 0.12)
            colour = RampEntry(ramp, 0.9);
        break;
    case kFeatScrub: {
        double bush = SmoothNoise(u * 1.3, v * 1.3, seed + 7);
        if (bush > 1 - d.amount * 0.45) colour = RampEntry(accent, (bush - 0.6) * 2 + speck * 0.3);
        break;
    }
    case kFeatStones: {
        uint32_t cellX = (uint32_t)(int)(u / 5), cellY = (uint32_t)(int)(v / 5);
        double pick = ArtHashUnit(cellX, cellY, seed + 3);
        if (pick < d.amount * 0.35) {
            double sx = cellX * 5 + 1.5 + ArtHashUnit(cellX, cellY, seed + 4) * 2;
            double sy = cellY * 5 + 1.5 + ArtHashUnit(cellX, cellY, seed + 5) * 2;
            double r = 0.9 + pick * 2.5;
            double dx = u - sx, dy = v - sy;
            if (dx * dx + dy * dy < r * r)
                colour = RampEntry(accent, dy < 0 ? 0.0 : 0.9);
            else if (dx * dx + (dy - 1.2) * (dy - 1.2) < r * r)
                colour = RampEntry(ramp, 1.0);
        }
        break;
    }
    case kFeatRows: {
        // Crop rows run one of three ways; alternate strips of crop and soil.
        const double dir[3][2] = {{1, 0}, {0.5, 0.866}, {0.5, -0.866}};
        int way = (int)(seed % 3);
        double s = u * dir[way][1] - v * dir[way][0];
        double period = 6.0;
        double p = s / period - std::floor(s / period);
        if (p < 0.35)
            colour = RampEntry(accent, 0.3 + fine * 0.6);
        else if (p < 0.5)
            colour = RampEntry(ramp, 0.85 + speck * 0.2);
        break;
    }
    case kFeatFurrows: {
        const double dir[3][2] = {{1, 0}, {0.5, 0.866}, {0.5, -0.866}};
        int way = (int)(seed % 3);
        double s = u * dir[way][1] - v * dir[way][0];
        double p = s / 4.0 - std::floor(s / 4.0);
        if (p < 0.3 * d.amount + 0.1) colour = RampEntry(accent, 0.2 + fine * 0.6);
        break;
    }
    case kFeatStubble: {
        double s = u * 0.5 - v * 0.866 + ((seed % 2) ? 2 * v : 0);
        double p = s / 5.0 - std::floor(s / 5.0);
        if (p < 0.25)
            colour = RampEntry(accent, 0.3 + speck * 0.5);
        else if (speck > 0.85 && !small)
            colour = RampEntry(ramp, 0.0);
        break;
    }
    case kFeatPaddy: {
        // Flooded plots in a grid of low dikes.
        double pu = u / 14 - std::floor(u / 14), pv = v / 12 - std::floor(v / 12);
        if (pu < 0.12 || pv < 0.12)
            colour = RampEntry(accent, 0.3 + speck * 0.4);
        else if (fine > 0.55)
            colour = ShallowEntry(u, v, fine);
        else if (speck > 0.7)
            colour = RampEntry(ramp, 0.8);
        break;
    }
    case kFeatPools: {
        double pool = SmoothNoise(u * 0.7, v * 0.7, seed + 9);
        if (pool > 1 - d.amount)
            colour = pool > 1 - d.amount * 0.55 ? CycledWaterEntry(zoom, x + 0.5, y + 0.5, fine)
                                                : ShallowEntry(u, v, fine);
        else if (look == kLookSwamp && speck > 0.8 && !small)
            colour = RampEntry(ramp, 0.95);
        break;
    }
    case kFeatReeds:
        if (speck > 1 - d.amount * 0.3 && !small)
            colour = RampEntry(accent, 0.4 + fine * 0.5);
        else if (SmoothNoise(u * 0.8, v * 0.8, seed + 11) > 0.82)
            colour = ShallowEntry(u, v, fine);
        break;
    case kFeatSnowPatches: {
        double snow = SmoothNoise(u * 0.9, v * 0.9, seed + 13) * 0.8 + fine * 0.2;
        if (snow > 1 - d.amount) colour = RampEntry(accent, (1 - snow) * 1.2);
        break;
    }
    case kFeatCracks: {
        double ridge = std::fabs(SmoothNoise(u * 0.8, v * 0.8, seed + 17) - 0.5);
        if (ridge < 0.03 * d.amount + 0.005 && !small) colour = RampEntry(accent, speck);
        break;
    }
    case kFeatRipples: {
        double warp = coarse * 8;
        double s = v + u * 0.3 + warp;
        double p = s / 5.0 - std::floor(s / 5.0);
        if (p < 0.18 * d.amount + 0.05) colour = RampEntry(accent, 0.2 + speck * 0.5);
        break;
    }
    case kFeatBricks: {
        double bu = u / 8, bv = v / 4;
        int row = (int)std::floor(bv);
        double pu = bu + (row % 2 ? 0.5 : 0.0);
        double fu = pu - std::floor(pu), fv = bv - row;
        if (fu < 0.12 || fv < 0.22)
            colour = RampEntry(accent, 0.4);
        else
            colour =
                RampEntry(ramp, 0.2 + ArtHashUnit((uint32_t)(int)std::floor(pu), (uint32_t)row, seed) * 0.6);
        break;
    }
    case kFeatCobbles: {
        double cu = u / 4.5, cv = v / 4.5;
        int row = (int)std::floor(cv);
        double pu = cu + (row % 2 ? 0.5 : 0.0);
        double fu = pu - std::floor(pu) - 0.5, fv = cv - row - 0.5;
        double r = fu * fu + fv * fv;
        if (r > 0.2)
            colour = RampEntry(accent, 0.5);
        else
            colour = RampEntry(
                ramp, 0.15 + r * 2 + ArtHashUnit((uint32_t)(int)std::floor(pu), (uint32_t)row, seed) * 0.4);
        break;
    }
    case kFeatWaves:
        colour = CycledWaterEntry(zoom, x + 0.5, y + 0.5, speck);
        break;
    case kFeatShallowWaves:
        colour = fine > 0.72 ? CycledWaterEntry(zoom, x + 0.5, y + 0.5, speck)
                             : ShallowEntry(u, v, coarse + fine * 0.5);
        break;
    case kFeatBorder: {
        // A dark frame of hatched stone that reads as the edge of the world at every zoom.
        double s = (u + v) / 6.0;
        double p = s - std::floor(s);
        colour = p < 0.25 ? RampEntry(accent, 0.3) : RampEntry(ramp, 0.4 + fine * 0.5);
        break;
    }
    default:
        break;
    }
    return colour;
}

void EnsureRamps(int look, bool hill) {
    if (!gRampsBuilt[look][hill]) BuildRamps(look, hill);
}

// Edge bands of each zoom level and arc: 1 where the neighbour's ground covers the hex.
std::vector<uint8_t> gEdgeBands[kZoomLevels][31];

const std::vector<uint8_t>& EdgeBand(int zoom, int arc) {
    std::vector<uint8_t>& band = gEdgeBands[zoom][arc];
    if (!band.empty()) return band;
    const ZoomCell& c = ZoomCellOf(zoom);
    const uint8_t* mask = HexMaskOf(zoom);
    band.assign((size_t)c.boxW * c.boxH, 0);
    const int sides = EdgeArcMask(arc);
    const double depth = std::max(1.6, c.colStep * 0.2);
    for (int y = 0; y < c.boxH; y++) {
        for (int x = 0; x < c.boxW; x++) {
            if (!mask[(size_t)y * c.boxW + x]) continue;
            const double px = x + 0.5, py = y + 0.5;
            const double wobble =
                (SmoothNoise(px / c.scale * 0.9, py / c.scale * 0.9, 41) - 0.5) * depth * 0.9;
            bool covered = false;
            for (int d = 0; d < 6 && !covered; d++) {
                if (!(sides & (1 << d))) continue;
                double distance, along;
                HexSideDistance(zoom, d, px, py, &distance, &along);
                // Where the arc ends the band thins out to nothing at the corner.
                double taper = 1.0;
                const bool before = sides & (1 << ((d + 5) % 6)), after = sides & (1 << ((d + 1) % 6));
                if (!before && along < 0.4) taper = std::max(0.0, along / 0.4);
                if (!after && along > 0.6) taper = std::min(taper, std::max(0.0, (1 - along) / 0.4));
                taper = std::sqrt(taper);
                if (distance < (depth + wobble) * taper) covered = true;
            }
            band[(size_t)y * c.boxW + x] = covered ? 1 : 0;
        }
    }
    return band;
}

// All edges of a ground share one texture, drawn once per look and zoom level.
ArtImage gEdgeTextures[kLookCount][2][kZoomLevels];

const ArtImage& EdgeTexture(int look, int zoom, bool hill) {
    ArtImage& source = gEdgeTextures[look][hill][zoom];
    if (source.width == 0) {
        const ZoomCell& c = ZoomCellOf(zoom);
        source = MakeTileImage(zoom);
        const uint32_t seed = ArtHash((uint32_t)look, 1000u, hill ? 7 : 3);
        for (int y = 0; y < c.boxH; y++)
            for (int x = 0; x < c.boxW; x++)
                PutArtPixel(&source, x, y, GroundPixel(look, hill, zoom, x, y, seed));
    }
    return source;
}

} // namespace

void PrepareGroundArt() {
    for (int look = 0; look < kLookCount; look++)
        for (int hill = 0; hill < 2; hill++) {
            EnsureRamps(look, hill);
            for (int zoom = 0; zoom < kZoomLevels; zoom++)
                EdgeTexture(look, zoom, hill);
        }
    for (int zoom = 0; zoom < kZoomLevels; zoom++)
        for (int arc = 0; arc < 31; arc++)
            EdgeBand(zoom, arc);
}

ArtImage DrawGroundVariant(int look, int zoom, int variant, bool hill) {
    EnsureRamps(look, hill);
    const ZoomCell& c = ZoomCellOf(zoom);
    const uint8_t* mask = HexMaskOf(zoom);
    ArtImage image = MakeTileImage(zoom);
    const uint32_t seed = ArtHash((uint32_t)look, (uint32_t)variant, hill ? 7 : 3);
    for (int y = 0; y < c.boxH; y++)
        for (int x = 0; x < c.boxW; x++)
            if (mask[(size_t)y * c.boxW + x])
                PutArtPixel(&image, x, y, GroundPixel(look, hill, zoom, x, y, seed));
    return image;
}

ArtImage DrawGroundEdge(int look, int zoom, int arc, bool hill) {
    EnsureRamps(look, hill);
    const ZoomCell& c = ZoomCellOf(zoom);
    const std::vector<uint8_t>& band = EdgeBand(zoom, arc);
    const uint8_t* mask = HexMaskOf(zoom);
    const ArtImage& source = EdgeTexture(look, zoom, hill);
    ArtImage image = MakeTileImage(zoom);
    const bool water = look == kLookWater || look == kLookOpenWater || look == kLookShallow;
    const int bank = PaletteNear(150, 122, 80);
    const int fringe = RampEntry(gRamps[look][hill], 0.9);
    for (int y = 0; y < c.boxH; y++) {
        for (int x = 0; x < c.boxW; x++) {
            const size_t at = (size_t)y * c.boxW + x;
            if (!band[at]) continue;
            // A pixel of the band next to uncovered ground is its rim: water gets a muddy bank
            // there, other grounds a darker fringe that shows where they end.
            bool rim = false;
            if (zoom >= 1) {
                const int nx[4] = {x + 1, x - 1, x, x}, ny[4] = {y, y, y + 1, y - 1};
                for (int k = 0; k < 4 && !rim; k++)
                    if (nx[k] >= 0 && ny[k] >= 0 && nx[k] < c.boxW && ny[k] < c.boxH) {
                        const size_t n = (size_t)ny[k] * c.boxW + nx[k];
                        rim = mask[n] && !band[n];
                    }
            }
            image.pixels[at] = rim ? (uint8_t)(water ? bank : fringe) : source.pixels[at];
            image.opaque[at] = 1;
        }
    }
    return image;
}
