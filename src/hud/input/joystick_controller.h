// `JoystickController`: an on-screen stick of the battle interface, the movement stick in the lower
// left. While the ring is held, the knob's offset from the ring's centre, normalised by the ring,
// shortened to length 1, passed through the dead zones and the response curves of the stored input
// settings, goes into the touch controller at two axis element names at each input update. The
// floating variant moves the ring to where the finger first lands. In the ship title the stick is
// four buttons instead, the gears' and the rudder's, each pressed state written into the touch
// controller's button element of its name as it changes; the gear buttons follow the ship's gear.
// On a touch device the stick hides while the battle settings window is shown. Held by
// `JoystickManager`; main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "src/core/event_id.h"
#include "src/hud/input/input_source_hook.h"

class ActivatedUpDownButton;
class EventInfo;
namespace input {
class CustomController;
}
namespace physics {
class BoxCollider;
}
namespace ui {
class BaseSprite;
class UIItem;
}  // namespace ui

class JoystickController : public engine::Behaviour {
public:
    static constexpr const char* PREF_DEAD_ZONE_X = "MoveJDeadZoneX";
    static constexpr const char* PREF_DEAD_ZONE_Y = "MoveJDeadZoneY";
    static constexpr const char* PREF_X_SENSIBILITY = "MoveJXSensibility";
    static constexpr const char* PREF_Y_SENSIBILITY = "MoveJYSensibility";

    // Scene settings.
    engine::Ref<ui::BaseSprite> boundingSprite;
    engine::Ref<ui::BaseSprite> sprJoystickLevel;
    std::string horizontalAxisKey;
    std::string verticalAxisKey;
    float trimmedBorder = 0.0f;
    engine::Ref<engine::Transform> joystickBounds;
    engine::Ref<physics::BoxCollider> joystickCollider;
    bool isFloatingJoystick = false;
    engine::Ref<ui::UIItem> joyStickFloatAreaUIItem;
    float speedAlphaChange = 0.0f;
    float minAlpha = 0.0f;
    // The button form's gear and rudder buttons.
    engine::Ref<ActivatedUpDownButton> btnUp;
    engine::Ref<ActivatedUpDownButton> btnDown;
    engine::Ref<ActivatedUpDownButton> btnLeft;
    engine::Ref<ActivatedUpDownButton> btnRight;

    // Replaced by the stored input settings before the first frame.
    float deadZoneHorizontal = 0.07f;
    float deadZoneVertical = 0.3f;
    float sensitivityHorizontal = 0.5f;
    float sensitivityVertical = 0.5f;

    // The ring and knob form; the ship title has the button form.
    static bool IsUseAxes();
    bool JoystickPressed() const { return m_pressed; }
    bool IsFloatingJoystick() const { return isFloatingJoystick; }
    // Enables the fixed stick's collider exactly when not floating.
    void SetFloatingJoystick(bool value);
    // Both the ring's and the knob's objects are active.
    bool Visible() const;
    // Switches both objects (in the axis form); hiding also lets go of the press (the axes keep their
    // values).
    void SetVisible(bool value);
    bool IsOn() const { return isOn; }
    // Off also releases the stick and stops its writes.
    void SetOn(bool value);
    float GetXAxis() const { return relativeDelta.x; }
    float GetYAxis() const { return relativeDelta.y; }

    void OnJoystickDown();
    void OnJoystickRelease();
    void OnJoystickAreaDown();
    void OnJoystickAreaRelease();

    // A stick without a ring item or sprite logs "No UIItem or no sprite specified in joystick.
    // Disabled." and switches its object off.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CalcJoystickPosition();
    void MoveBoundsToTouch(const ui::UIItem& item);
    void Fade(float step);
    void OnInputUpdate();
    void OnBattleSettingsChangeVisibility(EventId id, EventInfo* info);
    void SetUpAxes();
    void ConnectButtons(bool on);
    void WriteButton(ui::UIItem* item);
    void OnGearSwitched(EventId id, EventInfo* info);

    input::CustomController* touchController = nullptr;
    engine::Ref<ui::UIItem> joystickUIItem;
    engine::Vector2 relativeDelta;
    engine::Vector2 joystickExtents;
    bool isFirstDownFloatingArea = true;
    bool isFirstDownJoystick = true;
    bool m_pressed = false;
    bool isOn = false;
    InputSourceHook inputHook;
    bool m_listensToSettings = false;
};
