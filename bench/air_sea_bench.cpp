// Cost of the flying and sailing bots, headless: ten aircraft over the island map, then ten ships on
// the sea map, each time nine bots (the dispatcher has nine bot layers) and the own vehicle under the
// client's battle pilot, offline (this client is the master), on the real templates, shells,
// physics, navigation and brains, frames of one fixed step (0.02 s) driven as fast as the CPU
// allows. Counters, once every bot is in and the battle has settled: the CPU of a whole frame
// (one fixed step), mean and p99; the heap allocations per frame and the frames that made any;
// then the same battle with the bots' brains off (their routines stopped, their controls let go),
// so the brains' work per frame is the difference of the two means.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/percentile.h"
#include "bench/battle_scene_steps.h"
#include "bench/cpu_clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"

namespace {

using kr_test::BattleScene;

constexpr int kBots = 9;
constexpr int kMeasuredFrames = 3000;
// Every brain started, pools and paths at their size, the first kills and respawns behind.
constexpr float kSettle = 60.0f;
constexpr float kBrainsOffSettle = 5.0f;

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

void MeasureFrames(BattleScene& scene, std::vector<double>& frameMs) {
    for (double& ms : frameMs) {
        const double start = kr_bench::CpuSeconds();
        scene.Run(BattleScene::kFrame);
        ms = (kr_bench::CpuSeconds() - start) * 1e3;
    }
}

void BotsOnMap(benchmark::State& state, Interface title, const char* map) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / (std::string("kr_air_sea_bench_") + map);
    fs::remove_all(folder);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    BattleScene scene(folder, {.bots = kBots, .scene = map, .title = title});
    // The own ship's pilot holds its gear and rudder, which a ship counts as idle: without this its
    // battle would end for inactivity inside the measure.
    GameData::maxInactivityTime = std::numeric_limits<float>::max();
    if (const std::string failure = scene.Open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    if (!scene.RunUntil([] { return BattleScene::Bots().size() == kBots; }, 120.0f)) {
        state.SkipWithError("the dispatcher did not bring nine bots");
        return;
    }
    scene.Run(kSettle);

    kr_bench::CountedFrames(state, scene);

    std::vector<double> frameMs(kMeasuredFrames);
    MeasureFrames(scene, frameMs);
    const double withBrains = Mean(frameMs);
    state.counters["step_ms_mean"] = withBrains;
    state.counters["step_ms_p99"] = kr_bench::Percentile(frameMs, 0.99);
    state.counters["bots"] = static_cast<double>(BattleScene::Bots().size());

    kr_bench::StopBrains();
    scene.Run(kBrainsOffSettle);
    MeasureFrames(scene, frameMs);
    state.counters["brains_off_ms_mean"] = Mean(frameMs);
    state.counters["brains_ms_per_frame"] = withBrains - Mean(frameMs);
}

void BM_BotAircraft(benchmark::State& state) { BotsOnMap(state, Interface::Yorvath, "scnb_yv_island"); }
void BM_BotShips(benchmark::State& state) { BotsOnMap(state, Interface::Dolquay, "scnb_dq_map_01"); }

// One run each: the battle is process-wide state (the room, the registry, the scene).
BENCHMARK(BM_BotAircraft)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_BotShips)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
