// The path resolver, size-limited reads and atomic writes.
#include <cstring>
#include <vector>

#include "iofixture.h"
#include "platform/files.h"

using FilesTest = TempFolderTest;

// The fixture makes a new temporary folder the working folder, so these relative names resolve
// inside it. Two files are put on disk in a known spelling and then asked for in other ones. A
// leading backslash is dropped, so "\GAME DATA\teskgame.ini" gives "game data/TESKGAME.INI", and
// doubled separators and "." components vanish from the result.
TEST_F(FilesTest, ResolverMatchesEverySpellingOfOneFile) {
    WriteText("game data/graphics/mouse.shp", "m");
    WriteText("game data/TESKGAME.INI", "i");
    struct Case {
        const char* gamePath;
        const char* expected;
    } cases[] = {
        {"game data\\Graphics\\mouse.shp", "game data/graphics/mouse.shp"},
        {"Game Data\\Graphics\\mouse.shp", "game data/graphics/mouse.shp"},
        {"game data/graphics/MOUSE.SHP", "game data/graphics/mouse.shp"},
        {"\\game data\\TESKGAME.INI", "game data/TESKGAME.INI"},
        {"\\GAME DATA\\teskgame.ini", "game data/TESKGAME.INI"},
        {"game data\\\\graphics\\.\\mouse.shp", "game data/graphics/mouse.shp"},
        // Missing components keep the spelling they were given, after the last one found.
        {"Game Data\\Saved Games\\ZkSv001.dat", "game data/Saved Games/ZkSv001.dat"},
        {"GAME DATA\\graphics\\new.shp", "game data/graphics/new.shp"},
        {"nowhere\\At All", "nowhere/At All"},
    };
    // A return of 0 says that the path was resolved and fitted, not that the file exists: the last
    // three cases name missing files and still succeed, which lets a caller resolve the name of a
    // file it is about to create.
    for (const Case& c : cases) {
        char out[256];
        ASSERT_EQ(ResolveGamePath(c.gamePath, out, sizeof out), 0) << c.gamePath;
        EXPECT_STREQ(out, c.expected) << c.gamePath;
    }
    EXPECT_EQ(GameFileExists("GAME DATA\\GRAPHICS\\Mouse.Shp"), 1);
    EXPECT_EQ(GameFileExists("game data\\graphics\\nomouse.shp"), 0);
}

TEST_F(FilesTest, ResolverPrefersTheExactSpellingAndKeepsAbsolutePaths) {
    // Two names that differ only in case need a file system that tells them apart; on one that
    // folds case the second write would replace the first file.
    WriteText("maps/A.dat", "upper");
    WriteText("maps/a.dat", "lower");
    char out[256];
    // "MAPS" has no exact match and falls back to "maps", but "a.dat" does have one, so it must
    // win over "A.dat". The next call asks for the other twin, so taking whichever entry is listed
    // first would fail one of the two.
    ASSERT_EQ(ResolveGamePath("MAPS\\a.dat", out, sizeof out), 0);
    EXPECT_STREQ(out, "maps/a.dat");
    ASSERT_EQ(ResolveGamePath("maps\\A.dat", out, sizeof out), 0);
    EXPECT_STREQ(out, "maps/A.dat");

    // The forward slash that opens the temporary folder's path must survive, unlike the leading
    // backslash of a game path. Only the tail is in the wrong case here, and both kinds of
    // separator are mixed.
    std::string absolute = folder_.string() + "\\MAPS\\a.dat";
    char folder[1024];
    ASSERT_EQ(CurrentFolder(folder, sizeof folder), 0);
    EXPECT_EQ(std::string(folder), std::filesystem::current_path().string());
    ASSERT_EQ(ResolveGamePath(absolute.c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), folder_.string() + "/maps/a.dat");
}

TEST_F(FilesTest, ResolverStaysWithinItsBuffer) {
    char out[12];
    // Filled with 'x' so that the zero found in out[0] must come from the failed call. The path
    // has 28 characters and needs 29 bytes, far more than 12.
    memset(out, 'x', sizeof out);
    EXPECT_EQ(ResolveGamePath("game data\\graphics\\mouse.shp", out, sizeof out), -1);
    EXPECT_EQ(out[0], 0);
    char exact[8];
    EXPECT_EQ(ResolveGamePath("abc\\def", exact, sizeof exact), 0); // 7 characters and the terminator
    EXPECT_STREQ(exact, "abc/def");
    // One character more than the case above: 8 and the terminator need 9 bytes. The call fails
    // instead of handing back a shortened path, which could name another file.
    EXPECT_EQ(ResolveGamePath("abc\\defg", exact, sizeof exact), -1);
    EXPECT_EQ(ResolveGamePath(nullptr, exact, sizeof exact), -1);
    std::string huge(5000, 'a');
    char big[256];
    EXPECT_EQ(ResolveGamePath(huge.c_str(), big, sizeof big), -1);
    EXPECT_EQ(big[0], 0);
    EXPECT_EQ(ReadWholeFile(huge.c_str(), big, sizeof big), -1);
}

TEST_F(FilesTest, ReadsAreLimitedToTheBuffer) {
    WriteText("Data/ten.bin", "0123456789");
    char buffer[16];
    // The '#' filling shows whether a refused read touched the buffer. The results differ too: -2
    // for a file larger than the limit, -1 for one that is missing or is a folder.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ReadWholeFile("data\\TEN.bin", buffer, 10), 10); // exactly fits
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(ReadWholeFile("data\\ten.bin", buffer, 9), -2); // too large: nothing is read
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(ReadWholeFile("data\\missing.bin", buffer, sizeof buffer), -1);
    EXPECT_EQ(ReadWholeFile("data", buffer, sizeof buffer), -1); // a folder is not a file
    EXPECT_EQ(GameFileSize("DATA/ten.bin"), 10);
    EXPECT_EQ(GameFileSize("data/none"), -1);

    size_t size = 99;
    // The second argument is the largest size accepted, so 10 passes for ten bytes and 9 is
    // refused below. The caller owns the returned block and gives it back with FreeFileData.
    uint8_t* data = LoadWholeFile("data\\ten.bin", 10, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(memcmp(data, "0123456789", 10), 0);
    FreeFileData(data);
    EXPECT_EQ(LoadWholeFile("data\\ten.bin", 9, &size), nullptr);
    // The size still held 10 from the load before, so a failed load must reset it.
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(LoadWholeFile("data\\missing.bin", 100, &size), nullptr);

    WriteText("data/empty.bin", "");
    // An empty file is a success: the pointer is not null though the size is 0, so null alone
    // means failure. This block has to be freed as well.
    data = LoadWholeFile("data\\empty.bin", 100, &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    FreeFileData(data);
    EXPECT_EQ(ReadWholeFile("data\\empty.bin", buffer, 0), 0);
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileInItsExistingSpelling) {
    WriteText("Saved Games/ZkSv001.dat", "old");
    // 12 is the length of "new contents" without its terminator; exactly the bytes counted go into
    // the file.
    ASSERT_EQ(WriteWholeFileAtomic("saved games\\zksv001.DAT", "new contents", 12), 0);
    EXPECT_EQ(ReadText("Saved Games/ZkSv001.dat"), "new contents");
    EXPECT_FALSE(std::filesystem::exists("Saved Games/ZkSv001.dat.tmp"));
    // One entry in the folder means that neither a temporary file nor a second file in the
    // requested spelling was left beside the original.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Saved Games"), {}), 1);
    // A folder that does not exist is not made by a write.
    EXPECT_EQ(WriteWholeFileAtomic("no folder\\file.dat", "x", 1), -1);
}

TEST_F(FilesTest, FailedAtomicWriteLeavesThePreviousFile) {
    WriteText("scenarios/zkscn001.dat", "the previous scenario");
    std::vector<char> data(4096, 'N');
    // Arms a failure for the next atomic write, wherever it comes from, so no other write may
    // stand between this line and the one under test.
    FailNextAtomicWrites(1);
    EXPECT_EQ(WriteWholeFileAtomic("scenarios\\zkscn001.dat", data.data(), data.size()), -1);
    EXPECT_EQ(ReadText("scenarios/zkscn001.dat"), "the previous scenario");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("scenarios"), {}), 1);
    // Only the next write was made to fail.
    EXPECT_EQ(WriteWholeFileAtomic("scenarios\\zkscn001.dat", data.data(), data.size()), 0);
    EXPECT_EQ(ReadText("scenarios/zkscn001.dat"), std::string(4096, 'N'));
    // A failed first write of a new file leaves no file at all.
    FailNextAtomicWrites(1);
    EXPECT_EQ(WriteWholeFileAtomic("scenarios\\zkscn002.dat", "abc", 3), -1);
    EXPECT_FALSE(std::filesystem::exists("scenarios/zkscn002.dat"));
    // The single entry is still zkscn001.dat, so the failed write left no temporary file either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("scenarios"), {}), 1);
}

TEST_F(FilesTest, FoldersRemovalAndRenaming) {
    EXPECT_EQ(MakeGameFolder("PBEM Games\\Inner\\Deep"), 0);
    EXPECT_TRUE(std::filesystem::is_directory("PBEM Games/Inner/Deep"));
    EXPECT_EQ(MakeGameFolder("pbem games\\inner"), 0); // exists already, in another spelling
    // Still one entry at the top: the second call found "PBEM Games" and did not make a "pbem
    // games" next to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
    WriteText("plain", "f");
    EXPECT_EQ(MakeGameFolder("PLAIN"), -1); // a file is in the way

    WriteText("PBEM Games/ZkEml001.new", "twin");
    WriteText("PBEM Games/ZkEml001.dat", "old");
    // The target exists, so the rename replaces it, and the file keeps the spelling already on
    // disk, not the capitals asked for.
    EXPECT_EQ(RenameGameFile("pbem games\\zkeml001.new", "PBEM GAMES\\ZKEML001.DAT"), 0);
    EXPECT_EQ(ReadText("PBEM Games/ZkEml001.dat"), "twin");
    EXPECT_FALSE(std::filesystem::exists("PBEM Games/ZkEml001.new"));
    EXPECT_EQ(RenameGameFile("pbem games\\missing", "pbem games\\x"), -1);

    EXPECT_EQ(RemoveGameFile("Pbem Games\\zkeml001.dat"), 0);
    EXPECT_FALSE(std::filesystem::exists("PBEM Games/ZkEml001.dat"));
    // The file went with the first call, and removing a missing file is reported as a failure.
    EXPECT_EQ(RemoveGameFile("Pbem Games\\zkeml001.dat"), -1);
}
