// The relay beside its floor, a raw ENet fan-out server (bench/raw_fanout_server.h), in the same run
// with the same clients and message bytes: rooms x clients per room on 127.0.0.1. Each server runs on
// a thread of its own; the clients are relay client backends polled by the benchmark's threads.
//   BM_SetUp/rooms/clients: every client connects (at most 100 handshakes at a time), the first of each room creates it and the others
//     join it once it exists; seconds until the last one is in.
//   BM_Load/rooms/clients/rate: each client raises `rate` reliable events a second to the others of
//     its room for a few seconds: delivered events a second, median and 99th percentile latency, and
//     the server thread's CPU as a share of one core. Afterwards the clients take what is still on
//     its way; a run in which any client of either server missed an event fails the benchmark.
// Each reports the relay's figure, the floor's and their ratio.
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/raw_fanout_server.h"
#include "platform/net/relay_backend.h"
#include "tools/relay/relay_server.h"

namespace {

using namespace net;

constexpr double kLoadSeconds = 3.0;
constexpr double kSetUpTimeout = 30.0;
// How long the clients wait, after the load, for the events still on their way.
constexpr double kDrainTimeout = 10.0;
constexpr int kClientThreads = 6;
// Each figure is the median of this many runs, the two servers taking turns at going first.
constexpr int kRounds = 3;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds(std::thread::native_handle_type thread) {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A server of either kind on its own thread, for as long as the object lives.
class ServerThread {
public:
    ServerThread(bool raw, size_t connections) {
        if (raw) {
            auto server = std::make_shared<kr_bench::RawFanoutServer>(connections);
            m_port = server->Port();
            m_thread = std::jthread([server](std::stop_token stop) { server->Run(stop); });
        } else {
            relay::RelaySettings settings;
            settings.MaxConnections = connections;
            settings.MaxConnectionsPerAddress = connections;  // every client is on 127.0.0.1
            auto server = std::make_shared<relay::RelayServer>(settings);
            m_port = server->Port();
            m_thread = std::jthread([server](std::stop_token stop) { server->Run(stop); });
        }
    }
    uint16_t Port() const { return m_port; }
    double CpuSeconds() { return ThreadCpuSeconds(m_thread.native_handle()); }

private:
    uint16_t m_port = 0;
    std::jthread m_thread;
};

struct LoadResult {
    double delivered = 0.0;  // per second
    double medianMs = 0.0;
    double p99Ms = 0.0;
    double cpu = 0.0;  // share of one core
    long expected = 0;  // every event sent, once for each other client of its room
    long received = 0;  // of those, the ones that arrived, during the load or after it
    long disconnected = 0;  // clients that lost their connection on the way
};

// Every client of the benchmark, in rooms of `perRoom`; client i is in room i / perRoom.
class Fleet {
public:
    Fleet(uint16_t port, int rooms, int perRoom) : m_perRoom(perRoom) {
        RelayBackend::Settings settings;
        settings.Port = port;
        for (int i = 0; i < rooms * perRoom; ++i) m_clients.push_back(std::make_unique<RelayBackend>(settings));
    }

    // Seconds until every client is in its room; negative when that did not happen in time.
    double SetUp() {
        enum class Phase : uint8_t { Connecting, Connected, Joining, Joined };
        const size_t n = m_clients.size();
        std::vector<Phase> phase(n, Phase::Connecting);
        std::vector<bool> roomMade(n / static_cast<size_t>(m_perRoom), false);
        std::vector<Delivery> inbox;
        const double start = Now();
        // The relay holds at most 128 half-open connects and drops the oldest past that, so the
        // crowd arrives as real players do, a bounded number of handshakes at a time.
        constexpr size_t kHandshakesAtOnce = 100;
        size_t sent = 0;
        size_t handshaking = 0;
        size_t joined = 0;
        while (joined < n && Now() < start + kSetUpTimeout) {
            for (; sent < n && handshaking < kHandshakesAtOnce; ++sent, ++handshaking) {
                m_clients[sent]->Send(ConnectRequest{"bench", "v1", "u", "n"});
            }
            for (size_t i = 0; i < sent; ++i) {
                const size_t room = i / static_cast<size_t>(m_perRoom);
                const bool first = i % static_cast<size_t>(m_perRoom) == 0;
                m_clients[i]->Receive(inbox);
                for (const Delivery& d : inbox) {
                    if (std::holds_alternative<ConnectedMessage>(d)) {
                        if (phase[i] == Phase::Connecting) --handshaking;
                        phase[i] = Phase::Connected;
                    }
                    else if (std::holds_alternative<JoinFailedMessage>(d)) phase[i] = Phase::Connected;
                    else if (std::holds_alternative<JoinedRoomMessage>(d)) {
                        phase[i] = Phase::Joined;
                        ++joined;
                        if (first) roomMade[room] = true;
                    }
                }
                inbox.clear();
                if (phase[i] == Phase::Connected && (first || roomMade[room])) {
                    const std::string name = "room " + std::to_string(room);
                    if (first) m_clients[i]->Send(CreateRoomRequest{name, {}, {}});
                    else m_clients[i]->Send(JoinRoomRequest{name, {}});
                    phase[i] = Phase::Joining;
                }
            }
        }
        return joined == n ? Now() - start : -1.0;
    }

    LoadResult Load(ServerThread& server, double rate) {
        std::vector<Tally> tallies(kClientThreads);
        const double start = Now() + 0.05;
        const double cpuStart = server.CpuSeconds();
        {
            std::vector<std::jthread> threads;
            for (int t = 0; t < kClientThreads; ++t) {
                threads.emplace_back([&, t] { Drive(t, rate, start, tallies[t]); });
            }
        }
        const double wall = Now() - start;
        LoadResult r;
        r.cpu = (server.CpuSeconds() - cpuStart) / wall;
        for (const Tally& t : tallies) {
            r.delivered += static_cast<double>(t.delivered);
            r.expected += t.sent * (m_perRoom - 1);
            r.received += t.delivered;
            r.disconnected += t.disconnected;
        }
        r.delivered /= kLoadSeconds;
        r.received += Drain(r.expected - r.received, tallies[0].latencies, r.disconnected);
        std::vector<double> all;
        for (auto& t : tallies) all.insert(all.end(), t.latencies.begin(), t.latencies.end());
        if (!all.empty()) {
            std::sort(all.begin(), all.end());
            r.medianMs = all[all.size() / 2] * 1000.0;
            r.p99Ms = all[all.size() * 99 / 100] * 1000.0;
        }
        return r;
    }

private:
    // What one client thread sent and took during the load.
    struct Tally {
        long sent = 0;
        long delivered = 0;
        long disconnected = 0;
        std::vector<double> latencies;
    };

    // Clients t, t + kClientThreads, ... from `start` for kLoadSeconds.
    void Drive(int t, double rate, double start, Tally& tally) {
        std::vector<size_t> mine;
        for (size_t i = static_cast<size_t>(t); i < m_clients.size(); i += kClientThreads) mine.push_back(i);
        std::vector<double>& latencies = tally.latencies;
        latencies.reserve(static_cast<size_t>(rate * kLoadSeconds * m_perRoom) * mine.size() + 1024);
        std::vector<double> sent(mine.size(), 0.0);
        std::vector<Delivery> inbox;
        RaiseEventOptions others;  // reliable, to every other player, not cached
        while (Now() < start) std::this_thread::yield();
        for (double now = start; now < start + kLoadSeconds; now = Now()) {
            for (size_t k = 0; k < mine.size(); ++k) {
                RelayBackend& client = *m_clients[mine[k]];
                while (sent[k] < (now - start) * rate) {
                    client.Send(RaiseEventRequest{1, Value(Now()), others, true});
                    sent[k] += 1.0;
                    ++tally.sent;
                }
                tally.delivered += Take(client, inbox, latencies, tally.disconnected);
            }
        }
    }

    // The events that reached `client` since it was last asked, with their latencies.
    static long Take(RelayBackend& client, std::vector<Delivery>& inbox, std::vector<double>& latencies,
                     long& disconnected) {
        client.Receive(inbox);
        const double at = Now();
        long events = 0;
        for (const Delivery& d : inbox) {
            if (const auto* e = std::get_if<EventMessage>(&d)) {
                ++events;
                latencies.push_back(at - e->Content.AsDouble());
            } else if (std::holds_alternative<DisconnectedMessage>(d)) {
                ++disconnected;
            }
        }
        inbox.clear();
        return events;
    }

    // Polls every client until `missing` more events have arrived or the wait is over; how many did.
    long Drain(long missing, std::vector<double>& latencies, long& disconnected) {
        std::vector<Delivery> inbox;
        long arrived = 0;
        for (const double end = Now() + kDrainTimeout; arrived < missing && Now() < end;) {
            for (auto& client : m_clients) arrived += Take(*client, inbox, latencies, disconnected);
        }
        return arrived;
    }

    int m_perRoom;
    std::vector<std::unique_ptr<RelayBackend>> m_clients;
};

size_t Connections(int rooms, int perRoom) { return static_cast<size_t>(rooms * perRoom) + 16; }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Runs `once(raw)` for both servers kRounds times, in turns.
template <class F>
void InTurns(F&& once) {
    for (int round = 0; round < kRounds; ++round) {
        for (bool raw : {round % 2 == 0, round % 2 != 0}) once(raw);
    }
}

void BM_SetUp(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int perRoom = static_cast<int>(state.range(1));
    std::vector<double> relay, raw;
    for (auto _ : state) {
        InTurns([&](bool isRaw) {
            ServerThread server(isRaw, Connections(rooms, perRoom));
            Fleet fleet(server.Port(), rooms, perRoom);
            (isRaw ? raw : relay).push_back(fleet.SetUp());
        });
    }
    if (std::ranges::min(relay) < 0.0 || std::ranges::min(raw) < 0.0)
        state.SkipWithError("a client did not get into its room in time");
    state.counters["relay_s"] = Median(relay);
    state.counters["raw_s"] = Median(raw);
    state.counters["ratio"] = Median(relay) / Median(raw);
}

void BM_Load(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int perRoom = static_cast<int>(state.range(1));
    const double rate = static_cast<double>(state.range(2));
    struct Figures {
        std::vector<double> delivered, median, p99, cpu;
    } relay, raw;
    for (auto _ : state) {
        InTurns([&](bool isRaw) {
            if (state.error_occurred()) return;
            ServerThread server(isRaw, Connections(rooms, perRoom));
            Fleet fleet(server.Port(), rooms, perRoom);
            if (fleet.SetUp() < 0.0) {
                state.SkipWithError("a client did not get into its room in time");
                return;
            }
            const LoadResult r = fleet.Load(server, rate);
            if (r.received != r.expected) {
                const std::string error =
                    fmt::format("{0}: the clients took {1} of the {2} events sent; {3} lost the connection",
                                isRaw ? "raw floor" : "relay", r.received, r.expected, r.disconnected);
                state.SkipWithError(error.c_str());
                return;
            }
            Figures& f = isRaw ? raw : relay;
            f.delivered.push_back(r.delivered);
            f.median.push_back(r.medianMs);
            f.p99.push_back(r.p99Ms);
            f.cpu.push_back(r.cpu);
        });
    }
    state.counters["delivered_per_s"] = Median(relay.delivered);
    state.counters["raw_delivered_per_s"] = Median(raw.delivered);
    state.counters["median_ms"] = Median(relay.median);
    state.counters["raw_median_ms"] = Median(raw.median);
    state.counters["p99_ms"] = Median(relay.p99);
    state.counters["raw_p99_ms"] = Median(raw.p99);
    state.counters["relay_cpu"] = Median(relay.cpu);
    state.counters["raw_cpu"] = Median(raw.cpu);
    state.counters["cpu_ratio"] = Median(relay.cpu) / Median(raw.cpu);
}

}  // namespace

BENCHMARK(BM_SetUp)->ArgNames({"rooms", "clients"})->Args({10, 10})->Args({50, 10})->Args({100, 10})
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
// The scaling table: a battle-like 100 events a second from each client where the benchmark's own
// clients keep up, fewer in the largest set-ups so that about 100,000 deliveries a second are asked
// of the server; then the rooms of 10 and of 32 under a heavy load.
BENCHMARK(BM_Load)->ArgNames({"rooms", "clients", "rate"})
    ->Args({1, 10, 100})->Args({10, 10, 100})->Args({50, 10, 20})->Args({1, 32, 100})->Args({10, 32, 10})
    ->Args({1, 10, 1000})->Args({1, 32, 300})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
