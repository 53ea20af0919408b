// The 128-bit content hash of an asset bundle (MD5 of the bundle file's bytes), as the manifest
// lists it and the downloader checks it: 32 lower-case hexadecimal digits as text. A value type;
// any thread.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
public:
    Hash128() = default;

    static Hash128 OfBytes(std::string_view bytes);
    // Nothing when the file cannot be read.
    static std::optional<Hash128> OfFile(const std::filesystem::path& file);
    // Exactly 32 hexadecimal digits (either case); anything else gives nothing.
    static std::optional<Hash128> Parse(std::string_view text);

    std::string ToString() const;
    bool isValid() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

}  // namespace engine
