// The computer's purchase of a whole force: the working state, the set-up from the battle and
// the pick list, the opening buys and the loop over the purchase passes.
#include "ai/forcebuy.h"

#include "ai/buylists.h"
#include "ai/forcebuysteps.h"
#include "rules/purchase/firstformation.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"
#include "data/mineban.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "settings/preferences.h"

// Spends a side's allowance, gAllowed against gSpent, on formations until points, unit room or
// slots run out. SetUpForceBuy fills one ForceBuyState from the scenario and the pick list; the
// opening buys and then RunPurchasePass work from it, with EndPurchasePass deciding after each
// pass whether another follows. Purchases here go through the replaceable gForceBuyServices. The
// garrison flag and the support mode are globals, raised around a buy and lowered after it.
uint8_t gNoEnemyAir = 0;

ForceBuyServices gForceBuyServices = {ChooseFormationUnits, BuyFormation, BuyFirstFormation};

void ResetForceBuyServices() {
    gForceBuyServices = ForceBuyServices{ChooseFormationUnits, BuyFormation, BuyFirstFormation};
}

namespace forcebuy {

int64_t PointsLeft() {
    return static_cast<int64_t>(gAllowed) - gSpent;
}

// RandomBelow gets a 16-bit bound here, so larger values are clamped first; 40000 would otherwise
// wrap to -25536.
int Draw(int64_t n) {
    if (n > 32767) n = 32767;
    if (n < -32767) n = -32767;
    return RandomBelow(static_cast<int16_t>(n));
}

int Die(int n) {
    return RollDie(static_cast<int16_t>(n));
}

int32_t DrawLong(int32_t n) {
    return RandomBelowLong(n);
}

// The comparison is strict, so a chance of 0 fails even on a draw of 0.
bool Chance(int64_t c) {
    return Draw(100) < c;
}

int DrawPick(const ForceBuyState* st, int k) {
    return Draw(PickDrawBound(st->list.v[k]));
}

bool Available(const ForceBuyState* st, int t) {
    return IsTemplateAvailable(t, st->side);
}

// An empty pick (0) or a number above 999 buys nothing. The units are chosen before the purchase.
void Buy(const ForceBuyState* st, int t) {
    if (t < 1 || t > 999) return;
    gForceBuyServices.chooseUnits(t, st->side);
    gForceBuyServices.buyFormation(st->side, t);
}

// Skips the choice of units, so it belongs right after a Buy of the same template.
void BuyAgain(const ForceBuyState* st, int t) {
    if (t < 1 || t > 999) return;
    gForceBuyServices.buyFormation(st->side, t);
}

void HoldingBuy(const ForceBuyState* st, int t) {
    gGarrisonBuy = 1;
    Buy(st, t);
    gGarrisonBuy = 0;
}

// Each call trades 20 points for 40 in gMineBuy. The limit is tested before adding, so 32730
// becomes 32767 instead of wrapping.
void AddObstaclePoints() {
    gSpent += 20;
    gMineBuy = static_cast<int16_t>(gMineBuy > 32767 - 40 ? 32767 : gMineBuy + 40);
}

void SetSupportMode(int mode) {
    gArtyModeApplies = 1;
    gArtyMode = static_cast<int16_t>(mode);
}

void ClearSupportMode() {
    gArtyModeApplies = 0;
    gArtyMode = 0;
}

// The offset is drawn before the base is tested, so an empty template 58 still uses up a random
// number when value 59 is 1 or more.
int BeachRange(const ForceBuyState* st) {
    const int first = Template(st, 58);
    const int offset = Value(st, 59) < 1 ? 0 : DrawPick(st, 59);
    return first == 0 ? 0 : first + offset;
}

int BeachChoice(const ForceBuyState* st) {
    if (Template(st, 58) == 0) return Template(st, 91);
    return BeachRange(st);
}

bool OnBeach() {
    return gBeach != 0;
}

bool OnRiverCrossing() {
    return gWideRiver != 0;
}

} // namespace forcebuy

using namespace forcebuy;

uint16_t CountEnemyAircraft(int side) {
    int count = 0;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (unit.inUse && unit.isAir && unit.side != side) ++count;
    }
    return static_cast<uint16_t>(count);
}

// Only side 1 can get the flag; for side 0 it is always 0.
void CheckEnemyAir(int side) {
    gNoEnemyAir = side == 1 && CountEnemyAircraft(side) == 0 ? 1 : 0;
}

// The date test takes only the template number, so the side's nation file is loaded first; a
// failed load counts as unavailable.
bool IsTemplateAvailable(int t, int side) {
    if (!IsSide(side) || t < 1 || t > 999) return false;
    if (!LoadOobFile(gScenario.nation[side])) return false;
    return IsTemplateInDateWindow(t) != 0;
}

namespace {

void SetValue(ForceBuyState* st, int k, int64_t value) {
    if (value > INT32_MAX) value = INT32_MAX;
    if (value < INT32_MIN) value = INT32_MIN;
    st->list.v[k] = static_cast<int32_t>(value);
}

// The mine chance [54] by mission: none for an assault, kept for an advance only in a meeting
// engagement (halved), raised for a defence and under the heavy-attack preference, at most 70.
void AdjustMineChance(ForceBuyState* st) {
    // A defence with 50 goes to 60, then to 75 under the preference, and is cut to 70.
    int64_t c = Value(st, 54);
    if (st->mission == MISSION_ADVANCE)
        c = st->missionsDiffer ? 0 : c / 2;
    else if (st->mission == MISSION_ASSAULT)
        c = 0;
    else if (st->mission == MISSION_DEFEND)
        c += 10;
    // The preference raises only a chance that is still above 0, so an assault stays at 0.
    if (st->preference == 1 && c > 0) c += 15;
    SetValue(st, 54, c > 70 ? 70 : c);
}

// An assault over a beach or a river: fewer units, and more air-mobile troops when the side has
// sorties.
void SetAssaultLanding(ForceBuyState* st) {
    if (st->mission != MISSION_ASSAULT || (!OnBeach() && !OnRiverCrossing())) return;
    // These replace the default room of 500; where beach and river both apply, the river's 400
    // wins.
    st->unitRoom = OnRiverCrossing() ? 400 : 350;
    if (gAirControl[st->side] > 0 && Value(st, 27) > 0 && Template(st, 23) > 0 &&
        Available(st, Template(st, 23))) {
        if (OnBeach()) {
            SetValue(st, 26, Value(st, 26) + 35);
            SetValue(st, 27, Value(st, 27) + 2);
        }
        if (OnRiverCrossing()) SetValue(st, 26, Value(st, 26) + 15);
    }
}

} // namespace

void SetUpForceBuy(ForceBuyState* st, int side, int nation) {
    *st = ForceBuyState{};
    st->second = 1;
    st->unitRoom = 500;
    st->obstacleTarget = 100;
    st->airDefenceLimit = 1;
    st->side = side;
    st->nation = nation;
    ClearSupportMode();
    // An invalid side leaves with the defaults and a cleared support mode, before side indexes any
    // array.
    if (!IsSide(side)) return;
    st->mission = gScenario.mission[side];
    st->enemy = gScenario.nation[1 - side];
    st->missionsDiffer = gScenario.mission[0] != gScenario.mission[1];

    gForceBuyServices.buyFirstFormation(side);
    CheckEnemyAir(side);

    st->thousands = gAllowed / 1000;
    st->mineBan = IsMineBanSignatory(gScenario.nation[side]);
    const int height = gMaxY;
    // With 5500 points and a height of 130 this gives 100 + 50 + 20 = 170.
    st->obstacleTarget =
        100 + 10 * st->thousands + (height > 80 ? 10 : 0) + (height > 120 ? 10 : 0) + (height > 160 ? 10 : 0);
    if (st->mineBan) st->obstacleTarget = 0;

    gSpent = 0; // the headquarters came free
    st->preference = gPref[PREF_AITKHVY] & 0xFF;

    // Fewer sorties allow more air defence: 4 or more keep the default of 1, while 0 or 1 give 4.
    // PreparePickList receives the limit by pointer and may change it.
    const int sorties = gAirControl[side];
    if (sorties == 3)
        st->airDefenceLimit = 2;
    else if (sorties == 2)
        st->airDefenceLimit = 3;
    else if (sorties < 2)
        st->airDefenceLimit = 4;

    const int delayOrDefend = st->mission == MISSION_DELAY || st->mission == MISSION_DEFEND;
    const int roll = nation == 93 && delayOrDefend ? RandomBelow(99) : 0;
    PreparePickList(nation, st->enemy, side, delayOrDefend, roll, &st->list, &st->airDefenceLimit);

    if (height < 60 && st->obstacleTarget > 80 && Draw(99) > 50) st->obstacleTarget = st->mineBan ? 0 : 80;
    AdjustMineChance(st);
    // Has to follow AdjustMineChance, which would otherwise lift a defender's zeroed chance back
    // to 10 or more.
    if (st->mineBan) {
        st->obstacleTarget = 0;
        for (int k = 50; k <= 57; ++k)
            st->list.v[k] = 0;
    }
    SetAssaultLanding(st);

    // On a beach no number is drawn. Elsewhere 500 points make a small force when the draw is
    // above 100.
    st->smallForce = OnBeach() || Draw(250) + 400 > gAllowed ? 1 : 0;
    if (st->smallForce == 1 && st->preference == 0) {
        // A value of 80 halves to 40 and is cut to 30; 50 becomes 25.
        const int64_t half = Value(st, 75) / 2;
        SetValue(st, 75, half > 30 ? 30 : half);
    }
    // The computer gives up its air strikes a third of the time, more often in poor visibility
    // before 1991; the change holds for the battle.
    if (gAirControl[side] > 0 && st->preference == 0) {
        if (Draw(99) > 66) gAirControl[side] = 0;
        if (gScenario.visibility < 11 && gScenario.year < 91 && Draw(99) > 66) gAirControl[side] = 0;
    }
}

namespace {

// Template 9 is the gate: if it is unavailable nothing is bought, even when 2, 3 or 6 could be.
// Among the upgrades the later test wins, so 6 replaces 3 and 3 replaces 2.
void BuyOpeningHolding(ForceBuyState* st) {
    if (!Available(st, Template(st, 9))) return;
    int t = Template(st, 9);
    if (PointsLeft() >= 1500 && Draw(99) > (st->mission < 2 ? 80 : 50)) {
        if (Available(st, Template(st, 2))) t = Template(st, 2);
        if (PointsLeft() >= Value(st, 4) && Chance(Value(st, 5)) && Template(st, 3) > 0 &&
            Available(st, Template(st, 3)))
            t = Template(st, 3);
        if (PointsLeft() >= Value(st, 7) && Chance(Value(st, 8)) && Template(st, 6) > 0 &&
            Available(st, Template(st, 6)))
            t = Template(st, 6);
    }
    st->choice = t;
    HoldingBuy(st, t);
}

void BuyOpeningSupport(ForceBuyState* st) {
    const int t = Template(st, 91);
    if (t > 0 && PointsLeft() > 900 && Available(st, t)) {
        Buy(st, t);
        if (PointsLeft() > 6000 && st->mission > 1) BuyAgain(st, t);
    }
}

void BuyOpeningAirDefence(ForceBuyState* st) {
    // The reserve is random: with 1000 points left, a draw of 400 or more skips the buy.
    if (!(Template(st, 28) > 0 || Template(st, 29) > 0) || !(Draw(1400) + 600 < PointsLeft())) return;
    int t = 0;
    if (Template(st, 29) > 0 && Available(st, Template(st, 29))) t = Template(st, 29);
    if (Template(st, 28) > 0 && Available(st, Template(st, 28))) t = Template(st, 28);
    if (gNoEnemyAir == 1 && Draw(99) > 40) t = 0;
    // Comes after the no-aircraft test, so it can put template 9 in place of a pick just dropped
    // to 0.
    if (IsNationOnBuyList(BUY_LIST_A, st->enemy, gScenario.year) && Draw(99) > 10 && PointsLeft() < 6000)
        t = Template(st, 9);
    st->choice = t;
    if (t > 0 && Available(st, t)) HoldingBuy(st, t);
}

void BuyOpeningArmour(ForceBuyState* st) {
    const int t = Template(st, 65);
    if (PointsLeft() > 10000 && Draw(99) > 45 && t > 0) {
        // Choosing the units yields the price before anything is spent. With 12000 points left, a
        // price of 4500 would leave 7500, so nothing is bought.
        const int price = gForceBuyServices.chooseUnits(t, st->side);
        if (PointsLeft() - price > 8000) gForceBuyServices.buyFormation(st->side, t);
    }
}

void BuyOpeningArtillery(ForceBuyState* st) {
    const int m = st->mission;
    if (!(m == MISSION_ASSAULT || (m == MISSION_ADVANCE && st->missionsDiffer) ||
          IsNationOnBuyList(BUY_LIST_OPENING, st->enemy, gScenario.year)) ||
        PointsLeft() <= 4500)
        return;
    int t = 0;
    if (Template(st, 38) > 0 && Draw(250) + 600 < PointsLeft()) t = Template(st, 38);
    // Replaces the earlier pick even with 0, in which case no artillery is bought.
    if (OnBeach() && m == MISSION_ASSAULT) t = BeachChoice(st);
    st->choice = t;
    if (t > 0) {
        if (!OnBeach()) SetSupportMode(2);
        Buy(st, t);
        ++st->artillery;
        ClearSupportMode();
    }
}

} // namespace

// The order matters, because each step tests the points the previous ones left.
void BuyOpeningFormations(ForceBuyState* st) {
    if (!IsSide(st->side)) return;
    BuyOpeningHolding(st);
    BuyOpeningSupport(st);
    BuyOpeningAirDefence(st);
    BuyOpeningArmour(st);
    BuyOpeningArtillery(st);
}

bool EndPurchasePass(ForceBuyState* st) {
    // The one-point charge makes even a pass that buys nothing use up the allowance; the limit of
    // 600 passes bounds the loop for large budgets.
    gSpent += 1;
    ++st->pass;
    return PointsLeft() >= 1 && CountUnits(st->side) < st->unitRoom && gUnitCount < MAX_UNITS &&
           st->pass < 600;
}

void BuyForceFromPickLists(int side, int nation) {
    if (!IsSide(side)) return;
    ForceBuyState state;
    SetUpForceBuy(&state, side, nation);
    BuyOpeningFormations(&state);
    // The test comes last, so one purchase pass runs even if the opening buys spent everything.
    do {
        RunPurchasePass(&state);
    } while (EndPurchasePass(&state));
    gGarrisonBuy = 0;
    ClearSupportMode();
}
