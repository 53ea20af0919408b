/*
 * Drives the quantized bar through size and position changes and reads the result back from its
 * two tiled sprites, whose lengths are whole multiples of the 10-wide frame. The fixture activates
 * the bar's object after its place and child sprites are set, so the component wakes with them
 * present. Sizes are set before positions because the size limits the position, and results are
 * read right after each call, without running a frame.
 */
#include "src/gui/widgets/progress_bar_quantized.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/sprite_collection.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Units 10 wide and 4 high; the bar starts at x 100.
class ProgressBarQuantizedTest : public kr_test::EngineTest {
protected:
    // The bar is handed no pointers to its sprites, so it has to find them among its children;
    // false leaves `empty` null and the bar without that child.
    ProgressBarQuantized* Make(bool withEmpty = true) {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        object->SetActive(false);
        object->transform()->SetLocalPosition({100.0f, 5.0f, 0.0f});
        filled = Part(object, "Filled");
        if (withEmpty) empty = Part(object, "Empty");
        ProgressBarQuantized* bar = object->AddComponent<ProgressBarQuantized>();
        object->SetActive(true);
        return bar;
    }
    ui::TiledSprite* Part(engine::GameObject* bar, const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(bar->transform(), false);
        auto* sprite = child->AddComponent<ui::TiledSprite>();
        sprite->SetSprite(atlas, "unit");
        return sprite;
    }
    std::shared_ptr<ui::SpriteCollection> atlas = [] {
        auto made = std::make_shared<ui::SpriteCollection>();
        made->Add("unit", {10, 4, 0});
        return made;
    }();
    ui::TiledSprite* filled = nullptr;
    ui::TiledSprite* empty = nullptr;
};

TEST_F(ProgressBarQuantizedTest, PositionIsClampedToTheSize) {
    ProgressBarQuantized* bar = Make();
    bar->SetSize(5);
    bar->SetPosition(7);
    EXPECT_EQ(bar->Position(), 5);
    EXPECT_EQ(filled->dimensions, engine::Vector2(50, 4));
    EXPECT_EQ(empty->dimensions, engine::Vector2(0, 4));
    // Two of five units are filled: the empty part is (5 - 2) * 10 = 30 long and starts 2 * 10 =
    // 20 right of the filled one.
    bar->SetPosition(2);
    EXPECT_EQ(empty->dimensions, engine::Vector2(30, 4));
    EXPECT_FLOAT_EQ(empty->transform()->localPosition().x, filled->transform()->localPosition().x + 20.0f);
}

TEST_F(ProgressBarQuantizedTest, SizeRecentresForTenUnitsButNotInTheZundrakTitle) {
    ProgressBarQuantized* bar = Make();
    bar->SetSize(4);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, 130.0f);  // three units right
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().y, 5.0f);
    // The shift uses the requested size before it is clamped to 0, and counts from the start x,
    // not from 130: 100 + (10 + 3) / 2 * 10 = 165.
    bar->SetSize(-3);
    EXPECT_EQ(bar->Size(), 0);
    EXPECT_EQ(filled->dimensions, engine::Vector2(0, 4));

    GameData::SetCurrentGame(Game::Zundrak);
    // Centring size 8 would give x 110; in this title x stays put while the lengths still follow
    // the size.
    bar->SetSize(8);
    EXPECT_FLOAT_EQ(bar->transform()->localPosition().x, 165.0f) << "where the size -3 left it";
    EXPECT_EQ(filled->dimensions, engine::Vector2(0, 4));
    EXPECT_EQ(empty->dimensions, engine::Vector2(80, 4));
}

TEST_F(ProgressBarQuantizedTest, TheCentreFollowsTheMiddleOfTheBar) {
    engine::GameObject* middle = engine::GameObject::Create("Center");
    middle->transform()->SetPosition({0.0f, 7.0f, 3.0f});
    ProgressBarQuantized* bar = Make();
    bar->center = middle->transform();
    bar->SetSize(6);
    bar->SetPosition(1);
    const engine::Vector3 at = middle->transform()->position();
    // Half of the whole length 6 * 10, not of the one filled unit; y and z stay those of the
    // centre object.
    EXPECT_FLOAT_EQ(at.x, filled->transform()->position().x + 30.0f);
    EXPECT_FLOAT_EQ(at.y, 7.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
}

TEST_F(ProgressBarQuantizedTest, AMissingPartSwitchesTheBarOff) {
    ProgressBarQuantized* bar = Make(false);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

}  // namespace
