// Cost of the weapons in a battle: the own vehicle and nine bots, offline (this client is the
// master), each firing a pooled shell every 0.5 s at the others across a map-sized world; the
// shells sweep every frame, the hits are resolved here and batched every 0.3 s. One iteration is
// one fixed-step frame of 0.02 s; the counters give the CPU of the weapons part per frame (shell
// flight, hit resolution, the batch flush and its local delivery) and the heap allocations per
// steady frame, flush frames included.
#include <cmath>
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_vehicle.h"
#include "bench/cpu_clock.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/layer.h"
#include "src/data/game_data.h"
#include "src/installers/links_installer.h"
#include "src/startup/asset_bundle_manager.h"
#include "src/startup/asset_bundle_utility.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_hit_dispatcher.h"
#include "src/weapons/shell_pool_manager.h"
#include "tools/bundler/bundle_packer.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kVehicles = 10;
constexpr float kFirePeriod = 0.5f;
constexpr float kRingRadius = 300.0f;
constexpr float kMapSize = 2000.0f;

// Fires a shell of the pool at the ring's far side every period, staggered per vehicle.
class Gunner : public engine::Behaviour {
public:
    void Update() override {
        m_wait -= engine::Time::deltaTime();
        if (m_wait > 0.0f) return;
        m_wait += kFirePeriod;
        engine::Transform& self = *vehicle->transform();
        const engine::Vector3 muzzle = self.position() + self.forward() * 3.0f;
        Shell* shell = ShellPoolManager::TryGetShell("Shell_1", muzzle, self.rotation());
        if (shell == nullptr) {
            m_taking = ShellPoolManager::GetShell("Shell_1", muzzle, self.rotation());
            if (!m_taking.isDone()) return;
            shell = m_taking.Result();
        }
        shell->SetOwnerSpeed(0.0f);
        shell->Activate(*vehicle, 10, mask, -1, ShellType::Usual);
    }

    BenchVehicle* vehicle = nullptr;
    int mask = 0;
    float m_wait = 0.0f;

private:
    engine::Task<Shell*> m_taking;
};

struct Battle {
    std::vector<BenchVehicle*> vehicles;
    long hits = 0;
    long misses = 0;

    Battle() {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / "kr_weapons_bench";
        fs::remove_all(root);
        fs::create_directories(root / "content" / "ugrastan");
        fs::copy(fs::path(KR_SOURCE_DIR) / "content" / "ugrastan" / "shells", root / "content" / "ugrastan" / "shells");
        bundler::PackBundles(root / "content", root / "assets" / Utility::GetPlatformName(), Utility::GetPlatformName());
        engine::Application::SetStreamingAssetsPath(root.string());
        engine::Application::SetPersistentDataPath((root / "data").string());
        LinksInstaller::Install();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        AssetBundleManager::SetSourceAssetBundleAbsoluteDirectory((root / "assets").string());
        AssetBundleManager::Initialize();
        net::Network::SetOfflineMode(true);
        net::Network::CreateRoom("bench", net::RoomOptions{});
        auto* battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
        GameData::gameModes = std::vector{GameData::GameMode::Deathmatch};
        GameData::SetMode(GameData::GameMode::Deathmatch);
        GameData::normDamageRatio = 1.0f;

        using Kroval::Constants::Layer;
        const int enemy = engine::LayerMask::NameToLayer(Layer::ENEMY);
        const int mask = (1 << enemy) | (1 << engine::LayerMask::NameToLayer(Layer::DEFAULT));
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -1, 0});
        ground->AddComponent<physics::BoxCollider>()->SetSize({kMapSize, 2, kMapSize});
        for (int i = 0; i < kVehicles; ++i) {
            const std::int32_t playerId = i == 0 ? battle->myPlayerId : 900 + i;
            auto* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<BenchVehicle>();
            vehicle->data = std::make_shared<TankData>();
            vehicle->data->playerId = playerId;
            vehicle->data->maxArmor = vehicle->data->armor = 1 << 30;
            vehicle->data->takenDamageRatio = 1.0f;
            vehicle->NetView().ViewId = i == 0 ? 100000 + playerId : playerId;
            vehicle->NetView().OwnerActorNr = i == 0 ? battle->myPlayerId : 0;
            vehicle->SetPropertyKeys();
            vehicle->m_isInitialized = true;
            vehicle->Subscriptions();
            const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kVehicles;
            const engine::Vector3 at{kRingRadius * std::cos(angle), 1.5f, kRingRadius * std::sin(angle)};
            vehicle->transform()->SetPosition(at);
            // Each aims at the vehicle four places on, along a chord clear of the others.
            const float across = angle + 2.0f * 3.14159265f * 4.0f / kVehicles;
            vehicle->transform()->LookAt({kRingRadius * std::cos(across), 1.5f, kRingRadius * std::sin(across)});
            vehicle->gameObject()->SetLayer(enemy);
            vehicle->gameObject()->AddComponent<physics::BoxCollider>()->SetSize({4, 3, 7});
            BattleState::allVehicles[playerId] = vehicle;
            auto* gunner = vehicle->gameObject()->AddComponent<Gunner>();
            gunner->vehicle = vehicle;
            gunner->mask = mask;
            gunner->m_wait = 1.0f + kFirePeriod * static_cast<float>(i) / kVehicles;
            vehicles.push_back(vehicle);
        }
        Dispatcher::Subscribe(EventId::TankTakesDamage,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++hits; }), 3);
        Dispatcher::Subscribe(EventId::TankShotMissed,
                              Dispatcher::EventSubscribeHandler([this](EventId, EventInfo*) { ++misses; }), 3);
    }
};

void BM_WeaponsFrame(benchmark::State& state) {
    engine::Runtime runtime;
    Battle battle;
    runtime.RunFrames(1, kStep);  // the bundles' manifest
    ShellPoolManager::PreloadShells();
    runtime.RunFrames(500, kStep);  // 10 s: the pools and the accumulator at their size

    const long before = kr_bench::Allocations();
    for (auto _ : state) runtime.RunFrames(1, kStep);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(kr_bench::Allocations() - before) / frames;

    // The frame with the weapons against the same frame with the shells and the batch stopped.
    constexpr int kFrames = 1000;
    double start = kr_bench::CpuSeconds();
    runtime.RunFrames(kFrames, kStep);
    const double withWeapons = kr_bench::CpuSeconds() - start;
    for (BenchVehicle* vehicle : battle.vehicles) vehicle->GetComponent<Gunner>()->SetEnabled(false);
    runtime.RunFrames(200, kStep);  // the last shells land
    ShellHitDispatcher::Instance()->SetEnabled(false);
    start = kr_bench::CpuSeconds();
    runtime.RunFrames(kFrames, kStep);
    const double without = kr_bench::CpuSeconds() - start;
    state.counters["weapons_ms_per_frame"] = (withWeapons - without) * 1e3 / kFrames;
    state.counters["frame_ms"] = withWeapons * 1e3 / kFrames;
    state.counters["hits_per_s"] = static_cast<double>(battle.hits) / engine::Time::time();
    state.counters["misses_per_s"] = static_cast<double>(battle.misses) / engine::Time::time();
}
// One run: the battle is process-wide state (the room, the registry, the pools).
BENCHMARK(BM_WeaponsFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
