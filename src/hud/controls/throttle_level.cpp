/*
 * Moves a throttle thumb by touch, step buttons or a flight axis and derives the throttle value
 * and its percentage label from the thumb's height. Touch callbacks only set flags; Update turns
 * them into a new `thumbPosition`, writes that to the transform and then reads the value back from
 * the transform, so the order of these steps matters. The filler is independent of the thumb and
 * follows the vehicle's speed. The value, thumb position and filler size are static, so instances
 * share them. Touches are hooked in Awake and on respawn, and unhooked on the own vehicle's death
 * and on destruction.
 */
#include "src/hud/controls/throttle_level.h"

#include <algorithm>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_item.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/gui/widgets/activation_script.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/shell/hud_event_check.h"
#include "src/vehicles/air_sea/flight_controller.h"
#include "src/vehicles/base/tank_data.h"

KR_COMPONENT(ThrottleLevel, KR_FIELD(wrapper), KR_FIELD(thumb), KR_FIELD(filler), KR_FIELD(sprBackground),
             KR_FIELD(throttleMultiplier), KR_FIELD(platformSpecificPositionChanger), KR_FIELD(maxFillerSizeOffset),
             KR_FIELD(topThumbOffset), KR_FIELD(bottomThumbOffset), KR_FIELD(lblThrottlePercent));

float ThrottleLevel::AccelerationProgress() const {
    FlightController* flight = flightController.Get();
    if (flight == nullptr) return 0.0f;
    const float speed = flight->CurrentSpeed();
    const float maxSpeed = flight->MaxSpeed();
    if (speed > maxSpeed) return 1.0f;
    // With a minimum of 20 and a maximum of 120, a speed of 70 gives 50 / 100 = 0.5. A range of
    // zero or less gives 0 instead of being divided by.
    const float range = maxSpeed - flight->minSpeed;
    return range > 0.0f ? (speed - flight->minSpeed) / range : 0.0f;
}

float ThrottleLevel::MaxFillerSize() const { return BackgroundHeight() - maxFillerSizeOffset; }

float ThrottleLevel::MaxThumbPosition() const { return BackgroundHeight() - topThumbOffset; }

float ThrottleLevel::BackgroundHeight() const { return sprBackground ? sprBackground->dimensions.y : 0.0f; }

void ThrottleLevel::Awake() {
    if (engine::GameObject* object = thumb.Get()) thumbUIItem = object->GetComponent<ui::UIItem>();
    if (engine::GameObject* object = filler.Get()) {
        fillerSprite = object->GetComponent<ui::SlicedSprite>();
        fillerUIItem = object->GetComponent<ui::UIItem>();
        fillerCollider = object->GetComponent<ui::HitBox>();
    }
    isOn = true;
    // Has to follow the lookups above, because the handlers are added to the items found there.
    HookTouches();
    if (platformSpecificPositionChanger) {
        platformSpecificPositionChanger->SetState(BattleGUI::IsTargetPlatformForShowingJoysticks() ? 0 : 1);
    }
    Dispatcher::Subscribe(EventId::MainTankAppeared, {this, &ThrottleLevel::OnMainTankAppeared}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::MyTankRespawned, {this, &ThrottleLevel::OnMyTankRespawned}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &ThrottleLevel::OnTankKilled}, Dispatcher::NORMAL_PRIORITY);
    if (!lblThrottlePercent) engine::Debug::LogError("No assigned object to lblThrottlePercent");
}

void ThrottleLevel::Start() {
    if (wrapper) wrapper->SetActive(true);
    // This changes only the stored position. The transform follows in Update once there is a
    // flying vehicle, so the two calls below still read the thumb's height as laid out.
    ResetThumbPosition();
    SetupFiller();
    UpdateValue();
}

void ThrottleLevel::Update() {
    // Without a flying vehicle, or while switched off, the thumb, the value and the filler all
    // stay as they were.
    if (!flightController || !isOn) return;
    // A dragged thumb takes precedence over the step buttons, and higher over lower.
    if (isThumbPressed && thumbUIItem) {
        CalcThumbPressed(*thumbUIItem);
    } else if (isThumbPressedHigher) {
        CalcThumbPressedHigher();
    } else if (isThumbPressedLower) {
        CalcThumbPressedLower();
    }
    // Runs after the steps above, so a touch on the filler bar overrides the position they set.
    if (isBarPressed && fillerUIItem) CalcThumbPressed(*fillerUIItem);
    // UpdateValue reads the transform, so the new position has to be written first.
    if (thumb) thumb->transform()->SetLocalPosition(thumbPosition);
    UpdateValue();
    UpdateFiller();
    // The axis changes the stored position after it was applied, so its effect shows in the next
    // frame. It also adds to a held step button, since only thumb and bar presses exclude it.
    if (!isThumbPressed && !isBarPressed) CalcThumbAndBarReleased();
}

void ThrottleLevel::OnDestroy() {
    UnhookTouches();
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, {this, &ThrottleLevel::OnMainTankAppeared});
    Dispatcher::Unsubscribe(EventId::MyTankRespawned, {this, &ThrottleLevel::OnMyTankRespawned});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &ThrottleLevel::OnTankKilled});
}

void ThrottleLevel::OnMyTankRespawned(EventId, EventInfo*) {
    HookTouches();
    // While unhooked, the items report no release, so a finger lifted after the vehicle's death
    // would leave its flag set into the next life.
    isBarPressed = isThumbPressed = isThumbPressedHigher = isThumbPressedLower = false;
    ResetThumbPosition();
    UpdateValue();
    UpdateFiller();
}

void ThrottleLevel::ResetThumbPosition() {
    const engine::Vector3 local = thumb ? thumb->transform()->localPosition() : engine::Vector3::zero();
    // Only the height is reset; x and z keep the thumb's place in the layout.
    thumbPosition = {local.x, bottomThumbOffset, local.z};
}

void ThrottleLevel::SetupFiller() {
    if (!fillerSprite) return;
    fillerSize = fillerSprite->dimensions;
    // The filler starts at the thumb's height; UpdateFiller later replaces this with a height
    // taken from the speed.
    fillerSize.y = thumb ? thumb->transform()->localPosition().y : 0.0f;
    fillerSprite->SetDimensions(fillerSize);
}

void ThrottleLevel::UpdateFiller() {
    if (!fillerSprite) return;
    fillerSize.y = MaxFillerSize() * AccelerationProgress();
    fillerSprite->SetDimensions(fillerSize);
}

void ThrottleLevel::UpdateValue() {
    const float travel = MaxFillerSize();
    const float y = thumb ? thumb->transform()->localPosition().y : bottomThumbOffset;
    // With a bottom offset of 10 and a travel of 180, a thumb at 100 gives 90 / 180 = 0.5. The
    // travel comes from the filler's offset and not from the thumb's upper limit, so the ratio can
    // pass 1 and is clamped.
    s_value = travel > 0.0f ? engine::Mathf::Clamp01((y - bottomThumbOffset) / travel) : 0.0f;
    if (!lblThrottlePercent) return;
    // The label rounds up and never falls below 1%: a value of 0.501 shows 51%, and 0 shows 1%
    // although `s_value` itself stays 0.
    const int percent = std::clamp(engine::Mathf::CeilToInt(s_value * 100.0f), 1, 100);
    lblThrottlePercent->SetText(std::to_string(percent) + "%");
}

void ThrottleLevel::CalcThumbPressed(const ui::UIItem& pressed) {
    // Starting from the transform makes the thumb stay where it is when there is no camera or
    // background to convert the touch with.
    if (thumb) thumbPosition = thumb->transform()->localPosition();
    const BattleGUI* gui = BattleGUI::Instance();
    const render::Camera* camera = gui != nullptr ? gui->GuiCamera() : nullptr;
    if (camera == nullptr || !sprBackground) return;
    const engine::Vector2 touch = pressed.Touch().position;
    const engine::Vector3 world = camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f});
    // The touch goes from screen to world and then into the background's local space. Its y is
    // used as the thumb's local height, so the thumb's parent has to share the background's origin
    // and scale for the thumb to meet the finger.
    const engine::Vector3 local = sprBackground->transform()->InverseTransformPoint(world);
    // std::clamp needs a lower bound no greater than the upper. Without the inner max, a
    // background shorter than the two offsets together would break that: height 20, top 15 and
    // bottom 10 give an upper limit of 5, which is raised to 10.
    thumbPosition.y = std::clamp(local.y, bottomThumbOffset, std::max(bottomThumbOffset, MaxThumbPosition()));
}

void ThrottleLevel::CalcThumbPressedHigher() {
    // With a fixed step of 0.02 s each call moves the thumb 200 * 0.02 = 4 units, and MoveTowards
    // stops at the limit without overshooting.
    thumbPosition.y = engine::Mathf::MoveTowards(thumbPosition.y, MaxThumbPosition(),
                                                 THUMB_SLIDING_SPEED * engine::Time::fixedDeltaTime());
}

void ThrottleLevel::CalcThumbPressedLower() {
    thumbPosition.y = engine::Mathf::MoveTowards(thumbPosition.y, bottomThumbOffset,
                                                 THUMB_SLIDING_SPEED * engine::Time::fixedDeltaTime());
}

void ThrottleLevel::CalcThumbAndBarReleased() {
    const FlightController* flight = flightController.Get();
    const float axis = flight != nullptr ? flight->ThrottleLevelInputAxis() : 0.0f;
    // At the default multiplier of 2, a full axis moves the thumb 2 * 50 = 100 units per second,
    // or 2 units in a frame of 0.02 s.
    thumbPosition.y += throttleMultiplier * 50.0f * engine::Time::deltaTime() * axis;
    thumbPosition.y = std::clamp(thumbPosition.y, bottomThumbOffset, std::max(bottomThumbOffset, MaxThumbPosition()));
}

void ThrottleLevel::HookTouches() {
    // Awake and every respawn call this, so the flag keeps a respawn without an earlier unhook
    // from adding the handlers twice.
    if (m_hooked) return;
    m_hooked = true;
    if (ui::UIItem* item = thumbUIItem.Get()) {
        item->OnDown.Add({this, &ThrottleLevel::OnLevelPressed});
        item->OnRelease.Add({this, &ThrottleLevel::OnLevelReleased});
    }
    if (ui::UIItem* item = fillerUIItem.Get()) {
        item->OnDown.Add({this, &ThrottleLevel::OnLevelBarPressed});
        item->OnRelease.Add({this, &ThrottleLevel::OnLevelBarReleased});
    }
}

void ThrottleLevel::UnhookTouches() {
    if (!m_hooked) return;
    m_hooked = false;
    if (ui::UIItem* item = thumbUIItem.Get()) {
        item->OnDown.Remove({this, &ThrottleLevel::OnLevelPressed});
        item->OnRelease.Remove({this, &ThrottleLevel::OnLevelReleased});
    }
    if (ui::UIItem* item = fillerUIItem.Get()) {
        item->OnDown.Remove({this, &ThrottleLevel::OnLevelBarPressed});
        item->OnRelease.Remove({this, &ThrottleLevel::OnLevelBarReleased});
    }
}

void ThrottleLevel::OnMainTankAppeared(EventId, EventInfo*) {
    // A vehicle that does not fly gives null here, which makes Update idle.
    flightController = dynamic_cast<FlightController*>(BattleState::MyVehicle());
}

void ThrottleLevel::OnTankKilled(EventId, EventInfo* info) {
    // The dead vehicle's throttle ignores touches; the press flags keep their values.
    const FlightController* flight = flightController.Get();
    if (flight == nullptr || flight->data == nullptr) return;
    if (const auto victim = HudEventCheck::ReadKilled(info); victim && *victim == flight->data->playerId) UnhookTouches();
}
