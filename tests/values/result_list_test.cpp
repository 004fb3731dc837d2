/*
 * Checks a bounded list that keeps the records with the smallest AbsError, using a plain exchange
 * sort as the reference. Records carry in `tried` their place in the order of offering, so
 * comparing those numbers shows the order by key and also which of several equal records stayed
 * and where they landed. The cases offer records, sort, and only then read the list by index,
 * while Worst() is read without a sort before it.
 */
#include "result_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct Record {
    double AbsError;
    int tried;  // the order in which the search found it
};

std::vector<int> TriedOrder(const ResultList<Record>& list) {
    std::vector<int> tried;
    for (std::size_t i = 0; i < list.Count(); ++i) tried.push_back(list[i].tried);
    return tried;
}

// The ordering the results always had: exchange passes until one exchanges nothing.
std::vector<Record> ExchangeSorted(std::vector<Record> records) {
    // Fewer than two records start with `exchanged` false, so no pass runs.
    for (bool exchanged = records.size() > 1; exchanged;) {
        exchanged = false;
        for (std::size_t k = 0; k + 1 < records.size(); ++k) {
            // Strictly greater, so equal neighbours keep their order. With >= two equal records
            // would be exchanged in every pass and the loop would never end.
            if (records[k].AbsError > records[k + 1].AbsError) {
                std::swap(records[k], records[k + 1]);
                exchanged = true;
            }
        }
    }
    return records;
}

TEST(ResultList, SortsExactlyAsTheExchangeSortOnLargeListsWithManyEqualKeys) {
    std::mt19937 random(7);
    for (const int size : {2, 3, 17, 1000, 10000, 20000}) {
        // Few keys force many ties: 20000 records share the 402 keys 0 to 401, about 50 records to
        // a key.
        std::uniform_int_distribution<int> fewKeys(0, size / 50 + 1);
        // Room for the largest size, so no record is dropped and only the sort is under test.
        ResultList<Record> list(20000);
        std::vector<Record> offered;
        for (int i = 0; i < size; ++i) {
            const Record record{fewKeys(random) * 0.001, i};
            list.Offer(record);
            offered.push_back(record);
        }
        int passes = 0;
        list.Sort([&] { ++passes; });
        std::vector<int> expected;
        for (const Record& r : ExchangeSorted(offered)) expected.push_back(r.tried);
        EXPECT_EQ(TriedOrder(list), expected) << size << " records";
        EXPECT_GE(passes, 1);
        EXPECT_LE(passes, size) << "a progress bar of maximum `count` never overflows";
    }
}

TEST(ResultList, MakesNoPassForFewerThanTwoRecords) {
    ResultList<Record> list(4);
    int passes = 0;
    // The counter runs on through both sorts, so 0 at the end covers the empty list and the single
    // record.
    list.Sort([&] { ++passes; });
    list.Offer({0.5, 0});
    list.Sort([&] { ++passes; });
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(list.Count(), 1u);
}

TEST(ResultList, KeepsEveryRecordInOrderWhenTheyFitExactly) {
    ResultList<Record> list(3);
    for (const Record r : {Record{0.3, 0}, Record{0.1, 1}, Record{0.3, 2}}) list.Offer(r);
    list.Sort([] {});
    // The two records of 0.3 follow 0.1 in the order they were offered.
    EXPECT_EQ(TriedOrder(list), (std::vector<int>{1, 0, 2}));
}

TEST(ResultList, WhenFullKeepsTheBestAndOfEqualOnesTheFirstTried) {
    ResultList<Record> list(3);
    const Record offered[] = {{0.5, 0}, {0.2, 1}, {0.5, 2},  // full
                              {0.5, 3},                      // equal to the worst: dropped
                              {0.1, 4},                      // displaces the later 0.5 (tried 2)
                              {0.2, 5},                      // displaces 0.5 (tried 0)
                              {0.3, 6}};                     // worse than all kept: dropped
    for (const Record& r : offered) {
        list.Offer(r);
        if (r.tried == 2) {
            EXPECT_EQ(list.Worst().AbsError, 0.5) << "the bar a new record must pass";
        }
        if (r.tried == 4) {
            EXPECT_EQ(list.Worst().tried, 0) << "of equal ones, the one tried first stays";
        }
    }
    // Kept now are 0.1 (tried 4) and both 0.2 (tried 1 and 5).
    EXPECT_EQ(list.Worst().AbsError, 0.2);
    list.Sort([] {});
    EXPECT_EQ(TriedOrder(list), (std::vector<int>{4, 1, 5}));
}

TEST(ResultList, ClearEmptiesWithoutForgettingHowToKeepTheBest) {
    ResultList<Record> list(2);
    for (const Record r : {Record{0.9, 0}, Record{0.8, 1}, Record{0.1, 2}}) list.Offer(r);
    list.Sort([] {});
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    // With room for two, the first two 0.4 fill the list, 0.2 displaces the later of them, and the
    // last 0.4 only equals the worst and is dropped. That leaves 2, 0.
    for (const Record r : {Record{0.4, 0}, Record{0.4, 1}, Record{0.2, 2}, Record{0.4, 3}})
        list.Offer(r);
    list.Sort([] {});
    EXPECT_EQ(TriedOrder(list), (std::vector<int>{2, 0}));
}

TEST(ResultList, OfEveryRecordOfferedKeepsTheSameAsSortingAllAndCuttingTheList) {
    std::mt19937 random(11);
    // 5000 records over 41 keys give about 122 to a key, more than the 100 kept, so the order of
    // offering decides which equal records stay.
    std::uniform_int_distribution<int> key(0, 40);
    ResultList<Record> list(100);
    std::vector<Record> offered;
    for (int i = 0; i < 5000; ++i) {
        offered.push_back({key(random) * 0.01, i});
        list.Offer(offered.back());
    }
    list.Sort([] {});
    std::vector<int> expected;
    for (const Record& r : ExchangeSorted(offered)) {
        // The same number as the list's capacity; the two must change together.
        if (expected.size() == 100) break;
        expected.push_back(r.tried);
    }
    EXPECT_EQ(TriedOrder(list), expected);
}

}  // namespace
