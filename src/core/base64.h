// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) for blobs kept in text stores.
// Stateless; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // Nothing when the text is not well-formed Base64 (white space is not allowed).
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
