// The unit panel and battle header of the message panel, the enemy unit card and the short unit
// messages of the orders phase and the screens it opens.
#include "orders/unitpanel.h"

#include <cstdarg>
#include <cstdio>

#include "rules/fire/enemyawareness.h"
#include "view/mapinput.h"
#include "rules/movement/overlays.h"
#include "ui/recordscreen.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/units.h"
#include "orders/unittypecard.h"
#include "ui/clicksound.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/armourpanels.h"
#include "data/orderstate.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/shots.h"
#include "rules/movement/transport.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Prints the state of a unit at fixed places in the message panel and runs a framed enemy card
// over the map. DrawUnitPanel clears the pane, returns early for units that have less to show, and
// otherwise refreshes the target and the spotting row before the print helpers read them. The
// helpers share gTextColour: some set it and others print in what the one before left, so their
// order matters. ShowEnemyUnitCard keeps control until a key or click, and ShowUnitMessage borrows
// the panel for a delay and then draws the unit again.
constexpr int kShiftKey = 16;

const char* const kContactWords[3] = {"  Out of Contact", "  Radio Contact", "  In Contact"};
const char* const kAltitudeWords[3] = {"LANDED", "LOW ALTITUDE", "HIGH ALTITUDE"};
const char* const kMobilityNames[9] = {"Foot", "Wheel",  "AT-Wheel", "Track",  "Barge",
                                       "Boat", "Amphib", "Air",      "Assault"};

// Panes, fonts and colours of the panel are the caller's again afterwards.
struct PanelTextScope {
    int pane = gCurrentPane;
    const uint8_t* font = gFont;
    // The pane and font members are initialised before this body runs, so they hold the caller's
    // values. Without the second font file the current font stays in use.
    PanelTextScope() {
        gCurrentPane = PANE_MESSAGE;
        SelectFont(gFontFile2 != nullptr ? gFontFile2 : gFont);
    }
    // The text colour is not kept: it ends at 10 whatever the caller had, so set any other colour
    // after the scope closes.
    ~PanelTextScope() {
        gTextColour = 10;
        SelectFont(font);
        gCurrentPane = pane;
    }
    PanelTextScope(const PanelTextScope&) = delete;
    PanelTextScope& operator=(const PanelTextScope&) = delete;
};

// With one of these orders set, PrintShots puts X in place of a shot count.
bool IsBarOrder(int order) {
    return order == ORDER_BOMBARD || order == ORDER_SMOKE || order == 1005 || order == ORDER_CLUSTER ||
           order == 1100;
}

// The target field holds either a unit index or an order code. Values outside the unit range are
// left alone here, so a bombardment or smoke order is not dropped.
void DropLostTarget(int unit) {
    UnitRec& u = gUnit[unit];
    const int target = u.target;
    if (target < 0 || target >= MAX_UNITS) return;
    // An unused target is lost before its location or line of sight is looked at. The limit is
    // tighter than in PruneSpottingRow: a range result of 500 loses the target here but would
    // leave the spotting entry standing.
    const bool lost = !gUnit[target].inUse || gUnit[target].status > UNIT_ROUTED ||
                      gLoc[target].hidden != 0 || LineOfSightRange(unit, target, VisibilityRange(unit)) > 99;
    if (!lost) return;
    u.target = ORDER_NONE;
    u.shotsAtTarget = 0;
}

void PrintOrderLine(int unit) {
    const UnitRec& u = gUnit[unit];
    if (u.target == ORDER_BOMBARD || u.target == ORDER_AREA_FIRE)
        PrintTextAt(2, 24, "BOMBARD: %d,%d", u.targetX, u.targetY);
    else if (u.target == ORDER_SMOKE || u.target == ORDER_DIRECT_SMOKE)
        PrintTextAt(2, 24, "SMOKE HEX: %d,%d", u.targetX, u.targetY);
    else if (u.target >= 0 && u.target < MAX_UNITS)
        PrintTextAt(2, 24, "TARGET: %.15s", gUnit[u.target].name);
    else
        PrintTextAt(2, 24, "ENEMY SEEN: %d", CountSpottedEnemies(unit));
}

// A missing or knocked-out weapon shows a dash, a bar order X, an active weapon its shots and a
// switched-off one a star. Four shots in slot 0, slot 1 switched off and two empty slots give
// SHOTS: 4:*:-:-.
void PrintShots(int unit) {
    const UnitRec& u = gUnit[unit];
    char line[64];
    int n = std::snprintf(line, sizeof line, "SHOTS: ");
    for (int slot = 0; slot < 4; ++slot) {
        char word[8];
        if (!IsWeaponSlot(u.weapon[slot]) || u.weaponOut[slot])
            std::snprintf(word, sizeof word, "-");
        else if (IsBarOrder(u.target))
            std::snprintf(word, sizeof word, "X");
        else if (u.weaponActive[slot])
            std::snprintf(word, sizeof word, "%d", ShotsAvailable(unit, slot, 0));
        else
            std::snprintf(word, sizeof word, "*");
        // A word has at most seven characters, so the line reaches 38 at most and n stays below
        // the size of the buffer.
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), "%s%s", slot > 0 ? ":" : "", word);
    }
    PrintTextAt(200, 4, "%s", line);
}

// The range is stored in hexes and multiplied by 50 for yards or metres: 12 hexes show as 600. The
// filtered case returns the colour to 13 because PrintMoves prints in whatever is left.
void PrintRange(int unit) {
    const UnitRec& u = gUnit[unit];
    if (gExtraBlock.opFire[unit].active) {
        gTextColour = 14;
        PrintTextAt(300, 4, "RANGE: - Filtered");
        gTextColour = 13;
    } else if (gRangeCode == 0) {
        PrintTextAt(300, 4, "RANGE: %u yards", u.fireRange * 50u);
    } else if (gRangeCode == 1) {
        PrintTextAt(300, 4, "RANGE: %u metres", u.fireRange * 50u);
    } else {
        PrintTextAt(300, 4, "RANGE: %u hexes", static_cast<unsigned>(u.fireRange));
    }
}

bool IsMotorcycleClass(int c) {
    return c == 49 || c == 187 || c == 188;
}

void PrintMoves(int unit) {
    const UnitRec& u = gUnit[unit];
    const int mobility = gClassMobility[u.unitClass];
    // Foot and soft wheeled units must have a status below 1 to show moves, the others a status
    // below 2.
    const int k = mobility == MOVE_FOOT || mobility == MOVE_WHEELED_SOFT ? 1 : 0;
    const bool canMove = u.status < 2 - k;
    const int left = u.speed - u.movesUsed;
    // These classes are an exception: when pinned they still show their remaining moves, provided
    // they have not used more than their speed.
    if (u.status == UNIT_PINNED && IsMotorcycleClass(u.unitClass) && u.speed >= u.movesUsed)
        PrintTextAt(200, 14, "MOVES: %d :", left);
    else if (canMove)
        PrintTextAt(200, 14, "MOVES: %d :", left < 0 ? 0 : left);
    else
        PrintTextAt(200, 14, "MOVES: %s :", "-");
    gTextColour = 100;
    if (u.waterSpeed > 0) {
        // Water moves draw on the same movesUsed as land moves: a water speed of 4 with 6 used
        // shows 0. A unit with water speed that cannot move also shows 0, while one without it
        // shows a dash.
        const int water = u.waterSpeed - u.movesUsed;
        PrintTextAt(265, 14, "%d", water >= 0 && canMove ? water : 0);
    } else if (canMove) {
        PrintTextAt(265, 14, "%d", 0);
    } else {
        PrintTextAt(265, 14, "%s", "-");
    }
}

void PrintSuppressionAndDamage(int unit) {
    const UnitRec& u = gUnit[unit];
    gTextColour = u.suppression <= 1 ? 13 : 14;
    // A status from UNIT_RETREATING up overrides the colour chosen by suppression, even when
    // suppression is 0.
    if (u.status >= UNIT_RETREATING) gTextColour = 15;
    PrintTextAt(300, 14, "SUPPRESSION: %d ", u.suppression);
    gTextColour = u.damage > 0 ? 15 : 13;
    PrintTextAt(401, 14, "DAMAGE: %d", u.damage);
}

void PrintLoadOrAltitude(int unit) {
    const UnitRec& u = gUnit[unit];
    // The altitude test also guards the table of three words, which is indexed with this value
    // below.
    const bool helicopter = u.isAir && IsHelicopterClass(u.unitClass) && u.altitude >= 0 && u.altitude <= 2;
    if (IsUnitSlot(u.passenger)) {
        if (helicopter)
            PrintTextAt(200, 24, "LOADED: %d (of %d), %s", SumPassengerLoad(unit), CarryCapacity(unit),
                        kAltitudeWords[u.altitude]);
        else
            PrintTextAt(200, 24, "LOADED: %d (of %d)", SumPassengerLoad(unit), CarryCapacity(unit));
    } else if (helicopter) {
        PrintTextAt(200, 24, "%s", kAltitudeWords[u.altitude]);
    }
}

// With any other value the drawing stays unpresented, so a caller can add to the panel before
// showing it.
void PresentPanel(int present) {
    if (present == 1) RefreshScreenForPane(PANE_MESSAGE);
}

} // namespace

// Neither clears nor presents the panel. Draw it after DrawUnitPanel, which would wipe it when
// clearing the pane.
void DrawTurnHeader() {
    PanelTextScope scope;
    gTextColour = 13;
    if (gInEditor)
        PrintTextAt(2, 24, "Location: %.30s", gScenario.locationName);
    else
        PrintTextAt(468, 4, " Turn %d ", gScenario.turn);
    PrintTextAt(468, 14, " Visibility %d ", gScenario.visibility);
    PrintTextAt(468, 24, " Length %d ", gScenario.length);
}

void DrawUnitPanel(int unit, int present) {
    gTextBackground = -1;
    ClearPane(PaneAt(PANE_MESSAGE), 0);
    PanelTextScope scope;
    gTextColour = 13;
    ClearClicks();
    if (!IsUnitInUse(unit)) {
        PresentPanel(present);
        return;
    }
    UnitRec& u = gUnit[unit];
    // Outside the editor a unit of the other side stops here, before its contact, orders or moves
    // are printed and before its target or spotting row can be changed.
    if (u.side != gOrdersSide && !gInEditor) {
        if (gLoc[unit].hidden == 0) {
            PrintTextAt(2, 4, "%.15s\n", u.name);
            PrintTextAt(2, 14, "%s\n", FormatUnitStatus(unit, 1));
        }
        PresentPanel(present);
        return;
    }
    if (!gInEditor) {
        // Links above 2 count as 2, because there are three contact words.
        const int link = u.chqLink > 2 ? 2 : u.chqLink;
        gTextColour = link == 2 ? 11 : (link == 1 ? 14 : 15);
        PrintTextAt(116, 4, "%s", kContactWords[link]);
        gTextColour = 13;
    }
    char position[8];
    if (gFormationMoveOn)
        std::snprintf(position, sizeof position, "-ALL> ");
    else
        std::snprintf(position, sizeof position, "%d>  ", u.formPos);
    // The name line is cut at a whole letter before the contact word at x 116.
    char title[48];
    std::snprintf(title, sizeof title, "%s%s%.15s ", GetFormationLetters(u.formation), position, u.name);
    // The editor prints no contact word, so the name may run on there.
    if (!gInEditor) CutTextToWidth(title, 116 - 2 - 1);
    PrintTextAt(2, 4, "%s", title);
    gTextColour = u.status == UNIT_PINNED ? 14 : (u.status >= UNIT_RETREATING ? 15 : 13);
    PrintTextAt(2, 14, "%s  ", FormatUnitStatus(unit, 1));
    gTextColour = 13;
    if (u.carrier >= 0) {
        // With nested carriers the outermost is named: a squad in a truck on a barge shows the
        // barge.
        if (IsUnitSlot(u.carrier))
            PrintTextAt(2, 24, "CARRIED BY: %.15s ", gUnit[OutermostCarrier(unit)].name);
        PresentPanel(present);
        return;
    }
    PrintLoadOrAltitude(unit);
    // On turn 0 the panel ends here, and the target and spotting row are left untouched.
    if (gScenario.turn == 0) {
        PresentPanel(present);
        return;
    }
    // Both updates come before PrintOrderLine, which would otherwise name a lost target or count
    // enemies from stale spotting entries.
    DropLostTarget(unit);
    PruneSpottingRow(unit);
    PrintOrderLine(unit);
    PrintShots(unit);
    PrintRange(unit);
    PrintMoves(unit);
    PrintSuppressionAndDamage(unit);
    PresentPanel(present);
}

void PruneSpottingRow(int unit) {
    if (!IsUnitSlot(unit)) return;
    // The matrix is flat, with MAX_UNITS bytes for each observer, so the row of unit 3 starts at 3
    // * MAX_UNITS.
    uint8_t* row = &gLosList[static_cast<size_t>(unit) * MAX_UNITS];
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        // Entries already zero are passed over, which spares them the line of sight test.
        if (row[i] == 0) continue;
        if (gUnit[i].status > UNIT_ROUTED || !gUnit[i].inUse || gLoc[i].hidden != 0 ||
            LineOfSightRange(unit, i, VisibilityRange(unit)) > 998)
            row[i] = 0;
    }
}

void ShowEnemyUnitCard(int unit) {
    if (!IsUnitSlot(unit)) return;
    ClearDarkHexes();
    KeepCursorInViewMargin();
    const PaneRec* map = PaneAt(PANE_MAP);
    if (map != nullptr) {
        // FillPane takes window coordinates, hence the added map origin, while the lines below are
        // given relative to the map pane.
        const PaneRec card = {map->window, map->x1 + 3, map->y1 + 3, map->x1 + 260, map->y1 + 400};
        FillPane(&card, 0);
        DrawLine(map, 3, 3, 260, 3, 14);
        DrawLine(map, 260, 3, 260, 400, 14);
        DrawLine(map, 260, 400, 3, 400, 14);
        DrawLine(map, 3, 400, 3, 3, 14);
    }
    gTextBackground = -1;
    const int keptPane = gCurrentPane;
    const int16_t keptMargin = gLeftMargin;
    const uint8_t* keptFont = SelectFont(gFontFile1 != nullptr ? gFontFile1 : gFont);
    gCurrentPane = PANE_MAP;
    ClearClicks();
    const UnitRec& u = gUnit[unit];
    // A hidden unit gets an empty frame outside the editor, but the card still waits for a key or
    // click.
    if (gLoc[unit].hidden == 0 || gInEditor) {
        gLeftMargin = 8;
        gTextColour = 13;
        PrintTextAt(8, 100, "%.15s \n", u.name);
        PrintTextAt(8, 108, "%s \n\n", FormatUnitStatus(unit, 1));
        PrintTextAtCursor("WEAPON\n\n");
        for (int slot = 0; slot < 4; ++slot) {
            if (IsWeaponSlot(u.weapon[slot]))
                PrintTextAtCursor("%.15s \n", gWeapon[u.weapon[slot]].name);
            else
                PrintTextAtCursor("  -                  \n");
        }
        PrintTextAtCursor("\n\n");
        const struct {
            const char* label;
            int value;
        } rows[4] = {{"Speed ", u.speed}, {"Men ", u.men}, {"Size ", u.size}, {"Cost ", u.cost}};
        for (const auto& row : rows) {
            PrintTextAtCursor("%s", row.label);
            // Printing at the current gTextY puts the value in a column at x 90 on the same line
            // as its label; the newline then moves on to the next row.
            PrintTextAt(90, gTextY, " %3d \n", row.value);
        }
        const int mobility = gClassMobility[u.unitClass];
        PrintTextAtCursor("Class ");
        // A mobility beyond the table shows the last name instead of reading past the end.
        PrintTextAt(90, gTextY, " %s \n\n", kMobilityNames[mobility < 9 ? mobility : 8]);
        // Mobility 0 is Foot, and such units get no armour panel unless their class is 0.
        if (mobility != 0 || u.unitClass == 0) {
            PrintTextAtCursor("\n");
            DrawUnitArmourPanel(8, gTextY, unit, 0, 0);
        }
        gTextColour = 14;
        PrintTextAt(12, gTextY, "\nPress I for more info\n");
        gTextColour = 13;
        DrawLargePicture(u.picture, 40, 30);
    }
    RefreshScreen();
    // The key or click that opened the card is cleared, or it would close the card at once.
    gKey = 0;
    gLeftButton = gRightButton = 0;
    while (gKey <= 0 || gKey == kShiftKey) {
        if (gKey == kShiftKey) gKey = 0;
        PumpMessages();
        SleepMs(5);
        PresentFrame();
        if (gLeftButton || gRightButton) break;
    }
    ClearClicks();
    if (gKey == 'i' || gKey == 'I') {
        // Showing the type card may load another nation's file over the current one, so its number
        // is kept and the file is loaded again afterwards.
        const int kept = gOobFileNum;
        if (LoadOobFile(u.oobNation) != nullptr && IsOobUnitSlot(u.unitType))
            ShowUnitTypeCard(gOobUnit[u.unitType].key - u.oobNation * 1000, u.oobNation);
        if (kept >= 0) LoadOobFile(kept);
    }
    gKey = 0; // the key closed the card: it gives no order
    gLeftMargin = keptMargin;
    SelectFont(keptFont);
    gCurrentPane = keptPane;
    // The background is set to 0, not put back to the caller's value as the margin, font and pane
    // are.
    gTextBackground = 0;
    KeepCursorInViewMargin();
}

// Blocks for the message delay. The text is formatted before the panel is redrawn, so arguments
// that point to shared static text are read while they still hold.
void ShowUnitMessage(int unit, const char* format, ...) {
    char text[PRINT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ClearMessagePanel();
    // Printed through %s, so a percent sign in the finished message is not taken as a format.
    PrintTextAt(16, 12, "%s", text);
    RefreshScreenForPane(PANE_MESSAGE);
    WaitMessageDelay();
    ClearMessagePanel();
    DrawUnitPanel(unit, 1);
}
