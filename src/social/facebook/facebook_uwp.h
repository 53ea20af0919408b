// `SocialNetworks::FacebookUWP`: the Facebook service of the Windows-store build over the store
// SDK stand-in. Initialised as soon as it runs; a login reported by the SDK runs the chain that
// shows the game's Facebook page as its group (in the hangar at once, elsewhere at each arrival of
// the server options) and raises `LoginSucceed`; invitations claim the invite fuel. The hub makes
// it only when the store SDK is there. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "src/core/event_id.h"
#include "src/data/game.h"
#include "src/social/i_social_service.h"

class EventInfo;

namespace SocialNetworks {

struct FBUserReturnObject {
    std::string First_name;
    std::string Last_name;
};

struct FBFriendReturnObject {
    std::string Name;
    std::string Id;
};

struct FBLikeReturnObject {
    std::string Name;
    std::string Id;
    std::string Created_Time;
};

class FacebookUWP : public engine::Behaviour, public ISocialService {
public:
    static const std::map<Game, std::string>& WinAppIDs();

    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Facebook; }
    const KR::Models::Player* Player() const override { return nullptr; }
    void Login() override {}
    void Logout() override {}
    std::string Uid() const override { return {}; }
    std::string AvatarUrl() const override;
    void InviteFriend() override {}
    AuthParams GetAuthParams() const override;
    void PostNewLevelToWall() override {}
    void Post(const std::string&, std::shared_ptr<engine::Texture2D>) override {}
    void PostAchievement(std::string_view, const std::string&) override {}
    std::vector<std::string> GetFriendsAppUsersIds() const override { return friendUids; }
    void UpdateSocialActivity() override {}
    void JoinGroup(const std::string&) override {}
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return m_groups; }

    // Run once per login the SDK reports.
    void LoginCallback();
    void InitAppPage(EventId id, EventInfo* info);
    // The end of the SDK's invitation dialog; a dialog that returned no result pays nothing.
    void FriendsInviteCallback(bool resultPresent);
    void InviteSuccess();

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::string> friendUids;
    std::vector<std::string> requiredPermissions{"public_profile", "email", "user_friends"};
    std::vector<std::shared_ptr<SocialNetworkGroup>> m_groups;
    bool m_listeningServerData = false;
};

}  // namespace SocialNetworks
