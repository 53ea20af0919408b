#include "src/hangar/pages/picture_size.h"

#include <array>
#include <cstring>

namespace {

// Wider pictures than any interface shows are refused rather than sized.
constexpr std::uint32_t kMaxSide = 16384;

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = (value << 8) | byte;
    return value;
}

std::optional<PictureSize> Checked(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return PictureSize{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

// 8-byte signature, then the first chunk: length (4), "IHDR", width (4, big-endian), height (4).
std::optional<PictureSize> Png(std::span<const std::uint8_t> body) {
    constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (body.size() < 24 || std::memcmp(body.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    if (std::memcmp(body.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    return Checked(BigEndian(body.subspan(16, 4)), BigEndian(body.subspan(20, 4)));
}

bool IsFrameStart(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// FF D8, then segments "FF <marker> <length (2, big-endian, counting itself)> <payload>" up to the
// first frame header, whose payload is precision (1), height (2), width (2).
std::optional<PictureSize> Jpeg(std::span<const std::uint8_t> body) {
    if (body.size() < 4 || body[0] != 0xFF || body[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 1 < body.size()) {
        if (body[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = body[at + 1];
        at += 2;
        if (marker == 0xFF) {  // fill byte
            --at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;            // image data before any frame
        if (at + 2 > body.size()) return std::nullopt;
        const std::size_t length = BigEndian(body.subspan(at, 2));
        if (length < 2 || at + length > body.size()) return std::nullopt;
        if (IsFrameStart(marker)) {
            if (length < 7) return std::nullopt;
            return Checked(BigEndian(body.subspan(at + 5, 2)), BigEndian(body.subspan(at + 3, 2)));
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> body) {
    if (auto png = Png(body)) return png;
    return Jpeg(body);
}
