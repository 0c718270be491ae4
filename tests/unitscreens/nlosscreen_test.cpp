// The NLOS TARGETING screen under a scripted player: the enemies the observer's side knows of,
// farthest first; the free NLOS firers, paged by 12; the mission fired as a stand-off shot; the
// two refusals; and the map pane narrowed while the screen runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "orders/unitscreens.h"
#include "rules/fire/fireorder.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

// Runs the NLOS targeting screen on scripted keys and clicks and checks what it selects, fires and
// prints. The fixture places an observer and one launcher on side 0 and two enemies on side 1, and
// installs a fire handler that logs each shot instead of resolving it. A test adjusts unit state,
// queues input with Script, calls RunNlosTargeting, then reads the result, gCalls, the target list
// and the recorded text. The log and the recorded text accumulate across runs, so tests that run
// the screen repeatedly clear them where a stale entry would mislead.
struct NlosCall {
    int unit, target, airAttackRun;
};
std::vector<NlosCall> gCalls;

// Copies the target and gAirAttackRun at the moment of the shot, since the screen puts
// gAirAttackRun back before it returns. Setting gFireOrderFired reports the shot as carried out.
int16_t RecordFire(int unit, int) {
    gCalls.push_back({unit, gUnit[unit].target, gAirAttackRun});
    gFireOrderFired = 1;
    return 0;
}

class NlosScreen : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so this stops the fixture
        // from adding units to a half-built battlefield.
        ASSERT_FALSE(HasFatalFailure());
        gCalls.clear();
        SetFireOrderHandler(RecordFire);
        observer_ = AddUnit(0, "Rifle Sqd", 0, 2, 4);
        near_ = AddUnit(1, "T-72B", 0, 6, 4);
        far_ = AddUnit(1, "T-72B", 1, 12, 4);
        ASSERT_TRUE(observer_ >= 0 && near_ >= 0 && far_ >= 0);
        launcher_ = AddLauncher(1, 2, 6);
        ASSERT_GE(launcher_, 0);
    }
    // A side-0 unit whose slot 0 carries an NLOS missile (a copy of its gun of weapon class 27).
    int AddLauncher(int position, int x, int y) {
        const int u = AddUnit(0, "M1A1 Abrams", position, x, y);
        if (u < 0) return -1;
        // The weapon record is made once per test and shared by all its launchers. EXPECT with a
        // -1 return is used because ASSERT cannot appear in a function returning int.
        if (nlosWeapon_ < 0) {
            nlosWeapon_ = FindWeaponSlot(OobKey(99, 248));
            EXPECT_GE(nlosWeapon_, 1);
            if (nlosWeapon_ < 1) return -1;
            // The whole gun record is copied first; key, class and name must be overwritten
            // afterwards or the copy would undo them.
            gWeapon[nlosWeapon_] = gWeapon[gUnit[u].weapon[0]];
            gWeapon[nlosWeapon_].key = OobKey(99, 248);
            gWeapon[nlosWeapon_].weaponClass = 27;
            std::strcpy(gWeapon[nlosWeapon_].name, "Test NLOS");
        }
        gUnit[u].weapon[0] = (int16_t)nlosWeapon_;
        // Emptying the other slots leaves slot 0 as the unit's only weapon, so no other gun can
        // affect whether it is offered.
        for (int s = 1; s < 4; ++s)
            gUnit[u].weapon[s] = -1;
        gUnit[u].ammo[0][AMMO_HE] = 4;
        gUnit[u].ammo[0][AMMO_AP] = 0;
        gUnit[u].ammo[0][AMMO_SABOT] = 0;
        gUnit[u].ammo[0][AMMO_HEAT] = 0;
        return u;
    }
    std::vector<int> List() const {
        std::vector<int> out;
        // The list ends at the first negative entry; the bound is tested first so a full list is
        // not read past its end.
        for (int k = 0; k < MAX_UNITS && gTargetList[k] >= 0; ++k)
            out.push_back(gTargetList[k]);
        return out;
    }
    int observer_ = -1, near_ = -1, far_ = -1, launcher_ = -1, nlosWeapon_ = -1;
};

TEST_F(NlosScreen, TheListHoldsKnownEnemiesWithoutChargesNearestFirst) {
    // The three extra enemies stand at x 8, 9 and 10, between near_ at 6 and far_ at 12, and each
    // is disqualified in a different way below.
    const int charge = AddUnit(1, "T-72B", 2, 8, 4);
    const int hidden = AddUnit(1, "T-72B", 3, 9, 4);
    const int offMap = AddUnit(1, "T-72B", 4, 10, 4);
    ASSERT_TRUE(charge >= 0 && hidden >= 0 && offMap >= 0);
    gUnit[charge].unitClass = 134;
    gLoc[hidden].hidden = 1;
    gLoc[offMap].x = -1;
    BuildNlosTargetList(observer_);
    // No line of sight is looked at: nothing of the spotting matrix is set.
    EXPECT_EQ(List(), (std::vector<int>{near_, far_}));
    // An observer index just below or just past the valid range must leave the previous list
    // untouched.
    BuildNlosTargetList(-1);
    BuildNlosTargetList(MAX_UNITS);
    EXPECT_EQ(List(), (std::vector<int>{near_, far_}));
}

TEST_F(NlosScreen, FiringSetsTheOrderAndShootsAsAStandOffAttack) {
    gAirAttackRun = 0;
    Script("wait 20\nkey f\n");
    const int result = RunNlosTargeting(observer_);
    EXPECT_EQ(result, far_); // the farthest target comes first
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].unit, launcher_);
    EXPECT_EQ(gCalls[0].target, far_);
    EXPECT_EQ(gCalls[0].airAttackRun, 1);
    EXPECT_EQ(gAirAttackRun, 0); // restored
    EXPECT_EQ((int)gUnit[launcher_].target, far_);
    // n steps past the last to the first; q leaves without firing.
    gCalls.clear();
    // The screen opens on the last list entry, far_ at index 1, so n wraps to index 0. Leaving
    // with q still returns the selected target.
    Script("wait 20\nkey n\nwait 20\nkey q\n");
    EXPECT_EQ(RunNlosTargeting(observer_), near_);
    EXPECT_TRUE(gCalls.empty());
    Script("wait 20\nkey p\nwait 20\nkey Esc\n");
    EXPECT_EQ(RunNlosTargeting(observer_), near_);
}

TEST_F(NlosScreen, FirersWithOrdersOrWithoutRoundsAreNotOffered) {
    struct Case {
        const char* what;
        int order, he, ap, heat, status;
    } const cases[] = {
        {"bombard order", 1001, 4, 0, 0, UNIT_READY}, {"smoke order", 1002, 4, 0, 0, UNIT_READY},
        {"area fire", 1004, 4, 0, 0, UNIT_READY},     {"no rounds", -1, 0, 0, 0, UNIT_READY},
        {"retreating", -1, 4, 0, 0, UNIT_RETREATING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitRec& l = gUnit[launcher_];
        // The target field also holds order codes such as 1001, which are not unit indices; -1
        // means no order.
        l.target = (int16_t)c.order;
        l.ammo[0][AMMO_HE] = (uint8_t)c.he;
        l.ammo[0][AMMO_AP] = (uint8_t)c.ap;
        l.ammo[0][AMMO_HEAT] = (uint8_t)c.heat;
        // Smoke rounds are cleared too, so the "no rounds" case has nothing left to fire.
        l.smokeAmmo = 0;
        l.status = (uint8_t)c.status;
        ClearLines();
        // No input is queued, so the refusal has to end the run by itself.
        Script("");
        EXPECT_EQ(RunNlosTargeting(observer_), -2);
        EXPECT_TRUE(WasPrinted("No Free NLOS Firers!"));
        EXPECT_TRUE(gCalls.empty());
    }
    // HEAT rounds alone arm slot 0.
    UnitRec& l = gUnit[launcher_];
    l.target = -1;
    l.status = UNIT_READY;
    l.ammo[0][AMMO_HEAT] = 2;
    Script("wait 20\nkey q\n");
    EXPECT_EQ(RunNlosTargeting(observer_), far_);
}

TEST_F(NlosScreen, NoTargetIsSaid) {
    gUnit[near_].status = UNIT_DESTROYED;
    gLoc[far_].hidden = 1;
    Script("");
    // The launcher is still free here, so -1 reports missing targets, as distinct from -2 for
    // missing firers.
    EXPECT_EQ(RunNlosTargeting(observer_), -1);
    EXPECT_TRUE(WasPrinted("NO TARGETS "));
    EXPECT_FALSE(WasPrinted(" NLOS TARGETING "));
}

TEST_F(NlosScreen, ThirteenFirersPageByTwelveAndWrap) {
    std::vector<int> firers{launcher_};
    for (int k = 0; k < 12; ++k) {
        // Twelve more launchers fill two rows of six: k = 7 gives position 9 at hex (4, 9).
        const int u = AddLauncher(2 + k, 3 + k % 6, 8 + k / 6);
        ASSERT_GE(u, 0);
        firers.push_back(u);
    }
    // The screen lists firers by ascending unit index, so after sorting firers[n] is line n % 12
    // of page n / 12.
    std::sort(firers.begin(), firers.end());
    // Text buttons of the widened right panel: firer line k at (10, 160 + 14k), First Page at
    // (10, 356), Next Page at (10, 370).
    LayOutScreen();
    // LayOutScreen gives the normal layout, but the panel's left edge moves 80 pixels left while
    // the screen runs. The extra 14 and 4 pixels land the click inside the text.
    const int px = gRegion[1].x1 - 80 + 14, py = gRegion[1].y1 + 4;
    auto click = [&](int y) {
        return "wait 20\nclick " + std::to_string(px) + " " + std::to_string(py + y) + "\n";
    };
    struct Case {
        std::string script;
        int firer;
    } const cases[] = {
        {"wait 20\nkey f\n", firers[12]}, // the last one found
        {click(160) + "wait 20\nkey f\n", firers[0]},
        {click(160 + 14) + "wait 20\nkey f\n", firers[1]},
        {click(370) + click(160) + "wait 20\nkey f\n", firers[12]},
        {click(160) + click(370) + click(370) + click(160 + 14 * 2) + "wait 20\nkey f\n", firers[2]},
        {click(370) + click(356) + click(160 + 14 * 11) + "wait 20\nkey f\n", firers[11]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        gCalls.clear();
        ClearLines();
        Script(c.script);
        RunNlosTargeting(observer_);
        ASSERT_EQ(gCalls.size(), 1u);
        EXPECT_EQ(gCalls[0].unit, c.firer);
    }
    // The first page lists twelve firers, the second one.
    ClearLines();
    Script(click(370) + "wait 20\nkey q\n");
    RunNlosTargeting(observer_);
    std::set<std::string> names;
    std::map<std::string, int> lineY;
    // Both pages are in the recorded text. The y range 160 to 327 covers the twelve firer lines
    // and excludes the page buttons, and the set merges redraws of one line.
    for (const ScreenLine& l : LinesOfPane(PANE_RIGHT_PANEL))
        if (l.x >= 10 && l.x < 20 && l.y >= 160 && l.y < 160 + 14 * 12 &&
            l.text.find("> ") != std::string::npos) {
            names.insert(l.text);
            lineY[l.text] = l.y;
        }
    EXPECT_EQ(names.size(), 13u); // twelve on the first page, the thirteenth on the second
    // The closing "> " keeps position 1 from also matching position 12 in the prefix test below.
    const std::string first = std::string(GetFormationLetters(gUnit[firers[0]].formation)) +
                              std::to_string(gUnit[firers[0]].formPos) + "> ";
    const std::string last = std::string(GetFormationLetters(gUnit[firers[12]].formation)) +
                             std::to_string(gUnit[firers[12]].formPos) + "> ";
    // The starting values differ, so the comparison fails if neither line is found.
    int firstY = -1, lastY = -2;
    for (const auto& [text, y] : lineY) {
        if (text.rfind(first, 0) == 0) firstY = y;
        if (text.rfind(last, 0) == 0) lastY = y;
    }
    EXPECT_EQ(firstY, lastY); // both on line 0 of their page
}

int gMapWidthAtFire = -1;
// The handler runs while the screen is still open, which lets it measure the narrowed map. It
// passes on to RecordFire so the shot still counts as fired.
int16_t RecordMapWidth(int unit, int shots) {
    const PaneRec* map = PaneAt(PANE_MAP);
    gMapWidthAtFire = map->x2 - map->x1;
    return RecordFire(unit, shots);
}

TEST_F(NlosScreen, TheMapNarrowsWhileTheScreenRunsAndIsRestored) {
    LayOutScreen();
    const int width = PaneAt(PANE_MAP)->x2 - PaneAt(PANE_MAP)->x1;
    SetFireOrderHandler(RecordMapWidth);
    ClearLines();
    Script("wait 20\nkey f\n");
    RunNlosTargeting(observer_);
    EXPECT_EQ(gMapWidthAtFire, width - 80);
    EXPECT_EQ(PaneAt(PANE_MAP)->x2 - PaneAt(PANE_MAP)->x1, width);
    // The screen's texts: title, firer line and accuracy of at most 90 in the message panel.
    EXPECT_TRUE(WasPrinted(" NLOS TARGETING "));
    EXPECT_FALSE(WasPrinted("Accuraacy"));
    ASSERT_FALSE(Lines("Accuracy").empty());
    EXPECT_EQ(Lines("Accuracy").back().x, 420);
    ASSERT_FALSE(Lines("NLOS Firer ").empty());
    EXPECT_NE(Lines("NLOS Firer ").back().text.find(gUnit[launcher_].name), std::string::npos);
    // Without this flag the loop would pass silently if no percentage were drawn at (420, 14).
    bool sawPercent = false;
    for (const ScreenLine& l : LinesOfPane(PANE_MESSAGE))
        if (l.x == 420 && l.y == 14) {
            sawPercent = true;
            EXPECT_EQ(l.text.back(), '%');
            // atoi stops at the percent sign, so "87%" is compared as 87.
            EXPECT_LE(std::atoi(l.text.c_str()), 90);
        }
    EXPECT_TRUE(sawPercent);
    const PaneRec* message = PaneAt(PANE_MESSAGE);
    EXPECT_LE(RightmostTextEndOfPane(PANE_MESSAGE), message->x2 - message->x1);
    // A refusal leaves the layout as it was.
    gUnit[launcher_].target = 1001;
    Script("");
    EXPECT_EQ(RunNlosTargeting(observer_), -2);
    EXPECT_EQ(PaneAt(PANE_MAP)->x2 - PaneAt(PANE_MAP)->x1, width);
}

} // namespace
} // namespace unitscreens_test
