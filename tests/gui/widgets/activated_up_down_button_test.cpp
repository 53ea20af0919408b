/*
 * Checks how the up/down buttons change the look of other objects, either with their activated
 * state or while they are pressed. The fixture sets up a camera, a UI manager and helpers that
 * place a clickable item at the centre of the screen. Input is injected at that same point and a
 * frame is run for each step, so a click passes through the real UI code.
 */
#include "src/gui/widgets/activated_up_down_button.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_item.h"
#include "platform/ui/ui_manager.h"
#include "src/gui/widgets/lokmara_up_down_button.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A 960 x 640 screen whose centre is the world origin, where the button's item sits.
class ButtonLookTest : public kr_test::EngineTest {
protected:
    // Input state is static and shared between tests, so it is reset here and again in the
    // destructor. Otherwise a touch left down by one test would reach the next.
    ButtonLookTest() {
        engine::Input::Reset();
        engine::Screen::SetResolution(960, 640, true);
        m_camera = engine::GameObject::Create("SpriteCamera")->AddComponent<ui::UICamera>();
        engine::GameObject::Create("UIManager")->AddComponent<ui::UIManager>();
    }
    ~ButtonLookTest() override { engine::Input::Reset(); }

    // Places the object under the point (480, 320), half of 960 x 640, which is where Press and
    // Lift touch. The world position is set after the parent, so that it isn't shifted by the
    // camera's own transform.
    ui::UIItem* Item(engine::GameObject* object) {
        object->transform()->SetParent(m_camera->transform(), false);
        object->transform()->SetPosition(m_camera->ScreenToWorldPoint({480.0f, 320.0f, 0.0f}));
        object->AddComponent<ui::HitBox>()->size = {100.0f, 100.0f, 0.0f};
        return object->AddComponent<ui::UIItem>();
    }
    // Carries a sprite and a label on one object, so a single widget shows whether both kinds are
    // recoloured.
    engine::GameObject* Widget(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<ui::Sprite>();
        object->AddComponent<ui::TextMesh>();
        return object;
    }
    static float SpriteAlpha(engine::GameObject* object) { return object->GetComponent<ui::Sprite>()->color().a; }
    static float LabelAlpha(engine::GameObject* object) { return object->GetComponent<ui::TextMesh>()->color().a; }
    // The frame lets the UI manager see the touch before the next step; a Lift in the same frame
    // would leave it no separate press.
    void Press() {
        engine::Input::InjectTouchBegin(0, {480.0f, 320.0f});
        Frames(1, 0.02f);
    }
    void Lift() {
        engine::Input::InjectTouchEnd(0);
        Frames(1, 0.02f);
    }

private:
    ui::UICamera* m_camera = nullptr;
};

TEST_F(ButtonLookTest, AStateSetBeforeCreationIsAppliedAtCreation) {
    engine::GameObject* object = engine::GameObject::Create("btn");
    object->SetActive(false);
    Item(object);
    auto* button = object->AddComponent<ActivatedUpDownButton>();
    engine::GameObject* on = engine::GameObject::Create("on");
    engine::GameObject* off = engine::GameObject::Create("off");
    engine::GameObject* faded = Widget("faded");
    engine::GameObject* hidden = Widget("hidden");
    button->activatedGO = on;
    button->disactivatedObjects = {off};
    button->objectsToChangeAlpha = {faded};
    button->objectsToHide = {hidden};
    // The starting look is the reverse of the deactivated one, with on visible and off hidden, so
    // both have to change for the checks to pass.
    off->SetActive(false);
    button->SetActivated(false);
    EXPECT_TRUE(on->activeSelf());  // only stored so far
    // Waking the object applies the stored state: the faded widget drops to 0.6, the hidden one to
    // 0, and the item is disabled so that it takes no clicks.
    object->SetActive(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FLOAT_EQ(SpriteAlpha(faded), 0.6f);
    EXPECT_FLOAT_EQ(LabelAlpha(faded), 0.6f);
    EXPECT_FLOAT_EQ(SpriteAlpha(hidden), 0.0f);
    EXPECT_FALSE(button->uiItem->enabled());
    // Once the button is awake the state is applied within the call, with no frame in between.
    button->SetActivated(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FLOAT_EQ(SpriteAlpha(hidden), 1.0f);
    EXPECT_TRUE(button->uiItem->enabled());
}

TEST_F(ButtonLookTest, AnAlwaysActiveItemStillClicksWhenDeactivated) {
    engine::GameObject* object = engine::GameObject::Create("btn");
    object->SetActive(false);
    ui::UIItem* item = Item(object);
    auto* button = object->AddComponent<ActivatedUpDownButton>();
    // Set before the object wakes, because that is when the deactivated state is applied and would
    // disable the item. With the flag the item stays enabled, and a press and lift still make one
    // click.
    button->alwaysActiveUIItem = true;
    button->SetActivated(false);
    object->SetActive(true);
    int clicks = 0;
    item->OnClick.Add([&] { ++clicks; });
    Press();
    Lift();
    EXPECT_EQ(clicks, 1);
}

// Only alpha changes: the red, green and blue values chosen here survive, and the child keeps its
// alpha of 1. A null object is accepted and ignored.
TEST_F(ButtonLookTest, SetAlphaForAllWidgetsTouchesOnlyTheObjectItself) {
    engine::GameObject* parent = Widget("parent");
    engine::GameObject* child = Widget("child");
    child->transform()->SetParent(parent->transform(), false);
    parent->GetComponent<ui::Sprite>()->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    ActivatedUpDownButton::SetAlphaForAllWidgets(parent, 0.25f);
    ActivatedUpDownButton::SetAlphaForAllWidgets(nullptr, 0.25f);
    EXPECT_EQ(parent->GetComponent<ui::Sprite>()->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    EXPECT_FLOAT_EQ(SpriteAlpha(child), 1.0f);
}

TEST_F(ButtonLookTest, LokmaraButtonRecoloursWhilePressed) {
    engine::GameObject* object = engine::GameObject::Create("btn");
    Item(object);
    auto* button = object->AddComponent<LokmaraUpDownButton>();
    engine::GameObject* widget = Widget("look");
    // The null entry checks that gaps in the list are skipped.
    button->objectsToChangeColor = {widget, nullptr};
    button->downStateSpriteColor = engine::Color(1, 0, 0, 1);
    button->downStateLabelColor = engine::Color(0, 1, 0, 1);
    button->upStateLabelColor = engine::Color(0, 0, 1, 1);
    // This button was active before its colours were assigned, so a frame has to run before the
    // label shows the up colour.
    Frames(1, 0.02f);
    EXPECT_EQ(widget->GetComponent<ui::TextMesh>()->color(), engine::Color(0, 0, 1, 1));
    Press();
    EXPECT_EQ(widget->GetComponent<ui::Sprite>()->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(widget->GetComponent<ui::TextMesh>()->color(), engine::Color(0, 1, 0, 1));
    Lift();
    // No up colour was set for the sprite, so it returns to the default, white.
    EXPECT_EQ(widget->GetComponent<ui::Sprite>()->color(), engine::Color::white());
}

}  // namespace
