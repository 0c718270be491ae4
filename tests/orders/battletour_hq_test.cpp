// The layout tour of the Headquarters menu: the menu opened from the orders phase at every screen
// size with the widest names its fields hold, with the way-points it opens, each screen's texts,
// buttons and pictures checked where they land.
#include "battletourfixture.h"
#include "data/formations.h"
#include "support/oobunits.h"

namespace orders_test {
namespace {

using layout_tour::TourStep;

const std::vector<TourStep> kHqMenu = {
    {"orders phase", "move 300 200 | wait 300"},
    {"HQ menu", "key h"},
    {"way-points", "key w"},
    {"HQ menu after the way-points", "key Esc"},
    {"company", "button Show Company Details"},
    {"company, its platoon shown", "button  B Platoon - WWWWWWWWWWWWWWW"},
    {"HQ menu after the company", "button EXIT"},
    {"orders phase after the HQ menu", "button EXIT"},
    {"end of the orders phase", "key q | wait 30 | key y", false},
};

// Side 0's formation is a company of the widest name whose HQ commands a platoon of its own, its
// units and leader of the widest names.
void ArrangeCompany(int company) {
    gForm[company].level = 1;
    const int platoon = CreateFormation(0);
    ASSERT_GE(platoon, 0);
    gForm[platoon].inUse = 1;
    gForm[platoon].higherHq = gForm[company].firstUnit;
    for (int position = 0; position < 2; ++position) {
        const int u = oob_units::AddOobUnit(0, kSideNation[0], platoon, "Rifle Sqd", position, kOffsetX + 11,
                                            kOffsetY + 10 + position);
        ASSERT_GE(u, 0);
        std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", "WWWWWWWWWWWWWWW");
        std::snprintf(gLeader[u].name, sizeof gLeader[u].name, "%s", "WWWWWWWWWWWWWWW");
    }
    for (int f : {company, platoon})
        std::snprintf(gForm[f].name, sizeof gForm[f].name, "%s", "WWWWWWWWWWWWWWW");
}

TEST_F(ScreenLayout, HqMenuAndWayPoints) {
    Tour(kHqMenu, "hq", ArrangeCompany);
}

} // namespace
} // namespace orders_test
