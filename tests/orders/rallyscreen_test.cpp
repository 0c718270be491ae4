// The SET RALLY POINT screen run headless with a scripted player on the test battlefield: the
// title and the rally line, clicks inside the border and on the outer ring, clearing, the copies
// to the company and the force, walking the formations with p and g, what leaving hands back,
// the marker seen only by its own side, the map drawn over the backdrop at every screen size, and
// the backward walk of PreviousFormationHQ.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "view/mapdraw.h"
#include "view/mapview.h"
#include "data/formations.h"
#include "data/gamestate.h"
#include "data/locations.h"
#include "flow/orders.h"
#include "orders/standorders.h"
#include "platform/gfx.h"
#include "view/mapview.h"
#include "flow/orders.h"
#include "platform/sys.h"
#include "standingfixture.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace orders_test {
namespace {

// Side 0: company A (its HQ in A) with platoons B and C under A's HQ unit, and company D on its
// own; side 1: formation E.
class RallyScreen : public StandingScreenTest {
  protected:
    void SetUp() override {
        StandingScreenTest::SetUp();
        UseScreenSize(640, 480);
        // Company A reuses the formation the base fixture made for side 0, so AddUnit puts its HQ
        // there directly. The other formations of side 0 are made here and filled through
        // AddUnitTo.
        a = formation_[0];
        gForm[a].level = 1;
        hqA = AddUnit(0, "M1A1 Abrams", 0, 9, 5);
        b = NewFormation(0);
        unitB = AddUnitTo(b, "Rifle Sqd", 0, 10, 7);
        c = NewFormation(0);
        unitC = AddUnitTo(c, "Rifle Sqd", 0, 12, 7);
        // higherHq holds the slot of a unit, not the number of a formation: B and C belong to
        // company A because they name its HQ tank.
        gForm[b].higherHq = gForm[c].higherHq = static_cast<int16_t>(hqA);
        d = NewFormation(0);
        gForm[d].level = 1;
        unitD = AddUnitTo(d, "M1A1 Abrams", 0, 14, 9);
        e = formation_[1];
        unitE = AddUnit(1, "T-72B", 0, 16, 6);
        gOrdersSide = 0;
        // 0,0 counts as having no rally hex, so each test starts with none set, on either side.
        for (int f : {a, b, c, d, e})
            gForm[f].rallyX = gForm[f].rallyY = 0;
    }
    // Makes a formation of level 0, a platoon in these tests; the caller raises level to 1 for a
    // company.
    int NewFormation(int side) {
        const int f = CreateFormation(side);
        EXPECT_GE(f, 0);
        gForm[f].inUse = 1;
        gForm[f].level = 0;
        return f;
    }
    int AddUnitTo(int formation, const char* entry, int position, int x, int y) {
        // AddUnit makes a first unit the head of the side's own fixture formation: keep that one's.
        const int side = gForm[formation].side, own = formation_[side];
        // Both fields are saved before AddUnit and restored after it. Without this, adding a rifle
        // squad to B would make that squad the head of company A.
        const int16_t first = gForm[own].firstUnit, hq = gForm[own].hqUnit;
        const int u = AddUnit(side, entry, position, x, y);
        gForm[own].firstUnit = first;
        gForm[own].hqUnit = hq;
        if (u < 0) return u;
        gUnit[u].formation = static_cast<int16_t>(formation);
        // Position 0 makes the unit both first unit and HQ of its formation; a unit at another
        // position joins without changing its head.
        if (position == 0) gForm[formation].firstUnit = gForm[formation].hqUnit = static_cast<int16_t>(u);
        return u;
    }
    // Runs the screen from the given unit and returns the unit it hands back through the pointer.
    // Old printed lines are dropped first, so checks see this run alone. Esc is added to every
    // script because the call returns when the screen is left, and the script is emptied
    // afterwards so that no remaining steps reach a later run.
    int Run(const std::string& script, int from) {
        Printed().clear();
        LoadInputScriptText((script + "move 100 200\nwait 100\nkey Esc\n").c_str());
        int16_t unit = static_cast<int16_t>(from);
        RunSetRallyPointScreen(&unit);
        LoadInputScriptText("");
        return unit;
    }
    static std::string Hex(int f) {
        return std::to_string(gForm[f].rallyX) + "," + std::to_string(gForm[f].rallyY);
    }
    // The index of the last printed line holding the words, -1 none.
    int LastIndexOf(const std::string& words) const {
        // Keeps the last match rather than the first, so two results can be compared to tell which
        // text was printed later.
        int found = -1;
        for (size_t i = 0; i < Printed().size(); ++i)
            if (Printed()[i].text.find(words) != std::string::npos) found = static_cast<int>(i);
        return found;
    }

  public:
    int a = -1, b = -1, c = -1, d = -1, e = -1;
    int hqA = -1, unitB = -1, unitC = -1, unitD = -1, unitE = -1, second = -1;
};

// The first run is there for its view: ClickHex works from the view kept at the last present, and
// its argument is worked out before the second run begins.
TEST_F(RallyScreen, AClickSetsTheRallyHexAndTheOuterRingDoesNot) {
    Run("", unitB); // shows where the screen puts the view
    // The target is taken from the unit's real place, which is not the pair given to AddUnit:
    // columns are shifted by kOffsetX. One column and two rows away keeps the click off the unit's
    // own hex.
    const int hx = gLoc[unitB].x + 1, hy = gLoc[unitB].y + 2;
    Run(Keys({ClickHex(hx, hy)}), unitB);
    EXPECT_EQ(Hex(b), std::to_string(hx) + "," + std::to_string(hy));
    EXPECT_TRUE(WasPrinted("SET RALLY POINT"));
    EXPECT_EQ(LastAt(PANE_RIGHT_PANEL, 2, 168), "Rally Hex: " + Hex(b));
    EXPECT_EQ(Hex(a), "0,0") << "only the formation shown";
    // Each line on the right panel has to end within the panel: its start plus its text width may
    // not exceed x2 - x1.
    const int width = gRegion[1].x2 - gRegion[1].x1;
    for (const ScreenLine& l : Printed())
        if (l.pane == PANE_RIGHT_PANEL) {
            EXPECT_LE(l.x + TextWidth(l.text.c_str()), width) << l.text;
        }
    // A printed line proves that the text was asked for, not that it can be seen, so the title's
    // rectangle in the kept frame is searched for a pixel other than colour 0.
    EXPECT_TRUE(HasInkIn(gRegion[1].x1 + 3, 12, gRegion[1].x1 + 3 + TextWidth("SET RALLY POINT"),
                         12 + FontCharHeight(gFont), 0));
    // These are buttons as they stood at the last kept present; the menu itself need not exist any
    // more after Run.
    for (int id : {2, 3, 7, 4, 6, 25, 18, 19, 8, 30, 31, 9999})
        EXPECT_NE(Seen(id), nullptr) << id;
    EXPECT_EQ(+gLoc[LOC_PLAN_BASE].x, -1) << "the marker leaves with the screen";

    // A formation at the map's left edge: a click on column 0 sets nothing.
    const int edge = NewFormation(0);
    // Taking kOffsetX away cancels the shift, so the unit stands at map column 1. Column 0, part
    // of the outer ring, is then close enough to be clicked.
    const int unitEdge = AddUnitTo(edge, "Rifle Sqd", 0, 1 - kOffsetX, 10);
    Run("", unitEdge);
    Run(Keys({ClickHex(0, gLoc[unitEdge].y)}), unitEdge);
    EXPECT_EQ(Hex(edge), "0,0");
    EXPECT_LT(LastIndexOf("Rally Hex:"), 0) << "no rally line while there is no rally hex";
}

TEST_F(RallyScreen, ClearingHidesTheRallyLine) {
    gForm[b].rallyX = 20;
    gForm[b].rallyY = 21;
    // The rally hex is set before the run, so the screen first prints the line for 20,21 and then
    // handles the key that clears it.
    Run(Keys({"key ."}), unitB);
    EXPECT_EQ(Hex(b), "0,0");
    EXPECT_GE(LastIndexOf("Rally Hex: 20,21"), 0) << "shown before the clear";
    // The title is printed again when the screen is redrawn. If its last index is above that of
    // the rally line, the newest drawing left the rally line out.
    EXPECT_GT(LastIndexOf("SET RALLY POINT"), LastIndexOf("Rally Hex:")) << "not shown after it";
}

// Each case starts with a rally hex in one formation and checks all five afterwards, both those
// that must receive the copy and those that must stay at 0,0. The count in the message includes
// the formation copied from: from platoon B the company is B, A and C, which makes 3. Formation E
// is on the other side and stays untouched even by the copy to the force.
TEST_F(RallyScreen, CopiesToTheCompanyAndTheForce) {
    const struct {
        const char* what;
        int from;
        const char* key;
        const char* message;
        std::vector<int> reached;
    } cases[] = {
        {"a platoon's company", unitB, "key c", "3 Formations changed in this Company", {b, a, c}},
        {"a company and its platoons", hqA, "key c", "3 Formations changed in this Company", {a, b, c}},
        {"a company without platoons", unitD, "key c", "1 Formations changed in this Company", {d}},
        {"the force", unitC, "key a", "4 Formations changed in this force", {a, b, c, d}},
    };
    for (const auto& k : cases) {
        for (int f : {a, b, c, d, e})
            gForm[f].rallyX = gForm[f].rallyY = 0;
        // The source is the formation of the unit the screen starts from; 30,22 differs from the
        // cleared value, so a copy can be told from a formation that was passed over.
        const int own = gUnit[k.from].formation;
        gForm[own].rallyX = 30;
        gForm[own].rallyY = 22;
        Run(Keys({k.key, "wait 1200"}), k.from);
        EXPECT_TRUE(WasPrinted(k.message)) << k.what;
        for (int f : {a, b, c, d, e}) {
            const bool reached = std::find(k.reached.begin(), k.reached.end(), f) != k.reached.end();
            EXPECT_EQ(Hex(f), reached ? "30,22" : "0,0") << k.what << ", formation " << f;
        }
    }
}

// The formations were made in the order A, B, C, D, and the keys walk them in that order. From C,
// one p shows B and a second shows A; from A, p wraps round to D. Each case expects the head unit
// of the formation shown last.
TEST_F(RallyScreen, WalkingTheFormationsAndLeaving) {
    const struct {
        const char* what;
        std::string script;
        int from, shownLast;
    } cases[] = {
        {"p steps back", Keys({"key p"}), unitC, unitB},
        {"p twice", Keys({"key p", "key p"}), unitC, hqA},
        {"p from the lowest formation wraps to the highest", Keys({"key p"}), hqA, unitD},
        {"g steps on", Keys({"key g"}), unitB, unitC},
        {"nothing pressed", "", unitC, unitC},
    };
    for (const auto& k : cases) {
        // Set to no unit first, so that even the case without a key press proves that the screen
        // stored the unit on leaving.
        gCurrentUnit = -1;
        const int back = Run(k.script, k.from);
        // The returned unit, the current unit and the current formation must agree, or the caller
        // would carry on with a mixed selection.
        EXPECT_EQ(back, k.shownLast) << k.what;
        EXPECT_EQ(+gCurrentUnit, k.shownLast) << k.what;
        EXPECT_EQ(+gCurrentFormation, +gUnit[k.shownLast].formation) << k.what;
    }
}

TEST_F(RallyScreen, TheMarkerIsSeenOnlyByItsSide) {
    const int x = gLoc[unitB].x + 2, y = gLoc[unitB].y;
    // The view is centred on the hex that will carry the marker, so the marker falls inside the
    // pixels being compared.
    CentreViewOnHex(x, y, 0, 0);
    // Draws the map as one side sees it and returns a copy of the window. The copy is needed
    // because the next redraw writes to the same pixels.
    auto mapPixels = [](int side) {
        RedrawMapView(0, side);
        const uint8_t* p = GfxWindowPixels(gDrawWindow);
        return std::vector<uint8_t>(p, p + (size_t)gScreenWidth * (size_t)gScreenHeight);
    };
    // Both pictures are taken before the marker is placed. Each side is compared with its own
    // picture, as the two views may differ for other reasons.
    const std::vector<uint8_t> without[2] = {mapPixels(0), mapPixels(1)};
    PlaceRallyMarker(unitB, x, y);
    EXPECT_EQ(+gLoc[LOC_PLAN_BASE].x, x);
    EXPECT_NE(mapPixels(0), without[0]) << "the own side sees the marker";
    EXPECT_EQ(mapPixels(1), without[1]) << "the other side does not";
    PlaceRallyMarker(unitB, 0, y);
    EXPECT_EQ(+gLoc[LOC_PLAN_BASE].x, -1) << "a column below 1 takes it off";
    // An exact match with the first picture shows that removing the marker leaves no trace after a
    // redraw.
    EXPECT_EQ(mapPixels(0), without[0]);
}

TEST_F(RallyScreen, TheMapShowsOverTheBackdropAtEverySize) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        UseScreenSize(width, height);
        Run(Keys({"key d"}), unitB); // a button redraws the whole screen
        // Leaving the screen may change the layout, and MapPaneLikeness returns 0 if the map
        // pane's corner is not where it was in the kept frame. The layout and zoom are therefore
        // set again before the comparison.
        LayOutScreen();
        SetZoomLevel(gZoom);
        // More than 99 of every 100 compared pixels must match, which leaves room for a small
        // difference but not for a backdrop covering the map.
        EXPECT_GT(MapPaneLikeness(0), 0.99);
    }
    UseScreenSize(640, 480);
}

TEST_F(RallyScreen, PreviousFormationHQ) {
    // The expected results rest on this order, since stepping back goes to the next lower
    // formation number and wraps to the highest.
    ASSERT_LT(a, b);
    ASSERT_LT(b, c);
    ASSERT_LT(c, d);
    // A second squad in C at position 1: it does not become the head, but can be returned when C's
    // first unit is off the map.
    second = AddUnitTo(c, "Rifle Sqd", 1, 13, 7);
    // Units are named by their index in units, as their slots are not known until SetUp has run.
    // Example: from 3 (unitD) the step back reaches C; with unitC off the map the answer is 4, the
    // second squad. If that squad is also waiting as a reinforcement, C offers nobody and the walk
    // goes on to B, index 1.
    const struct {
        const char* what;
        void (*prepare)(RallyScreen&);
        int from, expected; // indices into units: hqA, unitB, unitC, unitD, second, -1 none
    } cases[] = {
        {"the formation before", nullptr, 2, 1},
        {"the first of the side wraps to the highest", nullptr, 0, 3},
        {"a first unit off the map gives the lowest slot on the map",
         [](RallyScreen& t) { gLoc[t.unitC].x = -1; }, 3, 4},
        {"a first unit of an off-map kind rules the formation out",
         [](RallyScreen& t) { gUnit[t.unitB].isOffMapKind = 1; }, 2, 0},
        {"a waiting reinforcement does not stand in",
         [](RallyScreen& t) {
             gLoc[t.unitC].x = -1;
             gUnit[t.second].reinforceTurn = 5;
         },
         3, 1},
        {"formations of the other side are passed over", [](RallyScreen& t) { gForm[t.b].side = 1; }, 2, 0},
        {"no other formation: the side's first unit",
         [](RallyScreen& t) {
             for (int f : {t.a, t.b, t.d})
                 gForm[f].inUse = 0;
         },
         2, 0},
    };
    const int units[] = {hqA, unitB, unitC, unitD, second};
    for (const auto& k : cases) {
        // A case's changes would carry over into the next one, so sides, use flags, unit kinds,
        // reinforcement turns and unitC's column are all reset before each prepare.
        for (int f : {a, b, c, d})
            gForm[f].inUse = 1, gForm[f].side = 0;
        for (int u : units) {
            gUnit[u].isOffMapKind = 0;
            gUnit[u].reinforceTurn = 0;
        }
        // The column unitC was given in SetUp, with the map shift added; two of the cases set it
        // to -1.
        gLoc[unitC].x = static_cast<int16_t>(kOffsetX + 12);
        if (k.prepare) k.prepare(*this);
        EXPECT_EQ(PreviousFormationHQ(units[k.from]), units[k.expected]) << k.what;
    }
    EXPECT_EQ(PreviousFormationHQ(-1), -1);
    // MAX_UNITS is the first number past the last slot, so both ends of the valid range are
    // tested.
    EXPECT_EQ(PreviousFormationHQ(MAX_UNITS), -1);
}

} // namespace
} // namespace orders_test
