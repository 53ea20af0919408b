/*
 * Copies well-formed UTF-8 sequences as they are and puts one replacement in place of each
 * malformed stretch.
 */
#include "src/core/utf8.h"

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::string Utf8::Sanitize(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Enough for valid input; a replacement takes three bytes, so malformed input can outgrow it.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint8_t low = 0x80, high = 0xBF;  // bounds of the second byte
        // Leads that fit no range, such as 0x80 to 0xC1 or 0xF5 and above, keep length 0 and are
        // replaced singly.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The narrowed bounds shut out overlong forms (after 0xE0) and surrogates (after
            // 0xED).
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        // The longest valid prefix of the sequence is replaced as one.
        std::size_t valid = length == 0 ? 0 : 1;
        while (valid > 0 && valid < length && i + valid < bytes.size()) {
            const std::uint8_t next = bytes[i + valid];
            const bool ok = valid == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xBF);
            if (!ok) break;
            ++valid;
        }
        if (length != 0 && valid == length) {
            out.append(reinterpret_cast<const char*>(&bytes[i]), length);
            i += length;
        } else {
            out += kReplacement;
            // Advances by at least one byte, so the loop ends. E2 82 41 gives one replacement for
            // the first two bytes, then 'A'.
            i += valid == 0 ? 1 : valid;
        }
    }
    return out;
}
