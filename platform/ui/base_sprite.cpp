/*
 * Holds a sprite's collection, frame index, colour and scale, and looks the frame up in the
 * collection on each use instead of keeping a pointer to it. Both name overloads resolve the name
 * to an index and finish in the index overload, which checks it and stores it. Changes of frame,
 * colour or scale end in Build, while the bounds are worked out from the frame and scale when
 * asked for.
 */
#include "platform/ui/base_sprite.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"

namespace ui {

const SpriteDefinition* BaseSprite::CurrentSprite() const {
    return m_collection != nullptr ? m_collection->Definition(m_spriteId) : nullptr;
}

bool BaseSprite::SetSprite(int spriteId) {
    if (m_collection == nullptr || m_collection->Definition(spriteId) == nullptr) {
        engine::Debug::LogError("Sprite: no frame " + std::to_string(spriteId) + " on \"" + gameObject()->name() + "\"");
        return false;
    }
    m_spriteId = spriteId;
    Build();
    return true;
}

bool BaseSprite::SetSprite(std::string_view name) {
    // The -1 makes a missing collection and an unknown name take the same error path.
    const int id = m_collection != nullptr ? m_collection->GetSpriteIdByName(name) : -1;
    if (id < 0) {
        engine::Debug::LogError("Sprite: no frame \"" + std::string(name) + "\" on \"" + gameObject()->name() + "\"");
        return false;
    }
    return SetSprite(id);
}

bool BaseSprite::SetSprite(std::shared_ptr<SpriteCollection> collection, std::string_view name) {
    const int id = collection != nullptr ? collection->GetSpriteIdByName(name) : -1;
    if (id < 0) {
        engine::Debug::LogError("Sprite: no frame \"" + std::string(name) + "\" in the collection given");
        return false;
    }
    // The collection is replaced only once the name is found in it, so a refused call keeps the
    // old collection and frame. It must be in place before the next call, which checks the index
    // against the member.
    m_collection = std::move(collection);
    return SetSprite(id);
}

void BaseSprite::ClearSprite() {
    m_collection.reset();
    m_spriteId = 0;
    Build();
}

void BaseSprite::SetColor(engine::Color value) {
    m_color = value;
    Build();
}

void BaseSprite::SetScale(engine::Vector3 value) {
    m_scale = value;
    Build();
}

engine::Bounds BaseSprite::GetBounds() const {
    const SpriteDefinition* d = CurrentSprite();
    if (d == nullptr) return {};
    // The centre is scaled along with the size because the scale works about the sprite's origin:
    // a centre at x 2 with scale 3 moves to x 6.
    return {engine::Vector3::Scale(d->boundsCenter, m_scale), engine::Vector3::Scale(d->boundsSize, m_scale)};
}

engine::Bounds BaseSprite::GetUntrimmedBounds() const {
    const SpriteDefinition* d = CurrentSprite();
    if (d == nullptr) return {};
    return {engine::Vector3::Scale(d->untrimmedCenter, m_scale), engine::Vector3::Scale(d->untrimmedSize, m_scale)};
}

// Registration runs as a side effect of initialising this static member, whose initialiser may
// also name the private fields.
const bool BaseSprite::s_registered = engine::ComponentRegistry::RegisterClass<BaseSprite, void>(
    engine::ComponentRegistry::Kind::Component, "BaseSprite",
    {engine::MakeField("collection", &BaseSprite::m_collection), engine::MakeField("spriteId", &BaseSprite::m_spriteId),
     engine::MakeField("color", &BaseSprite::m_color), engine::MakeField("scale", &BaseSprite::m_scale),
     engine::MakeField("sortingOrder", &BaseSprite::m_sortingOrder)});

KR_DERIVED_COMPONENT(Sprite, BaseSprite);

}  // namespace ui
