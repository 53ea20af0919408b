// `TopPanelValues`: the strip at the top of the battle screen: the battle clock (minutes and
// seconds left, never negative), the experience earned in this battle, the gold and silver
// balances, the own nickname and flag, the gold-rush section and, near the end, the offer to
// prolong the battle for gold (the clock blinks red, the prolong button pulses). The battle flow
// raises and takes down the offer and feeds the balances. Handles `MainTankAppeared` (priority 4),
// `ExperienceAcquired`, `ProfileMoneyChange` and `FlagSettingsChanged` (priority 3), from creation
// to destruction. One per battle scene, reached through its statics; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "src/core/event_id.h"

class EventInfo;
namespace engine {
class GameObject;
}
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
class UIItem;
}  // namespace ui

class TopPanelValues : public engine::Behaviour {
public:
    engine::Ref<ui::TextMesh> earnedExperience;
    engine::Ref<ui::TextMesh> earnedGold;
    engine::Ref<ui::TextMesh> earnedSilver;
    engine::Ref<ui::TextMesh> timer;
    engine::Ref<engine::GameObject> goldRushSection;
    engine::Ref<ui::TextMesh> goldRushAward;
    engine::Ref<ui::TextMesh> goldRushTimer;
    // Unset: the object of `sprProlongGame` stands for it. Its clickable item buys.
    engine::Ref<engine::GameObject> btnProlongGame;
    engine::Ref<ui::BaseSprite> sprProlongGame;
    float prolongGameAnimation_minAlpha = 0.3f;
    float prolongGameAnimation_maxAlpha = 0.7f;
    engine::Ref<ui::TextMesh> lblProlongGamePrompt;
    engine::Ref<ui::TextMesh> lblProlongGamePrice;
    float prolongButtonBlinkTime = 1.0f;
    engine::Ref<ui::SlicedSprite> countryFlag;
    engine::Ref<ui::TextMesh> nickName;
    bool nickPosFrozen = false;

    // The live one, or null.
    static TopPanelValues* Instance();

    // Raises or takes down the offer with the price to show; nothing without a panel.
    static void ShowCriticalTime(bool shown, std::int32_t displayedPrice);
    static bool CriticalTime();
    // Each nothing without the panel or its label or section.
    static void SetGoldRushAward(std::int32_t award);
    static void SwitchGoldRush(bool on);
    static void SetEarnedGold(std::int32_t gold);
    static void SetEarnedSilver(std::int32_t silver);
    static std::string NickName();
    static void SetNickName(const std::string& name);
    static std::string Timer();
    // Also writes the gold-rush section's clock.
    static void SetTimer(const std::string& text);

    // The prolong button's handler: buys a prolongation at the price offered.
    void OnProlongGameClick();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::GameObject* ProlongButton() const;
    void ApplyFlagOptions();
    engine::Routine BlinkClock();
    engine::Routine PulseButton();
    void OnMainTankAppeared(EventId id, EventInfo* info);
    void OnExperienceAcquired(EventId id, EventInfo* info);
    void OnProfileMoneyChange(EventId id, EventInfo* info);
    void OnFlagSettingsChanged(EventId id, EventInfo* info);

    inline static engine::Vector3 defNickLocPosition;
    inline static std::int32_t prevTimeRemaining = -1;
    inline static std::int32_t minutes = 0;
    inline static std::int32_t seconds = 0;
    inline static engine::Color normTimerColor = engine::Color::white();

    std::int32_t earnedExperienceInt = 0;
    bool criticalTime = false;
    engine::Ref<ui::UIItem> boundProlongButton;
};
