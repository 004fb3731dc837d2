#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A network as an engineer sketches it: a part with its value, or a group of members in series
// (left to right) or in parallel (one above the other), and where each piece goes in a drawing
// measured in cells: a part takes one cell, a series group the sum of its members' widths, a
// parallel group the sum of their heights and room on either side for its two rails.
struct NetworkSketch {
    enum class Kind { Part, Series, Parallel };
    Kind kind = Kind::Part;
    std::string label;                   // a part's value as the grid writes it ("4k70")
    std::vector<NetworkSketch> members;  // a group's, in the order the grid writes them

    friend bool operator==(const NetworkSketch&, const NetworkSketch&) = default;
};

// The sketch of a network as the grid writes it (NetworkText): parts joined by " + " in series
// and " ∥ " in parallel, nested groups in parentheses. Nothing for any other text.
std::optional<NetworkSketch> SketchOf(std::string_view text);

// The room on either side of a parallel group for its rails, in cells.
inline constexpr double RailRoom = 0.25;

// The width and height of `sketch` in cells.
struct SketchSize {
    double width;
    double height;
};
SketchSize SizeOf(const NetworkSketch& sketch);
