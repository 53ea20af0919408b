// `Texture2D`: a picture as the headless engine keeps it: its name (the asset's) and its size in
// pixels, no pixels. A data asset read from "<path>.asset.json" under content/resources or from a
// bundle ({"type": "Texture2D", "fields": {"width": w, "height": h}}); shared by whoever shows it;
// main thread only.
#pragma once

#include "platform/engine/data_asset.h"
#include "platform/engine/vector2.h"

namespace engine {

class Texture2D : public DataAsset {
public:
    int width = 0;
    int height = 0;

    Vector2 Size() const { return Vector2(static_cast<float>(width), static_cast<float>(height)); }
};

}  // namespace engine
