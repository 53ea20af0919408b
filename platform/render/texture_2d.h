// `Texture2D`: a picture as the headless engine keeps it: its name (the asset's), its size in
// pixels and how it is sampled, no pixels. A data asset read from "<path>.asset.json" under content/resources or from a
// bundle ({"type": "Texture2D", "fields": {"width": w, "height": h}}); shared by whoever shows it;
// main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/data_asset.h"
#include "platform/engine/vector2.h"

namespace engine {

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D : public DataAsset {
public:
    int width = 0;
    int height = 0;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    float mipMapBias = 0.0f;

    Vector2 Size() const { return Vector2(static_cast<float>(width), static_cast<float>(height)); }
};

}  // namespace engine
