/*
 * Creates two keepers and checks that the second destroys itself while the first is marked to
 * outlive scene changes.
 */
#include "src/fx/scenery/indestructible_object.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, OnlyTheFirstIndestructibleObjectOfTheRunLives) {
    // The Ref turns false once its object is destroyed, so the second keeper can still be asked
    // about after its end.
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("Keeper");
    first->AddComponent<IndestructibleObject>();
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Keeper");
    second->AddComponent<IndestructibleObject>();
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(engine::SceneManager::IsSurvivor(*first));
}

}  // namespace
