// The fire buttons that read the own vehicle's weapon every frame: `FireButtonVY` (Vyndral) fills
// its bar with the weapon's reload progress and shows an empty bar while the weapon is loaded;
// `FireButtonGVT` (Gorvint) counts the guided missile's reload down on its label, in whole seconds
// (halves to the even neighbour), and hides the label once the missile is ready. Without an own
// vehicle both do nothing. Components; main thread only.
#pragma once

#include "platform/engine/color.h"
#include "src/hud/controls/consumable_button_state.h"
#include "src/hud/controls/fire_button_base.h"

class ProgressBar;
class Weapon;
namespace ui {
class TextMesh;
}

class FireButtonVY : public FireButtonBase {
public:
    engine::Ref<ProgressBar> bar;
    engine::Color normalColor;
    engine::Color inactiveColor;

    // `Reloading` while the own weapon of the shell type is not ready, else `Active`.
    ButtonState ActualState() const;
    ButtonState State() const { return state; }
    void SetState(ButtonState value) { state = value; }

    void SimulateReloading() override;
    void Awake() override;
    void Update() override;

private:
    ButtonState state = ButtonState::Active;
};

class FireButtonGVT : public FireButtonBase {
public:
    engine::Ref<ui::TextMesh> lblTimer;
    engine::Ref<ui::BaseSprite> sprMachineGunIcon;
    engine::Ref<ui::BaseSprite> sprMissileIcon;
    engine::Ref<ui::BaseSprite> sprBg;
    engine::Color normalColor;
    engine::Color inactiveColor;
    engine::Color alertColor;

    void Awake() override;
    void Update() override;

private:
    // The label's text is set only when the count changes.
    int shownSeconds = -1;
};
