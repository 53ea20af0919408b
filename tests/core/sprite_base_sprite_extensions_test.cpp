/*
 * Covers two small helpers: changing the alpha of a widget without touching its colour, and
 * requesting application exit on Escape. The first is read back directly, the second needs a frame
 * to process the injected key.
 */
#include "src/core/sprite_base_sprite_extensions.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/core/quit_on_escape_or_back.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SmallWidgetsTest : public kr_test::EngineTest {};

TEST_F(SmallWidgetsTest, SetAlphaKeepsTheColour) {
    engine::GameObject* obj = engine::GameObject::Create("Widgets");
    auto* label = obj->AddComponent<ui::TextMesh>();
    auto* sprite = obj->AddComponent<ui::Sprite>();
    // The channels all differ, so a mixed-up or overwritten one shows, and alpha starts at 1 so
    // the change is visible.
    label->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    sprite->SetColor({0.4f, 0.5f, 0.6f, 1.0f});
    // The same call has to work for a label and for a sprite.
    spriteBaseSpriteExtensions::SetAlpha(*label, 0.25f);
    spriteBaseSpriteExtensions::SetAlpha(*sprite, 0.75f);
    EXPECT_FLOAT_EQ(label->color().r, 0.1f);
    EXPECT_FLOAT_EQ(label->color().b, 0.3f);
    EXPECT_FLOAT_EQ(label->color().a, 0.25f);
    EXPECT_FLOAT_EQ(sprite->color().g, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
}

TEST_F(SmallWidgetsTest, EscapeQuits) {
    engine::GameObject::Create("Quitter")->AddComponent<QuitOnEscapeOrBack>();
    Frames(2);
    // Checked before the key, so the later request can be put down to Escape and not to the
    // component starting.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    engine::Input::InjectKeyTap(engine::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
