// The NLOS TARGETING screen: an observer directs a missile shot of a friendly NLOS launcher at an
// enemy its side knows of, without the launcher's line of sight.
#include "orders/unitscreens.h"

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "ui/resources.h"
#include "orders/mapscreenhelpers.h"
#include "data/orderstate.h"
#include "orders/targetpicking.h"
#include "platform/gfx.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/fireorder.h"
#include "rules/fire/hitchance.h"
#include "rules/fire/ranges.h"
#include "rules/movement/shots.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

constexpr int kNlosWeaponClass = 27;
constexpr int kDemolitionClass = 134;
// A target value from here up is treated as an order of another kind, not a unit slot; FindFirers
// passes over units that hold one.
constexpr int kFirstSpecialOrder = 1001;
// Also sets the range of the row button ids, 100 to 111, which must stay below the page buttons at
// 200.
constexpr int kPageSize = 12;
constexpr int kPanelWidening = 80;

// RunNlosTargeting handles ids 8 and 9 itself; the stepping and zoom buttons are left to
// StepTargetScreen.
const TargetButtonRec kNlosButtons[] = {
    {3, 49, 60, 200, 'n', "Go to the Next Target on List\n"},
    {2, 81, 60, 210, 'p', "Go to the Previous Target on List\n"},
    {6, 49, 90, 300, '+', "Zoom the Map\n"},
    {7, 81, 90, 305, '-', "Unzoom the Map\n"},
    {8, 113, 90, 240, 'f', "Fire NLOS Mission"},
    {9, 81, 120, 440, 'q', "Exit without Setting Target\n"},
};
constexpr int kNlosButtonCount = sizeof kNlosButtons / sizeof kNlosButtons[0];

// A slot of the unit that can fire an NLOS missile now: the weapon's class, shots this turn and
// rounds of HE or AP (in slot 0 also HEAT).
bool HasNlosShot(int u) {
    const UnitRec& unit = gUnit[u];
    for (int slot = 0; slot < 4; ++slot) {
        const int w = unit.weapon[slot];
        // IsWeaponSlot comes first because it guards the index into gWeapon.
        if (!IsWeaponSlot(w) || gWeapon[w].weaponClass != kNlosWeaponClass) continue;
        if (ShotsAvailable(u, slot, 0) <= 0) continue;
        const uint8_t* a = unit.ammo[slot];
        // A launcher in slot 2 with only HEAT left does not count, while the same load in slot 0
        // does.
        if (a[AMMO_HE] > 0 || a[AMMO_AP] > 0 || (slot == 0 && a[AMMO_HEAT] > 0)) return true;
    }
    return false;
}

// The lists are built once when the screen opens. Mind the two kinds of number: target must go
// through gTargetList to give a unit, while firer already is one. The firers are packed from the
// front and the unused entries stay -1.
struct NlosScreenRec {
    int observer;
    int side;
    int16_t firers[MAX_UNITS];
    int firerCount;
    int target; // index into gTargetList
    int firer;  // unit slot, -1 none
    int firstShown;
};

// Every unit of the side free to fire an NLOS mission, in slot order; the last one is selected.
void FindFirers(NlosScreenRec& s) {
    s.firerCount = 0;
    s.firer = -1;
    for (int16_t& f : s.firers)
        f = -1;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || gLoc[u].side != s.side || unit.status >= UNIT_RETREATING) continue;
        if (unit.target >= kFirstSpecialOrder || !HasNlosShot(u)) continue;
        s.firers[s.firerCount++] = static_cast<int16_t>(u);
        // Overwritten on each match, which is why the highest slot ends up selected.
        s.firer = u;
    }
}

void DrawNlosScreen(const NlosScreenRec& s) {
    const int target = gTargetList[s.target];
    ClearScreen(0);
    SetActiveMenu(&gMenu);
    SelectShapeFile("newbut.shp");
    gCursorX = gLoc[target].x;
    gCursorY = gLoc[target].y;
    CentreViewOnHex(gCursorX, gCursorY, 1, gOrdersSide);
    DrawTargetLine(s.observer, target);
    DrawUnitPanel(target, 1);
    // 999 stands for no usable range: it is shown when there is no firer or when the firer's
    // column is off the map.
    int r = 999, h = 0;
    if (s.firer >= 0) {
        r = gLoc[s.firer].x < 0 || gLoc[s.firer].x >= gMaxX ? 999 : UnitDistance(target, s.firer);
        // The preview flag is raised only around this call and must be lowered again, or later hit
        // calculations would run with it set.
        gHitPreview = 1;
        h = ComputeHitChance(s.firer, gUnit[s.firer].weapon[0], target, r, 0);
        gHitPreview = 0;
        // The shown accuracy is held to 0..90, so a computed 97 reads 90% and a negative result
        // reads 0%.
        h = h < 0 ? 0 : (h > 90 ? 90 : h);
    }
    PrintTargetRange(r, true);
    if (s.firer >= 0) {
        const int keptPane = gCurrentPane;
        gCurrentPane = PANE_MESSAGE;
        const UnitRec& f = gUnit[s.firer];
        PrintTextAt(320, 24, "NLOS Firer %s%d> %.15s\n", GetFormationLetters(f.formation), f.formPos, f.name);
        PrintTextAt(420, 4, "Accuracy");
        PrintTextAt(420, 14, "%d%%", h);
        gCurrentPane = keptPane;
    }
    OpenTargetMenu(30, 32, " NLOS TARGETING \n", kNlosButtons, kNlosButtonCount);
    for (int line = 0; line < kPageSize; ++line) {
        // Row ids count from the top of the page, not of the list. With 15 firers and firstShown
        // 12, the page has ids 100 to 102 for entries 12 to 14.
        const int k = s.firstShown + line;
        if (k >= s.firerCount) break;
        const UnitRec& f = gUnit[s.firers[k]];
        AddTextButtonAt(100 + line, 10, 160 + 14 * line, &gMenu, "%s%d> %.15s\n",
                        GetFormationLetters(f.formation), f.formPos, f.name);
    }
    AddTextButtonAt(200, 10, 356, &gMenu, "First Page");
    AddTextButtonAt(201, 10, 370, &gMenu, "Next Page");
    DrawOverviewMap(gOrdersSide, 1);
    RefreshScreenForPane(PANE_SCREEN);
}

void FireNlosMission(const NlosScreenRec& s) {
    if (s.firer < 0) return;
    // The order is stored on the firer first, since ExecuteFireOrder is not handed the target.
    gUnit[s.firer].target = gTargetList[s.target];
    const uint8_t kept = gAirAttackRun;
    // The flag is set for this one shot and its former value restored, so a run already under way
    // is not disturbed.
    gAirAttackRun = 1;
    ExecuteFireOrder(s.firer, -1);
    gAirAttackRun = kept;
}

} // namespace

// Units that fail a test keep the key -1, the rest get their distance from the observer, and
// SortUnitsByKey turns the keys into gTargetList. A bad observer leaves the list as it was.
void BuildNlosTargetList(int observer) {
    if (observer < 0 || observer >= UnitLoopCount()) return;
    // Relies on the sides being numbered 0 and 1.
    const int enemy = 1 - gLoc[observer].side;
    static int32_t key[MAX_UNITS];
    const int count = UnitLoopCount();
    for (int i = 0; i < count; ++i) {
        key[i] = -1;
        const UnitRec& u = gUnit[i];
        const LocRec& l = gLoc[i];
        if (!u.inUse || l.side != enemy || u.status > UNIT_ROUTED || l.x < 0 || l.y < 0) continue;
        if (u.unitClass == kDemolitionClass || l.hidden) continue;
        // The range is measured from the observer, not from the launcher; DrawNlosScreen works out
        // the launcher's own range.
        key[i] = HexRange(l.x, l.y, gLoc[observer].x, gLoc[observer].y);
    }
    SortUnitsByKey(key, count, gTargetList);
}

// Answers -1 for a bad observer or an empty target list and -2 without a free firer. Otherwise it
// gives the unit slot of the target selected last, whether the mission was fired or the screen was
// just left.
int RunNlosTargeting(int observer) {
    if (observer < 0 || observer >= UnitLoopCount() || !gUnit[observer].inUse) return -1;
    LayOutScreen();
    SetZoomLevel(gZoom);
    static NlosScreenRec s;
    s.observer = observer;
    s.side = gLoc[observer].side;
    s.firstShown = 0;
    BuildNlosTargetList(observer);
    const int n = CountListed(gTargetList);
    // Must be settled before the selection below, as n - 1 would be -1 for an empty list.
    if (n == 0) {
        ShowListRefusal(observer, "NO TARGETS ");
        return -1;
    }
    s.target = n - 1;
    FindFirers(s);
    if (s.firerCount == 0) {
        ShowListRefusal(observer, "No Free NLOS Firers!");
        return -2;
    }
    // Done only after both refusals, so those return with the normal layout. RestoreMapPane undoes
    // it after the loop.
    WidenRightPanel(kPanelWidening);
    CloseMenu(&gMenu);
    ClearScreen(0);
    ClearTooltips();
    auto draw = [](const void* c) { DrawNlosScreen(*static_cast<const NlosScreenRec*>(c)); };
    bool redraw = true, done = false;
    while (!done) {
        const int id = PollTargetScreen(&redraw, draw, &s, kNlosButtons, kNlosButtonCount);
        // Each handled id asks for a redraw; only the last branch, which also runs on idle passes,
        // can say that nothing changed.
        bool changed = true;
        if (StepTargetScreen(id, &s.target, n)) {
            // stepped through the list or zoomed
        } else if (id == 8) {
            FireNlosMission(s);
            done = true;
        } else if (id == 9 || id == ID_ESCAPE) {
            done = true;
        } else if (id >= 100 && id < 100 + kPageSize) {
            // On the second page id 102 gives 12 + 102 - 100 = 14. The check below ignores a row
            // past the end of the list.
            const int k = s.firstShown + id - 100;
            if (k < s.firerCount) s.firer = s.firers[k];
        } else if (id == 200) {
            s.firstShown = 0;
        } else if (id == 201) {
            s.firstShown += kPageSize;
            // Wraps to the first page: with 15 firers the start goes 0, 12, then 24, which is past
            // the end and becomes 0.
            if (s.firstShown >= s.firerCount || s.firers[s.firstShown] < 0) s.firstShown = 0;
        } else {
            changed = PickListedUnit(gTargetList, n, &s.target);
        }
        if (changed) redraw = true;
        if (!done) PresentFrame();
    }
    RestoreMapPane();
    LeaveTargetScreen(observer);
    return gTargetList[s.target];
}
