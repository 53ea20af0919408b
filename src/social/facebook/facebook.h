// `SocialNetworks::Facebook`: the Facebook service of the phone platform, a component on the
// hub's object over the Facebook SDK stand-in: login with read permissions, the user's name from
// the graph, whether the user likes the title's page, friend invitations with the fuel reward,
// link sharing and the friends who play. Without the SDK it reports a failed initialisation.
// Main thread only (the SDK calls back there).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/sdk/facebook_sdk.h"
#include "src/core/event_id.h"
#include "src/data/game.h"
#include "src/social/i_social_service.h"

class EventInfo;

namespace SocialNetworks {

class Facebook : public engine::Behaviour, public ISocialService {
public:
    static constexpr const char* kWebAddress = "https://www.facebook.com/";
    static constexpr const char* kAppAddress = "https://apps.facebook.com/";
    static constexpr const char* kGraphEndpoint = "https://graph.facebook.com";

    static const std::map<Game, std::string>& fb_namespaces();

    bool IsLoggedIn() const override { return sdk::FacebookSdk::Current().IsLoggedIn(); }
    bool IsInitialized() const override { return sdk::FacebookSdk::Current().IsInitialized(); }
    SocialPlatform Platform() const override { return SocialPlatform::Facebook; }
    const KR::Models::Player* Player() const override { return m_player ? &*m_player : nullptr; }
    void Login() override;
    void Logout() override;
    std::string Uid() const override;
    std::string AvatarUrl() const override;
    void InviteFriend() override;
    AuthParams GetAuthParams() const override;
    void PostNewLevelToWall() override {}
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;
    void PostAchievement(std::string_view, const std::string&) override {}
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    // The list filled when the graph answers.
    std::shared_ptr<const std::vector<std::string>> GetFriendsAppUsersIdsShared() const override;
    void UpdateSocialActivity() override;
    void JoinGroup(const std::string& id) override;
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return m_groups; }

    void OnFacebookButtonClicked();
    void LoginCallback();
    void CheckAppPage(std::function<void(bool)> completed);
    void CheckAppPage(EventId id, EventInfo* info);
    void OnInitComplete();
    void FriendsInviteCallback(const sdk::FacebookResult& result);
    void InviteSuccess();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

private:
    static std::string PageId();
    std::vector<std::string> requiredPermissions{"public_profile", "email"};
    std::shared_ptr<std::vector<std::string>> m_friends = std::make_shared<std::vector<std::string>>();
    std::optional<KR::Models::Player> m_player;
    std::vector<std::shared_ptr<SocialNetworkGroup>> m_groups;
    bool isAppPageOpened = false;
    bool m_listeningServerData = false;
};

}  // namespace SocialNetworks
