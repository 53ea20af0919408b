// Game-server requests: building and signing one with ten caller fields, and one hundred requests
// in flight to the devserver on loopback, measuring the main thread's work per frame and the
// round trip of each request.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/engine/runtime.h"
#include "platform/web/web_service.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/manager.h"
#include "tools/devserver/dev_server.h"

namespace {

using Clock = std::chrono::steady_clock;

class QuietLog : public engine::LogSink {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

struct Client {
    Client() : folder(std::filesystem::temp_directory_path() / "kr-server-bench") {
        std::filesystem::create_directories(folder);
        previous = engine::Debug::SetSink(&quiet);
        prefs = std::make_unique<engine::Prefs>(folder);
        data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        data->AuthenticationKey = std::string("bench-key");
        manager = engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
    }
    ~Client() {
        engine::Debug::SetSink(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    QuietLog quiet;
    engine::LogSink* previous = nullptr;
    engine::Runtime runtime;
    std::unique_ptr<engine::Prefs> prefs;
    GameData* data = nullptr;
    Http::Manager* manager = nullptr;
};

void BuildAndSign(benchmark::State& state) {
    Client client;
    for (auto _ : state) {
        auto request = client.manager->CreateRequest("/battle/events");
        for (int i = 0; i < 10; ++i) request->Form().AddField("field" + std::to_string(i), "value with spaces & more");
        benchmark::DoNotOptimize(request->CreateRequest());
    }
}
BENCHMARK(BuildAndSign)->Unit(benchmark::kMicrosecond);

void HundredInFlight(benchmark::State& state) {
    Client client;
    devserver::Options options;
    options.dataDir = client.folder / "devserver";
    options.authKey = "bench-key";
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::filesystem::path table = client.folder / "servers.json";
    std::ofstream(table) << R"([{"interface": 8, "servers": [{"region": "Debug", "protocol": "http", "domain": ")"
                         << server.domain() << R"(", "netPostfix": "d"}]}])";
    engine::Debug::SetDebugBuild(true);
    Http::ServerTable::Load(table);
    client.manager->SetRegion(WorldRegion::Debug);
    // A known device, so neither side stores a new one per answer.
    ProfileInfo::SetAppGuid("bench-device");

    std::vector<double> frameMicros;
    std::vector<double> roundTrips;
    for (auto _ : state) {
        int answered = 0;
        for (int i = 0; i < 100; ++i) {
            const Clock::time_point sent = Clock::now();
            const auto done = [&answered, &roundTrips, sent](Http::Response&) {
                ++answered;
                roundTrips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            };
            Http::Manager::StartAsyncRequest(client.manager->CreateRequest("/player/rateGame"), done, done);
        }
        while (answered < 100) {
            const Clock::time_point begin = Clock::now();
            // The frame pumps the web service itself, once, as the client's loop does.
            client.runtime.RunFrame(0.016f);
            frameMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
            // Stands for the rest of a frame: the wait is the network's, not the main thread's.
            web::WebService::Poll(1);
        }
    }
    server.Stop();
    std::sort(frameMicros.begin(), frameMicros.end());
    std::sort(roundTrips.begin(), roundTrips.end());
    if (!frameMicros.empty()) {
        state.counters["frame_max_us"] = frameMicros.back();
        state.counters["frame_median_us"] = frameMicros[frameMicros.size() / 2];
    }
    if (!roundTrips.empty()) {
        state.counters["round_trip_median_us"] = roundTrips[roundTrips.size() / 2];
        state.counters["round_trip_p90_us"] = roundTrips[roundTrips.size() * 9 / 10];
    }
}
BENCHMARK(HundredInFlight)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
