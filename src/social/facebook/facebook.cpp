/*
 * Takes the player from SDK start to a finished Facebook login, and builds page, friends, sharing
 * and invitation features on it. Start leads to OnInitComplete, which for a logged-in user either
 * asks for missing permissions or goes straight to LoginCallback, where the other login routes end
 * too. LoginCallback reads the name, fills m_player and raises LoginSucceed, while CheckAppPage
 * rebuilds m_groups. The answers are handled in SDK callbacks, so both fields are filled only when
 * the graph has replied.
 */
#include "src/social/facebook/facebook.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/help_tools.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/social/answer_json.h"
#include "src/social/invite_reward.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

namespace SocialNetworks {

KR_COMPONENT(Facebook);
namespace {

// CheckAppPage is overloaded, so the declared pointer type picks the event version. Subscribe and
// Unsubscribe share this constant and thus name the same handler.
constexpr void (Facebook::*kCheckAppPageOnEvent)(EventId, EventInfo*) = &Facebook::CheckAppPage;

// Wider than requiredPermissions: a login from the button also asks for friends and likes.
const std::vector<std::string> kButtonPermissions{"public_profile", "email", "user_friends", "user_likes"};

std::string ProductName() { return std::string(EnumNames::Name(GameTitles::CurInterface())); }

}  // namespace

const std::map<Game, std::string>& Facebook::fb_namespaces() {
    static const std::map<Game, std::string> namespaces{{Game::Ugrastan, "ugrastan"}};
    return namespaces;
}

std::string Facebook::PageId() { return SocialAnswer::Text(SocialAnswer::At(GameOptions::socialGroups, "fb")); }

void Facebook::Start() {
    m_groups.clear();
    sdk::FacebookSdk& fb = sdk::FacebookSdk::Current();
    if (!fb.Available()) {
        InitializationFinished.Invoke(this, SocialInitializationState::Error);
        return;
    }
    // An SDK that is already initialised is not initialised again; the handler is called directly,
    // so listeners still get their InitializationFinished.
    if (fb.IsInitialized()) {
        OnInitComplete();
    } else {
        fb.Init([this] { OnInitComplete(); });
    }
}

void Facebook::OnDestroy() {
    // The flag is set only by LoginCallback outside the hangar, so a component that never
    // subscribed has nothing to remove.
    if (m_listeningServerData) Dispatcher::Unsubscribe(EventId::ServerDataReceived, {this, kCheckAppPageOnEvent});
}

void Facebook::OnInitComplete() {
    // Raised before the login check, because initialisation counts as successful even when nobody
    // is logged in.
    InitializationFinished.Invoke(this, SocialInitializationState::Success);
    sdk::FacebookSdk& fb = sdk::FacebookSdk::Current();
    if (!fb.IsLoggedIn()) return;
    const std::optional<sdk::FacebookAccessToken> token = fb.CurrentAccessToken();
    // Every required permission must be in the token. A token with only "public_profile" lacks
    // "email", so the login is asked for again; a missing token counts as not granted.
    const bool granted = token && std::ranges::all_of(requiredPermissions, [&](const std::string& needed) {
                             return std::ranges::find(token->Permissions, needed) != token->Permissions.end();
                         });
    if (granted) {
        LoginCallback();
    } else {
        Login();
    }
}

void Facebook::Login() {
    // The result is not read here: LoginCallback asks the SDK itself whether the user is logged
    // in, which covers a cancelled or failed dialog as well.
    sdk::FacebookSdk::Current().LogInWithReadPermissions(requiredPermissions, [this](const sdk::FacebookResult&) { LoginCallback(); });
}

void Facebook::OnFacebookButtonClicked() {
    if (IsLoggedIn()) return;
    sdk::FacebookSdk::Current().LogInWithReadPermissions(kButtonPermissions, [this](const sdk::FacebookResult&) { LoginCallback(); });
}

void Facebook::Logout() {
    sdk::FacebookSdk::Current().LogOut();
    LogoutSucceed.Invoke();
}

std::string Facebook::Uid() const {
    const std::optional<sdk::FacebookAccessToken> token = sdk::FacebookSdk::Current().CurrentAccessToken();
    return token ? token->UserId : std::string();
}

std::string Facebook::AvatarUrl() const {
    const std::string uid = Uid();
    // Without a user id the address would have a gap in its path, so the result is empty instead.
    if (uid.empty()) return {};
    return fmt::format("{0}/{1}/picture?type=square", kGraphEndpoint, uid);
}

Facebook::AuthParams Facebook::GetAuthParams() const {
    return {{"facebook", Uid()}, {"fbApp", sdk::FacebookSdk::Current().AppId()}};
}

void Facebook::LoginCallback() {
    if (!IsLoggedIn()) {
        LoginFail.Invoke();
        engine::Debug::LogWarning("Not logged in Facebook!!!");
        return;
    }
    sdk::FacebookSdk::Current().API("/me?fields=first_name,last_name", [this](const sdk::FacebookResult& answer) {
        if (!answer.Error.empty()) {
            // Without the name the linking page would wait for ever: the login has failed.
            engine::Debug::LogWarning("Facebook: reading the user's name failed: " + answer.Error);
            LoginFail.Invoke();
            return;
        }
        m_player = KR::Models::Player(SocialPlatform::Facebook, Uid(),
                                      SocialAnswer::Text(SocialAnswer::At(answer.ResultDictionary, "first_name")),
                                      SocialAnswer::Text(SocialAnswer::At(answer.ResultDictionary, "last_name")), AvatarUrl());
        // In the hangar LoginSucceed waits for the page check, so its listeners find m_groups
        // filled. Elsewhere it is raised at once, and the page is checked whenever server data
        // arrives.
        if (GameTitles::IsHangarScene()) {
            CheckAppPage([this](bool) { LoginSucceed.Invoke(this); });
            return;
        }
        // A later login would otherwise subscribe a second time and double each page check.
        if (!m_listeningServerData) {
            Dispatcher::Subscribe(EventId::ServerDataReceived, {this, kCheckAppPageOnEvent}, 3);
            m_listeningServerData = true;
        }
        LoginSucceed.Invoke(this);
    });
}

void Facebook::CheckAppPage(EventId, EventInfo*) { CheckAppPage(std::function<void(bool)>{}); }

void Facebook::CheckAppPage(std::function<void(bool)> completed) {
    // Read once and captured, so the group is built for the page that was asked about even if the
    // options change before the answer.
    const std::string pageId = PageId();
    sdk::FacebookSdk::Current().API("/me/likes/" + pageId, [this, pageId, completed](const sdk::FacebookResult& answer) {
        const Json* data = SocialAnswer::At(answer.ResultDictionary, "data");
        // A liked page comes back as a non-empty "data" array; an empty array or a missing key
        // means not liked.
        const bool liked = data != nullptr && data->is_array() && !data->empty();
        SocialNetworkGroupInfo info(SocialPlatform::Facebook, pageId, ProductName() + " App Page", kWebAddress + pageId);
        // The whole list is replaced, so repeated checks leave a single group instead of adding
        // one each time.
        m_groups = {std::make_shared<SocialNetworkGroup>(std::move(info), this, liked)};
        if (completed) completed(liked);
    });
}

void Facebook::UpdateSocialActivity() {
    GroupJoined.Invoke(PageId());
    // GroupJoined is raised on each call, but the hub gets the report only while the profile does
    // not list the action yet.
    if (std::ranges::find(ProfileInfo::socialActivity, SocialAction::joined) != ProfileInfo::socialActivity.end()) return;
    if (SocialSettings* hub = SocialSettings::Instance()) hub->ReportSocialActivity(SocialAction::joined);
}

void Facebook::JoinGroup(const std::string& id) {
    isAppPageOpened = true;
    HelpTools::OpenURL(kWebAddress + id);
}

void Facebook::OnApplicationFocus(bool focus) {
    // The loss of focus after JoinGroup opened the page is what counts as joining. The flag is
    // cleared first, so one opened page triggers one update, and other focus changes do nothing.
    if (focus || !isAppPageOpened) return;
    isAppPageOpened = false;
    UpdateSocialActivity();
}

std::vector<std::string> Facebook::GetFriendsAppUsersIds() const { return *GetFriendsAppUsersIdsShared(); }

std::shared_ptr<const std::vector<std::string>> Facebook::GetFriendsAppUsersIdsShared() const {
    // The callback holds its own reference, so the list outlives a caller that drops it before the
    // answer. On an error it stays empty.
    auto ids = std::make_shared<std::vector<std::string>>();
    sdk::FacebookSdk::Current().API("/me/friends", [ids](const sdk::FacebookResult& answer) {
        if (!answer.Error.empty()) {
            engine::Debug::LogError("Facebook: getting friends failed: " + answer.Error);
            return;
        }
        const Json* data = SocialAnswer::At(answer.ResultDictionary, "data");
        if (data == nullptr || !data->is_array()) return;
        for (const Json& entry : *data) ids->push_back(SocialAnswer::Text(SocialAnswer::At(entry, "id")));
    });
    return ids;
}

void Facebook::Post(const std::string&, std::shared_ptr<engine::Texture2D>) {
    if (!IsInitialized()) return;
    // This call only starts the login; nothing is shared afterwards, and the caller has to post
    // again.
    if (!IsLoggedIn()) {
        OnFacebookButtonClicked();
        return;
    }
    // The map is keyed by plain titles, so flags must go before the lookup. A title without an
    // entry shares the bare app address.
    const auto found = fb_namespaces().find(GameTitles::ClearGameFlags(GameTitles::CurrentGame()));
    const std::string space = found != fb_namespaces().end() ? found->second : std::string();
    sdk::FacebookSdk::Current().ShareLink(kAppAddress + space, [](const sdk::FacebookResult& result) {
        if (result.Cancelled || !result.Error.empty()) {
            engine::Debug::Log("ShareLink Error: " + result.Error);
        } else {
            engine::Debug::Log(result.PostId.empty() ? std::string("ShareLink success!") : result.PostId);
        }
    });
}

void Facebook::InviteFriend() {
    if (!IsInitialized()) return;
    if (!IsLoggedIn()) {
        OnFacebookButtonClicked();
        return;
    }
    sdk::FacebookSdk::Current().AppRequest(Localizer::GetText("textVkInvitation"),
                                           [this](const sdk::FacebookResult& result) { FriendsInviteCallback(result); });
}

void Facebook::FriendsInviteCallback(const sdk::FacebookResult& result) {
    if (!result.Error.empty()) {
        engine::Debug::LogWarning("Error while friends invite: " + result.Error);
        return;
    }
    const Json* to = SocialAnswer::At(result.ResultDictionary, "to");
    if (to == nullptr || !result.ResultDictionary.is_object()) {
        engine::Debug::Log("Key 'to' not found in answer");
        return;
    }
    std::size_t invited = 0;
    // Counts the non-empty parts of a comma-separated text. For "12,,34" the commas are found at 2
    // and 3 and the end at 6: the parts starting at 0 and 4 count, the empty one at 3 does not,
    // giving 2.
    if (to->is_string()) {
        const std::string text = to->get<std::string>();
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            if (comma > start) ++invited;
            start = comma + 1;
        }
    } else if (to->is_array()) {
        invited = to->size();
    }
    if (invited == 0) {
        engine::Debug::Log("No one friend invited, cancel");
        return;
    }
    // The count only decides whether anything is claimed: one invited friend and five lead to the
    // same single claim.
    InviteSuccess();
}

void Facebook::InviteSuccess() {
    InviteReward::Claim(AnalyticsEnums::Action::GotViaFacebookInvitation, [](bool) {
        engine::Debug::Log(fmt::format("Fuel inreased by {0} for friends invite", GameSettings::fuelForInvite));
    });
}

}  // namespace SocialNetworks
