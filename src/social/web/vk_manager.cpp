/*
 * Runs the VK login and API calls through the hosting page. `Init` reads the identity from the
 * page address, asks for the user and then the friends, and only then announces the login.
 * Requests go through `VKApiCall`, which registers a callback and sends its id to the page; `Call`
 * wraps that as a routine that ends once the answer has been handled. Answers are stored in
 * members or passed to the caller's function. The picture upload chains two such calls around a
 * relay by the game server.
 */
#include "src/social/web/vk_manager.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait_instructions.h"
#include "platform/ui/font.h"
#include "src/data/game_options.h"
#include "src/data/game_titles.h"
#include "src/gui/pages/gui_pager.h"
#include "src/social/answer_json.h"
#include "src/social/callback_pool.h"
#include "src/social/invite_reward.h"
#include "src/social/web/page_wait.h"
#include "src/social/web/screenshot_upload.h"
#include "src/startup/web_tools.h"

KR_COMPONENT(VKManager);

using SocialAnswer::At;
using ui::Utf8PrefixLength;
using SocialAnswer::Text;

// The cut leaves at most 20 characters: a name of 20 stays whole, one of 21 keeps its first 17 and
// gets three dots. The result is made on the first call, so later changes to the name fields do
// not show.
const std::string& VKData::FormatName() const {
    if (_formatNameCache.empty()) {
        std::string name = FirstName + " " + LastName;
        // Characters, not bytes: a Cyrillic name is cut where it reads, never inside a letter.
        if (Utf8PrefixLength(name, 20) < name.size()) name = name.substr(0, Utf8PrefixLength(name, 17)) + "...";
        _formatNameCache = std::move(name);
    }
    return _formatNameCache;
}

void VKManager::Awake() {
    // The first instance to wake stays the shared one; `OnDestroy` clears the pointer only if it
    // is that instance.
    if (s_instance == nullptr) s_instance = this;
    callbackPool = CallbackPool::instance();
    if (callbackPool != nullptr) callbackPool->initialize();
    engine::SceneManager::activeSceneChanged.Add({this, &VKManager::OnActiveSceneChanged});
    StartRoutine(Init());
}

void VKManager::OnDestroy() {
    // Takes back the handler added in `Awake`, so a scene change does not call into a destroyed
    // object.
    engine::SceneManager::activeSceneChanged.Remove({this, &VKManager::OnActiveSceneChanged});
    if (s_instance == this) s_instance = nullptr;
}

void VKManager::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    if (GameTitles::IsHangarScene()) StartRoutine(GetFriendsList());
}

std::string VKManager::UrlVar(const std::string& key) const {
    const auto found = url_vars.find(key);
    return found != url_vars.end() ? found->second : std::string();
}

// For an address ending in "?viewer_id=5&api_id=7?x=1" the query is "viewer_id=5&api_id=7", which
// gives two entries. An address without "?" sets only the protocol and leaves `url_vars` as it
// was.
void VKManager::GetUrlVars(const std::string& address) {
    m_protocol = address.starts_with("https") ? "https" : "http";
    const std::size_t question = address.find('?');
    if (question == std::string::npos) return;
    const std::size_t next = address.find('?', question + 1);
    const std::string query = address.substr(question + 1, next == std::string::npos ? std::string::npos : next - question - 1);
    // The last piece has no "&" after it, so `amp` becomes the query's size and the next `start`
    // is one past it, which ends the loop. An empty query gives one empty piece, which is skipped.
    for (std::size_t start = 0; start <= query.size();) {
        const std::size_t amp = std::min(query.find('&', start), query.size());
        const std::string piece = query.substr(start, amp - start);
        const std::size_t equals = piece.find('=');
        // A piece without "=" names nothing; a value keeps its text up to a second "=".
        if (equals != std::string::npos) {
            const std::string value = piece.substr(equals + 1);
            // "a=b=c" stores "b" under "a". When a key comes twice, the later value replaces the
            // earlier one.
            url_vars[piece.substr(0, equals)] = value.substr(0, value.find('='));
        }
        start = amp + 1;
    }
}

std::string VKManager::AvatarUrl() const {
    // `MyData` is empty until the answer to "users.get" has been handled in `Init`.
    if (!MyData) return {};
    const std::string& photo = MyData->Photo;
    return photo.starts_with("http://") ? "https://" + photo.substr(7) : photo;
}

const std::vector<std::shared_ptr<SocialNetworkGroup>>& VKManager::AllSocialGroups() const {
    m_noGroups.clear();
    return m_noGroups;
}

// Without a callback pool nothing is sent and `answered` does not run. The callback gets its
// action before the page is called, and its id travels with the request so that the answer can be
// matched to it.
void VKManager::VKApiCall(const std::string& method, const Parameters& parameters, Answer answered) {
    if (callbackPool == nullptr) return;
    const std::shared_ptr<Callback> callback = callbackPool->getCallback(CallbackType::DISPOSABLE);
    callback->action = [method, answered = std::move(answered)](const Json* answer, Callback&) {
        // The page hands the API's answer over as JSON text.
        std::optional<Json> parsed = answer != nullptr && answer->is_string() ? SocialAnswer::Parse(answer->get<std::string>())
                                                                                : std::nullopt;
        if (!parsed || !parsed->is_object()) {
            engine::Debug::LogError(fmt::format("VKManager: the answer to {0} is no JSON object", method));
            // An empty object stands in for an unusable answer so that `answered` still runs;
            // otherwise a routine waiting in `Call` would not end.
            parsed = Json::object();
        }
        answered(*parsed);
    };
    Json params = Json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    WebTools::Call("VKApiCall", Json{{"method", method}, {"params", params}, {"callbackId", callback->id()}}.dump());
}

engine::Routine VKManager::Call(std::string method, Parameters parameters, Answer answered, float period) {
    // No time-out: a page that never answers leaves the step waiting.
    auto finished = std::make_shared<bool>(false);
    // The flag is shared between the page's callback and the wait, so it outlives whichever ends
    // first. It is raised after `answered` has run, so the results are already stored when the
    // waiting routine goes on.
    VKApiCall(method, parameters, [finished, answered = std::move(answered)](const Json& answer) {
        answered(answer);
        *finished = true;
    });
    engine::Routine wait = PageWait::Until([finished] { return *finished; }, period);
    co_yield wait;
}

// The steps depend on each other: the address gives the user id for the first request, and the
// player is built from the answer to it. `LoginSucceed` comes after `m_player` is set, so a
// listener can already read `Player()`.
engine::Routine VKManager::Init() {
    GetUrlVars(WebTools::GetUrlVars());
    // `MyData` is assigned whatever shape the answer has, so it can be dereferenced below once
    // this step is over. The "0" in the paths picks the first user of the list.
    engine::Routine step = Call("users.get", {{"user_ids", UserId()}, {"fields", "first_name, photo, last_name"}}, [](const Json& answer) {
        MyData = VKData{Text(At(answer, "response/0/uid")), Text(At(answer, "response/0/first_name")),
                        Text(At(answer, "response/0/last_name")), Text(At(answer, "response/0/photo"))};
    });
    co_yield step;
    step = GetFriendsList();
    co_yield step;
    m_player = KR::Models::Player(SocialPlatform::Vkontakte, UserId(), MyData->FirstName, MyData->LastName, AvatarUrl());
    LoginSucceed.Invoke(this);
    // Nothing waits for this answer; missing permissions are only written to the console and do
    // not hold up the login.
    VKApiCall("account.getAppPermissions", {}, [](const Json& answer) {
        const Json* granted = At(answer, "response");
        const std::int64_t bits = granted != nullptr && granted->is_number_integer() ? granted->get<std::int64_t>() : 0;
        // All needed bits must be set: 8194 (friends and wall) lacks photos, so masking gives 8194
        // and not 8198, and the line is logged. An answer without an integer counts as 0.
        if ((bits & kNeededPermissions) != kNeededPermissions) WebTools::LogToConsole("Init: needed permissions denied.");
    });
}

engine::Routine VKManager::GetFriendsList() {
    engine::Routine step = Call("friends.getAppUsers", {}, [this](const Json& answer) {
        std::vector<std::string> ids;
        if (const Json* list = At(answer, "response"); list != nullptr && list->is_array()) {
            // Ids may come as text or as numbers; a number is written out as its digits.
            for (const Json& id : *list) ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        }
        // The player's own id ends the list, so it holds at least one entry even when the answer
        // has no friends. The finished list replaces the old one in a single step.
        ids.push_back(UserId());
        friends_app_users = std::move(ids);
    });
    co_yield step;
}

// The page goes back only after a successful claim; after a failed one the current page stays
// open.
void VKManager::FriendInviteCallback() {
    InviteReward::Claim(AnalyticsEnums::Action::GotViaVKWebGLInvitation, [](bool success) {
        if (success) GUIPager::Back();
    });
}

// Counts the answer's entries alone, without the player whom `GetFriendsList` adds. An answer
// without a list counts as 0.
void VKManager::GetFriendsAppUsersCount(std::function<void(int count)> answered) {
    StartRoutine(Call("friends.getAppUsers", {}, [answered = std::move(answered)](const Json& answer) {
        const Json* list = At(answer, "response");
        if (answered) answered(list != nullptr && list->is_array() ? static_cast<int>(list->size()) : 0);
    }));
}

void VKManager::CheckGroupMembership(std::function<void(bool member)> answered) {
    const std::string group = Text(At(GameOptions::socialGroups, "vk"));
    StartRoutine(Call("groups.isMember", {{"user_id", UserId()}, {"group_id", group}}, [answered = std::move(answered)](const Json& answer) {
        // VK answers the flag as 1 or 0.
        if (answered) answered(SocialAnswer::Flag(At(answer, "response")));
    }));
}

void VKManager::UploadImage(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure) {
    StartRoutine(UploadSequence(std::move(picture), std::move(success), std::move(failure)));
}

void VKManager::Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) {
    StartRoutine(PostToWall(text, std::move(picture)));
}

engine::Routine VKManager::PostToWall(std::string, std::shared_ptr<engine::Texture2D>) { co_return; }

engine::Routine VKManager::UploadSequence(std::shared_ptr<engine::Texture2D> picture, UploadResult success, UploadResult failure) {
    constexpr float kPhotoPeriod = 0.1f;
    // These members carry results from one step to the next, and the steps below branch on whether
    // they are empty. Values left from an earlier upload would make a failed step look finished.
    uploadUrl.clear();
    uploadResponse.clear();
    photoJson.clear();
    engine::Routine step = Call("photos.getWallUploadServer", {{"access_token", AccessToken()}},
                                [this](const Json& answer) { uploadUrl = Text(At(answer, "response/upload_url")); }, kPhotoPeriod);
    co_yield step;
    if (!uploadUrl.empty()) {
        WebTools::LogToConsole("Upload, uploadUrl: " + uploadUrl);
        // A failed relay ends the wait too, with no response.
        struct Relay {
            bool done = false;
            std::string response;
        };
        // Held by the answer's handler as well as this routine, so the handler has a valid place
        // to write whenever it runs.
        auto relay = std::make_shared<Relay>();
        ScreenshotUpload::Post("/upload/vk/wall", uploadUrl, picture.get(), [relay](const ScreenshotUpload::Answer& answer) {
            if (answer.success) {
                WebTools::LogToConsole("Upload, response: " + answer.text);
                relay->response = answer.text;
            }
            // Raised for success and failure alike, after the response is stored, because the loop
            // below has no other way to end.
            relay->done = true;
        });
        while (!relay->done) co_yield engine::WaitSeconds{kPhotoPeriod};
        uploadResponse = relay->response;
    }
    // Without a "photo" in the relay's answer the save is skipped. `photoJson` then stays empty,
    // which leads to `failure` below.
    const std::optional<Json> response = SocialAnswer::Parse(uploadResponse);
    if (response && !Text(At(*response, "photo")).empty()) {
        step = Call("photos.saveWallPhoto",
                    {{"server", Text(At(*response, "server"))}, {"photo", Text(At(*response, "photo"))},
                     {"hash", Text(At(*response, "hash"))}, {"access_token", AccessToken()}},
                    [this](const Json& answer) { photoJson = answer.empty() ? std::string() : answer.dump(); }, kPhotoPeriod);
        co_yield step;
    }
    // The end of every path: an upload without an address, a failed relay and an unusable save all
    // arrive here with `photoJson` empty.
    if (photoJson.empty()) {
        if (failure) failure("Error uploading photo");
    } else if (success) {
        success(photoJson);
    }
}
