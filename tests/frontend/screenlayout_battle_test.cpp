// The layout tour of a battle's set-up and end: the purchase screen with its class lists and the
// allies screen, the security menu and its password prompt, the turn and deployment menus, the
// battle report and the promotion notices, each screen run at every screen size with the widest
// names and figures its fields hold, its texts, buttons and pictures checked where they land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "flow/promotions.h"
#include "flow/tally.h"
#include "flow/turnmenus.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "data/pbemsecurity.h"
#include "data/oob.h"
#include "data/random.h"
#include "frontend/frontend.h"
#include "frontend/purchasescreen.h"
#include "rules/purchase/availability.h"
#include "frontend/deployscreen.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "frontend/securitymenu.h"
#include "ui/resources.h"
#include "deploybattle.h"
#include "purchasefixture.h"
#include "screenlayoutfixture.h"
#include "data/orderstate.h"
#include "flow/ordersphase.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "data/purchasestate.h"
#include "ui/resources.h"
#include "settings/config.h"

namespace {

using layout_tour::TourStep;
using screen_test::ScreenLayout;

// The nation of the longest name.
constexpr int kLongestNation = 57;

// Player 1 of the longest nation sets a password of the widest letters, then is asked for it.
void RunSecurityAndPrompt() {
    gComputerSide = 2;
    gCampNum = 0;
    gPBEMMode = 0;
    gGameQuit = 0;
    gPbemSlot = -1;
    gScenario.nation[0] = kLongestNation;
    gScenario.nation[1] = kLongestNation;
    SecurityMenu(0);
    AskPlayerPassword(0);
}

const std::vector<TourStep> kSecurity = {
    {"security menu", "wait 300"},
    {"security menu, password typed", "click 320 189 | text WWWWWWWWW | key Enter | move 600 460"},
    {"password prompt", "click 320 299 | wait 300"},
    {"password prompt, password typed", "text WWWWWWWWW"},
    {"after the password prompt", "key Enter | wait 2100", false},
};

TEST_F(ScreenLayout, SecurityMenuAndPasswordPrompt) {
    Tour(kSecurity, RunSecurityAndPrompt, "security");
}

// Side 0 buys from the generated order of battle.
void RunPurchase() {
    purchase_test::StartGeneratedPurchase();
    SelectFormationScreen(0);
    ResetPurchaseState();
    ForgetOobFile();
}

const std::vector<TourStep> kPurchase = {
    {"select formation", "wait 300"},
    {"select formation, the infantry list", "button INFANTRY"},
    {"purchase list of a company", "button Rifle Coy M16"},
    {"select formation after the purchase list", "button EXIT"},
    {"allies", "button ALLIES"},
    {"allies, a nation picked", "click 70 49"},
    {"select formation of the ally", "click 485 398 | wait 300"},
    {"allies again", "button ALLIES"},
    {"select formation after the allies' EXIT", "click 350 398 | wait 300"},
    {"select formation, the armour list", "button ARMOUR"},
    {"purchase list of a tank company", "button M60A1 Coy"},
    {"select formation after the tank company", "button EXIT"},
    {"select formation, the misc list", "button MISC"},
    {"after the purchase", "button DONE", false},
};

TEST_F(ScreenLayout, Purchase) {
    Tour(kPurchase, RunPurchase, "purchase");
}

// The row of the screen's message panel (its picture's), below the list panes.
constexpr int kMessagePanelTop = 410;

// Opens the purchase list of side 0's template of that name from the generated order of battle,
// recording, and leaves it by EXIT; false when there is no such template. A support mode above 0
// prices the list at that mode's share.
bool RunPurchaseList(const char* name, int supportMode = 0) {
    purchase_test::StartGeneratedPurchase();
    gArtyMode = static_cast<int16_t>(supportMode);
    gArtyModeApplies = supportMode > 0 ? 1 : 0;
    if (LoadOobFile(gScenario.nation[0]) == nullptr) return false;
    int t = 1;
    while (t < OOB_TEMPLATES && std::strcmp(TemplateNameCell(t), name) != 0)
        ++t;
    if (t >= OOB_TEMPLATES) return false;
    BuildAvailabilityTables(0);
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    layout_check::StartLayoutRecording();
    const std::string script =
        "wait 80\nclick " + std::to_string(170 + dx) + " " + std::to_string(48 + dy) + "\nwait 80\n";
    LoadInputScriptText(script.c_str());
    FormationPurchaseScreen(0, t);
    return true;
}

void EndPurchaseList() {
    layout_check::StopLayoutRecording();
    ResetPurchaseState();
    ForgetOobFile();
}

// A formation's, a company's after its long list of members, a tank's with its armour panel and a
// helicopter pair's.
const char* const kListedTemplates[] = {"Rifle Coy M16", "M60A1 Coy", "AH-1G Pair", "M113 APC M16"};

// A formation's data block keeps above the message panel at 640 x 480.
TEST_F(ScreenLayout, ThePurchaseListsDataBlockEndsAboveTheMessagePanel) {
    UseSize(layout_tour::kTourSizes[0]);
    for (const char* name : kListedTemplates) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(RunPurchaseList(name));
        int blockTexts = 0;
        for (const layout_check::DrawItem& d : layout_check::LayoutLog()) {
            if (d.kind != layout_check::ITEM_TEXT || d.box.x1 < 235 || d.box.y1 < 240 - 40) continue;
            ++blockTexts;
            EXPECT_LT(d.box.y2, kMessagePanelTop - 1)
                << "\"" << d.text << "\" " << layout_check::DescribeBox(d.box)
                << " reaches the message panel";
        }
        EXPECT_GT(blockTexts, 0) << "the block was drawn";
        EndPurchaseList();
    }
}

std::vector<std::string> gCrossings;
std::vector<layout_check::Box> gFramedPanes;

void CollectCrossings(const std::vector<layout_check::DrawItem>& frame) {
    for (const std::string& fault : layout_check::FindTextsCrossingRegions(frame, gFramedPanes))
        if (std::find(gCrossings.begin(), gCrossings.end(), fault) == gCrossings.end())
            gCrossings.push_back(fault);
}

// Every text of the purchase list keeps to the framed pane it starts in (the list pane, the unit
// list's or the message panel) at every size: none runs over a border into the next pane.
TEST_F(ScreenLayout, ThePurchaseListsTextsKeepToTheirFramedPanes) {
    for (const layout_tour::TourSize& size : layout_tour::kTourSizes) {
        UseSize(size);
        int dx = 0, dy = 0;
        GetCentringOffsets(&dx, &dy);
        // The insides of the panes of the screen's picture.
        gFramedPanes = {{21 + dx, 37 + dy, 462 + dx, 400 + dy},
                        {469 + dx, 37 + dy, 618 + dx, 400 + dy},
                        {12 + dx, 412 + dy, 627 + dx, 467 + dy}};
        for (const char* name : kListedTemplates) {
            SCOPED_TRACE(name);
            gCrossings.clear();
            layout_check::SetLayoutFrameHook(CollectCrossings);
            const bool opened = RunPurchaseList(name);
            layout_check::SetLayoutFrameHook(nullptr);
            ASSERT_TRUE(opened);
            for (const std::string& fault : gCrossings)
                ADD_FAILURE() << size.width << " x " << size.height << ": " << fault;
            EndPurchaseList();
        }
    }
}

// The purchase list's message pane lies on the screen at every size, where it lies on the centred
// 640 x 480 page.
TEST_F(ScreenLayout, ThePurchaseListsMessagePaneLiesOnTheScreen) {
    PaneRectRec atSmallest{};
    for (const layout_tour::TourSize& size : layout_tour::kTourSizes) {
        UseSize(size);
        ASSERT_TRUE(RunPurchaseList(kListedTemplates[0]));
        EndPurchaseList();
        int dx = 0, dy = 0;
        GetCentringOffsets(&dx, &dy);
        const PaneRectRec r = gPaneRect[PANE_MESSAGE];
        const PaneRec* pane = PaneAt(PANE_MESSAGE);
        ASSERT_NE(pane, nullptr);
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ": pane (" +
                     std::to_string(pane->x1) + "," + std::to_string(pane->y1) + ")-(" +
                     std::to_string(pane->x2) + "," + std::to_string(pane->y2) + ")");
        EXPECT_GE(pane->x1, 0);
        EXPECT_GE(pane->y1, 0);
        EXPECT_LT(pane->x2, gScreenWidth);
        EXPECT_LT(pane->y2, gScreenHeight);
        if (size.width == 640) atSmallest = r;
        EXPECT_EQ(r.x1 - dx, atSmallest.x1);
        EXPECT_EQ(r.y1 - dy, atSmallest.y1);
        EXPECT_EQ(r.x2 - dx, atSmallest.x2);
        EXPECT_EQ(r.y2 - dy, atSmallest.y2);
    }
}

// The line of an artillery support mode's price share lies clear of the buttons and the other
// lines of the purchase list, at every size.
TEST_F(ScreenLayout, ThePurchaseListsSupportShareLineHoldsItsPlace) {
    for (const layout_tour::TourSize& size : layout_tour::kTourSizes)
        for (int mode : {1, 2}) {
            UseSize(size);
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) + ", mode " +
                         std::to_string(mode));
            const bool opened = RunPurchaseList(kListedTemplates[0], mode);
            gArtyModeApplies = 0;
            gArtyMode = 0;
            ASSERT_TRUE(opened);
            bool shown = false;
            for (const layout_check::DrawItem& d : layout_check::LayoutLog())
                shown = shown || d.text.find(mode == 1 ? "D/S: 75% cost" : "G/S: 50% cost") == 0;
            EXPECT_TRUE(shown) << "the share line was drawn";
            for (const std::string& fault : layout_check::LayoutFaults())
                ADD_FAILURE() << fault;
            EndPurchaseList();
        }
}

// Side 0 of the longest nation deploys a formation of three units and leaders of the widest names
// on the test battlefield, the enemy across the map; the view does not scroll by itself.
void RunDeployment() {
    ResetOrdersState();
    // Each size's run deploys the same new units.
    for (UnitRec& u : gUnit)
        u.inUse = 0;
    for (FormRec& f : gForm)
        f.inUse = 0;
    deploy_battle::SetUpDeployBattle(kLongestNation, kLongestNation);
    if (!gUnit[0].inUse || gUnit[0].side != 0 || gUnit[2].formation != 0)
        ADD_FAILURE() << "the formation is not units 0..2";
    gMineBuy2[0] = 999;
    const int keptSpeed = gScrollSpeed, keptSensitivity = gScrollSensitivity;
    gScrollSpeed = 0;
    gScrollSensitivity = 12;
    for (int u = 0; u < 3; ++u) {
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", "WWWWWWWWWWWWWWW");
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "%s", "WWWWWWWWWWWWWWW");
    }
    std::snprintf(gForm[0].name, sizeof gForm[0].name, "%s", "WWWWWWWWWWWWWWW");
    DeployScreen(0);
    gScrollSpeed = keptSpeed;
    gScrollSensitivity = keptSensitivity;
    ResetOrdersState();
}

const std::vector<TourStep> kDeployment = {
    {"deploy", "move 260 200 | wait 300"},           {"BUILD", "key x | wait 100"},
    {"deploy after BUILD", "key q | wait 100"},      {"GET NEW HQ", "key n | wait 40 | key w | wait 100"},
    {"deploy after GET NEW HQ", "key q | wait 100"}, {"after the deployment", "key q", false},
};

TEST_F(ScreenLayout, DeploymentWithBuildAndGetNewHq) {
    Tour(kDeployment, RunDeployment, "deploy");
}

// The longest nation's turn menu, then its deployment menu, each left by EXIT GAME.
void RunTurnAndDeployMenus() {
    gComputerSide = 2;
    gCampNum = 0;
    gPBEMMode = 0;
    gGameQuit = 0;
    gScenario.nation[0] = gScenario.nation[1] = kLongestNation;
    gScenario.turn = 1;
    RunOrdersPhaseMenu(0);
    gGameQuit = 0;
    gScenario.turn = 0;
    RunDeployPhaseMenu(0);
    gGameQuit = 0;
    gScenario.turn = 1;
}

const std::vector<TourStep> kTurnMenus = {
    {"turn menu", "wait 300"},
    {"turn menu, end the game?", "button EXIT GAME"},
    {"deploy menu", "key y | wait 300"},
    {"deploy menu, end the game?", "button EXIT GAME"},
    {"after the deploy menu", "key y", false},
};

TEST_F(ScreenLayout, TurnAndDeployMenus) {
    Tour(kTurnMenus, RunTurnAndDeployMenus, "turnmenus");
}

// The report of a battle between two sides of the longest nation with the widest figures.
void RunBattleReport() {
    gCampNum = 0;
    gComputerSide = 2;
    ScenarioRec& s = gScenario;
    s.nation[0] = s.nation[1] = kLongestNation;
    for (int side = 0; side < 2; ++side) {
        s.score[side] = 99999;
        s.artilleryOverload[side] = 99999;
        s.timedObjPoints[side] = 99999;
        s.menLostBattle[side] = 99999;
        s.menLost[side] = 32767;
        for (int c = 0; c < 10; ++c)
            s.lossesBattle[side][c] = s.lossesTotal[side][c] = 99999;
    }
    s.timedObjValue = 30;
    ShowBattleReport();
}

const std::vector<TourStep> kBattleReport = {
    {"battle report", "wait 300"},
    {"after the battle report", "key Esc", false},
};

TEST_F(ScreenLayout, BattleReport) {
    Tour(kBattleReport, RunBattleReport, "report");
}

// A formation's leader of the widest name and figures is promoted.
void RunLeaderPromotion() {
    gPBEMMode = 0;
    gCampNum = 0;
    LeaderRec& l = gLeader[0];
    std::snprintf(l.name, sizeof l.name, "%s", "WWWWWWWWWWWWWWW");
    l.rally = l.infCommand = l.artCommand = l.armCommand = 255;
    l.kills = -32768;
    ShowLeaderChange(0, 0, 222, 1);
}

const std::vector<TourStep> kLeaderPromotion = {
    {"leader promoted", "wait 100"},
};

TEST_F(ScreenLayout, LeaderPromotion) {
    Tour(kLeaderPromotion, RunLeaderPromotion, "promotion");
}

// The notice's frame is drawn in lines, which the check does not see: every text of it lies inside
// the region it clears.
TEST_F(ScreenLayout, ThePromotedLeadersWidestNameStaysInsideItsNotice) {
    UseSize(layout_tour::kTourSizes[0]);
    for (int row = 0; row < RANK_ROWS; ++row)
        for (int rank = 0; rank < RANKS_PER_ROW; ++rank) {
            layout_check::StartLayoutRecording();
            gLeader[0].nationRow = static_cast<uint8_t>(row);
            gLeader[0].rank = static_cast<uint8_t>(rank);
            RunLeaderPromotion();
            layout_check::Box notice;
            for (const layout_check::DrawItem& d : layout_check::LayoutLog()) {
                if (d.kind == layout_check::ITEM_FILL) notice = d.box;
                if (d.kind != layout_check::ITEM_TEXT) continue;
                EXPECT_TRUE(d.box.x1 > notice.x1 && d.box.x2 < notice.x2 && d.box.y1 > notice.y1 &&
                            d.box.y2 < notice.y2)
                    << "\"" << d.text << "\" " << layout_check::DescribeBox(d.box) << " outside the notice "
                    << layout_check::DescribeBox(notice);
            }
            layout_check::StopLayoutRecording();
        }
}

// A unit of the widest name and the highest place in its formation becomes elite.
void RunUnitImproved() {
    UnitRec& u = gUnit[0];
    std::snprintf(u.name, sizeof u.name, "%s", "WWWWWWWWWWWWWWW");
    u.formation = 0;
    u.formPos = 99;
    u.experience = 120;
    ShowUnitImproved(0);
}

const std::vector<TourStep> kUnitImproved = {
    {"unit improved", "wait 100"},
};

TEST_F(ScreenLayout, UnitImproved) {
    Tour(kUnitImproved, RunUnitImproved, "improved");
}

// The rating's badge is a shape the check does not see: the notice's first line, the widest name,
// shows the same colours with the badge as without it.
TEST_F(ScreenLayout, TheRatingsBadgeLeavesTheImprovedUnitsNameClear) {
    UseSize(layout_tour::kTourSizes[0]);
    // The colours of the first line as the notice leaves it on the frame.
    const auto lineColours = [this](const std::string& shotName) {
        layout_check::StartLayoutRecording();
        Script("wait 50\nshot SHOT(" + shotName + ")\n");
        RunUnitImproved();
        layout_check::Box line;
        for (const layout_check::DrawItem& d : layout_check::LayoutLog())
            if (d.kind == layout_check::ITEM_TEXT && d.text.find("improves") != std::string::npos)
                line = d.box;
        layout_check::StopLayoutRecording();
        std::set<int> colours;
        const screen_test::ShotFrame shot = LoadShot(shotName);
        if (line.x2 < line.x1 || shot.width <= line.x2 || shot.height <= line.y2) return colours;
        for (int y = line.y1; y <= line.y2; ++y)
            for (int x = line.x1; x <= line.x2; ++x)
                colours.insert(shot.At(x, y));
        return colours;
    };
    uint8_t* const badges = gActionMenuShape;
    ASSERT_NE(badges, nullptr);
    gActionMenuShape = nullptr;
    const std::set<int> bare = lineColours("improved-bare");
    gActionMenuShape = badges;
    ASSERT_FALSE(bare.empty());
    EXPECT_EQ(lineColours("improved"), bare) << "the badge is drawn over the first line";
}

} // namespace
