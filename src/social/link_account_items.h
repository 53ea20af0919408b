// The items of the account-linking page, each a component of an item template the page makes:
// `LinkAccountPageLoginItem` (one network's login button while nobody is logged in),
// `LinkAccountPageLogoutItem` (the logged-in user with a logout button), `LinkAccountPageGroupItem`
// (one of the game's groups with a join button or, for a member, a link) and `SocialUserInfoView`
// (the user's picture and name). They listen to their service or group while they live; main
// thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "src/social/social_enums.h"

class Avatar;
class ISocialService;
class SocialNetworkGroup;

namespace ui {
class BaseSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class SocialUserInfoView : public engine::Behaviour {
public:
    engine::Ref<Avatar> avatar;
    engine::Ref<ui::TextMesh> nameLabel;

    // Shows the user's name and picture when the service is logged in.
    void Initialize(ISocialService* service);

private:
    ISocialService* socialService = nullptr;
};

class LinkAccountPageLoginItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loginGroup;
    engine::Ref<ui::UIItem> loginButton;
    std::vector<engine::Ref<ui::TextMesh>> socialNetworkName;
    std::vector<engine::Ref<ui::BaseSprite>> socialNetworkIcons;
    SocialNetworkIconType iconType = SocialNetworkIconType::linkPanel;

    engine::Event<> LoginSucceed;

    void Initialize(ISocialService* service);
    // Ignored while a login is pending.
    void OnLoginClick();
    bool LoginRequestSended() const { return loginRequestSended; }

    void OnDestroy() override;

private:
    void Refresh();
    void OnServiceLoginSucceed(ISocialService* service);
    void OnServiceLoginFail();
    void Listen(bool listen);

    ISocialService* socialService = nullptr;
    bool loginRequestSended = false;
};

class LinkAccountPageLogoutItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> logoutGroup;
    engine::Ref<ui::UIItem> logoutButton;
    engine::Ref<SocialUserInfoView> socialUserInfoView;

    engine::Event<> LogoutSucceed;

    void Initialize(ISocialService* service);
    // Asks the player, then logs out on Yes.
    void OnLogoutClick();

    void OnDestroy() override;

private:
    void Refresh();
    void OnServiceLogoutSucceed();
    void Listen(bool listen);

    ISocialService* socialService = nullptr;
};

class LinkAccountPageGroupItem : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> joinGroupButton;
    engine::Ref<engine::GameObject> joinGroupRoot;
    engine::Ref<engine::GameObject> linkGroupRoot;
    engine::Ref<ui::UIItem> linkButton;
    std::vector<engine::Ref<ui::TextMesh>> nameLabels;
    std::vector<engine::Ref<ui::BaseSprite>> socialNetworkIcons;
    SocialNetworkIconType iconType = SocialNetworkIconType::linkPanel;

    void Initialize(std::shared_ptr<SocialNetworkGroup> group);
    void OnJoinClick();
    void OnLinkClick();

    void OnDestroy() override;

private:
    void OnJoined(const std::string& id);
    void ListenButtons(bool listen);

    std::shared_ptr<SocialNetworkGroup> socialNetworkGroup;
    bool isMember = false;
    bool m_buttonsBound = false;
};
