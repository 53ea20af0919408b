// PNG and JPEG pictures in memory, as 8-bit pixel rows from the top: RGBA (4 bytes a pixel) or
// RGB (3). Reading the size looks at the header only, so a caller can refuse a picture before
// paying for its pixels. Malformed data fails cleanly; thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::image {

struct Size {
    int width = 0;
    int height = 0;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
};

// The size a PNG or JPEG header announces; none for other data.
std::optional<Size> ReadSize(std::span<const std::uint8_t> data);
// The picture as RGBA; none when the data is no whole PNG or JPEG.
std::optional<Picture> Decode(std::span<const std::uint8_t> data);
// `channels` 3 or 4; empty when the pixels do not fit the size.
std::vector<std::uint8_t> EncodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels);
std::vector<std::uint8_t> EncodeJpeg(int width, int height, int channels, std::span<const std::uint8_t> pixels,
                                     int quality);

}  // namespace engine::image
