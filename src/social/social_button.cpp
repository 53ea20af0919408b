/*
 * Redraws the button's logo from the hub's current state, once at Start and again on login and
 * logout. Both events lead to ChangeLogo, which reads everything anew and keeps no login state of
 * its own.
 */
#include "src/social/social_button.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/misc_tools.h"
#include "src/data/game_titles.h"
#include "src/social/social_settings.h"

KR_DERIVED_COMPONENT(SocialButton, ActivatedUpDownButton, KR_FIELD(socialNetworkLogo), KR_FIELD(socialNotLoggedInLogo));
KR_DERIVED_COMPONENT(FriendInviteSocialButton, SocialButton);

void SocialButton::Start() {
    ChangeLogo();
    if (SocialSettings* hub = SocialSettings::Instance()) {
        hub->LoginSucceed.Add({this, &SocialButton::ChangeLogo});
        hub->LogoutSucceed.Add({this, &SocialButton::ChangeLogo});
        m_listening = true;
    }
}

void SocialButton::OnDestroy() {
    SocialSettings* hub = SocialSettings::Instance();
    // Nothing to remove if Start found no hub, or if the hub is already gone.
    if (!m_listening || hub == nullptr) return;
    hub->LoginSucceed.Remove({this, &SocialButton::ChangeLogo});
    hub->LogoutSucceed.Remove({this, &SocialButton::ChangeLogo});
}

void SocialButton::ChangeLogo() {
    if (!socialNetworkLogo) {
        engine::Debug::LogError(
            fmt::format("Social sprite not assigned on object {0}", MiscTools::GetFullTransformName(transform())));
        return;
    }
    // Back to the logged-in look first, since an earlier call may have hidden the logo; the
    // logged-out case below reverses it.
    socialNetworkLogo->gameObject()->SetActive(true);
    if (socialNotLoggedInLogo) socialNotLoggedInLogo->SetActive(false);
    // Vkontakte is drawn with the sprite name "socialButton_undefined"; other networks use their
    // own name.
    const SocialPlatform shown =
        SocialSettings::Platform() == SocialPlatform::Vkontakte ? SocialPlatform::Undefined : SocialSettings::Platform();
    socialNetworkLogo->SetSprite(SocialSettings::GetSocialNetworkLogo(shown, SocialNetworkIconType::socialButton));
    if (SocialSettings::IsLoggedIn()) return;
    if (!GameTitles::IsHangarScene()) gameObject()->SetActive(false);
    if (socialNotLoggedInLogo) {
        socialNetworkLogo->gameObject()->SetActive(false);
        socialNotLoggedInLogo->SetActive(true);
    }
}
