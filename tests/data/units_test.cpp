// Unit slots, counting, walking, carrier chains, the status text and the class tables.
#include <cstdio>
#include <string>
#include "data/units.h"
#include "data/battlestate.h"
#include "statefixture.h"

// These tests need no order-of-battle file: they put units straight into the tables with
// MakeTestUnit. The fixture empties the tables before each test and the lowest free slot is taken
// first, so slots count up from 0 and the tests may use literal numbers.
class Units : public GameStateTest {};

TEST_F(Units, AllocateLimitsPerSideAndInAll) {
    // Each unit must get the slot of its loop count, which leaves side 0 with slots 0 to 499.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(MakeTestUnit(0), i);
    EXPECT_EQ(AllocateUnit(0), -1); // 500 on side 0, although slots remain free
    int u = AllocateUnit(1);
    EXPECT_EQ(u, 500);
    EXPECT_EQ(+gUnit[u].inUse, 0); // reserved, not in use
    EXPECT_EQ(+gUnit[u].side, 1);
    EXPECT_EQ(+gUnit[u].target, -1);
    EXPECT_EQ(+gUnit[u].passenger, -1);
    EXPECT_EQ(+gUnit[u].leader, -1);
    EXPECT_EQ(+gUnit[u].unitType, -1);
    EXPECT_EQ(+gUnit[u].carrier, -1);
    EXPECT_EQ(+gUnit[u].crewOf, -1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+gUnit[u].weaponRef[i], -1);
    // AllocateUnit does not mark the slot as used. A caller has to set inUse before it asks for
    // another slot, or it gets the same one twice.
    EXPECT_EQ(AllocateUnit(1), 500); // still free: the same slot again
}

TEST_F(Units, AllocateClearsAReusedSlot) {
    int u = MakeTestUnit(0);
    gUnit[u].men = 9;
    std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "%s", "Old");
    RemoveUnit(u);
    // The freed slot goes to the other side, and nothing of the old unit may show through in it.
    EXPECT_EQ(AllocateUnit(1), u);
    EXPECT_EQ(+gUnit[u].men, 0);
    EXPECT_EQ(gUnit[u].name[0], 0);
}

TEST_F(Units, RemoveUnitTakesItsMarkersOffButKeepsTheCount) {
    MakeTestUnit(0, 5, 5);
    int u = MakeTestUnit(0, 6, 6);
    // Every unit slot has a second location at LOC_WRECK_BASE plus its number. Both must leave the
    // map, or a wreck would remain for a unit that no longer exists.
    gLoc[LOC_WRECK_BASE + u].x = 6;
    gLoc[LOC_WRECK_BASE + u].y = 6;
    gLoc[u].stackCount = 2;
    RemoveUnit(u);
    EXPECT_EQ(+gUnit[u].inUse, 0);
    EXPECT_EQ(+gLoc[u].x, -1);
    EXPECT_EQ(+gLoc[u].stackCount, 0);
    EXPECT_EQ(+gLoc[LOC_WRECK_BASE + u].x, -1);
    EXPECT_EQ(gUnitCount, 2); // until the next CountUnits
    // CountUnits does more than count: it also brings gUnitCount up to date, here from 2 down to
    // 1.
    EXPECT_EQ(CountUnits(-1), 1);
    EXPECT_EQ(gUnitCount, 1);
    RemoveUnit(-1); // bad slots are ignored
    RemoveUnit(1000);
    // This slot is already free. Removing it a second time must simply do nothing.
    RemoveUnit(u);
}

// Both units name type 3. Removing the first must leave the type in use for the second, and only
// the removal of its last user frees it.
TEST_F(Units, RemoveUnitFreesAnUnsharedTypeOnly) {
    int a = MakeTestUnit(0), b = MakeTestUnit(0);
    gOobUnit[3].inUse = 1;
    gUnit[a].unitType = 3;
    gUnit[b].unitType = 3;
    RemoveUnit(a);
    EXPECT_EQ(+gOobUnit[3].inUse, 1);
    RemoveUnit(b);
    EXPECT_EQ(+gOobUnit[3].inUse, 0);
}

TEST_F(Units, CountingAndWalkingASide) {
    // The units take slots 0 to 3 in turn, so side 0 owns 0 and 2, and side 1 owns 1 and 3.
    int a = MakeTestUnit(0), b = MakeTestUnit(1), c = MakeTestUnit(0), d = MakeTestUnit(1);
    (void)b;
    EXPECT_EQ(CountUnits(0), 2);
    EXPECT_EQ(CountUnits(-1), 4);
    EXPECT_EQ(FirstSideUnit(1), 1);
    EXPECT_EQ(NextSideUnit(0, a, 0), c);
    // The last argument chooses whether the walk wraps. Without it the search ends at -1 after the
    // last unit, with it the walk goes on from the start and finds a.
    EXPECT_EQ(NextSideUnit(0, c, 0), -1);
    EXPECT_EQ(NextSideUnit(0, c, 1), a);
    // Starting from -1 includes slot 0 in the search, so this finds the first unit of the side.
    EXPECT_EQ(NextSideUnit(1, -1, 0), 1);
    RemoveUnit(c);
    EXPECT_EQ(NextSideUnit(0, a, 1), a); // only `from` itself is left
    EXPECT_EQ(NextSideUnit(0, a, 0), -1);
    RemoveUnit(a);
    EXPECT_EQ(FirstSideUnit(0), -1);
    // The start slot may belong to the other side. A wrapping walk for a side with no units left
    // must still end, with -1.
    EXPECT_EQ(NextSideUnit(0, d, 1), -1);
}

TEST_F(Units, CarrierChains) {
    int units[16];
    for (int& u : units)
        u = MakeTestUnit(0);
    // Each unit rides on the one before it, so units[i] is exactly i links away from the top.
    for (int i = 1; i <= 14; ++i)
        gUnit[units[i]].carrier = static_cast<int16_t>(units[i - 1]);
    EXPECT_EQ(FindTopCarrier(units[14]), units[0]); // 14 links resolve
    EXPECT_EQ(FindTopCarrier(units[0]), units[0]);
    gUnit[units[15]].carrier = static_cast<int16_t>(units[14]);
    EXPECT_EQ(FindTopCarrier(units[15]), -1); // 15 links do not
    // Units 0 and 1 now carry each other. The search must give up with -1 instead of running
    // forever.
    gUnit[units[0]].carrier = static_cast<int16_t>(units[1]);
    EXPECT_EQ(FindTopCarrier(units[1]), -1); // circular
    gUnit[units[0]].carrier = 1200;          // a bad link from a file
    // The walk goes from unit 1 to unit 0 and there meets 1200, which is no unit slot and must not
    // be used as an index.
    EXPECT_EQ(FindTopCarrier(units[1]), -1);
}

TEST_F(Units, StatusText) {
    int u = MakeTestUnit(0, 5, 5);
    // The steps share one record, and each changes only a few fields. What an earlier step set
    // still applies, so their order matters.
    UnitRec& unit = gUnit[u];
    unit.status = UNIT_ROUTED;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Routed");
    unit.status = UNIT_PINNED;
    unit.isVehicle = 1;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Buttoned");
    unit.status = UNIT_READY;
    unit.unitClass = 13;
    unit.hexesMoved = 3;
    // The speed is still 0 from MakeTestUnit, so the tank reads as immobilised. The call also sets
    // hexesMoved back to 0, so asking for the text can change the unit.
    EXPECT_STREQ(FormatUnitStatus(u, 1), "Immobilised");
    EXPECT_EQ(+unit.hexesMoved, 0);
    unit.speed = 4;
    unit.dugIn = 1;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready,Dug In");
    // Slot 0 is a valid carrier and only -1 means none. The unit is still dug in, but being a
    // passenger replaces the whole text.
    unit.carrier = 0;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Passenger");
    unit.carrier = -1;
    unit.dugIn = 0;
    unit.hexesMoved = 1;
    EXPECT_STREQ(FormatUnitStatus(u, 1), "Ready, moving at 2 mph");
    // One hex reads 2 mph but ten read 19 and not 20, so the speed is not simply twice the hexes.
    unit.hexesMoved = 10;
    EXPECT_STREQ(FormatUnitStatus(u, 1), "Ready, moving at 19 mph");
    unit.hexesMoved = 0;
    unit.auxMark = 1;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready [Aux]");
    // Mark 2 is shown only in the editor. During play the same unit reads plain Ready.
    unit.auxMark = 2;
    gScenario.turn = 3;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready");
    gInEditor = 1;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready [Fix]");
    unit.auxMark = 0;
    // Turn 4 is after the current turn 3, so the unit is still to arrive. The editor adds hex and
    // chance to the status, while in play the short form replaces it. The space at its end is part
    // of the text.
    unit.reinforceTurn = 4;
    unit.reinforceX = 10;
    unit.reinforceY = 20;
    unit.reinforceChance = 50;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready,Reinforce turn 4 at 10:20 50%");
    gInEditor = 0;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Reinforce 4 ");
}

TEST_F(Units, StaticTypesReadReady) {
    int u = MakeTestUnit(0, 5, 5);
    gUnit[u].isVehicle = 1;
    gUnit[u].unitClass = 56;
    gUnit[u].unitType = 2;
    gOobUnit[2].inUse = 1;
    // The unit has speed 0 here too, but so has its type. Something that could never move is not
    // reported as immobilised.
    gOobUnit[2].speed = 0;
    EXPECT_STREQ(FormatUnitStatus(u, 0), "Ready");
}

TEST_F(Units, ShotCountersSaturate) {
    int u = MakeTestUnit(0);
    gUnit[u].weaponFired[2] = 250;
    gUnit[u].fireStep = 9;
    // 250 plus 10 would wrap to 4 in a byte, so the counter stops at 255. The step counter has
    // room and goes from 9 to 19.
    AddShotsFired(u, 2, 10);
    EXPECT_EQ(+gUnit[u].weaponFired[2], 255);
    EXPECT_EQ(+gUnit[u].fireStep, 19);
    // 300 does not fit a byte by itself. Cut down to 44 before the sum, it would give 63 instead
    // of 255.
    AddShotsFired(u, 2, 300);
    EXPECT_EQ(+gUnit[u].fireStep, 255);
    EXPECT_EQ(SaturatingAddU16(65530, 10), 65535);
}

TEST(ClassTables, EveryClassHasOneCategoryAndTheNamedLists) {
    // Samples of every category list, and the error class.
    const int samples[][2] = {{216, 0}, {0, 1},   {59, 1}, {253, 1}, {23, 2}, {251, 2},
                              {5, 3},   {255, 3}, {1, 4},  {54, 4},  {55, 4}, {249, 4},
                              {2, 5},   {254, 5}, {26, 6}, {183, 6}, {10, 7}, {211, 7}};
    for (const auto& s : samples)
        EXPECT_EQ(+gClassCategory[s[0]], s[1]) << s[0];
    int errors = 0;
    // Runs over every value a class byte can hold, so a class added without a category raises the
    // count above 1.
    for (int c = 0; c < 256; ++c)
        errors += gClassCategory[c] == 0;
    EXPECT_EQ(errors, 1); // only 216 has no category
    // Movement classes by unit class. Initialisation and load repair fall back on this table when
    // a unit's own value cannot be used.
    EXPECT_EQ(+gClassMobility[42], 5);
    EXPECT_EQ(+gClassMobility[41], 4);
    EXPECT_EQ(+gClassMobility[239], 6);
    EXPECT_EQ(+gClassMobility[216], 8);
    EXPECT_EQ(+gClassMobility[1], 0);
    EXPECT_EQ(+gClassMobility[13], 3);
    EXPECT_EQ(+gClassMobility[23], 2);
    EXPECT_EQ(+gClassHasTurret[13], 1);
    EXPECT_EQ(+gClassHasTurret[1], 0);
    // Helicopters are a narrower group than aircraft: class 44 counts as an aircraft but not as a
    // helicopter.
    EXPECT_TRUE(IsHelicopterClass(203));
    EXPECT_FALSE(IsHelicopterClass(44));
    EXPECT_TRUE(IsAircraftClass(44));
    EXPECT_TRUE(IsAircraftClass(53));
    EXPECT_FALSE(IsAircraftClass(13));
}

TEST(NameTable, Entries) {
    EXPECT_STREQ(gNameTable[21], "Ready");
    EXPECT_STREQ(gNameTable[27], "Destroyed-Burning");
    EXPECT_STREQ(gNameTable[30], "Passenger");
    EXPECT_STREQ(NationName(0), "Germany");
    // The space at the end belongs to the stored name and must be kept for the comparison to hold.
    EXPECT_STREQ(NationName(57), "Bosnia-Herzegovina ");
    EXPECT_STREQ(NationName(93), "Georgia");
    EXPECT_STREQ(NationName(99), "99");
    // 99 is the last nation number with a text. Beyond it the function returns an empty string.
    EXPECT_STREQ(NationName(100), "");
    EXPECT_STREQ(gNameTable[131], "mechanised");
    EXPECT_STREQ(gNameTable[134], "all");
    EXPECT_STREQ(ClassName(0), "Fortifications");
    EXPECT_STREQ(ClassName(126), "Gun APC");
    EXPECT_STREQ(ClassName(201), "Mortar");
    EXPECT_STREQ(ClassName(228), "COIN Scout ");
    EXPECT_STREQ(ClassName(255), "Mortar");
    // The same entry that ClassName(255) reads, so the last class name is found at 390 of the
    // common table.
    EXPECT_STREQ(gNameTable[390], "Mortar");
}
