// Rally and taking cover. A rally order lets the leaders of the formation HQ, the higher HQ and
// the unit itself, in that order, spend their rally points to cut the unit's suppression; a
// take-cover order costs two movement points and may hide the unit from the enemy.
#include "rules/movement/rally.h"

#include "data/gamestate.h"
#include "data/random.h"
#include "data/units.h"
#include "ui/pictures.h"
#include "ui/resources.h"
#include "rules/fire/morale.h"
#include "rules/fire/ranges.h"
#include "data/weaponclasses.h"
#include "rules/movement/takecover.h"
#include "settings/preferences.h"
#include "ui/screen.h"
#include "ui/text.h"
#include "ui/textviewer.h"

namespace {

constexpr int kMinRallySuppression = 2;

bool IsReadyOrPinned(const UnitRec& u) {
    return u.status == UNIT_READY || u.status == UNIT_PINNED;
}

// The message panel cleared for a line in colour 14 on pane 3.
void StartPanelMessage() {
    ClearMessagePanel();
    gTextBackground = -1;
    gTextColour = 14;
    gCurrentPane = 3;
}

const char* RankName(const LeaderRec& leader) {
    if (leader.nationRow >= RANK_ROWS || leader.rank >= RANKS_PER_ROW) return "";
    return gRankNames[leader.nationRow][leader.rank];
}

struct Candidate {
    int leader; // leader record, -1 none
    int unit;   // the unit where the leader stands, -1 none
};

// The formation HQ's leader at the HQ unit, the higher HQ's leader at that unit, and the unit's
// own leader. Links from a damaged file are taken as no candidate.
void FindCandidates(int unit, Candidate out[3]) {
    const UnitRec& u = gUnit[unit];
    out[0] = out[1] = {-1, -1};
    out[2] = {u.leader, unit};
    if (!IsFormSlot(u.formation) || !gForm[u.formation].inUse) return;
    const FormRec& form = gForm[u.formation];
    out[0] = {form.hqUnit, form.firstUnit};
    if (IsUnitSlot(form.higherHq)) out[1] = {gUnit[form.higherHq].leader, form.higherHq};
}

} // namespace

uint8_t AttemptRally(int unit, int announce) {
    if (!IsUnitInUse(unit) || gUnit[unit].status > UNIT_ROUTED) return 0;
    UnitRec& u = gUnit[unit];
    if (u.suppression < kMinRallySuppression && announce) {
        StartPanelMessage();
        PrintTextAt(8, 4, "May Not Rally if Suppression is Less than %d", kMinRallySuppression);
        RefreshScreen();
        WaitMessageDelay();
        gTextColour = 10;
        return 0;
    }
    const int locSide = gLoc[unit].side;
    const int side = IsSide(locSide) ? locSide : u.side;
    const int percent = gPref[side == 0 ? PREF_ROUT0 : PREF_ROUT1];
    Candidate candidates[3];
    FindCandidates(unit, candidates);
    uint8_t result = 0;
    for (int k = 0; k < 3 && !result; ++k) {
        const int l = candidates[k].leader, c = candidates[k].unit;
        if (!IsUnitSlot(l) || !IsUnitSlot(c) || c >= gUnitCount) continue;
        LeaderRec& leader = gLeader[l];
        int p = (leader.rally - leader.rallyUsed) * percent / 100;
        if (c != unit && (UnitDistance(unit, c) >= 6 || !IsReadyOrPinned(gUnit[c]))) continue;
        if (k == 0 && u.chqLink != 2) continue;
        if (p <= 0) continue;
        p -= 3 * u.damage;
        if (u.status == UNIT_ROUTED) p /= 2;
        if (u.status == UNIT_RETREATING) p = static_cast<int>(ScaleTrunc(p, 0.8));
        if (u.damage >= u.men) p = static_cast<int>(ScaleTrunc(p, 0.7));
        if (p < 1) p = 1;
        const bool success = RandomBelow(100) < p;
        if (success) {
            leader.rallyUsed = static_cast<uint8_t>(leader.rallyUsed + 2);
            ApplySuppression(unit, -((u.suppression + 1) / 2));
        } else {
            leader.rallyUsed = leader.rally;
        }
        if (locSide != gComputerSide && announce == 1) {
            StartPanelMessage();
            PrintTextAt(18, 4, "%s %.15s", RankName(leader), leader.name);
            PrintTextAt(18, 14, "%s", success ? "reduces suppression" : "Rally Attempt Fails ");
            RefreshScreen();
            if (gComputerSide != 3) WaitMessageDelay();
        }
        result = success ? 1 : 0;
    }
    if (IsReadyOrPinned(u) && u.retreatMark == 223) u.retreatMark = 0;
    return result;
}

void OrderTakeCover(int unit, int force) {
    if (!IsUnitInUse(unit)) return;
    UnitRec& u = gUnit[unit];
    if (u.status >= UNIT_RETREATING || u.isVehicle) return;
    StartPanelMessage();
    const bool enough = u.speed - u.movesUsed >= 2 || force;
    PrintTextAt(18, 5, enough ? "%.15s takes cover" : "%.15s has insufficient MP", u.name);
    RefreshScreen();
    WaitMessageDelay();
    gTextColour = 10;
    if (!enough) return;
    const int x = gLoc[unit].x, y = gLoc[unit].y;
    const uint32_t flags = IsStoreHex(x, y) ? BlockAt(x, y).flags : 0;
    int chance = 15;
    constexpr uint32_t kCover = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_BUILDING | HEX_ROUGH | HEX_IMPASSABLE |
                                HEX_HEDGEROW | HEX_TRENCH | HEX_SNOWDRIFTS | HEX_SOFT_SAND | HEX_SWAMP |
                                HEX_WOOD_BUILDING | HEX_VOLCANIC_SAND;
    constexpr uint32_t kGoodCover =
        HEX_TREES | HEX_BUILDING | HEX_ROUGH | HEX_HEDGEROW | HEX_SWAMP | HEX_WOOD_BUILDING;
    if (flags & kCover) {
        chance = 30;
        if ((flags & kGoodCover) && RandomBelow(99) > 50) chance = 40;
    }
    if (IsSniperClass(u.unitClass) && RollDie(3) != 1) chance += 25;
    if (IsClassIn(u.unitClass, {3, 49, 187, 188})) chance /= 2;
    if (u.status == UNIT_PINNED && gLoc[unit].hidden == 0) chance /= 2;
    ApplyTakeCover(unit, RollDie(200) < chance + u.experience / 2);
}
