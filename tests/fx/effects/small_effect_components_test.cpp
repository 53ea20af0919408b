// The effect templates' small helpers that work from their start, enabling and frames alone: the
// rotator, the templates set under an object at its start, the animations started at random times
// so copies do not move in step, the animator switch, and the splash logo's wiggle.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/animation.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "src/fx/effects/fx_animation_random.h"
#include "src/fx/effects/fx_object_instantiate.h"
#include "src/fx/effects/fx_transform_rotator.h"
#include "src/fx/effects/pv_splash_logo_wiggle.h"
#include "tests/testing/engine_fixture.h"

namespace {

using SmallEffectsTest = kr_test::EngineTest;

// Ten frames of 0.1 s at 60 degrees a second make a turn of 60 degrees.
TEST_F(SmallEffectsTest, TheRotatorTurnsAboutItsOwnAxesByItsSpeed) {
    engine::GameObject* ring = engine::GameObject::Create("Ring");
    ring->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    ring->AddComponent<FX_TransformRotator>()->speed = {0.0f, 0.0f, 60.0f};
    Frames(10);
    // The turn stands on the right of the product, so it is about the ring's own z axis, which the
    // first rotation has swung round. With the factors swapped it would be a turn about the
    // world's z axis.
    const engine::Quaternion expected = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f) * engine::Quaternion::Euler(0.0f, 0.0f, 60.0f);
    EXPECT_LT(engine::Quaternion::Angle(ring->transform()->rotation(), expected), 0.1f);
}

TEST_F(SmallEffectsTest, TheTemplatesAreSetUnderTheObjectInOrderAtItsStartSkippingEmptyOnes) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    auto* instantiate = effect->AddComponent<FX_ObjectInstantiate>();
    const Json sparks = {{"name", "Sparks"}, {"transform", {{"position", {0, 1, 0}}}}};
    const Json smoke = {{"name", "Smoke"}};
    // The null in the middle must neither stop the loop nor leave a gap: Smoke becomes child 1.
    instantiate->obj = {std::make_shared<engine::ObjectTemplate>(sparks, "test"), nullptr,
                        std::make_shared<engine::ObjectTemplate>(smoke, "test")};
    Frames(1);
    ASSERT_EQ(effect->transform()->childCount(), 2);
    EXPECT_EQ(effect->transform()->GetChild(0)->name(), "Sparks(Clone)");
    // The parent stands at x = 10 and the template's local position is (0, 1, 0), so the world
    // position is (10, 1, 0).
    EXPECT_EQ(effect->transform()->GetChild(0)->position(), (engine::Vector3{10.0f, 1.0f, 0.0f})) << "its own local placement";
    EXPECT_EQ(effect->transform()->GetChild(1)->name(), "Smoke(Clone)");
}

// Five copies of a flag and a fan are made, and the time each animation begins at goes into a set.
// The limits are checked for each copy. More than one distinct value at the end shows that the
// copies differ, without relying on particular random numbers.
TEST_F(SmallEffectsTest, CopiesStartTheirAnimationsAtRandomTimesWithinTheirClips) {
    std::set<float> clipTimes;
    std::set<float> animatorTimes;
    for (int copy = 0; copy < 5; ++copy) {
        engine::GameObject* flag = engine::GameObject::Create("Flag");
        // The object stays inactive until its clip is added, so that the random start finds a clip
        // to work on.
        flag->SetActive(false);
        auto* animation = flag->AddComponent<engine::Animation>();
        animation->AddClip(engine::AnimationClip::Create("wave", 2.0f, engine::WrapMode::Loop));
        flag->AddComponent<FX_AnimationRandom>();
        flag->SetActive(true);

        engine::GameObject* fan = engine::GameObject::Create("Fan");
        fan->SetActive(false);
        engine::GameObject* blades = engine::GameObject::Create("Blades");
        // The animator sits on a child while the component goes on the parent, so the component
        // has to find it further down the tree.
        blades->transform()->SetParent(fan->transform(), false);
        auto* animator = blades->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(
            std::vector<engine::AnimatorControllerParameter>{},
            std::vector<engine::AnimatorStateSettings>{{"Spin", engine::AnimationClip::Create("spin", 4.0f, engine::WrapMode::Loop), 1.0f}},
            std::vector<engine::AnimatorTransition>{}));
        fan->AddComponent<FX_AnimatorRandom>();
        fan->SetActive(true);
        // A frame of zero length runs the starts without moving any animation on, so the times
        // read below are the random offsets alone.
        Frames(1, 0.0f);

        const float t = animation->states().front()->time();
        EXPECT_GE(t, 0.0f);
        EXPECT_LE(t, 2.0f);
        clipTimes.insert(t);
        // Normalized time is a fraction of the clip, so multiplying by the clip's 4 s gives
        // seconds. An offset of one second reads as 0.25 before that.
        const float advanced = animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 4.0f;
        EXPECT_GE(advanced, 0.0f);
        EXPECT_LE(advanced, 1.0f + 1e-4f) << "at most a second ahead";
        animatorTimes.insert(advanced);
    }
    EXPECT_GT(clipTimes.size(), 1u) << "the copies move in step";
    EXPECT_GT(animatorTimes.size(), 1u) << "the copies move in step";
}

TEST_F(SmallEffectsTest, TheSwitcherSetsItsBoolEachTimeItIsEnabled) {
    engine::GameObject* door = engine::GameObject::Create("Door");
    door->SetActive(false);
    auto* animator = door->AddComponent<engine::Animator>();
    // The parameter starts out false, so a true value can only have come from the switcher.
    animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(
        std::vector<engine::AnimatorControllerParameter>{{"Open", engine::AnimatorControllerParameterType::Bool, 0, 0, false}},
        std::vector<engine::AnimatorStateSettings>{{"Closed", nullptr, 1.0f}}, std::vector<engine::AnimatorTransition>{}));
    auto* switcher = door->AddComponent<FX_AnimatorSwitcher>();
    // The animator and the parameter name must be set before the object is activated, since the
    // first enabling already uses them.
    switcher->objAnimator = animator;
    switcher->animatorParametr = "Open";
    door->SetActive(true);
    EXPECT_TRUE(animator->GetBool("Open")) << "the first enabling, before the start";
    Frames(1);
    // Putting the bool back to false gives the second enabling something to change. The start has
    // already run by now, so it cannot be what sets the bool again.
    animator->SetBool("Open", false);
    switcher->SetEnabled(false);
    switcher->SetEnabled(true);
    EXPECT_TRUE(animator->GetBool("Open"));
}

TEST_F(SmallEffectsTest, TheLogoSwingsOutWithinItsDistanceAndBackOnceACycle) {
    engine::GameObject* logo = engine::GameObject::Create("Logo");
    logo->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto* wiggle = logo->AddComponent<PV_Splash_Logo_Wiggle>();
    wiggle->curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    wiggle->distance = {0.5f, 0.0f, 0.0f};
    // Ten frames of 0.1 s come to 0.999 of a cycle, so the last sample falls just before the next
    // swing begins.
    wiggle->speed = 0.999f;
    // Frames of 0.1 s: the start, then a cycle of ten.
    float widest = 0.0f;
    for (int frame = 0; frame < 11; ++frame) {
        Frames(1);
        const engine::Vector3 at = logo->transform()->localPosition();
        widest = std::max(widest, std::fabs(at.x - 1.0f));
        EXPECT_LE(std::fabs(at.x - 1.0f), 0.5f + 1e-4f);
        // The distance has no y part, so the logo must keep the height it was given.
        EXPECT_EQ(at.y, 2.0f);
    }
    // Without any movement the closing comparison would say nothing, so a real swing is required
    // first.
    ASSERT_GT(widest, 0.0f);
    EXPECT_LT(std::fabs(logo->transform()->localPosition().x - 1.0f), 0.25f * widest) << "nearly back at the cycle's end";
}

}  // namespace
