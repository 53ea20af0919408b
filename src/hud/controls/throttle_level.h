// `ThrottleLevel`: the vertical throttle of the flying titles. A thumb, dragged or moved by two
// step buttons or by the keyboard's throttle axis, sets the static `Value` (0..1, shown as a
// percentage) that the flying vehicles read every frame; beside it a filler shows how fast the
// vehicle flies between its minimum and maximum speed. The thumb takes touches while the own
// vehicle lives and `IsOn`; every life starts at the lowest throttle. Handles `MainTankAppeared`,
// `MyTankRespawned` and `TankKilled` (priority 3, from creation to destruction). A component of the
// battle interface; main thread only.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class ActivationScript;
class EventInfo;
class FlightController;
namespace ui {
class HitBox;
class SlicedSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class ThrottleLevel : public engine::Behaviour {
public:
    // Local units per second of the fixed time step.
    static constexpr float THUMB_SLIDING_SPEED = 200.0f;

    engine::Ref<engine::GameObject> wrapper;
    engine::Ref<engine::GameObject> thumb;
    engine::Ref<engine::GameObject> filler;
    // Its height sets the travel.
    engine::Ref<ui::SlicedSprite> sprBackground;
    float throttleMultiplier = 2.0f;
    // State 0 for the touch layout, 1 otherwise.
    engine::Ref<ActivationScript> platformSpecificPositionChanger;
    float maxFillerSizeOffset = 0.0f;
    float topThumbOffset = 0.0f;
    float bottomThumbOffset = 0.0f;
    engine::Ref<ui::TextMesh> lblThrottlePercent;

    // Outlive the widget: the last throttle stays until a widget changes it.
    inline static float s_value = 0.0f;
    inline static engine::Vector3 thumbPosition;
    inline static engine::Vector2 fillerSize;
    inline static engine::Ref<ui::HitBox> fillerCollider;

    static float Value() { return s_value; }
    static void SetValue(float value) { s_value = value; }

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { isOn = value; }
    // Back to the lowest position; the thumb and the value follow in the next frame with input.
    void ResetThrottle() { ResetThumbPosition(); }
    // 1 above the maximum speed, else where the current speed lies between minimum and maximum.
    float AccelerationProgress() const;

    virtual float MinFillerSize() const { return 0.0f; }
    virtual float MaxFillerSize() const;
    float MinThumbPosition() const { return bottomThumbOffset; }
    float MaxThumbPosition() const;

    // The step buttons of the layout.
    void OnBtnHigherPressed() { isThumbPressedHigher = true; }
    void OnBtnLowerPressed() { isThumbPressedLower = true; }
    void OnBtnRelease() { isThumbPressedHigher = isThumbPressedLower = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void OnMyTankRespawned(EventId id, EventInfo* info);
    virtual void ResetThumbPosition();
    virtual void SetupFiller();
    virtual void UpdateFiller();
    virtual void UpdateValue();
    // The thumb follows the touch of `pressed`, within its travel.
    virtual void CalcThumbPressed(const ui::UIItem& pressed);
    virtual void CalcThumbPressedHigher();
    virtual void CalcThumbPressedLower();
    // The keyboard's throttle axis.
    virtual void CalcThumbAndBarReleased();

    engine::Ref<FlightController> flightController;

private:
    void OnLevelPressed() { isThumbPressed = true; }
    void OnLevelReleased() { isThumbPressed = false; }
    void OnLevelBarPressed() { isBarPressed = true; }
    void OnLevelBarReleased() { isBarPressed = false; }
    void HookTouches();
    void UnhookTouches();
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnTankKilled(EventId id, EventInfo* info);
    float BackgroundHeight() const;

    engine::Ref<ui::UIItem> thumbUIItem;
    engine::Ref<ui::SlicedSprite> fillerSprite;
    engine::Ref<ui::UIItem> fillerUIItem;
    bool isBarPressed = false;
    bool isThumbPressed = false;
    bool isThumbPressedHigher = false;
    bool isThumbPressedLower = false;
    bool isOn = true;
    bool m_hooked = false;
};
