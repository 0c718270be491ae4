// The overview map: repaints the whole mini-map window from the tables, one pixel per hex, and
// shows a 100 x 80 part of it in the overview box; a click into the box centres the main view.
#include "view/overview.h"

#include "view/mapdraw.h"
#include "view/mapinput.h"
#include "view/mapview.h"
#include "data/battlestate.h"
#include "data/gamestate.h"
#include "ui/clicksound.h"
#include "data/orderstate.h"
#include "settings/preferences.h"
#include "ui/input.h"
#include "ui/screen.h"

// Map hex shown at the top left pixel of the overview box.
int16_t gOverviewX, gOverviewY;
// Starts at 1, so DrawOverviewMap returns without painting until this is cleared.
uint8_t gOverviewDisabled = 1;

namespace {

// Ground flags and lowGround matter only below height 10, negative heights included. Above that,
// each ten units of height take the next band: 45 gives index 3, colour 24; 149 gives the last
// entry, 147; from 150 up the colour is 150.
int HeightBandColour(int h, int lowGround, uint32_t flags) {
    if (h < 10) {
        if (flags & HEX_TALL_GRASS) return 178;
        if (flags & HEX_ROUGH) return 30;
        if (flags & HEX_MUD) return 140;
        return lowGround;
    }
    static constexpr uint8_t kBand[] = {19, 21, 22, 24, 30, 29, 69, 68, 35, 34, 36, 37, 38, 147};
    const int band = h / 10 - 1;
    return band < (int)sizeof kBand ? kBand[band] : 150;
}

// A 2 x 2 block with its top-left at (x, y) of the box; the pane clips it to the box.
void DrawBlock(const PaneRec* pane, int x, int y, int colour) {
    WritePixel(pane, x, y, colour);
    WritePixel(pane, x + 1, y, colour);
    WritePixel(pane, x, y + 1, colour);
    WritePixel(pane, x + 1, y + 1, colour);
}

void DrawOverviewUnits(const PaneRec* box, int side) {
    if (!IsSide(side)) return;
    // During a strike by the computer side the units are shown as its opponent sees them, so the
    // computer's hidden units stay off the map.
    if (gStrikeInProgress == 1 && side == gComputerSide) side = 1 - side;
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        const UnitRec& unit = gUnit[u];
        const LocRec& loc = gLoc[u];
        if (!unit.inUse || loc.x < 0 || loc.y < 0 || unit.status > UNIT_ROUTED) continue;
        const bool own = unit.side == side;
        if (!own && loc.hidden) continue;
        // Units left of or above the box are dropped here; those beyond its right or bottom edge
        // are left to the pane's clipping.
        if (loc.x < gOverviewX || loc.y < gOverviewY) continue;
        const int px = loc.x - gOverviewX, py = loc.y - gOverviewY;
        if (!own) {
            WritePixel(box, px, py, 15);
            WritePixel(box, px + 1, py, 15);
        } else if (unit.formation == gCurrentFormation) {
            DrawBlock(box, px, py, 10);
        } else {
            WritePixel(box, px, py, 14);
        }
    }
}

} // namespace

// Works in layers, each later match replacing the colour so far: water or height first, then
// buildings and special ground, then surface tints and trees, and finally rails, trenches and
// roads, which thus stay visible through woods. The order of the tests is therefore the priority.
int OverviewHexColour(int x, int y) {
    const BlockRec& b = BlockAt(x, y);
    const uint32_t f = b.flags;
    const int t = TerIdAt(x, y), h = b.height;
    // True for one hex in four. Tints limited to these hexes form a dot pattern that lets the
    // ground colour show between. A field at height 5 with trees and no other flags is 210 at (2,
    // 4) but keeps its field colour at (3, 4).
    const bool even = (x % 2 == 0) && (y % 2 == 0);
    int g = 18;
    if (f & HEX_FIELD)
        g = (t >= 230 && t <= 245) ? 100 : 96;
    else if (f & HEX_SLOPE)
        g = 34;
    else if (f & HEX_HEDGEROW)
        g = 59;
    else if (f & HEX_SWAMP)
        g = 212;
    int c;
    if (f & (HEX_WATER | HEX_STREAM)) {
        c = 127;
        if ((f & HEX_STREAM) && h == -1) c = 240;
        if ((f & HEX_WATER) && h == -1) c = 230;
        if (gScenario.climate == 2 && gScenario.month < 3 && t == 431) c = 9;
    } else {
        c = HeightBandColour(h, g, f);
    }
    if (f & (HEX_BUILDING | HEX_WOOD_BUILDING))
        c = 4;
    else if (t == 466)
        c = 19;
    else if (t == 450)
        c = 31;
    else if (t == 482)
        c = 35;
    else if (t == 483)
        c = 5;
    else if (f & HEX_PAVED_GROUND)
        c = 6;
    else if (f & HEX_VOLCANIC_SAND)
        c = 191;
    if ((f & HEX_CLEAR) && even) c = 78;
    if (f & HEX_GRASS) c = 31;
    if ((f & HEX_OVERVIEW_TINT) && even) c = 8;
    if ((f & HEX_SNOWDRIFTS) && even) c = 10;
    if ((f & HEX_SOFT_SAND) && even) c = 20;
    if (f & HEX_IMPASSABLE) c = 89;
    if ((f & HEX_TREES) && even) c = 210;
    if (f & (HEX_RAILWAY | HEX_TRAMLINES))
        c = 1;
    else if (f & HEX_TRENCH)
        c = 148;
    else if (f & (HEX_SECONDARY_ROAD | HEX_WOOD_BRIDGE))
        c = 146;
    else if (f & (HEX_PAVED_ROAD | HEX_STONE_BRIDGE))
        c = 3;
    return c;
}

void DrawOverviewMap(int side, int present) {
    if (gOverviewDisabled == 1) return;
    // The lower limit is applied last, so a map smaller than the box ends with origin 0: 60 rows
    // against 80 give -20, then 0.
    if (gOverviewY > gMaxY - OVERVIEW_ROWS) gOverviewY = (int16_t)(gMaxY - OVERVIEW_ROWS);
    if (gOverviewY < 0) gOverviewY = 0;
    if (gOverviewX > gMaxX - OVERVIEW_COLUMNS) gOverviewX = (int16_t)(gMaxX - OVERVIEW_COLUMNS);
    if (gOverviewX < 0) gOverviewX = 0;
    const PaneRec* box = PaneAt(PANE_OVERVIEW);
    // Returning before the lock keeps the lock and unlock calls paired.
    if (gMiniMapPane == nullptr || box == nullptr) return;
    LockGfxWindow(gMiniMapWindow, 1);
    FillPane(gMiniMapPane, 0);
    // Hexes are read straight from the tables, so the loops must not run past their stored size
    // even if the map claims more.
    const int maxX = ClampInt(gMaxX, 0, MAP_STORE_X), maxY = ClampInt(gMaxY, 0, MAP_STORE_Y);
    for (int x = 0; x < maxX; ++x)
        for (int y = 0; y < maxY; ++y)
            WritePixel(gMiniMapPane, x, y, OverviewHexColour(x, y));
    FillPane(box, 0);
    const PaneRec part = {gMiniMapPane->window, gMiniMapPane->x1 + gOverviewX, gMiniMapPane->y1 + gOverviewY,
                          gMiniMapPane->x1 + gOverviewX + OVERVIEW_COLUMNS - 1,
                          gMiniMapPane->y1 + gOverviewY + OVERVIEW_ROWS - 1};
    // Only the map's own pixels: a map smaller than the box leaves the rest of the box colour 0.
    PaneRec mapPart = part;
    // Pane corners are inclusive, hence the -1: a map 60 columns wide ends at x1 + 59.
    if (mapPart.x2 > gMiniMapPane->x1 + maxX - 1) mapPart.x2 = gMiniMapPane->x1 + maxX - 1;
    if (mapPart.y2 > gMiniMapPane->y1 + maxY - 1) mapPart.y2 = gMiniMapPane->y1 + maxY - 1;
    CopyPane(&mapPart, 0, 0, box, 0, 0);
    UnlockGfxWindow(gMiniMapWindow, 1);
    if (gPref[PREF_OBJ_FLAGS] == 1) {
        for (int i = 0; i < MAX_VICTORY_HEXES; ++i) {
            // Unused entries are marked in the column alone and may lie between used ones, so the
            // loop goes on instead of stopping.
            if (gScenario.vhX[i] == NO_VICTORY_HEX) continue;
            DrawBlock(box, gScenario.vhX[i] - gOverviewX, gScenario.vhY[i] - gOverviewY, 13);
        }
    }
    // One pixel stands for one hex, so the main view's frame is simply its hex range less the
    // overview origin.
    const int left = gViewX - gOverviewX, top = gViewY - gOverviewY;
    const int right = gViewX + gViewCols - gOverviewX, bottom = gViewY + gViewRows - gOverviewY;
    DrawLine(box, left, top, left, bottom, 15);
    DrawLine(box, left, top, right, top, 15);
    DrawLine(box, right, top, right, bottom, 15);
    DrawLine(box, left, bottom, right, bottom, 15);
    // Drawn last so that units stay visible over the view frame and the victory hexes.
    DrawOverviewUnits(box, side);
    if (present) RefreshScreenForPane(PANE_OVERVIEW);
}

bool ClickOverviewMap(int side, int setCursor) {
    const RegionRec& r = gRegion[OVERVIEW_REGION];
    if (!gLeftButton || gMouseX < r.x1 || gMouseX >= r.x2 || gMouseY < r.y1 || gMouseY >= r.y2) return false;
    const int x = gMouseX - r.x1 + gOverviewX, y = gMouseY - r.y1 + gOverviewY;
    PlayClickSound();
    if (setCursor) {
        gCursorX = (int16_t)x;
        gCursorY = (int16_t)y;
        // The click gives no stack position, so -1 is stored as the percent; a later map click on
        // this hex with another percent is a new pick and looks for a unit.
        gLastPick = {(int16_t)x, (int16_t)y, -1};
        gUnitUnderCursor = -1;
    }
    // Called with present 0, so showing the repainted frame is left to the caller.
    CentreViewOnHex(x, y, 0, side);
    return true;
}
