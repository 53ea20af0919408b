// Game-server requests: building and signing one with ten caller fields, and one hundred requests
// in flight to the devserver on loopback, measuring the main thread's work per frame and the
// round trip of each request beside its floor: the same hundred posts by a plain libcurl loop, in
// the same run.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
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

double Median(std::vector<double>& values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Counts the answers the devserver refused (its error status), so a floor that does less work shows.
std::size_t CountRefusal(char* data, std::size_t size, std::size_t count, void* refused) {
    if (std::string_view(data, size * count).find("\"status\":0") != std::string_view::npos) {
        ++*static_cast<int*>(refused);
    }
    return size * count;
}

// A post as the client signed it: its body and its signature.
struct SignedPost {
    std::string body;
    std::string signatureLine;
};

// The floor: a hundred posts of bodies the client built and signed, each with its own request
// number (the devserver takes each number once), handed to one curl multi handle at once, polled
// until every one has its answer; the round trip of each from its start to its answer. Signed and
// new, each gets the devserver's store work as the client's do. The handle lives across rounds, so
// its connections are reused as the client's are.
class PlainCurl {
public:
    PlainCurl() : m_multi(curl_multi_init()) {}
    ~PlainCurl() { curl_multi_cleanup(m_multi); }

    void Hundred(const std::string& url, const std::vector<SignedPost>& posts, std::vector<double>& roundTrips) {
        std::vector<curl_slist*> headers;
        for (const SignedPost& post : posts) headers.push_back(curl_slist_append(nullptr, post.signatureLine.c_str()));
        std::vector<CURL*> handles;
        const Clock::time_point sent = Clock::now();
        for (std::size_t i = 0; i < posts.size(); ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, posts[i].body.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers[i]);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CountRefusal);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &refused);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_multi_add_handle(m_multi, easy);
            handles.push_back(easy);
        }
        int running = 1;
        while (running > 0) {
            curl_multi_perform(m_multi, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi, &queued)) {
                if (message->msg == CURLMSG_DONE) {
                    roundTrips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
                }
            }
            if (running > 0) curl_multi_poll(m_multi, nullptr, 0, 1, nullptr);
        }
        for (CURL* easy : handles) {
            curl_multi_remove_handle(m_multi, easy);
            curl_easy_cleanup(easy);
        }
        for (curl_slist* list : headers) curl_slist_free_all(list);
    }

    int refused = 0;

private:
    CURLM* m_multi;
};

// Target: the round trip's median at most 1.2 times the floor's.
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
    server.PlayerOf("bench-device");
    ProfileInfo::SetAppGuid("bench-device");

    std::vector<double> frameMicros;
    std::vector<double> roundTrips;
    std::vector<double> floorRoundTrips;
    PlainCurl floor;
    std::vector<SignedPost> posts;
    int clientRefused = 0;
    for (auto _ : state) {
        // Alternated with the client's hundred, so that both see the same machine. The floor's
        // bodies are built and signed by the client before its timers start.
        posts.clear();
        for (int i = 0; i < 100; ++i) {
            const auto request = client.manager->CreateRequest("/player/rateGame");
            const auto web = request->CreateRequest();
            posts.push_back({web->body(), std::string(Http::Manager::signatureHeader) + ": " +
                                              request->Headers().at(Http::Manager::signatureHeader)});
        }
        floor.Hundred(server.url() + "/player/rateGame", posts, floorRoundTrips);
        int answered = 0;
        for (int i = 0; i < 100; ++i) {
            const Clock::time_point sent = Clock::now();
            const auto done = [&answered, &roundTrips, sent](Http::Response&) {
                ++answered;
                roundTrips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            };
            const auto refused = [&clientRefused, done](Http::Response& response) {
                ++clientRefused;
                done(response);
            };
            const auto request = client.manager->CreateRequest("/player/rateGame");
            Http::Manager::StartAsyncRequest(request, done, refused);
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
        state.counters["round_trip_p90_us"] = roundTrips[roundTrips.size() * 9 / 10];
        state.counters["round_trip_median_us"] = Median(roundTrips);
        state.counters["floor_round_trip_median_us"] = Median(floorRoundTrips);
        state.counters["refused"] = clientRefused;
        state.counters["floor_refused"] = floor.refused;
        state.counters["ratio"] = Median(roundTrips) / std::max(1.0, Median(floorRoundTrips));
    }
}
BENCHMARK(HundredInFlight)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
