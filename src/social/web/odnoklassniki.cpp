/*
 * Connects the game with the Odnoklassniki page: requests go out as JSON text with the id of a
 * pooled callback, and the answer comes back through that callback. CallByCallbackAndParams does
 * the sending; Call wraps it in a routine that waits for the answer, and the membership and upload
 * sequences are built on Call. GetUserInfo sends without a wait and reports through its callback.
 * Launch parameters, profile and invitations arrive in handlers of their own, which set state for
 * the login or claim a reward.
 */
#include "src/social/web/odnoklassniki.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/social/answer_json.h"
#include "src/social/callback_pool.h"
#include "src/social/invite_reward.h"
#include "src/social/ok/ok_group_status.h"
#include "src/social/social_settings.h"
#include "src/social/web/page_wait.h"
#include "src/social/web/screenshot_upload.h"
#include "src/startup/web_tools.h"

using SocialAnswer::At;
using SocialAnswer::Text;

void OdnoklassnikiWebGLPlayerAPI::APIMethodCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("APIMethodCallback: {0}", text));
}

void OdnoklassnikiWebGLPlayerAPI::JSMethodCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("JSMethodCallback: {0}", text));
}

void OdnoklassnikiWebGLPlayerAPI::PublishCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("PublishCallback: {0}", text));
}

std::string OdnoklassnikiWebGLPlayerAPI::StringDictionaryToJSON(const Pairs& pairs) {
    std::string json = "{";
    for (const auto& [key, value] : pairs) {
        // A size above 1 means that a pair already follows the brace, so a comma is due. The pairs
        // method, users.getInfo and uids, "1,2" give {"method":"users.getInfo","uids":"1,2"}; no
        // pairs give {}. Escaping is left to dump.
        if (json.size() > 1) json += ',';
        json += Json(key).dump() + ':' + Json(value).dump();
    }
    return json + '}';
}

namespace SocialNetworks {

KR_COMPONENT(Odnoklassniki);

void Odnoklassniki::Awake() {
    // The pool is made ready before the login sequence starts, as page calls take their callbacks
    // from it.
    if (CallbackPool* pool = CallbackPool::instance()) pool->initialize();
    StartRoutine(LoginSequence(1.0f));
}

void Odnoklassniki::GetAppParametersCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetAppParametersCallback response: {0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetAppParametersCallback")) app_params = std::move(*parsed);
    // Set whatever the text held, so that a wait on the flag can end; text that fails to parse
    // leaves app_params as it was.
    app_parameters_loaded = true;
}

void Odnoklassniki::GetProfileInfoCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetProfileInfoCallback response: {0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetProfileInfoCallback")) {
        const Json* data = SocialAnswer::At(*parsed, "data");
        // The profile sits under "data", not at the top level. Anything but an object there leaves
        // profile_info unchanged, yet the profile still counts as loaded.
        if (data != nullptr && data->is_object()) profile_info = *data;
    }
    profile_loaded = true;
}

void Odnoklassniki::FriendInviteCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("FriendInviteCallback parameters: {0}", text));
    const std::optional<Json> parsed = ParseObject(text, "FriendInviteCallback");
    const std::string result = parsed ? SocialAnswer::Text(SocialAnswer::At(*parsed, "result")) : std::string();
    // Text that does not parse ends up here too, as an empty result; any other result but "cancel"
    // goes on to claim the reward.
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

std::string Odnoklassniki::UnquoteEmbeddedObjects(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A quote right before an opening brace or right after a closing one is dropped, so an
        // object sent as a string becomes a nested one: {"data":"{"upload_url":"u"}"} turns into
        // {"data":{"upload_url":"u"}}. The neighbours are read from the input, so a dropped quote
        // does not change the next test.
        const bool beforeBrace = i + 1 < text.size() && text[i + 1] == '{';
        const bool afterBrace = i > 0 && text[i - 1] == '}';
        if (text[i] == '"' && (beforeBrace || afterBrace)) continue;
        out += text[i];
    }
    return out;
}

void Odnoklassniki::CallByCallbackAndParams(const std::string& request, Action action) {
    CallbackPool* pool = CallbackPool::instance();
    if (pool == nullptr) return;
    const std::shared_ptr<Callback> callback = pool->getCallback(CallbackType::DISPOSABLE);
    // Stored before the page is called, so the answer finds it. An answer that is missing or not a
    // string reaches the action as empty text.
    callback->action = [action = std::move(action)](const Json* answer, Callback&) {
        // The page hands the API's answer over as JSON text.
        if (action) action(answer != nullptr && answer->is_string() ? answer->get<std::string>() : std::string());
    };
    WebTools::LogToConsole(fmt::format("{0}({1}, {2});", "CallByCallbackAndParams", request, callback->id()));
    WebTools::Call("CallByCallbackAndParams", Json{{"params", request}, {"callbackId", callback->id()}}.dump());
}

engine::Routine Odnoklassniki::Call(std::string request, Action action, float period) {
    // No time-out: a page that never answers leaves the step waiting.
    auto finished = std::make_shared<bool>(false);
    // The action has to be non-empty, as it is called unchecked. The flag is set after it, so
    // whoever waits on this routine finds its results already written. Routine and pooled callback
    // share the flag.
    CallByCallbackAndParams(request, [finished, action = std::move(action)](const std::string& answer) {
        action(answer);
        *finished = true;
    });
    engine::Routine wait = PageWait::Until([finished] { return *finished; }, period);
    co_yield wait;
}

void Odnoklassniki::GetUserInfo(const std::vector<std::string>& uids, const std::vector<std::string>& fields,
                                std::function<void(const Json& users, bool ok)> answered) {
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string text;
        // Joins with commas: "1" and "2" give "1,2".
        for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
        return text;
    };
    const std::string request = StringDictionaryToJSON({{"method", "users.getInfo"}, {"uids", joined(uids)}, {"fields", joined(fields)}});
    CallByCallbackAndParams(request, [answered = std::move(answered)](const std::string& answer) {
        WebTools::LogToConsole(fmt::format("{0} {1} action: {2}", "GetUserInfo", "CallByCallbackAndParams", answer));
        const std::optional<Json> parsed = ParseObject(answer, "GetUserInfo");
        // The callback runs only for an object whose status is "ok".
        if (!parsed) return;
        if (Text(At(*parsed, "status")) != "ok") {
            WebTools::LogToConsole("GetUserInfo error: " + Text(At(*parsed, "error")));
            return;
        }
        const Json* data = At(*parsed, "data");
        // An "ok" without an array of users is passed on as an empty array.
        const Json users = data != nullptr && data->is_array() ? *data : Json::array();
        for (const Json& user : users) WebTools::LogToConsole(user.dump());
        if (answered) answered(users, true);
    });
}

void Odnoklassniki::CheckGroupMembership(std::function<void(bool member)> answered) {
    StartRoutine(MembershipSequence(std::move(answered)));
}

engine::Routine Odnoklassniki::MembershipSequence(std::function<void(bool member)> answered) {
    const std::string request = StringDictionaryToJSON(
        {{"method", "group.getUserGroupsByIds"}, {"uids", Uid()}, {"group_id", Text(At(GameOptions::socialGroups, "ok"))}});
    engine::Routine step = Call(request, [answered = std::move(answered)](const std::string& answer) {
        const std::optional<Json> parsed = SocialAnswer::Parse(answer);
        // The path leads to the status in the first entry of "data". Text that does not parse
        // counts as not a member, so the callback still runs.
        const bool member = parsed && OkGroupStatus::IsMember(Text(At(*parsed, "data/0/status")));
        if (answered) answered(member);
    }, 0.0f);
    co_yield step;
}

void Odnoklassniki::UpdateSocialActivity() { StartRoutine(ActivitySequence()); }

engine::Routine Odnoklassniki::ActivitySequence() {
    // A join already on record ends the routine before any request is sent.
    if (std::ranges::find(ProfileInfo::socialActivity, SocialAction::joined) != ProfileInfo::socialActivity.end()) co_return;
    engine::Routine step = MembershipSequence([](bool member) {
        // Looked up when the answer comes, which may be many frames later, so the instance is
        // checked at that point.
        if (member && SocialSettings::Instance() != nullptr) SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
    });
    co_yield step;
}

void Odnoklassniki::UploadImage(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure) {
    StartRoutine(UploadSequence(std::move(picture), std::move(success), std::move(failure)));
}

// The parameters are taken by value, so the coroutine's frame owns them across the waits and the
// picture lives until the relay has answered.
engine::Routine Odnoklassniki::UploadSequence(std::shared_ptr<engine::Texture2D> picture, UploadResult success,
                                              UploadResult failure) {
    constexpr float kAddressPeriod = 0.1f;
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    struct Upload {
        std::string address;
        std::string token;
        bool answered = false;
    };
    // Shared by this routine and the two callbacks that fill it: first the address, then the
    // token.
    auto upload = std::make_shared<Upload>();
    engine::Routine step = Call(StringDictionaryToJSON({{"method", "photosV2.getUploadUrl"}, {"aid", "other"}}),
                                [upload](const std::string& answer) {
                                    const std::optional<Json> parsed = SocialAnswer::Parse(UnquoteEmbeddedObjects(answer));
                                    if (parsed) upload->address = Text(At(*parsed, "data/upload_url"));
                                }, kAddressPeriod);
    co_yield step;
    // Without an address the relay is skipped, the token stays empty and the failure callback is
    // due.
    if (!upload->address.empty()) {
        // A failed relay ends the wait too, without a token.
        ScreenshotUpload::Post("/upload/ok/wall", upload->address, picture.get(), [upload](const ScreenshotUpload::Answer& answer) {
            const Json* photos = answer.success ? At(answer.data, "photos") : nullptr;
            if (photos != nullptr && photos->is_object()) {
                // With several photos the token of the last one holds.
                for (const auto& [id, entry] : photos->items()) upload->token = Text(At(entry, "token"));
            }
            // Set after the token, which is read as soon as the loop below ends.
            upload->answered = true;
        });
        while (!upload->answered) co_yield engine::NextFrame{};
    }
    // With or without an address the routine passes here, so the indicator goes off before either
    // callback runs.
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    if (!upload->token.empty()) {
        if (success) success(upload->token);
    } else if (failure) {
        failure("Error uploading photo");
    }
}

}  // namespace SocialNetworks
