// PBEM passwords on the security menu, the password prompt and player 2's tournament screen,
// run headless with typed passwords: matching without regard to case, the nine-character limit,
// the typed text kept out of the screen, the recorder and every file, the exits, and the PBEM
// auto-save's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/battlestate.h"
#include "data/recorder.h"
#include "ui/recordscreen.h"
#include "data/gamefiles.h"
#include "data/gamestate.h"
#include "data/passwords.h"
#include "data/pbemsecurity.h"
#include "data/scramble.h"
#include "data/units.h"
#include "frontend/securitymenu.h"
#include "screenfixture.h"
#include "support/layoutcheck.h"
#include "support/typedkeys.h"
#include "ui/screen.h"
#include "settings/config.h"
#include "ui/text.h"

namespace {

namespace fs = std::filesystem;

// Each pair is an x, y for ClickAt. All four share x 320, the middle of a 640-wide screen, and the
// 1024x768 run of the first test uses the same numbers.
constexpr int kPassword[2] = {320, 189};
constexpr int kContinue[2] = {320, 299};
// The mode button exists only on player 1's menu and only once side 0 has a password, so scripts
// click this point after TypePassword.
constexpr int kMode[2] = {320, 231};
constexpr int kMainMenu[2] = {320, 341};

// A test first lays down the whole input with Script, then calls the screen, which plays that
// input and returns when it is left. The checks then read the game's globals and the texts and
// buttons the fixture recorded. Script therefore has to come before the call, and a script for the
// menu has to end with a way out: Continue, or a yes to the main menu question.
class SecurityMenuTest : public screen_test::ScreenTest {
  protected:
    // The tests overwrite these globals, so each one starts from the same state. A gComputerSide
    // of 2 names neither side 0 nor side 1, so both are played by people; a gPbemSlot of -1 is no
    // slot, and the auto-save refuses it. Nations 7 and 11 are the names the checks look up.
    void SetUp() override {
        ScreenTest::SetUp();
        gComputerSide = 2;
        gCampNum = 0;
        gPBEMMode = 0;
        gGameQuit = 0;
        gPbemSlot = -1;
        gScenario.nation[0] = 7;
        gScenario.nation[1] = 11;
    }
    // Takes one of the point constants above and returns script text; nothing is clicked until a
    // screen runs the script.
    std::string Click(const int* point) const { return ClickAt(point[0], point[1]); }
    // Clicks the password button, types the text with Enter, gives the menu 30 to take it, then
    // moves the pointer off the column of buttons. The menu is still open afterwards, so the
    // caller adds the click that leaves it.
    std::string TypePassword(const std::string& text) const {
        return Click(kPassword) + TypedKeysScript(text + "<Enter>") + "wait 30\n" + MoveTo(600, 460);
    }
    // Whether a printed text ever held the word, in any case.
    bool PrintedAnyCase(const std::string& word) const {
        // Both sides are lowered before the search, so "AbC" is found in "xABCx". Each printed
        // text is searched by itself: a word split over two prints is not found.
        std::string lower = word;
        // The lambda takes an unsigned char because tolower is undefined for a negative char,
        // which a letter outside ASCII can be.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const screen_test::TextRec& t : printed_) {
            std::string text = t.text;
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (text.find(lower) != std::string::npos) return true;
        }
        return false;
    }
    // A file's bytes as they lie on disk and, for a game file, as the game reads them: the image
    // unscrambled (with the slot its name ends in) and every chunk unpacked. chunks counts the
    // chunks found.
    static std::string ReadableText(const fs::path& path, int* chunks) {
        // The file is read whole and kept twice: disk stays as read, while image may be
        // unscrambled in place below.
        std::ifstream in(path, std::ios::binary);
        const std::string disk((std::istreambuf_iterator<char>(in)), {});
        std::vector<uint8_t> image(disk.begin(), disk.end());
        const std::string stem = path.stem().string();
        // A negative header length means the image is not readable as it lies, so it is taken as
        // scrambled when its name ends in a digit. The key is the number in the last three
        // characters: ZkEml003 gives 3.
        if (HeaderLengthOf(image.data(), image.size()) < 0 && stem.size() >= 3 &&
            std::isdigit(static_cast<unsigned char>(stem.back())))
            ScrambleBuffer(image.data(), image.size(), std::stoi(stem.substr(stem.size() - 3)));
        // The result starts with the raw bytes, followed by the image, so one search covers both
        // forms. A file that was not scrambled simply appears twice.
        std::string text = disk;
        text.append(image.begin(), image.end());
        // Without a recognised header, at starts at the end of the image, the loop does not run
        // and chunks stays unchanged. Other files are thus searched as plain bytes only.
        const int header = HeaderLengthOf(image.data(), image.size());
        size_t at = header > 0 ? static_cast<size_t>(header) : image.size();
        // A chunk header holds the data length in bytes 4 to 7 and the packed flag in byte 8. The
        // length is copied out with memcpy because the chunk can start at an odd address.
        while (at + CHUNK_HEADER_BYTES <= image.size()) {
            int32_t length = 0;
            std::memcpy(&length, &image[at + 4], sizeof length);
            const bool packed = image[at + 8] != 0;
            at += CHUNK_HEADER_BYTES;
            // The negative test comes first, since the cast would turn -1 into a huge size. The
            // loop condition has already proved that a whole header fits, so image.size() - at
            // cannot wrap below zero.
            if (length < 0 || static_cast<size_t>(length) > image.size() - at) break;
            const uint8_t* data = image.data() + at;
            // A packed chunk is unpacked twice: the first call, with no destination, returns the
            // unpacked size, and the second fills a block of exactly that size.
            if (packed) {
                std::vector<uint8_t> block(
                    static_cast<size_t>(UnpackChunk(data, length, nullptr, INT32_MAX)));
                UnpackChunk(data, length, block.data(), static_cast<int32_t>(block.size()));
                text.append(block.begin(), block.end());
            } else {
                text.append(data, data + length);
            }
            // The length counts the bytes in the file, packed or not, so this step lands on the
            // next header. Stepping by the unpacked size would lose the chain.
            at += static_cast<size_t>(length);
            ++*chunks;
        }
        return text;
    }
    // Looks for the word as given and in capitals: for "Zq7Xw" that is "Zq7Xw" and "ZQ7XW". Other
    // mixtures of case are not looked for, unlike in PrintedAnyCase.
    static bool TextHolds(const std::string& text, const std::string& word) {
        std::string upper = word;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        return text.find(word) != std::string::npos || text.find(upper) != std::string::npos;
    }
    // The packed record's field, copied (a reference to it would be misaligned).
    static int P2Mark(int k) { return gScenario.p2PasswordMark[k]; }
    // A missing folder counts as 0; a directory_iterator on it would throw instead. Only the
    // folder's own entries are counted, not those of its subfolders.
    static int FilesIn(const char* folder) {
        if (!fs::is_directory(folder)) return 0;
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

// The parameter is the screen's width and height, in that order.
class SecurityMenuSizeTest : public SecurityMenuTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

// The picture is taken between the Enter and Continue, while the masked line is still on the
// screen; the checks on the stored password run after the menu has returned.
TEST_P(SecurityMenuSizeTest, APasswordTypedInMixedCaseIsStoredHashedAndShownMasked) {
    UseScreenSize(GetParam().first, GetParam().second);
    Script("wait 50\n" + TypePassword("AbC") + "shot SHOT(set)\n" + Click(kContinue));
    SecurityMenu(0);
    ExpectEverythingOnScreen();
    EXPECT_EQ(CheckPbemPassword(0, "abc"), 1);
    EXPECT_EQ(CheckPbemPassword(0, "ABC"), 1);
    // A correct beginning is not enough: "ab" fails although "abc" is stored.
    EXPECT_EQ(CheckPbemPassword(0, "ab"), 0);
    EXPECT_EQ(gEmail.password[0][0], PASSWORD_VERSION) << "the field holds the hash scheme's marker";
    EXPECT_EQ(gEmail.passwordEntered[0], 1);
    EXPECT_TRUE(Shown("SECURITY MENU"));
    EXPECT_TRUE(Shown(std::string(NationName(7)) + " Player"));
    // The finished line shows five asterisks for a password of three characters, so it does not
    // give away the length. During entry the count is exact, which the "***" check below covers.
    EXPECT_TRUE(Shown("PASSWORD: *****"));
    EXPECT_TRUE(EverPrinted("***")) << "the entry showed one asterisk per character";
    EXPECT_FALSE(PrintedAnyCase("abc")) << "the typed text never reaches the screen";
    ASSERT_NE(Button(SECURITY_ID_MODE), nullptr) << "the mode button once side 0 has a password";
    EXPECT_EQ(Button(SECURITY_ID_MODE)->label, "Full Security\n");
    EXPECT_EQ(Tooltip(SECURITY_ID_MODE), "PBEM Security Mode is FULL - press to change\n");
    EXPECT_EQ(Tooltip(SECURITY_ID_CONTINUE),
              "Press Continue then select one of the email save slots IF a SECURE PBEM game\n");
    EXPECT_EQ(Tooltip(SECURITY_ID_PASSWORD),
              "Enter a Security Password (+ENTER) THEN press Continue for a SECURE PBEM game\n");

    // The picture: the masked line on its dark pane.
    const screen_test::ShotFrame shot = LoadShot("set");
    ASSERT_EQ(shot.width, GetParam().first);
    const screen_test::TextRec* line = FindShown("PASSWORD: *****");
    ASSERT_NE(line, nullptr);
    // The pane spans x 170 to 470 on a 640-wide screen; dx_ moves both limits along with the menu
    // on a wider one.
    EXPECT_GE(line->x1, 170 + dx_);
    EXPECT_LE(line->x2, 470 + dx_);
    // The pixel two to the left of the line gives the pane's colour. More than 20 pixels of
    // another colour inside the text's box show that the line was drawn and not just reported.
    EXPECT_GT(
        shot.CountOther(line->x1, line->y1, line->x2 + 1, line->y2 + 1, shot.At(line->x1 - 2, line->y1)), 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SecurityMenuSizeTest,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1024, 768)));

TEST_F(SecurityMenuTest, NoGameFileNorRecorderStreamHoldsTheTypedText) {
    // The channel has to be open before text recording is hooked and the menu runs, or there would
    // be no stream to search. It is closed only after the stream has been copied out.
    ASSERT_TRUE(OpenRecChannel(400000, REC_CHANNEL_SIDE0, 1));
    // The fixture's text hook is taken off and its refresh hook remembered while the recorder
    // listens. Both are put back after the run, once text recording has been switched off.
    const TextDrawHook keptText = SetTextDrawHook(nullptr);
    const ScreenUpdateHook keptRefresh = gScreenUpdateHook;
    HookTextRecording(1);
    Script("wait 50\n" + TypePassword("Zq7Xw") + Click(kContinue));
    SecurityMenu(0);
    HookTextRecording(0);
    SetTextDrawHook(keptText);
    gScreenUpdateHook = keptRefresh;
    // Proves that the typing reached the menu. If nothing had been entered, the searches for the
    // typed text would succeed without testing anything.
    ASSERT_EQ(CheckPbemPassword(0, "zq7xw"), 1);

    const RecChannelRec* channel = RecChannelAt(REC_CHANNEL_SIDE0);
    ASSERT_NE(channel, nullptr);
    // Only the bytes up to the channel's write position are recorded data; the rest of the buffer
    // is left out.
    const std::string stream(reinterpret_cast<const char*>(RecChannelBuffer(REC_CHANNEL_SIDE0)),
                             static_cast<size_t>(channel->write));
    // The texts that have to be there are looked for first: an empty stream would otherwise pass
    // the two absence checks that follow.
    EXPECT_NE(stream.find("SECURITY MENU"), std::string::npos) << "the channel recorded the screen";
    EXPECT_NE(stream.find("*****"), std::string::npos);
    EXPECT_EQ(stream.find("Zq7Xw"), std::string::npos);
    EXPECT_EQ(stream.find("ZQ7XW"), std::string::npos);
    CloseRecChannel(REC_CHANNEL_SIDE0);

    // The PBEM save is the only game file a game with a password may write.
    gPbemSlot = 3;
    // The save succeeds with force at 0 because side 0 has a password and slot 3 is on the list.
    // It is what puts a file with packed chunks on disk for the loop to read.
    ASSERT_EQ(AutoSavePbemGame(0, 0), 1);
    int files = 0, chunks = 0;
    // The first two folders are relative paths and so also lie below ".": a file in them is read
    // in both passes and counted in both.
    for (const char* folder : {"PBEM Games", "Saved Games", "."})
        if (fs::is_directory(folder))
            for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
                // Folders and anything under "game data/" are passed over and add to neither
                // count.
                if (!e.is_regular_file() || e.path().string().find("game data/") != std::string::npos)
                    continue;
                ++files;
                EXPECT_FALSE(TextHolds(ReadableText(e.path(), &chunks), "Zq7Xw")) << e.path();
            }
    EXPECT_GE(files, 1);
    EXPECT_GE(chunks, 40) << "the PBEM save was read chunk by chunk";
}

// A password typed one character to a pump, or all at once with its Enter in one pump, is set
// whole, and the prompt then refuses one that differs only in its last character.
TEST_F(SecurityMenuTest, APasswordTypedAtAnyPaceIsSetWholeAndAWrongOneIsRefused) {
    // Both paces go through the same two steps: the password is set on the menu, then the prompt
    // is given a near miss and the right word.
    for (const bool onePump : {false, true}) {
        const std::string leave = "wait 30\n" + MoveTo(600, 460) + Click(kContinue);
        if (onePump) {
            // Here the script only clicks and waits; the characters come from TypeInOnePump, where
            // '\r' stands for the Enter key. Both are prepared before the menu is called.
            Script("wait 50\n" + Click(kPassword) + "wait 300\n" + leave);
            TypeInOnePump("Secret9\r", 150);
        } else {
            Script("wait 50\n" + Click(kPassword) + "text Secret9\nkey Enter\n" + leave);
        }
        SecurityMenu(0);
        const char* pace = onePump ? "in one pump" : "one per pump";
        EXPECT_EQ(CheckPbemPassword(0, "SECRET9"), 1) << pace;
        EXPECT_EQ(CheckPbemPassword(0, "Secret8"), 0) << pace;

        for (const char* typed : {"Secret8", "secret9"}) {
            if (onePump) {
                Script("wait 3000\n");
                TypeInOnePump(std::string(typed) + "\r", 20);
            } else {
                Script("wait 20\ntext " + std::string(typed) + "\nkey Enter\nwait 2100\n");
            }
            // Index 6 is the last of the seven characters: "Secret8" has '8' there and must give
            // 0, "secret9" has '9' and must give 1 despite its small s.
            EXPECT_EQ(AskPlayerPassword(0), typed[6] == '9' ? 1 : 0) << typed << " " << pace;
        }
    }
}

// Ten characters are typed and "j" is dropped: nine asterisks appear, never ten, and "ABCDEFGHI"
// matches. That "abcdefgh" fails shows the ninth character counts.
TEST_F(SecurityMenuTest, TheTenthCharacterIsNotAccepted) {
    Script("wait 50\n" + TypePassword("abcdefghij") + Click(kContinue));
    SecurityMenu(1);
    EXPECT_TRUE(EverPrinted("*********"));
    EXPECT_FALSE(EverPrinted("**********"));
    EXPECT_EQ(CheckPbemPassword(1, "ABCDEFGHI"), 1);
    EXPECT_EQ(CheckPbemPassword(1, "abcdefgh"), 0);
}

// The password and its entered flag are both set beforehand, so that the menu's clearing of them
// can be seen. The script has no click to leave by: the call has to return on its own.
TEST_F(SecurityMenuTest, AgainstTheComputerTheMenuOnlyEmptiesThePassword) {
    gComputerSide = 1;
    ASSERT_EQ(SetPbemPassword(0, "old"), 1);
    gEmail.passwordEntered[0] = 1;
    Script("wait 10\n" + MoveTo(5, 5));
    SecurityMenu(0);
    EXPECT_FALSE(IsPasswordSet(0));
    EXPECT_EQ(gEmail.passwordEntered[0], 0);
    EXPECT_TRUE(printed_.empty()) << "nothing is drawn";
    EXPECT_TRUE(allSnaps_.empty()) << "no input is taken";
    SecurityMenu(2); // not a side: nothing happens
}

TEST_F(SecurityMenuTest, PlayerTwoMustSetAPasswordWhilePlayerOneHasOne) {
    ASSERT_EQ(SetPbemPassword(0, "first"), 1);
    // The first Continue comes while side 1 has no password, so it brings up the notice and the
    // menu stays. After the wait the password is typed, and the second Continue is accepted.
    Script("wait 50\n" + Click(kContinue) + "wait 1600\n" + TypePassword("second") + Click(kContinue));
    SecurityMenu(1);
    EXPECT_TRUE(EverPrinted(" A Password is Required! "));
    EXPECT_EQ(CheckPbemPassword(1, "SECOND"), 1);
    EXPECT_TRUE(Shown("Full  PBEM Security"));
    EXPECT_EQ(Button(SECURITY_ID_MODE), nullptr) << "only player 1 chooses the mode";
    EXPECT_EQ(Tooltip(SECURITY_ID_CONTINUE), "Go to the Deployment Menu\n");
}

// Mode 0 is full security. Both cases start there and end at basic with the same label, so the
// tooltip is what tells a chosen mode from the one a PBEM campaign imposes.
TEST_F(SecurityMenuTest, TheModeButtonTogglesExceptInAPbemCampaign) {
    struct Case {
        int campaign;
        int modeAfter;
        const char* label;
        const char* tooltip;
    } const cases[] = {
        {0, PBEM_BASIC_SECURITY, "Basic Security\n", "PBEM Security Mode is BASIC - press to change\n"},
        {PBEM_CAMPAIGN, PBEM_BASIC_SECURITY, "Basic Security\n",
         "PBEM Security Mode is BASIC in PBEM Campaigns\n"},
    };
    for (const Case& c : cases) {
        gCampNum = static_cast<uint8_t>(c.campaign);
        // The case before leaves the mode at basic; without this the click would switch an
        // ordinary game back to full.
        gPBEMMode = 0;
        Script("wait 50\n" + TypePassword("pw") + Click(kMode) + "wait 30\n" + MoveTo(600, 460) +
               Click(kContinue));
        SecurityMenu(0);
        EXPECT_EQ(gPBEMMode, c.modeAfter) << c.campaign;
        ASSERT_NE(Button(SECURITY_ID_MODE), nullptr);
        EXPECT_EQ(Button(SECURITY_ID_MODE)->label, c.label);
        EXPECT_EQ(Tooltip(SECURITY_ID_MODE), c.tooltip);
    }
    gCampNum = 0;
    gPBEMMode = 0;
    // Two clicks go from 0 to basic and back to 0, with a wait between them so that they count as
    // separate presses.
    Script("wait 50\n" + TypePassword("pw") + Click(kMode) + "wait 30\n" + Click(kMode) + "wait 30\n" +
           Click(kContinue));
    SecurityMenu(0);
    EXPECT_EQ(gPBEMMode, 0) << "twice: back to full security";
}

TEST_F(SecurityMenuTest, MainMenuLeavesTheGameOnlyAfterYes) {
    // The first question gets n and the menu has to stay open, or the second click and its Y would
    // never be used. The answers are typed as n and Y here and as y below, so either case of yes
    // is accepted.
    Script("wait 50\n" + Click(kMainMenu) + "key n\nwait 30\n" + Click(kMainMenu) + "wait 30\nkey Y\n");
    SecurityMenu(0);
    EXPECT_TRUE(EverPrinted("DO YOU REALLY WANT TO RETURN TO THE MAIN MENU  Y/N "));
    // Leaving for the main menu is signalled by two globals: turn becomes 99 and gGameQuit becomes
    // 1.
    EXPECT_EQ(gScenario.turn, 99);
    EXPECT_EQ(gGameQuit, 1);
    EXPECT_GE(allSnaps_.size(), 2u) << "the menu stayed after no";

    // Both signals are cleared, so the values checked after the Esc run come from that run.
    gScenario.turn = 0;
    gGameQuit = 0;
    Script("wait 50\nkey Esc\nwait 30\nkey y\n");
    SecurityMenu(1);
    EXPECT_EQ(gScenario.turn, 99) << "Esc asks the same";
    EXPECT_EQ(gGameQuit, 1);
}

// An empty stored password still brings up the prompt and accepts only an empty entry. A field
// with an unknown marker refuses whatever is typed and gets a notice of its own.
TEST_F(SecurityMenuTest, ThePasswordPromptComparesWithoutRegardToCaseAndSaysWhatWentWrong) {
    const std::string nation = NationName(11);
    struct Case {
        const char* stored; // null: a field made by an unknown scheme
        const char* typed;
        int right;
        std::string notice;
    } const cases[] = {
        {"Secret", "SECRET", 1, ""},
        {"Secret", "secre", 0, nation + " player wrong password"},
        {"", "", 1, ""},
        {"", "x", 0, nation + " player wrong password"},
        {nullptr, "anything", 0, nation + " password: unknown format"},
    };
    for (const Case& c : cases) {
        if (c.stored != nullptr) {
            ASSERT_EQ(SetPbemPassword(1, c.stored), 1);
        } else {
            // Overwrites only the first byte, where the scheme's marker lies. The other cases set
            // the field afresh, so this damage does not reach them.
            gEmail.password[1][0] = 7;
        }
        // The texts of earlier cases are dropped; otherwise a notice printed for one case could
        // satisfy the check of a later one.
        printed_.clear();
        Script("wait 20\n" + TypedKeysScript(std::string(c.typed) + "<Enter>") + "wait 2100\n");
        EXPECT_EQ(AskPlayerPassword(1), c.right) << c.typed;
        EXPECT_TRUE(EverPrinted(nation + " player enter your password"));
        if (!c.notice.empty()) {
            EXPECT_TRUE(EverPrinted(c.notice)) << c.notice;
        }
        // An empty word is left out because it is found in every text. For the case typed as "x",
        // no text of the prompt or the notice may contain that letter.
        EXPECT_FALSE(c.typed[0] != 0 && PrintedAnyCase(c.typed)) << c.typed;
    }
    EXPECT_EQ(AskPlayerPassword(-1), 0);
}

TEST_F(SecurityMenuTest, TheLongestNationsPromptAndNoticeLieInsideTheirPopUp) {
    gScenario.nation[1] = 57;
    const std::string nation = NationName(57);
    // Makes sure that number 57 still gives the long name; with a short one the fit would prove
    // little.
    ASSERT_EQ(nation.rfind("Bosnia-Herzegovina", 0), 0u);
    ASSERT_EQ(SetPbemPassword(1, "Secret"), 1);
    layout_check::StartLayoutRecording();
    Script("wait 20\n" + TypedKeysScript("wrong<Enter>") + "wait 2100\n");
    EXPECT_EQ(AskPlayerPassword(1), 0);
    int seen = 0;
    for (const layout_check::DrawItem& d : layout_check::LayoutLog()) {
        // The prompt and the notice both begin with the nation's name, which picks them out of
        // everything drawn. The count of 2 after the loop keeps it from passing when nothing
        // matches.
        if (d.kind != layout_check::ITEM_TEXT || d.text.rfind(nation, 0) != 0) continue;
        ++seen;
        // Box and pane edges are inclusive, so touching the edge is allowed. For the same reason
        // the pane's x2 has to stay below the screen width: 639 is the last column of 640.
        EXPECT_TRUE(d.box.x1 >= d.pane.x1 && d.box.x2 <= d.pane.x2 && d.box.y1 >= d.pane.y1 &&
                    d.box.y2 <= d.pane.y2)
            << "\"" << d.text << "\" " << layout_check::DescribeBox(d.box) << " outside its pop-up "
            << layout_check::DescribeBox(d.pane);
        EXPECT_TRUE(d.pane.x1 >= 0 && d.pane.x2 < gScreenWidth) << layout_check::DescribeBox(d.pane);
    }
    EXPECT_EQ(seen, 2) << "the prompt and the notice";
    layout_check::StopLayoutRecording();
}

TEST_F(SecurityMenuTest, AbandoningPlayerTwosProofKeepsTheMarksAndWritesNothing) {
    // With side 1 as the computer, the menu would normally just empty the password. The two marks
    // take precedence: the proof is asked for and the initial password survives. The value 1 also
    // makes the change to 2 at the end visible.
    gComputerSide = 1;
    gScenario.p2PasswordMark[0] = gScenario.p2PasswordMark[1] = TOURNAMENT_P2_MARK;
    ASSERT_EQ(SetPbemPassword(1, "Tourney"), 1);
    // A wrong guess leads to the abort question, and y ends the screen there.
    Script("wait 50\n" + TypedKeysScript("Guess1<Enter>") + "wait 2100\nkey y\n");
    SecurityMenu(1);
    EXPECT_TRUE(EverPrinted("PLAYER 2 INITIAL PASSWORD"));
    EXPECT_TRUE(EverPrinted("Abort setting password ? [Y/N]"));
    EXPECT_EQ(P2Mark(0), TOURNAMENT_P2_MARK);
    EXPECT_EQ(P2Mark(1), TOURNAMENT_P2_MARK);
    EXPECT_EQ(gScenario.turn, 99);
    EXPECT_EQ(gGameQuit, 1);
    EXPECT_EQ(gQuitToMenu, 1);
    EXPECT_EQ(gComputerSide, 2);
    EXPECT_EQ(CheckPbemPassword(1, "tourney"), 1) << "the initial password is kept for the next try";
    // All three folders have to be empty or missing, since FilesIn gives 0 for both.
    EXPECT_EQ(FilesIn("PBEM Games") + FilesIn("Saved Games") + FilesIn("Tournaments"), 0);
    EXPECT_FALSE(PrintedAnyCase("Guess1"));
}

TEST_F(SecurityMenuTest, AGoodProofReplacesTheMarksAndPlayerTwoSetsANewPassword) {
    gScenario.p2PasswordMark[0] = gScenario.p2PasswordMark[1] = TOURNAMENT_P2_MARK;
    ASSERT_EQ(SetPbemPassword(1, "Tourney"), 1);
    ASSERT_EQ(SetPbemPassword(0, "one"), 1);
    // The wrong guess is answered with n, which returns to the proof instead of leaving. The right
    // word, in capitals, then opens the ordinary menu, where the new password is typed.
    Script("wait 50\n" + TypedKeysScript("Guess1<Enter>") + "wait 2100\nkey n\nwait 30\n" +
           TypedKeysScript("TOURNEY<Enter>") + "wait 100\n" + TypePassword("later") + Click(kContinue));
    SecurityMenu(1);
    // The exact new values are not fixed: the second mark has to differ from TOURNAMENT_P2_MARK
    // and lie below 127, the first below 200.
    EXPECT_NE(P2Mark(1), TOURNAMENT_P2_MARK);
    EXPECT_LT(P2Mark(1), 127);
    EXPECT_LT(P2Mark(0), 200);
    EXPECT_EQ(CheckPbemPassword(1, "LATER"), 1);
    EXPECT_EQ(CheckPbemPassword(1, "tourney"), 0);
    EXPECT_EQ(gScenario.turn, 0);
    EXPECT_TRUE(EverPrinted("SECURITY MENU"));
}

TEST_F(SecurityMenuTest, SavingATournamentScenarioSetsPlayerTwosInitialPassword) {
    // The first Continue comes without a password and must not close the screen, or the typing
    // after it would have nowhere to go.
    Script("wait 50\n" + Click(kContinue) + TypePassword("Opening") + Click(kContinue));
    EXPECT_TRUE(P2InitialPasswordScreen(0));
    EXPECT_TRUE(EverPrinted("SETTING P2 INITIAL PASSWORD"));
    EXPECT_EQ(P2Mark(0), TOURNAMENT_P2_MARK);
    EXPECT_EQ(P2Mark(1), TOURNAMENT_P2_MARK);
    EXPECT_EQ(gEmail.passwordEntered[1], 1);
    EXPECT_EQ(CheckPbemPassword(1, "opening"), 1);

    // The second run starts with the password "Opening" still set. Abandoning it returns false and
    // clears that password, and unlike the security menu it does not set turn to 99.
    Script("wait 50\nkey Esc\nwait 30\nkey y\n");
    EXPECT_FALSE(P2InitialPasswordScreen(0)) << "abandoned: the file is not written";
    EXPECT_EQ(gScenario.turn, 0) << "the editor stays";
    EXPECT_FALSE(IsPasswordSet(1));
}

TEST_F(SecurityMenuTest, TheAutoSaveWritesOnlyAPbemGameToASlotOfTheList) {
    struct Case {
        bool password;
        // The first four rows are refusals: no password and no force, slot -1, slot 250, side 5.
        // In the last three the save is written, once with force in place of a password.
        int force, slot, side, result;
    } const cases[] = {
        {false, 0, 4, 0, 0}, {true, 0, -1, 0, 0}, {true, 0, 250, 1, 0}, {true, 0, 2, 5, 0},
        {true, 0, 4, 1, 1},  {false, 1, 5, 0, 1}, {true, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // Clears the password of the case before, which would otherwise let a row without one pass
        // as a PBEM game.
        ResetGameState();
        if (c.password) {
            ASSERT_EQ(SetPbemPassword(0, "pw"), 1);
        }
        gPbemSlot = c.slot;
        const int before = FilesIn("PBEM Games");
        EXPECT_EQ(AutoSavePbemGame(c.side, c.force), c.result) << "slot " << c.slot;
        // A refusal has to leave the number of files alone and a save has to raise it. The
        // accepted rows use slots 4, 5 and 0, all different: writing one slot twice would not add
        // a file.
        EXPECT_EQ(FilesIn("PBEM Games") > before, c.result == 1) << "slot " << c.slot;
    }
    EXPECT_TRUE(fs::exists("PBEM Games/ZkEml000.dat"));
}

} // namespace
