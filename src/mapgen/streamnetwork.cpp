// The stream network: random walks from a map edge that keep near their first direction.
#include "mapgen/streamnetwork.h"
#include "mapgen/groundpainters.h"
#include "mapgen/linepieces.h"
#include "data/mapaccess.h"
#include "data/mapsettings.h"
#include "mapgen/streamlines.h"
#include "view/terrainedges.h"
#include "data/terraintypes.h"

namespace {

constexpr int kStreamBedType = 432;
constexpr int kDeepWaterType = 40;
constexpr int kStartPickLimit = 1000;
// No hex has this coordinate, so until a pond is dug the pond test in WalkStream passes for each
// hex.
constexpr int kNoPond = -1000;

// Fork pieces by direction of travel: the left fork branches towards d - 1, the right fork
// towards d + 1; 0 where the direction has none.
constexpr int16_t kForkPieces[6][2] = {{162, 161}, {0, 165}, {166, 0}, {164, 163}, {0, 168}, {167, 0}};

// The swamp type p, the bank type q and the rough type r of the battle.
struct NetworkGround {
    int p, q, r;
};

NetworkGround ChooseNetworkGround() {
    const int climate = BattleClimate();
    const int month = BattleMonth();
    if (climate == kClimateWinter && (month == 1 || month == 2)) return {30, 153, 22};
    if (climate == kClimateWinter && (month == 11 || month == 12)) return {10, 583, 22};
    if (climate == kClimateSummer && BattleZone() < 3 && (month == 11 || month == 12)) return {333, 583, 32};
    // In zone 2 a second draw gives p another chance of 333: draws of 30 and then 60 yield 333
    // there and 10 elsewhere.
    if (climate == kClimateDesert) {
        int p = 10;
        if (RandomBelow(99) < 25)
            p = 333;
        else if (BattleZone() == 2 && RandomBelow(99) > 50)
            p = 333;
        return {p, 484, 5};
    }
    return {333, 12, 5};
}

// What one call keeps from stream to stream.
struct Network {
    NetworkGround g;
    int s; // the bank type of the moment
    int level;
    int budget;
    // In river-as-streams mode this doubles as progress: 0 or 1 is the side to enter from, 10 or
    // 11 means that stream has been started, and 2 means the opposite side has had its turn.
    int edge;
    bool forkPending = false;
    int forkX = 0, forkY = 0, forkDir = 0;
    int pondX = kNoPond, pondY = kNoPond;
    int bankCounter = 0;
    int paintBudget = 1;
};

struct Stream {
    int x, y;
    int d, d0;
    int turn; // chosen at the previous hex
    // Right turns add 1 and left turns take 1, so without a fork it equals the turns made away
    // from d0 and stays within -1..1.
    int balance;
};

// Ponds and patches stay in the map; the bounds of each are given by the caller.
struct Bounds {
    int left, right, top, bottom;
    bool Holds(int u, int v) const { return u >= left && u <= right && v >= top && v <= bottom; }
};

// Tile and type are written together so that the two layers agree.
void LayPlainGround(int x, int y, int type) {
    TerrainAt(x, y) = RandomPlainBaseTile(type);
    TerIdAt(x, y) = static_cast<int16_t>(type);
}

// Digs in two passes, first a sloped bank and then deep water inside it, with random amounts added
// to the distance for a ragged shore. With k = 10 the bank reaches distance 5 at most; k then
// drops to 8 and the water also reaches 5 at most.
void DigPond(Network& net, int x, int y) {
    int k = RollDie(7) + net.level / 2 + 3;
    // With k = 4 in a marked sector both distance limits fall to -1, so no bank is laid and just
    // the stream hexes within two columns and rows turn to water.
    if (SectorCell(gSectorGrid, x / 10, y / 10) != 0) k = 4;
    net.pondX = x;
    net.pondY = y;
    const Bounds in{1, MapCols() - 2, 0, MapRows() - 2};
    for (int u = x - k; u <= x + k; ++u) {
        for (int v = y - k; v <= y + k; ++v) {
            if (!in.Holds(u, v) || HexDistance(u, v, x, y) + RandomBelow(2) > k - 5) continue;
            LayPlainGround(u, v, net.g.q);
            BlockAt(u, v).height = -2;
            BlockAt(u, v).flags |= HEX_SLOPE;
        }
    }
    k -= 2;
    for (int u = x - k; u <= x + k; ++u) {
        for (int v = y - k; v <= y + k; ++v) {
            if (!in.Holds(u, v)) continue;
            // Stream hexes skip the distance test, so a stream inside the square is flooded and
            // leaves no piece beside the pond.
            if (!HasFlag(u, v, HEX_STREAM) && HexDistance(u, v, x, y) + RandomBelow(4) > k - 3) continue;
            LayPlainGround(u, v, kDeepWaterType);
            RiverAt(u, v) = -1;
            BlockAt(u, v).height = -3;
            // Assignment removes the stream and slope bits, leaving the bare water that
            // DrawStreamLine crosses unchanged.
            BlockAt(u, v).flags = HEX_WATER;
        }
    }
}

// Lays the fork piece on the hex and keeps the branch for the next stream; no further forks.
void PlaceFork(Network& net, Stream& st, int code, int branch, int balance) {
    RiverAt(st.x, st.y) = StreamTileId(code);
    st.turn = kTurnStraight;
    // Minus 2 after a left fork blocks left turns until right turns have brought the balance back
    // above -1, so the main stream tends to bend away from its branch.
    st.balance += balance;
    net.forkPending = true;
    net.forkX = st.x;
    net.forkY = st.y;
    net.forkDir = branch;
    // At level 0 the fork test in LayStreamPiece cannot succeed, and ponds dug later lose the
    // level's share of their size.
    net.level = 0;
    // BuildStreamNetwork usually clears the budget before the walk; 1 reopens its loop for one
    // more pass, which deals with the branch.
    net.budget = 1;
}

// The fork piece or the ordinary piece of the hex.
void LayStreamPiece(Network& net, Stream& st) {
    const int x = st.x, y = st.y;
    // At level 3 this allows a fork on 3 hexes in 10, provided the stream is on its first
    // direction, no branch is waiting and the map edge is well away.
    if (RandomBelow(10) < net.level && st.balance == 0 && !net.forkPending && x >= 10 && x < MapCols() - 9 &&
        y >= 10 && y < MapRows() - 9) {
        const int left = kForkPieces[st.d][0];
        const int right = kForkPieces[st.d][1];
        // A direction with one fork piece is not treated evenly: direction 1 has just a right fork
        // and takes it whichever way the coin falls, while direction 2 has just a left one and
        // forks on half the draws.
        if (RandomBelow(2) == 0 && left != 0) {
            PlaceFork(net, st, left, WrapDirection(st.d - 1), -2);
            return;
        }
        if (right != 0) {
            PlaceFork(net, st, right, WrapDirection(st.d + 1), 2);
            return;
        }
    }
    RiverAt(x, y) = StreamTileId(WaterLinePiece(st.d, st.turn));
}

// The bank type changes now and then along the walk, and the ground under the stream is painted.
void PaintStreamBank(Network& net, int x, int y) {
    const NetworkGround& g = net.g;
    ++net.bankCounter;
    // The chance grows with each hex since the last change: 30 hexes on it is 30 in 1000. From p
    // or r the bank goes back to q; from q it goes to r for certain once the counter has reached
    // 20.
    if (RandomBelow(1000) < net.bankCounter) {
        if (net.s == g.p || net.s == g.r)
            net.s = g.q;
        else if (RandomBelow(20) < net.bankCounter)
            net.s = g.r;
        else if (RandomBelow(100) < net.bankCounter)
            net.s = g.p;
        net.paintBudget += 5;
        net.bankCounter = 0;
    }
    if (net.paintBudget > 0 || net.s == g.q || net.s == g.p) {
        LayGround(x, y, net.s);
        if (net.s == g.p) BlockAt(x, y).flags |= HEX_SWAMP;
        --net.paintBudget;
    }
}

void LaySwampPatch(Network& net, int x, int y) {
    // The chance is gGenStreams in 250 at each stream hex, and marked sectors are spared.
    if (RandomBelow(250) >= gGenStreams || SectorCell(gSectorGrid, x / 10, y / 10) != 0) return;
    const int k = RollDie(4) + net.level / 3;
    net.paintBudget = k;
    const Bounds in{0, MapCols() - 1, 0, MapRows() - 1};
    for (int u = x - k; u <= x + k; ++u) {
        for (int v = y - k; v <= y + k; ++v) {
            if (!in.Holds(u, v) || HexDistance(u, v, x, y) + RandomBelow(3) > k) continue;
            LayPlainGround(u, v, net.g.p);
            BlockAt(u, v).height = -2;
            BlockAt(u, v).flags |= HEX_SWAMP;
        }
    }
}

// The turn for the next hex; the balance keeps the stream near its first direction.
void ChooseStreamTurn(const Network& net, Stream& st) {
    // Here m sets how eagerly the stream turns: 0 goes straight, 2 draws right or left at once,
    // and 3 first tosses a coin and then adds a third outcome that steers back towards balance 0.
    // A drawn turn that the balance forbids becomes straight, so at balance 1 a right turn is
    // refused and a left one is taken.
    const int x = st.x, y = st.y;
    int m = 3;
    if (gRiverAsStreams != 0 && net.edge >= 10) {
        m = 2;
    } else if ((st.d == DIR_EAST || st.d == DIR_WEST) && gRiverAsStreams == 0 &&
               (SectorCell(gSectorGrid, x / 10, y / 10) != 0 || y % 6 == 0)) {
        m = 2;
    } else if (st.d == st.d0 && RandomBelow(99) < 50) {
        // Without a fork the balance is already 0 on the first direction; the reset matters after
        // a fork, where it cancels the 2 that PlaceFork added or took.
        st.balance = 0;
        m = 0;
    }
    st.turn = kTurnStraight;
    if (!(m == 2 || (m > 0 && RandomBelow(2) == 0))) return;
    const int t = RandomBelow(static_cast<int16_t>(m));
    if (t == 0 && st.balance < 1) {
        st.turn = kTurnRight;
        ++st.balance;
    } else if (t == 1 && st.balance > -1) {
        st.turn = kTurnLeft;
        --st.balance;
    } else if (t == 2 && st.balance > 0) {
        st.turn = kTurnLeft;
        --st.balance;
    } else if (t == 2 && st.balance < 0) {
        st.turn = kTurnRight;
        ++st.balance;
    }
}

// Each hex is finished before the next is entered: its piece, bed and bank are laid, the turn
// chosen at the previous hex is applied to d, a new turn is chosen for the next hex, and then the
// stream steps on. Swapping the piece and the turn would make pieces and path disagree.
void WalkStream(Network& net, Stream& st) {
    for (int steps = 0; steps < kLineStepLimit; ++steps) {
        const int x = st.x, y = st.y;
        if (!IsLineHex(x, y)) return;
        MarkSectorCell(gTownGrid, x / 10, y / 10, 3);
        // Meeting an existing stream ends the walk in a pond, unless the hex shares a column or a
        // row with the last pond dug.
        if (RiverAt(x, y) >= 0 && x != net.pondX && y != net.pondY) {
            DigPond(net, x, y);
            return;
        }
        LayStreamPiece(net, st);
        BlockRec& hex = BlockAt(x, y);
        hex.height = -2;
        hex.flags |= HEX_STREAM;
        TerIdAt(x, y) = kStreamBedType;
        PaintStreamBank(net, x, y);
        st.d = WrapDirection(st.d + st.turn);
        ScatterBankTerrain(x, y, net.s, net.g.p, net.g.r);
        net.paintBudget = 2;
        LaySwampPatch(net, x, y);
        ChooseStreamTurn(net, st);
        StepHex(st.d, 1, st.x, st.y);
        // The last column and row end the walk before anything is laid there; a stream starting on
        // them still gets its first hex.
        if (st.x < 0 || st.x > MapCols() - 2 || st.y < 0 || st.y > MapRows() - 2) return;
    }
}

// The start hex and first direction of a stream entering from side 0 (west), 1 (east), 2 (top)
// or 3 (bottom); x, y is the drawn start and vx the column of the first objective.
Stream StartOnSide(int side, int x, int y, int vx) {
    const int cols = MapCols(), rows = MapRows();
    const int halfX = cols / 2, halfY = rows / 2;
    int xs = x;
    // Moves a top or bottom start out of the objective's half: with 100 columns and vx 70, x 80
    // becomes 40; with vx 20, x 30 becomes 60.
    if (x > halfX && vx > halfX)
        xs = x / 2;
    else if (x < halfX && vx < halfX)
        xs = x * 2;
    Stream st{0, y, 0, 0, kTurnStraight, 0};
    switch (side) {
    case 0:
        // The draw gives 5, 6 or 7, which wrap to 5, 0 and 1, the three directions with an
        // eastward part. The tests below turn a stream that would head for the nearer edge
        // straight across instead.
        st.d = WrapDirection(RandomBelow(3) + 5);
        if (st.d == DIR_NORTH_EAST && y < halfY) st.d = DIR_EAST;
        if (st.d == DIR_SOUTH_EAST && y > halfY) st.d = DIR_EAST;
        break;
    case 1:
        st.x = cols - 1;
        st.d = RandomBelow(3) + 2;
        if (st.d == DIR_NORTH_WEST && y < halfY) st.d = DIR_WEST;
        if (st.d == DIR_SOUTH_WEST && y > halfY) st.d = DIR_WEST;
        break;
    case 2:
        st.x = xs;
        st.y = 0;
        st.d = RandomBelow(2) + 1;
        // Starts right of the middle head left and starts left of it head right, so the stream
        // crosses the map rather than slipping off its side.
        if (st.d == DIR_SOUTH_EAST && xs > halfX)
            st.d = DIR_SOUTH_WEST;
        else if (st.d == DIR_SOUTH_WEST && xs < halfX)
            st.d = DIR_SOUTH_EAST;
        break;
    default:
        st.x = xs;
        st.y = rows - 1;
        st.d = RandomBelow(2) + 4;
        if (st.d == DIR_NORTH_EAST && xs > halfX)
            st.d = DIR_NORTH_WEST;
        else if (st.d == DIR_NORTH_WEST && xs < halfX)
            st.d = DIR_NORTH_EAST;
        break;
    }
    st.d0 = st.d;
    return st;
}

// A start away from the marked sectors; after many draws the last one is taken.
void PickStreamStart(int* x, int* y) {
    for (int tries = 0; tries < kStartPickLimit; ++tries) {
        *x = RandomBelow(static_cast<int16_t>(MapCols() - 10)) + 5;
        *y = RandomBelow(static_cast<int16_t>(MapRows() - 10)) + 5;
        // Rows divisible by 6 make an east or west stream try to turn in ChooseStreamTurn, so a
        // start on row 12 moves to 13.
        if (*y % 6 == 0) ++*y;
        if (SectorCell(gSectorGrid, *x / 10, *y / 10) == 0) return;
    }
}

// Outside the jungle the network may stay dry.
bool IsNetworkSkipped(int level) {
    // At level 1 or 2 one network in three is dropped. From level 3 the chance is 1 in level, or 2
    // in level in the desert: at level 4 a quarter, or half in the desert. A level below 1 builds
    // nothing, jungle included.
    if (BattleZone() != kZoneJungle) {
        if (level < 3) {
            if (RollDie(3) == 1) return true;
        } else if (BattleClimate() == kClimateDesert) {
            if (RandomBelow(static_cast<int16_t>(level)) <= 1) return true;
        } else if (RandomBelow(static_cast<int16_t>(level)) == 1) {
            return true;
        }
    }
    return level < 1;
}

} // namespace

// Picks the ground, then draws streams until the budget runs out. Normally that is one stream and,
// if it forked, a pass for the branch. In river-as-streams mode with a map edge of 0 or 1, a
// second pass follows from the opposite side. State in net carries over between passes, so the
// pond, the bank type and the waiting fork outlive each stream.
void BuildStreamNetwork(int16_t level) {
    Network net;
    net.g = ChooseNetworkGround();
    net.s = net.g.p;
    if (IsNetworkSkipped(level)) return;
    net.level = level;
    net.budget = level * 4;
    const int attacker = gScenario.mission[0] > 1 ? 1 : 0;
    net.edge = gScenario.mapEdge[attacker];
    const int vx = gScenario.vhX[0];

    while (net.budget > 0) {
        if (RandomBelow(2) >= net.budget && !net.forkPending) break;
        // Cleared before the walk, not after it, so that a fork made during the walk can set it to
        // 1 again.
        if (gRiverAsStreams == 0 || net.edge > 1) net.budget = 0;
        int x = 0, y = 0;
        PickStreamStart(&x, &y);
        int side = RandomBelow(4);
        if (side == 0 && vx < 50)
            side = 2;
        else if (side == 1 && vx > 50)
            side = 3;
        if (gRiverAsStreams != 0) {
            if (net.edge == 0 || net.edge == 1) {
                side = net.edge;
                net.edge += 10;
            } else if (net.edge >= 10) {
                // The remainder recovers the first side: 10 gives 0, so this stream enters from
                // side 1.
                net.edge %= 10;
                side = 1 - net.edge;
                net.edge = 2;
            }
        }
        Stream st = StartOnSide(side, x, y, vx);
        if (net.forkPending) {
            // About half the forks end as a pond on the fork hex; the others grow a branch.
            if (RandomBelow(99) < 50) {
                DigPond(net, net.forkX, net.forkY);
                continue;
            }
            st = {net.forkX, net.forkY, net.forkDir, net.forkDir, kTurnStraight, 0};
            // The branch starts one hex on, because the fork hex already holds a piece and
            // WalkStream would take it for a meeting of streams.
            StepHex(st.d, 1, st.x, st.y);
            net.budget = 0;
            net.forkPending = false;
        }
        WalkStream(net, st);
    }
}
