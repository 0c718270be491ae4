// Unit creation and leaders.
#include "data/unitcreation.h"
#include <cstring>
#include <initializer_list>
#include "data/gamestate.h"
#include "data/oob.h"
#include "data/random.h"
#include "data/unitinit.h"
#include "data/units.h"
#include "data/purchasestate.h"
#include "data/leadernames.h"
#include "data/prefwords.h"

namespace {

// Makes a unit in a given slot from an order-of-battle entry and, when asked, a leader stored
// under the same index. CreateUnit writes the identity fields, loads the type, rolls experience
// and morale, and lets InitUnitFromOob fill in the rest before the leader is made. Surnames are
// drawn against gNameUsed, a table of marks shared by all calls until ResetLeaderNames clears it.
// Ratings come from the national tables or from the flat troop quality, depending on
// PREF_COUNTRY_EXP. Random numbers are drawn in a fixed order, so moving a roll changes the
// results of those after it.
constexpr int kNameRows = 99; // rows of gNameUsed: nations 0..98 keep their given-out names
constexpr int kNamesPerRow = 100;

bool InList(int c, std::initializer_list<int> list) {
    for (int v : list)
        if (v == c) return true;
    return false;
}

int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// Clamping stops low ratings from wrapping round: a base of 2 with 0 added and 9 taken off is -7,
// which is stored as 0 and not as 249.
uint8_t RatingByte(int v) {
    return static_cast<uint8_t>(Clamp(v, 0, 255));
}

int LeaderKindOfClass(int c) {
    // These classes count as artillery whatever their category says, so the list has to be tested
    // first.
    if (InList(c, {21, 38, 43, 46, 50, 57, 63, 130, 204, 229, 243})) return 1;
    const int category = gClassCategory[c];
    if (category == CAT_INFANTRY || category == CAT_INFANTRY_SUPPORT) return 0;
    if (category == CAT_GUN || category == CAT_OFFMAP_SUPPORT) return 1;
    return 2;
}

// (random 0..q-1 + 5) / 2 + (q + 5) / 2 + random 0..5 - random 0..5
int RallyRating(int q) {
    // For q = 70 the two halves give 2..37 and 37, so with the last two rolls the rating lies
    // between 34 and 79.
    const int spread = RandomBelow(static_cast<int16_t>(q));
    const int plus = RandomBelow(6);
    const int minus = RandomBelow(6);
    return (spread + 5) / 2 + (q + 5) / 2 + plus - minus;
}

// The three command ratings on base b: full in the kind's speciality (all three for kind 3 and
// above), a quarter elsewhere; each with random 0..19 - random 0..9.
void SetCommandRatings(LeaderRec& leader, int kind, int b) {
    uint8_t* field[3] = {&leader.infCommand, &leader.artCommand, &leader.armCommand};
    for (int j = 0; j < 3; ++j) {
        // With b = 65 and kind 1, artillery starts from 65 and the other two from 16, which after
        // the rolls gives 56..84 and 7..35.
        const int base = (j == kind || kind > 2) ? b : b / 4;
        const int plus = RandomBelow(20);
        const int minus = RandomBelow(10);
        *field[j] = RatingByte(base + plus - minus);
    }
}

} // namespace

void PickLeaderName(int side, int l) {
    if (!IsUnitSlot(l)) return;
    const int nation = RatingsNationOf(side);
    // A nation without a row in gNameUsed takes the first name drawn and leaves no mark, so its
    // names can repeat.
    const bool marked = nation >= 0 && nation < kNameRows;
    int n = 0;
    for (;;) {
        n = RandomBelow(kNamesPerRow);
        if (!marked || gNameUsed[nation * kNamesPerRow + n] == 0) break;
        // A used name is still accepted on 2 rolls in 2000. This lets the loop end once all 100
        // names of a nation are marked.
        if (RandomBelow(2000) <= 1) break;
    }
    LeaderRec& leader = gLeader[l];
    // Clearing first leaves the name blank when the nation has no surname row, instead of keeping
    // that of the slot's previous leader.
    std::memset(leader.name, 0, 15);
    if (nation >= 0 && nation < SURNAME_ROWS) std::memcpy(leader.name, gLeaderSurnames[nation][n], 15);
    if (marked) gNameUsed[nation * kNamesPerRow + n] = 1;
}

void ResetLeaderNames() {
    std::memset(gNameUsed, 0, sizeof gNameUsed);
}

int CreateUnitLeader(int side, int kind, int rank, int u) {
    if (!IsUnitSlot(u) || !IsSide(side)) return -1;
    const int nation = RatingsNationOf(side);
    const int era = BattleEra();
    PickLeaderName(side, u);
    LeaderRec& leader = gLeader[u];
    leader.inUse = 1;
    leader.rallyUsed = 0;
    leader.nationRow = static_cast<uint8_t>(nation);
    leader.rank = RatingByte(rank);
    leader.rally = RatingByte(RallyRating(NationMorale(nation, era)));
    leader.promotion = 0;
    leader.kills = 0;
    if (gPref[PREF_COUNTRY_EXP] != 0) {
        SetCommandRatings(leader, kind, NationExperience(nation, era) - 5);
    } else {
        const int quality = TroopQuality(side);
        // Replaces the rally rating rolled above from national morale. The earlier roll has
        // already used its random numbers, so dropping it would shift the ones drawn here.
        leader.rally = RatingByte(RallyRating(quality));
        SetCommandRatings(leader, kind, quality - 10);
    }
    if (gUnit[u].unitClass == 55) {
        // Class 55 gains a further 15..26 points of artillery command.
        const int extra = RandomBelow(12) + 15;
        leader.artCommand = RatingByte(leader.artCommand + extra);
    }
    return u;
}

void CreateUnit(int u, int e, int side, int withLeader) {
    if (!IsUnitSlot(u) || e < 0 || e >= OOB_ENTRIES || !IsSide(side)) return;
    UnitRec& unit = gUnit[u];
    const int nation = gScenario.nation[side];
    unit.inUse = 1;
    unit.oobNation = static_cast<uint8_t>(nation);
    unit.fireMovesUsed = 0;
    // Under captured mode this can differ from oobNation: the entry belongs to the side's own
    // nation, while emblem, ratings and leader name follow the ratings nation.
    const int ratingsNation = RatingsNationOf(side);
    unit.emblemNation = static_cast<uint8_t>(ratingsNation);
    unit.oobEntry = static_cast<uint16_t>(e);
    unit.edited = 0;
    if (!IsOobUnitSlot(LoadOobUnit(u, -1, -1))) {
        unit.inUse = 0; // no type to make it of: nothing is created
        return;
    }
    const int era = BattleEra();
    // All four rolls are drawn before the preference is tested, so both branches use up the same
    // random numbers. Each pair shifts its rating by -9..9, with 0 the likeliest.
    const int r1 = RandomBelow(10);
    const int r2 = RandomBelow(10);
    const int r3 = RandomBelow(10);
    const int r4 = RandomBelow(10);
    int experience;
    int morale;
    if (gPref[PREF_COUNTRY_EXP] != 0) {
        experience = NationExperience(ratingsNation, era) - r1 + r2 + gTemplateExpMod;
        morale = NationMorale(ratingsNation, era) - r3 + r4 + gTemplateMoraleMod;
    } else {
        const int quality = TroopQuality(side);
        experience = quality - r1 + r2 + gTemplateExpMod;
        morale = quality - r3 + r4 + gTemplateMoraleMod;
    }
    // The limit comes before the fortification bonus, so class 0 can end as high as 125.
    morale = Clamp(morale, 1, 95);
    unit.transportPartner = -1;
    unit.status = UNIT_READY;
    unit.unitClass = gOobUnit[unit.unitType].unitClass;
    unit.pickListMark = gGarrisonBuy;
    const int c = unit.unitClass;
    if (c == 0) morale += 30; // fortifications
    unit.experience = RatingByte(experience);
    unit.morale = static_cast<uint8_t>(morale);
    InitUnitFromOob(u, 1, 1);
    CopyArmourFromOob(u);
    std::memset(unit.slope, 0, sizeof unit.slope);
    if (withLeader) {
        const int kind = LeaderKindOfClass(c);
        // Rank 2 is provisional; the rules below settle the final rank.
        const int l = CreateUnitLeader(side, kind, 2, u);
        if (l >= 0) {
            gLeader[l].unit = static_cast<int16_t>(u);
            unit.leader = static_cast<int16_t>(l);
            unit.serviceCount = 0;
            int rank = 2;
            // The order decides: a listed class such as 43 or 46 is also kind 1, but gets rank 4
            // because this test precedes the one for rank 3.
            if (gClassMobility[c] == MOVE_AIR || InList(c, {43, 46, 50, 57, 63, 204, 229, 243}) ||
                gClassCategory[c] == CAT_OFFMAP_SUPPORT)
                rank = 4;
            else if (kind == 1)
                rank = 3;
            else if (kind == 2 && !IsSoftTarget(u))
                rank = RollDie(2) == 1 ? 2 : 3;
            gLeader[l].rank = static_cast<uint8_t>(rank);
        }
    }
    if (gCamp == 1 && !InList(c, {0, 41, 42, 43, 44, 46, 47, 50, 60, 61, 62, 214, 215, 223, 253}))
        unit.isCore = 1;
    unit.dugIn = 0;
    unit.status = UNIT_READY;
    // Counting comes last, when the unit is complete; the early returns above skip it.
    CountUnits(side);
}
