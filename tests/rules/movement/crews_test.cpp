// Crews bailing out and climbing back in with their leader and formation, the crews recovered
// after a battle, wreck markers, abandoned enemy vehicles wrecked at turn end, and surrender on
// scripted dice.
#include <functional>
#include <string>

#include "rules/fire/enemyawareness.h"
#include "data/battlestate.h"
#include "view/mapview.h"
#include "flow/tally.h"
#include "rules/movement/crews.h"
#include "rules/movement/transport.h"
#include "unittablefixture.h"

namespace {

using rules_test::MakeUnit;

// Checks how a vehicle and its men are split into two units and joined again, and what becomes of
// abandoned vehicles and beaten units. BailOutCrew moves the men, leader and formation posts into
// a new unit slot and links both units through crewOf; RemanVehicle reverses this and frees the
// slot. The turn-end steps for wrecks, capture and surrender are run on units placed straight into
// the wanted state. Tables are cleared between cases, and scripted dice fix both the outcome and,
// where checked, the number of draws.
class Crews : public UnitTableTest {
  protected:
    // The broken flags are globals that raise the chance of surrender, so they are cleared before
    // and after each test; one left set would turn a chance of 3 into 18.
    void SetUp() override {
        UnitTableTest::SetUp();
        gBrokenSide[0] = gBrokenSide[1] = 0;
    }
    void TearDown() override {
        gBrokenSide[0] = gBrokenSide[1] = 0;
        UnitTableTest::TearDown();
    }
    // A crew unit of the side standing on the hex, with no vehicle.
    static int LooseCrew(int x, int y, int side = 0, int men = 3) {
        const int c = Foot(x, y, side, men, kCrewClass);
        // This entry is what marks a unit as a crew. With another value, such as 1, RemanVehicle
        // refuses it.
        gUnit[c].oobEntry = OOB_ENTRY_CREW;
        return c;
    }
    // An abandoned vehicle and its crew, linked both ways.
    static std::pair<int, int> SplitTank(int x, int y, int side = 0) {
        const int t = CrewedTank(x, y, side);
        // Forced, because a Ready tank that can move would not be left otherwise. The crew starts
        // without suppression in the tank's own hex.
        const int c = BailOutCrew(t, 1, 0);
        return {t, c};
    }
};

// ---- Bailing out ----

TEST_F(Crews, AnUnforcedBailOutNeedsAnImmobileBrokenUnit) {
    // One row per bail-out attempt. Speed and status are written first and damage runs last, so it
    // can override what the row has set.
    struct Case {
        const char* what;
        int speed, status, forced;
        std::function<void(int)> damage;
        bool out;
    };
    // Unforced, both conditions are needed: speed 0 and a status of Routed or Retreating. Force
    // lifts both, but it cannot empty a vehicle that has no crew or is off the map.
    const Case cases[] = {
        {"routed but able to move", 1, UNIT_ROUTED, 0, [](int) {}, false},
        {"immobile but Ready", 0, UNIT_READY, 0, [](int) {}, false},
        {"immobile and Routed", 0, UNIT_ROUTED, 0, [](int) {}, true},
        {"immobile and Retreating", 0, UNIT_RETREATING, 0, [](int) {}, true},
        {"forced, on the move", 10, UNIT_READY, 1, [](int) {}, true},
        {"forced, no crew", 10, UNIT_READY, 1, [](int t) { gUnit[t].hasCrew = 0; }, false},
        {"forced, off the map", 10, UNIT_READY, 1, [](int t) { gUnit[t].offMapNow = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        const int tank = CrewedTank(10, 10);
        gUnit[tank].speed = (uint8_t)c.speed;
        gUnit[tank].status = (uint8_t)c.status;
        c.damage(tank);
        const int crew = BailOutCrew(tank, c.forced, 0);
        EXPECT_EQ(crew >= 0, c.out);
        // A refused bail-out has to leave status and men as they were; a successful one leaves an
        // Abandoned vehicle with 0 of its 4 men.
        EXPECT_EQ(+gUnit[tank].status, c.out ? (int)UNIT_ABANDONED : c.status);
        EXPECT_EQ(+gUnit[tank].men, c.out ? 0 : 4);
        if (c.out) {
            // A forced crew comes out Ready, whereas an unforced one keeps the broken status its
            // vehicle had.
            EXPECT_EQ(+gUnit[crew].status, c.forced ? (int)UNIT_READY : c.status);
        }
    }
    // Slots outside the table give -1, the same answer as a refusal, so callers need only one
    // test.
    EXPECT_EQ(BailOutCrew(1000, 1, 0), -1);
    EXPECT_EQ(BailOutCrew(-1, 1, 0), -1);
}

TEST_F(Crews, AForcedBailOutGivesACrewUnitOfItsOwn) {
    const int tank = CrewedTank(10, 10);
    // Facing, hidden, formPos and isCore get values that differ from 0, so that a field not copied
    // to the crew would show up.
    gLoc[tank].facing = 4;
    gLoc[tank].hidden = 1;
    gUnit[tank].formPos = 3;
    gUnit[tank].isCore = 1;
    const int crew = BailOutCrew(tank, 1, 99);
    ASSERT_TRUE(IsUnitInUse(crew));
    const UnitRec& c = gUnit[crew];
    EXPECT_EQ(+c.suppression, 99) << "the suppression of a mine or armour hit, at once";
    EXPECT_EQ(+c.oobEntry, OOB_ENTRY_CREW);
    EXPECT_EQ(+c.unitClass, kCrewClass);
    EXPECT_EQ(+c.men, 4);
    EXPECT_EQ(+c.menLost, 0);
    // The crew's place in the formation is the vehicle's plus 50: 3 becomes 53.
    EXPECT_EQ(+c.formPos, 53);
    EXPECT_EQ(+c.fireRange, 2);
    EXPECT_EQ(+c.isCore, 1);
    EXPECT_EQ(+c.hasCrew, 0);
    EXPECT_EQ(+c.carryCapacity, 0);
    // The link runs both ways through the same field: the crew holds the vehicle's slot and the
    // vehicle holds the crew's.
    EXPECT_EQ(+c.crewOf, tank);
    EXPECT_EQ(+gUnit[tank].crewOf, crew);
    EXPECT_EQ(At(crew), std::make_pair(10, 10));
    EXPECT_EQ(+gLoc[crew].facing, 4);
    EXPECT_EQ(+gLoc[crew].hidden, 1);
    // The crew's tag has a map record of its own, at LOC_TAG_BASE plus its slot, and it must be
    // hidden along with the unit or it would differ from the crew's own record.
    EXPECT_EQ(+gLoc[LOC_TAG_BASE + crew].hidden, 1);
    EXPECT_EQ(+gUnit[tank].status, UNIT_ABANDONED);
    EXPECT_EQ(+gUnit[tank].men, 0);
}

TEST_F(Crews, TheLeaderAndTheFormationHeadPassToTheCrewAndBack) {
    const int tank = CrewedTank(10, 10, 0, 1);
    FormRec& form = gForm[1];
    form.inUse = 1;
    form.side = 0;
    // The tank is both first unit and headquarters, so both references have to move when its men
    // leave.
    form.firstUnit = form.hqUnit = (int16_t)tank;
    const int crew = BailOutCrew(tank, 1, 0);
    ASSERT_TRUE(IsUnitInUse(crew));
    EXPECT_EQ(+form.firstUnit, crew);
    EXPECT_EQ(+form.hqUnit, crew);
    // A leader is stored under the slot of the unit he is with. Moving him therefore means filling
    // the crew's entry and clearing the tank's, not just changing an index.
    EXPECT_EQ(+gUnit[crew].leader, crew);
    EXPECT_EQ(+gUnit[tank].leader, -1);
    // The name still carries the tank's number, which shows that the old leader moved and no new
    // one was made.
    EXPECT_STREQ(gLeader[crew].name, ("Leader " + std::to_string(tank)).c_str());
    EXPECT_EQ(+gLeader[crew].unit, crew);
    EXPECT_EQ(+gLeader[crew].rank, 3);
    EXPECT_EQ(+gLeader[tank].inUse, 0);
    EXPECT_EQ(+gLeader[tank].rank, 0);
    // Climbing back in hands it all back.
    gUnit[crew].menLost = 1;
    // One lost and three left of four. Both numbers must return to the tank, so a loss taken on
    // foot is not made good by climbing in.
    gUnit[crew].men = 3;
    EXPECT_EQ(RemanVehicle(tank, crew, 1), tank);
    EXPECT_EQ(+form.firstUnit, tank);
    EXPECT_EQ(+form.hqUnit, tank);
    EXPECT_EQ(+gUnit[tank].leader, tank);
    EXPECT_EQ(+gLeader[tank].unit, tank);
    EXPECT_EQ(+gLeader[tank].rank, 3);
    EXPECT_STREQ(gLeader[tank].name, ("Leader " + std::to_string(tank)).c_str());
    EXPECT_EQ(+gUnit[tank].men, 3);
    EXPECT_EQ(+gUnit[tank].menLost, 1);
    EXPECT_EQ(+gUnit[tank].status, UNIT_READY);
    EXPECT_EQ(+gUnit[tank].crewOf, -1);
    // The crew ceases to exist as a unit: its slot is free again and its map record lies at -1,
    // -1.
    EXPECT_FALSE(gUnit[crew].inUse);
    EXPECT_EQ(At(crew), std::make_pair(-1, -1));
}

TEST_F(Crews, PassengersGetOutFirstAndAFullSideKeepsItsCrewInside) {
    const int apc = CrewedTank(10, 10);
    gUnit[apc].unitClass = kApcClass;
    gUnit[apc].carryCapacity = 10;
    const int squad = Foot(10, 10);
    // Loaded before the bail-out, so the squad has to be set down in the vehicle's hex and its
    // carrier link cleared.
    ASSERT_EQ(LoadPassenger(apc, squad), apc);
    const int crew = BailOutCrew(apc, 1, 0);
    EXPECT_GE(crew, 0);
    EXPECT_EQ(+gUnit[squad].carrier, -1);
    EXPECT_EQ(At(squad), std::make_pair(10, 10));
    EXPECT_EQ(+gUnit[crew].passenger, -1);
    // No slot left for the side: nothing changes.
    ClearUnitTables();
    const int tank = CrewedTank(10, 10);
    // The tank fills the first slot and the loop the other MAX_UNITS_PER_SIDE - 1, leaving none
    // for a crew.
    for (int i = 1; i < MAX_UNITS_PER_SIDE; ++i)
        MakeUnit({.x = 3, .y = 3});
    // Even a forced bail-out fails here, and it must do so before anything is changed: had the men
    // been taken out first, they would be in no unit at all.
    EXPECT_EQ(BailOutCrew(tank, 1, 0), -1);
    EXPECT_EQ(+gUnit[tank].men, 4);
    EXPECT_EQ(+gUnit[tank].status, UNIT_READY);
}

// ---- Re-manning ----

TEST_F(Crews, ACrewNeverTakesOverAnEnemyVehicle) {
    // The enemy vehicle is made first and is also abandoned, so a search that ignored sides could
    // pick it.
    const int enemy = CrewedTank(11, 10, 1);
    gUnit[enemy].status = UNIT_ABANDONED;
    const auto [own, crew] = SplitTank(14, 10);
    EXPECT_EQ(RemanVehicle(-1, crew, 999), own) << "the first abandoned vehicle of its own side";
    ClearUnitTables();
    const int enemy2 = CrewedTank(11, 10, 1);
    gUnit[enemy2].status = UNIT_ABANDONED;
    const int loose = LooseCrew(10, 10);
    EXPECT_EQ(RemanVehicle(-1, loose, 999), -1);
    // Naming the enemy vehicle outright does not help either; the side is checked for given slots
    // as well as in the search.
    EXPECT_EQ(RemanVehicle(enemy2, loose, 999), -1);
    EXPECT_EQ(RemanVehicle(enemy2, -1, 999), -1) << "nor is an enemy crew found for a vehicle";
    EXPECT_TRUE(gUnit[loose].inUse);
}

// One attempt to climb back in. The setup spoils or changes a pair that would otherwise succeed,
// and the two arguments tell whether RemanVehicle is given each slot or has to find it.
struct RemanCase {
    const char* what;
    int turn;
    std::function<void(int vehicle, int crew)> setup;
    int vehicleArg, crewArg; // 0: the unit, -1: searched
    int range;
    bool remanned;
};

TEST_F(Crews, WhenACrewMayClimbBackIn) {
    // During the battle the crew must have men, be in range and not be Routed, and the vehicle
    // must be abandoned. Turns near the ends of the battle relax this: a Routed crew is accepted
    // on turn 95, a destroyed vehicle on turn 99, and a manned vehicle on turn 0.
    const RemanCase cases[] = {
        {"a Ready crew beside its vehicle", 5, [](int, int) {}, 0, 0, 1, true},
        {"a Pinned crew", 5, [](int, int c) { gUnit[c].status = UNIT_PINNED; }, 0, 0, 1, true},
        {"a Routed crew", 5, [](int, int c) { gUnit[c].status = UNIT_ROUTED; }, 0, 0, 1, false},
        {"a Routed crew at the close of the battle", 95, [](int, int c) { gUnit[c].status = UNIT_ROUTED; }, 0,
         0, 1, true},
        {"a crew without men", 5, [](int, int c) { gUnit[c].men = 0; }, 0, 0, 1, false},
        {"a crew out of range", 5, [](int, int c) { PlaceLoc(c, 14, 10); }, 0, 0, 1, false},
        {"a unit that is no crew", 5, [](int, int c) { gUnit[c].oobEntry = 1; }, 0, 0, 1, false},
        {"a vehicle still manned", 5, [](int v, int) { gUnit[v].status = UNIT_READY; }, 0, 0, 1, false},
        {"a manned vehicle before the battle", 0, [](int v, int) { gUnit[v].status = UNIT_READY; }, 0, 0, 1,
         true},
        {"a destroyed vehicle at the end", 99, [](int v, int) { gUnit[v].status = UNIT_DESTROYED; }, 0, 0, 1,
         true},
        {"the vehicle searched", 5, [](int, int) {}, -1, 0, 2, true},
        {"the crew searched", 5, [](int, int) {}, 0, -1, 2, true},
        {"the crew searched out of range", 5, [](int, int c) { PlaceLoc(c, 14, 10); }, 0, -1, 2, false},
    };
    for (const RemanCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        // The split is made on turn 1 and the row's turn is set afterwards, so that the special
        // turns 0, 95 and 99 act on RemanVehicle alone.
        gScenario.turn = 1;
        const auto [tank, crew] = SplitTank(10, 10);
        // One hex apart, just within the shortest range used. This comes before the setup, which
        // may move the crew on to x = 14, four hexes away and beyond ranges 1 and 2.
        PlaceLoc(crew, 11, 10);
        gScenario.turn = (uint8_t)c.turn;
        c.setup(tank, crew);
        const int result = RemanVehicle(c.vehicleArg < 0 ? -1 : tank, c.crewArg < 0 ? -1 : crew, c.range);
        // Success returns the vehicle's slot, also when the vehicle was searched for; a refusal
        // returns -1 and leaves the crew unit in use.
        EXPECT_EQ(result, c.remanned ? tank : -1);
        EXPECT_EQ(gUnit[crew].inUse == 0, c.remanned);
    }
    // With neither side of the pair given there is nothing to search from, so the result is -1.
    EXPECT_EQ(RemanVehicle(-1, -1, 999), -1);
    EXPECT_EQ(RemanVehicle(1000, 0, 999), -1);
    EXPECT_EQ(RemanVehicle(0, 1000, 999), -1);
}

// Two vehicles and two crews are cross-matched. The crew's slot is freed once it climbs in, so a
// link left in its old vehicle would point at an empty slot, and one left in the displaced crew at
// a vehicle now manned by others.
TEST_F(Crews, ACrewTakingAnotherCrewsVehicleLetsBothOldLinksGo) {
    const auto [first, firstCrew] = SplitTank(10, 10);
    const auto [second, secondCrew] = SplitTank(12, 10);
    EXPECT_EQ(RemanVehicle(first, secondCrew, 999), first);
    EXPECT_EQ(+gUnit[firstCrew].crewOf, -1) << "its own crew is left without a vehicle";
    EXPECT_EQ(+gUnit[second].crewOf, -1) << "the crew's old vehicle is left without a crew";
    EXPECT_EQ(+gUnit[first].crewOf, -1);
}

TEST_F(Crews, CrewsAreRecoveredIntoTheirVehiclesAfterTheBattle) {
    const auto [repaired, repairedCrew] = SplitTank(10, 10);
    const auto [lost, lostCrew] = SplitTank(12, 10);
    for (int u : {repaired, repairedCrew, lost, lostCrew})
        gUnit[u].isCore = 1;
    // Damage is weighed against cost: 2 of 10 can be repaired, while 10 of 10 is a total loss.
    // Values in between are not tried here.
    gUnit[repaired].damage = 2;
    gUnit[repaired].cost = 10;
    gUnit[lost].damage = 10;
    gUnit[lost].cost = 10;
    // Being Routed does not keep a crew from its vehicle once the battle is over.
    gUnit[repairedCrew].status = UNIT_ROUTED;
    RecoverCrewsAfterBattle();
    EXPECT_EQ(+gUnit[repaired].status, UNIT_READY);
    EXPECT_EQ(+gUnit[repaired].men, 4);
    EXPECT_FALSE(gUnit[repairedCrew].inUse);
    // The lost vehicle ends Destroyed with speed 0, and its crew unit is removed as well, so no
    // loose crew remains from either pair.
    EXPECT_EQ(+gUnit[lost].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[lost].speed, 0);
    EXPECT_FALSE(gUnit[lostCrew].inUse);
}

// ---- Wrecks ----

TEST_F(Crews, WreckMarkersFollowTheState) {
    struct Case {
        const char* what;
        int unitClass, status;
        bool crewLink;
        int icon, icon2; // -1 -1: removed; 7 7: left as it was
    };
    // Class 0 stands for a fortification. Marker changes depend on class and status together: an
    // abandoned vehicle gets a wreck only when no crew is linked to it, an abandoned gun keeps
    // what it had, and a fortification or gun still held loses its marker.
    const Case cases[] = {
        {"a destroyed fortification", 0, UNIT_DESTROYED, false, 1449, 1483},
        {"a fortification still held", 0, UNIT_READY, false, -1, -1},
        {"a gun still manned", kTowedGunClass, UNIT_PINNED, false, -1, -1},
        {"an abandoned vehicle without its crew", rules_test::kTankClass, UNIT_ABANDONED, false, 1483, 1483},
        {"an abandoned vehicle whose crew is about", rules_test::kTankClass, UNIT_ABANDONED, true, 7, 7},
        {"an abandoned gun", kTowedGunClass, UNIT_ABANDONED, false, 7, 7},
        {"a destroyed gun", kTowedGunClass, UNIT_BURNING, false, 1483, 1483},
        {"a destroyed tank", rules_test::kTankClass, UNIT_DESTROYED, false, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        const int u = MakeUnit({.x = 10, .y = 10, .unitClass = c.unitClass, .status = c.status});
        // Linked in both directions, as a real bail-out would leave them; the row differs from the
        // one before it only in this.
        if (c.crewLink) {
            const int crew = LooseCrew(11, 10);
            gUnit[u].crewOf = (int16_t)crew;
            gUnit[crew].crewOf = (int16_t)u;
        }
        LocRec& marker = gLoc[LOC_WRECK_BASE + u];
        // Icon 7 and hex 3, 3 serve as marks for an untouched record. They differ from the unit's
        // hex 10, 10 and from the removed -1, -1, so the three outcomes cannot be confused.
        marker.icon = marker.icon2 = 7;
        PlaceLoc(LOC_WRECK_BASE + u, 3, 3);
        Dice({1});
        PlaceWreckMarkers();
        if (c.icon == -1) {
            EXPECT_EQ(At(LOC_WRECK_BASE + u), std::make_pair(-1, -1));
        } else if (c.icon == 7) {
            EXPECT_EQ(At(LOC_WRECK_BASE + u), std::make_pair(3, 3));
        } else {
            EXPECT_EQ(+marker.icon, c.icon);
            EXPECT_EQ(+marker.icon2, c.icon2);
            EXPECT_EQ(At(LOC_WRECK_BASE + u), std::make_pair(10, 10));
            // Side 2 is neither player's, so the marker does not count as a unit of side 0 or 1.
            EXPECT_EQ(+marker.side, 2);
            EXPECT_EQ(+marker.facing, 5);
            EXPECT_EQ(+marker.hidden, 0);
        }
        // The script is simply stopped, without checking that its one value was drawn.
        StopDice();
    }
}

TEST_F(Crews, AnAbandonedEnemyVehicleInAReadyUnitsHexIsWrecked) {
    struct Case {
        const char* what;
        int x, wreckSide, captorStatus, captorX;
        bool wrecked;
    };
    // Every row but the first breaks one condition for capture: inside the outer ring, the other
    // side's vehicle, a Ready captor, and the same hex.
    const Case cases[] = {
        {"inside the map", 10, 1, UNIT_READY, 10, true},
        {"on the outer ring", 0, 1, UNIT_READY, 0, false},
        {"one of its own side", 10, 0, UNIT_READY, 10, false},
        {"a Pinned unit", 10, 1, UNIT_PINNED, 10, false},
        {"a unit next to it", 10, 1, UNIT_READY, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        MakeUnit({.x = c.captorX, .y = 10, .status = c.captorStatus});
        // Starts hidden, because wrecking the vehicle must also bring it into view, and a vehicle
        // left alone must stay hidden.
        const int wreck =
            MakeUnit({.side = c.wreckSide, .x = c.x, .y = 10, .status = UNIT_ABANDONED, .hidden = 1});
        CaptureAbandonedVehicles();
        EXPECT_EQ(gUnit[wreck].status == UNIT_DESTROYED, c.wrecked);
        EXPECT_EQ(+gLoc[wreck].hidden, c.wrecked ? 0 : 1);
    }
}

// ---- Surrender ----

TEST_F(Crews, ASurrenderAtChanceThreeNeedsBothRolls) {
    // The first roll passes up to 50 and the second up to the chance given, here 3. A 51 ends the
    // attempt at once: that row scripts a single value, and the check that the dice are used up
    // holds the code to that.
    const struct {
        std::vector<int32_t> dice;
        int result;
    } cases[] = {{{50, 3}, 1}, {{51}, 0}, {{50, 4}, 0}, {{0, 0}, 1}};
    for (const auto& c : cases) {
        ClearUnitTables();
        ClearPrinted();
        const int unit = Foot(10, 10, 0, 6);
        gUnit[unit].status = UNIT_ROUTED;
        gLoc[unit].hidden = 1;
        const int captor = Foot(11, 10, 1, 6);
        SetRandomScript(c.dice.data(), (int)c.dice.size());
        EXPECT_EQ(TrySurrender(unit, captor, 3), c.result);
        ExpectDiceUsed();
        EXPECT_EQ(gUnit[unit].status == UNIT_DESTROYED, c.result == 1);
        if (c.result == 1) {
            EXPECT_EQ(+gUnit[unit].men, 0);
            EXPECT_EQ(+gLoc[unit].hidden, 0);
            // The cursor is moved to the hex of the unit giving up.
            EXPECT_EQ(std::make_pair((int)gCursorX, (int)gCursorY), std::make_pair(10, 10));
            EXPECT_TRUE(PrintedContains("SURRENDERS TO Unit 1!!!")) << PrintedText();
        }
    }
    // No draw for a captor in the air, for demolitions, or for bad slots.
    ClearUnitTables();
    const int unit = Foot(10, 10);
    const int heli = MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = kHelicopterClass});
    const int charge = MakeUnit({.side = 1, .x = 11, .y = 10, .unitClass = 134});
    // With an empty script and a chance of 100, a 0 can only come from the checks made before any
    // roll.
    Dice({});
    EXPECT_EQ(TrySurrender(unit, heli, 100), 0);
    EXPECT_EQ(TrySurrender(charge, unit, 100), 0);
    EXPECT_EQ(TrySurrender(unit, 1000, 100), 0);
    EXPECT_EQ(TrySurrender(-1, heli, 100), 0);
    EXPECT_EQ(RandomCallCount(), 0);
}

struct SurrenderCase {
    const char* what;
    std::function<void(int unit, int enemy)> setup;
    // Every draw of the phase in order: first the roll on morale and experience, then for an enemy
    // able to take prisoners the roll against 50 and the roll against the chance.
    std::vector<int32_t> dice;
    bool surrenders;
};

TEST_F(Crews, RoutedUnitsNextToAReadyEnemySurrenderAtTurnEnd) {
    // The chance starts at 3. A broken side adds 15 and a poor first roll adds 10. Damage counts
    // double and being dug in halves the sum: (3 + 2 x 4) / 2 = 5, so a roll of 5 surrenders and a
    // 6 does not. A Pinned neighbour still costs the first roll; with no enemy adjacent, a unit
    // not Routed or the wrong side, nothing is drawn.
    const SurrenderCase cases[] = {
        {"chance 3", [](int, int) {}, {0, 50, 3}, true},
        {"chance 3 missed", [](int, int) {}, {0, 50, 4}, false},
        {"a broken side: 18", [](int, int) { gBrokenSide[0] = 1; }, {0, 50, 18}, true},
        {"a poor roll of morale and experience: 13", [](int, int) {}, {101, 50, 13}, true},
        {"damage counts twice, digging in halves: 11 / 2",
         [](int u, int) {
             gUnit[u].damage = 4;
             gUnit[u].dugIn = 1;
         },
         {0, 50, 5},
         true},
        {"dug in: 6 is too much",
         [](int u, int) {
             gUnit[u].damage = 4;
             gUnit[u].dugIn = 1;
         },
         {0, 50, 6},
         false},
        {"a Pinned enemy takes no prisoners", [](int, int e) { gUnit[e].status = UNIT_PINNED; }, {0}, false},
        {"an enemy two hexes away", [](int, int e) { PlaceLoc(e, 12, 10); }, {}, false},
        {"a Retreating unit", [](int u, int) { gUnit[u].status = UNIT_RETREATING; }, {}, false},
        {"the other side's turn",
         [](int u, int) {
             // Both records are changed, as the side is stored in the unit table and in the map
             // table.
             gUnit[u].side = 1;
             gLoc[u].side = 1;
         },
         {},
         false},
    };
    for (const SurrenderCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearUnitTables();
        gBrokenSide[0] = 0;
        const int unit = Foot(10, 10);
        gUnit[unit].status = UNIT_ROUTED;
        const int enemy = Foot(11, 10, 1);
        c.setup(unit, enemy);
        // Starts an empty script first. The row's values replace it only when there are some,
        // since data() of an empty vector may be null.
        Dice(std::initializer_list<int32_t>{});
        if (!c.dice.empty()) SetRandomScript(c.dice.data(), (int)c.dice.size());
        RunSurrenderPhase(0);
        // Values left over would mean that the phase stopped earlier than the row expects.
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        EXPECT_EQ(gUnit[unit].status == UNIT_DESTROYED, c.surrenders);
    }
}

// The first roll is made once for the unit, and the two surrender rolls once for each enemy.
// Against the first enemy a 4 fails at chance 3; against the second the chance is 3 + 5 = 8 and an
// 8 is just enough. One chance for both enemies would leave the unit in place.
TEST_F(Crews, EachFurtherEnemyRaisesTheChanceByFive) {
    const int unit = Foot(10, 10);
    gUnit[unit].status = UNIT_ROUTED;
    Foot(11, 10, 1);
    MakeUnit({.side = 1, .x = 9, .y = 10});
    Dice({0, 50, 4, 50, 8}); // the first enemy at 3, the second at 8
    RunSurrenderPhase(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[unit].status, UNIT_DESTROYED) << "8 against the second enemy";
}

// Compares two searches that differ in what they count. NearestEnemyRange leaves out demolitions
// but counts hidden units; FindNearestEnemy takes demolitions but only what can be seen. Both pass
// over Routed units and friends.
TEST_F(Crews, TheNearestEnemy) {
    const int unit = Foot(10, 10);
    Foot(16, 10, 1);                    // Ready, 6 hexes
    const int pinned = Foot(13, 10, 1); // Pinned, 3 hexes
    gUnit[pinned].status = UNIT_PINNED;
    const int routed = Foot(11, 10, 1); // Routed: does not count
    gUnit[routed].status = UNIT_ROUTED;
    const int charge = MakeUnit({.side = 1, .x = 12, .y = 10, .unitClass = 134}); // 2 hexes
    Foot(14, 10, 0);                                                              // a friend
    EXPECT_EQ(NearestEnemyRange(unit), 3) << "demolitions do not count";
    // Starts at -2, which is neither a slot nor the -1 for nothing found, so an index that was
    // never written would be noticed.
    int16_t index = -2;
    EXPECT_EQ(FindNearestEnemy(unit, &index), 2) << "a seen demolition does";
    EXPECT_EQ(index, charge);
    gLoc[charge].hidden = 1;
    gLoc[pinned].hidden = 1;
    // With the charge at 2 hexes and the Pinned unit at 3 both hidden, the Ready unit at 6 is the
    // nearest one seen.
    EXPECT_EQ(FindNearestEnemy(unit, &index), 6);
    // Only the unit table is changed, not the map record. If this field decided, the friend at 4
    // hexes would become the nearest enemy, and the answer would be 4 instead of 3.
    gUnit[unit].side = 1; // the side of its map record decides
    EXPECT_EQ(NearestEnemyRange(unit), 3);
    gUnit[unit].side = 0;
    // A bad slot gives 999, the same figure the tests pass as a range without limit, and the index
    // is set to -1.
    EXPECT_EQ(NearestEnemyRange(1000), 999);
    EXPECT_EQ(FindNearestEnemy(-1, &index), 999);
    EXPECT_EQ(index, -1);
}

} // namespace
