// The layout tour of the orders phase: the phase run whole at every screen size with the widest
// names its fields hold, and the command screens its keys open, each screen's texts, buttons and
// pictures checked where they land.
#include "battletourfixture.h"

namespace orders_test {
namespace {

using layout_tour::TourStep;

const std::vector<TourStep> kOrdersPhase = {
    {"orders phase", "move 300 200 | wait 300"},
    {"unit information", "key Space"},
    {"unit type data", "button Information"},
    {"unit information after the type data", "key Esc"},
    {"orders phase after unit information", "button Continue"},
    {"op-fire filter", "key 0"},
    {"orders phase after the op-fire filter", "key Esc"},
    {"unit list", "key j"},
    {"orders phase after the unit list", "button EXIT"},
    {"fire range", "key y"},
    {"orders phase after the fire range", "key Esc"},
    {"rally point", "key ^"},
    {"orders phase after the rally point", "key Esc"},
    {"Bombard menu", "key b"},
    {"orders phase after the Bombard menu", "key Esc"},
    {"target list", "key t"},
    {"orders phase after the target list", "key Esc"},
    {"single weapon", "key w"},
    {"orders phase after the single weapon", "key Esc"},
    {"NLOS", "key i"},
    {"orders phase after NLOS", "key Esc"},
    {"loading", "key l"},
    {"orders phase after loading", "key Esc"},
    {"end of the orders phase", "key q | wait 30 | key y", false},
};

TEST_F(ScreenLayout, OrdersPhaseAndItsKeyScreens) {
    Tour(kOrdersPhase, "orders");
}

} // namespace
} // namespace orders_test
