/*
 * Selects the SDK in use and scripts the fake one. Each fake call records itself, then answers its
 * callback before returning. Only a graph query without an answer waits, until `AnswerPending`
 * finds one in `graph`.
 */
#include "platform/sdk/facebook_sdk.h"

#include <vector>

namespace sdk {
namespace {

FacebookSdk g_unavailableFacebookSdk;
FacebookSdk* g_currentFacebookSdk = &g_unavailableFacebookSdk;

}  // namespace

FacebookSdk& FacebookSdk::Current() { return *g_currentFacebookSdk; }

void FacebookSdk::SetCurrent(FacebookSdk* sdk) { g_currentFacebookSdk = sdk != nullptr ? sdk : &g_unavailableFacebookSdk; }

void FakeFacebookSdk::Init(std::function<void()> onInitComplete) {
    // Set first, so the callback already sees `IsInitialized` as true.
    initialized = true;
    if (onInitComplete) onInitComplete();
}

void FakeFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
    logins.push_back(permissions);
    // Without a grant this also clears an earlier token; the callback gets an empty error either
    // way, so login state shows the outcome.
    token = loginGrants;
    if (callback) callback(FacebookResult{});
}

void FakeFacebookSdk::LogOut() {
    ++logouts;
    token.reset();
}

void FakeFacebookSdk::API(const std::string& query, Callback callback) {
    queries.push_back(query);
    const auto answer = graph.find(query);
    if (answer == graph.end()) {
        // Repeated queries each keep their own entry: two waiting calls for "/me" later get two
        // callbacks.
        m_pending.emplace(query, std::move(callback));
    } else if (callback) {
        callback(answer->second);
    }
}

void FakeFacebookSdk::AnswerPending(const std::string& query) {
    const auto answer = graph.find(query);
    if (answer == graph.end()) return;
    auto [first, last] = m_pending.equal_range(query);
    std::vector<Callback> waiting;
    // Callbacks are moved out and their entries erased before any runs, so one that calls `API` or
    // `AnswerPending` again can't disturb this loop or be answered twice.
    for (auto it = first; it != last; ++it) waiting.push_back(std::move(it->second));
    m_pending.erase(first, last);
    for (const Callback& callback : waiting) {
        if (callback) callback(answer->second);
    }
}

void FakeFacebookSdk::AppRequest(const std::string& message, Callback callback) {
    requests.push_back(message);
    if (callback) callback(requestResult);
}

void FakeFacebookSdk::ShareLink(const std::string& url, Callback callback) {
    shares.push_back(url);
    if (callback) callback(shareResult);
}

void FakeFacebookSdk::GetAppLink(Callback callback) {
    ++appLinkQueries;
    if (callback) callback(appLinkResult);
}

}  // namespace sdk
