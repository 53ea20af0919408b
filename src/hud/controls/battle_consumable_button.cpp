/*
 * Drives one slot button by polling its consumable. Init binds the slot, then Update compares the
 * state on show with the one derived from the consumable and passes each change through SetState,
 * which also settles the blinking. Input takes a separate path: a hook held while the component is
 * enabled copies the item's held state into the touch controller. The consumable is looked up
 * through the vehicle on each use, so Init has to run before the button shows or feeds anything.
 */
#include "src/hud/controls/battle_consumable_button.h"

#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/wait_instructions.h"
#include "platform/input/custom_controller.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/input.h"
#include "src/core/routine_helper.h"
#include "src/data/records/consumable_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/progress_bar.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/battle_consumable.h"

KR_COMPONENT(BattleConsumableButton, KR_FIELD(countWrapper), KR_FIELD(lblCount), KR_FIELD(sprite),
             KR_FIELD(activatedScript), KR_FIELD(uiitem), KR_FIELD(bar), KR_FIELD(normalColor), KR_FIELD(blinkingColor),
             KR_FIELD(bgForAlarm));

void BattleConsumableButton::Init(std::int32_t consumableId, std::int32_t slotIndex) {
    id = consumableId;
    btnIndex = slotIndex;
    vehicle = nullptr;
    if (consumableId < 0) {
        SetState(ButtonState::Disabled);
        if (sprite) sprite->gameObject()->SetActive(false);
        return;
    }
    touchController = Kroval::Input::TouchController();
    vehicle = BattleState::MyVehicle();
    // Data() reads both id and vehicle, so the two must be set before this call.
    const BattleConsumable* data = Data();
    if (data == nullptr) {
        engine::Debug::LogError(fmt::format("{0}: the own vehicle carries no consumable {1}", gameObject()->name(), id));
        SetState(ButtonState::Disabled);
        return;
    }
    // The slot index counts from 0 and the element name from 1: index 2 gives "Use Consumable 3".
    inputName = data->Info().isSuperWeapon ? std::string("Use Super Weapon") : fmt::format("Use Consumable {0}", btnIndex + 1);
    ShowCount(*data);
    if (sprite && sprite->Collection()) sprite->SetSprite(data->Info().icon);
    SetBarPercentage(data->ReloadProgress());
    SetState(ActualState());
    if (bgForAlarm) bgForAlarm->gameObject()->SetActive(false);
}

void BattleConsumableButton::SetState(ButtonState value) {
    // Stored first because StartBlinking below reads the state to decide whether it may blink.
    state = value;
    if (activatedScript) activatedScript->SetActivated(value == ButtonState::Active);
    if (value == ButtonState::Disabled && bar) bar->gameObject()->SetActive(false);
    if (countWrapper) countWrapper->SetActive(value != ButtonState::Disabled);
    // Leaving Active passes false, which also clears the stored request, so blinking does not
    // resume by itself after a reload. A request made during the reload survives and starts here
    // on the return to Active.
    StartBlinking(value == ButtonState::Active && isStartToBlink);
}

// Never yields Disabled, and yields Active when there is no consumable. IsStateChanged is
// therefore true for a Disabled button.
BattleConsumableButton::ButtonState BattleConsumableButton::ActualState() const {
    const BattleConsumable* data = Data();
    return data != nullptr && !data->ReadyForUse() ? ButtonState::Reloading : ButtonState::Active;
}

const ConsumableInfo* BattleConsumableButton::Info() const {
    const BattleConsumable* data = Data();
    return data != nullptr ? &data->Info() : nullptr;
}

void BattleConsumableButton::StartBlinking(bool blink) {
    isStartToBlink = blink;
    if (blinkStarted) {
        StopBlinkRoutine();
        if (sprite) sprite->SetColor(blinkingColor);
        if (AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm)) AudioDispatcher::StopClip(UIBattleSoundEnum::Alarm);
    }
    // While the button is not usable the request stays in isStartToBlink, and neither the routine
    // nor the alarm starts.
    if (!blink || state != ButtonState::Active) return;
    blinkingRoutine = RoutineHelper::Play(Blink());
    blinkStarted = true;
    if (!AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm)) AudioDispatcher::PlayClip(UIBattleSoundEnum::Alarm);
}

void BattleConsumableButton::SetBarPercentage(float value) {
    if (bar) bar->SetPercentage(value);
}

void BattleConsumableButton::OnEnable() { inputHook.Add({this, &BattleConsumableButton::OnInputUpdate}); }

void BattleConsumableButton::OnDisable() {
    // Nothing stays held behind a button that went away.
    if (inputHook.Remove() && touchController != nullptr && !inputName.empty()) {
        touchController->SetButtonValue(inputName, false);
    }
}

void BattleConsumableButton::Update() {
    // Disabled is final as far as polling goes: without this return, ActualState would bring a
    // spent slot back as Active or Reloading.
    if (state == ButtonState::Disabled) return;
    const BattleConsumable* data = Data();
    if (data == nullptr) return;
    const ButtonState actual = ActualState();
    // With 3 items, a use makes the derived state Reloading while Active is still stored: the
    // label becomes 2 and the bar follows the reload. Using the last one finds an amount of 0 and
    // disables the button instead.
    if (actual != state) {
        // A use starts a reload; when it used the last item the slot is spent.
        if (data->Amount() < 1) {
            SetState(ButtonState::Disabled);
            return;
        }
        ShowCount(*data);
        SetState(actual);
        // The reload has ended, so the bar is emptied once here; the line below updates it only
        // during a reload.
        if (state == ButtonState::Active) SetBarPercentage(0.0f);
    }
    if (state == ButtonState::Reloading) SetBarPercentage(data->ReloadProgress());
}

// Blink reads this button's members and runs through RoutineHelper, so it is stopped before they
// go away.
void BattleConsumableButton::OnDestroy() { StopBlinkRoutine(); }

BattleConsumable* BattleConsumableButton::Data() const {
    const VehicleController* own = vehicle.Get();
    return own != nullptr && id >= 0 ? own->GetConsumable(id) : nullptr;
}

// Has no end of its own and runs until stopped. Each colour lasts kBlinkPeriod, so a full cycle
// takes 0.8 seconds. The sprite is tested again after each wait because it may have gone in the
// meantime.
engine::Routine BattleConsumableButton::Blink() {
    while (true) {
        if (sprite) sprite->SetColor(normalColor);
        co_yield engine::WaitSeconds{kBlinkPeriod};
        if (sprite) sprite->SetColor(blinkingColor);
        co_yield engine::WaitSeconds{kBlinkPeriod};
    }
}

void BattleConsumableButton::StopBlinkRoutine() {
    if (!blinkStarted) return;
    RoutineHelper::Stop(blinkingRoutine);
}

void BattleConsumableButton::ShowCount(const BattleConsumable& data) {
    if (lblCount) lblCount->SetText(std::to_string(data.Amount()));
}

void BattleConsumableButton::OnInputUpdate() {
    const BattleConsumable* data = Data();
    if (data == nullptr || touchController == nullptr || state != ButtonState::Active) return;
    if (activatedScript && !activatedScript->Activated()) return;
    touchController->SetButtonValue(inputName, uiitem && uiitem->IsPressed());
}
