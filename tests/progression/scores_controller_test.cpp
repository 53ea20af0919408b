/*
 * Follows one ScoresSource through the life of a box: without a box it reports nothing received
 * and no arrow, with one it hands out that box's own arrow, and after the box is destroyed it
 * again reports nothing received.
 */
#include "src/progression/scores_controller.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ScoresControllerTest = kr_test::EngineTest;

TEST_F(ScoresControllerTest, TheInterfaceSeesTheLiveBox) {
    const ScoresSource source;
    EXPECT_FALSE(source.IsScoresReceived());
    EXPECT_EQ(source.ToggleArrow(), nullptr);
    auto* scores = engine::GameObject::Create("Scores")->AddComponent<ScoresController>();
    scores->btnToggleArrow = engine::GameObject::Create("arrow")->transform();
    EXPECT_FALSE(source.IsScoresReceived());
    EXPECT_EQ(source.ToggleArrow(), scores->btnToggleArrow.Get());
    engine::Object::DestroyImmediate(scores->gameObject());
    EXPECT_FALSE(source.IsScoresReceived());
}

}  // namespace
