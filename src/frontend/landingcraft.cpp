// Landing craft for an amphibious assault. The craft come from the last fitting entry of each
// kind in the side's order of battle at the battle date: small craft (heavy amphibians or
// barges, sometimes hovercraft) for foot units, large ones (big barges, sometimes big
// hovercraft) for vehicles and for foot units beyond the twentieth.
#include "frontend/landingcraft.h"
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "data/oobcells.h"
#include "data/unitcreation.h"
#include "rules/movement/transport.h"
#include "ui/keywait.h"
#include "data/battlestate.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Gives an assaulting side craft for its land units and loads them. BuyLandingCraft marks the
// units that need a craft, ChooseCraftKinds picks one small and one large entry, and BuyCraftFor
// creates a craft for a marked unit and fills it from the same formation. A unit loses its mark
// once it is dealt with, and this shared mark array drives the later steps. Units still marked at
// the end are offered the room left in craft of other formations.
constexpr int kHeavyAmphibClass = 34;
constexpr int kLandingBargeClass = 41;
constexpr int kHovercraftClass = 239;
constexpr int kSmallCraftLimit = 21; // the 21st small craft asked for is a large one
constexpr int kNoEntry = -1;

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

// Entry numbers of the two craft to buy; kNoEntry means that the nation has none in service.
struct CraftKinds {
    int small = kNoEntry;
    int large = kNoEntry;
};

// The last entry in service at the battle date that fits the test, -1 when none does.
template <typename Fits> int LastFittingEntry(Fits fits) {
    int found = kNoEntry;
    for (int e = 0; e < OOB_ENTRIES; ++e) {
        // Entries with selection code 3 are passed over whatever their dates.
        if (EntrySelectionCode(e) == 3) continue;
        if (!IsDateInWindow(EntryFirstMonth(e), EntryFirstYear(e), EntryLastMonth(e), EntryLastYear(e)))
            continue;
        const int capacity = gOobFile[OOB_UNIT_CARRY_CAPACITY + e];
        if (fits(EntryClass(e), capacity, gOobFile[OOB_UNIT_WATER_SPEED + e])) found = e;
    }
    return found;
}

// The order of battle must be loaded first, because the searches read the loaded file; if loading
// fails, both kinds stay kNoEntry.
CraftKinds ChooseCraftKinds(int nation) {
    CraftKinds kinds;
    if (LoadOobFile(nation) == nullptr) return kinds;
    const int amphib = LastFittingEntry(
        [](int c, int capacity, int water) { return c == kHeavyAmphibClass && capacity > 12 && water > 3; });
    const int barge =
        LastFittingEntry([](int c, int capacity, int) { return c == kLandingBargeClass && capacity > 12; });
    const int hover = LastFittingEntry(
        [](int c, int capacity, int) { return c == kHovercraftClass && capacity >= 13 && capacity <= 40; });
    // The small barge test has no upper limit, so a barge carrying more than 247 can be the choice
    // for both kinds.
    const int bigBarge =
        LastFittingEntry([](int c, int capacity, int) { return c == kLandingBargeClass && capacity > 247; });
    const int bigHover =
        LastFittingEntry([](int c, int capacity, int) { return c == kHovercraftClass && capacity > 247; });
    kinds.small = amphib != kNoEntry ? amphib : barge;
    // The random number is drawn just when a hovercraft exists, so the number of draws depends on
    // the nation and date. A draw above 60 replaces the amphibian or barge, or fills the gap if
    // there was neither.
    if (hover != kNoEntry && RandomBelow(99) > 60) kinds.small = hover;
    kinds.large = bigBarge;
    if (bigHover != kNoEntry && RandomBelow(99) > 60) kinds.large = bigHover;
    return kinds;
}

// Units already carried, off-map kinds, air units and those with a water speed above 3 need no
// craft, nor do the classes listed.
bool NeedsCraft(const UnitRec& unit, int side) {
    return unit.inUse && unit.side == side && unit.carrier == -1 && unit.status < UNIT_ABANDONED &&
           unit.isOffMapKind == 0 && unit.waterSpeed <= 3 && gClassMobility[unit.unitClass] != MOVE_AIR &&
           !InList(unit.unitClass,
                   {44, 43, 46, 35, 239, 41, 42, 50, 53, 204, 205, 33, 34, 203, 222, 221, 197, 198, 199});
}

// Map edge 1 gives direction 3 and other edges 0. The same direction is written as a hex facing
// and as a bearing, so that both forms agree for hull and turret.
void FaceOwnEdge(int u, int side) {
    const int direction = 3 * (gScenario.mapEdge[side] == 1 ? 1 : 0);
    gLoc[u].facing = gLoc[u].turretFacing = static_cast<int16_t>(direction);
    gUnit[u].hullAngle = gUnit[u].turretAngle = static_cast<int16_t>(DirectionBearing(direction));
    SetUnitMapIcon(side, u);
    SetUnitIcon(u);
}

// Units now aboard, and APCs that swim, need no craft.
void UnmarkMounted(bool (&marked)[MAX_UNITS]) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        if (!marked[u]) continue;
        const UnitRec& unit = gUnit[u];
        if (unit.carrier != -1 || (gClassCategory[unit.unitClass] == CAT_CARRIER && unit.waterSpeed > 0))
            marked[u] = false;
    }
}

// Loads later marked units of the formation (none that swim) until a load fails.
void FillCraft(int craft, int from, bool large, bool (&marked)[MAX_UNITS]) {
    const int count = UnitLoopCount();
    const int formation = gUnit[craft].formation;
    for (int v = from + 1; v < count; ++v) {
        if (!marked[v] || gUnit[v].formation != formation) continue;
        if (gClassMobility[gUnit[v].unitClass] == MOVE_AMPHIBIOUS) continue;
        if (!large && gUnit[v].hasCrew) continue;
        if (LoadPassenger(craft, v) < 0) return;
        marked[v] = false;
    }
}

// Buys and fills one craft of the entry for unit u; false when no slot is free.
bool BuyCraftFor(int side, int u, int entry, bool large, bool (&marked)[MAX_UNITS], bool& bought) {
    const int slot = AllocateUnit(side);
    if (slot < 0) return false;
    if (entry == kNoEntry) return true;
    CreateUnit(slot, entry, side, 1);
    if (!gUnit[slot].inUse) return true;
    UnitRec& craft = gUnit[slot];
    craft.isCore = 0;
    craft.formation = gUnit[u].formation;
    // The position is held to a byte: 100 becomes 160, but 200 becomes 255 and not 260.
    craft.formPos = static_cast<uint8_t>(std::min(255, gUnit[u].formPos + 60));
    // The mark goes whatever the loading returns, so each craft bought leaves fewer marked units
    // and the caller's passes come to an end.
    marked[u] = false;
    LoadPassenger(slot, u);
    FillCraft(slot, u, large, marked);
    bought = true;
    return true;
}

bool AskToBuy(int side) {
    PaneRec* line = PaneAt(PANE_HELP_LINE);
    if (line != nullptr) FillPane(line, 0);
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_HELP_LINE;
    PrintTextAt(8, 4, "Buy Landing Craft for %s (Y/N)?", NationName(gScenario.nation[side]));
    gCurrentPane = keptPane;
    RefreshScreen();
    // An earlier key is cleared so that it cannot answer the question. Just N refuses; other keys
    // count as yes.
    gKey = 0;
    WaitForKeyOrClick();
    const bool no = std::tolower(gKey & 0xFF) == 'n';
    gKey = 0;
    ClearClicks();
    return !no;
}

} // namespace

void BuyLandingCraft(int side) {
    if (!IsSide(side) || gScenario.mission[side] != MISSION_ASSAULT || gBeach == 0) return;
    if (gInEditor == 1 && !AskToBuy(side)) return;
    // Mounting comes before marking, because a unit with a carrier of its own needs no craft.
    MountUpInfantry(side, 0, 0);
    bool marked[MAX_UNITS] = {};
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        UnitRec& unit = gUnit[u];
        if (NeedsCraft(unit, side)) {
            marked[u] = true;
            unit.offMapNow = 0;
            unit.status = UNIT_READY;
        }
        if (unit.inUse && unit.side == side && unit.status < UNIT_ABANDONED) FaceOwnEdge(u, side);
    }
    MountUpInfantry(side, 0, 0);
    UnmarkMounted(marked);

    const CraftKinds kinds = ChooseCraftKinds(gScenario.nation[side]);
    int smallAsked = 0;
    // Passes are repeated while the last one bought something and slots remain. The unit count is
    // read afresh, since new craft take slots too.
    for (bool bought = true, slotsLeft = true; bought && slotsLeft;) {
        bought = false;
        for (int u = 0; u < UnitLoopCount() && slotsLeft; ++u) {
            if (!marked[u]) continue;
            bool large = gUnit[u].hasCrew != 0;
            // The counter runs on through all passes: the first 20 requests by units without a
            // crew ask for a small craft, and from the 21st on for a large one.
            if (!large) large = ++smallAsked >= kSmallCraftLimit;
            slotsLeft = BuyCraftFor(side, u, large ? kinds.large : kinds.small, large, marked, bought);
        }
    }

    MountUpInfantry(side, 0, 0);
    UnmarkMounted(marked);
    // Leftover units are now taken into craft of the side regardless of formation, if they stand
    // in a later slot than the craft. Units with a crew go into barges alone, and a failed load
    // ends the search for that craft.
    for (int craft = 0; craft < UnitLoopCount(); ++craft) {
        const UnitRec& c = gUnit[craft];
        if (!c.inUse || c.side != side || c.status >= UNIT_ABANDONED ||
            !InList(c.unitClass, {33, 34, 41, 239}))
            continue;
        for (int v = craft + 1; v < UnitLoopCount(); ++v) {
            if (!marked[v] || gClassMobility[gUnit[v].unitClass] == MOVE_AMPHIBIOUS) continue;
            if (c.unitClass != kLandingBargeClass && gUnit[v].hasCrew) continue;
            if (LoadPassenger(craft, v) < 0) break;
            marked[v] = false;
        }
    }
}
