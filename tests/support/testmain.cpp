// Test entry: every test runs the platform layer headless.
#include <gtest/gtest.h>
#include "platform/sys.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    SetHeadlessMode(1);
    return RUN_ALL_TESTS();
}
