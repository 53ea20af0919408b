#include "src/social/web/odnoklassniki.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "src/data/game_settings.h"
#include "src/social/answer_json.h"
#include "src/social/callback_pool.h"
#include "src/social/invite_reward.h"
#include "src/social/web_tools.h"

namespace SocialNetworks {

KR_COMPONENT(Odnoklassniki);

void Odnoklassniki::Awake() {
    if (CallbackPool* pool = CallbackPool::instance()) pool->initialize();
    StartRoutine(LoginSequence(1.0f));
}

void Odnoklassniki::GetAppParametersCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetAppParametersCallback response: {0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetAppParametersCallback")) app_params = std::move(*parsed);
    app_parameters_loaded = true;
}

void Odnoklassniki::GetProfileInfoCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetProfileInfoCallback response: {0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetProfileInfoCallback")) {
        const Json* data = SocialAnswer::At(*parsed, "data");
        if (data != nullptr && data->is_object()) profile_info = *data;
    }
    profile_loaded = true;
}

void Odnoklassniki::FriendInviteCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("FriendInviteCallback parameters: {0}", text));
    const std::optional<Json> parsed = ParseObject(text, "FriendInviteCallback");
    const std::string result = parsed ? SocialAnswer::Text(SocialAnswer::At(*parsed, "result")) : std::string();
    if (result.empty() || result == "cancel") {
        WebTools::LogToConsole("Error while friends invite");
        return;
    }
    InviteReward::Claim(AnalyticsEnums::Action::GotViaOdnoklassnikiInvitation, [](bool success) {
        if (success) WebTools::LogToConsole(fmt::format("Fuel inreased by {0}", GameSettings::fuelForInvite));
    });
}

void Odnoklassniki::APIMethodCallback(std::string_view text) { WebTools::LogToConsole(fmt::format("OKAPIExample APICALLBACK: {0}", text)); }

void Odnoklassniki::JSMethodCallback(std::string_view text) { WebTools::LogToConsole(fmt::format("JSMethodCallback parameters: {0}", text)); }

void Odnoklassniki::PublishCallback(std::string_view text) { WebTools::LogToConsole(fmt::format("PublishCallback: {0}", text)); }

}  // namespace SocialNetworks
