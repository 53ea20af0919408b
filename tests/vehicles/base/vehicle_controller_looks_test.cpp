// The base vehicle's sounds by title, the explosion's place, the layers of its parts, the redraw
// on event 150 and the camera's collision with the own vehicle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/battle_sound_settings.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/audio_source_insert.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bodykit.h"
#include "src/vehicles/base/vehicle_camera_collision.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

using kr_test::TestVehicle;

// The bumper and turret are null until a test sets them. It is added next to the fixture's vehicle
// on the same object, so tests hand it the same data.
class PartsVehicle : public TestVehicle {
public:
    engine::GameObject* Bumper() const override { return bumper; }
    engine::Transform* Turret() const override { return turret; }
    engine::GameObject* bumper = nullptr;
    engine::Transform* turret = nullptr;
};

// Writes down each drawing call in order, since the order of restoring and drawing is what the
// test is about.
class RecordedBodykit : public engine::Behaviour, public VehicleBodykit {
public:
    void SetVehicleId(std::int32_t) override {}
    // Finishes at once, so nothing waits for loading.
    engine::Task<> SpecialObjectsLoading() override { co_return; }
    void RefreshDefaultMaterials() override { drawn.push_back("default"); }
    void DrawDecal(std::int32_t id) override { drawn.push_back("decal " + std::to_string(id)); }
    void DrawCamouflage(std::int32_t id) override { drawn.push_back("camouflage " + std::to_string(id)); }
    std::vector<std::string> drawn;
};

// A fixed volume of 0.8, which the expected engine volumes are derived from.
struct SoundAt : BattleSoundSettings {
    float SoundVolume() const override { return 0.8f; }
};

struct CameraAt : BattleCameraState {
    engine::Transform* CameraTransform() const override { return camera; }
    engine::Transform* camera = nullptr;
};

// The clips are assigned here, but the audio sources are left to the tests, because the title in
// force decides whether they are made at all.
class VehicleLooksTest : public kr_test::VehicleTest {
protected:
    void SetUp() override {
        Join(false);
        mine = Spawn(net::Network::LocalPlayer().ActorNumber);
        battle->myPlayerId = mine->data->playerId;
        mine->engineSound = audio::AudioClip::Create("engine", 2.0f);
        mine->turretRotationSound = audio::AudioClip::Create("turret", 1.0f);
    }
    // The current game and the camera link outlive a test. The link in particular points to an
    // object on the stack of the test that installed it.
    void TearDown() override {
        GameData::SetCurrentGame(Game::Ugrastan);
        UpwardLink<BattleCameraState>::Install(nullptr);
        VehicleTest::TearDown();
    }

    kr_test::VehicleLinksFake links;
    TestVehicle* mine = nullptr;
};

TEST_F(VehicleLooksTest, UgrastanLeavesTheLoopsToItsOwnController) {
    // No title is chosen here, so the test runs under the one that TearDown restores. Neither call
    // makes an audio source, although both clips are set.
    mine->SetEngineAudio();
    mine->SetTurretAudio();
    EXPECT_EQ(mine->EngineAudio(), nullptr);
    EXPECT_EQ(mine->TurretAudio(), nullptr);
    EXPECT_EQ(mine->gameObject()->GetComponent<audio::AudioSource>(), nullptr);
}

TEST_F(VehicleLooksTest, EngineNoiseFollowsTheThrottleWithinItsRange) {
    // The title is set before SetEngineAudio, which makes the source only where the title allows
    // it.
    GameData::SetCurrentGame(Game::Polvane);
    SoundAt volume;
    UpwardLink<BattleSoundSettings>::Install(&volume);
    mine->SetEngineAudio();
    audio::AudioSource* engine = mine->EngineAudio();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->loop());
    EXPECT_EQ(engine->rolloffMode(), audio::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(engine->maxDistance(), 65.0f);
    EXPECT_FLOAT_EQ(engine->dopplerLevel(), 0.0f);
    struct Row {
        float t, pitch, volume;
    };
    // The throttle is held within 0 to 1, so 2 gives the same as 1 and -1 the same as 0. Pitch
    // goes from 1 to 1.15, and volume from half of the setting, 0.5 * 0.8 = 0.4, to all of it.
    for (const Row& row : {Row{0.0f, 1.0f, 0.4f}, Row{1.0f, 1.15f, 0.8f}, Row{2.0f, 1.15f, 0.8f}, Row{-1.0f, 1.0f, 0.4f}}) {
        mine->SetEngineNoise(row.t);
        EXPECT_FLOAT_EQ(engine->pitch(), row.pitch) << row.t;
        EXPECT_FLOAT_EQ(engine->volume(), row.volume) << row.t;
    }
    // Availability starts and stops it.
    mine->SetIsAvailable(false);
    EXPECT_FALSE(engine->isPlaying());
    mine->SetIsAvailable(true);
    EXPECT_TRUE(engine->isPlaying());
    // The settings object is local to this test, so the link is cleared before it goes out of
    // scope.
    UpwardLink<BattleSoundSettings>::Install(nullptr);
}

TEST_F(VehicleLooksTest, TurretRotationEventsPlayTheOwnLoopOnlyWhereTheTitleLeavesItHere) {
    GameData::SetCurrentGame(Game::Polvane);
    mine->SetTurretAudio();
    mine->Subscriptions();
    audio::AudioSource* loop = mine->TurretAudio();
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->maxDistance(), 25.0f);
    // The event carries a player id. An id one higher stands for another vehicle and must not
    // start this loop.
    EventInfo_I other(mine->data->playerId + 1);
    EventInfo_I own(mine->data->playerId);
    Dispatcher::Send(EventId::StartTurretRotation, &other, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(loop->isPlaying());
    Dispatcher::Send(EventId::StartTurretRotation, &own, Dispatcher::EventTargetType::Local);
    EXPECT_TRUE(loop->isPlaying());
    Dispatcher::Send(EventId::StopTurretRotation, &own, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(loop->isPlaying());
    // The title changes after the loop was made and the handler subscribed. The event is still
    // ignored, so the title is looked at when the event comes, not only at the setup.
    GameData::SetCurrentGame(Game::Zundrak);
    Dispatcher::Send(EventId::StartTurretRotation, &own, Dispatcher::EventTargetType::Local);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(VehicleLooksTest, TheOwnExplosionIsHeardAtTheCameraOthersAtTheirVehicle) {
    auto* camera = engine::GameObject::Create("Camera");
    // The camera carries the main camera tag and the listener, and the link installed below hands
    // its transform to the vehicle.
    camera->SetTag(std::string(render::Camera::kMainCameraTag));
    camera->AddComponent<render::Camera>();
    camera->AddComponent<audio::AudioListener>();
    CameraAt at;
    at.camera = camera->transform();
    UpwardLink<BattleCameraState>::Install(&at);
    // The dispatcher has to exist before the sounds are played, because its inserts are the
    // sources looked through below.
    auto* dispatcherObject = engine::GameObject::Create("AudioDispatcher");
    auto* dispatcher = dispatcherObject->AddComponent<AudioDispatcher>();
    TestVehicle* copy = Spawn(peer->Actor(), 0, "", peer->Actor());
    copy->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    for (TestVehicle* vehicle : {mine, copy}) {
        vehicle->explosionSound = audio::AudioClip::Create("boom", 2.0f);
        vehicle->PlayExplosionSound();
    }
    std::vector<engine::Transform*> parents;
    // The parent of a playing source tells where the sound is heard: the camera for the own
    // vehicle, the copy's own transform for the other. Inserts that are idle are passed over.
    for (const auto& insert : dispatcher->audioSourceInserts) {
        if (insert->source && insert->source->isPlaying()) parents.push_back(insert->source->transform()->parent());
    }
    EXPECT_EQ(parents, (std::vector<engine::Transform*>{camera->transform(), copy->transform()}));
}

TEST_F(VehicleLooksTest, BumperAndCritZonesTakeTheParallelWorldWithTheVehicle) {
    auto* vehicle = mine->gameObject()->AddComponent<PartsVehicle>();
    // The added component starts without data of its own, so it shares that of the fixture's
    // vehicle.
    vehicle->data = mine->data;
    vehicle->bumper = engine::GameObject::Create("Bumper");
    vehicle->bumper->transform()->SetParent(vehicle->transform());
    vehicle->critZones = engine::GameObject::Create("CritZones");
    vehicle->critZones->transform()->SetParent(vehicle->transform());
    // The wheel is an ordinary child with no role of its own. It shows that the layer reaches the
    // whole hierarchy and not only the named parts.
    auto* wheel = engine::GameObject::Create("Wheel");
    wheel->transform()->SetParent(vehicle->transform());
    vehicle->SetOwnLayer(engine::LayerMask::NameToLayer("Player"));
    const int parallel = engine::LayerMask::NameToLayer("ParallelWorld");
    // While the vehicle is unavailable, all of its parts share one layer, including those that
    // normally have their own.
    vehicle->SetIsAvailable(false);
    for (engine::GameObject* part : {vehicle->gameObject(), vehicle->bumper, vehicle->critZones, wheel}) {
        EXPECT_EQ(part->layer(), parallel) << part->name();
    }
    // On return the parts must not all get the vehicle's layer: the wheel takes Player again,
    // while the bumper and the critical zones go back to their own layers.
    vehicle->SetIsAvailable(true);
    EXPECT_EQ(wheel->layer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(vehicle->bumper->layer(), engine::LayerMask::NameToLayer("TankBumper"));
    EXPECT_EQ(vehicle->critZones->layer(), engine::LayerMask::NameToLayer("CritZone"));
}

TEST_F(VehicleLooksTest, MaterialsChangedRestoresThenDrawsDecalAndCamouflage) {
    auto* bodykit = mine->gameObject()->AddComponent<RecordedBodykit>();
    // The bodykit is assigned before the events are sent, since the handler draws through it.
    mine->bodykitController = bodykit;
    mine->Subscriptions();
    EventInfo_I changed(mine->data->playerId);
    // No decal or pattern has been set yet, so this first event only restores the materials and
    // adds one "default".
    Dispatcher::Send(EventId::BattleVehicleMaterialsChanged, &changed, Dispatcher::EventTargetType::Local);
    mine->data->decalId = 4;
    mine->data->patternId = 9;
    Dispatcher::Send(EventId::BattleVehicleMaterialsChanged, &changed, Dispatcher::EventTargetType::Local);
    EventInfo_I other(mine->data->playerId + 1);
    Dispatcher::Send(EventId::BattleVehicleMaterialsChanged, &other, Dispatcher::EventTargetType::Local);
    // The first event gives one entry, the second gives three with the restoring first, and the
    // event for the other player gives none.
    EXPECT_EQ(bodykit->drawn, (std::vector<std::string>{"default", "default", "decal 4", "camouflage 9"}));
}

TEST_F(VehicleLooksTest, TheCameraInsideTheOwnVehicleHidesItOnce) {
    auto* vehicle = mine->gameObject()->AddComponent<PartsVehicle>();
    vehicle->data = mine->data;
    vehicle->turret = engine::GameObject::Create("Turret")->transform();
    vehicle->turret->SetParent(vehicle->transform());
    // The turret's box sits directly under the turret, while the wheel is a child of the axle. The
    // two differ in where they lie in the hierarchy, and only the first may hide the vehicle.
    auto* turretBox = engine::GameObject::Create("TurretBox");
    turretBox->transform()->SetParent(vehicle->turret);
    auto* turretCollider = turretBox->AddComponent<physics::BoxCollider>();
    auto* axle = engine::GameObject::Create("Axle");
    axle->transform()->SetParent(vehicle->transform());
    auto* wheel = engine::GameObject::Create("Wheel");
    wheel->transform()->SetParent(axle->transform());
    auto* wheelCollider = wheel->AddComponent<physics::BoxCollider>();
    auto* renderer = vehicle->gameObject()->AddComponent<render::MeshRenderer>();
    // Run after the renderer is added, so that the vehicle's list includes it and visibility can
    // switch it on and off.
    vehicle->RefreshRenderers();
    vehicle->SetIsVisible(true);

    auto* collision = engine::GameObject::Create("CameraTrigger")->AddComponent<VehicleCameraCollision>();
    // The trigger is the very one that hides the vehicle later, but no own vehicle has been
    // announced yet, so it has no effect.
    collision->OnTriggerEnter(*turretCollider);
    EXPECT_TRUE(vehicle->IsVisible()) << "before the vehicle is known";
    // The battle's vehicle is set before the event, because the collision takes it up when
    // MainTankAppeared arrives. The event itself carries no payload.
    battle->myVehicle = vehicle;
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_EQ(collision->MyVehicle(), vehicle);
    collision->OnTriggerEnter(*wheelCollider);
    EXPECT_TRUE(vehicle->IsVisible()) << "a collider deeper in the hierarchy";
    collision->OnTriggerEnter(*turretCollider);
    EXPECT_FALSE(vehicle->IsVisible());
    // Hiding works through the renderers: the enabled flag goes off with the visibility and comes
    // back on when the camera leaves the same collider.
    EXPECT_FALSE(renderer->enabled());
    collision->OnTriggerExit(*turretCollider);
    EXPECT_TRUE(vehicle->IsVisible());
    EXPECT_TRUE(renderer->enabled());

    // Destroying the object has to end its subscription, otherwise the event sent next would reach
    // a handler whose owner is gone.
    engine::Object::DestroyImmediate(collision->gameObject());
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);  // no handler left
}

}  // namespace
