// Formation slots, designation numbers and letters, walking, leader hand-over and repair.
#include <string>
#include <utility>
#include "data/formations.h"
#include "statefixture.h"

class Formations : public GameStateTest {
  protected:
    // CreateFormation only reserves a slot, so the helper marks it as used and replaces the number
    // it was given. When no slot is left it returns -1 and writes to no record.
    int MakeForm(int side, int number) {
        int f = CreateFormation(side);
        if (f >= 0) {
            gForm[f].inUse = 1;
            gForm[f].number = static_cast<int16_t>(number);
        }
        return f;
    }
};

// The limit of 200 counts for each side: the 201st request of side 1 fails, while side 0 still
// gets a slot.
TEST_F(Formations, CreateLimitsPerSide) {
    for (int i = 0; i < 200; ++i)
        ASSERT_GE(MakeForm(1, i), 0);
    EXPECT_EQ(CreateFormation(1), -1);
    int f = CreateFormation(0);
    EXPECT_GE(f, 0);
    EXPECT_EQ(+gForm[f].inUse, 0); // reserved only
    EXPECT_EQ(+gForm[f].side, 0);
    EXPECT_EQ(+gForm[f].hqUnit, -1);
    EXPECT_EQ(+gForm[f].higherHq, -1);
}

// Side 0 has 0, 1 and 3, so the gap at 2 is filled before 4 is considered. The 2 of side 1 does
// not block it, and number 2 reads as "C".
TEST_F(Formations, LowestFreeNumberOfTheSide) {
    MakeForm(0, 0);
    MakeForm(0, 1);
    MakeForm(0, 3);
    MakeForm(1, 2); // the other side's numbers do not count
    int f = CreateFormation(0);
    EXPECT_EQ(+gForm[f].number, 2);
    // The letters of a formation that is not in use are empty, so the reserved slot is marked
    // before they are read.
    gForm[f].inUse = 1;
    EXPECT_STREQ(GetFormationLetters(f), "C");
}

// Numbers up to 25 give one letter. Above that the first letter is number / 26 - 1 and the second
// number % 26: 399 gives 14 and 9, which is "OJ".
TEST_F(Formations, Letters) {
    int f = MakeForm(0, 0);
    const std::pair<int, const char*> cases[] = {{0, "A"},   {25, "Z"},  {26, "AA"},
                                                 {51, "AZ"}, {52, "BA"}, {399, "OJ"}};
    for (const auto& c : cases) {
        gForm[f].number = static_cast<int16_t>(c.first);
        EXPECT_EQ(std::string(GetFormationLetters(f)), c.second) << c.first;
    }
    gForm[f].inUse = 0;
    EXPECT_STREQ(GetFormationLetters(f), "");
    // Slots run from 0 to 399, so 400 is the first index outside the table.
    EXPECT_STREQ(GetFormationLetters(400), "");
}

TEST_F(Formations, NextAndPrevious) {
    // With no formation of the side in use, the search returns the slot it started from.
    EXPECT_EQ(NextSideFormation(5, 0), 5);
    EXPECT_EQ(PrevSideFormation(5, 0), 5);
    for (int i = 0; i < 8; ++i)
        CreateFormation(1); // slots 0..7 reserved, not in use
    gForm[7].inUse = 1;
    gForm[7].side = 0;
    EXPECT_EQ(NextSideFormation(0, 0), 7);
    EXPECT_EQ(NextSideFormation(7, 0), 7);
    // The search wraps at the end of the table: from 300 it runs up, starts again at 0 and stops
    // at 7. Backwards from 3 it passes 0, goes on at the top and comes down to 7.
    EXPECT_EQ(NextSideFormation(300, 0), 7);
    EXPECT_EQ(PrevSideFormation(3, 0), 7);
    gForm[2].inUse = 1;
    gForm[2].side = 0;
    EXPECT_EQ(NextSideFormation(2, 0), 7);
    EXPECT_EQ(NextSideFormation(7, 0), 2);
    EXPECT_EQ(PrevSideFormation(7, 0), 2);
    EXPECT_EQ(PrevSideFormation(2, 0), 7);
    EXPECT_EQ(CountFormations(0), 2);
}

TEST_F(Formations, ClearKeepsSideAndModifiers) {
    int f = MakeForm(1, 4);
    gForm[f].expModifier = -3;
    gForm[f].template_ = 12;
    gForm[f].level = FORM_COMPANY;
    gForm[f].reserved38[2] = 9;
    ClearFormation(f);
    EXPECT_EQ(+gForm[f].inUse, 0);
    EXPECT_EQ(+gForm[f].template_, 0);
    EXPECT_EQ(+gForm[f].firstUnit, -1);
    EXPECT_EQ(+gForm[f].reserved38[2], 0);
    EXPECT_EQ(+gForm[f].side, 1);
    EXPECT_EQ(+gForm[f].expModifier, -3);
    // Indexes outside the table have to be ignored; the calls pass simply by returning.
    ClearFormation(-1);
    ClearFormation(400);
}

TEST_F(Formations, ANewHeadquartersWhenTheLeaderIsLost) {
    int f = MakeForm(0, 0);
    int hq = MakeTestUnit(0), routed = MakeTestUnit(0), fit = MakeTestUnit(0);
    // All three units join the formation, so the choice depends on their status: the abandoned
    // unit comes earlier but is passed over for the fit one.
    for (int u : {hq, routed, fit})
        gUnit[u].formation = static_cast<int16_t>(f);
    gUnit[hq].status = UNIT_DESTROYED;
    gUnit[routed].status = UNIT_ABANDONED;
    gForm[f].hqUnit = static_cast<int16_t>(hq);
    ReplaceFormationLeader(hq, 0); // no leader record in use: nothing happens
    EXPECT_EQ(+gForm[f].hqUnit, hq);
    gLeader[hq].inUse = 1;
    gLeader[hq].rank = 4;
    // Now the lost leader's record is cleared, and the new headquarters also becomes the
    // formation's first unit.
    ReplaceFormationLeader(hq, 0);
    EXPECT_EQ(+gLeader[hq].inUse, 0);
    EXPECT_EQ(+gLeader[hq].rank, 0);
    EXPECT_EQ(+gForm[f].hqUnit, fit);
    EXPECT_EQ(+gForm[f].firstUnit, fit);
    ReplaceFormationLeader(1000, 1);
}

TEST_F(Formations, RepairGivesDistinctNumbersAndValidHigherHqs) {
    int hq0 = MakeTestUnit(0), hq1 = MakeTestUnit(1);
    // Three formations of side 0 share number 5. The first keeps it, and the others get the lowest
    // free numbers 0 and 1. Side 1 has its own numbering, so d keeps its 5.
    int a = MakeForm(0, 5), b = MakeForm(0, 5), c = MakeForm(0, 5), d = MakeForm(1, 5);
    gForm[a].higherHq = static_cast<int16_t>(hq1); // the other side's unit
    gForm[b].higherHq = 777;                       // a slot not in use
    gForm[c].higherHq = static_cast<int16_t>(hq0);
    gForm[d].higherHq = -1;
    RepairFormations();
    EXPECT_EQ(+gForm[a].number, 5);
    EXPECT_EQ(+gForm[b].number, 0);
    EXPECT_EQ(+gForm[c].number, 1);
    EXPECT_EQ(+gForm[d].number, 5);
    // An enemy unit, an unused slot and -1 are all replaced by the side's own headquarters; the
    // valid link of c stays.
    EXPECT_EQ(+gForm[a].higherHq, hq0);
    EXPECT_EQ(+gForm[b].higherHq, hq0);
    EXPECT_EQ(+gForm[c].higherHq, hq0);
    EXPECT_EQ(+gForm[d].higherHq, hq1);
    // every unit got its own leader record
    EXPECT_EQ(+gUnit[hq0].leader, hq0);
    EXPECT_EQ(+gLeader[hq1].unit, hq1);
    EXPECT_EQ(+gLeader[hq1].inUse, 1);
}
