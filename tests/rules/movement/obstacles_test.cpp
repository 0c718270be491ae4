// Minefields, wire and demolition charges met on the move, on scripted dice: who a minefield
// strikes and how, when a field is spent, engineers detecting fields, wire casualties and the
// chance of a demolition going off.
#include <string>

#include "data/recorder.h"
#include "view/fireanimation.h"
#include "rules/fire/casualties.h"
#include "rules/movement/obstacles.h"
#include "rules/movement/transport.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

class Obstacles : public UnitTableTest {};

// PlaceMinefield is expected to use the first obstacle slot of empty tables, so the tests read the
// field's object straight from here. Its strength is held in turretFacing.
constexpr int kField = LOC_OBSTACLE_BASE;

// One unit entering one minefield. The defaults are a full infantry squad of 8 and an unknown
// field of strength 3, and the second half holds what must be true afterwards.
struct MineCase {
    const char* what;
    int unitClass = rules_test::kInfantryClass;
    int survivability = 0;
    int strength = 3;
    bool known = false;
    int hexesMoved = 0;
    int movesUsed = 0;
    // The random values in the order in which they are drawn. A rule that draws one more, one
    // fewer or in another order makes the values after that point mean something else.
    std::vector<int32_t> dice;
    // Expected afterwards.
    int strengthAfter = 3; // -1: the field is spent and gone
    int knownAfter = 0;
    // For a destroyed unit this is the crew it had at the time. The check turns it into 0 left.
    int men = 8;
    int speed = -1; // -1: not checked
    int destroyed = 0;
    int movesAfter = -1; // -1: not checked
    const char* printed = nullptr;
};

// The first value decides on a hit, the second whether the field is spent, and the rest the
// damage. An escape therefore ends the script early.
TEST_F(Obstacles, AMinefieldStrikesByWhatEntersIt) {
    // At strength 3 infantry is hit on a 3 and escapes on a 4, but after moving through an unknown
    // field it is hit even on a 13. The field is spent on a 2, 3 or 4 and survives a 1. A known
    // field of strength 100 still hits on no more than 30. For vehicles the third value grades the
    // damage: a 2 immobilises a tank and a 3 destroys it, while a mine-resistant one holds out up
    // to 7.
    const MineCase cases[] = {
        {.what = "infantry: hit, spent on a 2",
         .dice = {3, 2, 1, 299},
         .strengthAfter = -1,
         .men = 6,
         .movesAfter = 99,
         .printed = " 2 CASUALTIES in MINEFIELD"},
        {.what = "infantry: hit, spent on a 3",
         .dice = {3, 3, 1, 299},
         .strengthAfter = -1,
         .men = 6,
         .printed = " 2 CASUALTIES in MINEFIELD"},
        {.what = "infantry: hit, spent on a 4",
         .dice = {3, 4, 0, 299, 99},
         .strengthAfter = -1,
         .men = 7,
         .printed = " 1 CASUALTY in MINEFIELD"},
        {.what = "infantry: hit, not spent on a 1",
         .dice = {3, 1, 1, 299},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 6},
        {.what = "infantry escapes", .dice = {4}},
        {.what = "men of a unit that has moved count in an unknown field",
         .hexesMoved = 2,
         .dice = {13, 0, 0, 299, 99},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 7},
        {.what = "an engineer escaping an unknown field detects it",
         .unitClass = rules_test::kEngineerClass,
         .dice = {2},
         .knownAfter = 1,
         .movesAfter = 4,
         .printed = "detects MINEFIELD"},
        {.what = "an engineer escaping a known field does no more",
         .unitClass = rules_test::kEngineerClass,
         .known = true,
         .dice = {2},
         .knownAfter = 1,
         .movesAfter = 0},
        {.what = "a known field above 30 hits on 30",
         .unitClass = rules_test::kTankClass,
         .strength = 100,
         .known = true,
         .movesUsed = 3,
         .dice = {30, 0, 2, 299},
         .strengthAfter = 99,
         .knownAfter = 1,
         .men = 4,
         .speed = 0,
         .printed = "IMMOBILISED by MINE"},
        {.what = "a known field above 30 misses on 31",
         .unitClass = rules_test::kTankClass,
         .strength = 100,
         .known = true,
         .movesUsed = 3,
         .dice = {31},
         .strengthAfter = 100,
         .knownAfter = 1,
         .men = 4,
         .speed = 12},
        {.what = "a tank destroyed",
         .unitClass = rules_test::kTankClass,
         .dice = {3, 0, 3, 109, 1, 2},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 4,
         .destroyed = 1,
         .printed = "DESTROYED by MINE"},
        {.what = "a mine-resistant vehicle is immobilised on a 7",
         .unitClass = 217,
         .dice = {3, 0, 7, 299},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 4,
         .speed = 0},
        {.what = "and destroyed on an 8",
         .unitClass = 217,
         .dice = {3, 0, 8, 109, 0, 0},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 4,
         .destroyed = 1},
        {.what = "survivability 7 counts as mine-resistant",
         .unitClass = rules_test::kTruckClass,
         .survivability = 7,
         .dice = {3, 0, 7, 299},
         .strengthAfter = 2,
         .knownAfter = 1,
         .men = 4,
         .speed = 0},
        {.what = "a hovercraft is never struck", .unitClass = 239, .dice = {}, .men = 4, .speed = 12},
    };
    for (const MineCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        ClearPrinted();
        PlaceMinefield(10, 10, c.strength, c.known);
        // Foot units and vehicles are built by different helpers because they start with different
        // numbers of men, 8 and 4. The loss check below relies on those two figures.
        const bool foot = gClassMobility[c.unitClass] == MOVE_FOOT;
        const int u =
            foot ? Foot(10, 10, 0, 8, c.unitClass) : MakeUnit({.x = 10, .y = 10, .unitClass = c.unitClass});
        UnitRec& unit = gUnit[u];
        unit.survivability = (uint8_t)c.survivability;
        unit.hexesMoved = (uint8_t)c.hexesMoved;
        unit.movesUsed = (uint8_t)c.movesUsed;
        // The script is emptied first, so the hovercraft row, which expects no draw, does not
        // start with values from another row. Dice takes an initialiser list, so a row's vector
        // has to go in by pointer and count.
        Dice(std::initializer_list<int32_t>{});
        if (!c.dice.empty()) SetRandomScript(c.dice.data(), (int)c.dice.size());
        TriggerMinefield(10, 10, u);
        // The script must be used up exactly, which shows that the case took the intended path and
        // did not stop early.
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        // A spent field must vanish in both places, as an object and as a mark on the map. A
        // surviving one must stay in both.
        if (c.strengthAfter < 0) {
            // The unary plus turns the small record fields into plain ints, so a failure prints a
            // number and not a character.
            EXPECT_EQ(+gLoc[kField].x, -1);
            EXPECT_EQ(+MineAt(10, 10), 0);
        } else {
            EXPECT_EQ(+gLoc[kField].turretFacing, c.strengthAfter);
            EXPECT_EQ(+MineAt(10, 10), 1);
        }
        EXPECT_EQ(+MineDetectAt(10, 10), c.knownAfter);
        // A destroyed unit books the men it still had as lost.
        const int menLeft = c.destroyed == 1 ? 0 : c.men;
        EXPECT_EQ(+unit.men, menLeft);
        EXPECT_EQ(+unit.menLost, (foot ? 8 : 4) - menLeft);
        if (c.speed >= 0) {
            EXPECT_EQ(+unit.speed, c.speed);
        }
        EXPECT_EQ(unit.status == UNIT_DESTROYED, c.destroyed == 1);
        if (c.movesAfter >= 0) {
            EXPECT_EQ(+unit.movesUsed, c.movesAfter);
        }
        if (c.printed != nullptr) {
            EXPECT_TRUE(PrintedContains(c.printed)) << PrintedText();
        }
    }
}

// Checks what is left on the map after a strike, first for a destroyed vehicle and then for one
// that is only immobilised.
TEST_F(Obstacles, AStruckVehicleLeavesItsMarkerAndABurningWreck) {
    PlaceMinefield(10, 10, 12, false);
    const int tank = MakeUnit({.x = 10, .y = 10});
    Dice({3, 0, 3, 109, 1, 2});
    TriggerMinefield(10, 10, tank);
    // Every unit has its own wreck slot at a fixed distance from the base, so the marker is found
    // from the unit's slot without a search.
    const LocRec& marker = gLoc[LOC_WRECK_BASE + tank];
    EXPECT_EQ(+marker.icon, 1468);
    EXPECT_EQ(+marker.icon2, 1469);
    EXPECT_EQ(At(LOC_WRECK_BASE + tank), std::make_pair(10, 10));
    // Side 2 is neither player, so the marker belongs to nobody.
    EXPECT_EQ(+marker.side, 2);
    EXPECT_EQ(+Hex(10, 10).smoke, SMOKE_BURNING);
    EXPECT_EQ(+gLoc[kField].icon, 1426) << "11 mines: the first stage";
    EXPECT_EQ(+gLoc[kField].hidden, 0);
    EXPECT_EQ(+gFireSound, 24);
    // Immobilised: the unit is seen and marked, the hex does not burn.
    ClearUnitTables();
    // The first half left this hex burning. Without the reset the last smoke check would fail for
    // the wrong reason.
    Hex(10, 10).smoke = 0;
    PlaceMinefield(10, 10, 40, false);
    // The truck starts hidden so that the test can see the explosion reveal it.
    const int truck = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kTruckClass, .hidden = 1});
    Dice({3, 0, 0, 299});
    TriggerMinefield(10, 10, truck);
    EXPECT_EQ(+gLoc[truck].hidden, 0);
    EXPECT_EQ(+gLoc[LOC_WRECK_BASE + truck].icon, 1483);
    EXPECT_EQ(+gUnit[truck].damage, 1);
    EXPECT_EQ(+Hex(10, 10).smoke, 0);
    EXPECT_EQ(+gLoc[kField].icon, 1428) << "39 mines: the third stage";
}

// The soft-hit handler is a plain function and cannot capture anything, so the count lives outside
// the test and has to be zeroed at its start.
int sSoftHits = 0;
void NoteSoftHit(int, int, int, int, int) {
    ++sSoftHits;
}

// When a carrier is struck its passengers leave in reverse order of loading. The first one out
// takes the extra losses, so the order of the two LoadPassenger calls decides who is hurt.
TEST_F(Obstacles, PassengersAreThrownOutAndTheFirstOneOutSuffersMost) {
    sSoftHits = 0;
    PlaceMinefield(10, 10, 3, false);
    const int apc = Carrier(10, 10, 20, kApcClass);
    const int first = Foot(10, 10), second = Foot(10, 10);
    LoadPassenger(apc, first);
    LoadPassenger(apc, second); // the newest: the first one out
    // The hit; each one out finds the field and escapes it; the first loses 3; the carrier is
    // immobilised. The casualties of the blast itself are the soft-hit rules' (noted here).
    SetSoftHitHandler(NoteSoftHit);
    // 3 hits and 0 keeps the field, then 299 and 49 serve each of the two passengers thrown out.
    // The next 3 is the loss of the first one out, from 8 men to 5, and the 2 immobilises the
    // carrier.
    Dice({3, 0, 299, 49, 299, 49, 3, 2, 299});
    TriggerMinefield(10, 10, apc);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[second].men, 5);
    EXPECT_EQ(+gUnit[second].status, UNIT_PINNED);
    EXPECT_EQ(+gUnit[second].movesUsed, 99);
    EXPECT_EQ(+gUnit[first].men, 8);
    EXPECT_EQ(At(first), std::make_pair(10, 10));
    // The carrier must end with no passenger, or the two squads would be both on the map and
    // aboard.
    EXPECT_EQ(+gUnit[apc].passenger, -1);
    EXPECT_EQ(+gUnit[apc].speed, 0);
    // A mine-resistant carrier: the first one out loses nobody on a roll above 33, else up to 2.
    for (const auto& [roll, lost] : {std::pair{34, 0}, std::pair{33, 2}}) {
        ClearUnitTables();
        PlaceMinefield(10, 10, 3, false);
        const int mrap = Carrier(10, 10, 20, 217);
        const int rider = Foot(10, 10);
        LoadPassenger(mrap, rider);
        if (roll > 33)
            Dice({3, 0, 299, 49, roll, 7, 299});
        else
            Dice({3, 0, 299, 49, roll, 2, 7, 299});
        TriggerMinefield(10, 10, mrap);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[rider].men, 8 - lost);
    }
    // The handler is global and must be removed, or later tests would keep calling it. The count
    // is 2 from the first carrier and 1 from each of the two rounds, which makes 4.
    SetSoftHitHandler(nullptr);
    EXPECT_EQ(sSoftHits, 4) << "each one thrown out takes the blast";
}

// Each obstacle to the strike is set alone and undone before the next, so the unchanged strength
// and the missing draws prove every one of them separately.
TEST_F(Obstacles, MinefieldsThatDoNothing) {
    // Mines off, a unit that is no longer in the fight, a hex off the playable map, a bad slot.
    PlaceMinefield(10, 10, 3, false);
    const int squad = Foot(10, 10);
    Dice({});
    gPref[PREF_MINES] = 0;
    TriggerMinefield(10, 10, squad);
    gPref[PREF_MINES] = 1;
    gUnit[squad].status = UNIT_ABANDONED;
    TriggerMinefield(10, 10, squad);
    // Ready again, so that the next call is refused only because column 0 is off the playable map.
    gUnit[squad].status = UNIT_READY;
    TriggerMinefield(0, 10, squad);
    TriggerMinefield(10, 10, 1000);
    TriggerMinefield(10, 10, -1);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(+gLoc[kField].turretFacing, 3);
    EXPECT_EQ(+gUnit[squad].men, 8);
    // Wire on the hex: the mine marks go at the first attack, the minefield object stays.
    WireAt(10, 10) = 1;
    // The detection mark is set only so that the test can see it go.
    MineDetectAt(10, 10) = 1;
    TriggerMinefield(10, 10, squad);
    EXPECT_EQ(+MineAt(10, 10), 0);
    EXPECT_EQ(+MineDetectAt(10, 10), 0);
    EXPECT_EQ(At(kField), std::make_pair(10, 10));
    EXPECT_EQ(RandomCallCount(), 0);
    // An object whose strength is out of the minefield range counts as none.
    WireAt(10, 10) = 0;
    // The wire step cleared this mark, so it has to be set again. Otherwise the check that it
    // disappears would pass without the code doing anything.
    MineAt(10, 10) = 1;
    gLoc[kField].turretFacing = -4;
    TriggerMinefield(10, 10, squad);
    EXPECT_EQ(+MineAt(10, 10), 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

// One unit crossing wire with a base chance of 12. The losses are expected in men, in menLost and
// in the damage alike.
struct WireCase {
    const char* what;
    int unitClass = rules_test::kInfantryClass;
    int suppression = 0;
    int men = 8;
    std::vector<int32_t> dice;
    int lost = 0;
    const char* printed = nullptr;
};

// Foot units lose men by a chance that grows with suppression, and vehicles lose none.
TEST_F(Obstacles, WireCutsDownFootUnitsCrossingIt) {
    // The third value of each row is the roll, which must be below the chance: 11 hits at 12 and
    // 12 misses. Suppression 60 adds 60 / 6 = 10, so 21 still hits at 22. The raider has half of
    // that, 11, and a roll of 11 misses. A miss ends the script at once.
    const WireCase cases[] = {
        {.what = "three men: the base chance, an inexperienced man and a suppressed one",
         .dice = {0, 299, 11, 98, 76, 4, 0, 299},
         .lost = 3,
         .printed = "3 CASUALTIES CROSSING WIRE (3) "},
        {.what = "a miss at the chance", .dice = {0, 299, 12}},
        {.what = "one man: no second roll after an experienced first",
         .dice = {0, 299, 0, 50, 249, 0, 299},
         .lost = 1,
         .printed = "1 CASUALTY CROSSING WIRE (1) "},
        {.what = "suppression adds a sixth",
         .suppression = 60,
         .dice = {0, 299, 21, 0, 249, 0, 299},
         .lost = 1},
        {.what = "a raider halves it", .unitClass = 83, .suppression = 60, .dice = {0, 299, 11}},
        {.what = "the last man",
         .men = 1,
         .dice = {0, 299, 0, 0, 249, 0, 299, 0}, // the last 0: the loss shakes nobody
         .lost = 1,
         .printed = "DESTROYED"},
    };
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        ClearPrinted();
        const int squad = Foot(10, 10, 0, c.men, c.unitClass);
        gUnit[squad].suppression = (uint8_t)c.suppression;
        // The cost of 30 is far from any loss in men, so the damage of a destroyed unit cannot be
        // mistaken for its losses.
        gUnit[squad].cost = 30;
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        InflictWireCasualties(12, squad);
        ExpectDiceUsed();
        EXPECT_EQ(+gUnit[squad].men, c.men - c.lost);
        EXPECT_EQ(+gUnit[squad].damage, c.men == c.lost ? 30 : c.lost)
            << "a destroyed unit's damage is its cost";
        EXPECT_EQ(+gUnit[squad].menLost, c.lost);
        if (c.printed != nullptr) {
            EXPECT_TRUE(PrintedContains(c.printed)) << PrintedText();
        }
        if (c.men == c.lost) {
            EXPECT_EQ(+gUnit[squad].status, UNIT_DESTROYED);
            // A destroyed squad is taken off the map, which is shown by the position (-1, -1).
            EXPECT_EQ(At(squad), std::make_pair(-1, -1));
        }
    }
    // Vehicles are not hurt; with mines off nothing happens and no draw is made.
    ClearUnitTables();
    const int tank = MakeUnit({.x = 10, .y = 10});
    const int squad = Foot(10, 10);
    Dice({});
    // 4 is only a mark to see whether the undo snapshot is dropped. Crossing wire drops it even
    // for a tank that takes no harm, but with mines off the function leaves before that point and
    // the 4 stays.
    gUndoSnapshot.unit = 4;
    InflictWireCasualties(12, tank);
    EXPECT_EQ(gUndoSnapshot.unit, -1);
    gUndoSnapshot.unit = 4;
    gPref[PREF_MINES] = 0;
    InflictWireCasualties(12, squad);
    EXPECT_EQ(gUndoSnapshot.unit, 4);
    InflictWireCasualties(12, 1000);
    EXPECT_EQ(RandomCallCount(), 0);
    EXPECT_EQ(+gUnit[squad].suppression, 0);
}

// The chance depends on the class, movement and state of the unit that enters and on whether the
// charge is hidden.
TEST_F(Obstacles, TheChanceOfADemolitionGoingOff) {
    struct Case {
        const char* what;
        int unitClass, hexesMoved, status, chargeHidden, chance;
    };
    // A fresh tank has 70 at a hidden charge and half of that, 35, at a seen one. Five hexes moved
    // raise 70 to 95, and twenty give no more than 95 even at a seen charge. A Ready engineer that
    // moved one hex has only 2, but after three hexes it has the 70 of a fresh tank.
    const Case cases[] = {
        {"a fresh tank, hidden charge", rules_test::kTankClass, 0, UNIT_READY, 1, 70},
        {"five hexes moved", rules_test::kTankClass, 5, UNIT_READY, 1, 95},
        {"a charge in plain sight", rules_test::kTankClass, 0, UNIT_READY, 0, 35},
        {"a far-moved unit at a seen charge", rules_test::kTankClass, 20, UNIT_READY, 0, 95},
        {"a careful Ready engineer", rules_test::kEngineerClass, 1, UNIT_READY, 1, 2},
        {"a Pinned engineer that moved one hex", rules_test::kEngineerClass, 1, UNIT_PINNED, 1, 38},
        {"a Pinned engineer at a seen charge", rules_test::kEngineerClass, 0, UNIT_PINNED, 0, 17},
        {"an engineer that moved three hexes", rules_test::kEngineerClass, 3, UNIT_READY, 1, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        const int u = MakeUnit({.x = 10, .y = 10, .unitClass = c.unitClass, .status = c.status});
        gUnit[u].hexesMoved = (uint8_t)c.hexesMoved;
        const int charge =
            MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = 134, .hidden = c.chargeHidden});
        EXPECT_EQ(DemolitionTriggerChance(u, charge), c.chance);
    }
}

// Four charges exist and just one qualifies. A single scripted value proves it, because each
// charge tested would draw its own.
TEST_F(Obstacles, OnlyEnemyChargesOnTheUnitsOwnHexAreTested) {
    const int tank = MakeUnit({.x = 10, .y = 10});
    MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = 134, .hidden = 1});
    MakeUnit({.side = 0, .x = 10, .y = 10, .unitClass = 134});                           // own
    MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = 134});                           // elsewhere
    MakeUnit({.side = 1, .x = 10, .y = 10, .unitClass = 134, .status = UNIT_ABANDONED}); // spent
    Dice({0});
    // The coordinates passed in are deliberately not those of the unit. The charge at (10, 10) is
    // still tested, so the search goes by the unit's own position.
    EXPECT_EQ(TriggerDemolitionOnEntry(3, 3, tank), 0) << "the charge did not go off";
    ExpectDiceUsed();
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), std::vector<int>{100});
    // A fresh script also restarts the count of draws, so the final check covers only the calls
    // from here on.
    Dice({});
    PlaceLoc(tank, 0, 10); // on the outer ring
    // The enemy charge, slot 1, moves along with the tank. They still share a hex, so only the
    // outer ring can be the reason that nothing is drawn.
    PlaceLoc(1, 0, 10);
    EXPECT_EQ(TriggerDemolitionOnEntry(0, 10, tank), 0);
    EXPECT_EQ(TriggerDemolitionOnEntry(10, 10, 1000), 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

// Minefields and dragon's teeth share one range of slots and are told apart by the value they
// carry.
TEST_F(Obstacles, TheObstacleHelpers) {
    // Both objects stand on the same hex. The one with 1003 has the lower slot, so a search that
    // ignored the value limits would return it for the minefield as well.
    PlaceObstacle(LOC_OBSTACLE_BASE + 4, 10, 10, 1003);
    PlaceObstacle(LOC_OBSTACLE_BASE + 9, 10, 10, 20);
    EXPECT_EQ(FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 10, 10, 0, MAX_MINEFIELD_STRENGTH),
              LOC_OBSTACLE_BASE + 9);
    EXPECT_EQ(FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 10, 10, 1001, 32767),
              LOC_OBSTACLE_BASE + 4);
    EXPECT_EQ(FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, 11, 10, 0, 32767), -1);
    // The pairs sit at the edges of the stages: 19 is still the first and 20 the second, 39 the
    // third and 40 the last, which then holds up to 1000.
    const std::pair<int, int> stages[] = {{0, 1426},  {19, 1426}, {20, 1427},
                                          {39, 1428}, {40, 1429}, {1000, 1429}};
    for (const auto& [strength, icon] : stages)
        EXPECT_EQ(MinefieldIcon(strength), icon) << strength;
    Dice({1, 0});
    EXPECT_EQ(DrawDragonTeethIcon(10), 1424);
    EXPECT_EQ(DrawDragonTeethIcon(9), 1421);
}

} // namespace
