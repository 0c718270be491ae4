// The table agreements checked after the rule tests.
#include "support/tableinvariants.h"

#include <cstdio>

#include "data/gamestate.h"
#include "data/oobformat.h"

namespace rules_test {

namespace {

// Walks the unit and formation tables and returns one sentence for each disagreement, leaving the
// tables unchanged. For a unit in use, three helpers compare its links with the records they point
// to: passenger and carrier, crew partner, then leader and map record. Links are range-checked
// before they serve as an index, so damaged tables can be described without reading outside them.
// An empty result means that no disagreement was found.
constexpr int kChainLimit = 20;

// The format may use one to three of the numbers; printf ignores surplus arguments, which is why b
// and c can default to 0. Text beyond 159 characters is cut.
void Fault(std::vector<std::string>& faults, const char* format, int a, int b = 0, int c = 0) {
    char line[160];
    std::snprintf(line, sizeof line, format, a, b, c);
    faults.emplace_back(line);
}

// -1 means no link and is valid, so callers still test for a negative value before indexing.
bool IsLink(int v) {
    return v == -1 || IsUnitSlot(v);
}

// A pair must name each other from both ends. The else-if order reports the first mismatch of a
// link and leaves out those that would follow from it.
void CheckTransportLinks(int u, std::vector<std::string>& faults) {
    const UnitRec& unit = gUnit[u];
    const int p = unit.passenger, c = unit.carrier;
    if (!IsLink(p)) {
        Fault(faults, "unit %d: passenger link %d outside -1..999", u, p);
    } else if (p >= 0) {
        if (p == u || !gUnit[p].inUse)
            Fault(faults, "unit %d: passenger %d is itself or not in use", u, p);
        else if (gUnit[p].carrier != u)
            Fault(faults, "unit %d: its passenger %d names carrier %d", u, p, gUnit[p].carrier);
        else if (gUnit[p].side != unit.side)
            Fault(faults, "unit %d: passenger %d of the other side", u, p);
    }
    if (!IsLink(c)) {
        Fault(faults, "unit %d: carrier link %d outside -1..999", u, c);
    } else if (c >= 0) {
        if (c == u || !gUnit[c].inUse)
            Fault(faults, "unit %d: carrier %d is itself or not in use", u, c);
        else if (gUnit[c].passenger != u)
            Fault(faults, "unit %d: its carrier %d names passenger %d", u, c, gUnit[c].passenger);
        // A carried unit must have both coordinates at -1; this is tested even when the carrier
        // link itself was faulty.
        if (gLoc[u].x != -1 || gLoc[u].y != -1)
            Fault(faults, "unit %d: carried but on the map at %d,%d", u, gLoc[u].x, gLoc[u].y);
    }
    // Upwards the chain reaches a carrier that is not carried, within the chain limit.
    int top = u, steps = 0;
    // The step limit ends a loop in the links. If A and B carry each other, top alternates between
    // them until steps reaches 21 and the fault is reported; a chain of exactly 20 carriers
    // passes.
    while (steps <= kChainLimit && IsUnitSlot(gUnit[top].carrier) && gUnit[gUnit[top].carrier].inUse) {
        top = gUnit[top].carrier;
        ++steps;
    }
    if (steps > kChainLimit)
        Fault(faults, "unit %d: the carrier chain above it loops or runs past %d", u, kChainLimit);
}

void CheckCrewLink(int u, std::vector<std::string>& faults) {
    const int k = gUnit[u].crewOf;
    if (!IsLink(k)) {
        Fault(faults, "unit %d: crew link %d outside -1..999", u, k);
        return;
    }
    if (k < 0 || !gUnit[k].inUse) return; // a crew or vehicle that has gone leaves a dangling link
    if (gUnit[k].crewOf != u) Fault(faults, "unit %d: its crew partner %d names %d", u, k, gUnit[k].crewOf);
    // One partner must be a crew and the other must not. Equal flags mean two crews or none, and a
    // mutual pair of that kind is reported twice, once from each end.
    const bool uCrew = gUnit[u].oobEntry == OOB_ENTRY_CREW, kCrew = gUnit[k].oobEntry == OOB_ENTRY_CREW;
    if (uCrew == kCrew) Fault(faults, "unit %d and %d: crew link without exactly one crew", u, k);
}

void CheckLeaderAndMap(int u, std::vector<std::string>& faults) {
    const UnitRec& unit = gUnit[u];
    const int l = unit.leader;
    if (!IsLink(l))
        Fault(faults, "unit %d: leader link %d outside -1..999", u, l);
    else if (l >= 0 && gLeader[l].unit != u)
        Fault(faults, "unit %d: its leader record %d belongs to unit %d", u, l, gLeader[l].unit);
    const LocRec& loc = gLoc[u];
    // Off the map needs both coordinates at -1, so a record at -1,5 is neither off nor on and is a
    // fault.
    const bool off = loc.x == -1 && loc.y == -1;
    const bool on = loc.x >= 0 && loc.x < gMaxX && loc.y >= 0 && loc.y < gMaxY;
    if (!off && !on)
        Fault(faults, "unit %d: map record at %d,%d is neither off nor on the map", u, loc.x, loc.y);
    // The side is compared for units on the map; an off-map record may hold a stale side.
    if (on && loc.side != unit.side)
        Fault(faults, "unit %d: map record of side %d, unit of side %d", u, loc.side, unit.side);
}

} // namespace

std::vector<std::string> FindTableFaults() {
    std::vector<std::string> faults;
    if (gUnitCount < 0 || gUnitCount > MAX_UNITS) Fault(faults, "gUnitCount %d outside 0..1000", gUnitCount);
    int perSide[2] = {0, 0};
    // Scans the whole table instead of stopping at gUnitCount, since a unit in use beyond the
    // count is one of the faults looked for.
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse) continue;
        if (u >= gUnitCount) Fault(faults, "unit %d in use at or above gUnitCount %d", u, gUnitCount);
        // The side is an index into perSide, so a bad one is reported and not counted.
        if (!IsSide(unit.side)) {
            Fault(faults, "unit %d: side %d", u, unit.side);
        } else {
            ++perSide[unit.side];
        }
        CheckTransportLinks(u, faults);
        CheckCrewLink(u, faults);
        CheckLeaderAndMap(u, faults);
    }
    for (int s = 0; s < 2; ++s)
        if (perSide[s] > MAX_UNITS_PER_SIDE) Fault(faults, "side %d holds %d units", s, perSide[s]);
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        if (!form.inUse) continue;
        // A first unit that is no longer in use is tolerated; one in use must name this formation
        // in return. The HQ link is checked for range alone.
        if (!IsLink(form.firstUnit) || !IsLink(form.hqUnit))
            Fault(faults, "formation %d: first unit %d or HQ %d outside -1..999", f, form.firstUnit,
                  form.hqUnit);
        else if (form.firstUnit >= 0 && gUnit[form.firstUnit].inUse && gUnit[form.firstUnit].formation != f)
            Fault(faults, "formation %d: its first unit %d belongs to formation %d", f, form.firstUnit,
                  gUnit[form.firstUnit].formation);
    }
    return faults;
}

} // namespace rules_test
