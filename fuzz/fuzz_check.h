#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shown_text.h"
#include "text_grid.h"

// What the fuzz targets share: bounded inputs and a property check that stops the run.

// Typed texts are cut to this length: a longer text reaches no new code, it only slows a run.
inline constexpr std::size_t MaxTypedLength = 16384;

// The fuzz input as typed text, cut to MaxTypedLength.
inline std::string_view TypedText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size < MaxTypedLength ? size : MaxTypedLength};
}

// The decimal separator of the regional settings that one input byte stands for.
inline char SeparatorFrom(std::uint8_t byte) { return (byte & 1) != 0 ? '.' : ','; }

// Printable form of a text for the report of a failed property.
inline std::string Escaped(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 200)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            shown += c;
        } else {
            constexpr char hex[] = "0123456789abcdef";
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        }
    }
    return text.size() > 200 ? shown + "..." : shown;
}

// Stops the run when a property does not hold, so that libFuzzer keeps the input as a crash.
inline void Require(bool holds, const char* property, std::string_view detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "\nProperty does not hold: %s\n  %s\n", property, Escaped(detail).c_str());
    std::abort();
}

// A result grid as the window shows it: the header and from one to `maxRows` rows of `columns`
// cells, none of them empty or showing a printed infinity or not-a-number.
inline void RequireShownGrid(const TextGrid& grid, std::size_t columns, std::size_t maxRows) {
    Require(grid.size() >= 2 && grid.size() <= maxRows + 1,
            "the grid shows the header and at least one row, and no more than it may");
    for (const TextRow& row : grid) {
        Require(row.size() == columns, "every row has the grid's cells");
        for (const std::string& cell : row) {
            Require(!cell.empty() && !ShowsNonFiniteNumber(cell),
                    "no cell is empty or shows inf or nan", cell);
        }
    }
}
