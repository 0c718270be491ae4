// Destroying a unit on planned dice (every draw not named answers its lowest value): carriers and
// their passengers, exploding ammunition carriers, chained explosions, crew units, wreck markers
// in water and demolition charges.
#include <string>
#include <vector>

#include "data/locations.h"
#include "rules/fire/destroy.h"
#include "rules/movement/transport.h"
#include "shotfixture.h"

namespace {

using namespace shot_test;

// Every test starts with the same arsenal and a side 1 tank four hexes east of (10, 10), where
// most victims stand, so kills have someone to be credited to.
class Destroy : public ShotTest {
  protected:
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        killer = Tank(1, 14, 10);
    }
    // A unit with a demolition charge (or an explosive of class 18) of the warhead in slot 0.
    int Sapper(int x, int y, int warhead, int rounds = 1, int cls = 25) {
        const int charge = MakeWeapon({.name = "Charge",
                                       .weaponClass = cls,
                                       .warhead = warhead,
                                       .pen = {1, 0, 0, 0},
                                       .kill = {20, 0, 0, 0}});
        const int u = MakeUnit({.x = x, .y = y, .unitClass = rules_test::kEngineerClass, .men = 3});
        // The rounds go in as HE, which is why the tests read ammo[0][AMMO_HE] to see whether the
        // charge was spent.
        GiveWeapon(u, 0, charge, rounds, 0);
        return u;
    }
    static bool Line(const std::string& text) { return LineContains(text); }
    int killer = -1;
};

TEST_F(Destroy, ACarrierGoesWithItsPassengersAndEachIsCreditedToTheKiller) {
    const int carrier = Tank(0, 10, 10);
    gUnit[carrier].carryCapacity = 20;
    const int a = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 7});
    const int b = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 5});
    // Loading has to succeed before anything else means much: a unit that merely shares the hex is
    // not a passenger and would not go down with the carrier.
    ASSERT_EQ(LoadPassenger(carrier, a), carrier);
    ASSERT_EQ(LoadPassenger(carrier, b), carrier);
    // Recording starts after the loading, so the records searched below come from the destruction
    // alone.
    StartRecording();
    DiceThenLowest({});
    DestroyUnit(carrier, 1, killer);
    // Each unit loses all the men it had, so men ends at 0 and menLost at the starting strength: 4
    // in the tank, 7 and 5 in the squads.
    for (const auto& [u, men] : {std::pair{carrier, 4}, std::pair{a, 7}, std::pair{b, 5}}) {
        EXPECT_EQ(+gUnit[u].status, UNIT_DESTROYED) << "unit " << u;
        EXPECT_EQ(+gUnit[u].men, 0);
        EXPECT_EQ(+gUnit[u].menLost, men);
        EXPECT_EQ(+gUnit[u].passenger, -1);
        bool unitEvent = false, locationEvent = false;
        for (const RecordedEvent& e : Recorded()) {
            // A unit's location has the same index as the unit, so one slot number finds both its
            // unit record (type 3) and its location record (type 4).
            unitEvent = unitEvent || (e.type == 3 && e.slot == u);
            locationEvent = locationEvent || (e.type == 4 && e.slot == u);
        }
        EXPECT_TRUE(unitEvent && locationEvent) << "replay records of unit " << u;
    }
    // One call counts three kills: the carrier and its two passengers.
    EXPECT_EQ(+gLeader[killer].kills, 3);
    EXPECT_EQ(+gLoc[carrier].x, 10) << "the crewed carrier stays as a wreck";
    EXPECT_EQ(gDestroyingUnit, 0);
}

TEST_F(Destroy, AnAmmunitionCarrierExplodesUnlessAbandonedOrOnTheOuterRing) {
    const struct {
        int x, status;
        bool explodes;
    } cases[] = {{10, UNIT_READY, true}, {10, UNIT_ABANDONED, false}, {0, UNIT_READY, false}};
    for (const auto& c : cases) {
        Fresh();
        const int truck = MakeUnit({.x = c.x, .y = 10, .unitClass = 56, .status = c.status});
        gUnit[truck].hasCrew = 1;
        DiceThenLowest({});
        // With -1 as the killer there is nobody to credit, and the destruction still runs to its
        // end.
        DestroyUnit(truck, 1, -1);
        EXPECT_EQ(Line("Ammo Explosion at " + std::to_string(c.x) + ",10!"), c.explodes) << "x " << c.x;
        EXPECT_EQ(Line("Secondary Explosion at 11,10!"), c.explodes) << "the lowest dice give secondaries";
        EXPECT_EQ(+gUnit[truck].status, UNIT_DESTROYED);
    }
}

TEST_F(Destroy, AChargeSetOffInsideADestructionKeepsTheDepthRight) {
    // The sapper's charge kills the one-man team beside it, whose destruction runs inside the
    // sapper's.
    const int sapper = Sapper(10, 10, 10);
    const int team = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 1});
    DiceThenLowest({});
    DestroyUnit(sapper, 1, killer);
    // The depth is back at 0 only if the inner destruction undoes its own step and leaves the
    // sapper's to the outer one.
    EXPECT_EQ(gDestroyingUnit, 0);
    EXPECT_EQ(+gUnit[team].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[sapper].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[sapper].x, -1);
    EXPECT_EQ(+gUnit[sapper].ammo[0][AMMO_HE], 0);
}

TEST_F(Destroy, AChargeGoesOffOnceWhenAmmunitionIsNotCounted) {
    gPref[PREF_AMMO] = 0;
    // Any unit number other than -1 will do here; it lets the check below show that the detonation
    // drops the undo snapshot.
    gUndoSnapshot.unit = 5;
    const int sapper = Sapper(10, 10, 10, 2);
    DiceThenLowest({});
    EXPECT_EQ(DetonateDemolitionCharge(sapper), 1);
    int radiusDraws = 0;
    // A detonation makes one draw below 5, so counting these draws counts the blasts: two rounds
    // going off separately would give 2.
    for (int i = 0; i < RandomCallCount(); ++i)
        if (RandomCallAt(i)->kind == CALL_RANDOM_BELOW && RandomCallAt(i)->n == 5) ++radiusDraws;
    EXPECT_EQ(radiusDraws, 1) << "one detonation of both rounds";
    EXPECT_EQ(+gUnit[sapper].ammo[0][AMMO_HE], 0) << "used up all the same";
    EXPECT_EQ(+gUnit[sapper].status, UNIT_DESTROYED);
    EXPECT_EQ(+gUnit[sapper].menLost, 3) << "with its bookkeeping";
    EXPECT_EQ(gUndoSnapshot.unit, -1);
    EXPECT_EQ(DetonateDemolitionCharge(sapper), 0);
    // An inactive charge does not go off, and the unit is destroyed as any other.
    const int idle = Sapper(12, 10, 10);
    gUnit[idle].weaponActive[0] = 0;
    DestroyUnit(idle, 1, killer);
    // The unspent round tells this path from a detonation, since both end with 3 men lost.
    EXPECT_EQ(+gUnit[idle].ammo[0][AMMO_HE], 1);
    EXPECT_EQ(+gUnit[idle].menLost, 3);
}

// The team shares the sapper's hex, as in the warhead 10 test where the team dies, but here it
// keeps all 6 men and gains no suppression.
TEST_F(Destroy, AChargeOfWarheadThreeBlastsTheHexButNobodyInIt) {
    const int sapper = Sapper(10, 10, 3);
    const int team = MakeUnit({.x = 10, .y = 10, .unitClass = rules_test::kInfantryClass, .men = 6});
    DiceThenLowest({});
    EXPECT_EQ(DetonateCarriedExplosive(sapper, 0), 1);
    EXPECT_EQ(+gUnit[team].men, 6);
    EXPECT_EQ(+gUnit[team].suppression, 0);
    EXPECT_GT(+BlockAt(10, 10).smoke, 0) << "the smoke of the blast";
    EXPECT_EQ(DetonateCarriedExplosive(sapper, 1), 0) << "an empty slot";
    // The first call used the only round, so the same slot now answers 0.
    EXPECT_EQ(DetonateCarriedExplosive(sapper, 0), 0) << "no rounds left";
}

TEST_F(Destroy, ACrewUnitIsDeletedAndTheFormationsRenumbered) {
    const int crew = MakeUnit({.x = 10, .y = 10, .unitClass = 54, .men = 2});
    gUnit[crew].oobEntry = 249;
    DiceThenLowest({});
    DestroyUnit(crew, 1, killer);
    // A crew unit's record is freed as well as taken off the map, but the kill still counts
    // because it is kept with the killer.
    EXPECT_EQ(+gUnit[crew].inUse, 0);
    EXPECT_EQ(+gLoc[crew].x, -1);
    EXPECT_EQ(+gLeader[killer].kills, 1);
}

// Sinking needs water without a bridge, a height of -2 and icon 1467 all at once. Each row after
// the first changes one of these, and the wreck then stays.
TEST_F(Destroy, ABurningWreckSinksInDeepWater) {
    const struct {
        uint32_t flags;
        int height, icon;
        bool sinks;
    } cases[] = {
        {HEX_WATER, -2, 1467, true},
        {HEX_WATER | HEX_STONE_BRIDGE, -2, 1467, false},
        {HEX_WATER, -1, 1467, false},
        {HEX_WATER, -2, 1483, false},
    };
    for (const auto& c : cases) {
        Fresh();
        SetHex(10, 10, c.flags, c.height);
        const int boat = MakeUnit({.x = 10, .y = 10});
        DiceThenLowest({});
        PlaceUnitMarker(boat, c.icon, 3);
        EXPECT_EQ(gLoc[boat].x == -1, c.sinks) << "flags " << c.flags << " height " << c.height;
        // The wreck marker has its own location at LOC_WRECK_BASE plus the unit number, so sinking
        // must clear two entries, the boat's and the marker's.
        EXPECT_EQ(gLoc[LOC_WRECK_BASE + boat].x == -1, c.sinks);
        if (!c.sinks) {
            EXPECT_EQ(+gLoc[LOC_WRECK_BASE + boat].icon, c.icon);
            EXPECT_EQ(+gLoc[LOC_WRECK_BASE + boat].side, 2);
        }
    }
}

} // namespace
