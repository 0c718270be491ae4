// Ammunition: which kind a weapon slot fires at a target, counting and spending rounds, and the
// bookkeeping of each fire action (shot counters and the movement points firing costs).
#pragma once
#include <cstdint>

enum : int { AMMO_NONE = 9 }; // no usable kind

// The kind (HE 0, AP 1, SABOT 2, HEAT 3, or AMMO_NONE) the slot fires at the target. location is
// an armour location 0..8 to weigh the kinds against that plate without slope, or -1 to roll the
// hit location. effective, when given, is set to 1 when the best kind scores 100 or more, else 0.
int16_t ChooseAmmoKind(int firer, int slot, int target, uint8_t* effective, int location);
// The rounds of the kind in the slot, or of all four kinds when kind is below 0.
int16_t CountAmmoLeft(int unit, int slot, int kind);
// Takes one round of the kind when ammunition use is on and a round is left.
void SpendRound(int unit, int slot, int kind);
// Books count shots of the slot (slot outside 0..3: of all four slots, with no other booking).
void RecordShotsFired(int unit, int slot, uint8_t count, uint8_t spend);
// Charges the movement points of one fire action of the slot.
void ChargeFireMovement(int unit, int slot);
