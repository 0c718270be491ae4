// The Bombard menu run headless with a scripted player on the test battlefield: the plan screen
// with its rows, delays, pressed and greyed buttons and zone arrows, all inside the screen; map
// clicks and row buttons giving orders; the switch between the three lists; shifting a running
// mission; the programme written before the battle; pick mode for area fire and direct smoke;
// and the list flags and range marks as tables.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "view/mapview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "data/battlestate.h"
#include "standingfixture.h"
#include "orders/bombardlists.h"
#include "rules/support/bombardphase.h"
#include "rules/support/prioritytargets.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {
namespace {

// The tests write these numbers into unitClass to make a howitzer's unit count as another kind.
constexpr int kMortarClass = 5, kTransportClass = 60, kSpotterPlaneClass = 50, kStrikeClass = 223;

// The fixture puts a spotter and two howitzers on side 0 and a tank on side 1, all without orders.
// A test first runs the menu with no steps, which records where buttons and hexes appear, then
// builds clicks from that record with Click and ClickMap and runs the menu again. Each run opens
// the menu anew, while orders, the plotting turn and the zones live in globals and carry over from
// run to run.
class BombardMenu : public StandingScreenTest {
  protected:
    void SetUp() override {
        StandingScreenTest::SetUp();
        UseScreenSize(640, 480);
        gScenario.mission[0] = MISSION_ADVANCE;
        gScenario.mission[1] = MISSION_DEFEND;
        spotter = AddUnit(0, "M981 FISTV", 0, 6, 8);
        battery = AddUnit(0, "M109 SP How.", 1, 2, 10);
        second = AddUnit(0, "M109 SP How.", 2, 3, 12);
        enemy = AddUnit(1, "T-72B", 0, 18, 6);
        for (int u : {spotter, battery, second, enemy}) {
            ASSERT_GE(u, 0);
            // Out of contact, a howitzer could plot nothing in battle, as the flag cases further
            // down show.
            gUnit[u].chqLink = 1;
            gUnit[u].targetX = gUnit[u].targetY = 0;
            gUnit[u].target = ORDER_NONE;
            gUnit[u].spotter = -1;
        }
        for (int u : {battery, second}) {
            ASSERT_TRUE(gUnit[u].canIndirect) << "a howitzer fires indirectly";
            // Without smoke rounds the smoke button would not be offered.
            gUnit[u].smokeAmmo = 5;
            gUnit[u].rateOfFire = 4;
        }
        // Without this, the range of the gun's own record would decide whether a target is
        // accepted.
        AimInRange(battery);
        AimInRange(second);
        // The menu centres the map on the spotter's target hex: the middle of the battlefield.
        gUnit[spotter].targetX = static_cast<uint8_t>(kOffsetX + 10);
        gUnit[spotter].targetY = static_cast<uint8_t>(kOffsetY + 10);
        gOrdersSide = 0;
        SetZoomLevel(1); // small cells: the narrowed map shows the whole battlefield
    }
    void TearDown() override {
        // A flag case switches the editor on, and the setting must not reach the next test.
        gInEditor = 0;
        StandingScreenTest::TearDown();
    }
    // Runs the menu for the spotter, ended by Esc; the answer.
    int Run(const std::string& steps, int plan = 1, int caller = -1) {
        // Emptied first so that text checks see what this run printed and nothing older.
        Printed().clear();
        LoadInputScriptText((Keys({steps}) + "move 100 200\nwait 60\nkey Esc\n").c_str());
        const int answer = RunBombardMenu(caller < 0 ? spotter : caller, plan);
        // An empty script replaces whatever is left over, such as the closing Esc when a click has
        // already ended the menu.
        LoadInputScriptText("");
        return answer;
    }
    // A range of 30 for the unit's gun: every target from 6 to 30 hexes away is inside its reach.
    void AimInRange(int u) {
        // This changes the weapon's record and not the unit, so it holds for any unit carrying
        // that weapon. With minRange 0 a gun still keeps a minimum of a fifth of its range, 30 / 5
        // = 6.
        const int w = gUnit[u].weapon[0];
        ASSERT_TRUE(IsWeaponSlot(w));
        gWeapon[w].maxRange = 30;
        gWeapon[w].minRange = 0;
    }
    // A click on the map hex, which must lie in the map pane of the last present (narrowed by
    // 200 pixels in plan mode).
    std::string ClickMap(int x, int y, bool narrowed = true) const {
        const std::string click = ClickHex(x, y);
        // Starting at -1 makes the check below fail if the click text can't be read.
        int px = -1, py = -1;
        std::sscanf(click.c_str(), "click %d %d", &px, &py);
        // The plan panel covers the right 200 pixels of the map; a click there would hit the panel
        // and not a hex.
        const int right = gRegion[0].x2 - (narrowed ? 200 : 0);
        EXPECT_TRUE(px >= 0 && px < right && py >= gRegion[0].y1 && py < gRegion[0].y2) << click;
        return click;
    }
    // A click at the middle of a button seen at the last present (run the menu once first).
    static std::string Click(int id) {
        // Button positions are relative to the panel, which starts 200 pixels left of its normal
        // place in plan mode. If the region began at 440, a button from 14 to 54 would be clicked
        // at 440 - 200 + 34 = 274.
        const SeenButton* b = Seen(id);
        EXPECT_NE(b, nullptr) << id;
        if (b == nullptr) return "";
        const int px = gRegion[1].x1 - 200 + (b->x1 + b->x2) / 2, py = gRegion[1].y1 + (b->y1 + b->y2) / 2;
        return "click " + std::to_string(px) + " " + std::to_string(py);
    }
    static int StateOf(int id) {
        const SeenButton* b = Seen(id);
        // A button that was not drawn gives -1, so it can't be mistaken for state 0, a button
        // neither pressed nor greyed.
        return b == nullptr ? -1 : b->state;
    }
    // A hex of the map at the distance from the unit, along its row.
    static void HexAtRange(int u, int d, int* x, int* y) {
        *y = gLoc[u].y;
        // Searches eastwards from the unit and takes the first column at exactly that distance.
        // When the map ends before it, x becomes -1, which the caller has to look for.
        for (int x2 = gLoc[u].x; x2 < gMaxX - 1; ++x2)
            if (HexRange(gLoc[u].x, gLoc[u].y, x2, *y) == d) {
                *x = x2;
                return;
            }
        *x = -1;
    }
    // Slots of the units in the global tables, valid after SetUp.
    int spotter = -1, battery = -1, second = -1, enemy = -1;
};

TEST_F(BombardMenu, PlanScreenShowsTheRowsTheirDelaysAndButtonsInsideTheScreen) {
    // Support kind 1 gives the row the prefix "D/S: " looked for below.
    gUnit[battery].artySupport = 1;
    gUnit[spotter].targetX = static_cast<uint8_t>(kOffsetX + 10);
    gUnit[spotter].targetY = static_cast<uint8_t>(kOffsetY + 10);
    gUnit[second].target = ORDER_BOMBARD; // already ordered: its bombard button stays pressed
    gUnit[second].targetX = gUnit[spotter].targetX;
    gUnit[second].targetY = gUnit[spotter].targetY;
    // Delays are shown as whole sixes and a remainder: 15 / 6 = 2 and 15 % 6 = 3, so the row reads
    // "2.3".
    gUnit[second].missionState = 15;
    // Click(6) below needs a button record, which this first run makes.
    Run("");
    // 2000 is the answer when the menu is left by Esc without a pick.
    EXPECT_EQ(Run(Click(6)), 2000) << "zones displayed";
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 215, 2), "BOMBARDMENT");
    // Leaving gives back the map's 200 pixels and the pick flags.
    EXPECT_EQ(gPaneRect[PANE_MAP].x2, gRegion[0].x2);
    EXPECT_EQ(gPaneRect[PANE_RIGHT_PANEL].x1, gRegion[1].x1);
    EXPECT_EQ((int)gHexPickMode, 0);
    EXPECT_EQ((int)gCursorHidden, 0);
    EXPECT_EQ(LastAt(PANE_MESSAGE, 16, 6), std::string("Spotting unit is ") +
                                               GetFormationLetters(gUnit[spotter].formation) + "0> " +
                                               gUnit[spotter].name);
    // Rows: the support prefix, padded to 19 characters.
    const std::vector<ScreenLine> labels = Lines("D/S: ");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back().text.size(), 19u);
    // The delays: the new mission's response delay, the ordered one's own delay.
    const int fresh = ArtilleryResponseDelay(battery, spotter, 0);
    EXPECT_TRUE(WasPrinted(std::to_string(fresh / 6) + "." + std::to_string(fresh % 6)));
    EXPECT_TRUE(WasPrinted("2.3"));
    EXPECT_EQ(StateOf(BOMBARD_ROW_BOMBARD + second), BUTTON_STATE_PRESSED);
    EXPECT_EQ(StateOf(BOMBARD_ROW_SMOKE + second), BUTTON_STATE_LABEL) << "greyed until cancelled";
    EXPECT_EQ(StateOf(BOMBARD_ROW_CLUSTER + second), BUTTON_STATE_LABEL);
    EXPECT_EQ(StateOf(BOMBARD_ROW_TARGET + second), BUTTON_STATE_PRESSED) << "its target is the cursor hex";
    // The battery has no order yet, so its buttons are free, unlike those of the second gun.
    EXPECT_EQ(StateOf(BOMBARD_ROW_BOMBARD + battery), 0);
    EXPECT_EQ(StateOf(BOMBARD_ROW_SMOKE + battery), 0);
    EXPECT_EQ(Seen(BOMBARD_ROW_TARGET + spotter), nullptr) << "the observer fires nothing";
    // The zone arrows: the entry and exit zones pressed, zones 0 and 4 never offered.
    EXPECT_EQ(StateOf(BOMBARD_ENTRY_ZONE + 2), BUTTON_STATE_PRESSED);
    EXPECT_EQ(StateOf(BOMBARD_EXIT_ZONE + 6), BUTTON_STATE_PRESSED);
    for (int z : {0, 4}) {
        EXPECT_EQ(Seen(BOMBARD_ENTRY_ZONE + z), nullptr);
        EXPECT_EQ(Seen(BOMBARD_EXIT_ZONE + z), nullptr);
    }
    // Zone 2 is missing here as the chosen entry, and zone 6, the present exit, is left unchecked.
    for (int z : {1, 3, 5, 7})
        EXPECT_EQ(StateOf(BOMBARD_ENTRY_ZONE + z), 0);
    // Every button lies inside the widened panel, and no two overlap.
    const PaneRec* panel = PaneAt(PANE_RIGHT_PANEL);
    ASSERT_NE(panel, nullptr);
    // The seen positions count from the panel's corner, so the limits are its width and height,
    // not screen positions.
    const int width = gRegion[1].x2 - gRegion[1].x1 + 200, height = gRegion[1].y2 - gRegion[1].y1;
    std::vector<SeenButton> seen;
    // Buttons can be asked for by id alone, so the whole range of ids is tried. Copies are kept
    // for comparing them in pairs.
    for (int id = 2; id < 11000; ++id)
        if (const SeenButton* b = Seen(id)) seen.push_back(*b);
    // Without a minimum number the loops below would pass on an empty panel.
    ASSERT_GT(seen.size(), 20u);
    for (const SeenButton& b : seen) {
        EXPECT_GE(b.x1, 0) << b.id;
        EXPECT_LE(b.x2, width) << b.id;
        EXPECT_LE(b.y2, height) << b.id;
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const SeenButton &a = seen[i], &b = seen[j];
            // Pairs with both ids in the zone range are left out; a zone arrow over an ordinary
            // button still counts as an overlap.
            const bool zone = a.id >= BOMBARD_ENTRY_ZONE && b.id >= BOMBARD_ENTRY_ZONE;
            if (zone) continue;
            // The comparisons are strict, so buttons that merely share an edge do not overlap.
            EXPECT_FALSE(a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2)
                << a.id << " over " << b.id;
        }
    // The delay text of each row ends inside the panel too.
    for (const std::string& delay :
         {std::string("2.3"), std::to_string(fresh / 6) + "." + std::to_string(fresh % 6)}) {
        for (const ScreenLine& l : Lines(delay)) {
            // The same digits may be printed in another pane, where the panel's width says
            // nothing.
            if (l.pane == PANE_RIGHT_PANEL) {
                EXPECT_LE(l.x + TextWidth(l.text.c_str()), width) << l.text;
            }
        }
    }
    // Pixels: the rows and the zone arrows are drawn.
    const int panelX = gRegion[1].x1 - 200;
    EXPECT_TRUE(HasInkIn(panelX + 14, 30, panelX + 240, 58, 0)) << "two rows";
    const SeenButton* entry = Seen(BOMBARD_ENTRY_ZONE + 2);
    ASSERT_NE(entry, nullptr);
    // HasInkIn takes screen positions, so the panel's left edge is added to the button's.
    EXPECT_TRUE(HasInkIn(panelX + entry->x1, entry->y1, panelX + entry->x2, entry->y2, 0));
}

TEST_F(BombardMenu, AMapClickThenABombardRowGivesTheOrderAndSmokeStaysGreyedUntilCancel) {
    // ClickMap finds a hex through the view last shown, so the menu has to be shown once before.
    Run("");
    const int hx = kOffsetX + 12, hy = kOffsetY + 9;
    Run(ClickMap(hx, hy));
    EXPECT_EQ((int)gUnit[spotter].targetX, hx);
    EXPECT_EQ((int)gUnit[spotter].targetY, hy);
    EXPECT_EQ((int)gUnit[battery].spotter, -1) << "no unit is chosen yet: no spotter changes";
    EXPECT_EQ((int)gUnit[second].spotter, -1);
    Run(""); // the map is centred on the new target hex now
    // The click is worked out anew for the same hex, since the map has moved under it. The map
    // click sets the spotter's target hex, which the row button then hands to the battery.
    Run(ClickMap(hx, hy) + "\nwait 60\n" + Click(BOMBARD_ROW_BOMBARD + battery));
    EXPECT_EQ((int)gUnit[battery].target, ORDER_BOMBARD);
    EXPECT_EQ((int)gUnit[battery].targetX, hx);
    EXPECT_EQ((int)gUnit[battery].targetY, hy);
    EXPECT_EQ((int)gUnit[battery].spotter, spotter);
    // A new order starts with the full response delay for this battery and spotter.
    EXPECT_EQ((int)gUnit[battery].missionState, ArtilleryResponseDelay(battery, spotter, 0));
    EXPECT_EQ((int)gUnit[battery].airInDir, gAirEntryZone);
    EXPECT_EQ(StateOf(BOMBARD_ROW_SMOKE + battery), BUTTON_STATE_LABEL);
    // Smoke is refused while the bombardment stands; after Cancel it is taken.
    Run(Click(BOMBARD_ROW_SMOKE + battery));
    EXPECT_EQ((int)gUnit[battery].target, ORDER_BOMBARD);
    // Cancel and smoke work within a single run: the row is freed at once.
    Run(Click(BOMBARD_ROW_CANCEL + battery) + "\nwait 60\n" + Click(BOMBARD_ROW_SMOKE + battery));
    EXPECT_EQ((int)gUnit[battery].target, ORDER_SMOKE);
    EXPECT_EQ((int)gUnit[battery].targetX, hx) << "the caller's target hex is the plotting hex";
}

TEST_F(BombardMenu, SwitchToCyclesTheThreeListsWithTheirEmptyTexts) {
    Run("");
    // The text holds a screen position, not an id, so it can be reused while the list changes, as
    // the button keeps its place.
    const std::string sw = Click(77);
    Run(sw);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 228, 2), "SPOTTERS");
    EXPECT_TRUE(WasPrinted("NO SPOTTER PLANES AVAILABLE!"));
    // Each run begins with the bombardment list: one click reaches the spotters, two the air
    // transports, and three come back round.
    Run(sw + "\nwait 60\n" + sw);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 228, 2), "AIRBORNE");
    EXPECT_TRUE(WasPrinted("NO AIR TRANSPORT UNITS AVAILABLE!"));
    Run(sw + "\nwait 60\n" + sw + "\nwait 60\n" + sw);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 215, 2), "BOMBARDMENT");
    // Leaving gives back the map's 200 pixels and the pick flags.
    EXPECT_EQ(gPaneRect[PANE_MAP].x2, gRegion[0].x2);
    EXPECT_EQ(gPaneRect[PANE_RIGHT_PANEL].x1, gRegion[1].x1);
    EXPECT_EQ((int)gHexPickMode, 0);
    EXPECT_EQ((int)gCursorHidden, 0);
    // A transport aircraft appears in AIRBORNE; before the battle it gets the entry turn x 6.
    gUnit[second].unitClass = kTransportClass;
    gUnit[second].canIndirect = 0;
    gScenario.turn = 0;
    gPlanEntryTurn = 3;
    // Set-up has other texts and buttons than battle, so the button's position is recorded again.
    Run("");
    const std::string setupSwitch = Click(77);
    Run(setupSwitch + "\nwait 60\n" + setupSwitch);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 228, 2), "AIRBORNE");
    ASSERT_NE(Seen(BOMBARD_ROW_BOMBARD + second), nullptr);
    Run(setupSwitch + "\nwait 60\n" + setupSwitch + "\nwait 60\n" + Click(BOMBARD_ROW_BOMBARD + second));
    EXPECT_EQ((int)gUnit[second].target, ORDER_BOMBARD);
    // Entry turn 3 gives 3 x 6 = 18.
    EXPECT_EQ((int)gUnit[second].missionState, 18);
    EXPECT_EQ((int)FireMissionAt(second).active, 0) << "air missions have no programme";
}

TEST_F(BombardMenu, ShiftMovesAMissionUpToTwoHexesWithTheDelayOfTheRules) {
    const int tx = kOffsetX + 12, ty = kOffsetY + 10;
    gUnit[battery].target = ORDER_BOMBARD;
    gUnit[battery].targetX = static_cast<uint8_t>(tx);
    gUnit[battery].targetY = static_cast<uint8_t>(ty);
    // The old delay of 5 is the base of the sum checked at the end.
    gUnit[battery].missionState = 5;
    gUnit[battery].artySupport = 2;
    gUnit[second].targetX = static_cast<uint8_t>(tx);
    gUnit[second].targetY = static_cast<uint8_t>(ty);
    Run("");
    const std::string shift = Click(BOMBARD_ROW_SHIFT + battery);
    const std::string other = Click(BOMBARD_ROW_BOMBARD + second);
    // 3 hexes away is ignored, and so are other rows meanwhile; 2 away moves the mission.
    Run(shift + "\nwait 60\n" + ClickMap(tx + 3, ty) + "\nwait 60\n" + other);
    EXPECT_EQ((int)gUnit[battery].targetX, tx);
    EXPECT_EQ((int)gUnit[battery].missionState, 5);
    EXPECT_EQ((int)gUnit[second].target, ORDER_NONE) << "rows are ignored while a unit shifts";
    // The hex too far away did not end the shift, so its button is still pressed when the menu
    // closes.
    EXPECT_EQ(StateOf(BOMBARD_ROW_SHIFT + battery), BUTTON_STATE_PRESSED);
    Run(shift + "\nwait 60\n" + ClickMap(tx + 2, ty));
    EXPECT_EQ((int)gUnit[battery].targetX, tx + 2);
    // The hex goes in with its column negated and its row as the third argument. An answer above
    // 98 means that the spotter can't see it.
    const int sight = LineOfSightRange(spotter, -(tx + 2), ty) > 98 ? 2 : 0;
    // The old delay goes on counting: 5 + 1 + 2 = 8 with the hex in sight, or 10 with the 2 added
    // for a hex out of sight.
    EXPECT_EQ((int)gUnit[battery].missionState, 5 + 1 + sight + 2) << "year 85, an observer, general support";
    EXPECT_EQ((int)gUnit[battery].spotter, spotter);
    // The spotter's own target hex moves along with the mission.
    EXPECT_EQ((int)gUnit[spotter].targetX, tx + 2);
}

TEST_F(BombardMenu, BeforeTheBattleRowsWriteTheProgrammeSlotOfTheShownTurn) {
    gScenario.turn = 0;
    gScenario.length = 3;
    const int hx = kOffsetX + 12, hy = kOffsetY + 9;
    Run("");
    EXPECT_TRUE(WasPrinted("Bombardment Turn: 0"));
    EXPECT_TRUE(WasPrinted("Priority tgt hex "));
    const std::string plus = Click(9000), minus = Click(9001);
    // Four presses from turn 0 would reach 4, but the battle has 3 turns.
    Run(plus + "\nwait 60\n" + plus + "\nwait 60\n" + plus + "\nwait 60\n" + plus);
    EXPECT_EQ((int)gPlanBombardTurn, 3) << "capped by the length";
    // One step back from 3 shows turn 2, so both orders land in slot 2: kind 1 for bombardment,
    // kind 2 for smoke.
    Run(minus + "\nwait 60\n" + ClickMap(hx, hy) + "\nwait 60\n" + Click(BOMBARD_ROW_BOMBARD + battery) +
        "\nwait 60\n" + Click(BOMBARD_ROW_SMOKE + second));
    const FireMissionRec& p = FireMissionAt(battery);
    EXPECT_EQ((int)p.active, 1);
    EXPECT_EQ((int)p.slot[2].turn, 2);
    EXPECT_EQ((int)p.slot[2].x, hx);
    EXPECT_EQ((int)p.slot[2].y, hy);
    EXPECT_EQ((int)p.slot[2].kind, 1);
    EXPECT_EQ((int)FireMissionAt(second).slot[2].kind, 2);
    EXPECT_EQ((int)gUnit[battery].missionState, 0);
    // The shown slot is the order in set-up: another turn shows none.
    Run(minus);
    EXPECT_EQ((int)gUnit[battery].target, ORDER_NONE);
    EXPECT_EQ(StateOf(BOMBARD_ROW_BOMBARD + battery), 0);
    Run(plus);
    EXPECT_EQ(StateOf(BOMBARD_ROW_BOMBARD + battery), BUTTON_STATE_PRESSED);
    // Cancel asks whether the whole programme goes.
    Run(Click(BOMBARD_ROW_CANCEL + battery) + "\nwait 60\nkey n");
    EXPECT_TRUE(WasPrinted("Cancel entire programme for this unit [Y/N] : "));
    EXPECT_EQ((int)FireMissionAt(battery).active, 1);
    Run(Click(BOMBARD_ROW_CANCEL + battery) + "\nwait 60\nkey y");
    EXPECT_EQ((int)FireMissionAt(battery).active, 0);
    EXPECT_EQ((int)FireMissionAt(battery).slot[2].kind, 0);
    // Cancel all: every programme of the side, not the other side's.
    FireMissionAt(enemy).active = 1;
    FireMissionAt(enemy).slot[1].kind = 1;
    Run(Click(87) + "\nwait 60\nkey y");
    EXPECT_TRUE(WasPrinted("Really cancel all programmed artillery (Y/N) ? .."));
    EXPECT_EQ((int)FireMissionAt(second).active, 0);
    EXPECT_EQ((int)FireMissionAt(second).slot[2].kind, 0);
    // 255 in both coordinates stands for no target hex.
    EXPECT_EQ((int)gUnit[second].targetX, 255);
    EXPECT_EQ((int)gUnit[second].targetY, 255);
    EXPECT_EQ((int)FireMissionAt(enemy).active, 1);
    // The Target button registers the cursor hex as a priority target and frees it again.
    Run(ClickMap(hx, hy) + "\nwait 60\n" + Click(7));
    EXPECT_EQ(IsPriorityTargetHex(0, hx, hy), 1);
    // The second press needs no map click, because the spotter's target is still the same hex.
    Run(Click(7));
    EXPECT_EQ(IsPriorityTargetHex(0, hx, hy), 0);
}

TEST_F(BombardMenu, TurnButtonsStopAtFortyOnALongBattle) {
    gScenario.turn = 0;
    gScenario.length = 60;
    // Three presses from 39 would give 42. The battle's 60 turns would allow that, so the stop at
    // 40 is a limit of its own.
    gPlanBombardTurn = 39;
    Run("");
    const std::string plus = Click(9000);
    Run(plus + "\nwait 60\n" + plus + "\nwait 60\n" + plus);
    EXPECT_EQ((int)gPlanBombardTurn, 40);
    // At the lower end the minus button must not go below 0.
    gPlanBombardTurn = 0;
    Run(Click(9001));
    EXPECT_EQ((int)gPlanBombardTurn, 0);
}

TEST_F(BombardMenu, ZonesChosenNextToTheOtherZoneMoveItAcross) {
    Run("");
    const std::string show = Click(6);
    // The arrows have to be on the screen before their positions can be recorded, so later runs
    // press the same button first.
    Run(show);
    const std::string exit3 = Click(BOMBARD_EXIT_ZONE + 3), entry1 = Click(BOMBARD_ENTRY_ZONE + 1);
    Run(show + "\nwait 60\n" + exit3);
    EXPECT_EQ((int)gAirExitZone, 3);
    // The entry moves to the zone opposite the exit, four further on: 3 + 4 = 7.
    EXPECT_EQ((int)gAirEntryZone, 7) << "entry 2 is next to exit 3";
    Run(show + "\nwait 60\n" + entry1);
    EXPECT_EQ((int)gAirEntryZone, 1);
    // Zones 1 and 3 are two apart, so the exit stays where it is.
    EXPECT_EQ((int)gAirExitZone, 3) << "not next to 1";
}

TEST_F(BombardMenu, PickModeAnswersTheRangeOfASeenHexAndIgnoresOthers) {
    const int sx = gLoc[battery].x, sy = gLoc[battery].y;
    EXPECT_EQ(Run("", 0, battery), 2000);
    EXPECT_EQ(LastAt(PANE_MESSAGE, 16, 6).rfind("Firing unit is ", 0), 0u);
    // In pick mode a click on a hex in sight ends the menu with its range, here 0 for the unit's
    // own hex. The map is not narrowed, hence the false.
    EXPECT_EQ(Run(ClickMap(sx, sy, false), 0, battery), 0);
    // Visibility 3, no vision aid and a reach of 4 put a hex 6 columns away out of both sight and
    // range. The two assertions confirm this before the click is tried.
    gScenario.visibility = 3;
    gUnit[battery].vision = 0;
    for (int k = 0; k < 4; ++k)
        if (IsWeaponSlot(gUnit[battery].weapon[k])) gWeapon[gUnit[battery].weapon[k]].maxRange = 4;
    const int far = sx + 6;
    ASSERT_GT(LineOfSightRange(battery, -far, sy), 98);
    ASSERT_GT(CheckAreaFireRange(battery, -far, sy), 98);
    gUnit[battery].targetX = gUnit[battery].targetY = 0;
    // The click is ignored and the menu stays open until Esc, which gives 2000.
    EXPECT_EQ(Run(ClickMap(far, sy, false), 0, battery), 2000);
    EXPECT_EQ((int)gUnit[battery].targetX, 0) << "an unseen hex out of reach changes nothing";
    EXPECT_EQ((int)gHexPickMode, 0);
    EXPECT_EQ((int)gCursorHidden, 0);
}

TEST_F(BombardMenu, AreaFireAndDirectSmokePickTheirHexThroughTheMenu) {
    const int firer = spotter; // the phase starts with the side's first unit
    const int x = gLoc[firer].x, y = gLoc[firer].y;
    // ClickMap is worked out before the phase it is passed to starts, so a phase with no orders
    // first has to show the right view.
    RunPhase(0, Keys({"key q", "key y"})); // the view of the phase, centred on the unit
    // Area fire at the own hex answers 0: the order is cleared.
    gUnit[firer].target = static_cast<int16_t>(enemy);
    RunPhase(0, Keys({"key z", "wait 200", ClickMap(x, y, false), "key q", "key y"}));
    EXPECT_EQ((int)gUnit[firer].target, ORDER_NONE);
    // A column past the map's edge marks that there is no target hex.
    EXPECT_EQ((int)gUnit[firer].targetX, gMaxX + 1);
    EXPECT_EQ((int)gHexPickMode, 0);
    EXPECT_TRUE(WasPrinted("Firing unit is "));
    // Direct smoke at the own hex is fired: the picked hex becomes the target, and the fire
    // order leaves the unit's fired mark.
    gUnit[firer].missionState = 0;
    RunPhase(0, Keys({"key x", "wait 200", ClickMap(x, y, false), "key q", "key y"}));
    EXPECT_EQ((int)gUnit[firer].targetX, x);
    EXPECT_EQ((int)gUnit[firer].targetY, y);
    EXPECT_EQ((int)gUnit[firer].missionState, 222);
}

TEST_F(BombardMenu, PagesHoldTwentyOneRowsAndNextStepsTwenty) {
    std::vector<int> guns;
    // With the battery and the second gun this makes 24 rows, so guns[18] is row 2 + 19 = 21.
    for (int k = 0; k < 22; ++k) {
        const int u = AddUnit(0, "M109 SP How.", 3 + k, 2 + k % 10, 14 + k / 10);
        ASSERT_GE(u, 0);
        gUnit[u].chqLink = 1;
        AimInRange(u);
        guns.push_back(u);
    }
    // 24 guns: 21 rows, then "Next page".
    Run("");
    EXPECT_NE(Seen(BOMBARD_ROW_TARGET + battery), nullptr);
    EXPECT_NE(Seen(BOMBARD_ROW_TARGET + guns[18]), nullptr) << "the 21st row";
    EXPECT_EQ(Seen(BOMBARD_ROW_TARGET + guns[19]), nullptr);
    const SeenButton* next = Seen(BOMBARD_NEXT_PAGE);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->y1, 30 + 22 * BombardRowHeight());
    EXPECT_EQ(Seen(BOMBARD_FIRST_PAGE), nullptr);
    Run(Click(BOMBARD_NEXT_PAGE));
    EXPECT_EQ(Seen(BOMBARD_ROW_TARGET + guns[17]), nullptr);
    EXPECT_NE(Seen(BOMBARD_ROW_TARGET + guns[18]), nullptr) << "rows 21 on: the 21st is shown again";
    EXPECT_NE(Seen(BOMBARD_ROW_TARGET + guns[21]), nullptr);
    const SeenButton* first = Seen(BOMBARD_FIRST_PAGE);
    ASSERT_NE(first, nullptr);
    // Four rows are left, the 21st to the 24th, so the button lies four row heights below 30.
    EXPECT_EQ(first->y1, 30 + 4 * BombardRowHeight());
    EXPECT_EQ(Seen(BOMBARD_NEXT_PAGE), nullptr);
}

// ---- The list flags, run on an open menu ----

struct FlagCase {
    const char* what;
    // Changes the prepared battery or the scenario before the list is built; null leaves both as
    // they are. The three numbers after it are the expected flags.
    std::function<void(int battery, int spotter)> arrange;
    int bombard, smoke, cluster;
};

// Calls the list functions directly on an open menu, without script or clicks, so a test can read
// the plot flags and buttons they leave.
class BombardLists : public BombardMenu {
  protected:
    void List(int kind = 0) {
        gCurrentPane = PANE_RIGHT_PANEL;
        OpenMenu(&gMenu, 14, 395, -1, "");
        if (kind == 0) ListBombardmentUnits(spotter, 0, -1, 0);
        if (kind == 1) ListAirTransportUnits(spotter, 0, -1, 0);
        if (kind == 2) ListSpotterPlaneUnits(spotter, 0, -1, 0);
    }
    void TearDown() override {
        // The menu was opened by hand and has to be closed before the fixture under it is taken
        // down.
        CloseMenu(&gMenu);
        ClearActiveMenus();
        BombardMenu::TearDown();
    }
    // The spotter's target 25 hexes from the battery.
    void AimAtRange() {
        int x = 0, y = 0;
        // 25 lies between the gun's limits of 6 and 30, so range refuses nothing and the flags
        // depend on the case alone.
        HexAtRange(battery, 25, &x, &y);
        gUnit[spotter].targetX = static_cast<uint8_t>(x);
        gUnit[spotter].targetY = static_cast<uint8_t>(y);
    }
};

class BombardFlags : public BombardLists, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(BombardFlags, FlagsFollowTheRules) {
    const FlagCase& c = GetParam();
    const int w = gUnit[battery].weapon[1];
    if (IsWeaponSlot(w)) gUnit[battery].ammo[1][AMMO_AP] = 0; // no cluster rounds unless a case gives some
    // AP rounds in the gun's own slot would allow cluster fire too.
    gUnit[battery].ammo[0][AMMO_AP] = 0;
    AimAtRange();
    if (c.arrange) c.arrange(battery, spotter);
    // The flags are worked out while the list is built, so the case must be arranged before this.
    List();
    EXPECT_EQ((int)gCanPlotBombard[battery], c.bombard) << c.what;
    EXPECT_EQ((int)gCanPlotSmoke[battery], c.smoke) << c.what;
    EXPECT_EQ((int)gCanPlotCluster[battery], c.cluster) << c.what;
}

// A minelet weapon with AP rounds in slot 3 of the unit (a copy of its gun in the last weapon slot).
void GiveMinelets(int u) {
    constexpr int kMinelets = MAX_WEAPONS - 1;
    // The copy takes over the gun's range, so the minelets reach the 25 hexes as well.
    gWeapon[kMinelets] = gWeapon[gUnit[u].weapon[0]];
    gWeapon[kMinelets].weaponClass = 15;
    gUnit[u].weapon[3] = kMinelets;
    gUnit[u].ammo[3][AMMO_AP] = 4;
}

// The numbers are the flags for bombardment, smoke and cluster. Cases that set no turn run in the
// fixture's own, turn 2, when the battle is under way.
INSTANTIATE_TEST_SUITE_P(
    Cases, BombardFlags,
    ::testing::Values(
        FlagCase{"ready", nullptr, 1, 1, 0},
        FlagCase{"moved", [](int b, int) { gUnit[b].hexesMoved = 1; }, 0, 0, 0},
        FlagCase{"carried", [](int b, int s) { gUnit[b].carrier = static_cast<int16_t>(s); }, 0, 0, 0},
        FlagCase{"retreating", [](int b, int) { gUnit[b].status = UNIT_RETREATING; }, 0, 0, 0},
        FlagCase{"no smoke rounds", [](int b, int) { gUnit[b].smokeAmmo = 0; }, 1, 0, 0},
        FlagCase{"cluster rounds", [](int b, int) { gUnit[b].ammo[0][AMMO_AP] = 3; }, 1, 1, 1},
        FlagCase{"out of contact in battle", [](int b, int) { gUnit[b].chqLink = 0; }, 0, 0, 0},
        FlagCase{"out of contact in set-up",
                 [](int b, int) {
                     // Guns need contact in battle but not in set-up; the aircraft tested further
                     // down need it in both.
                     gUnit[b].chqLink = 0;
                     gScenario.turn = 0;
                 },
                 1, 1, 0},
        FlagCase{"programme in battle", [](int b, int) { FireMissionAt(b).active = 1; }, 0, 0, 0},
        FlagCase{"programme in set-up",
                 [](int b, int) {
                     // In set-up the rows write the programme, so an active one must not bar them
                     // as it does in battle.
                     FireMissionAt(b).active = 1;
                     gScenario.turn = 0;
                 },
                 1, 1, 0},
        FlagCase{"off the map", [](int b, int) { gLoc[b].x = gLoc[b].y = -1; }, 0, 0, 0},
        FlagCase{"turn 1 of a defending side",
                 [](int, int) {
                     // A side that defends against an advance can't plot in turn 1; from turn 2 it
                     // can, as a later case shows.
                     gScenario.turn = 1;
                     gScenario.mission[0] = MISSION_DEFEND;
                     gScenario.mission[1] = MISSION_ADVANCE;
                 },
                 0, 0, 0},
        FlagCase{"turn 0 of a meeting engagement",
                 [](int, int) {
                     // Side 0 already advances by SetUp, so now both sides do.
                     gScenario.turn = 0;
                     gScenario.mission[1] = MISSION_ADVANCE;
                 },
                 0, 0, 0},
        FlagCase{"turn 2 of a defending side", [](int, int) { gScenario.mission[0] = MISSION_DEFEND; }, 1, 1,
                 0},
        FlagCase{"the editor lifts the turn 0 ban",
                 [](int, int) {
                     // The same arrangement as the meeting engagement above, with the editor flag
                     // as the one difference.
                     gScenario.turn = 0;
                     gScenario.mission[1] = MISSION_ADVANCE;
                     gInEditor = 1;
                 },
                 1, 1, 0},
        FlagCase{"minelets of a minelet launcher from turn 3",
                 [](int b, int) {
                     GiveMinelets(b);
                     // Class, turn and rounds must all agree. The next two cases each take one
                     // away: class 211 in turn 2, and turn 5 with the howitzer's own class.
                     gUnit[b].unitClass = 210;
                     gScenario.turn = 3;
                 },
                 1, 1, 1},
        FlagCase{"minelets not in turn 2",
                 [](int b, int) {
                     GiveMinelets(b);
                     gUnit[b].unitClass = 211;
                 },
                 1, 1, 0},
        FlagCase{"minelets only for the minelet classes",
                 [](int b, int) {
                     GiveMinelets(b);
                     gScenario.turn = 5;
                 },
                 1, 1, 0}),
    [](const ::testing::TestParamInfo<FlagCase>& info) {
        // Test names may hold letters, digits and underscores, so "no smoke rounds" becomes
        // no_smoke_rounds. Labels that differ in punctuation alone would clash.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(BombardLists, AirListsNeedContactAndAnUndamagedAircraft) {
    gUnit[battery].unitClass = kTransportClass;
    gUnit[second].unitClass = kSpotterPlaneClass;
    gScenario.turn = 0;
    List(1);
    EXPECT_EQ((int)gCanPlotBombard[battery], 1);
    EXPECT_EQ((int)gCanPlotSmoke[battery], 0);
    EXPECT_EQ((int)gCanPlotBombard[second], 0) << "a spotter plane is no transport";
    // Even at turn 0 the missing link bars an aircraft, unlike a gun.
    gUnit[battery].chqLink = 0;
    List(1);
    EXPECT_EQ((int)gCanPlotBombard[battery], 0) << "out of contact, in set-up too";
    List(2);
    EXPECT_EQ((int)gCanPlotBombard[second], 1);
    gUnit[second].damage = 1;
    List(2);
    EXPECT_EQ((int)gCanPlotBombard[second], 0);
    // Repaired first, so that the carrier alone explains the next refusal.
    gUnit[second].damage = 0;
    gUnit[second].carrier = static_cast<int16_t>(spotter);
    List(2);
    EXPECT_EQ((int)gCanPlotBombard[second], 0) << "carried";
}

// Distance is counted in hexes along the battery's row, and refused tells whether the target must
// be marked as out of range.
struct RangeCase {
    const char* what;
    int unitClass, maxRange, minRange, distance;
    bool offMap;
    bool refused;
};

class BombardRanges : public BombardLists, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(BombardRanges, TheCancelButtonMarksATargetOutOfRange) {
    const RangeCase& c = GetParam();
    const int w = gUnit[battery].weapon[0];
    ASSERT_TRUE(IsWeaponSlot(w));
    // The record keeps ranges in a byte, so a case can't go above 255.
    gWeapon[w].maxRange = static_cast<uint8_t>(c.maxRange);
    gWeapon[w].minRange = static_cast<uint8_t>(c.minRange);
    gUnit[battery].unitClass = static_cast<uint8_t>(c.unitClass);
    int x = 0, y = 0;
    HexAtRange(battery, c.distance, &x, &y);
    // A distance the map can't hold would leave x at -1 and test the wrong hex.
    ASSERT_GE(x, 0);
    gUnit[spotter].targetX = static_cast<uint8_t>(x);
    gUnit[spotter].targetY = static_cast<uint8_t>(y);
    if (c.offMap) {
        gUnit[battery].isOffMapKind = 1;
        gUnit[battery].offMapNow = 1;
    }
    List();
    const ButtonRec* cancel = FindButton(&gMenu, BOMBARD_ROW_CANCEL + battery);
    ASSERT_NE(cancel, nullptr);
    // The battery has no order to cancel, so here a pressed Cancel button stands for the range
    // alone. The bombard flag must agree with it.
    EXPECT_EQ(cancel->state == BUTTON_STATE_PRESSED, c.refused) << c.what;
    EXPECT_EQ((int)gCanPlotBombard[battery], c.refused ? 0 : 1) << c.what;
}

// A gun's minimum is a fifth of its range, held between 5 and 20: range 50 gives 10, so 9 is
// refused and 10 accepted; 150 gives 30, cut to 20; 10 gives 2, raised to 5. A mortar uses its own
// minimum, but at least 2. Range 220 counts as 1000, whose minimum is again cut to 20, so 25 is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BombardRanges,
    ::testing::Values(RangeCase{"a mortar's own minimum", kMortarClass, 30, 3, 2, false, true},
                      RangeCase{"a mortar at its minimum", kMortarClass, 30, 3, 3, false, false},
                      RangeCase{"a mortar's minimum is at least 2", kMortarClass, 30, 0, 1, false, true},
                      RangeCase{"a gun: a fifth of its range", 130, 50, 0, 9, false, true},
                      RangeCase{"a gun beyond a fifth", 130, 50, 0, 10, false, false},
                      RangeCase{"never above 20", 130, 150, 0, 20, false, false},
                      RangeCase{"never below 5", 130, 10, 0, 4, false, true},
                      RangeCase{"beyond the range", 130, 10, 0, 11, false, true},
                      RangeCase{"above 199 counts 1000", 130, 220, 0, 25, false, false},
                      RangeCase{"off-map artillery: any distance", 130, 10, 0, 25, true, false},
                      RangeCase{"off-map artillery: no minimum", 130, 100, 0, 3, true, false},
                      RangeCase{"an air strike has no range", kStrikeClass, 10, 0, 25, false, false}));

} // namespace
} // namespace orders_test
