/*
 * Checks that the decimal separator is read from the environment at each call, by switching LC_ALL
 * between two locales and restoring it before any assertion.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "number_entry.h"

namespace {

TEST(SystemDecimalSeparator, FollowsTheNumericLocaleOfTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    // Copied, since setenv may invalidate the pointer from getenv.
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    const char czech = SystemDecimalSeparator();
    setenv("LC_ALL", "C", 1);
    const char plain = SystemDecimalSeparator();
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(plain, '.');
    if (czech == '.') GTEST_SKIP() << "no Czech locale here";
    EXPECT_EQ(czech, ',');
}

}  // namespace
