// Cost of driving: ten Ugrastan tanks from their battle template, offline, each owned by this
// client as a player's own tank is (a room-owned tank is a bot, whose body weighs a hundred times
// its template's, so a player's motor moved it at walking pace), under the client's own input
// actions, driving wide circles near their top speed on a flat map on their wheel colliders under
// the held "Move Forward/Backward" action and a "Turn Left/Right" pressed one frame in ten (held,
// the full lock kept them at walking pace), with every tank's
// stream and pose written and encoded in the relay's value form at every send (10 a second). One
// iteration is one frame of one fixed step (0.02 s); the counters give the CPU of a whole step for
// the ten, physics included, the heap allocations per steady frame, send frames included, and the
// slowest tank's speed. Then the floor, in the same run: the physics step of the tanks' world
// against that world rebuilt on plain Bullet with Bullet's own raycast vehicles under the same
// wheel torques and steering (bullet_vehicle_floor.h), steps taking turns.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bullet_vehicle_floor.h"
#include "bench/cpu_clock.h"
#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input_configuration.h"
#include "platform/input/input_manager.h"
#include "platform/input/player.h"
#include "platform/net/net_stream.h"
#include "platform/net/network.h"
#include "platform/net/value_codec.h"
#include "platform/net/writer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/tanks/tank_controller_ug.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kTanks = 10;
constexpr float kSendPeriod = 0.1f;
// The turn key is down one frame in this many, so a tank keeps near its top speed on a wide circle.
constexpr int kTurnPeriod = 10;
constexpr int kPhysicsSteps = 1000;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Every tank's record is a copy of one, as the spawn would give it.
class BenchBattleServices : public VehicleBattleServices {
public:
    std::optional<VehicleInstantiation> ParseInstantiation(const net::ObjectArray&, bool) override {
        auto record = std::make_shared<TankData>();
        record->playerId = 900 + m_made++;
        record->maxArmor = record->armor = 1000;
        record->speed = 72.0f;
        return VehicleInstantiation{record, 0, 1, 0.0};
    }

private:
    std::int32_t m_made = 0;
};

// Writes every tank's stream at the send rate and encodes it as the relay would carry it.
class StreamSender : public engine::Behaviour {
public:
    void LateUpdate() override {
        m_wait -= engine::Time::deltaTime();
        if (m_wait > 0.0f) return;
        m_wait += kSendPeriod;
        for (TankControllerUG* tank : tanks) {
            m_stream.BeginWrite();
            const net::MessageInfo info{tank->NetView().OwnerActorNr, net::Network::Time(), &tank->NetView()};
            for (net::NetObserved* observed : tank->NetView().Observed()) observed->OnNetSerializeView(m_stream, info);
            m_writer.Clear();
            for (const net::Value& item : m_stream.Items()) net::EncodeValue(m_writer, item);
            bytes += static_cast<long>(m_writer.Bytes().size());
        }
    }

    std::vector<TankControllerUG*> tanks;
    long bytes = 0;

private:
    net::NetStream m_stream;
    net::Writer m_writer;
    float m_wait = 0.0f;
};

struct Drive {
    BenchBattleServices services;
    input::InputManager inputs;
    StreamSender* sender = nullptr;

    Drive() {
        namespace fs = std::filesystem;
        const fs::path root = fs::temp_directory_path() / "kr_ugrastan_drive_bench";
        fs::remove_all(root);
        engine::Application::SetPersistentDataPath((root / "data").string());
        engine::Resources::SetRoot(fs::path(KR_SOURCE_DIR) / "content" / "resources");
        LinksInstaller::Install();
        UpwardLink<VehicleBattleServices>::Install(&services);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        net::Network::SetOfflineMode(true);
        net::Network::CreateRoom("bench", net::RoomOptions{});
        net::Network::Service();  // joined: this client has its actor number
        auto* battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;

        // The client's own actions and player, with a keyboard map the drive presses.
        std::ifstream file(fs::path(KR_SOURCE_DIR) / "content/input/input.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        if (!input::LoadConfiguration(inputs, text.str(), error)) std::fprintf(stderr, "input: %s\n", error.c_str());
        const auto idOf = [this](std::string_view name) {
            return inputs.actions()[static_cast<std::size_t>(inputs.IndexOfAction(name))].id;
        };
        input::Player& player = *inputs.GetPlayer(0);
        player.AddController(inputs.keyboard());
        player.AddMap({"Ugrastan", "Default", input::ControllerType::Keyboard, 0, false,
                       {{idOf("Move Forward/Backward"), input::ElementType::Button,
                         input::KeyboardController::ButtonOf(engine::KeyCode::W)},
                        {idOf("Turn Left/Right"), input::ElementType::Button,
                         input::KeyboardController::ButtonOf(engine::KeyCode::D)}}});

        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->transform()->SetPosition({0.0f, -1.0f, 0.0f});
        ground->AddComponent<physics::BoxCollider>()->SetSize({2000.0f, 2.0f, 2000.0f});
        sender = engine::GameObject::Create("Streams")->AddComponent<StreamSender>();
        const auto tankTemplate = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/Vehicles/TankUG_battle");
        for (int i = 0; i < kTanks; ++i) {
            const engine::Vector3 at{static_cast<float>(i % 5) * 40.0f, 0.6f, static_cast<float>(i / 5) * 40.0f};
            auto* tank = engine::Instantiate(*tankTemplate, at, engine::Quaternion::identity())->GetComponent<TankControllerUG>();
            const net::ActorNumber me = net::Network::LocalPlayer().ActorNumber;
            tank->NetView().ViewId = me * net::kViewIdsPerActor + 1 + i;
            tank->NetView().OwnerActorNr = me;
            tank->NetView().InstantiationData = {900 + i};
            net::Network::RegisterView(tank->NetView());
            setUps.push_back(tank->OnNetInstantiate({}));
            sender->tanks.push_back(tank);
        }
    }

    std::vector<engine::Task<>> setUps;
};

void BM_UgrastanDriveStep(benchmark::State& state) {
    engine::Runtime runtime;
    Drive drive;
    for (int frame = 0; frame < 200; ++frame) runtime.RunFrames(1, kStep);  // the set-ups, the materials
    for (TankControllerUG* tank : drive.sender->tanks) tank->SetIsAvailable(true);
    engine::Input::InjectKey(engine::KeyCode::W, true);
    int frame = 0;
    const auto driveFrame = [&runtime, &frame] {
        engine::Input::InjectKey(engine::KeyCode::D, frame++ % kTurnPeriod == 0);
        runtime.RunFrames(1, kStep);
    };
    for (int i = 0; i < 500; ++i) driveFrame();  // 10 s: up to speed, every buffer at its size

    const long before = kr_bench::Allocations();
    const double start = kr_bench::CpuSeconds();
    {
        const kr_bench::AllocationTrace trace;
        for (auto _ : state) driveFrame();
    }
    const double cpu = kr_bench::CpuSeconds() - start;
    const long allocations = kr_bench::Allocations() - before;  // before a counter's own entry is made
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_step"] = cpu * 1e3 / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    double slowest = 1e9;
    for (const TankControllerUG* tank : drive.sender->tanks) slowest = std::min(slowest, double{tank->speedKmH});
    state.counters["speed_kmh_slowest"] = slowest;
    state.counters["stream_bytes_per_s"] = static_cast<double>(drive.sender->bytes) / engine::Time::time();

    // The tanks' world as the drive left it, stepped alone, taking turns with its floor.
    physics::PhysicsWorld& world = *physics::PhysicsWorld::Current();
    kr_bench::BulletVehicleFloor floor;
    const kr_bench::BulletVehicleFloor::StepTimes steps = floor.StepBeside(world, kPhysicsSteps, kStep);
    state.counters["physics_ms_median"] = Median(steps.oursMs);
    state.counters["bullet_vehicle_ms_median"] = Median(steps.floorMs);
    state.counters["physics_ratio"] = Median(steps.oursMs) / Median(steps.floorMs);
    state.counters["floor_vehicles"] = floor.Vehicles();
    state.counters["floor_wheels"] = floor.Wheels();
}
// One run: the battle is process-wide state (the room, the registry, the input).
BENCHMARK(BM_UgrastanDriveStep)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
