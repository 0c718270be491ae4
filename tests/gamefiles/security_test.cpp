// PBEM security records across two game folders (one per player), scrambling, and passwords
// that never reach a file in clear.
#include "gamefilesfixture.h"
#include <algorithm>
#include <chrono>
#include "data/passwords.h"
#include "ui/text.h"

namespace {

// The same function scrambles and restores, so two passes with one slot must give back the data.
// In between, HeaderLengthOf must not find a header of 20 bytes, and each signature byte has to
// differ by itself: a slot that leaves even one of the 20 unchanged fails.
TEST(ScrambleTest, IsItsOwnInverseAndHidesTheSignature) {
    std::vector<uint8_t> data(kGameFileSignature, kGameFileSignature + 20);
    // The cast keeps i * 7 modulo 256. Because 7 is odd, 256 successive values of i produce every
    // byte value once, so 3000 bytes cover them all.
    for (int i = 0; i < 3000; ++i)
        data.push_back(static_cast<uint8_t>(i * 7));
    for (int slot : {0, 1, 4, 17, 249, 999}) {
        std::vector<uint8_t> b = data;
        ScrambleBuffer(b.data(), b.size(), slot);
        EXPECT_NE(HeaderLengthOf(b.data(), b.size()), 20) << slot;
        for (int i = 0; i < 20; ++i)
            EXPECT_NE(b[i], data[i]) << "signature byte " << i;
        ScrambleBuffer(b.data(), b.size(), slot);
        EXPECT_EQ(b, data) << slot;
    }
    // The byte-level function is checked by itself over positions 0 to 399 in slot 3, with the
    // values 0, 51, 102, 153, 204 and 255, so both ends of the byte range are included.
    for (uint32_t p = 0; p < 400; ++p)
        for (int v = 0; v < 256; v += 51)
            EXPECT_EQ(ScrambleByte(ScrambleByte(static_cast<uint8_t>(v), p, 3), p, 3), v);
}

class SecurityTest : public GameFilesTest {};

// The steps build on each other: two scrambles leave slot 3 plain again, which is why the failed
// third one can be compared with the original data.
TEST_F(SecurityTest, ScrambleFileTwiceGivesTheFileBack) {
    std::vector<uint8_t> data(kGameFileSignature, kGameFileSignature + 20);
    data.resize(500, 0x42);
    PutFileBytes("PBEM Games/ZkEml003.dat", data);
    ASSERT_EQ(ScrambleFile(3, SCRAMBLE_PBEM), 1);
    EXPECT_EQ(IsScrambled("PBEM Games/ZkEml003.dat"), 1);
    ASSERT_EQ(ScrambleFile(3, SCRAMBLE_PBEM), 1);
    EXPECT_EQ(FileBytes("PBEM Games/ZkEml003.dat"), data);
    // An empty file counts as done and stays empty, while a file that does not exist answers 0, so
    // a caller can tell the two apart.
    PutFileBytes("Tournaments/ZkTScn005.dat", {});
    EXPECT_EQ(ScrambleFile(5, SCRAMBLE_TOURNAMENT), 1);
    EXPECT_EQ(fs::file_size("Tournaments/ZkTScn005.dat"), 0u);
    EXPECT_EQ(ScrambleFile(6, SCRAMBLE_TOURNAMENT), 0) << "missing file";
    FailNextAtomicWrites(1);
    EXPECT_EQ(ScrambleFile(3, SCRAMBLE_PBEM), 0);
    EXPECT_EQ(FileBytes("PBEM Games/ZkEml003.dat"), data) << "a failed rewrite leaves the file";
}

// Two players' game folders beside each other; the game file travels between them.
class PbemGameTest : public GameFilesTest {
  protected:
    static constexpr int kSlot = 5;
    // The process's current directory decides whose turn it is: game paths are relative, so moving
    // between a_ and b_ switches the player's files. The global game state is not switched with it
    // and has to be loaded.
    fs::path a_, b_;
    // Each folder gets its order of battle files before its side-record file is created, and the
    // current directory must already be that folder, since the paths are relative. The test then
    // begins in player A's folder with both passwords marked as set.
    void SetUp() override {
        GameFilesTest::SetUp();
        a_ = folder_ / "playerA";
        b_ = folder_ / "playerB";
        for (const fs::path& p : {a_, b_}) {
            fs::create_directories(p / "game data" / "OObs");
            fs::current_path(p);
            PutFileBytes("game data/OObs/obat001.obf", std::vector<uint8_t>(300, 3));
            PutFileBytes("game data/OObs/obat002.obf", std::vector<uint8_t>(200, 5));
            CreatePbemSideFile();
        }
        fs::current_path(a_);
        // Nations 1 and 2 tie the players to obat001.obf and obat002.obf, which is why a change to
        // obat002.obf is later reported against player 2.
        gScenario.nation[0] = 1;
        gScenario.nation[1] = 2;
        MarkPasswordSet(0);
        MarkPasswordSet(1);
        gComputerSide = 2;
        gPBEMMode = 0;
    }
    // The list is static, so the returned pointer stays valid after the call. Each call fills the
    // same array again, so two results must not be held as separate lists.
    static int32_t* PbemList() {
        static int32_t list[CHUNK_LIST_LEN];
        MakeSavedGameList(list, 1);
        return list;
    }
    // ASSERT_EQ needs a function returning void, and on failure it leaves this helper but not the
    // calling test.
    void Save() { ASSERT_EQ(WriteGameFile(GAMEFILE_PBEM, kSlot, 0, PbemList()), 1); }
    // The phase is set after the read, so the next check sees the wanted phase whatever the file
    // held. In these tests phase 3 goes with player 1 in folder A and phase 4 with player 2 in
    // folder B.
    void Load(int phase) {
        ASSERT_EQ(ReadGameFile(GAMEFILE_PBEM, kSlot, 0, PbemList()), 1);
        gScenario.phase = static_cast<uint8_t>(phase);
    }
    // Copies the game file from the current folder and then moves there, so the source must be the
    // current directory when this is called. The side-record file is not copied: each player keeps
    // their own counters, and that is what the checks compare against. An earlier copy at the
    // receiver is overwritten.
    void SendTo(const fs::path& to) {
        const std::string name = GamePath(GAMEFILE_PBEM, kSlot);
        fs::create_directories(to / "PBEM Games");
        fs::copy_file(fs::current_path() / name, to / name, fs::copy_options::overwrite_existing);
        fs::current_path(to);
    }
    // Player 1 sets the game up in A, player 2 joins in B, and the file comes back to A.
    void StartGame() {
        // Each UpdatePbemSecurity comes before its Save, so that the file sent carries the updated
        // security data. It ends in folder A with phase 3 loaded, and player 1's turn is not yet
        // counted: the tests do that themselves with a third argument of 1.
        gScenario.phase = 6;
        ASSERT_EQ(UpdatePbemSecurity(kSlot, 0, 0, 0), 1);
        Save();
        SendTo(b_);
        Load(1);
        ASSERT_EQ(UpdatePbemSecurity(kSlot, 1, 0, 0), 1);
        Save();
        SendTo(a_);
        Load(3);
    }
};

TEST_F(PbemGameTest, AnHonestTurnPassesEveryCheck) {
    StartGame();
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_OK);
    ASSERT_EQ(UpdatePbemSecurity(kSlot, 0, 1, 0), 1); // player 1's turn begins
    Save();
    SendTo(b_);
    Load(4);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_OK);
    EXPECT_EQ(gPbemSecurity.loads[0], 1);
}

// The update counts a load in A's side record, but no Save follows, so the game file still holds
// the counters from the start of the turn. Loading it again makes the two disagree.
TEST_F(PbemGameTest, AReloadedTurnIsCaughtAndTheOpponentIsTold) {
    StartGame();
    ASSERT_EQ(UpdatePbemSecurity(kSlot, 0, 1, 0), 1); // the turn begins: one load counted
    // Player 1 does not like how it goes and loads the file of the turn's start again.
    Load(3);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_COUNTERS_DIFFER);
    EXPECT_EQ(gPbemSecurity.fails[0], 1);
    EXPECT_EQ(gPbemBlock.failsP1, 1) << "the game was saved again with the fail";
    // No Save is needed before sending, because the failed check has already written the game.
    // That is how the fail reaches player 2, whose check then gives a different answer from player
    // 1's.
    SendTo(b_);
    Load(4);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_OPPONENT_RELOADED);
}

TEST_F(PbemGameTest, AChangedOrderOfBattleFileIsCaught) {
    StartGame();
    Save();
    SendTo(b_);
    Load(4);
    std::vector<uint8_t> oob = FileBytes("game data/OObs/obat002.obf");
    // Flipping a single bit leaves the file size at 200 bytes, so the change can be found only
    // from the content.
    oob[17] ^= 1;
    PutFileBytes("game data/OObs/obat002.obf", oob);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_P2_OOB_CHANGED);
    gPBEMMode = PBEM_BASIC_MODE;
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_P2_OOB_CHANGED);
    // obat002.obf is still altered here, so two faults exist at once, and the missing file of
    // player 1 is the one expected in the answer.
    fs::remove("game data/OObs/obat001.obf");
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_P1_OOB_MISSING);
}

TEST_F(PbemGameTest, AMovedGameFolderIsCaughtAndOnlyDigestsAreReported) {
    StartGame();
    const std::string pathA = fs::current_path().string();
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_OK);
    // The lambda closes the stream before the folder is renamed below; Windows can refuse to
    // rename a folder that holds an open file.
    const std::string report = [] {
        std::ifstream in("PBEMPaths.txt");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    char digest[33];
    CurrentFolderDigest(digest);
    EXPECT_NE(report.find(std::string("Current Game directory : ") + digest), std::string::npos) << report;
    EXPECT_EQ(report.find(pathA), std::string::npos) << "no folder path in the report";
    EXPECT_NE(report.find("Player 1 nation        : 1 "), std::string::npos);

    const fs::path moved = folder_ / "movedA";
    // The process steps out of the folder first, since a current directory cannot be renamed on
    // Windows. The contents move unchanged, so the path is the only thing the check can object to.
    fs::current_path(folder_);
    fs::rename(a_, moved);
    fs::current_path(moved);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_P1_FOLDER_MOVED);
}

TEST_F(PbemGameTest, AFileCarriedToAnotherSlotAndBadSlots) {
    StartGame();
    // Scrambling depends on the slot, so a scrambled file copied from slot 5 to slot 8 would not
    // be restored correctly. With the password field zeroed the read succeeds, and the test gets
    // as far as the slot check.
    std::memset(gEmail.password[0], 0, 10); // stored plain, so that another slot can read it
    Save();
    fs::copy_file(GamePath(GAMEFILE_PBEM, kSlot), GamePath(GAMEFILE_PBEM, 8));
    ASSERT_EQ(ReadGameFile(GAMEFILE_PBEM, 8, 0, PbemList()), 1);
    gScenario.phase = 3;
    EXPECT_EQ(CheckPbemSecurity(8), PBEM_WRONG_SLOT);
    // The side file has 250 records numbered from 0, so 249 is the last slot and 250 the first one
    // past the end. Basic mode must refuse it as well.
    EXPECT_EQ(CheckPbemSecurity(250), PBEM_UNKNOWN);
    gPBEMMode = PBEM_BASIC_MODE;
    EXPECT_EQ(CheckPbemSecurity(250), PBEM_UNKNOWN);
    EXPECT_EQ(CheckPbemSecurity(kSlot), PBEM_BASIC_OK);
}

TEST_F(PbemGameTest, UpdatesAnswerOneOnlyWhenWritten) {
    StartGame();
    EXPECT_EQ(UpdatePbemSecurity(-1, 0, 0, 0), 0);
    EXPECT_EQ(UpdatePbemSecurity(250, 0, 0, 0), 0);
    // The slot and the game are valid here, so the 0 comes from the failed write alone. The next
    // step clears gEmail, which makes the game no PBEM game.
    FailNextAtomicWrites(1);
    EXPECT_EQ(UpdatePbemSecurity(kSlot, 0, 0, 0), 0);
    std::memset(&gEmail, 0, sizeof gEmail);
    EXPECT_EQ(UpdatePbemSecurity(kSlot, 0, 0, 0), 0) << "not a PBEM game";
}

TEST_F(PbemGameTest, RewritesRefreshTheFillerAndKeepTheCounters) {
    StartGame();
    ASSERT_EQ(ReadSideRecord(kSlot), 1);
    // A copy is needed because the next ReadSideRecord overwrites the global record.
    const PbemSideRec before = gPbemSideRec;
    ASSERT_EQ(WriteSideRecord(kSlot), 1);
    ASSERT_EQ(ReadSideRecord(kSlot), 1);
    // These six words carry meaning and must survive a rewrite. The other 388 of the 394 words
    // (1576 bytes divided by 4) are filler.
    const int counters[] = {0, 2, 47, 135, 136, 269};
    int fillerChanged = 0;
    for (int w = 0; w < PBEM_SIDE_WORDS; ++w) {
        bool counter = std::find(std::begin(counters), std::end(counters), w) != std::end(counters);
        if (counter)
            EXPECT_EQ(gPbemSideRec.word[w], before.word[w]) << w;
        else
            fillerChanged += gPbemSideRec.word[w] != before.word[w];
    }
    // A newly drawn filler word can equal its old value by chance, so the test asks for more than
    // 300 changes and not for all 388.
    EXPECT_GT(fillerChanged, 300);
    EXPECT_EQ(fs::file_size(kPbemSideFile), 250u * 1576u);
    // The file date is our fixed one whatever happened.
    const auto stamp = fs::last_write_time(kPbemSideFile);
    // The epoch of file_clock differs between standard libraries, so the time is converted to the
    // system clock before its seconds are compared.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(
                  std::chrono::file_clock::to_sys(stamp).time_since_epoch())
                  .count(),
              1047634200);
}

// Each filler word takes every value of its range and none outside it, in every record.
TEST(SideFillerTest, EveryFillerWordCoversItsWholeRange) {
    struct Range {
        // Word indexes first and last are both included; below is the first value not allowed.
        int first, last, below;
        bool everyValue; // enough draws over the 250 records that each value shows
    };
    // Words 3 to 45 give 43 * 250 = 10750 draws over 1000 values, about 11 each, so a value could
    // be missed by chance. Words 48 to 134 give 21750 draws over 255 values, about 85 each, so a
    // gap there means a wrong range.
    const Range ranges[] = {{3, 45, 1000, false},
                            {46, 46, 8, true},
                            {48, 134, 255, true},
                            {137, 268, 127, true},
                            {270, 393, 128, true}};
    // Filler is never negative, so -1 marks a word that RefillSideFiller did not touch. The last
    // loop relies on this for the counter words.
    for (PbemSideRec& rec : gPbemSideTable)
        for (int32_t& w : rec.word)
            w = -1;
    RefillSideFiller();
    int nineteenNinetyNine = 0;
    for (const PbemSideRec& rec : gPbemSideTable) {
        const int32_t w1 = rec.word[1];
        if (w1 == 199) {
            ++nineteenNinetyNine;
        } else {
            EXPECT_TRUE(w1 >= 0 && w1 < 87) << "word 1 is " << w1;
        }
    }
    // 199 with chance 21 in 99: about 53 of 250.
    EXPECT_GT(nineteenNinetyNine, 20);
    EXPECT_LT(nineteenNinetyNine, 95);
    for (const Range& range : ranges) {
        std::vector<int> seen(range.below, 0);
        for (const PbemSideRec& rec : gPbemSideTable) {
            for (int i = range.first; i <= range.last; ++i) {
                const int32_t w = rec.word[i];
                ASSERT_GE(w, 0) << "word " << i;
                ASSERT_LT(w, range.below) << "word " << i;
                ++seen[w];
            }
        }
        if (range.everyValue) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "words " << range.first << "..";
        }
        // Two neighbouring values are taken together so that the wide range passes reliably too:
        // with about 11 draws for each of 1000 values, missing both is very unlikely, while a
        // range cut short by two would show.
        EXPECT_GT(seen[range.below - 1] + seen[range.below - 2], 0) << "the top of words " << range.first;
        EXPECT_GT(seen[0] + seen[1], 0) << "the bottom of words " << range.first;
    }
    for (const PbemSideRec& rec : gPbemSideTable)
        for (int counter : {0, 2, 47, 135, 136, 269})
            EXPECT_EQ(rec.word[counter], -1) << "a counter word is no filler";
}

std::vector<std::string> gShownTexts;
// Stands in for the text drawing and collects what the player would see. The null test matters
// because a std::string cannot be built from a null pointer.
void RecordShownText(const PaneRec*, int, int, const uint8_t*, const char* text) {
    if (text != nullptr) gShownTexts.emplace_back(text);
}

// The side-record file holds the counters of every PBEM game of the folder: one that cannot be
// read whole is never rewritten from a guess, and the player is told.
TEST_F(PbemGameTest, AnUnreadableOrOversizedSideFileIsLeftAsItIsAndReported) {
    StartGame();
    ASSERT_EQ(ReadSideRecord(kSlot), 1);
    const std::vector<uint8_t> good = FileBytes(kPbemSideFile);
    ASSERT_EQ(good.size(), 250u * 1576u);
    struct Case {
        const char* name;
        bool directory;
        size_t extra;
    };
    // The file with an extra record still has a length divisible by 1576, so testing for whole
    // records is not enough to detect it.
    const Case cases[] = {
        {"one byte too long", false, 1}, {"a record too long", false, 1576}, {"a folder", true, 0}};
    // The old hook is put back after the loop. Only EXPECT checks stand in between, so a failed
    // one does not skip that step.
    const TextDrawHook previous = SetTextDrawHook(RecordShownText);
    for (const Case& c : cases) {
        fs::remove_all(kPbemSideFile);
        std::vector<uint8_t> bytes = good;
        if (c.directory) {
            fs::create_directory(kPbemSideFile);
        } else {
            bytes.resize(good.size() + c.extra, 0x5A);
            PutFileBytes(kPbemSideFile, bytes);
        }
        gShownTexts.clear();
        EXPECT_EQ(WriteSideRecord(kSlot), 0) << c.name;
        EXPECT_EQ(UpdatePbemSecurity(kSlot, 0, 1, 0), 0) << c.name;
        if (c.directory) {
            EXPECT_TRUE(fs::is_directory(kPbemSideFile)) << c.name;
        } else {
            EXPECT_EQ(FileBytes(kPbemSideFile), bytes) << c.name << ": the file is left as it was";
        }
        EXPECT_NE(std::find(gShownTexts.begin(), gShownTexts.end(),
                            std::string("Security - Executable corrupt - Reinstall Game\n")),
                  gShownTexts.end())
            << c.name << ": the player is told";
    }
    SetTextDrawHook(previous);
    // A short file keeps its whole records and a missing one starts empty: nothing is lost then.
    fs::remove_all(kPbemSideFile);
    // Keeps records 0, 1 and 2 whole and 100 bytes of record 3, so slot 5 lies wholly past the
    // end.
    std::vector<uint8_t> shortFile(good.begin(), good.begin() + 3 * 1576 + 100);
    PutFileBytes(kPbemSideFile, shortFile);
    ASSERT_EQ(ReadSideRecord(1), 1);
    const PbemSideRec first = gPbemSideRec;
    // Reading slot 5 replaces record 1 in the global before the write, and succeeds although the
    // short file does not reach that far. The write then brings the file back to all 250 records.
    ASSERT_EQ(ReadSideRecord(kSlot), 1);
    EXPECT_EQ(WriteSideRecord(kSlot), 1);
    EXPECT_EQ(fs::file_size(kPbemSideFile), 250u * 1576u);
    ASSERT_EQ(ReadSideRecord(1), 1);
    EXPECT_EQ(gPbemSideRec.word[SIDE_WORD_LOADS_P1], first.word[SIDE_WORD_LOADS_P1]);
    EXPECT_EQ(gPbemSideRec.word[SIDE_WORD_FAILS_P2], first.word[SIDE_WORD_FAILS_P2]);
    ASSERT_EQ(ReadSideRecord(3), 1);
    EXPECT_EQ(gPbemSideRec.word[SIDE_WORD_LOADS_P1], 0) << "the cut record reads as zero";
    fs::remove(kPbemSideFile);
    EXPECT_EQ(WriteSideRecord(kSlot), 1);
    EXPECT_EQ(fs::file_size(kPbemSideFile), 250u * 1576u);
}

TEST_F(SecurityTest, PasswordsAreHashedCheckedAndNeverWrittenInClear) {
    ASSERT_EQ(SetPbemPassword(0, "Tiger7"), 1);
    ASSERT_EQ(SetPbemPassword(1, "lynx"), 1);
    EXPECT_TRUE(IsPbemGame());
    EXPECT_EQ(gEmail.password[0][0], PASSWORD_VERSION);
    EXPECT_EQ(CheckPbemPassword(0, "TIGER7"), 1) << "case does not matter";
    EXPECT_EQ(CheckPbemPassword(0, "tiger8"), 0);
    EXPECT_EQ(CheckPbemPassword(1, ""), 0);
    // An all-zero field means no password is set: it matches an empty entry and nothing else.
    char unset[10] = {};
    EXPECT_EQ(MatchPasswordField(unset, ""), 1);
    EXPECT_EQ(MatchPasswordField(unset, "x"), 0);
    // A field of a scheme this program does not know matches nothing, and says so apart: the
    // answer itself stays 0 or 1, so that an "if" on it never lets an entry through.
    char other[10] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(MatchPasswordField(other, "x"), 0);
    EXPECT_EQ(MatchPasswordField(other, ""), 0);
    EXPECT_EQ(IsPasswordFieldUnknown(other), 1);
    EXPECT_EQ(IsPasswordFieldUnknown(unset), 0);
    EXPECT_EQ(IsPbemPasswordUnknown(0), 0);
    std::memcpy(gEmail.password[1], other, sizeof other);
    EXPECT_EQ(CheckPbemPassword(1, "lynx"), 0);
    EXPECT_EQ(CheckPbemPassword(1, ""), 0);
    EXPECT_EQ(IsPbemPasswordUnknown(1), 1);
    // Only players 0 and 1 have a field, so an index outside them answers 0 instead of reading
    // past the array.
    EXPECT_EQ(IsPbemPasswordUnknown(5), 0);
    // Replaces the foreign field planted above, so that the files written below come from two real
    // passwords.
    ASSERT_EQ(SetPbemPassword(1, "lynx"), 1);

    gComputerSide = 2;
    gScenario.nation[0] = 1;
    gScenario.phase = 6;
    PutFileBytes("game data/OObs/obat000.obf", std::vector<uint8_t>(10, 1));
    PutFileBytes("game data/OObs/obat001.obf", std::vector<uint8_t>(10, 2));
    CreatePbemSideFile();
    int32_t list[CHUNK_LIST_LEN];
    MakeSavedGameList(list, 1);
    EXPECT_EQ(UpdatePbemSecurity(2, 0, 0, 0), 1);
    ASSERT_EQ(WriteGameFile(GAMEFILE_PBEM, 2, 0, list), 1);
    gScenario.phase = 3;
    EXPECT_EQ(CheckPbemSecurity(2), PBEM_OK);
    // With the first password cleared and then the computer side changed, the later files take
    // other writing paths than the scrambled game in slot 2, and the search below covers them too.
    std::memset(gEmail.password[0], 0, 10);
    ASSERT_EQ(WriteGameFile(GAMEFILE_TOURNAMENT, 4, 0, nullptr), 1);
    gComputerSide = 0;
    ASSERT_EQ(WriteGameFile(GAMEFILE_PBEM, 3, 0, list), 1); // written plain: not two humans
    const std::string needles[] = {"Tiger7", "TIGER7", "tiger7", "lynx", "LYNX"};
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::vector<uint8_t> bytes = FileBytes(entry.path().string());
        // Both forms are searched: the bytes as stored, and the bytes after ScrambleBuffer. For a
        // file stored plain the first form is the readable one, for a scrambled file the second.
        std::vector<uint8_t> plain = bytes;
        const std::string name = entry.path().filename().string();
        // The slot is read from the name, after 5 letters for ZkEml and 6 for ZkTScn; atoi stops
        // at the dot, so ZkEml003.dat gives 3. A wrong slot would leave the text unreadable and
        // the search would prove nothing.
        if (name.rfind("ZkEml", 0) == 0 || name.rfind("ZkTScn", 0) == 0)
            ScrambleBuffer(plain.data(), plain.size(),
                           std::atoi(name.c_str() + (name[1] == 'k' && name[2] == 'E' ? 5 : 6)));
        for (const std::vector<uint8_t>* b : {&bytes, &plain}) {
            // Building the string from a range keeps zero bytes, so the search runs through the
            // whole file and does not stop at the first one.
            const std::string text(b->begin(), b->end());
            for (const std::string& n : needles)
                EXPECT_EQ(text.find(n), std::string::npos) << name << " holds " << n;
        }
    }
    // Without a lower bound the test would also pass if the walk found no files at all.
    EXPECT_GE(files, 7);
}

} // namespace
