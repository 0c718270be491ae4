// The command bar and the key table of the orders phase, run whole under a scripted player: each
// key or button acts as its row says, refusals are shown, and the phase ends by END TURN, END GAME
// or a debug button with the bytes the battle driver reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "ordersphasefixture.h"
#include "rules/fire/fireorder.h"
#include "settings/config.h"
#include "settings/preferences.h"
#include "ui/screen.h"

namespace orders_test {
namespace {

using rules_test::MakeUnit;

// Side 0: a tank (formation 0, position 0) and a rifle squad (formation 0, position 1), a truck
// (formation 1); side 1: a tank. The phase starts with the first tank.
enum : int { kTank = 0, kRifles = 1, kTruck = 2, kEnemy = 3 };

// The base of every test here. The unit indexes must equal the enum values, since the rows address
// gUnit and gLoc by them; each MakeUnit is therefore asserted, and a changed order of creation
// stops the setup instead of testing the wrong unit.
class OrdersKeys : public OrdersPhaseTest {
  protected:
    void SetUp() override {
        OrdersPhaseTest::SetUp();
        ASSERT_EQ(MakeUnit({.side = 0, .x = 10, .y = 10, .name = "Leopard"}), kTank);
        ASSERT_EQ(MakeUnit({.side = 0, .x = 12, .y = 10, .unitClass = rules_test::kInfantryClass}), kRifles);
        ASSERT_EQ(MakeUnit({.side = 0, .x = 14, .y = 12, .unitClass = rules_test::kTruckClass}), kTruck);
        ASSERT_EQ(MakeUnit({.side = 1, .x = 18, .y = 10, .name = "T-62"}), kEnemy);
        // Tank and rifles share formation 0, so a formation-wide order must reach both, while the
        // truck and the enemy stand in formations of their own to show that it goes no further.
        gUnit[kRifles].formPos = 1;
        gUnit[kTruck].formation = 1;
        gUnit[kEnemy].formation = 2;
        // The tank gets its gun in slot 0 and a rate of fire, so that the fire rows can shoot; a
        // row that expects no shot has to take something away or give an unsuitable order.
        gun_ = rules_test::MakeWeapon({});
        rules_test::GiveWeapon(kTank, 0, gun_);
        gUnit[kTank].rateOfFire = 4;
        // The counter is global and would otherwise carry the shots of an earlier test into this
        // one.
        gFireOrderCallCount = 0;
    }
    // The screen point in the middle of a command button given in right-panel coordinates (the
    // fixture's button frames are 16 x 16).
    static std::string ClickButton(int x, int y) {
        // Adding 8 goes from the top left corner to the middle of a 16 x 16 frame: the button at
        // 18, 266 is clicked at 26, 274 from the corner of region 1.
        return "click " + std::to_string(gRegion[1].x1 + x + 8) + " " +
               std::to_string(gRegion[1].y1 + y + 8) + "\n";
    }
    // One nonzero password byte makes the game count as PBEM. Nothing in a test body takes it
    // back, so a test that needs both kinds of game has to do its ordinary part first.
    void MakePbem() { gEmail.password[0][0] = 1; }
    int gun_ = -1;
};

// One row of the key table. The steps are script lines without the END TURN that follows them. The
// arrange function may be null, but check is called without a test for it and must always be
// given.
struct KeyCase {
    const char* what;
    const char* steps;
    std::function<void()> arrange;
    std::function<void()> check;
};

// Joins the units of OrdersKeys with a row as parameter, so each row starts from a fresh SetUp and
// no row sees what another changed.
class KeyTable : public OrdersKeys, public ::testing::WithParamInterface<KeyCase> {};

// Arranges, plays and then checks one row. Every row must also reach END TURN, which proves that
// its key neither ended the phase nor left a prompt open that swallowed the closing keys. A key
// that ends the phase in another way needs a test of its own, as further down.
TEST_P(KeyTable, ActsAsItsRowSays) {
    const KeyCase& c = GetParam();
    if (c.arrange) c.arrange();
    std::string steps = c.steps;
    // The rows are built before any unit stands on the map, so the mouse position is a placeholder
    // of 15 characters, replaced here by the hex's screen point. Only the first one in the steps
    // is replaced.
    const size_t at = steps.find("MOUSE_ON_RIFLES");
    if (at != std::string::npos) {
        int px = 0, py = 0;
        HexPoint(kTank, gLoc[kRifles].x, gLoc[kRifles].y, &px, &py);
        steps.replace(at, 15, std::to_string(px) + " " + std::to_string(py));
    }
    Play(0, steps);
    EXPECT_EQ(gTurnEnded, 1) << c.what << ": the phase went on to END TURN";
    c.check();
}

// The checks in the rows are plain lambdas outside the fixture and reach its printed lines through
// this function. It gives null when nothing printed matches, so assert the result before reading
// its place.
const rules_test::PrintedLine* Said(const char* words) {
    return OrdersPhaseTest::Found(words);
}

// Each toggle row first sets the opposite of what it expects, so a key that does nothing fails.
// The zoom rows start at 3 to have room both ways, and at 5 to show that the nearest level is not
// passed.
INSTANTIATE_TEST_SUITE_P(
    Display, KeyTable,
    ::testing::Values(
        KeyCase{"5 toggles the formation labels", "key 5", [] { gShowUnitLabels = 0; },
                [] { EXPECT_EQ(gShowUnitLabels, 1); }},
        KeyCase{". toggles the hex sides", "key .", [] { gPref[PREF_HEX_SIDE] = 0; },
                [] { EXPECT_EQ(gPref[PREF_HEX_SIDE], 1); }},
        KeyCase{"m toggles the map text", "key m", [] { gShowMapText = 1; },
                [] {
                    EXPECT_EQ(gShowMapText, 0);
                    // A failed ASSERT leaves only this lambda, which is enough to keep the two
                    // lines below from reading through null.
                    ASSERT_NE(Said("Map text OFF"), nullptr);
                    EXPECT_EQ(Said("Map text OFF")->x, 5);
                    EXPECT_EQ(Said("Map text OFF")->pane, PANE_MESSAGE);
                }},
        KeyCase{"| toggles the wrecks", "key |", [] { gHideWrecks = 0; },
                [] {
                    EXPECT_EQ(gHideWrecks, 1);
                    EXPECT_NE(Said("DISABLED wrecks display"), nullptr);
                }},
        KeyCase{"backslash toggles the victory hexes", "key \\", [] { gPref[PREF_OBJ_FLAGS] = 0; },
                [] {
                    EXPECT_EQ(gPref[PREF_OBJ_FLAGS], 1);
                    EXPECT_NE(Said("Victory hex display ENABLED"), nullptr);
                }},
        KeyCase{"u toggles the smoke", "key u", [] { gShowSmoke = 1; }, [] { EXPECT_EQ(gShowSmoke, 0); }},
        KeyCase{"+ zooms in", "key +", [] { SetZoomLevel(3); }, [] { EXPECT_EQ(gZoom, 4); }},
        KeyCase{"- zooms out", "key -", [] { SetZoomLevel(3); }, [] { EXPECT_EQ(gZoom, 2); }},
        KeyCase{"+ stops at the nearest level", "key +", [] { SetZoomLevel(5); },
                [] { EXPECT_EQ(gZoom, 5); }},
        KeyCase{"a toggles the formation move", "key a", nullptr, [] {
                    EXPECT_EQ((int)gFormationMoveOn, 1);
                    EXPECT_NE(Said("-ALL> Leopard"), nullptr);
                }}));

// The tank and its formation's rifles with ranges apart, and the check that leaving the fire
// range screen without a choice kept both.
void SetDistinctRanges() {
    // The two ranges differ, so copying the tank's range to its formation would show just as a
    // newly chosen one would.
    gUnit[kTank].fireRange = 7;
    gUnit[kRifles].fireRange = 3;
}
// Had leaving the screen still handed the tank's range on, the rifles would read 7 here instead of
// 3.
void ExpectRangesKept() {
    EXPECT_EQ((int)gUnit[kTank].fireRange, 7);
    EXPECT_EQ((int)gUnit[kRifles].fireRange, 3);
}

// From the tank (0), n goes to the rifles (1), then to the truck (2), and the third n comes back
// to the tank. Going backwards, p reaches the truck at once. The enemy (3) is passed over both
// ways, as the phase belongs to side 0.
INSTANTIATE_TEST_SUITE_P(
    Units, KeyTable,
    ::testing::Values(
        KeyCase{"n finds the next unit", "key n", nullptr, [] { EXPECT_EQ(gCurrentUnit, kRifles); }},
        KeyCase{"n twice wraps over every formation", "key n\nwait 30\nkey n\nwait 30\nkey n", nullptr,
                [] { EXPECT_EQ(gCurrentUnit, kTank); }},
        KeyCase{"p finds the last unit, not the preferences", "key p", nullptr,
                [] { EXPECT_EQ(gCurrentUnit, kTruck); }},
        KeyCase{"g finds the next formation's headquarters", "key g", nullptr,
                [] { EXPECT_EQ(gCurrentUnit, kTruck); }},
        // The fire range screen opens and is left with a choice (5) or with x (QUIT).
        KeyCase{"y in formation move gives the formation the chosen fire range",
                "key a\nwait 30\nkey y\nwait 60\nkey 5",
                [] {
                    // No unit starts with 5, so a 5 afterwards can only come from the choice made
                    // on the range screen.
                    gUnit[kTank].fireRange = 7;
                    gUnit[kRifles].fireRange = gUnit[kTruck].fireRange = gUnit[kEnemy].fireRange = 3;
                },
                [] {
                    EXPECT_EQ((int)gUnit[kTank].fireRange, 5);
                    EXPECT_EQ((int)gUnit[kRifles].fireRange, 5);
                    EXPECT_EQ((int)gUnit[kTruck].fireRange, 3) << "another formation";
                    EXPECT_EQ((int)gUnit[kEnemy].fireRange, 3);
                }},
        KeyCase{"y in formation move left with QUIT changes no range",
                "key a\nwait 30\nkey y\nwait 60\nkey x", SetDistinctRanges, ExpectRangesKept},
        KeyCase{"y in formation move left with Esc changes no range",
                "key a\nwait 30\nkey y\nwait 60\nkey Esc", SetDistinctRanges, ExpectRangesKept},
        KeyCase{"y alone changes only the unit", "key y\nwait 60\nkey x",
                [] { gUnit[kRifles].fireRange = 3; }, [] { EXPECT_EQ((int)gUnit[kRifles].fireRange, 3); }},
        KeyCase{"b: a unit that cannot call artillery says so", "key b", nullptr,
                [] {
                    ASSERT_NE(Said("Leopard cannot assign artillery"), nullptr);
                    EXPECT_EQ(Said("Leopard cannot assign artillery")->x, 16);
                    EXPECT_EQ(Said("Leopard cannot assign artillery")->y, 16);
                }},
        KeyCase{"8 reverses the tank one hex back", "key 8", nullptr,
                [] {
                    // The tank starts at 10, 10, so it ends one column lower in the same row.
                    EXPECT_NE(Said("Leopard reversing..."), nullptr);
                    EXPECT_EQ((int)gLoc[kTank].x, 9);
                    EXPECT_EQ((int)gLoc[kTank].y, 10);
                }},
        KeyCase{"@ asks first; no leaves the crew inside", "key @\nwait 30\nkey n", nullptr,
                [] {
                    EXPECT_NE(Said("Really bail out the crew (Y/N) ? .."), nullptr);
                    EXPECT_EQ((int)gUnit[kTank].status, UNIT_READY);
                }},
        KeyCase{"@ refuses a fleeing unit", "key @", [] { gUnit[kTank].status = UNIT_RETREATING; },
                [] {
                    // The missing question shows that the refusal comes before the prompt and not
                    // after an answer to it.
                    EXPECT_NE(Said("Not available if fleeing!"), nullptr);
                    EXPECT_EQ(Said("Really bail out"), nullptr);
                }},
        KeyCase{"l refuses a unit off the map", "key l", [] { RemoveLoc(kTank); },
                [] { EXPECT_NE(Said("Not available if off map! .."), nullptr); }},
        KeyCase{"t refuses a unit off the map", "key t", [] { RemoveLoc(kTank); },
                [] { EXPECT_NE(Said("Not available if off map! .."), nullptr); }},
        KeyCase{"d refuses a swimming tank", "key d", [] { gUnit[kTank].airState = 4; },
                [] { EXPECT_NE(Said("Not available to swimming DD tank! .."), nullptr); }},
        KeyCase{"grave accent refuses a snorkelling tank", "key `", [] { gUnit[kTank].airState = 5; },
                [] { EXPECT_NE(Said("Not available to snorkelling tank! .."), nullptr); }},
        KeyCase{"d refuses a fleeing unit", "key d", [] { gUnit[kTank].status = UNIT_ROUTED; },
                [] { EXPECT_NE(Said("Not available if fleeing! .."), nullptr); }},
        KeyCase{"i refuses a unit that is no observer", "key i", nullptr,
                [] { EXPECT_NE(Said("Not an Observer! .."), nullptr); }},
        KeyCase{"i refuses a fleeing observer first", "key i",
                [] {
                    gUnit[kTank].unitClass = 63;
                    gUnit[kTank].status = UNIT_RETREATING;
                },
                [] {
                    // Both refusals belong to the same key; the first text must appear and the
                    // second must not, so a fleeing unit is told about its flight and not about
                    // its class.
                    EXPECT_NE(Said("NLOS not available if fleeing! .."), nullptr);
                    EXPECT_EQ(Said("Not an Observer"), nullptr);
                }},
        KeyCase{"Enter clicks where the mouse is", "move MOUSE_ON_RIFLES\nwait 20\nkey Enter", nullptr,
                [] { EXPECT_EQ(gCurrentUnit, kRifles); }}));

// Shots are read from the count and the last call of the fire order, not from damage to the enemy,
// so the rows do not depend on whether a shot hits.
INSTANTIATE_TEST_SUITE_P(
    Fire, KeyTable,
    ::testing::Values(KeyCase{"f fires at the unit's target", "key f", [] { gUnit[kTank].target = kEnemy; },
                              [] {
                                  EXPECT_EQ(gFireOrderCallCount, 1);
                                  EXPECT_EQ(gFireOrderLastCall.target, kEnemy);
                                  EXPECT_EQ(gFireOrderLastCall.shotsPerSlot, -1);
                                  EXPECT_EQ((int)gUnit[kTank].missionState, 222);
                              }},
                      KeyCase{"f does not fire under a bombardment order", "key f",
                              [] { gUnit[kTank].target = ORDER_BOMBARD; },
                              [] { EXPECT_EQ(gFireOrderCallCount, 0); }},
                      KeyCase{"f does not fire without shots", "key f",
                              [] {
                                  // The target is set so that the missing ammunition is the only
                                  // reason not to fire. Both counts of slot 0 are emptied, as that
                                  // is the slot holding the gun.
                                  gUnit[kTank].target = kEnemy;
                                  gUnit[kTank].ammo[0][0] = gUnit[kTank].ammo[0][1] = 0;
                              },
                              [] { EXPECT_EQ(gFireOrderCallCount, 0); }},
                      KeyCase{"w without a unit target refuses", "key w", nullptr,
                              [] {
                                  EXPECT_NE(Said("Unit has no direct fire target selected! .."), nullptr);
                                  EXPECT_EQ(gFireOrderCallCount, 0);
                              }},
                      KeyCase{"w then a slot number fires that slot", "key w\nwait 30\nkey 1",
                              [] { gUnit[kTank].target = kEnemy; },
                              [] {
                                  // The key 1 names slot 0's gun, the only weapon this fixture
                                  // gives out; the row after this one presses 7 and must not fire.
                                  EXPECT_EQ(gFireOrderCallCount, 1);
                                  EXPECT_EQ(gChosenSlot, 0) << "cleared after the shot";
                                  EXPECT_EQ((int)gUnit[kTank].missionState, 222);
                              }},
                      KeyCase{"w then another key fires nothing", "key w\nwait 30\nkey 7",
                              [] { gUnit[kTank].target = kEnemy; },
                              [] { EXPECT_EQ(gFireOrderCallCount, 0); }},
                      KeyCase{"z left with Esc clears the order", "key z\nwait 200\nkey Esc",
                              [] {
                                  // A target and a mission state are set beforehand, so that the
                                  // cleared values below are seen to be written by the key and
                                  // were not there from the start.
                                  gUnit[kTank].target = kEnemy;
                                  gUnit[kTank].missionState = 40;
                              },
                              [] {
                                  EXPECT_EQ((int)gUnit[kTank].target, -1);
                                  EXPECT_EQ((int)gUnit[kTank].missionState, 6);
                                  // The target hex is put one past gMaxX and gMaxY, a place that
                                  // no hex within those bounds can have.
                                  EXPECT_EQ((int)gUnit[kTank].targetX, gMaxX + 1);
                                  EXPECT_EQ((int)gUnit[kTank].targetY, gMaxY + 1);
                                  EXPECT_EQ(gFireOrderCallCount, 0);
                              }},
                      KeyCase{"z refuses a pinned-or-worse unit silently", "key z",
                              [] {
                                  // If z went ahead despite the status, the target would be lost
                                  // as in the row above; it has to stay the enemy.
                                  gUnit[kTank].status = UNIT_RETREATING;
                                  gUnit[kTank].target = kEnemy;
                              },
                              [] { EXPECT_EQ((int)gUnit[kTank].target, kEnemy); }},
                      KeyCase{"x left with Esc changes nothing", "key x\nwait 200\nkey Esc",
                              [] {
                                  // The same start as in the z row with the opposite result:
                                  // leaving x by Esc keeps both the target and the mission state.
                                  gUnit[kTank].target = kEnemy;
                                  gUnit[kTank].missionState = 40;
                              },
                              [] {
                                  EXPECT_EQ((int)gUnit[kTank].target, kEnemy);
                                  EXPECT_EQ((int)gUnit[kTank].missionState, 40);
                              }}));

// Keys that could end the phase or the battle but here must not. Where a question is refused, the
// phase has to go on and take further keys, which the q row shows by moving to the next unit.
INSTANTIATE_TEST_SUITE_P(
    Ends, KeyTable,
    ::testing::Values(
        KeyCase{"v: no replay without a recording", "key v\nwait 30\nkey y", nullptr,
                [] {
                    // The question is asked even though there is nothing to replay; the refusal
                    // follows only after y, as the next row shows by answering n.
                    EXPECT_NE(Said("Replay last player's Turn? (Y/N)"), nullptr);
                    EXPECT_NE(Said("Replay not available"), nullptr);
                }},
        KeyCase{"v then n does nothing", "key v\nwait 30\nkey n", nullptr,
                [] { EXPECT_EQ(Said("Replay not available"), nullptr); }},
        KeyCase{"q then n goes on with the turn", "key q\nwait 30\nkey n\nwait 30\nkey n", nullptr,
                [] { EXPECT_EQ(gCurrentUnit, kRifles) << "n after the refusal still finds the next unit"; }},
        KeyCase{"the debug keys do nothing without the debug setting", "key 3", nullptr, [] {
                    // Here gCheatOn is left alone. With it set, a debug key stores its code and
                    // puts the turn to 99, as the debug button test below checks.
                    EXPECT_EQ(gEndBattleCode, 0);
                    EXPECT_EQ((int)gScenario.turn, 1);
                }}));

// Plays no steps at all, so the phase goes straight to END TURN. First an ordinary game, where the
// phase byte stays 0, then both sides of a PBEM game: side 0 leaves 4 and side 1 leaves 3.
TEST_F(OrdersKeys, EndTurnSetsTheEndedBytesAndInAPbemGameNamesTheOtherSidesPhase) {
    Play(0, "");
    EXPECT_EQ(gTurnEnded, 1);
    EXPECT_EQ(gOrdersPhaseOver, 1);
    EXPECT_EQ((int)gScenario.phase, 0) << "outside PBEM the phase byte is the driver's";
    EXPECT_NE(Found("Do you want to end your turn now? Y/N"), nullptr);
    MakePbem();
    for (int side : {0, 1}) {
        // 77 is neither 3 nor 4, so the byte must really have been written. The ended flag is
        // cleared because the run before left it at 1.
        gScenario.phase = 77;
        gTurnEnded = 0;
        Play(side, "");
        EXPECT_EQ(gTurnEnded, 1);
        EXPECT_EQ((int)gScenario.phase, side == 0 ? 4 : 3) << side;
    }
}

// The ordinary game puts the turn to 99, while the PBEM game keeps turn 5 and marks itself paused.
// The phase bytes are the reverse of those after END TURN: side 0 leaves 3 and side 1 leaves 4, so
// the same side plays on when the game is loaded.
TEST_F(OrdersKeys, EndGameOutsidePbemEndsTheBattleAndInPbemKeepsTheTurnForLater) {
    gScenario.turn = 5;
    Play(0, "key /\nwait 30\nkey y");
    EXPECT_EQ((int)gScenario.turn, 99);
    EXPECT_EQ(gGameEndedByPlayer, 1);
    EXPECT_EQ(gTurnEnded, 0);
    EXPECT_EQ(gOrdersPhaseOver, 1);
    EXPECT_NE(Found("Do you really want to end the game  Y/N "), nullptr);
    for (int side : {0, 1}) {
        // Without this the texts printed for side 0 would satisfy the checks for side 1.
        ClearPrinted();
        MakePbem();
        // The ordinary game above left the turn at 99, so it is set again before each run.
        gScenario.turn = 5;
        gScenario.phase = 77;
        gPbemTurnPaused = 0;
        // Set to the wrong value on purpose: the 0 expected below then shows that pausing does not
        // count as an ended turn.
        gTurnEnded = 1;
        // The y accepts the offer to save, and the last key closes the reminder, which is held
        // until one is pressed.
        Play(side, "key /\nwait 30\nkey y\nwait 2100\nkey x");
        EXPECT_EQ((int)gScenario.turn, 5) << "the turn resumes when the game is loaded again";
        EXPECT_EQ((int)gScenario.phase, side == 0 ? 3 : 4) << side;
        EXPECT_EQ(gPbemTurnPaused, 1);
        EXPECT_EQ(gGameEndedByPlayer, 0);
        EXPECT_EQ(gTurnEnded, 0);
        EXPECT_NE(Found("SAVE this turn now and finish it later? Y/N "), nullptr);
        EXPECT_NE(Found("REMEMBER! - this is NOT YET a finished PBEM turn"), nullptr);
        EXPECT_NE(Found("(press any key to continue..)"), nullptr);
    }
}

// The turn still being 1 and not 99 shows that n cancelled the end of the game; the phase then had
// to be ended in the usual way.
TEST_F(OrdersKeys, EndGameAnsweredNoGoesOn) {
    Play(0, "key /\nwait 30\nkey n");
    EXPECT_EQ((int)gScenario.turn, 1);
    EXPECT_EQ(gTurnEnded, 1) << "ended by END TURN afterwards";
}

// Key 4 must end the phase by itself with code 4 and turn 99. In a PBEM game the same key,
// followed by 6, changes neither the code nor the turn, and the phase runs on to END TURN although
// gCheatOn is still set.
TEST_F(OrdersKeys, TheDebugButtonsEndTheBattleWithTheirCodeButNeverInAPbemGame) {
    gCheatOn = 1;
    // Loaded without Play, so the script holds only the settling steps and the one key, and the
    // phase has to return on that key alone.
    LoadInputScriptText((std::string(kSettle) + "key 4\n").c_str());
    RunOrdersPhase(0);
    EXPECT_EQ(gEndBattleCode, 4);
    EXPECT_EQ((int)gScenario.turn, 99);
    EXPECT_EQ(gOrdersPhaseOver, 1);
    EXPECT_EQ(Found("Do you want to end your turn now? Y/N"), nullptr) << "no prompt";
    // The first run left the code at 4 and the turn at 99; both are reset so that a change in the
    // PBEM run would show.
    gEndBattleCode = 0;
    gScenario.turn = 3;
    MakePbem();
    Play(0, "key 4\nwait 30\nkey 6");
    EXPECT_EQ(gEndBattleCode, 0);
    EXPECT_EQ((int)gScenario.turn, 3);
    EXPECT_EQ(gTurnEnded, 1);
}

TEST_F(OrdersKeys, ADebugButtonDestroysTheCurrentUnitAndTheNextOneTakesOver) {
    gCheatOn = 1;
    Play(0, "key 6");
    // Compared with >= so that any status from UNIT_DESTROYED upwards passes. The selection must
    // move on to the rifles, as a destroyed unit can take no more orders.
    EXPECT_GE((int)gUnit[kTank].status, UNIT_DESTROYED);
    EXPECT_EQ(gCurrentUnit, kRifles);
}

TEST_F(OrdersKeys, UndoAndSaveAreRefusedInAPbemGame) {
    MakePbem();
    // Undo is clicked because its button has no key of its own, while save has s. Each refusal
    // waits for a key, so the x after it only closes the message and does not act as a command.
    Play(0, ClickButton(18, 266) + "wait 30\nkey x\nwait 30\nkey s\nwait 30\nkey x");
    EXPECT_NE(Found("Undo may not be used in email games.  Press a key to continue..."), nullptr);
    EXPECT_NE(Found("Email Games are auto-saved.  Press any key to continue game..."), nullptr);
}

} // namespace
} // namespace orders_test
