// `ExpectedPayload`: a bus event's payload as the kind its handler reads, or null with one error
// line naming the reader and the event, so a misshapen event reports nothing.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "src/core/enum_names.h"
#include "src/core/event_id.h"
#include "src/core/event_info.h"

template <class Payload>
const Payload* ExpectedPayload(std::string_view reader, EventId id, EventInfo* info) {
    const auto* payload = dynamic_cast<const Payload*>(info);
    if (payload == nullptr) {
        engine::Debug::LogError(fmt::format("{0}: {1} came without its payload", reader, EnumNames::Name(id)));
    }
    return payload;
}
