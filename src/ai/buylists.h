// The nation lists of the computer's purchase: enemies against whom, and buyers for whom, some
// purchase steps change their choice (weaker air defence, fewer teams, more strike aircraft,
// artillery kept under general support ...).
#pragma once

enum BuyNationList : int {
    BUY_LIST_A,       // enemies with little air power: air defence is cut back
    BUY_LIST_A_PLUS,  // list A and two more: one air-defence purchase is enough
    BUY_LIST_B,       // enemies against whom most air-defence choices are dropped
    BUY_LIST_C,       // enemies against whom the extra air defence is mostly dropped
    BUY_LIST_D,       // enemies against whom teams are mostly dropped
    BUY_LIST_E,       // enemies against whom the air-defence-or-armour step mostly buys nothing
    BUY_LIST_F,       // enemies against whom the heavy raid becomes ordinary air strikes
    BUY_LIST_G,       // enemies against whom the alternative air strike is preferred
    BUY_LIST_H,       // enemies against whom the infantry filler buys in every case
    BUY_LIST_N1,      // buyers who add artillery when points are plentiful
    BUY_LIST_N2,      // buyers whose mission artillery is always under general support
    BUY_LIST_N3,      // buyers who add general-support artillery in later passes
    BUY_LIST_OPENING, // enemies against whom every mission opens with artillery
    BUY_LIST_COUNT
};

// Whether the nation is on the list at the battle year (year - 1900): nation 17 joins list B
// after 2000 and list D after 2003.
bool IsNationOnBuyList(BuyNationList list, int nation, int year);
