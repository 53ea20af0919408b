// Cost of reading the server options into the game data: the devserver's document (every section,
// a few records per catalogue) and the same document grown to about 1 MB with large catalogues,
// each from a parsed tree and from its text; and the client's parse of the 1 MB text beside its
// floor, a plain library parse of the same bytes (each timer stops with its tree still held, so
// neither counts freeing it), and beside the load of the tree it parsed, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/json_text.h"
#include "src/core/json_prefs.h"
#include "src/data/game_data.h"

namespace {

Json Fixture() {
    std::ifstream file(std::filesystem::path(KR_SOURCE_DIR) / "content/options/options.json");
    std::stringstream text;
    text << file.rdbuf();
    return JsonText::Parse(text.str()).value_or(Json::object());
}

// Copies of every catalogue record under fresh ids until the document's text reaches `bytes`.
Json Grown(std::size_t bytes) {
    Json options = Fixture();
    Json& tanks = options["TanksData"];
    const Json seed = tanks;
    std::int32_t next = 1000;
    while (JsonText::Write(options).size() < bytes) {
        for (const char* list : {"tanks", "patterns", "decals", "consumables", "kits", "nonConsumables"}) {
            for (Json element : seed[list]) {
                element["id"] = next++;
                tanks[list].push_back(std::move(element));
            }
        }
    }
    return options;
}

struct Game {
    Game() {
        engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
        data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    }
    bool Load(const Json& answer) {
        JsonPrefs prefs(&answer);
        prefs.BeginGroup("options");
        return data->LoadServerOptions(prefs);
    }
    engine::Runtime runtime;
    GameData* data = nullptr;
};

void Run(benchmark::State& state, const Json& options, bool fromText) {
    Game game;
    const Json answer = {{"options", options}};
    const std::string text = JsonText::Write(answer);
    for (auto _ : state) {
        if (fromText) {
            const Json parsed = JsonText::Parse(text).value_or(Json());
            benchmark::DoNotOptimize(game.Load(parsed));
        } else {
            benchmark::DoNotOptimize(game.Load(answer));
        }
    }
    state.counters["document_bytes"] = static_cast<double>(text.size());
    state.counters["vehicles"] = static_cast<double>(GameData::vehicleInfos->size());
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Targets: the client's parse at most 1.1 times the floor's, and the load of the parsed tree at most
// 0.3 times the parse.
void BM_ParseOneMegabyteBesideThePlainParse(benchmark::State& state) {
    Game game;
    const std::string text = JsonText::Write(Json{{"options", Grown(1 << 20)}});
    std::vector<double> ours;
    std::vector<double> loads;
    std::vector<double> floor;
    for (auto _ : state) {
        // Alternated, so that all three see the same machine.
        auto start = std::chrono::steady_clock::now();
        const Json parsed = JsonText::Parse(text).value_or(Json());
        ours.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(game.Load(parsed));
        loads.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        const nlohmann::json plain = nlohmann::json::parse(text, nullptr, false);
        floor.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        benchmark::DoNotOptimize(plain);
        // Both trees are freed here, outside either timer.
    }
    for (std::vector<double>* figures : {&ours, &loads, &floor}) std::sort(figures->begin(), figures->end());
    const double median = ours[ours.size() / 2];
    const double loadMedian = loads[loads.size() / 2];
    const double floorMedian = floor[floor.size() / 2];
    state.counters["parse_ms"] = median;
    state.counters["plain_parse_ms"] = floorMedian;
    state.counters["ratio"] = median / floorMedian;
    state.counters["load_ms"] = loadMedian;
    state.counters["load_to_parse"] = loadMedian / median;
    state.counters["document_bytes"] = static_cast<double>(text.size());
}

void BM_LoadFixture(benchmark::State& state) { Run(state, Fixture(), false); }
void BM_ParseAndLoadFixture(benchmark::State& state) { Run(state, Fixture(), true); }
void BM_LoadOneMegabyte(benchmark::State& state) { Run(state, Grown(1 << 20), false); }
void BM_ParseAndLoadOneMegabyte(benchmark::State& state) { Run(state, Grown(1 << 20), true); }

BENCHMARK(BM_LoadFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndLoadFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneMegabyte)->Unit(benchmark::kMillisecond);
// Target: at most 20 ms.
BENCHMARK(BM_ParseAndLoadOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseOneMegabyteBesideThePlainParse)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
