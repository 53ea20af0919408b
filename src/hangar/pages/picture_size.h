// Reads a picture's width and height from the header of a PNG or baseline/progressive JPEG body.
// The headless build keeps no pixels, so a downloaded picture is known by its size alone; any
// other body is no picture. A pure function over outside bytes: bounds checked on every read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

struct PictureSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const PictureSize&) const = default;
};

// Nothing for a body that is neither, is cut short, or names an empty or oversized picture.
std::optional<PictureSize> ReadPictureSize(std::span<const std::uint8_t> body);
