// The fire range screen run headless with a scripted player: the column of choices on the right
// panel, the presets against a unit's longest usable weapon (and the floor of 2 without one), the
// typed range and its clamps, Esc, and the formation mode with QUIT and FILTR.
#include <gtest/gtest.h>

#include <string>

#include "data/gamestate.h"
#include "view/mapview.h"
#include "data/opfirefilters.h"
#include "orders/standorders.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "standingfixture.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {
namespace {

// Runs the fire range screen for one unit with scripted keys and checks the stored range and
// opportunity fire filter of that unit, two formation mates and an enemy. SetUp gives the unit a
// single weapon of known reach, and Filter puts each unit in a known state that differs from a
// cleared one. Tests call Filter before Run, since Run itself resets no unit. The column test
// reads the drawn buttons instead.
class FireRangeScreen : public StandingScreenTest {
  protected:
    void SetUp() override {
        StandingScreenTest::SetUp();
        UseScreenSize(640, 480);
        unit = AddUnit(0, "M1A1 Abrams", 0, 9, 5);
        mates[0] = AddUnit(0, "M1A1 Abrams", 1, 10, 5);
        mates[1] = AddUnit(0, "Rifle Sqd", 2, 11, 5);
        enemy = AddUnit(1, "T-72B", 0, 16, 6);
        ASSERT_GE(unit, 0);
        gOrdersSide = 0;
        gFormationMoveOn = 0;
        // One weapon of 40 hexes with rounds left; the other slots empty.
        UnitRec& u = gUnit[unit];
        weapon = u.weapon[0];
        ASSERT_TRUE(IsWeaponSlot(weapon));
        keptRange = gWeapon[weapon].maxRange;
        // The weapon table is shared by all units using this weapon, so TearDown must restore the
        // old range. The 40 divides evenly into quarters, which keeps the presets easy to check.
        gWeapon[weapon].maxRange = 40;
        for (int s = 1; s < 4; ++s)
            u.weapon[s] = 0;
        u.weaponOut[0] = 0;
        u.ammo[0][0] = 10;
        for (int v : {unit, mates[0], mates[1], enemy})
            Filter(v);
    }
    void TearDown() override {
        // weapon stays -1 if SetUp stops before choosing one, and the test then keeps the table
        // from being written at a bad index.
        if (IsWeaponSlot(weapon)) gWeapon[weapon].maxRange = static_cast<uint8_t>(keptRange);
        StandingScreenTest::TearDown();
    }
    // An active filter with an overwatch hex, and a fire range of 7.
    static void Filter(int v) {
        // Clearing first gives the fields not set here a known value. The range of 7 matches no
        // result expected from a preset or a typed number, so a 7 afterwards means the range was
        // left alone.
        ClearOpFireFilter(v);
        OpFireAt(v).active = 1;
        OpFireAt(v).overwatchX = 20;
        OpFireAt(v).overwatchY = 20;
        OpFireAt(v).infRange = 4;
        gUnit[v].fireRange = 7;
    }
    static bool IsCleared(int v) { return OpFireAt(v).active == 0 && OpFireAt(v).overwatchX == -1; }
    void Run(const std::string& script) {
        Printed().clear();
        // The closing Esc presses end the screen when the script's own keys have not. Loading an
        // empty script afterwards drops unused steps, so they cannot leak into the next Run.
        LoadInputScriptText((script + "move 100 200\nwait 100\nkey Esc\nwait 100\nkey Esc\n").c_str());
        RunFireRangeScreen(unit);
        LoadInputScriptText("");
    }
    int unit = -1, mates[2] = {-1, -1}, enemy = -1, weapon = -1, keptRange = 0;
};

TEST_F(FireRangeScreen, PresetsAgainstTheLongestUsableWeapon) {
    const struct {
        const char* key;
        bool usable;
        int range;
    } cases[] = {
        {"key q", true, 10}, {"key h", true, 20}, {"key t", true, 30}, {"key m", true, 40},
        {"key q", false, 0}, {"key h", false, 1}, {"key t", false, 1}, {"key m", false, 2},
        {"key 0", true, 0},  {"key 1", true, 1},  {"key 9", true, 9},  {"key M", true, 40},
    };
    for (const auto& c : cases) {
        Filter(unit);
        gUnit[unit].weaponOut[0] = c.usable ? 0 : 1;
        Run(Keys({c.key}));
        // The unary plus turns the small integer into an int, so a failure prints a number and not
        // a character.
        EXPECT_EQ(+gUnit[unit].fireRange, c.range) << c.key << (c.usable ? "" : " without a usable weapon");
        EXPECT_TRUE(IsCleared(unit)) << c.key << ": a preset clears the filter";
        EXPECT_EQ(+gUnit[mates[0]].fireRange, 7) << "UNIT mode touches the unit alone";
    }
    gUnit[unit].weaponOut[0] = 0;
    // The weapon is in working order here, so the empty ammunition alone must bring the base down
    // to 2.
    for (uint8_t& rounds : gUnit[unit].ammo[0])
        rounds = 0;
    Run(Keys({"key m"}));
    EXPECT_EQ(+gUnit[unit].fireRange, 2) << "a weapon without rounds does not count";
}

TEST_F(FireRangeScreen, TypedRanges) {
    const struct {
        std::string answer;
        int range;
    } cases[] = {
        {Typed("300"), 200}, {Typed("255"), 255}, {Typed("12"), 12}, {Typed("-4"), 0}, {"key Esc", 7}};
    for (const auto& c : cases) {
        Filter(unit);
        Run(Keys({"key e", c.answer}));
        EXPECT_EQ(+gUnit[unit].fireRange, c.range) << c.answer;
        EXPECT_EQ(+OpFireAt(unit).active, 1) << c.answer << ": a typed range leaves the filter";
        EXPECT_EQ(+OpFireAt(unit).infRange, 4) << c.answer;
    }
}

TEST_F(FireRangeScreen, FormationMode) {
    // Key a switches between UNIT and FORM, and mates change only when a range was chosen in FORM.
    // The switch must not carry over from one run to the next, or the second case would end in
    // FORM and give the mates 5.
    const struct {
        const char* what;
        std::string script;
        int unitRange, mateRange;
        bool matesCleared;
    } cases[] = {
        {"FORM then 5 reaches the formation", Keys({"key a", "key 5"}), 5, 5, true},
        {"FORM, then UNIT again", Keys({"key a", "key a", "key 5"}), 5, 7, false},
        {"QUIT in FORM copies nothing", Keys({"key a", "key x"}), 7, 7, false},
        {"Esc in FORM copies nothing", Keys({"key a"}), 7, 7, false},
        {"FILTR in FORM copies nothing", Keys({"key a", "key ,"}), 7, 7, false},
        {"a typed range in FORM is copied", Keys({"key a", "key e", Typed("15")}), 15, 15, true},
    };
    for (const auto& c : cases) {
        // Earlier cases may have changed the mates, so all four units are reset each time.
        for (int v : {unit, mates[0], mates[1], enemy})
            Filter(v);
        Run(c.script);
        EXPECT_EQ(+gUnit[unit].fireRange, c.unitRange) << c.what;
        for (int v : mates) {
            EXPECT_EQ(+gUnit[v].fireRange, c.mateRange) << c.what;
            EXPECT_EQ(IsCleared(v), c.matesCleared) << c.what;
        }
        EXPECT_EQ(+gUnit[enemy].fireRange, 7) << c.what;
        EXPECT_FALSE(IsCleared(enemy)) << c.what;
    }
    // With this flag set, key 3 reaches the mates without key a first. They still hold 15 from the
    // last case, so a 3 can only come from this run.
    gFormationMoveOn = 1;
    Run(Keys({"key 3"}));
    EXPECT_EQ(+gUnit[mates[1]].fireRange, 3) << "the screen starts in the orders phase's formation mode";
}

TEST_F(FireRangeScreen, TheColumnOfChoicesStandsOnTheRightPanel) {
    Run(Keys({"key a"}));
    EXPECT_TRUE(WasPrinted("RANGE"));
    EXPECT_TRUE(WasPrinted("FORM"));
    // Button positions are relative to the panel, so they are compared with its width and height,
    // not with screen edges.
    const int width = gRegion[1].x2 - gRegion[1].x1;
    int lastBottom = 0;
    for (int id = 2; id <= 19; ++id) {
        const SeenButton* b = Seen(id);
        ASSERT_NE(b, nullptr) << id;
        // Each top edge must be at or below the previous bottom edge, so buttons may touch but not
        // overlap. Starting from 0 also keeps the first one inside the panel.
        EXPECT_GE(b->y1, lastBottom) << "one under the other: " << id;
        EXPECT_LE(b->x2, width) << id;
        EXPECT_LE(b->y2, gRegion[1].y2 - gRegion[1].y1) << id;
        lastBottom = b->y2;
    }
    const SeenButton* quit = Seen(19);
    // HasInkIn looks at screen pixels, so the panel's corner is added to the button's position.
    // Seen(19) is known to be non-null, as the loop ended with that id.
    const int x = gRegion[1].x1 + quit->x1, y = gRegion[1].y1 + quit->y1;
    EXPECT_TRUE(HasInkIn(x, y, gRegion[1].x1 + quit->x2, gRegion[1].y1 + quit->y2, 0)) << "QUIT is drawn";
    EXPECT_TRUE(WasPrinted("QUIT"));
}

} // namespace
} // namespace orders_test
