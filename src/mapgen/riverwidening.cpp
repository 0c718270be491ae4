// River widening.
#include "mapgen/riverwidening.h"
#include "mapgen/groundpainters.h"
#include "mapgen/hexfixup.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include <algorithm>

namespace {

constexpr int kDeepWaterType = 40;
constexpr int kThickIceType = 431;
constexpr int kBroadRiverWidth = 4;

// The swamp bank type P and the dry bank type Q of the battle, and the bank type of the moment,
// which changes between them now and then along the whole call.
struct Banks {
    // t always equals p or q, since LayBanks swaps between the two; counter is the number of hexes
    // visited since the last swap.
    int p, q;
    int t;
    int counter = 0;
};

// The month matters only under the winter climate; all other battles take the last line. The third
// value starts t at p, so each call of WidenRiver begins with swamp banks.
Banks ChooseBanks() {
    const int month = BattleMonth();
    if (BattleClimate() == kClimateWinter && (month == 1 || month == 2)) return {30, 153, 30};
    if (BattleClimate() == kClimateWinter && (month == 11 || month == 12)) return {10, 383, 10};
    return {333, 399, 333};
}

void LayBanks(Banks& b, int x, int y, int a) {
    for (int u = x - a; u <= x + a; ++u) {
        for (int v = y - a; v <= y + a; ++v) {
            ++b.counter;
            // The chance of a swap is counter in 1000 and grows by one with each hex visited, even
            // one off the map, so both bank types come in long stretches instead of a speckle.
            if (RandomBelow(1000) < b.counter) {
                b.t = b.t == b.p ? b.q : b.p;
                b.counter = 0;
            }
            // The draw adds 0 or 1 to the distance, so hexes at distance a are laid about half the
            // time and the outer rim is ragged.
            if (!IsInnerHex(u, v) || HexDistance(u, v, x, y) + RandomBelow(2) > a) continue;
            BlockRec& hex = BlockAt(u, v);
            // Stream hexes lie close together, so this square overlaps the deep core of earlier
            // ones; without the test their banks would cover it.
            if ((hex.flags & HEX_WATER) || TerIdAt(u, v) == kThickIceType) continue;
            const bool stream = (hex.flags & HEX_STREAM) != 0;
            // The stream flag must survive here, because WidenRiver still has to find this hex in
            // its walk.
            if (b.t == b.p)
                hex.flags = stream ? hex.flags | HEX_SWAMP : HEX_SWAMP;
            else if (!stream)
                hex.flags = HEX_SLOPE;
            ClearLinePieces(u, v);
            hex.obstacle = 2;
            hex.height = -1;
            TerrainAt(u, v) = RandomPlainBaseTile(b.t);
            TerIdAt(u, v) = static_cast<int16_t>(b.t);
        }
    }
}

void LayDeepCore(int x, int y, int a) {
    // The core reaches distance a - 2: width 1 has none, width 2 only the stream hex itself, width
    // 4 the hexes up to distance 2.
    for (int u = x - a + 2; u <= x + a - 2; ++u) {
        for (int v = y - a + 2; v <= y + a - 2; ++v) {
            const int d = HexDistance(u, v, x, y);
            if (!IsInnerHex(u, v) || d >= a - 1) continue;
            BlockRec& hex = BlockAt(u, v);
            if (!(hex.flags & HEX_WATER)) {
                // Other stream hexes in the core stay streams, so that their own bands are laid.
                hex.flags = ((hex.flags & HEX_STREAM) && d >= 1) ? hex.flags | HEX_WATER : HEX_WATER;
                ClearLinePieces(u, v);
                hex.obstacle = 0;
                hex.height = -3;
                hex.density = 0;
                TerrainAt(u, v) = RandomPlainBaseTile(kDeepWaterType);
            }
            TerIdAt(u, v) = kDeepWaterType;
        }
    }
}

} // namespace

void WidenRiver(int16_t width) {
    const int a = std::clamp<int>(width, 1, 10);
    Banks b = ChooseBanks();
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!HasFlag(x, y, HEX_STREAM)) continue;
            LayBanks(b, x, y, a);
            LayDeepCore(x, y, a);
        }
    }
    // Stream marks can go only after the whole map is widened, since the first walk finds its
    // centres by them.
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            if (!HasFlag(x, y, HEX_STREAM)) continue;
            BlockAt(x, y).flags &= ~(HEX_SWAMP | HEX_ROUGH | HEX_STREAM);
            RiverAt(x, y) = -1;
        }
    }
    NormaliseMapHexes();
    gWideRiver = a == 1 ? 0 : 1;
    if (a >= kBroadRiverWidth) gBroadRiver = 1;
}
