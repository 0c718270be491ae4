// Suppression and morale: the thresholds of the morale states, the steadiness draws, the units the
// rule leaves alone, and dispersal and surrender of badly hurt soft units.
#include <cstring>

#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/morale.h"

namespace {

// Each test sets a squad's morale, suppression and status through Squad, then makes one scripted
// call through Suppress. The dice list is part of the expectation, since it must match the draws
// that the rule really makes.
class Morale : public FireRulesTest {
  protected:
    // Suppression is written straight into the record, past the rule, so a test can start from a
    // pair that the rule would not give, such as a routed squad with no suppression.
    int Squad(int morale = 70, int suppression = 0, int status = UNIT_READY) {
        const int u = MakeUnit(
            {.unitClass = rules_test::kInfantryClass, .status = status, .morale = morale, .name = "Squad"});
        gUnit[u].suppression = static_cast<uint8_t>(suppression);
        return u;
    }
    // The script has to be set before the call and checked after it; a draw that the rule skips
    // would otherwise go unnoticed.
    void Suppress(int unit, int amount, std::initializer_list<int32_t> dice) {
        Dice(dice);
        ApplySuppression(unit, amount);
        ExpectDiceUsed();
    }
};

TEST_F(Morale, StatesFromSuppressionAgainstMorale) {
    // The rows stand on both sides of each limit for morale 70: ready up to 7, pinned from 8 to
    // 22, retreating from 23 to 35, routed from 36.
    const struct {
        int suppression, status;
    } cases[] = {
        {7, UNIT_READY},       {8, UNIT_PINNED},      {22, UNIT_PINNED},
        {23, UNIT_RETREATING}, {35, UNIT_RETREATING}, {36, UNIT_ROUTED},
    };
    for (const auto& c : cases) {
        // A new squad for each row, because suppression adds up: 7 followed by 8 on one unit would
        // be tested as 15.
        const int u = Squad(70);
        Suppress(u, c.suppression, {299}); // no steadiness
        // The unary plus widens the narrow field to int, so a failure prints a number and not a
        // character.
        EXPECT_EQ(+gUnit[u].status, c.status) << "suppression " << c.suppression;
        EXPECT_EQ(+gUnit[u].suppression, c.suppression);
    }
}

TEST_F(Morale, SteadyTroopsHalveWhatTheyTake) {
    const int u = Squad(70);
    // 69 is below 70, so 40 becomes 20, which lies in the pinned band.
    Suppress(u, 40, {69}); // RandomBelow(300) below the morale
    EXPECT_EQ(+gUnit[u].suppression, 20);
    EXPECT_EQ(+gUnit[u].status, UNIT_PINNED);
    const int v = Squad(70);
    // The comparison is strict: 70 is not below 70, so the full 40 counts and routs the squad.
    Suppress(v, 40, {70});
    EXPECT_EQ(+gUnit[v].suppression, 40);
    EXPECT_EQ(+gUnit[v].status, UNIT_ROUTED);
    const int w = Squad(70, 90);
    // The draw is still made for an amount of 99; 90 + 99 = 189 is then cut to 99.
    Suppress(w, 99, {0}); // 99 is never halved, and the sum stops at 99
    EXPECT_EQ(+gUnit[w].suppression, 99);
}

TEST_F(Morale, PinnedTroopsHalveSmallAmountsAgain) {
    // The squad starts at 10 and takes 3. In the first row the steadiness draw fails and the
    // second draw of 70 halves 3 to 1, giving 11; 71 leaves 3, giving 13. The second test
    // therefore accepts a draw equal to the morale, while the first does not.
    const struct {
        std::initializer_list<int32_t> dice;
        int suppression;
    } cases[] = {{{299, 70}, 11}, {{299, 71}, 13}, {{0}, 11}}; // after the first halving 1 is left: no draw
    for (const auto& c : cases) {
        const int u = Squad(70, 10, UNIT_PINNED);
        Suppress(u, 3, c.dice);
        EXPECT_EQ(+gUnit[u].suppression, c.suppression);
    }
}

TEST_F(Morale, TakingSuppressionAwayNeverGoesBelowOne) {
    const int u = Squad(70, 5, UNIT_PINNED);
    // 5 - 20 is below zero, and so is 5 - 10 if the draw halves the amount, so the floor of 1
    // applies either way.
    Suppress(u, -20, {0});
    EXPECT_EQ(+gUnit[u].suppression, 1);
    EXPECT_EQ(+gUnit[u].status, UNIT_READY); // recomputed from scratch
    // The floor of 1 is for units that already had suppression; one that starts at 0 stays at 0.
    const int fresh = Squad(70, 0);
    Suppress(fresh, -5, {0});
    EXPECT_EQ(+gUnit[fresh].suppression, 0);
}

TEST_F(Morale, GlidersStayReadyAndOtherAircraftKeepOnlyAMark) {
    const int glider = MakeUnit({.unitClass = 47, .morale = 50});
    // A glider goes through the draw and collects suppression like a ground unit, but even 99 does
    // not change its status.
    Suppress(glider, 99, {0});
    EXPECT_EQ(+gUnit[glider].suppression, 99);
    EXPECT_EQ(+gUnit[glider].status, UNIT_READY);
    const int jet = MakeUnit({.unitClass = 44, .status = UNIT_PINNED});
    gUnit[jet].suppression = 5;
    // The empty script shows that this aircraft is handled before any draw. Its suppression drops
    // from 5 to 1 whatever the amount, and its status is not recomputed.
    Suppress(jet, 40, {});
    EXPECT_EQ(+gUnit[jet].suppression, 1);
    EXPECT_EQ(+gUnit[jet].status, UNIT_PINNED);
    const int clean = MakeUnit({.unitClass = 44});
    // The mark is only kept, not created: an aircraft without suppression stays at 0.
    Suppress(clean, 40, {});
    EXPECT_EQ(+gUnit[clean].suppression, 0);
}

TEST_F(Morale, FootUnitsThatGoToGroundStopMoving) {
    const int squad = Squad(50);
    const int tank = MakeUnit({.morale = 50});
    const int cavalry = MakeUnit({.unitClass = 3, .morale = 50});
    // All three have morale 50 and take the same unhalved 10, which pins each of them, so the unit
    // class alone decides who loses its movement.
    for (int u : {squad, tank, cavalry}) {
        gUnit[u].hexesMoved = 4;
        Suppress(u, 10, {299});
        EXPECT_EQ(+gUnit[u].status, UNIT_PINNED);
    }
    EXPECT_EQ(+gUnit[squad].hexesMoved, 0);
    EXPECT_EQ(+gUnit[tank].hexesMoved, 4);
    // Cavalry keeps its movement like the tank, although it is not a vehicle.
    EXPECT_EQ(+gUnit[cavalry].hexesMoved, 4);
}

TEST_F(Morale, WithTheMoraleRuleOffEveryUnitTouchedIsReady) {
    gPref[PREF_MORALE] = 0;
    // The squad starts routed with a retreat mark, so the test can see both being cleared. With
    // the rule on, 50 against morale 70 would rout it; with it off the suppression is still
    // counted.
    const int u = Squad(70, 0, UNIT_ROUTED);
    gUnit[u].retreatMark = 223;
    Suppress(u, 50, {299});
    EXPECT_EQ(+gUnit[u].status, UNIT_READY);
    EXPECT_EQ(+gUnit[u].suppression, 50);
    EXPECT_EQ(+gUnit[u].retreatMark, 0);
}

TEST_F(Morale, UnitsTheRuleLeavesAlone) {
    const int charge = MakeUnit({.unitClass = 134});
    const int wreck = MakeUnit({.status = UNIT_ABANDONED});
    const int waiting = Squad();
    gUnit[waiting].reinforceTurn = 3;
    const int pinned = Squad(70, 10, UNIT_PINNED);
    // One empty script covers the exempt units and the bad numbers; the draw count of 0 below
    // shows that they are refused before the steadiness draw.
    Dice({});
    for (int u : {charge, wreck, waiting}) {
        ApplySuppression(u, 30);
        EXPECT_EQ(+gUnit[u].suppression, 0) << u;
    }
    // gUnitCount is the first number past the units in use, so it catches a bound that is one too
    // wide.
    for (int bad : {-1, 1000, static_cast<int>(gUnitCount)})
        ApplySuppression(bad, 30);
    // A pinned squad is passed over completely: it keeps its 10 and nothing is drawn.
    SuppressIfReady(pinned, 30);
    SuppressIfReady(waiting, 30);
    SuppressIfReady(-1, 30);
    EXPECT_EQ(+gUnit[pinned].suppression, 10);
    EXPECT_EQ(Draws(), 0);
    const int ready = Squad();
    Dice({299});
    // A ready squad goes through the normal rule, where 299 prevents the halving and all 30 are
    // added.
    SuppressIfReady(ready, 30);
    EXPECT_EQ(+gUnit[ready].suppression, 30);
}

class Dispersal : public Morale {
  protected:
    // The squad is ready and unsuppressed, so men, damage and morale are what the tests vary.
    int Hurt(int men, int damage, int morale = 70) {
        const int u = Squad(morale);
        gUnit[u].men = static_cast<uint8_t>(men);
        gUnit[u].damage = static_cast<uint16_t>(damage);
        return u;
    }
    // The morale shock of a lost unit draws once for each unit of its side; past the script those
    // draws answer 0, so nobody is shaken.
    int Result(int unit, int attacker, int cannotRetreat, std::initializer_list<int32_t> dice) {
        Dice(dice);
        // The tolerant hook is in place for the one call only and is put back before the dice
        // check, so faults elsewhere are still reported.
        RandomScriptFaultHook plain = SetRandomScriptFaultHook(TolerateTail);
        // TolerateTail passes other faults on through this pointer, so it must be set before the
        // rule runs.
        sPlainFaults = plain;
        int r = DisperseOrSurrender(unit, attacker, cannotRetreat);
        SetRandomScriptFaultHook(plain);
        ExpectDiceUsed();
        return r;
    }
    static void TolerateTail(const char* message) {
        // Only the message about running past the script is swallowed; any other fault goes to the
        // earlier hook, if there was one.
        if (std::strstr(message, "runs past") == nullptr && sPlainFaults != nullptr) sPlainFaults(message);
    }
    // Static because the hook is a plain function without a fixture object to reach.
    static inline RandomScriptFaultHook sPlainFaults = nullptr;
};

TEST_F(Dispersal, SurvivorsScatterWhenDamageIsThreeTimesTheMen) {
    const int tank = MakeUnit({.side = 1, .x = 14});
    // 9 damage is exactly three times 3 men, and a draw of 70 still passes morale 70. Four men
    // would need 12 damage, so the second squad stays whole even with the best draw.
    const int three = Hurt(3, 9);
    EXPECT_EQ(Result(three, tank, 0, {70}), 1);
    EXPECT_EQ(+gUnit[three].men, 0);
    EXPECT_EQ(+gUnit[three].status, UNIT_DESTROYED);
    EXPECT_EQ(+gLoc[three].icon2, -1);
    EXPECT_TRUE(PrintedContains("Squad Survivors disperse !!!"));
    const int four = Hurt(4, 9);
    EXPECT_EQ(Result(four, tank, 0, {0}), 0);
    EXPECT_EQ(+gUnit[four].men, 4);
    EXPECT_EQ(+gUnit[four].status, UNIT_READY);
}

TEST_F(Dispersal, TheMoraleTestComesFirst) {
    const int tank = MakeUnit({.side = 1, .x = 14});
    EXPECT_EQ(Result(Hurt(3, 9), tank, 0, {71}), 0);
    // A morale of 99 would pass a draw of 96; the cap of 95 makes it fail, while 95 itself passes.
    EXPECT_EQ(Result(Hurt(3, 9, 99), tank, 0, {96}), 0); // morale counts at most 95
    EXPECT_EQ(Result(Hurt(3, 9, 99), tank, 0, {95}), 1);
    const int crewed = Hurt(3, 9);
    gUnit[crewed].hasCrew = 1;
    EXPECT_EQ(Result(crewed, tank, 0, {0}), 0);
    // The dispersal above has already printed its line, which would make the check for silence
    // fail.
    ClearPrinted();
    const int hidden = Hurt(3, 9);
    gLoc[hidden].hidden = 1;
    EXPECT_EQ(Result(hidden, tank, 0, {0}), 1);
    EXPECT_FALSE(PrintedContains("disperse")); // only visible units are announced
}

TEST_F(Dispersal, AircraftAndDemolitionsPreventIt) {
    const int jet = MakeUnit({.side = 1, .x = -1, .unitClass = 44});
    const int heli = MakeUnit({.side = 1, .x = -1, .unitClass = 53});
    const int charge = MakeUnit({.side = 1, .x = 14, .unitClass = 134});
    // The answers below depend on both being aircraft, so the test stops here if their classes did
    // not make them so.
    ASSERT_TRUE(gUnit[jet].isAir && gUnit[heli].isAir);
    EXPECT_EQ(Result(Hurt(3, 9), jet, 0, {}), 0);
    // The helicopter draw comes before the morale draw: 51 ends the matter after one die, while 50
    // lets the morale die follow.
    EXPECT_EQ(Result(Hurt(3, 9), heli, 0, {51}), 0); // RollDie(99) above 50
    EXPECT_EQ(Result(Hurt(3, 9), heli, 0, {50, 0}), 1);
    EXPECT_EQ(Result(Hurt(3, 9), charge, 0, {}), 0);
    const int target = Hurt(3, 9);
    // The demolition class prevents dispersal on the receiving side too, again without a draw.
    gUnit[target].unitClass = 134;
    EXPECT_EQ(Result(target, -1, 0, {}), 0);
    EXPECT_EQ(Result(Hurt(3, 9), -1, 0, {0}), 1); // no attacker
}

TEST_F(Dispersal, ALoneRoutedCrewManMayScatter) {
    // No damage is given, so it is the second die that decides after the morale test has passed:
    // 60 keeps the man, 61 scatters him. The first call leaves him untouched, so he can be used
    // again.
    const int crew = MakeUnit({.unitClass = 54, .men = 1, .status = UNIT_ROUTED, .morale = 70});
    EXPECT_EQ(Result(crew, -1, 0, {0, 60}), 0);
    EXPECT_EQ(Result(crew, -1, 0, {0, 61}), 1);
}

TEST_F(Dispersal, SurrenderNeedsAReadyOrPinnedEnemyWithinOneHex) {
    // The first two rows surrender; each later row changes one value of the first. With 10 damage
    // the limit is 6.6 men, so 6 give up and 7 do not.
    const struct {
        int enemyX, enemySide, enemyStatus, men, cannotRetreat;
        bool surrenders;
    } cases[] = {
        {11, 1, UNIT_READY, 6, 1, true},
        {11, 1, UNIT_PINNED, 6, 1, true},
        {11, 1, UNIT_RETREATING, 6, 1, false},
        {12, 1, UNIT_READY, 6, 1, false},
        {11, 0, UNIT_READY, 6, 1, false},
        {11, 1, UNIT_READY, 7, 1, false}, // more men than 0.66 of the damage
        {11, 1, UNIT_READY, 6, 0, false}, // it could still fall back
    };
    for (const auto& c : cases) {
        // An enemy left from an earlier row would still stand within reach and could cause a
        // surrender in a row that expects none.
        ClearUnitTables();
        ClearPrinted();
        // 10 damage is less than three times 6 or 7 men, so dispersal cannot be mistaken for a
        // surrender.
        const int squad = Hurt(c.men, 10);
        gLoc[squad].hidden = 1; // a surrender is announced even out of sight
        // The enemy's number is not passed on; the rule has to find it by looking round the squad.
        MakeUnit({.side = c.enemySide, .x = c.enemyX, .status = c.enemyStatus});
        EXPECT_EQ(Result(squad, -1, c.cannotRetreat, {0}), c.surrenders ? 1 : 0) << "enemy at " << c.enemyX;
        EXPECT_EQ(PrintedContains("Squad SURRENDERS !!!"), c.surrenders);
        EXPECT_EQ(gUnit[squad].status == UNIT_DESTROYED, c.surrenders);
    }
}

} // namespace
