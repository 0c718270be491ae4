// Observer fire calls of an attacking side, the way-point advance of a formation and the mission
// panel drawn headless (scripted rolls; the panel checked on its printed lines and its pixels).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/autodeploy.h"
#include "ai/observerfire.h"
#include "aimovefixture.h"
#include "data/emblems.h"
#include "data/locations.h"
#include "data/units.h"
#include "data/arena.h"
#include "ui/resources.h"
#include "data/shapecache.h"
#include "data/orderstate.h"
#include "orders/waypoints.h"
#include "platform/gfx.h"
#include "platform/image.h"
#include "platform/sys.h"
#include "settings/config.h"
#include "support/toolkitfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using rules_test::GiveWeapon;
using rules_test::MakeUnit;
using rules_test::MakeWeapon;

// Sets up side 0 as a computer-run assault in turn 2, early enough for the observer to call fire.
// The deployment rows start at 0, so a test can see PlanObserverFire fill them in. They are
// cleared again afterwards because they are globals that outlive the test.
class ObserverFire : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        gComputerSide = 0;
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mapEdge[0] = 0;
        gScenario.turn = 2;
        gScenario.nation[0] = 12;
        gDeployRowMin[0] = gDeployRowMax[0] = 0;
    }
    void TearDown() override {
        gComputerSide = 0;
        gDeployRowMin[0] = gDeployRowMax[0] = 0;
        AiMoveTest::TearDown();
    }
    // A battery able to answer either call: 20 rounds for the bombardment and separate smoke
    // ammunition. Its formation is handed to the computer, as a human's would not be.
    int Mortar(int x, int y) {
        const int f = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = 5});
        GiveWeapon(f, 0, MakeWeapon({.name = "Mortar", .maxRange = 40}), 20, 0);
        gUnit[f].smokeAmmo = 6;
        gUnit[f].formation = 1;
        gFormCon[1] = 1;
        return f;
    }
};

// The same opening rolls lead to column 30 in the smoke test below. A bombardment lands further
// on: 30 + 2 + 2 + 4 + 3 = 41, in the same row 5.
TEST_F(ObserverFire, AnAssaultSideBombardsAheadOfItsDeploymentInTheFirstTurns) {
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 12, .unitClass = 63});
    const int mortar = Mortar(30, 12);
    // Not the nation that may hold back (RollDie(2) 2); row 10 of 26 + 5 - 12; column 1 of 4 + 27
    // + turn 2; bombardment (RollDie(10) 1, then 7 of 10); 2 + 2 + 4 further on and RollDie(4) 3;
    // every battery fires.
    Dice({2, 10, 1, 1, 7, 2, 3, 90});
    PlanObserverFire(obs);
    ExpectDiceUsed();
    // Both rows were 0 before the call. The planner sets them five rows in from either edge of the
    // map.
    EXPECT_EQ(gDeployRowMin[0], 5);
    EXPECT_EQ(gDeployRowMax[0], gMaxY - 5);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_BOMBARD);
    EXPECT_EQ(gUnit[mortar].targetX, 41);
    EXPECT_EQ(gUnit[mortar].targetY, 5);
    EXPECT_EQ(int(gUnit[mortar].spotter), obs);
    // 6 of 10 on the second roll: no fire in turns 0..4.
    gUnit[mortar].target = ORDER_NONE;
    // The script ends with the failed roll, so the check on the dice also shows that nothing is
    // drawn for a place or a battery afterwards.
    Dice({2, 10, 1, 1, 6});
    PlanObserverFire(obs);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

TEST_F(ObserverFire, AnAssaultSideMayCallSmokeAndAnAdvancingOrLateOneNothing) {
    const int obs = MakeUnit({.side = 0, .x = 10, .y = 12, .unitClass = 63});
    const int mortar = Mortar(30, 12);
    // RollDie(10) 5: smoke on (30, 5) through the smoke missions (each unit's roll 1 passes).
    Dice({2, 10, 1, 5, 1, 1});
    PlanObserverFire(obs);
    ExpectDiceUsed();
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_SMOKE);
    EXPECT_EQ(gUnit[mortar].targetX, 30);
    EXPECT_EQ(gUnit[mortar].targetY, 5);
    // Cleared once for the three quiet calls that follow. The single check at the end covers them
    // all, since nothing clears the order in between.
    gUnit[mortar].target = ORDER_NONE;
    gScenario.mission[0] = MISSION_ADVANCE;
    // An advance, or an assault in turn 10, stops after the first roll. A defender, tried last,
    // does not even make that one.
    Dice({2});
    PlanObserverFire(obs);
    ExpectDiceUsed();
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.turn = 10;
    Dice({2});
    PlanObserverFire(obs);
    ExpectDiceUsed();
    gScenario.mission[0] = MISSION_DEFEND;
    Dice({});
    PlanObserverFire(obs);
    EXPECT_EQ(int(gUnit[mortar].target), ORDER_NONE);
}

// ---- AdvanceWayPoints ----

class WayPointAdvance : public ObserverFire {
  protected:
    // Three way-points are set, at the first, second and last places of the formation's list. The
    // last one lets a test see that a drop moves the whole list and not just its front.
    void SetUp() override {
        ObserverFire::SetUp();
        gOrdersSide = 0;
        gWay[1].point[0] = WayPoint{20, 10};
        gWay[1].point[1] = WayPoint{30, 10};
        gWay[1].point[WAY_LAST_PAIR] = WayPoint{40, 10};
    }
    // Every member goes into formation 1, the one whose way-points are set above. The default
    // class is one that counts towards arrival.
    int Member(int x, int y, int cls = 13) {
        const int u = MakeUnit({.side = 0, .x = x, .y = y, .unitClass = cls});
        gUnit[u].formation = 1;
        return u;
    }
    // Tells whether the first way-point has gone and, if so, checks the whole shift: the second is
    // now first, the last has moved down one place, and the freed place holds -1, -1. A call is
    // therefore a test in itself and not only a question.
    bool Dropped() const {
        const WayPoint* p = gWay[1].point;
        if (p[0].x == 20) return false;
        EXPECT_EQ(p[0].x, 30);
        EXPECT_EQ(p[WAY_LAST_PAIR - 1].x, 40);
        EXPECT_EQ(p[WAY_LAST_PAIR].x, -1);
        EXPECT_EQ(p[WAY_LAST_PAIR].y, -1);
        return true;
    }
};

// All three units stand about twenty columns from the way-point, so arrival cannot explain the
// drop. One is too slow, one is destroyed and one belongs to the other side; with nobody left to
// wait for, the way-point goes.
TEST_F(WayPointAdvance, NoCountedUnitDropsTheWayPoint) {
    const int slow = Member(40, 20);
    gUnit[slow].speed = 5;
    const int dead = Member(40, 21, 1);
    gUnit[dead].status = UNIT_DESTROYED; // a foot unit from Destroyed on
    const int enemy = MakeUnit({.side = 1, .x = 40, .y = 22});
    gUnit[enemy].formation = 1;
    AdvanceWayPoints(1);
    EXPECT_TRUE(Dropped());
}

// One unit beside the way-point at column 20 is not enough. It gives a reach of 4 + 4 = 8, and the
// other unit is ten columns and ten rows away.
TEST_F(WayPointAdvance, TheWayPointStaysUntilTheFormationHasArrived) {
    const int near = Member(21, 10);
    const int far = Member(30, 20);
    AdvanceWayPoints(1);
    EXPECT_FALSE(Dropped()) << "reach 8 against the far unit's distance";
    // A second unit near grows the reach: 4 + 4 + 4 against far.
    PlaceLoc(far, 20, 13);
    Member(22, 11);
    AdvanceWayPoints(1);
    EXPECT_TRUE(Dropped());
    (void)near;
}

// The first call shows that neither unit is close enough. Then only the terrain under one of them
// changes, so the drop is due to the field, with the other unit still thirty columns away.
TEST_F(WayPointAdvance, OneUnitOnACropFieldDropsItWhateverTheDistance) {
    Member(50, 20);
    const int farmer = Member(45, 3);
    AdvanceWayPoints(1);
    ASSERT_FALSE(Dropped());
    SetHex(45, 3, HEX_FIELD);
    AdvanceWayPoints(1);
    EXPECT_TRUE(Dropped());
    (void)farmer;
}

TEST_F(WayPointAdvance, TheOtherSidesFormationIsLeftAloneInThisSidesTurn) {
    gForm[1].side = 1;
    const int enemy = MakeUnit({.side = 1, .x = 5, .y = 10});
    gUnit[enemy].formation = 1;
    AdvanceWayPoints(1);
    EXPECT_FALSE(Dropped()) << "side 0's turn";
    // Two things change before the second call: the turn passes to the formation's own side, and
    // its unit moves from column 5 to column 21, beside the way-point.
    gOrdersSide = 1;
    PlaceLoc(enemy, 21, 10);
    AdvanceWayPoints(1);
    EXPECT_TRUE(Dropped()) << "its own side's turn, its unit at the way-point";
}

// No unit is made here, and for a way-point that is set that alone would cause a drop. The
// unchanged list shows that an x of 0 counts as not set and ends the matter first.
TEST_F(WayPointAdvance, AWayPointNotSetOrAFormationOutsideTheTableIsLeftAlone) {
    gWay[1].point[0] = WayPoint{0, 10};
    AdvanceWayPoints(1);
    EXPECT_EQ(gWay[1].point[0].x, 0);
    EXPECT_EQ(gWay[1].point[1].x, 30);
    // These two numbers lie just outside either end of the table. Nothing is checked afterwards;
    // the calls only have to return without touching a formation.
    AdvanceWayPoints(-1);
    AdvanceWayPoints(MAX_FORMS);
}

// ---- DrawMissionPanel ----

class MissionPanel : public ai_test::AiMoveTest {
  protected:
    void SetUp() override {
        AiMoveTest::SetUp();
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous_ = cwd;
        // A writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/zkmissionXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        ASSERT_EQ(0, chdir(folder_.c_str()));
        // Holds 140 frames of 8 by 8 pixels, frame k filled with colour 100 + k. One pixel then
        // tells which emblem was drawn, and the highest colour, 239, still fits in a byte.
        toolkit_test::WriteFile("game data/graphics/Icon0095.shp",
                                toolkit_test::MakeShapeFile(140, 8, 8, 100));
        ASSERT_TRUE(InitArena(4000000));
        // The bytes stay in a member because the font globals point into them until TearDown.
        font_ = toolkit_test::MakeFontFile();
        gFontFile2 = gTextFont = font_.data();
        gFullScreen = 0;
        gBigScreenMode = 0;
        gWorkAreaWidth = gWorkAreaHeight = 0;
        gRequestedWidth = 640;
        gRequestedHeight = 480;
        // The layout is worked out from the screen settings above and the windows are made from
        // the layout, so this order must be kept.
        LayOutScreen();
        CreateScreenWindows();
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 44;
        gScenario.turn = 7;
    }
    void TearDown() override {
        // The pointers to the font and the shape are dropped before the memory behind them goes.
        gFontFile2 = gTextFont = nullptr;
        SelectFont(nullptr);
        gCurrentShape = nullptr;
        gCurrentShapeName[0] = 0;
        FreeScreenWindows();
        ReleaseVxrCache();
        ReleaseArena();
        // SetUp can stop at a failed assertion, so either path may still be empty. The old working
        // directory is restored before the temporary folder is removed.
        if (!previous_.empty()) {
            EXPECT_EQ(0, chdir(previous_.c_str()));
        }
        // With an error code remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
        AiMoveTest::TearDown();
    }
    uint8_t Pixel(int x, int y) const {
        return GfxWindowPixels(gDrawWindow)[(size_t)y * (size_t)gScreenWidth + (size_t)x];
    }
    // The inked columns of the panel row band [y, y + font height) from panel column x on.
    void InkExtent(int x, int y, int* first, int* last) const {
        *first = *last = -1;
        // Colour 10 is the text colour. Columns are scanned from left to right, so the first hit
        // gives the left edge and the latest one the right edge. Both stay -1 when the band has no
        // ink.
        const int px = gRegion[1].x1, py = gRegion[1].y1;
        for (int cx = px + x; cx < gRegion[1].x2; ++cx)
            for (int cy = py + y; cy < py + y + toolkit_test::kFontHeight; ++cy)
                if (Pixel(cx, cy) == 10) {
                    if (*first < 0) *first = cx - px;
                    *last = cx - px;
                }
    }
    // The text must match exactly, line break included, and the result is null when no such line
    // was printed. Tests therefore check the pointer before they use it.
    const rules_test::PrintedLine* Line(const std::string& text) const {
        for (const auto& l : Printed())
            if (l.text == text) return &l;
        return nullptr;
    }
    std::vector<uint8_t> font_;
    std::string folder_, previous_;
};

TEST_F(MissionPanel, ShowsMissionTurnAndEmblemInTheRightPanel) {
    // Clears the panes to 0 so that a pixel beside the emblem can be told from one inside it.
    for (int k = 0; k < PANE_COUNT; ++k)
        if (PaneAt(k) != nullptr) FillPane(PaneAt(k), 0);
    DrawMissionPanel(0, MISSION_DELAY);
    const struct {
        const char* text;
        int y;
    } lines[] = {{"MISSION\n", 58}, {"Delay", 70}, {"Turn  7", 90}};
    for (const auto& l : lines) {
        const rules_test::PrintedLine* p = Line(l.text);
        ASSERT_NE(p, nullptr) << l.text;
        EXPECT_EQ(p->pane, PANE_RIGHT_PANEL) << l.text;
        EXPECT_EQ(p->x, 25) << l.text;
        EXPECT_EQ(p->y, l.y) << l.text;
        EXPECT_EQ(p->colour, 10) << l.text;
        int first = 0, last = 0;
        InkExtent(25, l.y, &first, &last);
        EXPECT_EQ(first, 25) << l.text;
        EXPECT_LT(last, gRegion[1].x2 - gRegion[1].x1) << l.text << " stays inside the panel";
    }
    // "Delay" is 5 glyphs wide.
    int first = 0, last = 0;
    InkExtent(25, 70, &first, &last);
    // Both end columns belong to the text, hence the 1 added to their difference.
    EXPECT_EQ(last - first + 1, 5 * toolkit_test::kGlyphWidth);
    const int frame = GetNationEmblemFrame(12, 3);
    ASSERT_LT(frame, 140);
    // The emblem covers columns 38 to 45 and rows 25 to 32 of the panel. Its first and last
    // corners are checked, then the column just left of it, which must still be empty.
    EXPECT_EQ(Pixel(gRegion[1].x1 + 38, gRegion[1].y1 + 25), 100 + frame);
    EXPECT_EQ(Pixel(gRegion[1].x1 + 45, gRegion[1].y1 + 32), 100 + frame);
    EXPECT_EQ(Pixel(gRegion[1].x1 + 37, gRegion[1].y1 + 25), 0);
    EXPECT_EQ(gFont, gTextFont);
    // With ZK_SHOTS_DIR set the presented frame is written there to be looked at.
    const char* dir = std::getenv("ZK_SHOTS_DIR");
    int width = 0, height = 0;
    const uint8_t* rgb = LastFrameRgb(&width, &height);
    if (dir != nullptr && rgb != nullptr) {
        EXPECT_EQ(WritePngRgb((std::string(dir) + "/mission_panel.png").c_str(), rgb, width, height), 0);
    }
}

// When both sides have the same nation, side 1 gets the shared emblem and side 0 keeps the
// nation's own, so the two panels can be told apart.
TEST_F(MissionPanel, SideOneOfTheSameNationShowsTheSharedEmblem) {
    gScenario.nation[1] = 12;
    const int shared = GetNationEmblemFrame(SHARED_NATION_EMBLEM, 3);
    ASSERT_LT(shared, 140);
    // If the two frames were equal, the pixel checks below would pass whichever emblem was drawn.
    ASSERT_NE(shared, GetNationEmblemFrame(12, 3));
    DrawMissionPanel(1, MISSION_ASSAULT);
    EXPECT_EQ(Pixel(gRegion[1].x1 + 40, gRegion[1].y1 + 27), 100 + shared);
    EXPECT_NE(Line("Assault"), nullptr);
    DrawMissionPanel(0, MISSION_ASSAULT);
    EXPECT_EQ(Pixel(gRegion[1].x1 + 40, gRegion[1].y1 + 27), 100 + GetNationEmblemFrame(12, 3));
}

} // namespace
