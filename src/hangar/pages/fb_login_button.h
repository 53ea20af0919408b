// `FbLoginButton`: the social network's button with two looks, activate and log-in, chosen by a
// flag set in the scene. A component of the hangar's interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace ui {
class SlicedSprite;
class TextMesh;
}  // namespace ui

class FbLoginButton : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> activateGO;
    engine::Ref<engine::GameObject> loginGO;
    engine::Ref<ui::TextMesh> lFbRewardMoney;
    engine::Ref<ui::SlicedSprite> moneyIcon;
    bool m_isActivate = false;

    bool isActivateMode() const { return m_isActivate; }
    void SetActivateMode(bool value);
    // Shows the current mode's look; a look that is not set is skipped.
    void ApplyMode();

    void Awake() override;
    void Start() override { ApplyMode(); }
    void OnEnable() override { ApplyMode(); }
};
