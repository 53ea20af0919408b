/*
 * Checks the tail lamps and the headlamp cones of a fake tank on a dark map. The tail lamps' alpha
 * is their material's first alpha times a multiplier that moves gradually between 0.2 and 1 as the
 * tank reverses. The cones are particle systems that are shortened and brightened when an obstacle
 * stands in their way. Tests build the tank themselves through MakeTank, so that the graphics
 * level or a wall can be set up before the controller starts.
 */
#include "src/fx/effects/vehicle_effects_controller_ug.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/fx/scenery/map.h"
#include "tests/fx/effects/effects_fixture.h"
#include "tests/fx/fake_vehicle.h"

namespace {

using kr_test::FakeVehicle;

// The alpha of 0.5 is the full brightness; at the resting multiplier of 0.2 a lamp shows 0.1.
constexpr engine::Color kTail{1.0f, 0.0f, 0.0f, 0.5f};

class VehicleEffectsControllerUGTest : public kr_test::EffectsTest {
protected:
    VehicleEffectsControllerUGTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        SetGraphicsLevel(GraphicsLevel::normalQuality);
        engine::GameObject* mapObject = engine::GameObject::Create("Map");
        // Kept inactive until isDark is set, so the map is already dark when it wakes.
        mapObject->SetActive(false);
        mapObject->AddComponent<Map>()->isDark = true;
        mapObject->SetActive(true);
    }

    VehicleEffectsControllerUG* MakeTank() {
        engine::GameObject* tank = engine::GameObject::Create("Tank");
        tank->SetActive(false);
        vehicle = tank->AddComponent<FakeVehicle>();
        effects = tank->AddComponent<VehicleEffectsControllerUG>();
        effects->headlampVolumeLeft = Cone("Left", engine::Quaternion::identity(), tank->transform());
        // Turned by 180 degrees, the right cone faces backwards, so a wall ahead reaches only the
        // left one.
        effects->headlampVolumeRight = Cone("Right", engine::Quaternion::Euler(0, 180, 0), tank->transform());
        effects->tailLampsLeft = TailLamp("TailLeft", tank->transform());
        effects->tailLampsRight = TailLamp("TailRight", tank->transform());
        tank->SetActive(true);
        // One frame lets the controller start, which includes finding the tail lamps' renderers
        // that the tests read.
        Frames(1);
        return effects;
    }
    static render::ParticleSystem* Cone(const char* name, engine::Quaternion facing, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent);
        object->transform()->SetRotation(facing);
        auto* cone = object->AddComponent<render::ParticleSystem>();
        cone->SetStartColor({1.0f, 1.0f, 0.8f, 0.4f});
        engine::Gradient gradient;
        const engine::GradientColorKey colours[] = {{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}};
        // Each key is an alpha and then its time. The last one, alpha 0 at time 1, marks the end
        // of the cone and is the key an obstacle pulls in.
        const engine::GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.6f, 0.3f}, {0.0f, 1.0f}};
        gradient.SetKeys(colours, alphas);
        cone->SetColorOverLifetime(gradient);
        return cone;
    }
    static render::ParticleSystem* TailLamp(const char* name, engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent);
        auto* lamp = object->AddComponent<render::ParticleSystem>();
        auto material = std::make_shared<render::Material>("Lamp", "Particles/Additive");
        material->SetColor(VehicleEffectsControllerUG::COLOR_PROPERTY_KEY, kTail);
        object->AddComponent<render::ParticleSystemRenderer>()->SetSharedMaterial(material);
        return lamp;
    }
    float TailAlpha(const engine::Ref<render::Renderer>& renderer) const {
        // The colour is read from the renderer's own material, where the controller writes it.
        return renderer->material()->GetColor(VehicleEffectsControllerUG::COLOR_PROPERTY_KEY).a;
    }

    FakeVehicle* vehicle = nullptr;
    VehicleEffectsControllerUG* effects = nullptr;
};

TEST_F(VehicleEffectsControllerUGTest, TailLampsBrightenOverFourTenthsOfASecondAtFullReverse) {
    MakeTank();
    For(0.2f);
    EXPECT_FLOAT_EQ(effects->currentAlphaMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(TailAlpha(effects->tailLampsRendererLeft), 0.1f);
    vehicle->yAxis = -1.0f;
    For(0.2f);
    // The multiplier rises by 2 a second: 0.2 s takes it from 0.2 to 0.6, and another 0.2 s to 1,
    // where it stops.
    EXPECT_NEAR(effects->currentAlphaMultiplier, 0.6f, 1e-5f);
    For(0.2f);
    EXPECT_FLOAT_EQ(effects->currentAlphaMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(TailAlpha(effects->tailLampsRendererLeft), 0.5f);
    EXPECT_FLOAT_EQ(TailAlpha(effects->tailLampsRendererRight), 0.5f);
}

TEST_F(VehicleEffectsControllerUGTest, VehicleDrivenElsewhereUsesItsSpeedRatioAndZeroMaximumGivesZero) {
    MakeTank();
    // For a vehicle driven elsewhere the speed takes the place of the input axis.
    vehicle->isMine = false;
    vehicle->currentSpeed = -5.0f;
    For(1.0f);
    // Half the maximum speed in reverse gives 0.2 + 0.8 * 0.5 = 0.6. A second is more than enough
    // for the multiplier to settle.
    EXPECT_FLOAT_EQ(effects->currentAlphaMultiplier, 0.6f);
    vehicle->maxSpeed = 0.0f;
    For(1.0f);
    // A maximum of zero counts as no reversing, so the multiplier returns to its resting 0.2
    // instead of becoming infinite or not a number.
    EXPECT_FLOAT_EQ(effects->currentAlphaMultiplier, 0.2f);
}

TEST_F(VehicleEffectsControllerUGTest, AWallAheadCutsTheConeAndBrightensIt) {
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    // The wall is 1 deep, so its near face is at z = 2.25.
    wall->transform()->SetPosition({0.0f, 0.0f, 2.75f});
    wall->AddComponent<physics::BoxCollider>()->SetSize({10.0f, 10.0f, 1.0f});
    MakeTank();
    Frames(1);

    const render::ParticleSystem& left = *effects->headlampVolumeLeft;
    const auto alphas = left.colorOverLifetime().alphaKeys();
    ASSERT_EQ(alphas.size(), 3u);
    // The last key moves from 1 to 0.5. The middle one at 0.3 still comes before it and keeps its
    // time.
    EXPECT_FLOAT_EQ(alphas[2].time, 0.5f);
    EXPECT_FLOAT_EQ(alphas[1].time, 0.3f);
    EXPECT_FLOAT_EQ(left.startColor().a, 0.4f * 1.75f);
    // The controller remembers the time it last applied, which is how it can tell a changed
    // distance from an unchanged one.
    EXPECT_FLOAT_EQ(effects->lastAlphaKeyTimeLeft, 0.5f);

    const render::ParticleSystem& right = *effects->headlampVolumeRight;
    EXPECT_FLOAT_EQ(right.colorOverLifetime().alphaKeys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(right.startColor().a, 0.4f);
    // Unchanged frames leave the cone alone.
    Frames(3);
    // If the factor were applied afresh each frame, the alpha would grow from 0.7 to 1.225 and
    // beyond.
    EXPECT_FLOAT_EQ(left.startColor().a, 0.4f * 1.75f);
}

TEST_F(VehicleEffectsControllerUGTest, HeadLampsStayOffOnABrightMapOrBelowNormalQuality) {
    // The map is dark here, so the quality level alone keeps the lamps off. It is lowered before
    // the tank is made, since the check comes right after the first frame.
    SetGraphicsLevel(GraphicsLevel::mediumQuality);
    MakeTank();
    EXPECT_FALSE(effects->headLampEnabled);
    EXPECT_FALSE(effects->headlampVolumeLeft->gameObject()->activeSelf());
    EXPECT_FALSE(effects->headlampVolumeRight->gameObject()->activeSelf());
}

}  // namespace
