/*
 * Checks that a toggle group keeps at most one of its toggles on and that the index, the toggles
 * and the listeners agree. A selection can come from a click, from the group's index or from a
 * toggle switched directly, and each way must end in the same state. The last tests cover a toggle
 * without a group and a group made from a template, which is given its selection while still
 * inactive.
 */
#include "platform/ui/toggle_button_group.h"

#include <gmock/gmock.h>

#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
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
            // The centres are at x = 200, 400 and 600 and each box is 100 wide, so a tap at one
            // centre hits that toggle alone.
            UIItem* item = Button("t" + std::to_string(i), 200.0f + 200.0f * static_cast<float>(i), 320, 100, 100);
            toggles.push_back(item->gameObject()->AddComponent<ToggleButton>());
        }
        group->SetToggleBtns(toggles);
        // The index is read inside the notice, so the tests also show that the group updates it
        // before it tells its listeners.
        group->OnChange.Add([this](ToggleButtonGroup* g) { changes.push_back(g->SelectedIndex()); });
    }
    ToggleButtonGroup* group = nullptr;
    std::vector<ToggleButton*> toggles;
    std::vector<int> changes;
};

TEST_F(ToggleGroupTest, ClickSelectsAndTellsListenersOnce) {
    // x = 600 is toggle 2. Of the three taps the second hits the toggle that is already on, so
    // only the first and third are noted.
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
    // -1 is a valid index meaning no selection, and listeners hear of it like any other change.
    group->SetSelectedIndex(-1);
    EXPECT_EQ(group->SelectedToggleButton(), nullptr);
    for (ToggleButton* t : toggles) EXPECT_FALSE(t->IsOn());
    EXPECT_THAT(changes, ::testing::ElementsAre(1, -1));
}

TEST_F(ToggleGroupTest, OutOfRangeIndexIsRefused) {
    kr_test::LogCapture log;
    group->SetSelectedIndex(1);
    // With three toggles the highest index is 2. The refused 3 leaves the earlier selection in
    // place.
    group->SetSelectedIndex(3);
    EXPECT_EQ(group->SelectedIndex(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(ToggleGroupTest, SwitchingAToggleOnSelectsItInTheGroup) {
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(group->SelectedIndex(), 1);
    // Switching off the selected toggle clears the selection; no other toggle takes its place.
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(group->SelectedIndex(), -1);
}

TEST_F(ToggleGroupTest, ReassignedListKeepsAValidSelection) {
    group->SetSelectedIndex(2);
    // The selection is kept by position and not by toggle, so the on state passes from toggles[2]
    // to toggles[0].
    group->SetToggleBtns({toggles[2], toggles[1], toggles[0]});
    EXPECT_EQ(group->SelectedIndex(), 2);
    EXPECT_TRUE(toggles[0]->IsOn()) << "index 2 is now the first toggle";
    EXPECT_FALSE(toggles[2]->IsOn());
    // With one toggle left, index 2 is out of range and falls back to -1. Toggles missing from the
    // new list lose their group.
    group->SetToggleBtns({toggles[0]});
    EXPECT_EQ(group->SelectedIndex(), -1);
    EXPECT_EQ(toggles[1]->Group(), nullptr);
}

TEST_F(ToggleGroupTest, LoneToggleFlipsAndShowsItsLooks) {
    // Placed at y = 550, clear of the row of toggles, which ends at 370. Without a group a second
    // tap switches the toggle off again, whereas a grouped one stays on.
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

// A group as a template stores it, under a page that is still hidden: its toggles and their looks.
constexpr const char* kTemplatedGroup = R"({ "objects": [
  { "id": 1, "name": "Group", "active": false,
    "components": [ { "type": "ToggleButtonGroup", "fields": { "toggleBtns": [ { "ref": 2 }, { "ref": 4 } ] } } ],
    "children": [
      { "name": "a", "components": [ { "type": "UIItem" }, { "id": 2, "type": "ToggleButton", "fields": { "onStateGO": { "ref": 3 } } } ],
        "children": [ { "id": 3, "name": "aOn" } ] },
      { "name": "b", "components": [ { "type": "UIItem" }, { "id": 4, "type": "ToggleButton", "fields": { "onStateGO": { "ref": 5 } } } ],
        "children": [ { "id": 5, "name": "bOn" } ] } ] } ] })";

TEST_F(ToggleGroupTest, ATemplatedGroupKeepsASelectionMadeBeforeItWokeAndTakesItsToggles) {
    kr_test::LogCapture log;
    const auto prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
        engine::Resources::FromText(kTemplatedGroup, typeid(engine::ObjectTemplate), "group template"));
    // The cast gives null when loading fails or yields another type, so this must come before the
    // dereference below.
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* made = engine::Instantiate(*prefab, nullptr);
    ASSERT_NE(made, nullptr);
    auto* templated = made->GetComponent<ToggleButtonGroup>();
    ASSERT_EQ(templated->ToggleBtns().size(), 2u);
    // The group's object is still inactive here, so the index has to be stored and applied on
    // waking.
    templated->SetSelectedIndex(1);
    // Waking must keep index 1 instead of resetting it, and bring each toggle's look in line: the
    // first hidden, the second shown.
    made->SetActive(true);
    EXPECT_EQ(templated->SelectedIndex(), 1);
    ToggleButton* first = templated->ToggleBtns()[0].Get();
    ToggleButton* second = templated->ToggleBtns()[1].Get();
    EXPECT_EQ(first->Group(), templated);
    EXPECT_FALSE(first->onStateGO->activeSelf());
    EXPECT_TRUE(second->IsOn());
    EXPECT_TRUE(second->onStateGO->activeSelf());
    // The template assigns no uiItem, so this pointer was filled in on waking. The click is raised
    // directly, without a touch.
    first->uiItem->OnClick.Invoke();
    EXPECT_EQ(templated->SelectedIndex(), 0) << "the toggle's own item, taken on waking";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ui
