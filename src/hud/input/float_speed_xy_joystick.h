// `FloatSpeedXYJoystick`: the floating touch joystick, the aiming control of the battle interface.
// A touch (or, with no touch in progress, the left mouse button) that begins outside the dead zones
// puts the stick under the finger; the drag becomes the axes "Screen Axis X" and "Screen Axis Y"
// by the turret control type of the battle settings, and short touches become "Single Tap" and
// "Double Tap". The four values go into the touch controller at each input update. While the
// battle settings, the stat table or the quick commands are shown, nothing is read or changed.
// Held by `JoystickManager` as its `ScreenJoystick`; main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/hud/input/input_source_hook.h"
#include "src/hud/input/type_joystick.h"

namespace input {
class CustomController;
}
namespace ui {
class BaseSprite;
}

class FloatSpeedXYJoystick : public engine::Behaviour {
public:
    using TypeJoystick = ::TypeJoystick;

    // Scene settings.
    engine::Ref<engine::GameObject> upLeft;
    engine::Ref<engine::GameObject> downRight;
    engine::Ref<engine::GameObject> allAxis;
    engine::Ref<engine::GameObject> oneAxis;
    engine::Ref<ui::BaseSprite> backCircleAllAxis;
    engine::Ref<ui::BaseSprite> frontButtonAllAxis;
    engine::Ref<ui::BaseSprite> backCircleOneAxis;
    engine::Ref<ui::BaseSprite> frontButtonOneAxis;

    float timeBetweenStartAndEnd = 0.4f;
    float timeForDoubleTapInSec = 0.5f;
    std::string horizontalAxisKey = "Screen Axis X";
    std::string verticalAxisKey = "Screen Axis Y";
    std::string singleTouchTap = "Single Tap";
    std::string doubleTouchTap = "Double Tap";
    float workZoneInPixX = 120.0f;
    float transparencySpeed = 5.0f;
    bool IsOn = false;

    // `floatingX` without a battle settings window, else the window's turret control type; read
    // afresh at every use.
    static TypeJoystick UsedTurretJoystickType();

    // Both read 0 while the mode is `floatingY`. Setting clamps to [-1, 1].
    float AxisX() const;
    float AxisY() const;
    void SetAxisX(float value);
    void SetAxisY(float value);
    bool oneTap() const { return m_oneTap; }
    bool doubleTap() const { return m_doubleTap; }

    // Dead zones in screen pixels, kept by `JoystickManager::UpdateDeadZones`.
    void AddAreaExcepts(engine::Rect rect) { joyAreaException.push_back(rect); }
    void ClearAreaExcepts() { joyAreaException.clear(); }
    // Ends the drag as a release does.
    void Ended();

    // Travel of the current drag, in interface units.
    float WorkZoneX() const { return workZoneInPixXMod; }
    float WorkZoneY() const { return workZoneInPixYMod; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr int kMedianSamples = 4;

    void HandleTouches();
    void HandleMouse();
    void BeginDrag(engine::Vector2 screen);
    void UpdateDrag(engine::Vector2 screen);
    void EndDrag();
    void MoveKnob(float x, float y);
    void TapBookkeeping(bool start);
    void Fade();
    void ResetVar();
    float SmoothingXMedian(float sample);
    bool ExceptContains(engine::Vector2 screen) const;
    engine::Vector2 ToInterface(engine::Vector2 screen) const;
    void ShowLooks(bool allAxisShown, bool oneAxisShown);
    void OnInputUpdate();
    void WriteValues(float x, float y, bool single, bool twice);

    input::CustomController* touchController = nullptr;
    engine::Vector2 axisXY;
    bool m_oneTap = false;
    bool m_doubleTap = false;
    std::array<float, 2> twoLastTapsTime{};
    int tapCount = 0;
    float startTapTime = 0.0f;
    int fId = -1;
    std::vector<engine::Rect> joyAreaException;
    bool joystickIsAlive = false;
    bool imUseTouch = false;
    bool imUseMouse = false;
    engine::Vector2 startPos;
    engine::Vector2 currentPos;
    engine::Vector2 lastPos;
    float workZoneInPixXMod = 0.0f;
    float workZoneInPixYMod = 0.0f;
    engine::Vector2 backOneSize;
    engine::Vector3 backOneScale;
    engine::Ref<ui::BaseSprite> backStationaryCircle;
    engine::Ref<ui::BaseSprite> frontMovingButton;
    engine::Vector3 lastCoordAnchorsLeftUp;
    engine::Vector3 lastCoordAnchorsRightDown;
    // The speed samples: `smoothX` sorted once full, `smoothXTime` in arrival order.
    std::array<float, kMedianSamples + 1> smoothX{};
    std::array<float, kMedianSamples + 1> smoothXTime{};
    int smoothCount = 0;
    int multipledForColor = 0;
    float alphalvl = 0.0f;
    engine::Color _alpha = engine::Color::white();
    InputSourceHook inputHook;
};
