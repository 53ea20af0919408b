#include "platform/ui/toggle_button_group.h"

#include <gmock/gmock.h>

#include "platform/ui/toggle_button.h"
#include "tests/testing/log_capture.h"
#include "tests/ui/ui_scene.h"

namespace ui {
namespace {

class ToggleGroupTest : public UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        group = engine::GameObject::Create("Group")->AddComponent<ToggleButtonGroup>();
        for (int i = 0; i < 3; ++i) {
            UIItem* item = Button("t" + std::to_string(i), 200.0f + 200.0f * static_cast<float>(i), 320, 100, 100);
            toggles.push_back(item->gameObject()->AddComponent<ToggleButton>());
        }
        group->SetToggleBtns(toggles);
        group->OnChange.Add([this](ToggleButtonGroup* g) { changes.push_back(g->SelectedIndex()); });
    }
    ToggleButtonGroup* group = nullptr;
    std::vector<ToggleButton*> toggles;
    std::vector<int> changes;
};

TEST_F(ToggleGroupTest, ClickSelectsAndTellsListenersOnce) {
    Tap({600, 320});
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_EQ(group->SelectedToggleButton(), toggles[2]);
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({600, 320});
    Tap({200, 320});
    EXPECT_THAT(changes, ::testing::ElementsAre(2, 0)) << "a click on the selected toggle changes nothing";
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(ToggleGroupTest, MinusOneSelectsNone) {
    group->SetSelectedIndex(1);
    group->SetSelectedIndex(-1);
    EXPECT_EQ(group->SelectedToggleButton(), nullptr);
    for (ToggleButton* t : toggles) EXPECT_FALSE(t->IsOn());
    EXPECT_THAT(changes, ::testing::ElementsAre(1, -1));
}

TEST_F(ToggleGroupTest, OutOfRangeIndexIsRefused) {
    kr_test::LogCapture log;
    group->SetSelectedIndex(1);
    group->SetSelectedIndex(3);
    EXPECT_EQ(group->SelectedIndex(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ToggleGroupTest, SwitchingAToggleOnSelectsItInTheGroup) {
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(group->SelectedIndex(), 1);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(group->SelectedIndex(), -1);
}

TEST_F(ToggleGroupTest, ReassignedListKeepsAValidSelection) {
    group->SetSelectedIndex(2);
    group->SetToggleBtns({toggles[2], toggles[1], toggles[0]});
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_TRUE(toggles[0]->IsOn()) << "index 2 is now the first toggle";
    EXPECT_FALSE(toggles[2]->IsOn());
    group->SetToggleBtns({toggles[0]});
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(toggles[1]->Group(), nullptr);
}

TEST_F(ToggleGroupTest, LoneToggleFlipsAndShowsItsLooks) {
    UIItem* item = Button("lone", 480, 550, 60, 60);
    auto* toggle = item->gameObject()->AddComponent<ToggleButton>();
    engine::GameObject* on = engine::GameObject::Create("on");
    toggle->onStateGO = on;
    int notices = 0;
    toggle->OnToggle.Add([&](ToggleButton*) { ++notices; });
    Tap({480, 550});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(on->activeSelf());
    Tap({480, 550});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(on->activeSelf());
    EXPECT_EQ(notices, 2);
}

}  // namespace
}  // namespace ui
