// `sdk::VkWrapper`: the VK login wrapper and API request executor of the phone platform as the
// client drives it: initialisation with the application id, login with a listener and scopes,
// the access token and user id, logout, the share dialog and one API request with a listener.
// The wrapper reports on threads of its own. This build has no such wrapper: the production form
// is unavailable and never logs in. A test installs `FakeVkWrapper` through `SetCurrent`.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

// Login listener; the wrapper calls it on its own thread.
class VkLoginListener {
public:
    virtual ~VkLoginListener() = default;
    virtual void onReceiveNewToken(const std::string& token) = 0;
    virtual void onAccessDenied(const std::string& error) = 0;
    virtual void onCaptchaError(const std::string& error) = 0;
    virtual void onTokenExpired(const std::string& token) = 0;
    virtual void onAcceptUserToken(const std::string& token) = 0;
    virtual void onRenewAccessToken(const std::string& token) = 0;
};

// Request listener; the wrapper calls it on its own thread.
class VkRequestListener {
public:
    virtual ~VkRequestListener() = default;
    virtual void onComplete(const std::string& response) = 0;
    virtual void onError(std::int32_t errorCode) = 0;
    virtual void attemptFailed(const std::string& request, std::int32_t attemptNumber, std::int32_t totalAttempts) = 0;
    virtual void onProgress(std::int64_t progressType, std::int64_t bytesLoaded, std::int64_t bytesTotal) = 0;
};

// Share dialog listener; the wrapper calls it on its own thread.
class VkShareListener {
public:
    virtual ~VkShareListener() = default;
    virtual void onVkShareComplete(std::int32_t postId) = 0;
    virtual void onVkShareCancel() = 0;
};

// One API method call with its parameters in order.
struct VkApiRequest {
    std::string method;
    std::vector<std::pair<std::string, std::string>> parameters;
};

class VkWrapper {
public:
    virtual ~VkWrapper() = default;

    // False for the production form: there is no wrapper to drive.
    virtual bool Available() const { return false; }
    virtual void initialize(std::string_view appId) { (void)appId; }
    virtual bool isInitialized() const { return false; }
    virtual bool isLoggedIn() const { return false; }
    virtual std::string getAccessToken() const { return {}; }
    virtual std::string getUid() const { return {}; }
    virtual void login(std::shared_ptr<VkLoginListener> listener, std::vector<std::string> scopes) {
        (void)listener, (void)scopes;
    }
    virtual void logout() {}
    virtual void ShowShareDialog(const std::string& text, const std::string& imageBase64, const std::string& photoId,
                                 const std::string& attachmentText, const std::string& attachmentLink,
                                 std::shared_ptr<VkShareListener> listener) {
        (void)text, (void)imageBase64, (void)photoId, (void)attachmentText, (void)attachmentLink, (void)listener;
    }
    virtual void executeRequestWithListener(VkApiRequest request, std::shared_ptr<VkRequestListener> listener) {
        (void)request, (void)listener;
    }

    // The installed wrapper, the unavailable one by default; null restores it.
    static VkWrapper& Current();
    static void SetCurrent(VkWrapper* wrapper);
};

// Keeps what it was asked and answers when the test says so, each answer on a thread of its own
// (joined before the call returns, so a test stays ordered).
class FakeVkWrapper : public VkWrapper {
public:
    struct Share {
        std::string text, imageBase64, photoId, attachmentText, attachmentLink;
    };

    bool Available() const override { return true; }
    void initialize(std::string_view id) override;
    bool isInitialized() const override;
    bool isLoggedIn() const override;
    std::string getAccessToken() const override;
    std::string getUid() const override;
    void login(std::shared_ptr<VkLoginListener> listener, std::vector<std::string> scopes) override;
    void logout() override;
    void ShowShareDialog(const std::string& text, const std::string& imageBase64, const std::string& photoId,
                         const std::string& attachmentText, const std::string& attachmentLink,
                         std::shared_ptr<VkShareListener> listener) override;
    void executeRequestWithListener(VkApiRequest request, std::shared_ptr<VkRequestListener> listener) override;

    // Answers the pending login on another thread: a token (and the state logged in) or a denial.
    void GrantLogin(std::string token, std::string uid);
    void DenyLogin();
    // Answers the oldest pending request on another thread.
    void CompleteRequest();
    void FailRequest(std::int32_t errorCode);
    void FailAttempt(std::int32_t attempt, std::int32_t total);
    // Sets the state of a login kept from an earlier run.
    void SetLoggedIn(std::string token, std::string uid);

    std::string appId;
    std::vector<std::string> scopes;
    std::vector<VkApiRequest> requests;
    std::vector<Share> shares;
    int logins = 0;
    int logouts = 0;

private:
    mutable std::mutex m_lock;
    bool m_initialized = false;
    bool m_loggedIn = false;
    std::string m_token;
    std::string m_uid;
    std::shared_ptr<VkLoginListener> m_login;
    std::vector<std::shared_ptr<VkRequestListener>> m_pending;
};

}  // namespace sdk
