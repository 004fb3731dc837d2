// The network tab from its typed fields and an own-values file to the texts of its grid: the
// resistor codes of the value and the exclusion field under either separator, the file's
// reading, and the whole search where it is quick enough to fuzz.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "network_grid.h"
#include "network_run.h"
#include "number_entry.h"
#include "own_values.h"
#include "value_list.h"

namespace {

// Longer texts reach no new code here; the number grammar has its own target.
constexpr std::size_t MaxFieldLength = 48;
constexpr std::size_t MaxExclusionsLength = 96;

// The whole text must match, unlike the messages about a file, some of which are recognised by
// their beginning.
bool IsReadingMessage(const std::string& text) {
    for (const std::string_view message :
         {NotANumberMessage, OutOfRangeMessage, ExcludedNotANumberMessage, NothingLeftMessage}) {
        if (text == message) return true;
    }
    return false;
}

// Comparing neighbours is enough, as the order carries over to the rest. The negated comparison
// also refuses a not-a-number, and SameValue refuses two doubles that differ but count as one
// value. An empty list passes, so callers test for that themselves.
bool IsAscendingAndDistinct(const std::vector<double>& values) {
    for (std::size_t k = 1; k < values.size(); ++k) {
        if (!(values[k - 1] < values[k]) || SameValue(values[k - 1], values[k])) return false;
    }
    return true;
}

// Whether `text` is well-formed UTF-8 (the table of RFC 3629) without a control character.
bool IsPrintableUtf8(std::string_view text) {
    // Past the end this gives 0, which is no valid continuation byte, so a sequence cut short
    // fails the range checks without a read outside the text.
    const auto byte = [&](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u;
    };
    // Each turn consumes one whole character. For "Ř", bytes C5 98, the lead gives length 2, 98
    // lies in 80 .. BF, and k moves on by 2.
    for (std::size_t k = 0; k < text.size();) {
        const unsigned lead = byte(k);
        if (lead < 0x20 || lead == 0x7F) return false;
        if (lead < 0x80) {
            ++k;
            continue;
        }
        // The range of the second byte; every later one lies in 80 .. BF.
        unsigned low = 0x80, high = 0xBF;
        // Four bytes is the starting assumption; leads F1 .. F3 match no branch below and keep it
        // with the full second-byte range.
        std::size_t length = 4;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            if (lead == 0xC2) low = 0xA0;  // not the C1 controls
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // A lower second byte would be an overlong form of a character below U+0800; the next
            // line keeps out the surrogates U+D800 .. U+DFFF.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead == 0xF0) {
            // Below 90 the form would again be overlong; after F4, a second byte above 8F would
            // pass U+10FFFF.
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        } else if (lead < 0xF1 || lead > 0xF3) {
            // What arrives here is 80 .. C1 or F5 .. FF, none of which can start a character.
            return false;
        }
        if (byte(k + 1) < low || byte(k + 1) > high) return false;
        for (std::size_t m = 2; m < length; ++m) {
            if (byte(k + m) < 0x80 || byte(k + m) > 0xBF) return false;
        }
        k += length;
    }
    return true;
}

// The values of a file, or nothing when the file gives a message.
std::optional<std::vector<double>> CheckOwnValues(const std::string& file) {
    const auto read = ReadOwnValues(file);
    if (const auto* message = std::get_if<Message>(&read)) {
        const std::size_t lines =
            static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')) + 1;
        const bool namesALine =
            message->text.starts_with("Řádek ") &&
            std::stoul(message->text.substr(std::string("Řádek ").size())) <= lines;
        Require(namesALine || message->text == NoOwnValueMessage ||
                    message->text.starts_with("Soubor obsahuje více než") ||
                    message->text.starts_with("Soubor je v kódování UTF-"),
                "a file that is not used names its line or why", message->text);
        Require(IsPrintableUtf8(message->text),
                "a message shows no raw bytes, whatever the file holds", message->text);
        return std::nullopt;
    }
    const OwnValues& own = std::get<OwnValues>(read);
    Require(
        !own.values.empty() && own.values.size() <= MaxValueCount && own.read >= own.values.size(),
        "a file used holds one value or more, no more than E192 has", file);
    Require(IsAscendingAndDistinct(own.values), "own values are ascending and distinct", file);
    Require(own.values.front() >= LowestOwnValue && own.values.back() <= HighestOwnValue,
            "own values lie in the range of a typed value", file);
    return own.values;
}

void CheckReading(const NetworkFields& fields, char separator,
                  const Reading<NetworkTexts, NetworkInputs>& reading) {
    // Only the value is required; an empty exclusion field is an ordinary input.
    const bool silent = fields.value.empty();
    Require(std::holds_alternative<SilentEnd>(reading.outcome) == silent,
            "an empty value, and only that, ends silently", fields.value);
    Require(reading.repaired.has_value() == !silent, "the fields are repaired unless empty",
            fields.value);
    if (silent) return;
    Require(reading.repaired->value == NormalizeDecimalSeparator(fields.value, separator) &&
                reading.repaired->excluded == NormalizeDecimalSeparator(fields.excluded, separator),
            "both fields show their repaired texts", fields.value);
    if (const auto* message = std::get_if<Message>(&reading.outcome)) {
        Require(IsReadingMessage(message->text), "a failed check gives one of the tab's messages",
                message->text);
        return;
    }
    const auto& inputs = std::get<NetworkInputs>(reading.outcome);
    Require(std::isfinite(inputs.wanted) && inputs.wanted >= 0.01 && inputs.wanted <= 1e8,
            "the wanted value lies in 0.01 .. 1e8 ohms", fields.value);
    // Exclusions may shorten the list but not empty it: a reading that leaves no value has to end
    // in a message, handled above.
    Require(!inputs.values.empty() && IsAscendingAndDistinct(inputs.values),
            "the values left are ascending and distinct", fields.excluded);
}

// Four parts build tables of every pair: under the sanitizers only short lists are quick.
bool QuickToSearch(const NetworkFields& fields) {
    // A series has 6 x 2^series values per decade over nine decades: 54 for series 0, 108 for 1,
    // 432 for 3. Exclusions are not subtracted, so this is an upper estimate.
    const std::size_t values =
        fields.ownValues ? fields.ownValues->size() : 9 * (std::size_t{6} << fields.series);
    // Up to three parts, series 0 to 3 are searched; with four parts only series 0 and 1. Own
    // values are held to the same limits.
    return values <= (fields.maxParts < 4 ? 432u : 108u);
}

void CheckGrid(const TextGrid& grid, int maxParts) {
    RequireShownGrid(grid, NetworkGridHeaders.size(), maxParts * NetworksPerCount);
    // The row sizes were checked just before, so the comparison cannot run past the end of the
    // headers.
    Require(std::equal(grid[0].begin(), grid[0].end(), NetworkGridHeaders.begin()),
            "the header row comes first");
    // Counts are compared as text, which agrees with their numeric order because each must be a
    // single digit. A count may be absent, so 1, 1, 3 passes, while 2 after 3 does not.
    std::string previous = "1";
    for (std::size_t row = 1; row < grid.size(); ++row) {
        const std::string& parts = grid[row].back();
        Require(
            parts >= previous && parts.size() == 1 && parts[0] >= '1' && parts[0] <= '0' + maxParts,
            "rows come grouped by their count of parts from one up", parts);
        previous = parts;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const char separator = SeparatorFrom(input.ConsumeIntegral<std::uint8_t>());
    NetworkFields fields;
    fields.series = input.ConsumeIntegralInRange(0, 5);
    fields.multiplier = input.ConsumeIntegralInRange(0, 2);
    fields.maxParts = input.ConsumeIntegralInRange(1, MaxNetworkParts);
    const bool ownValues = input.ConsumeBool();
    fields.value = input.ConsumeRandomLengthString(MaxFieldLength);
    fields.excluded = input.ConsumeRandomLengthString(MaxExclusionsLength);
    std::string file = input.ConsumeRemainingBytesAsString();
    file.resize(std::min(file.size(), MaxTypedLength));

    if (ownValues) {
        fields.ownValues = CheckOwnValues(file);
        if (!fields.ownValues) return 0;
    }
    CheckReading(fields, separator, ReadNetworkInputs(fields, separator));
    if (!QuickToSearch(fields)) return 0;

    static NetworkWorkspace workspace;  // allocated once, as the window does
    NetworkSteps silent;
    const auto outcome = RunNetworkSearch(fields, separator, workspace, silent);
    if (const auto* answer = ResultOf(outcome)) CheckGrid(answer->grid, fields.maxParts);
    return 0;
}
