// What a unit meets on the move: a minefield attacking it as it enters or leaves a hex, barbed
// wire cutting down foot units that cross it, and enemy demolition charges going off under it.
// Draws are made only where a rule reaches them, in the order the rules give. Messages about a
// unit are shown while it is visible; a vehicle struck by a mine is seen by both sides.
#include "rules/movement/obstacles.h"

#include <cstdio>

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "data/emblems.h"
#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/morale.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/engineers.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/transport.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

constexpr int kHovercraftClass = 239;
constexpr int kDemolitionClass = 134;
constexpr int kMineclearTank = 36;
constexpr int kEngineerTank = 37;
constexpr int16_t kImmobilisedIcon = 1483;
constexpr int16_t kBurningWreckIcon = 1467;
constexpr int kMineBlastSprite = 1548;
constexpr int kMineSound = 24;

// Callers use this once a random outcome has touched the unit, so a move that has tested mines or
// wire no longer has an undo snapshot naming its unit.
inline void ClearUndo() {
    gUndoSnapshot.unit = -1;
}

bool IsMineResistant(const UnitRec& u) {
    return u.survivability == 7 || IsClassIn(u.unitClass, {217, 219, 220, 237, 238});
}

bool IsMotorcycleClass(int c) {
    return IsClassIn(c, {49, 187, 188});
}

bool IsRaiderClass(int c) {
    return (c >= 83 && c <= 88) || c == 111 || c == 114 || (c >= 145 && c <= 147) || (c >= 246 && c <= 250);
}

// The side argument of the view centring: 2 while the computer plays the side moving.
int CentringSide() {
    return IsComputerSide(gOrdersSide) ? 2 : gViewSide;
}

// The caller must clamp n to u.men first, because men is cast to a byte and would wrap: 3 men less
// 5 gives 254. The two tallies saturate instead of wrapping.
void LoseMen(UnitRec& u, int n) {
    u.men = (uint8_t)(u.men - n);
    u.damage = SaturatingAddU16(u.damage, n);
    u.menLost = SaturatingAddU8(u.menLost, n);
}

// One line on the cleared message panel in colour 14, shown at once.
void ShowPanelLine(int x, int y, const char* text) {
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(x, y, "%s", text);
    RefreshScreen();
    // The colour goes back to 10 whatever it was before, so a caller that draws in another colour
    // must set it again.
    gTextColour = 10;
}

// A message about the unit, shown with the view on the hex while the unit is visible.
void AnnounceAtHex(int unit, int x, int y, int present, int px, int py, const char* line) {
    if (gLoc[unit].hidden != 0) return;
    CentreViewOnHex(x, y, present, CentringSide());
    ShowPanelLine(px, py, line);
    WaitMessageDelay();
}

// A vehicle that set off a mine: passengers thrown out, then destroyed or immobilised.
void StrikeVehicle(int unit, bool resistant) {
    UnitRec& u = gUnit[unit];
    // Protection is the larger of the size and the HE side hull armour, and a resistant class
    // counts as at least 7. Size 3 with armour 5 gives 5, or 7 when resistant.
    int protection = u.size > u.armour[LOC_SIDE_HULL][AMMO_HE] ? u.size : u.armour[LOC_SIDE_HULL][AMMO_HE];
    if (resistant && protection < 7) protection = 7;
    // The slot is kept in a local because the vehicle's own passenger link need not name that unit
    // any more after the ejection.
    const int first = u.passenger;
    if (first >= 0) {
        EjectPassengers(unit, 0, 25, 10, -1);
        // The first one out takes the worst of it, once it is really out.
        if (IsUnitInUse(first) && gUnit[first].carrier < 0) {
            // In a resistant vehicle a first draw above 33 spares the passenger altogether and
            // otherwise 0 to 2 men fall; in other vehicles it is 0 to 9. The clamp below must come
            // before LoseMen.
            int n = resistant ? (RandomBelow(99) > 33 ? 0 : RandomBelow(3)) : RandomBelow(10);
            UnitRec& p = gUnit[first];
            if (n > p.men) n = p.men;
            LoseMen(p, n);
            p.status = UNIT_PINNED;
            p.movesUsed = 99;
            SetUnitIcon(first);
        }
    }
    // The hex is copied out now because the wreck marker and the smoke still need it after
    // DestroyUnit.
    const int vx = gLoc[unit].x, vy = gLoc[unit].y;
    char line[48];
    // The draw runs from 0 to 8, so protection 3 is beaten by 4 to 8, five times in nine, while
    // protection 8 or more means the vehicle is immobilised at worst.
    if (RandomBelow(9) > protection) {
        // The crew must get out before DestroyUnit. The draw goes to 109, so even experience 100
        // leaves some chance that no one bails out.
        if (RandomBelow(110) < u.experience) BailOutCrew(unit, 1, 99);
        DestroyUnit(unit, 1, -1);
        const int16_t icon = (int16_t)(kBurningWreckIcon + RandomBelow(3));
        const int16_t icon2 = (int16_t)(kBurningWreckIcon + RandomBelow(3));
        PlaceWreckMarker(unit, icon, icon2, vx, vy);
        if (IsStoreHex(vx, vy)) BlockAt(vx, vy).smoke = SMOKE_BURNING;
        std::snprintf(line, sizeof line, "%.15s DESTROYED by MINE", u.name);
        ShowPanelLine(18, 14, line);
        PlayBattleSound(72);
        WaitMessageDelay();
        SpreadMoraleShock(unit);
        return;
    }
    // Zeroing both speeds is what immobilises the vehicle; it stays in play, suppressed, with one
    // more point of damage and no longer hidden.
    u.speed = 0;
    u.waterSpeed = 0;
    ApplySuppression(unit, 10);
    u.damage = SaturatingAddU16(u.damage, 1);
    gLoc[unit].hidden = 0;
    PlaceWreckMarker(unit, kImmobilisedIcon, kImmobilisedIcon, vx, vy);
    std::snprintf(line, sizeof line, "%.15s IMMOBILISED by MINE", u.name);
    ShowPanelLine(18, 14, line);
    WaitMessageDelay();
}

// A foot unit or motorcycle that set off a mine.
void StrikeFootUnit(int unit) {
    UnitRec& u = gUnit[unit];
    if (IsMotorcycleClass(u.unitClass) && u.passenger >= 0) EjectPassengers(unit, 0, 25, 10, -1);
    // One or two men fall, clamped to those left, so a lone man can lose only himself and men
    // cannot wrap below zero.
    int n = 1 + RandomBelow(2);
    if (n > u.men) n = u.men;
    LoseMen(u, n);
    u.status = UNIT_PINNED;
    u.movesUsed = 99;
    if (n > 0) {
        SetUnitIcon(unit);
        if (gLoc[unit].hidden == 0) {
            char line[40];
            std::snprintf(line, sizeof line,
                          n == 1 ? " %d CASUALTY in MINEFIELD" : " %d CASUALTIES in MINEFIELD", n);
            ShowPanelLine(18, 14, line);
            WaitMessageDelay();
        }
        // Each man lost passes 3 to the suppression call, so two casualties give 6. This happens
        // whether or not the unit is visible.
        ApplySuppression(unit, 3 * n);
    }
    if (u.men == 0) {
        DestroyUnit(unit, 1, -1);
        RemoveLoc(unit);
    }
}

} // namespace

int FindObstacleAt(int first, int last, int x, int y, int lo, int hi) {
    // Minefields and wire share the same slots, so the strength range tells them apart: with lo 0
    // and hi 1000, a wire object of 1003 on the same hex is passed over. The lowest matching slot
    // wins.
    for (int slot = first; slot <= last && slot < MAX_LOCS; ++slot) {
        const LocRec& o = gLoc[slot];
        if (o.x == x && o.y == y && o.turretFacing >= lo && o.turretFacing <= hi) return slot;
    }
    return -1;
}

int MinefieldIcon(int strength) {
    // Strength 25 gives 25 / 10 - 1 = 1, hence icon 1427. Strengths below 20 stay at stage 0 and
    // those from 40 up at stage 3.
    int stage = strength / 10 - 1;
    stage = stage < 0 ? 0 : (stage > 3 ? 3 : stage);
    return 1426 + stage;
}

int DrawDragonTeethIcon(int strength) {
    // Each call uses up a random draw, so redrawing the picture also moves the random sequence on.
    return (strength >= 10 ? 1423 : 1421) + RandomBelow(2);
}

// One test decides between three outcomes: nothing happens, an engineer finds the field, or a mine
// goes off. A blast wears the field down first and then goes to StrikeVehicle or StrikeFootUnit.
void TriggerMinefield(int x, int y, int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    if (u.status > UNIT_ROUTED || gPref[PREF_MINES] == 0 || IsOffMapHex(x, y)) return;
    const int field = FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y, 0, MAX_MINEFIELD_STRENGTH);
    // The map bytes count only with a matching object and without wire on the hex. Otherwise both
    // mine bytes are cleared here, so later entries do not meet a field that is not there.
    if (field < 0 || WireAt(x, y) != 0) {
        MineAt(x, y) = 0;
        MineDetectAt(x, y) = 0;
        return;
    }
    LocRec& obj = gLoc[field];
    int s = obj.turretFacing;
    // The undo goes before any draw, so even a unit that comes through unharmed, or a hovercraft
    // that leaves just below, cannot take the step back.
    ClearUndo();
    const bool known = MineDetectAt(x, y) == 1;
    // m is the threshold the draw must beat. An unknown field of 40 mines entered by 10 men with 3
    // hexes moved gives 40 + 3 + 10 = 53, which a draw of 0 to 49 cannot beat.
    int m = s + u.hexesMoved;
    if (!known && u.hexesMoved > 1) m += u.men;
    if (u.unitClass == kHovercraftClass) return;
    const bool resistant = IsMineResistant(u);
    const bool engineer = IsEngineerClass(unit);
    const bool clearer = u.unitClass == kMineclearTank || u.unitClass == kEngineerTank ||
                         gClassCategory[u.unitClass] == CAT_INFANTRY;
    // Only one divisor applies, and the tenfold one is tried first. A clearer that has not moved,
    // facing 200 known mines, gets 200 / 10 = 20, and the known field then takes off 5, leaving
    // 15.
    if (u.movesUsed == 0 && clearer && known)
        m /= 10;
    else if (engineer)
        m /= 5;
    if (known) {
        m -= 5;
        // The cap keeps even a dense known field passable: draws of 31 to 49 still get through, 19
        // in 50. The floor of 1 below leaves a risk of 2 in 50.
        if (m > 30) m = 30;
    }
    if (m < 1) m = 1;

    if (RandomBelow(50) > m) {
        // Other units pass without learning of the field. An engineer uncovers the object, and for
        // a field not yet known also spends its whole movement and marks the hex, so the next
        // entry is reckoned as known.
        if (!engineer) return;
        obj.hidden = 0;
        if (known) return;
        u.movesUsed = u.speed;
        PlayBattleSound(1);
        MineDetectAt(x, y) = 1;
        char line[40];
        std::snprintf(line, sizeof line, "%.15s detects MINEFIELD", u.name);
        AnnounceAtHex(unit, x, y, 1, 12, 14, line);
        return;
    }

    MineDetectAt(x, y) = 1;
    s = s > 0 ? s - 1 : 0;
    obj.turretFacing = (int16_t)s;
    // A thin field may be used up by the blast: with 2 mines left, draws of 2, 3 or 4 remove it,
    // three in five, while 5 or more keep it. Removal must reset both map bytes along with the
    // object.
    if (RandomBelow(5) >= s) {
        MineAt(x, y) = 0;
        MineDetectAt(x, y) = 0;
        RemoveLoc(field);
    } else {
        obj.hidden = 0;
        obj.icon = (int16_t)MinefieldIcon(s);
    }
    gFireSound = kMineSound;
    CentreViewOnHex(x, y, 1, CentringSide());
    AnimateWeaponFire(x, y, x, y, 1, kMineBlastSprite, -1);
    if (gClassMobility[u.unitClass] > 0 && !IsMotorcycleClass(u.unitClass))
        StrikeVehicle(unit, resistant);
    else
        StrikeFootUnit(unit);
}

void InflictWireCasualties(int baseChance, int unit) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    const int category = gClassCategory[u.unitClass];
    // Units outside the two foot categories take no harm from wire, but their undo is still
    // dropped.
    if (category != CAT_INFANTRY && category != CAT_INFANTRY_SUPPORT) {
        ClearUndo();
        return;
    }
    // Base 10 with suppression 30 gives 10 + 5 = 15, and a raider class halves that to 7. It is
    // fixed before the suppression call below, which therefore cannot raise it.
    int chance = baseChance + u.suppression / 6;
    if (IsRaiderClass(u.unitClass)) chance /= 2;
    if (chance < 0) chance = 0;
    // The mines preference switches wire off too, and this return leaves the undo snapshot alone.
    if (gPref[PREF_MINES] == 0) return;
    ClearUndo();
    // Crossing wire costs 5 to 19 suppression even when the casualty draw below spares everyone.
    ApplySuppression(unit, 5 + RandomBelow(15));
    if (RandomBelow(100) >= chance) return;
    int n = 1;
    // A second man needs two draws in a row, the first less likely with experience; suppression
    // may add one more, so at most three fall.
    if (RandomBelow(99) > u.experience && RandomBelow(99) > 75) ++n;
    if (RandomBelow(250) < u.suppression) ++n;
    if (n > u.men) n = u.men;
    LoseMen(u, n);
    if (u.airState != 1) SetUnitIcon(unit);
    // Visibility is read once, so the casualty line, the pause and the destruction message agree
    // with each other.
    const bool shown = gLoc[unit].hidden == 0;
    char line[48];
    if (shown) {
        KeepCursorInView();
        std::snprintf(line, sizeof line,
                      n == 1 ? "%d CASUALTY CROSSING WIRE (%d) " : "%d CASUALTIES CROSSING WIRE (%d) ", n,
                      (int)u.damage);
        ClearMessagePanel();
        gTextColour = 14;
        PrintTextAt(300, 24, "%s", line);
        gTextColour = 10;
    }
    ApplySuppression(unit, 5 * n + RandomBelow(5));
    if (shown) {
        RefreshScreen();
        DelayMs(3000);
        WaitMessageDelay();
    }
    if (u.men > 0) return;
    // The shock is spread while the unit still has its place on the map; its removal comes last,
    // after the messages that use its name.
    SpreadMoraleShock(unit);
    if (shown) {
        std::snprintf(line, sizeof line, "%.15s DESTROYED ", u.name);
        ShowPanelLine(18, 14, line);
        DelayMs(3000);
        WaitMessageDelay();
    }
    RemoveLoc(unit);
    DestroyUnit(unit, 1, -1);
}

int DemolitionTriggerChance(int unit, int charge) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(charge)) return 0;
    const UnitRec& u = gUnit[unit];
    // Three hexes moved give 70 + 18 = 88. A visible charge halves that to 44, and an engineer who
    // moved that far takes 0.8 of it, 35.
    int chance = 70 + 6 * u.hexesMoved;
    if (gLoc[charge].hidden == 0) chance = (int)ScaleTrunc(chance, 0.5);
    if (IsEngineerClass(unit)) {
        if (u.hexesMoved < 2) {
            chance = (int)ScaleTrunc(chance, 0.5);
            // A ready engineer who has moved less than two hexes drops to the floor of 2 whatever
            // the earlier steps gave.
            if (u.status == UNIT_READY) chance = 2;
        } else {
            chance = (int)ScaleTrunc(chance, 0.8);
        }
    }
    return chance > 95 ? 95 : (chance < 2 ? 2 : chance);
}

int TriggerDemolitionOnEntry(int, int, int unit) {
    const int count = UnitLoopCount();
    if (unit < 0 || unit >= count || !gUnit[unit].inUse) return 0;
    const UnitRec& u = gUnit[unit];
    // The hex is read once, so later charges are matched against the hex entered even if a blast
    // changes the unit's place.
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    if (IsOffMapHex(x, y)) return 0;
    int result = 0;
    // The status is tested again for each charge, because an earlier one may already have finished
    // the unit.
    for (int d = 0; d < count && u.status < UNIT_ABANDONED; ++d) {
        const UnitRec& charge = gUnit[d];
        if (!charge.inUse || charge.unitClass != kDemolitionClass || charge.status >= UNIT_ABANDONED)
            continue;
        if (charge.side == u.side || charge.offMapNow != 0 || charge.isOffMapKind != 0) continue;
        if (gLoc[d].x != x || gLoc[d].y != y) continue;
        // Each charge has its own draw, and one that DetonateDemolitionCharge does not report as
        // gone off yields no message, no fire and no result.
        if (RandomBelow(100) >= DemolitionTriggerChance(unit, d)) continue;
        if (DetonateDemolitionCharge(d) != 1) continue;
        char line[48];
        std::snprintf(line, sizeof line, "%.15s TRIGGERS A DEMOLITION!", u.name);
        AnnounceAtHex(unit, x, y, 0, 18, 4, line);
        CallFireOnHex((int16_t)x, (int16_t)y, 75, gOrdersSide);
        result = 1;
    }
    return result;
}
