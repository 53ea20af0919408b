// `SocialLoginButton`: the hangar side panel's button that opens the account-linking page. It
// advertises the first-linking reward while that is on offer and hides itself while a network is
// logged in or no service is available. A component; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"

class SocialLoginButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> activateGO;
    engine::Ref<engine::GameObject> loginGO;
    engine::Ref<ui::TextMesh> lActivationRewardMoney;
    engine::Ref<ui::SlicedSprite> moneyIcon;

    void Start() override;
    void OnDestroy() override;
    // The button's press: ignored while the hangar's right panel is being swiped.
    void OpenSettingsSocialTab();

private:
    void ApplyMode();
    void Hide() { gameObject()->SetActive(false); }
    void Show() { gameObject()->SetActive(true); }

    engine::Ref<ui::UIItem> m_item;
    bool m_listening = false;
};
