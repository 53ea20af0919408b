/*
 * Puts the picture of a stored identity on the sprite of its own scene object. Both ways of
 * loading end in the `LoadAvatar` without arguments, which asks the registry; the answer comes to
 * `OnAvatarLoaded`, at once or after a download.
 */
#include "src/social/avatars/sprite_avatar.h"

#include <utility>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "src/social/avatars/registry.h"

namespace SocialNetworks::Avatars {

KR_COMPONENT(SpriteAvatar, KR_FIELD(platform), KR_FIELD(uid));

void SpriteAvatar::Start() { LoadAvatar(); }

void SpriteAvatar::OnDestroy() {
    isDestroyed = true;
    // Pending registry callbacks can no longer lock their weak pointer and so never touch the
    // destroyed component.
    m_alive.reset();
}

void SpriteAvatar::LoadAvatar(SocialPlatform newPlatform, const std::string& newUid) {
    platform = newPlatform;
    uid = newUid;
    LoadAvatar();
}

void SpriteAvatar::LoadAvatar() {
    if (platform == SocialPlatform::Undefined || uid.empty()) return;
    const std::weak_ptr<SpriteAvatar*> alive = m_alive;
    Registry::Instance()->GetAvatar(platform, uid, [alive](bool success, std::shared_ptr<IAvatarRecord> record) {
        if (const std::shared_ptr<SpriteAvatar*> self = alive.lock()) (*self)->OnAvatarLoaded(success, std::move(record));
    });
}

void SpriteAvatar::OnAvatarLoaded(bool success, std::shared_ptr<IAvatarRecord> record) {
    // A failed load changes nothing: the earlier picture and its record stay.
    if (!success || isDestroyed || !record) return;
    // Replacing the record lets go of the previous one, whose cell becomes free if nobody else
    // holds it.
    avatarRec = std::move(record);
    // The sprite is looked up on the first picture and then remembered; an object without one is
    // given a plain `ui::Sprite`.
    if (!m_sprite) m_sprite = gameObject()->GetComponent<ui::BaseSprite>();
    if (!m_sprite) {
        engine::Debug::Log("SpriteAvatar - Missing sprite object. Creating.");
        m_sprite = gameObject()->AddComponent<ui::Sprite>();
    }
    const ui::SpriteDefinition* sprite = avatarRec->Collection() ? avatarRec->Collection()->Definition(avatarRec->Index()) : nullptr;
    if (sprite != nullptr) m_sprite->SetSprite(avatarRec->Collection(), sprite->name);
}

}  // namespace SocialNetworks::Avatars
