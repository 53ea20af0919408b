// `ISocialService`: one social-network service as the hub holds it. It reports through its events
// (initialisation, login, login failure, logout, group joins) and answers what the rest of the
// client asks of the logged-in user: the id, the picture's address, the login parameters of every
// game-server request, friends who play and the game's groups. Implemented by each network's
// service and by `SocialService` while nobody is logged in; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/event.h"
#include "src/data/social_platform.h"
#include "src/social/player.h"
#include "src/social/social_enums.h"

namespace engine {
class Texture2D;
}

class SocialNetworkGroup;

class ISocialService {
public:
    using AuthParams = std::vector<std::pair<std::string, std::string>>;

    virtual ~ISocialService() = default;

    // Raised when an initialisation ends; a service may raise it again, or never.
    engine::Event<ISocialService*, SocialInitializationState> InitializationFinished;
    // Raised after a login, started by the player or restored by the service.
    engine::Event<ISocialService*> LoginSucceed;
    // Raised when a login fails or is cancelled.
    engine::Event<> LoginFail;
    engine::Event<> LogoutSucceed;
    engine::Event<const std::string&> GroupJoined;
    engine::Event<> GroupJoinErrorOccured;

    virtual bool IsLoggedIn() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual SocialPlatform Platform() const = 0;
    // The logged-in user with the social identity, or null.
    virtual const KR::Models::Player* Player() const = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    // The user's id in the network, empty when none.
    virtual std::string Uid() const = 0;
    virtual std::string AvatarUrl() const = 0;
    virtual void InviteFriend() = 0;
    // The form fields that identify the user to the game server, in the service's order.
    virtual AuthParams GetAuthParams() const = 0;
    virtual void PostNewLevelToWall() = 0;
    // Posts a text with a picture to the user's wall.
    virtual void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) = 0;
    // `webAchievement` is the achievement's enumeration name: it keys the photos on every network.
    virtual void PostAchievement(std::string_view webAchievement, const std::string& text) = 0;
    virtual std::vector<std::string> GetFriendsAppUsersIds() const = 0;
    // The same ids as a list the caller may keep: a service whose answer comes later fills it then.
    virtual std::shared_ptr<const std::vector<std::string>> GetFriendsAppUsersIdsShared() const {
        return std::make_shared<const std::vector<std::string>>(GetFriendsAppUsersIds());
    }
    // Checks the rewarded actions the service can see and reports new ones to the hub.
    virtual void UpdateSocialActivity() = 0;
    // The outcome comes as `GroupJoined` or `GroupJoinErrorOccured`.
    virtual void JoinGroup(const std::string& id) = 0;
    // The game's groups in this network with the user's membership; may be empty.
    virtual const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const = 0;
};
