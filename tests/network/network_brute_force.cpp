#include "network_brute_force.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

enum class Top { Resistor, Series, Parallel };

// A group's key from its kind and its members' keys.
NetworkKey GroupKey(Top kind, std::vector<NetworkKey> members) {
    std::sort(members.begin(), members.end());
    NetworkKey key = kind == Top::Series ? "S(" : "P(";
    for (std::size_t k = 0; k < members.size(); ++k) key += (k > 0 ? "," : "") + members[k];
    return key + ")";
}

// A network of fewer parts than the largest asked for, kept as a member of larger groups.
struct Net {
    double value;  // ohms
    int parts;
    Top top;
    std::uint32_t resistor = 0;              // the index of its value, for a resistor
    std::array<std::uint32_t, 3> members{};  // earlier networks, for a group of up to three parts
    int memberCount = 0;
};

// Calls emit(parts, value, key) for every network of 1 .. maxParts resistors over the values,
// where key() writes the network's key.
class Enumeration {
  public:
    explicit Enumeration(std::span<const double> values) {
        for (std::uint32_t k = 0; k < values.size(); ++k)
            nets_.push_back({values[k], 1, Top::Resistor, k});
    }

    template <typename Emit>
    void Run(int maxParts, Emit emit) {
        for (std::uint32_t k = 0; k < nets_.size(); ++k)
            emit(1, nets_[k].value, [&] { return Key(k); });
        for (int size = 2; size <= maxParts; ++size) {
            const std::size_t smaller = nets_.size();
            for (const Top kind : {Top::Series, Top::Parallel}) {
                // Ordered by their part count, as the networks are made.
                std::vector<std::uint32_t> members;
                for (std::uint32_t k = 0; k < smaller; ++k) {
                    if (nets_[k].top != kind) members.push_back(k);
                }
                Group group{kind, size, size < maxParts, members, {}, 0};
                Extend(group, 0, size, 0, emit);
            }
        }
    }

  private:
    struct Group {
        Top kind;
        int size;
        bool keep;  // a member of larger groups
        const std::vector<std::uint32_t>& members;
        std::array<std::uint32_t, 4> chosen;
        int count;
    };

    // Each set of members is taken once, as a non-decreasing run of positions in the members.
    template <typename Emit>
    void Extend(Group& group, std::size_t from, int remaining, double sum, Emit& emit) {
        if (remaining == 0) {
            if (group.count >= 2) Made(group, group.kind == Top::Series ? sum : 1 / sum, emit);
            return;
        }
        for (std::size_t k = from;
             k < group.members.size() && nets_[group.members[k]].parts <= remaining; ++k) {
            // Copied: a network made below may move the list.
            const Net member = nets_[group.members[k]];
            const double term = group.kind == Top::Series ? member.value : 1 / member.value;
            group.chosen[group.count++] = group.members[k];
            Extend(group, k, remaining - member.parts, sum + term, emit);
            --group.count;
        }
    }

    template <typename Emit>
    void Made(const Group& group, double value, Emit& emit) {
        const std::span<const std::uint32_t> chosen(group.chosen.data(), group.count);
        emit(group.size, value, [&] { return MembersKey(group.kind, chosen); });
        if (group.keep) {
            Net net{value, group.size, group.kind};
            std::copy(chosen.begin(), chosen.end(), net.members.begin());
            net.memberCount = group.count;
            nets_.push_back(net);
        }
    }

    NetworkKey Key(std::uint32_t index) const {
        const Net& net = nets_[index];
        if (net.top == Top::Resistor) return std::to_string(net.resistor);
        return MembersKey(net.top, {net.members.data(), static_cast<std::size_t>(net.memberCount)});
    }

    NetworkKey MembersKey(Top kind, std::span<const std::uint32_t> members) const {
        std::vector<NetworkKey> keys;
        for (const std::uint32_t member : members) keys.push_back(Key(member));
        return GroupKey(kind, std::move(keys));
    }

    std::vector<Net> nets_;
};

// The windows of one part count, ordered by their lowest value, to find those that hold a
// value.
class WindowIndex {
  public:
    void Add(const ErrorWindow& window, std::size_t index) {
        // A little wider than the window: the exact test is the error's.
        const double widen = 1e-9;
        const double low = window.wanted * (1 - window.limit) * (1 - widen);
        const double high = window.limit == std::numeric_limits<double>::infinity()
                                ? window.limit
                                : window.wanted * (1 + window.limit) * (1 + widen);
        entries_.push_back({low, high, window, index});
    }

    void Order() {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.low < b.low; });
        double highest = -std::numeric_limits<double>::infinity();
        for (Entry& entry : entries_) entry.highestSoFar = highest = std::max(highest, entry.high);
    }

    // Calls found(index, error) for each window that holds `value`.
    template <typename Found>
    void Find(double value, Found found) const {
        auto k = std::upper_bound(entries_.begin(), entries_.end(), value,
                                  [](double v, const Entry& e) { return v < e.low; });
        while (k != entries_.begin()) {
            --k;
            if (k->highestSoFar < value) return;
            const double error = std::fabs(value - k->window.wanted) / k->window.wanted;
            if (value <= k->high && error <= k->window.limit) found(k->index, error);
        }
    }

  private:
    struct Entry {
        double low, high;
        ErrorWindow window;
        std::size_t index;
        double highestSoFar = 0;  // the highest `high` of this entry and those before it
    };
    std::vector<Entry> entries_;
};

}  // namespace

std::size_t CountNetworks(std::span<const double> values, int parts) {
    std::size_t count = 0;
    Enumeration(values).Run(parts, [&](int size, double, const auto&) { count += size == parts; });
    return count;
}

NetworkKey KeyOf(const Network& network) {
    const Top outer = network.outer == GroupKind::Series ? Top::Series : Top::Parallel;
    const Top inner = outer == Top::Series ? Top::Parallel : Top::Series;
    std::array<NetworkKey, 4> p;
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = std::to_string(network.parts[k]);
    switch (network.shape) {
        case NetworkShape::Single:
            return p[0];
        case NetworkShape::Flat2:
            return GroupKey(outer, {p[0], p[1]});
        case NetworkShape::Flat3:
            return GroupKey(outer, {p[0], p[1], p[2]});
        case NetworkShape::LeafPair:
            return GroupKey(outer, {p[0], GroupKey(inner, {p[1], p[2]})});
        case NetworkShape::Flat4:
            return GroupKey(outer, {p[0], p[1], p[2], p[3]});
        case NetworkShape::TwoLeavesPair:
            return GroupKey(outer, {p[0], p[1], GroupKey(inner, {p[2], p[3]})});
        case NetworkShape::TwoPairs:
            return GroupKey(outer, {GroupKey(inner, {p[0], p[1]}), GroupKey(inner, {p[2], p[3]})});
        case NetworkShape::LeafTriple:
            return GroupKey(outer, {p[0], GroupKey(inner, {p[1], p[2], p[3]})});
        case NetworkShape::LeafNested:
            return GroupKey(outer, {p[0], GroupKey(inner, {p[1], GroupKey(outer, {p[2], p[3]})})});
    }
    return {};
}

std::vector<std::vector<double>> LeastErrors(std::span<const double> values,
                                             std::span<const double> wanted, int maxParts) {
    std::vector<std::vector<double>> byCount(static_cast<std::size_t>(maxParts));
    Enumeration(values).Run(maxParts, [&](int parts, double value, const auto&) {
        byCount[static_cast<std::size_t>(parts - 1)].push_back(value);
    });
    for (std::vector<double>& count : byCount) std::sort(count.begin(), count.end());
    std::vector<std::vector<double>> least;
    for (const double w : wanted) {
        std::vector<double>& errors = least.emplace_back();
        for (const std::vector<double>& count : byCount) {
            const auto above = std::lower_bound(count.begin(), count.end(), w);
            double error = std::numeric_limits<double>::infinity();
            if (above != count.end()) error = (*above - w) / w;
            if (above != count.begin()) error = std::min(error, (w - *(above - 1)) / w);
            errors.push_back(error);
        }
    }
    return least;
}

std::vector<std::vector<EnumeratedNetwork>> NetworksWithin(std::span<const double> values,
                                                           std::span<const ErrorWindow> windows) {
    int maxParts = 0;
    for (const ErrorWindow& window : windows) maxParts = std::max(maxParts, window.parts);
    std::vector<WindowIndex> byParts(static_cast<std::size_t>(maxParts) + 1);
    for (std::size_t k = 0; k < windows.size(); ++k)
        byParts[static_cast<std::size_t>(windows[k].parts)].Add(windows[k], k);
    for (WindowIndex& index : byParts) index.Order();

    std::vector<std::vector<EnumeratedNetwork>> found(windows.size());
    Enumeration(values).Run(maxParts, [&](int parts, double value, const auto& key) {
        byParts[static_cast<std::size_t>(parts)].Find(value, [&](std::size_t window, double error) {
            found[window].push_back({key(), error});
        });
    });
    return found;
}
