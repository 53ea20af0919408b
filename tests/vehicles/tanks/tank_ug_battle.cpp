/*
 * Sets up a battle in which Ugrastan tanks spawned from the real resource template can drive and
 * shoot. The constructor prepares resources, input, the vehicle record and the ground, and joins
 * the room last; SpawnTank then creates a tank and SetUpAsBattle takes it through its network
 * set-up. Step moves the world and the frames on together, so tests use it to let time pass. The
 * resource root and the shell pools are shared beyond one test, and the destructor clears both.
 */
#include "tests/vehicles/tanks/tank_ug_battle.h"

#include <filesystem>

#include "platform/engine/instantiate.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/player.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/net_event_adapter.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/shell.h"
#include "src/weapons/shell_pool_manager.h"
#include "tests/vehicles/support/shell_bundle.h"

namespace kr_test {

namespace {

// Binds a key as a button that pushes an action one way. An axis needs two of them: W adds to the
// move action and S, with a negative contribution, takes away from it.
input::ActionElementMap Key(std::int32_t action, engine::KeyCode key,
                            input::AxisContribution way = input::AxisContribution::Positive) {
    return {action, input::ElementType::Button, input::KeyboardController::ButtonOf(key), way};
}

}  // namespace

TankUGBattle::TankUGBattle() {
    OpenShellBundle(dataDir);
    Frames(1);
    // NetEvent() packs its events as this type, so it has to be registered before a test raises
    // one.
    net::CustomTypes::Register<Dispatcher::NetEventAdapter>('A', &Dispatcher::NetEventAdapter::SerializeAdapter,
                                                            &Dispatcher::NetEventAdapter::DeserializeAdapter);
    engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
    engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
    const std::int32_t move = inputs.AddAction("Move Forward/Backward", input::ActionType::Axis);
    const std::int32_t turn = inputs.AddAction("Turn Left/Right", input::ActionType::Axis);
    const std::int32_t fire = inputs.AddAction("Fire Primary", input::ActionType::Button);
    input::Player& player = inputs.AddPlayer("Player0");
    player.AddController(inputs.keyboard());
    player.AddMap({"Ugrastan", "Default", input::ControllerType::Keyboard, 0, false,
                   {Key(move, engine::KeyCode::W), Key(move, engine::KeyCode::S, input::AxisContribution::Negative),
                    Key(turn, engine::KeyCode::D), Key(turn, engine::KeyCode::A, input::AxisContribution::Negative),
                    Key(fire, engine::KeyCode::Space)}});
    // The battle's payload shares this record, so a test can still change a value through the
    // payload before it spawns a tank.
    auto record = std::make_shared<TankData>();
    record->maxArmor = record->armor = 100;
    record->speed = 72.0f;
    record->attack = 40;
    record->takenDamageRatio = 1.0f;
    links.battle.payload.VehicleData = record;
    links.battle.payload.VehicleId = 1;
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    // Centred at -0.5 and 1 high, so the surface the tanks drive on is at y = 0.
    ground->AddComponent<physics::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
    Join(false);
    me = net::Network::LocalPlayer().ActorNumber;
}

TankUGBattle::~TankUGBattle() {
    engine::Resources::SetRoot({});
    ShellPoolManager::ClearAllPools();
}

// Actor 0 stands for the local player and also makes the tank the battle's main vehicle. Another
// number gives a tank owned by that actor, with no announcement. Returns null when the template
// cannot be loaded.
TankControllerUG* TankUGBattle::SpawnTank(std::int32_t actor, engine::Vector3 at) {
    const auto tankTemplate = engine::Resources::Load<engine::ObjectTemplate>(kTemplate);
    EXPECT_NE(tankTemplate, nullptr);
    if (tankTemplate == nullptr) return nullptr;
    engine::GameObject* object = engine::Instantiate(*tankTemplate, at, engine::Quaternion::identity());
    auto* tank = object->GetComponent<TankControllerUG>();
    SetUpAsBattle(*tank, actor != 0 ? actor : me);
    if (actor == 0) {
        // The vehicle is stored before the event goes out, so a receiver that asks the battle for
        // it finds it.
        battle->myVehicle = tank;
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }
    return tank;
}

void TankUGBattle::SetUpAsBattle(VehicleController& vehicle, std::int32_t owner) {
    // Actor 2 gets view 200001. The id depends on the owner alone, so two tanks of one owner would
    // share it.
    vehicle.NetView().ViewId = owner * 100000 + 1;
    vehicle.NetView().OwnerActorNr = owner;
    vehicle.NetView().InstantiationData = {owner};
    net::Network::RegisterView(vehicle.NetView());
    const engine::Task<> setUp = vehicle.OnNetInstantiate({});
    // The materials change a few renderers a frame.
    for (int frame = 0; frame < 100 && !setUp.isDone(); ++frame) Frames(1, 0.02f);
    // Covers both a set-up still running after 100 frames and one that ended with an error.
    EXPECT_TRUE(setUp.isDone() && !setUp.IsFaulted());
}

void TankUGBattle::Step(double seconds, float dt) {
    // With dt 0.02f one round adds slightly less than 0.02; the small margin keeps Step(0.02) from
    // running a second round. Rounds are whole, so the time passed can exceed the time asked for.
    for (double done = 0.0; done < seconds - 1e-9; done += dt) {
        Run(dt);
        Frames(1, dt);
    }
}

net::Value TankUGBattle::NetEvent(EventId id, std::shared_ptr<EventInfo> info) {
    return net::CustomTypes::Make(Dispatcher::NetEventAdapter(static_cast<std::int32_t>(id), std::move(info)));
}

int TankUGBattle::ActiveShells() {
    int active = 0;
    // Shells are pooled, so one that is switched off may still exist; it does not count as in
    // flight.
    for (const Shell* shell : engine::FindObjectsOfType<Shell>(false)) active += shell->isActiveAndEnabled() ? 1 : 0;
    return active;
}

}  // namespace kr_test
