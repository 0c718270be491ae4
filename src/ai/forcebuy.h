// The computer's purchase of a whole force from its nation's pick list: the set-up, the opening
// buys and the pass repeated until the points or the unit room run out.
#pragma once
#include <cstdint>
#include "ai/picklists.h"

extern uint8_t gNoEnemyAir; // 1: side 1 buys against an enemy that has no aircraft

// The formation purchase the computer's buying goes through: the purchase rules by default.
// Tests put recording doubles here.
struct ForceBuyServices {
    int16_t (*chooseUnits)(int t, int side); // prepares the pending list, answers its price
    void (*buyFormation)(int side, int t);   // buys the pending list
    void (*buyFirstFormation)(int side);     // the force headquarters
};
extern ForceBuyServices gForceBuyServices;
void ResetForceBuyServices();

// Working state of one purchase. Every counter, the current choice and the flag `second` keep
// their values from pass to pass.
struct ForceBuyState {
    int side;
    int nation; // the buyer's nation, whose pick list is read
    int enemy;  // the other side's nation
    int mission;
    bool missionsDiffer; // equal missions make a meeting engagement
    bool mineBan;        // the side's nation may lay no mines
    PickList list;
    int choice; // the current choice: a template number, kept from step to step
    int pass;   // passes completed
    int infantry, armour, mines, artillery, airDefence, airStrikes, airMobile, support, teams;
    int groupH, groupJ, groupK, special, beachLandings, defendersExtra;
    int second;   // lets a repeating step turn once more
    int unitRoom; // the most units of the side for the loop to go on
    int64_t obstacleTarget;
    int airDefenceLimit; // the air-defence step runs while the air-defence count is below it
    int smallForce;
    int preference;    // low byte of the heavy-attack preference
    int64_t thousands; // the points allowed, in thousands
};

// Buys the side's whole force (side 0 or 1; the nation is the side's own).
void BuyForceFromPickLists(int side, int nation);
// Aircraft in use that belong to the other side.
uint16_t CountEnemyAircraft(int side);
// gNoEnemyAir := 1 when side is 1 and the enemy has no aircraft, else 0.
void CheckEnemyAir(int side);
// Whether the template (1..999) of the side's order of battle is in service at the battle date.
bool IsTemplateAvailable(int t, int side);

// The parts of the purchase, in the order BuyForceFromPickLists runs them.
// The working state, the force headquarters, the pick list and the values set from the battle.
void SetUpForceBuy(ForceBuyState* st, int side, int nation);
// The holding force, support, air defence, rich armour and artillery, bought once.
void BuyOpeningFormations(ForceBuyState* st);
// One pass of the purchase steps.
void RunPurchasePass(ForceBuyState* st);
// Charges the pass its point and counts it; true while the purchase goes on.
bool EndPurchasePass(ForceBuyState* st);
