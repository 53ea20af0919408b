/*
 * Prepares and drives a sprite made from a loaded texture. Set-up fills in the camera, the
 * placeholder and the target sprite only where they are still missing, and building then passes
 * the held texture's name and size to the maker.
 */
#include "src/gui/widgets/texture_sprite_base.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/ui/ui_camera.h"
#include "src/core/game_state_lookup.h"

KR_COMPONENT(TextureSpriteBase, KR_FIELD(sprFromTex), KR_FIELD(controlledAnchor), KR_FIELD(useQualityDependentTextures));

void TextureSpriteBase::Init(std::shared_ptr<engine::Texture2D>& placeholder) {
    if (controlledAnchor && controlledAnchor->AnchorCamera() == nullptr) {
        if (ui::UICamera* camera = GameStateLookup::CurSceneSpriteGuiCamera()) controlledAnchor->SetAnchorCamera(camera);
    }
    // The caller owns this slot, so callers that pass the same one share a single loaded texture.
    if (!placeholder) placeholder = engine::Resources::Load<engine::Texture2D>("Common/Textures/white");
    // A sprite given earlier through `SetSprite` is kept.
    if (!m_sprite && sprFromTex) m_sprite = sprFromTex->GetComponent<ui::BaseSprite>();
    isInited = true;
}

std::string TextureSpriteBase::PlatformName() {
    std::string name = ui::UICamera::CurrentPlatform();
    return name.empty() ? "1x" : name;
}

void TextureSpriteBase::BuildSprite() {
    if (!sprFromTex) return;
    if (m_texture) {
        sprFromTex->Create(m_texture->name(), m_texture->Size());
    } else {
        sprFromTex->Clear();
    }
}

void TextureSpriteBase::SetSprFromTexActive(bool active) {
    if (sprFromTex) sprFromTex->gameObject()->SetActive(active);
}
