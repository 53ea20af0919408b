// `FireButtonBase`: an on-screen fire button, the touch source of one weapon's fire input. While
// enabled it writes whether its item is held into the touch controller at the button element whose
// index is its shell type, at every input update, ready weapon or not; the input configuration
// turns element 0 into "Fire Primary". The vehicle marks it reloading when it accepts a shot
// (`SimulateReloading`) and the weapon's `WeaponReloaded` of the same shell type clears the mark.
// The members of each title only change the look through the hooks. The battle interface keeps
// its buttons by shell type. A component of the battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/battle_state/shell_type.h"
#include "src/core/event_id.h"
#include "src/hud/input/input_source_hook.h"

class EventInfo;
namespace input {
class CustomController;
}
namespace ui {
class BaseSprite;
class UIItem;
}  // namespace ui

class FireButtonBase : public engine::Behaviour {
public:
    engine::Ref<ui::UIItem> fireButton;
    engine::Ref<ui::BaseSprite> sprFireButton;
    ShellType shellType = ShellType::Usual;

    bool IsReloading() const { return m_isReloading; }
    void SetReloading(bool value) { m_isReloading = value; }
    // The item is held.
    bool IsPressed() const;

    // Called by the vehicle as soon as it accepts a shot of the weapon.
    virtual void SimulateReloading();
    // The look of a press, without touching the input.
    void SimulateClick() { FireButton_Down(); }

    // Overrides call the base hook first.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The item went down or came up.
    virtual void FireButton_Down() {}
    virtual void FireButton_Up() {}
    // After the `WeaponReloaded` of this button's shell type cleared `IsReloading`.
    virtual void AfterReloaded() {}

private:
    void OnReloaded(EventId id, EventInfo* info);
    void OnInputUpdate();

    input::CustomController* touchController = nullptr;
    bool m_isReloading = false;
    InputSourceHook inputHook;
    bool m_listening = false;
};
