// Special battles: the extra battle rolled after a campaign battle (the enemy strikes before the
// refit, or the player may attack at once), and the SPECIAL BATTLE screen that announces it; the
// same screen with kind 99 ends a campaign whose force commander was lost.
#pragma once
#include <cstdint>

enum : int {
    SPECIAL_ENEMY_ATTACKS = 1,  // side 0 delays, side 1 advances
    SPECIAL_PLAYER_ATTACKS = 2, // side 0 advances, side 1 delays
    SPECIAL_COMMANDER_LOST = 99,
    SPECIAL_ATTACK_ID = 1,  // "Attack" or "Continue"
    SPECIAL_DECLINE_ID = 2, // "Do not attack"
};

// Set with kind 1 by the mission chooser: the driver shows the screen again before the first turn.
extern uint8_t gAnnounceSpecialBattle;

// After a battle: true when a special battle follows (gSpecialBattle holds its kind and the
// missions are set for it). Never right after a special battle, never at difficulty 0 or below.
bool RollSpecialBattle();
// The SPECIAL BATTLE screen of a kind 1..9 or 99: the button pressed (1, or 2 for "Do not
// attack"). Any other kind clears the pending special battle and answers 1 showing nothing.
int ShowSpecialBattleScreen(int kind);
