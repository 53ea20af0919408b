/*
 * Opens a context menu through its owner and checks the screen rectangle it takes and which
 * touches close it. The fixture supplies the camera through the hangar link, wires the menu and
 * its owner while both are inactive, and then wakes them. Touches are injected into the engine's
 * input and take effect as frames run.
 */
#include "src/gui/pages/menu_behaviour.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/ui_camera.h"
#include "src/core/upward_link.h"
#include "src/gui/pages/pager_hangar_link.h"
#include "src/gui/widgets/context_menu_entry.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The smallest entry that lets the menu count an item; it has neither a widget nor a label to
// offer.
class Entry : public ContextMenuEntry {
public:
    ui::UIItem* UiItem() const override { return nullptr; }
    ui::TextMesh* Label() const override { return nullptr; }
};

class PagerHangar : public PagerHangarLink {
public:
    ui::UICamera* SpriteGuiCamera() const override { return camera; }
    ui::UICamera* camera = nullptr;
};

// Exposes the protected parts of the behaviour so that the tests can open the menu and read its
// rectangle.
class Menu : public MenuBehaviour {
public:
    using MenuBehaviour::ShowContextMenu;
    engine::Rect Rect() const { return contextMenuRect; }
};

// The hangar's camera at the origin on a 1920 x 1080 screen: 640 world units show across the
// height, so the 200 x 300 background centred there covers about 791..1129 by 287..793 pixels.
class MenuBehaviourTest : public kr_test::EngineTest {
protected:
    // The link is installed before the menu and owner wake, so the camera is there from the start.
    // Both objects are activated only after their fields are filled, the menu first because the
    // owner refers to it.
    MenuBehaviourTest() {
        hangar.camera = engine::GameObject::Create("GuiCamera")->AddComponent<ui::UICamera>();
        UpwardLink<PagerHangarLink>::Install(&hangar);
        engine::GameObject* menuObject = engine::GameObject::Create("Menu");
        menuObject->SetActive(false);
        contextMenu = menuObject->AddComponent<KR::ContextMenu>();
        contextMenu->sprBg = engine::GameObject::Create("sprBg")->AddComponent<ui::SlicedSprite>();
        contextMenu->sprBg->SetDimensions(engine::Vector2(200.0f, 300.0f));
        contextMenu->wrapper = engine::GameObject::Create("wrapper");
        item = engine::GameObject::Create("a");
        item->transform()->SetParent(contextMenu->wrapper->transform(), false);
        contextMenu->menuItems.emplace_back(item->AddComponent<Entry>());
        menuObject->SetActive(true);
        engine::GameObject* ownerObject = engine::GameObject::Create("Owner");
        ownerObject->SetActive(false);
        owner = ownerObject->AddComponent<Menu>();
        owner->contextMenu = contextMenu;
        ownerObject->SetActive(true);
    }
    // The hangar is a member and dies with the fixture, so the link must not keep its address.
    ~MenuBehaviourTest() override { UpwardLink<PagerHangarLink>::Install(nullptr); }

    // Runs a frame after each step so that the begin and the move are seen separately. The touch
    // is still down on return; the caller ends it.
    void Touch(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::InjectTouchBegin(0, from);
        Frames(1);
        if (to != from) {
            engine::Input::InjectTouchMove(0, to);
            Frames(1);
        }
    }

    PagerHangar hangar;
    KR::ContextMenu* contextMenu = nullptr;
    engine::GameObject* item = nullptr;
    Menu* owner = nullptr;
};

TEST_F(MenuBehaviourTest, ShowingOpensTheMenuAndTakesItsScreenRectangle) {
    owner->ShowContextMenu(nullptr, nullptr);
    EXPECT_TRUE(contextMenu->wrapper->activeSelf());
    // 1080 / 640 is 1.6875 pixels per unit, so the left edge is 960 - 168.75 = 791.25 and the top
    // edge is 540 + 253.125 = 793.125.
    EXPECT_NEAR(owner->Rect().xMin(), 960.0f - 100.0f * 1080.0f / 640.0f, 0.01f);
    EXPECT_NEAR(owner->Rect().yMax(), 540.0f + 150.0f * 1080.0f / 640.0f, 0.01f);
}

// With its only item inactive the menu refuses to open, and the owner's rectangle stays zero.
TEST_F(MenuBehaviourTest, AMenuWithoutShownItemsStaysHidden) {
    item->SetActive(false);
    owner->ShowContextMenu(nullptr, nullptr);
    EXPECT_FALSE(contextMenu->wrapper->activeSelf());
    EXPECT_EQ(owner->Rect(), engine::Rect::zero());
}

TEST_F(MenuBehaviourTest, TouchesOutsideTheBackgroundCloseTheMenu) {
    struct Case {
        const char* what;
        engine::Vector2 from;
        engine::Vector2 to;
        bool open;
    };
    // The second case ends at (1100, 700), still within the background; the last one ends at x =
    // 1500, beyond the right edge near 1129, so a touch that began inside closes the menu too.
    const Case cases[] = {
        {"inside", {960, 540}, {960, 540}, true},
        {"moved within", {900, 400}, {1100, 700}, true},
        {"outside", {100, 100}, {100, 100}, false},
        {"began inside, moved out", {960, 540}, {1500, 540}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        owner->ShowContextMenu(nullptr, nullptr);
        Touch(c.from, c.to);
        EXPECT_EQ(contextMenu->wrapper->activeSelf(), c.open);
        // Lifts the finger and lets two frames pass so that the next case starts without a touch
        // held over from this one.
        engine::Input::InjectTouchEnd(0);
        Frames(2);
    }
}

}  // namespace
