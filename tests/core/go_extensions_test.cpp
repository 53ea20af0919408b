/*
 * Checks the game object helpers on a parent and child pair: the slash-separated path from the
 * root, component lookup on the object or up its parents, and switching a group on or off.
 */
#include "src/core/go_extensions.h"

#include <gtest/gtest.h>

#include "tests/testing/engine_fixture.h"

namespace {

struct Marker : engine::Component {};

class GOExtensionsTest : public kr_test::EngineTest {};

TEST_F(GOExtensionsTest, PathComponentsAndActivity) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    EXPECT_EQ(GOExtensions::GetPath(*root), "/Root");
    EXPECT_EQ(GOExtensions::GetPath(*child), "/Root/Child");
    root->AddComponent<Marker>();
    // The marker sits on the root, so just the lookup through parents finds it from the child.
    EXPECT_FALSE(GOExtensions::HasComponent<Marker>(*child));
    EXPECT_TRUE(GOExtensions::HasComponentInParent<Marker>(*child));
    engine::GameObject* both[] = {root, child};
    GOExtensions::SetActive(both, false);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(child->activeSelf());
}

}  // namespace
