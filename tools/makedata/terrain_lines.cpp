// Line pieces: streams, frozen streams, hedgerows and trench lines (23 pieces), stream mouths,
// and the 41 road, railway and tramline pieces with their bridges and broken bridges. Each
// piece runs from the middle of every side it joins, so the pieces of neighbouring hexes meet.
// The art touches some eighty million pixels; the loops are optimised even in debug builds so
// that the data folder still generates in seconds.
#pragma GCC optimize("O2")
#include "terrain_internal.h"
#include "palettedata.h"
#include "mapgen/linepieces.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include <algorithm>
#include <cmath>

namespace {

enum : int { E = 1, SE = 2, SW = 4, W = 8, NW = 16, NE = 32 };
constexpr int kFirstRoadCode = 936;

// Road frames 0..51 by what they show. Frames not listed hold nothing.
enum RoadShape : int {
    kRoadNone,
    kRoadLine,
    kRoadColumn,
    kRoadBridge,
    kRoadColumnBridge,
    kRoadBroken,
    kRoadBrokenColumn,
    kRoadPaired
};
struct RoadFrame {
    int shape;
    int joins;
};

// What a frame of the first half of a road page shows. The directions come from the map code's
// piece table, so each graphic joins exactly the sides its piece code joins; the broken bridges
// lie 6 frames (8 for the column bridges) after the bridges they replace.
RoadFrame RoadFrameOf(int frame) {
    const int bridges[3] = {38, 39, 40}, columnBridges[2] = {42, 43}, columns[2] = {18, 19};
    for (int f : bridges) {
        if (frame == f) return {kRoadBridge, RoadPieceJoins(kFirstRoadCode + f)};
        if (frame == f + 6) return {kRoadBroken, RoadPieceJoins(kFirstRoadCode + f)};
    }
    for (int f : columnBridges) {
        if (frame == f) return {kRoadColumnBridge, RoadPieceJoins(kFirstRoadCode + f)};
        if (frame == f + 8) return {kRoadBrokenColumn, RoadPieceJoins(kFirstRoadCode + f)};
    }
    for (int f : columns)
        if (frame == f) return {kRoadColumn, RoadPieceJoins(kFirstRoadCode + f)};
    if (frame == 47 || frame == 48) return {kRoadPaired, RoadPieceJoins(kFirstRoadCode + frame)};
    const int joins = RoadPieceJoins(kFirstRoadCode + frame);
    return {joins ? kRoadLine : kRoadNone, joins};
}

struct PieceGeometry {
    double cx, cy, mx[6], my[6];
};

PieceGeometry GeometryOf(int zoom) {
    PieceGeometry g;
    HexCentre(zoom, &g.cx, &g.cy);
    for (int d = 0; d < 6; d++)
        HexSideMidpoint(zoom, d, &g.mx[d], &g.my[d]);
    return g;
}

// The paths of a piece: two joins make one curve through the centre, more joins meet there.
std::vector<StrokePath> PiecePaths(int zoom, int joins, bool column) {
    PieceGeometry g = GeometryOf(zoom);
    std::vector<int> dirs;
    for (int d = 0; d < 6; d++)
        if (joins & (1 << d)) dirs.push_back(d);
    std::vector<StrokePath> paths;
    if (column && dirs.size() == 2) {
        paths.push_back(StraightPath(g.mx[dirs[0]], g.my[dirs[0]], g.mx[dirs[1]], g.my[dirs[1]]));
    } else if (dirs.size() == 2) {
        paths.push_back(CurvePath(g.mx[dirs[0]], g.my[dirs[0]], g.cx, g.cy, g.mx[dirs[1]], g.my[dirs[1]]));
    } else {
        for (int d : dirs)
            paths.push_back(StraightPath(g.mx[d], g.my[d], g.cx, g.cy));
    }
    return paths;
}

void StampAll(ArtImage* image, const std::vector<StrokePath>& paths, double radius, int colour) {
    for (const StrokePath& p : paths)
        StampPath(image, p, radius, colour);
}

// A line piece is a tile of the zoom level: its broad texture fades out at the hex sides, where
// it meets the piece of the next hex.
void StampAllTextured(ArtImage* image, int zoom, const std::vector<StrokePath>& paths, double radius,
                      const ColourRamp& ramp, double lightT, double darkT, uint32_t seed, double grain) {
    for (const StrokePath& p : paths)
        StampPathTextured(image, p, radius, ramp, lightT, darkT, seed, grain, zoom);
}

// Marks drawn across a path at regular spacing (sleepers, planks, trench traverses).
void StampAcross(ArtImage* image, const StrokePath& path, double spacing, double halfLength, int colour,
                 double offset = 0) {
    double run = offset;
    for (size_t i = 1; i < path.x.size(); i++) {
        double dx = path.x[i] - path.x[i - 1], dy = path.y[i] - path.y[i - 1];
        double step = std::hypot(dx, dy);
        run += step;
        if (run < spacing || step <= 0) continue;
        run -= spacing;
        double nx = -dy / step, ny = dx / step;
        DrawArtLine(image, (int)std::floor(path.x[i] + nx * halfLength),
                    (int)std::floor(path.y[i] + ny * halfLength),
                    (int)std::floor(path.x[i] - nx * halfLength),
                    (int)std::floor(path.y[i] - ny * halfLength), colour);
    }
}

// A path moved sideways by offset (rails either side of the track's middle).
StrokePath OffsetPath(const StrokePath& path, double offset) {
    StrokePath out;
    for (size_t i = 0; i < path.x.size(); i++) {
        size_t a = i == 0 ? 0 : i - 1, b = std::min(i + 1, path.x.size() - 1);
        double dx = path.x[b] - path.x[a], dy = path.y[b] - path.y[a], len = std::hypot(dx, dy);
        if (len <= 0) len = 1;
        out.x.push_back(path.x[i] - dy / len * offset);
        out.y.push_back(path.y[i] + dx / len * offset);
    }
    return out;
}

void StampWater(ArtImage* image, int zoom, const std::vector<StrokePath>& paths, double radius) {
    // Stamp in one water entry, then spread the cycled entries by position.
    for (const StrokePath& p : paths)
        StampPath(image, p, radius, PAL_WATER);
    for (int y = 0; y < image->height; y++)
        for (int x = 0; x < image->width; x++)
            if (GetArtPixel(*image, x, y) == PAL_WATER)
                PutArtPixel(image, x, y, CycledWaterEntry(zoom, x + 0.5, y + 0.5, ArtHashUnit(x, y, 7)));
}

// A bushy line: round shrubs a little under a radius apart along the path, lit from the upper
// left. They are drawn from the upper left to the lower right, so each shows its lit side over
// the shadowed side of the one before it; drawn in path order, each would cover the lit side of
// the one before and the hedge would read as one dark band.
void StampHedge(ArtImage* image, const std::vector<StrokePath>& paths, double radius, const ColourRamp& ramp,
                int snowColour, uint32_t seed) {
    struct Shrub {
        double x, y, r;
    };
    std::vector<Shrub> shrubs;
    const double spacing = std::max(1.0, radius * 0.8);
    for (const StrokePath& p : paths) {
        double run = spacing;
        for (size_t i = 0; i < p.x.size(); i++) {
            if (i > 0) run += std::hypot(p.x[i] - p.x[i - 1], p.y[i] - p.y[i - 1]);
            if (run < spacing && i + 1 < p.x.size()) continue;
            run = 0;
            const double r =
                radius * (0.75 + 0.4 * ArtHashUnit((uint32_t)(p.x[i] * 8), (uint32_t)(p.y[i] * 8), seed + 5));
            shrubs.push_back({p.x[i], p.y[i], r});
        }
    }
    std::stable_sort(shrubs.begin(), shrubs.end(),
                     [](const Shrub& a, const Shrub& b) { return a.x + a.y < b.x + b.y; });
    for (const Shrub& b : shrubs) {
        const int reach = (int)std::ceil(b.r);
        const int cx = (int)std::floor(b.x), cy = (int)std::floor(b.y);
        for (int y = cy - reach; y <= cy + reach; y++)
            for (int x = cx - reach; x <= cx + reach; x++) {
                double dx = x + 0.5 - b.x, dy = y + 0.5 - b.y;
                double q = dx * dx + dy * dy;
                if (q > b.r * b.r) continue;
                double light = (dx + dy) / (2.4 * b.r) + 0.45 + (ArtHashUnit(x, y, seed) - 0.5) * 0.3;
                int colour = RampEntry(ramp, light);
                if (snowColour >= 0 && dy < -b.r * 0.3 && ArtHashUnit(x, y, seed + 1) > 0.4)
                    colour = snowColour;
                PutArtPixel(image, x, y, colour);
            }
    }
}

} // namespace

int WaterFrameJoins(int frame) {
    // The piece codes start at 133; find the one whose tile shows this frame.
    for (int code = 133; code <= 168; code++)
        if (WaterPieceJoins(code) && StreamTileId((int16_t)code) % kTilesPerPage == frame)
            return WaterPieceJoins(code);
    return 0;
}

ArtImage DrawWaterPiece(int look, int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const ZoomCell& c = ZoomCellOf(zoom);
    const double s = c.colStep / 52.0;
    std::vector<StrokePath> paths = PiecePaths(zoom, WaterFrameJoins(frame), false);
    switch (look) {
    case kLineStream: {
        ColourRamp bank = MakeColourRamp(132, 112, 70, 70, 96, 46, 6);
        StampAllTextured(&image, zoom, paths, std::max(1.3, 8.0 * s), bank, 0.0, 1.0, 71, 1.0);
        StampWater(&image, zoom, paths, std::max(0.8, 5.5 * s));
        break;
    }
    case kLineFrozenStream: {
        ColourRamp bank = MakeColourRamp(236, 238, 240, 190, 200, 214, 4);
        ColourRamp ice = MakeColourRamp(200, 226, 240, 140, 180, 212, 5);
        StampAllTextured(&image, zoom, paths, std::max(1.3, 8.0 * s), bank, 0.0, 1.0, 73, 1.0);
        StampAllTextured(&image, zoom, paths, std::max(0.8, 5.5 * s), ice, 0.0, 1.0, 74, 0.6);
        break;
    }
    case kLineHedge:
    case kLineHedgeWinter: {
        const bool winter = look == kLineHedgeWinter;
        ColourRamp ramp = winter ? MakeColourRamp(150, 120, 90, 70, 52, 40, 6)
                                 : MakeColourRamp(100, 160, 70, 30, 70, 30, 6);
        StampHedge(&image, paths, std::max(1.0, 5.0 * s), ramp, winter ? PaletteNear(236, 238, 240) : -1, 77);
        break;
    }
    default: {
        // Trench: a zig-zag cut (fire bays and traverses) in a strip of thrown-up earth.
        ColourRamp parapet = look == kLineTrenchWinter   ? MakeColourRamp(236, 238, 240, 180, 190, 204, 4)
                             : look == kLineTrenchDesert ? MakeColourRamp(222, 196, 140, 170, 140, 96, 4)
                                                         : MakeColourRamp(160, 126, 84, 104, 78, 52, 4);
        StampAllTextured(&image, zoom, paths, std::max(1.2, 6.5 * s), parapet, 0.0, 1.0, 79, 1.0);
        const int cut = PaletteNear(52, 40, 30);
        const double bay = std::max(2.0, 7.0 * s), swing = zoom >= 2 ? 2.5 * s : 0.0;
        for (const StrokePath& p : paths) {
            // Bays swing from one side to the other, with short straight traverses between.
            const StrokePath left = OffsetPath(p, swing), right = OffsetPath(p, -swing);
            StrokePath zigzag;
            double run = 0;
            for (size_t i = 0; i < p.x.size(); i++) {
                if (i > 0) run += std::hypot(p.x[i] - p.x[i - 1], p.y[i] - p.y[i - 1]);
                const double t = std::clamp(0.5 + 1.5 * std::sin(run / bay * 3.1416), 0.0, 1.0);
                zigzag.x.push_back(left.x[i] * t + right.x[i] * (1 - t));
                zigzag.y.push_back(left.y[i] * t + right.y[i] * (1 - t));
            }
            StampPath(&image, zigzag, std::max(0.6, 1.8 * s), cut);
        }
        break;
    }
    }
    ClipImageToHex(&image, zoom);
    return image;
}

ArtImage DrawStreamMouth(bool frozen, int zoom, int frame) {
    ArtImage image = DrawGroundVariant(frozen ? kLookFrozenShallow : kLookShallow, zoom, frame, false);
    const double s = ZoomCellOf(zoom).colStep / 52.0;
    std::vector<StrokePath> paths = PiecePaths(zoom, WaterFrameJoins(frame), false);
    if (frozen) {
        ColourRamp ice = MakeColourRamp(200, 226, 240, 140, 180, 212, 5);
        StampAllTextured(&image, zoom, paths, std::max(0.8, 5.5 * s), ice, 0.3, 1.0, 74, 0.6);
    } else {
        StampWater(&image, zoom, paths, std::max(0.8, 6.0 * s));
    }
    ClipImageToHex(&image, zoom);
    return image;
}

ArtImage DrawRoadFrame(bool rail, int zoom, int frame) {
    ArtImage image = MakeTileImage(zoom);
    const bool second = frame >= 52;
    const RoadFrame f = RoadFrameOf(frame % 52);
    if (f.shape == kRoadNone) return MakeArtImage(1, 1, -1);
    const double s = ZoomCellOf(zoom).colStep / 52.0;
    const bool column =
        f.shape == kRoadColumn || f.shape == kRoadColumnBridge || f.shape == kRoadBrokenColumn;
    std::vector<StrokePath> paths;
    if (f.shape == kRoadPaired) {
        // The second graphic of a four-way crossing: a straight road with a bend beside it.
        paths = PiecePaths(zoom, E | W, false);
        std::vector<StrokePath> bend = PiecePaths(zoom, f.joins & ~(E | W), false);
        paths.insert(paths.end(), bend.begin(), bend.end());
    } else {
        paths = PiecePaths(zoom, f.joins, column);
    }
    const bool bridge = f.shape == kRoadBridge || f.shape == kRoadColumnBridge || f.shape == kRoadBroken ||
                        f.shape == kRoadBrokenColumn;
    if (bridge) {
        // Deck with railings; stone or steel for the second kind and railways, timber otherwise.
        const bool stone = second || rail;
        ColourRamp deck = stone ? MakeColourRamp(176, 176, 170, 110, 110, 112, 5)
                                : MakeColourRamp(170, 122, 74, 104, 72, 46, 5);
        const double half = std::max(1.2, 8.0 * s);
        StampAll(&image, paths, half, PaletteNear(58, 52, 46));
        StampAllTextured(&image, zoom, paths, half - std::max(0.6, 1.4 * s), deck, 0.1, 0.8, 83, 1.2);
        if (!stone && zoom >= 2)
            for (const StrokePath& p : paths)
                StampAcross(&image, p, 3.0 * s, half - 1.4 * s, RampEntry(deck, 0.95));
        if (rail) {
            for (const StrokePath& p : paths) {
                StampAcross(&image, p, std::max(2.0, 4.0 * s), 3.6 * s, PaletteNear(92, 62, 42));
                StampPath(&image, OffsetPath(p, 2.2 * s), std::max(0.4, 0.7 * s), PaletteNear(172, 172, 172));
                StampPath(&image, OffsetPath(p, -2.2 * s), std::max(0.4, 0.7 * s),
                          PaletteNear(172, 172, 172));
            }
        } else if (second && zoom >= 3) {
            for (const StrokePath& p : paths)
                StampAcross(&image, p, 6.0 * s, 0.6, PaletteNear(224, 232, 240));
        }
        if (f.shape == kRoadBroken || f.shape == kRoadBrokenColumn) {
            // The middle span has fallen: a ragged gap where the water shows through.
            double cx, cy;
            HexCentre(zoom, &cx, &cy);
            const double gap = 9.0 * s;
            for (int y = 0; y < image.height; y++)
                for (int x = 0; x < image.width; x++) {
                    double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    if (d < gap * (0.7 + 0.6 * ArtHashUnit(x / 2, y / 2, 91))) PutArtPixel(&image, x, y, -1);
                }
        }
    } else if (rail && !second) {
        // Railway: ballast bed, sleepers and two steel rails.
        ColourRamp ballast = MakeColourRamp(150, 140, 126, 100, 92, 84, 5);
        StampAllTextured(&image, zoom, paths, std::max(1.0, 6.0 * s), ballast, 0.0, 1.0, 87, 2.0);
        for (const StrokePath& p : paths) {
            if (zoom >= 2) StampAcross(&image, p, std::max(2.0, 3.5 * s), 3.8 * s, PaletteNear(86, 60, 40));
            const int steel = zoom >= 2 ? PaletteNear(200, 204, 210) : PaletteNear(62, 62, 66);
            if (zoom >= 2) {
                StampPath(&image, OffsetPath(p, 2.3 * s), std::max(0.4, 0.7 * s), steel);
                StampPath(&image, OffsetPath(p, -2.3 * s), std::max(0.4, 0.7 * s), steel);
            } else {
                StampPath(&image, p, 0.7, steel);
            }
        }
    } else if (rail) {
        // Tramway: rails let into a paved strip.
        ColourRamp paving = MakeColourRamp(140, 140, 140, 96, 96, 100, 5);
        StampAllTextured(&image, zoom, paths, std::max(1.0, 6.0 * s), paving, 0.0, 0.9, 89, 1.5);
        for (const StrokePath& p : paths) {
            const int steel = PaletteNear(62, 62, 66);
            if (zoom >= 2) {
                StampPath(&image, OffsetPath(p, 2.0 * s), std::max(0.4, 0.6 * s), steel);
                StampPath(&image, OffsetPath(p, -2.0 * s), std::max(0.4, 0.6 * s), steel);
            } else {
                StampPath(&image, p, 0.6, steel);
            }
        }
    } else if (!second) {
        // Secondary road: packed earth with worn, darker edges. Road pieces serve every climate,
        // so the edges keep to an earth tone that shows on grass, sand and snow alike.
        ColourRamp verge = MakeColourRamp(136, 118, 82, 104, 88, 60, 4);
        ColourRamp dirt = MakeColourRamp(200, 172, 120, 150, 120, 80, 5);
        StampAllTextured(&image, zoom, paths, std::max(1.3, 7.5 * s), verge, 0.0, 1.0, 93, 1.5);
        StampAllTextured(&image, zoom, paths, std::max(0.8, 4.5 * s), dirt, 0.15, 0.75, 94, 1.2);
    } else {
        // Paved road: asphalt with kerbs and a dashed centre line. The palette has few dark
        // greys, so the asphalt keeps to one of them with a darker one for rare worn patches;
        // a wider ramp takes a brownish grey and a near black that show as blotches.
        ColourRamp verge = MakeColourRamp(160, 170, 120, 120, 130, 90, 4);
        ColourRamp asphalt = MakeColourRamp(88, 88, 92, 70, 70, 74, 4);
        StampAllTextured(&image, zoom, paths, std::max(1.4, 8.5 * s), verge, 0.0, 1.0, 95, 1.5);
        StampAll(&image, paths, std::max(1.0, 6.0 * s), PaletteNear(172, 172, 172));
        StampAllTextured(&image, zoom, paths, std::max(0.8, 5.2 * s), asphalt, 0.0, 0.85, 96, 2.0);
        if (zoom >= 3)
            for (const StrokePath& p : paths)
                StampAcross(&image, p, 6.0 * s, 0.6, PaletteNear(224, 232, 240), 3 * s);
    }
    ClipImageToHex(&image, zoom);
    return image;
}
