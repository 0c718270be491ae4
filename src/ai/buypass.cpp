// One pass of the computer's purchase: 36 steps, each of which may buy one or a few formation
// templates named by the pick list. Every test reads left to right and stops at its first false
// part, so a draw inside a test is made only when the parts before it held.
#include <initializer_list>

#include "ai/buylists.h"
#include "ai/forcebuy.h"
#include "ai/forcebuysteps.h"
#include "data/gamestate.h"
#include "data/purchasestate.h"
#include "data/mapsettings.h"

using namespace forcebuy;

namespace {

// Points left, afresh after every purchase.
int64_t R() {
    return PointsLeft();
}
// For list entries used as numbers, such as points thresholds, chances and limits. In
// ChooseHolding, [4] is compared with the points and [5] is a chance, while the formations
// themselves are read through P.
int64_t V(const ForceBuyState* st, int k) {
    return Value(st, k);
}
// A result of 0 or less means the list names no formation at k, which is why alternatives are
// tested with P(st, k) > 0 before they replace a choice.
int P(const ForceBuyState* st, int k) {
    return Template(st, k);
}
int Year() {
    return gScenario.year;
}
int Visibility() {
    return gScenario.visibility;
}
// The side's air sorties.
int Air(const ForceBuyState* st) {
    return gAirControl[st->side];
}
bool EnemyOn(const ForceBuyState* st, BuyNationList list) {
    return IsNationOnBuyList(list, st->enemy, Year());
}
bool BuyerOn(const ForceBuyState* st, BuyNationList list) {
    return IsNationOnBuyList(list, st->nation, Year());
}
// Passes count from 0, so the first pass is an even one and the steps behind this test are open in
// it.
bool EvenPass(const ForceBuyState* st) {
    return st->pass % 2 == 0;
}
// The choice is template k of the list (a value that names no template matches nothing but 0).
bool Is(const ForceBuyState* st, int k) {
    // With no choice made and an empty entry, 0 equals 0 and the answer is true. Callers that need
    // a real formation must also test choice > 0, as IsMineChoice does.
    return st->choice == P(st, k);
}
// The test for an empty entry comes first, so Available is not asked about a template that does
// not exist.
bool Offered(const ForceBuyState* st, int k) {
    return P(st, k) > 0 && Available(st, P(st, k));
}
void BuyChoice(ForceBuyState* st) {
    // The choice is kept after the purchase. A later step that does not clear or set it starts out
    // with this one still standing.
    if (st->choice > 0) Buy(st, st->choice);
}
void BuyChoiceIfAvailable(ForceBuyState* st) {
    // An unavailable choice is dropped without a substitute, and the caller is not told whether
    // anything was bought.
    if (st->choice > 0 && Available(st, st->choice)) Buy(st, st->choice);
}

// The holding infantry: [2], or [3] or [6] when the points and their chances allow; with the
// fallback, a choice still 0 becomes the first of them in service.
void ChooseHolding(ForceBuyState* st, bool fallback) {
    // Later lines overrule earlier ones: when [2], [3] and [6] all pass, [6] is the result.
    // Nothing is cleared here, so if none passes, the choice the caller came in with remains.
    if (Available(st, P(st, 2))) st->choice = P(st, 2);
    if (R() >= V(st, 4) && Chance(V(st, 5)) && P(st, 3) > 0 && Available(st, P(st, 3))) st->choice = P(st, 3);
    if (R() >= V(st, 7) && Chance(V(st, 8)) && P(st, 6) > 0 && Available(st, P(st, 6))) st->choice = P(st, 6);
    // Without the fallback the choice may still be 0, and StepDefend then buys no holding
    // formation.
    if (!fallback || st->choice != 0) return;
    // The fallback looks at service alone. It ignores the points thresholds [4] and [7] and the
    // chances [5] and [8], and takes the first entry offered in the order 2, 3, 6.
    for (int k : {2, 3, 6})
        if (Offered(st, k)) {
            st->choice = P(st, k);
            return;
        }
}

// 1. Against an enemy without aircraft: the assault formation, a small holding formation or armour.
void StepNoEnemyAir(ForceBuyState* st) {
    if (!(gNoEnemyAir == 1 && R() > 40 && Draw(99) > 40)) return;
    st->choice = P(st, 19);
    // The assault formation [19] stands only when this draw fails. Otherwise [9] replaces it, and
    // each armour line that passes overrules the one before, so [67] wins over [65] and [65] over
    // [60].
    if (Draw(99) > 20) {
        st->choice = P(st, 9);
        if (Draw(99) > 40 && R() > 600 && P(st, 60) > 0) st->choice = P(st, 60);
        if (P(st, 65) > 0 && R() > 1500 && Draw(99) > 60) st->choice = P(st, 65);
        if (P(st, 67) > 0 && Draw(99) > 50) st->choice = P(st, 67);
    }
    BuyChoice(st);
}

// 2. A defender's obstacle points, up to the obstacle target.
void StepDefendersObstacles(ForceBuyState* st) {
    if (!(R() > 60 && st->mission == MISSION_DEFEND && gMineBuy < st->obstacleTarget && Draw(99) < 50))
        return;
    // Setting the target to 0 closes the step for good: gMineBuy < obstacleTarget cannot hold for
    // a total of 0 or more while the state keeps this target.
    if (st->mineBan)
        st->obstacleTarget = 0;
    else if (gMineBuy <= 60 || Draw(99) < 30)
        AddObstaclePoints();
}

// 3. An assault buys its assault formation in most passes.
void StepAssault(ForceBuyState* st) {
    // The draw decides only from the second infantry on; with fewer than two the formation is
    // bought whatever was drawn.
    if (st->mission == MISSION_ASSAULT && R() > 150 && (Draw(99) > 33 || st->infantry < 2) && P(st, 19) > 0) {
        // Purchases are made as part of the holding force while this global is 1, so it is cleared
        // to buy the assault formation as an ordinary one.
        gGarrisonBuy = 0;
        Buy(st, P(st, 19));
    }
}

// 4. A defence: obstacle points on a river crossing or a beach, and a holding formation.
void StepDefend(ForceBuyState* st) {
    if (st->mission != MISSION_DEFEND) return;
    if (OnRiverCrossing()) {
        if (!st->mineBan) AddObstaclePoints();
    } else if (OnBeach() && gMaxY > 55 && gMineBuy <= 100 && R() > 2499 && Draw(99) < 60) {
        if (!st->mineBan) AddObstaclePoints();
    }
    // This comes on top of the river or beach points above. A defender on a crossing can therefore
    // get two additions in one step, as long as the total is still below 80 after the first.
    if (gMineBuy < 80 && R() > 50 && !st->mineBan) AddObstaclePoints();
    // ChooseHolding leaves an existing choice alone when nothing passes, so without this line a
    // formation chosen by an earlier step could be bought here as holding infantry.
    st->choice = 0;
    if (R() < 251) {
        if (Available(st, P(st, 9))) st->choice = P(st, 9);
    } else {
        ChooseHolding(st, false);
    }
    if (st->choice > 0 && Available(st, st->choice)) HoldingBuy(st, st->choice);
}

// 5. More obstacle points for a defender on a large map with points to spare.
void StepObstaclesByMapSize(ForceBuyState* st) {
    if (st->mineBan || st->mission != MISSION_DEFEND) return;
    const int h = gMaxY;
    // The four tests add up, and each reads the total and the points again after the additions
    // before it. On a map with h = 100 and 6000 points, the first and third can pass; the second
    // needs h of 120 or more and the fourth at least 10000 points.
    if (gMineBuy < st->obstacleTarget && R() > 999 && h > 79 && Draw(99) < 70) AddObstaclePoints();
    if (gMineBuy < st->obstacleTarget && R() > 999 && h > 119 && Draw(99) < 70) AddObstaclePoints();
    if (gMineBuy < st->obstacleTarget && R() > 4999 && h > 98 && Draw(99) < 50) AddObstaclePoints();
    if (gMineBuy < st->obstacleTarget && R() > 9999 && h > 79 && Draw(99) < 50) AddObstaclePoints();
}

// 6. Armour bought before the first infantry.
void StepOpeningArmour(ForceBuyState* st) {
    if (st->infantry != 0) return;
    // Above 3000 points the step always goes on. From 1501 to 3000 the points must also cover [61]
    // plus the draw, and at 1500 or less it stops. The draw comes first, so it is used up in all
    // three cases.
    if (!((Draw(200) + V(st, 61) <= R() && R() > 1500) || R() > 3000)) return;
    st->second = 0;
    st->choice = 0;
    if (P(st, 60) > 0 && Available(st, P(st, 60))) {
        st->choice = P(st, 60);
        if (R() >= V(st, 63) && P(st, 62) > 0 && Available(st, P(st, 62)) && Draw(99) < V(st, 64))
            st->choice = P(st, 62);
    }
    // The heavier armour needs a reserve of 1500 beyond its own threshold: with [66] at 2000, the
    // points must exceed 3500 plus what DrawPick returns.
    if (P(st, 65) > 0 && Available(st, P(st, 65)) && DrawPick(st, 66) + V(st, 66) + 1500 < R() &&
        Draw(99) > 70) {
        // From here on [65] replaces [60] or [62]. If [67] and [70] both pass their tests, [70] is
        // the one that stays.
        st->choice = P(st, 65);
        if (P(st, 67) > 0 && Available(st, P(st, 67)) && R() >= V(st, 68) && Draw(99) > 50)
            st->choice = P(st, 67);
        if (P(st, 70) > 0 && Available(st, P(st, 70)) && R() >= V(st, 71) && Draw(99) > 50)
            st->choice = P(st, 70);
    }
    // An assault on a beach trades [60] for [65]. The test for choice > 0 is needed because Is
    // would also match an empty choice with an empty [60]. Service of [65] is checked by the
    // purchase below, which buys nothing if it fails.
    if (OnBeach() && st->mission == MISSION_ASSAULT && st->choice > 0 && Is(st, 60)) st->choice = P(st, 65);
    BuyChoiceIfAvailable(st);
}

// 7. Whether this pass runs the infantry steps 8 to 10: always before the first infantry and once
// the infantry count exceeds [1], otherwise 60 % of passes.
bool InfantryGate(ForceBuyState* st) {
    // After the gate has opened once the count is at least 1, because step 10 adds one whether or
    // not it buys. The first part therefore serves the opening pass.
    return st->infantry == 0 || Draw(100) < 60 || st->infantry > V(st, 1);
}

// 8.6: armour to go with the infantry under the heavy-attack preference.
void BuyInfantryArmour(ForceBuyState* st) {
    // The caller has already counted the infantry it just bought, so st->infantry < 3 lets armour
    // follow the first and second formation but not later ones.
    if (!(st->preference != 0 && Draw(500) + V(st, 66) < R() && Die(3) > 1 && st->infantry < 3 &&
          gBroadRiver == 0))
        return;
    // The choice is still the infantry just bought. Without clearing it, that formation would be
    // bought a second time when no armour passes the tests.
    st->choice = 0;
    if (P(st, 60) > 0 && Available(st, P(st, 60))) st->choice = P(st, 60);
    if (R() >= V(st, 63) && P(st, 62) > 0 && Available(st, P(st, 62)) && Draw(99) < V(st, 64))
        st->choice = P(st, 62);
    if (P(st, 65) > 0 && Available(st, P(st, 65)) && Draw(250) + V(st, 66) <= R()) {
        st->choice = P(st, 65);
        if (P(st, 67) > 0 && Available(st, P(st, 67)) && R() >= V(st, 68) && Draw(99) < 55)
            st->choice = P(st, 67);
        if (P(st, 70) > 0 && Available(st, P(st, 70)) && R() >= V(st, 71) && Draw(99) < 20)
            st->choice = P(st, 70);
    }
    BuyChoiceIfAvailable(st);
}

// 8. Infantry: assault infantry for an attacker with points, holding infantry otherwise. The
// choice is not cleared first.
void StepInfantry(ForceBuyState* st) {
    // The loop runs at most twice. Each full turn adds one to the infantry count, and another turn
    // is allowed only when that count is exactly 1.
    for (;;) {
        // Missions below 2 are the attacking ones, and from 2 up the side defends or delays. The
        // first infantry always takes the other branch, because this one needs a count above 0.
        if ((st->mission < 2 || st->infantry > 2) && R() > 349 && st->infantry > 0) {
            if (Draw(500) + 250 < R() && st->smallForce == 0) {
                if (Available(st, P(st, 17))) st->choice = P(st, 17);
                // [17] is the base choice and the group [10], [11], [14] may replace it.
                // Preference 0 gets the group on points alone, preference 1 needs a further draw,
                // and with any other value [17] stays.
                if (Draw(400) + V(st, 10) < R() &&
                    (st->preference == 0 || (st->preference == 1 && Draw(99) > 33))) {
                    if (Available(st, P(st, 10))) st->choice = P(st, 10);
                    if (R() >= V(st, 12) && Chance(V(st, 13)) && P(st, 11) > 0 && Available(st, P(st, 11)))
                        st->choice = P(st, 11);
                    if (R() >= V(st, 15) && Chance(V(st, 16)) && P(st, 14) > 0 && Available(st, P(st, 14)))
                        st->choice = P(st, 14);
                    // Reached with 0 when no entry passed its tests and no earlier choice was
                    // standing. The first entry in service is then taken without regard to its
                    // threshold or chance.
                    if (st->choice == 0)
                        for (int k : {10, 11, 14})
                            if (Offered(st, k)) {
                                st->choice = P(st, k);
                                break;
                            }
                }
            } else {
                if (Draw(99) > 33) gGarrisonBuy = 1;
                if (R() < 151) {
                    if (Available(st, P(st, 9))) st->choice = P(st, 9);
                } else {
                    ChooseHolding(st, true);
                }
            }
        } else {
            gGarrisonBuy = 1;
            if (R() > 350 && Available(st, P(st, 2)))
                ChooseHolding(st, true);
            else if (Available(st, P(st, 9)))
                st->choice = P(st, 9);
        }
        gGarrisonBuy = 0;
        // Leaving here skips the count as well as the purchase, so a step that finds no formation
        // does not make the side look as if it had infantry.
        if (st->choice < 1 || !Available(st, st->choice)) return;
        Buy(st, st->choice);
        // A broad river may bring an extra holding formation. It is tested before the count goes
        // up, so it can follow the first, second or third infantry, and it is not counted itself.
        if (gBroadRiver == 1 && Die(3) == 1 && Draw(200) + 100 < R() && st->infantry < 3 &&
            Available(st, P(st, 2)))
            HoldingBuy(st, P(st, 2));
        ++st->infantry;
        BuyInfantryArmour(st);
        // A second turn follows only the first infantry. A defender or delayer gets it with 1001
        // points or more and no draw counting against it, while an attacker needs more than 7000
        // points and a good draw.
        if (!(st->infantry == 1 && ((R() > 7000 && Draw(99) > 70) || (R() >= 1001 && st->mission >= 2))))
            return;
    }
}

// 9. Air-mobile troops, each followed by infantry, for a side with air sorties.
void StepAirMobile(ForceBuyState* st) {
    if (!(Air(st) > 2 && st->airMobile < V(st, 27) && R() >= V(st, 25) && Chance(V(st, 26)) &&
          st->infantry < 4 && P(st, 23) > 0 && Available(st, P(st, 23))))
        return;
    st->second = 0;
    for (;;) {
        st->choice = P(st, 23);
        // The larger formation needs more than three times the threshold of the smaller: with [25]
        // at 400, the side must have over 1200 points.
        if (R() > 3 * V(st, 25) && P(st, 24) > 0 && Available(st, P(st, 24))) st->choice = P(st, 24);
        // For a defender or delayer this draw usually ends the step before anything is bought.
        if (st->mission > 1 && Draw(99) > 33) st->choice = 0;
        if (st->choice < 1) return;
        Buy(st, st->choice);
        ++st->airMobile;
        // Infantry follows [23] but not [24]. The points are read after the purchase, so it is the
        // remainder that decides between [2] and the smaller [9].
        if (!Is(st, 24)) {
            st->choice = R() > 500 ? P(st, 2) : P(st, 9);
            BuyChoice(st);
        }
        // A second turn is for attackers on a river crossing or beach who still have at least 3001
        // points. The flag second, set below, stops the step after that turn.
        if (st->mission > 1 || (!OnRiverCrossing() && !OnBeach()) || R() < 3001) return;
        if (Draw(99) < 34 || st->second == 1) return;
        st->second = 1;
    }
}

// 10. The mission's own formation.
void StepMissionFormation(ForceBuyState* st) {
    st->choice = 0;
    if (st->mission == MISSION_ASSAULT && st->infantry < 6 && R() > 300) st->choice = P(st, 19);
    // Points decide what a defender gets: above 1000 with at least three infantry it is [18],
    // below 1000 it is [9], and at exactly 1000 neither is chosen.
    if (st->mission == MISSION_DEFEND && st->infantry > 2 && R() > 1000) st->choice = P(st, 18);
    if (st->mission == MISSION_DEFEND && R() < 1000 && st->choice == 0) st->choice = P(st, 9);
    BuyChoiceIfAvailable(st);
    // The count rises even when nothing was bought. Steps 6, 7 and 8 read it, so it measures
    // passes through this step as well as formations.
    ++st->infantry;
}

// 11. A defender's or delayer's extra formation, up to half the infantry bought.
void StepDefendersExtra(ForceBuyState* st) {
    // The halving drops the remainder: with 5 infantry the limit is 2, so counts of 0 and 1 pass,
    // and with a single infantry the limit is 0 and nothing is bought.
    if (!(st->mission > 1 && st->defendersExtra < st->infantry / 2 && R() > 300 && Draw(99) > 33)) return;
    st->choice = P(st, 141);
    if (P(st, 142) > 0 && R() > 750 && Draw(99) > 66) st->choice = P(st, 142);
    BuyChoice(st);
    ++st->defendersExtra;
}

// 12.2: the air-defence choices, bought as part of the holding force.
void BuyAirDefenceRound(ForceBuyState* st) {
    st->second = 0;
    for (;;) {
        gGarrisonBuy = 1;
        if (P(st, 28) > 0 && Draw(300) + 200 < R()) {
            st->choice = P(st, 28);
            if (R() > 500 && P(st, 29) > 0 && Draw(99) < 45) st->choice = P(st, 29);
        }
        if ((P(st, 30) > 0 || P(st, 32) > 0) && R() > 500 && Draw(99) > 40) {
            if (P(st, 30) > 0) {
                st->choice = P(st, 30);
                if (R() > 2500 && P(st, 31) > 0 && Draw(99) < 40 && st->armour > 2)
                    st->choice = Year() < 81 || R() >= 4000 ? P(st, 31) : P(st, 30);
                // In the first four passes the choice is bought at once and then goes on through
                // the tests below, which may buy it or another again. Only the later purchase
                // raises the count.
                if (st->pass < 4 && R() > 1500) Buy(st, st->choice);
            }
            if (P(st, 32) > 0 && R() > 1500 && (Draw(99) < 50 || st->airDefence == 0) && st->second == 0) {
                st->choice = P(st, 32);
                if (R() > 5000 && P(st, 33) > 0 && Draw(99) < 40 && st->armour > 2) {
                    // The result is compared with the points left, so [33] can stand in when [32]
                    // would come to more than the side still has.
                    const int price = gForceBuyServices.chooseUnits(P(st, 32), st->side);
                    if (price > R() && Draw(99) > 66) st->choice = P(st, 33);
                }
            }
        }
        // The next two lines are for a turn in which no draw gave a choice. They have lower points
        // limits than most of the tests above, so a poorer side can still get [28] or [29].
        if (st->choice == 0 && R() > 350 && P(st, 28) > 0) st->choice = P(st, 28);
        if (st->choice == 0 && R() > 250 && P(st, 29) > 0) st->choice = P(st, 29);
        // The repeat turn always ends on [28] if the list has it, whatever was chosen above.
        if (st->second == 1 && P(st, 28) > 0) st->choice = P(st, 28);
        // Against enemies on this list the choice is mostly dropped. [30] and [31] are spared
        // while the count is 0 or 1: with [30] chosen and a count of 1 it stays, with a count of 2
        // the draw may drop it.
        if (EnemyOn(st, BUY_LIST_B) && Draw(99) > 20 && ((!Is(st, 31) && !Is(st, 30)) || st->airDefence > 1))
            st->choice = 0;
        if (st->choice > 0 && !Is(st, 28) && P(st, 28) > 0 && st->enemy == 17 && Year() > 100)
            st->choice = P(st, 28);
        if (st->choice < 1) return;
        Buy(st, st->choice);
        ++st->airDefence;
        if (EnemyOn(st, BUY_LIST_A_PLUS)) {
            // StepAirDefence looks at the choice again after this round and may buy it on a beach.
            // Clearing it limits these enemies to the purchase just made.
            st->choice = 0;
            return;
        }
        // At most one repeat, since second must still be 0. The points test draws again for each
        // part, so the two amounts compared are independent of each other.
        const bool again = (st->nation == 11 || st->nation == 23) && st->second == 0 &&
                           ((R() > Draw(5000) + 5000 && st->pass <= 5) ||
                            (R() > Draw(5000) + 2500 &&
                             (st->enemy == 4 || st->enemy == 12 || st->enemy == 13) && st->airDefence <= 2));
        if (!again) return;
        st->second = 1;
    }
}

// 12. Air defence while the count is below the limit (and now and then beyond it), in even passes.
void StepAirDefence(ForceBuyState* st) {
    // The second draw is made only once the limit is reached, and it comes before the test for an
    // even pass, so it is used up in odd passes too.
    if (!(st->airDefence < st->airDefenceLimit || Draw(100) < 15)) return;
    if (!EvenPass(st)) return;
    st->choice = 0;
    if (!(Air(st) < 2 || st->airDefence < 2 || st->pass == 0)) return;
    if (gNoEnemyAir == 1 && Draw(99) > 40) return;
    if (!EnemyOn(st, BUY_LIST_A) || st->airDefence < 2) BuyAirDefenceRound(st);
    // The round sets the holding flag and has several exits. Clearing it once here covers them all
    // and keeps the purchases below out of the holding force.
    gGarrisonBuy = 0;
    if (st->airDefence > 0 && Draw(1000) + 2000 < R() && P(st, 34) > 0 && Draw(99) > 75) {
        if (OnBeach() && st->mission == MISSION_ASSAULT) {
            // On a beach assault [34] is not used. The choice left by the round above is bought
            // once more instead, if there is one.
            if (st->choice > 0) {
                Buy(st, st->choice);
                ++st->airDefence;
            }
        } else {
            st->choice = P(st, 34);
            if (EnemyOn(st, BUY_LIST_C) && Draw(99) < 80) st->choice = 0;
            if (st->choice > 0) {
                Buy(st, st->choice);
                ++st->airDefence;
            }
        }
    }
    gGarrisonBuy = 0;
}

// 13. A second air-defence formation in the first passes, for a side with few sorties.
void StepSecondAirDefence(ForceBuyState* st) {
    if (!(P(st, 30) > 0 && R() > 2000 && Air(st) < 2 && st->pass < 2)) return;
    st->choice = P(st, 30);
    // The order of these three lines matters. An enemy on the last list brings in [9] even after
    // the draw has dropped the choice, and whatever is bought counts as air defence.
    if (BuyerOn(st, BUY_LIST_C)) st->choice = P(st, 29);
    if (gNoEnemyAir == 1 && Draw(99) > 40) st->choice = 0;
    if (EnemyOn(st, BUY_LIST_A_PLUS)) st->choice = P(st, 9);
    if (st->choice > 0) {
        Buy(st, st->choice);
        ++st->airDefence;
    }
}

// 14. Group H.
void StepGroupH(ForceBuyState* st) {
    if (!(Draw(350) < R() && (EvenPass(st) || st->armour == 0) && R() >= V(st, 122) &&
          (Chance(V(st, 123)) || st->groupH < 2 || st->preference != 0) && P(st, 118) > 0 &&
          st->groupH < V(st, 127)))
        return;
    st->choice = P(st, 118);
    // A small force goes straight to [121] when the draw and the list allow it, and otherwise
    // falls back on the ordinary selection.
    if (st->smallForce == 1 && Draw(99) >= 41 && P(st, 121) >= 1) {
        st->choice = P(st, 121);
    } else {
        // The last success wins, so [119] is bought only if the chances for [120] and [121] both
        // fail.
        if (P(st, 119) > 0 && Chance(V(st, 124))) st->choice = P(st, 119);
        if (P(st, 120) > 0 && Chance(V(st, 125))) st->choice = P(st, 120);
        if (P(st, 121) > 0 && Chance(V(st, 126))) st->choice = P(st, 121);
    }
    BuyChoice(st);
    ++st->groupH;
}

// 15. Teams, as part of the holding force.
void StepTeams(ForceBuyState* st) {
    const int64_t k = st->thousands;
    // Teams get rarer as they mount up. With thousands at 2, Draw(5) must exceed the teams counted
    // so far, and at 6 the step is closed altogether.
    if (!(Draw(k + 3) > st->teams && st->teams < k + 4 &&
          (EvenPass(st) || st->smallForce != 0 || st->preference != 0)))
        return;
    st->choice = 0;
    if (P(st, 35) > 0) st->choice = P(st, 35);
    if (P(st, 36) > 0 && Draw(100) + 100 < R()) st->choice = P(st, 36);
    // A second try for [36] that grows likelier with the calendar: in year 80 the first draw must
    // come out below 80.
    if (P(st, 36) > 0 && Draw(100) < Year() && Draw(400) + 100 < R()) st->choice = P(st, 36);
    if (P(st, 88) >= 1 || (P(st, 36) > 0 && Draw(200) + 400 < R())) {
        if (Draw(99) > 20) st->choice = P(st, 36);
        if (P(st, 88) > 0 && R() > 250 && Die(3) == 1) st->choice = P(st, 88);
    }
    if (EnemyOn(st, BUY_LIST_D)) {
        if ((Is(st, 88) || Is(st, 36)) && Draw(99) > 20) {
            st->choice = 0;
            if (P(st, 35) > 0 && Draw(99) > 40) st->choice = P(st, 35);
        }
        if (st->enemy == 22 || st->enemy == 72 || (st->enemy == 17 && Year() > 100)) st->choice = 0;
    }
    if (st->choice > 0) HoldingBuy(st, st->choice);
    ++st->teams;
}

// 16. Air defence, or now and then armour, in the first two passes; holding force.
void StepAirDefenceOrArmour(ForceBuyState* st) {
    if (!((P(st, 28) > 0 || P(st, 29) > 0) && Draw(1000) + 500 < R() && st->pass < 2)) return;
    // Stays true except for the [17] choice below, which an attacker buys as an ordinary
    // formation.
    bool holding = true;
    st->choice = 0;
    if (P(st, 29) > 0) st->choice = P(st, 29);
    if (P(st, 28) > 0) st->choice = P(st, 28);
    if (gNoEnemyAir == 1 && Draw(99) > 40) st->choice = 0;
    // This draw throws the air defence away. The pass then ends with [62], if the points and a
    // second draw allow it, or with nothing.
    if (Draw(90) > 50) {
        st->choice = 0;
        if (R() > 2500 && Draw(99) > 50 && P(st, 62) > 0) st->choice = P(st, 62);
    }
    if (EnemyOn(st, BUY_LIST_E)) {
        if (Draw(99) > 20 || st->enemy == 22 || st->enemy == 72) st->choice = 0;
        if (st->enemy == 17 && Year() > 100 && DrawLong(500) + 2250 < R() && P(st, 17) > 0 &&
            st->mission < 2) {
            st->choice = P(st, 17);
            holding = false;
        }
    }
    if (st->choice <= 0) return;
    if (holding)
        HoldingBuy(st, st->choice);
    else
        Buy(st, st->choice);
}

// 17.1: whether the artillery step runs.
bool EntersArtillery(ForceBuyState* st) {
    const int m = st->mission;
    // Shared by both paths below. Fewer than three artillery always passes. Beyond that, a side
    // whose mission qualifies needs more than 749 points, and the rest depend on the draw.
    auto mainTest = [st, m]() {
        if ((st->missionsDiffer && (st->preference == 0 || m == MISSION_ASSAULT) && m != MISSION_DELAY &&
             R() > 749) ||
            st->artillery < 3)
            return true;
        return Draw(99) < 51;
    };
    if (m == MISSION_ADVANCE || m == MISSION_DELAY) {
        // An advance or delay must clear this hurdle before the main test. With fewer than two
        // artillery, enough points make up for a failed chance.
        if (Chance(V(st, 37)) || (st->artillery < 2 && Draw(500) + 1000 < R())) return mainTest();
        return false;
    }
    return mainTest();
}

// 17.2.1-4: a gun choice k, its alternative a when the points pass threshold h.
void ChooseArtillery(ForceBuyState* st) {
    const int m = st->mission;
    // The four groups below are tried in turn and each success overrules the last. A side with
    // 3000 points meets the base points test of all four, so the draws, the mission and the
    // artillery count settle which group stays.
    st->choice = 0;
    if (P(st, 38) > 0 && Draw(250) + 600 < R()) {
        st->choice = P(st, 38);
        // An assault skips the die and others must roll a 1. The alternative also waits until more
        // than two artillery are counted, which the later groups do not ask of theirs.
        if ((m == MISSION_ASSAULT || Die(3) == 1) && R() > V(st, 40) && P(st, 39) > 0 && Draw(99) < 40 &&
            st->artillery > 2)
            st->choice = P(st, 39);
    }
    if (P(st, 41) > 0 && Draw(500) + 1000 < R() && Draw(99) < 40) {
        st->choice = P(st, 41);
        if ((m == MISSION_ASSAULT || Die(4) == 1) && R() > V(st, 43) && P(st, 42) > 0 && Draw(99) < 40)
            st->choice = P(st, 42);
    }
    if (P(st, 44) > 0 && Draw(500) + 1300 < R() && Draw(99) < 20 && m != MISSION_ADVANCE &&
        st->artillery > 3) {
        st->choice = P(st, 44);
        if ((m == MISSION_ASSAULT || Die(4) == 1) && R() > V(st, 46) && P(st, 45) > 0 && Draw(99) < 40)
            st->choice = P(st, 45);
    }
    if (P(st, 47) > 0 && Draw(500) + 1800 < R() && Draw(99) < 30 && st->artillery > 1) {
        st->choice = P(st, 47);
        if ((m == MISSION_ASSAULT || Die(4) == 1) && R() > V(st, 49) && P(st, 48) > 0 && Draw(99) < 40)
            st->choice = P(st, 48);
    }
}

// 17.2.5-6: mine formations.
void ChooseMines(ForceBuyState* st) {
    // A mine formation replaces the gun chosen before. [55] is open up to a count of 3, the pair
    // [50] and [52] up to 2.
    if (P(st, 55) > 0 && R() > V(st, 56) && Chance(V(st, 57)) && st->mines < 4) st->choice = P(st, 55);
    if ((P(st, 50) > 0 || P(st, 52) > 0) && V(st, 54) > 0 && st->mines < 3 && Chance(V(st, 54))) {
        if (P(st, 50) > 0 && R() > V(st, 51)) st->choice = P(st, 50);
        if (P(st, 52) > 0 && R() > V(st, 53)) st->choice = P(st, 52);
        // [52] overrules [50] whenever the points pass both thresholds. This draw gives [50] a
        // share in that case, which it would otherwise never have.
        if (Is(st, 52) && P(st, 50) > 0 && R() > V(st, 51) && Draw(99) < 40) st->choice = P(st, 50);
    }
}

bool IsMineChoice(const ForceBuyState* st) {
    return st->choice > 0 && (Is(st, 55) || Is(st, 50) || Is(st, 52));
}

// 17. Artillery and mine formations, with a companion now and then.
void StepArtillery(ForceBuyState* st) {
    if (!EntersArtillery(st)) return;
    const int m = st->mission;
    st->second = 0;
    for (;;) {
        ChooseArtillery(st);
        ChooseMines(st);
        // The preference for heavy attack gives up some guns here. Mine formations are exempt, and
        // so are river crossings and beaches.
        if (st->preference != 0 && Draw(99) > 66 && !Is(st, 55) && !Is(st, 52) && !Is(st, 50) &&
            !OnRiverCrossing() && !OnBeach())
            st->choice = 0;
        // On a beach assault this replaces whatever was chosen, mine formations included.
        if (OnBeach() && m == MISSION_ASSAULT) st->choice = BeachChoice(st);
        if (st->choice > 0) {
            Buy(st, st->choice);
            ++st->artillery;
            // A mine formation counts twice, as artillery and as mines, so it uses up both limits.
            if (IsMineChoice(st)) ++st->mines;
        }
        if (st->artillery >= 1 && st->artillery <= 3 && Draw(200) + 200 < R() &&
            (Chance(V(st, 111)) || st->artillery == 1)) {
            st->choice = P(st, 109);
            if (P(st, 110) > 0 && Die(4) == 1) st->choice = P(st, 110);
            // A draw above 10 cancels the companion, so it is rarely bought even when the test
            // above has passed.
            if (Draw(99) > 10) st->choice = 0;
            BuyChoice(st);
        }
        if (m == MISSION_ASSAULT && R() > 1600 && st->second == 0 && st->artillery < 4) {
            st->second = 1;
            // The flag second marks the coming turn as the last. Putting it back to 0 in the first
            // two passes leaves a rich assault the chance of one more after it, while the
            // artillery count is below 4.
            if (R() > 3500 && Draw(99) > 66 && st->pass < 2) st->second = 0;
        } else if (m == MISSION_ADVANCE && R() >= 2601 && st->second == 0 && st->pass == 0 &&
                   !(gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE)) {
            // An advance gets a single extra turn, in the opening pass, and not when both sides
            // are advancing.
            st->second = 1;
        } else {
            return;
        }
    }
}

// 18.1-3: the air strike of this turn.
void ChooseAirStrike(ForceBuyState* st) {
    st->choice = 0;
    // [114] is for the first strike of a side with at least four sorties. If any part fails,
    // including a draw, control moves on to the tests for [112] and [113].
    if (st->airStrikes == 0 && P(st, 114) > 0 && st->second == 0 && Draw(99) < 33 &&
        Draw(3000) + 1750 < R() && Air(st) >= 4) {
        st->choice = P(st, 114);
        if (EnemyOn(st, BUY_LIST_F)) {
            st->choice = P(st, 112);
            if (P(st, 113) > 0 && Draw(99) > 25) st->choice = P(st, 113);
        }
    } else if (P(st, 112) > 0 && Draw(1000) + 2000 < R()) {
        st->choice = P(st, 112);
        // After the first strike [113] comes up by its chance [115]. Should that fail, the branch
        // below tries again after every third strike, at counts of 3, 6 and so on.
        if (Draw(100) < V(st, 115) && st->airStrikes > 0 && P(st, 113) > 0)
            st->choice = P(st, 113);
        else if (st->airStrikes % 3 == 0 && P(st, 113) > 0 && Draw(99) > 20 && st->airStrikes > 0 &&
                 Year() > 65)
            st->choice = P(st, 113);
        // Poor visibility favours [113]. At 10 or less the comparison holds for every draw, and
        // above that it depends on the luck of the draw.
        if (!Is(st, 113) && P(st, 113) > 0 && Year() > 70 && Visibility() <= Draw(10) + 10 && Draw(99) > 40)
            st->choice = P(st, 113);
        // Across a broad river [113] is taken if either draw succeeds, the first by falling below
        // [115] or the second by reaching 81. It is refused only when both fail.
        if (!Is(st, 113) && P(st, 113) > 0 && Year() > 70 && gBroadRiver == 1 &&
            !(Draw(100) >= V(st, 115) && Draw(99) < 81))
            st->choice = P(st, 113);
        if (EnemyOn(st, BUY_LIST_G)) {
            if (P(st, 113) > 0 && Year() > 67 && Draw(99) > 66) st->choice = P(st, 113);
            if (st->enemy == 17 && Year() > 100 && DrawLong(99) > 40) st->choice = P(st, 113);
        }
    } else if (P(st, 113) > 0 && Draw(1000) + 1750 < R()) {
        st->choice = P(st, 113);
    }
}

void CountAirStrike(ForceBuyState* st) {
    // A strike weighs as much as three air-defence formations. With a limit of 4 and a count of 1,
    // one strike brings the count to 4, and step 12 then runs only on its exceptional draw.
    st->airDefence += 3;
    ++st->airStrikes;
}

// 18. Air strikes while the side has sorties and points.
void StepAirStrikes(ForceBuyState* st) {
    st->second = 0;
    // The loop makes at most two turns, because both ways of continuing at its end set second to 1
    // and the next turn breaks on that.
    while (Air(st) != 0 && R() > Draw(500) + 750) {
        ChooseAirStrike(st);
        if (st->choice > 0) {
            Buy(st, st->choice);
            CountAirStrike(st);
        }
        if (Air(st) > 4 && Draw(2500) + 6000 <= R() && Visibility() > 19 && st->second == 0 &&
            Draw(99) < 33) {
            if (P(st, 114) >= 1) {
                st->choice = P(st, 114);
                if (EnemyOn(st, BUY_LIST_F)) {
                    st->choice = P(st, 112);
                    if (P(st, 113) > 0 && Draw(99) > 25) st->choice = P(st, 113);
                }
            } else {
                st->choice = P(st, 112);
            }
            Buy(st, st->choice);
            CountAirStrike(st);
            // Together with the purchase above this makes a group of four strikes, which adds 12
            // to the air-defence count. Setting second afterwards makes this the last turn.
            for (int k = 0; k < 3; ++k) {
                Buy(st, P(st, 112));
                CountAirStrike(st);
            }
            st->second = 1;
        }
        if (R() < 1501) break;
        // With a low draw the side needs 2501 points to go on, otherwise 1501 is enough.
        if (Draw(99) < 34 || st->second == 1 || Air(st) == 0) {
            if (R() < 2501 || st->second == 1 || Air(st) == 0) break;
            st->second = 1;
        } else {
            st->second = 1;
        }
    }
    st->second = 1;
}

// 19. Infantry filler, as part of the holding force.
void StepInfantryFiller(ForceBuyState* st) {
    bool buys;
    // Three cases ask whether the enemy is on the list: fewer than 101 points, more than two
    // infantry, or a low draw or over 1999 points away from a broad river. Everyone else buys
    // without that question.
    if (R() < 101 || st->infantry > 2)
        buys = EnemyOn(st, BUY_LIST_H);
    else if ((Draw(99) < 21 || R() > 1999) && gBroadRiver == 0)
        buys = EnemyOn(st, BUY_LIST_H);
    else
        buys = true;
    if (!buys) return;
    st->choice = P(st, 9);
    if (R() > 500 && (Draw(99) > 50 || gBroadRiver == 1)) st->choice = P(st, 2);
    // The preference for heavy attack keeps infantry cheap, so it takes back the larger formation
    // the line above may have chosen.
    if (st->preference != 0) st->choice = P(st, 9);
    HoldingBuy(st, st->choice);
}

// A river crossing's bridging formation, [89] or now and then [90].
void BuyRiverCrossing(ForceBuyState* st) {
    // The choice is overwritten, so a caller that still needs its own formation afterwards must
    // choose again, as the loop in StepArmour does.
    st->choice = P(st, 89);
    if (R() > 1500 && Die(3) > 1 && P(st, 90) > 0) st->choice = P(st, 90);
    Buy(st, st->choice);
}

// 20.2: the armour choice of one turn.
void ChooseArmour(ForceBuyState* st) {
    st->choice = P(st, 65);
    if (P(st, 67) > 0 && R() >= V(st, 68) && Draw(99) < V(st, 69)) st->choice = P(st, 67);
    if (P(st, 70) > 0 && R() >= V(st, 71) && Draw(99) < V(st, 72)) st->choice = P(st, 70);
    if (P(st, 73) > 0 && R() >= V(st, 74) && Chance(V(st, 75)) && R() > 2500) {
        // Leaving early keeps the armour chosen above. On a broad river the [73] group needs a low
        // draw and more than twice its threshold: with [74] at 2000, over 4000 points.
        if (gBroadRiver == 1 && !(Draw(99) < 21 && 2 * V(st, 74) < R())) return;
        st->choice = P(st, 73);
        if (P(st, 76) > 0 && R() >= V(st, 77) && Draw(99) < V(st, 78)) st->choice = P(st, 76);
        if (P(st, 79) > 0 && R() >= V(st, 80) && Draw(99) < V(st, 81)) st->choice = P(st, 79);
    }
}

// 20. Armour, with bridging on a river crossing.
void StepArmour(ForceBuyState* st) {
    if (!(Draw(200) + V(st, 61) <= R())) return;
    st->second = 0;
    st->choice = 0;
    if (P(st, 60) > 0) st->choice = P(st, 60);
    if (R() >= V(st, 63) && P(st, 62) > 0 && Draw(99) < V(st, 64)) st->choice = P(st, 62);
    for (;;) {
        // More than 6000 points lets the loop go on even if [66] is set higher than that.
        if (P(st, 65) < 1 || (R() < V(st, 66) && R() < 6001)) return;
        ChooseArmour(st);
        if (st->choice < 1) return;
        Buy(st, st->choice);
        ++st->armour;
        if (OnRiverCrossing() && st->mission < 2 && IsRiverFrozen() == 0) BuyRiverCrossing(st);
        // The preference earns a second turn here, ahead of the stricter points test below. Since
        // second is then 1, that turn is also the last.
        if (st->preference != 0 && R() > V(st, 66) && Die(3) > 1 && st->second == 0) {
            st->second = 1;
            continue;
        }
        // The smaller of the two limits applies. With [66] at 1200 the sum is 3650 and that is
        // enough, while with [66] at 1500 the sum is 4250 and 3751 is enough. The armour count
        // must be 2 or 3.
        if (P(st, 65) < 1 || (R() < 2 * V(st, 66) + 1250 && R() < 3751) || st->armour > 3 || st->armour < 2)
            return;
        if (Draw(99) < 34 || st->second == 1) return;
        st->second = 1;
    }
}

// 21. Beach landing formations of an assault from the sea.
void StepBeachLanding(ForceBuyState* st) {
    if (!(OnBeach() && st->mission == MISSION_ASSAULT && R() > 2500 && EvenPass(st) && st->beachLandings < 4))
        return;
    st->choice = P(st, 144);
    if (P(st, 145) > 0 && Draw(99) > 50) st->choice = P(st, 145);
    BuyChoice(st);
    ++st->beachLandings;
}

// 22. Group K; holding force for a defender or delayer.
void StepGroupK(ForceBuyState* st) {
    // The ceiling moves with the draw: with thousands at 3, the count must be below 4 plus
    // Draw(6). Outside every third pass only the heavy-attack preference gets in, for its first
    // two.
    if (!(st->groupK < Draw(6) + st->thousands + 1 &&
          (st->pass % 3 == 0 || (st->preference != 0 && st->groupK < 2 && Draw(99) > 66)) && Draw(750) < R()))
        return;
    st->second = 0;
    st->choice = 0;
    for (;;) {
        if (st->mission > 1) gGarrisonBuy = 1;
        bool teams = true;
        // The larger formations need 1500 points or more, and a broad river often rules them out
        // too. A small force must first roll a 1. In all other cases teams stays true.
        if (st->smallForce == 0 || Die(3) < 2) {
            if (!(R() < 1500 || (gBroadRiver == 1 && Draw(99) > 25))) {
                teams = false;
                st->choice = P(st, 82);
                if (P(st, 83) > 0 && Draw(99) < V(st, 84)) st->choice = P(st, 83);
                if (st->groupK < 2 && R() >= V(st, 86) && P(st, 85) > 0 && Draw(99) < V(st, 87) &&
                    st->mission > 1 && gBroadRiver == 0)
                    st->choice = P(st, 85);
            }
        }
        if (teams) {
            st->choice = P(st, 36);
            if (Die(3) > 2 && R() > 200 && P(st, 88) > 0) st->choice = P(st, 88);
        }
        if (st->choice == 0 && P(st, 35) > 0 && R() > 250 && Draw(99) > 50) st->choice = P(st, 35);
        BuyChoice(st);
        ++st->groupK;
        if (st->preference != 0 && R() > Draw(2000) + 1000 && st->second == 0 && Die(3) == 1) {
            st->second = 1;
            continue;
        }
        // Clears the holding flag a defender set above. Left on, it would put the purchases of
        // later steps into the holding force.
        gGarrisonBuy = 0;
        st->second = 1;
        return;
    }
}

// 23. Bridging for an attacker on a river crossing with armour.
void StepRiverCrossing(ForceBuyState* st) {
    // Step 20 may already have bought bridging after each armour formation. This is an extra one
    // for a side with at least three of those.
    if (OnRiverCrossing() && st->mission < 2 && st->armour > 2 && R() > 300 && st->smallForce == 0 &&
        IsRiverFrozen() == 0)
        BuyRiverCrossing(st);
}

// 24. The assault's special formations.
void StepAssaultSpecial(ForceBuyState* st) {
    if (st->mission == MISSION_ASSAULT && (st->smallForce == 0 || OnBeach()) && st->special < V(st, 22) &&
        Draw(250) + 750 < R()) {
        st->choice = 0;
        if (P(st, 20) > 0) st->choice = P(st, 20);
        if (P(st, 21) > 0 && Draw(99) < 50) st->choice = P(st, 21);
        BuyChoice(st);
        ++st->special;
    }
    // This stands outside the assault test, so a side on any mission can buy [146] in an even
    // pass.
    if (P(st, 146) > 0 && Draw(99) < 40 && EvenPass(st) && R() > 1000) Buy(st, P(st, 146));
}

void ChooseSupportBranch1(ForceBuyState* st) {
    // The caller has already set [91], which stays if nothing here passes. Later lines overrule
    // earlier ones, and the last group is closed once three support formations are counted.
    if (R() > 200 && Die(2) == 1 && P(st, 93) > 0) st->choice = P(st, 93);
    if (R() > 600 && Draw(99) > 75 && P(st, 99) > 0) st->choice = P(st, 99);
    if (R() > 800 && Die(4) == 1 && st->support < 3) {
        if (P(st, 92) > 0 && Draw(99) > 40) st->choice = P(st, 92);
        if (P(st, 94) > 0 && Draw(99) > 60) st->choice = P(st, 94);
        if (P(st, 100) > 0 && Draw(99) > 70) st->choice = P(st, 100);
    }
}

void ChooseSupportBranch2(ForceBuyState* st) {
    // Without [95], or with 500 points or less, the choice moves to [99] and perhaps [100]. If
    // those fail too, [91] from the caller remains.
    if (P(st, 95) < 1 || R() < 501) {
        if (P(st, 99) > 0 && R() > 400 && Die(3) == 1) {
            st->choice = P(st, 99);
            if (R() > 1500 && P(st, 100) > 0 && Die(3) == 1 && st->artillery < 4) st->choice = P(st, 100);
        }
        return;
    }
    st->choice = P(st, 95);
    if (P(st, 97) > 0 && Die(3) == 1) st->choice = P(st, 97);
    if (R() > 1000 && st->support < 2 && Die(3) == 1 && P(st, 96) > 0) {
        st->choice = P(st, 96);
        if (P(st, 98) > 0 && Die(2) == 1) st->choice = P(st, 98);
    }
}

void ChooseSupportBranch3(ForceBuyState* st) {
    st->choice = P(st, 101);
    if (P(st, 103) > 0 && Chance(V(st, 104))) st->choice = P(st, 103);
}

// 25. Support troops every third pass.
void StepSupport(ForceBuyState* st) {
    if (!(st->support < Draw(12) && (st->mission > 0 || Draw(100) > 50) && st->pass % 3 == 0 && R() > 75))
        return;
    st->choice = P(st, 91);
    // Branch 1 serves a small force, a side with under 500 points and the first two support
    // formations. The other branches open from the third on, when the draw is 50 or less.
    int branch = 1;
    if (st->smallForce == 0 && R() > 499) {
        if (Draw(99) > 50 || st->support < 2)
            branch = 1;
        else if (P(st, 101) < 1 || R() < V(st, 102))
            branch = 2;
        else if (Draw(99) < 61)
            branch = 2;
        else
            branch = 3;
    }
    if (branch == 1)
        ChooseSupportBranch1(st);
    else if (branch == 2)
        ChooseSupportBranch2(st);
    else
        ChooseSupportBranch3(st);
    if (st->preference != 0 && Draw(99) > 66 && !OnRiverCrossing() && !OnBeach()) st->choice = 0;
    BuyChoice(st);
    ++st->support;
}

// 26. At least one support formation.
void StepLastSupport(ForceBuyState* st) {
    // Step 25 counts a formation whenever it gets past its entry test, even if the choice was then
    // dropped. A count of 0 here means it has not run so far.
    if (st->support < 1 && R() > 250 && P(st, 91) > 0) {
        Buy(st, P(st, 91));
        ++st->support;
    }
}

// 27. Few points left: a small holding formation.
void StepLowPoints(ForceBuyState* st) {
    if (R() < 500) HoldingBuy(st, P(st, 9));
}

// 28. The small force's extra formation.
void StepSmallForceExtra(ForceBuyState* st) {
    // Both draws come before the tests on force size and pass, so the first is used up in every
    // pass, including those where the step could not buy.
    if (!(Draw(99) < 15)) return;
    if (st->mission < 3 && Draw(99) < 71) return;
    if (!((st->smallForce != 0 || R() < 126) && st->pass % 3 == 0)) return;
    st->choice = P(st, 116);
    if (P(st, 117) > 0 && Die(2) == 1) st->choice = P(st, 117);
    if (st->preference != 0 && Draw(99) > 40) st->choice = 0;
    BuyChoice(st);
}

// 29. More artillery for the buyers of list N1 when points are plentiful.
void StepNationArtillery(ForceBuyState* st) {
    const int m = st->mission;
    if (!(BuyerOn(st, BUY_LIST_N1) && !OnBeach() && st->artillery < 6 &&
          (m == MISSION_ASSAULT || (m == MISSION_ADVANCE && st->missionsDiffer)) && R() > 4500))
        return;
    st->choice = 0;
    if (P(st, 38) > 0 && Draw(250) + 600 < R()) st->choice = P(st, 38);
    if (st->choice > 0) {
        Buy(st, st->choice);
        ++st->artillery;
    }
}

// 30. Group J for an attacker on an open map, in even passes.
void StepGroupJ(ForceBuyState* st) {
    if (!(st->mission < 2 && !OnBeach() && !OnRiverCrossing() && st->groupJ < V(st, 140) && EvenPass(st)))
        return;
    st->choice = 0;
    if (st->smallForce == 0) {
        if (R() >= V(st, 130)) {
            st->choice = P(st, 128);
            if (Draw(99) > 66 && P(st, 129) > 0) st->choice = P(st, 129);
        }
        // This overrules [128] and [129] for the first two of the group, and most draws then turn
        // [131] into [132].
        if (R() >= V(st, 133) && st->groupJ < 2 && P(st, 131) > 0) {
            st->choice = P(st, 131);
            if (Draw(99) < 66) st->choice = P(st, 132);
        }
        // Both sortie limits must hold, one strictly: with [138] at 2 and [139] at 4, the side
        // needs four sorties.
        if (P(st, 136) > 0 && R() >= V(st, 137) && Air(st) > V(st, 138) && Draw(99) > 50 &&
            Air(st) >= V(st, 139))
            st->choice = P(st, 136);
    } else {
        gGarrisonBuy = 1;
        st->choice = P(st, 134);
        if (R() > 500 && P(st, 135) > 0 && Draw(99) > 60) {
            // [134] joins the holding force but [135] does not, so the flag set above has to be
            // taken back before the purchase.
            gGarrisonBuy = 0;
            st->choice = P(st, 135);
        }
    }
    BuyChoice(st);
    ++st->groupJ;
    gGarrisonBuy = 0;
}

// 31. Bridging again on an open river.
void StepRiverCrossingAgain(ForceBuyState* st) {
    // Unlike step 23 this asks for no armour and is open to a small force, so a side on an
    // unfrozen river can buy bridging again in the same pass.
    if (OnRiverCrossing() && st->mission < 2 && IsRiverFrozen() == 0 && Draw(100) + 300 < R())
        BuyRiverCrossing(st);
}

// 32. An attacker's artillery under direct or general support.
void StepMissionArtillery(ForceBuyState* st) {
    const int m = st->mission;
    if (!((m == MISSION_ASSAULT || (m == MISSION_ADVANCE && st->missionsDiffer)) && R() > 1000)) return;
    // The whole || test is the condition: mode 2 for a buyer on the list or after a high draw,
    // otherwise 1. Step 35 uses mode 2 for general support.
    SetSupportMode(BuyerOn(st, BUY_LIST_N2) || Draw(99) > 50 ? 2 : 1);
    st->choice = 0;
    if (P(st, 38) > 0 && Draw(99) > 50) st->choice = P(st, 38);
    // An assault gets a second draw for [38] when the first one failed. An empty [38] leaves the
    // choice at 0, which the test below catches.
    if (m == MISSION_ASSAULT && st->choice == 0 && Draw(99) > 50) st->choice = P(st, 38);
    if (OnBeach()) st->choice = BeachRange(st);
    if (st->choice > 0) {
        Buy(st, st->choice);
        ++st->artillery;
        // An advance can repeat its purchase once and an assault twice. The artillery count still
        // rises by one for the whole group, so repeats do not use up the limits of other steps.
        if (m == MISSION_ADVANCE && R() > 2000 && Draw(99) > 66) BuyAgain(st, st->choice);
        if (m == MISSION_ASSAULT && R() > 1000 && Draw(99) > 50) BuyAgain(st, st->choice);
        if (m == MISSION_ASSAULT && R() > 1000 && Draw(99) > 50) BuyAgain(st, st->choice);
    }
    if (R() > 2500 && st->pass == 0 && m == MISSION_ASSAULT) {
        SetSupportMode(2);
        if (P(st, 38) > 0) st->choice = P(st, 38);
        if (P(st, 41) > 0 && Draw(99) > 30) st->choice = P(st, 41);
        if (OnBeach()) st->choice = BeachRange(st);
        if (st->choice > 0) {
            Buy(st, st->choice);
            // The points are read again before each repeat, so the second one is skipped if the
            // first brings them down to 1500 or less.
            if (R() > 1500) BuyAgain(st, st->choice);
            if (R() > 1500) BuyAgain(st, st->choice);
        }
    }
    if (!OnBeach() && R() > 2500 && st->pass < 2 && P(st, 47) > 0 && Draw(99) > 50) {
        SetSupportMode(2);
        Buy(st, P(st, 47));
    }
    // Every path that sets a mode ends here. A return added above this line would leave the mode
    // on for purchases in later steps.
    ClearSupportMode();
}

// 33. The assault's special formation in the first pass.
void StepFirstPassSpecial(ForceBuyState* st) {
    if (!(st->pass == 0 && st->mission == MISSION_ASSAULT && R() > 2000 && P(st, 20) > 0)) return;
    // Two formations in all: [20] now, and then [21] or [20] again. Neither is added to
    // st->special, so step 24 keeps its full limit [22].
    Buy(st, P(st, 20));
    st->choice = P(st, 20);
    if (P(st, 21) > 0 && Draw(99) > 50) st->choice = P(st, 21);
    Buy(st, st->choice);
}

// 34. A pair of air strikes in good visibility.
void StepPairedAirStrike(ForceBuyState* st) {
    if (!(Air(st) > 2 && Draw(500) + 2000 <= R() && Visibility() > 19 && P(st, 112) > 0)) return;
    Buy(st, P(st, 112));
    CountAirStrike(st);
    // The sorties and points are tested once, before the pair. The two strikes are counted
    // separately and add 6 to the air-defence count.
    BuyAgain(st, P(st, 112));
    CountAirStrike(st);
}

// 35. General-support artillery of the buyers of list N3 in later even passes.
void StepNationGeneralSupport(ForceBuyState* st) {
    if (!(BuyerOn(st, BUY_LIST_N3) && st->pass > 1 && R() > 3000 && !OnBeach() && st->mission < 2 &&
          EvenPass(st) && Draw(99) > 60))
        return;
    SetSupportMode(2);
    if (P(st, 38) > 0) st->choice = P(st, 38);
    if (P(st, 39) > 0 && R() > 4000) st->choice = P(st, 39);
    BuyChoice(st);
    ClearSupportMode();
}

// 36. The last points: a filler formation.
void StepLastFiller(ForceBuyState* st) {
    // With 200 points or fewer the step always runs. Above that it depends on the draw, and beyond
    // 450 it no longer can.
    if (!(R() <= Draw(250) + 200)) return;
    st->choice = P(st, 143);
    if (P(st, 134) > 0 && Draw(99) > 50) st->choice = P(st, 134);
    if (P(st, 35) > 0 && (Draw(99) > 66 || st->preference != 0) && R() > 10) st->choice = P(st, 35);
    // The last line overrules the others, so with more than 40 points [9] is the usual result.
    // [143], [134] and [35] matter mainly when even less is left.
    if (R() > 40 && Draw(99) > 25) st->choice = P(st, 9);
    BuyChoice(st);
}

} // namespace

void RunPurchasePass(ForceBuyState* st) {
    // Air reads gAirControl by side, so an invalid side must be turned away before the first step.
    if (!IsSide(st->side)) return;
    StepNoEnemyAir(st);
    StepDefendersObstacles(st);
    StepAssault(st);
    StepDefend(st);
    StepObstaclesByMapSize(st);
    StepOpeningArmour(st);
    // The gate is asked once for all three steps, and after step 6, which needs the infantry count
    // still at 0 to buy its opening armour.
    if (InfantryGate(st)) {
        StepInfantry(st);
        StepAirMobile(st);
        StepMissionFormation(st);
    }
    StepDefendersExtra(st);
    StepAirDefence(st);
    StepSecondAirDefence(st);
    StepGroupH(st);
    StepTeams(st);
    StepAirDefenceOrArmour(st);
    StepArtillery(st);
    // Strikes raise the air-defence count after step 12 has already used it, so their effect on
    // that limit shows in the following pass.
    StepAirStrikes(st);
    StepInfantryFiller(st);
    StepArmour(st);
    StepBeachLanding(st);
    StepGroupK(st);
    // Must come after StepArmour, whose count it tests. In general, moving a step changes the
    // points, counters and leftover choice that the later ones see.
    StepRiverCrossing(st);
    StepAssaultSpecial(st);
    StepSupport(st);
    StepLastSupport(st);
    StepLowPoints(st);
    StepSmallForceExtra(st);
    StepNationArtillery(st);
    StepGroupJ(st);
    StepRiverCrossingAgain(st);
    StepMissionArtillery(st);
    StepFirstPassSpecial(st);
    StepPairedAirStrike(st);
    StepNationGeneralSupport(st);
    // Comes last because its test is for what the other steps have left over.
    StepLastFiller(st);
}
