// EDIT UNIT DATA and EDIT LEADER DATA. Every prompt shows the field's value for editing; a typed
// number is clamped to what the field can hold (so 300 in a byte gives 255, not a wrapped 44),
// and Esc leaves the field as it was.
#include "frontend/uniteditor.h"

#include <cstdio>
#include <cstring>

#include "data/emblems.h"
#include "ui/fullscreen.h"
#include "view/mapdraw.h"
#include "ui/recordscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "data/figurestyles.h"
#include "frontend/noticepane.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Runs two editing screens, one for a unit record and one for a leader record, both built on the
// shared menu gMenu. A loop takes a button id from RunScreenFrame and passes it to ActOnUnit or
// ActOnLeader, which prompts on the help line and writes straight into gUnit or gLeader; the draw
// function then rebuilds the card and menu from the changed record. The ids declared here tie the
// buttons added while drawing to the branches that act on them. Choosing a weapon needs the
// nation's order of battle loaded first, because the list is read from gOobFile. The functions
// after the namespace filter and draw that list and copy values between units.
enum : int {
    ID_NAME = 2,
    ID_WEAPON = 3, // 3..6
    ID_SPEED = 7,
    ID_SIZE = 8,
    ID_RADIO = 9,
    ID_MEN = 10,
    ID_ARMOUR = 11, // 11..17: front hull .. top
    ID_EXPERIENCE = 18,
    ID_MORALE = 19,
    ID_COST = 20,
    ID_UNIT_LEADER = 21,
    ID_FORMATION_LEADER = 22,
    ID_FIRE_CONTROL = 23,
    ID_EXIT = 24,
    ID_MISC = 27,
    ID_CLONE = 30,
    // The leader menu's own items use the literals 2 to 7, which overlap the unit ids above; that
    // works because ActOnLeader and ActOnUnit each decode their own screen's ids.
    ID_LEADER_EXIT = 25,
    // The KIND values are not button ids: they index the second dimension of a unit's armour and
    // ammo arrays.
    KIND_HE = 0,
    KIND_AP = 1,
    KIND_SABOT = 2,
    KIND_HEAT = 3,
    ARMOUR_LOCATIONS = 9,
    NAME_CHARS = 15,
};

// Checks the slot range but not whether the slot is in use, so callers that need a live unit test
// inUse as well. Leader indexes are checked with it too, since a leader record has the number of a
// unit slot.
bool IsUnit(int u) {
    return u >= 0 && u < MAX_UNITS;
}

// A byte-sized field edited on the help line; Esc keeps it.
void EditByteField(const char* prompt, uint8_t& field, int top = 255) {
    long v = field;
    // The field is written only after an accepted answer. The cast loses nothing as long as top
    // stays at or below 255.
    if (EditNumberInRange(PANE_HELP_LINE, prompt, field, 0, top, &v)) field = static_cast<uint8_t>(v);
}

// Shows and reads the signed field as 0..65535 and stores the same 16 bits back. Typing 40000
// stores -25536, which the next prompt shows as 40000 again.
void EditWordField(const char* prompt, int16_t& field) {
    long v = field;
    if (EditNumberInRange(PANE_HELP_LINE, prompt, static_cast<uint16_t>(field), 0, 65535, &v))
        field = static_cast<int16_t>(static_cast<uint16_t>(v));
}

// The field's type picks the overload, so EditMisc can pass signed and unsigned words alike.
void EditWordField(const char* prompt, uint16_t& field) {
    long v = field;
    if (EditNumberInRange(PANE_HELP_LINE, prompt, field, 0, 65535, &v)) field = static_cast<uint16_t>(v);
}

// One armour group: the steel of its locations (into SABOT, HE and AP), their HEAT, their ERA.
struct ArmourGroupRec {
    const char* label;
    const char* tooltip;
    // The three prompts are asked in this order: steel, HEAT, ERA.
    const char* steelPrompt;
    const char* heatPrompt;
    const char* eraPrompt;
    int8_t location[2]; // the second -1 for a group of one location
};

// clang-format off
constexpr ArmourGroupRec kArmourGroups[7] = {
    {" Armour - Front Hull\n", "Change the Front Hull Armour\n", "Armour - Front Hull : ", "Armour - Front Hull (HEAT) :\t", "ERA blocks - Hull Front:", {0, -1}},
    {" Armour - Side Hull\n", "Change the Side Hull Armour\n", "Armour - Side Hull : ", "Armour - Side Hull (HEAT) : ", "ERA blocks - Hull Side:", {1, 2}},
    {" Armour - Rear Hull\n", "Change the Rear Hull Armour\n", "Armour - Rear Hull : ", "Armour - Rear Hull (HEAT) : ", "ERA blocks - Hull Rear:", {3, -1}},
    {" Armour - Front Turret\n", "Change the Front Turret Armour\n", "Armour - Front Turret : ", "Armour - Front Turret (HEAT) :\t", "ERA blocks - Turret Front:", {4, -1}},
    {" Armour - Side Turret\n", "Change the Side Turret Armour\n", "Armour - Side Turret : ", "Armour - Side Turret (HEAT) : ", "ERA blocks - Turret Side:", {5, 6}},
    {" Armour - Rear Turret\n", "Change the Rear Turret Armour\n", "Armour - Rear Turret : ", "Armour - Rear Turret (HEAT) : ", "ERA blocks - Turret Rear:", {7, -1}},
    {" Armour - Top\n\n", "Change the Top Armour\n", "Armour - Top : ", "Armour - Top (HEAT) : ", "ERA blocks - Top:", {8, -1}},
};
// clang-format on

void EditArmourGroup(UnitRec& unit, const ArmourGroupRec& g) {
    // Gathers the answers in locals and then writes them to the whole group, so both locations of
    // a pair end up equal. Typing 12 as the side hull's steel puts 12 into SABOT, HE and AP of
    // locations 1 and 2.
    const int a = g.location[0], b = g.location[1];
    const int shown = b >= 0 ? b : a; // a paired group shows its second location's values
    uint8_t steel = unit.armour[a][KIND_SABOT];
    EditByteField(g.steelPrompt, steel);
    uint8_t heat = unit.armour[shown][KIND_HEAT];
    EditByteField(g.heatPrompt, heat);
    uint8_t era = unit.era[shown];
    EditByteField(g.eraPrompt, era, EDIT_ERA_MAX);
    for (int location : {a, b}) {
        // The -1 of a group with one location must be skipped before it is used as an array index.
        if (location < 0) continue;
        unit.armour[location][KIND_SABOT] = steel;
        unit.armour[location][KIND_HE] = steel;
        unit.armour[location][KIND_AP] = steel;
        unit.armour[location][KIND_HEAT] = heat;
        unit.era[location] = era;
    }
}

void EditName(UnitRec& unit) {
    // Sized for the longest text the prompt can return, which may exceed a unit name; the cut to
    // 15 characters comes when the name is stored.
    char buffer[PROMPT_MAX_TEXT + 2] = {};
    std::snprintf(buffer, sizeof buffer, "%.15s", unit.name);
    gCurrentPane = PANE_HELP_LINE;
    ClearPane(PaneAt(PANE_HELP_LINE), 12);
    // A false return leaves the old name untouched, as nothing has been written to the record yet.
    if (!PromptText(PANE_HELP_LINE, buffer, "New Name : ", 0, 120, 3, 3)) return;
    // Clearing the whole field first leaves no tail of a longer old name in the bytes that
    // CopyHardwareToType later copies.
    std::memset(unit.name, 0, sizeof unit.name);
    std::snprintf(unit.name, sizeof unit.name, "%.15s", buffer);
}

// The weapon prompt of slot k, with the list shown before each try.
void EditWeapon(int u, int k) {
    UnitRec& unit = gUnit[u];
    // A side above 1 takes the nation of side 0, which keeps the index within the two sides'
    // entries.
    const int nation = gScenario.nation[unit.side > 1 ? 0 : unit.side];
    // Must come before ShowWeaponList, which reads the weapons straight from the loaded file.
    LoadOobFile(nation);
    int listStart = 1;
    char prompt[40];
    std::snprintf(prompt, sizeof prompt, "Weapon %d ID : ", k + 1);
    for (;;) {
        ShowWeaponList(unit.unitClass, listStart);
        const int n = PromptNumber(PANE_HELP_LINE, prompt);
        // Tested before the number ranges so that Esc is not taken for a typed answer.
        if (n == PROMPT_ABORTED) return; // Esc keeps the slot
        // Answers -1 to -3 turn the list instead of choosing a weapon: -2 sets listStart to 2, and
        // the next pass shows the weapons from 100 on.
        if (n >= -3 && n <= -1) {
            listStart = -n;
            continue;
        }
        // Reached by 0 and by anything below -3: the slot is emptied, while its ammunition counts
        // stay as they were.
        if (n <= 0) {
            unit.weapon[k] = -1;
            unit.weaponActive[k] = 0;
            return;
        }
        if (n > EDIT_WEAPON_LAST) continue; // beyond the weapon table: refused
        // Two numbers are kept for a weapon: the slot returned here, which indexes gWeapon, and n,
        // its number in the nation's file. A refused number asks again and has changed nothing in
        // the unit.
        const int slot = LoadOobWeapon(nation, n);
        if (slot < 0) continue; // no such weapon in the nation's file
        unit.weapon[k] = static_cast<int16_t>(slot);
        unit.weaponOob[k] = static_cast<uint8_t>(nation);
        // EDIT_WEAPON_LAST is 249, so n fits in a byte.
        unit.weaponOobIndex[k] = static_cast<uint8_t>(n);
        unit.weaponActive[k] = 1;
        char ammo[40];
        std::snprintf(ammo, sizeof ammo, "Weapon %d HE Ammo : ", k + 1);
        // The new weapon is already in place by now, so Esc at an ammunition prompt keeps the old
        // count but does not undo the weapon.
        EditByteField(ammo, unit.ammo[k][KIND_HE]);
        std::snprintf(ammo, sizeof ammo, "Weapon %d AP Ammo : ", k + 1);
        EditByteField(ammo, unit.ammo[k][KIND_AP]);
        // Smoke, sabot and HEAT rounds are asked for with the first weapon alone; the card
        // likewise shows sabot and HEAT from slot 0.
        if (k == 0) {
            EditByteField("Smoke Ammo : ", unit.smokeAmmo);
            EditByteField("Smoke Discharger Shots:", unit.smokeDischargers);
            EditByteField("Sabot Ammo : ", unit.ammo[0][KIND_SABOT]);
            EditByteField("HEAT Ammo : ", unit.ammo[0][KIND_HEAT]);
        }
        unit.edited = 1;
        return;
    }
}

// The prompts follow one another whatever the answers: Esc keeps one field and moves on to the
// next, so reaching a late field means passing all the earlier ones.
void EditMisc(UnitRec& unit) {
    EditByteField("EW Rating: ", unit.ew);
    EditByteField("Cost to Carry: ", unit.carryCost);
    EditByteField("Carry Capacity: ", unit.carryCapacity);
    // The answer replaces the unit's damage and is not added to it. The field is wider than a
    // byte, which is why EditByteField is not used.
    long damage = unit.damage;
    if (EditNumberInRange(PANE_HELP_LINE, "Damage Unit this amount: ", unit.damage & 0xFF, 0, 255, &damage))
        unit.damage = static_cast<uint16_t>(damage);
    EditByteField("0=Passengers are riders, else APC: ", unit.isApc);
    EditByteField("Survivability: ", unit.survivability);
    EditWordField("Unit Normal Icon : ", unit.iconNormal);
    EditWordField("Unit Winter Icon : ", unit.iconWinter);
    EditWordField("Unit Desert Icon : ", unit.iconDesert);
    EditWordField("Unit Picture : ", unit.picture);
    if (unit.radio != 0) unit.radio = 1;
}

// Prints the card's lines from x 75 with their values at x 170.
struct CardWriter {
    // The top of the current line; Next moves it down, and DrawUnitCard also reads it to place
    // extra columns on the same line.
    int y;
    int step;
    // The colour stays set after the label, so a Value or PrintTextAt that follows is drawn in it
    // too.
    void Label(int colour, const char* text) const {
        gTextColour = static_cast<uint8_t>(colour);
        PrintTextAt(75, y, "%s", text);
    }
    void Value(int value) const { PrintTextAt(170, y, "%3d", value); }
    // Next(2) leaves one blank line: with a step of 8, y moves by 16.
    void Next(int lines = 1) { y += step * lines; }
    void Line(int colour, const char* label, int value) {
        Label(colour, label);
        Value(value);
        Next();
    }
};

void DrawUnitCard(int u) {
    const UnitRec& unit = gUnit[u];
    int dx = 0, dy = 0;
    // dx and dy move the help line and the unit's picture along with the standard regions. The
    // help line set here is the pane the edit prompts use.
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    AssignSideFigureStyles();
    SetUnitIcon(u);
    DrawScreenShape("BIGLCD10.SHP");
    SelectShapeFile("BATTLE.SHP");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    // The previous font is kept and selected again once the text is done.
    const uint8_t* keptFont = SelectFont(gFontFile1);
    gFixedPitch = 0; // the armour columns fit the card's panel only in proportional text
    // Measured after SelectFont, because the line step has to fit the small font and not the one
    // before it.
    const int step = FontCharHeight(gFont) + 1;
    gTextColour = 14;
    PrintTextAt(73, 145, "%s%d> %.15s ", GetFormationLetters(unit.formation), unit.formPos, unit.name);
    CardWriter card{145 + step, step};
    card.Label(10, "Weapon");
    card.Next(2);
    for (int k = 0; k < 4; ++k) {
        const int w = unit.weapon[k];
        // An emptied slot holds -1. This test also keeps an index outside the table away from
        // gWeapon below.
        if (w <= 0 || w >= MAX_WEAPONS || unit.weaponActive[k] == 0) {
            card.Label(10, "  -  ");
        } else {
            PrintTextAt(75, card.y, "%.15s ", gWeapon[w].name);
            PrintTextAt(200, card.y, "he %d", unit.ammo[k][KIND_HE]);
            PrintTextAt(260, card.y, "ap %d", unit.ammo[k][KIND_AP]);
        }
        card.Next();
    }
    card.Next();
    card.Label(118, "Smoke Ammo");
    card.Value(unit.smokeAmmo);
    PrintTextAt(200, card.y, "SD ");
    PrintTextAt(218, card.y, "%3d", unit.smokeDischargers);
    card.Next();
    card.Line(118, "Sabot Ammo", unit.ammo[0][KIND_SABOT]);
    card.Line(118, "HEAT Ammo", unit.ammo[0][KIND_HEAT]);
    card.Next();
    // The first number is the AP value, which stands for all steel because EditArmourGroup gives
    // SABOT, HE and AP the same number; the bracket holds HEAT. Locations 2 and 6 are left out as
    // the second halves of the side pairs, and the top, location 8, ends the turret line.
    const auto& a = unit.armour;
    card.Label(242, "Armour Hull   ");
    PrintTextAt(170, card.y, "%2d[%d] %2d[%d] %2d[%d]", a[0][KIND_AP], a[0][KIND_HEAT], a[1][KIND_AP],
                a[1][KIND_HEAT], a[3][KIND_AP], a[3][KIND_HEAT]);
    card.Next();
    card.Label(242, "Armour Turret ");
    PrintTextAt(170, card.y, "%2d[%d] %2d[%d] %2d[%d] %d[%d]", a[4][KIND_AP], a[4][KIND_HEAT], a[5][KIND_AP],
                a[5][KIND_HEAT], a[7][KIND_AP], a[7][KIND_HEAT], a[8][KIND_AP], a[8][KIND_HEAT]);
    card.Next();
    card.Line(242, "Speed", unit.speed);
    card.Line(242, "Men ", unit.men);
    card.Line(242, "Radio ", unit.radio);
    card.Next();
    card.Line(15, "Fire Control ", unit.fireControl);
    card.Next();
    card.Line(67, "Exp ", unit.experience);
    card.Line(67, "Morale ", unit.morale);
    card.Line(67, "Size ", unit.size);
    card.Line(67, "Cost ", unit.cost);
    card.Label(67, "Class ");
    PrintTextAt(170, card.y, "%s", ClassName(unit.unitClass));
    SelectFont(keptFont);
    // Set to 1 and not to a kept value, since the editor screens run in fixed pitch.
    gFixedPitch = 1;
    DrawPicture(unit.picture, 115 + dx, 55 + dy);
}

// The label and tooltip go through "%s", so a percent sign in them is printed and not read as a
// format.
void AddMenuItem(int id, const char* label, const char* tooltip) {
    AddTextButton(id, &gMenu, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

void AddCardButton(int id, int x, const char* label, const char* tooltip) {
    AddButton(&gMenu, id, x, 395, gCurrentShape, 8, "%s", label);
    SetButtonDrawHook(&gMenu, id, SetColourScheme4);
    SetTooltip(id, "%s", tooltip);
}

// The draw callback handed to RunScreenFrame; context points to the int with the unit slot. It
// rebuilds the menu from nothing each time, so changed values and buttons match the record.
void DrawUnitEditor(void* context) {
    const int u = *static_cast<const int*>(context);
    SetActiveMenu(&gMenu);
    ClearTooltips();
    DrawUnitCard(u);
    // Margin and font are global text state: they are changed for the menu column and put back
    // before the card buttons are added.
    const int16_t keptMargin = gLeftMargin;
    const uint8_t* keptFont = SelectFont(gFontFile1);
    gLeftMargin = 380;
    gMinButtonWidth = 200;
    gTextColour = 10;
    OpenMenu(&gMenu, 380, 40, -1, "       EDIT UNIT DATA\n");
    AddMenuItem(ID_NAME, " Name\n", "Type in New Unit Name\n");
    static const char* const kWeaponLabels[4] = {" Weapon 1\n", " Weapon 2\n", " Weapon 3\n",
                                                 " Weapon 4\n\n"};
    static const char* const kWeaponTips[4] = {"Change Weapon #1\n", "Change Weapon #2\n",
                                               "Change Weapon #3\n", "Change Weapon #4\n"};
    // The id carries the slot number, which ActOnUnit recovers by subtracting ID_WEAPON. The
    // armour items below work the same way.
    for (int k = 0; k < 4; ++k)
        AddMenuItem(ID_WEAPON + k, kWeaponLabels[k], kWeaponTips[k]);
    AddMenuItem(ID_SPEED, " Speed\n", "Change the Unit's Speed\n");
    AddMenuItem(ID_SIZE, " Size\n", "Change the Unit's Size (1-6)\n");
    AddMenuItem(ID_RADIO, " Radio\n", "Set to 1 if Unit has a Radio\n");
    AddMenuItem(ID_FIRE_CONTROL, " Fire Control\n", "Set the Fire Control Rating for the Main Gun");
    AddMenuItem(ID_MEN, " Men\n\n", "Change the Number of Men in the Unit\n");
    for (int g = 0; g < 7; ++g)
        AddMenuItem(ID_ARMOUR + g, kArmourGroups[g].label, kArmourGroups[g].tooltip);
    AddMenuItem(ID_EXPERIENCE, " Experience\n", "Change the Unit Experience\n");
    AddMenuItem(ID_MORALE, " Morale\n", "Change the Unit Morale\n");
    AddMenuItem(ID_COST, " Cost\n\n", "Change the Unit Value\n");
    AddMenuItem(ID_MISC, "Miscellaneous", "Edit Misc Data items");
    // Back to 0 before the card buttons, which would otherwise be widened to the menu's 200 and
    // overlap at their spacing of 132.
    gMinButtonWidth = 0;
    gLeftMargin = keptMargin;
    SelectFont(keptFont);
    AddCardButton(ID_UNIT_LEADER, 190, "Unit Leader", "Edit Unit Leader Data\n");
    AddCardButton(ID_FORMATION_LEADER, 322, "Formation Leader", "Edit Formation Leader Data\n");
    AddCardButton(ID_EXIT, 454, "Exit", "Exit and Return to the Map\n");
    AddCardButton(ID_CLONE, 58, "Clone", "Update all examples of this unit to these values");
    RefreshScreen();
}

void AskClone(int u) {
    // CopyHardwareToType overwrites the other units at once, so it runs only after a yes.
    if (AskOnPane(PANE_HELP_LINE, 12, 16, 1, "Update all unit hardware to these values Y/N? "))
        CopyHardwareToType(u);
}

// Acts on a command; true when the screen ends.
bool ActOnUnit(int u, int id) {
    UnitRec& unit = gUnit[u];
    // The two id ranges are decoded before the switch, which handles single ids. Id 13, for
    // example, is armour group 2, the rear hull.
    if (id >= ID_WEAPON && id < ID_WEAPON + 4) {
        EditWeapon(u, id - ID_WEAPON);
        return false;
    }
    if (id >= ID_ARMOUR && id < ID_ARMOUR + 7) {
        EditArmourGroup(unit, kArmourGroups[id - ID_ARMOUR]);
        return false;
    }
    switch (id) {
    case ID_NAME:
        EditName(unit);
        break;
    case ID_SPEED:
        EditByteField("New Speed : ", unit.speed);
        EditByteField("New Water Speed: ", unit.waterSpeed);
        break;
    case ID_SIZE:
        EditByteField("New Size : ", unit.size);
        break;
    case ID_RADIO:
        EditByteField("Radio 0=NO 1=YES : ", unit.radio);
        break;
    case ID_FIRE_CONTROL:
        EditByteField("Fire Control Rating : ", unit.fireControl);
        EditByteField("Range Finder Rating: ", unit.rangeFinder);
        EditByteField("Stabiliser Rating: ", unit.stabiliser);
        EditByteField("Rate of Fire: ", unit.rateOfFire);
        EditByteField("Vision : ", unit.vision);
        break;
    case ID_MEN:
        EditByteField("Number of Men : ", unit.men);
        break;
    case ID_EXPERIENCE:
        EditByteField("Unit Experience :", unit.experience);
        break;
    case ID_MORALE:
        EditByteField("Unit Morale : ", unit.morale);
        break;
    case ID_COST: {
        // The cost goes up to 999, more than a byte holds, so it is edited through a long.
        long cost = unit.cost;
        if (EditNumberInRange(PANE_HELP_LINE, "Unit Cost : ", unit.cost, 0, EDIT_COST_MAX, &cost))
            unit.cost = static_cast<uint16_t>(cost);
        break;
    }
    case ID_MISC:
        EditMisc(unit);
        break;
    case ID_UNIT_LEADER:
        // Without a valid leader index the button does nothing. The leader screen closes gMenu
        // when it ends, and the redraw in RunEditUnitScreen opens it again.
        if (IsUnit(unit.leader)) RunEditLeaderScreen(unit.leader);
        break;
    case ID_FORMATION_LEADER: {
        const int f = unit.formation;
        // The formation's leader is the leader of its first unit. The formation, that unit and its
        // leader index are each checked before use, and a failed check leaves the screen as it is.
        const int first = f >= 0 && f < MAX_FORMS ? gForm[f].firstUnit : -1;
        if (IsUnit(first) && IsUnit(gUnit[first].leader)) RunEditLeaderScreen(gUnit[first].leader);
        break;
    }
    case ID_CLONE:
        AskClone(u);
        break;
    case ID_EXIT:
    case ID_ESCAPE:
        return true;
    default:
        break;
    }
    return false;
}

void DrawLeaderEditor(void* context) {
    const int l = *static_cast<const int*>(context);
    const LeaderRec& leader = gLeader[l];
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    SetActiveMenu(&gMenu);
    ClearTooltips();
    DrawScreenShape("BIGLCD7.SHP");
    SelectShapeFile("BATTLE.SHP");
    gFixedPitch = 1;
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    // A nation row outside the name table falls back to row 0, and a rank outside it prints as an
    // empty string, so gRankNames is not read past its ends.
    const int row = leader.nationRow < RANK_ROWS ? leader.nationRow : 0;
    const char* rank = leader.rank < RANKS_PER_ROW ? gRankNames[row][leader.rank] : "";
    const int step = FontCharHeight(gFont) + 1;
    gTextColour = 240;
    PrintTextAt(60, 90, "%.9s %.15s", rank, leader.name);
    const struct {
        const char* label;
        int value;
    } ratings[4] = {{"Rally", leader.rally},
                    {"Infantry Command", leader.infCommand},
                    {"Artillery Command", leader.artCommand},
                    {"Armour Command", leader.armCommand}};
    gTextColour = 118;
    // The values stand at x 180 unless a label reaches there; then one column clear of the widest.
    int valueX = 180;
    for (const auto& r : ratings) {
        // With a label 130 wide and a space of 8, clear is 60 + 130 + 8 = 198, so all four values
        // move from 180 to 198 and stay in one column.
        const int clear = 60 + TextWidth(r.label) + TextWidth(" ");
        if (clear > valueX) valueX = clear;
    }
    for (int i = 0; i < 4; ++i) {
        // The ratings start two lines below the name, leaving one line free: with a step of 9 they
        // stand at y 108, 117, 126 and 135.
        const int y = 90 + step * (2 + i);
        PrintTextAt(60, y, "%s", ratings[i].label);
        PrintTextAt(valueX, y, "%3d", ratings[i].value);
    }
    const int16_t keptMargin = gLeftMargin;
    gLeftMargin = 328;
    gMinButtonWidth = 200;
    gTextColour = 10;
    OpenMenu(&gMenu, 328, 68, -1, "      EDIT LEADER DATA\n\n");
    AddMenuItem(2, " Name\n", "Type in New Leader Name\n");
    AddMenuItem(3, " Rank\n", "Change Leader's Rank\n");
    AddMenuItem(4, " Rally Rating\n", "Change Leader's Rally Rating\n");
    AddMenuItem(5, " Infantry Command Rating\n", "Change Leader's Infantry Command Rating\n");
    AddMenuItem(6, " Artillery Command Rating\n", "Change Leader's Artillery Command Rating\n");
    AddMenuItem(7, " Armour Command Rating\n", "Change Leader's Armour Command Rating\n");
    gMinButtonWidth = 0;
    gLeftMargin = keptMargin;
    AddButton(&gMenu, ID_LEADER_EXIT, 75, 395, gCurrentShape, 253, "%s", "Exit\n");
    SetTooltip(ID_LEADER_EXIT, "%s", "Exit the Leader Editor\n");
    RefreshScreen();
}

void EditLeaderName(LeaderRec& leader) {
    gCurrentPane = PANE_HELP_LINE;
    ClearPane(PaneAt(PANE_HELP_LINE), 12);
    // A space after the prompt keeps the typed name clear of its '>'.
    PrintTextAt(8, 3, "%s ", "New Name >");
    RefreshScreen();
    // Starts empty, so unlike a unit's name the old leader name is not offered for editing.
    char buffer[PROMPT_MAX_TEXT + 2] = {};
    // Esc keeps the name; Enter on an empty line empties it.
    if (!EditTextAtCursorEnded(PANE_HELP_LINE, buffer, 1, 120)) return;
    std::memset(leader.name, 0, sizeof leader.name);
    std::snprintf(leader.name, sizeof leader.name, "%.15s", buffer);
}

// A rank or rating prompt: Esc and answers outside the allowed range leave the field.
void PromptLeaderField(const char* prompt, uint8_t& field, int top, bool clamp) {
    const int n = PromptNumber(PANE_HELP_LINE, prompt);
    if (n == PROMPT_ABORTED) return;
    // With clamp set, an answer is forced into 0..top, so 300 gives 255. Without it, an answer
    // outside the range is dropped: rank 11 leaves the old rank when top is 10.
    if (clamp) {
        field = static_cast<uint8_t>(n < 0 ? 0 : (n > top ? top : n));
    } else if (n >= 0 && n <= top) {
        field = static_cast<uint8_t>(n);
    }
}

// Returns true when the screen should close; any other id, known or not, keeps it open.
bool ActOnLeader(int l, int id) {
    LeaderRec& leader = gLeader[l];
    switch (id) {
    case 2:
        EditLeaderName(leader);
        break;
    case 3:
        PromptLeaderField("Enter Rank # ", leader.rank, EDIT_RANK_MAX, false);
        break;
    case 4:
        PromptLeaderField("Enter Rally # ", leader.rally, 255, true);
        break;
    case 5:
        PromptLeaderField("Enter Infantry Command # ", leader.infCommand, 255, true);
        break;
    case 6:
        PromptLeaderField("Enter Artillery Command # ", leader.artCommand, 255, true);
        break;
    case 7:
        PromptLeaderField("Enter Armour Command # ", leader.armCommand, 255, true);
        break;
    case ID_LEADER_EXIT:
    case ID_ESCAPE:
        return true;
    default:
        break;
    }
    return false;
}

} // namespace

int WeaponListFirst(int listStart) {
    return listStart == 1 ? 1 : (listStart == 2 ? 100 : 200);
}

// Three rules in turn: class 10 weapons go to off-map artillery alone, off-map artillery gets no
// weapon class below 6, and class 15 goes to unit class 210 alone. For unit class 155, weapon
// class 4 is refused by the second rule and class 15 by the third, while class 10 passes.
bool IsWeaponListedForUnit(int weaponClass, int unitClass) {
    const bool offMapArtillery = unitClass == 10 || unitClass == 155 || unitClass == 156;
    if (weaponClass == 10 && !offMapArtillery) return false;
    if (offMapArtillery && weaponClass < 6) return false;
    if (weaponClass == 15 && unitClass != 210) return false;
    return true;
}

void ShowWeaponList(int unitClass, int listStart) {
    DrawScreenShape("BIGLCD7.SHP");
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    gTextColour = 10;
    const int first = WeaponListFirst(listStart);
    PrintTextAt(50, 40, "Showing up to 120 weapons starting at %d", first);
    PrintTextAt(50, 440, "%s", "Enter -1,-2 or -3 to change List Start, 0 for no weapon");
    const uint8_t keptPitch = gFixedPitch;
    gFixedPitch = 1;
    static constexpr int kColumnX[3] = {70, 240, 410};
    int shown = 0;
    // Shown counts the printed weapons and not the numbers tried, so skipped entries leave no
    // gaps. The limit of 120 also keeps shown / 40 within the three columns.
    for (int w = first; w <= EDIT_WEAPON_LAST && shown < EDIT_WEAPON_LIST_MAX; ++w) {
        // An entry with no warhead value is passed over, so its number does not appear in the
        // list.
        if (gOobFile[OOB_WPN_WARHEAD + w] == 0) continue;
        if (!IsWeaponListedForUnit(gOobFile[OOB_WPN_CLASS + w], unitClass)) continue;
        // Columns hold 40 lines of 8 pixels: with 85 already shown, the next goes to column 2 at x
        // 410 and row 5 at y 110.
        PrintTextAt(kColumnX[shown / 40], 70 + 8 * (shown % 40), "%3d. %.15s ", w, OobWeaponName(w));
        ++shown;
    }
    gFixedPitch = keptPitch;
    RefreshScreen();
}

void ClampEraBlocks(int u) {
    if (!IsUnit(u)) return;
    // The counts are unsigned bytes, so only the upper bound needs a test.
    for (uint8_t& e : gUnit[u].era)
        if (e > EDIT_ERA_MAX) e = EDIT_ERA_MAX;
}

// The destination comes first, as with memcpy. Both arrays are copied whole, and nothing happens
// if either index is out of range.
void CopyUnitArmour(int to, int from) {
    if (!IsUnit(to) || !IsUnit(from)) return;
    std::memcpy(gUnit[to].armour, gUnit[from].armour, sizeof gUnit[to].armour);
    std::memcpy(gUnit[to].era, gUnit[from].era, sizeof gUnit[to].era);
}

void CopyHardwareToType(int u) {
    if (!IsUnit(u) || !gUnit[u].inUse) return;
    const UnitRec& from = gUnit[u];
    for (int v = 0; v < gUnitCount && v < MAX_UNITS; ++v) {
        if (v == u) continue;
        UnitRec& to = gUnit[v];
        // The source's side and type pick the units to change. Experience, morale, damage, leader
        // and formation are not copied, so those units keep their own state.
        if (!to.inUse || to.side != from.side || to.unitType != from.unitType) continue;
        to.edited = 1;
        to.waterSpeed = from.waterSpeed;
        std::memcpy(to.ammo, from.ammo, sizeof to.ammo);
        CopyUnitArmour(v, u);
        to.carryCapacity = from.carryCapacity;
        to.cost = from.cost;
        to.ew = from.ew;
        to.fireControl = from.fireControl;
        to.carryCost = from.carryCost;
        to.men = from.men;
        to.moveClass = from.moveClass;
        to.radio = from.radio;
        to.boat = from.boat;
        to.rangeFinder = from.rangeFinder;
        to.rateOfFire = from.rateOfFire;
        to.isApc = from.isApc;
        to.size = from.size;
        to.smokeAmmo = from.smokeAmmo;
        to.smokeDischargers = from.smokeDischargers;
        to.speed = from.speed;
        to.stabiliser = from.stabiliser;
        to.survivability = from.survivability;
        to.unitClass = from.unitClass;
        to.reserved17 = from.reserved17;
        to.vision = from.vision;
        to.iconNormal = from.iconNormal;
        to.iconWinter = from.iconWinter;
        to.iconDesert = from.iconDesert;
        to.picture = from.picture;
        for (int k = 0; k < 4; ++k) {
            to.weaponActive[k] = 1;
            to.weaponOob[k] = from.weaponOob[k];
            to.weaponOobIndex[k] = from.weaponOobIndex[k];
            to.weaponRef[k] = from.weaponRef[k];
            to.weapon[k] = from.weapon[k];
        }
        // The name goes along too, so cloning a renamed unit renames all the units that match it.
        std::memcpy(to.name, from.name, sizeof to.name);
        // Must follow the copying above, so that the icons are set from the new icon numbers and
        // class.
        SetUnitMapIcon(to.side, v);
        SetUnitIcon(v);
    }
}

void RunEditUnitScreen(int u) {
    if (!IsUnit(u) || !gUnit[u].inUse) return;
    StopPaletteCycling();
    // Marked on entry, so a unit counts as edited even if the player leaves without changing a
    // value.
    gUnit[u].edited = 1;
    ClearActiveMenus();
    gFixedPitch = 1;
    ClearClicks();
    ClearTooltips();
    gMapInfoOn = 0;
    // The draw callback gets this variable's address, so it has to live as long as the loop.
    int unit = u;
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawUnitEditor, &unit, 15, 0);
        // No command came in this frame, so nothing is edited and no redraw is asked for.
        if (id == -1) continue;
        if (ActOnUnit(u, id)) break;
        ClampEraBlocks(u);
        // The leader screen leaves gFixedPitch at 0, so it is set again before this screen is
        // redrawn.
        gFixedPitch = 1;
        redraw = true;
    }
    ClearClicks();
    // These are fixed values for the return to the map, not the ones found on entry.
    gMapInfoOn = 1;
    gFixedPitch = 0;
    CloseMenu(&gMenu);
    ClearActiveMenus();
}

void RunEditLeaderScreen(int l) {
    if (!IsUnit(l)) return;
    ClearActiveMenus();
    ClearClicks();
    ClearTooltips();
    int leader = l;
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawLeaderEditor, &leader, 15, 0);
        if (id == -1) continue;
        if (ActOnLeader(l, id)) break;
        redraw = true;
    }
    // The menu reaches past the map pane: the whole screen is cleared so none of it stays behind.
    if (PaneAt(PANE_SCREEN) != nullptr) FillPane(PaneAt(PANE_SCREEN), 0);
    ClearClicks();
    CloseMenu(&gMenu);
    gFixedPitch = 0;
    ClearActiveMenus();
}
