// Crews, wrecks and surrender. A crew that bails out takes over the vehicle's leader record and,
// when the vehicle led its formation, the formation's first and headquarters unit; re-manning
// hands all of it back. The crew link runs both ways (the vehicle's crewOf names the crew, the
// crew's names the vehicle) and is kept so at every change.
#include "rules/movement/crews.h"

#include "rules/fire/enemyawareness.h"
#include "data/battlestate.h"
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "view/mapview.h"
#include "rules/movement/overlays.h"
#include "view/overview.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "data/oob.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "rules/fire/casualties.h"
#include "rules/fire/destroy.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "rules/movement/transport.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

constexpr int kFortificationClass = 0;
constexpr int kDemolitionClass = 134;
constexpr int16_t kWreckedFortIcon = 1448; // and 1449
constexpr int16_t kAbandonedIcon = 1483;
constexpr int16_t kBurningWreckIcon = 1467;

// The class is masked to 0..255 before it indexes the category table, so an out-of-range class
// number still reads inside it.
bool IsGunOrSupportWeapon(int unitClass) {
    const int category = gClassCategory[unitClass & 255];
    return category == CAT_GUN || category == CAT_INFANTRY_SUPPORT;
}

// The crew link of a unit about to lose its partner is cut on the partner's side too, so that no
// link is left naming a slot that may later hold another unit.
void CutCrewLink(int unit, int partner) {
    if (!IsUnitInUse(partner) || partner == unit) return;
    // The partner's link is cleared just when it still points back here; a partner already paired
    // with another unit keeps its link.
    if (gUnit[partner].crewOf == unit) gUnit[partner].crewOf = -1;
}

// The first unit in slot order of the side matching the test within range of the other unit.
template <typename Test> int FindWithinRange(int side, int of, int range, Test test) {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& cand = gUnit[u];
        if (!cand.inUse || u == of || cand.side != side || !test(cand)) continue;
        // The search stops at the first match, not the nearest: a match in slot 12 at distance 3
        // wins over one in slot 30 at distance 1.
        if (UnitDistance(of, u) <= range) return u;
    }
    return -1;
}

void SetWreckMarker(int u, int16_t icon, int16_t icon2) {
    PlaceWreckMarker(u, icon, icon2, gLoc[u].x, gLoc[u].y);
}

} // namespace

// The marker lives in the same location array as the units, at a fixed offset from the unit's
// slot. A unit therefore has one marker at most, and placing it again moves it and replaces its
// icons.
void PlaceWreckMarker(int unit, int16_t icon, int16_t icon2, int x, int y) {
    if (!IsUnitSlot(unit)) return;
    LocRec& marker = gLoc[LOC_WRECK_BASE + unit];
    marker.icon = icon;
    marker.icon2 = icon2;
    marker.facing = 5;
    marker.turretFacing = 5;
    marker.hidden = 0;
    PlaceLoc(LOC_WRECK_BASE + unit, x, y);
    marker.side = 2;
}

// Takes a free slot, empties the vehicle of passengers, copies its record into the slot, loads the
// crew's own entry there, and then moves men, status, leader and formation lead across. The
// vehicle's men, status and leader are changed after the last point of failure, so a call that
// fails while loading the entry leaves the vehicle manned.
int16_t BailOutCrew(int vehicle, int forced, int suppression) {
    if (!IsUnitInUse(vehicle)) return -1;
    UnitRec& v = gUnit[vehicle];
    if (v.offMapNow != 0 || v.hasCrew == 0) return -1;
    if (!forced && !(v.speed == 0 && (v.status == UNIT_RETREATING || v.status == UNIT_ROUTED))) return -1;
    const int side = gLoc[vehicle].side;
    if (!IsSide(side)) return -1;
    int c = AllocateUnit(side);
    if (c < 0) return -1;
    // Passengers get out before the record is copied, while the vehicle still has its own status
    // and men.
    if (v.passenger >= 0) {
        EjectPassengers(vehicle, 0, 0, 0, -1);
        // A mine met on the way out may have made a crew of its own in the slot taken above.
        if (gUnit[c].inUse) c = AllocateUnit(side);
        if (c < 0) return -1;
    }
    // A gun or support weapon loses its second icon here; DetectionValue credits a turret just to
    // units whose icon2 is not -1.
    if (IsGunOrSupportWeapon(v.unitClass)) gLoc[vehicle].icon2 = -1;

    UnitRec& crew = gUnit[c];
    // The whole record is copied so that the crew starts with the vehicle's side, formation and
    // other fields. What belongs to the vehicle alone (weapons, capacity, transport and crew
    // links) is then reset before the crew's entry is loaded.
    crew = v;
    for (uint8_t& w : crew.weaponOob)
        w = 0;
    // The crew's entry is looked up under the nation the scenario gives the side, not under the
    // vehicle's own oobNation.
    crew.oobNation = gScenario.nation[side];
    crew.oobEntry = OOB_ENTRY_CREW;
    crew.carryCapacity = 0;
    crew.hasCrew = 0;
    crew.passenger = -1; // the crew starts with no transport links of its own
    crew.carrier = -1;
    crew.crewOf = -1;
    crew.inUse = 1;
    // The units are counted after the slot comes into use and again if the load fails and the slot
    // is given back.
    CountUnits(0);
    if (!IsOobUnitSlot(LoadOobUnit(c, -1, -1))) {
        RemoveUnit(c);
        CountUnits(0);
        return -1;
    }
    InitUnitFromOob(c, 1, 1);

    // The old status is saved because the vehicle is marked abandoned before the crew's status is
    // set. A crew leaving a vehicle that was already abandoned comes out Routed, as it can't
    // itself be an abandoned unit.
    const uint8_t copiedStatus = v.status;
    crew.men = v.men;
    crew.menLost = 0;
    v.men = 0;
    v.status = UNIT_ABANDONED;
    crew.status = copiedStatus == UNIT_ABANDONED ? (uint8_t)UNIT_ROUTED : copiedStatus;
    // The vehicle's lost men become the crew's damage, while the crew's own losses start again
    // from 0. A vehicle that had lost 3 men gives its crew damage 3, which adds 6 to its chance in
    // RunSurrenderPhase before any halving for being dug in.
    if (v.unitType >= 0) crew.damage = v.menLost;
    crew.suppression = v.suppression;
    // Adding 50 keeps the last digit: place 3 becomes 53, and deployment, which takes formPos mod
    // 10, still finds place 3. Place 0 becomes 50, so the crew no longer counts as the unit at
    // place 0.
    crew.formPos = (uint8_t)(v.formPos + 50);

    const LocRec& vloc = gLoc[vehicle];
    LocRec& cloc = gLoc[c];
    PlaceLoc(c, vloc.x, vloc.y);
    cloc.height = vloc.height;
    cloc.hidden = vloc.hidden;
    cloc.side = vloc.side;
    cloc.facing = vloc.facing;
    cloc.turretFacing = vloc.turretFacing;
    // The tag record takes the same hidden flag as the unit, so that a hidden crew isn't given
    // away by a visible tag.
    gLoc[LOC_TAG_BASE + c].hidden = vloc.hidden;
    crew.hullAngle = v.hullAngle;
    SetUnitIcon(c);

    v.leader = -1;
    crew.crewOf = (int16_t)vehicle;
    v.crewOf = (int16_t)c;
    crew.isCore = v.isCore;
    // Leader records share the unit's slot number, so handing over command means copying the
    // record to the crew's slot and freeing the old one. The copy still names the vehicle until
    // its unit field is rewritten.
    gLeader[c] = gLeader[vehicle];
    gLeader[vehicle].rank = 0;
    gLeader[vehicle].inUse = 0;
    gLeader[c].unit = (int16_t)c;
    if (IsFormSlot(v.formation) && gForm[v.formation].firstUnit == vehicle) {
        gForm[v.formation].firstUnit = (int16_t)c;
        gForm[v.formation].hqUnit = (int16_t)c;
    }
    crew.leader = (int16_t)c;
    // Set after the entry has been loaded and initialised, so that this range stands whatever
    // those steps left.
    crew.fireRange = 2;
    if (forced) ApplySuppression(c, suppression);
    SetUnitIcon(c);
    PlaceUnitIdTags();
    return (int16_t)c;
}

// Fills in the missing partner, checks the pair, gives the vehicle the crew's state and command,
// cuts the links and deletes the crew unit. A searched partner is the first match in slot order;
// if it then fails a test below, the answer is -1 and no other candidate is tried.
int16_t RemanVehicle(int vehicle, int crew, int range) {
    if (vehicle >= MAX_UNITS || crew >= MAX_UNITS || (vehicle < 0 && crew < 0)) return -1;
    if (vehicle < 0) {
        if (!IsUnitInUse(crew)) return -1;
        vehicle = FindWithinRange(gUnit[crew].side, crew, range,
                                  [](const UnitRec& u) { return u.status == UNIT_ABANDONED; });
    } else if (crew < 0) {
        if (!IsUnitInUse(vehicle)) return -1;
        crew = FindWithinRange(gUnit[vehicle].side, vehicle, range,
                               [](const UnitRec& u) { return u.oobEntry == OOB_ENTRY_CREW; });
    }
    if (!IsUnitInUse(vehicle) || !IsUnitInUse(crew) || vehicle == crew) return -1;
    UnitRec& v = gUnit[vehicle];
    UnitRec& c = gUnit[crew];
    if (v.side != c.side) return -1; // a crew never takes over an enemy vehicle
    const int turn = gScenario.turn;
    // Turn 0 and turns from 90 on lift the rule that the vehicle must be abandoned. The next tests
    // on the crew's condition still apply on turn 0: on turn 5 both sets hold, on turn 0 just the
    // crew's, on turn 95 neither.
    if (v.status != UNIT_ABANDONED && turn != 0 && turn < 90) return -1;
    if (c.oobEntry != OOB_ENTRY_CREW || UnitDistance(crew, vehicle) > range) return -1;
    if (turn < 90 && (c.men == 0 || c.carrier >= 0 || c.status > UNIT_PINNED)) return -1;

    v.status = c.status;
    v.suppression = c.suppression;
    v.men = c.men;
    // The crew's losses were set to 0 when it bailed out, so this adds what it lost on foot to
    // what the vehicle had lost before.
    v.menLost = SaturatingAddU8(v.menLost, c.menLost);
    SetUnitIcon(vehicle);
    gLeader[vehicle] = gLeader[crew];
    gLeader[crew].rank = 0;
    gLeader[crew].inUse = 0;
    if (IsFormSlot(v.formation) && gForm[v.formation].firstUnit == crew) {
        gForm[v.formation].firstUnit = (int16_t)vehicle;
        gForm[v.formation].hqUnit = (int16_t)vehicle;
    }
    v.leader = (int16_t)vehicle;
    c.leader = -1;
    gLeader[vehicle].unit = (int16_t)vehicle;
    // A vehicle re-manned by another crew: its own crew and the crew's old vehicle are let go.
    CutCrewLink(vehicle, v.crewOf);
    CutCrewLink(crew, c.crewOf);
    v.crewOf = -1;
    v.inUse = 1;
    v.isCore = c.isCore;
    c.isCore = 0;
    RemoveUnit(crew);
    RemoveLoc(crew);
    return (int16_t)vehicle;
}

// One pass that brings each unit's marker into line with its status. The branches are tried in
// order, and a unit that fits none, such as an abandoned gun or a destroyed vehicle that is
// neither gun nor fortification, keeps whatever marker it has.
void PlaceWreckMarkers() {
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        const int cls = unit.unitClass;
        const bool gun = gClassCategory[cls] == CAT_GUN;
        const bool destroyed = unit.status == UNIT_DESTROYED || unit.status == UNIT_BURNING;
        if (destroyed && cls == kFortificationClass) {
            // Picks 1448 or 1449 at random, and does so again on each pass, so the look of a
            // wrecked fortification can change between turns.
            const int16_t icon = (int16_t)(kWreckedFortIcon + RandomBelow(2));
            SetWreckMarker(u, icon, kAbandonedIcon);
        } else if (unit.status < UNIT_ABANDONED && (cls == kFortificationClass || gun)) {
            RemoveLoc(LOC_WRECK_BASE + u);
        } else if (unit.status == UNIT_ABANDONED && !gun && unit.crewOf < 0) {
            SetWreckMarker(u, kAbandonedIcon, kAbandonedIcon);
        } else if (destroyed && gun) {
            SetWreckMarker(u, kAbandonedIcon, kAbandonedIcon);
        }
    }
}

// Compares each Ready unit with the abandoned units of the other side and wrecks those sharing its
// hex.
void CaptureAbandonedVehicles() {
    const int count = UnitLoopCount();
    for (int a = 0; a < count; ++a) {
        const UnitRec& captor = gUnit[a];
        const LocRec& at = gLoc[a];
        if (!captor.inUse || captor.status != UNIT_READY || !IsSide(captor.side) || IsOffMapHex(at.x, at.y))
            continue;
        for (int b = 0; b < count; ++b) {
            UnitRec& wreck = gUnit[b];
            LocRec& loc = gLoc[b];
            if (!wreck.inUse || wreck.status != UNIT_ABANDONED || wreck.side != 1 - captor.side) continue;
            if (loc.x != at.x || loc.y != at.y) continue;
            // The new status takes the vehicle out of the UNIT_ABANDONED test at once, so a second
            // captor in the same hex doesn't wreck it again.
            wreck.status = UNIT_DESTROYED;
            loc.hidden = 0;
            PlaceUnitMarker(b, kBurningWreckIcon, 3);
        }
    }
}

void RunSurrenderPhase(int side) {
    if (!IsSide(side)) return;
    // Recording is switched on after the side check, so a bad side returns without leaving it on.
    HookTextRecording(1);
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.status != UNIT_ROUTED || u.offMapNow != 0 || u.isAir) continue;
        if (NearestEnemyRange(i) >= 2) continue;
        // Worked case: an unbroken side starts at 3, a failed experience and morale draw makes it
        // 13, damage 2 makes it 17, and being dug in cuts it to 8. Successive adjacent enemies are
        // then tried at 8, 13 and 18.
        int chance = gBrokenSide[side] ? 18 : 3;
        if (u.experience + u.morale < RandomBelow(300)) chance += 10;
        chance += 2 * u.damage;
        if (u.dugIn) chance /= 2;
        for (int j = 0; j < count; ++j) {
            const UnitRec& e = gUnit[j];
            if (!e.inUse || e.status != UNIT_READY || e.side != 1 - side || e.offMapNow != 0 || e.isAir)
                continue;
            if (UnitDistance(i, j) >= 2) continue;
            // The first success ends the search, as the unit is gone from then on.
            if (TrySurrender(i, j, chance) == 1) break;
            chance += 5;
        }
    }
    HookTextRecording(0);
}

uint8_t TrySurrender(int unit, int captor, int chance) {
    if (!IsUnitInUse(unit) || !IsUnitSlot(captor)) return 0;
    UnitRec& u = gUnit[unit];
    const UnitRec& k = gUnit[captor];
    if (k.isAir || u.unitClass == kDemolitionClass || k.unitClass == kDemolitionClass) return 0;
    // Two draws must pass. The first lets through 0..50, about half, and the second 0..chance, so
    // a chance of 17 gives 18 in 100 and about 9 in 100 overall. Both are drawn before the
    // remaining tests, so moving those up would shift the random sequence for later rolls.
    if (RandomBelow(100) > 50) return 0;
    if (RandomBelow(100) > chance) return 0;
    if (u.isAir || !k.inUse || k.side != 1 - u.side || UnitDistance(captor, unit) >= 2 ||
        k.status != UNIT_READY)
        return 0;
    LocRec& loc = gLoc[unit];
    // The unit and its dug-in marker are revealed before the view is drawn, so that the player
    // sees who gives up.
    loc.hidden = 0;
    gLoc[LOC_DUGIN_BASE + unit].hidden = 0;
    gCursorX = loc.x;
    gCursorY = loc.y;
    DrawOverviewMap(gViewSide, 1);
    CentreViewOnHex(loc.x, loc.y, 1, gViewSide);
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(18, 4, "%.15s SURRENDERS TO %.15s!!!", u.name, k.name);
    RefreshScreen();
    WaitMessageDelay();
    DelayMs(1000);
    gTextColour = 10;
    // The message is shown first because it uses the unit's name and hex, which are still intact
    // until the unit is destroyed.
    DestroyUnit(unit, 1, captor);
    u.men = 0;
    loc.icon2 = -1;
    SpreadMoraleShock(unit);
    return 1;
}
