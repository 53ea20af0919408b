/*
 * Creates, decodes, scales, edits and encodes pictures held as one block of interleaved bytes. The
 * format's number doubles as the bytes per pixel, which each offset is built on. Loading and
 * encoding both turn the row order over, because the codecs count rows from the top. A texture
 * read from stored fields has a size but no pixels, so methods test the buffer and not just the
 * size before they index it.
 */
#include "platform/render/texture_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/render/image_codec.h"

namespace engine {

KR_DATA_ASSET(Texture2D, KR_FIELD(width), KR_FIELD(height), KR_FIELD(filterMode), KR_FIELD(anisoLevel), KR_FIELD(wrapMode),
              KR_FIELD(mipMapBias));

Texture2D::Texture2D(int w, int h, TextureFormat format) : width(std::max(w, 0)), height(std::max(h, 0)), m_format(format) {
    // Widening to size_t first keeps the product out of int: 40000 x 40000 x 4 is 6.4 billion
    // bytes. A negative size has become 0 by now and gives an empty buffer.
    m_pixels.assign(static_cast<std::size_t>(width) * height * Channels(), 0);
    if (m_format == TextureFormat::RGBA32) {
        // Alpha is the last of each four bytes, so offsets 3, 7, 11 and so on turn opaque.
        for (std::size_t i = 3; i < m_pixels.size(); i += 4) m_pixels[i] = 255;
    }
}

bool Texture2D::LoadImage(std::span<const uint8_t> data) {
    std::optional<image::Picture> picture = image::Decode(data);
    if (!picture) return false;
    width = picture->width;
    height = picture->height;
    const int channels = Channels();
    m_pixels.resize(static_cast<std::size_t>(width) * height * channels);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    for (int row = 0; row < height; ++row) {
        // With a height of 4, row 0 here comes from the picture's row 3. The decoded side has 4
        // bytes a pixel whatever this texture's format, so an RGB24 texture copies 3 of them and
        // drops alpha.
        const uint8_t* from = picture->rgba.data() + static_cast<std::size_t>(height - 1 - row) * width * 4;
        uint8_t* to = m_pixels.data() + row * rowBytes;
        for (int x = 0; x < width; ++x) std::copy_n(from + x * 4, channels, to + x * channels);
    }
    return true;
}

bool Texture2D::Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || m_pixels.empty()) return false;
    const int channels = Channels();
    // The result needs a buffer of its own, as each new pixel may read up to four old ones.
    std::vector<uint8_t> scaled(static_cast<std::size_t>(newWidth) * newHeight * channels);
    const auto at = [&](int x, int y, int c) {
        return static_cast<float>(m_pixels[(static_cast<std::size_t>(y) * width + x) * channels + c]);
    };
    for (int y = 0; y < newHeight; ++y) {
        // Lines up pixel centres rather than edges. From 4 rows to 2, y = 0 gives 0.5, an even mix
        // of rows 0 and 1; from 2 rows to 4 it gives -0.25, which is clamped to row 0.
        const float fy = std::clamp((y + 0.5f) * height / newHeight - 0.5f, 0.0f, static_cast<float>(height - 1));
        const int y0 = static_cast<int>(fy);
        // On the last row both samples are the same row, which keeps the read inside the buffer.
        const int y1 = std::min(y0 + 1, height - 1);
        const float ty = fy - y0;
        for (int x = 0; x < newWidth; ++x) {
            const float fx = std::clamp((x + 0.5f) * width / newWidth - 0.5f, 0.0f, static_cast<float>(width - 1));
            const int x0 = static_cast<int>(fx);
            const int x1 = std::min(x0 + 1, width - 1);
            const float tx = fx - x0;
            for (int c = 0; c < channels; ++c) {
                const float top = at(x0, y0, c) + (at(x1, y0, c) - at(x0, y0, c)) * tx;
                const float bottom = at(x0, y1, c) + (at(x1, y1, c) - at(x0, y1, c)) * tx;
                scaled[(static_cast<std::size_t>(y) * newWidth + x) * channels + c] =
                    static_cast<uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    // The size changes only after the loops, because the sampler finds old pixels by the old
    // width.
    width = newWidth;
    height = newHeight;
    m_pixels = std::move(scaled);
    return true;
}

bool Texture2D::SetPixels(int x, int y, const Texture2D& source) {
    // The buffer test turns away a source that has a size but no pixels.
    if (x < 0 || y < 0 || x + source.width > width || y + source.height > height ||
        source.m_pixels.size() != static_cast<std::size_t>(source.width) * source.height * source.Channels()) {
        return false;
    }
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) SetPixel(x + column, y + row, source.GetPixel(column, row));
    }
    return true;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || m_pixels.empty()) return Color32(0, 0, 0, 255);
    const uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * width + x) * Channels();
    // RGB24 stores no alpha; a fourth byte there would be the next pixel's red.
    return Color32(p[0], p[1], p[2], m_format == TextureFormat::RGBA32 ? p[3] : uint8_t{255});
}

// Writes outside the picture are ignored, and an RGB24 texture drops the colour's alpha.
void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width || y >= height || m_pixels.empty()) return;
    uint8_t* p = m_pixels.data() + (static_cast<std::size_t>(y) * width + x) * Channels();
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    if (m_format == TextureFormat::RGBA32) p[3] = color.a;
}

std::vector<uint8_t> Texture2D::RowsFromTop() const {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Channels();
    std::vector<uint8_t> rows(m_pixels.size());
    for (int row = 0; row < height; ++row) {
        std::copy_n(m_pixels.data() + (height - 1 - row) * rowBytes, rowBytes, rows.data() + row * rowBytes);
    }
    return rows;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (m_pixels.empty()) return {};
    return image::EncodePng(width, height, Channels(), RowsFromTop());
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (m_pixels.empty()) return {};
    return image::EncodeJpeg(width, height, Channels(), RowsFromTop(), quality);
}

}  // namespace engine
