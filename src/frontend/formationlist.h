// The formation templates the force purchase screen lists: those of the nation shown that serve
// at the battle date and may be bought in the list shown (ARMOUR, ARTILLERY, INFANTRY, MISC),
// class by class in the listing order and within a class by template number. Reads the loaded
// order-of-battle file and the availability tables.
#pragma once
#include <cstdint>

inline constexpr int FORMATION_PAGE_ROWS = 25;

// The four template tests the list needs, worked out once per file.
struct TemplateFactsRec {
    uint8_t aircraft[1000];
    uint8_t attackAircraft[1000]; // sub-formations expanded
    uint8_t helicopter[1000];
    uint8_t allSupport[1000];
};

extern const uint8_t gClassListOrder[256];
// The list (OOB_LIST_ARMOUR .. OOB_LIST_MISC) of each class category 0..7; 0 for none.
extern const uint8_t gCategoryList[8];

void PrecomputeTemplateFacts(TemplateFactsRec& facts);
// The template's representative unit entry: member 0, member 1 when that is a barge carrier
// (class 48), a sub-formation's first member; 0 when it has none.
int TemplateRepresentative(int t);

struct FormationListRec {
    int16_t templ[1000]; // the templates listed, in order
    int count;
};
// Fills the list for the side and the list shown with the nation shown (the side's nation);
// sets gArtyModeApplies as the list shown and gArtyMode say.
void BuildFormationList(int side, int list, const TemplateFactsRec& facts, FormationListRec& out);
// The last page (counted from 0) of a list of n templates.
inline int LastFormationPage(int n) {
    return n > 0 ? (n - 1) / FORMATION_PAGE_ROWS : 0;
}
