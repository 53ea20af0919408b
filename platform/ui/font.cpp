/*
 * Measures UTF-8 text with fixed character advances. Measure walks the text once, stepping over
 * colour codes when styling is on and decoding the rest with DecodeUtf8, which moves the position
 * forward itself. Utf8PrefixLength counts with the same decoder, but it knows nothing of colour
 * codes and counts their characters like others.
 */
#include "platform/ui/font.h"

#include <algorithm>

#include "platform/ui/inline_color.h"

namespace ui {
namespace {

constexpr std::string_view kNarrow = "il.,:;'!|";
constexpr std::string_view kSemiNarrow = "fjrt()[]{}/\\-\"`";
constexpr std::string_view kWide = "mwMW@";

// The advance table of "Default"; docs/font_metrics.md shows the same table.
float ProportionalAdvance(char32_t c) {
    if (c == U' ') return 8.0f;
    // Returning here for everything beyond ASCII keeps the cast to char below lossless.
    if (c >= 0x80) return 20.0f;
    if (c < 0x20 || c == 0x7F) return 0.0f;
    const char ascii = static_cast<char>(c);
    // The three lists are searched before the letter ranges, since 'i' or 'm' would otherwise get
    // the common 14.
    if (kNarrow.find(ascii) != std::string_view::npos) return 6.0f;
    if (kSemiNarrow.find(ascii) != std::string_view::npos) return 10.0f;
    if (kWide.find(ascii) != std::string_view::npos) return 24.0f;
    if (ascii >= 'A' && ascii <= 'Z') return 18.0f;
    if ((ascii >= 'a' && ascii <= 'z') || (ascii >= '0' && ascii <= '9')) return 14.0f;
    return 12.0f;
}

}  // namespace

const Font& Font::Default() {
    static const Font font("Default", Kind::Proportional, 32.0f);
    return font;
}

const Font* Font::Find(std::string_view name) {
    static const Font mono("Mono", Kind::Mono, 32.0f);
    if (name == Default().name()) return &Default();
    if (name == mono.name()) return &mono;
    return nullptr;
}

float Font::Advance(char32_t c) const {
    if (m_kind == Kind::Mono) return (c < 0x20 || c == 0x7F) ? 0.0f : 16.0f;
    return ProportionalAdvance(c);
}

TextExtent Font::Measure(std::string_view text, bool inlineStyling, int maxChars) const {
    TextExtent extent;
    if (text.empty() || maxChars == 0) return extent;
    extent.lines = 1;
    float line = 0.0f;
    int shown = 0;
    for (size_t pos = 0; pos < text.size();) {
        // Codes are tested before the limit, so they never use up a shown character.
        if (inlineStyling && ReadInlineColor(text, pos)) {
            pos += kInlineColorCodeLength;
            continue;
        }
        if (maxChars >= 0 && shown >= maxChars) break;
        const char32_t c = DecodeUtf8(text, pos);
        ++shown;
        if (c == U'\n') {
            extent.width = std::max(extent.width, line);
            line = 0.0f;
            ++extent.lines;
            continue;
        }
        line += Advance(c);
    }
    // The last line has no newline to close it, so it is compared here. "mi\nA" in the default
    // font has lines of 30 and 18, giving width 30 and 2 lines.
    extent.width = std::max(extent.width, line);
    return extent;
}

// The position must lie inside the text, as the first byte is read without a check. Each path
// moves it at least one byte, so loops over a text end.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text[pos]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        // The mask keeps the payload bits of the lead byte, and each following byte adds six more:
        // C3 A9 gives 3 * 64 + 41 = 233, U+00E9.
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++pos;
        return kReplacement;
    }
    // The sequence needs one byte more than `extra`, so a three-byte lead with two bytes left
    // counts as malformed.
    if (text.size() - pos <= static_cast<size_t>(extra)) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is passed, so the byte that broke the sequence is read again as a
            // start of its own.
            ++pos;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += static_cast<size_t>(extra) + 1;
    return c;
}

size_t Utf8PrefixLength(std::string_view text, int characters) {
    size_t end = 0;
    // A zero or negative count never enters the loop and gives 0.
    for (int n = 0; end < text.size() && n < characters; ++n) DecodeUtf8(text, end);
    return end;
}

}  // namespace ui
