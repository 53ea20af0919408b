// A social service for tests: its state is set by the test, its events raised by the test through
// the helpers, and the calls the hub and the pages make are counted.
#pragma once

#include <string>
#include <vector>

#include "src/social/social_service.h"

namespace kr_test {

// Nothing here happens by itself: Login() and Logout() add to their counters and leave loggedIn
// alone, so a login stays unanswered until the test calls ReportLogin() or raises an event itself.
class FakeSocialService : public SocialService {
public:
    FakeSocialService(SocialPlatform platform, std::string uid) : m_platform(platform), m_uid(std::move(uid)) {}

    bool IsLoggedIn() const override { return loggedIn; }
    bool IsInitialized() const override { return initialized; }
    SocialPlatform Platform() const override { return m_platform; }
    std::string Uid() const override { return m_uid; }
    // Hands out the address of the public field, so the pointer sees later edits to player; while
    // loggedIn is false it is null even if the field has been filled in.
    const KR::Models::Player* Player() const override { return loggedIn ? &player : nullptr; }
    AuthParams GetAuthParams() const override { return authParams; }
    void Login() override { ++logins; }
    void Logout() override { ++logouts; }
    void UpdateSocialActivity() override { ++activityUpdates; }
    void InviteFriend() override { ++invites; }
    void JoinGroup(const std::string& id) override { joinRequests.push_back(id); }
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override { return groups; }

    // The flag is set before the event, so a handler that asks IsInitialized() gets the new state.
    // A state other than Success clears it.
    void ReportInitialized(SocialInitializationState state) {
        initialized = state == SocialInitializationState::Success;
        InitializationFinished.Invoke(this, state);
    }
    void ReportLogin() {
        loggedIn = true;
        LoginSucceed.Invoke(this);
    }
    // As with the login, the flag changes first; the event carries no service.
    void ReportLogout() {
        loggedIn = false;
        LogoutSucceed.Invoke();
    }

    bool loggedIn = false;
    bool initialized = false;
    KR::Models::Player player;
    AuthParams authParams;
    int logins = 0;
    int logouts = 0;
    int activityUpdates = 0;
    int invites = 0;
    std::vector<std::string> joinRequests;
    std::vector<std::shared_ptr<SocialNetworkGroup>> groups;

private:
    SocialPlatform m_platform;
    std::string m_uid;
};

}  // namespace kr_test
