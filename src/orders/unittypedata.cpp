// The unit-type data block and its aircraft variant.
#include "orders/unitcard.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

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
uint8_t gTypeDataForm = TYPE_DATA_FULL;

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

// The gap kept between two runs of one line: a space of the current font.
int RunGap() {
    const int space = TextWidth(" ");
    return space > 2 ? space : 2;
}

// The column after the run drawn at x, where the next run may start without touching it.
int AfterRun(int x, const char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\n'))
        --n;
    char inked[PRINT_BUFFER_SIZE];
    std::snprintf(inked, sizeof inked, "%.*s", static_cast<int>(n), text);
    return x + TextWidth(inked) + RunGap();
}

// Prints the formatted run at the column, or right after the run before (which ends before
// after) when the column would touch it; returns where the next run may start.
__attribute__((format(printf, 4, 5))) int PrintRun(int column, int after, int y, const char* format, ...) {
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    size_t lead = 0;
    while (text[lead] == ' ')
        ++lead;
    char blanks[PRINT_BUFFER_SIZE];
    std::snprintf(blanks, sizeof blanks, "%.*s", static_cast<int>(lead), text);
    const int x = column + TextWidth(blanks) >= after ? column : after - TextWidth(blanks);
    PrintTextAt(x, y, "%s", text);
    return AfterRun(x, text);
}

// Label at X + 10 and value at X + 120 (further right when the label reaches it), in the colour.
void PrintValueLine(int X, int y, const char* label, const char* format, int value, int colour) {
    const uint8_t kept = gTextColour;
    gTextColour = static_cast<uint8_t>(colour);
    PrintTextAt(X + 10, y, "%s", label);
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    PrintRun(X + 120, AfterRun(X + 10, label), y, "%s", text);
    gTextColour = kept;
}

// "Vision" below 40, "TI/GSR" in colour 14 for 40..49 and in colour 13 from 50; returns where the
// EW words may start.
int PrintVision(int X, int y, int vision, int valueX) {
    const uint8_t kept = gTextColour;
    const char* label = "Vision";
    if (vision >= 50) {
        gTextColour = 13;
        label = "TI/GSR";
    } else if (vision >= 40) {
        gTextColour = 14;
        label = "TI/GSR";
    }
    PrintTextAt(X + 10, y, "%s", label);
    const int after = PrintRun(valueX, AfterRun(X + 10, label), y, " %3d", vision);
    gTextColour = kept;
    return after;
}

void PrintInColour14(int x, int y, const char* text) {
    const uint8_t kept = gTextColour;
    gTextColour = 14;
    PrintTextAt(x, y, "%s", text);
    gTextColour = kept;
}

// The EW words of the vision line at X + 150, or after the vision value when that reaches it
// (outside the encyclopaedia).
void PrintEw(int X, int y, int after, int entry, int unitClass) {
    const int code = Cell(OOB_UNIT_EW, entry);
    const int x = X + 150 >= after ? X + 150 : after;
    if (IsPlainEwClass(unitClass)) {
        PrintTextAt(x, y, "EW%3d\n", code);
        return;
    }
    if (code == 15) {
        // The GPS fire control of a forward observer; any other unit shows nothing for it.
        if (IsForwardObserverClass(unitClass))
            PrintInColour14(x, y, "GPS Arty F/C\n");
        else
            PrintTextAt(x, y, "\n");
        return;
    }
    if (gClassMobility[unitClass] != MOVE_FOOT) {
        const char* words = code == 3   ? "VIRSS Shots 1\n"
                            : code == 4 ? "VIRSS Shots 2\n"
                            : code == 1 ? "CIWS Shots 1\n"
                            : code == 2 ? "CIWS Shots 2\n"
                                        : nullptr;
        if (words != nullptr) {
            PrintInColour14(x, y, words);
            return;
        }
    }
    PrintTextAt(x, y, "EW%3d\n", code);
}

void PrintAvailability(int X, int y, int entry) {
    const int m1 = Cell(OOB_UNIT_START_MONTH, entry), m2 = Cell(OOB_UNIT_END_MONTH, entry);
    if (m1 == 0 || m2 == 0) return;
    int y1 = Cell(OOB_UNIT_START_YEAR, entry);
    const int y2 = Cell(OOB_UNIT_END_YEAR, entry);
    if (y1 == 0) y1 = 10;
    const uint8_t kept = gTextColour;
    gTextColour = 242;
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

// The rows of the general block from its origin, as it is drawn and as it is measured: each line
// of the small font one row of it and a clear pixel row below the line before.
struct BlockRows {
    const uint8_t* small; // the font of the heading, the weapon and the value lines
    int pitch;            // from one of those lines to the next
    int nameY, classY, headingY, headsY, weaponY, speedY, costY;
    int after;   // the text cursor after the cost line (and its blank line)
    bool blanks; // blank lines between the heads, the weapons, the values and what follows
    bool panel;  // the armour panel is drawn
};

BlockRows RowsOf(int Y, bool encyclopaedia) {
    BlockRows r{};
    const bool full = encyclopaedia || gTypeDataForm == TYPE_DATA_FULL;
    r.small = full ? FontOr(gZkFont6) : FontOr(gFontFile1);
    r.pitch = FontCharHeight(r.small) + 1;
    r.blanks = full;
    r.panel = encyclopaedia || gTypeDataForm != TYPE_DATA_NO_PANEL;
    r.nameY = encyclopaedia ? Y + 1 : Y + 13;
    r.classY = r.nameY + FontCharHeight(FontOr(gZkFont1)) + 1;
    r.headingY = std::max(encyclopaedia ? Y + 25 : Y + 40, r.classY + FontCharHeight(FontOr(gTextFont)) + 1);
    r.headsY = r.headingY + r.pitch;
    const int blank = r.blanks ? r.pitch : 0;
    // The encyclopaedia's card has no room for the blank lines under the heads and the weapons.
    r.weaponY = r.headsY + r.pitch + (encyclopaedia ? 0 : blank);
    r.speedY = r.weaponY + 4 * r.pitch + (encyclopaedia ? 0 : blank);
    r.costY = r.speedY + 6 * r.pitch;
    r.after = r.costY + r.pitch + blank;
    return r;
}

// The rows of the aircraft block from its origin, each line a clear pixel row below the one before.
struct AircraftRows {
    const uint8_t* font;
    int pitch, nameY, classY, weaponsY, weaponY, speedY, visionY;
};

// The air armour panel of the aircraft block stands at this row of the pane.
constexpr int kAircraftPanelY = 330;

AircraftRows AircraftRowsOf(int Y) {
    AircraftRows r{};
    const bool full = gTypeDataForm == TYPE_DATA_FULL;
    r.font = full ? FontOr(gZkFont6) : FontOr(gFontFile1);
    r.pitch = FontCharHeight(r.font) + 1;
    const int blank = full ? r.pitch : 0;
    r.nameY = Y + 18;
    r.classY = r.nameY + r.pitch;
    r.weaponsY = std::max(Y + 40, r.classY + r.pitch);
    r.weaponY = r.weaponsY + r.pitch + blank;
    r.speedY = r.weaponY + 4 * r.pitch + blank;
    r.visionY = r.speedY + 5 * r.pitch;
    return r;
}

// The weapon's name at X + 10, cut at a whole character a space before the first inked column of
// the run that follows it; returns where that run may start.
int PrintWeaponName(int X, int y, int w, int nextInk) {
    char name[16];
    std::snprintf(name, sizeof name, "%.15s", WeaponName(w));
    CutTextToWidth(name, nextInk - RunGap() - (X + 10));
    PrintTextAt(X + 10, y, "%s ", name);
    return AfterRun(X + 10, name);
}

void PrintWeaponLines(int X, const BlockRows& r, int entry, int unitClass) {
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        const int he = Rounds(entry, slot, 0), ap = Rounds(entry, slot, 1);
        const int y = r.weaponY + slot * r.pitch;
        if (IsAircraftLoadClass(unitClass)) {
            if (w == 0) {
                PrintTextAt(X + 20, y, "  -   \n");
                continue;
            }
            int after = PrintWeaponName(X, y, w, X + 130);
            after = PrintRun(X + 130, after, y, "x %d ", ap != 0 ? ap : he);
            if (ap != 0)
                PrintRun(X + 150, after, y, "(%d) \n", he);
            else
                PrintTextAt(gTextX, y, "\n ");
            continue;
        }
        if (w == 0) {
            PrintTextAt(X + 10, y, "  -  \n");
            continue;
        }
        int after = PrintWeaponName(X, y, w, X + 105 + TextWidth(" "));
        after = PrintRun(X + 105, after, y, " %d ", he);
        after = PrintRun(X + 130, after, y, " %d", ap);
        if (slot == 0) {
            after = PrintRun(X + 162, after, y, " %d", Cell(OOB_UNIT_SABOT_ROUNDS, entry));
            PrintRun(X + 192, after, y, " %d \n", Cell(OOB_UNIT_HEAT_ROUNDS, entry));
        } else {
            PrintTextAt(gTextX, y, "\n");
        }
    }
}

// The ammunition heads: in the block's own font spaced as its value columns fall; in a smaller
// font each head over its column.
void PrintHeads(int X, int y, bool encyclopaedia, const BlockRows& r) {
    if (r.small == FontOr(gZkFont6)) {
        PrintTextAt(encyclopaedia ? X + 10 : X + 8, y, "                    HE   AP  SABOT HEAT\n\n");
        return;
    }
    static constexpr struct {
        int dx;
        const char* head;
    } kHeads[] = {{105, " HE"}, {130, " AP"}, {162, " SABOT"}, {192, " HEAT"}};
    int after = X;
    for (const auto& h : kHeads)
        after = PrintRun(X + h.dx, after, y, "%s", h.head);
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
    const BlockRows r = RowsOf(Y, encyclopaedia);
    const uint8_t* keptFont = gFont;
    const char* name = reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry));
    const int headX = encyclopaedia ? X + 10 : X + 2;
    SelectFont(FontOr(gZkFont1));
    gTextColour = 118;
    PrintTextAt(headX, r.nameY, "%.15s     \n", name);
    SelectFont(FontOr(gTextFont));
    gTextColour = 14;
    PrintTextAt(headX, r.classY, "%s     \n", ClassName(unitClass));
    SelectFont(r.small);
    // The heading, each word once in the colour it shows in: AMMO where the spaced heading puts it.
    PrintTextAt(headX, r.headingY, "WEAPONS\n\n");
    PrintRun(headX + TextWidth("WEAPONS                   "), AfterRun(headX, "WEAPONS"), r.headingY,
             "AMMO\n\n");
    gTextColour = encyclopaedia ? (headerFlag == 0 ? 13 : 10) : 241;
    PrintHeads(X, r.headsY, encyclopaedia, r);
    gTextColour = 10;
    PrintWeaponLines(X, r, entry, unitClass);

    const int speed = Cell(OOB_UNIT_SPEED, entry), water = Cell(OOB_UNIT_WATER_SPEED, entry);
    int y = r.speedY;
    if (water == 0) {
        PrintValueLine(X, y, "Speed", " %3d\n", speed, 10);
    } else {
        // "Speed : Amphibious" and "land: water", each part after the one before.
        PrintTextAt(X + 10, y, "Speed");
        int after = PrintRun(X + 10, AfterRun(X + 10, "Speed"), y, "      : Amphibious");
        after = PrintRun(X + 120, after, y, "  %d:  ", speed);
        PrintRun(X + 120 + TextWidth("     ") - TextWidth(" "), after, y, " %d\n", water);
    }
    y += r.pitch;
    PrintValueLine(X, y, "Carry capacity", " %3d \n", Cell(OOB_UNIT_CARRY_CAPACITY, entry), 10);
    y += r.pitch;
    PrintValueLine(X, y, "Men ", " %3d \n", Cell(OOB_UNIT_MEN, entry), 10);
    y += r.pitch;
    const int fireControl = Cell(OOB_UNIT_FIRE_CONTROL, entry);
    if (fireControl < 100)
        PrintValueLine(X, y, "Fire Control ", " %3d \n", fireControl, 10);
    else
        PrintValueLine(X, y, "AA Radar F/C", " %3d \n", fireControl, 14);
    y += r.pitch;
    PrintValueLine(X, y, "Size ", " %3d \n", Cell(OOB_UNIT_SIZE, entry), 10);
    y += r.pitch;
    const int afterVision = PrintVision(X, y, Cell(OOB_UNIT_VISION, entry), X + 120);
    if (encyclopaedia)
        PrintTextAt(gTextX, y, "\n");
    else
        PrintEw(X, y, afterVision, entry, unitClass);

    const int fileCost = Word(OOB_UNIT_COST, entry);
    int cost = fileCost;
    if (side >= 0)
        cost = encyclopaedia ? ComputeUnitCost(static_cast<int16_t>(fileCost), side, 0, 0)
                             : ComputeUnitCost(static_cast<int16_t>(fileCost), side, gTemplateMoraleMod,
                                               gTemplateExpMod);
    PrintValueLine(X, r.costY, "Cost ", " %3d \n\n", cost, 10);
    if (encyclopaedia) PrintAvailability(X, r.after, entry);

    const int mobility = gClassMobility[unitClass];
    if (r.panel && (mobility > 0 || unitClass == 0)) {
        gTextColour = 14;
        y = r.after;
        const bool helicopter = IsHelicopterClass(unitClass);
        if (encyclopaedia) {
            // The air panel's figures, 87 below its top, stay below the availability line; the panel
            // stands two pixels left of the value column, so its pictures keep clear of the values.
            const int below = y + FontCharHeight(r.small) + 1 - 87;
            if (IsTypeDataAircraftClass(unitClass))
                DrawAirTypeArmourPanel(X + 38, std::max(180, below), entry);
            else if (helicopter)
                DrawAirTypeArmourPanel(X + 38, std::max(225, below), entry);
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
    gTextY = static_cast<int16_t>(r.after);
    SelectFont(keptFont);
}

int UnitTypeDataHeight(int entry) {
    if (entry < 0 || entry >= OOB_ENTRIES) return 0;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);
    if (unitClass != 62 && unitClass != 253 && IsTypeDataAircraftClass(unitClass)) {
        // The air panel's figures stand at a row of the pane, not of the block.
        const AircraftRows a = AircraftRowsOf(0);
        const int textEnd = a.visionY + FontCharHeight(a.font);
        if (gTypeDataForm == TYPE_DATA_NO_PANEL) return textEnd;
        return std::max(textEnd, kAircraftPanelY + 87 + FontCharHeight(a.font) - gTypeDataY);
    }
    const BlockRows r = RowsOf(0, false);
    const int line = FontCharHeight(r.small);
    const int textEnd = r.costY + line;
    const int mobility = gClassMobility[unitClass];
    if (!r.panel || unitClass == 62 || unitClass == 253 || (mobility <= 0 && unitClass != 0)) return textEnd;
    // The armour panel: a helicopter's figures 87 below its top 60 above the text's end, a ground
    // type's lowest face 39 below its top 5 under the text.
    return IsHelicopterClass(unitClass) ? r.after + 27 + line : r.after + 5 + 39 + line;
}

void DrawAircraftTypeData(int entry) {
    if (entry < 0 || entry >= OOB_ENTRIES) return;
    const int X = gTypeDataX, Y = gTypeDataY;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);
    const uint8_t* keptFont = gFont;
    const AircraftRows r = AircraftRowsOf(Y);
    SelectFont(r.font);
    gTextColour = 118;
    PrintTextAt(X + 10, r.nameY, "%.15s     \n",
                reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry)));
    gTextColour = 14;
    PrintTextAt(X + 10, r.classY, "%s     \n", ClassName(unitClass));
    gTextColour = 10;
    PrintTextAt(X + 10, r.weaponsY, "WEAPONS\n\n");
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        const int y = r.weaponY + slot * r.pitch;
        if (w == 0) {
            PrintTextAt(X + 20, y, "  -                  \n");
            continue;
        }
        const int he = Rounds(entry, slot, 0), ap = Rounds(entry, slot, 1);
        int after = PrintWeaponName(X, y, w, X + 130);
        after = PrintRun(X + 130, after, y, "x %d ", ap != 0 ? ap : he);
        if (ap != 0)
            PrintRun(X + 164, after, y, "ammo %d \n", he);
        else
            PrintTextAt(gTextX, y, "\n");
    }
    int y = r.speedY;
    PrintValueLine(X, y, "Speed ", " %3d \n", Cell(OOB_UNIT_SPEED, entry), 10);
    PrintValueLine(X, y += r.pitch, "Fire Control ", " %3d \n", Cell(OOB_UNIT_FIRE_CONTROL, entry), 10);
    PrintValueLine(X, y += r.pitch, "Size ", " %3d \n", Cell(OOB_UNIT_SIZE, entry), 10);
    PrintValueLine(X, y += r.pitch, "Cost ", " %3d \n", Word(OOB_UNIT_COST, entry), 10);
    PrintValueLine(X, y += r.pitch, "Carry capacity", " %3d \n", Cell(OOB_UNIT_CARRY_CAPACITY, entry), 10);
    y += r.pitch;
    const int after = PrintVision(X, y, Cell(OOB_UNIT_VISION, entry), X + 120);
    PrintRun(X + 150, after, y, "EW%3d\n", Cell(OOB_UNIT_EW, entry));
    if (gTypeDataForm != TYPE_DATA_NO_PANEL) {
        gTextColour = 14;
        DrawAirTypeArmourPanel(X + 20, kAircraftPanelY, entry);
    }
    gTextColour = 10;
    SelectFont(keptFont);
}
