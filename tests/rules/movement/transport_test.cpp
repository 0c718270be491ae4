// Transport: what a carrier may take, the refusal codes of loading, unloading with its refusals,
// casualties of a hit carrier, rafts and barges, damaged chains, and the bulk mount-up routines.
#include <functional>

#include "view/mapview.h"
#include "data/battlestate.h"
#include "rules/fire/casualties.h"
#include "rules/movement/transport.h"
#include "rules/movement/unitmove.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

class Transport : public UnitTableTest {};

// ---- What a carrier may take ----

TEST_F(Transport, ATruckOf112TakesOneTowedGunAndNoVehicle) {
    // 112 stands for towed guns with a load of 12, so the first gun fills it and the second is
    // refused with -2.
    const int truck = Carrier(10, 10, 112);
    const int gun = TowedGun(10, 10);
    const int second = TowedGun(10, 10);
    EXPECT_EQ(UnitLoadSize(gun), 12);
    EXPECT_EQ(LoadPassenger(truck, gun), truck);
    EXPECT_EQ(SumPassengerLoad(truck), 12);
    EXPECT_EQ(LoadPassenger(truck, second), -2);
    EXPECT_EQ(At(gun), std::make_pair(-1, -1));
    EXPECT_EQ(+gLoc[gun].hidden, 1);
    EXPECT_EQ(+gUnit[truck].movesUsed, 12) << "the truck pays the gun's carry cost and men";
    // A jeep fits by load but is too heavy a kind for it.
    const int empty = Carrier(12, 10, 112);
    const int jeep = Jeep(12, 10);
    EXPECT_EQ(LoadPassenger(empty, jeep), -2);
    EXPECT_EQ(+gUnit[jeep].carrier, -1);
}

// The rule looks at the first unit loaded, the far end of the chain: a vehicle there bars another
// with -6, a foot unit there does not. A barge takes a second vehicle regardless.
TEST_F(Transport, ASecondVehicleGoesAboardOnlyBehindFootUnitsOrIntoABarge) {
    // Capacity 205: vehicles, a load of 5.
    const int apc = Carrier(10, 10, 205, kApcClass);
    const int jeep = Jeep(10, 10), other = Jeep(10, 10);
    EXPECT_EQ(LoadPassenger(apc, jeep), apc);
    EXPECT_EQ(LoadPassenger(apc, other), -6);
    const int apc2 = Carrier(12, 10, 205, kApcClass);
    const int squad = Foot(12, 10, 0, 1);
    const int jeep2 = Jeep(12, 10), jeep3 = Jeep(12, 10);
    EXPECT_EQ(LoadPassenger(apc2, squad), apc2);
    EXPECT_EQ(LoadPassenger(apc2, jeep2), apc2);
    EXPECT_EQ(LoadPassenger(apc2, jeep3), apc2) << "the first one loaded is on foot";
    // The squad of one man counts 1 and each jeep 2, so 1 + 2 + 2 uses up the load of 5.
    EXPECT_EQ(SumPassengerLoad(apc2), 5);
    // The carrier's link points at the newest passenger, and each passenger's at the one loaded
    // before it.
    EXPECT_EQ(Chain(apc2), (std::vector<int>{jeep3, jeep2, squad}));
    const int barge = Carrier(14, 10, 205, kBargeClass);
    const int jeep4 = Jeep(14, 10), jeep5 = Jeep(14, 10);
    EXPECT_EQ(LoadPassenger(barge, jeep4), barge);
    EXPECT_EQ(LoadPassenger(barge, jeep5), barge);
}

TEST_F(Transport, TwentyPassengersFillAChain) {
    const int carrier = Carrier(10, 10, 99);
    std::vector<int> riders;
    for (int i = 0; i < 21; ++i)
        riders.push_back(Foot(10, 10, 0, 1));
    for (int i = 0; i < 19; ++i)
        ASSERT_EQ(LoadPassenger(carrier, riders[i]), carrier);
    // Each rider counts 1, so 19 of them sum to 19. With the 20th the sum jumps to FULL_CHAIN_LOAD
    // instead of 20, which is why the 21st is refused although a capacity of 99 has room left.
    EXPECT_EQ(SumPassengerLoad(carrier), 19);
    EXPECT_EQ(LoadPassenger(carrier, riders[19]), carrier);
    EXPECT_EQ(SumPassengerLoad(carrier), FULL_CHAIN_LOAD);
    EXPECT_EQ(LoadPassenger(carrier, riders[20]), -2);
}

TEST_F(Transport, LoadSizesAndCapacities) {
    const int squad = Foot(10, 10, 0, 7);
    // The carry cost is added to the men: 7 + 2 = 9.
    gUnit[squad].carryCost = 2;
    const int ammo = MakeUnit({.x = 10, .y = 10, .unitClass = 56, .speed = 0, .men = 1});
    const int fort = MakeUnit({.x = 10, .y = 10, .unitClass = 0, .speed = 0});
    EXPECT_EQ(UnitLoadSize(squad), 9);
    EXPECT_EQ(UnitLoadSize(ammo), 6) << "the immobile ammunition carrier";
    gUnit[ammo].speed = 3;
    EXPECT_EQ(UnitLoadSize(ammo), 0);
    // No capacity was given to MakeUnit here, and the immobile class 0 still yields 15. Once a
    // capacity is set it counts, and 208 is read as a load of 8.
    EXPECT_EQ(CarryCapacity(fort), 15);
    gUnit[fort].carryCapacity = 208;
    EXPECT_EQ(CarryCapacity(fort), 8);
    EXPECT_EQ(UnitLoadSize(1000), 0);
    EXPECT_EQ(CarryCapacity(-1), 0);
}

// A loading that must fail. make runs after the tables are cleared and builds its own units, so
// cases cannot lean on each other's slots.
struct Refusal {
    const char* what;
    std::function<std::pair<int, int>()> make; // carrier, passenger
    int code;
    // True for the -1 codes, where the pair itself is invalid: LoadPassenger drops the undo
    // snapshot then. The other refusals, -3 to -5, leave it as it was.
    bool undoCleared;
};

TEST_F(Transport, LoadingRefusesAndChangesNothing) {
    const std::vector<Refusal> cases = {
        {"a carrier slot below 0", []() { return std::make_pair(-1, Foot(10, 10)); }, -1, true},
        {"a passenger slot past the units", []() { return std::make_pair(Carrier(10, 10, 20), 1000); }, -1,
         true},
        {"a passenger not in use",
         []() {
             const int c = Carrier(10, 10, 20), p = Foot(10, 10);
             RemoveUnit(p);
             return std::make_pair(c, p);
         },
         -1, true},
        {"the other side", []() { return std::make_pair(Carrier(10, 10, 20), Foot(10, 10, 1)); }, -1, true},
        {"the carrier itself",
         []() {
             const int c = Carrier(10, 10, 20);
             return std::make_pair(c, c);
         },
         -1, true},
        {"a passenger already carried",
         []() {
             const int other = Carrier(10, 10, 20), p = Foot(10, 10);
             LoadPassenger(other, p);
             return std::make_pair(Carrier(10, 10, 20), p);
         },
         -3, false},
        {"a carrier that is carried",
         []() {
             const int barge = Carrier(10, 10, 230, kBargeClass), truck = Carrier(10, 10, 20);
             gUnit[truck].carryCost = 5;
             LoadPassenger(barge, truck);
             return std::make_pair(truck, Foot(10, 10));
         },
         -3, false},
        {"a passenger carrying others",
         []() {
             const int truck = Carrier(10, 10, 120);
             // Together with the case above this keeps loading to one level: a loaded carrier
             // cannot board, and a carried one cannot load.
             LoadPassenger(truck, Foot(10, 10));
             return std::make_pair(Carrier(10, 10, 230, kBargeClass), truck);
         },
         -3, false},
        {"a retreating carrier",
         []() {
             const int c = Carrier(10, 10, 20);
             gUnit[c].status = UNIT_RETREATING;
             return std::make_pair(c, Foot(10, 10));
         },
         -4, false},
        {"a helicopter over trees",
         []() {
             BlockAt(10, 10).flags = HEX_TREES;
             return std::make_pair(Carrier(10, 10, 20, kHelicopterClass), Foot(10, 10));
         },
         -5, false},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        Hex(10, 10).flags = 0;
        const auto [carrier, passenger] = c.make();
        // Read after make, since the loadings inside it cost movement, and guarded because a case
        // may hand over slot -1.
        const int movesBefore = IsUnitSlot(carrier) ? gUnit[carrier].movesUsed : 0;
        gUndoSnapshot.unit = 5;
        EXPECT_EQ(LoadPassenger(carrier, passenger), c.code);
        EXPECT_EQ(gUndoSnapshot.unit, c.undoCleared ? -1 : 5);
        if (IsUnitSlot(carrier)) {
            EXPECT_EQ(+gUnit[carrier].movesUsed, movesBefore);
        }
        // Left out for -3, where the passenger may rightly be aboard another carrier.
        if (IsUnitSlot(passenger) && c.code != -3) {
            EXPECT_EQ(+gUnit[passenger].carrier, -1);
        }
    }
    // Before the battle a helicopter may take on passengers anywhere.
    ClearUnitTables();
    gScenario.turn = 0;
    Hex(10, 10).flags = HEX_TREES;
    const int heli = Carrier(10, 10, 20, kHelicopterClass);
    EXPECT_EQ(LoadPassenger(heli, Foot(10, 10)), heli);
}

TEST_F(Transport, ALandingHelicopterAndItsPassengerPayForTheLoading) {
    const int heli = Carrier(10, 10, 20, kHelicopterClass);
    // In the air at first: the loading brings it down and charges it 120 points. The squad had
    // used 1 and pays half of its speed, 1 + 2 = 3.
    gUnit[heli].altitude = 1;
    gUnit[heli].movesUsed = 0;
    const int squad = Foot(10, 10);
    gUnit[squad].movesUsed = 1;
    EXPECT_EQ(LoadPassenger(heli, squad), heli);
    EXPECT_EQ(+gUnit[heli].altitude, 0);
    EXPECT_EQ(+gUnit[heli].movesUsed, 120);
    EXPECT_EQ(+gUnit[squad].movesUsed, 3) << "half its speed of 4";
}

TEST_F(Transport, AGunLoadedIntoATransportAircraftTakesItsCrewAsAPassengerOfItsOwn) {
    const int plane = Carrier(10, 10, 150, kTransportPlaneClass);
    const int gun = TowedGun(10, 10);
    ASSERT_EQ(LoadPassenger(plane, gun), plane);
    const std::vector<int> chain = Chain(plane);
    ASSERT_EQ(chain.size(), 2u);
    // The newest passenger comes first in the chain, so the crew was put aboard after its gun. The
    // four men move to the crew's record, the gun is left abandoned with none, and crewOf links
    // the two in both directions.
    const int crew = chain[0];
    EXPECT_EQ(chain[1], gun);
    EXPECT_EQ(+gUnit[crew].oobEntry, OOB_ENTRY_CREW);
    EXPECT_EQ(+gUnit[crew].crewOf, gun);
    EXPECT_EQ(+gUnit[gun].crewOf, crew);
    EXPECT_EQ(+gUnit[gun].status, UNIT_ABANDONED);
    EXPECT_EQ(+gUnit[crew].men, 4);
    EXPECT_EQ(+gUnit[gun].men, 0);
    EXPECT_EQ(At(crew), std::make_pair(-1, -1));
}

// ---- Unloading ----

TEST_F(Transport, AnOrderlyUnloadPutsTheChainOnTheCarriersHex) {
    const int truck = Carrier(10, 10, 20);
    const int first = Foot(10, 10), second = Foot(10, 10);
    LoadPassenger(truck, first);
    LoadPassenger(truck, second);
    // Moved after the loading, so the test can tell the carrier's present hex from the one where
    // the squads got in.
    PlaceLoc(truck, 12, 10);
    UnitRec& t = gUnit[truck];
    t.movesUsed = 3;
    t.hexesMoved = 2;
    t.suppression = 1;
    // Loading charged both squads; from 0 the 3 below can come from the unloading alone.
    gUnit[first].movesUsed = 0;
    gUnit[second].movesUsed = 0;
    gUndoSnapshot.unit = 3;
    EXPECT_EQ(EjectPassengers(truck, 1, 0, 0, -1), first) << "the last one out is the first one loaded";
    for (int p : {first, second}) {
        SCOPED_TRACE(p);
        const UnitRec& u = gUnit[p];
        EXPECT_EQ(At(p), std::make_pair(12, 10));
        EXPECT_EQ(+u.carrier, -1);
        EXPECT_EQ(+u.passenger, -1);
        EXPECT_EQ(+u.movesUsed, 3) << "the points the truck used, at most its speed of 4";
        EXPECT_EQ(+u.hexesMoved, 1);
        EXPECT_EQ(+u.justUnloaded, 1);
    }
    // The truck's 1 is passed along the chain with one added at each link: second, next to the
    // truck, gets 2, and first, behind it, gets 3.
    EXPECT_EQ(+gUnit[second].suppression, 2) << "one more than the truck";
    EXPECT_EQ(+gUnit[first].suppression, 3) << "one more than the unit it left";
    EXPECT_EQ(+t.passenger, -1);
    EXPECT_EQ(+t.movesUsed, 6) << "a quarter of its speed";
    EXPECT_EQ(gUndoSnapshot.unit, -1);
    EXPECT_EQ(EjectPassengers(truck, 1, 0, 0, -1), -1) << "nobody left to get out";
    // In the scenario editor the units are not marked as just unloaded.
    gInEditor = 1;
    const int third = Foot(12, 10);
    LoadPassenger(truck, third);
    EjectPassengers(truck, 0, 0, 0, -1);
    EXPECT_EQ(+gUnit[third].justUnloaded, 0);
    gInEditor = 0;
}

struct UnloadCase {
    const char* what;
    int carrierClass;
    uint32_t flags;
    int height;
    int turn;
    int computerSide; // gComputerSide
    int beach;
    // Success is written as 0 because the squad's slot, which EjectPassengers returns then, is not
    // known until the units are made.
    int result; // 0 = the passenger got out
};

TEST_F(Transport, UnloadingRefusesDeepWaterAndTreesForHelicopters) {
    // Height -3 is deep water and -1 shallow. A bridge lifts the refusal for water and for
    // helicopters alike. The carrier is on side 0, so gComputerSide 0 or 3 makes it the computer's
    // and 2 a human's; the computer alone is refused shallow water, and then in a beach battle.
    const UnloadCase cases[] = {
        {"helicopter over trees in battle", kHelicopterClass, HEX_TREES, 0, 1, 2, 0, -3},
        {"helicopter over trees at deployment", kHelicopterClass, HEX_TREES, 0, 0, 2, 0, 0},
        {"helicopter over a building on a bridge", kHelicopterClass, HEX_BUILDING | HEX_STONE_BRIDGE, 0, 1, 2,
         0, 0},
        {"amphibian in deep water", 33, HEX_WATER, -3, 1, 2, 0, -2},
        {"amphibian in deep water, computer", 33, HEX_WATER, -3, 1, 0, 0, -2},
        {"amphibian on a bridge over deep water", 33, HEX_WATER | HEX_WOOD_BRIDGE, -3, 1, 2, 0, 0},
        {"shallow water of a beach, human", 33, HEX_WATER, -1, 1, 2, 1, 0},
        {"shallow water of a beach, computer", 33, HEX_WATER, -1, 1, 0, 1, -2},
        {"shallow water of a beach, computer both sides", 33, HEX_WATER, -1, 1, 3, 1, -2},
        {"shallow water, no beach battle, computer", 33, HEX_WATER, -1, 1, 0, 0, 0},
    };
    for (const UnloadCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        SetHex(10, 10, 0);
        // Loaded on clear ground before the battle, as the terrain under test could refuse the
        // loading already. The hex and the turn are changed afterwards.
        gScenario.turn = 0;
        const int carrier = Carrier(10, 10, 20, c.carrierClass);
        const int squad = Foot(10, 10);
        ASSERT_EQ(LoadPassenger(carrier, squad), carrier);
        // Set after the loading, which would have landed it.
        gUnit[carrier].altitude = 1;
        SetHex(10, 10, c.flags, c.height);
        gScenario.turn = (uint8_t)c.turn;
        gComputerSide = (int16_t)c.computerSide;
        gBeach = (uint8_t)c.beach;
        const int got = EjectPassengers(carrier, 0, 0, 0, -1);
        EXPECT_EQ(got, c.result == 0 ? squad : c.result);
        EXPECT_EQ(+gUnit[squad].carrier, c.result == 0 ? -1 : carrier);
        if (c.result != 0) {
            EXPECT_EQ(+gUnit[carrier].altitude, 1) << "a refused unload does not land";
        }
    }
    gComputerSide = 2;
}

// Column 0 belongs to the outer ring. The return value is still the last one out, a, though it is
// destroyed.
TEST_F(Transport, PassengersUnloadedOnTheOuterRingAreDestroyed) {
    const int truck = Carrier(0, 8, 20);
    const int a = Foot(0, 8), b = Foot(0, 8);
    LoadPassenger(truck, a);
    LoadPassenger(truck, b);
    EXPECT_EQ(EjectPassengers(truck, 0, 0, 0, 7), a);
    EXPECT_EQ(+gUnit[a].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[b].status, UNIT_DESTROYED);
}

std::vector<int> sThrownOutMarks;
// Stands in for the soft-hit casualties and notes the target's mark at that moment, as a look
// after the unloading could not tell whether it was changed and put back.
void NoteThrownOut(int target, int, int, int, int) {
    sThrownOutMarks.push_back(gUnit[target].carryOverMark);
}

TEST_F(Transport, PassengersOfAHitCarrierTakeCasualtiesByHowTheyRide) {
    struct Case {
        int isApc, survivability;
        std::vector<int32_t> dice;
        int strength;
        bool throughCarrier;
    };
    // The draw is 0 to 8, and one up to survivability gives the weaker 40: with 3, a 3 gives 40
    // and a 4 gives 100. With 9 even the highest draw, 8, stays below. Riders on top take 150.
    const Case cases[] = {
        {1, 9, {8}, 40, false}, // survivability 9: always the weaker casualties
        {1, 3, {4}, 100, true},
        {1, 3, {3}, 40, false},
        {0, 9, {}, 150, true}, // riding on top: no draw
    };
    const int truck = Carrier(10, 10, 20);
    for (const Case& c : cases) {
        gUnit[truck].isApc = (uint8_t)c.isApc;
        gUnit[truck].survivability = (uint8_t)c.survivability;
        Dice(std::initializer_list<int32_t>{});
        if (!c.dice.empty()) SetRandomScript(c.dice.data(), (int)c.dice.size());
        const PassengerHit hit = DrawPassengerHit(truck);
        EXPECT_EQ(hit.strength, c.strength);
        EXPECT_EQ(hit.throughCarrier, c.throughCarrier);
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
    }
    StopDice();
    // One draw per passenger thrown out of an armoured carrier; the mark is back afterwards.
    gUnit[truck].isApc = 1;
    const int a = Foot(10, 10), b = Foot(10, 10);
    LoadPassenger(truck, a);
    LoadPassenger(truck, b);
    // Only a is marked. As b was loaded later and is handled first, the marks are noted as 0, 1.
    gUnit[a].carryOverMark = 1;
    // Each one's suppression as it gets out, then its casualty strength; the casualties are the
    // soft-hit rules' (noted here, with the mark each one carries while they are worked out: the
    // newest first).
    sThrownOutMarks.clear();
    SetSoftHitHandler(NoteThrownOut);
    // Two draws below 300 for suppression while both get out, then two below 9 for the casualties;
    // the order of the values follows from that.
    Dice({299, 299, 8, 8});
    EjectPassengers(truck, 0, 25, 10, 3);
    SetSoftHitHandler(nullptr);
    EXPECT_EQ(DrawnNs(CALL_RANDOM_BELOW), (std::vector<int>{300, 300, 9, 9}));
    EXPECT_EQ(sThrownOutMarks, (std::vector<int>{0, 1})) << "the weaker casualties leave each one's mark";
    EXPECT_EQ(+gUnit[a].carryOverMark, 1);
    EXPECT_EQ(+gUnit[b].carryOverMark, 0);
}

TEST_F(Transport, ARaftLaunchedAtTheWaterLandsAndItsPassengerKeepsIt) {
    SetHex(11, 10, HEX_WATER, -3);
    const int squad = Foot(10, 10);
    gUnit[squad].boat = 1;
    // The squad has a boat and enters deep water: a raft unit is made on the water hex, takes the
    // squad aboard and uses up its boat.
    EXPECT_EQ(MoveUnitOneHex(11, 10, squad, 2, 1, 0, 0), 0);
    const int raft = gUnit[squad].carrier;
    ASSERT_TRUE(IsUnitInUse(raft));
    EXPECT_EQ(+gUnit[raft].oobEntry, OOB_ENTRY_RAFT);
    EXPECT_EQ(At(raft), std::make_pair(11, 10));
    EXPECT_EQ(+gUnit[squad].boat, 0);
    EXPECT_EQ(At(squad), std::make_pair(-1, -1));
    // On the far bank the raft is deflated and carried on.
    EXPECT_EQ(MoveUnitOneHex(12, 10, raft, 2, 1, 0, 0), 0);
    EXPECT_FALSE(+gUnit[raft].inUse);
    EXPECT_EQ(At(raft), std::make_pair(-1, -1));
    EXPECT_EQ(At(squad), std::make_pair(12, 10));
    EXPECT_EQ(+gUnit[squad].boat, 1);
    EXPECT_EQ(+gUnit[squad].movesUsed, +gUnit[squad].speed) << "no movement left";
    EXPECT_EQ(+gUnit[squad].hexesMoved, 3);
}

// ---- Damaged chains ----

TEST_F(Transport, TheOutermostCarrierIsFoundWithinTenSteps) {
    // Twelve units each carried by the next.
    std::vector<int> units;
    for (int i = 0; i < 12; ++i)
        units.push_back(Carrier(10, 10, 230, kBargeClass));
    // units[0] is innermost and units[11] outermost. From units[0] ten steps end at units[10], one
    // short of the true end; from units[5] six steps suffice.
    for (int i = 0; i + 1 < 12; ++i) {
        gUnit[units[i]].carrier = (int16_t)units[i + 1];
        gUnit[units[i + 1]].passenger = (int16_t)units[i];
        RemoveLoc(units[i]);
    }
    EXPECT_EQ(OutermostCarrier(units[0]), units[10]);
    EXPECT_EQ(OutermostCarrier(units[5]), units[11]);
    EXPECT_EQ(OutermostCarrier(units[11]), units[11]);
    EXPECT_EQ(OutermostCarrier(1000), -1);
}

TEST_F(Transport, DamagedChainsStopEveryWalk) {
    SkipTableCheck(); // links as a damaged file may hold them
    const int truck = Carrier(10, 10, 99);
    const int a = Foot(10, 10), b = Foot(10, 10);
    // A loop: a and b carry each other.
    gUnit[truck].passenger = (int16_t)a;
    // The walk from the truck goes a, b, a, b and so on. The load sum then reports a full chain,
    // so nothing more is taken aboard, and the unloading still ends with both units free.
    gUnit[a].carrier = (int16_t)truck;
    gUnit[a].passenger = (int16_t)b;
    gUnit[b].carrier = (int16_t)a;
    gUnit[b].passenger = (int16_t)a;
    EXPECT_EQ(SumPassengerLoad(truck), FULL_CHAIN_LOAD);
    EXPECT_EQ(EjectPassengers(truck, 0, 0, 0, -1), a) << "the walk ends";
    EXPECT_EQ(+gUnit[a].carrier, -1);
    EXPECT_EQ(+gUnit[b].carrier, -1);
    // Links outside the table or to a free slot end the chain.
    const int c = Carrier(12, 10, 99), d = Foot(12, 10, 0, 3);
    gUnit[c].passenger = (int16_t)d;
    gUnit[d].carrier = (int16_t)c;
    gUnit[d].passenger = 700; // a free slot
    EXPECT_EQ(SumPassengerLoad(c), 3);
    gUnit[d].passenger = 3000;
    EXPECT_EQ(SumPassengerLoad(c), 3);
    gUnit[d].carrier = 900;
    EXPECT_EQ(OutermostCarrier(d), d);
    gUnit[d].carrier = -7;
    EXPECT_EQ(OutermostCarrier(d), d);
    // For a bad slot the answer is a full chain, not 0, so a caller comparing it with a capacity
    // finds no room.
    EXPECT_EQ(SumPassengerLoad(-1), FULL_CHAIN_LOAD);
}

// ---- Bulk mount-up ----

TEST_F(Transport, FootUnitsMountTheNearestTransportFirst) {
    const int squad = Foot(10, 10);
    // The far transport comes first in the table, so distance and not slot order has to decide.
    // near and twin are both 2 hexes off, far is 6.
    const int far = Carrier(16, 10, 10);
    const int near = Carrier(12, 10, 10);
    const int twin = Carrier(12, 10, 10);
    const int squad2 = Foot(10, 10);
    MountUpInfantry(0, 0, 0);
    EXPECT_EQ(+gUnit[squad].carrier, near);
    EXPECT_EQ(+gUnit[squad2].carrier, twin) << "the nearest is full; of two at one distance the first found";
    EXPECT_EQ(+gUnit[far].passenger, -1);
}

struct MountCase {
    const char* what;
    std::function<void(int squad, int truck)> setup;
    int excludeSupport, airOnly;
    bool mounts;
};

TEST_F(Transport, WhoIsMountedAndIntoWhat) {
    // The untouched pair of the first case mounts, so a refusal in a later one comes from what its
    // setup or arguments change. The truck stands one hex away: this routine does not need the two
    // on one hex.
    const MountCase cases[] = {
        {"a plain squad", [](int, int) {}, 0, 0, true},
        {"a mortar, support left behind", [](int s, int) { gUnit[s].unitClass = 7; }, 1, 0, false},
        {"a mortar, support taken", [](int s, int) { gUnit[s].unitClass = 7; }, 0, 0, true},
        {"a holding force", [](int s, int) { gUnit[s].pickListMark = 1; }, 0, 0, false},
        {"a reinforcement", [](int s, int) { gUnit[s].reinforceTurn = 3; }, 0, 0, false},
        {"an abandoned unit", [](int s, int) { gUnit[s].status = UNIT_ABANDONED; }, 0, 0, false},
        {"a marked truck", [](int, int t) { gUnit[t].auxMark = 2; }, 0, 0, false},
        {"air only: a truck", [](int, int) {}, 0, 1, false},
        {"air only: a helicopter", [](int, int t) { gUnit[t].unitClass = kHelicopterClass; }, 0, 1, true},
        {"a strike aircraft", [](int, int t) { gUnit[t].unitClass = 44; }, 0, 0, false},
        {"beach: a truck", [](int, int) { gBeach = 1; }, 0, 0, false},
        {"beach: a truck with a water speed",
         [](int, int t) {
             gBeach = 1;
             gUnit[t].waterSpeed = 3;
         },
         0, 0, true},
        {"beach: a holding force mounts",
         [](int s, int t) {
             // On a beach the holding mark, which bars a squad elsewhere, does not; class 33 is
             // used because a plain truck would be refused.
             gBeach = 1;
             gUnit[s].pickListMark = 1;
             gUnit[t].unitClass = 33;
         },
         0, 0, true},
        {"beach: a mortar is left behind",
         [](int s, int t) {
             // Left behind though excludeSupport is 0: a beach landing excludes support by itself.
             gBeach = 1;
             gUnit[s].unitClass = 7;
             gUnit[t].unitClass = 33;
         },
         0, 0, false},
        {"river crossing: a truck", [](int, int) { gWideRiver = 1; }, 0, 0, false},
        {"river crossing: an amphibian",
         [](int, int t) {
             gWideRiver = 1;
             gUnit[t].unitClass = 33;
         },
         0, 0, true},
    };
    for (const MountCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        gBeach = 0;
        gWideRiver = 0;
        const int squad = Foot(10, 10);
        const int truck = Carrier(11, 10, 10);
        c.setup(squad, truck);
        MountUpInfantry(0, c.excludeSupport, c.airOnly);
        EXPECT_EQ(+gUnit[squad].carrier, c.mounts ? truck : -1);
    }
}

TEST_F(Transport, FormationsMountIntoTheirOwnTransports) {
    gForm[1].inUse = 1;
    gForm[1].side = 0;
    gForm[1].firstUnit = -1;
    gForm[1].hqUnit = -1;
    const int squad = Foot(10, 10);
    const int otherTruck = Carrier(11, 10, 10);
    // Farther off than otherTruck, 4 hexes against 1, so being of the same formation has to
    // outweigh distance.
    const int ownTruck = Carrier(14, 10, 10);
    gUnit[squad].formation = 1;
    gUnit[otherTruck].formation = 2;
    gUnit[ownTruck].formation = 1;
    // The refused call comes first and changes nothing, so the second can use the same units and
    // differs by mission alone.
    gScenario.mission[0] = MISSION_DEFEND;
    MountSideFormations(0, 0);
    EXPECT_EQ(+gUnit[squad].carrier, -1) << "a defender stays on foot";
    gScenario.mission[0] = MISSION_ADVANCE;
    MountSideFormations(0, 0);
    EXPECT_EQ(+gUnit[squad].carrier, ownTruck);
}

TEST_F(Transport, TheLoadCommandTakesTheFormationsVehiclesOnTheHex) {
    const int squad = Foot(10, 10);
    const int elsewhere = Foot(12, 10);
    const int heli = Carrier(10, 10, 10, kHelicopterClass);
    const int plane = Carrier(10, 10, 10, kTransportPlaneClass);
    // Made after the helicopter and the aircraft, so both of these are passed over rather than
    // just not reached.
    const int truck = Carrier(10, 10, 10);
    for (int u : {squad, elsewhere, heli, plane, truck})
        gUnit[u].formation = 3;
    gLoc[heli].height = 9; // in the air
    // Despite being a search, the call also loads the squad and moves the cursor to the hex.
    EXPECT_EQ(FindFormationTransportAtHex(0, 3, 10, 10), truck);
    EXPECT_EQ(+gUnit[squad].carrier, truck);
    EXPECT_EQ(+gUnit[elsewhere].carrier, -1);
    EXPECT_EQ(std::make_pair((int)gCursorX, (int)gCursorY), std::make_pair(10, 10));
    EXPECT_EQ(FindFormationTransportAtHex(0, 3, 10, 10), -1) << "nobody left to load there";
    // Anywhere: the unit on the other hex finds no vehicle beside it.
    EXPECT_EQ(FindFormationTransportAtHex(0, 3, -1, 0), -1);
    // A landed helicopter takes it.
    PlaceLoc(heli, 12, 10);
    gLoc[heli].height = 0;
    // An x of -1 searches the whole map, yet vehicle and squad must still share a hex.
    EXPECT_EQ(FindFormationTransportAtHex(0, 3, -1, -1), heli);
    EXPECT_EQ(+gUnit[elsewhere].carrier, heli);
}

} // namespace
