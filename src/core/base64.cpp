/*
 * Converts bytes to Base64 text and back, three bytes or four characters at a time, through one
 * 24-bit block. Decoding looks up each character with `Digit` and gives up on the whole text at
 * the first fault.
 */
#include "src/core/base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of `kAlphabet`. "=" also gives -1, so `Decode` has to handle padding itself.
int Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The last group may hold one or two bytes; the absent ones stay zero in `block` and print
        // as "=". The single byte 0x4D gives digits 19 and 16, hence "TQ==".
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        std::uint32_t block = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) block |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) block |= bytes[i + 2];
        out += kAlphabet[(block >> 18) & 63];
        out += kAlphabet[(block >> 12) & 63];
        out += n > 1 ? kAlphabet[(block >> 6) & 63] : '=';
        out += n > 2 ? kAlphabet[block & 63] : '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    // Empty text passes and decodes to no bytes, unlike the empty optional for malformed text.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        std::uint32_t block = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int digit = Digit(c);
            // Padding counts only in the last two places of the last group. Once `pad` is set, a
            // further digit is refused, so "TQ=A" fails.
            if (c == '=' && last && j >= 2) {
                ++pad;
                digit = 0;
            } else if (digit < 0 || pad > 0) {
                return std::nullopt;
            }
            block = (block << 6) | static_cast<std::uint32_t>(digit);
        }
        out.push_back(static_cast<std::uint8_t>(block >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(block >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(block));
    }
    return out;
}
