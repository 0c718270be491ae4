// Buying a force: the SELECT FORMATION screen of a human side, the formation purchase list it
// opens, the ALLIES screen, the computer's purchase and the points of a campaign battle.
#pragma once
#include <cstdint>

enum : int {
    PURCHASE_EXIT_ID = 9999,
    PURCHASE_DONE_ID = 999,
    PURCHASE_ARMOUR_ID = 1001, // 1001..1004: ARMOUR, ARTILLERY, INFANTRY, MISC
    PURCHASE_ALLIES_ID = 7000,
    PURCHASE_MINES_ID = 2001,
    PURCHASE_MAP_ID = 104,
    PURCHASE_ARTY_MODE_ID = 106,
    PURCHASE_ENCYCLOPAEDIA_ID = 102,
    PURCHASE_MISSION_ID = 101,
    PURCHASE_MAX_POINTS_ID = 103,
    PURCHASE_REPAIR_ID = 105,
    PURCHASE_ROW_ID = 2, // row i is 2 + i
    PURCHASE_NEXT_PAGE_ID = 8001,
    PURCHASE_PREVIOUS_PAGE_ID = 8002,
};

// The side's purchase: 1 after DONE, 0 after EXIT (gCamp then 0; what was bought stays).
int SelectFormationScreen(int side);

// The purchase list of one template (1..999) of the side's order of battle: variants per class,
// BUY (the screen stays open) and EXIT.
void FormationPurchaseScreen(int side, int t);
// The pop-up for a template with nothing to buy at the date, until a key, a click or 2 s.
void ShowNoUnitsForTemplate();

// The ALLIES screen: picks the nation whose templates the side buys (allied or captured); the
// side's nation when it ends.
int AlliedNationScreen(int side);

// Side 0 buys its support for a campaign battle, then side 1 gets its points and the computer
// buys (unless onlyPlayer1). The result of side 0's purchase screen.
int BuyCampaignBattleForces(int onlyPlayer1);
// Side 0's support points for a campaign battle with its force of the value (draws two numbers).
int32_t CampaignSupportPoints(int32_t forceValue);
// Side 1's points from side 0's force as it now stands.
int32_t CampaignEnemyPoints();
// The computer buys the side's force from its pick lists.
void BuyComputerForce(int side);
