// Hex geometry and the line tracers. Everything here is a pure function of its arguments and
// the map size, except the line stepper, whose state is one shared set of globals: the two
// tracers must not be interleaved.
#include "data/hexgeometry.h"
#include <cmath>
#include <cstdlib>
#include "data/gamestate.h"

// One trace at a time owns this state. StartLineAxis loads each axis, ResetLineAxisError then
// derives the step count from axes 0 and 1, and AdvanceLineAxis moves one axis per call. Starting
// another trace overwrites everything here.
LineStepper gLineStepper;
LinePoint gLinePoints[LINE_POINTS];

void HexToDoubled(int x, int y, int& x2, int& y2) {
    x2 = 2 * x + (y & 1);
    y2 = 2 * y;
}

// Halving drops the low bit, so all four doubled points X2..X2+1, Y2..Y2+1 map back to the same
// hex: (7, 5) gives row 2, column 3. The row comes first because its parity decides the half-hex
// shift. A negative input wraps to a large number instead of giving a negative hex: x2 = 0 in an
// odd row gives column 32767.
void DoubledToHex(int x2, int y2, int& x, int& y) {
    uint16_t uy = static_cast<uint16_t>(static_cast<uint16_t>(y2) / 2);
    uint16_t ux = static_cast<uint16_t>(static_cast<uint16_t>(x2 - (uy & 1)) / 2);
    x = ux;
    y = uy;
}

void HexDelta(int x1, int y1, int x2, int y2, int& dX2, int& dY2, int& absDX2, int& absDY2) {
    int ax, ay, bx, by;
    HexToDoubled(x1, y1, ax, ay);
    HexToDoubled(x2, y2, bx, by);
    dX2 = bx - ax;
    dY2 = by - ay;
    absDX2 = std::abs(dX2);
    absDY2 = std::abs(dY2);
}

void StepHex(int direction, int count, int& x, int& y) {
    for (int i = 0; i < count; ++i) {
        // Row parity has to be read again for each step, since a diagonal step flips it.
        // South-east from (4, 2) goes to (4, 3), then to (5, 4).
        int s = y & 1;
        switch (direction) {
        case 0:
            x += 1;
            break;
        case 1:
            x += s;
            y += 1;
            break;
        case 2:
            x += s - 1;
            y += 1;
            break;
        case 3:
            x -= 1;
            break;
        case 4:
            x += s - 1;
            y -= 1;
            break;
        case 5:
            x += s;
            y -= 1;
            break;
        default:
            return;
        }
    }
}

int HexDistance(int x1, int y1, int x2, int y2) {
    int dX2, dY2, adx, ady;
    HexDelta(x1, y1, x2, y2, dX2, dY2, adx, ady);
    int rows = ady / 2;
    // A diagonal step covers one row and one unit of X2, so a narrow offset is absorbed by
    // zigzagging down the rows. Otherwise the remaining width costs one step per two units: (0, 0)
    // to (3, 2) has adx 6 and 2 rows, giving 2 + 4 / 2 = 4.
    if (adx < rows) return rows;
    return rows + (adx - rows) / 2;
}

int HexDirection(uint8_t* flags, int x1, int y1, int x2, int y2) {
    static const int kDiagonal[4] = {DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_NORTH_EAST, DIR_NORTH_WEST};
    int dX2, dY2, adx, ady;
    HexDelta(x1, y1, x2, y2, dX2, dY2, adx, ady);
    uint8_t flag[6] = {};
    int diagonal = kDiagonal[(dY2 < 0 ? 2 : 0) + (dX2 < 0 ? 1 : 0)];
    // Steep lines take a diagonal, flat ones east or west, and an exact tie flags both. From (0,
    // 0) to (1, 1) adx is 3 and ady is 2, so east and south-east are both set and the lower
    // number, east, is returned. Equal hexes also tie and return 0.
    if (2 * adx < 3 * ady) {
        flag[diagonal] = 1;
    } else {
        flag[dX2 >= 0 ? DIR_EAST : DIR_WEST] = 1;
        if (2 * adx == 3 * ady) flag[diagonal] = 1;
    }
    if (flags)
        for (int i = 0; i < 6; ++i)
            flags[i] = flag[i];
    for (int i = 0; i < 6; ++i)
        if (flag[i]) return i;
    return 0;
}

// Corrects by a single turn, so d must lie in -6..11. WrapIndex and WrapDegrees work the same way,
// for -n..2n-1 and -360..719.
int WrapDirection(int d) {
    if (d < 0) return d + 6;
    if (d >= 6) return d - 6;
    return d;
}

int WrapIndex(int v, int n) {
    if (v < 0) return v + n;
    if (v >= n) return v - n;
    return v;
}

int WrapDegrees(int a) {
    if (a < 0) return a + 360;
    if (a > 359) return a - 360;
    return a;
}

int AngleBetween(int a, int b) {
    int d = std::abs(a - b);
    return d <= 180 ? d : std::abs(d - 360);
}

// Signed shortest way from a to b on a ring of n, for a and b in 0..n-1. With n = 6, going from 5
// to 0 gives -5, which becomes 1. An exact half turn keeps its sign.
int WrapDifference(int a, int b, int n) {
    int d = b - a;
    if (d < -(n / 2)) return n + d;
    if (d > n / 2) return d - n;
    return d;
}

int DirectionBearing(int direction) {
    // These are the rounded HexBearing results for one step: a south-east step is (1, 2) in
    // doubled coordinates, which is about 63.4 degrees.
    static const int kBearing[6] = {0, 63, 117, 180, 243, 297};
    return direction >= 0 && direction < 6 ? kBearing[direction] : 0;
}

int HexBearing(int x1, int y1, int x2, int y2) {
    int dX2, dY2, adx, ady;
    HexDelta(x1, y1, x2, y2, dX2, dY2, adx, ady);
    double h = std::hypot(static_cast<double>(dX2), static_cast<double>(dY2));
    if (h == 0.0) return 0;
    double degrees = std::acos(dX2 / h) * 180.0 / 3.14159;
    // acos only covers 0..180, so lines going up the map are mirrored into the other half.
    // Rounding a very flat one can give 360.
    if (dY2 < 0) degrees = 360.0 - degrees;
    return static_cast<int>(degrees + 0.5);
}

int PointDistance(int x1, int y1, int x2, int y2) {
    int64_t dx = std::llabs(static_cast<int64_t>(x1) - x2);
    int64_t dy = std::llabs(static_cast<int64_t>(y1) - y2);
    int64_t s = dx * dx + dy * dy;
    int64_t lo = dx > dy ? dx : dy;
    // The root lies between the longer side and twice that side, so bisection can start there. For
    // 3 and 5 the sum is 34 and the search ends between 5 and 6; 34 exceeds 5 * 5 + 5, so the
    // result rounds up to 6.
    int64_t hi = 2 * lo;
    if (lo * lo == s) return static_cast<int>(lo);
    while (lo < hi - 1) {
        int64_t m = (lo + hi) / 2;
        if (m * m == s) return static_cast<int>(m);
        if (m * m > s)
            hi = m;
        else
            lo = m;
    }
    return static_cast<int>(s > lo * lo + lo ? hi : lo);
}

int32_t ApplyArmourSlope(int thickness, int angle) {
    if (angle == 0) return thickness;
    float t = static_cast<float>(thickness);
    float r = static_cast<float>(std::abs(angle)) * 3.14159f / 180.0f;
    // Thickness and thickness times tan(angle) are the legs of a right triangle whose hypotenuse
    // is the path through the plate: 100 at 60 degrees gives 200.
    float u = std::tan(r) * t;
    return static_cast<int32_t>(std::sqrt(t * t + u * u) + 0.5f);
}

int IsOffMapHex(int x, int y) {
    return (x >= 1 && x <= gMaxX - 2 && y >= 1 && y <= gMaxY - 2) ? 0 : 1;
}

// ---- The line stepper ----

static void StartLineAxis(int a, int b, int axis) {
    LineStepper& s = gLineStepper;
    s.step[axis] = static_cast<int16_t>(b < a ? -1 : 1);
    s.delta[axis] = static_cast<uint16_t>(std::abs(b - a));
    s.value[axis] = static_cast<int16_t>(a);
    s.error[axis] = 0;
}

// Must run after the axes are started, because it reads their deltas. Height is left out of the
// step count and begins with half a step of error, so it is rounded rather than truncated.
static void ResetLineAxisError() {
    LineStepper& s = gLineStepper;
    s.steps = s.delta[0] > s.delta[1] ? s.delta[0] : s.delta[1];
    s.error[0] = 0;
    s.error[1] = 0;
    s.error[2] = static_cast<uint16_t>(s.steps / 2);
}

static void AdvanceLineAxis(int axis) {
    LineStepper& s = gLineStepper;
    // With zero steps the loop below would never end.
    if (s.steps == 0) return;
    s.error[axis] = static_cast<uint16_t>(s.error[axis] + s.delta[axis]);
    // Height may change by more than one per step: a rise of 10 over 4 steps advances by 3, 2, 3,
    // 2.
    while (s.error[axis] >= s.steps) {
        s.value[axis] = static_cast<int16_t>(s.value[axis] + s.step[axis]);
        s.error[axis] = static_cast<uint16_t>(s.error[axis] - s.steps);
    }
}

static int TraceSightOneWay(int xa, int ya, int ea, int xb, int yb, int eb, int budget, int smokeMode) {
    if (xa <= 0 || ya <= 0 || xb <= 0 || yb <= 0 || xa >= gMaxX || xb >= gMaxX || ya >= gMaxY || yb >= gMaxY)
        return -1;
    // Offsets inside the doubled cell: the line leaves from the side facing the target and arrives
    // at the side facing back. Each is 0 or 1, so both ends stay within their own hex.
    static const int kSX[6] = {1, 1, 0, 0, 0, 1}, kSY[6] = {0, 1, 1, 1, 0, 0};
    static const int kEX[6] = {0, 0, 1, 1, 1, 0}, kEY[6] = {1, 0, 0, 0, 1, 1};
    int ax, ay, bx, by;
    HexToDoubled(xa, ya, ax, ay);
    HexToDoubled(xb, yb, bx, by);
    int d = HexDirection(nullptr, xa, ya, xb, yb);
    StartLineAxis(ax + kSX[d], bx + kEX[d], 0);
    StartLineAxis(ay + kSY[d], by + kEY[d], 1);
    StartLineAxis(ea, eb, 2);
    ResetLineAxisError();
    LineStepper& s = gLineStepper;
    s.lastX = static_cast<int16_t>(xa);
    s.lastY = static_cast<int16_t>(ya);
    for (int i = 0; i < s.steps; ++i) {
        AdvanceLineAxis(0);
        AdvanceLineAxis(1);
        AdvanceLineAxis(2);
        int hx, hy;
        DoubledToHex(s.value[0], s.value[1], hx, hy);
        // Several steps can fall in one hex, which is charged only once. The start hex is preset
        // as visited and the target ends the loop, so neither end blocks or costs anything.
        if (hx == s.lastX && hy == s.lastY) continue;
        if (hx == xb && hy == yb) break;
        if (!IsStoreHex(hx, hy)) continue;
        s.lastX = static_cast<int16_t>(hx);
        s.lastY = static_cast<int16_t>(hy);
        const BlockRec& block = gBlock[hx * MAP_STORE_Y + hy];
        int h = s.value[2];
        // Ground above the line blocks it whatever budget is left.
        if (h < block.height) return -1;
        if (smokeMode)
            budget -= block.smoke == SMOKE_BURNING ? 15 : block.smoke / 15;
        else
            budget -= block.smoke;
        // Density counts only below the obstacle's top: with height 20 and obstacle 5, a line at
        // 22 pays and one at 25 does not.
        if (h < block.height + block.obstacle) budget -= block.density;
        if (budget < 0) break;
    }
    return budget;
}

int TraceLineOfSight(int x1, int y1, int x2, int y2, int eye1, int eye2, int budget, int smokeMode) {
    // The two directions can cross different hexes. Each starts with the full budget; the first
    // only has to stay non-negative, and the remainder of the second is returned.
    int there = TraceSightOneWay(x1, y1, eye1, x2, y2, eye2, budget, smokeMode);
    if (there < 0) return there;
    return TraceSightOneWay(x2, y2, eye2, x1, y1, eye1, budget, smokeMode);
}

int TraceLinePoints(int x1, int y1, int x2, int y2, int skip) {
    if (x1 == x2 && y1 == y2) return 0;
    StartLineAxis(x1, x2, 0);
    StartLineAxis(y1, y2, 1);
    StartLineAxis(0, 0, 2);
    ResetLineAxisError();
    LineStepper& s = gLineStepper;
    if (skip < 0) skip = 0;
    // The start point is not stored but the end point is: (0, 0) to (4, 2) gives (1, 0), (2, 1),
    // (3, 1), (4, 2). The returned step count ignores both skip and the array limit, so it can
    // exceed the number of points stored.
    for (int i = 0; i < s.steps && i < skip + LINE_POINTS; ++i) {
        AdvanceLineAxis(0);
        AdvanceLineAxis(1);
        if (i >= skip) gLinePoints[i - skip] = {s.value[0], s.value[1]};
    }
    return s.steps;
}
