// `VKManager`: the VK service of the browser build inside a VK application page. Its identity and
// signature come from the page address's query; the VK API is reached only through the page
// (`VKApiCall`, answered through the callback pool). It logs in on its own once the user and the
// friends who play have arrived, then checks the application's permissions; the friends are
// loaded again at every hangar scene. Made by the hub in code; main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "src/social/i_social_service.h"

class CallbackPool;

struct VKData {
    VKData() = default;
    VKData(std::string viewerId, std::string firstName, std::string lastName, std::string photo)
        : ViewerId(std::move(viewerId)), FirstName(std::move(firstName)), LastName(std::move(lastName)), Photo(std::move(photo)) {}

    std::string ViewerId;
    std::string FirstName;
    std::string LastName;
    std::string Photo;
    // First and last name; past 20 characters the first 17 and "...". Kept once made.
    const std::string& FormatName() const;

private:
    mutable std::string _formatNameCache;
};

class VKManager : public engine::Behaviour, public ISocialService {
public:
    // friends 2, photos 4, wall 8192.
    static constexpr std::int32_t kNeededPermissions = 8198;

    static VKManager* Instance() { return s_instance; }
    inline static std::optional<VKData> MyData;

    const std::string& Protocol() const { return m_protocol; }
    std::string UserId() const { return UrlVar("viewer_id"); }
    std::string API_id() const { return UrlVar("api_id"); }
    std::string AuthKey() const { return UrlVar("auth_key"); }
    std::string AccessToken() const { return UrlVar("access_token"); }
    // Splits the query of `address` (between the first "?" and the next) into `url_vars`.
    void GetUrlVars(const std::string& address);

    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    const KR::Models::Player* Player() const override { return m_player ? &*m_player : nullptr; }
    void Login() override {}
    void Logout() override {}
    std::string Uid() const override { return UserId(); }
    // The user's picture, always over https.
    std::string AvatarUrl() const override;
    void InviteFriend() override {}
    AuthParams GetAuthParams() const override {
        return {{"vkontakte", UserId()}, {"api_id", API_id()}, {"signature", AuthKey()}};
    }
    void PostNewLevelToWall() override {}
    // Starts the wall post, which ends at once: the page build posts nothing to the wall.
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;
    void PostAchievement(std::string_view, const std::string&) override {}
    std::vector<std::string> GetFriendsAppUsersIds() const override { return friends_app_users; }
    void UpdateSocialActivity() override {}
    void JoinGroup(const std::string&) override {}
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override;

    // The page's notice that the player invited friends: the invite fuel reward, then back a page.
    void FriendInviteCallback();

    // How many friends play, and whether the player is in the game's VK group; asked of the page.
    void GetFriendsAppUsersCount(std::function<void(int count)> answered);
    void CheckGroupMembership(std::function<void(bool member)> answered);
    // Saves the picture as a wall photo: VK's upload address, the game server's relay of the
    // picture to it, then VK's save. `success` gets VK's description of the photo, `failure`
    // "Error uploading photo".
    using UploadResult = std::function<void(const std::string& text)>;
    void UploadImage(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure);

    void Awake() override;
    void OnDestroy() override;

private:
    using Answer = std::function<void(const Json& answer)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // One API call through the page; `answered` gets the parsed answer, or an empty object when
    // the answer is of another shape (logged once).
    void VKApiCall(const std::string& method, const Parameters& parameters, Answer answered);
    // The call, checked for its answer every `period` seconds (each frame at 0).
    engine::Routine Call(std::string method, Parameters parameters, Answer answered, float period = 0.0f);
    engine::Routine PostToWall(std::string text, std::shared_ptr<engine::Texture2D> picture);
    engine::Routine UploadSequence(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure);
    engine::Routine Init();
    engine::Routine GetFriendsList();
    std::string UrlVar(const std::string& key) const;
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);

    inline static VKManager* s_instance = nullptr;
    CallbackPool* callbackPool = nullptr;
    std::string m_protocol = "http";
    std::map<std::string, std::string> url_vars;
    std::vector<std::string> friends_app_users;
    std::string uploadUrl;
    std::string uploadResponse;
    std::string photoJson;
    std::optional<KR::Models::Player> m_player;
    mutable std::vector<std::shared_ptr<SocialNetworkGroup>> m_noGroups;
};
