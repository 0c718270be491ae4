// Hit location: the part and face a round strikes, its angle, the test against the weakest plate
// and the cover test.
#include "firefixture.h"
#include "data/random.h"
#include "rules/fire/hitlocation.h"

namespace {

// The firer stands four hexes due east on the target's own row, so its bearing is 0 and a hull or
// turret angle is also the angle between that front and the firer.
class HitLocation : public FireRulesTest {
  protected:
    void SetUp() override {
        FireRulesTest::SetUp();
        target = MakeUnit({.x = 10, .y = 10});
        firer = MakeUnit({.side = 1, .x = 14, .y = 10}); // due east: bearing 0 from the target
    }
    // Returns the face and hands the part back through the pointer. The dice are the facing draw,
    // the part draw and, for a fighter-bomber, the draw for the top; ExpectDiceUsed fails the test
    // if one is left over.
    int Roll(std::initializer_list<int32_t> dice, int* part, int indirect = 0) {
        Dice(dice);
        int face = RollHitLocation(target, firer, part, indirect);
        ExpectDiceUsed();
        return face;
    }
    int target = -1, firer = -1;
};

// At hull angle 45 the front is 45 degrees off, so a draw of 45 strikes it and 44 passes on to the
// other side. At 330 the front is 30 degrees off, so 29 falls short and the near side, at 330 + 90
// = 60, is struck.
TEST_F(HitLocation, TheFaceStruckByTheAngleToTheFirer) {
    const struct {
        int hullAngle, a, face;
    } cases[] = {
        {0, 1, HIT_FACE_FRONT},        {180, 1, HIT_FACE_REAR},  {270, 1, HIT_FACE_SIDE},
        {90, 1, HIT_FACE_OTHER_SIDE},  {45, 45, HIT_FACE_FRONT}, // the front when a reaches the angle
        {45, 44, HIT_FACE_OTHER_SIDE}, {330, 29, HIT_FACE_SIDE}, // else the next face that looks near
    };
    for (const auto& c : cases) {
        gUnit[target].hullAngle = static_cast<int16_t>(c.hullAngle);
        int part = -1;
        EXPECT_EQ(Roll({c.a, 0}, &part), c.face) << "hull angle " << c.hullAngle << " a " << c.a;
        EXPECT_EQ(part, HIT_PART_HULL);
    }
}

// On level ground the hull takes draws up to 69 and the turret those from 70. From above, the hull
// ends at 59, the turret starts at 60 and 90 reaches the top. The turret uses its own angle, so at
// 180 it shows its rear while the hull shows its front.
TEST_F(HitLocation, ThePartByTheSecondDraw) {
    gUnit[target].hullAngle = 0;
    gUnit[target].turretAngle = 180;
    int part = -1;
    EXPECT_EQ(Roll({1, 69}, &part), HIT_FACE_FRONT);
    EXPECT_EQ(part, HIT_PART_HULL);
    EXPECT_EQ(Roll({1, 70}, &part), HIT_FACE_REAR); // the turret, turned away
    EXPECT_EQ(part, HIT_PART_TURRET);
    SetHex(14, 10, 0, 10); // the firer looks down from above
    EXPECT_EQ(Roll({1, 90}, &part), HIT_FACE_TOP);
    EXPECT_EQ(part, HIT_PART_TOP);
    EXPECT_EQ(Roll({1, 59}, &part), HIT_FACE_FRONT);
    EXPECT_EQ(part, HIT_PART_HULL);
    EXPECT_EQ(Roll({1, 60}, &part), HIT_FACE_REAR);
    EXPECT_EQ(part, HIT_PART_TURRET);
}

// The draw of 40 is a hull hit until both the indirect argument and the firer's canIndirect are
// set, and then it strikes the turret. For a dug-in target even a 10, normally the hull, goes to
// the turret.
TEST_F(HitLocation, IndirectFireAndCoverShiftThePart) {
    int part = -1;
    Roll({1, 40}, &part, 1);
    EXPECT_EQ(part, HIT_PART_HULL); // the firer cannot fire indirectly
    gUnit[firer].canIndirect = 1;
    Roll({1, 40}, &part, 1);
    EXPECT_EQ(part, HIT_PART_TURRET);
    Roll({1, 70}, &part, 1);
    EXPECT_EQ(part, HIT_PART_TOP);
    gUnit[target].dugIn = 1;
    Roll({1, 10}, &part, 0);
    EXPECT_EQ(part, HIT_PART_TURRET); // the hull is hidden
}

// The third draw changes only the face: 66 still gives the top and 67 keeps the face already
// found. The angle on the top is 30 for this class, against 70 for the default firer in the next
// test.
TEST_F(HitLocation, FighterBombersHitTheTopTwoTimesInThree) {
    gUnit[firer].unitClass = 44;
    int part = -1;
    EXPECT_EQ(Roll({1, 0, 66}, &part), HIT_FACE_TOP);
    EXPECT_EQ(part, HIT_PART_HULL); // the part is left as rolled
    EXPECT_EQ(Roll({1, 0, 67}, &part), HIT_FACE_FRONT);
    EXPECT_EQ(ComputeHitAngle(target, firer, HIT_FACE_TOP, HIT_PART_TOP), 30);
}

// With the hull at 30 the front is 30 degrees off the firer and the other side, facing 30 - 90 =
// -60, is 60 off. A turret at 180 turns its rear straight at the firer, so that angle is 0. A bad
// target index also gives 0.
TEST_F(HitLocation, AngleOfTheStruckFace) {
    EXPECT_EQ(ComputeHitAngle(target, firer, HIT_FACE_TOP, HIT_PART_TOP), 70);
    gUnit[target].hullAngle = 30;
    gUnit[target].turretAngle = 180;
    EXPECT_EQ(ComputeHitAngle(target, firer, HIT_FACE_FRONT, HIT_PART_HULL), 30);
    EXPECT_EQ(ComputeHitAngle(target, firer, HIT_FACE_OTHER_SIDE, HIT_PART_HULL), 60);
    EXPECT_EQ(ComputeHitAngle(target, firer, HIT_FACE_REAR, HIT_PART_TURRET), 0);
    EXPECT_EQ(ComputeHitAngle(-1, firer, 0, 0), 0);
}

TEST_F(HitLocation, WeakestArmourAgainstARaisedPenetration) {
    const int gun = MakeWeapon({.weaponClass = 2, .warhead = 2, .pen = {0, 20, 0, 0}, .maxRange = 20});
    // Every plate starts far too thick for this gun, so only the side turret and the top, set
    // below, can decide the result.
    for (int row = 0; row < 9; ++row)
        gUnit[target].armour[row][AMMO_AP] = 50;
    gUnit[target].armour[LOC_SIDE_TURRET][AMMO_AP] = 22;
    gUnit[target].armour[LOC_TOP][AMMO_AP] = 5;
    auto penetrates = [&]() {
        Dice({0}); // 20 at one hex, times 1.15 truncated: 22
        bool p = PenetratesWeakestArmour(gun, 1, AMMO_AP, firer, target);
        ExpectDiceUsed();
        return p;
    };
    // Equal values penetrate: 22 goes through 22 but not through 23.
    EXPECT_TRUE(penetrates());
    gUnit[target].armour[LOC_SIDE_TURRET][AMMO_AP] = 23;
    EXPECT_FALSE(penetrates()); // the thin top only counts for a firer high above
    // Raising the firer's hex brings the top plate of 5 into the comparison, and 22 beats it.
    SetHex(14, 10, 0, 10);
    EXPECT_TRUE(penetrates());
    EXPECT_FALSE(PenetratesWeakestArmour(0, 1, AMMO_AP, firer, target));
    EXPECT_FALSE(PenetratesWeakestArmour(gun, 1, 4, firer, target));
    EXPECT_FALSE(PenetratesWeakestArmour(gun, 1, AMMO_AP, firer, 1000));
}

TEST_F(HitLocation, CoverAgainstAnObserver) {
    const struct {
        uint32_t flags;
        int height, dugIn, moved, air;
        bool cover;
    } cases[] = {
        {0, 0, 0, 0, 0, false},
        {0, 0, 1, 3, 0, true}, // dug in, even after moving
        {HEX_BUILDING, 0, 0, 0, 0, true},
        {HEX_ROUGH, 0, 0, 0, 0, true},
        {HEX_TREES, 0, 0, 0, 0, false},
        {HEX_BUILDING, 0, 0, 1, 0, false}, // moving units are in the open
        {HEX_BUILDING, 0, 0, 0, 1, false},
        {0, 2, 0, 0, 0, true}, // above the observer
        {0, 1, 0, 0, 0, false},
    };
    // Each case sets the hex and all three unit fields, so none depends on the one before. The two
    // height cases show that one level above the observer is not enough and two are.
    for (const auto& c : cases) {
        SetHex(10, 10, c.flags, c.height);
        gUnit[target].dugIn = static_cast<uint8_t>(c.dugIn);
        gUnit[target].hexesMoved = static_cast<uint8_t>(c.moved);
        gUnit[target].isAir = static_cast<uint8_t>(c.air);
        EXPECT_EQ(IsInCover(target, firer), c.cover) << "flags " << c.flags << " height " << c.height;
    }
    // With -1 for the observer, terrain still gives cover but height alone does not. The field
    // dugIn is not reset here: the last case of the table must leave it at 0, or the check on open
    // ground would find cover.
    SetHex(10, 10, HEX_BUILDING, 5);
    gUnit[target].isAir = 0;
    gUnit[target].hexesMoved = 0;
    EXPECT_TRUE(IsInCover(target, -1));
    SetHex(10, 10, 0, 5);
    EXPECT_FALSE(IsInCover(target, -1));
    EXPECT_FALSE(IsInCover(-1, firer));
}

} // namespace
