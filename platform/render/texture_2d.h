// `Texture2D`: a picture as the headless engine keeps it: its name (the asset's), its size in
// pixels, how it is sampled and, once made in code or loaded from a PNG or JPEG, its pixels (8-bit
// RGB24 or RGBA32, rows from the bottom as the renderer counts them). A data asset read from "<path>.asset.json" under content/resources or from a
// bundle ({"type": "Texture2D", "fields": {"width": w, "height": h}}); shared by whoever shows it;
// main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/vector2.h"

namespace engine {

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

enum class TextureFormat : int32_t { RGB24 = 3, RGBA32 = 4 };

enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D : public DataAsset {
public:
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    float mipMapBias = 0.0f;

    Texture2D() = default;
    // Pixels of that size and format, all black (alpha opaque).
    Texture2D(int width, int height, TextureFormat format);

    Vector2 Size() const { return Vector2(static_cast<float>(width), static_cast<float>(height)); }
    TextureFormat format() const { return m_format; }
    // Empty for a texture loaded as a content asset.
    std::span<const uint8_t> pixels() const { return m_pixels; }

    // Takes the picture's size and pixels, keeping the format; false (nothing changed) for data
    // that is no whole PNG or JPEG.
    bool LoadImage(std::span<const uint8_t> data);
    // Scales the pixels (bilinear) to the new size; false for a size below 1 or a texture without pixels.
    bool Resize(int newWidth, int newHeight);
    // Writes the whole of `source` with its bottom-left corner at (x, y); false when it does not fit.
    bool SetPixels(int x, int y, const Texture2D& source);
    // (0, 0) is the bottom-left pixel; black outside.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Empty for a texture without pixels.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = kDefaultJpegQuality) const;

    static constexpr int kDefaultJpegQuality = 75;

private:
    int Channels() const { return static_cast<int>(m_format); }
    // Rows from the top, as the codecs want them.
    std::vector<uint8_t> RowsFromTop() const;

    TextureFormat m_format = TextureFormat::RGBA32;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
