/*
 * Wraps a texture's name and size in a new one-frame collection and hands it to the BaseSprite on
 * the same object, from which Clear takes it off again.
 */
#include "platform/ui/sprite_from_texture.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/ui/base_sprite.h"

namespace ui {

bool SpriteFromTexture::Create(std::string_view textureName, engine::Vector2 pixelSize) {
    BaseSprite* sprite = GetComponent<BaseSprite>();
    // Written as "not above zero" so that a NaN size is refused too.
    if (sprite == nullptr || !(pixelSize.x > 0.0f) || !(pixelSize.y > 0.0f)) {
        engine::Debug::LogError("SpriteFromTexture: no sprite or an empty texture on \"" + gameObject()->name() + "\"");
        return false;
    }
    // A new collection for each call, so no other sprite's frames are touched.
    auto collection = std::make_shared<SpriteCollection>();
    collection->SetName(std::string(textureName));
    collection->Add(std::string(textureName), {pixelSize.x, pixelSize.y, 0.0f});
    m_textureName = textureName;
    return sprite->SetSprite(std::move(collection), textureName);
}

void SpriteFromTexture::Clear() {
    m_textureName.clear();
    if (BaseSprite* sprite = GetComponent<BaseSprite>()) sprite->ClearSprite();
}

KR_COMPONENT(SpriteFromTexture);

}  // namespace ui
