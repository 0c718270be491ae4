/*
 * Checks that the test program runs with headless mode switched on.
 */
#include <gtest/gtest.h>
#include "platform/sys.h"

TEST(Smoke, HeadlessIsOnInTests) { EXPECT_EQ(IsHeadlessMode(), 1); }
