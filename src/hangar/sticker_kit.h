// `StickerKit`: a decal object of a vehicle model that shows itself for one sticker id; the titles
// without their own decal method ask every kit of the model. `StickerKitYV` shows one sticker of a
// picture strip by texture offset, `StickerKitVY` one cell of a sticker atlas. The renderer of a
// kit carries the decal and is never outlined. Components on the decal objects; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/render/texture_2d.h"
#include "src/fx/cameras/outline_exempt.h"

namespace render {
class MeshRenderer;
class Renderer;
}  // namespace render

class StickerKit : public engine::Behaviour, public OutlineExempt {
public:
    // The sticker this object shows.
    std::int32_t id = 0;

    // Active exactly when `stickerId` is this kit's and not 0.
    virtual void TryActivate(std::int32_t stickerId);
};

struct StickerOffset {
    std::int32_t id = 0;
    engine::Vector2 value;
};

class StickerKitYV : public StickerKit {
public:
    std::vector<StickerOffset> offsets;

    void Awake() override;
    // Shown with the sticker's offset when it has one, else hidden.
    void TryActivate(std::int32_t stickerId) override;

private:
    engine::Ref<render::MeshRenderer> m_renderer;
};

struct StickerGridSize {
    std::int32_t x = 4;
    std::int32_t y = 4;
};

class StickerKitVY : public StickerKit {
public:
    static constexpr const char* kMaterialName = "Material_sticker_VY";

    std::shared_ptr<engine::Texture2D> mainTexture;
    std::shared_ptr<engine::Texture2D> alphaTexture;
    engine::Vector2 scaleTex{1.5f, 1.5f};
    engine::Vector2 offsetTex{0.0f, 0.5f};
    StickerGridSize sizeGrid;
    engine::Vector2 directionCell{1.0f, -1.0f};
    // The shader of the sticker material, by name.
    std::string unlitDiffuseCutoutReference;

    // Hidden for 0; else the sticker's atlas cell, the material made once.
    void TryActivate(std::int32_t stickerId) override;

private:
    engine::Ref<render::Renderer> m_stickerRenderer;
};
