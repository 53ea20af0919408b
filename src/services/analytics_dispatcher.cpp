/*
 * Turns game events into analytics calls. `Awake` subscribes one handler, `OnEvent`, to the ids in
 * `kHandled`, and `OnDestroy` removes the same ones. `OnEvent` works in two stages: a first switch
 * takes the events that need no payload or a special one, and the rest must carry a single number,
 * which a second switch interprets by event id. The helpers above it build the events and read the
 * player's level at the time of logging.
 */
#include "src/services/analytics_dispatcher.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/battle/battle_tutorial.h"
#include "src/battle/game_manager.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_settings.h"
#include "src/data/profile_info.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/entity_types.h"
#include "src/data/tutorials.h"
#include "src/services/base/analytics_wrapper.h"
#include "src/services/expected_payload.h"
#include "src/services/leave_battle_action.h"
#include "src/services/metrics_wrapper.h"

KR_COMPONENT(AnalyticsDispatcher);

namespace {

using AnalyticsEnums::Action;
using AnalyticsEnums::Category;
using AnalyticsEnums::Subject;
using Lessons = BattleTutorial::BattleLessons;

// Subscribing and unsubscribing both walk this list, so they cannot drift apart. A new id also
// needs a case in `OnEvent`: without one it is expected to carry a single number and is then
// ignored.
constexpr EventId kHandled[] = {
    EventId::BattleLessonStarted, EventId::BattleLessonAccomplished, EventId::BattleTutorialSkipping,
    EventId::TutorialStarted,     EventId::TutorialCompleted,        EventId::PlayerFled,
    EventId::BattleEnd,           EventId::TroubleDisconnect,        EventId::NetDisconnectWithCause,
    EventId::ProfileServerChoosed, EventId::RewardedVideoClicked,    EventId::ConsumableUsed,
    EventId::ConsumableBought,    EventId::DailyBonusTaken,          EventId::FortuneWheelRolled,
    EventId::ConsumableKitBought, EventId::SettingsSubmited,         EventId::CamouflageBought,
    EventId::StickerBought,
};

std::string Friendly(Lessons lesson) { return EnumExtensions::ToFriendlyString(lesson); }

// Category, Action and the player's level as Label.
AnalyticsEventParameters AtLevel(Category category, Action action) {
    AnalyticsEventParameters event;
    event.SetCategory(category).SetAction(action).SetLabel(Subject::PlayerLevel, ProfileInfo::Level());
    return event;
}

// Logs the leaving itself and, when a lesson was unfinished, a second event with the same action
// under `BattleLessons`. That one names the current lesson as its label, so the player's level
// moves to the value.
void LeaveBattle(Action action, bool lessonUnfinished) {
    AnalyticsWrapper::LogEvent(AtLevel(Category::LeaveBattle, action));
    if (!lessonUnfinished) return;
    const BattleTutorial& tutorial = UpwardLink<BattleTutorial>::Get();
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(Category::BattleLessons)
                                   .SetAction(action)
                                   .SetLabel(Subject::BattleLesson, Friendly(tutorial.CurrentBattleLesson()))
                                   .SetValue(ProfileInfo::Level()));
}

void Completed(Category category, Subject subject, const std::string& step) {
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(category)
                                   .SetAction(Action::Completed)
                                   .SetLabel(subject, step)
                                   .SetValue(ProfileInfo::Level()));
}

// The event for the label of the vehicle, then for the player's level.
void ItemBought(Category category, Subject subject, std::int32_t id) {
    AnalyticsEventParameters event;
    event.SetCategory(category).SetAction(Action::Bought, subject, id).SetLabel(Subject::VehicleID,
                                                                                ProfileInfo::InstalledVehicle());
    AnalyticsWrapper::LogEvent(event);
    // Category and action carry over from the event just logged; only the label is set anew.
    AnalyticsWrapper::LogEvent(event.SetLabel(Subject::PlayerLevel, ProfileInfo::Level()));
}

// The analytics event is logged first and needs no price. The buying record follows only when a
// price was found, so an id 7 absent from the catalogue still gives its event, then an error line
// and no `LogBuying`.
void Purchase(Category category, std::int32_t id, const std::optional<AnalyticsBuyingParameters>& priced) {
    AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                   .SetCategory(category)
                                   .SetAction(category == Category::ConsumableBuying ? Subject::ConsumableID : Subject::KitID,
                                              id)
                                   .SetLabel(Subject::PlayerLevel, ProfileInfo::Level()));
    if (!priced) {
        engine::Debug::LogError(fmt::format("AnalyticsDispatcher: {0} {1} is not in the catalogue; no purchase reported",
                                            EnumExtensions::ToFriendlyString(category), id));
        return;
    }
    // A copy, because the setters below change the object and `priced` is const.
    AnalyticsBuyingParameters purchase = *priced;
    AnalyticsWrapper::LogBuying(purchase.SetId(id).SetType(category).SetAmount(1));
}

// None when the catalogue is not there, the id is not in it or its entry is null; `Purchase`
// treats these alike.
std::optional<AnalyticsBuyingParameters> ConsumablePrice(std::int32_t id) {
    if (!GameCatalogues::consumableInfos) return std::nullopt;
    for (const auto& [key, info] : *GameCatalogues::consumableInfos) {
        if (key == id && info) return AnalyticsBuyingParameters().SetCurrencyAndPrice(info->price);
    }
    return std::nullopt;
}

// Besides a missing catalogue, id or entry, a kit can itself have no price to give; that also
// yields none, so `Purchase` logs the error line instead of a buying record.
std::optional<AnalyticsBuyingParameters> KitPrice(std::int32_t id) {
    if (!GameCatalogues::consumableKitInfos) return std::nullopt;
    const auto found = GameCatalogues::consumableKitInfos->find(id);
    if (found == GameCatalogues::consumableKitInfos->end() || !found->second) return std::nullopt;
    const std::optional<ProfileInfo::Price> price = found->second->Price();
    if (!price) return std::nullopt;
    return AnalyticsBuyingParameters().SetCurrencyAndPrice(*price);
}

}  // namespace

void AnalyticsDispatcher::Awake() {
    // The handler is given as this object and a member function; `OnDestroy` has to name the same
    // pair to take it off again, or the dispatcher would go on calling a destroyed component.
    for (EventId id : kHandled) Dispatcher::Subscribe(id, {this, &AnalyticsDispatcher::OnEvent}, Dispatcher::NORMAL_PRIORITY);
}

void AnalyticsDispatcher::OnDestroy() {
    for (EventId id : kHandled) Dispatcher::Unsubscribe(id, {this, &AnalyticsDispatcher::OnEvent});
}

// `info` is read only through `ExpectedPayload`, and a null result drops the event. Cases that
// need no payload return before any such check, so they work whatever `info` holds.
void AnalyticsDispatcher::OnEvent(EventId id, EventInfo* info) {
    const BattleTutorial& tutorial = UpwardLink<BattleTutorial>::Get();
    switch (id) {
        case EventId::BattleTutorialSkipping: AnalyticsWrapper::LogBattleLessonsSkip(); return;
        case EventId::PlayerFled:
            // Fleeing counts against a lesson only while the tutorial is actually running.
            // `BattleEnd` below asks just whether it is completed.
            LeaveBattle(Action::LeftBattleManually, tutorial.IsRunning() && !tutorial.IsCompleted());
            return;
        case EventId::TroubleDisconnect:
            // Logs only the leaving, without the lesson event that `LeaveBattle` can add.
            AnalyticsWrapper::LogEvent(AtLevel(Category::LeaveBattle, Action::LeftBattleDisconnected));
            return;
        case EventId::ProfileServerChoosed:
            AnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                           .SetCategory(Category::ChooseServer)
                                           .SetAction(Subject::Region, MetricsWrapper::RegionName())
                                           .SetLabel(Subject::PlayerLevel, ProfileInfo::Level()));
            return;
        case EventId::SettingsSubmited: MetricsWrapper::SetDataUser(); return;
        case EventId::NetDisconnectWithCause:
        case EventId::RewardedVideoClicked: {
            // Both events carry one text but place it differently. A disconnect cause becomes part
            // of the action, with the level as label; the state of a rewarded video becomes the
            // label, with the level as value.
            const auto* text = ExpectedPayload<EventInfo_S>("AnalyticsDispatcher", id, info);
            if (text == nullptr) return;
            AnalyticsEventParameters event;
            if (id == EventId::NetDisconnectWithCause) {
                event.SetCategory(Category::NetDisconnect)
                    .SetAction(Subject::NetDisconnectCause, text->str1)
                    .SetLabel(Subject::PlayerLevel, ProfileInfo::Level());
            } else {
                event.SetCategory(Category::RewardedVideo)
                    .SetAction(Action::Clicked)
                    .SetLabel(Subject::State, text->str1)
                    .SetValue(ProfileInfo::Level());
            }
            AnalyticsWrapper::LogEvent(event);
            return;
        }
        case EventId::ConsumableUsed: {
            const auto* used = ExpectedPayload<EventInfo_II>("AnalyticsDispatcher", id, info);
            // The first number is the player who used the consumable, the second the consumable.
            // Uses by other players are dropped here, so only this player's own are counted.
            if (used == nullptr || used->int1 != BattleState::MyPlayerId()) return;
            AnalyticsEventParameters event;
            event.SetCategory(Category::ConsumableUsage)
                .SetAction(Subject::ConsumableID, used->int2)
                .SetValue(ProfileInfo::Level())
                .SetLabel(Subject::GameMode, GameSettings::Mode());
            AnalyticsWrapper::LogEvent(event);
            // One use gives two events, alike except for the label: the game mode first, then the
            // map.
            AnalyticsWrapper::LogEvent(event.SetLabel(Subject::MapName, GameManager::CurrentMap()));
            return;
        }
        default: break;
    }
    // Only events left over by the first switch get here, and they share one payload type. What
    // the number means depends on the id: a lesson, a tutorial, an item id, a day, a reward type
    // or the way a battle ended.
    const auto* number = ExpectedPayload<EventInfo_I>("AnalyticsDispatcher", id, info);
    if (number == nullptr) return;
    const std::int32_t value = number->int1;
    switch (id) {
        case EventId::BattleLessonStarted:
            AnalyticsWrapper::LogStartTutorialStep(Subject::BattleLesson, static_cast<Lessons>(value));
            return;
        case EventId::BattleLessonAccomplished:
            // An accomplished lesson is logged twice: as a `Completed` event with the lesson's
            // name, and as the end of the step that `BattleLessonStarted` opened.
            // `TutorialCompleted` does the same for tutorials.
            Completed(Category::BattleLessons, Subject::BattleLesson, Friendly(static_cast<Lessons>(value)));
            AnalyticsWrapper::LogEndTutorialStep(Subject::BattleLesson, static_cast<Lessons>(value));
            return;
        case EventId::TutorialStarted:
            AnalyticsWrapper::LogStartTutorialStep(Subject::Tutorial, static_cast<Tutorials>(value));
            return;
        case EventId::TutorialCompleted:
            Completed(Category::Tutorials, Subject::Tutorial, EnumExtensions::ToFriendlyString(static_cast<Tutorials>(value)));
            AnalyticsWrapper::LogEndTutorialStep(Subject::Tutorial, static_cast<Tutorials>(value));
            return;
        // The number is translated into an action by `LeaveBattleAction`; an uncompleted tutorial
        // adds the lesson event with that same action.
        case EventId::BattleEnd: LeaveBattle(LeaveBattleAction(value), !tutorial.IsCompleted()); return;
        case EventId::ConsumableBought: Purchase(Category::ConsumableBuying, value, ConsumablePrice(value)); return;
        case EventId::ConsumableKitBought: Purchase(Category::ConsumableKitBuying, value, KitPrice(value)); return;
        case EventId::DailyBonusTaken:
        case EventId::FortuneWheelRolled: {
            // Both rewards share the player's level as value, set once after the branch. They
            // differ in the label: the number itself is the day of a daily bonus, but for the
            // wheel it is cast to the `EntityTypes` value won.
            AnalyticsEventParameters event;
            if (id == EventId::DailyBonusTaken) {
                event.SetCategory(Category::DailyBonus).SetAction(Action::Taken).SetLabel(Subject::Day, value);
            } else {
                event.SetCategory(Category::FortuneWheel)
                    .SetAction(Action::Rolled)
                    .SetLabel(Subject::Reward, static_cast<EntityTypes>(value));
            }
            AnalyticsWrapper::LogEvent(event.SetValue(ProfileInfo::Level()));
            return;
        }
        // Each purchase gives two events, one labelled with the installed vehicle and one with the
        // player's level. No price is looked up and no buying record is made, unlike for
        // consumables and kits.
        case EventId::CamouflageBought: ItemBought(Category::CamouflageBuying, Subject::CamouflageID, value); return;
        case EventId::StickerBought: ItemBought(Category::StickerBuying, Subject::StickerID, value); return;
        default: return;
    }
}
