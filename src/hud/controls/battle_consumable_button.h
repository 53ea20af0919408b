// `BattleConsumableButton`: the on-screen button of one battle slot, a consumable or a super weapon
// the player carries. Bound to its slot (`Init`) when the own vehicle enters the battle, it shows
// the icon, the count left and the reload bar, blinks with the alarm sound when asked while usable,
// and while usable feeds whether it is held into the touch controller under its slot's element
// name ("Use Consumable 1" to "Use Consumable 3", "Use Super Weapon"). A button whose last item is
// used turns `Disabled` for the rest of the battle. A component of the battle interface; main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine_scheduler.h"
#include "src/hud/controls/consumable_button_state.h"
#include "src/hud/input/input_source_hook.h"

class ActivatedUpDownButton;
class BattleConsumable;
class ConsumableInfo;
class ProgressBar;
class VehicleController;
namespace input {
class CustomController;
}
namespace ui {
class BaseSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class BattleConsumableButton : public engine::Behaviour {
public:
    using ButtonState = ::ButtonState;
    static constexpr float kBlinkPeriod = 0.4f;

    engine::Ref<engine::GameObject> countWrapper;
    engine::Ref<ui::TextMesh> lblCount;
    engine::Ref<ui::BaseSprite> sprite;
    engine::Ref<ActivatedUpDownButton> activatedScript;
    engine::Ref<ui::UIItem> uiitem;
    engine::Ref<ProgressBar> bar;
    engine::Color normalColor;
    engine::Color blinkingColor;
    engine::Ref<ui::BaseSprite> bgForAlarm;

    // Binds the button to a consumable id (negative: an empty slot) and a slot index.
    void Init(std::int32_t consumableId, std::int32_t slotIndex);

    // "Use Super Weapon" for a super weapon, else "Use Consumable " and the slot's number.
    const std::string& InputName() const { return inputName; }
    ButtonState State() const { return state; }
    void SetState(ButtonState value);
    // `Reloading` until the slot's ready time, else `Active`.
    ButtonState ActualState() const;
    bool IsStateChanged() const { return ActualState() != state; }
    bool IsEmpty() const { return id < 0; }
    // Null while the button is not bound.
    const ConsumableInfo* Info() const;
    // Asks for blinking or ends it; a request made while not usable starts when the button is.
    void StartBlinking(bool blink);
    void SetBarPercentage(float value);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The own vehicle's slot of `id`, or null.
    BattleConsumable* Data() const;
    engine::Routine Blink();
    void StopBlinkRoutine();
    void ShowCount(const BattleConsumable& data);
    void OnInputUpdate();

    input::CustomController* touchController = nullptr;
    std::int32_t id = -1;
    std::int32_t btnIndex = -1;
    engine::Ref<VehicleController> vehicle;
    std::string inputName;
    ButtonState state = ButtonState::Active;
    engine::RoutineHandle blinkingRoutine;
    bool blinkStarted = false;
    bool isStartToBlink = false;
    InputSourceHook inputHook;
};
