// `SpriteAvatar`: the minimal avatar, one sprite on its own scene object that shows the picture of
// a stored identity (`platform`, `uid`). It loads when it starts and on `LoadAvatar`; holding the
// record keeps the picture's cell. A component; main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/data/social_platform.h"
#include "src/social/avatars/avatar_record.h"

namespace SocialNetworks::Avatars {

class SpriteAvatar : public engine::Behaviour {
public:
    SocialPlatform platform = SocialPlatform::Undefined;
    std::string uid;

    // Sets the identity and loads its picture; an undefined network or an empty uid loads nothing.
    void LoadAvatar(SocialPlatform newPlatform, const std::string& newUid);
    // Loads the stored identity.
    void LoadAvatar();

    const std::shared_ptr<IAvatarRecord>& Picture() const { return avatarRec; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnAvatarLoaded(bool success, std::shared_ptr<IAvatarRecord> record);

    std::shared_ptr<IAvatarRecord> avatarRec;
    bool isDestroyed = false;
    engine::Ref<ui::BaseSprite> m_sprite;
    // Watched by the registry's callbacks, which may come after the component is gone.
    std::shared_ptr<SpriteAvatar*> m_alive = std::make_shared<SpriteAvatar*>(this);
};

}  // namespace SocialNetworks::Avatars
