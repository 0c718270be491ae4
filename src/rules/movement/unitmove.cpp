// Moving a unit one hex. One call makes at most nine attempts: straight on, then to either side
// and straight again with the cost allowed rising from 1 to 3 to 9 points (the detour schedule),
// so that a unit flows round a costly hex rather than into it. An attempt that is accepted moves
// the unit and resolves everything the new hex brings. Draws are made only where a rule reaches
// them, in the order the rules give.
#include "rules/movement/unitmove.h"

#include <cctype>
#include <cstdio>

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "data/emblems.h"
#include "view/fireanimation.h"
#include "data/recorder.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "data/unitcreation.h"
#include "data/arena.h"
#include "ui/pictures.h"
#include "data/hexunits.h"
#include "data/orderstate.h"
#include "rules/movement/undo.h"
#include "rules/fire/casualties.h"
#include "rules/fire/shellburst.h"
#include "rules/fire/smoke.h"
#include "data/weaponclasses.h"
#include "rules/movement/crews.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/pathsearch.h"
#include "rules/movement/spotting.h"
#include "rules/movement/transport.h"
#include "ui/keywait.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Takes a unit from its present hex to a neighbouring one and applies the consequences to the
// shared unit, location and map tables. MoveUnitOneHex drops orders that do not survive a move,
// works out the allowance and hands over to AttemptMoves, which tries directions from the
// unchanged start hex until one is accepted or the call ends. The effects of entry then run in a
// fixed order, and later ones read what earlier ones wrote: wire that has been flattened away no
// longer counts when bogging is tested. Steps whose results the undo snapshot cannot restore
// withdraw it through ClearUndo.
int16_t gBogDivisor = 60;

namespace {

constexpr int kBargeCarrierClass = 48;
constexpr int kHovercraftClass = 239;
constexpr int kSnowVehicleClass = 167;
constexpr int kRaftEntry = 246;  // order-of-battle entry of the inflatable raft
constexpr int kBargeEntry = 247; // and of the landing barge
constexpr int kImmobilisedIcon = 1483;
constexpr int kExplosionSound = 47;
constexpr uint32_t kBridges = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
constexpr uint32_t kRoads = HEX_SECONDARY_ROAD | HEX_PAVED_ROAD;
constexpr uint32_t kBuildings = HEX_BUILDING | HEX_WOOD_BUILDING;

// The movement class the rules compare, over-snow (8) counted as tracked (3).
int MovementClass(const UnitRec& u) {
    return u.moveClass == MOVE_ERROR ? (int)MOVE_TRACKED : (int)u.moveClass;
}

// A vehicle for the prompts and collapsing buildings: not foot, not air, not a rider or cycle.
bool PassesVehicleTest(int cls, int unitClass) {
    return cls > 0 && cls != MOVE_AIR && !IsClassIn(unitClass, {49, 109, 172, 179, 187, 188});
}

// With -1 as its unit the snapshot fails the range test in UndoLastMove, so the undo does nothing
// until a new snapshot is saved.
inline void ClearUndo() {
    gUndoSnapshot.unit = -1;
}

// Fills the message panel, asks, waits for a key or click; true only for 'y'. The key is consumed.
bool AskYesNo(const char* question) {
    FillPane(PaneAt(PANE_MESSAGE), 12);
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(2, 2, "%s", question);
    RefreshScreen();
    WaitForKeyOrClick();
    const int key = gKey;
    gKey = 0;
    // The sign test comes first because tolower is undefined for negative values other than EOF.
    // Anything but y or Y counts as a refusal.
    return key > 0 && std::tolower(key) == 'y';
}

// The panel lines of a rule's message about the unit at (x, y).
void ShowMoveMessage(int x, int y, int colour, const char* first, const char* second) {
    CentreViewOnHex(x, y, 1, gViewSide);
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = (uint8_t)colour;
    PrintTextAt(12, 4, "%s", first);
    // The second line is optional: FlattenWire passes null for it.
    if (second != nullptr) PrintTextAt(12, 14, "%s", second);
    RefreshScreen();
    gTextColour = 10;
}

void ExplodeStructure(int x, int y) {
    gFireSound = kExplosionSound;
    AnimateWeaponFire(x, y, x, y, 1, 1500, -1);
    AddSmokeToHex(x, y, 10);
    WaitMessageDelay();
}

// Step 14: a barge carrier puts its barge on the water, a unit with a raft inflates it. Both end
// the call; the boat moves in later calls.
bool LaunchBoat(int unit, int nx, int ny) {
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    const uint32_t f = BlockAt(nx, ny).flags;
    // A bridged water hex is entered like land, so no boat is launched there, and a unit that is
    // retreating or worse launches none.
    if (!(f & HEX_WATER) || (f & kBridges) || u.status >= UNIT_RETREATING) return false;
    if (u.unitClass == kBargeCarrierClass) {
        if (u.boat == 0 || u.men <= 2) return false;
        ClearUndo();
        const int barge = AllocateUnit(u.side); // the slot first: nothing changes when none is free
        // True ends the whole call, here without a launch: with no free slot the unit keeps its
        // boat and its passengers, though the undo is already gone.
        if (barge < 0) return true;
        // Passengers leave the carrier before its passenger link is cleared below; cleared first,
        // the link to them would be lost.
        EjectPassengers(unit, 1, 0, 0, -1);
        u.boat = 0;
        u.passenger = -1;
        CreateUnit(barge, kBargeEntry, u.side, 1);
        UnitRec& b = gUnit[barge];
        LocRec& bloc = gLoc[barge];
        bloc.facing = loc.facing;
        b.hullAngle = (int16_t)DirectionBearing(loc.facing);
        PlaceLoc(barge, nx, ny);
        AlignTurretAfterMove(unit, barge);
        b.isCore = 0;
        SetUnitMapIcon(loc.side, barge);
        SetUnitIcon(barge);
        b.formation = u.formation;
        // A launched boat takes its parent's place in the formation plus 50, so position 3 gives
        // 53.
        b.formPos = (uint8_t)(u.formPos + 50);
        b.status = UNIT_READY;
        b.movesUsed = 3;
        b.passenger = -1;
        return true;
    }
    // The raft: a unit that carries one (boat 1) and is not going onto a road.
    if (u.boat != 1 || (f & kRoads)) return false;
    ClearUndo();
    const int raft = AllocateUnit(u.side);
    if (raft < 0) return true;
    u.boat = 0;
    CreateUnit(raft, kRaftEntry, u.side, 1);
    UnitRec& r = gUnit[raft];
    LocRec& rloc = gLoc[raft];
    PlaceLoc(raft, nx, ny);
    r.isCore = 0;
    rloc.facing = loc.facing;
    r.hullAngle = (int16_t)DirectionBearing(loc.facing);
    AlignTurretAfterMove(unit, raft);
    SetUnitMapIcon(u.side, raft);
    SetUnitIcon(raft);
    rloc.hidden = loc.hidden;
    r.formation = u.formation;
    r.formPos = (uint8_t)(u.formPos + 50);
    r.status = UNIT_READY;
    r.movesUsed = 3;
    r.men = 3;
    // The raft is armed with the first of the unit's four weapons whose weaponClass is 1, and gets
    // 40 HE rounds for it. If none matches, the raft keeps whatever CreateUnit gave it.
    for (int s = 0; s < 4; ++s) {
        const int w = u.weapon[s];
        if (!IsWeaponSlot(w) || gWeapon[w].weaponClass != 1) continue;
        r.weapon[0] = (int16_t)w;
        r.ammo[0][AMMO_HE] = 40;
        break;
    }
    // Boarding comes last, when the raft already has its place on the map and its own state.
    LoadPassenger(raft, unit);
    return true;
}

// Step 15: a boat or barge reaching land puts its passengers ashore. Ends the call.
bool LandBoat(int unit, int cls, int nx, int ny) {
    if (cls != MOVE_BARGE && cls != MOVE_BOAT) return false;
    if (BlockAt(nx, ny).flags & HEX_WATER) return false;
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    const int sx = loc.x, sy = loc.y;
    ClearUndo();
    PlaceLoc(unit, nx, ny);
    // The boat is placed on the land hex before its passengers are put out. Afterwards a barge
    // that is still on the map goes back to the hex it came from, while a boat is left on the
    // shore hex.
    EjectPassengers(unit, 1, 0, 0, -1);
    if (cls == MOVE_BARGE && u.status < UNIT_DESTROYED) {
        if (IsOffMapHex(loc.x, loc.y))
            PlaceLoc(unit, loc.x, loc.y);
        else
            PlaceLoc(unit, sx, sy);
    }
    return true;
}

// Step 21: a vehicle driving into a building brings it down, and may be trapped in the ruins.
void CollapseBuilding(int unit, int nx, int ny, int cost) {
    UnitRec& u = gUnit[unit];
    BlockRec& b = BlockAt(nx, ny);
    BlastHexTerrain(nx, ny, 99);
    // The road layer falls back to the paved layer, so a hex without a paved road keeps -1 there
    // and still counts as off the road when TestBogging looks at it.
    RoadAt(nx, ny) = PavedAt(nx, ny);
    b.flags = (b.flags & ~kBuildings) | HEX_ROUGH;
    InflictHexCasualties(nx, ny, (b.flags & HEX_FIELD) ? 2 : 4);
    ClearUndo();
    int k = cost;
    // The entry cost, already tripled for a reversing vehicle, is the chance in 20 of being
    // trapped. A cost of 6 gives 6 in 20, or 2 in 20 for classes 36 and 37; the floor of 2 applies
    // to cheap hexes, and 20 or more is certain.
    if (u.unitClass == 36 || u.unitClass == 37) k /= 3; // mine-clearing and engineer tanks
    if (k < 2) k = 2;
    // The preference is tested first, so no random number is drawn when breakdowns are off.
    if (gPref[PREF_BREAK] != 0 && RandomBelow(20) < k) {
        // With speed at 0 the TestBogging call that follows in AttemptMoves returns at once, so
        // the vehicle is not immobilised a second time with a second message.
        u.speed = 0;
        u.waterSpeed = 0;
        u.movesUsed = 0;
        u.damage = SaturatingAddU16(u.damage, 1);
        LocRec& loc = gLoc[unit];
        loc.hidden = 0;
        PlaceWreckMarker(unit, kImmobilisedIcon, kImmobilisedIcon, loc.x, loc.y);
        // For a computer side the trapping goes unannounced, without message or explosion. The
        // plain collapse further down is shown whichever side is moving.
        if (!IsComputerSide(gOrdersSide)) {
            char line[40];
            snprintf(line, sizeof line, "%.15s IMMOBILISED ", u.name);
            ShowMoveMessage(nx, ny, 14, line, ">>>> Structure Collapses <<<<<");
            ExplodeStructure(nx, ny);
        }
        return;
    }
    CentreViewOnHex(nx, ny, 1, gViewSide);
    ClearMessagePanel();
    gTextColour = 14;
    PrintTextAt(18, 4, "**** Structure Collapses ****");
    RefreshScreen();
    gTextColour = 10;
    ExplodeStructure(nx, ny);
}

// Step 22: a vehicle crossing wire may flatten strands of it.
void FlattenWire(int unit, int cls, int nx, int ny) {
    UnitRec& u = gUnit[unit];
    // The undo goes before the roll, so even a crossing that flattens nothing cannot be taken
    // back.
    ClearUndo();
    const int d = cls == MOVE_WHEELED_ARMOURED ? 2 : (cls == MOVE_WHEELED_SOFT ? 5 : 1);
    // Example with a carry cost of 40: a tracked vehicle gets 120 / 2 = 60, an armoured wheeled
    // one 120 / 4 = 30 and a soft wheeled one 120 / 10 = 12. The result is then held between 10
    // and 90.
    int k = u.carryCost * 3 / (2 * d); // carry cost x 1.5 / d, truncated
    k = k < 10 ? 10 : (k > 90 ? 90 : k);
    if (RandomBelow(99) >= k) return;
    const int wire =
        FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, nx, ny, WIRE_STRENGTH_BASE + 1, 32767);
    int strands = 1;
    // Two separate draws against the carry cost can each add a strand, so one crossing flattens
    // one to three.
    if (RandomBelow(99) < u.carryCost) ++strands;
    if (RandomBelow(99) < u.carryCost) ++strands;
    CallFireOnHex((int16_t)nx, (int16_t)ny, (int16_t)(4 * strands + 5), u.side);
    if (wire < 0) return; // a wire layer without its obstacle: nothing to flatten
    LocRec& w = gLoc[wire];
    // For a wire obstacle turretFacing holds its strength counted up from 1000. At 1003, losing
    // two strands leaves 1001 and the wire stands; losing three leaves 1000 and it is removed.
    w.turretFacing = (int16_t)(w.turretFacing - strands);
    const bool gone = w.turretFacing < 1001;
    if (gone) {
        // The map layer and the obstacle's location must go together. TestBogging reads the layer
        // straight after this, and a value left at 1 would still count as wire.
        WireAt(nx, ny) = 0;
        w.turretFacing = -1;
        RemoveLoc(wire);
    }
    if (IsComputerSide(gOrdersSide)) return;
    char line[48];
    if (gone)
        snprintf(line, sizeof line, "%.15s FLATTENS THE WIRE", u.name);
    else if (strands == 1)
        snprintf(line, sizeof line, "%.15s FLATTENS 1 STRAND OF WIRE", u.name);
    else
        snprintf(line, sizeof line, "%.15s FLATTENS %d STRAND OF WIRE", u.name, strands);
    ShowMoveMessage(nx, ny, 11, line, nullptr);
    DelayMs(2000);
    WaitMessageDelay();
}

// m x factor, truncated toward zero: the long-double product with the double nearest the factor.
inline int32_t Scale(int32_t m, double factor) {
    // The width of the product matters. Where long double is wider than double, 100 x 0.15 gives
    // 14, because the nearest double lies just below 0.15; a plain double product rounds to 15.
    // Each call truncates, so the order of the factors in TestBogging can change the result too.
    return (int32_t)((long double)m * (long double)factor);
}

// Step 23: a vehicle on soft or broken ground may bog down for the rest of the battle.
void TestBogging(int unit, int cls, int nx, int ny, int reversing) {
    UnitRec& u = gUnit[unit];
    const BlockRec& b = BlockAt(nx, ny);
    const uint32_t f = b.flags;
    const int terId = TerIdAt(nx, ny);
    const bool paddy = terId >= 230 && terId <= 245;
    // hexesMoved already includes the hex just entered, so 3 here means this is the third hex of
    // the move.
    const bool roughSlope = (f & HEX_ROUGH) && (f & HEX_SLOPE) && u.hexesMoved >= 3;
    const bool wired = WireAt(nx, ny) == 1;
    // The raw moveClass is read here, because cls has already turned the over-snow class into
    // tracked.
    const bool snowCapable = u.unitClass == kSnowVehicleClass || u.moveClass == MOVE_ERROR;
    // A speed of 0 covers vehicles immobilised earlier in this same move as well as those that
    // could not drive to begin with.
    if (cls <= 0 || cls == MOVE_AIR || IsClassIn(u.unitClass, {49, 187, 188}) || u.speed == 0) return;
    // A road or bridge in the hex rules out bogging whatever else the hex holds.
    if (RoadAt(nx, ny) != -1 || (f & (kRoads | kBridges)) || u.isVehicle != 1 || gPref[PREF_BREAK] == 0)
        return;
    const uint32_t soft = HEX_SWAMP | HEX_STREAM | HEX_MUD | HEX_TRENCH | HEX_SNOWDRIFTS | HEX_SOFT_SAND |
                          HEX_HEDGEROW | HEX_VOLCANIC_SAND;
    // Water counts only for a vehicle that cannot swim. A hex with none of these features ends the
    // test before any random number is drawn.
    if (!(f & soft) && !wired && !((f & HEX_WATER) && u.waterSpeed == 0) && !paddy && !roughSlope) return;

    const int size = u.size, moved = u.hexesMoved;
    // The risk is kept in hundredths so that the factors below lose little to truncation. Size 10
    // after 3 hexes gives 4400 for soft wheels, 2800 for armoured wheels and 2000 for other
    // vehicles.
    int32_t m;
    if (cls == MOVE_WHEELED_SOFT)
        m = (size + 3 * moved + 25) * 100;
    else if (cls == MOVE_WHEELED_ARMOURED)
        m = (size + 2 * moved + 12) * 100;
    else
        m = (size + moved + 7) * 100;
    const int experience = u.experience;
    // The experience check. Failing it raises the risk by half, and the cap of 90 leaves even the
    // best crew able to fail. Passing it earns a second draw that halves the risk: experience 70
    // gives a 7 in 100 chance, and the least is 5 in 100.
    if (RandomBelow(100) > (experience < 90 ? experience : 90)) {
        m = Scale(m, 1.5);
    } else {
        const int steady = experience / 10 < 5 ? 5 : experience / 10;
        if (RandomBelow(100) < steady) m /= 2;
    }
    if (u.status == UNIT_PINNED) m = Scale(m, 1.2);
    if (u.status == UNIT_ROUTED) m = Scale(m, 1.75);
    auto byClass = [cls](double two, double one, double other) {
        return cls == MOVE_WHEELED_ARMOURED ? two : (cls == MOVE_WHEELED_SOFT ? one : other);
    };
    // The first matching ground in this chain sets the main factor and the later branches are
    // skipped, so a hex with both snowdrifts and mud is judged as snowdrifts. Swamp and paddy have
    // no branch and keep the basic risk.
    if (f & (HEX_SNOWDRIFTS | HEX_SOFT_SAND)) {
        m = Scale(m, byClass(0.35, 0.55, 0.2));
        if (snowCapable) m = 0;
    } else if (f & (HEX_MUD | HEX_TRENCH)) {
        m = Scale(m, snowCapable ? 0.5 : byClass(1.4, 1.55, 1.3));
        // Mud is applied on top of the factor it shares with trenches. A tracked vehicle at 2000
        // goes to 2600 and then to 3458, while an over-snow one drops to 1000 and then to 500.
        if (f & HEX_MUD) m = Scale(m, snowCapable ? 0.5 : 1.33);
        if ((f & HEX_TRENCH) && (f & HEX_HOLE)) m = Scale(m, 0.75);
        // The move has been counted already, so this halves the risk for a first hex.
        if (moved < 2) m = Scale(m, 0.5);
    } else if (f & HEX_VOLCANIC_SAND) {
        if (cls == MOVE_WHEELED_ARMOURED)
            m = Scale(m, 1.1);
        else if (cls == MOVE_WHEELED_SOFT)
            m = Scale(m, 1.4);
        else
            m = Scale(m, snowCapable ? 0.5 : 0.8);
    } else if (f & HEX_HEDGEROW) {
        m = Scale(m, byClass(1.45, 1.75, 1.25));
        if (f & HEX_HOLE) m = Scale(m, 0.5);
    } else if (roughSlope) {
        m = Scale(m, byClass(1.0, 1.25, 0.75));
    }
    // Height -1 is treated as shallow: a stream there keeps 3 per cent of the risk and water 18
    // per cent, cut to about a third again for snow-capable vehicles.
    if ((f & HEX_STREAM) && b.height == -1) {
        m = Scale(m, 0.03);
        if (snowCapable) m = Scale(m, 0.333);
    }
    if ((f & HEX_WATER) && b.height == -1) {
        m = Scale(m, 0.18);
        if (snowCapable) m = Scale(m, 0.333);
    }
    if ((f & HEX_SWAMP) && snowCapable) m = Scale(m, 0.333);
    const bool computerMoving = IsComputerSide(gOrdersSide);
    if (computerMoving && u.status == UNIT_READY) m = Scale(m, 0.15);
    if (wired)
        m += (cls == MOVE_WHEELED_ARMOURED ? 5 : (cls == MOVE_WHEELED_SOFT ? 10 : 3)) +
             (u.unitClass == 24 ? 3 : 0);
    if (reversing) m = Scale(m, 1.5);

    // With the default divisor of 60 a risk of 2000 becomes 33. A divisor of zero or less is
    // replaced by 1 to avoid a bad division, and the floor of 2 applies even when the factors
    // brought the risk down to 0.
    int k = m / (gBogDivisor > 0 ? gBogDivisor : 1);
    k = k < 2 ? 2 : (k > 90 ? 90 : k);
    int roll = RollDie(100);
    // The extra draw is made only when a computer vehicle would have bogged. In 80 of 100 cases
    // the roll becomes 99 and it drives on; otherwise it still bogs only if the first roll was
    // below 2.
    if (roll < k && computerMoving) {
        if (RandomBelow(100) < 80) roll = 99; // the computer's reprieve
        k = 2;
    }
    if (paddy && u.waterSpeed > 0 && k > 10) k = 10;
    if (gScenario.climate == 2 && gScenario.zone != 3 && gScenario.month < 3) {
        // Frozen ground: streams and thick ice bear a vehicle, swamps mostly do.
        if ((f & HEX_STREAM) || terId == 431)
            roll = 200;
        else if ((f & HEX_SWAMP) && roll < 199)
            roll = Scale(roll, 0.3);
    }
    // Set last so that it overrides everything before it: a roll of k + 3 can never be below k, so
    // a hovercraft does not bog. The 200 given above works the same way, as k is at most 90.
    if (u.unitClass == kHovercraftClass) roll = k + 3;
    if (roll >= k) return;

    ClearUndo();
    // Both speeds go, since MoveUnitOneHex may take its allowance from either. With an allowance
    // of 0 a later call ends before it tries a hex.
    u.speed = 0;
    u.waterSpeed = 0;
    u.movesUsed = 0;
    if (IsComputerSide(gOrdersSide)) return;
    // The first match names the cause, so a swamp hex with wire reports the swamp. The conditions
    // that let a vehicle reach this point are each covered by a branch, so the text is set by the
    // end of the chain.
    const char* why = nullptr;
    if (f & HEX_SWAMP)
        why = ">>> Stuck in swamp <<<";
    else if (f & HEX_STREAM)
        why = ">>> Stuck in river <<<";
    else if (f & HEX_MUD)
        why = ">>> Stuck in the mud <<<";
    else if (f & HEX_TRENCH)
        why = ">>> Stuck in ditch <<<";
    else if (f & HEX_SNOWDRIFTS)
        why = ">>> Stuck in snowdrift <<<";
    else if (f & HEX_SOFT_SAND)
        why = ">>> Stuck in soft sand <<<";
    else if (f & HEX_HEDGEROW)
        why = ">>> Stuck in hedgerow <<<";
    else if (f & HEX_WATER)
        why = ">>> Bogged down in shallow water <<<";
    else if (f & HEX_VOLCANIC_SAND)
        why = ">>> Stuck in volcanic sand <<<";
    else if (paddy)
        why = ">>> Stuck in Paddy Field <<<";
    else if (wired)
        why = ">>> Tangled in Barbed Wire <<<";
    else if (f & HEX_ROUGH)
        why = ">>> Disabled on rough slope <<<";
    char line[40];
    snprintf(line, sizeof line, "%.15s IMMOBILISED ", u.name);
    ShowMoveMessage(nx, ny, 14, line, why);
    DelayMs(2000);
    WaitMessageDelay();
}

// Step 25: a column on the move raises dust from the hex it leaves.
void RaiseDust(int unit, int cls, int sx, int sy) {
    const UnitRec& u = gUnit[unit];
    const bool hover = u.unitClass == kHovercraftClass;
    const int visibility = gScenario.visibility, zone = gScenario.zone, month = gScenario.month;
    // A hovercraft raises dust from its first hex, other vehicles only from the fourth.
    if (cls <= 0 || !(u.hexesMoved > 3 || hover) || u.isAir) return;
    if (!(visibility > 75 || (hover && zone == 0))) return;
    const uint32_t f = BlockAt(sx, sy).flags;
    if (f & (HEX_STREAM | HEX_WATER | HEX_SWAMP)) return;
    const bool road = (f & HEX_SECONDARY_ROAD) != 0;
    int dust = 0;
    if (zone == 0) {
        // Zone 0 gives 20 to 34: the base of 20, 10 more on a secondary road and 4 more when
        // visibility is above 90. Paved roads add nothing.
        dust = 20 + (road ? 10 : 0) + (visibility > 90 ? 4 : 0);
    } else if (zone == 2 && month >= 6 && month <= 8 && visibility > 80) {
        dust = 16 + (road ? 9 : 0) + (visibility > 90 ? 4 : 0);
    } else if (zone == 2 && (month == 4 || month == 5 || month == 9 || month == 10) && visibility > 90 &&
               road) {
        dust = 16;
    } else if (zone == 3 && visibility > 90 && road) {
        dust = 16;
    }
    // Without dust the undo stays available; once a cloud is placed it is withdrawn.
    if (dust == 0) return;
    AddSmokeToHex(sx, sy, dust);
    CallFireOnHex((int16_t)sx, (int16_t)sy, (int16_t)(u.hexesMoved + 5), u.side);
    ClearUndo();
}

// Steps 9 to 28 after the preparation; the unit is valid and on the map.
int AttemptMoves(int goalX, int goalY, int unit, int allowance, int n, int respot, int reversing) {
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    const int cls = MovementClass(u);
    const int sx = loc.x, sy = loc.y;
    const int firstDir = DirectionTowards(sx, sy, goalX, goalY);
    int dir = firstDir, alternative = firstDir;
    // Each pass steps from the start hex again, so a refused direction leaves the unit where it
    // was. The attempt number n picks both the direction and the highest cost accepted.
    for (;;) {
        // 9, 10
        if (dir < 0 || dir > 5 || allowance == 0 || u.status > UNIT_ROUTED) return 0;
        int nx = sx, ny = sy;
        StepHex(dir, 1, nx, ny);
        const uint32_t nf = BlockAt(nx, ny).flags;
        // 11: a human player facing the computer is asked before a vehicle enters a building
        // or, late in its move, a rough slope.
        if ((gComputerSide == 0 || gComputerSide == 1) && !IsComputerSide(u.side) &&
            PassesVehicleTest(cls, u.unitClass)) {
            if (RoadAt(nx, ny) == -1 && (nf & kBuildings)) {
                if (!AskYesNo("Enter this building hex [Y/N]?) \n")) return 0;
            } else if ((nf & HEX_ROUGH) && (nf & HEX_SLOPE) && u.hexesMoved >= 3) {
                if (!AskYesNo("Enter this rough + slope hex [Y/N]?) \n")) return 0;
            }
        }
        // 12, 13
        int c = HexEntryCost(nx, ny, unit, 1);
        // Tripling stops at IMPASSABLE_COST, so an impassable hex keeps that value and does not
        // grow past it.
        if (reversing) c = c * 3 > IMPASSABLE_COST ? IMPASSABLE_COST : c * 3;
        if (UnitsInHexAt(nx, ny) > 0) {
            const int other = UnitAtHex(nx, ny);
            // Bumping into a unit reveals it to the mover, even if the hex is refused afterwards.
            if (IsUnitSlot(other)) LosAt(unit, other) = 1;
        }
        // 14, 15
        if (LaunchBoat(unit, nx, ny)) return 0;
        if (LandBoat(unit, cls, nx, ny)) return 0;
        // 16: acceptance, or on to the detour schedule.
        if (allowance <= u.movesUsed) return 0;
        const bool isGoal = nx == goalX && ny == goalY;
        bool refused = ny == 0 || ny == gMaxY - 1;
        if (!refused && cls > 0 && DragonAt(nx, ny) == 1 && !u.isAir) refused = true;
        // retreatDir holds the direction of the last forward move, so a unit does not double back:
        // after moving in direction 1 it refuses 4, unless that hex is the goal itself.
        if (!refused && (dir == u.retreatDir + 3 || dir == u.retreatDir - 3) && !isGoal) refused = true;
        // The goal hex is exempt from these limits. For other hexes, attempts 0 to 2 accept a cost
        // of 1, attempts 3 to 5 up to 3, and later ones up to 9.
        if (!refused && !isGoal && ((c > 1 && n < 3) || (c > 3 && n < 6) || c > 9)) refused = true;
        // A unit that has spent nothing may enter one hex it cannot afford, as long as the cost is
        // below 80. With an allowance of 4 and a cost of 6 it moves, and its 6 spent points then
        // stop the next call. Too high a cost ends the call here and does not start a detour.
        if (!refused && c + u.movesUsed > allowance) {
            if (u.movesUsed > 0 || c >= 80) return 0;
        }
        if (refused) {
            // 28: the detour schedule.
            ++n;
            if (n == 1 || n == 4 || n == 7) {
                // One draw per round picks which side is tried first. The other side is kept in
                // alternative for the next attempt, so both neighbours of the straight line get a
                // turn.
                if (RandomBelow(2) == 0) {
                    dir = WrapDirection(firstDir + 1);
                    alternative = WrapDirection(firstDir - 1);
                } else {
                    dir = WrapDirection(firstDir - 1);
                    alternative = WrapDirection(firstDir + 1);
                }
            } else if (n == 2 || n == 5 || n == 8) {
                dir = alternative;
            } else if (n == 3 || n == 6) {
                dir = firstDir;
            } else {
                return 0;
            }
            if ((cls == MOVE_BARGE || cls == MOVE_BOAT || cls == MOVE_AMPHIBIOUS) && n > 5) {
                goalX = nx;
                goalY = ny;
            }
            continue;
        }
        // 17: leaving the start hex through a minefield or wire.
        bool stopped = false;
        // Mines and wire act before the unit is placed, so one that loses its speed or its men
        // here stays on the start hex, pays no points and still returns 1.
        if (MineAt(sx, sy) == 1 && cls != MOVE_AIR) {
            TriggerMinefield(sx, sy, unit);
            stopped = u.speed == 0 || u.men == 0;
        }
        // Wire on either the hex being left or the one being entered hurts foot units, once per
        // move.
        if (!stopped && (WireAt(sx, sy) == 1 || WireAt(nx, ny) == 1) && cls == MOVE_FOOT) {
            InflictWireCasualties(12, unit);
            stopped = u.speed == 0 || u.men == 0;
        }
        if (!stopped) {
            // 18, 19
            if (!reversing) {
                loc.facing = (int16_t)dir;
                u.hullAngle = (int16_t)DirectionBearing(dir);
                AlignTurretAfterMove(unit, unit);
            }
            // The pause also drags the cursor along, so it is kept for moves the player may see:
            // those of a human side, or of a computer unit that is not hidden.
            if (PreferenceInEffect(PREF_ANIMATION) == 1 && (!IsComputerSide(gOrdersSide) || loc.hidden == 0))
                PlaceUnitAndPause(unit, nx, ny);
            else
                PlaceLoc(unit, nx, ny);
            // 20: entering the hex.
            bool disabled = false;
            if (cls != MOVE_AIR && TriggerDemolitionOnEntry(nx, ny, unit) && (u.speed == 0 || u.men == 0))
                PlaceLoc(LOC_WRECK_BASE + unit, nx, ny);
            if (MineAt(nx, ny) == 1 && cls != MOVE_AIR) {
                TriggerMinefield(nx, ny, unit);
                if (u.speed == 0 || u.men == 0) {
                    // Each unit has its own wreck location at the same offset from LOC_WRECK_BASE,
                    // so the marker's slot follows from the unit number.
                    PlaceLoc(LOC_WRECK_BASE + unit, nx, ny);
                    disabled = true;
                }
            }
            if (!disabled && DragonAt(nx, ny) == 1) c += 1;
            // The counters are bytes; a plain addition could wrap a large cost round to a small
            // number and hand the unit fresh movement.
            u.movesUsed = SaturatingAddU8(u.movesUsed, c);
            u.hexesMoved = SaturatingAddU8(u.hexesMoved, 1);
            // This is what the doubling-back test reads on the next call. Reversing does not set
            // it, as the vehicle has not turned.
            if (!reversing) u.retreatDir = (uint8_t)dir;
            // 21 to 23
            if (PassesVehicleTest(cls, u.unitClass) && RoadAt(nx, ny) == -1 &&
                (BlockAt(nx, ny).flags & kBuildings))
                CollapseBuilding(unit, nx, ny, c);
            if (WireAt(nx, ny) == 1 && u.isVehicle && !u.isAir) FlattenWire(unit, cls, nx, ny);
            // Must follow the two steps above: a collapse can add rough ground or take the speed
            // away, and flattening can remove the wire.
            TestBogging(unit, cls, nx, ny, reversing);
            // 24: objectives change hands.
            if (u.status < UNIT_RETREATING && cls != MOVE_AIR && IsSide(loc.side)) {
                for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
                    // The unit's present location is compared, not the hex it was aimed at, and an
                    // objective its side already holds is skipped.
                    if (gScenario.vhX[i] != loc.x || gScenario.vhY[i] != loc.y ||
                        gScenario.vhOwner[i] == loc.side)
                        continue;
                    ClearUndo();
                    gScenario.vhOwner[i] = (uint8_t)loc.side;
                    ShowObjectiveFlag(i);
                    CallFireOnHex((int16_t)sx, (int16_t)sy, 66, loc.side);
                }
            }
            // 25, 26
            RaiseDust(unit, cls, sx, sy);
            if (respot == 1) UpdateSpotting(unit, 1, 0);
        }
        // 27: the tail. A unit stopped before it moved is dug in only where it stands.
        u.dugIn = 0;
        // The store check guards the map lookup behind it, since the unit's location may no longer
        // be a hex on the map.
        if (IsStoreHex(loc.x, loc.y) && (BlockAt(loc.x, loc.y).flags & HEX_TRENCH) && cls != MOVE_AIR &&
            !(u.airState >= 1 && u.airState <= 3))
            u.dugIn = 1;
        return 1;
    }
}

} // namespace

// Returns 1 when a hex was accepted and 0 otherwise. detourStage 0, 1 or 2 starts the schedule at
// attempt 0, 3 or 6, so a higher stage accepts dearer hexes at once and has fewer attempts left.
// overrideHold lets a halted computer unit move; respot asks for a spotting update after the move.
int MoveUnitOneHex(int goalX, int goalY, int unit, int detourStage, int respot, int overrideHold,
                   int reversing) {
    // A slot is checked before anything of it is read.
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return 0;
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    // 1, 2
    if (!IsComputerSide(u.side)) overrideHold = 1;
    if (u.halted == 1 && overrideHold == 0) return 0;
    // Orders are dropped before it is known whether the unit can move, so even a refused move
    // cancels them. Area fire orders go regardless of stabiliser, other targets only when it is 0.
    // The listed classes keep their orders.
    if (!IsClassIn(u.unitClass, {44, 214, 215, 223})) {
        if (u.target == ORDER_BOMBARD || u.target == ORDER_SMOKE || u.target == ORDER_CLUSTER) {
            u.targetX = 0;
            u.targetY = 0;
            u.spotter = 0;
            u.shotsAtTarget = 0;
            u.target = ORDER_NONE;
        } else if (u.stabiliser == 0) {
            u.target = ORDER_NONE;
        }
    }
    // 3 to 5
    if (IsOffMapHex(loc.x, loc.y)) return 0;
    if (gScenario.turn > 0) FireMissionAt(unit).active = 0;
    CountUnitsPerHex(loc.side);
    // 6: the allowance, from the water speed for a unit afloat.
    const int cls = MovementClass(u);
    const BlockRec& start = BlockAt(loc.x, loc.y);
    const bool wet = (start.flags & (HEX_WATER | HEX_SWAMP)) != 0;
    const bool openWater = TerIdAt(loc.x, loc.y) == 40;
    int allowance = u.speed;
    // Land speed applies unless the unit stands in open water, or in water or swamp with no speed
    // of its own. Even then a unit that is not a boat uses its water speed only without a bridge
    // and below height -1.
    if (cls != MOVE_AIR && ((wet && u.speed == 0) || openWater)) {
        if (cls == MOVE_BARGE || cls == MOVE_BOAT)
            allowance = u.waterSpeed;
        else if (start.flags & kBridges)
            allowance = u.speed;
        else if (start.height >= -1)
            allowance = u.speed;
        else
            allowance = u.waterSpeed;
    }
    if (u.unitClass == kHovercraftClass && (wet || openWater)) allowance = u.speed;
    // 7, 8
    int n = 3 * detourStage;
    // Suppressed foot units go back to the first attempt and its limit of 1, whatever stage the
    // caller asked for.
    if (cls == MOVE_FOOT && u.suppression > 0) n = 0;
    int result = 0;
    if (!(cls == MOVE_FOOT && u.status == UNIT_PINNED))
        result = AttemptMoves(goalX, goalY, unit, allowance, n, respot, reversing);
    CheckArenaGuards();
    return result;
}

// Unlike the capture during a move, this tests neither status nor aircraft and leaves the undo
// alone, so the caller has to decide whether the unit may take the hex.
void CaptureObjectivesAtUnit(int unit) {
    if (!IsUnitSlot(unit)) return;
    const LocRec& loc = gLoc[unit];
    const int side = gUnit[unit].side;
    if (!IsSide(side)) return;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (gScenario.vhX[i] != loc.x || gScenario.vhY[i] != loc.y || gScenario.vhOwner[i] == side) continue;
        gScenario.vhOwner[i] = (uint8_t)side;
        ShowObjectiveFlag(i);
    }
}

void ShowObjectiveFlag(int i) {
    if (i < 0 || i >= MAX_VICTORY_HEXES) return;
    const int owner = gScenario.vhOwner[i];
    const int x = gScenario.vhX[i], y = gScenario.vhY[i];
    if (!IsSide(owner) || x >= gMaxX || y >= gMaxY) return; // no flag for a hex nobody holds or off the map
    // When both sides field the same nation, side 1 uses emblem nation 100 so that the two flags
    // can be told apart.
    const int nation =
        owner == 1 && gScenario.nation[0] == gScenario.nation[1] ? 100 : gScenario.nation[owner];
    LocRec& flag = gLoc[LOC_FLAG_BASE + i];
    flag.icon = (int16_t)(GetNationEmblemFrame(nation, 3) + 9500);
    flag.icon2 = -1;
    flag.side = 2;
    flag.facing = 5;
    flag.turretFacing = 0;
    flag.hidden = 0;
    // Each objective has its own flag location, so a change of owner updates the existing flag and
    // adds no second one. The cursor moves to the flag as well.
    PlaceLoc(LOC_FLAG_BASE + i, x, y);
    gCursorX = (int16_t)x;
    gCursorY = (int16_t)y;
    KeepCursorInView();
}

void AlignTurretAfterMove(int referenceUnit, int unit) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(referenceUnit)) return;
    UnitRec& u = gUnit[unit];
    LocRec& loc = gLoc[unit];
    // The turret is turned only for computer units; a human side's turret stays as it was, and so
    // does a unit whose icon2 is -1.
    if (!IsComputerSide(u.side) || loc.icon2 == -1) return;
    // A stabilised unit with a unit as target keeps its turret on that target from the new hex.
    // Order codes in target fail the slot test and fall through to the reference unit's facing,
    // which for a fresh boat is that of the unit that launched it.
    if (u.stabiliser > 0 && IsUnitSlot(u.target)) {
        const LocRec& t = gLoc[u.target];
        loc.turretFacing = (int16_t)HexDirection(nullptr, loc.x, loc.y, t.x, t.y);
        u.turretAngle = (int16_t)HexBearing(loc.x, loc.y, t.x, t.y);
        return;
    }
    loc.turretFacing = gLoc[referenceUnit].facing;
    u.turretAngle = (int16_t)DirectionBearing(gLoc[referenceUnit].facing);
}
