/*
 * Tests copying a component onto another game object: the registered fields are carried over into
 * a new component, or into the one of that class already there. The fixture builds a source, a
 * destination and a third object to refer to, and `SetUp` moves each field of the source off its
 * default so that a missed copy shows.
 */
#include "src/core/component_extensions.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct CopyProbe : engine::Behaviour {
    float thickness = 1.0f;
    std::string label;
    engine::Ref<engine::GameObject> target;
    // Left out of the registration below, so it shows that only listed fields are copied.
    int unstored = 0;
};
KR_COMPONENT(CopyProbe, KR_FIELD(thickness), KR_FIELD(label), KR_FIELD(target));

// Has no registration, so its fields are unknown to the copy.
struct Unregistered : engine::Behaviour {};

class ComponentExtensionsTest : public kr_test::EngineTest {
protected:
    engine::GameObject* from = engine::GameObject::Create("From");
    engine::GameObject* to = engine::GameObject::Create("To");
    engine::GameObject* aim = engine::GameObject::Create("Aim");
    // Must follow `from`, which it uses while the members are being initialised.
    CopyProbe* original = from->AddComponent<CopyProbe>();

    void SetUp() override {
        original->thickness = 7.5f;
        original->label = "front";
        original->target = aim;
        original->unstored = 3;
    }
};

TEST_F(ComponentExtensionsTest, AddsAComponentWithTheStoredFields) {
    auto* copy = dynamic_cast<CopyProbe*>(ComponentExtensions::CopyComponent(*to, *original));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject(), to);
    EXPECT_EQ(copy->thickness, 7.5f);
    EXPECT_EQ(copy->label, "front");
    EXPECT_EQ(copy->target.Get(), aim);  // the same target, not a copy
    EXPECT_EQ(copy->unstored, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ComponentExtensionsTest, OverwritesAnExistingComponentOfTheClass) {
    CopyProbe* existing = to->AddComponent<CopyProbe>();
    // Starts with a different target so that the overwrite is visible.
    existing->target = to;
    EXPECT_EQ(ComponentExtensions::CopyComponent(*to, *original), existing);
    EXPECT_EQ(to->GetComponents<CopyProbe>().size(), 1u);
    EXPECT_EQ(existing->target.Get(), aim);
    // An empty reference is copied like any other value; it does not leave the old target in
    // place.
    original->target = nullptr;
    ComponentExtensions::CopyComponent(*to, *original);
    EXPECT_FALSE(existing->target);
}

TEST_F(ComponentExtensionsTest, UnregisteredClassIsRefused) {
    const auto* unregistered = from->AddComponent<Unregistered>();
    EXPECT_EQ(ComponentExtensions::CopyComponent(*to, *unregistered), nullptr);
    // The refusal leaves no blank component on the destination.
    EXPECT_EQ(to->GetComponent<Unregistered>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
