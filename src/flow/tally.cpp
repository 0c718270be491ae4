// The battle tally (objectives held, losses, bonus points, stored in the battle header), the
// battle report screen with its result codes and end-of-battle text, and the campaigns'
// clean-up after a battle.
#include "flow/tally.h"
#include "ui/fullscreen.h"
#include "data/battlestate.h"
#include "ui/helpscreens.h"
#include "flow/promotions.h"
#include "frontend/briefings.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "data/units.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "orders/unitlist.h"
#include "platform/clock.h"
#include "platform/sys.h"
#include "rules/fire/destroy.h"
#include "rules/movement/crews.h"
#include "settings/config.h"
#include "ui/hoverhelp.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace {

// Turns the final map into scores, losses and result codes held in gScenario, and shows them.
// TallyBattleResult scores objectives first, because they decide who keeps abandoned units, then
// losses, then bonus points, and calls ShowBattleReport. That splits the totals for display,
// derives the result codes and picks the closing text by them. Battle figures start from zero
// while running totals grow, so a second tally of one battle would count its losses twice in the
// totals. RecoverCrewsAfterBattle stands apart and changes units, not scores.
constexpr int CLASS_CREW = 54;
constexpr int OOB_ENTRY_CREW = 249;

bool IsCombatAircraftClass(int cls) {
    return cls == 44 || cls == 62 || cls == 214 || cls == 215 || cls == 223 || cls == 253;
}

// Judges by the x coordinate alone: -1 or anything from gMaxX up is off the map. Air units and
// off-map kinds answer false wherever they are.
bool IsOffMapGroundUnit(const UnitRec& unit, int u) {
    if (unit.isAir || unit.isOffMapKind) return false;
    const int x = gLoc[u].x;
    return x == -1 || x >= gMaxX;
}

// The side comes from the location record, and any value other than 1 counts as 0, so the result
// can index the two-sided arrays.
int LocSide(int u) {
    const int side = gLoc[u].side;
    return side == 1 ? 1 : 0;
}

void CountUnitLosses(int u) {
    UnitRec& unit = gUnit[u];
    ScenarioRec& s = gScenario;
    const int side = LocSide(u);
    const int other = 1 - side;
    const int category = LossCategory(u);
    // A linked unit's lost men are added to this unit's own. A crew and vehicle that point at each
    // other would thus count the same men twice, so a crew with a nonzero oobEntry adds no men. It
    // still goes through the status test below.
    if (!(unit.unitClass == CLASS_CREW && unit.oobEntry != 0)) {
        int men = unit.menLost;
        if (IsUnitSlot(unit.crewOf)) men += gUnit[unit.crewOf].menLost;
        s.menLostBattle[side] += men;
        s.menLost[side] = static_cast<int16_t>(s.menLost[side] + men);
    }
    // The opponent earns the full cost of a destroyed unit or else the damage, not both: with cost
    // 40 and damage 15 it gets 40 if destroyed and 15 if not. A damaged unit does not enter the
    // loss counts.
    if (unit.status >= UNIT_DESTROYED) {
        s.score[other] += unit.cost;
        s.lossesBattle[side][category] += 1;
        s.lossesTotal[side][category] += 1;
    } else if (unit.damage > 0) {
        s.score[other] += unit.damage;
    }
}

struct ReportFigures {
    int32_t standard[2];
    int32_t overload[2]; // credited to the side
    int32_t timed[2];
    int32_t total[2];
};

// Works backwards from the total so that the printed lines add up: a score of 900 with 150
// overload and 50 timed points leaves 700 standard. Overload is stored under one side and credited
// to the other, hence the swapped index. Timed points are wiped in the header itself when the
// scenario has no timed objective value.
ReportFigures TakeReportFigures() {
    ScenarioRec& s = gScenario;
    if (s.timedObjValue == 0) s.timedObjPoints[0] = s.timedObjPoints[1] = 0;
    ReportFigures r{};
    for (int side = 0; side < 2; ++side) {
        r.overload[side] = s.artilleryOverload[1 - side];
        r.timed[side] = s.timedObjPoints[side];
        r.total[side] = s.score[side];
        r.standard[side] = s.score[side] - r.overload[side] - r.timed[side];
    }
    return r;
}

// A negative category selects the men, which have counters of their own; otherwise it is a
// LossCategory value. Each pair is this battle and the running total.
void PrintLossRow(int y, int colour, const char* label, int category) {
    const ScenarioRec& s = gScenario;
    gTextColour = static_cast<uint8_t>(colour);
    PrintTextAt(70, y, "%s", label);
    if (category < 0)
        PrintTextAt(220, y, "    %5d : %5d        %5d : %5d", s.menLostBattle[0], s.menLost[0],
                    s.menLostBattle[1], s.menLost[1]);
    else
        PrintTextAt(220, y, "    %5d : %5d        %5d : %5d", s.lossesBattle[0][category],
                    s.lossesTotal[0][category], s.lossesBattle[1][category], s.lossesTotal[1][category]);
}

// Passed to the draw function through an untyped pointer, so the figures shown at a redraw are
// those taken when the report opened.
struct ReportScreenRec {
    ReportFigures figures;
    bool pbemCampaign;
};

void DrawBattleReport(void* context) {
    const ReportFigures& r = static_cast<const ReportScreenRec*>(context)->figures;
    const bool pbemCampaign = static_cast<const ReportScreenRec*>(context)->pbemCampaign;
    OpenFullScreenMenu("biglcd7.shp");
    // The report's columns are fixed-pitch text; the figure grid keeps them in line without the
    // wide cells of 'W', which would push side 1's figures off the panel.
    const uint8_t keptPitch = gFixedPitch;
    gFixedPitch = FIXED_PITCH_FIGURES;
    const uint8_t* keptFont = SelectFont(gZkFont1);
    gTextColour = 14;
    PrintTextAt(230, 60, "BATTLE REPORT");
    SelectFont(gTextFont); // the body always in the text font, whatever the screen before left

    const ScenarioRec& s = gScenario;
    gTextColour = 13;
    // Names are both padded and cut to 18 characters, so a long one cannot push the second column
    // aside.
    PrintTextAt(199, 85, "       %-18.18s    %-18.18s", NationName(s.nation[0]), NationName(s.nation[1]));
    gTextColour = 14;
    PrintTextAt(199, 95, "       Player 1 Losses       Player 2 Losses");
    gTextColour = 13;
    PrintTextAt(199, 105, "       Battle : total        Battle : total");
    PrintLossRow(120, 16, "Men", -1);
    PrintLossRow(130, 27, "Artillery", 3);
    PrintLossRow(140, 17, "Soft Vehicles", 6);
    PrintLossRow(150, 67, "APCs", 2);
    PrintLossRow(160, 179, "AFVs", 1);
    PrintLossRow(170, 40, "Air Transports/Helos", 9);
    PrintLossRow(180, 118, "Aircraft", 8);
    gTextColour = 11;
    PrintTextAt(70, 240, "Standard score:                %5d                 %5d", r.standard[0],
                r.standard[1]);
    PrintTextAt(70, 260, "Artillery Overload points:     %5d                 %5d", r.overload[0],
                r.overload[1]);
    PrintTextAt(70, 270, "Timed Objective points:        %5d                 %5d", r.timed[0], r.timed[1]);
    gTextColour = 14;
    PrintTextAt(70, 290, "TOTAL SCORE                    %5d                 %5d", r.total[0], r.total[1]);
    gFixedPitch = keptPitch;
    SelectFont(keptFont);
    gTextColour = 10;

    const struct {
        int id, x;
        const char* label;
        // The ids are what ShowBattleReport's loop acts on: 1 and 2 become sides 0 and 1 by
        // subtracting one, and 3 opens the map review.
        const char* tooltip;
    } buttons[] = {{ID_ESCAPE, 48, "Continue", "Exit this screen."},
                   {1, 183, "Player 1", "View player one's units."},
                   {2, 318, "Player 2", "View player two's units."},
                   {3, 453, "View Map", "Review the end of battle positions of both players"}};
    for (const auto& b : buttons) {
        // With campaign number 5 the report offers Continue alone.
        if (pbemCampaign && b.id != ID_ESCAPE) continue;
        AddButton(&gMenu, b.id, b.x, 400, gCurrentShape, 8, "%s", b.label);
        SetButtonDrawHook(&gMenu, b.id, SetColourScheme4);
        SetTooltip(b.id, "%s", b.tooltip);
    }
    RefreshPaneFive();
}

void ShowEndOfBattleText() {
    const ScenarioRec& s = gScenario;
    // These two campaign numbers use plain briefings numbered by result: -2 gives 1001, 0 gives
    // 1003 and 2 gives 1005. The side whose result is read depends on gComputerSide, and phase 9
    // makes side 1 the viewer.
    if (gCampNum == 0 || gCampNum == 1) {
        const int viewer = s.phase == 9 ? 1 : 0;
        int side = 0;
        if ((gComputerSide == 2 || gComputerSide == 3) && gCamp == 0)
            side = viewer;
        else if (gComputerSide == 0)
            side = 1;
        RunBriefingScreen(1003 + s.results[side]);
        TraceFlowCall("RunBriefingScreen", 1003 + s.results[side]);
        return;
    }
    // Seen from side 0: a draw or defeat shows part 1, result 1 shows part 2 and result 2 shows
    // part 3.
    const int part = s.results[0] < 1 ? 1 : (s.results[0] == 1 ? 2 : 3);
    RunCampaignBriefing(gCampNum, s.location + 1, part, "Go on", 0);
    TraceFlowCall("RunCampaignBriefing", part);
}

} // namespace

int LossCategory(int u) {
    if (!IsUnitSlot(u)) return 0;
    const int cls = gUnit[u].unitClass;
    // Tested before mobility, so a listed class gets 8 even if it also moves by air; other air
    // movers get 9.
    if (IsCombatAircraftClass(cls)) return 8;
    if (gClassMobility[cls] == MOVE_AIR) return 9;
    const int category = gClassCategory[cls];
    // The tally keeps ten counters per side, so a category of 10 or more is counted under 0
    // instead of indexing past them.
    return category < 10 ? category : 0;
}

void TallyBattleResult() {
    // A quit game leaves the header as it was and shows no report.
    if (gGameQuit == 1) return;
    ClearActiveMenus();
    ScenarioRec& s = gScenario;
    for (int side = 0; side < 2; ++side) {
        s.menLostBattle[side] = 0;
        s.score[side] = 0;
        for (int c = 0; c < 10; ++c)
            s.lossesBattle[side][c] = 0;
    }
    // Objectives held by neither side give points to nobody.
    for (int k = 0; k < MAX_VICTORY_HEXES; ++k)
        if (s.vhOwner[k] == 0 || s.vhOwner[k] == 1) s.score[s.vhOwner[k]] += s.vhValue[k];
    // Decided on objective points alone, before losses are added. A tie goes to side 1.
    const int holder = s.score[0] > s.score[1] ? 0 : 1;

    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        // Damage is capped at cost here because CountUnitLosses pays it out as points; a damaged
        // unit then cannot bring more than a destroyed one.
        if (unit.damage > unit.cost) unit.damage = unit.cost;
        // Abandoned units of the side that did not hold the field are destroyed, which makes them
        // count at full cost. This pass ends before counting begins, so the losses reflect the
        // final state of all units.
        if (unit.inUse && unit.status == UNIT_ABANDONED && LocSide(u) != holder) DestroyUnit(u, 1, -1);
    }
    for (int u = 0; u < UnitLoopCount(); ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        // Crewed ground units standing off the map by themselves are left out. A carried unit is
        // counted even though its own location may be off the map.
        if (IsOffMapGroundUnit(unit, u) && unit.hasCrew && unit.carrier < 0) continue;
        CountUnitLosses(u);
    }
    s.score[0] += s.artilleryOverload[1] + s.timedObjPoints[0];
    s.score[1] += s.artilleryOverload[0] + s.timedObjPoints[1];

    // Overwrites the scores so that each code leads to one result: 1 gives 2000:0 and result 2, 2
    // gives 2000:500 and result 1, 3 and 4 mirror these, and 5 gives a draw.
    if (gCheatOn && gEndBattleCode > 0 && gEndBattleCode <= 5) {
        static const int32_t kForced[5][2] = {{2000, 0}, {2000, 500}, {0, 2000}, {500, 2000}, {1000, 1000}};
        s.score[0] = kForced[gEndBattleCode - 1][0];
        s.score[1] = kForced[gEndBattleCode - 1][1];
    }
    gEndBattleCode = 0;
    ShowBattleReport();
    ClearActiveMenus();
}

// Result 2 needs about eight times the other score and 1 more than twice. The top limits differ
// slightly: 800:100 gives 2 since 800 exceeds 799, but 100:800 gives -1 since 800 is not above
// 800. 0:0 is a draw and 1:0 gives 2. The products are formed in 64 bits or floating point so that
// large scores do not wrap.
void ComputeBattleResults(uint32_t t0, uint32_t t1, int16_t* r0, int16_t* r1) {
    int result = 0;
    if (static_cast<double>(t0) > 7.99 * static_cast<double>(t1))
        result = 2;
    else if (static_cast<uint64_t>(t0) > 2ull * t1)
        result = 1;
    else if (static_cast<uint64_t>(t1) > 8ull * t0)
        result = -2;
    else if (static_cast<uint64_t>(t1) > 2ull * t0)
        result = -1;
    *r0 = static_cast<int16_t>(result);
    *r1 = static_cast<int16_t>(-result);
}

void ShowBattleReport() {
    // A game ended by the player gets no report and keeps its earlier result codes, unless cheats
    // are on.
    if (gGameEndedByPlayer == 1 && gCheatOn == 0) return;
    ClearActiveMenus();
    ResetFireRanges();
    for (FireMissionRec& m : gExtraBlock.fireMission)
        m.active = 0;
    int dx = 0, dy = 0;
    SetStandardRegions(&dx, &dy);
    StopPaletteCycling();
    ClearClicks();

    ScenarioRec& s = gScenario;
    ReportScreenRec screen{TakeReportFigures(), gCampNum == 5};
    const ReportFigures& figures = screen.figures;
    const bool pbemCampaign = screen.pbemCampaign;
    // In phase 12 of campaign 5 the stored results stand; otherwise they are derived again from
    // the totals.
    if (!(pbemCampaign && s.phase == 12)) {
        int16_t result0 = 0, result1 = 0;
        ComputeBattleResults(static_cast<uint32_t>(figures.total[0]), static_cast<uint32_t>(figures.total[1]),
                             &result0, &result1);
        s.results[0] = result0;
        s.results[1] = result1;
    }

    TraceFlowCall("ShowBattleReport", s.phase);
    bool redraw = true;
    for (;;) {
        const int id = RunScreenFrame(redraw, DrawBattleReport, &screen);
        if (id == ID_ESCAPE) break;
        if (id == 1 || id == 2) {
            RunUnitListScreen(id - 1, 0);
            // The other screen has drawn over the report, so it must be built anew.
            redraw = true;
        } else if (id == 3) {
            RunMapReview();
            redraw = true;
        }
    }
    ShowEndOfBattleText();
    DrawBackground(0);
    CloseMenu(&gMenu);
}

void RecoverCrewsAfterBattle() {
    gScenario.turn = 99;
    for (int u = 0; u < UnitLoopCount(); ++u) {
        UnitRec& unit = gUnit[u];
        const int vehicle = unit.crewOf;
        if (unit.inUse && unit.isCore && IsUnitSlot(vehicle) && unit.oobEntry == OOB_ENTRY_CREW) {
            // The crew needs living men and a vehicle marked as having a crew, and success means
            // that RemanVehicle returns this same vehicle. If any of that fails, both units stay
            // as they are.
            if (unit.men > 0 && gUnit[vehicle].hasCrew && RemanVehicle(vehicle, u, 999) == vehicle) {
                UnitRec& v = gUnit[vehicle];
                // Damage equal to cost or above makes the vehicle a loss despite its crew, while
                // lesser damage leaves it ready: 5 of 40 is ready, 40 of 40 destroyed. An
                // undamaged one keeps its status.
                if (v.damage > 0 && v.damage >= v.cost) {
                    v.speed = 0;
                    v.waterSpeed = 0;
                    v.status = UNIT_DESTROYED;
                } else if (v.damage > 0) {
                    v.status = UNIT_READY;
                }
            }
        } else if (unit.inUse && unit.isCore) {
            // Folds the states beyond destroyed into one value for surviving core records.
            if (unit.status >= UNIT_DESTROYED) unit.status = UNIT_DESTROYED;
        } else if (!unit.isCore) {
            // Tests isCore alone, so unused slots without that mark are cleared too. Unit and
            // location go together because they share the index.
            RemoveUnit(u);
            RemoveLoc(u);
        }
    }
}
