// Cost of drawing the ten-vehicle battle into the window: the headless battle of battle_bench (the
// own tank under the client's battle pilot and nine bots on the test range) with the window backend
// at 1280x720 drawing every frame through the machine's GL (llvmpipe under Xvfb here). Counters,
// once every bot is in and the battle has settled: the headless frame's wall time beside the window
// frame's (battle frame, draw and swap), the draw and swap alone, the frames per second the window
// frame allows, and the heap allocations of the draw path per frame and the frames that made any
// (after a warm-up: the software renderer's compiler allocates at each new state's first draw).
// Needs a display (DISPLAY).
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/percentile.h"
#include "bench/allocation_counter.h"
#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"
#include "platform/window/window.h"
#include "platform/window/world_pass.h"
#include "tests/bots/support/battle_scene.h"

namespace {

using kr_test::BattleScene;
using Clock = std::chrono::steady_clock;

constexpr int kHeadlessFrames = 1000;
constexpr float kSettle = 20.0f;
// Drawn before measuring: the software renderer compiles a shader variant at each new state's first draw.
constexpr int kWarmFrames = 120;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_WindowBattleFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kr_window_battle_bench";
    fs::remove_all(folder);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    std::string error;
    std::unique_ptr<window::Window> shown = window::Window::Open({}, error);
    if (!shown) {
        state.SkipWithError(error.c_str());
        return;
    }
    BattleScene scene(folder, {});
    if (const std::string failure = scene.Open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    if (!scene.RunUntil([] { return BattleScene::Bots().size() == 9 && BattleScene::Own() != nullptr; }, 180.0f)) {
        state.SkipWithError("the battle did not fill with the own tank and nine bots");
        return;
    }
    scene.Run(kSettle);

    std::vector<double> headless(kHeadlessFrames);
    for (double& ms : headless) {
        const Clock::time_point start = Clock::now();
        scene.Run(BattleScene::kFrame);
        ms = Ms(Clock::now() - start);
    }

    for (int frame = 0; frame < kWarmFrames; ++frame) {
        scene.Run(BattleScene::kFrame);
        shown->Draw();
        shown->Present();
    }
    std::vector<double> frames, draws;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    draws.reserve(static_cast<size_t>(state.max_iterations));
    long drawAllocations = 0;
    long allocatingFrames = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scene.Run(BattleScene::kFrame);
        const Clock::time_point drawn = Clock::now();
        const long before = kr_bench::Allocations();
        {
            const kr_bench::AllocationTrace trace;
            shown->Draw();
            shown->Present();
        }
        drawAllocations += kr_bench::Allocations() - before;
        if (kr_bench::Allocations() != before) ++allocatingFrames;
        const Clock::time_point end = Clock::now();
        frames.push_back(Ms(end - start));
        draws.push_back(Ms(end - drawn));
    }
    state.counters["headless_frame_ms_median"] = kr_bench::Percentile(headless, 0.5);
    state.counters["headless_frame_ms_p99"] = kr_bench::Percentile(headless, 0.99);
    state.counters["window_frame_ms_median"] = kr_bench::Percentile(frames, 0.5);
    state.counters["window_frame_ms_p99"] = kr_bench::Percentile(frames, 0.99);
    state.counters["draw_ms_median"] = kr_bench::Percentile(draws, 0.5);
    state.counters["draw_ms_p99"] = kr_bench::Percentile(draws, 0.99);
    state.counters["window_fps_median"] = 1000.0 / kr_bench::Percentile(frames, 0.5);
    state.counters["draw_allocs_per_frame"] = static_cast<double>(drawAllocations) / static_cast<double>(state.iterations());
    state.counters["draw_allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["dropped_shapes"] = shown->world().dropped();
}
// One run: the battle is process-wide state.
BENCHMARK(BM_WindowBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
