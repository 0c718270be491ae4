// Buying a formation.
#include "rules/purchase/buyformation.h"
#include <cstring>
#include <initializer_list>
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "rules/purchase/availability.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "data/unitcreation.h"
#include "data/battlestate.h"

namespace {

constexpr int kUnitLimit = MAX_UNITS_PER_SIDE;
constexpr int kCampaignUnitLimit = 200;

bool SideAttacks(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_ASSAULT || m == MISSION_ADVANCE;
}

// A battle formation for the group, prepared but not yet in use.
void PrepareGroupFormation(int f, int groupTemplate) {
    // inUse is left alone here; BuyFormation sets it with the first unit that is paid for, and its
    // last loop relies on this to find unused formations.
    FormRec& form = gForm[f];
    form.reactionTurn = 99;
    gFormCon[f] = 0;
    std::memset(form.name, 0, sizeof form.name);
    // A template without a name cell keeps the empty name written just before.
    if (const char* name = TemplateNameCell(groupTemplate)) std::memcpy(form.name, name, OOB_NAME_LEN);
    for (WayPoint& p : gWay[f].point)
        p = WayPoint{-1, -1};
    form.level = FORM_PLATOON;
}

void AddRally(int u, int add) {
    const int l = gUnit[u].leader;
    if (!IsUnitSlot(l)) return;
    // The sum is formed as an int and capped, because the field holds one byte: 250 plus 7 gives
    // 255 instead of wrapping to 1.
    const int rally = gLeader[l].rally + add;
    gLeader[l].rally = static_cast<uint8_t>(rally > 255 ? 255 : rally);
}

void SetRank(int u, int rank) {
    const int l = gUnit[u].leader;
    if (IsUnitSlot(l)) gLeader[l].rank = static_cast<uint8_t>(rank);
}

bool IsAttackAircraftOrLightAircraft(int c) {
    // These are the same classes as in IsAttackAircraftClass, so a change to one list concerns the
    // other too.
    for (int v : {44, 50, 62, 203, 214, 215, 221, 222, 223, 253})
        if (v == c) return true;
    return false;
}

} // namespace

void BuyFormation(int side, int t) {
    if (!IsSide(side) || t < 1 || t >= OOB_TEMPLATES) return;
    const int held = CountUnits(side);
    // An attacker that already holds more than 350 units at a beach, or more than 400 at a wide
    // river, buys nothing further.
    if (SideAttacks(side) && ((gBeach != 0 && held > 350) || (gWideRiver != 0 && held > 400))) return;
    if (!LoadOobFile(gScenario.nation[side])) return;
    const int limit = gCamp == 1 ? kCampaignUnitLimit : kUnitLimit;
    RandomBelow(4); // two draws whose values nothing uses; they keep the sequence of draws
    RandomBelow(4);
    const bool hasSubFormation = TemplateHasSubFormation(t);
    const bool hasAttackAircraft = TemplateHasAttackAircraft(t, 0);
    const int templateSize = TemplateSizeCode(t);
    gTemplateExpMod = static_cast<int8_t>(TemplateExpMod(t));
    gTemplateMoraleMod = static_cast<int8_t>(TemplateMoraleMod(t));

    int purchaseFirstUnit = -1;
    int firstFormation = -1;
    int formation = -1;
    int groupFirstUnit = -1;
    int groupTemplate = 0;
    int groupSize = 0;
    int previousGroup = -1;
    int bought = 0;
    // Remembers which formations this purchase took, so that only those can be given back at the
    // end.
    bool taken[MAX_FORMS] = {};
    for (int i = 0; i < PENDING_BUY_ENTRIES; ++i) {
        const PendingBuyRec& entry = gPendingBuy[i];
        const int u = AllocateUnit(side);
        // Running out of unit slots ends the purchase; what was bought so far stays and still goes
        // through the closing steps.
        if (u < 0) break;
        if (i == 0) purchaseFirstUnit = u;
        if (CountUnits(side) > limit) break;
        const bool hasUnit = IsOobMemberEntry(entry.unitEntry);
        const int price = hasUnit ? PurchasePrice(static_cast<int16_t>(EntryCost(entry.unitEntry)), side,
                                                  gTemplateMoraleMod, gTemplateExpMod)
                                  : 0;
        // A formation is opened whenever the group number changes, before it is known whether the
        // group can be paid for. The empty entries after the last unit carry group 0, so after an
        // expanded sub-formation they open one more, which stays unused and is cleared at the end.
        if (entry.group != previousGroup) {
            formation = CreateFormation(side);
            if (formation < 0) break;
            taken[formation] = true;
            groupTemplate = IsOobTemplateIndex(entry.templ) ? entry.templ : 0;
            PrepareGroupFormation(formation, groupTemplate);
            // The slot is noted even if the group's first entry is then skipped; the leader branch
            // below runs only for a unit bought in exactly this slot.
            groupFirstUnit = u;
            groupSize = TemplateSizeCode(groupTemplate);
            if (firstFormation < 0) firstFormation = formation;
            previousGroup = entry.group;
        }
        // An entry that is too dear is skipped without ending the purchase. With 500 allowed and
        // 480 spent, a unit of 25 is passed over and a later one of 20 still fits exactly.
        if (!hasUnit || gSpent + price > gAllowed || CountUnits(side) >= limit) continue;
        gSpent += price;
        UnitRec& unit = gUnit[u];
        unit.formation = static_cast<int16_t>(formation);
        // The position counts through the whole purchase and does not start again with each group.
        unit.formPos = static_cast<uint8_t>(bought > 255 ? 255 : bought);
        CreateUnit(u, entry.unitEntry, side, 1);
        // CreateUnit shows failure by leaving the slot unused, and the price charged before the
        // call is then returned.
        if (!unit.inUse) {
            gSpent -= price;
            continue;
        }
        ++bought;
        // The price actually paid is stored, discount included, and SumArtilleryCost later adds up
        // this value.
        unit.cost = static_cast<uint16_t>(price);
        unit.artySupport = static_cast<uint8_t>(gArtyModeApplies == 1 ? gArtyMode : 0);
        FormRec& form = gForm[formation];
        form.expModifier = gTemplateExpMod;
        form.moraleModifier = gTemplateMoraleMod;
        // These fields are written again for each unit bought into the formation, with the same
        // values for the whole group.
        form.firstUnit = static_cast<int16_t>(groupFirstUnit);
        form.template_ = static_cast<int16_t>(groupTemplate);
        form.campMode = static_cast<uint8_t>(gCamp);
        form.purchaseMark = 99;
        form.deployMark = 10;
        form.chqLink = 12;
        form.inUse = 1;
        if (i == 0 && hasSubFormation) {
            // The purchase's overall headquarters.
            int rank = RollDie(3) == 1 ? 7 : 6;
            if (templateSize == OOB_SIZE_BATTLE_GROUP) rank = 5;
            SetRank(u, rank);
            AddRally(u, rank);
            form.hqUnit = static_cast<int16_t>(u);
            form.higherHq = static_cast<int16_t>(FirstSideUnit(side));
            // Raises the level that PrepareGroupFormation set to platoon.
            form.level = FORM_COMPANY;
        } else if (u == groupFirstUnit) {
            int rank;
            if (groupSize == OOB_SIZE_PLATOON) {
                rank = 3;
                // The chance is rounded down to a multiple of ten and compared with a draw below
                // 90: a byte of 57 gives a radio in 50 cases of 90, and 90 or more always does.
                const int chance = EntryRadioByte(entry.unitEntry);
                unit.radio = RandomBelow(90) < chance - chance % 10 ? 1 : 0;
            } else {
                rank = RollDie(4) == 1 ? 4 : 5;
            }
            SetRank(u, rank);
            AddRally(u, rank);
            form.hqUnit = static_cast<int16_t>(u);
            // The first formation of the purchase reports to the side's first unit, every later
            // one to the purchase's own first unit.
            form.higherHq =
                static_cast<int16_t>(formation != firstFormation ? purchaseFirstUnit : FirstSideUnit(side));
        }
    }

    if (bought > 0) {
        const int head =
            IsFormSlot(firstFormation) && gForm[firstFormation].inUse ? gForm[firstFormation].firstUnit : -1;
        const int headClass = IsUnitInUse(head) ? gUnit[head].unitClass : -1;
        // When the purchase begins with the side's first unit, that unit is the force
        // headquarters. Rank 8 replaces the rank from the loop, while the 10 rally points come on
        // top of those already added.
        if (IsUnitInUse(head) && head == FirstSideUnit(side)) {
            SetRank(head, 8);
            AddRally(head, 10);
            gForm[firstFormation].level = FORM_BATTLE_GROUP;
        }
        const bool airMobile = headClass >= 0 && gClassMobility[headClass] == MOVE_AIR;
        // One sortie is used per purchase, however many aircraft it brings, and none in the
        // editor. An attack aircraft anywhere in the template is enough; otherwise the leading
        // unit must be airborne and in the class list.
        if ((airMobile || hasAttackAircraft) && gAirControl[side] > 0 && gInEditor == 0 &&
            (hasAttackAircraft || IsAttackAircraftOrLightAircraft(headClass)))
            --gAirControl[side];
    }
    // Formations taken for groups of which nothing was bought are given back.
    for (int f = 0; f < MAX_FORMS; ++f)
        if (taken[f] && !gForm[f].inUse) ClearFormation(f);
}
