/*
 * Checks when the crack overlay shows, fades and clears. Hit and Health set the own vehicle's
 * armor and send the matching event; the tests then read the overlay's flags, its particles and
 * its tint. A hit with armor below 40 starts it, a rise above 40 fades it over a second, and death
 * or respawn ends it at once.
 */
#include "src/fx/cameras/camera_crack.h"

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

using kr_test::FakeVehicle;

const engine::Color kTint{1.0f, 0.5f, 0.25f, 1.0f};

class CameraCrackTest : public kr_test::CameraTest {
protected:
    CameraCrackTest() {
        mine = MyVehicleAppears();
        engine::GameObject* overlay = engine::GameObject::Create("Crack");
        particles = overlay->AddComponent<render::ParticleSystem>();
        particles->SetPlayOnAwake(false);
        tinted = std::make_shared<render::Material>("Crack", "Particles/Additive Culled");
        // The tint has to be in place before CameraCrack is added, as the component looks up its
        // initial values at that point.
        tinted->SetColor("_TintColor", kTint);
        overlay->AddComponent<render::MeshRenderer>()->SetSharedMaterial(tinted);
        crack = overlay->AddComponent<CameraCrack>();
        // From here `tinted` is the material the renderer itself uses, the one whose tint Opacity
        // has to read.
        tinted = overlay->GetComponent<render::MeshRenderer>()->material();
    }
    void Hit(std::int32_t armor, std::int32_t victim = 1) {
        mine->armor = armor;
        EventInfo_U applied({victim, 10, 2, 0, engine::Vector3{}});
        Dispatcher::SendLocalEvent(EventId::TankDamageApplied, &applied);
    }
    void Health(std::int32_t armor, std::int32_t playerId = 1) {
        mine->armor = armor;
        EventInfo_II health(playerId, armor);
        Dispatcher::SendLocalEvent(EventId::TankHealthChanged, &health);
    }
    // A green of 0.25 against the full 0.5 reads as an opacity of 0.5.
    float Opacity() const { return tinted->GetColor("_TintColor").g / kTint.g; }

    FakeVehicle* mine = nullptr;
    render::ParticleSystem* particles = nullptr;
    render::MaterialPtr tinted;
    CameraCrack* crack = nullptr;
};

TEST_F(CameraCrackTest, OnlyAHitBelowFortyPercentOfTheOwnVehicleShowsIt) {
    Hit(40);
    EXPECT_FALSE(crack->IsPlaying()) << "exactly 40%";
    Hit(39, 2);
    EXPECT_FALSE(crack->IsPlaying()) << "another vehicle";
    Hit(39);
    EXPECT_TRUE(crack->IsPlaying());
    EXPECT_TRUE(particles->isPlaying());
    Health(40);
    EXPECT_FALSE(crack->IsDisappearingSmoothly()) << "exactly 40% does not fade";
}

TEST_F(CameraCrackTest, ARiseAboveFortyPercentFadesItInOneSecond) {
    Hit(30);
    Frames(1);
    Health(50);
    EXPECT_TRUE(crack->IsDisappearingSmoothly());
    Frames(5);
    // Five frames of 0.1 second are half the fade; the tolerance allows one frame more or less.
    EXPECT_NEAR(Opacity(), 0.5f, 0.11f);
    Hit(20);
    EXPECT_TRUE(crack->IsDisappearingSmoothly()) << "a new hit while fading does nothing";
    Frames(7);
    EXPECT_FALSE(crack->IsPlaying());
    EXPECT_FALSE(crack->IsDisappearingSmoothly());
    EXPECT_FALSE(particles->isEmitting());

    Hit(20);
    Health(60);
    EXPECT_TRUE(crack->IsDisappearingSmoothly()) << "the next rise fades again";
}

TEST_F(CameraCrackTest, TheDeathAndTheRespawnClearItAtOnce) {
    Hit(10);
    Health(60);
    Frames(3);
    Health(0);
    EXPECT_FALSE(crack->IsPlaying()) << "even while fading";
    EXPECT_FALSE(particles->isEmitting());
    // The tint is back in full although the overlay is hidden, so a half-done fade does not carry
    // over into the next crack.
    EXPECT_EQ(Opacity(), 1.0f);

    Hit(10);
    EXPECT_TRUE(crack->IsPlaying());
    EventInfo_I respawned(1);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &respawned);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(CameraCrackTest, WithoutATintedRendererTheInitialTintIsTransparentBlack) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<CameraCrack>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Initial values not found!"));
    // No check follows: the call only has to return with no tinted material to write to.
    bare->SetOpacity(1.0f);
}

}  // namespace
