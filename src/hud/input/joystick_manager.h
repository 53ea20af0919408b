// `JoystickManager`: the sticks of the battle interface at "Controls" under its lower-left anchor:
// the objects of the sticks in template order (the movement stick first), the floating touch
// joystick `ScreenJoystick` with its dead zones, and the gyroscope multipliers of the flying
// vehicles. One per battle interface, reached through `Instance`; main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class FloatSpeedXYJoystick;
class IDeadZone;
class JoystickController;

class JoystickManager : public engine::Behaviour {
public:
    // The player's control option that steers by tilting the device.
    static constexpr std::int32_t kGyroscopeControlOption = 1;

    std::vector<engine::Ref<engine::GameObject>> joysticks;
    engine::Ref<FloatSpeedXYJoystick> ScreenJoystick;
    float horizontalGyroQualifier = 0.0f;
    float verticalGyroQualifier = 0.0f;

    // The live one, or null.
    static JoystickManager* Instance();
    // Gives the floating joystick the rectangle of every registered dead zone, in registration
    // order; nothing without a manager or a floating joystick.
    static void UpdateDeadZones();

    // The stick on the object of `joysticks` at `index`, or null.
    JoystickController* Stick(std::size_t index) const;
    float HorizontalGyroQualifier() const { return horizontalGyroQualifier; }
    float VerticalGyroQualifier() const { return verticalGyroQualifier; }

    // The registered dead-zone objects, in registration order.
    const std::vector<IDeadZone*>& DeadZoneObjects() const { return deadZoneObjects; }
    // A dead-zone object switched on (registered once) or off (dropped when registered).
    void OnDeadZoneObjectStateChanged(IDeadZone* zone, bool on);

    void Awake() override;
    // Shows each stick that is on unless the player steers by gyroscope.
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<IDeadZone*> deadZoneObjects;
};
