// The floor of the relay benchmark: a bare ENet server that serves the benchmark's scenario with the
// relay's message bytes and nothing more. It answers a connect with the connected message, a create
// or join with the joined message, a clock ping with its pong, and fans each raised event (sent to
// the others, no target actors) out to the rest of its room as the event message, written by the
// relay's encoder around the request's content bytes, copied undecoded, in one shared packet.
// No room list, no rules, no bounds, no decoding of the content. Made by the benchmark; one thread
// polls it.
#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

namespace kr_bench {

class RawFanoutServer {
public:
    explicit RawFanoutServer(size_t maxConnections);
    ~RawFanoutServer();
    RawFanoutServer(const RawFanoutServer&) = delete;
    RawFanoutServer& operator=(const RawFanoutServer&) = delete;

    uint16_t Port() const;
    void Run(std::stop_token stop);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace kr_bench
