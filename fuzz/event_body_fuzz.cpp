// Network event bodies (an event id, then the payload its range names): whatever reads must write a
// body that reads again as the same id.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_support.h"
#include "src/core/net_event_adapter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    using Adapter = Dispatcher::NetEventAdapter;
    const auto adapter = Adapter::DeserializeAdapter(std::span(data, size));
    if (!adapter) return 0;
    const net::ByteArray again = Adapter::SerializeAdapter(*adapter);
    const auto reread = Adapter::DeserializeAdapter(again);
    kr_fuzz::Check(reread && reread->eventId == adapter->eventId);
    return 0;
}
