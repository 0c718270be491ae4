// Observer fire calls, the way-point advance and the mission panel of the computer's turn.
#include "ai/observerfire.h"

#include "ai/aiunits.h"
#include "ai/artilleryorders.h"
#include "ai/autodeploy.h"
#include "ai/deploycommon.h"
#include "ai/smokemissions.h"
#include "data/emblems.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

using deploy::Clamp;
using deploy::Die;
using deploy::Draw;
using deploy::Share;
using deploy::SideEdge;

constexpr int kGermany = 44;

long double WidthPart(double fraction) {
    // Computed in long double and cut to a whole hex by the caller after the other terms are
    // added: 0.45 of a map 60 wide gives 27.
    return static_cast<long double>(gMaxX) * static_cast<long double>(fraction);
}

} // namespace

void PlanObserverFire(int u) {
    if (!IsUnitSlot(u) || gUnit[u].inUse == 0) return;
    const int s = gLoc[u].side;
    if (!IsSide(s)) return;
    const int w = gMaxX;
    // A limit of 0 means not yet set. The defaults are stored before the returns below, so they
    // are filled in even when no fire is planned.
    if (gDeployRowMin[s] == 0) gDeployRowMin[s] = 5;
    if (gDeployRowMax[s] == 0) gDeployRowMax[s] = static_cast<int16_t>(gMaxY - 5);
    if (deploy::IsDesignedScenario() || !deploy::SideAttacks(s)) return;
    if (Die(2) == 1 && gScenario.nation[s] == kGermany && gBeach == 0) return;
    const int turn = gScenario.turn;
    if (deploy::SideMission(s) != MISSION_ASSAULT || turn > 9) return;
    const int lo = gDeployRowMin[s], hi = gDeployRowMax[s];
    // The band starts 12 rows before the deployment rows: with rows 10 to 30 the draw is bounded
    // by 32 and added to -2, and the clamp keeps the result at least 5 rows from either edge.
    const int y = Clamp(Draw(hi + 12 - lo) + lo - 12, 5, gMaxY - 5);
    const int m = w < 40 ? 2 : 4;
    const int edge = SideEdge(s);
    // The aim point moves across the map with the turn. With width 60, turn 3 and a draw of 2, a
    // side at edge 0 aims at 27 + 2 + 3 = 32, the other at 33 - 5 = 28.
    int x = edge == 0 ? static_cast<int>(Draw(m) + WidthPart(0.45) + turn)
                      : static_cast<int>(WidthPart(0.55) - (Draw(m) + turn));
    const bool early = turn <= 4;
    if (Die(10) >= 5) {
        if (!early) x = Clamp(x, 1, w - 2);
        AssignSmokeMission(u, x, y);
        return;
    }
    // A second roll decides on a bombardment: above 6 up to turn 4, above 7 later. Otherwise the
    // observer calls nothing.
    if (Die(10) <= (early ? 6 : 7)) return;
    const int m2 = early ? m : (w < 40 ? 3 : 6);
    const int towards = edge == 0 ? 1 : -1;
    // Shells land further ahead than smoke would: from column 32 in turn 3, with m2 at 4 and a
    // draw of 1, the aim moves to 40.
    x += towards * (Draw(m2) + turn + m2);
    if (gBeach == 0) x += towards * Die(m2);
    x = Clamp(x, early ? 2 : 1, w - 2);
    AssignBombardment(u, x, y);
}

void AdvanceWayPoints(int f) {
    if (!IsFormSlot(f)) return;
    // Only the side in its own turn moves its way-points on; the other side's formations keep theirs.
    if (gForm[f].side != gOrdersSide) return;
    WayPoint* p = gWay[f].point;
    const int wx = p[0].x, wy = p[0].y;
    if (wx <= 0 || wy <= 0) return;
    // Starts at 4, so a formation with no counted unit also passes the way-point, as far stays 0.
    int reach = 4, far = 0, onField = 0;
    const int count = UnitLoopCount();
    for (int k = 0; k < count; ++k) {
        const UnitRec& r = gUnit[k];
        if (r.inUse == 0 || r.side != gOrdersSide || r.formation != f || r.speed <= 5) continue;
        const bool foot = gClassMobility[r.unitClass] == MOVE_FOOT;
        if (r.status >= (foot ? UNIT_DESTROYED : UNIT_BURNING)) continue;
        // A passenger that is off the map has no hex of its own to measure from.
        if (ai::IsCarriedUnit(k) && !ai::IsUnitOnMap(k)) continue;
        int x = 0, y = 0;
        ai::UnitHex(k, &x, &y);
        const int d = HexDistance(wx, wy, x, y);
        if (d <= 4) reach += 4;
        if (d > far) far = d;
        if (deploy::HasFlag(x, y, HEX_FIELD)) ++onField;
    }
    // The more units have arrived, the longer the tail may be. With the farthest at 14, three
    // units within 4 hexes give 16 and the formation goes on; two give 12 and it waits, unless a
    // counted unit stands in a field.
    if (reach < far && onField == 0) return;
    for (int i = 0; i < WAY_LAST_PAIR; ++i)
        p[i] = p[i + 1];
    // The freed last slot becomes -1, which the test on the first point reads as no way-point once
    // it has moved up.
    p[WAY_LAST_PAIR] = WayPoint{-1, -1};
}

void DrawMissionPanel(int side, int mission) {
    for (int k : {5, 4, 3, 2, 1})
        SetScreenRegion(k, gPaneRect[k].x1, gPaneRect[k].y1, gPaneRect[k].x2, gPaneRect[k].y2);
    SetScreenRegion(7, gPaneRect[7].x1, gPaneRect[7].y1, gPaneRect[7].x2, gPaneRect[7].y2);
    gTextBackground = -1;
    gCurrentPane = PANE_RIGHT_PANEL;
    gTextColour = 10;
    SelectFont(gFontFile2);
    PrintTextAt(25, 58, "MISSION\n");
    PrintTextAt(25, 70, "%s",
                mission >= MISSION_ASSAULT && mission <= MISSION_DEFEND ? gMissionNames[mission] : "");
    PrintTextAt(25, 90, "Turn %2d", gScenario.turn);
    if (IsSide(side)) {
        int nation = gScenario.nation[side];
        // When both sides have the same nation, side 1 gets the shared emblem so that the two can
        // be told apart.
        if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) nation = SHARED_NATION_EMBLEM;
        if (SelectShapeFile("Icon0095.shp"))
            DrawShapeFrame(PaneAt(PANE_RIGHT_PANEL), gCurrentShape, GetNationEmblemFrame(nation, 3), 38, 25);
    }
    RefreshScreen();
    SelectFont(gTextFont);
}
