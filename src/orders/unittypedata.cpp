// The unit-type data block and its aircraft variant.
#include "orders/unitcard.h"

#include "data/oob.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "data/unitcost.h"
#include "ui/resources.h"
#include "orders/armourpanels.h"
#include "ui/text.h"
#include "ui/hoverhelp.h"

int16_t gTypeDataX = 0, gTypeDataY = 0;
uint8_t gEncyclopaediaOpen = 0;

namespace {

constexpr const char* kMonthNames[13] = {"",     "Jan", "Feb",  "March", "April", "May", "June",
                                         "July", "Aug", "Sept", "Oct",   "Nov",   "Dec"};

const uint8_t* FontOr(const uint8_t* font) {
    return font != nullptr ? font : gFont;
}

constexpr auto Cell = OobEntryByte;
constexpr auto Word = OobEntryWord;
constexpr auto SlotWeapon = OobSlotWeapon;
constexpr auto WeaponName = OobWeaponName;
constexpr auto Rounds = OobSlotRounds;

const char* MonthName(int m) {
    return m >= 1 && m <= 12 ? kMonthNames[m] : "";
}

// Label at X + 10 and value at X + 120 of the line at the text cursor, in the colour.
void PrintValueLine(int X, const char* label, const char* format, int value, int colour) {
    const uint8_t kept = gTextColour;
    gTextColour = static_cast<uint8_t>(colour);
    const int y = gTextY;
    PrintTextAt(X + 10, y, "%s", label);
    PrintTextAt(X + 120, y, format, value);
    gTextColour = kept;
}

// "Vision" below 40, "TI/GSR" in colour 14 for 40..49 and in colour 13 from 50; no line end.
void PrintVision(int X, int vision, int valueX) {
    const uint8_t kept = gTextColour;
    const char* label = "Vision";
    if (vision >= 50) {
        gTextColour = 13;
        label = "TI/GSR";
    } else if (vision >= 40) {
        gTextColour = 14;
        label = "TI/GSR";
    }
    const int y = gTextY;
    PrintTextAt(X + 10, y, "%s", label);
    PrintTextAt(valueX, y, " %3d", vision);
    gTextColour = kept;
}

void PrintInColour14(int x, const char* text) {
    const uint8_t kept = gTextColour;
    gTextColour = 14;
    PrintTextAt(x, gTextY, "%s", text);
    gTextColour = kept;
}

// The EW words of the vision line at X + 150 (outside the encyclopaedia).
void PrintEw(int X, int entry, int unitClass) {
    const int code = Cell(OOB_UNIT_EW, entry);
    const int x = X + 150;
    if (IsPlainEwClass(unitClass)) {
        PrintTextAt(x, gTextY, "EW%3d\n", code);
        return;
    }
    if (code == 15) {
        // The GPS fire control of a forward observer; any other unit shows nothing for it.
        if (IsForwardObserverClass(unitClass))
            PrintInColour14(x, "GPS Arty F/C\n");
        else
            PrintTextAt(x, gTextY, "\n");
        return;
    }
    if (gClassMobility[unitClass] != MOVE_FOOT) {
        const char* words = code == 3   ? "VIRSS Shots 1\n"
                            : code == 4 ? "VIRSS Shots 2\n"
                            : code == 1 ? "CIWS Shots 1\n"
                            : code == 2 ? "CIWS Shots 2\n"
                                        : nullptr;
        if (words != nullptr) {
            PrintInColour14(x, words);
            return;
        }
    }
    PrintTextAt(x, gTextY, "EW%3d\n", code);
}

void PrintAvailability(int X, int entry) {
    const int m1 = Cell(OOB_UNIT_START_MONTH, entry), m2 = Cell(OOB_UNIT_END_MONTH, entry);
    if (m1 == 0 || m2 == 0) return;
    int y1 = Cell(OOB_UNIT_START_YEAR, entry);
    const int y2 = Cell(OOB_UNIT_END_YEAR, entry);
    if (y1 == 0) y1 = 10;
    const uint8_t kept = gTextColour;
    gTextColour = 242;
    const int y = gTextY;
    if (y1 < 100 && y2 < 100)
        PrintTextAt(X + 10, y, "Available %s 19%d to %s 19%d", MonthName(m1), y1, MonthName(m2), y2);
    else if (y1 < 100)
        PrintTextAt(X + 10, y, "Available %s 19%d to %s 20%.2d", MonthName(m1), y1, MonthName(m2), y2 % 100);
    else if (y2 < 100)
        PrintTextAt(X + 10, y, "Available %s 20%.2d to %s 19%d", MonthName(m1), y1 % 100, MonthName(m2), y2);
    else
        PrintTextAt(X + 10, y, "Available %s 20%.2d to %s 20%.2d", MonthName(m1), y1 % 100, MonthName(m2),
                    y2 % 100);
    gTextColour = kept;
}

bool IsAircraftLoadClass(int c) {
    return c == 44 || c == 62 || c == 214 || c == 215 || c == 223 || c == 253;
}

void PrintWeaponLines(int X, int entry, int unitClass) {
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        const int he = Rounds(entry, slot, 0), ap = Rounds(entry, slot, 1);
        const int y = gTextY;
        if (IsAircraftLoadClass(unitClass)) {
            if (w == 0) {
                PrintTextAt(X + 20, y, "  -   \n");
                continue;
            }
            PrintTextAt(X + 10, y, "%.15s ", WeaponName(w));
            PrintTextAt(X + 130, y, "x %d ", ap != 0 ? ap : he);
            if (ap != 0)
                PrintTextAt(X + 150, y, "(%d) \n", he);
            else
                PrintTextAt(gTextX, y, "\n ");
            continue;
        }
        if (w == 0) {
            PrintTextAt(X + 10, y, "  -  \n");
            continue;
        }
        PrintTextAt(X + 10, y, "%.15s ", WeaponName(w));
        PrintTextAt(X + 105, y, " %d ", he);
        PrintTextAt(X + 130, y, " %d", ap);
        if (slot == 0) {
            PrintTextAt(X + 162, y, " %d", Cell(OOB_UNIT_SABOT_ROUNDS, entry));
            PrintTextAt(X + 192, y, " %d \n", Cell(OOB_UNIT_HEAT_ROUNDS, entry));
        } else {
            PrintTextAt(gTextX, y, "\n");
        }
    }
    PrintTextAt(X, gTextY, "\n");
}

} // namespace

bool IsTypeDataAircraftClass(int c) {
    return c == 44 || c == 47 || c == 50 || c == 60 || c == 61 || c == 62 || c == 214 || c == 215 ||
           c == 223 || c == 253;
}

bool IsPlainEwClass(int c) {
    static constexpr uint8_t kClasses[] = {8,   16,  22,  29,  30,  44,  47,  50,  53,  60,  61, 62,
                                           128, 181, 203, 204, 205, 214, 215, 221, 222, 223, 253};
    for (uint8_t k : kClasses)
        if (c == k) return true;
    return false;
}

bool IsForwardObserverClass(int c) {
    return c == 57 || c == 63 || c == 204 || c == 229 || c == 243;
}

// The hover help (ui/) draws a button's unit-type card through this hook.
static const bool kHoverTypeDataHooked = (gHoverTypeDataHook = DrawUnitTypeData, true);

void DrawUnitTypeData(int entry, int side, int headerFlag) {
    if (entry < 0 || entry >= OOB_ENTRIES) return;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);
    const bool encyclopaedia = gEncyclopaediaOpen != 0;
    if (!encyclopaedia && unitClass != 62 && unitClass != 253 && IsTypeDataAircraftClass(unitClass)) {
        DrawAircraftTypeData(entry);
        return;
    }
    const int X = gTypeDataX, Y = gTypeDataY;
    const uint8_t* keptFont = gFont;
    const char* name = reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry));
    const int headX = encyclopaedia ? X + 10 : X + 2;
    SelectFont(FontOr(gZkFont1));
    gTextColour = 118;
    PrintTextAt(headX, encyclopaedia ? Y + 1 : Y + 13, "%.15s     \n", name);
    SelectFont(FontOr(gTextFont));
    gTextColour = 14;
    PrintTextAt(headX, encyclopaedia ? Y + 13 : Y + 25, "%s     \n", ClassName(unitClass));
    SelectFont(FontOr(gZkFont6));
    const int weaponsY = encyclopaedia ? Y + 25 : Y + 40;
    gTextColour = 10;
    PrintTextAt(headX, weaponsY, "WEAPONS\n\n");
    gTextColour = 14;
    PrintTextAt(headX, weaponsY, "WEAPONS                   AMMO\n\n");
    gTextColour = encyclopaedia ? (headerFlag == 0 ? 13 : 10) : 241;
    PrintTextAt(encyclopaedia ? X + 10 : X + 8, encyclopaedia ? Y + 35 : Y + 50,
                "                    HE   AP  SABOT HEAT\n\n");
    gTextColour = 10;
    PrintWeaponLines(X, entry, unitClass);

    const int speed = Cell(OOB_UNIT_SPEED, entry), water = Cell(OOB_UNIT_WATER_SPEED, entry);
    int y = gTextY;
    if (water == 0) {
        PrintValueLine(X, "Speed", " %3d\n", speed, 10);
    } else {
        PrintTextAt(X + 10, y, "Speed");
        PrintTextAt(X + 10, y, "      : Amphibious");
        PrintTextAt(X + 120, y, "  %d:  ", speed);
        PrintTextAt(X + 120, y, "     %d\n", water);
    }
    PrintValueLine(X, "Carry capacity", " %3d \n", Cell(OOB_UNIT_CARRY_CAPACITY, entry), 10);
    PrintValueLine(X, "Men ", " %3d \n", Cell(OOB_UNIT_MEN, entry), 10);
    const int fireControl = Cell(OOB_UNIT_FIRE_CONTROL, entry);
    if (fireControl < 100)
        PrintValueLine(X, "Fire Control ", " %3d \n", fireControl, 10);
    else
        PrintValueLine(X, "AA Radar F/C", " %3d \n", fireControl, 14);
    PrintValueLine(X, "Size ", " %3d \n", Cell(OOB_UNIT_SIZE, entry), 10);
    PrintVision(X, Cell(OOB_UNIT_VISION, entry), X + 120);
    if (encyclopaedia)
        PrintTextAt(gTextX, gTextY, "\n");
    else
        PrintEw(X, entry, unitClass);

    const int fileCost = Word(OOB_UNIT_COST, entry);
    int cost = fileCost;
    if (side >= 0)
        cost = encyclopaedia ? ComputeUnitCost(static_cast<int16_t>(fileCost), side, 0, 0)
                             : ComputeUnitCost(static_cast<int16_t>(fileCost), side, gTemplateMoraleMod,
                                               gTemplateExpMod);
    PrintValueLine(X, "Cost ", " %3d \n\n", cost, 10);
    if (encyclopaedia) PrintAvailability(X, entry);

    const int mobility = gClassMobility[unitClass];
    if (mobility > 0 || unitClass == 0) {
        gTextColour = 14;
        y = gTextY;
        const bool helicopter = IsHelicopterClass(unitClass);
        if (encyclopaedia) {
            if (IsTypeDataAircraftClass(unitClass))
                DrawAirTypeArmourPanel(X + 40, 180, entry);
            else if (helicopter)
                DrawAirTypeArmourPanel(X + 40, 225, entry);
            else
                DrawGroundTypeArmourPanel(X + 7, y + 20, entry);
        } else {
            if (unitClass == 62 || unitClass == 253)
                DrawAirTypeArmourPanel(X + 40, 320, entry);
            else if (helicopter)
                DrawAirTypeArmourPanel(X + 40, y - 60, entry);
            else
                DrawGroundTypeArmourPanel(X, y + 5, entry);
        }
        gTextColour = 10;
    }
    SelectFont(keptFont);
}

int UnitTypeDataHeight(int entry) {
    if (entry < 0 || entry >= OOB_ENTRIES) return 0;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);
    const int line = FontCharHeight(FontOr(gZkFont6));
    // The block's lines from its top: the heads to y 50, then two head lines, four weapon lines
    // and a blank one, six value lines, the cost and a blank line.
    const int textEnd = 50 + 15 * line;
    const int mobility = gClassMobility[unitClass];
    if (unitClass == 62 || unitClass == 253 || IsTypeDataAircraftClass(unitClass) ||
        (mobility <= 0 && unitClass != 0))
        return textEnd;
    // The armour panel: a helicopter's figures 87 below its top 60 above the text's end, a ground
    // type's lowest face 39 below its top 5 under the text.
    return IsHelicopterClass(unitClass) ? textEnd + 27 + line : textEnd + 5 + 39 + line;
}

void DrawAircraftTypeData(int entry) {
    if (entry < 0 || entry >= OOB_ENTRIES) return;
    const int X = gTypeDataX, Y = gTypeDataY;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);
    const uint8_t* keptFont = gFont;
    SelectFont(FontOr(gZkFont6));
    gTextColour = 118;
    PrintTextAt(X + 10, Y + 18, "%.15s     \n",
                reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry)));
    gTextColour = 14;
    PrintTextAt(X + 10, Y + 29, "%s     \n", ClassName(unitClass));
    gTextColour = 10;
    PrintTextAt(X + 10, Y + 40, "WEAPONS\n\n");
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        const int y = gTextY;
        if (w == 0) {
            PrintTextAt(X + 20, y, "  -                  \n");
            continue;
        }
        const int he = Rounds(entry, slot, 0), ap = Rounds(entry, slot, 1);
        PrintTextAt(X + 10, y, "%.15s ", WeaponName(w));
        PrintTextAt(X + 130, y, "x %d ", ap != 0 ? ap : he);
        if (ap != 0)
            PrintTextAt(X + 164, y, "ammo %d \n", he);
        else
            PrintTextAt(gTextX, y, "\n");
    }
    PrintTextAt(X, gTextY, "\n");
    PrintValueLine(X, "Speed ", " %3d \n", Cell(OOB_UNIT_SPEED, entry), 10);
    PrintValueLine(X, "Fire Control ", " %3d \n", Cell(OOB_UNIT_FIRE_CONTROL, entry), 10);
    PrintValueLine(X, "Size ", " %3d \n", Cell(OOB_UNIT_SIZE, entry), 10);
    PrintValueLine(X, "Cost ", " %3d \n", Word(OOB_UNIT_COST, entry), 10);
    PrintValueLine(X, "Carry capacity", " %3d \n", Cell(OOB_UNIT_CARRY_CAPACITY, entry), 10);
    PrintVision(X, Cell(OOB_UNIT_VISION, entry), X + 120);
    PrintTextAt(X + 150, gTextY, "EW%3d\n", Cell(OOB_UNIT_EW, entry));
    gTextColour = 14;
    DrawAirTypeArmourPanel(X + 20, 330, entry);
    gTextColour = 10;
    SelectFont(keptFont);
}
