#include "network_brute_force.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Top { Resistor, Series, Parallel };

struct Net {
    double value;  // ohms
    int parts;
    Top top;
};

// Calls `emit` with the value of every group of `kind` of exactly `parts` resistors whose
// members come from `members` (ordered by their part count): each set of members is taken once
// as a non-decreasing run of positions.
template <typename Emit>
class Groups {
  public:
    Groups(const std::vector<Net>& members, Top kind, Emit& emit)
        : members_(members), kind_(kind), emit_(emit) {}

    void Extend(std::size_t from, int remaining, int count, double sum) {
        if (remaining == 0) {
            if (count >= 2) emit_(kind_ == Top::Series ? sum : 1 / sum);
            return;
        }
        for (std::size_t k = from; k < members_.size() && members_[k].parts <= remaining; ++k) {
            const double term = kind_ == Top::Series ? members_[k].value : 1 / members_[k].value;
            Extend(k, remaining - members_[k].parts, count + 1, sum + term);
        }
    }

  private:
    const std::vector<Net>& members_;
    Top kind_;
    Emit& emit_;
};

// Calls `emit` with the value of every network of exactly `parts` resistors.
template <typename Emit>
void ForEachNetwork(std::span<const double> values, int parts, Emit emit) {
    std::vector<Net> smaller;  // every network of fewer parts, by part count
    for (const double value : values) smaller.push_back({value, 1, Top::Resistor});
    for (int size = 2; size <= parts; ++size) {
        std::vector<Net> ofSize;
        for (const Top kind : {Top::Series, Top::Parallel}) {
            std::vector<Net> members;
            for (const Net& net : smaller) {
                if (net.top != kind) members.push_back(net);
            }
            auto keep = [&](double value) {
                if (size == parts) {
                    emit(value);
                } else {
                    ofSize.push_back({value, size, kind});
                }
            };
            Groups(members, kind, keep).Extend(0, size, 0, 0);
        }
        smaller.insert(smaller.end(), ofSize.begin(), ofSize.end());
    }
    if (parts == 1) {
        for (const double value : values) emit(value);
    }
}

}  // namespace

std::size_t CountNetworks(std::span<const double> values, int parts) {
    std::size_t count = 0;
    ForEachNetwork(values, parts, [&](double) { ++count; });
    return count;
}

std::vector<double> BestErrors(std::span<const double> values, double wanted, int parts,
                               std::size_t best) {
    std::vector<double> kept;  // a heap with the largest kept error first
    ForEachNetwork(values, parts, [&](double value) {
        const double error = std::fabs(value - wanted) / wanted;
        if (kept.size() < best) {
            kept.push_back(error);
            std::push_heap(kept.begin(), kept.end());
        } else if (error < kept.front()) {
            std::pop_heap(kept.begin(), kept.end());
            kept.back() = error;
            std::push_heap(kept.begin(), kept.end());
        }
    });
    std::sort_heap(kept.begin(), kept.end());
    return kept;
}
