// Starting external programs without a shell.
#include <chrono>
#include <thread>

#include "iofixture.h"
#include "platform/launch.h"

using LaunchTest = TempFolderTest;

TEST_F(LaunchTest, StartsOnlyAProgramThatCanRun) {
    EXPECT_EQ(LaunchProgram("/bin/true"), 0);
    EXPECT_EQ(LaunchProgram("\\teskmapedit.exe"), -1); // missing
    WriteText("notrunnable.exe", "#!/bin/sh\ntouch ran\n");
    EXPECT_EQ(LaunchProgram("\\NotRunnable.exe"), -1); // not executable
    WriteText("garbage.exe", "this is not a program\n");
    std::filesystem::permissions("garbage.exe", std::filesystem::perms::owner_all);
    EXPECT_EQ(LaunchProgram("garbage.exe"), -1); // runnable by its mode, but cannot start
    std::filesystem::create_directory("folder.exe");
    EXPECT_EQ(LaunchProgram("folder.exe"), -1);
    // A path is a program, never a command line.
    EXPECT_EQ(LaunchProgram("/bin/true; touch ran"), -1);
    EXPECT_FALSE(std::filesystem::exists("ran"));
}

TEST_F(LaunchTest, FindsTheProgramInAnySpellingAndDoesNotWait) {
    WriteText("TeskMapEdit.exe", "#!/bin/sh\nsleep 0.2\necho started > started.txt\n");
    std::filesystem::permissions("TeskMapEdit.exe", std::filesystem::perms::owner_all);
    EXPECT_EQ(LaunchProgram("\\teskmapedit.exe"), 0);
    EXPECT_FALSE(std::filesystem::exists("started.txt")); // returned before the program ended
    for (int i = 0; i < 500 && !std::filesystem::exists("started.txt"); i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists("started.txt"));
}
