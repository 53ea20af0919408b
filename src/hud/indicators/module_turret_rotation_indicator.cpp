/*
 * Runs two separate paths for one indicator. Per frame, `Update` turns the sprite, measures the
 * angle between turret and hull and drives the fade through `SetState`, `Rise`, `Wait` and `Fall`,
 * whose alpha reaches the elements through `ApplyAlpha`. The button path starts at the wrapper's
 * switch: `OnWrapperStateChanged` adds or removes `WriteCenterTurret` on the input manager's
 * update event. `Awake` must collect the elements before `Update` fades them, and `OnDestroy`
 * undoes both the input callback and the event subscriptions.
 */
#include "src/hud/indicators/module_turret_rotation_indicator.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/prefs.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input_manager.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/data/profile_info.h"
#include "src/gui/widgets/activation_script.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/vehicles/base/vehicle_controller.h"

KR_DERIVED_COMPONENT(Module_TurretRotationIndicator, InterfaceModuleBase, KR_FIELD(sprTurret), KR_FIELD(uiitem),
                     KR_FIELD(conditionHelper), KR_FIELD(gameObjectsToChangeAlpha), KR_FIELD(speedOfRisingAlfa),
                     KR_FIELD(speedOfFallingAlfa), KR_FIELD(waitingTime), KR_FIELD(idleAlpha),
                     KR_FIELD(permissibleDeviation));

namespace {

constexpr std::string_view kTurretButtonPref = "TurretButtonActive";
constexpr std::string_view kCenterTurret = "Center Turret";

// Counts as on when there is no preference store or the key was not set.
bool TurretButtonActive() {
    const engine::Prefs* prefs = engine::Prefs::Instance();
    return prefs == nullptr || prefs->GetInt(kTurretButtonPref, 1) != 0;
}

}  // namespace

// The counter restarts only on a real change, so setting the current state again keeps the time
// already counted.
void Module_TurretRotationIndicator::SetState(AlphaState value) {
    if (value != state) counter = 0.0f;
    state = value;
}

void Module_TurretRotationIndicator::Awake() {
    InterfaceModuleBase::Awake();
    // Returning before the subscriptions matters: otherwise `MainTankAppeared` would activate the
    // object again during the lesson. `subscribed` stays false, which `OnDestroy` relies on.
    if (!ProfileInfo::IsBattleTutorialCompleted()) {
        SetActive(false);
        return;
    }
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &Module_TurretRotationIndicator::OnMainTankAppeared},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility,
                          {this, &Module_TurretRotationIndicator::OnStatTableChangeVisibility},
                          Dispatcher::NORMAL_PRIORITY);
    subscribed = true;
    if (conditionHelper) {
        conditionHelper->SetState(BattleGUI::IsTargetPlatformForShowingJoysticks() ? 1 : 0);
        // The layout may have moved the areas the floating joystick leaves alone.
        JoystickManager::UpdateDeadZones();
    }
    state = AlphaState::Idle;
    for (const engine::Ref<engine::GameObject>& object : gameObjectsToChangeAlpha) {
        if (object) elementsToChangeAlpha.push_back(GetGameObjectInterfaceElement(*object));
    }
    // These plain pointers own nothing; `elementsToChangeAlpha` owns the elements and must keep
    // them as long as the views are used.
    for (const auto& element : elementsToChangeAlpha) elementViews.push_back(element.get());
    HelpTools::SetAlphaToAllInterfaceElementsInCollection(std::span<InterfaceElementBase* const>(elementViews), idleAlpha);
    // A wrapper already on at creation reports no switch.
    if (wrapper && wrapper->gameObject()->activeInHierarchy()) OnWrapperStateChanged(wrapper.Get(), true);
}

void Module_TurretRotationIndicator::OnDestroy() {
    // Comes before the `subscribed` test because the input callback has its own flag,
    // `inputRegistered`; a call without a registered callback returns at once.
    SetInputCallback(false);
    InterfaceModuleBase::OnDestroy();
    if (!subscribed) return;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &Module_TurretRotationIndicator::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::OnStatTableChangeVisibility,
                            {this, &Module_TurretRotationIndicator::OnStatTableChangeVisibility});
}

void Module_TurretRotationIndicator::OnWrapperStateChanged(StateEventSender*, bool en) {
    if (!TurretButtonActive()) return;
    SetInputCallback(en);
}

// Repeated calls with the same value do nothing, so the callback is added at most once and each
// removal matches an addition. Without an input manager the flag stays as it was.
void Module_TurretRotationIndicator::SetInputCallback(bool registered) {
    input::InputManager* manager = input::InputManager::Instance();
    if (manager == nullptr || registered == inputRegistered) return;
    inputRegistered = registered;
    if (registered) {
        manager->InputSourceUpdate.Add({this, &Module_TurretRotationIndicator::WriteCenterTurret});
        return;
    }
    manager->InputSourceUpdate.Remove({this, &Module_TurretRotationIndicator::WriteCenterTurret});
    // A press held while the callback goes would otherwise stay written.
    if (input::CustomController* touch = Kroval::Input::TouchController()) touch->SetButtonValue(kCenterTurret, false);
}

// Writes the released state as well as the press, so letting go of the button clears the control
// on the next input update. A missing `uiitem` counts as not pressed.
void Module_TurretRotationIndicator::WriteCenterTurret() {
    if (input::CustomController* touch = Kroval::Input::TouchController()) {
        touch->SetButtonValue(kCenterTurret, uiitem && uiitem->IsPressed());
    }
}

void Module_TurretRotationIndicator::OnMainTankAppeared(EventId, EventInfo*) { SetActive(true); }

void Module_TurretRotationIndicator::OnStatTableChangeVisibility(EventId, EventInfo* info) {
    // A payload of another type gives null from the cast and leaves the visibility alone.
    if (const auto* shown = dynamic_cast<const EventInfo_B*>(info)) SetActive(!shown->bool1);
}

void Module_TurretRotationIndicator::Update() {
    VehicleController* own = BattleState::MyVehicle();
    if (own == nullptr) return;
    const engine::Transform* turret = own->Turret();
    engine::Transform* body = own->Body();
    if (turret == nullptr || body == nullptr) return;
    if (sprTurret) {
        // The turret's yaw relative to its parent becomes a turn about the sprite's z axis: a
        // local yaw of 30 gives a z angle of 30.
        sprTurret->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, turret->localEulerAngles().y));
    }
    // The angle has no sign, so 10 degrees to the left and 10 to the right both give 10. The
    // comparison is strict: with the default of 4, exactly 4 still counts as in line.
    angle = engine::Vector3::Angle(turret->forward(), body->forward());
    isAngleMoreThenPermissibleDeviation = angle > permissibleDeviation;
    const bool turned = isAngleMoreThenPermissibleDeviation;
    const float dt = engine::Time::deltaTime();
    // A change of state does the new state's first step in the same frame. Each case returns, so
    // one frame makes at most one change.
    switch (state) {
        case AlphaState::Idle:
            if (turned) {
                SetState(AlphaState::Rise);
                Rise(dt);
            } else {
                needToUpdateAlpha = false;
                counter += dt;
            }
            return;
        case AlphaState::Rise:
            // The end is tested before the step. With the default speed of 3 and frames of 0.1 s,
            // alpha goes 0.3, 0.6, 0.9, 1.2; the next frame sets it to 1 and starts waiting.
            if (curAlpha < 1.0f) {
                Rise(dt);
            } else {
                curAlpha = 1.0f;
                SetState(AlphaState::Wait);
                Wait(dt, turned);
            }
            return;
        case AlphaState::Wait:
            // The counter holds time in line only, as `Wait` zeroes it while the turret is turned.
            // With the default of 2 s and frames of 0.5 s, four waiting frames in line reach 2.0
            // and the fifth starts the fall.
            if (counter >= waitingTime) {
                SetState(AlphaState::Fall);
                Fall(dt);
            } else {
                Wait(dt, turned);
            }
            return;
        case AlphaState::Fall:
            // A turn during the fade out reverses it from the current alpha, so a mark at 0.4
            // brightens from 0.4 without a jump.
            if (turned) {
                SetState(AlphaState::Rise);
                Rise(dt);
            } else if (curAlpha > 0.0f) {
                Fall(dt);
            } else {
                // The last falling step can end below 0; resetting it lets the next rise start
                // from exactly 0.
                curAlpha = 0.0f;
                SetState(AlphaState::Idle);
                needToUpdateAlpha = false;
                counter += dt;
            }
            return;
    }
}

void Module_TurretRotationIndicator::Rise(float dt) {
    curAlpha += dt * speedOfRisingAlfa;
    ApplyAlpha();
}

void Module_TurretRotationIndicator::Fall(float dt) {
    curAlpha -= dt * speedOfFallingAlfa;
    ApplyAlpha();
}

void Module_TurretRotationIndicator::Wait(float dt, bool turned) {
    needToUpdateAlpha = false;
    counter = turned ? 0.0f : counter + dt;
}

void Module_TurretRotationIndicator::ApplyAlpha() {
    needToUpdateAlpha = true;
    HelpTools::SetAlphaToAllInterfaceElementsInCollection(std::span<InterfaceElementBase* const>(elementViews), curAlpha);
}
