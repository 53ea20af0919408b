// Cost of the bot brains in a battle: the own vehicle and nine bots of this title's ground brain,
// offline (this client is the master), on a baked navigation mesh of a 200 m ground with walls.
// Each bot drives itself kinematically from its brain's axes; the brains choose destinations,
// query paths, follow them, fight and back out as in a battle. One iteration is one frame of
// 0.02 s; the counters give the CPU of the brains per frame (the frame with brains against the
// same frame after the brains are gone) and the heap allocations per steady frame.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_vehicle.h"
#include "bench/cpu_clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "src/battle/battle_controller.h"
#include "src/bots/bot_settings_ug.h"
#include "src/bots/brains/tank_bot_ai_ug.h"
#include "src/core/dispatcher.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/tutorials.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kBots = 9;
constexpr float kSpeed = 6.0f;
constexpr float kTurnRate = 80.0f;

// The own vehicle is also a BenchBot but never gets a brain, so its Update returns at once and it
// stands still. Bots whose brain has been reset do the same, which is what the second measure of
// the benchmark relies on.
class BenchBot : public BenchVehicle {
public:
    void TurretRotation() override {}
    BotAI* GetBotAI() const override { return brain.get(); }
    float XAxisControl() override { return brain ? brain->XAxisControl() : 0.0f; }
    float YAxisControl() override { return brain ? brain->YAxisControl() : 0.0f; }
    bool FireButtonPressed() override { return brain && brain->FireButtonPressed(); }

    // Turns first and moves second, so the step follows the new heading. With both axes at 1 and a
    // frame of 0.02 s, the bot turns 80 * 0.02 = 1.6 degrees and goes 6 * 0.02 = 0.12 m.
    void MovePlayer() override {
        engine::Transform& own = *transform();
        const float dt = engine::Time::deltaTime();
        own.SetRotation(engine::Quaternion::AngleAxis(XAxisControl() * kTurnRate * dt, engine::Vector3::up()) *
                        own.rotation());
        // The step keeps its sign, and the ray looks the way the bot is about to go; the move
        // below multiplies the forward vector by the signed step, so reversing needs no second
        // branch.
        const float step = YAxisControl() * kSpeed * dt;
        const engine::Vector3 direction = step >= 0.0f ? own.forward() : -own.forward();
        // The ray starts half a metre up, clear of the ground whose top is at y = 0, and reaches 1
        // m past the step: 1.12 m at full speed. A hit on layer 0 drops this frame's move but not
        // its turn, so a blocked bot can still steer away.
        if (!physics::Physics::Raycast(own.position() + engine::Vector3::up() * 0.5f, direction,
                                       std::fabs(step) + 1.0f, 1 << 0)) {
            own.SetPosition(own.position() + own.forward() * step);
        }
    }

    // The brain is updated before the move, so MovePlayer reads the axes as this frame's update
    // left them.
    void Update() override {
        if (brain == nullptr) return;
        brain->MyBotUpdate();
        MovePlayer();
    }

    // Owned here, while the brain itself is built on a reference to this vehicle. Null is a normal
    // state, and each accessor above answers it with no brain, no input or no fire.
    std::unique_ptr<TankBotAIUG> brain;
};

void Range(DelayRange& range, float min, float max) { range = DelayRange{min, max}; }

// Fixed settings for the bots, placed in the scene as a component; the caller ignores the returned
// pointer. Squared distances need care when tuning: 4 stands for 2 m, and a range of 16 to 36 for
// 4 to 6 m.
BotSettingsUG* MakeSettings() {
    auto* s = engine::GameObject::Create("BotSettings")->AddComponent<BotSettingsUG>();
    s->clearWaypointSqrDistance = 4.0f;
    Range(s->stopSqrDistanceToOtherVehicles, 16, 36);
    s->stuckAngle = 10.0f;
    Range(s->timesToStuck, 2, 4);
    Range(s->timesToMoveBack, 1, 2.5f);
    Range(s->moveBackSpeeds, 0.5f, 1);
    Range(s->pathUpdateDelays, 1, 2);
    Range(s->revengeDelays, 1, 3);
    Range(s->revengeTimes, 5, 10);
    Range(s->findingPosDelaysTarget, 8, 12);
    Range(s->findingPosDelaysFighter, 5, 8);
    Range(s->findingPosDelaysAgressor, 3, 5);
    Range(s->findingPosDelaysTutorial, 10, 15);
    Range(s->findingTargetDelaysTarget, 3, 5);
    Range(s->findingTargetDelaysFighter, 2, 3);
    Range(s->findingTargetDelaysAgressor, 1, 2);
    Range(s->seekingBonusDelays, 5, 10);
    return s;
}

void Box(engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->transform()->SetPosition(center);
    box->AddComponent<physics::BoxCollider>()->SetSize(size);
}

// Makes a vehicle and enters it in the battle's registry under its player id. The battle's
// myPlayerId must be set before the call, because it becomes the owner of a vehicle that is not a
// bot. Bots use their player id as view id, 901 to 909 here, while the own vehicle's is shifted by
// 100000.
VehicleController* Vehicle(BattleController& battle, std::int32_t playerId, engine::Vector3 at, bool bot) {
    auto* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<BenchBot>();
    vehicle->data = std::make_shared<TankData>();
    vehicle->data->playerId = playerId;
    vehicle->data->maxArmor = vehicle->data->armor = 100;
    vehicle->data->attack = 10;
    vehicle->data->country = "c" + std::to_string(playerId);
    vehicle->NetView().ViewId = bot ? playerId : 100000 + playerId;
    vehicle->NetView().OwnerActorNr = bot ? 0 : battle.myPlayerId;
    vehicle->kickBotAt = 1e9;  // no bot leaves during the run
    vehicle->SetPropertyKeys();
    vehicle->transform()->SetPosition(at);
    vehicle->BodyMeshBounds = engine::Bounds({0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 6.0f});
    BattleState::allVehicles[playerId] = vehicle;
    return vehicle;
}

struct Battle {
    std::vector<BenchBot*> bots;
    // Held as the battle controller holds every vehicle it spawns.
    std::vector<engine::Ref<VehicleController>> spawned;

    // The order matters: the random generator is seeded first, the room exists before the local
    // player's number is read, and the ground and walls stand before the mesh is baked. Brains
    // come last, when settings, mesh and the own vehicle are there.
    Battle() {
        MiscTools::random.Seed(11);
        LinksInstaller::Install();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        net::Network::SetOfflineMode(true);
        net::Network::CreateRoom("bench", net::RoomOptions{});
        auto* battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        GameData::gameModes = std::vector{GameData::GameMode::Deathmatch};
        GameData::SetMode(GameData::GameMode::Deathmatch);
        MakeSettings();
        Box({0, -0.5f, 0}, {200, 1, 200});
        // Five walls, 3 m high and standing on the ground. The remainder keeps its sign in C++, so
        // i = -1 gives x = -35, z = -30 and i = 1 gives x = 35, z = 30, while the even ones lie at
        // z = 0.
        for (int i = -2; i <= 2; ++i) Box({i * 35.0f, 1.5f, (i % 2) * 30.0f}, {20, 3, 1});
        engine::GameObject::Create("NavMesh")->AddComponent<nav::NavMeshSurface>()->BuildNavMesh();
        battle->myVehicle = Vehicle(*battle, battle->myPlayerId, {0, 0, -80}, false);
        spawned.emplace_back(battle->myVehicle);
        for (int i = 0; i < kBots; ++i) {
            // Nine bots on a circle of 70 m, 40 degrees apart: i = 1 starts near x = 53.6, z = 45.
            const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kBots;
            auto* bot = static_cast<BenchBot*>(
                Vehicle(*battle, 901 + i, {70.0f * std::cos(angle), 0, 70.0f * std::sin(angle)}, true));
            bot->brain = std::make_unique<TankBotAIUG>(*bot);
            // The remainder deals out the behaviours 0, 1 and 2 in turn, so three bots get each.
            bot->brain->Init(static_cast<BotBehaviours>(i % 3));
            bot->brain->SubscribeHandlers();
            bot->StartRoutine(bot->brain->DelayAndStartBot());
            bot->brain->StartBotAICoroutines();
            bots.push_back(bot);
            spawned.emplace_back(bot);
        }
    }
};

void BM_BotBrainsFrame(benchmark::State& state) {
    engine::Runtime runtime;
    Battle battle;
    runtime.RunFrames(3000, kStep);  // 60 s: every brain started, paths and lists at their size

    // Read after the warm-up, so what the start of the battle allocates is not in the count.
    const long before = kr_bench::Allocations();
    {
        const kr_bench::AllocationTrace trace;
        for (auto _ : state) runtime.RunFrames(1, kStep);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(kr_bench::Allocations() - before) / frames;

    // A second pass outside the benchmark's loop, so its frames are not in the reported time. It
    // takes CPU time, once with brains and once without, over the same number of frames.
    constexpr int kFrames = 3000;
    double travelled = 0.0;
    double start = kr_bench::CpuSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        std::array<engine::Vector3, kBots> before{};
        for (int i = 0; i < kBots; ++i) before[i] = battle.bots[i]->transform()->position();
        runtime.RunFrames(1, kStep);
        // Summed frame by frame, this is the length of the path, so a bot that returns to its
        // start still counts as having driven.
        for (int i = 0; i < kBots; ++i) travelled += (battle.bots[i]->transform()->position() - before[i]).magnitude();
    }
    const double withBrains = kr_bench::CpuSeconds() - start;
    // Only the brains go; the vehicles stay in the scene, so the difference between the two passes
    // is the brains' share. Ten frames run before the clock starts again.
    for (BenchBot* bot : battle.bots) bot->brain.reset();
    runtime.RunFrames(10, kStep);
    start = kr_bench::CpuSeconds();
    runtime.RunFrames(kFrames, kStep);
    const double without = kr_bench::CpuSeconds() - start;
    // With 3.6 s of CPU with brains and 0.6 s without, this is 3.0 * 1000 / 3000 = 1 ms a frame.
    state.counters["brains_ms_per_frame"] = (withBrains - without) * 1e3 / kFrames;
    state.counters["frame_ms"] = withBrains * 1e3 / kFrames;
    // Mean speed of a bot over the 60 s, at most about 6 m/s. A value near zero means that the
    // bots hardly drove, and the brains' cost is then not that of a moving battle.
    state.counters["metres_per_bot_s"] = travelled / kBots / (kFrames * kStep);
}
// One run: the battle is process-wide state (the room, the registry, the mesh).
BENCHMARK(BM_BotBrainsFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
