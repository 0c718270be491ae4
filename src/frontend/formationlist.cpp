// The formation list of the force purchase screen.
#include "frontend/formationlist.h"

#include "data/gamestate.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "rules/purchase/availability.h"
#include "data/oobcells.h"
#include "data/purchasestate.h"
#include "data/battlestate.h"

// Picks the formation templates a side may buy in one list and sorts them by class.
// PrecomputeTemplateFacts must have filled the facts for the loaded order of battle before
// BuildFormationList uses them. BuildFormationList finds a representative unit for a template,
// lets IsUnavailable apply the purchase rules, and then does a stable counting sort on the class
// rank. The ranks are the inverse of this table, which gives the class at each listing position.
const uint8_t gClassListOrder[256] = {
    0,   44,  223, 214, 203, 221, 222, 204, 53,  205, 50,  215, 47,  60,  61,  62,  253, 56,  13,  59,  135, 131,
    102, 103, 105, 106, 15,  104, 14,  107, 17,  35,  36,  37,  159, 11,  32,  108, 12,  132, 175, 55,  54,  1,
    51,  64,  40,  67,  68,  69,  70,  71,  72,  73,  74,  65,  66,  75,  76,  77,  78,  79,  83,  84,  85,  86,
    87,  89,  90,  91,  92,  93,  95,  96,  97,  98,  99,  100, 185, 186, 110, 112, 113, 240, 114, 115, 116, 117,
    118, 119, 160, 161, 162, 169, 163, 148, 189, 190, 191, 192, 218, 178, 225, 226, 227, 230, 231, 232, 233, 224,
    111, 246, 247, 2,   165, 142, 146, 244, 206, 207, 208, 209, 212, 213, 172, 179, 3,   150, 49,  187, 188, 20,
    140, 141, 145, 166, 170, 171, 174, 195, 250, 45,  164, 143, 147, 235, 242, 249, 58,  82,  94,  88,  168, 101,
    80,  81,  228, 234, 241, 248, 7,   4,   176, 177, 144, 149, 193, 194, 254, 63,  243, 229, 57,  153, 5,   152,
    200, 201, 202, 255, 173, 133, 38,  6,   157, 158, 252, 9,   154, 184, 196, 21,  139, 130, 10,  155, 156, 137,
    151, 236, 31,  210, 211, 245, 29,  30,  16,  8,   128, 22,  181, 18,  39,  52,  19,  129, 23,  24,  25,  120,
    121, 122, 123, 124, 125, 126, 127, 136, 251, 217, 219, 220, 237, 238, 138, 180, 33,  34,  239, 41,  42,  43,
    46,  197, 198, 199, 48,  183, 26,  27,  28,  167, 109, 182, 134, 216,
};

// Several categories share a list: 2, 4 and 5 go to infantry, 3 and 7 to artillery.
const uint8_t gCategoryList[8] = {0,
                                  OOB_LIST_ARMOUR,
                                  OOB_LIST_INFANTRY,
                                  OOB_LIST_ARTILLERY,
                                  OOB_LIST_INFANTRY,
                                  OOB_LIST_INFANTRY,
                                  OOB_LIST_MISC,
                                  OOB_LIST_ARTILLERY};

namespace {

constexpr int kBargeCarrierClass = 48;
constexpr int kAirborneInfantryClass = 1;
constexpr int kAirClass = 44;
constexpr int kFortificationClass = 0;
constexpr int kDemolitionClass = 134;

// Turns the listing order round, from position to class into class to position: class 44 stands at
// position 1, so its rank is 1. This relies on each class standing once in the order table.
struct ClassRanks {
    uint8_t rank[256];
    ClassRanks() {
        for (int i = 0; i < 256; ++i)
            rank[gClassListOrder[i]] = static_cast<uint8_t>(i);
    }
};
const ClassRanks kRanks;

bool IsOffMapArtilleryClass(int c) {
    return c == 10 || c == 31 || c == 155 || c == 156 || c == 210 || c == 211;
}

bool SideAttacks(int side) {
    const int m = gScenario.mission[side];
    return m == MISSION_ASSAULT || m == MISSION_ADVANCE;
}

// A category outside 0..7 gives 0, the value for no list.
int ListOfCategory(int category) {
    return category >= 0 && category < 8 ? gCategoryList[category] : 0;
}

// Whether the template, read as its class says, is left out of the list shown (its last year
// then counts as 0).
bool IsUnavailable(int t, int side, int list, int listCode, int sizeCode, int cls, bool air,
                   const TemplateFactsRec& facts) {
    const bool helicopter = facts.helicopter[t] != 0;
    const bool startingCore = gCamp != 0 && gScenario.results[3] == 0 && gCoreStartPurchase == 1;
    // Without air control, aircraft are barred outside the editor, except helicopters while the
    // starting core is bought. With air control or in the editor, purchases for the core still
    // admit helicopters alone.
    if (air && gAirControl[side] == 0 && gInEditor == 0) {
        if (!(startingCore && helicopter)) return true;
    } else if (air && (gExpandingCore == 1 || gCoreStartPurchase == 1) && !helicopter) {
        return true;
    }
    // On a beach map an attacker gets these artillery classes just in templates of the beach size.
    if (IsOffMapArtilleryClass(cls) && gBeach != 0 && sizeCode != OOB_SIZE_BEACH && SideAttacks(side)) {
        return true;
    } else if (cls == kFortificationClass && gScenario.mission[side] != MISSION_DEFEND) {
        return true;
    }
    // Fortifications and demolition classes cannot join a campaign core, neither at its start nor
    // when it expands.
    if ((cls == kFortificationClass || cls == kDemolitionClass) && (gExpandingCore == 1 || gCoreStartPurchase == 1))
        return true;
    if ((sizeCode == OOB_SIZE_COMPANY || sizeCode == OOB_SIZE_BATTLE_GROUP) && facts.attackAircraft[t]) return true;
    // Here the list follows from the category of the class. Fortifications are the exception: MISC
    // takes them whatever their category, and ARMOUR refuses them even if their category fits.
    if (listCode == OOB_LIST_BY_CATEGORY) {
        const int own = ListOfCategory(gClassCategory[cls]);
        if (list == OOB_LIST_MISC && own != OOB_LIST_MISC && cls != kFortificationClass) return true;
        if (list == OOB_LIST_ARMOUR && (own != OOB_LIST_ARMOUR || cls == kFortificationClass ||
                                        cls == kDemolitionClass || cls == kAirClass || cls == 223))
            return true;
        if (list == OOB_LIST_ARTILLERY && own != OOB_LIST_ARTILLERY) return true;
        if (list == OOB_LIST_INFANTRY && own != OOB_LIST_INFANTRY) return true;
    } else if (listCode >= OOB_LIST_ARMOUR && listCode <= OOB_LIST_MISC && listCode != list) {
        return true;
    }
    if (gArtyMode > 0 && (list == OOB_LIST_ARTILLERY || list == OOB_LIST_MISC) && !facts.allSupport[t]) return true;
    // A last year of 0 is not judged here; the caller's test of the years then drops the template
    // by itself.
    return TemplateLastYear(t) != 0 && !IsTemplateInDateWindow(t);
}

} // namespace

// The results belong to the order of battle loaded now and must be worked out again after another
// one is loaded.
void PrecomputeTemplateFacts(TemplateFactsRec& facts) {
    for (int t = 0; t < OOB_TEMPLATES; ++t) {
        facts.aircraft[t] = TemplateHasAircraft(t) ? 1 : 0;
        facts.attackAircraft[t] = TemplateHasAttackAircraft(t, 0) ? 1 : 0;
        facts.helicopter[t] = TemplateHasHelicopter(t) ? 1 : 0;
        facts.allSupport[t] = TemplateIsAllSupport(t) ? 1 : 0;
    }
}

// Member words from 1000 up name sub-formations, so 1005 leads to member 0 of template 5. One
// level is followed: if that member is again a sub-formation, the result is 0.
int TemplateRepresentative(int t) {
    int word = TemplateMember(t, 0);
    const int second = TemplateMember(t, 1);
    if (IsOobMemberEntry(second) && EntryClass(second) == kBargeCarrierClass) word = second;
    if (IsOobMemberTemplate(word)) word = TemplateMember(word - 1000, 0);
    return IsOobMemberEntry(word) ? word : 0;
}

// The count and gArtyModeApplies are set before the side is checked, so a bad side gives an empty
// list and not a stale one.
void BuildFormationList(int side, int list, const TemplateFactsRec& facts, FormationListRec& out) {
    out.count = 0;
    gArtyModeApplies = gArtyMode > 0 && (list == OOB_LIST_ARTILLERY || list == OOB_LIST_MISC) ? 1 : 0;
    if (!IsSide(side)) return;
    const int nation = gScenario.nation[side];
    const int year = gScenario.year;
    const bool beachAttack = gBeach != 0 && SideAttacks(side);
    // Templates bucketed by the listing rank of their class, each bucket in template order.
    static int16_t bucketOf[OOB_TEMPLATES];
    int bucketCount[256] = {};
    for (int t = 1; t < OOB_TEMPLATES; ++t) {
        bucketOf[t] = -1;
        if (OobCellByte(OOB_TPL_NATION, t, true) != nation) continue;
        const int sizeCode = TemplateSizeCode(t);
        if (!(sizeCode < OOB_SIZE_BEACH || (sizeCode == OOB_SIZE_BEACH && beachAttack))) continue;
        const int rep = TemplateRepresentative(t);
        if (rep == 0) continue;
        int firstYear = TemplateFirstYear(t);
        // A first year of 0 is read as 10.
        if (firstYear == 0) firstYear = 10;
        int lastYear = TemplateLastYear(t);
        int listCode = OobCellByte(OOB_TPL_LIST, t, true);
        int cls = EntryClass(rep);
        const bool air = facts.aircraft[t] != 0 || gClassMobility[cls] == MOVE_AIR;
        // Airborne templates are listed with the infantry. Their class, and so their place in the
        // list, depends on air control, while the air test above has already used the
        // representative's own class. An expanding core gets none, as a last year of 0 fails the
        // year test.
        if (listCode == OOB_LIST_AIRBORNE) {
            listCode = OOB_LIST_INFANTRY;
            cls = gAirControl[side] > 0 ? kAirborneInfantryClass : kAirClass;
            if (gExpandingCore == 1) lastYear = 0;
        }
        if (IsUnavailable(t, side, list, listCode, sizeCode, cls, air, facts)) lastYear = 0;
        if (!(firstYear <= year && year <= lastYear)) continue;
        bucketOf[t] = static_cast<int16_t>(kRanks.rank[cls]);
        ++bucketCount[bucketOf[t]];
    }
    // Running sums turn the bucket sizes into first positions: sizes 2, 0 and 3 give starts 0, 2
    // and 2, and a total of 5.
    int start[256];
    int running = 0;
    for (int r = 0; r < 256; ++r) {
        start[r] = running;
        running += bucketCount[r];
    }
    // Going through the templates in ascending order and advancing the start of the bucket keeps
    // them in number order within a class.
    for (int t = 1; t < OOB_TEMPLATES; ++t)
        if (bucketOf[t] >= 0) out.templ[start[bucketOf[t]]++] = static_cast<int16_t>(t);
    out.count = running;
}
