#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Every connection of two resistors of a value list in one kind of group, ordered by its value,
// for searches that look up the part of a network made of two resistors.

// Two parts by their indices in the value list, first <= second.
struct PartPair {
    std::uint16_t first;
    std::uint16_t second;
};

struct PairTable {
    std::vector<double> values;   // ascending
    std::vector<PartPair> parts;  // the pair of each value

    std::size_t Size() const { return values.size(); }
};

// How two values combine in the table: added, or joined as x y / (x + y).
enum class PairJoint { Sum, Harmonic };

// The working memory of BuildPairTables, kept from one build to the next.
struct PairTableScratch {
    struct Entry {
        double value;
        PartPair parts;
    };
    std::vector<Entry> before;
    std::vector<std::uint32_t> bucketEnds;
};

// Fills `ohms` with every unordered pair of `leaves` (resistances in ohms, positive, ascending,
// at most 65536 of them), repeats included, joined by `joint`, and `siemens` with the same pairs
// as conductances, ascending. `ohms`, `siemens` and `scratch` keep their memory for the next
// call.
void BuildPairTables(std::span<const double> leaves, PairJoint joint, PairTable& ohms,
                     PairTable& siemens, PairTableScratch& scratch);
