// The relay tests' harness: a relay served by its own thread in the test process, and client
// processes (tests/net/relay_peer, tests/battle/battle_peer) started beside it, driven through their standard input and read
// through their standard output with deadlines. Everything stays on 127.0.0.1; each object ends
// what it started (the thread is joined, the process killed and reaped). Test thread only.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/relay/relay_server.h"

namespace kr_test {

// Short enough that a lost connection shows within a second, long enough for a loaded machine.
inline constexpr uint32_t kRelayTestTimeoutMs = 800;

class RelayThread {
public:
    explicit RelayThread(relay::RelaySettings settings = Settings());
    ~RelayThread();

    static relay::RelaySettings Settings();
    uint16_t Port() const { return m_server->Port(); }

private:
    std::unique_ptr<relay::RelayServer> m_server;
    std::jthread m_thread;
};

class PeerProcess {
public:
    // Runs `program` with the arguments <port> <user> <timeout ms>.
    PeerProcess(const std::string& program, uint16_t port, const std::string& user,
                uint32_t timeoutMs = kRelayTestTimeoutMs);
    // Runs `command`: the program, then its arguments.
    explicit PeerProcess(const std::vector<std::string>& command);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    void Send(std::string_view command);
    // Reads on until a line containing `text` comes; the lines before it are passed over. True when
    // it came within `seconds`.
    bool WaitFor(std::string_view text, double seconds = 5.0);
    // The next line, or none within `seconds`.
    std::optional<std::string> NextLine(double seconds = 5.0);
    // Ends the process at once, without a word to the relay.
    void Kill();
    // Every line read so far, for failure messages.
    std::string Transcript() const;
    pid_t Pid() const { return m_pid; }

private:
    bool ReadSome(double deadline);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
    std::vector<std::string> m_lines;
    size_t m_next = 0;
};

}  // namespace kr_test
