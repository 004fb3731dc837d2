#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <string>

#include "number_entry.h"

namespace {

// The separator under LC_ALL=`locale`, the environment restored after.
char SeparatorUnder(const char* locale) {
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", locale, 1);
    const char separator = SystemDecimalSeparator();
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
    return separator;
}

bool Installed(const char* locale) {
    const locale_t made = newlocale(LC_NUMERIC_MASK, locale, locale_t{});
    if (made == locale_t{}) return false;
    freelocale(made);
    return true;
}

TEST(SystemDecimalSeparator, FollowsTheNumericLocaleOfTheEnvironment) {
    EXPECT_EQ(SeparatorUnder("C"), '.');
    if (!Installed("cs_CZ.UTF-8")) GTEST_SKIP() << "no Czech locale here";
    EXPECT_EQ(SeparatorUnder("cs_CZ.UTF-8"), ',');
}

TEST(SystemDecimalSeparator, IsAPointWhereTheLocaleCannotBeMade) {
    EXPECT_EQ(SeparatorUnder("xx_NOWHERE.UTF-8"), '.');
}

// Pashto writes its decimal point as U+066B, two bytes: no byte of it is a separator the
// fields could take, so the point stands in; its first byte would make "1٫5" k read as 1M50.
TEST(SystemDecimalSeparator, IsAPointWhereTheLocalePointIsMoreThanOneByte) {
    if (!Installed("ps_AF.UTF-8")) GTEST_SKIP() << "no Pashto locale here";
    EXPECT_EQ(SeparatorUnder("ps_AF.UTF-8"), '.');
}

}  // namespace
