// Test helper: a dispatcher event as a scripted peer's client raises it (event 1 with the 'A'
// envelope), by default to the others, as that client's `ToAll` does. Main thread (the test's).
#pragma once

#include "platform/net/event_options.h"
#include "platform/net/scripted_peer.h"
#include "src/core/event_id.h"

class EventInfo;

namespace kr_test {

void SendFromPeer(net::ScriptedPeer& from, EventId id, const EventInfo& info,
                  const net::RaiseEventOptions& options = {});

}  // namespace kr_test
