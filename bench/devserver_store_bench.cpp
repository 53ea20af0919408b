// The devserver's store with 1,000 players each saving their profile 10 times (round by round, so
// most saves meet all 1,000), beside the JSON-file store it replaced, in one run: the time of each
// save in the SQLite store, in the file store (every player's entry written whole through a
// temporary file after every save, never synced), and the devserver's answer to each save over
// loopback with the SQLite store beneath it.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/sha512.h"
#include "platform/web/www_form.h"
#include "tools/devserver/dev_server.h"
#include "tools/devserver/store.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

constexpr int kPlayers = 1000;
constexpr int kSavesEach = 10;
constexpr const char* kStoreBenchKey = "bench-key";

// About the size of the client's saved data.
Json SavedData(int save) {
    Json data = {{"Gold", 0}, {"Silver", 5000 + save}, {"Fuel", 10.0}, {"MaxFuel", 10}, {"DoubleExpTanks", {1, 2}}};
    Json tutorials = Json::object();
    for (const char* name : {"battleTutorial", "enterName", "goToBattle", "vehicleUpgrade", "buyCamouflage"})
        tutorials[name] = true;
    data["CompletedTutorials"] = tutorials;
    data["OverallBattleStatisticsJson"] = {{"battles", save}, {"victories", save / 2}, {"frags", 3 * save}};
    for (int i = 0; i < 24; ++i) data["Setting" + std::to_string(i)] = i * save;
    data["LaunchesCount"] = save + 1;
    return data;
}

std::string Device(int player) { return "bench-device-" + std::to_string(player); }

// Runs `save(player, round)` for every player, round by round, and reports each one's time.
void TimeSaves(benchmark::State& state, const std::function<void(int, int)>& save) {
    std::vector<double> millis;
    millis.reserve(kPlayers * kSavesEach);
    const Clock::time_point begin = Clock::now();
    for (int round = 0; round < kSavesEach; ++round) {
        for (int player = 0; player < kPlayers; ++player) {
            const Clock::time_point start = Clock::now();
            save(player, round);
            millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    std::sort(millis.begin(), millis.end());
    state.counters["save_median_ms"] = millis[millis.size() / 2];
    state.counters["save_p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["save_max_ms"] = millis.back();
}

struct Folder {
    Folder() : path(std::filesystem::temp_directory_path() / "kr-store-bench") {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The file store the devserver had: every device's entry in one JSON object, written whole after
// every save.
class FileStore {
public:
    explicit FileStore(const std::filesystem::path& folder) : m_file(folder / "profiles.json") {}

    void Save(const std::string& device, int id, const Json& data, int timestamp) {
        Json& entry = m_devices[device];
        if (!entry.is_object()) entry = {{"token", "0123456789abcdef0123456789abcdef"}, {"playerId", id}, {"profile", nullptr}};
        Json& stored = entry["profile"];
        Json merged = stored.is_object() ? stored["data"] : Json::object();
        for (const auto& [key, value] : data.items()) merged[key] = value;
        stored = {{"data", std::move(merged)}, {"timestamp", timestamp}, {"playerId", id}};
        const std::filesystem::path temporary = m_file.string() + ".tmp";
        std::ofstream(temporary, std::ios::binary | std::ios::trunc) << m_devices.dump(2);
        std::filesystem::rename(temporary, m_file);
    }

private:
    std::filesystem::path m_file;
    Json m_devices = Json::object();
};

void FileStoreSaves(benchmark::State& state) {
    for (auto _ : state) {
        Folder folder;
        FileStore store(folder.path);
        TimeSaves(state, [&store](int player, int round) {
            store.Save(Device(player), player + 1, SavedData(round), round + 1);
        });
    }
}
BENCHMARK(FileStoreSaves)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

void SqliteStoreSaves(benchmark::State& state) {
    for (auto _ : state) {
        Folder folder;
        devserver::Store store(folder.path);
        TimeSaves(state, [&store](int player, int round) {
            devserver::StoreTransaction transaction = store.Begin();
            devserver::PlayerTable& players = transaction.players();
            players.Save(players.Register(Device(player)).id, SavedData(round), round + 1, round);
            transaction.Commit();
        });
    }
}
BENCHMARK(SqliteStoreSaves)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// The client's form post of a save, signed, on one kept-alive connection.
void DevServerSaves(benchmark::State& state) {
    for (auto _ : state) {
        Folder folder;
        devserver::Options options;
        options.dataDir = folder.path;
        options.authKey = kStoreBenchKey;
        devserver::DevServer server(options);
        std::string error;
        if (!server.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Players the server knows: it refuses a device it did not give out.
        for (int player = 0; player < kPlayers; ++player) server.PlayerOf(Device(player));
        CURL* easy = curl_easy_init();
        const std::string url = server.url() + "/player/save";
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        bool failed = false;
        TimeSaves(state, [&](int player, int round) {
            web::WWWForm form;
            form.AddField("device", Device(player));
            form.AddField("data", SavedData(round).dump());
            form.AddField("timestamp", std::to_string(round + 1));
            form.AddField("lastTimestamp", std::to_string(round));
            const std::string body = form.Data();
            const std::string signature = "X-SIGNATURE: " + engine::Sha512Hex(kStoreBenchKey + body);
            curl_slist* headers = curl_slist_append(nullptr, signature.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
            failed = failed || curl_easy_perform(easy) != CURLE_OK;
            curl_slist_free_all(headers);
        });
        curl_easy_cleanup(easy);
        server.Stop();
        if (failed) state.SkipWithError("a save was not answered");
    }
}
BENCHMARK(DevServerSaves)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
