/*
 * Checks the fixed table of layer names and numbers, and the bit masks built from it. Looking up
 * an unknown name gives -1 and an unnamed or invalid number gives an empty name, so callers must
 * test for these before using the result as a bit position.
 */
#include "platform/engine/layer_mask.h"

#include <string_view>

#include <gtest/gtest.h>

namespace {

TEST(LayerMaskTest, NamesAndNumbersRoundTrip) {
    for (const std::string_view name : {"Default", "Ignore Raycast", "Water", "Player", "Friend", "Enemy", "Bonus",
                                        "Terrain", "ParallelWorld", "TankBumper", "OutOfMap", "CritZone",
                                        "IgnoreShoot", "Bot1", "Bot9"}) {
        const int layer = engine::LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(engine::LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    // The bot dispatcher counts from Bot1 to Bot9 by number.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Bot9") - engine::LayerMask::NameToLayer("Bot1"), 8);
}

TEST(LayerMaskTest, UnknownNamesAndNumbers) {
    EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by ""
    // Names are case-sensitive: "Player" is a layer, "player" is not.
    EXPECT_EQ(engine::LayerMask::NameToLayer("player"), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(3), "");
    EXPECT_EQ(engine::LayerMask::LayerToName(-1), "");
    // A 32-bit mask has room for layers 0 to 31, so 32 is the first number past the end.
    EXPECT_EQ(engine::LayerMask::LayerToName(32), "");
}

TEST(LayerMaskTest, MaskOfNames) {
    EXPECT_EQ(engine::LayerMask::GetMask({}), 0);
    // Default is layer 0 and Water layer 4, so the mask is 1 + 16 = 17.
    EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Water"}), (1 << 0) | (1 << 4));
    // A name that names no layer adds nothing here.
    EXPECT_EQ(engine::LayerMask::GetMask({"Water", "Nope"}), 1 << 4);
}

}  // namespace
