#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "network.h"
#include "pair_table.h"
#include "progress.h"
#include "result_list.h"

// The best series-parallel networks of one to four resistors of a value list for a wanted
// resistance: for each count of parts, the networks whose value lies nearest to it.

struct NetworkResult {
    Network network;
    double Value;      // ohms
    double AbsError;   // |Value - wanted| / wanted, the order of the results
    double Deviation;  // (Value - wanted) / wanted, positive above the wanted value
};

using NetworkList = ResultList<NetworkResult>;

inline constexpr int MaxNetworkParts = 4;
// A network whose error, relative to the wanted value, is below this is a hit: it counts as
// exact.
inline constexpr double HitTolerance = 1e-12;
// How many networks of each count the tab shows.
inline constexpr std::size_t NetworksPerCount = 10;

struct NetworkQuery {
    double wanted;                   // ohms, above 0
    std::span<const double> values;  // ohms, ascending and distinct; 1 .. MaxValueCount values
    int maxParts;                    // 1 .. MaxNetworkParts
};

struct NetworkHash {
    std::size_t operator()(const Network& network) const {
        std::uint64_t key = static_cast<std::uint64_t>(network.shape) << 1 |
                            static_cast<std::uint64_t>(network.outer);
        for (const std::uint16_t part : network.parts) key = key * 0x9E3779B97F4A7C15u + part;
        return static_cast<std::size_t>(key ^ key >> 29);
    }
};
using NetworkSet = std::unordered_set<Network, NetworkHash>;

// What searches work in, allocated once by whoever runs them and reused by each: a result list
// per count of parts and the tables of pairs of resistors.
struct NetworkWorkspace {
    // Lists of `best` networks each.
    explicit NetworkWorkspace(std::size_t best = NetworksPerCount);

    // The networks of k parts are in lists[k - 1].
    std::vector<NetworkList> lists;

    // Pairs in series and in parallel: their resistances, and the same as conductances.
    PairTable seriesOhms, parallelOhms, seriesSiemens, parallelSiemens;
    PairTableScratch scratch;
    std::vector<double> conductances;
    std::vector<double> boundScratch;
    NetworkSet listed;
};

// Whether a search of `query` may take long enough for the window to show its progress.
bool ReportsProgress(const NetworkQuery& query);

// For each count k from 1 to query.maxParts, fills workspace.lists[k - 1] with the distinct
// networks of exactly k parts that lie nearest to query.wanted, as many as the list holds,
// ascending by AbsError (equal ones in any order), of those that are better than every network
// of fewer parts: more parts must buy a better value. An error below HitTolerance counts as 0
// there, so no count after a hit lists anything. A count with fewer such networks lists all of
// them. When ReportsProgress, one stage of "Hledání..." with a step for each part of the work.
// Throws ArithmeticError on a floating-point fault.
void FindNetworks(const NetworkQuery& query, NetworkWorkspace& workspace, Progress& progress);
