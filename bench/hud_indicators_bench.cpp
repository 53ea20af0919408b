// Cost of the battle interface's vehicle indicators: the own vehicle and nine others circling it,
// each with its marker, an enemy pointer, a radar dot and a minimap icon (offline, this client the
// master). One iteration is one frame of 0.02 s; the counters give the CPU of the indicators per
// frame (the frame with them against the same frame with their objects switched off) and the heap
// allocations per steady frame, selection frames of the pointers included. Target: at most 0.1 ms
// a frame, no allocation.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_vehicle.h"
#include "bench/cpu_clock.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/render/camera.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/hud/indicators/enemy_pointers.h"
#include "src/hud/indicators/minimap.h"
#include "src/hud/indicators/radar_controller.h"
#include "src/hud/indicators/tank_indicators.h"
#include "src/hud/shell/battle_gui.h"
#include "src/installers/links_installer.h"
#include "src/vehicles/base/tank_data.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kVehicles = 10;
// The constructor of Battle adds 0, 40 or 80 to this, so the circling vehicles stay 120 to 200
// from the origin, well inside the radar's maxVisibleDistance of 450.
constexpr float kRingRadius = 120.0f;

// Each "ref" names the object or component with that "id" in the same text: wrapper points to
// object 2, progressBar to component 10, whose own fillerSliced points to component 20.
// Renumbering an id means changing every ref to it.
constexpr const char* kMarker = R"({"objects": [{"name": "Marker",
  "components": [{"type": "TankIndicator", "fields": {"wrapper": {"ref": 2}, "wrapperTankIndicator": {"ref": 2},
    "wrapperPopupDamage": {"ref": 6}, "progressBar": {"ref": 10}, "playerName": {"ref": 11}, "sprFlag": {"ref": 12},
    "sprKillerAim": {"ref": 13}, "lblPopupDamage": {"ref": 14}}}],
  "children": [
    {"id": 2, "name": "Wrapper", "children": [
      {"name": "Bar", "components": [{"id": 10, "type": "ProgressBar", "fields": {"fillerSliced": {"ref": 20}, "fullSize": 100}}],
       "children": [{"name": "Filler", "components": [{"id": 20, "type": "SlicedSprite"}]}]},
      {"name": "Plate", "components": [{"type": "SlicedSprite"}], "children": [{"name": "Name", "components": [{"id": 11, "type": "TextMesh"}]}]},
      {"name": "Flag", "components": [{"id": 12, "type": "SlicedSprite"}]},
      {"name": "KillerAim", "components": [{"id": 13, "type": "SlicedSprite"}]}]},
    {"id": 6, "name": "PopupAnchor", "children": [{"name": "Popup", "components": [{"id": 14, "type": "TextMesh"}]}]}]}]})";
constexpr const char* kPointer = R"({"objects": [{"name": "Pointer", "components": [{"type": "EnemyPointer"}],
  "children": [{"name": "Arrow", "components": [{"type": "Sprite"}]}]}]})";
// Here the ref leads to a second component on the same object, while the refs in kIcon lead to
// child objects.
constexpr const char* kDot = R"({"objects": [{"name": "Dot", "components": [{"type": "RadarPoint", "fields": {"mainPoint": {"ref": 2}}},
  {"id": 2, "type": "SlicedSprite", "fields": {"dimensions": [8, 8]}}]}]})";
constexpr const char* kIcon = R"({"objects": [{"name": "Icon", "components": [{"type": "MinimapTankIcon",
  "fields": {"image": {"ref": 2}, "radar": {"ref": 3}}}],
  "children": [{"id": 2, "name": "Image", "components": [{"type": "Sprite"}]}, {"id": 3, "name": "Radar"}]}]})";

// Parses one of the texts above as an object template. The cast gives null if the parsed asset is
// of another type.
std::shared_ptr<engine::ObjectTemplate> Template(const char* json) {
    return std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(json, typeid(engine::ObjectTemplate), "bench template"));
}

// Creates an object with one component whose fields are filled by `set` before the object becomes
// active. The returned pointer is not owned by the caller.
template <class T, class F>
T* Make(const char* name, F&& set) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    set(*component);
    // Activation comes last, so whatever the engine runs on activation finds the prefabs and links
    // already set.
    object->SetActive(true);
    return component;
}

// Drives the others round the own vehicle, so every placement changes each frame.
class Circler : public engine::Behaviour {
public:
    // Turns at 0.3 radians a second about the world origin. With a frame of 0.02 s that is 0.006
    // radians, or 0.72 units along the arc at radius 120 and 1.2 at radius 200.
    void Update() override {
        angle += engine::Time::deltaTime() * 0.3f;
        transform()->SetPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
    float angle = 0.0f;
    float radius = kRingRadius;
};

// Builds the whole scene in its constructor, so an engine::Runtime must already exist. Later steps
// read what earlier ones set up: the room gives the local player's number, the indicator objects
// stand before the vehicles, and the events go out once every vehicle is registered.
struct Battle {
    // The objects BM_IndicatorsFrame switches off for its second measurement. Vehicles, cameras
    // and the interface root are left out, so their cost falls in both measurements and cancels
    // out.
    std::vector<engine::GameObject*> indicatorObjects;

    Battle() {
        LinksInstaller::Install();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        net::Network::SetOfflineMode(true);
        net::Network::CreateRoom("bench", net::RoomOptions{});
        auto* battle = engine::GameObject::Create("Battle")->AddComponent<BattleController>();
        // Read only after the offline room is made, because the own vehicle's id, owner and
        // registry key are all taken from this number.
        battle->myPlayerId = net::Network::LocalPlayer().ActorNumber;
        GameData::gameModes = std::vector{GameData::GameMode::Team};
        GameData::SetMode(GameData::GameMode::Team);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        // The tag is set and the camera added while the object is inactive, so it is already
        // tagged as the main camera when it comes to life.
        cameraObject->SetActive(false);
        cameraObject->SetTag(std::string(render::Camera::kMainCameraTag));
        cameraObject->AddComponent<render::Camera>();
        cameraObject->SetActive(true);
        engine::GameObject* gui = engine::GameObject::Create("BattleGUI");
        engine::GameObject* spriteCamera = engine::GameObject::Create("SpriteCamera");
        spriteCamera->transform()->SetParent(gui->transform(), false);
        spriteCamera->AddComponent<render::Camera>()->SetOrthographic(true);
        gui->AddComponent<BattleGUI>();

        engine::GameObject* bl = engine::GameObject::Create("MapCornerBL");
        bl->transform()->SetPosition({-500.0f, 0.0f, -500.0f});
        engine::GameObject* tr = engine::GameObject::Create("MapCornerTR");
        tr->transform()->SetParent(bl->transform(), false);
        // Relative to the first corner at -500, this puts the second at 500 on both axes: a map of
        // 1000 by 1000 centred on the origin, which holds every circle.
        tr->transform()->SetLocalPosition({1000.0f, 0.0f, 1000.0f});

        indicatorObjects.push_back(Make<TankIndicators>("Indicators", [](TankIndicators& m) {
            m.tankIndicatorPrefab = Template(kMarker);
        })->gameObject());
        indicatorObjects.push_back(Make<EnemyPointers>("Pointers", [](EnemyPointers& p) {
            p.pointerPrefab = Template(kPointer);
            p.fieldSize = {300.0f, 200.0f};
        })->gameObject());
        auto* screen = engine::GameObject::Create("RadarScreen")->AddComponent<ui::SlicedSprite>();
        screen->dimensions = {200.0f, 200.0f};
        // The screen is an object of its own, not a child of the radar, so it has to be listed
        // separately to be switched off.
        indicatorObjects.push_back(screen->gameObject());
        // Capturing by reference is enough here, since Make calls the lambda before it returns.
        indicatorObjects.push_back(Make<RadarController>("Radar", [&](RadarController& r) {
            r.sprRadarScreen = screen;
            r.sizeOffset = 10.0f;
            r.maxVisibleDistance = 450.0f;
            r.radarPointPrefab = Template(kDot);
        })->gameObject());
        auto* picture = engine::GameObject::Create("MapPicture")->AddComponent<ui::SlicedSprite>();
        picture->dimensions = {200.0f, 200.0f};
        engine::GameObject* items = engine::GameObject::Create("Items");
        // The parent given to the minimap for its icons is listed too, so anything placed under it
        // goes inactive along with the minimap.
        indicatorObjects.push_back(items);
        indicatorObjects.push_back(Make<Minimap>("Minimap", [&](Minimap& m) {
            m.sprMap = picture;
            m.itemPrefab = Template(kIcon);
            m.itemsParent = items->transform();
        })->gameObject());

        for (int i = 0; i < kVehicles; ++i) {
            // The own vehicle takes the local player's number and the others take 901 to 909. The
            // ids must differ, as they are the keys of allVehicles.
            const std::int32_t playerId = i == 0 ? battle->myPlayerId : 900 + i;
            auto* vehicle = engine::GameObject::Create("Vehicle")->AddComponent<BenchVehicle>();
            vehicle->data = std::make_shared<TankData>();
            vehicle->data->playerId = playerId;
            vehicle->data->playerName = "Player" + std::to_string(playerId);
            // Even indices share the own vehicle's team: five vehicles in team 0, the own one
            // included, and five in team 1.
            vehicle->data->teamId = i % 2;
            vehicle->data->maxArmor = vehicle->data->armor = 100;
            vehicle->NetView().ViewId = i == 0 ? 100000 + playerId : playerId;
            vehicle->NetView().OwnerActorNr = i == 0 ? battle->myPlayerId : 0;
            // Called once the data and the view's ids are filled in, and before the vehicle enters
            // the registry.
            vehicle->SetPropertyKeys();
            BattleState::allVehicles[playerId] = vehicle;
            if (i == 0) {
                battle->myVehicle = vehicle;
                cameraObject->transform()->SetParent(vehicle->transform(), false);
                cameraObject->transform()->SetLocalPosition({0.0f, 3.0f, -8.0f});
                // The own vehicle carries the camera, 8 behind it and 3 above, and gets neither a
                // Circler nor a marker.
                continue;
            }
            auto* circler = vehicle->gameObject()->AddComponent<Circler>();
            // Spaces the vehicles a tenth of a turn apart, from 36 degrees for i = 1 to 324 for i
            // = 9. All turn at the same rate, so the spacing holds.
            circler->angle = 2.0f * 3.14159265f * static_cast<float>(i) / kVehicles;
            // Three vehicles on each ring: i = 1 gives 160, i = 2 gives 200 and i = 3 gives 120.
            circler->radius = kRingRadius + 40.0f * static_cast<float>(i % 3);
            TankIndicators::AddIndicator(*vehicle);
        }
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
        for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
            // The payload lives for one pass of the loop, so receivers can use the pointer only
            // during the call.
            EventInfo_I joined(playerId);
            Dispatcher::SendLocalEvent(EventId::TankJoinedBattle, &joined);
        }
    }
};

// Two measurements on one battle: the timed loop gives the allocations, then two equal runs of
// frames give the CPU time with and without the indicators. The runtime is declared first so that
// it outlives the battle.
void BM_IndicatorsFrame(benchmark::State& state) {
    engine::Runtime runtime;
    Battle battle;
    runtime.RunFrames(100, kStep);  // set-up routines, the first selections

    // Read after the warm-up, so allocations made while setting up are not charged to the steady
    // frames.
    const long before = kr_bench::Allocations();
    for (auto _ : state) runtime.RunFrames(1, kStep);
    state.counters["allocs_per_frame"] =
        static_cast<double>(kr_bench::Allocations() - before) / static_cast<double>(state.iterations());

    constexpr int kFrames = 2000;
    double start = kr_bench::CpuSeconds();
    runtime.RunFrames(kFrames, kStep);
    const double with = kr_bench::CpuSeconds() - start;
    // Switched off rather than destroyed: the vehicles go on circling, so the second run is the
    // same frame less the indicators. This has to come after the first run, as nothing switches
    // them on again.
    for (engine::GameObject* object : battle.indicatorObjects) object->SetActive(false);
    start = kr_bench::CpuSeconds();
    runtime.RunFrames(kFrames, kStep);
    const double without = kr_bench::CpuSeconds() - start;
    // For example, 0.30 s with and 0.16 s without leave 0.14 s over 2000 frames, or 0.07 ms a
    // frame.
    state.counters["indicators_ms_per_frame"] = (with - without) * 1e3 / kFrames;
    state.counters["frame_ms"] = with * 1e3 / kFrames;
}
// One run: the battle is process-wide state (the room, the registry).
BENCHMARK(BM_IndicatorsFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
