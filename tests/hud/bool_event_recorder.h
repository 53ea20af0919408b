// Records the bool payloads of one local event, in order, while it lives. Test-only; main thread.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"

namespace kr_test {

class BoolEventRecorder {
public:
    explicit BoolEventRecorder(EventId id) : m_id(id) {
        Dispatcher::Subscribe(m_id, {this, &BoolEventRecorder::Record}, Dispatcher::NORMAL_PRIORITY);
    }
    ~BoolEventRecorder() { Dispatcher::Unsubscribe(m_id, {this, &BoolEventRecorder::Record}); }
    BoolEventRecorder(const BoolEventRecorder&) = delete;
    BoolEventRecorder& operator=(const BoolEventRecorder&) = delete;

    std::vector<bool> values;

private:
    void Record(EventId, EventInfo* info) {
        const auto* payload = dynamic_cast<const EventInfo_B*>(info);
        ASSERT_NE(payload, nullptr);
        values.push_back(payload->bool1);
    }

    EventId m_id;
};

}  // namespace kr_test
