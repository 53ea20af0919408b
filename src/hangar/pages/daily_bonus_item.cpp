/*
 * Draws one day's card from a shared DailyBonusInfo and the profile's daily bonus counters.
 * Initialize takes the record and hands over to UpdateElements, which fills the texts and pictures
 * and then sets the marks by State. The state is computed on each call, not stored, so a change in
 * the profile shows only after another UpdateElements.
 */
#include "src/hangar/pages/daily_bonus_item.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/gui/containers/bg_changer.h"
#include "src/gui/containers/item_size.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/hangar/pages/daily_bonus_info.h"
#include "src/hangar/pages/entity_sprite.h"

KR_COMPONENT(DailyBonusItem, KR_FIELD(sizeBg), KR_FIELD(sprite), KR_FIELD(useConsumableSpriteWithFrame),
             KR_FIELD(useManualDimensionsSprite), KR_FIELD(dayNumLabels), KR_FIELD(lblCount), KR_FIELD(currencySprite),
             KR_FIELD(objectsToChangeAlphaWhenDayPassed), KR_FIELD(objectsToActivateForCurrentDay),
             KR_FIELD(objectsToActivateInFutureDays), KR_FIELD(objectsToActivateInMissedDays), KR_FIELD(bgChanger),
             KR_FIELD(specialActivator), KR_FIELD(specialActivator_passedDay), KR_FIELD(specialActivator_curDay),
             KR_FIELD(specialActivator_futureDay), KR_FIELD(specialActivator_missedDay));

namespace {

// Markers are optional in the scene; an unset one is skipped.
void Switch(const engine::Ref<ActivatedUpDownButton>& marker, bool on) {
    if (marker) marker->SetActivated(on);
}

}  // namespace

engine::Vector2 DailyBonusItem::GetSize() const { return ItemSizeOf(sizeBg.Get()); }

void DailyBonusItem::Initialize(const std::vector<std::any>& parameters) {
    if (parameters.empty()) return;
    // The cast matches the exact type only: a pointer to const DailyBonusInfo would not be
    // recognised, and the card would keep its earlier data or, without any, stay undrawn.
    if (const auto* info = std::any_cast<std::shared_ptr<DailyBonusInfo>>(&parameters[0])) data = *info;
    if (!data) return;
    // Days count from 1 and indexes from 0, so day 5 gets index 4 and the object name day_05. The
    // index also serves as the card's unique id.
    dayIndex = data->day - 1;
    gameObject()->SetName(fmt::format("day_{0:02}", data->day));
    // The size is taken before UpdateElements first draws the picture, and a non-zero size is
    // kept, so initializing the card again still draws with the original dimensions.
    if (sprite && m_spriteSize == engine::Vector2{}) m_spriteSize = sprite->dimensions;
    UpdateElements();
}

DailyBonusItem::DayState DailyBonusItem::State() const {
    const auto days = static_cast<std::int32_t>(GameData::dailyBonusInfos.size());
    // Missed days are taken off the end of the table: with 30 days and 2 missed, indexes 28 and 29
    // (days 29 and 30) are Missed. This test comes first, so it wins over the other states.
    if (dayIndex >= days - ProfileInfo::dailyBonusMissed) return DayState::Missed;
    // Without data the day follows from the index, so State also works after a bare SetDayIndex.
    const std::int32_t day = data ? data->day : dayIndex + 1;
    if (day == ProfileInfo::dailyBonusDay) return DayState::Current;
    return day < ProfileInfo::dailyBonusDay ? DayState::Passed : DayState::Future;
}

void DailyBonusItem::UpdateElements() {
    if (!data) return;
    if (Kroval::BgChanger* background = bgChanger.Get()) background->SetBg(data->bgType);
    for (const engine::Ref<ui::TextMesh>& label : dayNumLabels) {
        if (label) label->SetText(std::to_string(dayIndex + 1));
    }
    if (lblCount) lblCount->SetText(data->entity.Text());
    if (ui::BaseSprite* currency = currencySprite.Get()) {
        // The currency icon belongs to money rewards only; Price is not asked for other types.
        const bool money = data->entity.type == EntityTypes::money;
        currency->gameObject()->SetActive(money);
        if (money) currency->SetSprite(data->entity.Price().SpriteName());
    }
    if (ui::SlicedSprite* picture = sprite.Get()) {
        ShowEntitySprite(*picture, data->entity, useConsumableSpriteWithFrame, m_spriteSize, useManualDimensionsSprite);
    }
    // All marks go off before one goes on, because the card may be redrawn after its day has
    // changed state and the old mark would otherwise stay.
    Switch(objectsToChangeAlphaWhenDayPassed, false);
    Switch(objectsToActivateForCurrentDay, false);
    Switch(objectsToActivateInFutureDays, false);
    Switch(objectsToActivateInMissedDays, false);
    Switch(specialActivator, false);
    switch (State()) {
    case DayState::Passed:
        Switch(objectsToChangeAlphaWhenDayPassed, true);
        // specialActivator is shared by the four states; each state's flag decides whether it is
        // on.
        Switch(specialActivator, specialActivator_passedDay);
        break;
    case DayState::Current:
        Switch(objectsToActivateForCurrentDay, true);
        Switch(specialActivator, specialActivator_curDay);
        break;
    case DayState::Future:
        Switch(objectsToActivateInFutureDays, true);
        Switch(specialActivator, specialActivator_futureDay);
        break;
    case DayState::Missed:
        Switch(objectsToActivateInMissedDays, true);
        Switch(specialActivator, specialActivator_missedDay);
        break;
    }
}
