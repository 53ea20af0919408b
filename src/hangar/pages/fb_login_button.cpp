/*
 * Switches between the activate and log-in objects according to one flag, and logs an error at
 * wake-up for a missing reward label or icon.
 */
#include "src/hangar/pages/fb_login_button.h"

#include "platform/engine/component_registry.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/dt.h"

KR_COMPONENT(FbLoginButton, KR_FIELD(activateGO), KR_FIELD(loginGO), KR_FIELD(lFbRewardMoney), KR_FIELD(moneyIcon),
             KR_FIELD(m_isActivate));

void FbLoginButton::Awake() {
    if (!lFbRewardMoney) DT::LogError("lFbRewardMoney is null!");
    if (!moneyIcon) DT::LogError("moneyIcon is null");
}

void FbLoginButton::SetActivateMode(bool value) {
    m_isActivate = value;
    ApplyMode();
}

void FbLoginButton::ApplyMode() {
    // The two objects get opposite states, so with both set exactly one is switched on.
    if (activateGO) activateGO->SetActive(m_isActivate);
    if (loginGO) loginGO->SetActive(!m_isActivate);
}
