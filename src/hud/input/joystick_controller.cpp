/*
 * Turns touches into values of the touch controller. In the axis form the item handlers only set
 * the press flags and place the ring; `Update` then computes `relativeDelta` from the finger, and
 * the input hook later copies it into the two axes. The button form skips that path and writes
 * from its item handlers directly. `Awake` picks the form and registers the handlers, `Start`
 * loads the tuning, and `OnDestroy` takes back what was registered.
 */
#include "src/hud/input/joystick_controller.h"

#include <cmath>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/prefs.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/ui_item.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/help_tools.h"
#include "src/core/input.h"
#include "src/data/game_data.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hud/shell/battle_gui.h"

KR_COMPONENT(JoystickController, KR_FIELD(boundingSprite), KR_FIELD(sprJoystickLevel), KR_FIELD(horizontalAxisKey),
             KR_FIELD(verticalAxisKey), KR_FIELD(trimmedBorder), KR_FIELD(joystickBounds), KR_FIELD(joystickCollider),
             KR_FIELD(isFloatingJoystick), KR_FIELD(joyStickFloatAreaUIItem), KR_FIELD(speedAlphaChange),
             KR_FIELD(minAlpha), KR_FIELD(btnUp), KR_FIELD(btnDown), KR_FIELD(btnLeft), KR_FIELD(btnRight));

namespace {

// Null without the interface or its camera.
const render::Camera* GuiCamera() {
    const BattleGUI* gui = BattleGUI::Instance();
    return gui != nullptr ? gui->GuiCamera() : nullptr;
}

// Depth is passed as 0, so callers use only x and y of the result.
engine::Vector3 TouchInWorld(const ui::UIItem& item, const render::Camera& camera) {
    const engine::Vector2 screen = item.Touch().position;
    return camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

float DeadZoned(float value, float deadZone, float sensitivity) {
    return HelpTools::ApplySensitivity(std::abs(value) > deadZone ? value : 0.0f, sensitivity);
}

void RaiseAlpha(ui::BaseSprite* sprite, float step, float minAlpha) {
    if (sprite == nullptr) return;
    engine::Color color = sprite->color();
    // A negative step fades out. The clamp stops the fade at `minAlpha`, so the stick never goes
    // below that alpha here.
    color.a = engine::Mathf::Clamp(color.a + step, minAlpha, 1.0f);
    sprite->SetColor(color);
}

// The button's item, also before the button's own creation has taken it from its object.
ui::UIItem* ItemOf(const engine::Ref<ActivatedUpDownButton>& button) {
    if (!button) return nullptr;
    return button->uiItem ? button->uiItem.Get() : button->gameObject()->GetComponent<ui::UIItem>();
}

}  // namespace

bool JoystickController::IsUseAxes() { return !GameData::IsGame(Game::Dolquay); }

void JoystickController::SetFloatingJoystick(bool value) {
    if (joystickCollider) joystickCollider->SetEnabled(!value);
    isFloatingJoystick = value;
}

bool JoystickController::Visible() const {
    return boundingSprite && sprJoystickLevel && boundingSprite->gameObject()->activeSelf() &&
           sprJoystickLevel->gameObject()->activeSelf();
}

void JoystickController::SetVisible(bool value) {
    if (!IsUseAxes()) {
        // The button form has no ring or knob to switch, so only the press is dropped.
        if (!value) m_pressed = false;
        return;
    }
    if (boundingSprite) boundingSprite->gameObject()->SetActive(value);
    if (sprJoystickLevel) sprJoystickLevel->gameObject()->SetActive(value);
    if (!value) m_pressed = false;
}

void JoystickController::SetOn(bool value) {
    isOn = value;
    if (!value) OnJoystickRelease();
}

void JoystickController::Awake() {
    touchController = Kroval::Input::TouchController();
    if (IsUseAxes()) {
        SetUpAxes();
    } else {
        ConnectButtons(true);
        Dispatcher::Subscribe(EventId::GearSwitched, {this, &JoystickController::OnGearSwitched}, Dispatcher::NORMAL_PRIORITY);
    }
    // `SetUpAxes` may just have switched the object off. Leaving here keeps `isOn` false, so such
    // a stick writes no axes and `JoystickManager::Start` doesn't show it.
    if (!gameObject()->activeSelf()) return;
    isOn = true;
    if (BattleGUI::IsTargetPlatformForShowingJoysticks()) {
        Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility,
                              {this, &JoystickController::OnBattleSettingsChangeVisibility}, Dispatcher::NORMAL_PRIORITY);
        // Remembered so that `OnDestroy` unsubscribes only where this subscription was made.
        m_listensToSettings = true;
    }
}

void JoystickController::SetUpAxes() {
    // Added before the ring is checked, so even a stick that disables itself below holds the hook
    // until `OnDestroy`.
    inputHook.Add({this, &JoystickController::OnInputUpdate});
    joystickUIItem = boundingSprite ? boundingSprite->gameObject()->GetComponent<ui::UIItem>() : nullptr;
    if (!joystickUIItem) {
        engine::Debug::LogError("No UIItem or no sprite specified in joystick. Disabled.");
        gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 extents = boundingSprite->GetBounds().extents;
    // Half the ring's size less the border is the travel that counts as full deflection: with an
    // extent of 60 and a border of 10, a finger 25 from the centre gives 0.5. Measured once, so a
    // later resize of the ring isn't noticed.
    joystickExtents = {extents.x - trimmedBorder, extents.y - trimmedBorder};
    joystickUIItem->OnDown.Add({this, &JoystickController::OnJoystickDown});
    joystickUIItem->OnRelease.Add({this, &JoystickController::OnJoystickRelease});
    if (joyStickFloatAreaUIItem) {
        joyStickFloatAreaUIItem->OnDown.Add({this, &JoystickController::OnJoystickAreaDown});
        joyStickFloatAreaUIItem->OnRelease.Add({this, &JoystickController::OnJoystickAreaRelease});
    }
}

// Adding and removing must name the same handlers on the same items, which is why both go through
// this one loop. Buttons that aren't set are skipped.
void JoystickController::ConnectButtons(bool on) {
    for (const auto* button : {&btnUp, &btnDown, &btnLeft, &btnRight}) {
        ui::UIItem* item = ItemOf(*button);
        if (item == nullptr) continue;
        if (on) {
            item->OnDownUIItem.Add({this, &JoystickController::WriteButton});
            item->OnReleaseUIItem.Add({this, &JoystickController::WriteButton});
        } else {
            item->OnDownUIItem.Remove({this, &JoystickController::WriteButton});
            item->OnReleaseUIItem.Remove({this, &JoystickController::WriteButton});
        }
    }
}

void JoystickController::WriteButton(ui::UIItem* item) {
    // A null item has to stop here: it would equal `ItemOf` of a button that isn't set and be
    // taken for that button.
    if (!isOn || touchController == nullptr || item == nullptr) return;
    const char* element = item == ItemOf(btnUp)      ? "Upshift"
                          : item == ItemOf(btnDown)  ? "Downshift"
                          : item == ItemOf(btnLeft)  ? "Steering Left"
                          : item == ItemOf(btnRight) ? "Steering Right"
                                                     : nullptr;
    // Down and release share this handler, so the value comes from the item's present state and
    // not from which event fired.
    if (element != nullptr) touchController->SetButtonValue(element, item->IsPressed());
}

void JoystickController::OnGearSwitched(EventId, EventInfo* info) {
    const auto* gears = dynamic_cast<const EventInfo_II*>(info);
    if (gears == nullptr) return;
    const std::int32_t gear = gears->int1;
    const std::int32_t limit = gears->int2;
    // Only the button leading further in the gear's direction can be blocked, and only at the
    // limit: gear 3 with limit 3 turns the up button off, gear 2 turns it on again, and gear -1
    // with limit -1 turns the down button off. Gear 0 frees both.
    if (gear >= 1) {
        if (btnUp) btnUp->SetActivated(gear != limit);
    } else if (gear < 0) {
        if (btnDown) btnDown->SetActivated(gear != limit);
    } else {
        if (btnUp) btnUp->SetActivated(true);
        if (btnDown) btnDown->SetActivated(true);
    }
}

void JoystickController::OnDestroy() {
    if (!IsUseAxes()) {
        ConnectButtons(false);
        Dispatcher::Unsubscribe(EventId::GearSwitched, {this, &JoystickController::OnGearSwitched});
    }
    // True only where the hook was added, so the button form never touches the axes here.
    if (inputHook.Remove()) {
        // A stick that stops writing leaves no deflection behind it.
        if (touchController != nullptr && isOn) {
            touchController->SetAxisValue(horizontalAxisKey, 0.0f);
            touchController->SetAxisValue(verticalAxisKey, 0.0f);
        }
    }
    if (joystickUIItem) {
        joystickUIItem->OnDown.Remove({this, &JoystickController::OnJoystickDown});
        joystickUIItem->OnRelease.Remove({this, &JoystickController::OnJoystickRelease});
    }
    if (joyStickFloatAreaUIItem) {
        joyStickFloatAreaUIItem->OnDown.Remove({this, &JoystickController::OnJoystickAreaDown});
        joyStickFloatAreaUIItem->OnRelease.Remove({this, &JoystickController::OnJoystickAreaRelease});
    }
    if (m_listensToSettings) {
        m_listensToSettings = false;
        Dispatcher::Unsubscribe(EventId::OnBattleSettingsChangeVisibility,
                                {this, &JoystickController::OnBattleSettingsChangeVisibility});
    }
}

void JoystickController::Start() {
    // Read once, so preferences stored later aren't picked up by this stick. The fallbacks match
    // the defaults in `InputSettingsSaveLoad`; change them together.
    if (const engine::Prefs* prefs = engine::Prefs::Instance()) {
        deadZoneHorizontal = prefs->GetFloat(PREF_DEAD_ZONE_X, 0.07f);
        deadZoneVertical = prefs->GetFloat(PREF_DEAD_ZONE_Y, 0.3f);
        sensitivityHorizontal = prefs->GetFloat(PREF_X_SENSIBILITY, 0.5f);
        sensitivityVertical = prefs->GetFloat(PREF_Y_SENSIBILITY, 0.5f);
    }
    // Applies to the scene's own setting the rule that `SetFloatingJoystick` keeps for later
    // changes.
    if (joystickCollider) joystickCollider->SetEnabled(!isFloatingJoystick);
}

void JoystickController::Update() { CalcJoystickPosition(); }

void JoystickController::CalcJoystickPosition() {
    if (!m_pressed) {
        relativeDelta = engine::Vector2::zero();
        if (isFloatingJoystick) Fade(-speedAlphaChange);
        return;
    }
    // The touch must be read from the item that received it. `isFirstDownFloatingArea` is false
    // exactly while a press that began in the float area lasts, so it selects the area's item then
    // and the ring's item otherwise.
    const ui::UIItem* item = isFirstDownFloatingArea ? joystickUIItem.Get() : joyStickFloatAreaUIItem.Get();
    const render::Camera* camera = GuiCamera();
    if (item == nullptr || camera == nullptr || !boundingSprite) return;
    const engine::Vector3 point = TouchInWorld(*item, *camera);
    const engine::Vector3 centre = boundingSprite->transform()->position();
    // An extent of 0, as when the border equals the half size, gives no deflection on that axis
    // instead of a division by zero.
    engine::Vector2 d{joystickExtents.x != 0.0f ? (point.x - centre.x) / joystickExtents.x : 0.0f,
                      joystickExtents.y != 0.0f ? (point.y - centre.y) / joystickExtents.y : 0.0f};
    // Limits the offset to a circle and keeps its direction: (1.2, 0.9) has length 1.5 and becomes
    // (0.8, 0.6). It comes before the dead zones, which therefore judge the shortened values, one
    // axis at a time.
    if (d.magnitude() > 1.0f) d = d.normalized();
    const float x = DeadZoned(d.x, deadZoneHorizontal, sensitivityHorizontal);
    const float y = DeadZoned(d.y, deadZoneVertical, sensitivityVertical);
    relativeDelta = {x, y};
    if (sprJoystickLevel) {
        // The knob is drawn from the processed values, so it shows the deflection being sent and
        // rests on an axis whose offset is inside the dead zone.
        sprJoystickLevel->transform()->SetLocalPosition({x * joystickExtents.x, y * joystickExtents.y, 1.0f});
    }
    if (isFloatingJoystick) Fade(speedAlphaChange);
}

void JoystickController::Fade(float step) {
    RaiseAlpha(boundingSprite.Get(), step, minAlpha);
    RaiseAlpha(sprJoystickLevel.Get(), step, minAlpha);
}

void JoystickController::OnJoystickDown() {
    // The ring jumps only on the first down after a release; further downs leave it in place, so
    // the centre doesn't shift under the finger.
    if (isFloatingJoystick && isFirstDownJoystick && joystickUIItem) {
        isFirstDownJoystick = false;
        MoveBoundsToTouch(*joystickUIItem);
    }
    m_pressed = true;
}

// Also the common reset for `SetOn(false)` and the float area's release: it centres the knob and
// lets the next down place the ring again.
void JoystickController::OnJoystickRelease() {
    m_pressed = false;
    relativeDelta = engine::Vector2::zero();
    if (sprJoystickLevel) sprJoystickLevel->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    isFirstDownJoystick = true;
}

void JoystickController::OnJoystickAreaDown() {
    // The area's handlers stay registered for a fixed stick too, so the mode is checked at each
    // event.
    if (!isFloatingJoystick) return;
    m_pressed = true;
    if (isFirstDownFloatingArea && joyStickFloatAreaUIItem) {
        // Besides blocking a second move, this makes `CalcJoystickPosition` follow the area's
        // touch until the release sets it back.
        isFirstDownFloatingArea = false;
        MoveBoundsToTouch(*joyStickFloatAreaUIItem);
    }
}

void JoystickController::OnJoystickAreaRelease() {
    if (!isFloatingJoystick) return;
    OnJoystickRelease();
    isFirstDownFloatingArea = true;
}

void JoystickController::MoveBoundsToTouch(const ui::UIItem& item) {
    const render::Camera* camera = GuiCamera();
    if (!joystickBounds || camera == nullptr) return;
    const engine::Vector3 point = TouchInWorld(item, *camera);
    joystickBounds->SetPosition({point.x, point.y, joystickBounds->position().z});
}

// Runs on the input package's update, not on the component's, and sends whatever `relativeDelta`
// holds at that moment.
void JoystickController::OnInputUpdate() {
    if (!isOn || touchController == nullptr) return;
    touchController->SetAxisValue(horizontalAxisKey, relativeDelta.x);
    touchController->SetAxisValue(verticalAxisKey, relativeDelta.y);
}

void JoystickController::OnBattleSettingsChangeVisibility(EventId, EventInfo* info) {
    const auto* shown = dynamic_cast<const EventInfo_B*>(info);
    // The subscription outlasts the deactivation, since only `OnDestroy` ends it; that is how the
    // stick comes back when the window closes.
    if (shown != nullptr) gameObject()->SetActive(!shown->bool1);
}
