// The orders phase on the test battlefield with the generated game data, run whole with a
// scripted player at 640 x 480 and at 1024 x 768: the frame is checked for the side's emblem, the
// command bar's buttons at their places with their frames and keys, the overview box left clear,
// and the unit panel's and header's texts in the message panel. With ZK_SHOTS_DIR set the frames
// are written there (orders_640.png, orders_1024.png) to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/emblems.h"
#include "view/overview.h"
#include "data/gamestate.h"
#include "ui/resources.h"
#include "flow/orders.h"
#include "orderscreenfixture.h"
#include "platform/gfx.h"
#include "platform/sys.h"
#include "ui/input.h"
#include "ui/menus.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace orders_test {
namespace {

struct ButtonSeen {
    int id, x1, y1, x2, y2, frame, key;
};

// What the screen showed at the phase's last full redraw: its pixels and the bar's buttons.
std::vector<uint8_t> gFrame;
std::vector<ButtonSeen> gButtons;

void KeepRedrawnScreen(int pane) {
    if (pane != PANE_SCREEN || FindButton(&gMenu, 26) == nullptr) return;
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    gFrame.assign(p, p + (size_t)gScreenWidth * (size_t)gScreenHeight);
    gButtons.clear();
    for (const ButtonRec* b = gMenu.first; b != nullptr; b = b->next)
        gButtons.push_back({b->id, b->x1, b->y1, b->x2, b->y2, b->frame[0], b->hotkey});
}

const ButtonSeen* Seen(int id) {
    for (const ButtonSeen& b : gButtons)
        if (b.id == id) return &b;
    return nullptr;
}

struct BarButton {
    int id, x, y, frame, key;
};
constexpr BarButton kBar[] = {
    {5, 53, 26, 750, 'p'},   {4, 18, 26, 755, 'n'},   {2, 18, 56, 700, '?'},    {3, 53, 56, 765, 'g'},
    {12, 18, 86, 770, 'l'},  {25, 53, 86, 775, 'y'},  {7, 18, 116, 780, 'b'},   {9, 53, 116, 785, 'r'},
    {15, 18, 146, 790, 'f'}, {14, 53, 146, 795, 't'}, {20, 18, 176, 800, 'z'},  {21, 53, 176, 805, 'x'},
    {18, 18, 206, 810, '+'}, {19, 53, 206, 815, '-'}, {17, 18, 236, 875, 'u'},  {910, 53, 236, 825, 'j'},
    {13, 18, 266, 830, 0},   {6, 53, 266, 840, 'h'},  {401, 18, 296, 860, 'e'}, {219, 53, 296, 835, '/'},
    {22, 18, 326, 845, 's'}, {26, 53, 326, 850, 'q'}, {786, 69, 6, 910, 'v'},
};
struct TextRow {
    int id, y, key;
    const char* label;
};
constexpr TextRow kTextRows[] = {{201, 355, 'p', "Preferences"},
                                 {202, 370, '}', "Unit View"},
                                 {221, 385, '^', "Rally Hex"},
                                 {222, 400, '~', "Scenario Info"}};

class OrdersScreen : public OrdersScreenTest {
  protected:
    void SetUp() override {
        OrdersScreenTest::SetUp();
        gFrame.clear();
        gButtons.clear();
    }
    void TearDown() override {
        gScreenUpdateHook = nullptr;
        OrdersScreenTest::TearDown();
    }
    void AddForces() {
        AddUnit(0, "Rifle Sqd", 0, 9, 5);
        AddUnit(0, "M1A1 Abrams", 1, 10, 8);
        AddUnit(0, "M109 SP", 2, 8, 9);
        AddUnit(0, "M2 Bradley", 3, 7, 6);
        AddUnit(1, "T-72B", 0, 16, 6);
        AddUnit(1, "T-80BV", 1, 15, 4);
        AddUnit(1, "Rifle Sqd AK", 2, 14, 8);
        AddUnit(1, "BMP-2", 3, 17, 7);
    }
    // The side's orders phase, seen at its last full redraw, then ended at once.
    void RunAndKeepTheScreen(int side, const char* shot) {
        gScreenUpdateHook = KeepRedrawnScreen;
        std::string script = "move 300 200\nwait 300\n";
        const char* dir = std::getenv("ZK_SHOTS_DIR");
        if (dir != nullptr) script += std::string("shot ") + dir + "/" + shot + "\n";
        RunPhase(side, script + "key q\nwait 30\nkey y\n");
        gScreenUpdateHook = nullptr;
        ASSERT_FALSE(gFrame.empty()) << "the phase redrew its screen";
        EXPECT_EQ(gTurnEnded, 1);
    }
    int FramePixel(int x, int y) const { return gFrame[(size_t)y * (size_t)gScreenWidth + (size_t)x]; }
    // The pixels of the shape frame drawn at the screen point, compared where the frame is not
    // transparent; rows from the screen row `below` on are left out. The pixels that differ.
    int Mismatches(const char* shape, int frame, int x, int y, int below = 1 << 20) {
        const uint8_t* data = nullptr;
        if (std::string(shape) == "menubut1") {
            data = gMenuButtonShape1;
        } else if (SelectShapeFile(shape)) {
            data = gCurrentShape;
        }
        EXPECT_NE(data, nullptr) << shape;
        if (data == nullptr) return -1;
        const GfxWindow scratch = CreateGfxWindow(gScreenWidth, gScreenHeight);
        PaneRec* pane = CreatePane(scratch, 0, 0, gScreenWidth, gScreenHeight);
        FillPane(pane, 0);
        DrawShapeFrame(pane, data, frame, x, y);
        const uint8_t* want = GfxWindowPixels(scratch);
        int wrong = 0, compared = 0;
        for (int py = 0; py < gScreenHeight && py < below; ++py)
            for (int px = 0; px < gScreenWidth; ++px) {
                const uint8_t w = want[(size_t)py * (size_t)gScreenWidth + (size_t)px];
                if (w == 0) continue;
                ++compared;
                wrong += FramePixel(px, py) != w;
            }
        DestroyPane(pane);
        DestroyGfxWindow(scratch);
        EXPECT_GT(compared, 20) << shape << " frame " << frame;
        return wrong;
    }
};

TEST_F(OrdersScreen, TheScreenShowsTheEmblemTheBarAtItsPlacesThePanelAndTheHeader) {
    AddForces();
    const struct {
        int width, height;
        const char* shot;
    } sizes[] = {{640, 480, "orders_640.png"}, {1024, 768, "orders_1024.png"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        UseScreenSize(size.width, size.height);
        Printed().clear();
        RunAndKeepTheScreen(0, size.shot);
        const int px = gRegion[1].x1, py = gRegion[1].y1;
        // The large emblem of side 0's nation above the bar (its lowest rows lie behind the first
        // row of buttons).
        EXPECT_EQ(Mismatches("Icon0095.shp", GetNationEmblemFrame(gScenario.nation[0], 3), px + 37, py + 13,
                             py + 26),
                  0);
        for (const BarButton& b : kBar) {
            SCOPED_TRACE(b.id);
            const ButtonSeen* seen = Seen(b.id);
            ASSERT_NE(seen, nullptr);
            EXPECT_EQ(seen->x1, b.x);
            EXPECT_EQ(seen->y1, b.y);
            // The replay button shows whether turns are recorded (no turn of the other side yet).
            EXPECT_EQ(seen->frame, b.id != 786 ? b.frame : (gRecorderAllowed ? 900 : 910));
            EXPECT_EQ(seen->key, b.key);
            EXPECT_EQ(Mismatches("newbut.shp", seen->frame, px + b.x, py + b.y), 0);
        }
        // The four text buttons where they fit above the overview box; one that would reach into
        // it waits off screen for its key.
        const int boxTop = gRegion[OVERVIEW_REGION].y1 - py;
        for (const TextRow& r : kTextRows) {
            SCOPED_TRACE(r.label);
            const ButtonSeen* seen = Seen(r.id);
            ASSERT_NE(seen, nullptr);
            EXPECT_EQ(seen->key, r.key);
            if (r.y + 14 <= boxTop) {
                EXPECT_EQ(seen->x1, 3);
                EXPECT_EQ(seen->y1, r.y);
            } else {
                EXPECT_GE(seen->x1, 777);
            }
        }
        EXPECT_EQ(size.width == 640, Seen(222)->x1 >= 777) << "only the small screen has no room for it";
        // Nothing of the bar lies in the overview box.
        const RegionRec& box = gRegion[OVERVIEW_REGION];
        for (const ButtonSeen& b : gButtons) {
            const bool inside =
                px + b.x2 > box.x1 && px + b.x1 < box.x2 && py + b.y2 > box.y1 && py + b.y1 < box.y2;
            EXPECT_FALSE(inside) << "button " << b.id;
        }
        // The unit panel of the first unit and the header.
        const struct {
            const char* text;
            int x, y;
        } lines[] = {{"0>  Rifle Sqd", 2, 4},      {"Ready", 2, 14},
                     {"  Out of Contact", 116, 4}, {"SHOTS: ", 200, 4},
                     {"RANGE: 500 yards", 300, 4}, {"MOVES: ", 200, 14},
                     {"SUPPRESSION: 0", 300, 14},  {"DAMAGE: 0", 401, 14},
                     {" Turn 2 ", 468, 4},         {" Visibility 20 ", 468, 14},
                     {" Length 16 ", 468, 24}};
        for (const auto& l : lines) {
            const std::vector<ScreenLine> found = Lines(l.text);
            ASSERT_FALSE(found.empty()) << l.text;
            EXPECT_EQ(found.back().pane, PANE_MESSAGE) << l.text;
            EXPECT_EQ(found.back().x, l.x) << l.text;
            EXPECT_EQ(found.back().y, l.y) << l.text;
        }
        // The panel's words are drawn: the message panel is not blank.
        int ink = 0;
        const PaneRec* panel = PaneAt(PANE_MESSAGE);
        for (int y = panel->y1; y <= panel->y2; ++y)
            for (int x = panel->x1; x < panel->x1 + 120; ++x)
                ink += FramePixel(x, y) != 0;
        EXPECT_GT(ink, 100);
    }
    UseScreenSize(1024, 768);
}

TEST_F(OrdersScreen, ASideWithoutUnitsSaysSoWhereTheScreenHasRoomForIt) {
    AddUnit(1, "T-72B", 0, 16, 6);
    for (int size = 0; size < 2; ++size) {
        UseScreenSize(size == 0 ? 640 : 1024, size == 0 ? 480 : 768);
        Printed().clear();
        RunAndKeepTheScreen(0, size == 0 ? "orders_none_640.png" : "orders_none_1024.png");
        const std::vector<ScreenLine> said = Lines("NO UNITS!");
        ASSERT_FALSE(said.empty());
        if (size == 0) {
            EXPECT_EQ(said.back().pane, PANE_MESSAGE) << "the overview box covers the bar's foot";
        } else {
            EXPECT_EQ(said.back().pane, PANE_RIGHT_PANEL);
            EXPECT_EQ(said.back().x, 15);
            EXPECT_EQ(said.back().y, 420);
        }
    }
    UseScreenSize(1024, 768);
}

TEST_F(OrdersScreen, SideOneOfTheSameNationShowsTheSharedEmblem) {
    gScenario.nation[1] = gScenario.nation[0];
    AddUnit(0, "Rifle Sqd", 0, 9, 5);
    AddUnit(1, "Rifle Sqd", 0, 16, 6);
    RunAndKeepTheScreen(1, "orders_side1.png");
    EXPECT_EQ(
        Mismatches("Icon0095.shp", GetNationEmblemFrame(SHARED_NATION_EMBLEM, 3), gRegion[1].x1 + 37, 13, 26),
        0);
}

// The frame shown with the enemy card: the last presented frame whose map pane has the card's
// top left and bottom right corners in colour 14 (the map is redrawn once the card closes).
std::vector<uint8_t> gCardFrame;

void KeepCardFrame(int) {
    const PaneRec* map = PaneAt(PANE_MAP);
    const uint8_t* p = GfxWindowPixels(gDrawWindow);
    if (map == nullptr || p == nullptr) return;
    const auto at = [&](int x, int y) {
        return p[(size_t)(map->y1 + y) * (size_t)gScreenWidth + (size_t)(map->x1 + x)];
    };
    if (at(3, 3) == 14 && at(260, 400) == 14)
        gCardFrame.assign(p, p + (size_t)gScreenWidth * (size_t)gScreenHeight);
}

// The enemy card: a box framed in colour 14 over the map's top left, with what can be seen of the
// unit, held until a key; of a hidden unit only the empty box.
TEST_F(OrdersScreen, TheEnemyCardFramesWhatCanBeSeenOfTheUnitOverTheMapUntilAKey) {
    AddUnit(0, "Rifle Sqd", 0, 9, 5);
    const int enemy = AddUnit(1, "T-72B", 0, 16, 6);
    ASSERT_GE(enemy, 0);
    UseScreenSize(640, 480);
    const PaneRec* map = PaneAt(PANE_MAP);
    ASSERT_NE(map, nullptr);
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        gLoc[enemy].hidden = hidden ? 1 : 0;
        Printed().clear();
        gCardFrame.clear();
        gScreenUpdateHook = KeepCardFrame;
        LoadInputScriptText("wait 20\nkey Shift\nwait 20\nkey x\n");
        ShowEnemyUnitCard(enemy);
        gScreenUpdateHook = nullptr;
        EXPECT_EQ(gKey, 0) << "the key that closed the card gives no order";
        EXPECT_EQ(InputScriptFinished(), 1);
        ASSERT_FALSE(gCardFrame.empty()) << "the card was shown";
        const auto at = [&](int x, int y) {
            return gCardFrame[(size_t)(map->y1 + y) * (size_t)gScreenWidth + (size_t)(map->x1 + x)];
        };
        // The frame on all four sides, the box blank inside and the map untouched outside.
        for (const int x : {3, 100, 260}) {
            EXPECT_EQ(at(x, 3), 14) << x;
            EXPECT_EQ(at(x, 400), 14) << x;
        }
        for (const int y : {3, 250, 400}) {
            EXPECT_EQ(at(3, y), 14) << y;
            EXPECT_EQ(at(260, y), 14) << y;
        }
        EXPECT_EQ(at(255, 395), 0);
        // Outside the box the map is as the view shows it once the card is gone.
        const uint8_t* after = GfxWindowPixels(gDrawWindow);
        int outside = 0, changed = 0;
        for (int y = map->y1; y <= map->y2 && y < gScreenHeight; ++y)
            for (int x = map->x1; x <= map->x2 && x < gScreenWidth; ++x) {
                const int rx = x - map->x1, ry = y - map->y1;
                if (rx >= 3 && rx <= 260 && ry >= 3 && ry <= 400) continue;
                ++outside;
                const size_t i = (size_t)y * (size_t)gScreenWidth + (size_t)x;
                changed += gCardFrame[i] != after[i];
            }
        EXPECT_GT(outside, 10000);
        EXPECT_EQ(changed, 0);
        if (hidden) {
            EXPECT_TRUE(Printed().empty()) << Printed().front().text;
            continue;
        }
        const struct {
            std::string text;
            int x, y; // -1: anywhere
        } lines[] = {{gUnit[enemy].name + std::string(" \n"), 8, 100},
                     {"Ready \n\n", 8, 108},
                     {"WEAPON\n\n", -1, -1},
                     {gWeapon[gUnit[enemy].weapon[0]].name + std::string(" \n"), -1, -1},
                     {"Speed ", -1, -1},
                     {" Track \n\n", 90, -1},
                     {"\nPress I for more info\n", 12, -1}};
        for (const auto& l : lines) {
            const std::vector<ScreenLine> found = Lines(l.text);
            ASSERT_FALSE(found.empty()) << l.text;
            EXPECT_EQ(found.front().pane, PANE_MAP) << l.text;
            if (l.x >= 0) {
                EXPECT_EQ(found.front().x, l.x) << l.text;
            }
            if (l.y >= 0) {
                EXPECT_EQ(found.front().y, l.y) << l.text;
            }
        }
        char speed[16];
        std::snprintf(speed, sizeof speed, " %3d \n", gUnit[enemy].speed);
        ASSERT_FALSE(Lines(speed).empty());
        EXPECT_EQ(Lines(speed)[0].x, 90);
        // Some of the card's words are drawn inside the box.
        int ink = 0;
        for (int y = 100; y < 130; ++y)
            for (int x = 8; x < 120; ++x)
                ink += at(x, y) != 0;
        EXPECT_GT(ink, 30);
    }
}

} // namespace
} // namespace orders_test
