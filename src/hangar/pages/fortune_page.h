// `FortunePage`: the wheel of fortune ("FortunePage"). The player swipes the wheel (or presses
// rotate, then stop); the wheel asks the game server for a roll while it turns, keeps turning until
// the answer is in and `minRotationTime` has passed since the release, then brakes uniformly onto
// the server's sector. The won reward waits on the award tab until it is taken, a second request.
// The static queries say how many spins are left and when the next is due, from the profile's
// "WheelOfFortune" and the online time of `FortuneWheelController`. The single instance lives with
// the hangar scene; a component of the page object made by the pager. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "src/core/enum_names.h"
#include "src/hangar/hangar_page.h"

class ActivatedUpDownButton;
class Factory;
class RoulettItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class SlicedSprite;
class TextMesh;
class ToggleButtonGroup;
class UIItem;
}  // namespace ui

class FortunePage : public HangarPage {
public:
    static constexpr const char* kPageName = "FortunePage";
    static constexpr const char* kRollPath = "/gamble/wheel/roll";
    static constexpr const char* kRewardPath = "/gamble/wheel/reward";

    enum class RoulettState : std::int32_t { Stop = 0, Drag = 1, Rotate = 2, Deceleration = 3 };
    KR_ENUM_NAMES_IN_CLASS(RoulettState, Stop, Drag, Rotate, Deceleration)
    enum class Tab : std::int32_t { Roulett = 0, Award = 1 };

    // Set in the scene.
    engine::Ref<Factory> roulettFactory;
    engine::Ref<engine::Transform> roulettSprite;
    engine::Ref<ui::UIItem> swipeUIItem;
    engine::Ref<ui::ToggleButtonGroup> tabs;
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<ActivatedUpDownButton> roulettLock;
    engine::Ref<ui::TextMesh> roulettLockText;
    engine::Ref<ui::TextMesh> roulettLockTime;
    engine::Ref<ui::TextMesh> lblUseNumber;
    engine::Ref<ActivatedUpDownButton> btnTakeAward;
    engine::Ref<ui::SlicedSprite> awardWindowSprite;
    engine::Ref<ui::TextMesh> awardWindowText;
    engine::Ref<engine::GameObject> BtnOk;
    engine::Ref<engine::GameObject> BtnRotate;
    engine::Ref<engine::GameObject> BtnStop;
    std::vector<engine::Ref<engine::GameObject>> objectsToShowRewardedVideo;
    std::vector<engine::Ref<engine::GameObject>> objectsToShowDidntLoadVideo;
    float minSwipeDistance = 50.0f;
    float minStartCircularVelocity = 100.0f;
    float maxStartCircularVelocity = 1080.0f;
    float stopCircularVelocity = 30.0f;
    float minRotationTime = 3.0f;
    float maxDeceleration = 360.0f;
    bool isManuallyRotation = true;
    float timeDelta = 0.0f;
    float minTimeToSpin = 0.0f;
    float maxTimeToSpin = 0.0f;

    static FortunePage* Instance();

    // ---- attempts: the profile's wheel section and the local wait ----
    static std::int32_t AttemptsLeft();
    static std::int32_t Sector();
    // The profile's "timeout", on the game clock.
    static std::int32_t ProfileTimeout();
    static std::int32_t TimeToNextAttempt();
    static bool IsWaitingForNextAttempt() { return AttemptsLeft() >= 1 && TimeToNextAttempt() > 0; }
    static bool IsAllAttemptsUsed() { return AttemptsLeft() < 1; }
    static bool CanSpinTheRoulett() { return AttemptsLeft() >= 1 && TimeToNextAttempt() <= 0; }
    static std::int32_t CurAttempt();
    static bool IsAwardObtained() { return Sector() == 0; }
    // Refreshes the local wait when the last roll was on an earlier UTC day; an unreadable stored
    // time counts as today.
    static void CheckLastSpin();

    // ---- the wheel ----
    RoulettState State() const { return state; }
    void SetState(RoulettState value);
    Tab SelectedTab() const;
    void SelectTab(Tab tab);
    bool IsWaitingServerAnswer() const { return isWaitingServerAnswer; }
    // The braking's whole angle and current speed.
    float S() const { return s; }
    float AccelerationSpeed() const { return accelerationSpeed; }
    float ClampedCircularVelocity() const;
    RoulettItem* TargetItem() const;
    float CurRoulettRotationProgress() const;

    // Touch down and up on the swipe area, at a screen point.
    void OnDown(engine::Vector2 position);
    void OnUp(engine::Vector2 position);
    void OnBtnRotateClick();
    void OnBtnStopClick();
    void OnBtnOkClick();
    void OnTakeAwardClick();
    void TakeAward();
    void UpdateElements();

    void Update() override;

protected:
    void Create() override;
    void Destroy() override;
    void Init() override;
    void Show() override;

private:
    void OnTimerTick(EventId id, EventInfo* info);
    void OnLanguageChange(EventId id, EventInfo* info);
    void OnProfileLoaded(EventId id, EventInfo* info);
    void OnTabChanged();
    void TabsChanged(ui::ToggleButtonGroup* group);
    void SwipeDown() { OnDown(PointerPosition()); }
    void SwipeUp() { OnUp(PointerPosition()); }
    void Listen(bool listen);
    void SendRoll();
    void StartDeceleration();
    void Brake(float dt);
    void Turn(float angle);
    void SetAngle(float z);
    bool CanTouch() const;
    static engine::Vector2 PointerPosition();

    RoulettState state = RoulettState::Stop;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float accelerationSpeed = 0.0f;
    float acceleration = 0.0f;
    float s = 0.0f;
    float sAccumulated = 0.0f;
    float sDelta = 0.0f;
    engine::Vector2 awardSpriteInitialSize;
    bool isWaitingServerAnswer = false;
    bool btnEnabled = true;
    Tab m_tab = Tab::Roulett;
};
