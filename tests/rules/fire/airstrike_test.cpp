// Air strikes, airborne landings and a helicopter's evasive action. The strike runs headless: the
// step hook records the flight hex by hex and can script a hit from the ground at a chosen step,
// the fire order is recorded in place of the fire rules, and no enemy answers with opportunity
// fire, so the dice a run draws are its own.
#include <gtest/gtest.h>

#include <vector>

#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/hexgeometry.h"
#include "platform/clock.h"
#include "rules/fire/airstrike.h"
#include "rules/fire/shotfixture.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/spotting.h"
#include "settings/preferences.h"

namespace {

using shot_test::ShotTest;

// These class numbers drive the tests below: 47 and 61 are accepted for airborne landings, 53
// takes evasive action, and 47, 60, 61 and 215 are among the classes that never evade.
constexpr int kGunshipClass = 215;
constexpr int kHelicopterClass = 53;
constexpr int kGliderClass = 47;
constexpr int kParatroopTransportClass = 60;
constexpr int kTransportAircraftClass = 61;

// The defaulted comparison lets a whole hex stand in one EXPECT_EQ, so a wrong column and a wrong
// row fail the same check.
struct MapHex {
    int x, y;
    bool operator==(const MapHex&) const = default;
};

// Takes the hex by value because StepHex moves its coordinates in place; the caller's hex is left
// as it was. Directions run 0 to 5, with 0 east, 1 south-east, 2 south-west, 3 west, 4 north-west
// and 5 north-east, so opposite directions differ by 3.
MapHex Step(MapHex h, int direction, int count = 1) {
    StepHex(direction, count, h.x, h.y);
    return h;
}

// gtest finds this by argument lookup, as it sits in the same namespace as MapHex, and prints
// coordinates instead of raw bytes when a comparison fails.
std::ostream& operator<<(std::ostream& os, const MapHex& h) {
    return os << "(" << h.x << "," << h.y << ")";
}

// What the step hook saw at each step of the flight.
struct FlightStep {
    // The field order has to match the braced list in NoteFlightStep, which fills the record by
    // position. Several neighbours are plain ints, so a swap would compile and mix up the values.
    MapHex at;
    int altitude, height, target, status, icon2;
    uint32_t clock;
    // The delay is kept twice: the value in effect, which the run overrides, and the stored
    // preference, which must not change while the aircraft flies.
    int delayInEffect, storedDelay, storedAnimation;
};
// The step hook is a plain function that receives nothing but the unit number, so its results go
// into file-level state. SetUp clears it for each test.
std::vector<FlightStep> sFlight;
int sHitAtStep = 0; // the step at which the ground fire brings the aircraft down; 0 never

// Called at each step of the run. The record is taken before a scripted hit is applied, so the
// step at which the aircraft is hit still shows its state from before the hit.
void NoteFlightStep(int u) {
    const LocRec& loc = gLoc[u];
    const UnitRec& a = gUnit[u];
    sFlight.push_back({{loc.x, loc.y},
                       a.altitude,
                       loc.height,
                       a.target,
                       a.status,
                       loc.icon2,
                       ClockMs(),
                       PreferenceInEffect(PREF_DELAY),
                       gPref[PREF_DELAY],
                       gPref[PREF_ANIMATION]});
    // The size after push_back is the step number counted from 1, so an sHitAtStep of 2 acts on
    // sFlight[1]. Damage equal to the front hull's HE armour is what brings the aircraft down;
    // with the 3 that Gunship sets, damage of 1 leaves it flying.
    if (sHitAtStep == static_cast<int>(sFlight.size())) gUnit[u].damage = a.armour[LOC_FRONT_HULL][AMMO_HE];
}

// A fire order of the aircraft, recorded instead of fired.
struct FireCall {
    // The firing hex and the hex aimed at are both kept, so a test can check the circle flown
    // apart from where the shots were sent.
    MapHex from;
    int target;
    MapHex at;
};
std::vector<FireCall> sFires;

// Stands in for the fire rules. It spends no ammunition, so a gunship given 10 rounds still has 10
// on its last pass and the run cannot end early for lack of them.
int16_t NoteFireOrder(int unit, int) {
    const UnitRec& a = gUnit[unit];
    sFires.push_back({{gLoc[unit].x, gLoc[unit].y}, a.target, {a.targetX, a.targetY}});
    return 0;
}

int HoldOpportunityFire(int, int) {
    return 0;
}

class AirStrike : public ShotTest {
  protected:
    // The base fixture and the arsenal come first, since Gunship needs the tankGun weapon. The
    // earlier hook and handlers are kept so that TearDown can put them back.
    void SetUp() override {
        ShotTest::SetUp();
        MakeArsenal();
        sFlight.clear();
        sFires.clear();
        sHitAtStep = 0;
        previousStepHook_ = SetAirStrikeStepHook(NoteFlightStep);
        previousFireHandler_ = SetFireOrderHandler(NoteFireOrder);
        previousOpFire_ = SetOpportunityFireHandler(HoldOpportunityFire);
        // A stored delay of 1 differs from the 3 that the run uses for itself, so an override
        // leaking into the stored preference would show.
        gPref[PREF_DELAY] = 1;
        gPref[PREF_ANIMATION] = 0;
        gStrikeInProgress = 0;
        // Side 0 holds the west edge and side 1 the east. The helicopter's direction of escape
        // depends on this.
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
    }
    // The global handlers and flags outlive the fixture object, so they are reset here; otherwise
    // a later test would still record into these vectors or find an air action under way.
    void TearDown() override {
        SetAirStrikeStepHook(previousStepHook_);
        SetFireOrderHandler(previousFireHandler_);
        SetOpportunityFireHandler(previousOpFire_);
        gStrikeInProgress = 0;
        gLaunchReveal = 0;
        gEvasiveMove = 0;
        ShotTest::TearDown();
    }

    // A gunship off the map with a strike on the hex; its cannon in slot 0 with the HE rounds.
    int Gunship(MapHex strike, int entryCode, int exitCode, int heRounds, int side = 0, int speed = 20) {
        // A column of -1 marks a unit that is not on the map. The run places the aircraft itself
        // and sets the column back to -1 when it ends.
        const int u =
            MakeUnit({.side = side, .x = -1, .unitClass = kGunshipClass, .speed = speed, .name = "Shadow"});
        GiveWeapon(u, 0, tankGun, heRounds, 0);
        UnitRec& a = gUnit[u];
        a.target = ORDER_BOMBARD;
        a.targetX = static_cast<uint8_t>(strike.x);
        a.targetY = static_cast<uint8_t>(strike.y);
        a.airInDir = static_cast<uint8_t>(entryCode);
        a.airOutDir = static_cast<uint8_t>(exitCode);
        // This value is the aircraft's damage limit in these tests. The cost of 40 is kept well
        // apart from it, so a destroyed aircraft, whose damage is set to its cost, can be told
        // from one that was merely hit.
        a.armour[LOC_FRONT_HULL][AMMO_HE] = 3;
        a.cost = 40;
        a.offMapNow = 1;
        a.missionState = 2;
        // Starting pinned makes the return to UNIT_READY at the end of a run visible; a ready
        // aircraft would pass that check without any reset.
        a.status = UNIT_PINNED;
        return u;
    }

    // The entry hex: from the first aim point as far as the walk stays inside columns and rows
    // 3..size - 3.
    static MapHex EntryHex(MapHex aim, int walk) {
        // Holds the last hex that passed the bounds check. On the 30-column map a walk east stops
        // at column 27, because 28 is greater than gMaxX - 3.
        MapHex e = aim;
        for (int i = 0; i < 60; ++i) {
            const MapHex n = Step(e, walk);
            if (n.x < 3 || n.x > gMaxX - 3 || n.y < 3 || n.y > gMaxY - 3) break;
            e = n;
        }
        return e;
    }
    // Finds the first visit to a hex, or -1 if it was never flown over. A circling aircraft
    // crosses some hexes more than once; LastIndexOf finds the final visit.
    static int IndexOf(MapHex h, size_t from = 0) {
        for (size_t i = from; i < sFlight.size(); ++i)
            if (sFlight[i].at == h) return static_cast<int>(i);
        return -1;
    }
    // An air unit off the map with its order and mission state.
    static int Flyer(int side, int cls, int order, int state) {
        const int u = MakeUnit({.side = side, .x = -1, .unitClass = cls});
        gUnit[u].target = static_cast<int16_t>(order);
        gUnit[u].missionState = static_cast<uint8_t>(state);
        return u;
    }
    static int LastIndexOf(MapHex h) {
        // The index is unsigned, so it is tested before it is lowered. An empty flight ends the
        // loop at once instead of wrapping round.
        for (size_t i = sFlight.size(); i-- > 0;)
            if (sFlight[i].at == h) return static_cast<int>(i);
        return -1;
    }
    // Checks both layers: the stored preferences and the values in effect after the run, then what
    // each recorded step saw. With no steps recorded the loop checks nothing, so it also serves
    // runs that never start.
    static void ExpectPreferencesUntouched() {
        EXPECT_EQ(gPref[PREF_DELAY], 1);
        EXPECT_EQ(gPref[PREF_ANIMATION], 0);
        EXPECT_EQ(PreferenceInEffect(PREF_DELAY), 1);
        EXPECT_EQ(PreferenceInEffect(PREF_ANIMATION), 0);
        for (const FlightStep& s : sFlight) {
            EXPECT_EQ(s.storedDelay, 1) << "the stored word stays the player's during the run";
            EXPECT_EQ(s.storedAnimation, 0);
            EXPECT_EQ(s.delayInEffect, 3) << "the run's own pace";
        }
    }

    // Far enough inland that the circle of radius 5 round it, columns 10 to 20 and rows 7 to 17,
    // stays clear of the side edges where a flight ends.
    const MapHex strike_{15, 12};

  private:
    AirStrikeStepHook previousStepHook_ = nullptr;
    FireOrderHandler previousFireHandler_ = nullptr;
    OpportunityFireHandler previousOpFire_ = nullptr;
};

// ---- The strike run ----

TEST_F(AirStrike, WithoutHeRoundsItFliesInFromTheTableEdgeAndTurnsHomeAtItsFirstAimPoint) {
    const int u = Gunship(strike_, 2, 6, 0); // entry code 2 walks east, exit code 6 flies west
    Dice({0});                               // the first pass keeps the strike hex
    StartRecording();
    RunAirStrike(u);
    ExpectDiceUsed();

    // The first aim point lies five hexes south-west of the strike hex. The aircraft is placed on
    // the entry hex and then flies back towards this point.
    const MapHex aim = Step(strike_, 2, 5);
    const MapHex entry = EntryHex(aim, 0);
    EXPECT_EQ(entry.x, gMaxX - 3);
    ASSERT_GE(sFlight.size(), 2u);
    EXPECT_EQ(sFlight[0].at, Step(entry, 3)) << "it flies back towards the aim point";
    const int atAim = IndexOf(aim);
    ASSERT_GE(atAim, 0);
    // The hook first runs after one move, so index 0 is already one hex from the entry. A point d
    // hexes away is therefore reached at index d - 1.
    EXPECT_EQ(atAim, HexDistance(entry.x, entry.y, aim.x, aim.y) - 1);
    // The first pass turns north-west; out of rounds, it then heads west for home.
    ASSERT_GT(sFlight.size(), static_cast<size_t>(atAim + 2));
    EXPECT_EQ(sFlight[atAim + 1].at, Step(aim, 4));
    for (size_t i = atAim + 2; i < sFlight.size(); ++i)
        EXPECT_EQ(sFlight[i].at, Step(sFlight[i - 1].at, 3)) << "step " << i;
    EXPECT_EQ(sFlight.back().at.x, 0) << "it flies until it leaves columns 1..size - 2";
    for (const FlightStep& s : sFlight) {
        EXPECT_EQ(s.altitude, 120);
        EXPECT_EQ(s.height, 120);
    }

    EXPECT_TRUE(sFires.empty());
    EXPECT_TRUE(LineContains("Shadow performing run"));
    EXPECT_TRUE(LineContains("Shadow returns to base!"));
    EXPECT_FALSE(LineContains("completes run"));
    EXPECT_FALSE(LineContains("targeting"));
    const std::vector<int> sounds = RecordedSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), 202) << "the engine at the start of the run";

    const UnitRec& a = gUnit[u];
    EXPECT_EQ((int)gLoc[u].x, -1) << "off the map again";
    EXPECT_EQ(+a.offMapNow, 1);
    // The run ends by clearing the order and its target and making the pinned aircraft ready,
    // while offMapNow stays 1: it survived and is merely away from the map.
    EXPECT_EQ(+a.status, UNIT_READY);
    EXPECT_EQ(a.target, ORDER_NONE);
    EXPECT_EQ(+a.targetX, 0);
    EXPECT_EQ(+a.missionState, 0);
    EXPECT_EQ(+a.stabiliser, 10);
    EXPECT_EQ(gCursorHidden, 0);
    EXPECT_EQ(gAirAttackRun, 0);
    ExpectPreferencesUntouched();
}

TEST_F(AirStrike, SevenPassesCircleTheStrikeHexFiringAtItThenItCompletesTheRun) {
    // Ten rounds are more than the seven passes need, so it is the pass limit that ends this run
    // and not the ammunition.
    const int u = Gunship(strike_, 2, 6, 10);
    // Pass 3 aims at a random neighbour of the strike hex (above 80: the neighbour east).
    Dice({0, 0, 81, 0, 0, 0, 0, 0});
    RunAirStrike(u);
    ExpectDiceUsed();

    ASSERT_EQ(sFires.size(), 7u);
    MapHex point = Step(strike_, 2, 5);
    // Matches the first leg, flown north-west. Each later leg adds 1 modulo 6, giving 4, 5, 0, 1,
    // 2, 3 and then 4 again, which traces a closed hexagon round the strike hex.
    int direction = 4;
    for (int pass = 0; pass < 7; ++pass) {
        const FireCall& call = sFires[pass];
        EXPECT_EQ(call.from, point) << "pass " << pass + 1;
        EXPECT_EQ(HexDistance(point.x, point.y, strike_.x, strike_.y), 5) << "pass " << pass + 1;
        EXPECT_EQ(call.target, ORDER_AREA_FIRE);
        // The third pass draws 81 and then 0, which moves its shot to the hex east of the strike
        // hex. The aim points do not shift with it, so the circle stays centred on the original
        // hex.
        EXPECT_EQ(call.at, pass == 2 ? Step(strike_, 0) : strike_) << "pass " << pass + 1;
        // Each pass flies on in the next direction.
        const int i = IndexOf(point);
        // The first visit is enough even for repeated points. The approach flies west over the
        // sixth aim point, the direction of the sixth leg, and the seventh pass leaves its point
        // north-west just as the first did.
        ASSERT_GE(i, 0);
        EXPECT_EQ(sFlight[i + 1].at, Step(point, direction)) << "pass " << pass + 1;
        point = Step(point, direction, 5);
        direction = (direction + 1) % 6;
    }
    // The sixth leg closed the circle, so the seventh pass fired from the first aim point again.
    EXPECT_EQ(sFires[6].from, sFires[0].from);
    // The eighth aim point ends the run: home to the west.
    const int last = LastIndexOf(point);
    ASSERT_GE(last, 0);
    EXPECT_EQ(sFlight[last + 1].at, Step(point, 3));
    EXPECT_TRUE(LineContains("Shadow completes run"));
    EXPECT_FALSE(LineContains("returns to base"));
    EXPECT_EQ(+gUnit[u].offMapNow, 1);
    ExpectPreferencesUntouched();
}

TEST_F(AirStrike, AUnitNearTheStrikeHexMayBecomeTheTarget) {
    struct Near {
        int side;
        int distance; // east of the strike hex
        int hidden = 0;
        int status = UNIT_READY;
        int offMapKind = 0;
        bool onMap = true;
    };
    const struct Case {
        const char* what;
        std::vector<Near> units;
        // The first draw for a unit sets its reach: 0 gives 6 and 1 gives 7, and the unit must be
        // nearer than that. An own unit or a hidden enemy then needs a further draw, passing at 30
        // and 25 but failing at 31 and 26. In the last draw 4 picks the enemy three hexes off and
        // 3 does not.
        std::vector<int32_t> dice; // the pick's draws
        int picked;                // index into units, -1 none
    } cases[] = {
        {"a seen enemy, picked", {{1, 3}}, {0, 4}, 0},
        {"a seen enemy, not picked", {{1, 3}}, {0, 3}, -1},
        {"an own unit, passed over", {{0, 2}}, {0, 31}, -1},
        {"an own unit, picked all the same", {{0, 2}}, {0, 30, 4}, 0},
        {"a hidden enemy, passed over", {{1, 2, 1}}, {0, 26}, -1},
        {"a hidden enemy, picked and revealed", {{1, 2, 1}}, {0, 25, 9}, 0},
        {"six hexes off and a reach of six", {{1, 6}}, {0}, -1},
        {"six hexes off and a reach of seven", {{1, 6}}, {1, 5}, 0},
        {"the later pick replaces the earlier", {{1, 1}, {1, 2}}, {0, 4, 0, 4}, 1},
        {"abandoned, off-map kinds and units off the map are never looked at",
         {{1, 1, 0, UNIT_ABANDONED}, {1, 1, 0, UNIT_READY, 1}, {1, 1, 0, UNIT_READY, 0, false}},
         {},
         -1},
    };
    for (const Case& c : cases) {
        Fresh();
        std::vector<int> slots;
        for (const Near& n : c.units) {
            const MapHex at = Step(strike_, 0, n.distance);
            const int e = MakeUnit({.side = n.side,
                                    .x = n.onMap ? at.x : -1,
                                    .y = at.y,
                                    .status = n.status,
                                    .hidden = n.hidden});
            gUnit[e].isOffMapKind = static_cast<uint8_t>(n.offMapKind);
            gUnit[e].target = ORDER_NONE;
            slots.push_back(e);
        }
        // With no HE rounds the run turns home after its first pass, so one more draw follows
        // those of the pick. A unit that is looked at when it should not be would upset the count
        // of dice.
        const int u = Gunship(strike_, 2, 6, 0);
        std::vector<int32_t> dice = c.dice;
        dice.push_back(0); // the first pass
        SetRandomScript(dice.data(), static_cast<int>(dice.size()));
        RunAirStrike(u);
        ExpectDiceUsed();

        const int picked = c.picked >= 0 ? slots[c.picked] : -1;
        // A picked unit's hex replaces the strike hex, and the whole approach moves with it. That
        // is why the aim point is worked out again for each case.
        const MapHex newStrike = picked >= 0 ? MapHex{gLoc[picked].x, gLoc[picked].y} : strike_;
        const MapHex aim = Step(newStrike, 2, 5);
        const int atAim = IndexOf(aim);
        ASSERT_GE(atAim, 0) << c.what << ": the run aims off the picked unit's hex";
        // The bombard order is rewritten before the first step is flown: to the picked unit's
        // number, or to area fire when no unit was picked.
        EXPECT_EQ(sFlight[0].target, picked >= 0 ? picked : ORDER_AREA_FIRE) << c.what;
        EXPECT_EQ(LineContains("targeting Unit "), picked >= 0) << c.what;
        if (picked >= 0) {
            EXPECT_TRUE(LineContains("targeting " + std::string(gUnit[picked].name))) << c.what;
            EXPECT_EQ(+gLoc[picked].hidden, 0) << c.what;
        }
    }
}

TEST_F(AirStrike, ShotDownItFallsTenAStepAndCrashesAfterTwelveSteps) {
    const int u = Gunship(strike_, 2, 6, 0);
    gUnit[u].men = 2;
    sHitAtStep = 2;
    StartRecording();
    RunAirStrike(u); // the generator's own dice: the crash's blast draws its own

    // The hit comes at step 2, and from step 3 the aircraft loses 10 a step: 110 there and 10 at
    // step 13. The next loss would reach the ground, so no fourteenth step is flown.
    ASSERT_EQ(sFlight.size(), 13u) << "the step it is hit and eleven more";
    for (size_t i = 0; i < sFlight.size(); ++i) {
        const int expected = i < 2 ? 120 : 120 - 10 * static_cast<int>(i - 1);
        EXPECT_EQ(sFlight[i].altitude, expected) << "step " << i + 1;
    }
    EXPECT_EQ(sFlight[2].status, UNIT_RETREATING);
    EXPECT_EQ(sFlight[2].icon2, 1480) << "trailing smoke";
    EXPECT_EQ(sFlight[2].target, ORDER_NONE);
    // It turned for home (west) at once.
    for (size_t i = 2; i < sFlight.size(); ++i)
        EXPECT_EQ(sFlight[i].at, Step(sFlight[i - 1].at, 3));
    EXPECT_TRUE(LineContains("Shadow GOING DOWN ***"));
    EXPECT_TRUE(LineContains("Shadow returns to base!"));

    const UnitRec& a = gUnit[u];
    // Booking the loss sets the damage to the full cost and the crew to zero. offMapNow is cleared
    // too, unlike for an aircraft that gets home, which keeps it at 1.
    EXPECT_EQ(+a.status, UNIT_DESTROYED);
    EXPECT_EQ(a.damage, a.cost);
    EXPECT_EQ(+a.men, 0);
    EXPECT_EQ((int)gLoc[u].x, -1);
    EXPECT_EQ(+a.offMapNow, 0);
    const std::vector<int> sounds = RecordedSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 5), sounds.end()) << "the hit";
    EXPECT_EQ(sounds.back(), 4) << "the crash";
    ExpectPreferencesUntouched();
}

TEST_F(AirStrike, ShotDownNearTheEdgeItIsBookedDestroyedOffTheMap) {
    const int u = Gunship(strike_, 2, 2, 0); // exit code 2 heads east, back out past the entry
    gUnit[u].men = 2;
    sHitAtStep = 1;
    RunAirStrike(u);

    // It enters at column 27 and is hit at 26, then turns east. Three steps of falling take it
    // from 120 to 90 before the map ends, so it never reaches the ground, yet it still counts as
    // destroyed.
    ASSERT_EQ(sFlight.size(), 4u) << "columns 26, 27, 28 and out at 29";
    EXPECT_EQ(sFlight.back().at.x, gMaxX - 1);
    EXPECT_EQ(sFlight.back().altitude, 90);
    EXPECT_TRUE(LineContains("Shadow GOING DOWN ***"));
    const UnitRec& a = gUnit[u];
    EXPECT_EQ(+a.status, UNIT_DESTROYED);
    EXPECT_EQ(+a.men, 0) << "booked as a loss";
    EXPECT_EQ((int)gLoc[u].x, -1);
    EXPECT_EQ(+a.offMapNow, 0);
    ExpectPreferencesUntouched();
}

TEST_F(AirStrike, ADamagedAircraftHeadsHomeWithoutFallingOrFiring) {
    // The ten rounds matter: with ammunition on board, the absence of fire can come only from the
    // damage.
    const int u = Gunship(strike_, 2, 3, 10); // exit code 3 flies south-east
    gUnit[u].damage = 1;                      // below its 3: hit before, still flying
    // An empty script, since the aircraft turns for home after its first step and never makes a
    // pass that would draw.
    Dice({});
    StartRecording();
    RunAirStrike(u);
    ExpectDiceUsed();
    ASSERT_GE(sFlight.size(), 2u);
    EXPECT_EQ(sFlight[1].at, Step(sFlight[0].at, 1)) << "home from the first step";
    for (const FlightStep& s : sFlight)
        EXPECT_EQ(s.altitude, 120);
    EXPECT_TRUE(sFires.empty());
    EXPECT_FALSE(LineContains("GOING DOWN"));
    EXPECT_EQ(+gUnit[u].status, UNIT_READY);
    EXPECT_EQ(+gUnit[u].offMapNow, 1);
    // The engine is heard at the start only: never again once damaged.
    const std::vector<int> sounds = RecordedSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 202), 1);
}

TEST_F(AirStrike, EachStepWaitsSixtyLessTheSpeedAndAtLeastFifteen) {
    // At speed 44 the wait is 60 - 44 = 16, at 45 exactly 15, and at 90 the difference would be
    // -30, so the minimum of 15 applies.
    const struct { int speed, delay; } cases[] = {{0, 60}, {20, 40}, {44, 16}, {45, 15}, {90, 15}};
    for (const auto& c : cases) {
        Fresh();
        sFlight.clear();
        const int u = Gunship(strike_, 2, 6, 0, 0, c.speed);
        Dice({0});
        gDisplayOn = 1;
        RunAirStrike(u);
        gDisplayOn = 0;
        ExpectDiceUsed();
        // Steps 2 to 7 are plain steps: no message, no re-centring.
        ASSERT_GE(sFlight.size(), 8u);
        for (size_t i = 2; i < 7; ++i) {
            const uint32_t wait = sFlight[i].clock - sFlight[i - 1].clock;
            EXPECT_GE(wait, static_cast<uint32_t>(c.delay)) << "speed " << c.speed << ", step " << i;
            // The upper limit leaves 10 ms for the work of a step and the clock's own granularity,
            // while still telling a speed of 0 from one of 20.
            EXPECT_LT(wait, static_cast<uint32_t>(c.delay + 10)) << "speed " << c.speed << ", step " << i;
        }
        ExpectPreferencesUntouched();
    }
}

TEST_F(AirStrike, CodesAboveSevenBecomeOneAndFour) {
    const int u = Gunship(strike_, 9, 12, 0);
    Dice({0});
    RunAirStrike(u);
    ExpectDiceUsed();
    // Both fields are rewritten in the unit: 9 becomes 1 and 12 becomes 4. The flight then has to
    // follow the replacements.
    EXPECT_EQ(+gUnit[u].airInDir, 1);
    EXPECT_EQ(+gUnit[u].airOutDir, 4);
    // Entry code 1 walks north-east; exit code 4 flies south-east.
    const MapHex aim = Step(strike_, 2, 5);
    EXPECT_EQ(sFlight[0].at, Step(EntryHex(aim, 5), 2));
    EXPECT_EQ(sFlight.back().at, Step(sFlight[sFlight.size() - 2].at, 1));
}

TEST_F(AirStrike, TheComputerChoosesItsApproachAsDirectionsAndWatchesFromTheOtherSide) {
    gSideIsComputer[1] = 1;
    gComputerSide = 1;
    const int u = Gunship(strike_, 2, 3, 0, 1);
    // Starts on the computer's own side, so the switch of view to side 0 at the end can be seen.
    gViewSide = 1;
    RunAirStrike(u); // the approach choice may draw its own dice
    // Whatever the choice, the walk and the way home follow the directions it left.
    const int in = gUnit[u].airInDir, out = gUnit[u].airOutDir;
    // A player's codes reach 7, but the computer leaves hex directions here, which stop at 5. They
    // can be passed straight to Step and EntryHex.
    ASSERT_LE(in, 5);
    ASSERT_LE(out, 5);
    const MapHex aim = Step(strike_, 2, 5);
    const MapHex entry = EntryHex(aim, in);
    ASSERT_FALSE(sFlight.empty());
    // The way back is computed from the two hexes instead of taken as the opposite of the walk,
    // because the computer's entry direction is not known in advance.
    EXPECT_EQ(sFlight[0].at, Step(entry, DirectionTowards(entry.x, entry.y, aim.x, aim.y)));
    EXPECT_EQ(sFlight.back().at, Step(sFlight[sFlight.size() - 2].at, out));
    EXPECT_EQ(gViewSide, 0) << "the computer's strike is watched by the other side";
    gSideIsComputer[1] = 0;
}

TEST_F(AirStrike, AStrikeHexOffTheMapGivesNoRun) {
    // Column 200 still fits the unit's byte-sized target field but lies far outside the map. The
    // order is dropped without a flight or a draw, and the aircraft remains available off the map.
    const int u = Gunship({200, 12}, 2, 6, 10);
    Dice({});
    RunAirStrike(u);
    ExpectDiceUsed();
    EXPECT_TRUE(sFlight.empty());
    EXPECT_TRUE(sFires.empty());
    EXPECT_EQ((int)gLoc[u].x, -1);
    EXPECT_EQ(+gUnit[u].offMapNow, 1);
    EXPECT_EQ(gUnit[u].target, ORDER_NONE);
    ExpectPreferencesUntouched();
}

// ---- Airborne landings ----

TEST_F(AirStrike, DuringSetUpOnlyTheFirstGliderOrTransportIsMarkedAndNothingFlies) {
    // Turn 0 is the set-up phase. A landing is then noted by setting the mission state to 6, and
    // the aircraft is not flown.
    gScenario.turn = 0;
    // Each of the first four units fails one condition: side, mission state, order or class. The
    // two eligible ones come last, so the pass must skip the others to reach them.
    const int otherSide = Flyer(1, kGliderClass, ORDER_BOMBARD, 2);
    const int done = Flyer(0, kGliderClass, ORDER_BOMBARD, 6);
    const int noOrder = Flyer(0, kParatroopTransportClass, ORDER_NONE, 2);
    const int tank = Flyer(0, rules_test::kTankClass, ORDER_BOMBARD, 2);
    const int first = Flyer(0, kTransportAircraftClass, ORDER_BOMBARD, 2);
    const int second = Flyer(0, kGliderClass, ORDER_BOMBARD, 3);
    // Raised beforehand so that the clearing of the flag by the landing pass can be observed.
    gFireOrderFired = 1;
    Dice({});
    RunAirborneLandings(0);
    ExpectDiceUsed();
    EXPECT_EQ(+gUnit[first].missionState, 6);
    EXPECT_EQ(+gUnit[second].missionState, 3) << "the pass stops at the first";
    EXPECT_EQ(+gUnit[otherSide].missionState, 2);
    EXPECT_EQ(+gUnit[done].missionState, 6);
    EXPECT_EQ(+gUnit[noOrder].missionState, 2);
    EXPECT_EQ(+gUnit[tank].missionState, 2);
    for (const int u : {first, second})
        EXPECT_EQ((int)gLoc[u].x, -1) << "no flight";
    EXPECT_EQ(gFireOrderFired, 0);
    EXPECT_EQ(gStrikeInProgress, 0);
}

TEST_F(AirStrike, InBattleOnlyTheSidesGlidersAndTransportsWithALandingOrderFly) {
    // Any turn after set-up would fly a landing at once. No unit here qualifies, so unchanged
    // mission states show that the four conditions hold in battle as well.
    gScenario.turn = 4;
    const int otherSide = Flyer(1, kGliderClass, ORDER_BOMBARD, 2);
    const int done = Flyer(0, kParatroopTransportClass, ORDER_BOMBARD, 7);
    const int noOrder = Flyer(0, kGliderClass, ORDER_AREA_FIRE, 2);
    const int tank = Flyer(0, rules_test::kTankClass, ORDER_BOMBARD, 2);
    gFireOrderFired = 1;
    RunAirborneLandings(0);
    EXPECT_EQ(+gUnit[otherSide].missionState, 2);
    EXPECT_EQ(+gUnit[done].missionState, 7);
    EXPECT_EQ(+gUnit[noOrder].missionState, 2);
    EXPECT_EQ(+gUnit[tank].missionState, 2);
    EXPECT_EQ(gFireOrderFired, 0);
    EXPECT_EQ(gStrikeInProgress, 0);

    gFireOrderFired = 1;
    // A side number out of range returns before anything is touched, so the raised flag survives,
    // unlike in the call for side 0 above.
    RunAirborneLandings(2); // no such side
    EXPECT_EQ(gFireOrderFired, 1);
}

// ---- Evasive action ----

TEST_F(AirStrike, FixedWingAircraftNeverEvade) {
    for (const int cls : {44, 47, 50, 60, 61, 62, 214, 215, 223, 253}) {
        Fresh();
        const int u = MakeUnit({.x = 15, .y = 12, .unitClass = cls, .name = "Jet"});
        // Evasive action adds 3 to the moves used, so a value still at 2 shows that no part of it
        // ran.
        gUnit[u].movesUsed = 2;
        Dice({});
        TakeEvasiveAction(u);
        ExpectDiceUsed();
        EXPECT_EQ((int)gLoc[u].x, 15) << "class " << cls;
        EXPECT_EQ(+gUnit[u].movesUsed, 2) << "class " << cls;
        EXPECT_FALSE(LineContains("EVASIVE")) << "class " << cls;
    }
}

TEST_F(AirStrike, NoEvasiveActionDuringALaunchRevealOrAnotherManoeuvre) {
    const int u = MakeUnit({.x = 15, .y = 12, .unitClass = kHelicopterClass});
    // Either flag alone must block the manoeuvre, so they are raised one at a time and lowered
    // again before the next.
    for (uint8_t* flag : {&gLaunchReveal, &gEvasiveMove}) {
        *flag = 1;
        Dice({});
        TakeEvasiveAction(u);
        ExpectDiceUsed();
        *flag = 0;
        EXPECT_EQ((int)gLoc[u].x, 15);
        EXPECT_FALSE(LineContains("EVASIVE"));
    }
}

TEST_F(AirStrike, AHelicopterBreaksAwayTwoToFourHexesTowardsItsOwnEdge) {
    const struct {
        int side;
        // The counts fit a limit of 2 plus a fresh draw after each move. With draws 2, 1, 1 the
        // limits are 4, 3 and 3, so the helicopter flies on after moves 1 and 2 and stops after
        // the third. No draw can stop it before 2 moves or carry it past 4.
        std::vector<int32_t> dice; // the goal row, then one draw after each move, then suppression
        int moves;
    } cases[] = {
        {0, {10, 0, 0, 299}, 2},
        {0, {10, 2, 1, 1, 299}, 3},
        {0, {10, 1, 2, 2, 0, 299}, 4},
        {1, {10, 0, 2, 1, 299}, 3},
    };
    for (const auto& c : cases) {
        Fresh();
        gScenario.mapEdge[0] = 0;
        gScenario.mapEdge[1] = 1;
        const int u = MakeUnit(
            {.side = c.side, .x = 15, .y = 12, .unitClass = kHelicopterClass, .speed = 30, .name = "Huey"});
        // Each starting value differs from the expected result, so a missing reset shows up in the
        // checks below.
        gUnit[u].movesUsed = 5;
        gUnit[u].altitude = 2;
        gUnit[u].suppression = 7;
        gUnit[u].status = UNIT_PINNED;
        SetRandomScript(c.dice.data(), static_cast<int>(c.dice.size()));
        TakeEvasiveAction(u);
        ExpectDiceUsed();
        const std::vector<int> ns = DrawnNs(0);
        ASSERT_FALSE(ns.empty());
        EXPECT_EQ(ns.front(), gMaxY - 4) << "the goal row";
        const int towards = c.side == 0 ? -1 : 1; // side 0 holds the west edge
        EXPECT_EQ((int)gLoc[u].x, 15 + towards * c.moves) << "side " << c.side << ", " << c.moves << " moves";
        EXPECT_EQ((int)gLoc[u].y, 12);
        EXPECT_EQ(+gUnit[u].altitude, 1) << "low";
        // The cost is a flat 3 whatever distance was flown: 5 + 3 = 8 in the cases of two, three
        // and four hexes alike.
        EXPECT_EQ(+gUnit[u].movesUsed, 8) << "the moves it had used and 3 more";
        EXPECT_EQ(+gUnit[u].status, UNIT_READY);
        // The old suppression of 7 is discarded, not added to. It is set to 1, and the closing
        // suppression then raises it to 2.
        EXPECT_EQ(+gUnit[u].suppression, 2) << "1, then suppressed by 1";
        EXPECT_TRUE(LineContains("Huey TAKES EVASIVE ACTION !!!"));
        // The guard against a manoeuvre within a manoeuvre has to be lowered again, or the
        // helicopter could not evade a second time.
        EXPECT_EQ(gEvasiveMove, 0);
        EXPECT_EQ(gPref[PREF_ANIMATION], 0);
        EXPECT_EQ(PreferenceInEffect(PREF_ANIMATION), 0);
    }
}

} // namespace
