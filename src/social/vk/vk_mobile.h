// `VkMobile`: the VK service of the phone platform, a component on the hub's object. It logs in
// through the VK layer, then loads the user, the friends who play, the friends who can be invited
// and the title's groups, and reports the login; it posts level-ups and achievements through the
// share dialog, opens the invitation page, joins groups and checks the title's group for the
// social-activity reward. Without the platform's VK side it reports a failed initialisation.
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/routine.h"
#include "src/social/i_social_service.h"
#include "src/social/vk/vk_user.h"

class VkMobile : public engine::Behaviour, public ISocialService {
public:
    // Answers beyond these are logged and dropped.
    static constexpr std::size_t kMaxFriendsToInvite = 500;
    static constexpr std::size_t kMaxFriendsAppUsers = 5000;
    // The network's web address, for the attachment link and the group addresses.
    static constexpr const char* kWebAddress = "https://vk.com/";

    static const std::vector<Vkontakte::VkUser>& FriendsToInvite() { return friends_to_invite; }

    bool IsLoggedIn() const override;
    bool IsInitialized() const override;
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    const KR::Models::Player* Player() const override { return m_player ? &*m_player : nullptr; }
    void Login() override;
    void Logout() override;
    std::string Uid() const override { return me ? me->Id : std::string(); }
    std::string AvatarUrl() const override { return me ? me->AvatarUrl : std::string(); }
    void InviteFriend() override;
    AuthParams GetAuthParams() const override { return {{"vkontakte", Uid()}}; }
    void PostNewLevelToWall() override;
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;
    void PostAchievement(std::string_view webAchievement, const std::string& text) override;
    // The friends who play, the user last once loaded.
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    void UpdateSocialActivity() override;
    void JoinGroup(const std::string& id) override;
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return m_groups; }

    void ShowShareDialog(const std::string& text, const std::string& photoId);
    void ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& image);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Init();
    engine::Routine LoadMyInfo(bool& loaded);
    engine::Routine GetFriendsAppUsers();
    engine::Routine GetFriendForInviteList();
    engine::Routine GetGroupsInfo();
    void OnLayerInitialized();
    void OnLayerLoginSucceed();
    void OnLayerLoginFail();
    static std::string AttachmentText();
    static std::string AttachmentLink();

    inline static std::vector<Vkontakte::VkUser> friends_to_invite;
    std::optional<Vkontakte::VkUser> me;
    std::vector<Vkontakte::VkUser> friends_app_users;
    std::optional<KR::Models::Player> m_player;
    std::vector<std::shared_ptr<SocialNetworkGroup>> m_groups;
    bool m_listening = false;
};
