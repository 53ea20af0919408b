// `Dispatcher`: the program-wide event bus. Handlers subscribe to an `EventId` at one of five
// priorities; an event is delivered synchronously to this client's handlers, to the other clients
// of the battle room as network event 1 (content: custom type 'A', see net_event_adapter.h), or
// both. The one component instance is made by the project installer and lives for the whole run;
// making it empties the handler table. Everything is static and main-thread only; handlers may
// subscribe, unsubscribe and send from inside a delivery.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/delegate.h"
#include "platform/net/event_options.h"
#include "platform/net/value.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/core/event_info.h"

class Dispatcher : public engine::Behaviour {
public:
    static constexpr int PRIORITY_COUNT = 5;
    static constexpr int NORMAL_PRIORITY = 3;
    static constexpr std::uint8_t DISPATCHER_EVENT_CODE = 1;

    // Equal when bound to the same method of the same object, which is what Unsubscribe matches.
    using EventSubscribeHandler = engine::Delegate<void(EventId id, EventInfo* info)>;

    enum class EventTargetType : std::int32_t { ToNoone = 0, Local = 1, ToAll = 2, ToOthers = 3, ToSpecific = 4, ToMaster = 5 };
    KR_ENUM_NAMES_IN_CLASS(EventTargetType, ToNoone, Local, ToAll, ToOthers, ToSpecific, ToMaster)

    class NetEventAdapter;

    // Debug lines (development builds only) for these ids while `showEventSent` is set.
    std::vector<EventId> eventsToLog;
    bool showEventSent = false;

    static Dispatcher* instance();

    void Awake() override;
    void OnDestroy() override;

    // `order` 0 (first) to 4 and an id from 0 to 65535; anything else is refused with an error line.
    // No duplicate check.
    static void Subscribe(EventId id, EventSubscribeHandler handler, int order);
    // Removes the first occurrence of `handler` from each priority of `id`.
    static void Unsubscribe(EventId id, const EventSubscribeHandler& handler);
    // Calls this client's handlers before returning: priority 0 to 4, subscription order within
    // one; a throwing handler is logged and the next runs; a cancelled payload ends the delivery.
    static void SendLocalEvent(EventId id, EventInfo* info = nullptr);
    // Delivers as `target` says; `specificId` (an actor number) is read by `ToSpecific` only.
    // No route brings an event back to its sender.
    static void Send(EventId id, EventInfo* info, EventTargetType target, std::int32_t specificId = 0);
    // The networking package's event callback.
    static void OnNetEvent(std::uint8_t eventCode, const net::Value& content, std::int32_t senderId);

    // The actor number of the client that sent the event now being delivered, 0 for a local send:
    // handlers check with it that an event naming a vehicle comes from its owner (or the master).
    static std::int32_t CurrentSender();

private:
    static void Deliver(EventId id, EventInfo* info, std::int32_t sender);
    static bool ShouldLog(EventId id);
    // Raises network event 1 reliably; false (logged) when the event cannot travel or was refused.
    static bool Raise(EventId id, const EventInfo* info, net::RaiseEventOptions options);
};
