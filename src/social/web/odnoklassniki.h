// `SocialNetworks::Odnoklassniki`: the OK service of the browser build inside an OK application
// page. It logs in once the page has handed over the launch parameters and the profile (checked
// once a second) and the friends who play, gives the game server the page's session and
// signature, and claims the invite fuel when the page reports a finished invitation. Its API calls
// go through the page as one JSON request each; it checks the game's group and gets pictures onto
// the network through the game server. Made by the hub in code; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/social/web/page_service.h"

// The page callbacks of an OK page service; the base versions only write to the console.
class OdnoklassnikiWebGLPlayerAPI : public PageService {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    virtual void APIMethodCallback(std::string_view text);
    virtual void JSMethodCallback(std::string_view text);
    virtual void PublishCallback(std::string_view text);

    // A JSON object of text values, pairs in the given order.
    static std::string StringDictionaryToJSON(const Pairs& pairs);
};

namespace SocialNetworks {

class Odnoklassniki : public OdnoklassnikiWebGLPlayerAPI {
public:
    using Action = std::function<void(const std::string& answerText)>;
    using UploadResult = std::function<void(const std::string& text)>;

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
    // Reports the game's group as joined when the player is in it and was not known to be.
    void UpdateSocialActivity() override;

    void GetAppParametersCallback(std::string_view text);
    // The profile comes wrapped in "data"; without it the profile stays as it was.
    void GetProfileInfoCallback(std::string_view text);
    void FriendInviteCallback(std::string_view text);
    void APIMethodCallback(std::string_view text) override;
    void JSMethodCallback(std::string_view text) override;

    // One API call through the page; `action` gets the answer's text.
    void CallByCallbackAndParams(const std::string& request, Action action);
    // The users' records; `answered` runs only for an answer with status "ok".
    void GetUserInfo(const std::vector<std::string>& uids, const std::vector<std::string>& fields,
                     std::function<void(const Json& users, bool ok)> answered);
    void CheckGroupMembership(std::function<void(bool member)> answered);
    // Gets the picture onto OK: the page's upload address, then the game server's relay of the
    // picture to it; `success` gets the photo's token, `failure` "Error uploading photo".
    void UploadImage(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure);

    // The page writes embedded objects as quoted text: drops a quote just before "{" or just after "}".
    static std::string UnquoteEmbeddedObjects(std::string_view text);

    void Awake() override;

private:
    // The call, checked for its answer every `period` seconds (each frame at 0).
    engine::Routine Call(std::string request, Action action, float period);
    engine::Routine MembershipSequence(std::function<void(bool member)> answered);
    engine::Routine ActivitySequence();
    engine::Routine UploadSequence(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure);
};

}  // namespace SocialNetworks
