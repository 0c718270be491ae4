// Formation records: creation, clearing, walking, counting, designation letters and repair.
#include "data/formations.h"
#include <cstring>
#include "data/gamestate.h"
#include "data/units.h"
#include "data/unitcreation.h"
#include "data/battlestate.h"

// Stays null until another module sets it, so it is tested before the call.
void (*gLeaderChangeHook)(int leader, int formation, int unit, int kind) = nullptr;

// Gives the members of the formation positions 0, 1, 2 and so on in unit slot order, leaving no
// gaps where units were lost.
static void NumberFormationUnits(int f) {
    int pos = 0;
    for (int u = 0; u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].formation == f) gUnit[u].formPos = static_cast<uint8_t>(pos++);
}

// Checks that firstUnit still names a living member of the formation and picks a new head when it
// does not. The positions are renumbered in both cases.
void RenumberFormations() {
    for (int f = 0; f < MAX_FORMS; ++f) {
        FormRec& form = gForm[f];
        if (!form.inUse) continue;
        // hqUnit is taken from firstUnit, so a headquarters that differs from the first unit does
        // not survive this call.
        form.hqUnit = form.firstUnit;
        const int first = form.firstUnit;
        if (IsUnitInUse(first) && gUnit[first].formation == f) {
            NumberFormationUnits(f);
            continue;
        }
        // The old head is gone or belongs elsewhere, so the lowest unit slot in the formation
        // takes over as both first unit and headquarters. A formation without members passes
        // through with no new head.
        for (int u = 0; u < MAX_UNITS; ++u) {
            if (!gUnit[u].inUse || gUnit[u].formation != f) continue;
            form.firstUnit = static_cast<int16_t>(u);
            form.hqUnit = static_cast<int16_t>(u);
            form.deployMark = 10;
            NumberFormationUnits(f);
            break;
        }
    }
}

int CountFormations(int side) {
    int count = 0;
    for (int f = 0; f < MAX_FORMS; ++f)
        if (gForm[f].inUse && gForm[f].side == side) ++count;
    return count;
}

// Finds a free slot and sets its side, number and empty headquarters links, but not inUse: the
// caller must set that, or the next call returns the same slot. Fields not set here keep whatever
// the slot held before.
int CreateFormation(int side) {
    if (CountFormations(side) > MAX_FORMS_PER_SIDE - 1) return -1;
    for (int f = 0; f < MAX_FORMS; ++f) {
        if (gForm[f].inUse) continue;
        FormRec& form = gForm[f];
        form.hqUnit = -1;
        form.higherHq = -1;
        form.side = static_cast<int16_t>(side);
        bool used[MAX_FORMS] = {};
        for (int g = 0; g < MAX_FORMS; ++g) {
            const FormRec& other = gForm[g];
            if (other.inUse && other.side == side && other.number >= 0 && other.number < MAX_FORMS)
                used[other.number] = true;
        }
        int number = 0;
        // Takes the lowest number no formation of the side uses: with 0, 1 and 3 taken the result
        // is 2. The bound keeps the index inside the array.
        while (number < MAX_FORMS - 1 && used[number])
            ++number;
        form.number = static_cast<int16_t>(number);
        return f;
    }
    return -1;
}

// Clears the record only. Units that still name this formation are not touched, so the caller must
// detach them, and side keeps its old value.
void ClearFormation(int f) {
    if (!IsFormSlot(f)) return;
    FormRec& form = gForm[f];
    form.inUse = 0;
    form.name[0] = 0;
    form.template_ = 0;
    form.higherHq = -1;
    form.hqUnit = -1;
    form.firstUnit = -1;
    form.chqLink = 0;
    form.deployMark = 0;
    form.number = 0;
    form.campMode = 0;
    form.reactionTurn = 0;
    form.reserved38[2] = 0; // the byte at 40
    form.level = 0;
    form.rallyX = 0;
    form.rallyY = 0;
}

// Frees the unit's leader record, then gives each formation of its side that had this unit as
// headquarters a new one. It does nothing when the unit has no leader in use, so a repeated call
// is harmless.
void ReplaceFormationLeader(int u, int announce) {
    if (!IsUnitSlot(u)) return;
    LeaderRec& leader = gLeader[u];
    if (!leader.inUse) return;
    leader.inUse = 0;
    leader.rank = 0;
    const UnitRec& unit = gUnit[u];
    int count = UnitLoopCount();
    for (int f = 0; f < MAX_FORMS; ++f) {
        FormRec& form = gForm[f];
        if (!form.inUse || form.hqUnit != u || form.side != unit.side) continue;
        form.hqUnit = -1;
        // The first member in slot order whose status is no worse than routed takes over. If none
        // qualifies, hqUnit stays -1 and firstUnit is left as it was.
        for (int v = 0; v < count; ++v) {
            const UnitRec& cand = gUnit[v];
            if (cand.inUse && cand.formation == f && cand.status <= UNIT_ROUTED) {
                form.hqUnit = static_cast<int16_t>(v);
                form.firstUnit = static_cast<int16_t>(v);
                break;
            }
        }
        int hq = form.hqUnit;
        // The hook is called only when a new headquarters was found, its side is not the
        // computer's, no strike is in progress, and the new unit has a leader and no auxMark.
        if (announce && hq >= 0 && unit.side != gComputerSide && !gStrikeInProgress &&
            gUnit[hq].leader >= 0 && gUnit[hq].auxMark == 0)
            if (gLeaderChangeHook != nullptr) gLeaderChangeHook(gUnit[hq].leader, f, hq, 2);
    }
}

const char* GetFormationLetters(int f) {
    static char text[5];
    text[0] = 0;
    if (!IsFormSlot(f) || !gForm[f].inUse) return text;
    int n = gForm[f].number;
    if (n < 0) n = 0;
    int i = 0;
    // Numbers 0 to 25 give A to Z; from 26 a leading letter is added: 26 is AA, 27 is AB and 199
    // is GR, since 199 = 7 * 26 + 17.
    if (n / 26 > 0) text[i++] = static_cast<char>(64 + n / 26);
    text[i++] = static_cast<char>(65 + n % 26);
    text[i] = 0;
    return text;
}

static bool IsSideFormation(int f, int side) {
    return gForm[f].inUse && gForm[f].side == side;
}

// Searches the slots after f, then wraps round to slot 0. It returns f itself when that is the
// side's only formation, and also when the side has none, so the result need not be a formation of
// the side. Pass -1 to start from the beginning.
int NextSideFormation(int f, int side) {
    for (int g = (f < -1 ? 0 : f + 1); g < MAX_FORMS; ++g)
        if (IsSideFormation(g, side)) return g;
    for (int g = 0; g < MAX_FORMS; ++g)
        if (IsSideFormation(g, side)) return g;
    return f;
}

// The mirror of NextSideFormation: downward from f, then again from the top slot, with f returned
// when nothing is found.
int PrevSideFormation(int f, int side) {
    for (int g = (f > MAX_FORMS ? MAX_FORMS - 1 : f - 1); g >= 0; --g)
        if (IsSideFormation(g, side)) return g;
    for (int g = MAX_FORMS - 1; g >= 0; --g)
        if (IsSideFormation(g, side)) return g;
    return f;
}

// Chooses the kind passed to CreateUnitLeader: 0 for infantry and its support, 1 for guns and five
// further classes, 2 for everything else.
static int LeaderKindFor(const UnitRec& unit) {
    int c = unit.unitClass;
    int cat = gClassCategory[c];
    if (cat == CAT_INFANTRY || cat == CAT_INFANTRY_SUPPORT) return 0;
    if (cat == CAT_GUN || c == 57 || c == 63 || c == 204 || c == 229 || c == 243) return 1;
    return 2;
}

// Repairs in a fixed order: leaders, formation numbers, higher headquarters, then heads and
// positions.
void RepairFormations() {
    CountUnits(-1);
    for (int u = 0; u < gUnitCount; ++u) {
        UnitRec& unit = gUnit[u];
        // The rule restored here is that a unit's leader sits in the slot with the unit's own
        // index, so a unit already linked that way is left alone.
        if (!unit.inUse || unit.leader == u) continue;
        CreateUnitLeader(unit.side, LeaderKindFor(unit), 3, u);
        unit.leader = static_cast<int16_t>(u);
        gLeader[u].unit = static_cast<int16_t>(u);
    }
    static int16_t owner[2][MAX_FORMS];
    for (int s = 0; s < 2; ++s)
        for (int n = 0; n < MAX_FORMS; ++n)
            owner[s][n] = -1;
    // First pass: the lowest slot holding a valid number keeps it. This must finish before numbers
    // are handed out, or a repaired formation could take one that a later slot rightly holds.
    for (int f = 0; f < MAX_FORMS; ++f) {
        const FormRec& form = gForm[f];
        if (!form.inUse || !IsSide(form.side)) continue;
        if (form.number >= 0 && form.number < MAX_FORMS && owner[form.side][form.number] < 0)
            owner[form.side][form.number] = static_cast<int16_t>(f);
    }
    for (int f = 0; f < MAX_FORMS; ++f) {
        FormRec& form = gForm[f];
        if (!form.inUse || !IsSide(form.side)) continue;
        if (form.number >= 0 && form.number < MAX_FORMS && owner[form.side][form.number] == f) continue;
        // Second pass: the rest take the lowest free number of their side. With slots 0, 1 and 2
        // numbered 4, 4 and 0, slot 0 keeps 4, slot 2 keeps 0 and slot 1 becomes 1.
        for (int n = 0; n < MAX_FORMS; ++n) {
            if (owner[form.side][n] < 0) {
                owner[form.side][n] = static_cast<int16_t>(f);
                form.number = static_cast<int16_t>(n);
                break;
            }
        }
    }
    CountUnits(-1);
    for (int f = 0; f < MAX_FORMS; ++f) {
        FormRec& form = gForm[f];
        if (!form.inUse) continue;
        // A higher headquarters must be a unit in use on the same side; otherwise the side's first
        // unit replaces it.
        int hq = form.higherHq;
        if (hq == -1 || !IsUnitInUse(hq) || gUnit[hq].side != form.side)
            form.higherHq = static_cast<int16_t>(FirstSideUnit(form.side));
    }
    RenumberFormations();
}
