// The railway pass and the finishing pass.
#include "mapgen/finishingpasses.h"
#include "mapgen/locationsettings.h"
#include "data/mapaccess.h"
#include "mapgen/mapgenerator.h"
#include "mapgen/roadlines.h"
#include <algorithm>

namespace {

// Type number of the ice ground. The finishing loop compares it with gTerId, because a frozen hex
// may carry neither the stream nor the water flag and still has to lose its slope.
constexpr int kThickIce = 431;
constexpr int kFordChance = 10;

int16_t Draw(int n) {
    return RandomBelow(static_cast<int16_t>(n));
}

// A column near the given share of the width, moved by a draw on the width and one on the height.
int ShareColumn(int w, int h, double share) {
    const int shift = RandomShift(w / 8, h / 8);
    return static_cast<int>(static_cast<long double>(w) * static_cast<long double>(share) + shift);
}

} // namespace

void PlaceRailway(int16_t urbanisation) {
    // Higher urbanisation widens the range of draws that go through, so built-up maps get a
    // railway more often. A beach map or a chance below 1 stops before any draw is made.
    if (gRailwayChance < 1 || gBeach == 1 || RandomBelow(99) > gRailwayChance + urbanisation) return;
    int k = RollDie(3);
    // A wide river rules out the middle course, which makes the left-to-right course twice as
    // likely as the other.
    if (gWideRiver == 1 && k == 1) k = 2;
    const int w = MapCols(), h = MapRows();
    int x0, x1;
    if (k == 1) {
        x0 = w / 2 + RandomShift(w / 3, h / 3);
        // The end stays at least three columns off the middle: with w 100 and a draw of 7 it is
        // column 40 or 60.
        x1 = RandomBelow(99) > 50 ? w / 2 - Draw(h / 3) - 3 : w / 2 + Draw(h / 3) + 3;
    } else if (k == 2) {
        x0 = w / 4 + RandomShift(w / 8, h / 8);
        x1 = ShareColumn(w, h, 0.75);
    } else {
        x0 = ShareColumn(w, h, 0.75);
        x1 = w / 4 + RandomShift(w / 8, h / 8);
    }
    // On maps much taller than wide the start column can fall outside the map.
    x0 = std::clamp(x0, 0, w - 1);
    TraceGeneratorStep("DrawRailway", {x0, 0, x1, h - 1});
    DrawRailway(x0, 0, x1, h - 1, -1);
}

void FinishStreamsAndBuildings() {
    const int w = MapCols(), h = MapRows();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            BlockRec& hex = BlockAt(x, y);
            // A stream at height 12 goes to -1 and loses its cover; one already below 0 keeps its
            // depth.
            if ((hex.flags & HEX_STREAM) && hex.height >= 0) {
                hex.height = -1;
                hex.obstacle = 0;
                hex.density = 0;
            }
            if ((hex.flags & (HEX_STREAM | HEX_WATER)) || TerIdAt(x, y) == kThickIce) hex.flags &= ~HEX_SLOPE;
            if (hex.flags & HEX_WOOD_BUILDING)
                hex.obstacle = 15;
            else if (hex.flags & HEX_BUILDING)
                hex.obstacle = 20;
            // 60 becomes 100, while 110 stays.
            if ((hex.flags & (HEX_WOOD_BUILDING | HEX_BUILDING)) && hex.density < 100) hex.density = 100;
        }
    }
    // Streams are all below 0 by now, so this draw matters for the deeper ones: -3 comes up to -1.
    for (int x = 1; x < w; ++x)
        for (int y = 1; y < h; ++y)
            if (HasFlag(x, y, HEX_STREAM) && !HasFlag(x, y, HEX_STONE_BRIDGE) &&
                RandomBelow(100) < kFordChance)
                BlockAt(x, y).height = -1;
}
