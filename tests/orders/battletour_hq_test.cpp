// The layout tour of the Headquarters menu: the menu opened from the orders phase at every screen
// size with the widest names its fields hold, with the way-points it opens, each screen's texts,
// buttons and pictures checked where they land.
#include "battletourfixture.h"

namespace orders_test {
namespace {

using layout_tour::TourStep;

const std::vector<TourStep> kHqMenu = {
    {"orders phase", "move 300 200 | wait 300"},
    {"HQ menu", "key h"},
    {"way-points", "key w"},
    {"HQ menu after the way-points", "key Esc"},
    {"orders phase after the HQ menu", "button EXIT"},
    {"end of the orders phase", "key q | wait 30 | key y", false},
};

TEST_F(ScreenLayout, HqMenuAndWayPoints) {
    Tour(kHqMenu, "hq");
}

} // namespace
} // namespace orders_test
