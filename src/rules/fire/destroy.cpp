// Destroying a unit: its explosive load going off, a helicopter crashing, the unit and its
// passengers booked as lost with the kill credited, and the charges and markers that go with it.
#include "rules/fire/destroy.h"

#include <algorithm>
#include <cstdio>

#include "view/mapview.h"
#include "view/fireanimation.h"
#include "view/mapinput.h"
#include "rules/movement/overlays.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/movement/undo.h"
#include "rules/fire/ammunition.h"
#include "rules/fire/armourhit.h"
#include "rules/fire/casualties.h"
#include "rules/fire/eligibility.h"
#include "rules/fire/experience.h"
#include "rules/fire/firewords.h"
#include "rules/fire/morale.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/transport.h"
#include "settings/config.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Raised and lowered once in each DestroyUnit call; the range check there returns before the
// raise, so the count comes back to its old value. A new early return in between would leave it
// above 0, and later charges would no longer destroy their carriers.
int gDestroyingUnit = 0;

namespace {

constexpr int kDemolitionChargeClass = 25;
constexpr int kExplosiveClass = 18;
constexpr int kAmmoCarrierClass = 56;
constexpr int kDemolitionUnitClass = 134;
constexpr int kLandingBargeClass = 41;
constexpr int kCrewEntry = 249;
constexpr int kLargeExplosion = 1526;
constexpr int kBurningWreck = 1467;
constexpr int kImmobilised = 1483;
constexpr int kSoundExplosion = 4;
constexpr int kRecordUnit = 3;
constexpr int kRecordLocation = 4;
constexpr int kRecordMarker = 11;

// The weapon of the slot when it is active, intact and of the class, else null.
const WeaponRec* ActiveSlotWeapon(const UnitRec& u, int slot, int cls) {
    // The slot range is tested first because it guards the array reads after it; IsWeaponSlot does
    // the same for the index into gWeapon.
    if (slot < 0 || slot > 3 || !u.weaponActive[slot] || u.weaponOut[slot]) return nullptr;
    if (!IsWeaponSlot(u.weapon[slot])) return nullptr;
    const WeaponRec& w = gWeapon[u.weapon[slot]];
    return w.weaponClass == cls ? &w : nullptr;
}

// The one test of a charge ready to go off, used by the destruction and the detonation alike.
bool HasLiveCharge(const UnitRec& u, int slot) {
    return ActiveSlotWeapon(u, slot, kDemolitionChargeClass) && u.ammo[slot][AMMO_HE] > 0;
}

// The first slot with a live charge, or -1. DetonateDemolitionCharge uses only the sign, since it
// then walks all four slots itself.
int FindLiveCharge(const UnitRec& u) {
    for (int slot = 0; slot < 4; ++slot)
        if (HasLiveCharge(u, slot)) return slot;
    return -1;
}

void CursorTo(int x, int y) {
    gCursorX = static_cast<int16_t>(x);
    gCursorY = static_cast<int16_t>(y);
    KeepCursorInView();
}

// One explosion of an ammunition carrier's load on the hex, with its message.
void ExplodeLoadAt(int x, int y, int unit, const char* format) {
    CursorTo(x, y);
    AnimateWeaponFire(x, y, x, y, 1, kLargeExplosion, -1);
    BlastHexTerrain(x, y, 20);
    BlastRoundHex(x, y, unit);
    ApplyImpactToHex(x, y, 999, 1);
    AddSmokeToHex(x, y, 75);
    PlayBattleSound(kSoundExplosion);
    ClearMessagePanel();
    gTextBackground = -1;
    gCurrentPane = PANE_MESSAGE;
    gTextColour = 14;
    PrintTextAt(18, 4, format, x, y);
    // The format must take exactly two integers, x and then y.
    RefreshScreen();
    gTextColour = 10;
    WaitMessageDelay();
}

void ExplodeAmmoCarrier(int unit) {
    // The hex is copied before the first explosion, so the secondaries still start from where the
    // carrier stood whatever the blast does to its location record.
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    gFireSound = 47;
    ExplodeLoadAt(x, y, unit, "Ammo Explosion at %d,%d!");
    // The count is drawn before the roll that may drop it, so both dice are used up every time.
    // Moving the return up would shift the random sequence.
    const int n = RollDie(4) == 1 ? 2 : 1;
    if (RollDie(3) != 1) return;
    for (int i = 0; i < n; ++i) {
        int nx = x, ny = y;
        // Each try steps from the carrier's own hex, not from the previous secondary, so two may
        // fall on the same neighbour. A step off the map uses up its try.
        StepHex(RandomBelow(6), 1, nx, ny);
        if (!IsStoreHex(nx, ny)) continue;
        gFireSound = 0;
        ExplodeLoadAt(nx, ny, unit, "Secondary Explosion at %d,%d!");
    }
}

void CrashHelicopter(int unit) {
    UnitRec& u = gUnit[unit];
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    gFireSound = 0;
    AnimateWeaponFire(x, y, x, y, 1, kLargeExplosion, -1);
    ApplyImpactToHex(x, y, 999, 1);
    CursorTo(x, y);
    PlayBattleSound(kSoundExplosion);
    // Comes after the effects and works with the copied x and y, as the location is given up here.
    RemoveLoc(unit);
    u.targetX = 0;
    u.target = -1;
}

// Books one unit of the chain as destroyed; answers the next passenger (or -1).
int BookLoss(int unit, int killer, bool withPassengers) {
    UnitRec& u = gUnit[unit];
    u.hexesMoved = 0;
    // The men are added to the losses before they are zeroed: 8 men with 3 already lost gives 11
    // lost and 0 left. The other order would add nothing.
    u.menLost = SaturatingAddU8(u.menLost, u.men);
    u.men = 0;
    u.status = UNIT_DESTROYED;
    u.damage = u.cost;
    gLoc[unit].hidden = 0;
    CreditKill(killer, unit);
    ReplaceFormationLeader(unit, 1);
    int next = -1;
    if (withPassengers) {
        // The link is read before it is cut, since it is the only way on to the next passenger.
        // Without passengers next stays -1 and the caller's walk ends after this unit.
        next = u.passenger;
        u.passenger = -1;
    }
    // Units with a crew, aircraft, and a class 41 unit at a height above -3 keep their location;
    // the rest lose it. The second entry at LOC_TAG_BASE goes in every case.
    if (!u.hasCrew && !u.isAir && !(u.unitClass == kLandingBargeClass && gLoc[unit].height > -3))
        RemoveLoc(unit);
    RemoveLoc(LOC_TAG_BASE + unit);
    // The passenger must not go on pointing at a lost carrier: BlastUnit and CanWeaponEngage both
    // treat a carrier of 0 or more as being aboard.
    if (IsUnitInUse(next)) gUnit[next].carrier = -1;
    // Recorded once the fields above hold their final values, and before RemoveUnit can take the
    // unit away.
    RecordEvent(kRecordUnit, unit);
    RecordEvent(kRecordLocation, unit);
    if (u.oobEntry == kCrewEntry) {
        RemoveUnit(unit);
        RenumberFormations();
    }
    return next;
}

} // namespace

void DestroyUnit(int unit, int passengers, int killer) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    ++gDestroyingUnit;
    UnitRec& u = gUnit[unit];
    u.targetX = 255;
    u.targetY = 255;
    u.target = -1;
    // One detonation empties every charge slot of the unit, so HasLiveCharge fails for the slots
    // after it and the charges go off once.
    for (int slot = 0; slot < 4; ++slot) {
        if (!HasLiveCharge(u, slot)) continue;
        const uint8_t status = u.status;
        u.status = UNIT_DESTROYED;
        if (!DetonateDemolitionCharge(unit)) u.status = status; // nothing went off
    }
    const LocRec& loc = gLoc[unit];
    // The load must explode before the walk below, because BookLoss may remove the location that
    // gives the explosion its hex.
    if (u.unitClass == kAmmoCarrierClass && !IsOffMapHex(loc.x, loc.y) && u.status != UNIT_ABANDONED)
        ExplodeAmmoCarrier(unit);
    if (IsHelicopterClass(u.unitClass) && loc.x >= 0) CrashHelicopter(unit);
    int next = unit;
    // The bound allows the unit itself plus MAX_CHAIN_PASSENGERS, so a passenger chain that loops
    // cannot hang the game. A unit already destroyed or burning ends the walk, which keeps its
    // loss and kill credit from being booked twice.
    for (int step = 0; step <= MAX_CHAIN_PASSENGERS && next >= 0 && next < UnitLoopCount(); ++step) {
        const UnitRec& v = gUnit[next];
        if (!v.inUse || v.status == UNIT_DESTROYED || v.status == UNIT_BURNING) break;
        next = BookLoss(next, killer, passengers == 1);
    }
    --gDestroyingUnit;
}

int DetonateDemolitionCharge(int unit) {
    if (unit < 0 || unit >= UnitLoopCount()) return 0;
    UnitRec& u = gUnit[unit];
    if (u.offMapNow) return 0;
    HookTextRecording(1);
    // Kept in a variable because the rounds are gone by the time the result is needed. Recording
    // is switched off again on both outcomes, so no return may be put between the two hook calls.
    const bool found = FindLiveCharge(u) >= 0;
    if (found) {
        RecordEvent(kRecordLocation, unit);
        RecordEvent(kRecordUnit, unit);
        gUndoSnapshot.unit = -1;
        CursorTo(gLoc[unit].x, gLoc[unit].y);
        // A live charge is the trigger, but class 18 explosives in the other slots go up with it.
        // Such explosives alone do not start a detonation here.
        for (int slot = 0; slot < 4; ++slot)
            if (ActiveSlotWeapon(u, slot, kDemolitionChargeClass) ||
                ActiveSlotWeapon(u, slot, kExplosiveClass))
                DetonateCarriedExplosive(unit, slot);
    }
    HookTextRecording(0);
    if (!found) return 0;
    // At depth 0 the detonation itself costs the carrier. Its charges are empty by now, so this
    // DestroyUnit does not set them off again.
    if (gDestroyingUnit == 0) DestroyUnit(unit, 1, unit);
    RemoveLoc(unit);
    return 1;
}

namespace {

int BlastChance(int d) {
    static constexpr int kByDistance[5] = {90, 80, 70, 60, 40};
    return d >= 0 && d < 5 ? kByDistance[d] : 20;
}

void MarkBlastVictim(int j) {
    // A hidden unit gets no circle, which would show where it is.
    if (gLoc[j].hidden != 0 || !gShowBlastCircles) return;
    DrawCircleAroundHex(gLoc[j].x, gLoc[j].y, 0, 14);
    RefreshScreenForPane(PANE_SCREEN);
    WaitMessageDelay();
}

// The explosion of one round of the exploding unit's charge on unit j.
void BlastUnit(int j, int unit, int weapon, int cls, int W, int K, int R, int x, int y) {
    UnitRec& v = gUnit[j];
    const LocRec& at = gLoc[j];
    int d = HexDistance(at.x, at.y, x, y);
    // Taken before d is changed below, to 999 for a high helicopter and to at least 1 for
    // everyone.
    const bool inBlastHex = d == 0;
    // Size 3 at distance 2 gives 80 + 6 = 86, or 51 when dug in; at distance 3 it gives 76, or 22
    // when dug in.
    int p = BlastChance(d) + 2 * v.size;
    if (v.dugIn == 1) p = static_cast<int>(d > 2 ? p * 3 / 10 : p * 6 / 10);
    if (IsHelicopterClass(v.unitClass)) {
        if (v.altitude > 1) {
            p = 0;
            // Puts the helicopter beyond R, so the range test drops it even if p is raised to 80
            // for the blast hex.
            d = 999;
        } else if (v.altitude == 1) {
            p /= 2;
        }
    }
    p = std::min(p, 95);
    // The floor comes last, so neither digging in nor low flight helps in the blast hex: 57 for a
    // dug-in unit of size 3 becomes 80.
    if (inBlastHex) p = std::max(p, 80);
    // Makes d usable as a divisor and gives the blast hex and its neighbours the same full effect.
    d = std::max(d, 1);
    // With R 2, distance 1 gives 2 - 1 + 2 = 3, and distance 2 gives 0, raised to 2.
    const int S = std::max(R - d + (d < 2 ? 2 : 0), 2);
    if (!v.inUse || R < d || v.carrier >= 0 || IsOffMapHex(at.x, at.y) || v.status >= UNIT_ABANDONED) return;
    if (d <= 2 && cls == kExplosiveClass) SuppressIfReady(j, 15);
    SuppressIfReady(j, 3);
    if (IsSoftTarget(j)) {
        // A roll equal to p still hits. A near miss shakes the unit with half of S.
        if (RandomBelow(100) > p) {
            SuppressIfReady(j, S / 2);
            return;
        }
        ApplySuppression(j, S);
        RefreshScreenForPane(PANE_SCREEN);
        MarkBlastVictim(j);
        ApplySoftHit(j, K / d, W / d, 0, unit);
        return;
    }
    if (RandomBelow(100) > p) return;
    ApplySuppression(j, S / 2);
    MarkBlastVictim(j);
    if (gUnit[unit].unitClass == kDemolitionUnitClass && inBlastHex && v.isVehicle && !v.isAir &&
        v.movesUsed && (v.speed || v.waterSpeed)) {
        // A vehicle driving over the charge may lose its tracks or wheels.
        int q = std::min(W + 2 + 5 * v.movesUsed, 80);
        if (IsClassIn(v.unitClass, {217, 219, 220, 237, 238})) q /= 2;
        if (RandomBelow(99) < q) {
            v.speed = 0;
            v.waterSpeed = 0;
            PlaceUnitMarker(j, kImmobilised, 1);
            SuppressIfReady(j, 25);
        }
    }
    ResolveArmourHit(j, weapon, d, AMMO_HE, unit, -1);
}

} // namespace

int DetonateCarriedExplosive(int unit, int slot) {
    if (unit < 0 || unit >= UnitLoopCount() || slot < 0 || slot > 3) return 0;
    UnitRec& u = gUnit[unit];
    const int weapon = u.weapon[slot];
    if (!IsWeaponSlot(weapon)) return 0;
    const WeaponRec& wp = gWeapon[weapon];
    const int cls = wp.weaponClass;
    if (cls != kExplosiveClass && cls != kDemolitionChargeClass) return 0;
    const int W = wp.warhead, K = wp.kill[AMMO_HE];
    // Read once, so the number of explosions does not depend on what SpendRound does to the count.
    const int n = u.ammo[slot][AMMO_HE];
    if (n == 0) return 0;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    gFireSound = 0;
    int sprite = 6400, sound = kSoundExplosion;
    if (cls == kDemolitionChargeClass) {
        sprite = W > 7 ? kLargeExplosion : (W >= 5 ? 1548 : 1513);
        if (W <= 4) sound = 2;
    }
    // Warhead 44 with a roll of 0 gives 44 / 24 = 1, with a roll of 4 it gives 48 / 24 = 2. One
    // radius serves all rounds.
    int R = (W + RandomBelow(5)) / 24;
    R = std::max(R, 1);
    if (R < 2 && W > 7) R = 2;
    // Must follow the floor of 1. BlastUnit counts distance as at least 1, so radius 0 reaches no
    // unit, even in the same hex.
    if (W < 4 && !gClusterBurst) R = 0;
    const bool winter = gScenario.climate == 2 && gScenario.zone != 3;
    for (int round = 0; round < n; ++round) {
        AnimateWeaponFire(x, y, x, y, 1, sprite, -1);
        BlastHexTerrain(x, y, W);
        if (cls == kExplosiveClass) {
            ApplyImpactToHex(x, y, 999, 1);
            // Two separate tries, each from the centre hex; a failed first one does not stop the
            // second.
            for (int chance : {50, 33}) {
                if (RandomBelow(99) >= chance) continue;
                int nx = x, ny = y;
                StepHex(RandomBelow(6), 1, nx, ny);
                if (!IsStoreHex(nx, ny)) continue;
                ApplyImpactToHex(nx, ny, 999, 1);
                AddSmokeToHex(nx, ny, W / 2);
            }
        }
        AddSmokeToHex(x, y, W / 2);
        PlayBattleSound(sound);
        SpendRound(unit, slot, AMMO_HE);
        if (gShowBlastCircles) {
            DrawCircleAroundHex(x, y, R, winter ? 13 : 11);
            RefreshScreenForPane(PANE_SCREEN);
            DelayMs(1000);
        }
        // The limit is asked for anew at each step because a loss may remove units. The carrier is
        // left out; its own end is up to the caller.
        for (int j = 0; j < UnitLoopCount(); ++j)
            if (j != unit) BlastUnit(j, unit, weapon, cls, W, K, R, x, y);
    }
    // Whatever the ammunition rule says, a charge that went off is gone.
    u.ammo[slot][AMMO_HE] = 0;
    return 1;
}

void PlaceUnitMarker(int unit, int icon, int variants) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    if (icon == kBurningWreck && IsStoreHex(x, y)) {
        const BlockRec& b = BlockAt(x, y);
        // Water without a bridge sinks the wreck only below height -1; at -1 it still gets its
        // marker.
        if ((b.flags & HEX_WATER) && !(b.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) && b.height < -1) {
            RemoveLoc(unit); // it sinks
            return;
        }
    }
    // The two icons are drawn separately and may differ; one variant leaves just the base icon.
    const int16_t icon1 = static_cast<int16_t>(icon + RandomBelow(static_cast<int16_t>(variants)));
    const int16_t icon2 = static_cast<int16_t>(icon + RandomBelow(static_cast<int16_t>(variants)));
    PlaceWreckMarker(unit, icon1, icon2, x, y);
    if (icon == kBurningWreck && !IsOffMapHex(x, y)) BlockAt(x, y).smoke = SMOKE_BURNING_WRECK;
    RecordEvent(kRecordMarker, unit);
}
