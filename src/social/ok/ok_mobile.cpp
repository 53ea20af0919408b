/*
 * Runs the OK service as a chain of SDK callbacks and frame-based routines. Start and Login both
 * lead to Init, which renews the token if needed, reads the user and the permissions, loads
 * friends and group, and then announces the login. The routines turn callbacks into waits by
 * yielding frames until a shared flag is set, so every path of an answer has to set it. After the
 * login Update keeps the token fresh, and invitations and posts go through OpenDialog.
 */
#include "src/social/ok/ok_mobile.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/texture_2d.h"
#include "platform/ui/ui_manager.h"
#include "src/core/base64.h"
#include "src/core/enum_names.h"
#include "src/core/help_tools.h"
#include "src/data/game_options.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/social/ok/ok_group_status.h"
#include "src/social/answer_json.h"
#include "src/social/ok/odnoklassniki_settings.h"
#include "src/social/social_network_group.h"
#include "src/social/social_settings.h"
#include "src/startup/localizer.h"

using SocialAnswer::At;
using SocialAnswer::Text;

namespace SocialNetworks {

KR_COMPONENT(OkMobile);
namespace {

constexpr const char* kValuableAccess = "VALUABLE_ACCESS";
constexpr const char* kPhotoContent = "PHOTO_CONTENT";

sdk::OkMedia Media(sdk::OkMedia::Kind kind, std::string text = {}) {
    sdk::OkMedia media;
    media.kind = kind;
    media.text = std::move(text);
    return media;
}


}  // namespace

void OkMobile::Start() {
    sdk::OkSdk::Current().Init([this](bool succeeded) {
        if (!succeeded) {
            InitializationFinished.Invoke(this, SocialInitializationState::Error);
        } else if (sdk::OkSdk::Current().IsLoggedIn()) {
            // With a session kept by the SDK, Init reports the success itself once the user's data
            // is there; without one there is nothing to load, so success is reported at once.
            StartRoutine(Init());
        } else {
            InitializationFinished.Invoke(this, SocialInitializationState::Success);
        }
    });
}

void OkMobile::Update() {
    // The member isLoggedIn is set at the end of Init, unlike the SDK's own login state, so Update
    // does not start renewals while the first Init is still loading.
    if (IsInitialized() && isLoggedIn) RefreshToken();
}

void OkMobile::RefreshToken() {
    sdk::OkSdk& ok = sdk::OkSdk::Current();
    // An early return leaves isTokenRefreshing as it was: false when no renewal is needed, so Init
    // goes straight on, or true when one is under way, so Init waits for it.
    if (isTokenRefreshing || !ok.IsInitialized() || ok.AccessTokenExpiresAt() >= sdk::OkSdk::Clock::now()) return;
    // A failed renewal is tried again later, not every frame.
    if (engine::Time::time() < m_nextRenewal) return;
    // Set before the SDK is called, so that a callback that answers at once can clear it and is
    // not overwritten.
    isTokenRefreshing = true;
    // Kept in a variable so that the callback logs the way that was really started, even if the
    // refresh token has expired meanwhile.
    const bool refreshable = ok.IsRefreshTokenValid();
    auto done = [this, refreshable](bool succeeded) {
        engine::Debug::Log(fmt::format("{0} success:{1}", refreshable ? "RefreshAccessToken" : "RefreshOAuth",
                                       succeeded ? "True" : "False"));
        isTokenRefreshing = false;
        if (succeeded) {
            m_renewalDelay = kFirstRenewalDelay;
            m_nextRenewal = 0.0f;
        } else {
            // The current delay is used first and doubled afterwards: repeated failures wait 1, 2,
            // 4, 8, 16, 32 and then 60 seconds each time, as 64 is cut to the limit. One success
            // goes back to 1.
            m_nextRenewal = engine::Time::time() + m_renewalDelay;
            m_renewalDelay = std::min(m_renewalDelay * 2.0f, kLastRenewalDelay);
        }
    };
    if (refreshable) {
        ok.RefreshAccessToken(done);
    } else {
        ok.RefreshOAuth(done);
    }
}

void OkMobile::Login() {
    sdk::OkSdk::Current().Auth([this](bool succeeded) {
        if (succeeded) {
            StartRoutine(Init());
        } else {
            LoginFail.Invoke();
        }
    });
}

void OkMobile::Logout() {
    sdk::OkSdk::Current().Logout();
    // Cleared before the event, so Update no longer renews the token.
    isLoggedIn = false;
    LogoutSucceed.Invoke();
}

engine::Routine OkMobile::Init() {
    // A failed renewal ends the wait below just like a successful one; Init then goes on to ask
    // for the user.
    RefreshToken();
    while (isTokenRefreshing) co_yield engine::NextFrame{};
    const auto answered = std::make_shared<bool>(false);
    sdk::OkSdk::Current().GetCurrentUser([self = engine::Ref<OkMobile>(this), answered](std::optional<sdk::OkUserInfo> user) {
        *answered = true;
        if (OkMobile* service = self.Get()) service->me = std::move(user);
    });
    while (!*answered) co_yield engine::NextFrame{};
    if (!me) {
        engine::Debug::LogError("[OkMobile] the SDK knows no current user");
        LoginFail.Invoke();
        co_return;
    }
    // Each step is named before it is waited for: temporaries inside a co_yield are not safe here.
    const auto valuableAccess = std::make_shared<bool>(false);
    engine::Routine step = CheckPermission(kValuableAccess, valuableAccess);
    co_yield step;
    // This permission decides whether friends and group are loaded, and later whether InviteFriend
    // and sharing a picture do anything.
    hasValuableAccessPermission = *valuableAccess;
    step = CheckPermission(kPhotoContent, std::make_shared<bool>(false));
    co_yield step;
    if (hasValuableAccessPermission) {
        step = GetFriends();
        co_yield step;
        step = GetGroupsInfo();
        co_yield step;
    }
    m_player = KR::Models::Player(SocialPlatform::Odnoklassniki, me->uid, me->firstName, me->lastName, me->pic1);
    // Friends, group and player are filled in by now, so listeners of both events can read them.
    // Both events are sent after Login and also for a session restored by Start.
    InitializationFinished.Invoke(this, SocialInitializationState::Success);
    isLoggedIn = true;
    LoginSucceed.Invoke(this);
}

// Only a plain JSON true grants the permission. The string "true", an error object or an answer
// that cannot be parsed all count as refused.
engine::Routine OkMobile::CheckPermission(std::string permission, std::shared_ptr<bool> granted) {
    const auto answered = std::make_shared<bool>(false);
    sdk::OkSdk::Current().API("users.hasAppPermission", {{"ext_perm", permission}}, [granted, answered](const std::string& answer) {
        const std::optional<Json> parsed = SocialAnswer::Parse(answer);
        *granted = parsed && parsed->is_boolean() && parsed->get<bool>();
        *answered = true;
    });
    while (!*answered) co_yield engine::NextFrame{};
}

engine::Routine OkMobile::GetFriends() {
    const auto answered = std::make_shared<bool>(false);
    const engine::Ref<OkMobile> self(this);
    // The content of this first answer is ignored; it only triggers the second request, and only
    // the second answer ends the wait. A malformed list is logged and leaves friendsAppUsers
    // unchanged.
    sdk::OkSdk::Current().API("friends.get", {}, [self, answered](const std::string&) {
        sdk::OkSdk::Current().API("friends.getAppUsers", {}, [self, answered](const std::string& answer) {
            *answered = true;
            OkMobile* service = self.Get();
            if (service == nullptr) return;
            const std::optional<Json> parsed = SocialAnswer::Parse(answer);
            const Json* uids = parsed ? At(*parsed, "uids") : nullptr;
            if (uids == nullptr || !uids->is_array()) {
                engine::Debug::LogError("[OkMobile] friends.getAppUsers: the answer holds no list of uids");
                return;
            }
            // Surplus entries are cut, not refused: of 5003 uids the first 5000 are kept and the
            // warning reports 3.
            if (uids->size() > kMaxFriendsAppUsers) {
                engine::Debug::LogWarning(fmt::format("[OkMobile] friends.getAppUsers: {0} beyond {1} dropped",
                                                      uids->size() - kMaxFriendsAppUsers, kMaxFriendsAppUsers));
            }
            std::vector<std::string> ids;
            for (const Json& uid : *uids) {
                if (ids.size() == kMaxFriendsAppUsers) break;
                // A uid may come as a string or a number. The number 123 becomes "123" through
                // dump, while dump on a string would add quotes to it.
                ids.push_back(uid.is_string() ? uid.get<std::string>() : uid.dump());
            }
            service->friendsAppUsers = std::move(ids);
        });
    });
    while (!*answered) co_yield engine::NextFrame{};
}

// Only the first entry of the answer counts, so a list whose first status is "ADMIN" means a
// member, while an answer that cannot be parsed means none.
bool OkMobile::IsMemberStatus(const std::string& answer) {
    const std::optional<Json> parsed = SocialAnswer::Parse(answer);
    return parsed && OkGroupStatus::IsMember(Text(At(*parsed, "0/status")));
}

// Two requests are nested: the first brings the group's name and address, which the second
// callback carries along until the membership is known. Both are needed to build the one
// SocialNetworkGroup.
engine::Routine OkMobile::GetGroupsInfo() {
    const auto answered = std::make_shared<bool>(false);
    const std::string groupId = OdnoklassnikiSettings::GameGroupId();
    const engine::Ref<OkMobile> self(this);
    sdk::OkSdk::Current().API(
        "group.getInfo", {{"uids", groupId}, {"fields", "uid,name,shortname"}}, [self, answered, groupId](const std::string& info) {
            OkMobile* service = self.Get();
            if (service == nullptr) {
                *answered = true;
                return;
            }
            const std::optional<Json> parsed = SocialAnswer::Parse(info);
            const Json empty = Json::object();
            // An unreadable answer is replaced by an empty object, so the membership request is
            // still sent and the wait can still end.
            const Json& first = parsed ? *parsed : empty;
            SocialNetworkGroupInfo group(SocialPlatform::Odnoklassniki, Text(At(first, "0/uid")), Text(At(first, "0/name")),
                                         kGroupAddress + Text(At(first, "0/shortname")));
            sdk::OkSdk::Current().API("group.getUserGroupsByIds", {{"uids", service->Uid()}, {"group_id", groupId}},
                                      [self, answered, group](const std::string& membership) {
                                          *answered = true;
                                          OkMobile* owner = self.Get();
                                          if (owner == nullptr) return;
                                          // The whole list is replaced, so repeated logins do not
                                          // pile up copies of the group.
                                          owner->allSocialGroups = {std::make_shared<SocialNetworkGroup>(group, owner, IsMemberStatus(membership))};
                                      });
        });
    while (!*answered) co_yield engine::NextFrame{};
}

void OkMobile::OpenDialog(const std::function<void(sdk::OkSdk::Answer, std::function<void()>)>& open) {
    // A host left by an earlier dialog is removed first, so the service keeps one at most.
    if (m_dialogHost) engine::Object::Destroy(m_dialogHost.Get());
    m_dialogHost = engine::GameObject::Create("Canvas");
    if (ui::UIManager* manager = ui::UIManager::Instance()) {
        m_inputOff = manager;
        manager->SetEnabled(false);
    }
    // Both the answer and the closing of the dialog end here. The handles are reset after use, so
    // a second call finds nothing to enable or destroy.
    auto finish = [this] {
        if (m_inputOff) m_inputOff->SetEnabled(true);
        m_inputOff = nullptr;
        if (m_dialogHost) engine::Object::Destroy(m_dialogHost.Get());
        m_dialogHost = nullptr;
    };
    open([finish](const std::string&) { finish(); }, finish);
}

void OkMobile::InviteFriend() {
    if (!hasValuableAccessPermission) return;
    OpenDialog([](sdk::OkSdk::Answer result, std::function<void()> closed) {
        sdk::OkSdk::Current().OpenInviteDialog(std::move(result), std::move(closed), Localizer::GetText("textVkInvitation"), {});
    });
}

void OkMobile::ShowShareDialog(const std::string& text, const std::string& photoId) {
    sdk::OkMedia app = Media(sdk::OkMedia::Kind::App, text);
    // The photo id doubles as a relative path: "level/12" becomes the base address followed by
    // "level/12.png". The base must therefore end with its own separator.
    app.imageUrl = OdnoklassnikiSettings::BaseUrlForPostImages() + photoId + ".png";
    app.imageMark = photoId;
    app.imageTitle = std::string(EnumNames::Name(GameTitles::CurInterface()));
    app.actionText = kGameAddress + sdk::OkSdk::Current().AppId();
    app.actionMark = " ";
    std::vector<sdk::OkMedia> media{Media(sdk::OkMedia::Kind::Text, text), app};
    OpenDialog([media](sdk::OkSdk::Answer result, std::function<void()> closed) {
        sdk::OkSdk::Current().OpenPublishDialog(std::move(result), std::move(closed), media);
    });
}

void OkMobile::ShowShareDialog(const std::string& text, const std::shared_ptr<engine::Texture2D>& image) {
    if (!hasValuableAccessPermission) return;
    sdk::OkMedia photo = Media(sdk::OkMedia::Kind::Photo);
    if (image) photo.imageBase64 = Base64::Encode(image->EncodeToPNG());
    std::vector<sdk::OkMedia> media{Media(sdk::OkMedia::Kind::Text, text), std::move(photo)};
    OpenDialog([media](sdk::OkSdk::Answer result, std::function<void()> closed) {
        sdk::OkSdk::Current().OpenPublishDialog(std::move(result), std::move(closed), media);
    });
}

void OkMobile::Post(const std::string& text, std::shared_ptr<engine::Texture2D> picture) { ShowShareDialog(text, picture); }

void OkMobile::PostNewLevelToWall() {
    const std::string level = std::to_string(ProfileInfo::Level());
    // The level is used twice: as the argument of the localized text and as the picture's name.
    ShowShareDialog(Localizer::GetText("textNewLevel", std::vector<std::string>{level}), "level/" + level);
}

void OkMobile::PostAchievement(std::string_view webAchievement, const std::string& text) {
    ShowShareDialog(text, "achievements/" + std::string(webAchievement));
}

void OkMobile::UpdateSocialActivity() {
    // Once the joined action is recorded in the profile, no further request is sent.
    if (std::ranges::find(ProfileInfo::socialActivity, SocialAction::joined) != ProfileInfo::socialActivity.end()) return;
    // The group comes from the game options here, whereas GetGroupsInfo takes it from the OK
    // settings asset.
    const std::string groupId = Text(At(GameOptions::socialGroups, "ok"));
    sdk::OkSdk::Current().API("group.getUserGroupsByIds", {{"group_id", groupId}, {"uids", Uid()}}, [](const std::string& answer) {
        engine::Debug::Log("group.getUserGroupsByIds response: " + answer);
        // The callback captures nothing of this service and looks up the hub only when the answer
        // arrives, so it does not depend on either still being there.
        if (IsMemberStatus(answer) && SocialSettings::Instance() != nullptr) {
            SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
        }
    });
}

// The id passed in is ignored and the title's own group page is opened. That alone does not tell
// whether the player joined; UpdateSocialActivity asks for it.
void OkMobile::JoinGroup(const std::string&) { HelpTools::OpenURL(kGroupAddress + OdnoklassnikiSettings::GameGroupId()); }

}  // namespace SocialNetworks
