/*
 * Recognises a colour code only when it is complete, and removes such codes from a text. Stripping
 * jumps over each code found and copies other bytes singly, so a broken code stays as plain text.
 */
#include "platform/ui/inline_color.h"

namespace ui {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ReadInlineColor(std::string_view text, size_t pos, InlineColor* out) {
    // The first test keeps the unsigned subtraction from wrapping.
    if (pos > text.size() || text.size() - pos < kInlineColorCodeLength) return false;
    if (text[pos] != '^' || text[pos + 1] != 'C') return false;
    uint8_t parts[4];
    for (size_t i = 0; i < 4; ++i) {
        const int hi = HexDigit(text[pos + 2 + i * 2]);
        const int lo = HexDigit(text[pos + 3 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Written only after all four pairs have parsed, so a failed read leaves `out` untouched.
    if (out != nullptr) *out = InlineColor{parts[0], parts[1], parts[2], parts[3]};
    return true;
}

void StripInlineColors(std::string_view text, std::string& out) {
    // Cleared before `text` is read, so `text` must not be a view of `out`.
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (ReadInlineColor(text, i)) {
            i += kInlineColorCodeLength;
            continue;
        }
        out += text[i++];
    }
}

std::string StripInlineColors(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    StripInlineColors(text, result);
    return result;
}

}  // namespace ui
