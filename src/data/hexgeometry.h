// Hex geometry: neighbours, distances, directions and bearings on the hex grid, angle
// arithmetic, sloped armour, and the two line tracers (sight lines and point lists).
// Odd rows sit half a hex east of even rows. Doubled coordinates: X2 = 2x + (y & 1), Y2 = 2y.
// Directions 0..5: east, south-east, south-west, west, north-west, north-east.
#pragma once
#include <cstdint>

enum : int {
    DIR_EAST = 0,
    DIR_SOUTH_EAST = 1,
    DIR_SOUTH_WEST = 2,
    DIR_WEST = 3,
    DIR_NORTH_WEST = 4,
    DIR_NORTH_EAST = 5
};

// The shared state of the three-axis line stepper: axis 0 X2, axis 1 Y2, axis 2 line height.
struct LineStepper {
    int16_t step[3];
    uint16_t delta[3];
    uint16_t error[3];
    int16_t value[3];
    uint16_t steps;
    int16_t lastX, lastY; // last hex visited by a sight trace
};
struct LinePoint {
    int16_t x, y;
};
enum : int { LINE_POINTS = 640 };
extern LineStepper gLineStepper;
extern LinePoint gLinePoints[LINE_POINTS];

void HexToDoubled(int x, int y, int& x2, int& y2);
void DoubledToHex(int x2, int y2, int& x, int& y);
void HexDelta(int x1, int y1, int x2, int y2, int& dX2, int& dY2, int& absDX2, int& absDY2);
// The hex count steps away in the direction (no map bounds applied); other directions stay.
void StepHex(int direction, int count, int& x, int& y);
int HexDistance(int x1, int y1, int x2, int y2);
// Direction 0..5 from hex 1 towards hex 2; the six flags go to flags when it is not null.
int HexDirection(uint8_t* flags, int x1, int y1, int x2, int y2);
int WrapDirection(int d);
int WrapIndex(int v, int n);
int WrapDegrees(int a);
int AngleBetween(int a, int b);
int WrapDifference(int a, int b, int n);
int DirectionBearing(int direction);
int HexBearing(int x1, int y1, int x2, int y2);
int PointDistance(int x1, int y1, int x2, int y2);
int32_t ApplyArmourSlope(int thickness, int angle);
// 1 when the hex lies outside the playable interior (the outer ring counts as outside).
int IsOffMapHex(int x, int y);
// Remaining budget after the sight line in both directions; negative when it is blocked.
int TraceLineOfSight(int x1, int y1, int x2, int y2, int eye1, int eye2, int budget, int smokeMode);
// The number of steps of the line; the points after the first skip go into gLinePoints.
int TraceLinePoints(int x1, int y1, int x2, int y2, int skip);
