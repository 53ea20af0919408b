/*
 * Checks three ways of moving a texture: a skybox turned by physics steps, a texture offset pushed
 * along on one chosen material, and a sky whose offset is worked out from game time. The tests
 * read the values back from the materials, since that is where the components write them.
 */
#include "src/fx/scenery/scrolling_textures.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, TheSkyTurnsOnPhysicsStepsAndStartsAgainAtZeroPast360) {
    auto sky = std::make_shared<render::Material>("Sky", "Skybox/Cubemap");
    render::RenderSettings::SetSkybox(sky);
    auto* rotator = engine::GameObject::Create("Sky")->AddComponent<SkyboxRotator>();
    rotator->rotationSpeed = 50.0f;  // one degree a 0.02 s step
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 1.0f);
    // One more degree would make 360.5; the angle goes back to 0 and does not keep the 0.5 left
    // over.
    rotator->rotationAmount = 359.5f;
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(rotator->rotationAmount, 0.0f);
    EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0.0f);
}

TEST_F(EngineTest, ATextureOffsetSlidesByItsSpeed) {
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* renderer = screen->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<render::Material>("Base", "Standard"),
                                  std::make_shared<render::Material>("Glow", "Standard")});
    auto* animation = screen->AddComponent<RQOffsetAnimation>();
    // Picks the second material by index, so the first one has to keep its offset of 0.
    animation->materialId = 1;
    Frames(10);
    // Ten frames make one second, in which the default speed moves the offset by 5.
    EXPECT_NEAR(renderer->materials()[1]->GetTextureOffset("_Illumination").x, 5.0f, 1e-3f);
    EXPECT_EQ(renderer->materials()[0]->GetTextureOffset("_Illumination").x, 0.0f);
    // Index 2 lies one past the two materials; here the test only asks that a frame gets through.
    animation->materialId = 2;
    Frames(1);
}

TEST_F(EngineTest, TheSkyTextureScrollsUpByGameTimeOnItsOwnMaterial) {
    engine::GameObject* sky = engine::GameObject::Create("Sky");
    auto* renderer = sky->AddComponent<render::MeshRenderer>();
    const auto shared = std::make_shared<render::Material>("Clouds", "Standard");
    // Reading material() gives the renderer a copy of its own, so the scroll does not reach other
    // users of the shared one.
    renderer->SetSharedMaterial(shared);
    sky->AddComponent<Move_sky>();
    For(3.0f);
    // The offset follows the clock at 0.2 a second, about 0.6 after 3 s, so it does not depend on
    // how many frames were run.
    EXPECT_NEAR(renderer->material()->mainTextureOffset().y, engine::Time::time() * 0.2f, 1e-4f);
    EXPECT_EQ(renderer->material()->mainTextureOffset().x, 0.0f);
    EXPECT_EQ(shared->mainTextureOffset(), engine::Vector2{}) << "the shared material stays";
}

}  // namespace
