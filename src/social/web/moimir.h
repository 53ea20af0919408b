// `Moimir`: the Moi Mir service of the browser build inside a Moi Mir application page. It logs in
// once the page has handed over the launch parameters, the profile and the friends who play, and
// gives the game server the page's signed parameters. Its login, logout and group join are not
// there: they throw `Moimir::NotImplemented`. Made by the hub in code; main thread only.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "src/social/web/page_service.h"

class Moimir : public PageService {
public:
    struct NotImplemented : std::logic_error {
        explicit NotImplemented(const std::string& operation) : std::logic_error("Moimir." + operation + " is not implemented") {}
    };

    SocialPlatform Platform() const override { return SocialPlatform::Mail; }
    void Login() override { throw NotImplemented("Login"); }
    void Logout() override { throw NotImplemented("Logout"); }
    void JoinGroup(const std::string&) override { throw NotImplemented("JoinGroup"); }
    std::string Uid() const override { return AppParam("vid"); }
    std::string AvatarUrl() const override { return ProfileValue("pic_small"); }
    AuthParams GetAuthParams() const override;
    void Post(const std::string&, std::shared_ptr<engine::Texture2D>) override {}

    void GetAppParametersCallback(std::string_view text);
    void GetProfileInfoCallback(std::string_view text);
    void FriendInvitationCallback(std::string_view text);

    void Awake() override;
};
