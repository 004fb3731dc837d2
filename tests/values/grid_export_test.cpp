// A whole grid on the clipboard and in a CSV file: header first, no padding, no empty rows,
// quoting where a cell needs it.
#include "grid_export.h"

#include <gtest/gtest.h>

namespace {

const TextGrid Designs{
    {"  UOUT korig [V]", "  UIN korig [V]", " R1 [Ohm]", " Chyba UOUT [%]"},
    {"5.000", "12.000", " 10k0", "0.000"},
    {"4.958", "12.101", " 8k20", "-0.833"},
    {"", "", "", ""},
    {"", " ", "", ""},
};

TEST(GridExportTest, TheHeaderComesFirstAndCellsLoseTheirPadding) {
    EXPECT_EQ(TabSeparated(Designs),
              "UOUT korig [V]\tUIN korig [V]\tR1 [Ohm]\tChyba UOUT [%]\n"
              "5.000\t12.000\t10k0\t0.000\n"
              "4.958\t12.101\t8k20\t-0.833\n");
    EXPECT_EQ(TrimmedRows(Designs).size(), 3u);
}

TEST(GridExportTest, CsvSeparatesByCommasAndQuotesWhatNeedsIt) {
    EXPECT_EQ(CommaSeparated(Designs),
              "UOUT korig [V],UIN korig [V],R1 [Ohm],Chyba UOUT [%]\r\n"
              "5.000,12.000,10k0,0.000\r\n"
              "4.958,12.101,8k20,-0.833\r\n");
    const TextGrid awkward{{"Zapojení", "a, b", "say \"4k7\"", "line\nbreak", " 3k14159 "}};
    EXPECT_EQ(CommaSeparated(awkward),
              "Zapojení,\"a, b\",\"say \"\"4k7\"\"\",\"line\nbreak\",3k14159\r\n");
}

TEST(GridExportTest, AGridWithoutResultsGivesItsHeaderOnly) {
    EXPECT_EQ(CommaSeparated({{"Metoda", "Min [V]"}, {"", ""}}), "Metoda,Min [V]\r\n");
    EXPECT_EQ(TabSeparated({}), "");
}

}  // namespace
