// Whole battles played by the computer on both sides: forces bought from the generated game data
// on a plain, a river-crossing and a beach map, deployed by the computer, fought through every
// turn by the battle driver to the tally and the battle report. After each computer turn and each
// turn end the unit tables agree, and every target, position, obstacle and focal hex is valid. A
// battle played twice from one seed ends byte for byte the same.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/computerturn.h"
#include "ui/keywait.h"
#include "ai/focalpoint.h"
#include "flow/battledriver.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "platform/sys.h"
#include "support/generatedbattle.h"
#include "support/rulesfixture.h"
#include "support/tableinvariants.h"

namespace {

using generated_battle::BattleDef;

// Points at the fixture's `faults_` between SetUp and TearDown, because the trace hook is a plain
// function with no access to the fixture. The hook uses it without a null check, so it must be set
// before the hook is installed and cleared after the hook is removed.
std::vector<std::string>* gFaults = nullptr;
int gComputerTurns = 0;
int gMoves = 0;   // units that moved in a computer turn, summed over the battle
int gFirings = 0; // units that fired in a computer turn, summed over the battle
std::string gStage;

// Accepts -1, a unit slot, or one of the codes 1001 to 1006; 1000 and 1007 both count as faults.
bool IsValidTarget(int t) {
    return t == -1 || (t >= 0 && t < MAX_UNITS) || (t >= 1001 && t <= 1006);
}

bool IsLinkOrNone(int v) {
    return v == -1 || (v >= 0 && v < MAX_UNITS);
}

// The limits are exclusive: with `gMaxX` at 40, column 39 passes and column 40 fails.
bool IsMapHex(int x, int y) {
    return x >= 0 && x < gMaxX && y >= 0 && y < gMaxY;
}

// Every fault of the tables after a step, one line each.
std::vector<std::string> BattleFaults() {
    // Starts from the shared table check and appends the checks of this test, so one list holds
    // both.
    std::vector<std::string> out = rules_test::FindTableFaults();
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& r = gUnit[u];
        if (!r.inUse) continue;
        const std::string who = "unit " + std::to_string(u) + " class " + std::to_string(r.unitClass) + ": ";
        if (!IsValidTarget(r.target)) out.push_back(who + "target " + std::to_string(r.target));
        if (!IsLinkOrNone(r.transportPartner) && r.transportPartner != 0)
            out.push_back(who + "transport partner " + std::to_string(r.transportPartner));
        if (!IsFormSlot(r.formation)) out.push_back(who + "formation " + std::to_string(r.formation));
        if (r.status > UNIT_BURNING) out.push_back(who + "status " + std::to_string(r.status));
        const LocRec& l = gLoc[u];
        // Only a unit standing on the map by itself must have a valid hex. Carried units, units
        // off the map, reinforcements still to come and destroyed units may hold old or empty
        // coordinates.
        const bool placed =
            r.carrier < 0 && r.offMapNow == 0 && r.reinforceTurn == 0 && r.status < UNIT_DESTROYED;
        if (placed && l.x >= 0 && !IsMapHex(l.x, l.y))
            out.push_back(who + "stands at " + std::to_string(l.x) + "," + std::to_string(l.y));
    }
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        if (!form.inUse) continue;
        if (!IsLinkOrNone(form.firstUnit) || !IsLinkOrNone(form.hqUnit) || !IsLinkOrNone(form.higherHq))
            out.push_back("formation " + std::to_string(f) + ": unit links");
        // A way-point with a zero or negative coordinate is passed over; only one with both
        // coordinates positive is held against the map size.
        for (const WayPoint& p : gWay[f].point)
            if (p.x > 0 && p.y > 0 && !IsMapHex(p.x, p.y))
                out.push_back("formation " + std::to_string(f) + ": way-point off the map");
    }
    // Obstacles share `gLoc` with the units, in two index ranges. The numbers between the dragon
    // range and the obstacle range belong to neither and are skipped.
    for (int n = LOC_DRAGON_BASE; n <= LOC_OBSTACLE_LAST; ++n) {
        if (n > LOC_DRAGON_LAST && n < LOC_OBSTACLE_BASE) continue;
        const LocRec& l = gLoc[n];
        if (l.x >= 0 && !IsMapHex(l.x, l.y)) out.push_back("obstacle " + std::to_string(n) + " off the map");
    }
    for (int side = 0; side < 2; ++side)
        if (gFocalX[side] > 0 && !IsMapHex(gFocalX[side], gFocalY[side]))
            out.push_back("focal hex of side " + std::to_string(side) + " off the map");
    return out;
}

// Called by the battle driver with the name of a step and its argument. It filters by name, so
// renaming a step in the driver would silently end the checks here; the count of computer turns in
// the first test guards against that for `RunComputerTurn`.
void CheckAfterStep(const char* name, int arg, const int32_t*) {
    const std::string step = name;
    // Nobody sits at the keyboard, so a scripted Esc answers the report's wait for a key.
    if (step == "ShowBattleReport") LoadInputScriptText("wait 5\nkey Esc\n");
    if (step != "RunComputerTurn" && step != "RunTurnEndPhase") return;
    if (step == "RunComputerTurn") {
        ++gComputerTurns;
        for (int u = 0; u < UnitLoopCount(); ++u) {
            // For a computer turn `arg` is the side that played, so the other side's units are
            // left out of the counts.
            if (!gUnit[u].inUse || gUnit[u].side != arg) continue;
            // Counts units, not hexes: a unit that moved three hexes adds one.
            if (gUnit[u].hexesMoved > 0) ++gMoves;
            if (gUnit[u].fireStep > 0) ++gFirings;
        }
    }
    // Faults are stored with step and turn rather than failed on the spot, so the battle plays on
    // and the test decides how many to print.
    for (const std::string& f : BattleFaults())
        gFaults->push_back(step + "(" + std::to_string(arg) + ") turn " + std::to_string(gScenario.turn) +
                           ": " + f);
}

class AiBattles : public rules_test::RulesTest {
  protected:
    void SetUp() override {
        RulesTest::SetUp();
        StopDice();
        old_ = std::filesystem::current_path();
        // The game data is read from the working directory, so the old one is saved first and
        // TearDown goes back to it.
        std::filesystem::current_path(ZK_TEST_GAME_DIR);
        gBrokenSide[0] = gBrokenSide[1] = 0;
        gFaults = &faults_;
        gComputerTurns = 0;
        gFlowTraceHook = CheckAfterStep;
    }
    // The hook goes first, so no later step can reach the cleared `gFaults`. The base fixture is
    // torn down last, after the globals this class changed are put back.
    void TearDown() override {
        gFlowTraceHook = nullptr;
        gFaults = nullptr;
        LoadInputScriptText("");
        generated_battle::ForgetGeneratedBattle();
        std::filesystem::current_path(old_);
        gBrokenSide[0] = gBrokenSide[1] = 0;
        gComputerSide = 2;
        RulesTest::TearDown();
    }
    // Buys and places both forces, then the battle driver deploys them and plays every turn.
    void PlayBattle(const BattleDef& b, int length) {
        generated_battle::MakeGeneratedBattle(b);
        gScenario.length = static_cast<uint8_t>(length);
        gScenario.phase = 1;
        gKeyInterrupt = 0;
        // Seeding comes after the forces are bought, so the battle's draws start from the same
        // state however many the buying used. Seed 9 gives 64 here.
        SeedRandom(b.seed * 7 + 1);
        RunNewBattle();
        LoadInputScriptText(""); // no key left over for the next battle's turns
        gKeyInterrupt = 0;
    }
    std::filesystem::path old_;
    std::vector<std::string> faults_;
};

struct BattleCase {
    const char* what;
    int nation0, nation1, mission0, mission1, water;
    uint32_t seed;
};

TEST_F(AiBattles, ComputerAgainstComputerBattlesKeepTheTablesValidToTheReport) {
    const BattleCase cases[] = {
        {"7 assaults 11 on a plain map", 7, 11, MISSION_ASSAULT, MISSION_DEFEND, generated_battle::WATER_NONE,
         3},
        {"12 advances on 44 across a river", 12, 44, MISSION_ADVANCE, MISSION_DELAY,
         generated_battle::WATER_RIVER, 5},
        {"22 lands on 17's beach", 22, 17, MISSION_ASSAULT, MISSION_DEFEND, generated_battle::WATER_BEACH, 8},
        {"40 against 40, both advancing", 40, 40, MISSION_ADVANCE, MISSION_ADVANCE,
         generated_battle::WATER_NONE, 13},
        {"93 defends against 22", 93, 22, MISSION_DEFEND, MISSION_ASSAULT, generated_battle::WATER_NONE, 21},
    };
    for (const BattleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not once for each case, so faults and counts are
        // cleared here; otherwise one bad battle would fail the later ones too.
        faults_.clear();
        gComputerTurns = 0;
        gMoves = gFirings = 0;
        BattleDef b;
        b.nation[0] = c.nation0;
        b.nation[1] = c.nation1;
        b.mission[0] = c.mission0;
        b.mission[1] = c.mission1;
        b.water = c.water;
        b.cols = 40;
        b.rows = 30;
        b.points[0] = b.points[1] = 1500;
        b.seed = c.seed;
        PlayBattle(b, 6);
        EXPECT_GE(gComputerTurns, 2) << "both sides took their turns";
        // PlayBattle starts at phase 1, so 5 or more shows that the driver went on past the turns.
        // The unary plus makes a failure print a number instead of a character.
        EXPECT_GE(+gScenario.phase, 5) << "the battle was tallied";
        EXPECT_GT(gMoves, 0) << "units moved";
        // One bad record can be reported again after each step, so the output stops at 20 lines.
        for (size_t k = 0; k < faults_.size() && k < 20; ++k)
            ADD_FAILURE() << faults_[k];
    }
}

// The state that must come out the same from one seed.
struct Snapshot {
    std::vector<uint8_t> bytes;
    // Appends raw bytes without separators, so two snapshots compare only if they add the same
    // tables in the same order.
    void Add(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

Snapshot TakeSnapshot() {
    Snapshot s;
    s.Add(gUnit, sizeof gUnit);
    s.Add(gLoc, sizeof gLoc);
    s.Add(gForm, sizeof gForm);
    s.Add(gFormCon, sizeof gFormCon);
    s.Add(gWay, sizeof gWay);
    s.Add(gBlock, sizeof gBlock);
    s.Add(gSmoke, sizeof gSmoke);
    s.Add(gMine, sizeof gMine);
    s.Add(gMineDetect, sizeof gMineDetect);
    s.Add(gWire, sizeof gWire);
    s.Add(gDragon, sizeof gDragon);
    s.Add(gUnitsInHex, sizeof gUnitsInHex);
    s.Add(&gScenario, sizeof gScenario);
    // With the generator's state included, even one extra draw that changed no table shows up as a
    // difference.
    s.Add(&gRandomState, sizeof gRandomState);
    s.Add(gFocalX, sizeof gFocalX);
    s.Add(gFocalY, sizeof gFocalY);
    for (int c = 0; c < REC_CHANNELS; ++c) {
        s.Add(&gRecChannel[c], sizeof gRecChannel[c]);
        // Only the bytes written so far are compared; what lies behind them in the buffer is not
        // part of the battle.
        if (gRecBuffer[c] != nullptr) s.Add(gRecBuffer[c], gRecChannel[c].write);
    }
    return s;
}

TEST_F(AiBattles, OneSeedPlayedTwiceGivesTheSameBattle) {
    BattleDef b;
    b.nation[0] = 12;
    b.nation[1] = 44;
    b.mission[0] = MISSION_ASSAULT;
    b.mission[1] = MISSION_DEFEND;
    b.cols = 40;
    b.rows = 30;
    b.points[0] = b.points[1] = 1500;
    b.seed = 9;
    PlayBattle(b, 4);
    const Snapshot first = TakeSnapshot();
    // The second battle follows with no fixture reset between, so state left over from the first
    // would also show as a difference.
    PlayBattle(b, 4);
    const Snapshot second = TakeSnapshot();
    ASSERT_EQ(first.bytes.size(), second.bytes.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both byte vectors.
    EXPECT_TRUE(first.bytes == second.bytes);
    EXPECT_TRUE(faults_.empty());
}

} // namespace
