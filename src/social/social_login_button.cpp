/*
 * Sets up the linking button once at Start, then shows or hides it as the hub reports logout and
 * login. The choice between the reward and the plain look is made only at Start. A press goes to
 * the account-linking page.
 */
#include "src/social/social_login_button.h"

#include "platform/engine/ascii.h"
#include "platform/engine/component_registry.h"
#include "src/core/enum_names.h"
#include "src/core/misc_tools.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/hangar/right_panel.h"
#include "src/social/link_account_page.h"
#include "src/social/social_settings.h"

KR_COMPONENT(SocialLoginButton, KR_FIELD(activateGO), KR_FIELD(loginGO), KR_FIELD(lActivationRewardMoney),
             KR_FIELD(moneyIcon));

void SocialLoginButton::Start() {
    ApplyMode();
    if (SocialSettings* hub = SocialSettings::Instance()) {
        hub->LoginSucceed.Add({this, &SocialLoginButton::Hide});
        hub->LogoutSucceed.Add({this, &SocialLoginButton::Show});
        m_listening = true;
    }
    m_item = gameObject()->GetComponent<ui::UIItem>();
    if (m_item) m_item->OnClick.Add({this, &SocialLoginButton::OpenSettingsSocialTab});
    // Comes after subscribing, so that a button hidden here can still be shown by a later logout.
    if (SocialSettings::IsLoggedIn() || SocialSettings::AvailableSocialServices().empty()) Hide();
}

void SocialLoginButton::OnDestroy() {
    // The click handler is removed before the hub checks, because it was added whether or not a
    // hub existed.
    if (m_item) m_item->OnClick.Remove({this, &SocialLoginButton::OpenSettingsSocialTab});
    SocialSettings* hub = SocialSettings::Instance();
    if (!m_listening || hub == nullptr) return;
    hub->LoginSucceed.Remove({this, &SocialLoginButton::Hide});
    hub->LogoutSucceed.Remove({this, &SocialLoginButton::Show});
}

// Exactly one of the two looks is on: activateGO while the reward is offered, loginGO otherwise.
void SocialLoginButton::ApplyMode() {
    const bool reward = ProfileInfo::IsNeededToShowRewardForLinkSocial();
    if (loginGO) loginGO->SetActive(!reward);
    if (activateGO) activateGO->SetActive(reward);
    const auto& price = GameSettings::socialActivationReward;
    // Without a configured reward, the label and icon keep what the scene gave them.
    if (!price) return;
    if (lActivationRewardMoney) {
        lActivationRewardMoney->SetText(price->LocalizedValue());
        MiscTools::SetMoneySpecificColorIfCan(lActivationRewardMoney.Get(), &*price, -1.0f);
    }
    // The sprite is named after the currency in lower case; the icon is resized only if the sprite
    // was set.
    if (moneyIcon && moneyIcon->SetSprite(engine::ToAsciiLower(EnumNames::Name(price->currency)))) {
        const engine::Bounds bounds = moneyIcon->GetBounds();
        moneyIcon->SetDimensions(engine::Vector2(bounds.size().x, bounds.size().y));
    }
}

void SocialLoginButton::OpenSettingsSocialTab() {
    RightPanel* panel = RightPanel::Instance();
    // Without a panel or a scrollable area there is no swipe to wait for, and the page opens.
    if (panel != nullptr && panel->scrollableArea && panel->scrollableArea->IsSwipeScrollingInProgress()) return;
    LinkAccountPage::OpenPageStatic();
}
