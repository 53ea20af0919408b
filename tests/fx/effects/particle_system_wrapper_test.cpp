/*
 * Checks how the wrapper recolours a small tree of particle systems, one on the root and one on a
 * child object. The wrapper counts the root's own system among its children. Alpha is a factor on
 * each system's first alpha, while a colour replaces the current one outright.
 */
#include "src/fx/effects/particle_system_wrapper.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ParticleSystemWrapperTest : public kr_test::EngineTest {
protected:
    ParticleSystemWrapperTest() {
        root = engine::GameObject::Create("Fire");
        root->SetActive(false);
        own = root->AddComponent<render::ParticleSystem>();
        own->SetStartColor({1.0f, 0.5f, 0.0f, 0.8f});
        engine::GameObject* sparks = engine::GameObject::Create("Sparks");
        sparks->transform()->SetParent(root->transform());
        child = sparks->AddComponent<render::ParticleSystem>();
        child->SetStartColor({0.2f, 0.2f, 0.2f, 0.4f});
        wrapper = root->AddComponent<ParticleSystemWrapper>();
        root->SetActive(true);
    }

    engine::GameObject* root = nullptr;
    render::ParticleSystem* own = nullptr;
    render::ParticleSystem* child = nullptr;
    ParticleSystemWrapper* wrapper = nullptr;
};

TEST_F(ParticleSystemWrapperTest, AlphaScalesEachSystemsInitialAlpha) {
    ASSERT_EQ(wrapper->children.size(), 2u);
    wrapper->SetChildrenAlpha(0.5f);
    EXPECT_FLOAT_EQ(own->startColor().a, 0.4f);
    EXPECT_FLOAT_EQ(child->startColor().a, 0.2f);
    EXPECT_FLOAT_EQ(own->startColor().g, 0.5f);
    // Back at 1 the alphas are 0.8 and 0.4 again, so factors do not build up from call to call.
    wrapper->SetChildrenAlpha(1.0f);
    EXPECT_FLOAT_EQ(own->startColor().a, 0.8f);
    EXPECT_FLOAT_EQ(child->startColor().a, 0.4f);
}

TEST_F(ParticleSystemWrapperTest, ColourReachesEveryChildAndAnEndedChildIsSkipped) {
    engine::Object::DestroyImmediate(child->gameObject());
    wrapper->SetChildrenColor({0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(own->startColor(), engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
    wrapper->SetChildrenAlpha(0.5f);
    // The base is still the first alpha of 0.8, giving 0.4; the 0.9 set just above would give
    // 0.45.
    EXPECT_FLOAT_EQ(own->startColor().a, 0.4f);
}

}  // namespace
