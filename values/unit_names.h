#pragma once

#include <array>
#include <optional>
#include <string_view>

// The items of the window's unit lists, in the lists' order; an item's index counts steps of a
// thousand from the first item's unit.
inline constexpr std::array<std::string_view, 3> ResistanceUnitNames{"R", "k", "M"};
inline constexpr std::array<std::string_view, 4> CurrentUnitNames{"n", "u", "m", "A"};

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
