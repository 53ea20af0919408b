/*
 * Drives a shield animator through play, stop and play again, and reads the results from the
 * shield's material. One counter serves both directions: it rises along the start curves and falls
 * along the end curves.
 */
#include "src/fx/effects/shield_test_effects.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A shield whose start curves rise 0 to 1 and end curves 0 to 2 over the animation.
class ShieldAnimatorTest : public kr_test::EngineTest {
protected:
    ShieldAnimatorTest() {
        engine::GameObject* shield = engine::GameObject::Create("Shield");
        shield->AddComponent<render::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<render::Material>("Hex", "Shield/Hex"));
        animator = engine::GameObject::Create("Animator")->AddComponent<test_DL_Shield_Animator>();
        animator->ShieldObj = shield;
        // These are the names of the material properties the animator writes to.
        animator->HexSize = "_HexSize";
        animator->LineHexOpacity = "_LineOpacity";
        animator->MultiplyLineHexOpacity = 10.0f;
        // Tangents equal to the slope make the curves straight lines, so the start curve at t is t
        // and the end curve is 2t.
        animator->StartSizeCurve = engine::AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
        animator->StartOpacityCurve = animator->StartSizeCurve;
        animator->EndSizeCurve = engine::AnimationCurve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 2.0f, 2.0f}};
        animator->EndOpacityCurve = animator->EndSizeCurve;
        material = shield->GetComponent<render::MeshRenderer>()->material();
    }

    // The fallback of -1 keeps a property that was never written apart from one written as 0.
    float HexSize() const { return material->GetFloat("_HexSize", -1.0f); }

    test_DL_Shield_Animator* animator = nullptr;
    render::MaterialPtr material;
};

TEST_F(ShieldAnimatorTest, ANeverPlayedShieldSetsNothing) {
    Frames(3);
    EXPECT_FALSE(material->HasProperty("_HexSize"));
    EXPECT_LT(animator->counter, 0.0f);
}

TEST_F(ShieldAnimatorTest, AStopMidWayTurnsBackDownTheEndCurvesFromTheCounter) {
    Frames(1);
    animator->Play();
    Frames(5);
    // Five frames give 0.4 and not 0.5, as the first one only brings the counter up to 0.
    EXPECT_NEAR(animator->counter, 0.4f, 1e-4f);
    EXPECT_NEAR(HexSize(), 0.4f, 1e-4f);
    // The opacity curve's 0.4 times the multiplier of 10.
    EXPECT_NEAR(material->GetFloat("_LineOpacity"), 4.0f, 1e-3f);
    animator->Stop();
    Frames(1);
    EXPECT_NEAR(animator->counter, 0.3f, 1e-4f);
    EXPECT_NEAR(HexSize(), 0.6f, 1e-4f) << "the end curve at 0.3";
    animator->Play();
    Frames(1);
    EXPECT_NEAR(HexSize(), 0.4f, 1e-4f) << "back up the start curve from 0.3";
}

}  // namespace
