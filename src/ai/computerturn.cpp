// The computer's turn for a side: the fixed sequence of phases over every unit slot. Start of
// turn (focal hex, recording, screen), reaction turns, reinforcements and spotting runs for a side
// the computer plays, formation release, two fire passes, boarding and pull-backs, the movement
// sweeps, rallies, two more fire passes, support fire, bombardment shifts, way-points and a last
// rally. Every action goes through the rules a player's orders use.
#include "ai/computerturn.h"

#include "ai/aiunits.h"
#include "ai/artilleryorders.h"
#include "ai/deploycommon.h"
#include "ai/focalpoint.h"
#include "ai/movesweeps.h"
#include "ai/observerfire.h"
#include "ai/smokemissions.h"
#include "ai/transportmoves.h"
#include "ai/turnunits.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "data/recorder.h"
#include "rules/movement/reinforcements.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "rules/movement/rally.h"
#include "settings/cursors.h"
#include "settings/preferences.h"
#include "rules/support/airmissions.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

void TraceCheckpoint(int16_t) {}

// Past the unit count there is nothing new to show, and with the display off nothing is shown.
void RefreshEveryTenUnits(int unit, int side, int mission) {
    // Units 0, 10, 20 and so on redraw the panel, which keeps the screen alive during a long pass
    // without drawing for every unit.
    if (unit % 10 != 0 || unit >= UnitLoopCount() || gDisplayOn == 0) return;
    DrawMissionPanel(side, mission);
    PresentFrame();
}

namespace {

// Special values of a formation's reactionTurn: 0 is free to act, 98 is not released by
// ReleaseFormations, and 99 waits for its draws. SetReactionTurns also stores ordinary turn
// numbers here.
constexpr int kReactionFree = 0;
constexpr int kReactionNever = 98;
constexpr int kReactionComputer = 99;
constexpr int kMaxRallyTries = 10;

using ai::IsActingUnit;

// Reinforcements still waiting are taken off the map until they arrive.
void MarkWaitingReinforcements() {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.men == 0 || r.offMapNow != 0 || r.status > UNIT_PINNED) continue;
        if (r.reinforceTurn != 0) r.offMapNow = 1;
    }
}

void FillPaneIfAny(int k) {
    if (PaneAt(k) != nullptr) FillPane(PaneAt(k), 0);
}

void PrepareScreen(int side, int mission) {
    SetMouseCursor(nullptr, CURSOR_HOURGLASS);
    LayOutScreen();
    FillPaneIfAny(PANE_MESSAGE);
    FillPaneIfAny(PANE_RIGHT_PANEL);
    FillPaneIfAny(PANE_HELP_LINE);
    FillPaneIfAny(PANE_MAP);
    PresentFrame();
    CentreViewOnHex(gMaxX / 2, gMaxY / 2, 0, gViewSide);
    DrawMissionPanel(side, mission);
}

// Step 13: the formations of a side the computer plays are all its own.
void TakeControlOfPlayedSides() {
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        if (form.inUse == 0) continue;
        // A gComputerSide of 3 stands for both sides. Control is only switched on here; formations
        // of a side the computer does not play keep their setting.
        if ((gComputerSide == 0 || gComputerSide == 3) && form.side == 0) gFormCon[f] = 1;
        if ((gComputerSide == 1 || gComputerSide == 3) && form.side == 1) gFormCon[f] = 1;
    }
}

// Step 17: carriers, soft transports, scouts and armoured cars pull back from a near enemy.
void PullBackTransports(int side) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsActingUnit(u, side)) continue;
        const int cat = UnitCategory(u);
        const int c = ai::ClassOf(u);
        if (cat == CAT_CARRIER || cat == CAT_SOFT_TRANSPORT || c == 32 || c == 11) WithdrawFromEnemy(u, 1);
    }
}

bool IsObserverClass(int c) {
    return deploy::InClasses(c, {63, 229, 243, 57, 204});
}

// Step 21: headquarters and observers call smoke and artillery.
void CallSupportFire(int side, int mission) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        if (!IsActingUnit(u, side) || gUnit[u].men == 0) continue;
        const FormRec& form = gForm[gUnit[u].formation];
        const int c = ai::ClassOf(u);
        // A unit leads if it is its formation's first unit or its higher headquarters. Class 41
        // also qualifies when gBeach is 1.
        const bool leads = form.firstUnit == u || form.higherHq == u;
        if (!leads && !IsObserverClass(c) && !(c == 41 && gBeach == 1)) continue;
        // Observer fire and smoke need an attacking mission and a roll of 1 on a four-sided die.
        // Artillery is planned for every unit that gets this far, whatever the mission.
        if (mission < MISSION_DELAY && deploy::Die(4) == 1) {
            PlanObserverFire(u);
            PlanUnitSmoke(u);
        }
        PlanArtilleryFire(u);
    }
}

} // namespace

void SetReactionTurns(int side) {
    const ScenarioRec& s = gScenario;
    // A fixed scenario outside a campaign keeps the reaction turns it came with. Elsewhere they
    // are set on turn 1 alone, so later calls do not undo a release.
    if (s.isScenario != 0 && gCampNum == 0) return;
    if (s.turn != 1) return;
    const int mission = deploy::SideMission(side);
    for (int f = 0; f < MAX_FORMS; ++f) {
        FormRec& form = gForm[f];
        // Values other than free were set beforehand and are respected.
        if (form.inUse == 0 || form.side != side || form.reactionTurn != kReactionFree) continue;
        if (mission == MISSION_DEFEND) {
            form.reactionTurn = kReactionComputer;
        } else if (mission == MISSION_DELAY) {
            form.reactionTurn = kReactionComputer;
            // Most delaying formations stay at 99; a little over a quarter receive a turn shortly
            // after the middle of the scenario instead.
            if (RandomBelow(99) > 70) {
                const int jitter = deploy::DrawLess(4, 2);
                int t =
                    static_cast<int>(static_cast<long double>(jitter) +
                                     static_cast<long double>(s.length) * static_cast<long double>(0.555));
                // With a length of 20 and a jitter of 1, 20 * 0.555 + 1 = 12.1 is cut to 12, below
                // the cap of 15. The lower limit keeps a negative result from wrapping round in
                // the uint8_t.
                const int cap = deploy::Share(s.length, 0.75);
                if (t > cap) t = cap;
                if (t < 0) t = 0;
                form.reactionTurn = static_cast<uint8_t>(t);
            }
        }
    }
}

int ComputeReleaseChance(int side) {
    const ScenarioRec& s = gScenario;
    int held = 0, total = 0;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (s.vhX[i] == NO_VICTORY_HEX) continue; // an unused slot is no objective
        total += s.vhValue[i];
        // Despite its name, held adds up the value the side does not own. With objectives worth
        // 10, 20 and 30 and only the first owned, it is 50 of 60, or 83 percent.
        if (s.vhOwner[i] != side) held += s.vhValue[i];
    }
    // Without any objective value the division would be by zero; this way the percentage, and in
    // the end the chance, is 0.
    if (total < 1) total = 1;
    const int pct = held * 100 / total;
    const int turn = s.turn;
    // With a third to a half of the value missing, and the first third of the game over, the
    // percentage itself is the chance, except for about one draw in eleven that gives 15.
    if (pct >= 33 && pct <= 50 && turn >= s.length / 3) return RandomBelow(100) > 90 ? 15 : pct;
    const int r = RandomBelow(100);
    if (r < 5 && pct > 50) {
        if (turn <= s.length / 2) return 33;
        return RandomBelow(100) > 50 ? 33 : 100;
    }
    // At 83 percent, about one draw in four gives 50 in the first half of the game and 100 later;
    // otherwise the chance is normally 0. From 90 percent upwards it is half the percentage, so
    // 100 gives 50.
    if (pct >= 75 && pct <= 89 && RandomBelow(100) < 25) return turn <= s.length / 2 ? 50 : 100;
    return pct >= 90 ? pct / 2 : 0;
}

namespace {

bool IsForwardClass(int c) {
    return deploy::InClasses(c, {2,   11,  12,  29,  32,  45,  58,  63,  82,  88,  94,  101, 108,
                                 131, 132, 143, 147, 150, 164, 165, 168, 203, 204, 206, 207, 212,
                                 213, 221, 222, 228, 229, 234, 235, 241, 242, 243, 248, 249});
}

} // namespace

void ReleaseFormations(int side, int mission, int chance) {
    const ScenarioRec& s = gScenario;
    const bool attacks = mission < MISSION_DELAY;
    // The loop runs over units, but what it changes belongs to the formation. Each unit draws
    // until one succeeds, so large formations are released sooner: at 15 percent, four units
    // together reach about 48.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& r = gUnit[u];
        const int f = r.formation;
        if (!IsFormSlot(f)) continue;
        uint8_t& reaction = gForm[f].reactionTurn;
        const bool ours = r.inUse != 0 && r.side == side;
        int p = chance;
        // On the attack one forward unit already on the map frees its whole formation without a
        // draw, unless it is set to 98.
        if (attacks && ours && IsForwardClass(r.unitClass) && !ai::IsWaitingReinforcement(u) &&
            reaction != kReactionFree && reaction != kReactionNever)
            reaction = kReactionFree;
        if (attacks && s.turn <= 12 && gClassCategory[r.unitClass] == CAT_ARMOUR &&
            reaction != kReactionNever && RandomBelow(100) > 50) {
            // These replace the general chance for this unit alone: 10 for a formation at 99
            // before turn 4, or sometimes 80 for classes 11 and 32.
            if (reaction == kReactionComputer && s.turn < 4)
                p = 10;
            else if ((r.unitClass == 11 || r.unitClass == 32) && RandomBelow(99) > 60)
                p = 80;
        }
        if (ours && reaction != kReactionNever && reaction != kReactionFree && RandomBelow(100) < p) {
            if (reaction < 90 || s.turn <= deploy::Share(s.length, 0.75)) {
                reaction = kReactionFree;
            } else {
                // In the last quarter a formation at 99 has to pass a second draw: 110 - 99 = 11
                // percent. Despite the name, keep is the chance of being released, and it does not
                // fall below 3.
                const int keep = 110 - reaction;
                if (RandomBelow(100) < (keep > 3 ? keep : 3)) reaction = kReactionFree;
            }
        }
    }
}

void RallySide(int side, int threshold) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& r = gUnit[u];
        if (r.inUse == 0 || r.side != side || r.status >= UNIT_ABANDONED) continue;
        // Stops at the threshold, at the first attempt that does not return 1, or after 10 tries.
        // The reference r sees the suppression each attempt leaves behind.
        for (int k = 0; k < kMaxRallyTries && r.suppression > threshold; ++k)
            if (AttemptRally(u, 0) != 1) break;
    }
}

void RunComputerTurn(int side) {
    if (!IsSide(side)) return;
    ScenarioRec& s = gScenario;
    // A focal hex already set is kept, so this runs only while a coordinate is below 1.
    if (gFocalX[side] < 1 || gFocalY[side] < 1) ComputeFocalPoint(side);
    StartTurnRecording(side);
    const int mission = deploy::SideMission(side);
    if (s.turn > 98) return;
    MarkWaitingReinforcements();
    PrepareScreen(side, mission);
    // These three are for a side the computer plays; the phases after them run for whichever side
    // was passed in.
    if (IsComputerSide(side)) {
        SetReactionTurns(side);
        ArriveReinforcements(side);
        FlySpottingRuns(side);
    }
    SuppressedUnitsLookAround(side);
    FireDemolitionCharges(side);
    // Worked out once, so all formations are tested against the same chance, and before any of the
    // turn's fire or movement.
    const int chance = ComputeReleaseChance(side);
    PlanMortarSmoke(side);
    ReleaseFormations(side, mission, chance);

    PumpMessages();
    ClearActiveMenus();
    ClearTooltips();
    SelectShapeFile("batbut.shp");
    const int maxSteps = (s.turn > 19 || gWideRiver != 0 || s.climate > 1) ? 99 : 3;
    PairTransports(side);
    PairTransports(side);
    ClearDarkHexes();
    gOrdersSide = static_cast<int16_t>(side);
    // When gComputerSide is this side the map is shown from the opponent's view. With both sides
    // played by the computer, value 3, it follows the side whose turn it is.
    gViewSide = static_cast<int16_t>(gComputerSide == side ? 1 - side : side);
    gCurrentPane = PANE_SCREEN;
    TakeControlOfPlayedSides();
    DrawMissionPanel(side, mission);
    gKeyInterrupt = 0;
    // Stays set through all the phases and is reset near the end, so a return added in between
    // would leave the cursor hidden.
    gCursorHidden = 1;

    // Passes 1 and 2 fire before anything moves, passes 3 and 4 from the positions reached by the
    // movement sweeps.
    RunFirePass(side, 1, mission);
    RunFirePass(side, 2, mission);
    CollectInfantry(side, mission);
    PullBackTransports(side);
    RunMovementSweeps(side, maxSteps);
    // Rallying to 5 comes between movement and the later fire passes, so units recover before they
    // are asked to fire again.
    if (IsComputerSide(side)) RallySide(side, 5);
    RunFirePass(side, 3, mission);
    RunFirePass(side, 4, mission);
    CallSupportFire(side, mission);
    ShiftBombardments(side);
    DrawMissionPanel(side, mission);
    for (int f = 0; f < MAX_FORMS; ++f)
        AdvanceWayPoints(f);
    // This last rally goes down to a suppression of 1 and depends on the preference, not on who
    // plays the side.
    if (gPref[PREF_AUTO_RALLY] != 0) RallySide(side, 1);
    DrawMissionPanel(side, mission);
    PumpAndCatchKey();
    gCursorHidden = 0;
    SetMouseCursor(nullptr, CURSOR_ARROW);
}
