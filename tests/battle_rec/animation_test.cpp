// Sprite animations over the map pane on the scripted (virtual) clock: a shot's flight along the
// line at the set speed and tick period, the impact bursts, the slot limits, and nothing at all
// with animation off.
#include "recfixture.h"

#include "platform/clock.h"

namespace {

using namespace rec_test;

class AnimationTest : public RecTest {
  protected:
    void SetUp() override {
        RecTest::SetUp();
        // A plain background in colour 3 lies outside the sprite colours, which start at 60 and
        // 100, so a colour search cannot mistake it for a sprite.
        FillPane(gPane[PANE_MAP], 3);
    }
    // Leftmost column of the colour in the map pane, -1 when it is not there.
    int LeftmostOf(int colour) {
        const PaneRec* p = gPane[PANE_MAP];
        for (int x = 0; x <= p->x2 - p->x1; ++x)
            for (int y = 0; y <= p->y2 - p->y1; ++y)
                if (ReadPixel(p, x, y) == colour) return x;
        return -1;
    }
    std::vector<uint8_t> MapPixels() {
        const PaneRec* p = gPane[PANE_MAP];
        std::vector<uint8_t> out;
        for (int y = 0; y <= p->y2 - p->y1; ++y)
            for (int x = 0; x <= p->x2 - p->x1; ++x)
                out.push_back(static_cast<uint8_t>(ReadPixel(p, x, y)));
        return out;
    }
    bool IsCacheFileLocked(int file) {
        // A failed slot lookup gives the same false as an unlocked file, so a true result needs
        // both the slot and its lock.
        VxrSlotRec rec{};
        return GetVxrSlot(gIconVxrBase + file, &rec) && rec.locked;
    }
};

TEST_F(AnimationTest, WithAnimationOffNothingIsDrawnAndNoFireEventIsRecorded) {
    gPref[PREF_ANIMATION] = 0;
    ASSERT_TRUE(OpenRecChannel(10000, 0, 1));
    const std::vector<uint8_t> before = MapPixels();
    const uint32_t start = ClockMs();
    AnimateWeaponFire(1, 2, 6, 2, 1, 1526, -1);
    AnimateExplosion(100, 100, 1526, 4, 1, 1);
    EXPECT_EQ(0, +gRecChannel[0].write);
    EXPECT_EQ(before, MapPixels());
    EXPECT_EQ(start, ClockMs());
    EXPECT_EQ(0, gAnimCount);
}

TEST_F(AnimationTest, AShotFliesAlongTheLineBySpeedPointsPerTick) {
    int ix = 0, iy = 0;
    ASSERT_EQ(2, AnimateProjectile(1, 2, 6, 2, 1, 1526, -1, &ix, &iy));
    EXPECT_EQ(6 * 52 + 26, ix) << "the centre of the target hex's cell";
    EXPECT_EQ(2 * 44 + 26, iy);
    ASSERT_EQ(1, gAnimCount);
    ASSERT_TRUE(BeginAnimationLoop());
    // 259 line points, speed 30: frames at 0, 30, ..., 210 pixels from the firer, then the end.
    std::vector<int> seen;
    // The shot's list has 259 / 30 + 1 = 9 entries: eight drawn frames and the end marker. These
    // eight ticks show the frames, the ninth tick reaches the marker and the tenth releases the
    // slot.
    for (int tick = 0; tick < 8; ++tick) {
        RunAnimationTick();
        seen.push_back(LeftmostOf(kProjectileColour));
    }
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(30, seen[i] - seen[i - 1]) << "tick " << i;
    // The search finds the sprite's left edge, not its centre, hence the tolerance around 1 * 52 +
    // 26 = 78.
    EXPECT_NEAR(78, seen[0], 4) << "the flight starts at the firer's cell centre";
    RunAnimationTick();
    EXPECT_EQ(-1, LeftmostOf(kProjectileColour)) << "the end marker draws nothing";
    EXPECT_TRUE(IsAnimationActive());
    RunAnimationTick();
    EXPECT_FALSE(IsAnimationActive()) << "released at its next due tick";
    EndAnimationLoop();
}

struct SpeedCase {
    int graphDelay;
    int16_t speed;
    uint32_t flightMs; // ticks after the first, times the period
};

TEST_F(AnimationTest, AShotTakesItsTicksAtTheSetPeriod) {
    // Flight: n = 259 / speed + 1 entries, n + 1 ticks; explosion: 14 entries, 15 ticks.
    const SpeedCase cases[] = {{20, 30, 9 * 20}, {50, 30, 9 * 50}, {20, 100, 3 * 20}, {0, 30, 9 * 1}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.graphDelay);
        gGraphDelay = c.graphDelay;
        gDefaultSpeed = c.speed;
        // A delay of 0 still costs 1 ms a tick: that case takes 9 + 14 = 23 ms, while delay 20 at
        // speed 30 takes 180 + 280 = 460 ms.
        const int period = c.graphDelay < 1 ? 1 : c.graphDelay;
        ASSERT_TRUE(OpenRecChannel(10000, 0, 1));
        // From the second case on the channel is already open and opening it changes nothing, so
        // this rewind keeps one case's event from piling onto the last and lets ReadRecLong below
        // start at the type word.
        SetRecChannelPos(0, 0, 0);
        EnableRecChannel(0);
        const uint32_t start = ClockMs();
        AnimateWeaponFire(1, 2, 6, 2, 1, 1526, -1);
        EXPECT_EQ(c.flightMs + 14u * static_cast<uint32_t>(period), ClockMs() - start);
        EXPECT_FALSE(IsAnimationActive());
        EXPECT_FALSE(IsCacheFileLocked(15)) << "the explosion's file is unlocked when its sprites end";
        int32_t type = 0;
        ReadRecLong(0, &type);
        EXPECT_EQ(EVENT_FIRE, type);
        // The type takes 4 bytes; the other 15 are four coordinate words, one byte and three more
        // words.
        EXPECT_EQ(4 + 15, +gRecChannel[0].write);
    }
    // RecTest::SetUp assigns gGraphDelay itself but not gDefaultSpeed, so the speed is put back
    // here for later tests.
    gDefaultSpeed = 30;
}

TEST_F(AnimationTest, AHeavyUnguidedWeaponBurstsInFourAndAGuidedOneInOne) {
    WeaponRec heavy{};
    heavy.warhead = 5;
    heavy.kill[0] = 15;
    heavy.weaponClass = 1;
    gWeapon[5] = heavy;
    gWeapon[6] = heavy;
    gWeapon[6].weaponClass = 12;
    uint32_t start = ClockMs();
    AnimateWeaponFire(4, 4, 4, 4, 1, 1526, 6); // the same hex: the impact only
    EXPECT_EQ(14u * 20u, ClockMs() - start) << "one sprite, 15 ticks";
    start = ClockMs();
    AnimateWeaponFire(4, 4, 4, 4, 1, 1526, 5);
    EXPECT_GT(ClockMs() - start, 14u * 20u * 2u) << "four sprites, each waiting and slowed by the delay";

    // Unlike AnimateWeaponFire, which returns after its sprites have ended, this call only queues
    // them, so the count and the file lock can be read before anything plays.
    AnimateExplosion(200, 100, 1526, 12, 1, 0);
    EXPECT_EQ(9, gAnimCount) << "at most nine";
    EXPECT_TRUE(IsCacheFileLocked(15)) << "kept while its sprites are queued";
    EXPECT_EQ(4, +gFireSound) << "without the flag the sound is chosen by sprite";
    ClearAllAnimations();
    EXPECT_FALSE(IsCacheFileLocked(15));
    AnimateExplosion(200, 100, 9900, 1, 0, 1); // no such graphic file
    EXPECT_EQ(0, gAnimCount);
}

TEST_F(AnimationTest, AShotWhollyOutsideThePaneShowsNothingButIsRecorded) {
    ASSERT_TRUE(OpenRecChannel(10000, 0, 1));
    // With 12 columns in view from column 30, hexes 1 and 3 lie far to the left. The shot then
    // costs no time, yet its 19-byte event is written: recording does not depend on what is
    // visible.
    gViewX = 30;
    const uint32_t start = ClockMs();
    AnimateWeaponFire(1, 2, 3, 2, 1, 1526, -1);
    EXPECT_EQ(start, ClockMs());
    EXPECT_EQ(4 + 15, +gRecChannel[0].write);
    int ix, iy;
    EXPECT_EQ(0, AnimateProjectile(1, 2, 50, 2, 1, 1526, -1, &ix, &iy)) << "a hex off the map";
    EXPECT_EQ(0, AnimateProjectile(-1, -900, 0, 0, 1, 1526, -1, &ix, &iy)) << "a unit beyond the count";
}

TEST_F(AnimationTest, MachineGunFireStartsThreeTracers) {
    int ix, iy;
    ASSERT_EQ(2, AnimateProjectile(1, 2, 6, 2, 1, 1561, -1, &ix, &iy));
    EXPECT_EQ(3, gAnimCount);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(1, +gAnimSlot[k].frames[0].frame) << "the tracer frame";
    ClearAllAnimations();
}

TEST_F(AnimationTest, AFiftyFirstSpriteIsRefused) {
    ASSERT_TRUE(LoadVxrSlot(gIconVxrBase, 15));
    const uint8_t* shape = gIconShape[15];
    for (int k = 0; k < ANIM_SLOTS; ++k) {
        // Starting from empty slots, the returned value is the slot index, so k runs from 0 to
        // ANIM_SLOTS - 1 and leaves no slot free.
        AnimFrameRec* list = MakeFrameList(0, 1, 2, 65536, 65536);
        ASSERT_EQ(k, StartAnimation(gPane[PANE_MAP], 10, 10, 0, list, 0, 0, nullptr, shape));
    }
    GiveFrameListsToSlots(-1);
    AnimFrameRec* extra = MakeFrameList(0, 1, 2, 65536, 65536);
    EXPECT_EQ(-1, StartAnimation(gPane[PANE_MAP], 10, 10, 0, extra, 0, 0, nullptr, shape));
    // A refused list still belongs to the caller, so each refusal in this test is followed by its
    // own FreeFrameList.
    FreeFrameList(extra);
    gDisplayOn = 0;
    // Emptying the slots makes the next refusal come from the display flag and not from a full
    // table.
    ClearAllAnimations();
    AnimFrameRec* off = MakeFrameList(0, 1, 2, 65536, 65536);
    EXPECT_EQ(-1, StartAnimation(gPane[PANE_MAP], 10, 10, 0, off, 0, 0, nullptr, shape)) << "display off";
    FreeFrameList(off);
    gDisplayOn = 1;
    AnimFrameRec* missing = MakeFrameList(0, 1, 2, 65536, 65536);
    // The display is on again and the slots are free, so with no shape given the cause left is the
    // file lookup for number 7.
    EXPECT_EQ(-1, StartAnimation(gPane[PANE_MAP], 10, 10, 7, missing, 0, 0, nullptr, nullptr))
        << "no anim0007.shp";
    FreeFrameList(missing);
}

} // namespace
