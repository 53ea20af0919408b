/*
 * Builds a column of buttons under a layout and checks where alignment puts them, how long the
 * scroll content becomes and how far down the layout reaches. Make() creates the layout, panel and
 * buttons and runs a frame, so a first alignment is done before a test starts reading. Later
 * changes take effect through Align(), VerticalAlign() or another frame.
 */
#include "src/gui/containers/scrollable_vertical_panel.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_layout.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/gui/containers/hangar_bottom_bar_link.h"
#include "tests/gui/containers/boxes.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Kroval::ButtonsPanel::PanelButton;
using Kroval::ButtonsPanel::ScrollableVerticalPanel;
using Kroval::ButtonsPanel::VerticalPanel;

// Supplies the panel with the bottom bar and the camera; both are null until the test sets them.
struct Hangar : HangarBottomBarLink {
    engine::Component* MainMenuBottomPanelRenderer() const override { return bar; }
    ui::UICamera* SpriteGuiCamera() const override { return camera; }
    engine::Component* bar = nullptr;
    ui::UICamera* camera = nullptr;
};

class ScrollableVerticalPanelTest : public kr_test::EngineTest {
protected:
    ~ScrollableVerticalPanelTest() override { UpwardLink<HangarBottomBarLink>::Install(nullptr); }

    // Under a layout from y = 0 down to -100; buttons 50 high named by their priorities.
    void Make(std::vector<int> priorities) {
        layout = engine::GameObject::Create("Layout")->AddComponent<ui::UILayout>();
        layout->bMin = {0.0f, -100.0f, 0.0f};
        layout->bMax = {100.0f, 0.0f, 0.0f};
        engine::GameObject* object = engine::GameObject::Create("Column");
        object->transform()->SetParent(layout->transform(), false);
        object->SetActive(false);
        panel = object->AddComponent<ScrollableVerticalPanel>();
        panel->startYPos = 20.0f;
        panel->scrollableArea = object->AddComponent<ui::ScrollableArea>();
        for (const int priority : priorities) {
            // The size is read before emplace_back, so the part after the slash counts from 0 and
            // tells buttons of equal priority apart: {2, 1, 1} gives "2/0", "1/1" and "1/2".
            auto* button = engine::GameObject::Create(std::to_string(priority) + "/" + std::to_string(panel->buttons.size()))
                               ->AddComponent<PanelButton>();
            button->transform()->SetParent(object->transform(), false);
            button->height = 50.0f;
            button->priority = priority;
            panel->buttons.emplace_back(button);
        }
        object->SetActive(true);
        Frames(1);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& button : panel->buttons) names.push_back(button->gameObject()->name());
        return names;
    }

    ui::UILayout* layout = nullptr;
    ScrollableVerticalPanel* panel = nullptr;
};

TEST_F(ScrollableVerticalPanelTest, TopAlignmentSizesTheContent) {
    Make({1, 1});
    // The first button stands at startYPos, 20 down. The second follows after 50 of height and a
    // gap of 10, at 20 + 50 + 10 = 80. The content ends at 80 + 50 = 130, which is longer than the
    // layout's 100.
    EXPECT_FLOAT_EQ(panel->buttons[0]->transform()->localPosition().y, -20.0f);
    EXPECT_FLOAT_EQ(panel->buttons[1]->transform()->localPosition().y, -80.0f);
    EXPECT_FLOAT_EQ(panel->ContentLength(), 130.0f);
    EXPECT_FLOAT_EQ(panel->scrollableArea->ContentLength(), 130.0f);
}

TEST_F(ScrollableVerticalPanelTest, PriorityOrdersAndTiesShuffle) {
    Make({2, 1, 1});
    std::set<std::vector<std::string>> orders;
    // Align() reorders the list by rising priority, so "2/0" stays last, and takes the order of
    // the two ties from the shared random source. Fixed seeds make the result repeatable, and
    // together they must produce both orders.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        MiscTools::random.Seed(seed);
        panel->Align();
        EXPECT_EQ(Order().back(), "2/0");
        orders.insert(Order());
    }
    EXPECT_EQ(orders.size(), 2u);
}

TEST_F(ScrollableVerticalPanelTest, BottomAlignmentPlacesNothing) {
    Make({1});
    panel->alignBy = VerticalPanel::AlignType::Bottom;
    // A height that top alignment would not give, so any move by Align() would show.
    panel->buttons[0]->transform()->SetLocalPosition({0.0f, 7.0f, 0.0f});
    panel->Align();
    EXPECT_FLOAT_EQ(panel->buttons[0]->transform()->localPosition().y, 7.0f);
}

TEST_F(ScrollableVerticalPanelTest, StretchesDownToTheHangarsBottomBar) {
    Hangar hangar;
    hangar.camera = engine::GameObject::Create("camera")->AddComponent<ui::UICamera>();  // bottom edge at -320
    hangar.bar = kr_test::Box("bar", nullptr, 0.0f, -300.0f, 100.0f, 40.0f);
    UpwardLink<HangarBottomBarLink>::Install(&hangar);
    Make({1});
    panel->bottomMask = engine::GameObject::Create("mask");
    panel->VerticalAlign();
    // The camera's bottom edge is at -320 and the bar is 40 high, so the layout ends at -320 + 40
    // = -280 and the mask goes to the same y. With the edge at -400, a frame alone brings the
    // layout to -400 + 40 = -360.
    EXPECT_FLOAT_EQ(layout->bMin.y, -280.0f);
    EXPECT_FLOAT_EQ(panel->bottomMask->transform()->position().y, -280.0f);
    hangar.camera->nativeResolutionHeight = 800;  // bottom edge at -400
    Frames(1);
    EXPECT_FLOAT_EQ(layout->bMin.y, -360.0f);
}

}  // namespace
