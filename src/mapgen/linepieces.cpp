// Line piece tables, the piece pickers, road junctions and the road re-fit pass.
#include "mapgen/linepieces.h"
#include "mapgen/groundpainters.h"
#include "data/mapaccess.h"
#include "view/terrainedges.h"
#include <cstring>
#include <initializer_list>

namespace {

enum : int { E = 0, SE = 1, SW = 2, W = 3, NW = 4, NE = 5, kNone = -1 };

constexpr int Bit(int d) {
    return 1 << d;
}

struct WaterPiece {
    int16_t code;
    uint8_t joins;
};
// Rows 0..2 straight, 0..14 every pair once, 15..22 the three-way pieces.
constexpr WaterPiece kWaterPieces[23] = {
    {133, Bit(E) | Bit(W)},
    {160, Bit(SW) | Bit(NE)},
    {134, Bit(SE) | Bit(NW)},
    {140, Bit(W) | Bit(NE)},
    {138, Bit(SE) | Bit(W)},
    {139, Bit(E) | Bit(NW)},
    {136, Bit(SW) | Bit(NW)},
    {135, Bit(SE) | Bit(NE)},
    {137, Bit(E) | Bit(SW)},
    {141, Bit(NW) | Bit(NE)},
    {142, Bit(SE) | Bit(SW)},
    {143, Bit(E) | Bit(NE)},
    {157, Bit(W) | Bit(NW)},
    {158, Bit(E) | Bit(SE)},
    {159, Bit(SW) | Bit(W)},
    {161, Bit(E) | Bit(SE) | Bit(W)},
    {162, Bit(E) | Bit(W) | Bit(NE)},
    {163, Bit(E) | Bit(W) | Bit(NW)},
    {164, Bit(E) | Bit(SW) | Bit(W)},
    {165, Bit(SE) | Bit(SW) | Bit(NW)},
    {166, Bit(SE) | Bit(SW) | Bit(NE)},
    {167, Bit(SW) | Bit(NW) | Bit(NE)},
    {168, Bit(SE) | Bit(NW) | Bit(NE)},
};
constexpr int kWaterStraightEnd = 3;
constexpr int kWaterPairEnd = 15;
constexpr int kWaterPieceCount = 23;

struct RoadPiece {
    int16_t code;
    int8_t dirs[4]; // in the listed order, kNone after the last
};
// Table rows 1..41 at indexes 0..40.
constexpr RoadPiece kRoadPieces[41] = {
    {936, {E, W, kNone, kNone}},   {937, {SW, NE, kNone, kNone}}, {952, {SE, NW, kNone, kNone}},
    {940, {W, NE, kNone, kNone}},  {941, {SE, W, kNone, kNone}},  {943, {E, NW, kNone, kNone}},
    {945, {SW, NW, kNone, kNone}}, {944, {SE, NE, kNone, kNone}}, {942, {E, SW, kNone, kNone}},
    {974, {E, W, kNone, kNone}},   {975, {SW, NE, kNone, kNone}}, {976, {SE, NW, kNone, kNone}},
    {955, {SW, NW, kNone, kNone}}, {954, {SE, NE, kNone, kNone}}, {979, {SW, NW, kNone, kNone}},
    {978, {SE, NE, kNone, kNone}}, {946, {E, W, NW, kNone}},      {947, {SW, NW, NE, kNone}},
    {948, {E, SW, NE, kNone}},     {949, {E, SE, W, kNone}},      {950, {E, SW, NW, kNone}},
    {951, {SE, W, NE, kNone}},     {963, {E, SE, NW, kNone}},     {964, {SW, W, NE, kNone}},
    {965, {SE, W, NW, kNone}},     {966, {E, SW, W, kNone}},      {967, {SE, NW, NE, kNone}},
    {968, {E, W, NE, kNone}},      {969, {SE, SW, NE, kNone}},    {985, {SE, SW, NW, kNone}},
    {938, {E, SW, W, NE}},         {939, {SE, SW, NW, NE}},       {953, {E, SE, W, NW}},
    {960, {E, SE, W, NE}},         {961, {E, SW, W, NW}},         {970, {E, SE, SW, NW}},
    {971, {E, SW, NW, NE}},        {972, {SE, W, NW, NE}},        {973, {SE, SW, W, NE}},
    {983, {E, SE, W, NE}},         {984, {E, SW, W, NW}},
};
// Row numbers of the table (1-based, as the tables name them).
constexpr int kRowStraightBridgeFirst = 10, kRowStraightBridgeLast = 12;
constexpr int kRowColumnOdd = 13, kRowColumnEven = 14;
constexpr int kRowColumnBridgeSwNw = 15, kRowColumnBridgeSeNe = 16;
constexpr int kRowThreeWayFirst = 17, kRowFourWayFirst = 31;
constexpr int kRoadFirstCode = 936;
constexpr int kPavedCodeOffset = 52;
constexpr int kRoadFramesPerKind = 52;

const RoadPiece& RoadRow(int row) {
    return kRoadPieces[row - 1];
}

constexpr int RowMaskOf(const RoadPiece& p, int count) {
    int mask = 0;
    for (int i = 0; i < count && i < 4 && p.dirs[i] != kNone; ++i)
        mask |= Bit(p.dirs[i]);
    return mask;
}

// The side masks of the rows (index row - 1), of all their directions and of the first three.
struct RowMasks {
    uint8_t all[41], firstThree[41];
};
constexpr RowMasks BuildRowMasks() {
    RowMasks m{};
    for (int i = 0; i < 41; ++i) {
        m.all[i] = static_cast<uint8_t>(RowMaskOf(kRoadPieces[i], 4));
        m.firstThree[i] = static_cast<uint8_t>(RowMaskOf(kRoadPieces[i], 3));
    }
    return m;
}
constexpr RowMasks kRowMasks = BuildRowMasks();

int RoadRowMask(int row, int count) {
    return count >= 4 ? kRowMasks.all[row - 1] : (count == 3 ? kRowMasks.firstThree[row - 1] : 0);
}
int RoadRowMask(int row) {
    return kRowMasks.all[row - 1];
}

bool JoinsAll(int joins, int set) {
    return joins != 0 && (joins & set) == joins;
}

// Drawing tables by direction: straight, left turn, right turn.
constexpr int16_t kWaterDrawTable[6][3] = {{133, 140, 138}, {134, 139, 136}, {160, 135, 140},
                                           {133, 137, 139}, {134, 138, 135}, {160, 136, 137}};
constexpr int16_t kRoadDrawTable[6][3] = {{936, 940, 941}, {952, 943, 945}, {937, 944, 940},
                                          {936, 942, 943}, {952, 941, 944}, {937, 945, 942}};
// Bridge pieces for d = E/W, SE/NW, SW/NE by kind.
constexpr int16_t kBridgeTable[4][3] = {
    {974, 976, 975}, {1026, 1028, 1027}, {1026, 1028, 1027}, {974, 976, 975}};

bool IsRailKind(int kind) {
    return kind == kRoadRailway || kind == kRoadTramline;
}
int KindCodeOffset(int kind) {
    return kind == kRoadPaved || kind == kRoadTramline ? kPavedCodeOffset : 0;
}

// ---- Water pickers ----

using WaterTileFn = int16_t (*)(int);

int16_t PickWaterPiece(int x, int y, int* joinDir, WaterTileFn tileOf, bool* connected) {
    *joinDir = 99;
    *connected = false;
    if (!IsStoreHex(x, y)) return -1;
    int16_t pieceTile[kWaterPieceCount];
    for (int r = 0; r < kWaterPieceCount; ++r)
        pieceTile[r] = tileOf(kWaterPieces[r].code);
    int slots[3] = {kNone, kNone, kNone};
    for (int i = 0; i < 6; ++i) {
        int nx, ny;
        NeighbourHex(i, x, y, &nx, &ny);
        if (IsOffMapHex(nx, ny)) continue;
        const int16_t v = RiverAt(nx, ny);
        const int towardsUs = Bit(OppositeDirection(i));
        bool joins = false;
        for (int r = 0; r < kWaterPieceCount && !joins; ++r)
            joins = v == pieceTile[r] && (kWaterPieces[r].joins & towardsUs) != 0;
        if (!joins) continue;
        if (slots[0] == kNone)
            slots[0] = i;
        else if (slots[1] == kNone)
            slots[1] = i;
        else
            slots[2] = i;
    }
    *connected = slots[0] != kNone;
    if (!*connected) return -1;
    if (slots[1] == kNone) {
        const int c = slots[0];
        for (int r = 0; r < kWaterStraightEnd; ++r) {
            if (kWaterPieces[r].joins & Bit(c)) {
                *joinDir = c;
                return pieceTile[r];
            }
        }
    }
    int set = 0;
    for (int s : slots)
        if (s != kNone) set |= Bit(s);
    for (int r = kWaterPairEnd; r < kWaterPieceCount; ++r)
        if (JoinsAll(kWaterPieces[r].joins, set)) return pieceTile[r];
    for (int r = 0; r < kWaterPairEnd; ++r)
        if (JoinsAll(kWaterPieces[r].joins, set)) return pieceTile[r];
    return -1;
}

// ---- Road pickers ----

struct RoadPickerRule {
    int kind;
    int lastSearchedRow; // pieces recognised on neighbours
    int lastFourWayRow;
    int lastThreeWayRow;
    bool columnSecondHalf; // column pieces also for any two directions of the set
};

// The table row (1..41) of each frame of a kind's pieces, 0 for a frame that is no piece.
struct FrameRows {
    uint8_t row[kRoadFramesPerKind];
};
constexpr FrameRows BuildFrameRows() {
    FrameRows f{};
    for (int i = 41; i >= 1; --i)
        f.row[kRoadPieces[i - 1].code - kRoadFirstCode] = static_cast<uint8_t>(i);
    return f;
}
constexpr FrameRows kFrameRows = BuildFrameRows();

// The row of a piece whose tile of this kind is v, or 0 when v is no piece of the kind (or lies
// past lastRow); firstTile is the kind's tile of the first piece.
int RoadRowOfTile(int16_t firstTile, int16_t v, int lastRow) {
    const int frame = v - firstTile;
    if (frame < 0 || frame >= kRoadFramesPerKind) return 0;
    const int row = kFrameRows.row[frame];
    return row <= lastRow ? row : 0;
}

int16_t RoadRowTile(int kind, int row) {
    return RoadPieceTile(kind, RoadRow(row).code + KindCodeOffset(kind));
}

// Bridges of the pickers: the tramline takes the railway's bridge graphics.
int16_t BridgeRowTile(int kind, int row) {
    return RoadPieceTile(kind, RoadRow(row).code + (kind == kRoadPaved ? kPavedCodeOffset : 0));
}

// The directions (bit 1 << d) whose neighbour shows a piece of the rule's kind joining towards
// (x, y) in one of its layers.
int RoadJoinSet(int x, int y, const RoadPickerRule& rule) {
    const int16_t firstTile = RoadPieceTile(rule.kind, kRoadFirstCode + KindCodeOffset(rule.kind));
    int set = 0;
    for (int i = 0; i < 6; ++i) {
        int nx, ny;
        NeighbourHex(i, x, y, &nx, &ny);
        if (!IsStoreHex(nx, ny)) continue;
        const int towardsUs = Bit(OppositeDirection(i));
        const int hex = HexIndex(nx, ny);
        for (int16_t v : {gRoad[hex], gPaved[hex], gField[hex]}) {
            const int row = RoadRowOfTile(firstTile, v, rule.lastSearchedRow);
            if (row != 0 && (RoadRowMask(row) & towardsUs)) {
                set |= Bit(i);
                break;
            }
        }
    }
    return set;
}

// The piece for the joined directions: c holds the first four of them in direction order.
int16_t ChooseRoadPiece(const RoadPickerRule& rule, bool water, int joins, int* joinDir) {
    *joinDir = 99;
    int c[4] = {kNone, kNone, kNone, kNone};
    int n = 0;
    for (int d = 0; d < 6 && n < 4; ++d)
        if (joins & Bit(d)) c[n++] = d;
    int set = 0;
    for (int d : c)
        if (d != kNone) set |= Bit(d);
    const int pair = (c[0] != kNone && c[1] != kNone) ? (Bit(c[0]) | Bit(c[1])) : -1;

    if (water) {
        for (int row : {kRowColumnBridgeSwNw, kRowColumnBridgeSeNe}) {
            if (RoadRowMask(row) == pair) {
                *joinDir = c[0];
                return BridgeRowTile(rule.kind, row);
            }
        }
        for (int row = kRowStraightBridgeFirst; row <= kRowStraightBridgeLast; ++row) {
            if (c[0] != kNone && (RoadRowMask(row) & Bit(c[0]))) {
                *joinDir = c[0];
                return BridgeRowTile(rule.kind, row);
            }
        }
    }
    for (int row = kRowFourWayFirst; row <= rule.lastFourWayRow; ++row)
        if (JoinsAll(RoadRowMask(row), set)) return RoadRowTile(rule.kind, row);
    for (int row = kRowThreeWayFirst; row <= rule.lastThreeWayRow; ++row)
        if (JoinsAll(RoadRowMask(row, 3), set)) return RoadRowTile(rule.kind, row);
    for (int row : {kRowColumnOdd, kRowColumnEven})
        if (RoadRowMask(row) == pair) return RoadRowTile(rule.kind, row);
    if (rule.columnSecondHalf) {
        for (int row : {kRowColumnOdd, kRowColumnEven})
            if (JoinsAll(RoadRowMask(row), set)) return RoadRowTile(rule.kind, row);
    }
    for (int row = 1; row <= 9; ++row)
        if (JoinsAll(RoadRowMask(row), set)) return RoadRowTile(rule.kind, row);
    if (c[0] != kNone && c[1] == kNone) {
        for (int row = 1; row <= 3; ++row) {
            if (RoadRowMask(row) & Bit(c[0])) {
                *joinDir = c[0];
                return RoadRowTile(rule.kind, row);
            }
        }
    }
    return -1;
}

// The choice of each kind for every set of joined directions, on dry and on water ground, made
// once: the re-fit pass picks pieces for every road hex of the map after each town square.
struct RoadChoices {
    int16_t tile[2][64];
    int8_t joinDir[2][64];
};

const RoadChoices& RoadChoicesOf(const RoadPickerRule& rule);

int16_t PickRoadPiece(int x, int y, int* joinDir, const RoadPickerRule& rule) {
    *joinDir = 99;
    if (!IsStoreHex(x, y)) return -1;
    int joins = RoadJoinSet(x, y, rule);
    if (y == 0)
        joins = Bit(SE) | Bit(SW);
    else if (y >= MapRows() - 1)
        joins = Bit(NW) | Bit(NE);
    const int water = IsWaterGround(x, y) ? 1 : 0;
    const RoadChoices& choices = RoadChoicesOf(rule);
    *joinDir = choices.joinDir[water][joins];
    return choices.tile[water][joins];
}

constexpr RoadPickerRule kPavedRule{kRoadPaved, 41, 41, 41, true};
constexpr RoadPickerRule kSecondaryRule{kRoadSecondary, 40, 40, 30, false};
constexpr RoadPickerRule kRailRule{kRoadRailway, 40, 40, 30, false};
constexpr RoadPickerRule kTramRule{kRoadTramline, 40, 40, 30, false};

RoadChoices BuildRoadChoices(const RoadPickerRule& rule) {
    RoadChoices t{};
    for (int water = 0; water < 2; ++water) {
        for (int joins = 0; joins < 64; ++joins) {
            int joinDir;
            t.tile[water][joins] = ChooseRoadPiece(rule, water == 1, joins, &joinDir);
            t.joinDir[water][joins] = static_cast<int8_t>(joinDir);
        }
    }
    return t;
}

const RoadChoices& RoadChoicesOf(const RoadPickerRule& rule) {
    static const RoadChoices kChoices[4] = {BuildRoadChoices(kSecondaryRule), BuildRoadChoices(kPavedRule),
                                            BuildRoadChoices(kRailRule), BuildRoadChoices(kTramRule)};
    return kChoices[rule.kind];
}

// ---- Junctions ----

struct Junction {
    int16_t a, b, c;
};
constexpr Junction kJunctions[44] = {
    {936, 937, 938},  {936, 952, 953},   {937, 952, 939},   {936, 954, 960},   {936, 955, 961},
    {988, 989, 990},  {988, 1004, 1005}, {989, 1004, 991},  {988, 1006, 1012}, {988, 1007, 1013},
    {940, 941, 951},  {942, 943, 950},   {944, 945, 939},   {936, 940, 968},   {936, 941, 949},
    {992, 993, 1003}, {994, 995, 1002},  {996, 997, 991},   {988, 992, 1020},  {988, 993, 1001},
    {937, 944, 969},  {937, 945, 947},   {944, 952, 967},   {937, 942, 948},   {941, 952, 965},
    {989, 996, 1021}, {989, 997, 999},   {996, 1004, 1019}, {989, 994, 1000},  {993, 1004, 1017},
    {942, 952, 970},  {937, 943, 971},   {940, 952, 972},   {937, 941, 973},   {936, 944, 983},
    {936, 945, 984},  {945, 952, 985},   {994, 1004, 1022}, {989, 995, 1023},  {992, 1004, 1024},
    {989, 993, 1025}, {988, 996, 1035},  {988, 997, 1036},  {997, 1004, 1037},
};

bool IsPair(int16_t p, int16_t q, int16_t a, int16_t b) {
    return (p == a && q == b) || (p == b && q == a);
}

// ---- Re-fit bookkeeping ----
//
// The re-fit pass re-picks each road hex of the map for itself and for each road neighbour, and the
// town pass runs it after every square. A pick reads only the pieces of the hex's neighbours and
// the hex's own ground, so a hex whose piece is what a pick would give stays so until a neighbour's
// pieces or its own piece or ground change: such a hex is skipped. The pass keeps, from one run to
// the next, an image of what the picks read, and marks the hexes to pick again where the image and
// the map differ, and round every piece it changes itself.
constexpr uint32_t kRefitLines = HEX_PAVED_ROAD | HEX_SECONDARY_ROAD | HEX_RAILWAY;
constexpr uint8_t kRefitPaved = 1, kRefitSecondary = 2, kRefitRail = 4;

struct RefitImage {
    int16_t road[MAP_HEXES], paved[MAP_HEXES], field[MAP_HEXES], terId[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    uint8_t needs[MAP_HEXES]; // the kinds the hex is still to be picked for
    uint8_t near[MAP_HEXES];  // the hexes of the hex and its neighbours with needs
    int cols = -1, rows = -1;
};
RefitImage gRefit;

// The kinds the pass picks a hex of these flags for.
uint8_t RefitKinds(uint32_t flags) {
    uint8_t k = 0;
    if (flags & HEX_PAVED_ROAD) k |= kRefitPaved;
    if (flags & HEX_SECONDARY_ROAD)
        k |= kRefitSecondary;
    else if (flags & HEX_RAILWAY)
        k |= kRefitRail;
    return k;
}

template <typename Visit> void ForHexAndNeighbours(int x, int y, Visit visit) {
    visit(x, y);
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        NeighbourHex(d, x, y, &nx, &ny);
        if (IsStoreHex(nx, ny)) visit(nx, ny);
    }
}

void SetRefitNeeds(int x, int y, uint8_t needs) {
    uint8_t& n = gRefit.needs[HexIndex(x, y)];
    if ((n == 0) != (needs == 0)) {
        const int step = needs == 0 ? -1 : 1;
        ForHexAndNeighbours(x, y, [step](int hx, int hy) {
            uint8_t& c = gRefit.near[HexIndex(hx, hy)];
            c = static_cast<uint8_t>(c + step);
        });
    }
    n = needs;
}

// The hex's pieces changed: it and its neighbours are to be picked again (the hex itself not for
// the kind just picked).
void MarkPiecesChanged(int x, int y, uint8_t pickedKind) {
    ForHexAndNeighbours(x, y, [&](int hx, int hy) {
        const int i = HexIndex(hx, hy);
        uint8_t kinds = RefitKinds(gBlock[i].flags);
        if (hx == x && hy == y) kinds = static_cast<uint8_t>(kinds & ~pickedKind);
        SetRefitNeeds(hx, hy, static_cast<uint8_t>(gRefit.needs[i] | kinds));
    });
}

// The image of column x (whole columns, so that an unchanged one is found by comparing memory).
void TakeRefitColumn(int x) {
    const size_t at = static_cast<size_t>(x) * MAP_STORE_Y;
    std::memcpy(gRefit.road + at, gRoad + at, MAP_STORE_Y * sizeof(int16_t));
    std::memcpy(gRefit.paved + at, gPaved + at, MAP_STORE_Y * sizeof(int16_t));
    std::memcpy(gRefit.field + at, gField + at, MAP_STORE_Y * sizeof(int16_t));
    std::memcpy(gRefit.terId + at, gTerId + at, MAP_STORE_Y * sizeof(int16_t));
    std::memcpy(gRefit.block + at, gBlock + at, MAP_STORE_Y * sizeof(BlockRec));
}

bool IsRefitColumnUnchanged(int x) {
    const size_t at = static_cast<size_t>(x) * MAP_STORE_Y;
    return std::memcmp(gRefit.road + at, gRoad + at, MAP_STORE_Y * sizeof(int16_t)) == 0 &&
           std::memcmp(gRefit.paved + at, gPaved + at, MAP_STORE_Y * sizeof(int16_t)) == 0 &&
           std::memcmp(gRefit.field + at, gField + at, MAP_STORE_Y * sizeof(int16_t)) == 0 &&
           std::memcmp(gRefit.terId + at, gTerId + at, MAP_STORE_Y * sizeof(int16_t)) == 0 &&
           std::memcmp(gRefit.block + at, gBlock + at, MAP_STORE_Y * sizeof(BlockRec)) == 0;
}

// Before a run: the hexes to pick, from the differences between the map and the image.
void PrepareRefit() {
    if (gRefit.cols != MapCols() || gRefit.rows != MapRows()) {
        gRefit.cols = MapCols();
        gRefit.rows = MapRows();
        std::memset(gRefit.near, 0, sizeof gRefit.near);
        std::memset(gRefit.needs, 0, sizeof gRefit.needs);
        for (int x = 0; x < MAP_STORE_X; ++x) {
            TakeRefitColumn(x);
            for (int y = 0; y < MAP_STORE_Y; ++y)
                SetRefitNeeds(x, y, RefitKinds(gBlock[x * MAP_STORE_Y + y].flags));
        }
        return;
    }
    for (int x = 0; x < MAP_STORE_X; ++x) {
        if (IsRefitColumnUnchanged(x)) continue;
        for (int y = 0; y < MAP_STORE_Y; ++y) {
            const int i = x * MAP_STORE_Y + y;
            const bool pieces =
                gRefit.road[i] != gRoad[i] || gRefit.paved[i] != gPaved[i] || gRefit.field[i] != gField[i];
            const BlockRec& was = gRefit.block[i];
            const BlockRec& is = gBlock[i];
            const bool own = gRefit.terId[i] != gTerId[i] || (was.height < 0) != (is.height < 0) ||
                             ((was.flags ^ is.flags) & kRefitLines) != 0;
            if (pieces) MarkPiecesChanged(x, y, 0);
            if (pieces || own) SetRefitNeeds(x, y, RefitKinds(is.flags));
        }
        TakeRefitColumn(x);
    }
}

void RefitKind(int x, int y, uint8_t kind, int16_t (*pick)(int, int, int*), int16_t& (*layer)(int, int)) {
    ForHexAndNeighbours(x, y, [&](int hx, int hy) {
        const int i = HexIndex(hx, hy);
        if (!(gRefit.needs[i] & kind)) return; // picked, or not a hex of the kind
        SetRefitNeeds(hx, hy, static_cast<uint8_t>(gRefit.needs[i] & ~kind));
        int joinDir;
        const int16_t tile = pick(hx, hy, &joinDir);
        int16_t& v = layer(hx, hy);
        if (tile == -1 || tile == v) return;
        v = tile;
        MarkPiecesChanged(hx, hy, kind);
    });
}

} // namespace

bool IsWaterGround(int x, int y) {
    if (!IsStoreHex(x, y)) return false;
    if (BlockAt(x, y).height < 0) return true;
    switch (TerIdAt(x, y)) {
    case 10:
    case 30:
    case 333:
    case 11:
    case 432:
    case 431:
    case 40:
        return true;
    default:
        return false;
    }
}

int WaterPieceJoins(int code) {
    for (const WaterPiece& p : kWaterPieces)
        if (p.code == code) return p.joins;
    return 0;
}

int RoadPieceJoins(int baseCode) {
    for (int row = 1; row <= 41; ++row)
        if (RoadRow(row).code == baseCode) return RoadRowMask(row);
    return 0;
}

int WaterLinePiece(int d, int turn) {
    if (d < 0 || d > 5 || turn < -1 || turn > 1) return -1;
    return kWaterDrawTable[d][turn == 0 ? 0 : (turn < 0 ? 1 : 2)];
}

int RoadLinePiece(int kind, int d, int turn) {
    if (d < 0 || d > 5 || turn < -1 || turn > 1) return -1;
    return kRoadDrawTable[d][turn == 0 ? 0 : (turn < 0 ? 1 : 2)] + KindCodeOffset(kind);
}

int RoadBridgePiece(int kind, int d) {
    if (d < 0 || d > 5 || kind < 0 || kind > 3) return -1;
    const int axis = (d == E || d == W) ? 0 : ((d == SE || d == NW) ? 1 : 2);
    return kBridgeTable[kind][axis];
}

int RoadColumnPiece(int kind, int y) {
    const int base = (y & 1) ? 955 : 954;
    return kind == kRoadPaved ? base + kPavedCodeOffset : base;
}

int16_t RoadPieceTile(int kind, int code) {
    const int tile = RailTileId(code) + (IsRailKind(kind) ? kRailPageOffset : 0);
    return static_cast<int16_t>(tile);
}

int16_t PickStreamTile(int x, int y, int* joinDir) {
    bool connected;
    return PickWaterPiece(x, y, joinDir, StreamTileId, &connected);
}

int16_t PickHedgeTile(int x, int y, int* joinDir) {
    bool connected;
    const int16_t tile = PickWaterPiece(x, y, joinDir, HedgeTileId, &connected);
    if (!connected && IsStoreHex(x, y) && (HasFlag(x, y, HEX_BUILDING) || HasFlag(x, y, HEX_WOOD_BUILDING)))
        ClearHexBuilding(x, y);
    return tile;
}

int16_t PickTrenchTile(int x, int y, int* joinDir) {
    bool connected;
    const int16_t tile = PickWaterPiece(x, y, joinDir, TrenchTileId, &connected);
    if (!connected && IsStoreHex(x, y) && (HasFlag(x, y, HEX_BUILDING) || HasFlag(x, y, HEX_WOOD_BUILDING)))
        ClearHexBuilding(x, y);
    return tile;
}

int16_t PickSecondaryTile(int x, int y, int* joinDir) {
    return PickRoadPiece(x, y, joinDir, kSecondaryRule);
}
int16_t PickPavedTile(int x, int y, int* joinDir) {
    return PickRoadPiece(x, y, joinDir, kPavedRule);
}
int16_t PickRailTile(int x, int y, int* joinDir) {
    return PickRoadPiece(x, y, joinDir, kRailRule);
}
int16_t PickTramTile(int x, int y, int* joinDir) {
    return PickRoadPiece(x, y, joinDir, kTramRule);
}

void MergeRoadPieces(int x, int y) {
    if (!IsStoreHex(x, y)) return;
    int16_t& paved = PavedAt(x, y);
    int16_t& road = RoadAt(x, y);
    int16_t& field = FieldAt(x, y);
    const uint32_t flags = BlockAt(x, y).flags;
    for (const Junction& j : kJunctions) {
        const int16_t a = RailTileId(j.a), b = RailTileId(j.b);
        if (IsPair(paved, road, a, b) && !(flags & HEX_SECONDARY_ROAD)) {
            paved = RailTileId(j.c);
            road = -1;
            return;
        }
        if (IsPair(field, road, a, b) && !(flags & HEX_PAVED_ROAD)) {
            road = RailTileId(j.c);
            field = -1;
            return;
        }
    }
}

void RefitLineTiles() {
    PrepareRefit();
    for (int x = 1; x <= MapCols() - 2; ++x) {
        for (int y = 1; y <= MapRows() - 2; ++y) {
            const int i = x * MAP_STORE_Y + y;
            // Only a hex with a piece to pick round it, as centre or neighbour, has work.
            if (gRefit.near[i] == 0) continue;
            const uint8_t kinds = RefitKinds(gBlock[i].flags);
            if (kinds & kRefitPaved) RefitKind(x, y, kRefitPaved, PickPavedTile, PavedAt);
            if (kinds & kRefitSecondary) RefitKind(x, y, kRefitSecondary, PickSecondaryTile, RoadAt);
            if (kinds & kRefitRail) RefitKind(x, y, kRefitRail, PickRailTile, RoadAt);
        }
    }
    // The pass changes only pieces.
    std::memcpy(gRefit.road, gRoad, sizeof gRefit.road);
    std::memcpy(gRefit.paved, gPaved, sizeof gRefit.paved);
    std::memcpy(gRefit.field, gField, sizeof gRefit.field);
}
