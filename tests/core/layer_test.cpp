/*
 * Checks the layer name constants against the engine's layer table, and the comparison of a layer
 * name with an object or a bare layer number.
 */
#include "src/core/layer.h"

#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::Constants::Layer;

TEST(LayerTest, EveryConstantNamesALayerOfTheTable) {
    for (const std::string_view name :
         {Layer::DEFAULT, Layer::PLAYER, Layer::FRIEND, Layer::ENEMY, Layer::BONUS, Layer::TERRAIN, Layer::WATER,
          Layer::PARALLEL_WORLD, Layer::TANK_BUMPER, Layer::OUT_OF_MAP, Layer::IGNORE_RAYCAST, Layer::CRIT_ZONE,
          Layer::IGNORE_SHOOT}) {
        // An unknown name gives -1, so a constant that the table lacks fails here and is printed.
        EXPECT_GE(engine::LayerMask::NameToLayer(name), 0) << name;
    }
}

class LayerObjectTest : public kr_test::EngineTest {};

TEST_F(LayerObjectTest, IsEqualLooksTheNameUp) {
    engine::GameObject* tank = engine::GameObject::Create("Tank");
    tank->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_TRUE(Layer::IsEqual(*tank, Layer::ENEMY));
    EXPECT_FALSE(Layer::IsEqual(*tank, Layer::FRIEND));
    // The overload for a bare number; layer 0 is the default one.
    EXPECT_TRUE(Layer::IsEqual(0, Layer::DEFAULT));
    // An unknown name is -1, which no object's layer equals.
    EXPECT_FALSE(Layer::IsEqual(*tank, "NoSuchLayer"));
}

}  // namespace
