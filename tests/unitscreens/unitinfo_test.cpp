// The unit information page under a scripted player: what it shows and where, the experience
// badge, ranges by the range code, passengers, kill medals, renaming, the toggle buttons, a
// helicopter's altitude, and an enemy unit's page.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/gamestate.h"
#include "data/locations.h"
#include "data/oob.h"
#include "ui/resources.h"
#include "data/orderstate.h"
#include "orders/unitscreens.h"
#include "platform/gfx.h"
#include "settings/config.h"
#include "data/battlestate.h"
#include "support/typedkeys.h"
#include "ui/screen.h"
#include "unitscreenfixture.h"

namespace unitscreens_test {
namespace {

// Runs the unit information page as a modal screen fed with scripted clicks and keys, then checks
// the printed lines, the pixels left in the window and the unit's record. The set-up makes one
// tank for side 0 and takes the centring offsets, which turn page coordinates into window
// coordinates for clicks and pixel reads. Run appends the press of Continue that lets the page
// return. Caught lines pile up over the runs of a test, so a check for absence or a count after an
// earlier run needs ClearLines first.
class UnitInfo : public UnitScreenTest {
  protected:
    void SetUp() override {
        UnitScreenTest::SetUp();
        // A fatal assertion only leaves the function it stands in, so without this check the
        // set-up would go on after the base set-up had failed.
        ASSERT_FALSE(HasFatalFailure());
        tank_ = AddUnit(0, "M1A1 Abrams", 0, 4, 6);
        ASSERT_GE(tank_, 0);
        std::strcpy(gUnit[tank_].name, "Alpha");
        gUnit[tank_].leader = -1;
        LayOutScreen();
        GetCentringOffsets(&dx_, &dy_);
    }
    // A click at a point of the centred 640 x 480 area.
    std::string Click(int x, int y) const {
        // The pointer is moved and given time before it clicks. With offsets of 192 and 144, for
        // instance, the page point 318, 408 becomes window point 510, 552.
        const std::string at = std::to_string(dx_ + x) + " " + std::to_string(dy_ + y);
        return "move " + at + "\nwait 20\nclick " + at + "\nwait 20\n";
    }
    std::string Continue() const { return Click(298 + 20, 400 + 8); }
    // Runs the page with the clicks, then Continue.
    int Run(int unit, const std::string& clicks = "") {
        // The script is loaded before the modal page starts, and Continue comes last because
        // nothing after it would reach this page.
        Script("wait 20\n" + clicks + Continue());
        return RunUnitInfoScreen(unit);
    }
    // The place of the first printed line with the text, in pane 5.
    bool Place(const std::string& text, int* x, int* y) const {
        // Lines keeps print order, so after several runs without ClearLines this gives the oldest
        // match. The outputs stay untouched when there is none.
        for (const ScreenLine& l : Lines(text))
            if (l.pane == PANE_SCREEN) {
                *x = l.x;
                *y = l.y;
                return true;
            }
        return false;
    }
    // The pixels of a rectangle of pane 5 in the last frame.
    std::vector<int> Region(int x, int y, int w, int h) const {
        std::vector<int> out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                out.push_back(Pixel(dx_ + x + i, dy_ + y + j));
        return out;
    }
    int tank_ = -1, dx_ = 0, dy_ = 0;
};

TEST_F(UnitInfo, TheOwnUnitsPageShowsItsStateInPlace) {
    EXPECT_EQ(Run(tank_), 0);
    int x = 0, y = 0;
    // Caught positions are page coordinates, so they compare without the centring offsets and can
    // be handed to Click as they are.
    ASSERT_TRUE(Place("Unit Class: ", &x, &y));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 72);
    ASSERT_FALSE(Lines("> Alpha").empty());
    EXPECT_TRUE(WasPrinted("CHQ Link     "));
    EXPECT_TRUE(WasPrinted("Suppression  "));
    for (const char* label :
         {"WEAPON", "Damage ", "Speed ", "Men ", "Radio ", "Fire Control", "Size ", "Cost ", "Vision",
          "Range Finder", "Carry cost ", "Carry capacity ", "Experience ", "Morale "})
        EXPECT_TRUE(WasPrinted(label)) << label;
    EXPECT_TRUE(WasPrinted("Steel Armour"));
    EXPECT_TRUE(WasPrinted("Continue"));
    EXPECT_TRUE(WasPrinted("Information"));
    // No leader: no leader block.
    EXPECT_FALSE(WasPrinted("Rally"));
    EXPECT_FALSE(WasPrinted("Kills:"));
    // Everything stays inside the 640-pixel page.
    EXPECT_LE(RightmostTextEndOfPane(PANE_SCREEN), 640);
    // The side's order of battle stays loaded.
    EXPECT_EQ(gOobFileNum, kSideNation[0]);
}

TEST_F(UnitInfo, TheWeaponColumnsKeepApart) {
    gUnit[tank_].ammo[0][AMMO_SABOT] = 188;
    gUnit[tank_].ammo[0][AMMO_HEAT] = 199;
    EXPECT_EQ(Run(tank_), 0);
    // The heads and the figures under them, left to right, each wholly left of the next with a
    // pixel between.
    std::vector<ScreenLine> heads, figures;
    for (const char* head : {"HE", "AP", "SABOT", "HEAT", "Range"})
        for (const ScreenLine& l : Lines(head))
            if (l.pane == PANE_SCREEN && l.text.rfind(head, 0) == 0 && l.y == Lines("WEAPON")[0].y) {
                heads.push_back(l);
                // HE is also a prefix of HEAT, so only the first match in print order counts for a
                // head.
                break;
            }
    ASSERT_EQ(heads.size(), 5u);
    for (const char* figure : {"188", "199"})
        for (const ScreenLine& l : Lines(figure))
            if (l.pane == PANE_SCREEN && l.text == figure) figures.push_back(l);
    ASSERT_EQ(figures.size(), 2u);
    // x + width is the first column after a text. A head at 100 that is 12 wide fills 100 to 111,
    // so the next has to start at 113 or later to leave column 112 clear.
    for (size_t i = 0; i + 1 < heads.size(); ++i)
        EXPECT_LT(heads[i].x + heads[i].width, heads[i + 1].x)
            << "\"" << heads[i].text << "\" " << heads[i].x << "+" << heads[i].width << " touches \""
            << heads[i + 1].text << "\" at " << heads[i + 1].x;
    EXPECT_LT(figures[0].x + figures[0].width, figures[1].x);
    // Each figure starts under its own head.
    EXPECT_GE(figures[0].x, heads[2].x);
    EXPECT_LT(figures[0].x, heads[3].x);
    EXPECT_GE(figures[1].x, heads[3].x);
    EXPECT_LT(figures[1].x, heads[4].x);
    // The widest range (255 hexes in yards) ends left of the unit's picture at x 373.
    gWeapon[gUnit[tank_].weapon[0]].maxRange = 255;
    ClearLines();
    Run(tank_);
    // Range code 0 counts 50 yards to a hex: 255 * 50 = 12750.
    const std::vector<ScreenLine> range = Lines("12750 yd");
    ASSERT_FALSE(range.empty());
    EXPECT_LT(range[0].x + range[0].width, 373);
}

TEST_F(UnitInfo, InformationKeepsTheSidesOrderOfBattleLoaded) {
    // Captured equipment: the unit's own file is another nation's; the page keeps its side's file.
    gUnit[tank_].oobNation = (uint8_t)kSideNation[1];
    // Another nation's file is loaded first, so the last check passes only if the page itself
    // brings the side's file back.
    ASSERT_NE(LoadOobFile(kSideNation[1]), nullptr);
    Run(tank_, Click(464 + 20, 400 + 8));
    EXPECT_EQ(gOobFileNum, kSideNation[0]);
}

TEST_F(UnitInfo, AnEnemyShowsOnlyTheBackdropAndTheButtons) {
    const int enemy = AddUnit(1, "T-72B", 0, 8, 6);
    ASSERT_GE(enemy, 0);
    ClearLines();
    Run(enemy);
    EXPECT_FALSE(WasPrinted("Unit Class: "));
    EXPECT_FALSE(WasPrinted("WEAPON"));
    EXPECT_TRUE(WasPrinted("Continue"));
    EXPECT_TRUE(WasPrinted("Information"));
    // In the scenario editor every unit shows in full.
    gInEditor = 1;
    ClearLines();
    Run(enemy);
    EXPECT_TRUE(WasPrinted("Unit Class: "));
}

TEST_F(UnitInfo, TheBadgeFollowsTheExperience) {
    // The frame's size comes packed, width in the high 16 bits and height in the low: 0x00140010
    // would be 20 by 16.
    const uint32_t size = ShapeFrameSize(gActionMenuShape, 6);
    const int w = (int)(size >> 16), h = (int)(size & 0xFFFF);
    ASSERT_GT(w * h, 0);
    std::vector<std::vector<int>> seen;
    // The values stand in pairs on both sides of the steps at 50, 80 and 100, which part the
    // experience into four bands: below 50, 50 to 79, 80 to 99, and 100.
    for (int e : {49, 50, 79, 80, 99, 100}) {
        gUnit[tank_].experience = (uint8_t)e;
        Run(tank_);
        seen.push_back(Region(284, 58, w, h));
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(seen[1], seen[2]);
    EXPECT_NE(seen[2], seen[3]);
    EXPECT_EQ(seen[3], seen[4]);
    EXPECT_NE(seen[4], seen[5]);
    EXPECT_NE(seen[0], seen[5]);
}

TEST_F(UnitInfo, RangesFollowTheRangeCode) {
    gWeapon[gUnit[tank_].weapon[0]].maxRange = 40;
    // A hex counts as 50 yards or 50 metres, so 40 hexes give 2000 under codes 0 and 1; code 2
    // shows the plain hex count.
    const char* shown[3] = {"2000 yd\n", "2000 m\n", "40\n"};
    for (int code = 0; code < 3; ++code) {
        gRangeCode = (uint8_t)code;
        ClearLines();
        Run(tank_);
        bool found = false;
        // The column and the exact text are both checked because a short text like 40 can also
        // turn up inside another line.
        for (const ScreenLine& l : Lines(shown[code])) {
            if (l.x == 313 && l.text == shown[code]) found = true;
        }
        EXPECT_TRUE(found) << shown[code];
    }
}

TEST_F(UnitInfo, FivePassengersBreakAfterTheThirdEveryTime) {
    std::vector<int> chain;
    for (int k = 0; k < 5; ++k) {
        const int p = AddUnit(0, "Rifle Sqd", 1 + k, 4, 6);
        ASSERT_GE(p, 0);
        snprintf(gUnit[p].name, sizeof gUnit[p].name, "P%d", k + 1);
        chain.push_back(p);
    }
    // The passengers form a linked list: the tank points to P1, each passenger to the next, and -1
    // ends it after P5.
    gUnit[tank_].passenger = (int16_t)chain[0];
    for (int k = 0; k < 4; ++k)
        gUnit[chain[k]].passenger = (int16_t)chain[k + 1];
    gUnit[chain[4]].passenger = -1;
    // Two drawings: the armour button asks for a redraw.
    int ax = 0, ay = 0;
    Run(tank_);
    ASSERT_TRUE(Place("Steel Armour", &ax, &ay));
    for (int run = 0; run < 2; ++run) {
        ClearLines();
        // The second run clicks the armour label, which switches the panel and prints the names
        // again while the page stays open.
        Run(tank_, run == 0 ? "" : Click(ax + 6, ay + 4));
        if (run == 1) {
            EXPECT_TRUE(WasPrinted("Anti-HEAT Armour"));
        }
        std::vector<ScreenLine> names;
        for (int k = 0; k < 5; ++k) {
            const std::string name = "> P" + std::to_string(k + 1);
            ASSERT_FALSE(Lines(name).empty()) << name;
            // The last match belongs to the newest drawing; the first would test the drawing
            // before the redraw again.
            names.push_back(Lines(name).back());
        }
        EXPECT_EQ(names[0].y, names[1].y);
        EXPECT_EQ(names[1].y, names[2].y);
        EXPECT_GT(names[3].y, names[2].y);
        EXPECT_EQ(names[3].y, names[4].y);
        EXPECT_EQ(names[3].x, 50); // the second line starts at the margin
    }
    // A loop in the chain stops the list.
    gUnit[chain[4]].passenger = (int16_t)chain[0];
    ClearLines();
    Run(tank_);
    // P5 now leads back to P1. The page has to notice the repeat, or it would never finish; the
    // single P1 line shows that it stopped after one round.
    EXPECT_EQ(Lines("> P1").size(), 1u);
}

TEST_F(UnitInfo, KillMedalsByHundredsTensAndUnits) {
    gUnit[tank_].leader = (int16_t)tank_;
    LeaderRec& l = gLeader[tank_];
    std::strcpy(l.name, "Smith");
    l.inUse = 1;
    l.nationRow = 0;
    l.rank = 1;
    const int kinds[3] = {10, 4, 5};
    auto medalBox = [&](int kind, int* w, int* h) {
        const uint32_t s = ShapeFrameSize(gActionMenuShape, kinds[kind]);
        *w = (int)(s >> 16);
        *h = (int)(s & 0xFFFF);
    };
    // The page without medals is the baseline; a medal is then recognised by the pixels that
    // differ from it.
    l.kills = 0;
    Run(tank_);
    int kx = 0, ky = 0, ex = 0, ey = 0, mx = 0, my = 0;
    ASSERT_TRUE(Place("Kills:", &kx, &ky));
    ASSERT_TRUE(Place("Experience ", &ex, &ey));
    ASSERT_TRUE(Place("Morale ", &mx, &my));
    const int line = my - ey;
    const std::vector<int> before = Region(360, ky, 200, 395 - ky);
    l.kills = 234;
    Run(tank_);
    const std::vector<int> after = Region(360, ky, 200, 395 - ky);
    auto changed = [&](int x, int y, int w, int h) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                // The page point becomes an index into the 200-wide region that starts at 360, ky:
                // x 372 and y ky + 2 give 2 * 200 + 12 = 412. x has to stay below 560, or the
                // index falls in the next row.
                const size_t at = (size_t)(y - ky + j) * 200 + (size_t)(x - 360 + i);
                if (at < after.size() && after[at] != before[at]) return true;
            }
        return false;
    };
    int y = ky + line + 2;
    // 234 kills split into 2 hundreds, 3 tens and 4 units.
    const int counts[3] = {2, 3, 4}, gaps[3] = {2, 2, 1}; // all fit in one row each
    for (int kind = 0; kind < 3; ++kind) {
        int w = 0, h = 0;
        medalBox(kind, &w, &h);
        for (int k = 0; k < counts[kind]; ++k)
            EXPECT_TRUE(changed(372 + k * (w + gaps[kind]), y, w, h)) << kind << " " << k;
        // The place of one more medal of the kind stays as it was.
        EXPECT_FALSE(changed(372 + counts[kind] * (w + gaps[kind]), y, w, h)) << kind;
        y += h + 2;
    }
    EXPECT_TRUE(WasPrinted("Smith"));
    EXPECT_TRUE(WasPrinted("Rally"));
}

TEST_F(UnitInfo, RenamingTakesTypedTextAndEscKeepsTheName) {
    const std::string title = Click(50 + 12, 56 + 4);
    Run(tank_, title + TypedKeysScript("Bulldog<Enter>"));
    EXPECT_STREQ(gUnit[tank_].name, "Bulldog");
    Run(tank_, title + TypedKeysScript("Xyz<Esc>"));
    EXPECT_STREQ(gUnit[tank_].name, "Bulldog");
    // Of the 17 letters typed the first 15, A to O, are kept.
    Run(tank_, title + TypedKeysScript("ABCDEFGHIJKLMNOPQ<Enter>"));
    EXPECT_STREQ(gUnit[tank_].name, "ABCDEFGHIJKLMNO");
    // A crew keeps its name.
    gUnit[tank_].oobEntry = 249;
    Run(tank_, title + TypedKeysScript("Crew<Enter>"));
    EXPECT_STREQ(gUnit[tank_].name, "ABCDEFGHIJKLMNO");
}

TEST_F(UnitInfo, TheToggleButtons) {
    UnitRec& u = gUnit[tank_];
    u.smokeDischargers = 2;
    u.holdReaction = 0;
    u.weaponActive[0] = 1;
    Run(tank_);
    int wx = 0, wy = 0, sx = 0, sy = 0;
    ASSERT_TRUE(Place(std::string(gWeapon[u.weapon[0]].name).substr(0, 6), &wx, &wy));
    ASSERT_TRUE(Place(":sd 2", &sx, &sy));
    // Each click flips one field of the record, and the record outlives the page, so the same
    // clicks in the next run restore both values.
    Run(tank_, Click(wx + 4, wy + 4) + Click(sx + 4, sy + 4));
    EXPECT_EQ((int)u.weaponActive[0], 0);
    EXPECT_EQ((int)u.holdReaction, 1);
    Run(tank_, Click(wx + 4, wy + 4) + Click(sx + 4, sy + 4));
    EXPECT_EQ((int)u.weaponActive[0], 1);
    EXPECT_EQ((int)u.holdReaction, 0);
}

// Adds a landed helicopter with a speed of 40 and no moves used; what is left for a climb is speed
// minus movesUsed.
class HelicopterInfo : public UnitInfo {
  protected:
    void SetUp() override {
        UnitInfo::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        heli_ = AddUnit(0, "AH-64 Apache", 1, 6, 6);
        ASSERT_GE(heli_, 0);
        UnitRec& h = gUnit[heli_];
        h.isAir = 1;
        h.altitude = 0;
        h.speed = 40;
        h.movesUsed = 0;
        h.hexesMoved = 0;
    }
    std::string Up() const { return Click(525 + 4, 58 + 4); }
    std::string Down() const { return Click(525 + 4, 70 + 4); }
    int heli_ = -1;
};

TEST_F(HelicopterInfo, TakingOffNeedsTenPointsAndSpendsHalfTheSpeed) {
    UnitRec& h = gUnit[heli_];
    h.movesUsed = 31; // 9 left
    // 40 - 31 leaves 9, one short of the 10 a take-off needs, so the page returns 0 and the record
    // stays as it was.
    EXPECT_EQ(Run(heli_, Up()), 0);
    EXPECT_EQ((int)h.altitude, 0);
    EXPECT_EQ((int)h.movesUsed, 31);
    EXPECT_TRUE(WasPrinted("Landed"));
    h.movesUsed = 30; // 10 left
    EXPECT_EQ(Run(heli_, Up()), 1);
    EXPECT_EQ((int)h.altitude, 1);
    // Half the speed of 40 is added to the 30 already used: 30 + 20 = 50, which may exceed the
    // speed.
    EXPECT_EQ((int)h.movesUsed, 50);
    EXPECT_EQ((int)h.hexesMoved, 1);
    // Climbing to high altitude spends 10; moves used never pass 255.
    h.speed = 255;
    h.movesUsed = 240;
    EXPECT_EQ(Run(heli_, Up()), 1);
    EXPECT_EQ((int)h.altitude, 2);
    EXPECT_EQ((int)h.movesUsed, 250);
    // Down from high altitude: one point.
    h.movesUsed = 255;
    EXPECT_EQ(Run(heli_, Down()), 1);
    EXPECT_EQ((int)h.altitude, 1);
    // One more point would give 256; the count stops at 255.
    EXPECT_EQ((int)h.movesUsed, 255);
    // Outside a battle the climb is free.
    gScenario.turn = 0;
    h.altitude = 0;
    h.movesUsed = 40;
    // Two presses reach altitude 2, the highest; the third changes nothing.
    EXPECT_EQ(Run(heli_, Up() + Up() + Up()), 1);
    EXPECT_EQ((int)h.altitude, 2);
    EXPECT_EQ((int)h.movesUsed, 40);
}

TEST_F(HelicopterInfo, NoLandingOverAStreamOrBuildings) {
    UnitRec& h = gUnit[heli_];
    BlockRec& hex = BlockAt(gLoc[heli_].x, gLoc[heli_].y);
    // The flags are changed in the map itself, so each pass starts from this copy and adds one
    // obstacle to it.
    const uint32_t kept = hex.flags;
    for (uint32_t flag : {HEX_STREAM, HEX_BUILDING, HEX_TREES, HEX_WATER, HEX_WOOD_BUILDING}) {
        hex.flags = kept | flag;
        h.altitude = 1;
        ClearLines();
        EXPECT_EQ(Run(heli_, Down() + "wait 1500\n"), 0);
        EXPECT_EQ((int)h.altitude, 1);
        EXPECT_TRUE(WasPrinted("<<<YOU CANNOT LAND HERE>>>"));
    }
    // The hex may carry one of these flags by itself, so all five are cleared before a landing
    // that has to succeed.
    hex.flags = kept & ~(uint32_t)(HEX_STREAM | HEX_BUILDING | HEX_TREES | HEX_WATER | HEX_WOOD_BUILDING);
    h.altitude = 1;
    h.movesUsed = 3;
    EXPECT_EQ(Run(heli_, Down()), 1);
    EXPECT_EQ((int)h.altitude, 0);
    EXPECT_EQ((int)h.movesUsed, (int)h.speed); // landing ends its movement
}

TEST_F(HelicopterInfo, AnEnemyHelicopterStillShowsItsAltitude) {
    gOrdersSide = 1;
    ClearLines();
    Run(heli_);
    EXPECT_FALSE(WasPrinted("Unit Class: "));
    EXPECT_TRUE(WasPrinted("Landed"));
}

} // namespace
} // namespace unitscreens_test
