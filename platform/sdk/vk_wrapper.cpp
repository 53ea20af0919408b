/*
 * Selects the current wrapper and implements a fake whose answers are triggered by the test. login
 * and executeRequestWithListener store listeners under m_lock; the Grant, Deny, Complete and Fail
 * methods fetch them under that lock, release it, then call them on a temporary thread. One login
 * can be pending at a time, while requests queue in order.
 */
#include "platform/sdk/vk_wrapper.h"

#include <thread>

namespace sdk {
namespace {

VkWrapper g_unavailableVkWrapper;
VkWrapper* g_currentVkWrapper = &g_unavailableVkWrapper;

template <class F>
void OnOwnThread(F&& work) {
    // The join blocks the caller until the listener returns, so a listener must not wait for the
    // calling thread. It also makes capturing locals by reference valid in the callers' lambdas.
    std::thread(std::forward<F>(work)).join();
}

}  // namespace

VkWrapper& VkWrapper::Current() { return *g_currentVkWrapper; }

void VkWrapper::SetCurrent(VkWrapper* wrapper) { g_currentVkWrapper = wrapper != nullptr ? wrapper : &g_unavailableVkWrapper; }

void FakeVkWrapper::initialize(std::string_view id) {
    std::lock_guard lock(m_lock);
    appId = std::string(id);
    m_initialized = true;
}

bool FakeVkWrapper::isInitialized() const {
    std::lock_guard lock(m_lock);
    return m_initialized;
}

bool FakeVkWrapper::isLoggedIn() const {
    std::lock_guard lock(m_lock);
    return m_loggedIn;
}

std::string FakeVkWrapper::getAccessToken() const {
    std::lock_guard lock(m_lock);
    return m_token;
}

std::string FakeVkWrapper::getUid() const {
    std::lock_guard lock(m_lock);
    return m_uid;
}

void FakeVkWrapper::login(std::shared_ptr<VkLoginListener> listener, std::vector<std::string> asked) {
    std::lock_guard lock(m_lock);
    ++logins;
    scopes = std::move(asked);
    // A second login before an answer replaces the first listener, which then gets no answer.
    m_login = std::move(listener);
}

void FakeVkWrapper::logout() {
    std::lock_guard lock(m_lock);
    ++logouts;
    m_loggedIn = false;
    m_token.clear();
}

void FakeVkWrapper::ShowShareDialog(const std::string& text, const std::string& imageBase64, const std::string& photoId,
                                    const std::string& attachmentText, const std::string& attachmentLink,
                                    std::shared_ptr<VkShareListener>) {
    std::lock_guard lock(m_lock);
    shares.push_back({text, imageBase64, photoId, attachmentText, attachmentLink});
}

void FakeVkWrapper::executeRequestWithListener(VkApiRequest request, std::shared_ptr<VkRequestListener> listener) {
    std::lock_guard lock(m_lock);
    // requests keeps the full history while m_pending holds only unanswered listeners: after two
    // requests and one CompleteRequest they hold two and one.
    requests.push_back(std::move(request));
    m_pending.push_back(std::move(listener));
}

void FakeVkWrapper::SetLoggedIn(std::string token, std::string uid) {
    std::lock_guard lock(m_lock);
    m_loggedIn = true;
    m_token = std::move(token);
    m_uid = std::move(uid);
}

void FakeVkWrapper::GrantLogin(std::string token, std::string uid) {
    std::shared_ptr<VkLoginListener> listener;
    {
        // The lock must end before the listener runs: a listener calling getAccessToken takes the
        // same mutex on another thread, and holding it here through the join would deadlock.
        std::lock_guard lock(m_lock);
        listener = std::exchange(m_login, nullptr);
    }
    // State is set before the callback, so the listener already sees the login and its token. This
    // happens even when no login is pending.
    SetLoggedIn(token, std::move(uid));
    if (listener) OnOwnThread([&] { listener->onReceiveNewToken(token); });
}

void FakeVkWrapper::DenyLogin() {
    std::shared_ptr<VkLoginListener> listener;
    {
        std::lock_guard lock(m_lock);
        listener = std::exchange(m_login, nullptr);
    }
    if (listener) OnOwnThread([&] { listener->onAccessDenied("denied"); });
}

void FakeVkWrapper::CompleteRequest() {
    std::shared_ptr<VkRequestListener> listener;
    {
        std::lock_guard lock(m_lock);
        // With nothing pending the call has no effect.
        if (m_pending.empty()) return;
        listener = m_pending.front();
        m_pending.erase(m_pending.begin());
    }
    OnOwnThread([&] { listener->onComplete("{\"response\":1}"); });
}

void FakeVkWrapper::FailRequest(std::int32_t errorCode) {
    std::shared_ptr<VkRequestListener> listener;
    {
        std::lock_guard lock(m_lock);
        if (m_pending.empty()) return;
        listener = m_pending.front();
        m_pending.erase(m_pending.begin());
    }
    OnOwnThread([&] { listener->onError(errorCode); });
}

void FakeVkWrapper::FailAttempt(std::int32_t attempt, std::int32_t total) {
    std::shared_ptr<VkRequestListener> listener;
    {
        std::lock_guard lock(m_lock);
        if (m_pending.empty()) return;
        // The listener stays queued, unlike in FailRequest, because a failed attempt does not end
        // the request: FailAttempt(1, 3), FailAttempt(2, 3) and then CompleteRequest all reach the
        // same listener.
        listener = m_pending.front();
    }
    OnOwnThread([&] { listener->attemptFailed("apps.sendRequest", attempt, total); });
}

}  // namespace sdk
