/*
 * Runs the VK session on top of `VKSdk`: a login in the layer starts `Init`, which loads the data
 * in four steps, one after another, and raises `LoginSucceed` only when the user's own record has
 * arrived. Each step sends `VkApi` requests as routines, and their callbacks parse the answer text
 * into the state that the getters read. The user's record has to come first, because the list of
 * playing friends takes it as its last entry. Group calls outside `Init` run as routines of their
 * own and report through events or the hub.
 */
#include "src/social/vk/vk_mobile.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/enum_names.h"
#include "src/data/game_options.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/social/answer_json.h"
#include "src/social/friend_invite_list_controller.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/social/vk/vk_request.h"
#include "src/social/vk/vk_sdk.h"
#include "src/social/vk/vk_settings.h"
#include "src/startup/localizer.h"

KR_COMPONENT(VkMobile);

using SocialAnswer::At;
using SocialAnswer::Text;
using Vkontakte::VkApi;
using Vkontakte::VkUser;

namespace {

// The answer's "response" list, or none (logged once) when the answer is no JSON or has no list.
std::optional<Json> ResponseList(const std::string& answer, std::string_view step) {
    std::optional<Json> parsed = SocialAnswer::Parse(answer);
    if (!parsed) {
        engine::Debug::LogError(fmt::format("[VKMobile] {0}: the answer is no JSON", step));
        return std::nullopt;
    }
    const Json* response = At(*parsed, "response");
    if (response == nullptr) return std::nullopt;
    if (!response->is_array()) {
        engine::Debug::LogError(fmt::format("[VKMobile] {0}: the response is no list", step));
        return std::nullopt;
    }
    // The list is copied out, because `response` points into `parsed`, which ends with this
    // function.
    return *response;
}

VkUser UserOf(const Json& entry) {
    return VkUser{Text(At(entry, "id")), Text(At(entry, "first_name")), Text(At(entry, "last_name")),
                  Text(At(entry, "photo_50"))};
}

void LogDropped(std::size_t count, std::size_t kept, std::string_view list) {
    // The comparison also keeps the unsigned subtraction from wrapping: 520 entries with 500 kept
    // report 20, while 300 entries report nothing.
    if (count > kept) engine::Debug::LogWarning(fmt::format("[VKMobile] {0}: {1} entries beyond {2} dropped", list, count - kept, kept));
}

}  // namespace

// Asks the layer, not the loaded data, so it can be true while `Init` is still running and
// `Player()` is still null.
bool VkMobile::IsLoggedIn() const { return Vkontakte::VKSdk::isLoggedIn(); }

bool VkMobile::IsInitialized() const { return Vkontakte::VKSdk::isInitialized(); }

void VkMobile::Start() {
    if (!Vkontakte::VKSdk::isAvailable()) {
        // No handler has been added yet and `m_listening` stays false, so `OnDestroy` has nothing
        // to remove.
        InitializationFinished.Invoke(this, SocialInitializationState::Error);
        return;
    }
    // The handlers are added before `initialize`, so an event raised during that call is not
    // missed.
    Vkontakte::VKSdk::InitializationFinished().Add({this, &VkMobile::OnLayerInitialized});
    Vkontakte::VKSdk::LoginSucceed().Add({this, &VkMobile::OnLayerLoginSucceed});
    Vkontakte::VKSdk::LoginFail().Add({this, &VkMobile::OnLayerLoginFail});
    m_listening = true;
    Vkontakte::VKSdk::initialize(VkSettings::MobileAppId());
    // A session that already exists needs no `Login` call; its data is loaded straight away.
    if (Vkontakte::VKSdk::isLoggedIn()) StartRoutine(Init());
}

void VkMobile::OnDestroy() {
    if (!m_listening) return;
    Vkontakte::VKSdk::InitializationFinished().Remove({this, &VkMobile::OnLayerInitialized});
    Vkontakte::VKSdk::LoginSucceed().Remove({this, &VkMobile::OnLayerLoginSucceed});
    Vkontakte::VKSdk::LoginFail().Remove({this, &VkMobile::OnLayerLoginFail});
}

void VkMobile::OnLayerInitialized() { InitializationFinished.Invoke(this, SocialInitializationState::Success); }

void VkMobile::OnLayerLoginSucceed() { StartRoutine(Init()); }

void VkMobile::OnLayerLoginFail() { LoginFail.Invoke(); }

void VkMobile::Login() { Vkontakte::VKSdk::login(); }

void VkMobile::Logout() {
    Vkontakte::VKSdk::logout();
    // Raised as soon as the layer's call returns; this class does not listen to the layer's own
    // logout event.
    LogoutSucceed.Invoke();
}

engine::Routine VkMobile::Init() {
    // Lives in this routine's frame, which outlasts the nested step, so `LoadMyInfo` and its
    // callback may write to it by reference.
    bool loaded = false;
    // Each step is named before it is waited for: temporaries inside a co_yield are not safe here.
    engine::Routine step = LoadMyInfo(loaded);
    co_yield step;
    step = GetFriendsAppUsers();
    co_yield step;
    step = GetFriendForInviteList();
    co_yield step;
    step = GetGroupsInfo();
    co_yield step;
    // `me` can still hold the record of an earlier login, so `loaded` is what shows that this run
    // fetched one. The results of the other three steps are not checked: a missing friend or group
    // list does not stop the login.
    if (!loaded || !me) {
        // Without the user's record there is nobody to log in as.
        engine::Debug::LogError("[VKMobile]  is null");
        LoginFail.Invoke();
        co_return;
    }
    // Set before the event, so that a handler asking for `Player()` already finds the new user.
    m_player = KR::Models::Player(SocialPlatform::Vkontakte, me->Id, me->FirstName, me->LastName, me->AvatarUrl);
    LoginSucceed.Invoke(this);
}

engine::Routine VkMobile::LoadMyInfo(bool& loaded) {
    const Vkontakte::VkRequest request = VkApi::users().get({{"fields", "photo_50,city,verified"}});
    engine::Routine call = request.Start([this, &loaded](const std::string& answer) {
        const std::optional<Json> response = ResponseList(answer, "users.get");
        // An empty list has no element 0 to read. Returning here leaves `loaded` false, and `Init`
        // then reports `LoginFail`.
        if (!response || response->empty()) return;
        me = UserOf((*response)[0]);
        loaded = true;
    });
    co_yield call;
}

// Needs two requests: the first gives only ids, the second turns them into user records. The first
// callback may capture locals by reference because this routine waits for the call before it goes
// on.
engine::Routine VkMobile::GetFriendsAppUsers() {
    std::vector<std::string> ids;
    bool answered = false;
    const Vkontakte::VkRequest appUsers = VkApi::friends().getAppUsers({});
    engine::Routine call = appUsers.Start([&](const std::string& answer) {
        const std::optional<Json> response = ResponseList(answer, "friends.getAppUsers");
        if (!response) return;
        answered = true;
        LogDropped(response->size(), kMaxFriendsAppUsers, "friends.getAppUsers");
        for (const Json& id : *response) {
            if (ids.size() == kMaxFriendsAppUsers) break;
            // Ids may come as text or as numbers. `dump` writes the number 42 as 42, but would put
            // quotes around a string, so strings are taken out directly.
            ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        }
    });
    co_yield call;
    // Without a usable answer the earlier list stays; an answered but empty list clears it.
    if (!answered) co_return;
    // Each run rebuilds the list, so a second login does not repeat its entries.
    if (ids.empty()) {
        friends_app_users.clear();
        co_return;
    }
    std::string joined;
    // The comma goes before every id but the first: 7 and 9 become "7,9".
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    const Vkontakte::VkRequest users = VkApi::users().get({{"user_ids", joined}, {"fields", "photo_50, last_name, first_name"}});
    engine::Routine usersCall = users.Start([this](const std::string& answer) {
            const std::optional<Json> response = ResponseList(answer, "users.get");
            if (!response) return;
            std::vector<VkUser> users;
            for (const Json& entry : *response) {
                if (users.size() == kMaxFriendsAppUsers) break;
                users.push_back(UserOf(entry));
            }
            // Added after the cap is applied, so the list can hold 5001 entries: 5000 friends and
            // the user.
            if (me) users.push_back(*me);
            // Replaced only once a valid answer has been read, so a failed second request keeps
            // the earlier list.
            friends_app_users = std::move(users);
        });
    co_yield usersCall;
}

engine::Routine VkMobile::GetFriendForInviteList() {
    // The list is static and the callback appends to it, so clearing it first prevents duplicates
    // on a second login. A failed request leaves it empty.
    friends_to_invite.clear();
    const Vkontakte::VkRequest request =
        VkApi::apps().getFriendsList({{"fields", "photo_50"}, {"extended", "1"}, {"count", "500"}, {"type", "invite"}});
    engine::Routine call = request.Start([](const std::string& answer) {
            const std::optional<Json> parsed = SocialAnswer::Parse(answer);
            const Json* items = parsed ? At(*parsed, "response/items") : nullptr;
            if (!parsed || (items != nullptr && !items->is_array())) {
                engine::Debug::LogError("[VKMobile] apps.getFriendsList: the answer holds no list of items");
                return;
            }
            // An answer that parses but has no "response/items" adds nobody and is not reported as
            // an error here.
            if (items == nullptr) return;
            LogDropped(items->size(), kMaxFriendsToInvite, "apps.getFriendsList");
            for (const Json& entry : *items) {
                if (friends_to_invite.size() == kMaxFriendsToInvite) break;
                friends_to_invite.push_back(UserOf(entry));
            }
        });
    co_yield call;
}

engine::Routine VkMobile::GetGroupsInfo() {
    // Shared with the callback, which fills it while the call runs; `m_groups` keeps its old
    // content until then.
    auto groups = std::make_shared<std::vector<std::shared_ptr<SocialNetworkGroup>>>();
    const Vkontakte::VkRequest request =
        VkApi::groups().getById({{"group_ids", VkSettings::GameGroupId() + "," + VkSettings::VkGamingGroupId()}});
    engine::Routine call = request.Start([this, groups](const std::string& answer) {
            const std::optional<Json> response = ResponseList(answer, "groups.getById");
            if (!response) return;
            for (const Json& entry : *response) {
                SocialNetworkGroupInfo info(SocialPlatform::Vkontakte, Text(At(entry, "gid")), Text(At(entry, "name")),
                                            kWebAddress + Text(At(entry, "screen_name")));
                groups->push_back(
                    std::make_shared<SocialNetworkGroup>(std::move(info), this, SocialAnswer::Flag(At(entry, "is_member"))));
            }
        });
    co_yield call;
    // Swaps in the whole list after the request has ended. If no answer could be read, `m_groups`
    // becomes empty.
    m_groups = std::move(*groups);
}

std::vector<std::string> VkMobile::GetFriendsAppUsersIds() const {
    std::vector<std::string> ids;
    ids.reserve(friends_app_users.size());
    for (const VkUser& user : friends_app_users) ids.push_back(user.Id);
    return ids;
}

void VkMobile::InviteFriend() {
    // The list is filled before the page opens, so the page can show current entries. Without a
    // controller the page is still opened.
    if (FriendInviteListController* list = FriendInviteListController::Instance()) list->Fill(FriendsToInvite());
    GUIPager::SetActivePage("VkFriendInvitation");
}

std::string VkMobile::AttachmentText() {
    return std::string(EnumNames::Name(GameTitles::ClearGameFlags(GameTitles::CurrentGame())));
}

std::string VkMobile::AttachmentLink() { return std::string(kWebAddress) + "app" + VkSettings::MobileAppId(); }

void VkMobile::ShowShareDialog(const std::string& text, const std::string& photoId) {
    Vkontakte::VKSdk::ShowShareDialog(text, photoId, AttachmentText(), AttachmentLink());
}

void VkMobile::ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& image) {
    Vkontakte::VKSdk::ShowShareDialog(text, image, AttachmentText(), AttachmentLink());
}

void VkMobile::Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) { ShowShareDialog(text, picture); }

void VkMobile::PostNewLevelToWall() {
    const std::int32_t level = ProfileInfo::Level();
    const std::string text = Localizer::GetText("textNewLevel", std::vector<std::string>{std::to_string(level)});
    const Json& photos = GameOptions::vkImagesLevels;
    // The photos start at level 2: level 2 takes entry 0, and level 1 gives -1 and posts nothing.
    // With ten photos, level 11 takes the last one and level 12 returns. The 64-bit type keeps the
    // subtraction from overflowing.
    const std::int64_t index = static_cast<std::int64_t>(level) - 2;
    if (!photos.is_array() || index < 0 || index >= static_cast<std::int64_t>(photos.size())) return;
    const Json& entry = photos[static_cast<std::size_t>(index)];
    if (entry.is_string()) ShowShareDialog(text, entry.get<std::string>());
}

void VkMobile::PostAchievement(std::string_view webAchievement, const std::string& text) {
    const Json* photo = At(GameOptions::vkImagesAchievements, std::string(webAchievement));
    // Only a plain value, such as a string or a number, can serve as a photo id; a list, an object
    // or null is refused.
    if (photo == nullptr || photo->is_structured() || photo->is_null()) {
        engine::Debug::LogError(fmt::format("[VKMobile] no photo for achievement {0}", webAchievement));
        return;
    }
    ShowShareDialog(text, Text(photo));
}

void VkMobile::UpdateSocialActivity() {
    // Once the profile lists the action, no request is sent and nothing is reported again.
    if (std::ranges::find(ProfileInfo::socialActivity, SocialAction::joined) != ProfileInfo::socialActivity.end()) return;
    StartRoutine(VkApi::groups().getById({{"group_ids", VkSettings::GameGroupId()}}).Start([](const std::string& answer) {
        engine::Debug::LogError("UpdateSocialActivity" + answer);
        const std::optional<Json> parsed = SocialAnswer::Parse(answer);
        // One group was asked for, so entry 0 is the title's group. The hub is looked up when the
        // answer arrives, since it may have gone during the wait.
        if (parsed && SocialAnswer::Flag(At(*parsed, "response/0/is_member")) && SocialSettings::Instance() != nullptr) {
            SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
        }
    }));
}

void VkMobile::JoinGroup(const std::string& id) {
    // `id` is captured by copy, because the caller's string may be gone when the answer arrives.
    // An unreadable answer counts as a refusal.
    StartRoutine(VkApi::groups().join({{"group_id", id}}).Start([this, id](const std::string& answer) {
        const std::optional<Json> parsed = SocialAnswer::Parse(answer);
        if (parsed && SocialAnswer::Flag(At(*parsed, "response"))) {
            GroupJoined.Invoke(id);
        } else {
            GroupJoinErrorOccured.Invoke();
        }
    }));
}
