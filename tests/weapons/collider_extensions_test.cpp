// Component queries on a collider: its own object, or its object and ancestors.
#include "src/weapons/collider_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ColliderExtensionsTest = kr_test::EngineTest;

// The rigidbody sits on the parent and the box on the child, so the two queries must differ: the
// plain one stops at the collider's own object, while the other climbs on to the root.
TEST_F(ColliderExtensionsTest, OwnObjectOrAncestors) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<physics::Rigidbody>();
    engine::GameObject* part = engine::GameObject::Create("Part");
    part->transform()->SetParent(root->transform());
    const physics::Collider& collider = *part->AddComponent<physics::BoxCollider>();
    EXPECT_TRUE(ColliderExtensions::HasComponent<physics::BoxCollider>(collider));
    EXPECT_FALSE(ColliderExtensions::HasComponent<physics::Rigidbody>(collider));
    EXPECT_TRUE(ColliderExtensions::HasComponentInParent<physics::Rigidbody>(collider));
    // With no parent and no rigidbody of its own, the search runs out of ancestors and must answer
    // false.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    EXPECT_FALSE(ColliderExtensions::HasComponentInParent<physics::Rigidbody>(*stray->AddComponent<physics::BoxCollider>()));
}

}  // namespace
