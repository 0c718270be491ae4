// Buying a formation: the pending purchase list becomes units, one battle formation per group,
// each unit paid for and given its leader, the leaders ranked by their place in the command
// structure, the formations linked to their headquarters, an air sortie used by an air formation.
#pragma once

// The caller has filled gPendingBuy for the template with ChooseFormationUnits.
void BuyFormation(int side, int t);
