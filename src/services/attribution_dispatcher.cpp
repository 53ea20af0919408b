/*
 * Listens to ten game events and sends the matching milestones through
 * `AttributionImpl::TrackRichEvent`. `Awake` subscribes `OnEvent` to every listed event and
 * `OnDestroy` takes the same subscriptions back. `OnEvent` works in two stages: events that need
 * no number are finished first, and the rest must carry an integer payload. Purchases and levels
 * also pass through `TrackRichEventWithID`, which lets only the ids of a fixed table become
 * milestones of their own.
 */
#include "src/services/attribution_dispatcher.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/battle/battle_tutorial.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_extensions.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/services/attribution_impl.h"
#include "src/services/expected_payload.h"
#include "src/services/leave_battle_action.h"

KR_COMPONENT(AttributionDispatcher);

namespace {

namespace Type = AttributionInAppEventType;
namespace Name = AttributionInAppEventParameterName;
using Values = sdk::Attribution::Values;

// One row of the table: a milestone prefix and the ids that earn it. The span does not own its
// ids, so they must lie in static arrays like those below.
struct ListedIds {
    std::string_view prefix;
    std::span<const std::int32_t> ids;
};

constexpr std::int32_t kVehicles[] = {2};
constexpr std::int32_t kCamouflages[] = {1};
constexpr std::int32_t kStickers[] = {1};
// Level 1 and levels above 10 earn no milestone of their own.
constexpr std::int32_t kLevels[] = {2, 3, 4, 5, 6, 7, 8, 9, 10};
// Searched by prefix from the front, so a prefix should have one row only. The array size is
// written out and has to grow with a new row.
constexpr std::array<ListedIds, 4> kDictionaryId{{
    {Type::BOUGHT_VEHICLE_ID, kVehicles},
    {Type::BOUGHT_CAMOUFLAGE_ID, kCamouflages},
    {Type::BOUGHT_STICKER_ID, kStickers},
    {Type::LEVEL_UP, kLevels},
}};

// Drives both subscribing and unsubscribing. An event given a case in `OnEvent` must be listed
// here too, or it never arrives.
constexpr EventId kAttributionDispatcherHandled[] = {
    EventId::TutorialCompleted, EventId::BattleLessonAccomplished, EventId::PlayerLevelChanged,
    EventId::VehicleBought,     EventId::PlayerFled,               EventId::BattleEnd,
    EventId::TroubleDisconnect, EventId::NetDisconnectWithCause,   EventId::CamouflageBought,
    EventId::StickerBought,
};

// Shared by tutorials, battle lessons and the battle tutorial; only the content id tells them
// apart.
void TutorialCompletion(const std::string& contentId) {
    AttributionImpl::TrackRichEvent(sdk::Attribution::kTutorialCompletion,
                                    Values{{std::string(sdk::Attribution::kContentId), contentId}});
}

void BattleEnded(const std::string& cause) {
    AttributionImpl::TrackRichEvent(Type::BATTLE_END, Values{{std::string(Name::CAUSE), cause}});
}

}  // namespace

// Two different misses are treated differently: an unknown prefix is a programming error and is
// logged, while an id that is not listed is normal and is passed over silently.
void AttributionDispatcher::TrackRichEventWithID(std::string_view prefix, std::int32_t id) {
    const auto listed = std::find_if(kDictionaryId.begin(), kDictionaryId.end(),
                                     [prefix](const ListedIds& entry) { return entry.prefix == prefix; });
    if (listed == kDictionaryId.end()) {
        engine::Debug::LogError(fmt::format("AttributionDispatcher: no listed ids for the prefix {0}", prefix));
        return;
    }
    if (std::find(listed->ids.begin(), listed->ids.end(), id) == listed->ids.end()) return;
    // The id becomes part of the name: "bought_vehicle_id_" with 2 gives "bought_vehicle_id_2",
    // while vehicle 3 has already returned above.
    AttributionImpl::TrackRichEvent(fmt::format("{0}{1}", prefix, id), Values{});
}

void AttributionDispatcher::Awake() {
    for (EventId id : kAttributionDispatcherHandled) Dispatcher::Subscribe(id, {this, &AttributionDispatcher::OnEvent}, Dispatcher::NORMAL_PRIORITY);
}

void AttributionDispatcher::OnDestroy() {
    // The object and method pair must match the one given to `Subscribe`. Without this the event
    // bus would still hold a callback into a destroyed object.
    for (EventId id : kAttributionDispatcherHandled) Dispatcher::Unsubscribe(id, {this, &AttributionDispatcher::OnEvent});
}

void AttributionDispatcher::OnEvent(EventId id, EventInfo* info) {
    // Each case here returns, because these events must not reach the integer check below, which
    // would treat their payload as a wrong one.
    switch (id) {
        case EventId::PlayerLevelChanged:
            // The level and experience come from the profile, not from the payload, so the profile
            // must already hold the new level when this event is raised.
            AttributionImpl::TrackRichEvent(sdk::Attribution::kLevelAchieved,
                                            Values{{std::string(sdk::Attribution::kLevel), std::to_string(ProfileInfo::Level())},
                                                   {std::string(sdk::Attribution::kScore),
                                                    std::to_string(ProfileInfo::Experience())}});
            // Reaching level 4 sends the general milestone above and then "level_up_4"; level 11
            // sends only the general one.
            TrackRichEventWithID(Type::LEVEL_UP, ProfileInfo::Level());
            return;
        case EventId::PlayerFled: AttributionImpl::TrackRichEvent(Type::LEFT_BATTLE_MANUALLY, Values{}); return;
        // The same text as the enumerator `LeftBattleDisconnected` in `AnalyticsEnums::Action`,
        // but written by hand, so renaming the enumerator does not change it.
        case EventId::TroubleDisconnect: BattleEnded("LeftBattleDisconnected"); return;
        case EventId::NetDisconnectWithCause: {
            // The one event here with a text payload; a null result means there is no cause to
            // send, and the milestone is dropped.
            const auto* cause = ExpectedPayload<EventInfo_S>("AttributionDispatcher", id, info);
            if (cause != nullptr) AttributionImpl::TrackRichEvent(Type::NET_DISCONNECT, Values{{std::string(Name::CAUSE), cause->str1}});
            return;
        }
        default: break;
    }
    // From here on every event needs its integer: a tutorial, a lesson, an id or a leave cause,
    // depending on the event.
    const auto* number = ExpectedPayload<EventInfo_I>("AttributionDispatcher", id, info);
    if (number == nullptr) return;
    const std::int32_t value = number->int1;
    switch (id) {
        case EventId::TutorialCompleted:
            TutorialCompletion(EnumExtensions::ToFriendlyString(static_cast<Tutorials>(value)));
            return;
        case EventId::BattleLessonAccomplished:
            TutorialCompletion(EnumExtensions::ToFriendlyString(static_cast<BattleTutorial::BattleLessons>(value)));
            return;
        case EventId::VehicleBought:
            // Any vehicle sends this milestone with its id as a value; only a listed one also
            // sends the milestone named after it.
            AttributionImpl::TrackRichEvent(Type::VEHICLE_BOUGHT, Values{{std::string(Name::VEHICLE_ID), std::to_string(value)}});
            TrackRichEventWithID(Type::BOUGHT_VEHICLE_ID, value);
            return;
        case EventId::BattleEnd: {
            BattleEnded(std::string(EnumNames::Name(LeaveBattleAction(value))));
            const BattleTutorial& tutorial = UpwardLink<BattleTutorial>::Get();
            // Both conditions are needed: a battle outside the tutorial, or a tutorial left before
            // its end, reports only the battle's end.
            if (tutorial.IsRunning() && tutorial.IsCompleted()) {
                TutorialCompletion(EnumExtensions::ToFriendlyString(Tutorials::battleTutorial));
            }
            return;
        }
        // Camouflages and stickers have no general milestone, so buying one that is not listed
        // sends nothing.
        case EventId::CamouflageBought: TrackRichEventWithID(Type::BOUGHT_CAMOUFLAGE_ID, value); return;
        case EventId::StickerBought: TrackRichEventWithID(Type::BOUGHT_STICKER_ID, value); return;
        default: return;
    }
}
