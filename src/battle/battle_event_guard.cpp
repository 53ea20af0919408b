#include "src/battle/battle_event_guard.h"

#include <array>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/core/dispatcher.h"
#include "src/core/enum_names.h"
#include "src/core/event_info_ie.h"
#include "src/core/event_payloads.h"
#include "src/vehicles/base/tank_data.h"

namespace {

constexpr std::int32_t kFirstEffectId = 1100;
constexpr std::int32_t kLastEffectId = 1199;

bool IsMaster(std::int32_t sender) {
    const net::Player* master = net::Network::MasterClient();
    return master != nullptr && master->ActorNumber == sender;
}

template <class T>
std::optional<std::int32_t> IntOf(const EventInfo* info, std::int32_t T::*field) {
    const auto* payload = dynamic_cast<const T*>(info);
    if (payload == nullptr) return std::nullopt;
    return payload->*field;
}

std::optional<std::int32_t> ElementOf(const EventInfo* info, std::size_t index) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    if (payload == nullptr || payload->objects.size() <= index) return std::nullopt;
    const std::int32_t* number = payload->objects[index].Get<std::int32_t>();
    if (number == nullptr) return std::nullopt;
    return *number;
}

std::optional<std::int32_t> RecordPlayerOf(const EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_U*>(info);
    if (payload == nullptr || payload->objects.empty()) return std::nullopt;
    const std::shared_ptr<const TankData> record = payload->objects[0].GetCustom<TankData>();
    if (record == nullptr) return std::nullopt;
    return record->playerId;
}

// The player id an event speaks for; nothing when the payload names none.
std::optional<std::int32_t> SpeaksFor(EventId id, const EventInfo* info) {
    switch (id) {
        case EventId::TankKilled: return IntOf(info, &EventInfo_III::int1);
        case EventId::HelicopterKilled: return IntOf(info, &EventInfo_IIV::int1);
        case EventId::TankDamageApplied: return ElementOf(info, 0);
        case EventId::TankTakesDamage:
        case EventId::ShellHit: return ElementOf(info, 2);
        case EventId::TankEffectApply: return IntOf(info, &EventInfo_IE::int1);
        case EventId::TankEffectCancelled:
        case EventId::ConsumableUsed: return IntOf(info, &EventInfo_II::int1);
        case EventId::TryingTakeItem: return IntOf(info, &EventInfo_II::int2);
        case EventId::TankOutOfTime:
        case EventId::PlayerKickout:
        case EventId::VehicleExploded:
        case EventId::NormalDisconnectNotice: return IntOf(info, &EventInfo_I::int1);
        case EventId::FirstRequestToMaster: return RecordPlayerOf(info);
        default: return std::nullopt;
    }
}

constexpr std::array kOwnerEvents = {
    EventId::TankKilled,        EventId::TankDamageApplied,   EventId::HelicopterKilled,
    EventId::TankTakesDamage,   EventId::ShellHit,            EventId::TankEffectApply,
    EventId::TankEffectCancelled, EventId::TankOutOfTime,     EventId::PlayerKickout,
    EventId::VehicleExploded,   EventId::NormalDisconnectNotice, EventId::ConsumableUsed,
    EventId::TryingTakeItem,    EventId::FirstRequestToMaster,
};
constexpr std::array kMasterEvents = {EventId::ItemTaken, EventId::TakeYourTeamId};

// The effect ids that travel between clients; every other id of their range stays local.
bool TravelsAsEffect(EventId id) { return id == EventId::TankEffectApply || id == EventId::TankEffectRequest; }

template <class F>
void ForEachLocalEffect(F&& f) {
    for (const auto& member : EnumNames::Members<EventId>()) {
        const auto number = static_cast<std::int32_t>(member.value);
        if (number >= kFirstEffectId && number <= kLastEffectId && !TravelsAsEffect(member.value)) f(member.value);
    }
}

template <class F>
void ForEachGuarded(F&& f) {
    for (const EventId id : kOwnerEvents) f(id);
    for (const EventId id : kMasterEvents) f(id);
    ForEachLocalEffect(f);
}

}  // namespace

void BattleEventGuard::Subscribe() {
    const Dispatcher::EventSubscribeHandler handler(&Check);
    ForEachGuarded([&](EventId id) { Dispatcher::Subscribe(id, handler, 0); });
}

void BattleEventGuard::Unsubscribe() {
    const Dispatcher::EventSubscribeHandler handler(&Check);
    ForEachGuarded([&](EventId id) { Dispatcher::Unsubscribe(id, handler); });
}

bool BattleEventGuard::MaySpeakFor(std::int32_t sender, std::int32_t playerId) {
    if (sender == 0 || IsMaster(sender)) return true;
    return playerId < kFirstBotId && playerId == sender;
}

void BattleEventGuard::Check(EventId id, EventInfo* info) {
    const std::int32_t sender = Dispatcher::CurrentSender();
    if (sender == 0 || info == nullptr) return;
    std::string why;
    const auto number = static_cast<std::int32_t>(id);
    if (number >= kFirstEffectId && number <= kLastEffectId && !TravelsAsEffect(id)) {
        why = "it never comes from another client";
    } else if (IsMaster(sender)) {
        return;
    } else if (id == EventId::ItemTaken || id == EventId::TakeYourTeamId) {
        why = "only the master sends it";
    } else if (const std::optional<std::int32_t> player = SpeaksFor(id, info); !player) {
        why = "it names no player";
    } else if (!MaySpeakFor(sender, *player)) {
        why = fmt::format("only the owner of {0} or the master sends it", *player);
    } else {
        return;
    }
    engine::Debug::LogError(fmt::format("{0} from player {1} cancelled: {2}", EnumNames::Name(id), sender, why));
    info->CancelForNextPriority();
}
