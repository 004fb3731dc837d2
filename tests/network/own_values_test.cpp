#include "own_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "value_list.h"

namespace {

std::vector<double> ValuesOf(const std::string& text, char separator) {
    const auto read = ReadOwnValues(text, separator);
    if (const auto* message = std::get_if<Message>(&read)) {
        ADD_FAILURE() << message->text;
        return {};
    }
    return std::get<OwnValues>(read).values;
}

TEST(ReadOwnValues, TakesEveryFormSeparatorAndCommentAsTheyAre) {
    const std::string text = "# my drawer\n10 22;47\n\n4k7, 1k  # two more\r\n0R47\t2.2\n";
    const auto read = ReadOwnValues(text, '.');
    ASSERT_TRUE(std::holds_alternative<OwnValues>(read));
    const OwnValues& own = std::get<OwnValues>(read);
    EXPECT_EQ(own.values, (std::vector<double>{0.47, 2.2, 10, 22, 47, 1000, 4700}))
        << "ascending, with no decades added";
    EXPECT_EQ(own.read, 7u);
}

TEST(ReadOwnValues, ACommaIsTheDecimalSeparatorWhereTheSystemHasOne) {
    EXPECT_EQ(ValuesOf("4,7; 2.2k 1,5", ','), (std::vector<double>{1.5, 4.7, 2200}));
    EXPECT_EQ(ValuesOf("4,7; 2.2k 1,5", '.'), (std::vector<double>{1, 4, 5, 7, 2200}));
}

TEST(ReadOwnValues, ValuesEqualWithinTheToleranceAreOneValue) {
    const auto read = ReadOwnValues("10 10.000000001 22\n10", '.');
    ASSERT_TRUE(std::holds_alternative<OwnValues>(read));
    EXPECT_EQ(std::get<OwnValues>(read).values, (std::vector<double>{10, 22}));
    EXPECT_EQ(std::get<OwnValues>(read).read, 4u) << "the file holds four values";
    EXPECT_EQ(ValuesOf("10 10.00000002", '.').size(), 2u) << "2e-9 apart are two values";
}

struct FaultCase {
    const char* name;
    std::string text;
    std::string message;
};

class RejectsTheWholeFile : public testing::TestWithParam<FaultCase> {};

TEST_P(RejectsTheWholeFile, WithAMessageThatNamesTheLine) {
    const FaultCase& c = GetParam();
    const auto read = ReadOwnValues(c.text, '.');
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    EXPECT_EQ(std::get<Message>(read).text, c.message);
}

const std::string LongLine = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 x";

INSTANTIATE_TEST_SUITE_P(
    OwnValues, RejectsTheWholeFile,
    testing::Values(
        FaultCase{"Unreadable", "10\nabc\n", "Řádek 2 souboru nelze přečíst: „abc“"},
        FaultCase{"CommentAndBlankLinesCount", "# c\n\n10 -1 22",
                  "Řádek 3 souboru obsahuje hodnotu, která není větší než 0: „10 -1 22“"},
        FaultCase{"Zero", "0", "Řádek 1 souboru obsahuje hodnotu, která není větší než 0: „0“"},
        FaultCase{"AboveTheRange", "4k7\n200M\r\n",
                  "Řádek 2 souboru obsahuje hodnotu mimo rozsah 0R01 až 100M: „200M“"},
        FaultCase{"BelowTheRange", "0.001",
                  "Řádek 1 souboru obsahuje hodnotu mimo rozsah 0R01 až 100M: „0.001“"},
        FaultCase{"MilliIsNotAResistorLetter", "4m7", "Řádek 1 souboru nelze přečíst: „4m7“"},
        FaultCase{"LongLineIsCut", LongLine,
                  "Řádek 1 souboru nelze přečíst: „" + LongLine.substr(0, 60) + "…“"},
        FaultCase{"Empty", "", std::string(NoOwnValueMessage)},
        FaultCase{"OnlyComments", "# nothing\n\n   # here\n", std::string(NoOwnValueMessage)}),
    CaseName<FaultCase>);

TEST(ReadOwnValues, TakesAsManyValuesAsE192HasAndNoMore) {
    std::string text;
    for (std::size_t k = 1; k <= MaxValueCount; ++k) text += std::to_string(k) + "\n";
    EXPECT_EQ(ValuesOf(text, '.').size(), MaxValueCount);
    text += "10000\n";
    const auto read = ReadOwnValues(text, '.');
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    EXPECT_EQ(std::get<Message>(read).text, "Soubor obsahuje více než 1728 různých hodnot");
}

TEST(OwnValuesSummary, NamesTheFileAndCountsInCzech) {
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 1), "hodnoty.txt: 1 hodnota");
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 3), "hodnoty.txt: 3 hodnoty");
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 12), "hodnoty.txt: 12 hodnot");
}

class ReadFileTextTest : public testing::Test {
  protected:
    std::filesystem::path folder_ = std::filesystem::path(testing::TempDir()) / "own_values_test";
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& content) {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

TEST_F(ReadFileTextTest, ReadsTheWholeFile) {
    const std::string text("10 22\r\n\0 47\n", 12);
    EXPECT_EQ(std::get<std::string>(ReadFileText(Write("own.txt", text), "own.txt")), text);
}

TEST_F(ReadFileTextTest, GivesAMessageForWhatIsNoShortTextFile) {
    const auto message = [](const auto& read) { return std::get<Message>(read).text; };
    EXPECT_EQ(message(ReadFileText((folder_ / "missing.txt").string(), "missing.txt")),
              "Soubor „missing.txt“ nelze přečíst");
    EXPECT_EQ(message(ReadFileText(folder_.string(), "own_values_test")),
              "Soubor „own_values_test“ nelze přečíst")
        << "a folder";
    const std::string big = Write("big.txt", std::string(MaxFileSize + 1, '1'));
    EXPECT_EQ(message(ReadFileText(big, "big.txt")), "Soubor „big.txt“ je větší než 1 MB");
    const std::string largest = Write("largest.txt", std::string(MaxFileSize, '1'));
    EXPECT_TRUE(std::holds_alternative<std::string>(ReadFileText(largest, "largest.txt")));
}

}  // namespace
