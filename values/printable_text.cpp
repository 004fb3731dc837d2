#include "printable_text.h"

#include <optional>
#include <utility>

namespace {

// The code point of the UTF-8 sequence at the start of `text` and its length in bytes; nothing
// for a byte that begins no valid sequence (a stray continuation byte, a cut or overlong
// sequence, a surrogate, or beyond U+10FFFF).
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return std::pair{char32_t{lead}, std::size_t{1}};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) return std::nullopt;
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (byte(k) & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return std::pair{point, length};
}

// Characters that would move or hide the text around them in a message: the control
// characters, the line and paragraph separators and the marks of writing direction.
bool MovesText(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x200E || point == 0x200F ||
           (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) ||
           point == 0xFEFF;
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxCharacters) return shown + "…";
        const auto decoded = DecodeUtf8(text);
        const std::size_t length = decoded ? decoded->second : 1;
        if (decoded && decoded->first == '\t') {
            shown += ' ';
        } else if (!decoded || MovesText(decoded->first)) {
            shown += '?';
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}
