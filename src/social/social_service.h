// `SocialService`: the current service while nobody is logged in. It does nothing, except that
// sharing and inviting open the account-linking page, so that they lead the player to link an
// account. The hub makes a new one at each logout and owns it; main thread only.
#pragma once

#include "src/social/i_social_service.h"

class SocialService : public ISocialService {
public:
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    SocialPlatform Platform() const override { return SocialPlatform::Undefined; }
    const KR::Models::Player* Player() const override { return nullptr; }
    void Login() override {}
    void Logout() override {}
    std::string Uid() const override { return {}; }
    std::string AvatarUrl() const override { return {}; }
    void InviteFriend() override { OpenSettingsSocialTab(); }
    AuthParams GetAuthParams() const override { return {}; }
    void PostNewLevelToWall() override { OpenSettingsSocialTab(); }
    void Post(const std::string&, std::shared_ptr<engine::Texture2D>) override { OpenSettingsSocialTab(); }
    void PostAchievement(std::string_view, const std::string&) override { OpenSettingsSocialTab(); }
    std::vector<std::string> GetFriendsAppUsersIds() const override { return {}; }
    void UpdateSocialActivity() override {}
    void JoinGroup(const std::string&) override {}
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return m_groups; }

    // Opens the account-linking page.
    static void OpenSettingsSocialTab();

private:
    std::vector<std::shared_ptr<SocialNetworkGroup>> m_groups;
};
