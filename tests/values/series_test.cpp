/*
 * Checks the series tables in two independent ways, against lists written out as text and against
 * the rounded geometric sequence, then the lookup by index and the decade multipliers. A table
 * holds one decade as whole numbers from 100 to below 1000, with a zero entry in front and a
 * sentinel behind. Its count includes the zero but not the sentinel, so values sit at 1 .. count -
 * 1. Comparisons are exact, which is why the expected numbers are built without rounding residues.
 */
#include "series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lists as IEC 60063 prints them, transcribed independently of the tables under test.
struct PublishedSeries {
    // Selects both the table from SeriesByIndex and the name from SeriesNames.
    int index;
    const char* values;
};

const PublishedSeries Published[] = {
    {0, "1.0 1.5 2.2 3.3 4.7 6.8"},
    {1, "1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2"},
    {2,
     "1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 4.7 5.1 5.6 6.2 6.8 7.5 8.2 "
     "9.1"},
    {3,
     "1.00 1.05 1.10 1.15 1.21 1.27 1.33 1.40 1.47 1.54 1.62 1.69 1.78 1.87 1.96 2.05 2.15 2.26 "
     "2.37 "
     "2.49 2.61 2.74 2.87 3.01 3.16 3.32 3.48 3.65 3.83 4.02 4.22 4.42 4.64 4.87 5.11 5.36 5.62 "
     "5.90 "
     "6.19 6.49 6.81 7.15 7.50 7.87 8.25 8.66 9.09 9.53"},
    {4,
     "1.00 1.02 1.05 1.07 1.10 1.13 1.15 1.18 1.21 1.24 1.27 1.30 1.33 1.37 1.40 1.43 1.47 1.50 "
     "1.54 "
     "1.58 1.62 1.65 1.69 1.74 1.78 1.82 1.87 1.91 1.96 2.00 2.05 2.10 2.15 2.21 2.26 2.32 2.37 "
     "2.43 "
     "2.49 2.55 2.61 2.67 2.74 2.80 2.87 2.94 3.01 3.09 3.16 3.24 3.32 3.40 3.48 3.57 3.65 3.74 "
     "3.83 "
     "3.92 4.02 4.12 4.22 4.32 4.42 4.53 4.64 4.75 4.87 4.99 5.11 5.23 5.36 5.49 5.62 5.76 5.90 "
     "6.04 "
     "6.19 6.34 6.49 6.65 6.81 6.98 7.15 7.32 7.50 7.68 7.87 8.06 8.25 8.45 8.66 8.87 9.09 9.31 "
     "9.53 "
     "9.76"},
    {5,
     "1.00 1.01 1.02 1.04 1.05 1.06 1.07 1.09 1.10 1.11 1.13 1.14 1.15 1.17 1.18 1.20 1.21 1.23 "
     "1.24 "
     "1.26 1.27 1.29 1.30 1.32 1.33 1.35 1.37 1.38 1.40 1.42 1.43 1.45 1.47 1.49 1.50 1.52 1.54 "
     "1.56 "
     "1.58 1.60 1.62 1.64 1.65 1.67 1.69 1.72 1.74 1.76 1.78 1.80 1.82 1.84 1.87 1.89 1.91 1.93 "
     "1.96 "
     "1.98 2.00 2.03 2.05 2.08 2.10 2.13 2.15 2.18 2.21 2.23 2.26 2.29 2.32 2.34 2.37 2.40 2.43 "
     "2.46 "
     "2.49 2.52 2.55 2.58 2.61 2.64 2.67 2.71 2.74 2.77 2.80 2.84 2.87 2.91 2.94 2.98 3.01 3.05 "
     "3.09 "
     "3.12 3.16 3.20 3.24 3.28 3.32 3.36 3.40 3.44 3.48 3.52 3.57 3.61 3.65 3.70 3.74 3.79 3.83 "
     "3.88 "
     "3.92 3.97 4.02 4.07 4.12 4.17 4.22 4.27 4.32 4.37 4.42 4.48 4.53 4.59 4.64 4.70 4.75 4.81 "
     "4.87 "
     "4.93 4.99 5.05 5.11 5.17 5.23 5.30 5.36 5.42 5.49 5.56 5.62 5.69 5.76 5.83 5.90 5.97 6.04 "
     "6.12 "
     "6.19 6.26 6.34 6.42 6.49 6.57 6.65 6.73 6.81 6.90 6.98 7.06 7.15 7.23 7.32 7.41 7.50 7.59 "
     "7.68 "
     "7.77 7.87 7.96 8.06 8.16 8.25 8.35 8.45 8.56 8.66 8.76 8.87 8.98 9.09 9.20 9.31 9.42 9.53 "
     "9.65 "
     "9.76 9.88"},
};

// Removes the decimal point from the text instead of multiplying, since 1.1 * 100 is not exactly
// 110 in a double. "4.7" becomes "47", two characters, and is scaled to 470; "4.75" becomes 475 as
// it is.
std::vector<double> Mantissas(const char* published) {
    std::istringstream in(published);
    std::vector<double> mantissas;
    for (std::string word; in >> word;) {
        // Each word must contain a point: without one, find() returns npos and erase() throws.
        word.erase(word.find('.'), 1);
        mantissas.push_back(std::stod(word) * (word.size() == 2 ? 10 : 1));
    }
    return mantissas;
}

TEST(SeriesTable, EqualsThePublishedList) {
    for (const auto& published : Published) {
        const SeriesTable series = *SeriesByIndex(published.index);
        const std::vector<double> expected = Mantissas(published.values);
        SCOPED_TRACE(SeriesNames[published.index]);
        // An assertion that ends the test, so the reads below, which rely on the count, do not run
        // with a wrong one. The 1 added is the zero entry.
        ASSERT_EQ(series.count, expected.size() + 1);
        EXPECT_EQ(series[0], 0.0) << "every table starts with the zero entry";
        // Values() is expected to leave out both the zero entry and the sentinel.
        EXPECT_EQ(std::vector<double>(series.Values().begin(), series.Values().end()), expected);
        EXPECT_EQ(series[series.count], SeriesSentinel) << "the sentinel follows the last value";
    }
}

// The standard departs from the rounded geometric sequence at exactly these values.
TEST(SeriesTable, DepartsFromTheRoundedFormulaOnlyWhereTheStandardDoes) {
    // One list for each series index, in ascending order because the loop below collects them that
    // way. For the last, the formula gives 919 where the table has 920.
    const std::vector<std::vector<double>> departures{
        {330, 470}, {270, 330, 390, 470, 820}, {270, 300, 330, 360, 390, 430, 470, 820}, {}, {},
        {920}};
    for (int index = 0; index < 6; ++index) {
        const SeriesTable series = *SeriesByIndex(index);
        // Without the zero entry, this is the number of values in a decade.
        const int n = static_cast<int>(series.count) - 1;
        const double digits = n <= 24 ? 10 : 100;  // two significant digits up to E24, then three
        std::vector<double> departed;
        for (int i = 0; i < n; ++i) {
            // Rounds to the series' digits, then scales to the tables' range, by 10 for two digits
            // and by 1 for three. For i = 3 of n = 6, 10^0.5 = 3.162 rounds to 32 and gives 320,
            // while the table has 330.
            const double formula =
                std::round(std::pow(10.0, double(i) / n) * digits) * (1000 / digits / 10);
            if (series[i + 1] != formula) departed.push_back(series[i + 1]);
        }
        EXPECT_EQ(departed, departures[index]) << SeriesNames[index];
    }
}

TEST(SeriesByIndex, GivesTableAndCountAndNothingForIndexesOutsideTheList) {
    EXPECT_EQ(SeriesByIndex(0)->count, 7u);
    EXPECT_EQ((*SeriesByIndex(0))[6], 680);
    EXPECT_EQ(SeriesByIndex(5)->count, 193u);
    EXPECT_EQ((*SeriesByIndex(5))[192], 988);
    // -1 and 6 lie just beyond the two ends of the valid 0 .. 5.
    for (const int outside : {-1, 6, 1000}) EXPECT_FALSE(SeriesByIndex(outside)) << outside;
}

TEST(DecadeMultiplier, RunsFromAMilliToHundredThousandByRepeatedMultiplication) {
    // The entries must equal the repeated products bit for bit, as EXPECT_EQ on doubles allows no
    // tolerance.
    double factor = 0.001;
    for (const double multiplier : DecadeMultiplier) {
        EXPECT_EQ(multiplier, factor);
        factor *= 10;
    }
    EXPECT_EQ(DecadeMultiplier.size(), 9u);
    EXPECT_EQ(100 * DecadeMultiplier.front(), 0.1);
    // 988 is the last value of the longest series, so this is the largest value that table and
    // multiplier give together.
    EXPECT_EQ(988 * DecadeMultiplier.back(), 98800000);
}

}  // namespace
