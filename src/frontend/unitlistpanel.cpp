// The unit list panel, the deletion of a formation with its refund, and the panel's page starts.
#include "frontend/unitlistpanel.h"

#include <cstdio>
#include <initializer_list>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/units.h"
#include "rules/purchase/artilleryshare.h"
#include "frontend/noticepane.h"
#include "data/purchasestate.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "orders/navigation.h"
#include "data/orderstate.h"
#include "platform/files.h"
#include "data/battlestate.h"
#include "ui/hoverhelp.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

// Draws a side's units as one page of a panel, as plain text or as buttons, and carries out the
// paging and deletion those buttons ask for. BeginUnitPanelPage has to run first: it opens gMenu
// and sets gOrdersSide, from which DrawUnitListPanel takes the side. The drawing returns the last
// unit shown, and the next page starts after pager.lastShown. A unit button deletes that unit's
// whole formation, credits its cost to the purchase totals and may move the start of the page.
uint8_t gUnitListOnly = 0;

namespace {

constexpr int kPanelLeft = 468;
constexpr int kLineX = 478;
constexpr int kFirstLineY = 47;
// The heading's glyphs start below the top border of the list's pane (y 36).
constexpr int kHeadingY = 38;
constexpr int kLastLineY = 430;
constexpr int kUserCampaign = 3;
constexpr int kFixedCore = 1;

// The in-use test comes before gUnit is read, since callers also pass -1 for no unit.
bool IsSideUnit(int u, int side) {
    return IsUnitInUse(u) && gUnit[u].side == side;
}

bool IsCampaignGame() {
    return gCamp != 0;
}

int BattlesFought() {
    return gScenario.results[3];
}

bool IsUserCampaignCoreFixed() {
    if (gCampNum != kUserCampaign) return false;
    return gUserCamp.coreType == kFixedCore;
}

// The formation letters of the unit's line, with 'c' for a core unit that existed when the core
// screen opened.
void FormatLabel(int u, char* out, int size) {
    const char* letters = GetFormationLetters(gUnit[u].formation);
    const bool mark = IsCampaignGame() && gUnit[u].carryOverMark == 1;
    std::snprintf(out, static_cast<size_t>(size), "%s%s", letters, mark ? "c" : "");
}

void DrawPanelBackground() {
    if (gUnitListOnly == 1)
        DrawScreenShape("BIGLCD8.SHP");
    else if (gChangeUnitOpen == 1)
        DrawScreenShape("BIGLCD4.SHP");
    else
        DrawScreenShape("BIGLCD8B.SHP");
}

void AddPanelButton(int id, int x, int y, const char* label, const char* tooltip) {
    AddTextButtonAt(id, x, y, &gMenu, "%s", label);
    SetTooltip(id, "%s", tooltip);
}

// The deletion's refusal, appended to the PBEM log as a breadcrumb of what was asked.
void LogRefusedDeletion(int u) {
    char line[96];
    std::snprintf(line, sizeof line, "Refused deletion in DeleteLastFormation with index %d \n", u);
    // If the log cannot be opened the entry is dropped, and the refusal itself stands.
    std::FILE* out = std::fopen("PBEMPaths.txt", "a");
    if (out == nullptr) return;
    std::fputs(line, out);
    std::fclose(out);
}

// DeleteLastFormation uses these classes to decide whether a deletion gives an air sortie back.
bool IsSortieClass(int c) {
    for (int v : {44, 50, 62, 203, 214, 215, 221, 222, 223, 253})
        if (v == c) return true;
    return false;
}

} // namespace

void BeginUnitPanelPage(int side) {
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    // The page is a centred 640 x 480 layout: its message pane lies over the picture's message
    // panel, on the screen at every size.
    SetCentredRegion(PANE_MESSAGE);
    SetHelpLinePane(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    SetActiveMenu(&gMenu);
    ClearTooltips();
    OpenMenu(&gMenu, 0, 0, -1, "");
    gOrdersSide = static_cast<int16_t>(side);
}

int FirstListedUnit(int side) {
    const int u = NextUnit(-1, side, 1);
    // The result is checked again, so a side without units gives -1.
    return IsSideUnit(u, side) ? u : -1;
}

int DrawUnitListPanel(int drawBackground, int firstUnit, int asButtons, int withPaging, int selectedUnit) {
    const int side = gOrdersSide;
    if (drawBackground) DrawPanelBackground();
    const int keptPane = gCurrentPane;
    const uint8_t* keptFont = SelectFont(gFontFile1);
    const int16_t keptMargin = gLeftMargin;
    const ButtonStyleRec keptStyle = gButtonStyle;
    const int16_t keptWidth = gMinButtonWidth;
    gMinButtonWidth = 0; // each line as wide as its text
    gCurrentPane = PANE_SCREEN;
    gTextBackground = -1;
    gTextColour = 118;
    PrintTextAt(474, kHeadingY, "UNIT LIST  Cost %u\n", static_cast<unsigned>(gSpent < 0 ? 0 : gSpent));
    gLeftMargin = kPanelLeft;
    gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    // A selectedUnit of -1 puts the panel in delete mode, where a button stands for its unit's
    // formation; otherwise the button of the selected unit is drawn pressed and locked.
    const bool deleteMode = selectedUnit == -1;
    const int sideFirst = FirstListedUnit(side);
    const int lineHeight = FontCharHeight(gFont) > 7 ? FontCharHeight(gFont) : 7;

    int last = -1;
    bool wrapped = false;
    // A page start that is no longer a unit of this side, for example after a deletion, falls back
    // to the side's first unit.
    int u = IsSideUnit(firstUnit, side) ? firstUnit : sideFirst;
    const int start = u;
    int y = kFirstLineY;
    int previousFormation = -1;
    gTextColour = 10;
    for (int lines = 0; u >= 0 && lines < MAX_UNITS; ++lines) {
        const UnitRec& unit = gUnit[u];
        // Three extra pixels set formations apart, but not above the first line of the page.
        if (last >= 0 && unit.formation != previousFormation) y += 3;
        previousFormation = unit.formation;
        char label[12];
        FormatLabel(u, label, sizeof label);
        const bool core = unit.isCore != 0;
        // In delete mode the units of formation 0 stay plain text, which matches
        // DeleteLastFormation's refusal of that formation.
        if (!asButtons || (deleteMode && unit.formation == 0)) {
            if (!core)
                PrintTextAt(kLineX, y, "%ss> %.15s\n", label, unit.name);
            else
                PrintTextAt(kLineX, y, "%s>  %.15s\n", label, unit.name);
        } else {
            const int id = UNIT_LIST_UNIT_ID + u;
            if (!core && IsCampaignGame())
                AddTextButtonAt(id, kLineX, y, &gMenu, "%ss> %.15s", label, unit.name);
            else
                AddTextButtonAt(id, kLineX, y, &gMenu, "%s>  %.15s", label, unit.name);
            if (u == selectedUnit) {
                SetButtonState(&gMenu, id, BUTTON_STATE_PRESSED);
                SetButtonLocked(&gMenu, id, 1);
            }
            if (deleteMode)
                SetTooltip(id, "Delete formation %s", GetFormationLetters(unit.formation));
            else if (gChangeUnitOpen != 1)
                SetTooltip(id, "Select this unit %.15s", unit.name);
        }
        y += lineHeight;
        last = u;
        // The page is full. Wrapped stays false, which is what brings up the Next button.
        if (y > kLastLineY) break;
        const int next = NextUnit(u, side, 1);
        if (next == start || next == u || !IsSideUnit(next, side)) {
            wrapped = true;
            break;
        }
        // Ends a page that began mid-list. With units 5, 8 and 12 and a start at 8, NextUnit gives
        // 5 after 12, so the list stops there instead of starting over.
        if (next == sideFirst) {
            wrapped = true;
            break;
        }
        u = next;
    }

    if (withPaging) {
        gButtonStyle = keptStyle;
        const bool previous = start != sideFirst && start >= 0;
        const bool next = !wrapped && last >= 0;
        if (previous) AddPanelButton(UNIT_LIST_PREVIOUS_ID, 550, 440, "Previous", "Previous units");
        if (next) AddPanelButton(UNIT_LIST_NEXT_ID, 460, 440, "Next", "Next units");
        // Shares its place with Next, so it appears only when there is no next page.
        if (previous && !next) AddPanelButton(UNIT_LIST_FIRST_ID, 460, 440, "First Unit", "Go to first unit");
    }
    gButtonStyle = keptStyle;
    gMinButtonWidth = keptWidth;
    gLeftMargin = keptMargin;
    SetDefaultColours();
    SelectFont(keptFont);
    gCurrentPane = keptPane;
    return last;
}

// All refusals come before the first change, so a refused deletion leaves units, formations and
// totals as they were.
void DeleteLastFormation(int u) {
    if (!IsUnitInUse(u)) {
        LogRefusedDeletion(u);
        return;
    }
    const int s = gUnit[u].side;
    const int f = gUnit[u].formation;
    if (!IsSide(s) || !IsFormSlot(f) || !gForm[f].inUse || gForm[f].side != s) {
        LogRefusedDeletion(u);
        return;
    }
    if (gInEditor == 0 && gUnit[u].auxMark != 0) {
        ShowNoticePane("You cannot delete an auxiliary troop formation!", 1000);
        return;
    }
    if (u == FirstSideUnit(s)) return; // the battle-group headquarters
    if (f == 0) return;

    const int count = UnitLoopCount();
    bool core = false;
    // One core or carried-over unit is enough to make the whole formation count as core.
    for (int v = 0; v < count; ++v)
        if (IsSideUnit(v, s) && gUnit[v].formation == f &&
            (gUnit[v].carryOverMark == 1 || gUnit[v].isCore == 1))
            core = true;
    const bool air = TemplateHasAttackAircraft(gForm[f].template_, 1);
    bool refund = false;
    if (core) {
        // A core formation can go while the core refit is open, or before the first battle unless
        // a user campaign fixes its core. The player must confirm in both cases.
        if (gCoreRefitOpen == 1 || (BattlesFought() == 0 && !IsUserCampaignCoreFixed())) {
            if (!AskNoticePane("Delete existing core formation? Y/N")) return;
            refund = BattlesFought() >= 1;
        } else {
            ShowNoticePane("You cannot delete an existing core formation!", 1000);
            return;
        }
    }

    // Read before the units are removed, because the relinking below still needs both values.
    const int firstUnit = gForm[f].firstUnit;
    const int16_t higherHq = gForm[f].higherHq;
    bool sortie = false;
    for (int v = 0; v < count; ++v) {
        if (!IsSideUnit(v, s) || gUnit[v].formation != f) continue;
        const UnitRec& unit = gUnit[v];
        const bool airMobile = gClassMobility[unit.unitClass] == MOVE_AIR;
        // In an air formation any unit sets the flag; otherwise only the first unit can, if it
        // moves by air and is of a sortie class. As a flag, it returns one sortie however many
        // units are removed.
        if ((air || (v == firstUnit && airMobile && !sortie)) && (air || IsSortieClass(unit.unitClass)))
            sortie = true;
        if (refund) {
            // A refund is the cost less the damage, not below zero: cost 40 with damage 12 gives
            // 28, and with damage 50 gives 0. It raises gAllowed, while the other branch takes the
            // full cost off gSpent.
            const int back = static_cast<int>(unit.cost) - static_cast<int>(unit.damage);
            gAllowed += back < 0 ? 0 : back;
        } else {
            gSpent -= unit.cost;
            if (gSpent < 0) gSpent = 0;
        }
        RemoveUnit(v);
    }
    if (sortie) gAirControl[s] = SaturatingAddU8(gAirControl[s], 1);
    // Formations that reported to the deleted one's first unit are passed up to its own higher
    // headquarters, so none keeps pointing at a removed unit.
    if (IsUnitSlot(firstUnit))
        for (int g = 0; g < MAX_FORMS; ++g)
            if (g != f && gForm[g].inUse && gForm[g].side == s && gForm[g].higherHq == firstUnit)
                gForm[g].higherHq = higherHq;
    ClearFormation(f);
}

// Here a and b are the first and last units shown and u is the one clicked. It must run before the
// deletion, as it reads their formations. The result is the new page start, or -1 if it has none
// to offer.
int AdjustUnitListPage(int a, int b, int u) {
    if (!IsUnitInUse(a) || !IsUnitInUse(b) || !IsUnitInUse(u)) return -1;
    const int fu = gUnit[u].formation, fa = gUnit[a].formation, fb = gUnit[b].formation;
    if (fa == fu && fb == fu) return -1;
    if (fa >= fb) return -1;
    // The page starts in another formation, so its first unit survives and the page can stay where
    // it is.
    if (a != u && fa != fu) return a;
    const int side = gUnit[u].side;
    const int count = UnitLoopCount();
    int start = -1;
    for (int v = u + 1; v < count; ++v)
        if (IsSideUnit(v, side) && gUnit[v].formation != fu) {
            start = v;
            break;
        }
    if (start < 0) return -1;
    // Counts how far into its formation the page began and moves the new start on by as much. If
    // formation 3 holds units 10 to 14, the page starts at 12 and formation 4 begins at 15, two
    // steps take the start from 15 to 17.
    int steps = 0;
    for (int v = 0; v < a; ++v)
        if (IsSideUnit(v, side) && gUnit[v].formation == fa) ++steps;
    for (int v = start + 1; v < count && steps > 0; ++v)
        if (IsSideUnit(v, side) && gUnit[v].formation != fu) {
            start = v;
            --steps;
        }
    return start;
}

void ResetUnitListPager(UnitListPager& pager, int side) {
    for (int& s : pager.stack)
        s = -1;
    pager.depth = 0;
    pager.first = FirstListedUnit(side);
    // Until a drawn page supplies its last unit, the Next button changes nothing.
    pager.lastShown = -1;
}

// Returns true if the id belongs to this panel, even when nothing changed, and false so that the
// caller can try it elsewhere.
bool ApplyUnitListButton(UnitListPager& pager, int side, int id) {
    if (id == UNIT_LIST_PREVIOUS_ID) {
        if (pager.depth > 0) {
            pager.first = pager.stack[--pager.depth];
            pager.stack[pager.depth] = -1;
        } else {
            pager.first = FirstListedUnit(side);
        }
        return true;
    }
    if (id == UNIT_LIST_NEXT_ID) {
        if (!IsSideUnit(pager.lastShown, side)) return true;
        // With the stack full the page is not recorded, and Previous later returns to the last one
        // that was.
        if (pager.depth < UNIT_LIST_PAGE_STACK) pager.stack[pager.depth++] = pager.first;
        pager.first = NextUnit(pager.lastShown, side, 1);
        return true;
    }
    if (id == UNIT_LIST_FIRST_ID) {
        ResetUnitListPager(pager, side);
        return true;
    }
    if (id >= UNIT_LIST_UNIT_ID && id < UNIT_LIST_UNIT_ID + MAX_UNITS) {
        const int u = id - UNIT_LIST_UNIT_ID;
        const int adjusted = AdjustUnitListPage(pager.first, pager.lastShown, u);
        DeleteLastFormation(u);
        if (IsUnitInUse(u)) return true; // nothing was deleted
        if (adjusted >= 0 && IsSideUnit(adjusted, side)) {
            pager.first = adjusted;
        } else if (pager.depth > 0) {
            pager.first = pager.stack[--pager.depth];
            pager.stack[pager.depth] = -1;
        }
        // The start may have been in the deleted formation, so it is checked last, whichever
        // branch set it.
        if (!IsSideUnit(pager.first, side)) pager.first = FirstListedUnit(side);
        return true;
    }
    return false;
}
