#pragma once

#include <array>
#include <optional>
#include <string_view>

// The items of the window's unit lists, in the lists' order; an item's index counts steps of a
// thousand from the first item's unit.
inline constexpr std::array<std::string_view, 3> ResistanceUnitNames{"R", "k", "M"};
inline constexpr std::array<std::string_view, 4> CurrentUnitNames{"n", "u", "m", "A"};

// Bases of the unit lists: "R", "k", "M" start at one ohm, "n", "u", "m", "A" at a nanoampere.
inline constexpr double ResistanceUnitBase = 1.0;
inline constexpr double CurrentUnitBase = 1e-9;

// The factor of a unit list's item `index`: `base` multiplied by 1000 once per step of the
// index (base x 1000^index, by repeated multiplication); -1 (nothing selected) gives `base`.
constexpr double UnitMultiplier(double base, int index) {
    double factor = base;
    for (int step = 0; step < index; ++step) factor *= 1000;
    return factor;
}

// The index in ResistanceUnitNames that a resistor code's letter stands for: R or r, k or K, M.
// Never m, which means milli elsewhere. Nothing for any other character.
constexpr std::optional<int> ResistanceLetterIndex(char letter) {
    switch (letter) {
        case 'R':
        case 'r':
            return 0;
        case 'k':
        case 'K':
            return 1;
        case 'M':
            return 2;
        default:
            return std::nullopt;
    }
}
