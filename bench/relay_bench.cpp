// The relay under load: ten relay clients in one room on 127.0.0.1, each raising reliable events to
// all the others. The relay runs on its own thread with its default bounds; the clients are polled
// from the benchmark's thread. Reports delivered events per second at full load, the median and 99th
// percentile delivery latency at a moderate load, and the relay thread's CPU use in both.
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/net/relay_backend.h"
#include "tools/relay/relay_server.h"

namespace {

using namespace net;

constexpr int kClients = 10;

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

struct Result {
    double delivered = 0.0;  // per second
    double medianMs = 0.0;
    double p99Ms = 0.0;
    double relayCpu = 0.0;  // share of one core
};

// One room of kClients; each client raises `perClientRate` events a second for `seconds`.
Result RunRoom(double perClientRate, double seconds) {
    relay::RelayServer server({});
    std::jthread relayThread([&server](std::stop_token stop) { server.Run(stop); });

    std::vector<std::unique_ptr<RelayBackend>> clients;
    std::vector<std::vector<Delivery>> inboxes(kClients);
    RelayBackend::Settings settings;
    settings.Port = server.Port();
    for (int i = 0; i < kClients; ++i) {
        clients.push_back(std::make_unique<RelayBackend>(settings));
        clients.back()->Send(ConnectRequest{"bench", "v1", "u", "n"});
    }
    auto receiveAll = [&] {
        for (int i = 0; i < kClients; ++i) clients[i]->Receive(inboxes[i]);
    };
    auto waitFor = [&](int client, auto&& has) {
        const double end = Now() + 5.0;
        while (Now() < end) {
            receiveAll();
            for (const Delivery& d : inboxes[client])
                if (has(d)) return true;
        }
        return false;
    };
    auto isConnected = [](const Delivery& d) { return std::holds_alternative<ConnectedMessage>(d); };
    auto isJoined = [](const Delivery& d) { return std::holds_alternative<JoinedRoomMessage>(d); };
    for (int i = 0; i < kClients; ++i) waitFor(i, isConnected);
    clients[0]->Send(CreateRoomRequest{"bench", {}, {}});
    waitFor(0, isJoined);
    for (int i = 1; i < kClients; ++i) {
        clients[i]->Send(JoinRoomRequest{"bench", {}});
        waitFor(i, isJoined);
    }
    for (auto& inbox : inboxes) inbox.clear();

    std::vector<double> latencies;
    latencies.reserve(static_cast<size_t>(perClientRate * seconds * kClients * (kClients - 1)) + 1024);
    long delivered = 0;
    std::vector<double> sent(kClients, 0.0);
    const double start = Now();
    const double cpuStart = ThreadCpuSeconds(relayThread.native_handle());
    RaiseEventOptions others;  // reliable, to every other player, not cached
    for (double now = start; now < start + seconds; now = Now()) {
        for (int i = 0; i < kClients; ++i) {
            while (sent[i] < (now - start) * perClientRate) {
                clients[i]->Send(RaiseEventRequest{1, Value(Now()), others, true});
                sent[i] += 1.0;
            }
        }
        receiveAll();
        const double at = Now();
        for (auto& inbox : inboxes) {
            for (const Delivery& d : inbox) {
                if (const auto* e = std::get_if<EventMessage>(&d)) {
                    ++delivered;
                    latencies.push_back(at - e->Content.AsDouble());
                }
            }
            inbox.clear();
        }
    }
    const double wall = Now() - start;
    Result r;
    r.relayCpu = (ThreadCpuSeconds(relayThread.native_handle()) - cpuStart) / wall;
    r.delivered = static_cast<double>(delivered) / wall;
    if (!latencies.empty()) {
        std::sort(latencies.begin(), latencies.end());
        r.medianMs = latencies[latencies.size() / 2] * 1000.0;
        r.p99Ms = latencies[latencies.size() * 99 / 100] * 1000.0;
    }
    clients.clear();
    return r;
}

void Report(benchmark::State& state, const Result& r) {
    state.counters["delivered_per_s"] = r.delivered;
    state.counters["median_latency_ms"] = r.medianMs;
    state.counters["p99_latency_ms"] = r.p99Ms;
    state.counters["relay_cpu_share"] = r.relayCpu;
}

// As fast as the relay's default rate bound lets each client send (2000 a second, kept under it).
void BM_RelayFullLoad(benchmark::State& state) {
    for (auto _ : state) Report(state, RunRoom(1800.0, 3.0));
}

// A battle-like load: 100 events a second from each client.
void BM_RelayModerateLoad(benchmark::State& state) {
    for (auto _ : state) Report(state, RunRoom(100.0, 3.0));
}

}  // namespace

BENCHMARK(BM_RelayFullLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RelayModerateLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
