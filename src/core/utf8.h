// UTF-8 from untrusted bytes: every malformed sequence (a stray byte, an overlong form, a surrogate,
// a code point past U+10FFFF, a cut sequence) becomes U+FFFD. Stateless; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Utf8 {
    static std::string Sanitize(std::span<const std::uint8_t> bytes);
};
