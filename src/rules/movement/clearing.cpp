// The engineers' turn-end work on obstacles: dragon's teeth pulled down, paths cut through wire
// and mines lifted from known minefields, each unit working on its own hex or, for an engineer
// whose hex holds no such obstacle, on the hex in front of it. Messages about a unit's work are
// shown while it is visible; the computer may call fire on the hex whenever work was done.
#include <cstdio>

#include "rules/fire/reactionfire.h"
#include "data/battlestate.h"
#include "view/mapdraw.h"
#include "ui/recordscreen.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/locations.h"
#include "ui/pauses.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "data/orderstate.h"
#include "rules/movement/engineers.h"
#include "rules/movement/movementcosts.h"
#include "rules/movement/obstacles.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

constexpr int kMineclearTank = 36;
constexpr int kEngineerTank = 37;
constexpr int kMaxTeeth = 1000;
constexpr int kWorkFireChance = 75;
constexpr int kDesignWidth = 640;

// The common start of each pass: the backdrop on a 640-pixel screen, else a black screen pane;
// no text background; the message pane current.
void PrepareClearingPass() {
    if (gScreenWidth == kDesignWidth)
        DrawRegionBackdrop(PANE_SCREEN, 0, 0);
    else
        ClearPane(PaneAt(PANE_SCREEN), 0);
    gTextBackground = -1;
    gCurrentPane = PANE_MESSAGE;
}

// The picture of a minefield that engineers have lifted mines from: 1426 + s / 10 within 0..3,
// a stage above what the field shows after mines went off (MinefieldIcon).
int16_t LiftedMinefieldIcon(int s) {
    const int stage = s / 10;
    return static_cast<int16_t>(1426 + (stage < 0 ? 0 : (stage > 3 ? 3 : stage)));
}

int CentringSide() {
    return IsComputerSide(gOrdersSide) ? 2 : gViewSide;
}

// The hex the unit works on: its own, or for an engineer whose own hex lacks the obstacle of
// the layer, the hex in front of it. False when the unit stands on no stored hex.
bool FindWorkHex(int unit, const uint8_t* layer, int& x, int& y) {
    const LocRec& loc = gLoc[unit];
    x = loc.x;
    y = loc.y;
    if (!IsStoreHex(x, y)) return false;
    if (IsEngineerClass(unit) && layer[HexIndex(x, y)] == 0) StepHex(loc.facing, 1, x, y);
    return IsStoreHex(x, y);
}

// A unit of the side, on the side's map record, Ready or Pinned.
bool CanWork(int unit, int side) {
    const UnitRec& u = gUnit[unit];
    return u.inUse && u.side == side && gLoc[unit].side == side && u.status <= UNIT_PINNED;
}

// Base work of a unit: men times experience, in tenths.
int BaseWork(const UnitRec& u) {
    return u.men * u.experience / 10;
}

void CentreOnWork(int unit, int x, int y) {
    if (gLoc[unit].hidden != 0) return;
    CentreViewOnHex(x, y, 0, CentringSide());
    ClearMessagePanel();
}

// The line about the work done, then the computer's chance to call fire on the hex.
void ReportWork(int unit, int x, int y, const char* line, int pause) {
    const bool shown = gLoc[unit].hidden == 0;
    if (shown) {
        gTextColour = 14;
        PrintTextAt(18, 4, "%s", line);
        gTextColour = 10;
    }
    CallFireOnHex((int16_t)x, (int16_t)y, kWorkFireChance, gOrdersSide);
    if (!shown) return;
    RefreshScreenForPane(PANE_SCREEN);
    if (pause > 0) DelayMs(pause);
    WaitMessageDelay();
}

} // namespace

void ClearDragonTeeth(int side) {
    if (!IsSide(side)) return;
    PrepareClearingPass();
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        int x = 0, y = 0;
        if (!CanWork(u, side) || !FindWorkHex(u, gDragon, x, y)) continue;
        const UnitRec& e = gUnit[u];
        if (DragonAt(x, y) != 1 || !IsEngineerClass(u)) continue;
        int w = BaseWork(e);
        if (e.unitClass == kEngineerTank) w = 300;
        if (e.unitClass == kMineclearTank) w = 100;
        if (e.hexesMoved > 0 || e.status != UNIT_READY) w /= 2;
        const int teeth = FindObstacleAt(LOC_DRAGON_BASE, LOC_DRAGON_LAST, x, y, 1, kMaxTeeth);
        if (teeth < 0) continue;
        LocRec& obj = gLoc[teeth];
        int s = obj.turretFacing;
        int cleared = 0;
        while (w > 0 && s > 0) {
            if (RandomBelow((int16_t)(w + 1)) > RandomBelow(50) && RandomBelow(100) > e.suppression) {
                --s;
                ++cleared;
                obj.turretFacing = (int16_t)s;
                obj.icon = (int16_t)DrawDragonTeethIcon(s);
                if (RandomBelow(5) + 5 > s) {
                    DragonAt(x, y) = 0;
                    RemoveLoc(teeth);
                    break; // nothing is left to pull down
                }
            }
            w /= 2;
        }
        CentreOnWork(u, x, y);
        if (cleared == 0) continue;
        char line[48];
        if (cleared == 1)
            std::snprintf(line, sizeof line, "%.15s CLEARS 1 DRAGONS TOOTH", e.name);
        else
            std::snprintf(line, sizeof line, "%.15s CLEARS %d DRAGON TEETH", e.name, cleared);
        ReportWork(u, x, y, line, 0);
        if (gLoc[u].hidden == 0) ClearMessagePanel();
    }
}

void ClearWire(int side) {
    if (!IsSide(side)) return;
    PrepareClearingPass();
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        int x = 0, y = 0;
        if (!CanWork(u, side) || !FindWorkHex(u, gWire, x, y)) continue;
        const UnitRec& e = gUnit[u];
        const bool engineer = IsEngineerClass(u);
        if (WireAt(x, y) == 0 || !(engineer || gClassCategory[e.unitClass] == CAT_INFANTRY)) continue;
        int w = BaseWork(e);
        if (engineer)
            w += e.unitClass == kEngineerTank ? 85 : (e.unitClass == kMineclearTank ? 60 : 40);
        else
            w /= 2;
        if (RandomBelow(80) < e.experience) w += 20;
        if (e.hexesMoved > 1 || e.status != UNIT_READY) w /= 2;
        if (w < 1) w = 1;
        const int wire =
            FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y, WIRE_STRENGTH_BASE + 1, 32767);
        if (wire < 0) continue;
        if (RandomBelow((int16_t)(w + 1)) <= RandomBelow(50)) continue;
        int cut = 1;
        if (engineer) {
            bool firstFailed = true;
            if (e.unitClass == kEngineerTank && RandomBelow(99) > 25) {
                ++cut;
                firstFailed = false;
                if (RandomBelow(99) < e.experience) ++cut;
            } else if (e.unitClass == kMineclearTank && RandomBelow(99) > 50) {
                ++cut;
                firstFailed = false;
            }
            if (firstFailed && RandomBelow(99) < e.experience / 2) ++cut;
        }
        LocRec& obj = gLoc[wire];
        obj.turretFacing = (int16_t)(obj.turretFacing - cut);
        const bool gone = obj.turretFacing <= WIRE_STRENGTH_BASE;
        if (gone) {
            WireAt(x, y) = 0;
            obj.turretFacing = -1;
            RemoveLoc(wire);
        }
        CentreOnWork(u, x, y);
        char line[56];
        if (gone)
            std::snprintf(line, sizeof line, "%.15s CLEARS A PATH THROUGH THE WIRE", e.name);
        else if (cut > 1)
            std::snprintf(line, sizeof line, "%.15s CLEARS %d STRANDS OF WIRE", e.name, cut);
        else
            std::snprintf(line, sizeof line, "%.15s CLEARS 1 STRAND OF WIRE", e.name);
        ReportWork(u, x, y, line, 2000);
    }
}

void ClearMines(int side) {
    if (!IsSide(side)) return;
    PrepareClearingPass();
    const int count = UnitLoopCount();
    for (int u = 0; u < count; ++u) {
        int x = 0, y = 0;
        if (!CanWork(u, side) || !FindWorkHex(u, gMine, x, y) || IsOffMapHex(x, y)) continue;
        const UnitRec& e = gUnit[u];
        const int cls = e.unitClass;
        const bool tank = cls == kMineclearTank || cls == kEngineerTank;
        if (MineDetectAt(x, y) != 1 || !(tank || gClassCategory[cls] == CAT_INFANTRY)) continue;
        int w = BaseWork(e);
        if (IsEngineerClass(u) && !tank) w *= 4;
        if (cls == kMineclearTank) w = 250;
        if (cls == kEngineerTank) w = 150;
        if (e.hexesMoved > 0 || e.status != UNIT_READY) w /= 2;
        const int field =
            FindObstacleAt(LOC_OBSTACLE_BASE, LOC_OBSTACLE_LAST, x, y, 0, MAX_MINEFIELD_STRENGTH);
        if (field < 0) continue;
        LocRec& obj = gLoc[field];
        int s = obj.turretFacing;
        int lifted = 0;
        bool gone = false;
        while (w > 0 && s > 0) {
            if (RandomBelow((int16_t)(w + 1)) > RandomBelow(50) && RandomBelow(80) < e.morale &&
                RandomBelow(100) > e.suppression) {
                --s;
                ++lifted;
                obj.turretFacing = (int16_t)s;
                obj.icon = LiftedMinefieldIcon(s);
                if (RandomBelow(10) >= s) {
                    MineAt(x, y) = 0;
                    MineDetectAt(x, y) = 0;
                    s = 0;
                    obj.turretFacing = 0;
                    RemoveLoc(field);
                    gone = true;
                }
            }
            w /= 2;
        }
        if (lifted == 0 && RandomBelow(200) < s && RandomBelow(100) > e.experience) TriggerMinefield(x, y, u);
        CentreOnWork(u, x, y);
        if (lifted == 0) continue;
        char line[56];
        if (gone)
            std::snprintf(line, sizeof line, "%.15s CLEARS A PATH THROUGH THE MINES", e.name);
        else if (lifted > 1)
            std::snprintf(line, sizeof line, "%.15s CLEARS %d MINES (%d)", e.name, lifted, s);
        else
            std::snprintf(line, sizeof line, "%.15s CLEARS 1 MINE (%d)", e.name, s);
        ReportWork(u, x, y, line, 2000);
        if (gLoc[u].hidden == 0) ClearMessagePanel();
        gTextBackground = -1;
    }
}
