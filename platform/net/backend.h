// What `Network` talks through: a transport to a room service. The offline room and the test room
// implement it in process; the relay client will implement it over the network. Owned by `Network`
// (or, for the test room, by the test, which installs it); main thread.
#pragma once

#include <vector>

#include "platform/net/room_messages.h"

namespace net {

class Backend {
public:
    virtual ~Backend() = default;
    // Queues a request for the service.
    virtual void Send(Request request) = 0;
    // Moves every delivery that has arrived by now into `out`, in order.
    virtual void Receive(std::vector<Delivery>& out) = 0;
    // The room service's clock, seconds, as this client estimates it.
    virtual double ServiceTime() const = 0;
    // The current round-trip estimate, milliseconds.
    virtual int RoundTripTime() const = 0;
};

}  // namespace net
