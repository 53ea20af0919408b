// `SocialNetworks::Odnoklassniki`: the OK service of the browser build inside an OK application
// page. It logs in once the page has handed over the launch parameters and the profile (checked
// once a second) and the friends who play, gives the game server the page's session and
// signature, and claims the invite fuel when the page reports a finished invitation. Made by the
// hub in code; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "src/social/web/page_service.h"

namespace SocialNetworks {

class Odnoklassniki : public PageService {
public:
    SocialPlatform Platform() const override { return SocialPlatform::Odnoklassniki; }
    void Login() override {}
    void Logout() override {}
    void JoinGroup(const std::string&) override {}
    std::string Uid() const override { return AppParam("logged_user_id"); }
    std::string AvatarUrl() const override { return ProfileValue("pic_1"); }
    AuthParams GetAuthParams() const override {
        return {{"odnoklassniki", Uid()}, {"session_key", AppParam("session_key")}, {"signature", AppParam("auth_sig")}};
    }
    void Post(const std::string&, std::shared_ptr<engine::Texture2D>) override {}

    void GetAppParametersCallback(std::string_view text);
    // The profile comes wrapped in "data"; without it the profile stays as it was.
    void GetProfileInfoCallback(std::string_view text);
    void FriendInviteCallback(std::string_view text);
    void APIMethodCallback(std::string_view text);
    void JSMethodCallback(std::string_view text);
    void PublishCallback(std::string_view text);

    void Awake() override;
};

}  // namespace SocialNetworks
