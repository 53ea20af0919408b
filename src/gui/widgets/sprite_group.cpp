/*
 * Gathers the sprites under a transform once, in the constructor, and passes changes on to them.
 * Scale goes to all of them, the getters and the colour use the first, and frame names work only
 * for a lone sprite. The sprites are held by reference and tested at use, since they can be
 * destroyed after the group was built.
 */
#include "src/gui/widgets/sprite_group.h"

#include <stdexcept>

#include "platform/engine/debug.h"

SpriteGroup::SpriteGroup(engine::Transform* parentTransform) {
    if (parentTransform == nullptr) throw std::invalid_argument("Null as parentTransform SpriteGroup constructor");
    for (ui::BaseSprite* sprite : parentTransform->gameObject()->GetComponentsInChildren<ui::BaseSprite>()) {
        sprites.emplace_back(sprite);
    }
    if (sprites.empty()) {
        engine::Debug::LogError("There are no sprites for SpriteGroup");
        // Leaves before the root object is stored, so GO() gives null until SetGO is called.
        return;
    }
    multiSprite = sprites.size() > 1;
    m_go = parentTransform->gameObject();
    active = true;
}

engine::Vector3 SpriteGroup::SpriteScale() const {
    const ui::BaseSprite* first = First();
    return first != nullptr ? first->scale() : engine::Vector3::one();
}

void SpriteGroup::SetScale(engine::Vector3 scale) {
    if (!active) return;
    for (const engine::Ref<ui::BaseSprite>& sprite : sprites) {
        if (sprite) sprite->SetScale(scale);
    }
}

engine::Color SpriteGroup::SpriteColor() const {
    const ui::BaseSprite* first = First();
    return first != nullptr ? first->color() : engine::Color::white();
}

void SpriteGroup::SetSpriteColor(engine::Color color) {
    // First() is null for an empty group, so no test of `active` is needed for that case.
    if (ui::BaseSprite* first = First()) first->SetColor(color);
}

void SpriteGroup::SetSprite(std::string_view name) {
    if (!active || multiSprite) return;
    if (ui::BaseSprite* first = First()) first->SetSprite(name);
}

std::string SpriteGroup::CurrentSpriteName() const {
    const ui::BaseSprite* first = First();
    if (multiSprite || first == nullptr) return {};
    const ui::SpriteDefinition* frame = first->CurrentSprite();
    // A sprite without a current frame also gives empty text.
    return frame != nullptr ? frame->name : std::string();
}
