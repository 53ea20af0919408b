/*
 * Tests a strip of tabs keyed by enum values: adding, centring, selecting, removing and
 * relabelling them. Tabs are made from a JSON template and passed to AddTab(), which enters them
 * in a layout container and a toggle group and updates the scroll length. The fixture records the
 * keys sent by OnTabChanged, so tests can check that a change is told and that a switch to a
 * missing tab stays silent.
 */
#include "src/gui/containers/tab_control.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/scrollable_area.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/toggle_button_group.h"
#include "platform/ui/ui_layout_container.h"
#include "src/core/dispatcher.h"
#include "src/gui/containers/tab.h"
#include "tests/testing/engine_fixture.h"

enum class ChatRoom : int32_t { Common = 0, Clan = 1, Friends = 2 };
// These names appear on the tabs' objects and in the log messages, as in "Common" and "Can't
// delete Clan tab".
KR_ENUM_NAMES(ChatRoom, Common, Clan, Friends)

// A room tab that counts its label updates.
class TabControlTestTab : public Tab {
public:
    void UpdateLabels() override { ++updates; }
    int updates = 0;
};
// Registers the class by name, so that the template's "type" entry can create it, and lists the
// fields that the template may fill in.
KR_COMPONENT(TabControlTestTab, KR_FIELD(toggleButton), KR_FIELD(labels));

namespace {

// A tab 100 wide whose toggle sits on its own object.
constexpr const char* kTabTemplate = R"({"objects": [{"id": 1, "name": "tab", "components": [
    {"type": "UILayout", "fields": {"bMin": [0, -20, 0], "bMax": [100, 0, 0]}},
    {"type": "ToggleButton"},
    {"type": "TabControlTestTab", "fields": {"toggleButton": {"ref": 1}}}]}]})";

class TabControlTest : public kr_test::EngineTest {
protected:
    TabControlTest() {
        // The cast gives null if the text does not yield an ObjectTemplate, and Add() dereferences
        // `prefab` without a check.
        prefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(
            engine::Resources::FromText(kTabTemplate, typeid(engine::ObjectTemplate), "tab template"));
        engine::GameObject* object = engine::GameObject::Create("Tabs");
        object->SetActive(false);
        area = object->AddComponent<ui::ScrollableArea>();
        area->SetVisibleAreaLength(500.0f);
        control = object->AddComponent<TabControl>();
        control->tabsContainer = engine::GameObject::Create("Container")->AddComponent<ui::UILayoutContainer>();
        control->tabsContainer->transform()->SetParent(object->transform(), false);
        control->toggleButtonGroup = object->AddComponent<ui::ToggleButtonGroup>();
        object->SetActive(true);
        control->OnTabChanged.Add([this](TabKey key) { selected.push_back(key); });
    }
    TabControlTestTab* Add(ChatRoom room, int index) {
        TabControlTestTab* tab = Tab::Create<TabControlTestTab>(room, *prefab);
        control->AddTab(index, tab);
        return tab;
    }

    std::shared_ptr<engine::ObjectTemplate> prefab;
    ui::ScrollableArea* area = nullptr;
    TabControl* control = nullptr;
    std::vector<TabKey> selected;
};

TEST_F(TabControlTest, TwoShortTabsAreCentred) {
    TabControlTestTab* common = Add(ChatRoom::Common, 0);
    Add(ChatRoom::Clan, 1);
    EXPECT_EQ(common->gameObject()->name(), "Common");
    // Two tabs of 100 take 200 of the visible 500, so the container is shifted by (500 - 200) / 2
    // = 150.
    EXPECT_FLOAT_EQ(area->ContentLength(), 200.0f);
    EXPECT_FLOAT_EQ(control->tabsContainer->transform()->localPosition().x, 150.0f);
}

TEST_F(TabControlTest, ATabInsertedFirstStandsFirstWithItsToggleLast) {
    Add(ChatRoom::Common, 0);
    TabControlTestTab* clan = Add(ChatRoom::Clan, 0);
    // The container follows the given index while the toggle group keeps the order of adding, so a
    // position in one does not carry over to the other.
    EXPECT_EQ(control->tabsContainer->ItemAt(0), clan->Layout());
    EXPECT_EQ(control->toggleButtonGroup->ToggleBtns().back().Get(), clan->toggleButton.Get());
}

TEST_F(TabControlTest, SelectionAndSwitching) {
    Add(ChatRoom::Common, 0);
    TabControlTestTab* friends = Add(ChatRoom::Friends, 1);
    control->SwitchTo(TabKey::Of(ChatRoom::Friends));
    EXPECT_TRUE(friends->toggleButton->IsOn());
    // ASSERT stops the test here if nothing was recorded, since selected[0] would then read past
    // the end.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].As<ChatRoom>(), ChatRoom::Friends);
    control->SwitchTo(TabKey::Of(ChatRoom::Clan));  // no such tab
    EXPECT_EQ(selected.size(), 1u);

    // With none selected, the tab that was selected switches again and is told once.
    control->DeselectAll();
    // Deselecting turns the toggle off but adds no key to `selected`.
    EXPECT_FALSE(friends->toggleButton->IsOn());
    EXPECT_EQ(selected.size(), 1u);
    control->SwitchTo(TabKey::Of(ChatRoom::Friends));
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].As<ChatRoom>(), ChatRoom::Friends);
}

TEST_F(TabControlTest, RemovingTabs) {
    Add(ChatRoom::Common, 0);
    Add(ChatRoom::Common, 1);  // the second of one key is refused
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "a tab Common is already in the strip"));
    // The refused tab was created but takes no place in the container, so the single removal of
    // Common below empties the strip.
    EXPECT_EQ(control->tabsContainer->ItemCount(), 1);

    control->RemoveTab(TabKey::Of(ChatRoom::Clan));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't delete Clan tab, it doesn't exist!"));
    control->RemoveTab(TabKey::Of(ChatRoom::Common));
    EXPECT_FLOAT_EQ(area->ContentLength(), 0.0f);
    EXPECT_TRUE(control->toggleButtonGroup->ToggleBtns().empty());
}

TEST_F(TabControlTest, LanguageChangesUpdateTheLabels) {
    TabControlTestTab* common = Add(ChatRoom::Common, 0);
    // The labels may already have been updated while the tab was created and added, so the event
    // is measured by the difference.
    const int before = common->updates;
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    EXPECT_EQ(common->updates, before + 1);
}

}  // namespace
