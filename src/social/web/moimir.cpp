/*
 * Connects the game with the Moi Mir page through calls and callbacks that carry JSON text. The
 * page's answers fill app_params and profile_info and set the loaded flags for the login started
 * in Awake. A post is a chain of steps: the game server takes the picture, a dialog copies it into
 * an album, its address there is looked up, and the stream post is opened with it. The API steps
 * take a callback from CallbackPool and send its id along, so the pool is initialized first.
 */
#include "src/social/web/moimir.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/screen.h"
#include "src/core/enum_names.h"
#include "src/data/game_titles.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/social/web/screenshot_upload.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/social/callback_pool.h"
#include "src/social/answer_json.h"
#include "src/social/invite_reward.h"
#include "src/startup/web_tools.h"

KR_COMPONENT(Moimir);

void Moimir::Awake() {
    if (CallbackPool* pool = CallbackPool::instance()) pool->initialize();
    // The method named in the JSON is the handler further down, so renaming one means changing the
    // other.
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
    // For example, vid "7", sig "x" and app_id "5" give the params "app_id=5vid=7" and the
    // signature "x": the map puts the keys in order, whatever order they came in.
    for (const auto& [key, value] : sorted) params += fmt::format("{0}={1}", key, value);
    return {{"mailru", Uid()}, {"signature", AppParam("sig")}, {"params", params}};
}

void Moimir::GetAppParametersCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetAppParametersCallback result\n{0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetAppParametersCallback")) app_params = std::move(*parsed);
    // Set even when the text did not parse, so that a wait on the flag can end; app_params then
    // keeps its former content.
    app_parameters_loaded = true;
}

void Moimir::GetProfileInfoCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("GetProfileInfoCallback result\n{0}", text));
    if (std::optional<Json> parsed = ParseObject(text, "GetProfileInfoCallback")) {
        profile_info = std::move(*parsed);
        // Only a missing key is filled in; a key that is there with an empty value stays.
        if (!profile_info.contains("first_name")) profile_info["first_name"] = ProfileInfo::PlayerName();
        if (!profile_info.contains("pic_50")) profile_info["pic_50"] = "";
    }
    profile_loaded = true;
}

void Moimir::FriendInvitationCallback(std::string_view text) {
    WebTools::LogToConsole(fmt::format("FriendInvitationCallback {0}", text));
    const std::optional<Json> parsed = ParseObject(text, "FriendInvitationCallback");
    // The "data" key alone counts as an accepted invitation; its value is not looked at.
    if (!parsed || !parsed->contains("data")) return;
    InviteReward::Claim(AnalyticsEnums::Action::GotViaMoimirInvitation, [](bool success) {
        if (success) WebTools::LogToConsole(fmt::format("Fuel inreased by {0}", GameSettings::fuelForInvite));
    });
}

void Moimir::callByCallbackAndParams(const std::string& method, Action action, Json parameters) {
    CallbackPool* pool = CallbackPool::instance();
    if (pool == nullptr) return;
    const std::shared_ptr<Callback> callback = pool->getCallback(CallbackType::DISPOSABLE);
    // The action is in place before the page is called, so the answer finds it. Without a pool
    // neither the call nor the action takes place.
    callback->action = std::move(action);
    WebTools::Call("callByCallbackAndParams",
                   Json{{"method", method}, {"params", std::move(parameters)}, {"callbackId", callback->id()}}.dump());
}

void Moimir::callMailruByObjectMailruListenerAndCallback(const std::string& method, Json parameters, const std::string& event,
                                                          Action action) {
    CallbackPool* pool = CallbackPool::instance();
    if (pool == nullptr) return;
    // Permanent because one dialog can send several events, and the action has to see them all.
    const std::shared_ptr<Callback> callback = pool->getCallback(CallbackType::PERMANENT);
    callback->action = std::move(action);
    WebTools::Call("callMailruByObjectMailruListenerAndCallback",
                   Json{{"method", method}, {"params", std::move(parameters)}, {"event", event}, {"callbackId", callback->id()}}.dump());
}

void Moimir::Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) {
    KrovalSplashScreen::SetActiveWaitingIndicator(true);
    const std::string post = fmt::format("{0} {1}/apps/{2}", text, kNetworkAddress, AppParam("app_id"));
    // The finished text travels by value through the upload. Both ends, PublishToStream and
    // PostFailed, take the waiting indicator off again.
    UploadImage(std::move(picture), [post](const std::string& address) { PublishToStream(post, address); }, &PostFailed);
}

void Moimir::UploadImage(std::shared_ptr<engine::Texture2D> picture, std::function<void(const std::string& address)> success,
                         std::function<void(const std::string& reason)> failure) {
    ScreenshotUpload::Post("/upload/screenshot", {}, picture.get(), [success, failure](const ScreenshotUpload::Answer& answer) {
        if (!answer.success) return failure("/upload/screenshot failed? result - " + answer.text);
        const std::string url = SocialAnswer::Text(SocialAnswer::At(answer.data, "url"));
        if (url.empty()) return failure("Empty img_url");
        // The pool keeps a permanent callback; a finished series ignores later events.
        auto released = std::make_shared<bool>(false);
        callMailruByObjectMailruListenerAndCallback(
            "mailru.common.photos.upload", Json{{"url", url}, {"aid", "_myphoto"}}, "mailru.common.events.upload",
            [success, failure, released](const Json* event, Callback&) {
                // With the statuses "opened", "uploadSuccess" and "closed", the first is passed
                // over, the second sets the flag and asks for the photo, and the third stops here,
                // so a late close does not report a failure.
                if (*released) return;
                const std::string status = event != nullptr ? SocialAnswer::Text(SocialAnswer::At(*event, "status")) : std::string();
                if (status == "closed") {
                    *released = true;
                    return failure("Confirmation dialog closed by user");
                }
                if (status != "uploadSuccess") return;
                *released = true;
                // The event is not null here, since a null one gave an empty status and returned
                // above. The pid keeps its JSON type; a missing one is sent as null.
                const Json photo = SocialAnswer::At(*event, "pid") != nullptr ? *SocialAnswer::At(*event, "pid") : Json();
                callByCallbackAndParams(
                    "mailru.common.photos.get",
                    [success, failure](const Json* photos, Callback&) {
                        WebTools::LogToConsole(photos != nullptr ? photos->dump() : "null");
                        // The path "0/src" means the src of the first photo in the answer.
                        const std::string source = photos != nullptr ? SocialAnswer::Text(SocialAnswer::At(*photos, "0/src")) : "";
                        if (source.empty()) return failure("img_url on mailru server is empty");
                        success(source);
                    },
                    Json::array({"_myphoto", photo}));
            });
    });
}

void Moimir::PublishToStream(const std::string& text, const std::string& address) {
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    // Goes from full screen to a 960 by 600 window before the dialog is asked for; a windowed game
    // keeps its size.
    if (engine::Screen::fullScreen()) engine::Screen::SetResolution(kWindowedWidth, kWindowedHeight, false);
    Json post{{"title", std::string(EnumNames::Name(GameTitles::CurInterface()))}, {"text", text}, {"img_url", address}};
    // The post reports nothing back; its series ends at the first event past "opened".
    callMailruByObjectMailruListenerAndCallback("mailru.common.stream.post", std::move(post), "mailru.common.events.streamPublish",
                                                [](const Json*, Callback&) {});
}

void Moimir::PostFailed(const std::string& reason) {
    // The same clean-up as in PublishToStream; the reason goes to the console only.
    KrovalSplashScreen::SetActiveWaitingIndicator(false);
    if (engine::Screen::fullScreen()) engine::Screen::SetResolution(kWindowedWidth, kWindowedHeight, false);
    WebTools::LogToConsole(reason);
}
