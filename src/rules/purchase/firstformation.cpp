// The side's first formation: template 1, the force headquarters, bought before anything else.
#include "rules/purchase/firstformation.h"
#include "data/oobformat.h"
#include "rules/purchase/availability.h"
#include "rules/purchase/buyformation.h"

void BuyFirstFormation(int side) {
    ChooseFormationUnits(OOB_TEMPLATE_HQ, side);
    BuyFormation(side, OOB_TEMPLATE_HQ);
}
