// Suppression and morale. Every change of a unit's morale state goes through ApplySuppression:
// the new suppression against the unit's morale rating decides Ready, Pinned, Retreating or
// Routed. DisperseOrSurrender ends a soft unit whose survivors scatter or give up.
#include "rules/fire/morale.h"

#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "ui/pictures.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

bool IsFixedWingMoraleClass(int c) {
    return IsClassIn(c, {44, 50, 60, 61, 62, 214, 215, 223, 253});
}

int MoraleState(int suppression, int morale) {
    if (suppression > (5 * morale + 5) / 10) return UNIT_ROUTED;
    if (suppression > (3 * morale + 10) / 10) return UNIT_RETREATING;
    if (suppression > (morale + 5) / 10) return UNIT_PINNED;
    return UNIT_READY;
}

void ShowMoraleMessage(const char* format, const char* name) {
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    PrintTextAt(18, 4, format, name);
    RefreshScreen();
    WaitMessageDelay();
    DelayMs(90);
    gTextColour = 10;
}

// The first enemy in slot order next to the unit that is in good enough order to take its surrender.
int FindSurrenderTaker(int unit) {
    const int otherSide = 1 - gUnit[unit].side;
    const int count = UnitLoopCount();
    for (int e = 0; e < count; ++e) {
        const UnitRec& enemy = gUnit[e];
        if (!enemy.inUse || enemy.side != otherSide) continue;
        if (UnitDistance(unit, e) >= 2) continue;
        if (enemy.status == UNIT_READY || enemy.status == UNIT_PINNED) return e;
    }
    return -1;
}

} // namespace

void ApplySuppression(int unit, int amount) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    UnitRec& u = gUnit[unit];
    if (u.unitClass == 134 || u.status >= UNIT_ABANDONED || u.reinforceTurn != 0) return;
    if (IsFixedWingMoraleClass(u.unitClass)) {
        u.suppression = u.suppression != 0 ? 1 : 0;
        return;
    }
    // Steady troops shrug off part of it.
    if (RandomBelow(300) < u.morale && amount > 1 && amount < 99 && u.status <= UNIT_RETREATING) amount /= 2;
    if (u.status == UNIT_PINNED && amount > 1 && amount <= 3 && RandomBelow(100) <= u.morale) amount /= 2;
    int s = u.suppression + amount;
    if (s <= 0) s = u.suppression != 0 ? 1 : 0;
    if (s > 99) s = 99;
    int state = u.unitClass == 47 ? UNIT_READY : MoraleState(s, u.morale);
    if (state == UNIT_PINNED && !u.isVehicle && !u.isAir && !IsClassIn(u.unitClass, {3, 49, 150, 187, 188}))
        u.hexesMoved = 0; // a foot unit that goes to ground stops where it is
    if (gPref[PREF_MORALE] == 0) {
        state = UNIT_READY;
        u.retreatMark = 0;
    }
    u.status = static_cast<uint8_t>(state);
    u.suppression = static_cast<uint8_t>(s);
}

void SuppressIfReady(int unit, int amount) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    if (gUnit[unit].status != UNIT_READY || gUnit[unit].reinforceTurn != 0) return;
    ApplySuppression(unit, amount);
}

int DisperseOrSurrender(int unit, int attacker, int cannotRetreat) {
    if (unit < 0 || unit >= UnitLoopCount()) return 0;
    UnitRec& u = gUnit[unit];
    if (IsUnitSlot(attacker)) {
        const UnitRec& a = gUnit[attacker];
        if (a.isAir) {
            if (IsClassIn(a.unitClass, {44, 62, 214, 215, 223, 253})) return 0;
            if (RollDie(99) > 50) return 0;
        }
        if (a.unitClass == 134) return 0;
    }
    if (u.unitClass == 134) return 0;
    int morale = u.morale > 95 ? 95 : u.morale;
    if (RandomBelow(100) > morale || u.hasCrew || u.isAir) return 0;
    if (u.damage >= 3 * u.men ||
        (u.unitClass == 54 && u.men < 2 && u.status == UNIT_ROUTED && RandomBelow(99) > 60)) {
        if (gLoc[unit].hidden == 0) ShowMoraleMessage("%.15s Survivors disperse !!!", u.name);
    } else {
        if (!cannotRetreat || u.men > ScaleTrunc(u.damage, 0.66)) return 0;
        if (FindSurrenderTaker(unit) < 0) return 0;
        ShowMoraleMessage("%.15s SURRENDERS !!!", u.name);
    }
    DestroyUnit(unit, 1, attacker);
    u.men = 0;
    gLoc[unit].icon2 = -1;
    SpreadMoraleShock(unit);
    return 1;
}
