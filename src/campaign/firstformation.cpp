// The side's first formation: template 1, the force headquarters, bought before anything else.
#include "campaign/firstformation.h"
#include "data/oobformat.h"
#include "frontend/availability.h"
#include "frontend/buyformation.h"

void BuyFirstFormation(int side) {
    ChooseFormationUnits(OOB_TEMPLATE_HQ, side);
    BuyFormation(side, OOB_TEMPLATE_HQ);
}
