// `SocialSettings`: the hub of the social services. It lives on a scene object of the first loading
// scene for the whole run, keeps the services that did not fail to initialise (in creation order),
// knows the current one (a `SocialService` while nobody is logged in), tells start-up when the
// social platform is settled (`AfterWebPlatformDefined`), reloads the game after a logout and
// reports rewarded social actions to the game server. It owns the services it was given; a
// second hub destroys itself at its start. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/scene.h"
#include "src/data/social_action.h"
#include "src/social/i_social_service.h"
#include "src/social/social_enums.h"

class SocialSettings : public engine::Behaviour {
public:
    engine::Event<> LoginSucceed;
    engine::Event<> LogoutSucceed;
    // Raised when the server changes the availability of the invite fuel reward. The profile
    // announces the change only while the event has a handler.
    static void AddLastInviteChanged(const engine::Delegate<void()>& handler);
    static void RemoveLastInviteChanged(const engine::Delegate<void()>& handler);

    static SocialSettings* Instance() { return s_instance; }
    static ISocialService& GetSocialService();
    // The live list; it only shrinks, when a service fails to initialise.
    static const std::vector<ISocialService*>& AvailableSocialServices();

    static SocialPlatform Platform() { return s_platform; }
    static bool IsLoggedIn() { return s_platform != SocialPlatform::Undefined; }
    static bool PlatformFacebook() { return s_platform == SocialPlatform::Facebook; }
    static bool PlatformVkontakte() { return s_platform == SocialPlatform::Vkontakte; }
    static bool PlatformOdnoklassniki() { return s_platform == SocialPlatform::Odnoklassniki; }
    static bool PlatformMoimir() { return s_platform == SocialPlatform::Mail; }
    static bool PlatformUndefined() { return s_platform == SocialPlatform::Undefined; }
    // A hosting page names its network: the browser build.
    static bool IsWebPlatform();
    static bool IsHangarReloadRequired() { return s_isHangarReloadRequired; }
    static void SetIsHangarReloadRequired(bool value) { s_isHangarReloadRequired = value; }
    static bool IsBonusForInviteAvailable();

    // "<icon type>_<platform in lower case>", for instance "linkPanel_vkontakte".
    static std::string GetSocialNetworkLogo(SocialPlatform platform, SocialNetworkIconType iconType);
    static std::string GetCurPlatformSocialNetworkLogo(SocialNetworkIconType iconType);
    static const std::map<SocialPlatform, std::string>& platformToName();
    // The entry `key` ("vk", "ok", "fb") of the options' group table is `id`; a missing entry matches nothing.
    static bool IsGameGroup(std::string_view key, std::string_view id);

    void ReportSocialActivity(SocialAction action);
    // The exact, case-sensitive name of an action; any other text is logged and sends nothing.
    void ReportSocialActivity(std::string_view actionName);

    // Adds a service before the hub starts; the hub listens to it from its start. Services added
    // before the start take the place of the platform's (VK, Facebook, OK), which the hub
    // otherwise adds to its own object at its start, with the callback queue after VK.
    void AddService(std::unique_ptr<ISocialService> service);

    void Start() override;
    void OnDestroy() override;

private:
    void OnInitializationFinished(ISocialService* service, SocialInitializationState state);
    void OnLoginSucceed(ISocialService* service);
    void OnLogoutSucceed();
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    void SendPlatformDefinedIfSettled();
    void AddPlatformServices();
    void Listen(ISocialService& service, bool listen);
    static void UpdateSocialActivityInHangar();

    inline static SocialSettings* s_instance = nullptr;
    inline static SocialPlatform s_platform = SocialPlatform::Undefined;
    inline static bool s_isHangarReloadRequired = false;
    std::vector<std::unique_ptr<ISocialService>> m_owned;
    std::vector<ISocialService*> services;
    std::unique_ptr<ISocialService> m_loggedOut;
    ISocialService* service = nullptr;
    bool m_started = false;
};
