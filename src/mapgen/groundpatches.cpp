// The random-walk ground patches. A walk starts at a random inner hex with a random heading and
// steps on in the heading or one direction to either side of it until it has made its steps or
// leaves the inner hexes.
#include "mapgen/groundpatches.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/terrainpainters.h"
#include "data/terraintypes.h"
#include <algorithm>

namespace {

constexpr int kWalks = 20;

struct Walk {
    int x, y;
    int heading;
};

Walk StartWalk() {
    Walk w;
    w.x = 4 + RandomBelow(static_cast<int16_t>(MapCols() - 8));
    w.y = 4 + RandomBelow(static_cast<int16_t>(MapRows() - 8));
    w.heading = RandomBelow(6);
    return w;
}

void StepWalk(Walk& w) {
    StepHex(WrapDirection(w.heading + RandomBelow(3) - 1), 1, w.x, w.y);
}

// A hex of the map in play, the outer ring included.
bool IsMapHex(int x, int y) {
    return x >= 0 && x < MapCols() && y >= 0 && y < MapRows();
}

// Walks that paint the hex they stand on before each step.
void PaintThenStep(int steps, void (*paint)(int, int)) {
    for (int walk = 0; walk < kWalks; ++walk) {
        Walk w = StartWalk();
        for (int n = 0; IsInnerHex(w.x, w.y) && n < steps; ++n) {
            paint(w.x, w.y);
            StepWalk(w);
        }
    }
}

// Walks that paint the hex they reach after each step, never their start hex. Answers whether
// the walk painted anything.
bool StepThenPaint(Walk& w, int steps, void (*paint)(int, int)) {
    bool painted = false;
    for (int n = 0; IsInnerHex(w.x, w.y) && n < steps; ++n) {
        StepWalk(w);
        if (!IsMapHex(w.x, w.y)) break;
        paint(w.x, w.y);
        painted = true;
    }
    return painted;
}

void PaintMudAt(int x, int y) {
    if (IsMapHex(x, y)) PaintMudHex(x, y);
}

} // namespace

void ScatterGrassPatches(int16_t grass) {
    PaintThenStep(grass, PaintGrassHex);
}

void ScatterScrubPatches(int16_t grass) {
    PaintThenStep(grass, PaintScrubGroundHex);
}

void ScatterLakes(int16_t lakes) {
    // The shore is laid once a walk is done rather than after every hex: a lake hex does not look
    // at its neighbours, so the walk paints the same water either way.
    for (int walk = 0; walk < kWalks; ++walk) {
        Walk w = StartWalk();
        if (StepThenPaint(w, lakes, PaintLakeHexOnly)) {
            NormaliseMapHexes();
            SyncBuildingHexes();
        }
    }
}

void ScatterMarshes(int16_t marsh) {
    for (int walk = 0; walk < kWalks; ++walk) {
        Walk w = StartWalk();
        StepThenPaint(w, marsh, PaintMarshHex);
    }
}

void ScatterRoughGround(int16_t hills) {
    const int t = ChooseRegionRoughType(85);
    int n = hills;
    if (gGenUrban == 0) n *= 2;
    const int steps = 4 * n;
    for (int walk = 0; walk < n; ++walk) {
        Walk w = StartWalk();
        for (int s = 0; IsInnerHex(w.x, w.y) && s < steps; ++s) {
            if (RandomBelow(100) < gGenRough) {
                BlockRec& hex = BlockAt(w.x, w.y);
                if (hex.height >= 6) {
                    PaintRoughHex(w.x, w.y, t);
                    hex.obstacle = 2;
                    hex.density = static_cast<int16_t>(18 + RandomBelow(3));
                    hex.flags |= HEX_ROUGH;
                } else if (hex.height >= 0) {
                    hex.height = 2;
                    hex.obstacle = 2;
                    hex.density = static_cast<int16_t>(18 + RandomBelow(3));
                    hex.flags |= HEX_ROUGH;
                    LayGround(w.x, w.y, t);
                }
            }
            StepWalk(w);
        }
    }
}

void ScatterMudPatches(int16_t mud) {
    if (mud == 0) return;
    int k = mud / 2;
    if (MapRows() > 100) k += (MapRows() - 100) / 20;
    const int right = MapCols() - 1;
    const int bottom = MapRows() - 1;
    for (int walk = 0; walk < kWalks; ++walk) {
        Walk w = StartWalk();
        for (int s = 0; IsInnerHex(w.x, w.y) && s < k; ++s) {
            PaintMudHex(w.x, w.y);
            StepWalk(w);
            PaintMudAt(w.x, w.y);
            int d = RandomBelow(6);
            StepHex(d, 1, w.x, w.y);
            // A rough ring round the hex reached: its centre and neighbours, each kept inside the
            // map on both coordinates.
            int px = w.x, py = w.y;
            for (int r = 0; r < 6; ++r) {
                px = std::clamp(px, 1, right);
                py = std::clamp(py, 1, bottom);
                PaintMudAt(px, py);
                d = d + r + 1;
                if (d > 5) d = 0;
                px = w.x;
                py = w.y;
                StepHex(d, 1, px, py);
            }
        }
    }
}
