// Reading order-of-battle files and filling the unit-type and weapon tables.
#include <cstring>
#include "data/units.h"
#include "data/unitcreation.h"
#include "oobfixture.h"

// Writes small order-of-battle files, loads them through the real loader and checks what reaches
// the global tables. LoadOobFile fills one shared buffer, LoadOobUnit and LoadOobWeapon turn
// entries of it into records of gOobUnit and gWeapon, and a unit then refers to those records by
// index. Because the buffer holds one nation at a time, several tests also check which file is in
// it afterwards.
class Oob : public OobTest {};

TEST_F(Oob, OnlyAFileOfExactlyTheStoredSizeIsRead) {
    OobImage a, b;
    a.Unit(5, "Alpha", 13, 12);
    // Both files use entry 5 but different names, so the bytes in the buffer tell which file was
    // loaded last.
    b.Unit(5, "Bravo", 13, 11);
    Write(12, a);
    ASSERT_NE(LoadOobFile(12), nullptr);
    EXPECT_EQ(gOobFileNum, 12);
    EXPECT_STREQ(LastOobLoadError(), "");
    // One byte too few or too many is enough to refuse the file, and the refusal comes before the
    // buffer changes: nation 12 stays loaded through all the failures below.
    Write(11, b, OOB_FILE_SIZE - 1); // short
    EXPECT_EQ(LoadOobFile(11), nullptr);
    EXPECT_STREQ(LastOobLoadError(), "game data\\oobs\\obat011.obf is damaged: it is not 175080 bytes long");
    Write(11, b, OOB_FILE_SIZE + 1); // long
    EXPECT_EQ(LoadOobFile(11), nullptr);
    EXPECT_EQ(LoadOobFile(13), nullptr); // missing
    EXPECT_STREQ(LastOobLoadError(), "game data\\oobs\\obat013.obf is missing or cannot be read");
    EXPECT_EQ(LoadOobFile(-1), nullptr);
    EXPECT_EQ(LoadOobFile(100), nullptr);
    EXPECT_EQ(gOobFileNum, 12); // the loaded file is untouched
    EXPECT_EQ(std::memcmp(gOobFile + OobUnitNameAt(5), "Alpha", 5), 0);
    // A unit of the nation whose file failed gets no type, not the other nation's.
    EXPECT_EQ(LoadOobUnit(-1, 11, 5), -1);
    // With the right size the same call succeeds, which shows that the earlier failure does not
    // stick to the nation.
    Write(11, b);
    EXPECT_GE(LoadOobUnit(-1, 11, 5), 0);
    EXPECT_EQ(gOobFileNum, 11);
}

TEST_F(Oob, UnitTypeRecordTakesEveryColumn) {
    OobImage img;
    img.Unit(7, "Panzer Long Name", 13, 12);
    img.Set(OOB_UNIT_RADIO, 7, 52);
    img.Set(OOB_UNIT_VISION, 7, 9);
    img.Set(OOB_UNIT_CARRY_COST, 7, 11);
    img.Set(OOB_UNIT_MOVE_CLASS, 7, 4);
    img.Set(OOB_UNIT_SMOKE_DISCHARGERS, 7, 2);
    img.Set(OOB_UNIT_END_MONTH, 7, 12);
    PutOobByte(img.f(), OobUnitArmourAt(7, 13), 77);
    PutOobByte(img.f(), OobUnitSlopeAt(7, 5), 45);
    // A negative word shows that the icon column is read as signed 16 bits; read unsigned, -300
    // would come back as 65236.
    PutOobWord(img.f(), OobUnitWordAt(OOB_UNIT_ICON_DESERT, 7), -300);
    Write(12, img);
    int t = LoadOobUnit(-1, 12, 7);
    ASSERT_GE(t, 0);
    // The unary plus below hands EXPECT_EQ a plain integer copy. It takes its arguments by
    // reference, which a misaligned field of a packed record cannot be bound to, and a byte field
    // would otherwise print as a character.
    const OobUnitRec& r = gOobUnit[t];
    // The key is nation * 1000 + entry, here 12 * 1000 + 7.
    EXPECT_EQ(+r.key, 12007);
    // The name in the file has 16 characters and the record keeps 15, so the last "e" is cut off.
    EXPECT_EQ(std::string(r.name, 15), "Panzer Long Nam");
    EXPECT_EQ(+r.unitClass, 13);
    EXPECT_EQ(+r.icon, 301);
    EXPECT_EQ(+r.cost, 120);
    EXPECT_EQ(+r.radioChance, 52);
    EXPECT_EQ(+r.vision, 9);
    EXPECT_EQ(+r.carryCost, 11);
    EXPECT_EQ(+r.moveClass, 4);
    EXPECT_EQ(+r.smokeDischargers, 2);
    EXPECT_EQ(+r.endMonth, 12);
    EXPECT_EQ(+r.armour[13], 77);
    EXPECT_EQ(+r.slope[5], 45);
    EXPECT_EQ(+r.iconDesert, -300);
    EXPECT_EQ(+r.spareB, 12);
    EXPECT_EQ(+r.inUse, 1);
}

TEST_F(Oob, TypesAreSharedByKey) {
    OobImage img;
    img.Unit(7, "Rifles", 68, 12);
    img.Set(OOB_UNIT_SMOKE_DISCHARGERS, 7, 3);
    Write(12, img);
    Write(44, img);
    int a = MakeOobUnit(0, 12, 7), b = MakeOobUnit(0, 12, 7), c = MakeOobUnit(1, 44, 7);
    // With a unit given, nation and entry come from its oobNation and oobEntry, and the two zeros
    // are not used. With -1 as the unit they come from the arguments.
    int ta = LoadOobUnit(a, 0, 0);
    EXPECT_EQ(LoadOobUnit(b, 0, 0), ta);
    int tc = LoadOobUnit(c, 0, 0);
    // Entry 7 of nation 44 has the same contents but the key 44007 instead of 12007, so it gets a
    // type of its own.
    EXPECT_NE(tc, ta);
    EXPECT_EQ(+gUnit[c].unitType, tc);
    EXPECT_EQ(+gOobUnit[tc].key, 44007);
    EXPECT_EQ(+gOobUnit[ta].smokeDischargers, 0); // infantry carries no dischargers
    gUnit[a].oobEntry = 1000;                     // bad entry from a file
    EXPECT_EQ(LoadOobUnit(a, 0, 0), -1);
    // A failed load also clears the type the unit had from the successful call above, so no old
    // index stays behind.
    EXPECT_EQ(+gUnit[a].unitType, -1);
}

TEST_F(Oob, FullTablesRefuse) {
    OobImage img;
    img.Weapon(3, "Gun", 5, 4, 20);
    Write(12, img);
    // The filler keys start at 99000 and cannot equal 12003, so the load finds neither a free slot
    // nor a record to share.
    for (int t = 0; t < MAX_OOB_UNITS; ++t) {
        gOobUnit[t].inUse = 1;
        gOobUnit[t].key = 99000 + t;
    }
    EXPECT_EQ(LoadOobUnit(-1, 12, 3), -1);
    for (int w = 0; w < MAX_WEAPONS; ++w) {
        gWeapon[w].inUse = 1;
        gWeapon[w].key = 99000 + w;
    }
    EXPECT_EQ(LoadOobWeapon(12, 3), -1);
    FreeWeaponSlot(0);
    EXPECT_EQ(LoadOobWeapon(12, 3), -1); // slot 0 is never used
    FreeWeaponSlot(42);
    EXPECT_EQ(LoadOobWeapon(12, 3), 42);
}

TEST_F(Oob, WeaponsNeverGoIntoSlotZero) {
    OobImage img;
    img.Weapon(3, "Cannon", 5, 8, 40);
    // Penetration 0 is HE and 1 is AP in the per-weapon table; SABOT and HEAT have columns of
    // their own, indexed by weapon number alone.
    PutOobByte(img.f(), OobWeaponPenAt(3, 0), 11);
    PutOobByte(img.f(), OobWeaponPenAt(3, 1), 22);
    PutOobByte(img.f(), OobWeaponKillAt(3, 1), 33);
    PutOobByte(img.f(), OOB_WPN_SABOT_PEN + 3, 44);
    PutOobByte(img.f(), OOB_WPN_HEAT_PEN + 3, 55);
    Write(12, img);
    int w = LoadOobWeapon(12, 3);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(+gWeapon[0].inUse, 0);
    const WeaponRec& r = gWeapon[w];
    EXPECT_EQ(+r.key, 12003);
    EXPECT_EQ(+r.pen[AMMO_HE], 11);
    EXPECT_EQ(+r.pen[AMMO_AP], 22);
    EXPECT_EQ(+r.pen[AMMO_SABOT], 44);
    EXPECT_EQ(+r.pen[AMMO_HEAT], 55);
    EXPECT_EQ(+r.kill[AMMO_SABOT], 33); // SABOT takes the AP kill
    EXPECT_EQ(+r.kill[AMMO_HEAT], 8);   // HEAT takes the warhead
    EXPECT_EQ(+r.maxRange, 40);
    EXPECT_EQ(LoadOobWeapon(12, 3), w); // in use: unchanged
    EXPECT_EQ(LoadOobWeapon(12, 0), -1);
    EXPECT_EQ(LoadOobWeapon(12, 250), -1);
    // Valid slots run from 1 to 499. Slot 0 is refused although it lies inside the table, which
    // matches the loader starting at slot 1.
    EXPECT_FALSE(IsWeaponSlot(0));
    EXPECT_FALSE(IsWeaponSlot(500));
    EXPECT_TRUE(IsWeaponSlot(499));
}

TEST_F(Oob, BindingOwnAndBorrowedWeapons) {
    OobImage own, other;
    own.Unit(9, "Tank", 13, 12);
    own.Weapon(5, "Main gun", 5, 6, 30);
    own.Weapon(6, "MG", 1, 2, 10);
    own.UnitWeapon(9, 0, 5, 10, 20);
    own.UnitWeapon(9, 1, 6, 50, 0);
    own.UnitWeapon(9, 2, 0, 0, 0);   // empty slot
    own.UnitWeapon(9, 3, 252, 0, 0); // outside the weapon table: empty
    other.Weapon(17, "Borrowed ATGM", 13, 9, 25);
    Write(12, own);
    Write(44, other);
    int u = MakeOobUnit(0, 12, 9);
    // The file gives slot 1 the unit's own weapon 6, but the unit already names entry 17 of nation
    // 44. The borrowed weapon wins, so the key is 44017 and not 12006.
    gUnit[u].weaponOob[1] = 44;
    gUnit[u].weaponOobIndex[1] = 17;
    ASSERT_GE(LoadOobUnit(u, 0, 0), 0);
    EXPECT_EQ(+gUnit[u].weapon[2], -1);
    EXPECT_EQ(+gUnit[u].weapon[3], -1);
    ASSERT_TRUE(IsWeaponSlot(gUnit[u].weapon[0]));
    ASSERT_TRUE(IsWeaponSlot(gUnit[u].weapon[1]));
    EXPECT_EQ(+gWeapon[gUnit[u].weapon[0]].key, 12005);
    EXPECT_EQ(+gWeapon[gUnit[u].weapon[1]].key, 44017);
    // Slot 0 borrowed nothing, so binding writes the unit's own nation and the entry from the file
    // back into it.
    EXPECT_EQ(+gUnit[u].weaponOob[0], 12);
    EXPECT_EQ(+gUnit[u].weaponOobIndex[0], 5);
    EXPECT_EQ(gOobFileNum, 12); // the unit's own file is back in the buffer
}

TEST_F(Oob, ArmourCopyWithHeatFallback) {
    OobImage img;
    img.Unit(4, "Tank", 13, 12);
    const int steel[7] = {80, 40, 20, 100, 50, 30, 10};
    for (int j = 0; j < 7; ++j)
        PutOobByte(img.f(), OobUnitArmourAt(4, j), static_cast<uint8_t>(steel[j]));
    // The seven HEAT values follow the seven steel values, so face 3 is at 7 + 3 = 10. The other
    // HEAT values stay 0, and zero makes the copy fall back to the steel value.
    PutOobByte(img.f(), OobUnitArmourAt(4, 7 + 3), 160); // front turret against HEAT
    PutOobByte(img.f(), OobUnitEraAt(4, 1), 12);
    Write(12, img);
    int u = MakeOobUnit(0, 12, 4);
    ASSERT_GE(LoadOobUnit(u, 0, 0), 0);
    CopyArmourFromOob(u);
    // Maps the nine armour locations of a unit to the seven faces of the file; faces 1 and 4 serve
    // two locations each. For example c = 5 reads face 4, which is 50.
    const int face[9] = {0, 1, 1, 2, 3, 4, 4, 5, 6};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(+gUnit[u].armour[c][AMMO_AP], steel[face[c]]) << c;
        EXPECT_EQ(+gUnit[u].armour[c][AMMO_SABOT], steel[face[c]]) << c;
        EXPECT_EQ(+gUnit[u].armour[c][AMMO_HEAT], c == LOC_FRONT_TURRET ? 160 : steel[face[c]]) << c;
    }
    EXPECT_EQ(+gUnit[u].era[LOC_SIDE_HULL], 12);
    EXPECT_EQ(+gUnit[u].era[LOC_SIDE_HULL2], 12);
    EXPECT_EQ(+gUnit[u].era[LOC_FRONT_HULL], 0);
}

TEST_F(Oob, RebuildAfterALoad) {
    OobImage img;
    img.Unit(9, "Tank", 13, 12);
    img.Weapon(5, "Main gun", 5, 6, 30);
    img.UnitWeapon(9, 0, 5, 10, 20);
    Write(12, img);
    int u = MakeOobUnit(0, 12, 9);
    // 333 and 250 are in use but belong to no loaded entry. The rebuild frees them and assigns
    // from the lowest usable slots, type 0 and weapon 1.
    gUnit[u].weapon[0] = 333; // stale indices from the file
    gUnit[u].unitType = 250;
    gWeapon[333].inUse = 1;
    gOobUnit[250].inUse = 1;
    // The file would supply 10 HE rounds, so a 3 that survives shows the count was left alone.
    gUnit[u].ammo[0][AMMO_HE] = 3; // kept: no ammunition refill after a load
    RebuildUnitTables(1);
    EXPECT_EQ(+gUnit[u].unitType, 0);
    EXPECT_EQ(+gUnit[u].weapon[0], 1);
    EXPECT_EQ(+gWeapon[333].inUse, 0);
    EXPECT_EQ(+gOobUnit[250].inUse, 0);
    EXPECT_EQ(+gUnit[u].ammo[0][AMMO_HE], 3);
    EXPECT_EQ(gUnitCount, 1);
}

TEST_F(Oob, UnitValueIsAtLeastOne) {
    int u = MakeTestUnit(0);
    gUnit[u].cost = 0;
    EXPECT_EQ(ComputeUnitValue(u, 1), 1);
    gUnit[u].cost = 50;
    gUnit[u].morale = 60;
    gUnit[u].experience = 70;
    // The expected value comes from the same scaling function, so this test covers the lower limit
    // and the factor of 5, not the scaling formula.
    int32_t scaled = ScaleCostByRatings(60, 70, 50);
    ASSERT_GE(scaled, 1);
    EXPECT_EQ(ComputeUnitValue(u, 1), scaled < 1 ? 1 : scaled);
    gSpecialBattle = 4;
    EXPECT_EQ(ComputeUnitValue(u, 1), scaled * 5 < 1 ? 1 : scaled * 5);
    // The factor needs the second argument to be 1: with 0 the value stays unscaled by it, even
    // while gSpecialBattle is 4.
    EXPECT_EQ(ComputeUnitValue(u, 0), scaled < 1 ? 1 : scaled);
}
