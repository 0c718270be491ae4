// Victory objective placement. Fractions of the map size are long-double products truncated
// toward zero; every search for a usable hex is bounded and keeps its last try.
#include "mapgen/objectives.h"
#include <algorithm>
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "settings/config.h"

namespace {

constexpr int kCentreTries = 999;
constexpr int kScatterTries = 334;
constexpr int kLineTries = 1000;
constexpr int kNobody = 2;

// trunc(f x n) with f the double nearest the decimal factor.
long double Share(double f, int n) {
    // The factor is widened before the product, so its own tiny error survives where long double
    // is wider than double. With the 80-bit x87 format 0.7 of 100 truncates to 69, because the
    // double nearest 0.7 lies just below it, while a double product would round to 70.
    return static_cast<long double>(f) * n;
}
int Trunc(long double v) {
    return static_cast<int>(v);
}
int TruncShare(double f, int n) {
    return Trunc(Share(f, n));
}
int16_t Span(double f, int n) {
    return static_cast<int16_t>(TruncShare(f, n));
}
// RandomBelow (n) - RandomBelow (n), drawn in that order.
int Jitter(int16_t n) {
    // Separate statements fix the order of the draws, which C++ leaves open for the operands of
    // one subtraction.
    const int plus = RandomBelow(n);
    return plus - RandomBelow(n);
}

// The height bonus of the objectives' values: ceil((gMaxY - 20) / 4); the meeting engagement has
// none for heights that are not a multiple of 10.
int HeightBonus(bool meeting) {
    if (meeting && gMaxY % 10 != 0) return 0;
    const int over = gMaxY - 20;
    // Adding 3 before the division rounds up: a map height of 50 gives (30 + 3) / 4 = 8. At 45 the
    // ordinary battle gets 7 and the meeting engagement 0.
    return over <= 0 ? 0 : (over + 3) / 4;
}

bool IsBadObjectiveHex(int x, int y) {
    if (!IsStoreHex(x, y)) return true;
    return (BlockAt(x, y).flags & (HEX_WATER | HEX_IMPASSABLE | HEX_BUILDING | HEX_WOOD_BUILDING)) != 0;
}

void ResetPriorityTargets() {
    for (auto& sideTargets : gPri)
        for (PriRec& p : sideTargets)
            p = PriRec{0, 0, NO_VICTORY_HEX, NO_VICTORY_HEX};
}

void SetObjective(int i, int x, int y) {
    gScenario.vhX[i] = static_cast<uint8_t>(x);
    gScenario.vhY[i] = static_cast<uint8_t>(y);
}

// Looks at side 1's mission alone and takes side 0 for anything but delay or defend, so the case
// of two advancing sides has to be handled before this is used.
int Defender() {
    const uint8_t m = gScenario.mission[1];
    return m == MISSION_DELAY || m == MISSION_DEFEND ? 1 : 0;
}
int AttackerEdge() {
    return gScenario.mapEdge[1 - Defender()] == 1 ? 1 : 0;
}
bool IsComputerSide(int side) {
    return gComputerSide == side || gComputerSide == 3;
}

// Every objective belongs to the defender; values below the mission's threshold are raised to
// it (or above it at random), higher values stay.
void SetDefenderValues(int s) {
    ScenarioRec& sc = gScenario;
    const int defender = Defender();
    const bool defend = sc.mission[defender] == MISSION_DEFEND;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        sc.vhOwner[i] = static_cast<uint8_t>(defender);
        if (defend) {
            // The sum is stored in a byte, so s + 200 must not exceed 255. With s = 8, a value
            // below 150 becomes 208 on one roll in four and 158 otherwise.
            if (sc.vhValue[i] < 150)
                sc.vhValue[i] = static_cast<uint8_t>(RollDie(4) == 1 ? s + 200 : s + 150);
        } else if (sc.vhValue[i] < 100) {
            sc.vhValue[i] = static_cast<uint8_t>(RollDie(5) == 1 ? s + 150 : s + 100);
        }
    }
}

// The ring distance of one ring hex: 1 without spread, else the last of four draws that
// succeeds (2 when none does).
int RingDistance(bool spread) {
    if (!spread) return 1;
    int d = 2;
    // Each success overwrites the one before: draws of 70, 80, 50 and 95 set 3, then 4, and end at
    // 6.
    if (RandomBelow(99) > 60) d = 3;
    if (RandomBelow(99) > 60) d = 4;
    if (RandomBelow(99) > 90) d = 5;
    if (RandomBelow(99) > 90) d = 6;
    return d;
}

// Ring objectives first..first+5 around the centre objective first-1, each kept on the map
// (1..size-2) and moved along its row while its hex is bad: step -1 or +1 until the limit
// column, or step 0 for the nearest good hex of the row either way.
void PlaceRing(int first, bool spread, int step) {
    const int cx = gScenario.vhX[first - 1];
    const int cy = gScenario.vhY[first - 1];
    for (int k = 0; k < 6; ++k) {
        int x = cx, y = cy;
        StepHex(k, RingDistance(spread), x, y);
        x = std::clamp(x, 1, gMaxX - 2);
        y = std::clamp(y, 1, gMaxY - 2);
        if (step < 0) {
            while (IsBadObjectiveHex(x, y) && x > 1)
                --x;
        } else if (step > 0) {
            while (IsBadObjectiveHex(x, y) && x < gMaxX - 2)
                ++x;
        } else {
            // At each distance the left hex is tried before the right one. The first good hex
            // changes x, which ends the loop; if the row has none, x keeps its clamped column.
            for (int d = 1; IsBadObjectiveHex(x, y) && d < gMaxX; ++d) {
                if (x - d >= 1 && !IsBadObjectiveHex(x - d, y)) {
                    x -= d;
                } else if (x + d <= gMaxX - 2 && !IsBadObjectiveHex(x + d, y)) {
                    x += d;
                }
            }
        }
        SetObjective(first + k, x, y);
    }
}

// Draws a centre until its hex is good, at most `tries` times; the last try stands.
template <typename Draw> void PlaceCentre(int i, int tries, Draw draw) {
    int x = 0, y = 0;
    for (int t = 0; t < tries; ++t) {
        draw(x, y);
        if (!IsBadObjectiveHex(x, y)) break;
    }
    SetObjective(i, x, y);
}

int ClampX(int x, int margin) {
    // std::clamp needs a lower bound no higher than the upper one, so the map must be at least
    // twice the margin wide.
    return std::clamp(x, margin, gMaxX - margin);
}
int ClampY(int y, int margin) {
    return std::clamp(y, margin, gMaxY - margin);
}

// --- The meeting engagement ---

// Cluster centres near the middle: x + b plus a jitter, kept in 1..gMaxX-2 and 5..gMaxY-5.
void PlaceMeetingClusters() {
    ScenarioRec& sc = gScenario;
    int bias = 0;
    if (gComputerSide == 0 || gComputerSide == 1) {
        // With one computer side the clusters lean by 7 percent of the width towards that side's
        // own edge: 7 columns on a map 100 wide, negative for edge 0. About one battle in three
        // drops the lean.
        bias = TruncShare(0.07, gMaxX);
        if (sc.mapEdge[gComputerSide] == 0) bias = -bias;
        if (RandomBelow(999) > 666) bias = 0;
    }
    // One budget serves all three centres. Because the search tests after drawing, a centre still
    // gets one try when the budget is already spent.
    int budget = kCentreTries;
    auto search = [&budget](int i, auto draw) {
        int x = 0, y = 0;
        do {
            draw(x, y);
            x = std::clamp(x, 1, gMaxX - 2);
            y = std::clamp(std::clamp(y, 5, gMaxY - 5), 1, gMaxY - 2);
            --budget;
        } while (IsBadObjectiveHex(x, y) && budget > 0);
        SetObjective(i, x, y);
    };
    const long double middle = Share(0.5, gMaxX);
    search(0, [&](int& x, int& y) {
        x = Trunc(middle + bias) + Jitter(Span(0.1, gMaxX));
        y = gMaxY / 2 + Jitter(6);
    });
    const bool spread = RandomBelow(99) > 66;
    PlaceRing(1, spread, -1);
    search(7, [&](int& x, int& y) {
        x = Trunc(middle + bias) + Jitter(Span(0.15, gMaxX));
        y = TruncShare(0.25, gMaxY) + Jitter(10);
    });
    PlaceRing(8, spread, 0);
    // Read after the second cluster is placed, since the third depends on it: when that cluster
    // lies more than 5 columns from the middle, a draw above 50 brings the third back to the
    // middle before bias and jitter are added.
    const int centre7 = sc.vhX[7];
    search(14, [&](int& x, int& y) {
        if (RandomBelow(2) != 1)
            x = Trunc(RandomBelow(5) + middle);
        else
            x = Trunc(middle - RandomBelow(5));
        if ((centre7 - middle > 5 || middle - centre7 > 5) && RandomBelow(99) > 50) x = Trunc(middle);
        x = x + bias + Jitter(Span(0.1, gMaxX));
        y = TruncShare(0.75, gMaxY) + Jitter(12);
    });
    PlaceRing(15, spread, 0);
}

// The column of line objective i (before the clamp).
int LineColumn(int i) {
    if (i == 0) {
        const int plus = RandomBelow(2);
        return Trunc(plus + Share(0.5, gMaxX) - RandomBelow(2));
    }
    // Objectives 1 to 3 lie towards the left edge and 4 to 6 towards the right, with 3 and 6
    // outermost. On a map 100 wide, objective 1 falls around column 20, up to ten columns either
    // way.
    if (i <= 6) {
        const bool far = i == 3 || i == 6;
        const double at = i <= 3 ? (far ? 0.06 : 0.2) : (far ? 0.94 : 0.8);
        const int16_t n = Span(far ? 0.05 : 0.11, gMaxX);
        const int plus = RandomBelow(n);
        return Trunc(plus + Share(at, gMaxX) - RandomBelow(n));
    }
    if (i <= 14) return Trunc(RandomBelow(Span(0.2, gMaxX)) + Share(0.55, gMaxX));
    return Trunc(Share(0.45, gMaxX) - RandomBelow(Span(0.2, gMaxX)));
}

void PlaceMeetingLine(int s) {
    ScenarioRec& sc = gScenario;
    const int left = sc.mapEdge[0] == 1 ? 1 : 0; // the side on map edge 0
    const int right = 1 - left;
    const int lo = TruncShare(0.15, gMaxY);
    const int hi = TruncShare(0.85, gMaxY);
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        int x = 0, y = 0;
        for (int t = 0; t < kLineTries; ++t) {
            x = LineColumn(i);
            if (i == 0) {
                const int plus = RandomBelow(6);
                y = Trunc(plus + Share(0.5, gMaxY) - RandomBelow(6));
            } else {
                y = RandomBelow(Span(0.7, gMaxY)) + lo + 1;
            }
            y = std::clamp(y, lo, hi);
            x = std::clamp(x, 2, gMaxX - 2);
            y = std::clamp(y, 2, gMaxY - 2);
            if (!IsBadObjectiveHex(x, y)) break;
        }
        SetObjective(i, x, y);
        int value = s + 75;
        int owner = kNobody;
        if (i == 0) {
            value = s + 200;
        } else if (i <= 6) {
            value = (i == 3 || i == 6) ? s + 210 : s + 175;
            owner = i <= 3 ? left : right;
        } else {
            if (RollDie(6) == 1) value = s + 100;
            // The test uses the final, clamped column: on a map 100 wide, objective 10 belongs to
            // the right side at column 70 and to nobody at column 60.
            if (i <= 14 && x > Share(0.6666, gMaxX)) owner = right;
            if (i >= 15 && x < Share(0.3333, gMaxX)) owner = left;
        }
        sc.vhValue[i] = static_cast<uint8_t>(value);
        sc.vhOwner[i] = static_cast<uint8_t>(owner);
    }
}

} // namespace

void PlaceVictoryObjectives() {
    ScenarioRec& sc = gScenario;
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        SetObjective(i, NO_VICTORY_HEX, NO_VICTORY_HEX);
        sc.vhOwner[i] = kNobody;
    }
    ResetPriorityTargets();
    const int s = HeightBonus(false);
    if (sc.mission[0] == MISSION_ADVANCE && sc.mission[1] == MISSION_ADVANCE) {
        PlaceMeetingObjectives();
        return;
    }
    if (RollDie(100) < gShotgunPercent) {
        PlaceScatteredObjectives();
        return;
    }
    SetDefenderValues(s);

    const int edge = AttackerEdge();
    int c = edge == 1 ? TruncShare(0.33, gMaxX) : TruncShare(0.66, gMaxX);
    // When the attacker is not the computer, the clusters move a further 10 to 15 percent of the
    // width away from the attacker's edge.
    if (!IsComputerSide(1 - Defender())) {
        const int shift = RandomBelow(Span(0.05, gMaxX));
        if (edge == 1)
            c = Trunc(c - (shift + Share(0.1, gMaxX)));
        else
            c = Trunc(c + shift + Share(0.1, gMaxX));
    }
    const bool spread = RandomBelow(99) > 66;
    // Bad ring hexes slide away from the attacker's edge, so the search leads deeper into the
    // defender's ground.
    const int ringStep = edge == 1 ? -1 : 1;

    PlaceCentre(0, kCentreTries, [&](int& x, int& y) {
        x = ClampX(c + Jitter(Span(0.14, gMaxX)), 4);
        y = ClampY(gMaxY / 2 + Jitter(20), 4);
    });
    PlaceRing(1, spread, ringStep);
    PlaceCentre(7, kCentreTries, [&](int& x, int& y) {
        x = ClampX(c + Jitter(Span(0.12, gMaxX)), 4);
        const int16_t n = Span(0.25, gMaxY);
        const int first = RandomBelow(n);
        y = first + RandomBelow(n) + 2;
        // On a map 100 high the two draws give rows 2 to 50, and those below 33.3 become 33, so
        // the second cluster's centre lies in rows 33 to 50.
        if (y < Share(0.333, gMaxY)) y = TruncShare(0.333, gMaxY);
        y = ClampY(y, 4);
    });
    PlaceRing(8, spread, ringStep);
    PlaceCentre(14, kCentreTries, [&](int& x, int& y) {
        x = ClampX(c + Jitter(Span(0.12, gMaxX)), 4);
        const int16_t n = Span(0.2, gMaxY);
        const int first = RandomBelow(n);
        y = gMaxY - (first + RandomBelow(n) + 2);
        // The counterpart for the third cluster, counted from the last row: on a map 100 high the
        // draws give rows 60 to 98, and those above 66.6 become 66.
        if (y > Share(0.666, gMaxY)) y = TruncShare(0.666, gMaxY);
        y = ClampY(y, 4);
    });
    PlaceRing(15, spread, ringStep);
}

void PlaceScatteredObjectives() {
    ScenarioRec& sc = gScenario;
    ResetPriorityTargets();
    const int s = HeightBonus(false);
    const int middle = TruncShare(0.5, gMaxX);
    const int edge = AttackerEdge();
    const bool defend = sc.mission[Defender()] == MISSION_DEFEND;
    // MISSION_DEFEND puts the scatter nearer the defender's edge, at 28 instead of 33 percent of
    // the width when the attacker is on edge 1, and at 72 instead of 66 otherwise.
    const int e =
        edge == 1 ? TruncShare(defend ? 0.28 : 0.33, gMaxX) : TruncShare(defend ? 0.72 : 0.66, gMaxX);
    SetDefenderValues(s);
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        PlaceCentre(i, kScatterTries, [&](int& x, int& y) {
            const int16_t n = Span(0.15, gMaxX);
            const int minus = RandomBelow(n);
            x = std::clamp(e - minus + RandomBelow(n), 2, gMaxX - 2);
            // Keeps the middle column free by moving the hex one or two columns towards the
            // defender's edge.
            if (x == middle) {
                const int shift = RandomBelow(2) + 1;
                x = edge == 1 ? x - shift : x + shift;
            }
            y = RandomBelow(Span(0.75, gMaxY)) + gMaxY / 8;
            if (y < 5)
                y = 5 + RandomBelow(2);
            else if (y > gMaxY - 5)
                y = gMaxY - 5 - RandomBelow(2);
        });
    }
}

void PlaceMeetingObjectives() {
    ScenarioRec& sc = gScenario;
    ResetPriorityTargets();
    const int s = HeightBonus(true);
    // The cluster layout writes no values of its own, so these stand there, while the line layout
    // overwrites them. Owners are not set here or by the clusters: they stay as the caller left
    // them, which is nobody after PlaceVictoryObjectives.
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i)
        sc.vhValue[i] = static_cast<uint8_t>(s + 45);
    // With gShotgunPercent at 30, rolls of 31 to 100 give the clusters and 1 to 30 the line.
    if (RollDie(100) > gShotgunPercent)
        PlaceMeetingClusters();
    else
        PlaceMeetingLine(s);
    for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
        if (sc.vhX[i] == 0) sc.vhX[i] = 1;
        if (sc.vhY[i] == 0) sc.vhY[i] = 1;
        if (sc.vhX[i] > gMaxX - 2) sc.vhX[i] = static_cast<uint8_t>(gMaxX - 2);
        if (sc.vhY[i] > gMaxY - 2) sc.vhY[i] = static_cast<uint8_t>(gMaxY - 2);
    }
}
