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

// Sorts the bucket first .. last - 1 of `table` by value. It holds one ascending piece per
// larger part; in the dense buckets, where a large value meets every small one, the last piece
// is nearly all of it, so the pieces before it are sorted on their own and merged into it.
void SortBucket(PairTable& table, std::size_t first, std::size_t last, std::vector<Entry>& before) {
    if (last - first < 2) return;
    double* const values = table.values.data();
    PartPair* const parts = table.parts.data();
    std::size_t lastPiece = last - 1;
    while (lastPiece > first && !(values[lastPiece] < values[lastPiece - 1])) --lastPiece;
    if (lastPiece == first) return;
    before.clear();
    for (std::size_t k = first; k < lastPiece; ++k) before.push_back({values[k], parts[k]});
    std::sort(before.begin(), before.end(),
              [](const Entry& a, const Entry& b) { return a.value < b.value; });
    // Merging from the front never overtakes the unread part of the last piece.
    std::size_t out = first;
    std::size_t right = lastPiece;
    for (const Entry& entry : before) {
        while (right < last && values[right] < entry.value) {
            values[out] = values[right];
            parts[out++] = parts[right++];
        }
        values[out] = entry.value;
        parts[out++] = entry.parts;
    }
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

    // The pairs with one larger part j form a run that ascends with the smaller part, so the run
    // meets its buckets in order: a bucket's count, and later its fill mark, stay in a register
    // while the run stays in it.
    const auto value = [&](std::size_t i, std::size_t j) {
        return Joined(joint, leaves[i], leaves[j]);
    };
    // Counts each bucket at the start of the next, so that the sums give where each begins.
    std::vector<std::uint32_t>& ends = scratch.bucketEnds;
    ends.assign(Buckets + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t bucket = bucketOf(value(0, j));
        std::uint32_t count = 0;
        for (std::size_t i = 0; i <= j; ++i) {
            const std::size_t of = bucketOf(value(i, j));
            if (of != bucket) {
                ends[bucket + 1] += count;
                bucket = of;
                count = 0;
            }
            ++count;
        }
        ends[bucket + 1] += count;
    }
    for (std::size_t b = 1; b <= Buckets; ++b) ends[b] += ends[b - 1];
    // Filling bucket b moves its mark ends[b] from where it begins to where it ends.
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t bucket = bucketOf(value(0, j));
        std::uint32_t at = ends[bucket];
        for (std::size_t i = 0; i <= j; ++i) {
            const double v = value(i, j);
            const std::size_t of = bucketOf(v);
            if (of != bucket) {
                ends[bucket] = at;
                bucket = of;
                at = ends[bucket];
            }
            ohms.values[at] = v;
            ohms.parts[at++] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
        }
        ends[bucket] = at;
    }
    std::size_t k = 0;
    for (std::size_t b = 0; b < Buckets; ++b) {
        SortBucket(ohms, k, ends[b], scratch.before);
        for (; k < ends[b]; ++k) {
            siemens.values[size - 1 - k] = 1 / ohms.values[k];
            siemens.parts[size - 1 - k] = ohms.parts[k];
        }
    }
}
