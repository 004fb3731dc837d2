// The table of English texts that the build makes from translations/ohmira_en.ts for
// ohmira-cli: CMake reads ";" and brackets as list syntax, so the build stands them in for
// placeholders; each must come back as it was.
#include <gtest/gtest.h>

#include <string>

#include "cli_language.h"
#include "text_table.h"

namespace {

TEST(EnglishTexts, HoldNoPlaceholderOfTheBuild) {
    ASSERT_FALSE(EnglishTexts.empty());
    for (const TextTranslation& row : EnglishTexts) {
        EXPECT_EQ(row.source.find("@OHMIRA_"), std::string_view::npos) << row.source;
        EXPECT_EQ(row.translation.find("@OHMIRA_"), std::string_view::npos) << row.translation;
    }
}

TEST(EnglishTexts, KeepSemicolonsAndBracketsAsTheyAre) {
    EXPECT_EQ(EnglishText("Textové soubory (*.txt);;Všechny soubory (*)"),
              "Text files (*.txt);;All files (*)");
    EXPECT_EQ(EnglishText(" Výsledek [Ohm]"), " Result [Ohm]");
    EXPECT_EQ(EnglishText("Chyba [%]"), "Error [%]");
}

TEST(EnglishTexts, TurnTheFilesEntitiesBackIntoCharacters) {
    EXPECT_EQ(EnglishText("jazyk musí být cs nebo en, ne „%1“"),
              "the language must be cs or en, not \"%1\"");
    EXPECT_EQ(EnglishText("Otevře příručku programu (F1)"), "Opens the program's manual (F1)");
    for (const TextTranslation& row : EnglishTexts)
        for (const std::string_view entity : {"&lt;", "&gt;", "&quot;", "&apos;", "&amp;"})
            EXPECT_EQ(row.translation.find(entity), std::string_view::npos) << row.translation;
}

}  // namespace
