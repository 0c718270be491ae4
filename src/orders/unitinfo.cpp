// The unit information page: the unit's state, weapons, values, passengers, armour and leader,
// and the few switches of its own the player sets here (names, active weapons, the smoke
// discharger hold, the armour view and a helicopter's altitude).
#include "orders/unitscreens.h"

#include <cstring>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "orders/unittypecard.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/armourpanels.h"
#include "data/orderstate.h"
#include "orders/unitcard.h"
#include "platform/gfx.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/transport.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Shows one unit's record as a full-screen page and lets the player change a few of its fields.
// RunUnitInfoScreen holds the page state in an InfoScreenRec and loops: DrawInfoScreen rebuilds
// the page and its menu when a redraw is due, then the menu is polled and the button id acted on.
// Actions write to the unit or leader record and the next redraw reads it back. The left column is
// chained by a row y that each block takes and returns, so a block that prints nothing leaves no
// gap. Button ids must match between the drawing helpers and the switch in RunUnitInfoScreen.
constexpr int kCrewEntry = 249;
constexpr int kMaxPassengersShown = 20;
constexpr int kMedalBottom = 395; // medals stop above the Continue and Information buttons

// State that outlives a single redraw. The drawing clears redraw, the button handlers set it, and
// result becomes the return value of the screen.
struct InfoScreenRec {
    int unit;
    int view;   // ARMOUR_VIEW_*
    int result; // 1 once an altitude button acted
    bool redraw;
};

// The editor and turn 0 count as set-up, where altitude changes cost no moves.
bool IsInBattle() {
    return gInEditor == 0 && gScenario.turn != 0;
}

// The fallback of 8 keeps rows from being printed on top of each other when the font reports no
// height.
int LineHeight() {
    const int h = FontCharHeight(gFont);
    return h > 0 ? h : 8;
}

// A leader index outside the table means no leader; callers test this before they index gLeader.
bool HasLeader(const UnitRec& u) {
    return u.leader >= 0 && u.leader < MAX_UNITS;
}

// Both values index gRankNames, so either one out of range gives an empty rank and the button
// shows the name alone.
const char* RankName(const LeaderRec& l) {
    if (l.nationRow >= RANK_ROWS || l.rank >= RANKS_PER_ROW) return "";
    return gRankNames[l.nationRow][l.rank];
}

uint8_t AddMoves(uint8_t moves, int add) {
    return SaturatingAddU8(moves, add);
}

constexpr int kHeatColumn = 278, kRangeColumn = 308;

void PrintValue(int y, const char* label, const char* format, int value) {
    PrintTextAt(50, y, "%s", label);
    PrintTextAt(152, y, format, value);
}

// The range of a weapon by the range code: yards and metres of 50 a hex, else hexes.
void PrintWeaponRange(int y, int hexes) {
    // Negative ranges count as 0; a range of 30 hexes prints as 1500 yd or 1500 m.
    const unsigned h = static_cast<unsigned>(hexes < 0 ? 0 : hexes);
    if (gRangeCode == 0)
        PrintTextAt(kRangeColumn + 5, y, "%u yd\n", h * 50);
    else if (gRangeCode == 1)
        PrintTextAt(kRangeColumn + 5, y, "%u m\n", h * 50);
    else
        PrintTextAt(kRangeColumn + 5, y, "%u\n", h);
}

// Prints one row for each of the four slots and returns the row below them. The name of slot n is
// a button with id 10 + n, which RunUnitInfoScreen uses to flip weaponActive.
int DrawWeaponTable(const UnitRec& u, int y) {
    const int line = LineHeight();
    PrintTextAt(50, y, "WEAPON");
    PrintTextAt(180, y, "HE");
    PrintTextAt(210, y, "AP");
    PrintTextAt(240, y, "SABOT");
    // "SABOT" is wider than its 30-pixel column: HEAT and Range move right to keep clear of it.
    PrintTextAt(kHeatColumn, y, "HEAT");
    PrintTextAt(kRangeColumn, y, "Range\n\n");
    y += 2 * line;
    // This hook stays in the shared style, so the smoke and armour buttons added later use it too,
    // until DrawInfoScreen sets SetColourScheme2 again.
    gButtonStyle.drawHook = SetColourScheme3;
    for (int slot = 0; slot < 4; ++slot, y += line) {
        const int w = u.weapon[slot];
        // An empty or knocked-out slot gets a dash but still takes its row, since the loop step
        // advances y after continue as well. It gets no button, so it cannot be switched.
        if (!IsWeaponSlot(w) || u.weaponOut[slot]) {
            PrintTextAt(50, y, "  -\n");
            continue;
        }
        const WeaponRec& weapon = gWeapon[w];
        AddTextButtonAt(10 + slot, 50, y, &gMenu, "%.15s", weapon.name);
        if (u.weaponActive[slot]) {
            SetTooltip(10 + slot, "%.15s active, press to make inactive.", weapon.name);
        } else {
            SetTooltip(10 + slot, "%.15s inactive, press to activate.", weapon.name);
            SetButtonState(&gMenu, 10 + slot, BUTTON_STATE_PRESSED);
            SetButtonLocked(&gMenu, 10 + slot, 1);
            RedrawButton(&gMenu, 10 + slot, 0);
        }
        PrintTextAt(180, y, "%d", u.ammo[slot][AMMO_HE]);
        PrintTextAt(210, y, "%d", u.ammo[slot][AMMO_AP]);
        if (slot == 0) {
            PrintTextAt(245, y, "%d", u.ammo[0][AMMO_SABOT]);
            PrintTextAt(kHeatColumn + 5, y, "%d", u.ammo[0][AMMO_HEAT]);
        }
        PrintWeaponRange(y, weapon.maxRange);
    }
    return y;
}

// A unit with neither a weapon in slot 0 nor dischargers gets no line, and y comes back unchanged.
int DrawSmokeLine(const UnitRec& u, int y) {
    if (!IsWeaponSlot(u.weapon[0]) && u.smokeDischargers == 0) return y;
    PrintTextAt(50, y, "Smoke Ammo");
    PrintTextAt(152, y, " %3d", u.smokeAmmo);
    if (u.smokeDischargers > 0) {
        AddTextButtonAt(50, 175, y, &gMenu, ":sd %d\n", u.smokeDischargers);
        // Zero leaves the dischargers free to react; any other value holds them and draws the
        // button pressed. Button 50 flips the field.
        if (u.holdReaction == 0) {
            SetTooltip(50, "Smoke dischargers free - unit may fire in reaction to enemy");
        } else {
            SetTooltip(50, "Smoke dischargers off - unit will not fire in reaction to enemy action");
            SetButtonState(&gMenu, 50, BUTTON_STATE_PRESSED);
            SetButtonLocked(&gMenu, 50, 1);
            RedrawButton(&gMenu, 50, 0);
        }
    } else {
        PrintTextAt(gTextX, y, " \n");
    }
    return y + LineHeight();
}

int DrawValues(int unit, const UnitRec& u, int y) {
    const int line = LineHeight();
    PrintValue(y, "Damage ", " %3d\n\n", u.damage);
    y += 2 * line;
    PrintTextAt(50, y, "Speed ");
    PrintTextAt(152, y, " %d:%d\n", u.speed, u.waterSpeed);
    y += line;
    // The rows appear in table order, and each added row pushes the EW line, the passengers and
    // the armour block down by one line.
    const struct {
        const char* label;
        const char* format;
        int value;
    } rows[] = {
        {"Men ", " %3d \n", u.men},
        {"Radio ", " %3d \n", u.radio},
        {"Fire Control", " %3d \n", u.fireControl},
        {"Size ", " %3d\n", u.size},
        {"Cost ", " %3d\n", u.cost},
        {"Vision", " %3d\n", u.vision},
        {"Range Finder", " %3d\n", u.rangeFinder},
        {"Carry cost ", " %3d\n", UnitLoadSize(unit)},
        {"Carry capacity ", " %3d\n", CarryCapacity(unit)},
    };
    for (const auto& r : rows) {
        PrintValue(y, r.label, r.format, r.value);
        y += line;
    }
    // EW: a plain rating for the air and air-defence classes and for units not in vehicles.
    const int ew = u.ew;
    const char* label = "EW ";
    const char* shots = nullptr;
    // For a vehicle outside the plain classes, codes 1 to 4 stand for a system with its number of
    // shots: 3 prints as VIRSS with 1 shot, 4 as VIRSS with 2. Any other value, such as 7, keeps
    // the label EW and prints as a number.
    if (!IsPlainEwClass(u.unitClass) && u.isVehicle) {
        static constexpr struct {
            int code;
            const char *label, *shots;
        } kShots[] = {{3, "VIRSS Shots", "  1\n"},
                      {4, "VIRSS Shots", "  2 \n"},
                      {1, "CIWS Shots ", "  1\n"},
                      {2, "CIWS Shots", "  2\n"}};
        for (const auto& k : kShots)
            if (k.code == ew) {
                label = k.label;
                shots = k.shots;
            }
    }
    PrintTextAt(50, y, "%s", label);
    if (shots != nullptr)
        PrintTextAt(152, y, "%s", shots);
    else
        PrintTextAt(152, y, " %3d\n", ew);
    return y + line;
}

// The passengers of the chain, at most 20 and never round a loop; after the third, fifth,
// seventh ... name a line break stands instead of ", ".
int DrawPassengers(const UnitRec& u, int y) {
    const int line = LineHeight();
    // A negative passenger means the chain is empty; a raft or barge may then be named in its
    // place, otherwise no row is used.
    if (u.passenger < 0) {
        const int category = gClassCategory[u.unitClass];
        if ((category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT) && u.boat) {
            PrintTextAt(50, y, "Carrys Inflatable Raft");
            y += line;
        } else if (u.unitClass == 48 && u.boat) {
            PrintTextAt(50, y, "Carrys a Barge");
            y += line;
        }
        return y;
    }
    static uint8_t seen[MAX_UNITS];
    std::memset(seen, 0, sizeof seen);
    PrintTextAt(50, y, "Passenger: ");
    int count = 0;
    // Each unit's own passenger field leads to the next one. The seen marks end the walk if the
    // chain comes back to a unit already printed, and an index outside the unit table ends it too.
    for (int p = u.passenger; IsUnitSlot(p) && !seen[p] && count < kMaxPassengersShown;
         p = gUnit[p].passenger) {
        seen[p] = 1;
        const UnitRec& passenger = gUnit[p];
        if (count > 0) {
            if (count >= 3 && count % 2 == 1) {
                PrintTextAt(gTextX, gTextY, "\n");
            } else {
                PrintTextAt(gTextX, gTextY, ", ");
            }
        }
        PrintTextAt(gTextX, gTextY, "%s%d> %.15s", GetFormationLetters(passenger.formation),
                    passenger.formPos, passenger.name);
        ++count;
    }
    PrintTextAt(gTextX, gTextY, "\n");
    // The names can run over several lines, so the next row is read from the text cursor instead
    // of being counted.
    return gTextY;
}

int DrawArmourBlock(int unit, const UnitRec& u, int y, int view) {
    // Units that move on foot have no armour block, except those of class 0.
    if (gClassMobility[u.unitClass] == MOVE_FOOT && u.unitClass != 0) return y;
    y += LineHeight() + 4;
    static constexpr const char* kViews[3][2] = {
        {"Steel Armour", "Showing Steel Armour - press to show HEAT"},
        {"Anti-HEAT Armour", "Showing HEAT Armour - press to show Reactive"},
        {"Reactive Armour", "Showing Reactive Armour - press to show Steel"},
    };
    // An unknown view falls back to steel, which keeps the index inside kViews. The order of the
    // table must match the step of button 51, which goes from steel to HEAT to reactive and round
    // again.
    const int v = view >= 0 && view < 3 ? view : 0;
    AddTextButtonAt(51, 120, y, &gMenu, "%s", kViews[v][0]);
    SetTooltip(51, "%s", kViews[v][1]);
    DrawUnitArmourPanel(50, y + 12, unit, 0, v);
    return y;
}

// Medals of the leader's kills: hundreds, tens and units, each group in rows from (x, y).
void DrawKillMedals(int kills, int y) {
    const uint8_t* shape = gActionMenuShape;
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    if (shape == nullptr || pane == nullptr) return;
    if (kills < 0) kills = 0;
    // Splits the kills into decimal digits: 237 gives 2 medals of frame 10, 3 of frame 4 and 7 of
    // frame 5, the last in rows of five. From 1000 kills on, the first group simply grows, so 1200
    // gives 12.
    const struct {
        int count, frame, perRow, gap;
    } groups[3] = {{kills / 100, 10, 3, 2}, {kills / 10 % 10, 4, 3, 2}, {kills % 10, 5, 5, 1}};
    for (const auto& g : groups) {
        if (g.count == 0) continue;
        const uint32_t size = ShapeFrameSize(shape, g.frame);
        // The frame size is packed, with the width in the high 16 bits and the height in the low
        // 16.
        const int w = static_cast<int>(size >> 16), h = static_cast<int>(size & 0xFFFF);
        for (int k = 0; k < g.count && y + h <= kMedalBottom; ++k) {
            DrawShapeFrame(pane, shape, g.frame, 372 + (k % g.perRow) * (w + g.gap), y);
            // Moves down only if another medal of the group follows. Seven units break after the
            // fifth, but exactly five do not, because the step after the loop already leads to the
            // next group.
            if (k % g.perRow == g.perRow - 1 && k + 1 < g.count) y += h + 1;
        }
        y += h + 2;
    }
}

// Uses its own y from 200 down, independent of the left column. Without a leader only experience
// and morale are printed, and they move up into the place of the rally row.
void DrawLeaderBlock(const UnitRec& u) {
    const int line = LineHeight();
    int y = 200;
    if (HasLeader(u)) {
        const LeaderRec& l = gLeader[u.leader];
        AddTextButtonAt(2, 393, 180, &gMenu, "%s %.15s", RankName(l), l.name);
        SetTooltip(2, "Change the leader name.");
        PrintTextAt(393, y, "Rally");
        // Shows the rally points left: 6 with 2 used gives 4, and using more than there are gives
        // 0 instead of a negative number.
        PrintTextAt(495, y, " %d\n", l.rally > l.rallyUsed ? l.rally - l.rallyUsed : 0);
        y += line;
    }
    PrintTextAt(393, y, "Experience ");
    PrintTextAt(495, y, "%3d  \n", u.experience);
    y += line;
    PrintTextAt(393, y, "Morale ");
    PrintTextAt(495, y, "%3d  \n", u.morale);
    y += line;
    if (!HasLeader(u)) return;
    const LeaderRec& l = gLeader[u.leader];
    PrintTextAt(393, y, "Inf Command");
    PrintTextAt(495, y, " %d\n", l.infCommand);
    y += line;
    PrintTextAt(393, y, "Art Command");
    PrintTextAt(495, y, " %d\n", l.artCommand);
    y += line;
    PrintTextAt(393, y, "Arm Command");
    PrintTextAt(495, y, " %d\n\n", l.armCommand);
    y += 2 * line;
    PrintTextAt(373, y, "Kills:\n");
    DrawKillMedals(l.kills, y + line + 2);
}

// Each limit belongs to the higher badge: 49 gives frame 6, 50 gives 7, 80 gives 8 and 100 gives
// 9.
int BadgeFrame(int experience) {
    return experience < 50 ? 6 : (experience < 80 ? 7 : (experience < 100 ? 8 : 9));
}

void DrawAltitudeControls(const UnitRec& u) {
    if (!u.isAir || !IsHelicopterClass(u.unitClass)) return;
    const PaneRec* pane = PaneAt(PANE_SCREEN);
    if (pane != nullptr && gCurrentShape != nullptr) DrawShapeFrame(pane, gCurrentShape, 291, 373, 55);
    AddButton(&gMenu, 100, 525, 58, gCurrentShape, 275, "%s", "");
    SetTooltip(100, "Increase altitude");
    AddButton(&gMenu, 200, 525, 70, gCurrentShape, 280, "%s", "");
    SetTooltip(200, "Decrease altitude");
    static constexpr const char* kAltitude[3] = {"Landed", "Low altitude", "High altitude"};
    gTextColour = 13;
    // The altitude indexes the table, so a value outside 0 to 2 prints no text.
    if (u.altitude >= 0 && u.altitude <= 2) PrintTextCentred(378, 55, 521, 81, "%s", kAltitude[u.altitude]);
}

void DrawInfoScreen(InfoScreenRec& s) {
    const int unit = s.unit;
    const UnitRec& u = gUnit[unit];
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    // Old menus and clicks are dropped before the new menu becomes active, so input meant for the
    // previous page does not reach the rebuilt buttons.
    ClearActiveMenus();
    StopPaletteCycling();
    ClearClicks();
    SetActiveMenu(&gMenu);
    gTextBackground = -1;
    gCurrentPane = PANE_SCREEN;
    ClearTooltips();
    gMapInfoOn = 0;
    // Nothing of the orders phase stays around the centred backdrop: its edge would cut the
    // command bar's labels on a wider screen.
    ClearScreen(0);
    DrawScreenShape("BIGLCD2.Shp");
    SelectShapeFile("battle.shp");
    SetHelpLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
    OpenMenu(&gMenu, 110, 330, -1, "");
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, SetColourScheme2};
    gLeftMargin = 50;
    // The unit's details are drawn for its own side, taken from the map record, or in the editor.
    // The buttons after this block do not depend on it.
    if (gLoc[unit].side == gOrdersSide || gInEditor) {
        gTextColour = 10;
        AddTextButtonAt(1, 50, 56, &gMenu, "%s%d> %.15s\n", GetFormationLetters(u.formation), u.formPos,
                        u.name);
        SetTooltip(1, "Change the unit name.");
        gTextColour = 14;
        PrintTextAt(50, 72, "Unit Class: %s\n\n", ClassName(u.unitClass));
        if (gActionMenuShape != nullptr)
            DrawShapeFrame(PaneAt(PANE_SCREEN), gActionMenuShape, BadgeFrame(u.experience), 284, 58);
        gTextColour = 10;
        const int line = LineHeight();
        PrintTextAt(50, 82, "%s \n\n", FormatUnitStatus(unit, 1));
        static constexpr const char* kLinks[3] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
        int y = 82 + 2 * line;
        // Link values above 2 read as 2, which keeps the index inside kLinks.
        PrintTextAt(50, y, "CHQ Link     %s\n", kLinks[u.chqLink > 2 ? 2 : u.chqLink]);
        y += line;
        PrintTextAt(50, y, "Suppression  %3d\n\n\n", u.suppression);
        y += 3 * line;
        y = DrawWeaponTable(u, y);
        y += line;
        y = DrawSmokeLine(u, y);
        y = DrawValues(unit, u, y);
        y = DrawPassengers(u, y);
        DrawArmourBlock(unit, u, y, s.view);
        DrawFramedPicture(u.picture, dx + 372, dy + 90, dx + 532, dy + 170);
        gButtonStyle.drawHook = SetColourScheme2;
        DrawLeaderBlock(u);
    }
    // Switches off the style used for the text buttons before the shape buttons are added; those
    // get their colours from a draw hook of their own.
    gButtonStyle.on = 0;
    AddButton(&gMenu, ID_ESCAPE, 298, 400, gCurrentShape, 8, "Continue");
    SetButtonDrawHook(&gMenu, ID_ESCAPE, SetColourScheme4);
    SetTooltip(ID_ESCAPE, "Exit this screen.");
    AddButton(&gMenu, 25, 464, 400, gCurrentShape, 8, "Information");
    SetButtonDrawHook(&gMenu, 25, SetColourScheme4);
    SetTooltip(25, "Show full Encyclopaedia data for the unit");
    DrawAltitudeControls(u);
    RefreshScreenForPane(PANE_SCREEN);
    s.redraw = false;
}

// A name typed on the help line: Enter takes the first 15 characters, Esc keeps the old name.
void RenameOnHelpLine(char* name, const char* prompt) {
    const PaneRec* help = PaneAt(PANE_HELP_LINE);
    if (help != nullptr) FillPane(help, 12);
    char typed[PROMPT_MAX_TEXT + 1] = {};
    if (PromptText(PANE_HELP_LINE, typed, prompt, 1, 17, 8, 2) != 1) return;
    // Clearing 16 bytes and copying at most 15 keeps a closing zero, so name must point to at
    // least 16 bytes.
    std::memset(name, 0, 16);
    std::strncpy(name, typed, 15);
}

void ShowTypeCard(const UnitRec& u) {
    // The card needs the file of the unit's own nation, which replaces the loaded one, so the old
    // file number is remembered and loaded again afterwards.
    const int kept = gOobFileNum;
    if (LoadOobFile(u.oobNation) != nullptr && IsOobUnitSlot(u.unitType)) {
        // Keys carry the nation in their thousands: key 12034 of nation 12 is entry 34. A result
        // outside the file's entries shows no card.
        const int entry = gOobUnit[u.unitType].key - u.oobNation * 1000;
        if (entry >= 0 && entry < OOB_ENTRIES) ShowUnitTypeCard(entry, u.oobNation);
    }
    if (kept >= 0)
        LoadOobFile(kept);
    else
        ForgetOobFile();
}

// Climbs one step, from landed to low or from low to high. A refused climb leaves the unit, the
// page and the result untouched.
void RaiseAltitude(InfoScreenRec& s) {
    UnitRec& u = gUnit[s.unit];
    if (!IsHelicopterClass(u.unitClass)) return;
    if (!IsInBattle()) {
        if (u.altitude < 2) ++u.altitude;
    } else {
        // In battle a climb needs at least 10 moves left: at speed 40 with 31 used, 9 remain and
        // nothing happens.
        if (u.altitude >= 2 || u.speed - u.movesUsed <= 9) return;
        ++u.altitude;
        u.hexesMoved = AddMoves(u.hexesMoved, 1);
        // The altitude has already been raised here, so 1 means the unit has just lifted off. That
        // costs half its speed, 20 at speed 40, while going from low to high costs 10.
        u.movesUsed = AddMoves(u.movesUsed, u.altitude == 1 ? u.speed / 2 : 10);
    }
    SetHelicopterAltitude(s.unit, 0);
    s.redraw = true;
    s.result = 1;
}

void LowerAltitude(InfoScreenRec& s) {
    UnitRec& u = gUnit[s.unit];
    if (!IsHelicopterClass(u.unitClass)) return;
    // Going from high to low is allowed over any terrain and costs one move in battle; only the
    // landing further down looks at the hex.
    if (u.altitude == 2) {
        --u.altitude;
        if (IsInBattle()) {
            u.movesUsed = AddMoves(u.movesUsed, 1);
            u.hexesMoved = AddMoves(u.hexesMoved, 1);
        }
        SetHelicopterAltitude(s.unit, 0);
        s.redraw = true;
        s.result = 1;
        return;
    }
    if (u.altitude != 1) return;
    const LocRec& l = gLoc[s.unit];
    const uint32_t blocked = HEX_TREES | HEX_STREAM | HEX_WATER | HEX_BUILDING | HEX_WOOD_BUILDING;
    // The map bounds are tested first because BlockAt is indexed by these coordinates; a unit off
    // the map skips the terrain test.
    if (l.x >= 0 && l.y >= 0 && l.x < gMaxX && l.y < gMaxY && (BlockAt(l.x, l.y).flags & blocked) != 0) {
        ShowUnitMessage(s.unit, "<<<YOU CANNOT LAND HERE>>>");
        s.result = 0;
        return;
    }
    u.altitude = 0;
    if (!IsInBattle()) {
        SetHelicopterAltitude(s.unit, 0);
        return;
    }
    // Landing in battle uses up the whole speed, so RaiseAltitude refuses to lift the unit again
    // until it has moves left.
    u.movesUsed = u.speed;
    u.hexesMoved = AddMoves(u.hexesMoved, 1);
    SetHelicopterAltitude(s.unit, 0);
    s.redraw = true;
    s.result = 1;
}

} // namespace

int RunUnitInfoScreen(int unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return 0;
    UnitRec& u = gUnit[unit];
    // Loaded before the loop, so that ShowTypeCard finds this file as the one to put back.
    if (IsSide(u.side)) LoadOobFile(gScenario.nation[u.side]);
    InfoScreenRec s{unit, ARMOUR_VIEW_STEEL, 0, true};
    bool done = false;
    while (!done) {
        PumpMessages();
        SleepMs(5);
        if (s.redraw || gRepaintRequest) {
            gRepaintRequest = 0;
            DrawInfoScreen(s);
        }
        const int id = PollMenus(1);
        ShowHoverHelp(15, 1);
        switch (id) {
        case 1:
            // Units with this entry number keep their name; the button then only redraws the page.
            if (u.oobEntry != kCrewEntry) RenameOnHelpLine(u.name, "New Unit Name : ");
            s.redraw = true;
            break;
        case 2:
            if (HasLeader(u)) RenameOnHelpLine(gLeader[u.leader].name, "New Leader Name : ");
            s.redraw = true;
            break;
        case 10:
        case 11:
        case 12:
        case 13:
            u.weaponActive[id - 10] = u.weaponActive[id - 10] ? 0 : 1;
            s.redraw = true;
            break;
        case 25:
            ShowTypeCard(u);
            s.redraw = true;
            break;
        case 50:
            u.holdReaction = u.holdReaction ? 0 : 1;
            s.redraw = true;
            break;
        case 51:
            s.view = (s.view + 1) % 3;
            s.redraw = true;
            break;
        case 100:
            RaiseAltitude(s);
            break;
        case 200:
            LowerAltitude(s);
            break;
        case ID_ESCAPE:
            done = true;
            break;
        default:
            break;
        }
        if (!done) PresentFrame();
    }
    // The style and text settings are shared with other screens, so the values used by this page
    // are reset on leaving.
    gButtonStyle.on = 0;
    CloseMenu(&gMenu);
    gTextBackground = 0;
    gTextColour = 13;
    return s.result;
}
