// Engineer classes: Engineer, Mineclear Tank, Engineer Tank, Pioneers, Para, Commando, Ski, Guards
// and Marine Engineers, Airmobile Engineer, Engineer Support Squad and Ranger Pioneer.
#include "rules/movement/engineers.h"

#include "data/gamestate.h"

bool IsEngineerClass(int unit) {
    if (!IsUnitSlot(unit)) return false;
    switch (gUnit[unit].unitClass) {
    case 20:
    case 36:
    case 37:
    case 140:
    case 141:
    case 145:
    case 166:
    case 170:
    case 171:
    case 174:
    case 195:
    case 250:
        return true;
    default:
        return false;
    }
}
