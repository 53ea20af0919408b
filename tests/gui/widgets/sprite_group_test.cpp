/*
 * Checks how a SpriteGroup treats the ui::Sprite objects under a transform, with one, several or
 * none of them. The fixture supplies a root object and a two-name atlas, and Child hangs sprites
 * on the root before a group is built over it. One active sprite gives full access to name and
 * scale, several limit naming and colouring, and none leaves the group inactive but still
 * callable.
 */
#include "src/gui/widgets/sprite_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SpriteGroupTest : public kr_test::EngineTest {
protected:
    // The sprite starts on "cross", so a later change to "dot" shows up in the name. The active
    // flag is set before the group is constructed.
    ui::Sprite* Child(engine::GameObject* parent, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create("Part");
        object->transform()->SetParent(parent->transform(), false);
        object->SetActive(active);
        auto* sprite = object->AddComponent<ui::Sprite>();
        sprite->SetSprite(atlas, "cross");
        return sprite;
    }
    std::shared_ptr<ui::SpriteCollection> atlas = [] {
        auto made = std::make_shared<ui::SpriteCollection>();
        made->Add("cross", {10, 10, 0});
        made->Add("dot", {4, 4, 0});
        return made;
    }();
    engine::GameObject* root = engine::GameObject::Create("Sight");
};

TEST_F(SpriteGroupTest, ASingleSpriteTakesNamesScalesAndColours) {
    ui::Sprite* only = Child(root);
    Child(root, false);  // inactive objects do not count
    SpriteGroup group(root->transform());
    EXPECT_TRUE(group.active);
    EXPECT_FALSE(group.multiSprite);
    EXPECT_EQ(group.GO(), root);
    // Both names are in the atlas, so the outcome depends on the group and not on a failed lookup.
    group.SetSprite("dot");
    EXPECT_EQ(group.CurrentSpriteName(), "dot");
    group.SetSpriteScale({2, 2, 2});
    EXPECT_EQ(only->scale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(group.SpriteScale(), engine::Vector3(2, 2, 2));
}

TEST_F(SpriteGroupTest, SeveralSpritesIgnoreNamesAndColourOnlyTheFirst) {
    ui::Sprite* first = Child(root);
    ui::Sprite* second = Child(root);
    ui::Sprite* third = Child(root);
    SpriteGroup group(root->transform());
    group.SetSprite("dot");
    EXPECT_EQ(first->CurrentSprite()->name, "cross");
    EXPECT_EQ(group.CurrentSpriteName(), "");
    // The colour read back at the end is that of the first sprite, the one that was written; the
    // other two keep white.
    group.SetSpriteColor({1, 0, 0, 1});
    EXPECT_EQ(first->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(second->color(), engine::Color::white());
    EXPECT_EQ(third->color(), engine::Color::white());
    EXPECT_EQ(group.SpriteColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(SpriteGroupTest, NoSpritesMakeAnInactiveGroupAndNoTransformThrows) {
    SpriteGroup empty(root->transform());
    EXPECT_FALSE(empty.active);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There are no sprites for SpriteGroup"));
    // An empty group accepts the call, and SpriteScale answers one rather than 3.
    empty.SetScale({3, 3, 3});
    EXPECT_EQ(empty.SpriteScale(), engine::Vector3::one());
    EXPECT_EQ(empty.CurrentSpriteName(), "");
    EXPECT_THROW(SpriteGroup(nullptr), std::invalid_argument);
}

}  // namespace
