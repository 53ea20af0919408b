// `sdk::OkSdk`: the OK (Odnoklassniki) SDK as the client drives it: initialisation, authorisation,
// access-token expiry and renewal, the current user, API calls by method name with text answers,
// and the invitation and publishing dialogs. It calls back on the main thread. This build has no
// such SDK: the production form fails its initialisation. A test installs `FakeOkSdk`.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct OkUserInfo {
    std::string uid;
    std::string firstName;
    std::string lastName;
    std::string pic1;
};

// One piece of a post: a text, an application block, or a picture (PNG as Base64 text).
struct OkMedia {
    enum class Kind { Text, App, Photo };
    Kind kind = Kind::Text;
    std::string text;
    std::string imageUrl;
    std::string imageMark;
    std::string imageTitle;
    std::string actionText;
    std::string actionMark;
    std::string imageBase64;
};

class OkSdk {
public:
    using Clock = std::chrono::system_clock;
    using Done = std::function<void(bool)>;
    using Answer = std::function<void(const std::string&)>;
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~OkSdk() = default;

    virtual void Init(Done callback) {
        if (callback) callback(false);
    }
    virtual bool IsInitialized() const { return false; }
    virtual bool IsLoggedIn() const { return false; }
    virtual std::string AppId() const { return {}; }
    virtual void Auth(Done callback) {
        if (callback) callback(false);
    }
    virtual void Logout() {}
    virtual Clock::time_point AccessTokenExpiresAt() const { return Clock::time_point::max(); }
    virtual bool IsRefreshTokenValid() const { return false; }
    virtual void RefreshAccessToken(Done callback) { (void)callback; }
    virtual void RefreshOAuth(Done callback) { (void)callback; }
    // The user, or none when the SDK knows no current user.
    virtual void GetCurrentUser(std::function<void(std::optional<OkUserInfo>)> callback) { (void)callback; }
    // GET with the session; the answer is the API's text.
    virtual void API(const std::string& method, const Parameters& parameters, Answer callback) {
        (void)method, (void)parameters, (void)callback;
    }
    virtual void OpenInviteDialog(Answer result, std::function<void()> closed, const std::string& message,
                                  const std::vector<std::string>& preselected) {
        (void)result, (void)closed, (void)message, (void)preselected;
    }
    virtual void OpenPublishDialog(Answer result, std::function<void()> closed, const std::vector<OkMedia>& media) {
        (void)result, (void)closed, (void)media;
    }

    // The installed SDK, the failing one by default; null restores it.
    static OkSdk& Current();
    static void SetCurrent(OkSdk* sdk);
};

// Answers at once from what the test set: API methods by name (a method without an answer stays
// pending), renewals with `refreshSucceeds`; dialogs are kept open until the test closes them.
class FakeOkSdk : public OkSdk {
public:
    struct Call {
        std::string method;
        Parameters parameters;
    };

    void Init(Done callback) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string AppId() const override { return appId; }
    void Auth(Done callback) override;
    void Logout() override;
    Clock::time_point AccessTokenExpiresAt() const override { return expiresAt; }
    bool IsRefreshTokenValid() const override { return refreshTokenValid; }
    void RefreshAccessToken(Done callback) override;
    void RefreshOAuth(Done callback) override;
    void GetCurrentUser(std::function<void(std::optional<OkUserInfo>)> callback) override;
    void API(const std::string& method, const Parameters& parameters, Answer callback) override;
    void OpenInviteDialog(Answer result, std::function<void()> closed, const std::string& message,
                          const std::vector<std::string>& preselected) override;
    void OpenPublishDialog(Answer result, std::function<void()> closed, const std::vector<OkMedia>& media) override;
    // Closes the open dialog through its close callback.
    void CloseDialog();
    // Answers the calls of `method` that found no answer in `answers`, oldest first.
    void AnswerPending(const std::string& method, const std::string& answer);

    bool initSucceeds = true;
    bool initialized = false;
    bool loggedIn = false;
    bool authSucceeds = true;
    std::string appId = "ok-app";
    Clock::time_point expiresAt = Clock::time_point::max();
    bool refreshTokenValid = true;
    bool refreshSucceeds = true;
    std::optional<OkUserInfo> user;
    std::map<std::string, std::string, std::less<>> answers;

    std::vector<Call> calls;
    int refreshes = 0;
    std::vector<std::string> invites;
    std::vector<std::vector<OkMedia>> publishes;

private:
    std::function<void()> m_closeDialog;
    std::vector<std::pair<std::string, Answer>> m_pending;
};

}  // namespace sdk
