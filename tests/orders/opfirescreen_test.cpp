// The OP FIRE FILTER screen run headless with a scripted player on the test battlefield: the
// title, the unit line before and after APPLY, the overwatch line and the value column; clicks
// inside the map border and in column 0; the radius prompt; the armour band's clamps; Esc at a
// prompt and on the screen; the platoon button; the scheme keys; the map drawn over the backdrop
// at every screen size; and a filter made on the screen deciding what opportunity fire engages.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "data/formations.h"
#include "data/gamestate.h"
#include "data/hexgeometry.h"
#include "data/random.h"
#include "data/units.h"
#include "data/opfirefilters.h"
#include "orders/standorders.h"
#include "platform/files.h"
#include "rules/movement/opportunityfire.h"
#include "view/mapview.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "standingfixture.h"
#include "ui/hoverhelp.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace orders_test {
namespace {

class OpFireFilterScreen : public StandingScreenTest {
  protected:
    void SetUp() override {
        StandingScreenTest::SetUp();
        UseScreenSize(640, 480);
        tank = AddUnit(0, "M1A1 Abrams", 0, 9, 5);
        for (int p = 1; p <= 3; ++p)
            platoon[p - 1] = AddUnit(0, "M1A1 Abrams", p, 9 + p, 5);
        enemy = AddUnit(1, "T-72B", 0, 16, 6);
        ASSERT_GE(tank, 0);
        gOrdersSide = 0;
    }
    void Run(const std::string& script, int unit = -1) {
        Printed().clear();
        LoadInputScriptText(script.c_str());
        EXPECT_EQ(RunOpFireFilterScreen(unit < 0 ? tank : unit), 1);
    }
    // The script's last command: Esc leaves the screen.
    static std::string Leave(std::string script) { return script + "move 100 200\nwait 100\nkey Esc\n"; }
    static OpFireRec Record(int u) { return OpFireAt(u); }

    int tank = -1, platoon[3] = {-1, -1, -1}, enemy = -1;
};

TEST_F(OpFireFilterScreen, TheMapShowsOverTheBackdropAtEverySize) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        UseScreenSize(width, height);
        Run(Leave(Keys({"key d"}))); // a button redraws the whole screen
        SetZoomLevel(gZoom);
        EXPECT_GT(MapPaneLikeness(0), 0.99);
    }
    UseScreenSize(640, 480);
}

TEST_F(OpFireFilterScreen, TitleUnitLineOverwatchLineAndValuesFitThePanel) {
    ClearOpFireFilter(tank);
    Run(Leave(Keys({"key 1"})));
    EXPECT_TRUE(WasPrinted("OP FIRE FILTER"));
    char unitLine[80];
    std::snprintf(unitLine, sizeof unitLine, "Unit %s%d - %.15s (NOT Filtered)",
                  GetFormationLetters(gUnit[tank].formation), 0, gUnit[tank].name);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 19), unitLine);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 100), "Overwatch Hex -001:-001 Radius 00 -:-:-:-");
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 80), "OVERWATCH HEX");
    // Scheme 1 of the generated file is the default filter: its values stand in the column.
    const struct {
        int y;
        const char* value;
    } column[] = {{180, "255"}, {195, "000"}, {210, "066"}, {225, "009"},
                  {240, "011"}, {255, "000"}, {270, "No"}};
    for (const auto& c : column)
        EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 200, c.y), c.value) << "row " << c.y;
    // Every line of the widened panel ends inside it, and the frame shows the title's ink.
    const int panelWidth = gRegion[1].x2 - gRegion[1].x1 + 200;
    for (const ScreenLine& l : Printed())
        if (l.pane == PANE_RIGHT_PANEL) {
            EXPECT_LE(l.x + TextWidth(l.text.c_str()), panelWidth) << l.text;
        }
    const int titleX = gRegion[1].x1 - 200 + 210;
    EXPECT_TRUE(HasInkIn(titleX, 2, titleX + TextWidth("OP FIRE FILTER"), 2 + FontCharHeight(gFont), 0));
    EXPECT_EQ(Record(tank).active, 0) << "loading a scheme writes nothing";

    Run(Leave(Keys({"key /"})));
    std::snprintf(unitLine, sizeof unitLine, "Unit %s%d - %.15s (FILTERED)",
                  GetFormationLetters(gUnit[tank].formation), 0, gUnit[tank].name);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 16), unitLine);
    EXPECT_EQ(Record(tank).active, 1);
}

TEST_F(OpFireFilterScreen, TheWideButtonsLabelsLieOnTheirButtonsInsideThePanel) {
    Run(Leave(""));
    const int panelWidth = gRegion[1].x2 - gRegion[1].x1 + 200;
    const struct {
        int id;
        const char* label;
    } labelled[] = {{30, "Clear Dark"},
                    {31, "Unit View"},
                    {14, "Steel Armour Front MAX"},
                    {13, "Steel Armour Front MIN"},
                    {15, "Armour Engagement Range"},
                    {16, "Infantry Engagement Range"},
                    {20, "Soft Vehicle Engagement Range"},
                    {21, "ATG/ATGM Engagement Range"},
                    {32, "AAA Weapons Hold"}};
    for (const auto& c : labelled) {
        const SeenButton* b = Seen(c.id);
        ASSERT_NE(b, nullptr) << c.label;
        const ScreenLine* label = nullptr;
        for (const ScreenLine& l : Printed())
            if (l.pane == PANE_RIGHT_PANEL && l.text == c.label) label = &l;
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_TRUE(label->x >= b->x1 && label->x + label->width <= b->x2 && label->y >= b->y1 &&
                    label->y + label->height <= b->y2)
            << "\"" << c.label << "\" at " << label->x << "," << label->y << " " << label->width << "x"
            << label->height << " on button " << b->x1 << "," << b->y1 << "-" << b->x2 << "," << b->y2;
        EXPECT_TRUE(b->x1 >= 0 && b->x2 <= panelWidth) << c.label;
        // The value column at x 200 stays clear of the label.
        if ((c.id >= 13 && c.id <= 21) || c.id == 32) {
            EXPECT_LT(label->x + label->width, 200) << c.label;
        }
    }
}

TEST_F(OpFireFilterScreen, AClickInsideTheBorderSetsTheOverwatchHexAndColumnZeroDoesNot) {
    ClearOpFireFilter(tank);
    Run(Leave("")); // shows where the screen puts the view
    const int hx = gLoc[tank].x + 2, hy = gLoc[tank].y + 1;
    Run(Leave(Keys({ClickHex(hx, hy), "key /"})));
    EXPECT_EQ(+Record(tank).overwatchX, hx);
    EXPECT_EQ(+Record(tank).overwatchY, hy);
    char line[64];
    std::snprintf(line, sizeof line, "Overwatch Hex %3.3d:%3.3d Radius 00 -:-:-:-", hx, hy);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 100), line);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 80), "OVERWATCH HEX (ACTIVE)");
    // The marker stood on the hex for the unit's side while the screen ran; the circle of radius 0
    // (half a cell wide) was drawn in colour 15 around the hex's centre.
    int cx = 0, cy = 0;
    const std::string click = ClickHex(hx, hy);
    ASSERT_EQ(std::sscanf(click.c_str(), "click %d %d", &cx, &cy), 2);
    const int r = CellByte(0) / 2;
    bool ring = false;
    for (int dx = -1; dx <= 1; ++dx)
        ring = ring || FramePixel(cx - 1 + r + dx, cy - 1) == 15 || FramePixel(cx + r + dx, cy) == 15;
    EXPECT_TRUE(ring) << "the overwatch circle";
    EXPECT_EQ(+gLoc[LOC_PLAN_BASE + tank].x, -1) << "the marker leaves the map with the screen";

    // A unit at the map's left edge: a click on a hex of column 0 changes nothing.
    const int edge = AddUnit(0, "M1A1 Abrams", 4, 1 - kOffsetX, 10);
    ClearOpFireFilter(edge);
    Run(Leave(""), edge);
    Run(Leave(Keys({ClickHex(0, gLoc[edge].y), "key /"})), edge);
    EXPECT_EQ(+Record(edge).overwatchX, -1);
    EXPECT_EQ(Record(edge).active, 1);
}

TEST_F(OpFireFilterScreen, RadiusAnswers) {
    const struct {
        std::string answer;
        int radius, x, y;
        bool markerOff;
    } cases[] = {
        {Typed("3"), 3, 30, 20, false},
        {Typed("300"), 255, 30, 20, false},
        {Typed("-1"), 0, 0, 0, true},
        {"key Esc", 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        ClearOpFireFilter(tank);
        OpFireAt(tank).overwatchX = 30;
        OpFireAt(tank).overwatchY = 20;
        OpFireAt(tank).radius = 2;
        Run(Leave(Keys({"key r", c.answer, "key /"})));
        EXPECT_EQ(+Record(tank).radius, c.radius) << c.answer;
        EXPECT_EQ(+Record(tank).overwatchX, c.x) << c.answer;
        EXPECT_EQ(+Record(tank).overwatchY, c.y) << c.answer;
        if (c.markerOff) {
            EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 100), "Overwatch Hex 000:000 Radius 00 -:-:-:-")
                << c.answer;
            EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 80), "OVERWATCH HEX") << c.answer;
        }
    }
}

TEST_F(OpFireFilterScreen, ArmourBandClampsAndPromptEdits) {
    const struct {
        const char* what;
        std::string script;
        int armourMin, armourMax, afvRange, active;
    } cases[] = {
        {"minimum 200 under maximum 150", Keys({"key x", Typed("150"), "key z", Typed("200"), "key /"}), 150,
         150, 7, 1},
        {"maximum 20 under minimum 40", Keys({"key z", Typed("40"), "key x", Typed("20"), "key /"}), 40, 40,
         7, 1},
        {"values above 255 are clamped", Keys({"key x", Typed("999"), "key /"}), 10, 255, 7, 1},
        {"a range edit left with Esc leaves the record", Keys({"key c", Typed("12")}), 10, 100, 7, 0},
        {"the same edit applied switches the filter on", Keys({"key c", Typed("12"), "key /"}), 10, 100, 12,
         1},
        {"Esc at the prompt keeps the working value", Keys({"key c", "key 4\nwait 30\nkey Esc", "key /"}), 10,
         100, 7, 1},
        {"CLEAR writes the working copy switched off", Keys({"key c", Typed("12"), "key ."}), 10, 100, 12, 0},
    };
    for (const auto& c : cases) {
        ClearOpFireFilter(tank);
        OpFireAt(tank).armourMin = 10;
        OpFireAt(tank).armourMax = 100;
        OpFireAt(tank).afvRange = 7;
        Run(Leave(c.script));
        EXPECT_EQ(+Record(tank).armourMin, c.armourMin) << c.what;
        EXPECT_EQ(+Record(tank).armourMax, c.armourMax) << c.what;
        EXPECT_EQ(+Record(tank).afvRange, c.afvRange) << c.what;
        EXPECT_EQ(+Record(tank).active, c.active) << c.what;
    }
}

TEST_F(OpFireFilterScreen, CircleFlagsAndTheAirDefenceHold) {
    ClearOpFireFilter(tank);
    Run(Leave(Keys({"key a", "key s", "key i", "key ;", "key y", "key /"})));
    const OpFireRec r = Record(tank);
    EXPECT_EQ(r.circleAfv + 10 * r.circleSoft + 100 * r.circleInf + 1000 * r.circleAtg, 111)
        << "s and i flip the circle flags, not the ranges";
    EXPECT_EQ(+r.aaaHold, 1);
    EXPECT_EQ(+r.softRange, 0);
    EXPECT_EQ(+r.infRange, 0);
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 200, 270), "Yes");
    Run(Leave(Keys({"key v", "key ;", "key q", "key /"})));
    EXPECT_EQ(+Record(tank).circleAtg, 1);
    EXPECT_EQ(+Record(tank).aaaHold, 1) << "a key other than Y or N keeps the hold";
    Run(Leave(Keys({"key ;", "key n", "key /"})));
    EXPECT_EQ(+Record(tank).aaaHold, 0);
}

TEST_F(OpFireFilterScreen, PlatoonButtonGivesTheWholePlatoonTheRecord) {
    for (int u : {tank, platoon[0], platoon[1], platoon[2], enemy})
        ClearOpFireFilter(u);
    Run(Leave(Keys({"key c", Typed("25"), "key m", "wait 1200"})));
    char message[64];
    std::snprintf(message, sizeof message, "4 Units Changed in formation %s",
                  GetFormationLetters(gUnit[tank].formation));
    EXPECT_TRUE(WasPrinted(message));
    for (int u : {tank, platoon[0], platoon[1], platoon[2]}) {
        EXPECT_EQ(+Record(u).active, 1) << u;
        EXPECT_EQ(+Record(u).afvRange, 25) << u;
    }
    EXPECT_EQ(+Record(enemy).active, 0) << "the other side's units are left alone";
}

TEST_F(OpFireFilterScreen, SchemeKeysLoadAndTheSaveButtonsHaveNoKey) {
    const std::string path = "game data/opfire.INI";
    std::filesystem::remove(path); // the link to the generated file: the test's own copy follows
    std::ofstream(path) << "[opfire1]\nAFVEngagementRange=33\nAAAHold=1\n";
    const auto before = std::filesystem::last_write_time(path);
    ClearOpFireFilter(tank);
    OpFireAt(tank).afvRange = 5;
    Run(Leave(Keys({"key 5", "key 6", "key 7", "key /"})));
    EXPECT_EQ(+Record(tank).afvRange, 5) << "5, 6 and 7 do nothing";
    EXPECT_EQ(std::filesystem::last_write_time(path), before);
    Run(Leave(Keys({"key 1", "key ."})));
    EXPECT_EQ(+Record(tank).afvRange, 33);
    EXPECT_EQ(+Record(tank).aaaHold, 1);
    EXPECT_EQ(+Record(tank).active, 0) << "a loaded scheme is switched off";
    EXPECT_EQ(+Record(tank).infRange, 9) << "a missing key gives its default";
    for (int id : {26, 27, 28}) {
        ASSERT_NE(Seen(id), nullptr) << id;
        EXPECT_EQ(Seen(id)->key, 0) << id;
        ASSERT_NE(FindTooltip(id), nullptr);
        EXPECT_EQ(std::strchr(FindTooltip(id), '['), nullptr) << FindTooltip(id);
    }
    ASSERT_NE(Seen(22), nullptr);
    EXPECT_EQ(Seen(22)->key, '1');
}

TEST_F(OpFireFilterScreen, SavingASchemeAndAFailedSave) {
    std::filesystem::remove(
        "game data/opfire.INI"); // the link to the generated file: a file of its own follows
    ClearOpFireFilter(tank);
    OpFireAt(tank).afvRange = 21;
    OpFireAt(tank).circleAtg = 1;
    Run(Leave("")); // shows where the save buttons stand
    const SeenButton* save = Seen(27);
    ASSERT_NE(save, nullptr);
    char click[48];
    std::snprintf(click, sizeof click, "click %d %d", gRegion[1].x1 - 200 + (save->x1 + save->x2) / 2,
                  gRegion[1].y1 + (save->y1 + save->y2) / 2);
    Run(Leave(Keys({click})));
    OpFireRec r{};
    ASSERT_EQ(ReadOpFireScheme(2, &r), 1);
    EXPECT_EQ(+r.afvRange, 21);
    EXPECT_EQ(+r.circleAtg, 1);
    EXPECT_FALSE(WasPrinted("could NOT be saved"));

    OpFireAt(tank).afvRange = 22; // a value the file does not hold yet, so the save must write
    FailNextAtomicWrites(1);
    Run(Leave(Keys({click, "wait 1200"})));
    FailNextAtomicWrites(0);
    EXPECT_TRUE(WasPrinted("Standard Filter 2 could NOT be saved"));
}

void IgnoreScriptFault(const char*) {}

// Opportunity fire decided by a filter made on the screen: the scheme file gives the ranges and
// the armour band, the screen's keys and clicks the circle, and APPLY switches it on. Every die
// answers its lowest value; a unit engages when it takes the target as its own.
class FilterDecidesFire : public OpFireFilterScreen {
  protected:
    void TearDown() override {
        ClearRandomScript();
        SetRandomScriptFaultHook(kept_);
        OpFireFilterScreen::TearDown();
    }
    bool Engages(int firer, int target) {
        gUnit[firer].target = -1;
        gUnit[firer].fireStep = 0;
        kept_ = SetRandomScriptFaultHook(IgnoreScriptFault);
        SetRandomScript(nullptr, 0);
        TryOpportunityFire(firer, target);
        ClearRandomScript();
        return gUnit[firer].target == target;
    }
    void WriteScheme(int armourMax, int hold) {
        std::filesystem::remove("game data/opfire.INI");
        std::ofstream("game data/opfire.INI") << "[opfire1]\nAFVArmourMin=0\nAFVArmourMax=" << armourMax
                                              << "\nAFVEngagementRange=4\nInfEngagementRange="
                                                 "3\nSoftVehicleEngagementRange=5\nATGEngagementRange=0\n"
                                                 "CircleEngageInfantry=1\nAAAHold="
                                              << hold << "\n";
    }
    RandomScriptFaultHook kept_ = nullptr;
};

TEST_F(FilterDecidesFire, RangesPerKindArmourBandCircleAndPointBlank) {
    gScenario.visibility = 40;
    SetZoomLevel(1); // the far rifles stand inside the narrowed map view
    const int near = AddUnit(1, "Rifle Sqd AK", 1, 12, 5);    // 3 hexes
    const int far = AddUnit(1, "Rifle Sqd AK", 2, 15, 5);     // 6 hexes
    const int truck = AddUnit(1, "Ural-375 Truck", 3, 14, 5); // 5 hexes
    const int farTruck = AddUnit(1, "Ural-375 Truck", 4, 16, 5);
    const int tankTarget = AddUnit(1, "T-72B", 5, 11, 5);   // 2 hexes
    const int beside = AddUnit(1, "Rifle Sqd AK", 6, 9, 5); // the firer's own hex
    for (int u : {near, far, truck, farTruck, tankTarget, beside})
        ASSERT_GE(u, 0);
    gLoc[enemy].x = -1; // the platoon's T-72 out of the way
    const int front = gUnit[tankTarget].armour[0][1];
    ASSERT_GT(front, 0);
    const struct {
        const char* what;
        int armourMax;
        bool circleOnFar;
        int target;
        bool engages;
    } cases[] = {
        {"infantry within 3", front, false, near, true},
        {"infantry at 6", front, false, far, false},
        {"infantry at 6 inside the circle", front, true, far, true},
        {"soft vehicle within 5", front, false, truck, true},
        {"soft vehicle at 7", front, false, farTruck, false},
        {"tank at the top of the band", front, false, tankTarget, true},
        {"tank above the band", front - 1, false, tankTarget, false},
        {"point blank, always", 0, false, beside, true},
    };
    ClearOpFireFilter(tank);
    Run(Leave("")); // shows where the screen puts the view
    for (const auto& c : cases) {
        WriteScheme(c.armourMax, 0);
        std::string script = Keys({"key 1"});
        if (c.circleOnFar) script += Keys({ClickHex(gLoc[far].x, gLoc[far].y), "key r", Typed("0")});
        Run(Leave(script + Keys({"key /"})));
        ASSERT_EQ(+OpFireAt(tank).active, 1) << c.what;
        EXPECT_EQ(Engages(tank, c.target), c.engages) << c.what;
    }
}

// The hold typed on the screen reaches the record, and with it the Vulcan never engages the
// helicopter over twenty seeded draws. (Whether it engages without the hold rests on the air
// defence's own dice and spotting, covered by the opportunity-fire tests.)
TEST_F(FilterDecidesFire, TheAirDefenceHold) {
    const int flak = AddUnit(0, "M163 Vulcan", 4, 9, 7);
    const int helicopter = AddUnit(1, "Mi-24V Hind", 1, 12, 7);
    ASSERT_GE(flak, 0);
    ASSERT_GE(helicopter, 0);
    gUnit[helicopter].altitude = 1;
    gLoc[helicopter].height = 20;
    gUnit[flak].fireRange = 20;
    auto engagements = [&] {
        int count = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            gUnit[flak].target = -1;
            gUnit[flak].fireStep = 0;
            SeedRandom(seed);
            TryOpportunityFire(flak, helicopter);
            if (gUnit[flak].target == helicopter) ++count;
        }
        return count;
    };
    for (int hold : {0, 1}) {
        WriteScheme(255, hold);
        Run(Leave(Keys({"key 1", "key /"})), flak);
        ASSERT_EQ(+OpFireAt(flak).active, 1);
        EXPECT_EQ(+OpFireAt(flak).aaaHold, hold);
        if (hold) {
            EXPECT_EQ(engagements(), 0);
        }
    }
}

} // namespace
} // namespace orders_test
