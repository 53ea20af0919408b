// A bitmap font of the toolkit, reduced to what layout needs: a line height and a fixed advance per
// character, so that text widths are the same on every machine (the tables are in
// docs/font_metrics.md). The fonts are built in and immutable; any thread may read them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// Size of a text in font units: the widest line and the number of lines.
struct TextExtent {
    float width = 0.0f;
    int lines = 0;
};

class Font {
public:
    // "Default" (proportional); also "Mono" (every character 16 wide).
    static const Font& Default();
    // Null for a name that is not built in.
    static const Font* Find(std::string_view name);

    const std::string& name() const { return m_name; }
    float lineHeight() const { return m_lineHeight; }
    float Advance(char32_t c) const;

    // `text` is UTF-8; malformed bytes count as one replacement character each. With
    // `inlineStyling`, colour codes ("^C" and eight hex digits) take no room. At most `maxChars`
    // characters are shown (a newline counts as one); a negative `maxChars` shows them all.
    TextExtent Measure(std::string_view text, bool inlineStyling, int maxChars) const;

private:
    enum class Kind { Proportional, Mono };
    Font(std::string name, Kind kind, float lineHeight) : m_name(std::move(name)), m_kind(kind), m_lineHeight(lineHeight) {}

    std::string m_name;
    Kind m_kind;
    float m_lineHeight;
};

// Reads one UTF-8 code point at `pos`, moving `pos` past it; malformed input gives U+FFFD and
// moves one byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
// Bytes of the first `characters` characters of a UTF-8 text, never cutting inside one.
size_t Utf8PrefixLength(std::string_view text, int characters);

}  // namespace ui
