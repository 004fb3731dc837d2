#include "own_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "read_file_text_fixture.h"
#include "value_list.h"

namespace {

std::vector<double> ValuesOf(const std::string& text) {
    const auto read = ReadOwnValues(text);
    if (const auto* message = std::get_if<Message>(&read)) {
        ADD_FAILURE() << message->text;
        return {};
    }
    return std::get<OwnValues>(read).values;
}

TEST(ReadOwnValues, TakesEveryFormSeparatorAndCommentAsTheyAre) {
    const std::string text = "# my drawer\n10 22;47\n\n4k7, 1k  # two more\r\n0R47\t2.2\n";
    const auto read = ReadOwnValues(text);
    ASSERT_TRUE(std::holds_alternative<OwnValues>(read));
    const OwnValues& own = std::get<OwnValues>(read);
    EXPECT_EQ(own.values, (std::vector<double>{0.47, 2.2, 10, 22, 47, 1000, 4700}))
        << "ascending, with no decades added";
    EXPECT_EQ(own.read, 7u);
}

TEST(ReadOwnValues, ACommaSeparatesValuesAndThePointIsTheDecimalMark) {
    EXPECT_EQ(ValuesOf("10k, 22k,47k ,1.5; 4k7,R47"),
              (std::vector<double>{0.47, 1.5, 4700, 10000, 22000, 47000}));
}

TEST(ReadOwnValues, ValuesEqualWithinTheToleranceAreOneValue) {
    const auto read = ReadOwnValues("10 10.000000001 22\n10");
    ASSERT_TRUE(std::holds_alternative<OwnValues>(read));
    EXPECT_EQ(std::get<OwnValues>(read).values, (std::vector<double>{10, 22}));
    EXPECT_EQ(std::get<OwnValues>(read).read, 4u) << "the file holds four values";
    EXPECT_EQ(ValuesOf("10 10.00000002").size(), 2u) << "2e-9 apart are two values";
}

struct FaultCase {
    const char* name;
    std::string text;
    std::string message;
};

class RejectsTheWholeFile : public testing::TestWithParam<FaultCase> {};

TEST_P(RejectsTheWholeFile, WithAMessageThatNamesTheLine) {
    const FaultCase& c = GetParam();
    const auto read = ReadOwnValues(c.text);
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    EXPECT_EQ(std::get<Message>(read).text, c.message);
}

// The faulty x lies beyond the fortieth character, so the message quotes the start of the line
// without it. All characters are ASCII, so substr cuts at the same place by bytes as by
// characters.
const std::string LongLine = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 x";
const std::string Unreadable = "Řádek 1 souboru nelze přečíst: ";
const std::string OutOfRange = "Řádek 1 souboru obsahuje hodnotu mimo rozsah 0R01 až 100M: ";

std::string CommaBetweenDigits(const std::string& line, const std::string& quoted) {
    return "Řádek " + line + " souboru má čárku mezi číslicemi: " + quoted +
           ". Desetinnou značkou je tečka nebo písmeno kódu (4.7k nebo 4k7), hodnoty oddělte "
           "mezerou, středníkem nebo „, “.";
}

// Question marks in a row, written out: "??" and a third character may make a trigraph.
std::string Marks(std::size_t count) { return std::string(count, '?'); }

// Takes a string, as a letter such as "ž" is two bytes in UTF-8 and does not fit the character
// that std::string's fill constructor repeats.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int k = 0; k < times; ++k) repeated += text;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    OwnValues, RejectsTheWholeFile,
    testing::Values(
        FaultCase{"Unreadable", "10\nabc\n", "Řádek 2 souboru nelze přečíst: „abc“"},
        FaultCase{"CommentAndBlankLinesCount", "# c\n\n10 -1 22",
                  "Řádek 3 souboru obsahuje hodnotu, která není větší než 0: „10 -1 22“"},
        FaultCase{"CommentQuotedWithItsLine", "10 abc # šuplík 2\r\n",
                  Unreadable + "„10 abc # šuplík 2“"},
        FaultCase{"Zero", "0", "Řádek 1 souboru obsahuje hodnotu, která není větší než 0: „0“"},
        FaultCase{"AboveTheRange", "4k7\n200M\r\n",
                  "Řádek 2 souboru obsahuje hodnotu mimo rozsah 0R01 až 100M: „200M“"},
        FaultCase{"JustAboveTheHighest", "100000001", OutOfRange + "„100000001“"},
        FaultCase{"JustBelowTheLowest", "0R00999", OutOfRange + "„0R00999“"},
        FaultCase{"MilliIsNotAResistorLetter", "4m7", "Řádek 1 souboru nelze přečíst: „4m7“"},
        FaultCase{"LongLineIsCut", LongLine, Unreadable + "„" + LongLine.substr(0, 40) + "…“"},
        FaultCase{"FortyCharactersAreNotCut", "x" + Repeated("ž", 39),
                  Unreadable + "„x" + Repeated("ž", 39) + "“"},
        FaultCase{"CutAfterFortyCharactersNotBytes", Repeated("ž", 41),
                  Unreadable + "„" + Repeated("ž", 40) + "…“"},
        FaultCase{"ControlCharactersAsQuestionMarks", "1\x01\x1b[2J\x7f\xc2\x85\xe2\x80\xae!",
                  Unreadable + "„1" + Marks(2) + "[2J" + Marks(3) + "!“"},
        FaultCase{"InvalidBytesAsQuestionMarks",
                  // A stray continuation byte, a cut sequence, an overlong one, a surrogate and
                  // one beyond U+10FFFF; then valid characters of two, three and four bytes.
                  "\x80 \xc3( \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 Ω€😀",
                  Unreadable + "„? ?( ?? ??? ???? Ω€😀“"},
        FaultCase{"TabAsASpace", "10\tabc", Unreadable + "„10 abc“"},
        FaultCase{"BinaryFile",
                  std::string("\x7f"
                              "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0"
                              "P\x10@\0\0\0\0\0@\0\0\0\0\0\0\0\n\0",
                              42),
                  Unreadable + "„?ELF" + Marks(14) + ">" + Marks(5) + "P?@" + Marks(5) + "@" +
                      Marks(7) + "“"},
        FaultCase{"Utf8MarkIsNoPartOfTheFirstLine",
                  "\xef\xbb\xbf"
                  "abc",
                  Unreadable + "„abc“"},
        FaultCase{"Utf16LittleEndian",
                  std::string("\xff\xfe"
                              "1\0"
                              "0\0",
                              6),
                  "Soubor je v kódování UTF-16, uložte ho v kódování UTF-8"},
        FaultCase{"Utf16BigEndian",
                  std::string("\xfe\xff\0"
                              "1\0"
                              "0",
                              6),
                  "Soubor je v kódování UTF-16, uložte ho v kódování UTF-8"},
        FaultCase{"Utf32LittleEndian",
                  std::string("\xff\xfe\0\0"
                              "1\0\0\0",
                              8),
                  "Soubor je v kódování UTF-32, uložte ho v kódování UTF-8"},
        FaultCase{"DecimalComma", "10\n2,2k\n", CommaBetweenDigits("2", "„2,2k“")},
        FaultCase{"ThousandsComma", "100,220", CommaBetweenDigits("1", "„100,220“")},
        FaultCase{"CommaBetweenCodes", "4k7,10k # drawer",
                  CommaBetweenDigits("1", "„4k7,10k # drawer“")},
        FaultCase{"Empty", "", std::string(NoOwnValueMessage)},
        FaultCase{"OnlyComments", "# nothing\n\n   # here\n", std::string(NoOwnValueMessage)}),
    CaseName<FaultCase>);

TEST(ReadOwnValues, TakesTheLowestAndTheHighestValueInEveryForm) {
    EXPECT_EQ(ValuesOf("0.01 0R01 100000000 100M"), (std::vector<double>{0.01, 1e8}));
    EXPECT_EQ(ValuesOf("0.01; 1e8"), (std::vector<double>{0.01, 1e8}));
}

TEST(ReadOwnValues, PassesOverAUtf8ByteOrderMark) {
    EXPECT_EQ(ValuesOf("\xef\xbb\xbf"
                       "4k7\r\n10\r\n"),
              (std::vector<double>{10, 4700}));
}

TEST(OwnValuesSummary, ShowsTheFileNameAsAMessageQuotesIt) {
    // The line break and the invalid byte each become a question mark, which keeps the summary on
    // one line.
    EXPECT_EQ(OwnValuesSummary("a\nb\xff.txt", 2), "a?b?.txt: 2 hodnoty");
}

TEST(ReadOwnValues, TakesAsManyValuesAsE192HasAndNoMore) {
    std::string text;
    for (std::size_t k = 1; k <= MaxValueCount; ++k) text += std::to_string(k) + "\n";
    EXPECT_EQ(ValuesOf(text).size(), MaxValueCount);
    text += "10000\n";
    const auto read = ReadOwnValues(text);
    ASSERT_TRUE(std::holds_alternative<Message>(read));
    EXPECT_EQ(std::get<Message>(read).text, "Soubor obsahuje více než 1728 různých hodnot");
}

TEST(FileNameOf, IsTheLastPartOrThePathAsGiven) {
    EXPECT_EQ(FileNameOf("/home/eva/šuplík.txt"), "šuplík.txt");
    EXPECT_EQ(FileNameOf("limits.txt"), "limits.txt");
    EXPECT_EQ(FileNameOf("limits.txt/"), "limits.txt/");
    EXPECT_EQ(FileNameOf("/"), "/");
}

TEST(OwnValuesSummary, NamesTheFileAndCountsInCzech) {
    // Czech has three forms here: hodnota for 1, hodnoty for 2 to 4, and hodnot from 5 on.
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 1), "hodnoty.txt: 1 hodnota");
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 3), "hodnoty.txt: 3 hodnoty");
    EXPECT_EQ(OwnValuesSummary("hodnoty.txt", 12), "hodnoty.txt: 12 hodnot");
}

TEST_F(ReadFileTextTest, ReadsTheWholeFile) {
    // The length is explicit so that the zero byte and what follows it are part of the text. The
    // comparison would also fail if the carriage return were dropped on reading.
    const std::string text("10 22\r\n\0 47\n", 12);
    EXPECT_EQ(std::get<std::string>(ReadFileText(Write("own.txt", text), "own.txt")), text);
}

TEST_F(ReadFileTextTest, RefusesAFileOverTheSizeLimitAndTakesOneAtIt) {
    const std::string big = Write("big.txt", std::string(MaxFileSize + 1, '1'));
    EXPECT_EQ(MessageOf(ReadFileText(big, "big.txt")), "Soubor „big.txt“ je větší než 1 MiB");
    const std::string largest = Write("largest.txt", std::string(MaxFileSize, '1'));
    EXPECT_TRUE(std::holds_alternative<std::string>(ReadFileText(largest, "largest.txt")));
}

TEST_F(ReadFileTextTest, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    EXPECT_EQ(MessageOf(ReadFileText((folder_ / "missing.txt").string(), "missing.txt")),
              "Soubor „missing.txt“ nelze přečíst");
    // The second argument is the name shown in messages; it need not match the path, as here.
    EXPECT_EQ(MessageOf(ReadFileText(folder_.string(), "složka")), "„složka“ není obyčejný soubor");
}

TEST_F(ReadFileTextTest, AFileWithoutReadPermissionCannotBeRead) {
    const std::string path = Write("locked.txt", "10");
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Tries the file instead of asking for the platform or the user, since root can read it
    // whatever its permissions say. This has to happen while the permissions are still removed.
    const bool readable = static_cast<bool>(std::ifstream(path));
    const auto read = ReadFileText(path, "locked.txt");
    // Windows cannot remove a file without write permission, and the folder goes at the end.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    // Comes after the permissions are restored, because a skip leaves the test at once.
    if (readable) GTEST_SKIP() << "the user reads every file (root, or Windows)";
    EXPECT_EQ(MessageOf(read), "Soubor „locked.txt“ nelze přečíst");
}

}  // namespace
