#include "pair_table.h"

#include <algorithm>
#include <bit>

namespace {

using Entry = PairTableScratch::Entry;

// The pairs are sorted by a bucket sort on the leading bits of their values, in the order of
// the bit patterns, which positive doubles share with the values. The pairs are made with the
// larger part in the outer loop, so consecutive values are near each other and the writes into
// the buckets stay close together; each bucket is then small and sorted on its own.

constexpr int BucketBits = 16;
constexpr std::size_t Buckets = std::size_t{1} << BucketBits;

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The bucket of a value: the leading bits of its bit pattern's distance from the lowest value's.
class BucketOf {
  public:
    BucketOf(double lowest, double highest)
        : lowest_(Bits(lowest)),
          shift_(std::max(
              0, static_cast<int>(std::bit_width(Bits(highest) - lowest_)) - BucketBits)) {}

    std::size_t operator()(double value) const {
        const std::uint64_t bits = Bits(value);
        if (bits <= lowest_) return 0;
        return static_cast<std::size_t>(
            std::min<std::uint64_t>((bits - lowest_) >> shift_, Buckets - 1));
    }

  private:
    std::uint64_t lowest_;
    int shift_;
};

double Joined(PairJoint joint, double x, double y) {
    return joint == PairJoint::Sum ? x + y : x * y / (x + y);
}

// Calls visit(i, j, value) for every pair i <= j of `leaves`, j in the outer loop.
template <typename Visit>
void ForEachPair(std::span<const double> leaves, PairJoint joint, Visit visit) {
    for (std::size_t j = 0; j < leaves.size(); ++j) {
        for (std::size_t i = 0; i <= j; ++i) visit(i, j, Joined(joint, leaves[i], leaves[j]));
    }
}

bool ByValue(const Entry& a, const Entry& b) { return a.value < b.value; }

// Sorts a bucket. It holds one ascending piece per larger part; in the dense buckets, where a
// large value meets every small one, the last piece is nearly all of it, so the others are
// sorted on their own and merged into it.
void SortBucket(Entry* first, Entry* last, std::vector<Entry>& merged) {
    if (last - first < 2) return;
    Entry* lastPiece = last - 1;
    while (lastPiece > first && !ByValue(*lastPiece, *(lastPiece - 1))) --lastPiece;
    if (lastPiece == first) return;
    std::sort(first, lastPiece, ByValue);
    merged.resize(static_cast<std::size_t>(last - first));
    std::merge(first, lastPiece, lastPiece, last, merged.begin(), ByValue);
    std::copy(merged.begin(), merged.end(), first);
}

}  // namespace

void BuildPairTables(std::span<const double> leaves, PairJoint joint, PairTable& ohms,
                     PairTable& siemens, PairTableScratch& scratch) {
    const std::size_t n = leaves.size();
    const std::size_t size = n * (n + 1) / 2;
    for (PairTable* table : {&ohms, &siemens}) {
        table->values.resize(size);
        table->parts.resize(size);
    }
    if (size == 0) return;
    const BucketOf bucketOf(Joined(joint, leaves.front(), leaves.front()),
                            Joined(joint, leaves.back(), leaves.back()));

    // Counts each bucket at the start of the next, so that the sums give where each begins.
    std::vector<std::uint32_t>& ends = scratch.bucketEnds;
    ends.assign(Buckets + 1, 0);
    ForEachPair(leaves, joint,
                [&](std::size_t, std::size_t, double value) { ++ends[bucketOf(value) + 1]; });
    for (std::size_t b = 1; b <= Buckets; ++b) ends[b] += ends[b - 1];
    // Filling bucket b moves its mark ends[b] from where it begins to where it ends.
    scratch.entries.resize(size);
    Entry* const entries = scratch.entries.data();
    ForEachPair(leaves, joint, [&](std::size_t i, std::size_t j, double value) {
        entries[ends[bucketOf(value)]++] = {
            value, {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)}};
    });
    std::size_t k = 0;
    for (std::size_t b = 0; b < Buckets; ++b) {
        SortBucket(entries + k, entries + ends[b], scratch.merged);
        for (; k < ends[b]; ++k) {
            ohms.values[k] = entries[k].value;
            ohms.parts[k] = entries[k].parts;
            siemens.values[size - 1 - k] = 1 / entries[k].value;
            siemens.parts[size - 1 - k] = entries[k].parts;
        }
    }
}
