// `DailyBonusItem`: the card of one day of the daily bonus: its number, the reward's caption,
// picture and currency icon, the background of its colour, and one of the passed, current,
// future or missed marks. A grid item of the daily bonus page's `Factory`; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "src/gui/containers/i_item.h"

class ActivatedUpDownButton;
class DailyBonusInfo;
namespace Kroval {
class BgChanger;
}
namespace ui {
class BaseSprite;
class SlicedSprite;
class TextMesh;
}  // namespace ui

class DailyBonusItem : public engine::Behaviour, public IItem {
public:
    enum class DayState : std::int32_t { Passed, Current, Future, Missed };

    engine::Ref<ui::SlicedSprite> sizeBg;
    engine::Ref<ui::SlicedSprite> sprite;
    bool useConsumableSpriteWithFrame = true;
    bool useManualDimensionsSprite = false;
    std::vector<engine::Ref<ui::TextMesh>> dayNumLabels;
    engine::Ref<ui::TextMesh> lblCount;
    engine::Ref<ui::BaseSprite> currencySprite;
    engine::Ref<ActivatedUpDownButton> objectsToChangeAlphaWhenDayPassed;
    engine::Ref<ActivatedUpDownButton> objectsToActivateForCurrentDay;
    engine::Ref<ActivatedUpDownButton> objectsToActivateInFutureDays;
    engine::Ref<ActivatedUpDownButton> objectsToActivateInMissedDays;
    engine::Ref<Kroval::BgChanger> bgChanger;
    engine::Ref<ActivatedUpDownButton> specialActivator;
    bool specialActivator_passedDay = false;
    bool specialActivator_curDay = false;
    bool specialActivator_futureDay = false;
    bool specialActivator_missedDay = false;

    std::int32_t DayIndex() const { return dayIndex; }
    void SetDayIndex(std::int32_t value) { dayIndex = value; }
    // The day's state by the profile's current day and missed days.
    DayState State() const;

    bool IsDestroyed() const override { return gameObject() == nullptr; }
    engine::Vector2 GetSize() const override;
    // [0]: the `DailyBonusInfo` (a shared pointer).
    void Initialize(const std::vector<std::any>& parameters) override;
    std::string GetUniqId() const override { return std::to_string(dayIndex); }
    engine::Transform* MainTransform() override { return transform(); }
    void UpdateElements() override;

private:
    std::shared_ptr<const DailyBonusInfo> data;
    std::int32_t dayIndex = 0;
    engine::Vector2 m_spriteSize;
};
