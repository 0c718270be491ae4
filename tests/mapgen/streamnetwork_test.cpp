// The stream network: when it stays dry, one stream with at most a branch or a pond, the pond
// where a stream meets another, and the two streams of a river made of streams.
#include "mapgen/streamnetwork.h"
#include "waterfixture.h"
#include <string>
#include <vector>

namespace {

using water_test::CountMapHexes;
using water_test::LayStream;

bool IsNetworkHex(int x, int y) {
    return HasFlag(x, y, HEX_STREAM | HEX_WATER) || RiverAt(x, y) >= 0;
}

// The groups of network hexes that touch each other and hold a stream hex or piece (the noisy
// edge of a pond may leave small islands of water).
int CountNetworkGroups() {
    std::vector<int> seen(MAP_HEXES, 0);
    int groups = 0;
    for (int x = 0; x < gMaxX; ++x) {
        for (int y = 0; y < gMaxY; ++y) {
            if (!IsNetworkHex(x, y) || seen[HexIndex(x, y)]) continue;
            bool stream = false;
            std::vector<std::pair<int, int>> open{{x, y}};
            seen[HexIndex(x, y)] = 1;
            while (!open.empty()) {
                const auto [u, v] = open.back();
                open.pop_back();
                stream = stream || HasFlag(u, v, HEX_STREAM) || RiverAt(u, v) >= 0;
                for (int d = 0; d < 6; ++d) {
                    int nx = u, ny = v;
                    StepHex(d, 1, nx, ny);
                    if (nx < 0 || nx >= gMaxX || ny < 0 || ny >= gMaxY) continue;
                    if (!IsNetworkHex(nx, ny) || seen[HexIndex(nx, ny)]) continue;
                    seen[HexIndex(nx, ny)] = 1;
                    open.push_back({nx, ny});
                }
            }
            groups += stream ? 1 : 0;
        }
    }
    return groups;
}

int CountForkPieces() {
    return CountMapHexes([](int x, int y) {
        const int code = water_test::PieceCodeAt(x, y, StreamTileId);
        return code >= 161 && code <= 168;
    });
}

class StreamNetworkTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        SetBattleSides(0, 3, 0, 1);
        gScenario.vhX[0] = 50;
    }
    static void Build(int cols, int rows, int level, uint32_t seed) {
        SeedRandom(seed);
        MakeClearMap(cols, rows);
        gGenStreams = static_cast<int16_t>(level);
        BuildStreamNetwork(static_cast<int16_t>(level));
    }
};

TEST_F(StreamNetworkTest, LevelZeroOrBelowDrawsNothing) {
    for (int zone : {1, 2, 3}) {
        for (int level : {0, -1, -999}) {
            for (uint32_t seed = 1; seed <= 5; ++seed) {
                SCOPED_TRACE("zone " + std::to_string(zone) + " level " + std::to_string(level));
                gScenario.zone = static_cast<uint8_t>(zone);
                Build(60, 60, level, seed);
                EXPECT_EQ(CountMapHexes(IsNetworkHex), 0);
            }
        }
    }
}

TEST_F(StreamNetworkTest, TheJungleAlwaysHasStreamsElsewhereSomeMapsStayDry) {
    struct Row {
        int zone, climate, level;
        bool always;
    };
    for (const Row& r : {Row{3, kClimateSummer, 1, true}, Row{3, kClimateSummer, 2, true},
                         Row{1, kClimateSummer, 1, false}, Row{2, kClimateDesert, 3, false}}) {
        SCOPED_TRACE("zone " + std::to_string(r.zone) + " level " + std::to_string(r.level));
        int dry = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            ResetBattleSettings(r.climate, 6);
            gScenario.zone = static_cast<uint8_t>(r.zone);
            Build(60, 60, r.level, seed);
            dry += CountMapHexes(IsNetworkHex) == 0 ? 1 : 0;
        }
        if (r.always)
            EXPECT_EQ(dry, 0);
        else
            EXPECT_GT(dry, 0);
        EXPECT_LT(dry, 30);
    }
}

// Without a river made of streams the network is one stream, perhaps with one branch or a pond
// at its fork: everything it lays hangs together, and there is one fork piece at most.
TEST_F(StreamNetworkTest, OneStreamWithAtMostABranchOrAPond) {
    gScenario.zone = 3;
    int forked = 0;
    for (int level : {1, 4, 9}) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            Build(80, 80, level, seed);
            EXPECT_GT(CountMapHexes(IsNetworkHex), 0);
            EXPECT_EQ(CountNetworkGroups(), 1);
            EXPECT_LE(CountForkPieces(), 1);
            forked += CountForkPieces();
        }
    }
    EXPECT_GT(forked, 0);
}

// A frame of stream hexes five hexes inside the edges: a stream from any edge meets it before it
// may fork, and ends in a pond centred where it met the frame; every frame hex within the
// pond's water radius (a square of half-size 3 to 9 at level 2) becomes deep water.
TEST_F(StreamNetworkTest, AStreamMeetingAnotherEndsInAPondThatSwallowsIt) {
    gScenario.zone = 3;
    gScenario.vhX[0] = 20;
    int ponds = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        MakeClearMap(40, 40);
        auto isFrame = [](int x, int y) {
            return (x == 5 || x == 34) ? (y >= 5 && y <= 34) : ((y == 5 || y == 34) && x >= 5 && x <= 34);
        };
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                if (isFrame(x, y)) LayStream(x, y, 133);
        gGenStreams = 0; // no swamp patches and no bank scatter
        BuildStreamNetwork(2);
        std::vector<std::pair<int, int>> water;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                if (isFrame(x, y) && HasFlag(x, y, HEX_WATER)) water.push_back({x, y});
        if (water.empty()) continue; // the stream ran off past the frame
        ++ponds;
        EXPECT_EQ(CountForkPieces(), 0);
        bool found = false;
        for (int cx = 5; cx <= 34 && !found; ++cx) {
            for (int cy = 5; cy <= 34 && !found; ++cy) {
                if (!isFrame(cx, cy)) continue;
                for (int r = 3; r <= 9 && !found; ++r) {
                    std::vector<std::pair<int, int>> square;
                    for (const auto& [x, y] : water)
                        if (std::abs(x - cx) <= r && std::abs(y - cy) <= r) square.push_back({x, y});
                    int inFrame = 0;
                    for (int x = cx - r; x <= cx + r; ++x)
                        for (int y = cy - r; y <= cy + r; ++y)
                            inFrame += (x >= 0 && y >= 0 && x < 40 && y < 40 && isFrame(x, y)) ? 1 : 0;
                    found = square.size() == water.size() && inFrame == static_cast<int>(water.size());
                }
            }
        }
        EXPECT_TRUE(found) << water.size() << " frame hexes under water, not one square";
        for (const auto& [x, y] : water) {
            EXPECT_EQ(TerIdAt(x, y), 40);
            EXPECT_EQ(water_test::HeightAt(x, y), -3);
            EXPECT_EQ(RiverAt(x, y), -1);
        }
    }
    EXPECT_GE(ponds, 10);
}

// A river made of streams: the first from the attacker's edge, the second from the other edge.
TEST_F(StreamNetworkTest, ARiverOfStreamsComesFromBothSideEdges) {
    gRiverAsStreams = 1;
    gScenario.zone = 3;
    for (int attackerEdge : {0, 1}) {
        gScenario.mapEdge[0] = static_cast<uint8_t>(attackerEdge);
        int both = 0;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("edge " + std::to_string(attackerEdge) + " seed " + std::to_string(seed));
            Build(20, 20, 1, seed);
            if (CountForkPieces() > 0) continue; // a fork takes the place of the second stream
            auto inColumn = [](int x) {
                int n = 0;
                for (int y = 0; y < 20; ++y)
                    n += HasFlag(x, y, HEX_STREAM | HEX_WATER) ? 1 : 0;
                return n;
            };
            EXPECT_GT(inColumn(0), 0);
            EXPECT_GT(inColumn(19), 0);
            ++both;
        }
        EXPECT_GT(both, 5);
    }
}

} // namespace
