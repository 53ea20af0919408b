/*
 * Hands the page's launch parameters, profile and friends to the services built on it. The
 * friends' answer is parsed and stored here. `LoginSequence` sends the requests and waits on the
 * loaded flags, which the page's callbacks must raise for the login to go on.
 */
#include "src/social/web/page_service.h"

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "src/social/answer_json.h"
#include "src/social/web/page_wait.h"
#include "src/startup/web_tools.h"

std::optional<Json> PageService::ParseObject(std::string_view text, std::string_view entry) {
    std::optional<Json> parsed = SocialAnswer::Parse(text);
    if (!parsed || !parsed->is_object()) {
        engine::Debug::LogError(fmt::format("{0}: the page's answer is no JSON object", entry));
        return std::nullopt;
    }
    return parsed;
}

std::string PageService::AppParam(std::string_view key) const { return SocialAnswer::Text(SocialAnswer::At(app_params, key)); }

std::string PageService::ProfileValue(std::string_view key) const {
    return SocialAnswer::Text(SocialAnswer::At(profile_info, key));
}

std::vector<std::string> PageService::GetFriendsAppUsersIds() const {
    std::vector<std::string> ids;
    for (const Json& entry : friends) ids.push_back(SocialAnswer::Text(SocialAnswer::At(entry, "uid")));
    return ids;
}

// Gives an empty list; it is a member because the caller gets a reference.
const std::vector<std::shared_ptr<SocialNetworkGroup>>& PageService::AllSocialGroups() const {
    m_noGroups.clear();
    return m_noGroups;
}

// Entries that are no objects are dropped, since `GetFriendsAppUsersIds` looks up "uid" in each
// one.
void PageService::GetFriendsAppUsersCallback(std::string_view text) {
    std::optional<Json> parsed = SocialAnswer::Parse(text);
    if (parsed && parsed->is_array()) {
        Json objects = Json::array();
        for (Json& entry : *parsed) {
            if (entry.is_object()) objects.push_back(std::move(entry));
        }
        friends = std::move(objects);
    } else {
        engine::Debug::LogError("GetFriendsAppUsersCallback: the page's answer is no JSON list");
    }
    // Raised for a bad answer too: the login waits on this flag without a time-out. The earlier
    // friends then stay.
    friends_loaded = true;
}

engine::Routine PageService::LoginSequence(float period) {
    WebTools::Call("GetAppParameters", "{}");
    WebTools::Call("GetProfileInfo", "{}");
    engine::Routine wait = PageWait::Until([this] { return app_parameters_loaded && profile_loaded; }, period);
    co_yield wait;
    // Lowered before the request, so the loop below waits for this answer and not for an earlier
    // one.
    friends_loaded = false;
    WebTools::Call("GetFriendsAppUsers", "{}");
    while (!friends_loaded) co_yield engine::NextFrame{};
    LoginSucceed.Invoke(this);
}
