// Mission flights: the spotting run's thirteen legs and which units fly it, the bomb run's stick
// of drops, the abort and the used sortie, the glider's landing risk and crash, the drop of
// paratroopers along the track and the pulled-in zones.
#include <vector>

#include "airfixture.h"
#include "data/hexgeometry.h"
#include "rules/movement/undo.h"
#include "rules/fire/fireorder.h"
#include "rules/movement/spotting.h"
#include "rules/support/airmissions.h"

namespace {

using namespace air_test;

struct TrackPoint {
    int x, y, facing;
};
std::vector<TrackPoint> sTrack;
// The flight step hook adds the unit's position and heading as they stand at each step, so sTrack
// holds the path in flying order.
void NoteStep(int u) {
    sTrack.push_back({gLoc[u].x, gLoc[u].y, gLoc[u].facing});
}
struct Drop {
    int x, y, slotsWithRounds;
};
std::vector<Drop> sDrops;
// Stands in for the real fire handler. Each call uses one HE round from every slot that has some,
// so the run comes to an end when the slots are empty. Slots holding 3 and 1 rounds give counts of
// 2, 1 and 1 over three calls.
int16_t DropBombs(int unit, int) {
    UnitRec& a = gUnit[unit];
    int slots = 0;
    for (auto& rounds : a.ammo)
        if (rounds[AMMO_HE] > 0) {
            --rounds[AMMO_HE];
            ++slots;
        }
    // The aim is read at the moment of the drop, since it changes from hex to hex. Rounds are used
    // up whatever the order, but a drop is noted only under a bombardment order.
    if (a.target == ORDER_BOMBARD) sDrops.push_back({a.targetX, a.targetY, slots});
    return 0;
}
int NoOpportunityFire(int, int) {
    return 0;
}

// The hooks go in after the base SetUp and come out before the base TearDown. A test that calls
// Fresh() has to install the ones it needs again.
class MissionFlights : public AirTest {
  protected:
    void SetUp() override {
        AirTest::SetUp();
        sTrack.clear();
        sDrops.clear();
        SetFlightStepHook(NoteStep);
        SetFireOrderHandler(DropBombs);
        SetOpportunityFireHandler(NoOpportunityFire);
    }
    void TearDown() override {
        SetOpportunityFireHandler(nullptr);
        SetFireOrderHandler(nullptr);
        SetFlightStepHook(nullptr);
        AirTest::TearDown();
    }
    // The number of heading changes along the track.
    static int Turns() {
        // Starting at the second point means that the first heading is not counted as a change,
        // and that an empty or one-point track gives 0.
        int turns = 0;
        for (size_t k = 1; k < sTrack.size(); ++k)
            if (sTrack[k].facing != sTrack[k - 1].facing) ++turns;
        return turns;
    }
    // A transport of side 0 with n paratroop squads aboard, ordered at (30, 30).
    int Transport(int n, std::vector<int>* paras = nullptr) {
        const int c = Aircraft(0, kParaTransport, 30, 30);
        gUnit[c].airInDir = 2; // direction 0: in from the east
        gUnit[c].airOutDir = 2;
        // The chain is built from its tail, each new squad going in front of the last. With n = 2
        // the transport carries the second squad, which carries the first, whose passenger is -1.
        // With n = 0 the transport's own passenger stays -1.
        int head = -1;
        for (int k = 0; k < n; ++k) {
            const int p = MakeUnit({.side = 0, .x = -1, .unitClass = kParatroops, .men = 6});
            // Each squad gets its own icon from 700 up, well apart from the parachute icons, so a
            // drop test can tell that the original was saved.
            gLoc[p].icon = static_cast<int16_t>(700 + k);
            gLoc[p].icon2 = 5;
            gUnit[p].passenger = static_cast<int16_t>(head);
            // Links run both ways: the squad behind names the one in front as its carrier, just as
            // its passenger field names the one behind. The head's carrier is the aircraft itself.
            if (head >= 0) gUnit[head].carrier = static_cast<int16_t>(p);
            head = p;
            if (paras != nullptr) paras->push_back(p);
        }
        gUnit[c].passenger = static_cast<int16_t>(head);
        if (head >= 0) gUnit[head].carrier = static_cast<int16_t>(c);
        return c;
    }
};

TEST_F(MissionFlights, ASpottingRunFliesThirteenLegsRoundItsHexThenLeaves) {
    const int spotter = Aircraft(0, kSpotterPlane, 30, 30);
    gUnit[spotter].airInDir = 2;  // direction 0
    gUnit[spotter].airOutDir = 5; // direction 2
    DiceThenLowest({});
    FlySpottingRun(spotter);
    ASSERT_FALSE(sTrack.empty());
    EXPECT_EQ(Turns(), 13 + 1) << "thirteen legs, then the turn for home";
    int turn = 0;
    // Only the first thirteen changes must be right turns. The fourteenth goes to the exit
    // heading, which may lie in any direction, so the loop stops before checking it.
    for (size_t k = 1; k < sTrack.size() && turn < 13; ++k) {
        if (sTrack[k].facing == sTrack[k - 1].facing) continue;
        // Headings run from 0 to 5, and the remainder makes a right turn from 5 come out as 0.
        EXPECT_EQ(sTrack[k].facing, (sTrack[k - 1].facing + 1) % 6) << "leg " << turn + 1 << " turns right";
        ++turn;
    }
    EXPECT_EQ(sTrack.back().facing, 2) << "out by the exit direction";
    EXPECT_TRUE(PrintedContains("performing spotting run"));
    EXPECT_TRUE(PrintedContains("completes spotting run"));
    EXPECT_EQ(+gUnit[spotter].offMapNow, 1);
    EXPECT_EQ(+gLoc[spotter].x, -1);
}

TEST_F(MissionFlights, OnlyDueSpottersWithABombardmentOrderFlyAndTheirOrdersEnd) {
    struct Row {
        const char* desc;
        int side, unitClass, order, delay;
        bool flies;
        int orderAfter;
    };
    // Delays of 5 and 6 stand on either side of the limit: at 5 the spotter flies and loses its
    // order, at 6 it stays and keeps it. Each remaining row changes one thing that should keep the
    // aircraft on the ground: the order, the class or the side.
    const Row rows[] = {
        {"a due spotter", 0, kSpotterPlane, ORDER_BOMBARD, 5, true, ORDER_NONE},
        {"a spotter not yet due", 0, kSpotterPlane, ORDER_BOMBARD, 6, false, ORDER_BOMBARD},
        {"a spotter with another order", 0, kSpotterPlane, ORDER_SMOKE, 0, false, ORDER_SMOKE},
        {"a bomber", 0, kLevelBomber, ORDER_BOMBARD, 0, false, ORDER_BOMBARD},
        {"a spotter of the other side", 1, kSpotterPlane, ORDER_BOMBARD, 0, false, ORDER_BOMBARD},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.desc);
        // Whether a row flew is judged by an empty or filled track, so steps from the row before
        // must be cleared.
        sTrack.clear();
        const int u = Aircraft(r.side, r.unitClass, 30, 30);
        gUnit[u].target = static_cast<int16_t>(r.order);
        gUnit[u].missionState = static_cast<uint8_t>(r.delay);
        DiceThenLowest({});
        FlySpottingRuns(0);
        EXPECT_EQ(!sTrack.empty(), r.flies);
        EXPECT_EQ(+gUnit[u].target, r.orderAfter);
        if (r.flies) {
            EXPECT_EQ(+gUnit[u].missionState, 0);
        }
        // The rows share one map and the units stay in the table. Taking the order away keeps an
        // aircraft that did not fly from flying in a later row.
        gUnit[u].target = ORDER_NONE;
    }
}

TEST_F(MissionFlights, ABomberDropsOneStickHexByHexUntilItsBombsAreGone) {
    const int bomber = Aircraft(0, kLevelBomber, 30, 30);
    gUnit[bomber].airInDir = 2; // in from the east, heading west
    const int bomb = MakeWeapon({.name = "Bombs", .weaponClass = 14, .warhead = 12, .maxRange = 1});
    // Slot 0 has three bombs and slot 1 has one, so the fuller slot sets the length of the stick:
    // three drops, with both slots taking part only in the first.
    GiveWeapon(bomber, 0, bomb, 3, 0);
    GiveWeapon(bomber, 1, bomb, 1, 0);
    gUnit[bomber].isOffMapKind = 1;
    DiceThenLowest({});
    FlyBombRun(bomber);
    ASSERT_EQ(sDrops.size(), 3u);
    const int expectedSlots[3] = {2, 1, 1};
    for (int k = 0; k < 3; ++k) {
        // The aircraft heads west, so x falls by one for each drop: 30, 29, 28. The first bombs
        // fall on the ordered hex itself.
        EXPECT_EQ(sDrops[k].x, 30 - k) << "one drop a hex along the track";
        EXPECT_EQ(sDrops[k].y, 30);
        EXPECT_EQ(sDrops[k].slotsWithRounds, expectedSlots[k]) << "every slot with rounds fires";
    }
    EXPECT_TRUE(PrintedContains("begins bomb run for target hex 30:30"));
    EXPECT_TRUE(PrintedContains("returns to base"));
    const UnitRec& a = gUnit[bomber];
    EXPECT_EQ(+a.damage, 1) << "the sortie is used";
    EXPECT_EQ(+a.isOffMapKind, 1);
    EXPECT_EQ(+a.offMapNow, 1);
    EXPECT_EQ(+a.target, ORDER_NONE);
    // These two settings are global, so a run that left them changed would affect the ammunition
    // use of later fire.
    EXPECT_EQ(gPref[PREF_AMMO], 1);
    EXPECT_EQ(+gNoAmmoUse, 0);
}

// With the abort die at its lowest, 1, damage of 1 or 2 is enough to turn the bomber back, while
// damage 0 is not even on the worst roll.
TEST_F(MissionFlights, DamageMakesABomberAbortButNeverDamageZero) {
    for (const int damage : {0, 1, 2}) {
        SCOPED_TRACE(damage);
        Fresh();
        sDrops.clear();
        // Fresh() starts the case anew, so the three hooks from SetUp are installed again before
        // the flight.
        SetFlightStepHook(NoteStep);
        SetFireOrderHandler(DropBombs);
        SetOpportunityFireHandler(NoOpportunityFire);
        const int bomber = Aircraft(0, kLevelBomber, 30, 30);
        gUnit[bomber].airInDir = 2;
        const int bomb = MakeWeapon({.name = "Bombs", .weaponClass = 14, .warhead = 12, .maxRange = 1});
        GiveWeapon(bomber, 0, bomb, 2, 0);
        gUnit[bomber].damage = static_cast<uint16_t>(damage);
        DiceThenLowest({}); // RollDie(4) answers 1
        FlyBombRun(bomber);
        EXPECT_EQ(PrintedContains("aborts"), damage > 0);
        EXPECT_EQ(sDrops.empty(), damage > 0);
        // Damage also marks a used sortie, so even the undamaged bomber that completes its run
        // ends with at least 1.
        EXPECT_GE(+gUnit[bomber].damage, 1);
    }
}

TEST_F(MissionFlights, ALateVeteranCrewIsReAimedNearTheOrderedHex) {
    // The year and the experience of 80 together bring in the second aiming step that this test is
    // about.
    gScenario.year = 99;
    const int bomber = Aircraft(0, kLevelBomber, 30, 30);
    gUnit[bomber].airInDir = 2;
    gUnit[bomber].experience = 80;
    const int bomb = MakeWeapon({.name = "Bombs", .weaponClass = 14, .warhead = 12, .maxRange = 1});
    GiveWeapon(bomber, 0, bomb, 1, 0);
    // The scatter roll fails (k 4) and moves the aim by 3, 3; then the re-aim: 2 - 0 and 3 - 0.
    DiceThenLowest({100, 3, 0, 3, 0, 51, 2, 0, 3, 0});
    FlyBombRun(bomber);
    ASSERT_EQ(sDrops.size(), 1u);
    // The new aim counts from the ordered hex: 30 + 2 = 32 and 30 + 3 = 33. The scatter alone
    // would have given 33, 33, and adding both would have given 35, 36, so x shows that the re-aim
    // replaced the scatter.
    EXPECT_EQ(sDrops[0].x, 32);
    EXPECT_EQ(sDrops[0].y, 33);
}

TEST_F(MissionFlights, AGliderOnWaterCrashesAndSinksWithNoOneGettingOut) {
    const int glider = Aircraft(0, kGlider, 30, 30);
    gUnit[glider].airInDir = 2;
    gUnit[glider].cost = 40;
    const int squad = MakeUnit({.side = 0, .x = -1, .unitClass = kParatroops, .men = 8});
    // Both ends of the link are set, as in Transport, so the squad is properly aboard when the
    // glider goes down.
    gUnit[glider].passenger = static_cast<int16_t>(squad);
    gUnit[squad].carrier = static_cast<int16_t>(glider);
    SetHex(30, 30, HEX_WATER);
    DiceThenLowest({});
    FlyLandingMission(glider);
    EXPECT_TRUE(PrintedContains("crash lands!"));
    EXPECT_EQ(+gUnit[glider].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[glider].x, -1) << "sunk";
    EXPECT_GE(+gUnit[squad].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[squad].x, -1) << "no one got out";
}

TEST_F(MissionFlights, AGliderOnATrenchInGoodVisibilityRisksTwenty) {
    struct Row {
        int roll;
        const char* message;
    };
    // Rolls of 19 and 20 stand on either side of the risk: a roll below 20 is a heavy landing, 20
    // itself is good. The roll of 1 shows that even the worst result on a trench does not become a
    // crash.
    for (const Row& r :
         {Row{19, "makes a heavy landing!"}, Row{20, "lands OK"}, Row{1, "makes a heavy landing!"}}) {
        SCOPED_TRACE(r.roll);
        // Declared outside the lambda so that the checks after the run can still reach the units
        // it made.
        int glider = -1, squad = -1;
        // The whole position is built inside the lambda, so whatever dice list it is given meets
        // the same starting state. The plan fixes the RollDie(100) of the landing to the row's
        // value.
        RunPlanned(
            [&](const std::vector<int32_t>& dice) {
                Fresh();
                MakeMap(60, 60);
                gScenario.visibility = 30;
                SetHex(30, 30, HEX_TRENCH);
                glider = Aircraft(0, kGlider, 30, 30);
                gUnit[glider].airInDir = 2;
                gUnit[glider].experience = 0; // no scatter and no crew bonus
                squad = MakeUnit({.side = 0, .x = -1, .unitClass = kParatroops, .men = 8});
                gUnit[glider].passenger = static_cast<int16_t>(squad);
                gUnit[squad].carrier = static_cast<int16_t>(glider);
                SetOpportunityFireHandler(NoOpportunityFire);
                DiceThenLowest(dice);
                FlyLandingMission(glider);
            },
            {{CALL_ROLL_DIE, 100, 0, r.roll}});
        EXPECT_TRUE(PrintedContains(r.message));
        EXPECT_FALSE(PrintedContains("crash lands!"));
        const UnitRec& g = gUnit[glider];
        EXPECT_EQ(+g.status, UNIT_ABANDONED) << "the glider stays as a hulk";
        EXPECT_EQ(+g.men, 0);
        EXPECT_EQ(+g.isAir, 0);
        EXPECT_EQ(+gLoc[glider].x, 30);
        EXPECT_EQ(+gLoc[glider].y, 30);
        EXPECT_EQ(+gUnit[squad].carrier, -1);
        EXPECT_EQ(+g.passenger, -1) << "the passengers got out";
        if (r.roll >= 20) {
            EXPECT_EQ(+gLoc[squad].x, 30);
            EXPECT_EQ(+gUnit[squad].men, 8) << "in good order";
        } else {
            // A heavy landing may kill the whole squad, so the check accepts either a squad on the
            // landing hex or a destroyed one.
            EXPECT_TRUE(gLoc[squad].x == 30 || gUnit[squad].status >= UNIT_DESTROYED) << "with casualties";
        }
    }
}

TEST_F(MissionFlights, ZonesOffTheInteriorArePulledIn) {
    for (const bool glider : {true, false}) {
        SCOPED_TRACE(glider ? "landing zone" : "drop zone");
        Fresh();
        MakeMap(60, 60);
        SetFlightStepHook(NoteStep);
        SetOpportunityFireHandler(NoOpportunityFire);
        const int u = glider ? Aircraft(0, kGlider, 1, 58) : Transport(1);
        // Transport() orders its aircraft at (30, 30), which is also the expected result. The
        // target must be overwritten here, or the drop zone case would pass without any pulling
        // in.
        gUnit[u].targetX = 1;
        gUnit[u].targetY = 58;
        gUnit[u].experience = 0;
        gUnit[u].airInDir = 2;
        DiceThenLowest({}); // the pulled-in zone: (30 - 0 + 0, 30 + 0 + 0)
        if (glider)
            FlyLandingMission(u);
        else
            FlyParachuteDrop(u);
        EXPECT_TRUE(PrintedContains(glider ? "on finals for LZ 30:30" : "on finals for DZ 30:30"));
        // The glider stays where it lands, so its position can be checked as well. The transport
        // flies on after the drop, which leaves only the message to check.
        if (glider) {
            EXPECT_EQ(+gLoc[u].x, 30);
            EXPECT_EQ(+gLoc[u].y, 30);
        }
    }
}

TEST_F(MissionFlights, ParatroopersJumpOneToFourHexesApartAlongTheTrack) {
    // RollDie(3) 1 spreads the stick by RandomBelow(3) + 2, any other by RandomBelow(2) + 1.
    for (const int spreadRoll : {1, 2}) {
        SCOPED_TRACE(spreadRoll);
        std::vector<int> paras;
        int t = -1;
        RunPlanned(
            [&](const std::vector<int32_t>& dice) {
                Fresh();
                MakeMap(60, 60);
                SetOpportunityFireHandler(NoOpportunityFire);
                // The lambda fills this list through Transport(), so it is emptied first to hold
                // only the squads of the current run.
                paras.clear();
                t = Transport(4, &paras);
                // Any value other than -1 will do: the check after the drop can then show that the
                // snapshot was cancelled.
                gUndoSnapshot.unit = 3;
                DiceThenLowest(dice);
                FlyParachuteDrop(t);
            },
            {{CALL_ROLL_DIE, 3, shot_test::kEvery, spreadRoll}});
        // The hexes are listed in the order the squads were made, not the order they jumped. The
        // spacing is compared as an absolute difference, so either direction along the chain gives
        // the same result.
        std::vector<std::array<int, 2>> hexes;
        for (const int p : paras) {
            const UnitRec& para = gUnit[p];
            // A squad that is not under a parachute is skipped here, and the count of four after
            // the loop catches it.
            if (para.airState != 1) continue;
            hexes.push_back({gLoc[p].x, gLoc[p].y});
            EXPECT_EQ(+para.justUnloaded, 1);
            EXPECT_EQ(+para.carrier, -1);
            EXPECT_GE(+gLoc[p].icon, 2129);
            EXPECT_LE(+gLoc[p].icon, 2131);
            EXPECT_EQ(+gLoc[p].icon2, -1);
            EXPECT_GE(+para.savedIcon, 700) << "its icons are kept";
            EXPECT_EQ(+para.savedIcon2, 5);
            EXPECT_EQ(+gLoc[p].height, 2);
        }
        ASSERT_EQ(hexes.size(), 4u);
        for (size_t k = 1; k < hexes.size(); ++k) {
            // The random draws are at their lowest, 0, so the spacing is 0 + 2 = 2 hexes for a
            // spread roll of 1 and 0 + 1 = 1 hex for a roll of 2.
            EXPECT_EQ(std::abs(hexes[k][0] - hexes[k - 1][0]), spreadRoll == 1 ? 2 : 1) << "jump " << k;
            EXPECT_EQ(hexes[k][1], hexes[0][1]) << "along the track";
        }
        EXPECT_EQ(gUndoSnapshot.unit, -1);
        EXPECT_EQ(+gUnit[t].passenger, -1);
        EXPECT_EQ(+gUnit[t].damage, 1) << "all jumped: the sortie is used";
        EXPECT_TRUE(PrintedContains("returns to base"));
    }
}

TEST_F(MissionFlights, ATransportDamagedToTwoAbortsAndStillDropsSome) {
    std::vector<int> paras;
    const int c = Transport(3, &paras);
    gUnit[c].damage = 2;
    DiceThenLowest({}); // RollDie(2) + 1 is 2: it aborts; RollDie(4) 1: one jumps each step
    FlyParachuteDrop(c);
    EXPECT_TRUE(PrintedContains("aborts"));
    int jumped = 0;
    for (const int p : paras)
        jumped += gUnit[p].airState == 1 ? 1 : 0;
    // Only some need to get out, since an aborting transport is not required to empty itself.
    EXPECT_GT(jumped, 0);
    EXPECT_EQ(+gUnit[c].targetX, 0);
    EXPECT_EQ(+gUnit[c].targetY, 0);
}

TEST_F(MissionFlights, ABrokenPassengerChainCannotHangADrop) {
    std::vector<int> paras;
    const int c = Transport(2, &paras);
    // The last passenger points back at the first: the walk must end.
    gUnit[paras[0]].passenger = static_cast<int16_t>(paras[1]);
    // The passenger links now form a loop, so the unit table is broken on purpose and its check is
    // turned off for this test.
    SkipTableCheck();
    DiceThenLowest({});
    // Two squads are aboard, so exactly two calls succeed. The third returns 0 and the transport's
    // passenger is -1, although the last squad still pointed at the first. An index of -1 gives 0
    // as well.
    EXPECT_EQ(DropOneParatrooper(c), 1);
    EXPECT_EQ(DropOneParatrooper(c), 1);
    EXPECT_EQ(DropOneParatrooper(c), 0);
    EXPECT_EQ(+gUnit[c].passenger, -1);
    EXPECT_EQ(DropOneParatrooper(-1), 0);
}

} // namespace
