#include "network_sketch.h"

#include <algorithm>

namespace {

constexpr std::string_view SeriesJoint = " + ";
constexpr std::string_view ParallelJoint = " \u2225 ";

// Reads a group or a part from `text` at `at`; stops before a ")" or the end.
class SketchReader {
  public:
    explicit SketchReader(std::string_view text) : text_(text) {}

    std::optional<NetworkSketch> ReadAll() {
        auto sketch = ReadGroup();
        if (!sketch || at_ != text_.size()) return std::nullopt;
        return sketch;
    }

  private:
    std::optional<NetworkSketch> ReadGroup() {
        auto first = ReadTerm();
        if (!first) return std::nullopt;
        NetworkSketch group;
        group.members.push_back(std::move(*first));
        for (;;) {
            const auto kind = ReadJoint();
            if (!kind) break;
            if (group.members.size() > 1 && *kind != group.kind) return std::nullopt;
            group.kind = *kind;
            auto next = ReadTerm();
            if (!next) return std::nullopt;
            group.members.push_back(std::move(*next));
        }
        if (group.members.size() == 1) return std::move(group.members.front());
        return group;
    }

    std::optional<NetworkSketch> ReadTerm() {
        if (Rest().starts_with('(')) {
            ++at_;
            auto nested = ReadGroup();
            if (!nested || !Rest().starts_with(')')) return std::nullopt;
            ++at_;
            return nested;
        }
        const std::size_t end = std::min(
            {text_.find(SeriesJoint, at_), text_.find(ParallelJoint, at_), text_.find(')', at_)});
        const std::string_view label = text_.substr(at_, end - at_);
        // A part's name is a value in the resistance notation: it starts with a digit.
        if (label.empty() || label.front() < '0' || label.front() > '9' ||
            label.find_first_of("( ") != std::string_view::npos)
            return std::nullopt;
        at_ += label.size();
        return NetworkSketch{NetworkSketch::Kind::Part, std::string(label), {}};
    }

    std::optional<NetworkSketch::Kind> ReadJoint() {
        for (const auto& [joint, kind] :
             {std::pair{SeriesJoint, NetworkSketch::Kind::Series},
              std::pair{ParallelJoint, NetworkSketch::Kind::Parallel}}) {
            if (Rest().starts_with(joint)) {
                at_ += joint.size();
                return kind;
            }
        }
        return std::nullopt;
    }

    std::string_view Rest() const { return text_.substr(at_); }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<NetworkSketch> SketchOf(std::string_view text) {
    return SketchReader(text).ReadAll();
}

SketchSize SizeOf(const NetworkSketch& sketch) {
    if (sketch.kind == NetworkSketch::Kind::Part) return {1, 1};
    SketchSize size{0, 0};
    for (const NetworkSketch& member : sketch.members) {
        const SketchSize inner = SizeOf(member);
        if (sketch.kind == NetworkSketch::Kind::Series) {
            size.width += inner.width;
            size.height = std::max(size.height, inner.height);
        } else {
            size.width = std::max(size.width, inner.width);
            size.height += inner.height;
        }
    }
    if (sketch.kind == NetworkSketch::Kind::Parallel) size.width += 2 * RailRoom;
    return size;
}
