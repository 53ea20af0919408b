#include "src/social/web/moimir.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/social/callback_pool.h"
#include "src/social/answer_json.h"
#include "src/social/invite_reward.h"
#include "src/social/web_tools.h"

KR_COMPONENT(Moimir);

void Moimir::Awake() {
    if (CallbackPool* pool = CallbackPool::instance()) pool->initialize();
    WebTools::Call("InstallEventListener", R"({"event":"app.friendsInvitation","method":"FriendInvitationCallback"})");
    StartRoutine(LoginSequence(0.0f));
}

Moimir::AuthParams Moimir::GetAuthParams() const {
    // Every launch parameter but the signature, by key, "key=value" with nothing between.
    std::map<std::string, std::string> sorted;
    for (const auto& [key, value] : app_params.items()) {
        if (key != "sig") sorted[key] = SocialAnswer::Text(&value);
    }
    std::string params;
    for (const auto& [key, value] : sorted) params += fmt::format("{0}={1}", key, value);
    return {{"mailru", Uid()}, {"signature", AppParam("sig")}, {"params", params}};
}

void Moimir::GetAppParametersCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetAppParametersCallback result\n{0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetAppParametersCallback")) app_params = std::move(*parsed);
    app_parameters_loaded = true;
}

void Moimir::GetProfileInfoCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetProfileInfoCallback result\n{0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetProfileInfoCallback")) {
        profile_info = std::move(*parsed);
        if (!profile_info.contains("first_name")) profile_info["first_name"] = ProfileInfo::PlayerName();
        if (!profile_info.contains("pic_50")) profile_info["pic_50"] = "";
    }
    profile_loaded = true;
}

void Moimir::FriendInvitationCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("FriendInvitationCallback {0}", text));
    const std::optional<Json> parsed = ParseObject(text, "FriendInvitationCallback");
    if (!parsed || !parsed->contains("data")) return;
    InviteReward::Claim(AnalyticsEnums::Action::GotViaMoimirInvitation, [](bool success) {
        if (success) WebTools::LogToConsole(fmt::format("Fuel inreased by {0}", GameSettings::fuelForInvite));
    });
}
