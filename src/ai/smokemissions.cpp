// Smoke missions of the computer. PlanUnitSmoke scores the enemies an observer sees by the reach
// and value of their weapons (only those beyond 9 hexes: nearer ones are fought, not screened);
// AssignSmokeMission hands the order to the first battery or mortar that passes its roll and can
// fire smoke onto the hex.
#include "ai/smokemissions.h"

#include "ai/aiunits.h"
#include "ai/deploycommon.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "rules/fire/ranges.h"
#include "rules/support/bombardphase.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

using deploy::InClasses;

// Finds an enemy worth screening for one observer and turns it into a smoke order for one firing
// unit. PlanUnitSmoke runs SmokeScore over the unit slots, interpolates a hex between observer and
// enemy, and hands it to AssignSmokeMission, which walks the slots in order until a unit passes
// both PassesSmokeRoll and CanTakeSmokeOrder. The order lives in the firing unit's own record:
// target, target hex, spotter and a delay in missionState.
bool IsSmokeArtilleryClass(int c) {
    return InClasses(c, {5,   9,   10,  21,  38,  130, 133, 137, 151, 152, 153, 154, 155,
                         156, 184, 196, 200, 201, 202, 210, 211, 236, 245, 252, 255});
}

// -1 rules the enemy out and 0 marks one without a weapon. The observer's mobility picks the
// scale: below MOVE_WHEELED_ARMOURED range dominates, so range 20 and cost 50 give 2050; otherwise
// the sabot kill value times 100 does.
int SmokeScore(int u, int e) {
    const UnitRec& t = gUnit[e];
    if (t.inUse == 0 || gLoc[e].side == gLoc[u].side || LosAt(u, e) == 0) return -1;
    if (gLoc[e].x <= 0 || gLoc[e].x >= gMaxX) return -1;
    if (!IsWeaponSlot(t.weapon[0])) return 0;
    if (UnitDistance(u, e) <= 9) return -1;
    const WeaponRec& w = gWeapon[t.weapon[0]];
    const int mob = ai::MobilityOf(u);
    if (mob < MOVE_WHEELED_ARMOURED) return w.maxRange > 0 ? w.maxRange * 100 + t.cost : t.cost;
    return t.cost + w.maxRange + w.kill[AMMO_SABOT] * 100;
}

// The roll that lets a unit of the spotter's side consider the order.
bool PassesSmokeRoll(int side) {
    // With even dice an assaulting side passes two times in three before turn 8 (1/3 + 2/3 x 1/2),
    // and always before turn 5 when gBeach is set.
    if (RollDie(3) == 1) return true;
    const bool assault = deploy::SideMission(side) == MISSION_ASSAULT;
    const int turn = gScenario.turn;
    if (gBeach != 0 && assault && turn < 5) return true;
    return assault && turn < 8 && RollDie(2) == 1;
}

bool CanTakeSmokeOrder(int f, int spotter, int x, int y) {
    const UnitRec& r = gUnit[f];
    if (!IsWeaponSlot(r.weapon[0]) || !IsSmokeArtilleryClass(r.unitClass)) return false;
    const bool offMap = r.offMapNow != 0 || IsOffMapHex(gLoc[f].x, gLoc[f].y) != 0;
    // An off-map unit counts as 99 hexes away, so only a weapon reaching at least that far
    // qualifies.
    const int d = offMap ? 99 : HexDistance(x, y, gLoc[f].x, gLoc[f].y);
    if (gLoc[f].side != gLoc[spotter].side || ai::IsCarriedUnit(f)) return false;
    if (!IsFormSlot(r.formation) || gFormCon[r.formation] == 0) return false;
    if (d > gWeapon[r.weapon[0]].maxRange) return false;
    // On the map, anything but a mortar needs at least 20 hexes to the target.
    if (d <= 19 && r.offMapNow == 0 && !IsMortarClass(r.unitClass)) return false;
    if (r.hexesMoved != 0 && r.offMapNow == 0) return false;
    // Units already bombarding or firing smoke keep their order, so a second request passes on to
    // a later slot.
    return r.smokeAmmo > 0 && r.target != ORDER_BOMBARD && r.target != ORDER_SMOKE;
}

void TellPlayer(int f, int x, int y) {
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    CentreViewOnHex(x, y, 0, gOrdersSide);
    FillPane(PaneAt(PANE_MESSAGE), 0);
    gCurrentPane = PANE_MESSAGE;
    gTextBackground = -1;
    PrintTextAt(12, 20, "%.15s \n", gUnit[f].name);
    PrintTextAtCursor("assigned to FIRE SMOKE");
    RefreshScreen();
    WaitMessageDelay();
}

} // namespace

void PlanUnitSmoke(int unit) {
    if (!IsUnitSlot(unit) || !deploy::SideAttacks(gLoc[unit].side)) return;
    int best = -1;
    int chosen = -1;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const int score = SmokeScore(unit, e);
        if (score > 1 && score > best) {
            best = score;
            chosen = e;
        }
    }
    if (chosen < 0 || best < 8) return;
    const int ux = gLoc[unit].x, uy = gLoc[unit].y;
    const int ex = gLoc[chosen].x, ey = gLoc[chosen].y;
    // Two integer halvings, both rounding down: observer column 10 and enemy column 30 give 20,
    // then 25.
    const int mx = (ex + ux) / 2, my = (ey + uy) / 2;
    AssignSmokeMission(unit, (ex + mx) / 2, (ey + my) / 2);
}

void AssignSmokeMission(int spotter, int x, int y) {
    if (!IsUnitSlot(spotter) || IsOffMapHex(x, y) != 0) return;
    UnitRec& s = gUnit[spotter];
    s.targetX = static_cast<uint8_t>(x);
    s.targetY = static_cast<uint8_t>(y);
    const int count = UnitLoopCount();
    for (int f = 0; f < count; ++f) {
        UnitRec& r = gUnit[f];
        if (r.inUse == 0 || r.side != s.side || ai::IsWaitingReinforcement(f)) continue;
        // Rolled for each unit of the side before its suitability is known, so unsuitable units
        // use up draws too, and a whole pass can end without an order.
        if (!PassesSmokeRoll(gLoc[spotter].side)) continue;
        if (r.target > 1000 && (r.targetX > gMaxX - 1 || r.targetY > gMaxY - 1)) r.target = ORDER_NONE;
        if (!CanTakeSmokeOrder(f, spotter, x, y)) continue;
        // Compared before the hex is overwritten below; 1 means the unit was already laid on this
        // hex.
        const int mode = r.targetX == x && r.targetY == y ? 1 : 0;
        r.target = ORDER_SMOKE;
        r.targetX = static_cast<uint8_t>(x);
        r.targetY = static_cast<uint8_t>(y);
        r.spotter = static_cast<int16_t>(spotter);
        r.missionState = static_cast<uint8_t>(ArtilleryResponseDelay(f, spotter, mode));
        if (gComputerSide < 3 && gComputerSide != gOrdersSide) TellPlayer(f, x, y);
        return;
    }
}
