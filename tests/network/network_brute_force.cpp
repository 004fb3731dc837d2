#include "network_brute_force.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
void ForEachGroup(const std::vector<Net>& members, Top kind, int parts,
                  const std::function<void(double)>& emit) {
    std::function<void(std::size_t, int, int, double)> extend = [&](std::size_t from, int remaining,
                                                                    int count, double sum) {
        if (remaining == 0) {
            if (count >= 2) emit(kind == Top::Series ? sum : 1 / sum);
            return;
        }
        for (std::size_t k = from; k < members.size() && members[k].parts <= remaining; ++k) {
            const double term = kind == Top::Series ? members[k].value : 1 / members[k].value;
            extend(k, remaining - members[k].parts, count + 1, sum + term);
        }
    };
    extend(0, parts, 0, 0);
}

// Calls `emit` with the value of every network of exactly `parts` resistors.
void ForEachNetwork(std::span<const double> values, int parts,
                    const std::function<void(double)>& emit) {
    std::vector<Net> smaller;  // every network of fewer parts, by part count
    for (const double value : values) smaller.push_back({value, 1, Top::Resistor});
    for (int size = 2; size <= parts; ++size) {
        std::vector<Net> ofSize;
        for (const Top kind : {Top::Series, Top::Parallel}) {
            std::vector<Net> members;
            for (const Net& net : smaller) {
                if (net.top != kind) members.push_back(net);
            }
            ForEachGroup(members, kind, size, [&](double value) {
                if (size == parts) {
                    emit(value);
                } else {
                    ofSize.push_back({value, size, kind});
                }
            });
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
    std::vector<double> errors;
    ForEachNetwork(values, parts,
                   [&](double value) { errors.push_back(std::fabs(value - wanted) / wanted); });
    const std::size_t kept = std::min(best, errors.size());
    std::partial_sort(errors.begin(), errors.begin() + static_cast<std::ptrdiff_t>(kept),
                      errors.end());
    errors.resize(kept);
    return errors;
}
