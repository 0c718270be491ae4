// The TARGET screen under a scripted player: the list of enemies the unit sees and can hit,
// nearest first; stepping with n and p, choosing with t, firing with f, leaving with q and Esc,
// a map click on a listed unit; and the single-weapon box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "settings/config.h"
#include "orders/unitscreens.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/shots.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

struct FireCall {
    int unit, target;
};
std::vector<FireCall> gFireCalls;

int16_t RecordFire(int unit, int) {
    gFireCalls.push_back({unit, gUnit[unit].target});
    gFireOrderFired = 0;
    return 0;
}

class TargetScreen : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        gFireCalls.clear();
        SetFireOrderHandler(RecordFire);
        tank_ = AddUnit(0, "M1A1 Abrams", 0, 2, 8);
        near_ = AddUnit(1, "T-72B", 0, 5, 8);
        far_ = AddUnit(1, "T-72B", 1, 9, 8);
        mid_ = AddUnit(1, "BMP-2", 2, 7, 8);
        ASSERT_TRUE(tank_ >= 0 && near_ >= 0 && far_ >= 0 && mid_ >= 0);
        for (int e : {near_, far_, mid_}) {
            Seen(tank_, e);
            ASSERT_LT(LineOfSightRange(tank_, e, VisibilityRange(tank_)), 999) << e;
        }
    }
    static void Seen(int observer, int target) { LosAt(observer, target) = 1; }
    std::vector<int> List() const {
        std::vector<int> out;
        for (int k = 0; k < MAX_UNITS && gTargetList[k] >= 0; ++k)
            out.push_back(gTargetList[k]);
        return out;
    }
    int tank_ = -1, near_ = -1, far_ = -1, mid_ = -1;
};

TEST_F(TargetScreen, TheListHoldsSeenEnemiesNearestFirst) {
    BuildTargetList(tank_);
    EXPECT_EQ(List(), (std::vector<int>{near_, mid_, far_}));
    // Equal ranges: the lower slot first.
    PlaceLoc(mid_, gLoc[near_].x, gLoc[near_].y); // stacked on the same hex
    ASSERT_EQ(UnitDistance(tank_, mid_), UnitDistance(tank_, near_));
    BuildTargetList(tank_);
    EXPECT_EQ(List(), (std::vector<int>{near_, mid_, far_}));
    // Not seen, hidden, routed-or-worse and own units are not listed.
    LosAt(tank_, far_) = 0;
    gLoc[mid_].hidden = 1;
    BuildTargetList(tank_);
    EXPECT_EQ(List(), (std::vector<int>{near_}));
    gLoc[mid_].hidden = 0;
    gUnit[mid_].status = UNIT_ABANDONED;
    Seen(tank_, far_);
    BuildTargetList(tank_);
    EXPECT_EQ(List(), (std::vector<int>{near_, far_}));
    // A slot outside the units in play leaves the list alone.
    BuildTargetList(-1);
    BuildTargetList(MAX_UNITS);
    EXPECT_EQ(List(), (std::vector<int>{near_, far_}));
}

TEST_F(TargetScreen, ASeenEnemyThatCannotBeHitLeavesTheSpottingRow) {
    // Out of reach of every weapon: far beyond the sight range on the map.
    const int away = AddUnit(1, "T-72B", 3, 40, 8);
    ASSERT_GE(away, 0);
    Seen(tank_, away);
    BuildTargetList(tank_);
    EXPECT_EQ(List(), (std::vector<int>{near_, mid_, far_}));
    EXPECT_EQ(LosAt(tank_, away), 0);
    EXPECT_EQ(LosAt(tank_, near_), 1);
}

TEST_F(TargetScreen, ASniperListsAnUnseenDemolitionCharge) {
    const int sniper = AddUnit(0, "Sniper", 1, 3, 10);
    const int charge = AddUnit(1, "T-72B", 4, 4, 10);
    ASSERT_TRUE(sniper >= 0 && charge >= 0);
    gUnit[charge].unitClass = 134;
    gUnit[charge].isVehicle = 0;
    BuildTargetList(sniper);
    const std::vector<int> list = List();
    EXPECT_NE(std::find(list.begin(), list.end(), charge), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), near_), list.end()); // unseen, not a charge
    // Another unit does not list the unseen charge.
    BuildTargetList(tank_);
    const std::vector<int> tankList = List();
    EXPECT_EQ(std::find(tankList.begin(), tankList.end(), charge), tankList.end());
}

TEST_F(TargetScreen, KeysStepChooseAndLeave) {
    struct Case {
        const char* keys;
        int chosen; // index into {near, mid, far}; -1 unchanged
    } const cases[] = {
        {"wait 20\nkey t\n", 0},
        {"wait 20\nkey n\nwait 20\nkey t\n", 1},
        {"wait 20\nkey n\nwait 20\nkey n\nwait 20\nkey t\n", 2},
        {"wait 20\nkey n\nwait 20\nkey n\nwait 20\nkey n\nwait 20\nkey t\n", 0},
        {"wait 20\nkey p\nwait 20\nkey t\n", 2},
        {"wait 20\nkey p\nwait 20\nkey p\nwait 20\nkey t\n", 1},
        {"wait 20\nkey q\n", -1},
        {"wait 20\nkey Esc\n", -1},
        {"wait 20\nkey n\nwait 20\nkey q\n", -1},
    };
    const int targets[3] = {near_, mid_, far_};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        UnitRec& u = gUnit[tank_];
        u.target = -1;
        u.fireRange = 2;
        u.shotsAtTarget = 3;
        Script(std::string(c.keys));
        RunTargetScreen(tank_, -1);
        if (c.chosen < 0) {
            EXPECT_EQ((int)u.target, -1);
            EXPECT_EQ((int)u.fireRange, 2);
            EXPECT_EQ((int)u.shotsAtTarget, 3);
        } else {
            EXPECT_EQ((int)u.target, targets[c.chosen]);
            EXPECT_EQ((int)u.fireRange, UnitDistance(tank_, targets[c.chosen]) + 1);
            EXPECT_EQ((int)u.shotsAtTarget, 0);
        }
        EXPECT_TRUE(gFireCalls.empty());
        EXPECT_EQ(gCursorX, gLoc[tank_].x);
        EXPECT_EQ(gCursorY, gLoc[tank_].y);
    }
}

TEST_F(TargetScreen, TheCurrentOrderIsTheFirstSelectionAndKeepsItsShots) {
    UnitRec& u = gUnit[tank_];
    u.target = (int16_t)far_;
    u.shotsAtTarget = 2;
    u.fireRange = 30; // already beyond the target
    Script("wait 20\nkey t\n");
    RunTargetScreen(tank_, far_);
    EXPECT_EQ((int)u.target, far_);
    EXPECT_EQ((int)u.shotsAtTarget, 2);
    EXPECT_EQ((int)u.fireRange, 30);
    Script("wait 20\nkey n\nwait 20\nkey t\n");
    RunTargetScreen(tank_, far_);
    EXPECT_EQ((int)u.target, near_); // wrapped past the last
    EXPECT_EQ((int)u.shotsAtTarget, 0);
}

TEST_F(TargetScreen, FireNeedsShotsInSlotZero) {
    UnitRec& u = gUnit[tank_];
    Script("wait 20\nkey n\nwait 20\nkey f\n");
    RunTargetScreen(tank_, -1);
    ASSERT_EQ(gFireCalls.size(), 1u);
    EXPECT_EQ(gFireCalls[0].unit, tank_);
    EXPECT_EQ(gFireCalls[0].target, mid_);
    // Slot 0 without shots: f does nothing, though other slots could fire.
    gFireCalls.clear();
    u.target = -1;
    uint8_t kept[4];
    for (int k = 0; k < 4; ++k) {
        kept[k] = u.ammo[0][k];
        u.ammo[0][k] = 0;
    }
    u.smokeAmmo = 0;
    ASSERT_EQ(ShotsAvailable(tank_, 0, 0), 0);
    ASSERT_GT(ShotsAvailable(tank_, 1, 0) + ShotsAvailable(tank_, 2, 0) + ShotsAvailable(tank_, 3, 0), 0);
    Script("wait 20\nkey f\nwait 20\nwait 20\nkey q\n");
    RunTargetScreen(tank_, -1);
    EXPECT_TRUE(gFireCalls.empty());
    EXPECT_EQ((int)u.target, -1);
    // A retreating unit does not fire.
    for (int k = 0; k < 4; ++k)
        u.ammo[0][k] = kept[k];
    u.status = UNIT_RETREATING;
    Script("wait 20\nkey f\nwait 20\nwait 20\nkey q\n");
    RunTargetScreen(tank_, -1);
    EXPECT_TRUE(gFireCalls.empty());
}

TEST_F(TargetScreen, AMapClickSelectsAListedUnit) {
    int px = 0, py = 0;
    HexPointWhenCentredOn(gLoc[near_].x, gLoc[near_].y, gLoc[far_].x, gLoc[far_].y, &px, &py);
    Script("wait 20\nclick " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\nwait 20\nkey t\n");
    RunTargetScreen(tank_, -1);
    EXPECT_EQ((int)gUnit[tank_].target, far_);
    // A click on the unit's own hex selects nothing new.
    HexPointWhenCentredOn(gLoc[near_].x, gLoc[near_].y, gLoc[tank_].x, gLoc[tank_].y, &px, &py);
    Script("wait 20\nclick " + std::to_string(px) + " " + std::to_string(py) + "\nwait 20\nwait 20\nkey t\n");
    RunTargetScreen(tank_, -1);
    EXPECT_EQ((int)gUnit[tank_].target, near_);
}

TEST_F(TargetScreen, TheScreenShowsTitleRangeAndAccuracyInsideItsPanes) {
    for (int code : {0, 1, 2}) {
        SCOPED_TRACE(code);
        gRangeCode = (uint8_t)code;
        ClearLines();
        Script("wait 20\nkey q\n");
        RunTargetScreen(tank_, -1);
        EXPECT_TRUE(WasPrinted("   TARGET   "));
        ASSERT_FALSE(Lines("Range to Target ").empty());
        const ScreenLine range = Lines("Range to Target ").back();
        EXPECT_EQ(range.pane, PANE_MESSAGE);
        EXPECT_EQ(range.x, 320);
        const int r = UnitDistance(near_, tank_);
        const std::string shown = code == 0   ? std::to_string(r * 50) + " yards"
                                  : code == 1 ? std::to_string(r * 50) + " metres"
                                              : std::to_string(r) + " hexes";
        EXPECT_TRUE(WasPrinted(shown)) << shown;
        ASSERT_FALSE(Lines("Accuracy ").empty());
        const ScreenLine acc = Lines("Accuracy ").back();
        EXPECT_EQ(acc.y, 24);
        EXPECT_NE(acc.text.find('%'), std::string::npos);
        EXPECT_EQ(acc.text.find("%%"), std::string::npos);
        const PaneRec* message = PaneAt(PANE_MESSAGE);
        EXPECT_LE(RightmostTextEndOfPane(PANE_MESSAGE), message->x2 - message->x1);
        const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
        EXPECT_LE(RightmostTextEndOfPane(PANE_RIGHT_PANEL), panel->x2 - panel->x1);
        // The frame shows the title's ink on the right panel and the range text's ink below the map.
        EXPECT_GT(CountPixelsNot(message->x1 + 320, message->y1 + 4, message->x1 + 420, message->y1 + 34, 0),
                  20);
        EXPECT_GT(CountPixelsNot(panel->x1, panel->y1, panel->x2, panel->y1 + 30, 0), 20);
    }
}

TEST_F(TargetScreen, NoTargetsIsSaidAndNothingChanges) {
    for (int e : {near_, far_, mid_})
        LosAt(tank_, e) = 0;
    Script("");
    RunTargetScreen(tank_, -1);
    EXPECT_TRUE(WasPrinted("NO TARGETS "));
    EXPECT_FALSE(WasPrinted("   TARGET   "));
    EXPECT_EQ((int)gUnit[tank_].target, -1);
}

TEST_F(TargetScreen, TheWeaponBoxListsTheSlots) {
    UnitRec& u = gUnit[tank_];
    u.target = (int16_t)far_;
    u.ammo[0][AMMO_AP] = 5;
    u.ammo[0][AMMO_SABOT] = 6;
    u.ammo[0][AMMO_HEAT] = 7;
    u.weapon[3] = -1;
    ShowWeaponChoice(tank_);
    EXPECT_TRUE(WasPrinted("FIRE ONLY THE SELECTED WEAPON"));
    EXPECT_TRUE(WasPrinted("select a weapon to fire (1-4)"));
    ASSERT_FALSE(Lines("ap:18").empty()); // AP, SABOT and HEAT of slot 0 together
    EXPECT_EQ(Lines("ap:18").front().x, 200);
    EXPECT_FALSE(Lines("1. ").empty());
    EXPECT_EQ(Lines("-                  ").size(), 1u);
    EXPECT_TRUE(WasPrinted("Target: T-72B"));
    EXPECT_TRUE(WasPrinted("Range:  "));
    EXPECT_TRUE(WasPrinted("es"));
    // Every line stays inside the 301-pixel box, which stands in the centred 640 x 480 area.
    EXPECT_LT(RightmostTextEndOfPane(PANE_PICTURE), 301);
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    EXPECT_EQ(PaneAt(PANE_PICTURE)->x1, dx + 180);
    EXPECT_EQ(PaneAt(PANE_PICTURE)->y1, dy + 290);
    EXPECT_EQ(Pixel(dx + 180 + 150, dy + 290 + 125), 1); // the box's fill inside its frame
    EXPECT_EQ(Pixel(dx + 180 + 300, dy + 290 + 60), 8);  // the frame's right side
    // A target one hex away is a "hex", and without a unit target there is no target line.
    ClearLines();
    PlaceLoc(far_, gLoc[tank_].x + 1, gLoc[tank_].y);
    ShowWeaponChoice(tank_);
    EXPECT_FALSE(WasPrinted("es"));
    ClearLines();
    u.target = 1001;
    ShowWeaponChoice(tank_);
    EXPECT_FALSE(WasPrinted("Target: "));
}

} // namespace
} // namespace unitscreens_test
