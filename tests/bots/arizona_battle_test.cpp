// A battle on the title's map and templates, opened from its bundles, driven time and seeded: the
// placed services serve it. Sounds reach the audio dispatcher and the engine's pitch follows the
// speed, effects come from the pool, the tracks lay skid marks, and a tank that falls under the
// ground is put back on a spawn point.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/engine_sound_control.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/fx/scenery/skidmarks.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/battle_scene.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::BattleScene;

bool AnySoundPlayed() {
    const AudioDispatcher* audio = AudioDispatcher::instance();
    if (audio == nullptr) return false;
    const auto played = [](const auto& insert) { return insert != nullptr && insert->lastPlayed > 0.0f; };
    if (std::ranges::any_of(audio->audioSourceInserts, played)) return true;
    return std::ranges::any_of(audio->AudioSourceInsertDict,
                               [&](const auto& group) { return std::ranges::any_of(group.second, played); });
}

class ArizonaBattleTest : public kr_test::EngineTest {
protected:
    ArizonaBattleTest() : scene(dataDir.Path() / "arizona", {.seed = 1, .bots = 3, .scene = "scnb_ug_arizona"}) {}

    BattleScene scene;
};

TEST_F(ArizonaBattleTest, ThePlacedServicesServeTheBattle) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f)) << "the own tank never spawned";
    VehicleController* own = BattleScene::Own();
    const auto* engineSound = own->gameObject()->GetComponent<EngineSoundControl>();
    ASSERT_NE(engineSound, nullptr);
    // The pitch at the slowest and at the fastest moment of the run.
    float slowest = 2.0f;
    float slowPitch = 0.0f;
    float fastest = -1.0f;
    float fastPitch = 0.0f;
    scene.Run(60.0f, [&] {
        if (BattleScene::Own() != own || !own->IsAvailable()) return;
        const float ratio = std::fabs(own->CurrentSpeedRatio());
        if (ratio < slowest) {
            slowest = ratio;
            slowPitch = engineSound->Pitch();
        }
        if (ratio > fastest) {
            fastest = ratio;
            fastPitch = engineSound->Pitch();
        }
    });
    ASSERT_GT(fastest, slowest + 0.2f) << "the tank hardly moved";
    EXPECT_GT(fastPitch, slowPitch) << "the engine's pitch follows the speed";
    // Sounds play within hearing of the camera; the tanks carry no camera points, so the battle
    // camera keeps its place and the listener is brought along with the own tank here.
    const auto heard = [] {
        render::Camera* camera = render::Camera::main();
        if (VehicleController* mine = BattleScene::Own(); camera != nullptr && mine != nullptr) {
            camera->transform()->SetPosition(mine->transform()->position());
        }
        return AnySoundPlayed();
    };
    EXPECT_TRUE(scene.RunUntil(heard, 120.0f)) << "shots and hits play through the dispatcher";
    ASSERT_NE(EffectPoolDispatcher::singleton(), nullptr);
    EXPECT_FALSE(EffectPoolDispatcher::singleton()->effectPoolsDict.empty()) << "effects come from the pool";
    ASSERT_NE(Skidmarks::Instance(), nullptr);
    EXPECT_TRUE(std::ranges::any_of(Skidmarks::Instance()->skidmarks,
                                    [](const Skidmarks::MarkSection& mark) { return mark.Intensity > 0; }))
        << "the tracks lay marks";
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "was not showing"));
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "no audio dispatcher"));
}

TEST_F(ArizonaBattleTest, ATankUnderTheGroundIsPutBack) {
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 10.0f));
    VehicleController* own = BattleScene::Own();
    physics::Rigidbody* body = own->rb.Get();
    ASSERT_NE(body, nullptr);
    body->MovePosition({0.0f, -14.0f, 0.0f});
    body->SetVelocity(engine::Vector3::zero());
    EXPECT_TRUE(scene.RunUntil([own] { return own->transform()->position().y > -2.0f; }, 3.0f))
        << "still at " << own->transform()->position().y;
}

}  // namespace
