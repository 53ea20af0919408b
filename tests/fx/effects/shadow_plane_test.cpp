/*
 * Checks how a shadow plane settles on the ground beneath a vehicle and when it removes itself.
 * The fixture hangs the plane at the vehicle's height of 2, and each ground test adds a box
 * collider for it to land on. Quality levels 2 and 3 keep the plane; level 4 removes it unless the
 * hangar forces it to show.
 */
#include "src/fx/effects/shadow_plane.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/quality_settings.h"
#include "src/core/upward_link.h"
#include "src/fx/effects/hangar_shadow_planes.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

struct ForcingHangar : HangarShadowPlanes {
    bool ForceShadowPlaneShow() const override { return true; }
};

class ShadowPlaneTest : public kr_test::AudioTest {
protected:
    // A vehicle at height 2 with its plane under it, in the battle scene once it has opened.
    ShadowPlaneTest() {
        Frames(1);
        vehicle = engine::GameObject::Create("Vehicle");
        vehicle->transform()->SetPosition(engine::Vector3{0.0f, 2.0f, 0.0f});
        engine::GameObject* planeObject = engine::GameObject::Create("Shadow");
        // False keeps the local pose, so the plane starts at the vehicle's own position, well
        // above the ground.
        planeObject->transform()->SetParent(vehicle->transform(), false);
        plane = planeObject->AddComponent<ShadowPlane>();
        plane->ShadowLayer = 1;
    }

    void Ground(float tiltDegrees) {
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->AddComponent<physics::BoxCollider>()->SetSize(engine::Vector3{20.0f, 1.0f, 20.0f});
        // The box is 1 high, so centring it at -0.5 puts its flat top at y = 0; the plane then
        // rests 0.05 above that.
        ground->transform()->SetPosition(engine::Vector3{0.0f, -0.5f, 0.0f});
        ground->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, tiltDegrees));
    }

    engine::GameObject* vehicle = nullptr;
    ShadowPlane* plane = nullptr;
};

TEST_F(ShadowPlaneTest, OnFlatGroundThePlaneLiesOnItTurnedByTheHeading) {
    render::QualitySettings::SetQualityLevel(3);
    Ground(0.0f);
    vehicle->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    Frames(2, 0.02f);
    ASSERT_TRUE(plane->gameObject());
    EXPECT_NEAR(plane->transform()->position().y, 0.05f, 1e-4f);
    EXPECT_NEAR(plane->transform()->eulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(ShadowPlaneTest, OnASlopeSteeperThanFiveDegreesThePlaneMovesButKeepsItsOrientation) {
    render::QualitySettings::SetQualityLevel(2);
    Ground(8.0f);
    const engine::Quaternion before = plane->transform()->rotation();
    Frames(2, 0.02f);
    // Tilted by 8 degrees, the surface under the vehicle is still close to y = 0, so a height
    // below 0.2 shows that the plane came down from 2.
    EXPECT_LT(plane->transform()->position().y, 0.2f);
    EXPECT_LT(engine::Quaternion::Angle(plane->transform()->rotation(), before), 1e-3f);
}

TEST_F(ShadowPlaneTest, AtUltraTheBattlePlaneGoesAndAForcedHangarPlaneStays) {
    render::QualitySettings::SetQualityLevel(4);
    // A Ref turns false once its object is destroyed, which makes it fit to be tested afterwards.
    engine::Ref<engine::GameObject> battlePlane = plane->gameObject();
    Frames(1);
    ASSERT_EQ(render::QualitySettings::GetQualityLevel(), 4);
    EXPECT_FALSE(battlePlane);

    ForcingHangar hangar;
    UpwardLink<HangarShadowPlanes>::Install(&hangar);
    OpenHangar();
    Frames(1);
    engine::Ref<engine::GameObject> hangarPlane = engine::GameObject::Create("Hangar shadow");
    hangarPlane->AddComponent<ShadowPlane>();
    Frames(1);
    EXPECT_TRUE(hangarPlane);
    // The link holds the address of a local object, so it is cleared before that object goes out
    // of scope.
    UpwardLink<HangarShadowPlanes>::Install(nullptr);
}

}  // namespace
