// Formations, promotions and experience after a battle: formation head units and member
// numbers, the leader-promotion and unit-improvement notices, and the fire-range reset.
#include "flow/promotions.h"

#include <algorithm>
#include <cstdio>

#include "data/passwords.h"
#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/overview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "ui/pauses.h"
#include "ui/resources.h"
#include "data/opfirefilters.h"
#include "orders/armourpanels.h"
#include "orders/hqmenu.h"
#include "data/orderstate.h"
#include "platform/gfx.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

// Clears the rectangle of pane 0 and frames it in colour 14.
void DrawNoticeBox(int x1, int y1, int x2, int y2) {
    // The area is cleared first so that the frame ends up on top. Each line starts where the
    // previous one ended, which closes the box.
    ClearPaneRect(PANE_MAP, x1, y1, x2, y2);
    const PaneRec* pane = PaneAt(PANE_MAP);
    if (pane == nullptr) return;
    DrawLine(pane, x1, y1, x2, y1, 14);
    DrawLine(pane, x2, y1, x2, y2, 14);
    DrawLine(pane, x2, y2, x1, y2, 14);
    DrawLine(pane, x1, y2, x1, y1, 14);
}

// Both indexes are checked because they come from the leader record; a row or rank outside the
// table gives an empty text, and the notice then shows the name alone.
const char* RankName(const LeaderRec& leader) {
    if (leader.nationRow >= RANK_ROWS || leader.rank >= RANKS_PER_ROW) return "";
    return gRankNames[leader.nationRow][leader.rank];
}

} // namespace

// The formations (data/) announce a changed leader through this hook.
static const bool kLeaderChangeHooked = (gLeaderChangeHook = ShowLeaderChange, true);

// The pane and text background are set before the checks, so they change even when no notice
// appears. The leader number is a unit slot number, as gLeader is indexed by it.
void ShowLeaderChange(int leader, int formation, int unit, int kind) {
    gCurrentPane = PANE_MAP;
    gTextBackground = -1;
    if (IsPbemGame() || kind == 2 || !IsUnitSlot(leader)) return;
    // Up to 199 the argument is read as a unit slot and must hold a unit in use without an
    // auxMark. Larger values skip this check and lead to the formation wording at the end.
    if (unit <= 199 && (!IsUnitInUse(unit) || gUnit[unit].auxMark > 0)) return;
    const LeaderRec& l = gLeader[leader];
    // The notice widens to the right for a long rank and name or a wide kill count.
    char nameLine[32], kills[16];
    std::snprintf(nameLine, sizeof nameLine, "%.9s %.15s", RankName(l), l.name);
    std::snprintf(kills, sizeof kills, " %d", l.kills);
    // The box keeps its right edge at 340 until the name line is wider than 124 or the kill count
    // wider than 22; a name line of 150 gives 208 + 150 + 8 = 366.
    const int right = std::max({340, 208 + TextWidth(nameLine) + 8, 310 + TextWidth(kills) + 8});
    DrawNoticeBox(200, 30, right, 190);
    gTextColour = 10;
    gLeftMargin = 208;
    PrintTextAt(208, 40, "LEADER PROMOTED\n");
    PrintTextAtCursor("Leader %u\n", static_cast<unsigned>(leader));
    PrintTextAtCursor("%s\n\n", nameLine);
    const struct {
        const char* label;
        int value;
    } ratings[] = {{"Rally", l.rally},
                   {"Inf Command", l.infCommand},
                   {"Art Command", l.artCommand},
                   {"Arm Command", l.armCommand}};
    for (const auto& r : ratings) {
        // The height is taken before printing so that label and value share a row; the newline
        // after the value moves on to the next.
        const int y = gTextY;
        PrintTextAt(208, y, "%s", r.label);
        PrintTextAt(310, y, " %d\n", r.value);
    }
    const int y = gTextY;
    PrintTextAt(208, y, "Kills");
    PrintTextAt(310, y, "%s\n\n", kills);
    if (unit > 199)
        PrintTextAtCursor("Formation %s", GetFormationLetters(formation));
    else
        PrintTextAtCursor("Unit %s%d", GetFormationLetters(formation), gUnit[unit].formPos);
    // The frame is presented before the pause, or the notice might not be visible while it lasts.
    PresentFrame();
    DelayMs(1500);
    gTextColour = 10;
}

void ShowUnitImproved(int unit) {
    if (!IsUnitSlot(unit)) return;
    gCurrentPane = PANE_MAP;
    gTextBackground = -1;
    if (PaneAt(PANE_SCREEN) != nullptr) FillPane(PaneAt(PANE_SCREEN), 0);
    RedrawMapView(0, gOrdersSide);
    gLeftMargin = 168;
    DrawNoticeBox(160, 30, 450, 190);
    const UnitRec& u = gUnit[unit];
    PrintTextAt(168, 40, "%s%d> %.15s improves\n\n", GetFormationLetters(u.formation), u.formPos, u.name);
    const int e = u.experience;
    // Starts at the elite badge, which the last branch leaves alone. Experience 49 is green, 50 to
    // 79 average, 80 to 99 veteran, and 100 or more elite.
    int badge = 9;
    if (e < 50) {
        PrintTextAtCursor("and is a green unit\n");
        badge = 6;
    } else if (e < 80) {
        PrintTextAtCursor("and is an average unit\n");
        badge = 7;
    } else if (e < 100) {
        PrintTextAtCursor("and is veteran unit\n");
        badge = 8;
    } else {
        PrintTextAtCursor("and is an elite unit\n");
    }
    PrintTextAtCursor("\nExperience : %d\n\n", e);
    if (u.status != UNIT_DESTROYED && !u.isOffMapKind)
        DrawUnitArmourPanel(gTextX, gTextY, unit, gLoc[unit].icon, 0);
    // The badge stands beside the short rating lines, clear of the first line's long name.
    if (gActionMenuShape != nullptr) DrawShapeFrame(PaneAt(gCurrentPane), gActionMenuShape, badge, 380, 80);
    RefreshScreenForPane(PANE_SCREEN);
    WaitInputOrTimeout(1000);
    WaitForKeyScaled(500);
}

// Units take the maximum range of their first weapon, or 1 when that slot names no weapon. Rally
// points of formations in use return to 0, 0, and the opportunity fire filters are cleared at the
// end.
void ResetFireRanges() {
    for (int u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        const int w = unit.weapon[0];
        unit.fireRange = IsWeaponSlot(w) ? gWeapon[w].maxRange : 1;
    }
    for (FormRec& form : gForm) {
        if (!form.inUse) continue;
        form.rallyX = 0;
        form.rallyY = 0;
    }
    ClearAllOpFireFilters();
}
