// Map sides from the nations: the first rule whose anchor nation takes part gives the anchor's
// edge, turned to the other edge when the battle has one of the rule's listed nations in it, or
// drawn at random when it has none of those but one of the rule's second list.
#include "frontend/mapsides.h"
#include <span>
#include "data/gamestate.h"
#include "data/random.h"

uint8_t gMapSidesLocked = 0;

namespace {

struct MapSideRule {
    std::span<const int> anchors; // the first anchor in the battle is the rule's anchor
    int edge;                     // the anchor's edge when nothing else applies
    std::span<const int> turn;    // any of these in the battle gives the anchor 1 - edge
    std::span<const int> random;  // else any of these: the edge is drawn
};

constexpr int kGermany[] = {44};
constexpr int kGermanyTurn[] = {6,  33, 19, 20, 53, 75, 73, 34, 13, 12, 28,
                                27, 7,  30, 48, 59, 83, 84, 85, 86, 82, 31};
constexpr int kIraq[] = {17};
constexpr int kIraqTurn[] = {10};
constexpr int kRussia[] = {11};
constexpr int kRussiaTurn[] = {5, 19, 20, 14};
constexpr int kAmerica[] = {13, 12}; // the Marines anchor the rule when they take part
constexpr int kIsrael[] = {4};
constexpr int kIsraelTurn[] = {1, 40, 47, 6,  33, 34, 13, 12, 19, 28, 27,
                               7, 30, 49, 48, 59, 83, 84, 85, 86, 82, 90};
constexpr int kIsraelRandom[] = {8};
constexpr int kBritain[] = {7};
constexpr int kBritainTurn[] = {33, 14, 19, 20, 75, 73, 30, 40, 28, 27, 1,
                                13, 12, 49, 48, 59, 83, 84, 85, 86, 82, 6};
constexpr int kColonialWars[] = {23, 50, 26, 22, 8, 88, 72};
constexpr int kFrance[] = {6};
constexpr int kFranceTurn[] = {33, 73, 30, 48, 59, 83, 84, 85, 86, 82, 45};
constexpr int kPoland[] = {2};
constexpr int kPolandTurn[] = {5, 19, 20, 79, 11, 43, 39, 87, 14};
constexpr int kEastGermany[] = {36};
constexpr int kEastGermanyTurn[] = {5, 19, 2, 11, 43, 39, 38, 87, 79, 14};
constexpr int kCzechoslovakia[] = {37};
constexpr int kHungary[] = {38};
constexpr int kRomania[] = {39};
constexpr int kBulgaria[] = {87};
constexpr int kPactTurn[] = {5, 19, 2, 11, 43, 39, 87, 79, 14};
constexpr int kUkraine[] = {79};
constexpr int kUkraineTurn[] = {5, 19, 11, 43, 79, 14};
constexpr int kJapan[] = {5};
constexpr int kSweden[] = {66};
constexpr int kSwedenTurn[] = {65, 79, 11};

const MapSideRule kMapSideRules[] = {
    {kGermany, 0, kGermanyTurn, {}},
    {kIraq, 1, kIraqTurn, {}},
    {kRussia, 1, kRussiaTurn, {}},
    {kAmerica, 1, {}, {}},
    {kIsrael, 0, kIsraelTurn, kIsraelRandom},
    {kBritain, 0, kBritainTurn, kColonialWars},
    {kFrance, 0, kFranceTurn, kColonialWars},
    {kPoland, 1, kPolandTurn, {}},
    {kEastGermany, 1, kEastGermanyTurn, {}},
    {kCzechoslovakia, 1, kPactTurn, {}},
    {kHungary, 1, kPactTurn, {}},
    {kRomania, 1, kPactTurn, {}},
    {kBulgaria, 1, kPactTurn, {}},
    {kUkraine, 1, kUkraineTurn, {}},
    {kJapan, 1, {}, {}},
    {kSweden, 1, kSwedenTurn, {}},
};

bool IsInBattle(int nation) {
    return gScenario.nation[0] == nation || gScenario.nation[1] == nation;
}

bool AnyInBattle(std::span<const int> nations) {
    for (int n : nations)
        if (IsInBattle(n)) return true;
    return false;
}

void SetEdges(int side0Edge) {
    gScenario.mapEdge[0] = static_cast<uint8_t>(side0Edge == 1 ? 1 : 0);
    gScenario.mapEdge[1] = static_cast<uint8_t>(side0Edge == 1 ? 0 : 1);
}

} // namespace

void ChooseMapSides() {
    if (gMapSidesLocked == 1) return;
    for (const MapSideRule& rule : kMapSideRules) {
        int anchor = -1;
        for (int n : rule.anchors)
            if (anchor < 0 && IsInBattle(n)) anchor = n;
        if (anchor < 0) continue;
        int edge = rule.edge;
        if (AnyInBattle(rule.turn))
            edge = 1 - rule.edge;
        else if (AnyInBattle(rule.random))
            edge = RandomBelow(100) > 50 ? 1 : 0;
        const int anchorSide = gScenario.nation[0] == anchor ? 0 : 1;
        SetEdges(anchorSide == 0 ? edge : 1 - edge);
        return;
    }
    SetEdges(gScenario.mapEdge[0]);
}

void AssignMapSides() {
    ChooseMapSides();
}
