// `PageService`: what the Moi Mir and OK page services share: the launch parameters and the
// player's profile the page hands over as JSON objects, the friends who play (one object each
// with its "uid"), the three loaded flags and the login sequence's wait for them. The page calls
// the `...Callback` entry points between frames. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/json.h"
#include "platform/engine/routine.h"
#include "src/social/i_social_service.h"

class PageService : public engine::Behaviour, public ISocialService {
public:
    bool IsLoggedIn() const override { return false; }
    bool IsInitialized() const override { return false; }
    const KR::Models::Player* Player() const override { return nullptr; }
    void InviteFriend() override {}
    void PostNewLevelToWall() override {}
    void PostAchievement(std::string_view, const std::string&) override {}
    void UpdateSocialActivity() override {}
    std::vector<std::string> GetFriendsAppUsersIds() const override;
    const std::vector<std::shared_ptr<SocialNetworkGroup>>& AllSocialGroups() const override;

    // The friends who play, as a JSON list of objects with "uid".
    void GetFriendsAppUsersCallback(std::string_view text);

protected:
    // The text as a JSON object, or none (logged once, naming `entry`).
    static std::optional<Json> ParseObject(std::string_view text, std::string_view entry);
    std::string AppParam(std::string_view key) const;
    std::string ProfileValue(std::string_view key) const;
    // Asks the page for the parameters and the profile, waits for both (checking every `period`
    // seconds, each frame at 0), then for the friends, and raises `LoginSucceed`.
    engine::Routine LoginSequence(float period);

    Json app_params = Json::object();
    Json profile_info = Json::object();
    Json friends = Json::array();
    bool app_parameters_loaded = false;
    bool profile_loaded = false;
    bool friends_loaded = false;

private:
    mutable std::vector<std::shared_ptr<SocialNetworkGroup>> m_noGroups;
};
