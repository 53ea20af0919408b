// Cost of a whole battle, headless: the test range of the headless battle tests with the own tank
// under the client's battle pilot and nine bots of the dispatcher, offline (this client is the
// master), on the real templates, shells, physics, navigation and brains, frames of one fixed step
// (0.02 s) driven as fast as the CPU allows. Counters, once every bot is in and the battle has
// settled: the CPU of a whole frame, median and p99, over a minute of battle; the heap allocations
// per frame and the frames that made any, and the scene searches per steady frame; the wall time
// from opening the battle scene (bundles already packed on disk) to the first frame with the own
// tank in the battle. Beside them, two
// floors in the same run: the physics step of the battle's world against that world rebuilt on
// plain Bullet with Bullet's own raycast vehicles (bullet_vehicle_floor.h), steps taking turns; and
// then the same battle with the bots' brains off (their routines stopped, their controls let go),
// so the brains' share is the difference and the physics' share is the step beside the frame.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/percentile.h"
#include "bench/battle_scene_steps.h"
#include "bench/bullet_vehicle_floor.h"
#include "bench/cpu_clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene_searches.h"
#include "platform/physics/physics_world.h"
#include "src/bots/bot_dispatcher.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"

namespace {

using kr_test::BattleScene;

constexpr int kMeasuredFrames = 3000;
constexpr int kPhysicsSteps = 1000;
// The battle after the brains went off, before it is measured again.
constexpr float kBrainsOffSettle = 5.0f;

void BM_BattleFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "kr_battle_bench";
    fs::remove_all(folder);
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    engine::Runtime runtime;
    BattleScene scene(folder, {});

    const auto opening = std::chrono::steady_clock::now();
    if (const std::string failure = scene.Open(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    if (!scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) {
        state.SkipWithError("the own tank never spawned");
        return;
    }
    state.counters["first_battle_frame_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - opening).count();
    if (!scene.RunUntil([] { return BattleScene::Bots().size() == 9; }, 180.0f)) {
        state.SkipWithError("the dispatcher did not bring nine bots");
        return;
    }
    // Every brain started, pools and paths at their size. The last growths come about 50 s in, once a
    // battle: the own tank's shell pool makes its second shell (two in flight at once for the first
    // time) and the room's spare property tables reach their most.
    scene.Run(60.0f);

    kr_bench::CountedFrames(state, scene);

    std::vector<double> frameMs(kMeasuredFrames);
    auto measureFrames = [&] {
        for (double& ms : frameMs) {
            const double start = kr_bench::CpuSeconds();
            scene.Run(BattleScene::kFrame);
            ms = (kr_bench::CpuSeconds() - start) * 1e3;
        }
    };
    const uint64_t searchesBefore = engine::SceneSearches();
    measureFrames();
    state.counters["scene_searches_per_frame"] =
        static_cast<double>(engine::SceneSearches() - searchesBefore) / kMeasuredFrames;
    state.counters["frame_ms_median"] = kr_bench::Percentile(frameMs, 0.5);
    state.counters["frame_ms_p99"] = kr_bench::Percentile(frameMs, 0.99);
    state.counters["bots"] = static_cast<double>(BattleScene::Bots().size());

    // The world as the battle left it, stepped alone, taking turns with its floor.
    physics::PhysicsWorld& world = *physics::PhysicsWorld::Current();
    kr_bench::BulletVehicleFloor floor;
    const kr_bench::BulletVehicleFloor::StepTimes steps = floor.StepBeside(world, kPhysicsSteps, BattleScene::kFrame);
    state.counters["physics_ms_median"] = kr_bench::Percentile(steps.oursMs, 0.5);
    state.counters["bullet_vehicle_ms_median"] = kr_bench::Percentile(steps.floorMs, 0.5);
    state.counters["physics_ratio"] = kr_bench::Percentile(steps.oursMs, 0.5) / kr_bench::Percentile(steps.floorMs, 0.5);
    state.counters["floor_vehicles"] = floor.Vehicles();
    state.counters["floor_wheels"] = floor.Wheels();

    kr_bench::StopBrains();
    scene.Run(kBrainsOffSettle);
    measureFrames();
    state.counters["brains_off_ms_median"] = kr_bench::Percentile(frameMs, 0.5);
    state.counters["brains_off_ms_p99"] = kr_bench::Percentile(frameMs, 0.99);
}
// One run: the battle is process-wide state (the room, the registry, the scene).
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
