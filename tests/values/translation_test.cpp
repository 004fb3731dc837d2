#include "translation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct DesktopCase {
    const char* messagesLocale;
    std::vector<std::string> uiLanguages;
    Language expected;
};

TEST(DesktopLanguage, CzechForCzechSlovakAndTheCLocaleEnglishOtherwise) {
    // A C or POSIX locale, an empty one, or an empty list of UI languages gives Czech whatever the
    // other setting says. Otherwise the first UI language decides and the locale does not.
    const DesktopCase cases[] = {
        {"cs_CZ.UTF-8", {"cs-CZ", "en-US"}, Language::Czech},
        {"sk_SK.UTF-8", {"sk"}, Language::Czech},
        {"en_US.UTF-8", {"sk-SK", "en"}, Language::Czech},  // the first UI language decides
        {"en_US.UTF-8", {"en-US", "cs"}, Language::English},
        {"de_DE.UTF-8", {"de"}, Language::English},
        {"cs_CZ.UTF-8", {"en"}, Language::English},       // LANGUAGE=en on a Czech locale
        {"csb_PL.UTF-8", {"csb-PL"}, Language::English},  // Kashubian is not Czech
        {"C", {"en"}, Language::Czech},
        {"C.UTF-8", {"en-US"}, Language::Czech},
        {"POSIX", {"de"}, Language::Czech},
        {"", {}, Language::Czech},
        {"en_GB.UTF-8", {}, Language::Czech},
    };
    for (const DesktopCase& c : cases) {
        // The message shows "-" for an empty list, which has no element 0 to read.
        EXPECT_EQ(DesktopLanguage(c.messagesLocale, c.uiLanguages), c.expected)
            << c.messagesLocale << " " << (c.uiLanguages.empty() ? "-" : c.uiLanguages[0]);
    }
}

TEST(LanguageNamed, TakesOnlyTheTwoCodes) {
    EXPECT_EQ(LanguageNamed("cs"), Language::Czech);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    // The match is exact in case, length and spaces. "sk" is no code here, although a Slovak
    // desktop gets Czech.
    for (const char* other : {"", "CS", "EN", "en_US", "sk", "cz", " en"})
        EXPECT_EQ(LanguageNamed(other), std::nullopt) << other;
}

TEST(LanguageCodeOf, ReadsBothFormsBeforeTheEndOfOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::string_view> code;
    };
    const Case cases[] = {
        {{"ohmira-cli", "--lang", "en", "series", "E6"}, "en"},
        {{"ohmira-cli", "combine", "1", "--lang=en"}, "en"},
        {{"ohmira-cli", "--lang"}, ""},
        {{"ohmira-cli", "--lang="}, ""},
        {{"ohmira-cli", "--language=en"}, std::nullopt},
        // After "--" every argument is a value, whatever it looks like.
        {{"ohmira-cli", "combine", "--", "--lang=en"}, std::nullopt},
        {{"ohmira-cli", "combine", "--", "--lang", "en"}, std::nullopt},
        {{"ohmira-cli", "--lang", "--"}, "--"},  // a value "--" is the option's
        {{"--lang", "en"}, std::nullopt},        // the program's name is no option
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string_view argument : c.arguments) line += std::string(argument) + " ";
        EXPECT_EQ(LanguageCodeOf(c.arguments), c.code) << line;
    }
}

TEST(Filled, ReplacesNumberedPlaceholdersOnly) {
    EXPECT_EQ(Filled("Řádek %1 souboru %2: %3", {"3", "nelze přečíst", "„x“"}),
              "Řádek 3 souboru nelze přečíst: „x“");
    EXPECT_EQ(Filled("%2 before %1", {"a", "b"}), "b before a");
    // A percent sign of the text itself, and a placeholder without its argument, stay.
    EXPECT_EQ(Filled("Tolerance %1 musí být alespoň 0 % a méně než 100 %.", {"R1"}),
              "Tolerance R1 musí být alespoň 0 % a méně než 100 %.");
    EXPECT_EQ(Filled("%1 and %2%", {"x"}), "x and %2%");
    // An argument that holds a placeholder is not filled again.
    EXPECT_EQ(Filled("%1 %2", {"%2", "y"}), "%2 y");
    EXPECT_EQ(Filled("", {"x"}), "");
}

TEST(Translated, UsesTheInstalledLookupAndCzechWithoutOne) {
    // Holds only while no earlier test has left a lookup installed.
    EXPECT_EQ(Translated("Hledej"), "Hledej");
    SetTextLookup([](std::string_view czech) {
        return czech == "Hledej" ? std::string("Search") : std::string(czech);
    });
    EXPECT_EQ(Translated("Hledej"), "Search");
    EXPECT_EQ(Translated("4k70"), "4k70");
    // An empty function uninstalls the lookup; left in place, it would change texts for tests that
    // run later.
    SetTextLookup({});
    EXPECT_EQ(Translated("Hledej"), "Hledej");
}

}  // namespace
