// The beach strip.
#include "mapgen/beach.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"
#include <algorithm>
#include <initializer_list>

namespace {

// Floods one half of the map, lays sand down the middle and then raises the water beside it, all
// by rewriting the shared map hexes. The passes pass information on through the height: open sea
// is laid at -4 and stream beds in it at -3, so the sand can cover the first and spare the second,
// and the shallows can find untouched sea. They therefore have to run in that order, with the hex
// fix-up and the terrain edges last, on finished ground.
constexpr int kSeaType = 40;
constexpr int kOpenSeaHeight = -4;

bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The order of the tests decides: location 84 gives 350 even in a desert climate, because it is
// tested before the desert lists. A desert location in none of the lists falls through to 466.
int ChooseBeachType() {
    const int climate = BattleClimate();
    const int location = BattleLocation();
    if (climate == kClimateWinter && gJungle == 0) return 350;
    if (location == 100 && gJungle != 0 && climate == kClimateSummer) return 285;
    if (location == 84) return 350;
    if (climate == kClimateDesert) {
        if (IsOneOf(location, {148, 153, 155, 171, 20, 34, 72, 159, 174})) return 334;
        if (IsOneOf(location, {140, 143, 146, 150, 151, 154, 162, 161})) return 350;
        if (location == 145) return 434;
    }
    return 466;
}

// The flags of a sand hex without a stream.
uint32_t BeachFlags() {
    const int location = BattleLocation();
    if (location == 100 && gJungle != 0) return HEX_VOLCANIC_SAND;
    if (location == 84 || (location == 145 && BattleClimate() == kClimateDesert)) return HEX_ROUGH;
    return HEX_SLOPE;
}

// True for the left half. Without an assaulting side the sea takes side 0's edge and the map is
// not marked a beach map until the end of the pass.
bool ChooseSeaOnLeft(int side) {
    if (side > 0) return false;
    if (side == 0) return true;
    int s = 0;
    if (gScenario.mission[0] == MISSION_ASSAULT) {
        s = 0;
    } else if (gScenario.mission[1] == MISSION_ASSAULT) {
        s = 1;
    } else {
        s = 0;
        gBeach = 0;
    }
    return gScenario.mapEdge[s] == 0;
}

// Columns first .. last - 1.
struct Band {
    int first, last;
};

void LaySea(const Band& sea) {
    for (int x = sea.first; x < sea.last; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            BlockRec& hex = BlockAt(x, y);
            ClearLinePieces(x, y);
            hex.obstacle = 0;
            hex.density = 0;
            // A stream keeps its other flags and lies one step above the open sea, which lets
            // LaySandStrip and LayShallows tell its bed from plain sea. Elsewhere the assignment
            // wipes the old land flags.
            if (hex.flags & HEX_STREAM) {
                hex.height = -3;
                hex.flags |= HEX_WATER;
            } else {
                hex.height = kOpenSeaHeight;
                hex.flags = HEX_WATER;
            }
            LayGround(x, y, kSeaType);
        }
    }
}

void LaySandStrip(Band strip, int type) {
    const uint32_t flags = BeachFlags();
    int wander = 0;
    for (int y = 1; y <= MapRows() - 2; ++y) {
        // The shift carries over from row to row and stays within two columns of the start. Both
        // draws are made in each row, and if both succeed they cancel out.
        if (RandomBelow(99) < 20 && wander < 2) {
            ++strip.first;
            ++strip.last;
            ++wander;
        }
        if (RandomBelow(99) < 20 && wander > -2) {
            --strip.first;
            --strip.last;
            --wander;
        }
        for (int x = std::max(strip.first, 0); x < std::min(strip.last, MapCols()); ++x) {
            BlockRec& hex = BlockAt(x, y);
            // Open sea at -4 is covered with sand, but other sunken hexes, such as the stream beds
            // LaySea put at -3, stay as they are.
            if (hex.height < 0 && hex.height != kOpenSeaHeight) continue;
            const bool stream = (hex.flags & HEX_STREAM) != 0;
            if (!stream) RiverAt(x, y) = -1;
            FieldAt(x, y) = -1;
            PavedAt(x, y) = -1;
            RoadAt(x, y) = -1;
            hex.obstacle = 0;
            hex.height = 0;
            hex.density = 0;
            if (!stream) hex.flags = flags;
            LayGround(x, y, type);
        }
    }
}

void LayShallows(const Band& shallows) {
    for (int x = shallows.first; x < shallows.last; ++x)
        for (int y = 1; y <= MapRows() - 2; ++y)
            if (BlockAt(x, y).height == kOpenSeaHeight) BlockAt(x, y).height = -1;
    // Hexes made shallow here take part in the scan when it reaches them.
    for (int x = shallows.first; x < shallows.last; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (BlockAt(x, y).height != -1 || !HasFlag(x, y, HEX_WATER)) continue;
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                NeighbourHex(d, x, y, &nx, &ny);
                if (!IsInnerHex(nx, ny)) continue;
                BlockRec& n = BlockAt(nx, ny);
                // A raised hex outside the band is not scanned itself, so the shallows reach at
                // most one hex beyond the band. Stream beds at -3 can be raised too.
                if ((n.flags & HEX_WATER) && n.height < -1 && RandomBelow(99) > 80) n.height = -1;
            }
        }
    }
}

} // namespace

void MakeBeach(int16_t side) {
    const int type = ChooseBeachType();
    const bool left = ChooseSeaOnLeft(side);
    const int w = MapCols();
    // With 50 columns the halves are 0 to 24 and 25 to 49, and the sand starts on columns 23 to
    // 25, across the line between them.
    const int half = TruncatedShare(w, 0.5);
    const Band sea = left ? Band{0, half} : Band{half, w};
    const Band strip{TruncatedShare(w, 0.47), TruncatedShare(w, 0.53)};
    const Band shallows = left ? Band{TruncatedShare(w, 0.44), TruncatedShare(w, 0.51)}
                               : Band{TruncatedShare(w, 0.45), TruncatedShare(w, 0.56)};
    LaySea(sea);
    LaySandStrip(strip, type);
    LayShallows(shallows);
    NormaliseMapHexes();
    BuildTerrainEdges();
    gBeach = 1;
    gWideRiver = 0;
}
