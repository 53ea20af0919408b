// Cost of reading the server options into the game data: the devserver's document (every section,
// a few records per catalogue) and the same document grown to about 1 MB with large catalogues,
// each from a parsed tree and from its text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "src/core/json_prefs.h"
#include "platform/engine/json_text.h"
#include "src/data/game_data.h"

namespace {

Json Fixture() {
    // This file sits in bench/ of the source tree.
    const std::filesystem::path source = std::filesystem::path(__FILE__).parent_path().parent_path();
    std::ifstream file(source / "content/options/options.json");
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

void BM_LoadFixture(benchmark::State& state) { Run(state, Fixture(), false); }
void BM_ParseAndLoadFixture(benchmark::State& state) { Run(state, Fixture(), true); }
void BM_LoadOneMegabyte(benchmark::State& state) { Run(state, Grown(1 << 20), false); }
void BM_ParseAndLoadOneMegabyte(benchmark::State& state) { Run(state, Grown(1 << 20), true); }

BENCHMARK(BM_LoadFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndLoadFixture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndLoadOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
