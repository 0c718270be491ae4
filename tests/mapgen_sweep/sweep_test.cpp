// A sweep of the map generator over every location preset and every generator setting at the
// ends of its range, on the tallest, the widest and the largest maps, with several seeds, and
// with river-crossing and beach-landing requests, every river width and the river rough values
// that dry the water up spread over the rows: every run ends, leaves a map that the load check has nothing to
// repair in, changes nothing of the storage outside the map after clearing it, and two runs of one seed build
// the same map, whose streams lie below the ground and whose buildings agree with their graphics.
#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "data/gamestate.h"
#include "data/random.h"
#include "data/validate.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "mapgen/locationpreset.h"
#include "mapgen/locationtables.h"
#include "mapgen/mapgenerator.h"
#include "data/mapsettings.h"
#include "data/terraintypes.h"
#include "data/battlestate.h"

namespace {

// Every per-hex layer and table the generator may write.
struct MapImage {
    int16_t terrain[MAP_HEXES], river[MAP_HEXES], road[MAP_HEXES], paved[MAP_HEXES], field[MAP_HEXES],
        smoke[MAP_HEXES], terId[MAP_HEXES];
    BlockRec block[MAP_HEXES];
    EdgeRec edge[MAP_HEXES];
    uint8_t mine[MAP_HEXES], wire[MAP_HEXES], detect[MAP_HEXES], dragon[MAP_HEXES], town[MAP_HEXES];
    char mapText[MAP_TEXT_SLOTS][MAP_TEXT_LEN];
    ScenarioRec scenario;
    PriRec pri[2][10];
    uint8_t sectors[kSectorCols * kSectorRows], towns[kSectorCols * kSectorRows];
    int16_t base;

    void Take() {
        std::memcpy(terrain, gTerrain, sizeof terrain);
        std::memcpy(river, gRiver, sizeof river);
        std::memcpy(road, gRoad, sizeof road);
        std::memcpy(paved, gPaved, sizeof paved);
        std::memcpy(field, gField, sizeof field);
        std::memcpy(smoke, gSmoke, sizeof smoke);
        std::memcpy(terId, gTerId, sizeof terId);
        std::memcpy(block, gBlock, sizeof block);
        std::memcpy(edge, gEdge, sizeof edge);
        std::memcpy(mine, gMine, sizeof mine);
        std::memcpy(wire, gWire, sizeof wire);
        std::memcpy(detect, gMineDetect, sizeof detect);
        std::memcpy(dragon, gDragon, sizeof dragon);
        std::memcpy(town, gTownArea, sizeof town);
        std::memcpy(mapText, gMapText, sizeof mapText);
        scenario = gScenario;
        std::memcpy(pri, gPri, sizeof pri);
        std::memcpy(sectors, gSectorGrid, sizeof sectors);
        std::memcpy(towns, gTownGrid, sizeof towns);
        base = gBaseTerrain;
    }
    // The hexes of the storage whose values differ from the other image, among those the test
    // picks; reports the first few.
    int CountDifferences(const MapImage& o, const std::function<bool(int, int)>& pick) const {
        int n = 0;
        for (int x = 0; x < MAP_STORE_X; ++x) {
            for (int y = 0; y < MAP_STORE_Y; ++y) {
                if (!pick(x, y)) continue;
                const int i = x * MAP_STORE_Y + y;
                const bool same = terrain[i] == o.terrain[i] && river[i] == o.river[i] &&
                                  road[i] == o.road[i] && paved[i] == o.paved[i] && field[i] == o.field[i] &&
                                  smoke[i] == o.smoke[i] && terId[i] == o.terId[i] &&
                                  !std::memcmp(&block[i], &o.block[i], sizeof block[i]) &&
                                  !std::memcmp(&edge[i], &o.edge[i], sizeof edge[i]) &&
                                  mine[i] == o.mine[i] && wire[i] == o.wire[i] && detect[i] == o.detect[i] &&
                                  dragon[i] == o.dragon[i] && town[i] == o.town[i];
                if (!same && n++ < 3) ADD_FAILURE() << "hex " << x << "," << y << " differs";
            }
        }
        return n;
    }
};

// The generation under test: a preset row or hand-set values.
struct Settings {
    int16_t streams, hills, urbanisation, trees, maxHillHeight, hillBaseSize, grass, rough;
};

MapImage* gAfterClear = nullptr;

void SnapshotAfterClear(const char* step, const int*, int) {
    if (gAfterClear != nullptr && std::strcmp(step, "ClearMap") == 0) gAfterClear->Take();
}

class GeneratorSweep : public ::testing::Test {
  protected:
    void SetUp() override {
        afterClear_ = std::make_unique<MapImage>();
        first_ = std::make_unique<MapImage>();
        second_ = std::make_unique<MapImage>();
        ResetTerrainTypeTable();
    }
    void TearDown() override {
        gAfterClear = nullptr;
        gGeneratorTraceHook = nullptr;
        ResetGameState();
        ResetLocationSettings();
        ResetLocationTables();
        gInEditor = 0;
        gRiverCrossingRequest = gBeachRequest = gRiverAsStreams = 0;
        gRiverWidthPreset = -1;
    }

    // The battle of a location as the battle conditions would set it: the row's climate class
    // decides desert, jungle, summer or (with the second seed in the cold months) winter.
    static void PrepareBattle(int location, uint32_t seed) {
        ResetGameState();
        ResetLocationSettings();
        gSettlementOverride = -1;
        gRiverCrossingRequest = gBeachRequest = 0;
        gRiverWidthPreset = -1;
        gRiverAsStreams = 0;
        gInEditor = 0;
        gCamp = 0;
        gCampNum = 0;
        const int id = CheckedLocationId(location);
        const int climateClass = gLocationInfo[id].climate;
        ScenarioRec& s = gScenario;
        s.location = static_cast<uint16_t>(location);
        s.month = static_cast<uint8_t>(seed % 3 == 1 ? 1 : (seed % 3 == 2 ? 6 : 11));
        s.year = 44;
        s.mission[0] = static_cast<uint8_t>(seed % 4);
        s.mission[1] = static_cast<uint8_t>((seed + 1) % 4);
        s.mapEdge[0] = static_cast<uint8_t>(seed % 2);
        s.mapEdge[1] = static_cast<uint8_t>(1 - seed % 2);
        if (climateClass == 0) {
            s.climate = 0;
            s.zone = 0;
        } else if (climateClass == 1) {
            s.climate = 1;
            s.zone = 3;
        } else {
            s.climate = static_cast<uint8_t>(climateClass >= 3 && s.month != 6 ? 2 : 1);
            s.zone = 2;
        }
        std::snprintf(s.locationName, sizeof s.locationName, "%s", gLocationName[id]);
    }

    // Runs one generation and checks what every run must leave; the image of the map it built
    // goes into image.
    void RunChecked(int cols, int rows, uint32_t seed, const std::function<void()>& generate,
                    MapImage& image) {
        gMaxX = cols;
        gMaxY = rows;
        SeedRandom(seed);
        gAfterClear = afterClear_.get();
        gGeneratorTraceHook = SnapshotAfterClear;
        generate();
        gGeneratorTraceHook = nullptr;
        gAfterClear = nullptr;
        image.Take();
        const int outside =
            image.CountDifferences(*afterClear_, [&](int x, int y) { return x >= cols || y >= rows; });
        EXPECT_EQ(outside, 0) << "hexes outside the map changed";
        EXPECT_EQ(gMaxX, cols);
        EXPECT_EQ(gMaxY, rows);
        // The load check accepts the map and finds nothing to repair in it (the other blocks of
        // the reset game state are no concern here).
        EXPECT_GE(RepairLoadedGameState(gBaseTerrain), 0);
        MapImage checked;
        checked.Take();
        EXPECT_EQ(image.CountDifferences(checked, [](int, int) { return true; }), 0)
            << "the load check repaired";
        EXPECT_EQ(std::memcmp(image.mapText, checked.mapText, sizeof image.mapText), 0);
        for (int v = 0; v < MAX_VICTORY_HEXES; ++v) {
            if (gScenario.vhX[v] == NO_VICTORY_HEX) continue;
            EXPECT_LT(gScenario.vhX[v], cols) << "objective " << v;
            EXPECT_LT(gScenario.vhY[v], rows) << "objective " << v;
        }
        ExpectSettledStreamsAndBuildings(cols, rows);
    }

    // Every stream hex lies below the ground, and the building flags and heights agree with the
    // building graphics: the building fix-up run again changes none of them.
    static void ExpectSettledStreamsAndBuildings(int cols, int rows) {
        int dryStreams = 0;
        for (int x = 0; x < cols; ++x)
            for (int y = 0; y < rows; ++y)
                if ((BlockAt(x, y).flags & HEX_STREAM) && BlockAt(x, y).height >= 0 && dryStreams++ < 3)
                    ADD_FAILURE() << "stream hex " << x << "," << y << " at height " << BlockAt(x, y).height;
        EXPECT_EQ(dryStreams, 0);
        std::vector<BlockRec> before(gBlock, gBlock + MAP_HEXES);
        SyncBuildingHexes();
        int changed = 0;
        for (int x = 0; x < cols; ++x) {
            for (int y = 0; y < rows; ++y) {
                const BlockRec& was = before[static_cast<size_t>(HexIndex(x, y))];
                const BlockRec& is = BlockAt(x, y);
                if ((was.flags != is.flags || was.height != is.height) && changed++ < 3)
                    ADD_FAILURE() << "the building fix-up changed hex " << x << "," << y << ": flags "
                                  << was.flags << " -> " << is.flags << ", height " << was.height << " -> "
                                  << is.height;
            }
        }
        EXPECT_EQ(changed, 0);
    }

    // Two runs of the seed; the second must build the same map.
    void SweepOne(int cols, int rows, uint32_t seed, const std::function<void()>& prepare,
                  const std::function<void()>& generate, bool twice) {
        prepare();
        RunChecked(cols, rows, seed, generate, *first_);
        if (!twice) return;
        prepare();
        RunChecked(cols, rows, seed, generate, *second_);
        EXPECT_EQ(first_->CountDifferences(*second_, [](int, int) { return true; }), 0) << "the runs differ";
        EXPECT_EQ(std::memcmp(&first_->scenario, &second_->scenario, sizeof(ScenarioRec)), 0);
        EXPECT_EQ(first_->base, second_->base);
    }

    std::unique_ptr<MapImage> afterClear_, first_, second_;
};

struct MapSize {
    int cols, rows;
};
constexpr MapSize kSizes[] = {{20, 200}, {160, 20}, {160, 200}};
constexpr uint32_t kSeeds[] = {1, 2, 3};

// Every filled row and a few of the empty ones, in chunks so that the runs share the machine.
class PresetSweep : public GeneratorSweep, public ::testing::WithParamInterface<int> {};

// The water of a run of the preset sweep: one run in five a river crossing (every third of them
// made of streams), one in five a beach landing, the width presets and the river rough values
// 101..255 taking turns.
struct WaterRequest {
    bool crossing, asStreams, beach;
    int16_t widthPreset;
    int16_t riverRough; // 0: the preset's own
};

WaterRequest WaterRequestOf(int id, int s) {
    const int turn = id * 3 + s;
    WaterRequest w{};
    w.crossing = turn % 5 == 1;
    w.asStreams = w.crossing && turn % 3 == 0;
    w.beach = turn % 5 == 3;
    w.widthPreset = static_cast<int16_t>(turn / 5 % 10);
    w.riverRough = turn % 4 == 2 ? static_cast<int16_t>(101 + turn * 37 % 155) : 0;
    return w;
}

void ApplyWaterRequest(const WaterRequest& w) {
    gRiverCrossingRequest = w.crossing ? 1 : 0;
    gRiverAsStreams = w.asStreams ? 1 : 0;
    gBeachRequest = w.beach ? 1 : 0;
    gRiverWidthPreset = w.widthPreset;
}

// The preset's generation, with the river rough of the request.
void GenerateWithWater(int id, const WaterRequest& w) {
    const LocationMapRec& m = LoadLocationPreset(id);
    if (w.riverRough > 0) gRiverRough = w.riverRough;
    GenerateRandomMap(m.streams, m.hills, m.urbanisation, m.trees, m.maxHillHeight, m.hillBaseSize, m.grass,
                      m.rough);
}

// Each row on each map size, the three seeds taking turns; every fourth row twice.
TEST_P(PresetSweep, EveryPresetRowOnEveryMapSize) {
    constexpr int kChunk = 32;
    const int first = GetParam() * kChunk;
    for (int id = first; id < first + kChunk && id < kFilledLocations + 3; ++id) {
        for (int s = 0; s < 3; ++s) {
            const MapSize& size = kSizes[s];
            const uint32_t seed = kSeeds[(id + s) % 3];
            const WaterRequest w = WaterRequestOf(id, s);
            SCOPED_TRACE("location " + std::to_string(id) + " on " + std::to_string(size.cols) + " x " +
                         std::to_string(size.rows) + ", seed " + std::to_string(seed) +
                         (w.crossing ? ", crossing of width preset " + std::to_string(w.widthPreset) : "") +
                         (w.asStreams ? " made of streams" : "") + (w.beach ? ", beach" : "") +
                         (w.riverRough > 0 ? ", river rough " + std::to_string(w.riverRough) : ""));
            SweepOne(
                size.cols, size.rows, seed,
                [&] {
                    PrepareBattle(id, seed);
                    ApplyWaterRequest(w);
                },
                [&] { GenerateWithWater(id, w); }, id % 4 == 0 && s == 2);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PresetSweep, ::testing::Range(0, (kFilledLocations + 3 + 31) / 32));

// One generator setting at an end of its range, the others those of location 0.
struct Extreme {
    const char* name;
    std::function<void(Settings&)> apply;
};

void SetAll(Settings& s, int16_t v, int16_t height, int16_t base) {
    s = {v, v, v, v, height, base, v, v};
    gFieldLevel = gMudLevel = gLakeLevel = gMarshLevel = gOrchardLevel = v;
    gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = v;
}

const std::vector<Extreme>& Extremes() {
    static const std::vector<Extreme> cases = {
        {"streams 999", [](Settings& s) { s.streams = 999; }},
        {"hills 0", [](Settings& s) { s.hills = 0; }},
        {"hills 999", [](Settings& s) { s.hills = 999; }},
        {"hills 999, height 15, base 1", [](Settings& s) { s = {2, 999, 4, 3, 15, 1, 50, 50}; }},
        {"urbanisation 999", [](Settings& s) { s.urbanisation = 999; }},
        {"trees 999", [](Settings& s) { s.trees = 999; }},
        {"height 15", [](Settings& s) { s.maxHillHeight = 15; }},
        {"height 0", [](Settings& s) { s.maxHillHeight = 0; }},
        {"base 999", [](Settings& s) { s.hillBaseSize = 999; }},
        {"base 1", [](Settings& s) { s.hillBaseSize = 1; }},
        {"grass 999", [](Settings& s) { s.grass = 999; }},
        {"rough 999", [](Settings& s) { s.rough = 999; }},
        {"rough -32768", [](Settings& s) { s.rough = -32768; }},
        {"fields -32768", [](Settings&) { gFieldLevel = -32768; }},
        {"fields 999", [](Settings&) { gFieldLevel = 999; }},
        {"mud 999", [](Settings&) { gMudLevel = 999; }},
        {"lakes 999", [](Settings&) { gLakeLevel = 999; }},
        {"marsh 999", [](Settings&) { gMarshLevel = 999; }},
        {"orchards 999", [](Settings&) { gOrchardLevel = 999; }},
        {"river banks 999", [](Settings&) { gRiverTrees = gRiverMarsh = gRiverMud = gRiverRough = 999; }},
        {"road code 255, modifier 7",
         [](Settings&) {
             gRoadCode = 255;
             gTerrainMod = 7;
         }},
        {"road code 5, modifier 0",
         [](Settings&) {
             gRoadCode = 5;
             gTerrainMod = 0;
         }},
        {"arid", [](Settings&) { gAridTerrain = 1; }},
        {"savannah", [](Settings&) { gSavannahTerrain = 1; }},
        {"desert", [](Settings&) { gScenario.climate = 0; }},
        {"winter in February",
         [](Settings&) {
             gScenario.climate = 2;
             gScenario.month = 2;
         }},
        {"jungle code", [](Settings&) { gClimateZoneCode = 99; }},
        {"settlement level 13", [](Settings&) { gSettlementLevel = 13; }},
        {"everything at 0", [](Settings& s) { SetAll(s, 0, 0, 1); }},
        {"everything at 999", [](Settings& s) { SetAll(s, 999, 15, 999); }},
    };
    return cases;
}

class ExtremeSweep : public GeneratorSweep, public ::testing::WithParamInterface<int> {};

TEST_P(ExtremeSweep, EverySettingAtTheEndsOfItsRange) {
    const Extreme& e = Extremes()[GetParam()];
    for (const MapSize& size : kSizes) {
        for (uint32_t seed : kSeeds) {
            SCOPED_TRACE(std::string(e.name) + " on " + std::to_string(size.cols) + " x " +
                         std::to_string(size.rows) + ", seed " + std::to_string(seed));
            Settings s{};
            auto prepare = [&] {
                PrepareBattle(0, seed);
                const LocationMapRec& m = LoadLocationPreset(0);
                s = {m.streams,       m.hills,        m.urbanisation, m.trees,
                     m.maxHillHeight, m.hillBaseSize, m.grass,        m.rough};
                e.apply(s);
            };
            auto generate = [&] {
                GenerateRandomMap(s.streams, s.hills, s.urbanisation, s.trees, s.maxHillHeight,
                                  s.hillBaseSize, s.grass, s.rough);
            };
            SweepOne(size.cols, size.rows, seed, prepare, generate, seed == 1 && size.rows == 200);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, ExtremeSweep, ::testing::Range(0, static_cast<int>(Extremes().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = Extremes()[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
