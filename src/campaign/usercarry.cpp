// The carry-over of a user campaign's core force into the battle of the next node: the node's
// battle file is read whole, then the unit, leader, formation and map-position tables are built
// anew from the core force, the node's auxiliaries and the file's side 1, in dense slots with
// every link between units translated, while the campaign's own bookkeeping in the battle header
// survives the load.
#include "campaign/usercamp.h"

#include <cstdio>
#include <cstring>

#include "view/animation.h"
#include "data/emblems.h"
#include "view/mapdraw.h"
#include "data/formations.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/oob.h"
#include "ui/pauses.h"
#include "data/units.h"
#include "data/figurestyles.h"
#include "mapgen/hexfixup.h"
#include "mapgen/hexmap.h"
#include "data/arena.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "rules/movement/pathsearch.h"
#include "ui/screen.h"
#include "ui/text.h"

uint8_t gSkipAuxCarry = 0;

namespace {

constexpr int kUserCampaign = 3;

// The work areas of one call, all from the memory arena.
struct WorkAreas {
    UnitRec* oldUnit = nullptr;
    LeaderRec* oldLeader = nullptr;
    FormRec* oldForm = nullptr;
    LocRec* oldLoc = nullptr;
    UnitRec* newUnit = nullptr;
    LeaderRec* newLeader = nullptr;
    FormRec* newForm = nullptr;
    LocRec* newLoc = nullptr;

    bool Take() {
        oldUnit = reinterpret_cast<UnitRec*>(AllocFromArena(sizeof gUnit));
        oldLeader = reinterpret_cast<LeaderRec*>(AllocFromArena(sizeof gLeader));
        oldForm = reinterpret_cast<FormRec*>(AllocFromArena(sizeof gForm));
        oldLoc = reinterpret_cast<LocRec*>(AllocFromArena(sizeof gLoc));
        newUnit = reinterpret_cast<UnitRec*>(CallocFromArena(MAX_UNITS, sizeof(UnitRec)));
        newLeader = reinterpret_cast<LeaderRec*>(CallocFromArena(MAX_UNITS, sizeof(LeaderRec)));
        newForm = reinterpret_cast<FormRec*>(CallocFromArena(MAX_FORMS, sizeof(FormRec)));
        newLoc = reinterpret_cast<LocRec*>(AllocFromArena(sizeof gLoc));
        return oldUnit && oldLeader && oldForm && oldLoc && newUnit && newLeader && newForm && newLoc;
    }
    void Free() {
        for (void* p :
             {static_cast<void*>(oldUnit), static_cast<void*>(oldLeader), static_cast<void*>(oldForm),
              static_cast<void*>(oldLoc), static_cast<void*>(newUnit), static_cast<void*>(newLeader),
              static_cast<void*>(newForm), static_cast<void*>(newLoc)})
            if (p != nullptr) FreeToArena(static_cast<uint8_t*>(p));
        *this = WorkAreas{};
    }
};

// The new tables as the passes fill them.
struct Builder {
    WorkAreas& w;
    uint8_t formCon[MAX_FORMS] = {};
    int units = 0;
    int forms = 0;
    bool full = false; // a pass needed a 1001st unit or a 401st formation

    // The next unit slot, -1 (and full) when none is left.
    int TakeUnit() {
        if (units >= MAX_UNITS) {
            full = true;
            return -1;
        }
        return units++;
    }
    // The new formation of source formation f through the map (copied the first time it is met);
    // -1 for a formation outside the table or when none is left.
    int MapFormation(int16_t* map, const FormRec* source, int f, uint8_t control, bool numbered) {
        if (!IsFormSlot(f)) return -1;
        if (map[f] >= 0) return map[f];
        if (forms >= MAX_FORMS) {
            full = true;
            return -1;
        }
        const int n = forms++;
        w.newForm[n] = source[f];
        if (numbered) w.newForm[n].number = static_cast<int16_t>(n);
        formCon[n] = control;
        map[f] = static_cast<int16_t>(n);
        return n;
    }
    // Unit n takes the unit and leader records given; its leader links point at n.
    void PutUnit(int n, const UnitRec& unit, const LeaderRec& leader, const LocRec& loc) {
        w.newUnit[n] = unit;
        w.newLeader[n] = leader;
        w.newLoc[n] = loc;
        w.newUnit[n].leader = static_cast<int16_t>(n);
        w.newLeader[n].unit = static_cast<int16_t>(n);
    }
};

// A link through the pass's slot map: -1 for a unit the pass did not copy.
int16_t TranslateLink(const int16_t* map, int16_t v) {
    return IsUnitSlot(v) ? map[v] : static_cast<int16_t>(-1);
}

void TranslatePassLinks(Builder& b, const int16_t* map) {
    for (int u = 0; u < MAX_UNITS; ++u) {
        const int n = map[u];
        if (n < 0) continue;
        UnitRec& unit = b.w.newUnit[n];
        unit.carrier = TranslateLink(map, unit.carrier);
        unit.passenger = TranslateLink(map, unit.passenger);
        unit.crewOf = TranslateLink(map, unit.crewOf);
    }
}

void ClearMap(int16_t* map, int n) {
    for (int k = 0; k < n; ++k)
        map[k] = -1;
}

// The battle header's fields that belong to the campaign, taken back from the copy of before the load.
void RestoreCampaignHeader(const ScenarioRec& kept) {
    ScenarioRec& s = gScenario;
    s.nation[0] = kept.nation[0];
    s.score[0] = kept.score[0];
    s.score[1] = kept.score[1];
    s.results[0] = kept.results[0];
    for (int k = 2; k < 14; ++k)
        s.results[k] = kept.results[k];
    s.location = kept.location;
    std::memcpy(s.campSettings, kept.campSettings, sizeof s.campSettings);
    std::memcpy(s.campNation, kept.campNation, sizeof s.campNation);
    std::memcpy(s.menLost, kept.menLost, sizeof s.menLost);
    std::memcpy(s.lossesTotal, kept.lossesTotal, sizeof s.lossesTotal);
    std::memcpy(s.menLostBattle, kept.menLostBattle, sizeof s.menLostBattle);
    std::memcpy(s.lossesBattle, kept.lossesBattle, sizeof s.lossesBattle);
    s.mapEdge[1] = static_cast<uint8_t>(s.mapEdge[0] == 1 ? 0 : 1);
}

void ShowTablesFullMessage(int slot, int node) {
    char text[120];
    std::snprintf(text, sizeof text,
                  "Campaign battle C%.3ds%.3d.dat needs more than %d units or %d formations", slot, node,
                  static_cast<int>(MAX_UNITS), static_cast<int>(MAX_FORMS));
    ClearMessagePanel();
    PrintTextAt(16, 12, "%s", text);
    RefreshScreenForPane(PANE_MESSAGE);
    WaitInputOrTimeout(3000);
}

} // namespace

bool CarryOverUserCampaignForce(int slot, int node, uint8_t takeCoreFromFile) {
    StopPaletteCycling();
    RequestAnimationPause();
    const uint8_t campNum = gCampNum;
    const int32_t money = gMoney;
    const int16_t mineBuy = gMineBuy;
    WorkAreas w;
    if (!w.Take()) {
        w.Free();
        return false;
    }
    std::memcpy(w.oldUnit, gUnit, sizeof gUnit);
    std::memcpy(w.oldLeader, gLeader, sizeof gLeader);
    std::memcpy(w.oldForm, gForm, sizeof gForm);
    std::memcpy(w.oldLoc, gLoc, sizeof gLoc);
    const ScenarioRec keptHeader = gScenario;
    const auto restore = [&] {
        std::memcpy(gUnit, w.oldUnit, sizeof gUnit);
        std::memcpy(gLeader, w.oldLeader, sizeof gLeader);
        std::memcpy(gForm, w.oldForm, sizeof gForm);
        std::memcpy(gLoc, w.oldLoc, sizeof gLoc);
        gScenario = keptHeader;
        gMoney = money;
        gMineBuy = mineBuy;
        CountUnits(-1);
        w.Free();
    };
    if (ReadGameFile(GAMEFILE_CAMPAIGN, slot, node, nullptr) != 1) {
        restore();
        return false;
    }
    // The file's map positions, with every unit slot and per-unit marker of the file's numbering
    // cleared: only the records copied below give them out again.
    std::memcpy(w.newLoc, gLoc, sizeof gLoc);
    for (int u = 0; u < MAX_UNITS; ++u)
        for (int base : {0, LOC_WRECK_BASE, LOC_DUGIN_BASE, LOC_PLAN_BASE, LOC_TAG_BASE}) {
            w.newLoc[base + u].x = -1;
            w.newLoc[base + u].y = -1;
        }
    PaintMapBorder();
    NormaliseMapHexes();
    SyncBuildingHexes();
    gMoney = money;
    RestoreCampaignHeader(keptHeader);

    Builder b{w};
    int16_t fileForms[MAX_FORMS], oldForms[MAX_FORMS], side1Forms[MAX_FORMS], map[MAX_UNITS];
    ClearMap(fileForms, MAX_FORMS);
    ClearMap(oldForms, MAX_FORMS);
    ClearMap(side1Forms, MAX_FORMS);

    // Core pass.
    ClearMap(map, MAX_UNITS);
    for (int u = 0; u < MAX_UNITS && !b.full; ++u) {
        const UnitRec& source = takeCoreFromFile ? gUnit[u] : w.oldUnit[u];
        if (!source.inUse || source.side != 0 || (takeCoreFromFile && source.auxMark != 0)) continue;
        const int n = b.TakeUnit();
        if (n < 0) break;
        b.PutUnit(n, source, takeCoreFromFile ? gLeader[u] : w.oldLeader[u], gLoc[u]);
        UnitRec& unit = w.newUnit[n];
        if (takeCoreFromFile) {
            unit.isCore = 1;
            unit.reinforceTurn = 0;
            unit.reinforceX = 0;
            unit.reinforceY = 0;
            unit.formation =
                static_cast<int16_t>(b.MapFormation(fileForms, gForm, source.formation, 0, false));
        } else {
            unit.formation =
                static_cast<int16_t>(b.MapFormation(oldForms, w.oldForm, source.formation, 0, false));
        }
        map[u] = static_cast<int16_t>(n);
    }
    TranslatePassLinks(b, map);

    // Auxiliary pass.
    if (campNum == kUserCampaign && gSkipAuxCarry == 0 && node > 0) {
        ClearMap(map, MAX_UNITS);
        for (int u = 0; u < MAX_UNITS && !b.full; ++u) {
            const UnitRec& source = gUnit[u];
            if (!source.inUse || source.side != 0 || source.auxMark == 0) continue;
            const int n = b.TakeUnit();
            if (n < 0) break;
            b.PutUnit(n, source, gLeader[u], gLoc[u]);
            w.newUnit[n].formation =
                static_cast<int16_t>(b.MapFormation(fileForms, gForm, source.formation, 0, true));
            map[u] = static_cast<int16_t>(n);
        }
        TranslatePassLinks(b, map);
    }

    // Side 1 pass: the file's enemy with its dug-in markers.
    ClearMap(map, MAX_UNITS);
    for (int u = 0; u < MAX_UNITS && !b.full; ++u) {
        const UnitRec& source = gUnit[u];
        if (!source.inUse || source.side != 1) continue;
        const int n = b.TakeUnit();
        if (n < 0) break;
        b.PutUnit(n, source, gLeader[u], gLoc[u]);
        w.newLoc[LOC_DUGIN_BASE + n] = gLoc[LOC_DUGIN_BASE + u];
        w.newUnit[n].formation =
            static_cast<int16_t>(b.MapFormation(side1Forms, gForm, source.formation, 1, false));
        map[u] = static_cast<int16_t>(n);
    }
    TranslatePassLinks(b, map);

    if (b.full) {
        restore();
        ShowTablesFullMessage(slot, node);
        return false;
    }

    // Install.
    std::memcpy(gUnit, w.newUnit, sizeof gUnit);
    std::memcpy(gLeader, w.newLeader, sizeof gLeader);
    std::memcpy(gForm, w.newForm, sizeof gForm);
    std::memcpy(gLoc, w.newLoc, sizeof gLoc);
    std::memcpy(gFormCon, b.formCon, sizeof gFormCon);
    CountUnits(-1);
    CountUnitsPerHex(-1);
    RepairFormations();
    RebuildUnitTables(0);
    AssignSideFigureStyles();
    for (int u = 0; u < gUnitCount; ++u) {
        SetUnitMapIcon(gUnit[u].side, u);
        SetUnitIcon(u);
    }
    gMineBuy = mineBuy;
    gMineBuy2[0] = mineBuy;
    w.Free();
    return true;
}
