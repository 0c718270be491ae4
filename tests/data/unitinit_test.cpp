// Unit initialisation from a generated order-of-battle file: the per-class rules.
#include <cstring>
#include "data/unitinit.h"
#include "data/units.h"
#include "oobfixture.h"

namespace {

// The same W_ numbers are used to define the weapons in SetUp and to arm the types with them, so a
// new weapon needs a number here and an img.Weapon call as well.
enum : int { NATION = 12, W_GUN = 5, W_GUN3 = 6, W_MG = 7, W_ATGM = 8, W_RIFLE = 9, W_ARTY = 10 };

// Entry numbers of the test file and their classes.
struct EntryDef {
    int entry, unitClass;
};
// The class number selects the rule under test. Entries 10 and 11 share class 13 and have first
// weapons of warhead 4 and 3, which lets the smoke test show that the gun decides and not the
// class.
const EntryDef kEntries[] = {
    {10, 13},  // medium tank, gun warhead 4
    {11, 13},  // medium tank, gun warhead 3
    {12, 68},  // rifle squad
    {13, 5},   // mortar
    {14, 10},  // off-map artillery
    {15, 59},  // main battle tank (carry capacity set per test)
    {16, 134}, // demolition charge
    {17, 160}, // reserve infantry
    {18, 19},  // SP ATGM, first weapon an ATGM
    {19, 32},  // scout vehicle without turret armour
    {20, 83},  // commandos
    {OOB_ENTRY_RAFT, 42},
    {OOB_ENTRY_BARGE, 41},
    {OOB_ENTRY_CREW, 54},
};

} // namespace

// Each test starts from a freshly written order-of-battle file for NATION. Make reserves a unit
// for one of its entries, InitUnitFromOob fills the record from the file, and the test reads the
// result in gUnit. A test that needs another file value changes img and calls Rewrite before it
// initialises the unit.
class UnitInit : public OobTest {
  protected:
    // Kept as a member so that a test can change one field and write the whole image again, with
    // every other value of SetUp still in it.
    OobImage img;

    void SetUp() override {
        OobTest::SetUp();
        // The fourth argument is the warhead: 4 here against 3 for W_GUN3, the two sides of the
        // limit for tank smoke.
        img.Weapon(W_GUN, "Gun 4", 5, 4, 30);
        img.Weapon(W_GUN3, "Gun 3", 5, 3, 25);
        img.Weapon(W_MG, "MG", 1, 2, 10);
        img.Weapon(W_ATGM, "ATGM", 13, 9, 35);
        img.Weapon(W_RIFLE, "Rifle", 1, 1, 6);
        img.Weapon(W_ARTY, "Howitzer", 5, 10, 200);
        // All entries get the same name and nation. The lines below add just the values that some
        // rule needs.
        for (const EntryDef& e : kEntries)
            img.Unit(e.entry, "Type", e.unitClass, NATION);
        // The last two numbers are the HE and AP rounds of the slot: 30 and 12 here arrive as
        // ammo[0][AMMO_HE] and ammo[0][AMMO_AP].
        img.UnitWeapon(10, 0, W_GUN, 30, 12);
        img.UnitWeapon(10, 1, W_MG, 200, 0);
        // Sabot and HEAT rounds belong to the type and not to a weapon slot. Initialisation gives
        // them to slot 0, and the first test expects no sabot in slot 1.
        img.Set(OOB_UNIT_SABOT_ROUNDS, 10, 6);
        img.Set(OOB_UNIT_HEAT_ROUNDS, 10, 4);
        img.Set(OOB_UNIT_RADIO, 10, 95);
        // Only the steel values are set. HEAT armour stays 0, which the first test needs to see it
        // replaced by the 50 written here.
        for (int j = 0; j < 7; ++j)
            PutOobByte(img.f(), OobUnitArmourAt(10, j), 50);
        img.UnitWeapon(11, 0, W_GUN3, 30, 12);
        img.UnitWeapon(12, 0, W_RIFLE, 40, 0);
        img.UnitWeapon(13, 0, W_ARTY, 60, 0);
        img.UnitWeapon(14, 0, W_ARTY, 90, 0);
        // The 5 rounds differ from the 90 of slot 0 on purpose: if slot 1 ends with 90, its own
        // value was overwritten.
        img.UnitWeapon(14, 1, W_ARTY, 5, 0);
        img.UnitWeapon(15, 0, W_GUN, 30, 12);
        img.UnitWeapon(17, 0, W_RIFLE, 40, 0);
        img.UnitWeapon(18, 0, W_ATGM, 8, 0);
        img.UnitWeapon(20, 0, W_RIFLE, 40, 0);
        img.Set(OOB_UNIT_WATER_SPEED, OOB_ENTRY_RAFT, 3);
        img.Set(OOB_UNIT_CARRY_CAPACITY, OOB_ENTRY_RAFT, 12);
        img.Set(OOB_UNIT_WATER_SPEED, OOB_ENTRY_BARGE, 2);
        img.Set(OOB_UNIT_CARRY_CAPACITY, OOB_ENTRY_BARGE, 230);
        Write(NATION, img);
    }
    // A file may already have been read for this nation, so it has to be forgotten or the next
    // initialisation could still work with the old values.
    void Rewrite() {
        ForgetOobFile();
        Write(NATION, img);
    }
    // Formation position 0 makes the unit the HQ of its formation. The default of 1 gives an
    // ordinary member, which has other smoke rules.
    int Make(int entry, int formPos = 1, int side = 0) { return MakeOobUnit(side, NATION, entry, formPos); }
};

// Follows one tank through a full initialisation. Position 0 makes it a formation HQ, and the
// second argument of 1 asks for ammunition to be loaded.
TEST_F(UnitInit, HardwareAndAmmunitionFromTheType) {
    int u = Make(10, 0);
    ASSERT_GE(InitUnitFromOob(u, 1, 1), 0);
    const UnitRec& r = gUnit[u];
    EXPECT_EQ(+r.unitClass, 13);
    EXPECT_EQ(std::string(r.name), "Type");
    EXPECT_EQ(+r.men, 4);
    EXPECT_EQ(+r.speed, 6);
    EXPECT_EQ(+r.cost, 120);
    EXPECT_EQ(+r.size, 3);
    EXPECT_EQ(+r.iconNormal, 301);
    EXPECT_EQ(+r.moveClass, MOVE_TRACKED);
    EXPECT_EQ(+r.isVehicle, 1);
    EXPECT_EQ(+r.hasCrew, 1);
    EXPECT_EQ(+r.radio, 1); // formation HQ
    EXPECT_EQ(+r.fireRange, 30);
    EXPECT_EQ(+r.target, -1);
    EXPECT_EQ(+r.ammo[0][AMMO_HE], 30);
    EXPECT_EQ(+r.ammo[0][AMMO_AP], 12);
    EXPECT_EQ(+r.ammo[0][AMMO_SABOT], 6);
    EXPECT_EQ(+r.ammo[0][AMMO_HEAT], 4);
    EXPECT_EQ(+r.ammo[1][AMMO_HE], 200);
    EXPECT_EQ(+r.ammo[1][AMMO_SABOT], 0);
    // SetUp arms only slots 0 and 1 of this type, yet slot 3 is expected to be active too: the
    // flag does not depend on a weapon being there.
    EXPECT_EQ(+r.weaponActive[3], 1);
    EXPECT_EQ(+r.armour[LOC_TOP][AMMO_HEAT], 50); // HEAT armour 0 takes the steel value
}

TEST_F(UnitInit, TankSmokeDependsOnTheGunWarhead) {
    int big = Make(10), small = Make(11);
    gScenario.mission[0] = MISSION_ASSAULT;
    gScenario.mission[1] = MISSION_DEFEND; // bonus 6
    // The expected amount is found by making the same draws from the same seed, then seeding again
    // before the call. It holds only while initialisation makes exactly these two draws first, so
    // an added or moved draw breaks the test. With two rolls of 1 to 3 the result lies between 8
    // and 12.
    SeedRandom(99);
    int a = RollDie(3);
    int b = RollDie(3);
    SeedRandom(99);
    InitUnitFromOob(big, 1, 0);
    EXPECT_EQ(+gUnit[big].smokeAmmo, a + b + 6);
    // Same class and same missions, but a warhead of 3 is below the limit, so no smoke at all.
    InitUnitFromOob(small, 1, 0);
    EXPECT_EQ(+gUnit[small].smokeAmmo, 0);
}

TEST_F(UnitInit, InfantrySmokeForHqAndSquads) {
    gScenario.mission[0] = MISSION_DEFEND;
    // Checks the range over 39 seeds rather than one exact draw. The HQ must get 4 to 6 and the
    // squad 3 to 4. Both units are removed at the end of each pass so that their slots become free
    // again.
    for (int seed = 1; seed < 40; ++seed) {
        int hq = Make(12, 0), squad = Make(12, 1);
        SeedRandom(static_cast<uint32_t>(seed));
        InitUnitFromOob(hq, 1, 0);
        InitUnitFromOob(squad, 1, 0);
        EXPECT_GE(+gUnit[hq].smokeAmmo, 4);
        EXPECT_LE(+gUnit[hq].smokeAmmo, 6);
        EXPECT_GE(+gUnit[squad].smokeAmmo, 3);
        EXPECT_LE(+gUnit[squad].smokeAmmo, 4);
        RemoveUnit(hq);
        RemoveUnit(squad);
    }
    // commandos add r3 + 1: the draws in order
    int c = Make(20, 1);
    SeedRandom(5);
    // The first line is the squad amount, a roll of 1 or 2 plus 2. The second adds 1 to 3 for
    // commandos, so the total lies between 4 and 7.
    int n = RollDie(2) + 1 + 1;
    n += RandomBelow(3) + 1;
    SeedRandom(5);
    InitUnitFromOob(c, 1, 0);
    EXPECT_EQ(+gUnit[c].smokeAmmo, n);
}

TEST_F(UnitInit, ArtilleryAndOffMapRules) {
    int mortar = Make(13), offmap = Make(14);
    gScenario.mission[0] = MISSION_DELAY; // bonus 3
    // Three draws in a fixed order: two rolls of 1 to 3 and one value of 0 to 2. With 3 for the
    // mission and another fixed 3 the mortar gets 8 to 14.
    SeedRandom(3);
    int a = RollDie(3);
    int b = RollDie(3);
    int r = RandomBelow(3);
    SeedRandom(3);
    InitUnitFromOob(mortar, 1, 1);
    EXPECT_EQ(+gUnit[mortar].smokeAmmo, a + b + r + 3 + 3);
    EXPECT_EQ(+gUnit[mortar].canIndirect, 1);
    EXPECT_EQ(+gUnit[mortar].isVehicle, 0);
    // A mortar has a crew without being a vehicle, so hasCrew cannot be derived from isVehicle.
    EXPECT_EQ(+gUnit[mortar].hasCrew, 1);
    InitUnitFromOob(offmap, 1, 1);
    EXPECT_EQ(+gUnit[offmap].isOffMapKind, 1);
    EXPECT_EQ(+gUnit[offmap].offMapNow, 1);
    EXPECT_EQ(+gUnit[offmap].ammo[1][AMMO_HE], 90); // every slot takes slot 0's HE
    EXPECT_EQ(+gUnit[offmap].ammo[3][AMMO_HE], 90);
}

TEST_F(UnitInit, SpecialEntriesRaftBargeAndCrew) {
    struct Case {
        int entry, isApc, isVehicle, moveClass, hasCrew, smoke;
    };
    // Raft and barge count as vehicles and as carriers, but each has its own movement class. The
    // crew entry is the opposite: on foot, no crew of its own, and one smoke round.
    const Case cases[] = {
        {OOB_ENTRY_RAFT, 1, 1, MOVE_BOAT, 1, 0},
        {OOB_ENTRY_BARGE, 1, 1, MOVE_BARGE, 1, 0},
        {OOB_ENTRY_CREW, 0, 0, MOVE_FOOT, 0, 1},
    };
    for (const Case& c : cases) {
        int u = Make(c.entry);
        ASSERT_GE(InitUnitFromOob(u, 1, 1), 0) << c.entry;
        EXPECT_EQ(+gUnit[u].isApc, c.isApc) << c.entry;
        EXPECT_EQ(+gUnit[u].isVehicle, c.isVehicle) << c.entry;
        EXPECT_EQ(+gUnit[u].moveClass, c.moveClass) << c.entry;
        EXPECT_EQ(+gUnit[u].hasCrew, c.hasCrew) << c.entry;
        EXPECT_EQ(+gUnit[u].smokeAmmo, c.smoke) << c.entry;
    }
    int raft = Make(OOB_ENTRY_RAFT);
    // With the ammunition argument at 0 the water speed and capacity must still come from the
    // file.
    InitUnitFromOob(raft, 0, 1);
    EXPECT_EQ(+gUnit[raft].waterSpeed, 3);
    EXPECT_EQ(+gUnit[raft].carryCapacity, 12);
}

TEST_F(UnitInit, ApcFlagOfClass59DependsOnCapacity) {
    // Class 59 is a carrier only with a capacity of 1 to 4. The pairs test both ends: 4 and 1 set
    // the flag, 5 and 0 do not.
    const int capacities[][2] = {{5, 0}, {4, 1}, {1, 1}, {0, 0}};
    for (const auto& c : capacities) {
        img.Set(OOB_UNIT_CARRY_CAPACITY, 15, c[0]);
        Rewrite();
        int u = Make(15);
        InitUnitFromOob(u, 0, 1);
        EXPECT_EQ(+gUnit[u].isApc, c[1]) << c[0];
    }
    int scout = Make(19);
    InitUnitFromOob(scout, 0, 1);
    EXPECT_EQ(+gUnit[scout].isApc, 0); // class 32 without front-turret steel
    // Index 3 is the front turret. The same unit is initialised again after the change, so the
    // flag must be worked out anew and not kept from the first call.
    PutOobByte(img.f(), OobUnitArmourAt(19, 3), 10);
    Rewrite();
    InitUnitFromOob(scout, 0, 1);
    EXPECT_EQ(+gUnit[scout].isApc, 1);
}

TEST_F(UnitInit, SmokeOverridesRunOnEveryCall) {
    int reserve = Make(17), tank = Make(10), atgm = Make(18);
    InitUnitFromOob(reserve, 1, 1);
    InitUnitFromOob(tank, 1, 1);
    InitUnitFromOob(atgm, 1, 1);
    EXPECT_EQ(+gUnit[atgm].smokeAmmo, 0); // first weapon is a guided missile
    // The tank's smoke came from random draws, so the value is saved here and compared after the
    // reload.
    uint8_t tankSmoke = gUnit[tank].smokeAmmo;
    // 77 is outside the 1 to 2 that the new roll can give, so a value left untouched would be
    // noticed.
    gUnit[reserve].smokeAmmo = 77;
    SeedRandom(8);
    int expected = RollDie(2);
    SeedRandom(8);
    InitUnitFromOob(reserve, 0, 0);                 // a reload keeps the ammunition ...
    EXPECT_EQ(+gUnit[reserve].smokeAmmo, expected); // ... but re-rolls these classes
    InitUnitFromOob(tank, 0, 0);
    EXPECT_EQ(+gUnit[tank].smokeAmmo, tankSmoke);
}

TEST_F(UnitInit, RaftForFootUnitsOfAnAttackerOnARiverMap) {
    gWideRiver = 1;
    gScenario.mission[0] = MISSION_ADVANCE;
    gScenario.mission[1] = MISSION_DEFEND;
    // Attacker and defender use the same rifle entry and differ only in side, so the boat depends
    // on the side's mission. The tank is on the attacking side but does not go on foot.
    int attacker = Make(12, 1, 0), defender = Make(12, 1, 1), tank = Make(10, 1, 0);
    for (int u : {attacker, defender, tank})
        InitUnitFromOob(u, 0, 0); // class flags only
    EXPECT_EQ(+gUnit[attacker].boat, 1);
    EXPECT_EQ(+gUnit[defender].boat, 0);
    EXPECT_EQ(+gUnit[tank].boat, 0);
}

TEST_F(UnitInit, DemolitionChargeCannotMoveOrSee) {
    // A vision of 5 in the file proves that the 0 expected below is forced by the class rule and
    // not just read.
    img.Set(OOB_UNIT_VISION, 16, 5);
    Rewrite();
    int u = Make(16);
    InitUnitFromOob(u, 1, 1);
    EXPECT_EQ(+gUnit[u].speed, 0);
    EXPECT_EQ(+gUnit[u].waterSpeed, 0);
    EXPECT_EQ(+gUnit[u].vision, 0);
}

TEST_F(UnitInit, MovementClassOverride) {
    // The file stores the movement class plus one: 2 gives 1 and 9 gives 8. A stored 8 is an
    // exception and also gives 8. Both 0 and the out-of-range 200 leave the tracked movement of
    // class 13.
    const int cases[][2] = {{0, MOVE_TRACKED}, {8, 8}, {2, 1}, {9, 8}, {200, MOVE_TRACKED}};
    for (const auto& c : cases) {
        img.Set(OOB_UNIT_MOVE_CLASS, 10, c[0]);
        Rewrite();
        int u = Make(10);
        InitUnitFromOob(u, 0, 0);
        EXPECT_EQ(+gUnit[u].moveClass, c[1]) << c[0];
    }
}

TEST_F(UnitInit, EditedScenarioUnitKeepsItsEmptiedSlotAndCost) {
    // The case needs both marks, the scenario flag here and the edited flag on the unit.
    gScenario.isScenario = 1;
    int u = Make(10);
    InitUnitFromOob(u, 1, 1);
    gUnit[u].edited = 1;
    gUnit[u].weapon[1] = -1; // emptied in the editor
    gUnit[u].ammo[1][AMMO_HE] = 0;
    gUnit[u].cost = 333;
    gUnit[u].iconDesert = 0;
    // The file still has the MG with 200 rounds in slot 1 and another cost, so a plain reload
    // would undo the edits. Slot 0 was not emptied and must name a weapon again after the rebuild.
    RebuildUnitTables(1);
    EXPECT_EQ(+gUnit[u].weapon[1], -1);
    EXPECT_TRUE(IsWeaponSlot(gUnit[u].weapon[0]));
    EXPECT_EQ(+gUnit[u].ammo[1][AMMO_HE], 0);
    EXPECT_EQ(+gUnit[u].cost, 333);
    EXPECT_EQ(+gUnit[u].iconDesert, 301); // filled from the normal icon
}

TEST_F(UnitInit, NoTypeLeavesTheUnitAloneButKeepsNoStaleSlots) {
    int u = Make(10);
    InitUnitFromOob(u, 1, 1);
    ASSERT_TRUE(IsWeaponSlot(gUnit[u].weapon[0]));
    // The type can no longer be found, so initialisation returns -1. It must still clear the type
    // and weapon slots, as these index tables that may since hold something else, while values
    // such as men stay.
    gUnit[u].oobNation = 55; // no file for that nation
    gUnit[u].men = 7;
    gUnit[u].weapon[3] = 17;
    gUnit[u].moveClass = MOVE_AIR;
    EXPECT_EQ(InitUnitFromOob(u, 1, 1), -1);
    EXPECT_EQ(+gUnit[u].unitType, -1);
    EXPECT_EQ(+gUnit[u].men, 7);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+gUnit[u].weapon[i], -1) << "slot " << i << " would name a weapon of the old tables";
    // MOVE_AIR was set above to make the fallback visible: without a type the movement class comes
    // from the class table.
    EXPECT_EQ(+gUnit[u].moveClass, gClassMobility[13]);
    // The same after a load: the tables are rebuilt and the unit keeps nothing of the file's.
    gUnit[u].weapon[0] = 3;
    gUnit[u].unitType = 4;
    RebuildUnitTables(0);
    EXPECT_EQ(+gUnit[u].weapon[0], -1);
    EXPECT_EQ(+gUnit[u].unitType, -1);
    // Slot 1000 lies outside the unit table and is refused.
    EXPECT_EQ(InitUnitFromOob(1000, 1, 1), -1);
}
