// Wall time of a whole battle, headless: the seeded battle of the headless battle tests (the own
// tank under the client's battle pilot and nine bots of the dispatcher, offline, on the real
// templates, shells, physics, navigation and brains) played for 300 s of battle time in frames of
// one fixed step (0.02 s), as fast as the machine allows. Counters: the wall time a battle minute
// takes (target: a 420 s battle under 10 s, so at most 1.4 s a minute), the whole run's, and the
// slowest frame. The clock starts when the range is open, so the bundles' packing is not in it.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"
#include "tests/bots/support/battle_scene.h"

namespace {

using kr_test::BattleScene;
using Clock = std::chrono::steady_clock;

constexpr float kBattleSeconds = 300.0f;

void BM_WholeBattle(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kr_battle_length_bench";
    fs::remove_all(folder);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    BattleScene::Options options;
    options.seed = 7;
    BattleScene scene(folder, options);
    if (const std::string failure = scene.Open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const int frames = static_cast<int>(kBattleSeconds / BattleScene::kFrame + 0.5f);
    double slowestMs = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            const Clock::time_point before = Clock::now();
            scene.Run(BattleScene::kFrame);
            slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        }
        wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["wall_s_per_battle_minute"] = wallSeconds / (kBattleSeconds / 60.0);
    state.counters["wall_s"] = wallSeconds;
    state.counters["slowest_frame_ms"] = slowestMs;
    state.counters["bots"] = static_cast<double>(BattleScene::Bots().size());
}
// One run: the battle is process-wide state (the room, the registry, the scene).
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
