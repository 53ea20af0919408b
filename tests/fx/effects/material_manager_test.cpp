/*
 * Checks that the static material registry, which accepts materials even with no manager in the
 * scene, is emptied when a new `MaterialManager` is added.
 */
#include "src/fx/effects/material_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using MaterialManagerTest = kr_test::EngineTest;

TEST_F(MaterialManagerTest, ANewManagerLetsGoOfTheLastScenesMaterials) {
    auto made = std::make_shared<render::Material>("Made", "Opaque");
    MaterialManager::RegisterMaterial(made);
    EXPECT_EQ(MaterialManager::Registry().size(), 1u);
    engine::GameObject::Create("Manager")->AddComponent<MaterialManager>();
    EXPECT_TRUE(MaterialManager::Registry().empty());
}

}  // namespace
