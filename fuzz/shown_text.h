#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

// What a text that the window shows may hold. Shared by the fuzz targets and the monkey test.

// Whether the text shows a printed infinity or not-a-number ("inf", "nan", "-nan", in any case).
// The engineering notation's own word for a value beyond its limit, "Inf" or "-Inf", is allowed
// wherever a value in that notation stands ("Inf", "Inf A", "R2 = Inf Ohm"): it is its answer.
inline bool ShowsNonFiniteNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        std::string lower(word);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find("nan") != std::string::npos) return true;
        if (lower.find("inf") != std::string::npos && word != "Inf" && word != "-Inf") return true;
        start = end + 1;
    }
    return false;
}
