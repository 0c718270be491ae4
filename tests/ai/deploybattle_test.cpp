// The automatic deployment of generated battles: both sides of battles bought from the generated
// game data on plain, river-crossing and beach maps of 20 x 20, 100 x 100 and 160 x 200 hexes,
// every mission on both map edges, checked on where every unit ends up.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/autodeploy.h"
#include "ai/deployfixture.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "support/generatedbattle.h"
#include "support/rulesfixture.h"
#include "support/tableinvariants.h"

namespace {

using generated_battle::BattleDef;

constexpr int kDemolitionClass = 134;

class DeployBattle : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
    }
    void TearDown() override {
        generated_battle::ForgetGeneratedBattle();
        std::filesystem::current_path(old_);
        RulesTest::TearDown();
    }
    std::filesystem::path old_;
};

bool HasBridge(int x, int y) {
    return (BlockAt(x, y).flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) != 0;
}

// The column beyond which the force commander's line keeps the side: 0.3W or 0.7W for an
// attacker, the middle for a defender.
int ForwardLine(int side) {
    const int dir = gScenario.mapEdge[side] == 1 ? 1 : -1;
    const int reach = gScenario.mission[side] < MISSION_DELAY ? (gMaxX / 2) * 4 / 10 : 0;
    return gMaxX / 2 + dir * reach;
}

// Every unit of the side on the map: inside the playable area; apart from demolition charges,
// not on water unless on a bridge or swimming ashore in an assault, not on a mine, and behind the
// side's forward line. Each breach is one line of the result.
std::vector<std::string> DeploymentBreaches(int side) {
    std::vector<std::string> out;
    const int line = ForwardLine(side);
    const int dir = gScenario.mapEdge[side] == 1 ? 1 : -1;
    const int commander = FirstSideUnit(side);
    const bool lineDrawn = IsUnitSlot(commander) && gUnit[commander].carrier < 0;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.carrier >= 0 || unit.status >= UNIT_ABANDONED) continue;
        const int x = gLoc[u].x, y = gLoc[u].y;
        if (x < 0 && y < 0) continue; // waiting off the map
        const std::string who = "unit " + std::to_string(u) + " class " + std::to_string(unit.unitClass) +
                                " at " + std::to_string(x) + "," + std::to_string(y) + ": ";
        if (IsOffMapHex(x, y)) {
            out.push_back(who + "outside the playable area");
            continue;
        }
        if (unit.unitClass == kDemolitionClass) continue;
        const bool swims = unit.waterSpeed > 0 && gScenario.mission[side] == MISSION_ASSAULT;
        if ((BlockAt(x, y).flags & HEX_WATER) && !HasBridge(x, y) && !swims && !unit.isAir)
            out.push_back(who + "on water");
        if (MineAt(x, y) == 1) out.push_back(who + "on a mine");
        if (lineDrawn && (dir < 0 ? x >= line : x <= line))
            out.push_back(who + "beyond the forward line " + std::to_string(line));
    }
    return out;
}

// The obstacles laid: every object of the wire and minefield range and of the dragon's teeth
// range inside the interior of the map with its layer byte, and never wire and a minefield on
// one hex.
std::vector<std::string> ObstacleBreaches() {
    std::vector<std::string> out;
    auto check = [&](int first, int last, const char* kind) {
        for (int k = first; k <= last; ++k) {
            const LocRec& loc = gLoc[k];
            if (loc.x < 1 && loc.y < 1) continue;
            const std::string where = std::string(kind) + " object " + std::to_string(k) + " at " +
                                      std::to_string(loc.x) + "," + std::to_string(loc.y) + ": ";
            if (loc.x < 1 || loc.y < 1 || loc.x > gMaxX - 2 || loc.y > gMaxY - 2) {
                out.push_back(where + "outside the interior");
                continue;
            }
            const bool wire = loc.icon == 1491;
            const bool layer = k >= LOC_DRAGON_BASE && k <= LOC_DRAGON_LAST
                                   ? DragonAt(loc.x, loc.y) == 1
                                   : (wire ? WireAt(loc.x, loc.y) == 1 : MineAt(loc.x, loc.y) == 1);
            if (!layer) out.push_back(where + "no layer byte");
        }
    };
    check(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, "obstacle");
    check(LOC_DRAGON_BASE, LOC_DRAGON_LAST, "dragon's teeth");
    for (int x = 0; x < MAP_STORE_X; ++x)
        for (int y = 0; y < MAP_STORE_Y; ++y)
            if (WireAt(x, y) == 1 && MineAt(x, y) == 1)
                out.push_back("wire and a minefield at " + std::to_string(x) + "," + std::to_string(y));
    return out;
}

// A barge carrier of its own formation for the side, waiting off the map as bought.
void AddBarge(int side) {
    const int f = CreateFormation(side);
    const int barge = rules_test::MakeUnit(
        {.side = side, .x = -1, .unitClass = 48, .moveClass = MOVE_BARGE, .waterSpeed = 3, .men = 3});
    if (f >= 0 && barge >= 0) deploy_test::JoinFormation(f, side, {barge});
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines)
        s += l + "\n";
    return s;
}

struct Sweep {
    int cols, rows, water, location;
};

TEST_F(DeployBattle, EveryUnitStandsInsideItsOwnPartOfTheMap) {
    const Sweep sweeps[] = {
        {20, 20, generated_battle::WATER_NONE, 0},     {100, 100, generated_battle::WATER_NONE, 0},
        {160, 200, generated_battle::WATER_NONE, 0},   {20, 20, generated_battle::WATER_RIVER, 0},
        {100, 100, generated_battle::WATER_RIVER, 0},  {160, 200, generated_battle::WATER_RIVER, 0},
        {40, 40, generated_battle::WATER_BEACH, 62},   {100, 100, generated_battle::WATER_BEACH, 62},
        {160, 200, generated_battle::WATER_BEACH, 62},
    };
    // A river or beach battle is an assault; the plain maps take every mission on each side.
    const int plainMissions[][2] = {{MISSION_ASSAULT, MISSION_DEFEND},
                                    {MISSION_ADVANCE, MISSION_DELAY},
                                    {MISSION_DELAY, MISSION_ADVANCE},
                                    {MISSION_DEFEND, MISSION_ASSAULT},
                                    {MISSION_ADVANCE, MISSION_ADVANCE}};
    const int waterMissions[][2] = {{MISSION_ASSAULT, MISSION_DEFEND},
                                    {MISSION_DELAY, MISSION_ASSAULT},
                                    {MISSION_ASSAULT, MISSION_DELAY},
                                    {MISSION_DEFEND, MISSION_ASSAULT}};
    uint32_t seed = 100;
    int barges = 0, helicopters = 0, demolitions = 0, holding = 0, carried = 0;
    for (const Sweep& s : sweeps) {
        const int(*missions)[2] = s.water == generated_battle::WATER_NONE ? plainMissions : waterMissions;
        const int missionCount = s.water == generated_battle::WATER_NONE ? 5 : 4;
        for (int k = 0; k < missionCount; ++k) {
            const int* m = missions[k];
            for (int edge0 = 0; edge0 < 2; ++edge0) {
                BattleDef b;
                b.cols = s.cols;
                b.rows = s.rows;
                b.water = s.water;
                b.location = s.location;
                b.mission[0] = m[0];
                b.mission[1] = m[1];
                b.edge0 = edge0;
                b.seed = ++seed;
                SCOPED_TRACE(std::to_string(s.cols) + " x " + std::to_string(s.rows) + " water " +
                             std::to_string(s.water) + " missions " + std::to_string(m[0]) + "/" +
                             std::to_string(m[1]) + " edge " + std::to_string(edge0) + " seed " +
                             std::to_string(b.seed));
                generated_battle::MakeGeneratedBattle(b);
                for (int side = 0; side < 2; ++side)
                    if (m[side] == MISSION_ASSAULT) AddBarge(side);
                AutoDeploySide(1);
                AutoDeploySide(0);
                for (int side = 0; side < 2; ++side)
                    EXPECT_EQ(Joined(DeploymentBreaches(side)), "") << "side " << side;
                EXPECT_EQ(Joined(ObstacleBreaches()), "");
                EXPECT_EQ(Joined(rules_test::FindTableFaults()), "");
                for (int u = 0; u < UnitLoopCount(); ++u) {
                    if (!gUnit[u].inUse) continue;
                    const int c = gUnit[u].unitClass;
                    barges += c == 48;
                    helicopters += c == 53 || c == 203 || c == 204 || c == 205 || c == 221 || c == 222;
                    demolitions += c == kDemolitionClass;
                    holding += gUnit[u].pickListMark == 1;
                    carried += gUnit[u].carrier >= 0;
                }
            }
        }
    }
    // The sweep met the kinds of unit the deployment treats apart.
    EXPECT_GT(barges, 0);
    EXPECT_GT(helicopters, 0);
    EXPECT_GT(demolitions, 0);
    EXPECT_GT(holding, 0);
    EXPECT_GT(carried, 0);
}

// The bytes the deployment writes: units, map records and the hex layers.
std::vector<uint8_t> DeployedBytes() {
    std::vector<uint8_t> out;
    auto add = [&](const void* p, size_t n) {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    };
    add(gUnit, sizeof gUnit);
    add(gLoc, sizeof gLoc);
    add(gForm, sizeof gForm);
    add(gBlock, sizeof gBlock);
    add(gMine, sizeof gMine);
    add(gWire, sizeof gWire);
    add(gDragon, sizeof gDragon);
    add(gMineBuy2, sizeof gMineBuy2);
    add(gDeployRowMin, sizeof gDeployRowMin);
    add(gDeployRowMax, sizeof gDeployRowMax);
    return out;
}

TEST_F(DeployBattle, OneSeedDeploysTheSameBytesTwice) {
    BattleDef b;
    b.mission[0] = MISSION_ASSAULT;
    b.mission[1] = MISSION_DEFEND;
    b.seed = 77;
    std::vector<uint8_t> first;
    for (int run = 0; run < 2; ++run) {
        generated_battle::MakeGeneratedBattle(b);
        AutoDeploySide(1);
        AutoDeploySide(0);
        if (run == 0)
            first = DeployedBytes();
        else
            EXPECT_TRUE(first == DeployedBytes());
    }
}

} // namespace
