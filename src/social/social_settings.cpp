/*
 * Chooses the social services for the platform, tracks which one is current and passes their
 * events on to the rest of the game. Start creates a logged-out placeholder, adds the services and
 * subscribes to them; a login makes the reporting service current, and a logout brings in a new
 * placeholder and reloads through the loading scene. The static accessors read the single instance
 * and fall back to an idle service or an empty list when there is none. Social actions are posted
 * to the game server and noted in the profile once it has been saved.
 */
#include "src/social/social_settings.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_options.h"
#include "src/data/game_settings.h"
#include "src/data/game_titles.h"
#include "src/data/profile_info.h"
#include "src/data/profile_server.h"
#include "src/data/profile_social.h"
#include "src/hangar/hangar_controller.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/social/callback_processor.h"
#include "platform/sdk/facebook_store.h"
#include "src/social/facebook/facebook.h"
#include "src/social/facebook/facebook_uwp.h"
#include "src/social/ok/ok_mobile.h"
#include "src/social/social_service.h"
#include "src/social/vk/vk_mobile.h"
#include "src/social/web/moimir.h"
#include "src/social/web/odnoklassniki.h"
#include "src/social/web/vk_manager.h"
#include "src/startup/web_tools.h"
#include "src/startup/loading.h"

KR_COMPONENT(SocialSettings);

namespace {

// Current while no hub exists, so that callers never see a null service.
SocialService g_noHubService;
// Has static lifetime because AvailableSocialServices returns it by reference.
const std::vector<ISocialService*> g_noServices;

// Turns the profile's single virtual call into an event, so that several listeners can share the
// one installed link.
class LastInviteNotice : public ProfileSocial {
public:
    void LastInviteChanged() override { changed.Invoke(); }
    engine::Event<> changed;
};

LastInviteNotice g_lastInvite;

}  // namespace

// Installing again on each call is harmless, as it is the same object each time.
void SocialSettings::AddLastInviteChanged(const engine::Delegate<void()>& handler) {
    g_lastInvite.changed.Add(handler);
    UpwardLink<ProfileSocial>::Install(&g_lastInvite);
}

void SocialSettings::RemoveLastInviteChanged(const engine::Delegate<void()>& handler) {
    g_lastInvite.changed.Remove(handler);
    // The link is dropped only with the last handler; the others would otherwise stop hearing of
    // invites.
    if (g_lastInvite.changed.empty()) UpwardLink<ProfileSocial>::Install(nullptr);
}

// Ask again for each use and don't keep the reference: a login changes the current service, and a
// logout destroys the earlier placeholder.
ISocialService& SocialSettings::GetSocialService() {
    if (s_instance == nullptr || s_instance->service == nullptr) return g_noHubService;
    return *s_instance->service;
}

const std::vector<ISocialService*>& SocialSettings::AvailableSocialServices() {
    return s_instance != nullptr ? s_instance->services : g_noServices;
}

bool SocialSettings::IsBonusForInviteAvailable() {
    return HangarController::Instance() != nullptr && ProfileInfo::isFuelForInviteAvailable;
}

// Only the network's part is put in lower case: linkPanel with Vkontakte gives
// "linkPanel_vkontakte".
std::string SocialSettings::GetSocialNetworkLogo(SocialPlatform platform, SocialNetworkIconType iconType) {
    return fmt::format("{0}_{1}", EnumNames::Name(iconType), engine::ToAsciiLower(EnumNames::Name(platform)));
}

std::string SocialSettings::GetCurPlatformSocialNetworkLogo(SocialNetworkIconType iconType) {
    return GetSocialNetworkLogo(s_platform, iconType);
}

const std::map<SocialPlatform, std::string>& SocialSettings::platformToName() {
    static const std::map<SocialPlatform, std::string> names{{SocialPlatform::Facebook, "Facebook"},
                                                             {SocialPlatform::Vkontakte, "ВКонтакте"},
                                                             {SocialPlatform::Odnoklassniki, "Одноклассники"},
                                                             {SocialPlatform::Mail, "Mail"},
                                                             {SocialPlatform::Undefined, "Undefined"}};
    return names;
}

// An unknown key or a value that is not a string matches no id; the type is tested first because
// get_ref needs a string.
bool SocialSettings::IsGameGroup(std::string_view key, std::string_view id) {
    const auto entry = GameOptions::socialGroups.find(key);
    return entry != GameOptions::socialGroups.end() && entry->is_string() && entry->get_ref<const std::string&>() == id;
}

// Takes ownership and lists the raw pointer. Before Start the service is only listed, and Start
// subscribes to it with the others; after Start it is subscribed here, so neither path does it
// twice.
void SocialSettings::AddService(std::unique_ptr<ISocialService> added) {
    if (added == nullptr) return;
    services.push_back(added.get());
    if (m_started) Listen(*added, true);
    // Moved last, since added is null afterwards and the lines above still use it.
    m_owned.push_back(std::move(added));
}

void SocialSettings::Start() {
    // A second hub destroys itself and leaves the first in place; its OnDestroy then returns early
    // because it is not the instance.
    if (s_instance != nullptr && s_instance != this) {
        engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    engine::SceneManager::activeSceneChanged.Add({this, &SocialSettings::OnActiveSceneChanged});
    m_loggedOut = std::make_unique<SocialService>();
    service = m_loggedOut.get();
    // Services added before Start take the place of the platform's own.
    if (services.empty()) AddPlatformServices();
    m_started = true;
    for (ISocialService* each : services) Listen(*each, true);
    // Nobody will report: the platform is settled now.
    if (services.empty()) SendPlatformDefinedIfSettled();
}

bool SocialSettings::IsWebPlatform() { return WebTools::GetPlatform() != SocialPlatform::Undefined; }

// These services are components of the hub's game object, so unlike those from AddService they are
// listed but not put in m_owned.
void SocialSettings::AddPlatformServices() {
    engine::GameObject& object = *gameObject();
    // In the browser build, only the service of the network whose page hosts the client.
    switch (WebTools::GetPlatform()) {
        case SocialPlatform::Vkontakte: services.push_back(object.AddComponent<VKManager>()); return;
        case SocialPlatform::Mail: services.push_back(object.AddComponent<Moimir>()); return;
        case SocialPlatform::Odnoklassniki: services.push_back(object.AddComponent<SocialNetworks::Odnoklassniki>()); return;
        // No service is added here, so the list stays empty and Start announces the platform at
        // once.
        case SocialPlatform::Facebook: return;
        case SocialPlatform::Undefined: break;
    }
    // The Windows-store build: its own Facebook service.
    if (sdk::FacebookStore::Current().Available()) {
        services.push_back(object.AddComponent<SocialNetworks::FacebookUWP>());
        return;
    }
    services.push_back(object.AddComponent<VkMobile>());
    if (object.GetComponent<CallbackProcessor>() == nullptr) object.AddComponent<CallbackProcessor>();
    services.push_back(object.AddComponent<SocialNetworks::Facebook>());
    services.push_back(object.AddComponent<SocialNetworks::OkMobile>());
}

// Only the real instance cleans up, so destroying a duplicate does not clear the shared state.
// Services dropped after an error were unsubscribed at that time and are no longer in the list.
void SocialSettings::OnDestroy() {
    if (s_instance != this) return;
    engine::SceneManager::activeSceneChanged.Remove({this, &SocialSettings::OnActiveSceneChanged});
    for (ISocialService* each : services) Listen(*each, false);
    s_instance = nullptr;
    s_platform = SocialPlatform::Undefined;
}

// The two branches must name the same handlers; one missing from the second would leave a service
// calling a destroyed hub.
void SocialSettings::Listen(ISocialService& listened, bool listen) {
    if (listen) {
        listened.InitializationFinished.Add({this, &SocialSettings::OnInitializationFinished});
        listened.LoginSucceed.Add({this, &SocialSettings::OnLoginSucceed});
        listened.LoginFail.Add({this, &SocialSettings::SendPlatformDefinedIfSettled});
        listened.LogoutSucceed.Add({this, &SocialSettings::OnLogoutSucceed});
    } else {
        listened.InitializationFinished.Remove({this, &SocialSettings::OnInitializationFinished});
        listened.LoginSucceed.Remove({this, &SocialSettings::OnLoginSucceed});
        listened.LoginFail.Remove({this, &SocialSettings::SendPlatformDefinedIfSettled});
        listened.LogoutSucceed.Remove({this, &SocialSettings::OnLogoutSucceed});
    }
}

void SocialSettings::OnInitializationFinished(ISocialService* reporter, SocialInitializationState state) {
    // A failed service must leave the list, or its uninitialised state could keep the platform
    // from ever settling. With three services and one failure, the other two decide.
    if (state == SocialInitializationState::Error) {
        const auto found = std::ranges::find(services, reporter);
        if (found != services.end()) {
            // It stays owned (its events may still be raised) but is never offered again.
            Listen(**found, false);
            services.erase(found);
        }
    }
    SendPlatformDefinedIfSettled();
}

// Settled means that every listed service is initialised and logged out, which is also true of an
// empty list. While one is logged in nothing is sent from here, as OnLoginSucceed sends the event
// itself. It can be sent more than once, since each initialisation or failed login checks again.
void SocialSettings::SendPlatformDefinedIfSettled() {
    const bool settled = std::ranges::all_of(services, [](const ISocialService* each) {
        return each->IsInitialized() && !each->IsLoggedIn();
    });
    if (settled) Dispatcher::SendLocalEvent(EventId::AfterWebPlatformDefined);
}

// The platform and service are set before the events go out, because handlers such as
// SocialButton::ChangeLogo read them back through the static accessors.
void SocialSettings::OnLoginSucceed(ISocialService* loggedIn) {
    if (loggedIn == nullptr) return;
    s_platform = loggedIn->Platform();
    service = loggedIn;
    Dispatcher::SendLocalEvent(EventId::AfterWebPlatformDefined);
    LoginSucceed.Invoke();
    // Outside the hangar the profile is not saved here; social activity is updated when a hangar
    // scene becomes active.
    if (!GameTitles::IsHangarScene()) return;
    // Runs whatever the outcome of the save, and reads the platform as it is at that moment.
    ProfileInfo::SaveToServer([](Http::Response*, bool) {
        AnalyticsWrapper::LogSocial(s_platform);
        UpdateSocialActivityInHangar();
    });
}

void SocialSettings::OnLogoutSucceed() {
    m_loggedOut = std::make_unique<SocialService>();
    // Must follow directly: the assignment above frees the earlier placeholder, which service may
    // point to.
    service = m_loggedOut.get();
    s_platform = SocialPlatform::Undefined;
    // Raised once the state is already logged out, and before the loading scene is requested, so
    // listeners see the new state.
    LogoutSucceed.Invoke();
    s_isHangarReloadRequired = true;
    Loading::GotoLoadingScene();
}

void SocialSettings::OnActiveSceneChanged(engine::Scene, engine::Scene) {
    if (GameTitles::IsHangarScene()) UpdateSocialActivityInHangar();
}

void SocialSettings::UpdateSocialActivityInHangar() {
    // With nobody logged in this reaches the placeholder, which does nothing.
    if (GameSettings::isBonusForSocialActivityEnabled) GetSocialService().UpdateSocialActivity();
}

// Accepts an action by its enum name; an unknown name is logged and nothing is sent.
void SocialSettings::ReportSocialActivity(std::string_view actionName) {
    const std::optional<SocialAction> action = EnumNames::FindName<SocialAction>(actionName, false);
    if (!action) {
        engine::Debug::Log(fmt::format("Requested value '{0}' was not found.", actionName));
        return;
    }
    ReportSocialActivity(*action);
}

// Works in two steps: the action is posted, and only if that succeeds is the profile saved. There
// is no check for repeats here, so a caller that wants an action reported once must look in
// socialActivity first.
void SocialSettings::ReportSocialActivity(SocialAction action) {
    const ProfileServer::Fields fields{{"action", EnumNames::Name(action)}};
    UpwardLink<ProfileServer>::Get().Post("/player/socialActivity", fields, [action](const ProfileServer::Answer&, bool ok) {
        if (!ok) return;
        ProfileInfo::SaveToServer([action](Http::Response*, bool) {
            // Added only when the save has answered, so until then the action still looks undone
            // to code that searches the list.
            ProfileInfo::socialActivity.push_back(action);
            GetSocialService().UpdateSocialActivity();
        });
    });
}
