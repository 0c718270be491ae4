// End to end: from the main menu a generated battle of two computer sides runs headless with
// the stand-ins through set-up, purchases, deployment and its turns to the battle report and
// back to the main menu; a game saved in the middle of it loads and plays on to its end; two
// players play a few turns of one at the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "ai/autodeploy.h"
#include "ai/computerturn.h"
#include "flow/battledriver.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "flowfixture.h"
#include "rules/purchase/availability.h"
#include "frontend/formationlist.h"
#include "frontend/frontend.h"
#include "data/oobcells.h"
#include "flow/orders.h"
#include "rules/movement/movementcosts.h"
#include "shell/mainmenu.h"
#include "ui/resources.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace flow_test {
namespace {

class EndToEndTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        toolkit_test::WriteFile("game data/graphics/kvlopen.shp",
                                toolkit_test::MakeShapeFile(2, 100, 20, 40));
    }
    // The computer's purchase buys three units for the side.
    void BuyThree(const CallRec& c) {
        for (int k = 0; k < 3; ++k)
            AddUnit(c.arg, c.arg == 0 ? 2 : 30, 5 + k);
    }
};

TEST_F(EndToEndTest, AGeneratedBattleRunsFromTheMainMenuToItsReportAndBackAndASavedGameResumes) {
    bool saved = false;
    int savedTurn = -1;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") BuyThree(c);
        if (c.name == "RunComputerTurn" && c.arg == 1 && gScenario.turn == 5 && !saved) {
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 1, 0, list) == 1;
            savedTurn = gScenario.turn;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // The set-up screen starts from the USA against Russia in 6/1985; its date steppers are
    // frames 275 and 280 of the shape (100 x 20 here, so that the decade buttons cover the year's).
    toolkit_test::WriteText("game data/TESKGAME.INI",
                            "[game]\nZKCPlayer0=12\nZKCPlayer1=11\nZKCScenarioMonth=6\nZKCScenarioYear=85\n");
    toolkit_test::WriteFile("game data/graphics/battle.shp", toolkit_test::MakeShapeFile(300, 100, 20, 30));
    // BATTLE; Egypt for side 0, side 1's flag, then Poland; Next Decade and Next Month; player 2
    // assaults player 1; the computer plays, buys and deploys both sides.
    const std::string choices = "click 570 192\nwait 20\nclick 400 320\nwait 20\nclick 480 75\nwait 20\n"
                                "click 555 305\nwait 20\nclick 500 305\nwait 20\nclick 250 283\nwait 20\n";
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 3, 3, choices)).c_str());
    RunMainMenu();
    EXPECT_EQ(+gScenario.nation[0], 1);
    EXPECT_EQ(+gScenario.nation[1], 2);
    EXPECT_EQ(+gScenario.month, 7);
    EXPECT_EQ(+gScenario.year, 95);
    EXPECT_EQ(+gScenario.mission[0], MISSION_DEFEND);
    EXPECT_EQ(+gScenario.mission[1], MISSION_ASSAULT);

    const std::vector<std::string> names = Names();
    ExpectInOrder({"RunNewBattle(0)", "BattleSetupScreen(-1)", "BuyComputerForce(0)", "BuyComputerForce(1)",
                   "AutoDeploySide(1)", "AutoDeploySide(0)", "PrepareUnitsForBattle(-1)",
                   "RunComputerTurn(0)", "RunComputerTurn(1)", "ShowBattleReport(5)",
                   "RunBriefingScreen(1005)", "TallyBattleResult(-1)"});
    // Side 0 defends and holds the objectives of the generated map; with equal forces and nobody
    // moving that is its decisive victory.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        EXPECT_EQ(gScenario.vhOwner[i], 0) << "objective " << i;
    EXPECT_EQ(+gScenario.results[0], 2);
    EXPECT_GE(Count("RunComputerTurn(0)"), 15) << "a generated battle lasts 15 turns or more";
    EXPECT_GE(std::count(printed_.begin(), printed_.end(), std::string("WinZKKVL ")), 2)
        << "the main menu is drawn again after the battle";
    ASSERT_TRUE(saved);

    // The game saved at turn 5 loads and goes on from side 1's half to the end.
    ResetGameState();
    calls_.clear();
    onCall_ = [this](const CallRec& c) {
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
    };
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 1, 0, list));
    EXPECT_EQ(gScenario.phase, 4);
    EXPECT_EQ(gScenario.turn, savedTurn);
    EXPECT_EQ(+gScenario.nation[0], 1) << "the nations, date and missions chosen are kept";
    EXPECT_EQ(+gScenario.nation[1], 2);
    EXPECT_EQ(+gScenario.month, 7);
    EXPECT_EQ(+gScenario.year, 95);
    EXPECT_EQ(+gScenario.mission[0], MISSION_DEFEND);
    EXPECT_EQ(+gScenario.mission[1], MISSION_ASSAULT);
    gComputerSide = 3;
    RunNewBattle();
    const std::vector<std::string> resumed = Names();
    ASSERT_GE(resumed.size(), 2u);
    EXPECT_EQ(resumed[1], "RunComputerTurn(1)") << "side 1's half of turn 5";
    EXPECT_EQ(IndexOf("BattleSetupScreen(-1)"), -1);
    EXPECT_EQ(IndexOf("PrepareUnitsForBattle(-1)"), -1);
    ExpectInOrder(
        {"RunComputerTurn(1)", "RunComputerTurn(0)", "ShowBattleReport(5)", "TallyBattleResult(-1)"});
    EXPECT_EQ(gScenario.phase, 5);
}

TEST_F(EndToEndTest, TheNewBattleShowsItsSummaryPlacesBothSidesAndASavedGameKeepsItsObjectives) {
    bool placed = false;
    bool saved = false;
    ScenarioRec atSave{};
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") {
            for (int k = 0; k < 3; ++k) // bought units wait off the map until the start placement
                gUnit[AddUnit(c.arg, -1, -1)].men = 4;
        }
        if (c.name == "PlaceUnitsAtStart") {
            for (int u = 0; u < gUnitCount; ++u) {
                if (!gUnit[u].inUse) continue;
                const int side = gUnit[u].side;
                const int column = gScenario.mapEdge[side] == 0 ? 1 : gMaxX - 2;
                EXPECT_EQ(+gLoc[u].x, column) << "unit " << u << " of side " << side;
                EXPECT_EQ(+gLoc[u].facing, 3 * gScenario.mapEdge[side]);
                EXPECT_EQ(+gLoc[u].hidden, 1);
            }
            placed = true;
        }
        if (c.name == "RunComputerTurn" && c.arg == 1 && gScenario.turn == 3 && !saved) {
            int32_t list[CHUNK_LIST_LEN];
            MakeSavedGameList(list, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 2, 0, list) == 1;
            atSave = gScenario;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n");
    };
    // BATTLE on a custom map; the summary shows for three seconds; Esc leaves the map list, so
    // the objectives are placed on the map in hand.
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 3, 3, kClickSetupCustomMap) +
            "wait 1500\nshot summary.png\nwait 2500\nkey Esc\n")
               .c_str());
    RunMainMenu();

    EXPECT_TRUE(WasPrinted("Mission:"));
    EXPECT_TRUE(WasPrinted("Egypt vs Poland\n"));
    char location[32];
    std::snprintf(location, sizeof location, "Battle Location: %d", atSave.location);
    EXPECT_TRUE(WasPrinted(location));
    EXPECT_TRUE(std::ifstream("summary.png").good()) << "the summary's screenshot";
    ASSERT_TRUE(placed);
    ASSERT_TRUE(saved);
    EXPECT_NE(atSave.mapEdge[0], atSave.mapEdge[1]);
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        EXPECT_GE(atSave.vhX[i], 1);
        EXPECT_LE(atSave.vhX[i], gMaxX - 2);
        EXPECT_GE(atSave.vhY[i], 1);
        EXPECT_LE(atSave.vhY[i], gMaxY - 2);
    }
    EXPECT_GE(atSave.length, 15);
    EXPECT_LE(atSave.length, 85);

    // The saved game loads with the objectives, edges and length it had.
    ResetGameState();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 2, 0, list));
    EXPECT_EQ(0, std::memcmp(gScenario.vhX, atSave.vhX, sizeof atSave.vhX));
    EXPECT_EQ(0, std::memcmp(gScenario.vhY, atSave.vhY, sizeof atSave.vhY));
    EXPECT_EQ(0, std::memcmp(gScenario.vhValue, atSave.vhValue, sizeof atSave.vhValue));
    EXPECT_EQ(0, std::memcmp(gScenario.vhOwner, atSave.vhOwner, sizeof atSave.vhOwner));
    EXPECT_EQ(gScenario.mapEdge[0], atSave.mapEdge[0]);
    EXPECT_EQ(gScenario.mapEdge[1], atSave.mapEdge[1]);
    EXPECT_EQ(gScenario.length, atSave.length);
    EXPECT_EQ(gScenario.visibility, atSave.visibility);
}

TEST_F(EndToEndTest, Side0BuysItsHeadquartersFromTheGeneratedOrderOfBattleAndTheBattleRunsToItsReport) {
    // Side 0 (nation 1) buys by hand: its first formation is bought before the purchase screen.
    std::ifstream in(std::string(ZK_TEST_GAME_DIR) + "/game data/oobs/obat001.obf", std::ios::binary);
    ASSERT_TRUE(in.good());
    toolkit_test::WriteFile("game data/oobs/obat001.obf",
                            std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
    int headquarters = -1;
    int rank = -1;
    int32_t spent = 0;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "SelectFormationScreen" && c.arg == 0) {
            headquarters = FirstSideUnit(0);
            if (headquarters >= 0) rank = gLeader[gUnit[headquarters].leader].rank;
            spent = gSpent;
        }
        if (c.name == "BuyComputerForce") BuyThree(c);
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // BATTLE; the computer plays both sides and buys side 1's force.
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 2, 3) + "wait 3300\n" + kClickPurchaseDone)
               .c_str());
    RunMainMenu();
    ExpectInOrder({"RunNewBattle(0)", "BuyFirstFormation(0)", "SelectFormationScreen(0)",
                   "BuyComputerForce(1)", "RunComputerTurn(0)", "ShowBattleReport(5)",
                   "TallyBattleResult(-1)"});
    ASSERT_GE(headquarters, 0) << "side 0's headquarters was bought";
    EXPECT_EQ(rank, 8);
    EXPECT_GT(spent, 0) << "and paid for";
}

// A new battle from the main menu with side 0 buying by hand: the player clicks a platoon and a
// company on the purchase screen and deletes the platoon again; the computer buys side 1 from its
// pick list; both deploy and the battle starts. A game saved at its first turn loads with the same
// units and points.
TEST_F(EndToEndTest, Side0BuysAPlatoonAndACompanyByClicksDeletesThePlatoonAndTheSavedGameKeepsTheForces) {
    namespace fs = std::filesystem;
    const fs::path generated = fs::path(ZK_TEST_GAME_DIR) / "game data";
    fs::create_directories("game data/oobs");
    for (const char* name : {"obat001.obf", "obat002.obf"})
        fs::copy_file(generated / "oobs" / name, fs::path("game data/oobs") / name,
                      fs::copy_options::overwrite_existing);
    fs::create_directory_symlink(generated / "picklists", "game data/picklists");
    struct Pick {
        int list = -1, row = -1, t = 0;
    };
    Pick platoon, company;
    int hqUnits = 0, companyUnits = 0;
    std::vector<std::pair<int, int>> atSave; // side 0's units (slot, entry) when saved
    int32_t spentAtSave = -1, allowedAtSave = -1;
    int side1AtSave = 0;
    bool saved = false;
    std::string purchase;
    onCall_ = [&](const CallRec& c) {
        if (c.name == "MapReady") {
            // The lists side 0 will see: the first platoon and the first company that can be bought.
            LoadOobFile(gScenario.nation[0]);
            BuildAvailabilityTables(0);
            static TemplateFactsRec facts;
            PrecomputeTemplateFacts(facts);
            static FormationListRec list;
            for (int l = OOB_LIST_ARMOUR; l <= OOB_LIST_MISC; ++l) {
                BuildFormationList(0, l, facts, list);
                for (int i = 0; i < list.count && i < FORMATION_PAGE_ROWS; ++i) {
                    const int t = list.templ[i];
                    const int size = TemplateSizeCode(t);
                    Pick& p = size == OOB_SIZE_PLATOON   ? platoon
                              : size == OOB_SIZE_COMPANY ? company
                                                         : platoon;
                    if (p.t != 0 || (size != OOB_SIZE_PLATOON && size != OOB_SIZE_COMPANY)) continue;
                    if (ChooseFormationUnits(t, 0) <= 0) continue;
                    p = Pick{l, i, t};
                    if (&p == &company)
                        for (const PendingBuyRec& b : gPendingBuy)
                            companyUnits += b.unitEntry != 0;
                }
            }
            gArtyModeApplies = 0;
            auto buy = [](const Pick& p) {
                static const int kList[4][2] = {{341, 169}, {242, 198}, {242, 169}, {341, 198}};
                const int* b = kList[p.list - 1];
                return "click " + std::to_string(b[0] + 45) + " " + std::to_string(b[1] + 7) + "\nwait 30\n" +
                       "click 97 " + std::to_string(55 + 14 * p.row + 7) + "\nwait 60\n" +
                       "click 78 43\nwait 30\nclick 175 43\nwait 60\n"; // BUY, EXIT
            };
            purchase = buy(platoon) + buy(company);
        }
        if (c.name == "BuyFirstFormation") {
            // The panel lists the headquarters (formation 0, plain text), then the platoon.
            hqUnits = CountUnits(0);
            const int line = FontCharHeight(gFontFile1) > 7 ? FontCharHeight(gFontFile1) : 7;
            const std::string removePlatoon =
                "click 490 " + std::to_string(47 + hqUnits * line + 3 + line / 2) + "\nwait 60\n";
            Script(("wait 100\n" + purchase + removePlatoon + kClickPurchaseDone).c_str());
        }
        if (c.name == "RunComputerTurn" && c.arg == 0 && !saved) {
            for (int u = FirstSideUnit(0); u >= 0; u = NextSideUnit(0, u, 0))
                atSave.push_back({u, +gUnit[u].oobEntry});
            side1AtSave = CountUnits(1);
            spentAtSave = gSpent;
            allowedAtSave = gAllowed;
            int32_t chunks[CHUNK_LIST_LEN];
            MakeSavedGameList(chunks, 0);
            saved = WriteGameFile(GAMEFILE_SAVED, 2, 0, chunks) == 1;
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // BATTLE; the computer plays both sides, deploys both and buys side 1's force.
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 2, 3)).c_str());
    RunMainMenu();
    ASSERT_NE(platoon.t, 0) << "the generated order of battle offers a platoon";
    ASSERT_NE(company.t, 0) << "and a company";
    ExpectInOrder({"RunNewBattle(0)", "BuyFirstFormation(0)", "SelectFormationScreen(0)",
                   "BuyComputerForce(1)", "AutoDeploySide(1)", "AutoDeploySide(0)", "RunComputerTurn(0)",
                   "ShowBattleReport(5)"});
    ASSERT_TRUE(saved);
    // Side 0 holds its headquarters and the company: the company's own units, no platoon.
    ASSERT_GE(atSave.size(), 3u);
    std::map<int, int> formations;
    int32_t cost = 0;
    ResetGameState();
    int32_t chunks[CHUNK_LIST_LEN];
    MakeSavedGameList(chunks, 0);
    ASSERT_EQ(1, ReadGameFile(GAMEFILE_SAVED, 2, 0, chunks));
    std::vector<std::pair<int, int>> loaded;
    for (int u = FirstSideUnit(0); u >= 0; u = NextSideUnit(0, u, 0)) {
        loaded.push_back({u, +gUnit[u].oobEntry});
        ++formations[+gUnit[u].formation];
        cost += gUnit[u].cost;
    }
    EXPECT_EQ(loaded, atSave) << "the same units";
    EXPECT_EQ(gSpent, spentAtSave) << "and points";
    EXPECT_EQ(gAllowed, allowedAtSave);
    EXPECT_EQ(cost, gSpent) << "what is spent is the price of what stands";
    EXPECT_EQ(static_cast<int>(loaded.size()), hqUnits + companyUnits) << "the platoon was deleted";
    EXPECT_GE(formations.size(), 2u) << "the headquarters and the company";
    EXPECT_GT(side1AtSave, 0) << "the computer bought side 1's force";
    EXPECT_EQ(CountUnits(1), side1AtSave);
}

// A hot-seat battle: two players at one screen play a generated battle of a few turns from the
// main menu to the battle report and back. The computer buys and deploys both forces; from then on
// both sides are human, and every orders phase is played by a scripted player who starts the turn,
// walks the side's first unit one hex with a map click and ends the turn.
class HotSeatTest : public EndToEndTest {
  protected:
    // The computer's purchase as in the test above, the units made able to walk.
    void BuyWalkers(const CallRec& c) {
        // The computer's purchase from a folder without pick lists buys nothing but draws: the
        // generator starts again here, so that what follows does not hang on how many it made.
        SeedRandom(12345 + c.arg);
        BuyThree(c);
        int position = 0;
        for (int u = FirstSideUnit(c.arg); u >= 0; u = NextSideUnit(c.arg, u, 0)) {
            gUnit[u].speed = 12;
            gUnit[u].formPos = static_cast<uint8_t>(position++);
        }
    }
    // The unit the side's orders phase starts with: its first unit in slot order that is not
    // beyond Routed, as the phase picks it.
    static int FirstUnitOf(int side) {
        for (int u = FirstSideUnit(side); u >= 0; u = NextSideUnit(side, u, 0))
            if (gUnit[u].status <= UNIT_ROUTED) return u;
        return -1;
    }
    // The script of one orders phase: START TURN on the turn menu, then a click on an open hex
    // next to the first unit, then END TURN. The hex is noted as the unit's goal.
    std::string PlayOrdersPhase(int side) {
        std::string script = "wait 30\nclick 300 150\nmove 300 200\nwait 2500\n";
        const int u = FirstUnitOf(side);
        if (u >= 0) {
            for (int d = 0; d < 6; ++d) {
                int x = gLoc[u].x, y = gLoc[u].y;
                StepHex(d, 1, x, y);
                if (x < 2 || y < 2 || x > gMaxX - 3 || y > gMaxY - 3 || UnitAtHex(x, y) >= 0) continue;
                if (HexEntryCost(x, y, u, 0) > gUnit[u].speed - gUnit[u].movesUsed) continue;
                // The phase lays the screen out and centres the view on its first unit before the
                // player acts.
                LayOutScreen();
                SetViewSizeFromPane(PANE_MAP);
                CentreViewOnHex(gLoc[u].x, gLoc[u].y, 0, side);
                int px = 0, py = 0;
                HexCentreToScreen(x - gViewX, y - gViewY, &px, &py);
                px += PaneAt(PANE_MAP)->x1;
                py += PaneAt(PANE_MAP)->y1;
                script +=
                    "click " + std::to_string(px) + " " + std::to_string(py) + "\nwait 60\nmove 300 200\n";
                goals_[{side, gScenario.turn}] = {u, x, y};
                break;
            }
        }
        return script + "wait 30\nkey q\nwait 30\nkey y\n";
    }
    struct Goal {
        int unit, x, y;
    };
    std::map<std::pair<int, int>, Goal> goals_; // by side and turn
    std::map<std::pair<int, int>, bool> reached_;
};

TEST_F(HotSeatTest, TwoPlayersPlayAFewTurnsFromTheMainMenuToTheReport) {
    int turnsPlayed[2] = {0, 0};
    onCall_ = [&](const CallRec& c) {
        if (c.name == "BuyComputerForce") BuyWalkers(c);
        if (c.name == "PrepareUnitsForBattle") {
            // The forces stand: both players now sit at the screen, for three turns.
            gComputerSide = 2;
            gScenario.length = 3;
        }
        if (c.name == "RunOrdersPhaseMenu") Script(PlayOrdersPhase(c.arg).c_str());
        if (c.name == "RunOrdersPhase") {
            ++turnsPlayed[c.arg];
            const auto goal = goals_.find({c.arg, c.turn});
            if (goal != goals_.end()) {
                const Goal& g = goal->second;
                reached_[goal->first] = gLoc[g.unit].x == g.x && gLoc[g.unit].y == g.y;
            }
        }
        if (c.name == "ShowBattleReport") Script("wait 30\nkey Esc\n");
        if (c.name == "RunBriefingScreen") Script("wait 200\nclick 480 418\n"); // EXIT on the main menu
    };
    // BATTLE; player 2 assaults player 1; the computer plays, buys and deploys both sides.
    Script(("wait 100\nclick 100 386\n" + SetupScreenScript(3, 3, 3, "click 250 283\nwait 20\n")).c_str());
    RunMainMenu();

    ExpectInOrder({"RunNewBattle(0)", "BattleSetupScreen(-1)", "BuyComputerForce(0)", "BuyComputerForce(1)",
                   "PrepareUnitsForBattle(-1)", "RunOrdersPhaseMenu(0)", "RunOrdersPhase(0)",
                   "RunComputerTurn(0)", "RunOrdersPhaseMenu(1)", "RunOrdersPhase(1)", "RunComputerTurn(1)",
                   "RunOrdersPhaseMenu(0)", "RunOrdersPhase(0)", "RunOrdersPhaseMenu(1)", "RunOrdersPhase(1)",
                   "CheckBattleContinues(0)", "ShowBattleReport(5)", "RunBriefingScreen(1005)",
                   "TallyBattleResult(-1)"});
    EXPECT_GE(turnsPlayed[0], 3);
    EXPECT_EQ(turnsPlayed[0], turnsPlayed[1]) << "both players had every turn";
    // The first units walk on the turns their movement points allow.
    EXPECT_GE(goals_.size(), 6u);
    int walked = 0;
    for (const auto& [key, goal] : goals_) {
        SCOPED_TRACE("side " + std::to_string(key.first) + " turn " + std::to_string(key.second));
        ASSERT_TRUE(reached_.count(key)) << "the phase of that turn ended";
        walked += reached_[key];
    }
    EXPECT_EQ(walked, static_cast<int>(goals_.size())) << "every click walked the first unit one hex";
    EXPECT_GE(Count("RunComputerTurn(0)"), 3) << "every orders phase is followed by the execution step";
}

} // namespace
} // namespace flow_test
