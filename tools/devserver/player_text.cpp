/*
 * Judges whole texts without changing them. IsNick has IsUtf8 pass the bytes first, because
 * CodePoint reads a sequence's later bytes with no bounds check of its own.
 */
#include "tools/devserver/player_text.h"

#include <cstdint>
#include <span>

#include "src/core/utf8.h"

namespace devserver {

namespace {

// The code point at `text[i]` of a valid UTF-8 text, and its length.
char32_t CodePoint(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(text[at])); };
    const char32_t lead = byte(i);
    if (lead < 0x80) {
        length = 1;
        return lead;
    }
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The mask keeps the lead byte's payload: for C3 A9 the length is 2, C3 & 1F gives 3, and (3
    // << 6) | 29 makes E9 (hex).
    char32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) point = (point << 6) | (byte(i + k) & 0x3F);
    return point;
}

bool IsHidden(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point < 0xA0) || point == 0xAD || point == 0x061C ||
           (point >= 0x200B && point <= 0x200F) || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2060 && point <= 0x2069) || point == 0xFEFF;
}

}  // namespace

bool PlayerText::IsUtf8(std::string_view text) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // A text passes only when sanitizing leaves it unchanged.
    return Utf8::Sanitize(bytes) == text;
}

bool PlayerText::IsNick(std::string_view text) {
    if (!IsUtf8(text)) return false;
    std::size_t points = 0;
    // Steps by sequence length, so the bound counts code points: 14 two-byte letters pass although
    // they take 28 bytes.
    for (std::size_t i = 0, length = 0; i < text.size(); i += length, ++points) {
        const char32_t point = CodePoint(text, i, length);
        if (IsHidden(point) || point == '<' || point == '>' || point == '^' || point == '[' || point == ']') return false;
    }
    return points >= 1 && points <= kNickBound;
}

}  // namespace devserver
