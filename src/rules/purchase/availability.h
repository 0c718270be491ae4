// Which unit entries a side may buy at the battle date, a default entry per class, and the
// choice of the entries a formation template becomes: the listed entry when it is available,
// else another of the same class and nation, drawn with weights that favour the listed entry,
// cheap entries and recent ones. One entry per class serves the whole purchase.
#pragma once
#include <cstdint>

inline constexpr int PENDING_BUY_ENTRIES = 60;
inline constexpr int CLASS_COUNT = 256;

// One unit of the purchase being prepared.
struct PendingBuyRec {
    int16_t unitEntry; // order-of-battle entry to make, 0 = nothing
    int16_t group;     // 0 the template's own members, then one number per expanded sub-formation
    int16_t templ;     // on a group's first entry: the template whose name its formation takes
};

extern PendingBuyRec gPendingBuy[PENDING_BUY_ENTRIES];
extern uint8_t gEntryAvailable[1000];
extern int16_t gClassDefaultEntry[CLASS_COUNT];

// Fills gEntryAvailable and gClassDefaultEntry for the side's nation, mission and the date.
void BuildAvailabilityTables(int side);
// The default entry of the class of the template's first member (of its first sub-formation
// member's first member), 0 when none.
int GetTemplateDefaultEntry(int t);
// Fills gPendingBuy for the template bought by the side and answers its total price; 0 with an
// empty list when the template is outside 1..999, outside its date window or the side's file
// cannot be read (LastOobLoadError says why).
int16_t ChooseFormationUnits(int t, int side);
// The price of one unit of the base cost as the purchase charges it: the troop ratings with the
// template's modifiers, and the artillery support discount while it applies.
int16_t PurchasePrice(int16_t baseCost, int side, int moraleMod, int experienceMod);
// The total price of the pending list (at most 32767).
int16_t PricePendingBuys(int side, int moraleMod, int experienceMod);
