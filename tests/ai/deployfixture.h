// Small helpers of the deployment tests.
#pragma once
#include <initializer_list>

#include "data/gamestate.h"

namespace deploy_test {

// Formation f of the side in use, led by the first listed unit; every listed unit joins it.
inline int JoinFormation(int f, int side, std::initializer_list<int> units) {
    FormRec& form = gForm[f];
    form.inUse = 1;
    form.side = static_cast<int16_t>(side);
    form.template_ = 0;
    form.hqUnit = -1;
    form.higherHq = -1;
    form.deployMark = 10;
    form.firstUnit = static_cast<int16_t>(*units.begin());
    for (int u : units)
        gUnit[u].formation = static_cast<int16_t>(f);
    return f;
}

} // namespace deploy_test
