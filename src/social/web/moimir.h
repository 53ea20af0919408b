// `Moimir`: the Moi Mir service of the browser build inside a Moi Mir application page. It logs in
// once the page has handed over the launch parameters, the profile and the friends who play, and
// gives the game server the page's signed parameters. Its login, logout and group join are not
// there: they throw `Moimir::NotImplemented`. Made by the hub in code; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "src/social/callback_pool.h"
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
    // The screenshot goes to the game server, then the page copies it into the player's album and
    // posts it to the stream, each through a dialog of the network's.
    void Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) override;

    void GetAppParametersCallback(std::string_view text);
    void GetProfileInfoCallback(std::string_view text);
    void FriendInvitationCallback(std::string_view text);

    void Awake() override;

    static constexpr const char* kNetworkAddress = "https://my.mail.ru";
    static constexpr int kWindowedWidth = 960;
    static constexpr int kWindowedHeight = 600;

private:
    using Action = std::function<void(const Json* answer, Callback& callback)>;

    // One API call through the page, answered once.
    static void callByCallbackAndParams(const std::string& method, Action action, Json parameters);
    // A call that opens a dialog of the network's, whose page event `event` is answered until the
    // action releases the callback.
    static void callMailruByObjectMailruListenerAndCallback(const std::string& method, Json parameters, const std::string& event,
                                                             Action action);
    static void UploadImage(std::shared_ptr<engine::Texture2D> picture, std::function<void(const std::string& address)> success,
                            std::function<void(const std::string& reason)> failure);
    // `text` already ends with the link to the application's page.
    static void PublishToStream(const std::string& text, const std::string& address);
    static void PostFailed(const std::string& reason);
};
