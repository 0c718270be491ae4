// Cluster and minelet rounds: the shot's preparation (an aircraft overflies the target), the round
// taken, and the minefields that minelets and dud submunitions leave.
#include "rules/support/minelets.h"

#include "view/mapinput.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/random.h"
#include "data/orderstate.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/fireorder.h"
#include "data/weaponclasses.h"
#include "rules/movement/obstacles.h"
#include "rules/support/bombardment.h"

namespace {

// Carries a cluster shot from its preparation to the mines it may leave. FireClusterBombardment
// picks the ammunition kind, sets the global shot state that has to be in place before BombardHex
// runs, takes the round and then gives LayDudMinelets its small chance. LayMinelets keeps a
// minefield in two places that must agree: the per-hex mine maps, and a record in the obstacle
// range of gLoc whose turretFacing holds the strength.
inline constexpr int kMineletCap = 30;

bool IsMinelessWater(uint32_t flags) {
    const uint32_t crossing = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE | HEX_SECONDARY_ROAD | HEX_PAVED_ROAD |
                              HEX_RAILWAY | HEX_TRAMLINES;
    // Water under a bridge, road, railway or tramline does not count, so such a hex can still be
    // mined.
    return (flags & HEX_WATER) != 0 && (flags & crossing) == 0;
}

} // namespace

void LayMinelets(int x, int y) {
    if (IsOffMapHex(x, y) || !IsStoreHex(x, y)) return;
    if (gWire[HexIndex(x, y)] == 1 || IsMinelessWater(BlockAt(x, y).flags)) return;
    int record = -1, strength = 0;
    // One pass looks for both a record already on this hex and a free one. Only the match ends the
    // loop, so it wins over a free record seen earlier; without a match the last free record is
    // used.
    for (int n = LOC_OBSTACLE_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        const LocRec& loc = gLoc[n];
        if (loc.x == x && loc.y == y) {
            record = n;
            strength = loc.turretFacing;
            break;
        }
        if (loc.x < 1 && loc.y < 1) record = n;
    }
    // With no match and no free record nothing is laid, and the mine maps stay unchanged.
    if (record < 0) return;
    if (strength < 0) strength = 0;
    // A minefield laid stronger in deployment keeps its strength; minelets only add up to the cap.
    const int raised = strength + RandomBelow(7) + 4;
    // Examples: 0 becomes 4..10, 25 with a raise of 8 becomes 30, and 40 stays 40.
    if (strength < kMineletCap) strength = raised > kMineletCap ? kMineletCap : raised;
    gMine[HexIndex(x, y)] = 1;
    gMineDetect[HexIndex(x, y)] = 1;
    LocRec& loc = gLoc[record];
    loc.turretFacing = static_cast<int16_t>(strength);
    PlaceLoc(record, x, y);
    loc.side = gOrdersSide;
    loc.hidden = 0;
    loc.icon = static_cast<int16_t>(MinefieldIcon(strength));
    loc.facing = 5;
    loc.icon2 = -1;
}

void LayDudMinelets(int x, int y) {
    if (RandomBelow(100) > 95) LayMinelets(x, y);
}

void FireClusterBombardment(int16_t u, int16_t w, int16_t x, int16_t y) {
    if (u < 0 || u >= MAX_UNITS || w < 0 || w > 3) return;
    UnitRec& f = gUnit[u];
    const int weapon = f.weapon[w];
    const int wc = IsWeaponSlot(weapon) ? gWeapon[weapon].weaponClass : 0;
    // A weapon of class 15 takes AMMO_AP whatever the order; other weapons do so only under a
    // cluster order with such rounds left.
    const int kind = ((f.target == ORDER_CLUSTER && f.ammo[w][AMMO_AP] > 0) || wc == 15) ? AMMO_AP : AMMO_HE;
    gAmmoKind = static_cast<uint8_t>(kind);
    int ax = x, ay = y;
    if (IsClassIn(f.unitClass, {44, 223, 253, 62, 214})) {
        // The aircraft passes over the target and drops from one hex beyond it.
        const int facing = ((gLoc[u].facing % 6) + 6) % 6;
        int px = x, py = y;
        StepHex(facing, 1, px, py);
        // If the hex beyond the target is off the map, the aircraft stays where it was.
        if (!IsOffMapHex(px, py)) PlaceLoc(u, px, py);
        StepHex(WrapDirection(facing + 3), 1, ax, ay);
        KeepCursorInView();
    } else {
        gClusterBurst = 1;
    }
    gRoundSpent = 1;
    BombardHex(u, w, static_cast<int16_t>(ax), static_cast<int16_t>(ay));
    SpendRound(u, w, kind);
    LayDudMinelets(x, y);
    // Cleared on both paths so that the next shot does not start as a cluster burst.
    gClusterBurst = 0;
    KeepCursorInView();
}
