// Special battles: the roll after a battle with its chances by difficulty, no roll right after a
// special battle, the missions of each kind and the declined attack; the SPECIAL BATTLE screen run
// headless with its page, title and buttons, and the kinds that show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "campaign/specialbattle.h"
#include "data/gamestate.h"
#include "data/random.h"
#include "frontend/screenfixture.h"

namespace {

// A fault in the scripted random values becomes a non-fatal failure, so the running test goes on
// and its later checks still report.
void FailOnScriptFault(const char* message) {
    ADD_FAILURE() << message;
}

// The roll and the screen work on globals, so the fixture sets the pending kind, the announcement
// and the missions before each test and clears what could leak into another suite afterwards.
class SpecialBattleTest : public screen_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The earlier hook is kept for TearDown; without putting it back, FailOnScriptFault would
        // stay installed after this suite.
        keptHook_ = SetRandomScriptFaultHook(FailOnScriptFault);
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        // Assault and defend differ from the delay and advance pair that a special battle sets, so
        // a test can tell changed missions from untouched ones.
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        std::filesystem::create_directories("scenarios");
        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before a screen can open it.
        std::ofstream("scenarios/sbattle02.txt")
            << "The enemy is off balance. Strike now, before your force is refitted.\n";
        std::ofstream("scenarios/sbattle01.txt") << "The enemy attacks before you can refit.\n";
    }
    void TearDown() override {
        ClearRandomScript();
        SetRandomScriptFaultHook(keptHook_);
        gSpecialBattle = 0;
        gAnnounceSpecialBattle = 0;
        gScenario.difficulty = 0;
        ScreenTest::TearDown();
    }
    // Takes the top edge of a button and clicks 6 pixels below it, so Press(420) asks for a click
    // at (290, 426).
    std::string Press(int y) const { return ClickAt(290, y + 6) + "wait 40\n"; }
    // Null means either that the snapshot was not taken or that it lacks the button, so a test for
    // an absent button should first find another one in the same snapshot. The pointer leads into
    // allSnaps_ and must not be kept once more snapshots are added.
    const screen_test::ButtonSnap* SnapButton(size_t snap, int id) const {
        if (snap >= allSnaps_.size()) return nullptr;
        for (const screen_test::ButtonSnap& b : allSnaps_[snap])
            if (b.id == id) return &b;
        return nullptr;
    }
    RandomScriptFaultHook keptHook_ = nullptr;
};

// The cases sit on both sides of each limit: the highest roll that brings a battle is 11 at
// difficulty 1, 14 at difficulty 2 and 9 at difficulty 3.
TEST_F(SpecialBattleTest, TheChanceByDifficulty) {
    struct Case {
        int difficulty, roll;
        bool follows;
    } const cases[] = {{1, 11, true}, {1, 12, false}, {2, 14, true}, {2, 15, false},
                       {3, 9, true},  {3, 10, false}, {3, 0, true}};
    for (const Case& c : cases) {
        gScenario.difficulty = static_cast<int8_t>(c.difficulty);
        // A kind left by the previous case would make the next roll only clear it, whatever the
        // chance.
        gSpecialBattle = 0;
        // The kind roll 39 gives kind 1, whose screen has only Continue.
        const int32_t draws[2] = {c.roll, 39};
        // A successful roll draws a second value for the kind, a failed one stops after the first.
        // The check for no values left then shows that the kind was really drawn.
        SetRandomScript(draws, c.follows ? 2 : 1);
        if (c.follows) Script("wait 30\n" + Press(420));
        EXPECT_EQ(RollSpecialBattle(), c.follows) << c.difficulty << " " << c.roll;
        EXPECT_EQ(RandomScriptValuesLeft(), 0);
        EXPECT_EQ(gSpecialBattle, c.follows ? 1 : 0);
        ClearRandomScript();
    }
}

TEST_F(SpecialBattleTest, NoneAtDifficultyZeroOrBelowAndNoneRightAfterASpecialBattle) {
    for (int difficulty : {0, -1, -3}) {
        gScenario.difficulty = static_cast<int8_t>(difficulty);
        SetRandomScript(nullptr, 0);
        EXPECT_FALSE(RollSpecialBattle());
        EXPECT_EQ(RandomCallCount(), 0) << "nothing is rolled at difficulty " << difficulty;
        ClearRandomScript();
    }
    // Difficulty 3 allows a battle, so the refusal below can only come from the kind already set.
    gScenario.difficulty = 3;
    for (int kind : {1, 2}) {
        gSpecialBattle = static_cast<int16_t>(kind);
        SetRandomScript(nullptr, 0);
        EXPECT_FALSE(RollSpecialBattle());
        EXPECT_EQ(RandomCallCount(), 0);
        EXPECT_EQ(gSpecialBattle, 0) << "the roll after a special battle only clears the kind";
        ClearRandomScript();
    }
}

// The first draw, 0, is within the limit of 14 at difficulty 2, so every case reaches its screen.
// The second picks the kind: 40 already gives kind 2, while 39 in the chance test gives kind 1.
TEST_F(SpecialBattleTest, TheKindsSetTheirMissionsAndTheAttackCanBeDeclined) {
    gScenario.difficulty = 2;
    struct Case {
        int kindRoll, button;
        bool follows;
        int special, mission0, mission1;
    } const cases[] = {
        {0, 420, true, 1, MISSION_DELAY, MISSION_ADVANCE},    // kind 1: Continue
        {40, 390, true, 2, MISSION_ADVANCE, MISSION_DELAY},   // kind 2: Attack
        {99, 420, false, 0, MISSION_ASSAULT, MISSION_DEFEND}, // kind 2: Do not attack
    };
    for (const Case& c : cases) {
        gSpecialBattle = 0;
        // An accepted battle overwrites the missions, and the declined case must find its starting
        // pair unchanged.
        gScenario.mission[0] = MISSION_ASSAULT;
        gScenario.mission[1] = MISSION_DEFEND;
        const int32_t draws[2] = {0, c.kindRoll};
        SetRandomScript(draws, 2);
        Script("wait 30\n" + Press(c.button));
        EXPECT_EQ(RollSpecialBattle(), c.follows) << c.kindRoll;
        EXPECT_EQ(gSpecialBattle, c.special) << c.kindRoll;
        EXPECT_EQ(gScenario.mission[0], c.mission0) << c.kindRoll;
        EXPECT_EQ(gScenario.mission[1], c.mission1) << c.kindRoll;
        ClearRandomScript();
    }
}

TEST_F(SpecialBattleTest, TheAttackOfferHasTwoButtonsAndDoNotAttackAnswers2) {
    // The pointer is parked away from both buttons before the picture is taken.
    Script("wait 30\n" + MoveTo(600, 470) + "shot SHOT(attack)\n" + Press(420));
    EXPECT_EQ(ShowSpecialBattleScreen(2), SPECIAL_DECLINE_ID);
    ExpectEverythingOnScreen();
    ASSERT_FALSE(allSnaps_.empty());
    const screen_test::ButtonSnap* attack = SnapButton(0, SPECIAL_ATTACK_ID);
    const screen_test::ButtonSnap* decline = SnapButton(0, SPECIAL_DECLINE_ID);
    ASSERT_TRUE(attack && decline);
    EXPECT_EQ(attack->label, "Attack");
    EXPECT_EQ(attack->tooltip, "Attack now without refit");
    // Recorded positions include the offset dx_, dy_; taking it off leaves the fixed layout
    // numbers.
    EXPECT_EQ(attack->x1 - dx_, 270);
    EXPECT_EQ(attack->y1 - dy_, 390);
    EXPECT_EQ(decline->label, "Do not attack");
    EXPECT_EQ(decline->tooltip, "Refit your forces");
    EXPECT_EQ(decline->y1 - dy_, 420);
    EXPECT_LE(attack->y2, decline->y1) << "the two buttons do not overlap";

    const screen_test::TextRec* title = FindShown("SPECIAL BATTLE");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1 - dx_, 260);
    EXPECT_EQ(title->y1 - dy_, 50);
    EXPECT_EQ(title->colour, 118);
    // The page, in colour 40, inside its box.
    const screen_test::TextRec* first = nullptr;
    for (const screen_test::TextRec& t : printed_)
        if (t.colour == 40) {
            if (first == nullptr) first = &t;
            EXPECT_GE(t.x1 - dx_, 120) << t.text;
            EXPECT_LE(t.x2 - dx_, 520) << t.text;
            EXPECT_GE(t.y1 - dy_, 90) << t.text;
            EXPECT_LE(t.y2 - dy_, 340) << t.text;
        }
    ASSERT_NE(first, nullptr) << "the page is drawn in colour 40";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the line may wrap anywhere after the sentence.
    EXPECT_EQ(first->text.rfind("The enemy is off balance.", 0), 0u) << first->text;
    const screen_test::ShotFrame shot = LoadShot("attack");
    ASSERT_EQ(shot.width, 640);
    // The pixel two to the left of the text serves as the background colour. More than 10
    // differing pixels show that the text reached the picture and was not merely recorded.
    for (const screen_test::TextRec* t : {title, first})
        EXPECT_GT(shot.CountOther(t->x1, t->y1, t->x2 + 1, t->y2 + 1, shot.At(t->x1 - 2, t->y1)), 10)
            << t->text;
}

TEST_F(SpecialBattleTest, KindOneAndTheLostCommanderShowOnlyContinue) {
    for (int kind : {1, 99, 5}) {
        // Snapshots and printed texts pile up over the passes, so each pass looks only at what was
        // added after these counts.
        const size_t before = allSnaps_.size();
        const size_t printed = printed_.size();
        Script("wait 30\n" + MoveTo(600, 470) + Press(420));
        // Continue answers with the same id as Attack; only the label and tooltip differ.
        EXPECT_EQ(ShowSpecialBattleScreen(kind), SPECIAL_ATTACK_ID);
        const screen_test::ButtonSnap* go = SnapButton(before, SPECIAL_ATTACK_ID);
        ASSERT_NE(go, nullptr) << kind;
        EXPECT_EQ(go->label, "Continue");
        EXPECT_EQ(go->tooltip, "Fight the next battle");
        EXPECT_EQ(go->y1 - dy_, 420);
        EXPECT_EQ(SnapButton(before, SPECIAL_DECLINE_ID), nullptr) << kind;
        // Kind 1 has its page; kinds 99 and 5 have none in this folder: their box stays empty.
        int pageLines = 0;
        for (size_t k = printed; k < printed_.size(); ++k)
            pageLines += printed_[k].colour == 40;
        EXPECT_EQ(pageLines > 0, kind == 1) << kind;
    }
}

TEST_F(SpecialBattleTest, AnInvalidKindShowsNothingAndClearsThePendingBattle) {
    for (int kind : {0, 10, 98, 100, -1}) {
        // Both globals start non-zero, so the zeros below must come from the call itself.
        gSpecialBattle = 2;
        gAnnounceSpecialBattle = 1;
        // The script holds no click, so the call has to return without waiting for a button.
        Script("");
        const size_t printed = printed_.size();
        EXPECT_EQ(ShowSpecialBattleScreen(kind), SPECIAL_ATTACK_ID) << kind;
        EXPECT_EQ(gSpecialBattle, 0) << kind;
        EXPECT_EQ(gAnnounceSpecialBattle, 0) << kind;
        EXPECT_EQ(printed_.size(), printed) << "nothing drawn for kind " << kind;
    }
}

} // namespace
