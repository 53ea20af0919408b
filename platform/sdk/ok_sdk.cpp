/*
 * Hands out one replaceable SDK object and implements its test double. Initialisation,
 * authorisation, renewals and the user query answer inside the call from preset fields, while API
 * calls without a preset answer are parked until AnswerPending releases them. Both dialogs share
 * one stored close callback, which CloseDialog consumes.
 */
#include "platform/sdk/ok_sdk.h"

namespace sdk {
namespace {

OkSdk g_unavailableOkSdk;
// Starts at the fallback and is never set to null, so Current dereferences it unchecked. An
// installed object is not owned and must stay alive while installed.
OkSdk* g_currentOkSdk = &g_unavailableOkSdk;

}  // namespace

OkSdk& OkSdk::Current() { return *g_currentOkSdk; }

void OkSdk::SetCurrent(OkSdk* sdk) { g_currentOkSdk = sdk != nullptr ? sdk : &g_unavailableOkSdk; }

void FakeOkSdk::Init(Done callback) {
    initialized = initSucceeds;
    if (callback) callback(initSucceeds);
}

void FakeOkSdk::Auth(Done callback) {
    loggedIn = authSucceeds;
    if (callback) callback(authSucceeds);
}

void FakeOkSdk::Logout() { loggedIn = false; }

void FakeOkSdk::RefreshAccessToken(Done callback) {
    ++refreshes;
    if (refreshSucceeds) expiresAt = Clock::time_point::max();
    if (callback) callback(refreshSucceeds);
}

void FakeOkSdk::RefreshOAuth(Done callback) { RefreshAccessToken(std::move(callback)); }

void FakeOkSdk::GetCurrentUser(std::function<void(std::optional<OkUserInfo>)> callback) {
    if (callback) callback(user);
}

void FakeOkSdk::API(const std::string& method, const Parameters& parameters, Answer callback) {
    calls.push_back({method, parameters});
    const auto answer = answers.find(method);
    if (answer != answers.end()) {
        if (callback) callback(answer->second);
        return;
    }
    if (callback) m_pending.emplace_back(method, std::move(callback));
}

void FakeOkSdk::AnswerPending(const std::string& method, const std::string& answer) {
    // Due callbacks are moved out first and run after the erase, so one that calls API again can
    // append to m_pending; that new entry waits for the next AnswerPending.
    std::vector<Answer> due;
    std::erase_if(m_pending, [&](std::pair<std::string, Answer>& pending) {
        if (pending.first != method) return false;
        due.push_back(std::move(pending.second));
        return true;
    });
    for (const Answer& callback : due) callback(answer);
}

void FakeOkSdk::OpenInviteDialog(Answer, std::function<void()> closed, const std::string& message,
                                 const std::vector<std::string>&) {
    invites.push_back(message);
    m_closeDialog = std::move(closed);
}

void FakeOkSdk::OpenPublishDialog(Answer, std::function<void()> closed, const std::vector<OkMedia>& media) {
    publishes.push_back(media);
    m_closeDialog = std::move(closed);
}

void FakeOkSdk::CloseDialog() {
    // The member is emptied before the callback runs, so the callback may open another dialog, and
    // a second CloseDialog does nothing.
    if (auto closed = std::exchange(m_closeDialog, nullptr)) closed();
}

}  // namespace sdk
