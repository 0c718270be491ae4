// Availability of unit entries at the battle date and the choice of a template's units.
#include "rules/purchase/availability.h"
#include <cstring>
#include <initializer_list>
#include "data/gamestate.h"
#include "data/random.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "data/unitcost.h"

PendingBuyRec gPendingBuy[PENDING_BUY_ENTRIES];
uint8_t gEntryAvailable[1000];
int16_t gClassDefaultEntry[CLASS_COUNT];

namespace {

// ChoiceWeight treats a listed-only entry like an ordinary one; ClassChooser::Choose handles that
// code itself.
enum : int { CODE_RARE = 1, CODE_OFTEN = 2, CODE_LISTED_ONLY = 3 };
constexpr int kLandingCraftWeaponClass = 10;

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

bool IsOffMapArtilleryClass(int c) {
    return InList(c, {10, 155, 156, 210, 211});
}

bool SideAttacks(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_ASSAULT || m == MISSION_ADVANCE;
}

bool SideDefendsOrDelays(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_DELAY || m == MISSION_DEFEND;
}

// The entry's months are outside the battle date in its first or last year.
bool MonthExcluded(int e) {
    // Only the two boundary years are judged here, so callers must test the years themselves. With
    // a first date of year 44, month 6, a battle in month 5 of 44 is excluded, but month 5 of 45
    // passes.
    const int year = gScenario.year;
    const int month = gScenario.month;
    return (year == EntryFirstYear(e) && month < EntryFirstMonth(e)) ||
           (year == EntryLastYear(e) && month > EntryLastMonth(e));
}

// Landing craft come only with a beach landing of an attacking side; off-map artillery that is
// not a landing craft stays away from an attacker's beach landing.
bool LandingExcluded(int e, int side) {
    // A landing craft is recognised by the class of its first weapon, not by its unit class, so an
    // entry of an off-map artillery class can be one.
    const int weaponClass = EntryFirstWeaponClass(e);
    if (weaponClass == kLandingCraftWeaponClass && (gBeach == 0 || SideDefendsOrDelays(side))) return true;
    return IsOffMapArtilleryClass(EntryClass(e)) && weaponClass != kLandingCraftWeaponClass && gBeach != 0 &&
           SideAttacks(side);
}

int FirstYearAtLeast10(int e) {
    const int first = EntryFirstYear(e);
    // An entry with an earlier first year counts as starting in year 10, so nothing becomes
    // available before that year.
    return first < 10 ? 10 : first;
}

int NonNegativeCost(int e) {
    const int cost = EntryCost(e);
    return cost < 0 ? 0 : cost;
}

// The weight of an entry in the random choice: cost + 4, divided for the listed entry, else
// multiplied for a rarely or an often chosen variant.
int32_t ChoiceWeight(int e, bool listed, int listedDivisor, int rareTimes, double oftenFactor) {
    // The added 4 keeps the weight of a free entry above zero, also after the division for the
    // listed entry. For cost 20 the base is 24: with the factors 4, 10 and 0.5 a listed entry
    // weighs 6, a rare one 240 and an often chosen one 12.
    const int32_t w = NonNegativeCost(e) + 4;
    if (listed) return w / listedDivisor;
    switch (EntrySelectionCode(e)) {
    case CODE_RARE:
        return w * rareTimes;
    case CODE_OFTEN:
        return TruncatedProduct(w, oftenFactor);
    default:
        return w;
    }
}

// The lowest weight becomes the class default. A listed-only entry of cost 10 weighs 900, so it is
// the default only where nothing lighter is available.
int32_t DefaultWeight(int e) {
    const int32_t cost = EntryCost(e);
    switch (EntrySelectionCode(e)) {
    case CODE_RARE:
        return cost * 9;
    case CODE_OFTEN:
        return TruncatedProduct(cost, 0.6);
    case CODE_LISTED_ONLY:
        return cost * 90;
    default:
        return cost;
    }
}

bool ExpandsSubFormation(int sizeCode, int sub) {
    // Sizes below a company never expand a sub-formation, and one outside its own date window is
    // dropped even when the parent template is in date.
    if (sizeCode < OOB_SIZE_COMPANY || !IsTemplateInDateWindow(sub)) return false;
    const int subSize = TemplateSizeCode(sub);
    switch (sizeCode) {
    case OOB_SIZE_COMPANY:
        return subSize == OOB_SIZE_PLATOON || subSize == OOB_SIZE_ATTACHED;
    case OOB_SIZE_BATTLE_GROUP:
        return subSize == OOB_SIZE_PLATOON;
    case OOB_SIZE_BEACH:
    case OOB_SIZE_AIR:
        return true;
    default:
        return false;
    }
}

// The entry chosen for each class in one purchase.
struct ClassChooser {
    int side;
    // Indexed by class; 0 means nothing chosen yet, so the array must be zeroed before the first
    // call.
    int16_t choice[CLASS_COUNT];

    // The entry a member entry m becomes, 0 when no entry of its class is available.
    int Choose(int m) {
        const int c = EntryClass(m);
        // The choice is per class, not per member: a second, different entry of the same class
        // becomes the unit chosen for the first one.
        if (choice[c] != 0) return choice[c];
        if (c == 42 || c == 216) return 0; // assault boats and "no unit" are never bought
        const int nation = EntryNation(m);
        const int year = gScenario.year;
        int held = 0;
        bool holding = false;
        int heldLast = 0;
        for (int k = 0; k < OOB_ENTRIES; ++k) {
            if (EntryClass(k) != c) continue;
            // The listed entry is exempt from the cost ceiling and the nation test. Alternatives
            // must pass both, and with a negative nation only the listed entry remains.
            if (k != m && (EntryCost(k) > 999 || nation < 0 || EntryNation(k) != nation)) continue;
            int last = EntryLastYear(k);
            // Setting last to 0 marks the candidate as unavailable: it then takes part in no draw
            // and fails the closing year test.
            if (MonthExcluded(k) || LandingExcluded(k, side)) last = 0;
            const int code = EntrySelectionCode(k);
            int32_t w = ChoiceWeight(k, k == m, 4, 10, 0.5);
            // An ordinary candidate that goes out of use more than four years before the held
            // entry weighs double, which favours recent equipment. If the held entry lasts to year
            // 50, candidates ending in 45 or earlier are affected.
            if (k != m && code != CODE_RARE && code != CODE_OFTEN && holding &&
                EntryLastYear(k) < heldLast - 4)
                w *= 2;
            if (code == CODE_LISTED_ONLY) {
                // A listed-only entry named by the template itself is taken at once, whatever was
                // held and before its date is judged. Named by no member, the same entry can never
                // be an alternative.
                if (k == m) {
                    held = m;
                    holding = true;
                    break;
                }
                last = 0;
            }
            if (year < FirstYearAtLeast10(k)) last = 0;
            if (holding && last > 0) {
                // The held entry is weighed again with its own factors, slightly different from
                // those of a challenger, so the listed entry weighs a third of its base when held
                // and a quarter when challenging.
                const int32_t v = ChoiceWeight(held, held == m, 3, 9, 0.6);
                const int32_t a = RandomBelowLong(v);
                const int32_t b = RandomBelowLong(w);
                // The lower draw wins, so a small weight is an advantage; a tie goes to the
                // challenger. The draws are made for any candidate with last above 0, even one
                // whose last year has passed, so testing the year earlier would change the
                // sequence of random numbers.
                if (a < b) last = 0;
            }
            if (year <= last) {
                held = k;
                holding = true;
                heldLast = last;
            }
        }
        // A failure is not remembered: the next member of this class scans the entries again.
        if (!holding) return 0;
        choice[c] = static_cast<int16_t>(held);
        return held;
    }
};

} // namespace

void BuildAvailabilityTables(int side) {
    // Both tables are cleared before the checks, so an invalid side or an unreadable file leaves
    // nothing available instead of the previous side's entries.
    std::memset(gEntryAvailable, 0, sizeof gEntryAvailable);
    std::memset(gClassDefaultEntry, 0, sizeof gClassDefaultEntry);
    if (!IsSide(side)) return;
    const int nation = gScenario.nation[side];
    if (!LoadOobFile(nation)) return;
    const int year = gScenario.year;
    for (int k = 0; k < OOB_ENTRIES; ++k) {
        if (EntryCost(k) > 999 || EntryNation(k) != nation) continue;
        if (MonthExcluded(k) || year < FirstYearAtLeast10(k) || LandingExcluded(k, side)) continue;
        if (year > EntryLastYear(k)) continue;
        gEntryAvailable[k] = 1;
        int16_t& current = gClassDefaultEntry[EntryClass(k)];
        // On equal weights the later entry replaces the earlier one.
        if (current == 0 || DefaultWeight(k) <= DefaultWeight(current)) current = static_cast<int16_t>(k);
    }
}

int GetTemplateDefaultEntry(int t) {
    int word = TemplateMember(t, 0);
    if (IsOobMemberTemplate(word)) word = TemplateMember(word - 1000, 0);
    if (!IsOobMemberEntry(word)) return 0;
    // This reads the table as BuildAvailabilityTables last left it, so that must have run for the
    // same side.
    return gClassDefaultEntry[EntryClass(word)];
}

int16_t PurchasePrice(int16_t baseCost, int side, int moraleMod, int experienceMod) {
    // The troop ratings are applied first and the discount afterwards, and each product is
    // truncated: a price of 21 becomes 15 in mode 1 and 10 in mode 2.
    int32_t price =
        ComputeUnitCost(baseCost, side, static_cast<int16_t>(moraleMod), static_cast<int16_t>(experienceMod));
    if (gArtyModeApplies == 1) {
        if (gArtyMode == 1)
            price = TruncatedProduct(price, 0.75);
        else if (gArtyMode == 2)
            price = TruncatedProduct(price, 0.5);
    }
    return static_cast<int16_t>(price);
}

int16_t PricePendingBuys(int side, int moraleMod, int experienceMod) {
    // The sum is kept in 32 bits so that the cap can be applied before narrowing; a 16-bit sum
    // could turn negative.
    int32_t total = 0;
    for (const PendingBuyRec& p : gPendingBuy)
        if (p.unitEntry != 0)
            total +=
                PurchasePrice(static_cast<int16_t>(EntryCost(p.unitEntry)), side, moraleMod, experienceMod);
    return static_cast<int16_t>(total > 32767 ? 32767 : total);
}

int16_t ChooseFormationUnits(int t, int side) {
    // The list is emptied before the checks, so every early return leaves nothing for BuyFormation
    // to buy.
    std::memset(gPendingBuy, 0, sizeof gPendingBuy);
    if (!IsSide(side) || t < 1 || t >= OOB_TEMPLATES) return 0;
    if (!LoadOobFile(gScenario.nation[side])) return 0;
    const int sizeCode = TemplateSizeCode(t);
    if (!IsTemplateInDateWindow(t)) return 0;
    ClassChooser chooser{side, {}};
    int n = 0;
    int group = 0;
    // An air template uses only its first member slot.
    const int slots = sizeCode == OOB_SIZE_AIR ? 1 : OOB_TEMPLATE_MEMBERS;
    for (int i = 0; i < slots && n < PENDING_BUY_ENTRIES; ++i) {
        const int word = TemplateMember(t, i);
        if (word == 0) continue;
        // This is written before it is known whether the member will fill the entry. For a
        // sub-formation that is not expanded n stays put, and the next member overwrites it.
        gPendingBuy[n].templ = static_cast<int16_t>(t);
        if (IsOobMemberEntry(word)) {
            // A class without an available entry still uses up a list entry, with unitEntry 0;
            // pricing ignores it and BuyFormation passes over it.
            gPendingBuy[n].unitEntry = static_cast<int16_t>(chooser.Choose(word));
            gPendingBuy[n].group = static_cast<int16_t>(group);
            ++n;
            continue;
        }
        const int sub = word - 1000;
        if (!ExpandsSubFormation(sizeCode, sub)) continue;
        ++group;
        // The entry now names the sub-formation, so the formation opened for this group takes that
        // name instead of the parent's.
        gPendingBuy[n].templ = static_cast<int16_t>(sub);
        for (int j = 0; j < OOB_TEMPLATE_MEMBERS && n < PENDING_BUY_ENTRIES; ++j) {
            const int member = TemplateMember(sub, j);
            if (!IsOobMemberEntry(member)) continue;
            // Two equal neighbouring members share one result. This also carries a failed choice
            // of 0 over without a second scan and its random draws.
            const bool repeat = j > 0 && member == TemplateMember(sub, j - 1);
            gPendingBuy[n].unitEntry =
                static_cast<int16_t>(repeat ? gPendingBuy[n - 1].unitEntry : chooser.Choose(member));
            gPendingBuy[n].group = static_cast<int16_t>(group);
            ++n;
        }
    }
    return PricePendingBuys(side, TemplateMoraleMod(t), TemplateExpMod(t));
}
