#include "src/core/dispatcher.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "platform/di/type_name.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/net/custom_types.h"
#include "platform/net/net_callbacks.h"
#include "platform/net/network.h"
#include "platform/net/spare_buffers.h"
#include "src/core/game_data_link.h"
#include "src/core/net_event_adapter.h"
#include "src/core/travelling_events.h"

KR_COMPONENT(Dispatcher, KR_FIELD(eventsToLog), KR_FIELD(showEventSent));

namespace {

using engine::Debug;
using Handler = Dispatcher::EventSubscribeHandler;
// Each handler sits in a node of its own, so a delivery calls it where it lies: the list of
// pointers may grow, shrink or move while a handler runs, the handler itself does not.
using HandlerList = std::vector<std::unique_ptr<Handler>>;
using PriorityLists = std::array<HandlerList, Dispatcher::PRIORITY_COUNT>;

// Indexed by the id itself, a send's one lookup is a bounds check and a load (a hashed table
// was a sixth of a send). Each id's lists sit in a node of their own, so they stay in place while
// other ids are added mid-delivery. Ids run from 0 to below kMaxEventIds.
constexpr std::int32_t kMaxEventIds = 1 << 16;
std::vector<std::unique_ptr<PriorityLists>> g_handlers;

PriorityLists* ListsOf(EventId id) {
    const auto index = static_cast<std::uint32_t>(id);
    return index < g_handlers.size() ? g_handlers[index].get() : nullptr;
}
Dispatcher* g_dispatcher = nullptr;
std::int32_t g_sender = 0;

// Deliveries under way, nested ones counted. A handler removed meanwhile may be one of those
// running, so its node waits in `g_removed` until the outermost delivery ends; emptied nodes wait
// in `g_spare` for the next subscription, so steady subscribing allocates nothing.
int g_deliveries = 0;
std::vector<std::unique_ptr<Handler>> g_removed;
std::vector<std::unique_ptr<Handler>> g_spare;

void Retire(std::unique_ptr<Handler> node) {
    if (g_deliveries > 0) {
        g_removed.push_back(std::move(node));
        return;
    }
    node->Reset();
    g_spare.push_back(std::move(node));
}

std::unique_ptr<Handler> NodeFor(Handler handler) {
    if (g_spare.empty()) return std::make_unique<Handler>(std::move(handler));
    std::unique_ptr<Handler> node = std::move(g_spare.back());
    g_spare.pop_back();
    *node = std::move(handler);
    return node;
}

class DeliveryScope {
public:
    explicit DeliveryScope(std::int32_t sender) : m_previousSender(g_sender) {
        g_sender = sender;
        ++g_deliveries;
    }
    ~DeliveryScope() {
        g_sender = m_previousSender;
        if (--g_deliveries == 0 && !g_removed.empty()) RetireRemoved();
    }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;

private:
    // Out of line, so the common end of a delivery stays small enough to inline.
    [[gnu::noinline]] static void RetireRemoved() {
        // Walked outside `g_removed`: destroying a handler's captures may unsubscribe or send.
        std::vector<std::unique_ptr<Handler>> removed;
        removed.swap(g_removed);
        for (std::unique_ptr<Handler>& node : removed) Retire(std::move(node));
        removed.clear();
        if (g_removed.empty()) removed.swap(g_removed);  // keeps the capacity for next time
    }

    std::int32_t m_previousSender;
};

// Refusals already logged in this room, by id and sender (0: this client's own raise); a flood of
// them stops being logged at the bound.
constexpr std::size_t kMaxLoggedRefusals = 256;
std::vector<std::pair<std::int32_t, std::int32_t>> g_loggedRefusals;

void LogRefusal(std::int32_t id, std::int32_t sender, std::string_view why) {
    const std::pair key{id, sender};
    if (std::ranges::find(g_loggedRefusals, key) != g_loggedRefusals.end()) return;
    if (g_loggedRefusals.size() == kMaxLoggedRefusals) return;
    g_loggedRefusals.push_back(key);
    const std::string name = EnumNames::Name(static_cast<EventId>(id));
    // An id without a member names itself by its number.
    const std::string event = name == std::to_string(id) ? fmt::format("event {0}", id) : fmt::format("{0} ({1})", name, id);
    if (sender == 0) {
        Debug::LogError(fmt::format("Dispatcher: {0} not sent to other clients: {1}", event, why));
    } else {
        Debug::LogError(fmt::format("Dispatcher: {0} from player {1} refused: {2}", event, sender, why));
    }
    if (g_loggedRefusals.size() == kMaxLoggedRefusals) Debug::LogError("Dispatcher: further refusals in this room go unlogged");
}

// The bus's one entry in the networking package's callback targets; it outlives every instance.
class NetListener final : public net::NetCallbacks {
public:
    void OnJoinedRoom() override { g_loggedRefusals.clear(); }
    void OnEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender) override {
        Dispatcher::OnNetEvent(code, content, sender);
    }
    // A dispatcher event is never cached: a replayed one is judged by no sender present.
    void OnCachedEvent(std::uint8_t code, const net::Value& content, net::ActorNumber sender, bool /*wasMaster*/) override {
        if (code != Dispatcher::DISPATCHER_EVENT_CODE) return;
        const auto adapter = content.GetCustom<Dispatcher::NetEventAdapter>();
        LogRefusal(adapter ? adapter->eventId : 0, sender, "it never comes from the room's cache");
    }
};
NetListener g_listener;

std::string InfoText(const EventInfo* info) { return info != nullptr ? info->ToString() : std::string(); }

}  // namespace

Dispatcher* Dispatcher::instance() { return g_dispatcher; }

void Dispatcher::Awake() {
    g_dispatcher = this;
    GameDataLink::Init();
    net::Network::RemoveCallbackTarget(&g_listener);
    net::Network::AddCallbackTarget(&g_listener);
    g_handlers.clear();
    g_loggedRefusals.clear();
    g_loggedRefusals.reserve(kMaxLoggedRefusals);
    if (!Debug::isDebugBuild()) showEventSent = false;
}

void Dispatcher::OnDestroy() {
    if (g_dispatcher == this) g_dispatcher = nullptr;
}

void Dispatcher::Subscribe(EventId id, EventSubscribeHandler handler, int order) {
    if (order < 0 || order >= PRIORITY_COUNT) {
        Debug::LogError(fmt::format("Dispatcher: incorrect subscribe priority ({0})!", order));
        return;
    }
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= kMaxEventIds) {
        Debug::LogError(fmt::format("Dispatcher: event id {0} is out of range!", index));
        return;
    }
    if (static_cast<std::size_t>(index) >= g_handlers.size()) g_handlers.resize(static_cast<std::size_t>(index) + 1);
    std::unique_ptr<PriorityLists>& lists = g_handlers[static_cast<std::size_t>(index)];
    if (!lists) lists = std::make_unique<PriorityLists>();
    (*lists)[static_cast<std::size_t>(order)].push_back(NodeFor(std::move(handler)));
}

void Dispatcher::Unsubscribe(EventId id, const EventSubscribeHandler& handler) {
    PriorityLists* lists = ListsOf(id);
    if (lists == nullptr) return;
    for (HandlerList& list : *lists) {
        const auto found = std::ranges::find_if(list, [&](const std::unique_ptr<Handler>& node) { return *node == handler; });
        if (found == list.end()) continue;
        std::unique_ptr<Handler> node = std::move(*found);
        list.erase(found);
        Retire(std::move(node));
    }
}

void Dispatcher::SendLocalEvent(EventId id, EventInfo* info) { Deliver(id, info, 0); }

void Dispatcher::Deliver(EventId id, EventInfo* info, std::int32_t sender) {
    if (ShouldLog(id)) {
        Debug::Log(fmt::format("<color=\"green\">Sending Event ({0}). EventInfo = {1} at {2}</color>",
                               EnumNames::Name(id), InfoText(info), engine::Time::realtimeSinceStartup()));
    }
    PriorityLists* lists = ListsOf(id);
    if (lists == nullptr) return;
    DeliveryScope scope(sender);
    for (HandlerList& list : *lists) {
        // By index against the current length: handlers added to this list during the delivery
        // run in it, and a removal moves the later ones down.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Handler& handler = *list[i];
            if (!handler) continue;
            try {
                handler(id, info);
            } catch (const std::exception& error) {
                Debug::LogError(fmt::format("Dispatcher event exception ({0}).\n{1}\n{2}", EnumNames::Name(id),
                                            error.what(), di::TypeName(typeid(error))));
            } catch (...) {
                Debug::LogError(fmt::format("Dispatcher event exception ({0}).\nunknown exception\n",
                                            EnumNames::Name(id)));
            }
            if (info != nullptr && info->Cancelled()) return;
        }
    }
}

void Dispatcher::Send(EventId id, EventInfo* info, EventTargetType target, std::int32_t specificId) {
    const auto number = static_cast<std::int32_t>(id);
    switch (target) {
        case EventTargetType::Local:
            SendLocalEvent(id, info);
            return;
        case EventTargetType::ToAll:
        case EventTargetType::ToOthers: {
            if (target == EventTargetType::ToAll) SendLocalEvent(id, info);
            net::RaiseEventOptions options;
            options.Receivers = net::ReceiverGroup::Others;
            if (Raise(id, info, std::move(options)) && ShouldLog(id)) {
                Debug::Log(fmt::format("<color=\"green\">Sending Event TO OTHER CLIENTS: ({0}). EventInfo = {1}</color>",
                                       number, InfoText(info)));
            }
            return;
        }
        case EventTargetType::ToSpecific: {
            if (specificId == net::Network::LocalPlayer().ActorNumber) {
                SendLocalEvent(id, info);
                return;
            }
            const net::Player* master = net::Network::MasterClient();
            net::RaiseEventOptions options;
            if (master != nullptr && master->ActorNumber == specificId) {
                options.Receivers = net::ReceiverGroup::MasterClient;
                Raise(id, info, std::move(options));
                return;
            }
            options.TargetActors = net::SpareBuffers<net::IntArray>::Take();
            options.TargetActors.push_back(specificId);
            if (Raise(id, info, std::move(options)) && ShouldLog(id)) {
                Debug::Log(fmt::format("<color=\"green\">Sending Event TO CLIENT#{0}: ({1}). EventInfo = {2} at {3}</color>",
                                       specificId, number, InfoText(info), engine::Time::realtimeSinceStartup()));
            }
            return;
        }
        case EventTargetType::ToMaster:
            // The master's own events stay here (the master group would echo them back).
            if (net::Network::IsMasterClient() && net::Network::IsConnected()) {
                SendLocalEvent(id, info);
            } else {
                net::RaiseEventOptions options;
                options.Receivers = net::ReceiverGroup::MasterClient;
                Raise(id, info, std::move(options));
            }
            return;
        case EventTargetType::ToNoone:
        default:
            return;
    }
}

bool Dispatcher::Raise(EventId id, const EventInfo* info, net::RaiseEventOptions options) {
    const auto number = static_cast<std::int32_t>(id);
    if (const std::optional<std::string> refusal = TravellingEvents::RaiseRefusal(id, info)) {
        LogRefusal(number, 0, *refusal);
        return false;
    }
    // Outside a room (the hangar, a battle whose end has left it) nobody is there to tell: a shell
    // still in flight at the end, for one, hits after the room is gone.
    if (!net::Network::InRoom()) return false;
    net::CustomValue body;
    body.code = NetEventAdapter::TYPE_CODE;
    try {
        net::Writer out(net::SpareBuffers<net::ByteArray>::Take());
        NetEventAdapter::WriteBody(out, number, info);
        body.bytes = out.Take();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Dispatcher: event {0} not sent: {1}", number, error.what()));
        return false;
    }
    return net::Network::RaiseEvent(DISPATCHER_EVENT_CODE, net::Value(std::move(body)), std::move(options), true);
}

void Dispatcher::OnNetEvent(std::uint8_t eventCode, const net::Value& content, std::int32_t senderId) {
    if (eventCode != DISPATCHER_EVENT_CODE) return;
    // Decoded by the package through the registered type, or still raw bytes when the room
    // delivered the sender's value in process.
    std::shared_ptr<const NetEventAdapter> adapter = content.GetCustom<NetEventAdapter>();
    std::optional<NetEventAdapter> decoded;
    if (!adapter) {
        const net::CustomValue* custom = content.Get<net::CustomValue>();
        if (custom == nullptr || custom->code != NetEventAdapter::TYPE_CODE || custom->object) {
            Debug::LogError(fmt::format("Dispatcher: event from {0} without an event body", senderId));
            return;
        }
        decoded = NetEventAdapter::DeserializeAdapter(custom->bytes);
        if (!decoded) {
            LogRefusal(0, senderId, "its body is shorter than an event id");
            return;
        }
    }
    const NetEventAdapter& event = adapter ? *adapter : *decoded;
    const auto id = static_cast<EventId>(event.eventId);
    std::optional<std::string> refusal;
    if (TravellingEvents::Find(id) != nullptr && event.eventInfo == nullptr) {
        refusal = fmt::format("its payload does not read: {0}", event.readError);
    } else {
        refusal = TravellingEvents::ArrivalRefusal(id, event.eventInfo.get(), senderId);
    }
    if (refusal) {
        LogRefusal(event.eventId, senderId, *refusal);
        return;
    }
    if (ShouldLog(id)) Debug::Log("FROM NETWORK:");
    Deliver(id, event.eventInfo.get(), senderId);
}

std::int32_t Dispatcher::CurrentSender() { return g_sender; }

bool Dispatcher::ShouldLog(EventId id) {
    return g_dispatcher != nullptr && g_dispatcher->showEventSent &&
           std::find(g_dispatcher->eventsToLog.begin(), g_dispatcher->eventsToLog.end(), id) != g_dispatcher->eventsToLog.end();
}
