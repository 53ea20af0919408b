/*
 * Checks a list of typed transforms that may hold several entries of one kind: indexing gives the
 * first match or null, and the list getter gives all matches in stored order.
 */
#include "src/fx/effects/vehicle_settings.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

TEST_F(EngineTest, VehicleSettingsFindsWritesAndAppendsPointsByKind) {
    engine::Transform* left = engine::GameObject::Create("Left")->transform();
    engine::Transform* right = engine::GameObject::Create("Right")->transform();
    engine::Transform* end = engine::GameObject::Create("End")->transform();
    VehicleSettings settings;
    settings.innerTransforms = {{InnerTransformEnum::ShipTurret, left}, {InnerTransformEnum::ShipTurret, right}};

    EXPECT_EQ(settings[InnerTransformEnum::ShipTurret], left);
    EXPECT_EQ(settings[InnerTransformEnum::ShipCannonEnd], nullptr);
    EXPECT_EQ(settings.GetListInnerTransforms(InnerTransformEnum::ShipTurret),
              (std::vector<engine::Transform*>{left, right}));

    // Set replaces only the first entry of a kind: {left, right} becomes {end, right}.
    settings.Set(InnerTransformEnum::ShipTurret, end);
    EXPECT_EQ(settings.GetListInnerTransforms(InnerTransformEnum::ShipTurret),
              (std::vector<engine::Transform*>{end, right}));
    // No entry of this kind exists yet, so Set appends one and the size goes from 2 to 3.
    settings.Set(InnerTransformEnum::ShipCannonEnd, end);
    ASSERT_EQ(settings.innerTransforms.size(), 3u);
    EXPECT_EQ(settings.innerTransforms.back().TransformType(), InnerTransformEnum::ShipCannonEnd);
    EXPECT_EQ(settings[InnerTransformEnum::ShipCannonEnd], end);
}

}  // namespace
