// The helicopter camera in fixed steps: it eases toward the helicopter's camera anchor, stops a
// unit in front of a wall between the two, on the side of the look point, lags and watches the
// helicopter while it crashes, opens wide at a respawn, and a hit's spring shake ends with the
// anchor back at its rest position.
#include "src/vehicles/air_sea/helicopter_camera_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/camera_battle.h"
#include "src/vehicles/air_sea/helicopter_controller.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/vehicle_fixture.h"
#include "tests/vehicles/support/vehicle_links_fake.h"

namespace {

struct OwnHelicopterBattle : CameraBattle {
    std::int32_t MyPlayerId() const override { return myId; }
    FxVehicle* MyVehicle() const override { return mine; }
    std::int32_t myId = 0;
    FxVehicle* mine = nullptr;
};

engine::Transform* HelicopterChild(engine::Transform* parent, const char* name, engine::Vector3 local) {
    auto* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent, false);
    child->transform()->SetLocalPosition(local);
    return child->transform();
}

// The own helicopter at (0, 100, 0) facing +z, its anchor 22 behind and 6 above, its look point 40 ahead.
class HelicopterCameraTest : public kr_test::VehicleTest {
protected:
    HelicopterCameraTest() {
        Join(false);
        UpwardLink<CameraBattle>::Install(&cameraBattle);
        auto* object = engine::GameObject::Create("Helicopter");
        object->transform()->SetPosition({0.0f, 100.0f, 0.0f});
        object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
        engine::Transform* turret = HelicopterChild(object->transform(), "Turret", {});
        anchor = HelicopterChild(turret, "ForCamera", {0.0f, 6.0f, -22.0f});
        helicopter = object->AddComponent<HelicopterController>();
        helicopter->lookPoint = HelicopterChild(object->transform(), "LookPoint", {0.0f, 0.0f, 40.0f});
        SetUpPlayerVehicle(*helicopter, battle->myPlayerId);
        helicopter->shipTransform = object->transform();
        cameraBattle.myId = helicopter->data->playerId;
        cameraBattle.mine = object->AddComponent<FxVehicleAdapter>();

        auto* rig = engine::GameObject::Create("HelicopterCamera");
        auto* main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->transform()->SetParent(rig->transform(), false);
        camera = main->AddComponent<render::Camera>();
        helicopterCamera = rig->AddComponent<HelicopterCameraController>();
        helicopterCamera->hitMask = 1;
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }
    ~HelicopterCameraTest() override { UpwardLink<CameraBattle>::Install(nullptr); }

    kr_test::VehicleLinksFake links;
    OwnHelicopterBattle cameraBattle;
    HelicopterController* helicopter = nullptr;
    engine::Transform* anchor = nullptr;
    render::Camera* camera = nullptr;
    HelicopterCameraController* helicopterCamera = nullptr;
};

TEST_F(HelicopterCameraTest, TheCameraFollowsTheAnchorAndStopsAUnitBeforeAWall) {
    Frames(100, 0.02f);
    EXPECT_LT((camera->transform()->position() - anchor->position()).magnitude(), 0.05f) << "in the open it reaches the anchor";

    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->SetPosition({0.0f, 100.0f, -10.0f});
    wall->AddComponent<physics::BoxCollider>()->SetSize({50.0f, 50.0f, 1.0f});
    Frames(100, 0.02f);
    // The wall's face toward the helicopter is at z = -9.5; the look point lies ahead along +z.
    EXPECT_NEAR(camera->transform()->position().z, -8.5f, 0.05f);
}

TEST_F(HelicopterCameraTest, AHitShakeSwingsTheAnchorAndLeavesItAtRest) {
    Frames(1, 0.02f);
    const engine::Vector3 rest = anchor->localPosition();
    EXPECT_EQ(helicopterCamera->DefaultForCamPos(), rest);
    helicopterCamera->DamageShake({1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(helicopterCamera->IsDamageShaking());
    Frames(3, 0.02f);
    EXPECT_GT(anchor->localPosition().x - rest.x, 0.1f) << "the anchor swings along the hit";
    Frames(2000, 0.02f);
    EXPECT_FALSE(helicopterCamera->IsDamageShaking());
    EXPECT_EQ(anchor->localPosition(), rest);
}

TEST_F(HelicopterCameraTest, WhileTheHelicopterCrashesTheCameraLagsFarBehindAndTurnsToWatchIt) {
    Frames(100, 0.02f);
    physics::Rigidbody* body = helicopter->GetComponent<physics::Rigidbody>();
    helicopter->rb = body;
    helicopter->SetIsCrashing(true);
    ASSERT_TRUE(helicopter->IsCrashing());
    body->SetUseGravity(false);  // the fall is the crash's; here the anchor moves aside instead
    anchor->SetLocalPosition({40.0f, 6.0f, -22.0f});
    Frames(1, 0.02f);
    const float behind = (camera->transform()->position() - anchor->position()).magnitude();
    ASSERT_GT(behind, 30.0f);
    Frames(10, 0.02f);
    // 0.1 × 0.02 of the way a step: about 2 % in ten steps, where the free follow covers 99 %.
    EXPECT_GT((camera->transform()->position() - anchor->position()).magnitude(), 0.95f * behind);
    Frames(100, 0.02f);
    const engine::Vector3 toHelicopter = helicopter->transform()->position() - camera->transform()->position();
    EXPECT_LT(engine::Vector3::Angle(camera->transform()->forward(), toHelicopter), 2.0f) << "it looks at the helicopter";
}

TEST_F(HelicopterCameraTest, AtARespawnTheViewOpensTo180AndNarrowsAt250DegreesASecond) {
    Frames(100, 0.02f);
    const float normal = camera->fieldOfView();
    ASSERT_LT(normal, 100.0f);
    Dispatcher::Send(EventId::MyTankRespawned, nullptr, Dispatcher::EventTargetType::Local);
    EXPECT_GE(camera->fieldOfView(), helicopterCamera->respawnedCamFOV - 5.0f);
    Frames(10, 0.02f);
    EXPECT_NEAR(camera->fieldOfView(), 180.0f - 250.0f * 0.2f, 5.1f);
    Frames(50, 0.02f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), normal);
}

}  // namespace
