// `SocialButton`: a button whose logo follows the logged-in network (VK shows the neutral logo),
// with an optional picture shown instead while nobody is logged in; outside the hangar it is
// switched off while nobody is logged in. It follows the hub's login and logout. A component of
// hangar pages; main thread only. `FriendInviteSocialButton` is the same button on invite pages.
#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/base_sprite.h"
#include "src/gui/widgets/activated_up_down_button.h"

class SocialButton : public ActivatedUpDownButton {
public:
    engine::Ref<ui::BaseSprite> socialNetworkLogo;
    engine::Ref<engine::GameObject> socialNotLoggedInLogo;

    void Start() override;
    void OnDestroy() override;
    // Called at the start and at each login and logout.
    virtual void ChangeLogo();

private:
    bool m_listening = false;
};

class FriendInviteSocialButton : public SocialButton {};
