/*
 * Switches decal objects on or off for a chosen sticker id and shifts their texture to the right
 * picture. The base kit compares the id with its own, while the derived kits leave that field
 * alone and work from a list of offsets or from a grid. In all three, id 0 means no sticker and
 * hides the object.
 */
#include "src/hangar/sticker_kit.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "src/data/game_data.h"

KR_COMPONENT(StickerKit, KR_FIELD(id));
KR_RECORD(StickerOffset, KR_FIELD(id), KR_FIELD(value));
KR_DERIVED_COMPONENT(StickerKitYV, StickerKit, KR_FIELD(offsets));
KR_RECORD(StickerGridSize, KR_FIELD(x), KR_FIELD(y));
KR_DERIVED_COMPONENT(StickerKitVY, StickerKit, KR_FIELD(mainTexture), KR_FIELD(alphaTexture), KR_FIELD(scaleTex),
                     KR_FIELD(offsetTex), KR_FIELD(sizeGrid), KR_FIELD(directionCell),
                     KR_FIELD(unlitDiffuseCutoutReference));

namespace {

constexpr const char* kMainTex = "_MainTex";
constexpr const char* kAlphaTex = "_AlphaTex";

}  // namespace

void StickerKit::TryActivate(std::int32_t stickerId) { gameObject()->SetActive(stickerId != 0 && stickerId == id); }

void StickerKitYV::Awake() { m_renderer = gameObject()->GetComponent<render::MeshRenderer>(); }

void StickerKitYV::TryActivate(std::int32_t stickerId) {
    // Looked up again so that the call does not depend on `Awake` having run.
    m_renderer = gameObject()->GetComponent<render::MeshRenderer>();
    for (const StickerOffset& offset : offsets) {
        // When an id is listed twice, the first entry wins, since the loop returns at the first
        // match.
        if (stickerId == 0 || offset.id != stickerId) continue;
        gameObject()->SetActive(true);
        if (render::MeshRenderer* renderer = m_renderer.Get()) {
            if (const render::MaterialPtr material = renderer->material()) material->SetTextureOffset(kMainTex, offset.value);
        }
        return;
    }
    gameObject()->SetActive(false);
}

void StickerKitVY::TryActivate(std::int32_t stickerId) {
    if (stickerId == 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (!m_stickerRenderer) m_stickerRenderer = gameObject()->GetComponent<render::Renderer>();
    render::Renderer* renderer = m_stickerRenderer.Get();
    // Without a renderer the object keeps its current active state.
    if (renderer == nullptr) return;
    render::MaterialPtr material = renderer->sharedMaterial();
    // A material whose name has this prefix was made by an earlier call and is kept, so only its
    // offset changes below. The prefix test fits both the plain name and the one with an id.
    if (material == nullptr || !material->name().starts_with(kMaterialName)) {
        material = std::make_shared<render::Material>(
            GameData::IsHangarScene() ? std::string(kMaterialName) : fmt::format("{0}_{1}", kMaterialName, stickerId),
            unlitDiffuseCutoutReference);
        material->SetTexture(kMainTex, mainTexture ? mainTexture->name() : std::string());
        material->SetTexture(kAlphaTex, alphaTexture ? alphaTexture->name() : std::string());
        material->SetTextureScale(kMainTex, scaleTex);
        renderer->SetSharedMaterial(material);
    }
    // The row divides by the grid's height, as the atlases are laid out.
    const std::int32_t cell = stickerId - 1;
    // Ids count from 1. With a 4 by 4 grid, direction (1, -1) and offset (0, 0.5), sticker 6 is
    // cell 5, column 1, row 1, which gives the offset (0.25, 0.25). A grid side of 0 drops its
    // axis instead of dividing by zero.
    const std::int32_t column = sizeGrid.x != 0 ? cell % sizeGrid.x : 0;
    const std::int32_t row = sizeGrid.y != 0 ? cell / sizeGrid.y : 0;
    const float across = sizeGrid.x != 0 ? directionCell.x * static_cast<float>(column) / static_cast<float>(sizeGrid.x) : 0.0f;
    const float down = sizeGrid.y != 0 ? directionCell.y * static_cast<float>(row) / static_cast<float>(sizeGrid.y) : 0.0f;
    material->SetTextureOffset(kMainTex, {offsetTex.x + across, offsetTex.y + down});
    gameObject()->SetActive(true);
}
