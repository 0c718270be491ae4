// The fire order: the one entry point of all fire in a battle. The caller sets the unit's order
// word (UnitRec.target: a unit 0..999 or a hex order code with the hex in targetX, targetY),
// optionally gChosenSlot and gCommandedFire (clearing them afterwards), and calls
// ExecuteFireOrder; afterwards gFireOrderFired tells whether any weapon slot fired, and when it
// did the caller runs the spotting update of the firer, which may bring reaction fire.
#pragma once
#include <cstdint>
#include "rules/fire/firewords.h"

// Words of the fire order shared with the fire, hit and reaction rules.
extern int16_t gFiringUnit;     // the unit whose order runs; -1 after the refusals that drop it
extern uint8_t gTargetReacted;  // the target reacted during this order: no further slot fires at it
extern uint8_t gFireOrderFired; // a slot of the current fire order has fired
extern uint8_t gCommandedFire;  // area-fire command or the computer player's fire
extern uint8_t gAirAttackRun;   // stand-off attack run: only stand-off weapons fire, at range 50
extern uint8_t gLaunchReveal;   // the spotting update after a missile launch runs
extern uint8_t gChosenSlot;     // 1..4: only that weapon slot fires; 0 every slot
extern uint8_t gStopAction;     // something happened that stops the walk or action in progress
extern uint8_t gRoundSpent;     // the slot now firing has taken its round
extern uint8_t gEvasiveMove;    // a helicopter's evasive move runs: no new evasive action

// Status codes of a fire order. The order returns a positive code increased by one (0 stays 0);
// callers use the result only as fired or not fired. Codes with a slot number add the slot 0..3.
enum : int16_t {
    FIRE_HEX_FIRED = 1,            // the slot bombarded a hex
    FIRE_SOFT_FIRED = 2,           // the slot fired through the soft-target path
    FIRE_HARD_FIRED = 3,           // the slot fired through the hard-target path
    FIRE_SMOKE_FIRED = 4,          // smoke was fired
    FIRE_OUT_OF_RANGE = 9,         // the target is beyond this slot's maximum range
    FIRE_TOO_CLOSE = 12,           // a guided weapon below its minimum range
    FIRE_HULL_ARC = 13,            // hull weapon or fixed-wing aircraft not facing the target
    FIRE_TURRETLESS_ARC = 14,      // a unit without a turret not facing the target
    FIRE_HELD_BACK = 15,           // secondary small arms held back; also after a cluster bombardment
    FIRE_NO_MEN = 50,              // + slot: the target has no men left
    FIRE_BOMBS_TOO_CLOSE = 60,     // + slot: an attack aircraft's long-range weapon at range 0 or 1
    FIRE_NOT_STANDOFF = 70,        // + slot: a weapon that cannot strike from stand-off
    FIRE_AIR_SHORT_RANGE = 80,     // + slot: an attack aircraft's short-range weapon at an air target
    FIRE_ORDER_GONE = 90,          // + slot: an earlier slot's fire cleared the order
    FIRE_DEMOLISHED = 99,          // the firer set off its demolition charge instead
    FIRE_NO_TARGET = 100,          // the order word is negative
    FIRE_BAD_FIRER = 101,          // firer beyond the units in use, or its target gone or shot down
    FIRE_OWN_SIDE = 102,           // the target belongs to the firer's own side
    FIRE_HEX_OFF_MAP = 103,        // the hex of a hex order lies outside the playable map
    FIRE_NO_HE = 105,              // a soft target and no slot with HE rounds
    FIRE_ASSAULTED = 106,          // the firer went into close assault instead
    FIRE_FORT_ARC = 108,           // a fortification without a turret not facing the target
    FIRE_BAD_HEX_ORDER = 109,      // an unknown order, a pending mission, smoke thrown too far
    FIRE_TARGET_REACTED = 111,     // the target reacted during this order
    FIRE_AIR_SMALL_ARMS = 113,     // an air target and a weapon of class 8 or 9
    FIRE_FOOT_SMOKE_SLOT = 116,    // a foot unit made smoke with a slot other than the first
    FIRE_FIRER_BROKEN = 117,       // the firer is Retreating or worse
    FIRE_NO_SHOTS = 154,           // no slot has shots left this turn
    FIRE_NOT_IN_USE = 156,         // the firer's slot is not in use
    FIRE_BEYOND_REACH = 160,       // beyond the longest usable range or out of sight
    FIRE_NO_AMMO = 177,            // no slot has rounds of a kind the target needs
    FIRE_FAST_JET_REACH = 193,     // a fast jet beyond its longest usable range
    FIRE_NOT_ARRIVED = 997,        // a reinforcement still to arrive, or only AP fire at soft targets
    FIRE_NO_BOMBS = 9090,          // an attack aircraft has no slot with HE rounds left
    FIRE_BOAT_ATGM_ONLY = 9091,    // an assault boat and only anti-tank guided weapons left
    FIRE_CHARGE_COMMANDED = 11712, // a demolition charge and commanded fire or a hex order
    FIRE_CHARGE_NO_RADIO = 11713,  // a demolition unit without a radio
    FIRE_CHARGE_NO_LINK = 11714,   // a demolition unit without a command link
};

// Carries out the unit's fire order; shotsPerSlot below 0 lets each slot fire the shots it has
// left this turn, 0 or more gives every slot that many. Returns the order's status code (above).
// A unit number outside 0..999 does nothing and returns 0.
int16_t ExecuteFireOrder(int unit, int shotsPerSlot);

// The call ExecuteFireOrder makes: the fire order's rules unless replaced (tests record the
// calls of the rules that give fire orders). nullptr puts the rules back; the previous is returned.
using FireOrderHandler = int16_t (*)(int unit, int shotsPerSlot);
FireOrderHandler SetFireOrderHandler(FireOrderHandler handler);
