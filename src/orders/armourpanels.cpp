// Armour panels of units in play and of order-of-battle unit types.
#include "orders/armourpanels.h"

#include <algorithm>
#include <cstdio>

#include "view/mapdraw.h"
#include "view/mapdraw.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/iconpairs.h"
#include "data/oob.h"
#include "data/units.h"
#include "ui/resources.h"
#include "orders/unitcard.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int32_t kSmallScale = 40960; // 0.625 in 16.16 fixed point

struct FaceRec {
    int location; // hit location of a unit in play
    int slope;    // slope index: hull front, hull sides, hull rear, turret front, sides, rear
    int x, y;     // where the number stands, from the panel origin
};

// Unit panel faces: hull first (default colour), then the turret (the open-top table).
constexpr FaceRec kUnitFaces[8] = {
    {0, 0, 85, 20},  {2, 1, 41, 0},  {1, 1, 41, 39},  {3, 2, 0, 20},
    {4, 3, 195, 20}, {6, 4, 154, 0}, {5, 4, 154, 39}, {7, 5, 125, 20},
};
// Type panel faces: the entry's armour byte of each face and its slope.
struct TypeFaceRec {
    int armour, slope, x, y;
};
constexpr TypeFaceRec kTypeFaces[8] = {
    {0, 0, 75, 12},  {1, 1, 41, -5},  {1, 1, 41, 39},  {2, 2, 0, 17},
    {3, 3, 195, 12}, {4, 4, 154, -5}, {4, 4, 154, 39}, {5, 5, 120, 18},
};

const PaneRec* CurrentPane() {
    return PaneAt(gCurrentPane);
}

// The shape and frame of a unit graphic code, or false when the code names nothing loadable.
bool FindGraphic(int code, const uint8_t** shape, int* frame) {
    if (code < 0) return false;
    const int file = (code + 1) / 100;
    if (file >= ICON_SHAPES) return false;
    const uint8_t* s = GetIconShape(file);
    const int f = (code + 1) % 100;
    if (s == nullptr || f >= ShapeFrameCount(s)) return false;
    *shape = s;
    *frame = f;
    return true;
}

// A scaled graphic is placed by its hot spot; a plain one by its hot spot too when centred, else by
// its top-left.
void DrawGraphic(const uint8_t* shape, int frame, int x, int y, bool small, bool centred = false) {
    const PaneRec* pane = CurrentPane();
    if (pane == nullptr) return;
    if (small)
        DrawShapeTransformed(pane, shape, frame, x, y, nullptr, 0, kSmallScale, kSmallScale, 0);
    else if (centred)
        DrawShape(pane, shape, frame, x - ShapeFrameHotX(shape, frame), y - ShapeFrameHotY(shape, frame));
    else
        DrawShape(pane, shape, frame, x, y);
}

// Hull and turret graphics at their places; a missing turret repeats the hull frame smaller.
// False when a graphic code names nothing loadable (a negative hull draws nothing and stops).
bool DrawHullAndTurret(int hull, int turret, int x, int y, int hullDy, bool smallBoth, bool centred) {
    const uint8_t* hullShape = nullptr;
    int hullFrame = 0;
    if (hull < 0) return false;
    if (!FindGraphic(hull, &hullShape, &hullFrame)) return false;
    const uint8_t* turretShape = nullptr;
    int turretFrame = 0;
    if (turret >= 0 && !FindGraphic(turret, &turretShape, &turretFrame)) return false;
    DrawGraphic(hullShape, hullFrame, x + 45, y + hullDy, smallBoth, centred);
    if (turret >= 0)
        DrawGraphic(turretShape, turretFrame, x + 155, y + hullDy, smallBoth, centred);
    else
        DrawGraphic(hullShape, hullFrame, x + 155, y + hullDy, true);
    return true;
}

bool IsEntry(int entry) {
    return entry >= 0 && entry < OOB_ENTRIES;
}

int TypeIcon(int entry) {
    return ClimateIcon(OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_ICON, entry)),
                       OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_ICON_WINTER, entry)),
                       OobWord(gOobFile, OobUnitWordAt(OOB_UNIT_ICON_DESERT, entry)));
}

// Reactive armour as printed, sloped: "A n" for advanced cells (11 and above hold n + 10).
void PrintReactive(int x, int y, const uint8_t* table, const char* prefix, int value, int slope) {
    if (value >= 11)
        PrintTextInColour(x, y, table, "%sA %d", prefix, ApplyArmourSlope(value - 10, slope));
    else
        PrintTextInColour(x, y, table, "%s%d", prefix, ApplyArmourSlope(value, slope));
}

} // namespace

int ClimateIcon(int normal, int winter, int desert) {
    int icon = normal;
    if (gScenario.climate == 2 && gScenario.zone != 3)
        icon = winter;
    else if (gScenario.climate == 0 || (gScenario.climate == 1 && gScenario.zone == 0))
        icon = desert;
    return icon == 0 ? normal : icon;
}

void DrawUnitArmourPanel(int x, int y, int unit, int iconsFromMap, int armourKind) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
    const UnitRec& u = gUnit[unit];
    const uint8_t* turretTable = u.armour[8][AMMO_AP] == 0 ? gColourTable[3] : gColourTable[0];
    int hull, turret;
    if (iconsFromMap) {
        hull = gLoc[unit].icon;
        turret = gLoc[unit].icon2;
    } else {
        const IconPair pair = GetIconPair(ClimateIcon(u.iconNormal, u.iconWinter, u.iconDesert));
        hull = pair.hull;
        turret = pair.turret;
    }
    // Centred where the face numbers stand round them.
    if (!DrawHullAndTurret(hull, turret, x, y, 24, u.isAir != 0, true)) return;
    for (int i = 0; i < 8; ++i) {
        const FaceRec& f = kUnitFaces[i];
        const uint8_t* table = i < 4 ? gColourTable[0] : turretTable;
        const int slope = u.slope[f.slope];
        if (armourKind == ARMOUR_VIEW_REACTIVE) {
            PrintReactive(x + f.x, y + f.y, table, "", u.era[f.location], slope);
        } else {
            const int column = armourKind == ARMOUR_VIEW_HEAT ? AMMO_HEAT : AMMO_AP;
            PrintTextInColour(x + f.x, y + f.y, table, "%d",
                              ApplyArmourSlope(u.armour[f.location][column], slope));
        }
    }
    if (armourKind == ARMOUR_VIEW_REACTIVE) {
        PrintReactive(x + 174, y + 49, turretTable, "Top ", u.era[8], 0);
        PrintTextAt(x, y + 49, "A = ADVANCED ERA");
    } else {
        const int column = armourKind == ARMOUR_VIEW_HEAT ? AMMO_HEAT : AMMO_AP;
        PrintTextInColour(x + 174, y + 49, turretTable, "Top %d", u.armour[8][column]);
    }
}

void DrawGroundTypeArmourPanel(int x, int y, int entry) {
    if (!IsEntry(entry)) return;
    for (const TypeFaceRec& f : kTypeFaces)
        PrintTextAt(x + f.x, y + f.y, "%d",
                    ApplyArmourSlope(gOobFile[OobUnitArmourAt(entry, f.armour)],
                                     gOobFile[OobUnitSlopeAt(entry, f.slope)]));
    const int icon = TypeIcon(entry);
    const IconPair pair = GetIconPair(icon);
    DrawHullAndTurret(pair.hull, pair.turret, x, y, 21, false, true);
    if (gEncyclopaediaOpen) PrintTextAt(x + 80, y + 50, "Icon %d    ", icon);
}

void DrawAirTypeArmourPanel(int x, int y, int entry) {
    if (!IsEntry(entry)) return;
    const int slope = gOobFile[OobUnitSlopeAt(entry, 0)];
    // The side plate in brackets after the front, further right when a wide front reaches it.
    char front[8];
    std::snprintf(front, sizeof front, "%d", ApplyArmourSlope(gOobFile[OobUnitArmourAt(entry, 0)], slope));
    const int sideX = std::max(x + 115, x + 100 + TextWidth(front) + TextWidth(" "));
    PrintTextAt(sideX, y + 87, "( %d )", ApplyArmourSlope(gOobFile[OobUnitArmourAt(entry, 1)], slope));
    PrintTextAt(x + 100, y + 87, "%s", front);
    const int icon = TypeIcon(entry);
    const IconPair pair = GetIconPair(icon);
    const bool small = gEncyclopaediaOpen == 0;
    const uint8_t* shape = nullptr;
    int frame = 0;
    if (FindGraphic(pair.hull, &shape, &frame)) DrawGraphic(shape, frame, x + 45, y + 91, small);
    if (FindGraphic(pair.turret, &shape, &frame))
        DrawGraphic(shape, frame, x + 45, y + (IsHelicopterClass(gOobFile[OOB_UNIT_CLASS + entry]) ? 91 : 21),
                    small);
    if (gEncyclopaediaOpen) PrintTextAt(x + 42, y + 150, "Icon %d    ", icon);
}
