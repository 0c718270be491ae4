// The unit-type data card. Everything is read from the loaded order-of-battle file; the card is
// printed in fixed-pitch text so that its columns line up under their heads.
#include "orders/unittypecard.h"

#include <cstdio>

#include "data/oob.h"
#include "data/units.h"
#include "ui/clicksound.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/unitcard.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Prints the data card from top to bottom through one shared text cursor: each helper starts at
// gTextY and ends its rows with newlines, so the order of the calls in DrawUnitTypeCard is the
// layout. The helpers read gOobFile by entry without a range check, which DrawUnitTypeCard makes
// before calling them. They also share gTextColour and the fixed-pitch settings, and hand colour
// 10 on to the next block. ShowUnitTypeCard draws the card once, then waits for a key or a click.
constexpr int kLabelX = 50, kValueX = 180, kCardCell = 7, kTextBoxTop = 250;

// Mind the argument order: Cell and Word take the field and then the entry, SlotWeapon and Rounds
// the entry and then the slot. The last argument of Rounds is 0 for HE and 1 for AP.
constexpr auto Cell = OobEntryByte;
constexpr auto Word = OobEntryWord;
constexpr auto SlotWeapon = OobSlotWeapon;
constexpr auto WeaponName = OobWeaponName;
constexpr auto Rounds = OobSlotRounds;

// A font that is not loaded falls back to the one selected at the time of the call.
const uint8_t* FontOr(const uint8_t* font) {
    return font != nullptr ? font : gFont;
}

void SetColour(int colour) {
    gTextColour = static_cast<uint8_t>(colour);
}

// A label at x 50 and a value at x 180 on the line at the text cursor, in the colour.
void PrintRow(const char* label, const char* format, int value, int colour = 10) {
    SetColour(colour);
    // The row is read once so that label and value share it. The format must take exactly one int
    // and carry the newlines that move the cursor on. The colour afterwards is 10, not the one set
    // before the call.
    const int y = gTextY;
    PrintTextAt(kLabelX, y, "%s", label);
    PrintTextAt(kValueX, y, format, value);
    SetColour(10);
}

void NewLine() {
    PrintTextAt(kLabelX, gTextY, "\n");
}

// The same six codes as IsAircraftLoadClass of the unit-type data block; IsTypeDataAircraftClass
// adds 47, 50, 60 and 61. Here they choose the ammunition heads and drop the lift and load rows.
bool IsAttackAircraftClass(int c) {
    return c == 44 || c == 62 || c == 214 || c == 215 || c == 223 || c == 253;
}

void PrintWeaponTable(int entry) {
    SetColour(10);
    int y = gTextY;
    PrintTextAt(kLabelX, y, "Weapon\n");
    SetColour(14);
    // The heads are spaced for 7-pixel cells: HEAT is at character 26, so at x 180 + 26 * 7 = 362,
    // just left of its values at 368. A change of cell width moves the heads but not the values.
    PrintTextAt(180, y, " ACC      KILL    PEN     HEAT    APCR    RANGE   WARHEAD \n");
    SetColour(10);
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        y = gTextY;
        // Weapon 0 marks an empty slot. It still takes a row, so the table is four rows high for
        // every type.
        if (w == 0) {
            PrintTextAt(kLabelX, y, "  -  \n");
            continue;
        }
        const int hePen = gOobFile[OobWeaponPenAt(w, 0)], apPen = gOobFile[OobWeaponPenAt(w, 1)];
        // Fifteen characters of 7 pixels end at x 155, clear of the accuracy column at 184.
        PrintTextAt(kLabelX, y, "%.15s ", WeaponName(w));
        PrintTextAt(184, y, "%3d ", gOobFile[OOB_WPN_ACCURACY + w]);
        // Paired figures are HE:AP, index 0 before index 1, here and in the penetration column.
        PrintTextAt(240, y, "%3d:%-3d ", gOobFile[OobWeaponKillAt(w, 0)], gOobFile[OobWeaponKillAt(w, 1)]);
        if (apPen > 221) // fires as HEAT: the AP column shows 0
            PrintTextAt(292, y, "%3d:0 ", hePen);
        else
            PrintTextAt(292, y, "%3d:%-3d ", hePen, apPen);
        PrintTextAt(368, y, "%2d ", gOobFile[OOB_WPN_HEAT_PEN + w]);
        PrintTextAt(428, y, "%2d ", gOobFile[OOB_WPN_SABOT_PEN + w]);
        PrintTextAt(468, y, "%3d:%-3d ", gOobFile[OOB_WPN_MAX_RANGE + w], gOobFile[OOB_WPN_MIN_RANGE + w]);
        PrintTextAt(540, y, "%3d ", gOobFile[OOB_WPN_WARHEAD + w]);
        // None of the cells above carries a newline, so they stay on row y; this one ends the row
        // after the last cell.
        PrintTextAt(gTextX, y, "\n");
    }
}

void PrintAmmoTable(int entry, int unitClass) {
    NewLine();
    PrintTextAt(kLabelX, gTextY, "Ammo loadout:\n\n");
    SetColour(14);
    if (IsAttackAircraftClass(unitClass))
        PrintTextAt(kLabelX, gTextY, "Weapon            HE  #Guns\n");
    else
        PrintTextAt(kLabelX, gTextY, "Weapon            HE   AP  SABOT HEAT   NOTES\n");
    SetColour(10);
    for (int slot = 0; slot < 4; ++slot) {
        const int w = SlotWeapon(entry, slot);
        const int y = gTextY;
        if (w == 0) {
            PrintTextAt(kLabelX, y, "  -  \n");
            continue;
        }
        char line[128];
        // Sabot and HEAT rounds are stored once for the entry, not for each slot, so only the
        // first slot can show them. Class 44 uses the two-number form there too.
        const bool fourNumbers = slot == 0 && unitClass != 44;
        if (fourNumbers)
            std::snprintf(line, sizeof line, "%-15.15s  %3d  %3d  %3d   %3d ", WeaponName(w),
                          Rounds(entry, 0, 0), Rounds(entry, 0, 1), Cell(OOB_UNIT_SABOT_ROUNDS, entry),
                          Cell(OOB_UNIT_HEAT_ROUNDS, entry));
        else
            std::snprintf(line, sizeof line, "%-15.15s  %3d  %3d", WeaponName(w), Rounds(entry, slot, 0),
                          Rounds(entry, slot, 1));
        const char* note = AmmoNoteOfWeaponClass(gOobFile[OOB_WPN_CLASS + w]);
        // The padding brings both forms to the NOTES head at character 40: the long line is 37
        // characters plus 3 blanks, the short one 25 plus 15. A change to either format needs its
        // padding changed with it.
        if (note != nullptr)
            PrintTextAt(kLabelX, y, "%s%s%s\n", line, fourNumbers ? "   " : "               ", note);
        else
            PrintTextAt(kLabelX, y, "%s\n", line);
    }
}

// The reactive armour of a face as the card shows it: 'A' and value - 10 above 10 (advanced).
char EraMark(int v) {
    return v > 10 ? 'A' : ' ';
}
// With EraMark, 13 shows as "A3", while 10 has no mark and stays 10.
int EraValue(int v) {
    return v > 10 ? v - 10 : v;
}

void PrintArmour(int entry, int unitClass) {
    NewLine();
    // Fourteen values for a ground type: hull front, side and rear, then turret front, side, rear
    // and top, first for steel and then for HEAT. The top of the turret against HEAT is thus 7 + 6
    // = 13. The seven ERA values keep the same face order.
    auto armour = [entry](int j) { return static_cast<int>(gOobFile[OobUnitArmourAt(entry, j)]); };
    auto era = [entry](int f) { return static_cast<int>(gOobFile[OobUnitEraAt(entry, f)]); };
    const int mobility = gClassMobility[unitClass];
    // For an air type the first two armour values have another meaning, durability and armour, so
    // the face table is left out.
    if (mobility == MOVE_AIR) {
        PrintRow("Durability", " %2d \n", armour(0));
        PrintRow("Armour", " %2d \n\n", armour(1));
        return;
    }
    // The comparison rests on the order of the MOVE_ constants. Class 0 gets the full table
    // whatever its mobility.
    if (mobility <= MOVE_WHEELED_SOFT && unitClass != 0) return; // foot and soft wheeled types
    SetColour(14);
    PrintTextAt(224, gTextY, "F   S   R   T \n\n");
    SetColour(10);
    for (int kind = 0; kind < 2; ++kind) {
        const int base = kind * 7; // steel, then HEAT
        int y = gTextY;
        PrintTextAt(kLabelX, y, kind == 0 ? "Armour Hull (Steel)" : "Armour Hull (HEAT)");
        // Each number is right-aligned in a group of four characters: the first ends in the cell
        // at 204 + 3 * 7 = 225, under the F at 224.
        PrintTextAt(204, y, " %3d %3d %3d \n", armour(base), armour(base + 1), armour(base + 2));
        y = gTextY;
        PrintTextAt(kLabelX, y, kind == 0 ? "Armour Turret (Steel)" : "Armour Turret (HEAT)");
        PrintTextAt(204, y, " %3d %3d %3d %3d \n\n", armour(base + 3), armour(base + 4), armour(base + 5),
                    armour(base + 6));
    }
    int y = gTextY;
    PrintTextAt(kLabelX, y, "Armour Hull (ERA)");
    // The mark takes a cell of its own before the left-aligned number, so the row starts at 210 to
    // put the first digit at 210 + 2 * 7 = 224, under the F.
    PrintTextAt(210, y, " %c%-2d %c%-2d %c%-2d \n", EraMark(era(0)), EraValue(era(0)), EraMark(era(1)),
                EraValue(era(1)), EraMark(era(2)), EraValue(era(2)));
    y = gTextY;
    PrintTextAt(kLabelX, y, "Armour Turret (ERA)");
    PrintTextAt(210, y, " %c%-2d %c%-2d %c%-2d %c%-2d \n", EraMark(era(3)), EraValue(era(3)), EraMark(era(4)),
                EraValue(era(4)), EraMark(era(5)), EraValue(era(5)), EraMark(era(6)), EraValue(era(6)));
    PrintTextAt(kLabelX, gTextY, " (A=ADVANCED ERA)\n\n");
}

void PrintSpeed(int entry) {
    const int speed = Cell(OOB_UNIT_SPEED, entry), water = Cell(OOB_UNIT_WATER_SPEED, entry);
    if (water == 0) {
        PrintRow("Speed", "%3d\n", speed);
        return;
    }
    // The amphibious line: the word over the label, the water speed over the land speed's tail.
    const int y = gTextY;
    // Two strings are printed over each other to get two colours on one line, which needs blanks
    // that leave the pixels under them alone. The word starts at 50 + 8 * 7 = 106 and ends at 176,
    // before the value column. Speeds of 45 and 10 read " 45:10".
    PrintTextAt(kLabelX, y, "Speed :         ");
    SetColour(118);
    PrintTextAt(kLabelX, y, "        Amphibious");
    SetColour(10);
    PrintTextAt(kValueX, y, "%3d:  ", speed);
    SetColour(118);
    PrintTextAt(kValueX, y, "    %d\n", water);
    SetColour(10);
}

void PrintElectronicWarfare(int entry, int unitClass) {
    const int ew = Cell(OOB_UNIT_EW, entry);
    const bool observer = IsForwardObserverClass(unitClass);
    // This test has to come first: class 204 is both a plain EW class and a forward observer, and
    // shows the plain number.
    if (IsPlainEwClass(unitClass)) {
        PrintRow("EW", "%3d\n", ew);
    } else if (gClassMobility[unitClass] > MOVE_FOOT) {
        if (ew == 1 || ew == 2)
            PrintRow("CIWS Shots", "%3d\n", ew, 14); // "  1" or "  2"
        else if (ew == 3 || ew == 4)
            PrintRow("VIRSS Shots", "%3d\n", ew - 2, 14);
        else if (ew == 15) {
            if (observer) PrintRow("GPS Arty F/C", "%3d\n", ew, 14);
        } else
            PrintRow("EW", "%3d\n", ew);
    } else if (ew == 15 && observer) {
        PrintRow("GPS Arty F/C", "%3d\n", ew, 14);
    } else {
        PrintRow("EW ", "%3d\n", ew);
    }
}

void PrintSensors(int entry, int unitClass) {
    const int vision = Cell(OOB_UNIT_VISION, entry);
    // From 50 the row is in colour 13, from 40 to 49 in colour 14; PrintVision in the data block
    // splits the range at the same values.
    if (vision > 49)
        PrintRow("TI/GSR", "%3d\n", vision, 13);
    else if (vision >= 40)
        PrintRow("TI/GSR", "%3d\n", vision, 14);
    else
        PrintRow("Vision", "%3d\n", vision);
    if (gClassMobility[unitClass] > MOVE_FOOT)
        PrintRow("Stabiliser ", "%3d\n", Cell(OOB_UNIT_STABILISER, entry));
    const int fireControl = Cell(OOB_UNIT_FIRE_CONTROL, entry);
    if (fireControl > 99)
        PrintRow("AA Radar F/C", "%3d\n", fireControl, 14);
    else
        PrintRow("Fire Control ", "%3d\n", fireControl);
    const int finder = Cell(OOB_UNIT_RANGE_FINDER, entry);
    // A finder of 20 or more counts as a laser; the observer's wording must be tested before the
    // general one.
    if (IsForwardObserverClass(unitClass) && finder >= 20)
        PrintRow("Artillery Laser R/F", "%3d\n", finder, 14);
    else if (finder < 20)
        PrintRow("Range Finder", "%3d\n", finder);
    else
        PrintRow("Laser Range Finder", "%3d\n", finder, 14);
}

} // namespace

// The result is a string literal, so the caller does not free it. Codes not listed, such as 18,
// give null, and PrintAmmoTable then prints the line without a note.
const char* AmmoNoteOfWeaponClass(int weaponClass) {
    switch (weaponClass) {
    case 4:
        return "AAA";
    case 12:
        return "SAM";
    case 13:
        return "ATGM";
    case 14:
        return "BOMBLETS";
    case 15:
        return "MINELETS";
    case 16:
        return "ARM";
    case 17:
        return "PGM";
    case 19:
        return "AUTOCANNON";
    case 20:
        return "TA-ATGM";
    case 21:
        return "DC-ATGM";
    case 22:
        return "DC-HEAT";
    case 23:
        return "TA-HEAT";
    case 24:
        return "MBT-LAW";
    case 25:
        return "EXPLOSIVES";
    case 26:
        return "HESH";
    case 27:
        return "NLOS";
    default:
        return nullptr;
    }
}

void DrawUnitTypeCard(int entry, int nation) {
    // The offsets are added to the picture and the descriptive text only; the PrintTextAt
    // positions are used as they stand.
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    gMapInfoOn = 0;
    gFixedPitch = 1;
    DrawScreenShape("BIGLCD9.SHP");
    // Leaving here, before the font and the pane are changed, means that there is nothing to
    // restore.
    if (entry < 0 || entry >= OOB_ENTRIES) return;
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    const uint8_t* keptFont = gFont;
    const int unitClass = Cell(OOB_UNIT_CLASS, entry);

    // The body is the small list font in cells of 7 pixels: the columns of the card are laid out
    // for that pitch, and its 45 lines fit between the title and the exit line only at 8 pixels
    // a line. The title keeps the title font's own cells.
    SelectFont(FontOr(gZkFont1));
    SetColour(118);
    PrintTextAt(kLabelX, 50, "%.15s \n", reinterpret_cast<const char*>(gOobFile + OobUnitNameAt(entry)));
    // Kept because the exit line at y 445 is printed next and moves the cursor; the body would
    // otherwise start below it.
    const int bodyY = gTextY;
    SelectFont(FontOr(gFontFile1));
    gFixedPitchCell = kCardCell;
    SetColour(243);
    PrintTextAt(35, 445, "(Click on this screen or press any key to exit)\n");
    SetColour(14);
    PrintTextAt(kLabelX, bodyY, "%s\n\n", ClassName(unitClass));
    PrintWeaponTable(entry);
    PrintAmmoTable(entry, unitClass);
    PrintArmour(entry, unitClass);

    const int smoke = Cell(OOB_UNIT_SMOKE_DISCHARGERS, entry);
    if (smoke != 0) PrintTextAt(kLabelX, gTextY, "Smoke Discharger shots %d \n\n", smoke);
    // The armour block and the smoke line are the only lines that reach right of x 220: the
    // descriptive text starts below them when they run into its box.
    const int textTop = gTextY > kTextBoxTop ? gTextY : kTextBoxTop;
    // An air type has shown its durability in the armour block instead. From here the rows run
    // beside the text box: even a five-digit cost ends at 180 + 5 * 7 = 215, left of the box at
    // 220.
    if (gClassMobility[unitClass] != MOVE_AIR)
        PrintRow("Survivability ", "%3d\n\n", Cell(OOB_UNIT_SURVIVABILITY, entry));
    PrintSpeed(entry);
    PrintRow("Men ", "%3d\n\n", Cell(OOB_UNIT_MEN, entry));
    PrintRow("Rate of Fire ", "%3d\n", Cell(OOB_UNIT_RATE_OF_FIRE, entry));
    PrintElectronicWarfare(entry, unitClass);
    PrintSensors(entry, unitClass);
    if (!IsAttackAircraftClass(unitClass)) {
        PrintRow("Lift Capacity ", "%3d\n", Cell(OOB_UNIT_CARRY_CAPACITY, entry));
        PrintRow("Load Cost ", "%3d\n", Cell(OOB_UNIT_CARRY_COST, entry));
    }
    PrintRow("Size ", "%3d\n", Cell(OOB_UNIT_SIZE, entry));
    PrintRow("Cost (at exp=70)", "%3d\n", Word(OOB_UNIT_COST, entry));
    NewLine();

    SetColour(13);
    const int picture = Word(OOB_UNIT_PICTURE, entry);
    if (picture > 0) DrawPicture(picture, 430 + dx, 140 + dy);
    // Nation and entry are padded to three digits each, so nation 7 and entry 42 read
    // et007042.txt. A nation outside 0..99 gets the card without descriptive text.
    if (nation >= 0 && nation <= 99) {
        char path[64];
        std::snprintf(path, sizeof path, "game data/text/et%.3d%.3d.txt", nation, entry);
        // The wrap measures proportional glyphs, so the descriptive text is drawn proportional
        // too (in fixed-pitch cells its lines would run past the box), in the normal font.
        gFixedPitch = 0;
        SelectFont(FontOr(gTextFont));
        ShowTextFilePage(path, static_cast<int16_t>(220 + dx), static_cast<int16_t>(textTop + dy),
                         static_cast<int16_t>(590 + dx), static_cast<int16_t>(450 + dy), 0, 0);
        gFixedPitch = 1;
    }
    gCurrentPane = PANE_SCREEN;
    // Ends the 7-pixel cells set for the body, while gFixedPitch stays on for the caller. The font
    // goes back to the caller's, but the current pane is left at PANE_SCREEN.
    gFixedPitchCell = 0;
    SetColour(10);
    SelectFont(keptFont);
    RefreshScreen();
}

void ShowUnitTypeCard(int entry, int nation) {
    // Drops the click that opened the card, which could otherwise close it at once. A pending key
    // is not dropped: if gKey is above 0 on entry, the wait ends before its first pass.
    ClearClicks();
    gClickPending = 0;
    StopPaletteCycling();
    DrawUnitTypeCard(entry, nation);
    while (gKey <= 0 && !gLeftButton && !gRightButton) {
        PumpMessages();
        SleepMs(50);
        PresentFrame();
    }
    // The closing click is used up here so that it does not also act on the screen the caller
    // returns to.
    ClearClicks();
    gClickPending = 0;
    PlayClickSound();
    // Undoes what DrawUnitTypeCard leaves switched: the map information is off and the text fixed
    // pitch until this point.
    gMapInfoOn = 1;
    gFixedPitch = 0;
    ClearActiveMenus();
}
