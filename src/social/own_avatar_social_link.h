// `OwnAvatarSocialLink`: the social hub's side of `OwnAvatarLink`: the first logged-in service of
// the hub, in the hub's order, names the own player whose picture the avatar widget shows.
// Installed by `LinksInstaller`; main thread only.
#pragma once

#include "src/gui/widgets/own_avatar_link.h"

class OwnAvatarSocialLink : public OwnAvatarLink {
public:
    bool HubExists() override;
    void ListenLogins(const engine::Delegate<void()>& handler, bool listen) override;
    void ShowHideAvatar(engine::GameObject* avatarObject) override;
};
