// The direct-fire TARGET screen, the single-weapon box and the line from a unit to its target.
#include "orders/unitscreens.h"

#include "view/fireanimation.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "orders/targetpicking.h"
#include "platform/gfx.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/movement/lineofsight.h"
#include "rules/movement/shots.h"
#include "rules/movement/spotting.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

// Lets the player pick a direct-fire target for a unit, with the choice of firing at once, and
// draws a box listing the unit's four weapons. RunTargetScreen has BuildTargetList fill
// gTargetList with enemy slots in order of range, ended by -1, and then loops over drawing and
// input with an index into that list. ChooseTarget writes the pick into the unit's record, and the
// fire button does this before it calls ExecuteFireOrder. gHitPreview is raised around the hit
// chance calculations of the screen and is 0 again before a shot is fired.
int16_t gTargetList[MAX_UNITS];

namespace {

// Stands for a target that cannot be hit; BuildTargetList drops ranges of 999 and more, so 998 is
// the longest it can list.
constexpr int kNoRange = 999;
constexpr int kDemolitionClass = 134;

bool IsSniperClass(int c) {
    return c == 45 || c == 235 || c == 242 || c == 249 || c == 164 || c == 147 || c == 143;
}

// Tests only the state of the enemy slot: the side comes from the map record, and a status above
// UNIT_ROUTED rules the unit out. Line of sight is left to BuildTargetList.
bool IsCandidate(int i, int enemy) {
    const UnitRec& u = gUnit[i];
    return u.inUse && gLoc[i].side == enemy && u.status <= UNIT_ROUTED && gLoc[i].hidden == 0;
}

// The target screen's buttons: id, place, first frame, key, tooltip.
const TargetButtonRec kTargetButtons[] = {
    {3, 4, 30, 200, 'n', "Go to the Next Target on List\n"},
    {2, 36, 30, 210, 'p', "Go to the Previous Target on List\n"},
    {4, 68, 30, 235, 't', "Select this Unit as a Target\n"},
    {6, 4, 60, 300, '+', "Zoom the Map\n"},
    {7, 36, 60, 305, '-', "Unzoom the Map\n"},
    {8, 68, 60, 240, 'f', "Select this Unit as a Target and Fire\n"},
    {9, 36, 90, 440, 'q', "Exit without Setting Target\n"},
};

// Sets the target as the unit's order: the fire range reaches it, and a new target starts its
// shot count afresh.
void ChooseTarget(int unit, int target) {
    UnitRec& u = gUnit[unit];
    const int r = UnitDistance(unit, target);
    // At distance 12 a fire range of 10 becomes 13, while one of 12 or more stays as it is. The
    // result is held to 255, the most the byte can store.
    if (u.fireRange < r) u.fireRange = static_cast<uint8_t>(r + 1 > 255 ? 255 : r + 1);
    if (u.target != target) {
        u.shotsAtTarget = 0;
        u.target = static_cast<int16_t>(target);
    }
}

void DrawTargetScreen(int unit, int target) {
    const int side = gOrdersSide;
    LayOutScreen();
    SetZoomLevel(gZoom);
    SetActiveMenu(&gMenu);
    // The menu buttons take their frames from the current shape, so this must come before
    // OpenTargetMenu.
    SelectShapeFile("newbut.shp");
    gCursorX = gLoc[target].x;
    gCursorY = gLoc[target].y;
    CentreViewOnHex(gCursorX, gCursorY, 1, side);
    DrawTargetLine(unit, target);
    DrawUnitPanel(target, 1);
    const int r = UnitDistance(target, unit);
    gHitPreview = 1;
    // The accuracy shown is for the weapon in slot 0, while the list was filtered with
    // ComputeBestHitChance, so the two need not agree.
    const int h = ComputeHitChance(unit, gUnit[unit].weapon[0], target, r, 0);
    gHitPreview = 0;
    PrintTargetRange(r, false);
    // PrintTargetRange has put the old pane back, so the message pane is chosen again for this
    // line.
    const int keptPane = gCurrentPane;
    gCurrentPane = PANE_MESSAGE;
    PrintTextAt(320, 24, "Accuracy %d%%", h < 0 ? 0 : h);
    gCurrentPane = keptPane;
    OpenTargetMenu(4, 5, "   TARGET   \n", kTargetButtons, sizeof kTargetButtons / sizeof kTargetButtons[0]);
    DrawOverviewMap(gOrdersSide, 1);
}

} // namespace

// Gives each acceptable enemy its range as a sort key and the others -1, which SortUnitsByKey
// skips. It also changes the shared sight table on the way.
void BuildTargetList(int unit) {
    if (unit < 0 || unit >= UnitLoopCount()) return;
    const int enemy = 1 - gLoc[unit].side;
    for (int16_t& t : gTargetList)
        t = -1;
    PruneSpottingRow(unit);
    static int32_t range[MAX_UNITS];
    const int count = UnitLoopCount();
    const bool sniper = IsSniperClass(gUnit[unit].unitClass);
    for (int i = 0; i < count; ++i) {
        range[i] = -1;
        if (!IsCandidate(i, enemy)) continue;
        const bool seen = LosAt(unit, i) == 1;
        // Units of the sniper classes may list a class 134 unit even without a sight entry of 1.
        if (!seen && !(sniper && gUnit[i].unitClass == kDemolitionClass)) continue;
        int r = LineOfSightRange(unit, i, VisibilityRange(unit));
        // A hit chance of 0 is turned into the no-range value, so targets that cannot be hit and
        // targets too far away leave by the same test.
        if (ComputeBestHitChance(unit, i) == 0) r = kNoRange;
        if (r > kNoRange - 1) {
            // Clears the sight entry as well, so later reads of LosAt for this pair find 0.
            LosAt(unit, i) = 0;
            continue;
        }
        range[i] = r;
    }
    SortUnitsByKey(range, count, gTargetList);
}

void DrawTargetLine(int unit, int target) {
    if (!IsUnitSlot(unit) || !IsUnitSlot(target)) return;
    DrawHexLine(gLoc[unit].x, gLoc[unit].y, gLoc[target].x, gLoc[target].y);
    RefreshScreenForPane(PANE_MAP);
}

void RunTargetScreen(int unit, int currentOrder) {
    if (unit < 0 || unit >= UnitLoopCount() || !gUnit[unit].inUse) return;
    LayOutScreen();
    SetZoomLevel(gZoom);
    gHitPreview = 1;
    BuildTargetList(unit);
    gHitPreview = 0;
    const int n = CountListed(gTargetList);
    if (n == 0) {
        ShowListRefusal(unit, "NO TARGETS ");
        return;
    }
    int sel = 0;
    // Starts on the target the unit already has if it is still listed, otherwise on the nearest
    // one.
    for (int k = 0; k < n; ++k)
        if (gTargetList[k] == currentOrder) sel = k;
    CloseMenu(&gMenu);
    ClearScreen(0);
    ClearTooltips();
    struct DrawRec {
        int unit;
        // A pointer, so that each redraw follows the current selection.
        const int* sel;
    } const context{unit, &sel};
    auto draw = [](const void* c) {
        const DrawRec* d = static_cast<const DrawRec*>(c);
        DrawTargetScreen(d->unit, gTargetList[*d->sel]);
    };
    bool redraw = true, done = false;
    while (!done) {
        const int id = PollTargetScreen(&redraw, draw, &context, kTargetButtons,
                                        sizeof kTargetButtons / sizeof kTargetButtons[0]);
        const int target = gTargetList[sel];
        // Handled steps and zooms are mapped to 0 and share the redraw case; other ids pass
        // through unchanged.
        switch (StepTargetScreen(id, &sel, n) ? 0 : id) {
        case 0:
            redraw = true;
            break;
        case 4:
            ChooseTarget(unit, target);
            done = true;
            break;
        case 8:
            // Without an available shot, or from UNIT_RETREATING upwards, the button changes
            // nothing and the screen stays open.
            if (ShotsAvailable(unit, 0, 0) != 0 && gUnit[unit].status < UNIT_RETREATING) {
                ChooseTarget(unit, target);
                ExecuteFireOrder(unit, -1);
                if (gFireOrderFired) UpdateSpotting(unit, 2, 0);
                KeepCursorInView();
                done = true;
            }
            break;
        case 9:
        case ID_ESCAPE:
            done = true;
            break;
        default:
            if (PickListedUnit(gTargetList, n, &sel)) redraw = true;
            break;
        }
        if (!done) PresentFrame();
    }
    LeaveTargetScreen(unit);
}

// Only draws the box and returns; it reads no key. The pane, margin and font are put back at the
// end because other drawing shares them.
void ShowWeaponChoice(int unit) {
    if (!IsUnitInUse(unit)) return;
    const UnitRec& u = gUnit[unit];
    const int t = u.target;
    const int r = IsUnitSlot(t) ? UnitDistance(unit, t) : 0;
    int dx = 0, dy = 0;
    GetCentringOffsets(&dx, &dy);
    const PaneRec* box = SetScreenRegion(PANE_PICTURE, (int16_t)(dx + 180), (int16_t)(dy + 290),
                                         (int16_t)(dx + 481), (int16_t)(dy + 421));
    if (box == nullptr) return;
    FillPane(box, 1);
    const int keptPane = gCurrentPane, keptMargin = gLeftMargin;
    const uint8_t* keptFont = SelectFont(gFontFile2 != nullptr ? gFontFile2 : gFont);
    gCurrentPane = PANE_PICTURE;
    gTextColour = 13;
    gTextBackground = -1;
    gLeftMargin = 8;
    PrintTextAt(12, 6, "FIRE ONLY THE SELECTED WEAPON");
    PrintTextAt(12, 16, "select a weapon to fire (1-4)\n");
    int y = gTextY + 9;
    for (int slot = 0; slot < 4; ++slot) {
        const int w = u.weapon[slot];
        if (!IsWeaponSlot(w)) {
            PrintTextAt(8, y, "-                  \n");
        } else {
            int ap = u.ammo[slot][AMMO_AP];
            // Slot 0 counts its special rounds as armour piercing: 10 AP, 5 sabot and 3 HEAT show
            // as ap:18.
            if (slot == 0) ap += u.ammo[0][AMMO_SABOT] + u.ammo[0][AMMO_HEAT];
            PrintTextAt(8, y, "%d. %.15s ", slot + 1, gWeapon[w].name);
            PrintTextAt(150, y, "he:%d", u.ammo[slot][AMMO_HE]);
            PrintTextAt(200, y, "ap:%d", ap);
            PrintTextAt(250, y, "rg:%d\n", gWeapon[w].maxRange);
        }
        // Each row ends in a line break, so the text cursor gives the next row whatever the font
        // height.
        y = gTextY;
    }
    if (IsUnitSlot(t)) {
        y += 9;
        PrintTextAt(8, y, "Target: %.15s\n", gUnit[t].name);
        PrintTextAt(8, gTextY, "Range:  %3u hex", static_cast<unsigned>(r));
        if (r > 1) PrintTextAtCursor("es");
    }
    DrawLine(box, 0, 0, 300, 0, 8);
    DrawLine(box, 300, 0, 300, 130, 8);
    DrawLine(box, 300, 130, 0, 130, 8);
    DrawLine(box, 0, 130, 0, 0, 8);
    RefreshScreenForPane(PANE_PICTURE);
    gLeftMargin = static_cast<int16_t>(keptMargin);
    SelectFont(keptFont);
    gCurrentPane = keptPane;
}
