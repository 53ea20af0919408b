// `OwnAvatarLink`: how the interface reaches the social hub to show the local player's picture.
// Owned here, implemented by the social layer and installed by `LinksInstaller`; the defaults
// stand for a program without a social hub.
#pragma once

#include "platform/engine/delegate.h"

namespace engine {
class GameObject;
}

class OwnAvatarLink {
public:
    virtual ~OwnAvatarLink() = default;
    virtual bool HubExists() { return false; }
    // Adds or removes `handler` on the hub's login and logout notices.
    virtual void ListenLogins(const engine::Delegate<void()>& handler, bool listen) {
        (void)handler;
        (void)listen;
    }
    // Binds the avatar widget of `avatarObject` to the player of the first logged-in service and
    // asks for the picture; with none logged in, shows the widget's placeholder.
    virtual void ShowHideAvatar(engine::GameObject* avatarObject) { (void)avatarObject; }
};
