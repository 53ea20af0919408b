/*
 * Checks how sprites pick frames from a shared collection and turn them into bounds. Each test
 * makes a component on a fresh object and gives it a frame; the bounds then follow from the
 * frame's size and scale, from explicit dimensions and an anchor, or from a clip rectangle. Failed
 * frame changes must leave the sprite as it was and log an error.
 */
#include "platform/ui/base_sprite.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/clipped_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/sprite_from_texture.h"
#include "tests/testing/log_capture.h"

namespace ui {
namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame ids follow the order of adding: gold is 0, silver 1 and flag 2.
        atlas->Add("gold", {20, 10, 0});
        atlas->Add("silver", {40, 40, 0});
        // A trimmed frame: 30 x 30 drawn inside a 50 x 50 cell.
        atlas->spriteDefinitions.push_back({"flag", {5, 0, 0}, {30, 30, 0}, {}, {50, 50, 0}});
    }
    template <class T>
    T* Make() { return engine::GameObject::Create("sprite")->AddComponent<T>(); }

    engine::Runtime runtime;
    std::shared_ptr<SpriteCollection> atlas = std::make_shared<SpriteCollection>();
};

// The flag's drawn part is 30 wide and centred 5 to the right of its cell. At scale 2 the trimmed
// bounds are 60 wide with centre 10, while the untrimmed ones cover the full cell, 100 wide.
TEST_F(SpriteTest, FramesByNameWithTrimmedAndUntrimmedBounds) {
    Sprite* s = Make<Sprite>();
    EXPECT_EQ(s->CurrentSprite(), nullptr);
    ASSERT_TRUE(s->SetSprite(atlas, "flag"));
    EXPECT_EQ(s->CurrentSprite()->name, "flag");
    s->SetScale({2, 2, 1});
    EXPECT_EQ(s->GetBounds().size(), engine::Vector3(60, 60, 0));
    EXPECT_EQ(s->GetBounds().center, engine::Vector3(10, 0, 0));
    EXPECT_EQ(s->GetUntrimmedBounds().size(), engine::Vector3(100, 100, 0));
    ASSERT_TRUE(s->SetSprite("silver"));
    EXPECT_EQ(s->spriteId(), 1);
}

TEST_F(SpriteTest, UnknownFrameKeepsTheCurrentOne) {
    kr_test::LogCapture log;
    Sprite* s = Make<Sprite>();
    s->SetSprite(atlas, "gold");
    EXPECT_FALSE(s->SetSprite("bronze"));
    // The collection holds ids 0 to 2, so 7 is out of range and fails just as the unknown name
    // does, with one error each.
    EXPECT_FALSE(s->SetSprite(7));
    EXPECT_EQ(s->CurrentSprite()->name, "gold");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(SpriteTest, ColourKeepsItsAlpha) {
    Sprite* s = Make<Sprite>();
    s->SetColor({1, 0, 0, 0.25f});
    EXPECT_EQ(s->color(), engine::Color(1, 0, 0, 0.25f));
}

TEST_F(SpriteTest, SlicedSpriteSizesByDimensionsAndAnchor) {
    SlicedSprite* s = Make<SlicedSprite>();
    s->SetSprite(atlas, "gold");
    s->SetDimensions({200, 100});
    s->SetBorder(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(s->borderTop, 0.4f);
    EXPECT_EQ(s->GetBounds().size(), engine::Vector3(200, 100, 0));
    EXPECT_EQ(s->GetBounds().center, engine::Vector3(0, 0, 0));
    // The anchor names the point of the sprite that sits on the object's origin. With the lower
    // left there, the centre of a 200 x 100 sprite moves to (100, 50).
    s->anchor = Anchor::LowerLeft;
    EXPECT_EQ(s->GetBounds().center, engine::Vector3(100, 50, 0));
}

TEST_F(SpriteTest, ClippedSpriteShowsItsClipRectOnly) {
    ClippedSprite* s = Make<ClippedSprite>();
    s->SetSprite(atlas, "silver");
    // The clip is in fractions of the frame, and the height of 2 is cut to 1. A quarter of 40
    // leaves a strip 10 wide, which stays at the frame's left edge, x -20 to -10, instead of being
    // centred again.
    s->SetClipRect({0, 0, 0.25f, 2.0f});
    EXPECT_EQ(s->ClipRect(), engine::Rect(0, 0, 0.25f, 1.0f));
    EXPECT_EQ(s->GetBounds().size(), engine::Vector3(10, 40, 0));
    EXPECT_EQ(s->GetBounds().min(), engine::Vector3(-20, -20, 0));
}

TEST_F(SpriteTest, SpriteFromTextureMakesAOneFrameCollection) {
    SlicedSprite* s = Make<SlicedSprite>();
    auto* maker = s->gameObject()->AddComponent<SpriteFromTexture>();
    ASSERT_TRUE(maker->Create("offer_bg", {512, 256}));
    EXPECT_EQ(s->CurrentSprite()->name, "offer_bg");
    EXPECT_EQ(s->GetUntrimmedBounds().size(), engine::Vector3(512, 256, 0));
    maker->Clear();
    EXPECT_EQ(s->CurrentSprite(), nullptr);

    // Capturing starts here so the count covers just the refused texture, whose width is zero.
    kr_test::LogCapture log;
    EXPECT_FALSE(maker->Create("empty", {0, 10}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace ui
