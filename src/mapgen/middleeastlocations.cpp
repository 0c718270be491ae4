// The Middle East: the Arab-Israeli wars, Lebanon, Suez, Iran and Iraq with the Gulf wars and the
// occupation of Iraq, the Arabian states and Yemen, and the month-by-month calendar of the
// Iran-Iraq war of 1980-1988.
#include "mapgen/locationrules.h"

using namespace locations;

namespace {

// --- The Iran-Iraq war calendar ---

constexpr int kPickMiddleEast = -2; // a branch id that asks PickMiddleEastLocation(0)

// How a window starts before its branch on d.
enum class WarStart : uint8_t {
    // Leaves the id at the 0 PickIranIraqWarLocation starts with, which RuleIraq reads as no
    // location, so the branch taken in such a window has to set an id itself.
    None,
    Thala60,       // id 192, RandomBelow(99) > 60: id 71
    Thala40,       // id 192, RandomBelow(99) > 40: id 71
    Desert,        // PickMiddleEastLocation(0)
    DesertOrGulf,  // PickMiddleEastLocation(0), RandomBelow(99) > 60: id 71
    GolanOrDesert, // id 72, RollDie(99) > 50: PickMiddleEastLocation(0)
    ShattLevel2,   // id 250, level 2, RandomBelow(99) > 66: id 71
};

// One branch of a window, its steps in this order: a first draw for id 250, the id, the level,
// a draw for level 5, a draw for the desert at level 1..3, a draw for id 72, the name (a draw
// between two names when elseName is set), and a last step on its own draw.
struct WarBranch {
    // Drawn before the id field is applied, so it only has an effect when that field is -1; an id
    // of 0 or more would overwrite the 250 at once.
    int8_t shattAbove; // > 0: RandomBelow(99) > shattAbove gives id 250
    int16_t id;        // -1 keeps the id; kPickMiddleEast
    // A levelLo of 0 keeps the level that is already set, and equal bounds give a fixed level
    // instead of a draw.
    int8_t levelLo, levelHi;
    int8_t raiseAbove;    // > 0: RandomBelow(99) > raiseAbove gives level 5
    bool desertLevels;    // RandomBelow(99) > 60: PickMiddleEastLocation(0) and level 1..3
    int8_t golanAbove;    // > 0: RandomBelow(99) > golanAbove gives id 72
    const char* name;     // null keeps the name
    const char* elseName; // set: RandomBelow(99) > 50 names `name`, otherwise this one
    // The last step has no markers for keeping a value: once its draw succeeds, id, level and name
    // are all replaced, so a branch that uses it fills in all four fields below.
    int8_t thenAbove;     // > 0: RandomBelow(99) > thenAbove gives the last step
    int16_t thenId;
    int8_t thenLo, thenHi;
    const char* thenName;
};

// Both end months belong to the window, so a single month is written with the same start and end.
// PickIranIraqWarLocation runs the first window that matches and looks no further.
struct WarWindow {
    uint8_t m1;
    int16_t y1;
    uint8_t m2;
    int16_t y2;
    WarStart start;
    // With a bound of 80, as in September 1980, a d of 79 takes `below` and a d of 80 takes
    // `otherwise`. A bound of 0 never reaches `otherwise`, which is why those rows put kNone
    // there.
    int8_t bound; // the branch "below" is taken when d < bound; 0: always
    WarBranch below;
    WarBranch otherwise;
};

// The plain branch, with every optional draw switched off. Passing -1 as id, 0 as lo or null as
// name keeps what the window's start or the caller has already set.
constexpr WarBranch Just(int16_t id, int8_t lo, int8_t hi, const char* name) {
    return {0, id, lo, hi, 0, false, 0, name, nullptr, 0, 0, 0, 0, nullptr};
}
// Level 4, raised to 5 on a draw above `raise`, and a name.
constexpr WarBranch Near(int8_t raise, const char* name, int8_t shattAbove = 0, int8_t golanAbove = 0) {
    // The id stays -1, so the ground comes from the window's start unless one of the two optional
    // draws replaces it with 250 or 72.
    return {shattAbove, -1, 4, 4, raise, false, golanAbove, name, nullptr, 0, 0, 0, 0, nullptr};
}
// Unlike Near, the raise to level 5 is fixed at a draw above 75, and one more draw picks between
// the two names.
constexpr WarBranch NearEither(const char* name, const char* elseName) {
    return {0, -1, 4, 4, 75, false, 0, name, elseName, 0, 0, 0, 0, nullptr};
}
// An offensive: id 250 (or id 250 on a draw above shattAbove), level lo..hi, the desert on a draw.
constexpr WarBranch Offensive(const char* name, int8_t shattAbove = 0, int8_t lo = 1, int8_t hi = 2) {
    // With a shattAbove the id must be -1, or the fixed 250 would make that draw pointless.
    // Operation Badr passes 66: a draw of 70 gives id 250, while a draw of 50 keeps the id from
    // the window's start. In both cases the desert draw can still replace it.
    return {shattAbove, static_cast<int16_t>(shattAbove > 0 ? -1 : 250),
            lo,         hi,
            0,          true,
            0,          name,
            nullptr,    0,
            0,          0,
            0,          nullptr};
}
// Takes the branch by value and returns the changed copy, so it can wrap any of the helpers above
// inside the constexpr table without altering a shared branch.
constexpr WarBranch WithLastStep(WarBranch b, int8_t above, int16_t id, int8_t lo, int8_t hi,
                                 const char* name) {
    b.thenAbove = above;
    b.thenId = id;
    b.thenLo = lo;
    b.thenHi = hi;
    b.thenName = name;
    return b;
}
// Adds the draw for id 72 to an existing branch. It is made after the desert draw, so when both
// succeed the id is 72 while the level 1..3 from the desert step stays.
constexpr WarBranch WithGolan(WarBranch b, int8_t above) {
    b.golanAbove = above;
    return b;
}
// Changes nothing when run: id, level and name all carry their keep values and no draw is made.
constexpr WarBranch kNone = Just(-1, 0, 0, nullptr);

// The Iran-Iraq war month by month. The windows do not overlap.
const WarWindow kIranIraqWar[] = {
    {9, 1980, 9, 1980, WarStart::Thala60, 80, Just(250, 1, 1, "Khuzestan province, Iran"),
     NearEither("Near Ahvaz, Iran", "Near Susangerd, Iran")},
    {10, 1980, 10, 1980, WarStart::Thala40, 0, Just(-1, 12, 12, "Khorramshahr, Iran"), kNone},
    {11, 1980, 12, 1980, WarStart::Thala60, 50, Just(250, 1, 1, "Near Abadan, Iran"),
     NearEither("Near Ahvaz, Iran", "Near Dezful, Iran")},
    {1, 1981, 3, 1981, WarStart::DesertOrGulf, 50, Near(75, "Near Susangerd, Iran"),
     Just(71, 9, 9, "Susangerd, Iran")},
    {5, 1981, 6, 1981, WarStart::DesertOrGulf, 50, Near(75, "Near Dehloran, Iran"),
     Just(71, 9, 9, "Qasr-e Shirin, Iran")},
    {9, 1981, 9, 1981, WarStart::DesertOrGulf, 50, Near(75, "Near Abadan, Iran"), Just(250, 1, 1, nullptr)},
    {11, 1981, 12, 1981, WarStart::DesertOrGulf, 50,
     WithLastStep(Just(72, 4, 4, "Near Qasr-e Shirin, Iran"), 66, 192, 5, 5, "Bostan, Iran"),
     Just(-1, 1, 1, "Op. Jerusalem Way")},
    {3, 1982, 3, 1982, WarStart::Desert, 50,
     WithLastStep(Just(72, 4, 4, "Near Dezful, Iran"), 75, 192, 5, 5, "Bostan, Iran"),
     Just(-1, 1, 2, "Op. Undeniable Victory")},
    {5, 1982, 5, 1982, WarStart::DesertOrGulf, 60, Just(250, 1, 3, "Operation Jerusalem"),
     Near(75, "Near Khorramshahr, Iran")},
    {7, 1982, 8, 1982, WarStart::DesertOrGulf, 60, Offensive("Operation Ramadan", 0, 1, 1),
     Near(66, "Near Basra, Iraq")},
    {10, 1982, 10, 1982, WarStart::DesertOrGulf, 60, Offensive("Mandali Offensive"),
     Near(66, "Near Mandali, Iraq")},
    {11, 1982, 11, 1982, WarStart::DesertOrGulf, 60, Offensive("Operation Muharram"),
     Near(66, "Near Amara, Iraq")},
    {2, 1983, 2, 1983, WarStart::DesertOrGulf, 60, Offensive("Operation Before Dawn"),
     Near(66, "Near Musian, Iran")},
    {3, 1983, 3, 1983, WarStart::DesertOrGulf, 60, Offensive("Operation Dawn"), Near(66, "Near Amara, Iraq")},
    {7, 1983, 7, 1983, WarStart::Desert, 60, WithGolan(Offensive("Operation Dawn II"), 50),
     Just(72, 4, 4, "Near Hajj Omran, Kurdistan")},
    {8, 1983, 8, 1983, WarStart::DesertOrGulf, 60, Offensive("Operation Dawn III"),
     Near(66, "Near Mehran, Iran")},
    {10, 1983, 11, 1983, WarStart::DesertOrGulf, 60, WithGolan(Offensive("Operation Dawn IV"), 66),
     Near(66, "Near Penjwin, Iraq", 0, 66)},
    {2, 1984, 2, 1984, WarStart::DesertOrGulf, 60, Offensive("Operation Dawn V/VI"),
     WithLastStep(Near(66, "Near Mehran, Iran"), 75, 192, 7, 7, "Bostan, Iran")},
    {3, 1984, 3, 1984, WarStart::DesertOrGulf, 60, Offensive("Operation Khaibar", 66),
     Near(66, "Near Basra, Iraq", 50)},
    {10, 1984, 10, 1984, WarStart::DesertOrGulf, 60, Offensive("Operation Dawn VII", 66),
     Near(66, "Near Mehran, Iran")},
    {1, 1985, 2, 1985, WarStart::Desert, 60, Just(72, 3, 3, "Near Qasr-e Shirin, Iran"),
     Near(66, "Near Qasr-e Shirin, Iran")},
    {3, 1985, 3, 1985, WarStart::DesertOrGulf, 60, Offensive("Operation Badr", 66),
     Near(66, "Near Basra, Iraq", 50)},
    {6, 1985, 6, 1985, WarStart::None, 0, Just(71, 1, 1, "Majnun Island, Iraq"), kNone},
    {7, 1985, 7, 1985, WarStart::None, 25, Just(72, 5, 5, "Kurdistan (Town)"), Just(72, 1, 1, "Kurdistan")},
    {1, 1986, 1, 1986, WarStart::None, 0, Just(71, 1, 1, "Majnun Island, Iraq"), kNone},
    {2, 1986, 2, 1986, WarStart::DesertOrGulf, 60,
     WithLastStep(Offensive("Operation Dawn VIII", 66), 66, 250, 1, 2, "Fao Peninsula, Iraq"),
     Near(66, "Near Abadan, Iran", 50)},
    {3, 1986, 3, 1986, WarStart::None, 25, Just(72, 5, 5, "Kurdistan (Town)"),
     Just(72, 1, 1, "Operation Dawn IX")},
    {5, 1986, 5, 1986, WarStart::GolanOrDesert, 66, Just(kPickMiddleEast, 10, 10, "Mehran, Iran"),
     Just(-1, 3, 3, "Near Mehran, Iran")},
    {6, 1986, 7, 1986, WarStart::GolanOrDesert, 66, Just(kPickMiddleEast, 11, 11, "Mehran, Iran"),
     Just(-1, 3, 3, "Op Karbala II (Mehran)")},
    {8, 1986, 8, 1986, WarStart::None, 25, Just(72, 5, 5, "Kurdistan (Town)"),
     Just(72, 1, 1, "Op Karbala II (Kurdistan)")},
    {9, 1986, 9, 1986, WarStart::DesertOrGulf, 60,
     WithLastStep(Offensive("Operation Karbala III", 66), 66, 250, 1, 2, "Fao Peninsula, Iraq"),
     Just(250, 1, 1, "Majnun Island, Iraq")},
    {12, 1986, 2, 1987, WarStart::Desert, 60, Offensive("Operation Karbala IV/V", 66),
     Near(66, "Near Basra, Iraq", 50)},
    {3, 1987, 3, 1987, WarStart::None, 15, Just(72, 4, 4, "Near Hajj Omran, Kurdistan"),
     Just(72, 1, 1, "Op Karbala VII (Kurdistan)")},
    {4, 1987, 4, 1987, WarStart::Desert, 60, Offensive("Operation Karbala VIII", 66),
     Near(66, "Near Basra, Iraq", 50)},
    {4, 1988, 4, 1988, WarStart::ShattLevel2, 0, Just(-1, 0, 0, "Fao Peninsula, Iraq"), kNone},
    {5, 1988, 5, 1988, WarStart::None, 66, Just(71, 10, 10, "Shalamcheh, Iraq"),
     Just(250, 4, 4, "Near Shalamcheh, Iraq")},
    {6, 1988, 6, 1988, WarStart::None, 0, Just(250, 1, 1, "Majnun Island, Iraq"), kNone},
    {7, 1988, 7, 1988, WarStart::None, 0, Just(kPickMiddleEast, 2, 2, "Iran"), kNone},
};

// Table rows store a fixed level as two equal bounds; this turns them into the one-argument call,
// and only a real range goes to the two-argument one.
void SetLevelRange(int lo, int hi) {
    if (hi > lo)
        Level(lo, hi);
    else
        Level(lo);
}

// Sets the ground a window begins with. RunWarBranch follows and may keep or replace it, so the
// two must run in this order.
void StartWarWindow(int& id, WarStart start) {
    switch (start) {
    case WarStart::None:
        break;
    case WarStart::Thala60:
    case WarStart::Thala40:
        id = 192;
        // The two starts differ only in how easily 71 replaces 192: a draw of 50 keeps 192 for
        // Thala60 but gives 71 for Thala40.
        if (R99() > (start == WarStart::Thala60 ? 60 : 40)) id = 71;
        break;
    case WarStart::Desert:
        id = PickMiddleEastLocation(0);
        break;
    case WarStart::DesertOrGulf:
        id = PickMiddleEastLocation(0);
        if (R99() > 60) id = 71;
        break;
    case WarStart::GolanOrDesert:
        id = 72;
        if (D99() > 50) id = PickMiddleEastLocation(0);
        break;
    case WarStart::ShattLevel2:
        id = 250;
        // Set here because the April 1988 branch has levelLo 0 and so keeps this level; its own
        // part is just the name.
        Level(2);
        if (R99() > 66) id = 71;
        break;
    }
}

// Applies the branch's steps in the order of the WarBranch fields, later steps overwriting earlier
// ones. Each draw sits behind its own field test, so a step that is switched off uses up no random
// number.
void RunWarBranch(int& id, const WarBranch& b) {
    if (b.shattAbove > 0 && R99() > b.shattAbove) id = 250;
    if (b.id == kPickMiddleEast)
        id = PickMiddleEastLocation(0);
    else if (b.id >= 0)
        id = b.id;
    // Fixes the branch's normal level first, because the two steps after it can override it: the
    // raise with 5, the desert step with 1..3.
    if (b.levelLo > 0) SetLevelRange(b.levelLo, b.levelHi);
    if (b.raiseAbove > 0 && R99() > b.raiseAbove) Level(5);
    // Replaces ground and level together but not the name, so an offensive keeps its title on
    // desert ground. Operation Ramadan is normally id 250 at level 1; a draw of 75 here moves it
    // to the desert at level 1..3.
    if (b.desertLevels && R99() > 60) {
        id = PickMiddleEastLocation(0);
        Level(1, 3);
    }
    if (b.golanAbove > 0 && R99() > b.golanAbove) id = 72;
    if (b.elseName != nullptr)
        Name(R99() > 50 ? b.name : b.elseName);
    else if (b.name != nullptr)
        Name(b.name);
    // Comes last so that its id, level and name win over everything above. In March 1982 a `below`
    // branch has already become id 72 at level 4; a draw of 80 against the 75 turns it into id 192
    // at level 5 in Bostan.
    if (b.thenAbove > 0 && R99() > b.thenAbove) {
        id = b.thenId;
        SetLevelRange(b.thenLo, b.thenHi);
        Name(b.thenName);
    }
}

// --- Shared steps of the rules ---

// "<country> - Town" at level 5 on a draw above townAbove, then urban (with id 71 on a further
// draw) on a draw above urbanAbove.
void ClimbGulfTownLadder(int& id, const char* town, const char* urban, int townAbove, int urbanAbove) {
    // A failed first draw leaves id, level and name as the caller set them, and the urban draw is
    // then not made. With 80 and 75, draws of 85 and 70 stop at the town: id 192, level 5.
    if (R99() <= townAbove) return;
    id = 192;
    Level(5);
    Name(town);
    if (R99() > urbanAbove) {
        if (R99() > 50) id = 71;
        Level(7, 9);
        Name(urban);
    }
}

// Iraq against Iraq, Turkey or Russia, and the Iraqi side of the fallback against Iran.
void ChooseIraqiGround(int& id) {
    if (R99() < 10) Rail(60);
    Name("Iraq");
    // The town ladder below runs whether or not this draw succeeds, and on success it replaces
    // both the id 59 and the northern name.
    if (R99() > 80) {
        id = 59;
        Name("Northern Iraq");
    }
    ClimbGulfTownLadder(id, "Iraq - Town", "Iraq - Urban", 80, 75);
}

// Kuwait and Iraq in the Gulf war of 1990-91 and after it.
void ChooseGulfWar(RuleContext& c, int other) {
    // The months of the Kuwait campaign are handled completely in this block, which returns at its
    // end; the Iraqi ground further down is for March 1991 and later.
    if (InDates(8, 1990, 2, 1991)) {
        Rail(0);
        Arid(false);
        Savannah(false);
        Name("Kuwait");
        if (other == kGulfStates && InDates(8, 1990, 8, 1990)) {
            // Level 4 remains only if both draws below fail. The first leads to Kuwait City at
            // 7..9, the second, made only after the first has failed, to level 5.
            Level(4);
            if (R99() > 50) {
                c.id = 71;
                Level(7, 9);
                Name("Kuwait City");
                if (R99() > 50) Name("Dasman Palace, Kuwait City");
            } else if (R99() > 50) {
                Level(5);
                Name("Kuwait (Urban)");
                if (R99() > 50) Name("Al Jahra, Kuwait");
            }
        }
        if (IsOneOf(other, {kUsMarines, kGulfStates}) && InDates(2, 1991, 2, 1991) && R99() > 50) {
            c.id = 71;
            Level(7, 9);
            Name("Kuwait City");
        }
        const bool january = InDates(1, 1991, 1, 1991);
        // The opponent and the month are tested before each draw, so a random number is used only
        // in January 1991 and only for these opponents. Saudi Arabia gets there more easily: a
        // draw of 30 is enough for it but not for the American forces.
        if ((IsOneOf(other, {kUsArmy, kUsMarines}) && january && R99() > 50) ||
            (other == kSaudiArabia && january && R99() > 20)) {
            // Runs after the Kuwait settings and replaces id, level and name with the Saudi town.
            c.id = 71;
            Level(5);
            Name("Al Khafji, Saudi Arabia");
        }
        return;
    }
    Name("Iraq");
    Rail(0);
    if (InDates(3, 1991, 3, 1991)) {
        if (R99() > 50) {
            c.id = 71;
            Level(7, 9);
            Name("Basra City, Iraq");
        } else {
            Name("Southern Iraq");
        }
    } else {
        ClimbGulfTownLadder(c.id, "Iraq - Town", "Iraq - Urban", 80, 75);
    }
    // Made after both the Basra and the town choices, so it can override either. The level goes
    // back to 0 here because those choices may have raised it as far as 7..9.
    if (R99() > 80) {
        c.id = 59;
        Name("Northern Iraq");
        Level(0);
        Pines(0);
    }
}

// The occupation of Iraq from March 2003, with the Sunni Triangle from July 2003.
void ChooseOccupiedIraq(RuleContext& c, int other) {
    // Picks the ground and name afresh because RuleIraq may just have run ChooseGulfWar, whose
    // date range overlaps this one; the occupation has the last word from March 2003.
    c.id = PickMiddleEastLocation(0);
    Name("Iraq");
    if (R99() < 10) Rail(60);
    Level(2);
    if (R99() < 70) Level(3);
    ClimbLadder(c.id, {Above(30, 4, 4, "Iraq - Urban"), Above(50, 5, 5, "Iraq - Town"),
                       Above(66, 7, 9, "Iraq - City")});
    // The draw stands last in the condition, so it is made only when opponent, date and level
    // already fit. Places that have reached level 4 or more keep the general Iraqi name and skip
    // the Sunni Triangle.
    if (!(IsOneOf(other, {kUsArmy, kUsMarines}) && InDates(7, 2003, 12, 2025) && gSettlementLevel < 4 &&
          R99() < 88))
        return;
    Level(4);
    Name("Sunni Triangle, Iraq");
    // A named city needs both rungs. Stopping before the second keeps the triangle's name or the
    // town's, and even after a full climb the next draw must be above 50.
    if (ClimbLadder(c.id, {Above(40, 5, 5, "Iraq - Town"), Above(50, 6, 8, "Iraq - City")}) < 2) return;
    if (R99() <= 50) return;
    // RollDie(9) covers exactly these nine entries, so the list and the die must change together.
    // Fallujah is listed twice and so comes up on two of the nine rolls.
    static const char* const kCities[] = {"Baghdad City", "Baghdad City - Airport Area",
                                          "Ramadi City",  "Fallujah City",
                                          "Samarra City", "Tikrit City",
                                          "Balad City",   "Karbala City",
                                          "Fallujah City"};
    const int city = RollDie(9);
    Name(kCities[city - 1]);
    // Depends on the two Baghdad entries being first: rolls 1 and 2 raise the level to 9..11,
    // while the other cities keep the 6..8 from the ladder.
    if (city <= 2) Level(9, 11);
}

// RuleJordan passes false and RuleIsrael true. A draw of 70 or less returns with the ground the
// caller chose untouched; otherwise the id becomes 38 in both forms and the ladder may add
// villages or a town.
void ChooseJordanFarmland(int& id, bool rule18) {
    // Rule 18 puts the farmland on summer ground at level 3; rule 10 keeps the level.
    if (R99() <= 70) return;
    if (rule18) {
        Level(3);
        Savannah();
        Arid(false);
        id = 38;
        Code(kClimateCodeSummerTemperate);
    } else {
        Savannah();
        id = 38;
    }
    Name("Jordan (Farmland)");
    ClimbLadder(id, {Above(70, 4, 4, "Jordan (Villages)"), Above(70, 5, 5, "Jordan (Town)")});
}

// Israel against the PLO or Israel: the Gaza Strip or the West Bank and their towns.
void ChooseOccupiedTerritories(int& id) {
    id = PickMiddleEastLocation(0);
    Name("Gaza Strip");
    // Kept in a variable because the same side is needed again after the climb, to choose between
    // the West Bank and Gaza town names.
    const bool westBank = R99() > 50;
    if (westBank) Name("West Bank");
    const int climbed = ClimbLadder(id, {Above(40, 4, 4), Above(40, 5, 5), Above(40, 6, 8)});
    // All three rungs were climbed, so the place is a city at level 6..8 and gets a real name. One
    // or two rungs keep only the name of the strip or the bank.
    if (climbed == 3) {
        if (westBank) {
            // The default, which stays if all the draws below fail. Each success renames the
            // place, so the last one wins: draws of 50, 20 and 40 name Ramallah, pass over Hebron
            // and end at Jenin.
            Name("Nablus");
            for (const char* town : {"Ramallah", "Hebron", "Jenin"})
                if (R99() > 33) Name(town);
        } else {
            Name("Gaza");
            for (const char* town : {"Rafah", "Khan Yunis"})
                if (R99() > 33) Name(town);
        }
    } else if (climbed == 0 && RandomBelow(90) > 66) {
        // Farmland is reached only when no rung was climbed, so it cannot replace a village or
        // town. Its draw runs to 90 instead of 99, which makes a result above 66 rarer than
        // elsewhere.
        id = 38;
        Level(3);
        Savannah();
        Arid(false);
        Code(kClimateCodeSummerTemperate);
        Name("Israel (Farmland)");
    }
}

void ChooseIsraeliLebanon(int& id) {
    id = PickMiddleEastLocation(0);
    Name("Lebanon");
    if (R99() > 60) {
        id = 38;
        Arid();
        Code(kClimateCodeSummerTemperate);
        Level(4);
        Name("Lebanon (Villages)");
        // Beirut is drawn for only after the town draw has failed, and if both fail the villages
        // at level 4 remain.
        if (R99() > 60) {
            Level(5);
            Name("Lebanon (Town)");
        } else if (R99() > 60) {
            Level(8, 9);
            Name("Beirut");
        }
    } else if (R99() > 70) {
        // Reached only when the villages draw failed; if this one fails too, the desert ground
        // named plain Lebanon stays.
        id = 38;
        Level(1);
        Savannah();
        Arid(false);
        Code(kClimateCodeSummerTemperate);
        Name("Lebanon (Farmland)");
    }
}

} // namespace

// Returns the location id for the war month, or 0 outside September 1980 to July 1988. Rail,
// climate, level and name are set along the way, so the caller only has to store the id.
int PickIranIraqWarLocation() {
    int id = 0;
    // Drawn before the date test, so a call outside the war also uses up one random number.
    const int d = D100();
    // Returns before any setting is touched, so RuleIraq's own desert ground and name survive a 0.
    if (!InDates(9, 1980, 7, 1988)) return 0;
    if (R99() < 10) Rail(60);
    Arid();
    // The name for branches that bring none, such as the id 250 branch of September 1981.
    Name("Iran");
    for (const WarWindow& w : kIranIraqWar) {
        if (!InDates(w.m1, w.y1, w.m2, w.y2)) continue;
        StartWarWindow(id, w.start);
        RunWarBranch(id, w.bound == 0 || d < w.bound ? w.below : w.otherwise);
        return id;
    }
    // The months between the windows.
    id = 250;
    // Two separate draws: one can change the ground to 71, the other the level from 1 to 4, so all
    // four combinations occur.
    if (R99() > 80) id = 71;
    Level(1);
    if (R99() > 80) Level(4);
    // April 1981, for example, lies in no window and becomes Basra Province, while September 1982
    // falls in the twelve-month span of Khuzestan.
    Name(InDates(6, 1982, 6, 1983) ? "Khuzestan Province, Iran" : "Basra Province, Iraq");
    return id;
}

namespace locations {

void RuleSyria(RuleContext& c) {
    Level(0);
    Pines(20);
    MiddleEastBuildings();
    const int other = OtherNation(c, kSyria);
    if (other == kIsrael || other == kJordan) return; // Israel's or Jordan's rule decides
    c.id = PickMiddleEastLocation(0);
    Name("Middle East");
}

void RuleJordan(RuleContext& c) {
    Level(0);
    Pines(0);
    MiddleEastBuildings();
    if (OtherNation(c, kJordan) == kIsrael) return;
    // The opposite of RuleIsrael's leaning, where the same choice uses a draw below 60: here a
    // draw of 50 passes 0, there it passes 1.
    c.id = PickMiddleEastLocation(R99() < 40 ? 1 : 0);
    Name("Jordan");
    if (R99() > 70) {
        Level(4);
        Name("Jordan (Villages)");
    }
    if (R99() > 70) c.id = 70;
    // Comes after the draw for id 70 and can replace it with 38. The level is kept, so villages
    // drawn above stay at level 4 on farmland.
    ChooseJordanFarmland(c.id, false);
}

void RuleEgypt(RuleContext& c) {
    MiddleEastBuildings();
    Level(0);
    Pines(0);
    const int other = OtherNation(c, kEgypt);
    if (other == kIsrael) return;
    c.id = PickMiddleEastLocation(1);
    Name("Middle East");
    PlainFields();
    Arid();
    Level(2);
    ClimbLadder(c.id, {Above(80, 4, 4), Above(80, 5, 5)});
    // Limited to October 1956. It overrides the level and name set above, and Port Said then
    // builds on the canal zone with a higher railway chance and level 6..8.
    if (IsOneOf(other, {kFrance, kBritain}) && InDates(10, 1956, 10, 1956)) {
        Level(4);
        if (R99() > 60) Level(5);
        gRailwayChance = 20;
        Name("Suez Canal Zone");
        if (R99() > 60) {
            gRailwayChance = 40;
            Level(6, 8);
            Name("Port Said");
        }
    }
}

void RulePlo(RuleContext& c) {
    Level(0);
    Pines(0);
    MiddleEastBuildings();
    if (OtherNation(c, kPlo) == kIsrael) return;
    c.id = PickMiddleEastLocation(0);
    Level(3);
    Name("Middle East");
    ClimbLadder(c.id, {Above(20, 4, 4, "Middle East (Villages)"), Above(20, 5, 5, "Middle East (Town)"),
                       Above(40, 6, 7, "Middle East (City)"), Above(50, -1, -1, "Gaza Strip")});
}

void RuleLebanon(RuleContext& c) {
    Level(0);
    Pines(0);
    MiddleEastBuildings();
    if (OtherNation(c, kLebanon) == kIsrael) return;
    c.id = PickMiddleEastLocation(0);
    Name("Lebanon");
    // Beirut can follow only when both rungs were climbed; otherwise the villages or the plain
    // Lebanese ground are final.
    if (ClimbLadder(c.id, {Above(40, 4, 4, "Lebanon (Villages)"), Above(40, 5, 5, "Lebanon (Town)")}) < 2)
        return;
    if (R99() > 50) {
        c.id = 38;
        Arid();
        Code(kClimateCodeSummerTemperate);
        Level(6, 7);
        Name("Beirut City");
    }
}

void RuleIsrael(RuleContext& c) {
    c.finished = true;
    // The fallback at the end tests for a negative id, so an opponent without a branch of its own
    // gets the general Middle East ground.
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    Level(0);
    Pines(0);
    const int other = OtherNation(c, kIsrael);
    if (other == kEgypt) {
        c.id = PickMiddleEastLocation(1);
        Name("Sinai");
    } else if (other == kSyria || other == kIraq) {
        c.id = PickMiddleEastLocation(0);
        Name("Golan");
        if (R99() > 70) Vineyards();
        if (R99() > 70) {
            c.id = 59;
            // A second draw divides the heights between ids 59 and 72; the name is the same for
            // both.
            if (R99() > 50) c.id = 72;
            Name("Golan Heights");
        }
    } else if (other == kJordan) {
        c.id = PickMiddleEastLocation(R99() < 60 ? 1 : 0);
        Name("Jordan");
        if (R99() > 70) {
            Level(4);
            Name("Jordan (Villages)");
        }
        if (R99() > 70)
            c.id = 70;
        else
            ChooseJordanFarmland(c.id, true);
        // Placed after the village and farmland choices so that Jerusalem replaces their name,
        // level and id in June 1967.
        if (InDates(6, 1967, 6, 1967) && R99() > 66) {
            Name("Jerusalem");
            Level(12);
            c.id = 70;
        }
    } else if (other == kLebanon) {
        ChooseIsraeliLebanon(c.id);
    } else if (other == kPlo || other == kIsrael) {
        ChooseOccupiedTerritories(c.id);
    } else if (other == kUganda) {
        c.id = 77;
        NoTropicalCrops();
        Savannah();
        Arid(false);
        // Takes back the building style set at the top of the rule, because Entebbe is the one
        // battleground here outside the Middle East.
        MiddleEastBuildings(false);
        Code(kClimateCodeSummerTemperate);
        Level(5);
        Name("Entebbe, Uganda");
    }
    if (c.id < 0) {
        c.id = PickMiddleEastLocation(0);
        Name("Middle East");
    }
}

void RuleIran(RuleContext& c) {
    MiddleEastBuildings();
    Pines(0);
    if (OtherNation(c, kIran) == kIraq) return; // Iraq's rule has the war calendar
    c.id = ResetLocationSettings();
    c.id = 12;
    if (R99() < 10) Rail(60);
    Level(0);
    c.id = PickMiddleEastLocation(0);
    Name("Iran");
    // Northern Iran is drawn for only when this town draw fails, so the two never mix.
    if (R99() > 70) {
        c.id = 192;
        Level(5);
        Name("Iran - Town");
        if (R99() > 66) {
            if (R99() > 50) c.id = 71;
            Level(7, 9);
            Name("Iran - Urban");
        }
    } else if (R99() > 80) {
        c.id = 59;
        Name("Northern Iran");
    }
}

void RuleIraq(RuleContext& c) {
    Level(0);
    c.id = PickMiddleEastLocation(0);
    MiddleEastBuildings();
    Name("Middle East");
    const int other = OtherNation(c, kIraq);
    if (IsOneOf(other, {kIraq, kTurkey, kRussia})) {
        ChooseIraqiGround(c.id);
    } else if (other == kIran) {
        // Outside the war's months the calendar answers 0, which is no location: the desert
        // chosen above stays and the fallback names it.
        const int war = PickIranIraqWarLocation();
        if (war != 0) {
            c.id = war;
        } else {
            if (R99() < 10) Rail(60);
            if (R99() > 50) {
                Name("Iran");
                if (R99() > 80) Name("Iraq");
                if (R99() > 70) {
                    c.id = 192;
                    Level(5);
                    // The country is drawn again here and once more for the urban name,
                    // independently of the name chosen above; each later name replaces the earlier
                    // one.
                    Name(R99() > 80 ? "Iraq - Town" : "Iran - Town");
                    if (R99() > 66) {
                        if (R99() > 50) c.id = 71;
                        Level(7, 9);
                        Name(R99() > 80 ? "Iraq - Urban" : "Iran - Urban");
                    }
                }
            } else {
                Name("Iraq");
                if (R99() < 10) Rail(60);
                ClimbGulfTownLadder(c.id, "Iraq - Town", "Iraq - Urban", 80, 75);
            }
        }
    }
    // Not part of the chain above: it runs after the default desert has been chosen and replaces
    // the general name with Kuwait or Iraq.
    if (IsOneOf(other, {kBritain, kUsArmy, kUsMarines, kGulfStates, kFrance, kSaudiArabia}) &&
        InDates(8, 1990, 1, 2025))
        ChooseGulfWar(c, other);
    // Depends on the date alone, so any opponent gets occupied Iraq in these years. It must stay
    // after the Gulf war call, whose id, level and name it replaces.
    if (InDates(3, 2003, 12, 2025)) ChooseOccupiedIraq(c, other);
}

void RuleArabStates(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    Level(0);
    Pines(0);
    if (R99() > 70)
        c.id = PickMiddleEastLocation(0);
    else
        c.id = Chain(32, {{3, 50}, {34, 50}, {151, 50}, {33, 50}});
    Name("Middle East");
    ClimbLadder(c.id, {Above(85, 5, 5), Above(70, 7, 7)});
}

void RuleYemen(RuleContext& c) {
    c.id = ResetLocationSettings();
    MiddleEastBuildings();
    Name("Yemen");
    c.id = PickMiddleEastLocation(0);
    if (R99() > 66) c.id = 72;
    // Without this draw the level is left as the reset at the top gave it; the ground, 72 or
    // desert, is kept either way.
    if (R99() > 80) {
        Level(4);
        Name("Yemen - Urban");
    }
}

} // namespace locations
