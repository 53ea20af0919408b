// `SocialNetworks::OkMobile`: the OK service of the phone platform, a component on the hub's
// object over the OK SDK stand-in: initialisation, authorisation, renewal of an expired token
// (backing off from 1 s to 60 s while renewals fail), the current user, the permission checks,
// the friends who play, the title's OK group, and the SDK's invitation and publishing dialogs on
// a "Canvas" host object while the interface toolkit's input is off. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/sdk/ok_sdk.h"
#include "platform/ui/ui_manager.h"
#include "src/social/i_social_service.h"

namespace SocialNetworks {

class OkMobile : public engine::Behaviour, public ISocialService {
public:
    static constexpr const char* kGroupAddress = "https://ok.ru/group/";
    static constexpr const char* kGameAddress = "https://ok.ru/game/";
    static constexpr std::size_t kMaxFriendsAppUsers = 5000;
    static constexpr float kFirstRenewalDelay = 1.0f;
    static constexpr float kLastRenewalDelay = 60.0f;

    bool IsLoggedIn() const override { return sdk::OkSdk::Current().IsLoggedIn(); }
    bool IsInitialized() const override { return sdk::OkSdk::Current().IsInitialized(); }
    SocialPlatform Platform() const override { return SocialPlatform::Odnoklassniki; }
    const KR::Models::Player* Player() const override { return m_player ? &*m_player : nullptr; }
    void Login() override;
    void Logout() override;
    std::string Uid() const override { return me ? me->uid : std::string(); }
    std::string AvatarUrl() const override { return me ? me->pic1 : std::string(); }
    void InviteFriend() override;
    AuthParams GetAuthParams() const override { return {{"odnoklassniki", Uid()}}; }
    void PostNewLevelToWall() override;
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;
    void PostAchievement(std::string_view webAchievement, const std::string& text) override;
    std::vector<std::string> GetFriendsAppUsersIds() const override { return friendsAppUsers; }
    void UpdateSocialActivity() override;
    void JoinGroup(const std::string& id) override;
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return allSocialGroups; }

    void ShowShareDialog(const std::string& text, const std::string& photoId);
    void ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& image);
    void RefreshToken();

    void Start() override;
    void Update() override;

private:
    engine::Routine Init();
    // The SDK may answer after the routine stopped or the service went: every answer writes only to
    // state the answer shares (`granted`, `answered`) and reaches the service through a weak handle.
    engine::Routine CheckPermission(std::string permission, std::shared_ptr<bool> granted);
    engine::Routine GetFriends();
    engine::Routine GetGroupsInfo();
    // The dialog host, with the toolkit's input off until the dialog answers or closes.
    void OpenDialog(const std::function<void(sdk::OkSdk::Answer, std::function<void()>)>& open);
    static bool IsMemberStatus(const std::string& answer);

    std::optional<sdk::OkUserInfo> me;
    bool isLoggedIn = false;
    std::vector<std::string> friendsAppUsers;
    std::optional<KR::Models::Player> m_player;
    bool isTokenRefreshing = false;
    bool hasValuableAccessPermission = false;
    std::vector<std::shared_ptr<SocialNetworkGroup>> allSocialGroups;
    float m_renewalDelay = kFirstRenewalDelay;
    float m_nextRenewal = 0.0f;
    engine::Ref<engine::GameObject> m_dialogHost;
    // The toolkit's input manager while a dialog keeps it off.
    engine::Ref<ui::UIManager> m_inputOff;
};

}  // namespace SocialNetworks
