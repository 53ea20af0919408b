// `sdk::FacebookSdk`: the Facebook SDK as the client drives it: initialisation, login with read
// permissions, the current access token, graph queries, the request (invitation) dialog and link
// sharing, and the app link the game was started with. It calls back on the main thread. This
// build has no such SDK: the production form is unavailable and never initialises. A test
// installs `FakeFacebookSdk` through `SetCurrent`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/json.h"

namespace sdk {

struct FacebookAccessToken {
    std::string UserId;
    std::vector<std::string> Permissions;
};

// A result of the SDK: the error text (empty on success), the cancel flag, the answer as a
// dictionary (null when none), the id of a shared post and the address of an app link (empty
// when the game was not started from one).
struct FacebookResult {
    std::string Error;
    bool Cancelled = false;
    Json ResultDictionary;
    std::string PostId;
    std::string Url;
};

class FacebookSdk {
public:
    using Callback = std::function<void(const FacebookResult&)>;

    virtual ~FacebookSdk() = default;

    // False for the production form: there is no SDK to drive.
    virtual bool Available() const { return false; }
    virtual void Init(std::function<void()> onInitComplete) { (void)onInitComplete; }
    virtual bool IsInitialized() const { return false; }
    virtual bool IsLoggedIn() const { return false; }
    virtual std::string AppId() const { return {}; }
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const { return std::nullopt; }
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
        (void)permissions, (void)callback;
    }
    virtual void LogOut() {}
    // A graph query ("/me?fields=..."), GET.
    virtual void API(const std::string& query, Callback callback) { (void)query, (void)callback; }
    virtual void AppRequest(const std::string& message, Callback callback) { (void)message, (void)callback; }
    virtual void ShareLink(const std::string& url, Callback callback) { (void)url, (void)callback; }
    virtual void GetAppLink(Callback callback) { (void)callback; }

    // The installed SDK, the unavailable one by default; null restores it.
    static FacebookSdk& Current();
    static void SetCurrent(FacebookSdk* sdk);
};

// Answers at once from what the test set: graph queries by path (a query without an answer stays
// pending), logins with `loginGrants`, dialogs with `requestResult` and `shareResult`.
class FakeFacebookSdk : public FacebookSdk {
public:
    bool Available() const override { return true; }
    void Init(std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return token.has_value(); }
    std::string AppId() const override { return appId; }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) override;
    void LogOut() override;
    void API(const std::string& query, Callback callback) override;
    void AppRequest(const std::string& message, Callback callback) override;
    void ShareLink(const std::string& url, Callback callback) override;
    // Answers at once with `appLinkResult`.
    void GetAppLink(Callback callback) override;
    // Answers the queries of `query` that found no answer, now from `graph`.
    void AnswerPending(const std::string& query);

    bool initialized = false;
    std::string appId = "fb-app";
    std::optional<FacebookAccessToken> token;
    // The token a login gives; none makes the login fail.
    std::optional<FacebookAccessToken> loginGrants;
    std::map<std::string, FacebookResult, std::less<>> graph;
    FacebookResult requestResult;
    FacebookResult shareResult;
    FacebookResult appLinkResult;

    std::vector<std::vector<std::string>> logins;
    std::vector<std::string> queries;
    std::vector<std::string> requests;
    std::vector<std::string> shares;
    int logouts = 0;
    int appLinkQueries = 0;

private:
    std::multimap<std::string, Callback> m_pending;
};

}  // namespace sdk
