// Records the local events of the bus that a test watches, in the order they were sent, as
// "EventName: payload text". Subscribes when made, unsubscribes when it dies. Test thread only.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "src/core/dispatcher.h"

namespace kr_test {

class EventLog {
public:
    explicit EventLog(std::initializer_list<EventId> ids) : m_ids(ids) {
        for (const EventId id : m_ids) Dispatcher::Subscribe(id, Handler(), Dispatcher::NORMAL_PRIORITY);
    }
    ~EventLog() {
        for (const EventId id : m_ids) Dispatcher::Unsubscribe(id, Handler());
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> entries;

private:
    Dispatcher::EventSubscribeHandler Handler() { return {this, &EventLog::OnEvent}; }
    void OnEvent(EventId id, EventInfo* info) {
        entries.push_back(EnumNames::Name(id) + ": " + (info != nullptr ? info->ToString() : std::string("null")));
    }

    std::vector<EventId> m_ids;
};

}  // namespace kr_test
