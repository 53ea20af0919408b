/*
 * Turns a pointer drag into two axes in [-1, 1] and two tap flags. Update finds the pointer and
 * drives BeginDrag, UpdateDrag and EndDrag, which work in interface units; the input hook
 * separately calls OnInputUpdate, which hands the latest values to the touch controller. Touch and
 * mouse shut each other out through imUseTouch, imUseMouse and fId, and ResetVar returns these to
 * idle. Start must measure the back circle before a drag rescales it.
 */
#include "src/hud/input/float_speed_xy_joystick.h"

#include <algorithm>

#include "platform/engine/component_registry.h"
#include "platform/engine/input.h"
#include "platform/engine/mathf.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/ui/base_sprite.h"
#include "src/hud/table/stat_table.h"
#include "src/core/input.h"
#include "src/hud/input/joystick_manager.h"
#include "src/hud/shell/battle_gui.h"
#include "src/hud/table/battle_chat_commands.h"
#include "src/hud/table/battle_settings.h"

KR_COMPONENT(FloatSpeedXYJoystick, KR_FIELD(upLeft), KR_FIELD(downRight), KR_FIELD(allAxis), KR_FIELD(oneAxis),
             KR_FIELD(backCircleAllAxis), KR_FIELD(frontButtonAllAxis), KR_FIELD(backCircleOneAxis),
             KR_FIELD(frontButtonOneAxis), KR_FIELD(timeBetweenStartAndEnd), KR_FIELD(timeForDoubleTapInSec),
             KR_FIELD(horizontalAxisKey), KR_FIELD(verticalAxisKey), KR_FIELD(singleTouchTap),
             KR_FIELD(doubleTouchTap), KR_FIELD(workZoneInPixX), KR_FIELD(transparencySpeed));

namespace {

bool CoveredByWindow() {
    const BattleChatCommands* commands = BattleChatCommands::Instance();
    return BattleSettings::OnScreen() || StatTable::OnScreen() || (commands != nullptr && commands->IsActive());
}

void SetColor(const engine::Ref<ui::BaseSprite>& sprite, engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

void MoveTo(const engine::Ref<ui::BaseSprite>& sprite, float x, float y) {
    if (!sprite) return;
    engine::Transform* transform = sprite->transform();
    // Only x and y come from the pointer; the sprite keeps its own depth.
    transform->SetPosition({x, y, transform->position().z});
}

engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->transform()->position() : engine::Vector3::zero();
}

}  // namespace

FloatSpeedXYJoystick::TypeJoystick FloatSpeedXYJoystick::UsedTurretJoystickType() {
    const BattleSettings* settings = BattleSettings::Instance();
    return settings != nullptr ? settings->TurretControlType() : TypeJoystick::floatingX;
}

float FloatSpeedXYJoystick::AxisX() const {
    return UsedTurretJoystickType() == TypeJoystick::floatingY ? 0.0f : axisXY.x;
}

float FloatSpeedXYJoystick::AxisY() const {
    return UsedTurretJoystickType() == TypeJoystick::floatingY ? 0.0f : axisXY.y;
}

void FloatSpeedXYJoystick::SetAxisX(float value) { axisXY.x = engine::Mathf::Clamp(value, -1.0f, 1.0f); }

void FloatSpeedXYJoystick::SetAxisY(float value) { axisXY.y = engine::Mathf::Clamp(value, -1.0f, 1.0f); }

void FloatSpeedXYJoystick::Awake() {
    touchController = Kroval::Input::TouchController();
    inputHook.Add({this, &FloatSpeedXYJoystick::OnInputUpdate});
    IsOn = true;
}

void FloatSpeedXYJoystick::OnDestroy() {
    // The zeros are written after the hook is removed, so this control's own input update cannot
    // overwrite them.
    if (!inputHook.Remove()) return;
    // A control that stops writing leaves nothing held behind it.
    WriteValues(0.0f, 0.0f, false, false);
}

void FloatSpeedXYJoystick::Start() {
    // Otherwise a finger would also read as the left mouse button, and HandleMouse, which runs
    // ahead of HandleTouches, would claim it.
    engine::Input::SetSimulateMouseWithTouches(false);
    ShowLooks(false, false);
    _alpha = engine::Color::white();
    _alpha.a = alphalvl;
    // Size and scale before any drag: BeginDrag divides by these to fit the circle to the zone, so
    // they must not be read again from the rescaled sprite.
    if (backCircleOneAxis) {
        const engine::Vector3 extents = backCircleOneAxis->GetBounds().extents;
        backOneSize = {extents.x, extents.y};
        const engine::Vector3 scale = backCircleOneAxis->scale();
        backOneScale = {scale.x, scale.y, 1.0f};
    }
    lastCoordAnchorsLeftUp = PositionOf(upLeft);
    lastCoordAnchorsRightDown = PositionOf(downRight);
}

void FloatSpeedXYJoystick::OnEnable() {
    alphalvl = 0.0f;
    ShowLooks(false, false);
}

void FloatSpeedXYJoystick::OnDisable() { ResetVar(); }

void FloatSpeedXYJoystick::Update() {
    const engine::Vector3 leftUp = PositionOf(upLeft);
    const engine::Vector3 rightDown = PositionOf(downRight);
    // Comes before the window check, so that anchors moved under an open window still refresh the
    // dead zones.
    if (leftUp != lastCoordAnchorsLeftUp || rightDown != lastCoordAnchorsRightDown) {
        lastCoordAnchorsLeftUp = leftUp;
        lastCoordAnchorsRightDown = rightDown;
        JoystickManager::UpdateDeadZones();
    }
    if (CoveredByWindow()) return;
    if (multipledForColor != 0) Fade();
    // The mouse is read only while no finger holds the stick, and touches only while the mouse
    // does not, so the two never feed one drag together.
    if (fId == -1 && !imUseTouch) HandleMouse();
    if (!imUseMouse) HandleTouches();
}

void FloatSpeedXYJoystick::HandleTouches() {
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began && !ExceptContains(touch.position)) {
            imUseTouch = true;
            // A second finger that lands during a drag takes nothing over; fId keeps naming the
            // first.
            if (!joystickIsAlive) {
                TapBookkeeping(true);
                fId = touch.fingerId;
                BeginDrag(touch.position);
            }
        }
        if (touch.fingerId != fId) continue;
        switch (touch.phase) {
            case engine::TouchPhase::Moved:
            // A resting finger is fed in too: in `speed` mode it has to add zero samples, or the
            // axis would stay at the last speed.
            case engine::TouchPhase::Stationary:
                UpdateDrag(touch.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                TapBookkeeping(false);
                EndDrag();
                break;
            case engine::TouchPhase::Began:
                break;
        }
    }
}

void FloatSpeedXYJoystick::HandleMouse() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 point{mouse.x, mouse.y};
    if (engine::Input::GetMouseButtonDown(0) && !ExceptContains(point)) {
        imUseMouse = true;
        if (!joystickIsAlive) BeginDrag(point);
    }
    // Needs imUseMouse, so a press that began in a dead zone and slid out of it moves nothing.
    if (engine::Input::GetMouseButton(0) && imUseMouse) UpdateDrag(point);
    if (engine::Input::GetMouseButtonUp(0) && imUseMouse) {
        TapBookkeeping(false);
        EndDrag();
    }
}

void FloatSpeedXYJoystick::BeginDrag(engine::Vector2 screen) {
    startTapTime = engine::Time::time();
    joystickIsAlive = true;
    startPos = ToInterface(screen);
    // Each drag measures its speed from its own start.
    lastPos = startPos;
    alphalvl = 0.0f;

    const BattleSettings* settings = BattleSettings::Instance();
    const float sensitivity = settings != nullptr ? settings->TurretRotationSensitivity()
                                                  : BattleSettings::kDefaultTurretRotationSensitivity;
    // A higher sensitivity lengthens the travel, and the lower bound keeps a zero setting from
    // making it a zero divisor. With 120 set, 0.5 gives 120 * 4 * 0.5 = 240 across and 168 up; 0.1
    // counts as 0.25 and gives 120 and 84.
    workZoneInPixXMod = workZoneInPixX * 4.0f * engine::Mathf::Clamp(sensitivity, 0.25f, 1.0f);
    workZoneInPixYMod = workZoneInPixXMod * 0.7f;

    const TypeJoystick type = UsedTurretJoystickType();
    if (type == TypeJoystick::floatingX || type == TypeJoystick::floatingY) {
        ShowLooks(false, true);
        backStationaryCircle = backCircleOneAxis;
        frontMovingButton = frontButtonOneAxis;
        // A zero size or scale cannot be divided by, so the circle then keeps its scale. Otherwise
        // a zone of 240, a start scale of 2 and an extent of 60 give 240 / 2 / 60 = 2.
        if (backStationaryCircle && backOneScale.x != 0.0f && backOneScale.y != 0.0f && backOneSize.x != 0.0f &&
            backOneSize.y != 0.0f) {
            backStationaryCircle->SetScale({workZoneInPixXMod / backOneScale.x / backOneSize.x,
                                            workZoneInPixYMod / backOneScale.y / backOneSize.y, 1.0f});
        }
    } else {
        ShowLooks(true, false);
        backStationaryCircle = backCircleAllAxis;
        frontMovingButton = frontButtonAllAxis;
    }
    MoveTo(backStationaryCircle, startPos.x, startPos.y);
    multipledForColor = 1;
}

void FloatSpeedXYJoystick::UpdateDrag(engine::Vector2 screen) {
    currentPos = ToInterface(screen);
    switch (UsedTurretJoystickType()) {
        case TypeJoystick::floatingX:
            // With a zone of 240, a pull of 60 units gives 0.25 and one of 300 gives 1.25, which
            // the setter holds at 1.
            SetAxisX((currentPos.x - startPos.x) / workZoneInPixXMod);
            MoveKnob(currentPos.x, startPos.y);
            break;
        case TypeJoystick::speed: {
            const float dt = engine::Time::deltaTime();
            // Finger speed in zones per second: 2.4 units in 0.02 s is 120 a second, which over a
            // zone of 240 gives 0.5. A frame of no length counts as no movement.
            const float sample = dt > 0.0f ? (currentPos.x - lastPos.x) / dt / workZoneInPixXMod : 0.0f;
            SetAxisX(SmoothingXMedian(sample));
            lastPos = currentPos;
            break;
        }
        case TypeJoystick::floating:
            SetAxisX((currentPos.x - startPos.x) / workZoneInPixXMod);
            SetAxisY((currentPos.y - startPos.y) / workZoneInPixYMod);
            MoveKnob(currentPos.x, currentPos.y);
            break;
        case TypeJoystick::floatingY:
            SetAxisY((currentPos.y - startPos.y) / workZoneInPixYMod);
            MoveKnob(startPos.x, currentPos.y);
            break;
    }
}

void FloatSpeedXYJoystick::EndDrag() {
    multipledForColor = -1;
    // The fade out starts at full whatever the fade in had reached; at the default speed of 5 it
    // takes 0.2 s.
    alphalvl = 1.0f;
    ResetVar();
}

void FloatSpeedXYJoystick::Ended() { EndDrag(); }

void FloatSpeedXYJoystick::MoveKnob(float x, float y) {
    if (!frontMovingButton) return;
    MoveTo(frontMovingButton, engine::Mathf::Clamp(x, startPos.x - workZoneInPixXMod, startPos.x + workZoneInPixXMod),
           engine::Mathf::Clamp(y, startPos.y - workZoneInPixYMod, startPos.y + workZoneInPixYMod));
}

// A flag set at a release stands until the next call. With the default limits, short touches
// released at 10.0 and 10.3 s make a double tap, as 10.3 <= 10.5; the next, released at 11.0 s, is
// past 10.8 and makes a single one.
void FloatSpeedXYJoystick::TapBookkeeping(bool start) {
    m_oneTap = false;
    m_doubleTap = false;
    const float now = engine::Time::time();
    if (start) {
        startTapTime = now;
        return;
    }
    if (now > startTapTime + timeBetweenStartAndEnd) return;
    twoLastTapsTime[tapCount++] = now;
    if (tapCount < 2) return;
    if (twoLastTapsTime[1] <= twoLastTapsTime[0] + timeForDoubleTapInSec) {
        m_doubleTap = true;
    } else {
        m_oneTap = true;
    }
    // The newest release becomes the first of the next pair, and with tapCount back at 1 the index
    // never passes the end of the two-element array.
    twoLastTapsTime[0] = twoLastTapsTime[1];
    tapCount = 1;
}

void FloatSpeedXYJoystick::Fade() {
    alphalvl = engine::Mathf::Clamp01(alphalvl + engine::Time::deltaTime() * transparencySpeed * multipledForColor);
    _alpha.a = alphalvl;
    for (const engine::Ref<ui::BaseSprite>* sprite :
         {&frontButtonAllAxis, &backCircleAllAxis, &frontButtonOneAxis, &backCircleOneAxis}) {
        SetColor(*sprite, _alpha);
    }
    if (alphalvl >= 1.0f || alphalvl <= 0.0f) multipledForColor = 0;
}

void FloatSpeedXYJoystick::ResetVar() {
    joystickIsAlive = false;
    axisXY = engine::Vector2::zero();
    imUseTouch = false;
    imUseMouse = false;
    fId = -1;
    currentPos = engine::Vector2::zero();
    startPos = engine::Vector2::zero();
}

// Returns a middle value of the latest samples, so that one jerky frame does not throw the axis.
// The first four calls read smoothX in arrival order; from the fifth on, five are sorted, the
// oldest is dropped and index 2 of the other four is returned. Samples 5, 1, 4, 2, 3 sort to 1, 2,
// 3, 4, 5, lose the 5 and give 3.
float FloatSpeedXYJoystick::SmoothingXMedian(float sample) {
    smoothX[smoothCount] = sample;
    smoothXTime[smoothCount] = sample;
    ++smoothCount;
    if (smoothCount > kMedianSamples) {
        std::sort(smoothX.begin(), smoothX.begin() + smoothCount);
        const float oldest = smoothXTime[0];
        auto* const end = smoothX.begin() + smoothCount;
        // The same value was stored in both arrays, so the exact comparison finds it. Rotating
        // moves it to the slot the next sample overwrites and keeps the others sorted.
        auto* const found = std::find(smoothX.begin(), end, oldest);
        std::rotate(found, found + 1, end);
        std::rotate(smoothXTime.begin(), smoothXTime.begin() + 1, smoothXTime.begin() + smoothCount);
        --smoothCount;
    }
    return smoothX[smoothCount / 2];
}

bool FloatSpeedXYJoystick::ExceptContains(engine::Vector2 screen) const {
    return std::any_of(joyAreaException.begin(), joyAreaException.end(),
                       [screen](const engine::Rect& rect) { return rect.Contains(screen); });
}

engine::Vector2 FloatSpeedXYJoystick::ToInterface(engine::Vector2 screen) const {
    const BattleGUI* gui = BattleGUI::Instance();
    const render::Camera* camera = gui != nullptr ? gui->GuiCamera() : nullptr;
    // Raw pixels then serve as interface units; start and current points both pass through here,
    // so their differences still hold.
    if (camera == nullptr) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return {world.x, world.y};
}

void FloatSpeedXYJoystick::ShowLooks(bool allAxisShown, bool oneAxisShown) {
    if (allAxis) allAxis->SetActive(allAxisShown);
    if (oneAxis) oneAxis->SetActive(oneAxisShown);
}

void FloatSpeedXYJoystick::OnInputUpdate() {
    if (IsOn) WriteValues(AxisX(), AxisY(), m_oneTap, m_doubleTap);
}

void FloatSpeedXYJoystick::WriteValues(float x, float y, bool single, bool twice) {
    if (touchController == nullptr) return;
    touchController->SetAxisValue(horizontalAxisKey, x);
    touchController->SetAxisValue(verticalAxisKey, y);
    touchController->SetButtonValue(singleTouchTap, single);
    touchController->SetButtonValue(doubleTouchTap, twice);
}
