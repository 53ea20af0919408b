/*
 * Checks that the effect fades a renderer's tint to black at the rate its speed gives and then
 * holds it there.
 */
#include "src/fx/effects/opacity_shield.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

using OpacityShieldTest = kr_test::EngineTest;

TEST_F(OpacityShieldTest, ASpeedOfTwoIsBlackAfterHalfASecondAndStaysSo) {
    engine::GameObject* shield = engine::GameObject::Create("Shield");
    auto* renderer = shield->AddComponent<render::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<render::Material>("Shield", "Additive"));
    shield->AddComponent<OpacityShield>()->speed = 2.0f;
    Frames(1);
    Frames(3);
    // The first frame takes nothing off; three more of 0.1 s leave 1 - 2 * 0.3 = 0.4, and the next
    // two reach zero.
    EXPECT_NEAR(renderer->material()->GetColor("_TintColor").r, 0.4f, 1e-4f);
    Frames(2);
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color::black());
    Frames(5);
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), engine::Color::black());
}

}  // namespace
